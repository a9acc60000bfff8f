// The board link against an in-memory register bank: the transactions of
// every command, the status cycle's decoding, the poll loop and clean exit.

#include "CommandTable.h"
#include "StateWait.h"
#include "RecordingMaster.h"
#include "TestRegistry.h"
#include "sib/SIBCommunication.h"
#include "sib/SIBCommunicationImplementation.h"
#include "sib/NoSibCommunication.h"
#include "sib/BoardModel.h"

#include <QElapsedTimer>
#include <atomic>
#include <QSignalSpy>
#include <QThread>

using namespace SibAdapter;

namespace {

// Takes the first argument of each recorded signal in order of emission, so a test can compare
// numbers, order and count at once.
QList<int> errorNumbers(const QSignalSpy& spy)
{
    QList<int> numbers;
    for (const QList<QVariant>& args : spy)
        numbers.append(args.at(0).toInt());
    return numbers;
}

// Counts the queued calls and signals delivered to an object.
class DeliveryCounter : public QObject
{
public:
    // Counting works from outside: the filter sees the target's events before the target does,
    // without any change to the link's class.
    explicit DeliveryCounter(QObject* target) { target->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Qt posts a MetaCall event for a queued call or signal, whereas a direct one posts none.
        // Returning false afterwards lets the event go on to its target, so counting does not
        // alter delivery.
        if (event->type() == QEvent::MetaCall)
            ++count;
        return false;
    }
};

// A link without its thread: calls run directly in the test and their signals are recorded before
// they return, so no event loop is needed. The members depend on their order, as the link is built
// on the bank and the spy on the link. The test keeps its own share of the bank to set registers
// and failures while the link owns the master.
struct Worker
{
    std::shared_ptr<RegisterBank> bank = std::make_shared<RegisterBank>();
    SIBCommunicationImplementation link{std::make_unique<RecordingMaster>(bank)};
    QSignalSpy errors{&link, &SIBCommunicationInterface::internalErrorDetected};
    Worker() { link.setPause(0); }
};

} // namespace

class TestSibCommunication : public QObject
{
    Q_OBJECT

private slots:
    // The spies store signal arguments as QVariant, so the record types must be known to Qt before
    // the first test runs.
    void initTestCase() { SibAdapter::registerMetaTypes(); }

    void commands_data();
    void commands();
    // The same rows serve both runs, so a command added to the table is tested with a working and
    // with a failing transport.
    void commandsWhenTransportFails_data() { commands_data(); }
    void commandsWhenTransportFails();
    void multiStepCommandsOnPartialFailure();
    void transportThatThrowsIsAFailedTransaction();
    void readRequestsEmitRecords();

    void statusCycleDecodesTheImage();
    void statusCycleKeepsPreviousWordsOnFailure();
    void versionAndDiagnosticsFollowTheirSwitches();

    void pollLoopDeliversOnGuiThread();
    void eachCallReachesGuiThreadAsOneDelivery();
    void commandsRunInOrderBetweenCycles();
    void failureStaysKnownToTheBoardModel();
    void destructorIsBoundedWhenWorkerIsStuck();
    void noSibCommunicationDoesNothing();
};

void TestSibCommunication::commands_data()
{
    // Rows carry just the index into the table; the case itself, with its callable, then needs no
    // registration as a meta type.
    QTest::addColumn<int>("index");
    for (int i = 0; i < commandCases().size(); ++i)
        QTest::newRow(qPrintable(commandCases().at(i).name)) << i;
}

void TestSibCommunication::commands()
{
    QFETCH(int, index);
    const CommandCase& c = commandCases().at(index);
    Worker w;
    c.invoke(&w.link);
    // Compares the complete list, so an extra write, a missing one or a changed order fails the
    // row as much as a wrong value does.
    QCOMPARE(w.bank->takeWrites(), c.writes);
    QCOMPARE(errorNumbers(w.errors), c.errorsWhenOk);
}

