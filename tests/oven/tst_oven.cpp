// The oven state over a recording link: door and process events, the
// temperature conversion, commands, the input watchdog, the configuration and
// version announcements, the cleaning-profile version, and its view controller.

#include "FakeConfigManager.h"
#include "FakeShutdownManager.h"
#include "HostileFiles.h"
#include "ManualTimer.h"
#include "RecordingLink.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"
#include "oven/OvenImplementation.h"
#include "oven/OvenViewController.h"
#include "oven/TemperatureValues.h"
#include "sib/SibRegisterMap.h"

#include <QSignalSpy>

#include <memory>

using namespace SibAdapter;

namespace {

constexpr unsigned short DoorClosedBit = 0x0002; // input word 18, bit 1

Inputs inputsWithDoor(bool closed, unsigned short chamberWord = 29315)
{
    Inputs inputs;
    inputs.setWord(18, closed ? DoorClosedBit : 0);
    inputs.setWord(11, chamberWord);
    return inputs;
}

OvenStatus ovenStatus(unsigned short boilerFlush, unsigned short mainContactor = 0)
{
    OvenStatus status;
    status.setBoilerFlushingStatus(boilerFlush);
    status.setMainContactorStatus(mainContactor);
    return status;
}

} // namespace

// Each test plays the board by emitting the link's signals and reads the oven's answer from three
// places: its getters, the signals recorded in m_events, and the commands noted by the link.
// init() builds a new oven for every test and table row, so each starts from the initial state:
// door closed, no flush, no process.
class TestOven : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void doorEvents_data();
    void doorEvents();
    void identicalInputsOnlyRearmTheWatchdog();
    void temperatureWords_data();
    void temperatureWords();
    void temperatureSignalsOnlyOnChange();

    void boilerFlushEvents_data();
    void boilerFlushEvents();
    void viewControllerShowsBoilerFlush_data();
    void viewControllerShowsBoilerFlush();
    void mainContactor();
    void processPredicates_data();
    void processPredicates();
    void cookingStateEventsIgnoreTime();
    void cleaningEventsOnAnyWord();

    void commands();
    void operatingModeSure_data();
    void operatingModeSure();
    void lampAndBuzzerShareTheWord();
    void watchdogReportsSilenceOncePerSilence();
    void configuredOnce();
    void boardVersionAnnouncedOnArrival();
    void shuttingDownFollowsTheShutdownManager();

    void cleaningProfileVersion_data();
    void cleaningProfileVersion();
    void cleaningProfileVersionFromAHostileFile_data();
    void cleaningProfileVersionFromAHostileFile();

    void viewControllerDoorAndConfig();
    void viewControllerAnnouncesVersionsOnArrival();

private:
    void recordEvents();

    // The oven is given references to these three, so they are created before it and destroyed
    // after it.
    std::unique_ptr<RecordingLink> m_link;
    std::unique_ptr<FakeConfigManager> m_config;
    std::unique_ptr<FakeShutdownManager> m_shutdown;
    // Handed to the oven as a plain pointer. The tests fire it by hand and never delete it; init()
    // puts a new one here each time.
    ManualTimer* m_watchdog = nullptr;
    std::unique_ptr<OvenImplementation> m_oven;
    // The oven's signals in the order they were emitted, as short texts, so one comparison covers
    // which came, how often and in what order.
    QStringList m_events;
};

void TestOven::init()
{
    m_link = std::make_unique<RecordingLink>();
    m_config = std::make_unique<FakeConfigManager>();
    m_shutdown = std::make_unique<FakeShutdownManager>();
    m_watchdog = new ManualTimer;
    m_oven = std::make_unique<OvenImplementation>(*m_config, *m_link, *m_shutdown, m_watchdog);
    m_events.clear();
    // Connected after construction, so whatever the oven emits while it is being built is not
    // recorded.
    recordEvents();
}

void TestOven::cleanup()
{
    // The oven goes first, while the objects it refers to still exist.
    m_oven.reset();
    m_shutdown.reset();
    m_config.reset();
    m_link.reset();
}

