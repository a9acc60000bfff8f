// The register records: word layout, clamping, bit fields and text packing.

#include "sib/SibAdapter.h"

#include "TestRegistry.h"

#include <sstream>

using namespace SibAdapter;

class TestSibAdapter : public QObject
{
    Q_OBJECT

private slots:
    void cookingProcess();
    void cookingProcessClamps_data();
    void cookingProcessClamps();
    void cleaningFactories_data();
    void cleaningFactories();
    void cleaningRawData();
    void gpioMasks();
    void lampAndSignal();
    void fanCommand();

    void inputsAndStatusRecords();
    void limits();
    void assertionInfo();

    void ovenConfig();
    void stringPacking_data();
    void stringPacking();
    void versionTexts();
    void metaTypesRegistered();
};

void TestSibAdapter::cookingProcess()
{
    CookingProcess p;
    // A fresh record already holds 2000 in words 2 and 3, the lower bound that the clamping test
    // finds for both fields.
    QCOMPARE(p.word(2), 2000);
    QCOMPARE(p.word(3), 2000);
    p.setStepIndex(2);
    p.setNumberOfSteps(5);
    // The two setters share word 4: the number of steps is in the high byte, the step index in the
    // low byte. Setting the index again must leave the 5 above it alone.
    QCOMPARE(p.word(4), 0x0502);
    p.setStepIndex(3);
    QCOMPARE(p.word(4), 0x0503);
    p.setTormeloTimes(4, 300);
    // 300 is 0x12C and is cut to its low byte 0x2C, so the excess bit does not spill into the 4 in
    // the high byte.
    QCOMPARE(p.word(15), 0x042C);
    p.setLtStep(true);
    p.setSafeCooldown(true);
    p.setHotSmoker(true);
    p.setHotSmoker(false);
    // The two flags left on make up bits 0 and 3. The third was set and cleared again, so it must
    // leave no trace and must not disturb its neighbours in the word.
    QCOMPARE(p.word(17), 0x0009);
    p.setFanSpeed(3);
    QCOMPARE(p.word(8), 60);

    const CookingProcess stop = CookingProcess::createStopCooking();
    QCOMPARE(stop.word(0), 0);
    QCOMPARE(stop.word(1), 0);
    // A stop record is told by word 7; its temperature word keeps the default 2000 and is not
    // zeroed.
    QCOMPARE(stop.word(7), 1);
    QCOMPARE(stop.word(2), 2000);

    std::ostringstream out;
    stop.print(out);
    // Splitting gives one piece more than there are line breaks, so 22 pieces mean 21 breaks in
    // the printed record.
    QCOMPARE(QString::fromStdString(out.str()).split('\n').size(), 22);
    QVERIFY(QString::fromStdString(out.str()).startsWith("0\n0\n2000\n2000\n"));
}

void TestSibAdapter::cookingProcessClamps_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<unsigned int>("value");
    QTest::addColumn<int>("word");
    QTest::addColumn<unsigned int>("expected");
    QTest::newRow("temperature low") << "temperature" << 1500u << 2 << 2000u;
    QTest::newRow("temperature high") << "temperature" << 30000u << 2 << 25000u;
    QTest::newRow("temperature inside") << "temperature" << 18050u << 2 << 18050u;
    // The second temperature field shares the floor of 2000 but has its own, lower ceiling of
    // 9900.
    QTest::newRow("ctc high") << "ctc" << 9950u << 3 << 9900u;
    QTest::newRow("ctc low") << "ctc" << 0u << 3 << 2000u;
    // A day has 86400 seconds, so the largest time kept is 86399. It needs more than 16 bits and
    // is spread over words 5 and 6.
    QTest::newRow("time over a day") << "time" << 90000u << 5 << 86399u;
    QTest::newRow("time") << "time" << 65538u << 5 << 65538u;
}

void TestSibAdapter::cookingProcessClamps()
{
    QFETCH(QString, field);
    QFETCH(unsigned int, value);
    QFETCH(int, word);
    QFETCH(unsigned int, expected);
    CookingProcess p;
    if (field == "temperature")
        p.setTemperature(static_cast<unsigned short>(value));
    else if (field == "ctc")
        p.setCtc(static_cast<unsigned short>(value));
    else
        p.setTime(value);
    // The time is stored high word first: 65538 is 65536 + 2, so word 5 holds 1 and word 6 holds
    // 2. The getter must join them to the same number again.
    if (field == "time") {
        QCOMPARE(p.word(5), expected >> 16);
        QCOMPARE(p.word(6), expected & 0xFFFF);
        QCOMPARE(p.getTime(), expected);
    } else {
        QCOMPARE(static_cast<unsigned int>(p.word(static_cast<unsigned int>(word))), expected);
    }
}