void TestSibCommunication::commandsWhenTransportFails()
{
    QFETCH(int, index);
    const CommandCase& c = commandCases().at(index);
    Worker w;
    w.bank->failAll = true;
    c.invoke(&w.link);
    // The bank lists the writes that went through, so with a dead transport the list must stay
    // empty while the error numbers still come.
    QVERIFY(w.bank->takeWrites().isEmpty());
    QCOMPARE(errorNumbers(w.errors), c.errorsWhenFailing);
}

void TestSibCommunication::multiStepCommandsOnPartialFailure()
{
    {
        // A failing second tunables write stops before the version word.
        Worker w;
        // The block goes out in three writes: from 481, from 600, and last the version word at
        // 480. Because that word comes last, a transfer that breaks off does not leave a new
        // version number in front of incomplete data.
        w.bank->failAddresses = {600};
        TunablesBlock b;
        b.setValueByIndex(0, 9);
        w.link.sendTunables(b);
        const auto writes = w.bank->takeWrites();
        QCOMPARE(writes.size(), 1);
        QCOMPARE(writes.at(0).address, 481);
        QCOMPARE(errorNumbers(w.errors), QList<int>{200014});
    }
    {
        // The version word alone fails.
        Worker w;
        w.bank->failAddresses = {480};
        w.link.sendTunables(TunablesBlock());
        // Both data blocks are already on the board when the version word fails, and the failure
        // has its own number, 300014 instead of 200014.
        QCOMPARE(w.bank->takeWrites().size(), 2);
        QCOMPARE(errorNumbers(w.errors), QList<int>{300014});
    }
    {
        // The off-mask fails; the on-mask is still written.
        Worker w;
        w.bank->failAddresses = {91};
        GPIO g;
        g.set(GPIO::Spritzer, true);
        w.link.sendGPIO(g);
        // The on mask sits in registers 89 and 90, low word first, and the off mask starts at 91.
        // The two writes are independent, so a failure of one does not hold back the other.
        QCOMPARE(w.bank->takeWrites(), (QList<RegisterWrite>{{89, {0x0080, 0}}}));
        QCOMPARE(errorNumbers(w.errors), QList<int>{12341});
    }
    {
        // Fan 0 commands both fans even when the first write fails.
        Worker w;
        w.bank->failAddresses = {94};
        w.link.sendFanCommand(FanCommand(0, true, 30, 1, 120));
        // Fan 1 is commanded at 94 and fan 2 at 108 with the same four words. Giving up after the
        // first failure would leave the second fan on its old command.
        QCOMPARE(w.bank->takeWrites(), (QList<RegisterWrite>{{108, {1, 30, 1, 120}}}));
        QCOMPARE(errorNumbers(w.errors), QList<int>{1000666});
    }
    {
        // The first tunables read fails: the second is skipped.
        Worker w;
        w.bank->failAddresses = {480};
        QSignalSpy received(&w.link, &SIBCommunicationInterface::tunablesReceived);
        w.link.requestTunables();
        // The bank notes a read even when it fails, so a second one would show up here as 600.
        QCOMPARE(w.bank->reads, QList<int>{480});
        // Half a record is not passed on: without both reads there is no signal, just the error
        // number.
        QCOMPARE(received.count(), 0);
        QCOMPARE(errorNumbers(w.errors), QList<int>{100010});
    }
}

void TestSibCommunication::transportThatThrowsIsAFailedTransaction()
{
    Worker w;
    // The transport throws instead of returning false. An exception that escaped from the link
    // would end this test and, in the running link, the worker thread's event loop.
    w.bank->throwAll = true;
    QSignalSpy processed(&w.link, &SIBCommunicationImplementation::statusProcessed);
    w.link.requestStatus();
    w.link.sendOperatingMode(OperatingMode(OperatingMode::Cooking));
    QCOMPARE(processed.count(), 1);
    // Both halves of the status cycle report separately, 66666 and 66667, and the command after
    // them still runs and reports 10001. The cycle also reaches its end, as the single
    // statusProcessed shows.
    QCOMPARE(errorNumbers(w.errors), (QList<int>{66666, 66667, 10001}));
}

