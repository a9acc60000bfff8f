/*
 * Writes a bus configuration into a temporary directory, starts dbus-daemon on it and keeps the
 * address the daemon prints. The constructor takes these steps in order and gives up at the first
 * failure with a text in m_error; m_address then stays empty, which is what isValid() tests. The
 * destructor ends the daemon.
 */
#include "PrivateBus.h"

#include <QFile>

PrivateBus::PrivateBus()
{
    // An unprivileged client must reach the socket, so the bus can refuse it by policy.
    QFile::setPermissions(m_dir.path(), QFile::permissions(m_dir.path()) | QFile::ReadOther | QFile::ExeOther);
    const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("no bus configuration");
        return;
    }
    // The system bus's own defaults: nobody owns names or calls methods unless a policy allows it.
    file.write(QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=%1/system_bus_socket</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <deny own="*"/>
    <deny send_type="method_call"/>
    <allow send_type="signal"/>
    <allow send_requested_reply="true" send_type="method_return"/>
    <allow send_requested_reply="true" send_type="error"/>
    <allow receive_type="method_call"/>
    <allow receive_type="method_return"/>
    <allow receive_type="error"/>
    <allow receive_type="signal"/>
    <allow send_destination="org.freedesktop.DBus" send_interface="org.freedesktop.DBus"/>
    <allow send_destination="org.freedesktop.DBus" send_interface="org.freedesktop.DBus.Introspectable"/>
    <allow send_destination="org.freedesktop.DBus" send_interface="org.freedesktop.DBus.Monitoring"/>
  </policy>
  <include>%2</include>
</busconfig>
)")
                   .arg(m_dir.path(), QStringLiteral(DROVANE_POLICY_FILE))
                   .toUtf8());
    // Flushes the buffered text to disk before the daemon reads it.
    file.close();
    // Without forking, the daemon stays the process that m_daemon controls, so the destructor can
    // end it; the address goes to descriptor 1, the output read below.
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!m_daemon.waitForStarted(5000)) {
        m_error = QStringLiteral("dbus-daemon does not start: ") + m_daemon.errorString();
        return;
    }
    // Output may come in pieces, so this waits for a whole line. It gives up when 5 seconds pass
    // with nothing new or the daemon exits.
    while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(5000)) {
    }
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    if (m_address.isEmpty())
        m_error = QStringLiteral("dbus-daemon: ") + QString::fromUtf8(m_daemon.readAllStandardError());
}

PrivateBus::~PrivateBus()
{
    m_daemon.terminate();
    if (!m_daemon.waitForFinished(3000))
        m_daemon.kill();
    // Collects the process after a kill; returns at once if it has already ended.
    m_daemon.waitForFinished(3000);
}
