#include "cooking/ParallelCookingManagerImplementation.h"

#include "cookbook/Cookbook.h"
#include "cookbook/CookbookManager.h"
#include "cookbook/ProductGroup.h"
#include "cookbook/Recipe.h"
#include "cooking/CompensationSettings.h"
#include "cooking/CookingClock.h"
#include "cooking/CookingEnums.h"
#include "cooking/CookingManager.h"
#include "cooking/CookingPermissions.h"
#include "cooking/FilterPolicyExactMatch.h"
#include "cooking/PreparePolicy.h"
#include "cooking/TrayManager.h"
#include "core/TimerImplementation.h"
#include "errors/ErrorHandler.h"
#include "oven/Oven.h"
#include "oven/TemperatureValues.h"
#include "sib/RunLedger.h"

#include <optional>
#include <utility>

namespace {

// The preparation without a prepare policy: convection at 180 C, fan 5,
// held for 15 s.
constexpr int DefaultPrepareTemperature = 18000;
constexpr int DefaultPrepareFanSpeed = 5;
constexpr int DefaultPrepareHoldingTime = 15;

int trayBit(int index)
{
    return index >= 0 && index < 32 ? int(1u << unsigned(index)) : 0;
}

} // namespace

struct ParallelCookingManagerImplementation::Private
{
    Private(CookingManager* cookingManager, CookbookManager* cookbookManager, Oven* theOven,
            ErrorHandler* errorHandler, Timer* timer, const CookingClock* theClock)
        : cooking(cookingManager)
        , cookbook(cookbookManager)
        , oven(theOven)
        , errors(errorHandler)
        , clock(theClock ? theClock : CookingClock::system())
        , trays(clock)
        , trayTimer(timer)
        , reference(0, clock)
    {
    }

    // Whole seconds since the door last opened; 0 before it ever opened.
    int doorOpenSeconds() const
    {
        return doorOpenedMs < 0 ? 0 : int((clock->monotonicMsecs() - doorOpenedMs) / 1000);
    }

    CookingManager* cooking;
    CookbookManager* cookbook;
    Oven* oven;
    ErrorHandler* errors;
    const CookingClock* clock;
    TrayManager trays;
    Timer* trayTimer;
    QSharedPointer<FilterPolicy> filterPolicy;
    QSharedPointer<PreparePolicy> preparePolicy;
    // Monotonic milliseconds of the last door opening; -1 before the first.
    qint64 doorOpenedMs = -1;
    Recipe commonRecipe;
    Tray reference;
    CompensationSettings compensation;
    // The executor's run this manager began last (a preparation, a holding
    // step, its shelves' common recipe); NoRun once the manager has stopped
    // it. The manager's stops act on this run only.
    RunLedger::Run run = RunLedger::NoRun;
    bool invalidRecipes = false;
    bool cookingInvalidRecipes = false;
    bool preparing = false;
    bool cookingFlag = false;
    // A shelf has finished and the cooking's finish is not told yet: a
    // shelf still cooking, or one loaded and waiting for its start, holds it
    // back.
    bool finishOwed = false;
    bool warmstart = false;
    // The executor is ending the manager's own run without the cook's word
    // (told before the run's cancel): whether by a board reset.
    std::optional<bool> endedUnasked;
};

ParallelCookingManagerImplementation::ParallelCookingManagerImplementation(CookingManager* cookingManager,
                                                                           CookbookManager* cookbookManager,
                                                                           Oven* oven, ErrorHandler* errorHandler,
                                                                           QObject* parent)
    : ParallelCookingManagerImplementation(cookingManager, cookbookManager, oven, errorHandler, parent,
                                           new TimerImplementation, CookingClock::system())
{
}

ParallelCookingManagerImplementation::ParallelCookingManagerImplementation(CookingManager* cookingManager,
                                                                           CookbookManager* cookbookManager,
                                                                           Oven* oven, ErrorHandler* errorHandler,
                                                                           QObject* parent, Timer* trayTimer,
                                                                           const CookingClock* clock)
    : ParallelCookingManager(parent)
    , d(std::make_unique<Private>(cookingManager, cookbookManager, oven, errorHandler,
                                  trayTimer ? trayTimer : new TimerImplementation, clock))
{
    d->trayTimer->setParent(this);
    d->trayTimer->setInterval(TrayTimerIntervalMs);
    d->trayTimer->setSingleShot(false);
    d->trayTimer->stop();
    d->trays.reserveTrays(InitialTrayCount);
    d->filterPolicy = QSharedPointer<FilterPolicyExactMatch>::create(oven, errorHandler);

    connect(d->trayTimer, &Timer::timeout, this, &ParallelCookingManagerImplementation::onTick);
    connect(cookingManager, &CookingManager::prestepFinished, this,
            &ParallelCookingManagerImplementation::endPreparation);
    connect(cookingManager, &CookingManager::cookingEndedUnasked, this, [this](bool boardReset) {
        if (ownsRun())
            d->endedUnasked = boardReset;
    });
    connect(cookingManager, &CookingManager::cookingCanceled, this,
            &ParallelCookingManagerImplementation::onExecutorCanceled);
    connect(oven, &Oven::doorOpened, this, &ParallelCookingManagerImplementation::onDoorOpened);
    connect(oven, &Oven::doorClosed, this, &ParallelCookingManagerImplementation::processTrays);
    connect(cookingManager, &CookingManager::cookingFinished, this,
            &ParallelCookingManagerImplementation::onExecutorFinished);
    connect(errorHandler, &ErrorHandler::errorDetected, this, &ParallelCookingManagerImplementation::onLimitsChanged);
    connect(errorHandler, &ErrorHandler::limitsChanged, this, &ParallelCookingManagerImplementation::onLimitsChanged);
    connect(cookingManager, &CookingManager::cookingStepIndexChanged, this,
            &ParallelCookingManagerImplementation::onStepIndexChanged);
}

