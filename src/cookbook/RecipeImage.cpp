#include "cookbook/RecipeImage.h"

#include <QBuffer>
#include <QImageReader>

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

void RecipeImage::decodeLocked() const
{
    if (m_decoded)
        return;
    m_decoded = true;
    m_image = QImage::fromData(m_png, "PNG");
    m_size = m_image.size();
}

QImage RecipeImage::getImage() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    decodeLocked();
    return m_image;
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

void RecipeImage::setImage(const QImage& image)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_image = image;
    m_size = image.size();
    m_png.clear();
    m_decoded = true;
}

bool RecipeImage::setImage(const QByteArray& data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    const QByteArray format = reader.format();

    QImage decoded;
    QByteArray png;
    bool ok = false;
    // The header's size is checked before anything is decoded: a few bytes
    // can claim a picture that would not fit into memory.
    if (size.isValid() && size.width() > 0 && size.height() > 0 && size.width() <= maxDecodeSide
        && size.height() <= maxDecodeSide && qint64(size.width()) * size.height() <= maxDecodePixels) {
        if (format == "png") {
            png = data;
            ok = true;
        } else {
            ok = reader.read(&decoded);
        }
    }

    std::lock_guard<std::mutex> lock(m_mutex);
    if (!ok) {
        m_image = QImage();
        m_size = m_image.size();
        m_png.clear();
        m_decoded = true;
        return false;
    }
    if (!png.isEmpty()) {
        m_image = QImage();
        m_png = png;
        m_size = size;
        m_decoded = false;
    } else {
        m_image = decoded;
        m_size = decoded.size();
        m_png.clear();
        m_decoded = true;
    }
    return true;
}

void RecipeImage::scale(int width, int height)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    decodeLocked();
    if (m_image.isNull())
        return;
    m_image = m_image.scaled(width, height, Qt::KeepAspectRatio, Qt::FastTransformation);
    m_size = m_image.size();
    m_png.clear();
}

QByteArray RecipeImage::getRawImageData() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_png.isEmpty())
        return m_png;
    decodeLocked();
    QBuffer buffer(&m_png);
    buffer.open(QIODevice::WriteOnly);
    if (!m_image.save(&buffer, "PNG", 0))
        m_png.clear();
    return m_png;
}

void RecipeImage::copyTo(RecipeImage* target) const
{
    if (target == this)
        return;
    QString id, name;
    int type;
    QSize size;
    QImage image;
    QByteArray png;
    bool decoded;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        id = m_id;
        name = m_name;
        type = m_type;
        size = m_size;
        image = m_image;
        png = m_png;
        decoded = m_decoded;
    }
    std::lock_guard<std::mutex> lock(target->m_mutex);
    target->m_id = id;
    target->m_name = name;
    target->m_type = type;
    target->m_size = size;
    target->m_image = image;
    target->m_png = png;
    target->m_decoded = decoded;
}
