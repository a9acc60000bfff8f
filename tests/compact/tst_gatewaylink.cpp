// The link to the cleaning gateway against a real PAIR peer on a free
// loopback port: every waiting message in one poll and in order, a flood in
// bounded batches with the event loop's turn between them, a backlog drained
// without waiting for polls, the errors and version the gateway sends, and
// malformed frames that are logged or dropped without stopping the polling.

#include "CompactFakes.h"
#include "GatewayPeer.h"
#include "ManualTimer.h"
#include "StderrCapture.h"
#include "TestRegistry.h"

#include "compact/TolkGatewayManager.h"
#include "errors/ErrorHandlerImplementation.h"

#include <QRandomGenerator>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

struct Link
{
    explicit Link(const std::string& endpoint = std::string())
        : manager(&errors, poll, endpoint.empty() ? peer.endpoint : endpoint)
    {
        manager.init();
    }

    // The frames reach the panel's socket before the next poll.
    bool deliver(const QList<QByteArray>& frames)
    {
        for (const QByteArray& f : frames)
            peer.sendRaw(f);
        if (!gateway::readable(*manager.getRPC(), 2000))
            return false;
        // The rest of a burst follows the first frame on the same connection.
        QTest::qWait(50);
        return true;
    }

    QStringList log;
    RecordingErrorHandler errors {&log};
    gateway::Peer peer;
    ManualTimer* poll = new ManualTimer;
    TolkGatewayManager manager;
};

QByteArray frame(const nncc::message& m)
{
    return gateway::frame(m);
}

nncc::message version(const QByteArray& text)
{
    nncc::message m = gateway::message(tolk::GatewayVersion);
    m.add(gateway::bytes(text));
    return m;
}

// Runs the event loop with the poll timer fired inside it every 500 ms, as
// the real one, and notes how many messages were read at each turn of the
// loop: by a poll, or by a batch that followed a full one.
class Drain
{
public:
    Drain(ManualTimer* poll, std::function<int()> count)
        : m_poll(poll)
        , m_count(std::move(count))
        , m_last(m_count())
    {
        QObject::connect(&m_polling, &QTimer::timeout, [this] {
            const int before = m_count();
            m_poll->fire();
            const int read = m_count() - before;
            m_reads << read;
            m_readByPolls += read;
            ++m_polls;
        });
        // No interval: it runs at every turn of the loop.
        QObject::connect(&m_turns, &QTimer::timeout, [this] {
            const int now = m_count();
            m_reads << now - m_last - m_readByPolls;
            m_last = now;
            m_readByPolls = 0;
        });
    }

    bool until(const std::function<bool()>& done, int waitMs)
    {
        m_polling.start(TolkGatewayManager::PollIntervalMs);
        m_turns.start(0);
        const bool reached = QTest::qWaitFor(done, waitMs);
        m_polling.stop();
        m_turns.stop();
        return reached;
    }

    int polls() const { return m_polls; }
    // The most read at one turn of the loop.
    int largestRead() const { return m_reads.isEmpty() ? 0 : *std::max_element(m_reads.begin(), m_reads.end()); }
    QString describe() const
    {
        QStringList reads;
        for (int read : m_reads) {
            if (read != 0)
                reads << QString::number(read);
        }
        return QStringLiteral("%1 polls, reads: %2").arg(m_polls).arg(reads.join(QLatin1Char(' ')));
    }

private:
    ManualTimer* m_poll;
    std::function<int()> m_count;
    int m_last;
    int m_readByPolls = 0;
    int m_polls = 0;
    QVector<int> m_reads;
    QTimer m_polling;
    QTimer m_turns;
};

} // namespace

class TestGatewayLink : public QObject
{
    Q_OBJECT

private slots:
    void endpointDefaultsToTheGatewayPort()
    {
        qunsetenv("KAVREL_TOLK_GATEWAY");
        QCOMPARE(TolkGatewayManager::defaultEndpoint(), std::string("tcp://127.0.0.1:5454"));
        qputenv("KAVREL_TOLK_GATEWAY", "tcp://127.0.0.1:6000");
        QCOMPARE(TolkGatewayManager::defaultEndpoint(), std::string("tcp://127.0.0.1:6000"));
        qunsetenv("KAVREL_TOLK_GATEWAY");
    }

