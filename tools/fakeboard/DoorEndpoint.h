#pragma once

// The demo door of the panel's debug screens: "sDI" requests that set the
// simulator's digital inputs, on their own nanomsg reply socket.

#include "ReplySocket.h"

#include <QByteArray>
#include <QObject>

class EventLog;
class FakeOven;

class DoorEndpoint : public QObject
{
    Q_OBJECT

public:
    DoorEndpoint(FakeOven& oven, EventLog& log, QObject* parent = nullptr);

    bool bind(const QString& endpoint, QString* error);
    QByteArray answer(const QByteArray& request);

private:
    FakeOven& m_oven;
    EventLog& m_log;
    ReplySocket m_socket;
};
