#include "cooking/CookingManagerImplementation.h"

#include "cooking/CookingClock.h"
#include "cooking/CookingEnums.h"
#include "cooking/CookingPermissions.h"
#include "cooking/StepLimits.h"
#include "errors/ErrorHandler.h"
#include "errors/RecordsNotTaken.h"
#include "oven/Oven.h"
#include "oven/OvenUse.h"
#include "oven/TemperatureValues.h"
#include "ovenconfig/OvenConfigManager.h"
#include "sib/SIBCommunicationInterface.h"

#include <QScopeGuard>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

using Mode = SibAdapter::OperatingMode;

// A pre-step runs the first step's set-point as step 1 of 2.
constexpr int PrestepIndex = 0;
constexpr int PrestepCount = 2;
// A preheat runs the fan at least this fast.
constexpr int MinimumPreheatFanLevel = 3;
// Written into the baking-feature register: steam at full power.
constexpr int AdditionalSteamOn = 255;
constexpr int LevelScale = 20;
// The board's cooking-process states the executor reads beyond changes.
constexpr int BoardIdle = 0;
constexpr int BoardHeld = 1;
constexpr int BoardNotReadyState = 2;
constexpr int BoardPreheat = 3;
constexpr int BoardCooldown = 4;
constexpr int BoardCooking = 5;
constexpr int BoardDoorOpen = 6;
constexpr int BoardWaitingForNextStep = 7;
constexpr int BoardFinished = 10;
constexpr int BoardRecovery = 11;
// The stop types of a step record that do not count its time down: core
// temperature (1, 2, 4, 5) and endless (9).
constexpr int StopEndless = 9;

bool isCtcStop(int stopType)
{
    return stopType == 1 || stopType == 2 || stopType == 4 || stopType == 5;
}

bool isLastStep(const SibAdapter::CookingProcess& record)
{
    return record.getStepIndex() >= record.getNumberOfSteps();
}

// A preheat or cool-down: the stop types of the pre-steps.
bool isPrestepRecord(const SibAdapter::CookingProcess& record)
{
    const int stop = int(record.getStopType());
    return stop == 6 || stop == 8;
}

// The least time the board needs to end what the record starts: a core
// temperature may be reached at once, an endless step never ends, and a
// board counting whole seconds on its own beat may end a timed step up to a
// second early.
qint64 runMsecs(unsigned seconds)
{
    return qint64(seconds > 0 ? seconds - 1 : 0) * 1000;
}

// The end of an endless step: a last step without algorithm (process type
// 0). The board shows it taken by its finish.
bool endsEndlessStep(const SibAdapter::CookingProcess& record)
{
    return int(record.getProcessType()) == 0 && int(record.getStopType()) == StopEndless && isLastStep(record);
}

void printInvalidStep()
{
    std::fputs("error invalid step\n", stderr);
}

// A write of the record keeps the time the board counts for the step it
// runs when that step carries the same number (overwrite flag clear).
bool keepsRunningTime(const SibAdapter::CookingProcess& record)
{
    return record.word(7) == 0;
}

bool isStepRecord(const SibAdapter::CookingProcess& record)
{
    return int(record.getProcessType()) != 0;
}

// Two records of one step: of one number, cooking to the same set-points
// the same way and ending alike, whatever time or settings they carry.
bool isFormOfStep(const SibAdapter::CookingProcess& a, const SibAdapter::CookingProcess& b)
{
    return a.getProcessType() == b.getProcessType() && a.getStopType() == b.getStopType()
        && a.getTemperature() == b.getTemperature() && a.getCtc() == b.getCtc()
        && a.getStepIndex() == b.getStepIndex() && a.getNumberOfSteps() == b.getNumberOfSteps();
}

// What the record shows on the board once taken: the states it runs in,
// the state its own end reads as, and how its time left reads.
// The record's words, its time written or kept alike: two records of one
// look are the same record on the board.
quint64 lookOf(const SibAdapter::CookingProcess& record)
{
    SibAdapter::CookingProcess words = record;
    words.setOverwriteTime(true);
    quint64 hash = 14695981039346656037ULL;
    for (unsigned int i = 0; i < words.size(); ++i) {
        hash ^= words.word(i);
        hash *= 1099511628211ULL;
    }
    return hash;
}

BoardModel::Effect effectByKind(const SibAdapter::CookingProcess& record)
{
    using M = BoardModel;
    M::Effect effect;
    const int stop = int(record.getStopType());
    if (!isStepRecord(record)) {
        if (stop == 0) {
            effect.runs = M::only(BoardIdle);
            effect.settles = true;
        } else {
            // The end of the running step: the board's finish, at once.
            effect.ends = M::only(BoardFinished);
            effect.leastRunMs = 0;
        }
        return effect;
    }
    const bool keeps = keepsRunningTime(record);
    const qint64 time = qint64(record.getTime());
    if (isPrestepRecord(record)) {
        // The board decides whether it heats or cools (the state it reads
        // says which), whatever the panel read of the chamber at the write;
        // it then keeps to it until the chamber reaches the set-point.
        effect.runs = M::only(BoardPreheat) | M::only(BoardCooldown) | M::only(BoardHeld) | M::only(BoardNotReadyState);
        effect.onlyOneOf = M::only(BoardPreheat) | M::only(BoardCooldown);
        effect.ends = M::only(BoardWaitingForNextStep);
        effect.time = M::Time::Counts;
        effect.seconds = time;
        effect.leastRunMs = runMsecs(record.getTime());
        effect.keepsTime = keeps;
        effect.guessOnlyThrough = true;
        // (A read of the other kind's state is rather of a pre-step before
        // it of that kind: it counts this one taken on no guess.)
        effect.notGuessedIn = M::only(stop == 6 ? BoardCooldown : BoardPreheat);
        effect.target = int(record.getTemperature());
        effect.heatsIn = M::only(BoardPreheat);
        effect.coolsIn = M::only(BoardCooldown);
        effect.towards = stop == 6 ? 1 : -1;
        return effect;
    }
    effect.runs = M::only(BoardCooking) | M::only(BoardDoorOpen) | M::only(BoardHeld) | M::only(BoardNotReadyState);
    if (stop == StopEndless) {
        // It reads its time, nothing left, for as long as it runs.
        effect.time = keeps ? M::Time::Untold : M::Time::Holds;
        effect.seconds = time;
        return effect;
    }
    effect.ends = M::only(isLastStep(record) ? BoardFinished : BoardWaitingForNextStep);
    if (isCtcStop(stop)) {
        effect.leastRunMs = 0;
        return effect;
    }
    effect.time = M::Time::Counts;
    effect.seconds = time;
    effect.leastRunMs = runMsecs(record.getTime());
    effect.keepsTime = keeps;
    return effect;
}

// The states in which the board runs a step or pre-step.
constexpr BoardModel::States RunningStates = BoardModel::only(BoardHeld) | BoardModel::only(BoardNotReadyState)
    | BoardModel::only(BoardPreheat) | BoardModel::only(BoardCooldown) | BoardModel::only(BoardCooking)
    | BoardModel::only(BoardDoorOpen);

// The board's states the model knows records by; any other (recovery, an
// unknown number) tells nothing of them.
bool isRecordState(int board)
{
    return (board >= BoardIdle && board <= BoardWaitingForNextStep) || board == BoardFinished;
}

BoardModel::Effect effectOf(const SibAdapter::CookingProcess& record)
{
    BoardModel::Effect effect = effectByKind(record);
    effect.look = lookOf(record);
    if (isStepRecord(record))
        effect.number = int(record.getStepIndex());
    return effect;
}

} // namespace

CookingManagerImplementation::CookingManagerImplementation(Oven* oven, SIBCommunicationInterface* link,
                                                           ErrorHandler* errorHandler, QObject* parent)
    : CookingManagerImplementation(oven, link, errorHandler, parent, CookingClock::system())
{
}

CookingManagerImplementation::CookingManagerImplementation(Oven* oven, SIBCommunicationInterface* link,
                                                           ErrorHandler* errorHandler, QObject* parent,
                                                           const CookingClock* clock)
    : CookingManager(parent)
    , m_oven(oven)
    , m_link(link)
    , m_errorHandler(errorHandler)
    , m_clock(clock ? clock : CookingClock::system())
    , m_validator(*errorHandler)
    , m_recipe(std::make_unique<Recipe>())
    , m_model(link, [this] { return m_clock->monotonicMsecs(); })
{
    // The oven stores each status before anyone else hears of it; the
    // executor reads the board's state off the status with what the model
    // makes of it, not off the oven's change of state alone.
    connect(link, &SIBCommunicationInterface::cookingInfoReceived, this,
            &CookingManagerImplementation::onCookingInfo);
    connect(oven, &Oven::boardReset, this, &CookingManagerImplementation::onBoardReset);
    // A step that reads as another run's goes again, keeping the time the
    // board counts, until the board surely runs this one.
    m_model.setAgainWhileAlike(true);
    // Opening the door confirms a finished cooking: the finish told of the
    // run going on, not one the board still shows of the run before while
    // the new run's record is on its way.
    connect(oven, &Oven::doorOpened, this, [this] {
        if (!isFinishTold())
            return;
        // The stop of the finish on its way already goes again one try a
        // window, with the operating mode ahead of it. Written anew at each
        // opening, its window would start over: a door opened again and
        // again would keep it from ever going with the mode, on a board that
        // stayed in another.
        const Record* waiting = waitingRecord();
        if (waiting && waiting->kind == Sent::Stop) {
            emit cookingFinishConfirmed();
            return;
        }
        stopCooking();
    });
    connect(errorHandler, &ErrorHandler::errorDetected, this, &CookingManagerImplementation::onErrorDetected);
    connect(errorHandler, &ErrorHandler::limitsChanged, this, &CookingManager::cookingLimitsChanged);
}

