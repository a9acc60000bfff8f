// A manual cooking as the cooking page runs it, over the real executor,
// manual cooking and shelf timers, with a recording board link: a message
// step that waits for the cook, the end of a cooking that shelf timers
// extend (stopped by the cook, or left when the page goes away, also before
// the board shows the endless step), a finished cooking the cook leaves,
// which frees the oven whichever way, and the page's Stop, a skipped
// cool-down and a pre-step left behind beside the runs of other pages; a
// cooking that the board ends, or whose record is given up, says why.

#include "BothLists.h"
#include "CookingRunRig.h"
#include "RecipeText.h"
#include "TestRegistry.h"

#include "cooking/SimpleTray.h"
#include "errors/RecordsNotTaken.h"

#include <memory>

class TestCookingRun : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_rig = std::make_unique<CookingRunRig>(); }
    void cleanup() { m_rig.reset(); }

    void messageStepWaitsForTheCook_data();
    void messageStepWaitsForTheCook();
    void messageStepStopped();
    void stopDuringExtensionEndsTheCooking_data();
    void stopDuringExtensionEndsTheCooking();
    void leavingThePageEndsTheExtension_data();
    void leavingThePageEndsTheExtension();
    void extensionEndedBeforeTheBoardShowsIt_data();
    void extensionEndedBeforeTheBoardShowsIt();
    void finishedCookingFreedWhenLeft_data();
    void finishedCookingFreedWhenLeft();
    void pageStopEndsOnlyItsOwnRunOnce_data();
    void pageStopEndsOnlyItsOwnRunOnce();
    void prestepLeftBehindTakesNoOtherRun();
    void cooldownSkippedBeforeTheBoardShowsIt();
    void endedUnaskedSaysWhy_data();
    void endedUnaskedSaysWhy();
    void boardEndWithoutFlagSaysWhy_data();
    void boardEndWithoutFlagSaysWhy();

private:
    // A recipe of one timed step cooks with a shelf timer that outlasts
    // it, and ends: its end waits for the cook.
    void endWithTimerRunning();
    // Then the cook confirms the end and the oven goes on, endlessly.
    void extend();
    // What the manual cooking announced of its runs, in order.
    QStringList announced() const;
    // The panel shows the cooking page again.
    void enterPage();
    QString waitingMessage() const { return m_rig->page.property("waitingMessage").toString(); }
    QString endedUnaskedMessage() const { return m_rig->page.property("endedUnaskedMessage").toString(); }
    bool goOn() { return QMetaObject::invokeMethod(&m_rig->page, "messageConfirmedClicked"); }

    std::unique_ptr<CookingRunRig> m_rig;
};

void TestCookingRun::messageStepWaitsForTheCook_data()
{
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<int>("stepsDone");        // board steps finished before the message
    QTest::addColumn<QString>("message");      // what the page shows meanwhile
    QTest::addColumn<QStringList>("onGoingOn"); // the records the cook's "go on" sends

    QTest::newRow("between two steps") << "steam 10000 60; none 0 message Turn the meat; steam 10000 90" << 1
                                       << "Turn the meat" << QStringList{QStringLiteral("1/0/3/90")};
    QTest::newRow("the first step") << "none 0 message Load the trays; convection 18000 300" << 0 << "Load the trays"
                                    << QStringList{QStringLiteral("3/0/2/300")};
    // Nothing follows the last step: only Stop ends the run.
    QTest::newRow("the last step") << "steam 10000 60; none 0 message Take it out" << 1 << "Take it out"
                                   << QStringList();
    // A cookbook's message row without text holds the run all the same: the
    // page says so in words of its own.
    QTest::newRow("a message row without text") << "steam 10000 60; steam 10000 30 msgid m-empty; steam 10000 90"
                                                << 1 << "Continue when ready." << QStringList{QStringLiteral("1/0/3/90")};
    // A message that goes on by itself is sent and asks nothing of the cook.
    QTest::newRow("a message that goes on") << "steam 10000 60; convection 18000 120 action Brush with butter" << 1
                                            << "" << QStringList();
}

