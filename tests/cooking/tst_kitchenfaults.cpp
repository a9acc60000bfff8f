// Faults the simulated kitchen found (tst_kitchen), each as a fixed row over
// the managers it lies in, with a recording board link: every record, held
// state and owed action belongs to one run. The executor: a stop counted
// shown by an idle read that a late record of the run it ended follows; a
// change that replaces the first step's record unseen; a state the board
// already showed at a failed write; a change while a step's end is read
// and its window still open; a change while the pre-step's record is on
// its way, or after the pre-step has ended; a refused operating mode; a
// step of the run before that the board shows late, before the stop of it,
// taken for the new step; the finish of a last step sent from a held
// pre-step, its reply lost; the late write of a record counted taken for
// one alike, run again; a change of an ended step taken for the next step
// the board runs; a run whose record may come after a reset taken as over;
// the finish of a step the board ran on over the run before; a change of a
// step the board may have run and ended between two reads, over a refused
// form of it. Manual cooking and its page: a stop or an edit after the run
// is over; a pre-step left behind; Skip during a cool-down the board has
// not shown yet; a new cooking taken for the shelf timers' extension of the
// run before; an edit while a board reset's idle waits on the next step's
// window; the cooking asked for while a reset waits on the pre-step's
// record; a run another page stopped held on; the load awaited while the
// board runs on a run stopped, its stop refused; a pre-step taken as ended
// by the stop of the run before, read after a reset. Multi-shelf cooking and
// quick start: a shelf taken off stops a run not of its own; a board reset
// during the preheat for a recipe; the automated page left while loaded
// shelves cook; a finish held back by a shelf waiting for its start.

#include "AutomatedScreenRig.h"
#include "CookingRunRig.h"
#include "ParallelSignals.h"
#include "RecipeText.h"
#include "TestRegistry.h"

#include "cooking/SimpleTray.h"
#include "cooking/UnaskedEnd.h"
#include "errors/RecordsNotTaken.h"
#include "sib/BlockingModbusMaster.h"
#include "sib/BoardModel.h"
#include "sib/RecordWindow.h"
#include "sib/SIBCommunicationImplementation.h"
#include "sib/SibRegisterMap.h"

#include <QRegularExpression>
#include <QSignalSpy>

#include <algorithm>
#include <memory>

namespace {

using Process = SibAdapter::CookingProcess;

// Reads of the board showing state, 200 ms apart, for ms.
template <class Rig>
void readsFor(Rig& rig, int state, int ms, unsigned remaining = 0)
{
    for (int t = 0; t < ms; t += 200) {
        rig.clock.advanceMsecs(200);
        rig.board(state, remaining);
    }
}

// The same step, whatever time it carries or whether it keeps the running
// time (a record that goes again carries what is left of its time).
bool isSameStep(const Process& a, const Process& b)
{
    for (unsigned word = 0; word < 21; ++word) {
        if (word != 5 && word != 6 && word != 7 && a.word(word) != b.word(word))
            return false;
    }
    return true;
}

// Written to keep the time of a step of its number that the board runs.
bool keepsRunningTime(const Process& record)
{
    return record.word(7) == 0;
}

bool isStop(const Process& record)
{
    return record == Process::createStopCooking();
}

bool isPrestep(const Process& record)
{
    const int stop = int(record.getStopType());
    return stop == 6 || stop == 8;
}

// The records since from, as "process/stop/step" words.
QStringList recordsSince(const QList<Process>& records, int from)
{
    QStringList words;
    for (int i = from; i < records.size(); ++i)
        words << QStringLiteral("%1/%2/%3")
                     .arg(int(records[i].getProcessType()))
                     .arg(int(records[i].getStopType()))
                     .arg(records[i].getStepIndex());
    return words;
}

// How many records since `from` the predicate holds for.
template <class Predicate>
int countSince(const QList<Process>& records, int from, Predicate predicate)
{
    return int(std::count_if(records.begin() + from, records.end(), predicate));
}

// How many records since `from` start step `index` (1 for the first).
int writesOfStep(const QList<Process>& records, int from, int index)
{
    int writes = 0;
    for (int i = from; i < records.size(); ++i)
        writes += records[i].getStepIndex() == index && !isStop(records[i]) ? 1 : 0;
    return writes;
}

// The shelf timers and the records since `from`, for a failed check after
// the cook's Stop.
QString timersAfterStop(CookingRunRig& rig, int from)
{
    return QStringLiteral("extending %1, timers running %2; records after the Stop: [%3]")
        .arg(rig.trays.isExtendingCooking())
        .arg(rig.trays.getNumOfRunningTimer())
        .arg(recordsSince(rig.link.steps, from).join(QLatin1Char(' ')));
}

// What the multi-shelf manager told of its cookings, in order: "started",
// "finished", "confirmed", "stopped", "interrupted".
QString cookingsTold(const ParallelSignals& log)
{
    static const QHash<QString, QString> told = {
        {QStringLiteral("cookingStarted()"), QStringLiteral("started")},
        {QStringLiteral("cookingFinished()"), QStringLiteral("finished")},
        {QStringLiteral("cookingFinishedConfirmed()"), QStringLiteral("confirmed")},
        {QStringLiteral("cookingStopped()"), QStringLiteral("stopped")},
        {QStringLiteral("cookingInterrupted()"), QStringLiteral("interrupted")},
    };
    QStringList words;
    for (const QString& entry : log.peek()) {
        if (told.contains(entry))
            words << told.value(entry);
    }
    return words.join(QLatin1Char(' '));
}

// A new run goes on cooking: nothing cancelled it, and the link's error of
// a give-up is not raised.
bool newRunGoesOn(ExecutorRig& rig, const QSignalSpy& canceled)
{
    return canceled.isEmpty() && rig.cooking.getCookingState() == CookingManager::Cooking
        && rig.cooking.currentRun() != 0 && !RecordsNotTaken::isRaised(&rig.errors);
}

// What the new run shows, for a failed check: the cancels, the executor's
// state and run, the link's error, the records since afterStart.
QString newRunSeen(ExecutorRig& rig, const QSignalSpy& canceled, int afterStart)
{
    return QStringLiteral("%1 cancel(s), the executor in state %2, run %3, the link's error %4; records after the "
                          "start: [%5]")
        .arg(canceled.count())
        .arg(int(rig.cooking.getCookingState()))
        .arg(rig.cooking.currentRun())
        .arg(RecordsNotTaken::isRaised(&rig.errors) ? "raised" : "not raised")
        .arg(recordsSince(rig.link.steps, afterStart).join(QLatin1Char(' ')));
}

// The executor's run of recipe goes on with left s to go in its first
// step, and the cook's stop of it is refused.
void runWithItsStopRefused(ExecutorRig& rig, Recipe& recipe, unsigned left)
{
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    rig.cooking.startCooking(&recipe);
    readsFor(rig, 5, 1000, left + 1);
    ++rig.link.failStepWrites;
    rig.cooking.stopCooking();
    readsFor(rig, 5, 400, left);
}

// A run's preheat (5 s once reached) heats, the chamber at `chamber`, and
// the cook's stop of it is refused: the board runs it on.
void preheatWithItsStopRefused(ExecutorRig& rig, Recipe& recipe, int chamber)
{
    rig.setChamber(chamber);
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    rig.cooking.startPreheatCooldown(&recipe, 5);
    readsFor(rig, 3, 1000, 5);
    rig.link.failuresRefused = true;
    rig.link.failStepWrites = 1;
    rig.cooking.stopCooking();
}

// The board reads the wait for as long as a record may go again, the
// chamber at the preheat's set-point (1/100 C): it is the end of the
// preheat, whose write and change since `from` are all that went. Last in
// a test.
void preheatEndsInTheWait(ExecutorRig& rig, int from, int setPoint)
{
    rig.setChamber(setPoint);
    readsFor(rig, 7, int(RecordWindow::WindowMs) * (RecordWindow::MaxTries + 1));
    const QStringList sent = recordsSince(rig.link.steps, from);
    QVERIFY2(sent.size() == 2,
             qPrintable(QStringLiteral("records of the preheat: [%1]").arg(sent.join(QLatin1Char(' ')))));
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::WaitForUserFeedback);
}

// Writes go through again: the board shows the first stop that reaches it,
// until then the wait of the pre-step before. The pre-step given up over
// that one has ended its run, told once and never announced ready, with
// the stop last and nothing holding the oven. Last in a test.
void prestepGivenUpOverTheWaitBefore(ExecutorRig& rig, int from, const QSignalSpy& ready, const QSignalSpy& unasked)
{
    rig.link.failStepWrites = 0;
    for (int t = 0; t < int(RecordWindow::WindowMs) * 2; t += 200) {
        rig.clock.advanceMsecs(200);
        rig.board(isStop(rig.link.steps.last()) ? 0 : 7);
    }
    const QString records = recordsSince(rig.link.steps, from).join(QLatin1Char(' '));
    QVERIFY2(ready.isEmpty(), qPrintable(records));
    QVERIFY2(unasked.count() == 1, qPrintable(records));
    QVERIFY(RecordsNotTaken::isRaised(&rig.errors));
    QVERIFY2(isStop(rig.link.steps.last()), qPrintable(records));
    QCOMPARE(rig.cooking.currentRun(), quint64(0));
    QVERIFY(!rig.cooking.holdsOven());
}

// The oven offers pre-steps, and the chamber stands at chamber: the page's
// Start runs recipe's pre-step (the board reads state, left s to go), and
// the cook skips it.
void skipThePrestep(CookingRunRig& rig, Recipe& recipe, int chamber, int state, unsigned left)
{
    rig.config.tunables.setWord(158, 0x0101);
    rig.config.announce();
    rig.setChamber(chamber);
    rig.manager.setRecipe(&recipe);
    emit rig.page.startButtonClicked();
    readsFor(rig, state, 600, left);
    emit rig.page.skipPreheatClicked();
}

// A manual cooking of recipe, one step of 9 s, runs on the board: 3 s left.
void cookUntilSecondsLeft(CookingRunRig& rig, Recipe& recipe)
{
    rig.manager.setRecipe(&recipe);
    rig.start();
    rig.board(5, 9);
    readsFor(rig, 5, 1000, 3);
}

// A manual cooking of recipe, one timed step of seconds, runs out on the
// board while shelf timer 1 still runs: the shelf timers go on with it.
void finishWithATimerRunning(CookingRunRig& rig, Recipe& recipe, int seconds)
{
    rig.manager.setRecipe(&recipe);
    emit rig.trayView.trayTimerSetup(1, 600);
    rig.start();
    rig.board(5, unsigned(seconds));
    for (int i = 0; i < seconds; ++i)
        rig.trayTick->fire();
    rig.board(10);
}

// Adds to a quick-start page's book a timed recipe that may cook beside
// the roast: "r-stew", combi at 160 C for 600 s.
template <class Rig>
void addStew(Rig& rig)
{
    auto* stew = new Recipe(RecipeText::recipe(QStringLiteral("combi 16000 600"), QStringLiteral("Stew")));
    stew->setID(QStringLiteral("r-stew"));
    Cookbook& book = *rig.cookbook.getCurrentCookbook();
    book.addRecipe(stew);
    book.getProductGroupById(QStringLiteral("g-meat"))->addRecipe(stew);
}

// Reads of the board cooking, 200 ms apart, for ms: its time left counts
// down from left, a second a second.
void cookingFor(ExecutorRig& rig, int& left, int ms)
{
    for (int t = 0; t < ms; t += 200) {
        rig.clock.advanceMsecs(200);
        if (t % 1000 == 800)
            --left;
        rig.board(5, unsigned(left));
    }
}

} // namespace

class TestKitchenFaults : public QObject
{
    Q_OBJECT

private slots:
    // The executor.
    void stopShownOnlyByTheBoardAfterTheLateRecord();
    void changeOfAnUnseenFirstStepKeepsTheRun();
    void stateShowingAtTheWriteIsNotTheNewStep_data();
    void stateShowingAtTheWriteIsNotTheNewStep();
    void waitOfThePrestepBeforeIsNotTheNewStepEnded();
    void changeOfAStepEndedUnseenRestartsNothing_data();
    void changeOfAStepEndedUnseenRestartsNothing();
    void nextStepShownLateIsNotAChangeOfTheStepBefore();
    void changeWhileThePrestepIsOnItsWay();
    void changeAfterThePrestepEndedRunsNoPrestep();
    void refusedOperatingModeGoesAgain();
    void idleLongAfterAnIgnoredStopEndsTheRun();
    void stopGoesAgainWithItsOperatingMode();
    void stopOfTheFinishGoesOnceAWindowWhateverTheDoor();
    void lateRecordOfTheRunBeforeIsNotTheNewPrestep_data();
    void lateRecordOfTheRunBeforeIsNotTheNewPrestep();
    void newStepCountingAboveTheLateStepBeforeIsShown();
    void idleAfterTheLateRecordIsTheStop();
    void newPrestepCountingAboveTheLatePrestepIsShown_data();
    void newPrestepCountingAboveTheLatePrestepIsShown();
    void prestepBeforeUnreadIsNotTheNewPrestep();
    void endlessStepIsNotTheLateChangeBefore();
    void timedStepIsNotTheLateEndlessStepBefore();
    void endlessStepIsNotALateTimedStepBefore();
    void lastStepOverACookingEndsOnceAPrestepIsRead();
    void prestepOfARunAResetEndedIsNotTheNewPrestep_data();
    void prestepOfARunAResetEndedIsNotTheNewPrestep();
    void changeOfAPrestepEndedUnseenGoesNoMore();
    void prestepOverALastStepEndsInTheWait();
    void lateStepHeldByTheDoorIsNotTheNewStep();
    void idleOverAnUnshownRunTellsWhy();
    void newStepOverTheRunBeforeGoesUntilShown_data();
    void newStepOverTheRunBeforeGoesUntilShown();
    void confirmIsOnlyOfTheFinishOfTheRunGoingOn_data();
    void confirmIsOnlyOfTheFinishOfTheRunGoingOn();
    void recordGoesAgainWithTheMode_data();
    void recordGoesAgainWithTheMode();
    void idleOfTheStopBeforeKeepsTheNewRun_data();
    void idleOfTheStopBeforeKeepsTheNewRun();
    void idleOfAStopThatWentAgainKeepsTheNewRun();
    void lateStepBeforeTheStopIsNotTheNewStep_data();
    void lateStepBeforeTheStopIsNotTheNewStep();
    void runningStepBeforeTheStopIsNotTheNewStep_data();
    void runningStepBeforeTheStopIsNotTheNewStep();
    void endlessStepBeforeIsNotTheNewTimedStep();
    void prestepBeforeIsNotTheNewPrestep();
    void changeOfAnUnseenStepCarriesItsTime_data();
    void changeOfAnUnseenStepCarriesItsTime();
    void changeTakenWithItsReplyLostCountsOnce();
    void prestepFromIdleEndedUnseenGoesOnce();
    void newStepCountingBelowTheStepBeforeIsShown();
    void updateOfAStepTheBoardEndedGoesNotAgain_data();
    void updateOfAStepTheBoardEndedGoesNotAgain();
    void changeOfAStepThatMayHaveRunGoesNotAgain_data();
    void changeOfAStepThatMayHaveRunGoesNotAgain();
    void waitOfThePrestepBeforeIsNoEndOfAnIgnoredPrestep();
    void prestepGivenUpOverTheRunBeforeEndsItsRun();
    void extensionEndGoesUntilShown();
    void updateOfAFinishedStepEndsWithAReset();
    void giveUpOverTheRunsOwnFinishEndsItOnce();
    void finishOfTheStepRunOnOverTheRunBeforeIsTheRunsFinish();
    void finishBeforeTheLateStopIsNotTheNewRunsFinish();
    void lateRecordWithNothingLeftIsNotTheNewTimedStep_data();
    void lateRecordWithNothingLeftIsNotTheNewTimedStep();
    void waitSoonerThanTheRecordThroughCanEndIsTheChangeEnded_data();
    void waitSoonerThanTheRecordThroughCanEndIsTheChangeEnded();
    void waitOfTheStepThroughIsItsEndWhenItsChangeShowsNothing();
    void waitOfAChangeCrossingAResetStartsNoNextStep();
    void idleOnceTheNewRecordIsTakenEndsTheRun_data();
    void idleOnceTheNewRecordIsTakenEndsTheRun();
    void lateWriteOfARecordTakenForItsAlikeIsNotTheNewRun_data();
    void lateWriteOfARecordTakenForItsAlikeIsNotTheNewRun();
    void runWhoseRecordMayComeAfterAResetHoldsTheOven_data();
    void runWhoseRecordMayComeAfterAResetHoldsTheOven();
    // Manual cooking and its page.
    void stopEndsOnlyARunOfTheManager_data();
    void stopEndsOnlyARunOfTheManager();
    void editAfterStopGoesNowhere_data();
    void editAfterStopGoesNowhere();
    void editDuringAnExtensionGoesNowhere();
    void extensionEndsWithTheRunThatFinished();
    void prestepLeftBehindTakesNoOtherRun();
    void newPrestepOutlivesTheIdleOfTheStopBefore();
    void prestepOverAResetOutlivesTheStopBeforeShown();
    void manualCookingOverAnExtensionTakesNoEndOfIt();
    void newCookingTakesNoExtensionOfTheRunBefore();
    void pageStopEndsTheExtension_data();
    void pageStopEndsTheExtension();
    void stopCrossedByTheFinishEndsTheTimers();
    void pageReturnedToAfterTheLoadShowsTheCooking();
    void pageReturnedToBeforeTheFirstStepIsShown();
    void pageReturnedToBeforeThePrestepIsShown_data();
    void pageReturnedToBeforeThePrestepIsShown();
    void skipDuringAnUnseenCooldownCooksOnce();
    void endConfirmedOnlyForTheRunThatFinished();
    void pageConfirmStopsNoNewRun_data();
    void pageConfirmStopsNoNewRun();
    void finishCrossedByALateChange();
    void pageReturnedToARunEndedAfterItsFinishLeavesTheCooking();
    void pageReturnedToAHeldCooldownWaitsForTheLoad_data();
    void pageReturnedToAHeldCooldownWaitsForTheLoad();
    void extensionEndWaitsForItsEndlessStep();
    void extensionEndGoesOnceTheTimerStoppedAgain();
    void extensionEndGoesAgainUntilTheFinishShows_data();
    void extensionEndGoesAgainUntilTheFinishShows();
    void waitingChangeGoesNotAgainAfterTheFinish();
    void resetWhileAChangeWaitsEndsTheRun();
    void resetWhileAStepWaitsTakesNoEdit();
    void recordThatMayComeAfterAResetHoldsTheOven();
    void cookingAskedWhileAResetWaitsIsTheManualCookings_data();
    void cookingAskedWhileAResetWaitsIsTheManualCookings();
    void lastStepFromAHeldPrestepEndsOnce();
    void stopOfAnUnshownRunEndsTheManualCooking_data();
    void stopOfAnUnshownRunEndsTheManualCooking();
    // Multi-shelf cooking and quick start.
    void shelfTakenOffStopsNoOtherRun();
    void resetDuringThePreheatForARecipe();
    void automatedPageLeftWithLoadedShelves();
    void coreFinishEndsOnlyStartedShelves_data();
    void coreFinishEndsOnlyStartedShelves();
    void finishHeldByALoadedShelfIsToldWhenItGoes_data();
    void finishHeldByALoadedShelfIsToldWhenItGoes();
    void finishHeldByALoadedShelfIsToldBeforeItStarts();
    void resetReadWithTheDoorClosedWritesNothingOfTheRun();
    void idleOfAResetUnflaggedRestartsNothing_data();
    void idleOfAResetUnflaggedRestartsNothing();
    void heatStepReadAlikeOfTheRunBeforeEndsWithAnUnflaggedIdle_data();
    void heatStepReadAlikeOfTheRunBeforeEndsWithAnUnflaggedIdle();
    void heatStepOfTheRunBeforeReadOverARefusedPickEndsNothingAtTheIdle();
    // The executor, again.
    void keptTimeReadsNoTimeBetweenItAndItsOwn();
    void prestepReadTurningIsNotTheOneBefore();
    void recordTakenForItsAlikeAndWrittenAgainMayComeAfterAReset();
    void runAResetWaitsOnEndsOnlyWithItsReason();
    // The executor again.
    void prestepOverTheSameOneEndedBeforeIsGivenUp_data();
    void prestepOverTheSameOneEndedBeforeIsGivenUp();
    void finishOfARunThatHasEndedHoldsNoOven();
    void otherStepAfterTheFinishGoesUntilShown_data();
    void otherStepAfterTheFinishGoesUntilShown();
    void ignoredPrestepOverAHeldOneOfTheOtherKindIsNeverReady_data();
    void ignoredPrestepOverAHeldOneOfTheOtherKindIsNeverReady();
    // The executor, again.
    void nextStepIsNoEarlierRecordOfTheRun_data();
    void nextStepIsNoEarlierRecordOfTheRun();
    void prestepGoneAgainOverAStopCountsItsOwnTime();
    void finishOfAStepSentAgainWordForWordIsTheRunsFinish();
    void changeAfterAStepGivenUpIsOfTheStepTheBoardRuns();
    void changeHeldOverAResetGoesNotOnceItsStepHasEnded();
    void refusedStopExplainsNoIdle();
    void keptTimeEndsNoSoonerThanTheStepItKeeps();
    void prestepReadAsTheRunBeforesGoesUntilAWriteGoesThrough_data();
    void prestepReadAsTheRunBeforesGoesUntilAWriteGoesThrough();
    void finishBeforeTheLateStopIsNoEndOfTheRefusedNewStep_data();
    void finishBeforeTheLateStopIsNoEndOfTheRefusedNewStep();
    void stepGoesNotAgainWhereItsTimeMayRunOutOnTheWay_data();
    void stepGoesNotAgainWhereItsTimeMayRunOutOnTheWay();
    void newFirstStepOverAnotherStepKeepsNoTimeOfIt_data();
    void newFirstStepOverAnotherStepKeepsNoTimeOfIt();
    void waitReadRightAfterTheFirstWriteTakenIsNoEndOfThePrestep_data();
    void waitReadRightAfterTheFirstWriteTakenIsNoEndOfThePrestep();
    void refusedStepOverTheRunBeforeGoesAgainInItsWindow_data();
    void refusedStepOverTheRunBeforeGoesAgainInItsWindow();
    void cookStopWhileAResetWaitsOnTheRunIsTheCooksEnd_data();
    void cookStopWhileAResetWaitsOnTheRunIsTheCooksEnd();
    void runTheBoardRefusedGoesOnOverAReset_data();
    void runTheBoardRefusedGoesOnOverAReset();
    void runWithAStepNotRefusedEndsWithAResetAfterARefusedChange_data();
    void runWithAStepNotRefusedEndsWithAResetAfterARefusedChange();
    void cookingAfterAPrestepTheBoardRanEndsWithItsReset();
    void refusedChangeOfAPrestepTheBoardHadEndsWithItsReset();
    void recordTakenAfterAResetReadLateKeepsTheRun_data();
    void recordTakenAfterAResetReadLateKeepsTheRun();
    void recordAlikeOfTheRunBeforeAfterAResetKeepsTheRun();
    void prestepWhoseModeTheBoardRefusedGoesAgain();
    void prestepRefusedOverTheRunBeforeGoesAgainWithItsOwnTime_data();
    void prestepRefusedOverTheRunBeforeGoesAgainWithItsOwnTime();
    // Multi-shelf cooking.
    void coreFinishSendsNotItsStepAgainForAShelfNotStarted();
    void loadedShelfStartsARunOfItsOwnOnceTheRunKeptForItHasFinished_data();
    void loadedShelfStartsARunOfItsOwnOnceTheRunKeptForItHasFinished();
    void acknowledgedErrorLeavesALoadedShelfToItsStart();
    void loadedShelfStartsAtTheDoorAfterTheLastShelfGoesOffAFinishedRun_data();
    void loadedShelfStartsAtTheDoorAfterTheLastShelfGoesOffAFinishedRun();
    void stepWhoseFinishIsReadGoesNotAgainAtTheDoor_data();
    void stepWhoseFinishIsReadGoesNotAgainAtTheDoor();
    // The executor, again.
    void refusedChangeOfAStepOnItsWayStartsItNotAgain_data();
    void refusedChangeOfAStepOnItsWayStartsItNotAgain();
    void idleUnflaggedAfterTheStepAndItsChangeWereReadEndsTheRun_data();
    void idleUnflaggedAfterTheStepAndItsChangeWereReadEndsTheRun();
    void changeOverAnUnflaggedIdleWaitsOnTheStepNotShown_data();
    void changeOverAnUnflaggedIdleWaitsOnTheStepNotShown();
    void changeHeldOverAnEndReadGoesOnceTheStepShowsRunning_data();
    void changeHeldOverAnEndReadGoesOnceTheStepShowsRunning();
    void changeOfAStepThatMayHaveRunUnreadStartsItNotAgain_data();
    void changeOfAStepThatMayHaveRunUnreadStartsItNotAgain();
    void skipOfACooldownOutlastsALaterChange_data();
    void skipOfACooldownOutlastsALaterChange();
    void cooldownStartedOverTheDoorOfTheStepBeforeWaitsForIt();
    void waitOfAPrestepChangedUnseenIsItsEndAfterItsLastTry_data();
    void waitOfAPrestepChangedUnseenIsItsEndAfterItsLastTry();
    void samePrestepOverTheRunBeforesWithItsRepliesLostIsReady_data();
    void samePrestepOverTheRunBeforesWithItsRepliesLostIsReady();
    void prestepEndTheChamberRulesOutIsNotTheRunBefores();
    void waitOfTheRunBeforesPrestepShortOfTheSetPointIsNoReady();
    // Manual cooking's page, again.
    void loadAwaitedOverARefusedStopShowsOnlyTheNewRun_data();
    void loadAwaitedOverARefusedStopShowsOnlyTheNewRun();
};

// ------------------------------------------------------------------ executor


// A pre-step goes over the pre-step of the run before, whose stop the board
// has not shown: its time left tells nothing, so its write counts. The
// board reads idle: without its reset flag, that idle is the stop, however
// long it lasts, and the new pre-step goes again, one try a window, until
// the board shows it. With the flag, the board was reset: the run ends,
// cancelled once with the reset as its reason, and its pre-step does not go
// again. (Kitchen seeds 46195 and 85386.)
void TestKitchenFaults::idleOnceTheNewRecordIsTakenEndsTheRun_data()
{
    QTest::addColumn<int>("outage");     // ms of failed reads after the write
    QTest::addColumn<int>("idle");       // ms of idle reads then
    QTest::addColumn<bool>("reset");     // the board's flag tells a reset as the idle begins
    QTest::addColumn<bool>("goesOn");    // then the pre-step read, the run going on
    QTest::newRow("the first good read after an outage, the board reset")
        << 4000 << int(RecordWindow::WindowMs) + 400 << true << false;
    QTest::newRow("an idle past the lag, the board reset") << 0 << int(RecordWindow::WindowMs) + 400 << true << false;
    QTest::newRow("the first good read after an outage, no reset")
        << 4000 << int(RecordWindow::WindowMs) + 400 << false << true;
    QTest::newRow("an idle past the lag, no reset") << 0 << int(BoardModel::MaxLagMs) + 400 << false << true;
    QTest::newRow("an idle within the lag, then the pre-step") << 0 << 600 << false << true;
}

void TestKitchenFaults::idleOnceTheNewRecordIsTakenEndsTheRun()
{
    QFETCH(int, outage);
    QFETCH(int, idle);
    QFETCH(bool, reset);
    QFETCH(bool, goesOn);
    ExecutorRig rig;
    rig.setChamber(15000);
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 19050 60"));
    rig.cooking.startPreheatCooldown(&recipe, 23);
    readsFor(rig, 3, 1200, 23);
    rig.link.failStepWrites = 1;
    rig.cooking.stopCooking();
    readsFor(rig, 3, 400, 20);
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    QSignalSpy unasked(&rig.cooking, &CookingManager::cookingEndedUnasked);
    rig.cooking.startPreheatCooldown(&recipe, 23);
    const int from = rig.link.steps.size();
    readsFor(rig, 3, 200, 20);
    rig.link.statusRead = false;
    readsFor(rig, 3, outage, 20);
    rig.link.statusRead = true;
    if (reset)
        rig.link.reportReset();
    readsFor(rig, 0, idle);
    const QString records = recordsSince(rig.link.steps, from).join(QLatin1Char(' '));
    if (goesOn) {
        QCOMPARE(canceled.count(), 0);
        QVERIFY(rig.cooking.isInPrestep());
        // Gone again once a window has passed unseen.
        if (idle > int(RecordWindow::WindowMs))
            QVERIFY2(std::count_if(rig.link.steps.begin() + from, rig.link.steps.end(), isPrestep) >= 1,
                     qPrintable(records));
        readsFor(rig, 3, int(RecordWindow::WindowMs), 23);
        QCOMPARE(canceled.count(), 0);
        QCOMPARE(rig.cooking.getCookingState(), CookingManager::Preheat);
        QVERIFY(!RecordsNotTaken::isRaised(&rig.errors));
    } else {
        QCOMPARE(canceled.count(), 1);
        QCOMPARE(unasked.count(), 1);
        // The board never showed the new pre-step: the cook learns that
        // its records were not taken.
        QCOMPARE(unasked.first().first().toBool(), false);
        QVERIFY(RecordsNotTaken::isRaised(&rig.errors));
        QVERIFY(!rig.cooking.isInPrestep());
        QVERIFY(!rig.cooking.holdsOven());
        QVERIFY2(std::none_of(rig.link.steps.begin() + from, rig.link.steps.end(), isPrestep), qPrintable(records));
    }
}

// A run's first record goes out, and the status read next says the board
// was reset. The record may have come after the reset: until the board
// tells (it shows the record, or its lag has passed without), the run is
// still the executor's. It holds the oven and counts as cooking, so that no
// page takes the oven as free and starts another run in its place, and the
// shelf timers go on with it. (Kitchen seeds 21972, 26233.)
void TestKitchenFaults::runWhoseRecordMayComeAfterAResetHoldsTheOven_data()
{
    QTest::addColumn<bool>("prestep");
    QTest::addColumn<bool>("shows"); // the board shows the record after the reset

    QTest::newRow("a step, never shown") << false << false;
    QTest::newRow("a pre-step, never shown") << true << false;
    QTest::newRow("a step, shown") << false << true;
}

void TestKitchenFaults::runWhoseRecordMayComeAfterAResetHoldsTheOven()
{
    QFETCH(bool, prestep);
    QFETCH(bool, shows);
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 17250 600"));
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    if (prestep)
        rig.cooking.startPreheatCooldown(&recipe, 23);
    else
        rig.cooking.startCooking(&recipe);
    rig.boardReset();
    readsFor(rig, 0, 1000);
    QVERIFY2(rig.cooking.holdsOven() && rig.cooking.isCooking() && canceled.isEmpty(),
             qPrintable(QStringLiteral("holds the oven %1, cooking %2, %3 cancel(s)")
                            .arg(rig.cooking.holdsOven())
                            .arg(rig.cooking.isCooking())
                            .arg(canceled.count())));
    if (shows) {
        readsFor(rig, 5, int(BoardModel::MaxLagMs), 599);
        QCOMPARE(rig.cooking.getCookingState(), CookingManager::Cooking);
        QVERIFY(rig.cooking.holdsOven());
        QVERIFY(canceled.isEmpty());
    } else {
        readsFor(rig, 0, int(BoardModel::MaxLagMs));
        QCOMPARE(canceled.count(), 1);
        QVERIFY(!rig.cooking.holdsOven());
        QVERIFY(!rig.cooking.isCooking());
    }
}

// Manual cooking starts its pre-step; the board never shows it (its write
// refused) and another page stops the cooking (quick start's cancel of
// everything). The board reads idle all along, so no state it reads
// changes: the stop shown ends the run all the same, and manual cooking
// lets go of it, cancelled once. With the stop refused, the idle shows
// nothing of it until a write of it goes through, but the run is over all
// the same: manual cooking no longer holds it meanwhile.
void TestKitchenFaults::stopOfAnUnshownRunEndsTheManualCooking_data()
{
    QTest::addColumn<int>("refusals"); // writes of the stop refused

    QTest::newRow("the stop through") << 0;                      // kitchen seed 40345
    QTest::newRow("the stop refused") << RecordWindow::MaxTries; // kitchen seed 12438
}

void TestKitchenFaults::stopOfAnUnshownRunEndsTheManualCooking()
{
    QFETCH(int, refusals);
    CookingRunRig rig;
    rig.config.tunables.setWord(158, 0x0101);
    rig.config.announce();
    rig.setChamber(2500);
    // The executor has read the board idle (after its recovery).
    rig.board(11);
    rig.board(0);
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::Stopped);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 18850 12"));
    rig.manager.setRecipe(&recipe);
    rig.link.failStepWrites = 1;
    emit rig.page.startButtonClicked();
    readsFor(rig, 0, 800);
    QVERIFY(rig.manager.isIndividualCooking());
    rig.log.clear();
    rig.link.failStepWrites = refusals;
    rig.cooking.stopCooking();
    readsFor(rig, 0, int(RecordWindow::WindowMs) * 2);
    QVERIFY(!rig.manager.isIndividualCooking());
    // Once a write of the stop has gone through, and a lag has passed.
    readsFor(rig, 0, int(RecordWindow::WindowMs) + int(BoardModel::MaxLagMs) + 400);
    QCOMPARE(rig.log.count(QStringLiteral("cookingCanceled()")), 1);
}

// Skip during the cool-down holds it (the board reads 1); Skip again sends
// the recipe's only step, whose reply is lost. The board runs it between
// two reads and reads its finish: from a held pre-step nothing but that step leads there, so
// the finish is its end, whatever the write's result, and the step goes to
// the board once. (Kitchen seeds 365, 835, 1606.)
void TestKitchenFaults::lastStepFromAHeldPrestepEndsOnce()
{
    ExecutorRig rig;
    rig.setChamber(25000);
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 8950 1"));
    QSignalSpy finished(&rig.cooking, &CookingManager::cookingFinished);
    rig.cooking.startPreheatCooldown(&recipe, 300);
    readsFor(rig, 4, 800, 300);
    rig.cooking.skipPrestep();
    readsFor(rig, 1, 800, 300);
    const int afterHold = rig.link.steps.size();
    ++rig.link.failStepWrites;
    rig.cooking.skipPrestep();
    readsFor(rig, 10, int(RecordWindow::WindowMs) * (RecordWindow::MaxTries + 1));
    const QStringList sent = recordsSince(rig.link.steps, afterHold);
    QVERIFY2(sent.size() == 1 && !isStop(rig.link.steps.at(afterHold))
                 && !isPrestep(rig.link.steps.at(afterHold)),
             qPrintable(QStringLiteral("records after the hold: [%1]").arg(sent.join(QLatin1Char(' ')))));
    QCOMPARE(finished.count(), 1);
}

// Stop right after Start, the stop refused, the start's record on its way:
// an idle read before the late record is not the stop shown. When the
// board shows the record of the run that was stopped, the stop goes again:
// nothing holds the oven for a run that is over. (Kitchen seed 769.)
void TestKitchenFaults::stopShownOnlyByTheBoardAfterTheLateRecord()
{
    ExecutorRig rig;
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 19950 600"));
    rig.cooking.startPreheatCooldown(&recipe, 300);
    readsFor(rig, 0, 800);
    ++rig.link.failStepWrites;
    rig.cooking.stopCooking();
    const int afterStop = rig.link.steps.size();
    // The board reads idle until it takes the pre-step, 2.4 s after its
    // write (a board lags up to 2.5 s), and preheats: the record of the run
    // the cook stopped.
    readsFor(rig, 0, 1600);
    readsFor(rig, 3, int(RecordWindow::WindowMs) * 2, 300);
    const QStringList sent = recordsSince(rig.link.steps, afterStop);
    QVERIFY2(!sent.isEmpty() && isStop(rig.link.steps.last()),
             qPrintable(QStringLiteral("records after the refused stop: [%1]").arg(sent.join(QLatin1Char(' ')))));
}

// The first step's record is refused, and so is a change the cook makes
// before the board has shown the step: the run does not hang with nothing
// waiting. Its record goes again until the board shows it, or the run is
// given up with the cook told. (Kitchen seed 6.)
void TestKitchenFaults::changeOfAnUnseenFirstStepKeepsTheRun()
{
    ExecutorRig rig;
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 18050 600"));
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    rig.link.failStepWrites = 2;
    rig.cooking.startCooking(&recipe);
    Step changed(*recipe.getStep(0));
    changed.setTemperature(18150);
    rig.cooking.updateCurrentStep(&changed, false);
    readsFor(rig, 0, int(RecordWindow::WindowMs) * (RecordWindow::MaxTries + 2));
    QVERIFY2(RecordsNotTaken::isRaised(&rig.errors) || rig.link.steps.size() > 2,
             qPrintable(QStringLiteral("records: [%1]").arg(recordsSince(rig.link.steps, 0).join(QLatin1Char(' ')))));
    QCOMPARE(canceled.count(), RecordsNotTaken::isRaised(&rig.errors) ? 1 : 0);
}

// The board still shows what it read when the new run's first step went
// out, and the write was refused: the wait of the run before for its next
// step (its stop refused too), or an endless step the new cooking was
// started over. That read shows the new step neither taken nor ended, so the
// step goes again until the board takes it, and a change the cook makes
// meanwhile goes as the step itself. (Kitchen seeds 247, 1333, 1103, 2007.)
void TestKitchenFaults::stateShowingAtTheWriteIsNotTheNewStep_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("before"); // what the executor ran before, if anything
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<bool>("change"); // the cook changes the step right after the start
    QTest::newRow("the wait of the run before, a change")
        << 7 << QString() << QStringLiteral("convection 15950 3; convection 16000 60; convection 16000 60") << true;
    QTest::newRow("the executor's own endless step")
        << 5 << QStringLiteral("convection 21550 endless") << QStringLiteral("convection 21650 1") << false;
    QTest::newRow("the executor's own endless step, a change")
        << 5 << QStringLiteral("convection 21550 endless") << QStringLiteral("convection 21650 1") << true;
}

void TestKitchenFaults::stateShowingAtTheWriteIsNotTheNewStep()
{
    QFETCH(int, state);
    QFETCH(QString, before);
    QFETCH(QString, recipe);
    QFETCH(bool, change);
    ExecutorRig rig;
    Recipe first = RecipeText::recipe(before);
    if (!before.isEmpty()) {
        rig.cooking.startCooking(&first);
        readsFor(rig, state, int(RecordWindow::WindowMs));
        QVERIFY(rig.cooking.isCooking());
    }
    rig.board(state);
    Recipe cooking = RecipeText::recipe(recipe);
    Step wanted(*cooking.getStep(0));
    rig.link.failStepWrites = change ? 2 : 1;
    const int from = rig.link.steps.size();
    rig.cooking.startCooking(&cooking);
    rig.clock.advanceMsecs(200);
    rig.board(state);
    if (change) {
        wanted.setTemperature(wanted.getTemperature() + 100);
        rig.cooking.updateCurrentStep(&wanted, false);
    }
    const int written = rig.link.steps.size();
    readsFor(rig, state, int(RecordWindow::WindowMs) * 2);
    const QString records = recordsSince(rig.link.steps, from).join(QLatin1Char(' '));
    QVERIFY2(rig.link.steps.size() > written, qPrintable(QStringLiteral("nothing went again: [%1]").arg(records)));
    const Process& last = rig.link.steps.last();
    QVERIFY2(!isStop(last) && last.getTemperature() == wanted.getTemperature() && !isPrestep(last),
             qPrintable(QStringLiteral("records: [%1]").arg(records)));
    QVERIFY(!RecordsNotTaken::isRaised(&rig.errors));
}

