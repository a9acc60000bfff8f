/*
 * Hides the group with the id Cookbook::favoritesID from a source model, judging each source row
 * by the group at that position in the current cookbook.
 */
#include "cookbook/AllProductGroupsExceptFavoritesModel.h"

#include "cookbook/Cookbook.h"
#include "cookbook/CookbookManager.h"

AllProductGroupsExceptFavoritesModel::AllProductGroupsExceptFavoritesModel(CookbookManager* manager, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_manager(manager)
{
}

void AllProductGroupsExceptFavoritesModel::refresh()
{
    beginResetModel();
    endResetModel();
}

bool AllProductGroupsExceptFavoritesModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    const Cookbook* cookbook = m_manager ? m_manager->getCurrentCookbook() : nullptr;
    if (!cookbook || sourceRow < 0 || sourceRow >= cookbook->getAllProductGroups().size())
        return false;
    // The source must therefore list the groups in cookbook order.
    return cookbook->getAllProductGroups().at(sourceRow)->getID() != Cookbook::favoritesID;
}
