#include "cooking/SimpleTrayManagerImplementation.h"

#include "cookbook/Recipe.h"
#include "cooking/CookingEnums.h"
#include "cooking/CookingManager.h"
#include "cooking/SimpleTray.h"
#include "core/TimerImplementation.h"
#include "oven/Oven.h"
#include "ovenconfig/OvenConfigManager.h"

#include <climits>
#include <utility>

SimpleTrayManagerImplementation::SimpleTrayManagerImplementation(Oven* oven, CookingManager* cookingManager,
                                                                 QObject* parent)
    : SimpleTrayManagerImplementation(oven, cookingManager, parent, new TimerImplementation)
{
}

SimpleTrayManagerImplementation::SimpleTrayManagerImplementation(Oven* oven, CookingManager* cookingManager,
                                                                 QObject* parent, Timer* tickTimer)
    : SimpleTrayManager(parent)
    , m_oven(oven)
    , m_cooking(cookingManager)
    , m_tickTimer(tickTimer)
{
    m_tickTimer->setParent(this);
    m_tickTimer->setInterval(TickIntervalMs);
    m_tickTimer->setSingleShot(false);
    makeTrays(InitialTrays);

    connect(m_tickTimer, &Timer::timeout, this, [this] {
        if (m_cooking->isCooking())
            tickAllTrays();
    });
    connect(cookingManager, &CookingManager::cookingStarted, this, [this] {
        // The run begun is the extension's endless step only when the
        // extension was handed to it (the cook went on, or the warm start
        // takes it up again after a power loss). Any other run (a manual
        // cooking started over the endless step, or instead of going on)
        // replaces the extension: it is over, and nothing of it, its end
        // least of all, reaches that run.
        const bool takesUp = std::exchange(m_handingOn, false) && m_extendCooking;
        if (!takesUp && (m_extendCooking || m_endlessSent))
            stop();
        forgetEnd();
        // The end of the endless step belongs to the run it begins.
        m_endlessSent = takesUp;
        if (takesUp)
            m_endRun = m_cooking->currentRun();
        start();
    });
    connect(cookingManager, &CookingManager::cookingStateChanged, this, &SimpleTrayManagerImplementation::sendOwedEnd);
    connect(cookingManager, &CookingManager::stepShown, this, &SimpleTrayManagerImplementation::sendOwedEnd);
    // A start refused hands the extension to no later run.
    connect(cookingManager, &CookingManager::cookingNotPossible, this, [this] { m_handingOn = false; });
    connect(cookingManager, &CookingManager::cookingFinished, this, [this] { handleCookingFinished(); });
    connect(cookingManager, &CookingManager::cookingFinishConfirmed, this, [this] { handleFinishConfirmed(); });
    connect(cookingManager, &CookingManager::cookingCanceled, this, [this] {
        forgetEnd();
        stop();
    });
    connect(cookingManager, &CookingManager::cookingPaused, this, [this] { pause(); });
    connect(cookingManager, &CookingManager::cookingResumed, this, [this](int seconds) { handleResumeCooking(seconds); });
    connect(this, &SimpleTrayManager::allTraysFinished, this, [this] { handleAllTraysFinished(); });
}

void SimpleTrayManagerImplementation::makeTrays(int count)
{
    for (SimpleTray* tray : qAsConst(m_trays))
        tray->deleteLater();
    m_trays.clear();
    for (int i = 0; i < count; ++i)
        m_trays << new SimpleTray(this);
}

void SimpleTrayManagerImplementation::init()
{
    const OvenConfigManager* config = m_oven->getConfigManager();
    makeTrays(config ? config->getNumOfTrays() : 0);
    emit trayListChanged();
}

SimpleTray* SimpleTrayManagerImplementation::trayAt(int tray) const
{
    return tray >= 0 && tray < m_trays.size() ? m_trays.at(tray) : nullptr;
}

// ----------------------------------------------------------------- manager

void SimpleTrayManagerImplementation::clear()
{
    for (SimpleTray* tray : qAsConst(m_trays))
        tray->stop();
    settleNextFinishTime();
}

