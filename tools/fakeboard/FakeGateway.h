#pragma once

// The compact oven's cleaning gateway, played for Kiveta: a nanomsg PAIR
// socket bound where the panel connects. Message 1 runs a program (status
// records: running, the remaining time counting down on the board's clock,
// finished), 2 stops it, 4 is only logged. The control channel sends any
// status record, errors and the version, and lists what the panel sent.

#include <QByteArray>
#include <QObject>
#include <QStringList>

#include <array>

class EventLog;
class QSocketNotifier;

namespace nncc {
class message;
}

class FakeGateway : public QObject
{
    Q_OBJECT

public:
    static constexpr int RecordSize = 13;

    explicit FakeGateway(EventLog& log, QObject* parent = nullptr);
    ~FakeGateway() override;

    bool bind(const QString& endpoint, QString* error);

    // The board's clock moved on: a running program counts down.
    void advance(int seconds);

    // False, with the reason, when the panel could not be given the message.
    bool sendRecord(const QByteArray& record, QString* error);
    bool sendError(bool create, const std::array<qint32, 4>& codes, QString* error);
    bool sendVersion(const QByteArray& text, QString* error);

    // The panel's messages in order: identifier, then the 32-bit parts.
    const QStringList& received() const { return m_received; }
    bool isRunning() const { return m_running; }
    int remainingTime() const { return m_remaining; }

private:
    void receivePending();
    void handle(const nncc::message& message);
    void report();
    bool send(const nncc::message& message, QString* error);

    EventLog& m_log;
    int m_socket = -1;
    QSocketNotifier* m_notifier = nullptr;
    QStringList m_received;
    bool m_running = false;
    quint8 m_statusFlags = 0;
    int m_remaining = 0;
};
