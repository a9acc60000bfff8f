#pragma once

// The executor on the control board: keeps its own copy of the recipe,
// checks it against the error limits, sends one step at a time, follows the
// cooking state the board reports, runs preheat and cool-down pre-steps and
// stops by itself when a new error forbids the recipe.

#include "cooking/CookingManager.h"
#include "cooking/RecipeValidator.h"
#include "cooking/SetCookingProcessConverter.h"
#include "sib/RecordWindow.h"
#include "sib/RunLedger.h"
#include "sib/SibAdapter.h"

#include <functional>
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
    // What the last record sent to the board was: a step of the recipe, a
    // pre-step, a change of the running one of either, a stop.
    enum class Sent { Nothing, Step, Prestep, Change, Stop };

    // Operating mode 0 around a send, then the old mode again; do() runs in
    // between, after the send it contains.
    template <typename Action>
    void inBracket(Action&& action);
    void replaceRecipe(const Recipe* recipe);
    bool isInsideRecipe(int index) const;
    bool additionalSteamPossible() const;
    bool isSafeCooldown() const;
    void onErrorDetected();
    void onCookingInfo();
    void announceFinish();
    void advance();
    // Every record goes out through here and waits until the board shows
    // it taken (the record window). With replacing, it takes the place of
    // the unseen step or pre-step it changes.
    void sendRecord(const SibAdapter::CookingProcess& record, Sent kind, bool bracketed,
                    const std::function<void()>& inside = {}, bool replacing = false);
    void markStopWrite();
    // The last record once more, with the cooking mode before it.
    void resendRecord();
    // The time left the board reads may still be of the step it ran at the
    // last write: no more than it was then, nor less than it can have
    // counted down since.
    bool isLeftOfTheStepBefore() const;
    // A read may be the step of the run before that the panel's stop overtook
    // unseen, late on the board: by its time left, as far as it counts.
    bool isLeftOfTheLateStep() const;
    // A pre-step read while the stop before it is unseen: more time left
    // than a late pre-step of the run before can have.
    bool isAboveTheLatePrestep() const;
    bool isBelowTheLatePrestep() const;
    void noteRunWrite();
    void followRunWrites();
    bool isRunRecordOnTheBoard() const;
    void endRunLostOnTheBoard();
    void endRunOverIdle(bool tellWhy);
    // The pre-step writes a late board may not have taken yet.
    void forgetTakenPrestepWrites();
    void notePrestepWrite(const SibAdapter::CookingProcess& record);
    bool mayBeTheEndedRunsPrestep() const;
    // What the status being delivered shows of the record that waits.
    RecordWindow::Shows showing() const;
    // A record of a run was not taken after every try: the run ends here,
    // with a stop that goes again until the board shows it.
    void giveUp();
    // A step record that waits to be shown: a wait or finish the board
    // reports meanwhile belongs to what ran before it.
    bool isStepUnseen() const;
    // The board waits for the next step: after a pre-step for the cook, else
    // the next step goes out.
    void followWait();
    // A stop the board showed while a record waited, followed once the
    // record's window has decided, if the board still shows it: true when
    // it ended the run.
    bool followHeldStop(int board, bool recordUnseen = false);
    void emitCanceled();
    // With nothing waiting: a board that runs a step for a window of good
    // reads after its run has ended (finish told, or stopped) is stopped
    // again, once a window until it shows the stop.
    void followEndedRun(int board);
    // The board reads idle while the run's last record waits, or counted on
    // its write: true when the panel's own stop before the run explains it.
    bool isIdleOfOwnStop();
    void noteStatusAtWrite();
    bool isStatusAsAtWrite() const;
    // After such an idle, the run's record waits until the board shows it.
    void awaitRecordFromIdle();
    // A new run begins with the record about to go out.
    void beginRun();
    // Whether the record that waits is still what its run wants of the board
    // as it reads now: a stop always is; nothing of a run that has ended goes
    // again, nothing that would run the oven goes to a board that shows its
    // run finished, and a change only to a board that still runs the step it
    // changes.
    bool isRecordStillWanted(int board) const;
    // The record that waits is dropped unsent: a finish it held back is
    // announced.
    void dropRecord();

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
    // The last record sent, as it went, and whether the board ran a step
    // (or a pre-step) of its own when it went out.
    SibAdapter::CookingProcess m_lastRecord;
    Sent m_lastSent = Sent::Nothing;
    bool m_runningBeforeSend = false;
    // What the board read when the last record went out: its state and the
    // step's time left. While no write of the record went through, a read
    // that shows the same shows nothing of it, neither taken nor ended.
    int m_stateAtWrite = -1;
    unsigned m_leftAtWrite = 0;
    // The pre-step sent over a pre-step with more time left than its own:
    // a read of no more than its time shows it.
    bool m_timeShowsPrestep = false;
    // The pre-step sent from a board that ran none, while a pre-step record
    // of a run that has ended may still reach a late board: the most time
    // such a record carried in the new pre-step's state (-1: none), and
    // whether one of either state may come.
    qint64 m_endedRunPrestepLeft = -1;
    bool m_endedRunPrestepOnItsWay = false;
    // A step that counts no time down, sent over one that counts far from
    // its end: a read of nothing left shows it.
    bool m_nothingLeftShowsStep = false;
    // When, for which run, the last record went, and whether it reads
    // nothing left on the board; whether such a record, on its way still,
    // may be what the step sent after it reads as.
    qint64 m_lastWriteMs = 0;
    // The first write of the record that waits, or of one it replaced
    // (m_lastWriteMs is its last), and the least time any of them carried.
    qint64 m_firstWriteMs = 0;
    qint64 m_leastTimeWritten = 0;
    RunLedger::Run m_lastWriteRun = RunLedger::NoRun;
    bool m_lastWriteReadsNothingLeft = false;
    bool m_lateReadsNothingLeft = false;
    // The run and number of the last step the board showed taken, and
    // whether the last step sent is that step again, over the board running
    // it.
    RunLedger::Run m_runningStepRun = RunLedger::NoRun;
    int m_runningStepIndex = -1;
    bool m_resendsRunningStep = false;
    // That step is a recipe's last, which ends in the finish and never in a
    // wait, and no step has gone since.
    bool m_boardStepIsLast = false;
    // The state the last record ends in can only be its own end: the
    // finish, for a last step sent while the board was idle, waited or ran
    // a pre-step; the wait for the next step, for a pre-step sent to an
    // idle board.
    bool m_endShowsRecord = false;
    // The board showed the run stopped while a record waited; the cancel
    // waits for the record's window.
    bool m_stopHeldBack = false;
    // The last stop ended a run whose record the board never took: the
    // link's error of the give-up stays when the board shows that stop.
    bool m_stopEndsGiveUp = false;
    // The last stop went out while a record of the run it ends was still
    // unseen: the board may take that record after the stop's idle read, so
    // an idle read counts as the stop shown only once the board has had the
    // time to take what went before it.
    bool m_stopAfterUnseen = false;
    // The last record sent counts on its write, no status can show it.
    bool m_lastCountedOnWrite = false;
    // The last stop ended a run the board never showed: no state the board
    // reads changes to tell of its end, so the stop shown tells it.
    bool m_stopEndsUnshownRun = false;
    // The kind of that unseen record (a step or a pre-step): the state the
    // board may still show of it, late, while the stop is unseen.
    Sent m_lateBeforeStop = Sent::Nothing;
    // That record's first and last write, and its time (-1: it counts none
    // down; endless: it reads nothing left).
    qint64 m_lateBeforeFirstWriteMs = 0;
    qint64 m_lateBeforeWriteMs = 0;
    qint64 m_lateBeforeTime = -1;
    bool m_lateBeforeEndless = false;
    // A preheat or a cool-down of the run before that may run while that
    // stop is unseen: the most time it may read (-1: none may run), what the
    // board read of it at the stop or what a pre-step written since the
    // board could have taken it carried; and the soonest it can run out (a
    // pre-step counts down a second a second at most).
    struct LatePrestep {
        qint64 most = -1;
        qint64 endMs = 0;
        void mayRun(qint64 time, qint64 untilMs);
    };
    // A preheat and a cool-down are told apart by their state.
    LatePrestep m_latePreheat;
    LatePrestep m_lateCooldown;
    LatePrestep& latePrestepIn(int state);
    const LatePrestep& latePrestepIn(int state) const;
    // The pre-step records written that a late board may not have taken
    // yet (when, with what time and in which state each went), and when the
    // last good read came.
    struct PrestepWrite {
        qint64 ms;
        qint64 time;
        int state;
        RunLedger::Run run;
    };
    std::vector<PrestepWrite> m_prestepWrites;
    // The status cycles posted before the record's first write.
    quint64 m_firstWriteMark = 0;
    // The writes of the run going on's records that did not fail, until
    // one of them is a lag old: the board has taken such a write a lag after
    // it at the latest. Each keeps its command, when it went and, once a
    // status came that lag after it, the status cycles posted by then (a
    // read after those was taken with the record on the board).
    struct RunWrite {
        quint64 command;
        qint64 ms;
        quint64 lagMark;
        bool lagPassed;
    };
    // The record waits for the board to show it after an idle that the
    // panel's own stop before the run explained.
    bool m_awaitsAfterOwnStop = false;
    RunLedger::Run m_writesRun = RunLedger::NoRun;
    std::vector<RunWrite> m_runWrites;
    qint64 m_lastReadMs = -1;
    // The first write of the last record the board showed: it and every
    // write before it were taken.
    qint64 m_takenUpToMs = -1;
    // The stop's last write: a read running a window after it has passed
    // that stop by.
    quint64 m_stopWriteMark = 0;
    qint64 m_stopWriteMs = 0;
    RecordWindow m_record;
    // The runs of this executor, and the one the record that waits belongs to.
    RunLedger m_runs;
    RunLedger::Run m_recordRun = RunLedger::NoRun;
    // Inside the handling of a status change.
    int m_followingStatus = 0;
    // cookingFinished or cookingCanceled was emitted since the last record
    // that was no stop.
    bool m_finishAnnounced = false;
    bool m_cancelAnnounced = false;
    // The good reads of a board running while its run has ended.
    ReadSpan m_endedRunReads;
    bool m_endedRunCounting = false;
    // Monotonic milliseconds when the pause began; -1 while not paused.
    qint64 m_pauseStartedMs = -1;
    int m_cooldownFanLevel = DefaultCooldownFanLevel;
};