void TestOven::recordEvents()
{
    Oven* o = m_oven.get();
    // Makes a slot that notes a fixed name. The name is copied into the slot, because the slot
    // runs long after this function has returned.
    const auto record = [this](const QString& name) { return [this, name] { m_events << name; }; };
    connect(o, &Oven::doorOpened, this, record("opened"));
    connect(o, &Oven::doorClosed, this, record("closed"));
    connect(o, &Oven::mainContactorStatusChanged, this,
            [this](bool on) { m_events << QStringLiteral("contactor %1").arg(on); });
    connect(o, &Oven::boilerFlushingStatusChanged, this, record("flushStatus"));
    connect(o, &Oven::boilerFlushStarted, this, record("flushStarted"));
    connect(o, &Oven::boilerFlushFinished, this, record("flushFinished"));
    connect(o, &Oven::boilerFlushCanceled, this, record("flushCanceled"));
    connect(o, &Oven::cookingStateChanged, this,
            [this](CookingProcessStatus::State s) { m_events << QStringLiteral("cooking %1").arg(int(s)); });
    // All three values are noted, so an event also shows which word of the record changed.
    connect(o, &Oven::cleaningStatusChanged, this, [this](const CleaningProcessStatus& s) {
        m_events << QStringLiteral("cleaning %1 %2 %3").arg(s.getState()).arg(s.getRemainingTime()).arg(s.getTemperature());
    });
    connect(o, &Oven::inputsChanged, this, record("inputs"));
    connect(o, &Oven::configured, this, record("configured"));
    connect(o, &Oven::shuttingDown, this, record("shuttingDown"));
    connect(o, &Oven::sibVersionChanged, this, record("sibVersion"));
}

void TestOven::doorEvents_data()
{
    QTest::addColumn<QList<bool>>("closedSequence"); // the door-closed bit of each cycle
    QTest::addColumn<QStringList>("doorEvents");
    QTest::addColumn<bool>("openAtEnd");

    QTest::newRow("starts closed: no event") << QList<bool>{true} << QStringList{} << false;
    QTest::newRow("first inputs open") << QList<bool>{false} << QStringList{"opened"} << true;
    // The first closed image is silent because the oven already counts the door as closed; only
    // the two changes after it give events.
    QTest::newRow("close, open, close")
        << QList<bool>{true, false, true} << QStringList{"opened", "closed"} << false;
    QTest::newRow("open held over cycles")
        << QList<bool>{false, false, false} << QStringList{"opened"} << true;
}

void TestOven::doorEvents()
{
    QFETCH(QList<bool>, closedSequence);
    QFETCH(QStringList, doorEvents);
    QFETCH(bool, openAtEnd);

    // Before the first inputs the door counts as closed. That is why a first closed image gives no
    // event and a first open one does.
    QVERIFY(!m_oven->isDoorOpen());
    unsigned short chamber = 30000;
    for (bool closed : closedSequence)
        m_link->inputsReceived(inputsWithDoor(closed, chamber++)); // a new image each cycle

    // Each image also adds an "inputs" event, so the door's events are picked out before
    // comparing.
    QStringList seen;
    for (const QString& e : qAsConst(m_events))
        if (e == "opened" || e == "closed")
            seen << e;
    QCOMPARE(seen, doorEvents);
    QCOMPARE(m_oven->isDoorOpen(), openAtEnd);
    // The door event comes before the inputs announcement of the same cycle.
    if (!doorEvents.isEmpty())
        QVERIFY(m_events.indexOf(doorEvents.first()) < m_events.lastIndexOf("inputs"));
}

void TestOven::identicalInputsOnlyRearmTheWatchdog()
{
    const Inputs inputs = inputsWithDoor(false);
    m_link->inputsReceived(inputs);
    // Counted after the first image, which differs from the initial state and is handled in full.
    const int starts = m_watchdog->startCount();
    m_events.clear();

    m_link->inputsReceived(inputs);
    m_link->inputsReceived(inputs);

    QCOMPARE(m_events, QStringList());
    // One restart for each repeated image: the board is alive even if nothing changed, so the
    // watchdog must not run out over a steady oven.
    QCOMPARE(m_watchdog->startCount(), starts + 2);
    QVERIFY(m_watchdog->isActive());
}

void TestOven::temperatureWords_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<QString>("property");
    QTest::addColumn<bool>("raw"); // raw voltages are not converted

    // The input word each property is read from. Words 18 and 19, the digital inputs, are not in
    // the table.
    const struct { int word; const char* property; bool raw; } table[] = {
        {11, "chamber", false}, {21, "ctc", false}, {4, "ctc1", false}, {6, "ctc2", false},
        {8, "ctc3", false}, {10, "ctc4", false}, {12, "sousVide", false}, {13, "bypass", false},
        {17, "boiler", false}, {15, "boilerOver", false}, {9, "collectorBox", false},
        {7, "drainWater", false}, {5, "ovenHeatSink", false}, {14, "boilerHeatSink", false},
        {16, "spare1", false}, {0, "sib", false}, {1, "boardIdVoltage", true},
        {3, "tcRef1Voltage", true}, {2, "tcRef2Voltage", true},
    };
    for (const auto& row : table)
        QTest::newRow(row.property) << row.word << QString::fromLatin1(row.property) << row.raw;
}

