#pragma once

// The executor on the control board: keeps its own copy of the recipe,
// checks it against the error limits, sends one step at a time, follows the
// cooking state the board reports, runs preheat and cool-down pre-steps and
// stops by itself when a new error forbids the recipe.

#include "cooking/CookingManager.h"
#include "cooking/RecipeValidator.h"
#include "cooking/SetCookingProcessConverter.h"
#include "sib/BoardModel.h"
#include "sib/RunLedger.h"
#include "sib/SibAdapter.h"

#include <functional>
#include <limits>
#include <memory>
#include <vector>

class CookingClock;
class Error;
class ErrorHandler;
class Oven;
class OvenUse;
class SIBCommunicationInterface;

class CookingManagerImplementation : public CookingManager
{
    Q_OBJECT
public:
    // The fan level of a cool-down pre-step (kept within 1..5).
    static constexpr int DefaultCooldownFanLevel = 2;

    CookingManagerImplementation(Oven* oven, SIBCommunicationInterface* link, ErrorHandler* errorHandler,
                                 QObject* parent = nullptr);
    // The clock times pauses; tests hand in one they move. It must outlive
    // the executor.
    CookingManagerImplementation(Oven* oven, SIBCommunicationInterface* link, ErrorHandler* errorHandler,
                                 QObject* parent, const CookingClock* clock);
    ~CookingManagerImplementation() override;

public slots:
    CookingManager::CookingState getCookingState() const override;
    RemainingTime getStepRemainingTime() const override;
    RemainingTime getRecipeRemainingTime() const override;
    Recipe* getCurrentRecipe() const override;
    Step* getCurrentStep() const override;
    int getCurrentStepIndex() const override;
    void startPreheatCooldown(const Recipe* recipe, int seconds) override;
    void skipPrestep() override;
    bool isInPrestep() override;
    bool isCooking() override;
    void startCooking(Recipe* recipe) override;
    void updateCooking(Recipe* recipe, int index) override;
    void startWarmstartCooking(Recipe* recipe, Tray* tray, int index) override;
    void stopCooking() override;
    void updateCurrentStep(Step* step, bool overwriteTime) override;
    RecipeValidator* getRecipeValidator() override;
    void jumpToStep(int index) override;
    bool canCook(const Recipe& recipe) const override;
    void startAdditionalSteam() override;
    void stopAdditionalSteam() override;
    void setCookingState(CookingManager::CookingState state) override;
    bool isOvenHeldByCleaning() const override;
    bool mayStartCooking() override;
    quint64 currentRun() const override;
    bool isFinishTold() const override;
    bool isStepOnItsWay() const override;
    bool isPrestepCooldown() const override;
    bool showsStepRunning() const override;

    virtual void receiveSIBCookingState(SibAdapter::CookingProcessStatus::State state);
    virtual void processRecipe(Recipe* recipe, int index);
    virtual void processWarmstartRecipe(Recipe* recipe, Tray* tray, int index);
    virtual void processStep(Step* step);
    virtual void sendStep(const Step* step);

    // Shared with the cleaning: starts ask it whether the oven is free. Not
    // owned; without one the oven is always free.
    void setOvenUse(OvenUse* use);
    // A run of this executor has the oven: from the first record sent until
    // the board reports it stopped (a pre-step, a pause and an unconfirmed
    // end included).
    bool holdsOven() const;

private:
    // Which pre-step was sent last.
    enum class Prestep { None, Preheat, Cooldown };
    // What a record sent to the board is: a step of the recipe, a pre-step,
    // a change of the running one of either, the end of an endless step, a
    // stop.
    enum class Sent { Nothing, Step, Prestep, Change, End, Stop };
    // A record the board may still act on, as the executor wrote it: the
    // model's entry, the run it belongs to (a stop: the run it ends), the
    // step it runs (-1: a pre-step), and the record that started that step
    // on the board (a change or an end: the step's own record).
    struct Record {
        BoardModel::Id id = 0;
        Sent kind = Sent::Nothing;
        RunLedger::Run run = RunLedger::NoRun;
        int step = 0;
        BoardModel::Id started = 0;
        SibAdapter::CookingProcess bytes;
    };
    // What a status read belongs to: the step (or pre-step) of a run, as
    // the record that started it, a stop of the panel's, the board's own
    // state (before any record, or after a reset), or several of these at
    // once.
    struct Reading {
        enum What { Ambiguous, Unexplained, Board, Stop, Step } what = Ambiguous;
        RunLedger::Run run = RunLedger::NoRun;
        BoardModel::Id step = 0;
        bool operator==(const Reading& other) const
        {
            return what == other.what && run == other.run && step == other.step;
        }
    };

