// The automated quick-start page's state machine: event sequences over the
// real parallel cooking manager and executor, the timers fired by hand. Each
// row gives the innermost state after every event, what the page, the oven
// and the quick-start manager were told after the last "mark" (or over the
// whole row), and the shelves at the end. Then the runs of the page that
// end without the cook.

#include "AutomatedScreenRig.h"
#include "TestRegistry.h"

#include <algorithm>

// Both tests are driven by rows of text. machine() plays a script event by event, notes the
// innermost state after each one, then compares the call log and the shelves. runEndedUnasked()
// brings a run under way, lets it end without the cook, and checks that the page comes to rest and
// can heat again. Each row gets its own rig, so no row depends on what another one left behind.
class TestAutomatedScreen : public QObject
{
    Q_OBJECT

private slots:
    void machine_data();
    void machine();
    void runEndedUnasked_data();
    void runEndedUnasked();
};

// The states column holds one state per event, with none for mark. Empty calls or trays columns
// are not compared, so a row with empty calls makes no statement about what the page was told.
void TestAutomatedScreen::machine_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("states");
    QTest::addColumn<QString>("calls");
    QTest::addColumn<QString>("trays");

    // Holding temperature 190 C, tolerance 20 C: a chamber below 170 C is
    // preheated. Chamber 22 C, door closed, six empty shelves at the start.
    const QString ready = QStringLiteral("chamber 18000; enter; ");
    const QString loading = ready + QStringLiteral("open; select r-rolls; tray 0; ");
    const QString cooking = loading + QStringLiteral("close; board 2; ");
    // Each states string mirrors the script of the same name, one word per event, and ends in a
    // space so that rows can append to it. An event added to a shared script needs its state added
    // here as well.
    const QString readyStates = QStringLiteral("OutOfScreen ReadyAndWaiting ");
    const QString loadingStates = readyStates + QStringLiteral("Loading Loading Loading ");
    const QString cookingStates = loadingStates + QStringLiteral("CookingRunning CookingRunning ");

    // ---- entering the page
    QTest::newRow("chamber at the band: ready at once, the holding step runs")
        << "" << "chamber 17000; enter" << "OutOfScreen ReadyAndWaiting"
        << "page:readyMode ready stopPreparation hold 3 19000 900" << "";
    // 16999 is one hundredth of a degree below the limit of 19000 - 2000 = 17000. The page changes
    // first; prepareForCooking waits for the two timer, and prestep then brings the ready state,
    // with the notice logged ahead of the ready page.
    QTest::newRow("chamber just below the band: preheat 2 s after its page, then ready with a notice")
        << "" << "chamber 16999; enter; fire two; prestep" << "OutOfScreen AutoPreheat AutoPreheat ReadyAndWaiting"
        << "page:autoPreheat prepareForCooking timed 2 5 page:readyMode ready stopPreparation hold 3 19000 900" << "";
    // The door comes before the temperature: the chamber is cold, yet the page does not turn to
    // the preheat until the door is closed and the check has run again.
    QTest::newRow("door open on entry: close prompt, closing checks again")
        << "" << "open; enter; close" << "OutOfScreen AutoPreheatDoorOpen AutoPreheat"
        << "page:loadingCloseDoor notify 3 page:autoPreheat" << "";
    QTest::newRow("door opened during the preheat: prompt, closing checks again")
        << "" << "enter; fire two; open; mark; close" << "AutoPreheat AutoPreheat AutoPreheatDoorOpen AutoPreheat"
        << "page:autoPreheat" << "";
    QTest::newRow("preheat canceled: sleep, lamp off")
        << "" << "enter; mark; canceled" << "AutoPreheat SleepMode" << "stopPreparation page:sleepMode notReady" << "";
    // The settings column holds a marker here, not a setting: machine() builds the rig
    // unconfigured for it. The entry is not lost meanwhile, so configure alone is enough to start
    // the check.
    QTest::newRow("not configured: waits, then checks")
        << "unconfigured" << "chamber 18000; enter; mark; configure" << "Unconfigured Unconfigured ReadyAndWaiting"
        << "page:readyMode ready stopPreparation hold 3 19000 900" << "";
    // 17000 would be warm enough for ready, so the error alone keeps the page in the check:
    // neither a holding step nor a preheat is logged.
    QTest::newRow("automated cooking forbidden on entry: the error dialog and nothing else")
        << "" << "chamber 17000; error; mark; enter" << "OutOfScreen OutOfScreen AutoPreheatCheck" << "page:error" << "";
    QTest::newRow("error acknowledged: the check again, still forbidden")
        << "" << "chamber 17000; error; enter; mark; ack" << "OutOfScreen OutOfScreen AutoPreheatCheck AutoPreheatCheck"
        << "page:error" << "";
    // The page stays in AutoPreheat and the log holds no stopPreparation: the error brings up its
    // dialog but does not end the preheat.
    QTest::newRow("error detected while nothing cooks: the error dialog at once")
        << "" << "enter; fire two; mark; cloud" << "AutoPreheat AutoPreheat AutoPreheat" << "page:error" << "";
    // The state is reached in the normal way, but its usual entry calls, ready and hold, are
    // missing from the log because the error takes their place.
    QTest::newRow("ready entered while forbidden: the error dialog instead of holding")
        << "" << "chamber 18000; enter; open; cloud; mark; close" << "OutOfScreen ReadyAndWaiting Loading Loading ReadyAndWaiting"
        << "page:error" << "";
    QTest::newRow("loading entered while forbidden: the error dialog")
        << "" << "chamber 18000; enter; cloud; mark; open" << "OutOfScreen ReadyAndWaiting ReadyAndWaiting Loading"
        << "page:error" << "";
    // Lowering the setting moves two things: the limit becomes 16000 - 2000 = 14000, so a chamber
    // at 14000 is warm enough, and the holding step is given 16000.
    QTest::newRow("holding temperature from the settings")
        << "automatedcooking.preheatTemperature=16000" << "chamber 14000; enter" << "OutOfScreen ReadyAndWaiting"
        << "page:readyMode ready stopPreparation hold 3 16000 900" << "";

    // ---- ready and sleeping
    QTest::newRow("sleep time passed, chamber within the band: tested again every 10 s")
        << "" << ready + "mark; fire sleep; fire ten; fire ten"
        << "OutOfScreen ReadyAndWaiting SleepCountdown SleepCountdown SleepCountdown" << "" << "";
    // The cooled chamber alone changes no state; the next test of the ten timer finds 16999 below
    // 17000 and goes to sleep. The wake runs the check, which preheats for the same reason.
    QTest::newRow("sleep once below the band; a touch wakes and preheats")
        << "" << ready + "fire sleep; chamber 16999; mark; fire ten; wake"
        << "OutOfScreen ReadyAndWaiting SleepCountdown SleepCountdown SleepMode AutoPreheat"
        << "stopPreparation page:sleepMode notReady page:autoPreheat" << "";
    QTest::newRow("asleep: door opened asks not to load, after the door time a close prompt")
        << "" << ready + "fire sleep; chamber 16000; fire ten; mark; open; fire door; close"
        << "OutOfScreen ReadyAndWaiting SleepCountdown SleepCountdown SleepMode DontLoadNotReady NotReadyDoorOpen "
           "AutoPreheat"
        << "page:notReadyMode notify 2 page:loadingCloseDoor notify 3 page:autoPreheat" << "";
    QTest::newRow("asleep: door opened and closed in time starts the check")
        << "" << ready + "fire sleep; chamber 16000; fire ten; open; close"
        << "OutOfScreen ReadyAndWaiting SleepCountdown SleepCountdown SleepMode DontLoadNotReady AutoPreheat" << ""
        << "";
    // During the countdown the oven still counts as ready, so the door leads to Loading and not to
    // DontLoadNotReady, as it does once the page is asleep.
    QTest::newRow("sleep countdown: opening the door still loads")
        << "" << ready + "fire sleep; open" << "OutOfScreen ReadyAndWaiting SleepCountdown Loading" << "" << "";

    // ---- loading
    QTest::newRow("door opened when ready: the loading page")
        << "" << ready + "mark; open" << "OutOfScreen ReadyAndWaiting Loading" << "page:loadingMode" << "";
    QTest::newRow("recognised products show the shelves")
        << "" << loading << loadingStates
        << "page:readyMode ready stopPreparation hold 3 19000 900 page:loadingMode page:automatedTrays "
           "page:automatedTrays"
        << "loading empty empty empty empty empty";
    // Closing the door is what starts the shelves, with no further input from the cook. The order
    // is part of the check: startCooking, then the run, then the page.
    QTest::newRow("door closed with loaded shelves: cooking starts")
        << "" << loading + "mark; close" << loadingStates + "CookingRunning"
        << "startCooking run page:cooking" << "running empty empty empty empty empty";
    // This row and the next differ by one hundredth of a degree: 17000 passes the check, 16999
    // preheats. With no shelf loaded, a closed door goes back through the temperature check
    // instead of starting to cook.
    QTest::newRow("door closed with nothing loaded at the band: ready again")
        << "" << "chamber 17000; enter; open; close" << "OutOfScreen ReadyAndWaiting Loading ReadyAndWaiting" << ""
        << "";
    QTest::newRow("door closed with nothing loaded below the band: the check preheats")
        << "" << "chamber 17000; enter; open; chamber 16999; close"
        << "OutOfScreen ReadyAndWaiting Loading Loading AutoPreheat" << "" << "";
    QTest::newRow("door left open 15 s: close prompt; a recognised product returns to loading")
        << "" << ready + "open; fire door; mark; select r-rolls; fire door"
        << "OutOfScreen ReadyAndWaiting Loading LoadingDoorOpen Loading LoadingDoorOpen"
        << "page:loadingMode page:loadingCloseDoor notify 3" << "";
    QTest::newRow("close prompt: door closed with a shelf loaded starts cooking")
        << "" << loading + "fire door; close" << loadingStates + "LoadingDoorOpen CookingRunning" << ""
        << "running empty empty empty empty empty";
    QTest::newRow("close prompt: door closed with nothing loaded, ready")
        << "" << ready + "open; fire door; close" << "OutOfScreen ReadyAndWaiting Loading LoadingDoorOpen ReadyAndWaiting"
        << "" << "";
    // The roast on shelf 1 is refused, which holds the page in RecipeNotAllowed even when the door
    // closes. The second tray 1 takes the roast off and returns to Loading with the door already
    // closed. The door time then passes without effect, as there is no open door to warn about.
    QTest::newRow("door time passed with the door already closed: no prompt")
        << "" << loading + "select r-roast; tray 1; close; tray 1; fire door"
        << loadingStates + "Loading RecipeNotAllowed RecipeNotAllowed Loading Loading" << ""
        << "loading empty empty empty empty empty";

    // ---- correcting a shelf
    QTest::newRow("correction: the recipe page, another recipe goes onto the shelf")
        << "" << loading + "mark; wrong 0; recipe r-baguette"
        << loadingStates + "WrongTrayRecipes Loading"
        // The shelf is taken off before the recipe page shows.
        << "page:automatedTrays page:automatedTrays page:recipes page:automatedTrays page:automatedTrays"
        << "loading empty empty empty empty empty";
    // Starting the correction takes the recipe off the shelf, so back has to put it on again, or a
    // cook who only looked would lose the loaded shelf.
    QTest::newRow("correction: back puts the recipe back")
        << "" << loading + "wrong 0; back" << loadingStates + "WrongTrayRecipes Loading" << ""
        << "loading empty empty empty empty empty";
    QTest::newRow("correction: delete leaves the shelf empty")
        << "" << loading + "wrong 0; mark; delete" << loadingStates + "WrongTrayRecipes Loading"
        << "page:automatedTrays page:loadingMode" << "empty empty empty empty empty empty";

    // ---- recipes that cannot share the oven
    const QString refused = loading + QStringLiteral("select r-roast; tray 1; ");
    const QString refusedStates = loadingStates + QStringLiteral("Loading RecipeNotAllowed ");
    QTest::newRow("a recipe that does not fit: the not-allowed dialog, the shelf shown as invalid")
        << "" << loading + "select r-roast; mark; tray 1" << loadingStates + "Loading RecipeNotAllowed"
        << "page:recipeNotAllowed notify 4" << "loading invalid empty empty empty empty";
    QTest::newRow("not allowed: the invalid shelf unloaded, loading goes on")
        << "" << refused + "tray 1" << refusedStates + "Loading" << "" << "loading empty empty empty empty empty";
    // The rolls on shelf 0 could run, yet one invalid shelf is enough to keep the cooking from
    // starting when the door closes.
    QTest::newRow("not allowed: door closed holds while the shelf is invalid")
        << "" << refused + "close" << refusedStates + "RecipeNotAllowed" << "" << "loading invalid empty empty empty empty";
    QTest::newRow("not allowed: correcting the invalid shelf, back puts it back as invalid")
        << "" << refused + "wrong 1; back" << refusedStates + "WrongTrayRecipes Loading" << ""
        << "loading invalid empty empty empty empty";
    QTest::newRow("not allowed: correcting the invalid shelf, another recipe fits")
        << "" << refused + "wrong 1; recipe r-rolls" << refusedStates + "WrongTrayRecipes Loading" << ""
        << "loading loading empty empty empty empty";
    QTest::newRow("not allowed: correcting the invalid shelf, delete")
        << "" << refused + "wrong 1; delete" << refusedStates + "WrongTrayRecipes Loading" << ""
        << "loading empty empty empty empty empty";

    // ---- cooking
    QTest::newRow("cooking: door opened with recipes to load shows loading; the prompt after the door time")
        << "" << cooking + "mark; open; fire door; close"
        << cookingStates + "CookingRunning CookingDoorOpen CookingRunning"
        << "page:loadingMode page:loadingCloseDoor notify 3 startCooking page:cooking"
        << "running empty empty empty empty empty";
    // When the door closes before its time has passed, the log holds the page alone; after the
    // prompt, as in the row above, startCooking comes first.
    QTest::newRow("cooking: door opened and closed in time")
        << "" << cooking + "open; mark; close" << cookingStates + "CookingRunning CookingRunning" << "page:cooking"
        << "running empty empty empty empty empty";
    // Shelf 2 joins the cooking already under way: once the door is closed both shelves run, and
    // the log shows no new startCooking.
    QTest::newRow("cooking: a recognised product while the door is open joins")
        << "" << cooking + "open; select r-rolls; mark; tray 2; close"
        << cookingStates + "CookingRunning CookingRunning CookingRunning CookingRunning"
        << "page:automatedTrays page:cooking" << "running empty running empty empty empty";
    QTest::newRow("cooking: loading not allowed, do not load")
        << "" << cooking + "cloud; mark; open; close"
        << cookingStates + "CookingRunning DontLoadWhileCooking CookingRunning"
        << "page:notReadyMode notify 3 startCooking page:cooking" << "running empty empty empty empty empty";
    QTest::newRow("do not load: a product put in anyway is not allowed")
        << "" << cooking + "cloud; open; select r-rolls; tray 3"
        << cookingStates + "CookingRunning DontLoadWhileCooking DontLoadWhileCooking RecipeNotAllowed" << "" << "";
    QTest::newRow("cooking: the shelf finishes, progress mode 0 shows no finished page")
        << "" << cooking + "mark; wait 601" << cookingStates + "CookingFinished" << "" << "";
    QTest::newRow("cooking: the shelf finishes, progress mode 1 shows the finished page")
        << "sprg.progressMode=1" << cooking + "mark; wait 601" << cookingStates + "CookingFinished"
        << "page:cookingFinished" << "";
    // Opening the door empties the finished shelves and ends in Loading within the one event, so
    // the ready state between is not seen. Closing with nothing on the shelves then gives ready,
    // as the chamber is at 18000.
    QTest::newRow("finished shelves taken out: ready, the door is open so loading")
        << "" << cooking + "wait 601; mark; open; close"
        << cookingStates + "CookingFinished Loading ReadyAndWaiting" << "" << "empty empty empty empty empty empty";
    QTest::newRow("a stopped shelf: the last one leaves for the check")
        << "" << cooking + "mark; stop 0" << cookingStates + "ReadyAndWaiting" << ""
        << "empty empty empty empty empty empty";
    QTest::newRow("cooking interrupted: the check again")
        << "" << cooking + "mark; interrupt" << cookingStates + "ReadyAndWaiting"
        << "page:readyMode ready stopPreparation hold 3 19000 900" << "";
    QTest::newRow("error acknowledged while something cooks: cooking goes on")
        << "" << cooking + "cloud; ack" << cookingStates + "CookingRunning CookingRunning" << ""
        << "running empty empty empty empty empty";

    // ---- removal of a running shelf
    QTest::newRow("removal asked: confirmation first, selections wait")
        << "" << cooking + "open; mark; remove 0; select r-baguette; tray 1"
        << cookingStates + "CookingRunning CookingRunning CookingRunning CookingRunning" << "page:reallyRemove"
        << "paused empty empty empty empty empty";
    // The door is still open when the last shelf goes, so the check stops at the close prompt;
    // closing then finds the chamber at 18000 and gives ready.
    QTest::newRow("removal confirmed: the shelf is taken off, the last one leaves for the check")
        << "" << cooking + "open; remove 0; confirm; close"
        << cookingStates + "CookingRunning CookingRunning AutoPreheatDoorOpen ReadyAndWaiting" << ""
        << "empty empty empty empty empty empty";
    // Closing drops the question without an answer: shelf 0 keeps its recipe, and the rolls put on
    // shelf 1 after the door opens again are accepted, which they would not be while the question
    // stands.
    QTest::newRow("removal: closing the door ends the wait for the confirmation")
        << "" << cooking + "open; remove 0; close; select r-rolls; open; tray 1"
        << cookingStates + "CookingRunning CookingRunning CookingRunning CookingRunning CookingRunning CookingRunning"
        << "" << "paused loading empty empty empty empty";
    QTest::newRow("removal of an empty shelf: nothing")
        << "" << cooking + "mark; remove 3" << cookingStates + "CookingRunning" << ""
        << "running empty empty empty empty empty";
    // An invalid shelf is not cooking, so no confirmation is needed, and its removal also ends
    // RecipeNotAllowed.
    QTest::newRow("removal of an invalid shelf: taken off without asking")
        << "" << refused + "mark; remove 1" << refusedStates + "Loading" << ""
        << "loading empty empty empty empty empty";

    // ---- warm start, leaving, shutdown
    QTest::newRow("resumed cooking: straight to cooking, the flag cleared, an interruption checks afresh")
        << "" << "chamber 18000; select r-rolls; tray 0; warm; enter; interrupt"
        << "OutOfScreen OutOfScreen OutOfScreen OutOfScreen CookingRunning ReadyAndWaiting" << ""
        << "running empty empty empty empty empty";
    // A warm start skips the temperature check but not the door: while it is open the page asks
    // for it to be closed first.
    QTest::newRow("resumed cooking with the door open: close prompt")
        << "" << "chamber 18000; select r-rolls; tray 0; open; warm; enter; close"
        << "OutOfScreen OutOfScreen OutOfScreen OutOfScreen OutOfScreen CookingDoorOpen CookingRunning" << ""
        << "running empty empty empty empty empty";
    QTest::newRow("leaving: cooking canceled, shelves cleared")
        << "" << cooking + "mark; exit" << cookingStates + "OutOfScreen" << "cancelCooking clearTrays"
        << "empty empty empty empty empty empty";
    QTest::newRow("cancel everything starts over")
        << "" << cooking + "mark; everything" << cookingStates + "ReadyAndWaiting"
        << "cancelCooking clearTrays page:readyMode ready stopPreparation hold 3 19000 900"
        << "empty empty empty empty empty empty";
    QTest::newRow("after the shutdown announcement nothing reacts")
        << "" << ready + "shutdown; open; close; exit; enter"
        << "OutOfScreen ReadyAndWaiting ShutDown ShutDown ShutDown ShutDown ShutDown" << "" << "";
}

