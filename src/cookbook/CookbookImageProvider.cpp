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
    if (requestedSize.width() < 0 || requestedSize.height() < 0) {
        if (size)
            *size = image.size();
        return image;
    }
    if (size)
        *size = requestedSize;
    if (image.isNull())
        return image;
    return image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::FastTransformation);
}
