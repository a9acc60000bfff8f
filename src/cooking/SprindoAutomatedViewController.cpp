/*
 * Runs the automated quick-start page: it heats the oven to a holding temperature, keeps it warm
 * while shelves are loaded, cooks them and goes back to waiting, with sleep, open doors, wrong
 * recipes and errors as side paths. A QStateMachine built in buildMachine() decides what happens
 * next, while the handlers in Private do the work and keep the values that the machine's guards
 * and the page's getters read. Much of the control flow goes through the controller's own signals:
 * an entry action emits one, the page may show it, and a transition may listen to it. Handlers
 * have to be connected before the machine is built, because guards and transition actions rely on
 * what they stored for the same signal.
 */
#include "cooking/SprindoAutomatedViewController.h"

#include "cookbook/Cookbook.h"
#include "cookbook/CookbookManager.h"
#include "cookbook/ProductGroup.h"
#include "cookbook/Recipe.h"
#include "cookbook/Step.h"
#include "cooking/CookingEnums.h"
#include "cooking/CookingManager.h"
#include "cooking/ManualPreparePolicy.h"
#include "cooking/ParallelCookingManager.h"
#include "cooking/SprindoAutomatedTrayModel.h"
#include "cooking/SprindoGroupsModel.h"
#include "cooking/SprindoManager.h"
#include "cooking/SprindoRecipeModel.h"
#include "cooking/SprindoTrayModel.h"
#include "cooking/SprindoViewController.h"
#include "cooking/TrayManager.h"
#include "cooking/UnaskedEnd.h"
#include "core/NotificationManager.h"
#include "core/Q9ScreenSwitcher.h"
#include "core/SettingsGroup.h"
#include "core/SettingsInterface.h"
#include "core/StateMachineUtil.h"
#include "core/TimerImplementation.h"
#include "errors/ErrorHandler.h"
#include "oven/Oven.h"
#include "oven/TemperatureValues.h"

#include <QQmlEngine>
#include <QStateMachine>

#include <cmath>

namespace {

// Seconds, turned into milliseconds where the sleep timer is set. The holding step is created with
// the same number, so step and timer are planned for the same span.
constexpr int DefaultIdleTimeUntilSleep = 900;
// Seconds the door may stand open, counted from the last shelf selection while loading, before the
// page asks for it to be closed.
constexpr int DefaultLoadingDoorOpenTime = 15;
constexpr int DefaultPreheatNotificationTime = 5;
// On the scale of the chamber reading, since belowBand() compares the two directly. A configured
// value of 0 has its own meaning, see applyHoldingTemperature().
constexpr int DefaultPreheatTemperature = 19000;
constexpr int DefaultPreheatHoldingTime = 5;
constexpr int DefaultPreheatTolerance = 2000;
// The holding step while the oven waits for loading: slow fan, no extras.
constexpr int HoldingFanSpeed = 1;

// The timers are created without a parent. The constructor that receives them makes the controller
// their parent, which is what deletes them.
SprindoAutomatedViewController::Timers realTimers()
{
    return { new TimerImplementation, new TimerImplementation, new TimerImplementation, new TimerImplementation,
             new TimerImplementation };
}

// The share of the way from start to target, for rising and falling values alike: start 5000,
// target 19000 and value 12000 give 7000 / 14000 = 0.5. The result is not clamped, so a value
// short of start is negative and one past target exceeds 1.
float fraction(float value, float start, float target)
{
    // With start and target equal there is no way to go: the answer is 1, complete, instead of a
    // division by zero.
    return std::fabs(target - start) > 0.001f ? (value - start) / (target - start) : 1.0f;
}

} // namespace

// State and handlers of the page, reached by the lambdas of the constructor and of the state
// machine through the controller's d pointer or directly. The pointers to the managers, the oven
// and the notifications are borrowed; models, machine and timers are children of the controller.
struct SprindoAutomatedViewController::Private
{
    explicit Private(SprindoAutomatedViewController* owner) : controller(owner) {}

    // Null without a cookbook manager, and possibly without a current cookbook, so callers test
    // the result before they use it.
    Cookbook* cookbook() const { return cookbookManager ? cookbookManager->getCurrentCookbook() : nullptr; }
    TrayManager* trays() const { return parallel->getTrayManager(); }
    CookingManager* executor() const { return parallel->getCookingManager(); }
    ErrorHandler* errors() const { return sprindo->getErrorHandler(); }
    bool shown() const { return controller->isInScreen(); }
    // Reads 0 while there are no temperature values. With the default band that counts as too
    // cold, so the page heats instead of taking the oven for ready.
    int chamber() const
    {
        const TemperatureValues* values = oven->getTemperatureValues();
        return values ? values->getChamber() : 0;
    }
    int core() const
    {
        const TemperatureValues* values = oven->getTemperatureValues();
        return values ? values->getCtc() : 0;
    }
    // True when the chamber is colder than the holding temperature less the tolerance. With the
    // defaults 19000 and 2000 the limit is 17000: a reading of 16999 asks for heating, 17000 does
    // not.
    bool belowBand() const { return chamber() < preheatTemperature - preheatTolerance; }
    // Without an error handler nothing limits the page, so cooking counts as allowed. The same
    // holds for loadingAllowed().
    bool automatedAllowed() const
    {
        const ErrorHandler* handler = errors();
        return !handler || handler->getLimits().isAutomatedCookingAvailable();
    }
    bool loadingAllowed() const
    {
        const ErrorHandler* handler = errors();
        return !handler || handler->getLimits().isAutomatedCookingLoadingAvailable();
    }
    bool traysEmpty() const { return trays()->isEmpty(); }
    bool conflicts() const { return trays()->hasConflicts(); }
    int invalidTrays() const { return trays()->getNumOfTraysInState(Tray::Invalid); }
    bool isTray(int index) const { return index >= 0 && index < parallel->getTrayList().size(); }
    // Asked at the moment the executor starts a pre-step or a cooking, because the flags and the
    // page shown may differ later. The answer, negated, is kept in foreignRun until the next
    // start.
    bool quickStartDrives() const
    {
        return parallel->isPreparing() || parallel->isCooking() || parallel->isWarmstart()
            || SprindoViewController::quickStartShown(controller);
    }
    // A run that quick start stopped is still under way until the board
    // reports it stopped: only the run's origin tells it from another.
    bool anotherCookingRuns() const
    {
        // foreignRun keeps its value after the run has ended, so it counts only together with an
        // executor that is cooking or in its pre-step.
        CookingManager* cooking = executor();
        return foreignRun && cooking && (cooking->isCooking() || cooking->isInPrestep());
    }
    // Says why quick start stays out; the screen of the running cooking.
    int refuse() const
    {
        // Reads the executor without a null test, so it may be called only once
        // anotherCookingRuns() has answered true. It is more than a query: the notice is shown at
        // each call.
        notifications->showMessage(tr("A cooking is running. Stop it before you use quick start."), BusyNoticeSeconds);
        return SprindoViewController::cookingScreenOf(executor()->getCurrentRecipe());
    }

    void installPolicy();
    void applyHoldingTemperature();
    void refreshRecipes();
    void correctShelf(int tray);
    void recipeIncompatible(int tray, const QString& id);
    void cancelEverything();
    void removalRequested(int tray);
    void removalConfirmed();
    void errorDetected();
    void updateLeadProduct();
    void preheatProgress();
    void cookingProgress();
    void setProgress(float value);
    // A run of the page ended without the cook: the page says so until the
    // cook confirms.
    void tellEndedUnasked(UnaskedEnd::Ended ended);
    // The executor's run is the page's holding step.
    bool holds() const
    {
        // The test against 0 matters because the executor's current run is 0 while none goes on:
        // without it an idle executor would pass for one that runs the holding step.
        const CookingManager* cooking = executor();
        return holdingRun != 0 && cooking && cooking->currentRun() == holdingRun;
    }

