// The real program on a serial line: Modbus RTU over a pair of connected
// pseudo-terminals, the fake board's RTU slave on the other end. It boots
// the same way as in simulation mode.

#include "FakeBoard.h"
#include "KavrelProcess.h"
#include "PtyPair.h"
#include "TestRegistry.h"

class TestBootRtu : public QObject
{
    Q_OBJECT
private slots:
    void bootsOverSerialLine();
};

void TestBootRtu::bootsOverSerialLine()
{
    PtyPair line;
    QVERIFY(line.start());
    FakeBoard board;
    // Free simulator ports: the program does not use the simulator here.
    QVERIFY2(board.start({QStringLiteral("--serial"), line.boardEnd(), QStringLiteral("--verbose")}),
             qPrintable(board.errorString()));

    KavrelProcess kavrel;
    QVERIFY(kavrel.isValid());
    QVERIFY(kavrel.start({QStringLiteral("-d"), line.panelEnd()}));

    QVector<FakeBoard::Write> writes;
    // A boot of the sanitized program on a busy machine can take longer than
    // ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(BootTraffic(writes = board.writes()).complete(), 30000);
    const BootTraffic boot(writes);
    QCOMPARE(writes[boot.booted].source, QStringLiteral("rtu"));
    QCOMPARE(writes[boot.booted].values, QVector<quint16>({1}));
    QCOMPARE(writes[boot.software].values.size(), 8);
    QCOMPARE(writes[boot.clock].values.size(), 3);
    QVERIFY(writes[boot.lamp].values.value(0) & 1);
    QCOMPARE(writes[boot.mode].values, QVector<quint16>({3}));

    const QString log = board.logText();
    QVERIFY(log.contains(QLatin1String("rtu read 360+120")));
    QVERIFY(log.contains(QLatin1String("rtu read 480+120")));
    QVERIFY(log.contains(QLatin1String("rtu read 600+120")));
    QVERIFY(!kavrel.standardError().contains("no valid Idm Data"));
    QVERIFY(kavrel.isRunning());

    kavrel.stop();
    QVERIFY(board.stop());
}

KAVREL_TEST_GUILESS_MAIN(TestBootRtu)
#include "tst_bootrtu.moc"