void TestSibAdapter::cleaningFactories_data()
{
    QTest::addColumn<int>("factory");
    QTest::addColumn<QList<int>>("words"); // index, value pairs
    QTest::newRow("stop") << 0 << QList<int>{0, 2, 1, 0, 2, 0, 40, 3000};
    QTest::newRow("cancel") << 1 << QList<int>{0, 7, 1, 0, 2, 0, 40, 3000};
    QTest::newRow("prime detergent") << 2 << QList<int>{0, 3, 1, 769, 2, 60, 3, 1, 5, 60, 6, 0, 40, 3000};
    QTest::newRow("prime care") << 3 << QList<int>{0, 3, 1, 769, 2, 60, 3, 0, 6, 1, 8, 60, 40, 3000};
    QTest::newRow("add flasks") << 4 << QList<int>{0, 7, 1, 769, 2, 1, 40, 3000};
    QTest::newRow("add care") << 5 << QList<int>{0, 8, 1, 769, 2, 1, 40, 3000};
}

void TestSibAdapter::cleaningFactories()
{
    QFETCH(int, factory);
    QFETCH(QList<int>, words);
    // The order here must match the numbers in the factory column, which serve as indexes into
    // this array.
    const CleaningProcess steps[] = {
        CleaningProcess::createStopCleaning(),
        CleaningProcess::createCancelCleaning(CleaningProcess::ProcessStateAddFlasks),
        CleaningProcess::createPrimeDetergent(),
        CleaningProcess::createPrimeCare(),
        CleaningProcess::createAddFlasks(),
        CleaningProcess::createAddCare(),
    };
    const CleaningProcess& step = steps[factory];
    // Counting the non-zero words of the whole record catches a factory that sets a word its row
    // does not list. For "stop" the row lists 2 in word 0 and 3000 in word 40, so exactly two
    // words may differ from zero; listed zeros are compared but not counted.
    int nonZero = 0;
    for (unsigned int i = 0; i < step.size(); ++i)
        nonZero += step.word(i) != 0;
    int expectedNonZero = 0;
    for (int i = 0; i < words.size(); i += 2) {
        QCOMPARE(static_cast<int>(step.word(static_cast<unsigned int>(words[i]))), words[i + 1]);
        expectedNonZero += words[i + 1] != 0;
    }
    QCOMPARE(nonZero, expectedNonZero);
}

void TestSibAdapter::cleaningRawData()
{
    // 100 bytes make 50 words, low byte first: 0x34, 0x12 become 0x1234, and byte 99 is the high
    // byte of word 49, hence 0x7F00.
    QByteArray raw(100, 0);
    raw[0] = 0x34;
    raw[1] = 0x12;
    raw[99] = 0x7F;
    CleaningProcess p;
    p.setRawData(raw);
    QCOMPARE(p.word(0), 0x1234);
    QCOMPARE(p.word(49), 0x7F00);
    CleaningProcess q;
    // This variant gets a bare pointer without a length, so the caller has to supply the full
    // image, here all 100 bytes.
    q.setLowRawData(raw.constData());
    QCOMPARE(q, p);
    // A short image fills what it has and clears the rest.
    p.setRawData(QByteArray("\x01\x00\x02", 3));
    // The length 3 is passed explicitly because the text has a zero byte inside. The third byte
    // has no partner and becomes the low byte of word 1; word 49, 0x7F00 before, is cleared.
    QCOMPARE(p.word(0), 1);
    QCOMPARE(p.word(1), 2);
    QCOMPARE(p.word(49), 0);
}