void TestOven::temperatureWords()
{
    QFETCH(int, word);
    QFETCH(QString, property);
    QFETCH(bool, raw);

    // Only this word is set, so a word read into the wrong property shows.
    const struct { unsigned short value; int celsius; } cases[] = {
        {29315, 2000}, {0, -27315}, {27315, 0}, {65535, 38220},
    };
    // Converted values are the word minus 27315: 29315 gives 2000 and 27315 gives 0. The ends of
    // the range show that the word is taken as unsigned and the result is signed: 65535 gives
    // 38220, and 0 gives -27315.
    for (const auto& c : cases) {
        Inputs inputs;
        inputs.setDoorClosed();
        inputs.setWord(static_cast<unsigned>(word), c.value);
        m_link->inputsReceived(inputs);

        // Read by property name, the way QML reads them, so a missing or misspelt property fails
        // here too.
        const QObject* t = m_oven->getTemperatureValues();
        QCOMPARE(t->property(qPrintable(property)).toInt(), raw ? int(c.value) : c.celsius);
        // A sample of the other properties. Their words are still 0, so a converted one must read
        // 0 - 27315 = -27315 and a raw voltage 0.
        for (const char* other : {"chamber", "ctc", "ctc1", "sib", "boardIdVoltage", "tcRef2Voltage"}) {
            if (property == QLatin1String(other))
                continue;
            const bool otherRaw = QByteArray(other).endsWith("Voltage");
            QCOMPARE(t->property(other).toInt(), otherRaw ? 0 : -27315);
        }
    }
}

void TestOven::temperatureSignalsOnlyOnChange()
{
    TemperatureValues* t = m_oven->getTemperatureValues();
    QSignalSpy chamber(t, &TemperatureValues::chamberChanged);
    QSignalSpy boiler(t, &TemperatureValues::boilerChanged);

    // Both words differ from the initial 0, so this first image signals the chamber and the boiler
    // once each.
    Inputs inputs = inputsWithDoor(true, 29315);
    inputs.setWord(17, 28315);
    m_link->inputsReceived(inputs);
    inputs.setWord(11, 29415); // only the chamber moves
    m_link->inputsReceived(inputs);

    // The chamber is signalled for 2000 and then 2100. The boiler stays at 28315 - 27315 = 1000 in
    // the second image and is not signalled again.
    QCOMPARE(chamber.count(), 2);
    QCOMPARE(chamber.last().at(0).toInt(), 2100);
    QCOMPARE(boiler.count(), 1);
    QCOMPARE(boiler.first().at(0).toInt(), 1000);
}

// A changed status gives "flushStatus" first and then at most one more event, chosen by the new
// status and by whether a flush was running: 4, 5 and 12 start, 6 finishes, and any other status
// tried here after a running one cancels.
void TestOven::boilerFlushEvents_data()
{
    QTest::addColumn<QList<int>>("statuses");
    QTest::addColumn<QStringList>("events");

    // The leading 0 equals the initial status and gives nothing. Going from 4 to 5 announces a
    // start again although the flush was already running, so a listener must put up with a second
    // start.
    QTest::newRow("0 4 5 6")
        << QList<int>{0, 4, 5, 6}
        << QStringList{"flushStatus", "flushStarted", "flushStatus", "flushStarted", "flushStatus", "flushFinished"};
    QTest::newRow("repeated status is silent") << QList<int>{4, 4, 4} << QStringList{"flushStatus", "flushStarted"};
    // A flush that leaves running without "done" is over, not finished.
    QTest::newRow("12 runs, then 2") << QList<int>{12, 2}
                                     << QStringList{"flushStatus", "flushStarted", "flushStatus", "flushCanceled"};
    QTest::newRow("board reset in the flush, 0")
        << QList<int>{4, 5, 0}
        << QStringList{"flushStatus", "flushStarted", "flushStatus", "flushStarted", "flushStatus", "flushCanceled"};
    QTest::newRow("asked for again while it runs, 3")
        << QList<int>{4, 3} << QStringList{"flushStatus", "flushStarted", "flushStatus", "flushCanceled"};
    // Neither 1 nor 0 is a running status, so there is nothing to cancel and only the status
    // change is told.
    QTest::newRow("a recommendation withdrawn is no flush") << QList<int>{1, 0}
                                                             << QStringList{"flushStatus", "flushStatus"};
    // The last step from 6 to 0 does not cancel: the flush had already ended with 6.
    QTest::newRow("done, then 0") << QList<int>{12, 6, 0}
                                  << QStringList{"flushStatus", "flushStarted", "flushStatus", "flushFinished",
                                                 "flushStatus"};
}

void TestOven::boilerFlushEvents()
{
    QFETCH(QList<int>, statuses);
    QFETCH(QStringList, events);

    for (int s : statuses)
        m_link->ovenStatusReceived(ovenStatus(static_cast<unsigned short>(s)));
    QCOMPARE(m_events, events);
    // The status is kept as the board sent it, whatever event it led to.
    QCOMPARE(m_oven->getBoilerFlushingStatus(), static_cast<unsigned short>(statuses.last()));
}

