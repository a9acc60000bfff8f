#include "core/UsbMonitor.h"

#include "core/platform/Platform.h"
#include "core/TimerImplementation.h"

#include <QProcess>
#include <QStringList>

struct UsbMonitor::Private
{
    QString mountPoint;
    QStringList arguments;
    QProcess* process;
    Timer* pollTimer;
    bool detected = false;
};

UsbMonitor::UsbMonitor(const QString& mountPoint, QObject* parent)
    : UsbMonitor(mountPoint, new TimerImplementation, parent)
{
}

UsbMonitor::UsbMonitor(const QString& mountPoint, Timer* pollTimer, QObject* parent)
    : QObject(parent)
    , d(new Private{mountPoint, {QStringLiteral("-q"), mountPoint}, new QProcess(this), pollTimer})
{
    d->pollTimer->setParent(this);
    d->pollTimer->setSingleShot(false);
    d->pollTimer->setInterval(5026);
    connect(d->pollTimer, &Timer::timeout, this, [this] {
        // A test still running is not started a second time.
        if (d->process->state() != QProcess::NotRunning)
            return;
        d->process->start(Platform::command(QStringLiteral("/bin/mountpoint")), d->arguments);
    });
    connect(d->process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            [this](int exitCode, QProcess::ExitStatus status) {
                const bool detected = status == QProcess::NormalExit && exitCode == 0;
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
    d->process->disconnect(this);
    d->process->kill();
    d->process->waitForFinished(100);
    delete d->process;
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
