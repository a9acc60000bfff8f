/*
 * Runs dbus-monitor as a child and gathers its output in one buffer, which sync() and
 * overheatSignals() both fill. Call sync() on the connection that sent the signals before asking
 * for them: what it reads while waiting for its marker stays in the buffer, and overheatSignals()
 * picks the signals out and drops the lines it has gone through.
 */
#include "BusMonitor.h"

#include <QDBusMessage>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRegularExpression>
#include <QTimer>

namespace {

const QString markerInterface = QStringLiteral("org.vastrel.test.Marker");

} // namespace

BusMonitor::BusMonitor(BusClient::Caller caller)
{
    QStringList command{QStringLiteral("dbus-monitor"), QStringLiteral("--system"),
                        QStringLiteral("type='signal',interface='org.vastrel.hestovar.SensorManagerInterface'"),
                        QStringLiteral("type='signal',interface='") + markerInterface + QLatin1Char('\'')};
    if (caller == BusClient::Caller::Nobody)
        command = BusClient::asNobody(command);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(command.takeFirst(), command);
    m_process.waitForStarted(5000);
}

BusMonitor::~BusMonitor()
{
    m_process.kill();
    m_process.waitForFinished(5000);
}

bool BusMonitor::sync(const QDBusConnection& connection)
{
    const int marker = ++m_markers;
    // Each call has its own number, so a marker left in the buffer by an earlier call does not
    // count. The newline at the end keeps marker 1 from matching "int32 12".
    const QByteArray seen = "member=sync\n   int32 " + QByteArray::number(marker) + '\n';
    QElapsedTimer elapsed;
    elapsed.start();
    // Makes the first marker go out at once: 0 - (-1000) is already more than the 100 ms between
    // repeats.
    qint64 lastSent = -1000;
    // The monitor may still be subscribing: repeat the marker until it shows.
    while (elapsed.elapsed() < 10000 && m_process.state() == QProcess::Running) {
        if (elapsed.elapsed() - lastSent >= 100) {
            QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/vastrel/test"), markerInterface,
                                                             QStringLiteral("sync"));
            signal << marker;
            connection.send(signal);
            lastSent = elapsed.elapsed();
        }
        // Short turns of the event loop let the process's output arrive and a service in this
        // thread go on working.
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
        m_output += m_process.readAllStandardOutput();
        if (m_output.contains(seen))
            return true;
    }
    return false;
}

QStringList BusMonitor::overheatSignals()
{
    m_output += m_process.readAllStandardOutput();
    QStringList found;
    static const QRegularExpression signalLine(QStringLiteral(
        "^signal .* path=([^;]*); interface=([^;]*); member=cpuOverHeat\\n\\s+boolean (\\w+)$"));
    const QStringList lines = QString::fromUtf8(m_output).split(QLatin1Char('\n'));
    // A signal takes two printed lines, the header and its boolean, so each line is matched
    // together with the one after it.
    for (int i = 0; i + 1 < lines.size(); ++i) {
        const QRegularExpressionMatch match = signalLine.match(lines.at(i) + QLatin1Char('\n') + lines.at(i + 1));
        if (match.hasMatch())
            found << match.captured(1) + QLatin1Char(' ') + match.captured(2) + QStringLiteral(".cpuOverHeat ")
                    + match.captured(3);
    }
    // Keeps a message still being written for next time.
    m_output.remove(0, m_output.lastIndexOf('\n') + 1);
    return found;
}
