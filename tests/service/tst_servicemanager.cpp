// The service manager as a transition table over the real oven state and a
// recording link: each row plays the board's records and the technician's
// requests, fires the watchdog by hand and lists the commands that follow.

#include "ServiceRig.h"
#include "TestRegistry.h"

#include <functional>

using Step = std::function<void(ServiceRig&)>;
using Steps = QVector<Step>;
// Each row is a list of closures that transitions() runs in order on a fresh ServiceRig, comparing
// the recorded commands with the expected strings by text, order and count. Steps come in two
// kinds: some play the board by changing the oven's records, others make the technician's requests
// to the manager, and tick() fires the watchdog between them. mark() empties the recording
// halfway, so a row can set up a situation without listing its commands. The last two slots drive
// the same rig directly, because they count signals and compare object identity, which the command
// list cannot show.
Q_DECLARE_METATYPE(Steps)

namespace {

using F = SibAdapter::GPIO::Flag;

// Bit numbers in the 32-bit output word. Both lie in the top four bits, which the heater cut-off
// clears together as 0xf0000000.
constexpr unsigned Convection1 = 1u << 28;
constexpr unsigned Boiler1 = 1u << 30;

Step start() { return [](ServiceRig& r) { r.manager.start(); }; }
Step stop() { return [](ServiceRig& r) { r.manager.stop(); }; }
Step tick() { return [](ServiceRig& r) { r.tick(); }; }
// The temperature is in hundredths of a degree: 25000 stands for 250.00.
Step chamber(int c) { return [c](ServiceRig& r) { r.setChamber(c); }; }
// Captures by value, as the closures here must: the step runs in transitions(), long after the
// factory's arguments are gone.
Step water(bool high, bool low) { return [=](ServiceRig& r) { r.setWater(high, low); }; }
// Sets what the board reports as switched on. It is not a request, unlike gpio(), which goes
// through the manager and its refusals.
Step outputs(unsigned bits) { return [bits](ServiceRig& r) { r.setOutputs(bits); }; }
Step inputsMove() { return [](ServiceRig& r) { r.touchInputs(); }; }
Step flush(unsigned short status) { return [status](ServiceRig& r) { r.setBoilerFlush(status); }; }
Step gpio(SibAdapter::GPIO::Flags flags, bool on) { return [=](ServiceRig& r) { r.manager.setGPIO(flags, on); }; }
Step fan(int n, bool on, int speed, int dir) {
    return [=](ServiceRig& r) { r.manager.setFan(SibAdapter::FanCommand(n, on, speed, dir, 120)); };
}
// Leaves speed and direction out; the command still carries all five numbers, for fan 1 as "1 0 0
// 0 120".
Step fanOff(int n) { return [n](ServiceRig& r) { r.manager.setFan(SibAdapter::FanCommand(n, false)); }; }
// Forgets the commands so far: the row's expectation starts here.
Step mark() { return [](ServiceRig& r) { r.take(); }; }

const QString allOff = QStringLiteral("sendGPIO on=0x00000000 off=0xffffffff");
// Clears bits 28 to 31 only, so pumps, valves and lights keep their state, whereas allOff clears
// all 32.
const QString heatersOff = QStringLiteral("sendGPIO on=0x00000000 off=0xf0000000");
const QString valveOpen = QStringLiteral("sendGPIO on=0x00000040 off=0x00000000");
const QString valveClose = QStringLiteral("sendGPIO on=0x00000000 off=0x00000040");
// Fan 1 comes before fan 2, and rows rely on that order because the lists are compared element by
// element.
const QString fansStart[] = {QStringLiteral("sendFanCommand 1 1 60 0 120"), QStringLiteral("sendFanCommand 2 1 60 0 120")};
const QString fansStop[] = {QStringLiteral("sendFanCommand 1 0 0 0 120"), QStringLiteral("sendFanCommand 2 0 0 0 120")};

} // namespace

class TestServiceManager : public QObject
{
    Q_OBJECT
private slots:
    void transitions_data();
    void transitions();
    void subscriptionFollowsServiceMode();
    void outputChangesAreAnnounced();
};

