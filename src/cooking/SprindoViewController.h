#pragma once

// The controller of the quick-start page: keeps the oven warm, lets staff
// pick a product group, a recipe and the shelves, prepares the oven for the
// recipe (preheat, cool-down, smoker box), starts the shelves when the door
// closes, reports their progress and puts the oven to sleep when left alone.
// The page's state machine does most of it. Exported to QML as
// "sprindoViewController".

#include "core/BaseViewController.h"

#include <QString>

#include <memory>

class NotificationManager;
class Oven;
class ParallelCookingManager;
class Recipe;
class SprindoManager;
class Timer;

class SprindoViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QObject* trayModel READ getTrayModel CONSTANT)
    Q_PROPERTY(QObject* recipeModel READ getRecipeModel NOTIFY isSomethingFinishedChanged)
    Q_PROPERTY(QObject* groupsModel READ getGroupsModel CONSTANT)
    Q_PROPERTY(int itemsPerRow READ getNumOfItemsPerRow WRITE setNumOfItemsPerRow NOTIFY itemsPerRowChanged)
    Q_PROPERTY(bool isSplitScreen READ getIsSplitScreen WRITE setIsSplitScreen NOTIFY isSplitScreenChanged)
    Q_PROPERTY(QString currentRecipeImage READ getCurrentRecipeImage NOTIFY currentRecipeChanged)
    Q_PROPERTY(QString currentRecipeName READ getCurrentRecipeName NOTIFY currentRecipeChanged)
    Q_PROPERTY(QString currentGroupImage READ getCurrentGroupImage NOTIFY currentGroupChanged)
    Q_PROPERTY(QString currentGroupName READ getCurrentGroupName NOTIFY currentGroupChanged)
    Q_PROPERTY(bool isAutomatedCooking READ isAutomatedCooking CONSTANT)
    Q_PROPERTY(bool isAutomatedCookingAvailable READ isAutomatedCookingAvailable CONSTANT)
    Q_PROPERTY(bool isSomethingFinished READ isSomethingFinished NOTIFY isSomethingFinishedChanged)
    Q_PROPERTY(int progressMode READ getProgressMode CONSTANT)
    Q_PROPERTY(float cookingProgress READ getCookingProgress NOTIFY cookingProgressChanged)
    Q_PROPERTY(int remainingTime READ getRemainingTime NOTIFY cookingProgressChanged)
    Q_PROPERTY(int currentCtc READ getCurrentCtc NOTIFY cookingProgressChanged)
    Q_PROPERTY(bool additionalRecipesAvailable READ getAdditionalRecipesAvailable NOTIFY isSomethingFinishedChanged)
    Q_PROPERTY(bool isCooking READ isCooking NOTIFY parallelCookingChanged)
    Q_PROPERTY(float tempDiff READ getTempDiff NOTIFY tempChanged)
    // Where a preheat takes the oven (1/100 C), and whether for the chosen
    // recipe or to keep it warm at the holding temperature.
    Q_PROPERTY(int preheatTemperature READ getPreheatTemperature NOTIFY preheatTargetChanged)
    Q_PROPERTY(bool isRecipePreheat READ isRecipePreheat NOTIFY preheatTargetChanged)
    Q_PROPERTY(bool isSomethingLoaded READ getIsSomethingLoaded NOTIFY traysChanged)
    Q_PROPERTY(bool isSomethingAvailable READ getIsSomethingAvailable NOTIFY traysChanged)
    Q_PROPERTY(bool isFull READ isFull NOTIFY traysChanged)
    Q_PROPERTY(bool isSmokerRecipe READ getIsSmokerRecipe NOTIFY traysChanged)
    Q_PROPERTY(bool isBatchCooking READ getIsBatchCooking NOTIFY traysChanged)
    Q_PROPERTY(bool isGroupsDisabled READ getIsGroupsDisabled NOTIFY groupsDisabledChanged)
    Q_PROPERTY(QString uiState READ getUiState WRITE setUiState NOTIFY uiStateChanged)
    // Why the oven stopped without the cook (its control board restarted, or
    // did not take the panel's orders), and what the cook does next; shown
    // until the cook confirms it (endedUnaskedConfirmed). Empty when there is
    // nothing to tell.
    Q_PROPERTY(QString endedUnaskedMessage READ getEndedUnaskedMessage NOTIFY endedUnaskedMessageChanged)