void TestAutomatedScreen::machine()
{
    QFETCH(QString, settings);
    QFETCH(QString, script);
    QFETCH(QString, states);
    QFETCH(QString, calls);
    QFETCH(QString, trays);

    // The word unconfigured is a marker and must not reach the rig as a setting, so an empty
    // string is passed along with the false flag.
    const bool configured = settings != QLatin1String("unconfigured");
    AutomatedScreenRig rig(configured ? settings : QString(), configured);
    QStringList seen;
    for (const QString& event : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // The shared scripts end in "; ", so a row that appends nothing leaves a last piece of one
        // space, which SkipEmptyParts does not drop.
        if (event.trimmed().isEmpty())
            continue;
        QVERIFY2(rig.play(event), qPrintable(QStringLiteral("cannot play ") + event));
        // A mark acts on the log and not on the page; a state noted for it would shift the list
        // against the states column.
        if (event.trimmed() != QLatin1String("mark"))
            seen << rig.leaf();
    }
    QCOMPARE(seen.join(QLatin1Char(' ')), states.trimmed());
    if (!calls.isEmpty())
        QCOMPARE(rig.log.join(QLatin1Char(' ')), calls);
    if (!trays.isEmpty())
        QCOMPARE(TraySetup::states(rig.parallel.getTrayList()), trays);
}

