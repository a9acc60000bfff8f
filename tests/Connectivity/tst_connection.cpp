// Connections and their manager on real nanomsg sockets: one message per
// poll, the activity watch with its whole-second time-out, write-only links,
// the send modes and their failures.

#include "LinkPeer.h"
#include "StderrCapture.h"
#include "TestRegistry.h"

#include "Connectivity/Connection.h"
#include "Connectivity/ConnectivityManager.h"
#include "Connectivity/ConnectivityModule.h"

#include <memory>
#include <stdexcept>

using namespace linktest;

namespace {

// A PAIR connection in a polled manager and its peer over inproc.
struct PairRig
{
    PolledManager polled;
    Connection* connection = nullptr;
    nncc::pair_socket peer;
    QStringList events;

    explicit PairRig(const std::string& address, bool writeOnly = false)
    {
        connection = new Connection(std::make_unique<nncc::pair_socket>());
        connection->setWriteOnly(writeOnly);
        connection->bind(address);
        polled.manager.addConnection(connection);
        limitWaits(peer);
        peer.connect(address);
        QObject::connect(connection, &Connection::communicationActivated, [this] { events << "activated"; });
        QObject::connect(connection, &Connection::communicationReactivated, [this] { events << "reactivated"; });
        QObject::connect(connection, &Connection::communicationLost, [this] { events << "lost"; });
        QObject::connect(connection, &Connection::messageReceived, [this](const char* data, size_t length) {
            events << "message " + QString::fromLatin1(data, int(length));
        });
    }

    // Sends from the peer and polls until the message is delivered.
    bool deliver(const QByteArray& bytes)
    {
        const int before = events.size();
        send(peer, bytes);
        return QTest::qWaitFor([&] {
            polled.poll();
            return events.size() > before;
        }, 3000);
    }
    void at(int msecs) { polled.now = QDateTime(QDate(2024, 3, 5), QTime(14, 0, 0)).addMSecs(msecs); }
};

class CountingModule : public ConnectivityModule
{
public:
    using ConnectivityModule::ConnectivityModule;
    QStringList* log = nullptr;
    QString name;
    void init() override { *log << name; }
};

} // namespace

class TestConnection : public QObject
{
    Q_OBJECT
private slots:
    void firstMessageActivatesThenDelivers();
    void emptyMessageCountsAsNone();
    void silenceAndReturn_data();
    void silenceAndReturn();
    void oneMessagePerPoll();
    void writeOnlyNeverReceives();
    void pausedTakesNothing();
    void messageTakenOutlivesTheEmission();
    void failingReceiverIsReported();
    void sendModes();
    void largerThanLimitNeverArrives();
    void managerOwnsAndStarts();
    void zoneChangeIsNoSilence();
};

void TestConnection::firstMessageActivatesThenDelivers()
{
    PairRig rig("inproc://connection-first");
    QVERIFY(!rig.connection->isActive());
    QVERIFY(rig.deliver("hello"));
    QCOMPARE(rig.events, QStringList({"activated", "message hello"}));
    QVERIFY(rig.connection->isActive());

    // Active already: only the message.
    QVERIFY(rig.deliver("again"));
    QCOMPARE(rig.events.mid(2), QStringList({"message again"}));
}

void TestConnection::emptyMessageCountsAsNone()
{
    PairRig rig("inproc://connection-empty");
    send(rig.peer, QByteArray());
    for (int i = 0; i < 5; ++i) {
        rig.polled.poll();
        QTest::qWait(10);
    }
    QVERIFY(rig.events.isEmpty());
    QVERIFY(!rig.connection->isActive());

    // Nor does it refresh the last message time of an active link.
    rig.connection->setTimeout(10);
    QVERIFY(rig.deliver("x"));
    rig.at(8000);
    send(rig.peer, QByteArray());
    for (int i = 0; i < 5; ++i) {
        rig.polled.poll();
        QTest::qWait(10);
    }
    rig.at(11000);
    rig.polled.poll();
    QCOMPARE(rig.events.last(), QStringLiteral("lost"));
}

void TestConnection::silenceAndReturn_data()
{
    QTest::addColumn<int>("timeout");
    QTest::addColumn<QVector<int>>("messagesAt"); // milliseconds after the start
    QTest::addColumn<int>("pollAt");
    QTest::addColumn<bool>("lost");

    QTest::newRow("messages exactly every 60 s") << 60 << QVector<int>{0, 60000, 120000} << 180000 << false;
    QTest::newRow("60 s after the last message") << 60 << QVector<int>{0, 60000} << 120000 << false;
    QTest::newRow("60.9 s count as 60") << 60 << QVector<int>{0} << 60900 << false;
    QTest::newRow("61 s after the last message") << 60 << QVector<int>{0, 60000} << 121000 << true;
    QTest::newRow("default 10 s, 11 s silent") << 10 << QVector<int>{0} << 11000 << true;
    QTest::newRow("time-out 0 never") << 0 << QVector<int>{0} << 100000000 << false;
}