CookingManagerImplementation::~CookingManagerImplementation() = default;

// ------------------------------------------------------------------ reading

CookingManager::CookingState CookingManagerImplementation::getCookingState() const
{
    return m_state;
}

RemainingTime CookingManagerImplementation::getStepRemainingTime() const
{
    return RemainingTime(m_stepRemainingTime);
}

RemainingTime CookingManagerImplementation::getRecipeRemainingTime() const
{
    const int later = m_recipe->getStepDurations(m_index + 1);
    return RemainingTime(m_stepRemainingTime + unsigned(std::max(later, 0)));
}

Recipe* CookingManagerImplementation::getCurrentRecipe() const
{
    return m_recipe.get();
}

Step* CookingManagerImplementation::getCurrentStep() const
{
    return m_recipe->getStep(m_index).data();
}

int CookingManagerImplementation::getCurrentStepIndex() const
{
    return m_index;
}

bool CookingManagerImplementation::isInPrestep()
{
    return m_prestep;
}

bool CookingManagerImplementation::isPrestepCooldown() const
{
    return m_prestep && m_prestepSent == Prestep::Cooldown;
}

bool CookingManagerImplementation::isCooking()
{
    // A start the board has not shown yet stands as sent: whoever stops a
    // cooking stops that too, before the board takes it. So does a record
    // of the run that may still come after a reset.
    return (m_state != Stopped && m_state != Recovery) || isStepUnseen() || m_resetPending;
}

RecipeValidator* CookingManagerImplementation::getRecipeValidator()
{
    return &m_validator;
}

bool CookingManagerImplementation::canCook(const Recipe& recipe) const
{
    return isRecipeAllowedByLimits(recipe, m_errorHandler->getLimits());
}

bool CookingManagerImplementation::isInsideRecipe(int index) const
{
    return index >= 0 && index < m_recipe->getNumOfSteps();
}

// --------------------------------------------------------------- the records

const CookingManagerImplementation::Record* CookingManagerImplementation::recordOf(BoardModel::Id id) const
{
    for (const Record& record : m_records) {
        if (record.id == id)
            return &record;
    }
    return nullptr;
}

CookingManagerImplementation::Record* CookingManagerImplementation::waitingRecord()
{
    return const_cast<Record*>(std::as_const(*this).waitingRecord());
}

const CookingManagerImplementation::Record* CookingManagerImplementation::waitingRecord() const
{
    return m_model.waiting() == 0 ? nullptr : recordOf(m_model.waiting());
}

void CookingManagerImplementation::forgetPassedRecords()
{
    m_records.erase(std::remove_if(m_records.begin(), m_records.end(),
                                   [this](const Record& record) { return !m_model.isInList(record.id); }),
                    m_records.end());
}

bool CookingManagerImplementation::isStepUnseen() const
{
    const Record* waiting = waitingRecord();
    return waiting && (waiting->kind == Sent::Step || waiting->kind == Sent::Prestep);
}

bool CookingManagerImplementation::isStepOnItsWay() const
{
    return isStepUnseen();
}

const CookingManagerImplementation::Record* CookingManagerImplementation::newestOfRun(int step) const
{
    for (auto it = m_records.rbegin(); it != m_records.rend(); ++it) {
        if (it->kind != Sent::Stop && m_runs.isCurrent(it->run) && (step == AnyStep || it->step == step))
            return &*it;
    }
    return nullptr;
}

const CookingManagerImplementation::Record* CookingManagerImplementation::formOverIt(const Record& record) const
{
    if (m_runs.isCurrent(record.run) || !m_model.mayHaveEnded(record.id))
        return nullptr;
    const quint64 look = lookOf(record.bytes);
    for (BoardModel::Id id : m_model.fitting()) {
        const Record* form = recordOf(id);
        // (A pre-step's end, word for word the same, is the oven where this
        // one asks for it: a write of it the board may have taken will do.)
        const bool mayBeTaken = form && isPrestepRecord(form->bytes) ? m_model.mayHaveTakenAWrite(form->id)
                                                                     : form && m_model.isAnyWriteThrough(form->id);
        if (!form || form->kind == Sent::Stop || !m_runs.isCurrent(form->run) || lookOf(form->bytes) != look
            || !mayBeTaken || !m_model.mayHaveEnded(form->id))
            continue;
        // Written over the record running (not over its end read already:
        // that end may be all the board shows yet).
        const BoardModel::Entry* written = m_model.entry(form->id);
        if (!written || written->stateAtWrite < 0 || (RunningStates & BoardModel::only(written->stateAtWrite)) == 0)
            continue;
        // Not over a record between them that the read rules out and the
        // board may still take (the stop of the record's run): the board
        // may run the record yet, and take that one after it.
        const std::vector<BoardModel::Id> before = m_model.before(form->id);
        if (std::find(before.begin(), before.end(), record.id) != before.end()
            && !mayStillTakeOneBetween(record.id, form->id))
            return form;
    }
    return nullptr;
}

bool CookingManagerImplementation::mayStillTakeOneBetween(BoardModel::Id earlier, BoardModel::Id later) const
{
    const std::vector<BoardModel::Id>& fitting = m_model.fitting();
    bool after = false;
    for (BoardModel::Id between : m_model.before(later)) {
        if (between == earlier)
            after = true;
        else if (after && std::find(fitting.begin(), fitting.end(), between) == fitting.end()
                 && m_model.mayStillCome(between))
            return true;
    }
    return false;
}

bool CookingManagerImplementation::mayComeAfterTheEndOfItsAlike(const Record& record) const
{
    const quint64 look = lookOf(record.bytes);
    for (BoardModel::Id id : m_model.fitting()) {
        const Record* alike = recordOf(id);
        if (alike && alike->kind != Sent::Stop && alike->run != record.run && lookOf(alike->bytes) == look
            && m_model.mayHaveEnded(id) && mayStillTakeOneBetween(id, record.id))
            return true;
    }
    return false;
}

CookingManagerImplementation::Reading CookingManagerImplementation::reading() const
{
    if (!m_model.explained())
        return { Reading::Unexplained, RunLedger::NoRun, 0 };
    Reading result;
    bool first = true;
    for (BoardModel::Id id : m_model.fitting()) {
        Reading one;
        const Record* record = recordOf(id);
        if (!record)
            one.what = Reading::Board;
        else if (record->kind == Sent::Stop)
            one = { Reading::Stop, record->run, 0 };
        else if (const Record* form = formOverIt(*record))
            one = { Reading::Step, form->run, form->started };
        else
            one = { Reading::Step, record->run, record->started };
        if (first) {
            result = one;
            first = false;
        } else if (!(result == one)) {
            return { Reading::Ambiguous, RunLedger::NoRun, 0 };
        }
    }
    return result;
}

bool CookingManagerImplementation::showsStepRunning() const
{
    // The board shows the run's newest step, and that step runs.
    const Record* newest = newestOfRun();
    if (!newest || isStepUnseen() || m_followed.what != Reading::Step || !m_runs.isCurrent(m_followed.run)
        || m_followed.step != newest->started)
        return false;
    return m_state != Finished && m_state != Stopped && m_state != Recovery && m_state != WaitingForNextStep
        && m_state != WaitForUserFeedback;
}

// ------------------------------------------------------------------ sending

template <typename Action>
void CookingManagerImplementation::inBracket(Action&& action)
{
    // The board takes a step only in operating mode 0. The link keeps the
    // order of the writes, so mode, record and old mode arrive as sent.
    const Mode::Mode old = m_oven->getOperatingMode();
    if (old != Mode::Cooking)
        writeCookingMode();
    action();
    m_model.setNeededWrite(0);
    if (old != Mode::Cooking)
        m_oven->setOperatingMode(old);
}

void CookingManagerImplementation::writeCookingMode()
{
    // In another mode the board ignores a record it answered: the records
    // that follow count as through only where this write went through.
    // (Over a board in the cooking mode already it changes nothing, whatever
    // became of it.)
    const bool already = m_oven->isOperatingModeSure(Mode::Cooking);
    const quint64 before = m_link->lastCommandId();
    m_oven->setOperatingMode(Mode::Cooking);
    const quint64 mode = m_link->lastCommandId();
    m_model.setNeededWrite(mode != before && !already ? mode : 0);
}

void CookingManagerImplementation::replaceRecipe(const Recipe* recipe)
{
    // Handing in the executor's own copy keeps it as it is.
    if (recipe == m_recipe.get())
        return;
    m_recipe->clearSteps();
    recipe->copyTo(m_recipe.get());
}

