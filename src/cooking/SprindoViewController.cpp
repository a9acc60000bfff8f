/*
 * Runs the quick-start pages of the oven: choosing a group and recipe, preparing the oven, loading
 * shelves, and following the cooking. A hierarchical state machine picks the page. Signals from
 * the view first reach plain handlers that update the private state; the machine's guards then
 * read that state to choose a transition, and entry actions command the parallel cooking manager
 * and emit signals telling the view what to show. Handlers must therefore be connected before the
 * machine is built. Runs begun outside quick start are told apart by their origin, and get a state
 * that sends the oven nothing.
 */
#include "cooking/SprindoViewController.h"

#include "cookbook/Cookbook.h"
#include "cookbook/CookbookManager.h"
#include "cookbook/ProductGroup.h"
#include "cookbook/Recipe.h"
#include "cookbook/Step.h"
#include "cooking/CookingEnums.h"
#include "cooking/CookingManager.h"
#include "cooking/CookingPermissions.h"
#include "cooking/ManualPreparePolicy.h"
#include "cooking/ParallelCookingManager.h"
#include "cooking/SprindoAutomatedViewController.h"
#include "cooking/SprindoGroupsModel.h"
#include "cooking/SprindoManager.h"
#include "cooking/SprindoRecipeModel.h"
#include "cooking/SprindoTrayModel.h"
#include "cooking/TrayManager.h"
#include "cooking/UnaskedEnd.h"
#include "core/BaseView.h"
#include "core/NotificationManager.h"
#include "core/Q9ScreenSwitcher.h"
#include "core/SettingsGroup.h"
#include "core/SettingsInterface.h"
#include "core/StateMachineUtil.h"
#include "core/TimerImplementation.h"
#include "errors/ErrorHandler.h"
#include "oven/Oven.h"
#include "oven/TemperatureValues.h"
#include "ovenconfig/OvenConfigManager.h"

#include <QQmlEngine>
#include <QStateMachine>

#include <cmath>
#include <optional>

namespace {

// Seconds, like the other intervals here that feed a timer: the constructor and reconfigure()
// multiply by 1000, so 900 becomes 900000 ms, a quarter of an hour.
constexpr int DefaultIdleTimeUntilSleep = 900;
constexpr int DefaultIdleLoadingInterval = 20;
constexpr int DefaultLoadingDoorOpenTime = 45;
constexpr int DefaultPreheatNotificationTime = 5;
constexpr int DefaultPreheatHoldingTime = 5;
// In the same unit as the chamber reading, because it is added to and subtracted from temperatures
// without conversion.
constexpr int DefaultPreheatTolerance = 4000;
// How long the short notice sounds when the shelves may be loaded.
constexpr int ShortNoticeSeconds = 5;

// NaN has a test of its own because each comparison with it is false: it would pass both range
// checks and reach the progress display. Otherwise -0.2 gives 0, 1.3 gives 1, and 0.4 is returned
// unchanged.
float clampedFraction(float value)
{
    if (std::isnan(value) || value < 0.0f)
        return 0.0f;
    return value > 1.0f ? 1.0f : value;
}

// The timers are created without a parent; the constructor they are passed to adopts them. All
// seven members must be filled, since that constructor uses each pointer without a null check.
SprindoViewController::Timers realTimers()
{
    return { new TimerImplementation, new TimerImplementation, new TimerImplementation, new TimerImplementation,
             new TimerImplementation, new TimerImplementation, new TimerImplementation };
}

} // namespace

// State and helpers behind the controller. The machine's actions and guards capture a pointer to
// this struct, so it has to outlive the machine; the controller's destructor sees to that order.
struct SprindoViewController::Private
{
    explicit Private(SprindoViewController* owner) : controller(owner) {}

    // May be null, without a manager or when the manager has no current cookbook. Callers test the
    // result before use.
    Cookbook* cookbook() const { return cookbookManager ? cookbookManager->getCurrentCookbook() : nullptr; }
    TrayManager* trays() const { return parallel->getTrayManager(); }
    CookingManager* executor() const { return parallel->getCookingManager(); }
    ErrorHandler* errors() const { return sprindo->getErrorHandler(); }
    // Without temperature values the chamber reads 0, so an oven that gives no reading is treated
    // as cold: the holding check then asks for heat whenever the target lies above the tolerance.
    int chamber() const
    {
        const TemperatureValues* values = oven->getTemperatureValues();
        return values ? values->getChamber() : 0;
    }
    bool doorOpen() const { return oven->isDoorOpen(); }
    bool shown() const { return controller->isInScreen(); }
    bool traysLoading() const { return trays()->getNumOfTraysInState(Tray::Loading) > 0; }
    bool quickStartDrives() const;
    bool anotherCookingRuns() const;
    // Says why quick start stays out; the screen of the running cooking.
    int refuse() const;
    bool traysFinished() const { return trays()->getNumOfTraysInState(Tray::Finished) > 0; }

    // Looked up by id each time: the cookbook's objects are replaced when it
    // is reloaded.
    ProductGroup* selectedGroup() const
    {
        const Cookbook* book = cookbook();
        return book && !selectedGroupId.isEmpty() ? book->getProductGroupById(selectedGroupId) : nullptr;
    }
    Recipe* selectedRecipe() const
    {
        const Cookbook* book = cookbook();
        return book && !selectedRecipeId.isEmpty() ? book->getRecipeById(selectedRecipeId) : nullptr;
    }

    int holdingTemperature(bool withFallback) const;
    void setHoldingTarget();
    void keepWarm();
    bool errorDialogFirst();
    void updateRecipes();
    void refreshWhileShown();
    void cookbookReload();
    void computeProgress();
    void updateCookingProgress();
    void abortCooking();
    void resetAll();
    void clearTrays();
    // The parallel cooking manager clears its trays without a signal per
    // tray: the shelf list rereads every row after these.
    void clearParallelTrays();
    void cancelParallelCooking();
    void closeDoorPrompt();
    void endDoorPrompt();
    void prepareRecipe();
    // The executor's run of the oven's preparation for the chosen recipe is
    // over although the page still waits for it: the board ended it (a
    // reset) or its record was given up. (The cook's cancel leaves the wait
    // before the run ends.)
    bool preparationEnded() const;
    // The executor refused the preparation: no run of it began.
    bool preparationRefused() const { return preparationRun == 0; }
    // Why, when the board ended it (a reset) or the panel gave it up.
    void tellPreparationEnded(bool cooldown, std::optional<bool> boardReset = std::nullopt);
    // A run of quick start ended without the cook: the page says so until
    // the cook confirms, and nothing heats by itself meanwhile.
    void tellEndedUnasked(const QString& message);
    void tellEndedUnasked(UnaskedEnd::Ended ended, UnaskedEnd::Next next);
    // The page leaves its cooking as on the cook's cancel, but sends nothing:
    // the run has ended already.
    void leaveEndedCooking();

    void onRecipeSelected(const QString& id);
    void onGroupSelected(const QString& id);
    void onTraySelected(int index);
    void onErrorDetected();
    void onErrorCleared();
    void setProgress(float progress);

    void buildMachine();

    // Back pointer to the owner of this struct, used to emit its signals; not deleted here.
    SprindoViewController* controller;
    // This and the next four pointers come from the constructor's arguments and are not owned. Of
    // these, cookbookManager may be null and is tested; parallel, oven and notifications are used
    // unchecked.
    ParallelCookingManager* parallel = nullptr;
    SprindoManager* sprindo = nullptr;
    CookbookManager* cookbookManager = nullptr;
    Oven* oven = nullptr;
    NotificationManager* notifications = nullptr;
    // Repeating; runs while a preparation or a cooking is followed, and each timeout recomputes
    // the progress.
    Timer* progressTimer = nullptr;
    // Single shot, restarted by the cook's choices. Its timeout on a selection page turns the
    // heating off but does not yet open the sleep page; tenSecondTimer decides that.
    Timer* sleepTimer = nullptr;
    Timer* idleLoadingTimer = nullptr;
    // Single shot: the time the door may stay open for loading before the cook is asked to close
    // it.
    Timer* doorOpenTimer = nullptr;
    // Repeating test, after the idle time has run out, whether the chamber has cooled enough for
    // sleep mode. A new choice by the cook stops it.
    Timer* tenSecondTimer = nullptr;
    // Delay between showing the preheat page and starting the heating.
    Timer* twoSecondTimer = nullptr;
    // Delay between opening the door on a finished smoker cooking and the prompt to take the box
    // out.
    Timer* fifteenSecondTimer = nullptr;
    SprindoGroupsModel* groupsModel = nullptr;
    SprindoRecipeModel* recipeModel = nullptr;
    SprindoTrayModel* trayModel = nullptr;
    // Shared with the parallel manager through setPreparePolicy(). setHoldingTarget() writes into
    // this same object instead of installing a new one.
    QSharedPointer<ManualPreparePolicy> preparePolicy;
    int itemsPerRow = 0;
    bool isSplitScreen = false;
    bool enableBackgroundTemperature = true;
    // A fixed holding temperature from the settings; 0 means none is set, and holdingTemperature()
    // then takes it from the group or the cookbook.
    int preheatTemperature = 0;
    int preheatTolerance = DefaultPreheatTolerance;
    int preheatHoldingTime = DefaultPreheatHoldingTime;
    // Where the progress bar starts. During a preparation it is the chamber temperature at its
    // beginning; for a core-temperature shelf it is reused for the lowest probe reading seen.
    int preheatStartTemperature = 100;
    // Where the progress bar ends, and the temperature the page shows. Both the holding target and
    // the recipe's first temperature are stored here; recipePreheat says which one it is.
    int preheatTargetTemperature = 100;
    int idleTimeUntilSleep = DefaultIdleTimeUntilSleep;
    int idleLoadingInterval = DefaultIdleLoadingInterval;
    int preheatNotificationTime = DefaultPreheatNotificationTime;
    int loadingDoorOpenTime = DefaultLoadingDoorOpenTime;
    float cookingProgress = 0;
    int remainingTime = 0;
    float tempDiff = 30000.0f;
    // The preheat under way (or last) is for the chosen recipe.
    bool recipePreheat = false;
    // A snapshot taken by updateRecipes() and dropped by clearTrays(). The guards for a closing
    // door on the selection pages read it, so a change to the shelves counts there only once
    // updateRecipes() has run.
    bool isSomethingLoaded = false;
    bool isSomethingAvailable = false;
    // Set as soon as the prompt to insert the box opens, not when the cook confirms, and cleared
    // when the prompt to remove it opens or the shelves are cleared. It decides whether leaving a
    // page leads past the removal prompt.
    bool smokerBoxInserted = false;
    bool automatedCookingAvailable = false;
    QString selectedRecipeId;
    QString selectedGroupId;
    int lastSelectedTray = 0;
    bool isSmokerRecipe = false;
    // Describes the chosen recipe, whereas isBatchCooking says that the shelves have really been
    // filled as one batch.
    bool isBatchRecipe = false;
    bool recipeNeedsPreheat = false;
    bool recipeNeedsCooldown = false;
    bool isBatchCooking = false;
    // Set once the first holding check gets past a pending error dialog, and kept from then on.
    // Until then, leaving the screen stops sounds but resets no shelves.
    bool screenStarted = false;
    bool isGroupsDisabled = false;
    // Holds a group's name, not its id; when it is not empty and the cookbook has such a group,
    // the group page passes straight on to that group's recipes.
    QString forceProductGroup;
    QString uiState;
    // An error dialog that became due during a cooking and waits for the next page that asks
    // errorDialogFirst().
    bool errorDialogPending = false;
    // Remembers that automated cooking was lost while the pages were hidden, so that its return
    // can be told once they are shown.
    bool automatedCookingInterrupted = false;
    // The executor's run was started while neither quick-start page was
    // shown and no quick-start cooking was under way: a manual cooking.
    bool foreignRun = false;
    // The executor's run that prepares the oven for the chosen recipe
    // (CookingManager::currentRun()); 0 when the last preparation began none.
    quint64 preparationRun = 0;
    // Empty while the cook has nothing to confirm.
    QString endedUnaskedMessage;
    // Whether the last run of quick start that ended without the cook was
    // ended by a board reset (else given up).
    bool endedByReset = false;
    // A run ended without the cook: keeping warm waits for the cook's next
    // choice (a recipe, or warming the oven up).
    bool heatWithheld = false;
    QStateMachine* machine = nullptr;
};

