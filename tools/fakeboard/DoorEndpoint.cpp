/*
 * Turns door requests into changes of the oven's digital inputs. The constructor connects the
 * socket to answer(), bind() opens the endpoint, and each request then gets the one-byte result
 * that answer() encodes.
 */
#include "DoorEndpoint.h"

#include "EventLog.h"
#include "FakeOven.h"
#include "Multipart.h"

#include <cstring>

DoorEndpoint::DoorEndpoint(FakeOven& oven, EventLog& log, QObject* parent)
    : QObject(parent)
    , m_oven(oven)
    , m_log(log)
{
    connect(&m_socket, &ReplySocket::requestReceived, this, [this](const QByteArray& request) { m_socket.reply(answer(request)); });
    connect(&m_socket, &ReplySocket::failed, this, [this](const QString& text) { m_log.write(QStringLiteral("door: ") + text); });
}

bool DoorEndpoint::bind(const QString& endpoint, QString* error)
{
    return m_socket.bind(endpoint, error);
}

QByteArray DoorEndpoint::answer(const QByteArray& request)
{
    // The panel discards the reply; one byte tells a human whether it worked.
    nncc::message reply;
    nncc::message in;
    // Expects a tag, a four-byte input number and a one-byte state. The sizes are checked first
    // because the copy and front() below rely on them.
    if (!Multipart::decode(request, &in) || in.size() != 3 || in.at(0) != Multipart::toPart("sDI")
        || in.at(1).size() != 4 || in.at(2).size() != 1) {
        m_log.write(QStringLiteral("door: malformed request of %1 bytes").arg(request.size()));
        reply.add(quint8(0));
        return Multipart::encode(reply);
    }
    qint32 input = 0;
    // Copying avoids an unaligned read; the number is taken in the host's byte order.
    std::memcpy(&input, in.at(1).data(), sizeof input);
    const bool on = in.at(2).front() != 0;
    const bool ok = m_oven.setDigitalInput(input, on);
    m_log.write(QStringLiteral("door: digital input %1 %2%3").arg(input).arg(on ? 1 : 0).arg(ok ? QString() : QStringLiteral(" (no such input)")));
    reply.add(quint8(ok ? 1 : 0));
    return Multipart::encode(reply);
}
