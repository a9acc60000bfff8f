// The executor over a recording board link: the board's states and what
// they announce, the send bracket, starting, next steps, pre-steps, changes
// of the running step, additional steam, the error stop and the door.

#include "CookingRunRig.h"
#include "ExecutorRig.h"
#include "RecipeText.h"
#include "SignalLog.h"
#include "StderrCapture.h"
#include "TestRegistry.h"

#include "cookbook/AutoStart.h"
#include "errors/RecordsNotTaken.h"
#include "oven/OvenUse.h"
#include "sib/BoardModel.h"

#include <memory>

namespace {

using State = CookingManager::CookingState;

// Space-separated entries, sorted; spaces inside parentheses belong to the
// entry ("userInteractionRequested(Turn the rolls)").
QStringList words(const QString& text)
{
    // Sorting drops the order in which entries were written, so an expectation built here says
    // which signals came and how often, not in what sequence. "cookingResumed(0)
    // cookingStateChanged(Cooking)" gives two entries; an empty text gives an empty list, which
    // stands for silence.
    QStringList list;
    QString entry;
    int depth = 0;
    for (const QChar c : text) {
        // Depth rises on an opening parenthesis and falls on a closing one, so a space splits
        // entries only at depth 0. In "userInteractionRequested(Turn the rolls)" both spaces come
        // at depth 1 and are kept. The parentheses must balance, or later spaces stop splitting.
        depth += c == QLatin1Char('(') ? 1 : c == QLatin1Char(')') ? -1 : 0;
        if (c == QLatin1Char(' ') && depth == 0) {
            // Two spaces in a row, or a leading one, leave the entry empty here; skipping it keeps
            // blank entries out of the comparison.
            if (!entry.isEmpty())
                list << entry;
            entry.clear();
        } else {
            entry += c;
        }
    }
    // The last entry has no space after it, so the loop never stores it.
    if (!entry.isEmpty())
        list << entry;
    list.sort();
    return list;
}

// Splits expected link traffic at commas, because a single call such as "mode 0" holds a space
// itself. The order is kept, unlike in words(): "mode 0,step,mode 3" must match as a sequence.
// Skipping empty parts makes "" an empty list, not a list with one blank string, so it can equal
// no traffic.
QStringList list(const QString& text)
{
    return text.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// Feeds board states to the executor one after the other, so "5 1" is cooking and then held. An
// empty text reports nothing and leaves the rig as it was built.
void reportBoard(ExecutorRig& rig, const QString& states)
{
    for (const QString& state : states.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        rig.board(state.toInt());
}

} // namespace

// Qt Test runs the private slots in the order they are declared and pairs a function with the one
// of the same name ending in _data. Rows share nothing through the rig, since it is rebuilt for
// each of them; a test has to bring the executor into its starting state itself.
class TestCookingManager : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test recognises init and cleanup by name and calls them around each test function, and
    // around each data row where there are rows.
    void init();
    void cleanup();

    void boardStates_data();
    void boardStates();
    void sameStateAnnouncesNothing();
    void pauseLastsAsLongAsTheClockSays();
    void sendBracket_data();
    void sendBracket();
    void recipeRunsStepByStep();
    void nextStepAfterTheLast();
    void refusedStarts_data();
    void refusedStarts();
    void nothingWhileACleaningHoldsTheOven_data();
    void nothingWhileACleaningHoldsTheOven();
    void holdsTheOvenUntilTheBoardStops();
    void recordCountsWhenShown_data();
    void recordCountsWhenShown();
    void shownRecordClearsTheLinkError();
    void startWithoutRecord_data();
    void startWithoutRecord();
    void messageSteps();
    void prestep_data();
    void prestep();
    void prestepEndsWaitingForTheUser();
    void skipPrestep_data();
    void skipPrestep();
    void updateCurrentStep_data();
    void updateCurrentStep();
    void stopShownWhileAChangeWaits_data();
    void stopShownWhileAChangeWaits();
    void updateCooking();
    void jumpToStep();
    void additionalSteam_data();
    void additionalSteam();
    void errorStop_data();
    void errorStop();
    void doorConfirmsTheFinish();
    void remainingTimes();
    void limitsChangedIsForwarded();

private:
    // Owns the executor, the oven and the recording link used by a test. It is null outside the
    // span from init() to cleanup().
    std::unique_ptr<ExecutorRig> m_rig;
};

// A new rig means the executor starts in Recovery with no recipe, no recorded records and no
// window left open by the row before.
void TestCookingManager::init()
{
    m_rig = std::make_unique<ExecutorRig>();
}

void TestCookingManager::cleanup()
{
    // Destroying the rig here, not at the next init(), ends the executor's connections before
    // another row begins.
    m_rig.reset();
}

// Each row names the states reported beforehand, the one state under test, and what has to follow:
// the executor's state, the signals, and the exact text on stderr. Rows that start from "5" check
// a transition out of cooking; rows that start from "0" still have the executor in Recovery.
void TestCookingManager::boardStates_data()
{
    QTest::addColumn<QString>("before"); // board states reported first
    QTest::addColumn<int>("board");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("announced");
    QTest::addColumn<QString>("diagnostic");

    // The oven's status starts at 0, so only a change reaches the executor.
    QTest::newRow("0 after start-up: still recovery") << "" << 0 << int(State::Recovery) << "" << "";
    // The 5 comes first because a pause is announced when leaving a cooking. Two signals are due,
    // the general state change and the specific cookingPaused.
    QTest::newRow("1: held, paused") << "5" << 1 << int(State::Paused) << "cookingPaused() cookingStateChanged(Paused)" << "";
    QTest::newRow("2: not ready") << "0" << 2 << int(State::NotReady) << "cookingStateChanged(NotReady)" << "";
    QTest::newRow("3: preheat") << "0" << 3 << int(State::Preheat) << "cookingStateChanged(Preheat)" << "";
    QTest::newRow("4: cool-down") << "0" << 4 << int(State::Cooldown) << "cookingStateChanged(Cooldown)" << "";
    QTest::newRow("5: cooking") << "0" << 5 << int(State::Cooking) << "cookingStateChanged(Cooking)" << "";
    QTest::newRow("6: door open, paused") << "5" << 6 << int(State::Paused) << "cookingPaused() cookingStateChanged(Paused)"
                                          << "";
    // The board's finish is announced as finished and not as canceled. What happens when the board
    // then goes to 0 is the matter of the "finished, then stopped" row.
    QTest::newRow("10: finished") << "5" << 10 << int(State::Finished) << "cookingFinished() cookingStateChanged(Finished)"
                                  << "";
    QTest::newRow("11: recovery") << "5" << 11 << int(State::Recovery) << "cookingStateChanged(Recovery)" << "";
    // States 8, 9 and 12 have no counterpart in the executor. It stays in Cooking, announces
    // nothing and writes the number to stderr directly behind the text, without a space.
    QTest::newRow("8 leaves the state") << "5" << 8 << int(State::Cooking) << "" << "unhandled process state8\n";
    QTest::newRow("9 leaves the state") << "5" << 9 << int(State::Cooking) << "" << "unhandled process state9\n";
    QTest::newRow("12 leaves the state") << "5" << 12 << int(State::Cooking) << "" << "unhandled process state12\n";
    // A pause the board ends is over: the run is cancelled, not resumed.
    QTest::newRow("paused, then stopped: canceled, not resumed")
        << "5 1" << 0 << int(State::Stopped) << "cookingCanceled() cookingStateChanged(Stopped)" << "";
    QTest::newRow("cooking, then stopped: canceled")
        << "5" << 0 << int(State::Stopped) << "cookingCanceled() cookingStateChanged(Stopped)" << "";
    // The run was already told as finished, so the board's return to 0 must not add a cancel. Only
    // the plain state change is left.
    QTest::newRow("finished, then stopped: neither") << "5 10" << 0 << int(State::Stopped)
                                                     << "cookingStateChanged(Stopped)" << "";
    // The argument of cookingResumed is the length of the pause in seconds. The rig's clock does
    // not move between the 6 and the 5, hence 0.
    QTest::newRow("paused, then cooking again") << "5 6" << 5 << int(State::Cooking)
                                                << "cookingResumed(0) cookingStateChanged(Cooking)" << "";
}

// The signal log and the stderr capture are created after the preparing states, so they hold what
// the one state under test caused and nothing from the way there.
void TestCookingManager::boardStates()
{
    QFETCH(QString, before);
    QFETCH(int, board);
    QFETCH(int, state);
    QFETCH(QString, announced);
    QFETCH(QString, diagnostic);

    reportBoard(*m_rig, before);
    SignalLog log(&m_rig->cooking);
    StderrCapture stderrCapture;
    m_rig->board(board);
    QCOMPARE(int(m_rig->cooking.getCookingState()), state);
    QCOMPARE(log.take(), words(announced));
    QCOMPARE(QString::fromUtf8(stderrCapture.text()), diagnostic);
    // Stopped and Recovery are the two states in this table that do not count as cooking. Paused
    // and Finished do count, and so do NotReady, Preheat and Cooldown, even though no recipe was
    // started here.
    QCOMPARE(m_rig->cooking.isCooking(), state != int(State::Stopped) && state != int(State::Recovery));
    // Following the board's state is not a reason to send anything: no recipe was started, so
    // there must be no record.
    QVERIFY(m_rig->link.steps.isEmpty());
}

// Calls the setter directly with the state the executor already has. Listeners may rely on
// cookingStateChanged meaning a real change, so the repeat must stay silent.
void TestCookingManager::sameStateAnnouncesNothing()
{
    m_rig->board(5);
    SignalLog log(&m_rig->cooking);
    m_rig->cooking.setCookingState(State::Cooking);
    QCOMPARE(log.take(), QStringList());
    QVERIFY(m_rig->cooking.isCooking());
}

// The length is taken from the clock and cut to whole seconds: 30999 ms is told as 30, not rounded
// to 31. The first pause comes from state 6 and the second from state 1, so both ways into Paused
// start the measurement.
void TestCookingManager::pauseLastsAsLongAsTheClockSays()
{
    QSignalSpy resumed(&m_rig->cooking, &CookingManager::cookingResumed);
    m_rig->board(5);
    m_rig->board(6);
    m_rig->clock.advanceMsecs(30999);
    m_rig->board(5);
    QCOMPARE(resumed.count(), 1);
    QCOMPARE(resumed.at(0).at(0).toInt(), 30);

    // A new pause counts from its own start.
    m_rig->board(1);
    // If the start of the first pause were kept, this resume would tell about 37 seconds instead
    // of 7.
    m_rig->clock.advance(7);
    m_rig->board(5);
    QCOMPARE(resumed.at(1).at(0).toInt(), 7);
}

// The expected traffic shows the bracket: switch to mode 0, send the record, go back to the mode
// that was set before. With mode 0 already current there is nothing to switch, so the record goes
// alone. The row for mode 4 shows that the former mode is restored and not a fixed 3.
void TestCookingManager::sendBracket_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("traffic");