// The run stops at a message step that waits: the page shows its text and
// the cook's "go on" continues with the next step.
void TestCookingRun::messageStepWaitsForTheCook()
{
    QFETCH(QString, recipe);
    QFETCH(int, stepsDone);
    QFETCH(QString, message);
    QFETCH(QStringList, onGoingOn);

    CookingRunRig& rig = *m_rig;
    Recipe cooked = RecipeText::recipe(recipe);
    rig.manager.setRecipe(&cooked);
    QSignalSpy shown(&rig.page, SIGNAL(waitingMessageChanged()));
    rig.start();
    if (stepsDone > 0) {
        rig.board(5);
        rig.board(7);
    }
    const QStringList before = rig.takeBoardRecords();
    // The message step itself sends nothing (a step that goes on is sent).
    QCOMPARE(before.size(), stepsDone + (message.isEmpty() ? 1 : 0));
    QCOMPARE(waitingMessage(), message);
    QCOMPARE(shown.isEmpty(), message.isEmpty());

    if (message.isEmpty())
        return;
    QVERIFY(goOn());
    QCOMPARE(rig.takeBoardRecords(), onGoingOn);
    if (!onGoingOn.isEmpty()) {
        QCOMPARE(waitingMessage(), QString());
        QCOMPARE(rig.cooking.getCurrentStepIndex(), cooked.getNumOfSteps() - 1);
        rig.board(5);
        QVERIFY(rig.cooking.isCooking());
    } else {
        QCOMPARE(waitingMessage(), message);
    }
}

// Stop at a waiting message ends the run and the message with it.
void TestCookingRun::messageStepStopped()
{
    CookingRunRig& rig = *m_rig;
    Recipe cooked = RecipeText::recipe(QStringLiteral("steam 10000 60; none 0 message Take it out"));
    rig.manager.setRecipe(&cooked);
    rig.start();
    rig.board(5);
    rig.board(7);
    QCOMPARE(waitingMessage(), QStringLiteral("Take it out"));
    rig.takeBoardRecords();
    emit rig.page.stopButtonClicked();
    QCOMPARE(rig.takeBoardRecords(), QStringList{QStringLiteral("0/0/0/0")});
    rig.board(0);
    QCOMPARE(waitingMessage(), QString());
    QVERIFY(!rig.manager.isIndividualCooking());
}

void TestCookingRun::endWithTimerRunning()
{
    CookingRunRig& rig = *m_rig;
    Recipe cooked = RecipeText::recipe(QStringLiteral("convection 18000 60"));
    rig.manager.setRecipe(&cooked);
    emit rig.trayView.trayTimerSetup(1, 600);
    rig.start();
    rig.board(5);
    QVERIFY(rig.trays.getNumOfRunningTimer() == 1);
    for (int i = 0; i < 60; ++i)
        rig.trayTick->fire();
    rig.board(10);
    QVERIFY(rig.trays.isExtendingCooking());
    QVERIFY(rig.trayView.getTrayViewVisible());
}

void TestCookingRun::extend()
{
    CookingRunRig& rig = *m_rig;
    endWithTimerRunning();
    // The cook confirms the end: the last step goes on, endlessly.
    rig.takeBoardRecords();
    emit rig.page.confirmFinishedClicked();
    QCOMPARE(rig.takeBoardRecords(), (QStringList{QStringLiteral("0/0/0/0"), QStringLiteral("3/9/1/0")}));
    rig.board(5);
    QVERIFY(rig.trays.isExtendingCooking());
    QCOMPARE(rig.trays.getTimerTime(1), 540);
}

void TestCookingRun::stopDuringExtensionEndsTheCooking_data()
{
    QTest::addColumn<bool>("doorOpen");
    QTest::newRow("door closed") << false;
    // The board holds the step while the door is open (state 6).
    QTest::newRow("door open") << true;
}