void CookingManagerImplementation::sendRecord(const SibAdapter::CookingProcess& record, Sent kind, bool bracketed,
                                              const std::function<void()>& inside, BoardModel::Id replaces)
{
    // A record of a run (no stop), once shown, clears the link's error that
    // a give-up raised.
    if (m_resetPending && kind != Sent::Stop) {
        // The board was reset while a record of the run may still come:
        // nothing more of the run goes until the board shows it going on.
        // A change of the step held meanwhile (the cooking after the
        // pre-step) is that step, changed: it goes as the step, in its
        // place.
        if (kind == Sent::Change && m_heldWhileReset && (m_heldKind == Sent::Step || m_heldKind == Sent::Prestep)) {
            kind = m_heldKind;
            bracketed = m_heldBracketed;
            replaces = m_heldReplaces;
        }
        m_heldKind = kind;
        m_heldBracketed = bracketed;
        m_heldReplaces = replaces;
        m_heldWhileReset = [this, record, kind, bracketed, replaces] {
            // A change of the step the board has run and ended meanwhile
            // would start it again.
            if (kind == Sent::Change && (RunningStates & BoardModel::only(m_boardState)) == 0)
                return;
            sendRecord(record, kind, bracketed, {}, replaces);
        };
        if (inside)
            inside();
        return;
    }
    if (kind != Sent::Stop)
        m_stopEndsGiveUp = false;
    m_changeHeld = false;
    Record sent;
    sent.kind = kind;
    sent.bytes = record;
    // A stop belongs to the run it ends (the last one, when none goes on);
    // every other record to the run going on.
    sent.run = kind == Sent::Stop && m_runs.current() == RunLedger::NoRun ? m_runs.last() : m_runs.current();
    sent.step = kind == Sent::Prestep || (kind == Sent::Change && m_prestep) ? -1 : m_index;
    if (kind == Sent::Stop)
        m_runs.end(m_runs.current());
    // A change shows nothing the step before does not, but the end of an
    // endless step shows as the board's finish: until then it goes again,
    // one try a window. (A change whose time the board reads is shown by
    // it all the same.)
    const bool visible = kind != Sent::Change || endsEndlessStep(record);
    // A change or an end goes on with the step it changes: the newest record
    // of the run of that step (a later step given up, never shown, while the
    // board ran this one on is no form of it).
    const Record* changed = nullptr;
    if (kind == Sent::Change || kind == Sent::End) {
        changed = newestOfRun(sent.step);
        if (!changed)
            changed = newestOfRun();
    }
    const auto send = [&] {
        m_link->sendStep(record);
        sent.id = m_model.sent(sent.run, int(kind), effectOf(record), visible);
        sent.started = changed ? changed->started : replaces != 0 ? replaces : sent.id;
        m_records.push_back(sent);
        // A stop is never given up: a board left cooking would hold the
        // oven with no run of the panel's to end it. Nor is the end of an
        // endless step: nothing else would end it.
        if (kind == Sent::Stop || endsEndlessStep(record))
            m_model.untilShown();
        if (inside)
            inside();
    };
    if (bracketed)
        inBracket(send);
    else
        send();
}

bool CookingManagerImplementation::mayRunAnotherOfItsNumber(const Record& record) const
{
    // Another record of the step's number the board may still run when it
    // takes this one: what it ran before the panel's records, a step or
    // pre-step the reads have not shown ended.
    // (An earlier form of the same step of the same run, changed or sent
    // again, is no other: that the board counts the step's time on is right.)
    // While the board reads as this record, time left included, it may run
    // it already: whatever else it may run, the time it counts is one this
    // record could have, and written with its own time the record would
    // start it again.
    if (m_model.fitsReadByTime(record.id))
        return false;
    for (BoardModel::Id id : m_model.before(record.id)) {
        const Record* before = recordOf(id);
        const bool sameNumber = !before
            || (isStepRecord(before->bytes) && before->bytes.getStepIndex() == record.bytes.getStepIndex());
        const bool sameStep = before && before->run == record.run && before->step == record.step
            && isPrestepRecord(before->bytes) == isPrestepRecord(record.bytes);
        if (sameNumber && !sameStep && m_model.mayStillRun(id, RunningStates))
            return true;
    }
    return false;
}

const CookingManagerImplementation::Record* CookingManagerImplementation::readsRunGoingOn(const Record& record) const
{
    // The last good read fits an earlier record of the same run that runs,
    // and no record of another run (nor what the board ran before): the
    // board runs that step on.
    for (BoardModel::Id id : m_model.fitting()) {
        const Record* other = recordOf(id);
        if (!other || other->run != record.run)
            return nullptr;
    }
    for (BoardModel::Id id : m_model.fitting()) {
        const Record* other = recordOf(id);
        if (id != record.id && other && other->run == record.run && other->kind != Sent::Stop
            && m_model.mayStillRun(id, RunningStates))
            return other;
    }
    return nullptr;
}

bool CookingManagerImplementation::formMayHaveEnded(const Record& record, bool throughOnly) const
{
    for (const Record& form : m_records) {
        if (form.run != record.run || form.started != record.started || form.kind == Sent::Stop
            || !m_model.mayHaveEnded(form.id))
            continue;
        if (!throughOnly || m_model.isAnyWriteThrough(form.id))
            return true;
    }
    return false;
}

bool CookingManagerImplementation::sentAgainOverAnEndedForm(const Record& record) const
{
    if (record.kind != Sent::Step)
        return false;
    // Back through the run's writes of the step, each sent again over the
    // one before it (the door closed again while the last was on its way),
    // to the first: the board may have ended any of them.
    const Record* later = &record;
    for (auto it = m_records.rbegin(); it != m_records.rend(); ++it) {
        const Record& before = *it;
        if (before.id >= later->started || before.run != record.run || before.kind != Sent::Step)
            continue;
        if (before.step != record.step || !isFormOfStep(before.bytes, record.bytes))
            return false;
        if (formMayHaveEnded(before))
            return true;
        later = &before;
    }
    return false;
}

bool CookingManagerImplementation::isFormReadEnded(const Record* record, int board) const
{
    if (!record || (record->kind != Sent::Step && record->kind != Sent::Prestep) || !m_runs.isCurrent(record->run)
        || m_finishAnnounced || (board != BoardWaitingForNextStep && board != BoardFinished))
        return false;
    const Reading now = reading();
    return now.what == Reading::Step && now.step == record->started;
}

bool CookingManagerImplementation::readFitsAnotherThan(const Record& record) const
{
    for (BoardModel::Id id : m_model.fitting()) {
        const Record* other = recordOf(id);
        if (!other || other->run != record.run || other->started != record.started)
            return true;
    }
    return false;
}

bool CookingManagerImplementation::isBehindRecordToCome(const Record& record) const
{
    for (const Record& form : m_records) {
        if (form.id != record.id && form.run == record.run && form.started == record.started
            && form.kind != Sent::Stop && m_model.mayHaveEnded(form.id))
            return false;
    }
    for (BoardModel::Id id : m_model.before(record.id)) {
        if (!m_model.mayBeOnTheBoard(id) && m_model.mayStillCome(id))
            return true;
    }
    return false;
}

bool CookingManagerImplementation::mayGoAgainNow() const
{
    // Sent again, a step must not make the board count its time again: a
    // board that took an earlier write of it runs it already. Written to
    // keep the running time, it takes its own time on a board that runs no
    // step of its number, and keeps it on one that runs it already. Where
    // another record of that number may run when the board takes it, it
    // goes with its own time instead, and so only once every earlier write
    // of it is a lag old: taken, the board would have shown it by then. (A
    // record whose every write the board refused it never had: that goes in
    // its window, unless an earlier form of its step may still come, which
    // the board would run before it and this write start again.)
    const Record* waiting = waitingRecord();
    if (!waiting || !isStepRecord(waiting->bytes))
        return true;
    if (keepsRunningTime(waiting->bytes) || !mayRunAnotherOfItsNumber(*waiting)) {
        // Kept, the time the board counts may run out before the write
        // reaches it: the board that took an earlier write of it (through,
        // or its reply lost), or of an earlier form of its step (the record
        // it took the place of, unshown), then ends the step and starts it
        // anew with the late one. It goes once the step reads time enough
        // left, else not at all: its end read counts it run. (A pre-step
        // ends with the chamber, not by its time.)
        const BoardModel::Entry* entry = m_model.entry(waiting->id);
        return !entry || isPrestepRecord(waiting->bytes) || entry->effect.time != BoardModel::Time::Counts
            || !formMayRunAsRead(*waiting) || runMsecs(m_stepRemainingTime) > BoardModel::MaxLagMs;
    }
    return !formMayStillCome(*waiting);
}

bool CookingManagerImplementation::isFormUpTo(const Record& form, const Record& record) const
{
    return form.id <= record.id && form.run == record.run && form.started == record.started
        && form.kind != Sent::Stop;
}

bool CookingManagerImplementation::formMayStillCome(const Record& record) const
{
    for (const Record& form : m_records) {
        if (isFormUpTo(form, record) && !m_model.wouldShowByNow(form.id))
            return true;
    }
    return false;
}

bool CookingManagerImplementation::formMayRunAsRead(const Record& record) const
{
    for (const Record& form : m_records) {
        if (isFormUpTo(form, record) && m_model.fitsReadByTime(form.id) && m_model.mayHaveTakenAWrite(form.id))
            return true;
    }
    return false;
}