    void pollsEveryHalfSecondOnceStarted()
    {
        QStringList log;
        RecordingErrorHandler errors(&log);
        gateway::Peer peer;
        ManualTimer* poll = new ManualTimer;
        TolkGatewayManager manager(&errors, poll, peer.endpoint);
        QVERIFY(!poll->isActive());
        manager.init();
        QVERIFY(poll->isActive());
        QCOMPARE(poll->interval(), 500);
        QVERIFY(!poll->isSingleShot());
    }

    void threeWaitingMessagesInOnePollInOrder()
    {
        Link link;
        QStringList seen;
        link.manager.addCallback(tolk::StatusReport, [&seen](const nncc::message& m) {
            seen << QStringLiteral("first handler ") + gateway::describe(m);
        });
        // A second handler for the same identifier replaces the first.
        link.manager.addCallback(tolk::StatusReport, [&seen](const nncc::message& m) {
            seen << gateway::describe(m);
        });
        QVERIFY(link.deliver({frame(gateway::message(tolk::StatusReport, {1})),
                              frame(gateway::message(tolk::StatusReport, {2})),
                              frame(gateway::message(tolk::StatusReport, {3}))}));
        QVERIFY(link.poll->fire());
        QCOMPARE(seen, QStringList({"3 1", "3 2", "3 3"}));
        QVERIFY(link.poll->fire());
        QCOMPARE(seen.size(), 3);
    }

    // A gateway that floods: each batch is bounded and the event loop gets
    // its turn between two (the screen goes on); nothing is lost and the
    // order holds.
    void floodIsReadInBoundedBatches()
    {
        Link link;
        constexpr int Flood = 2000;
        QList<QByteArray> frames;
        for (int i = 0; i < Flood; ++i)
            frames << frame(gateway::message(tolk::CreateError, {21, 3, 0, i}));
        QVERIFY(link.deliver(frames));
        QVERIFY(link.poll->fire());
        const int firstPoll = link.log.size();
        QVERIFY2(firstPoll >= 3 && firstPoll <= TolkGatewayManager::MaxMessagesPerPoll,
                 qPrintable(QString::number(firstPoll)));

        Drain drain(link.poll, [&link] { return link.log.size(); });
        QVERIFY2(drain.until([&link] { return link.log.size() >= Flood; }, 5000), qPrintable(drain.describe()));
        QVERIFY2(drain.largestRead() <= TolkGatewayManager::MaxMessagesPerPoll, qPrintable(drain.describe()));
        QCOMPARE(link.log.size(), Flood);
        for (int i = 0; i < Flood; ++i)
            QCOMPARE(link.log.at(i), QStringLiteral("createError 21.3.0.%1").arg(i));
    }

    // A backlog is read batch after batch while batches come full, each as
    // soon as the event loop is free: an error behind 5,000 status records
    // reaches the error handler within a few polls, not after a hundred
    // (50 s).
    void backlogDrainsWithoutWaitingForPolls()
    {
        ErrorHandlerImplementation errors(nullptr);
        gateway::Peer peer;
        auto* poll = new ManualTimer;
        TolkGatewayManager manager(&errors, poll, peer.endpoint);
        int records = 0;
        manager.addCallback(tolk::StatusReport, [&records](const nncc::message&) { ++records; });
        manager.init();

        constexpr int Backlog = 5000;
        const QByteArray record = frame(gateway::message(tolk::StatusReport, {0x01020304, 0x05060708}));
        for (int i = 0; i < Backlog; ++i)
            peer.sendRaw(record);
        peer.send(gateway::message(tolk::CreateError, {40, 1, 2, 3}));
        QVERIFY(gateway::readable(*manager.getRPC(), 2000));
        // Everything has arrived before the first poll.
        QTest::qWait(200);

        QVERIFY(poll->fire());
        QCOMPARE(records, TolkGatewayManager::MaxMessagesPerPoll);
        Drain drain(poll, [&records, &errors] { return records + errors.getErrorList().size(); });
        // Ten polls would read 500 at one batch a poll.
        QVERIFY2(drain.until([&errors] { return !errors.getErrorList().isEmpty(); },
                             10 * TolkGatewayManager::PollIntervalMs),
                 qPrintable(drain.describe()));
        QCOMPARE(records, Backlog);
        QCOMPARE(errors.getErrorList().size(), 1);
        QCOMPARE(errors.getErrorList().first().toString(), Error(40, 1, 2, 3).toString());
        QVERIFY2(drain.largestRead() <= TolkGatewayManager::MaxMessagesPerPoll, qPrintable(drain.describe()));

        // Drained: nothing more is queued, the next poll finds nothing.
        QCoreApplication::processEvents();
        QVERIFY(poll->fire());
        QCOMPARE(records, Backlog);
        QCOMPARE(errors.getErrorList().size(), 1);
    }