void TestOven::mainContactor()
{
    m_link->ovenStatusReceived(ovenStatus(0, 1));
    // The same record again must not give a second "contactor 1".
    m_link->ovenStatusReceived(ovenStatus(0, 1));
    QVERIFY(m_oven->getMainContactorStatus());
    m_link->ovenStatusReceived(ovenStatus(0, 0));
    QVERIFY(!m_oven->getMainContactorStatus());
    // The flush status stays at its initial 0 in all three records, so no flush event is mixed in.
    QCOMPARE(m_events, (QStringList{"contactor 1", "contactor 0"}));
}

void TestOven::processPredicates_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("expected");

    // The loops run past both ends of each range, so an edge that is off by one shows: cooking is
    // false at 2, true from 3 to 10 and false again at 11.
    for (int s = 0; s <= 12; ++s)
        QTest::addRow("cooking %d", s) << "cooking" << s << (s >= 3 && s <= 10);
    // Cleaning is not one unbroken range: states 1 to 5 count, and so does 11, but not those
    // between them.
    for (int s = 0; s <= 12; ++s)
        QTest::addRow("cleaning %d", s) << "cleaning" << s << ((s >= 1 && s <= 5) || s == 11);
    // Started (4), running on (5) and 12 count as a running flush. A recommendation (1) and the
    // end (6) do not.
    for (int s = 0; s <= 13; ++s)
        QTest::addRow("flush %d", s) << "flush" << s << (s == 4 || s == 5 || s == 12);
}

void TestOven::processPredicates()
{
    QFETCH(QString, record);
    QFETCH(int, value);
    QFETCH(bool, expected);

    const auto v = static_cast<unsigned short>(value);
    if (record == "cooking") {
        // Word 0 of the cooking and the cleaning record holds the state; the other words stay at
        // their defaults here.
        CookingProcessStatus status;
        status.setWord(0, v);
        m_link->cookingInfoReceived(status);
        QCOMPARE(m_oven->isCooking(), expected);
    } else if (record == "cleaning") {
        CleaningProcessStatus status;
        status.setWord(0, v);
        m_link->cleaningStatusReceived(status);
        QCOMPARE(m_oven->isCleaning(), expected);
    } else {
        m_link->ovenStatusReceived(ovenStatus(v));
        QCOMPARE(m_oven->isBoilerFlushRunning(), expected);
    }
}

void TestOven::cookingStateEventsIgnoreTime()
{
    CookingProcessStatus status;
    status.setWord(0, 2);
    m_link->cookingInfoReceived(status);
    status.setWord(0, 3);
    // State and time change together here, which gives one event, for the state.
    status.setWord(2, 600);
    m_link->cookingInfoReceived(status);
    status.setWord(2, 599); // time alone: kept silently
    m_link->cookingInfoReceived(status);

    QCOMPARE(m_events, (QStringList{"cooking 2", "cooking 3"}));
    QVERIFY(m_oven->isCooking());
    // The silent update is still stored: a caller that asks gets the new time, but no signal tells
    // it to.
    QCOMPARE(m_oven->getCookingProcessStatus().getRemainingTime(), 599u);
}

// Unlike the cooking record, a cleaning record is announced when its time or temperature changes,
// not only its state. Five records are played; the first and the fourth repeat what is known,
// which leaves three events.
void TestOven::cleaningEventsOnAnyWord()
{
    CleaningProcessStatus status;
    m_link->cleaningStatusReceived(status); // equal to the initial record
    status.setWord(0, 3);
    m_link->cleaningStatusReceived(status);
    status.setWord(1, 120);
    m_link->cleaningStatusReceived(status);
    m_link->cleaningStatusReceived(status);
    status.setWord(2, 6000);
    m_link->cleaningStatusReceived(status);

    QCOMPARE(m_events, (QStringList{"cleaning 3 0 0", "cleaning 3 120 0", "cleaning 3 120 6000"}));
    QCOMPARE(m_oven->getCleaningProcessStatus().getTemperature(), static_cast<unsigned short>(6000));
}

void TestOven::commands()
{
    // The mode the oven assumes before anyone has set one.
    QCOMPARE(m_oven->getOperatingMode(), OperatingMode::MainScreen);
    m_oven->setOperatingMode(OperatingMode::Cooking);
    m_oven->setOperatingMode(OperatingMode::Cooking); // sent again, unchanged or not
    m_oven->startBoilerFlush();
    m_oven->ignoreBoilerFlush();

    QCOMPARE(m_link->calls,
             (QStringList{"sendOperatingMode 0", "sendOperatingMode 0", "sendBoilerFlush 4", "sendBoilerFlush 2"}));
    QCOMPARE(m_oven->getOperatingMode(), OperatingMode::Cooking);
    // Only the ignored flush is announced by the oven itself, and at once. Starting one emits
    // nothing here, since the start is announced when the board reports a running status.
    QCOMPARE(m_events, QStringList{"flushCanceled"});
}

