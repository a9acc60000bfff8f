#pragma once

// A picture of a recipe or product group, shared by every holder through
// QSharedPointer. Safe to use from several threads at once.
//
// Pictures read from files are decoded (and scaled to the cache's limit) only
// when first shown or saved, never while the file is read, and never while a
// lock is held that the GUI thread may wait for.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <mutex>

class RecipeImage
{
public:
    RecipeImage() = default;
    RecipeImage(const RecipeImage&) = delete;
    RecipeImage& operator=(const RecipeImage&) = delete;

    QString getID() const;
    void setID(const QString& id);
    QString getName() const;
    void setName(const QString& name);
    int getType() const;
    void setType(int type);

    // Decodes stored bytes on first use, on the calling thread.
    QImage getImage() const;
    int getWidth() const;
    int getHeight() const;
    // The size the picture has (after scaling), known before it is decoded.
    QSize getSize() const;
    // False while the picture is held as the bytes it was read from.
    bool isDecoded() const;

    void setImage(const QImage& image);
    // Recognises the format from the content. Only the header is read here:
    // the bytes are kept and decoded when first needed, and a picture whose
    // header claims an unreasonable size is refused (null picture).
    // Returns false when the bytes hold no usable picture.
    bool setImage(const QByteArray& data);

    // Scales to the largest size within width x height, keeping the aspect
    // ratio (fast transformation); a picture not decoded yet is scaled when
    // it is decoded.
    void scale(int width, int height);

    // The picture as PNG (quality 0), without the metadata of the file it
    // came from; encoded once and then kept. PNG bytes that hold nothing but
    // the picture itself, at its size, are kept as they are.
    QByteArray getRawImageData() const;

    void copyTo(RecipeImage* target) const;

    // Largest picture, per side and in pixels, that is ever decoded.
    static const int maxDecodeSide = 8192;
    static const qint64 maxDecodePixels = 40LL * 1000 * 1000;

private:
    // Every change of the picture counts up, so a decoding or encoding done
    // outside the lock is kept only when nothing changed meanwhile.
    void changedLocked();

    mutable std::mutex m_mutex;
    QString m_id;
    QString m_name;
    int m_type = 0;
    mutable QSize m_size{0, 0};   // the size as held (after scaling)
    mutable QImage m_image;       // null until decoded
    mutable QByteArray m_source;  // bytes not decoded yet
    mutable QByteArray m_png;     // the bytes written to files, once known
    quint64 m_generation = 0;
};
