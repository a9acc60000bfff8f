// The service screen's controller over the real service manager and oven
// state: the 32 outputs in bit order, every input and temperature read from
// the live records, the two checks at a hot chamber, and the fan requests.

#include "ServiceRig.h"
#include "TestRegistry.h"

#include "core/NotificationManager.h"
#include "core/NotificationViewController.h"
#include "core/TaskNotification.h"
#include "oven/TemperatureValues.h"
#include "service/ServiceViewController.h"

#include <QMetaProperty>

namespace {

// Acts on the controller as a QML page would, by writing its properties and emitting its signals,
// and compares the command strings the rig recorded with the expected ones. In the other direction
// the tests put words into the rig's records, let the link deliver them and read the controller's
// properties back. rig.take() hands over the commands recorded so far and empties the list, so a
// test calls it before an action to drop what the setup sent. The table below gives the property
// names in the order of the output bits, so an index into it is also a bit number.
const char* const outputNames[32] = {
    "vedadeziva", "smoker", "burnerFan", "reserved1", "dehumidificationFlap", "condenserWaterValve",
    "boilerFillValve", "spritzer", "reserved2", "spare1", "spare2", "neutralizerPump", "detergentPump",
    "circulationPump", "flushPump", "drainPump", "extractionHoodLow", "extractionHoodHigh", "signalTowerGreen",
    "signalTowerYellow", "signalTowerRed", "signalTowerBuzzer", "spare24V1", "spare24V2", "ovenHeatSink",
    "boilerHeatSink", "coolingFans", "doorMechanism", "convection1", "convection2", "boiler1", "boiler2"};

// Members are built in the order they stand here, after the base. The view controller takes the
// addresses of the two above it, and the service controller takes the base's manager and the view
// controller, so moving a line up would hand out a pointer to something not yet built.
struct ScreenRig : ServiceRig
{
    NotificationManager notificationManager{nullptr};
    TaskNotification tasks;
    NotificationViewController notifications{&notificationManager, &tasks};
    ServiceViewController controller{&manager, &notifications};
    QSignalSpy notices{&notifications, &NotificationViewController::messageNotificationRequested};
};

} // namespace

// Each test function builds its own rig, so no output, notice or recorded command carries over to
// the next test or data row.
class TestServiceScreen : public QObject
{
    Q_OBJECT
private slots:
    void outputsInBitOrder();
    void inputs_data();
    void inputs();
    void temperatures();
    void hotChamberChecks_data();
    void hotChamberChecks();
    void requests();
    void changesReachQml();
};

void TestServiceScreen::outputsInBitOrder()
{
    ScreenRig rig;
    rig.setWater(true, true);
    const QMetaObject* meta = rig.controller.metaObject();
    // Skips the properties inherited from QObject, so that index 0 here is the first one the
    // controller declares itself.
    const int first = meta->propertyOffset();
    for (int bit = 0; bit < 32; ++bit) {
        // Relies on the declaration order of the Q_PROPERTY lines: moving one, or putting a new
        // one ahead of the outputs, fails here even when its getter is right.
        const QMetaProperty property = meta->property(first + bit);
        QCOMPARE(property.name(), outputNames[bit]);
        QVERIFY(property.isWritable());

        // Read back from the board's output state.
        rig.setOutputs(1u << bit);
        // With a single bit set, all 32 properties are read, so a getter that looks at its
        // neighbour's bit fails as well as one that misses its own.
        for (int other = 0; other < 32; ++other)
            QCOMPARE(rig.controller.property(outputNames[other]).toBool(), other == bit);

        // Written through the manager.
        rig.take();
        // False goes into the off mask and true into the on mask, with the other mask zero, so one
        // write leaves the remaining outputs alone. For bit 5 the mask is 1 << 5 = 0x20, printed
        // with eight digits as 0x00000020.
        QVERIFY(property.write(&rig.controller, false));
        QVERIFY(property.write(&rig.controller, true));
        QCOMPARE(rig.take(), QStringList({QStringLiteral("sendGPIO on=0x00000000 off=0x%1").arg(1u << bit, 8, 16, QLatin1Char('0')),
                                          QStringLiteral("sendGPIO on=0x%1 off=0x00000000").arg(1u << bit, 8, 16, QLatin1Char('0'))}));
    }
}