void CookingManagerImplementation::resendRecord()
{
    Record* waiting = waitingRecord();
    if (!waiting)
        return;
    SibAdapter::CookingProcess bytes = waiting->bytes;
    const bool keepsTime = isStepRecord(bytes) && !keepsRunningTime(bytes) && !mayRunAnotherOfItsNumber(*waiting);
    if (keepsTime)
        bytes.setOverwriteTime(false);
    // No status shows the board's operating mode, and a mode write the board
    // answered but never acted on leaves it in another mode, ignoring every
    // record. A record the board did not show therefore goes again with the
    // cooking mode written before it, whatever mode the panel believes the
    // board in; the panel's own mode follows it again.
    const Mode::Mode old = m_oven->getOperatingMode();
    writeCookingMode();
    m_link->sendStep(bytes);
    m_model.resent(false, keepsTime);
    m_model.setNeededWrite(0);
    if (old != Mode::Cooking)
        m_oven->setOperatingMode(old);
}

void CookingManagerImplementation::sendStep(const Step* step)
{
    if (!step)
        return;
    SibAdapter::CookingProcess record;
    m_converter.convert(record, *step, m_index, m_recipe->getNumOfSteps(), true);
    if (step->getAlgo() != CookingEnums::NoAlgo)
        emit cookingStepChanged();
    // A new step: its run ends or is cancelled once.
    m_finishAnnounced = false;
    m_cancelAnnounced = false;
    sendRecord(record, Sent::Step, true);
}

void CookingManagerImplementation::processStep(Step* step)
{
    if (!step) {
        printInvalidStep();
        return;
    }
    if (step->isMessageStep()) {
        emit userInteractionRequested(step->getMessage());
        if (step->getMessageAction() == 0)
            return;
    }
    inBracket([&] { sendStep(step); });
}

void CookingManagerImplementation::processRecipe(Recipe* recipe, int index)
{
    if (recipe->getAutoStart() || recipe->getNumOfSteps() == 0)
        return;
    processStep(recipe->getStep(index).data());
}

// ---------------------------------------------------------- the oven's use

void CookingManagerImplementation::setOvenUse(OvenUse* use)
{
    m_ovenUse = use;
}

bool CookingManagerImplementation::holdsOven() const
{
    // A record the board has not shown yet stands as sent (one of the run
    // that may still come after a reset too); a stop stands as what it ends
    // until the board shows it.
    const Record* waiting = waitingRecord();
    const bool unseen = (waiting && waiting->kind != Sent::Stop) || m_resetPending;
    return (m_state != Stopped && m_state != Recovery) || m_prestep || unseen;
}

bool CookingManagerImplementation::isOvenHeldByCleaning() const
{
    return m_ovenUse && m_ovenUse->isHeldBy(OvenUse::Cleaning);
}

bool CookingManagerImplementation::mayStartCooking()
{
    if (!m_ovenUse || m_ovenUse->mayStart(OvenUse::Cooking))
        return true;
    emit cookingNotPossible();
    return false;
}

// ----------------------------------------------------------------- starting

void CookingManagerImplementation::startCooking(Recipe* recipe)
{
    if (!recipe || !mayStartCooking())
        return;
    // The cooking after the pre-step, asked for while the board, reset, may
    // still take a record of the pre-step: it begins now, for whoever asks,
    // as the pre-step's run goes on, and its records go once the board
    // shows that record; if the reset ended the pre-step, it ends with it
    // and nothing of it goes.
    const bool afterPrestepOnItsWay = m_resetPending && m_prestep;
    const bool afterPrestep = m_prestep;
    m_prestep = false;
    m_index = 0;
    replaceRecipe(recipe);
    if (!canCook(*m_recipe)) {
        emit cookingNotPossible();
        return;
    }
    beginRun(afterPrestepOnItsWay);
    m_runAfterPrestep = afterPrestep ? m_runs.current() : RunLedger::NoRun;
    processRecipe(m_recipe.get(), 0);
    emit cookingStarted();
    emit cookingStepIndexChanged(0);
}

void CookingManagerImplementation::updateCooking(Recipe* recipe, int index)
{
    if (!recipe || !mayStartCooking())
        return;
    m_prestep = false;
    replaceRecipe(recipe);
    if (!canCook(*m_recipe)) {
        emit cookingNotPossible();
        return;
    }
    const bool otherIndex = index != m_index;
    m_index = index;
    // The recipe of the run going on, replaced; with none going on, a run
    // of its own.
    if (m_runs.current() == RunLedger::NoRun)
        beginRun();
    // The step sent again while a form of it is on its way that the board
    // may have run and ended (it reads that end): written now, it would
    // start the step again. It goes, in that record's place, only if that
    // record is found not taken. So too where that record is itself the
    // step before it sent again, once or more (the shelves' common step
    // after each door closing), and the board reads the end of an earlier
    // form.
    const Record* waiting = waitingRecord();
    const Step* step = m_recipe->getStep(index).data();
    if (!otherIndex && waiting && waiting->kind == Sent::Step && m_runs.isCurrent(waiting->run)
        && waiting->step == index && step && !step->isMessageStep() && !m_recipe->getAutoStart()) {
        SibAdapter::CookingProcess record;
        m_converter.convert(record, *step, m_index, m_recipe->getNumOfSteps(), true);
        if (formMayHaveEnded(*waiting)
            || (isFormOfStep(waiting->bytes, record) && sentAgainOverAnEndedForm(*waiting))) {
            m_changeHeld = true;
            m_heldChange = record;
            m_heldChangeOfRunning = record;
            m_heldChangeKind = Sent::Step;
            return;
        }
    }
    processRecipe(m_recipe.get(), index);
    if (otherIndex)
        emit cookingStepIndexChanged(index);
}

void CookingManagerImplementation::startWarmstartCooking(Recipe* recipe, Tray* tray, int index)
{
    if (!recipe || !mayStartCooking())
        return;
    m_prestep = false;
    m_index = index;
    replaceRecipe(recipe);
    if (!canCook(*m_recipe)) {
        emit cookingNotPossible();
        return;
    }
    beginRun();
    processWarmstartRecipe(m_recipe.get(), tray, index);
    emit cookingStarted();
    emit cookingStepIndexChanged(index);
}

void CookingManagerImplementation::processWarmstartRecipe(Recipe* recipe, Tray* tray, int index)
{
    if (recipe->getAutoStart() || recipe->getNumOfSteps() == 0)
        return;
    const Step* step = recipe->getStep(index).data();
    if (!step) {
        printInvalidStep();
        return;
    }
    Step resumed(*step);
    // Only a timed step takes its time from the tray. The time left stays
    // within 1 s and the step's own time: a step whose time ran out during
    // the outage ends at once instead of cooking again.
    if (tray && step->getTime() > 0 && !step->isCtcBased()) {
        qint64 left = qint64(tray->getRemainingTime());
        if (index < recipe->getNumOfSteps() - 1)
            left -= tray->getCompensatedRecipe().getStepDurations(index + 1);
        resumed.setTime(int(std::clamp<qint64>(left, 1, step->getTime())));
    }
    processStep(&resumed);
}

// ------------------------------------------------------------------ pre-step

void CookingManagerImplementation::startPreheatCooldown(const Recipe* recipe, int seconds)
{
    if (!recipe || !mayStartCooking())
        return;
    replaceRecipe(recipe);
    if (!canCook(*m_recipe)) {
        emit cookingNotPossible();
        return;
    }
    const Step* first = m_recipe->getStep(0).data();
    if (!first)
        return;

    Step step;
    step.setAlgo(first->getAlgo());
    step.setTemperature(first->getTemperature());
    step.setTime(seconds);

    SibAdapter::CookingProcess record;
    if (m_oven->getTemperatureValues()->getChamber() < step.getTemperature()) {
        step.setFanSpeed(std::max(first->getFanSpeed(), MinimumPreheatFanLevel));
        m_converter.convertPreheat(record, step, PrestepIndex, PrestepCount, true);
        m_prestepSent = Prestep::Preheat;
    } else {
        m_cooldownFanLevel = StepLimits::Fan.clamp(m_cooldownFanLevel);
        step.setFanSpeed(m_cooldownFanLevel);
        m_converter.convertCooldown(record, step, PrestepIndex, PrestepCount, true, isSafeCooldown());
        m_prestepSent = Prestep::Cooldown;
    }
    m_prestep = true;
    m_finishAnnounced = false;
    m_cancelAnnounced = false;
    beginRun();
    sendRecord(record, Sent::Prestep, true, [this] { emit prestepStarted(); });
}

bool CookingManagerImplementation::isSafeCooldown() const
{
    const OvenConfigManager* config = m_oven->getConfigManager();
    return config && config->isSafeCooldownEnabled();
}

void CookingManagerImplementation::skipPrestep()
{
    if (!m_prestep)
        return;
    if (m_state == Cooldown) {
        m_cooldownSkipped = m_runs.current();
        // Skipped, the cool-down ends where the chamber stands.
        const auto pause = [this, run = m_cooldownSkipped] {
            m_model.endsUnreached(run);
            m_link->sendStepPause();
        };
        // Not before the board shows the run going on after its reset.
        if (m_resetPending) {
            m_heldWhileReset = pause;
            m_heldKind = Sent::Nothing;
        } else {
            pause();
        }
        return;
    }
    // startCooking replaces the copy, so it gets a copy of the copy.
    Recipe recipe(*m_recipe);
    startCooking(&recipe);
}

// ----------------------------------------------------------------- stopping

