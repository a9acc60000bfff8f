#include "cooking/SprindoGroupsModel.h"

#include "cookbook/ProductGroup.h"

SprindoGroupsModel::SprindoGroupsModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int SprindoGroupsModel::rowCount(const QModelIndex& parent) const
{
    // A list: its rows have no rows below them.
    return parent.isValid() ? 0 : m_groups.size();
}

QVariant SprindoGroupsModel::data(const QModelIndex& index, int role) const
{
    if (index.row() < 0 || index.row() >= m_groups.size())
        return QVariant();
    const ProductGroup* group = m_groups.at(index.row());
    switch (role) {
    case IdRole:
        return group->getID();
    case NameRole:
        return group->getName();
    case ImageRole:
        return group->getImageUri();
    case IsSelectedRole:
        return false;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> SprindoGroupsModel::roleNames() const
{
    return { { IdRole, "id" }, { NameRole, "name" }, { ImageRole, "image" }, { IsSelectedRole, "isSelected" } };
}

void SprindoGroupsModel::setGroups(const QList<ProductGroup*>& groups)
{
    beginResetModel();
    m_groups.clear();
    for (ProductGroup* group : groups) {
        if (group && !group->isFavoritesGroup())
            m_groups.append(group);
    }
    endResetModel();
}

// Compiled here rather than with the library's other moc code: a program
// that does not use the class (the recipe editor) does not link it.
#include "moc_SprindoGroupsModel.cpp"