// The cook's Stop ends a cooking that shelf timers extend, also while the
// door stands open: nothing starts the endless step again.
void TestCookingRun::stopDuringExtensionEndsTheCooking()
{
    QFETCH(bool, doorOpen);
    CookingRunRig& rig = *m_rig;
    extend();
    if (doorOpen) {
        rig.setDoorOpen(true);
        rig.board(6);
        QCOMPARE(rig.cooking.getCookingState(), CookingManager::Paused);
    }
    rig.takeBoardRecords();
    emit rig.page.stopButtonClicked();
    rig.board(0);
    for (int i = 0; i < 3; ++i)
        rig.trayTick->fire();
    QCOMPARE(rig.takeBoardRecords(), QStringList{QStringLiteral("0/0/0/0")});
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::Stopped);
    QVERIFY(!rig.trays.isExtendingCooking());
    QCOMPARE(rig.trays.getNumOfRunningTimer(), 0);
    // Closing the door afterwards starts nothing either.
    if (doorOpen) {
        rig.setDoorOpen(false);
        rig.board(0);
        QCOMPARE(rig.takeBoardRecords(), QStringList());
    }
}

void TestCookingRun::leavingThePageEndsTheExtension_data()
{
    QTest::addColumn<int>("mode"); // of the screen the panel goes to
    QTest::newRow("main screen") << int(SibAdapter::OperatingMode::MainScreen);
    QTest::newRow("settings") << int(SibAdapter::OperatingMode::Settings);
}

// The page goes away while shelf timers extend the cooking: the end of the
// endless step reaches the board in cooking mode (which alone takes a step),
// whatever screen the panel shows now.
void TestCookingRun::leavingThePageEndsTheExtension()
{
    QFETCH(int, mode);
    CookingRunRig& rig = *m_rig;
    extend();
    rig.takeTraffic();
    rig.leavePage(SibAdapter::OperatingMode::Mode(mode));
    const QString screenMode = QStringLiteral("mode %1").arg(mode);
    QCOMPARE(rig.takeTraffic(), (QStringList{screenMode, QStringLiteral("mode 0"), QStringLiteral("step"), screenMode}));
    // A step without algorithm: the board ends the endless step.
    QCOMPARE(rig.takeBoardRecords(), QStringList{QStringLiteral("0/9/1/0")});
    QVERIFY(!rig.trays.isExtendingCooking());
    QCOMPARE(rig.oven.getOperatingMode(), SibAdapter::OperatingMode::Mode(mode));

    // The board ends the step. Nobody is left to confirm that end: it is
    // confirmed as it comes, and the oven is free for the next cooking.
    rig.board(10);
    QCOMPARE(rig.takeBoardRecords(), QStringList{QStringLiteral("0/0/0/0")});
    rig.board(0);
    QVERIFY(!rig.cooking.isCooking());
}

void TestCookingRun::extensionEndedBeforeTheBoardShowsIt_data()
{
    QTest::addColumn<QString>("end");   // "stop" the last shelf, or "leave" the page
    QTest::addColumn<int>("showing");   // the board's first state with the endless step

    QTest::newRow("Stop on the last shelf, the step shown running") << "stop" << 5;
    QTest::newRow("Stop on the last shelf, the step held by the door") << "stop" << 6;
    QTest::newRow("the page left, the step shown running") << "leave" << 5;
}

// The cook goes on cooking and ends the extension at once, while the board
// still reads the recipe's end and then the stop: nothing goes to a board
// that runs nothing. The step without algorithm goes once the board shows
// the endless step, and the finish it brings waits for the cook's OK, or is
// confirmed at once when the page has gone.
void TestCookingRun::extensionEndedBeforeTheBoardShowsIt()
{
    QFETCH(QString, end);
    QFETCH(int, showing);

    CookingRunRig& rig = *m_rig;
    endWithTimerRunning();
    rig.takeBoardRecords();
    emit rig.page.confirmFinishedClicked();
    QCOMPARE(rig.takeBoardRecords(), (QStringList{QStringLiteral("0/0/0/0"), QStringLiteral("3/9/1/0")}));
    const bool left = end == QLatin1String("leave");
    if (left)
        rig.leavePage(SibAdapter::OperatingMode::MainScreen);
    else
        emit rig.trayView.trayTimerStopped(1);
    QVERIFY(!rig.trays.isExtendingCooking());
    rig.board(10);
    rig.board(0);
    QCOMPARE(rig.takeBoardRecords(), QStringList());

    if (showing == 6)
        rig.setDoorOpen(true);
    rig.board(showing);
    QCOMPARE(rig.takeBoardRecords(), QStringList{QStringLiteral("0/9/1/0")});
    // In cooking mode, whatever screen the panel shows by now.
    QCOMPARE(rig.oven.getOperatingMode(),
             left ? SibAdapter::OperatingMode::MainScreen : SibAdapter::OperatingMode::Cooking);
    rig.board(10);
    if (!left) {
        QCOMPARE(rig.takeBoardRecords(), QStringList());
        QCOMPARE(rig.page.getCookingStatus()->getCookingState(), int(CookingManager::Finished));
        emit rig.page.confirmFinishedClicked();
    }
    QCOMPARE(rig.takeBoardRecords(), QStringList{QStringLiteral("0/0/0/0")});
    rig.board(0);
    QVERIFY(!rig.cooking.isCooking());
    QVERIFY(!rig.trays.isExtendingCooking());
    // Later reads of the idle board send nothing more.
    rig.board(0);
    QCOMPARE(rig.takeBoardRecords(), QStringList());
}