    QTest::newRow("start from the main screen") << 3 << "start" << "mode 0,step,mode 3";
    QTest::newRow("start in cooking mode") << 0 << "start" << "step";
    QTest::newRow("start from the settings screen") << 4 << "start" << "mode 0,step,mode 4";
    QTest::newRow("next step") << 3 << "next" << "mode 0,step,mode 3";
    QTest::newRow("jump") << 3 << "jump" << "mode 0,step,mode 3";
    QTest::newRow("update to another step") << 3 << "update" << "mode 0,step,mode 3";
    QTest::newRow("stop") << 3 << "stop" << "mode 0,step,mode 3";
    QTest::newRow("pre-step") << 3 << "prestep" << "mode 0,step,mode 3";
    QTest::newRow("warm start") << 3 << "warmstart" << "mode 0,step,mode 3";
    // A change of a step the board is already running needs no switch of the operating mode, so
    // the traffic is the record alone although the mode is 3.
    QTest::newRow("a change of the running step goes without") << 3 << "change" << "step";
    // Leaving a cool-down sends a pause and no step record, so there is nothing for a bracket to
    // enclose.
    QTest::newRow("skipping a cool-down only holds the step") << 3 << "skip cooldown" << "pause";
}

// One recipe serves all actions. Its three steps leave room for a next step, for a jump to index 2
// and for an update or warm start at index 1.
void TestCookingManager::sendBracket()
{
    QFETCH(int, mode);
    QFETCH(QString, action);
    QFETCH(QString, traffic);

    ExecutorRig& rig = *m_rig;
    Recipe recipe = RecipeText::recipe(QStringLiteral("steam 10000 60; combi 16000 120; convection 18000 ctc 6500"));
    // These three actions need a running cooking. The others, the stop among them, are called on
    // an executor that has started nothing, and still send their record.
    if (action == QLatin1String("next") || action == QLatin1String("jump") || action == QLatin1String("change")) {
        rig.cooking.startCooking(&recipe);
        rig.board(5);
    } else if (action == QLatin1String("skip cooldown")) {
        // The chamber at 20000 is above the first step's 10000, so the pre-step becomes a
        // cool-down. Board state 4 then confirms it, which is the condition for skipPrestep to
        // send just a pause.
        rig.setChamber(20000);
        rig.cooking.startPreheatCooldown(&recipe, 0);
        rig.board(4);
    }
    // The mode is set after the preparation and the traffic is emptied afterwards; otherwise the
    // preparation's own bracket would be counted with the action's.
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Mode(mode));
    rig.takeTraffic();

    // The mode that is current while the record goes out.
    QVector<int> modeAtSend;
    // The slot runs directly inside the emit, so it sees the mode of that moment. Reading the mode
    // after the call would show the restored one and prove nothing about the bracket.
    QObject::connect(&rig.cooking, &CookingManager::prestepStarted, [&] { modeAtSend << int(rig.oven.getOperatingMode()); });

    if (action == QLatin1String("start"))
        rig.cooking.startCooking(&recipe);
    else if (action == QLatin1String("next"))
        rig.board(7);
    else if (action == QLatin1String("jump"))
        rig.cooking.jumpToStep(2);
    else if (action == QLatin1String("update"))
        rig.cooking.updateCooking(&recipe, 1);
    else if (action == QLatin1String("stop"))
        rig.cooking.stopCooking();
    else if (action == QLatin1String("prestep"))
        rig.cooking.startPreheatCooldown(&recipe, 300);
    else if (action == QLatin1String("warmstart")) {
        // The warm start takes the tray next to the recipe; the tray is loaded with the same
        // recipe and the run begins at index 1.
        Tray tray(0, &rig.clock);
        tray.load(&recipe);
        rig.cooking.startWarmstartCooking(&recipe, &tray, 1);
    } else if (action == QLatin1String("change"))
        rig.cooking.updateCurrentStep(recipe.getStep(0).data(), false);
    else if (action == QLatin1String("skip cooldown"))
        rig.cooking.skipPrestep();

    QCOMPARE(rig.takeTraffic(), list(traffic));
    // The traffic shows what was sent to the board; this checks that the oven object also ends in
    // the mode it began with.
    QCOMPARE(int(rig.oven.getOperatingMode()), mode);
    // prestepStarted has to come exactly once and between the two mode switches, so its listeners
    // still see mode 0.
    if (action == QLatin1String("prestep"))
        QCOMPARE(modeAtSend, QVector<int>({ 0 }));
}