ParallelCookingManagerImplementation::~ParallelCookingManagerImplementation() = default;

void ParallelCookingManagerImplementation::reconfigure(SettingsInterface& settings)
{
    d->compensation.read(settings);
}

// ------------------------------------------------------------------- trays

void ParallelCookingManagerImplementation::clearTrays()
{
    // Shelves that cook end told, as on a cancel.
    if (isCooking()) {
        endCooking(true, true);
        return;
    }
    d->trays.clear();
    // The oven may still run for shelves that were only loaded (the last
    // running one taken off): with them gone, that run cooks for nobody.
    // A preparation is no run for the shelves and goes on.
    d->cookingFlag = false;
    if (!d->preparing)
        stopOwnRun();
    // The shelves that held the finish back are gone with the rest.
    tellOwedFinish();
}

void ParallelCookingManagerImplementation::tellOwedFinish()
{
    if (!d->finishOwed || anyTray(&Tray::isRunning) || anyTray(&Tray::isLoading))
        return;
    d->finishOwed = false;
    d->trayTimer->stop();
    emit cookingFinished();
}

void ParallelCookingManagerImplementation::tellFinishBeforeStart()
{
    // The shelf that held the finish back starts a cooking of its own: the
    // one it waited in is over, and told so first.
    if (std::exchange(d->finishOwed, false))
        emit cookingFinished();
}

void ParallelCookingManagerImplementation::blockEmptyTrays()
{
    for (int i = 0; i < d->trays.getTrayList().size(); ++i) {
        Tray& tray = d->trays.getTrayList()[i];
        if (!tray.isEmpty())
            continue;
        tray.block();
        emit trayChanged(i);
    }
}

void ParallelCookingManagerImplementation::unblockTrays()
{
    for (int i = 0; i < d->trays.getTrayList().size(); ++i) {
        Tray& tray = d->trays.getTrayList()[i];
        if (!tray.isBlocked())
            continue;
        tray.clear();
        emit trayChanged(i);
    }
}

void ParallelCookingManagerImplementation::setNumOfTrays(int count)
{
    d->trays.reserveTrays(count);
    emit trayListReset();
}

const QList<Tray>& ParallelCookingManagerImplementation::getTrayList() const
{
    return d->trays.getTrayList();
}

TrayManager* ParallelCookingManagerImplementation::getTrayManager() const
{
    return &d->trays;
}

bool ParallelCookingManagerImplementation::anyTray(bool (Tray::*predicate)() const) const
{
    for (const Tray& tray : d->trays.getTrayList()) {
        if ((tray.*predicate)())
            return true;
    }
    return false;
}

bool ParallelCookingManagerImplementation::isCooking() const
{
    return anyTray(&Tray::isRunning) || anyTray(&Tray::isPaused);
}

bool ParallelCookingManagerImplementation::isPreparing() const
{
    return d->preparing;
}

bool ParallelCookingManagerImplementation::isSomethingFinished() const
{
    return anyTray(&Tray::isFinished);
}

bool ParallelCookingManagerImplementation::isTrayLoading() const
{
    return anyTray(&Tray::isLoading);
}

// ------------------------------------------------------------- preparation

void ParallelCookingManagerImplementation::prepareForCooking()
{
    // Refused while a cleaning has the oven: nothing of quick start begins.
    if (!d->cooking->mayStartCooking())
        return;
    replaceRun();
    if (!d->trays.isEmpty())
        d->trays.clear();
    Recipe recipe;
    int holdingTime = DefaultPrepareHoldingTime;
    if (d->preparePolicy) {
        if (const QSharedPointer<Step> step = d->preparePolicy->getPrepareStep())
            recipe.addStep(step);
        holdingTime = recipe.getStepDurations(0);
    } else {
        auto step = QSharedPointer<Step>::create(CookingEnums::Convection);
        step->setTemperature(DefaultPrepareTemperature);
        step->setFanSpeed(DefaultPrepareFanSpeed);
        recipe.addStep(step);
    }
    startRun([&] { d->cooking->startPreheatCooldown(&recipe, holdingTime); });
    d->preparing = true;
    emit prestepStarted();
}