// Quick start preheats; the cook starts a manual cooking over it, and the
// step's writes are refused while the board ends the pre-step and waits for
// its next step. That wait, read long before the step could have run its
// time, is the pre-step's end, not the step's: a change the cook makes then
// goes as the step itself, and the step goes again until the board takes
// it. (Kitchen seed 4372.)
void TestKitchenFaults::waitOfThePrestepBeforeIsNotTheNewStepEnded()
{
    ExecutorRig rig;
    rig.setChamber(15000);
    rig.board(0);
    Recipe holding = RecipeText::recipe(QStringLiteral("convection 19000 900"));
    rig.cooking.startPreheatCooldown(&holding, 5);
    readsFor(rig, 3, 1000, 4);
    Recipe cooking = RecipeText::recipe(QStringLiteral("combi 21950 37; combi 21950 60"));
    rig.link.failStepWrites = 3;
    const int from = rig.link.steps.size();
    rig.cooking.startCooking(&cooking);
    readsFor(rig, 3, 3400, 1);
    rig.setChamber(19000);
    readsFor(rig, 7, 1200);
    Step changed(*cooking.getStep(0));
    changed.setTemperature(22150);
    rig.cooking.updateCurrentStep(&changed, false);
    readsFor(rig, 7, int(RecordWindow::WindowMs) * 2);
    const QString records = recordsSince(rig.link.steps, from).join(QLatin1Char(' '));
    const Process& last = rig.link.steps.last();
    QVERIFY2(rig.link.steps.size() > from + 3 && !isStop(last) && !isPrestep(last) && last.getTemperature() == 22150
                 && last.getStepIndex() == 1,
             qPrintable(QStringLiteral("records: [%1]").arg(records)));
}

// A one-second step goes through and the board runs it and ends it between
// two reads. The cook's change of it comes while its window is still open:
// - the panel reads the wait for the next step (the board may have taken
//   the step late): the change runs nothing again on the waiting board;
// - the status reads fail, and the change goes as the unseen step and is
//   refused: the wait read then is the end of the step that went through.
// Either way the run goes on with the next step, and the first is not
// cooked again.
void TestKitchenFaults::changeOfAStepEndedUnseenRestartsNothing_data()
{
    QTest::addColumn<bool>("waitRead"); // the wait read before the change; else no read, and the change refused
    QTest::addColumn<int>("writes");    // the first step's writes: the step, and the change if it went

    QTest::newRow("the wait read") << true << 1;                  // kitchen seed 6423
    QTest::newRow("no read, the change refused") << false << 2;   // kitchen seeds 8218, 11832, 14733
}

void TestKitchenFaults::changeOfAStepEndedUnseenRestartsNothing()
{
    QFETCH(bool, waitRead);
    QFETCH(int, writes);
    ExecutorRig rig;
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 17050 1; convection 17150 29"));
    const int from = rig.link.steps.size();
    rig.cooking.startCooking(&recipe);
    if (waitRead)
        readsFor(rig, 7, 1400);
    else
        rig.clock.advanceMsecs(300);
    Step changed(*recipe.getStep(0));
    changed.setTime(35);
    if (!waitRead)
        ++rig.link.failStepWrites;
    rig.cooking.updateCurrentStep(&changed, true);
    if (!waitRead)
        rig.clock.advanceMsecs(2000);
    readsFor(rig, 7, int(RecordWindow::WindowMs) * 2);
    QVERIFY2(writesOfStep(rig.link.steps, from, 1) == writes && rig.link.steps.last().getStepIndex() == 2,
             qPrintable(QStringLiteral("records: [%1]").arg(recordsSince(rig.link.steps, from).join(QLatin1Char(' ')))));
}

// A step's end falls among failed reads; the cook's change of that step is
// refused meanwhile. Then the board reads the wait (a lag and more after the
// change), and the next step goes, each of its three writes refused; the
// last one the board has taken all the same, and runs the step with the
// door open. The change, written before the end was read and a lag old by
// then, runs no more: what the board runs is the next step, shown, and the
// run goes on there; the cook's next change is of that step, not the first
// cooked again. (Kitchen seeds 20316, 29738.)
void TestKitchenFaults::nextStepShownLateIsNotAChangeOfTheStepBefore()
{
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 19350 4; convection 19450 3"));
    rig.cooking.startCooking(&recipe);
    readsFor(rig, 5, 1000, 3);
    readsFor(rig, 5, 600, 2);
    rig.link.statusRead = false;
    readsFor(rig, 5, 1000, 2);
    Step changed(*recipe.getStep(0));
    changed.setTemperature(19550);
    ++rig.link.failStepWrites;
    rig.cooking.updateCurrentStep(&changed, false);
    readsFor(rig, 5, 1000, 2);
    rig.link.statusRead = true;
    const int from = rig.link.steps.size();
    rig.link.failStepWrites = RecordWindow::MaxTries;
    readsFor(rig, 7, int(RecordWindow::WindowMs) * (RecordWindow::MaxTries - 1) + 400);
    QCOMPARE(writesOfStep(rig.link.steps, from, 2), RecordWindow::MaxTries);
    readsFor(rig, 6, int(BoardModel::MaxLagMs) + int(RecordWindow::WindowMs), 3);
    Step next(*recipe.getStep(1));
    next.setTemperature(19650);
    rig.cooking.updateCurrentStep(&next, false);
    const QString records = recordsSince(rig.link.steps, from).join(QLatin1Char(' '));
    QVERIFY2(rig.cooking.getCurrentStepIndex() == 1 && !RecordsNotTaken::isRaised(&rig.errors),
             qPrintable(QStringLiteral("step index %1, the link's error %2; records: [%3]")
                            .arg(rig.cooking.getCurrentStepIndex())
                            .arg(RecordsNotTaken::isRaised(&rig.errors) ? "raised" : "not raised")
                            .arg(records)));
    QVERIFY2(writesOfStep(rig.link.steps, from, 1) == 0 && rig.link.steps.last().getStepIndex() == 2,
             qPrintable(records));
}

// A change the cook makes while the pre-step's record is on its way counts
// on its write; the idle read that follows, before the late pre-step, does
// not end the pre-step: once the board preheats, the next change is a
// change of the pre-step, not the first cooking step. (Kitchen seed 872.)
void TestKitchenFaults::changeWhileThePrestepIsOnItsWay()
{
    ExecutorRig rig;
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 23250 600; convection 23250 300"));
    rig.cooking.startPreheatCooldown(&recipe, 23);
    Step changed(*recipe.getStep(0));
    changed.setTime(90);
    rig.cooking.updateCurrentStep(&changed, true);
    readsFor(rig, 0, 400);
    readsFor(rig, 3, 1000, 90);
    changed.setTemperature(23350);
    rig.cooking.updateCurrentStep(&changed, false);
    QVERIFY2(isPrestep(rig.link.steps.last()),
             qPrintable(QStringLiteral("records: [%1]").arg(recordsSince(rig.link.steps, 0).join(QLatin1Char(' ')))));
}

// The board has ended the pre-step and the page waits for the load: a
// change of the recipe's first step runs no pre-step on the board again.
// (Kitchen seed 381.)
void TestKitchenFaults::changeAfterThePrestepEndedRunsNoPrestep()
{
    ExecutorRig rig;
    rig.setChamber(25000);
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("steam 5450 600"));
    rig.cooking.startPreheatCooldown(&recipe, 23);
    readsFor(rig, 4, 1000, 23);
    readsFor(rig, 7, 1000);
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::WaitForUserFeedback);
    const int before = rig.link.steps.size();
    Step changed(*recipe.getStep(0));
    changed.setTemperature(5550);
    rig.cooking.updateCurrentStep(&changed, false);
    for (int i = before; i < rig.link.steps.size(); ++i)
        QVERIFY2(!isPrestep(rig.link.steps[i]),
                 qPrintable(QStringLiteral("records after the change: [%1]")
                                .arg(recordsSince(rig.link.steps, before).join(QLatin1Char(' ')))));
}

// The operating mode of the cooking page is refused: the board, left in the
// main screen's mode, ignores every cooking record. The mode goes again,
// or no cooking could ever start. (Kitchen seeds 6, 30.)
void TestKitchenFaults::refusedOperatingModeGoesAgain()
{
    ExecutorRig rig;
    rig.board(0);
    rig.link.failModeWrites = 1;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 18050 600"));
    rig.cooking.startCooking(&recipe);
    readsFor(rig, 0, int(RecordWindow::WindowMs) * 2);
    QVERIFY2(rig.link.callsTo(QStringLiteral("sendOperatingMode")).count(QStringLiteral("sendOperatingMode 0")) > 1,
             qPrintable(rig.link.calls.join(QLatin1Char(' '))));
}

// The board answers the stop of the run before but goes on cooling; the
// next run's pre-step (its reply lost) runs and ends, then a board reset
// reads idle. That idle, long after the stop, is not the stop shown: the
// pre-step does not go to the idle board again. (Kitchen seed 621.)
void TestKitchenFaults::idleLongAfterAnIgnoredStopEndsTheRun()
{
    ExecutorRig rig;
    rig.setChamber(25000);
    rig.board(0);
    Recipe first = RecipeText::recipe(QStringLiteral("steam 5450 600"));
    rig.cooking.startPreheatCooldown(&first, 23);
    readsFor(rig, 4, 1000, 23);
    rig.cooking.stopCooking();
    readsFor(rig, 4, 1000, 20);
    rig.setChamber(2000);
    Recipe second = RecipeText::recipe(QStringLiteral("convection 15450 600"));
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    ++rig.link.failStepWrites;
    rig.cooking.startPreheatCooldown(&second, 1);
    readsFor(rig, 4, 400, 18);
    readsFor(rig, 3, 2600, 1);
    readsFor(rig, 7, 600);
    const int atReset = rig.link.steps.size();
    readsFor(rig, 0, int(RecordWindow::WindowMs) * 3);
    for (int i = atReset; i < rig.link.steps.size(); ++i)
        QVERIFY2(isStop(rig.link.steps[i]), qPrintable(QStringLiteral("records after the reset: [%1]")
                                                           .arg(recordsSince(rig.link.steps, atReset)
                                                                    .join(QLatin1Char(' ')))));
    QCOMPARE(canceled.count(), 1);
}

// The board answered the operating mode of the cooking page but stayed in
// another, where it ignores every record: the cook's stop never shows. Each
// time the stop goes again, the mode goes ahead of it, so a board that
// behaves again takes both. (Kitchen seed 64.)
void TestKitchenFaults::stopGoesAgainWithItsOperatingMode()
{
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 21150 600"));
    rig.cooking.startCooking(&recipe);
    rig.board(5, 600);
    rig.cooking.stopCooking();
    rig.link.calls.clear();
    readsFor(rig, 5, int(RecordWindow::WindowMs) * 2 + 400, 590);
    const QStringList calls = rig.link.calls.filter(QRegularExpression(QStringLiteral("^send(Step|OperatingMode)")));
    QVERIFY2(calls.size() >= 4 && calls.first().startsWith(QLatin1String("sendOperatingMode 0"))
                 && calls.at(2).startsWith(QLatin1String("sendOperatingMode 0")),
             qPrintable(calls.join(QLatin1Char(' '))));
}

// The run finished and its finish was told; the board stays in another
// operating mode, where it ignores every record. Each opening of the door
// confirms the finish: the stop goes once, then again one try a window with
// the mode ahead of it, however often the door opens meanwhile. Had each
// opening written the stop anew, its window would start over each time and
// the stop would never go with its mode. (Kitchen seeds 36772, 41272, 47820.)
void TestKitchenFaults::stopOfTheFinishGoesOnceAWindowWhateverTheDoor()
{
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 21150 5"));
    rig.cooking.startCooking(&recipe);
    readsFor(rig, 5, 1000, 4);
    readsFor(rig, 10, 600);
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::Finished);
    rig.link.calls.clear();
    const int from = rig.link.steps.size();
    const int seconds = 12;
    for (int s = 0; s < seconds; ++s) {
        rig.setDoorOpen(true);
        readsFor(rig, 10, 400);
        rig.setDoorOpen(false);
        readsFor(rig, 10, 600);
    }
    const int stops = int(std::count_if(rig.link.steps.begin() + from, rig.link.steps.end(), isStop));
    const QString traffic = rig.takeTraffic().join(QLatin1Char(' '));
    QVERIFY2(stops >= 2 && stops <= seconds * 1000 / int(RecordWindow::WindowMs) + 1,
             qPrintable(QStringLiteral("%1 stops: %2").arg(stops).arg(traffic)));
    QVERIFY2(traffic.contains(QLatin1String("mode 0 step")), qPrintable(traffic));
}

// A change of the pre-step on its way to a late board, the cook's Stop, and
// a new pre-step at once, refused: the board then takes the change of the
// run before (it preheats, its time fitting the new pre-step), then the
// stop (idle). Neither is the new pre-step shown or ended; it goes again.
// The change may be of a pre-step not shown yet, or of the running one,
// counted on its write (also when the board reads that pre-step ended
// before the stop: the change, taken late, starts it again).
void TestKitchenFaults::lateRecordOfTheRunBeforeIsNotTheNewPrestep_data()
{
    QTest::addColumn<bool>("counted");
    QTest::addColumn<bool>("ended"); // the pre-step changed ended before the stop
    QTest::newRow("a change of a pre-step not shown") << false << false; // kitchen seed 479
    QTest::newRow("a change counted on its write") << true << false;     // kitchen seeds 39128, 34620
    QTest::newRow("a change counted on its write, its pre-step ended") << true << true; // kitchen seed 34620
}

void TestKitchenFaults::lateRecordOfTheRunBeforeIsNotTheNewPrestep()
{
    QFETCH(bool, counted);
    QFETCH(bool, ended);
    ExecutorRig rig;
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("steam 3750 8"));
    Step changed(*recipe.getStep(0));
    unsigned late = 8;
    if (counted) {
        rig.cooking.startPreheatCooldown(&recipe, 102);
        readsFor(rig, 3, 1000, 100);
        QCOMPARE(rig.cooking.getCookingState(), CookingManager::Preheat);
        changed.setTime(late = 15);
        rig.cooking.updateCurrentStep(&changed, true);
        if (ended)
            readsFor(rig, 7, 200);
        else
            readsFor(rig, 3, 200, 99);
    } else {
        rig.cooking.startPreheatCooldown(&recipe, 23);
        readsFor(rig, 0, 600);
        changed.setTemperature(3950);
        rig.cooking.updateCurrentStep(&changed, false);
    }
    rig.cooking.stopCooking();
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    ++rig.link.failStepWrites;
    rig.cooking.startPreheatCooldown(&recipe, 23);
    const int afterStart = rig.link.steps.size();
    readsFor(rig, 3, 400, late);
    readsFor(rig, 0, 400);
    QCOMPARE(canceled.count(), 0);
    readsFor(rig, 0, int(RecordWindow::WindowMs) + 400);
    QVERIFY2(rig.link.steps.size() > afterStart && isPrestep(rig.link.steps.last()),
             qPrintable(QStringLiteral("records after the start: [%1]")
                            .arg(recordsSince(rig.link.steps, afterStart).join(QLatin1Char(' ')))));
    QCOMPARE(canceled.count(), 0);
}

// A step's write fails while every read fails, and the cook's Stop follows
// more than the board's lag after it; right after the stop the cook starts the same step anew.
// The board shows it: a read of more time left than the step before can
// have left, had the board taken it as late as it may, is the new step, not
// that one late. Its run goes on once, to the next step. (Kitchen seed
// 32586.)
void TestKitchenFaults::newStepCountingAboveTheLateStepBeforeIsShown()
{
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 22550 3; convection 22550 600"));
    ++rig.link.failStepWrites;
    rig.cooking.startCooking(&recipe);
    rig.clock.advanceMsecs(int(BoardModel::MaxLagMs) + 1000);
    rig.cooking.stopCooking();
    readsFor(rig, 0, 400);
    const int from = rig.link.steps.size();
    rig.cooking.startCooking(&recipe);
    // The board counts whole seconds: the step ends sooner than its time.
    readsFor(rig, 5, 1000, 3);
    readsFor(rig, 5, 1000, 2);
    readsFor(rig, 5, 400, 1);
    readsFor(rig, 7, 400);
    readsFor(rig, 5, int(RecordWindow::WindowMs) + 400, 599);
    const QString records = recordsSince(rig.link.steps, from).join(QLatin1Char(' '));
    QVERIFY2(writesOfStep(rig.link.steps, from, 1) == 1, qPrintable(records));
    QVERIFY2(writesOfStep(rig.link.steps, from, 2) == 1, qPrintable(records));
    QCOMPARE(rig.cooking.getCurrentStepIndex(), 1);
}

// A pre-step's write fails, and the cook's Stop follows at once. The board
// shows the pre-step after all, then the stop: that idle, however soon, is
// the stop shown, since the record it overtook came first. The cook starts
// the same pre-step anew; the board shows it and then resets. The new
// pre-step was shown: it does not go again. (Kitchen seed 1936.)
void TestKitchenFaults::idleAfterTheLateRecordIsTheStop()
{
    ExecutorRig rig;
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 21150 600"));
    ++rig.link.failStepWrites;
    rig.cooking.startPreheatCooldown(&recipe, 23);
    readsFor(rig, 0, 200);
    rig.cooking.stopCooking();
    readsFor(rig, 3, 200, 23);
    readsFor(rig, 0, 400);
    const int from = rig.link.steps.size();
    QSignalSpy shown(&rig.cooking, &CookingManager::stepShown);
    rig.cooking.startPreheatCooldown(&recipe, 23);
    readsFor(rig, 3, 400, 23);
    QCOMPARE(shown.count(), 1);
    readsFor(rig, 0, int(RecordWindow::WindowMs) * 2);
    const QString records = recordsSince(rig.link.steps, from).join(QLatin1Char(' '));
    QVERIFY2(std::count_if(rig.link.steps.begin() + from, rig.link.steps.end(), isPrestep) == 1, qPrintable(records));
}

// The cook changes the running preheat, stops at once and starts a new
// pre-step of 23 s. The change may be on its way still: counted on its
// write (a shorter time), or refused (a longer one). The board shows the
// new pre-step: a state of its own kind with more time left than a
// pre-step of the run before in that state can have (what the board read
// of it at the stop, or what the change carried), less than that one can
// have counted down to since (the new pre-step sent at once, the stop
// unseen), or a cool-down where only a preheat ran before. A board reset
// then ends it: the run is cancelled once, and its pre-step does not go
// again. (Kitchen seeds 62521, 79555 and 94689.)
void TestKitchenFaults::newPrestepCountingAboveTheLatePrestepIsShown_data()
{
    QTest::addColumn<int>("time");     // the change's time
    QTest::addColumn<bool>("refused"); // the change's write
    QTest::addColumn<int>("board");    // the new pre-step's state: 3 preheat, 4 cool-down
    QTest::addColumn<bool>("idle");    // the stop read before the new pre-step goes

    QTest::newRow("a preheat over a shorter one counted on its write") << 4 << false << 3 << true;
    QTest::newRow("a cool-down over a longer preheat refused") << 89 << true << 4 << true;
    QTest::newRow("a preheat below a longer one, sent over it") << 120 << true << 3 << false;
}

void TestKitchenFaults::newPrestepCountingAboveTheLatePrestepIsShown()
{
    QFETCH(int, time);
    QFETCH(bool, refused);
    QFETCH(int, board);
    QFETCH(bool, idle);
    ExecutorRig rig;
    rig.setChamber(2500);
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("steam 3750 8"));
    rig.cooking.startPreheatCooldown(&recipe, 102);
    readsFor(rig, 3, 1000, 100);
    Step changed(*recipe.getStep(0));
    changed.setTime(time);
    if (refused)
        ++rig.link.failStepWrites;
    rig.cooking.updateCurrentStep(&changed, true);
    readsFor(rig, 3, 400, refused ? 99 : unsigned(time));
    rig.cooking.stopCooking();
    if (idle)
        readsFor(rig, 0, 400);
    if (board == 4)
        rig.setChamber(25000);
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    const int from = rig.link.steps.size();
    rig.cooking.startPreheatCooldown(&recipe, 23);
    readsFor(rig, board, 800, 23);
    readsFor(rig, 0, int(RecordWindow::WindowMs) * 2);
    const QString records = recordsSince(rig.link.steps, from).join(QLatin1Char(' '));
    QVERIFY2(std::count_if(rig.link.steps.begin() + from, rig.link.steps.end(), isPrestep) == 1, qPrintable(records));
    QCOMPARE(canceled.count(), 1);
}

// The shelf timers' endless step and its stop are both refused, over the
// finish of the run before. The cook starts a one-second step at once, its
// reply lost; the board shows it counting its last second, then its
// finish. The endless step, had the board taken it late, would read
// nothing left: the step read is the new one, shown, and its finish is
// told once; the step does not go again. (Kitchen seed 74644.)
void TestKitchenFaults::timedStepIsNotTheLateEndlessStepBefore()
{
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(10);
    Recipe endless = RecipeText::recipe(QStringLiteral("convection 19550 endless"));
    ++rig.link.failStepWrites;
    rig.cooking.startCooking(&endless);
    readsFor(rig, 10, 400);
    ++rig.link.failStepWrites;
    rig.cooking.stopCooking();
    readsFor(rig, 10, 400);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 19550 1"));
    QSignalSpy finished(&rig.cooking, &CookingManager::cookingFinished);
    const int from = rig.link.steps.size();
    ++rig.link.failStepWrites;
    rig.cooking.startCooking(&recipe);
    readsFor(rig, 10, 600);
    readsFor(rig, 5, 300, 1);
    readsFor(rig, 10, int(RecordWindow::WindowMs) * 2);
    const QString records = recordsSince(rig.link.steps, from).join(QLatin1Char(' '));
    QVERIFY2(writesOfStep(rig.link.steps, from, 1) == 1, qPrintable(records));
    QCOMPARE(finished.count(), 1);
}

// The last step's temperature changes in its last second, the reply lost:
// the board finishes the step, then takes the change late and cooks the
// step again. The shelf timers go on with an endless step, its writes
// refused. The board reads cooking with time left: an endless step reads
// nothing left, so that is the late change, not the endless step, which
// goes again. (Kitchen seed 81595.)
void TestKitchenFaults::endlessStepIsNotALateTimedStepBefore()
{
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("steam 4150 10"));
    rig.cooking.startCooking(&recipe);
    readsFor(rig, 5, 9000, 1);
    Step changed(*recipe.getStep(0));
    changed.setTemperature(4250);
    ++rig.link.failStepWrites;
    rig.cooking.updateCurrentStep(&changed, false);
    readsFor(rig, 10, 400);
    Recipe endless = RecipeText::recipe(QStringLiteral("steam 4150 endless"));
    const int from = rig.link.steps.size();
    rig.link.failStepWrites = 2;
    rig.cooking.startCooking(&endless);
    readsFor(rig, 5, 600, 10);
    readsFor(rig, 6, int(RecordWindow::WindowMs) * 2, 8);
    const int endlessWrites
        = countSince(rig.link.steps, from, [](const Process& record) { return int(record.getStopType()) == 9; });
    QVERIFY2(endlessWrites >= 2, qPrintable(recordsSince(rig.link.steps, from).join(QLatin1Char(' '))));
}

// An endless step cooks; the cook starts a cool-down over it and, while
// every read fails, skips it: the recipe's only step goes, its reply lost,
// while the panel's last read still shows the endless step. The reads come
// back with the cool-down, then the finish: the endless step was over by
// the cool-down, and from a pre-step nothing but the last step leads to the
// finish, so it is that step's end and the step goes to the board once.
// (Kitchen seed 70441.)
void TestKitchenFaults::lastStepOverACookingEndsOnceAPrestepIsRead()
{
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.setChamber(25000);
    rig.board(0);
    Recipe endless = RecipeText::recipe(QStringLiteral("convection 14150 endless"));
    rig.cooking.startCooking(&endless);
    readsFor(rig, 5, 1000);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 14150 1"));
    QSignalSpy finished(&rig.cooking, &CookingManager::cookingFinished);
    rig.cooking.startPreheatCooldown(&recipe, 23);
    readsFor(rig, 5, 400);
    rig.link.statusRead = false;
    readsFor(rig, 5, 1000);
    const int atSkip = rig.link.steps.size();
    ++rig.link.failStepWrites;
    rig.cooking.skipPrestep();
    readsFor(rig, 5, 600);
    rig.link.statusRead = true;
    readsFor(rig, 4, 800, 23);
    readsFor(rig, 10, int(RecordWindow::WindowMs) * (RecordWindow::MaxTries + 1));
    const QStringList sent = recordsSince(rig.link.steps, atSkip);
    const int steps = countSince(rig.link.steps, atSkip,
                                 [](const Process& record) { return !isStop(record) && !isPrestep(record); });
    QVERIFY2(steps == 1, qPrintable(QStringLiteral("records after Skip: [%1]").arg(sent.join(QLatin1Char(' ')))));
    QCOMPARE(finished.count(), 1);
}

// A preheat runs; the cook shortens it, the write's reply lost, and a
// board reset ends the run. The cook starts the preheat anew, its write
// refused, and every read fails for a while. The board has taken the late
// change meanwhile: the preheat it reads, with no more left than the change
// carried, or the wait that preheat ends in, is the ended run's, so the new
// one goes again. (The late change might have come after the reset: the
// run waits for the board to tell, and the new start replaces it, with no
// cancel of its own.) (Kitchen seed 68685.)
void TestKitchenFaults::prestepOfARunAResetEndedIsNotTheNewPrestep_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("left");
    QTest::newRow("the late preheat") << 3 << 12;
    QTest::newRow("its end") << 7 << 0;
}

void TestKitchenFaults::prestepOfARunAResetEndedIsNotTheNewPrestep()
{
    QFETCH(int, state);
    QFETCH(int, left);
    ExecutorRig rig;
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 20250 9"));
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    rig.cooking.startPreheatCooldown(&recipe, 23);
    readsFor(rig, 3, 1000, 23);
    Step changed(*recipe.getStep(0));
    changed.setTime(12);
    ++rig.link.failStepWrites;
    rig.cooking.updateCurrentStep(&changed, true);
    rig.link.reportReset();
    readsFor(rig, 0, 400);
    const int from = rig.link.steps.size();
    ++rig.link.failStepWrites;
    rig.cooking.startPreheatCooldown(&recipe, 23);
    QCOMPARE(canceled.count(), 0);
    rig.link.statusRead = false;
    readsFor(rig, 0, 3000);
    rig.link.statusRead = true;
    readsFor(rig, state, int(RecordWindow::WindowMs) * 2, unsigned(left));
    // (Written again, it carries what is left of its time since its first
    // write, had the board taken that one.)
    const int writes = countSince(rig.link.steps, from, [](const Process& record) {
        return isPrestep(record) && record.getTime() <= 23 && record.getTime() > 12;
    });
    QVERIFY2(writes >= 2, qPrintable(QStringLiteral("records of the new run: [%1]")
                                         .arg(recordsSince(rig.link.steps, from).join(QLatin1Char(' ')))));
    QCOMPARE(canceled.count(), 0);
    if (state == 3)
        QCOMPARE(rig.cooking.getCookingState(), CookingManager::Preheat);
}

// The cook stops a cooking, the stop refused, and starts a preheat over
// the step the board still runs, its reply lost; then shortens it to one
// second, that reply lost too. The board takes both and ends the preheat
// between two reads. The read that showed the preheat running was posted
// before the change went, so it shows the change nothing; but the board
// ran no other pre-step by then, so the wait that follows is the preheat's
// end, and the change does not go again to start it anew. (Kitchen seed
// 83100.)
void TestKitchenFaults::changeOfAPrestepEndedUnseenGoesNoMore()
{
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe cooking
        = RecipeText::recipe(QStringLiteral("convection 20550 14; convection 20550 30; convection 20550 30"));
    rig.cooking.startCooking(&cooking);
    readsFor(rig, 5, 1000, 14);
    ++rig.link.failStepWrites;
    rig.cooking.stopCooking();
    readsFor(rig, 5, 400, 13);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 20650 9"));
    const int from = rig.link.steps.size();
    ++rig.link.failStepWrites;
    rig.cooking.startPreheatCooldown(&recipe, 23);
    readsFor(rig, 5, 200, 12);
    Step changed(*recipe.getStep(0));
    changed.setTime(1);
    ++rig.link.failStepWrites;
    rig.cooking.updateCurrentStep(&changed, true);
    rig.link.readBeforeLastStep = true;
    readsFor(rig, 3, 200, 23);
    rig.link.readBeforeLastStep = false;
    preheatEndsInTheWait(rig, from, 20650);
}

// An endless step cooks; the cook starts a preheat over it, its write
// refused, and shortens it while every read fails, that reply lost. The
// board ran the preheat out unseen: the reads come back with the wait. A
// last step ends in the finish, never in a wait, so the wait is the
// preheat's end, and the preheat does not go again. (Kitchen seed 92601.)
void TestKitchenFaults::prestepOverALastStepEndsInTheWait()
{
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe endless = RecipeText::recipe(QStringLiteral("convection 16350 endless"));
    rig.cooking.startCooking(&endless);
    readsFor(rig, 5, 1000);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 16450 9"));
    const int from = rig.link.steps.size();
    ++rig.link.failStepWrites;
    rig.cooking.startPreheatCooldown(&recipe, 23);
    rig.link.statusRead = false;
    readsFor(rig, 5, 1200);
    Step changed(*recipe.getStep(0));
    changed.setTime(3);
    ++rig.link.failStepWrites;
    rig.cooking.updateCurrentStep(&changed, true);
    readsFor(rig, 5, 5000);
    rig.link.statusRead = true;
    preheatEndsInTheWait(rig, from, 16450);
}

// The cook starts a cool-down while every read fails (the link repeats
// the last idle status), stops it and starts it anew; the board takes the
// stop late. The cool-down the reads then show is the one before, which
// the panel never saw: it counts no time while the chamber cools, so it
// reads as the new one. The idle that follows is the stop, not the board
// ending the new run, which goes on. (Kitchen seed 14486.)
void TestKitchenFaults::prestepBeforeUnreadIsNotTheNewPrestep()
{
    ExecutorRig rig;
    rig.setChamber(21700);
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 8850 33"));
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    rig.link.statusRead = false;
    rig.cooking.startPreheatCooldown(&recipe, 23);
    readsFor(rig, 0, 3400);
    rig.cooking.stopCooking();
    rig.cooking.startPreheatCooldown(&recipe, 23);
    rig.link.statusRead = true;
    readsFor(rig, 4, 1400, 23);
    readsFor(rig, 0, 400);
    readsFor(rig, 4, int(RecordWindow::WindowMs), 23);
    QCOMPARE(canceled.count(), 0);
    QVERIFY(rig.cooking.isInPrestep());
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::Cooldown);
}

// The cook changes the last step, the write fails, and the board finishes
// the step. The cook goes on cooking: a stop, and an endless step at once.
// The board takes the stop and the endless step between two reads and
// shows the endless step: nothing left, where the change, had the board
// taken it late, would still count most of its time. It is the new
// step; a board reset then ends it, and it does not go again. (Kitchen seed
// 39626.)
void TestKitchenFaults::endlessStepIsNotTheLateChangeBefore()
{
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 18550 9"));
    rig.cooking.startCooking(&recipe);
    readsFor(rig, 5, 1000, 8);
    Step changed(*recipe.getStep(0));
    changed.setTemperature(18750);
    ++rig.link.failStepWrites;
    rig.cooking.updateCurrentStep(&changed, false);
    readsFor(rig, 10, 1400);
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::Finished);
    rig.cooking.stopCooking();
    Recipe endless = RecipeText::recipe(QStringLiteral("convection 18550 0"));
    const int from = rig.link.steps.size();
    QSignalSpy shown(&rig.cooking, &CookingManager::stepShown);
    rig.cooking.startCooking(&endless);
    readsFor(rig, 5, 600, 0);
    QCOMPARE(shown.count(), 1);
    readsFor(rig, 0, int(RecordWindow::WindowMs) * 2);
    const QString records = recordsSince(rig.link.steps, from).join(QLatin1Char(' '));
    QVERIFY2(writesOfStep(rig.link.steps, from, 1) == 1, qPrintable(records));
}

// A holding step goes to a late board; the cook opens the door to load, the
// stop of the holding step goes, and the shelf's step at once, before the
// board has shown either. The board then shows the holding step, its time
// held by the door, opened again: that may still be the holding step late,
// not the new one, and the stop's idle after it keeps the new run. (Kitchen
// seed 30026.)
void TestKitchenFaults::lateStepHeldByTheDoorIsNotTheNewStep()
{
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe hold = RecipeText::recipe(QStringLiteral("convection 19000 900"));
    rig.cooking.startCooking(&hold);
    readsFor(rig, 0, 2600);
    rig.setDoorOpen(true);
    rig.cooking.stopCooking();
    readsFor(rig, 0, 200);
    rig.setDoorOpen(false);
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    Recipe shelf = RecipeText::recipe(QStringLiteral("convection 18000 240"));
    rig.cooking.startCooking(&shelf);
    readsFor(rig, 5, 200, 900);
    rig.setDoorOpen(true);
    readsFor(rig, 6, 1200, 900);
    readsFor(rig, 0, 400);
    QCOMPARE(canceled.count(), 0);
    QVERIFY(rig.cooking.holdsOven());
}

// A new run's step is refused while the board, unseen, has reset (its flag
// says so) and reads idle. The run ends there, the board never having shown
// its record nor taken a write of it: the cook learns why ("Communication
// lost"), as after a give-up. (Kitchen seeds 1127, 47504.)
void TestKitchenFaults::idleOverAnUnshownRunTellsWhy()
{
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe endless = RecipeText::recipe(QStringLiteral("convection 7650 0"));
    rig.cooking.startCooking(&endless);
    readsFor(rig, 5, 600, 0);
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    Recipe timed = RecipeText::recipe(QStringLiteral("convection 7650 2"));
    ++rig.link.failStepWrites;
    rig.cooking.startCooking(&timed);
    rig.link.reportReset();
    readsFor(rig, 0, int(BoardModel::MaxLagMs) + 400);
    QCOMPARE(canceled.count(), 1);
    QVERIFY(!rig.cooking.holdsOven());
    QVERIFY(RecordsNotTaken::isRaised(&rig.errors));
}

void TestKitchenFaults::newStepOverTheRunBeforeGoesUntilShown_data()
{
    QTest::addColumn<QString>("next");   // the new run's step
    QTest::addColumn<bool>("fromIdle");  // the panel last read the board idle, the step before unseen
    // The board took the step before late, after the panel's last read of
    // it idle. (Kitchen seed 6064.)
    QTest::newRow("a timed step") << QStringLiteral("convection 19000 900") << true;
    // The new step's write is answered and never acted on. (Kitchen seed
    // 168.)
    QTest::newRow("an endless step over a timed one") << QStringLiteral("convection 16000 0") << false;
}

// The cook's stop is refused, and the new run's step follows at once: the
// board runs on the step of the run before, counting its time down. That
// step is not the new one, which goes again until the board shows it.
void TestKitchenFaults::newStepOverTheRunBeforeGoesUntilShown()
{
    QFETCH(QString, next);
    QFETCH(bool, fromIdle);
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe first = RecipeText::recipe(QStringLiteral("convection 18000 240"));
    rig.cooking.startCooking(&first);
    unsigned left = 240;
    if (fromIdle)
        readsFor(rig, 0, 600);
    else
        readsFor(rig, 5, 1000, --left);
    ++rig.link.failStepWrites;
    if (fromIdle)
        ++rig.link.failStepWrites;
    rig.cooking.stopCooking();
    Recipe hold = RecipeText::recipe(next);
    QSignalSpy shown(&rig.cooking, &CookingManager::stepShown);
    rig.cooking.startCooking(&hold);
    const int from = rig.link.steps.size();
    // The board runs the step before, a second less each second.
    for (int s = 0; s < 2 * int(RecordWindow::WindowMs) / 1000 + 1; ++s)
        readsFor(rig, 5, 1000, --left);
    const QString records = recordsSince(rig.link.steps, from - 1).join(QLatin1Char(' '));
    QVERIFY2(shown.isEmpty(), qPrintable(records));
    QVERIFY2(rig.link.steps.size() > from && isSameStep(rig.link.steps.last(), rig.link.steps.at(from - 1)),
             qPrintable(records));
    // Now the board takes it.
    const Process taken = rig.link.steps.last();
    readsFor(rig, 5, 1000, taken.getTime() == 0 ? 0 : taken.getTime() - 1);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::Cooking);
}

void TestKitchenFaults::confirmIsOnlyOfTheFinishOfTheRunGoingOn_data()
{
    QTest::addColumn<QString>("how");
    // The door confirms a finish. (Kitchen seed 766.)
    QTest::newRow("the door opened") << "door";
    // A stop confirms a finish, which the shelf timers take as their cue to
    // go on with an extension. (Kitchen seed 47.)
    QTest::newRow("a stop") << "stop";
}

// A cooking finished and confirmed; before the board shows the stop (its
// reads fail) the cook starts a pre-step. The finish the executor still
// reads is of the run before: opening the door stops nothing of the new
// run, and no stop confirms that finish again.
void TestKitchenFaults::confirmIsOnlyOfTheFinishOfTheRunGoingOn()
{
    QFETCH(QString, how);

    ExecutorRig rig;
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("steam 5050 1"));
    rig.cooking.startCooking(&recipe);
    rig.board(5, 1);
    rig.clock.advanceMsecs(1000);
    rig.board(10);
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::Finished);
    rig.cooking.stopCooking();
    rig.setChamber(9000);
    Recipe next = RecipeText::recipe(QStringLiteral("steam 5250 4; steam 5250 60"));
    rig.cooking.startPreheatCooldown(&next, 23);
    const int afterStart = rig.link.steps.size();
    QSignalSpy confirmed(&rig.cooking, &CookingManager::cookingFinishConfirmed);
    if (how == QLatin1String("door")) {
        rig.setDoorOpen(true);
        QVERIFY2(rig.link.steps.size() == afterStart,
                 qPrintable(QStringLiteral("records after the door: [%1]")
                                .arg(recordsSince(rig.link.steps, afterStart).join(QLatin1Char(' ')))));
        QVERIFY(rig.cooking.currentRun() != 0);
    } else {
        rig.cooking.stopCooking();
    }
    QCOMPARE(confirmed.count(), 0);
}

// The cooking page's operating mode is answered, and the board never acts
// on it: left in the main screen's mode, it ignores every cooking record,
// and no status tells the panel so. A record the board did not show goes
// again with the cooking mode before it: the start reaches the board, and
// so does the stop, or no cooking could ever start again. (Kitchen seeds
// 88, 719, 854.)
void TestKitchenFaults::recordGoesAgainWithTheMode_data()
{
    QTest::addColumn<bool>("stop");
    QTest::newRow("start") << false;
    QTest::newRow("stop") << true;
}

