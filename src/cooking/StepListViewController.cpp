/*
 * Turns clicks in the QML list into calls on the manager and passes the manager's position and
 * count changes on as its own signals. The click signals are handled by this same object: each
 * handler changes the recipe first and then, for a move or a delete, tells the model which rows to
 * renew.
 */
#include "cooking/StepListViewController.h"

#include "cooking/IndividualCookingManager.h"
#include "cooking/RecipeModel.h"

StepListViewController::StepListViewController(IndividualCookingManager* manager, QObject* parent)
    : BaseViewController(parent)
    , m_manager(manager)
    , m_model(new RecipeModel(manager, this))
{
    connect(manager, &IndividualCookingManager::stepPositionChanged, this,
            &StepListViewController::currentStepIndexChanged);
    connect(manager, &IndividualCookingManager::numOfStepsChanged, this, &StepListViewController::numOfStepsChanged);

    // Rows are 0-based, the manager's positions 1-based; the manager
    // refuses positions outside its recipe.
    connect(this, &StepListViewController::selectStepClicked, this,
            [this](int row) { m_manager->selectStep(row + 1); });
    // A delete shifts the rows after it, so the whole model is refreshed; a move touches only two
    // neighbours.
    connect(this, &StepListViewController::deleteStepClicked, this, [this](int row) {
        m_manager->deleteStep(row + 1);
        m_model->refresh();
    });
    connect(this, &StepListViewController::moveStepDownClicked, this, [this](int row) {
        m_manager->moveStepDown(row + 1);
        m_model->updateSteps(row, row + 1);
    });
    connect(this, &StepListViewController::moveStepUpClicked, this, [this](int row) {
        // The top row has nothing above it, and the update would start at row -1.
        if (row <= 0)
            return;
        m_manager->moveStepUp(row + 1);
        m_model->updateSteps(row - 1, row);
    });
}

QObject* StepListViewController::getModel() const
{
    return m_model;
}

int StepListViewController::getCurrentStepIndex() const
{
    return m_manager->getCurrentStepPosition();
}
