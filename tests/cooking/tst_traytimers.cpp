// The shelf timers of manual cooking over a stand-in executor, with the
// one-second tick fired by hand: counting, running out, pausing, the
// extended cooking after the recipe and its end, and the panel's controller.

#include "CookingScreenFakes.h"
#include "ManualTimer.h"
#include "RecordingLink.h"
#include "TestRegistry.h"

#include "cooking/SimpleTray.h"
#include "cooking/SimpleTrayManagerImplementation.h"
#include "cooking/TrayViewController.h"

namespace {

struct TrayRig
{
    TrayRig()
    {
        cooking.recipe = Recipe();
        auto step = QSharedPointer<Step>::create(CookingEnums::Convection);
        step->setTemperature(18000);
        step->setTime(900);
        cooking.recipe.addStep(step);
        // A run goes on (0 is none), as when the executor runs the recipe.
        cooking.run = 1;
        oven.config.tunables.setWord(7, 10);
        manager.init();
        QCoreApplication::processEvents(); // the first trays go
        const auto record = [this](const char* name) {
            return [this, name](int tray) { log << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(tray); };
        };
        QObject::connect(&manager, &SimpleTrayManager::trayStarted, record("started"));
        QObject::connect(&manager, &SimpleTrayManager::trayFinished, record("finished"));
        QObject::connect(&manager, &SimpleTrayManager::trayStopped, record("stopped"));
        QObject::connect(&manager, &SimpleTrayManager::trayFinishConfirmed, record("confirmed"));
        QObject::connect(&manager, &SimpleTrayManager::allTraysFinished, [this] { log << QStringLiteral("all"); });
    }

    void setCooking(CookingManager::CookingState state) { cooking.state = state; }
    // One second of the tick timer; the ticked next finish time.
    int tick()
    {
        tickTimer->fire();
        return manager.getNextFinishTime();
    }
    QString take()
    {
        const QString text = log.join(QStringLiteral(", "));
        log.clear();
        return text;
    }

    QStringList log;
    RecordingLink link;
    ErrorHandlerImplementation errors { &link, nullptr, new ManualTimer };
    FakeOven oven { &log };
    FakeCookingManager cooking { &log, errors };
    ManualTimer* tickTimer = new ManualTimer;
    SimpleTrayManagerImplementation manager { &oven, &cooking, nullptr, tickTimer };
};

} // namespace

class TestTrayTimers : public QObject
{
    Q_OBJECT
private slots:
    void runsOutAfterItsTime();
    void setWhileNotCookingStartsWithTheCooking();
    void twoRunOutInOneTick();
    void pauseHoldsAndConfirms();
    void stoppedWhileTheTicksRest_data();
    void stoppedWhileTheTicksRest();
    void recipeEndsWithoutTimers();
    void extendedCooking();
    void stoppingTheLastTimerEndsTheExtension_data();
    void stoppingTheLastTimerEndsTheExtension();
    void outOfRange();
    void trayListFollowsTheOven();
    void leavingThePageEndsTheExtension_data();
    void leavingThePageEndsTheExtension();
    void heldEndBelongsToItsRun_data();
    void heldEndBelongsToItsRun();
    void panelCounters();
};

void TestTrayTimers::runsOutAfterItsTime()
{
    TrayRig rig;
    rig.setCooking(CookingManager::Cooking);
    rig.manager.setTimer(0, 3);
    QCOMPARE(rig.take(), QStringLiteral("started 0"));
    QCOMPARE(rig.tickTimer->interval(), 1000);
    emit rig.cooking.cookingStarted();
    QVERIFY(rig.tickTimer->isActive());
    rig.take();
    QCOMPARE(rig.tick(), 2);
    QCOMPARE(rig.tick(), 1);
    QCOMPARE(rig.take(), QString());
    QCOMPARE(rig.tick(), 0);
    QCOMPARE(rig.take(), QStringLiteral("finished 0, all"));
    QVERIFY(rig.manager.isTrayTimerFinished(0));
    // Nothing runs: the next finish time is 0.
    QCOMPARE(rig.tick(), 0);
    QCOMPARE(rig.take(), QString());
}