void ParallelCookingManagerImplementation::prepareForRecipe(const Recipe& recipe, int seconds)
{
    if (!d->cooking->mayStartCooking())
        return;
    replaceRun();
    d->preparing = true;
    startRun([&] { d->cooking->startPreheatCooldown(&recipe, seconds); });
    emit prestepStarted();
}

void ParallelCookingManagerImplementation::replaceRun()
{
    // Shelves cooking here would go on counting over the preparation's
    // climate, their start recorded and never ended.
    if (isCooking())
        endCooking(false, true);
    // The course begins afresh: a shelf loaded before the preparation does
    // not start at a door closing during it.
    d->cookingFlag = false;
    // The new run replaces whatever runs, the board shown the stop first.
    if (d->cooking->isCooking())
        d->cooking->stopCooking();
}

void ParallelCookingManagerImplementation::startHoldingPreparation()
{
    if (!d->preparePolicy)
        return;
    const QSharedPointer<Step> step = d->preparePolicy->getPrepareStep();
    if (!step || step->getTemperature() == 0 || !d->cooking->mayStartCooking())
        return;
    // Held until the trays start.
    step->setTime(0);
    Recipe recipe;
    recipe.addStep(step);
    startRun([&] { d->cooking->startCooking(&recipe); });
    d->preparing = true;
}

void ParallelCookingManagerImplementation::stopPreparation()
{
    stopOwnRun();
    endPreparation();
    d->cookingFlag = false;
}

void ParallelCookingManagerImplementation::endPreparation()
{
    if (!d->preparing)
        return;
    d->preparing = false;
    emit prestepFinished();
}

// --------------------------------------------------------- placing recipes

bool ParallelCookingManagerImplementation::canCook(const Recipe& recipe) const
{
    if (!recipe.isTimeBased(0) && !d->oven->hasCtcInstalled())
        return false;
    // Whatever the filter: the shelves show no message and wait for no cook.
    if (FilterPolicyExactMatch::holdsMessageStep(recipe))
        return false;
    const bool allowed = isRecipeAllowedByLimits(recipe, d->errors->getLimits());
    if (d->trays.isEmpty() && allowed)
        return true;
    // Without a filter the limits alone decide.
    if (!d->filterPolicy)
        return allowed;
    return d->filterPolicy->accept(recipe, d->trays, d->commonRecipe, isCooking());
}

bool ParallelCookingManagerImplementation::addRecipe(const Recipe& recipe, int trayIndex)
{
    if (!d->trays.isTrayEmpty(trayIndex))
        return false;
    Tray& tray = d->trays.getTray(trayIndex);
    if (canCook(recipe)) {
        d->trays.addRecipe(recipe, trayIndex);
        // A Blocked tray, or a recipe without steps, takes nothing.
        if (!tray.isLoading())
            return false;
        recalculateCommonRecipe();
        emit trayChanged(trayIndex);
        return true;
    }
    if (d->invalidRecipes)
        d->trays.addInvalidRecipe(recipe, trayIndex);
    return false;
}

bool ParallelCookingManagerImplementation::addBatchRecipe(const Recipe& recipe)
{
    if (!d->trays.isEmpty() || !recipe.isBatch() || !canCook(recipe))
        return false;
    // All shelves or none: every shelf of the list must exist.
    const QList<int> indexes = recipe.getBatchTrayList();
    if (indexes.isEmpty() || recipe.getNumOfSteps() == 0)
        return false;
    for (int index : indexes) {
        if (index < 0 || index >= d->trays.getNumOfTrays() || index >= d->trays.getTrayList().size())
            return false;
    }
    for (int index : indexes) {
        d->trays.addRecipe(recipe, index);
        recalculateCommonRecipe();
        emit trayChanged(index);
    }
    return true;
}

QList<Recipe*> ParallelCookingManagerImplementation::getFilteredRecipes(const QList<Recipe*>& recipes) const
{
    QList<Recipe*> result;
    for (Recipe* recipe : recipes) {
        if (recipe && canCook(*recipe))
            result.append(recipe);
    }
    return result;
}

QList<Recipe*> ParallelCookingManagerImplementation::getFilteredRecipes(const ProductGroup& group) const
{
    QList<Recipe*> recipes;
    for (const ProductGroup::Entry* entry : group.getAllEntries()) {
        if (entry)
            recipes.append(entry->getRecipe());
    }
    return getFilteredRecipes(recipes);
}

void ParallelCookingManagerImplementation::setFilterPolicy(QSharedPointer<FilterPolicy> policy)
{
    d->filterPolicy = std::move(policy);
}

