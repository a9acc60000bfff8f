#pragma once

// A picture of a recipe or product group, shared by every holder through
// QSharedPointer. Safe to use from several threads at once.

#include <QByteArray>
#include <QImage>
#include <mutex>
#include <QSize>
#include <QString>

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

    // Decodes stored bytes on first use.
    QImage getImage() const;
    int getWidth() const;
    int getHeight() const;
    QSize getSize() const;

    void setImage(const QImage& image);
    // Recognises the format from the content. Only the header is read here:
    // PNG data is kept as it is and decoded when first shown, and a picture
    // whose header claims an unreasonable size is refused (null picture).
    // Returns false when the bytes hold no usable picture.
    bool setImage(const QByteArray& data);

    // Scales to the largest size within width x height, keeping the aspect
    // ratio (fast transformation).
    void scale(int width, int height);

    // The picture as PNG (quality 0); encoded once and then kept.
    QByteArray getRawImageData() const;

    void copyTo(RecipeImage* target) const;

    // Largest picture, per side and in pixels, that is ever decoded.
    static const int maxDecodeSide = 8192;
    static const qint64 maxDecodePixels = 40LL * 1000 * 1000;

private:
    void decodeLocked() const;

    mutable std::mutex m_mutex;
    QString m_id;
    QString m_name;
    int m_type = 0;
    mutable QSize m_size{0, 0};
    mutable QImage m_image;       // null until decoded
    mutable QByteArray m_png;     // PNG bytes, empty until known
    mutable bool m_decoded = true; // false while only m_png holds the picture
};
