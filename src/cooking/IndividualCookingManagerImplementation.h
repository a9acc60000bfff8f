#pragma once

// Manual cooking on the executor: holds the edited recipe and the selected
// step, turns the screen's edits into step changes (sent to the board while
// the edited step runs), stores the recipe in the current cookbook and
// passes the executor's signals on while it cooks this manager's recipe.

#include "cooking/IndividualCookingManager.h"

#include <memory>

class CookbookManager;
class CookingManager;
class Step;
class StepFactory;

class IndividualCookingManagerImplementation : public IndividualCookingManager
{
    Q_OBJECT
public:
    // The time of a preheat or cool-down pre-step, in seconds.
    static constexpr int PrestepSeconds = 23;

    IndividualCookingManagerImplementation(CookbookManager& cookbooks, CookingManager& cooking, Oven& oven,
                                           QObject* parent = nullptr);
    ~IndividualCookingManagerImplementation() override;

    void init() override;

    CookingManager* getCookingManager() const { return &m_cooking; }
    CookbookManager* getCookBookManager() const { return &m_cookbooks; }
    // The selected step of the edited recipe; null when none is selected.
    Step* getCurrentStep() const;

public slots:
    void setNewRecipe() override;
    void loadRecipe(const QString& id) override;
    void setRecipe(Recipe* recipe) override;
    bool getEditMode() const override;
    int getFirstStepAlgo() const override;
    void selectPreviousStep() override;
    void selectNextStep() override;
    void insertNewStep() override;
    void deleteCurrentStep() override;
    void deleteStep(int position) override;
    void selectStep(int position) override;
    void moveStepUp(int position) override;
    void moveStepDown(int position) override;
    int getCurrentStepPosition() const override;
    int getNumberOfSteps() const override;
    void saveRecipe(const QString& name, const QString& imageUrl) override;
    bool isFinished() const override;
    bool isCooking() const override;
    void startPreheatCooldown() override;
    void startCooking() override;
    void stopCooking() override;
    void seek(const QByteArray& jobId, unsigned int elapsedSeconds, int stepIndex) override;
    QString getRecipeName() const override;
    QString getRecipeImageId() const override;
    void setAlgo(int algo) override;
    void setTemperature(int temperature) override;
    void setCTC(int temperature) override;
    void setTime(int seconds) override;
    void setEndless() override;
    void setFanSpeed(int level) override;
    void setNebrovar(int level) override;
    void setVellicor(int level) override;
    void setTormelo(int level) override;
    void setMessage(const QString& text) override;
    void setMessageAction(int action) override;
    void setExtras(const SetExtras& extras) override;
    void setWarmstart(bool warmstart) override;
    bool isWarmstart() const override;
    CookingStepValues* getCurrentCookingStep() const override;
    Recipe* getRecipe() const override;
    bool isIndividualCooking() const override;
    const QByteArray& getCurrentJobId() const override;
    Oven* getOven() const override;

private:
    StepFactory makeFactory() const;
    // While cooking: sends the selected step when it is the one that runs,
    // then announces the change of the cooking recipe.
    void stepEdited(bool overwriteTime);
    void clearJob();

    CookbookManager& m_cookbooks;
    CookingManager& m_cooking;
    Oven& m_oven;
    std::unique_ptr<Recipe> m_recipe;
    int m_index = -1;
    CookingStepValues* m_values;
    QByteArray m_jobId;
    bool m_prestepRunning = false;
    bool m_prestepFinished = false;
    bool m_individualCooking = false;
    // The board finished this manager's run; its end waits for the cook.
    bool m_finished = false;
    bool m_warmstart = false;
};
