#pragma once

// The controller of the automated quick-start page: the oven holds one
// temperature, products recognised outside the panel are put on their
// shelves through the quick-start manager, cooking starts when the door
// closes; staff only correct a shelf or confirm a removal. The page's state
// machine decides what is shown and what the oven does. Exported to QML as
// "automatedCookingViewController".

#include "core/BaseViewController.h"

#include <QString>

#include <memory>

class NotificationManager;
class Oven;
class ParallelCookingManager;
class SprindoManager;
class Timer;

class SprindoAutomatedViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QObject* trayModel READ getTrayModel CONSTANT)
    Q_PROPERTY(QObject* recipeModel READ getRecipeModel CONSTANT)
    Q_PROPERTY(int itemsPerRow READ getNumOfItemsPerRow WRITE setNumOfItemsPerRow NOTIFY itemsPerRowChanged)
    Q_PROPERTY(bool isSplitScreen READ getIsSplitScreen WRITE setIsSplitScreen NOTIFY isSplitScreenChanged)
    Q_PROPERTY(QString currentRecipeImage READ getCurrentRecipeImage NOTIFY currentRecipeChanged)
    Q_PROPERTY(QString currentRecipeName READ getCurrentRecipeName NOTIFY currentRecipeChanged)
    Q_PROPERTY(bool isAutomatedCooking READ isAutomatedCooking CONSTANT)
    Q_PROPERTY(bool isAutomatedCookingAvailable READ isAutomatedCookingAvailable CONSTANT)
    Q_PROPERTY(float cookingProgress READ getCookingProgress NOTIFY cookingProgressChanged)
    Q_PROPERTY(int remainingTime READ getRemainingTime NOTIFY cookingProgressChanged)
    Q_PROPERTY(int currentCtc READ getCurrentCtc NOTIFY cookingProgressChanged)
    Q_PROPERTY(int progressMode READ getProgressMode CONSTANT)
    Q_PROPERTY(QString incompatibleRecipeName READ getIncompatibleRecipeName NOTIFY incompatibleRecipeChanged)
    Q_PROPERTY(QString incompatibleRecipeImage READ getIncompatibleRecipeImage NOTIFY incompatibleRecipeChanged)
    Q_PROPERTY(QString leadProductName READ getLeadProductName NOTIFY leadProductChanged)
    Q_PROPERTY(QString leadProductImage READ getLeadProductImage NOTIFY leadProductChanged)
    Q_PROPERTY(bool isCooking READ isCooking NOTIFY parallelCookingChanged)
    Q_PROPERTY(int errorMessageId READ getErrorMessageId NOTIFY showErrorDialogTriggered)
    Q_PROPERTY(QString uiState READ getUiState WRITE setUiState NOTIFY uiStateChanged)
    // Why the oven stopped without the cook (its control board restarted, or
    // did not take the panel's orders), and what the cook does next; shown
    // until the cook confirms it (endedUnaskedConfirmed). Empty when there is
    // nothing to tell.
    Q_PROPERTY(QString endedUnaskedMessage READ getEndedUnaskedMessage NOTIFY endedUnaskedMessageChanged)