void SimpleTrayManagerImplementation::start()
{
    if (m_extendCooking) {
        // The extension's endless step: the trays go on where they were.
        resume();
        return;
    }
    for (int i = 0; i < m_trays.size(); ++i) {
        if (m_trays.at(i)->getRemainingTime() > 0)
            startTimer(i);
    }
    m_tickTimer->start();
}

void SimpleTrayManagerImplementation::stop()
{
    m_tickTimer->stop();
    for (SimpleTray* tray : qAsConst(m_trays)) {
        if (tray->isRunning())
            tray->stop();
    }
    m_extendCooking = false;
    m_handingOn = false;
    m_endlessSent = false;
    settleNextFinishTime();
}

void SimpleTrayManagerImplementation::pause()
{
    m_tickTimer->stop();
    confirmAllFinishedTrays();
}

void SimpleTrayManagerImplementation::resume()
{
    m_tickTimer->start();
}

void SimpleTrayManagerImplementation::startTimer(int tray)
{
    SimpleTray* at = trayAt(tray);
    if (!at)
        return;
    at->start();
    emit trayStarted(tray);
}

void SimpleTrayManagerImplementation::stopTimer(int tray)
{
    SimpleTray* at = trayAt(tray);
    if (!at)
        return;
    at->stop();
    settleNextFinishTime();
    emit trayStopped(tray);
    if (m_extendCooking && getNumOfRunningTimer() == 0)
        handleAllTraysFinished();
}

void SimpleTrayManagerImplementation::setTimer(int tray, int seconds)
{
    SimpleTray* at = trayAt(tray);
    if (!at)
        return;
    at->setTime(seconds);
    if (m_cooking->isCooking())
        startTimer(tray);
    emit ticked();
}

bool SimpleTrayManagerImplementation::isTrayTimerFinished(int tray)
{
    SimpleTray* at = trayAt(tray);
    return at && at->isFinished();
}

void SimpleTrayManagerImplementation::confirmFinishedTray(int tray)
{
    SimpleTray* at = trayAt(tray);
    if (!at)
        return;
    at->stop();
    emit trayFinishConfirmed(tray);
    if (getNumOfRunningTimer() == 0 && getNumOfFinishedTimer() == 0)
        handleAllTraysFinished();
}

void SimpleTrayManagerImplementation::confirmAllFinishedTrays()
{
    for (int i = 0; i < m_trays.size(); ++i) {
        if (m_trays.at(i)->isFinished())
            confirmFinishedTray(i);
    }
}

int SimpleTrayManagerImplementation::getTimerTime(int tray)
{
    SimpleTray* at = trayAt(tray);
    return at ? at->getRemainingTime() : 0;
}

int SimpleTrayManagerImplementation::getNumOfRunningTimer()
{
    int count = 0;
    for (const SimpleTray* tray : qAsConst(m_trays))
        count += tray->isRunning() ? 1 : 0;
    return count;
}

int SimpleTrayManagerImplementation::getNumOfFinishedTimer()
{
    int count = 0;
    for (const SimpleTray* tray : qAsConst(m_trays))
        count += tray->isFinished() ? 1 : 0;
    return count;
}

int SimpleTrayManagerImplementation::getNextFinishTime()
{
    return m_nextFinishTime;
}

QList<QObject*> SimpleTrayManagerImplementation::getTrayList()
{
    QList<QObject*> list;
    for (SimpleTray* tray : qAsConst(m_trays))
        list << tray;
    return list;
}

bool SimpleTrayManagerImplementation::isExtendingCooking() const
{
    return m_extendCooking;
}

void SimpleTrayManagerImplementation::setExtendCooking(bool extend)
{
    m_extendCooking = extend;
    // An extension taken back after a power loss goes on in the run that
    // is started for it next.
    m_handingOn = extend;
}

void SimpleTrayManagerImplementation::restartTray(int tray, int seconds)
{
    setTimer(tray, seconds);
    startTimer(tray);
}

