/*
 * Holds one picture in up to three forms: the bytes it came from, the decoded image and the PNG
 * written to files. setImage() reads just a header and keeps the bytes, getImage() turns them into
 * pixels on first use, and getRawImageData() turns the pixels into PNG. Both getters do the slow
 * work without m_mutex and store the result only if m_generation still has the value they noted
 * before. A non-empty m_source means not decoded yet; m_size then already tells the size to decode
 * to.
 */
#include "cookbook/RecipeImage.h"

#include <QBuffer>
#include <QImageReader>

#include <cstring>

namespace {

struct Header
{
    QSize size;
    // PNG bytes with nothing beside the picture: no text, profile or other
    // metadata, nothing after the end.
    bool plainPng = false;
};

quint32 bigEndian32(const char* p)
{
    const auto* u = reinterpret_cast<const uchar*>(p);
    return (quint32(u[0]) << 24) | (quint32(u[1]) << 16) | (quint32(u[2]) << 8) | quint32(u[3]);
}

// Reads the chunk headers of a PNG only; an invalid size when the bytes are
// no PNG.
Header pngHeader(const QByteArray& data)
{
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    Header header;
    const qint64 size = data.size();
    // 8 bytes of signature and 25 of the IHDR chunk: 4 length, 4 type, 13 data, 4 checksum. With
    // these 33 bytes present, the reads up to offset 23 below stay inside the data.
    if (size < 8 + 25 || std::memcmp(data.constData(), signature, 8) != 0)
        return header;
    const char* bytes = data.constData();
    if (bigEndian32(bytes + 8) != 13 || std::memcmp(bytes + 12, "IHDR", 4) != 0)
        return header;
    const quint32 width = bigEndian32(bytes + 16);
    const quint32 height = bigEndian32(bytes + 20);
    if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu)
        return header;
    header.size = QSize(int(width), int(height));

    // The chunks that a PNG of the picture alone is made of.
    static const char* const plain[] = {"IHDR", "PLTE", "tRNS", "pHYs", "IDAT", "IEND"};
    qint64 pos = 8;
    // A chunk takes 12 bytes besides its data, so IHDR with 13 runs from 8 to 33 and the next one
    // starts there. Each turn moves on by at least 12, and the 64-bit sums hold even a claimed
    // length of 4294967295. Cut-off data or another kind of chunk ends the walk with the size set
    // but plainPng false.
    while (pos + 12 <= size) {
        const qint64 length = bigEndian32(bytes + pos);
        const char* type = bytes + pos + 4;
        const qint64 end = pos + 12 + length;
        if (end > size)
            return header;
        bool known = false;
        for (const char* name : plain)
            known = known || std::memcmp(type, name, 4) == 0;
        if (!known)
            return header;
        if (std::memcmp(type, "IEND", 4) == 0) {
            header.plainPng = end == size;
            return header;
        }
        pos = end;
    }
    return header;
}

Header readHeader(const QByteArray& data)
{
    Header header = pngHeader(data);
    if (header.size.isValid())
        return header;
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    header.size = reader.size();
    return header;
}

// The header's size is checked before anything is decoded: a few bytes can
// claim a picture that would not fit into memory.
bool acceptable(const QSize& size)
{
    // 8000 x 5000 is exactly 40000000 pixels and passes; 8192 x 8192 keeps both side limits but
    // has 67108864 pixels and is refused.
    return size.isValid() && size.width() > 0 && size.height() > 0 && size.width() <= RecipeImage::maxDecodeSide
        && size.height() <= RecipeImage::maxDecodeSide
        && qint64(size.width()) * size.height() <= RecipeImage::maxDecodePixels;
}

QImage decode(const QByteArray& data, const QSize& size)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    if (!acceptable(reader.size()))
        return QImage();
    QImage image;
    if (!reader.read(&image))
        return QImage();
    // The wanted size differs from the stored one after scale(), which has already worked in the
    // aspect ratio, so the pixels are fitted to it exactly.
    if (image.size() != size && !size.isEmpty())
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return image;
}

// The pixels alone, without the text and colour profile the image carries.
QByteArray encode(const QImage& image)
{
    // Wraps the pixels without copying them, so image must outlive this object. Indexed formats
    // need the colour table set again, or their pixel values would stand for no colour.
    QImage pixels(image.constBits(), image.width(), image.height(), image.bytesPerLine(), image.format());
    pixels.setColorTable(image.colorTable());
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!pixels.save(&buffer, "PNG", 0))
        png.clear();
    return png;
}

} // namespace