void TestConnection::silenceAndReturn()
{
    QFETCH(int, timeout);
    QFETCH(QVector<int>, messagesAt);
    QFETCH(int, pollAt);
    QFETCH(bool, lost);

    PairRig rig("inproc://connection-silence");
    rig.connection->setTimeout(timeout);
    for (int at : messagesAt) {
        rig.at(at);
        QVERIFY(rig.deliver("m"));
        // The silence up to each message never counts as a loss.
        QVERIFY(!rig.events.contains("lost"));
    }
    rig.at(pollAt);
    rig.polled.poll();
    QCOMPARE(rig.events.contains("lost"), lost);
    QCOMPARE(rig.connection->isActive(), !lost);

    if (lost) {
        // Heard again: reactivated, then the message; lost only once.
        QVERIFY(rig.deliver("back"));
        QCOMPARE(rig.events.mid(rig.events.indexOf("lost")), QStringList({"lost", "reactivated", "message back"}));
        QVERIFY(rig.connection->isActive());
    }
}

void TestConnection::oneMessagePerPoll()
{
    PairRig rig("inproc://connection-two");
    send(rig.peer, "one");
    send(rig.peer, "two");
    QVERIFY(rig.deliver(QByteArray("three")));
    // The poll that delivered took only the first.
    QCOMPARE(rig.events, QStringList({"activated", "message one"}));
    rig.polled.poll();
    QCOMPARE(rig.events.last(), QStringLiteral("message two"));
    rig.polled.poll();
    QCOMPARE(rig.events.last(), QStringLiteral("message three"));
}

// Paused, the link leaves what arrives in the socket, and still watches
// the peer's silence; resumed, it reads on in order.
void TestConnection::pausedTakesNothing()
{
    PairRig rig("inproc://connection-paused");
    rig.connection->setTimeout(1);
    QVERIFY(rig.deliver("one"));
    rig.connection->setPaused(true);
    QVERIFY(rig.connection->isPaused());
    send(rig.peer, "two");
    for (int i = 0; i < 5; ++i) {
        rig.polled.poll();
        QTest::qWait(5);
    }
    QCOMPARE(rig.events, QStringList({"activated", "message one"}));
    rig.at(2000);
    rig.polled.poll();
    QCOMPARE(rig.events.last(), QStringLiteral("lost"));
    rig.connection->setPaused(false);
    rig.polled.poll();
    QCOMPARE(rig.events.mid(2), QStringList({"lost", "reactivated", "message two"}));
}

// A receiver may take the bytes over during the emission: they stay valid
// after it, without a copy; outside an emission nothing is there to take.
void TestConnection::messageTakenOutlivesTheEmission()
{
    PairRig rig("inproc://connection-taken");
    QVERIFY(!rig.connection->takeMessage());
    std::shared_ptr<const char> taken;
    const char* seen = nullptr;
    size_t length = 0;
    QObject::connect(rig.connection, &Connection::messageReceived, [&](const char* data, size_t size) {
        seen = data;
        length = size;
        taken = rig.connection->takeMessage();
        QVERIFY(!rig.connection->takeMessage()); // once
    });
    QVERIFY(rig.deliver(QByteArray("kept after the emission")));
    QVERIFY(taken);
    QVERIFY(taken.get() == seen);
    QCOMPARE(QByteArray(taken.get(), int(length)), QByteArray("kept after the emission"));
    QVERIFY(!rig.connection->takeMessage());
}

void TestConnection::writeOnlyNeverReceives()
{
    PairRig rig("inproc://connection-writeonly", true);
    QVERIFY(rig.connection->isWriteOnly());
    rig.connection->setTimeout(1);
    send(rig.peer, "readable");
    for (int i = 0; i < 10; ++i) {
        rig.at(i * 100000);
        rig.polled.poll();
        QTest::qWait(5);
    }
    QVERIFY(rig.events.isEmpty());
    QVERIFY(!rig.connection->isActive());

    // It still sends.
    rig.connection->sendMessage(std::string("out"));
    QCOMPARE(receive(rig.peer), QByteArray("out"));
}

void TestConnection::failingReceiverIsReported()
{
    PairRig rig("inproc://connection-throw");
    QObject::connect(rig.connection, &Connection::messageReceived,
                     [] { throw std::runtime_error("receiver gave up"); });
    StderrCapture err;
    QVERIFY(rig.deliver("boom"));
    QVERIFY(err.text().contains("connectivity: error receiving: receiver gave up\n"));
    // The state reached before the throw stays: active, time noted.
    QVERIFY(rig.connection->isActive());
    QVERIFY(rig.deliver("next"));
    QCOMPARE(rig.events.count("activated"), 1);
}