// Follows one recipe from start to confirmed finish. The board drives it: 5 shows a step running,
// 7 asks for the next one, 10 ends the last. VERIFY_RECORD names record fields by number; fields
// left out of the text are not part of the expectation.
void TestCookingManager::recipeRunsStepByStep()
{
    ExecutorRig& rig = *m_rig;
    Recipe recipe = RecipeText::recipe(QStringLiteral("steam 10000 60; combi 16000 120 humidity 2; convection 18000 ctc 6500"));
    SignalLog log(&rig.cooking);

    rig.cooking.startCooking(&recipe);
    // The caller may drop its recipe: the executor has its own copy.
    recipe.clearSteps();
    // Clearing the caller's recipe comes before these checks, so a later record can be right only
    // if it is built from the executor's copy.
    QCOMPARE(rig.link.steps.size(), 1);
    // The record carries the step's own numbers: 10000 in field 2 and 60 in field 6. Field 4 goes
    // from 0x0301 to 0x0302 to 0x0303 as the three steps are sent.
    VERIFY_RECORD(rig.link.steps.last(), "0=1 1=0 2=10000 4=0x0301 6=60 7=1 8=80");
    QCOMPARE(log.take(), words("cookingStarted() cookingStepChanged() cookingStepIndexChanged(0)"));
    QCOMPARE(rig.cooking.getCurrentRecipe()->getNumOfSteps(), 3);

    rig.board(5);
    rig.board(7);
    QCOMPARE(rig.link.steps.size(), 2);
    // State 7 alone made the executor send this second step. Its humidity level 2 arrives as 40 in
    // field 9.
    VERIFY_RECORD(rig.link.steps.last(), "0=2 1=0 2=16000 4=0x0302 6=120 9=40");
    // Covers both board states. The 5 brings stepShown, because the first record now counts as
    // taken; the 7 brings the waiting state and the change to step index 1.
    QCOMPARE(log.take(), words("cookingStateChanged(Cooking) stepShown() cookingStateChanged(WaitingForNextStep) "
                               "cookingStepChanged() cookingStepIndexChanged(1)"));
    QCOMPARE(rig.cooking.getCurrentStep()->getAlgo(), 2);

    rig.board(5);
    rig.board(7);
    // This step ends at a core temperature and not after a time: field 1 is 1 instead of 0, and
    // field 3 carries the 6500.
    VERIFY_RECORD(rig.link.steps.last(), "0=3 1=1 2=18000 3=6500 4=0x0303");
    QCOMPARE(rig.cooking.getCurrentStepIndex(), 2);

    rig.board(5);
    rig.board(10);
    QCOMPARE(rig.cooking.getCookingState(), State::Finished);
    // The finish signals are covered by boardStates(); they are dropped here so that the next
    // check sees the stop alone.
    log.take();

    rig.cooking.stopCooking();
    QCOMPARE(rig.link.steps.size(), 4);
    // Confirming a finish sends the same stop record as breaking off a cooking. The difference
    // lies in the signal: cookingFinishConfirmed here, and no cookingCanceled.
    QVERIFY(rig.link.steps.last() == SibAdapter::CookingProcess::createStopCooking());
    QCOMPARE(log.take(), words("cookingFinishConfirmed()"));
    // The index goes back to 0 with the stop itself, before the board has answered it.
    QCOMPARE(rig.cooking.getCurrentStepIndex(), 0);

    // The state follows the board and not the call: the executor stays in Finished after
    // stopCooking() until the board reports 0.
    rig.board(0);
    QCOMPARE(log.take(), words("cookingStateChanged(Stopped)"));
}

// The board asks for another step after a recipe of one. The executor takes the waiting state,
// writes a diagnostic and sends nothing, so the one record stays the one from the start.
void TestCookingManager::nextStepAfterTheLast()
{
    Recipe recipe = RecipeText::recipe(QStringLiteral("steam 10000 60"));
    m_rig->cooking.startCooking(&recipe);
    m_rig->board(5);
    SignalLog log(&m_rig->cooking);
    StderrCapture stderrCapture;
    m_rig->board(7);
    QCOMPARE(stderrCapture.text(), QByteArray("error invalid step\n"));
    QCOMPARE(m_rig->link.steps.size(), 1);
    QCOMPARE(log.take(), words("cookingStateChanged(WaitingForNextStep)"));
    // The index now points behind the recipe, and getCurrentStep() answers with null. Callers have
    // to expect that during a run as well as before the first start.
    QCOMPARE(m_rig->cooking.getCurrentStep(), nullptr);
}

// The four ways to start a recipe each meet a limit that forbids it: a locked mode for the start
// and the pre-step, a locked humidity feature for the update, a missing probe for the warm start.
void TestCookingManager::refusedStarts_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<QString>("start");

    QTest::newRow("steam 120 C while steam is locked") << "steam=locked" << "steam 12000 600" << "start";
    QTest::newRow("update to a locked feature") << "nebrovar=locked" << "combi 16000 600 humidity 2" << "update";
    QTest::newRow("pre-step for a locked mode") << "convection=locked" << "convection 18000 600" << "prestep";
    QTest::newRow("warm start with the probe missing") << "ctc=locked" << "steam 9000 ctc 6000" << "warmstart";
}

void TestCookingManager::refusedStarts()
{
    QFETCH(QString, board);
    QFETCH(QString, recipe);
    QFETCH(QString, start);

    // The limits have to be in force before the recipe is offered, because the start is checked
    // against those of that moment.
    QVERIFY(m_rig->setBoardLimits(board));

    Recipe refused = RecipeText::recipe(recipe);
    SignalLog log(&m_rig->cooking);
    Tray tray(0, &m_rig->clock);
    tray.load(&refused);
    if (start == QLatin1String("start"))
        m_rig->cooking.startCooking(&refused);
    else if (start == QLatin1String("update"))
        m_rig->cooking.updateCooking(&refused, 0);
    else if (start == QLatin1String("prestep"))
        m_rig->cooking.startPreheatCooldown(&refused, 300);
    else
        m_rig->cooking.startWarmstartCooking(&refused, &tray, 0);

    // cookingNotPossible has to be the sole signal. A cookingStarted, prestepStarted or index
    // change next to it would make listeners show a run that does not exist.
    QCOMPARE(log.take(), words("cookingNotPossible()"));
    QVERIFY(m_rig->link.steps.isEmpty());
    // A refused pre-step must not leave the executor marked as being in one, or a later skip or
    // step change would act on it.
    QVERIFY(!m_rig->cooking.isInPrestep());
    // The copy holds the refused recipe.
    QCOMPARE(m_rig->cooking.getCurrentRecipe()->getNumOfSteps(), 1);
}

// The second column separates calls that begin a run, which announce their refusal, from calls on
// an existing run, which are dropped without a word.
void TestCookingManager::nothingWhileACleaningHoldsTheOven_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<bool>("start"); // refused as a start: announced, and the cook told

    QTest::newRow("start") << "start" << true;
    QTest::newRow("update") << "update" << true;
    QTest::newRow("pre-step") << "prestep" << true;
    QTest::newRow("warm start") << "warmstart" << true;
    QTest::newRow("jump to a step") << "jump" << false;
    QTest::newRow("change of the running step") << "step" << false;
    QTest::newRow("stop") << "stop" << false;
}

// While a cleaning has the oven, no way into the executor sends anything to
// the board, a stop included; a start is refused as a start the limits
// forbid, and the refusal is told once. The executor still has the recipe
// of a cooking the cook stopped before the cleaning began, so a jump or a
// change of the step would find a step to send.
void TestCookingManager::nothingWhileACleaningHoldsTheOven()
{
    QFETCH(QString, call);
    QFETCH(bool, start);

    // The lambda reads this variable by reference whenever the oven's use is asked for, so setting
    // it to true or false later starts and ends the cleaning without touching the executor.
    bool cleaning = false;
    OvenUse use;
    use.setHolds(OvenUse::Cleaning, [&cleaning] { return cleaning; });
    m_rig->cooking.setOvenUse(&use);
    QSignalSpy refused(&use, &OvenUse::refused);

    Recipe recipe = RecipeText::recipe(QStringLiteral("combi 16000 600; convection 18000 300; steam 10000 120"));
    // The cooking before: started, taken by the board, stopped by the cook.
    m_rig->cooking.startCooking(&recipe);
    // The second argument is the time left in seconds. The cooking has to be shown by the board
    // first, so that the stop below ends a real run.
    m_rig->board(5, 600);
    QCOMPARE(m_rig->cooking.getCookingState(), State::Cooking);
    m_rig->cooking.stopCooking();
    m_rig->board(0);
    QCOMPARE(m_rig->cooking.getCookingState(), State::Stopped);
    // Precondition: the executor must have let go of the oven before the cleaning takes it, or the
    // refusals below could come from its own hold.
    QVERIFY(!m_rig->cooking.holdsOven());
    QCOMPARE(m_rig->cooking.getCurrentRecipe()->getNumOfSteps(), 3);
    m_rig->takeTraffic();
    // Taking the traffic does not empty the list of step records. Without this line the old start
    // and stop would be counted in the size check at the end.
    m_rig->link.steps.clear();
    // Now the cleaning has the oven.
    cleaning = true;

    Tray tray(0, &m_rig->clock);
    tray.load(&recipe);
    SignalLog log(&m_rig->cooking);
    if (call == QLatin1String("start"))
        m_rig->cooking.startCooking(&recipe);
    else if (call == QLatin1String("update"))
        m_rig->cooking.updateCooking(&recipe, 1);
    else if (call == QLatin1String("prestep"))
        m_rig->cooking.startPreheatCooldown(&recipe, 300);
    else if (call == QLatin1String("warmstart"))
        m_rig->cooking.startWarmstartCooking(&recipe, &tray, 1);
    else if (call == QLatin1String("jump"))
        m_rig->cooking.jumpToStep(1);
    else if (call == QLatin1String("step"))
        m_rig->cooking.updateCurrentStep(recipe.getStep(0).data(), true);
    else
        m_rig->cooking.stopCooking();

    QCOMPARE(m_rig->takeTraffic(), QStringList());
    // A refusal sounds the same as one caused by the board's limits, so listeners need no second
    // case for it.
    QCOMPARE(log.take(), start ? words("cookingNotPossible()") : QStringList());
    QCOMPARE(refused.count(), start ? 1 : 0);
    // The signal's argument names the process that was turned away, here cooking, and not the one
    // that has the oven.
    if (start)
        QCOMPARE(refused.at(0).at(0).value<OvenUse::Process>(), OvenUse::Cooking);
    QVERIFY(!m_rig->cooking.holdsOven());

    // The cleaning over, the same call goes through.
    cleaning = false;
    // All rows finish with a plain start, whichever call they tested. One record must go out,
    // which shows that the refusal left nothing behind that blocks the next run.
    m_rig->cooking.startCooking(&recipe);
    QCOMPARE(m_rig->link.steps.size(), 1);
    // The count stays where it was: a start that goes through adds no refusal.
    QCOMPARE(refused.count(), start ? 1 : 0);
}