void TestCookingRun::finishedCookingFreedWhenLeft_data()
{
    QTest::addColumn<QString>("run");
    QTest::addColumn<QString>("way"); // out of the finished cooking: "OK", "home", "back", "door"

    const QStringList runs{QStringLiteral("no shelf timer"), QStringLiteral("a shelf timer still running"),
                           QStringLiteral("gone on, last shelf stopped"), QStringLiteral("gone on, last timer ran out")};
    for (const QString& run : runs) {
        for (const char* way : {"OK", "home", "back", "door"}) {
            // While a timer still runs, OK and the door go on cooking.
            if (run == runs.at(1) && (qstrcmp(way, "OK") == 0 || qstrcmp(way, "door") == 0))
                continue;
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(run, QLatin1String(way)))) << run << way;
        }
    }
}

// A cooking has ended and the page says so; the cook confirms it, goes
// home or back (to the cookbook: the screen keeps cooking mode) or opens
// the door. However the cooking went, with shelf timers or after going on
// for them, its end reaches the board once, nothing runs any more and
// nothing keeps quick start out; the page, entered again, has nothing to
// stop.
void TestCookingRun::finishedCookingFreedWhenLeft()
{
    QFETCH(QString, run);
    QFETCH(QString, way);

    CookingRunRig& rig = *m_rig;
    if (run == QLatin1String("no shelf timer")) {
        Recipe cooked = RecipeText::recipe(QStringLiteral("convection 18000 60"));
        rig.manager.setRecipe(&cooked);
        rig.start();
        rig.board(5);
        rig.board(10);
    } else if (run == QLatin1String("a shelf timer still running")) {
        endWithTimerRunning();
    } else {
        extend();
        if (run.endsWith(QLatin1String("stopped"))) {
            emit rig.trayView.trayTimerStopped(1);
        } else {
            for (int i = 0; i < 540; ++i)
                rig.trayTick->fire();
        }
        // The board ends the endless step, and then reads finished.
        QCOMPARE(rig.takeBoardRecords(), QStringList{QStringLiteral("0/9/1/0")});
        rig.board(10);
        QVERIFY(!rig.trays.isExtendingCooking());
    }
    QCOMPARE(rig.page.getCookingStatus()->getCookingState(), int(CookingManager::Finished));
    rig.takeBoardRecords();

    const bool left = way == QLatin1String("home") || way == QLatin1String("back");
    if (way == QLatin1String("OK"))
        emit rig.page.confirmFinishedClicked();
    else if (way == QLatin1String("home"))
        rig.leavePage(SibAdapter::OperatingMode::MainScreen);
    else if (way == QLatin1String("back"))
        rig.leavePage(SibAdapter::OperatingMode::Cooking);
    else
        rig.setDoorOpen(true);

    QCOMPARE(rig.takeBoardRecords(), QStringList{QStringLiteral("0/0/0/0")});
    rig.board(0);
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::Stopped);
    // What quick start asks before it refuses to open.
    QVERIFY(!rig.cooking.isCooking());
    QVERIFY(!rig.trays.isExtendingCooking());
    if (left) {
        rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
        emit rig.page.screenEntered();
        emit rig.trayView.screenEntered();
    }
    // The page's start button starts; it does not offer to stop.
    QVERIFY(!rig.page.isCooking());
    QCOMPARE(rig.page.getCookingStatus()->getCookingState(), int(CookingManager::Stopped));
    QCOMPARE(rig.takeBoardRecords(), QStringList());
}

