/*
 * Presents the picture cache as a list, one row per picture in the order of the ids. The model
 * keeps no rows itself: each call fetches the current list from CookbookImageManager, so a row
 * number holds only while the cache is unchanged.
 */
#include "cookbook/CookbookImagesModel.h"

#include "cookbook/CookbookImageManager.h"

CookbookImagesModel::CookbookImagesModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int CookbookImagesModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return CookbookImageManager::get().getAllImages().size();
}

QVariant CookbookImagesModel::data(const QModelIndex& index, int role) const
{
    const auto images = CookbookImageManager::get().getAllImages();
    // The cache may have shrunk since the view asked for rowCount, so the row is checked against
    // the list just fetched.
    if (!index.isValid() || index.row() >= images.size())
        return {};
    const QString id = images.at(index.row())->getID();
    switch (role) {
    case NameRole:
        return id;
    case PathRole:
        return CookbookImageManager::urlPrefix;
    case FilePathRole:
    case FilePathUrlRole:
        return CookbookImageManager::urlPrefix + id;
    default:
        return {};
    }
}

QHash<int, QByteArray> CookbookImagesModel::roleNames() const
{
    return {{NameRole, "name"}, {PathRole, "path"}, {FilePathRole, "filePath"}, {FilePathUrlRole, "filePathUrl"}};
}

int CookbookImagesModel::getIndexByImageId(QString id)
{
    const auto images = CookbookImageManager::get().getAllImages();
    for (int i = 0; i < images.size(); ++i) {
        if (images.at(i)->getID() == id)
            return i;
    }
    // No cached picture has this id.
    return -1;
}