void TestOven::operatingModeSure_data()
{
    // The mode writes in order: "0" cooking, "3" main screen, each through,
    // its reply lost (?) or refused (!); "R" a reset read, after which the
    // panel tells the board its mode again (R? that write's reply lost).
    QTest::addColumn<QStringList>("writes");
    // Sure means that no possible outcome of the writes leaves the board in another mode. A write
    // whose reply was lost may or may not have arrived, so it makes the oven unsure unless both
    // outcomes end in the same mode.
    QTest::addColumn<bool>("sure"); // the board is in the cooking mode

    QTest::newRow("none") << QStringList{} << false;
    QTest::newRow("through") << QStringList{"0"} << true;
    QTest::newRow("its reply lost") << QStringList{"0?"} << false;
    QTest::newRow("refused") << QStringList{"0!"} << false;
    // Written again over the same mode: whatever became of it, it changed
    // nothing.
    QTest::newRow("reply lost over one through") << QStringList{"0", "0?", "0?"} << true;
    // The lost write of the main screen may have arrived and the lost write of cooking may not
    // have, so the board could be in either mode.
    QTest::newRow("another mode since, reply lost") << QStringList{"0", "3?", "0?"} << false;
    // A refused write changed nothing, so the board is still cooking from the first write, and the
    // lost one after it could only set the same mode again.
    QTest::newRow("another mode since, refused") << QStringList{"0", "3!", "0?"} << true;
    QTest::newRow("another mode since, through") << QStringList{"0", "3"} << false;
    QTest::newRow("back from another mode") << QStringList{"0", "3", "0"} << true;
    // The reset took the mode from the board, and whether the mode told again arrived is not
    // known. The first write no longer counts.
    QTest::newRow("a reset since") << QStringList{"0", "R?"} << false;
    QTest::newRow("a reset, the mode told again") << QStringList{"0", "R"} << true;
    // The mode told after the reset arrived, so it plays the part of the first write and the lost
    // one on top changes nothing.
    QTest::newRow("a reset, lost over the mode told again") << QStringList{"0", "R", "0?"} << true;
}

void TestOven::operatingModeSure()
{
    QFETCH(QStringList, writes);
    QFETCH(bool, sure);
    m_link->reportStatus(2, 2); // the boot's flag read clear
    for (const QString& write : writes) {
        // Both marks make this one write fail; the next line tells a refusal from a lost reply.
        // They are set anew for each step, so a step without a mark goes through.
        m_link->failModeWrites = write.endsWith(QLatin1Char('?')) || write.endsWith(QLatin1Char('!')) ? 1 : 0;
        m_link->failuresRefused = write.endsWith(QLatin1Char('!'));
        if (write.startsWith(QLatin1Char('R')))
            m_link->reportReset();
        else
            m_oven->setOperatingMode(write.startsWith(QLatin1Char('0')) ? OperatingMode::Cooking
                                                                         : OperatingMode::MainScreen);
    }
    // A sequence that ends in a reset must have made the panel send the cooking mode again by
    // itself, without a call from the test.
    if (!writes.isEmpty() && writes.last().startsWith(QLatin1Char('R')))
        QCOMPARE(m_link->callsTo(QStringLiteral("sendOperatingMode")).last(), QStringLiteral("sendOperatingMode 0"));
    QCOMPARE(m_oven->isOperatingModeSure(OperatingMode::Cooking), sure);
    // The oven can never be sure of two modes at once, so when it is sure of cooking it must not
    // be sure of the main screen.
    QVERIFY(!m_oven->isOperatingModeSure(OperatingMode::MainScreen) || !sure);
}

// Lamp and buzzer are parts of one word, the lamp 0x00ff and the buzzer 0x0800, and each change
// sends the whole word. The oven must therefore remember the other part: lamp on while the buzzer
// sounds gives 0x0800 + 0x00ff = 0x08ff, and buzzer off then leaves 0x00ff, not 0.
void TestOven::lampAndBuzzerShareTheWord()
{
    m_oven->setSignalTowerBuzzer(true);
    m_oven->setLampState(true);
    m_oven->setSignalTowerBuzzer(false);
    m_oven->setSignalTowerBuzzer(true);
    m_oven->setLampState(false);
    QCOMPARE(m_link->calls, (QStringList{"sendLampAndSignal 0x0800", "sendLampAndSignal 0x08ff", "sendLampAndSignal 0x00ff",
                                         "sendLampAndSignal 0x08ff", "sendLampAndSignal 0x0800"}));
}

