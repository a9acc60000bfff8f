// The fake board's side of the service screens: fan commands show in the
// fan status words, a manual boiler flush runs and ends with status 6, and
// the gas status words hold plausible values.

#include "EventLog.h"
#include "FakeOven.h"
#include "TestRegistry.h"

#include <QTemporaryDir>

namespace {

void write(FakeOven& oven, int address, QVector<quint16> values)
{
    QVERIFY(oven.write(QStringLiteral("sim"), address, values.size(), values.constData()));
}

QVector<quint16> read(const FakeOven& oven, int address, int count)
{
    QVector<quint16> values(count);
    oven.read(address, count, values.data());
    return values;
}

} // namespace

class TestFakeBoardService : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_log.open(m_dir.filePath("fake.log"), nullptr)); }
    void fanCommandsShowInTheStatus_data();
    void fanCommandsShowInTheStatus();
    void manualBoilerFlush();
    void gasStatusWords();

private:
    QTemporaryDir m_dir;
    EventLog m_log;
};

void TestFakeBoardService::fanCommandsShowInTheStatus_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("other");
    QTest::newRow("fan 1") << 94 << 197 << 245;
    QTest::newRow("fan 2") << 108 << 245 << 197;
}

void TestFakeBoardService::fanCommandsShowInTheStatus()
{
    QFETCH(int, command);
    QFETCH(int, status);
    QFETCH(int, other);

    FakeOven oven(m_log);
    // At rest: no current, speed or power.
    QCOMPARE(read(oven, status, 3), QVector<quint16>({0, 0, 0}));

    const QVector<quint16> before = read(oven, other, 6);
    write(oven, command, {1, 60, 0, 120});
    const QVector<quint16> running = read(oven, status, 6);
    QVERIFY(running[0] > 0);           // current
    QCOMPARE(running[1], quint16(1800)); // speed
    QCOMPARE(running[2], quint16(60));   // power
    QVERIFY(running[3] > 0);           // velocity
    QCOMPARE(read(oven, other, 6), before);

    write(oven, command, {1, 100, 1, 120});
    QCOMPARE(read(oven, status + 2, 1), QVector<quint16>{100});

    write(oven, command, {0, 0, 0, 120});
    QCOMPARE(read(oven, status, 3), QVector<quint16>({0, 0, 0}));
}

void TestFakeBoardService::manualBoilerFlush()
{
    constexpr int run = FakeOven::ManualBoilerFlushSeconds;
    FakeOven oven(m_log);
    write(oven, 242, {5});
    QCOMPARE(oven.value(242), quint16(5));
    oven.advance(run - 1);
    QCOMPARE(oven.value(242), quint16(5));
    oven.advance(1);
    QCOMPARE(oven.value(242), quint16(6));

    // Another request meanwhile: the flush does not overwrite it.
    write(oven, 242, {5});
    write(oven, 242, {2});
    oven.advance(run);
    QCOMPARE(oven.value(242), quint16(2));

    // A restart ends it.
    write(oven, 242, {5});
    write(oven, 0, {1});
    oven.advance(run);
    QCOMPARE(oven.value(242), quint16(0));
}

void TestFakeBoardService::gasStatusWords()
{
    FakeOven oven(m_log);
    const QVector<quint16> words = read(oven, 203, 36);
    for (int burner = 0; burner < 3; ++burner) {
        const quint16* w = words.constData() + 12 * burner;
        QVERIFY(w[0] <= 7);                 // three status bits
        QVERIFY(w[7] > 0);                  // switched before
        QVERIFY(w[10] >= w[9]);             // available at least as long as on
        QVERIFY(w[4] == 0 || w[3] <= w[4] + 100); // near the requested speed
    }
    // One burner burns, one waits for its flame, one has a fault.
    QCOMPARE(words[0] & 3, 3);
    QCOMPARE(words[12] & 3, 1);
    QCOMPARE(words[24] & 4, 4);
    QVERIFY(words[25] != 0);
}

KAVREL_TEST_GUILESS_MAIN(TestFakeBoardService)
#include "tst_fakeboardservice.moc"