void TestSibAdapter::gpioMasks()
{
    GPIO g;
    g.set(GPIO::DrainPump | GPIO::CoolingFans, true);
    // Switching off moves the bits from the on mask to the off mask, so a pin is not left in both
    // when a later call reverses an earlier one.
    g.set(GPIO::DrainPump | GPIO::CoolingFans, false);
    QCOMPARE(g.getOnMask(), 0u);
    QCOMPARE(g.getOffMask(), static_cast<unsigned int>(GPIO::DrainPump | GPIO::CoolingFans));

    GPIO t;
    // An output in neither mask is toggled to on first; the next toggle sends it to the off mask.
    t.toggle(GPIO::Smoker);
    QCOMPARE(t.getOnMask(), static_cast<unsigned int>(GPIO::Smoker));
    QCOMPARE(t.getOffMask(), 0u);
    t.toggle(GPIO::Smoker);
    QCOMPARE(t.getOnMask(), 0u);
    QCOMPARE(t.getOffMask(), static_cast<unsigned int>(GPIO::Smoker));

    t.setAll(0x0000F00F);
    // Here the off mask is the complement of the given value over all 32 bits, so each output is
    // driven one way or the other.
    QCOMPARE(t.getOffMask(), 0xFFFF0FF0u);
    t.turnAllOff();
    QCOMPARE(t.getOnMask(), 0u);
    // Turning all off replaces the masks: the upper 16 bits that setAll() had put into the off
    // mask are gone again.
    QCOMPARE(t.getOffMask(), 0x0000FFFFu);

    const GPIO::Status s(0x80000002u);
    // One matching bit is enough when several are asked for. Spritzer is 0x80, as the partial GPIO
    // write in tst_sibcommunication.cpp shows, and that bit is not in this status.
    QVERIFY(s.isSet(GPIO::Smoker | GPIO::Spritzer));
    QVERIFY(s.isSet(GPIO::BoilerHeating2));
    QVERIFY(!s.isSet(GPIO::Vedadeziva));
}

void TestSibAdapter::lampAndSignal()
{
    LampAndSignal l;
    l.setSignalBuzzer(true);
    l.setLampState(true);
    // The lamp fills the low byte with 0xFF and the buzzer is bit 0x0800, so switching the lamp
    // off clears the low byte and keeps the buzzer.
    QCOMPARE(l.getValue(), 0x08FF);
    l.setLampState(false);
    QCOMPARE(l.getValue(), 0x0800);
    l.setSignalRed(true, true);
    l.setSignalGreen(true, false);
    // The signal bits add up on top of the buzzer to 0x4D00; neither call clears what an earlier
    // one set.
    QCOMPARE(l.getValue(), 0x0800 | 0x0400 | 0x4000 | 0x0100);
    // The constructor yields 1 and not the 0xFF that setLampState(true) writes, so the two are not
    // interchangeable.
    QCOMPARE(LampAndSignal(true).getValue(), 1);
}

void TestSibAdapter::fanCommand()
{
    const FanCommand d;
    QCOMPARE(d.getFan(), 0);
    QCOMPARE(d.word(0), 0);
    QCOMPARE(d.word(3), 120);
    const FanCommand c(2, true, 60, -1, 120);
    QVERIFY(c.isActive());
    QCOMPARE(c.word(1), 60);
    // The fourth argument is stored as a flag: -1 becomes 0 and 1 stays 1, so no negative number
    // reaches the register.
    QCOMPARE(c.word(2), 0);
    QCOMPARE(FanCommand(1, true, 60, 1, 99).word(2), 1);
    const FanCommand off(1, false);
    QVERIFY(!off.isActive());
    QCOMPARE(off.word(3), 120);
}

void TestSibAdapter::inputsAndStatusRecords()
{
    Inputs in;
    // Words 0 to 20 arrive as one run and the last two singly, as in the status cycle, where
    // registers 148 to 168 lie together while 269 and 251 lie apart.
    unsigned short regs[21];
    std::fill(regs, regs + 21, 29315);
    in.setWords(0, regs, 21);
    in.setWord(21, 30315);
    in.setWord(22, 7);
    QCOMPARE(in.getOvenChamberTempInKelvin(), 29315);
    QCOMPARE(in.getCtcTempInKelvin(), 30315);
    QCOMPARE(in.getFlowMeter(), 7);

    Inputs door;
    door.setWord(18, 0x0002);
    // The digital inputs share word 18, and their getters return 0 or 1 and not the mask: bit 1
    // gives the door contact, bit 15 the pump.
    QCOMPARE(door.getDigDoorNC(), 1);
    door.setWord(18, 0x8000);
    QCOMPARE(door.getDigDoorNC(), 0);
    QCOMPARE(door.getDigPump(), 1);
    QCOMPARE(door.getDigDoorNO() + door.getDigMainSwitchOff() + door.getDigVedadeziva(), 0);
    Inputs closed;
    closed.setDoorClosed();
    QCOMPARE(closed.word(18), 0x0002);
    // The closed door has to be set explicitly; a default record does not have that bit.
    QVERIFY(closed != Inputs());

    OvenStatus o;
    o.setMainContactorStatus(7);
    // The raw 7 comes back as 1, so callers may compare the contactor status with 1.
    QCOMPARE(o.getMainContactorStatus(), 1);
    QCOMPARE(DoorStatus().getStatus(), 3);

    CookingProcessStatus c;
    c.setWord(1, 1);
    c.setWord(2, 2);
    // The remaining time is high word first: word 1 counts 65536 and word 2 adds 2. The limits
    // below use the opposite order.
    QCOMPARE(c.getRemainingTime(), 65538u);
}