void TestTrayTimers::setWhileNotCookingStartsWithTheCooking()
{
    TrayRig rig;
    rig.manager.setTimer(1, 60);
    QCOMPARE(rig.take(), QString());
    QCOMPARE(rig.manager.getTimerTime(1), 60);
    QCOMPARE(rig.manager.getNumOfRunningTimer(), 0);
    rig.setCooking(CookingManager::Cooking);
    emit rig.cooking.cookingStarted();
    QCOMPARE(rig.take(), QStringLiteral("started 1"));
    QCOMPARE(rig.tick(), 59);
    // Ticks count only while the executor cooks.
    rig.setCooking(CookingManager::Stopped);
    QCOMPARE(rig.tick(), 59);
}

void TestTrayTimers::twoRunOutInOneTick()
{
    TrayRig rig;
    rig.setCooking(CookingManager::Cooking);
    emit rig.cooking.cookingStarted();
    rig.manager.setTimer(2, 1);
    rig.manager.setTimer(5, 1);
    rig.manager.setTimer(7, 4);
    rig.take();
    QCOMPARE(rig.tick(), 0);
    QCOMPARE(rig.take(), QStringLiteral("finished 2, finished 5"));
    rig.manager.stopTimer(7);
    rig.manager.restartTray(7, 1);
    rig.take();
    rig.tick();
    QCOMPARE(rig.take(), QStringLiteral("finished 7, all"));
}

void TestTrayTimers::pauseHoldsAndConfirms()
{
    TrayRig rig;
    rig.setCooking(CookingManager::Cooking);
    emit rig.cooking.cookingStarted();
    rig.manager.setTimer(0, 1);
    rig.manager.setTimer(1, 10);
    rig.tick();
    rig.take();
    emit rig.cooking.cookingPaused();
    QVERIFY(!rig.tickTimer->isActive());
    QCOMPARE(rig.take(), QStringLiteral("confirmed 0"));
    QCOMPARE(rig.manager.getTimerTime(1), 9);
    emit rig.cooking.cookingResumed(20);
    QVERIFY(rig.tickTimer->isActive());
    QCOMPARE(rig.tick(), 8);
}

void TestTrayTimers::stoppedWhileTheTicksRest_data()
{
    // What holds the ticks: "door" (the executor pauses the cooking while
    // the door is open) or "end" (the recipe's end waits for the cook, the
    // timers extend the cooking).
    QTest::addColumn<QString>("rest");
    QTest::addColumn<QList<int>>("stopped"); // trays the cook stops, in order
    QTest::addColumn<int>("next");           // the next finish time shown then
    QTest::addColumn<int>("afterTick");      // and after the next second, the door closed

    // Trays 1 and 2 run with 4:59 and 9:59 left.
    QTest::newRow("door open, the sooner stopped") << "door" << QList<int>{1} << 599 << 598;
    QTest::newRow("door open, the later stopped") << "door" << QList<int>{2} << 299 << 298;
    QTest::newRow("door open, both stopped") << "door" << QList<int>{1, 2} << 0 << 0;
    QTest::newRow("recipe's end, the sooner stopped") << "end" << QList<int>{1} << 599 << -1;
}

// While the ticks rest, no tick puts the next finish time right: a stop
// must. The page is told, and shows the time of a timer still running.
void TestTrayTimers::stoppedWhileTheTicksRest()
{
    QFETCH(QString, rest);
    QFETCH(QList<int>, stopped);
    QFETCH(int, next);
    QFETCH(int, afterTick);
    TrayRig rig;
    TrayViewController panel(&rig.manager, &rig.cooking);
    rig.setCooking(CookingManager::Cooking);
    emit rig.cooking.cookingStarted();
    emit panel.trayTimerSetup(1, 300);
    emit panel.trayTimerSetup(2, 600);
    QCOMPARE(rig.tick(), 299);

    if (rest == QLatin1String("door")) {
        emit rig.cooking.cookingPaused();
    } else {
        rig.setCooking(CookingManager::Finished);
        emit rig.cooking.cookingFinished();
        QVERIFY(rig.manager.isExtendingCooking());
    }
    QVERIFY(!rig.tickTimer->isActive());

    QSignalSpy shown(&panel, &TrayViewController::ticked);
    for (const int tray : stopped)
        emit panel.trayTimerStopped(tray);
    QCOMPARE(panel.getNextFinishTime(), next);
    // A time that changed reaches the page.
    if (next != 299)
        QVERIFY(!shown.isEmpty());
    QCOMPARE(panel.getNumOfRunningTrays(), 2 - stopped.size());

    if (rest == QLatin1String("end")) {
        // The other timer runs on: the extension with it.
        QVERIFY(rig.manager.isExtendingCooking());
        return;
    }
    emit rig.cooking.cookingResumed(20);
    QCOMPARE(rig.tick(), afterTick);
}