void ParallelCookingManagerImplementation::setPreparePolicy(QSharedPointer<PreparePolicy> policy)
{
    d->preparePolicy = std::move(policy);
}

void ParallelCookingManagerImplementation::setEnableInvalidRecipes(bool enable)
{
    d->invalidRecipes = enable;
}

void ParallelCookingManagerImplementation::setEnableCookingInvalidRecipes(bool enable)
{
    d->cookingInvalidRecipes = enable;
}

CookbookManager* ParallelCookingManagerImplementation::getCookbookManager() const
{
    return d->cookbook;
}

CookingManager* ParallelCookingManagerImplementation::getCookingManager() const
{
    return d->cooking;
}

void ParallelCookingManagerImplementation::setWarmstart(bool warmstart)
{
    d->warmstart = warmstart;
}

bool ParallelCookingManagerImplementation::isWarmstart() const
{
    return d->warmstart;
}

// ----------------------------------------------------------------- cooking

void ParallelCookingManagerImplementation::recalculateCommonRecipe(bool startedCoreOnly)
{
    if (!startedCoreOnly) {
        d->commonRecipe = d->trays.calculateCommonRecipe(d->reference);
        return;
    }
    TrayManager started = d->trays;
    for (Tray& tray : started.getTrayList()) {
        if (tray.isLoading() && tray.isCtcBased())
            tray.stop();
    }
    d->commonRecipe = started.calculateCommonRecipe(d->reference);
}

void ParallelCookingManagerImplementation::updateCommonRecipe(bool warmstart, int stepIndex, bool startedCoreOnly)
{
    recalculateCommonRecipe(startedCoreOnly);
    const int steps = d->commonRecipe.getNumOfSteps();
    if (steps == 0) {
        // Nothing is left to cook: the run ends, and with it the cooking; a
        // shelf placed later waits for the next start.
        stopOwnRun();
        d->cookingFlag = false;
        return;
    }
    // The recipe of the manager's own run is replaced; any other run (none,
    // the page's holding step, another page's) is replaced by a run of the
    // shelves, from the first step.
    if (!warmstart && !ownsRun()) {
        startRun([&] { d->cooking->startCooking(&d->commonRecipe); });
        return;
    }
    if (stepIndex < 0 || stepIndex >= steps)
        return;
    if (warmstart)
        startRun([&] { d->cooking->startWarmstartCooking(&d->commonRecipe, &d->reference, stepIndex); });
    else
        d->cooking->updateCooking(&d->commonRecipe, stepIndex);
}

bool ParallelCookingManagerImplementation::ownsRun() const
{
    return d->run != RunLedger::NoRun && d->cooking->currentRun() == d->run;
}

void ParallelCookingManagerImplementation::startRun(const std::function<void()>& start)
{
    const RunLedger::Run before = d->cooking->currentRun();
    start();
    const RunLedger::Run after = d->cooking->currentRun();
    if (after != before)
        d->run = after;
    else if (after != d->run)
        d->run = RunLedger::NoRun;
}

void ParallelCookingManagerImplementation::stopOwnRun()
{
    if (ownsRun())
        d->cooking->stopCooking();
    d->run = RunLedger::NoRun;
}

void ParallelCookingManagerImplementation::startCooking()
{
    if (d->cookingFlag || !d->cooking->mayStartCooking())
        return;
    d->preparing = false;
    d->cookingFlag = true;
    processTrays();
}

void ParallelCookingManagerImplementation::cancelCooking()
{
    endCooking(true, false);
}

void ParallelCookingManagerImplementation::endCooking(bool stopRun, bool tellShelves)
{
    d->preparing = false;
    d->cookingFlag = false;
    d->finishOwed = false;
    d->trays.clear();
    if (stopRun)
        stopOwnRun();
    if (tellShelves) {
        for (int i = 0; i < d->trays.getTrayList().size(); ++i)
            emit trayChanged(i);
    }
    emit cookingStopped();
}

