/*
 * Keeps one map of pictures by id for the whole process, and fills it from picture files and the
 * built-in default pictures. One mutex guards the map: public methods take it, and the methods
 * ending in Locked expect it to be held already. Pictures enter through addImageLocked, which
 * limits their size and makes sure they have an id. Callers get shared pointers, so a picture they
 * hold outlives clear().
 */
#include "cookbook/CookbookImageManager.h"

#include "cookbook/UUIDGenerator.h"

#include <QFile>
#include <QFileInfo>

#include <atomic>

const QString CookbookImageManager::urlPrefix = QStringLiteral("image://cookbook/");

namespace {
// Atomic because the static setters and getters do not take the mutex of the instance.
std::atomic<int> s_maxWidth{160};
std::atomic<int> s_maxHeight{160};
// Picture files larger than this are not read; a picture of 160 x 160 needs
// a tiny fraction of it.
const qint64 maxPictureFileSize = 64 * 1024 * 1024;
} // namespace

// Resources of a static library are registered by name, outside namespaces.
static void registerPictureResources()
{
    Q_INIT_RESOURCE(cookbookImages);
}

CookbookImageManager::CookbookImageManager()
{
    // The default pictures live in this library's resources.
    registerPictureResources();
}

CookbookImageManager& CookbookImageManager::get()
{
    static CookbookImageManager instance;
    return instance;
}

void CookbookImageManager::setMaxImageWidth(int width) { s_maxWidth = width; }
void CookbookImageManager::setMaxImageHeight(int height) { s_maxHeight = height; }
int CookbookImageManager::maxImageWidth() { return s_maxWidth; }
int CookbookImageManager::maxImageHeight() { return s_maxHeight; }

QSharedPointer<RecipeImage> CookbookImageManager::getImageByID(const QString& id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // An unknown id gives a null pointer.
    return m_images.value(id);
}

QSharedPointer<RecipeImage> CookbookImageManager::getImageByName(const QString& name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return getImageByNameLocked(name);
}

// Looks through the pictures in id order and returns the first of that name. The mutex is not
// recursive, so code that holds it must call this and not getImageByName.
QSharedPointer<RecipeImage> CookbookImageManager::getImageByNameLocked(const QString& name) const
{
    for (const auto& image : m_images) {
        if (image->getName() == name)
            return image;
    }
    return {};
}

QSharedPointer<RecipeImage> CookbookImageManager::getImageByUrl(const QString& url)
{
    QSharedPointer<RecipeImage> image = url.startsWith(urlPrefix) ? getImageByID(url.mid(urlPrefix.size()))
                                                                  : loadFromFile(url);
    if (image)
        addImage(image);
    return image;
}

QSharedPointer<RecipeImage> CookbookImageManager::loadFromFile(const QString& path) const
{
    if (QFileInfo::exists(path)) {
        auto image = QSharedPointer<RecipeImage>::create();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            image->setName(QFileInfo(path).fileName());
            // A larger file still gives a picture object with its name but without data, so a
            // non-null result does not prove that the data was read.
            if (file.size() <= maxPictureFileSize)
                image->setImage(file.readAll());
        }
        return image;
    }
    if (path.startsWith(QLatin1String("file://")))
        return loadFromFile(path.mid(7));
    return {};
}

void CookbookImageManager::addImage(const QSharedPointer<RecipeImage>& image)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    addImageLocked(image);
}

void CookbookImageManager::addImageLocked(const QSharedPointer<RecipeImage>& image)
{
    if (!image)
        return;
    const QSize size = image->getSize();
    const int width = s_maxWidth;
    const int height = s_maxHeight;
    // One side over its limit is enough: with limits of 160, a picture of 320 x 100 is scaled.
    if (size.height() > height || size.width() > width)
        image->scale(width, height);
    // The id is the map key, so it must be set before the insert; a picture already stored under
    // the same id is replaced.
    if (image->getID().isEmpty())
        image->setID(UUIDGenerator::create());
    m_images.insert(image->getID(), image);
}

QSharedPointer<RecipeImage> CookbookImageManager::defaultImageLocked(const QString& name)
{
    // Searching by name first makes repeated calls return the same object; after clear() the
    // picture is read again and gets a new id.
    if (auto image = getImageByNameLocked(name))
        return image;
    QFile resource(QStringLiteral(":/cookbook/pictures/") + name);
    if (!resource.open(QIODevice::ReadOnly))
        return {};
    auto image = QSharedPointer<RecipeImage>::create();
    image->setID(UUIDGenerator::create());
    image->setName(name);
    image->setImage(resource.readAll());
    addImageLocked(image);
    return image;
}

QSharedPointer<RecipeImage> CookbookImageManager::getDefaultRecipeImage()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return defaultImageLocked(QStringLiteral("default-recipe.png"));
}

QSharedPointer<RecipeImage> CookbookImageManager::getDefaultGroupImage()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return defaultImageLocked(QStringLiteral("default-group.png"));
}

QList<QSharedPointer<RecipeImage> > CookbookImageManager::getAllImages()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The default pictures are added only when the cache is empty, so the list offers at least
    // these if their resources can be read.
    if (m_images.isEmpty()) {
        defaultImageLocked(QStringLiteral("default-group.png"));
        defaultImageLocked(QStringLiteral("default-recipe.png"));
    }
    return m_images.values();
}

void CookbookImageManager::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_images.clear();
}
