#pragma once

// The board as the panel's simulator transport sees it: register reads and
// writes as multi-part request/reply messages on a nanomsg reply socket.

#include "FaultQueue.h"
#include "ReplySocket.h"

#include <QByteArray>
#include <QObject>

class EventLog;
class FakeOven;

class SimulatorEndpoint : public QObject
{
    Q_OBJECT

public:
    static constexpr int SlaveId = 1;

    SimulatorEndpoint(FakeOven& oven, FaultQueue& faults, EventLog& log, QObject* parent = nullptr);

    bool bind(const QString& endpoint, QString* error);

    // The reply to one request as it goes on the wire, and how long to hold
    // it back. Takes the next pending fault for a well-formed request.
    QByteArray answer(const QByteArray& request, int* delayMs);

private:
    FakeOven& m_oven;
    FaultQueue& m_faults;
    EventLog& m_log;
    ReplySocket m_socket;
};
