#pragma once

// The step list of the recipe that manual cooking edits or cooks: its list
// model, the selected step, and selecting, moving and deleting steps.
// Exported to QML as "stepListViewController".

#include "core/BaseViewController.h"

class IndividualCookingManager;
class RecipeModel;

class StepListViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QObject* model READ getModel NOTIFY modelChanged)
    Q_PROPERTY(int currentStepIndex READ getCurrentStepIndex NOTIFY currentStepIndexChanged)

public:
    explicit StepListViewController(IndividualCookingManager* manager, QObject* parent = nullptr);

    QObject* getModel() const;
    RecipeModel* getRecipeModel() const { return m_model; }
    // The 1-based position of the edited step.
    int getCurrentStepIndex() const;

signals:
    void modelChanged();
    void currentStepIndexChanged(int index);
    void numOfStepsChanged(int numOfSteps);
    // Emitted by QML with a 0-based list row.
    void selectStepClicked(int stepIndex);
    void deleteStepClicked(int stepIndex);
    void moveStepDownClicked(int stepIndex);
    void moveStepUpClicked(int stepIndex);

private:
    IndividualCookingManager* m_manager;
    RecipeModel* m_model;
};