void TestSibCommunication::readRequestsEmitRecords()
{
    Worker w;
    // Each register holds its own number, so a decoded value names the register it came from.
    // Config index 0 must therefore read 360 and tunables index 239 must read 719.
    for (int r = 360; r < 720; ++r)
        w.bank->set(r, static_cast<unsigned short>(r));
    // "main.c" at line 77, program counter 0x00012345.
    unsigned short name[16] = {};
    convertStringToRegisters("main.c", name, 16);
    for (int i = 0; i < 16; ++i)
        w.bank->set(1433 + i, name[i]);
    w.bank->set(1449, 77);
    // The program counter is high word first, 1450 before 1451.
    w.bank->set(1450, 0x0001);
    w.bank->set(1451, 0x2345);

    QSignalSpy config(&w.link, &SIBCommunicationInterface::ovenConfigReceived);
    QSignalSpy tunables(&w.link, &SIBCommunicationInterface::tunablesReceived);
    QSignalSpy assertion(&w.link, &SIBCommunicationInterface::assertionInfoReceived);
    w.link.requestOvenConfiguration();
    w.link.requestTunables();
    w.link.requestAssertionInfo();

    QCOMPARE(config.count(), 1);
    const auto c = config.at(0).at(0).value<OvenConfig>();
    QCOMPARE(c.getValueByIndex(0), 360);
    QCOMPARE(c.getValueByIndex(119), 479);
    QCOMPARE(tunables.count(), 1);
    const auto t = tunables.at(0).at(0).value<TunablesBlock>();
    QCOMPARE(t.getValueByIndex(0), 480);
    QCOMPARE(t.getValueByIndex(119), 599);
    // Indexes 119 and 120 lie on either side of the seam between the two reads, where an offset
    // error would repeat or skip a register.
    QCOMPARE(t.getValueByIndex(120), 600);
    QCOMPARE(t.getValueByIndex(239), 719);
    QCOMPARE(assertion.count(), 1);
    const auto a = assertion.at(0).at(0).value<AssertionInfo>();
    QVERIFY(a.isAssertion());
    QCOMPARE(a.getFilename(), QStringLiteral("main.c"));
    QCOMPARE(a.getLineNumber(), 77);
    QCOMPARE(a.getPCAddress(), 0x00012345u);
    QCOMPARE(w.errors.count(), 0);
}

