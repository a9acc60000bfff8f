#pragma once

// Calls the hardware service the way an outside client does: dbus-send on the
// system bus, optionally as the unprivileged user "nobody". The event loop
// keeps running meanwhile, as the service may live in the test's own thread.

#include <QString>
#include <QStringList>

class QProcess;

struct BusReply
{
    int exitCode = -1;
    // The reply's values as dbus-send prints them ("boolean true", "byte 44").
    QString value;
    // The error's name, such as "org.freedesktop.DBus.Error.AccessDenied".
    QString error;
    QString errorMessage;
};

class BusClient
{
public:
    enum class Caller { Self, Nobody };

    // A method of one of the service's four interfaces, found by its name.
    static BusReply call(const QString& member, const QStringList& arguments = {}, Caller caller = Caller::Self);
    // The introspection data of an object path, as XML.
    static QString introspect(const QString& path);

    // Waits for the process while serving the event loop; false on time-out.
    static bool waitForFinished(QProcess& process, int timeoutMs = 10000);
    // The program and arguments that run a command as "nobody".
    static QStringList asNobody(const QStringList& command);
};