QString RecipeImage::getID() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_id;
}

void RecipeImage::setID(const QString& id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_id = id;
}

QString RecipeImage::getName() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_name;
}

void RecipeImage::setName(const QString& name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_name = name;
}

int RecipeImage::getType() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_type;
}

void RecipeImage::setType(int type)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_type = type;
}

// The caller must hold m_mutex. getImage() does not call this, since decoding leaves the picture
// the same.
void RecipeImage::changedLocked()
{
    ++m_generation;
}

QImage RecipeImage::getImage() const
{
    QByteArray source;
    QSize size;
    quint64 generation;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_source.isEmpty())
            return m_image;
        source = m_source;
        size = m_size;
        generation = m_generation;
    }
    // Decoded without the lock: the GUI thread asks for ids and sizes
    // meanwhile.
    const QImage decoded = decode(source, size);
    std::lock_guard<std::mutex> lock(m_mutex);
    // Another thread may have decoded the same bytes first, which leaves the generation alone but
    // empties m_source. Bytes that fail to decode are dropped as well: the picture becomes a null
    // one of size 0 x 0 and is not tried again.
    if (generation == m_generation && !m_source.isEmpty()) {
        m_image = decoded;
        m_source.clear();
        if (decoded.isNull()) {
            m_size = QSize(0, 0);
            m_png.clear();
        }
    }
    return decoded;
}

int RecipeImage::getWidth() const
{
    return getSize().width();
}

int RecipeImage::getHeight() const
{
    return getSize().height();
}

QSize RecipeImage::getSize() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_size;
}

bool RecipeImage::isDecoded() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_source.isEmpty();
}

void RecipeImage::setImage(const QImage& image)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_image = image;
    m_size = image.size();
    m_source.clear();
    m_png.clear();
    changedLocked();
}

bool RecipeImage::setImage(const QByteArray& data)
{
    const Header header = readHeader(data);
    const bool ok = acceptable(header.size);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_image = QImage();
    // Refused bytes also remove the picture held before.
    m_source = ok ? data : QByteArray();
    m_size = ok ? header.size : QSize(0, 0);
    m_png = ok && header.plainPng ? data : QByteArray();
    changedLocked();
    return ok;
}

void RecipeImage::scale(int width, int height)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_source.isEmpty()) {
        // Scaled when decoded.
        const QSize target = m_size.scaled(width, height, Qt::KeepAspectRatio);
        // 4000 x 3000 scaled into 800 x 800 becomes 800 x 600 here, and the pixels follow in
        // decode(). A picture that already has the target size keeps its PNG bytes.
        if (target != m_size) {
            m_size = target;
            m_png.clear();
            changedLocked();
        }
        return;
    }
    if (m_image.isNull())
        return;
    m_image = m_image.scaled(width, height, Qt::KeepAspectRatio, Qt::FastTransformation);
    m_size = m_image.size();
    m_png.clear();
    changedLocked();
}

QByteArray RecipeImage::getRawImageData() const
{
    quint64 generation;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_png.isEmpty())
            return m_png;
        generation = m_generation;
    }
    // Takes m_mutex itself, which is why the lock above ends first: one thread cannot lock this
    // mutex twice.
    const QImage image = getImage();
    if (image.isNull())
        return QByteArray();
    const QByteArray png = encode(image);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (generation == m_generation && m_png.isEmpty())
        m_png = png;
    return png;
}

void RecipeImage::copyTo(RecipeImage* target) const
{
    if (target == this)
        return;
    QString id, name;
    int type;
    QSize size;
    QImage image;
    QByteArray source, png;
    {
        // The two locks are held one after the other, not together, so two threads copying in
        // opposite directions cannot block each other. Undecoded bytes are copied as such, and
        // each object decodes its own.
        std::lock_guard<std::mutex> lock(m_mutex);
        id = m_id;
        name = m_name;
        type = m_type;
        size = m_size;
        image = m_image;
        source = m_source;
        png = m_png;
    }
    std::lock_guard<std::mutex> lock(target->m_mutex);
    target->m_id = id;
    target->m_name = name;
    target->m_type = type;
    target->m_size = size;
    target->m_image = image;
    target->m_source = source;
    target->m_png = png;
    target->changedLocked();
}