void TestTrayTimers::recipeEndsWithoutTimers()
{
    TrayRig rig;
    rig.setCooking(CookingManager::Cooking);
    emit rig.cooking.cookingStarted();
    rig.setCooking(CookingManager::Finished);
    emit rig.cooking.cookingFinished();
    QVERIFY(!rig.manager.isExtendingCooking());
    QVERIFY(!rig.tickTimer->isActive());
    rig.take();
    emit rig.cooking.cookingFinishConfirmed();
    QCOMPARE(rig.take(), QString());
}

void TestTrayTimers::extendedCooking()
{
    TrayRig rig;
    TrayViewController panel(&rig.manager, &rig.cooking);
    rig.setCooking(CookingManager::Cooking);
    rig.manager.setTimer(0, 600);
    rig.manager.setTimer(2, 1200);
    emit rig.cooking.cookingStarted();
    for (int i = 0; i < 900; ++i)
        rig.tick();
    rig.take();

    // The recipe ends: tray 1 has run out and is confirmed, tray 3 runs on.
    rig.setCooking(CookingManager::Finished);
    emit rig.cooking.cookingFinished();
    QCOMPARE(rig.take(), QStringLiteral("confirmed 0"));
    QVERIFY(rig.manager.isExtendingCooking());
    QVERIFY(panel.getTrayViewVisible());
    QVERIFY(panel.isExtendingCooking());

    // Confirmed: the last step goes on, endless.
    emit rig.cooking.cookingFinishConfirmed();
    QCOMPARE(rig.take(), QStringLiteral("executor.startCooking"));
    QCOMPARE(rig.cooking.recipe.getNumOfSteps(), 1);
    const Step* endless = rig.cooking.recipe.getStep(0).data();
    QCOMPARE(endless->getAlgo(), int(CookingEnums::Convection));
    QCOMPARE(endless->getTemperature(), 18000);
    QVERIFY(endless->isEndless());
    rig.setCooking(CookingManager::Cooking);
    emit rig.cooking.cookingStarted();
    QVERIFY(rig.tickTimer->isActive());
    QCOMPARE(rig.manager.getTimerTime(2), 300);

    // The last timer runs out: a step without algorithm ends the endless one.
    for (int i = 0; i < 299; ++i)
        rig.tick();
    rig.take();
    rig.tick();
    QCOMPARE(rig.take(), QStringLiteral("finished 2, updateCurrentStep(18000,0,1), all"));
    QCOMPARE(rig.cooking.lastUpdate.getAlgo(), int(CookingEnums::NoAlgo));
    // The board ends it; the next finish stops the timers and the extension.
    emit rig.cooking.cookingFinished();
    QVERIFY(!rig.manager.isExtendingCooking());
}

void TestTrayTimers::stoppingTheLastTimerEndsTheExtension_data()
{
    QTest::addColumn<bool>("goneOn");           // the end confirmed: the last step goes on, endless
    QTest::addColumn<QString>("sent");          // what stopping the last timer sends the executor
    QTest::addColumn<bool>("extendingAfterStop"); // until the executor's next end

    // The end waits for the cook: nothing runs on that the board would have
    // to end, and the extension is over at once.
    QTest::newRow("the end not yet confirmed") << false << QStringLiteral("stopped 4") << false;
    // The endless step: its last step, without algorithm, ends it; the
    // board's end of it ends the extension.
    QTest::newRow("going on endlessly") << true << QStringLiteral("stopped 4, updateCurrentStep(18000,0,1)") << true;
}

