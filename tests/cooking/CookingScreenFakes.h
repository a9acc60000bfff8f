/*
 * Answers the page controller's questions from plain fields that a test sets, and turns the
 * requests it makes into text lines. A test moves a field or calls a setter that emits a signal,
 * the controller reacts, and its requests land in the string list the fakes share. The fakes do
 * not act on each other: a logged start leaves the executor's state, the cooking flag and the oven
 * as they were, so the test has to bring about the next state itself. Several overrides are
 * silent, so a missing line does not prove that a call was not made.
 */
#pragma once

// Recording stand-ins around the cooking page's controller: the oven (door,
// temperatures, configuration), the executor, the manual-cooking manager and
// the notifications. Each writes what it is asked into one shared log, in
// order, so a test sees what the page's state machine did.

#include "FakeConfigManager.h"

#include "cookbook/Recipe.h"
#include "cooking/CookingManager.h"
#include "cooking/CookingStepValues.h"
#include "cooking/IndividualCookingManager.h"
#include "cooking/RecipeValidator.h"
#include "core/NotificationManager.h"
#include "errors/ErrorHandlerImplementation.h"
#include "oven/Oven.h"
#include "oven/TemperatureValues.h"

#include <QStringList>

// Describes a configured oven, at first with its door closed, that is neither cooking nor
// cleaning. Of the controller's requests just the two boiler flush calls leave a line; mode, lamp,
// buzzer and version calls pass unlogged.
class FakeOven : public Oven
{
public:
    // The list is borrowed and written without a null check, so it must exist and outlive the
    // fake; CookingScreenRig declares its log ahead of the fakes for this.
    explicit FakeOven(QStringList* log) : m_log(log) {}

    void setDoorOpen(bool open)
    {
        // Repeating the present position emits nothing: on a new fake setDoorOpen(false) is
        // silent, since doorOpen starts false.
        if (open == doorOpen)
            return;
        // Stored before the signal goes out, so a slot that asks isDoorOpen() sees the new
        // position.
        doorOpen = open;
        if (open)
            emit doorOpened();
        else
            emit doorClosed();
    }
    // Unlike the door, this emits even when the status is the same as before, so a test can repeat
    // a report.
    void setBoilerFlushStatus(unsigned short status)
    {
        boilerStatus = status;
        emit boilerFlushingStatusChanged();
    }

    // The mode is kept for getOperatingMode() without a signal or a log line.
    void setOperatingMode(SibAdapter::OperatingMode::Mode mode) override { m_mode = mode; }
    SibAdapter::OperatingMode::Mode getOperatingMode() const override { return m_mode; }
    void setUiVersion(const SibAdapter::Version&) override {}
    void setLampState(bool) override {}
    void setSignalTowerBuzzer(bool) override {}
    void startBoilerFlush() override { *m_log << QStringLiteral("startBoilerFlush"); }
    void ignoreBoilerFlush() override { *m_log << QStringLiteral("ignoreBoilerFlush"); }
    unsigned short getBoilerFlushingStatus() const override { return boilerStatus; }
    bool isConfigured() const override { return true; }
    bool isDoorOpen() const override { return doorOpen; }
    // Fixed, whatever state FakeCookingManager is in; code that asks the oven instead of the
    // executor sees no cooking.
    bool isCooking() const override { return false; }
    bool isCleaning() const override { return false; }
    // Does not follow boilerStatus: a status set through setBoilerFlushStatus() leaves this false.
    bool isBoilerFlushRunning() const override { return false; }
    bool hasCtcInstalled() const override { return true; }
    const SibAdapter::OvenConfig& getConfiguration() const override { return config.config; }
    OvenConfigManager* getConfigManager() const override { return &config; }
    TemperatureValues* getTemperatureValues() const override { return &temperatures; }
    const SibAdapter::CookingProcessStatus& getCookingProcessStatus() const override { return m_cookingStatus; }
    const SibAdapter::CleaningProcessStatus& getCleaningProcessStatus() const override { return m_cleaningStatus; }
    const SibAdapter::Inputs& getRawInputs() const override { return m_inputs; }
    const SibAdapter::GPIO::Status& getRawGPIOStatus() const override { return m_gpio; }
    bool getMainContactorStatus() const override { return true; }
    const SibAdapter::Version& getSibVersion() const override { return m_version; }
    const SibAdapter::Version& getUiVersion() const override { return m_version; }
    QString getOperatingSystemVersion() const override { return QString(); }
    QString getCleaningProfileVersion() const override { return QString(); }

    // Writing this field directly changes the answer without a signal, which suits a starting
    // condition; setDoorOpen() is for a door that moves during the test.
    bool doorOpen = false;
    unsigned short boilerStatus = 0;
    // Mutable because the const getters hand out non-const pointers to these members.
    mutable FakeConfigManager config;
    mutable TemperatureValues temperatures;

private:
    QStringList* m_log;
    SibAdapter::OperatingMode::Mode m_mode = SibAdapter::OperatingMode::MainScreen;
    SibAdapter::CookingProcessStatus m_cookingStatus;
    SibAdapter::CleaningProcessStatus m_cleaningStatus;
    SibAdapter::Inputs m_inputs;
    SibAdapter::GPIO::Status m_gpio;
    SibAdapter::Version m_version;
};