// The executor has the oven from its first record on, before the board has
// answered, until the board reports the stop it asked for; a start the
// board never took is let go by the cook's stop.
void TestCookingManager::holdsTheOvenUntilTheBoardStops()
{
    // Begins from a board known to be idle, so the first change of the hold can come from the
    // start alone.
    m_rig->board(0);
    QVERIFY(!m_rig->cooking.holdsOven());
    Recipe recipe = RecipeText::recipe(QStringLiteral("combi 16000 600"));
    m_rig->cooking.startCooking(&recipe);
    QVERIFY(m_rig->cooking.holdsOven());
    m_rig->board(5, 600);
    QVERIFY(m_rig->cooking.holdsOven());
    m_rig->board(10);
    // A finished cooking still has the oven. Between the board's 10 and the cook's confirmation
    // nothing else may take it.
    QVERIFY(m_rig->cooking.holdsOven());
    m_rig->cooking.stopCooking();
    // The stop is sent but not yet answered, and the board may still be running the old step, so
    // the hold stays until the 0 is read.
    QVERIFY(m_rig->cooking.holdsOven());
    m_rig->board(0);
    QVERIFY(!m_rig->cooking.holdsOven());

    m_rig->cooking.startPreheatCooldown(&recipe, 300);
    QVERIFY(m_rig->cooking.holdsOven());
    m_rig->cooking.stopCooking();
    // The board has read 0 all along and never showed this pre-step. There is no change to wait
    // for, so the stop lets go at once.
    QVERIFY(!m_rig->cooking.holdsOven());
}

// A record counts once the board shows it, within a window of good reads
// after its write: a board that shows it late keeps the run as it is (no
// cancel, no next step, no finish, no second record), one that never shows
// it gets it again and, after every try, the run ends once with the link's
// error. The script plays the board, one status cycle of 200 ms a word:
// "N" or "N:T" reads state N (time left T), "x" a failed read, "stall:MS"
// time without reads (a busy GUI thread), "failwrite" makes the next record's
// write fail; "idle*N" is N idle reads.
void TestCookingManager::recordCountsWhenShown_data()
{
    // A script runs after the start, and the remaining columns give the end result. The records
    // column counts refused writes and the closing stop record too: "failwrite failwrite idle*16
    // idle*16 5:600" expects 3, of which the first two were refused.
    QTest::addColumn<QString>("start"); // start, prestep, resume (of the recipe's last step)
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("records"); // cooking-step records sent in all
    QTest::addColumn<int>("canceled");
    QTest::addColumn<int>("finished");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("holds");
    QTest::addColumn<bool>("linkError");

    const QString one = QStringLiteral("convection 18000 600");
    const QString three = QStringLiteral("steam 10000 60; combi 15000 120; convection 18000 60");
    // Eight idle reads are half of a window of 16, so the start is still waiting and must not be
    // sent again or given up.
    QTest::newRow("a start shown late") << "start" << one << "idle*8 5:600" << 1 << 0 << 0 << 0 << true << false;
    QTest::newRow("a resume shown late") << "resume" << three << "idle*8 5:60" << 1 << 0 << 0 << 2 << true << false;
    QTest::newRow("a pre-step shown late") << "prestep" << one << "idle*8 3:300" << 1 << 0 << 0 << 0 << true
                                           << false;
    QTest::newRow("a next step shown late") << "start" << three << "5:60 7 7 7 7 7 7 7 7 5:120" << 2 << 0 << 0 << 1
                                            << true << false;
    // The second of three steps is on its way, so a 10 cannot be its end: the recipe has another
    // step to come. The executor waits for the 5 and announces no finish.
    QTest::newRow("a finish read before the next step is shown")
        << "start" << three << "5:60 7 10 10 10 10 5:120" << 2 << 0 << 0 << 1 << true << false;
    // Twenty failed reads are more than the 16 of a window, yet no second record goes out. They do
    // not count towards it.
    QTest::newRow("failed reads decide nothing") << "start" << one << "x x x x x x x x x x x x x x x x x x x x 5:600"
                                                 << 1 << 0 << 0 << 0 << true << false;
    // The write reports failure, but the board shows the step running. What the board shows wins
    // over the result of the write, so a single record is enough.
    QTest::newRow("a lost reply of a record the board shows") << "start" << one << "failwrite 5:600 5:599 5:598"
                                                              << 1 << 0 << 0 << 0 << true << false;
    // Sixteen good reads without the step, 3.2 seconds at 200 ms each, use up the window; the
    // record goes a second time and the late 5 belongs to that try.
    QTest::newRow("a start never shown goes again") << "start" << one << "idle*16 5:600" << 2 << 0 << 0 << 0 << true
                                                    << false;
    QTest::newRow("a start refused twice goes a third time")
        << "start" << one << "failwrite failwrite idle*16 idle*16 5:600" << 3 << 0 << 0 << 0 << true << false;
    // Three tries, then the stop, once even a board a lag late would have
    // shown the last try.
    QTest::newRow("a start never shown ends the run") << "start" << one << "idle*16 idle*16 idle*16 idle*34" << 4 << 1
                                                      << 0 << 0 << false << true;
    QTest::newRow("a pre-step never shown ends its hold") << "prestep" << one << "idle*16 idle*16 idle*16 idle*34"
                                                          << 4 << 1 << 0 << 0 << false << true;
    // Five records: the first step, the second step three times, and the stop. The index stays at
    // 0 since the second step was never shown, and the hold stays because the board still reads 7
    // and not 0.
    QTest::newRow("a next step never shown ends the run") << "start" << three
                                                          << "5:60 7 7*15 7*16 7*16 7*19" << 5 << 1 << 0 << 0 << true
                                                          << true;
    // The board ends what it showed: the run is over, once.
    QTest::newRow("a start shown, then the board idle") << "start" << one << "5:600 0 0" << 1 << 1 << 0 << 0 << false
                                                        << false;
    QTest::newRow("a pre-step shown, then the board idle") << "prestep" << one << "3:300 0 0" << 1 << 1 << 0 << 0
                                                           << false << false;
    QTest::newRow("a pre-step paused by the door, then the board idle")
        << "prestep" << one << "3:300 6 0 0" << 1 << 1 << 0 << 0 << false << false;
    QTest::newRow("a cooking paused by the door, then the board idle") << "start" << one << "5:600 6 0 0" << 1 << 1
                                                                       << 0 << 0 << false << false;
    // Taken and ended between two reads while the GUI thread was busy: the
    // run goes on once, when even a late board would have ended the step.
    QTest::newRow("a short middle step ended unseen")
        << "start" << "steam 10000 60; steam 10000 1; convection 18000 60" << "5:60 7 stall:1500 7*24 5:60"
        << 3 << 0 << 0 << 2 << true << false;
    // After the stall the board reads 10, and the record on its way was for the last step. That
    // makes the 10 its end: one finish, index 1, no further try.
    QTest::newRow("a short last step ended unseen")
        << "start" << "steam 10000 60; steam 10000 1" << "5:60 7 stall:1500 10 10 10 10 10 10 10 10 10" << 2 << 0 << 1
        << 1 << true << false;
    // The wait is read again over a whole window. Three seconds are long enough for the step to
    // have been seen in 200 ms reads, so it counts as not taken and is sent again, giving three
    // records.
    QTest::newRow("a short step never shown within reads goes again")
        << "start" << "steam 10000 60; steam 10000 3; convection 18000 60" << "5:60 7*16 5:3" << 3 << 0 << 0 << 1
        << true << false;
    // A board counting whole seconds may end a one-second step at once: its
    // wait read again for as long as the board's lag means it ran.
    QTest::newRow("a one-second step read as ended after the lag")
        << "start" << "steam 10000 60; steam 10000 1; convection 18000 60" << "5:60 7 7*31 7 5:60" << 3 << 0 << 0 << 2
        << true << false;
    // Only the finish ends a last step: its wait read again is the step
    // before it, which the board still waits after, however short the last
    // step is.
    const QString oneSecondLast = QStringLiteral("steam 10000 60; steam 10000 1");
    // The end of this step depends on the food and not on a time, so no length can be used to
    // judge whether it ran unseen.
    const QString coreLast = QStringLiteral("steam 10000 60; steam 9000 ctc 6000");
    QTest::newRow("a one-second last step never shown goes again")
        << "start" << oneSecondLast << "5:60 7*16 5:1 10" << 3 << 0 << 1 << 1 << true << false;
    QTest::newRow("a core-temperature last step never shown goes again")
        << "start" << coreLast << "5:60 7*16 5:0 10" << 3 << 0 << 1 << 1 << true << false;
    // The short length must not turn a lost last step into a finished recipe: after three tries
    // the run ends as canceled with the link's error, and finished stays 0.
    QTest::newRow("a one-second last step never shown ends the run")
        << "start" << oneSecondLast << "5:60 7 7*15 7*16 7*16 7*19" << 5 << 1 << 0 << 0 << true << true;
    // A finish read after a last step written while the board waited is that
    // step's end, whatever its write's result: told at once, never written
    // again.
    const QString twoSteps = QStringLiteral("steam 10000 60; steam 10000 120");
    QTest::newRow("a last step's lost reply, its finish read at once")
        << "start" << twoSteps << "5:60 failwrite 7 10*3" << 2 << 0 << 1 << 1 << true << false;
    // The stall of 121 seconds is longer than the last step's 120, so the step can have run to its
    // end while nothing was read. The refused write does not matter: the 10 read afterwards
    // finishes the run with two records.
    QTest::newRow("a last step's lost reply, its finish read after an outage")
        << "start" << twoSteps << "5:60 failwrite 7 x*3 stall:121000 10*20" << 2 << 0 << 1 << 1 << true << false;
    QTest::newRow("a last step's finish read after an outage")
        << "start" << twoSteps << "5:60 7 x*3 stall:121000 10*20" << 2 << 0 << 1 << 1 << true << false;
}

