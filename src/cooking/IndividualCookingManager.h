#pragma once

// Manual cooking as the screens see it: one recipe that the cook builds or
// loads, edits step by step, stores in the cookbook and cooks through the
// executor. Positions of steps are 1-based; 0 means none is selected.

#include "core/BaseManager.h"

#include <QByteArray>
#include <QString>

class CookingStepValues;
class Oven;
class Recipe;
class SetExtras;

class IndividualCookingManager : public BaseManager
{
    Q_OBJECT
public:
    // Why saveRecipe() stored nothing.
    enum SaveRefusal {
        NoCookbook = 1,
        NameTaken = 2, // another recipe of the cookbook has the name
        CookbookFull = 3,
        // A step that no cookbook file can hold: a message step of the
        // cooking screen, or a step without a cooking mode.
        StepNotStorable = 4,
    };
    Q_ENUM(SaveRefusal)

    explicit IndividualCookingManager(QObject* parent = nullptr);
    ~IndividualCookingManager() override = default;

public slots:
    virtual void setNewRecipe() = 0;
    // A cookbook recipe by id. While a cooking is under way (the executor
    // cooks, or this manager's run waits for its pre-step or the
    // confirmation of its end) the recipe of that cooking stays: the chosen
    // one is not loaded, and recipeLoadRefused() says so.
    virtual void loadRecipe(const QString& id) = 0;
    // Takes a deep copy; null is ignored.
    virtual void setRecipe(Recipe* recipe) = 0;
    // True while the recipe is a retherm recipe (first step 4, 5 or 6).
    virtual bool getEditMode() const = 0;
    virtual int getFirstStepAlgo() const = 0;
    virtual void selectPreviousStep() = 0;
    virtual void selectNextStep() = 0;
    virtual void insertNewStep() = 0;
    virtual void deleteCurrentStep() = 0;
    virtual void deleteStep(int position) = 0;
    virtual void selectStep(int position) = 0;
    virtual void moveStepUp(int position) = 0;
    virtual void moveStepDown(int position) = 0;
    virtual int getCurrentStepPosition() const = 0;
    virtual int getNumberOfSteps() const = 0;
    virtual void saveRecipe(const QString& name, const QString& imageUrl) = 0;
    virtual bool isFinished() const = 0;
    virtual bool isCooking() const = 0;
    virtual void startPreheatCooldown() = 0;
    virtual void startCooking() = 0;
    virtual void stopCooking() = 0;
    // Continues a job after a power loss at a 0-based step index.
    virtual void seek(const QByteArray& jobId, unsigned int elapsedSeconds, int stepIndex) = 0;
    virtual QString getRecipeName() const = 0;
    virtual QString getRecipeImageId() const = 0;
    virtual void setAlgo(int algo) = 0;
    virtual void setTemperature(int temperature) = 0;
    virtual void setCTC(int temperature) = 0;
    virtual void setTime(int seconds) = 0;
    virtual void setEndless() = 0;
    virtual void setFanSpeed(int level) = 0;
    virtual void setNebrovar(int level) = 0;
    virtual void setVellicor(int level) = 0;
    virtual void setTormelo(int level) = 0;
    virtual void setMessage(const QString& text) = 0;
    virtual void setMessageAction(int action) = 0;
    virtual void setExtras(const SetExtras& extras) = 0;
    virtual void setWarmstart(bool warmstart) = 0;
    virtual bool isWarmstart() const = 0;
    // The shown step; lives as long as the manager.
    virtual CookingStepValues* getCurrentCookingStep() const = 0;
    // The edited recipe; never null.
    virtual Recipe* getRecipe() const = 0;
    virtual bool isIndividualCooking() const = 0;
    virtual const QByteArray& getCurrentJobId() const = 0;
    virtual Oven* getOven() const = 0;
    // Ends the pre-step of the manual cooking early (the executor's
    // skipPrestep()); whatever the executor starts in its place is still the
    // manual cooking.
    virtual void skipPrestep() = 0;

signals:
    void stepPositionChanged(int newPosition);
    void numOfStepsChanged(int numOfSteps);
    void recipeLoaded();
    void prestepStarted();
    void prestepFinished();
    void prestepFinishedConfirmed();
    void cookingStarted();
    void cookingFinished();
    void cookingFinishedConfirmed();
    void cookingCanceled();
    void cookingRecipeChanged(bool changedTime);
    void cookingStepIndexChanged(int newIndex);
    void cookingWarmstarted();
    // saveRecipe() stored nothing (IndividualCookingManager::SaveRefusal).
    void recipeSaveRefused(int reason);
    // loadRecipe() kept the recipe of the cooking under way.
    void recipeLoadRefused();
};
