// The cooking page's state machine and controller over recording stand-ins
// of the oven, the executor, the manual-cooking manager and the
// notifications. The table plays event sequences over every transition and
// checks the state reached and what was done on the way, in order.

#include "BoardLimits.h"
#include "CookingScreenRig.h"
#include "ManualCookingRig.h"
#include "RecipeText.h"
#include "TestRegistry.h"

class TestCookingScreen : public QObject
{
    Q_OBJECT
private slots:
    void machine_data();
    void machine();
    void reminderRestartsWithEachEntry();
    void levelsOfReducedOvens_data();
    void levelsOfReducedOvens();
    void extrasDialogKeepsStoredLevel();
    void insertMessageStepPassesThroughConvection();
    void algoAfterLimitChange_data();
    void algoAfterLimitChange();
    void progress_data();
    void progress();
    void temperatureReached();
    void preheatEdits();
    void boilerFlush_data();
    void boilerFlush();
    void pageSignals();
    void cookingTileReturnsToRunningCooking_data();
    void cookingTileReturnsToRunningCooking();
    void startRefusedAtOnce_data();
    void startRefusedAtOnce();
};

namespace {

// Turns one word of an event sequence into one action on the rig. An unknown word fails the test,
// but QFAIL only returns from this function, so the caller's loop still plays the words after it.
void play(CookingScreenRig& rig, const QString& token)
{
    CookingViewController& c = rig.controller;
    CookingStatusValues* status = c.getCookingStatus();
    // The words from here to "running" only set a value that the controller looks at later; the
    // words after them mostly emit a signal. A setup word must therefore stand before the event
    // that depends on it: "preheat start" reaches Preheat, because the need is already set when
    // the start button is handled.
    if (token == QLatin1String("smoker"))
        rig.manager.setSmoker(true);
    else if (token == QLatin1String("preheat"))
        status->setPrepareCooking(CookingEnums::NeedsPreheat);
    else if (token == QLatin1String("cooldown"))
        status->setPrepareCooking(CookingEnums::NeedsCooldown);
    else if (token == QLatin1String("nothing"))
        status->setPrepareCooking(CookingEnums::NeedsNothing);
    else if (token == QLatin1String("safe"))
        rig.oven.config.safeCooldown = true;
    else if (token == QLatin1String("warm"))
        rig.manager.warmstart = true;
    else if (token == QLatin1String("running"))
        rig.manager.cooking = true;
    else if (token == QLatin1String("configured"))
        emit rig.oven.configured();
    else if (token == QLatin1String("enter"))
        emit c.screenEntered();
    else if (token == QLatin1String("exit"))
        emit c.screenExited();
    else if (token == QLatin1String("start"))
        emit c.startButtonClicked();
    else if (token == QLatin1String("stop"))
        emit c.stopButtonClicked();
    else if (token == QLatin1String("cancel"))
        emit c.startCancelClicked();
    else if (token == QLatin1String("skip"))
        emit c.skipPreheatClicked();
    else if (token == QLatin1String("boxIn"))
        emit c.smokerBoxInsertedClicked();
    else if (token == QLatin1String("boxOut"))
        emit c.smokerBoxRemovedClicked();
    else if (token == QLatin1String("prestepFinished"))
        emit rig.manager.prestepFinished();
    else if (token == QLatin1String("canceled"))
        emit rig.manager.cookingCanceled();
    else if (token == QLatin1String("finished"))
        emit rig.manager.cookingFinished();
    else if (token == QLatin1String("confirmed"))
        emit rig.manager.cookingFinishedConfirmed();
    else if (token == QLatin1String("doorOpen"))
        rig.oven.setDoorOpen(true);
    else if (token == QLatin1String("doorClose"))
        rig.oven.setDoorOpen(false);
    else if (token == QLatin1String("reminder"))
        rig.reminder->fire();
    else if (token == QLatin1String("refused"))
        emit rig.cooking.cookingNotPossible();
    else if (token == QLatin1String("mark"))
        rig.log.clear();
    else
        QFAIL(qPrintable(QStringLiteral("unknown event ") + token));
}

} // namespace