public:
    // The five timers of the page; the controller owns them.
    struct Timers
    {
        Timer* sleep;
        Timer* doorOpen;
        Timer* progress;
        Timer* tenSeconds;
        Timer* twoSeconds;
    };

    static constexpr int ProgressIntervalMs = 500;
    static constexpr int CoolingTestIntervalMs = 10000;
    static constexpr int PreheatDelayMs = 2000;
    // The core probe reads no higher than this on the page.
    static constexpr int MaximumCtc = 9900;
    // How long the panel says that another cooking keeps quick start out.
    static constexpr int BusyNoticeSeconds = 6;

    // None of the services is owned.
    SprindoAutomatedViewController(ParallelCookingManager* parallelCookingManager, SprindoManager* sprindoManager,
                                   Oven* oven, NotificationManager* notificationManager, QObject* parent = nullptr);
    // Takes the timers (tests fire them by hand).
    SprindoAutomatedViewController(ParallelCookingManager* parallelCookingManager, SprindoManager* sprindoManager,
                                   Oven* oven, NotificationManager* notificationManager, QObject* parent,
                                   const Timers& timers);
    ~SprindoAutomatedViewController() override;

    void registerTypes() override;
    void reconfigure(SettingsInterface& settings) override;

    QObject* getTrayModel() const;
    QObject* getRecipeModel() const;
    int getNumOfItemsPerRow() const;
    void setNumOfItemsPerRow(int items);
    bool getIsSplitScreen() const;
    void setIsSplitScreen(bool splitScreen);
    QString getCurrentRecipeImage() const;
    QString getCurrentRecipeName() const;
    bool isAutomatedCooking() const;
    bool isAutomatedCookingAvailable() const;
    float getCookingProgress() const;
    int getRemainingTime() const;
    int getCurrentCtc() const;
    int getProgressMode() const;
    QString getIncompatibleRecipeName() const;
    QString getIncompatibleRecipeImage() const;
    QString getLeadProductName() const;
    QString getLeadProductImage() const;
    bool isCooking() const;
    int getErrorMessageId() const;
    QString getUiState() const;
    void setUiState(const QString& state);
    QString getEndedUnaskedMessage() const;

    Q_INVOKABLE int getNumOfTrays() const;
    // Asked before the automated screen is asked for. While another cooking
    // (a manual one) holds the oven, the page is not entered, so neither the
    // access level nor the recently used mode changes: the panel is told
    // why, and the screen of that cooking's page is returned. -1 when the
    // page may open.
    Q_INVOKABLE int cookingScreenInstead();

    // The state machine's active states, by name (tests, diagnosis).
    QStringList activeStates() const;
    // The holding temperature in use, 1/100 C.
    int holdingTemperature() const;
    // The shelf whose recipe is being corrected; -1 when none.
    int wrongTrayIndex() const;

signals:
    void cancelEverything();
    void recipeSelected(QString id);
    void groupSelected(QString id);
    void trayCanceled(int trayIndex);
    void wakeUpClicked();
    void cancelPreheatClicked();
    void back();
    void home();
    void recipeTrayWrongClicked(int tray);
    void recipeTrayWrongDeleteClicked();
    void removeTrayConfirmed();

    // The page to show.
    void showProductGroupsTriggered();
    void showRecipesTriggered();
    void showTraysTriggered();
    void showAutoPreheatTriggered();
    void showReadyAndWaitingTriggered();
    void showSleepModeTriggered();
    void showDontLoadNotReadyTriggered();
    void showLoadingTriggered();
    void showCloseDoorTriggered();
    void showCookingProgressTriggered();
    void showCookingFinishedTriggered();
    void showRecipeNotAllowedTriggered();
    void showErrorDialogTriggered();
    void showReallyRemoveTriggered();

    void requestCloseDoorTriggered();
    void itemsPerRowChanged();
    void isSplitScreenChanged(bool splitScreen);
    void currentRecipeChanged();
    void blockedRecipeIdChanged();
    void autoPreheatRequested();
    void autoPreheatNotNeeded();
    void autoPreheatCheckToWarmstartCooking();
    void warmstartCloseDoorRequested();
    void autoPreheatFinished();
    void autoPreheatCanceled();
    void externalErrorReceived(int type, int code, int subcode, QString msg);
    void wrongRecipeLoaded();
    void cookingWarmstarted();
    void cookingProgressChanged(float cookingProgress);
    void incompatibleRecipeChanged();
    void allTraysFullChanged(bool areAllTraysFull);
    void leadProductChanged();
    void parallelCookingChanged();
    void uiStateChanged(QString uiState);
    void changeModeMessageConfirmed();
    // The cook has read endedUnaskedMessage (called by the page).
    void endedUnaskedConfirmed();
    void endedUnaskedMessageChanged();
    // The page was entered while another cooking (a manual one) holds the
    // oven: it sends nothing, the panel is told why, and the page leads back
    // to that cooking's page, the retherm page for a retherm cooking.
    void anotherCookingRunning(bool retherm);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