    // Operating mode 0 around a send, then the old mode again; do() runs in
    // between, after the send it contains.
    template <typename Action>
    void inBracket(Action&& action);
    // Writes operating mode 0; the model counts the records written next
    // as needing that write.
    void writeCookingMode();
    void replaceRecipe(const Recipe* recipe);
    bool isInsideRecipe(int index) const;
    bool additionalSteamPossible() const;
    bool isSafeCooldown() const;
    void onErrorDetected();
    void onCookingInfo();
    void onBoardReset();
    // The run's end by the reset, once nothing of it the board may still
    // take is left (held: the board may have run it when it reset).
    void endByReset(bool held);
    // After a reset, while a record of the run written since the read
    // before it may still come: shown, the run goes on (the reset came
    // before it); no more to come, the reset ended the run.
    void followReset(bool runShownNow);
    // The board never had the run: it refused every write of its records,
    // and said so, and the run cooks after no pre-step. The newest of its
    // records; 0 where the board may have had it.
    BoardModel::Id recordOfARunNeverHad(RunLedger::Run run) const;
    // The board runs a record alike to the run's newest, which another run
    // wrote: the last good read fits both, and the run's own write, its
    // reply lost, may be the one the board took. That record of the run; 0
    // where the read does not fit it so.
    BoardModel::Id recordReadAsAnotherRuns(RunLedger::Run run) const;
    void announceFinish();
    void advance();
    // Every record goes out through here and waits until the board shows it
    // taken. A record that replaces one not shown yet (the same step,
    // changed) runs that record's step.
    void sendRecord(const SibAdapter::CookingProcess& record, Sent kind, bool bracketed,
                    const std::function<void()>& inside = {}, BoardModel::Id replaces = 0);
    // The record that waits once more, with the cooking mode before it,
    // written so that a board that took it already keeps the step's time.
    void resendRecord();
    bool mayRunAnotherOfItsNumber(const Record& record) const;
    // Whether the record that waits may go again now without making the
    // board count a step's time again.
    bool mayGoAgainNow() const;
    const Record* recordOf(BoardModel::Id id) const;
    Record* waitingRecord();
    const Record* waitingRecord() const;
    // The records the model no longer holds are forgotten.
    void forgetPassedRecords();
    // The board may have taken the record's step and ended it: the record
    // itself, or an earlier form of that step (throughOnly: only a form
    // whose write went through).
    bool formMayHaveEnded(const Record& record, bool throughOnly = false) const;
    // The form is the record or an earlier form of its step.
    bool isFormUpTo(const Record& form, const Record& record) const;
    // A write of the record's step, in the record or an earlier form of it,
    // that the board did not refuse may still reach it: not a lag old yet.
    bool formMayStillCome(const Record& record) const;
    // The board may run the record's step as the last good read shows it,
    // time left included: from a write of the record or of an earlier form
    // of it that it did not refuse.
    bool formMayRunAsRead(const Record& record) const;
    // The record is the step written before it in its run, sent again once
    // or more, and a form of that step may have ended.
    bool sentAgainOverAnEndedForm(const Record& record) const;
    // The last good read shows the end of the record's step, as the record
    // or an earlier form of it and nothing else: that step ran and ended
    // (a pre-step: the board waits for the load), whichever form the board
    // took. For a step or pre-step of the run going on, its finish untold.
    bool isFormReadEnded(const Record* record, int board) const;
    // The last good read fits a record that is no form of the record's step
    // (or what the board ran before the panel's records).
    bool readFitsAnotherThan(const Record& record) const;
    // Of the record's step only the record itself may have ended as read,
    // and a record written before it that the read rules out may still
    // come: the board takes the writes in order, so it has not taken this
    // one yet, as far as the reads can tell.
    bool isBehindRecordToCome(const Record& record) const;
    // The last good read shows the end of a record of another run that the
    // board ran on (its stop not shown), over which, while it ran, the run
    // going on wrote the very same record, a write of it through: whichever
    // of them the board took last, the step of the run going on has ended
    // (a form of it still on its way would only run it again). That record
    // of the run going on, whose end the read fits as well.
    const Record* formOverIt(const Record& record) const;
    // The board may still take a record written between earlier and later
    // (earlier written first) that the last good read rules out.
    bool mayStillTakeOneBetween(BoardModel::Id earlier, BoardModel::Id later) const;
    // The last good read may be the end of a record alike of another run,
    // with one between them that the board may still take: the record may
    // come after that end.
    bool mayComeAfterTheEndOfItsAlike(const Record& record) const;
    // What the last good read belongs to.
    Reading reading() const;
    // The newest step or pre-step record of the run going on (of the step
    // numbered step: -1 for the pre-step).
    static constexpr int AnyStep = std::numeric_limits<int>::min();
    const Record* newestOfRun(int step = AnyStep) const;
    // The board's state read, as the executor's.
    bool mapState(int board, CookingManager::CookingState* state) const;
    // Follows a read that belongs to the run going on's newest step: every
    // state, with what it asks for (the next step, the finish).
    void follow(int board, bool again);
    // Follows a read of what ran before: its state shows, and nothing it
    // asks for (a next step, a finish, a cancel) is done.
    void followQuietly(int board);
    void changeState(CookingManager::CookingState state);
    void onVerdict(BoardModel::Verdict verdict, BoardModel::Id waiting, int board);
    // A record of a run was not taken after every try: the run ends here,
    // with a stop that goes again until the board shows it.
    void giveUp();
    // The last good read fits an earlier record of the record's run that
    // runs on the board.
    const Record* readsRunGoingOn(const Record& record) const;
    // The last good read fits a record of the run going on, among others.
    bool readsCurrentRun() const;
    // The board waits for the next step: after a pre-step for the cook, else
    // the next step goes out.
    void followWait();
    // The stop of run shown: its end is told, unless told already or a newer
    // run has begun.
    void followStopShown(RunLedger::Run run);
    void emitCanceled();
    // With nothing waiting: a board that runs a step for a window of good
    // reads after its run has ended (finish told, or stopped) is stopped
    // again, once a window until it shows the stop.
    void followEndedRun(int board, bool runsOwnStep);
    // A new run begins with the record about to go out; one that goes on
    // with the run a reset waits on keeps waiting on that run's record.
    void beginRun(bool goesOnAfterReset = false);
    // The run going on, or the one it goes on with that a reset waits on.
    bool isRunAfterReset(RunLedger::Run run) const;
    // Whether the record that waits is still what its run wants of the board
    // as it reads now: a stop always is; nothing of a run that has ended goes
    // again, nothing that would run the oven goes to a board that shows its
    // run finished, and a change only to a board that still runs the step it
    // changes.
    bool isRecordStillWanted(int board) const;
    // A read showed a record of the run going on; or, if not it alone, read
    // it running, a write of it having gone through (a record of another
    // run alike fit that read as well).
    bool mayHaveShownRun() const;
    // The board showed a record of the run going on and now reads idle with
    // nothing the panel wrote to explain it (no stop of its own): the board
    // ended the run, as a reset does whose flag, still standing from the
    // reset before, could not tell it.
    bool isShownRunEndedByBoard(int board) const;
    // A record of the run going on may still reach the board.
    bool mayRecordOfRunStillCome() const;
    // The board ended the run it showed (isShownRunEndedByBoard) while a
    // record of the run may still come: the run waits on that record, as
    // after a reset. Whether it does.
    bool awaitsRecordOverBoardEnd(int board);
    // The board ended the run it showed (isShownRunEndedByBoard), the step
    // or pre-step that waits to be shown among what it read running, and
    // nothing of the run no read has shown may still come: the run ends, as
    // by a reset. Whether it did.
    bool endsRunOverItsStepShown(int board);
    // The board ended the run it showed (isShownRunEndedByBoard), and
    // nothing of the run is on its way any more: the run ends, as by a
    // reset, told once.
    void endRunShownByBoard(int board);
    // The record that waits is dropped unsent, over a read of board (-1:
    // none being followed).
    void dropRecord(int board = -1);
    bool isStepUnseen() const;

