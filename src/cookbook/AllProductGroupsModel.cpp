/*
 * Presents the current cookbook's groups to views, reading them from the cookbook on every call
 * and keeping no copy. A change made to the cookbook elsewhere therefore needs refresh(), which
 * makes attached views read everything again.
 */
#include "cookbook/AllProductGroupsModel.h"

#include "cookbook/Cookbook.h"
#include "cookbook/CookbookManager.h"

AllProductGroupsModel::AllProductGroupsModel(CookbookManager* manager, QObject* parent)
    : QAbstractListModel(parent)
    , m_manager(manager)
{
}

int AllProductGroupsModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_manager || !m_manager->getCurrentCookbook())
        return 0;
    return m_manager->getCurrentCookbook()->getAllProductGroups().size();
}

QVariant AllProductGroupsModel::data(const QModelIndex& index, int role) const
{
    // Also covers a missing manager or cookbook: rowCount() is then 0, so the dereferences below
    // are not reached.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ProductGroup* group = m_manager->getCurrentCookbook()->getAllProductGroups().at(index.row());
    switch (role) {
    case NameRole:
        return group->getName();
    case ImageRole:
        return group->hasImage() ? QVariant(group->getImageUri()) : QVariant();
    case IdRole:
        return group->getID();
    case IsSelectedRole:
        return false;
    default:
        return {};
    }
}

QHash<int, QByteArray> AllProductGroupsModel::roleNames() const
{
    return {{NameRole, "name"}, {ImageRole, "image"}, {IdRole, "id"}, {IsSelectedRole, "isSelected"}};
}

void AllProductGroupsModel::refresh()
{
    beginResetModel();
    endResetModel();
}

void AllProductGroupsModel::repositionProductGroupById(IDType groupId1, IDType groupId2)
{
    Cookbook* cookbook = m_manager ? m_manager->getCurrentCookbook() : nullptr;
    beginResetModel();
    // Both ids are looked up in the cookbook. With groups A, B, C, moving A to C gives B, C, A; an
    // unknown id leaves the order alone.
    if (cookbook)
        cookbook->repositionProductGroupById(groupId1, groupId2);
    endResetModel();
}