void TestSibAdapter::limits()
{
    const Limits open;
    // An unset limit pair has 0 in its low half and 0xFFFF in its high half, and nothing is
    // locked.
    QCOMPARE(open.getSteam(), 0xFFFF0000u);
    QCOMPARE(open.getEcoCombi(), 0xFFFF0000u);
    QVERIFY(open.isSmokerAvailable());

    Limits l;
    unsigned short first[19];
    unsigned short second[12];
    for (int i = 0; i < 19; ++i)
        first[i] = static_cast<unsigned short>(i + 1);
    for (int i = 0; i < 12; ++i)
        second[i] = static_cast<unsigned short>(101 + i);
    // The record is filled in two runs because its registers are not adjacent on the board: 19
    // words, then 12 more from word 19 on. Different number ranges, from 1 and from 101, tell
    // which run a value came from.
    l.setWords(0, first, 19);
    l.setWords(19, second, 12);
    // Low word first: word 0 holds 1 and word 1 holds 2, which gives 1 + 2 * 65536.
    QCOMPARE(l.getSteam(), 1u | (2u << 16));
    QCOMPARE(l.getDeltaTSteam(), 101u | (102u << 16));
    QCOMPARE(l.getEcoCombi(), 111u | (112u << 16));
    // Lock word 19 = bits 0, 1, 4.
    QVERIFY(!l.isSmokerAvailable());
    QVERIFY(!l.isNebrovarAvailable());
    // A set bit locks a function, so a feature whose bit is missing from binary 10011 stays
    // available.
    QVERIFY(l.isTormeloAvailable());
    QVERIFY(!l.isAdditionalSteamAvailable());

    QVERIFY(l.isCtcAvailable());
    l.setWord(16, 0xFFFF);
    // One 0xFFFF in the pair of words 16 and 17 does not yet mean absent; both must hold it.
    QVERIFY(l.isCtcAvailable());
    l.setWord(17, 0xFFFF);
    QVERIFY(!l.isCtcAvailable());
}

void TestSibAdapter::assertionInfo()
{
    AssertionInfo a;
    QVERIFY(!a.isAssertion());
    // Word 16 is the line number, and 0xFFFF there counts as no assertion just like a fresh
    // record, while 0xFFFE is an ordinary line.
    a.setWord(16, 0xFFFF);
    QVERIFY(!a.isAssertion());
    a.setWord(16, 0xFFFE);
    QVERIFY(a.isAssertion());
    // A name of exactly 32 characters does not run into the line number.
    const std::string name = "abcdefghijklmnopqrstuvwxyz012345";
    convertStringToRegisters(name, a.data(), 16);
    // 32 characters fill all 16 words and leave no room for a terminating zero. Word 16 still
    // holds 0xFFFE, so reading one word too far would add characters to the name.
    QCOMPARE(a.getFilename(), QString::fromStdString(name));
    a.setWord(17, 0x0800);
    a.setWord(18, 0x1234);
    QCOMPARE(a.getPCAddress(), 0x08001234u);
}

void TestSibAdapter::ovenConfig()
{
    OvenConfig c;
    // The serial number has the first character in the high byte, 0x4142 being "AB", unlike the
    // texts that are packed low byte first.
    const unsigned short serial[] = {0x4142, 0x4344, 0x4546, 0x4748, 0x494A, 0x4B4C};
    c.setWords(2, serial, 6);
    QCOMPARE(c.getSerialNumber(), QStringLiteral("ABCDEFGHIJKL"));
    c.setWord(4, 0x0046);
    // The zero high byte in word 4 ends the text after "ABCD", although the low byte and the words
    // behind it still hold characters.
    QCOMPARE(c.getSerialNumber(), QStringLiteral("ABCD"));

    // The record has 120 words, so 120 is the first index outside: reading gives 0 and writing
    // changes nothing.
    QCOMPARE(c.getValueByIndex(120), 0);
    const OvenConfig before = c;
    c.setValueByIndex(120, 5);
    QCOMPARE(c, before);

    QCOMPARE(OvenConfig::getOvenModelString(static_cast<OvenConfig::OvenModel>(7)), QStringLiteral("unkown"));
    QCOMPARE(OvenConfig::getHumanReadableOvenModel(static_cast<OvenConfig::OvenModel>(7)), QStringLiteral("unkown"));
    QSet<QString> codes;
    for (int m = 0; m <= 6; ++m)
        codes.insert(OvenConfig::getOvenModelString(static_cast<OvenConfig::OvenModel>(m)));
    // The set drops duplicates, so a size of 7 proves that the models 0 to 6 have distinct codes.
    QCOMPARE(codes.size(), 7);

    c.setValueByIndex(OvenConfig::getOvenConfigFlagsOffset(), 0x0841);
    QVERIFY(c.isElectric());
    QVERIFY(c.hasCTC());
    QVERIFY(c.isTolk());
    QVERIFY(!c.isGas() && !c.isBoiler() && !c.hasSmoker());
    c.setGas(true);
    c.setElectric(false);
    // Gas is bit 1 and electric bit 0: 0x0841 becomes 0x0842, and the flags in bits 6 and 11
    // survive both setters.
    QCOMPARE(c.getValueByIndex(33), 0x0842);
    c.setBrevante(true);
    QVERIFY(c.isBrevante());
    QVERIFY(!c.isPreheatInAlgo());
}

