// The shutdown handshake driven by hand: board statuses in, signals, lines
// on standard output and board commands out; the acknowledgement timer is
// fired by the test.

#include "ManualTimer.h"
#include "TestRegistry.h"
#include "oven/ShutdownManagerImplementation.h"
#include "sib/NoSibCommunication.h"

#include <QSignalSpy>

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

} // namespace

class TestShutdownManager : public QObject
{
    Q_OBJECT

private slots:
    void sequences_data();
    void sequences();
    void timerIsARepeatingSecond();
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

KAVREL_TEST_GUILESS_MAIN(TestShutdownManager)
#include "tst_shutdownmanager.moc"