void TestSibCommunication::statusCycleDecodesTheImage()
{
    Worker w;
    // Registers carry their own numbers again. 137 and 244 get small values instead, since several
    // getters checked below return flags, which cannot carry a register number.
    for (int r = 120; r < 360; ++r)
        w.bank->set(r, static_cast<unsigned short>(r));
    w.bank->set(137, 1);
    w.bank->set(244, 7);

    QSignalSpy error(&w.link, &SIBCommunicationInterface::errorReceived);
    QSignalSpy limits(&w.link, &SIBCommunicationInterface::limitsReceived);
    QSignalSpy inputs(&w.link, &SIBCommunicationInterface::inputsReceived);
    QSignalSpy states(&w.link, &SIBCommunicationInterface::sibStatesReceived);
    QSignalSpy cooking(&w.link, &SIBCommunicationInterface::cookingInfoReceived);
    QSignalSpy cleaning(&w.link, &SIBCommunicationInterface::cleaningStatusReceived);
    QSignalSpy gpio(&w.link, &SIBCommunicationInterface::gpioStatusReceived);
    QSignalSpy oven(&w.link, &SIBCommunicationInterface::ovenStatusReceived);
    QSignalSpy processed(&w.link, &SIBCommunicationImplementation::statusProcessed);

    w.link.requestStatus();

    // One cycle is two reads that together cover registers 120 to 359; the records below are cut
    // out of that image, and some draw on both halves.
    QCOMPARE(w.bank->reads, (QList<int>{120, 240}));
    QCOMPARE(processed.count(), 1);
    const auto e = error.at(0).at(0).value<ErrorInfo>();
    QCOMPARE(e.getStatus(), static_cast<ErrorInfo::Status>(169));
    QCOMPARE(e.getMainCode(), 170);
    QCOMPARE(e.getSubCode3(), 173);

    const auto l = limits.at(0).at(0).value<Limits>();
    // The limits begin at 175 and come low word first. Word 18, the lock word, is register 193,
    // and the record goes on at 253 in the second half.
    QCOMPARE(l.getSteam(), 175u | (176u << 16));
    QCOMPARE(l.getCtc(), 191u | (192u << 16));
    QCOMPARE(l.word(18), 193);
    QCOMPARE(l.getDeltaTSteam(), 253u | (254u << 16));
    QCOMPARE(l.getEcoCombi(), 263u | (264u << 16));

    const auto in = inputs.at(0).at(0).value<Inputs>();
    // Registers 148 to 168 supply the first 21 words. The two values after them come from the
    // second half, 269 before 251, so their order in the record is not that of the registers.
    QCOMPARE(in.getSibTempInKelvin(), 148);
    QCOMPARE(in.getOvenChamberTempInKelvin(), 159);
    QCOMPARE(in.getWaterVolume(), 168);
    QCOMPARE(in.getCtcTempInKelvin(), 269);
    QCOMPARE(in.getFlowMeter(), 251);

    const auto s = states.at(0).at(0).value<SibStatus>();
    QCOMPARE(s.getOvenConfigStatus(), 240);
    QCOMPARE(s.getTunablesStatus(), 241);
    QVERIFY(s.getSibReset());
    QCOMPARE(s.getUiShutdownStatus(), 1);

    const auto ck = cooking.at(0).at(0).value<CookingProcessStatus>();
    QCOMPARE(static_cast<int>(ck.getState()), 139);
    // The cooking time has its high word first, the reverse of the limits above and the GPIO mask
    // below.
    QCOMPARE(ck.getRemainingTime(), (140u << 16) | 141u);
    const auto cl = cleaning.at(0).at(0).value<CleaningProcessStatus>();
    QCOMPARE(cl.getState(), 142);
    QCOMPARE(cl.getRemainingTime(), 143);
    QCOMPARE(cl.getTemperature(), 144);
    QCOMPARE(gpio.at(0).at(0).value<GPIO::Status>().getBitMask(), 146u | (147u << 16));
    const auto o = oven.at(0).at(0).value<OvenStatus>();
    QCOMPARE(o.getDoorStatus(), 138);
    // Register 244 holds 7, but the status is reported as 1.
    QCOMPARE(o.getMainContactorStatus(), 1);
    QCOMPARE(o.getBoilerFlushingStatus(), 242);
    QCOMPARE(w.errors.count(), 0);
}

void TestSibCommunication::statusCycleKeepsPreviousWordsOnFailure()
{
    Worker w;
    QSignalSpy inputs(&w.link, &SIBCommunicationInterface::inputsReceived);
    QSignalSpy states(&w.link, &SIBCommunicationInterface::sibStatesReceived);
    QSignalSpy processed(&w.link, &SIBCommunicationImplementation::statusProcessed);

    // Before any good read every record is zero.
    w.bank->failAll = true;
    w.link.requestStatus();
    QCOMPARE(errorNumbers(w.errors), (QList<int>{66666, 66667}));
    // A failed cycle still emits its records, so listeners hear from the link at the usual pace
    // even while the board is silent.
    QCOMPARE(inputs.at(0).at(0).value<Inputs>(), Inputs());
    QCOMPARE(processed.count(), 1);

    w.bank->failAll = false;
    // This good cycle lays down the values to be remembered, one in each half: 159 belongs to the
    // read at 120 and 241 to the read at 240.
    w.bank->set(159, 29315);
    w.bank->set(241, 2);
    w.link.requestStatus();

    // Only the first half fails: its words stay, the second half is new.
    w.bank->set(159, 1);
    // Both registers change before the failing cycle, so a kept value can be told from a fresh
    // one: 159 must still show 29315, not 1, and 241 must show 3, not 2.
    w.bank->set(241, 3);
    w.bank->failAddresses = {120};
    // Drops the two errors of the first cycle, so that the list below belongs to the last one
    // alone.
    w.errors.clear();
    w.link.requestStatus();
    QCOMPARE(errorNumbers(w.errors), QList<int>{66666});
    QCOMPARE(inputs.last().at(0).value<Inputs>().getOvenChamberTempInKelvin(), 29315);
    QCOMPARE(states.last().at(0).value<SibStatus>().getTunablesStatus(), 3);
    // All three cycles ended with the signal: the failed, the good and the half-failed one.
    QCOMPARE(processed.count(), 3);
}