// ------------------------------------------------------- another cooking

bool SprindoViewController::Private::quickStartDrives() const
{
    return parallel->isPreparing() || parallel->isCooking() || parallel->isWarmstart()
        || SprindoViewController::quickStartShown(controller);
}

bool SprindoViewController::Private::anotherCookingRuns() const
{
    // A run that quick start stopped is still under way until the board
    // reports it stopped: only the run's origin tells it from another.
    CookingManager* cooking = executor();
    // The origin flag alone is not enough: it keeps its value after the run has ended, until the
    // next start overwrites it. The executor must also be cooking or in its prestep.
    return foreignRun && cooking && (cooking->isCooking() || cooking->isInPrestep());
}

// Shows the notice as a side effect and returns the screen to go to. It uses the executor without
// a null check, so it may be called only after anotherCookingRuns() was true; both callers keep to
// that.
int SprindoViewController::Private::refuse() const
{
    notifications->showMessage(tr("A cooking is running. Stop it before you use quick start."), BusyNoticeSeconds);
    return cookingScreenOf(executor()->getCurrentRecipe());
}

// ------------------------------------------------------------ shared steps

int SprindoViewController::Private::holdingTemperature(bool withFallback) const
{
    // The first source that applies wins: the fixed setting, then the selected group, then the
    // whole cookbook. With no setting, a group value of 0 and a cookbook value of 120, the result
    // is 120 with fallback and 0 without. Comparisons with the chamber use the fallback; the
    // target handed to the policy does not.
    if (preheatTemperature != 0)
        return preheatTemperature;
    const Cookbook* book = cookbook();
    const int fromBook = book ? book->getLowestTemperature() : 0;
    if (const ProductGroup* group = selectedGroup()) {
        const int fromGroup = group->getLowestTemperature();
        return withFallback && fromGroup == 0 ? fromBook : fromGroup;
    }
    return fromBook;
}

// Makes the holding temperature the current target, replacing a recipe's target left by
// prepareRecipe(). The group and recipe pages call it before keepWarm(), so the policy already
// carries the temperature when holding starts.
void SprindoViewController::Private::setHoldingTarget()
{
    const int holding = holdingTemperature(false);
    preheatTargetTemperature = holding;
    recipePreheat = false;
    emit controller->preheatTargetChanged();
    preparePolicy->setTemperature(holding);
    preparePolicy->setHoldingTime(preheatHoldingTime);
}

// Stops a running preparation in the other case rather than leaving it alone, so a page entered
// with heating switched off or withheld also ends what an earlier page began.
void SprindoViewController::Private::keepWarm()
{
    if (enableBackgroundTemperature && !heatWithheld)
        parallel->startHoldingPreparation();
    else
        parallel->stopPreparation();
}

// A true result tells the calling entry action to stop, because the dialog takes the page's place.
// The flag is dropped before the signal goes out, so one interruption gives one dialog.
bool SprindoViewController::Private::errorDialogFirst()
{
    if (!errorDialogPending)
        return false;
    errorDialogPending = false;
    emit controller->showErrorDialogTriggered();
    return true;
}

// The manager recomputes its list before it is read, and the two flags are set before the signals,
// so a view that reads the properties in response gets the new values. Call it after any change to
// the shelves, never before.
void SprindoViewController::Private::updateRecipes()
{
    sprindo->updateAvailableRecipes();
    const QList<Recipe*> recipes = sprindo->getAvailableRecipes();
    isSomethingAvailable = !recipes.isEmpty();
    isSomethingLoaded = !trays()->isEmpty();
    recipeModel->setRecipes(recipes);
    emit controller->isSomethingFinishedChanged();
    emit controller->traysChanged();
}

// Does nothing while the pages are hidden, so shelf signals from a cooking run elsewhere do not
// overwrite the target or the policy.
void SprindoViewController::Private::refreshWhileShown()
{
    if (!shown())
        return;
    updateRecipes();
    setHoldingTarget();
    emit controller->parallelCookingChanged();
}

// The chosen recipe is dropped even if the new cookbook still contains it, while the group is kept
// if its id is still found. Without a cookbook the group list becomes empty.
void SprindoViewController::Private::cookbookReload()
{
    const Cookbook* book = cookbook();
    groupsModel->setGroups(book ? book->getAllProductGroups() : QList<ProductGroup*>());
    updateRecipes();
    selectedRecipeId.clear();
    // The group stays selected while the new cookbook still has it.
    if (!selectedGroup())
        selectedGroupId.clear();
    emit controller->currentRecipeChanged();
    emit controller->currentGroupChanged();
}

void SprindoViewController::Private::setProgress(float progress)
{
    cookingProgress = clampedFraction(progress);
}

// While the oven is prepared, progress is the share of the way the chamber has covered: from 60 to
// 180, a chamber at 90 gives 30 / 120 = 0.25. Once shelves cook, the first loaded shelf stands for
// the whole cooking; with no shelf loaded the last values stay.
void SprindoViewController::Private::computeProgress()
{
    const float start = float(preheatStartTemperature);
    // Equal start and target count as done, which also avoids a division by zero. When cooling
    // from 250 to 100, a chamber at 200 gives -50 / -150, about 0.33, so one formula serves both
    // directions.
    if (parallel->isPreparing() || executor()->isInPrestep()) {
        const float target = float(preheatTargetTemperature);
        // A cool-down runs towards a lower target: the fraction is positive
        // as well.
        setProgress(std::fabs(target - start) <= 0.001f ? 1.0f : (float(chamber()) - start) / (target - start));
        return;
    }
    const int first = trays()->getFirstLoadedTray();
    if (first < 0)
        return;
    const Tray& tray = trays()->getTray(first);
    // A timed shelf knows its own percentage and remaining time; probe readings matter only for
    // the others.
    if (tray.getCompensatedRecipe().isTimeBased(0)) {
        setProgress(tray.getPercent());
        remainingTime = int(tray.getRemainingTime());
        return;
    }
    // A core-temperature shelf: from the lowest probe reading seen to the
    // shelf's own core target.
    const TemperatureValues* values = oven->getTemperatureValues();
    const int core = values ? values->getCtc() : 0;
    // A cold probe pushed into the food can first drop below the value taken at the start. With a
    // start of 30 and a reading of 12 the range begins at 12, so towards 72 a later reading of 27
    // gives 15 / 60 = 0.25.
    if (preheatStartTemperature > core)
        preheatStartTemperature = core;
    remainingTime = int(tray.getRemainingTime());
    const float from = float(preheatStartTemperature);
    const float to = float(tray.isCtcBased() ? tray.getDestinationCtc() : preheatTargetTemperature);
    setProgress(std::fabs(to - from) <= 0.001f ? 1.0f : (float(core) - from) / (to - from));
}

// Connected to the progress timer. The signal goes out on each tick, even if the fraction has not
// moved, because the remaining time may have.
void SprindoViewController::Private::updateCookingProgress()
{
    computeProgress();
    emit controller->cookingProgressChanged();
}

void SprindoViewController::Private::clearParallelTrays()
{
    parallel->clearTrays();
    trayModel->updateAll();
}

void SprindoViewController::Private::cancelParallelCooking()
{
    parallel->cancelCooking();
    trayModel->updateAll();
}

// Empties the shelves together with the flags that describe them. The loaded flag is set by hand
// since updateRecipes() is not called here; the recipe list is therefore stale until the caller
// refreshes it.
void SprindoViewController::Private::clearTrays()
{
    clearParallelTrays();
    isBatchCooking = false;
    smokerBoxInserted = false;
    isSomethingLoaded = false;
    emit controller->traysChanged();
}

// Ends quick start's cooking and tells the oven so. The parallel manager is cancelled first and
// the executor is stopped only if it still cooks afterwards; the shelves are emptied before
// updateRecipes(), so the offered recipes are worked out for an empty oven.
void SprindoViewController::Private::abortCooking()
{
    if (parallel->isPreparing() || parallel->isCooking())
        cancelParallelCooking();
    if (executor()->isCooking())
        executor()->stopCooking();
    clearTrays();
    updateRecipes();
    emit controller->traysChanged();
    notifications->stopNotification();
}

// The full reset used when the screen is left or everything is cancelled. It sends stop commands
// to the executor whoever started the run, which is why the state for another cooking must not
// come through here.
void SprindoViewController::Private::resetAll()
{
    heatWithheld = false;
    abortCooking();
    parallel->unblockTrays();
    clearParallelTrays();
    if (parallel->isCooking() || parallel->isPreparing())
        cancelParallelCooking();
    // abortCooking() stops the executor only while it cooks; a run still in its prestep is caught
    // here.
    if (executor()->isCooking() || executor()->isInPrestep())
        executor()->stopCooking();
    sprindo->clearSelection();
    emit controller->traysChanged();
    isBatchRecipe = false;
    isSmokerRecipe = false;
    recipeNeedsPreheat = false;
    recipeNeedsCooldown = false;
}

// Does nothing when the door is already closed, so it can serve both as an entry action and as the
// reaction to a timer that fires late. A smoker recipe uses a different door sound.
void SprindoViewController::Private::closeDoorPrompt()
{
    if (!doorOpen())
        return;
    emit controller->showCloseDoorTriggered();
    notifications->notify(isSmokerRecipe ? NotificationManager::CleaningDoorOpen
                                         : NotificationManager::CookingDoorOpen);
}

// The counterpart of closeDoorPrompt(). Stopping the timer matters as much as stopping the sound:
// left running, it could bring the prompt back after the door was closed.
void SprindoViewController::Private::endDoorPrompt()
{
    doorOpenTimer->stop();
    notifications->stopNotification();
}

