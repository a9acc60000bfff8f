#pragma once

// Runs the real program offscreen in a temporary working folder, with its
// board paths under a temporary root and its external commands replaced by
// recording stand-ins, and reads what the fake board saw of its boot.

#include "CameraLink.h"
#include "ChildProcess.h"
#include "CommandRecorder.h"
#include "FakeBoard.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QVector>

#include <csignal>

class KavrelProcess
{
public:
    KavrelProcess()
        : m_commands(CommandRecorder::panelCommands())
    {
    }

    ~KavrelProcess() { stop(); }

    bool isValid() const { return m_dir.isValid() && m_commands.isValid(); }
    QString workPath() const { return m_dir.path(); }

    // One settings group as the store keeps it: a file of "name=value" lines.
    bool writeSettings(const QString& group, const QByteArray& lines)
    {
        QDir work(m_dir.path());
        if (!work.mkpath(QStringLiteral("settings")))
            return false;
        QFile file(work.filePath(QStringLiteral("settings/") + group));
        return file.open(QIODevice::WriteOnly) && file.write(lines) == lines.size();
    }

    // An environment variable for the next start, over the inherited one.
    void setEnvironment(const QString& name, const QString& value) { m_extraEnvironment.insert(name, value); }

    bool start(const QStringList& arguments)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(m_extraEnvironment);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        env.insert(QStringLiteral("KAVREL_PLATFORM_ROOT"), m_dir.filePath(QStringLiteral("root")));
        env.insert(QStringLiteral("KAVREL_PLATFORM_BIN"), m_commands.path());
        cameralink::addTo(env, FakeBoard::loopbackHost());
        m_process.setProcessEnvironment(env);
        m_process.setWorkingDirectory(m_dir.path());
        m_process.start(QString::fromLocal8Bit(qgetenv("KAVREL_BIN")), arguments);
        return m_process.waitForStarted(5000);
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        // The program never ends by itself; how it is killed does not matter here.
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    bool isRunning() const { return m_process.state() == QProcess::Running; }
    qint64 processId() const { return m_process.processId(); }

    // Everything the program wrote so far.
    QByteArray standardOutput()
    {
        m_out += m_process.readAllStandardOutput();
        return m_out;
    }
    QByteArray standardError()
    {
        m_err += m_process.readAllStandardError();
        return m_err;
    }

    const CommandRecorder& commands() const { return m_commands; }

    // Index of the first write to the address at or after from; -1 if none.
    static int indexOf(const QVector<FakeBoard::Write>& writes, int address, int from = 0)
    {
        for (int i = qMax(0, from); i < writes.size(); ++i) {
            if (writes[i].address == address)
                return i;
        }
        return -1;
    }

private:
    QTemporaryDir m_dir;
    QProcessEnvironment m_extraEnvironment;
    CommandRecorder m_commands;
    ChildProcess m_process;
    QByteArray m_out;
    QByteArray m_err;
};

// Where the boot report, versions, clock and lamp were written, in the order
// the model sends them, and the operating mode written after them (the mode
// of the first screen); every index is -1 when a write is missing or out of
// order.
struct BootTraffic
{
    int booted = -1;
    int bootedSecond = -1;
    int software = -1;
    int hardware = -1;
    int clock = -1;
    int lamp = -1;
    int mode = -1;

    explicit BootTraffic(const QVector<FakeBoard::Write>& writes)
    {
        booted = KavrelProcess::indexOf(writes, 243);
        bootedSecond = next(writes, 136, booted);
        software = next(writes, 1, bootedSecond);
        hardware = next(writes, 9, software);
        clock = next(writes, 104, hardware);
        lamp = next(writes, 93, clock);
        mode = next(writes, 17, lamp);
    }

    bool complete() const { return mode >= 0; }

    QString describe() const
    {
        return QStringLiteral("booted %1/%2, version %3/%4, clock %5, lamp %6, mode %7")
            .arg(booted).arg(bootedSecond).arg(software).arg(hardware).arg(clock).arg(lamp).arg(mode);
    }

private:
    static int next(const QVector<FakeBoard::Write>& writes, int address, int after)
    {
        return after < 0 ? -1 : KavrelProcess::indexOf(writes, address, after + 1);
    }
};