// The executor: its state and times are set by the test.
class FakeCookingManager : public CookingManager
{
public:
    FakeCookingManager(QStringList* log, ErrorHandler& errors) : m_log(log), m_validator(errors) {}

    // Emits on each call, also for the state already held. The field is written first, so slots
    // that call getCookingState() or isCooking() read the new state.
    void setState(CookingManager::CookingState state)
    {
        this->state = state;
        emit cookingStateChanged(state);
    }

    CookingManager::CookingState getCookingState() const override { return state; }
    RemainingTime getStepRemainingTime() const override { return stepRemaining; }
    RemainingTime getRecipeRemainingTime() const override { return recipeRemaining; }
    Recipe* getCurrentRecipe() const override { return &recipe; }
    // The raw pointer stays owned by the recipe's shared pointer. The index is not checked here,
    // so a test must keep it within the recipe's steps.
    Step* getCurrentStep() const override { return recipe.getStep(index).data(); }
    int getCurrentStepIndex() const override { return index; }
    void startPreheatCooldown(const Recipe*, int seconds) override
    {
        *m_log << QStringLiteral("executor.startPreheatCooldown(%1)").arg(seconds);
    }
    // FakeIndividualCookingManager logs the same text for its own skipPrestep(), so the log cannot
    // tell the two apart. The start and stop lines here carry "executor." to keep them distinct.
    void skipPrestep() override { *m_log << QStringLiteral("skipPrestep"); }
    bool isInPrestep() override { return false; }
    // Derived from state: false for Stopped and Recovery, true for the rest.
    bool isCooking() override { return state != Stopped && state != Recovery; }
    // Keeps a copy of the recipe but leaves state, index and run alone; the test follows up with
    // setState() to play a cooking that has begun.
    void startCooking(Recipe* started) override
    {
        *m_log << QStringLiteral("executor.startCooking");
        // A null recipe is still logged as a start, and the recipe held before stays in place.
        if (started)
            recipe = *started;
    }
    void updateCooking(Recipe*, int) override {}
    void startWarmstartCooking(Recipe*, Tray*, int) override {}
    void stopCooking() override { *m_log << QStringLiteral("executor.stopCooking"); }
    // The step must not be null. A step with temperature 180 and time 600, sent with overwriteTime
    // true, is logged as "updateCurrentStep(180,600,1)".
    void updateCurrentStep(Step* step, bool overwriteTime) override
    {
        // A copy, so a test can look at the other values of the step after the caller's object has
        // changed or gone.
        lastUpdate = *step;
        *m_log << QStringLiteral("updateCurrentStep(%1,%2,%3)")
                      .arg(step->getTemperature()).arg(step->getTime()).arg(overwriteTime ? 1 : 0);
    }
    RecipeValidator* getRecipeValidator() override { return &m_validator; }
    void jumpToStep(int) override {}
    bool canCook(const Recipe&) const override { return true; }
    void startAdditionalSteam() override { *m_log << QStringLiteral("startAdditionalSteam"); }
    void stopAdditionalSteam() override { *m_log << QStringLiteral("stopAdditionalSteam"); }
    // Takes the same path as the test's setState(), so a state set by the controller also emits
    // the signal, but adds no log line.
    void setCookingState(CookingManager::CookingState state) override { setState(state); }
    quint64 currentRun() const override { return run; }

    CookingManager::CookingState state = Stopped;
    // The run going on, as the test numbers it.
    quint64 run = 0;
    // Neither time counts down by itself; the getters return what the test last stored.
    unsigned stepRemaining = 0;
    unsigned recipeRemaining = 0;
    int index = 0;
    // The recipe last started, and the step last sent as the running one.
    mutable Recipe recipe;
    Step lastUpdate;

private:
    QStringList* m_log;
    RecipeValidator m_validator;
};

// The manual-cooking manager: a recipe the test gives and the flags the
// page asks for; the calls the page makes are logged.
class FakeIndividualCookingManager : public IndividualCookingManager
{
public:
    FakeIndividualCookingManager(QStringList* log, Oven* oven) : m_log(log), m_oven(oven)
    {
        // One step has to exist from the start, because getFirstStepAlgo() and setSmoker() reach
        // for step 0 without checking.
        recipe.addStep(QSharedPointer<Step>::create(CookingEnums::Steam));
    }

    // Makes the recipe a smoker recipe or not.
    void setSmoker(bool smoker)
    {
        // Changes the recipe's first step and nothing else: the step values behind
        // getCurrentCookingStep() keep their algo, and no signal is sent.
        recipe.getStep(0)->setAlgo(smoker ? CookingEnums::Smoke : CookingEnums::Steam);
    }