// Starts the oven's preparation for the chosen recipe and works out whether it really began.
// Target and start are stored afterwards for the progress bar, replacing the holding target.
void SprindoViewController::Private::prepareRecipe()
{
    const Recipe* recipe = sprindo->getSelectedRecipe();
    if (!recipe)
        return;
    const quint64 before = executor()->currentRun();
    parallel->prepareForRecipe(*recipe, preheatHoldingTime);
    const quint64 run = executor()->currentRun();
    // A changed run number means that a run began: 7 before and 8 after stores 8, while 7 both
    // times stores 0, which preparationRefused() reads as a refusal. This relies on the executor
    // changing the number before prepareForRecipe() returns.
    preparationRun = run != before ? run : 0;
    preheatStartTemperature = chamber();
    preheatTargetTemperature = recipe->getFirstTemperature();
    recipePreheat = true;
    emit controller->preheatTargetChanged();
}

// With 8 stored, the preparation goes on for as long as the executor still reports 8. A stored 0
// does not count as ended, because nothing had begun.
bool SprindoViewController::Private::preparationEnded() const
{
    return preparationRun != 0 && executor()->currentRun() != preparationRun;
}

// The reason is optional because the callers differ: the executor's cancel signal does not say why
// a run ended, while the parallel manager's signal does, and then a sentence is added to the
// message.
void SprindoViewController::Private::tellPreparationEnded(bool cooldown, std::optional<bool> boardReset)
{
    const Recipe* recipe = sprindo->getSelectedRecipe();
    const QString name = recipe ? recipe->getTrimmedName() : QString();
    QString message =
        cooldown ? tr("Cooling down for %1 has ended before the oven was ready. Choose the recipe again.").arg(name)
                 : tr("Heating up for %1 has ended before the oven was ready. Choose the recipe again.").arg(name);
    if (boardReset)
        message += QLatin1Char(' ') + UnaskedEnd::reason(*boardReset);
    tellEndedUnasked(message);
}

void SprindoViewController::Private::tellEndedUnasked(const QString& message)
{
    notifications->stopNotification();
    // Makes keepWarm() on the following pages stop the heating instead of starting it. Choosing a
    // recipe, a fresh holding check or a full reset lifts it again.
    heatWithheld = true;
    endedUnaskedMessage = message;
    emit controller->endedUnaskedMessageChanged();
}

void SprindoViewController::Private::tellEndedUnasked(UnaskedEnd::Ended ended, UnaskedEnd::Next next)
{
    tellEndedUnasked(UnaskedEnd::message(ended, endedByReset, next));
}

// Differs from abortCooking() in calling neither cancelCooking() nor stopCooking(). The recipes
// are refreshed last, so they match the emptied shelves.
void SprindoViewController::Private::leaveEndedCooking()
{
    progressTimer->stop();
    clearTrays();
    updateRecipes();
}

// ---------------------------------------------------------------- handlers

void SprindoViewController::Private::onRecipeSelected(const QString& id)
{
    // The cook's choice: the oven heats for it again.
    heatWithheld = false;
    selectedRecipeId = id;
    isSmokerRecipe = false;
    isBatchRecipe = false;
    recipeNeedsPreheat = false;
    recipeNeedsCooldown = false;
    if (const Recipe* recipe = selectedRecipe()) {
        // The sign gives the direction and the tolerance a dead band around the target. With a
        // tolerance of 4000 and a recipe at 180000, a chamber at 50000 needs heating, one at
        // 190000 needs cooling, and one at 178000 needs neither.
        const int difference = recipe->getFirstTemperature() - chamber();
        recipeNeedsPreheat = difference > preheatTolerance;
        recipeNeedsCooldown = difference < -preheatTolerance;
        isSmokerRecipe = recipe->isSmokerRecipe();
        isBatchRecipe = recipe->isBatch();
    }
    sprindo->selectRecipe(id);
    // A choice shows that the cook is present: the idle time starts over, and a cooling test
    // already begun by its expiry is called off.
    sleepTimer->start();
    tenSecondTimer->stop();
    setHoldingTarget();
    emit controller->currentRecipeChanged();
}

// The id is stored before the manager is told. If the manager then reports the same group, the
// connection made in the constructor finds the id unchanged and does nothing. The target is set
// last because it depends on the group.
void SprindoViewController::Private::onGroupSelected(const QString& id)
{
    selectedGroupId = id;
    sprindo->selectGroup(id);
    sleepTimer->start();
    tenSecondTimer->stop();
    setHoldingTarget();
    emit controller->currentGroupChanged();
}

void SprindoViewController::Private::onTraySelected(int index)
{
    // A batch recipe's shelves cannot be changed one by one.
    if (!isBatchCooking) {
        lastSelectedTray = index;
        sprindo->touchTray(index);
        updateRecipes();
    }
    sleepTimer->start();
    tenSecondTimer->stop();
    // With the door open, only a door timer that already runs gets its full time again; with the
    // door closed, the reminder to load starts over instead.
    if (doorOpen()) {
        if (doorOpenTimer->isActive())
            doorOpenTimer->start();
    } else {
        idleLoadingTimer->start();
    }
}

// While the pages are shown, the recipes are reloaded under the new limits. While they are hidden,
// the only thing remembered is that the limits now rule out automated cooking, so the cook can be
// told later.
void SprindoViewController::Private::onErrorDetected()
{
    if (shown()) {
        cookbookReload();
        return;
    }
    const ErrorHandler* handler = errors();
    if (automatedCookingAvailable && handler && !handler->getLimits().isAutomatedCookingAvailable())
        automatedCookingInterrupted = true;
}

void SprindoViewController::Private::onErrorCleared()
{
    if (!shown())
        return;
    const ErrorHandler* handler = errors();
    // The dialog belongs to a loss noted earlier and is due once the limits allow automated
    // cooking again. During a cooking it is put off, since it would cover the running page.
    if (automatedCookingAvailable && automatedCookingInterrupted && handler
        && handler->getLimits().isAutomatedCookingAvailable()) {
        automatedCookingInterrupted = false;
        if (parallel->isCooking())
            errorDialogPending = true;
        else
            emit controller->showErrorDialogTriggered();
    }
    cookbookReload();
}

// -------------------------------------------------------------- controller

SprindoViewController::SprindoViewController(ParallelCookingManager* parallelCookingManager,
                                             SprindoManager* sprindoManager, Oven* oven,
                                             NotificationManager* notificationManager, QObject* parent)
    : SprindoViewController(parallelCookingManager, sprindoManager, oven, notificationManager, parent, realTimers())
{
}

// Takes ownership of the timers passed in. The order in the body matters: pointers and models
// first, then the handlers, then the machine, which is built from all of them.
SprindoViewController::SprindoViewController(ParallelCookingManager* parallelCookingManager,
                                             SprindoManager* sprindoManager, Oven* oven,
                                             NotificationManager* notificationManager, QObject* parent,
                                             const Timers& timers)
    : BaseViewController(parent)
    , d(std::make_unique<Private>(this))
{
    d->parallel = parallelCookingManager;
    d->sprindo = sprindoManager;
    d->cookbookManager = parallelCookingManager->getCookbookManager();
    d->oven = oven;
    d->notifications = notificationManager;

    d->progressTimer = timers.progress;
    d->sleepTimer = timers.sleep;
    d->idleLoadingTimer = timers.idleLoading;
    d->doorOpenTimer = timers.doorOpen;
    d->tenSecondTimer = timers.tenSeconds;
    d->twoSecondTimer = timers.twoSeconds;
    d->fifteenSecondTimer = timers.fifteenSeconds;
    // A timer may arrive already running, so each is stopped before the machine could react to a
    // timeout.
    for (Timer* timer : { d->progressTimer, d->sleepTimer, d->idleLoadingTimer, d->doorOpenTimer,
                          d->tenSecondTimer, d->twoSecondTimer, d->fifteenSecondTimer }) {
        timer->setParent(this);
        timer->stop();
    }
    d->groupsModel = new SprindoGroupsModel(this);
    d->recipeModel = new SprindoRecipeModel(this);
    d->trayModel = new SprindoTrayModel(parallelCookingManager, this);
    d->machine = new QStateMachine(this);
    // The initial temperature and holding time are placeholders; setHoldingTarget() replaces both.
    d->preparePolicy = QSharedPointer<ManualPreparePolicy>::create(CookingEnums::Convection, 0, 5);

    connect(parallelCookingManager, &ParallelCookingManager::cookingWarmstarted, this,
            &SprindoViewController::cookingWarmstarted);

    // Also run each time the screen is entered, so that a policy or validity setting put into the
    // parallel manager by another user does not carry over into quick start.
    auto installPolicy = [this] {
        d->parallel->setPreparePolicy(d->preparePolicy);
        d->parallel->setEnableInvalidRecipes(false);
        d->parallel->setEnableCookingInvalidRecipes(false);
    };
    installPolicy();

    // Repeating, because one test may come too early: the chamber is looked at again and again
    // until it has cooled or the cook returns.
    d->tenSecondTimer->setInterval(CoolingTestIntervalMs);
    d->tenSecondTimer->setSingleShot(false);
    d->progressTimer->setInterval(ProgressIntervalMs);
    d->progressTimer->setSingleShot(false);
    d->sleepTimer->setSingleShot(true);
    d->doorOpenTimer->setSingleShot(true);
    d->twoSecondTimer->setSingleShot(true);
    d->fifteenSecondTimer->setSingleShot(true);
    d->idleLoadingTimer->setSingleShot(false);
    d->twoSecondTimer->setInterval(PreheatDelayMs);
    // Defaults for now; reconfigure() sets these intervals again from the settings.
    d->sleepTimer->setInterval(d->idleTimeUntilSleep * 1000);
    d->idleLoadingTimer->setInterval(d->idleLoadingInterval * 1000);
    d->doorOpenTimer->setInterval(d->loadingDoorOpenTime * 1000);
    d->fifteenSecondTimer->setInterval(SmokerRemoveDelayMs);

    // The handlers, connected before the machine is built: for a signal
    // that both observe, the handler runs first and the guards see its
    // results.
    if (d->cookbookManager)
        connect(d->cookbookManager, &CookbookManager::cookbookChanged, this, [this] { d->cookbookReload(); });
    if (CookingManager* executor = d->executor()) {
        connect(executor, &CookingManager::cookingLimitsChanged, this, [this] { d->cookbookReload(); });
        // Judged when the executor reports a start. A run that has both a prestep and a cooking is
        // judged at each of them, and the later verdict replaces the earlier one.
        auto started = [this] { d->foreignRun = !d->quickStartDrives(); };
        connect(executor, &CookingManager::prestepStarted, this, started);
        connect(executor, &CookingManager::cookingStarted, this, started);
    }
    connect(this, &SprindoViewController::screenEntered, this, installPolicy);
    // Why a run of quick start ended without the cook, for the machine's
    // actions that tell it.
    connect(parallelCookingManager, &ParallelCookingManager::cookingEndedUnasked, this,
            [this](bool boardReset) { d->endedByReset = boardReset; });
    // Confirming removes the text only. Heating stays withheld until the cook chooses a recipe or
    // the holding temperature is checked afresh.
    connect(this, &SprindoViewController::endedUnaskedConfirmed, this, [this] {
        if (d->endedUnaskedMessage.isEmpty())
            return;
        d->endedUnaskedMessage.clear();
        emit endedUnaskedMessageChanged();
    });
    connect(this, &SprindoViewController::recipeSelected, this, [this](const QString& id) { d->onRecipeSelected(id); });
    connect(this, &SprindoViewController::groupSelected, this, [this](const QString& id) { d->onGroupSelected(id); });
    // A group selected elsewhere (the one a resumed cooking had, once the
    // cookbook is read) is the page's too.
    if (d->sprindo) {
        // The comparison breaks the circle with onGroupSelected(), which stores the id before
        // passing it to the manager.
        connect(d->sprindo, &SprindoManager::groupSelected, this, [this](const QString& id) {
            if (id == d->selectedGroupId)
                return;
            d->selectedGroupId = id;
            d->refreshWhileShown();
            emit currentGroupChanged();
        });
    }
    connect(this, &SprindoViewController::traySelected, this, [this](int index) { d->onTraySelected(index); });
    connect(parallelCookingManager, &ParallelCookingManager::cookingStarted, this, [this] {
        if (d->shown())
            d->progressTimer->start();
    });
    // Progress is set to full by hand, since the last timer tick may have left it slightly below,
    // and no further tick comes once the timer is stopped.
    connect(parallelCookingManager, &ParallelCookingManager::cookingFinished, this, [this] {
        if (!d->shown())
            return;
        d->progressTimer->stop();
        d->remainingTime = 0;
        d->cookingProgress = 1.0f;
        emit cookingProgressChanged();
    });
    connect(parallelCookingManager, &ParallelCookingManager::cookingInterrupted, this,
            [this] { d->progressTimer->stop(); });
    // The elements of the list must share one type, so only signals with the same signature can be
    // added here; others need a connection of their own.
    for (auto changed : { &ParallelCookingManager::trayStatesUpdated, &ParallelCookingManager::cookingStopped,
                          &ParallelCookingManager::cookingInterrupted })
        connect(parallelCookingManager, changed, this, [this] { d->refreshWhileShown(); });
    connect(parallelCookingManager, &ParallelCookingManager::trayCanceled, this, [this] { d->refreshWhileShown(); });
    // Leaving and entering are emitted one after the other to send the machine through OutOfScreen
    // and back in, where it starts again with the holding check. The reset comes first, so the
    // restart finds no cooking or shelves of the old one.
    connect(this, &SprindoViewController::cancelEverything, this, [this] {
        if (!d->shown())
            return;
        d->resetAll();
        emit home();
        emit screenExited();
        emit screenEntered();
    });
    connect(d->progressTimer, &Timer::timeout, this, [this] { d->updateCookingProgress(); });
    // Applies in whatever state the machine is, so a door timer does not outlast the open door
    // even where a state has no handler for it.
    connect(oven, &Oven::doorClosed, this, [this] { d->doorOpenTimer->stop(); });
    if (ErrorHandler* errors = d->errors()) {
        connect(errors, &ErrorHandler::errorDetected, this, [this] { d->onErrorDetected(); });
        connect(errors, &ErrorHandler::errorCleared, this, [this] { d->onErrorCleared(); });
    }
    // Building comes after the connections above. Starting only schedules the first step for the
    // event loop, so the groups and recipes below are in place before a page is entered.
    d->buildMachine();
    d->machine->start();
    d->groupsModel->setGroups(d->cookbook() ? d->cookbook()->getAllProductGroups() : QList<ProductGroup*>());
    d->updateRecipes();
}

