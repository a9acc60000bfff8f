#pragma once

// Serves "image://cookbook/<id>" to QML from the picture cache; called on
// the QML engine's image-loading thread.

#include <QQuickImageProvider>

class CookbookImageProvider : public QQuickImageProvider
{
public:
    CookbookImageProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