void TestKitchenFaults::recordGoesAgainWithTheMode()
{
    QFETCH(bool, stop);
    ExecutorRig rig;
    // The board follows the panel's writes: it takes a record only in
    // operating mode 0.
    int boardMode = 3;
    int boardState = 0;
    int followed = 0;
    QStringList writes;
    const auto follow = [&] {
        for (const QString& write : rig.takeTraffic()) {
            writes << write;
            if (write.startsWith(QLatin1String("mode ")))
                boardMode = write.mid(5).toInt();
            else if (write == QLatin1String("step") && boardMode == 0)
                boardState = isStop(rig.link.steps[followed]) ? 0 : 5;
            if (write == QLatin1String("step"))
                ++followed;
        }
    };
    const auto readFor = [&](int ms) {
        for (int t = 0; t < ms; t += 200) {
            rig.clock.advanceMsecs(200);
            follow();
            rig.board(boardState, 600);
        }
    };
    const auto pageMode = [&](SibAdapter::OperatingMode::Mode mode, bool actedOn) {
        rig.oven.setOperatingMode(mode);
        if (actedOn)
            follow();
        else
            rig.takeTraffic();
    };
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 18050 600"));
    if (stop) {
        pageMode(SibAdapter::OperatingMode::Cooking, true);
        rig.cooking.startCooking(&recipe);
        readFor(1000);
        QVERIFY2(boardState == 5, qPrintable(QStringLiteral("writes: [%1]").arg(writes.join(QStringLiteral(", ")))));
        // The cook goes to the main screen and back while the oven cooks.
        pageMode(SibAdapter::OperatingMode::MainScreen, true);
    }
    pageMode(SibAdapter::OperatingMode::Cooking, false);
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    if (stop)
        rig.cooking.stopCooking();
    else
        rig.cooking.startCooking(&recipe);
    readFor(int(RecordWindow::WindowMs) * RecordWindow::MaxTries);
    QVERIFY2(boardState == (stop ? 0 : 5),
             qPrintable(QStringLiteral("the board in state %1; writes: [%2]")
                            .arg(boardState)
                            .arg(writes.join(QStringLiteral(", ")))));
    if (stop)
        QVERIFY2(!rig.cooking.holdsOven(), "the stopped run still holds the oven");
    else
        QCOMPARE(canceled.count(), 0);
}

// The panel stops a run and at once starts the next (a quick-start holding
// step ended for a shelf's cooking), on a board that cooks and takes writes
// late. The new step counts no time down, so only its write counts it
// taken. The board shows the step it ran, then the stop's idle, then the
// new step: that idle is the panel's own stop shown, not the board ending
// the new run, which goes on and is not cancelled unasked. If the board
// never shows the new step after that idle (it lost it), the step goes
// again one try per window, as any record; after the last try the run is
// given up and the cook told why, and only the stop goes on.
// (Kitchen seeds 883, 2914.)
void TestKitchenFaults::idleOfTheStopBeforeKeepsTheNewRun_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("the new step shown") << true;
    QTest::newRow("the new step lost") << false;
}

void TestKitchenFaults::idleOfTheStopBeforeKeepsTheNewRun()
{
    QFETCH(bool, shown);
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe before = RecipeText::recipe(QStringLiteral("convection 19000 900"));
    rig.cooking.startCooking(&before);
    readsFor(rig, 5, 1000, 900);
    rig.cooking.stopCooking();
    Recipe recipe = RecipeText::recipe(QStringLiteral("combi 16000 ctc 6500"));
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    rig.cooking.startCooking(&recipe);
    const int afterStart = rig.link.steps.size();
    readsFor(rig, 5, 400, 900);
    readsFor(rig, 0, 600);
    readsFor(rig, shown ? 5 : 0, int(RecordWindow::WindowMs) * (shown ? 2 : RecordWindow::MaxTries + 1));
    const QString seen = QStringLiteral("%1 cancel(s), the executor in state %2, the link's error %3; records after "
                                        "the start: [%4]")
                             .arg(canceled.count())
                             .arg(int(rig.cooking.getCookingState()))
                             .arg(RecordsNotTaken::isRaised(&rig.errors) ? "raised" : "not raised")
                             .arg(recordsSince(rig.link.steps, afterStart).join(QLatin1Char(' ')));
    if (shown) {
        QVERIFY2(canceled.isEmpty() && rig.cooking.getCookingState() == CookingManager::Cooking, qPrintable(seen));
    } else {
        // The first try went with the start; the others follow it, then
        // only stops.
        const auto steps = rig.link.steps.mid(afterStart);
        const auto firstStop = std::find_if(steps.cbegin(), steps.cend(), isStop);
        QVERIFY2(canceled.count() == 1 && RecordsNotTaken::isRaised(&rig.errors)
                     && firstStop - steps.cbegin() <= RecordWindow::MaxTries - 1
                     && std::all_of(firstStop, steps.cend(), isStop),
                 qPrintable(seen));
    }
}

// The cook's Stop is refused while the board cooks on; a window later it
// goes again, and the board takes it late. The cook starts anew at once:
// the board still reads the old step for a while (the window since the
// refused write has passed), then the stop's idle. That idle is the stop
// shown, not the board ending the new run. (Kitchen seed 131.)
void TestKitchenFaults::idleOfAStopThatWentAgainKeepsTheNewRun()
{
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.setChamber(2000);
    rig.board(0);
    Recipe before = RecipeText::recipe(QStringLiteral("convection 18850 600"));
    rig.cooking.startPreheatCooldown(&before, 23);
    readsFor(rig, 3, 1000, 23);
    ++rig.link.failStepWrites;
    rig.cooking.stopCooking();
    readsFor(rig, 3, int(RecordWindow::WindowMs) + 400, 23);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 19050 600"));
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    rig.cooking.startPreheatCooldown(&recipe, 23);
    readsFor(rig, 3, 1000, 23);
    readsFor(rig, 0, 400);
    readsFor(rig, 3, 1000, 23);
    QVERIFY2(canceled.isEmpty() && rig.cooking.getCookingState() == CookingManager::Preheat
                 && rig.cooking.currentRun() != 0,
             qPrintable(QStringLiteral("%1 cancel(s), the executor in state %2")
                            .arg(canceled.count())
                            .arg(int(rig.cooking.getCookingState()))));
}

// Quick start's holding step goes to an idle board that takes writes late;
// before the board shows it, the door stops it and the shelves' step goes
// from idle. The board then reads the holding step running, the stop's
// idle, and the shelves' step. That running read is the late holding step,
// not the new step shown, and the idle after it is the panel's own stop:
// the new run goes on and is not cancelled unasked. (Kitchen seeds 534,
// 2965.)
void TestKitchenFaults::lateStepBeforeTheStopIsNotTheNewStep_data()
{
    QTest::addColumn<QString>("shelves"); // the shelves' common recipe
    QTest::addColumn<unsigned>("left");   // what the board reads left of the shelves' step

    QTest::newRow("a core-temperature step") << "combi 16000 ctc 6500" << 0u;
    QTest::newRow("a timed step") << "convection 20000 180" << 180u;
}

void TestKitchenFaults::lateStepBeforeTheStopIsNotTheNewStep()
{
    QFETCH(QString, shelves);
    QFETCH(unsigned, left);
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe holding = RecipeText::recipe(QStringLiteral("convection 19000 900"));
    rig.cooking.startCooking(&holding);
    readsFor(rig, 0, 1000);
    rig.cooking.stopCooking();
    readsFor(rig, 0, 400);
    Recipe recipe = RecipeText::recipe(shelves);
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    rig.cooking.startCooking(&recipe);
    const int afterStart = rig.link.steps.size();
    readsFor(rig, 5, 400, 900);
    readsFor(rig, 0, 400);
    readsFor(rig, 5, int(RecordWindow::WindowMs) * 2, left);
    QVERIFY2(newRunGoesOn(rig, canceled), qPrintable(newRunSeen(rig, canceled, afterStart)));
}

// A step runs, and the cook stops; the stop goes through but the board,
// late, shows it only later. The cook starts the same step again over the
// running board. What the board reads running, its time fitting the new
// step, is still the step of the run before; the idle of the stop that
// follows is that stop, and the new run goes on until the board runs its
// step.
void TestKitchenFaults::runningStepBeforeTheStopIsNotTheNewStep_data()
{
    QTest::addColumn<bool>("changeOnItsWay"); // the cook's change of the step refused before the stop

    QTest::newRow("the stop late") << false;                           // kitchen seeds 12430, 13420
    QTest::newRow("the stop late, a change on its way") << true;       // kitchen seed 5119
}

void TestKitchenFaults::runningStepBeforeTheStopIsNotTheNewStep()
{
    QFETCH(bool, changeOnItsWay);
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe before = RecipeText::recipe(QStringLiteral("convection 8350 19; convection 8150 30"));
    rig.cooking.startCooking(&before);
    readsFor(rig, 5, 1000, 19);
    if (changeOnItsWay) {
        Step changed(*before.getStep(0));
        changed.setTime(2);
        ++rig.link.failStepWrites;
        rig.cooking.updateCurrentStep(&changed, true);
        readsFor(rig, 5, 400, 18);
    }
    rig.cooking.stopCooking();
    readsFor(rig, 6, 400, 1);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 8350 2; convection 8150 30"));
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    rig.cooking.startCooking(&recipe);
    const int afterStart = rig.link.steps.size();
    readsFor(rig, 5, 800, 1);
    readsFor(rig, 0, 800);
    readsFor(rig, 5, 800, 2);
    QVERIFY2(canceled.isEmpty() && rig.cooking.getCookingState() == CookingManager::Cooking
                 && rig.cooking.currentRun() != 0,
             qPrintable(QStringLiteral("%1 cancel(s), the executor in state %2, run %3; records after the start: [%4]")
                            .arg(canceled.count())
                            .arg(int(rig.cooking.getCookingState()))
                            .arg(rig.cooking.currentRun())
                            .arg(recordsSince(rig.link.steps, afterStart).join(QLatin1Char(' ')))));
}

// An endless step runs (an extension's), and a new cooking's timed step
// goes over it. The board answers the write and never acts on it: it reads
// the endless step running, nothing left, as at the write. A timed step
// reads its time first, so that read is not the new step: the step goes
// again, and the board that then runs it shows it. (Kitchen seeds 14084,
// 15870.)
void TestKitchenFaults::endlessStepBeforeIsNotTheNewTimedStep()
{
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe endless = RecipeText::recipe(QStringLiteral("convection 17750 endless"));
    rig.cooking.startCooking(&endless);
    readsFor(rig, 5, 1000);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 17750 2"));
    const int afterStart = rig.link.steps.size();
    rig.cooking.startCooking(&recipe);
    // The endless step is of the same number: the new step goes again, with
    // its time, once its write is a lag old.
    readsFor(rig, 5, int(BoardModel::MaxLagMs) + 400);
    QVERIFY2(writesOfStep(rig.link.steps, afterStart, 1) == 2,
             qPrintable(QStringLiteral("records after the start: [%1]")
                            .arg(recordsSince(rig.link.steps, afterStart).join(QLatin1Char(' ')))));
    QSignalSpy finished(&rig.cooking, &CookingManager::cookingFinished);
    readsFor(rig, 5, 1000, 2);
    readsFor(rig, 5, 1000, 1);
    readsFor(rig, 10, 600);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(writesOfStep(rig.link.steps, afterStart, 1), 2);
}

// A pre-step preheats with much time left; the cook stops it, and the stop
// is refused. The cook starts a pre-step at the same set-point at once, and
// the board answers its write and never acts on it: it reads the pre-step
// before, its time left above the new one's. That read is not the new
// pre-step: it goes again, and the board that runs it shows its time.
// (Kitchen seed 11633.)
void TestKitchenFaults::prestepBeforeIsNotTheNewPrestep()
{
    ExecutorRig rig;
    rig.setChamber(10000);
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe before = RecipeText::recipe(QStringLiteral("convection 14150 60"));
    rig.cooking.startPreheatCooldown(&before, 115);
    readsFor(rig, 3, 800, 115);
    ++rig.link.failStepWrites;
    rig.cooking.stopCooking();
    readsFor(rig, 3, 400, 115);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 14150 60"));
    const int afterStart = rig.link.steps.size();
    rig.cooking.startPreheatCooldown(&recipe, 23);
    // The board may still run the pre-step before, of the same number: the
    // new one goes again, with its time, once its write is a lag old.
    readsFor(rig, 3, int(BoardModel::MaxLagMs) + 400, 115);
    const auto prestepWrites = [&] {
        return int(std::count_if(rig.link.steps.begin() + afterStart, rig.link.steps.end(), isPrestep));
    };
    QVERIFY2(prestepWrites() == 2,
             qPrintable(QStringLiteral("records after the start: [%1]")
                            .arg(recordsSince(rig.link.steps, afterStart).join(QLatin1Char(' ')))));
    readsFor(rig, 3, int(RecordWindow::WindowMs) * RecordWindow::MaxTries, 23);
    QCOMPARE(prestepWrites(), 2);
    QVERIFY(!RecordsNotTaken::isRaised(&rig.errors));
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::Preheat);
}

// The cook shortens the running step to the time it has left (55 s of
// 60); the board takes the change but its reply is lost, and its reads
// could be either. The change goes again at most as a record that keeps
// the time the board counts: the board never counts the step's time again
// from 55 s. (Kitchen seed 45.)
void TestKitchenFaults::changeTakenWithItsReplyLostCountsOnce()
{
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 18000 60"));
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    rig.cooking.startCooking(&recipe);
    for (unsigned left = 60; left > 55; --left)
        readsFor(rig, 5, 1000, left);
    const int from = rig.link.steps.size();
    Step changed(*recipe.getStep(0));
    changed.setTime(55);
    ++rig.link.failStepWrites;
    rig.cooking.updateCurrentStep(&changed, true);
    for (unsigned left = 55; left > 45; --left)
        readsFor(rig, 5, 1000, left);
    QStringList sent;
    bool keepsTime = true;
    for (int i = from; i < rig.link.steps.size(); ++i) {
        const Process& record = rig.link.steps.at(i);
        sent << QStringLiteral("%1 s, overwrite %2").arg(record.getTime()).arg(record.word(7));
        if (i > from)
            keepsTime = keepsTime && record.word(7) == 0;
    }
    QVERIFY2(rig.link.steps.size() > from && rig.link.steps.at(from).getTime() == 55,
             qPrintable(sent.join(QStringLiteral("; "))));
    QVERIFY2(keepsTime, qPrintable(sent.join(QStringLiteral("; "))));
    QCOMPARE(canceled.count(), 0);
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::Cooking);
}

// An endless step runs, and a new cooking's first step goes over it; its
// write is refused. The cook changes the temperature before the board shows
// the step. The change goes as the step, and so with the step's time to be
// taken: without it, a board running a step of the same number keeps that
// step's time (none left, for the endless step) and ends the new step at
// once, which then goes again and cooks twice. (Kitchen seed 5615.) A
// pre-step keeps its own time, not the recipe step's. (Kitchen seed 8836.)
void TestKitchenFaults::changeOfAnUnseenStepCarriesItsTime_data()
{
    QTest::addColumn<bool>("prestep");
    QTest::addColumn<unsigned>("time"); // every record of the step carries it
    QTest::newRow("a step") << false << 4u;
    QTest::newRow("a pre-step") << true << 23u;
}

void TestKitchenFaults::changeOfAnUnseenStepCarriesItsTime()
{
    QFETCH(bool, prestep);
    QFETCH(unsigned, time);
    ExecutorRig rig;
    rig.setChamber(2000);
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe endless = RecipeText::recipe(QStringLiteral("convection 14950 endless"));
    rig.cooking.startCooking(&endless);
    readsFor(rig, 5, 1000);
    Recipe recipe = RecipeText::recipe(QStringLiteral("steam 9350 4; convection 9000 30"));
    const int afterStart = rig.link.steps.size();
    ++rig.link.failStepWrites;
    if (prestep)
        rig.cooking.startPreheatCooldown(&recipe, 23);
    else
        rig.cooking.startCooking(&recipe);
    readsFor(rig, 5, 400);
    Step changed(*recipe.getStep(0));
    changed.setTemperature(9450);
    rig.cooking.updateCurrentStep(&changed, false);
    readsFor(rig, 5, int(BoardModel::MaxLagMs) + 400);
    QStringList records;
    bool everyOneTimed = true;
    for (int i = afterStart; i < rig.link.steps.size(); ++i) {
        const Process& record = rig.link.steps.at(i);
        records << QStringLiteral("%1/%2 time %3 overwrite %4")
                       .arg(int(record.getStopType()))
                       .arg(record.getTemperature())
                       .arg(record.getTime())
                       .arg(record.word(7));
        everyOneTimed = everyOneTimed && record.word(7) == 1 && record.getTime() == time;
    }
    QVERIFY2(records.size() >= 3 && everyOneTimed, qPrintable(records.join(QLatin1String(", "))));
}

// A pre-step goes to an idle board and its reply is lost; the reads fail
// for longer than the pre-step lasts. The board reads the wait for the next
// step: from idle nothing but the pre-step leads there, so it ran and ended,
// and it goes to the board once.
void TestKitchenFaults::prestepFromIdleEndedUnseenGoesOnce()
{
    ExecutorRig rig;
    rig.setChamber(2000);
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 15550 60; convection 15000 30"));
    const int afterStart = rig.link.steps.size();
    ++rig.link.failStepWrites;
    rig.cooking.startPreheatCooldown(&recipe, 2);
    rig.clock.advanceMsecs(4000);
    rig.setChamber(15550);
    readsFor(rig, 7, int(RecordWindow::WindowMs) * (RecordWindow::MaxTries + 1));
    QVERIFY2(rig.link.steps.size() - afterStart == 1 && !RecordsNotTaken::isRaised(&rig.errors),
             qPrintable(QStringLiteral("records after the start: [%1]")
                            .arg(recordsSince(rig.link.steps, afterStart).join(QLatin1Char(' ')))));
}

// A step runs with 6 s left, and the cook's stop of it is refused. The
// cook's new run's 2-s step loses its reply, and the board runs it: it
// reads 2 s left, then 1 s, less than the step before could have left by
// then. That is the new step, taken; the wait that follows is its end, and
// it goes to the board once. (Kitchen seed 7196.)
void TestKitchenFaults::newStepCountingBelowTheStepBeforeIsShown()
{
    ExecutorRig rig;
    Recipe before = RecipeText::recipe(QStringLiteral("convection 8350 19; convection 8150 30"));
    runWithItsStopRefused(rig, before, 6);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 5450 2; convection 5450 30"));
    const int afterStart = rig.link.steps.size();
    ++rig.link.failStepWrites;
    rig.cooking.startCooking(&recipe);
    readsFor(rig, 5, 400, 2);
    readsFor(rig, 5, 600, 1);
    readsFor(rig, 7, int(RecordWindow::WindowMs) * (RecordWindow::MaxTries + 1));
    QVERIFY2(writesOfStep(rig.link.steps, afterStart, 1) == 1,
             qPrintable(QStringLiteral("records after the start: [%1]")
                            .arg(recordsSince(rig.link.steps, afterStart).join(QLatin1Char(' ')))));
}

// The board runs a run's step, and the recipe of the run is replaced (a
// shelf taken off, the door closed): the step goes again as the new recipe
// has it. That write is refused, or the board answers it and never acts on
// it. The board then ends the step it runs. The update is of a step that
// has ended: it does not go again to the board, which it would start anew,
// and the run goes on as the board shows. Where the board may have run the
// update and ended it (its end read as the step's), the recipe updated
// once more, the door closing again, waits in the update's place, and the
// update, a lag old, counts as run. (Found by the kitchen on an interim form
// of these mends, seed 46; and seed 5415: a step to a core target ran
// twice.)
void TestKitchenFaults::updateOfAStepTheBoardEndedGoesNotAgain_data()
{
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<int>("end"); // what the board reads once the step has ended
    QTest::addColumn<bool>("refused"); // else answered and never acted on, and updated again
    // The board answers that it refused the write (else its reply is lost),
    // and the recipe is updated once more after the end.
    QTest::addColumn<bool>("refusalTold");

    QTest::newRow("refused: a last step, to a core target") << "convection 16000 ctc 6000" << 10 << true << false;
    QTest::newRow("refused: a middle step") << "convection 16000 600; convection 15000 600" << 7 << true << false;
    QTest::newRow("ignored: a last step, to a core target") << "convection 16000 ctc 6000" << 10 << false << false;
    QTest::newRow("ignored: a middle step, to a core target")
        << "convection 16000 ctc 6000; convection 15000 600" << 7 << false << false;
    // (Kitchen seed 34335.)
    QTest::newRow("refused, told: a last step, to a core target")
        << "convection 16000 ctc 6000" << 10 << true << true;
    QTest::newRow("refused, told: a middle step")
        << "convection 16000 600; convection 15000 600" << 7 << true << true;
}

void TestKitchenFaults::updateOfAStepTheBoardEndedGoesNotAgain()
{
    QFETCH(QString, recipe);
    QFETCH(int, end);
    QFETCH(bool, refused);
    QFETCH(bool, refusalTold);
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe cooking = RecipeText::recipe(recipe);
    rig.cooking.startCooking(&cooking);
    readsFor(rig, 5, 1000, 600);
    if (!refused)
        readsFor(rig, 6, 1000);
    QSignalSpy finished(&rig.cooking, &CookingManager::cookingFinished);
    Recipe updated = RecipeText::recipe(recipe);
    const int afterUpdate = rig.link.steps.size();
    rig.link.failuresRefused = refusalTold;
    if (refused)
        ++rig.link.failStepWrites;
    rig.cooking.updateCooking(&updated, 0);
    if (refusalTold) {
        readsFor(rig, 5, 400, 599);
        readsFor(rig, end, 1000);
        Recipe again = RecipeText::recipe(recipe);
        rig.cooking.updateCooking(&again, 0);
    } else if (refused) {
        readsFor(rig, 5, 400, 599);
    } else {
        // Within the update's lag the board reads the step's end; the
        // recipe is updated once more.
        readsFor(rig, end, 2000);
        Recipe again = RecipeText::recipe(recipe);
        rig.cooking.updateCooking(&again, 0);
    }
    // The board ends the step, and runs the next one once it is sent.
    for (int t = 0; t < int(RecordWindow::WindowMs) * (RecordWindow::MaxTries + 1); t += 200) {
        rig.clock.advanceMsecs(200);
        const bool next = writesOfStep(rig.link.steps, afterUpdate, 2) > 0;
        rig.board(next ? 5 : end, next ? 600 : 0);
    }
    const QString records = recordsSince(rig.link.steps, afterUpdate).join(QLatin1Char(' '));
    QVERIFY2(writesOfStep(rig.link.steps, afterUpdate, 1) == 1, qPrintable(records));
    QVERIFY2(!RecordsNotTaken::isRaised(&rig.errors), qPrintable(records));
    if (end == 10)
        QCOMPARE(finished.count(), 1);
    else
        QVERIFY2(writesOfStep(rig.link.steps, afterUpdate, 2) == 1, qPrintable(records));
}

// A preheat nears its end; the cook picks another recipe. The preheat's
// stop is refused, and the new recipe's cool-down goes: the board answers
// it and never acts on it. It reads the preheat running out, then its wait,
// on and on. That wait tells nothing of the cool-down, whose end is the
// oven ready: no guess counts it (not its write a lag old, not a window of
// reads that fit it). It goes until given up, the cook told; it is never
// announced ready. (Kitchen seed 26744.)
void TestKitchenFaults::waitOfThePrestepBeforeIsNoEndOfAnIgnoredPrestep()
{
    ExecutorRig rig;
    rig.setChamber(15000);
    rig.board(0);
    Recipe hot = RecipeText::recipe(QStringLiteral("convection 18000 60"));
    rig.cooking.startPreheatCooldown(&hot, 20);
    for (unsigned left = 20; left > 3; --left)
        readsFor(rig, 3, 1000, left);
    QSignalSpy ready(&rig.cooking, &CookingManager::prestepFinished);
    QSignalSpy unasked(&rig.cooking, &CookingManager::cookingEndedUnasked);
    rig.link.failStepWrites = 1;
    rig.cooking.stopCooking();
    rig.setChamber(18000);
    Recipe cool = RecipeText::recipe(QStringLiteral("convection 10000 60"));
    rig.cooking.startPreheatCooldown(&cool, 5);
    const int from = rig.link.steps.size();
    for (unsigned left = 3; left > 0; --left)
        readsFor(rig, 3, 1000, left);
    readsFor(rig, 7, int(RecordWindow::WindowMs) * (RecordWindow::MaxTries + 1) + int(BoardModel::MaxLagMs));
    const QString records = recordsSince(rig.link.steps, from).join(QLatin1Char(' '));
    QVERIFY2(ready.isEmpty(), qPrintable(records));
    QVERIFY2(RecordsNotTaken::isRaised(&rig.errors), qPrintable(records));
    QCOMPARE(unasked.count(), 1);
    QCOMPARE(unasked.first().first().toBool(), false);
}

// A pre-step heats; the cook stops and starts the same recipe again. The
// stop is refused, and so is every write of the new pre-step, changed by
// the cook meanwhile: the board heats on for the run before. Its reads fit
// the new pre-step as well as the old one, so they show neither. Given up,
// the new pre-step ends its run, the cook told, and the stop that follows
// ends the old pre-step on the board: the run does not go on as if the
// board ran its pre-step, and the old pre-step's wait is never announced as
// the oven ready. (Kitchen seed 39092.)
void TestKitchenFaults::prestepGivenUpOverTheRunBeforeEndsItsRun()
{
    ExecutorRig rig;
    rig.setChamber(15000);
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 22050 60; convection 4050 60"));
    rig.cooking.startPreheatCooldown(&recipe, 23);
    readsFor(rig, 3, 1000, 23);
    QSignalSpy ready(&rig.cooking, &CookingManager::prestepFinished);
    QSignalSpy unasked(&rig.cooking, &CookingManager::cookingEndedUnasked);
    rig.link.failStepWrites = 1000;
    rig.cooking.stopCooking();
    rig.cooking.startPreheatCooldown(&recipe, 23);
    Step changed(*recipe.getStep(0));
    changed.setTemperature(22150);
    rig.cooking.updateCurrentStep(&changed, false);
    const int from = rig.link.steps.size();
    readsFor(rig, 3, int(RecordWindow::WindowMs) * (RecordWindow::MaxTries + 1) + int(BoardModel::MaxLagMs), 23);
    prestepGivenUpOverTheWaitBefore(rig, from, ready, unasked);
}

// Step 1 ends and step 2, of 4 s, goes; its write goes through (or its
// reply is lost: the board may have taken it all the same). Every read
// fails while the board runs step 2 and ends it. Meanwhile the cook changes
// step 2's time: the write is refused, and the change goes as step 2 in its
// place. The good reads then show a wait that step 1's end and step 2's
// end explain alike. The board may have run step 2 and ended it: the change
// written again would run step 2 once more. It counts as run, and step 3
// goes. (Kitchen seeds 8428 and 392987.)
void TestKitchenFaults::changeOfAStepThatMayHaveRunGoesNotAgain()
{
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe recipe =
        RecipeText::recipe(QStringLiteral("convection 16000 600; convection 15000 4; convection 14000 600"));
    rig.cooking.startCooking(&recipe);
    readsFor(rig, 5, 1000, 2);
    const int beforeStep2 = rig.link.steps.size();
    QFETCH(bool, replyLost);
    if (replyLost)
        ++rig.link.failStepWrites;
    readsFor(rig, 7, 400);
    QCOMPARE(writesOfStep(rig.link.steps, beforeStep2, 2), 1);
    rig.link.statusRead = false;
    readsFor(rig, 5, 1000, 4);
    Step changed(*recipe.getStep(1));
    changed.setTime(119);
    ++rig.link.failStepWrites;
    rig.cooking.updateCurrentStep(&changed, true);
    readsFor(rig, 7, 4000);
    rig.link.statusRead = true;
    for (int t = 0; t < int(RecordWindow::WindowMs) * (RecordWindow::MaxTries + 1); t += 200) {
        rig.clock.advanceMsecs(200);
        const bool next = writesOfStep(rig.link.steps, beforeStep2, 3) > 0;
        rig.board(next ? 5 : 7, next ? 600 : 0);
    }
    const QString records = recordsSince(rig.link.steps, beforeStep2).join(QLatin1Char(' '));
    // Step 2, and its change refused; then step 3, once.
    QVERIFY2(writesOfStep(rig.link.steps, beforeStep2, 2) == 2, qPrintable(records));
    QVERIFY2(writesOfStep(rig.link.steps, beforeStep2, 3) == 1, qPrintable(records));
    QVERIFY2(!RecordsNotTaken::isRaised(&rig.errors), qPrintable(records));
}

// A core-temperature step runs; the door opens and its recipe is updated
// (the multi-shelf cooking's common recipe), so the step goes again, its
// write refused. The board reaches the core target and reads its finish,
// then a board reset reads idle, all within the record's window. The
// finish was the end of the step the board ran: the run finishes, once,
// and the step does not go again; nothing holds the oven. (Kitchen seed
// 89148.)
void TestKitchenFaults::updateOfAFinishedStepEndsWithAReset()
{
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe cooking = RecipeText::recipe(QStringLiteral("combi 16000 ctc 6500"));
    rig.cooking.startCooking(&cooking);
    readsFor(rig, 5, 1000);
    readsFor(rig, 6, 600);
    QSignalSpy finished(&rig.cooking, &CookingManager::cookingFinished);
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    Recipe updated = RecipeText::recipe(QStringLiteral("combi 16000 ctc 6500"));
    const int afterUpdate = rig.link.steps.size();
    ++rig.link.failStepWrites;
    rig.cooking.updateCooking(&updated, 0);
    readsFor(rig, 5, 200);
    readsFor(rig, 10, 600);
    rig.link.reportReset();
    readsFor(rig, 0, int(RecordWindow::WindowMs) * (RecordWindow::MaxTries + 1));
    const QString records = recordsSince(rig.link.steps, afterUpdate).join(QLatin1Char(' '));
    QVERIFY2(writesOfStep(rig.link.steps, afterUpdate, 1) == 1, qPrintable(records));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(canceled.count(), 0);
    QCOMPARE(rig.cooking.currentRun(), quint64(0));
}

// A holding step runs and its stop is refused. A new run's last step, to a
// core target, goes over it: the board takes it, the reply lost, and every
// write after it is refused. The board runs the step and finishes it; the
// panel cannot tell that finish from the step never taken, and gives the
// step up. The run ends once, cancelled, and nothing holds the oven once
// the give-up's stop shows. (Kitchen seed 18823.)
void TestKitchenFaults::giveUpOverTheRunsOwnFinishEndsItOnce()
{
    ExecutorRig rig;
    Recipe holding = RecipeText::recipe(QStringLiteral("convection 19000 900"));
    runWithItsStopRefused(rig, holding, 899);
    Recipe roast = RecipeText::recipe(QStringLiteral("convection 16000 ctc 6000"));
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    QSignalSpy finished(&rig.cooking, &CookingManager::cookingFinished);
    rig.link.failStepWrites = 1000;
    rig.cooking.startCooking(&roast);
    readsFor(rig, 5, 400, 0);
    readsFor(rig, 10, int(RecordWindow::WindowMs) * (RecordWindow::MaxTries + 1));
    rig.link.failStepWrites = 0;
    readsFor(rig, 0, int(RecordWindow::WindowMs) * 2);
    QCOMPARE(canceled.count() + finished.count(), 1);
    QVERIFY(!rig.cooking.holdsOven());
}

// The cook stops a cooking, the stop refused, and starts the same recipe
// at once: its step goes over the step the board runs on, first refused,
// then again, keeping the time the board counts (more left than the
// board's lag, so the write reaches the step running), and through. Before the
// board shows which of the two it runs, the cook sets the step's time anew,
// and the board reads its finish: whichever of the two it took last, the
// step of the new run has ended there. The run finishes, once; the cook's
// time, taken late, starts the step again on the finished board, and that
// is stopped, as a step of a run that has ended. (Kitchen seed 29733.)
void TestKitchenFaults::finishOfTheStepRunOnOverTheRunBeforeIsTheRunsFinish()
{
    ExecutorRig rig;
    Recipe first = RecipeText::recipe(QStringLiteral("convection 8250 12"));
    runWithItsStopRefused(rig, first, 11);
    Recipe second = RecipeText::recipe(QStringLiteral("convection 8250 12"));
    QSignalSpy finished(&rig.cooking, &CookingManager::cookingFinished);
    const int from = rig.link.steps.size();
    ++rig.link.failStepWrites;
    rig.cooking.startCooking(&second);
    for (unsigned left = 10; left >= 2; --left)
        readsFor(rig, 5, 1000, left);
    QVERIFY2(writesOfStep(rig.link.steps, from, 1) >= 2 && !keepsRunningTime(rig.link.steps.at(from))
                 && keepsRunningTime(rig.link.steps.last()),
             qPrintable(QStringLiteral("records of the new run: [%1]")
                            .arg(recordsSince(rig.link.steps, from).join(QLatin1Char(' ')))));
    Step changed(*second.getStep(0));
    changed.setTime(75);
    rig.cooking.updateCurrentStep(&changed, true);
    readsFor(rig, 5, 600, 1);
    readsFor(rig, 10, 400);
    const int atFinish = rig.link.steps.size();
    QCOMPARE(finished.count(), 1);
    readsFor(rig, 5, int(RecordWindow::WindowMs) * 2, 75);
    changed.setTime(57);
    rig.cooking.updateCurrentStep(&changed, true);
    const QString records = recordsSince(rig.link.steps, atFinish).join(QLatin1Char(' '));
    QVERIFY2(rig.link.steps.size() > atFinish, qPrintable(records));
    for (int i = atFinish; i < rig.link.steps.size(); ++i)
        QVERIFY2(isStop(rig.link.steps[i]), qPrintable(records));
    QCOMPARE(finished.count(), 1);
}

// As above, but the stop goes through, late: the board may end the step it
// runs, take the stop, then the new run's very same record, and cook it
// from the start. The finish read while the stop may still come is the run
// before's: the new run goes on, and finishes once, at its own end.
void TestKitchenFaults::finishBeforeTheLateStopIsNotTheNewRunsFinish()
{
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe first = RecipeText::recipe(QStringLiteral("convection 8250 5"));
    rig.cooking.startCooking(&first);
    readsFor(rig, 5, 1000, 5);
    rig.cooking.stopCooking();
    readsFor(rig, 5, 200, 4);
    Recipe second = RecipeText::recipe(QStringLiteral("convection 8250 5"));
    QSignalSpy finished(&rig.cooking, &CookingManager::cookingFinished);
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    rig.cooking.startCooking(&second);
    for (unsigned left = 4; left >= 1; --left)
        readsFor(rig, 5, 1000, left);
    readsFor(rig, 10, 400);
    QCOMPARE(finished.count(), 0);
    readsFor(rig, 0, 400);
    readsFor(rig, 5, 1000, 5);
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::Cooking);
    for (unsigned left = 4; left >= 1; --left)
        readsFor(rig, 5, 1000, left);
    readsFor(rig, 10, int(RecordWindow::WindowMs));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(canceled.count(), 0);
}

// A last step to a core target finishes, told. The multi-shelf cooking
// goes on with the shelves still cooking: a timed step of 346 s over the
// finished board. The core-target step, sent late, runs once more and
// reads nothing left, then its finish; only then does the board take the
// timed step. A timed step reads its time first: the read of nothing left
// is not it, and the finish after it is not its end. The core-target step
// went again, its first write refused, or its recipe was sent again just
// before the timed step: its last write counts.
void TestKitchenFaults::lateRecordWithNothingLeftIsNotTheNewTimedStep_data()
{
    QTest::addColumn<bool>("resent");
    QTest::newRow("sent again just before") << false;   // kitchen seed 25340
    QTest::newRow("refused once, written again") << true; // kitchen seed 13013
}

void TestKitchenFaults::lateRecordWithNothingLeftIsNotTheNewTimedStep()
{
    QFETCH(bool, resent);
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe roast = RecipeText::recipe(QStringLiteral("convection 16000 ctc 6000"));
    if (resent)
        ++rig.link.failStepWrites;
    rig.cooking.startCooking(&roast);
    if (resent) {
        const int writes = rig.link.steps.size();
        readsFor(rig, 0, int(RecordWindow::WindowMs) + 200);
        QCOMPARE(rig.link.steps.size(), writes + 1);
    }
    readsFor(rig, 5, 1000, 0);
    QSignalSpy finished(&rig.cooking, &CookingManager::cookingFinished);
    readsFor(rig, 10, 400);
    QCOMPARE(finished.count(), 1);
    Recipe ham = RecipeText::recipe(QStringLiteral("convection 16000 346"));
    const int afterUpdate = rig.link.steps.size();
    if (!resent) {
        Recipe again = RecipeText::recipe(QStringLiteral("convection 16000 ctc 6000"));
        rig.cooking.updateCooking(&again, 0);
    }
    rig.cooking.updateCooking(&ham, 0);
    readsFor(rig, 5, 400, 0);
    readsFor(rig, 10, 400);
    readsFor(rig, 5, int(RecordWindow::WindowMs) + 400, 345);
    const QString records = recordsSince(rig.link.steps, afterUpdate).join(QLatin1Char(' '));
    QVERIFY2(finished.count() == 1, qPrintable(records));
    QVERIFY2(std::none_of(rig.link.steps.begin() + afterUpdate, rig.link.steps.end(), isStop), qPrintable(records));
    QVERIFY(rig.cooking.holdsOven());
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::Cooking);
}

// A step or pre-step goes through unseen (the reads fail); the cook changes
// its time, and the last change's write fails (its reply lost: the board
// took it). The first good read, later than the board takes any write and
// sooner than the record that went through can run out, is the wait for
// the next step: only a change the board took ends there, so the step is
// not written again and the run goes on once.
void TestKitchenFaults::waitSoonerThanTheRecordThroughCanEndIsTheChangeEnded_data()
{
    QTest::addColumn<bool>("prestep");
    QTest::addColumn<QList<int>>("times"); // the cook's changes of the time; the last one's write fails
    QTest::addColumn<int>("before");       // the board's state before the run

    QTest::newRow("step, its change lost") << false << QList<int> { 1 } << 0; // kitchen seed 22243
    // Over the finish of the run before. (Kitchen seed 18444.)
    QTest::newRow("pre-step, a change through, one refused") << true << QList<int> { 1, 5 } << 10;
}