void TestServiceScreen::inputs_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("bit");

    // Word is the index in the input record and bit the position within that 16-bit word. The rows
    // for word 18 use each of its bits once; those for word 19 use bits 8 to 12.
    const struct {
        const char* name;
        int word;
        int bit;
    } rows[] = {
        {"inVedadeziva", 18, 14}, {"inDoorNO", 18, 0}, {"inDoorNC", 18, 1}, {"inDoorVentNO", 18, 2},
        {"inDoorVentNC", 18, 3}, {"inOvenPressureSwitch", 18, 4}, {"inCleaningPressureSwitch", 18, 5},
        {"inMainContactorSense", 18, 6}, {"inGasPressureSwitch", 18, 7}, {"inMainSwitchOff", 18, 8},
        {"inOvenTemperatureLimiter", 18, 9}, {"inExhaustTemperatureLimiter", 18, 10},
        {"inSpareOptoCoupler1", 18, 11}, {"inSpareOptoCoupler2", 18, 12}, {"inLineMonitor", 18, 13},
        {"inPump", 18, 15}, {"inWaterLevelHigh", 19, 8}, {"inWaterLevelLow", 19, 9}, {"inSpareDigital1", 19, 10},
        {"inSpareDigital2", 19, 11}, {"inWaterTreatment", 19, 12}};
    for (const auto& row : rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.word << row.bit;
}

void TestServiceScreen::inputs()
{
    QFETCH(QString, property);
    QFETCH(int, word);
    QFETCH(int, bit);

    ScreenRig rig;
    const QByteArray name = property.toLatin1();
    // Both words start at zero so that the property can be true only through the bit set next. For
    // inWaterLevelLow that is bit 9 of word 19, the value 0x0200.
    rig.inputs.setWord(18, 0);
    rig.inputs.setWord(19, 0);
    rig.inputs.setWord(unsigned(word), quint16(1u << bit));
    // setWord changes just the rig's copy of the record; the signal is what brings it to the oven
    // state the controller reads.
    emit rig.link.inputsReceived(rig.inputs);
    QCOMPARE(rig.controller.property(name).toBool(), true);
    // No other input reads this bit.
    for (int other = 0; other < 16; ++other) {
        if (other == bit)
            continue;
        // Overwrites the whole word, so exactly one foreign bit is set in each pass and the
        // property's own bit is clear.
        rig.inputs.setWord(unsigned(word), quint16(1u << other));
        emit rig.link.inputsReceived(rig.inputs);
        QCOMPARE(rig.controller.property(name).toBool(), false);
    }
}

void TestServiceScreen::temperatures()
{
    ScreenRig rig;
    // Temperatures travel as hundredths of a kelvin: 27315 + 9850 = 37165, which comes back as
    // 98.50 degrees. The word is above 32767, so reading it as a signed 16-bit number would give a
    // negative value.
    rig.inputs.setWord(17, quint16(27315 + 9850)); // boiler
    rig.inputs.setWord(20, 1234);                  // water volume
    rig.inputs.setWord(22, 77);                    // flow meter
    // Takes hundredths of a degree Celsius, so 18025 is 180.25. It comes last because nothing else
    // here delivers the words set above.
    rig.setChamber(18025);
    QCOMPARE(rig.controller.getChamberTemperature(), 180.25f);
    QCOMPARE(rig.controller.getBoilerTemperature(), 98.5f);
    QCOMPARE(rig.controller.property("waterVolume").toInt(), 1234);
    QCOMPARE(rig.controller.property("flowMeter").toInt(), 77);
    // Compares pointers: the controller passes on the oven's own object, not a copy, and its
    // values stay in hundredths of a degree.
    QCOMPARE(rig.controller.getTemperatures(), rig.oven.getTemperatureValues());
    QCOMPARE(rig.controller.getTemperatures()->getBoiler(), 9850);
}