QStringList TestCookingRun::announced() const
{
    QStringList runs;
    for (const QString& signal : qAsConst(m_rig->log)) {
        if (signal.startsWith(QLatin1String("prestep")) || signal == QLatin1String("cookingStarted()")
            || signal == QLatin1String("cookingFinished()") || signal == QLatin1String("cookingFinishedConfirmed()")
            || signal == QLatin1String("cookingCanceled()"))
            runs << signal;
    }
    return runs;
}

void TestCookingRun::enterPage()
{
    m_rig->oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    emit m_rig->page.screenEntered();
    emit m_rig->trayView.screenEntered();
}

void TestCookingRun::pageStopEndsOnlyItsOwnRunOnce_data()
{
    QTest::addColumn<QString>("before");         // what runs when the cook taps Stop
    QTest::addColumn<QStringList>("told");       // by manual cooking from the tap on
    QTest::addColumn<QStringList>("records");    // to the board from the tap on

    const QStringList stop{QStringLiteral("0/0/0/0")};
    QTest::newRow("a manual cooking") << "manual" << QStringList{QStringLiteral("cookingCanceled()")} << stop;
    QTest::newRow("a finished manual cooking")
        << "finished" << QStringList{QStringLiteral("cookingFinishedConfirmed()")} << stop;
    // Quick start held the oven; the cook left it (its stop goes out, the
    // board shows it late) and taps Stop on the cooking page, which offers
    // it while the executor still cooks: no manual cooking ends, and the
    // stop that has gone does not go again.
    QTest::newRow("quick start's holding step, its stop unseen") << "quick start left" << QStringList() << QStringList();
    // A run the page shows that is not the manual cooking's (as the shelf
    // timers' going on is) is stopped from Idle; no manual cooking ends.
    QTest::newRow("quick start's holding step, still held") << "quick start" << QStringList() << stop;
}

// The page's Stop ends the manual cooking's own run, once: it is told once
// and its stop goes once, however many ways of the page's machine call it.
// The manual cooking tells no end of a run that another page began.
void TestCookingRun::pageStopEndsOnlyItsOwnRunOnce()
{
    QFETCH(QString, before);
    QFETCH(QStringList, told);
    QFETCH(QStringList, records);

    CookingRunRig& rig = *m_rig;
    Recipe cooked = RecipeText::recipe(QStringLiteral("convection 18000 60"));
    Recipe hold = RecipeText::recipe(QStringLiteral("convection 16000 endless"));
    if (before.startsWith(QLatin1String("quick start"))) {
        rig.leavePage(SibAdapter::OperatingMode::MainScreen);
        rig.cooking.startCooking(&hold);
        rig.board(5);
        if (before.endsWith(QLatin1String("left")))
            rig.cooking.stopCooking();
        enterPage();
    } else {
        rig.manager.setRecipe(&cooked);
        rig.start();
        rig.board(5);
        if (before == QLatin1String("finished")) {
            rig.board(10);
            QCOMPARE(rig.page.getCookingStatus()->getCookingState(), int(CookingManager::Finished));
        }
    }
    QVERIFY(rig.page.isCooking());
    rig.takeBoardRecords();
    rig.log.clear();

    emit rig.page.stopButtonClicked();
    const QStringList sent = rig.takeBoardRecords();
    KAVREL_COMPARE_LISTS(sent, records);
    rig.board(0);
    const QStringList runs = announced();
    KAVREL_COMPARE_LISTS(runs, told);
    QCOMPARE(rig.takeBoardRecords(), QStringList());
    QVERIFY(!rig.manager.isIndividualCooking());
    QVERIFY2(rig.page.activeStates().contains(QStringLiteral("Idle")), qPrintable(rig.page.activeStates().join(QLatin1Char(','))));
}