void TestKitchenFaults::waitSoonerThanTheRecordThroughCanEndIsTheChangeEnded()
{
    QFETCH(bool, prestep);
    QFETCH(QList<int>, times);
    QFETCH(int, before);
    ExecutorRig rig;
    rig.board(before);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 17050 86; convection 17150 29"));
    QSignalSpy prestepFinished(&rig.cooking, &CookingManager::prestepFinished);
    const int from = rig.link.steps.size();
    if (prestep)
        rig.cooking.startPreheatCooldown(&recipe, 23);
    else
        rig.cooking.startCooking(&recipe);
    for (int i = 0; i < times.size(); ++i) {
        rig.clock.advanceMsecs(1000);
        Step changed(*recipe.getStep(0));
        changed.setTime(times[i]);
        if (i == times.size() - 1)
            ++rig.link.failStepWrites;
        rig.cooking.updateCurrentStep(&changed, true);
    }
    rig.clock.advanceMsecs(4000);
    rig.setChamber(17050);
    readsFor(rig, 7, int(RecordWindow::WindowMs));
    const QString records = recordsSince(rig.link.steps, from).join(QLatin1Char(' '));
    QVERIFY2(writesOfStep(rig.link.steps, from, 1) == 1 + times.size(), qPrintable(records));
    if (prestep)
        QVERIFY2(prestepFinished.count() == 1 && rig.cooking.getCookingState() == CookingManager::WaitForUserFeedback,
                 qPrintable(records));
    else
        QVERIFY2(rig.link.steps.last().getStepIndex() == 2, qPrintable(records));
}

// The cook skips the pre-step; the step goes through unseen (the reads
// fail), the cook lengthens it, and the board answers the change but never
// acts on it. The first good reads,
// once the step that went through can have run out, show the wait for the
// next step; the change, had the board acted on it, would run still. The
// wait is the step's own end: it is not written again, and the run goes on
// once. (Kitchen seed 50022.)
void TestKitchenFaults::waitOfTheStepThroughIsItsEndWhenItsChangeShowsNothing()
{
    ExecutorRig rig;
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 21350 5; convection 3750 13"));
    rig.cooking.startPreheatCooldown(&recipe, 23);
    readsFor(rig, 3, 400, 23);
    const int from = rig.link.steps.size();
    rig.cooking.skipPrestep();
    rig.clock.advanceMsecs(4000);
    Step changed(*recipe.getStep(0));
    changed.setTime(72);
    rig.cooking.updateCurrentStep(&changed, true);
    rig.clock.advanceMsecs(2000);
    readsFor(rig, 7, int(RecordWindow::WindowMs) + 400);
    const QString records = recordsSince(rig.link.steps, from).join(QLatin1Char(' '));
    QVERIFY2(writesOfStep(rig.link.steps, from, 1) == 2, qPrintable(records));
    QVERIFY2(rig.link.steps.last().getStepIndex() == 2, qPrintable(records));
}

// The board resets, unread, as the cook changes the running step; the
// change's reply is lost. The idle read ends the run; the board takes the
// change late, from idle, and runs the step out: its wait starts no next
// step of the run that is over. (Kitchen seed 16580.)
void TestKitchenFaults::waitOfAChangeCrossingAResetStartsNoNextStep()
{
    ExecutorRig rig;
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 20850 40; convection 20650 23"));
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    rig.cooking.startCooking(&recipe);
    readsFor(rig, 5, 1000, 39);
    Step changed(*recipe.getStep(0));
    changed.setTime(4);
    ++rig.link.failStepWrites;
    const int from = rig.link.steps.size();
    rig.cooking.updateCurrentStep(&changed, true);
    readsFor(rig, 0, 400);
    QCOMPARE(canceled.count(), 1);
    readsFor(rig, 5, 2000, 2);
    readsFor(rig, 7, int(RecordWindow::WindowMs));
    for (int i = from + 1; i < rig.link.steps.size(); ++i)
        QVERIFY2(isStop(rig.link.steps[i]), qPrintable(QStringLiteral("records after the change: [%1]")
                                                           .arg(recordsSince(rig.link.steps, from).join(QLatin1Char(' ')))));
    QCOMPARE(canceled.count(), 1);
}

// A step runs on a late board, and a record no read tells from it goes over
// it: a new run's same step (its first tries refused, the last through,
// and the door holds the running step until its time fits the new one), or
// the same step written again. The reads of the running step fit both, and
// the newer counts as the one the board runs, though its write may not have
// reached the board yet. That run ends (the cook's stop, or its finish and
// the stop), and a new run starts over it. The board then takes the late
// write and runs the step again, from its start or after its finish: that
// read is the late record, not the new run's step, and the idle that
// follows is the stop. The new run goes on until the board runs its step.
// (Kitchen seeds 18407, 22518.)
void TestKitchenFaults::lateWriteOfARecordTakenForItsAlikeIsNotTheNewRun_data()
{
    QTest::addColumn<QString>("step");   // the step that runs
    QTest::addColumn<bool>("sameRun");   // the alike record: the same step written again (else a new run's)
    QTest::addColumn<unsigned>("left");  // what the board reads of the step taken anew
    QTest::addColumn<QString>("next");   // the step of the run started last
    // The board reads the end of the step until so long after the alike
    // record's write, then takes that write (0: as soon as the run started
    // last is written).
    QTest::addColumn<int>("takenAfterMs");

    QTest::newRow("a timed step, a new run's over it")
        << "convection 19000 900" << false << 900u << "convection 19000 900" << 0;
    QTest::newRow("a core-temperature step written again, taken after its finish")
        << "combi 16000 ctc 6500" << true << 0u << "convection 19000 900" << 0;
    // The last read of the end was read just before the take: the write is
    // a lag old at the read that shows the step again, yet came after that
    // end. (Kitchen seed 705581.)
    QTest::newRow("the same, taken just before a lag after its write")
        << "combi 16000 ctc 6500" << true << 0u << "convection 19000 900" << int(BoardModel::MaxLagMs) - 200;
}

void TestKitchenFaults::lateWriteOfARecordTakenForItsAlikeIsNotTheNewRun()
{
    QFETCH(QString, step);
    QFETCH(bool, sameRun);
    QFETCH(unsigned, left);
    QFETCH(QString, next);
    QFETCH(int, takenAfterMs);
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe first = RecipeText::recipe(step);
    rig.cooking.startCooking(&first);
    // The board runs the first record, counting its time down while the door
    // is shut (a core-temperature step reads nothing left).
    qint64 countedMs = 0;
    const auto runs = [&](int state) {
        rig.clock.advanceMsecs(200);
        countedMs += state == 5 ? 200 : 0;
        const unsigned counted = unsigned(countedMs / 1000);
        rig.board(state, left > counted ? left - counted : 0);
    };
    for (int ms = 0; ms < 4000; ms += 200)
        runs(5);
    Recipe alike = RecipeText::recipe(step);
    QSignalSpy shown(&rig.cooking, &CookingManager::stepShown);
    const qint64 alikeWrittenMs = rig.clock.monotonicMsecs();
    if (sameRun) {
        rig.cooking.updateCooking(&alike, 0);
        for (int ms = 0; ms < 1000; ms += 200)
            runs(5);
        readsFor(rig, 10, 600);
    } else {
        rig.link.failStepWrites += RecordWindow::MaxTries - 1;
        const int before = rig.link.steps.size();
        rig.cooking.startCooking(&alike);
        for (int ms = 0; ms < int(BoardModel::MaxLagMs) * RecordWindow::MaxTries
             && rig.link.steps.size() - before < RecordWindow::MaxTries;
             ms += 200)
            runs(5);
        for (int ms = 0; ms < int(BoardModel::MaxLagMs) / 2 && shown.isEmpty(); ms += 200)
            runs(6);
    }
    QVERIFY2(sameRun ? rig.cooking.getCookingState() == CookingManager::Finished : shown.count() == 1,
             qPrintable(QStringLiteral("the executor in state %1, the new run's step shown %2 time(s)")
                            .arg(int(rig.cooking.getCookingState()))
                            .arg(shown.count())));
    rig.cooking.stopCooking();
    Recipe last = RecipeText::recipe(next);
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    rig.cooking.startCooking(&last);
    const int afterStart = rig.link.steps.size();
    if (takenAfterMs > 0)
        readsFor(rig, 10, int(alikeWrittenMs + takenAfterMs - rig.clock.monotonicMsecs()));
    readsFor(rig, 5, 400, left);
    readsFor(rig, 0, 400);
    readsFor(rig, 5, 1000, 900);
    QVERIFY2(newRunGoesOn(rig, canceled), qPrintable(newRunSeen(rig, canceled, afterStart)));
}

// ------------------------------------------------------------- manual cooking

void TestKitchenFaults::stopEndsOnlyARunOfTheManager_data()
{
    QTest::addColumn<QString>("run");      // "other": the executor cooks for another page; "finished"
    QTest::addColumn<QString>("expected"); // the manager's ends after Stop on the page

    // Quick start's holding step goes on while the page shows Stop: the
    // manual cooking has no run to end. (Kitchen seed 2.)
    QTest::newRow("the executor cooks another page's run") << "other" << "";
    // The page's finished state confirms the end once. (Kitchen seed 31.)
    QTest::newRow("a finished manual cooking") << "finished" << "cookingFinishedConfirmed()";
}

void TestKitchenFaults::stopEndsOnlyARunOfTheManager()
{
    QFETCH(QString, run);
    QFETCH(QString, expected);

    CookingRunRig rig;
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 18050 60"));
    rig.manager.setRecipe(&recipe);
    if (run == QLatin1String("other")) {
        Recipe holding = RecipeText::recipe(QStringLiteral("convection 16000 900 fan 1"));
        rig.cooking.startCooking(&holding);
        rig.board(5, 900);
    } else {
        rig.start();
        rig.board(5, 60);
        rig.board(10);
    }
    rig.log.clear();
    emit rig.page.stopButtonClicked();
    QStringList ends;
    for (const QString& entry : rig.log) {
        if (entry == QLatin1String("cookingCanceled()") || entry == QLatin1String("cookingFinishedConfirmed()"))
            ends << entry;
    }
    QCOMPARE(ends.join(QLatin1Char(' ')), expected);
}

void TestKitchenFaults::editAfterStopGoesNowhere_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("time") << "time";
    QTest::newRow("temperature") << "temperature";
}

// The cook taps Stop, the stop is refused (or the board is late), and the
// cook sets the next cooking's time or temperature on the page at once:
// nothing but the stop goes to the board. (Kitchen seeds 8, 34.)
void TestKitchenFaults::editAfterStopGoesNowhere()
{
    QFETCH(QString, edit);

    CookingRunRig rig;
    Recipe recipe = RecipeText::recipe(QStringLiteral("steam 3550 84"));
    rig.manager.setRecipe(&recipe);
    rig.start();
    rig.board(5, 84);
    ++rig.link.failStepWrites;
    emit rig.page.stopButtonClicked();
    const int afterStop = rig.link.steps.size();
    if (edit == QLatin1String("time"))
        emit rig.page.timeChanged(56);
    else
        emit rig.page.temperatureChanged(3650);
    rig.clock.advanceMsecs(200);
    rig.board(5, 80);
    for (int i = afterStop; i < rig.link.steps.size(); ++i)
        QVERIFY2(isStop(rig.link.steps[i]), qPrintable(QStringLiteral("records after the stop: [%1]")
                                                           .arg(recordsSince(rig.link.steps, afterStop)
                                                                    .join(QLatin1Char(' ')))));
}

// The shelf timers extend a confirmed cooking with its last step, endless:
// the cook's edit of the page's recipe, for the next cooking, changes
// nothing on the board. (Kitchen seed 993.)
void TestKitchenFaults::editDuringAnExtensionGoesNowhere()
{
    CookingRunRig rig;
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 15850 60"));
    finishWithATimerRunning(rig, recipe, 60);
    QVERIFY(rig.trays.isExtendingCooking());
    emit rig.page.confirmFinishedClicked();
    rig.board(5);
    const int before = rig.link.steps.size();
    QVERIFY2(before > 0 && int(rig.link.steps.last().getStopType()) == 9,
             qPrintable(recordsSince(rig.link.steps, 0).join(QLatin1Char(' '))));
    emit rig.page.temperatureChanged(16150);
    emit rig.page.timeChanged(41);
    QVERIFY2(rig.link.steps.size() == before,
             qPrintable(QStringLiteral("records after the edits: [%1]")
                            .arg(recordsSince(rig.link.steps, before).join(QLatin1Char(' ')))));
}

// A manual cooking finishes while a shelf timer still runs; the cook does
// not go on with the extension but starts a new cooking, whose pre-step
// runs. The extension belonged to the run that finished: the last timer
// stopped (or the page left) sends no end of a step into the new run's
// pre-step. (Kitchen seeds 690, 1025.)
void TestKitchenFaults::extensionEndsWithTheRunThatFinished()
{
    CookingRunRig rig;
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 15850 60"));
    finishWithATimerRunning(rig, recipe, 60);
    QVERIFY(rig.trays.isExtendingCooking());
    Recipe next = RecipeText::recipe(QStringLiteral("convection 25150 60"));
    rig.cooking.startPreheatCooldown(&next, 300);
    rig.board(3, 300);
    const int before = rig.link.steps.size();
    rig.trays.stopTimer(1);
    rig.leavePage(SibAdapter::OperatingMode::MainScreen);
    rig.board(3, 300);
    const QStringList sent = recordsSince(rig.link.steps, before);
    QVERIFY2(!rig.trays.isExtendingCooking() && sent.filter(QRegularExpression(QStringLiteral("^0/[68]/"))).isEmpty(),
             qPrintable(QStringLiteral("extending %1; records after the pre-step: [%2]")
                            .arg(rig.trays.isExtendingCooking())
                            .arg(sent.join(QLatin1Char(' ')))));
}

void TestKitchenFaults::pageStopEndsTheExtension_data()
{
    QTest::addColumn<bool>("afterStart"); // Start tapped first: the page waits for the load
    QTest::addColumn<int>("boardAtStop"); // what the board reads after the cook went on

    QTest::newRow("from the idle page") << false << 5;
    // Start sends nothing while the page waits for the load: the Stop that
    // follows stops the oven all the same. (Kitchen seeds 663, 794, 1675.)
    QTest::newRow("while the page waits for the load") << true << 5;
    // The board never showed the endless step: it reads idle at the Stop
    // already, and no change to idle follows the stop to end the run; the
    // stop counts once the board has had its time to take it. (Kitchen seed
    // 44064.)
    QTest::newRow("the board idle before it showed the endless step") << false << 0;
    QTest::newRow("the board idle, the page waiting for the load") << true << 0;
}

// The cook goes on with the shelf timers' extension; the page is idle while
// its endless step runs. The cook's Stop on the page stops the oven: the
// endless step is stopped and the extension is over, so the timer that runs
// out later sends no end of a step that no longer runs.
void TestKitchenFaults::pageStopEndsTheExtension()
{
    QFETCH(bool, afterStart);
    QFETCH(int, boardAtStop);

    CookingRunRig rig;
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 15850 60"));
    finishWithATimerRunning(rig, recipe, 60);
    emit rig.page.confirmFinishedClicked();
    rig.board(boardAtStop);
    QVERIFY(rig.trays.isExtendingCooking());
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    if (afterStart) {
        emit rig.page.startButtonClicked();
        QVERIFY2(rig.page.activeStates().contains(QStringLiteral("LoadWait")),
                 qPrintable(rig.page.activeStates().join(QLatin1Char(','))));
    }
    const int before = rig.link.steps.size();
    emit rig.page.stopButtonClicked();
    // The board, late, still runs the endless step (or still reads idle)
    // while the timer runs out.
    rig.board(boardAtStop);
    for (int i = 0; i < 600; ++i)
        rig.trayTick->fire();
    // The board shows the stop.
    readsFor(rig, 0, int(BoardModel::MaxLagMs) + 400);
    QVERIFY2(!rig.trays.isExtendingCooking()
                 && recordsSince(rig.link.steps, before) == QStringList { QStringLiteral("0/0/0") },
             qPrintable(timersAfterStop(rig, before)));
    // The extension's run ends once, and nothing holds the oven for it.
    QCOMPARE(canceled.count(), 1);
    QVERIFY(!rig.cooking.holdsOven());
}

// The cook's Stop of a manual cooking with a shelf timer running is
// refused, and the board ends the step before it takes the stop again. The
// finish it reads is of a run that is over: the timers ended with it, and
// no extension goes on that the oven would be held for, with no run left
// that a Stop could end. (Kitchen seed 1937.)
void TestKitchenFaults::stopCrossedByTheFinishEndsTheTimers()
{
    CookingRunRig rig;
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 15850 60"));
    rig.manager.setRecipe(&recipe);
    emit rig.trayView.trayTimerSetup(1, 600);
    rig.start();
    rig.board(5, 60);
    for (int i = 0; i < 59; ++i)
        rig.trayTick->fire();
    const int before = rig.link.steps.size();
    ++rig.link.failStepWrites;
    emit rig.page.stopButtonClicked();
    readsFor(rig, 10, 4000);
    readsFor(rig, 0, 1000);
    QVERIFY2(!rig.trays.isExtendingCooking() && rig.trays.getNumOfRunningTimer() == 0
                 && std::all_of(rig.link.steps.begin() + before, rig.link.steps.end(), isStop),
             qPrintable(timersAfterStop(rig, before)));
}

// A manual cooking's pre-step is left behind (the cook went to another
// page, whose run took the executor over): that run's steps are not the
// manual cooking's start. (Kitchen seed 117.)
void TestKitchenFaults::prestepLeftBehindTakesNoOtherRun()
{
    CookingRunRig rig;
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 20650 60"));
    rig.manager.setRecipe(&recipe);
    rig.manager.startPreheatCooldown();
    rig.log.clear();
    Recipe holding = RecipeText::recipe(QStringLiteral("convection 16000 900 fan 1"));
    rig.cooking.startCooking(&holding);
    rig.board(5, 900);
    QVERIFY2(!rig.log.contains(QStringLiteral("cookingStarted()")), qPrintable(rig.log.join(QLatin1Char(' '))));
}

// The cook stops a pre-step and starts a new one at once, while the board,
// late, still reads the old pre-step: the new record counts on its write.
// The idle that the board then shows is the panel's own stop taking effect,
// not the end of the new pre-step, which the board runs right after.
// (Kitchen seed 131.)
void TestKitchenFaults::newPrestepOutlivesTheIdleOfTheStopBefore()
{
    CookingRunRig rig;
    rig.config.tunables.setWord(158, 0x0101);
    rig.config.announce();
    rig.setChamber(2500);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 18850 12; convection 18950 32"));
    rig.manager.setRecipe(&recipe);
    emit rig.page.startButtonClicked();
    QVERIFY2(rig.page.activeStates().contains(QStringLiteral("Preheat")),
             qPrintable(rig.page.activeStates().join(QLatin1Char(','))));
    readsFor(rig, 3, 1000, 23);
    emit rig.page.stopButtonClicked();
    readsFor(rig, 3, 400, 23);
    emit rig.page.startButtonClicked();
    const int afterStart = rig.link.steps.size();
    rig.log.clear();
    readsFor(rig, 3, 400, 23);
    readsFor(rig, 0, 400);
    readsFor(rig, 3, 1000, 23);
    QVERIFY2(!rig.log.contains(QStringLiteral("cookingCanceled()")), qPrintable(rig.log.join(QLatin1Char(' '))));
    QVERIFY2(rig.page.activeStates().contains(QStringLiteral("Preheat")),
             qPrintable(rig.page.activeStates().join(QLatin1Char(','))));
    QVERIFY(rig.manager.isIndividualCooking());
    // Nothing of the new pre-step goes again: the board runs it.
    QVERIFY2(rig.link.steps.size() == afterStart,
             qPrintable(QStringLiteral("records after the start: [%1]")
                            .arg(recordsSince(rig.link.steps, afterStart).join(QLatin1Char(' ')))));
}

// The cook stops a manual cooking while no status read comes through, and
// the board resets meanwhile; Start, the chamber cold, preheats for the
// same three steps. The status reads come back with the reset flag and the
// board idle, which the stop of the run before explains, then the board
// shows the pre-step (its record taken late) and its wait. That stop ends
// nothing of the new run: the pre-step's wait is its end, the page waits
// for the load, and no step of the recipe goes (it took the wait for the
// end of the first step and sent the second). (Kitchen seed 1506000.)
void TestKitchenFaults::prestepOverAResetOutlivesTheStopBeforeShown()
{
    CookingRunRig rig;
    rig.setChamber(2500);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 14050 94; steam 4150 17; convection 13550 25"));
    rig.manager.setRecipe(&recipe);
    rig.start();
    readsFor(rig, 5, 1000, 94);
    QVERIFY(rig.page.activeStates().contains(QStringLiteral("Cooking")));
    emit rig.page.stopButtonClicked();
    // The oven offers a preheat now; the cook raises the set-point.
    rig.config.tunables.setWord(158, 0x0101);
    rig.config.announce();
    emit rig.page.temperatureChanged(14150);
    rig.clock.advanceMsecs(4600);
    const int afterStart = rig.link.steps.size();
    emit rig.page.startButtonClicked();
    const auto seen = [&rig, afterStart] {
        return QStringLiteral("page %1, executor state %2 run %3 step %4; records after the Start: [%5]")
            .arg(rig.page.activeStates().join(QLatin1Char(',')))
            .arg(int(rig.cooking.getCookingState()))
            .arg(rig.cooking.currentRun())
            .arg(rig.cooking.getCurrentStepIndex())
            .arg(recordsSince(rig.link.steps, afterStart).join(QLatin1Char(' ')));
    };
    QVERIFY2(rig.page.activeStates().contains(QStringLiteral("Preheat"))
                 && recordsSince(rig.link.steps, afterStart).size() == 1 && isPrestep(rig.link.steps.last()),
             qPrintable(seen()));
    // The reads come back a second later; the board reads idle until the
    // stop may have come no more.
    rig.clock.advanceMsecs(1000);
    rig.boardReset();
    readsFor(rig, 0, int(BoardModel::MaxLagMs) - 4600 - 1000 + 600);
    readsFor(rig, 3, 1000, 23);
    QVERIFY2(rig.cooking.isInPrestep() && rig.cooking.getCookingState() == CookingManager::Preheat, qPrintable(seen()));
    rig.setChamber(14150);
    readsFor(rig, 3, 22000, 10);
    readsFor(rig, 7, 1000);
    QVERIFY2(rig.cooking.getCookingState() == CookingManager::WaitForUserFeedback
                 && rig.page.activeStates().contains(QStringLiteral("LoadWait"))
                 && recordsSince(rig.link.steps, afterStart).size() == 1,
             qPrintable(seen()));
    // The load: the recipe goes from its first step.
    rig.setDoorOpen(true);
    rig.setDoorOpen(false);
    QVERIFY2(rig.page.activeStates().contains(QStringLiteral("Cooking")) && rig.link.steps.last().getStepIndex() == 1
                 && !isPrestep(rig.link.steps.last()),
             qPrintable(seen()));
}

// The shelf timers extend a confirmed cooking with its last step, endless;
// the cook starts a manual cooking over it, then stops the last shelf
// timer. The extension is over with the run that replaced it: its end (a
// step without algorithm) does not reach the manual cooking. (Kitchen seeds
// 137, 1349.)
void TestKitchenFaults::manualCookingOverAnExtensionTakesNoEndOfIt()
{
    CookingRunRig rig;
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 15950 3"));
    finishWithATimerRunning(rig, recipe, 3);
    QVERIFY(rig.trays.isExtendingCooking());
    emit rig.page.confirmFinishedClicked();
    rig.board(5);
    QVERIFY(rig.trays.isExtendingCooking());
    rig.start();
    QVERIFY(rig.manager.isIndividualCooking());
    const int afterStart = rig.link.steps.size();
    rig.log.clear();
    rig.board(5, 3);
    emit rig.trayView.trayTimerStopped(1);
    rig.trayTick->fire();
    for (int i = afterStart; i < rig.link.steps.size(); ++i)
        QVERIFY2(int(rig.link.steps[i].getProcessType()) != 0,
                 qPrintable(QStringLiteral("records after the manual start: [%1]")
                                .arg(recordsSince(rig.link.steps, afterStart).join(QLatin1Char(' ')))));
    QVERIFY2(!rig.log.contains(QStringLiteral("cookingCanceled()")), qPrintable(rig.log.join(QLatin1Char(' '))));
}

// The extension's endless step, its end owed to a late board, ends there
// while a shelf timer set during it still runs: the timers would go on again once the cook
// confirms. The cook starts a new manual cooking instead. That run is no
// extension: the timer that runs out in it ends none of its steps, and the
// run goes on. (Kitchen seed 33.)
void TestKitchenFaults::newCookingTakesNoExtensionOfTheRunBefore()
{
    CookingRunRig rig;
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 15950 3"));
    finishWithATimerRunning(rig, recipe, 3);
    emit rig.page.confirmFinishedClicked();
    // The last timer stops before the late board shows the endless step:
    // the step's end goes once it does.
    emit rig.trayView.trayTimerStopped(1);
    rig.board(5);
    emit rig.trayView.trayTimerSetup(2, 5);
    rig.board(10);
    QVERIFY2(rig.trays.isExtendingCooking(), "the timer set during the extension goes on after its end");
    Recipe next = RecipeText::recipe(QStringLiteral("convection 16250 900"));
    rig.manager.setRecipe(&next);
    rig.start();
    QVERIFY(rig.manager.isIndividualCooking());
    const int afterStart = rig.link.steps.size();
    rig.log.clear();
    rig.board(5, 900);
    for (int i = 0; i < 8; ++i)
        rig.trayTick->fire();
    rig.board(5, 892);
    const QStringList sent = recordsSince(rig.link.steps, afterStart);
    QVERIFY2(!rig.trays.isExtendingCooking() && sent.filter(QRegularExpression(QStringLiteral("^0/"))).isEmpty(),
             qPrintable(QStringLiteral("extending %1; records after the start: [%2]")
                            .arg(rig.trays.isExtendingCooking())
                            .arg(sent.join(QLatin1Char(' ')))));
    QVERIFY2(!rig.log.contains(QStringLiteral("cookingCanceled()")), qPrintable(rig.log.join(QLatin1Char(' '))));
    QVERIFY(rig.manager.isIndividualCooking());
}

// The preheat runs, the cook skips it and loads the oven: the cooking's
// step goes out, the board (still preheating) has not shown it yet. The cook
// leaves the page and comes back: the page shows the cooking, whose finish
// it then shows, not the preheat. (Kitchen seed 1013.)
void TestKitchenFaults::pageReturnedToAfterTheLoadShowsTheCooking()
{
    CookingRunRig rig;
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 14750 4"));
    skipThePrestep(rig, recipe, 2500, 3, 4);
    rig.setDoorOpen(true);
    rig.setDoorOpen(false);
    QVERIFY2(rig.page.activeStates().contains(QStringLiteral("Cooking")),
             qPrintable(rig.page.activeStates().join(QLatin1Char(','))));
    rig.board(3, 4);
    rig.leavePage(SibAdapter::OperatingMode::MainScreen);
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    emit rig.page.screenEntered();
    QVERIFY2(rig.page.activeStates().contains(QStringLiteral("Cooking")),
             qPrintable(rig.page.activeStates().join(QLatin1Char(','))));
    readsFor(rig, 5, 1000, 4);
    readsFor(rig, 10, 400);
    QVERIFY2(rig.page.activeStates().contains(QStringLiteral("Finished")),
             qPrintable(rig.page.activeStates().join(QLatin1Char(','))));
}

// The cooking's first record is refused; the cook leaves the page and comes
// back while the board, still idle, has not shown the record that goes
// again: the page shows the cooking going on, not an idle oven whose Start
// would begin another run over it. (Kitchen seed 1921.)
void TestKitchenFaults::pageReturnedToBeforeTheFirstStepIsShown()
{
    CookingRunRig rig;
    rig.setChamber(2500);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 14750 40"));
    rig.manager.setRecipe(&recipe);
    emit rig.page.startButtonClicked();
    // Loaded: the cooking starts, its record refused.
    rig.link.failStepWrites = 1;
    rig.setDoorOpen(true);
    rig.setDoorOpen(false);
    QVERIFY2(rig.manager.isIndividualCooking(), qPrintable(rig.page.activeStates().join(QLatin1Char(','))));
    rig.board(0);
    rig.leavePage(SibAdapter::OperatingMode::MainScreen);
    rig.board(0);
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    emit rig.page.screenEntered();
    QVERIFY2(rig.page.activeStates().contains(QStringLiteral("Cooking")),
             qPrintable(QStringLiteral("%1; executor %2 run %3 prestep %4")
                            .arg(rig.page.activeStates().join(QLatin1Char(',')))
                            .arg(int(rig.cooking.getCookingState()))
                            .arg(rig.cooking.currentRun())
                            .arg(rig.cooking.isInPrestep())));
    // The record goes again and the board shows it: the page follows it.
    readsFor(rig, 0, int(RecordWindow::WindowMs) + 400);
    readsFor(rig, 5, 1000, 39);
    QVERIFY2(rig.page.activeStates().contains(QStringLiteral("Cooking")),
             qPrintable(rig.page.activeStates().join(QLatin1Char(','))));
    QVERIFY(rig.manager.isIndividualCooking());
}

// The pre-step's first record is refused; the cook leaves the page and
// comes back while the board, still idle, has not shown the record that
// goes again: the page shows the pre-step going on, not an idle oven whose
// Start would begin another run over it, and follows it once the board
// shows it. (Kitchen seed 56114.)
void TestKitchenFaults::pageReturnedToBeforeThePrestepIsShown_data()
{
    QTest::addColumn<int>("chamber");
    QTest::addColumn<int>("board");
    QTest::addColumn<QString>("page");

    QTest::newRow("preheat") << 2500 << 3 << QStringLiteral("Preheat");
    QTest::newRow("cool-down") << 25000 << 4 << QStringLiteral("Cooldown");
}

void TestKitchenFaults::pageReturnedToBeforeThePrestepIsShown()
{
    QFETCH(int, chamber);
    QFETCH(int, board);
    QFETCH(QString, page);
    CookingRunRig rig;
    rig.config.tunables.setWord(158, 0x0101);
    rig.config.announce();
    rig.setChamber(chamber);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 14750 40"));
    rig.manager.setRecipe(&recipe);
    rig.link.failStepWrites = 1;
    emit rig.page.startButtonClicked();
    QVERIFY2(rig.page.activeStates().contains(page), qPrintable(rig.page.activeStates().join(QLatin1Char(','))));
    rig.board(0);
    rig.leavePage(SibAdapter::OperatingMode::MainScreen);
    rig.board(0);
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    emit rig.page.screenEntered();
    QVERIFY2(rig.page.activeStates().contains(page), qPrintable(rig.page.activeStates().join(QLatin1Char(','))));
    readsFor(rig, 0, int(RecordWindow::WindowMs) + 400);
    readsFor(rig, board, 1000, 23);
    QVERIFY2(rig.page.activeStates().contains(page), qPrintable(rig.page.activeStates().join(QLatin1Char(','))));
    QVERIFY(rig.manager.isIndividualCooking());
}

// Skip while the board has not shown the cool-down yet, then Skip again
// while the page waits for the load: the recipe's first step goes to the
// board once. (Kitchen seeds 258, 32, 2791.)
void TestKitchenFaults::skipDuringAnUnseenCooldownCooksOnce()
{
    CookingRunRig rig;
    rig.config.tunables.setWord(158, 0x0101);
    rig.config.announce();
    rig.setChamber(25000);
    Recipe recipe = RecipeText::recipe(QStringLiteral("steam 4250 3; convection 19250 66; steam 4450 80"));
    rig.manager.setRecipe(&recipe);
    emit rig.page.startButtonClicked();
    QVERIFY2(rig.page.activeStates().contains(QStringLiteral("Cooldown")),
             qPrintable(rig.page.activeStates().join(QLatin1Char(','))));
    emit rig.page.skipPreheatClicked();
    // The cooking the skip started is the cooking's start: it has its job,
    // under which its end is recorded.
    QVERIFY(!rig.manager.getCurrentJobId().isEmpty());
    emit rig.page.skipPreheatClicked();
    int firstSteps = 0;
    for (const Process& record : rig.link.steps) {
        if (!isPrestep(record) && !isStop(record) && record.getStepIndex() == 1)
            ++firstSteps;
    }
    QVERIFY2(firstSteps == 1, qPrintable(recordsSince(rig.link.steps, 0).join(QLatin1Char(' '))));
    // A cooking under a job of its own, as any start (its records name it).
    QVERIFY(!rig.manager.getCurrentJobId().isEmpty());
    // The page shows the cooking the skip started.
    QVERIFY2(rig.page.activeStates().contains(QStringLiteral("Cooking")),
             qPrintable(rig.page.activeStates().join(QLatin1Char(','))));
}

// A cooking finished and stopped (the stop refused: the board still shows
// the end); the cook starts anew, its records refused. Confirming "the
// end" on the page confirms no end of the new run, which never cooked.
// (Kitchen seed 175.)
void TestKitchenFaults::endConfirmedOnlyForTheRunThatFinished()
{
    CookingRunRig rig;
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 14350 30"));
    rig.manager.setRecipe(&recipe);
    rig.start();
    rig.board(5, 30);
    rig.board(10);
    ++rig.link.failStepWrites;
    emit rig.page.stopButtonClicked();
    rig.clock.advanceMsecs(200);
    rig.board(10);
    rig.link.failStepWrites = 2;
    rig.start();
    QVERIFY(rig.manager.isIndividualCooking());
    rig.log.clear();
    emit rig.page.confirmFinishedClicked();
    QVERIFY2(!rig.log.contains(QStringLiteral("cookingFinishedConfirmed()")), qPrintable(rig.log.join(QLatin1Char(' '))));
}

void TestKitchenFaults::pageConfirmStopsNoNewRun_data()
{
    QTest::addColumn<int>("refusals");
    QTest::addColumn<int>("read");
    // The board takes the stop late and reads nothing until the tap.
    QTest::newRow("stop late, no read") << 0 << -1;
    // The board takes the stop late and still shows the finish.
    QTest::newRow("stop late, the finish read") << 0 << 10;
    // The stop is refused; the board still shows the finish.
    QTest::newRow("stop refused, the finish read") << 1 << 10;
}

// A manual cooking finished, and the cook confirmed it; before the board
// shows the stop the cook starts the next cooking and taps the finished
// panel's confirm again. The finish the executor still reads is of the run
// before: the new run is neither stopped nor cancelled. (Kitchen seeds 33,
// 271, 824.)
void TestKitchenFaults::pageConfirmStopsNoNewRun()
{
    QFETCH(int, refusals);
    QFETCH(int, read);

    CookingRunRig rig;
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 14350 30"));
    rig.manager.setRecipe(&recipe);
    rig.start();
    rig.board(5, 30);
    rig.board(10);
    rig.link.failStepWrites = refusals;
    emit rig.page.confirmFinishedClicked();
    QVERIFY(rig.log.contains(QStringLiteral("cookingFinishedConfirmed()")));
    rig.clock.advanceMsecs(200);
    rig.board(10);
    rig.start();
    QVERIFY(rig.manager.isIndividualCooking());
    const quint64 run = rig.cooking.currentRun();
    QVERIFY(run != 0);
    if (read >= 0) {
        rig.clock.advanceMsecs(200);
        rig.board(read);
    }
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::Finished);
    const int afterStart = rig.link.steps.size();
    rig.log.clear();
    emit rig.page.confirmFinishedClicked();
    for (int i = afterStart; i < rig.link.steps.size(); ++i)
        QVERIFY2(!isStop(rig.link.steps[i]), qPrintable(QStringLiteral("records after the confirm: [%1]")
                                                            .arg(recordsSince(rig.link.steps, afterStart)
                                                                     .join(QLatin1Char(' ')))));
    QCOMPARE(rig.cooking.currentRun(), run);
    QVERIFY2(!rig.log.contains(QStringLiteral("cookingCanceled()"))
                 && !rig.log.contains(QStringLiteral("cookingFinishedConfirmed()")),
             qPrintable(rig.log.join(QLatin1Char(' '))));
}

// The cook changes the time in the last seconds; the board ends the step
// before it takes the change, and the panel tells the finish. The late
// change then starts the step again on the board (nothing the panel read
// could have told it): the cook's next edit goes nowhere, and once the
// board has run that leftover for a window of good reads the panel stops
// it, the only record after the finish. The run ends once: its finish, no
// cancel. (Kitchen seeds 1, 2695, 3377, 3714.)
void TestKitchenFaults::finishCrossedByALateChange()
{
    CookingRunRig rig;
    Recipe recipe = RecipeText::recipe(QStringLiteral("steam 4950 9"));
    cookUntilSecondsLeft(rig, recipe);
    emit rig.page.timeChanged(10);
    rig.clock.advanceMsecs(200);
    rig.board(10);
    QCOMPARE(rig.log.count(QStringLiteral("cookingFinished()")), 1);
    readsFor(rig, 5, 1000, 10);
    const int before = rig.link.steps.size();
    emit rig.page.temperatureChanged(5050);
    QVERIFY2(rig.link.steps.size() == before,
             qPrintable(QStringLiteral("records of the edit after the finish: [%1]")
                            .arg(recordsSince(rig.link.steps, before).join(QLatin1Char(' ')))));
    readsFor(rig, 5, int(RecordWindow::WindowMs) + 400, 9);
    QVERIFY2(rig.link.steps.size() == before + 1 && isStop(rig.link.steps.last()),
             qPrintable(QStringLiteral("records after the finish: [%1]")
                            .arg(recordsSince(rig.link.steps, before).join(QLatin1Char(' ')))));
    readsFor(rig, 0, 2000);
    QVERIFY2(rig.link.steps.size() == before + 1,
             qPrintable(QStringLiteral("records after the finish: [%1]")
                            .arg(recordsSince(rig.link.steps, before).join(QLatin1Char(' ')))));
    QVERIFY(!rig.cooking.holdsOven());
    QCOMPARE(rig.log.count(QStringLiteral("cookingFinished()")), 1);
    QCOMPARE(rig.log.count(QStringLiteral("cookingCanceled()")), 0);
}

// The cool-down runs and the cook skips it: the board holds it. The cook
// leaves the page and comes back, before or after a read shows the hold,
// the door shut or open (the cool-down runs with the door open: the board
// holds it for the Skip alone). The page waits for the load, not on the
// cool-down nor on a cooking, and the door closed after loading starts the
// recipe once. (Kitchen seeds 25936, 991257.) Back before the hold is read,
// the page shows the cool-down the board still reads, and the cook changes
// its target or its holding time there: the Skip stays, no cool-down
// reaches the board after it (it would cool on).
void TestKitchenFaults::pageReturnedToAHeldCooldownWaitsForTheLoad_data()
{
    QTest::addColumn<bool>("heldRead"); // a read showed the hold before the cook came back
    QTest::addColumn<bool>("doorOpen"); // the door stands open when the cook comes back
    QTest::addColumn<QString>("change"); // what the cook changes on the page shown again

    QTest::newRow("back before the hold is read") << false << false << QString();
    QTest::newRow("back after the hold is read") << true << false << QString();
    QTest::newRow("back before the hold is read, the door open") << false << true << QString();
    QTest::newRow("back after the hold is read, the door open") << true << true << QString();
    QTest::newRow("back before the hold is read, target changed") << false << false << QStringLiteral("target");
    QTest::newRow("back before the hold is read, holding time changed")
        << false << false << QStringLiteral("hold");
}