void SimpleTrayManagerImplementation::endExtendedCooking()
{
    dropEndOfOtherRun();
    // The page has gone: the end of an extension that waits for the cook is
    // confirmed, as the end of a manual cooking is, and the oven is free.
    if (std::exchange(m_endWaits, false) && m_cooking->getCookingState() == CookingManager::Finished) {
        m_cooking->stopCooking();
        return;
    }
    if (!m_extendCooking) {
        // The extension has ended, but its end has not reached the board
        // yet: when the board reports it, nobody is left to confirm it.
        if (m_endOwed || m_endGoing)
            m_confirmEnd = true;
        return;
    }
    // The endless step runs: the board is told to end it below, and when it
    // reports that end nobody is left to confirm it.
    const bool endSent = m_cooking->isCooking() && m_cooking->getCookingState() != CookingManager::Finished;
    // The cook has ended the cooking: its timers stop as the cook's own stop
    // of each would, so that whoever keeps them for later (the warm start)
    // lets go of them and of the extension while it still is one; then the
    // extension ends as with the last timer stopped.
    for (int i = 0; i < m_trays.size(); ++i) {
        if (!m_trays.at(i)->isRunning())
            continue;
        m_trays.at(i)->stop();
        emit trayStopped(i);
    }
    handleAllTraysFinished();
    stop();
    m_confirmEnd = endSent || m_endOwed;
}

void SimpleTrayManagerImplementation::dropEndOfOtherRun()
{
    // Another run has begun since (a pre-step starts no cooking), or the
    // run is over: what was held for its end is dropped, so that nothing of
    // it reaches the board in another run.
    if (m_cooking->currentRun() == m_endRun)
        return;
    const bool extensionGone = m_endlessSent || m_extendCooking;
    forgetEnd();
    // The endless step ran in that run, or the extension waited for the cook
    // at that run's finish: the extension is over with it.
    if (extensionGone)
        stop();
}

void SimpleTrayManagerImplementation::forgetEnd()
{
    m_endWaits = false;
    m_confirmEnd = false;
    m_endlessSent = false;
    m_endOwed = false;
    m_endGoing = false;
}

void SimpleTrayManagerImplementation::sendOwedEnd()
{
    dropEndOfOtherRun();
    if (m_endOwed && showsEndlessStep()) {
        m_endOwed = false;
        m_endGoing = true;
        endEndlessStep();
    }
}

bool SimpleTrayManagerImplementation::showsEndlessStep() const
{
    // After the cook went on, the board reads the recipe's end, then the
    // stop before the endless step, until it shows that step running (or
    // held by the door): the executor tells when the step it runs is the
    // run's own, not one of the run before taken late.
    return m_cooking->showsStepRunning();
}

// ------------------------------------------------------------------- ticks

void SimpleTrayManagerImplementation::tickAllTrays()
{
    m_nextFinishTime = m_trays.isEmpty() ? 0 : INT_MAX;
    bool anyRan = false;
    for (int i = 0; i < m_trays.size(); ++i) {
        SimpleTray* tray = m_trays.at(i);
        if (!tray->isRunning())
            continue;
        anyRan = true;
        tray->tick();
        if (tray->getRemainingTime() < m_nextFinishTime)
            m_nextFinishTime = tray->getRemainingTime();
        if (tray->isFinished()) {
            emit trayFinished(i);
            if (getNumOfRunningTimer() == 0)
                emit allTraysFinished();
        }
    }
    if (!anyRan)
        m_nextFinishTime = 0;
    emit ticked();
}

void SimpleTrayManagerImplementation::settleNextFinishTime()
{
    // Between two ticks a timer may stop, or the ticks themselves: the time
    // shown is that of a timer still running, never that of one gone.
    int next = 0;
    bool any = false;
    for (const SimpleTray* tray : qAsConst(m_trays)) {
        if (!tray->isRunning())
            continue;
        next = any ? qMin(next, tray->getRemainingTime()) : tray->getRemainingTime();
        any = true;
    }
    if (next == m_nextFinishTime)
        return;
    m_nextFinishTime = next;
    emit ticked();
}

// --------------------------------------------------------- extended cooking