void TestCookingScreen::machine_data()
{
    // A row holds the words to play, parted by spaces, the innermost state expected at the end,
    // and the log entries joined by a comma and a space. An empty log means that nothing at all
    // was recorded since the last mark.
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("leaf");
    QTest::addColumn<QString>("log");

    // Most rows begin on the shown page with the oven configured; "mark"
    // clears the log, so a row shows only what its last events did.
    const QString shown = QStringLiteral("configured enter ");
    // Ends in LoadWait, since nothing has to be heated or cooled first. Rows that need Cooking add
    // "skip" or a door opening and closing. The trailing space matters, as the next word is
    // appended directly.
    const QString loading = shown + QStringLiteral("nothing start ");

    QTest::newRow("before the configuration no button counts")
        << "enter start stop" << "Unconfigured" << "";
    // Entering Idle records one stopNotification. Many rows below end with that entry for this
    // reason, in addition to those that the transition itself causes.
    QTest::newRow("42 configured while the page is shown: Idle")
        << "enter configured" << "Idle" << "stopNotification";
    QTest::newRow("43 configured while another page is shown")
        << "configured" << "OutOfScreen" << "";
    QTest::newRow("44 the page comes: Idle")
        << "configured mark enter" << "Idle" << "stopNotification";
    // Leaving LoadWait records "state 0, stopNotification" whatever the reason. No stopCooking
    // follows here, which is what lets the run survive a change of page.
    QTest::newRow("45 the page goes while loading: the loading ends, the board goes on")
        << loading + "mark exit" << "OutOfScreen" << "state 0, stopNotification";
    // The page is left from Cooking and the mark comes after the exit, so the log holds only what
    // entering does. A machine that restored its last state would end in Cooking here.
    QTest::newRow("re-entering starts at Idle, with no history")
        << loading + "skip exit mark enter" << "Idle" << "stopNotification";

    // The start decision.
    QTest::newRow("3 a preheat is needed")
        << shown + "preheat mark start" << "Preheat" << "startPreheatCooldown";
    // The door is already open when the state is entered, so no door event follows. The alarm has
    // to come from a check on entry; a controller that reacted to door changes alone would miss
    // it.
    QTest::newRow("3 a preheat with the door open raises the door alarm at once")
        << shown + "preheat doorOpen mark start" << "Preheat" << "startPreheatCooldown, notify 3";
    // With a preheat the box is asked for before heating; with a cool-down it is asked for
    // afterwards, as rows 11 and 13 show. Row 14 therefore has no smoker counterpart.
    QTest::newRow("4 a smoker recipe needing a preheat asks for the box first")
        << shown + "smoker preheat mark start" << "SmokerInsert" << "box 1";
    QTest::newRow("5 a smoker recipe needing nothing asks for the box")
        << shown + "smoker nothing mark start" << "SmokerInsert" << "box 1";
    // The same need for a cool-down leads to two states, depending on the oven's setting. They
    // treat the door in opposite ways: SafeCooldown raises the alarm when it is open, Cooldown
    // when it is closed.
    QTest::newRow("6 a cool-down with the safe cool-down enabled")
        << shown + "cooldown safe mark start" << "SafeCooldown" << "startPreheatCooldown";
    QTest::newRow("6 the safe cool-down with the door open raises the alarm at once")
        << shown + "cooldown safe doorOpen mark start" << "SafeCooldown" << "startPreheatCooldown, notify 3";
    QTest::newRow("7 a cool-down with the door closed raises the alarm at once")
        << shown + "cooldown mark start" << "Cooldown" << "startPreheatCooldown, notify 3";
    QTest::newRow("7 a cool-down with the door open is quiet")
        << shown + "cooldown doorOpen mark start" << "Cooldown" << "startPreheatCooldown";
    // State 7 is set on entering LoadWait and state 0 on leaving it, so the two frame the time in
    // which the page waits for the oven to be loaded.
    QTest::newRow("8 nothing needed: loading, state 7 and the notice")
        << shown + "nothing mark start" << "LoadWait" << "state 7, notify 2";
    // The warm flag must be set before the page is entered. Idle is passed on the way, which gives
    // the first stopNotification, and the flag is then reset with setWarmstart(false). The absence
    // of startCooking in the log is the point of the row.
    QTest::newRow("9 a warm start goes straight to cooking without starting again")
        << "warm configured enter" << "Cooking"
        << "stopNotification, editingToWarmstartCooking, setWarmstart(false), stopNotification";

    // The end of a pre-step.
    QTest::newRow("10 safe cool-down done: loading")
        << shown + "cooldown safe start mark prestepFinished" << "LoadWait" << "state 7, notify 2";
    QTest::newRow("11 safe cool-down done, smoker recipe: the box")
        << shown + "smoker cooldown safe start mark prestepFinished" << "SmokerInsert" << "box 1";
    QTest::newRow("12 cool-down done: loading")
        << shown + "cooldown start mark prestepFinished" << "LoadWait" << "state 7, notify 2";
    QTest::newRow("13 cool-down done, smoker recipe: the box")
        << shown + "smoker cooldown start mark prestepFinished" << "SmokerInsert" << "box 1";
    QTest::newRow("14 preheat done: loading")
        << shown + "preheat start mark prestepFinished" << "LoadWait" << "state 7, notify 2";

    // Door alarms.
    QTest::newRow("15 preheat, door opened: alarm")
        << shown + "preheat start mark doorOpen" << "Preheat" << "notify 3";
    // The door is opened before the mark, so the alarm it raises is left out and only the reaction
    // to closing is compared. The other rows that close the door are built in the same way.
    QTest::newRow("16 preheat, door closed: alarm off")
        << shown + "preheat start doorOpen mark doorClose" << "Preheat" << "stopNotification";
    QTest::newRow("17 safe cool-down, door closed: alarm off")
        << shown + "cooldown safe start doorOpen mark doorClose" << "SafeCooldown" << "stopNotification";
    QTest::newRow("18 safe cool-down, door opened: alarm")
        << shown + "cooldown safe start mark doorOpen" << "SafeCooldown" << "notify 3";
    QTest::newRow("19 cool-down, door opened: alarm off")
        << shown + "cooldown start mark doorOpen" << "Cooldown" << "stopNotification";
    QTest::newRow("20 cool-down, door closed: alarm")
        << shown + "cooldown start doorOpen mark doorClose" << "Cooldown" << "notify 3";
    QTest::newRow("30 cooking, door opened: alarm")
        << loading + "skip mark doorOpen" << "Cooking" << "notify 3";
    QTest::newRow("31 cooking, door closed: alarm off")
        << loading + "skip doorOpen mark doorClose" << "Cooking" << "stopNotification";
    // Opening the door does not leave LoadWait; it only silences the notice. Cooking starts when
    // the door is closed again, as row 40 shows.
    QTest::newRow("41 loading, door opened: the notice stops")
        << loading + "mark doorOpen" << "LoadWait" << "stopNotification";

    // Skipping.
    QTest::newRow("21 preheat skipped: loading, the executor is not told")
        << shown + "preheat start mark skip" << "LoadWait" << "state 7, notify 2";
    // Skipping either kind of cool-down records skipPrestep before the next state is entered,
    // unlike skipping a preheat in row 21. Keep this difference when the skip transitions are
    // changed.
    QTest::newRow("22 safe cool-down skipped, smoker recipe")
        << shown + "smoker cooldown safe start mark skip" << "SmokerInsert" << "skipPrestep, box 1";
    QTest::newRow("23 safe cool-down skipped")
        << shown + "cooldown safe start mark skip" << "LoadWait" << "skipPrestep, state 7, notify 2";
    QTest::newRow("24 cool-down skipped, smoker recipe")
        << shown + "smoker cooldown start mark skip" << "SmokerInsert" << "skipPrestep, box 1";
    QTest::newRow("25 cool-down skipped")
        << shown + "cooldown start mark skip" << "LoadWait" << "skipPrestep, state 7, notify 2";

    // Loading and cooking.
    QTest::newRow("39 loading skipped: cooking starts")
        << loading + "mark skip" << "Cooking" << "state 0, stopNotification, startCooking, stopNotification";
    QTest::newRow("40 the door closed: cooking starts")
        << loading + "doorOpen mark doorClose" << "Cooking"
        << "state 0, stopNotification, startCooking, stopNotification";
    QTest::newRow("29 cooking finished")
        << loading + "skip mark finished" << "Finished" << "";
    QTest::newRow("33 the finish confirmed: the run is over, nothing is stopped again")
        << loading + "skip finished mark confirmed" << "Idle" << "stopNotification";
    // The box has to be confirmed with boxIn before loading, so the path is longer than in row 33.
    // Afterwards a smoker run ends in SmokerRemove instead of Idle, whether it was confirmed,
    // stopped or cancelled.
    QTest::newRow("32 the finish confirmed, smoker recipe: the box comes out")
        << shown + "smoker nothing start boxIn skip finished mark confirmed" << "SmokerRemove" << "box 2";
    // The word "running" sets the manager's cooking flag after the finish, so that there is still
    // a run to end when the page is left.
    QTest::newRow("leaving the page at the end confirms the run")
        << loading + "skip finished running mark exit" << "OutOfScreen" << "stopCooking";

    // Stopping and cancelling.
    QTest::newRow("1 stop while loading")
        << loading + "mark stop" << "Idle"
        << "state 0, stopNotification, stopCooking, stopNotification, stopNotification";
    // The first stopNotification belongs to the stop itself, the second to entering Idle. Stopping
    // while loading shows the same three entries after the two that come from leaving LoadWait.
    QTest::newRow("1 stop while cooking")
        << loading + "skip mark stop" << "Idle" << "stopCooking, stopNotification, stopNotification";
    QTest::newRow("2 stop of a smoker recipe: the box comes out")
        << shown + "smoker nothing start boxIn mark stop" << "SmokerRemove"
        << "state 0, stopNotification, stopCooking, stopNotification, box 2";
    // The state is really left and entered again: "box 0" comes from the exit and "box 2" from the
    // new entry. The restart of the reminder depends on this.
    QTest::newRow("2 stop in SmokerRemove enters it again")
        << shown + "smoker nothing start boxIn stop mark stop" << "SmokerRemove"
        << "box 0, stopCooking, stopNotification, box 2";
    // Cancel differs from stop by the missing stopCooking. The log holds only the exit from
    // LoadWait and the entry into Idle.
    QTest::newRow("26 cancel while loading: nothing is stopped")
        << loading + "mark cancel" << "Idle" << "state 0, stopNotification, stopNotification";
    // The cancellation is reported by the manager, so the controller must not answer it with
    // another stopCooking; only the entry into Idle is recorded.
    QTest::newRow("27 the run was cancelled")
        << loading + "skip mark canceled" << "Idle" << "stopNotification";
    QTest::newRow("28 the run was cancelled, smoker recipe")
        << shown + "smoker nothing start boxIn skip mark canceled" << "SmokerRemove" << "box 2";
    // A refusal reported during cooking is handled like a stop, with cookingNotPossible recorded
    // after the clean-up and before Idle is entered.
    QTest::newRow("a refused start returns to Idle and says so")
        << loading + "skip mark refused" << "Idle"
        << "stopCooking, stopNotification, cookingNotPossible, stopNotification";
    QTest::newRow("a refused pre-step returns to Idle")
        << shown + "preheat start mark refused" << "Idle"
        << "stopCooking, stopNotification, cookingNotPossible, stopNotification";
    // Read together with the next row: the same button calls stopCooking only if the manager
    // reports a run. Such a run can exist in Idle because leaving the page does not end it.
    QTest::newRow("in Idle the stop button stops a run that goes on")
        << shown + "running mark stop" << "Idle" << "stopCooking, stopNotification";
    QTest::newRow("in Idle the stop button without a run does nothing")
        << shown + "mark stop" << "Idle" << "";

    // The smoker box.
    QTest::newRow("34 the box is in and a preheat is needed")
        << shown + "smoker preheat start mark boxIn" << "Preheat" << "box 0, startPreheatCooldown";
    QTest::newRow("35 the box is in: loading")
        << shown + "smoker nothing start mark boxIn" << "LoadWait" << "box 0, state 7, notify 2";
    // In SmokerInsert cancel does call stopCooking, unlike cancel while loading in row 26.
    QTest::newRow("36 cancelling the box stops the run")
        << shown + "smoker nothing start mark cancel" << "Idle"
        << "box 0, stopCooking, stopNotification, stopNotification";
    QTest::newRow("37 the box is out")
        << shown + "smoker nothing start boxIn stop mark boxOut" << "Idle" << "box 0, stopNotification";
    // The timer is fired twice and the notice comes twice, so the reminder repeats without leaving
    // the state. "box 0" would appear in the log if the state were left.
    QTest::newRow("38 the reminder sounds the notice while the box is in the oven")
        << shown + "smoker nothing start boxIn stop mark reminder reminder" << "SmokerRemove" << "notify 2, notify 2";
    QTest::newRow("the reminder does nothing elsewhere")
        << shown + "smoker nothing start boxIn stop boxOut mark reminder" << "Idle" << "";

    // Events without a transition.
    QTest::newRow("start outside Idle is ignored")
        << loading + "mark start" << "LoadWait" << "";
    // Both box words are played, although the name speaks of one. Neither may move the page out of
    // LoadWait or record anything.
    QTest::newRow("box out outside SmokerRemove is ignored")
        << loading + "mark boxOut boxIn" << "LoadWait" << "";
}