// Left to QObject, the machine would be deleted with the other children, after the private struct
// is already gone. The timers and models can wait for that because their deletion runs no action
// of this class.
SprindoViewController::~SprindoViewController()
{
    // Its actions reach into the private part: it goes first.
    delete d->machine;
    d->machine = nullptr;
}

// The models belong to a controller, so QML may use their types but not create instances. Register
// before loading QML that imports the module.
void SprindoViewController::registerTypes()
{
    const QString reason = QStringLiteral("not createable");
    qmlRegisterUncreatableType<SprindoGroupsModel>("Brannovale", 1, 0, "SprindoGroupsModel", reason);
    qmlRegisterUncreatableType<SprindoRecipeModel>("Brannovale", 1, 0, "SprindoRecipeModel", reason);
    qmlRegisterUncreatableType<SprindoTrayModel>("Brannovale", 1, 0, "SprindoTrayModel", reason);
}

// Reads the layout from the manager's own settings group and the timing and heating values from
// another. The values must be read before the intervals and the holding target are derived from
// them at the end.
void SprindoViewController::reconfigure(SettingsInterface& settings)
{
    SettingsGroup& sprg = settings.getGroup(SprindoManager::getConfigNamespace());
    // The present value also serves as the default, so a missing setting keeps what the controller
    // already has.
    sprg.getValueOrSetSetting(QStringLiteral("itemsPerRow"), d->itemsPerRow, d->itemsPerRow);
    sprg.getValueOrSetSetting(QStringLiteral("isSplitScreen"), d->isSplitScreen, d->isSplitScreen);
    SettingsGroup& group = settings.getGroup(QStringLiteral("sprindo"));
    group.getValueOrSetSetting(QStringLiteral("idleTimeUntilSleep"), d->idleTimeUntilSleep, DefaultIdleTimeUntilSleep);
    group.getValueOrSetSetting(QStringLiteral("idleLoadingInterval"), d->idleLoadingInterval,
                               DefaultIdleLoadingInterval);
    group.getValueOrSetSetting(QStringLiteral("loadingDoorOpenTime"), d->loadingDoorOpenTime,
                               DefaultLoadingDoorOpenTime);
    group.getValueOrSetSetting(QStringLiteral("enableBackgroundTemperature"), d->enableBackgroundTemperature, true);
    group.getValueOrSetSetting(QStringLiteral("preheatNotificationTime"), d->preheatNotificationTime,
                               DefaultPreheatNotificationTime);
    group.getValueOrSetSetting(QStringLiteral("preheatTemperature"), d->preheatTemperature, 0);
    group.getValueOrSetSetting(QStringLiteral("preheatHoldingTime"), d->preheatHoldingTime,
                               DefaultPreheatHoldingTime);
    group.getValueOrSetSetting(QStringLiteral("preheatTolerance"), d->preheatTolerance, DefaultPreheatTolerance);
    group.getValueOrSetSetting(QStringLiteral("forceProductGroup"), d->forceProductGroup, QString());
    d->automatedCookingAvailable = settings.get(QStringLiteral("sprg.automatedCookingAvailable")).toBool();

    d->sleepTimer->setInterval(d->idleTimeUntilSleep * 1000);
    d->idleLoadingTimer->setInterval(d->idleLoadingInterval * 1000);
    d->doorOpenTimer->setInterval(d->loadingDoorOpenTime * 1000);
    d->setHoldingTarget();
}

// -------------------------------------------------------------- properties

QObject* SprindoViewController::getTrayModel() const
{
    return d->trayModel;
}

QObject* SprindoViewController::getRecipeModel() const
{
    return d->recipeModel;
}

QObject* SprindoViewController::getGroupsModel() const
{
    return d->groupsModel;
}

int SprindoViewController::getNumOfItemsPerRow() const
{
    return d->itemsPerRow;
}

// An unchanged value returns early, which prevents a binding loop and needless writes. Without
// settings the new value still holds, but is not saved.
void SprindoViewController::setNumOfItemsPerRow(int items)
{
    if (items == d->itemsPerRow)
        return;
    d->itemsPerRow = items;
    emit itemsPerRowChanged();
    if (SettingsInterface* settings = getSettings())
        settings->get(SprindoManager::getConfigNamespace(), QStringLiteral("itemsPerRow")).setValue(items);
}

bool SprindoViewController::getIsSplitScreen() const
{
    return d->isSplitScreen;
}

// Follows setNumOfItemsPerRow(): no signal for an equal value, and saved only if settings exist.
void SprindoViewController::setIsSplitScreen(bool splitScreen)
{
    if (splitScreen == d->isSplitScreen)
        return;
    d->isSplitScreen = splitScreen;
    emit isSplitScreenChanged(splitScreen);
    if (SettingsInterface* settings = getSettings())
        settings->get(SprindoManager::getConfigNamespace(), QStringLiteral("isSplitScreen")).setValue(splitScreen);
}

// Read from the manager's selection, like the name and the group's data below, and not from the
// ids kept here, which a cookbook reload may clear.
QString SprindoViewController::getCurrentRecipeImage() const
{
    const Recipe* recipe = d->sprindo->getSelectedRecipe();
    return recipe ? recipe->getImageUri() : QString();
}

QString SprindoViewController::getCurrentRecipeName() const
{
    const Recipe* recipe = d->sprindo->getSelectedRecipe();
    return recipe ? recipe->getTrimmedName() : QString();
}

QString SprindoViewController::getCurrentGroupImage() const
{
    const ProductGroup* group = d->sprindo->getSelectedGroup();
    return group ? group->getImageUri() : QString();
}

QString SprindoViewController::getCurrentGroupName() const
{
    const ProductGroup* group = d->sprindo->getSelectedGroup();
    return group ? group->getName() : QString();
}

bool SprindoViewController::isAutomatedCooking() const
{
    return d->sprindo->getMode() == 2;
}

bool SprindoViewController::isAutomatedCookingAvailable() const
{
    return d->sprindo->isAutomatedCookingAvailable();
}

bool SprindoViewController::isSomethingFinished() const
{
    return d->traysFinished();
}

int SprindoViewController::getProgressMode() const
{
    return d->isBatchCooking ? 1 : d->sprindo->getProgressMode();
}

float SprindoViewController::getCookingProgress() const
{
    return d->cookingProgress;
}

int SprindoViewController::getRemainingTime() const
{
    return d->remainingTime;
}

int SprindoViewController::getCurrentCtc() const
{
    const TemperatureValues* values = d->oven->getTemperatureValues();
    const int core = values ? values->getCtc() : 0;
    // Readings from 10000 upwards are replaced by MaximumCtc, while 9999 passes through as it is.
    return core >= 10000 ? MaximumCtc : core;
}

bool SprindoViewController::getAdditionalRecipesAvailable() const
{
    return !d->sprindo->getAvailableRecipes().isEmpty();
}

bool SprindoViewController::isCooking() const
{
    return d->parallel->isCooking();
}

int SprindoViewController::getPreheatTemperature() const
{
    return d->preheatTargetTemperature;
}

bool SprindoViewController::isRecipePreheat() const
{
    return d->recipePreheat;
}

float SprindoViewController::getTempDiff() const
{
    return d->tempDiff;
}