void TestKitchenFaults::pageReturnedToAHeldCooldownWaitsForTheLoad()
{
    QFETCH(bool, heldRead);
    QFETCH(bool, doorOpen);
    QFETCH(QString, change);
    CookingRunRig rig;
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 14950 32"));
    skipThePrestep(rig, recipe, 20000, 4, 23);
    const int skipped = rig.link.steps.size();
    rig.leavePage(SibAdapter::OperatingMode::MainScreen);
    if (doorOpen)
        rig.setDoorOpen(true);
    if (heldRead)
        readsFor(rig, 1, 600, 23);
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    emit rig.page.screenEntered();
    if (!change.isEmpty()) {
        QVERIFY2(rig.page.activeStates().contains(QStringLiteral("Cooldown")),
                 qPrintable(rig.page.activeStates().join(QLatin1Char(','))));
        if (change == QLatin1String("target"))
            emit rig.page.changePreheatTemperature(14000);
        else
            emit rig.page.changePreheatHoldingTime(300);
        readsFor(rig, 4, 400, 23);
    }
    readsFor(rig, 1, 1000, 23);
    QVERIFY2(countSince(rig.link.steps, skipped, isPrestep) == 0,
             qPrintable(recordsSince(rig.link.steps, skipped).join(QLatin1Char(' '))));
    QVERIFY2(rig.page.activeStates().contains(QStringLiteral("LoadWait")),
             qPrintable(rig.page.activeStates().join(QLatin1Char(','))));
    const int from = rig.link.steps.size();
    rig.setDoorOpen(true);
    rig.setDoorOpen(false);
    readsFor(rig, 5, 1000, 32);
    QVERIFY2(writesOfStep(rig.link.steps, from, 1) == 1,
             qPrintable(recordsSince(rig.link.steps, from).join(QLatin1Char(' '))));
}

// The finish of the manual cooking is told, and then the cook's change,
// taken late, runs the step again on the board. The cook comes back to the
// page meanwhile: the executor cooks, so the page shows the cooking. The
// panel stops the step of the finished run, and the manual cooking's end is
// told: the page leaves the cooking, and a new Start cooks. (Kitchen seed
// 17746.)
void TestKitchenFaults::pageReturnedToARunEndedAfterItsFinishLeavesTheCooking()
{
    CookingRunRig rig;
    Recipe recipe = RecipeText::recipe(QStringLiteral("steam 4950 9"));
    cookUntilSecondsLeft(rig, recipe);
    emit rig.page.timeChanged(10);
    rig.leavePage(SibAdapter::OperatingMode::MainScreen);
    rig.clock.advanceMsecs(200);
    rig.board(10);
    readsFor(rig, 5, 1000, 10);
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    emit rig.page.screenEntered();
    readsFor(rig, 5, int(RecordWindow::WindowMs) + 400, 9);
    readsFor(rig, 0, 2000);
    const QStringList states = rig.page.activeStates();
    QVERIFY2(!states.contains(QStringLiteral("Cooking")) && !states.contains(QStringLiteral("Running")),
             qPrintable(states.join(QLatin1Char(','))));
    const int before = rig.link.steps.size();
    rig.start();
    QVERIFY2(writesOfStep(rig.link.steps, before, 1) == 1,
             qPrintable(recordsSince(rig.link.steps, before).join(QLatin1Char(' '))));
}

// A change in the last seconds loses its reply, and the board finishes the
// step before taking it. The cook goes on with a shelf timer: the stop and
// the extension's endless step go out, but the board, late, takes the
// change first and runs it. When the timer runs out, the end of the endless
// step waits until the board shows that step: it never goes to the step of
// the run before, and it goes once. (Kitchen seed 6257.)
void TestKitchenFaults::extensionEndWaitsForItsEndlessStep()
{
    CookingRunRig rig;
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 19950 5"));
    rig.manager.setRecipe(&recipe);
    emit rig.trayView.trayTimerSetup(1, 600);
    rig.start();
    rig.board(5, 5);
    readsFor(rig, 5, 1000, 2);
    ++rig.link.failStepWrites;
    emit rig.page.temperatureChanged(20050);
    readsFor(rig, 5, 400, 1);
    rig.clock.advanceMsecs(200);
    rig.board(10);
    emit rig.page.confirmFinishedClicked();
    QVERIFY(rig.trays.isExtendingCooking());
    const int before = rig.link.steps.size();
    readsFor(rig, 5, 600, 5);
    rig.trays.stopTimer(1);
    const auto ends = [&] {
        return recordsSince(rig.link.steps, before).filter(QRegularExpression(QStringLiteral("^0/9/")));
    };
    readsFor(rig, 5, 400, 5);
    QVERIFY2(ends().isEmpty(), qPrintable(QStringLiteral("records while the board runs the late change: [%1]")
                                               .arg(recordsSince(rig.link.steps, before).join(QLatin1Char(' ')))));
    readsFor(rig, 0, 400);
    // The endless step runs until the board takes its end, then finishes.
    for (int t = 0; t < int(RecordWindow::WindowMs) * 2; t += 200) {
        rig.clock.advanceMsecs(200);
        rig.board(ends().isEmpty() ? 5 : 10);
    }
    QVERIFY2(ends().size() == 1, qPrintable(QStringLiteral("records once the endless step runs: [%1]")
                                                .arg(recordsSince(rig.link.steps, before).join(QLatin1Char(' ')))));
}

// The extension's endless step runs, and the cook stops its last timer:
// the end goes, and the board refuses it, try after try. Nothing else
// would end the endless step: the end is never given up, as a stop is not.
// After its third try unseen the cook is told; once the board takes it,
// the step ends and the extension with it. (Kitchen seed 6357: given up,
// the endless step ran on with no shelf timer left.)
void TestKitchenFaults::extensionEndGoesUntilShown()
{
    CookingRunRig rig;
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 19950 5"));
    rig.manager.setRecipe(&recipe);
    emit rig.trayView.trayTimerSetup(1, 600);
    rig.start();
    rig.board(5, 5);
    readsFor(rig, 5, 1000, 2);
    rig.clock.advanceMsecs(200);
    rig.board(10);
    emit rig.page.confirmFinishedClicked();
    QVERIFY(rig.trays.isExtendingCooking());
    readsFor(rig, 5, 1000);
    const int before = rig.link.steps.size();
    const auto ends = [&] {
        return recordsSince(rig.link.steps, before).filter(QRegularExpression(QStringLiteral("^0/9/"))).size();
    };
    rig.link.failStepWrites = 1000;
    rig.trays.stopTimer(1);
    readsFor(rig, 5, int(RecordWindow::WindowMs) * (RecordWindow::MaxTries + 2) + int(BoardModel::MaxLagMs));
    const QString records = recordsSince(rig.link.steps, before).join(QLatin1Char(' '));
    QVERIFY2(ends() > RecordWindow::MaxTries, qPrintable(records));
    QVERIFY(RecordsNotTaken::isRaised(&rig.errors));
    rig.link.failStepWrites = 0;
    const int tries = ends();
    for (int t = 0; t < int(RecordWindow::WindowMs) * 2; t += 200) {
        rig.clock.advanceMsecs(200);
        rig.board(ends() > tries ? 10 : 5);
    }
    QVERIFY2(ends() == tries + 1, qPrintable(recordsSince(rig.link.steps, before).join(QLatin1Char(' '))));
    QVERIFY(!rig.trays.isExtendingCooking());
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::Finished);
    QVERIFY(!RecordsNotTaken::isRaised(&rig.errors));
}

// The extension's endless step runs, and the cook stops its last timer:
// the end goes, taken, its reply lost. The cook stops the same shelf again
// before any read: the end has gone already and goes no second time to a
// board that has finished. (Kitchen seed 23072.)
void TestKitchenFaults::extensionEndGoesOnceTheTimerStoppedAgain()
{
    CookingRunRig rig;
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 15850 60"));
    finishWithATimerRunning(rig, recipe, 60);
    emit rig.page.confirmFinishedClicked();
    QVERIFY(rig.trays.isExtendingCooking());
    readsFor(rig, 5, 600);
    const int before = rig.link.steps.size();
    const auto ends = [&] {
        return recordsSince(rig.link.steps, before).filter(QRegularExpression(QStringLiteral("^0/9/")));
    };
    ++rig.link.failStepWrites;
    emit rig.trayView.trayTimerStopped(1);
    emit rig.trayView.trayTimerStopped(1);
    readsFor(rig, 10, int(RecordWindow::WindowMs) * 2);
    QVERIFY2(ends().size() == 1, qPrintable(recordsSince(rig.link.steps, before).join(QLatin1Char(' '))));
}

// The cook stops the extension's last timer; the end's write goes through.
// A board that ignores it (its mode not yet the cooking one) cooks the
// endless step on: the end goes again, one try a window, until the board
// shows the finish. A board that takes it finishes, and the end goes once.
// (Kitchen seed 23379.)
void TestKitchenFaults::extensionEndGoesAgainUntilTheFinishShows_data()
{
    QTest::addColumn<int>("board"); // what the board reads after the end
    QTest::addColumn<bool>("again");

    QTest::newRow("ignored: the endless step runs on") << 5 << true;
    QTest::newRow("taken: the finish") << 10 << false;
}

void TestKitchenFaults::extensionEndGoesAgainUntilTheFinishShows()
{
    QFETCH(int, board);
    QFETCH(bool, again);
    CookingRunRig rig;
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 15850 60"));
    finishWithATimerRunning(rig, recipe, 60);
    emit rig.page.confirmFinishedClicked();
    QVERIFY(rig.trays.isExtendingCooking());
    readsFor(rig, 5, 600);
    const int before = rig.link.steps.size();
    rig.trays.stopTimer(1);
    readsFor(rig, board, int(RecordWindow::WindowMs) * 2);
    const QStringList ends =
        recordsSince(rig.link.steps, before).filter(QRegularExpression(QStringLiteral("^0/9/")));
    QVERIFY2(again ? ends.size() >= 2 : ends.size() == 1,
             qPrintable(recordsSince(rig.link.steps, before).join(QLatin1Char(' '))));
}

// The cook changes the time in the last seconds and the change is refused;
// the board finishes the step, the panel tells the finish, and a late write
// of the change starts the step again on the board. The waiting change does
// not go again once its run's finish is told, whatever the board shows.
// (Kitchen seeds 280, 691, 710.)
void TestKitchenFaults::waitingChangeGoesNotAgainAfterTheFinish()
{
    CookingRunRig rig;
    Recipe recipe = RecipeText::recipe(QStringLiteral("steam 4950 9"));
    cookUntilSecondsLeft(rig, recipe);
    ++rig.link.failStepWrites;
    emit rig.page.timeChanged(10);
    rig.clock.advanceMsecs(200);
    rig.board(10);
    QCOMPARE(rig.log.count(QStringLiteral("cookingFinished()")), 1);
    const int before = rig.link.steps.size();
    readsFor(rig, 5, int(RecordWindow::WindowMs) * 2, 10);
    for (int i = before; i < rig.link.steps.size(); ++i)
        QVERIFY2(isStop(rig.link.steps[i]), qPrintable(QStringLiteral("records after the finish: [%1]")
                                                           .arg(recordsSince(rig.link.steps, before)
                                                                    .join(QLatin1Char(' ')))));
}

// A change of the running step is refused, and a board reset reads idle: a
// change starts nothing the board could still show, so the run is over at
// once, and the cook's next edit goes nowhere. (Kitchen seeds 2075, 3272.)
void TestKitchenFaults::resetWhileAChangeWaitsEndsTheRun()
{
    CookingRunRig rig;
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 16250 110"));
    rig.manager.setRecipe(&recipe);
    rig.start();
    rig.board(5, 110);
    readsFor(rig, 5, 1000, 109);
    ++rig.link.failStepWrites;
    emit rig.page.temperatureChanged(16350);
    readsFor(rig, 5, 400, 108);
    readsFor(rig, 0, 400);
    QVERIFY2(rig.log.contains(QStringLiteral("cookingCanceled()")), qPrintable(rig.log.join(QLatin1Char(' '))));
    const int before = rig.link.steps.size();
    emit rig.page.timeChanged(64);
    readsFor(rig, 0, int(RecordWindow::WindowMs) * 2);
    for (int i = before; i < rig.link.steps.size(); ++i)
        QVERIFY2(isStop(rig.link.steps[i]), qPrintable(QStringLiteral("records after the reset: [%1]")
                                                           .arg(recordsSince(rig.link.steps, before)
                                                                    .join(QLatin1Char(' ')))));
}

// The run jumps to its next step, and the very next read tells of a board
// reset: the step may have come after the reset, and the board may run it
// yet. Until the reads tell, the oven stays held (no cleaning starts over a
// step on its way); once the step's lag has passed with the board idle,
// the run has ended and nothing holds the oven. (Kitchen seed 6284: an
// extension's endless step, written right before the reset was read,
// came after it while the panel held nothing.)
void TestKitchenFaults::recordThatMayComeAfterAResetHoldsTheOven()
{
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 16000 600; convection 15000 600"));
    rig.cooking.startCooking(&recipe);
    readsFor(rig, 5, 1000, 600);
    rig.cooking.jumpToStep(1);
    rig.clock.advanceMsecs(200);
    rig.boardReset();
    readsFor(rig, 0, 1000);
    QVERIFY(rig.cooking.holdsOven());
    readsFor(rig, 0, int(BoardModel::MaxLagMs) + 1000);
    QVERIFY(!rig.cooking.holdsOven());
    QCOMPARE(rig.cooking.currentRun(), quint64(0));
}

// The board waits for the next step, whose write is refused, and a board
// reset reads idle before the step goes again: the cook's edit of the step
// goes nowhere, the step does not go again, and the run ends once.
// (Kitchen seeds 293, 2865.)
void TestKitchenFaults::resetWhileAStepWaitsTakesNoEdit()
{
    CookingRunRig rig;
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 16250 2; convection 17250 110"));
    rig.manager.setRecipe(&recipe);
    rig.start();
    rig.board(5, 2);
    readsFor(rig, 5, 1000, 1);
    ++rig.link.failStepWrites;
    readsFor(rig, 7, 200);
    rig.link.reportReset();
    readsFor(rig, 0, 400);
    const int before = rig.link.steps.size();
    emit rig.page.temperatureChanged(17350);
    readsFor(rig, 0, int(RecordWindow::WindowMs) * 3);
    for (int i = before; i < rig.link.steps.size(); ++i)
        QVERIFY2(isStop(rig.link.steps[i]), qPrintable(QStringLiteral("records after the reset: [%1]")
                                                           .arg(recordsSince(rig.link.steps, before)
                                                                    .join(QLatin1Char(' ')))));
    QCOMPARE(rig.log.count(QStringLiteral("cookingCanceled()")), 1);
}

// A manual cooking's pre-step runs, and the cook changes it: the change
// goes just as the board, reset, reads idle with its flag. The change may
// have come after the reset, so the run waits for the board to tell. The
// cook meanwhile asks for the cooking: the door closed after a Skip in the
// preheat, or a Skip in the cool-down. That cooking is the manual
// cooking's: once the board runs the changed pre-step, the cooking goes on
// with its step and nothing is cancelled; if the board reads idle until the
// change can come no more, the reset ended the run, told once, and no
// step goes. (Kitchen seeds 17513, 25686.)
void TestKitchenFaults::cookingAskedWhileAResetWaitsIsTheManualCookings_data()
{
    QTest::addColumn<int>("chamber");    // hundredths of a degree: cold for a preheat, hot for a cool-down
    QTest::addColumn<int>("prestep");    // the board's state running the pre-step
    QTest::addColumn<bool>("comes");     // the change reaches the board after the reset
    // The cook changes the cooking's temperature before the board shows the
    // pre-step, and the board reads the pre-step on for a while (its step
    // late).
    QTest::addColumn<bool>("changedMeanwhile");

    QTest::newRow("the door closed after a Skip in the preheat, the change comes") << 2200 << 3 << true << false;
    QTest::newRow("the door closed after a Skip in the preheat, the reset ended it") << 2200 << 3 << false << false;
    QTest::newRow("a Skip in the cool-down, the change comes") << 25000 << 4 << true << false;
    QTest::newRow("a Skip in the cool-down, the reset ended it") << 25000 << 4 << false << false;
    // (Kitchen seed 544497.)
    QTest::newRow("a Skip in the cool-down, the cooking changed meanwhile, the change comes")
        << 25000 << 4 << true << true;
}

void TestKitchenFaults::cookingAskedWhileAResetWaitsIsTheManualCookings()
{
    QFETCH(int, chamber);
    QFETCH(int, prestep);
    QFETCH(bool, comes);
    QFETCH(bool, changedMeanwhile);
    CookingRunRig rig;
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 19250 600"));
    rig.config.tunables.setWord(158, 0x0101);
    rig.config.announce();
    rig.setChamber(chamber);
    rig.manager.setRecipe(&recipe);
    emit rig.page.startButtonClicked();
    readsFor(rig, prestep, 1000, 23);
    const bool cooldown = prestep == 4;
    if (!cooldown)
        emit rig.page.skipPreheatClicked();
    emit rig.page.temperatureChanged(cooldown ? 19350 : 20350);
    rig.link.reportReset();
    rig.board(0);
    const int before = rig.link.steps.size();
    if (cooldown) {
        emit rig.page.skipPreheatClicked();
    } else {
        rig.setDoorOpen(true);
        rig.setDoorOpen(false);
    }
    readsFor(rig, 0, 400);
    if (changedMeanwhile)
        emit rig.page.temperatureChanged(19450);
    if (comes)
        readsFor(rig, prestep, changedMeanwhile ? int(RecordWindow::WindowMs) + 1000 : 1000, 23);
    readsFor(rig, comes ? 5 : 0, int(BoardModel::MaxLagMs) + 1000, 600);
    const QString seen = QStringLiteral("manual cooking %1, cooking %2, the executor's run %3, told: [%4]; records "
                                        "after the reset: [%5]")
                             .arg(rig.manager.isIndividualCooking())
                             .arg(rig.manager.isCooking())
                             .arg(rig.cooking.currentRun())
                             .arg(rig.log.filter(QRegularExpression(QStringLiteral("^cooking(Canceled|Started)")))
                                      .join(QLatin1Char(' ')))
                             .arg(recordsSince(rig.link.steps, before).join(QLatin1Char(' ')));
    const int steps = countSince(rig.link.steps, before,
                                 [](const Process& record) { return !isStop(record) && !isPrestep(record); });
    if (comes) {
        QVERIFY2(rig.manager.isIndividualCooking() && rig.cooking.currentRun() != 0 && steps >= 1
                     && rig.log.count(QStringLiteral("cookingCanceled()")) == 0
                     && rig.cooking.getCookingState() == CookingManager::Cooking,
                 qPrintable(seen));
        // (No stop of the pre-step the board ran on while the step came.)
        QVERIFY2(countSince(rig.link.steps, before, isStop) == 0, qPrintable(seen));
    } else {
        QVERIFY2(!rig.manager.isIndividualCooking() && rig.cooking.currentRun() == 0 && steps == 0
                     && rig.log.count(QStringLiteral("cookingCanceled()")) == 1,
                 qPrintable(seen));
    }
}

// ------------------------------------------------------------- quick start

// A manual cooking runs; quick start takes a loaded shelf off: the
// multi-shelf manager stops no run but its own. (Kitchen seed 20.)
void TestKitchenFaults::shelfTakenOffStopsNoOtherRun()
{
    SprindoRig rig;
    Recipe manual = RecipeText::recipe(QStringLiteral("convection 14750 600"));
    rig.cooking.startCooking(&manual);
    rig.board(5, 600);
    const Recipe* rolls = rig.cookbook.getCurrentCookbook()->getRecipeById(QStringLiteral("r-rolls"));
    QVERIFY(rolls);
    QVERIFY(rig.parallel.addRecipe(*rolls, 0));
    const int before = rig.link.steps.size();
    rig.parallel.cancelTray(0);
    for (int i = before; i < rig.link.steps.size(); ++i)
        QVERIFY2(!isStop(rig.link.steps[i]), "the manual cooking was stopped");
}

// Quick start preheats for a recipe and the board resets: the page does
// not go on showing the preheat over an idle oven. (Kitchen seed 36.)
void TestKitchenFaults::resetDuringThePreheatForARecipe()
{
    SprindoScreenRig rig;
    for (const QString& event : QStringLiteral("chamber 12000;enter;group g-bread;recipe r-baguette").split(QLatin1Char(';')))
        QVERIFY2(rig.play(event), qPrintable(event));
    QCOMPARE(rig.leaf(), QStringLiteral("PreheatForRecipe"));
    readsFor(rig, 3, 1000, 5);
    readsFor(rig, 0, int(RecordWindow::WindowMs) * 3);
    QVERIFY2(rig.leaf() != QLatin1String("PreheatForRecipe"), qPrintable(rig.leaf()));
}

// The automated page: the running shelf is taken off while another is only
// loaded (the door open), and the executor goes on with the loaded shelf's
// recipe. Leaving the page stops it. (Kitchen seeds 50, 534.)
void TestKitchenFaults::automatedPageLeftWithLoadedShelves()
{
    AutomatedScreenRig rig;
    QVERIFY(rig.playAll(QStringLiteral("chamber 19000; enter; open; select r-rolls; tray 0; close")));
    QCOMPARE(rig.leaf(), QStringLiteral("CookingRunning"));
    rig.board(5, 240);
    QVERIFY(rig.playAll(QStringLiteral("open; select r-rolls; tray 1; stop 0")));
    QVERIFY(rig.cooking.holdsOven());
    // Left with the door open, as the cook walks away from the oven.
    QVERIFY(rig.playAll(QStringLiteral("exit")));
    QVERIFY2(!rig.link.steps.isEmpty() && isStop(rig.link.steps.last()),
             qPrintable(recordsSince(rig.link.steps, 0).join(QLatin1Char(' '))));
}

// The automated page: a core-temperature recipe cooks on one shelf, and
// the same recipe is seen loaded on another, which the page does not allow
// while it cooks. When the board reaches the core temperature, only the
// shelves that started finish: a shelf never started gets no end.
// (Kitchen seeds 71, 432, 825, 1486.)
void TestKitchenFaults::coreFinishEndsOnlyStartedShelves_data()
{
    QTest::addColumn<QString>("second");
    QTest::newRow("door shut") << QStringLiteral("select r-roast; tray 2");
    QTest::newRow("door open") << QStringLiteral("open; select r-roast; tray 2; stop 2");
}

void TestKitchenFaults::coreFinishEndsOnlyStartedShelves()
{
    QFETCH(QString, second);
    AutomatedScreenRig rig;
    int started = 0;
    int finished = 0;
    QObject::connect(&rig.parallel, &ParallelCookingManager::cookingRecipeStarted,
                     [&](const QString&, int bits) { started |= bits; });
    QObject::connect(&rig.parallel, &ParallelCookingManager::cookingRecipeFinished,
                     [&](const QString&, int bits) { finished |= bits; });
    QVERIFY(rig.playAll(QStringLiteral("chamber 19000; enter; open; select r-roast; tray 3; close")));
    QCOMPARE(rig.leaf(), QStringLiteral("CookingRunning"));
    rig.board(5);
    QVERIFY(rig.playAll(second));
    rig.board(10);
    QVERIFY2(started != 0 && (finished & ~started) == 0,
             qPrintable(QStringLiteral("shelves started %1, finished %2; the page %3")
                            .arg(started, 0, 2)
                            .arg(finished, 0, 2)
                            .arg(rig.leaf())));
}

// The automated page: the one shelf started finishes while another shelf,
// loaded meanwhile, waits for its start and holds the cooking's finish
// back. When the waiting shelf goes, taken off or with the page left, the
// cooking's end is told once: the cloud and the panel were told it
// started. The door opened over the finish confirms it, and the waiting
// shelf then starts a cooking of its own. (Kitchen seed 7239.)
void TestKitchenFaults::finishHeldByALoadedShelfIsToldWhenItGoes_data()
{
    QTest::addColumn<QString>("leave");
    QTest::addColumn<QString>("expected");
    QTest::newRow("the page left") << QStringLiteral("exit") << QStringLiteral("started finished");
    QTest::newRow("the waiting shelf taken off") << QStringLiteral("remove 2; confirm")
                                                 << QStringLiteral("started finished");
    QTest::newRow("the door, then the waiting shelf started") << QStringLiteral("open; close")
                                                              << QStringLiteral("started confirmed started");
}

// The door stands open over a core-temperature shelf when the board ends
// it, while a shelf loaded meanwhile waits: the finish, held back, is
// confirmed by nothing. Closing the door starts the waiting shelf, a
// cooking of its own: the end of the one before is told first. (Kitchen
// seed 72499.)
void TestKitchenFaults::finishHeldByALoadedShelfIsToldBeforeItStarts()
{
    AutomatedScreenRig rig;
    ParallelSignals told(&rig.parallel);
    // A timed recipe that may join the roast.
    addStew(rig);
    QVERIFY(rig.playAll(QStringLiteral("chamber 19000; enter; open; select r-roast; tray 3; close")));
    QCOMPARE(rig.leaf(), QStringLiteral("CookingRunning"));
    QVERIFY(rig.playAll(QStringLiteral("board 5; wait 60; select r-stew; tray 5; wait 5; open; board 10; wait 2")));
    QVERIFY(rig.playAll(QStringLiteral("close")));
    QCOMPARE(cookingsTold(told), QStringLiteral("started finished started"));
}

void TestKitchenFaults::finishHeldByALoadedShelfIsToldWhenItGoes()
{
    QFETCH(QString, leave);
    QFETCH(QString, expected);
    AutomatedScreenRig rig;
    ParallelSignals told(&rig.parallel);
    QVERIFY(rig.playAll(QStringLiteral("chamber 18000; enter; open; select r-rolls; tray 3; close")));
    rig.board(5, 600);
    QVERIFY(rig.playAll(QStringLiteral("wait 300; select r-rolls; tray 2; wait 301")));
    QVERIFY(rig.playAll(leave));
    QCOMPARE(cookingsTold(told), expected);
}

// The board's status as the program's own link worker reads it and hands it
// over: its registers, and the worker's order of what one status cycle
// tells (the board's states, the inputs, the cooking status), passed on to
// a rig's link.
class StatusRegisters : public BlockingModbusMaster
{
public:
    std::map<int, unsigned short> registers;

    bool readRegisters(int address, int count, unsigned short* destination) override
    {
        for (int i = 0; i < count; ++i) {
            const auto it = registers.find(address + i);
            destination[i] = it == registers.end() ? 0 : it->second;
        }
        return true;
    }
    bool writeRegisters(int, int, const unsigned short*) override { return true; }
};

// The automated page cooks on one shelf and a second is loaded, the door
// open. The board resets, and the cook closes the door: the status that
// tells the door closed tells the reset as well. The run the reset ended is
// over before the door is followed: nothing of it goes to the board, the
// new shelf's start included. (Kitchen seeds 59374, 373632.)
void TestKitchenFaults::resetReadWithTheDoorClosedWritesNothingOfTheRun()
{
    AutomatedScreenRig rig;
    QVERIFY(rig.playAll(QStringLiteral("chamber 18000; enter; open; select r-rolls; tray 3; close")));
    QCOMPARE(rig.leaf(), QStringLiteral("CookingRunning"));
    rig.board(5, 600);
    QVERIFY(rig.playAll(QStringLiteral("wait 10; open; select r-rolls; tray 2")));
    const quint64 run = rig.cooking.currentRun();
    QVERIFY(run != 0);

    auto* registers = new StatusRegisters;
    SIBCommunicationImplementation worker { std::unique_ptr<BlockingModbusMaster>(registers) };
    worker.setPause(0);
    using I = SIBCommunicationInterface;
    QObject::connect(&worker, &I::sibStatesReceived, [&](const SibAdapter::SibStatus& states) {
        emit rig.link.sibStatesReceived(states);
    });
    QObject::connect(&worker, &I::inputsReceived, [&](const SibAdapter::Inputs& inputs) {
        emit rig.link.inputsReceived(inputs);
    });
    QObject::connect(&worker, &I::cookingInfoReceived, [&](const SibAdapter::CookingProcessStatus& status) {
        emit rig.link.cookingInfoReceived(status);
    });
    const auto status = [&](bool reset, bool doorOpen, int state, unsigned remaining) {
        registers->registers[SibRegisterMap::OvenConfigStatus] = 2;
        registers->registers[SibRegisterMap::TunablesStatus] = 2;
        registers->registers[SibRegisterMap::SibResetFlag] = reset ? 1 : 0;
        SibAdapter::Inputs inputs = rig.inputs;
        inputs.setWord(18, doorOpen ? 0 : 0x0002);
        for (int word = 0; word < 21; ++word)
            registers->registers[SibRegisterMap::Inputs + word] = inputs.word(unsigned(word));
        registers->registers[SibRegisterMap::CookingStatus] = quint16(state);
        registers->registers[SibRegisterMap::CookingStatus + 1] = quint16(remaining >> 16);
        registers->registers[SibRegisterMap::CookingStatus + 2] = quint16(remaining & 0xFFFF);
        rig.clock.advanceMsecs(200);
        worker.requestStatus();
    };
    status(false, true, 6, 590);
    const int before = rig.link.steps.size();
    status(true, false, 0, 0);
    const int ofTheRun = countSince(rig.link.steps, before, [](const Process& record) { return !isStop(record); });
    QVERIFY2(ofTheRun == 0 && rig.cooking.currentRun() != run,
             qPrintable(QStringLiteral("the executor's run %1 (was %2); records after the reset: [%3]; the page %4")
                            .arg(rig.cooking.currentRun())
                            .arg(run)
                            .arg(recordsSince(rig.link.steps, before).join(QLatin1Char(' ')))
                            .arg(rig.leaf())));
}

// The board was reset and its flag, the clear of it not taken, still
// stands. A pre-step goes out and the cook changes its time before the
// board shows it: the change goes in its place. The board shows the first
// record running, then resets again: it reads idle, and no status can tell
// that reset. Nothing the panel wrote explains that idle: the board ended
// the run. The change may still come; until it can no more, the reads
// decide: shown, the run goes on with it; never shown, the run ends, told
// once, and the pre-step does not go again over its end. (Kitchen seeds
// 344736, 361706.) So too where the board showed the pre-step first and the
// cook's change went out before the board's idle was read: nothing waits
// to be shown then but the change. (Kitchen seed 418020.)
void TestKitchenFaults::idleOfAResetUnflaggedRestartsNothing_data()
{
    QTest::addColumn<bool>("comes"); // the change reaches the board after the reset
    QTest::addColumn<bool>("shownFirst"); // the board shows the pre-step before the change goes out

    QTest::newRow("the change never comes") << false << false;
    QTest::newRow("the change comes") << true << false;
    QTest::newRow("shown, then changed: the change never comes") << false << true;
    QTest::newRow("shown, then changed: the change comes") << true << true;
}

void TestKitchenFaults::idleOfAResetUnflaggedRestartsNothing()
{
    QFETCH(bool, comes);
    QFETCH(bool, shownFirst);
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.boardReset();
    readsFor(rig, 0, 1000);
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 18050 600"));
    rig.cooking.startPreheatCooldown(&recipe, 23);
    if (shownFirst)
        readsFor(rig, 3, 1000, 23);
    rig.clock.advanceMsecs(300);
    Step changed(*recipe.getStep(0));
    changed.setTime(105);
    rig.cooking.updateCurrentStep(&changed, true);
    if (!shownFirst)
        readsFor(rig, 3, 1000, 23);
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::Preheat);
    const int before = rig.link.steps.size();
    readsFor(rig, 0, int(RecordWindow::WindowMs) + 400);
    if (comes)
        readsFor(rig, 3, 1000, 104);
    readsFor(rig, comes ? 3 : 0, int(BoardModel::MaxLagMs) + int(RecordWindow::WindowMs), comes ? 100 : 0);
    const QString seen = QStringLiteral("state %1, holds the oven %2, %3 cancel(s); records after the reset: [%4]")
                             .arg(rig.cooking.getCookingState())
                             .arg(rig.cooking.holdsOven())
                             .arg(canceled.count())
                             .arg(recordsSince(rig.link.steps, before).join(QLatin1Char(' ')));
    if (comes) {
        QVERIFY2(canceled.isEmpty() && rig.cooking.getCookingState() == CookingManager::Preheat
                     && rig.cooking.holdsOven(),
                 qPrintable(seen));
    } else {
        QVERIFY2(countSince(rig.link.steps, before, isPrestep) == 0 && canceled.count() == 1
                     && !rig.cooking.holdsOven(),
                 qPrintable(seen));
    }
}

// Quick start heats for the recipes to come while the cook picks a group:
// each pick writes its endless heat step anew, a run of its own, word for
// word the record of the run before. The board was reset, and the panel's
// clear of its flag has not landed: the flag still stands. The board, late,
// shows the heat step running, a read of either run's record; then it
// resets again and reads idle: no flag tells that reset, nothing the panel
// wrote explains the idle. The board ended the run it showed: the heat step
// goes no more over that end, which would cook it anew; the run ends, told
// once as by the board's restart, and the page says why. Picking a recipe
// then goes on as over any idle oven. (Kitchen seed 1392622.)
void TestKitchenFaults::heatStepReadAlikeOfTheRunBeforeEndsWithAnUnflaggedIdle_data()
{
    QTest::addColumn<QString>("recipe"); // picked after the idle
    QTest::addColumn<QString>("then");   // the page once it is picked
    QTest::newRow("a recipe the oven is ready for") << "r-roast" << "TraySelection";
    QTest::newRow("a recipe that needs a cool-down") << "r-veg" << "CooldownForRecipe";
}

void TestKitchenFaults::heatStepReadAlikeOfTheRunBeforeEndsWithAnUnflaggedIdle()
{
    QFETCH(QString, recipe);
    QFETCH(QString, then);
    SprindoScreenRig rig;
    const auto playAll = [&](const QString& script) {
        for (const QString& event : script.split(QLatin1Char(';')))
            QVERIFY2(rig.play(event), qPrintable(event));
    };
    playAll(QStringLiteral("chamber 16000; board 0; enter"));
    const quint64 before = rig.cooking.currentRun();
    QVERIFY(before != 0);
    readsFor(rig, 0, 2400);
    playAll(QStringLiteral("group g-meat"));
    const quint64 run = rig.cooking.currentRun();
    QVERIFY(run != before && run != 0);
    QCOMPARE(rig.leaf(), QStringLiteral("RecipeSelection"));
    const int from = rig.link.steps.size();
    QVERIFY(from >= 2 && rig.link.steps[from - 1] == rig.link.steps[from - 2]);
    const Process heat = rig.link.steps.last();
    QSignalSpy unasked(&rig.cooking, &CookingManager::cookingEndedUnasked);
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    readsFor(rig, 0, 200);
    readsFor(rig, 5, 200);
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::Cooking);
    // The board's lag and its tries after it: whatever was on its way has
    // come or never will.
    readsFor(rig, 0, int(BoardModel::MaxLagMs + BoardModel::WindowMs * BoardModel::MaxTries) + 400);
    const QString seen = QStringLiteral("run %1 (was %2), %3 cancel(s), told %4; records after the heat step: [%5]; "
                                        "the page %6 \"%7\"")
                             .arg(rig.cooking.currentRun())
                             .arg(run)
                             .arg(canceled.count())
                             .arg(unasked.isEmpty() ? QStringLiteral("nothing")
                                                    : unasked.first().first().toBool() ? QStringLiteral("the reset")
                                                                                       : QStringLiteral("no reset"))
                             .arg(recordsSince(rig.link.steps, from).join(QLatin1Char(' ')))
                             .arg(rig.leaf(), rig.controller->getEndedUnaskedMessage());
    QVERIFY2(countSince(rig.link.steps, from, [&](const Process& record) { return isSameStep(record, heat); }) == 0,
             qPrintable(seen));
    QVERIFY2(rig.cooking.currentRun() == 0 && canceled.count() == 1 && unasked.count() == 1
                 && unasked.first().first().toBool(),
             qPrintable(seen));
    QVERIFY(!RecordsNotTaken::isRaised(&rig.errors));
    QVERIFY2(rig.controller->getEndedUnaskedMessage()
                 == UnaskedEnd::message(UnaskedEnd::Ended::KeepingWarm, true, UnaskedEnd::Next::ChooseRecipe),
             qPrintable(seen));
    QVERIFY(!rig.cooking.holdsOven());
    // The cook's way on: a recipe picked starts its own run.
    playAll(QStringLiteral("recipe ") + recipe + (recipe == QLatin1String("r-veg") ? QStringLiteral("; open") : QString()));
    QVERIFY2(rig.leaf() == then, qPrintable(rig.leaf()));
    QVERIFY(rig.cooking.currentRun() != 0 && rig.cooking.currentRun() != run);
    QVERIFY(rig.link.steps.size() > from);
}

// As above, but the new run's heat step is refused, its answer late: the
// board's reads of the heat step are the run before's. The step goes again
// in its window, its reply lost, and the board reads idle: nothing showed
// the new run, and its write may still come. The run goes on; the
// idle ends nothing of it. (Kitchen seed 36211.)
void TestKitchenFaults::heatStepOfTheRunBeforeReadOverARefusedPickEndsNothingAtTheIdle()
{
    SprindoScreenRig rig;
    for (const QString& event : { QStringLiteral("chamber 16000"), QStringLiteral("board 0"), QStringLiteral("enter") })
        QVERIFY2(rig.play(event), qPrintable(event));
    readsFor(rig, 0, 400);
    readsFor(rig, 5, 2400);
    const int from = rig.link.steps.size();
    rig.link.failuresRefused = true;
    rig.link.failStepWrites = 1;
    rig.link.holdResults();
    QVERIFY(rig.play(QStringLiteral("group g-meat")));
    const quint64 run = rig.cooking.currentRun();
    QVERIFY(run != 0 && rig.link.steps.size() == from + 1);
    QSignalSpy unasked(&rig.cooking, &CookingManager::cookingEndedUnasked);
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    readsFor(rig, 5, 400);
    rig.link.tellResults();
    rig.link.failuresRefused = false;
    rig.link.failStepWrites = 1;
    for (int t = 0; t < int(BoardModel::WindowMs) * 2 && rig.link.steps.size() == from + 1; t += 200)
        readsFor(rig, 5, 200);
    QVERIFY2(rig.link.steps.size() == from + 2, qPrintable(recordsSince(rig.link.steps, from).join(' ')));
    readsFor(rig, 0, 1000);
    QVERIFY2(canceled.isEmpty() && unasked.isEmpty() && rig.cooking.currentRun() == run,
             qPrintable(QStringLiteral("run %1 (was %2), %3 cancel(s); records: [%4]")
                            .arg(rig.cooking.currentRun())
                            .arg(run)
                            .arg(canceled.count())
                            .arg(recordsSince(rig.link.steps, from).join(' '))));
}

// ------------------------------------------------------------------ executor

