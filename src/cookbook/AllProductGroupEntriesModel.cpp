/*
 * Presents the entries of one product group as a list model. Only the group's ID is stored; each
 * access looks the group up again in the current cookbook, so no pointer to a group is kept here.
 * While the ID finds no group, the model is simply empty. Switching group, reordering and
 * refreshing all reset the whole model.
 */
#include "cookbook/AllProductGroupEntriesModel.h"

#include "cookbook/Cookbook.h"
#include "cookbook/CookbookManager.h"

AllProductGroupEntriesModel::AllProductGroupEntriesModel(CookbookManager* manager, QObject* parent)
    : QAbstractListModel(parent)
    , m_manager(manager)
{
}

ProductGroup* AllProductGroupEntriesModel::getProductGroup() const
{
    if (m_groupId.isEmpty() || !m_manager || !m_manager->getCurrentCookbook())
        return nullptr;
    return m_manager->getCurrentCookbook()->getProductGroupById(m_groupId);
}

// A valid parent means a view is asking for children of a row, and a flat list has none.
int AllProductGroupEntriesModel::rowCount(const QModelIndex& parent) const
{
    const ProductGroup* group = parent.isValid() ? nullptr : getProductGroup();
    return group ? group->getAllEntries().size() : 0;
}

QVariant AllProductGroupEntriesModel::data(const QModelIndex& index, int role) const
{
    const ProductGroup* group = getProductGroup();
    // The group may have shrunk since the index was made, so the row is checked against its
    // present size.
    if (!index.isValid() || !group || index.row() >= group->getAllEntries().size())
        return {};
    const Recipe* recipe = group->getAllEntries().at(index.row())->getRecipe();
    if (!recipe)
        return {};
    switch (role) {
    case NameRole:
        return recipe->getName();
    case ImageRole:
        return recipe->hasImage() ? QVariant(recipe->getImageUri()) : QVariant();
    case IdRole:
        return recipe->getID();
    case IsSelectedRole:
        return false;
    case IsCtcBasedRole:
        return !recipe->isTimeBased(0);
    default:
        return {};
    }
}

QHash<int, QByteArray> AllProductGroupEntriesModel::roleNames() const
{
    return {{NameRole, "name"}, {ImageRole, "image"}, {IdRole, "id"},
            {IsSelectedRole, "isSelected"}, {IsCtcBasedRole, "isCtcBased"}};
}

// Empty when the stored ID no longer finds a group, even though m_groupId is still set.
QString AllProductGroupEntriesModel::getGroupId() const
{
    const ProductGroup* group = getProductGroup();
    return group ? group->getID() : QString();
}

QString AllProductGroupEntriesModel::getImageId() const
{
    const ProductGroup* group = getProductGroup();
    return group ? group->getImageId() : QString();
}

void AllProductGroupEntriesModel::refresh()
{
    // The empty reset makes attached views ask for the row count and data again.
    beginResetModel();
    endResetModel();
}

void AllProductGroupEntriesModel::setProductGroup(ProductGroup* group)
{
    const QString id = group ? group->getID() : QString();
    beginResetModel();
    const bool changed = id != m_groupId;
    m_groupId = id;
    // Emitted after the ID is stored, so listeners already read the new group. Setting the same
    // group again resets the rows without this signal.
    if (changed)
        emit groupChanged();
    endResetModel();
}

void AllProductGroupEntriesModel::selectFavorites()
{
    if (m_manager && m_manager->getCurrentCookbook())
        setProductGroup(m_manager->getCurrentCookbook()->getFavoritesGroup());
}

void AllProductGroupEntriesModel::repositionEntryById(QString id1, QString id2)
{
    ProductGroup* group = getProductGroup();
    if (!group)
        return;
    const int from = group->getEntryIndexById(id1);
    const int to = group->getEntryIndexById(id2);
    // An ID not in the group gives a negative index, which the uint casts below would turn into a
    // huge position: -1 becomes 4294967295.
    if (from < 0 || to < 0)
        return;
    beginResetModel();
    group->repositionRecipeAtTo(uint(from), uint(to));
    endResetModel();
}