void TestSibCommunication::versionAndDiagnosticsFollowTheirSwitches()
{
    Worker w;
    unsigned short text[16] = {};
    // The software text takes registers 120 to 127 and the hardware text 128 to 135, eight words
    // each; unused words stay zero and end the texts.
    convertStringToRegisters("SIB 3.14", text, 8);
    convertStringToRegisters("PCB 7", text + 8, 8);
    for (int i = 0; i < 16; ++i)
        w.bank->set(120 + i, text[i]);
    w.bank->set(197, 11);
    // Register 250 is in the second read and 197 in the first, so the fan record needs both
    // halves.
    w.bank->set(250, 22);
    // Bits 0 and 1 stand for heat demand and flame. A pending fault needs another bit and so must
    // read false.
    w.bank->set(203, 0x0003);
    // One word carries two measurements of the second burner: 0x12 in the high byte and 0x34 in
    // the low byte.
    w.bank->set(233, 0x1234);

    QSignalSpy version(&w.link, &SIBCommunicationInterface::versionReceived);
    QSignalSpy fans(&w.link, &SIBCommunicationInterface::fanInfoReceived);
    QSignalSpy gas(&w.link, &SIBCommunicationInterface::gasInfoReceived);

    w.link.requestStatus();
    // Without a request these three records are withheld, although their registers are read in the
    // same cycle as the others.
    QCOMPARE(version.count() + fans.count() + gas.count(), 0);

    w.link.requestVersion();
    w.link.enableFanStatusInfo();
    w.link.enableGasStatusInfo();
    w.link.requestStatus();
    w.link.requestStatus();
    // The version request is used up by the next cycle, so two cycles give one version, while the
    // fan and gas switches stay on until disabled and give two records each.
    QCOMPARE(version.count(), 1);
    QCOMPARE(version.at(0).at(0).value<Version>().getSoftwareVersion(), QStringLiteral("SIB 3.14"));
    QCOMPARE(version.at(0).at(0).value<Version>().getHardwareVersion(), QStringLiteral("PCB 7"));
    QCOMPARE(fans.count(), 2);
    const auto f = fans.at(0).at(0).value<FanStatusInfo>();
    QCOMPARE(f.getFan1().getCurrent(), 11);
    QCOMPARE(f.getFan2().getTemperature(), 22);
    QCOMPARE(gas.count(), 2);
    const auto g = gas.at(0).at(0).value<GasStatusInfo>();
    QVERIFY(g.getConvectionBurner1().isHeatDemand());
    QVERIFY(g.getConvectionBurner1().isFlameOn());
    QVERIFY(!g.getConvectionBurner1().isFaultPending());
    QCOMPARE(g.getConvectionBurner2().getIonizationFlameCurrentAmpere(), 0x12);
    QCOMPARE(g.getConvectionBurner2().getIonizationFlameCurrentRaw(), 0x34);

    w.link.disableFanStatusInfo();
    w.link.disableGasStatusInfo();
    w.link.requestStatus();
    // The cycle after switching off adds nothing; the counts stay at the two from before.
    QCOMPARE(fans.count(), 2);
    QCOMPARE(gas.count(), 2);
}

