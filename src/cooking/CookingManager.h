#pragma once

// The single-recipe executor as the rest of the program sees it: manual
// cooking, tray timers and multi-shelf cooking start, change and stop their
// recipe through it; the screens read its state, step and remaining times.

#include "cookbook/Recipe.h"
#include "core/BaseManager.h"
#include "core/RemainingTime.h"
#include "cooking/Tray.h"

#include <QString>

class RecipeValidator;

class CookingManager : public BaseManager
{
    Q_OBJECT
public:
    enum CookingState {
        Stopped = 0,
        NotReady = 1,
        Cooking = 2,
        Paused = 3,
        WaitingForNextStep = 4,
        Preheat = 5,
        Cooldown = 6,
        WaitForUserFeedback = 7,
        Finished = 8,
        Recovery = 9
    };
    // Registered with the meta-type system as "CookingManager::CookingState".
    Q_ENUM(CookingState)

    explicit CookingManager(QObject* parent = nullptr);
    ~CookingManager() override = default;

public slots:
    virtual CookingManager::CookingState getCookingState() const = 0;
    virtual RemainingTime getStepRemainingTime() const = 0;
    virtual RemainingTime getRecipeRemainingTime() const = 0;
    // Never null: an empty recipe until the first start.
    virtual Recipe* getCurrentRecipe() const = 0;
    // Null when the index lies at or past the end of the recipe.
    virtual Step* getCurrentStep() const = 0;
    virtual int getCurrentStepIndex() const = 0;
    virtual void startPreheatCooldown(const Recipe* recipe, int seconds) = 0;
    virtual void skipPrestep() = 0;
    virtual bool isInPrestep() = 0;
    virtual bool isCooking() = 0;
    virtual void startCooking(Recipe* recipe) = 0;
    virtual void updateCooking(Recipe* recipe, int index) = 0;
    virtual void startWarmstartCooking(Recipe* recipe, Tray* tray, int index) = 0;
    virtual void stopCooking() = 0;
    virtual void updateCurrentStep(Step* step, bool overwriteTime) = 0;
    virtual RecipeValidator* getRecipeValidator() = 0;
    virtual void jumpToStep(int index) = 0;
    virtual bool canCook(const Recipe& recipe) const = 0;
    virtual void startAdditionalSteam() = 0;
    virtual void stopAdditionalSteam() = 0;
    virtual void setCookingState(CookingManager::CookingState state) = 0;
    // Whether a cleaning holds the oven: no cooking step may reach the board
    // then. Without a cleaning beside it the oven is always free.
    virtual bool isOvenHeldByCleaning() const;
    // Every start asks first. False while a cleaning holds the oven: the
    // start is refused with cookingNotPossible(), and the cook is told why.
    virtual bool mayStartCooking();
    // The number of the run going on (0 when none): a start begins a new
    // one, a stop or the board's cancel ends it. Whatever a caller owes a
    // run (an end it must still send) goes only while that run is current.
    virtual quint64 currentRun() const;
    // Whether the run going on has finished and its finish was told: only
    // that finish is the cook's to confirm. A finish still read of the run
    // before, while the next run's record is on its way, is not.
    virtual bool isFinishTold() const;
    // Whether a step or pre-step of the run going on has gone to the board
    // and the board has not shown it yet: what the board reads meanwhile may
    // still be what ran before. stepShown() tells when it shows it.
    virtual bool isStepOnItsWay() const;
    // Whether the pre-step going on cools the chamber down (else it heats).
    virtual bool isPrestepCooldown() const;
    // Whether the board shows the run going on's newest step running (or
    // held by the door): not a step of the run before, nor one on its way.
    virtual bool showsStepRunning() const;

signals:
    void prestepStarted();
    void prestepFinished();
    void cookingStarted();
    void cookingFinished();
    void cookingFinishConfirmed();
    void cookingCanceled();
    void cookingStepChanged();
    void cookingStateChanged(CookingManager::CookingState state);
    void cookingStepUpdated();
    void cookingPaused();
    void cookingResumed(int pauseTimeInSeconds);
    void userInteractionRequested(QString message);
    void cookingStepIndexChanged(int newIndex);
    void stepShown();
    void cookingLimitsChanged();
    void cookingNotPossible();
    // A run ends without the cook's word: the board was reset
    // (boardReset), or the panel gives up on a record the board did not
    // take. Told once, before that run's cookingCanceled() and while the
    // run is still currentRun(): listeners note it, and follow the end on
    // the cancel.
    void cookingEndedUnasked(bool boardReset);
};
