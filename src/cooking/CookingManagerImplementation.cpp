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

// The state a pre-step record runs in: a preheat or a cool-down.
int prestepState(const SibAdapter::CookingProcess& record)
{
    return int(record.getStopType()) == 8 ? BoardCooldown : BoardPreheat;
}

bool isTimed(const SibAdapter::CookingProcess& record)
{
    const int stop = int(record.getStopType());
    return !isCtcStop(stop) && stop != StopEndless;
}

// The least time the board needs to end what the record starts: a core
// temperature may be reached at once, an endless step never ends, and a
// board counting whole seconds on its own beat may end a timed step up to a
// second early.
qint64 runMsecs(unsigned seconds)
{
    return qint64(seconds > 0 ? seconds - 1 : 0) * 1000;
}

qint64 runMsecs(const SibAdapter::CookingProcess& record)
{
    const int stop = int(record.getStopType());
    if (stop == StopEndless)
        return RecordWindow::NeverEnds;
    if (isCtcStop(stop))
        return 0;
    return runMsecs(record.getTime());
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
    , m_record(link, [this] { return m_clock->monotonicMsecs(); })
{
    connect(oven, &Oven::cookingStateChanged, this, &CookingManagerImplementation::receiveSIBCookingState);
    // The oven stores each status before anyone else hears of it.
    connect(link, &SIBCommunicationInterface::cookingInfoReceived, this, [this] {
        m_stepRemainingTime = m_oven->getCookingProcessStatus().getRemainingTime();
        // A status repeated after a failed read shows nothing new.
        if (m_link->isStatusReadAfter(0))
            m_lastReadMs = m_clock->monotonicMsecs();
        onCookingInfo();
        followRunWrites();
    });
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
        if (m_lastSent == Sent::Stop && m_record.isPending()) {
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
    // cooking stops that too, before the board takes it.
    return (m_state != Stopped && m_state != Recovery) || isStepUnseen();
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

// ------------------------------------------------------------------ sending

template <typename Action>
void CookingManagerImplementation::inBracket(Action&& action)
{
    // The board takes a step only in operating mode 0. The link keeps the
    // order of the writes, so mode, record and old mode arrive as sent.
    const Mode::Mode old = m_oven->getOperatingMode();
    if (old != Mode::Cooking)
        m_oven->setOperatingMode(Mode::Cooking);
    action();
    if (old != Mode::Cooking)
        m_oven->setOperatingMode(old);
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
                                              const std::function<void()>& inside, bool replacing)
{
    // Which status shows the record taken: the state it leads to, unless the
    // board was in that state already; then the step's time tells, where it
    // counts down. A record the status cannot show counts on its write.
    const int before = int(m_oven->getCookingProcessStatus().getState());
    bool visible = true;
    qint64 runMs = RecordWindow::NeverEnds;
    // The step the board runs for this run, sent again (its recipe
    // replaced, or the cook's jump to it).
    if (!replacing)
        m_resendsRunningStep = kind == Sent::Step && (before == BoardCooking || before == BoardDoorOpen)
            && m_runs.isCurrent(m_runningStepRun) && record.getStepIndex() == m_runningStepIndex;
    const unsigned leftBefore = m_oven->getCookingProcessStatus().getRemainingTime();
    m_awaitsAfterOwnStop = false;
    // A record of the run that reads nothing left (to a core target, or
    // endless) went so shortly before that the board may take it yet.
    const qint64 nowMs = m_clock->monotonicMsecs();
    const qint64 writeBeforeMs = m_lastWriteMs;
    const qint64 firstWriteBeforeMs = m_firstWriteMs;
    m_lateReadsNothingLeft = kind == Sent::Step && m_lastWriteReadsNothingLeft && m_runs.isCurrent(m_lastWriteRun)
        && nowMs - m_lastWriteMs < RecordWindow::MaxLagMs;
    m_lastWriteMs = nowMs;
    // The board may have taken any write of the record, or of one it
    // replaces: the earliest of them, and the least time any of them carried.
    if (!replacing) {
        m_firstWriteMs = nowMs;
        m_firstWriteMark = m_link->commandMark();
        m_leastTimeWritten = qint64(record.getTime());
    } else {
        m_leastTimeWritten = std::min(m_leastTimeWritten, qint64(record.getTime()));
    }
    m_lastWriteRun = m_runs.current();
    m_lastWriteReadsNothingLeft = (kind == Sent::Step || kind == Sent::Change) && !isTimed(record);
    switch (kind) {
    case Sent::Step:
        m_boardStepIsLast = false;
        m_runningBeforeSend = before == BoardCooking || before == BoardDoorOpen;
        // Over a step that counts its time down, too far from its end to
        // reach it within a window, a step that counts none shows itself by
        // reading nothing left.
        m_nothingLeftShowsStep = m_runningBeforeSend && !isTimed(record)
            && qint64(leftBefore) * 1000 > RecordWindow::WindowMs + RecordWindow::MaxLagMs;
        visible = !m_runningBeforeSend || isTimed(record) || m_nothingLeftShowsStep;
        runMs = runMsecs(record);
        // From idle, a wait or a pre-step (running, or held by Skip during
        // the cool-down) the board reaches its finish only through a last
        // step: then a finish read after the write is this step's own end,
        // whatever the write's result.
        m_endShowsRecord = isLastStep(record)
            && (before == BoardIdle || before == BoardHeld || before == BoardPreheat || before == BoardCooldown
                || before == BoardWaitingForNextStep);
        break;
    case Sent::Prestep:
        // Over a pre-step the board runs, the new one shows only by its time
        // left: the board counts a pre-step from its time down, so a read
        // of more than that is the pre-step before.
        m_runningBeforeSend = before == BoardPreheat || before == BoardCooldown;
        // A pre-step of a run that ended on the board (a reset) may have
        // gone so shortly before that a late board takes it yet.
        m_endedRunPrestepLeft = -1;
        m_endedRunPrestepOnItsWay = false;
        if (!m_runningBeforeSend) {
            forgetTakenPrestepWrites();
            for (const PrestepWrite& write : m_prestepWrites) {
                if (write.run == m_runs.current())
                    continue;
                m_endedRunPrestepOnItsWay = true;
                if (write.state == prestepState(record))
                    m_endedRunPrestepLeft = std::max(m_endedRunPrestepLeft, write.time);
            }
        }
        // From idle, or a last step that ends in the finish, the board
        // reaches the wait for the next step only through the pre-step:
        // then that wait is its end.
        m_endShowsRecord = !m_endedRunPrestepOnItsWay
            && (before == BoardIdle || ((before == BoardCooking || before == BoardDoorOpen) && m_boardStepIsLast));
        m_timeShowsPrestep = m_runningBeforeSend && leftBefore > record.getTime();
        visible = !m_runningBeforeSend || m_timeShowsPrestep;
        runMs = runMsecs(record.getTime());
        break;
    case Sent::Change:
        m_runningBeforeSend = true;
        // A change shows nothing, but the end of an endless step shows as
        // the board's finish: until then it goes again, one try a window.
        visible = endsEndlessStep(record);
        break;
    case Sent::Stop:
    case Sent::Nothing:
        m_runningBeforeSend = false;
        break;
    }
    if (kind != Sent::Step && kind != Sent::Prestep)
        m_endShowsRecord = false;
    // A new step or pre-step begins a run of its own: a stop the board showed
    // for the run before no longer waits to be followed.
    if (kind == Sent::Step || kind == Sent::Prestep)
        m_stopHeldBack = false;
    // A record of a run (no stop), once shown, clears the link's error that
    // a give-up raised.
    if (kind != Sent::Stop) {
        m_stopEndsGiveUp = false;
        m_stopEndsUnshownRun = false;
    }
    // A record counted on its write alone (a change of the running step)
    // may reach a late board after a stop that follows it closely, as may
    // one the board has not shown yet.
    const bool countedLately = m_lastCountedOnWrite && m_record.sinceWrite() < RecordWindow::MaxLagMs;
    m_stopAfterUnseen = kind == Sent::Stop && (m_record.isPending() || countedLately) && m_lastSent != Sent::Stop;
    m_lastCountedOnWrite = !visible;
    // Which record of the run it ends a stop overtakes, unseen: the board
    // may still show it late, in the state it leads to.
    if (m_stopAfterUnseen) {
        m_lateBeforeStop = isPrestepRecord(m_lastRecord) ? Sent::Prestep : Sent::Step;
        m_lateBeforeWriteMs = writeBeforeMs;
        m_lateBeforeFirstWriteMs = firstWriteBeforeMs;
        m_lateBeforeTime = isTimed(m_lastRecord) ? qint64(m_lastRecord.getTime()) : -1;
        m_lateBeforeEndless = int(m_lastRecord.getStopType()) == StopEndless;
        // A pre-step counts its time down from what it carried: the most
        // it reads is what the board read at the stop, or what a pre-step
        // the board may have taken since carried.
        m_latePreheat = {};
        m_lateCooldown = {};
        if (before == BoardPreheat || before == BoardCooldown) {
            const qint64 readMs = m_lastReadMs >= 0 ? m_lastReadMs : nowMs;
            latePrestepIn(before).mayRun(qint64(leftBefore), readMs + qint64(leftBefore) * 1000);
        }
        forgetTakenPrestepWrites();
        for (const PrestepWrite& write : m_prestepWrites)
            latePrestepIn(write.state).mayRun(write.time, write.ms + write.time * 1000);
    }
    m_lastRecord = record;
    m_lastSent = kind;
    // A stop belongs to the run it ends; every other record to the run going on.
    m_recordRun = m_runs.current();
    if (kind == Sent::Stop)
        m_runs.stopSent(m_stopAfterUnseen);
    if (kind == Sent::Stop)
        markStopWrite();
    noteStatusAtWrite();
    // The window starts at the record's own write, before the mode the
    // bracket writes after it.
    const auto send = [&] {
        notePrestepWrite(record);
        m_link->sendStep(record);
        if (kind != Sent::Stop)
            noteRunWrite();
        if (replacing)
            m_record.replaced(runMs, visible, m_followingStatus > 0);
        else
            m_record.sent(runMs, visible, m_followingStatus > 0);
        // A stop is never given up: a board left cooking would hold the
        // oven with no run of the panel's to end it.
        if (kind == Sent::Stop)
            m_record.untilShown();
        if (inside)
            inside();
    };
    if (bracketed)
        inBracket(send);
    else
        send();
}

void CookingManagerImplementation::markStopWrite()
{
    m_stopWriteMark = m_link->commandMark();
    m_stopWriteMs = m_clock->monotonicMsecs();
}

void CookingManagerImplementation::resendRecord()
{
    // No status shows the board's operating mode, and a mode write the board
    // answered but never acted on leaves it in another mode, ignoring every
    // record. A record the board did not show therefore goes again with the
    // cooking mode written before it, whatever mode the panel believes the
    // board in; the panel's own mode follows it again.
    if (m_lastSent == Sent::Stop)
        markStopWrite();
    noteStatusAtWrite();
    const Mode::Mode old = m_oven->getOperatingMode();
    m_oven->setOperatingMode(Mode::Cooking);
    m_lastWriteMs = m_clock->monotonicMsecs();
    m_leastTimeWritten = std::min(m_leastTimeWritten, qint64(m_lastRecord.getTime()));
    notePrestepWrite(m_lastRecord);
    m_link->sendStep(m_lastRecord);
    if (m_lastSent != Sent::Stop)
        noteRunWrite();
    m_record.resent(m_followingStatus > 0);
    if (old != Mode::Cooking)
        m_oven->setOperatingMode(old);
}

void CookingManagerImplementation::noteStatusAtWrite()
{
    const SibAdapter::CookingProcessStatus& status = m_oven->getCookingProcessStatus();
    m_stateAtWrite = int(status.getState());
    m_leftAtWrite = status.getRemainingTime();
}

bool CookingManagerImplementation::isStatusAsAtWrite() const
{
    const SibAdapter::CookingProcessStatus& status = m_oven->getCookingProcessStatus();
    // A step held by the open door is the step that ran before.
    const auto running = [](int state) { return state == BoardDoorOpen ? BoardCooking : state; };
    return running(int(status.getState())) == running(m_stateAtWrite) && status.getRemainingTime() == m_leftAtWrite;
}

bool CookingManagerImplementation::isStepUnseen() const
{
    return m_record.isPending() && (m_lastSent == Sent::Step || m_lastSent == Sent::Prestep);
}

bool CookingManagerImplementation::isStepOnItsWay() const
{
    return isStepUnseen();
}

bool CookingManagerImplementation::isLeftOfTheStepBefore() const
{
    // Counted down since the write, on the board's whole seconds, or held
    // by the open door.
    const qint64 left = qint64(m_oven->getCookingProcessStatus().getRemainingTime());
    const qint64 since = (m_record.sinceWrite() + 999) / 1000;
    return left <= qint64(m_leftAtWrite) && left + since + 1 >= qint64(m_leftAtWrite);
}

void CookingManagerImplementation::forgetTakenPrestepWrites()
{
    // A write a lag before the last good read was taken by then: that read
    // shows what it left running. So was every write up to the first of a
    // record the board has shown, the link keeping their order.
    const auto taken = [this](const PrestepWrite& write) {
        return (m_lastReadMs >= 0 && write.ms + RecordWindow::MaxLagMs <= m_lastReadMs) || write.ms <= m_takenUpToMs;
    };
    m_prestepWrites.erase(std::remove_if(m_prestepWrites.begin(), m_prestepWrites.end(), taken), m_prestepWrites.end());
}

void CookingManagerImplementation::notePrestepWrite(const SibAdapter::CookingProcess& record)
{
    forgetTakenPrestepWrites();
    if (isPrestepRecord(record))
        m_prestepWrites.push_back(
            {m_clock->monotonicMsecs(), qint64(record.getTime()), prestepState(record), m_runs.current()});
}

void CookingManagerImplementation::LatePrestep::mayRun(qint64 time, qint64 untilMs)
{
    endMs = most < 0 ? untilMs : std::min(endMs, untilMs);
    most = std::max(most, time);
}

CookingManagerImplementation::LatePrestep& CookingManagerImplementation::latePrestepIn(int state)
{
    return state == BoardPreheat ? m_latePreheat : m_lateCooldown;
}

const CookingManagerImplementation::LatePrestep& CookingManagerImplementation::latePrestepIn(int state) const
{
    return state == BoardPreheat ? m_latePreheat : m_lateCooldown;
}

bool CookingManagerImplementation::isAboveTheLatePrestep() const
{
    // The new pre-step's own state (a preheat or a cool-down), reading more
    // time left than a pre-step of the run before in that state can have,
    // and no more than the new one's time.
    const SibAdapter::CookingProcessStatus& status = m_oven->getCookingProcessStatus();
    const int board = int(status.getState());
    const qint64 left = qint64(status.getRemainingTime());
    return board == prestepState(m_lastRecord) && left > latePrestepIn(board).most
        && left <= qint64(m_lastRecord.getTime());
}

void CookingManagerImplementation::noteRunWrite()
{
    if (m_writesRun != m_runs.current()) {
        m_writesRun = m_runs.current();
        m_runWrites.clear();
    }
    // Once one went through and its lag has passed, a later write tells
    // nothing more.
    for (const RunWrite& write : m_runWrites) {
        if (write.lagPassed && !m_link->isCommandFailed(write.command))
            return;
    }
    m_runWrites.push_back({m_link->lastCommandId(), m_clock->monotonicMsecs(), 0, false});
}

void CookingManagerImplementation::followRunWrites()
{
    // Called on every status: writes that failed tell nothing; the lag
    // passes for the others.
    const qint64 now = m_clock->monotonicMsecs();
    m_runWrites.erase(std::remove_if(m_runWrites.begin(), m_runWrites.end(),
                                     [this](const RunWrite& write) { return m_link->isCommandFailed(write.command); }),
                      m_runWrites.end());
    for (RunWrite& write : m_runWrites) {
        if (!write.lagPassed && now - write.ms >= RecordWindow::MaxLagMs) {
            write.lagPassed = true;
            write.lagMark = m_link->commandMark();
        }
    }
}

bool CookingManagerImplementation::isRunRecordOnTheBoard() const
{
    // A record of the run going on that went through, and a status read a
    // lag after it: the board had taken it, and any stop written before it.
    if (m_writesRun != m_runs.current())
        return false;
    for (const RunWrite& write : m_runWrites) {
        if (write.lagPassed && !m_link->isCommandFailed(write.command) && m_link->isStatusReadAfter(write.lagMark))
            return true;
    }
    return false;
}

bool CookingManagerImplementation::isBelowTheLatePrestep() const
{
    // The new pre-step's own state, reading less time left than a pre-step
    // of the run before in that state can have by now.
    const SibAdapter::CookingProcessStatus& status = m_oven->getCookingProcessStatus();
    const int board = int(status.getState());
    if (board != prestepState(m_lastRecord))
        return false;
    const LatePrestep& late = latePrestepIn(board);
    const qint64 left = qint64(status.getRemainingTime());
    return late.most >= 0 && (left + 1) * 1000 < late.endMs - m_clock->monotonicMsecs();
}

bool CookingManagerImplementation::mayBeTheEndedRunsPrestep() const
{
    // A pre-step of the ended run, in the new one's state, reading no more
    // than it carried: so it reads until a write of the new one has gone
    // through and the board has had the time to take it after that one.
    if (m_endedRunPrestepLeft < 0)
        return false;
    const SibAdapter::CookingProcessStatus& status = m_oven->getCookingProcessStatus();
    if (int(status.getState()) != prestepState(m_lastRecord)
        || qint64(status.getRemainingTime()) > m_endedRunPrestepLeft)
        return false;
    return !m_record.isAnyWriteThrough() || m_record.sinceWrite() < RecordWindow::MaxLagMs;
}

bool CookingManagerImplementation::isLeftOfTheLateStep() const
{
    // A step that counts no time down may read so for as long as it runs;
    // an endless one reads nothing left.
    if (m_lateBeforeTime < 0)
        return !m_lateBeforeEndless || m_oven->getCookingProcessStatus().getRemainingTime() == 0;
    // Taken at the latest a lag after its last write, it has run since
    // (unless the door, open now, holds its time), and at the soonest at its
    // first write, on the board's whole seconds.
    const qint64 now = m_clock->monotonicMsecs();
    const qint64 left = qint64(m_oven->getCookingProcessStatus().getRemainingTime());
    const bool held = m_oven->isDoorOpen() || m_oven->getCookingProcessStatus().getState() == BoardDoorOpen;
    const qint64 ranMs = held ? 0 : std::max<qint64>(0, now - m_lateBeforeWriteMs - RecordWindow::MaxLagMs);
    const qint64 mostRanMs = now - m_lateBeforeFirstWriteMs;
    return left * 1000 <= m_lateBeforeTime * 1000 - ranMs + 1000
        && left * 1000 >= m_lateBeforeTime * 1000 - mostRanMs - 1000;
}

RecordWindow::Shows CookingManagerImplementation::showing() const
{
    using Shows = RecordWindow::Shows;
    const SibAdapter::CookingProcessStatus& status = m_oven->getCookingProcessStatus();
    const int board = int(status.getState());
    // While the panel's stop before the run is unseen, a late board may
    // still run a pre-step of the run before that it had not shown when the
    // stop went: a preheat or cool-down it reads is the new pre-step only
    // once the board has had the time to take the stop and the new record,
    // or when its time left tells them apart (more than the late one can
    // have, or less than it can have counted down to). (An idle read
    // meanwhile is that stop, until the board has had the time to take a
    // write of the new record that went through.)
    if (m_lastSent == Sent::Prestep && m_lateBeforeStop == Sent::Prestep && m_runs.mayShowRunBefore(m_recordRun)
        && m_record.sinceWrite() < RecordWindow::WindowMs && !isAboveTheLatePrestep() && !isBelowTheLatePrestep())
        return Shows::Nothing;
    // So may a step of the run before be what a new step reads running as:
    // one the board took late (a holding step stopped for the shelves'
    // loading, sent from idle while it was on its way), or the step the
    // board still ran at the write, the stop not shown yet, as long as its
    // time left is what that step can have left by now (what is left of it
    // may fit the new step's time). The stop's idle may still follow it,
    // and is that stop shown, not the board ending the new run. Such a read
    // shows the new step taken only once the board has had the time to take
    // the stop and the new record.
    const bool stepBeforeMayRun = m_runningBeforeSend
        ? m_runs.isStopUnseen() && isLeftOfTheStepBefore()
        : m_lateBeforeStop == Sent::Step && m_runs.mayShowRunBefore(m_recordRun) && isLeftOfTheLateStep();
    if (m_lastSent == Sent::Step && stepBeforeMayRun && m_record.sinceWrite() < RecordWindow::WindowMs
        && (board == BoardCooking || board == BoardDoorOpen))
        return Shows::Nothing;
    // A step or pre-step whose write failed is not shown by a read that
    // the board's state before it explains:
    // - a read as at the write (the same state, the same time left): the
    //   board still shows what it ran or waited for before (the run
    //   before's wait for its next step, an endless step);
    // - a wait read sooner than a timed step could have run, when the
    //   board ran no step at the write: the end of what ran before (a
    //   pre-step of the run before), never this step's.
    // A wait or finish read once the record could have run and ended
    // between two reads is left to the record's window, which tells whether
    // it did. (A write that went through is taken within the board's lag.)
    if ((m_lastSent == Sent::Step || m_lastSent == Sent::Prestep) && !m_record.isAnyWriteThrough()) {
        const qint64 runMs = m_lastSent == Sent::Step ? runMsecs(m_lastRecord) : runMsecs(m_lastRecord.getTime());
        const bool tooSoon = runMs == RecordWindow::NeverEnds || m_record.sinceWrite() < runMs;
        const bool endedState = board == BoardWaitingForNextStep || board == BoardFinished;
        if (isStatusAsAtWrite() && (!endedState || tooSoon))
            return Shows::Nothing;
        if (m_lastSent == Sent::Step && !m_runningBeforeSend && board == BoardWaitingForNextStep
            && runMs != RecordWindow::NeverEnds && tooSoon)
            return Shows::Nothing;
    }
    switch (m_lastSent) {
    case Sent::Step: {
        // A middle step ends in a wait for the next one, only a last step in
        // the finish: a wait read after a last step is the step before it
        // (the board has not taken this one), never its end.
        if (board == BoardFinished) {
            if (!isLastStep(m_lastRecord))
                return Shows::Nothing;
            return m_endShowsRecord ? Shows::EndedByIt : Shows::Ended;
        }
        if (board == BoardWaitingForNextStep)
            return isLastStep(m_lastRecord) ? Shows::Nothing : Shows::Ended;
        if (board != BoardCooking && board != BoardDoorOpen)
            return Shows::Nothing;
        // From a board that ran no step, a timed step reads its time first:
        // cooking with nothing left is the late record before it. An
        // endless step reads nothing left for as long as it runs: cooking
        // with time left is a late timed record (a change that crossed the
        // finish before).
        if (!m_runningBeforeSend) {
            if (!isTimed(m_lastRecord))
                return int(m_lastRecord.getStopType()) == StopEndless && status.getRemainingTime() > 0
                    ? Shows::Nothing
                    : Shows::Taken;
            if (m_lateReadsNothingLeft && status.getRemainingTime() == 0)
                return Shows::Nothing;
            // Counting below what the step can have left since its first
            // write, it is a step before it that the board runs on (the
            // panel's stop of it lost), never this one.
            const qint64 leftMs = qint64(status.getRemainingTime()) * 1000;
            const qint64 sinceFirstMs = m_clock->monotonicMsecs() - m_firstWriteMs;
            const bool below = leftMs > 0
                && leftMs + sinceFirstMs + RecordWindow::MaxLagMs + 1000 < m_leastTimeWritten * 1000;
            return below ? Shows::Nothing : Shows::Taken;
        }
        // The board ran a step before and the new one counts no time down:
        // only a step before that still counted far from its end tells them
        // apart (the new one reads nothing left); otherwise its write decides.
        if (!isTimed(m_lastRecord))
            return m_nothingLeftShowsStep && status.getRemainingTime() == 0 ? Shows::Taken : Shows::Nothing;
        // The board ran a step before: only the new step's time, counted
        // down since its write (and as late as the board may take it), tells
        // the two apart.
        const qint64 time = qint64(m_lastRecord.getTime());
        const qint64 since = m_record.sinceWrite() / 1000;
        const qint64 left = qint64(status.getRemainingTime());
        // A step that read nothing left at the write (an endless step, or
        // one in its last second) reads so for as long as it runs; the new
        // step reads its time first, and a read of its last second after
        // reads that all failed is followed by its end, which the window
        // tells.
        if (m_leftAtWrite == 0 && left == 0)
            return Shows::Nothing;
        return left <= time && left >= time - since - RecordWindow::MaxLagMs / 1000 - 1 ? Shows::Taken
                                                                                          : Shows::Nothing;
    }
    case Sent::Prestep:
        if (board == BoardPreheat || board == BoardCooldown) {
            if (!m_runningBeforeSend)
                return mayBeTheEndedRunsPrestep() ? Shows::Nothing : Shows::Taken;
            // When the pre-step before had no more left at the write than
            // the new one's time, nothing tells them apart: the write decides.
            return m_timeShowsPrestep && status.getRemainingTime() <= m_lastRecord.getTime() ? Shows::Taken
                                                                                              : Shows::Nothing;
        }
        if (board != BoardWaitingForNextStep)
            return Shows::Nothing;
        // Unless a late record of the run before may still be what it reads.
        return m_endShowsRecord && !m_runs.mayShowRunBefore(m_recordRun) ? Shows::EndedByIt : Shows::Ended;
    case Sent::Stop:
        if (board != BoardIdle)
            return Shows::Nothing;
        return m_stopAfterUnseen && m_record.sinceWrite() < RecordWindow::MaxLagMs ? Shows::Nothing : Shows::Taken;
    case Sent::Change:
        return endsEndlessStep(m_lastRecord) && board == BoardFinished ? Shows::Taken : Shows::Nothing;
    case Sent::Nothing:
        break;
    }
    return Shows::Nothing;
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
    // A record the board has not shown yet stands as sent; a stop stands as
    // what it ends until the board shows it.
    const bool unseen = m_record.isPending() && m_lastSent != Sent::Stop;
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
    m_prestep = false;
    m_index = 0;
    replaceRecipe(recipe);
    if (!canCook(*m_recipe)) {
        emit cookingNotPossible();
        return;
    }
    beginRun();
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
        m_link->sendStepPause();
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
        m_record.clear();
        return;
    }
    // Only a finish told of the run going on is confirmed: the finish the
    // board still shows of the run before, while a new run's record is on
    // its way, is no end of that run (the shelf timers would take it for
    // their cue to go on).
    const bool confirms = isFinishTold();
    // A run whose record the board has not shown, over a board that reads
    // idle already (or has read nothing since the start): no change to idle
    // follows the stop to tell its end, so the stop shown tells it.
    const bool endsUnshownRun = m_runs.current() != RunLedger::NoRun && (m_state == Stopped || m_state == Recovery);
    sendRecord(SibAdapter::CookingProcess::createStopCooking(), Sent::Stop, true, [this, confirms] {
        if (confirms)
            emit cookingFinishConfirmed();
    });
    if (endsUnshownRun)
        m_stopEndsUnshownRun = true;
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
    // Nor that of a run the board has shown stopped, unasked, while its
    // record was on its way (a board reset): the record's window decides
    // whether the board takes it late, and until then nothing more of the
    // run goes to a board that may have ended it.
    if (m_stopHeldBack)
        return;
    m_validator.limitTemperature(*step);
    // A pre-step the board has ended waits for the cook: a change goes to
    // the recipe that follows (the caller keeps it), never as a pre-step
    // the board would run again.
    if (m_prestep && m_state != Preheat && m_state != Cooldown && !isStepUnseen())
        return;
    // A change of the step or pre-step the board has not shown yet goes as
    // that record: with its time to be taken, as the record it replaces
    // carried it (a board that runs a step of the same number would keep
    // that step's time), and a pre-step with its own time unless the cook
    // changed the time.
    const bool unseen = isStepUnseen();
    const RecordWindow::Shows shows = unseen ? showing() : RecordWindow::Shows::Nothing;
    const bool asTheRecord = unseen && (shows == RecordWindow::Shows::Nothing || shows == RecordWindow::Shows::Ended);
    const bool keepPrestepTime = asTheRecord && m_prestep && !overwriteTime;
    if (asTheRecord)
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
            record.setTime(m_lastRecord.getTime());
    } else {
        m_converter.convert(record, *step, m_index, m_recipe->getNumOfSteps(), overwriteTime);
    }
    if (asTheRecord && shows == RecordWindow::Shows::Ended) {
        // The board shows the end of the step not shown yet, or of what ran
        // before it: its window tells which. Written now, the change would
        // start the step again on the waiting board; it goes, as the step,
        // only if the window finds the step not taken.
        m_lastRecord = record;
    } else if (asTheRecord) {
        // The step or pre-step the board has not shown yet (nor shows in the
        // status being delivered), changed before it did: it goes again as
        // that record, and the board shows it as it would have shown the
        // record it replaces. A stop the board showed meanwhile is still
        // followed.
        const bool held = m_stopHeldBack;
        sendRecord(record, m_lastSent, true, {}, true);
        m_stopHeldBack = held;
    } else {
        // The running step, changed: nothing in the status tells it from the
        // step it was, so its own write decides.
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

void CookingManagerImplementation::receiveSIBCookingState(SibAdapter::CookingProcessStatus::State state)
{
    // What is sent on a change the status brought was read before it.
    ++m_followingStatus;
    const auto done = qScopeGuard([this] { --m_followingStatus; });
    switch (int(state)) {
    case 0:
        setCookingState(Stopped);
        break;
    case 1:
    case 6: // held, or the door is open
        setCookingState(Paused);
        break;
    case 2:
        setCookingState(NotReady);
        break;
    case 3:
        setCookingState(Preheat);
        break;
    case 4:
        setCookingState(Cooldown);
        break;
    case 5:
        setCookingState(Cooking);
        break;
    case 7:
        setCookingState(WaitingForNextStep);
        break;
    case 10:
        setCookingState(Finished);
        break;
    case 11:
        setCookingState(Recovery);
        break;
    default:
        std::fprintf(stderr, "unhandled process state%d\n", int(state));
        break;
    }
}

void CookingManagerImplementation::setCookingState(CookingManager::CookingState state)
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

    if (state != Stopped)
        m_stopHeldBack = false;
    switch (state) {
    case Stopped:
        // The idle that follows the panel's own stop of the run before is
        // that stop shown: the new run's record goes on as any record does,
        // also one that counted on its write. Else a board that has not
        // shown the record sent to it yet is not done with it: the record's
        // window decides, and the stop is followed once it has, if the
        // board still shows it.
        if (isIdleOfOwnStop()) {
            // Unless the board has had the time to take a record of the run
            // that went through, after that stop: then it has ended the run
            // (a reset) or lost the record, and the run ends.
            if (m_runs.isCurrent(m_recordRun) && isRunRecordOnTheBoard())
                endRunLostOnTheBoard();
            else
                awaitRecordFromIdle();
        } else if (m_record.isPending() && m_lastSent != Sent::Stop && m_lastSent != Sent::Change) {
            // A change waiting explains no idle: it starts nothing the board
            // could still be about to show, so the board has ended the step.
            if (old != Finished) {
                m_stopHeldBack = true;
            } else if (m_lastSent == Sent::Step && m_resendsRunningStep && m_runs.isCurrent(m_recordRun)) {
                // The finish read before this idle was the end of the step
                // the board ran, which the record only sent again: the run
                // finished, and the record goes no more.
                m_record.clear();
                announceFinish();
                m_runs.end(m_runs.current());
            }
        } else if (old != Finished) {
            if (m_lastSent != Sent::Stop && m_runs.current() != RunLedger::NoRun && !m_cancelAnnounced) emit cookingEndedUnasked(true);
            emitCanceled();
        } else {
            m_runs.end(m_runs.current());
        }
        break;
    case Paused:
        emit cookingPaused();
        m_pauseStartedMs = m_clock->monotonicMsecs();
        break;
    case WaitingForNextStep:
        // While a step waits to be shown, the wait is for the step before
        // it; the record's window tells whether the new one ended unseen.
        if (!isStepUnseen())
            followWait();
        break;
    case Finished:
        if (!isStepUnseen())
            announceFinish();
        break;
    default:
        break;
    }

    emit cookingStateChanged(m_state);
}

bool CookingManagerImplementation::isIdleOfOwnStop()
{
    if (m_lastSent == Sent::Nothing || m_lastSent == Sent::Stop)
        return false;
    // A record that counted on its write belongs to the run going on, or
    // the idle ends a run that is over all the same.
    if (!m_record.isPending() && !m_runs.isCurrent(m_recordRun))
        return false;
    return m_runs.explainsIdle(m_recordRun);
}

void CookingManagerImplementation::awaitRecordFromIdle()
{
    // The board, idle now, shows the run's record when it takes it: as any
    // record, it goes again one try per window until then, and is given up
    // after the last. A change is the whole record of the step it changes.
    if (m_lastSent == Sent::Change)
        m_lastSent = m_prestep ? Sent::Prestep : Sent::Step;
    m_runningBeforeSend = false;
    m_endShowsRecord = m_lastSent == Sent::Prestep || (m_lastSent == Sent::Step && isLastStep(m_lastRecord));
    noteStatusAtWrite();
    m_record.awaitShown();
    m_awaitsAfterOwnStop = true;
}

void CookingManagerImplementation::followWait()
{
    if (m_prestep) {
        emit userInteractionRequested(QStringLiteral("PRESTEP FINISHED"));
        emit prestepFinished();
        setCookingState(WaitForUserFeedback);
    } else if (m_lastSent != Sent::Nothing && m_lastSent != Sent::Stop) {
        // A wait read before this executor sent anything (a board that
        // waited before the panel started) is for no run of its own; one read
        // after a stop (a step that ran out before the board took the stop)
        // is for a run that is over: no next step starts the oven again.
        // Nor one of a run the board ended itself (a reset) whose change,
        // crossing that end, started its step again: the board gets a stop,
        // and the run, ended once already, ends nothing more.
        if (!m_runs.isCurrent(m_recordRun)) {
            m_cancelAnnounced = true;
            sendRecord(SibAdapter::CookingProcess::createStopCooking(), Sent::Stop, true);
            return;
        }
        advance();
    }
}

void CookingManagerImplementation::onCookingInfo()
{
    const int board = int(m_oven->getCookingProcessStatus().getState());
    const Sent sent = m_lastSent;
    // The record a stop overtook unseen, shown after the stop's write: it
    // reached the board ahead of the stop, so the idle that follows is that
    // stop shown, however soon it comes.
    if (sent == Sent::Stop && m_stopAfterUnseen && m_record.isPending() && board != m_stateAtWrite
        && m_link->isStatusReadAfter(m_stopWriteMark)) {
        const bool shownLate = m_lateBeforeStop == Sent::Prestep ? board == BoardPreheat || board == BoardCooldown
                                                                 : board == BoardCooking || board == BoardDoorOpen;
        if (shownLate)
            m_stopAfterUnseen = false;
    }
    // A board that runs anything a window after the run's last record went
    // has taken that record, and the panel's stop before it: an idle read
    // later is no longer that stop shown.
    if (board != BoardIdle && sent != Sent::Nothing && sent != Sent::Stop && m_runs.isStopUnseen()
        && m_record.sinceWrite() > RecordWindow::WindowMs && m_link->isStatusReadAfter(m_record.mark()))
        m_runs.shown(m_recordRun);
    // Nor is it once the board has read running a whole window after the
    // stop's last write, when a later record has taken the stop's place: by
    // then the board shows a stop it takes, so it has lost or ignored that
    // one. (While the stop itself waits, its own window decides.)
    if (board != BoardIdle && sent != Sent::Stop && m_runs.isStopUnseen() && m_link->isStatusReadAfter(m_stopWriteMark)
        && m_clock->monotonicMsecs() - m_stopWriteMs >= RecordWindow::WindowMs)
        m_runs.stopShown();
    // A record not shown yet, read after its write in a state that rules
    // out whatever ran at the write, unless a late record of the run before
    // may still reach the board:
    // - a last step, read idle, in a wait, a pre-step or the Skip held: the
    //   board leaves these for its finish only through a last step, so a
    //   finish read later is this step's own end;
    // - a pre-step sent while the board ran none, read running a pre-step:
    //   no other pre-step can run on the board by then, so a wait read
    //   later is this pre-step's end.
    if (m_record.isPending() && !m_endShowsRecord && !m_runs.mayShowRunBefore(m_recordRun)) {
        if (sent == Sent::Step && isLastStep(m_lastRecord)
            && (board == BoardIdle || board == BoardHeld || board == BoardPreheat || board == BoardCooldown
                || board == BoardWaitingForNextStep)
            && m_link->isStatusReadAfter(m_record.mark()))
            m_endShowsRecord = true;
        if (sent == Sent::Prestep && !m_runningBeforeSend && !m_endedRunPrestepOnItsWay
            && (board == BoardPreheat || board == BoardCooldown) && m_link->isStatusReadAfter(m_firstWriteMark))
            m_endShowsRecord = true;
    }
    // The idle taken for the panel's own stop before the run, read again
    // once the board has had the time to take a record of the run that
    // went through, after that stop: the board has ended the run (a reset)
    // or lost the record.
    if (m_awaitsAfterOwnStop && board == BoardIdle && m_state == Stopped && m_record.isPending()
        && m_runs.isCurrent(m_recordRun) && isRunRecordOnTheBoard()) {
        endRunLostOnTheBoard();
        return;
    }
    const RecordWindow::Shows shows = showing();
    switch (m_record.read(shows)) {
    case RecordWindow::Verdict::None:
        // Nothing waits: a good idle read means nothing runs on the board,
        // so no pre-step holds the oven any more.
        if (board == BoardIdle && sent != Sent::Nothing && m_link->isStatusReadAfter(m_record.mark()))
            m_prestep = false;
        // A record its write alone counted is on the board once the board
        // has had the time to take it: the stop sent before it is past.
        if (sent != Sent::Stop && m_record.sinceWrite() >= RecordWindow::WindowMs
            && m_link->isStatusReadAfter(m_record.mark()))
            m_runs.shown(m_recordRun);
        followEndedRun(board);
        return;
    case RecordWindow::Verdict::Waiting:
        m_endedRunCounting = false;
        return;
    case RecordWindow::Verdict::Taken:
        // Only a record the board shows was surely taken.
        if (shows != RecordWindow::Shows::Nothing)
            m_takenUpToMs = std::max(m_takenUpToMs, m_firstWriteMs);
        // A record that counted on its write is not shown: the board may
        // still show the panel's stop before it.
        if (sent == Sent::Stop)
            m_runs.stopShown();
        else if (shows == RecordWindow::Shows::Taken)
            m_runs.shown(m_recordRun);
        if (sent == Sent::Step) {
            m_runningStepRun = m_recordRun;
            m_runningStepIndex = m_lastRecord.getStepIndex();
            m_boardStepIsLast = isLastStep(m_lastRecord);
        }
        // The stop that ended a run given up is shown: the cook still learns
        // why the run ended, until a record of a new run is shown.
        if (sent != Sent::Stop || !m_stopEndsGiveUp)
            RecordsNotTaken::clear(m_errorHandler, RecordsNotTaken::Cooking);
        // A stop shown is the end of the run: when it came from an idle
        // board that never reported another state, nothing else says so.
        if (sent == Sent::Stop)
            m_prestep = false;
        // The end of a run the board never showed is cancelled once, as an
        // idle read after a run it showed cancels it.
        if (sent == Sent::Stop && std::exchange(m_stopEndsUnshownRun, false)
            && (m_state == Stopped || m_state == Recovery))
            emitCanceled();
        if (followHeldStop(board))
            return;
        if (sent == Sent::Step || sent == Sent::Prestep)
            emit stepShown();
        return;
    case RecordWindow::Verdict::TakenAndEnded:
        m_takenUpToMs = std::max(m_takenUpToMs, m_firstWriteMs);
        m_runs.shown(m_recordRun);
        RecordsNotTaken::clear(m_errorHandler, RecordsNotTaken::Cooking);
        // The board took the record and ended it between two reads: it goes
        // on, or ends, all the same, once.
        if (board == BoardWaitingForNextStep
            && (m_state == WaitingForNextStep || (m_state == WaitForUserFeedback && !m_prestep)))
            followWait();
        else if (board == BoardFinished && m_state == Finished && !m_finishAnnounced)
            announceFinish();
        return;
    case RecordWindow::Verdict::Again:
        // A board that stopped the run while the record waited has ended
        // it: the record does not go to an idle board again, which would
        // start the oven unasked.
        if (followHeldStop(board, true))
            return;
        if (!isRecordStillWanted(board)) {
            dropRecord();
            return;
        }
        resendRecord();
        // A stop goes on until the board shows it; after its third try
        // unseen the cook is told the board does not take it.
        if (sent == Sent::Stop && m_record.tries() > RecordWindow::MaxTries
            && !RecordsNotTaken::isRaisedBy(m_errorHandler, RecordsNotTaken::Cooking)) {
            std::fputs("cooking: the control board does not show the cooking stopped; the panel goes on telling it\n",
                       stderr);
            RecordsNotTaken::raise(m_errorHandler, RecordsNotTaken::Cooking);
        }
        return;
    case RecordWindow::Verdict::GaveUp:
        if (followHeldStop(board, true))
            return;
        if (!isRecordStillWanted(board))
            dropRecord();
        else
            giveUp();
        return;
    }
}

void CookingManagerImplementation::endRunLostOnTheBoard()
{
    // Idle with the run's record on the board: a board reset ended the run,
    // or the board lost the record; nothing the panel reads tells which.
    // Sent again, the record would start the oven after a reset: the run
    // ends, as when the board stops a run whose record waits, and the cook
    // learns why.
    m_awaitsAfterOwnStop = false;
    m_stopHeldBack = false;
    if (!m_cancelAnnounced) emit cookingEndedUnasked(true);
    endRunOverIdle(true);
}

void CookingManagerImplementation::endRunOverIdle(bool tellWhy)
{
    // The run is over, as on any stop the board shows: nothing of it waits
    // or holds the oven any more, and it is cancelled once.
    m_record.clear();
    m_prestep = false;
    emitCanceled();
    if (tellWhy)
        RecordsNotTaken::raise(m_errorHandler, RecordsNotTaken::Cooking);
}

bool CookingManagerImplementation::followHeldStop(int board, bool recordUnseen)
{
    if (!m_stopHeldBack)
        return false;
    m_stopHeldBack = false;
    if (board != BoardIdle || m_state != Stopped)
        return false;
    // When the board never showed the run's record, the cook learns why it
    // ended.
    if (!m_cancelAnnounced) emit cookingEndedUnasked(true);
    endRunOverIdle(recordUnseen);
    return true;
}

void CookingManagerImplementation::followEndedRun(int board)
{
    // A record that crossed the run's end on the board (a change taken after
    // the step ran out, a step taken after the stop) may start a step of a
    // run that is over. Nothing the panel sends starts it, so nothing else
    // ends it: the board gets a stop once it has run a whole window.
    const bool runs = board == BoardPreheat || board == BoardCooldown || board == BoardCooking
        || board == BoardDoorOpen;
    const bool ended = m_finishAnnounced || m_runs.current() == RunLedger::NoRun;
    if (!runs || !ended || m_lastSent == Sent::Nothing || !m_link->isStatusReadAfter(m_record.mark())) {
        m_endedRunCounting = false;
        return;
    }
    const qint64 now = m_clock->monotonicMsecs();
    if (!m_endedRunCounting) {
        m_endedRunReads.start(m_record.mark(), now);
        m_endedRunCounting = true;
    }
    m_endedRunReads.add(*m_link, now);
    if (m_endedRunReads.length() < RecordWindow::WindowMs)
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
    if (!m_finishAnnounced && !m_cancelAnnounced) emit cookingEndedUnasked(false);
    // The run ends here: the board gets a stop, which goes again until the
    // board shows it, the pre-step or holding record no longer holds the
    // oven, the run is cancelled once; then the cook learns why.
    m_prestep = false;
    m_index = 0;
    sendRecord(SibAdapter::CookingProcess::createStopCooking(), Sent::Stop, true);
    m_stopEndsGiveUp = true;
    // A finish the board read while the record waited was never told of
    // this run: the run given up is cancelled, whatever the board reads.
    if (!m_finishAnnounced)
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
    if (m_lastSent == Sent::Stop)
        return true;
    if (!m_runs.isCurrent(m_recordRun))
        return false;
    // Nor anything of a run whose finish is told, whatever the board shows
    // now (a late record may have started the step on it again).
    if (m_finishAnnounced)
        return false;
    // A change is of the step the board runs: once the board has ended it,
    // the change would start it again.
    if (m_lastSent == Sent::Change)
        return board != BoardIdle && board != BoardWaitingForNextStep && board != BoardFinished
            && board != BoardRecovery;
    // Nor the step the board ran, sent again, once the board has ended that
    // step while no write of it went through: it would start it anew.
    if (m_lastSent == Sent::Step && m_resendsRunningStep && !m_record.isAnyWriteThrough())
        return board != BoardIdle && board != BoardWaitingForNextStep && board != BoardFinished
            && board != BoardRecovery;
    // A step or pre-step goes again until its run is shown finished (a
    // finish read before it, of the run before, is no end of it).
    return !(board == BoardFinished && m_finishAnnounced);
}

void CookingManagerImplementation::dropRecord()
{
    m_record.clear();
    if (m_state == Finished && !m_finishAnnounced)
        announceFinish();
}

void CookingManagerImplementation::beginRun()
{
    m_runs.begin();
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