void TestOven::watchdogReportsSilenceOncePerSilence()
{
    // The oven reports the silence through the link's own error signal, so it reaches listeners in
    // the same way as an error from the link.
    QSignalSpy errors(m_link.get(), &SIBCommunicationInterface::internalErrorDetected);
    QCOMPARE(m_watchdog->interval(), OvenImplementation::InputWatchdogMs);
    // The number is written out as well, so that changing the constant alone does not pass
    // unnoticed.
    QCOMPARE(m_watchdog->interval(), 10000);
    QVERIFY(m_watchdog->isSingleShot());

    m_oven->init();
    QCOMPARE(m_link->calls, QStringList{"requestVersion"});
    // Armed by init() before any input has come, so a board that never answers is reported too.
    QVERIFY(m_watchdog->isActive());

    QVERIFY(m_watchdog->fire());
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().at(0).toInt(), SibError::InputsMissing);
    QVERIFY(!m_watchdog->fire()); // still silent: not reported again

    const bool wasOpen = m_oven->isDoorOpen();
    m_link->inputsReceived(inputsWithDoor(true)); // the board is back
    // New inputs arm the single-shot timer again, and with that the next silence can be reported.
    QVERIFY(m_watchdog->isActive());
    QVERIFY(m_watchdog->fire());
    QCOMPARE(errors.count(), 2);
    // Silence changes no state: the door stays as last known and is not guessed open or closed.
    QCOMPARE(m_oven->isDoorOpen(), wasOpen); // kept values stay
}

void TestOven::configuredOnce()
{
    // Turns true with the first announcement and is signalled just that once. Later announcements
    // change the values behind the getters, but "configured" does not come again.
    QVERIFY(!m_oven->isConfigured());
    m_config->config.setCTC(true);
    m_config->announce();
    m_config->announce();
    m_config->announce();
    QVERIFY(m_oven->isConfigured());
    QCOMPARE(m_events, QStringList{"configured"});
    QVERIFY(m_oven->hasCtcInstalled());
    QCOMPARE(m_oven->getConfigManager(), m_config.get());
    m_config->config.setCTC(false);
    QVERIFY(!m_oven->hasCtcInstalled()); // always the manager's current configuration
}

void TestOven::boardVersionAnnouncedOnArrival()
{
    const Version version(QStringLiteral("SIB 4.2.0"), QStringLiteral("HW C"));
    m_link->versionReceived(version);
    // The same version again is not announced a second time.
    m_link->versionReceived(version);
    QCOMPARE(m_events, QStringList{"sibVersion"});
    QCOMPARE(m_oven->getSibVersion().getSoftwareVersion(), QStringLiteral("SIB 4.2.0"));
    QCOMPARE(m_oven->getSibVersion().getHardwareVersion(), QStringLiteral("HW C"));

    m_oven->setUiVersion(Version(QStringLiteral("0.3.6"), QStringLiteral("2.0")));
    QCOMPARE(m_oven->getUiVersion().getSoftwareVersion(), QStringLiteral("0.3.6"));
}

void TestOven::shuttingDownFollowsTheShutdownManager()
{
    m_shutdown->request();
    m_shutdown->request();
    // Both requests are passed on: the oven does not filter repeats here, unlike the
    // configuration.
    QCOMPARE(m_events, (QStringList{"shuttingDown", "shuttingDown"}));
}

// The version is what follows the first equals sign, or the whole text if there is none, without
// the line end.
void TestOven::cleaningProfileVersion_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file
    QTest::addColumn<QString>("version");

    QTest::newRow("name=value, line end") << QByteArray("version=2.3.1\n") << "2.3.1";
    QTest::newRow("value alone") << QByteArray("2.3.1") << "2.3.1";
    // Only the first equals sign separates, so "v=a=b" gives "a=b"; the carriage return goes
    // together with the line feed.
    QTest::newRow("second = stays") << QByteArray("v=a=b\r\n") << "a=b";
    // The length is given because a QByteArray made from a plain literal would stop at the zero
    // byte. It is 12 for the line, 1 for the zero, 7 for the rest and 1 for the literal's own end.
    QTest::newRow("zero byte ends the text") << QByteArray("version=2.4\n\0garbage", 21) << "2.4";
    QTest::newRow("utf-8") << QByteArray("version=2.3 \xc3\xa9t\xc3\xa9\n") << QString::fromUtf8("2.3 \xc3\xa9t\xc3\xa9");
    // Empty but not null, so the test writes a file with nothing in it; the null array of the next
    // row writes none.
    QTest::newRow("empty file") << QByteArray("") << "";
    QTest::newRow("no file") << QByteArray() << "";
}