void TestSibCommunication::pollLoopDeliversOnGuiThread()
{
    auto bank = std::make_shared<RegisterBank>();
    // The register is filled before the link exists, so even the first cycle on the worker's
    // thread finds it.
    bank->set(159, 29315);
    // Started before the link: its first interval runs from its construction.
    QElapsedTimer clock;
    clock.start();
    // The link takes over the worker and runs it on another thread; the test speaks to the link
    // and shares just the bank with the master.
    SIBCommunication link(new SIBCommunicationImplementation(std::make_unique<RecordingMaster>(bank)));
    QList<QThread*> threads;
    QList<qint64> times;
    connect(&link, &SIBCommunicationInterface::inputsReceived, this, [&](const Inputs& in) {
        threads.append(QThread::currentThread());
        times.append(clock.elapsed());
        QCOMPARE(in.getOvenChamberTempInKelvin(), 29315);
    });
    // Waiting runs the event loop, which the deliveries from the worker's thread need. Four cycles
    // give three gaps to measure besides the first interval.
    QTRY_VERIFY_WITH_TIMEOUT(times.size() >= 4, StateWaitMs);
    for (QThread* t : threads)
        QCOMPARE(t, QThread::currentThread());
    // One cycle per interval, restarted after each cycle: never faster.
    QVERIFY2(times.first() >= 95, qPrintable(QString::number(times.first())));
    // Just a lower bound is checked: a busy machine may delay a cycle, but nothing may bring it
    // forward.
    for (int i = 1; i < times.size(); ++i)
        QVERIFY2(times.at(i) - times.at(i - 1) >= 95, qPrintable(QString::number(times.at(i) - times.at(i - 1))));
}

// What the link delivers on the GUI thread, in order, and how many
// deliveries it took.
struct DeliveryLog
{
    QStringList received;
    QList<int> deliveriesAtOven;
    // Serves as the receiver of all the connections below. As the last member it is destroyed
    // first, which cuts the connections while the two lists their lambdas write to still exist.
    DeliveryCounter deliveries;

    explicit DeliveryLog(SIBCommunication& link) : deliveries(&link)
    {
        // Makes a slot that ignores the signal's arguments and notes a fixed name. The name is
        // kept as a pointer, which suits the string literals passed here.
        const auto record = [this](const char* name) { return [this, name] { received.append(name); }; };
        QObject::connect(&link, &SIBCommunicationInterface::errorReceived, &deliveries, record("error"));
        QObject::connect(&link, &SIBCommunicationInterface::limitsReceived, &deliveries, record("limits"));
        // The temperature is noted with the name, so the log also shows that the record carried
        // the board's value and not a default.
        QObject::connect(&link, &SIBCommunicationInterface::inputsReceived, &deliveries, [this](const Inputs& in) {
            received.append(QStringLiteral("inputs %1").arg(in.getOvenChamberTempInKelvin()));
        });
        QObject::connect(&link, &SIBCommunicationInterface::sibStatesReceived, &deliveries, record("states"));
        QObject::connect(&link, &SIBCommunicationInterface::cookingInfoReceived, &deliveries, record("cooking"));
        QObject::connect(&link, &SIBCommunicationInterface::cleaningStatusReceived, &deliveries, record("cleaning"));
        QObject::connect(&link, &SIBCommunicationInterface::gpioStatusReceived, &deliveries, record("gpio"));
        QObject::connect(&link, &SIBCommunicationInterface::fanInfoReceived, &deliveries, record("fans"));
        QObject::connect(&link, &SIBCommunicationInterface::internalErrorDetected, &deliveries,
                         [this](int number) { received.append(QString::number(number)); });
        QObject::connect(&link, &SIBCommunicationInterface::ovenStatusReceived, &deliveries, [this] {
            received.append(QStringLiteral("oven"));
            // The oven status is the last record of a plain cycle, which makes it the place for a
            // snapshot. The filter has already counted the delivery that is running, so the number
            // includes it.
            deliveriesAtOven.append(deliveries.count);
        });
    }
};

