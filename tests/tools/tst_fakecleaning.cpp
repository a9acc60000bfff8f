// The fake board's cleaning process: what a cleaning record written by the
// panel starts, how its clock runs the step down, and the control commands
// that move the clock on.

#include "EventLog.h"
#include "FakeBoard.h"
#include "FakeOven.h"
#include "TestRegistry.h"

#include <QTemporaryDir>

namespace {

constexpr int StepRecord = 39;
constexpr int State = 142;
constexpr int Remaining = 143;

// A cleaning record: process word, step index and last step index, seconds.
QVector<quint16> record(int process, int index, int last, int seconds)
{
    QVector<quint16> words(50, 0);
    words[0] = quint16(process);
    words[1] = quint16(index | (last << 8));
    words[2] = quint16(seconds);
    words[40] = 3000;
    return words;
}

} // namespace

class TestFakeCleaning : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void records_data();
    void records();
    void stepEndsOnlyOnceSeen();
    void boilerFlushIsLogged();
    void boilerFlushEnds_data();
    void boilerFlushEnds();
    void restartStopsTheProcess();
    void ignoredRecordsRunNothing();
    void controlAdvancesTheClock();
    void timeScaleRunsTheClockFaster();

private:
    QTemporaryDir m_dir;
    EventLog m_log;

    int read(FakeOven& oven, int address)
    {
        quint16 value = 0;
        oven.read(address, 1, &value);
        return value;
    }
    void write(FakeOven& oven, const QVector<quint16>& words)
    {
        oven.write(QStringLiteral("sim"), StepRecord, words.size(), words.constData());
    }
};

void TestFakeCleaning::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_log.open(m_dir.filePath(QStringLiteral("fake.log")), nullptr));
}

void TestFakeCleaning::records_data()
{
    QTest::addColumn<QVector<quint16>>("words");
    QTest::addColumn<int>("advance");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("remaining");

    QTest::newRow("run: counts down") << record(0, 1, 3, 60) << 20 << 1 << 40;
    QTest::newRow("run: done") << record(0, 1, 3, 60) << 60 << 3 << 0;
    QTest::newRow("run, last step: finished") << record(0, 3, 3, 60) << 61 << 5 << 0;
    QTest::newRow("prime: runs like a step") << record(3, 1, 3, 60) << 60 << 3 << 0;
    QTest::newRow("add flasks: waits") << record(7, 1, 3, 1) << 100 << 2 << 0;
    QTest::newRow("add care: waits") << record(8, 1, 3, 1) << 100 << 2 << 0;
    QTest::newRow("stop: idle") << record(2, 0, 0, 0) << 10 << 0 << 0;
    QTest::newRow("service cancel: idle") << record(13, 0, 0, 0) << 10 << 0 << 0;
    QTest::newRow("cancel: idle") << record(14, 0, 0, 0) << 10 << 0 << 0;
}

void TestFakeCleaning::records()
{
    QFETCH(QVector<quint16>, words);
    QFETCH(int, advance);
    QFETCH(int, state);
    QFETCH(int, remaining);

    FakeOven oven(m_log);
    // A step is running when the record comes.
    write(oven, record(0, 1, 3, 500));
    QCOMPARE(read(oven, State), 1);
    write(oven, words);
    read(oven, State); // the panel polls
    oven.advance(advance);
    QCOMPARE(read(oven, State), state);
    QCOMPARE(read(oven, Remaining), remaining);
}

// The panel polls every 100 ms; a step shorter than that on a fast clock
// must still show it ran, or the panel would see "done" twice in a row.
void TestFakeCleaning::stepEndsOnlyOnceSeen()
{
    FakeOven oven(m_log);
    write(oven, record(0, 1, 3, 10));
    oven.advance(30);
    QCOMPARE(oven.cleaning().state(), FakeCleaning::Running);
    QCOMPARE(oven.cleaning().remainingTime(), 0);
    QCOMPARE(read(oven, State), 1);
    oven.advance(0);
    QCOMPARE(read(oven, State), 3);
    // The next step starts running again.
    write(oven, record(0, 2, 3, 10));
    QCOMPARE(read(oven, State), 1);
    QCOMPARE(read(oven, Remaining), 10);
}

