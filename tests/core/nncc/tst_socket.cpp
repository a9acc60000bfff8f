// The wrapper on real nanomsg sockets over inproc and 127.0.0.1.
// Over tcp each test binds a port the system hands out at the time.

#include "SocketTestHelpers.h"
#include "TestRegistry.h"

#include <cerrno>

using namespace nncctest;
using nncc::message;

namespace {

message textMessage(std::initializer_list<const char*> parts)
{
    message m;
    for (const char* p : parts)
        m.add(p);
    return m;
}

// Messages published before the subscriber is connected are lost; publish
// until one arrives, then fence off the extra copies.
void awaitSubscription(nncc::publish_socket& pub, nncc::subscribe_socket& sub)
{
    sub.subscribe(std::string());
    bool connected = false;
    for (int i = 0; i < 200 && !connected; ++i) {
        sendBytes(pub, "sync");
        connected = waitForInput(sub, 10);
    }
    QVERIFY2(connected, "subscriber never connected");
    sendBytes(pub, "fence");
    for (;;) {
        QVERIFY(waitForInput(sub));
        if (bytesOf(sub.receive_zero(false)) == "fence")
            break;
    }
    sub.unsubscribe(std::string());
}

} // namespace

class TestSocket : public QObject
{
    Q_OBJECT

private slots:
    void pairExchange_data();
    void pairExchange();
    void requestReply_data();
    void requestReply();
    void publishSubscribe_data();
    void publishSubscribe();
    void pollerFlags();
    void nothingWaiting();
    void emptyMessage();
    void malformedMessageOnTheWire();
    void receiveIntoBuffer();
    void nonblockingSend();
    void doubleBind_data();
    void doubleBind();
    void receiveSizeLimit();
    void endpointBookkeeping();
};

void TestSocket::pairExchange_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("inproc") << "inproc://nncc-pair";
    QTest::newRow("tcp") << "tcp";
}

void TestSocket::pairExchange()
{
    QFETCH(QString, address);
    nncc::pair_socket a;
    nncc::pair_socket b;
    limitWaits(a);
    limitWaits(b);
    b.connect(bindTo(a, address.toStdString()));

    // A message goes out in the multi-part encoding...
    message sent;
    sent.add("ab");
    sent.add(uint8_t(1));
    QCOMPARE(b.send(sent, 0), 9);
    QVERIFY(waitForInput(a));
    const nncc::socket::zero_memory wire = a.receive_zero(true);
    QVERIFY(wire.valid());
    QCOMPARE(bytesOf(wire), QByteArray::fromHex("0002 0002 6162 0001 01"));
    QVERIFY(!a.is_data_available());

    // ...and golden bytes from a peer come in as that message.
    QCOMPARE(sendBytes(a, QByteArray::fromHex("0002 0002 6162 0001 01")), 9);
    message received;
    QVERIFY(b.receive(received, true));
    QVERIFY(received == sent);

    // Zero-copy: the buffer moves from owner to owner, never copied.
    sendBytes(b, "zero-copy");
    nncc::socket::zero_memory first = a.receive_zero(true);
    const void* const buffer = first.buffer();
    nncc::socket::zero_memory second(std::move(first));
    QVERIFY(!first.valid());
    QCOMPARE(static_cast<const void*>(second.buffer()), buffer);
    nncc::socket::zero_memory third;
    third = std::move(second);
    QCOMPARE(static_cast<const void*>(third.buffer()), buffer);
    QCOMPARE(bytesOf(third), QByteArray("zero-copy"));
}

void TestSocket::requestReply_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("inproc") << "inproc://nncc-reqrep";
    QTest::newRow("tcp") << "tcp";
}

void TestSocket::requestReply()
{
    QFETCH(QString, address);
    nncc::reply_socket server;
    nncc::request_socket client;
    limitWaits(server);
    limitWaits(client);
    client.connect(bindTo(server, address.toStdString()));

    message request;
    request.add(uint16_t(3));
    request.add(int32_t(-1200));
    client.send(request, 0);

    const message got = server.receive(true);
    QCOMPARE(got.size(), std::size_t(2));
    QCOMPARE(got.get<uint16_t>(0), uint16_t(3));
    QCOMPARE(got.get<int32_t>(1), int32_t(-1200));

    message reply;
    reply.add(true);
    reply.add("done");
    server.send(reply, 0);
    QVERIFY(client.receive(true) == reply);
}

void TestSocket::publishSubscribe_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("inproc") << "inproc://nncc-pubsub";
    QTest::newRow("tcp") << "tcp";
}