void CookingManagerImplementation::stopCooking()
{
    const bool held = holdsOven();
    m_prestep = false;
    m_index = 0;
    // Nothing of ours runs while a cleaning has the oven: a stop record
    // would only reach the cleaning's board.
    if (!held && isOvenHeldByCleaning()) {
        m_model.stopWaiting();
        return;
    }
    // Only a finish told of the run going on is confirmed: the finish the
    // board still shows of the run before, while a new run's record is on
    // its way, is no end of that run (the shelf timers would take it for
    // their cue to go on).
    const bool confirms = isFinishTold();
    sendRecord(SibAdapter::CookingProcess::createStopCooking(), Sent::Stop, true, [this, confirms] {
        if (confirms)
            emit cookingFinishConfirmed();
    });
}

void CookingManagerImplementation::onErrorDetected()
{
    if (!isCooking())
        return;
    const ErrorLimits& limits = m_errorHandler->getLimits();
    if (!isRecipeAllowedByLimits(*m_recipe, limits) || limits.affectsCooking())
        stopCooking();
}

// ----------------------------------------------------------- running step

void CookingManagerImplementation::updateCurrentStep(Step* step, bool overwriteTime)
{
    // Only the step of a run going on is changed: after a stop (its idle not
    // shown yet) the change would reach a board the cook has stopped.
    if (!step || isOvenHeldByCleaning() || m_runs.current() == RunLedger::NoRun)
        return;
    // Nor that of a run whose finish is told: a late record may have started
    // its step again on the board, but the change would cook on a run that
    // is over.
    if (m_finishAnnounced)
        return;
    m_validator.limitTemperature(*step);
    // The step or pre-step of the run that the board has not shown yet.
    const Record* waiting = waitingRecord();
    const bool unseen = waiting && (waiting->kind == Sent::Step || waiting->kind == Sent::Prestep)
        && m_runs.isCurrent(waiting->run);
    // A pre-step the board has ended waits for the cook: a change goes to
    // the recipe that follows (the caller keeps it), never as a pre-step
    // the board would run again.
    if (m_prestep && m_state != Preheat && m_state != Cooldown && !unseen)
        return;
    // So for a cool-down the cook has skipped, while the board does not show
    // the Skip's hold yet (the pause on its way, or held over a reset):
    // written after the pause, the change would cool on over the Skip.
    if (m_prestep && m_runs.isCurrent(m_cooldownSkipped))
        return;
    // A change of the step or pre-step the board has not shown yet goes as
    // that record: with its time to be taken, as the record it replaces
    // carried it (a board that runs a step of the same number would keep
    // that step's time), and a pre-step with its own time unless the cook
    // changed the time.
    const bool keepPrestepTime = unseen && m_prestep && !overwriteTime;
    const bool cookOverwrites = overwriteTime;
    if (unseen)
        overwriteTime = true;
    SibAdapter::CookingProcess record;
    if (m_prestep) {
        // The board's state decides; before it has reported the pre-step
        // the pre-step that was sent does. A record left unconverted would
        // stop the oven.
        bool preheat = m_prestepSent != Prestep::Cooldown;
        if (m_state == Preheat)
            preheat = true;
        else if (m_state == Cooldown)
            preheat = false;
        if (preheat)
            m_converter.convertPreheat(record, *step, PrestepIndex, PrestepCount, overwriteTime);
        else
            m_converter.convertCooldown(record, *step, PrestepIndex, PrestepCount, overwriteTime, isSafeCooldown());
        if (keepPrestepTime)
            record.setTime(waiting->bytes.getTime());
    } else {
        m_converter.convert(record, *step, m_index, m_recipe->getNumOfSteps(), overwriteTime);
    }
    if (unseen && formMayHaveEnded(*waiting)) {
        // The board may have taken the step not shown yet and ended it, as
        // this record or an earlier form of it (the record a change the
        // board refused took the place of): written now, the change would
        // start the step again on the waiting board. It goes, as the step,
        // only if the record is found not taken.
        m_changeHeld = true;
        m_heldChange = record;
        m_heldChangeOfRunning = record;
        m_heldChangeOfRunning.setOverwriteTime(cookOverwrites);
        m_heldChangeKind = Sent::Change;
    } else if (unseen) {
        // The step or pre-step the board has not shown yet, changed before
        // it did: it goes as that record, in its place.
        sendRecord(record, waiting->kind, true, {}, waiting->started);
    } else {
        // The running step, changed: nothing in the status tells it from the
        // step it was but its time, so its own write decides.
        sendRecord(record, Sent::Change, false);
    }
    emit cookingStepUpdated();
}

void CookingManagerImplementation::jumpToStep(int index)
{
    if (!isInsideRecipe(index) || isOvenHeldByCleaning())
        return;
    m_index = index;
    emit cookingStepIndexChanged(index);
    sendStep(m_recipe->getStep(index).data());
}

bool CookingManagerImplementation::additionalSteamPossible() const
{
    if (m_state == Stopped || m_state == Recovery || !isInsideRecipe(m_index))
        return false;
    return m_recipe->getStep(m_index)->getAlgo() == CookingEnums::Convection;
}

void CookingManagerImplementation::startAdditionalSteam()
{
    if (additionalSteamPossible())
        m_link->sendAdditionalSteam(AdditionalSteamOn);
}

void CookingManagerImplementation::stopAdditionalSteam()
{
    // Back to the step's own baking-feature level, as its record carries it.
    if (additionalSteamPossible())
        m_link->sendAdditionalSteam(std::max(m_recipe->getStep(m_index)->getAddMoisture(), 0) * LevelScale);
}

// -------------------------------------------------------------------- state

bool CookingManagerImplementation::mapState(int board, CookingManager::CookingState* state) const
{
    switch (board) {
    case 0:
        *state = Stopped;
        return true;
    case 1:
    case 6: // held, or the door is open
        *state = Paused;
        return true;
    case 2:
        *state = NotReady;
        return true;
    case 3:
        *state = Preheat;
        return true;
    case 4:
        *state = Cooldown;
        return true;
    case 5:
        *state = Cooking;
        return true;
    case 7:
        *state = WaitingForNextStep;
        return true;
    case 10:
        *state = Finished;
        return true;
    case 11:
        *state = Recovery;
        return true;
    default:
        return false;
    }
}

void CookingManagerImplementation::receiveSIBCookingState(SibAdapter::CookingProcessStatus::State state)
{
    CookingState mapped;
    if (!mapState(int(state), &mapped)) {
        std::fprintf(stderr, "unhandled process state%d\n", int(state));
        return;
    }
    setCookingState(mapped);
}

void CookingManagerImplementation::changeState(CookingManager::CookingState state)
{
    if (state == m_state)
        return;
    const CookingState old = m_state;
    m_state = state;
    // A pause that ends in a stop, asked for or not, is over, not resumed
    // (an extension must not take it up again).
    if (old == Paused) {
        const qint64 paused = m_pauseStartedMs < 0 ? 0 : m_clock->monotonicMsecs() - m_pauseStartedMs;
        m_pauseStartedMs = -1;
        if (state != Stopped)
            emit cookingResumed(int(paused / 1000));
    }
    if (state == Paused) {
        emit cookingPaused();
        m_pauseStartedMs = m_clock->monotonicMsecs();
    }
}

void CookingManagerImplementation::setCookingState(CookingManager::CookingState state)
{
    if (state == m_state)
        return;
    const CookingState old = m_state;
    changeState(state);
    switch (state) {
    case Stopped:
        // Nothing runs on the board: no pre-step holds the oven any more.
        if (!isStepUnseen())
            m_prestep = false;
        if (old != Finished)
            emitCanceled();
        else
            m_runs.end(m_runs.current());
        break;
    case WaitingForNextStep:
        followWait();
        break;
    case Finished:
        announceFinish();
        break;
    default:
        break;
    }
    emit cookingStateChanged(m_state);
}

void CookingManagerImplementation::follow(int board, bool again)
{
    CookingState state;
    if (!mapState(board, &state))
        return;
    if (state != m_state) {
        setCookingState(state);
        return;
    }
    // The same state, read of a newer record (a step taken and ended between
    // two reads): what it asks for, once for that record.
    if (!again)
        return;
    if (state == WaitingForNextStep)
        followWait();
    else if (state == Finished)
        announceFinish();
}

void CookingManagerImplementation::followQuietly(int board)
{
    CookingState state;
    if (!mapState(board, &state))
        return;
    // What ran before may run, hold, wait or end: the state shows, and asks
    // nothing of this run.
    if (state == m_state)
        return;
    changeState(state);
    emit cookingStateChanged(m_state);
}

