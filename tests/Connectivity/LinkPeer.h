#pragma once

// The far end of a link in a test: a real nanomsg socket with bounded waits,
// and a connectivity manager whose poll timer and clock the test drives.

#include "Connectivity/Connection.h"
#include "Connectivity/ConnectivityFinalCheckQuantelix.h"
#include "Connectivity/ConnectivityManager.h"
#include "core/nncc/nncc.h"
#include "FakeBoard.h"
#include "ManualTimer.h"

#include <nanomsg/nn.h>

#include <QByteArray>
#include <QDateTime>
#include <QtTest>

namespace linktest {

inline void limitWaits(nncc::socket& s, int ms = 2000)
{
    s.set_option(NN_SOL_SOCKET, NN_SNDTIMEO, ms);
    s.set_option(NN_SOL_SOCKET, NN_RCVTIMEO, ms);
}

// A free TCP endpoint on the loopback address.
inline std::string loopbackEndpoint()
{
    const QVector<int> ports = FakeBoard::freePorts(1);
    return ports.isEmpty() ? std::string() : "tcp://127.0.0.1:" + std::to_string(ports.first());
}

// The next message on the socket, or an empty array after the wait.
inline QByteArray receive(nncc::socket& s, unsigned timeoutMs = 2000)
{
    nncc::socket_poller poller(timeoutMs);
    poller.add(s);
    poller.update();
    if (!s.is_data_available())
        return QByteArray();
    const nncc::socket::zero_memory z = s.receive_zero(false);
    return z.valid() ? QByteArray(z.buffer(), int(z.length())) : QByteArray();
}

inline void send(nncc::socket& s, const QByteArray& bytes)
{
    s.send(bytes.constData(), unsigned(bytes.size()), 0);
}

// A non-blocking sender loses what it sends until the peer is there: asks
// again until one request arrives, then drops what else came.
template <typename Send>
bool waitForPeer(Send send, nncc::socket& peer)
{
    const bool up = QTest::qWaitFor([&] {
        send();
        return !receive(peer, 20).isEmpty();
    }, 5000);
    while (!receive(peer, 50).isEmpty()) {
    }
    return up;
}

// A manager polled by hand, at a clock the test sets.
struct PolledManager
{
    ManualTimer* timer = new ManualTimer;
    QDateTime now = QDateTime(QDate(2024, 3, 5), QTime(14, 0, 0));
    ConnectivityManager manager{timer, [this] { return now; }, nullptr};

    PolledManager() { manager.init(); }
    void poll() { timer->fire(); }
    // Polls until the spy has grown (the message crossed the loopback).
    bool pollUntil(QSignalSpy& spy, int count, int timeoutMs = 3000)
    {
        return QTest::qWaitFor([&] {
            poll();
            return spy.count() >= count;
        }, timeoutMs);
    }
};

// The camera link as the application sets it up, with the camera module's
// side connected from the loopback address.
struct CameraLinkPeer
{
    PolledManager polled;
    Connection* connection = new Connection(std::make_unique<nncc::pair_socket>());
    ConnectivityFinalCheckQuantelix* module = nullptr;
    nncc::pair_socket peer;

    CameraLinkPeer()
    {
        const std::string address = loopbackEndpoint();
        connection->bind(address);
        connection->setNonBlockingSend(true);
        connection->setReceiveBufferSize(4000000);
        polled.manager.addConnection(connection);
        module = new ConnectivityFinalCheckQuantelix(connection, &polled.manager);
        polled.manager.addModule(module);
        limitWaits(peer);
        peer.connect(address);
    }

    bool waitForPeer()
    {
        return linktest::waitForPeer([this] { module->requestVersion(); }, peer);
    }
};

} // namespace linktest