// Plays the script against the rig and compares the end result. The clock and the reads are moved
// by hand, so windows and lags pass without real waiting.
void TestCookingManager::recordCountsWhenShown()
{
    QFETCH(QString, start);
    QFETCH(QString, recipe);
    QFETCH(QString, script);
    QFETCH(int, records);
    QFETCH(int, canceled);
    QFETCH(int, finished);
    QFETCH(int, index);
    QFETCH(bool, holds);
    QFETCH(bool, linkError);

    ExecutorRig& rig = *m_rig;
    rig.board(0);
    Recipe steps = RecipeText::recipe(recipe);
    // This local list hides the helper words() for the rest of the function; the script is split
    // at plain spaces and must keep its order.
    QStringList words = script.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Writes set to fail before the start belong to it.
    while (!words.isEmpty() && words.first() == QLatin1String("failwrite")) {
        // The counter has to be raised before the start is called, because the first record is
        // written inside that call. A "failwrite" further on is handled by the loop and hits the
        // record that follows it.
        ++rig.link.failStepWrites;
        words.removeFirst();
    }
    // The spies are set up before the start, so a cancel or finish told too early, inside the
    // start itself, would be counted as well.
    QSignalSpy canceledSpy(&rig.cooking, &CookingManager::cookingCanceled);
    QSignalSpy finishedSpy(&rig.cooking, &CookingManager::cookingFinished);
    StderrCapture stderrCapture;
    if (start == QLatin1String("start"))
        rig.cooking.startCooking(&steps);
    else if (start == QLatin1String("prestep"))
        rig.cooking.startPreheatCooldown(&steps, 300);
    else
        rig.cooking.startWarmstartCooking(&steps, nullptr, steps.getNumOfSteps() - 1);
    // The start writes its record once, even when that write is refused. Trying again is left to
    // the window of reads and does not happen in the same call.
    QCOMPARE(rig.link.steps.size(), 1);

    for (const QString& word : words) {
        // Takes no time and makes no read; it applies to the next record the executor writes.
        if (word == QLatin1String("failwrite")) {
            ++rig.link.failStepWrites;
            continue;
        }
        if (word.startsWith(QLatin1String("stall:"))) {
            // The clock moves on with no status read at all. That differs from "x", where a read
            // takes place and fails.
            rig.clock.advanceMsecs(word.mid(6).toInt());
            continue;
        }
        // "7*16" is split into the read "7" and 16 repeats; a word without a star, such as
        // "5:600", is read once.
        int repeat = 1;
        QString read = word;
        if (word.contains(QLatin1Char('*'))) {
            repeat = word.section(QLatin1Char('*'), 1).toInt();
            read = word.section(QLatin1Char('*'), 0, 0);
        }
        if (read == QLatin1String("idle"))
            read = QStringLiteral("0");
        for (int i = 0; i < repeat; ++i) {
            // Time passes before the read, so the first read comes 200 ms after the record and the
            // sixteenth at 3200 ms.
            rig.clock.advanceMsecs(200);
            if (read == QLatin1String("x")) {
                // A failed read brings no new values. The state and time the oven already has are
                // passed again, so the failure itself is the one thing the executor can react to.
                // The flag is set back at once, or the reads after it would fail too.
                rig.link.statusRead = false;
                rig.board(int(rig.oven.getCookingProcessStatus().getState()),
                          rig.oven.getCookingProcessStatus().getRemainingTime());
                rig.link.statusRead = true;
            } else {
                // A word without a colon has no second section; the empty text converts to 0, so
                // "7" is state 7 with no time left.
                rig.board(read.section(QLatin1Char(':'), 0, 0).toInt(), read.section(QLatin1Char(':'), 1).toUInt());
            }
        }
    }
    QCOMPARE(rig.link.steps.size(), records);
    QCOMPARE(canceledSpy.count(), canceled);
    QCOMPARE(finishedSpy.count(), finished);
    // The index tells which step the run is at, which shows whether an unseen step was passed over
    // or a late one was taken as ended.
    QCOMPARE(rig.cooking.getCurrentStepIndex(), index);
    QCOMPARE(rig.cooking.holdsOven(), holds);
    QCOMPARE(RecordsNotTaken::isRaised(&rig.errors), linkError);
    // No run goes past its last step.
    QVERIFY2(!stderrCapture.text().contains("error invalid step"), stderrCapture.text().constData());
    if (linkError) {
        // Giving up has to end the pre-step too, and the stop has to be the last record: a board
        // that took the step late would otherwise go on heating with no run behind it.
        QVERIFY(!rig.cooking.isInPrestep());
        QVERIFY(rig.link.steps.last() == SibAdapter::CookingProcess::createStopCooking());
    }
}

// A record the board shows taken clears the link's error of an earlier
// record given up.
void TestCookingManager::shownRecordClearsTheLinkError()
{
    ExecutorRig& rig = *m_rig;
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 18000 600"));
    rig.cooking.startCooking(&recipe);
    // The same course as a start never shown: three windows of 16 reads and a final wait of 34,
    // together 82 reads or 16.4 seconds.
    for (int i = 0; i < 3 * 16 + 34; ++i) {
        rig.clock.advanceMsecs(200);
        rig.board(0);
    }
    // The error must be up at this point, or the check at the end would pass without anything
    // having been cleared.
    QVERIFY(RecordsNotTaken::isRaised(&rig.errors));
    rig.cooking.startCooking(&recipe);
    // The board runs the recipe: the new start's, or the given-up one's
    // taken that late, its stop still on the way. The new start went
    // through: a lag later the board has it.
    for (qint64 ms = 200; ms <= BoardModel::MaxLagMs + 200; ms += 200) {
        rig.clock.advanceMsecs(200);
        // The time left falls by whole seconds: 600 up to 800 ms, 599 from 1000 ms on.
        rig.board(5, unsigned(600 - ms / 1000));
    }
    QVERIFY(!RecordsNotTaken::isRaised(&rig.errors));
}

