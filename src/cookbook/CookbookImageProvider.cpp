#include "cookbook/CookbookImageProvider.h"

#include "cookbook/CookbookImageManager.h"

CookbookImageProvider::CookbookImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage CookbookImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const QSharedPointer<RecipeImage> picture = CookbookImageManager::get().getImageByID(id);
    if (!picture)
        return QImage();
    const QImage image = picture->getImage();
    // A negative side asks for the picture as it is; so do two sides of 0,
    // which an Image still being laid out asks for.
    if (requestedSize.width() < 0 || requestedSize.height() < 0 || requestedSize.isNull()) {
        if (size)
            *size = image.size();
        return image;
    }
    if (image.isNull()) {
        if (size)
            *size = requestedSize;
        return image;
    }
    // One side of 0 is not set: the picture is scaled by the other one.
    QSize bounds = requestedSize;
    if (bounds.width() == 0)
        bounds.setWidth(qMax(1, int(qint64(bounds.height()) * image.width() / image.height())));
    else if (bounds.height() == 0)
        bounds.setHeight(qMax(1, int(qint64(bounds.width()) * image.height() / image.width())));
    const QImage scaled = image.scaled(bounds, Qt::KeepAspectRatio, Qt::FastTransformation);
    if (size)
        *size = requestedSize.isEmpty() ? scaled.size() : requestedSize;
    return scaled;
}
