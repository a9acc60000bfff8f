/*
 * Lists the Wi-Fi manager's access points for QML from a copy of its own, which stays stable while
 * the manager clears and refills its list, and is replaced when accessPointListChanged arrives.
 */
#include "settings/WifiAccessPointsModel.h"

// The manager must not be null and must outlive the model's reloads: its list is read at once, so
// points already known appear without waiting for a signal.
WifiAccessPointsModel::WifiAccessPointsModel(WifiManager* manager, QObject* parent)
    : QAbstractListModel(parent)
    , m_manager(manager)
    , m_accessPoints(manager->getAccessPoints())
{
    connect(manager, &WifiManager::accessPointListChanged, this, &WifiAccessPointsModel::reload);
}

void WifiAccessPointsModel::reload()
{
    // A full reset, as the new list is not compared with the old one; views lose per-row state
    // such as the selection.
    beginResetModel();
    m_accessPoints = m_manager->getAccessPoints();
    endResetModel();
}

int WifiAccessPointsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_accessPoints.size();
}

QVariant WifiAccessPointsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_accessPoints.size())
        return QVariant();
    const WifiManager::AccessPoint& point = m_accessPoints.at(index.row());
    switch (role) {
    case SsidNameRole:
        return point.ssidName;
    case VisibleRole:
        return point.visible;
    case AssociatedRole:
        return point.associated;
    case DefinedRole:
        return point.defined;
    case StrengthRole:
        return point.strength;
    case WpaRole:
        return point.wpa;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> WifiAccessPointsModel::roleNames() const
{
    // Delegates use these names, so a rename here must be made in the QML as well.
    return {{IdRole, "id"},
            {SsidNameRole, "ssidName"},
            {VisibleRole, "visible"},
            {AssociatedRole, "associated"},
            {DefinedRole, "defined"},
            {StrengthRole, "strength"},
            {WpaRole, "wpa"}};
}

// Compiled here rather than with the library's other moc code: a program
// that does not use the class (the recipe editor) does not link it.
#include "moc_WifiAccessPointsModel.cpp"
