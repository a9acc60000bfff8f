/*
 * Turns a sorted map, which has no access by row, into a list model by walking one iterator from
 * the row asked last to the row asked now. refresh replaces the map, the names and the iterator
 * together inside a model reset and runs at each cookbookChanged; until its first run the list is
 * empty.
 */
#include "cookbook/CookbookModelIdModel.h"

#include "cookbook/Cookbook.h"
#include "cookbook/CookbookManager.h"

CookbookModelIdModel::CookbookModelIdModel(CookbookManager* manager, CookbookViewController* controller,
                                           QObject* parent)
    : QAbstractListModel(parent)
    , m_manager(manager)
    , m_controller(controller)
{
    if (m_manager)
        connect(m_manager, &CookbookManager::cookbookChanged, this, &CookbookModelIdModel::refresh);
}

int CookbookModelIdModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_ids.size();
}

QVariant CookbookModelIdModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_ids.size())
        return {};
    const int row = index.row();
    // Starts over from the front when that is shorter: from row 10, row 4 is 6 steps back but only
    // 4 from the start.
    if (row < m_cursorRow - row) {
        m_cursor = m_ids.cbegin();
        m_cursorRow = 0;
    }
    for (; m_cursorRow < row; ++m_cursorRow)
        ++m_cursor;
    for (; m_cursorRow > row; --m_cursorRow)
        --m_cursor;
    switch (role) {
    case ModelIdRole:
        return m_cursor.key();
    case IsAssignedRole:
        return m_cursor.value() != nullptr;
    case RecipeNameRole:
        return m_cursor.value() ? m_names.value(m_cursor.value()) : QString();
    default:
        return {};
    }
}

QHash<int, QByteArray> CookbookModelIdModel::roleNames() const
{
    return {{ModelIdRole, "modelId"}, {IsAssignedRole, "isAssigned"}, {RecipeNameRole, "recipeName"}};
}

void CookbookModelIdModel::refresh()
{
    beginResetModel();
    const Cookbook* cookbook = m_manager ? m_manager->getCurrentCookbook() : nullptr;
    m_ids = cookbook ? cookbook->getModelIds() : QMap<QString, Recipe*>();
    m_names.clear();
    if (cookbook) {
        for (const Recipe* recipe : cookbook->getRecipesWithModelIds())
            m_names.insert(recipe, recipe->getName());
    }
    // The old iterator belongs to the map just replaced, so it is set anew before the reset ends.
    m_cursor = m_ids.cbegin();
    m_cursorRow = 0;
    endResetModel();
}
