#include "hestovar/StartCommands.h"

#include "core/platform/Platform.h"

#include <QDebug>
#include <QProcess>
#include <QStringList>
#include <QThread>

namespace {

// Each command gets a process of its own: one that hangs is killed at its
// limit, and the ones after it still run (without the RS-485 set-up the panel
// cannot reach the control board).
void runStartCommand(const QString& program, const QStringList& arguments, int limitMs)
{
    QProcess process;
    process.start(Platform::command(program), arguments, QIODevice::ReadWrite);
    if (process.waitForFinished(limitMs) || process.state() == QProcess::NotRunning)
        return;
    qWarning() << "Start command did not finish in time and was killed:" << program;
    process.kill();
    process.waitForFinished(limitMs);
}

} // namespace

void runStartCommands(const StartCommandTimes& times)
{
    runStartCommand(QStringLiteral("pulseaudio"), {QStringLiteral("--start")}, times.commandLimitMs);
    QThread::msleep(static_cast<unsigned long>(times.pauseAfterAudioMs));
    runStartCommand(QStringLiteral("amixer"),
                    {QStringLiteral("set"), QStringLiteral("Speaker"), QStringLiteral("unmute")},
                    times.commandLimitMs);
    runStartCommand(QStringLiteral("busybox"),
                    {QStringLiteral("stty"), QStringLiteral("-F"), QStringLiteral("/dev/ttymxc0"),
                     QStringLiteral("speed"), QStringLiteral("115200"), QStringLiteral("rs485"),
                     QStringLiteral("rs485rtsonsend")},
                    times.commandLimitMs);
}