    void setNewRecipe() override { *m_log << QStringLiteral("setNewRecipe"); }
    void loadRecipe(const QString&) override {}
    void setRecipe(Recipe*) override {}
    bool getEditMode() const override { return false; }
    int getFirstStepAlgo() const override { return recipe.getStep(0)->getAlgo(); }
    void selectPreviousStep() override { *m_log << QStringLiteral("selectPreviousStep"); }
    void selectNextStep() override { *m_log << QStringLiteral("selectNextStep"); }
    void insertNewStep() override { *m_log << QStringLiteral("insertNewStep"); }
    void deleteCurrentStep() override { *m_log << QStringLiteral("deleteCurrentStep"); }
    void deleteStep(int) override {}
    void selectStep(int) override {}
    void moveStepUp(int) override {}
    void moveStepDown(int) override {}
    int getCurrentStepPosition() const override { return position; }
    int getNumberOfSteps() const override { return recipe.getNumOfSteps(); }
    // Both texts are filled in by one arg() call, so a recipe name that itself contains "%2" is
    // logged unchanged.
    void saveRecipe(const QString& name, const QString& image) override
    {
        *m_log << QStringLiteral("saveRecipe(%1,%2)").arg(name, image);
    }
    bool isFinished() const override { return false; }
    bool isCooking() const override { return cooking; }
    void startPreheatCooldown() override { *m_log << QStringLiteral("startPreheatCooldown"); }
    // Logged without setting the cooking flag, so isCooking() and isIndividualCooking() stay false
    // until the test sets it.
    void startCooking() override { *m_log << QStringLiteral("startCooking"); }
    void stopCooking() override { *m_log << QStringLiteral("stopCooking"); }
    void seek(const QByteArray&, unsigned int, int) override {}
    QString getRecipeName() const override { return recipe.getName(); }
    QString getRecipeImageId() const override { return QString(); }
    void setAlgo(int algo) override
    {
        *m_log << QStringLiteral("setAlgo(%1)").arg(algo);
        // The one step setter here that also changes the step values; temperature, time, fan speed
        // and the others are logged and leave values untouched.
        values.setAlgo(CookingEnums::Algo(algo));
    }
    void setTemperature(int t) override { *m_log << QStringLiteral("setTemperature(%1)").arg(t); }
    void setCTC(int t) override { *m_log << QStringLiteral("setCTC(%1)").arg(t); }
    void setTime(int s) override { *m_log << QStringLiteral("setTime(%1)").arg(s); }
    void setEndless() override { *m_log << QStringLiteral("setEndless"); }
    void setFanSpeed(int l) override { *m_log << QStringLiteral("setFanSpeed(%1)").arg(l); }
    void setNebrovar(int l) override { *m_log << QStringLiteral("setNebrovar(%1)").arg(l); }
    void setVellicor(int l) override { *m_log << QStringLiteral("setVellicor(%1)").arg(l); }
    void setTormelo(int l) override { *m_log << QStringLiteral("setTormelo(%1)").arg(l); }
    void setMessage(const QString& text) override { *m_log << QStringLiteral("setMessage(%1)").arg(text); }
    void setMessageAction(int action) override { *m_log << QStringLiteral("setMessageAction(%1)").arg(action); }
    void setExtras(const SetExtras&) override { *m_log << QStringLiteral("setExtras"); }
    void setWarmstart(bool on) override
    {
        // Remembered as well as logged, so isWarmstart() gives back what the page last asked for.
        warmstart = on;
        *m_log << QStringLiteral("setWarmstart(%1)").arg(on ? QStringLiteral("true") : QStringLiteral("false"));
    }
    bool isWarmstart() const override { return warmstart; }
    CookingStepValues* getCurrentCookingStep() const override { return &values; }
    Recipe* getRecipe() const override { return &recipe; }
    bool isIndividualCooking() const override { return cooking; }
    const QByteArray& getCurrentJobId() const override { return m_jobId; }
    Oven* getOven() const override { return m_oven; }
    void skipPrestep() override { *m_log << QStringLiteral("skipPrestep"); }

    bool cooking = false;
    bool warmstart = false;
    // Selecting, inserting or deleting steps is logged but moves neither this position nor the
    // recipe; the test adjusts both.
    int position = 1;
    mutable Recipe recipe;
    mutable CookingStepValues values;

private:
    QStringList* m_log;
    Oven* m_oven;
    QByteArray m_jobId;
};

// Notifications as they are asked for: "notify N" and "stopNotification".
class RecordingNotifications : public NotificationManager
{
public:
    explicit RecordingNotifications(QStringList* log) : NotificationManager(nullptr, nullptr), m_log(log) {}

    // The event is written as its enum number, so expected log lines depend on the order of
    // NotificationManager::Event. The base class is not called.
    void notify(NotificationManager::Event event) override { *m_log << QStringLiteral("notify %1").arg(int(event)); }
    void stopNotification() override { *m_log << QStringLiteral("stopNotification"); }

private:
    QStringList* m_log;
};
