// A manual cooking as the cooking page runs it, over the real executor,
// manual cooking and shelf timers, with a recording board link: a message
// step that waits for the cook, the end of a cooking that shelf timers
// extend (stopped by the cook, or left when the page goes away, also before
// the board shows the endless step), a finished cooking the cook leaves,
// which frees the oven whichever way, and a cool-down skipped before or
// after the board shows it.

#include "CookingRunRig.h"
#include "RecipeText.h"
#include "TestRegistry.h"

#include "cooking/SimpleTray.h"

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
    void cooldownSkipped_data();
    void cooldownSkipped();

private:
    // A recipe of one timed step cooks with a shelf timer that outlasts
    // it, and ends: its end waits for the cook.
    void endWithTimerRunning();
    // Then the cook confirms the end and the oven goes on, endlessly.
    void extend();
    QString waitingMessage() const { return m_rig->page.property("waitingMessage").toString(); }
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

void TestCookingRun::cooldownSkipped_data()
{
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<int>("refusals");   // writes of the cool-down the board refuses
    QTest::addColumn<bool>("shown");     // the board shows the cool-down before Skip
    QTest::addColumn<QString>("page");   // the page's state after Skip

    const QString plain = QStringLiteral("steam 10000 60; combi 16000 120; convection 18000 300");
    const QString smoked = QStringLiteral("smoke 4000 60; combi 16000 120; convection 18000 300");
    // The skip pauses the cool-down the board shows: the oven waits for the load.
    QTest::newRow("cool-down shown") << plain << 0 << true << "LoadWait";
    // The executor starts the recipe itself: the page cooks.
    QTest::newRow("cool-down not shown yet") << plain << 0 << false << "Cooking";
    QTest::newRow("cool-down refused once, not shown yet") << plain << 1 << false << "Cooking";
    QTest::newRow("smoker recipe, cool-down shown") << smoked << 0 << true << "SmokerInsert";
    QTest::newRow("smoker recipe, cool-down not shown yet") << smoked << 0 << false << "Cooking";
}

// The cook skips a cool-down. On a board that shows it, the skip pauses
// it and the oven waits for the load; on one that has not shown it
// yet, the skip starts the recipe at once. Either way the page follows
// what the oven does, and the cook's further taps on Skip start nothing:
// every step of the recipe reaches the board once, in order.
void TestCookingRun::cooldownSkipped()
{
    QFETCH(QString, recipe);
    QFETCH(int, refusals);
    QFETCH(bool, shown);
    QFETCH(QString, page);

    CookingRunRig& rig = *m_rig;
    // The oven offers a cool-down; the chamber is far above the first step.
    rig.config.tunables.setValueByIndex(158, 0x0101);
    rig.config.tunables.setValueByIndex(159, 3000);
    rig.config.announce();
    rig.setChamber(25000);
    rig.setDoorOpen(true);
    Recipe cooked = RecipeText::recipe(recipe);
    rig.manager.setRecipe(&cooked);
    auto leaf = [&rig] {
        QStringList states = rig.page.activeStates();
        states.removeAll(QStringLiteral("InScreen"));
        states.removeAll(QStringLiteral("Running"));
        return states.join(QLatin1Char(','));
    };

    rig.link.failStepWrites = refusals;
    emit rig.page.startButtonClicked();
    QCOMPARE(leaf(), QStringLiteral("Cooldown"));
    QVERIFY(rig.cooking.isInPrestep());
    if (shown)
        rig.board(4);
    QStringList steps;
    auto take = [&rig, &steps] {
        // The recipe's steps: the cool-down's record carries its own
        // process word, a stop no step.
        for (const QString& record : rig.takeBoardRecords()) {
            const QStringList words = record.split(QLatin1Char('/'));
            if (words.value(1) == QLatin1String("0") && words.value(2) != QLatin1String("0"))
                steps << words.value(2);
        }
    };
    take();

    emit rig.page.skipPreheatClicked();
    const QString skippedTo = leaf();
    take();
    // Before the board shows anything more the cook taps Skip again (on the
    // load panel, once the smoker box is in).
    emit rig.page.smokerBoxInsertedClicked();
    emit rig.page.skipPreheatClicked();
    emit rig.page.skipPreheatClicked();
    const QString tappedAgain = leaf();
    take();
    QVERIFY2(rig.manager.isIndividualCooking(), "the cooking the cook started is the manager's");

    // The board runs the recipe through.
    for (int step = 0; step < cooked.getNumOfSteps(); ++step) {
        for (int i = 0; i < 16; ++i) {
            rig.clock.advanceMsecs(200);
            rig.board(5);
        }
        emit rig.page.skipPreheatClicked();
        take();
        rig.board(step + 1 < cooked.getNumOfSteps() ? 7 : 10);
        take();
    }
    QCOMPARE(steps.join(QLatin1Char(' ')), QStringLiteral("1 2 3"));
    QCOMPARE(skippedTo, page);
    QCOMPARE(tappedAgain, QStringLiteral("Cooking"));
    QCOMPARE(leaf(), QStringLiteral("Finished"));
}

KAVREL_TEST_GUILESS_MAIN(TestCookingRun)
#include "tst_cookingrun.moc"