bool SprindoViewController::getIsSomethingLoaded() const
{
    return d->isSomethingLoaded;
}

bool SprindoViewController::getIsSomethingAvailable() const
{
    return d->isSomethingAvailable;
}

bool SprindoViewController::isFull() const
{
    return d->trays()->isFull();
}

bool SprindoViewController::getIsSmokerRecipe() const
{
    return d->isSmokerRecipe;
}

bool SprindoViewController::getIsBatchCooking() const
{
    return d->isBatchCooking;
}

bool SprindoViewController::getIsGroupsDisabled() const
{
    return d->isGroupsDisabled;
}

QString SprindoViewController::getUiState() const
{
    return d->uiState;
}

void SprindoViewController::setUiState(const QString& state)
{
    if (state == d->uiState)
        return;
    d->uiState = state;
    emit uiStateChanged(state);
}

QString SprindoViewController::getEndedUnaskedMessage() const
{
    return d->endedUnaskedMessage;
}

int SprindoViewController::getNumOfTrays() const
{
    return d->parallel->getTrayList().size();
}

// The index comes from outside, so one beyond the shelf list gives an empty name instead of an
// invalid access.
QString SprindoViewController::getTrayRecipeName(int trayIndex) const
{
    const QList<Tray>& trays = d->parallel->getTrayList();
    return trayIndex >= 0 && trayIndex < trays.size() ? trays.at(trayIndex).getRecipeName() : QString();
}

// An index outside the list gives -1, which stays distinct from a shelf with 0 left.
int SprindoViewController::getTrayRemainingTime(int trayIndex) const
{
    const QList<Tray>& trays = d->parallel->getTrayList();
    return trayIndex >= 0 && trayIndex < trays.size() ? int(trays.at(trayIndex).getRemainingTime()) : -1;
}

// Parent states are part of the result: on the group page it is GroupSelection, InScreen,
// Selection. The machine hands out its configuration as an unordered set, so sorting is what makes
// the result repeatable.
QStringList SprindoViewController::activeStates() const
{
    QStringList names;
    for (const QAbstractState* state : d->machine->configuration())
        names << state->objectName();
    names.sort();
    return names;
}

// Returns the screen to open in place of quick start, or -1 if quick start may open. Asking has a
// visible effect, as a refusal shows its notice, so call it only when the cook really tries to
// enter.
int SprindoViewController::cookingScreenInstead()
{
    // A cleaning keeps the oven: the refusal says so and leads to it.
    CookingManager* cooking = d->executor();
    if (cooking && !cooking->mayStartCooking())
        return Q9ScreenSwitcher::Cleaning;
    return d->anotherCookingRuns() ? d->refuse() : -1;
}

// Looks at the view's controllers as a whole, because one quick-start page on the screen is enough
// to claim the oven. Without a view only the given controller can be asked.
bool SprindoViewController::quickStartShown(const BaseViewController* controller)
{
    const BaseView* view = controller->getView();
    if (!view)
        return controller->isInScreen();
    // Both pages: the automated one holds the oven with a step of its own,
    // and a page is entered before the one it replaces has been left.
    const auto controllers = view->getViewControllers();
    for (const BaseViewController* page : controllers) {
        const bool quickStart = qobject_cast<const SprindoViewController*>(page)
            || qobject_cast<const SprindoAutomatedViewController*>(page);
        if (quickStart && page->isInScreen())
            return true;
    }
    return false;
}

// Judged by the first step alone, whatever the later steps do. A missing recipe or step counts as
// algorithm 0.
bool SprindoViewController::isRethermRecipe(const Recipe* recipe)
{
    const Step* first = recipe ? recipe->getStep(0).data() : nullptr;
    const int algo = first ? first->getAlgo() : 0;
    return algo == CookingEnums::ALaCarte || algo == CookingEnums::Banquet || algo == CookingEnums::Plate;
}

int SprindoViewController::cookingScreenOf(const Recipe* recipe)
{
    return isRethermRecipe(recipe) ? Q9ScreenSwitcher::Retherm : Q9ScreenSwitcher::Cooking;
}

// ----------------------------------------------------------- state machine