    void buildMachine();

    SprindoAutomatedViewController* controller;
    ParallelCookingManager* parallel = nullptr;
    SprindoManager* sprindo = nullptr;
    Oven* oven = nullptr;
    NotificationManager* notifications = nullptr;
    CookbookManager* cookbookManager = nullptr;
    SprindoRecipeModel* recipeModel = nullptr;
    SprindoAutomatedTrayModel* trayModel = nullptr;
    QStateMachine* machine = nullptr;
    Timer* sleepTimer = nullptr;
    Timer* doorOpenTimer = nullptr;
    Timer* progressTimer = nullptr;
    Timer* tenSecondTimer = nullptr;
    Timer* twoSecondTimer = nullptr;
    // Shared with the parallel cooking manager through installPolicy(). applyHoldingTemperature()
    // changes this same object in place, so a new temperature needs no second installation.
    QSharedPointer<ManualPreparePolicy> preparePolicy;
    float progress = 0;
    int remainingTime = 0;
    // Used for two scales of progress in turn: the chamber temperature when heating begins, then
    // the core probe reading when loading ends. preheatTargetTemperature changes its meaning along
    // with it.
    int preheatStartTemperature = 0;
    int preheatTargetTemperature = 0;
    int itemsPerRow = 0;
    // The shelf whose recipe is being corrected, or -1 when a chosen recipe should go onto no
    // particular shelf. Guards and actions of the machine test it for being at least 0.
    int wrongTrayIndex = 0;
    // The recipe found on the shelf when its correction began, kept so that going back can put it
    // on again. Invalid when the shelf had none.
    Recipe pendingRecipe;
    int idleTimeUntilSleep = DefaultIdleTimeUntilSleep;
    int loadingDoorOpenTime = DefaultLoadingDoorOpenTime;
    int preheatNotificationTime = DefaultPreheatNotificationTime;
    int preheatTemperature = DefaultPreheatTemperature;
    int preheatHoldingTime = DefaultPreheatHoldingTime;
    int preheatTolerance = DefaultPreheatTolerance;
    Recipe incompatibleRecipe;
    // Keeps the argument of trayCanceled for the machine, whose actions take no arguments. The
    // handler that fills it is connected before the machine is built.
    int canceledTray = 0;
    QString leadProductName;
    QString leadProductImage;
    QString uiState;
    bool isSplitScreen = false;
    bool enableCookingInvalid = false;
    bool showFavoritesOnFirstWrongDetection = false;
    // Carries the shelf from the removal request to the cook's confirmation, which brings no index
    // of its own.
    int removeTrayIndex = 0;
    // The step the executor runs while the oven waits for loading, and its
    // run (0 when the executor began none).
    Recipe holdingRecipe;
    quint64 holdingRun = 0;
    // The holding step is ending without the cook (told before its cancel).
    bool holdingEndedUnasked = false;
    // Whether the last run of the page that ended without the cook was
    // ended by a board reset (else given up).
    bool endedByReset = false;
    QString endedUnaskedMessage;
    // The executor's run was started while neither quick-start page was
    // shown and no quick-start cooking was under way: a manual cooking.
    bool foreignRun = false;
};

// ---------------------------------------------------------------- handlers

void SprindoAutomatedViewController::Private::installPolicy()
{
    // Runs in the constructor and again at each screenEntered, so that this page's policy is in
    // force whatever the shared manager was given in between. A changed enableCookingInvalid also
    // reaches the manager here, not in reconfigure().
    parallel->setPreparePolicy(preparePolicy);
    parallel->setEnableInvalidRecipes(true);
    parallel->setEnableCookingInvalidRecipes(enableCookingInvalid);
}

// Brings the temperature and holding time into the shared policy. A temperature of 0 stands for
// the lowest one in the cookbook; it can be looked up only once there are recipes, so it stays 0
// until a later call finds some. refreshRecipes() calls this again when the cookbook changes while
// the page is shown.
void SprindoAutomatedViewController::Private::applyHoldingTemperature()
{
    const Cookbook* book = cookbook();
    // The lowest temperature of the cookbook stays until the next reconfigure.
    if (preheatTemperature == 0 && book && !book->getAllRecipes().isEmpty())
        preheatTemperature = book->getLowestTemperature();
    preparePolicy->setTemperature(preheatTemperature);
    preparePolicy->setHoldingTime(preheatHoldingTime);
}

// The common answer to changes of shelves, cookbook and errors. The manager has to work out the
// available recipes first, since the model is filled from that result. While the page is hidden
// nothing is done.
void SprindoAutomatedViewController::Private::refreshRecipes()
{
    if (!shown())
        return;
    sprindo->updateAvailableRecipes();
    recipeModel->setRecipes(sprindo->getAvailableRecipes());
    applyHoldingTemperature();
}

// Prepares the recipe choice for one shelf. It runs on recipeTrayWrongClicked ahead of the state
// machine, so wrongTrayIndex and pendingRecipe are set when the machine enters WrongTrayRecipes or
// tests its guard.
void SprindoAutomatedViewController::Private::correctShelf(int tray)
{
    // The page only offers shelves of the list; anything else is ignored.
    if (!isTray(tray))
        return;
    const Recipe recipe = trays()->getTray(tray).getCompensatedRecipe();
    if (!recipe.isValid()) {
        // With no recipe on this shelf and none on the others there is nothing to correct. The -1
        // keeps a recipe chosen next from being put onto a shelf, and keeps RecipeNotAllowed from
        // moving on to the recipe choice.
        if (traysEmpty()) {
            wrongTrayIndex = -1;
            return;
        }
        wrongTrayIndex = tray;
        pendingRecipe = Recipe();
        recipeModel->setBlockedRecipe(QString());
        refreshRecipes();
        return;
    }
    wrongTrayIndex = tray;
    pendingRecipe = recipe;
    // The recipe already on the shelf is passed to the model as the blocked one; the branch for a
    // shelf without recipe clears that with an empty id.
    recipeModel->setBlockedRecipe(pendingRecipe.getID());
    sprindo->selectTray(tray);
    Cookbook* book = cookbook();
    // Asked only after selectTray(), so it sees the shelves as that selection left them. When
    // favourites are shown, the method returns without refreshRecipes(), which would replace them
    // with the available recipes.
    if (traysEmpty() && showFavoritesOnFirstWrongDetection && book) {
        const ProductGroup* favourites = book->getFavoritesGroup();
        if (favourites && !favourites->isEmpty()) {
            // Every favourite, even one the oven could not take now.
            QList<Recipe*> recipes;
            for (const ProductGroup::Entry* entry : favourites->getAllEntries()) {
                if (entry && entry->getRecipe())
                    recipes << entry->getRecipe();
            }
            recipeModel->setRecipes(recipes);
            return;
        }
    }
    refreshRecipes();
}

// Puts the recipe on the shelf although it does not fit, so that the page can show what is wrong
// there; installPolicy() has allowed invalid recipes for this. An id the cookbook does not know is
// ignored. The same signal takes the machine from Loading to RecipeNotAllowed.
void SprindoAutomatedViewController::Private::recipeIncompatible(int tray, const QString& id)
{
    const Cookbook* book = cookbook();
    const Recipe* recipe = book ? book->getRecipeById(id) : nullptr;
    if (!recipe)
        return;
    incompatibleRecipe = *recipe;
    parallel->addRecipe(*recipe, tray);
    emit controller->incompatibleRecipeChanged();
    emit parallel->trayChanged(tray);
}

