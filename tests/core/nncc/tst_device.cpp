// Forwarding between two raw sockets, and ending the library: both end every
// nanomsg call of the process, so they have an executable of their own.

#include "SocketTestHelpers.h"

#include <QtTest>

#include <atomic>
#include <cerrno>
#include <thread>

using namespace nncctest;
using nncc::message;

class TestDevice : public QObject
{
    Q_OBJECT

private slots:
    void forwardsUntilTerminated();
};

void TestDevice::forwardsUntilTerminated()
{
    nncc::raw_reply_socket front;
    nncc::raw_request_socket back;
    front.bind("inproc://nncc-device-front");
    back.bind("inproc://nncc-device-back");

    std::atomic<int> deviceOutcome{-1};
    std::thread loop([&] {
        try {
            nncc::device(front, back);
            deviceOutcome = 0;
        } catch (const nncc::nnexcept& e) {
            deviceOutcome = e.get_errorcode();
        }
    });

    nncc::request_socket client;
    nncc::reply_socket server;
    limitWaits(client);
    limitWaits(server, 5000);
    client.connect("inproc://nncc-device-front");
    server.connect("inproc://nncc-device-back");

    message request;
    request.add(uint16_t(42));
    client.send(request, 0);
    QVERIFY(server.receive(true) == request);
    message reply;
    reply.add("ok");
    server.send(reply, 0);
    QVERIFY(client.receive(true) == reply);

    // A receive blocked in another thread is released as well.
    std::atomic<int> waiterError{0};
    std::thread waiter([&] {
        try {
            server.receive(true);
        } catch (const nncc::nnexcept& e) {
            waiterError = e.get_errorcode();
        }
    });

    nncc::terminate();
    loop.join();
    waiter.join();
    QCOMPARE(deviceOutcome.load(), 0);
    // nanomsg 1.1 closes the sockets while ending, so EBADF is as good.
    QVERIFY2(waiterError == ETERM || waiterError == EBADF, qPrintable(QString::number(waiterError)));
}

QTEST_APPLESS_MAIN(TestDevice)
#include "tst_device.moc"
