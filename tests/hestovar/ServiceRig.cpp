/*
 * Sets up a board tree in a temporary directory, runs the service on it and merges what the
 * service does into one timeline. Log messages arrive through the Qt message handler, the overheat
 * signal through a connection and the USB writes through two FIFOs, which are emptied before each
 * new entry so that earlier writes stand ahead of it. Only one rig may exist at a time, as the
 * message handler finds it through a single global pointer.
 */
#include "ServiceRig.h"

#include "SensorManagerInterfaceAdaptor.h"
#include "core/platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Qt's message handler is a plain function without an object, so recordMessage() reaches the rig
// through this pointer.
ServiceRig* activeRig = nullptr;

int openFifo(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    const QByteArray name = QFile::encodeName(path);
    if (::mkfifo(name.constData(), 0666) != 0)
        return -1;
    // Held open for reading and writing, so the service's writes never block
    // and the test reads them without waiting.
    return ::open(name.constData(), O_RDWR | O_NONBLOCK);
}

// Reads until the FIFO is empty: 600 bytes come as 256, 256 and 88, and the next read fails at
// once because the descriptor is non-blocking. A descriptor of -1, from a FIFO that could not be
// made, gives no data.
QByteArray drain(int fd)
{
    QByteArray data;
    char buffer[256];
    for (;;) {
        const ssize_t n = fd < 0 ? -1 : ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        data.append(buffer, int(n));
    }
    return data;
}

QString typeName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return QStringLiteral("debug");
    case QtInfoMsg: return QStringLiteral("info");
    case QtWarningMsg: return QStringLiteral("warning");
    case QtCriticalMsg: return QStringLiteral("critical");
    case QtFatalMsg: return QStringLiteral("fatal");
    }
    return QString();
}

// Qt keeps bus connections by name, so the count gives every rig a name of its own.
int connectionCount = 0;

} // namespace

const QString ServiceRig::thermalFile = QStringLiteral("/sys/class/thermal/thermal_zone0/temp");
const QString ServiceRig::hwmonFile = QStringLiteral("/sys/class/hwmon/hwmon0/temp1_input");
const QString ServiceRig::backlightFile = QStringLiteral("/sys/class/backlight/backlight/brightness");
const QString ServiceRig::fuseFile = QStringLiteral("/sys/fsl_otp/HW_OCOTP_MEM0");
const QString ServiceRig::bindFile = QStringLiteral("/sys/bus/platform/drivers/imx_usb/bind");
const QString ServiceRig::unbindFile = QStringLiteral("/sys/bus/platform/drivers/imx_usb/unbind");

ServiceRig::ServiceRig(const QString& busAddress)
    : m_board(false)
    , m_connectionName(QStringLiteral("hestovar-rig-%1").arg(++connectionCount))
    , m_connection(m_connectionName)
{
    // The root and the board files have to be in place before the service is created further down,
    // so that it never looks at the real machine's files.
    Platform::setRoot(m_board.path());
    setBoardFile(thermalFile, "45000\n");
    setBoardFile(hwmonFile, "35000\n");
    setBoardFile(backlightFile, "100\n");
    setBoardFile(fuseFile, "0x00000000\n");
    setBoardFile(QStringLiteral("/sys/bus/platform/drivers/imx_usb/2184000.usb/power/control"), "auto\n");
    setBoardFile(QStringLiteral("/sys/bus/platform/drivers/imx_usb/2184200.usb/power/control"), "auto\n");
    m_bindFd = openFifo(boardPath(bindFile));
    m_unbindFd = openFifo(boardPath(unbindFile));

    // Set before the handler is installed, together with m_thread: a message may come at once,
    // from any thread, and recordMessage() reads both.
    activeRig = this;
    m_thread = QThread::currentThread();
    m_previousHandler = qInstallMessageHandler(&ServiceRig::recordMessage);

    auto timer = std::make_unique<ManualTimer>();
    // The service takes over the timer; this plain pointer stays valid only as long as m_service
    // lives.
    m_timer = timer.get();
    m_service = std::make_unique<HestovarService>(std::move(timer));
    auto* adaptor = m_service->sensorManager().findChild<SensorManagerInterfaceAdaptor*>();
    QObject::connect(adaptor, &SensorManagerInterfaceAdaptor::cpuOverHeat, [this](bool state) {
        note(QStringLiteral("signal: cpuOverHeat(%1)").arg(state ? QStringLiteral("true") : QStringLiteral("false")));
    });
    if (!busAddress.isEmpty()) {
        m_connection = QDBusConnection::connectToBus(busAddress, m_connectionName);
        m_service->registerObjects(m_connection);
    }
}

ServiceRig::~ServiceRig()
{
    // The order matters: the bus is cut off first, so that no call reaches a service being
    // destroyed, and the service goes while the handler and the FIFOs are still there for its last
    // messages and writes.
    QDBusConnection::disconnectFromBus(m_connectionName);
    m_service.reset();
    qInstallMessageHandler(m_previousHandler);
    activeRig = nullptr;
    if (m_bindFd >= 0)
        ::close(m_bindFd);
    if (m_unbindFd >= 0)
        ::close(m_unbindFd);
    Platform::reset();
}

QString ServiceRig::boardPath(const QString& boardPath) const
{
    return m_board.path() + boardPath;
}

bool ServiceRig::setBoardFile(const QString& boardPath, const QByteArray& content)
{
    // Removing a file that is not there counts as success too.
    if (content.isEmpty()) {
        QFile::remove(this->boardPath(boardPath));
        return true;
    }
    // The work directory takes relative paths, so the leading slash goes: "/sys/x" becomes
    // "sys/x".
    return m_board.write(boardPath.mid(1), content);
}

QByteArray ServiceRig::boardFile(const QString& boardPath) const
{
    return m_board.read(boardPath.mid(1));
}

void ServiceRig::sample(const QString& cpuText)
{
    setBoardFile(thermalFile, cpuText == QLatin1String("missing") ? QByteArray() : cpuText.toUtf8() + '\n');
    // Noted before the timer fires, so that everything the tick causes follows its "sample" entry.
    note(QStringLiteral("sample ") + cpuText);
    m_timer->fire();
}

void ServiceRig::note(const QString& entry)
{
    drainUsbFiles();
    m_timeline << entry;
}

QStringList ServiceRig::timeline()
{
    drainUsbFiles();
    return m_timeline;
}

void ServiceRig::drainUsbFiles()
{
    // All that was written to one file since the last drain becomes a single entry.
    const QByteArray bound = drain(m_bindFd);
    if (!bound.isEmpty())
        m_timeline << QStringLiteral("bind: ") + QString::fromUtf8(bound);
    const QByteArray unbound = drain(m_unbindFd);
    if (!unbound.isEmpty())
        m_timeline << QStringLiteral("unbind: ") + QString::fromUtf8(unbound);
}

void ServiceRig::recordMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!activeRig)
        return;
    // The service runs on the test's thread; the bus library's own threads
    // only pass through.
    if (QThread::currentThread() == activeRig->m_thread)
        activeRig->note(typeName(type) + QStringLiteral(": ") + message);
    // The earlier handler still gets the messages, including those of other threads that the
    // timeline leaves out.
    if (activeRig->m_previousHandler)
        activeRig->m_previousHandler(type, context, message);
}