// The GUI thread wakes once per status cycle or command, not once per
// record; the records keep the order the worker emitted them in, the
// board's states (its reset flag) first.
void TestSibCommunication::eachCallReachesGuiThreadAsOneDelivery()
{
    const QStringList cycle{"states", "error", "limits", "inputs 29315", "cooking", "cleaning", "gpio", "oven"};
    auto bank = std::make_shared<RegisterBank>();
    bank->set(159, 29315);
    {
        // The block ends this link before the bank's failures are changed below for the next one.
        SIBCommunication link(new SIBCommunicationImplementation(std::make_unique<RecordingMaster>(bank)));
        link.setStatusRequestInterval(10);
        DeliveryLog log(link);
        QTRY_VERIFY_WITH_TIMEOUT(log.deliveriesAtOven.size() >= 4, StateWaitMs);
        // The difference between neighbouring snapshots is compared, not the count itself, so
        // deliveries from before the first cycle do not matter. A gap of 1 means that all eight
        // records came in a single event.
        for (int i = 1; i < log.deliveriesAtOven.size(); ++i)
            QCOMPARE(log.deliveriesAtOven.at(i) - log.deliveriesAtOven.at(i - 1), 1);
        // Three cycles of eight records are compared, 24 entries; whatever has arrived beyond them
        // is left out.
        QCOMPARE(log.received.mid(0, 3 * cycle.size()), cycle + cycle + cycle);
    }

    // A failing command, a switch and a cycle, with no poll in between.
    bank->failAddresses = {89, 91};
    SIBCommunication link(new SIBCommunicationImplementation(std::make_unique<RecordingMaster>(bank)));
    // The interval is far longer than the test, so the one cycle in the log is the one requested
    // below.
    link.setStatusRequestInterval(60000);
    DeliveryLog log(link);
    link.sendGPIO(GPIO());
    link.enableFanStatusInfo();
    link.requestStatus();
    // The fan record is the last thing the cycle emits, so once it is there the log is complete.
    QTRY_VERIFY_WITH_TIMEOUT(log.received.contains("fans"), StateWaitMs);
    // Both mask writes of the GPIO command fail and report the same number, hence 12341 twice.
    // They share one delivery, and the cycle with its fan record makes the second.
    QCOMPARE(log.received, (QStringList{"12341", "12341"} + cycle + QStringList{"fans"}));
    // The switch has nothing to deliver.
    QCOMPARE(log.deliveries.count, 2);
}

void TestSibCommunication::commandsRunInOrderBetweenCycles()
{
    auto bank = std::make_shared<RegisterBank>();
    SIBCommunication link(new SIBCommunicationImplementation(std::make_unique<RecordingMaster>(bank)));
    link.setStatusRequestInterval(10);
    QSignalSpy inputs(&link, &SIBCommunicationInterface::inputsReceived);
    // Waits for a first cycle, so that the commands meet a link that is already polling.
    QVERIFY(inputs.wait(2000));
    for (int mode = 0; mode < 5; ++mode)
        link.sendOperatingMode(OperatingMode(static_cast<OperatingMode::Mode>(mode)));
    link.sendBoilerFlush(5);
    // The commands are carried out on the worker's thread, so the count must reach 6 before the
    // list is taken; taking it earlier could split it.
    QTRY_COMPARE_WITH_TIMEOUT(bank->writeCount(), 6, StateWaitMs);
    // Six writes in the order of the calls: the modes 0 to 4 go to register 17 and the boiler
    // flush to 242. The cycles that run in between do not appear, as they just read.
    QCOMPARE(bank->takeWrites(), (QList<RegisterWrite>{{17, {0}}, {17, {1}}, {17, {2}}, {17, {3}}, {17, {4}},
                                                       {242, {5}}}));
    // Polling goes on after the commands.
    const int before = inputs.count();
    // One cycle may have been on its way when the count was taken, so at least two more are
    // required.
    QTRY_VERIFY_WITH_TIMEOUT(inputs.count() > before + 1, StateWaitMs);
}