// A manual cooking's pre-step that the board never showed is left behind on
// the page; quick start's preheat replaces it and then holds the oven. The
// manual cooking is over once quick start's run begins: it is cancelled
// then, once, and quick start's pre-step end, holding step and stop are not
// its own (no start, no confirmation, no second cancel for the records).
void TestCookingRun::prestepLeftBehindTakesNoOtherRun()
{
    CookingRunRig& rig = *m_rig;
    rig.offerPreheat();
    Recipe cooked = RecipeText::recipe(QStringLiteral("convection 18000 600"));
    rig.manager.setRecipe(&cooked);
    emit rig.page.startButtonClicked();
    QVERIFY2(rig.page.activeStates().contains(QStringLiteral("Preheat")), qPrintable(rig.page.activeStates().join(QLatin1Char(','))));
    QCOMPARE(rig.takeBoardRecords().size(), 1);
    rig.leavePage(SibAdapter::OperatingMode::MainScreen);

    // Quick start: its preheat (a stop, then the pre-step), the board ends
    // the preheat, then the holding step (a stop, then the step).
    Recipe bread = RecipeText::recipe(QStringLiteral("convection 17000 900"));
    Recipe hold = RecipeText::recipe(QStringLiteral("convection 17000 endless"));
    rig.cooking.stopCooking();
    rig.cooking.startPreheatCooldown(&bread, 15);
    const QStringList cancelled{QStringLiteral("prestepStarted()"), QStringLiteral("cookingCanceled()")};
    QStringList runs = announced();
    KAVREL_COMPARE_LISTS(runs, cancelled);
    QVERIFY(!rig.manager.isIndividualCooking());
    rig.board(3);
    rig.board(7);
    rig.cooking.stopCooking();
    rig.cooking.startCooking(&hold);
    rig.board(5);
    // The cook leaves quick start.
    rig.cooking.stopCooking();
    rig.board(0);
    runs = announced();
    KAVREL_COMPARE_LISTS(runs, cancelled);
    QVERIFY(rig.manager.getCurrentJobId().isEmpty());

    // Back on the page: nothing runs, and Start begins a cooking of its own.
    enterPage();
    QCOMPARE(rig.page.activeStates(), (QStringList{QStringLiteral("Idle"), QStringLiteral("InScreen")}));
    QVERIFY(!rig.page.isCooking());
}

// The cook skips a cool-down before the board shows it: the executor starts
// the cooking in its place, and that run is the manual cooking's. The page
// shows that cooking (no load is awaited: it would start the recipe once
// more), the start is announced once, and Stop ends the cooking once.
void TestCookingRun::cooldownSkippedBeforeTheBoardShowsIt()
{
    CookingRunRig& rig = *m_rig;
    // The oven offers a cool-down: the chamber is hot.
    rig.config.tunables.setValueByIndex(158, 0x0100);
    rig.config.tunables.setValueByIndex(159, 500);
    rig.config.announce();
    rig.setChamber(25000);
    Recipe cooked = RecipeText::recipe(QStringLiteral("convection 18000 600"));
    rig.manager.setRecipe(&cooked);
    emit rig.page.startButtonClicked();
    QVERIFY2(rig.page.activeStates().contains(QStringLiteral("Cooldown")),
             qPrintable(rig.page.activeStates().join(QLatin1Char(','))));
    QCOMPARE(rig.takeBoardRecords().size(), 1);

    emit rig.page.skipPreheatClicked();
    QVERIFY2(rig.page.activeStates().contains(QStringLiteral("Cooking")),
             qPrintable(rig.page.activeStates().join(QLatin1Char(','))));
    const QStringList started{QStringLiteral("prestepStarted()"), QStringLiteral("cookingStarted()")};
    QStringList runs = announced();
    KAVREL_COMPARE_LISTS(runs, started);
    QVERIFY(rig.manager.isIndividualCooking());
    rig.board(5, 600);
    // Loading the oven now starts nothing more: the cooking goes on as the
    // same one, its first step sent once.
    rig.setDoorOpen(true);
    rig.setDoorOpen(false);
    QVERIFY2(rig.page.activeStates().contains(QStringLiteral("Cooking")),
             qPrintable(rig.page.activeStates().join(QLatin1Char(','))));
    runs = announced();
    KAVREL_COMPARE_LISTS(runs, started);
    QCOMPARE(rig.takeBoardRecords(), QStringList{QStringLiteral("3/0/1/600")});

    emit rig.page.stopButtonClicked();
    rig.board(0);
    const QStringList stopped = started + QStringList{QStringLiteral("cookingCanceled()")};
    runs = announced();
    KAVREL_COMPARE_LISTS(runs, stopped);
    QCOMPARE(rig.takeBoardRecords(), QStringList{QStringLiteral("0/0/0/0")});
}