void SprindoViewController::Private::buildMachine()
{
    using namespace StateMachineUtil;
    using S = EntryExitState;
    // Two rules of the state machine matter below. For one signal, a state's transitions are
    // tested in the order they were added and the first whose guard passes is taken; and an inner
    // state's transitions go before those of its parents. Reordering the calls can therefore
    // change which page follows.
    SprindoViewController* c = controller;
    NotificationManager* notes = notifications;
    // The names are what activeStates() reports.
    auto name = [](QState* state, const char* text) {
        state->setObjectName(QString::fromLatin1(text));
        return state;
    };

    auto stopNotification = [notes] { notes->stopNotification(); };
    auto shortNotice = [notes] { notes->notifyTimed(NotificationManager::Notice, ShortNoticeSeconds); };
    auto preheatReadyNotice = [this] { notifications->notifyTimed(NotificationManager::Notice, preheatNotificationTime); };
    auto refresh = [this] { refreshWhileShown(); };
    // The exact opposite of the test in the holding check, with the same fallback and tolerance.
    // For a target of 150000 and a tolerance of 4000, sleep begins below 146000, which is also
    // where a woken oven would heat again.
    auto chamberCooled = [this] { return chamber() < holdingTemperature(true) - preheatTolerance; };
    auto smokerIn = [this] { return smokerBoxInserted; };
    auto noSmokerIn = [this] { return !smokerBoxInserted; };
    auto traysEmpty = [this] { return trays()->isEmpty(); };

    // ---- actions
    auto checkHoldingTemperature = [this, c] {
        // Checked afresh (the page entered, the oven woken): it heats again.
        heatWithheld = false;
        // The check ends here for now. Acknowledging the error enters the phase again, and the
        // check then runs from the start.
        if (errorDialogFirst())
            return;
        screenStarted = true;
        // A resumed cooking goes before the door and temperature tests, because it must continue
        // with its own shelves and not wait for a holding preheat.
        if (parallel->isWarmstart()) {
            emit c->autoPreheatCheckToWarmstartCooking();
            return;
        }
        if (doorOpen()) {
            emit c->requestCloseDoorTriggered();
            return;
        }
        const int target = holdingTemperature(true);
        if (chamber() >= target - preheatTolerance) {
            emit c->autoPreheatNotNeeded();
            return;
        }
        // The machine queues signals raised during an entry action and handles them once the
        // action is over. The start temperature set below is thus in place before the preheat page
        // opens.
        emit c->autoPreheatRequested();
        preheatStartTemperature = chamber();
    };
    // Shows the page at once but leaves the heating to the short timer. Its timeout is handled in
    // this state alone, so a cook who cancels within the delay has started nothing.
    auto startHoldingPreheat = [this, c] {
        setHoldingTarget();
        twoSecondTimer->start();
        progressTimer->start();
        emit c->showAutoPreheatTriggered();
    };
    auto beginHoldingPreheat = [this] {
        setHoldingTarget();
        parallel->prepareForCooking();
    };
    // Starts the idle time for the selection pages that usually follow. The preparation is not
    // stopped here; the group page and sleep mode do that when they are entered.
    auto endHoldingPreheat = [this] {
        progressTimer->stop();
        sleepTimer->start();
        tenSecondTimer->stop();
    };
    auto closeDoor = [this] { closeDoorPrompt(); };
    auto endDoor = [this] { endDoorPrompt(); };
    // Ends the preheat of the phase before, then sets the target and only after that starts
    // holding it, so that the policy has the right temperature.
    auto showGroups = [this, c] {
        parallel->stopPreparation();
        if (errorDialogFirst())
            return;
        updateRecipes();
        setHoldingTarget();
        keepWarm();
        emit c->showProductGroupsTriggered();
        const Cookbook* book = cookbook();
        // A forced group is chosen on the cook's behalf: the same signal as a tap runs
        // onGroupSelected() and moves the machine on to the recipes. Going back from there leads
        // here and forward again. The change signal is emitted only when the flag really flips.
        const ProductGroup* forced =
            book && !forceProductGroup.isEmpty() ? book->getProductGroupByName(forceProductGroup) : nullptr;
        if (forced) {
            emit c->groupSelected(forced->getID());
            if (!isGroupsDisabled) {
                isGroupsDisabled = true;
                emit c->groupsDisabledChanged();
            }
        } else if (isGroupsDisabled) {
            isGroupsDisabled = false;
            emit c->groupsDisabledChanged();
        }
    };
    // Returning from a preparation for a recipe, the target still belongs to that recipe; it is
    // set back to the holding temperature before keepWarm() uses it.
    auto showRecipes = [this, c] {
        if (errorDialogFirst())
            return;
        updateRecipes();
        setHoldingTarget();
        keepWarm();
        emit c->showRecipesTriggered();
    };
    // Used with shelves possibly loaded, so the target and the preparation under way are left as
    // they are.
    auto showMoreRecipes = [this, c] {
        updateRecipes();
        emit c->showRecipesTriggered();
    };
    auto showTrays = [this, c] {
        if (errorDialogFirst())
            return;
        emit c->showTraysTriggered();
        // A batch fills the shelves by itself. They are emptied first, so entering the page again
        // does not add the batch twice, and the empty ones are blocked only after filling, so the
        // batch's own shelves stay usable. The final update marks the oven as loaded, which lets a
        // closing door start the cooking.
        if (isBatchRecipe) {
            if (Recipe* recipe = selectedRecipe()) {
                clearParallelTrays();
                sprindo->selectGroup(selectedGroupId);
                sprindo->selectRecipe(selectedRecipeId);
                parallel->addBatchRecipe(*recipe);
                isBatchCooking = true;
                parallel->blockEmptyTrays();
                updateRecipes();
            }
        }
        keepWarm();
        if (doorOpen())
            doorOpenTimer->start();
        idleLoadingTimer->start();
    };
    // Stops the preparation itself because sleep is also reached by cancelling the preheat, where
    // the idle timer has not switched anything off.
    auto sleep = [this, c] {
        parallel->stopPreparation();
        emit c->showSleepModeTriggered();
    };
    // The flag is set while asking, so whichever way the cook leaves the prompt, later pages
    // assume that a box may be inside and lead past the removal prompt.
    auto askForSmokerBox = [this, c, notes] {
        emit c->showInsertSmokerBoxTriggered();
        smokerBoxInserted = true;
        notes->notify(NotificationManager::Notice);
    };
    auto askToRemoveSmokerBox = [this, c, notes] {
        emit c->showRemoveSmokerBoxTriggered();
        smokerBoxInserted = false;
        notes->notify(NotificationManager::Notice);
    };
    // The preparation is requested with the door open as well; the cook is then asked to close it,
    // while progress is followed from the start.
    auto preparePreheat = [this, c, notes] {
        prepareRecipe();
        if (doorOpen()) {
            emit c->showCloseDoorTriggered();
            notes->notify(NotificationManager::CookingDoorOpen);
        } else {
            emit c->showAutoPreheatTriggered();
        }
        progressTimer->start();
    };
    // Here an open door is wanted, so the prompt and the sound come when it is closed. The safe
    // cool-down below works the other way round.
    auto prepareCooldown = [this, c, notes] {
        prepareRecipe();
        if (doorOpen()) {
            emit c->showCooldownTriggered();
        } else {
            notes->notify(NotificationManager::Notice);
            emit c->showOpenDoorTriggered();
        }
        progressTimer->start();
    };
    auto prepareSafeCooldown = [this, c, notes] {
        prepareRecipe();
        if (doorOpen()) {
            notes->notify(NotificationManager::Notice);
            emit c->showCloseDoorSafeCooldownTriggered();
        } else {
            emit c->showSafeCooldownTriggered();
        }
        progressTimer->start();
    };
    // Also runs when the preparation succeeded. The exit action comes before the next page's entry
    // action, so the shelf page can start keeping warm straight after this stop.
    auto endPreparation = [this] {
        progressTimer->stop();
        parallel->stopPreparation();
    };
    auto clearAll = [this, notes] {
        cancelParallelCooking();
        clearTrays();
        notes->stopNotification();
    };
    auto abort = [this] { abortCooking(); };
    // The transition out of the screen runs this; before a first holding check there is nothing of
    // quick start's to reset.
    auto resetOnLeaving = [this, notes] {
        if (screenStarted)
            resetAll();
        notes->stopNotification();
    };
    // Clears the way for the shelves by ending the preparation, shows a first progress value, and
    // then emits the signal that moves on to CookingRunning, where the cooking itself is started.
    auto firstProgress = [this, c] {
        if (parallel->isPreparing())
            parallel->stopPreparation();
        // A core-temperature shelf measures from the probe's reading now on.
        const int first = trays()->getFirstLoadedTray();
        const TemperatureValues* values = oven->getTemperatureValues();
        if (first >= 0 && values && !trays()->getTray(first).getCompensatedRecipe().isTimeBased(0))
            preheatStartTemperature = values->getCtc();
        computeProgress();
        emit c->cookingProgressChanged();
        emit c->cookingStartTriggered();
    };
    // Runs at each entry into the running state, so also after a door prompt or an added recipe,
    // not just at the beginning.
    auto startCooking = [this, c] {
        parallel->startCooking();
        if (!parallel->isWarmstart()) {
            emit c->showCookingProgressTriggered();
            return;
        }
        // Resumed after a power loss.
        trayModel->refresh();
        updateRecipes();
        // Cleared at once, so that later entries into this state take the short way above.
        parallel->setWarmstart(false);
        // The batch flag does not survive a restart of the program, so it is worked out again from
        // the running recipes. One batch shelf is enough, because a batch fills the oven as a
        // whole.
        for (const Tray& tray : parallel->getTrayList()) {
            if (!tray.isEmpty() && tray.getRunningRecipe().isBatch()) {
                isBatchCooking = true;
                parallel->blockEmptyTrays();
                emit c->traysChanged();
                break;
            }
        }
        // Queued until this action is over: the progress page is announced first and the door
        // prompt then comes on top of it.
        if (doorOpen())
            emit c->warmstartCloseDoorRequested();
        emit c->showCookingProgressTriggered();
    };
    auto showRecipesWhileCooking = [c] { emit c->showRecipesTriggered(); };
    // Sets the final values itself, because this page is also reached when a single shelf finishes
    // while others are still being loaded, without the whole cooking having finished.
    auto cookingFinishedAction = [this, c, notes] {
        notes->notify(NotificationManager::RecipeReady);
        progressTimer->stop();
        remainingTime = 0;
        cookingProgress = 1.0f;
        emit c->cookingProgressChanged();
        emit c->showTraysTriggered();
    };
    // Entered while another cooking holds the oven: nothing goes to the
    // board, now or when the page is left.
    auto anotherCooking = [this, c] { emit c->anotherCookingRunning(refuse() == Q9ScreenSwitcher::Retherm); };
    // The shelves blocked for a batch become available again, and the batch flag goes with them,
    // so single shelves can be loaded next.
    auto leaveFinished = [this, c, notes] {
        parallel->unblockTrays();
        notes->stopNotification();
        setHoldingTarget();
        isBatchCooking = false;
        emit c->traysChanged();
    };

    // ---- states
    auto* unconfigured = name(new QState(machine), "Unconfigured");
    auto* outOfScreen = name(new QState(machine), "OutOfScreen");
    auto* inScreen = name(new QState(machine), "InScreen");
    // No transition leads out of this state; once the oven shuts down, the pages react to nothing
    // more.
    auto* ovenShutdown = name(new QState(machine), "OvenShutdown");
    // A child of InScreen, but with its own transition for leaving, which is found before the
    // parent's. That keeps resetAll() away from a cooking quick start did not begin.
    auto* anotherCookingState = name(new S(anotherCooking, inScreen), "AnotherCooking");
    auto* autoPreheatPhase = name(new QState(inScreen), "AutoPreheatPhase");
    auto* autoPreheatCheck = name(new S(checkHoldingTemperature, autoPreheatPhase), "AutoPreheatCheck");
    auto* autoPreheat = name(new S(startHoldingPreheat, endHoldingPreheat, autoPreheatPhase), "AutoPreheat");
    auto* autoPreheatDoorOpen = name(new S(closeDoor, endDoor, autoPreheatPhase), "AutoPreheatDoorOpen");
    auto* selection = name(new QState(inScreen), "Selection");
    auto* groupSelection = name(new S(showGroups, selection), "GroupSelection");
    auto* recipeSelection = name(new S(showRecipes, selection), "RecipeSelection");
    auto* addRecipeSelection = name(new S(showMoreRecipes, selection), "AddRecipeSelection");
    auto* traySelection = name(new S(showTrays, selection), "TraySelection");
    auto* sleepMode = name(new S(sleep, inScreen), "SleepMode");
    auto* sleepModeDoorOpen = name(new S(closeDoor, endDoor, inScreen), "SleepModeDoorOpen");
    auto* smokerInsertPrompt = name(new S(askForSmokerBox, stopNotification, inScreen), "SmokerInsertPrompt");
    auto* smokerRemovePrompt = name(new S(askToRemoveSmokerBox, stopNotification, inScreen), "SmokerRemovePrompt");
    auto* preheatForRecipe = name(new S(preparePreheat, endPreparation, inScreen), "PreheatForRecipe");
    auto* cooldownForRecipe = name(new S(prepareCooldown, endPreparation, inScreen), "CooldownForRecipe");
    auto* safeCooldownForRecipe =
        name(new S(prepareSafeCooldown, endPreparation, inScreen), "SafeCooldownForRecipe");
    auto* cookingPhase = name(new QState(inScreen), "CookingPhase");
    auto* cookingStart = name(new S(firstProgress, cookingPhase), "CookingStart");
    auto* cookingRunning = name(new S(startCooking, cookingPhase), "CookingRunning");
    auto* addRecipeWhileCooking = name(new S(showRecipesWhileCooking, cookingPhase), "AddRecipeWhileCooking");
    auto* cookingDoorOpen = name(new S(closeDoor, endDoor, cookingPhase), "CookingDoorOpen");
    auto* cookingFinished = name(new S(cookingFinishedAction, leaveFinished, inScreen), "CookingFinished");

    machine->setInitialState(unconfigured);
    // Whatever enters InScreen as a whole begins with the holding check, and whatever enters
    // CookingPhase as a whole begins by computing a first progress value.
    inScreen->setInitialState(autoPreheatPhase);
    autoPreheatPhase->setInitialState(autoPreheatCheck);
    selection->setInitialState(groupSelection);
    cookingPhase->setInitialState(cookingStart);

    // ---- event sources
    QObject* door = oven;
    // This and the error source may be null, and the helpers below then add no transition. The
    // signals are given as text, so a misspelt one is noticed at run time only.
    QObject* executorSource = executor();
    QObject* errorSource = errors();
    const char* doorOpened = SIGNAL(doorOpened());
    const char* doorClosed = SIGNAL(doorClosed());
    const char* timeout = SIGNAL(timeout());
    auto onError = [errorSource](QState* from, QAbstractState* to, std::function<bool()> guard = {}) {
        if (errorSource)
            addTransition(from, errorSource, SIGNAL(errorAcknowledged()), to, std::move(guard));
    };
    auto onExecutorPrestepFinished = [executorSource](QState* from, QAbstractState* to,
                                                      std::function<bool()> guard = {}) {
        return executorSource ? addTransition(from, executorSource, SIGNAL(prestepFinished()), to, std::move(guard))
                              : nullptr;
    };
    // The executor's run of the preparation ended without the cook, or the
    // executor refused to begin it: the page does not wait for it, and
    // leaves as on the cook's cancel.
    auto onPreparationEnded = [this, executorSource](QState* from, QAbstractState* to,
                                                     std::function<bool()> guard = {}) {
        if (!executorSource)
            return static_cast<QSignalTransition*>(nullptr);
        // The executor's signal says nothing about which run it means, so the guard compares run
        // numbers before the page is left.
        return addTransition(from, executorSource, SIGNAL(cookingCanceled()), to, [this, guard] {
            return preparationEnded() && (!guard || guard());
        });
    };
    auto onPreparationRefused = [this, executorSource](QState* from, QAbstractState* to,
                                                       std::function<bool()> guard = {}) {
        if (!executorSource)
            return static_cast<QSignalTransition*>(nullptr);
        // The refusal may come while the entry action is still running. The guard is tested after
        // that action, when prepareRecipe() has already stored 0.
        return addTransition(from, executorSource, SIGNAL(cookingNotPossible()), to, [this, guard] {
            return preparationRefused() && (!guard || guard());
        });
    };
    // Accepts a null transition, which is what the executor helpers return without an executor.
    auto act = [](QAbstractTransition* transition, std::function<void()> action) {
        if (transition)
            addTransitionAction(transition, std::move(action));
    };

    // Unconfigured: the machine waits for the oven's configuration; an oven
    // configured before the machine started counts at once.
    auto busy = [this] { return anotherCookingRuns(); };
    // The busy case must come before the plain one, whose guard is true as well when another
    // cooking runs. The three starts of the machine below repeat the pattern for an oven that is
    // already configured.
    addTransition(unconfigured, door, SIGNAL(configured()), anotherCookingState,
                  [this, busy] { return shown() && busy(); });
    addTransition(unconfigured, door, SIGNAL(configured()), inScreen, [this] { return shown(); });
    addTransition(unconfigured, door, SIGNAL(configured()), outOfScreen, [this] { return !shown(); });
    addTransition(unconfigured, machine, SIGNAL(started()), anotherCookingState,
                  [this, busy] { return oven->isConfigured() && shown() && busy(); });
    addTransition(unconfigured, machine, SIGNAL(started()), inScreen,
                  [this] { return oven->isConfigured() && shown(); });
    addTransition(unconfigured, machine, SIGNAL(started()), outOfScreen,
                  [this] { return oven->isConfigured() && !shown(); });

    // Added before the unguarded transition on the same signal; in the other order it would never
    // be taken.
    addTransition(outOfScreen, c, SIGNAL(screenEntered()), anotherCookingState, busy);
    addTransition(outOfScreen, c, SIGNAL(screenEntered()), inScreen);
    addTransition(outOfScreen, door, SIGNAL(shuttingDown()), ovenShutdown);

    // resetOnLeaving may stop the executor, so it hangs on this transition alone and not on an
    // exit action that other ways out would share.
    act(addTransition(inScreen, c, SIGNAL(screenExited()), outOfScreen), resetOnLeaving);
    addTransition(inScreen, door, SIGNAL(shuttingDown()), ovenShutdown);

    // The other cooking's oven, selection and sounds stay as they are.
    addTransition(anotherCookingState, c, SIGNAL(screenExited()), outOfScreen);

    // Holding temperature.
    onError(autoPreheatPhase, autoPreheatPhase);
    addTransition(autoPreheatPhase, c, SIGNAL(autoPreheatRequested()), autoPreheat);
    addTransition(autoPreheatPhase, c, SIGNAL(autoPreheatCanceled()), sleepMode);
    addTransition(autoPreheatPhase, door, doorOpened, autoPreheatDoorOpen);
    addTransition(autoPreheatPhase, c, SIGNAL(requestCloseDoorTriggered()), autoPreheatDoorOpen);
    // Attached to the whole phase, so a preheat that ends while the door prompt is shown also
    // leads on to the selection.
    act(addTransition(autoPreheatPhase, parallel, SIGNAL(prestepFinished()), selection), preheatReadyNotice);

    addTransition(autoPreheatCheck, c, SIGNAL(autoPreheatNotNeeded()), selection);
    act(addTransition(autoPreheatCheck, door, doorClosed, autoPreheatCheck), endDoor);
    addTransition(autoPreheatCheck, c, SIGNAL(autoPreheatCheckToWarmstartCooking()), cookingRunning);

    act(addHandler(autoPreheat, twoSecondTimer, timeout), beginHoldingPreheat);
    addTransition(autoPreheat, c, SIGNAL(autoPreheatCanceled()), sleepMode);

    addTransition(autoPreheatDoorOpen, door, doorClosed, autoPreheatPhase);

    // Selection pages.
    act(addHandler(selection, sleepTimer, timeout), [this] {
        // Going to sleep takes two stages. The heating stops now, but the page stays usable until
        // the repeating test finds that the chamber has cooled; a choice in between cancels the
        // test.
        tenSecondTimer->start();
        parallel->stopPreparation();
    });
    addTransition(selection, tenSecondTimer, timeout, sleepMode, chamberCooled);
    // A cleaning still holding the oven refuses the shelves' start, and the
    // refusal tells the cook why: the page stays, the shelves loaded, and a
    // later door closing starts them.
    auto cleaningHolds = [this] { return executor()->isOvenHeldByCleaning(); };
    act(addTransition(selection, door, doorClosed, cookingPhase,
                      [this, cleaningHolds] { return isSomethingLoaded && !cleaningHolds(); }),
        endDoor);
    act(addHandler(selection, door, doorClosed, [this, cleaningHolds] { return isSomethingLoaded && cleaningHolds(); }),
        [this, c, endDoor, traySelection] {
            endDoor();
            // Called for the notice it shows when it refuses; the answer itself is already known
            // from the guard.
            executor()->mayStartCooking();
            if (traySelection->active())
                emit c->showTraysTriggered();
        });

    addTransition(groupSelection, c, SIGNAL(groupSelected(QString)), recipeSelection);
    // An open door disturbs only an oven that is being kept warm, so without background heating
    // nobody is asked to close it.
    act(addHandler(groupSelection, door, doorOpened, [this] { return enableBackgroundTemperature; }), closeDoor);
    act(addHandler(groupSelection, door, doorClosed), [c, notes] {
        notes->stopNotification();
        emit c->showProductGroupsTriggered();
    });

    addTransition(recipeSelection, c, SIGNAL(back()), groupSelection);
    const char* recipeSelectedSignal = SIGNAL(recipeSelected(QString));
    // The five cases are tested in this order. A smoker recipe in a cold oven asks for the box
    // first and heats afterwards; in an oven that is too hot this guard fails, the cooling comes
    // first, and the box is asked for when it is done.
    addTransition(recipeSelection, c, recipeSelectedSignal, smokerInsertPrompt,
                  [this] { return isSmokerRecipe && !recipeNeedsCooldown && !smokerBoxInserted; });
    addTransition(recipeSelection, c, recipeSelectedSignal, safeCooldownForRecipe, [this] {
        const OvenConfigManager* config = oven->getConfigManager();
        return recipeNeedsCooldown && config && config->isSafeCooldownEnabled();
    });
    // Also the way out when the oven has no configuration or the safe cool-down is switched off,
    // since the transition above then does not apply.
    addTransition(recipeSelection, c, recipeSelectedSignal, cooldownForRecipe, [this] { return recipeNeedsCooldown; });
    addTransition(recipeSelection, c, recipeSelectedSignal, preheatForRecipe, [this] { return recipeNeedsPreheat; });
    act(addTransition(recipeSelection, c, recipeSelectedSignal, traySelection,
                      [this] { return !recipeNeedsPreheat && !recipeNeedsCooldown; }),
        shortNotice);
    act(addHandler(recipeSelection, door, doorOpened, [this] { return enableBackgroundTemperature; }), closeDoor);
    act(addHandler(recipeSelection, door, doorClosed), [c, notes] {
        notes->stopNotification();
        emit c->showRecipesTriggered();
    });

    // Leaves the shelves only if the limits now forbid the chosen recipe; for other errors the
    // cook stays on this page.
    onError(traySelection, autoPreheatPhase, [this] {
        const Recipe* recipe = selectedRecipe();
        const ErrorHandler* handler = errors();
        return recipe && handler && !isRecipeAllowedByLimits(*recipe, handler->getLimits());
    });
    // The guards of this and the next transition are tested before clearAll runs. That matters
    // because clearAll also drops the flag for the smoker box.
    act(addTransition(traySelection, c, SIGNAL(back()), recipeSelection, noSmokerIn), clearAll);
    act(addTransition(traySelection, c, SIGNAL(back()), smokerRemovePrompt, smokerIn), clearAll);
    // Taking out the last shelf means starting over with a recipe, past the removal prompt if a
    // box is inside.
    addTransition(traySelection, sprindo, SIGNAL(trayUnloaded(int)), smokerRemovePrompt,
                  [traysEmpty, smokerIn] { return traysEmpty() && smokerIn(); });
    addTransition(traySelection, sprindo, SIGNAL(trayUnloaded(int)), recipeSelection,
                  [traysEmpty, noSmokerIn] { return traysEmpty() && noSmokerIn(); });
    addTransition(traySelection, c, SIGNAL(addClicked()), addRecipeSelection);
    // The cook is loading now, so the reminder stops and the time allowed for an open door begins.
    act(addHandler(traySelection, door, doorOpened), [this] {
        idleLoadingTimer->stop();
        doorOpenTimer->start();
    });
    act(addHandler(traySelection, doorOpenTimer, timeout), closeDoor);
    act(addHandler(traySelection, idleLoadingTimer, timeout), [c] { emit c->showLoadingTriggered(); });
    // With shelves loaded this guard fails, and the transition of the parent state on the same
    // signal starts the cooking. With nothing loaded the page is entered anew, which restarts its
    // reminder.
    act(addTransition(traySelection, door, doorClosed, traySelection, [this] { return !isSomethingLoaded; }), endDoor);

    addTransition(addRecipeSelection, c, SIGNAL(back()), traySelection);
    // The oven is already prepared for the shelves in it, so the needs for heating or cooling
    // worked out for the added recipe are not consulted here.
    addTransition(addRecipeSelection, c, recipeSelectedSignal, traySelection);

    // Sleep.
    addTransition(sleepMode, c, SIGNAL(autoPreheatRequested()), autoPreheatPhase);
    addTransition(sleepMode, door, doorOpened, sleepModeDoorOpen);
    // Waking goes through the holding check, which lifts withheld heating and preheats only if the
    // chamber has become too cold.
    addTransition(sleepMode, c, SIGNAL(wakeUpClicked()), autoPreheatPhase);
    addTransition(sleepModeDoorOpen, door, doorClosed, autoPreheatPhase);

    // Smoker box.
    addTransition(smokerInsertPrompt, c, SIGNAL(smokerBoxInsertedClicked()), preheatForRecipe,
                  [this] { return recipeNeedsPreheat; });
    act(addTransition(smokerInsertPrompt, c, SIGNAL(smokerBoxInsertedClicked()), traySelection,
                      [this] { return !recipeNeedsPreheat; }),
        shortNotice);
    act(addHandler(smokerInsertPrompt, door, doorOpened), stopNotification);
    // Closing the door counts as confirming the box and takes the same way as the button.
    act(addHandler(smokerInsertPrompt, door, doorClosed), [c] { emit c->smokerBoxInsertedClicked(); });
    addTransition(smokerRemovePrompt, c, SIGNAL(smokerBoxRemovedClicked()), recipeSelection);

    // Preparing the oven for the recipe.
    onError(preheatForRecipe, autoPreheatPhase);
    // Waits for the executor's own signal, because this preparation is one of its runs and is
    // followed by run number.
    act(onExecutorPrestepFinished(preheatForRecipe, traySelection), preheatReadyNotice);
    // The box went in before the heating began, so cancelling has to pass the removal prompt.
    addTransition(preheatForRecipe, c, SIGNAL(autoPreheatCanceled()), smokerRemovePrompt, smokerIn);
    addTransition(preheatForRecipe, c, SIGNAL(autoPreheatCanceled()), recipeSelection, noSmokerIn);
    auto preheatEnded = [this] { tellPreparationEnded(false); };
    act(onPreparationEnded(preheatForRecipe, smokerRemovePrompt, smokerIn), preheatEnded);
    act(onPreparationEnded(preheatForRecipe, recipeSelection, noSmokerIn), preheatEnded);
    // The refusal tells the cook why.
    onPreparationRefused(preheatForRecipe, smokerRemovePrompt, smokerIn);
    onPreparationRefused(preheatForRecipe, recipeSelection, noSmokerIn);
    act(addHandler(preheatForRecipe, door, doorOpened), closeDoor);
    act(addHandler(preheatForRecipe, door, doorClosed), [this, c, notes] {
        doorOpenTimer->stop();
        notes->stopNotification();
        emit c->showAutoPreheatTriggered();
    });

    // The two conditions are exact opposites, so a finished cool-down takes just one of the two
    // ways below.
    auto smokerBoxMissing = [this] { return isSmokerRecipe && !smokerBoxInserted; };
    auto smokerBoxReady = [this] { return !isSmokerRecipe || smokerBoxInserted; };
    onError(cooldownForRecipe, autoPreheatPhase);
    act(addHandler(cooldownForRecipe, door, doorOpened), [c, notes] {
        notes->stopNotification();
        emit c->showCooldownTriggered();
    });
    act(addHandler(cooldownForRecipe, door, doorClosed), [c, notes] {
        notes->notify(NotificationManager::CookingDoorOpen);
        emit c->showOpenDoorTriggered();
    });
    // Unlike the end without the cook below, a cancel has a run to stop, and clearAll does so
    // through the parallel manager.
    act(addTransition(cooldownForRecipe, c, SIGNAL(autoPreheatCanceled()), recipeSelection), clearAll);
    // Nothing of the ended run is stopped.
    auto cooldownEnded = [this] {
        clearTrays();
        tellPreparationEnded(true);
    };
    act(onPreparationEnded(cooldownForRecipe, recipeSelection), cooldownEnded);
    // Clears the shelves but gives no message of its own, as the refusal has already been
    // explained to the cook.
    act(onPreparationRefused(cooldownForRecipe, recipeSelection), [this] { clearTrays(); });
    act(onExecutorPrestepFinished(cooldownForRecipe, traySelection, smokerBoxReady), preheatReadyNotice);
    onExecutorPrestepFinished(cooldownForRecipe, smokerInsertPrompt, smokerBoxMissing);

    onError(safeCooldownForRecipe, autoPreheatPhase);
    act(addHandler(safeCooldownForRecipe, door, doorClosed), [c, notes] {
        notes->stopNotification();
        emit c->showSafeCooldownTriggered();
    });
    act(addHandler(safeCooldownForRecipe, door, doorOpened), [c, notes] {
        notes->notify(NotificationManager::CookingDoorOpen);
        emit c->showCloseDoorSafeCooldownTriggered();
    });
    act(addTransition(safeCooldownForRecipe, c, SIGNAL(autoPreheatCanceled()), recipeSelection), clearAll);
    act(onPreparationEnded(safeCooldownForRecipe, recipeSelection), cooldownEnded);
    act(onPreparationRefused(safeCooldownForRecipe, recipeSelection), [this] { clearTrays(); });
    act(onExecutorPrestepFinished(safeCooldownForRecipe, traySelection, smokerBoxReady), preheatReadyNotice);
    onExecutorPrestepFinished(safeCooldownForRecipe, smokerInsertPrompt, smokerBoxMissing);

    // Cooking.
    onError(cookingPhase, autoPreheatPhase, [this] { return !parallel->isCooking(); });
    // Begins again with the holding check, which also picks up a cooking that is to be resumed.
    addTransition(cookingPhase, parallel, SIGNAL(cookingInterrupted()), inScreen);
    act(addTransition(cookingPhase, c, SIGNAL(cancelCooking()), recipeSelection, [this] { return !isSmokerRecipe; }),
        abort);
    act(addTransition(cookingPhase, c, SIGNAL(cancelCooking()), smokerRemovePrompt, [this] { return isSmokerRecipe; }),
        abort);
    addTransition(cookingPhase, parallel, SIGNAL(cookingFinished()), cookingFinished);
    // Reached from the inner states that have no transition of their own for this signal;
    // CookingRunning has one and goes to the page for adding.
    act(addHandler(cookingPhase, c, SIGNAL(addClicked())), [this, c] {
        updateRecipes();
        emit c->showRecipesTriggered();
    });
    addTransition(cookingPhase, c, SIGNAL(warmstartCloseDoorRequested()), cookingDoorOpen);

    addTransition(cookingStart, c, SIGNAL(cookingStartTriggered()), cookingRunning);

    addTransition(cookingRunning, doorOpenTimer, timeout, cookingDoorOpen);
    // When nothing is finished and no shelf waits for loading, there is no reason to open the
    // door, and the prompt comes at once. Otherwise the handler below grants the loading time
    // first, 45 seconds by default, before the timer leads to the same prompt.
    addTransition(cookingRunning, door, doorOpened, cookingDoorOpen,
                  [this] { return !parallel->isSomethingFinished() && !parallel->isTrayLoading(); });
    act(addHandler(cookingRunning, door, doorOpened,
                   [this] { return parallel->isSomethingFinished() || parallel->isTrayLoading(); }),
        [this, refresh] {
            doorOpenTimer->start();
            refresh();
        });
    addTransition(cookingRunning, c, SIGNAL(addClicked()), addRecipeWhileCooking);
    addTransition(cookingRunning, sprindo, SIGNAL(trayUnloaded(int)), smokerRemovePrompt,
                  [traysEmpty, smokerIn] { return traysEmpty() && smokerIn(); });
    addTransition(cookingRunning, sprindo, SIGNAL(trayUnloaded(int)), recipeSelection,
                  [traysEmpty, noSmokerIn] { return traysEmpty() && noSmokerIn(); });
    act(addHandler(cookingRunning, door, doorClosed, [this] { return parallel->isCooking(); }), refresh);
    // The cooking has stopped but a shelf has been loaded meanwhile: closing the door starts it,
    // without leaving the page.
    act(addHandler(cookingRunning, door, doorClosed,
                   [this] { return !parallel->isCooking() && parallel->isTrayLoading(); }),
        [this, refresh] {
            parallel->startCooking();
            refresh();
        });
    // A finished shelf is announced here only if others are still waiting to be loaded; the end of
    // the whole cooking has its own signal on the parent state.
    addTransition(cookingRunning, parallel, SIGNAL(trayFinished(int)), cookingFinished,
                  [this] { return parallel->isTrayLoading() && traysFinished(); });

    addTransition(addRecipeWhileCooking, c, SIGNAL(back()), cookingRunning);
    addTransition(addRecipeWhileCooking, c, recipeSelectedSignal, cookingRunning);
    // Goes to the phase rather than the running state, so the first progress value is taken again
    // for the shelves now loaded.
    addTransition(addRecipeWhileCooking, door, doorClosed, cookingPhase);
    // If the shelf just prepared for loading is removed again, nothing is left to add and the
    // running page returns.
    addTransition(addRecipeWhileCooking, sprindo, SIGNAL(trayUnloaded(int)), cookingRunning,
                  [this] { return !traysLoading(); });
    act(addHandler(addRecipeWhileCooking, door, doorOpened), [this] { doorOpenTimer->start(); });
    act(addHandler(addRecipeWhileCooking, doorOpenTimer, timeout), closeDoor);

    addTransition(cookingDoorOpen, door, doorClosed, cookingRunning);

    // Nothing waits and nothing cooks, so closing the door ends the cooking. If another shelf is
    // still loading or running, the third transition below continues with it instead.
    auto idle = [this] { return !traysLoading() && !parallel->isCooking(); };
    act(addHandler(cookingFinished, door, doorOpened), [this, c] {
        // The box is hot work of its own: the prompt waits a little, so that the finished shelves
        // can be taken out first.
        if (smokerBoxInserted)
            fifteenSecondTimer->start();
        doorOpenTimer->start();
        emit c->showTraysTriggered();
    });
    act(addHandler(cookingFinished, doorOpenTimer, timeout), closeDoor);
    addTransition(cookingFinished, door, doorClosed, recipeSelection, [idle, noSmokerIn] { return noSmokerIn() && idle(); });
    addTransition(cookingFinished, door, doorClosed, smokerRemovePrompt, [idle, smokerIn] { return smokerIn() && idle(); });
    act(addTransition(cookingFinished, door, doorClosed, cookingPhase,
                      [this] { return parallel->isTrayLoading() || parallel->isCooking(); }),
        [this, c] {
            parallel->startCooking();
            emit c->traysChanged();
        });
    addTransition(cookingFinished, fifteenSecondTimer, timeout, smokerRemovePrompt);
    // Going back is ignored while other shelves still cook. The guard reads the box flag before
    // the abort clears it.
    act(addTransition(cookingFinished, c, SIGNAL(back()), smokerRemovePrompt,
                      [this] { return smokerBoxInserted && !parallel->isCooking(); }),
        abort);
    act(addTransition(cookingFinished, c, SIGNAL(back()), recipeSelection,
                      [this] { return !smokerBoxInserted && !parallel->isCooking(); }),
        abort);

    // ---- a run of quick start ended without the cook (the board reset, or
    // its record given up). Nothing of it is ready, nothing is sent, and
    // nothing heats by itself: the page says why until the cook confirms,
    // and leads where the cook's cancel would, to choose again.
    using UnaskedEnd::Ended;
    using UnaskedEnd::Next;
    const char* endedUnasked = SIGNAL(cookingEndedUnasked(bool));
    // Keeping warm (on the selection pages, at the smoker box).
    act(addHandler(inScreen, parallel, endedUnasked),
        [this] { tellEndedUnasked(Ended::KeepingWarm, Next::ChooseRecipe); });
    // Found before the general handler of InScreen, as this state lies inside it. The way leads to
    // sleep mode, since every other page would suggest that the oven is warm; waking it runs the
    // holding check, which allows heating again.
    act(addTransition(autoPreheatPhase, parallel, endedUnasked, sleepMode),
        [this] { tellEndedUnasked(Ended::Preheat, Next::WarmUp); });
    // Reads the reason when the transition happens; the handler connected in the constructor has
    // stored it by then.
    auto preheatEndedUnasked = [this] { tellPreparationEnded(false, endedByReset); };
    act(addTransition(preheatForRecipe, parallel, endedUnasked, smokerRemovePrompt, smokerIn), preheatEndedUnasked);
    act(addTransition(preheatForRecipe, parallel, endedUnasked, recipeSelection, noSmokerIn), preheatEndedUnasked);
    auto cooldownEndedUnasked = [this] {
        clearTrays();
        tellPreparationEnded(true, endedByReset);
    };
    for (QState* cooling : { static_cast<QState*>(cooldownForRecipe), static_cast<QState*>(safeCooldownForRecipe) })
        act(addTransition(cooling, parallel, endedUnasked, recipeSelection), cooldownEndedUnasked);
    // The shelves are cleared before the message goes out, so a view that reacts to it already
    // sees them empty. The four transitions below test their guards first, so the smoker box is
    // still known when the page is chosen.
    auto cookingEndedUnasked = [this] {
        leaveEndedCooking();
        tellEndedUnasked(Ended::Shelves, Next::ChooseRecipe);
    };
    act(addTransition(cookingPhase, parallel, endedUnasked, recipeSelection, [this] { return !isSmokerRecipe; }),
        cookingEndedUnasked);
    act(addTransition(cookingPhase, parallel, endedUnasked, smokerRemovePrompt, [this] { return isSmokerRecipe; }),
        cookingEndedUnasked);
    act(addTransition(cookingFinished, parallel, endedUnasked, recipeSelection, noSmokerIn), cookingEndedUnasked);
    act(addTransition(cookingFinished, parallel, endedUnasked, smokerRemovePrompt, smokerIn), cookingEndedUnasked);
}

// Compiled here rather than with the library's other moc code: a program
// that does not use the class (the recipe editor) does not link it.
#include "moc_SprindoViewController.cpp"
