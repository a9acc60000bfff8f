#include "settings/WifiManager.h"

#include "core/AsyncTask.h"
#include "core/SettingsInterface.h"
#include "core/TimerImplementation.h"
#include "core/platform/Platform.h"

#include <QNetworkDatagram>
#include <QProcess>
#include <QThread>
#include <QUdpSocket>

#include <cstdio>

namespace {

const char* const kSystemctl = "/bin/systemctl";
const QString kUnit = QStringLiteral("wifidaemon");
constexpr int kQueryTimeoutMs = 1000;
constexpr int kSwitchStartTimeoutMs = 1000;
constexpr int kSwitchTimeoutMs = 5000;

bool hasControlCharacter(const QString& text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

// Runs the command to its end within the time; one that is still running
// then is stopped. False when it did not end by itself.
bool runToEnd(QProcess& process, int timeoutMs)
{
    if (process.waitForFinished(timeoutMs) || process.state() == QProcess::NotRunning)
        return true;
    process.kill();
    process.waitForFinished();
    return false;
}

} // namespace

bool WifiManager::AccessPoint::operator==(const AccessPoint& other) const
{
    return ssidName == other.ssidName && visible == other.visible && associated == other.associated
           && defined == other.defined && strength == other.strength && wpa == other.wpa;
}

WifiManager::WifiManager(QObject* parent, Timer* settleTimer)
    : BaseManager(parent)
    , m_socket(new QUdpSocket(this))
    , m_daemonAddress(QHostAddress::LocalHost)
    , m_settleTimer(settleTimer ? settleTimer : new TimerImplementation(this))
{
    m_settleTimer->setParent(this);
    m_settleTimer->setSingleShot(true);
    m_settleTimer->setInterval(SettleTimeMs);
    connect(m_settleTimer, &Timer::timeout, this, &WifiManager::settled);
}

WifiManager::~WifiManager() = default;

void WifiManager::setDaemon(const QHostAddress& address, quint16 port)
{
    m_daemonAddress = address;
    m_daemonPort = port;
}

void WifiManager::init()
{
    if (!m_socketReady)
        initSocket();
    sendMessage(QStringLiteral("GETSSIDS"));
    queueUnitTask();
    emit accessPointListChanged();
}

void WifiManager::initSocket()
{
    m_socketReady = true;
    if (!m_socket->bind(QHostAddress(QHostAddress::LocalHost), 0))
        std::fprintf(stderr, "wifi: cannot bind the daemon socket: %s\n", qPrintable(m_socket->errorString()));
    connect(m_socket, &QUdpSocket::readyRead, this, &WifiManager::readDatagrams);
}

void WifiManager::reconfigure(SettingsInterface& settings)
{
    settings.getGroup(QStringLiteral("wifi")).getValueOrSetSetting(QStringLiteral("enabled"), m_enabled, false);
}

void WifiManager::saveEnabled()
{
    SettingsInterface* settings = getSettings();
    if (!settings)
        return;
    settings->get(QStringLiteral("wifi.enabled")).setValue(m_enabled);
    settings->save();
}

void WifiManager::enableWifi()
{
    m_enabled = true;
    init();
    saveEnabled();
    emit enabledChanged(true);
}

void WifiManager::disableWifi()
{
    if (m_enabled)
        sendMessage(QStringLiteral("CONSSID #down"));
    m_enabled = false;
    init();
    saveEnabled();
    emit enabledChanged(false);
}

bool WifiManager::connectToAccessPoint(const QString& ssid, const QString& password)
{
    if (ssid.contains(QLatin1Char('|')) || hasControlCharacter(ssid) || hasControlCharacter(password)) {
        std::fputs("wifi: connect request refused: the SSID holds \"|\" or a control character, or the password "
                   "a control character\n",
                   stderr);
        return false;
    }
    sendMessage(QStringLiteral("CONSSID %1|%2").arg(ssid, password));
    return true;
}

void WifiManager::refresh()
{
    sendMessage(QStringLiteral("GETSSIDS"));
}

void WifiManager::sendMessage(const QString& message)
{
    // A page may ask before the first init(): the socket is bound first, so
    // that replies come to the port bound here.
    if (!m_socketReady)
        initSocket();
    // UTF-8 both ways: an SSID from the list goes back byte for byte.
    m_socket->writeDatagram(message.toUtf8(), m_daemonAddress, m_daemonPort);
}

void WifiManager::readDatagrams()
{
    while (m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        // Only the daemon answers; anything else on the port is dropped.
        if (!datagram.senderAddress().isEqual(m_daemonAddress, QHostAddress::ConvertV4MappedToIPv4)
            || datagram.senderPort() != int(m_daemonPort))
            continue;
        processMessage(datagram.data());
    }
}

void WifiManager::processMessage(const QByteArray& datagram)
{
    const int end = datagram.indexOf('\0');
    const QString text = QString::fromUtf8(end < 0 ? datagram : datagram.left(end));
    QStringList fields = text.split(QLatin1Char('|'));
    const QString kind = fields.takeFirst();

    if (kind == QLatin1String("CFSSID")) {
        m_accessPoints.clear();
        for (const QString& field : qAsConst(fields)) {
            const QStringList sub = field.split(QLatin1Char('&'));
            // The daemon always sends six; a shorter entry is skipped.
            if (sub.size() < 6 || sub.at(1) != QLatin1String("T"))
                continue;
            AccessPoint point;
            point.ssidName = sub.at(0);
            point.visible = true;
            point.associated = sub.at(2) == QLatin1String("T");
            point.defined = sub.at(3) == QLatin1String("T");
            point.strength = sub.at(4).toInt();
            point.wpa = sub.at(5) == QLatin1String("T");
            m_accessPoints << point;
            if (point.associated) {
                m_active = point;
                emit activeAccessPointChanged();
            }
        }
        emit accessPointListChanged();
        return;
    }

    if (kind == QLatin1String("CONSTAT")) {
        // A status without any further field is not what the daemon sends.
        if (fields.isEmpty())
            return;
        if (fields.at(0) == QLatin1String("conn")) {
            if (fields.size() < 3)
                return;
            const QString ssid = fields.at(1);
            if (ssid == QLatin1String("#down")) {
                m_active = AccessPoint();
            } else {
                m_active.ssidName = ssid;
                m_active.strength = ssid.isEmpty() ? 0 : fields.at(2).toInt();
            }
            emit activeAccessPointChanged();
            return;
        }
        if (!m_active.ssidName.isEmpty()) {
            m_active = AccessPoint();
            emit activeAccessPointChanged();
        }
    }
    // "CONERROR" and anything else change nothing.
}

void WifiManager::queueUnitTask()
{
    m_unitTasks.enqueue(m_enabled);
    if (!m_unitTaskRunning)
        runNextUnitTask();
}

void WifiManager::runNextUnitTask()
{
    if (m_unitTasks.isEmpty()) {
        m_unitTaskRunning = false;
        return;
    }
    m_unitTaskRunning = true;
    const bool enabled = m_unitTasks.dequeue();
    auto* task = new AsyncTask([enabled] { switchUnit(enabled); });
    QThread* thread = getBackgroundThread();
    if (!thread || !thread->isRunning()) {
        // The task says so and goes; the next one may fare better.
        task->start(thread);
        runNextUnitTask();
        return;
    }
    connect(task, &AsyncTask::finished, this, &WifiManager::unitTaskDone);
    connect(task, &AsyncTask::failed, this, &WifiManager::unitTaskDone);
    task->start(thread);
}

void WifiManager::unitTaskDone()
{
    // The daemon needs time after a switch; waited here, not on the shared
    // background thread.
    m_settleTimer->start();
}

void WifiManager::settled()
{
    if (m_enabled) {
        sendMessage(QStringLiteral("GETSSIDS"));
        sendMessage(QStringLiteral("CONSSID #up"));
    }
    runNextUnitTask();
}

void WifiManager::switchUnit(bool enabled)
{
    const QString systemctl = Platform::command(QLatin1String(kSystemctl));
    QProcess query;
    query.start(systemctl, {QStringLiteral("is-enabled"), kUnit});
    // One that cannot start answers nothing, which is not the state wanted;
    // one that does not answer in time leaves the unit alone.
    if (!runToEnd(query, kQueryTimeoutMs))
        return;
    const QString state = QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
    const QString wanted = enabled ? QStringLiteral("enabled") : QStringLiteral("disabled");
    if (state == wanted)
        return;

    QProcess change;
    change.start(systemctl, {enabled ? QStringLiteral("enable") : QStringLiteral("disable"), kUnit,
                             QStringLiteral("--now")});
    if (change.waitForStarted(kSwitchStartTimeoutMs))
        runToEnd(change, kSwitchTimeoutMs);
}

// Compiled here rather than with the library's other moc code: a program
// that does not use the class (the recipe editor) does not link it.
#include "moc_WifiManager.cpp"