void ParallelCookingManagerImplementation::cancelTray(int trayIndex)
{
    if (trayIndex < 0 || trayIndex >= d->trays.getTrayList().size())
        return;
    // The shelves tell whether a cooking ends; the manager's own run whether
    // the oven is told: whatever else the executor runs is not the shelves'.
    const bool wasCooking = isCooking();
    // The board may have finished the run under shelves that count on by
    // their own clocks: that run is over, and a step sent into it would cook
    // on past its end.
    const bool runOver = ownsRun() && d->cooking->getCookingState() == CookingManager::Finished;
    const bool midCooking = ownsRun() && !d->preparing && !runOver;
    Tray& tray = d->trays.getTray(trayIndex);
    if (tray.isEmpty())
        return;
    const bool wasLoading = tray.isLoading();
    const int stepIndex = d->cooking->getCurrentStepIndex();
    tray.stop();
    emit trayChanged(trayIndex);
    recalculateCommonRecipe();

    const bool stillCooking = isCooking();
    if (wasCooking && !stillCooking) {
        // Trays loaded but not started keep the oven running; without a run
        // of its own the cooking is over. Over a finished run they wait
        // without one, and start a run of their own at the next door
        // closing.
        if (midCooking) {
            updateCommonRecipe(false, stepIndex);
        } else if (runOver) {
            stopOwnRun();
            d->cookingFlag = anyTray(&Tray::isLoading);
        } else {
            d->cookingFlag = false;
        }
        emit trayCanceled(trayIndex);
        d->finishOwed = false;
        emit cookingStopped();
    } else if (stillCooking && !wasLoading) {
        emit trayCanceled(trayIndex);
    } else if (wasLoading) {
        // The shelf that held the finish back goes without a start. The
        // last one only loaded leaves the run kept for it cooking for
        // nobody: it ends, as when the shelves are cleared.
        if (!stillCooking && !d->preparing && !anyTray(&Tray::isLoading)) {
            d->cookingFlag = false;
            stopOwnRun();
        }
        tellOwedFinish();
    }

    if (!d->invalidRecipes)
        return;
    // A conflict that the canceled tray caused may be gone: such trays take
    // their recipe from the cookbook again.
    for (int i = 0; i < d->trays.getTrayList().size(); ++i) {
        Tray& conflict = d->trays.getTrayList()[i];
        if (!conflict.isInvalid() || !canCook(conflict.getCompensatedRecipe()))
            continue;
        const QString id = conflict.getCompensatedRecipe().getID();
        conflict.clear();
        const Cookbook* book = d->cookbook ? d->cookbook->getCurrentCookbook() : nullptr;
        if (const Recipe* recipe = book ? book->getRecipeById(id) : nullptr)
            conflict.load(recipe);
        emit trayChanged(i);
    }
    recalculateCommonRecipe();
}

// -------------------------------------------------------- the start pass

bool ParallelCookingManagerImplementation::startedBy(const TraysByRecipe& startedTogether, const QString& recipeId,
                                                     int trayIndex)
{
    return startedTogether.value(recipeId).contains(trayIndex);
}

bool ParallelCookingManagerImplementation::maySetOff() const
{
    return d->oven->getOperatingMode() == SibAdapter::OperatingMode::Cooking && !d->trays.isEmpty()
        && (!d->trays.hasConflicts() || d->cookingInvalidRecipes);
}

void ParallelCookingManagerImplementation::processTrays()
{
    if (!maySetOff())
        return;
    const int doorOpenSeconds = d->doorOpenSeconds();
    const bool wasCooking = isCooking();

    TraysByRecipe startedTogether;
    QList<int> resumed;
    BitsByRecipe startedRecipes;
    bool started = false;
    bool changed = false;

    for (int i = 0; i < d->trays.getTrayList().size(); ++i) {
        Tray& tray = d->trays.getTrayList()[i];
        switch (tray.getState()) {
        case Tray::Loading:
        case Tray::Restarting:
            startedTogether[tray.getCompensatedRecipe().getID()].append(i);
            if (d->cookingFlag) {
                started = true;
                changed = true;
                startWaitingTray(i, false, wasCooking, startedRecipes);
            }
            break;
        case Tray::Finished:
            changed = true;
            clearFinishedTray(i);
            break;
        case Tray::Paused:
            tray.resume();
            resumed.append(i);
            compensateDoor(tray, doorOpenSeconds);
            changed = true;
            break;
        default:
            break;
        }
    }

    compensateTrayStart(startedTogether);
    compensateMixedLoad(startedTogether);
    compensateTemperatureRecovery(startedTogether, resumed);
    if (started)
        compensateLoad(resumed);

    if (changed) {
        if (!traysAllowedByLimits())
            return;
        // Shelves that join shelves already cooking start no cooking of
        // their own, whether the door paused those (resumed now) or they
        // started while it stood open.
        if (started && !wasCooking) {
            tellFinishBeforeStart();
            emit cookingStarted();
            d->trayTimer->start();
        }
        if (!resumed.isEmpty())
            emit cookingResumed();
        updateCommonRecipe(false, d->cooking->getCurrentStepIndex());
    }
    emitRecipeSignals(startedRecipes, true);
    emit trayStatesUpdated();
}

void ParallelCookingManagerImplementation::startWaitingTray(int index, bool resuming, bool wasCooking,
                                                            BitsByRecipe& startedRecipes)
{
    Tray& tray = d->trays.getTrayList()[index];
    startedRecipes[tray.getRecipeId()] |= trayBit(index);
    tray.start(resuming);
    d->preparing = false;
    if (wasCooking)
        emit trayAdded(index);
    emit trayChanged(index);
}

void ParallelCookingManagerImplementation::clearFinishedTray(int index)
{
    d->trays.getTrayList()[index].stop();
    emit trayChanged(index);
}

