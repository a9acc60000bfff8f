#pragma once

// dbus-monitor on the system bus, watching the service's overheat signal the
// way an outside client receives it.

#include "BusClient.h"
#include "ChildProcess.h"

#include <QDBusConnection>
#include <QProcess>
#include <QStringList>

class BusMonitor
{
public:
    explicit BusMonitor(BusClient::Caller caller = BusClient::Caller::Self);
    ~BusMonitor();

    BusMonitor(const BusMonitor&) = delete;
    BusMonitor& operator=(const BusMonitor&) = delete;

    // Sends a marker signal on the connection and waits until the monitor
    // shows it: then it has shown everything sent on it before.
    bool sync(const QDBusConnection& connection);

    // Each "cpuOverHeat" seen since the last call:
    // "<path> <interface>.cpuOverHeat <value>".
    QStringList overheatSignals();

private:
    ChildProcess m_process;
    QByteArray m_output;
    int m_markers = 0;
};
