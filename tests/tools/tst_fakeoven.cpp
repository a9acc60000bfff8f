// The fake board's oven model: the idle image it starts with and how it
// reacts to the panel's writes.

#include "EventLog.h"
#include "FakeOven.h"
#include "TestRegistry.h"

#include "sib/SibAdapter.h"

#include <QTemporaryDir>

namespace {

// "a:v,v;b:v" -> register runs
QVector<QPair<int, QVector<quint16>>> runs(const QString& text)
{
    QVector<QPair<int, QVector<quint16>>> result;
    // Empty parts are skipped, so an empty text gives no runs and an empty column in a row does
    // nothing.
    for (const QString& run : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString address = run.section(QLatin1Char(':'), 0, 0);
        QVector<quint16> values;
        // Base 0 lets a value be written in decimal or as 0x hex, while the address is read as
        // decimal. A value that does not parse becomes 0 without any error.
        for (const QString& v : run.section(QLatin1Char(':'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
            values << quint16(v.toUInt(nullptr, 0));
        result.append({ address.toInt(), values });
    }
    return result;
}

} // namespace

// The log is shared by the tests, but each test function builds its own FakeOven, so no register
// state passes from one data row to the next.
class TestFakeOven : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void powerOnImage_data();
    void powerOnImage();
    void kitchenDefaults();
    void reactions_data();
    void reactions();
    void writeLog();
    void demoDoorInputs_data();
    void demoDoorInputs();

private:
    QTemporaryDir m_dir;
    EventLog m_log;
};

// Runs once before the tests. If the directory or the log cannot be opened, Qt Test runs none of
// the test functions.
void TestFakeOven::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_log.open(m_dir.filePath(QStringLiteral("fake.log")), nullptr));
}

void TestFakeOven::powerOnImage_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("value");

    QTest::newRow("configuration status valid") << 240 << 2;
    QTest::newRow("tunables status valid") << 241 << 2;
    QTest::newRow("door closed") << 166 << 0x0002;
    // 22 C is 295.15 K, so the register holds 29515; the boiler's 23 C below gives 29615 the same
    // way.
    QTest::newRow("chamber 22 C in 1/100 K") << 159 << 29515;
    QTest::newRow("boiler 23 C in 1/100 K") << 165 << 29615;
    QTest::newRow("no shutdown request") << 137 << 0;
    QTest::newRow("no error") << 169 << 0;
    QTest::newRow("board just reset") << 136 << 1;
    QTest::newRow("no assertion (line 0)") << 1449 << 0;
    QTest::newRow("model 10 x GN 1/1") << 360 + 24 << 2;
    QTest::newRow("electric, boiler, cleaning, core probe") << 360 + 33 << 0x55;
    // 0x46 is 'F' and 0x41 is 'A', so the first character sits in the high byte here. The software
    // version at 120 has the two bytes the other way round, 0x4146.
    QTest::newRow("serial number starts FA") << 362 << 0x4641;
    QTest::newRow("tunables version") << 480 << 16;
    QTest::newRow("ten shelves") << 487 << 10;
    QTest::newRow("core probe lower limit") << 191 << 2000;
    QTest::newRow("board software version starts FA") << 120 << 0x4146;
}

void TestFakeOven::powerOnImage()
{
    QFETCH(int, address);
    QFETCH(int, value);
    // Nothing is set or written before the check: constructing the oven alone must give the
    // power-on image.
    FakeOven oven(m_log);
    QCOMPARE(int(oven.value(address)), value);
}

// The tunables as the panel reads them: preheat and cool-down are offered,
// as an oven in a kitchen has them; the cool-down with the door kept closed
// is the compact oven's and stays off.
void TestFakeOven::kitchenDefaults()
{
    FakeOven oven(m_log);
    SibAdapter::TunablesBlock tunables;
    // Register 480 is index 0 of the block, so 487, the shelf count, lands at index 7. The block
    // has to be filled before its getters are asked.
    for (int i = 0; i < 240; ++i)
        tunables.setValueByIndex(i, oven.value(480 + i));
    QVERIFY(tunables.getCookingPreheatAvailable());
    QVERIFY(tunables.getCookingCooldownAvailable());
    QVERIFY(!tunables.isSafeCooldownEnabled());
}