void TestCookingRun::endedUnaskedSaysWhy_data()
{
    QTest::addColumn<QString>("run");  // what runs
    QTest::addColumn<QString>("end");  // how it ends
    QTest::addColumn<QString>("told"); // what the page says, in part; empty: nothing

    QTest::newRow("a manual cooking, board reset")
        << "manual" << "reset" << "The cooking has stopped. The oven's control board has restarted. Check the food.";
    QTest::newRow("a manual cooking given up") << "manual" << "given up" << "did not take the panel's orders";
    QTest::newRow("a manual cooking stopped by the cook") << "manual" << "stop" << "";
    QTest::newRow("a manual cooking's preheat, board reset")
        << "preheat" << "reset" << "Heating up has stopped before the oven was ready. The oven's control board has restarted.";
    // Not the manual cooking's run: the cooking page has nothing to say.
    QTest::newRow("quick start's holding step, board reset") << "quick start" << "reset" << "";
}

// The manual cooking ends without the cook: the board is reset, or the
// executor gives up a record the board never takes. The page goes to Idle
// as on any end, and says why until the cook confirms it; the board gets
// nothing more than the stop of a record given up. The cook's own Stop, and
// a run that is not the manual cooking's, say nothing.
void TestCookingRun::endedUnaskedSaysWhy()
{
    QFETCH(QString, run);
    QFETCH(QString, end);
    QFETCH(QString, told);

    CookingRunRig& rig = *m_rig;
    Recipe cooked = RecipeText::recipe(QStringLiteral("convection 18000 600"));
    Recipe hold = RecipeText::recipe(QStringLiteral("convection 16000 endless"));
    if (end == QLatin1String("given up"))
        rig.link.failStepWrites = 50;
    if (run == QLatin1String("manual")) {
        rig.manager.setRecipe(&cooked);
        rig.start();
    } else if (run == QLatin1String("preheat")) {
        rig.offerPreheat();
        rig.manager.setRecipe(&cooked);
        emit rig.page.startButtonClicked();
        QVERIFY(rig.cooking.isInPrestep());
    } else {
        rig.cooking.startCooking(&hold);
    }
    QVERIFY(rig.cooking.currentRun() != 0);
    if (end == QLatin1String("given up")) {
        rig.reads(0, 12);
    } else {
        rig.board(run == QLatin1String("preheat") ? 3 : 5);
        rig.takeBoardRecords();
        if (end == QLatin1String("stop"))
            emit rig.page.stopButtonClicked();
        else
            rig.boardReset();
        rig.board(0);
    }
    QCOMPARE(rig.cooking.currentRun(), quint64(0));
    QVERIFY(!rig.manager.isIndividualCooking());
    QVERIFY2(rig.page.activeStates().contains(QStringLiteral("Idle")), qPrintable(rig.page.activeStates().join(QLatin1Char(','))));
    QVERIFY2(told.isEmpty() ? endedUnaskedMessage().isEmpty() : endedUnaskedMessage().contains(told),
             qPrintable(endedUnaskedMessage()));
    const QStringList sent = rig.takeBoardRecords();
    if (!sent.isEmpty())
        QVERIFY2(sent.last().startsWith(QLatin1String("0/0/")), qPrintable(sent.join(QLatin1Char(' '))));
    if (told.isEmpty())
        return;

    // It stays, the page left and entered again, until the cook confirms it.
    rig.leavePage(SibAdapter::OperatingMode::MainScreen);
    enterPage();
    QVERIFY(!endedUnaskedMessage().isEmpty());
    QVERIFY(QMetaObject::invokeMethod(&rig.page, "endedUnaskedConfirmed"));
    QCOMPARE(endedUnaskedMessage(), QString());
}