// Rows without start() show what holds outside service mode; the others need it for the watchdog
// and the fan rule.
void TestServiceManager::transitions_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QStringList>("commands");

    QTest::newRow("start sets the service operating mode") << Steps{start()} << QStringList{"sendOperatingMode 2"};
    QTest::newRow("stop while off sends nothing") << Steps{stop(), tick()} << QStringList{};
    // The outputs go off before the fans, and the tick after stop() adds nothing, although the
    // record still shows both heaters on.
    QTest::newRow("stop: every output off, both fans off")
        << Steps{start(), outputs(Convection1 | Boiler1), mark(), stop(), tick()}
        << QStringList{allOff, fansStop[0], fansStop[1]};
    QTest::newRow("a second stop sends nothing") << Steps{start(), stop(), mark(), stop()} << QStringList{};

    // The cut-off is not latched: it is sent again on each tick while the chamber stays hot, so
    // two ticks give two commands. The limit is inclusive, as the next row at 24999 shows.
    QTest::newRow("chamber 250.00 cuts the heaters on every tick")
        << Steps{start(), chamber(25000), mark(), tick(), tick()} << QStringList{heatersOff, heatersOff};
    QTest::newRow("chamber 249.99 cuts nothing") << Steps{start(), chamber(24999), mark(), tick()} << QStringList{};
    // The chamber is well above the limit, so a tick that still worked would send a heater cut.
    // mark() comes after stop() to drop the commands of the stop itself.
    QTest::newRow("no watchdog after stop") << Steps{start(), chamber(26000), stop(), mark(), tick()} << QStringList{};

    // A heater is switched on only with both level signals present; this row and the next take
    // away one each. A refused request leaves no command at all.
    QTest::newRow("boiler heater without high level refused")
        << Steps{water(false, true), gpio(F::BoilerHeating1, true)} << QStringList{};
    QTest::newRow("boiler heater without low level refused")
        << Steps{water(true, false), gpio(F::BoilerHeating2, true)} << QStringList{};
    QTest::newRow("boiler heater with both levels")
        << Steps{water(true, true), gpio(F::BoilerHeating1, true)} << QStringList{"sendGPIO on=0x40000000 off=0x00000000"};
    // The level check guards switching on only. Switching off goes through even with both signals
    // missing.
    QTest::newRow("boiler heater off at any level")
        << Steps{water(false, false), gpio(F::BoilerHeating1, false)} << QStringList{"sendGPIO on=0x00000000 off=0x40000000"};
    QTest::newRow("any other output, service mode off")
        << Steps{gpio(F::DrainPump, true)} << QStringList{"sendGPIO on=0x00008000 off=0x00000000"};

    // Low water here means the high level is missing while the low one is present. The open
    // command is repeated on each tick, not just sent at the change.
    QTest::newRow("refill opened on every tick while the water is low")
        << Steps{start(), outputs(Boiler1), water(false, true), mark(), tick(), tick()} << QStringList{valveOpen, valveOpen};
    // The first tick opens the valve before mark(), the next closes it, and the third is silent:
    // closing happens once, and only after the watchdog's own opening.
    QTest::newRow("refill closed once the water is up")
        << Steps{start(), outputs(Boiler1), water(false, true), tick(), water(true, true), mark(), tick(), tick()}
        << QStringList{valveClose};
    QTest::newRow("refill closed once no boiler heater is on")
        << Steps{start(), outputs(Boiler1), water(false, true), tick(), outputs(0), mark(), tick(), tick()}
        << QStringList{valveClose};
    // The water is up from the beginning, so the watchdog never opens the valve. Even when the
    // heater goes off later it sends no close, which would otherwise override a valve opened by
    // the technician.
    QTest::newRow("valve not opened by the watchdog is left alone")
        << Steps{start(), outputs(Boiler1), water(true, true), mark(), tick(), outputs(0), tick()} << QStringList{};
    QTest::newRow("refill untouched while the boiler flushes")
        << Steps{start(), outputs(Boiler1), flush(5), water(false, true), mark(), tick()} << QStringList{};
    // The same course as the closing row, but with the flush status at 4 before the water rises.
    // The close that would be due on the tick is held back.
    QTest::newRow("opened refill left open while the boiler flushes")
        << Steps{start(), outputs(Boiler1), water(false, true), tick(), flush(4), water(true, true), mark(), tick()}
        << QStringList{};

    QTest::newRow("convection on at an input change starts both fans")
        << Steps{start(), outputs(Convection1), mark(), inputsMove()} << QStringList{fansStart[0], fansStart[1]};
    QTest::newRow("convection off again stops both fans")
        << Steps{start(), outputs(Convection1), inputsMove(), outputs(0), mark(), inputsMove()}
        << QStringList{fansStop[0], fansStop[1]};
    // The fan rule acts on a change of the convection state, not on the state itself. The chamber
    // step changes the inputs once more and still sends nothing.
    QTest::newRow("inputs changing without convection change send nothing")
        << Steps{start(), outputs(Convection1), inputsMove(), mark(), inputsMove(), chamber(3000)} << QStringList{};
    // One fan running by the technician's command is enough to hold the rule off for both, so fan
    // 2 is not started either.
    QTest::newRow("technician's fan 1 at 40 keeps both fans out of the rule")
        << Steps{start(), outputs(Convection1), mark(), fan(1, true, 40, 1), inputsMove()}
        << QStringList{"sendFanCommand 1 1 40 1 120"};
    // The technician's command goes out first. After it no fan is held on by hand while convection
    // is on, so the rule starts both at once, without waiting for an input change.
    QTest::newRow("fan 1 off with convection on and fan 2 never commanded")
        << Steps{start(), outputs(Convection1), mark(), fanOff(1)}
        << QStringList{fansStop[0], fansStart[0], fansStart[1]};
    QTest::newRow("fan 2 still driven: fan 1 off leaves the rule out")
        << Steps{start(), outputs(Convection1), fan(2, true, 80, 0), mark(), fanOff(1)}
        << QStringList{fansStop[0]};
    // The command for fan 0 passes through but does not count as a fan held on by hand, so the
    // rule still starts fans 1 and 2.
    QTest::newRow("fan 0 is sent but not remembered")
        << Steps{start(), outputs(Convection1), mark(), fan(0, true, 50, 0)}
        << QStringList{"sendFanCommand 0 1 50 0 120", fansStart[0], fansStart[1]};
    QTest::newRow("fan commands outside service mode: no rule")
        << Steps{outputs(Convection1), fanOff(1), inputsMove()} << QStringList{fansStop[0]};

    QTest::newRow("manual boiler flush")
        << Steps{[](ServiceRig& r) { r.manager.startManualBoilerFlush(); }} << QStringList{"sendBoilerFlush 5"};
    QTest::newRow("board reset") << Steps{[](ServiceRig& r) { r.manager.resetSib(); }} << QStringList{"sendSibReset"};
}