void TestSocket::publishSubscribe()
{
    QFETCH(QString, address);
    nncc::publish_socket pub;
    nncc::subscribe_socket sub;
    limitWaits(pub);
    limitWaits(sub);
    sub.connect(bindTo(pub, address.toStdString()));
    awaitSubscription(pub, sub);
    if (QTest::currentTestFailed())
        return;

    // A subscription by message matches the part count, the first part and
    // the zero byte after it: the high byte of a short second part's length.
    sub.subscribe(textMessage({"temp", "x"}));
    sub.subscribe(textMessage({"alarm", "x"}));

    message temp1 = textMessage({"temp"});
    temp1.add(uint16_t(1800));
    message temp2 = textMessage({"temp"});
    temp2.add(uint16_t(1900));

    pub.send(textMessage({"door", "open"}), 0);
    pub.send(temp1, 0);
    pub.send(textMessage({"temp"}), 0);
    pub.send(textMessage({"alarm"}), 0);
    pub.send(textMessage({"alarm", "x"}), 0);
    pub.send(temp2, 0);

    // One link keeps the order, so a message let through wrongly would show
    // up before the last match. Receives block (up to the time-out): a poll
    // also wakes for messages that the filter then drops.
    QVERIFY(sub.receive(true) == temp1);
    QVERIFY(sub.receive(true) == textMessage({"alarm", "x"}));
    QVERIFY(sub.receive(true) == temp2);
    QVERIFY(sub.receive(false).empty());

    sub.unsubscribe(textMessage({"alarm", "y"}));
    pub.send(textMessage({"alarm", "x"}), 0);
    pub.send(temp1, 0);
    QVERIFY(sub.receive(true) == temp1);
}

void TestSocket::pollerFlags()
{
    nncc::pair_socket a1, b1, a2, b2;
    a1.bind("inproc://nncc-poll-1");
    b1.connect("inproc://nncc-poll-1");
    a2.bind("inproc://nncc-poll-2");
    b2.connect("inproc://nncc-poll-2");
    for (nncc::socket* s : {&a1, &b1, &a2, &b2})
        limitWaits(*s);

    nncc::socket_poller poller(2000);
    poller.add(b1);
    poller.add(b2);

    sendBytes(a2, "two");
    poller.update();
    QVERIFY(!b1.is_data_available());
    QVERIFY(b2.is_data_available());
    QCOMPARE(bytesOf(b2.receive_zero(false)), QByteArray("two"));
    QVERIFY(!b2.is_data_available());

    sendBytes(a1, "one");
    poller.update();
    QVERIFY(b1.is_data_available());
    QVERIFY(!b2.is_data_available());
    QCOMPARE(bytesOf(b1.receive_zero(false)), QByteArray("one"));

    // Nothing waiting: the poll returns after its time-out with no flag set.
    poller.set_poll_timeout(0);
    poller.update();
    QVERIFY(!b1.is_data_available());
    QVERIFY(!b2.is_data_available());

    nncc::socket_poller empty;
    empty.update();
}

void TestSocket::nothingWaiting()
{
    nncc::pair_socket s;
    s.bind("inproc://nncc-idle");

    s.set_data_available();
    QVERIFY(!s.receive_zero(false).valid());
    QVERIFY(!s.is_data_available());

    char buffer[16];
    try {
        s.receive(buffer, sizeof(buffer), false);
        QFAIL("a receive into a buffer with nothing waiting must throw");
    } catch (const nncc::nnexcept& e) {
        QCOMPARE(e.get_errorcode(), EAGAIN);
        QCOMPARE(QByteArray(e.what()), QByteArray("nnexcept nanomsg exception"));
    }

    message kept = textMessage({"kept"});
    QVERIFY(!s.receive(kept, false));
    QVERIFY(kept == textMessage({"kept"}));
    QVERIFY(s.receive(false).empty());
}

void TestSocket::emptyMessage()
{
    nncc::pair_socket a, b;
    limitWaits(a);
    limitWaits(b);
    a.bind("inproc://nncc-empty");
    b.connect("inproc://nncc-empty");

    QCOMPARE(sendBytes(a, QByteArray()), 0);
    QVERIFY(waitForInput(b));
    QVERIFY(!b.receive_zero(false).valid());

    sendBytes(a, QByteArray());
    QVERIFY(waitForInput(b));
    message kept = textMessage({"kept"});
    QVERIFY(!b.receive(kept, false));
    QVERIFY(kept == textMessage({"kept"}));
}