// Each script has to leave a run under way, which runEndedUnasked() checks before it plays the end
// column. An empty told column demands that no message is shown.
void TestAutomatedScreen::runEndedUnasked_data()
{
    QTest::addColumn<QString>("script"); // to the run under way
    QTest::addColumn<QString>("end");    // how it ends
    QTest::addColumn<QString>("told");   // what the page says, in part; empty: nothing

    const QString loading = QStringLiteral("chamber 18000; enter; open; select r-rolls; tray 0; ");
    QTest::newRow("preheat, board reset") << "chamber 2200; enter; fire two; board 3" << "reset"
                                          << "Heating up has stopped before the oven was ready. The oven's control "
                                             "board has restarted.";
    // The refusal is set up before the two timer fires, so it is the preheat's own record that the
    // board refuses. The reads in the end column then let the executor give that record up.
    QTest::newRow("preheat given up") << "chamber 2200; enter; refuse 50; fire two" << "reads 0 20"
                                      << "did not take";
    QTest::newRow("holding step, board reset") << "chamber 18000; enter; board 5" << "reset"
                                               << "Keeping the oven warm has stopped";
    QTest::newRow("holding step given up") << "chamber 18000; enter; refuse 50" << "reads 0 20" << "did not take";
    QTest::newRow("shelves, board reset") << loading + "close; reads 5 4" << "reset"
                                          << "The cooking of the shelves has stopped";
    // The board goes on with the holding step and takes no record.
    QTest::newRow("shelves given up") << loading + "board 5; refuse 50; close" << "reads 5 20" << "did not take";
    // The cook's own cancel says nothing.
    QTest::newRow("preheat canceled by the cook, then shown stopped")
        << "chamber 2200; enter; fire two; board 3" << "canceled; board 0" << "";
}