// Four calls after which the board must hear nothing. An automatic start and an empty recipe are
// still announced as started, though without cookingStepChanged. A step index beyond the recipe is
// taken over and told, with a diagnostic. A null recipe is ignored altogether.
void TestCookingManager::startWithoutRecord_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("announced");
    QTest::addColumn<QString>("diagnostic");

    QTest::newRow("automatic start") << "autostart" << "cookingStarted() cookingStepIndexChanged(0)" << "";
    QTest::newRow("no steps") << "empty" << "cookingStarted() cookingStepIndexChanged(0)" << "";
    QTest::newRow("update to a step the recipe lacks") << "beyond" << "cookingStepIndexChanged(7)"
                                                       << "error invalid step\n";
    QTest::newRow("no recipe at all") << "null" << "" << "";
}

void TestCookingManager::startWithoutRecord()
{
    QFETCH(QString, kind);
    QFETCH(QString, announced);
    QFETCH(QString, diagnostic);

    Recipe recipe = RecipeText::recipe(kind == QLatin1String("empty") ? QString() : QStringLiteral("steam 10000 60"));
    if (kind == QLatin1String("autostart"))
        recipe.setAutoStart(new AutoStart);
    SignalLog log(&m_rig->cooking);
    StderrCapture stderrCapture;
    // An update takes its own step index, so it is the way to ask for step 7 of a recipe that has
    // one.
    if (kind == QLatin1String("beyond"))
        m_rig->cooking.updateCooking(&recipe, 7);
    else if (kind == QLatin1String("null"))
        m_rig->cooking.startCooking(nullptr);
    else
        m_rig->cooking.startCooking(&recipe);
    QCOMPARE(log.take(), words(announced));
    QCOMPARE(QString::fromUtf8(stderrCapture.text()), diagnostic);
    // Looks at all the link's calls and not just at the step records, so a switch of the operating
    // mode without a record behind it would fail here as well.
    QVERIFY(m_rig->link.calls.isEmpty());
}

// A step with a message can be of two kinds. One just shows its text and waits; the other, written
// with "action" in the recipe, shows its text and is cooked at the same time.
void TestCookingManager::messageSteps()
{
    Recipe recipe = RecipeText::recipe(
        QStringLiteral("steam 10000 60; steam 10000 30 message Turn the rolls; combi 16000 90 action Add the sauce"));
    m_rig->cooking.startCooking(&recipe);
    m_rig->board(5);
    SignalLog log(&m_rig->cooking);

    // Without action: the text, and nothing for the board.
    m_rig->board(7);
    // The index has moved to 1 while the record count stays at 1. cookingStepChanged is absent
    // too, since the board was given no new step.
    QCOMPARE(m_rig->link.steps.size(), 1);
    QCOMPARE(log.take(), words("cookingStateChanged(WaitingForNextStep) cookingStepIndexChanged(1) "
                               "userInteractionRequested(Turn the rolls)"));

    // With action: the text, and the step goes out.
    m_rig->board(5);
    m_rig->board(7);
    QCOMPARE(m_rig->link.steps.size(), 2);
    // The message step keeps its place in the numbering: this is the second record sent, yet field
    // 4 reads 0x0303, the value of the third of three steps.
    VERIFY_RECORD(m_rig->link.steps.last(), "0=2 2=16000 4=0x0303 6=90");
    QVERIFY(log.take().contains(QStringLiteral("userInteractionRequested(Add the sauce)")));
}

// The chamber temperature against the first step's set-point decides the direction. Field 1 is 6
// for a preheat and 8 for a cool-down; the fan goes out as its level times 20, so level 3 is 60
// and level 5 is 100.
void TestCookingManager::prestep_data()
{
    QTest::addColumn<int>("chamber");
    QTest::addColumn<QString>("first");
    QTest::addColumn<bool>("safeCooldown");
    QTest::addColumn<QString>("record");

    // The recipe asks for fan 1, but the record has 60, which is level 3. The moisture of 2 is
    // left out and field 10 is 0; field 6 is the 300 passed to the call and not the step's 600.
    QTest::newRow("preheat against a cold chamber, fan at least 3")
        << 2200 << "convection 18000 600 fan 1 moisture 2" << false << "0=3 1=6 2=18000 3=2000 4=0x0201 6=300 7=1 8=60 10=0";
    QTest::newRow("preheat keeps a faster fan") << 2200 << "combi 18000 600 fan 5" << false << "0=2 1=6 8=100";
    // The equal case counts as a cool-down: at 18000 against 18000 there is nothing to heat. The
    // fan is set to level 2 here, even though the step asks for 5.
    QTest::newRow("a chamber at the set-point cools down, fan 2")
        << 18000 << "convection 18000 600 fan 5" << false << "0=3 1=8 2=18000 4=0x0201 6=300 8=40 17=0";
    QTest::newRow("safe cool-down") << 20000 << "steam 9000 600" << true << "0=1 1=8 8=40 17=0x8";
    QTest::newRow("nothing but algorithm and set-point is taken over")
        << 2200 << "steam 9000 ctc 6500 fan 4" << false << "0=1 1=6 2=9000 3=2000 6=300 8=80";
}

// The set-up order matters: the cool-down setting and the chamber temperature are read when the
// pre-step starts, so both are set first. The second step is added to show that the pre-step is
// built from the first.
void TestCookingManager::prestep()
{
    QFETCH(int, chamber);
    QFETCH(QString, first);
    QFETCH(bool, safeCooldown);
    QFETCH(QString, record);

    m_rig->config.safeCooldown = safeCooldown;
    m_rig->setChamber(chamber);
    const Recipe recipe = RecipeText::recipe(first + QStringLiteral("; steam 10000 60"));
    SignalLog log(&m_rig->cooking);
    m_rig->cooking.startPreheatCooldown(&recipe, 300);
    QCOMPARE(m_rig->link.steps.size(), 1);
    VERIFY_RECORD(m_rig->link.steps.last(), record);
    // A pre-step is not the start of the recipe, so neither cookingStarted nor a step change may
    // be told.
    QCOMPARE(log.take(), words("prestepStarted()"));
    QVERIFY(m_rig->cooking.isInPrestep());
    QCOMPARE(m_rig->cooking.getCurrentStepIndex(), 0);
}

// State 7 has two meanings. In a cooking it asks for the next step; in a pre-step it means the
// temperature is reached, and the executor waits for the user and sends nothing.
void TestCookingManager::prestepEndsWaitingForTheUser()
{
    const Recipe recipe = RecipeText::recipe(QStringLiteral("convection 18000 600; steam 10000 60"));
    m_rig->board(0);
    m_rig->cooking.startPreheatCooldown(&recipe, 0);

    // The signal log cannot show a sequence, so the states are collected here in the order they
    // are announced.
    QVector<State> states;
    QObject::connect(&m_rig->cooking, &CookingManager::cookingStateChanged, [&](State s) { states << s; });
    SignalLog log(&m_rig->cooking);
    m_rig->board(3);
    m_rig->board(7);
    // WaitForUserFeedback is told twice for a single 7. Listeners have to cope with the repeat.
    QCOMPARE(states, QVector<State>({ State::Preheat, State::WaitForUserFeedback, State::WaitForUserFeedback }));
    QCOMPARE(log.take(), words("cookingStateChanged(Preheat) stepShown() cookingStateChanged(WaitForUserFeedback) "
                               "cookingStateChanged(WaitForUserFeedback) prestepFinished() "
                               "userInteractionRequested(PRESTEP FINISHED)"));
    // The pre-step is not over when the temperature is reached. It lasts until the caller starts
    // the recipe, which is why the record count is still 1.
    QVERIFY(m_rig->cooking.isInPrestep());
    QCOMPARE(m_rig->link.steps.size(), 1);

    // The caller then starts the recipe, which ends the pre-step.
    Recipe copy(recipe);
    // startCooking() takes a recipe that is not const, so the const one of this test is copied
    // first.
    m_rig->cooking.startCooking(&copy);
    QVERIFY(!m_rig->cooking.isInPrestep());
    // Field 1 is back to 0 and field 6 has the step's own 600: the recipe's first step goes out
    // unchanged by the pre-step before it.
    VERIFY_RECORD(m_rig->link.steps.last(), "0=3 1=0 4=0x0201 6=600");
}

void TestCookingManager::skipPrestep_data()
{
    QTest::addColumn<int>("chamber");
    QTest::addColumn<QString>("board"); // reported after the pre-step went out
    QTest::addColumn<bool>("prestep");  // a pre-step was started
    QTest::addColumn<QString>("traffic");
    QTest::addColumn<bool>("started");

    // The chamber at 20000 is above the 18000 of the first step, and the board confirms the
    // cool-down with a 4. The recipe is not started by the skip itself.
    QTest::newRow("during a cool-down: only the hold") << 20000 << "4" << true << "pause" << false;
    QTest::newRow("during a preheat: step 1 of the recipe") << 2200 << "3" << true << "step" << true;
    QTest::newRow("before the board has reported") << 2200 << "" << true << "step" << true;
    QTest::newRow("waiting for the user") << 2200 << "3 7" << true << "step" << true;
    // A cooking is running, not a pre-step. The skip must leave it alone, or step 1 would begin
    // again from the start.
    QTest::newRow("without a pre-step: nothing") << 2200 << "5" << false << "" << false;
}

