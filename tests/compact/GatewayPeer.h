#pragma once

// The cleaning gateway's end of the link in a test: a real nanomsg PAIR
// socket bound on a free loopback port, with bounded waits, that sends
// frames (well-formed or not) and reads what the panel sent.

#include "FakeBoard.h"

#include "core/nncc/nncc.h"

#include <nanomsg/nn.h>

#include <QByteArray>
#include <QStringList>
#include <QtTest>

#include <cstdint>
#include <cstring>

namespace gateway {

// One message in the link's multi-part encoding.
inline QByteArray frame(const nncc::message& message)
{
    QByteArray bytes(int(message.encoded_size()), '\0');
    message.encode(reinterpret_cast<unsigned char*>(bytes.data()), unsigned(bytes.size()));
    return bytes;
}

inline nncc::message::part bytes(const QByteArray& data)
{
    return nncc::message::part(data.begin(), data.end());
}

// A message of the identifier and 32-bit integer parts.
inline nncc::message message(std::uint16_t id, std::initializer_list<std::int32_t> values = {})
{
    nncc::message m;
    m.add(id);
    for (std::int32_t v : values)
        m.add(v);
    return m;
}

// "id v1 v2 ...": the identifier and the 32-bit parts in decimal; a part of
// another size shows as "?N" with its size.
inline QString describe(const nncc::message& m)
{
    QStringList words;
    for (std::size_t i = 0; i < m.size(); ++i) {
        const nncc::message::part& p = m.at(i);
        if (i == 0 && p.size() == 2) {
            words << QString::number(m.get<std::uint16_t>(0));
        } else if (i > 0 && p.size() == 4) {
            words << QString::number(m.get<std::int32_t>(i));
        } else {
            words << QStringLiteral("?%1").arg(p.size());
        }
    }
    return words.join(QLatin1Char(' '));
}

// Whether the socket has a message waiting within the time.
inline bool readable(nncc::socket& s, unsigned timeoutMs)
{
    nncc::socket_poller poller(timeoutMs);
    poller.add(s);
    poller.update();
    return s.is_data_available();
}

struct Peer
{
    // The identifier of the marker a test sends itself after an operation:
    // what the peer reads before it, the operation sent.
    static constexpr std::uint16_t Marker = 0x7fff;

    Peer()
    {
        const QVector<int> ports = FakeBoard::freePorts(1);
        endpoint = "tcp://127.0.0.1:" + std::to_string(ports.value(0));
        socket.set_option(NN_SOL_SOCKET, NN_SNDTIMEO, 2000);
        socket.set_option(NN_SOL_SOCKET, NN_RCVTIMEO, 2000);
        socket.bind(endpoint);
    }

    // Blocks until the panel's side has connected (at most the send time-out).
    void send(const nncc::message& m) { socket.send(m, 0); }
    void sendRaw(const QByteArray& data) { socket.send(data.constData(), unsigned(data.size()), 0); }

    // The messages the panel sent before the marker that `sender` sends now.
    QStringList sentBefore(nncc::socket& sender)
    {
        sender.send(message(Marker), 0);
        QStringList out;
        for (;;) {
            nncc::message m;
            if (!readable(socket, 2000) || !socket.receive(m, false))
                return out << QStringLiteral("(marker missing)");
            if (m.size() == 1 && m.at(0).size() == 2 && m.get<std::uint16_t>(0) == Marker)
                return out;
            out << describe(m);
        }
    }

    std::string endpoint;
    nncc::pair_socket socket;
};

} // namespace gateway