void TestOven::cleaningProfileVersion()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, version);

    TestWorkDir work;
    QVERIFY(!work.path().isEmpty());
    if (!content.isNull())
        QVERIFY(work.write(QStringLiteral("cleaningProfiles/version.txt"), content));
    // The getter takes no path and reports no error: a missing file and an empty one both give an
    // empty string.
    QCOMPARE(m_oven->getCleaningProfileVersion(), version);
    QCOMPARE(m_oven->getOperatingSystemVersion(), QString());
}

// Whatever lies in the version file's place is read without waiting and
// never whole: the information page and the HACCP export read it on the GUI
// thread. The installed set may make it a link.
void TestOven::cleaningProfileVersionFromAHostileFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("version");

    QTest::newRow("a FIFO") << "fifo" << "";
    QTest::newRow("a link to a FIFO") << "fifo link" << "";
    // The text has the right form but is far too long. The result is an empty version, not the
    // first part of the nines.
    QTest::newRow("1 MiB of text") << "long" << "";
    QTest::newRow("3 GiB") << "sparse" << "";
    QTest::newRow("a folder") << "folder" << "";
    // A link as such is no reason to refuse: one that leads to an ordinary short file is read as
    // usual.
    QTest::newRow("a link to a version file") << "link" << "2.5";
}

void TestOven::cleaningProfileVersionFromAHostileFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, version);

    TestWorkDir work;
    const QString path = work.filePath(QStringLiteral("cleaningProfiles/version.txt"));
    const QString elsewhere = work.filePath(QStringLiteral("elsewhere"));
    // Stays null for the kinds without a FIFO, so the checks on it below are skipped for them.
    std::unique_ptr<FifoGuard> guard;
    if (kind == QLatin1String("fifo")) {
        guard = HostileFiles::placeFifo(path);
        QVERIFY(guard);
    } else if (kind == QLatin1String("fifo link")) {
        guard = HostileFiles::placeFifo(path, elsewhere);
        QVERIFY(guard);
    } else if (kind == QLatin1String("long")) {
        QVERIFY(work.write(QStringLiteral("cleaningProfiles/version.txt"), "version=" + QByteArray(1 << 20, '9')));
    } else if (kind == QLatin1String("sparse")) {
        // The shift is done in 64 bits because 3 GiB does not fit into an int. The file is sparse,
        // so the test does not need that much disk space.
        QVERIFY(HostileFiles::makeSparse(path, qint64(3) << 30));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else {
        QVERIFY(work.write(QStringLiteral("elsewhere"), "version=2.5\n"));
        QVERIFY(HostileFiles::makeLink(path, elsewhere));
    }
    // Makes sure the FIFO is still held before the read; otherwise the result would say nothing
    // about waiting.
    QVERIFY(!guard || guard->isHeld());
    QCOMPARE(m_oven->getCleaningProfileVersion(), version);
    // release() tells whether someone had waited on the FIFO, so a reader that blocked fails the
    // test even though it returned the right version.
    if (guard)
        QVERIFY2(!guard->release(), "the FIFO was waited on");
}

void TestOven::viewControllerDoorAndConfig()
{
    OvenViewController controller(*m_oven);
    QStringList signalsSeen;
    connect(&controller, &OvenViewController::doorChanged, this, [&] { signalsSeen << "doorChanged"; });
    connect(&controller, &OvenViewController::doorClosed, this, [&] { signalsSeen << "doorClosed"; });
    connect(&controller, &OvenViewController::configChanged, this, [&] { signalsSeen << "configChanged"; });

    m_link->inputsReceived(inputsWithDoor(false));
    QVERIFY(controller.property("isDoorOpen").toBool());
    m_link->inputsReceived(inputsWithDoor(true));
    QVERIFY(!controller.property("isDoorOpen").toBool());
    // Opening gives only doorChanged, closing gives doorClosed and then doorChanged. The property
    // is already up to date when the link's signal returns.
    QCOMPARE(signalsSeen, (QStringList{"doorChanged", "doorClosed", "doorChanged"}));

    signalsSeen.clear();
    m_config->config.setCTC(true);
    m_config->config.setAutoClean(true);
    m_config->config.setBrevante(true);
    // The safe cooldown is a setting of the manager, not of the configuration record, but the same
    // announcement covers it.
    m_config->safeCooldown = true;
    m_config->announce();
    QCOMPARE(signalsSeen, QStringList{"configChanged"});
    // A later configuration (saved on the service screens) is announced too.
    m_config->announce();
    QCOMPARE(signalsSeen, (QStringList{"configChanged", "configChanged"}));
    QVERIFY(controller.property("hasCtcInstalled").toBool());
    QVERIFY(controller.property("hasCleaning").toBool());
    QVERIFY(controller.property("isBrevante").toBool());
    QVERIFY(controller.property("isSafeCooldownEnabled").toBool());
}