// The oven is put into cooking mode first, so that no mode switches surround the record and the
// traffic column can name the bare calls.
void TestCookingManager::skipPrestep()
{
    QFETCH(int, chamber);
    QFETCH(QString, board);
    QFETCH(bool, prestep);
    QFETCH(QString, traffic);
    QFETCH(bool, started);

    ExecutorRig& rig = *m_rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.setChamber(chamber);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 18000 600; steam 10000 60"));
    if (prestep)
        rig.cooking.startPreheatCooldown(&recipe, 0);
    else
        rig.cooking.startCooking(&recipe);
    reportBoard(rig, board);
    // Drops the record of the pre-step or of the cooking, so that what follows comes from the
    // skip.
    rig.takeTraffic();

    QSignalSpy startedSpy(&rig.cooking, &CookingManager::cookingStarted);
    rig.cooking.skipPrestep();
    QCOMPARE(rig.takeTraffic(), list(traffic));
    QCOMPARE(startedSpy.count(), started ? 1 : 0);
    if (started) {
        VERIFY_RECORD(rig.link.steps.last(), "0=3 1=0 2=18000 4=0x0201 6=600");
        QVERIFY(!rig.cooking.isInPrestep());
        // The recipe was handed over with the pre-step, and the skip starts it from the executor's
        // copy with both steps still there.
        QCOMPARE(rig.cooking.getCurrentRecipe()->getNumOfSteps(), 2);
    }
}

void TestCookingManager::updateCurrentStep_data()
{
    QTest::addColumn<QString>("start");  // "cooking" or the pre-step's chamber ("preheat", "cooldown")
    QTest::addColumn<QString>("board");  // reported before the change
    QTest::addColumn<bool>("safeCooldown");
    QTest::addColumn<QString>("record");
    // A change of a pre-step the board has not shown yet goes in its place,
    // in the operating-mode bracket as the pre-step went.
    QTest::addColumn<QString>("traffic");

    const QString change = QStringLiteral("step");
    const QString inPlace = QStringLiteral("mode 0,step,mode 3");
    // The states "5 7 5" bring the run to its second step, so the change goes out as 0x0302 with
    // the new time of 45.
    QTest::newRow("running step 2 of 3") << "cooking" << "5 7 5" << false << "0=1 1=0 2=13000 4=0x0302 6=45 7=0"
                                         << change;
    // Field 4 is 0x0201 although this recipe has three steps, so a pre-step does not number itself
    // by the recipe's length. The change keeps field 1 at 6 and so stays a preheat.
    QTest::newRow("during the preheat") << "preheat" << "3" << false << "0=1 1=6 2=13000 4=0x0201 6=45 7=0" << change;
    QTest::newRow("during the cool-down") << "cooldown" << "4" << true << "0=1 1=8 4=0x0201 17=0x8" << change;
    QTest::newRow("preheat sent, not yet reported") << "preheat" << "" << false << "0=1 1=6 4=0x0201" << inPlace;
    QTest::newRow("cool-down sent, not yet reported") << "cooldown" << "" << false << "0=1 1=8 4=0x0201" << inPlace;
    // A pre-step the board has ended is not sent again: the change is for
    // the recipe the cook starts next.
    QTest::newRow("preheat done, waiting for the user") << "preheat" << "3 7" << false << "" << "";
    // The cold chamber made this pre-step a preheat, but the board reports a cool-down. The change
    // follows the board, with field 1 at 8.
    QTest::newRow("the board's state decides") << "preheat" << "4" << false << "0=1 1=8" << change;
}

void TestCookingManager::updateCurrentStep()
{
    QFETCH(QString, start);
    QFETCH(QString, board);
    QFETCH(bool, safeCooldown);
    QFETCH(QString, record);
    QFETCH(QString, traffic);

    ExecutorRig& rig = *m_rig;
    rig.config.safeCooldown = safeCooldown;
    Recipe recipe = RecipeText::recipe(QStringLiteral("steam 10000 60; steam 10000 60; steam 10000 60"));
    if (start == QLatin1String("cooking")) {
        rig.cooking.startCooking(&recipe);
    } else {
        // Against the first step's 10000, a chamber at 2200 has to heat and one at 12000 has to
        // cool.
        rig.setChamber(start == QLatin1String("preheat") ? 2200 : 12000);
        rig.cooking.startPreheatCooldown(&recipe, 0);
    }
    reportBoard(rig, board);
    rig.takeTraffic();

    // The caller's edited step; the executor clamps it in place.
    const QSharedPointer<Step> edited = RecipeText::step(QStringLiteral("steam 15000 45"));
    SignalLog log(&rig.cooking);
    rig.cooking.updateCurrentStep(edited.data(), false);
    // The requested 15000 is brought down to 13000 in the caller's own object, so the caller can
    // show the value really used. This happens even in the row where nothing is sent.
    QCOMPARE(edited->getTemperature(), 13000);
    QCOMPARE(rig.takeTraffic(), list(traffic));
    // With no record sent, no update may be announced either.
    if (traffic.isEmpty()) {
        QCOMPARE(log.take(), QStringList());
    } else {
        VERIFY_RECORD(rig.link.steps.last(), record);
        QCOMPARE(log.take(), words("cookingStepUpdated()"));
    }
    // The executor's copy stays as it was.
    QCOMPARE(rig.cooking.getCurrentRecipe()->getStep(0)->getTemperature(), 10000);
}

// The cook changes the running step (a record the status cannot show) and
// the board shows the cooking stopped in the very next read. Once the
// change's window has decided, the stop is followed once: the run is
// cancelled (told as ended by the board, no error raised), its job, shelf
// timers and hold end as on any cancel, and nothing goes to the idle board,
// whatever became of the change's write.
void TestCookingManager::stopShownWhileAChangeWaits_data()
{
    QTest::addColumn<int>("refusals"); // of the change's writes

    QTest::newRow("the change written") << 0;
    QTest::newRow("the change refused once") << 1;
    QTest::newRow("the change refused at every try") << 3;
}

// Needs the larger rig with the manager and the trays, because a cancel has to reach the job and
// the shelf timers as well as the executor.
void TestCookingManager::stopShownWhileAChangeWaits()
{
    QFETCH(int, refusals);

    CookingRunRig rig;
    Recipe cooked = RecipeText::recipe(QStringLiteral("convection 18000 600"));
    rig.manager.setRecipe(&cooked);
    emit rig.trayView.trayTimerSetup(1, 900);
    rig.start();
    rig.board(5, 600);
    // Precondition for the end of the test: a timer must be running and a job must exist, or their
    // absence later would mean nothing.
    QCOMPARE(rig.trays.getNumOfRunningTimer(), 1);
    QVERIFY(rig.manager.isIndividualCooking());
    rig.takeBoardRecords();
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);

    // Set after the start was taken, so the refusals fall on the writes of the change and not on
    // the first record.
    rig.link.failStepWrites = refusals;
    rig.manager.setTemperature(17000);
    QCOMPARE(rig.takeBoardRecords(), QStringList{QStringLiteral("3/0/1/600")});
    // The board reads idle from the next status on, for three windows.
    for (int i = 0; i < 3 * 16; ++i) {
        rig.clock.advanceMsecs(200);
        rig.board(0);
    }
    QCOMPARE(rig.cooking.getCookingState(), State::Stopped);
    QCOMPARE(canceled.count(), 1);
    // Neither a repeat of the change nor a stop record: the board is already idle, and a repeated
    // step could set it going again.
    QCOMPARE(rig.takeBoardRecords(), QStringList());
    QVERIFY(!rig.manager.isIndividualCooking());
    QCOMPARE(rig.trays.getNumOfRunningTimer(), 0);
    QVERIFY(!rig.cooking.holdsOven());
    QVERIFY(!rig.cooking.isCooking());
    // The run was ended by the board. Even with all writes of the change refused, this must not
    // look like a link failure.
    QVERIFY(!RecordsNotTaken::isRaised(&rig.errors));
}