// A cool-down runs with 5 s left, the chamber not yet down: its time holds.
// The cook sets 92 s, and the change goes again, keeping the time the board
// counts; every write of it fails. The cook stops and starts a cool-down of
// 23 s; the stop and every write of the new pre-step fail, but the board
// reads 23 s left: a write of it was taken with its reply lost. The change
// before reads its kept time (5 s at most) or its own (92 s, counting down
// since its write), never 23 s: the read shows the new pre-step, and its run
// goes on. (Kitchen seed 302070.)
void TestKitchenFaults::keptTimeReadsNoTimeBetweenItAndItsOwn()
{
    ExecutorRig rig;
    rig.setChamber(20000);
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 7450 60"));
    rig.cooking.startPreheatCooldown(&recipe, 23);
    readsFor(rig, 4, 1000, 23);
    readsFor(rig, 4, 1000, 5);
    rig.link.failStepWrites = 1000;
    Step changed(*recipe.getStep(0));
    changed.setTime(92);
    rig.cooking.updateCurrentStep(&changed, true);
    readsFor(rig, 4, int(RecordWindow::WindowMs) + 400, 5);
    const int from = rig.link.steps.size();
    rig.cooking.stopCooking();
    QSignalSpy unasked(&rig.cooking, &CookingManager::cookingEndedUnasked);
    rig.cooking.startPreheatCooldown(&recipe, 23);
    readsFor(rig, 4, 1000, 5);
    readsFor(rig, 4, int(RecordWindow::WindowMs) * RecordWindow::MaxTries + int(BoardModel::MaxLagMs), 23);
    const QString records = recordsSince(rig.link.steps, from).join(QLatin1Char(' '));
    QVERIFY2(unasked.isEmpty() && rig.cooking.currentRun() != 0, qPrintable(records));
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::Cooldown);
    QVERIFY(rig.cooking.isInPrestep());
}

// A cool-down counts down; the cook stops it and starts a preheat of 23 s
// at once. The stop and every write of the preheat fail, the board cooling
// on: the preheat goes again keeping the time the board counts, and is
// taken with its reply lost. The board reads heating, its time counting on.
// The cool-down read cooling turns to no heating: the read is the
// preheat's, and its run goes on. (Kitchen seed 44631.)
void TestKitchenFaults::prestepReadTurningIsNotTheOneBefore()
{
    ExecutorRig rig;
    rig.setChamber(20000);
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe cool = RecipeText::recipe(QStringLiteral("convection 14250 60"));
    rig.cooking.startPreheatCooldown(&cool, 23);
    unsigned left = 23;
    for (; left > 20; --left)
        readsFor(rig, 4, 1000, left);
    rig.link.failStepWrites = 1000;
    rig.cooking.stopCooking();
    rig.setChamber(14000);
    Recipe heat = RecipeText::recipe(QStringLiteral("convection 14450 60"));
    const int from = rig.link.steps.size();
    QSignalSpy unasked(&rig.cooking, &CookingManager::cookingEndedUnasked);
    rig.cooking.startPreheatCooldown(&heat, 23);
    for (; left > 16; --left)
        readsFor(rig, 4, 1000, left);
    for (; left > 0; --left)
        readsFor(rig, 3, 1000, left);
    const QString records = recordsSince(rig.link.steps, from).join(QLatin1Char(' '));
    QVERIFY2(unasked.isEmpty() && rig.cooking.currentRun() != 0, qPrintable(records));
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::Preheat);
}

// An endless step runs; the cook's stop is refused and a new run writes
// the very same step. It goes again, keeping the time, while the board
// reads as the run before; a read taken just before its third write,
// delivered after it, counts it the board's. The next status says the
// board was reset: that third write came after the read before, so it may
// come after the reset, and it does. The run goes on, as with any record
// written since the read before a reset. (Kitchen seed 79838.)
void TestKitchenFaults::recordTakenForItsAlikeAndWrittenAgainMayComeAfterAReset()
{
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 16000 0"));
    rig.cooking.startCooking(&recipe);
    readsFor(rig, 5, 2000);
    rig.link.failStepWrites = 1;
    rig.cooking.stopCooking();
    QSignalSpy unasked(&rig.cooking, &CookingManager::cookingEndedUnasked);
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    const int from = rig.link.steps.size();
    rig.cooking.startCooking(&recipe);
    for (int t = 0; t < int(RecordWindow::WindowMs) * RecordWindow::MaxTries && writesOfStep(rig.link.steps, from, 1) < 3;
         t += 200) {
        rig.clock.advanceMsecs(200);
        rig.board(5);
    }
    QCOMPARE(writesOfStep(rig.link.steps, from, 1), 3);
    rig.link.readBeforeLastStep = true;
    rig.clock.advanceMsecs(100);
    rig.board(5);
    rig.clock.advanceMsecs(100);
    rig.boardReset();
    rig.link.readBeforeLastStep = false;
    readsFor(rig, 0, 600);
    readsFor(rig, 5, int(BoardModel::MaxLagMs));
    const QString records = recordsSince(rig.link.steps, from).join(QLatin1Char(' '));
    QVERIFY2(unasked.isEmpty() && canceled.isEmpty(), qPrintable(records));
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::Cooking);
    QVERIFY(rig.cooking.currentRun() != 0);
}

// A preheat runs; the cook changes it and skips it at once, and the
// cooking's first step is refused. The status that follows says the board
// was reset: the change may have come after the reset, and the step too.
// The board then runs the change, a step of the run that has ended, while
// the cooking's step may still come: the cooking waits on it, and is not
// stopped with that step as a run that has ended. Once the step can come no
// more, the cooking ends by the reset, the cook told why. (Kitchen seed
// 72102.)
void TestKitchenFaults::runAResetWaitsOnEndsOnlyWithItsReason()
{
    ExecutorRig rig;
    rig.setChamber(10000);
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 16850 60"));
    rig.cooking.startPreheatCooldown(&recipe, 20);
    readsFor(rig, 3, 1000, 20);
    Step changed(*recipe.getStep(0));
    changed.setTemperature(16950);
    rig.cooking.updateCurrentStep(&changed, false);
    QSignalSpy unasked(&rig.cooking, &CookingManager::cookingEndedUnasked);
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    rig.link.failStepWrites = 1;
    rig.cooking.skipPrestep();
    const int from = rig.link.steps.size();
    rig.clock.advanceMsecs(200);
    rig.boardReset();
    readsFor(rig, 3, int(BoardModel::MaxLagMs) + int(RecordWindow::WindowMs) * 2, 20);
    const QString records = recordsSince(rig.link.steps, from).join(QLatin1Char(' '));
    QVERIFY2(unasked.count() == 1 && canceled.count() == 1, qPrintable(records));
    QVERIFY(RecordsNotTaken::isRaised(&rig.errors));
    QCOMPARE(rig.cooking.currentRun(), quint64(0));
}

// A pre-step heats; the cook stops and starts the same recipe again. The
// stop is refused, and so is every write of the new pre-step: the board runs
// the pre-step before to its end, and waits. That wait reads as the end of
// the new pre-step as well as of the old one, but no write of the new one
// went through: it tells nothing of the oven being ready for the new run,
// and the new pre-step, written again, might start anew. Once its tries are
// over it is given up, whether the wait came before them or after: the cook
// told, the stop that follows ends the wait on the board, and nothing holds
// the oven. (Kitchen seeds 58267, 342643: the pre-step waited for ever, and
// the oven with it.)
void TestKitchenFaults::prestepOverTheSameOneEndedBeforeIsGivenUp_data()
{
    QTest::addColumn<int>("heats"); // ms the old pre-step heats before its time counts down

    QTest::newRow("the wait before the tries are over") << 0;
    QTest::newRow("the wait once the tries are over")
        << int(RecordWindow::WindowMs) * (RecordWindow::MaxTries + 1) + int(BoardModel::MaxLagMs);
}

void TestKitchenFaults::prestepOverTheSameOneEndedBeforeIsGivenUp()
{
    QFETCH(int, heats);
    ExecutorRig rig;
    rig.setChamber(15000);
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 22050 60"));
    rig.cooking.startPreheatCooldown(&recipe, 5);
    readsFor(rig, 3, 1000, 5);
    QSignalSpy ready(&rig.cooking, &CookingManager::prestepFinished);
    QSignalSpy unasked(&rig.cooking, &CookingManager::cookingEndedUnasked);
    rig.link.failStepWrites = 1000;
    rig.cooking.stopCooking();
    rig.cooking.startPreheatCooldown(&recipe, 5);
    const int from = rig.link.steps.size();
    readsFor(rig, 3, heats, 5);
    for (unsigned left = 5; left > 0; --left)
        readsFor(rig, 3, 1000, left);
    readsFor(rig, 7, int(RecordWindow::WindowMs) * (RecordWindow::MaxTries + 1) + int(BoardModel::MaxLagMs));
    prestepGivenUpOverTheWaitBefore(rig, from, ready, unasked);
}

// A step runs; the cook stops it, and starts a cooking to a core target
// at once, whose step the board takes late. The cook stops that one too:
// its stop is refused, but the idle the first stop brings shows it. The
// board then takes the late step, reaches the core target at once and
// reads its finish, on and on. That finish is of a run that has ended: no
// finish is told of it, and nobody confirms it (the door opened confirms
// only a finish told). It gets a stop, as a step of an ended run does, and
// once the board shows it nothing holds the oven. (Kitchen seed 379605:
// the finish held the oven for good.)
void TestKitchenFaults::finishOfARunThatHasEndedHoldsNoOven()
{
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe first = RecipeText::recipe(QStringLiteral("convection 19000 900"));
    rig.cooking.startCooking(&first);
    readsFor(rig, 5, 1000, 900);
    rig.cooking.stopCooking();
    readsFor(rig, 5, 400, 899);
    Recipe core = RecipeText::recipe(QStringLiteral("convection 16000 ctc 6000"));
    rig.cooking.startCooking(&core);
    ++rig.link.failStepWrites;
    rig.cooking.stopCooking();
    readsFor(rig, 0, 400);
    QCOMPARE(rig.cooking.currentRun(), quint64(0));
    QSignalSpy finished(&rig.cooking, &CookingManager::cookingFinished);
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    readsFor(rig, 5, 400);
    const int from = rig.link.steps.size();
    // The board shows the first stop that reaches it; until then the
    // finish of the late step.
    bool stopped = false;
    for (int t = 0; t < int(RecordWindow::WindowMs) * 3; t += 200) {
        rig.clock.advanceMsecs(200);
        stopped = stopped || countSince(rig.link.steps, from, isStop) > 0;
        rig.board(stopped ? 0 : 10);
    }
    const QString records = recordsSince(rig.link.steps, from).join(QLatin1Char(' '));
    QVERIFY2(stopped, qPrintable(records));
    QVERIFY2(!rig.cooking.holdsOven(), qPrintable(records));
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::Stopped);
    QVERIFY(finished.isEmpty());
    QVERIFY(canceled.isEmpty());
}

// The shelves' step, to a core target, reaches it: the board reads the
// finish, told. The shelves left cooking make the next common step of the
// same number, which goes at once; its write is refused. Another step
// (another set-point, or a timed one) is no form of the step the board
// ended: it goes again until the board runs it, and the run goes on with
// it. The same step again would start anew what the board ended: it goes
// no more, and the finish stays. (Kitchen seed 352001: a shelf's step went
// no more, the shelf cooked on for nobody over an idle board.)
void TestKitchenFaults::otherStepAfterTheFinishGoesUntilShown_data()
{
    QTest::addColumn<QString>("next"); // the recipe of the shelves left
    QTest::addColumn<bool>("goes");

    QTest::newRow("another set-point, timed") << "convection 10000 119" << true;
    QTest::newRow("the same set-point, timed") << "convection 16000 119" << true;
    QTest::newRow("the same step") << "convection 16000 ctc 6000" << false;
}

void TestKitchenFaults::otherStepAfterTheFinishGoesUntilShown()
{
    QFETCH(QString, next);
    QFETCH(bool, goes);
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe core = RecipeText::recipe(QStringLiteral("convection 16000 ctc 6000"));
    rig.cooking.startCooking(&core);
    readsFor(rig, 5, 1000);
    QSignalSpy finished(&rig.cooking, &CookingManager::cookingFinished);
    readsFor(rig, 10, 400);
    QCOMPARE(finished.count(), 1);
    const int from = rig.link.steps.size();
    Recipe left = RecipeText::recipe(next);
    ++rig.link.failStepWrites;
    rig.cooking.updateCooking(&left, 0);
    // The board runs the step once a write of it goes through.
    for (int t = 0; t < int(RecordWindow::WindowMs) * (RecordWindow::MaxTries + 1); t += 200) {
        rig.clock.advanceMsecs(200);
        const bool runs = countSince(rig.link.steps, from, [](const Process& r) { return !isStop(r); }) > 1;
        rig.board(runs ? 5 : 10, runs ? 119 : 0);
    }
    const QString records = recordsSince(rig.link.steps, from).join(QLatin1Char(' '));
    QVERIFY2(!RecordsNotTaken::isRaised(&rig.errors), qPrintable(records));
    if (goes) {
        QVERIFY2(writesOfStep(rig.link.steps, from, 1) == 2, qPrintable(records));
        QCOMPARE(rig.cooking.getCookingState(), CookingManager::Cooking);
        QVERIFY(rig.cooking.currentRun() != 0);
        QCOMPARE(finished.count(), 1);
    } else {
        QVERIFY2(writesOfStep(rig.link.steps, from, 1) == 1, qPrintable(records));
        QCOMPARE(rig.cooking.getCookingState(), CookingManager::Finished);
        QVERIFY(rig.cooking.isFinishTold());
    }
}

// A pre-step runs and holds its time while the chamber is not there yet;
// the cook picks a recipe that needs the other kind of pre-step. The stop
// is refused, and the board answers the new pre-step and never acts on it:
// it reads the old pre-step holding its time well past the new one's lag,
// then counting down, then its wait. Every read fits the new pre-step as
// well (same time; the board decides whether it heats or cools), but the
// board reads the old pre-step's kind all along: the new pre-step's write,
// a lag old, counts it taken on no such read, and the wait is never
// announced as the oven ready. It goes until given up, the cook told.
// (Kitchen seed 44207: a preheat over a held cool-down.)
void TestKitchenFaults::ignoredPrestepOverAHeldOneOfTheOtherKindIsNeverReady_data()
{
    QTest::addColumn<int>("chamber"); // hundredths of a degree
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("state"); // the board's state running the pre-step before
    QTest::addColumn<QString>("next");

    QTest::newRow("a preheat over a cool-down") << 13000 << "convection 10000 60" << 4 << "convection 16000 60";
    QTest::newRow("a cool-down over a preheat") << 13000 << "convection 16000 60" << 3 << "convection 10000 60";
}

void TestKitchenFaults::ignoredPrestepOverAHeldOneOfTheOtherKindIsNeverReady()
{
    QFETCH(int, chamber);
    QFETCH(QString, before);
    QFETCH(int, state);
    QFETCH(QString, next);
    ExecutorRig rig;
    rig.setChamber(chamber);
    rig.board(0);
    Recipe first = RecipeText::recipe(before);
    rig.cooking.startPreheatCooldown(&first, 5);
    readsFor(rig, state, 1000, 5);
    QSignalSpy ready(&rig.cooking, &CookingManager::prestepFinished);
    QSignalSpy unasked(&rig.cooking, &CookingManager::cookingEndedUnasked);
    ++rig.link.failStepWrites;
    rig.cooking.stopCooking();
    Recipe second = RecipeText::recipe(next);
    rig.cooking.startPreheatCooldown(&second, 5);
    const int from = rig.link.steps.size();
    readsFor(rig, state, int(BoardModel::MaxLagMs) + 2000, 5);
    for (unsigned left = 5; left > 0; --left)
        readsFor(rig, state, 1000, left);
    readsFor(rig, 7, int(RecordWindow::WindowMs) * (RecordWindow::MaxTries + 1) + int(BoardModel::MaxLagMs));
    const QString records = recordsSince(rig.link.steps, from).join(QLatin1Char(' '));
    QVERIFY2(ready.isEmpty(), qPrintable(records));
    QVERIFY2(RecordsNotTaken::isRaised(&rig.errors), qPrintable(records));
    QCOMPARE(unasked.count(), 1);
}

// ------------------------------------------------------------ executor, again

// Step 1 counts down, and the cook may change its set-point, keeping its
// time: the write goes through, and the board never acts on it. Step 1
// ends, and step 2 goes, its reply lost. The board reads step 2 counting
// from its time. No earlier record reads so: a change of step 1 counts on
// no more than step 1 read when it was written, nor, taken after step 1's
// end, less than its own time counted from that end; step 1 itself, gone
// again after a refused write, runs again only from a write taken after
// the read of its end, and not at all where the board said it refused the
// first write (the write gone again is the one it took).
// Step 2 is shown, and the cook's change of it goes as a change of the
// running step, not as step 2 again from its start; step 3 follows, once.
void TestKitchenFaults::nextStepIsNoEarlierRecordOfTheRun_data()
{
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<bool>("refused"); // step 1's first write is refused: it goes again
    QTest::addColumn<unsigned>("changeAt"); // the time left step 1 reads when the cook changes it; 0: never
    // The board answers that it refused step 1's first write: only the
    // write gone again can start step 1, and it is the one that did.
    QTest::addColumn<bool>("told");

    QTest::newRow("a change keeping less time than the next step reads (kitchen seed 92475)")
        << QStringLiteral("convection 16950 20; convection 4450 4; convection 4550 600") << false << 3u << false;
    QTest::newRow("step 1 gone again, the next step reading less than it from its end (kitchen seed 344157)")
        << QStringLiteral("convection 18950 4; convection 9050 1; convection 9150 600") << true << 0u << false;
    QTest::newRow("a change whose own time, taken after the end, reads as the next step (kitchen seed 333464)")
        << QStringLiteral("convection 22950 4; convection 22750 2; convection 22850 600") << false << 3u << false;
    QTest::newRow("step 1 gone again after a refusal, the next step of its time (kitchen seed 467217)")
        << QStringLiteral("convection 19050 3; convection 18850 3; convection 7850 33") << true << 0u << true;
}

void TestKitchenFaults::nextStepIsNoEarlierRecordOfTheRun()
{
    QFETCH(QString, recipe);
    QFETCH(bool, refused);
    QFETCH(unsigned, changeAt);
    QFETCH(bool, told);
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe cooking = RecipeText::recipe(recipe);
    const unsigned first = unsigned(cooking.getStep(0)->getTime());
    const unsigned second = unsigned(cooking.getStep(1)->getTime());
    if (refused)
        ++rig.link.failStepWrites;
    rig.link.failuresRefused = told;
    rig.cooking.startCooking(&cooking);
    rig.link.failuresRefused = false;
    if (refused) {
        readsFor(rig, 0, int(RecordWindow::WindowMs) + 200);
        QCOMPARE(writesOfStep(rig.link.steps, 0, 1), 2);
    }
    for (unsigned left = first; left >= 1; --left) {
        readsFor(rig, 5, 1000, left);
        if (left == changeAt) {
            Step hotter(*cooking.getStep(0));
            hotter.setTemperature(hotter.getTemperature() + 100);
            rig.cooking.updateCurrentStep(&hotter, false);
        }
    }
    const int beforeStep2 = rig.link.steps.size();
    ++rig.link.failStepWrites;
    readsFor(rig, 7, 200);
    QCOMPARE(writesOfStep(rig.link.steps, beforeStep2, 2), 1);
    readsFor(rig, 5, 400, second);
    QVERIFY2(!rig.cooking.isStepOnItsWay(),
             qPrintable(recordsSince(rig.link.steps, beforeStep2).join(QLatin1Char(' '))));
    Step cooler(*cooking.getStep(1));
    cooler.setTemperature(cooler.getTemperature() + 100);
    rig.cooking.updateCurrentStep(&cooler, false);
    QVERIFY(keepsRunningTime(rig.link.steps.last()));
    readsFor(rig, 5, 600, second);
    for (unsigned left = second - 1; left >= 1; --left)
        readsFor(rig, 5, 1000, left);
    readsFor(rig, 7, 400);
    const QString records = recordsSince(rig.link.steps, beforeStep2).join(QLatin1Char(' '));
    QVERIFY2(writesOfStep(rig.link.steps, beforeStep2, 2) == 2, qPrintable(records));
    QVERIFY2(writesOfStep(rig.link.steps, beforeStep2, 3) == 1, qPrintable(records));
    QCOMPARE(rig.cooking.getCurrentStepIndex(), 2);
}

// A cooking is stopped and the board shows the stop. A cool-down pre-step
// goes, refused; it goes again written to keep the running time, and
// refused again: the idle board runs no step whose time it could keep, so
// the pre-step, taken, would run its own 23 s. The cook skips it, and step
// 1, of 1 s, goes through while every read fails: the board runs it and
// ends it; the cook's change of its time meanwhile is refused, and waits
// in its place. The first good read is the wait: no pre-step 22 s long can
// have ended there, so it is step 1's end, followed at once. The cook's
// next change goes to step 2; step 1 is not written again. (Kitchen seed
// 337559.)
void TestKitchenFaults::prestepGoneAgainOverAStopCountsItsOwnTime()
{
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe before = RecipeText::recipe(QStringLiteral("convection 5000 600"));
    rig.cooking.startCooking(&before);
    readsFor(rig, 5, 600, 600);
    rig.cooking.stopCooking();
    readsFor(rig, 0, 600);
    rig.setChamber(18000);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 4050 1; convection 19550 40"));
    const int from = rig.link.steps.size();
    rig.link.failStepWrites = 2;
    rig.cooking.startPreheatCooldown(&recipe, 23);
    readsFor(rig, 0, int(RecordWindow::WindowMs) + 200);
    QVERIFY2(rig.link.steps.size() == from + 2 && keepsRunningTime(rig.link.steps.last()),
             qPrintable(recordsSince(rig.link.steps, from).join(QLatin1Char(' '))));
    rig.cooking.skipPrestep();
    const int afterSkip = rig.link.steps.size();
    QCOMPARE(writesOfStep(rig.link.steps, afterSkip - 1, 1), 1);
    rig.link.statusRead = false;
    readsFor(rig, 5, 600, 1);
    readsFor(rig, 7, 1400);
    Step longer(*recipe.getStep(0));
    longer.setTime(71);
    ++rig.link.failStepWrites;
    rig.cooking.updateCurrentStep(&longer, true);
    const int afterChange = rig.link.steps.size();
    readsFor(rig, 7, 1000);
    rig.link.statusRead = true;
    readsFor(rig, 7, 400);
    Step changed(*rig.cooking.getCurrentStep());
    changed.setTemperature(changed.getTemperature() + 100);
    rig.cooking.updateCurrentStep(&changed, false);
    readsFor(rig, 5, 1000, 40);
    const QString records = recordsSince(rig.link.steps, afterSkip).join(QLatin1Char(' '));
    QVERIFY2(writesOfStep(rig.link.steps, afterChange, 1) == 0, qPrintable(records));
    QVERIFY2(writesOfStep(rig.link.steps, afterChange, 2) >= 1, qPrintable(records));
    QCOMPARE(rig.cooking.getCurrentStepIndex(), 1);
}

// A core-temperature step runs; the door opens and its recipe is updated
// (the multi-shelf cooking's common recipe) with the very same step, which
// goes again, its write refused. The board reaches the core target and
// reads its finish just as the record's window ends: whichever of the two
// the board ran, the step has ended. The run finishes, once, and the step
// does not go again. (Kitchen seed 81759: the shelves then sent the step
// once more, for a roast whose finish was never told.)
void TestKitchenFaults::finishOfAStepSentAgainWordForWordIsTheRunsFinish()
{
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe cooking = RecipeText::recipe(QStringLiteral("combi 16000 ctc 6500"));
    rig.cooking.startCooking(&cooking);
    readsFor(rig, 5, 1000);
    readsFor(rig, 6, 600);
    QSignalSpy finished(&rig.cooking, &CookingManager::cookingFinished);
    Recipe updated = RecipeText::recipe(QStringLiteral("combi 16000 ctc 6500"));
    const int afterUpdate = rig.link.steps.size();
    ++rig.link.failStepWrites;
    rig.cooking.updateCooking(&updated, 0);
    readsFor(rig, 5, int(RecordWindow::WindowMs) - 200);
    readsFor(rig, 10, int(RecordWindow::WindowMs) * RecordWindow::MaxTries);
    const QString records = recordsSince(rig.link.steps, afterUpdate).join(QLatin1Char(' '));
    QVERIFY2(finished.count() == 1, qPrintable(records));
    QVERIFY2(writesOfStep(rig.link.steps, afterUpdate, 1) == 1, qPrintable(records));
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::Finished);
}

// Step 1 runs; the cook skips to step 2, and every write of it is refused
// while the board runs step 1 on. Step 2 is given up and the run goes on
// at step 1, which the board runs. As step 1 nears its end the cook
// changes it, and that write is refused too, while the reads fail: the
// change is of step 1, not of step 2 given up. When the board ends step 1,
// the end is step 1's: step 2 goes, and step 1 is written no more. (Kitchen
// seed 305135: the change, taken for one of step 2, kept the end from
// being step 1's; the run stood in its wait, and the cook's next change
// started step 1 once more.)
void TestKitchenFaults::changeAfterAStepGivenUpIsOfTheStepTheBoardRuns()
{
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe cooking = RecipeText::recipe(QStringLiteral("convection 16000 30; convection 15000 600"));
    rig.cooking.startCooking(&cooking);
    for (unsigned left = 30; left > 26; --left)
        readsFor(rig, 5, 1000, left);
    rig.link.failStepWrites = 1000;
    rig.cooking.jumpToStep(1);
    for (unsigned left = 26; left > 12; --left)
        readsFor(rig, 5, 1000, left);
    QVERIFY2(RecordsNotTaken::isRaised(&rig.errors), "step 2 given up");
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::Cooking);
    for (unsigned left = 12; left > 0; --left)
        readsFor(rig, 5, 1000, left);
    rig.link.failStepWrites = 1;
    Step changed(*cooking.getStep(0));
    changed.setTemperature(16100);
    rig.cooking.updateCurrentStep(&changed, false);
    rig.link.statusRead = false;
    readsFor(rig, 5, 600, 1);
    rig.link.statusRead = true;
    // The board ends step 1, and runs step 2 once it is sent.
    const int ended = rig.link.steps.size();
    for (int t = 0; t < int(RecordWindow::WindowMs) + 1000; t += 200) {
        rig.clock.advanceMsecs(200);
        const bool next = writesOfStep(rig.link.steps, ended, 2) > 0;
        rig.board(next ? 5 : 7, next ? 600 : 0);
    }
    const QString records = recordsSince(rig.link.steps, ended).join(QLatin1Char(' '));
    QVERIFY2(writesOfStep(rig.link.steps, ended, 2) == 1, qPrintable(records));
    QVERIFY2(writesOfStep(rig.link.steps, ended, 1) == 0, qPrintable(records));
}

// A run's first step, of 1 s, goes out, and the status read next says the
// board was reset: the step may have come after the reset, so what the
// cook asks meanwhile waits for the board to tell. The cook changes the
// step's temperature. The board then shows the step taken and ended
// between two reads: the run goes on, with its next step; the change held
// is of a step that has ended, and does not go (it would start the step
// again). (Kitchen seed 419395.)
void TestKitchenFaults::changeHeldOverAResetGoesNotOnceItsStepHasEnded()
{
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 16000 1; convection 15000 600"));
    rig.cooking.startCooking(&recipe);
    rig.boardReset();
    readsFor(rig, 0, 400);
    const int from = rig.link.steps.size();
    Step changed(*recipe.getStep(0));
    changed.setTemperature(16100);
    rig.cooking.updateCurrentStep(&changed, false);
    readsFor(rig, 0, 400);
    // The board ends the step, and runs step 2 once it is sent.
    for (int t = 0; t < int(RecordWindow::WindowMs) * 2; t += 200) {
        rig.clock.advanceMsecs(200);
        const bool next = writesOfStep(rig.link.steps, from, 2) > 0;
        rig.board(next ? 5 : 7, next ? 600 : 0);
    }
    const QString records = recordsSince(rig.link.steps, from).join(QLatin1Char(' '));
    QVERIFY2(writesOfStep(rig.link.steps, from, 1) == 0, qPrintable(records));
    QVERIFY2(writesOfStep(rig.link.steps, from, 2) == 1, qPrintable(records));
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::Cooking);
}

void TestKitchenFaults::changeOfAStepThatMayHaveRunGoesNotAgain_data()
{
    QTest::addColumn<bool>("replyLost"); // step 2's write: its reply lost (else through)
    QTest::newRow("step's write through") << false;
    QTest::newRow("step's reply lost") << true;
}

// A pre-step heats; the cook stops and starts the same recipe again. The
// board refuses both writes (it answers so). The new pre-step goes again,
// its reply lost, and the cook cancels it: that stop's reply is lost too,
// and the board reads idle. Only that stop can have brought it there (the
// board refused the first), so the pre-step written before it was taken
// and has ended. The cook then starts another recipe, whose pre-step reads
// as the old one (the status carries no set-point); each of its writes
// loses its reply, and the board heats for it. Nothing else can heat now:
// the reads show the new pre-step, and its run goes on.
// (Kitchen seed 44680.)
void TestKitchenFaults::refusedStopExplainsNoIdle()
{
    ExecutorRig rig;
    rig.setChamber(15000);
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 16050 60"));
    rig.cooking.startPreheatCooldown(&recipe, 23);
    readsFor(rig, 3, 1000, 23);
    rig.link.failuresRefused = true;
    rig.link.failStepWrites = 2;
    rig.cooking.stopCooking();
    rig.cooking.startPreheatCooldown(&recipe, 23);
    QCOMPARE(rig.link.failStepWrites, 0);
    rig.link.failuresRefused = false;
    rig.link.failStepWrites = 1;
    const int again = rig.link.steps.size();
    for (int t = 0; rig.link.steps.size() == again && t < int(RecordWindow::WindowMs) * 2; t += 200) {
        rig.clock.advanceMsecs(200);
        rig.board(3, 23);
    }
    QVERIFY2(rig.link.steps.size() == again + 1 && isPrestep(rig.link.steps.last()),
             qPrintable(recordsSince(rig.link.steps, again).join(QLatin1Char(' '))));
    rig.link.failStepWrites = 1;
    rig.cooking.stopCooking();
    readsFor(rig, 0, 1000);

    QSignalSpy unasked(&rig.cooking, &CookingManager::cookingEndedUnasked);
    QSignalSpy ready(&rig.cooking, &CookingManager::prestepFinished);
    Recipe other = RecipeText::recipe(QStringLiteral("convection 19050 60"));
    const int from = rig.link.steps.size();
    rig.link.failStepWrites = RecordWindow::MaxTries;
    rig.cooking.startPreheatCooldown(&other, 23);
    readsFor(rig, 3, int(RecordWindow::WindowMs) * (RecordWindow::MaxTries + 1) + int(BoardModel::MaxLagMs), 23);
    const QString records = recordsSince(rig.link.steps, from).join(QLatin1Char(' '));
    QVERIFY2(unasked.isEmpty(), qPrintable(records));
    QVERIFY2(!RecordsNotTaken::isRaised(&rig.errors), qPrintable(records));
    // Shown by the reads, it went no more.
    QVERIFY2(rig.link.steps.size() == from + 1, qPrintable(records));
    QVERIFY(rig.cooking.currentRun() != 0);
    rig.setChamber(19050);
    readsFor(rig, 7, 1000);
    QCOMPARE(ready.count(), 1);
}

// Step 1 runs; the cook changes its time, and the change loses its reply
// (the board takes it as the step reads that time). No read tells it from
// the step: it goes again keeping the running time. The cook then changes
// the time to 1 s, its reply lost too, and the board ends step 1 at once.
// The change that keeps the time cannot have ended by then: it ends with
// the step it keeps, or after its own time. The end is the last change's,
// and step 1 runs no more (the change kept, written before the last,
// cannot come after it). Step 2 goes, its reply lost, and the board runs
// it: its reads are step 2's alone. (Its later writes, if any, the board
// refuses.) It is never given up for step 1, nor is step 1 written again.
// (Kitchen seed 31257.)
void TestKitchenFaults::keptTimeEndsNoSoonerThanTheStepItKeeps()
{
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 16000 40; convection 15000 33"));
    rig.cooking.startCooking(&recipe);
    int left = 40;
    const auto counting = [&rig, &left](int ms) { cookingFor(rig, left, ms); };
    counting(3000);
    const int from = rig.link.steps.size();
    Step changed(*recipe.getStep(0));
    changed.setTime(34);
    rig.link.failStepWrites = 1;
    rig.cooking.updateCurrentStep(&changed, true);
    // (Taken as the step reads 34 s: the reads fit either.)
    const int changes = rig.link.steps.size();
    for (int t = 0; rig.link.steps.size() == changes && t < int(RecordWindow::WindowMs) * 2; t += 1000)
        counting(1000);
    QVERIFY2(rig.link.steps.size() == changes + 1 && keepsRunningTime(rig.link.steps.last()),
             qPrintable(recordsSince(rig.link.steps, from).join(QLatin1Char(' '))));
    counting(400);
    Step last(*recipe.getStep(0));
    last.setTime(1);
    rig.link.failStepWrites = 1 + RecordWindow::MaxTries;
    rig.cooking.updateCurrentStep(&last, true);
    QSignalSpy unasked(&rig.cooking, &CookingManager::cookingEndedUnasked);
    left = 33;
    for (int t = 0; writesOfStep(rig.link.steps, from, 2) == 0 && t < 2000; t += 200)
        readsFor(rig, 7, 200);
    QVERIFY2(writesOfStep(rig.link.steps, from, 2) == 1,
             qPrintable(recordsSince(rig.link.steps, from).join(QLatin1Char(' '))));
    const int step2 = rig.link.steps.size();
    // (Its later writes the board refuses, and says so.)
    rig.link.failuresRefused = true;
    counting(int(RecordWindow::WindowMs) * (RecordWindow::MaxTries + 1) + int(BoardModel::MaxLagMs));
    const QString records = recordsSince(rig.link.steps, from).join(QLatin1Char(' '));
    QVERIFY2(writesOfStep(rig.link.steps, step2, 1) == 0, qPrintable(records));
    QVERIFY2(unasked.isEmpty(), qPrintable(records));
    QVERIFY2(!RecordsNotTaken::isRaised(&rig.errors), qPrintable(records));
    QCOMPARE(rig.cooking.getCurrentStepIndex(), 1);
}

// A pre-step heats; the cook stops and starts another recipe. The board
// refuses the stop (and says so): it heats on for the run before. The new
// pre-step reads as the old one (the status carries no set-point). Its
// first write loses its reply, the next two are refused: the board may run
// either pre-step, and no read tells which. Its tries over, it goes on
// until a write goes through, and then runs as the board's: the run is
// never given up while the board may run its record. With every write
// refused, the board runs the old one: the new one is given up, the cook
// told, and the old one's wait never announced as the oven ready. (Kitchen
// seeds 69185, 367068, 38359; and 39092 for every write refused.)
void TestKitchenFaults::prestepReadAsTheRunBeforesGoesUntilAWriteGoesThrough_data()
{
    QTest::addColumn<bool>("firstReplyLost"); // else refused as well

    QTest::newRow("a write's reply lost") << true;
    QTest::newRow("every write refused") << false;
}

void TestKitchenFaults::prestepReadAsTheRunBeforesGoesUntilAWriteGoesThrough()
{
    QFETCH(bool, firstReplyLost);
    ExecutorRig rig;
    rig.setChamber(15000);
    rig.board(0);
    Recipe before = RecipeText::recipe(QStringLiteral("convection 22350 60"));
    rig.cooking.startPreheatCooldown(&before, 23);
    readsFor(rig, 3, 1000, 23);
    rig.link.failuresRefused = true;
    rig.link.failStepWrites = 1;
    rig.cooking.stopCooking();
    QSignalSpy ready(&rig.cooking, &CookingManager::prestepFinished);
    QSignalSpy unasked(&rig.cooking, &CookingManager::cookingEndedUnasked);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 22450 60"));
    const int from = rig.link.steps.size();
    rig.link.failuresRefused = !firstReplyLost;
    rig.link.failStepWrites = firstReplyLost ? 1 : 1000;
    rig.cooking.startPreheatCooldown(&recipe, 23);
    rig.link.failuresRefused = true;
    if (firstReplyLost)
        rig.link.failStepWrites = RecordWindow::MaxTries - 1;
    readsFor(rig, 3, int(RecordWindow::WindowMs) * (RecordWindow::MaxTries + 2) + int(BoardModel::MaxLagMs), 23);
    QString records = recordsSince(rig.link.steps, from).join(QLatin1Char(' '));
    if (firstReplyLost) {
        QVERIFY2(unasked.isEmpty() && !RecordsNotTaken::isRaised(&rig.errors), qPrintable(records));
        QVERIFY2(rig.link.steps.size() == from + RecordWindow::MaxTries + 1 && isPrestep(rig.link.steps.last()),
                 qPrintable(records));
        QVERIFY(rig.cooking.currentRun() != 0);
        rig.setChamber(22450);
        readsFor(rig, 7, 1000);
        QCOMPARE(ready.count(), 1);
    } else {
        prestepGivenUpOverTheWaitBefore(rig, from, ready, unasked);
    }
}

// A cooking whose one step may end at once (its time a second, or a core
// target) finishes, told. The cook confirms the finish, and the board takes
// the stop late, reading the finish on. The cook starts the very same
// recipe again; the write of its step fails (the board does not say that
// it refused it). The finish read as the new step's window ends is the run
// before's: the board takes the writes in order, and the stop written
// before the new step has not come yet. The new run is not announced
// finished off it: once the board shows the stop, the step goes again,
// runs, and the run finishes once, at its own end.
void TestKitchenFaults::finishBeforeTheLateStopIsNoEndOfTheRefusedNewStep_data()
{
    QTest::addColumn<QString>("recipe");
    // (Kitchen seed 413643.)
    QTest::newRow("a step of 1 s") << QStringLiteral("convection 8050 1");
    QTest::newRow("a core-temperature step") << QStringLiteral("convection 16000 ctc 6500");
}

void TestKitchenFaults::finishBeforeTheLateStopIsNoEndOfTheRefusedNewStep()
{
    QFETCH(QString, recipe);
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe first = RecipeText::recipe(recipe);
    rig.cooking.startCooking(&first);
    readsFor(rig, 5, 600, 1);
    readsFor(rig, 10, 600);
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::Finished);
    rig.cooking.stopCooking();
    readsFor(rig, 10, 1000);
    QSignalSpy finished(&rig.cooking, &CookingManager::cookingFinished);
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    Recipe second = RecipeText::recipe(recipe);
    const int from = rig.link.steps.size();
    ++rig.link.failStepWrites;
    rig.cooking.startCooking(&second);
    // The stop is still within the board's lag.
    readsFor(rig, 10, int(BoardModel::MaxLagMs) - 1600);
    QVERIFY2(finished.isEmpty(), qPrintable(newRunSeen(rig, canceled, from)));
    readsFor(rig, 0, 400);
    QVERIFY2(writesOfStep(rig.link.steps, from, 1) == 2, qPrintable(newRunSeen(rig, canceled, from)));
    readsFor(rig, 5, 600, 1);
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::Cooking);
    readsFor(rig, 10, 600);
    QVERIFY2(finished.count() == 1 && canceled.isEmpty(), qPrintable(newRunSeen(rig, canceled, from)));
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::Finished);
}