void TestSocket::malformedMessageOnTheWire()
{
    nncc::pair_socket a, b;
    limitWaits(a);
    limitWaits(b);
    a.bind("inproc://nncc-malformed");
    b.connect("inproc://nncc-malformed");

    sendBytes(a, QByteArray::fromHex("0002 0001 61 0009 62"));
    message kept = textMessage({"kept"});
    QVERIFY_EXCEPTION_THROWN(b.receive(kept, true), nncc::nnccsizeexcept);
    QVERIFY(kept == textMessage({"kept"}));

    // The bad message is gone; the link carries on.
    a.send(textMessage({"next"}), 0);
    QVERIFY(b.receive(kept, true));
    QVERIFY(kept == textMessage({"next"}));
}

void TestSocket::receiveIntoBuffer()
{
    nncc::pair_socket a, b;
    limitWaits(a);
    limitWaits(b);
    a.bind("inproc://nncc-buffer");
    b.connect("inproc://nncc-buffer");

    char buffer[4];
    sendBytes(a, "1234");
    b.set_data_available();
    QCOMPARE(b.receive(buffer, sizeof(buffer), true), 4);
    QCOMPARE(QByteArray(buffer, 4), QByteArray("1234"));
    QVERIFY(!b.is_data_available());

    // nanomsg cuts the message to the buffer and reports its full size; a
    // caller trusting that size would read past its buffer.
    sendBytes(a, "12345");
    QVERIFY_EXCEPTION_THROWN(b.receive(buffer, sizeof(buffer), true), nncc::nnccsizeexcept);
}

void TestSocket::nonblockingSend()
{
    nncc::pair_socket lonely;
    lonely.set_option(NN_SOL_SOCKET, NN_SNDTIMEO, 50);
    lonely.connect("inproc://nncc-nobody-there");

    lonely.set_nonblocking_send(true);
    QCOMPARE(errorOf([&] { sendBytes(lonely, "x"); }), EAGAIN);

    // A message send takes exactly the caller's flags: without NN_DONTWAIT it
    // waits, here until the send time-out.
    QCOMPARE(errorOf([&] { lonely.send(textMessage({"x"}), 0); }), ETIMEDOUT);
    QCOMPARE(errorOf([&] { lonely.send(textMessage({"x"}), NN_DONTWAIT); }), EAGAIN);
}

void TestSocket::doubleBind_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("inproc") << "inproc://nncc-twice";
    QTest::newRow("tcp") << "tcp";
}

void TestSocket::doubleBind()
{
    QFETCH(QString, address);
    nncc::publish_socket first;
    nncc::publish_socket second;
    const std::string bound = bindTo(first, address.toStdString());
    QCOMPARE(errorOf([&] { second.bind(bound); }), EADDRINUSE);
}

void TestSocket::receiveSizeLimit()
{
    nncc::pair_socket receiver, sender;
    limitWaits(receiver);
    limitWaits(sender);
    receiver.set_option(NN_SOL_SOCKET, NN_RCVMAXSIZE, 64);
    sender.connect(bindTo(receiver, "tcp"));

    sendBytes(sender, QByteArray(64, 'a'));
    QVERIFY(waitForInput(receiver));
    QCOMPARE(bytesOf(receiver.receive_zero(false)).size(), 64);

    // nanomsg drops a larger message together with its connection.
    sendBytes(sender, QByteArray(65, 'b'));
    QVERIFY(!waitForInput(receiver, 300));
    QVERIFY(!receiver.receive_zero(false).valid());
}

void TestSocket::endpointBookkeeping()
{
    nncc::pair_socket s, peer, late;
    for (nncc::socket* x : {&s, &peer, &late})
        limitWaits(*x);
    peer.bind("inproc://nncc-ep-peer");
    s.bind("inproc://nncc-ep-own");
    s.connect("inproc://nncc-ep-peer");
    sendBytes(s, "hello");
    QVERIFY(waitForInput(peer));
    peer.receive_zero(false);

    s.shutdown("inproc://nncc-ep-never");

    // Only the connection goes; the binding stays open but is forgotten.
    s.shutdown(std::string());
    s.set_nonblocking_send(true);
    QCOMPARE(errorOf([&] { sendBytes(s, "nobody"); }), EAGAIN);
    late.connect("inproc://nncc-ep-own");
    sendBytes(late, "still bound");
    QVERIFY(waitForInput(s));
    QCOMPARE(bytesOf(s.receive_zero(false)), QByteArray("still bound"));
    s.shutdown("inproc://nncc-ep-own");
    sendBytes(s, "reply");
    QVERIFY(waitForInput(late));

    // A reconnected endpoint works again.
    late.shutdown("inproc://nncc-ep-own");
    late.connect("inproc://nncc-ep-peer");
    late.reconnect(std::string());
    sendBytes(late, "again");
    QVERIFY(waitForInput(peer));
    QCOMPARE(bytesOf(peer.receive_zero(false)), QByteArray("again"));
}

KAVREL_TEST_APPLESS_MAIN(TestSocket)
#include "tst_socket.moc"
