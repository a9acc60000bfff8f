/*
 * Stores the picture at its own size and scales it anew at each paint, so resizing the item never
 * degrades the source.
 */
#include "service/CustomImageItem.h"

#include <QPainter>

CustomImageItem::CustomImageItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
}

QImage CustomImageItem::getImage() const
{
    return m_image;
}

void CustomImageItem::setImage(const QImage& image)
{
    m_image = image;
    update();
    emit imageChanged();
}

void CustomImageItem::paint(QPainter* painter)
{
    const QRectF bounds = boundingRect();
    const int width = int(bounds.width());
    const int height = int(bounds.height());
    if (m_image.isNull() || width <= 0 || height <= 0)
        return;
    const QImage scaled = m_image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Cutting to whole pixels leaves a remainder to centre: a width of 101.5 gives 101, drawn at
    // 50.75 - 50.5 = 0.25.
    const QPointF position(qMax(0.0, bounds.center().x() - width / 2.0), qMax(0.0, bounds.center().y() - height / 2.0));
    painter->drawImage(position, scaled);
}