void CookingManagerImplementation::onCookingInfo()
{
    const SibAdapter::CookingProcessStatus& status = m_oven->getCookingProcessStatus();
    m_stepRemainingTime = status.getRemainingTime();
    ++m_followingStatus;
    const auto done = qScopeGuard([this] { --m_followingStatus; });
    const int board = int(status.getState());
    const bool known = isRecordState(board);
    if (known) {
        m_model.setChamber(m_oven->getTemperatureValues()->getChamber());
        m_model.narrow(board, qint64(status.getRemainingTime()));
    }
    forgetPassedRecords();
    const BoardModel::Id waiting = m_model.waiting();
    const auto tellShown = qScopeGuard([this] {
        if (std::exchange(m_stepShownOwed, false))
            emit stepShown();
    });
    onVerdict(m_model.verdict(), waiting, board);
    // A status repeated after a failed read shows nothing new.
    if (!m_link->isStatusReadAfter(0))
        return;
    const bool changed = board != m_boardState;
    m_boardState = board;
    if (!known) {
        if (changed) {
            CookingState mapped;
            if (mapState(board, &mapped))
                followQuietly(board);
            else
                std::fprintf(stderr, "unhandled process state%d\n", board);
        }
        return;
    }
    Reading now = reading();
    // The board reads the end it read before: the record followed as ended
    // there still is, though the reads narrow to one before it (the later
    // one's end, as young as its writes, fitting less well by the times).
    // The board ends nothing again.
    if (!changed && (board == BoardWaitingForNextStep || board == BoardFinished) && now.what == Reading::Step
        && m_followed.what == Reading::Step && now.step < m_followed.step)
        now = m_followed;
    const bool again = !(now == m_followed);
    if (now.what != Reading::Ambiguous)
        m_followed = now;
    const Record* newest = newestOfRun();
    const bool ownStep = now.what == Reading::Step && m_runs.isCurrent(now.run) && newest
        && newest->started == now.step;
    if (now.what == Reading::Step && m_runs.isCurrent(now.run))
        m_runShown = true;
    followReset(now.what == Reading::Step && isRunAfterReset(now.run));
    if (changed || again) {
        switch (now.what) {
        case Reading::Ambiguous:
            // Several records explain it: the state shows, nothing it asks
            // for is done until one alone does.
            followQuietly(board);
            break;
        case Reading::Unexplained:
            // Nothing the panel wrote explains it: the board's own doing,
            // followed once nothing of the run is on its way (it may still
            // come, and explain what the board reads next).
        case Reading::Board:
            // Or what the board runs before any record, or after a reset
            // (the run's record may still come).
            if (endsRunOverItsStepShown(board)) {
                follow(board, false);
            } else if (m_resetPending || awaitsRecordOverBoardEnd(board) || isStepUnseen()) {
                followQuietly(board);
            } else {
                endRunShownByBoard(board);
                follow(board, false);
            }
            break;
        case Reading::Stop:
            followStopShown(now.run);
            break;
        case Reading::Step:
            if (ownStep) {
                // The board ended the step: a form of it still on its way
                // goes no more (it would run the step again).
                const Record* waiting = waitingRecord();
                if ((board == BoardWaitingForNextStep || board == BoardFinished) && waiting
                    && waiting->kind != Sent::Stop && waiting->started == now.step)
                    m_model.stopWaiting();
                follow(board, again);
            } else {
                followQuietly(board);
            }
            break;
        }
    }
    followEndedRun(board, (ownStep || (now.what == Reading::Ambiguous && readsCurrentRun())) && !m_finishAnnounced);
}

bool CookingManagerImplementation::readsCurrentRun() const
{
    for (BoardModel::Id id : m_model.fitting()) {
        const Record* record = recordOf(id);
        if (record && record->kind != Sent::Stop && m_runs.isCurrent(record->run))
            return true;
    }
    return false;
}

void CookingManagerImplementation::onVerdict(BoardModel::Verdict verdict, BoardModel::Id waiting, int board)
{
    const Record* record = recordOf(waiting);
    const Sent kind = record ? record->kind : Sent::Nothing;
    switch (verdict) {
    case BoardModel::Verdict::None:
        return;
    case BoardModel::Verdict::Waiting:
        m_endedRunCounting = false;
        return;
    case BoardModel::Verdict::Taken:
    case BoardModel::Verdict::TakenAndEnded:
        // The stop that ended a run given up is shown: the cook still learns
        // why the run ended, until a record of a new run is shown.
        if (kind != Sent::Stop || !m_stopEndsGiveUp)
            RecordsNotTaken::clear(m_errorHandler, RecordsNotTaken::Cooking);
        if (kind == Sent::Stop)
            m_prestep = false;
        // Told once the read is followed, so that the run's picture shows
        // the step then.
        if ((kind == Sent::Step || kind == Sent::Prestep) && m_model.base().id == waiting)
            m_stepShownOwed = true;
        // The change held back over the end read: the board took the record
        // as first written and runs it, so the change goes now, as one of
        // the running step. (Ended, the record's step is over: the change
        // would start it again, and goes no more.)
        if (m_changeHeld && verdict == BoardModel::Verdict::Taken && (kind == Sent::Step || kind == Sent::Prestep)
            && m_model.base().id == waiting && !m_model.base().ended && (RunningStates & BoardModel::only(board)) != 0
            && m_runs.isCurrent(record->run) && !m_finishAnnounced)
            sendRecord(m_heldChangeOfRunning, m_heldChangeKind, m_heldChangeKind != Sent::Change);
        m_changeHeld = false;
        return;
    case BoardModel::Verdict::Again:
        if (!isRecordStillWanted(board)) {
            dropRecord(board);
            return;
        }
        if ((kind == Sent::Step || kind == Sent::Prestep) && isShownRunEndedByBoard(board)) {
            // Written again, the record would start the oven anew after the
            // board ended the run. It is not; a write of the run still on its
            // way may yet come (the board then runs it, and the run goes on):
            // until none can, the reads decide.
            if (mayRecordOfRunStillCome()) {
                m_model.skipTry();
                return;
            }
            dropRecord();
            endRunShownByBoard(board);
            m_prestep = false;
            emitCanceled();
            return;
        }
        // The end read, of another record as well (the run before's finish,
        // the same record word for word), is no end of a step the board
        // cannot have taken yet, or may take after that end: while a record
        // written before it that the read rules out may still come, the
        // reads decide, and no write goes that could start the step again
        // (no try is spent).
        if (kind == Sent::Step && formMayHaveEnded(*record)
            && (isBehindRecordToCome(*record) || mayComeAfterTheEndOfItsAlike(*record)))
            return;
        if ((kind == Sent::Step || kind == Sent::Prestep) && formMayHaveEnded(*record)) {
            // The board reads an end the step may have, as this record or an
            // earlier form of it (the record a change not shown yet took the
            // place of, its reply lost or not): run and ended, it would start
            // again on another write. It counts as run; a pre-step only where
            // a write of it went through and nothing else the board may have
            // run explains the end read (its end is the oven ready: a wait
            // the pre-step before may show too tells nothing), else the try
            // passes unwritten; once its tries are over, nothing read shows
            // the board ran it, and it is given up (the stop ends the wait
            // the board shows: another run's, as far as the panel can tell).
            if (kind == Sent::Prestep && (!formMayHaveEnded(*record, true) || readFitsAnotherThan(*record))) {
                if (m_model.tries() >= BoardModel::MaxTries) {
                    m_model.stopWaiting();
                    giveUp();
                } else {
                    m_model.skipTry();
                }
            } else {
                onVerdict(m_model.takeWaiting(), waiting, board);
            }
            return;
        }
        // Not yet where the write could start the step again.
        if (!mayGoAgainNow())
            return;
        if (m_changeHeld && record && (kind == Sent::Step || kind == Sent::Prestep)) {
            // Not taken: the change held back goes now, in its place.
            const SibAdapter::CookingProcess change = m_heldChange;
            sendRecord(change, kind, true, {}, record->started);
            return;
        }
        resendRecord();
        // A stop, or the end of an endless step, goes on until the board
        // shows it; after its third try unseen the cook is told the board
        // does not take it.
        if ((kind == Sent::Stop || (record && endsEndlessStep(record->bytes))) && m_model.tries() > BoardModel::MaxTries
            && !RecordsNotTaken::isRaisedBy(m_errorHandler, RecordsNotTaken::Cooking)) {
            std::fputs("cooking: the control board does not show the cooking stopped; the panel goes on telling it\n",
                       stderr);
            RecordsNotTaken::raise(m_errorHandler, RecordsNotTaken::Cooking);
        }
        return;
    case BoardModel::Verdict::GaveUp:
        // (The model waits on the record no more. Its step read ended, as a
        // form of it the board took, is no record not taken: the read is
        // followed as that step's end, a pre-step's wait the oven ready.)
        if (!isRecordStillWanted(board) || isFormReadEnded(record, board)) {
            dropRecord(board);
        } else if (const Record* runs = readsRunGoingOn(*record);
                   (kind == Sent::Change && !endsEndlessStep(record->bytes)) || runs) {
            // A change of the running step that no read can show, or a
            // record the board did not take while it shows an earlier one
            // of the run: the board runs the step on. The run goes on, at
            // the step the board runs; the cook learns that the board did
            // not take the record.
            std::fputs("cooking: the control board did not take the record of the running step\n", stderr);
            // (Only a record no write of which went through: one the board
            // may have taken could be what it runs.)
            const int runningStep = runs && !m_prestep && runs->step >= 0 && record->step >= 0
                    && (RunningStates & BoardModel::only(board)) != 0 && !m_model.isAnyWriteThrough(record->id)
                ? runs->step
                : -1;
            dropRecord();
            if (runningStep >= 0 && runningStep != m_index && isInsideRecipe(runningStep)) {
                m_index = runningStep;
                emit cookingStepIndexChanged(m_index);
            }
            RecordsNotTaken::raise(m_errorHandler, RecordsNotTaken::Cooking);
        } else {
            giveUp();
        }
        return;
    }
}