// Plays one row on a new rig. The state is compared before the log, so a row that goes astray is
// reported by the state it reached first.
void TestCookingScreen::machine()
{
    QFETCH(QString, events);
    QFETCH(QString, leaf);
    QFETCH(QString, log);
    CookingScreenRig rig;
    // Every row relies on this starting point; without it a sequence such as "enter configured"
    // would prove nothing about the first configuration.
    QCOMPARE(rig.leaf(), QStringLiteral("Unconfigured"));
    for (const QString& token : events.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        play(rig, token);
    QCOMPARE(rig.leaf(), leaf);
    QCOMPARE(rig.log.join(QStringLiteral(", ")), log);
}

void TestCookingScreen::reminderRestartsWithEachEntry()
{
    CookingScreenRig rig;
    // A smoker recipe is started, the box confirmed and the run stopped, which is the shortest way
    // to SmokerRemove in the table above.
    for (const char* token : {"configured", "enter", "smoker", "nothing", "start", "boxIn", "stop"})
        play(rig, QLatin1String(token));
    QCOMPARE(rig.leaf(), QStringLiteral("SmokerRemove"));
    QCOMPARE(rig.reminder->interval(), 10000);
    QVERIFY(!rig.reminder->isSingleShot());
    // The count is compared relative to this value, so the test does not depend on how often the
    // timer was started on the way here.
    const int starts = rig.reminder->startCount();
    // Stop in SmokerRemove leaves the state and enters it again. If the entry did not restart the
    // timer, the next reminder would still be timed from the first entry.
    play(rig, QStringLiteral("stop"));
    QCOMPARE(rig.reminder->startCount(), starts + 1);
}

void TestCookingScreen::levelsOfReducedOvens_data()
{
    // The last two columns each hold six numbers, one for each level from 0 to 5, so the position
    // in the text is the level that is converted.
    QTest::addColumn<QString>("oven");
    QTest::addColumn<int>("maxFan");
    QTest::addColumn<int>("defaultFan");
    QTest::addColumn<int>("maxFeature");
    QTest::addColumn<QString>("toStep");  // screen levels 0..5 as stored
    QTest::addColumn<QString>("toScreen"); // stored levels 0..5 as shown

    QTest::newRow("standard") << "standard" << 5 << 4 << 5 << "0 1 2 3 4 5" << "0 1 2 3 4 5";
    // With three screen levels, 1, 2 and 3 are stored as 1, 3 and 5, and the levels 4 and 5, which
    // the screen does not have, give 0. On the way back two stored levels share one screen level:
    // 2 shows as 1 and 4 shows as 2. A screen level survives the round trip, a stored 2 or 4 does
    // not.
    QTest::newRow("Brevante") << "brevante" << 3 << 3 << 3 << "0 1 3 5 0 0" << "0 1 1 2 2 3";
    // Only the fan limits differ from the row above. The conversion is the same, even though the
    // fan stops at 2 while the other levels go up to 3.
    QTest::newRow("compact") << "compact" << 2 << 2 << 3 << "0 1 3 5 0 0" << "0 1 1 2 2 3";
}

void TestCookingScreen::levelsOfReducedOvens()
{
    QFETCH(QString, oven);
    QFETCH(int, maxFan);
    QFETCH(int, defaultFan);
    QFETCH(int, maxFeature);
    QFETCH(QString, toStep);
    QFETCH(QString, toScreen);
    CookingScreenRig rig;
    // A reference to the configuration the controller works with. The bits are set with OR, so the
    // rest of each word keeps what the rig put there, and the cast brings the unsigned result back
    // to 16 bits.
    SibAdapter::OvenConfig& config = rig.oven.config.config;
    if (oven == QLatin1String("brevante"))
        config.setWord(39, quint16(config.word(39) | (1u << 4)));
    if (oven == QLatin1String("compact"))
        config.setWord(33, quint16(config.word(33) | (1u << 11)));
    CookingViewController& c = rig.controller;
    QCOMPARE(c.getMaxFanLevel(), maxFan);
    QCOMPARE(c.getDefaultFanLevel(), defaultFan);
    QCOMPARE(c.getMaxVetormLevel(), maxFeature);
    QStringList stored, shown;
    // Runs up to 5 on every oven, past the highest screen level of the reduced ones, so the
    // results for levels out of range are checked as well.
    for (int level = 0; level <= 5; ++level) {
        stored << QString::number(c.calculateExtraLevel(level));
        shown << QString::number(c.calculateExtraLevelForUi(level));
    }
    QCOMPARE(stored.join(QLatin1Char(' ')), toStep);
    QCOMPARE(shown.join(QLatin1Char(' ')), toScreen);

    // The fan level of the screen reaches the step as stored.
    emit c.fanSpeedChanged(2);
    // The expected value is the third number of the toStep column, the one for level 2: a standard
    // oven records setFanSpeed(2), the two reduced ovens setFanSpeed(3). Only the last entry is
    // compared, so earlier ones do not matter.
    QCOMPARE(rig.log.last(), QStringLiteral("setFanSpeed(%1)").arg(toStep.section(QLatin1Char(' '), 2, 2)));
}

// Checks the conversion in both directions through the extras dialog, where the dialog object
// holds screen levels and the step holds stored ones.
void TestCookingScreen::extrasDialogKeepsStoredLevel()
{
    // The real manager on a Brevante oven: the dialog shows screen levels.
    ManualCookingRig rig;
    // The same bit that the Brevante row of the level table sets, but here it replaces the whole
    // word.
    rig.config.config.setWord(39, quint16(1u << 4));
    NotificationManager notifications(nullptr, nullptr);
    CookingViewController controller(&rig.oven, &rig.manager, &rig.cooking, &notifications, nullptr, new ManualTimer,
                                     new ManualTimer);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 18000 600 moisture 5"));
    rig.manager.setRecipe(&recipe);
    SetExtras* extras = controller.getExtras();
    // The stored 5 is shown as 3, the highest level this oven offers.
    QCOMPARE(extras->getTormelo(), 3);
    // Accepting without a change must turn the 3 back into 5. If the screen level were written as
    // it is, opening and accepting the dialog would lower the step's moisture to 3.
    emit extras->acceptClicked();
    QCOMPARE(rig.selected()->getAddMoisture(), 5);

    // A level changed in the dialog is stored as the step's level.
    extras->setTormelo(2);
    emit extras->acceptClicked();
    QCOMPARE(rig.selected()->getAddMoisture(), 3);
    // The accepted level must be found in the current cooking step as well as in the selected one:
    // screen level 2 is stored as 3 in both.
    QCOMPARE(rig.manager.getCurrentCookingStep()->getExtraTormelo(), 3);

    // Cancel reloads the dialog from the step, in screen levels.
    extras->setTormelo(1);
    emit extras->cancelClicked();
    // The edited 1 is dropped and the stored 3 is shown as 2 again, not as 3.
    QCOMPARE(extras->getTormelo(), 2);
}

// Inserting a message step sets two modes in turn, 3 and then 9, and the order is part of the
// behaviour checked here.
void TestCookingScreen::insertMessageStepPassesThroughConvection()
{
    CookingScreenRig rig;
    // A level other than 0 is needed beforehand, or the check at the end would pass even if
    // nothing cleared it.
    rig.controller.getExtras()->setTormelo(2);
    rig.log.clear();
    emit rig.controller.insertMessageStepClicked();
    QCOMPARE(rig.log.join(QStringLiteral(", ")), QStringLiteral("insertNewStep, setAlgo(3), setAlgo(9)"));
    // The baking level is cleared by the second, not the first.
    QCOMPARE(rig.controller.getExtras()->getTormelo(), 0);
}

void TestCookingScreen::algoAfterLimitChange_data()
{
    // The numbers are mode values as setAlgo records them: the row names give 1 for steam, 2 for
    // combi, 3 for convection, 4 for retherm and 7 for smoke.
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("limits"); // steam combi convection smoker available, and the smoker installed
    QTest::addColumn<bool>("cooking");
    QTest::addColumn<QString>("log");

    // From steam the replacement is sought in the order combi, convection, smoke; the next two
    // rows lock one more mode each to show it. From the other modes the replacement is steam.
    QTest::newRow("steam locked: combi") << 1 << "0 1 1 1 1" << false << "setAlgo(2)";
    QTest::newRow("steam and combi locked: convection") << 1 << "0 0 1 1 1" << false << "setAlgo(3)";
    QTest::newRow("all locked but the smoker: smoke") << 1 << "0 0 0 1 1" << false << "setAlgo(7)";
    // The smoker's lock is open but the smoker is not installed, so no mode is left to change to.
    // The page then keeps steam and records nothing.
    QTest::newRow("no smoker installed: the mode stays") << 1 << "0 0 0 1 0" << false << "";
    QTest::newRow("combi locked: steam") << 2 << "1 0 1 0 0" << false << "setAlgo(1)";
    QTest::newRow("convection locked: steam") << 3 << "1 1 0 0 0" << false << "setAlgo(1)";
    QTest::newRow("smoker locked: steam") << 7 << "1 1 1 0 1" << false << "setAlgo(1)";
    QTest::newRow("steam available: kept") << 1 << "1 0 0 0 0" << false << "";
    // Steam is locked here too, yet retherm is not replaced: the check does not apply to this
    // mode.
    QTest::newRow("retherm: kept") << 4 << "0 1 1 0 0" << false << "";
    // Has the limits of the first row, where combi replaced steam. Only the running executor
    // differs, so it alone explains the empty log.
    QTest::newRow("while cooking nothing changes") << 1 << "0 1 1 1 1" << true << "";
}

void TestCookingScreen::algoAfterLimitChange()
{
    QFETCH(int, shown);
    QFETCH(QString, limits);
    QFETCH(bool, cooking);
    QFETCH(QString, log);
    CookingScreenRig rig;
    const QStringList flags = limits.split(QLatin1Char(' '));
    // QStringList::value returns an empty string for an index past the end, so a row with too few
    // flags reads the rest as 0 instead of failing.
    auto on = [&](int i) { return flags.value(i) == QLatin1String("1"); };
    // All three modes first get a valid range, and the ones whose flag is 0 are then locked one by
    // one. A mode thus drops out because of its lock, not because a range is missing.
    BoardLimits board;
    board.range(BoardLimits::Steam, 3000, 13000).range(BoardLimits::Combi, 3000, 25000)
        .range(BoardLimits::Convection, 3000, 25000);
    if (!on(0))
        board.lockMode(BoardLimits::Steam);
    if (!on(1))
        board.lockMode(BoardLimits::Combi);
    if (!on(2))
        board.lockMode(BoardLimits::Convection);
    if (!on(3))
        board.lock(BoardLimits::SmokerLock);
    // Whether a smoker is installed is a bit of the oven's configuration and not one of the
    // board's limits, so it is set apart from them.
    if (on(4))
        rig.oven.config.config.setWord(33, quint16(1u << 5));
    board.apply(rig.link);
    // The mode is written straight into the manager's values and the log is cleared afterwards, so
    // the setAlgo compared below can only come from the change of limits.
    rig.manager.values.setAlgo(CookingEnums::Algo(shown));
    if (cooking)
        rig.cooking.state = CookingManager::Cooking;
    rig.log.clear();
    emit rig.cooking.cookingLimitsChanged();
    QCOMPARE(rig.log.join(QStringLiteral(", ")), log);
}

void TestCookingScreen::progress_data()
{
    // The kind decides how the three numbers are read, as the notes at the columns say. The row
    // "time" leaves the last number unused.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("start");  // chamber or probe at the start; remaining time
    QTest::addColumn<int>("target"); // pre-step or probe target; total time
    QTest::addColumn<int>("now");    // chamber or probe now
    QTest::addColumn<float>("progress");

    // The way covered divided by the whole way: (10000 - 2000) / (18000 - 2000) = 0.5.
    QTest::newRow("preheat half way") << "preheat" << 2000 << 18000 << 10000 << 0.5f;
    QTest::newRow("preheat reached") << "preheat" << 2000 << 18000 << 18000 << 1.0f;
    // Both differences change their sign in a cool-down: (25000 - 21500) / (25000 - 18000) = 0.5.
    QTest::newRow("cool-down half way") << "cooldown" << 25000 << 18000 << 21500 << 0.5f;
    // Start and target are equal, so the span to divide by is 0. The result has to be 1 and not
    // the outcome of a division by zero; the rows without time and with the probe already at its
    // target check the same for the other kinds.
    QTest::newRow("a pre-step without span is done") << "preheat" << 18000 << 18000 << 18000 << 1.0f;
    // Unlimited, this would be 17000 / 16000, a little over 1.06.
    QTest::newRow("a chamber past the target stays at 1") << "preheat" << 2000 << 18000 << 19000 << 1.0f;
    // Progress over time is what is left, taken from 1: 1 - 150 / 600 = 0.75. With 900 left of 600
    // the same sum gives -0.5, which the next row expects as 0.
    QTest::newRow("a quarter of the time left") << "time" << 150 << 600 << 0 << 0.75f;
    QTest::newRow("more time left than the recipe has stays at 0") << "time" << 900 << 600 << 0 << 0.0f;
    QTest::newRow("a recipe without time is done") << "time" << 0 << 0 << 0 << 1.0f;
    QTest::newRow("core probe half way") << "ctc" << 6000 << 7000 << 6500 << 0.5f;
    // The share would be 1005 / 1000 here and 1006 / 1000 in the next row; both have to end at
    // exactly 1.
    QTest::newRow("core probe just past the target") << "ctc" << 6000 << 7000 << 7005 << 1.0f;
    QTest::newRow("core probe past the target") << "ctc" << 6000 << 7000 << 7006 << 1.0f;
    QTest::newRow("core probe target at the start temperature") << "ctc" << 7000 << 7000 << 7000 << 1.0f;
}

void TestCookingScreen::progress()
{
    QFETCH(QString, kind);
    QFETCH(int, start);
    QFETCH(int, target);
    QFETCH(int, now);
    QFETCH(float, progress);
    CookingScreenRig rig;
    CookingViewController& c = rig.controller;
    Step* first = rig.manager.recipe.getStep(0).data();
    rig.manager.cooking = true;
    if (kind == QLatin1String("preheat") || kind == QLatin1String("cooldown")) {
        first->setTemperature(target);
        // The start value must be in the sensor before the run begins, since progress is measured
        // from it. Only after the executor has changed its state does the chamber move on to the
        // current value. The core probe below follows the same order.
        rig.oven.temperatures.setChamber(start);
        c.startPreheatCooldown();
        rig.cooking.setState(kind == QLatin1String("preheat") ? CookingManager::Preheat : CookingManager::Cooldown);
        rig.oven.temperatures.setChamber(now);
    } else if (kind == QLatin1String("time")) {
        first->setTime(target);
        c.startCooking();
        // The executor's remaining time is set before its state changes, so the first update
        // already finds it.
        rig.cooking.recipeRemaining = unsigned(start);
        rig.cooking.setState(CookingManager::Cooking);
    } else {
        first->setCTC(target);
        rig.oven.temperatures.setCtc(start);
        c.startCooking();
        rig.cooking.setState(CookingManager::Cooking);
        rig.oven.temperatures.setCtc(now);
    }
    // The update timer must be running by now, as progress is brought up to date when it fires.
    // Firing it by hand replaces waiting for the interval.
    QVERIFY(rig.updateTimer->isActive());
    QCOMPARE(rig.updateTimer->interval(), 333);
    QVERIFY(rig.updateTimer->fire());
    // Despite its name the value runs from 0 to 1. QCOMPARE allows a small relative error for
    // floats, but an expected 0 is met only by exactly 0.
    QCOMPARE(c.getCookingStatus()->getCookingProgressInPercent(), progress);
}

void TestCookingScreen::temperatureReached()
{
    CookingScreenRig rig;
    CookingStatusValues* status = rig.controller.getCookingStatus();
    rig.manager.recipe.getStep(0)->setTemperature(18000);
    rig.oven.temperatures.setChamber(2000);
    // Takes the target from the first step, so the step's temperature has to be set before this
    // call.
    rig.controller.startPreheatCooldown();
    QCOMPARE(status->getPrepareTemperature(), 18000);
    // The test sets no holding time, so this is the preset one; preheatEdits meets the same 23 in
    // its first update.
    QCOMPARE(status->getPrepareHoldingTime(), 23);
    rig.cooking.setState(CookingManager::Preheat);
    // One unit below the target is not enough, while the target itself counts as reached.
    rig.oven.temperatures.setChamber(17999);
    QVERIFY(!status->isTemperatureReached());
    rig.oven.temperatures.setChamber(18000);
    QVERIFY(status->isTemperatureReached());
    // Once reached it stays, until another target comes.
    rig.oven.temperatures.setChamber(16000);
    QVERIFY(status->isTemperatureReached());
    // A new target clears the mark, and with the chamber at 16000 it is not reached again at once.
    emit rig.controller.changePreheatTemperature(20000);
    QVERIFY(!status->isTemperatureReached());
    // In a cool-down the chamber must come down to it.
    rig.cooking.setState(CookingManager::Cooldown);
    // Still above the target of 20000, so a cool-down is not done, although a preheat would count
    // this reading as reached.
    rig.oven.temperatures.setChamber(20500);
    QVERIFY(!status->isTemperatureReached());
    rig.oven.temperatures.setChamber(19900);
    QVERIFY(status->isTemperatureReached());
}

void TestCookingScreen::preheatEdits()
{
    CookingScreenRig rig;
    CookingStatusValues* status = rig.controller.getCookingStatus();
    rig.manager.recipe.getStep(0)->setTemperature(18000);
    rig.controller.startPreheatCooldown();
    // Drops what starting the preheat recorded, so only the two edits remain to be compared.
    rig.log.clear();
    // Convection limits on an oven that preheats without the step's mode.
    emit rig.controller.changePreheatTemperature(27000);
    // The wish for 27000 is cut to the upper limit of 25000, and the cut value is also what the
    // log below shows being passed on.
    QCOMPARE(status->getPrepareTemperature(), 25000);
    emit rig.controller.changePreheatHoldingTime(120);
    QCOMPARE(status->getPrepareHoldingTime(), 120);
    // Each update carries both values, the edited one and the other as it stands: the first still
    // has the holding time 23, the second keeps the limited 25000. The last argument is 0 for the
    // change of temperature and 1 for the change of time.
    QCOMPARE(rig.log.join(QStringLiteral(", ")), QStringLiteral("updateCurrentStep(25000,23,0), updateCurrentStep(25000,120,1)"));
}

void TestCookingScreen::boilerFlush_data()
{
    // The status is what the oven reports, the state what the controller makes of it. A state of
    // -1 stands for nothing reported.
    QTest::addColumn<bool>("spritzer");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("log");

    QTest::newRow("1 recommended") << false << 1 << 1 << "";
    QTest::newRow("10 recommended") << false << 10 << 1 << "";
    // Reporting a required flush is enough to start it, without any touch on the page; a
    // recommended one in the rows above only changes the state.
    QTest::newRow("3 required, started at once") << false << 3 << 2 << "startBoilerFlush";
    QTest::newRow("11 required, started at once") << false << 11 << 2 << "startBoilerFlush";
    QTest::newRow("4 running") << false << 4 << 3 << "";
    QTest::newRow("5 running") << false << 5 << 3 << "";
    QTest::newRow("0 not needed") << false << 0 << 0 << "";
    QTest::newRow("7 not needed") << false << 7 << 0 << "";
    // Uses status 11, which starts a flush on the other ovens, so the row shows that neither the
    // state nor the log is touched here.
    QTest::newRow("an oven with spritzer reports nothing") << true << 11 << -1 << "";
}

void TestCookingScreen::boilerFlush()
{
    QFETCH(bool, spritzer);
    QFETCH(int, status);
    QFETCH(int, state);
    QFETCH(QString, log);
    CookingScreenRig rig;
    if (spritzer)
        rig.oven.config.config.setWord(33, quint16(1u << 3));
    // The spy has to exist before the status is set, or the signal would be missed.
    QSignalSpy changed(&rig.controller, &CookingViewController::boilerFlushChanged);
    rig.oven.setBoilerFlushStatus(quint16(status));
    QCOMPARE(rig.controller.getBoilerFlushState(), state);
    // Exactly one signal is expected for each reported status, also when the state becomes 0,
    // because that still differs from nothing reported.
    QCOMPARE(changed.size(), state == -1 ? 0 : 1);
    QCOMPARE(rig.log.join(QStringLiteral(", ")), log);
}

// Sends the page's signals one after another and checks which calls they lead to. The rig is
// shared by all the steps, so the flags and values set in one part still hold in the next.
void TestCookingScreen::pageSignals()
{
    CookingScreenRig rig;
    CookingViewController& c = rig.controller;
    // Returns the log as text and empties it, so each comparison sees only what happened since the
    // previous one. Leaving out a take would carry its entries into the next check.
    auto take = [&rig] {
        const QString text = rig.log.join(QStringLiteral(", "));
        rig.log.clear();
        return text;
    };

    emit c.cookingScreenButtonClicked();
    QCOMPARE(take(), QStringLiteral("setNewRecipe"));
    rig.manager.cooking = true;
    // With a run going on, neither this button nor the retherm one may replace the recipe, hence
    // the two empty logs.
    emit c.cookingScreenButtonClicked();
    QCOMPARE(take(), QString());
    emit c.rethermScreenButtonClicked();
    QCOMPARE(take(), QString());
    rig.manager.cooking = false;
    emit c.rethermScreenButtonClicked();
    // The retherm screen opens a fresh recipe just as the cooking screen does, but then sets mode
    // 4 in addition.
    QCOMPARE(take(), QStringLiteral("setNewRecipe, setAlgo(4)"));

    emit c.nextStepClicked();
    emit c.previousStepClicked();
    emit c.insertStepClicked();
    emit c.deleteStepClicked();
    QCOMPARE(take(), QStringLiteral("selectNextStep, selectPreviousStep, insertNewStep, deleteCurrentStep"));
    emit c.saveRecipeClicked(QStringLiteral("Soup"), QStringLiteral("image://cookbook/1"));
    QCOMPARE(take(), QStringLiteral("saveRecipe(Soup,image://cookbook/1)"));
    emit c.temperatureChanged(18000);
    emit c.timeChanged(600);
    emit c.ctcChanged(6500);
    emit c.endlessClicked();
    QCOMPARE(take(), QStringLiteral("setTemperature(18000), setTime(600), setCTC(6500), setEndless"));
    emit c.vellicorChanged(2);
    emit c.nebrvarChanged(3);
    emit c.tormeloChanged(1);
    QCOMPARE(take(), QStringLiteral("setVellicor(2), setNebrovar(3), setTormelo(1)"));
    // The levels must arrive in the extras dialog's object as well as in the step, or the dialog
    // would later show old values. On this standard oven the numbers are the same in both.
    QCOMPARE(c.getExtras()->getVellicor(), 2);
    QCOMPARE(c.getExtras()->getNebrovar(), 3);
    QCOMPARE(c.getExtras()->getTormelo(), 1);
    emit c.messageTextChanged(QStringLiteral("Turn"));
    emit c.messageActionChanged(true);
    emit c.messageActionChanged(false);
    QCOMPARE(take(), QStringLiteral("setMessage(Turn), setMessageAction(1), setMessageAction(0)"));
    emit c.addSteamClicked();
    emit c.addSteamReleased();
    emit c.startBoilerFlushClicked();
    emit c.ignoreBoilerFlushClicked();
    QCOMPARE(take(), QStringLiteral("startAdditionalSteam, stopAdditionalSteam, startBoilerFlush, ignoreBoilerFlush"));

    // The finish is confirmed only when the executor has finished.
    emit c.confirmFinishedClicked();
    QCOMPARE(take(), QString());
    rig.cooking.setState(CookingManager::Finished);
    QVERIFY(c.isFinished());
    // The executor's change of state is passed on as state 8 before the finish can be confirmed.
    QCOMPARE(take(), QStringLiteral("state 8"));
    emit c.confirmFinishedClicked();
    // The confirmation goes to the executor itself, which the prefix in the log tells apart from
    // the manager's stopCooking.
    QCOMPARE(take(), QStringLiteral("executor.stopCooking"));

    // The core probe is shown no higher than it reads.
    rig.oven.temperatures.setCtc(10500);
    // The displayed value is capped: 10500 becomes 9900, while 6500 below passes unchanged.
    QCOMPARE(c.getCookingStatus()->getCtcTemperature(), 9900);
    rig.oven.temperatures.setCtc(6500);
    QCOMPARE(c.getCookingStatus()->getCtcTemperature(), 6500);

    // The step position the executor runs.
    rig.cooking.index = 2;
    emit rig.cooking.cookingStepIndexChanged(2);
    QCOMPARE(c.getCookingStatus()->getCurrentCookingStep(), 3);
}

void TestCookingScreen::cookingTileReturnsToRunningCooking_data()
{
    QTest::addColumn<QString>("run");
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("shown");
    // The retherm screen entered instead, as for a recipe chosen in the
    // cookbook while a retherm cooking runs.
    QTest::addColumn<bool>("retherm");
    // The enum values are cast because the column holds int, and QTest matches the type of the
    // data with that of the column.
    QTest::newRow("cooking") << "cooking" << "Cooking" << int(CookingManager::Cooking) << false;
    QTest::newRow("preheating") << "preheat" << "Preheat" << int(CookingManager::Preheat) << false;
    QTest::newRow("finished, not yet confirmed") << "finished" << "Finished" << int(CookingManager::Finished) << false;
    QTest::newRow("retherm screen: cooking") << "cooking" << "Cooking" << int(CookingManager::Cooking) << true;
    QTest::newRow("retherm screen: preheating") << "preheat" << "Preheat" << int(CookingManager::Preheat) << true;
    QTest::newRow("retherm screen: finished, not yet confirmed")
        << "finished" << "Finished" << int(CookingManager::Finished) << true;
}

// The home page's cooking tile (and the retherm screen's entry) over the
// real manual-cooking manager and executor: while a manual cooking runs (its
// pre-step and its unconfirmed end included) the tile leads back to it,
// nothing reaches the board and the recipe stays; once it is over the tile
// opens a fresh recipe.
void TestCookingScreen::cookingTileReturnsToRunningCooking()
{
    QFETCH(QString, run);
    QFETCH(QString, state);
    QFETCH(int, shown);
    QFETCH(bool, retherm);
    ManualCookingRig rig;
    QStringList log;
    // The log is declared before the notifications that keep its address, and both before the
    // controller that uses them. Locals are destroyed in reverse order, so nothing outlives what
    // it points to.
    RecordingNotifications notifications { &log };
    CookingViewController controller { &rig.oven, &rig.manager, &rig.cooking, &notifications, nullptr,
                                       new ManualTimer, new ManualTimer };
    // Lets queued events run before the configuration is announced. The calls after each change of
    // page do the same, so the states are read only once they have settled.
    QCoreApplication::processEvents();
    rig.config.announce();
    emit controller.screenEntered();
    QCoreApplication::processEvents();

    // Two steps and a first temperature of 19000 make this recipe easy to tell from the fresh one,
    // which has a single step.
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 19000 600; steam 10000 300"));
    rig.manager.setRecipe(&recipe);
    // Board states: 3 preheat, 5 cooking, 10 finished, 0 stopped.
    if (run == QLatin1String("preheat")) {
        rig.manager.startPreheatCooldown();
        rig.board(3);
    } else {
        // The finished case goes through cooking first, so the end is reported for a run that has
        // really begun.
        rig.manager.startCooking();
        rig.board(5, 600);
        if (run == QLatin1String("finished"))
            rig.board(10);
    }
    // Holds for the finished case too: until the end is confirmed the manager still counts it as a
    // cooking.
    QVERIFY(rig.manager.isCooking());
    // Clears what starting the run sent and logged, so the empty lists expected below speak only
    // of leaving the page and coming back.
    rig.takeRecords();
    rig.log.clear();

    // Home, then the tile: the page leaves and comes back.
    auto tile = [&] {
        if (retherm)
            emit controller.rethermScreenButtonClicked();
        else
            emit controller.cookingScreenButtonClicked();
    };
    emit controller.screenExited();
    QCoreApplication::processEvents();
    tile();
    emit controller.screenEntered();
    QCoreApplication::processEvents();
    // activeStates lists several names, so the expected one is searched for among them; on failure
    // the whole list is printed.
    QVERIFY2(controller.activeStates().contains(state), qPrintable(controller.activeStates().join(QLatin1Char(','))));
    QCOMPARE(controller.getCookingStatus()->getCookingState(), shown);
    QCOMPARE(rig.takeRecords(), QStringList());
    QCOMPARE(rig.log, QStringList());
    QVERIFY(rig.manager.isCooking());
    // The step count and the first temperature together show that the running recipe was not
    // exchanged for a fresh one.
    QCOMPARE(rig.manager.getNumberOfSteps(), 2);
    QCOMPARE(rig.manager.getRecipe()->getStep(0)->getTemperature(), 19000);

    // A recipe chosen in the cookbook meanwhile is not loaded, and the panel
    // says why.
    QSignalSpy said(&notifications, &NotificationManager::messageNotificationRequested);
    rig.manager.loadRecipe(QStringLiteral("r-any"));
    QCOMPARE(said.size(), 1);
    QCOMPARE(said.first().first().toString(),
             QStringLiteral("Not loaded: a cooking is running. Stop it before you load another recipe."));
    QCOMPARE(rig.manager.getRecipe()->getStep(0)->getTemperature(), 19000);
    QCOMPARE(rig.takeRecords(), QStringList());

    rig.manager.stopCooking();
    // The board has to report the stop as well; the run is checked to be over after that report.
    rig.board(0);
    QVERIFY(!rig.manager.isCooking());
    rig.manager.loadRecipe(QStringLiteral("r-any"));
    // Still the one message from the first attempt: with no run going on, loading is no longer
    // turned down.
    QCOMPARE(said.size(), 1);
    tile();
    QCOMPARE(rig.manager.getNumberOfSteps(), 1);
    // The fresh recipe starts in mode 4 from the retherm screen and in mode 1 from the cooking
    // tile. The temperature is checked only for the latter.
    QCOMPARE(rig.manager.getFirstStepAlgo(), retherm ? 4 : 1);
    if (!retherm)
        QCOMPARE(rig.manager.getRecipe()->getStep(0)->getTemperature(), 10000);
}

void TestCookingScreen::startRefusedAtOnce_data()
{
    // Four numbers parted by dots, or an empty text for a run without any error.
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("refused");
    QTest::newRow("no error: the run begins") << "" << false;
    QTest::newRow("an error that stops cooking") << "3.1.0.0" << true;
}

// Start over the real executor: a recipe the errors forbid is refused when
// Start is touched, before the page asks to load the oven.
void TestCookingScreen::startRefusedAtOnce()
{
    QFETCH(QString, error);
    QFETCH(bool, refused);
    ManualCookingRig rig;
    QStringList log;
    RecordingNotifications notifications { &log };
    CookingViewController controller { &rig.oven, &rig.manager, &rig.cooking, &notifications, nullptr,
                                       new ManualTimer, new ManualTimer };
    QSignalSpy notPossible(&controller, &CookingViewController::cookingNotPossible);
    QCoreApplication::processEvents();
    rig.config.announce();
    emit controller.screenEntered();
    QCoreApplication::processEvents();
    // The start button counts only in Idle, so without this check a controller stuck in an earlier
    // state could pass as one that refused.
    QVERIFY(controller.activeStates().contains(QStringLiteral("Idle")));
    if (!error.isEmpty()) {
        const QStringList codes = error.split(QLatin1Char('.'));
        rig.errors.createError(codes[0].toInt(), codes[1].toInt(), codes[2].toInt(), codes[3].toInt());
    }
    rig.takeRecords();

    emit controller.startButtonClicked();
    QCoreApplication::processEvents();
    QCOMPARE(notPossible.count(), refused ? 1 : 0);
    // One comparison serves both rows: a refused start must leave the page in Idle, an accepted
    // one must have left it.
    QCOMPARE(controller.activeStates().contains(QStringLiteral("Idle")), refused);
    if (refused) {
        QCOMPARE(controller.getCookingStatus()->getCookingState(), int(CookingManager::Stopped));
        // Nothing may have reached the board, so the refusal happens before any command is sent
        // and not as an answer to one.
        QCOMPARE(rig.takeRecords(), QStringList());
    }
}

// The class with Q_OBJECT is declared in a .cpp, so the code that moc generates for it has to be
// included here, after the declaration, for the signals and slots to link.
KAVREL_TEST_MAIN(TestCookingScreen)
#include "tst_cookingscreen.moc"