    // Messages nobody handles count as well: an error behind a flood of
    // unknown identifiers waits for a later poll.
    void floodOfUnknownIdentifiersDoesNotHoldThePoll()
    {
        Link link;
        QList<QByteArray> frames;
        for (int i = 0; i < 2000; ++i)
            frames << frame(gateway::message(0x1234, {i}));
        frames << frame(gateway::message(tolk::CreateError, {21, 3, 0, 0}));
        QVERIFY(link.deliver(frames));
        // Everything has arrived before the first poll.
        QTest::qWait(200);
        QVERIFY(link.poll->fire());
        QCOMPARE(link.log, QStringList());
        for (int polls = 0; link.log.isEmpty() && polls < 2000; ++polls) {
            QCoreApplication::processEvents();
            QVERIFY(link.poll->fire());
        }
        QCOMPARE(link.log, QStringList({"createError 21.3.0.0"}));
    }

    void errorsAndVersionFromTheGateway()
    {
        Link link;
        QCOMPARE(link.manager.getSMVersion(), QString());
        QVERIFY(link.deliver({frame(gateway::message(tolk::CreateError, {21, 3, 0, 0})),
                              frame(gateway::message(tolk::ClearError, {99, 1, 2, -1})),
                              frame(version(QByteArray("SM 2.4.1 \xc3\xa4")))}));
        QVERIFY(link.poll->fire());
        QCOMPARE(link.log, QStringList({"createError 21.3.0.0", "clearError 99.1.2.-1"}));
        QCOMPARE(link.manager.getSMVersion(), QStringLiteral("SM 2.4.1 ä"));

        // A text of no bytes is a valid version: it empties the one held.
        QVERIFY(link.deliver({frame(version(QByteArray()))}));
        QVERIFY(link.poll->fire());
        QCOMPARE(link.manager.getSMVersion(), QString());
    }