void TestTrayTimers::stoppingTheLastTimerEndsTheExtension()
{
    QFETCH(bool, goneOn);
    QFETCH(QString, sent);
    QFETCH(bool, extendingAfterStop);
    TrayRig rig;
    rig.setCooking(CookingManager::Cooking);
    rig.manager.setTimer(4, 100);
    rig.manager.setTimer(6, 200);
    emit rig.cooking.cookingStarted();
    rig.setCooking(CookingManager::Finished);
    emit rig.cooking.cookingFinished();
    QVERIFY(rig.manager.isExtendingCooking());
    if (goneOn) {
        emit rig.cooking.cookingFinishConfirmed();
        rig.setCooking(CookingManager::Cooking);
        emit rig.cooking.cookingStarted();
    }
    rig.take();
    // Another timer stopped: the extension goes on, nothing is sent.
    rig.manager.stopTimer(6);
    QCOMPARE(rig.take(), QStringLiteral("stopped 6"));
    QVERIFY(rig.manager.isExtendingCooking());

    rig.manager.stopTimer(4);
    QCOMPARE(rig.take(), sent);
    if (goneOn)
        QCOMPARE(rig.cooking.lastUpdate.getAlgo(), int(CookingEnums::NoAlgo));
    QCOMPARE(rig.manager.isExtendingCooking(), extendingAfterStop);
    QCOMPARE(rig.tickTimer->isActive(), extendingAfterStop);
    if (goneOn) {
        rig.setCooking(CookingManager::Finished);
        emit rig.cooking.cookingFinished();
        QVERIFY(!rig.manager.isExtendingCooking());
    }
    // The end confirmed afterwards starts nothing again.
    emit rig.cooking.cookingFinishConfirmed();
    QCOMPARE(rig.take(), QString());
    QVERIFY(!rig.manager.isExtendingCooking());
}

void TestTrayTimers::outOfRange()
{
    TrayRig rig;
    QCOMPARE(rig.manager.getTrayList().size(), 10);
    QCOMPARE(rig.manager.getTimerTime(25), 0);
    QVERIFY(!rig.manager.isTrayTimerFinished(25));
    rig.setCooking(CookingManager::Cooking);
    rig.manager.setTimer(25, 60);
    rig.manager.startTimer(-1);
    rig.manager.confirmFinishedTray(10);
    QCOMPARE(rig.take(), QString());
    QCOMPARE(rig.manager.getNumOfRunningTimer(), 0);
}

void TestTrayTimers::trayListFollowsTheOven()
{
    QStringList log;
    RecordingLink link;
    ErrorHandlerImplementation errors(&link, nullptr, new ManualTimer);
    FakeOven oven(&log);
    FakeCookingManager cooking(&log, errors);
    SimpleTrayManagerImplementation manager(&oven, &cooking, nullptr, new ManualTimer);
    TrayViewController panel(&manager, &cooking);
    QCOMPARE(manager.getTrayList().size(), 21);
    QCOMPARE(panel.getTrayList().size(), 21);
    QPointer<QObject> old = panel.getTrayList().first();

    QSignalSpy listChanged(&panel, &TrayViewController::trayListChanged);
    oven.config.tunables.setWord(7, 6);
    manager.init();
    QCOMPARE(listChanged.size(), 1);
    QCOMPARE(manager.getTrayList().size(), 6);
    QCOMPARE(panel.getTrayList(), manager.getTrayList());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old.isNull());
    QCOMPARE(panel.property("trayList").value<QList<QObject*>>().size(), 6);
}

void TestTrayTimers::leavingThePageEndsTheExtension_data()
{
    QTest::addColumn<bool>("goneOn"); // the end confirmed: the last step goes on, endless
    QTest::addColumn<QString>("sent");

    // The end waits for the cook (the page's own exit confirms it): nothing
    // of the timers' goes to the board.
    QTest::newRow("the end not yet confirmed") << false << QStringLiteral("stopped 0");
    // The endless step ends on the board.
    QTest::newRow("going on endlessly") << true << QStringLiteral("stopped 0, updateCurrentStep(18000,0,1)");
}

void TestTrayTimers::leavingThePageEndsTheExtension()
{
    QFETCH(bool, goneOn);
    QFETCH(QString, sent);
    TrayRig rig;
    TrayViewController panel(&rig.manager, &rig.cooking);
    rig.setCooking(CookingManager::Cooking);
    rig.manager.setTimer(0, 100);
    emit rig.cooking.cookingStarted();
    rig.setCooking(CookingManager::Finished);
    emit rig.cooking.cookingFinished();
    QVERIFY(rig.manager.isExtendingCooking());
    if (goneOn) {
        emit rig.cooking.cookingFinishConfirmed();
        rig.setCooking(CookingManager::Cooking);
        emit rig.cooking.cookingStarted();
    }
    rig.take();

    // The extension ends, and the timer that still ran stops as the cook's
    // stop of it would (whoever keeps it, the warm start, lets go).
    emit panel.screenExited();
    QCOMPARE(rig.take(), sent);
    if (goneOn)
        QCOMPARE(rig.cooking.lastUpdate.getAlgo(), int(CookingEnums::NoAlgo));
    QVERIFY(!rig.manager.isExtendingCooking());
    QCOMPARE(rig.manager.getNumOfRunningTimer(), 0);
    QCOMPARE(rig.manager.getTimerTime(0), 0);
    // The finish confirmed later starts nothing.
    rig.setCooking(CookingManager::Finished);
    emit rig.cooking.cookingFinishConfirmed();
    QCOMPARE(rig.take(), QString());
}