void TestFakeCleaning::boilerFlushIsLogged()
{
    FakeOven oven(m_log);
    const quint16 twelve = 12;
    QVERIFY(oven.write(QStringLiteral("sim"), 242, 1, &twelve));
    QFile log(m_dir.filePath(QStringLiteral("fake.log")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains("boiler flush requested (12)"));
}

void TestFakeCleaning::boilerFlushEnds_data()
{
    QTest::addColumn<int>("request");
    QTest::newRow("started from the cooking page (4)") << 4;
    QTest::newRow("the cleaning's automatic flush (12)") << 12;
    QTest::newRow("manual, from the service screens (5)") << 5;
}

// Every flush the panel asks for runs for a while and then reads 6
// (finished): a flush that never ends keeps the panel busy for good.
void TestFakeCleaning::boilerFlushEnds()
{
    QFETCH(int, request);
    constexpr int run = FakeOven::ManualBoilerFlushSeconds;
    FakeOven oven(m_log);
    const quint16 word = quint16(request);
    QVERIFY(oven.write(QStringLiteral("sim"), 242, 1, &word));
    oven.advance(run - 1);
    QCOMPARE(read(oven, 242), request);
    oven.advance(1);
    QCOMPARE(read(oven, 242), 6);
    oven.advance(run);
    QCOMPARE(read(oven, 242), 6);
}

void TestFakeCleaning::restartStopsTheProcess()
{
    FakeOven oven(m_log);
    write(oven, record(0, 1, 3, 60));
    const quint16 one = 1;
    QVERIFY(oven.write(QStringLiteral("sim"), 0, 1, &one));
    QCOMPARE(read(oven, State), 0);
    oven.advance(100);
    QCOMPARE(read(oven, State), 0);
}

// A board told to ignore the cleaning records takes them and stays as it
// is, through a reset too, until told to obey again.
void TestFakeCleaning::ignoredRecordsRunNothing()
{
    FakeOven oven(m_log);
    write(oven, record(0, 1, 3, 60));
    oven.cleaning().setIgnoringRecords(true);
    write(oven, record(2, 0, 0, 0));
    QCOMPARE(read(oven, State), 1);
    oven.powerUp();
    QVERIFY(oven.cleaning().isIgnoringRecords());
    for (int process : {0, 3, 7, 8}) {
        write(oven, record(process, 0, 1, 60));
        oven.advance(100);
        QCOMPARE(read(oven, State), 0);
    }
    oven.cleaning().setIgnoringRecords(false);
    write(oven, record(0, 0, 1, 60));
    QCOMPARE(read(oven, State), 1);
    QCOMPARE(read(oven, Remaining), 60);

    FakeBoard board;
    QVERIFY2(board.start(), qPrintable(board.errorString()));
    QVERIFY(board.command(QStringLiteral("cleaning ignore")));
    QVERIFY(board.command(QStringLiteral("cleaning obey")));
    QVERIFY(!board.command(QStringLiteral("cleaning sometimes")));
    QVERIFY(!board.command(QStringLiteral("cleaning ignore now")));
    QVERIFY(board.stop());
}

void TestFakeCleaning::controlAdvancesTheClock()
{
    FakeBoard board;
    QVERIFY2(board.start(), qPrintable(board.errorString()));
    QVERIFY(board.setRegisters(StepRecord, record(0, 1, 2, 120)));
    // A board-side set is no panel write: nothing runs.
    QStringList answer;
    QVERIFY(board.command(QStringLiteral("advance 10")));
    QVERIFY(board.command(QStringLiteral("cleaning"), &answer));
    QCOMPARE(answer, QStringList{QStringLiteral("0 0")});
    QVERIFY(!board.command(QStringLiteral("advance")));
    QVERIFY(!board.command(QStringLiteral("advance -3")));
    QVERIFY(board.stop());
}

void TestFakeCleaning::timeScaleRunsTheClockFaster()
{
    FakeBoard board;
    QVERIFY(!board.start({QStringLiteral("--time-scale"), QStringLiteral("0")}));
    QVERIFY2(board.start({QStringLiteral("--time-scale"), QStringLiteral("3600")}), qPrintable(board.errorString()));
    QVERIFY(board.stop());
}

KAVREL_TEST_GUILESS_MAIN(TestFakeCleaning)
#include "tst_fakecleaning.moc"
