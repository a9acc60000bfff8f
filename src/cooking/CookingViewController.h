#pragma once

// The controller of the manual cooking page and of the retherm page: turns
// the page's presses and edits into calls on manual cooking, the executor
// and the oven, keeps the cooking status up to date, maps the screen's fan
// and feature levels on the reduced ovens, reports the boiler flush, and
// runs the page's state machine (preheat, cool-down, smoker box, loading,
// cooking, finished). Exported to QML as "cookingViewController".

#include "core/BaseViewController.h"
#include "cooking/AvailableExtras.h"
#include "cooking/CookingStatusValues.h"
#include "cooking/CookingStepValues.h"
#include "cooking/SetExtras.h"
#include "cooking/UiCookingLimits.h"

#include <QString>

class CookingManager;
class IndividualCookingManager;
class NotificationManager;
class Oven;
class QState;
class QStateMachine;
class Timer;

class CookingViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(bool isCooking READ isCooking NOTIFY isCookingChanged)
    Q_PROPERTY(bool isCookingFinished READ isFinished NOTIFY isCookingFinishedChanged)
    Q_PROPERTY(QString recipeImageId READ getRecipeImageId NOTIFY recipeImageChanged)
    Q_PROPERTY(QString recipeName READ getRecipeName NOTIFY recipeNameChanged)
    Q_PROPERTY(int recipeNumOfSteps READ getRecipeNumOfSteps NOTIFY recipeNumOfStepsChanged)
    Q_PROPERTY(int recipeCurrentStepPosition READ getRecipeCurrentStepIndex NOTIFY recipeStepIndexChanged)
    Q_PROPERTY(CookingStepValues* currentStep READ getCurrentStep CONSTANT)
    Q_PROPERTY(UiCookingLimits* temperatureLimits READ getTemperatureLimits CONSTANT)
    Q_PROPERTY(CookingStatusValues* cookingStatus READ getCookingStatus CONSTANT)
    Q_PROPERTY(AvailableExtras* availableExtras READ getAvailableExtras CONSTANT)
    Q_PROPERTY(SetExtras* extras READ getExtras CONSTANT)
    Q_PROPERTY(int boilerFlushState READ getBoilerFlushState NOTIFY boilerFlushChanged)
    Q_PROPERTY(int maxVetormLevel READ getMaxVetormLevel CONSTANT)
    Q_PROPERTY(int maxFanLevel READ getMaxFanLevel CONSTANT)
    Q_PROPERTY(int defaultFanLevel READ getDefaultFanLevel CONSTANT)
    Q_PROPERTY(QString uiStateLevel1 READ getUiState1 WRITE setUiState1 NOTIFY uiState1Changed)
    Q_PROPERTY(QString uiStateLevel2 READ getUiState2 WRITE setUiState2 NOTIFY uiState2Changed)
    // The text of a message step that holds the run until the cook goes on
    // (a neutral one when the step has none); empty while none does.
    Q_PROPERTY(QString waitingMessage READ getWaitingMessage NOTIFY waitingMessageChanged)
    // Why the manual cooking stopped without the cook (the oven's control
    // board restarted, or did not take the panel's orders); shown until the
    // cook confirms it (endedUnaskedConfirmed). Empty when there is nothing
    // to tell.
    Q_PROPERTY(QString endedUnaskedMessage READ getEndedUnaskedMessage NOTIFY endedUnaskedMessageChanged)

public:
    enum BoilerFlushState {
        BoilerFlushNotNeeded = 0,
        BoilerFlushRecommended = 1,
        BoilerFlushRequired = 2,
        BoilerFlushRunning = 3
    };
    Q_ENUM(BoilerFlushState)

    static constexpr int UpdateIntervalMs = 333;
    static constexpr int SmokerReminderMs = 10000;
    // How long the panel says that a chosen recipe was not loaded.
    static constexpr int RefusalMessageSeconds = 6;
    // The hold time of a preheat or cool-down, as manual cooking runs it.
    static constexpr int PrestepHoldingSeconds = 23;

    CookingViewController(Oven* oven, IndividualCookingManager* manager, CookingManager* cookingManager,
                          NotificationManager* notifications, QObject* parent = nullptr);
    // Takes ownership of the timers: the status update and the smoker-box
    // reminder (tests fire them by hand).
    CookingViewController(Oven* oven, IndividualCookingManager* manager, CookingManager* cookingManager,
                          NotificationManager* notifications, QObject* parent, Timer* updateTimer,
                          Timer* reminderTimer);
    ~CookingViewController() override;

    void registerTypes() override;

    bool isCooking() const;
    bool isFinished() const;
    QString getRecipeImageId() const;
    QString getRecipeName() const;
    int getRecipeNumOfSteps() const;
    int getRecipeCurrentStepIndex() const;
    CookingStepValues* getCurrentStep() const { return m_currentStep; }
    UiCookingLimits* getTemperatureLimits() const { return m_limits; }
    CookingStatusValues* getCookingStatus() const { return m_status; }
    AvailableExtras* getAvailableExtras() const { return m_availableExtras; }
    SetExtras* getExtras() const { return m_extras; }
    int getBoilerFlushState() const { return m_boilerFlushState; }
    void setBoilerFlushState(int state);
    int getMaxVetormLevel() const;
    int getMaxFanLevel() const;
    int getDefaultFanLevel() const;
    QString getUiState1() const { return m_uiState1; }
    void setUiState1(const QString& state);
    QString getUiState2() const { return m_uiState2; }
    void setUiState2(const QString& state);
    QString getWaitingMessage() const { return m_waitingMessage; }
    QString getEndedUnaskedMessage() const { return m_endedUnaskedMessage; }

    Q_INVOKABLE bool isSmokerRecipe() const;
    // A stored step level as the screen shows it.
    Q_INVOKABLE int calculateExtraLevelForUi(int levelFromStep) const;
    // A screen level as the step stores it.
    int calculateExtraLevel(int level) const;

    // Used by the state machine.
    void startPreheatCooldown();
    void startCooking();
    // Takes up the run a warm start has resumed, starting nothing.
    void takeUpResumedRun();
    // The state machine's active states, by name (for tests and diagnosis).
    QStringList activeStates() const;

