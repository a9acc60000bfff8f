/*
 * Wires the page's signals to the Wi-Fi manager and passes the manager's change signals on as
 * property notifications. On or off, active network and signal strength are read from the manager
 * at each call; the one choice kept here is the SSID selected last. A password is paired with that
 * SSID, so accessPointSelected has to come before passwordSelected.
 */
#include "settings/WifiViewController.h"

#include "core/Filesystem.h"
#include "core/platform/Platform.h"
#include "settings/WifiAccessPointsModel.h"
#include "settings/WifiManager.h"

WifiViewController::WifiViewController(WifiManager* manager, QObject* parent)
    : BaseViewController(parent)
    , m_manager(manager)
    , m_model(new WifiAccessPointsModel(manager, this))
{
    connect(manager, &WifiManager::enabledChanged, this, &WifiViewController::wifiEnabledChanged);
    // This notification also covers signalStrength, which has no signal of its own.
    connect(manager, &WifiManager::activeAccessPointChanged, this, &WifiViewController::activeSsidChanged);

    connect(this, &WifiViewController::activationSelected, this, &WifiViewController::activate);
    connect(this, &WifiViewController::accessPointSelected, this, [this](const QString& ssid) { m_selectedSsid = ssid; });
    connect(this, &WifiViewController::passwordSelected, this,
            [this](const QString& password) { m_manager->connectToAccessPoint(m_selectedSsid, password); });
    connect(this, &WifiViewController::refreshRequested, manager, &WifiManager::refresh);
    connect(this, &WifiViewController::resetSettingsRequested, this, &WifiViewController::resetSettings);
}

bool WifiViewController::isEnabled() const { return m_manager->isEnabled(); }
QString WifiViewController::getActiveSsid() const { return m_manager->getActiveAccessPoint(); }
int WifiViewController::getSignalStrength() const { return m_manager->getActiveSignalStrength(); }
QAbstractListModel* WifiViewController::getApModel() const { return m_model; }

// A request for the state the manager already reports matches neither branch and switches nothing.
void WifiViewController::activate(bool active)
{
    if (active && !m_manager->isEnabled())
        m_manager->enableWifi();
    else if (!active && m_manager->isEnabled())
        m_manager->disableWifi();
}

void WifiViewController::resetSettings()
{
    // Must be read before disableWifi(), after which the earlier state can no longer be relied on.
    // Wi-Fi that was off stays off after the reset.
    const bool wasOn = m_manager->isEnabled();
    m_manager->disableWifi();
    Filesystem::deleteFile(Platform::path(QStringLiteral("/etc/wpa_supplicant.conf")));
    if (wasOn)
        m_manager->enableWifi();
}

// Compiled here rather than with the library's other moc code: a program
// that does not use the class (the recipe editor) does not link it.
#include "moc_WifiViewController.cpp"
