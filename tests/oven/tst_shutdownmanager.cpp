// The shutdown handshake driven by hand: board statuses in, signals, lines
// on standard output and board commands out; the acknowledgement timer, the
// limit of the wait for the records and the records' reports are played by
// the test.

#include "ManualTimer.h"
#include "StderrCapture.h"
#include "TestRegistry.h"
#include "oven/ShutdownManagerImplementation.h"
#include "sib/NoSibCommunication.h"

#include <QSignalSpy>

#include <algorithm>
#include <functional>
#include <iostream>
#include <sstream>

namespace {

// Counts the two commands the manager sends; everything else does nothing.
class CountingLink : public NoSibCommunication
{
public:
    int ready = 0;
    int resets = 0;
    void sendReadyToShutdown() override { ++ready; }
    void sendSibReset() override { ++resets; }
    void report(unsigned short shutdownStatus) { emit sibStatesReceived(SibAdapter::SibStatus(2, 2, 0, shutdownStatus)); }
};

// Captures std::cout for its lifetime.
class CoutCapture
{
public:
    CoutCapture() : m_old(std::cout.rdbuf(m_buffer.rdbuf())) {}
    ~CoutCapture() { std::cout.rdbuf(m_old); }
    QStringList lines() const { return QString::fromStdString(m_buffer.str()).split('\n', Qt::SkipEmptyParts); }

private:
    std::ostringstream m_buffer;
    std::streambuf* m_old;
};

// A gate whose reports the test gives, oldest first; or at once, inside the
// call, as a recorder with nothing to write might.
class HeldGate
{
public:
    bool instant = false;
    int calls = 0;

    ShutdownManagerImplementation::RecordsGate gate()
    {
        return [this](std::function<void(bool)> done) {
            ++calls;
            if (instant)
                done(true);
            else
                m_pending.append(std::move(done));
        };
    }
    bool report(bool synced)
    {
        if (m_pending.isEmpty())
            return false;
        m_pending.takeFirst()(synced);
        return true;
    }

private:
    QList<std::function<void(bool)>> m_pending;
};

int linesOf(const QByteArray& text, const QByteArray& start)
{
    int n = 0;
    for (const QByteArray& line : text.split('\n'))
        n += line.startsWith(start) ? 1 : 0;
    return n;
}

} // namespace

class TestShutdownManager : public QObject
{
    Q_OBJECT

private slots:
    void sequences_data();
    void sequences();
    void timerIsARepeatingSecond();
    void firstConfirmationWaitsForRecords_data();
    void firstConfirmationWaitsForRecords();
    void confirmationsFollowTheFirstOnceASecond();
};

void TestShutdownManager::sequences_data()
{
    // Steps: a status number, or "t" for one tick of the acknowledgement timer.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("output");
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("canceled");
    QTest::addColumn<int>("ready");
    QTest::addColumn<int>("resets");

    QTest::newRow("request repeated, acknowledged each tick")
        << QStringList{"1", "1", "1", "t", "1", "t", "t"} << QStringList{"system shutdown"} << 1 << 0 << 3 << 0;
    QTest::newRow("request then withdrawal")
        << QStringList{"1", "t", "3", "t", "t"} << QStringList{"system shutdown", "system reboot"} << 1 << 1 << 1
        << 1;
    QTest::newRow("withdrawal first") << QStringList{"3", "t"} << QStringList{"system reboot"} << 0 << 1 << 0 << 1;
    QTest::newRow("request, other status, request")
        << QStringList{"1", "0", "t", "1", "t"} << QStringList{"system shutdown", "system shutdown"} << 2 << 0 << 1
        << 0;
    QTest::newRow("other statuses do nothing") << QStringList{"0", "2", "5", "t"} << QStringList{} << 0 << 0 << 0 << 0;
    QTest::newRow("withdrawn, requested again")
        << QStringList{"1", "3", "1", "t"} << QStringList{"system shutdown", "system reboot", "system shutdown"} << 2
        << 1 << 1 << 1;
}

void TestShutdownManager::sequences()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, output);
    QFETCH(int, requested);
    QFETCH(int, canceled);
    QFETCH(int, ready);
    QFETCH(int, resets);

    CountingLink link;
    auto* timer = new ManualTimer;
    ShutdownManagerImplementation manager(&link, timer);
    QCOMPARE(manager.parent(), nullptr);
    QSignalSpy requestedSpy(&manager, &ShutdownManager::ovenShutdownRequested);
    QSignalSpy canceledSpy(&manager, &ShutdownManager::ovenShutdownCanceled);
    CoutCapture out;
    for (const QString& step : steps) {
        if (step == "t")
            timer->fire();
        else
            link.report(static_cast<unsigned short>(step.toInt()));
    }
    QCOMPARE(out.lines(), output);
    QCOMPARE(requestedSpy.count(), requested);
    QCOMPARE(canceledSpy.count(), canceled);
    QCOMPARE(link.ready, ready);
    QCOMPARE(link.resets, resets);
}

void TestShutdownManager::timerIsARepeatingSecond()
{
    CountingLink link;
    ShutdownManagerImplementation manager(&link);
    const auto timers = manager.findChildren<Timer*>();
    QCOMPARE(timers.size(), 1);
    QCOMPARE(timers.at(0)->interval(), 1000);
    QVERIFY(!timers.at(0)->isSingleShot());
    QVERIFY(!timers.at(0)->isActive());
    CoutCapture out;
    link.report(1);
    QVERIFY(timers.at(0)->isActive());
    link.report(3);
    QVERIFY(!timers.at(0)->isActive());
}

