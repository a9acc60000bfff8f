// The real program in simulation mode against the fake board on the fixed
// simulator port: the boot traffic in order, the configuration read, the
// first screen chosen from the quick-start setting, and the boot of a board
// whose configuration never becomes valid.

#include "FakeBoard.h"
#include "StateWait.h"
#include "KavrelProcess.h"
#include "TestRegistry.h"

namespace {

// A boot of the sanitized program on a busy machine can take longer than
// ten seconds.
constexpr int BootMs = 30000;

} // namespace

class TestBoot : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void bootsAgainstFakeBoard_data();
    void bootsAgainstFakeBoard();
    void bootWithoutValidConfiguration();

private:
    FakeBoard m_board;
};

void TestBoot::initTestCase()
{
    QVERIFY2(m_board.startAsProgramBoard({QStringLiteral("--verbose")}),
             qPrintable(m_board.errorString()));
}

void TestBoot::init()
{
    QVERIFY2(m_board.powerUp(), qPrintable(m_board.errorString()));
}

void TestBoot::cleanupTestCase()
{
    QVERIFY(m_board.stop());
}

void TestBoot::bootsAgainstFakeBoard_data()
{
    QTest::addColumn<QByteArray>("quickStart");
    QTest::addColumn<int>("firstMode");
    // Main screen, as the panel showed it before the boot.
    QTest::newRow("no quick-start mode") << QByteArray() << 3;
    // The quick-start screen: a cooking screen.
    QTest::newRow("quick start") << QByteArray("mode=1\n") << 0;
}

void TestBoot::bootsAgainstFakeBoard()
{
    QFETCH(QByteArray, quickStart);
    QFETCH(int, firstMode);

    const int logStart = m_board.logText().size();
    KavrelProcess kavrel;
    QVERIFY(kavrel.isValid());
    if (!quickStart.isEmpty())
        QVERIFY(kavrel.writeSettings(QStringLiteral("sprg"), quickStart));
    QVERIFY(kavrel.writeSettings(QStringLiteral("system"), "demoModeIp=" + m_board.host().toUtf8() + "\n"));
    QVERIFY(kavrel.start({QStringLiteral("-s")}));

    QVector<FakeBoard::Write> writes;
    QTRY_VERIFY_WITH_TIMEOUT(BootTraffic(writes = m_board.writes()).complete(), BootMs);
    const BootTraffic boot(writes);
    QVERIFY2(boot.complete(), qPrintable(boot.describe()));
    QCOMPARE(writes[boot.booted].values, QVector<quint16>({1}));
    QCOMPARE(writes[boot.bootedSecond].values, QVector<quint16>({0}));
    QCOMPARE(writes[boot.software].values.size(), 8);
    QCOMPARE(writes[boot.hardware].values.size(), 8);
    QCOMPARE(writes[boot.clock].values.size(), 3);
    QVERIFY(writes[boot.lamp].values.value(0) & 1);
    QCOMPARE(writes[boot.mode].values, QVector<quint16>({quint16(firstMode)}));
    QVERIFY(!writes[boot.booted].source.isEmpty());
    QCOMPARE(writes[boot.booted].source, QStringLiteral("sim"));

    // Both blocks were read: the configuration and the tunables in two halves.
    const QString log = m_board.logText().mid(logStart);
    QVERIFY2(log.contains(QLatin1String("sim read 360+120")), qPrintable(log.right(2000)));
    QVERIFY(log.contains(QLatin1String("sim read 480+120")));
    QVERIFY(log.contains(QLatin1String("sim read 600+120")));

    QVERIFY(kavrel.standardOutput().split('\n').contains(m_board.simulatorEndpoint().toUtf8()));
    QVERIFY(!kavrel.standardError().contains("no valid Idm Data"));
    QVERIFY(kavrel.isRunning());
}

void TestBoot::bootWithoutValidConfiguration()
{
    // The board never reports its configuration and tunables valid.
    QVERIFY(m_board.setRegisters(240, {1, 1}));
    const int logStart = m_board.logText().size();
    KavrelProcess kavrel;
    QVERIFY(kavrel.isValid());
    QVERIFY(kavrel.writeSettings(QStringLiteral("system"), "demoModeIp=" + m_board.host().toUtf8() + "\n"));
    QVERIFY(kavrel.start({QStringLiteral("-s")}));

    QVector<FakeBoard::Write> writes;
    QTRY_VERIFY_WITH_TIMEOUT(BootTraffic(writes = m_board.writes()).complete(), BootMs);
    QCOMPARE(writes[BootTraffic(writes).mode].values, QVector<quint16>({3}));
    QTRY_VERIFY_WITH_TIMEOUT(kavrel.standardError().contains("no valid Idm Data\n"), StateWaitMs);
    QCOMPARE(kavrel.standardError().count("no valid Idm Data"), 1);
    // Nothing was read: the board said it has nothing valid to give.
    const QString log = m_board.logText().mid(logStart);
    QVERIFY(log.contains(QLatin1String("sim read 240+120")));
    QVERIFY(!log.contains(QLatin1String("read 360+120")));
    // The boot error is raised, and heard: the notice sound plays.
    QTRY_VERIFY_WITH_TIMEOUT(!kavrel.commands().calls(QStringLiteral("aplay")).isEmpty(), StateWaitMs);
    QVERIFY(kavrel.isRunning());
}

KAVREL_TEST_GUILESS_MAIN(TestBoot)
#include "tst_boot.moc"