void TestOven::viewControllerShowsBoilerFlush_data()
{
    QTest::addColumn<QList<int>>("statuses");
    QTest::addColumn<bool>("ignored");
    QTest::addColumn<QList<bool>>("shown");
    // The sign goes with status 6, when the flush is done, and does not wait for the status to
    // return to 0.
    QTest::newRow("the cleaning's automatic flush runs and ends")
        << QList<int>{0, 12, 6, 0} << false << QList<bool>{false, true, false, false};
    // Status 1 is only a recommendation, so nothing is shown until the board reports 4.
    QTest::newRow("started from the cooking page")
        << QList<int>{1, 4, 5, 6} << false << QList<bool>{false, true, true, false};
    // The board is reset in the flush: its status reads 0, and the sign goes
    // with the panel's busy task.
    QTest::newRow("a board reset in the flush takes its sign away")
        << QList<int>{12, 0} << false << QList<bool>{true, false};
    QTest::newRow("ignored on the panel")
        << QList<int>{12} << true << QList<bool>{true};
}

// While the panel counts a boiler flush as running (and so holds error
// dialogs and cleaning reminders back), QML is told so, to show it.
void TestOven::viewControllerShowsBoilerFlush()
{
    QFETCH(QList<int>, statuses);
    QFETCH(bool, ignored);
    QFETCH(QList<bool>, shown);
    OvenViewController controller(*m_oven);
    QSignalSpy changed(&controller, SIGNAL(boilerFlushChanged()));
    // The signal is named by text, which is looked up only at run time; a name that does not exist
    // would leave an invalid spy.
    QVERIFY(changed.isValid());
    // Compared as a QVariant, because a missing property gives an invalid one, which toBool()
    // would turn into false unnoticed.
    QCOMPARE(controller.property("isBoilerFlushRunning"), QVariant(false));
    QList<bool> seen;
    for (int status : statuses) {
        m_link->ovenStatusReceived(ovenStatus(static_cast<unsigned short>(status)));
        seen << controller.property("isBoilerFlushRunning").toBool();
    }
    QCOMPARE(seen, shown);
    if (ignored) {
        // The board's last status is still 12 here. Ignoring the flush ends it on the panel at
        // once, without waiting for another status.
        m_oven->ignoreBoilerFlush();
        QCOMPARE(controller.property("isBoilerFlushRunning"), QVariant(false));
    }
    // Only a lower bound, because the number of changes depends on the row: one row shows the
    // flush just once, another goes on and off again.
    QVERIFY(changed.count() >= 1);
}

void TestOven::viewControllerAnnouncesVersionsOnArrival()
{
    OvenViewController controller(*m_oven);
    QSignalSpy versions(&controller, &OvenViewController::versionsChanged);
    QSignalSpy door(&controller, &OvenViewController::doorChanged);

    m_link->versionReceived(Version(QStringLiteral("SIB 4.2.0"), QStringLiteral("HW C")));
    QCOMPARE(versions.count(), 1);
    QCOMPARE(controller.property("sibVersion").toString(), QStringLiteral("SIB 4.2.0"));
    QCOMPARE(controller.property("sibHardwareVersion").toString(), QStringLiteral("HW C"));

    // Serial number "AB12" packed first character high, as the board does.
    m_config->config.setWord(2, quint16('A' << 8 | 'B'));
    // Two characters to a word: 'A' and 'B' make 0x4142 in word 2, '1' and '2' make 0x3132 in word
    // 3.
    m_config->config.setWord(3, quint16('1' << 8 | '2'));
    // The value at index 0 is the one shown as the version of the tunables, as a decimal number.
    m_config->tunables.setValueByIndex(0, 16);
    m_config->announce();
    // One for the board's version and one for the configuration, which brings the serial number
    // and the tunables' version.
    QCOMPARE(versions.count(), 2);
    QCOMPARE(controller.property("serialNumber").toString(), QStringLiteral("AB12"));
    QCOMPARE(controller.property("tunableVersion").toString(), QStringLiteral("16"));

    m_config->tunables.setValueByIndex(0, 17);
    m_config->announce(); // a later configuration is announced too
    QCOMPARE(versions.count(), 3);
    QCOMPARE(controller.property("tunableVersion").toString(), QStringLiteral("17"));
    QCOMPARE(door.count(), 0); // no door event was invented for it

    m_oven->setUiVersion(Version(QStringLiteral("0.3.6"), QStringLiteral("2.0")));
    QCOMPARE(controller.property("uiVersion").toString(), QStringLiteral("0.3.6"));
    QCOMPARE(controller.property("uiHardwareVersion").toString(), QStringLiteral("2.0"));
    m_link->inputsReceived(inputsWithDoor(false));
    // Three so far and one more from the door: setting the panel's own version changed the
    // property but announced nothing.
    QCOMPARE(versions.count(), 4); // door events still re-announce the versions
}

KAVREL_TEST_MAIN(TestOven)
#include "tst_oven.moc"
