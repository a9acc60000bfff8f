/*
 * Presents one group's parameters as a flat, read-only list, reading the group anew on each call
 * instead of keeping a copy.
 */
#include "ovenconfig/TunablesGroupElementsModel.h"

#include "ovenconfig/TunableGroup.h"

TunablesGroupElementsModel::TunablesGroupElementsModel(const TunableGroup& group, QObject* parent)
    : QAbstractListModel(parent)
    , m_group(group)
{
}

int TunablesGroupElementsModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a list row, and rows have no children.
    return parent.isValid() ? 0 : m_group.length();
}

QVariant TunablesGroupElementsModel::data(const QModelIndex& index, int role) const
{
    // The length is read from the live group, so a row index that has become too large yields an
    // empty value.
    if (!index.isValid() || index.row() < 0 || index.row() >= m_group.length())
        return {};
    const TunableParameter& p = m_group.getTunableParameters().at(index.row());
    switch (role) {
    case NameRole:
        return p.getName();
    case ValueRole:
        return p.getValue();
    case TypeRole:
        return static_cast<int>(p.getType());
    case DefaultValueRole:
        return p.getDefaultV();
    case MinValueRole:
        return p.getMinV();
    case MaxValueRole:
        return p.getMaxV();
    case UnitRole:
    default:
        return {};
    }
}

QHash<int, QByteArray> TunablesGroupElementsModel::roleNames() const
{
    return {{NameRole, "name"},         {ValueRole, "value"},       {TypeRole, "type"},   {UnitRole, "unit"},
            {DefaultValueRole, "defaultValue"}, {MinValueRole, "minValue"}, {MaxValueRole, "maxValue"}};
}

void TunablesGroupElementsModel::refresh()
{
    // Nothing changes between the two calls; the reset alone makes attached views read every row
    // again.
    beginResetModel();
    endResetModel();
}