// The cook stops a cooking, the stop refused, and the board runs on: the
// door opens, the stop goes again, through, and the board ignores it. The
// cook starts the same recipe (with a cool-down, skipped at once): its step
// goes over the one the board runs on, through (or its reply lost: the
// board may have taken it all the same). Every read fails while the
// board takes the new records and runs the step; the first good reads show
// it with a second left, as they would the step of the run before. Written
// again now, keeping that time, the step would reach the board only after
// its end and cook it once more. It does not go: the board ends it, the run
// finishes once, and the cook's change of its time goes nowhere, whatever
// the board's end read first may be (the cool-down may still come then, and
// the step after it).
void TestKitchenFaults::stepGoesNotAgainWhereItsTimeMayRunOutOnTheWay_data()
{
    QTest::addColumn<bool>("cooldown"); // the new run's cool-down, skipped, goes before its step
    QTest::addColumn<bool>("replyLost"); // the step's write is taken, its reply lost

    QTest::newRow("over the same step of the run before") << false << false;
    QTest::newRow("the cool-down skipped still on its way at the end (kitchen seed 387907)") << true << false;
    QTest::newRow("the step's reply lost (kitchen seed 442350)") << false << true;
}

void TestKitchenFaults::stepGoesNotAgainWhereItsTimeMayRunOutOnTheWay()
{
    QFETCH(bool, cooldown);
    QFETCH(bool, replyLost);
    ExecutorRig rig;
    Recipe first = RecipeText::recipe(QStringLiteral("convection 6550 4"));
    runWithItsStopRefused(rig, first, 2);
    readsFor(rig, 6, int(RecordWindow::WindowMs) + 200, 2);
    QVERIFY2(isStop(rig.link.steps.last()), "the stop goes again");
    Recipe second = RecipeText::recipe(QStringLiteral("convection 6550 4"));
    QSignalSpy finished(&rig.cooking, &CookingManager::cookingFinished);
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    const int from = rig.link.steps.size();
    if (cooldown) {
        rig.setChamber(9000);
        rig.cooking.startPreheatCooldown(&second, 23);
        readsFor(rig, 6, 1800, 2);
        rig.cooking.skipPrestep();
    } else {
        if (replyLost)
            ++rig.link.failStepWrites;
        rig.cooking.startCooking(&second);
    }
    QCOMPARE(writesOfStep(rig.link.steps, from, 1), cooldown ? 2 : 1);
    rig.link.statusRead = false;
    readsFor(rig, 5, 3400, 1);
    rig.link.statusRead = true;
    const int lastSecond = rig.link.steps.size();
    readsFor(rig, 5, 400, 1);
    // The board ends the step; a record of it written since its last second
    // was read reaches it after that end, and starts the step anew.
    const int atEnd = rig.link.steps.size();
    Step changed(*second.getStep(0));
    changed.setTime(101);
    for (int t = 0; t < int(RecordWindow::WindowMs) * 3; t += 200) {
        rig.clock.advanceMsecs(200);
        if (t == 1000)
            rig.cooking.updateCurrentStep(&changed, true);
        if (t > 0 && isStop(rig.link.steps.last()))
            rig.board(0);
        else if (t > 0 && writesOfStep(rig.link.steps, lastSecond, 1) > 0)
            rig.board(5, 4);
        else
            rig.board(10);
    }
    const QString records = recordsSince(rig.link.steps, from).join(QLatin1Char(' '));
    for (int i = atEnd; i < rig.link.steps.size(); ++i)
        QVERIFY2(isStop(rig.link.steps[i]), qPrintable(records));
    QVERIFY2(finished.count() == 1 && canceled.isEmpty(), qPrintable(records));
    QVERIFY2(writesOfStep(rig.link.steps, lastSecond, 1) == 0, qPrintable(records));
}

// The automated page cooks a core-temperature roast and a timed stew. The
// cook takes the roast off: the board goes on with its core-temperature
// step, the stew cooking on. A roast loaded on another shelf waits for its
// start. The board reaches the core temperature: the oven goes on with the
// stew's step. The step just ended is not sent again for the roast not
// started: the board would cook it once more and end it at once, over and
// over. The roast gets it when it starts. (Kitchen seed 458161.)
void TestKitchenFaults::coreFinishSendsNotItsStepAgainForAShelfNotStarted()
{
    AutomatedScreenRig rig;
    addStew(rig);
    QVERIFY(rig.playAll(
        QStringLiteral("chamber 19000; enter; open; select r-roast; tray 3; select r-stew; tray 5; close")));
    QCOMPARE(rig.leaf(), QStringLiteral("CookingRunning"));
    QVERIFY(rig.playAll(QStringLiteral("board 5; wait 20; stop 3; wait 5; select r-roast; tray 2; wait 5")));
    QCOMPARE(rig.parallel.getTrayList().at(2).getState(), Tray::Loading);
    const auto isCoreStep = [](const Process& record) {
        const int stop = int(record.getStopType());
        return !isStop(record) && (stop == 1 || stop == 2 || stop == 4 || stop == 5);
    };
    const auto isStewStep = [](const Process& record) {
        return !isStop(record) && int(record.getStopType()) == 0 && record.getTemperature() == 16000
            && record.getTime() > 0;
    };
    const int from = rig.link.steps.size();
    QVERIFY(rig.playAll(QStringLiteral("board 10; wait 1; board 5; wait 1")));
    const QString records = recordsSince(rig.link.steps, from).join(QLatin1Char(' '));
    QVERIFY2(countSince(rig.link.steps, from, isCoreStep) == 0 && countSince(rig.link.steps, from, isStewStep) == 1,
             qPrintable(records));
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::Cooking);
    const int beforeStart = rig.link.steps.size();
    QVERIFY(rig.playAll(QStringLiteral("open; close")));
    QVERIFY2(rig.parallel.getTrayList().at(2).isRunning()
                 && countSince(rig.link.steps, beforeStart, isCoreStep) == 1,
             qPrintable(recordsSince(rig.link.steps, beforeStart).join(QLatin1Char(' '))));
}

// A cooking runs its second step, 100 s to go; the cook stops it, the stop
// refused, and the board cooks on. The cook starts another recipe: the
// board refuses the first two writes of its step, the second gone to keep
// the running time (no step of its number may run on the board). The third
// goes through, and the board takes it with the new step's own time: it
// keeps the running time only of a step of its number. The reads then show
// the new step, never the step before running on, and its run goes on:
// never given up, never written again. (Kitchen seeds 482171 and 459394.)
void TestKitchenFaults::newFirstStepOverAnotherStepKeepsNoTimeOfIt_data()
{
    QTest::addColumn<int>("lagMs"); // from the write that goes through to the board's taking it

    QTest::newRow("taken at once") << 0;
    QTest::newRow("taken 2 s late") << 2000;
}

void TestKitchenFaults::newFirstStepOverAnotherStepKeepsNoTimeOfIt()
{
    QFETCH(int, lagMs);
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe first = RecipeText::recipe(QStringLiteral("convection 16000 5; convection 18350 100"));
    rig.cooking.startCooking(&first);
    readsFor(rig, 5, 1000, 5);
    readsFor(rig, 7, 400);
    QCOMPARE(writesOfStep(rig.link.steps, 0, 2), 1);
    int left = 100;
    const auto counting = [&rig, &left](int ms) { cookingFor(rig, left, ms); };
    counting(2000);
    rig.link.failuresRefused = true;
    rig.link.failStepWrites = 1;
    rig.cooking.stopCooking();
    counting(2000);
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    QSignalSpy unasked(&rig.cooking, &CookingManager::cookingEndedUnasked);
    Recipe second = RecipeText::recipe(QStringLiteral("convection 18650 18; convection 18350 14"));
    const int from = rig.link.steps.size();
    rig.link.failStepWrites = RecordWindow::MaxTries - 1;
    rig.cooking.startCooking(&second);
    for (int t = 0; writesOfStep(rig.link.steps, from, 1) < RecordWindow::MaxTries && t < 2 * int(RecordWindow::WindowMs) * RecordWindow::MaxTries; t += 200)
        counting(200);
    QVERIFY2(writesOfStep(rig.link.steps, from, 1) == RecordWindow::MaxTries,
             qPrintable(newRunSeen(rig, canceled, from)));
    QVERIFY(keepsRunningTime(rig.link.steps.last()));
    counting(lagMs);
    left = 18;
    counting(int(RecordWindow::WindowMs) + int(BoardModel::MaxLagMs));
    QVERIFY2(newRunGoesOn(rig, canceled) && unasked.isEmpty(), qPrintable(newRunSeen(rig, canceled, from)));
    QVERIFY2(writesOfStep(rig.link.steps, from, 1) == RecordWindow::MaxTries, qPrintable(newRunSeen(rig, canceled, from)));
    QCOMPARE(rig.cooking.getCurrentStepIndex(), 0);
}

// A preheat heats; the cook cancels and starts the same preheat again. The
// board refuses the stop and the new pre-step's first two writes, and says
// so; it heats on for the run before, and reaches its wait. The third write
// goes through, and the very next read shows that wait. The new pre-step
// runs from the write the board took, not from the refused one before it:
// it cannot have ended yet, and the oven is not announced ready off the
// wait of the run before. (Kitchen seed 611292.) Nor does a gap in the
// reads before that write count as time the new pre-step may have run
// unseen. (Kitchen seed 639497.)
void TestKitchenFaults::waitReadRightAfterTheFirstWriteTakenIsNoEndOfThePrestep_data()
{
    QTest::addColumn<int>("outage"); // ms without a good read after the first refused write
    QTest::newRow("reads all along") << 0;
    QTest::newRow("no read for a while after the first refusal") << 4400;
}

void TestKitchenFaults::waitReadRightAfterTheFirstWriteTakenIsNoEndOfThePrestep()
{
    QFETCH(int, outage);
    ExecutorRig rig;
    rig.setChamber(15000);
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 19000 60"));
    rig.cooking.startPreheatCooldown(&recipe, 5);
    readsFor(rig, 3, 1000, 5);
    rig.link.failuresRefused = true;
    rig.link.failStepWrites = 1 + 2;
    rig.cooking.stopCooking();
    QSignalSpy ready(&rig.cooking, &CookingManager::prestepFinished);
    const int from = rig.link.steps.size();
    rig.cooking.startPreheatCooldown(&recipe, 5);
    rig.clock.advanceMsecs(outage);
    for (int t = 0; rig.link.steps.size() < from + 3 && t < int(RecordWindow::WindowMs) * 4; t += 200)
        readsFor(rig, 3, 200, 5);
    const QString records = recordsSince(rig.link.steps, from).join(QLatin1Char(' '));
    QVERIFY2(rig.link.steps.size() == from + 3 && rig.link.failStepWrites == 0, qPrintable(records));
    readsFor(rig, 7, 400);
    QVERIFY2(ready.isEmpty(), qPrintable(records));
}

void TestKitchenFaults::refusedStepOverTheRunBeforeGoesAgainInItsWindow_data()
{
    QTest::addColumn<QString>("next"); // the new run's step
    // The automated page's hold, stopped on the door and started again once
    // it closes. (Kitchen seed 607878.)
    QTest::newRow("the very same step") << QStringLiteral("convection 19000 900");
    QTest::newRow("a step at another set-point") << QStringLiteral("convection 18000 900");
}

// The cook's stop is refused, and so is the first write of the new run's
// step, the board saying so: it runs on the step of the run before,
// counting its time down. The board never had the new step, so no write of
// it can start that step again: it goes again once its window is over, not
// only a board's lag after the refused write.
void TestKitchenFaults::refusedStepOverTheRunBeforeGoesAgainInItsWindow()
{
    QFETCH(QString, next);
    ExecutorRig rig;
    rig.link.failuresRefused = true;
    Recipe first = RecipeText::recipe(QStringLiteral("convection 19000 900"));
    unsigned left = 899;
    runWithItsStopRefused(rig, first, left);
    QSignalSpy shown(&rig.cooking, &CookingManager::stepShown);
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    Recipe hold = RecipeText::recipe(next);
    const int from = rig.link.steps.size();
    ++rig.link.failStepWrites;
    rig.cooking.startCooking(&hold);
    // A window of reads of the step before, and a second more.
    for (int s = 0; s < int(RecordWindow::WindowMs) / 1000 + 1; ++s)
        readsFor(rig, 5, 1000, --left);
    QVERIFY2(writesOfStep(rig.link.steps, from, 1) == 2 && shown.isEmpty(),
             qPrintable(newRunSeen(rig, canceled, from)));
    // The board takes it.
    readsFor(rig, 5, 1000, rig.link.steps.last().getTime() - 1);
    QVERIFY2(shown.count() == 1 && newRunGoesOn(rig, canceled), qPrintable(newRunSeen(rig, canceled, from)));
}

// A preheat's record goes out, and the status read next says the board was
// reset: the record may have come after the reset, and the run waits on it.
// Meanwhile the cook cancels the preheat. Whether the board then runs the
// late pre-step or never does, the run's end is the cook's: the cancel is
// told once, with no reason of a reset or of records not taken, no
// preparation is ready, nothing of the run goes again, and once the board
// shows the stop nothing holds the oven. (Kitchen seeds 572641, 596459.)
void TestKitchenFaults::cookStopWhileAResetWaitsOnTheRunIsTheCooksEnd_data()
{
    QTest::addColumn<int>("lateMs"); // ms after the stop the board runs the late pre-step (-1: never)

    QTest::newRow("the pre-step never comes") << -1;
    QTest::newRow("the pre-step comes at once") << 0;
    QTest::newRow("the pre-step comes late") << 1800;
}

void TestKitchenFaults::cookStopWhileAResetWaitsOnTheRunIsTheCooksEnd()
{
    QFETCH(int, lateMs);
    ExecutorRig rig;
    rig.setChamber(4400);
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 19000 900"));
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    QSignalSpy unasked(&rig.cooking, &CookingManager::cookingEndedUnasked);
    QSignalSpy ready(&rig.cooking, &CookingManager::prestepFinished);
    rig.cooking.startPreheatCooldown(&recipe, 5);
    rig.boardReset();
    readsFor(rig, 0, 200);
    QVERIFY2(rig.cooking.holdsOven() && canceled.isEmpty(), "the run waits on its record");
    const int from = rig.link.steps.size();
    rig.cooking.stopCooking();
    if (lateMs >= 0) {
        readsFor(rig, 0, lateMs);
        readsFor(rig, 3, 2000, 5);
    }
    readsFor(rig, 0, int(BoardModel::MaxLagMs) + int(RecordWindow::WindowMs));
    const QString records = recordsSince(rig.link.steps, from).join(QLatin1Char(' '));
    QVERIFY2(from < rig.link.steps.size() && countSince(rig.link.steps, from, isStop) == rig.link.steps.size() - from,
             qPrintable(records));
    QVERIFY2(canceled.count() == 1 && unasked.isEmpty() && ready.isEmpty(),
             qPrintable(QStringLiteral("%1 cancel(s), %2 unasked end(s), %3 ready; records after the stop: [%4]")
                            .arg(canceled.count())
                            .arg(unasked.count())
                            .arg(ready.count())
                            .arg(records)));
    QVERIFY(!RecordsNotTaken::isRaised(&rig.errors));
    QVERIFY(!rig.cooking.holdsOven());
    QCOMPARE(rig.cooking.currentRun(), quint64(0));
}

// A cooking starts; the board refuses its step, and says so, before the
// status that says the board was reset or only after it. The board never
// had the run, so the reset ended nothing of it. The run goes on, its step
// going again one try a window, and is given up only once its last try is
// refused too.
void TestKitchenFaults::runTheBoardRefusedGoesOnOverAReset_data()
{
    QTest::addColumn<int>("refused"); // writes of the step the board refuses
    QTest::addColumn<bool>("toldLate"); // the refusal told after the reset's read

    QTest::newRow("the step taken once the board is back") << 1 << false;
    QTest::newRow("every try refused") << int(RecordWindow::MaxTries) << false;
    QTest::newRow("the refusal told after the reset") << 1 << true;
}

void TestKitchenFaults::runTheBoardRefusedGoesOnOverAReset()
{
    QFETCH(int, refused);
    QFETCH(bool, toldLate);
    ExecutorRig rig;
    rig.setChamber(15000);
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 18650 60"));
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    QSignalSpy unasked(&rig.cooking, &CookingManager::cookingEndedUnasked);
    rig.link.failuresRefused = true;
    rig.link.failStepWrites = refused;
    const int from = rig.link.steps.size();
    if (toldLate)
        rig.link.holdResults();
    rig.cooking.startCooking(&recipe);
    // (A refusal told late comes with the reset read next.)
    if (!toldLate)
        readsFor(rig, 0, 400);
    rig.clock.advanceMsecs(200);
    rig.boardReset();
    readsFor(rig, 0, 200);
    rig.link.tellResults();
    for (int t = 0; writesOfStep(rig.link.steps, from, 1) <= refused && unasked.isEmpty()
         && t < int(RecordWindow::WindowMs) * (RecordWindow::MaxTries + 1);
         t += 200)
        readsFor(rig, 0, 200);
    const QString records = recordsSince(rig.link.steps, from).join(QLatin1Char(' '));
    if (refused < RecordWindow::MaxTries) {
        QVERIFY2(writesOfStep(rig.link.steps, from, 1) == refused + 1 && unasked.isEmpty() && canceled.isEmpty(),
                 qPrintable(records));
        readsFor(rig, 5, 1000, 59);
        QVERIFY2(unasked.isEmpty() && canceled.isEmpty(), qPrintable(records));
        QCOMPARE(rig.cooking.getCookingState(), CookingManager::Cooking);
        QVERIFY(!RecordsNotTaken::isRaised(&rig.errors));
    } else {
        // Given up after its last try, not before: the cook told once.
        QVERIFY2(writesOfStep(rig.link.steps, from, 1) == RecordWindow::MaxTries && unasked.count() == 1
                     && canceled.count() == 1,
                 qPrintable(records));
        QVERIFY(RecordsNotTaken::isRaised(&rig.errors));
        QCOMPARE(rig.cooking.currentRun(), quint64(0));
    }
}

// A cooking starts while every status read fails; the board takes its step
// (the reply says so, or is lost), and a reset ends it there. The cook
// changes the step and the board refuses that write. The first good read
// tells the reset, the board idle: the run may have run on the board, so
// the reset ended it, however its change fared. It ends there, the cook
// told, and nothing of it goes to the board again (the step going again
// would cook it a second time). (Kitchen seed 712688.)
void TestKitchenFaults::runWithAStepNotRefusedEndsWithAResetAfterARefusedChange_data()
{
    QTest::addColumn<bool>("replyLost");  // the step's reply is lost, not "done"
    QTest::addColumn<bool>("toldLate");   // the change's refusal told after the reset's read

    QTest::newRow("the step through") << false << false;
    QTest::newRow("the step's reply lost") << true << false;
    QTest::newRow("the refusal told after the reset") << false << true;
}

void TestKitchenFaults::runWithAStepNotRefusedEndsWithAResetAfterARefusedChange()
{
    QFETCH(bool, replyLost);
    QFETCH(bool, toldLate);
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.setChamber(2200);
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("steam 6250 600; steam 6250 300"));
    Step changed(*recipe.getStep(0));
    changed.setTime(2);
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    QSignalSpy unasked(&rig.cooking, &CookingManager::cookingEndedUnasked);
    const int from = rig.link.steps.size();
    rig.link.statusRead = false;
    rig.link.failStepWrites = replyLost ? 1 : 0;
    rig.cooking.startCooking(&recipe);
    QCOMPARE(rig.link.steps.size(), from + 1);
    readsFor(rig, 5, 2000, 598);
    rig.board(0);
    readsFor(rig, 0, 1000);
    rig.link.failuresRefused = true;
    rig.link.failStepWrites = 1;
    if (toldLate)
        rig.link.holdResults();
    rig.cooking.updateCurrentStep(&changed, false);
    QCOMPARE(rig.link.steps.size(), from + 2);
    rig.clock.advanceMsecs(200);
    rig.link.statusRead = true;
    rig.boardReset();
    readsFor(rig, 0, 200);
    rig.link.tellResults();
    readsFor(rig, 0, int(BoardModel::MaxLagMs) + int(RecordWindow::WindowMs) * (RecordWindow::MaxTries + 1));
    const QString records = recordsSince(rig.link.steps, from).join(QLatin1Char(' '));
    QVERIFY2(rig.link.steps.size() == from + 2 && unasked.count() == 1 && canceled.count() == 1,
             qPrintable(QStringLiteral("%1 cancel(s), %2 unasked end(s); records since the start: [%3]")
                            .arg(canceled.count())
                            .arg(unasked.count())
                            .arg(records)));
    QCOMPARE(rig.cooking.currentRun(), quint64(0));
    QVERIFY(!rig.cooking.holdsOven());
}

// A preheat heats; the cook skips it, and the board refuses the cooking's
// step, and says so. The status that follows says the board was reset: the
// cooking is one with its pre-step, which the board ran, so the reset ended
// it. It ends there, the cook told, and its step goes no more. (Kitchen
// seed 6, once a run whose step the board refused went on over a reset.)
void TestKitchenFaults::cookingAfterAPrestepTheBoardRanEndsWithItsReset()
{
    ExecutorRig rig;
    rig.setChamber(10000);
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 21350 26"));
    rig.cooking.startPreheatCooldown(&recipe, 20);
    readsFor(rig, 3, 1000, 20);
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    QSignalSpy unasked(&rig.cooking, &CookingManager::cookingEndedUnasked);
    rig.link.failuresRefused = true;
    rig.link.failStepWrites = 1;
    const int from = rig.link.steps.size();
    rig.cooking.skipPrestep();
    readsFor(rig, 3, 400, 19);
    rig.boardReset();
    readsFor(rig, 0, int(RecordWindow::WindowMs) * (RecordWindow::MaxTries + 1));
    const QString records = recordsSince(rig.link.steps, from).join(QLatin1Char(' '));
    QVERIFY2(writesOfStep(rig.link.steps, from, 1) == 1 && unasked.count() == 1 && canceled.count() == 1,
             qPrintable(records));
    QCOMPARE(rig.cooking.currentRun(), quint64(0));
}

// A record of the run goes out while every status read fails, the board
// resets meanwhile and takes the record after the reset. The first good
// read, more than a lag after the write, tells of the reset with the board
// running that record: the run goes on, as the board does, with nothing
// ended, told or written again. With the board idle at that read, the
// reset ended the run, and it says so. (Kitchen seed 586611: a change of
// the cool-down.)
void TestKitchenFaults::recordTakenAfterAResetReadLateKeepsTheRun_data()
{
    QTest::addColumn<bool>("prestep"); // the record changes the pre-step (the chamber hot: a cool-down)
    QTest::addColumn<bool>("next");    // the record is the next step, not a change
    QTest::addColumn<int>("state");    // what the board reads at the reset and after

    QTest::newRow("a change of the cool-down, running") << true << false << 4;
    QTest::newRow("a change of the step, running") << false << false << 5;
    QTest::newRow("the next step, running") << false << true << 5;
    QTest::newRow("a change of the step, idle") << false << false << 0;
}

void TestKitchenFaults::recordTakenAfterAResetReadLateKeepsTheRun()
{
    QFETCH(bool, prestep);
    QFETCH(bool, next);
    QFETCH(int, state);
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.setChamber(prestep ? 25000 : 2200);
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("steam 6250 600; steam 6250 300"));
    Step changed(*recipe.getStep(0));
    changed.setTemperature(6450);
    if (prestep) {
        rig.cooking.startPreheatCooldown(&recipe, 23);
        readsFor(rig, 4, 1000, 23);
    } else {
        rig.cooking.startCooking(&recipe);
        readsFor(rig, 5, 1000, 599);
    }
    const quint64 run = rig.cooking.currentRun();
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    QSignalSpy unasked(&rig.cooking, &CookingManager::cookingEndedUnasked);
    const int from = rig.link.steps.size();
    rig.link.statusRead = false;
    if (next)
        rig.cooking.jumpToStep(1);
    else
        rig.cooking.updateCurrentStep(&changed, false);
    QCOMPARE(rig.link.steps.size(), from + 1);
    readsFor(rig, prestep ? 4 : 5, int(BoardModel::MaxLagMs) + 1000, prestep ? 23 : 598);
    rig.link.statusRead = true;
    const unsigned left = prestep ? 23 : next ? 295 : 595;
    rig.link.reportReset();
    rig.board(state, left);
    readsFor(rig, state, int(RecordWindow::WindowMs) * 2, left);
    const QString seen = newRunSeen(rig, canceled, from);
    if (state == 0) {
        QVERIFY2(canceled.count() == 1 && unasked.count() == 1, qPrintable(seen));
        // The board held the run: the reset is the reason, no lost link.
        QCOMPARE(unasked.first().first().toBool(), true);
        QVERIFY(!RecordsNotTaken::isRaised(&rig.errors));
        QVERIFY(!rig.cooking.holdsOven());
        QCOMPARE(rig.link.steps.size(), from + 1);
        return;
    }
    QVERIFY2(canceled.isEmpty() && unasked.isEmpty(), qPrintable(seen));
    QVERIFY2(!RecordsNotTaken::isRaised(&rig.errors), qPrintable(seen));
    QCOMPARE(rig.cooking.currentRun(), run);
    QVERIFY(rig.cooking.holdsOven());
    QCOMPARE(rig.cooking.isInPrestep(), prestep);
    QCOMPARE(rig.cooking.getCookingState(), prestep ? CookingManager::Cooldown : CookingManager::Cooking);
    QVERIFY2(rig.link.steps.size() == from + 1, qPrintable(seen));
}

// Status reads fail while the board resets. A pre-step goes out, and the
// cook at once chooses again the same pre-step, a run of its own: its write
// goes out in the first's place, its reply lost. The read that tells the
// reset shows the board heating for that pre-step: the first run's write or
// the new one's, no read tells which. The new run's write may be the one
// the board took after the reset; the run goes on, its record going again
// until a write of it goes through, and it is not ended by the reset once
// that write can no more come. (Kitchen seed 779979: the run ended as by the
// reset while the board heated for it.)
void TestKitchenFaults::recordAlikeOfTheRunBeforeAfterAResetKeepsTheRun()
{
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    readsFor(rig, 0, 1000);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 16050 600"));
    rig.link.statusRead = false;
    rig.cooking.startPreheatCooldown(&recipe, 23);
    const quint64 before = rig.cooking.currentRun();
    readsFor(rig, 0, 3000);
    rig.link.failStepWrites = 1;
    rig.cooking.startPreheatCooldown(&recipe, 23);
    const quint64 run = rig.cooking.currentRun();
    QVERIFY(run != before);
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    QSignalSpy unasked(&rig.cooking, &CookingManager::cookingEndedUnasked);
    const int from = rig.link.steps.size();
    rig.clock.advanceMsecs(200);
    rig.link.statusRead = true;
    rig.link.reportReset();
    rig.board(3, 23);
    readsFor(rig, 3, int(BoardModel::MaxLagMs) + int(RecordWindow::WindowMs) * RecordWindow::MaxTries * 2, 23);
    const QString seen = newRunSeen(rig, canceled, from);
    QVERIFY2(canceled.isEmpty() && unasked.isEmpty(), qPrintable(seen));
    QVERIFY2(!RecordsNotTaken::isRaised(&rig.errors), qPrintable(seen));
    QCOMPARE(rig.cooking.currentRun(), run);
    QVERIFY(rig.cooking.holdsOven());
    QVERIFY(rig.cooking.isInPrestep());
    // It went again, within its tries.
    const int again = countSince(rig.link.steps, from, isPrestep);
    QVERIFY2(again >= 1 && again < RecordWindow::MaxTries, qPrintable(seen));
}

// The board heats on for a pre-step the cook stopped, its stop refused,
// while the panel is in another operating mode than cooking (another
// page's), so each record goes in its bracket of operating mode 0. A new
// pre-step follows; the board refuses its first writes, then, at its last
// try, refuses the mode and answers the record, which it ignores in its
// mode. No read tells the pre-step it heats for from the new one, but the
// record is no more through than the mode before it: it goes again, with
// its mode, rather than count as shown off the reads of the run before,
// and the run goes on once a write of it went through with its mode.
// (Kitchen seed 579962: that pre-step taken for the new one's, and a reset
// then told as the end of a run the board never had.)
void TestKitchenFaults::prestepWhoseModeTheBoardRefusedGoesAgain()
{
    ExecutorRig rig;
    rig.board(0);
    rig.link.failuresRefused = true;
    Recipe before = RecipeText::recipe(QStringLiteral("convection 13550 600"));
    rig.cooking.startPreheatCooldown(&before, 23);
    readsFor(rig, 3, 1000, 23);
    rig.link.failStepWrites = 1;
    rig.cooking.stopCooking();
    readsFor(rig, 3, 400, 23);
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    QSignalSpy unasked(&rig.cooking, &CookingManager::cookingEndedUnasked);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 13650 600"));
    const int from = rig.link.steps.size();
    rig.link.failStepWrites = RecordWindow::MaxTries - 1;
    rig.cooking.startPreheatCooldown(&recipe, 23);
    for (int t = 0; rig.link.failStepWrites > 0 && t < int(RecordWindow::WindowMs) * 3; t += 200)
        readsFor(rig, 3, 200, 23);
    QCOMPARE(rig.link.steps.size(), from + RecordWindow::MaxTries - 1);
    // (Nothing else writes the mode before the last try.)
    rig.link.failModeWrites = 1;
    rig.takeTraffic();
    for (int t = 0; rig.link.steps.size() <= from + RecordWindow::MaxTries && t < int(BoardModel::MaxLagMs) * 2;
         t += 200)
        readsFor(rig, 3, 200, 23);
    const QStringList traffic = rig.takeTraffic();
    QString seen = newRunSeen(rig, canceled, from)
        + QStringLiteral("; traffic since the last try: [%1]").arg(traffic.join(QLatin1String(", ")));
    QVERIFY2(rig.link.steps.size() == from + RecordWindow::MaxTries + 1 && rig.link.failModeWrites == 0,
             qPrintable(seen));
    const int again = int(traffic.lastIndexOf(QStringLiteral("step")));
    QVERIFY2(again > 0 && traffic[again - 1] == QLatin1String("mode 0"), qPrintable(seen));
    // Through with its mode, the write is the one the board runs.
    readsFor(rig, 3, int(BoardModel::MaxLagMs) + int(RecordWindow::WindowMs) * 2, 23);
    seen = newRunSeen(rig, canceled, from);
    QVERIFY2(canceled.isEmpty() && unasked.isEmpty() && !RecordsNotTaken::isRaised(&rig.errors), qPrintable(seen));
    QVERIFY2(rig.link.steps.size() == from + RecordWindow::MaxTries + 1, qPrintable(seen));
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::Preheat);
    QVERIFY(rig.cooking.isInPrestep());
}

// A preheat counts down; the cook stops it and starts a preheat again. The
// board refuses the stop and the new pre-step's first write, and says so:
// it never had the new pre-step, and heats on for the run before. Its
// window over, the new pre-step goes again with its own time. The board
// answers that write and never acts on it (another operating mode): it
// reads the run before's pre-step counting down, then its wait. The new
// pre-step runs, if at all, from the write the board did not refuse, never
// from the refused one before it: the time the board counts is below any
// it could read then. No read counts it taken, nor does it go again keeping
// that time as its own, and the wait is never announced as the oven ready.
// It goes until given up, the cook told. (Kitchen seed 643625.)
void TestKitchenFaults::prestepRefusedOverTheRunBeforeGoesAgainWithItsOwnTime_data()
{
    QTest::addColumn<QString>("next"); // the new run's recipe

    QTest::newRow("a preheat to another set-point") << QStringLiteral("convection 19950 60");
    QTest::newRow("the very same preheat") << QStringLiteral("convection 19750 60");
}

void TestKitchenFaults::prestepRefusedOverTheRunBeforeGoesAgainWithItsOwnTime()
{
    QFETCH(QString, next);
    ExecutorRig rig;
    rig.setChamber(15000);
    rig.board(0);
    Recipe first = RecipeText::recipe(QStringLiteral("convection 19750 60"));
    rig.cooking.startPreheatCooldown(&first, 23);
    unsigned left = 23;
    readsFor(rig, 3, 1000, left);
    QSignalSpy ready(&rig.cooking, &CookingManager::prestepFinished);
    QSignalSpy unasked(&rig.cooking, &CookingManager::cookingEndedUnasked);
    rig.link.failuresRefused = true;
    rig.link.failStepWrites = 2;
    rig.cooking.stopCooking();
    Recipe second = RecipeText::recipe(next);
    const int from = rig.link.steps.size();
    rig.cooking.startPreheatCooldown(&second, 23);
    while (left > 1)
        readsFor(rig, 3, 1000, --left);
    readsFor(rig, 7, int(RecordWindow::WindowMs) * (RecordWindow::MaxTries + 1) + int(BoardModel::MaxLagMs));
    const QString records = recordsSince(rig.link.steps, from).join(QLatin1Char(' '));
    QVERIFY2(ready.isEmpty(), qPrintable(records));
    QVERIFY2(rig.link.failStepWrites == 0 && writesOfStep(rig.link.steps, from, 1) == RecordWindow::MaxTries,
             qPrintable(records));
    const auto keptTime = [](const Process& record) { return isPrestep(record) && keepsRunningTime(record); };
    QVERIFY2(countSince(rig.link.steps, from, keptTime) == 0, qPrintable(records));
    QVERIFY2(RecordsNotTaken::isRaised(&rig.errors), qPrintable(records));
    QCOMPARE(unasked.count(), 1);
}

// A preheat's pre-step goes out while every status read fails, and the
// board runs it. The cook changes its temperature, and the board refuses
// that change and says so. The first good read tells the board was reset:
// the reset ended the pre-step the board had, though the change alone of
// the run's records waits. The run ends with the reset, the cook told, and
// its pre-step goes no more: written again, it would heat anew what the
// reset ended. (Kitchen seed 22041.)
void TestKitchenFaults::refusedChangeOfAPrestepTheBoardHadEndsWithItsReset()
{
    ExecutorRig rig;
    rig.setChamber(15000);
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 23250 60"));
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    QSignalSpy unasked(&rig.cooking, &CookingManager::cookingEndedUnasked);
    const int from = rig.link.steps.size();
    rig.cooking.startPreheatCooldown(&recipe, 23);
    rig.clock.advanceMsecs(3000);
    rig.link.failuresRefused = true;
    rig.link.failStepWrites = 1;
    Step changed(*recipe.getStep(0));
    changed.setTemperature(23350);
    rig.cooking.updateCurrentStep(&changed, false);
    rig.clock.advanceMsecs(2000);
    rig.boardReset();
    readsFor(rig, 0, int(RecordWindow::WindowMs) * (RecordWindow::MaxTries + 1));
    const QString records = recordsSince(rig.link.steps, from).join(QLatin1Char(' '));
    QVERIFY2(countSince(rig.link.steps, from, isPrestep) == 2, qPrintable(records));
    QVERIFY2(unasked.count() == 1 && canceled.count() == 1, qPrintable(records));
    QCOMPARE(rig.cooking.currentRun(), quint64(0));
}

// The automated page cooks a timed stew on shelf 5; a recipe is loaded on
// shelf 3, not started. The cook takes the stew off: the oven goes on with
// the loaded shelf's step. The cook opens the door, and the board ends that
// step (the core temperature reached, or the step's time run out) while
// the panel still reads the door open. The door closes and the loaded
// shelf starts: the run the board has finished is over, and the shelf's
// step goes in a run of its own, not once more in the finished one, where
// the board would cook an ended step a second time. (Kitchen seed 634466.)
void TestKitchenFaults::loadedShelfStartsARunOfItsOwnOnceTheRunKeptForItHasFinished_data()
{
    QTest::addColumn<QString>("loaded");
    QTest::newRow("core-temperature roast") << QStringLiteral("r-roast");
    QTest::newRow("timed stew") << QStringLiteral("r-stew");
}

void TestKitchenFaults::loadedShelfStartsARunOfItsOwnOnceTheRunKeptForItHasFinished()
{
    QFETCH(QString, loaded);
    AutomatedScreenRig rig;
    addStew(rig);
    QVERIFY(rig.playAll(QStringLiteral("chamber 19000; enter; open; select r-stew; tray 5; close")));
    QCOMPARE(rig.leaf(), QStringLiteral("CookingRunning"));
    QVERIFY(rig.playAll(QStringLiteral("board 5; wait 20; select %1; tray 3; wait 5; stop 5; board 5").arg(loaded)));
    QVERIFY2(rig.parallel.getTrayList().at(3).isLoading() && !rig.parallel.isCooking(), qPrintable(rig.log.join(' ')));
    const quint64 keptForTheShelf = rig.cooking.currentRun();
    QVERIFY(rig.playAll(QStringLiteral("open; board 6; wait 5; board 10; wait 1")));
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::Finished);
    const int from = rig.link.steps.size();
    QVERIFY(rig.playAll(QStringLiteral("close; board 5; wait 1")));
    const QString records = recordsSince(rig.link.steps, from).join(QLatin1Char(' '));
    QVERIFY2(rig.parallel.getTrayList().at(3).isRunning(), qPrintable(rig.log.join(' ')));
    QVERIFY2(rig.cooking.currentRun() != keptForTheShelf && writesOfStep(rig.link.steps, from, 1) == 1,
             qPrintable(records));
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::Cooking);
}

// The automated page cooks a timed stew on shelf 5; a roast is loaded on
// shelf 3, not started. The cook takes the stew off and opens the door; an
// error comes up and the cook acknowledges it. The roast still waits for
// its start: the page does not go back to heating up. When the door
// closes, the roast starts and the board cooks its step, not a holding
// step over a shelf the page shows cooking. (Kitchen seed 634466.)
void TestKitchenFaults::acknowledgedErrorLeavesALoadedShelfToItsStart()
{
    AutomatedScreenRig rig;
    addStew(rig);
    QVERIFY(rig.playAll(QStringLiteral("chamber 19000; enter; open; select r-stew; tray 5; close")));
    QVERIFY(rig.playAll(QStringLiteral("board 5; wait 20; select r-roast; tray 3; wait 5; stop 5; board 5")));
    QVERIFY2(rig.parallel.getTrayList().at(3).isLoading() && !rig.parallel.isCooking(), qPrintable(rig.log.join(' ')));
    QVERIFY(rig.playAll(QStringLiteral("open; board 6; cloud; ack; clearcloud; mark")));
    const int from = rig.link.steps.size();
    QVERIFY(rig.playAll(QStringLiteral("close; board 5; wait 1")));
    const QString seen = rig.log.join(QLatin1Char(' ')) + QStringLiteral(" | ")
        + recordsSince(rig.link.steps, from).join(QLatin1Char(' '));
    QVERIFY2(rig.parallel.getTrayList().at(3).isRunning() && rig.leaf() == QLatin1String("CookingRunning"),
             qPrintable(rig.leaf() + QStringLiteral(": ") + seen));
    QVERIFY2(!rig.log.join(QLatin1Char(' ')).contains(QLatin1String("hold")), qPrintable(seen));
    QVERIFY2(!rig.link.steps.isEmpty() && rig.link.steps.last().getTemperature() == 16000
                 && int(rig.link.steps.last().getStopType()) == 1,
             qPrintable(seen));
}

// The automated page cooks a timed stew on shelf 5. The board ends the
// stew's run a moment before the stew's own clock does: the stew counts on,
// the run is over. A recipe is loaded on shelf 3, and the cook takes the
// stew off. The loaded shelf waits for its start: its step goes neither
// into the finished run when the stew goes, nor when the door closes, where
// the board would cook on in a run it has ended. At the door closing the
// shelf starts in a run of its own, as had the stew never been there.
void TestKitchenFaults::loadedShelfStartsAtTheDoorAfterTheLastShelfGoesOffAFinishedRun_data()
{
    QTest::addColumn<QString>("loaded");
    QTest::newRow("core-temperature roast") << QStringLiteral("r-roast");
    QTest::newRow("timed stew") << QStringLiteral("r-stew");
}