// A run of the page ends without the cook (the board is reset, or the
// executor gives its record up): the preheat, the holding step that keeps
// the oven ready, or the shelves' cooking. Nothing is ready: the page rests
// (not ready for loading, no holding step), says why until the cook
// confirms, and sends the board nothing more (the stop of a record given up
// aside) until the cook warms the oven up again.
void TestAutomatedScreen::runEndedUnasked()
{
    QFETCH(QString, script);
    QFETCH(QString, end);
    QFETCH(QString, told);

    AutomatedScreenRig rig;
    QVERIFY(rig.playAll(script));
    // Without a run under way, the checks below could pass for a row whose script did not get as
    // far as it should.
    QVERIFY(rig.cooking.currentRun() != 0);
    rig.log.clear();
    rig.link.steps.clear();
    QVERIFY(rig.playAll(end));
    QCOMPARE(rig.leaf(), QStringLiteral("SleepMode"));
    QCOMPARE(rig.cooking.currentRun(), quint64(0));
    // On a string list contains() compares whole entries, so "ready" is not found in "notReady";
    // filter() looks for parts of entries, which catches hold with whatever numbers follow it.
    QVERIFY2(!rig.log.contains(QStringLiteral("ready")) && rig.log.filter(QStringLiteral("hold ")).isEmpty()
                 && rig.log.contains(QStringLiteral("notReady")),
             qPrintable(rig.log.join(QLatin1Char(' '))));
    const QString message = rig.controller->property("endedUnaskedMessage").toString();
    // The empty case needs its own branch: contains() with an empty string is true for every
    // message, so it would accept one that should not be there.
    QVERIFY2(told.isEmpty() ? message.isEmpty() : message.contains(told), qPrintable(message));
    QCOMPARE(TraySetup::states(rig.parallel.getTrayList()), QStringLiteral("empty empty empty empty empty empty"));
    // Nothing since a reset, nothing that runs the oven since a record was
    // given up (it ends with its stop), nor while the page rests.
    QVERIFY(rig.sentOnlyTheEnd(end.startsWith(QLatin1String("reset"))));
    // More reads arrive while the page rests; it must not answer them with a new preheat or
    // holding step.
    QVERIFY(rig.play(QStringLiteral("reads 0 4")));
    // (The stop of a record given up goes again while the board refuses it.)
    QVERIFY(std::all_of(rig.link.steps.begin(), rig.link.steps.end(), [](const SibAdapter::CookingProcess& record) {
        return record == SibAdapter::CookingProcess::createStopCooking();
    }));

    // Until the cook confirms; Warm up heats again.
    QVERIFY(rig.play(QStringLiteral("ended")));
    QCOMPARE(rig.controller->property("endedUnaskedMessage").toString(), QString());
    // The chamber is set to 22 C so that wake leads to a preheat in every row, including those
    // that began at 18000, where the check would otherwise find the oven ready.
    QVERIFY(rig.playAll(QStringLiteral("chamber 2200; wake; fire two")));
    QCOMPARE(rig.leaf(), QStringLiteral("AutoPreheat"));
    QVERIFY(!rig.link.steps.isEmpty());
}

KAVREL_TEST_GUILESS_MAIN(TestAutomatedScreen)
#include "tst_automatedscreen.moc"