    Oven* m_oven;
    SIBCommunicationInterface* m_link;
    ErrorHandler* m_errorHandler;
    const CookingClock* m_clock;
    RecipeValidator m_validator;
    SetCookingProcessConverter m_converter;
    std::unique_ptr<Recipe> m_recipe;
    int m_index = 0;
    CookingManager::CookingState m_state = Recovery;
    unsigned m_stepRemainingTime = 0;
    bool m_prestep = false;
    Prestep m_prestepSent = Prestep::None;
    OvenUse* m_ovenUse = nullptr;
    // The board and the panel's records on it; the runs of this executor.
    BoardModel m_model;
    RunLedger m_runs;
    std::vector<Record> m_records;
    // The record that waits, changed before the board showed it while the
    // board may have ended it: it goes, changed, only if not taken. Shown
    // taken and running, the change goes as one of the running step: the
    // cook's change (keeping the time the board counts unless the cook
    // changed the time), or the step of the updated recipe.
    bool m_changeHeld = false;
    SibAdapter::CookingProcess m_heldChange;
    SibAdapter::CookingProcess m_heldChangeOfRunning;
    Sent m_heldChangeKind = Sent::Nothing;
    // A read showed a record of the run going on.
    bool m_runShown = false;
    // The step or pre-step waited for is shown: told once the read is
    // followed.
    bool m_stepShownOwed = false;
    // A reset read while a record of the run may still come; whether the
    // board may have held the run then.
    bool m_resetPending = false;
    bool m_resetHeld = false;
    // The run whose record may still come.
    RunLedger::Run m_resetRun = RunLedger::NoRun;
    // The run that cooks after a pre-step (the cook's Skip, or the load
    // after its wait): the board had the run if it had that pre-step.
    RunLedger::Run m_runAfterPrestep = RunLedger::NoRun;
    // The run whose cool-down the cook skipped (the pause written, or held
    // over a reset): a change of that cool-down goes no more.
    RunLedger::Run m_cooldownSkipped = RunLedger::NoRun;
    // While a reset waits on a record: no flag told that reset, the board
    // ended the run it showed, idle with nothing of the panel's to explain
    // it (awaitsRecordOverBoardEnd).
    bool m_resetUnflagged = false;
    // What the run would have written meanwhile: it goes once the run is
    // shown going on.
    std::function<void()> m_heldWhileReset;
    // The record held so, when it is one (Nothing: the cook's Skip of the
    // cool-down, its pause).
    Sent m_heldKind = Sent::Nothing;
    bool m_heldBracketed = false;
    BoardModel::Id m_heldReplaces = 0;
    // The board's state as last read, and what that read belonged to.
    int m_boardState = 0;
    Reading m_followed { Reading::Board, RunLedger::NoRun, 0 };
    // Inside the handling of a status.
    int m_followingStatus = 0;
    // cookingFinished or cookingCanceled was emitted since the last record
    // that was no stop.
    bool m_finishAnnounced = false;
    bool m_cancelAnnounced = false;
    // The last stop ended a run given up: the link's error of the give-up
    // stays when the board shows that stop.
    bool m_stopEndsGiveUp = false;
    // The good reads of a board running while its run has ended.
    ReadSpan m_endedRunReads;
    bool m_endedRunCounting = false;
    // Monotonic milliseconds when the pause began; -1 while not paused.
    qint64 m_pauseStartedMs = -1;
    int m_cooldownFanLevel = DefaultCooldownFanLevel;
};