void TestCookingRun::boardEndWithoutFlagSaysWhy_data()
{
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<QString>("on"); // what of the run is on its way when the board ends it
    QTest::addColumn<QString>("told");

    const QString cooking = QStringLiteral("The cooking has stopped. The oven's control board has restarted.");
    QTest::newRow("nothing on its way") << "convection 18000 600" << "nothing" << cooking;
    QTest::newRow("a preheat, nothing on its way")
        << "convection 18000 600" << "preheat" << "Heating up has stopped before the oven was ready. The oven's control board has restarted.";
    // The change may come after the idle: the reads decide, then the run ends.
    QTest::newRow("a change written, never shown") << "convection 18000 600" << "change" << cooking;
    // The next step is not written again over the board's end: once it
    // can no longer come, the run ends.
    QTest::newRow("the next step, refused") << "convection 18000 60; steam 10000 60" << "refused step" << cooking;
    QTest::newRow("the next step, its replies lost")
        << "convection 18000 60; steam 10000 60" << "lost step" << cooking;
}

// The board runs the manual cooking, then reads idle with nothing the panel
// wrote to explain it and no reset flag read: the flag still stood from the
// reset before, or the panel's clear of it had not landed. Nothing but a
// reset ends a run the board showed so: the run ends once nothing of it may
// still come, the page says why until the cook confirms, and the board gets
// nothing more. (The cook's own Stop says nothing: endedUnaskedSaysWhy.)
void TestCookingRun::boardEndWithoutFlagSaysWhy()
{
    QFETCH(QString, recipe);
    QFETCH(QString, on);
    QFETCH(QString, told);

    CookingRunRig& rig = *m_rig;
    Recipe cooked = RecipeText::recipe(recipe);
    rig.manager.setRecipe(&cooked);
    if (on == QLatin1String("preheat")) {
        rig.offerPreheat();
        emit rig.page.startButtonClicked();
        QVERIFY(rig.cooking.isInPrestep());
        rig.board(3);
    } else {
        rig.start();
        rig.board(5, 60);
    }
    QVERIFY(rig.cooking.currentRun() != 0);
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    if (on == QLatin1String("change")) {
        rig.manager.setTemperature(17000);
    } else if (on.endsWith(QLatin1String("step"))) {
        rig.link.failuresRefused = on.startsWith(QLatin1String("refused"));
        rig.link.failStepWrites = 50;
        rig.clock.advanceMsecs(200);
        rig.board(7);
        QVERIFY(rig.cooking.isStepOnItsWay());
    }
    const int sent = rig.link.steps.size();
    // The board's lag and a window after it: whatever was on its way has
    // come or never will.
    rig.reads(0, int((BoardModel::MaxLagMs + BoardModel::WindowMs) / 1000) + 1);
    const QString seen = QStringLiteral("run %1, %2 cancel(s), records after the idle: %3, page: \"%4\"")
                             .arg(rig.cooking.currentRun())
                             .arg(canceled.count())
                             .arg(rig.link.steps.size() - sent)
                             .arg(endedUnaskedMessage());
    QVERIFY2(rig.cooking.currentRun() == 0 && canceled.count() == 1, qPrintable(seen));
    QVERIFY2(endedUnaskedMessage().startsWith(told), qPrintable(seen));
    QVERIFY2(rig.link.steps.size() == sent, qPrintable(seen));
    QVERIFY(!rig.manager.isIndividualCooking());
    QVERIFY(!rig.cooking.holdsOven());
    QVERIFY(!RecordsNotTaken::isRaised(&rig.errors));
    QVERIFY2(rig.page.activeStates().contains(QStringLiteral("Idle")),
             qPrintable(rig.page.activeStates().join(QLatin1Char(','))));
    QVERIFY(QMetaObject::invokeMethod(&rig.page, "endedUnaskedConfirmed"));
    QCOMPARE(endedUnaskedMessage(), QString());
}

KAVREL_TEST_GUILESS_MAIN(TestCookingRun)
#include "tst_cookingrun.moc"
