#pragma once

// The access points the Wi-Fi daemon reported, one row each, for the Wi-Fi
// page; follows every new list of its manager.

#include "settings/WifiManager.h"

#include <QAbstractListModel>
#include <QList>

class WifiAccessPointsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role
    {
        IdRole = Qt::UserRole,
        SsidNameRole,
        VisibleRole,
        AssociatedRole,
        DefinedRole,
        StrengthRole,
        WpaRole
    };

    explicit WifiAccessPointsModel(WifiManager* manager, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void reload();

    WifiManager* m_manager;
    QList<WifiManager::AccessPoint> m_accessPoints;
};
