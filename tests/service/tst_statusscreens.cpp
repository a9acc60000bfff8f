// The fan and gas status controllers with a clock the test sets: the board
// reads their registers only while a page is shown, the page is told at
// most once per wall-clock second, and the gas page shows one burner.

#include "RecordingLink.h"
#include "TestRegistry.h"

#include "service/FanStatusViewController.h"
#include "service/GasStatusViewController.h"

#include <QDateTime>

namespace {

// Feeds numbered records to the two controllers and checks which word each getter returns and how
// often the page is notified. The helpers fill a record with consecutive numbers, so a value read
// back tells which word it came from. Records reach a controller either by a direct call or
// through the link's signals, and the second way needs the event loop to run before anything is
// checked. Where time matters, both controllers read a variable of the test instead of the system
// clock.
qint64 at(const char* time)
{
    return QDateTime(QDate(2024, 3, 5), QTime::fromString(QLatin1String(time), QStringLiteral("hh:mm:ss.zzz")))
        .toMSecsSinceEpoch();
}

// Word i holds first + i, so fans(100) carries 100 to 111.
SibAdapter::FanStatusInfo fans(unsigned short first)
{
    SibAdapter::FanStatusInfo info;
    for (unsigned i = 0; i < 12; ++i)
        info.setWord(i, quint16(first + i));
    return info;
}

// Burner words in register order: convection 1, steam, convection 2.
SibAdapter::GasStatusInfo burners(unsigned short convection1, unsigned short steam, unsigned short convection2)
{
    SibAdapter::GasStatusInfo info;
    // Each burner has a block of twelve words, starting at 0, 12 and 24. With burners(100, 200,
    // 300), word 13 is the second word of the steam block and holds 201.
    for (unsigned i = 0; i < 12; ++i) {
        info.setWord(i, quint16(convection1 + i));
        info.setWord(12 + i, quint16(steam + i));
        info.setWord(24 + i, quint16(convection2 + i));
    }
    return info;
}

} // namespace

class TestStatusScreens : public QObject
{
    Q_OBJECT
private slots:
    void readingFollowsThePage();
    void oneNoticePerSecond_data();
    void oneNoticePerSecond();
    void fanWords();
    void burnerSelection();
    void statusText_data();
    void statusText();
};

void TestStatusScreens::readingFollowsThePage()
{
    RecordingLink link;
    FanStatusViewController fan(&link);
    GasStatusViewController gas(&link);
    emit fan.screenEntered();
    emit gas.screenEntered();
    emit gas.screenExited();
    emit fan.screenExited();
    // The list is compared whole, so it also shows that constructing a controller enables nothing
    // and that each page switches its own reading alone.
    QCOMPARE(link.calls, QStringList({"enableFanStatusInfo", "enableGasStatusInfo", "disableGasStatusInfo",
                                      "disableFanStatusInfo"}));
}

void TestStatusScreens::oneNoticePerSecond_data()
{
    QTest::addColumn<QStringList>("times");
    QTest::addColumn<int>("notices");

    QTest::newRow("two in one second") << QStringList{"12:00:00.100", "12:00:00.900"} << 1;
    // One millisecond apart, yet two notices: what counts is the change of the second, not the
    // time since the last notice.
    QTest::newRow("across a second's edge") << QStringList{"12:00:00.999", "12:00:01.000"} << 2;
    // Four records fall into the first second and three into the next.
    QTest::newRow("ten a second for two seconds")
        << QStringList{"12:00:00.050", "12:00:00.150", "12:00:00.250", "12:00:00.950", "12:00:01.050",
                       "12:00:01.150", "12:00:01.950"}
        << 2;
    // A clock set back also starts a new second. A test for a later second would stay silent until
    // the clock had caught up.
    QTest::newRow("back to an earlier second") << QStringList{"12:00:05.000", "12:00:04.500"} << 2;
}

void TestStatusScreens::oneNoticePerSecond()
{
    QFETCH(QStringList, times);
    QFETCH(int, notices);

    // The lambdas capture this by reference, so an assignment moves the clock of both controllers
    // at once. It is declared ahead of them and so outlives them.
    qint64 now = 0;
    RecordingLink link;
    FanStatusViewController fan(&link, [&now] { return now; }, nullptr);
    GasStatusViewController gas(&link, [&now] { return now; }, nullptr);
    QSignalSpy fanNotices(&fan, &FanStatusViewController::valueChanged);
    QSignalSpy gasNotices(&gas, &GasStatusViewController::valueChanged);

    // The records arrive from the link's signals, queued.
    unsigned short n = 0;
    for (const QString& time : times) {
        now = at(time.toLatin1().constData());
        // n goes up twice in a pass, so the fan record gets the odd numbers and the gas record the
        // even ones. After two passes n is 4, with fans(3) and a steam block starting at 4 as the
        // last records.
        emit link.fanInfoReceived(fans(++n));
        emit link.gasInfoReceived(burners(0, ++n, 0));
        // Delivers the queued records while the clock still shows their time. Run once after the
        // loop, it would handle them all at the last time and give a single notice.
        QCoreApplication::processEvents();
    }
    QCOMPARE(fanNotices.count(), notices);
    QCOMPARE(gasNotices.count(), notices);
    // Later records of a second are kept, and read at the next notice.
    QCOMPARE(fan.getCurrent1(), int(n - 1));
    // The error message is the second word of the steam block, hence n + 1: 5 after two passes.
    QCOMPARE(gas.getErrorMessage(), int(n) + 1);
}

