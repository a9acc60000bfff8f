#pragma once

// The process-wide cache of recipe and group pictures, keyed by picture id.
// Reached from the GUI thread, the QML image thread and background saves.

#include "cookbook/RecipeImage.h"

#include <QList>
#include <QMap>
#include <mutex>
#include <QSharedPointer>
#include <QString>

class CookbookImageManager
{
public:
    static const QString urlPrefix; // "image://cookbook/"

    static CookbookImageManager& get();

    QSharedPointer<RecipeImage> getImageByID(const QString& id) const;
    QSharedPointer<RecipeImage> getImageByName(const QString& name) const;
    // A cached picture for "image://cookbook/<id>", else a picture file;
    // the result is cached.
    QSharedPointer<RecipeImage> getImageByUrl(const QString& url);
    // Reads a picture file without caching it.
    QSharedPointer<RecipeImage> loadFromFile(const QString& path) const;
    // Scales to the maximum size, gives an empty id a new one, caches.
    void addImage(const QSharedPointer<RecipeImage>& image);
    QSharedPointer<RecipeImage> getDefaultRecipeImage();
    QSharedPointer<RecipeImage> getDefaultGroupImage();
    QList<QSharedPointer<RecipeImage> > getAllImages();
    void clear();

    static void setMaxImageWidth(int width);
    static void setMaxImageHeight(int height);
    static int maxImageWidth();
    static int maxImageHeight();

private:
    CookbookImageManager();
    CookbookImageManager(const CookbookImageManager&) = delete;
    CookbookImageManager& operator=(const CookbookImageManager&) = delete;

    void addImageLocked(const QSharedPointer<RecipeImage>& image);
    QSharedPointer<RecipeImage> getImageByNameLocked(const QString& name) const;
    QSharedPointer<RecipeImage> defaultImageLocked(const QString& name);

    mutable std::mutex m_mutex;
    QMap<QString, QSharedPointer<RecipeImage> > m_images;
};