void SimpleTrayManagerImplementation::handleCookingFinished()
{
    // An end that went, or is to be confirmed, for another run tells
    // nothing of this finish.
    dropEndOfOtherRun();
    // A finish read once no run goes on is the end of a run the panel has
    // stopped already (the step ran out while the stop was on its way): the
    // timers end with that run, and no extension goes on from it.
    if (m_cooking->currentRun() == 0) {
        forgetEnd();
        stop();
        return;
    }
    if (getNumOfRunningTimer() > 0) {
        pause();
        // The extension belongs to the run that finished, until the cook
        // goes on with its endless step.
        m_extendCooking = true;
        m_endRun = m_cooking->currentRun();
        return;
    }
    const bool extended = m_extendCooking || std::exchange(m_endGoing, false);
    stop();
    // The end of what the timers kept going waits for the cook like any
    // other, unless the page has gone meanwhile.
    if (std::exchange(m_confirmEnd, false)) {
        m_cooking->stopCooking();
    } else {
        m_endWaits = extended;
        m_endRun = m_cooking->currentRun();
    }
}

void SimpleTrayManagerImplementation::handleFinishConfirmed()
{
    m_endWaits = false;
    if (!m_extendCooking)
        return;
    const Step* last = m_cooking->getCurrentRecipe()->getLastStep();
    if (!last)
        return;
    // The executor copies the recipe; its cookingStarted resumes the ticks.
    Recipe recipe;
    auto step = QSharedPointer<Step>::create(*last);
    step->setEndless();
    recipe.addStep(step);
    // The run this start begins is the extension's.
    m_handingOn = true;
    m_cooking->startCooking(&recipe);
}

void SimpleTrayManagerImplementation::handleResumeCooking(int)
{
    resume();
    if (getNumOfRunningTimer() > 0 && !m_cooking->isCooking())
        handleFinishConfirmed();
    else if (getNumOfRunningTimer() == 0 && m_extendCooking)
        stop();
}

void SimpleTrayManagerImplementation::handleAllTraysFinished()
{
    // An extension whose endless step's run has ended or been replaced is
    // over: its end would reach another run.
    dropEndOfOtherRun();
    if (!m_extendCooking || !m_cooking->isCooking())
        return;
    const CookingManager::CookingState state = m_cooking->getCookingState();
    if (m_endlessSent && !showsEndlessStep()) {
        // The endless step has gone out, but the board, late, does not show
        // it yet; a step without algorithm now would reach a board that runs
        // nothing. The extension is over; its end goes once the board shows
        // the endless step, so that the step never runs on unended.
        m_tickTimer->stop();
        m_extendCooking = false;
        m_endlessSent = false;
        m_endOwed = true;
        settleNextFinishTime();
        return;
    }
    if (state == CookingManager::Finished) {
        // The recipe's end still waits for the cook: no endless step runs
        // that the board would have to end, and no further end will come to
        // stop the timers (a stop after an end is no cancel). The extension
        // is over now; the end is confirmed as any other recipe's, once.
        m_tickTimer->stop();
        m_extendCooking = false;
        settleNextFinishTime();
        return;
    }
    // The end has gone already (a timer stopped or run out again before
    // the board's finish is read): the executor's window follows it.
    if (std::exchange(m_endGoing, true))
        return;
    endEndlessStep();
}

void SimpleTrayManagerImplementation::endEndlessStep()
{
    const Step* last = m_cooking->getCurrentRecipe()->getLastStep();
    if (!last)
        return;
    // A step without algorithm becomes process type 0 on the board, which
    // ends the endless step.
    Step end(*last);
    end.setAlgo(CookingEnums::NoAlgo);
    // The board takes a step only in operating mode 0, and the panel may
    // show another screen by now (the cooking page left): the end goes in
    // that mode, then the screen's mode again.
    using Mode = SibAdapter::OperatingMode;
    const Mode::Mode screenMode = m_oven->getOperatingMode();
    if (screenMode != Mode::Cooking)
        m_oven->setOperatingMode(Mode::Cooking);
    m_cooking->updateCurrentStep(&end, true);
    if (screenMode != Mode::Cooking)
        m_oven->setOperatingMode(screenMode);
}
