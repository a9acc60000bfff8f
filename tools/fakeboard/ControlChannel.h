#pragma once

// The fake's controls for tests and demos: one command per line on standard
// input, answered on standard output ("ok ..." or "error ...").

#include <QByteArray>
#include <QObject>
#include <QStringList>

class EventLog;
class FakeGateway;
class FakeOven;
class FaultQueue;
class QSocketNotifier;

class ControlChannel : public QObject
{
    Q_OBJECT

public:
    ControlChannel(FakeOven& oven, FaultQueue& faults, EventLog& log, QObject* parent = nullptr);

    // Starts reading commands from standard input.
    void listen();
    // The cleaning gateway the "gateway" commands drive, when it is played.
    void setGateway(FakeGateway* gateway) { m_gateway = gateway; }

    // The answer to one command line: a first line "ok ..." or "error ...";
    // "ok N" for listings, followed by N lines.
    QStringList execute(const QString& line);

    // Writes a line of its own, for example to say the fake is ready.
    static void say(const QString& line);

signals:
    // "quit", or the end of standard input: whoever controlled the fake is gone.
    void quitRequested();

private:
    void readInput();
    QStringList executeGateway(const QString& line, const QStringList& words);

    FakeOven& m_oven;
    FaultQueue& m_faults;
    EventLog& m_log;
    QSocketNotifier* m_notifier = nullptr;
    FakeGateway* m_gateway = nullptr;
    QByteArray m_pending;
};