void TestConnection::sendModes()
{
    // A reply socket holding no request cannot send: the blocking send
    // reports the state error and the caller carries on.
    {
        Connection reply(std::make_unique<nncc::reply_socket>());
        reply.bind("inproc://connection-reply");
        StderrCapture err;
        reply.sendMessage(std::string("unasked"));
        QVERIFY2(err.text().startsWith("connectivity: error sending: "), err.text().constData());
    }
    // Non-blocking with nobody there: returns at once, silently.
    {
        Connection lonely(std::make_unique<nncc::pair_socket>());
        lonely.bind(loopbackEndpoint());
        lonely.setNonBlockingSend(true);
        StderrCapture err;
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 100; ++i)
            lonely.sendMessage(std::string(1000, 'x'));
        QVERIFY(clock.elapsed() < 1000);
        QVERIFY(err.text().isEmpty());
    }
    // A bind that fails throws the nanomsg error to the caller.
    {
        Connection first(std::make_unique<nncc::pair_socket>());
        const std::string address = loopbackEndpoint();
        QVERIFY(first.bind(address) >= 0);
        Connection second(std::make_unique<nncc::pair_socket>());
        int error = 0;
        try {
            second.bind(address);
        } catch (const nncc::nnexcept& e) {
            error = e.get_errorcode();
        }
        QCOMPARE(error, EADDRINUSE);
    }
}

void TestConnection::largerThanLimitNeverArrives()
{
    const std::string address = loopbackEndpoint();
    PairRig rig(address);
    rig.connection->setReceiveBufferSize(64);
    // Wait for the link: a small message passes.
    QVERIFY(rig.deliver(QByteArray(64, 'a')));
    send(rig.peer, QByteArray(65, 'b'));
    for (int i = 0; i < 20; ++i) {
        rig.polled.poll();
        QTest::qWait(10);
    }
    QCOMPARE(rig.events.filter("message").size(), 1);
}

void TestConnection::managerOwnsAndStarts()
{
    auto* timer = new ManualTimer;
    ConnectivityManager manager(timer, nullptr, nullptr);
    QStringList log;
    auto* a = new CountingModule(&manager);
    a->log = &log;
    a->name = "a";
    auto* b = new CountingModule(&manager);
    b->log = &log;
    b->name = "b";
    manager.addModule(a);
    manager.addModule(b);
    QCOMPARE(a->parent(), &manager);
    QCOMPARE(a->getManager(), &manager);

    auto* first = new Connection(std::make_unique<nncc::pair_socket>());
    auto* second = new Connection(std::make_unique<nncc::pair_socket>());
    manager.addConnection(first);
    manager.addConnection(second);
    QCOMPARE(first->parent(), &manager);
    QCOMPARE(manager.getConnection(0), first);
    QCOMPARE(manager.getConnection(1), second);
    QCOMPARE(manager.getConnection(2), nullptr);
    QCOMPARE(manager.getConnection(-1), nullptr);

    // Nothing is polled before the boot; init starts the timer, then the
    // modules in their order.
    QVERIFY(!timer->isActive());
    QCOMPARE(timer->interval(), 100);
    manager.init();
    QVERIFY(timer->isActive());
    QCOMPARE(log, QStringList({"a", "b"}));
    manager.setUpdateInterval(250);
    QCOMPARE(timer->interval(), 250);
}

KAVREL_TEST_GUILESS_MAIN(TestConnection)
#include "tst_connection.moc"

// The manager's own clock: a change of the time zone (the settings can make
// one at any time) is no time passing, so an active link stays active.
void TestConnection::zoneChangeIsNoSilence()
{
    const QByteArray zone = qgetenv("TZ");
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "AAA0");
    auto* timer = new ManualTimer;
    ConnectivityManager manager(timer, nullptr, nullptr);
    auto* connection = new Connection(std::make_unique<nncc::pair_socket>());
    connection->bind("inproc://connection-zone");
    manager.addConnection(connection);
    manager.init();
    nncc::pair_socket peer;
    limitWaits(peer);
    peer.connect("inproc://connection-zone");
    QSignalSpy messages(connection, &Connection::messageReceived);
    QSignalSpy lost(connection, &Connection::communicationLost);
    send(peer, "hello");
    QVERIFY(QTest::qWaitFor([&] {
        timer->fire();
        return messages.count() == 1;
    }, 3000));
    QVERIFY(connection->isActive());

    // Five hours east, then west of where the message arrived.
    qputenv("TZ", "BBB-5");
    timer->fire();
    qputenv("TZ", "CCC+5");
    timer->fire();
    if (hadZone)
        qputenv("TZ", zone);
    else
        qunsetenv("TZ");
    QCOMPARE(lost.count(), 0);
    QVERIFY(connection->isActive());
}