void CookingManagerImplementation::onBoardReset()
{
    // The board was reset: whatever of this executor it ran has ended there.
    // The run going on ends, its cook told why, and nothing of it goes to
    // the board again; unless a record of it written since the read before
    // may have come after the reset: then the reads decide (followReset).
    const RunLedger::Run run = m_runs.current();
    // (A run that goes on with the one a reset waits on waits with it.)
    const RunLedger::Run waitedOn = m_resetPending ? m_resetRun : run;
    // The finish the board read last, while the run's step only went again
    // with no write of it through, was that step's end: the run finished
    // before the reset.
    const Record* waiting = waitingRecord();
    if (run != RunLedger::NoRun && m_state == Finished && waiting && waiting->kind == Sent::Step
        && !isRecordStillWanted(BoardFinished))
        dropRecord();
    // Whether the board held the run: a read showed a record of it. A run
    // the board never showed taking ended for want of its records, as far
    // as the panel can tell, whatever the board did since.
    const bool held = m_runShown || (m_resetPending && m_resetHeld);
    // A run the board never had (it refused every write of it, and said so)
    // did not end there: its record waits on in its window, and the run is
    // given up only once its last try is refused too.
    const BoardModel::Id neverHad = run != RunLedger::NoRun && !held && !m_finishAnnounced && !m_cancelAnnounced
        ? recordOfARunNeverHad(run)
        : 0;
    m_model.reset(neverHad);
    forgetPassedRecords();
    m_changeHeld = false;
    m_endedRunCounting = false;
    m_resetPending = false;
    m_resetUnflagged = false;
    if (run != RunLedger::NoRun && !m_finishAnnounced && !m_cancelAnnounced) {
        // (A record kept past the reset was written since the read before:
        // however long ago, the board may have taken it after the reset, and
        // the read that tells the reset shows whether it runs it.)
        for (const Record& record : m_records) {
            if ((record.run == run || record.run == waitedOn) && record.kind != Sent::Stop
                && (m_model.mayStillCome(record.id)
                    || (m_model.isInList(record.id) && m_model.mayHaveTakenAWrite(record.id)))) {
                m_resetPending = true;
                m_resetRun = record.run;
                m_resetHeld = held;
                return;
            }
        }
    }
    if (neverHad != 0 && m_model.waiting() == neverHad)
        return;
    endByReset(held);
}

void CookingManagerImplementation::followReset(bool runShownNow)
{
    if (!m_resetPending)
        return;
    if (m_runs.current() == RunLedger::NoRun || m_finishAnnounced || m_cancelAnnounced) {
        m_resetPending = false;
        m_heldWhileReset = nullptr;
        return;
    }
    if (runShownNow) {
        // The record came after the reset: the run goes on, and so does
        // what the cook asked for meanwhile.
        m_resetPending = false;
        if (m_heldWhileReset) {
            const std::function<void()> held = std::move(m_heldWhileReset);
            m_heldWhileReset = nullptr;
            held();
        }
        return;
    }
    for (const Record& record : m_records) {
        if (isRunAfterReset(record.run) && record.kind != Sent::Stop && m_model.mayStillCome(record.id))
            return;
    }
    m_resetPending = false;
    // The board refused every write of the run, and has said so since: it
    // never had the run, and the reset ended nothing of it (onBoardReset).
    // Its record waits on, and what the cook asked for meanwhile goes.
    // Nor did it end the run where the board runs, since the reset, a
    // record alike to the run's that another run wrote: the run's own write
    // may be the one taken. That record waits on in its window, and goes
    // again until a write of it goes through.
    BoardModel::Id goesOn = !m_resetHeld && !m_resetUnflagged && m_resetRun == m_runs.current()
        ? recordOfARunNeverHad(m_resetRun)
        : 0;
    if (goesOn == 0 && !m_resetUnflagged && m_resetRun == m_runs.current())
        goesOn = recordReadAsAnotherRuns(m_resetRun);
    if (goesOn != 0) {
        m_model.awaitShown(goesOn);
        if (m_heldWhileReset) {
            const std::function<void()> held = std::move(m_heldWhileReset);
            m_heldWhileReset = nullptr;
            held();
        }
        return;
    }
    m_heldWhileReset = nullptr;
    if (std::exchange(m_resetUnflagged, false)) {
        // The idle read, held meanwhile, ends the run as when nothing of it
        // was on its way: by the reset that no flag could tell.
        endByReset(true);
        return;
    }
    endByReset(m_resetHeld);
}

BoardModel::Id CookingManagerImplementation::recordOfARunNeverHad(RunLedger::Run run) const
{
    // (A cooking after its pre-step is one with it: the board may have had
    // that pre-step.)
    if (run == m_runAfterPrestep || m_model.mayHaveHadRun(run))
        return 0;
    BoardModel::Id newest = 0;
    for (const Record& record : m_records) {
        if (record.run != run || record.kind == Sent::Stop)
            continue;
        if (!m_model.isInList(record.id) || m_model.mayHaveTakenAWrite(record.id))
            return 0;
        newest = record.id;
    }
    return newest;
}

BoardModel::Id CookingManagerImplementation::recordReadAsAnotherRuns(RunLedger::Run run) const
{
    const Record* newest = nullptr;
    for (const Record& record : m_records) {
        if (record.run == run && record.kind != Sent::Stop)
            newest = &record;
    }
    if (!newest || !m_model.mayBeOnTheBoard(newest->id) || !m_model.mayHaveTakenAWrite(newest->id))
        return 0;
    const BoardModel::Entry* own = m_model.entry(newest->id);
    if (!own || (own->effect.runs & BoardModel::only(m_boardState)) == 0)
        return 0;
    const std::vector<BoardModel::Id>& fitting = m_model.fitting();
    const bool another = std::any_of(fitting.begin(), fitting.end(), [&](BoardModel::Id id) {
        const BoardModel::Entry* e = m_model.entry(id);
        return e && e->run != run && e->kind != BoardModel::Unknown && e->kind != BoardModel::Reset
            && e->effect.look == own->effect.look;
    });
    return another ? newest->id : 0;
}

void CookingManagerImplementation::endByReset(bool held)
{
    const RunLedger::Run run = m_runs.current();
    const bool ran = run != RunLedger::NoRun;
    // Why is told while the run is still as it was (its pre-step too).
    const bool tells = ran && !m_finishAnnounced && !m_cancelAnnounced;
    if (tells)
        emit cookingEndedUnasked(held);
    m_model.stopWaiting();
    m_prestep = false;
    m_index = 0;
    if (tells) {
        emitCanceled();
        if (!held)
            RecordsNotTaken::raise(m_errorHandler, RecordsNotTaken::Cooking);
    }
    m_runs.end(run);
}

void CookingManagerImplementation::followStopShown(RunLedger::Run run)
{
    // A stop shown ends whatever pre-step of its run held the oven. The stop
    // of a run before, read after a newer run's pre-step went (the stop
    // taken late, or read so after a reset), ends nothing of that pre-step:
    // its wait is its end, not the end of a step of the recipe.
    const bool latest = run == m_runs.last();
    if (latest && !isStepUnseen())
        m_prestep = false;
    const CookingState old = m_state;
    changeState(Stopped);
    // Its run's end, told once, and only while no newer run has begun: a
    // run whose record the board never showed ends here too.
    if (latest && !m_finishAnnounced && (run != RunLedger::NoRun || (old != Stopped && old != Recovery)))
        emitCanceled();
    if (latest)
        m_runs.end(m_runs.current());
    if (old != Stopped)
        emit cookingStateChanged(m_state);
}

void CookingManagerImplementation::followWait()
{
    if (m_prestep) {
        emit userInteractionRequested(QStringLiteral("PRESTEP FINISHED"));
        emit prestepFinished();
        setCookingState(WaitForUserFeedback);
        return;
    }
    if (m_runs.current() != RunLedger::NoRun) {
        advance();
        return;
    }
    // A wait read of no run of the panel's (a board that waited before the
    // panel started is not one) is for a run that is over: no next step
    // starts the oven again; the board gets a stop, and the run, ended once
    // already, ends nothing more.
    if (m_runs.last() != RunLedger::NoRun && !(waitingRecord() && waitingRecord()->kind == Sent::Stop)) {
        m_cancelAnnounced = true;
        sendRecord(SibAdapter::CookingProcess::createStopCooking(), Sent::Stop, true);
    }
}

void CookingManagerImplementation::followEndedRun(int board, bool runsOwnStep)
{
    // A record that crossed the run's end on the board (a change taken after
    // the step ran out, a step taken after the stop, one written before a
    // reset) may start a step of a run that is over. Nothing the panel sends
    // starts it, so nothing else ends it: the board gets a stop once it has
    // run a whole window with nothing of the panel's on its way (nor a
    // record of the run going on that may still come after a reset: that
    // run waits on it, and ends by the reset, told, if it never comes). So
    // does a finish of no run going on, none told: such a step ran to its
    // end, and nobody confirms that finish (the door confirms only a finish
    // told), which would hold the oven for good.
    const bool untoldFinish = board == BoardFinished && m_runs.current() == RunLedger::NoRun && !isFinishTold();
    const bool runs = board == BoardPreheat || board == BoardCooldown || board == BoardCooking
        || board == BoardDoorOpen || untoldFinish;
    if (!runs || runsOwnStep || m_model.waiting() != 0 || m_resetPending || m_runs.last() == RunLedger::NoRun
        || !m_link->isStatusReadAfter(m_model.mark())) {
        m_endedRunCounting = false;
        return;
    }
    const qint64 now = m_clock->monotonicMsecs();
    if (!m_endedRunCounting) {
        m_endedRunReads.start(m_model.mark(), now);
        m_endedRunCounting = true;
    }
    m_endedRunReads.add(*m_link, now);
    if (m_endedRunReads.length() < BoardModel::WindowMs)
        return;
    m_endedRunCounting = false;
    std::fputs("cooking: the control board runs a step of a run that has ended; the panel stops it\n", stderr);
    // The run has ended once already (finished, or cancelled): the idle
    // this stop leads to ends nothing more.
    m_cancelAnnounced = true;
    sendRecord(SibAdapter::CookingProcess::createStopCooking(), Sent::Stop, true);
}