signals:
    void isCookingChanged();
    void isCookingFinishedChanged();
    void recipeImageChanged();
    void recipeNameChanged();
    void recipeNumOfStepsChanged(int num);
    void recipeStepIndexChanged(int index);
    void boilerFlushChanged(int getBoilerFlushState);
    void uiState1Changed();
    void uiState2Changed();
    void waitingMessageChanged();
    void endedUnaskedMessageChanged();
    void cookingWarmstarted();
    void editingToWarmstartCooking();
    // The page came back while a manual cooking runs: an event of the
    // state machine, which takes up the run where it stands.
    void runReturnedTo();
    // The cook's skip of a cool-down has gone to the executor: an event of
    // the state machine, which follows what the skip did (a pause of the
    // cool-down, or the recipe started).
    void prestepSkipped();
    // The executor refused to start the recipe with the errors present; the
    // page is idle again.
    void cookingNotPossible();
    // The recipe was not stored (IndividualCookingManager::SaveRefusal).
    void recipeSaveRefused(int reason);

    // Emitted by QML.
    void cookingScreenButtonClicked();
    void rethermScreenButtonClicked();
    void startButtonClicked();
    void stopButtonClicked();
    void startCancelClicked();
    void skipPreheatClicked();
    void smokerBoxInsertedClicked();
    void smokerBoxRemovedClicked();
    void nextStepClicked();
    void previousStepClicked();
    void insertStepClicked();
    void deleteStepClicked();
    void insertMessageStepClicked();
    void saveRecipeClicked(QString name, QString image);
    void confirmFinishedClicked();
    void algoChanged(int algo);
    void temperatureChanged(int temperature);
    void timeChanged(int totalSeconds);
    void ctcChanged(int temperature);
    void fanSpeedChanged(int fanspeed);
    void vellicorChanged(int level);
    void nebrvarChanged(int level);
    void tormeloChanged(int level);
    void messageTextChanged(QString message);
    void messageActionChanged(bool action);
    void endlessClicked();
    void addSteamClicked();
    void addSteamReleased();
    void startBoilerFlushClicked();
    void ignoreBoilerFlushClicked();
    void changePreheatTemperature(int celsius100);
    void changePreheatHoldingTime(int totalSeconds);
    // The cook has read the waiting message: the run goes on with the next
    // step (after the last step only Stop ends it).
    void messageConfirmedClicked();
    // The cook has read endedUnaskedMessage.
    void endedUnaskedConfirmed();

private:
    bool isReducedOven() const;
    void editAlgo(int algo);
    void selectAvailableAlgoAfterError();
    void updateDisplayTotalTime();
    void setCookingTemperatureFromFirstStep();
    void loadExtrasFromStep(int index);
    void handleUpdateTick();
    void handleChamberTemperature(int temperature);
    void handlePreheatTemperature(int temperature);
    void handlePreheatHoldingTime(int seconds);
    void handleBoilerFlushStatus();
    void setProgress(float progress);
    void measureRun();
    void handleUserInteraction(const QString& message);
    void setWaitingMessage(const QString& message, int stepIndex);
    // Whether the recipe already cooks in the page's run: the executor's
    // run going on is the one its start began. Starting it again would cook
    // its first step once more.
    bool recipeCooks() const;
    // The executor's run going on is the page's, begun after `before`: the
    // recipe cooks in it.
    void noteRecipeRun(quint64 before);
    // Takes up the run in which the recipe cooks, starting nothing.
    void takeUpRecipeRun();
    void setupFsm();

    Oven* m_oven;
    IndividualCookingManager* m_manager;
    CookingManager* m_cooking;
    NotificationManager* m_notifications;
    CookingStatusValues* m_status;
    CookingStepValues* m_currentStep;
    UiCookingLimits* m_limits;
    AvailableExtras* m_availableExtras;
    SetExtras* m_extras;
    QStateMachine* m_machine;
    Timer* m_updateTimer;
    Timer* m_reminderTimer;

    int m_boilerFlushState = -1;
    unsigned m_totalTime = 0;
    int m_temperatureSpan = 0;
    int m_lowestCoreTemperature = 0;
    bool m_coreProbeRecipe = false;
    // The next run state entered takes up the run that goes on: it starts
    // nothing on the board.
    bool m_resuming = false;
    // The page waits for the load (its LoadWait state is active).
    bool m_loadAwaited = false;
    // The executor's run in which the page's recipe cooks; 0 while the page
    // holds none (from its Idle state on).
    quint64 m_recipeRun = 0;
    QString m_uiState1;
    QString m_uiState2;
    QString m_waitingMessage;
    QString m_endedUnaskedMessage;
    // The executor's index of the step whose message waits; -1 for none.
    int m_waitingStep = -1;
};
