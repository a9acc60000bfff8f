#include "core/UsbMonitor.h"

#include "core/platform/Platform.h"
#include "core/SpawnedCommand.h"
#include "core/TimerImplementation.h"

#include <QStringList>

struct UsbMonitor::Private
{
    QString mountPoint;
    QStringList arguments;
    // Spawned, not forked: a fork every five seconds made every page the
    // program wrote afterwards fault once, the bulk of its idle cost.
    SpawnedCommand* test;
    Timer* pollTimer;
    bool detected = false;
};

UsbMonitor::UsbMonitor(const QString& mountPoint, QObject* parent)
    : UsbMonitor(mountPoint, new TimerImplementation, parent)
{
}

UsbMonitor::UsbMonitor(const QString& mountPoint, Timer* pollTimer, QObject* parent)
    : QObject(parent)
    , d(new Private{mountPoint, {QStringLiteral("-q"), mountPoint}, new SpawnedCommand(this), pollTimer})
{
    d->pollTimer->setParent(this);
    d->pollTimer->setSingleShot(false);
    d->pollTimer->setInterval(5026);
    connect(d->pollTimer, &Timer::timeout, this, [this] {
        // A test still running is not started a second time.
        // One that cannot be started gives no result; the next timeout tries again.
        if (!d->test->isRunning())
            d->test->start(Platform::command(QStringLiteral("/bin/mountpoint")), d->arguments);
    });
    connect(d->test, &SpawnedCommand::finished, this, [this](int exitCode, bool normalExit) {
        const bool detected = normalExit && exitCode == 0;
        if (detected == d->detected)
            return;
        d->detected = detected;
        emit detectedChanged(detected);
        if (detected)
            emit deviceAttached();
        else
            emit deviceDetected();
    });
    d->pollTimer->start();
}

UsbMonitor::~UsbMonitor()
{
    // The test's end must not reach a half-destroyed monitor.
    d->test->disconnect(this);
    delete d->test;
    delete d;
}

bool UsbMonitor::isDetected() const
{
    return d->detected;
}

QString UsbMonitor::getMountPoint() const
{
    return d->mountPoint;
}

void UsbMonitor::setMountPoint(const QString& mountPoint)
{
    d->mountPoint = mountPoint;
    d->arguments = QStringList{QStringLiteral("-q"), mountPoint};
}

int UsbMonitor::getInterval() const
{
    return d->pollTimer->interval();
}

void UsbMonitor::setInterval(int milliseconds)
{
    d->pollTimer->setInterval(milliseconds);
}