void TestSibAdapter::stringPacking_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("short") << QByteArray("0800-123") << QByteArray("0800-123");
    QTest::newRow("exactly 20") << QByteArray("01234567890123456789") << QByteArray("01234567890123456789");
    // The field takes 20 bytes. A text of exactly 20 fills it without a terminator, while a longer
    // one is cut to 19 so that a zero remains at the end.
    QTest::newRow("25 cut to 19") << QByteArray("0123456789012345678912345") << QByteArray("0123456789012345678");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestSibAdapter::stringPacking()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, stored);
    TunablesBlock b;
    // The field covers words 164 to 173; marks in the words on either side reveal a write past its
    // edges.
    b.setValueByIndex(163, 0xAAAA);
    b.setValueByIndex(174, 0xBBBB);
    b.setServiceTelephoneNumber(QString::fromLatin1(text));
    QCOMPARE(QByteArray::fromStdString(getStringFromRegisters(b.data() + 164, 10)), stored);
    QCOMPARE(b.getValueByIndex(163), 0xAAAA);
    QCOMPARE(b.getValueByIndex(174), 0xBBBB);
    if (text.size() == 20)
        QCOMPARE(b.getValueByIndex(173), ('9' << 8) | '8');
    if (text.size() > 20)
        QCOMPARE(b.getValueByIndex(173) >> 8, 0);
    // First character in the low byte.
    if (!text.isEmpty())
        QCOMPARE(b.getValueByIndex(164) & 0xFF, static_cast<int>(text[0]));
}

void TestSibAdapter::versionTexts()
{
    Version v(QStringLiteral("12345678901234567890"), QStringLiteral("hw"));
    // Version texts are cut to the full 16 characters of their 8 words, without the byte that the
    // telephone number gives up for a terminator.
    QCOMPARE(v.getSoftwareVersion(), QStringLiteral("1234567890123456"));
    QCOMPARE(v.getHardwareVersion(), QStringLiteral("hw"));
    QCOMPARE(v.word(0), ('2' << 8) | '1');
    v.setHardwareVersion(QStringLiteral("x"));
    // The whole word equals 'x', so the 'w' that "hw" had left in the high byte is cleared when a
    // shorter text is stored.
    QCOMPARE(v.word(8), 'x');
    QCOMPARE(v.word(9), 0);
    QCOMPARE(Version().getSoftwareVersion(), QString());
}

void TestSibAdapter::metaTypesRegistered()
{
    registerMetaTypes();
    // Qt finds the types of queued arguments by name, as spelled in the signature, so the short
    // and the qualified spelling need separate entries.
    for (const char* name : {"SibAdapter::Inputs", "SibAdapter::GPIO::Status", "SetCookingProcess", "GPIO",
                             "GPIO::Status", "OperatingMode", "LampAndSignal", "FanCommand", "OvenStatus",
                             "CleaningProcess", "CleaningProcessStatus", "GasStatusInfo", "SibAdapter::Version",
                             "SibAdapter::TunablesBlock", "SibAdapter::AssertionInfo"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
    // The alias must lead to the same type id as the class; with an id of its own, values stored
    // under one name would not be read back under the other.
    QCOMPARE(QMetaType::type("SetCookingProcess"), qMetaTypeId<CookingProcess>());
}

KAVREL_TEST_APPLESS_MAIN(TestSibAdapter)
#include "tst_sibadapter.moc"
