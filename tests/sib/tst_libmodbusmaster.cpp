// The serial transport: a missing device fails every transaction at once;
// over a pseudo-terminal pair it reads and writes the fake board's registers
// and finds the device again once it appears.

#include "FakeBoard.h"
#include "PtyPair.h"
#include "TestRegistry.h"
#include "sib/ComPortConfig.h"
#include "sib/LibModbusMaster.h"

#include <QElapsedTimer>

namespace {
// The temporary byte array lives until the end of the return statement, so the pointer from
// constData() is good just while the constructor runs.
ComPortConfig serial(const QString& device)
{
    return ComPortConfig(device.toLocal8Bit().constData(), 115200, 8, ComPortConfig::None, 1);
}
} // namespace

class TestLibModbusMaster : public QObject
{
    Q_OBJECT

private slots:
    void missingDeviceFailsAtOnce();
    void unusableSettingsFailEveryTransaction();
    void readsAndWritesOverTheSerialLine();
    void reconnectsWhenTheDeviceAppears();
};

void TestLibModbusMaster::missingDeviceFailsAtOnce()
{
    LibModbusMaster master(serial(QStringLiteral("/nonexistent/ttyNOPE0")), 1);
    QVERIFY(!master.isConnected());
    master.setReconnectInterval(0); // try to reopen on every transaction
    unsigned short words[120] = {};
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 20; ++i) {
        QVERIFY(!master.readRegisters(120, 120, words));
        QVERIFY(!master.writeRegisters(17, 1, words));
    }
    // Twenty rounds of two transactions share 500 ms, about 12 ms apiece, so a single wait of half
    // a second for an answer would already break the bound.
    QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
}

void TestLibModbusMaster::unusableSettingsFailEveryTransaction()
{
    // Parity 3 has no letter: libmodbus makes no context.
    const ComPortConfig bad("/dev/null", 115200, 8, static_cast<ComPortConfig::Parity>(3), 1);
    LibModbusMaster noContext(bad, 1);
    unsigned short w[1] = {};
    QVERIFY(!noContext.readRegisters(120, 1, w));
    // Slave 300 does not exist on a serial line.
    LibModbusMaster badSlave(serial(QStringLiteral("/dev/null")), 300);
    QVERIFY(!badSlave.writeRegisters(17, 1, w));
}

void TestLibModbusMaster::readsAndWritesOverTheSerialLine()
{
    // Declared before the board, so that on leaving the test the board is destroyed first and the
    // line after it.
    PtyPair line;
    QVERIFY(line.start());
    FakeBoard board;
    QVERIFY2(board.start({QStringLiteral("--serial"), line.boardEnd()}), qPrintable(board.errorString()));

    LibModbusMaster master(serial(line.panelEnd()), 1);
    QVERIFY(master.isConnected());

    QVector<quint16> image;
    // The values run from 40000 to 40119, above the signed 16-bit range, so a sign error on the
    // way would show.
    for (int i = 0; i < 120; ++i)
        image << quint16(40000 + i);
    QVERIFY(board.setRegisters(240, image));
    unsigned short words[120] = {};
    QVERIFY(master.readRegisters(240, 120, words));
    for (int i = 0; i < 120; ++i)
        QCOMPARE(words[i], image[i]);

    unsigned short block[50];
    for (int i = 0; i < 50; ++i)
        block[i] = static_cast<unsigned short>(7 * i + 1);
    // Empties the board's log, so that the count below concerns the block write alone.
    QVERIFY(board.clearWrites());
    QVERIFY(master.writeRegisters(39, 50, block));
    const auto writes = board.writes();
    // One log entry with 50 values shows that registers 39 to 88 went out as a single request and
    // not in pieces.
    QCOMPARE(writes.size(), 1);
    QCOMPARE(writes[0].source, QStringLiteral("rtu"));
    QCOMPARE(writes[0].address, 39);
    QCOMPARE(writes[0].values.size(), 50);
    QCOMPARE(writes[0].values[49], quint16(7 * 49 + 1));

    // A refused request is a failed transaction, and the next one works.
    QVERIFY(board.injectFault(FakeBoard::Fault::Fail));
    QVERIFY(!master.readRegisters(120, 120, words));
    QVERIFY(master.readRegisters(240, 120, words));
    QCOMPARE(words[0], image[0]);
}

void TestLibModbusMaster::reconnectsWhenTheDeviceAppears()
{
    PtyPair line;
    // The path is taken from the pair before it is started: the master is built without a device
    // and has to open it later by itself.
    LibModbusMaster master(serial(line.panelEnd()), 1);
    master.setResponseTimeout(200);
    // With no wait between attempts, the first read after the device appears is also the one that
    // reopens it; a longer interval could make that read fail.
    master.setReconnectInterval(0);
    unsigned short words[16] = {};
    QVERIFY(!master.readRegisters(120, 16, words));

    QVERIFY(line.start());
    FakeBoard board;
    QVERIFY2(board.start({QStringLiteral("--serial"), line.boardEnd()}), qPrintable(board.errorString()));
    QVERIFY(board.setRegister(130, 4242));
    QVERIFY(master.readRegisters(120, 16, words));
    QVERIFY(master.isConnected());
    // Register 130 lands in words[10] because the read starts at 120.
    QCOMPARE(words[10], 4242);
}

KAVREL_TEST_GUILESS_MAIN(TestLibModbusMaster)
#include "tst_libmodbusmaster.moc"