    void malformed_data()
    {
        QTest::addColumn<QByteArray>("bad");
        // The text logged after "tolk rpc exception: "; empty: nothing is
        // logged; "*": either.
        QTest::addColumn<QString>("logged");
        // Whether the message behind the bad one is handled in the same poll.
        QTest::addColumn<bool>("sameRound");
        QTest::addColumn<QString>("version");

        const QString mismatch = QStringLiteral("size mismatch: sizeof(T) != sizeof(part)");
        const QString tooSmall = QStringLiteral("provided buffer is too small!");

        nncc::message wideId;
        wideId.add(std::uint32_t(tolk::GatewayVersion));
        wideId.add(std::string("x"));
        QTest::newRow("part 0 of 4 bytes") << frame(wideId) << mismatch << false << "before";

        nncc::message shortInt = gateway::message(tolk::CreateError, {21, 3, 0});
        shortInt.add(std::int16_t(0));
        QTest::newRow("an int part of 2 bytes") << frame(shortInt) << mismatch << false << "before";

        QTest::newRow("error with 6 parts")
            << frame(gateway::message(tolk::CreateError, {21, 3, 0, 0, 0})) << QString() << true << "before";
        QTest::newRow("clear with 4 parts")
            << frame(gateway::message(tolk::ClearError, {21, 3, 0})) << QString() << true << "before";

        nncc::message threeParts = version("after");
        threeParts.add(std::string("more"));
        QTest::newRow("version of 3 parts") << frame(threeParts) << QString() << true << "before";
        QTest::newRow("version of 1 part") << frame(gateway::message(tolk::GatewayVersion)) << QString() << true
                                           << "before";
        QTest::newRow("version of 0 bytes") << frame(version(QByteArray())) << QString() << true << "";

        // Two parts announced; the second says 10 bytes and brings 3.
        QTest::newRow("frame shorter than its lengths")
            << QByteArray::fromHex("0002" "0002" "0700" "000a" "616263") << tooSmall << false << "before";
        QTest::newRow("length field cut off") << QByteArray::fromHex("0002" "0002" "0700" "00") << tooSmall << false
                                              << "before";
        QTest::newRow("one byte") << QByteArray::fromHex("07") << tooSmall << false << "before";

        QByteArray noise(64 * 1024, '\0');
        QRandomGenerator generator(20240305);
        for (char& c : noise)
            c = char(generator.bounded(256));
        QTest::newRow("64 KiB of noise") << noise << "*" << true << "before";

        QTest::newRow("identifier without handler")
            << frame(gateway::message(9, {1, 2})) << QString() << true << "before";
        QTest::newRow("a request from the gateway")
            << frame(gateway::message(tolk::StartCleaning, {1, 2, 3})) << QString() << true << "before";
        // No parts is what an empty receive gives: this poll ends there.
        QTest::newRow("no parts") << QByteArray::fromHex("0000") << QString() << false << "before";
    }

    void malformed()
    {
        QFETCH(QByteArray, bad);
        QFETCH(QString, logged);
        QFETCH(bool, sameRound);
        QFETCH(QString, version);

        Link link;
        QVERIFY(link.deliver({frame(::version("before"))}));
        QVERIFY(link.poll->fire());
        QCOMPARE(link.manager.getSMVersion(), QStringLiteral("before"));

        StderrCapture err;
        QVERIFY(link.deliver({bad, frame(gateway::message(tolk::CreateError, {1, 2, 3, 4}))}));
        QVERIFY(link.poll->fire());
        const QByteArray text = err.text();
        if (logged.isEmpty())
            QVERIFY2(!text.contains("tolk rpc exception"), text.constData());
        else if (logged != QLatin1String("*"))
            QVERIFY2(text.contains("tolk rpc exception: " + logged.toUtf8() + '\n'), text.constData());
        if (logged != QLatin1String("*"))
            QCOMPARE(link.log.contains(QStringLiteral("createError 1.2.3.4")), sameRound);

        // The polling goes on; what waited behind is handled now.
        QVERIFY(link.poll->isActive());
        QVERIFY(link.poll->fire());
        QCOMPARE(link.log, QStringList({"createError 1.2.3.4"}));
        QCOMPARE(link.manager.getSMVersion(), version);
    }

    void nothingRunsOnTheOtherSide()
    {
        // A free port nobody binds: connecting still succeeds.
        const QVector<int> ports = FakeBoard::freePorts(1);
        Link link("tcp://127.0.0.1:" + std::to_string(ports.value(0)));
        QVERIFY(link.poll->isActive());
        QVERIFY(link.poll->fire());
        QVERIFY(link.poll->fire());
        QCOMPARE(link.manager.getSMVersion(), QString());
        QVERIFY(link.log.isEmpty());
    }

    void refusedAddressIsReported()
    {
        QStringList log;
        RecordingErrorHandler errors(&log);
        ManualTimer* poll = new ManualTimer;
        TolkGatewayManager manager(&errors, poll, "nonsense://here");
        StderrCapture err;
        manager.init();
        QVERIFY(err.text().contains("tolk gateway: cannot connect to nonsense://here"));
        QVERIFY(!poll->isActive());
    }
};

KAVREL_TEST_GUILESS_MAIN(TestGatewayLink)
#include "tst_gatewaylink.moc"