void TestShutdownManager::firstConfirmationWaitsForRecords_data()
{
    // Steps: a status number; "t" one tick of the acknowledgement timer; "l"
    // the limit of the wait runs out (a stopped limit stays silent); "s" and
    // "f" the oldest report of the gate: records on the disk, or not.
    QTest::addColumn<bool>("instant");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("gateCalls");
    QTest::addColumn<int>("ready");
    QTest::addColumn<int>("resets");
    QTest::addColumn<int>("logged");

    QTest::newRow("synced: the first confirmation, then every tick")
        << false << QStringList{"1", "t", "t", "s", "t", "t"} << 1 << 3 << 0 << 0;
    QTest::newRow("nothing while the records are not on the disk")
        << false << QStringList{"1", "t", "t", "t", "t"} << 1 << 0 << 0 << 0;
    QTest::newRow("synced within the gate's call") << true << QStringList{"1", "t", "t", "l"} << 1 << 2 << 0 << 0;
    QTest::newRow("dead disk: confirmed at the limit, logged")
        << false << QStringList{"1", "t", "t", "l", "t", "t"} << 1 << 3 << 0 << 1;
    QTest::newRow("a report after the limit adds nothing")
        << false << QStringList{"1", "t", "l", "s", "t"} << 1 << 2 << 0 << 1;
    QTest::newRow("records that cannot be written: confirmed, logged")
        << false << QStringList{"1", "t", "f", "t"} << 1 << 2 << 0 << 1;
    QTest::newRow("withdrawn while waiting")
        << false << QStringList{"1", "t", "3", "s", "l", "t"} << 1 << 0 << 1 << 0;
    QTest::newRow("requested, withdrawn, requested: the first report is not the second's")
        << false << QStringList{"1", "t", "3", "1", "t", "s", "t", "l", "s", "t"} << 2 << 2 << 1 << 1;
    QTest::newRow("requested again without withdrawal: waits again")
        << false << QStringList{"1", "t", "s", "0", "1", "t", "t", "s"} << 2 << 2 << 0 << 0;
    QTest::newRow("status left 1 while waiting: nothing sent")
        << false << QStringList{"1", "t", "0", "s", "t", "l"} << 1 << 0 << 0 << 0;
    QTest::newRow("no tick before the withdrawal: the gate is not asked")
        << false << QStringList{"1", "3", "t"} << 0 << 0 << 1 << 0;
}

void TestShutdownManager::firstConfirmationWaitsForRecords()
{
    QFETCH(bool, instant);
    QFETCH(QStringList, steps);
    QFETCH(int, gateCalls);
    QFETCH(int, ready);
    QFETCH(int, resets);
    QFETCH(int, logged);

    CountingLink link;
    auto* tick = new ManualTimer;
    auto* limit = new ManualTimer;
    ShutdownManagerImplementation manager(&link, tick, limit);
    HeldGate gate;
    gate.instant = instant;
    manager.setRecordsGate(gate.gate());
    QCOMPARE(limit->interval(), 10000);
    QVERIFY(limit->isSingleShot());
    CoutCapture out;
    StderrCapture err;
    for (const QString& step : steps) {
        if (step == "t")
            tick->fire();
        else if (step == "l")
            limit->fire();
        else if (step == "s" || step == "f")
            QVERIFY2(gate.report(step == "s"), "no report pending");
        else
            link.report(static_cast<unsigned short>(step.toInt()));
    }
    QCOMPARE(gate.calls, gateCalls);
    QCOMPARE(link.ready, ready);
    QCOMPARE(link.resets, resets);
    QCOMPARE(linesOf(err.text(), "ShutdownManager:"), logged);
}

// The board hears the panel once a second from its first confirmation on,
// however late the records made that; the limit goes with the wait.
void TestShutdownManager::confirmationsFollowTheFirstOnceASecond()
{
    CountingLink link;
    auto* tick = new ManualTimer;
    auto* limit = new ManualTimer;
    ShutdownManagerImplementation manager(&link, tick, limit);
    HeldGate gate;
    manager.setRecordsGate(gate.gate());
    CoutCapture out;
    link.report(1);
    QVERIFY(tick->fire());
    QVERIFY(limit->isActive());
    const int starts = tick->startCount();
    QVERIFY(gate.report(true));
    QCOMPARE(link.ready, 1);
    QVERIFY(!limit->isActive());
    // Started again: the next confirmation a whole interval after this one,
    // not at the next beat since the request.
    QCOMPARE(tick->startCount(), starts + 1);
    QVERIFY(tick->isActive());

    // Without timers of its own choosing, a manager with a gate waits ten
    // seconds at most.
    ShutdownManagerImplementation plain(&link);
    plain.setRecordsGate(gate.gate());
    QList<int> intervals;
    for (const Timer* timer : plain.findChildren<Timer*>())
        intervals << (timer->isSingleShot() ? -timer->interval() : timer->interval());
    std::sort(intervals.begin(), intervals.end());
    QCOMPARE(intervals, QList<int>({-10000, 1000}));
}

KAVREL_TEST_GUILESS_MAIN(TestShutdownManager)
#include "tst_shutdownmanager.moc"