// Stops the cooking and starts the page afresh. Leaving and entering are signalled in that order,
// so the machine passes through OutOfScreen, clears shelves and selection on the way and begins
// again with the preheat check.
void SprindoAutomatedViewController::Private::cancelEverything()
{
    if (!shown())
        return;
    if (parallel->isPreparing() || parallel->isCooking())
        parallel->cancelCooking();
    // The holding step was started on the executor directly, not through the parallel manager, so
    // cancelling the latter may leave it running. The executor is therefore asked again
    // afterwards.
    if (CookingManager* cooking = executor()) {
        if (cooking->isCooking() || cooking->isInPrestep())
            cooking->stopCooking();
    }
    emit controller->home();
    emit controller->screenExited();
    emit controller->screenEntered();
}

// A shelf whose recipe does not fit is cleared at once. A valid one is only remembered and the
// cook is asked; until removalConfirmed() or the next door closing, further selections stay
// blocked.
void SprindoAutomatedViewController::Private::removalRequested(int tray)
{
    // Only shelves of the list: the request may come from outside the panel.
    if (!isTray(tray) || trays()->isTrayEmpty(tray))
        return;
    removeTrayIndex = tray;
    if (trays()->getTray(tray).isInvalid()) {
        parallel->cancelTray(tray);
        emit sprindo->trayUnloaded(tray);
        return;
    }
    emit controller->showReallyRemoveTriggered();
    // Further selections wait for the confirmation or the next door closing.
    sprindo->blockCookingRequests();
}

void SprindoAutomatedViewController::Private::removalConfirmed()
{
    parallel->cancelTray(removeTrayIndex);
    emit sprindo->trayUnloaded(removeTrayIndex);
    sprindo->unblockCookingRequests();
}

// A cooking that runs is not covered by the error dialog, even when the error rules out automated
// cooking. In that case, and for errors that still allow cooking, the recipe list is refreshed
// instead.
void SprindoAutomatedViewController::Private::errorDetected()
{
    if (!shown())
        return;
    if (!parallel->isCooking() && !automatedAllowed()) {
        emit controller->showErrorDialogTriggered();
        return;
    }
    refreshRecipes();
}

// Relies on endedByReset, which the cookingEndedUnasked handlers set before the machine's action
// calls this. The text stays until endedUnaskedConfirmed clears it.
void SprindoAutomatedViewController::Private::tellEndedUnasked(UnaskedEnd::Ended ended)
{
    notifications->stopNotification();
    endedUnaskedMessage = UnaskedEnd::message(ended, endedByReset, UnaskedEnd::Next::WarmUp);
    emit controller->endedUnaskedMessageChanged();
}

// The first loaded shelf stands for the whole load. With no shelf loaded both texts are emptied,
// so the product of an earlier cooking does not linger.
void SprindoAutomatedViewController::Private::updateLeadProduct()
{
    const int first = trays()->getFirstLoadedTray();
    if (first >= 0) {
        const Recipe& recipe = trays()->getTray(first).getCompensatedRecipe();
        leadProductName = recipe.getName();
        leadProductImage = recipe.getImageUri();
    } else {
        leadProductName.clear();
        leadProductImage.clear();
    }
    emit controller->leadProductChanged();
}

void SprindoAutomatedViewController::Private::setProgress(float value)
{
    progress = value;
    emit controller->cookingProgressChanged(progress);
}

void SprindoAutomatedViewController::Private::preheatProgress()
{
    setProgress(fraction(float(chamber()), float(preheatStartTemperature), float(preheatTargetTemperature)));
}

// Progress follows the first loaded shelf alone. A time-based recipe takes its percentage from the
// shelf; otherwise the core probe is measured between the values that endLoading stored.
// remainingTime is set before setProgress(), whose signal is the only one sent here.
void SprindoAutomatedViewController::Private::cookingProgress()
{
    const int first = trays()->getFirstLoadedTray();
    if (first < 0)
        return;
    const Tray& tray = trays()->getTray(first);
    if (tray.getCompensatedRecipe().isTimeBased(0)) {
        remainingTime = int(tray.getRemainingTime());
        setProgress(tray.getPercent());
        return;
    }
    const int probe = core();
    // The start follows a falling probe, so progress begins at 0 instead of below it. With start
    // 2500 and target 7000, a reading of 2000 moves the start to 2000; a later 4500 then gives
    // 2500 / 5000 = 0.5.
    if (probe < preheatStartTemperature)
        preheatStartTemperature = probe;
    remainingTime = int(tray.getRemainingTime());
    setProgress(fraction(float(probe), float(preheatStartTemperature), float(preheatTargetTemperature)));
}

// -------------------------------------------------------------- controller

SprindoAutomatedViewController::SprindoAutomatedViewController(ParallelCookingManager* parallelCookingManager,
                                                               SprindoManager* sprindoManager, Oven* oven,
                                                               NotificationManager* notificationManager,
                                                               QObject* parent)
    : SprindoAutomatedViewController(parallelCookingManager, sprindoManager, oven, notificationManager, parent,
                                     realTimers())
{
}

