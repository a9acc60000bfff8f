// Forwarding between two raw sockets, and ending the library: both end every
// nanomsg call of the process, so they have an executable of their own.
//
// The sockets meet over ipc, not inproc: nanomsg 1.1 closes every socket in
// nn_term(), and closing an inproc socket while another thread is still
// inside a send to it (the device's forwarder, handing on the reply the
// client already has) uses the peer's freed pipe and crashes now and then.
// Over ipc each socket's pipes are its own and a close waits for the sender.

#include "SocketTestHelpers.h"
#include "TestRegistry.h"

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
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string frontAddress = "ipc://" + dir.filePath(QStringLiteral("front")).toStdString();
    const std::string backAddress = "ipc://" + dir.filePath(QStringLiteral("back")).toStdString();
    nncc::raw_reply_socket front;
    nncc::raw_request_socket back;
    front.bind(frontAddress);
    back.bind(backAddress);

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
    client.connect(frontAddress);
    server.connect(backAddress);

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

KAVREL_TEST_APPLESS_MAIN(TestDevice)
#include "tst_device.moc"