// A record's write fails; then more writes fail than the link keeps in
// mind, a status cycle after every few of them. The board model, narrowed at
// every status as the managers narrow it, still knows that the record's
// write failed: it never takes the record for one that went through (and
// the board for running it, or a preparation for ready).
void TestSibCommunication::failureStaysKnownToTheBoardModel()
{
    auto bank = std::make_shared<RegisterBank>();
    // The two addresses make both the step and the operating mode writes below fail, while the
    // status reads at 120 and 240 still succeed.
    bank->failAddresses = {17, 18};
    SIBCommunication link(new SIBCommunicationImplementation(std::make_unique<RecordingMaster>(bank)));
    // An hour between polls leaves just the cycles that the test requests, so their place among
    // the writes is fixed.
    link.setStatusRequestInterval(3600 * 1000);
    qint64 nowMs = 0;
    // The model gets its clock from outside, and this one stands still at 0, so no verdict can
    // come from time passing.
    BoardModel model(&link, [&nowMs] { return nowMs; });
    QSignalSpy statuses(&link, &SIBCommunicationInterface::cookingInfoReceived);
    // Stands between the link and the model: declared after the model, it is destroyed before it,
    // and the connection whose lambda uses the model goes with it.
    QObject receiver;
    connect(&link, &SIBCommunicationInterface::cookingInfoReceived, &receiver,
            [&model](const CookingProcessStatus& status) {
                model.narrow(status.getState(), status.getRemainingTime());
                model.verdict();
            });
    // Requests a status and waits until it has come back. The count is taken before the request so
    // that the answer cannot be missed. The spy and the model are served by the same signal, so
    // the model has been narrowed by the time the wait ends.
    const auto cycle = [&] {
        const int before = statuses.count();
        link.requestStatus();
        return QTest::qWaitFor([&] { return statuses.count() > before; }, StateWaitMs);
    };
    BoardModel::Effect effect;
    effect.runs = BoardModel::only(5);
    link.sendStep(CookingProcess());
    // The id stands for the record just sent and is what the model is asked about later, after
    // many other failures.
    const BoardModel::Id record = model.sent(1, 1, effect);
    QVERIFY(cycle());
    QVERIFY(!model.isAnyWriteThrough(record));
    // Twenty rounds of five make 100 further failed writes, with a cycle after each five that lets
    // the model take note of them.
    for (int round = 0; round < 20; ++round) {
        for (int i = 0; i < 5; ++i)
            link.sendOperatingMode(OperatingMode(OperatingMode::Cooking));
        QVERIFY(cycle());
    }
    QVERIFY(!model.isAnyWriteThrough(record));
    // The most recent failure must be known as well, not just the old one of the record.
    QVERIFY(model.isLastWriteFailed());
}

void TestSibCommunication::destructorIsBoundedWhenWorkerIsStuck()
{
    auto bank = std::make_shared<RegisterBank>();
    // The first semaphore holds the transport inside a read until the test releases it, and the
    // second tells the test that a read has begun. The bank has plain pointers to both, so they
    // must exist for as long as the worker may use them.
    QSemaphore hold;
    QSemaphore entered;
    bank->hold = &hold;
    bank->entered = &entered;
    auto* worker = new SIBCommunicationImplementation(std::make_unique<RecordingMaster>(bank));
    // The lambda has no receiver object and so runs on whichever thread destroys the worker, hence
    // the atomic flag.
    std::atomic<bool> workerGone{false};
    connect(worker, &QObject::destroyed, [&workerGone] { workerGone = true; });
    // Created with new so that the test can choose the moment of destruction and time it.
    auto* link = new SIBCommunication(worker);
    link->setStopTimeout(200);

    // The first cycle starts and hangs in its first read.
    QTRY_VERIFY_WITH_TIMEOUT(entered.available() > 0, StateWaitMs);
    QElapsedTimer clock;
    clock.start();
    delete link;
    // The stop timeout is 200 ms; the wide bound leaves room for a slow machine but still catches
    // a destructor that waits for the read.
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    // The worker must still exist, since its thread is inside one of its calls; deleting it here
    // would pull it away from under that call.
    QVERIFY(!workerGone);

    // Once the transport lets go, the abandoned thread ends and frees the worker.
    hold.release(10);
    // The wait is also needed for the test's own sake: until the worker is gone, its thread may
    // touch the semaphores and the flag on this stack.
    QTRY_VERIFY_WITH_TIMEOUT(workerGone.load(), StateWaitMs);
}

void TestSibCommunication::noSibCommunicationDoesNothing()
{
    NoSibCommunication none;
    QSignalSpy errors(&none, &SIBCommunicationInterface::internalErrorDetected);
    QSignalSpy inputs(&none, &SIBCommunicationInterface::inputsReceived);
    // Goes through the same table as the real link, so a newly added command is covered here too.
    for (const CommandCase& c : commandCases())
        c.invoke(&none);
    none.requestStatus();
    // Neither records nor errors may appear: having no board is not reported as a failure.
    QCOMPARE(errors.count() + inputs.count(), 0);
}

KAVREL_TEST_GUILESS_MAIN(TestSibCommunication)
#include "tst_sibcommunication.moc"