void TestServiceManager::transitions()
{
    QFETCH(Steps, steps);
    QFETCH(QStringList, commands);

    ServiceRig rig;
    // Drops whatever was recorded while the rig was being built, so the expectation covers the
    // steps alone.
    rig.take();
    for (const Step& step : steps)
        step(rig);
    QCOMPARE(rig.take(), commands);
}

void TestServiceManager::subscriptionFollowsServiceMode()
{
    ServiceRig rig;
    QSignalSpy inputs(&rig.manager, &ServiceManager::inputsChanged);

    rig.touchInputs();
    QCOMPARE(inputs.count(), 0);

    // Two starts subscribe once: one signal per change of the inputs.
    rig.manager.start();
    rig.manager.start();
    QVERIFY(rig.watchdog->isActive());
    rig.touchInputs();
    QCOMPARE(inputs.count(), 1);
    rig.touchInputs();
    QCOMPARE(inputs.count(), 2);

    // One stop leaves no subscription and the watchdog paused.
    rig.manager.stop();
    QVERIFY(!rig.watchdog->isActive());
    // Convection goes on before the recording is emptied, so a fan rule still subscribed would
    // betray itself with two start commands at the next input change.
    rig.setOutputs(Convection1);
    rig.take();
    rig.touchInputs();
    QCOMPARE(inputs.count(), 2);
    QCOMPARE(rig.take(), QStringList{});

    // The live records are the oven's own.
    QCOMPARE(&rig.manager.getInputs(), &rig.oven.getRawInputs());
    QCOMPARE(&rig.manager.getGPIOStatus(), &rig.oven.getRawGPIOStatus());
    QCOMPARE(rig.manager.getOven(), static_cast<Oven*>(&rig.oven));
}

void TestServiceManager::outputChangesAreAnnounced()
{
    ServiceRig rig;
    QSignalSpy outputs(&rig.manager, &ServiceManager::gpioStatusChanged);

    rig.setOutputs(Boiler1);
    QCOMPARE(outputs.count(), 0); // service mode off

    rig.manager.start();
    // Repeats the state set before start(), so entering service mode must not make an old state
    // count as new.
    rig.setOutputs(Boiler1);
    QCOMPARE(outputs.count(), 0); // no change
    rig.setOutputs(Boiler1 | Convection1);
    QCOMPARE(outputs.count(), 1);
    // The screens read the new state when told.
    QVERIFY(rig.manager.getGPIOStatus().isSet(F::ConvectionHeating1));
    rig.setOutputs(Boiler1 | Convection1);
    QCOMPARE(outputs.count(), 1);
    // Switching off is announced like switching on, and clearing two bits in one record gives one
    // signal.
    rig.setOutputs(0);
    QCOMPARE(outputs.count(), 2);
}

KAVREL_TEST_GUILESS_MAIN(TestServiceManager)
#include "tst_servicemanager.moc"