void TestFakeOven::reactions_data()
{
    QTest::addColumn<QString>("preset");   // board-side state before
    QTest::addColumn<QString>("writes");   // the panel's writes, in order
    QTest::addColumn<QString>("expected"); // registers afterwards
    QTest::addColumn<int>("answers");      // shutdown answers counted
    QTest::addColumn<int>("restarts");

    // The off-mask is at 91 and 92, the on-mask at 89 and 90, and the outputs at 146 and 147.
    // 0x00ff without 0x000f leaves 0x00f0, and adding 0x0100 gives 0x01f0; the second word loses
    // its bit and reads 0.
    QTest::newRow("outputs: off-mask, then on-mask")
        << "146:0x00ff,0x0001" << "91:0x000f,0x0001;89:0x0100,0" << "146:0x01f0,0" << 0 << 0;
    // One write covers 89 to 92 and names the same bit in both masks. The bit stays on because the
    // off-mask is worked first; the other order would leave 0.
    QTest::newRow("outputs: both masks in one write, off first")
        << "146:0x0001,0" << "89:0x0001,0,0x0001,0" << "146:0x0001,0" << 0 << 0;
    QTest::newRow("main contactor on") << "" << "107:1" << "244:1" << 0 << 0;
    QTest::newRow("main contactor off again") << "" << "107:5;107:0" << "244:0" << 0 << 0;
    // The register reads 1 before and after, so the count of 2 is what shows that both answers
    // were taken.
    QTest::newRow("shutdown answer keeps the request standing")
        << "137:1" << "137:2;137:2" << "137:1" << 2 << 0;
    QTest::newRow("shutdown answer without a request is ignored")
        << "" << "137:2" << "137:0" << 0 << 0;
    QTest::newRow("late shutdown answer keeps the withdrawal")
        << "137:3" << "137:2" << "137:3" << 0 << 0;
    // The command in register 0 clears itself, and 136 goes back to 1 although the panel had
    // written 0. Door, status words and shelf count read as in the power-on image.
    QTest::newRow("restart clears commands and process states")
        << "139:5,0,60;146:7;169:1,21,1,0,0;244:1" << "136:0;17:3;0:1"
        << "0:0;17:0;136:1;139:0,0,0;146:0;169:0,0;244:0;166:2;240:2,2;487:10" << 0 << 1;
    QTest::newRow("restart ignores other values") << "" << "0:2" << "0:2;136:1" << 0 << 0;
    // Writing 1 into 112 brings back 10 for the 3 at 487 and 16 for the 17 at 480, and the command
    // word itself returns to 0.
    QTest::newRow("reset tunables restores the factory values")
        << "" << "487:3;480:17;112:1" << "487:10;480:16;112:0" << 0 << 0;
    QTest::newRow("date and time are kept as written")
        << "" << "104:3591,773,2024" << "104:3591,773,2024" << 0 << 0;
    // The one-word write replaces the first word of the report; 21 and 1 behind it stay as they
    // were.
    QTest::newRow("error confirmation stays until the next report")
        << "169:1,21,1,0,0" << "169:4" << "169:4,21,1" << 0 << 0;
    QTest::newRow("booted") << "" << "243:1;136:0" << "243:1;136:0" << 0 << 0;
}

void TestFakeOven::reactions()
{
    QFETCH(QString, preset);
    QFETCH(QString, writes);
    QFETCH(QString, expected);
    QFETCH(int, answers);
    QFETCH(int, restarts);

    FakeOven oven(m_log);
    // The preset goes in through set(), which is a board-side change and does not count as a write
    // of the panel.
    for (const auto& run : runs(preset))
        QVERIFY(oven.set(run.first, run.second));
    // One run is one write: runs split by ';' reach the oven as separate writes, while values
    // joined by ',' arrive together. Rows about masks depend on that difference.
    for (const auto& run : runs(writes))
        QVERIFY(oven.write(QStringLiteral("sim"), run.first, run.second.size(), run.second.constData()));
    for (const auto& run : runs(expected)) {
        for (int i = 0; i < run.second.size(); ++i)
            QCOMPARE(oven.value(run.first + i), run.second[i]);
    }
    // The counters show reactions that the registers alone would not, such as an answer that
    // leaves 137 unchanged.
    QCOMPARE(oven.shutdownAcknowledgements(), answers);
    QCOMPARE(oven.restarts(), restarts);
}