public:
    // The seven timers of the page; the controller owns them.
    struct Timers
    {
        Timer* progress;
        Timer* sleep;
        Timer* idleLoading;
        Timer* doorOpen;
        Timer* tenSeconds;
        Timer* twoSeconds;
        Timer* fifteenSeconds;
    };

    static constexpr int ProgressIntervalMs = 500;
    static constexpr int CoolingTestIntervalMs = 10000;
    static constexpr int PreheatDelayMs = 2000;
    static constexpr int SmokerRemoveDelayMs = 15000;
    // The core probe reads no higher than this on the page.
    static constexpr int MaximumCtc = 9900;
    // How long the panel says that another cooking keeps quick start out.
    static constexpr int BusyNoticeSeconds = 6;

    // None of the services is owned.
    SprindoViewController(ParallelCookingManager* parallelCookingManager, SprindoManager* sprindoManager, Oven* oven,
                          NotificationManager* notificationManager, QObject* parent = nullptr);
    // Takes the timers (tests fire them by hand).
    SprindoViewController(ParallelCookingManager* parallelCookingManager, SprindoManager* sprindoManager, Oven* oven,
                          NotificationManager* notificationManager, QObject* parent, const Timers& timers);
    ~SprindoViewController() override;

    void registerTypes() override;
    void reconfigure(SettingsInterface& settings) override;

    QObject* getTrayModel() const;
    QObject* getRecipeModel() const;
    QObject* getGroupsModel() const;
    int getNumOfItemsPerRow() const;
    void setNumOfItemsPerRow(int items);
    bool getIsSplitScreen() const;
    void setIsSplitScreen(bool splitScreen);
    QString getCurrentRecipeImage() const;
    QString getCurrentRecipeName() const;
    QString getCurrentGroupImage() const;
    QString getCurrentGroupName() const;
    bool isAutomatedCooking() const;
    bool isAutomatedCookingAvailable() const;
    bool isSomethingFinished() const;
    int getProgressMode() const;
    float getCookingProgress() const;
    int getRemainingTime() const;
    int getCurrentCtc() const;
    bool getAdditionalRecipesAvailable() const;
    bool isCooking() const;
    float getTempDiff() const;
    int getPreheatTemperature() const;
    bool isRecipePreheat() const;
    bool getIsSomethingLoaded() const;
    bool getIsSomethingAvailable() const;
    bool isFull() const;
    bool getIsSmokerRecipe() const;
    bool getIsBatchCooking() const;
    bool getIsGroupsDisabled() const;
    QString getUiState() const;
    void setUiState(const QString& state);
    QString getEndedUnaskedMessage() const;

    Q_INVOKABLE int getNumOfTrays() const;
    Q_INVOKABLE QString getTrayRecipeName(int trayIndex) const;
    Q_INVOKABLE int getTrayRemainingTime(int trayIndex) const;
    // Asked before quick start's screen is asked for. While another cooking
    // (a manual one) holds the oven, quick start is not entered, so neither
    // the access level nor the recently used mode changes: the panel is told
    // why, and the screen of that cooking's page is returned, the retherm
    // screen for a retherm cooking. -1 when quick start may open.
    Q_INVOKABLE int cookingScreenInstead();

    // The state machine's active states, by name (tests, diagnosis).
    QStringList activeStates() const;

    // Whether a quick-start page of the controller's view, this one or the
    // automated one, is shown; without a view, the controller's own.
    static bool quickStartShown(const BaseViewController* controller);
    // Whether a recipe cooks on the retherm page: its first step retherms.
    static bool isRethermRecipe(const Recipe* recipe);
    // The screen of the page on which a recipe cooks.
    static int cookingScreenOf(const Recipe* recipe);

signals:
    // Called by the page.
    void cancelCooking();
    void cancelEverything();
    void recipeSelected(QString id);
    void groupSelected(QString id);
    void traySelected(int index);
    void trayCanceled(int trayIndex);
    void wakeUpClicked();
    void addClicked();
    void back();
    void home();
    void smokerBoxInsertedClicked();
    void smokerBoxRemovedClicked();
    // The cook has read endedUnaskedMessage.
    void endedUnaskedConfirmed();

    // The page to show.
    void showProductGroupsTriggered();
    void showRecipesTriggered();
    void showTraysTriggered();
    void showAutoPreheatTriggered();
    void showLoadingTriggered();
    void showSleepModeTriggered();
    void showCookingProgressTriggered();
    void showCookingFinishedTriggered();
    void showDontLoadNotReadyTriggered();
    void showCloseDoorTriggered();
    void requestCloseDoorTriggered();
    void showErrorDialogTriggered();
    void showCooldownTriggered();
    void showSafeCooldownTriggered();
    void showCloseDoorSafeCooldownTriggered();
    void showOpenDoorTriggered();
    void showInsertSmokerBoxTriggered();
    void showRemoveSmokerBoxTriggered();

    void autoPreheatRequested();
    void autoPreheatCanceled();
    void autoPreheatNotNeeded();

    void itemsPerRowChanged();
    void isSplitScreenChanged(bool splitScreen);
    void isSomethingFinishedChanged();
    void cookingProgressChanged();
    void currentRecipeChanged();
    void currentGroupChanged();
    void parallelCookingChanged();
    void tempChanged();
    void preheatTargetChanged();
    void traysChanged();

    void smokerActionNeeded();
    void cookingStartTriggered();
    void groupsDisabledChanged();
    void uiStateChanged(QString uiState);
    void endedUnaskedMessageChanged();
    void autoPreheatCheckToWarmstartCooking();
    void warmstartCloseDoorRequested();
    void cookingWarmstarted();
    void changeModeMessageConfirmed();
    // The page was entered while another cooking (a manual one) holds the
    // oven: it sends nothing, the panel is told why, and the page leads back
    // to that cooking's page, the retherm page for a retherm cooking.
    void anotherCookingRunning(bool retherm);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