// Takes ownership of the timers, so a caller can supply ones it controls. The parallel manager,
// the Sprindo manager and the oven must not be null; the cookbook manager, the executor and the
// error handler may be, and their connections are then left out.
SprindoAutomatedViewController::SprindoAutomatedViewController(ParallelCookingManager* parallelCookingManager,
                                                               SprindoManager* sprindoManager, Oven* oven,
                                                               NotificationManager* notificationManager,
                                                               QObject* parent, const Timers& timers)
    : BaseViewController(parent)
    , d(std::make_unique<Private>(this))
{
    d->parallel = parallelCookingManager;
    d->sprindo = sprindoManager;
    d->oven = oven;
    d->notifications = notificationManager;
    d->cookbookManager = parallelCookingManager->getCookbookManager();

    d->recipeModel = new SprindoRecipeModel(this);
    d->trayModel = new SprindoAutomatedTrayModel(parallelCookingManager, this);
    d->machine = new QStateMachine(this);
    d->sleepTimer = timers.sleep;
    d->doorOpenTimer = timers.doorOpen;
    d->progressTimer = timers.progress;
    d->tenSecondTimer = timers.tenSeconds;
    d->twoSecondTimer = timers.twoSeconds;
    // Stopped here so that none fires before the machine runs: from then on the entry actions and
    // handlers of its states start the timers.
    for (Timer* timer : { d->sleepTimer, d->doorOpenTimer, d->progressTimer, d->tenSecondTimer, d->twoSecondTimer }) {
        timer->setParent(this);
        timer->stop();
    }
    d->preparePolicy =
        QSharedPointer<ManualPreparePolicy>::create(CookingEnums::Convection, DefaultPreheatTemperature,
                                                    DefaultPreheatHoldingTime);

    connect(parallelCookingManager, &ParallelCookingManager::cookingWarmstarted, this,
            &SprindoAutomatedViewController::cookingWarmstarted);
    d->installPolicy();

    // Repeats, because one reading is not enough: in SleepCountdown each timeout tests again
    // whether the oven has cooled below the band.
    d->tenSecondTimer->setInterval(CoolingTestIntervalMs);
    d->tenSecondTimer->setSingleShot(false);
    d->progressTimer->setInterval(ProgressIntervalMs);
    d->progressTimer->setSingleShot(false);
    d->sleepTimer->setInterval(d->idleTimeUntilSleep * 1000);
    d->doorOpenTimer->setInterval(d->loadingDoorOpenTime * 1000);
    d->sleepTimer->setSingleShot(true);
    d->doorOpenTimer->setSingleShot(true);
    d->twoSecondTimer->setSingleShot(true);
    d->twoSecondTimer->setInterval(PreheatDelayMs);

    // The handlers, connected before the machine is built: for a signal
    // that both observe, the handler runs first and the guards see what it
    // computed.
    auto refresh = [this] { d->refreshRecipes(); };
    if (d->cookbookManager)
        connect(d->cookbookManager, &CookbookManager::cookbookChanged, this, refresh);
    // The page's own choice of a recipe is passed on to the manager here. The machine listens to
    // the same signal in WrongTrayRecipes and relies on the selection having been made.
    connect(this, &SprindoAutomatedViewController::recipeSelected, sprindoManager,
            [this](const QString& id) { d->sprindo->selectRecipe(id); });
    connect(sprindoManager, &SprindoManager::traySelected, this, refresh);
    connect(parallelCookingManager, &ParallelCookingManager::trayCanceled, this, refresh);
    connect(parallelCookingManager, &ParallelCookingManager::trayStatesUpdated, this, refresh);
    // Clears the selection with empty ids. The recipeSelected sent here also runs through the
    // handler above, so the manager's selection is emptied too.
    connect(this, &SprindoAutomatedViewController::home, this, [this] {
        d->sprindo->stop();
        emit recipeSelected(QString());
        emit groupSelected(QString());
    });
    connect(sprindoManager, &SprindoManager::recipeSelected, this,
            &SprindoAutomatedViewController::currentRecipeChanged);
    connect(parallelCookingManager, &ParallelCookingManager::prestepFinished, this,
            &SprindoAutomatedViewController::autoPreheatFinished);
    connect(this, &SprindoAutomatedViewController::recipeTrayWrongClicked, this,
            [this](int tray) { d->correctShelf(tray); });
    connect(sprindoManager, &SprindoManager::trayRecipeIncompatible, this,
            [this](int tray, const QString& id) { d->recipeIncompatible(tray, id); });
    connect(this, &SprindoAutomatedViewController::trayCanceled, this, [this](int tray) { d->canceledTray = tray; });
    connect(this, &SprindoAutomatedViewController::screenEntered, this, [this] { d->installPolicy(); });
    if (CookingManager* executor = d->executor()) {
        // Judged at each start, since a run's origin cannot be told afterwards: by then another
        // page may be shown.
        auto started = [this] { d->foreignRun = !d->quickStartDrives(); };
        connect(executor, &CookingManager::prestepStarted, this, started);
        connect(executor, &CookingManager::cookingStarted, this, started);
        connect(executor, &CookingManager::cookingEndedUnasked, this, [this](bool boardReset) {
            // Only an end of the page's own holding step is recorded. The machine tells the cook
            // about it later, on cookingCanceled, and uses this flag to tell it from a cancel that
            // was asked for.
            if (!d->holds())
                return;
            d->holdingEndedUnasked = true;
            d->endedByReset = boardReset;
        });
    }
    // Why a run of quick start ended without the cook, for the machine's
    // actions that tell it.
    connect(parallelCookingManager, &ParallelCookingManager::cookingEndedUnasked, this,
            [this](bool boardReset) { d->endedByReset = boardReset; });
    connect(this, &SprindoAutomatedViewController::endedUnaskedConfirmed, this, [this] {
        if (d->endedUnaskedMessage.isEmpty())
            return;
        d->endedUnaskedMessage.clear();
        emit endedUnaskedMessageChanged();
    });
    // Four changes of the manager are passed on as one signal for the page's isCooking(). The loop
    // needs signals of one common signature.
    for (auto changed : { &ParallelCookingManager::cookingStarted, &ParallelCookingManager::cookingStopped,
                          &ParallelCookingManager::cookingFinished, &ParallelCookingManager::cookingInterrupted })
        connect(parallelCookingManager, changed, this, &SprindoAutomatedViewController::parallelCookingChanged);
    connect(this, &SprindoAutomatedViewController::cancelEverything, this, [this] { d->cancelEverything(); });
    connect(sprindoManager, &SprindoManager::recipeRemovedWhileCooking, this,
            [this](int tray) { d->removalRequested(tray); });
    connect(this, &SprindoAutomatedViewController::removeTrayConfirmed, this, [this] { d->removalConfirmed(); });
    // Closing the door also ends a removal question left unanswered: selections are accepted again
    // without removalConfirmed().
    connect(oven, &Oven::doorClosed, this, [this] {
        if (d->shown())
            d->sprindo->unblockCookingRequests();
    });
    if (ErrorHandler* errors = d->errors()) {
        connect(errors, &ErrorHandler::errorDetected, this, [this] { d->errorDetected(); });
        connect(errors, &ErrorHandler::errorCleared, this, refresh);
    }

    d->buildMachine();
    // The machine enters its first state only when the event loop runs, so activeStates() is still
    // empty right after construction.
    d->machine->start();
}

// The private part is a member and would be destroyed before the QObject base deletes its
// children, the machine among them. Deleting the machine by hand also takes it out of the
// children, so it is not deleted twice.
SprindoAutomatedViewController::~SprindoAutomatedViewController()
{
    // Its actions reach into the private part: it goes first.
    delete d->machine;
    d->machine = nullptr;
}

void SprindoAutomatedViewController::registerTypes()
{
    const QString reason = QStringLiteral("not createable");
    qmlRegisterUncreatableType<SprindoGroupsModel>("Brannovale", 1, 0, "SprindoGroupsModel", reason);
    qmlRegisterUncreatableType<SprindoRecipeModel>("Brannovale", 1, 0, "SprindoRecipeModel", reason);
    qmlRegisterUncreatableType<SprindoTrayModel>("Brannovale", 1, 0, "SprindoTrayModel", reason);
}

// Reads the page's settings, each with its default. The two timers take seconds times 1000, so 900
// becomes 900000 ms. The holding temperature is applied last, once temperature and holding time
// are both read; a configured 0 is then looked up in the cookbook anew.
void SprindoAutomatedViewController::reconfigure(SettingsInterface& settings)
{
    SettingsGroup& group = settings.getGroup(QStringLiteral("automatedcooking"));
    group.getValueOrSetSetting(QStringLiteral("idleTimeUntilSleep"), d->idleTimeUntilSleep, DefaultIdleTimeUntilSleep);
    group.getValueOrSetSetting(QStringLiteral("loadingDoorOpenTime"), d->loadingDoorOpenTime,
                               DefaultLoadingDoorOpenTime);
    group.getValueOrSetSetting(QStringLiteral("preheatNotificationTime"), d->preheatNotificationTime,
                               DefaultPreheatNotificationTime);
    group.getValueOrSetSetting(QStringLiteral("preheatTemperature"), d->preheatTemperature, DefaultPreheatTemperature);
    group.getValueOrSetSetting(QStringLiteral("preheatHoldingTime"), d->preheatHoldingTime,
                               DefaultPreheatHoldingTime);
    group.getValueOrSetSetting(QStringLiteral("preheatTolerance"), d->preheatTolerance, DefaultPreheatTolerance);
    group.getValueOrSetSetting(QStringLiteral("enableCookingInvalid"), d->enableCookingInvalid, false);
    group.getValueOrSetSetting(QStringLiteral("showFavoritesOnFirstWrongDetection"),
                               d->showFavoritesOnFirstWrongDetection, false);
    d->sleepTimer->setInterval(d->idleTimeUntilSleep * 1000);
    d->doorOpenTimer->setInterval(d->loadingDoorOpenTime * 1000);
    d->applyHoldingTemperature();
}