void ParallelCookingManagerImplementation::compensateDoor(Tray& tray, int doorOpenSeconds)
{
    const CompensationSettings& c = d->compensation;
    const int step = d->cooking->getCurrentStepIndex();
    int seconds = 0;
    if (c.automaticDoor)
        seconds = int((1.0f - tray.getPercent()) * float(doorOpenSeconds));
    else if (c.door > 0)
        seconds = int(float(c.door) / 100.0f * float(doorOpenSeconds));
    // Also without a compensation the running step is taken up again from
    // now with what the tray's clock leaves of it: the common recipe hands
    // that time to the board, not the step's whole time again.
    tray.addStepTime(step, seconds, 0);
}

void ParallelCookingManagerImplementation::compensateTrayStart(const TraysByRecipe& startedTogether)
{
    const CompensationSettings& c = d->compensation;
    QList<Tray>& trays = d->trays.getTrayList();
    for (int i = 0; i < trays.size(); ++i) {
        Tray& tray = trays[i];
        const Recipe& compensated = tray.getCompensatedRecipe();
        if (!tray.isRunning() || compensated.isBatch() || !startedBy(startedTogether, compensated.getID(), i))
            continue;
        const int together = startedTogether.value(compensated.getID()).size();
        if (together <= 1)
            continue;
        const float percent = CompensationSettings::interpolate(tray.getOriginalRecipe().getStepDurations(0),
                                                                c.trayStart, c.trayStartTime, c.trayEnd,
                                                                c.trayEndTime);
        tray.addRecipeTimePercent(float(together - 1) * percent, tray);
    }
}

void ParallelCookingManagerImplementation::compensateMixedLoad(const TraysByRecipe& startedTogether)
{
    const CompensationSettings& c = d->compensation;
    QList<Tray>& trays = d->trays.getTrayList();
    for (int i = 0; i < trays.size(); ++i) {
        Tray& tray = trays[i];
        if (!tray.isRunning() || tray.getCompensatedRecipe().isBatch()
            || !startedBy(startedTogether, tray.getOriginalRecipe().getID(), i))
            continue;
        for (int j = 0; j < trays.size(); ++j) {
            const Tray& other = trays.at(j);
            if (other.getRecipeId() == tray.getRecipeId()
                || !startedBy(startedTogether, other.getOriginalRecipe().getID(), j))
                continue;
            // A whole percent of the other recipe's step times.
            const int percent = int(CompensationSettings::interpolate(other.getOriginalRecipe().getStepDurations(0),
                                                                      c.semiMixStart, c.semiMixStartTime,
                                                                      c.semiMixEnd, c.semiMixEndTime));
            tray.addRecipeTimePercent(float(percent), other);
        }
    }
}

void ParallelCookingManagerImplementation::compensateTemperatureRecovery(const TraysByRecipe& startedTogether,
                                                                         const QList<int>& resumed)
{
    const int atMost = d->compensation.addCookingTimeByRunningRecipe;
    const int recovering = d->compensation.percentRecipeRuntimeForTempRecovery;
    if (atMost <= 0 || recovering == 0)
        return;
    const int step = d->cooking->getCurrentStepIndex();
    QList<Tray>& trays = d->trays.getTrayList();
    for (int i = 0; i < trays.size(); ++i) {
        Tray& tray = trays[i];
        const Recipe& compensated = tray.getCompensatedRecipe();
        if (!tray.isRunning() || compensated.isBatch() || !startedBy(startedTogether, compensated.getID(), i))
            continue;
        for (int j : resumed) {
            if (j >= trays.size())
                continue;
            const Tray& other = trays.at(j);
            const Step* current = other.getRunningRecipe().getStep(other.getCurrentStepIndex()).data();
            if (current && current->isCtcBased())
                continue;
            // Floating point throughout: the shares are fractions of one.
            const float total = float(other.getCompensatedRecipe().getStepDurations(0));
            const float remaining = float(other.getRemainingTime());
            float factor = 0;
            if (recovering >= 1 && recovering <= 100 && total > 0
                && remaining / total > float(100 - recovering) / 100.0f) {
                factor = (1.0f - (total - remaining) / (float(recovering) / 100.0f * total)) * float(atMost) / 100.0f;
            }
            tray.addStepTime(step, int(remaining * factor), 0);
        }
    }
}

void ParallelCookingManagerImplementation::compensateLoad(const QList<int>& resumed)
{
    const CompensationSettings& c = d->compensation;
    if (resumed.isEmpty() || (c.loadStart <= 0 && c.loadEnd <= 0))
        return;
    const int step = d->cooking->getCurrentStepIndex();
    QList<Tray>& trays = d->trays.getTrayList();
    for (int j : resumed) {
        if (j >= trays.size())
            continue;
        Tray& tray = trays[j];
        if (tray.getCompensatedRecipe().isBatch())
            continue;
        const float progress = tray.getPercent();
        const float remaining = float(tray.getRemainingTime());
        const float percent = float(c.loadEnd) * progress + float(c.loadStart) * (1.0f - progress);
        tray.addStepTime(step, int(percent / 100.0f * remaining), 0);
    }
}

