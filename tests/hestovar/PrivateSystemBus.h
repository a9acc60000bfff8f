#pragma once

// A dbus-daemon of the test's own, configured like the board's system bus
// with the service's shipped policy file, and made the system bus of this
// process and its children (DBUS_SYSTEM_BUS_ADDRESS).
//
// The policy lets root alone own the service's name; a test run by another
// user loads a copy naming that user instead, and sets the service's allowed
// caller to that user.

#include "ChildProcess.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class PrivateSystemBus
{
public:
    PrivateSystemBus();
    ~PrivateSystemBus();

    PrivateSystemBus(const PrivateSystemBus&) = delete;
    PrivateSystemBus& operator=(const PrivateSystemBus&) = delete;

    bool isValid() const { return !m_address.isEmpty(); }
    QString address() const { return m_address; }
    // Whether the shipped policy file is loaded as it is (the tests run as root).
    static bool runsAsRoot();

private:
    QTemporaryDir m_dir;
    ChildProcess m_daemon;
    QString m_address;
    QByteArray m_previousAddress;
};