// -------------------------------------------------------------- properties

QObject* SprindoAutomatedViewController::getTrayModel() const
{
    return d->trayModel;
}

QObject* SprindoAutomatedViewController::getRecipeModel() const
{
    return d->recipeModel;
}

int SprindoAutomatedViewController::getNumOfItemsPerRow() const
{
    return d->itemsPerRow;
}

void SprindoAutomatedViewController::setNumOfItemsPerRow(int items)
{
    // An unchanged value sends no signal, which keeps a page that binds to the property both ways
    // from going round in circles.
    if (items == d->itemsPerRow)
        return;
    d->itemsPerRow = items;
    emit itemsPerRowChanged();
}

bool SprindoAutomatedViewController::getIsSplitScreen() const
{
    return d->isSplitScreen;
}

void SprindoAutomatedViewController::setIsSplitScreen(bool splitScreen)
{
    if (splitScreen == d->isSplitScreen)
        return;
    d->isSplitScreen = splitScreen;
    emit isSplitScreenChanged(splitScreen);
}

QString SprindoAutomatedViewController::getCurrentRecipeImage() const
{
    const Recipe* recipe = d->sprindo->getSelectedRecipe();
    return recipe ? recipe->getImageUri() : QString();
}

QString SprindoAutomatedViewController::getCurrentRecipeName() const
{
    const Recipe* recipe = d->sprindo->getSelectedRecipe();
    return recipe ? recipe->getName() : QString();
}

bool SprindoAutomatedViewController::isAutomatedCooking() const
{
    return d->sprindo->getMode() == 2;
}

bool SprindoAutomatedViewController::isAutomatedCookingAvailable() const
{
    return d->sprindo->isAutomatedCookingAvailable();
}

float SprindoAutomatedViewController::getCookingProgress() const
{
    return d->progress;
}

int SprindoAutomatedViewController::getRemainingTime() const
{
    return d->remainingTime;
}

int SprindoAutomatedViewController::getCurrentCtc() const
{
    const int core = d->core();
    // A reading above 9999 is replaced by MaximumCtc as a whole; 9999 itself still passes
    // unchanged.
    return core > 9999 ? MaximumCtc : core;
}

int SprindoAutomatedViewController::getProgressMode() const
{
    return d->sprindo->getProgressMode();
}

QString SprindoAutomatedViewController::getIncompatibleRecipeName() const
{
    return d->incompatibleRecipe.getName();
}

QString SprindoAutomatedViewController::getIncompatibleRecipeImage() const
{
    return d->incompatibleRecipe.getImageUri();
}

QString SprindoAutomatedViewController::getLeadProductName() const
{
    return d->leadProductName;
}

QString SprindoAutomatedViewController::getLeadProductImage() const
{
    return d->leadProductImage;
}

bool SprindoAutomatedViewController::isCooking() const
{
    return d->parallel->isCooking();
}

int SprindoAutomatedViewController::getErrorMessageId() const
{
    return d->automatedAllowed() ? 0 : 1;
}

QString SprindoAutomatedViewController::getUiState() const
{
    return d->uiState;
}

void SprindoAutomatedViewController::setUiState(const QString& state)
{
    if (state == d->uiState)
        return;
    d->uiState = state;
    emit uiStateChanged(state);
}

QString SprindoAutomatedViewController::getEndedUnaskedMessage() const
{
    return d->endedUnaskedMessage;
}

int SprindoAutomatedViewController::getNumOfTrays() const
{
    return d->parallel->getTrayList().size();
}

// Names each active state together with those around it: while waiting for loading these are
// InScreen, Ready and ReadyAndWaiting. The machine returns an unordered set, so the names are
// sorted to give the same list each time.
QStringList SprindoAutomatedViewController::activeStates() const
{
    QStringList names;
    for (const QAbstractState* state : d->machine->configuration())
        names << state->objectName();
    names.sort();
    return names;
}

int SprindoAutomatedViewController::holdingTemperature() const
{
    // Shows the value in use: a configured 0 reads as the cookbook's lowest temperature once that
    // has been found.
    return d->preheatTemperature;
}

int SprindoAutomatedViewController::wrongTrayIndex() const
{
    return d->wrongTrayIndex;
}

// The screen to open in place of this page, or -1 when the page may open. Cleaning is tested first
// and wins over a running cooking. In the latter case the call also shows the refusal notice, so
// it should be made only when the page is about to be opened.
int SprindoAutomatedViewController::cookingScreenInstead()
{
    // A cleaning keeps the oven: the refusal says so and leads to it.
    CookingManager* cooking = d->executor();
    if (cooking && !cooking->mayStartCooking())
        return Q9ScreenSwitcher::Cleaning;
    return d->anotherCookingRuns() ? d->refuse() : -1;
}

// ----------------------------------------------------------- state machine