void TestStatusScreens::fanWords()
{
    RecordingLink link;
    FanStatusViewController fan(&link);
    // Before the first record the values read as zero.
    QCOMPARE(fan.getTemperature2(), 0);
    fan.receiveFanInfo(fans(100));
    const char* const names[] = {"current1", "speed1", "powerPercentage1", "velocity1", "voltage1", "temperature1",
                                 "current2", "speed2", "powerPercentage2", "velocity2", "voltage2", "temperature2"};
    for (int i = 0; i < 12; ++i)
        QCOMPARE(fan.property(names[i]).toInt(), 100 + i);
    // Raw words, unsigned.
    SibAdapter::FanStatusInfo high;
    // Read as a signed 16-bit number this would be -1.
    high.setWord(5, 65535);
    fan.receiveFanInfo(high);
    QCOMPARE(fan.getTemperature1(), 65535);
}

void TestStatusScreens::burnerSelection()
{
    RecordingLink link;
    GasStatusViewController gas(&link);
    // The error message is the second word of a block, so 101, 201 or 301 names the burner being
    // shown.
    const SibAdapter::GasStatusInfo info = burners(100, 200, 300);

    // The steam burner at first.
    gas.receiveGasInfo(info);
    QCOMPARE(gas.getErrorMessage(), 201);

    // A new type takes effect with the next record.
    gas.setBurnerType(1);
    QCOMPARE(gas.getErrorMessage(), 201);
    gas.receiveGasInfo(info);
    QCOMPARE(gas.getErrorMessage(), 101);

    gas.setBurnerType(2);
    gas.receiveGasInfo(info);
    QCOMPARE(gas.getErrorMessage(), 301);

    // An unknown type keeps the burner.
    gas.setBurnerType(3);
    gas.receiveGasInfo(info);
    QCOMPARE(gas.getErrorMessage(), 301);
    gas.setBurnerType(-1);
    gas.receiveGasInfo(info);
    QCOMPARE(gas.getErrorMessage(), 301);

    // The selection still stands at convection 2, and the record below fills just the steam block.
    gas.setBurnerType(0);
    SibAdapter::GasStatusInfo words;
    // The ionisation current is the high byte of its word: 0x1234 gives 0x12, or 18. The other
    // getters return their word unchanged.
    const quint16 steam[12] = {0, 7, 3, 2900, 3000, 55, 0x1234, 12000, 4, 3600, 7200, 9};
    words.setWords(12, steam, 12);
    gas.receiveGasInfo(words);
    QCOMPARE(gas.getIgnitionAttempts(), 3);
    QCOMPARE(gas.getCurrentFanSpeed(), 2900);
    QCOMPARE(gas.getCurrentRequestedFanSpeed(), 3000);
    QCOMPARE(gas.getIonisationCurrent(), 0x12);
    QCOMPARE(gas.getNoOfIgnitions(), 12000);
    QCOMPARE(gas.getTotalErrors(), 4);
    QCOMPARE(gas.getBurnerActive(), 3600);
    QCOMPARE(gas.getBurnerAvailable(), 7200);
    QCOMPARE(gas.getCommunicationRetries(), 9);
}

void TestStatusScreens::statusText_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<QString>("status");

    // Bit 0 is heat demand, bit 1 flame and bit 2 fault. The names are joined in that order, so
    // 0b101 gives the first and the last.
    QTest::newRow("none") << 0 << QString();
    QTest::newRow("heat demand and fault") << 0b101 << QStringLiteral("HeatDemand, FaultPending");
    QTest::newRow("flame only") << 0b010 << QStringLiteral("FlameOn");
    QTest::newRow("all three, higher bits ignored") << 0xFFFF << QStringLiteral("HeatDemand, FlameOn, FaultPending");
}

void TestStatusScreens::statusText()
{
    QFETCH(int, bits);
    QFETCH(QString, status);

    RecordingLink link;
    GasStatusViewController gas(&link);
    SibAdapter::GasStatusInfo info;
    // Word 12 opens the steam block, which a new controller shows without a call of setBurnerType.
    info.setWord(12, quint16(bits));
    gas.receiveGasInfo(info);
    QCOMPARE(gas.getStatus(), status);
    QCOMPARE(gas.property("status").toString(), status);
}

KAVREL_TEST_GUILESS_MAIN(TestStatusScreens)
#include "tst_statusscreens.moc"
