/*
 * Presents the tunables table to QML as a flat list with one row per group. An elements model is
 * built for each group in the same order, so row n and getElements(n) describe the same group.
 * refresh() replaces all of these models inside a model reset.
 */
#include "ovenconfig/TunableGroupsModel.h"

#include "ovenconfig/TunableParameters.h"
#include "ovenconfig/TunablesGroupElementsModel.h"

TunableGroupsModel::TunableGroupsModel(TunableParameters& table, QObject* parent)
    : QAbstractListModel(parent)
    , m_table(table)
{
    build();
}

void TunableGroupsModel::build()
{
    // Clearing drops only the pointers; the models remain children of this object until refresh()
    // deletes them.
    m_elements.clear();
    for (const TunableGroup& group : static_cast<const TunableParameters&>(m_table).getTunableGroups())
        m_elements.append(new TunablesGroupElementsModel(group, this));
}

int TunableGroupsModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is one of the rows, and rows have no children.
    return parent.isValid() ? 0 : static_cast<const TunableParameters&>(m_table).getTunableGroups().size();
}

QVariant TunableGroupsModel::data(const QModelIndex& index, int role) const
{
    const QList<TunableGroup>& groups = static_cast<const TunableParameters&>(m_table).getTunableGroups();
    if (!index.isValid() || index.row() < 0 || index.row() >= groups.size())
        return {};
    const TunableGroup& group = groups.at(index.row());
    switch (role) {
    case NameRole:
        return group.getName();
    case NumberOfElementsRole:
        return group.length();
    case PermissionLevelRole:
        return 0;
    case IdRole:
    default:
        return {};
    }
}

QHash<int, QByteArray> TunableGroupsModel::roleNames() const
{
    return {{NameRole, "name"}, {NumberOfElementsRole, "numberOfElements"}, {IdRole, "id"},
            {PermissionLevelRole, "permissionLevel"}};
}

QObject* TunableGroupsModel::getElements(int index) const
{
    if (index < 0 || index >= m_elements.size())
        return nullptr;
    return m_elements.at(index);
}

void TunableGroupsModel::refresh()
{
    beginResetModel();
    // The old pointers must be copied before build() empties the list, or nothing would be left to
    // delete them by.
    const QList<TunablesGroupElementsModel*> old = m_elements;
    build();
    endResetModel();
    // A view may still show an old model until it asks again; deleteLater
    // lets it do so, and QML drops its reference when the object goes.
    for (TunablesGroupElementsModel* model : old)
        model->deleteLater();
}