bool ParallelCookingManagerImplementation::traysAllowedByLimits()
{
    const ErrorLimits& limits = d->errors->getLimits();
    for (const Tray& tray : d->trays.getTrayList()) {
        if (tray.isEmpty() || tray.isFinished())
            continue;
        if (!isRecipeAllowedByLimits(tray.getRunningRecipe(), limits)) {
            // Started trays would count down while the oven does not cook.
            interrupt();
            emit trayStatesUpdated();
            return false;
        }
    }
    return true;
}

void ParallelCookingManagerImplementation::interrupt()
{
    d->preparing = false;
    // The cooking is over with its run; shelves placed afterwards wait for
    // the next start.
    d->cookingFlag = false;
    d->finishOwed = false;
    d->trays.clear();
    stopOwnRun();
    for (int i = 0; i < d->trays.getTrayList().size(); ++i)
        emit trayChanged(i);
    emit cookingInterrupted();
}

void ParallelCookingManagerImplementation::emitRecipeSignals(const BitsByRecipe& bits, bool started)
{
    // QMap keeps the ids in ascending order.
    for (auto it = bits.cbegin(); it != bits.cend(); ++it) {
        if (started)
            emit cookingRecipeStarted(it.key(), it.value());
        else
            emit cookingRecipeFinished(it.key(), it.value());
    }
}

// ---------------------------------------------------------------- handlers

void ParallelCookingManagerImplementation::onTick()
{
    const QDateTime now = d->clock->now();
    const TemperatureValues* values = d->oven->getTemperatureValues();
    const int core = values ? values->getCtc() : 0;
    QList<int> finished;
    BitsByRecipe bits;
    for (int i = 0; i < d->trays.getTrayList().size(); ++i) {
        Tray& tray = d->trays.getTrayList()[i];
        if (!tray.isRunning())
            continue;
        tray.update(now, core);
        if (tray.isFinished()) {
            finished.append(i);
            bits[tray.getRecipeId()] |= trayBit(i);
        }
        emit trayChanged(i);
    }
    const bool busy = anyTray(&Tray::isRunning) || anyTray(&Tray::isLoading);

    for (int i : finished)
        emit trayFinished(i);
    if (!finished.isEmpty())
        d->finishOwed = busy;
    if (!finished.isEmpty() && !busy) {
        emit cookingFinished();
        d->trayTimer->stop();
    }
    emitRecipeSignals(bits, false);
    if (!finished.isEmpty()) {
        emit trayStatesUpdated();
        // The oven goes on with the trays still cooking.
        updateCommonRecipe(false, d->cooking->getCurrentStepIndex());
    }
}

void ParallelCookingManagerImplementation::onExecutorFinished()
{
    // The run preparing the oven never finishes by itself (a pre-step ends
    // in the board's wait, a holding step runs on): a finish read in its
    // place is the board's end of something the panel never had it run. The
    // oven is not ready; nothing follows by itself, and the cook learns why.
    if (std::exchange(d->preparing, false)) {
        emit cookingEndedUnasked(std::exchange(d->endedUnasked, std::nullopt).value_or(false));
        return;
    }
    // The run kept going for shelves loaded and not started yet has ended
    // on the board: it is over (its finish confirmed), and a step of it sent
    // again would cook past its end. Those shelves get a run of their own
    // when they start.
    if (ownsRun() && !isCooking() && anyTray(&Tray::isLoading)) {
        stopOwnRun();
        return;
    }
    // A timed common recipe ending finishes nobody: timed trays end on
    // their own clocks; the end of a run not of the shelves finishes none.
    if (!isCooking() || !ownsRun() || d->cooking->getCurrentRecipe()->isTimeBased(0))
        return;
    QList<int> finished;
    BitsByRecipe bits;
    for (int i = 0; i < d->trays.getTrayList().size(); ++i) {
        Tray& tray = d->trays.getTrayList()[i];
        // Only a shelf started in this cooking ends with it: one loaded (or
        // refused) meanwhile never started, and has no end.
        if (!tray.isCtcBased() || !(tray.isRunning() || tray.isPaused()))
            continue;
        tray.finish();
        finished.append(i);
        bits[tray.getRecipeId()] |= trayBit(i);
    }
    const bool busy = anyTray(&Tray::isRunning) || anyTray(&Tray::isLoading);
    // The oven goes on with the shelves that cook. A core-temperature shelf
    // loaded meanwhile waits for its start without the core-temperature
    // step the board has just ended: sent again, that step would cook once
    // more, and end at once on the probe's reading, over and over. It joins
    // the oven's step when it starts.
    updateCommonRecipe(false, d->cooking->getCurrentStepIndex(), true);
    for (int i : finished)
        emit trayFinished(i);
    d->finishOwed = busy && (!finished.isEmpty() || d->finishOwed);
    if (!busy) {
        emit cookingFinished();
        d->trayTimer->stop();
    }
    emitRecipeSignals(bits, false);
    if (!finished.isEmpty())
        emit trayStatesUpdated();
}