void TestKitchenFaults::loadedShelfStartsAtTheDoorAfterTheLastShelfGoesOffAFinishedRun()
{
    QFETCH(QString, loaded);
    AutomatedScreenRig rig;
    addStew(rig);
    QVERIFY(rig.playAll(QStringLiteral("chamber 19000; enter; open; select r-stew; tray 5; close")));
    QCOMPARE(rig.leaf(), QStringLiteral("CookingRunning"));
    const quint64 stewRun = rig.cooking.currentRun();
    QVERIFY(rig.playAll(QStringLiteral("board 5; wait 598; board 10")));
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::Finished);
    QVERIFY2(rig.parallel.getTrayList().at(5).isRunning(), qPrintable(rig.log.join(' ')));
    const int from = rig.link.steps.size();
    QVERIFY(rig.playAll(QStringLiteral("select %1; tray 3; stop 5; mark").arg(loaded)));
    QVERIFY2(rig.parallel.getTrayList().at(3).isLoading() && !rig.parallel.isCooking(), qPrintable(rig.log.join(' ')));
    QVERIFY(rig.playAll(QStringLiteral("open; close; board 5; wait 1")));
    const QString seen = rig.log.join(QLatin1Char(' ')) + QStringLiteral(" | ")
        + recordsSince(rig.link.steps, from).join(QLatin1Char(' '));
    QVERIFY2(rig.parallel.getTrayList().at(3).isRunning() && rig.leaf() == QLatin1String("CookingRunning"),
             qPrintable(rig.leaf() + QStringLiteral(": ") + seen));
    QVERIFY2(rig.cooking.currentRun() != stewRun && writesOfStep(rig.link.steps, from, 1) == 1, qPrintable(seen));
    QVERIFY2(rig.link.steps.last().getTemperature() == 16000, qPrintable(seen));
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::Cooking);
}

// A quick-start page cooks a core-temperature roast and a timed stew; the
// board runs their common step to the roast's core target. The door opens
// and closes twice, and at each closing the step goes again; the board
// refuses both writes and says so, the second while the first is still on
// its way. The board then reaches the core temperature, and the panel reads
// that finish while the second write is still on its way. The door opens
// and closes once more: the step whose finish was read does not go again,
// where the board would cook it a second time. The roast finishes with it,
// and the oven goes on with the stew's step. The automated page shows the
// finished shelf; the standard one goes on showing the cooking, the roast
// done on it, as no shelf waits to be loaded. (Kitchen seed 902273.)
void TestKitchenFaults::stepWhoseFinishIsReadGoesNotAgainAtTheDoor_data()
{
    QTest::addColumn<bool>("automated"); // else the standard quick-start page
    QTest::addColumn<QString>("start"); // the roast and the stew placed, the door closed
    QTest::addColumn<int>("roast"); // the shelves
    QTest::addColumn<int>("stew");
    QTest::addColumn<QString>("shown"); // the page's state once the roast has finished

    QTest::newRow("automated quick start")
        << true << "chamber 19000; enter; open; select r-roast; tray 3; select r-stew; tray 5; close" << 3 << 5
        << "CookingFinished";
    QTest::newRow("quick start")
        << false
        << "chamber 16000; enter; group g-meat; recipe r-roast; tray 0; add; recipe r-stew; tray 2; open; close" << 0
        << 2 << "CookingRunning";
}

namespace {

template <class Rig>
void finishedStepAtTheDoor(Rig& rig)
{
    QFETCH(QString, start);
    QFETCH(int, roast);
    QFETCH(int, stew);
    QFETCH(QString, shown);
    const auto play = [&rig](const QString& script) {
        for (const QString& event : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (!rig.play(event))
                return false;
        }
        return true;
    };
    const auto isCoreStep = [](const Process& record) {
        return !isStop(record) && int(record.getStopType()) == 1 && record.getTemperature() == 16000;
    };
    const auto isStewStep = [](const Process& record) {
        return !isStop(record) && int(record.getStopType()) == 0 && record.getTemperature() == 16000
            && record.getTime() > 0;
    };
    addStew(rig);
    QVERIFY(play(start));
    QVERIFY2(rig.tray(roast).isRunning() && rig.tray(stew).isRunning(), qPrintable(rig.leaf()));
    QVERIFY(play(QStringLiteral("board 0; reads 5 2; wait 2")));
    const int atFirstClosing = rig.link.steps.size();
    rig.link.failuresRefused = true;
    QVERIFY(play(QStringLiteral("open; board 6; refuse 1; close; reads 5 1; open; board 6; refuse 1; close")));
    QVERIFY2(countSince(rig.link.steps, atFirstClosing, isCoreStep) == 2,
             qPrintable(recordsSince(rig.link.steps, atFirstClosing).join(QLatin1Char(' '))));
    QVERIFY(play(QStringLiteral("reads 5 1; board 10")));
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::Finished);
    const int from = rig.link.steps.size();
    QVERIFY(play(QStringLiteral("open; board 10; close")));
    readsFor(rig, 10, int(RecordWindow::WindowMs));
    QVERIFY(play(QStringLiteral("wait 1")));
    const QString seen = rig.leaf() + QStringLiteral(": ") + rig.log.join(QLatin1Char(' ')) + QStringLiteral(" | ")
        + recordsSince(rig.link.steps, from).join(QLatin1Char(' '));
    QVERIFY2(countSince(rig.link.steps, from, isCoreStep) == 0, qPrintable(seen));
    QVERIFY2(countSince(rig.link.steps, from, isStewStep) == 1, qPrintable(seen));
    QVERIFY2(rig.tray(roast).isFinished() && rig.tray(stew).isRunning(), qPrintable(seen));
    QVERIFY2(rig.leaf() == shown, qPrintable(seen));
}

} // namespace

void TestKitchenFaults::stepWhoseFinishIsReadGoesNotAgainAtTheDoor()
{
    QFETCH(bool, automated);
    if (automated) {
        AutomatedScreenRig rig;
        finishedStepAtTheDoor(rig);
    } else {
        SprindoScreenRig rig;
        finishedStepAtTheDoor(rig);
    }
}

// The cook starts a preheat and skips it while the board has shown neither
// the pre-step nor the step after it, both on their way (the board takes
// its writes late). The cook changes the step at once; the board refuses
// that write and says so. The change's window ends while the board shows
// the pre-step late: the change would go again with its own time (the
// pre-step has the step's number), yet the step's own write may still come
// first, and the change, the board running that step, would start it again.
// It waits until the step has come or no longer can. Shown with time
// enough left, the step gets the change keeping the time it counts, and so
// the change reaches the board, whether it carries what the board runs
// already or another set-point. Shown with less time left than the board
// may take to act on a write, the step gets no change at all: taken after
// the step's end, it would start the step anew. The board's end of the
// step is then its end, and the next step goes.
void TestKitchenFaults::refusedChangeOfAStepOnItsWayStartsItNotAgain_data()
{
    QTest::addColumn<int>("setPoint"); // of the cook's change
    QTest::addColumn<int>("seconds"); // the step's time
    QTest::newRow("the very same step (kitchen seed 947818)") << 6450 << 30;
    QTest::newRow("another set-point") << 6750 << 30;
    QTest::newRow("the very same step, short") << 6450 << 4;
    QTest::newRow("another set-point, the step short") << 6750 << 4;
}

void TestKitchenFaults::refusedChangeOfAStepOnItsWayStartsItNotAgain()
{
    QFETCH(int, setPoint);
    QFETCH(int, seconds);
    ExecutorRig rig;
    rig.setChamber(2000);
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 6450 %1; convection 9000 30").arg(seconds));
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    rig.cooking.startPreheatCooldown(&recipe, 23);
    readsFor(rig, 0, 400);
    rig.cooking.skipPrestep();
    readsFor(rig, 0, 200);
    rig.link.failuresRefused = true;
    rig.link.failStepWrites = 1;
    const int change = rig.link.steps.size();
    Step changed(*recipe.getStep(0));
    changed.setTemperature(setPoint);
    rig.cooking.updateCurrentStep(&changed, false);
    QVERIFY2(rig.link.steps.size() == change + 1 && rig.link.failStepWrites == 0,
             qPrintable(newRunSeen(rig, canceled, change)));
    // The change's window of idle reads, then the pre-step, then the step
    // for 3 s; a short step ends, and the next step runs once it goes.
    readsFor(rig, 0, int(RecordWindow::WindowMs));
    readsFor(rig, 3, 1200, 23);
    int left = seconds;
    cookingFor(rig, left, 3000);
    const bool timeEnough = (seconds - 3) * 1000 > int(BoardModel::MaxLagMs);
    if (!timeEnough) {
        readsFor(rig, 7, 1000);
        readsFor(rig, 5, 600, 30);
    }
    QStringList sent;
    for (int i = change; i < rig.link.steps.size(); ++i) {
        const Process& record = rig.link.steps.at(i);
        sent << QStringLiteral("step %1 at %2, %3 s, overwrite %4")
                    .arg(record.getStepIndex())
                    .arg(record.getTemperature())
                    .arg(record.getTime())
                    .arg(record.word(7));
    }
    const QString seen = newRunSeen(rig, canceled, change) + QStringLiteral(": ") + sent.join(QStringLiteral("; "));
    const auto ownTime = [](const Process& record) { return record.getStepIndex() == 1 && !keepsRunningTime(record); };
    QVERIFY2(countSince(rig.link.steps, change + 1, ownTime) == 0, qPrintable(seen));
    if (timeEnough) {
        QVERIFY2(writesOfStep(rig.link.steps, change + 1, 1) == 1
                     && rig.link.steps.last().getTemperature() == unsigned(setPoint),
                 qPrintable(seen));
    } else {
        QVERIFY2(writesOfStep(rig.link.steps, change + 1, 1) == 0 && writesOfStep(rig.link.steps, change, 2) == 1,
                 qPrintable(seen));
    }
    QVERIFY2(newRunGoesOn(rig, canceled), qPrintable(seen));
}

// ------------------------------------------------------------------ executor

// The cook changes a step (or pre-step) before the board shows it, and
// again: each change goes as that record, in its place. The board then
// runs it, and its reads fit the last form as well as the one before: no
// status tells a set-point. The board is reset while its flag still stands
// from the reset before, and reads idle, nothing the panel wrote explaining
// that idle. The board ended the run it showed; the form that waits to be
// shown, read running already, came or never will. The run ends there,
// told once with the reset as its reason, and holds the oven no more; the
// cook's change a moment later writes nothing that would cook the step
// again. (Kitchen seed 954911.)
void TestKitchenFaults::idleUnflaggedAfterTheStepAndItsChangeWereReadEndsTheRun_data()
{
    QTest::addColumn<bool>("prestep");
    QTest::newRow("step") << false;
    QTest::newRow("pre-step") << true;
}

void TestKitchenFaults::idleUnflaggedAfterTheStepAndItsChangeWereReadEndsTheRun()
{
    QFETCH(bool, prestep);
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.boardReset();
    readsFor(rig, 0, 1000);
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    QSignalSpy unasked(&rig.cooking, &CookingManager::cookingEndedUnasked);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 17050 27"));
    if (prestep)
        rig.cooking.startPreheatCooldown(&recipe, 27);
    else
        rig.cooking.startCooking(&recipe);
    Step changed(*recipe.getStep(0));
    for (int temperature : { 17150, 17250 }) {
        rig.clock.advanceMsecs(900);
        changed.setTemperature(temperature);
        rig.cooking.updateCurrentStep(&changed, false);
    }
    readsFor(rig, prestep ? 3 : 5, 400, 27);
    QCOMPARE(rig.cooking.getCookingState(), prestep ? CookingManager::Preheat : CookingManager::Cooking);
    const int from = rig.link.steps.size();
    readsFor(rig, 0, 2800);
    changed.setTime(72);
    rig.cooking.updateCurrentStep(&changed, true);
    readsFor(rig, 0, int(BoardModel::MaxLagMs + RecordWindow::WindowMs));
    const QString seen = QStringLiteral("state %1, holds the oven %2, %3 cancel(s), %4 told unasked; records "
                                        "after the idle: [%5]")
                             .arg(rig.cooking.getCookingState())
                             .arg(rig.cooking.holdsOven())
                             .arg(canceled.count())
                             .arg(unasked.count())
                             .arg(recordsSince(rig.link.steps, from).join(QLatin1Char(' ')));
    QVERIFY2(countSince(rig.link.steps, from, [](const Process& record) { return !isStop(record); }) == 0,
             qPrintable(seen));
    QVERIFY2(canceled.count() == 1 && unasked.count() == 1 && unasked.first().first().toBool(), qPrintable(seen));
    QVERIFY2(rig.cooking.getCookingState() == CookingManager::Stopped && !rig.cooking.holdsOven(), qPrintable(seen));
}

// The cook changes the time of a step before the board shows it: the change
// goes as the step, in its place. The board runs the step as first written
// (its time left fits that record alone), then is reset while its flag
// still stands from the reset before, and reads idle. The changed step, no
// read having shown it, may still come: until it can no more, the reads
// decide, and the cook's next change waits with the run rather than go out
// as the step over the idle. It never comes: the run ends once, and nothing
// of it goes that would cook the step again. It comes: the run goes on.
void TestKitchenFaults::changeOverAnUnflaggedIdleWaitsOnTheStepNotShown_data()
{
    QTest::addColumn<bool>("comes"); // the changed step reaches the board after the reset
    QTest::newRow("the changed step never comes") << false;
    QTest::newRow("the changed step comes") << true;
}

void TestKitchenFaults::changeOverAnUnflaggedIdleWaitsOnTheStepNotShown()
{
    QFETCH(bool, comes);
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.boardReset();
    readsFor(rig, 0, 1000);
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 17050 27"));
    rig.cooking.startCooking(&recipe);
    rig.clock.advanceMsecs(900);
    Step changed(*recipe.getStep(0));
    changed.setTime(50);
    rig.cooking.updateCurrentStep(&changed, true);
    readsFor(rig, 5, 400, 27);
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::Cooking);
    const int from = rig.link.steps.size();
    readsFor(rig, 0, 1400);
    changed.setTime(72);
    rig.cooking.updateCurrentStep(&changed, true);
    const int afterChange = rig.link.steps.size();
    if (comes)
        readsFor(rig, 5, 1000, 50);
    readsFor(rig, comes ? 5 : 0, int(BoardModel::MaxLagMs + RecordWindow::WindowMs), comes ? 48 : 0);
    const QString seen = QStringLiteral("state %1, holds the oven %2, %3 cancel(s); records after the idle: [%4]")
                             .arg(rig.cooking.getCookingState())
                             .arg(rig.cooking.holdsOven())
                             .arg(canceled.count())
                             .arg(recordsSince(rig.link.steps, from).join(QLatin1Char(' ')));
    QVERIFY2(afterChange == from, qPrintable(seen));
    if (comes) {
        QVERIFY2(canceled.isEmpty() && rig.cooking.getCookingState() == CookingManager::Cooking
                     && rig.cooking.holdsOven(),
                 qPrintable(seen));
    } else {
        QVERIFY2(countSince(rig.link.steps, from, [](const Process& record) { return !isStop(record); }) == 0
                     && canceled.count() == 1 && !rig.cooking.holdsOven()
                     && rig.cooking.getCookingState() == CookingManager::Stopped,
                 qPrintable(seen));
    }
}

// Step 1 ends and step 2, to a core target, goes; the board, late, still
// reads step 1's wait, which may as well be step 2 taken and ended at once.
// Meanwhile step 2 is changed to 151 C: by the cook, or as the recipe is
// updated (the shelves' common step). Written then, the change would start
// step 2 again on a board that ended it, so it waits for the board to tell.
// The board then shows step 2 running: it has taken the step as first
// written, and the change reaches it now (the cook's keeping the time the
// board counts, as a change of a running step does), so the oven cooks at
// 151 C.
void TestKitchenFaults::changeHeldOverAnEndReadGoesOnceTheStepShowsRunning_data()
{
    QTest::addColumn<bool>("update"); // the recipe updated, else the cook's change

    QTest::newRow("the cook's change") << false;
    QTest::newRow("the recipe updated") << true;
}

void TestKitchenFaults::changeHeldOverAnEndReadGoesOnceTheStepShowsRunning()
{
    QFETCH(bool, update);
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    const QString text = QStringLiteral("convection 16000 2; convection 15000 ctc 6000; convection 14000 600");
    Recipe recipe = RecipeText::recipe(text);
    rig.cooking.startCooking(&recipe);
    readsFor(rig, 5, 1000, 1);
    const int from = rig.link.steps.size();
    readsFor(rig, 7, 600);
    QCOMPARE(writesOfStep(rig.link.steps, from, 2), 1);
    if (update) {
        Recipe updated = RecipeText::recipe(text);
        updated.getStep(1)->setTemperature(15100);
        rig.cooking.updateCooking(&updated, 1);
    } else {
        Step changed(*recipe.getStep(1));
        changed.setTemperature(15100);
        rig.cooking.updateCurrentStep(&changed, false);
    }
    QVERIFY2(writesOfStep(rig.link.steps, from, 2) == 1,
             qPrintable(recordsSince(rig.link.steps, from).join(QLatin1Char(' '))));
    readsFor(rig, 5, int(RecordWindow::WindowMs) * 2);
    const auto isChange = [](const Process& record) {
        return !isStop(record) && record.getStepIndex() == 2 && record.getTemperature() == 15100;
    };
    const QString records = recordsSince(rig.link.steps, from).join(QLatin1Char(' '));
    QVERIFY2(countSince(rig.link.steps, from, isChange) == 1, qPrintable(records));
    QVERIFY2(isChange(rig.link.steps.last()), qPrintable(records));
    QCOMPARE(keepsRunningTime(rig.link.steps.last()), !update);
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::Cooking);
    QCOMPARE(rig.cooking.getCurrentStepIndex(), 1);
    QVERIFY(!RecordsNotTaken::isRaised(&rig.errors));
}

// Step 1 ends; the board refuses step 2's write and says so. Step 2 goes
// again with the cooking mode before it, that mode's reply lost (the write
// counts as not through), and every status read fails for longer than step
// 2's whole time: the board may have run it and ended it unseen. Meanwhile
// the cook changes its time, and the board refuses that write (or its
// reply is lost: it may have come too late to count). The reads that
// come back show the wait for the next step, as before the gap: no read
// told step 2 running, nor that it never ran. The cook changes the time
// again: written, the change would start step 2 again on a board that may
// have run it. It goes no more; step 2 counts as run, and the run goes on
// with step 3, once. (Kitchen seed 65401.)
void TestKitchenFaults::changeOfAStepThatMayHaveRunUnreadStartsItNotAgain_data()
{
    QTest::addColumn<bool>("refused"); // the change in the gap refused, else its reply lost

    QTest::newRow("the change in the gap refused") << true;
    QTest::newRow("the change in the gap, its reply lost") << false;
}

void TestKitchenFaults::changeOfAStepThatMayHaveRunUnreadStartsItNotAgain()
{
    QFETCH(bool, refused);
    ExecutorRig rig;
    rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 21550 2; convection 21650 1; convection 21750 35"));
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    rig.cooking.startCooking(&recipe);
    readsFor(rig, 5, 1000, 1);
    const int from = rig.link.steps.size();
    rig.link.failuresRefused = true;
    rig.link.failStepWrites = 1;
    readsFor(rig, 7, 200);
    const auto seen = [&] { return recordsSince(rig.link.steps, from).join(QLatin1Char(' ')); };
    QVERIFY2(writesOfStep(rig.link.steps, from, 2) == 1 && rig.link.failStepWrites == 0, qPrintable(seen()));
    // Its window of waits, then it goes again, its mode's reply lost.
    rig.link.failuresRefused = false;
    rig.link.failModeWrites = 1;
    readsFor(rig, 7, int(RecordWindow::WindowMs));
    QVERIFY2(writesOfStep(rig.link.steps, from, 2) == 2 && rig.link.failModeWrites == 0, qPrintable(seen()));
    // The reads fail for 3.6 s; the cook changes step 2's time meanwhile.
    rig.link.statusRead = false;
    readsFor(rig, 7, 1800);
    rig.link.failuresRefused = refused;
    rig.link.failStepWrites = 1;
    Step changed(*recipe.getStep(1));
    changed.setTime(2);
    rig.cooking.updateCurrentStep(&changed, true);
    QVERIFY2(rig.link.failStepWrites == 0, qPrintable(seen()));
    rig.link.failuresRefused = false;
    readsFor(rig, 7, 1800);
    rig.link.statusRead = true;
    readsFor(rig, 7, 800);
    const int gapEnd = rig.link.steps.size();
    rig.cooking.updateCurrentStep(&changed, true);
    readsFor(rig, 7, int(RecordWindow::WindowMs) * 2);
    QVERIFY2(writesOfStep(rig.link.steps, gapEnd, 2) == 0 && rig.link.steps.last().getStepIndex() == 3,
             qPrintable(seen()));
    readsFor(rig, 5, 1000, 35);
    QVERIFY2(writesOfStep(rig.link.steps, gapEnd, 2) == 0, qPrintable(seen()));
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::Cooking);
    QCOMPARE(rig.cooking.getCurrentStepIndex(), 2);
    QCOMPARE(canceled.count(), 0);
}

// A cool-down runs, and the cook changes it. The cook skips it, then changes
// its set-point once more, before the board shows the Skip's hold: the Skip
// reaches the board once, and the later change goes nowhere (written after
// the Skip, it would cool on). The board's wait that follows is the oven
// ready for the load. So too where the status after the first change said
// the board was reset, its cooking read failing: that change may have come
// after the reset, so the Skip waits for the board to show the cool-down
// going on, and goes then.
void TestKitchenFaults::skipOfACooldownOutlastsALaterChange_data()
{
    QTest::addColumn<bool>("reset"); // the board reset after the first change

    QTest::newRow("the Skip written") << false;
    QTest::newRow("the Skip held over a reset") << true;
}

void TestKitchenFaults::skipOfACooldownOutlastsALaterChange()
{
    QFETCH(bool, reset);
    ExecutorRig rig;
    rig.setChamber(20000);
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 15000 60"));
    rig.cooking.startPreheatCooldown(&recipe, 23);
    readsFor(rig, 4, 1000, 22);
    Step changed(*recipe.getStep(0));
    changed.setTemperature(15100);
    rig.cooking.updateCurrentStep(&changed, false);
    if (reset) {
        rig.link.reportReset();
        rig.link.statusRead = false;
        rig.board(0);
    } else {
        readsFor(rig, 4, 400, 21);
    }
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::Cooldown);
    QSignalSpy ready(&rig.cooking, &CookingManager::prestepFinished);
    rig.link.calls.clear();
    const int from = rig.link.steps.size();
    rig.cooking.skipPrestep();
    changed.setTemperature(15200);
    rig.cooking.updateCurrentStep(&changed, false);
    if (reset)
        QVERIFY2(rig.link.calls.isEmpty(), qPrintable(rig.link.calls.join(QLatin1Char(' '))));
    rig.link.statusRead = true;
    readsFor(rig, 4, 400, 21);
    const QString sent = rig.link.calls.join(QLatin1Char(' '));
    QVERIFY2(rig.link.count(QStringLiteral("sendStepPause")) == 1, qPrintable(sent));
    QVERIFY2(rig.link.steps.size() == from, qPrintable(sent));
    readsFor(rig, 7, int(RecordWindow::WindowMs) * 2);
    QCOMPARE(rig.link.steps.size(), from);
    QCOMPARE(ready.count(), 1);
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::WaitForUserFeedback);
}

// A cooking runs; the cook stops it and at once starts a cool-down, and
// opens the door for it while the late board still runs the step before:
// the board holds that step for the door. That hold is no Skip of the
// cool-down on its way: the page shows the cool-down, and follows it once
// the board shows it.
void TestKitchenFaults::cooldownStartedOverTheDoorOfTheStepBeforeWaitsForIt()
{
    CookingRunRig rig;
    rig.config.tunables.setWord(158, 0x0101);
    rig.config.announce();
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 14950 32"));
    rig.setChamber(14950);
    rig.manager.setRecipe(&recipe);
    rig.start();
    readsFor(rig, 5, 600, 32);
    emit rig.page.stopButtonClicked();
    rig.setChamber(20000);
    emit rig.page.startButtonClicked();
    QVERIFY2(rig.page.activeStates().contains(QStringLiteral("Cooldown")),
             qPrintable(rig.page.activeStates().join(QLatin1Char(','))));
    rig.setDoorOpen(true);
    readsFor(rig, 6, 1000, 31);
    QVERIFY2(rig.page.activeStates().contains(QStringLiteral("Cooldown")),
             qPrintable(rig.page.activeStates().join(QLatin1Char(','))));
    readsFor(rig, 0, 400);
    readsFor(rig, 4, 1000, 23);
    QVERIFY2(rig.page.activeStates().contains(QStringLiteral("Cooldown")),
             qPrintable(rig.page.activeStates().join(QLatin1Char(','))));
    QVERIFY(rig.manager.isIndividualCooking());
}

// A pre-step goes; before the board shows it, the cook shortens it to one
// second (through), then changes its set-point (the reply lost). The board
// shows the first record, then the new time, which both changes read alike:
// the set-point change goes again, its mode write lost the first time, and
// its last try goes through. The reads fail until that write is a lag old,
// and the first good read is the board's wait after the pre-step: the end
// of the pre-step whichever form of it the board took. The run goes on,
// the oven ready for the load; nothing is given up, stopped or written
// again. (Kitchen seed 1063587.)
void TestKitchenFaults::waitOfAPrestepChangedUnseenIsItsEndAfterItsLastTry_data()
{
    QTest::addColumn<int>("chamber"); // in 1/100 C: above the set-point, a cool-down
    QTest::addColumn<int>("state");   // the board's state running the pre-step

    QTest::newRow("cool-down") << 20000 << 4;
    QTest::newRow("preheat") << 2200 << 3;
}

void TestKitchenFaults::waitOfAPrestepChangedUnseenIsItsEndAfterItsLastTry()
{
    QFETCH(int, chamber);
    QFETCH(int, state);
    ExecutorRig rig;
    rig.setChamber(chamber);
    rig.board(0);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 14650 600"));
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    QSignalSpy ready(&rig.cooking, &CookingManager::prestepFinished);
    const int from = rig.link.steps.size();
    rig.cooking.startPreheatCooldown(&recipe, 23);
    readsFor(rig, 0, 400);
    Step changed(*recipe.getStep(0));
    changed.setTime(1);
    rig.cooking.updateCurrentStep(&changed, true);
    readsFor(rig, state, 400, 23);
    changed.setTemperature(14750);
    rig.link.failStepWrites = 1;
    rig.cooking.updateCurrentStep(&changed, false);
    const auto isChange = [](const Process& record) { return isPrestep(record) && record.getTemperature() == 14750; };
    // The change goes until its tries are over: the first try again with
    // its operating mode lost.
    rig.link.failModeWrites = 1;
    for (int t = 0; t < int(RecordWindow::WindowMs) * (RecordWindow::MaxTries + 1)
         && countSince(rig.link.steps, from, isChange) < RecordWindow::MaxTries;
         t += 200) {
        rig.clock.advanceMsecs(200);
        rig.board(state, 1);
    }
    QCOMPARE(countSince(rig.link.steps, from, isChange), RecordWindow::MaxTries);
    QCOMPARE(rig.link.failModeWrites, 0);
    const int tried = rig.link.steps.size();
    rig.link.statusRead = false;
    readsFor(rig, state, int(BoardModel::MaxLagMs), 1);
    rig.link.statusRead = true;
    rig.setChamber(14750);
    readsFor(rig, 7, int(RecordWindow::WindowMs) * 2);
    const QString records = recordsSince(rig.link.steps, from).join(QLatin1Char(' '));
    QVERIFY2(canceled.isEmpty() && !RecordsNotTaken::isRaised(&rig.errors),
             qPrintable(newRunSeen(rig, canceled, from)));
    QVERIFY2(rig.link.steps.size() == tried, qPrintable(records));
    QCOMPARE(ready.count(), 1);
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::WaitForUserFeedback);
    QVERIFY(rig.cooking.currentRun() != 0);
}

// The preheat runs and its stop is refused; the same preheat starts anew
// at once (the automated quick start stops and starts its preheat so).
// Its first write is refused, and every write after it loses a reply: the
// cooking mode's written before it (the board was in the cooking mode all
// along, and writes of that mode change nothing: the record went through),
// or the record's own (the board may have taken it). The wait the board
// reads after the preheat it ran on is the new preheat's end, whichever of
// the two it took last: word for word the same pre-step, its end is the
// oven where the new one asks for it. The oven is ready, once; nothing is
// given up.
void TestKitchenFaults::samePrestepOverTheRunBeforesWithItsRepliesLostIsReady_data()
{
    QTest::addColumn<bool>("recordRepliesLost"); // else the mode writes'
    QTest::newRow("the mode's replies lost") << false;     // kitchen seed 1220012
    QTest::newRow("the records' replies lost") << true;    // kitchen seed 1585125
}

void TestKitchenFaults::samePrestepOverTheRunBeforesWithItsRepliesLostIsReady()
{
    QFETCH(bool, recordRepliesLost);
    ExecutorRig rig;
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 19000 600"));
    preheatWithItsStopRefused(rig, recipe, 18500);
    rig.link.failStepWrites = 1;
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    QSignalSpy ready(&rig.cooking, &CookingManager::prestepFinished);
    const int from = rig.link.steps.size();
    rig.cooking.startPreheatCooldown(&recipe, 5);
    QCOMPARE(rig.link.failStepWrites, 0);
    rig.link.failuresRefused = false;
    (recordRepliesLost ? rig.link.failStepWrites : rig.link.failModeWrites) = 1000;
    readsFor(rig, 3, int(RecordWindow::WindowMs) * 2, 5);
    QVERIFY2(writesOfStep(rig.link.steps, from, 1) >= 2, qPrintable(recordsSince(rig.link.steps, from).join(' ')));
    readsFor(rig, 7, int(RecordWindow::WindowMs) * (RecordWindow::MaxTries + 2));
    QVERIFY2(canceled.isEmpty() && !RecordsNotTaken::isRaised(&rig.errors),
             qPrintable(newRunSeen(rig, canceled, from)));
    QCOMPARE(ready.count(), 1);
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::WaitForUserFeedback);
    QVERIFY(rig.cooking.currentRun() != 0);
}

// The run before preheats to 190 C, its stop refused; a new run preheats
// to 80 C over it, its write through, and the board reads both as one
// (heating, the same time left), counting once the chamber is at 80 C. It
// reads the wait after the pre-step with the chamber there: the preheat to
// 190 C cannot have ended, the new one has. The oven is ready, once;
// nothing is given up. (Kitchen seed 1415932.)
void TestKitchenFaults::prestepEndTheChamberRulesOutIsNotTheRunBefores()
{
    ExecutorRig rig;
    Recipe before = RecipeText::recipe(QStringLiteral("convection 19000 600"));
    preheatWithItsStopRefused(rig, before, 6000);
    readsFor(rig, 3, 400, 5);
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    QSignalSpy ready(&rig.cooking, &CookingManager::prestepFinished);
    const int from = rig.link.steps.size();
    rig.setChamber(6200);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 8000 600"));
    rig.cooking.startPreheatCooldown(&recipe, 5);
    QVERIFY2(isPrestep(rig.link.steps.last()) && rig.link.steps.last().getTemperature() == 8000,
             qPrintable(recordsSince(rig.link.steps, from).join(' ')));
    // (Within a board's lag of the write: the board may still be on the
    // step before, the new one's write not yet taken.)
    readsFor(rig, 3, 1000, 5);
    rig.setChamber(8050);
    for (unsigned left = 4; left >= 1; --left)
        readsFor(rig, 3, 1000, left);
    readsFor(rig, 7, int(RecordWindow::WindowMs) * (RecordWindow::MaxTries + 2));
    QVERIFY2(canceled.isEmpty() && !RecordsNotTaken::isRaised(&rig.errors),
             qPrintable(newRunSeen(rig, canceled, from)));
    QCOMPARE(ready.count(), 1);
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::WaitForUserFeedback);
    QVERIFY(rig.cooking.currentRun() != 0);
}

// The run before preheats to 190 C, its stop refused. A manual cooking
// preheats to 207.5 C: its first write is refused, the cook's change of
// its time goes through and the board never acts on it, and the writes
// after it are refused, while the board runs the preheat to 190 C on. The
// cook changes the set-point to 208.5 C, the write taken with its reply
// lost; before the board shows it, the board reads its wait after the
// preheat to 190 C, the chamber at 190 C. That wait is no end of the
// cook's preheat, which the chamber has not reached: the oven is not
// ready. The board then runs the change up to its wait at 208.5 C: ready,
// once; nothing is given up. (Kitchen seed 1348599.)
void TestKitchenFaults::waitOfTheRunBeforesPrestepShortOfTheSetPointIsNoReady()
{
    ExecutorRig rig;
    Recipe before = RecipeText::recipe(QStringLiteral("convection 19000 600"));
    preheatWithItsStopRefused(rig, before, 18500);
    readsFor(rig, 3, 400, 5);
    QSignalSpy canceled(&rig.cooking, &CookingManager::cookingCanceled);
    QSignalSpy ready(&rig.cooking, &CookingManager::prestepFinished);
    const int from = rig.link.steps.size();
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 20750 600"));
    rig.link.failStepWrites = 1;
    rig.cooking.startPreheatCooldown(&recipe, 23);
    QCOMPARE(rig.link.failStepWrites, 0);
    readsFor(rig, 3, 1200, 5);
    // The change of time goes through; the board ignores it.
    Step changed(*recipe.getStep(0));
    changed.setTime(3);
    rig.cooking.updateCurrentStep(&changed, true);
    rig.link.failStepWrites = 1000;
    rig.link.failModeWrites = 1000;
    rig.setChamber(19000);
    readsFor(rig, 3, 6400, 5);
    readsFor(rig, 3, 2600, 4);
    // The set-point change is taken, its reply lost.
    rig.link.failuresRefused = false;
    rig.link.failStepWrites = 1;
    rig.link.failModeWrites = 0;
    changed.setTime(32);
    changed.setTemperature(20850);
    rig.cooking.updateCurrentStep(&changed, true);
    QVERIFY2(isPrestep(rig.link.steps.last()) && rig.link.steps.last().getTemperature() == 20850,
             qPrintable(recordsSince(rig.link.steps, from).join(' ')));
    QCOMPARE(rig.link.failStepWrites, 0);
    readsFor(rig, 3, 1200, 3);
    readsFor(rig, 7, 800);
    QCOMPARE(ready.count(), 0);
    // The board takes the change and runs it to its end.
    rig.setChamber(20000);
    readsFor(rig, 3, 2000, 32);
    rig.setChamber(20850);
    for (unsigned left = 32; left >= 1; left -= 4)
        readsFor(rig, 3, 800, left);
    readsFor(rig, 7, int(RecordWindow::WindowMs) * (RecordWindow::MaxTries + 2));
    QVERIFY2(canceled.isEmpty() && !RecordsNotTaken::isRaised(&rig.errors),
             qPrintable(newRunSeen(rig, canceled, from)));
    QCOMPARE(ready.count(), 1);
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::WaitForUserFeedback);
    QVERIFY(rig.cooking.currentRun() != 0);
}

void TestKitchenFaults::loadAwaitedOverARefusedStopShowsOnlyTheNewRun_data()
{
    QTest::addColumn<int>("readWhileAwaited"); // what the board reads while the page waits for the load

    // The stop goes again and the board takes it: its idle is no end of a
    // run of the page's, whose Start would do nothing while it waits.
    QTest::newRow("the stop shown before the load") << 0;
    // The cook opens the door over the old step and loads before the board
    // shows the stop: the new run's step replaces the old one, read in the
    // same state. (Kitchen seed 1063587.)
    QTest::newRow("the old step held by the door, the load before the stop") << 6;
    // The cook skips the load over the old step, cooking on in the state the
    // new step reads.
    QTest::newRow("the old step cooking on, the load skipped before the stop") << 5;
}

// The cook's Stop of a manual cooking is refused, and the cook taps Start at
// once: the page waits for the load while the board runs the old step on
// until it takes the stop, which goes again. What the executor reads of
// that step meanwhile is no state of the page's: the page shows the load
// until the cook loads. The new run shows cooking once the board shows its
// step, though the old step read the same state.
void TestKitchenFaults::loadAwaitedOverARefusedStopShowsOnlyTheNewRun()
{
    QFETCH(int, readWhileAwaited);

    CookingRunRig rig;
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 14850 39"));
    rig.manager.setRecipe(&recipe);
    rig.start();
    rig.board(5, 39);
    readsFor(rig, 5, 1000, 38);
    rig.link.failuresRefused = true;
    ++rig.link.failStepWrites;
    emit rig.page.stopButtonClicked();
    emit rig.page.startButtonClicked();
    const int afterStart = rig.link.steps.size();
    const auto seen = [&rig, afterStart] {
        return QStringLiteral("page %1, status %2, executor state %3 run %4; records after the Start: [%5]")
            .arg(rig.page.activeStates().join(QLatin1Char(',')))
            .arg(rig.page.getCookingStatus()->getCookingState())
            .arg(int(rig.cooking.getCookingState()))
            .arg(rig.cooking.currentRun())
            .arg(recordsSince(rig.link.steps, afterStart).join(QLatin1Char(' ')));
    };
    QVERIFY2(rig.page.activeStates().contains(QStringLiteral("LoadWait")), qPrintable(seen()));
    if (readWhileAwaited == 0) {
        readsFor(rig, 5, int(RecordWindow::WindowMs) + 400, 37);
        QVERIFY2(countSince(rig.link.steps, afterStart, isStop) == 1, qPrintable(seen()));
        readsFor(rig, 0, 1000);
        QVERIFY2(!rig.cooking.holdsOven(), qPrintable(seen()));
        rig.setDoorOpen(true);
    } else {
        rig.setDoorOpen(readWhileAwaited == 6);
        readsFor(rig, readWhileAwaited, 1000, 37);
    }
    QVERIFY2(rig.page.activeStates().contains(QStringLiteral("LoadWait"))
                 && rig.page.getCookingStatus()->getCookingState() == CookingManager::WaitForUserFeedback,
             qPrintable(seen()));
    // The load: the new run's step goes, and the board shows it after what
    // it read before.
    if (rig.oven.isDoorOpen())
        rig.setDoorOpen(false);
    else
        emit rig.page.skipPreheatClicked();
    QVERIFY2(rig.manager.isIndividualCooking() && writesOfStep(rig.link.steps, afterStart, 1) == 1,
             qPrintable(seen()));
    readsFor(rig, readWhileAwaited == 0 ? 0 : 5, 400, 36);
    readsFor(rig, 5, 1000, 39);
    QVERIFY2(rig.page.activeStates().contains(QStringLiteral("Cooking"))
                 && rig.page.getCookingStatus()->getCookingState() == CookingManager::Cooking,
             qPrintable(seen()));
}

KAVREL_TEST_GUILESS_MAIN(TestKitchenFaults)
#include "tst_kitchenfaults.moc"
