/*
 * Starts a dbus-daemon on a socket in a temporary directory and makes it the system bus through
 * the environment. The configuration is a template filled in with the socket, the policy file and
 * the user. When a step fails the constructor returns early and the address stays empty, so check
 * isValid() before use. Create it before the connections and child processes that are to use this
 * bus.
 */
#include "PrivateSystemBus.h"

#include "hestovar/CallerCheck.h"

#include <QFile>

#include <pwd.h>
#include <unistd.h>

namespace {

// The variable must name the top of the source tree; the policy and the configuration template are
// both found through it.
QString sourceFile(const QString& relativePath)
{
    return QString::fromLocal8Bit(qgetenv("KAVREL_SOURCE_DIR")) + QLatin1Char('/') + relativePath;
}

// A file that cannot be opened reads as empty, which the constructor takes as a failure for the
// template.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

QByteArray userName()
{
    const passwd* entry = ::getpwuid(::getuid());
    return entry ? QByteArray(entry->pw_name) : QByteArray("root");
}

} // namespace

PrivateSystemBus::PrivateSystemBus()
{
    // Null if the variable was not set, in which case the destructor removes it instead of
    // restoring a value.
    m_previousAddress = qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
    if (!m_dir.isValid())
        return;
    // Reachable by the unprivileged clients some tests run.
    QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                            | QFileDevice::ReadOther | QFileDevice::ExeOther
                                            | QFileDevice::ReadGroup | QFileDevice::ExeGroup);

    QString policy = sourceFile(QStringLiteral("src/hestovar/org.vastrel.hestovar.conf"));
    // Another user could not own the service's name under the shipped policy, so the copy names
    // that user, and the service's own caller check is set to match.
    if (!runsAsRoot()) {
        QByteArray copy = readAll(policy);
        copy.replace("user=\"root\"", "user=\"" + userName() + '"');
        policy = m_dir.filePath(QStringLiteral("org.vastrel.hestovar.conf"));
        if (!writeAll(policy, copy))
            return;
        CallerCheck::setAllowedUid(::getuid());
    }

    QByteArray config = readAll(sourceFile(QStringLiteral("tests/hestovar/system-bus.conf.in")));
    config.replace("@LISTEN@", "unix:path=" + m_dir.filePath(QStringLiteral("system_bus_socket")).toUtf8());
    config.replace("@POLICY@", policy.toUtf8());
    config.replace("@USER@", userName());
    const QString configFile = m_dir.filePath(QStringLiteral("system-bus.conf"));
    if (config.isEmpty() || !writeAll(configFile, config))
        return;

    m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--config-file=") + configFile, QStringLiteral("--nofork"),
                    QStringLiteral("--print-address=1")});
    if (!m_daemon.waitForStarted(5000))
        return;
    // Waits for a whole line, as the address may arrive in pieces. If the daemon ends or stays
    // silent for five seconds, the loop stops too.
    while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(5000)) {
    }
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    if (!m_address.isEmpty())
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_address.toUtf8());
}

PrivateSystemBus::~PrivateSystemBus()
{
    if (m_previousAddress.isNull())
        qunsetenv("DBUS_SYSTEM_BUS_ADDRESS");
    else
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_previousAddress);
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(5000))
            m_daemon.kill();
    }
    // Back to root as the allowed caller, since the setting is static and outlives this object.
    CallerCheck::setAllowedUid(0);
}

bool PrivateSystemBus::runsAsRoot()
{
    return ::getuid() == 0;
}
