/*
 * Narrows the recipe list to names matching the search text.
 */
#include "cookbook/FilterModel.h"

#include "cookbook/AllRecipesModel.h"

FilterModel::FilterModel(AllRecipesModel* source, QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setSourceModel(source);
}

void FilterModel::setFilterString(const QString& text)
{
    m_filterString = text;
    // Makes the proxy ask filterAcceptsRow again with the new text.
    invalidateFilter();
}

bool FilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // Needed because contains() is true for an empty string, which would let every recipe through.
    if (m_filterString.isEmpty() || !sourceModel())
        return false;
    const QString name = sourceModel()->index(sourceRow, 0, sourceParent).data(AllRecipesModel::NameRole).toString();
    return name.contains(m_filterString, Qt::CaseInsensitive);
}