void CookingManagerImplementation::giveUp()
{
    // Only a record of a run is given up; a stop goes on until shown.
    std::fputs("cooking: the control board did not take the record; the cooking ends\n", stderr);
    // The run ends here: the board gets a stop, which goes again until the
    // board shows it, the pre-step or holding record no longer holds the
    // oven, the run is cancelled once; the cook learns why.
    m_prestep = false;
    m_index = 0;
    // A finish the board read while the record waited was never told of
    // this run: the run given up is cancelled, whatever the board reads.
    // Why is told while the run is still the one going on.
    const bool told = m_finishAnnounced || m_cancelAnnounced;
    if (!told)
        emit cookingEndedUnasked(false);
    sendRecord(SibAdapter::CookingProcess::createStopCooking(), Sent::Stop, true);
    m_stopEndsGiveUp = true;
    if (!told)
        emitCanceled();
    RecordsNotTaken::raise(m_errorHandler, RecordsNotTaken::Cooking);
}

void CookingManagerImplementation::advance()
{
    ++m_index;
    if (isInsideRecipe(m_index)) {
        processStep(m_recipe->getStep(m_index).data());
        emit cookingStepIndexChanged(m_index);
    } else {
        printInvalidStep();
    }
}

void CookingManagerImplementation::announceFinish()
{
    // A run finishes once, however often the board shows its end.
    if (m_finishAnnounced)
        return;
    m_finishAnnounced = true;
    emit cookingFinished();
}

bool CookingManagerImplementation::isRecordStillWanted(int board) const
{
    const Record* waiting = waitingRecord();
    if (!waiting || waiting->kind == Sent::Stop)
        return true;
    if (!m_runs.isCurrent(waiting->run))
        return false;
    // Nor anything of a run whose finish is told, whatever the board shows
    // now (a late record may have started the step on it again).
    if (m_finishAnnounced)
        return false;
    const bool boardRunsAStep = board != BoardIdle && board != BoardWaitingForNextStep && board != BoardFinished
        && board != BoardRecovery;
    // Nor a form of a step the board reads ended: it would run it again.
    const Reading now = reading();
    if (!boardRunsAStep && board != BoardIdle && now.what == Reading::Step && now.step == waiting->started)
        return false;
    // A change is of the step the board runs: once the board has ended it,
    // the change would start it again.
    if (waiting->kind == Sent::Change)
        return boardRunsAStep;
    // Nor the step the board ran, sent again (its recipe replaced, or the
    // cook's jump to it), once the board has ended that step while no write
    // of it went through: it would start it anew. (Another step of its
    // number, the shelves' next common step, is no form of it: it goes.)
    const Record* ran = recordOf(m_model.base().id);
    if (waiting->kind == Sent::Step && !m_model.isAnyWriteThrough(waiting->id) && ran && ran->kind != Sent::Stop
        && m_runs.isCurrent(ran->run) && ran->step == waiting->step && isFormOfStep(ran->bytes, waiting->bytes))
        return boardRunsAStep;
    return true;
}

bool CookingManagerImplementation::mayHaveShownRun() const
{
    if (m_runShown)
        return true;
    // A read that a record of another run fit as well, word for word the
    // run's record (or another the board may run for it), showed the run as
    // much: no read tells which one the board ran, and the run's may well be
    // it, a write of it having gone through. (Not a record no write of which
    // is known to have reached the board: its reads are the other run's, and
    // a write of it still on its way keeps the run.)
    for (const Record& record : m_records) {
        const BoardModel::Entry* entry = m_model.entry(record.id);
        if (m_runs.isCurrent(record.run) && record.kind != Sent::Stop && entry && entry->mayHaveRun
            && m_model.isAnyWriteThrough(record.id))
            return true;
    }
    return false;
}

bool CookingManagerImplementation::isShownRunEndedByBoard(int board) const
{
    if (board != BoardIdle || !mayHaveShownRun())
        return false;
    const Reading now = reading();
    return now.what == Reading::Unexplained || now.what == Reading::Board;
}

bool CookingManagerImplementation::mayRecordOfRunStillCome() const
{
    for (const Record& record : m_records) {
        if (m_runs.isCurrent(record.run) && record.kind != Sent::Stop && m_model.mayStillCome(record.id))
            return true;
    }
    return false;
}

bool CookingManagerImplementation::awaitsRecordOverBoardEnd(int board)
{
    if (!isShownRunEndedByBoard(board) || m_finishAnnounced || m_cancelAnnounced)
        return false;
    // (A record a read showed running came already: the board ended it. One
    // no write of which went through, refused or its reply lost, may have
    // crossed that end: the end is followed at once.)
    const auto comes = [this](const Record& record) {
        const BoardModel::Entry* entry = m_model.entry(record.id);
        return m_runs.isCurrent(record.run) && record.kind != Sent::Stop && m_model.mayStillCome(record.id)
            && entry && !entry->mayHaveRun && !m_model.isEveryWriteFailed(record.id);
    };
    if (std::none_of(m_records.begin(), m_records.end(), comes))
        return false;
    // As after a reset read while a record of the run may still come: the
    // reads decide (followReset). No flag told a reset: once none can come,
    // the board's end is followed as read.
    m_resetPending = true;
    m_resetRun = m_runs.current();
    m_resetHeld = false;
    m_resetUnflagged = true;
    return true;
}

bool CookingManagerImplementation::endsRunOverItsStepShown(int board)
{
    const Record* waiting = waitingRecord();
    const BoardModel::Entry* entry = waiting ? m_model.entry(waiting->id) : nullptr;
    if (!isStepUnseen() || !entry || !entry->mayHaveRun || !m_runs.isCurrent(waiting->run) || m_resetPending
        || m_finishAnnounced || m_cancelAnnounced || !isShownRunEndedByBoard(board))
        return false;
    // (A record of the run no read has shown may still come: the reads
    // decide, as after a reset.)
    if (awaitsRecordOverBoardEnd(board))
        return false;
    // The step waits to be shown, read running already (a read fitted it, if
    // not it alone): it came, and the board ended it with the run, or it
    // never comes. Written again, or changed, it would cook the step anew.
    // The run ends here, as by the reset that no flag could tell.
    endByReset(true);
    return true;
}

void CookingManagerImplementation::endRunShownByBoard(int board)
{
    // Nothing the panel wrote ends a run so, nor the cook: the board lost
    // it, as a reset does whose flag still stood from the reset before (or
    // whose clear had not landed). The run ends there, told once why; it
    // held the board.
    if (isShownRunEndedByBoard(board) && m_runs.current() != RunLedger::NoRun && !m_finishAnnounced
        && !m_cancelAnnounced)
        endByReset(true);
}

void CookingManagerImplementation::dropRecord(int board)
{
    const Record* waiting = waitingRecord();
    // The step the board ran, sent again: the end it reads (which the record
    // kept from being followed) is that step's, the read being followed now
    // too (its state not taken yet; the record alike keeps it from being
    // followed as the step's).
    const bool resent = waiting && waiting->kind == Sent::Step && m_runs.isCurrent(waiting->run);
    m_model.stopWaiting();
    m_changeHeld = false;
    if (m_state == Finished && !m_finishAnnounced)
        announceFinish();
    else if (resent && m_state == WaitingForNextStep && m_boardState == BoardWaitingForNextStep)
        followWait();
    else if (resent && !m_finishAnnounced && (board == BoardFinished || board == BoardWaitingForNextStep))
        setCookingState(board == BoardFinished ? Finished : WaitingForNextStep);
}

void CookingManagerImplementation::beginRun(bool goesOnAfterReset)
{
    // (A run a reset may have ended, still waiting on a record of it that
    // may have come after the reset, is replaced: what comes of that record
    // is no longer its. Unless the new run goes on with it: then that record
    // decides for both.)
    m_runs.begin();
    m_runShown = false;
    m_heldWhileReset = nullptr;
    if (!goesOnAfterReset)
        m_resetPending = false;
}

bool CookingManagerImplementation::isRunAfterReset(RunLedger::Run run) const
{
    return m_runs.isCurrent(run) || (m_resetPending && run == m_resetRun);
}

bool CookingManagerImplementation::isFinishTold() const
{
    // A new run's step or pre-step clears the told finish of the run before.
    return m_state == Finished && m_finishAnnounced;
}

quint64 CookingManagerImplementation::currentRun() const
{
    return m_runs.current();
}

void CookingManagerImplementation::emitCanceled()
{
    // A cancel ends the run going on.
    m_runs.end(m_runs.current());
    if (m_cancelAnnounced)
        return;
    m_cancelAnnounced = true;
    emit cookingCanceled();
}