void TestTrayTimers::heldEndBelongsToItsRun_data()
{
    QTest::addColumn<QString>("held");

    QTest::newRow("the end owed to a late board") << "owed";
    QTest::newRow("the end sent, the page left") << "sent";
    QTest::newRow("the end shown, waiting for the cook") << "waits";
}

// The cook goes on past the recipe's end: the endless step runs as the
// executor's run 1, and the last timer is stopped. What the timers then hold
// for the end of run 1 (the end owed until the board shows the step, the
// finish to be confirmed by itself once the page has gone, the finish that
// waits for the cook) acts only in run 1: once run 2 has begun (a pre-step,
// which starts no cooking), its states, its finish and the page's exit send
// and stop nothing.
void TestTrayTimers::heldEndBelongsToItsRun()
{
    QFETCH(QString, held);
    TrayRig rig;
    TrayViewController panel(&rig.manager, &rig.cooking);
    rig.setCooking(CookingManager::Cooking);
    rig.manager.setTimer(0, 100);
    emit rig.cooking.cookingStarted();
    rig.setCooking(CookingManager::Finished);
    emit rig.cooking.cookingFinished();
    emit panel.allTrayTimerFinishedConfirmed();
    emit rig.cooking.cookingFinishConfirmed();
    rig.cooking.run = 2;
    emit rig.cooking.cookingStarted();
    QVERIFY(rig.manager.isExtendingCooking());
    rig.take();

    if (held == QLatin1String("owed")) {
        // The board still shows the recipe's end.
        emit panel.trayTimerStopped(0);
        QCOMPARE(rig.take(), QStringLiteral("stopped 0"));
        rig.cooking.run = 3;
        rig.cooking.setState(CookingManager::Preheat);
    } else {
        rig.cooking.setState(CookingManager::Cooking);
        emit panel.trayTimerStopped(0);
        QVERIFY(rig.take().endsWith(QLatin1String("updateCurrentStep(18000,0,1)")));
        if (held == QLatin1String("sent")) {
            emit panel.screenExited();
            rig.take();
            rig.cooking.run = 3;
            rig.setCooking(CookingManager::Finished);
            emit rig.cooking.cookingFinished();
        } else {
            rig.setCooking(CookingManager::Finished);
            emit rig.cooking.cookingFinished();
            QCOMPARE(rig.take(), QString());
            rig.cooking.run = 3;
            emit panel.screenExited();
        }
    }
    QCOMPARE(rig.take(), QString());
    QVERIFY(!rig.manager.isExtendingCooking());
}

void TestTrayTimers::panelCounters()
{
    TrayRig rig;
    TrayViewController panel(&rig.manager, &rig.cooking);
    QSignalSpy visible(&panel, &TrayViewController::trayViewVisibleChanged);
    rig.setCooking(CookingManager::Cooking);
    emit rig.cooking.cookingStarted();
    emit panel.trayTimerSetup(3, 2);
    emit panel.trayTimerSetup(4, 5);
    QCOMPARE(panel.getNumOfRunningTrays(), 2);
    QCOMPARE(panel.getTrayTime(3), 2);
    rig.tick();
    QCOMPARE(panel.getNextFinishTime(), 1);
    rig.tick();
    QCOMPARE(panel.getNumOfRunningTrays(), 1);
    QCOMPARE(panel.getNumOfFinishedTrays(), 1);
    QVERIFY(panel.isTrayFinished(3));
    // A timer that ran out opens the panel.
    QVERIFY(panel.getTrayViewVisible());
    QCOMPARE(visible.size(), 1);

    // Closing it confirms what ran out.
    panel.setTrayViewVisible(false);
    rig.take();
    emit panel.allTrayTimerFinishedConfirmed();
    QCOMPARE(rig.take(), QStringLiteral("confirmed 3"));
    QCOMPARE(panel.getNumOfFinishedTrays(), 0);
    QVERIFY(!panel.getTrayViewVisible());

    emit panel.trayTimerStopped(4);
    QCOMPARE(panel.getNumOfRunningTrays(), 0);
    panel.setEditingIndex(6);
    QCOMPARE(panel.getEditingIndex(), 6);
}

KAVREL_TEST_MAIN(TestTrayTimers)
#include "tst_traytimers.moc"