void ParallelCookingManagerImplementation::onExecutorCanceled()
{
    const std::optional<bool> unasked = std::exchange(d->endedUnasked, std::nullopt);
    // Every stop of this manager ends the preparation or clears the shelves
    // before the board shows it. A cancel of the run preparing the oven is
    // never the board's wait after the pre-step: the oven is not ready, and
    // nothing follows by itself.
    const bool wasPreparing = std::exchange(d->preparing, false);
    // A run the board ends under shelves still cooking is one nobody here
    // asked to end: the executor gave up on a record the board never took
    // (and has stopped the board), or the board was reset. The shelves must
    // not count on with the oven off, nor start it again when one of them
    // ends: the cooking ends as on a cancel, and the board gets nothing more
    // until the cook starts again.
    if (isCooking())
        endCooking(false, true);
    else if (!wasPreparing)
        return;
    // Whoever waited for the preparation, or shows the shelves, learns why.
    if (unasked)
        emit cookingEndedUnasked(*unasked);
}

void ParallelCookingManagerImplementation::onDoorOpened()
{
    d->doorOpenedMs = d->clock->monotonicMsecs();
    bool paused = false;
    for (Tray& tray : d->trays.getTrayList())
        paused = tray.pause() || paused;
    if (paused) {
        emit cookingPaused();
    } else if (isSomethingFinished()) {
        d->cookingFlag = false;
        d->finishOwed = false;
        emit cookingFinishedConfirmed();
    }
}

void ParallelCookingManagerImplementation::onLimitsChanged()
{
    if (!d->preparing && !isCooking())
        return;
    const ErrorLimits& limits = d->errors->getLimits();
    if (d->cooking->isCooking() && isRecipeAllowedByLimits(d->commonRecipe, limits) && !limits.affectsCooking())
        return;
    interrupt();
}

void ParallelCookingManagerImplementation::onStepIndexChanged(int index)
{
    d->trays.setAllCurrentStepIndex(index);
    if (d->warmstart)
        return;
    d->trays.setNextStepTimes();
    d->trays.setNextCTCTemp();
}

// -------------------------------------------------------------- warm start

void ParallelCookingManagerImplementation::resumeLoadTray(int trayIndex, const Recipe& recipe,
                                                          const QDateTime& stepStartTime, int stepIndex,
                                                          int elapsedSeconds)
{
    if (trayIndex < 0 || trayIndex >= d->trays.getTrayList().size())
        return;
    d->trays.getTray(trayIndex).loadToResume(&recipe, stepStartTime, stepIndex, elapsedSeconds);
}

void ParallelCookingManagerImplementation::resumeCooking()
{
    if (d->cookingFlag) {
        d->trayTimer->start();
        return;
    }
    if (!d->cooking->mayStartCooking())
        return;
    d->preparing = false;
    d->cookingFlag = true;
    if (!maySetOff()) {
        d->trayTimer->start();
        return;
    }

    const bool wasCooking = isCooking();
    int warmstartStep = -1;
    BitsByRecipe startedRecipes;
    bool started = false;
    bool resumed = false;
    bool changed = false;
    for (int i = 0; i < d->trays.getTrayList().size(); ++i) {
        Tray& tray = d->trays.getTrayList()[i];
        const Tray::State state = tray.getState();
        if (warmstartStep < 0 && (state == Tray::Loading || state == Tray::Restarting || state == Tray::Paused))
            warmstartStep = tray.getWarmstartStepIndex();
        switch (state) {
        case Tray::Loading:
        case Tray::Restarting:
            started = true;
            startWaitingTray(i, true, wasCooking, startedRecipes);
            break;
        case Tray::Finished:
            changed = true;
            clearFinishedTray(i);
            break;
        case Tray::Paused:
            tray.resume();
            resumed = true;
            break;
        default:
            break;
        }
    }

    if (started || resumed || changed) {
        if (!traysAllowedByLimits()) {
            d->trayTimer->start();
            return;
        }
        if (started && !resumed) {
            tellFinishBeforeStart();
            emit cookingStarted();
            d->trayTimer->start();
        }
        if (resumed)
            emit cookingResumed();
        recalculateCommonRecipe();
        const int steps = d->commonRecipe.getNumOfSteps();
        if (steps == 0) {
            if (d->cooking->isCooking())
                d->cooking->stopCooking();
        } else if (warmstartStep >= 0 && warmstartStep < steps) {
            startRun([&] { d->cooking->startWarmstartCooking(&d->commonRecipe, &d->reference, warmstartStep); });
        }
    }
    emitRecipeSignals(startedRecipes, true);
    emit trayStatesUpdated();
    emit cookingWarmstarted();
    d->trayTimer->start();
}
