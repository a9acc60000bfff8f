#pragma once

// The Wi-Fi page's view of the Wi-Fi manager ("wifiViewController"): on or
// off, the connected network and the list of access points; the page's
// choices go to the manager.

#include "core/BaseViewController.h"

#include <QAbstractListModel>
#include <QString>

class WifiAccessPointsModel;
class WifiManager;

class WifiViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY wifiEnabledChanged)
    Q_PROPERTY(QString activeSsid READ getActiveSsid NOTIFY activeSsidChanged)
    Q_PROPERTY(int signalStrength READ getSignalStrength NOTIFY activeSsidChanged)
    Q_PROPERTY(QAbstractListModel* apModel READ getApModel CONSTANT)

public:
    explicit WifiViewController(WifiManager* manager, QObject* parent = nullptr);

    bool isEnabled() const;
    QString getActiveSsid() const;
    int getSignalStrength() const;
    QAbstractListModel* getApModel() const;
    QString getSelectedSsid() const { return m_selectedSsid; }

signals:
    void wifiEnabledChanged();
    void activeSsidChanged();

    // Called by the page.
    void activationSelected(bool active);
    void accessPointSelected(QString ssid);
    void passwordSelected(QString pw);
    void refreshRequested();
    void resetSettingsRequested();

private:
    void activate(bool active);
    void resetSettings();

    WifiManager* m_manager;
    WifiAccessPointsModel* m_model;
    QString m_selectedSsid;
};
