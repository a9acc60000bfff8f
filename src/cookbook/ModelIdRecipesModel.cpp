/*
 * Flattens the current cookbook into rows that tell how each recipe relates to one model id. Both
 * triggers, cookbookChanged and setCurrentModelId, end in refresh(), which rebuilds the rows;
 * data() then answers from them without going back to the cookbook.
 */
#include "cookbook/ModelIdRecipesModel.h"

#include "cookbook/Cookbook.h"
#include "cookbook/CookbookManager.h"


ModelIdRecipesModel::ModelIdRecipesModel(CookbookManager* manager, QObject* parent)
    : QAbstractListModel(parent)
    , m_manager(manager)
{
    // Nothing is loaded here, so the list stays empty until the first refresh().
    if (m_manager)
        connect(m_manager, &CookbookManager::cookbookChanged, this, &ModelIdRecipesModel::refresh);
}

int ModelIdRecipesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_entries.size();
}

QVariant ModelIdRecipesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const Entry& entry = m_entries.at(index.row());
    switch (role) {
    case RecipeNameRole:
        return entry.recipeName;
    case ImageRole:
        return entry.image;
    case RecipeIdRole:
        return entry.recipeId;
    case IsAssignedRole:
        // False for the current id's own recipe: state 2 gives isAssigned false and
        // isAssignedWithCurrentId true.
        return entry.state == AssignedToOther;
    case IsAssignedWithCurrentIdRole:
        return entry.state == AssignedToCurrent;
    default:
        return {};
    }
}

QHash<int, QByteArray> ModelIdRecipesModel::roleNames() const
{
    return {{RecipeNameRole, "recipeName"}, {ImageRole, "image"}, {RecipeIdRole, "recipeId"},
            {IsAssignedRole, "isAssigned"}, {IsAssignedWithCurrentIdRole, "isAssignedWithCurrentId"}};
}

void ModelIdRecipesModel::setCurrentModelId(const QString& id)
{
    m_currentModelId = id;
    refresh();
}

void ModelIdRecipesModel::refresh()
{
    // The reset brackets the clearing and refilling, so views drop their old indexes. Without a
    // manager or cookbook the list ends empty.
    beginResetModel();
    m_entries.clear();
    const Cookbook* cookbook = m_manager ? m_manager->getCurrentCookbook() : nullptr;
    if (cookbook) {
        const Recipe* current = cookbook->getRecipeByModelId(m_currentModelId);
        for (const Recipe* recipe : cookbook->getAllRecipes()) {
            // Comparing with current comes first, so that recipe is never reported as assigned to
            // another id.
            const int state = recipe == current ? AssignedToCurrent
                            : cookbook->hasModelIdFor(recipe) ? AssignedToOther : NotAssigned;
            m_entries.append({recipe->getID(), recipe->getName(), recipe->getImageUri(), state});
        }
    }
    endResetModel();
}