void SprindoAutomatedViewController::Private::buildMachine()
{
    using namespace StateMachineUtil;
    using S = EntryExitState;
    SprindoAutomatedViewController* c = controller;
    NotificationManager* notes = notifications;
    auto name = [](QState* state, const char* text) {
        state->setObjectName(QString::fromLatin1(text));
        return state;
    };

    // ---- actions
    auto stopNotification = [notes] { notes->stopNotification(); };
    auto stopProgress = [this] { progressTimer->stop(); };
    // Decides how the page begins, in a fixed order: permission, resumed cooking, door,
    // temperature. The branches past the first emit a signal that a transition of AutoPreheatCheck
    // or AutoPreheatPhase waits for.
    auto check = [this, c] {
        // No transition follows the dialog. The machine stays in the check until the error is
        // acknowledged, which enters the phase again and repeats all tests.
        if (!automatedAllowed()) {
            emit c->showErrorDialogTriggered();
            return;
        }
        // A cooking resumed after a power loss goes on at once.
        if (parallel->isWarmstart()) {
            emit c->autoPreheatCheckToWarmstartCooking();
            return;
        }
        updateLeadProduct();
        if (oven->isDoorOpen()) {
            emit c->requestCloseDoorTriggered();
            return;
        }
        if (belowBand()) {
            // The machine finishes this entry action before it takes the transition the signal
            // asks for, so the start temperature is stored by the time AutoPreheat is entered.
            emit c->autoPreheatRequested();
            preheatStartTemperature = chamber();
            return;
        }
        emit c->autoPreheatNotNeeded();
    };
    auto startPreheat = [this, c] {
        // Heating begins only when this single shot ends. If the door opens earlier, AutoPreheat
        // is left and with it the handler of the timeout, so a late timeout starts nothing.
        twoSecondTimer->start();
        emit c->showAutoPreheatTriggered();
        preheatTargetTemperature = preheatTemperature;
        progressTimer->start();
    };
    auto closeDoorPrompt = [c, notes] {
        emit c->showCloseDoorTriggered();
        notes->notify(NotificationManager::CookingDoorOpen);
    };
    // Ends the preparation and then runs a holding step on the executor itself, so the chamber
    // stays warm until the door opens or the sleep timer ends.
    auto readyAndWaiting = [this, c] {
        if (!automatedAllowed()) {
            emit c->showErrorDialogTriggered();
            return;
        }
        emit c->showReadyAndWaitingTriggered();
        emit sprindo->readyForCooking();
        sleepTimer->start();
        parallel->stopPreparation();
        holdingRecipe = Recipe::createSingleStep(CookingEnums::Convection, preheatTemperature, idleTimeUntilSleep,
                                                 HoldingFanSpeed, 0);
        holdingRun = 0;
        holdingEndedUnasked = false;
        if (CookingManager* cooking = executor()) {
            // The run number tells whether the start was accepted. If it goes from 7 to 8, run 8
            // is the holding step; if it stays 7, holdingRun is 0 and endWaiting will not stop a
            // run that belongs to something else.
            const quint64 before = cooking->currentRun();
            cooking->startCooking(&holdingRecipe);
            holdingRun = cooking->currentRun() != before ? cooking->currentRun() : 0;
        }
        // A door that is already open sends no further doorOpened, so this signal takes the
        // machine to Loading instead.
        if (oven->isDoorOpen())
            emit c->showLoadingTriggered();
    };
    // The exit action of ReadyAndWaiting, whatever the way out. It also runs on the way to
    // SleepCountdown, so the holding step has been stopped while that state watches the chamber
    // cool.
    auto endWaiting = [this] {
        sleepTimer->stop();
        // A holding step that has ended (the board reset, its record given
        // up) is not stopped again.
        if (holds())
            executor()->stopCooking();
        holdingRun = 0;
    };
    // Takes back the readyForCooking that ReadyAndWaiting sent and switches the lamp off; the exit
    // action of SleepMode switches it on again.
    auto sleep = [this, c] {
        parallel->stopPreparation();
        emit c->showSleepModeTriggered();
        emit sprindo->noLongerReadyForCooking();
        oven->setLampState(false);
    };
    auto lampOn = [this] { oven->setLampState(true); };
    // A first, mild prompt. If the door is still open when the timer ends, NotReadyDoorOpen
    // follows with the door prompt and its own sound.
    auto dontLoadPrompt = [this, c, notes] {
        emit c->showDontLoadNotReadyTriggered();
        notes->notify(NotificationManager::Notice);
        doorOpenTimer->start();
    };
    auto endDontLoadPrompt = [this, notes] {
        doorOpenTimer->stop();
        notes->stopNotification();
    };
    auto loading = [this, c] {
        if (!automatedAllowed()) {
            emit c->showErrorDialogTriggered();
            return;
        }
        if (traysEmpty())
            emit c->showLoadingTriggered();
        else
            emit c->showTraysTriggered();
        doorOpenTimer->start();
    };
    // Each selection starts the door time again, so the cook is asked to close the door only after
    // a pause in loading.
    auto loadingUpdate = [this, c] {
        doorOpenTimer->start();
        emit c->showTraysTriggered();
    };
    // Runs on leaving Loading and so before CookingRunning is entered, whose first progress needs
    // the probe's start and target. Time-based recipes need neither, and with no shelf loaded the
    // earlier values stay.
    auto endLoading = [this] {
        doorOpenTimer->stop();
        const int first = trays()->getFirstLoadedTray();
        if (first < 0)
            return;
        const Recipe& recipe = trays()->getTray(first).getCompensatedRecipe();
        if (recipe.isTimeBased(0))
            return;
        preheatStartTemperature = core();
        if (const Step* step = recipe.getNextCtcStep(0))
            preheatTargetTemperature = step->getCTC();
    };
    // Runs at each entry of CookingRunning, also when the cook comes back from a door prompt, so
    // startCooking() is called with shelves possibly cooking already. Progress is worked out once
    // here so that the page does not wait for the first timer tick.
    auto startCooking = [this, c] {
        parallel->startCooking();
        cookingProgress();
        updateLeadProduct();
        emit c->showCookingProgressTriggered();
        progressTimer->start();
        sprindo->updateAvailableRecipes();
        recipeModel->setRecipes(sprindo->getAvailableRecipes());
        // The resumed cooking runs now: later checks of this page start
        // afresh instead of going straight back to cooking.
        if (parallel->isWarmstart())
            parallel->setWarmstart(false);
        // The door may have been open since before this state, and then no doorOpened will come.
        // The signal leads to CookingDoorOpen, after a power loss or not.
        if (oven->isDoorOpen())
            emit c->warmstartCloseDoorRequested();
    };
    auto dontLoadWhileCooking = [c, notes] {
        emit c->showDontLoadNotReadyTriggered();
        notes->notify(NotificationManager::CookingDoorOpen);
    };
    auto finished = [this, c] {
        if (sprindo->getProgressMode() >= 1)
            emit c->showCookingFinishedTriggered();
    };
    auto recipeNotAllowed = [c, notes] {
        emit c->showRecipeNotAllowedTriggered();
        notes->notify(NotificationManager::CleaningDoorOpen);
    };
    // Entered while another cooking holds the oven: nothing goes to the
    // board, now or when the page is left.
    auto anotherCooking = [this, c] { emit c->anotherCookingRunning(refuse() == Q9ScreenSwitcher::Retherm); };
    // Tied to the transition out of the page, not to an exit action, so a shutdown does not run
    // it. Shelves are cleared before the tray model updates, so its rows show them empty.
    auto resetOnLeaving = [this, notes] {
        if (parallel->isCooking() || parallel->isPreparing())
            parallel->cancelCooking();
        parallel->clearTrays();
        trayModel->updateAll();
        sprindo->selectGroup(QString());
        sprindo->selectRecipe(QString());
        notes->stopNotification();
    };

    // ---- states
    auto* unconfigured = name(new QState(machine), "Unconfigured");
    auto* inScreen = name(new QState(machine), "InScreen");
    auto* outOfScreen = name(new QState(machine), "OutOfScreen");
    auto* shutDown = name(new QState(machine), "ShutDown");
    // A child of InScreen, so a shutdown is handled as elsewhere. It has its own transition for
    // screenExited, which wins over its parent's and so leaves the other cooking's shelves and
    // selection untouched.
    auto* anotherCookingState = name(new S(anotherCooking, inScreen), "AnotherCooking");
    auto* autoPreheatPhase = name(new QState(inScreen), "AutoPreheatPhase");
    auto* autoPreheatCheck = name(new S(check, autoPreheatPhase), "AutoPreheatCheck");
    auto* autoPreheat = name(new S(startPreheat, stopProgress, autoPreheatPhase), "AutoPreheat");
    // The same prompt serves four states. They are kept apart because closing the door leads on
    // differently: to a new check, to cooking or to waiting.
    auto* autoPreheatDoorOpen = name(new S(closeDoorPrompt, stopNotification, autoPreheatPhase), "AutoPreheatDoorOpen");
    // Groups waiting and sleep countdown, so an opened door leads to Loading from both with one
    // transition.
    auto* ready = name(new QState(inScreen), "Ready");
    auto* readyAndWaitingState = name(new S(readyAndWaiting, endWaiting, ready), "ReadyAndWaiting");
    auto* sleepCountdown = name(new S([this] { tenSecondTimer->start(); }, [this] { tenSecondTimer->stop(); }, ready),
                                "SleepCountdown");
    auto* sleepMode = name(new S(sleep, lampOn, inScreen), "SleepMode");
    auto* dontLoadNotReady = name(new S(dontLoadPrompt, endDontLoadPrompt, inScreen), "DontLoadNotReady");
    auto* notReadyDoorOpen = name(new S(closeDoorPrompt, stopNotification, inScreen), "NotReadyDoorOpen");
    auto* loadingState = name(new S(loading, endLoading, inScreen), "Loading");
    auto* loadingDoorOpen = name(new S(closeDoorPrompt, stopNotification, inScreen), "LoadingDoorOpen");
    auto* cookingRunning = name(new S(startCooking, stopProgress, inScreen), "CookingRunning");
    auto* cookingDoorOpen = name(new S(closeDoorPrompt, stopNotification, inScreen), "CookingDoorOpen");
    auto* dontLoadWhileCookingState =
        name(new S(dontLoadWhileCooking, stopNotification, inScreen), "DontLoadWhileCooking");
    auto* cookingFinished = name(new S(finished, inScreen), "CookingFinished");
    auto* wrongTrayRecipes = name(new S([c] { emit c->showRecipesTriggered(); }, inScreen), "WrongTrayRecipes");
    auto* recipeNotAllowedState = name(new S(recipeNotAllowed, stopNotification, inScreen), "RecipeNotAllowed");

    machine->setInitialState(unconfigured);
    inScreen->setInitialState(autoPreheatPhase);
    // Entering the phase thus means running the check again. Many transitions lead back here for
    // that reason instead of naming a step of their own.
    autoPreheatPhase->setInitialState(autoPreheatCheck);
    ready->setInitialState(readyAndWaitingState);

    // ---- event sources
    QObject* door = oven;
    QObject* errorSource = errors();
    // These are signals given by name, so the compiler does not check them: renaming one in its
    // class breaks the transition only at run time.
    const char* doorOpened = SIGNAL(doorOpened());
    const char* doorClosed = SIGNAL(doorClosed());
    const char* timeout = SIGNAL(timeout());
    const char* managerRecipeSelected = SIGNAL(recipeSelected(QString));
    const char* managerTraySelected = SIGNAL(traySelected(int));
    const char* trayUnloaded = SIGNAL(trayUnloaded(int));
    // Adds nothing without an error handler. The guard is optional; where given, it is asked at
    // the moment of the acknowledgement.
    auto onErrorAcknowledged = [errorSource](QState* from, QAbstractState* to, std::function<bool()> guard = {}) {
        if (errorSource)
            addTransition(from, errorSource, SIGNAL(errorAcknowledged()), to, std::move(guard));
    };
    auto act = [](QAbstractTransition* transition, std::function<void()> action) {
        addTransitionAction(transition, std::move(action));
    };
    auto empty = [this] { return traysEmpty(); };
    auto loaded = [this] { return !traysEmpty(); };
    auto noConflicts = [this] { return !conflicts(); };
    auto withConflicts = [this] { return conflicts(); };

    auto busy = [this] { return anotherCookingRuns(); };
    // Of several transitions for one signal the first whose guard holds is taken. The narrower
    // case has to come before the next line, whose guard is true for it as well.
    addTransition(unconfigured, door, SIGNAL(configured()), anotherCookingState,
                  [this, busy] { return shown() && busy(); });
    addTransition(unconfigured, door, SIGNAL(configured()), inScreen, [this] { return shown(); });
    addTransition(unconfigured, door, SIGNAL(configured()), outOfScreen, [this] { return !shown(); });

    act(addTransition(inScreen, c, SIGNAL(screenExited()), outOfScreen), resetOnLeaving);
    addTransition(inScreen, door, SIGNAL(shuttingDown()), shutDown);
    // The order counts here too: the transition below has no guard and would take each entry if it
    // came first.
    addTransition(outOfScreen, c, SIGNAL(screenEntered()), anotherCookingState, busy);
    addTransition(outOfScreen, c, SIGNAL(screenEntered()), inScreen);
    // The other cooking's oven, selection and sounds stay as they are.
    addTransition(anotherCookingState, c, SIGNAL(screenExited()), outOfScreen);
    addTransition(outOfScreen, door, SIGNAL(shuttingDown()), shutDown);

    // ---- reaching the holding temperature
    onErrorAcknowledged(autoPreheatPhase, autoPreheatPhase);
    act(addTransition(autoPreheatPhase, c, SIGNAL(autoPreheatFinished()), ready),
        [this] { notifications->notifyTimed(NotificationManager::Notice, preheatNotificationTime); });
    addTransition(autoPreheatPhase, c, SIGNAL(autoPreheatCanceled()), sleepMode);
    addTransition(autoPreheatPhase, door, doorOpened, autoPreheatDoorOpen);
    addTransition(autoPreheatPhase, c, SIGNAL(requestCloseDoorTriggered()), autoPreheatDoorOpen);
    addTransition(autoPreheatPhase, c, SIGNAL(autoPreheatNotNeeded()), ready);
    addTransition(autoPreheatPhase, c, SIGNAL(autoPreheatRequested()), autoPreheat);
    // A handler has no target, so the state is not left and its entry actions do not run again. It
    // sits on the whole phase, though the progress timer is started only in AutoPreheat.
    act(addHandler(autoPreheatPhase, progressTimer, timeout), [this] { preheatProgress(); });
    addTransition(autoPreheatCheck, c, SIGNAL(autoPreheatCheckToWarmstartCooking()), cookingRunning);
    act(addHandler(autoPreheat, twoSecondTimer, timeout), [this] { parallel->prepareForCooking(); });
    addTransition(autoPreheatDoorOpen, door, doorClosed, autoPreheatPhase);

    // ---- ready, sleeping
    act(addTransition(ready, door, doorOpened, loadingState), stopNotification);
    // Waiting does not lead straight to sleep: the countdown first lets the chamber fall below the
    // band, so an oven still warm enough can be loaded without heating again.
    addTransition(ready, sleepTimer, timeout, sleepCountdown);
    addTransition(readyAndWaitingState, c, SIGNAL(showLoadingTriggered()), loadingState);
    addTransition(sleepCountdown, tenSecondTimer, timeout, sleepMode, [this] { return belowBand(); });
    addTransition(sleepMode, c, SIGNAL(autoPreheatRequested()), autoPreheatPhase);
    addTransition(sleepMode, door, doorOpened, dontLoadNotReady);
    addTransition(sleepMode, c, SIGNAL(wakeUpClicked()), autoPreheatPhase);
    addTransition(dontLoadNotReady, door, doorClosed, autoPreheatPhase);
    addTransition(dontLoadNotReady, doorOpenTimer, timeout, notReadyDoorOpen);
    addTransition(notReadyDoorOpen, door, doorClosed, autoPreheatPhase);

    // ---- loading
    addTransition(loadingState, doorOpenTimer, timeout, loadingDoorOpen, [this] { return oven->isDoorOpen(); });
    // The three guards for the closed door exclude each other and leave no gap: empty and cold
    // heats, empty and warm waits, loaded cooks.
    addTransition(loadingState, door, doorClosed, autoPreheatPhase, [this] { return traysEmpty() && belowBand(); });
    addTransition(loadingState, door, doorClosed, ready, [this] { return traysEmpty() && !belowBand(); });
    addTransition(loadingState, door, doorClosed, cookingRunning, loaded);
    for (const char* selection : { managerRecipeSelected, managerTraySelected, trayUnloaded })
        act(addHandler(loadingState, sprindo, selection), loadingUpdate);
    addTransition(loadingState, c, SIGNAL(recipeTrayWrongClicked(int)), wrongTrayRecipes);
    addTransition(loadingState, sprindo, SIGNAL(trayRecipeIncompatible(int, QString)), recipeNotAllowedState);

    addTransition(loadingDoorOpen, door, doorClosed, ready, empty);
    addTransition(loadingDoorOpen, door, doorClosed, cookingRunning, loaded);
    // Returning to Loading runs its entry action, which shows the shelves or the loading hint and
    // starts the door time again.
    for (const char* selection : { managerRecipeSelected, managerTraySelected, trayUnloaded })
        addTransition(loadingDoorOpen, sprindo, selection, loadingState);

    // ---- cooking
    // A shelf loaded and waiting for its start starts at the next door
    // closing: heating up again would hold the oven under it.
    onErrorAcknowledged(cookingRunning, autoPreheatPhase,
                        [this] { return !parallel->isCooking() && !parallel->isTrayLoading(); });
    // Targets InScreen as a whole, so the page begins again with its initial states and the
    // preheat check.
    addTransition(cookingRunning, parallel, SIGNAL(cookingInterrupted()), inScreen);
    addTransition(cookingRunning, parallel, SIGNAL(cookingFinished()), cookingFinished);
    // One finished shelf is enough for the finished page. Others may still cook, which is why a
    // closing door there asks isCooking() to choose between cooking and a new check.
    addTransition(cookingRunning, parallel, SIGNAL(trayFinished(int)), cookingFinished);
    act(addHandler(cookingRunning, progressTimer, timeout), [this] { cookingProgress(); });
    act(addHandler(cookingRunning, c, SIGNAL(trayCanceled(int))), [this] { sprindo->selectTray(canceledTray); });
    // Stands before the general doorClosed handler further down: with the last shelf gone the page
    // checks the oven again instead of showing progress.
    addTransition(cookingRunning, door, doorClosed, autoPreheatPhase, empty);
    // Tested before the doorOpened handler that offers loading: when no recipe fits now, or an
    // error forbids cooking or loading, the cook is told not to load.
    addTransition(cookingRunning, door, doorOpened, dontLoadWhileCookingState, [this] {
        return sprindo->getAvailableRecipes().isEmpty() || !automatedAllowed() || !loadingAllowed();
    });
    act(addHandler(cookingRunning, door, doorOpened), [this, c] {
        doorOpenTimer->start();
        emit c->showLoadingTriggered();
    });
    addTransition(cookingRunning, sprindo, managerTraySelected, recipeNotAllowedState,
                  [this] { return !traysEmpty() && invalidTrays() > 0; });
    act(addHandler(cookingRunning, sprindo, managerTraySelected, [this] { return !traysEmpty() && invalidTrays() == 0; }),
        [c] { emit c->showTraysTriggered(); });
    addTransition(cookingRunning, doorOpenTimer, timeout, cookingDoorOpen);
    act(addHandler(cookingRunning, door, doorClosed), [this, c] {
        doorOpenTimer->stop();
        emit c->showCookingProgressTriggered();
    });
    addTransition(cookingRunning, c, SIGNAL(warmstartCloseDoorRequested()), cookingDoorOpen);
    addTransition(cookingRunning, parallel, SIGNAL(trayCanceled(int)), autoPreheatPhase, empty);

    // Has to precede the transition without guard: if the cooking ended while the door was open,
    // entering CookingRunning would start one again.
    addTransition(cookingDoorOpen, door, doorClosed, ready, [this] { return !parallel->isCooking(); });
    addTransition(cookingDoorOpen, door, doorClosed, cookingRunning);

    addTransition(dontLoadWhileCookingState, sprindo, trayUnloaded, ready, empty);
    addTransition(dontLoadWhileCookingState, door, doorClosed, cookingRunning, loaded);
    addTransition(dontLoadWhileCookingState, door, doorClosed, autoPreheatPhase, empty);
    addTransition(dontLoadWhileCookingState, sprindo, managerTraySelected, recipeNotAllowedState);

    addTransition(cookingFinished, parallel, SIGNAL(cookingFinishedConfirmed()), ready);
    act(addHandler(cookingFinished, door, doorOpened), stopNotification);
    addTransition(cookingFinished, door, doorClosed, cookingRunning, [this] { return parallel->isCooking(); });
    addTransition(cookingFinished, door, doorClosed, autoPreheatPhase, [this] { return !parallel->isCooking(); });

    // ---- correcting a shelf, recipes that cannot share the oven
    act(addTransition(wrongTrayRecipes, c, SIGNAL(recipeSelected(QString)), loadingState), [this] {
        // The handler has already selected the recipe: it goes onto the shelf.
        if (wrongTrayIndex >= 0)
            sprindo->selectTray(wrongTrayIndex);
    });
    auto deleted = [this, c] {
        wrongTrayIndex = -1;
        emit c->showTraysTriggered();
    };
    act(addTransition(wrongTrayRecipes, c, SIGNAL(recipeTrayWrongDeleteClicked()), loadingState, noConflicts),
        deleted);
    act(addTransition(wrongTrayRecipes, c, SIGNAL(recipeTrayWrongDeleteClicked()), recipeNotAllowedState,
                      withConflicts),
        deleted);
    // Going back undoes the correction: the recipe that stood on the shelf is added again. Whether
    // shelves conflict is tested before that, on the shelves as they are without it.
    act(addTransition(wrongTrayRecipes, c, SIGNAL(back()), loadingState, noConflicts), [this] {
        if (pendingRecipe.isValid()) {
            parallel->addRecipe(pendingRecipe, wrongTrayIndex);
            pendingRecipe = Recipe();
        }
    });
    act(addTransition(wrongTrayRecipes, c, SIGNAL(back()), recipeNotAllowedState, withConflicts), [this] {
        // A shelf that had no recipe gets none back: an empty recipe would
        // stand on it as one that does not fit.
        if (pendingRecipe.isValid())
            parallel->addRecipe(pendingRecipe, wrongTrayIndex);
    });

    act(addTransition(recipeNotAllowedState, sprindo, trayUnloaded, loadingState, noConflicts), stopNotification);
    addTransition(recipeNotAllowedState, c, SIGNAL(recipeTrayWrongClicked(int)), wrongTrayRecipes,
                  [this] { return wrongTrayIndex >= 0; });
    // Closing the door moves on only with valid shelves, to cooking, or with empty ones, to
    // waiting. With a recipe that does not fit still loaded neither guard holds and the page
    // stays.
    addTransition(recipeNotAllowedState, door, doorClosed, cookingRunning,
                  [this] { return !traysEmpty() && invalidTrays() == 0; });
    addTransition(recipeNotAllowedState, door, doorClosed, ready, empty);

    // ---- a run of the page ended without the cook (the board reset, or its
    // record given up): nothing of it is ready, nothing is sent, and nothing
    // heats by itself. The page rests, says why until the cook confirms,
    // and its Warm up starts over.
    using UnaskedEnd::Ended;
    const char* endedUnasked = SIGNAL(cookingEndedUnasked(bool));
    act(addTransition(inScreen, parallel, endedUnasked, sleepMode), [this] { tellEndedUnasked(Ended::Shelves); });
    // The inner state's transition wins over the one on InScreen, so an end during heating is told
    // as such and not as an end of the shelves' cooking.
    act(addTransition(autoPreheatPhase, parallel, endedUnasked, sleepMode),
        [this] { tellEndedUnasked(Ended::Preheat); });
    if (CookingManager* cooking = executor()) {
        // The holding step runs on the executor, so its end comes from there. The guard lets
        // through only an end recorded beforehand by the cookingEndedUnasked handler; the action
        // then clears the flag so that it counts once.
        act(addTransition(readyAndWaitingState, cooking, SIGNAL(cookingCanceled()), sleepMode,
                          [this] { return holdingEndedUnasked; }),
            [this] {
                holdingEndedUnasked = false;
                tellEndedUnasked(Ended::KeepingWarm);
            });
    }
}

// Compiled here rather than with the library's other moc code: a program
// that does not use the class (the recipe editor) does not link it.
#include "moc_SprindoAutomatedViewController.cpp"
