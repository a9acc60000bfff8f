#pragma once

// Wi-Fi through the local Wi-Fi daemon: switches its systemd unit on and
// off, keeps the user's choice in "wifi.enabled", and speaks the daemon's
// text protocol over UDP on the local host (access-point list, connect,
// connection up and down, connection status).

#include "core/BaseManager.h"

#include <QHostAddress>
#include <QList>
#include <QQueue>
#include <QString>

class QUdpSocket;
class Timer;

class WifiManager : public BaseManager
{
    Q_OBJECT
public:
    struct AccessPoint
    {
        QString ssidName;
        bool visible = true;
        bool associated = false;
        bool defined = false;
        int strength = 0;
        bool wpa = false;

        bool operator==(const AccessPoint& other) const;
    };

    static constexpr quint16 DaemonPort = 10000;
    // After switching the unit the daemon needs this long before it answers.
    static constexpr int SettleTimeMs = 5000;

    // The settle timer is made here when none is given (tests give one).
    explicit WifiManager(QObject* parent = nullptr, Timer* settleTimer = nullptr);
    ~WifiManager() override;

    // Where the daemon listens (127.0.0.1:10000); tests play it elsewhere.
    void setDaemon(const QHostAddress& address, quint16 port);

    bool isEnabled() const { return m_enabled; }
    QString getActiveAccessPoint() const { return m_active.ssidName; }
    int getActiveSignalStrength() const { return m_active.strength; }
    QList<AccessPoint> getAccessPoints() const { return m_accessPoints; }

    void enableWifi();
    void disableWifi();
    // Sends "CONSSID <ssid>|<password>". Refused (false, a line on standard
    // error) when the SSID holds "|" or a control character, or the password
    // a control character: either would cut or extend the daemon's command.
    bool connectToAccessPoint(const QString& ssid, const QString& password);
    void refresh();

    // The protocol steps.
    void initSocket();
    void sendMessage(const QString& message);
    void processMessage(const QByteArray& datagram);

public slots:
    void init() override;
    void reconfigure(SettingsInterface& settings) override;

signals:
    void enabledChanged(bool enabled);
    void activeAccessPointChanged();
    void accessPointListChanged();

private:
    void readDatagrams();
    void saveEnabled();
    void queueUnitTask();
    void runNextUnitTask();
    void unitTaskDone();
    void settled();
    // Background thread: is-enabled, then enable or disable when needed.
    static void switchUnit(bool enabled);

    bool m_enabled = false;
    QUdpSocket* m_socket;
    bool m_socketReady = false;
    QHostAddress m_daemonAddress;
    quint16 m_daemonPort = DaemonPort;
    QList<AccessPoint> m_accessPoints;
    AccessPoint m_active;

    // Unit tasks run one after another, each followed by the settle time.
    Timer* m_settleTimer;
    QQueue<bool> m_unitTasks;
    bool m_unitTaskRunning = false;
};
