#pragma once

// A QML item ("CustomImageItem" in Brannovale 1.0) that paints one QImage
// scaled to the item, ignoring the picture's aspect ratio.

#include <QImage>
#include <QQuickPaintedItem>

class CustomImageItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QImage image READ getImage WRITE setImage NOTIFY imageChanged)
public:
    explicit CustomImageItem(QQuickItem* parent = nullptr);

    QImage getImage() const;
    void setImage(const QImage& image);

    void paint(QPainter* painter) override;

signals:
    void imageChanged();

private:
    QImage m_image;
};