void TestFakeOven::writeLog()
{
    // Two good writes are mixed with refused and empty ones, and the list must hold the two good
    // ones in order.
    FakeOven oven(m_log);
    const quint16 mode = 3;
    const quint16 step[21] = { 1, 2, 3 };
    QVERIFY(oven.write(QStringLiteral("sim"), 17, 1, &mode));
    QVERIFY(oven.write(QStringLiteral("rtu"), 18, 21, step));
    // Refused and empty writes leave no trace.
    QVERIFY(!oven.write(QStringLiteral("sim"), 2040, 21, step));
    QVERIFY(!oven.write(QStringLiteral("sim"), -1, 1, &mode));
    // A write of no registers succeeds, unlike the refused ones above, but still adds no entry.
    QVERIFY(oven.write(QStringLiteral("sim"), 17, 0, &mode));
    quint16 out[2] = {};
    // The register space ends at 2047: two words from 2047 run past it and are refused, two words
    // from 2046 just fit.
    QVERIFY(!oven.read(2047, 2, out));
    QVERIFY(oven.read(2046, 2, out));

    const QVector<FakeOven::Write> writes = oven.writes();
    QCOMPARE(writes.size(), 2);
    QCOMPARE(writes[0].source, QStringLiteral("sim"));
    QCOMPARE(writes[0].address, 17);
    QCOMPARE(writes[0].values, QVector<quint16>({ 3 }));
    QCOMPARE(writes[1].source, QStringLiteral("rtu"));
    QCOMPARE(writes[1].values.size(), 21);
    // The array names three values and the language fills the rest with 0, so the fourth logged
    // value is 0.
    QCOMPARE(writes[1].values.mid(0, 4), QVector<quint16>({ 1, 2, 3, 0 }));
    QVERIFY(writes[0].msecs >= 0);
    QVERIFY(writes[1].msecs >= writes[0].msecs);

    // A board-side change is no write of the panel.
    QVERIFY(oven.set(159, { 30000 }));
    QCOMPARE(oven.writes().size(), 2);

    // A power-up empties the list of writes along with the registers, so 17 no longer holds the 3
    // written above.
    oven.powerUp();
    QVERIFY(oven.writes().isEmpty());
    QCOMPARE(int(oven.value(17)), 0);
}

void TestFakeOven::demoDoorInputs_data()
{
    QTest::addColumn<bool>("opened");
    QTest::addColumn<int>("inputs");

    // The panel's door switch: input 0 = not open, input 1 = open.
    QTest::newRow("door opened") << true << 0x0001;
    QTest::newRow("door closed") << false << 0x0002;
}

void TestFakeOven::demoDoorInputs()
{
    QFETCH(bool, opened);
    QFETCH(int, inputs);

    FakeOven oven(m_log);
    // This replaces the whole register, so the closed-door bit of the power-on image is gone and
    // the inputs set below must bring in the door bits themselves.
    QVERIFY(oven.set(166, { 0x8000 })); // the pump input is no door contact
    QVERIFY(oven.setDigitalInput(0, !opened));
    QVERIFY(oven.setDigitalInput(1, opened));
    // Input 0 shows up as bit 1 (0x0002) and input 1 as bit 0 (0x0001). The 0x8000 must survive,
    // as setting one input may not touch the others.
    QCOMPARE(int(oven.value(166)), 0x8000 | inputs);
    // Inputs run from 0 to 15; a number outside is refused and leaves the register as it was.
    QVERIFY(!oven.setDigitalInput(16, true));
    QVERIFY(!oven.setDigitalInput(-1, true));
    QCOMPARE(int(oven.value(166)), 0x8000 | inputs);
}

KAVREL_TEST_GUILESS_MAIN(TestFakeOven)
#include "tst_fakeoven.moc"
