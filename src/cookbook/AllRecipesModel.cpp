/*
 * Lists the current cookbook's recipes and lets a set of them be marked as the members of one
 * group. selectProductGroupToModify() comes first and fills the marks from the group's entries,
 * the selection methods then change only the marks, and save() compares them with the group and
 * applies the differences. Until save() the group itself stays untouched.
 */
#include "cookbook/AllRecipesModel.h"

#include "cookbook/Cookbook.h"
#include "cookbook/CookbookManager.h"

AllRecipesModel::AllRecipesModel(CookbookManager* manager, QObject* parent)
    : QAbstractListModel(parent)
    , m_manager(manager)
{
}

int AllRecipesModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_manager || !m_manager->getCurrentCookbook())
        return 0;
    return m_manager->getCurrentCookbook()->getAllRecipes().size();
}

QVariant AllRecipesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Recipe* recipe = m_manager->getCurrentCookbook()->getAllRecipes().at(index.row());
    switch (role) {
    case NameRole:
        return recipe->getName();
    case ImageRole:
        return recipe->hasImage() ? QVariant(recipe->getImageUri()) : QVariant();
    case IdRole:
        return recipe->getID();
    case IsSelectedRole:
        return m_marking && m_marked.contains(recipe->getID());
    case IsCtcBasedRole:
        return !recipe->isTimeBased(0);
    default:
        return {};
    }
}

QHash<int, QByteArray> AllRecipesModel::roleNames() const
{
    return {{NameRole, "name"}, {ImageRole, "image"}, {IdRole, "id"},
            {IsSelectedRole, "isSelected"}, {IsCtcBasedRole, "isCtcBased"}};
}

QString AllRecipesModel::recipeIdAt(int row) const
{
    // An empty string stands for no recipe at that row; the selection methods test for it.
    if (row < 0 || row >= rowCount())
        return QString();
    return m_manager->getCurrentCookbook()->getAllRecipes().at(row)->getID();
}

ProductGroup* AllRecipesModel::getProductGroupToModify() const
{
    if (m_groupId.isEmpty() || !m_manager || !m_manager->getCurrentCookbook())
        return nullptr;
    return m_manager->getCurrentCookbook()->getProductGroupById(m_groupId);
}

void AllRecipesModel::refresh()
{
    beginResetModel();
    endResetModel();
}

void AllRecipesModel::selectProductGroupToModify(QString groupId)
{
    Cookbook* cookbook = m_manager ? m_manager->getCurrentCookbook() : nullptr;
    // An unknown id ends up like an empty one: no group is remembered, and save() then returns
    // without doing anything.
    const ProductGroup* group = cookbook && !groupId.isEmpty() ? cookbook->getProductGroupById(groupId) : nullptr;
    beginResetModel();
    m_marked.clear();
    if (group) {
        m_groupId = group->getID();
        m_marking = true;
        for (const Recipe* recipe : cookbook->getAllRecipes()) {
            if (group->getEntryByRecipeID(recipe->getID()))
                m_marked.insert(recipe->getID());
        }
    } else {
        m_groupId.clear();
    }
    endResetModel();
}

void AllRecipesModel::setSelectionByIndex(int _index, bool selectionState)
{
    const QString id = recipeIdAt(_index);
    if (!m_marking || id.isEmpty())
        return;
    if (selectionState)
        m_marked.insert(id);
    else
        m_marked.remove(id);
    // The parameter is called _index because a parameter named index would hide the model's
    // index() needed here. The empty role list tells views that any role may have changed.
    const QModelIndex changed = index(_index, 0);
    emit dataChanged(changed, changed, {});
}

bool AllRecipesModel::getSelectionByIndex(int index) const
{
    const QString id = recipeIdAt(index);
    return m_marking && !id.isEmpty() && m_marked.contains(id);
}

void AllRecipesModel::toggleSelectionByIndex(int index)
{
    setSelectionByIndex(index, !getSelectionByIndex(index));
}

void AllRecipesModel::save()
{
    ProductGroup* group = getProductGroupToModify();
    if (!group)
        return;
    Cookbook* cookbook = m_manager->getCurrentCookbook();
    // Walks the recipes rather than the marks, so a marked id whose recipe has left the cookbook
    // is ignored. A recipe that is both marked and already in the group is not touched, so its
    // entry keeps its trays and its place.
    for (Recipe* recipe : cookbook->getAllRecipes()) {
        ProductGroup::Entry* entry = group->getEntryByRecipeID(recipe->getID());
        const bool marked = m_marked.contains(recipe->getID());
        if (!marked && entry)
            group->removeRecipe(recipe); // every entry of it: a merge may have left two
        else if (marked && !entry)
            group->addRecipe(recipe);
    }
    m_marked.clear();
    m_marking = false;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {IsSelectedRole});
    m_manager->asyncSave();
    emit m_manager->cookbookChanged();
}
