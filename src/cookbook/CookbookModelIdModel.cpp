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
    return parent.isValid() ? 0 : m_entries.size();
}

QVariant CookbookModelIdModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const Entry& entry = m_entries.at(index.row());
    switch (role) {
    case ModelIdRole:
        return entry.modelId;
    case IsAssignedRole:
        return entry.assigned;
    case RecipeNameRole:
        return entry.recipeName;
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
    m_entries.clear();
    const Cookbook* cookbook = m_manager ? m_manager->getCurrentCookbook() : nullptr;
    if (cookbook) {
        const auto& ids = cookbook->getModelIds();
        for (auto it = ids.cbegin(); it != ids.cend(); ++it)
            m_entries.append({it.key(), it.value() != nullptr, it.value() ? it.value()->getName() : QString()});
    }
    endResetModel();
}