void TestServiceScreen::hotChamberChecks_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<bool>("basicVariant");
    QTest::addColumn<int>("chamberKelvin");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("command"); // empty: refused with the notice

    // The masks follow from the bit order: boilerFillValve is bit 6, 0x40, and circulationPump is
    // bit 13, 0x2000.
    const QString valveOn = QStringLiteral("sendGPIO on=0x00000040 off=0x00000000");
    const QString valveOff = QStringLiteral("sendGPIO on=0x00000000 off=0x00000040");
    const QString pumpOn = QStringLiteral("sendGPIO on=0x00002000 off=0x00000000");
    const QString pumpOff = QStringLiteral("sendGPIO on=0x00000000 off=0x00002000");

    // The limit itself still passes: 34315 - 27315 = 7000 is 70.00 degrees, and one hundredth more
    // is refused. The valve is checked in the basic variant alone, the pump in both, and switching
    // off goes through even at 90 degrees.
    QTest::newRow("valve, basic, 70.00") << QByteArray("boilerFillValve") << true << 34315 << true << valveOn;
    QTest::newRow("valve, basic, 70.01") << QByteArray("boilerFillValve") << true << 34316 << true << QString();
    QTest::newRow("valve off, basic, 90") << QByteArray("boilerFillValve") << true << 36315 << false << valveOff;
    QTest::newRow("valve, other oven, 200") << QByteArray("boilerFillValve") << false << 47315 << true << valveOn;
    QTest::newRow("pump, 70.00") << QByteArray("circulationPump") << false << 34315 << true << pumpOn;
    QTest::newRow("pump, 70.01") << QByteArray("circulationPump") << false << 34316 << true << QString();
    QTest::newRow("pump, basic, 70.01") << QByteArray("circulationPump") << true << 34316 << true << QString();
    QTest::newRow("pump off, 90") << QByteArray("circulationPump") << false << 36315 << false << pumpOff;
}

void TestServiceScreen::hotChamberChecks()
{
    QFETCH(QByteArray, property);
    QFETCH(bool, basicVariant);
    QFETCH(int, chamberKelvin);
    QFETCH(bool, on);
    QFETCH(QString, command);

    ScreenRig rig;
    rig.config.config.setBrevante(basicVariant);
    // The rows give kelvin and setChamber wants Celsius, so 34316 becomes 7001.
    rig.setChamber(chamberKelvin - ServiceRig::KelvinOffset);
    rig.take();
    // True here means that the property exists and is writable. It does not tell whether the
    // setter refused the value, which shows in the commands and notices below.
    QVERIFY(rig.controller.setProperty(property, on));
    if (command.isEmpty()) {
        QCOMPARE(rig.take(), QStringList{});
        QCOMPARE(rig.notices.count(), 1);
        QCOMPARE(rig.notices.first().at(0).toString(), QStringLiteral("Oven Temperature too high!"));
        QCOMPARE(rig.notices.first().at(1).toInt(), 10);
    } else {
        QCOMPARE(rig.take(), QStringList{command});
        QCOMPARE(rig.notices.count(), 0);
    }
}

void TestServiceScreen::requests()
{
    ScreenRig rig;
    rig.take();
    emit rig.controller.serviceStarted();
    QVERIFY(rig.manager.isActive());
    QCOMPARE(rig.take(), QStringList{"sendOperatingMode 2"});

    // The numbers after the fan are the active flag, the speed and the direction: fanStarted(1,
    // 60, -1) appears as "1 1 60 0". Four requests give eight commands because stop commands for
    // both fans are sent as well, and the list is compared whole, so their order counts.
    emit rig.controller.fanStarted(2, 0, 1);   // speed 0: an inactive command
    emit rig.controller.fanStarted(1, 60, -1); // a negative direction is 0
    emit rig.controller.fanStarted(1, 100, 1);
    emit rig.controller.fanStopped(1);
    QCOMPARE(rig.take(), QStringList({"sendFanCommand 2 0 0 1 120", "sendFanCommand 1 0 0 0 120",
                                      "sendFanCommand 2 0 0 0 120", "sendFanCommand 1 1 60 0 120",
                                      "sendFanCommand 1 1 100 1 120", "sendFanCommand 1 0 0 0 120",
                                      "sendFanCommand 1 0 0 0 120", "sendFanCommand 2 0 0 0 120"}));

    emit rig.controller.boilerFlushClicked();
    emit rig.controller.resetSibClicked();
    QCOMPARE(rig.take(), QStringList({"sendBoilerFlush 5", "sendSibReset"}));

    emit rig.controller.serviceStopped();
    QVERIFY(!rig.manager.isActive());
}

void TestServiceScreen::changesReachQml()
{
    ScreenRig rig;
    QSignalSpy changed(&rig.controller, &ServiceViewController::changed);
    rig.touchInputs();
    // Neither an input nor an output change is announced before the service has started.
    rig.setOutputs(1);
    QCOMPARE(changed.count(), 0);

    emit rig.controller.serviceStarted();
    rig.touchInputs();
    QCOMPARE(changed.count(), 1);
    // A switched output shows at once, not at the next input change.
    rig.setOutputs(1u << 15);
    QCOMPARE(changed.count(), 2);
    QVERIFY(rig.controller.getDrainPump());
}

KAVREL_TEST_GUILESS_MAIN(TestServiceScreen)
#include "tst_servicescreen.moc"