// An update replaces the executor's recipe and goes to the given step in one call. The changed
// 17000 in the record shows that the new version was taken over.
void TestCookingManager::updateCooking()
{
    Recipe recipe = RecipeText::recipe(QStringLiteral("steam 10000 60; combi 16000 120; convection 18000 300"));
    m_rig->cooking.startCooking(&recipe);
    m_rig->board(5);
    SignalLog log(&m_rig->cooking);

    recipe.getStep(2)->setTemperature(17000);
    m_rig->cooking.updateCooking(&recipe, 2);
    VERIFY_RECORD(m_rig->link.steps.last(), "0=3 2=17000 4=0x0303");
    QCOMPARE(log.take(), words("cookingStepChanged() cookingStepIndexChanged(2)"));
    QCOMPARE(m_rig->cooking.getCurrentStepIndex(), 2);

    m_rig->cooking.updateCooking(&recipe, 2);
    // The step index is the same as before, so its signal stays out, but the step is sent and
    // announced again.
    QCOMPARE(log.take(), words("cookingStepChanged()"));

    // The executor's own copy handed back in stays whole.
    m_rig->cooking.updateCooking(m_rig->cooking.getCurrentRecipe(), 0);
    VERIFY_RECORD(m_rig->link.steps.last(), "0=1 4=0x0301");
    QCOMPARE(m_rig->cooking.getCurrentRecipe()->getNumOfSteps(), 3);
}

// Valid indexes for this recipe are 0 to 2. The values just outside, -1 and 3, are ignored without
// a signal or a diagnostic being required.
void TestCookingManager::jumpToStep()
{
    Recipe recipe = RecipeText::recipe(QStringLiteral("steam 10000 60 message Look; combi 16000 120; convection 18000 300"));
    m_rig->cooking.startCooking(&recipe);
    const int sent = m_rig->link.steps.size();
    SignalLog log(&m_rig->cooking);

    m_rig->cooking.jumpToStep(-1);
    m_rig->cooking.jumpToStep(3);
    QCOMPARE(m_rig->link.steps.size(), sent);
    QCOMPARE(log.take(), QStringList());

    // A message step is sent as it is, without its message.
    m_rig->cooking.jumpToStep(0);
    // The first step has a text, yet no userInteractionRequested may follow: the jump sends the
    // step directly.
    VERIFY_RECORD(m_rig->link.steps.last(), "0=1 4=0x0301");
    QCOMPARE(log.take(), words("cookingStepChanged() cookingStepIndexChanged(0)"));
    m_rig->cooking.jumpToStep(2);
    VERIFY_RECORD(m_rig->link.steps.last(), "0=3 4=0x0303");
}

// Starting sends 255; stopping returns to the step's own moisture level times 20, so level 3 gives
// 60, level 1 gives 20 and level 0 gives 0.
void TestCookingManager::additionalSteam_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("board");
    QTest::addColumn<QString>("traffic");

    QTest::newRow("convection, baking level 3") << "convection 18000 600 moisture 3" << 5 << "steam 255,steam 60";
    QTest::newRow("convection, baking level 0") << "convection 18000 600" << 5 << "steam 255,steam 0";
    QTest::newRow("while paused") << "convection 18000 600 moisture 1" << 6 << "steam 255,steam 20";
    QTest::newRow("combi: nothing") << "combi 18000 600" << 5 << "";
    QTest::newRow("not cooking: nothing") << "convection 18000 600 moisture 3" << 0 << "";
}

void TestCookingManager::additionalSteam()
{
    QFETCH(QString, step);
    QFETCH(int, board);
    QFETCH(QString, traffic);

    Recipe recipe = RecipeText::recipe(step);
    m_rig->cooking.startCooking(&recipe);
    m_rig->board(5);
    // The 5 before it puts a running cooking first, so that 6 is a pause and 0 is the end of a
    // run.
    m_rig->board(board);
    m_rig->takeTraffic();
    m_rig->cooking.startAdditionalSteam();
    // Both calls are made in all rows. Where the start is not allowed, the stop must send nothing
    // either.
    m_rig->cooking.stopAdditionalSteam();
    QCOMPARE(m_rig->takeTraffic(), list(traffic));
}

void TestCookingManager::errorStop_data()
{
    QTest::addColumn<int>("board");
    QTest::addColumn<QString>("limits"); // board limits changed before the error
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("stops");

    QTest::newRow("an error that affects cooking") << 5 << "" << "3.0.0.0" << true;
    QTest::newRow("an error without a limiter") << 5 << "" << "17.1.2.3" << false;
    QTest::newRow("an error while the recipe is no longer allowed") << 5 << "steam=locked" << "17.1.2.3" << true;
    QTest::newRow("not cooking") << 0 << "" << "3.0.0.0" << false;
    QTest::newRow("paused counts as cooking") << 6 << "" << "3.0.0.0" << true;
}

void TestCookingManager::errorStop()
{
    QFETCH(int, board);
    QFETCH(QString, limits);
    QFETCH(QString, error);
    QFETCH(bool, stops);

    ExecutorRig& rig = *m_rig;
    Recipe recipe = RecipeText::recipe(QStringLiteral("steam 10000 600"));
    rig.cooking.startCooking(&recipe);
    rig.board(5);
    rig.board(board);
    // An empty text changes no limits and must still succeed. The traffic is emptied after this,
    // so what is compared later begins with the error.
    QVERIFY(rig.setBoardLimits(limits));
    rig.takeTraffic();

    const QStringList codes = error.split(QLatin1Char('.'));
    rig.errors.createError(codes[0].toInt(), codes[1].toInt(), codes[2].toInt(), codes[3].toInt());
    // The error takes the same way as the cook's stop, with the stop record inside the bracket of
    // mode switches.
    QCOMPARE(rig.takeTraffic(), stops ? list(QStringLiteral("mode 0,step,mode 3")) : QStringList());
    if (stops)
        QVERIFY(rig.link.steps.last() == SibAdapter::CookingProcess::createStopCooking());
}

void TestCookingManager::doorConfirmsTheFinish()
{
    Recipe recipe = RecipeText::recipe(QStringLiteral("steam 10000 60"));
    m_rig->cooking.startCooking(&recipe);
    m_rig->board(5);
    m_rig->takeTraffic();
    QSignalSpy confirmed(&m_rig->cooking, &CookingManager::cookingFinishConfirmed);

    // During the cooking an open door is no confirmation. The board alone decides about the pause,
    // by its state 6, so the executor sends nothing.
    m_rig->setDoorOpen(true);
    m_rig->setDoorOpen(false);
    QCOMPARE(m_rig->takeTraffic(), QStringList());

    m_rig->board(10);
    // After a finish, opening the door means the food is being taken out, and it works like the
    // cook's stop: one stop record and one confirmation.
    m_rig->setDoorOpen(true);
    QCOMPARE(m_rig->takeTraffic(), list(QStringLiteral("mode 0,step,mode 3")));
    QCOMPARE(confirmed.count(), 1);
}

void TestCookingManager::remainingTimes()
{
    Recipe recipe = RecipeText::recipe(QStringLiteral("steam 10000 60; combi 16000 120; convection 18000 300"));
    QCOMPARE(m_rig->cooking.getCurrentStep(), nullptr);
    m_rig->cooking.startCooking(&recipe);
    m_rig->board(5, 45);
    QCOMPARE(unsigned(m_rig->cooking.getStepRemainingTime()), 45u);
    // The sum is made of the board's time for the running step and the planned times of the steps
    // still to come: 45 + 120 + 300 = 465. The running step's planned 60 is not used.
    QCOMPARE(unsigned(m_rig->cooking.getRecipeRemainingTime()), 45u + 120 + 300);
    // The time follows every status cycle, not only state changes.
    m_rig->board(5, 44);
    // The state is 5 both times, so the time has to be taken over even when no state change is
    // announced.
    QCOMPARE(unsigned(m_rig->cooking.getStepRemainingTime()), 44u);
}

void TestCookingManager::limitsChangedIsForwarded()
{
    QSignalSpy changed(&m_rig->cooking, &CookingManager::cookingLimitsChanged);
    BoardLimits board;
    board.lockMode(BoardLimits::Steam).apply(m_rig->link);
    // One change of the board's limits gives one signal, and by then the validator already answers
    // with the new limits, so listeners can ask it directly.
    QCOMPARE(changed.count(), 1);
    QVERIFY(!m_rig->cooking.getRecipeValidator()->isSteamAvailable());
}

// Supplies main() for this test without a GUI. The moc output is included below because the class
// with Q_OBJECT is declared in this source file and not in a header.
KAVREL_TEST_GUILESS_MAIN(TestCookingManager)
#include "tst_cookingmanager.moc"
