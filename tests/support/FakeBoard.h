#pragma once

// Test fixture around the fake control board: starts it as a child process on
// free local ports and drives it through its control channel.

#include "ChildProcess.h"

#include <QMetaType>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

class FakeBoard
{
public:
    // One register write of the panel, as the fake logged it.
    struct Write {
        qint64 msecs = 0; // since the fake started
        QString source;   // "sim" or "rtu"
        int address = 0;
        QVector<quint16> values;
    };

    // What the next register replies do wrong (see the fake's "help").
    enum class Fault { Fail, Short, Long, NoParts, ExtraPart, BadCount, Garbage, Late };

    FakeBoard() = default;
    ~FakeBoard();
    FakeBoard(const FakeBoard&) = delete;
    FakeBoard& operator=(const FakeBoard&) = delete;

    // Starts the fake on two free local ports (simulator and demo door) and
    // waits until it answers. Extra arguments go to the fake as they are,
    // for example {"--serial", device}.
    bool start(const QStringList& extraArguments = {});
    // Starts the fake where the program looks for its board: the fixed
    // simulator and door ports (2345, 2346), but on a loopback address of its
    // own (127.x.y.z, from the process id), so tests, worktrees and demos on
    // one machine never share a port. The program finds it through the
    // setting "system.demoModeIp" = host().
    // With gateway, the compact oven's cleaning gateway listens on that
    // loopback address too, on a port found free (set to its endpoint).
    bool startAsProgramBoard(const QStringList& extraArguments = {}, QString* gateway = nullptr);
    // The loopback address of this process (127.x.y.z, from the process id);
    // a clash with a stale process moves on to the next attempt.
    static QString loopbackHost(quint32 attempt = 0);
    // The address the fake listens on ("127.0.0.1" unless started as the
    // program's board).
    QString host() const { return m_host; }
    // True when the fake ended cleanly (asked to quit, exit status 0).
    bool stop();
    bool isRunning() const;

    int simulatorPort() const { return m_simulatorPort; }
    int doorPort() const { return m_doorPort; }
    QString simulatorEndpoint() const;
    QString doorEndpoint() const;

    // Board-side changes: the fake does not react to them and does not log
    // them as writes.
    bool setRegister(int address, quint16 value);
    bool setRegisters(int address, const QVector<quint16>& values);
    // Empty on failure.
    QVector<quint16> registers(int address, int count = 1);
    // -1 on failure.
    int registerValue(int address);

    // The panel's writes in order; empty on failure as well (see errorString()).
    QVector<Write> writes();
    // The writes whose range covers the address.
    QVector<Write> writesTo(int address);
    bool clearWrites();

    // The next count register replies (simulator or serial) go wrong; Late
    // holds each back for delayMs. With an address, only replies to requests
    // that cover that register.
    bool injectFault(Fault fault, int count = 1, int delayMs = 0, int address = -1);
    bool clearFaults();
    // The power-on image again, no writes, no faults.
    bool powerUp();
    // The panel's writes take effect milliseconds late, in the order written,
    // though answered and logged at once ("lag"); 0: at once again. Drops a
    // lag of steps.
    bool setWriteLag(int milliseconds);
    // The next count records that start a cooking or cleaning step (0: every
    // one) take effect milliseconds late, while stops and all other writes
    // keep the lag of every write ("lag steps"): a board that shows a stop
    // at once and the next step late. In the order written with the others.
    bool setStepLag(int milliseconds, int count = 0);

    // One control command. The answer's lines (without the leading "ok") go
    // to answer; false on "error" or no answer in time.
    bool command(const QString& line, QStringList* answer = nullptr);

    QString errorString() const { return m_error; }
    QString logText() const;

    static QString executable();
    // Free TCP ports on the loopback address, distinct from each other.
    static QVector<int> freePorts(int count);

private:
    bool startOnce(const QStringList& extraArguments, bool* portClash);
    bool startOnceAt(const QString& host, int simulatorPort, int doorPort, const QStringList& extraArguments,
                     bool* portClash);
    bool readLine(QString* line, int timeoutMs);

    ChildProcess m_process;
    QTemporaryDir m_dir;
    QString m_host = QStringLiteral("127.0.0.1");
    int m_simulatorPort = 0;
    int m_doorPort = 0;
    bool m_started = false;
    QString m_error;
};

Q_DECLARE_METATYPE(FakeBoard::Fault)
