/*
 * Builds the one-step recipe and the validator that the fixed answers hand out.
 */
#include "editor/NoCookingManager.h"

#include "cookbook/StepFactory.h"
#include "cooking/RecipeValidator.h"

NoCookingManager::NoCookingManager(ErrorHandler& errorHandler, QObject* parent)
    : CookingManager(parent)
    , m_recipe(std::make_unique<Recipe>())
    , m_validator(std::make_unique<RecipeValidator>(errorHandler))
{
    // The step must be added here, since getCurrentStep() reads index 0 without a check.
    StepFactory standardOven(false);
    m_recipe->addStep(standardOven.createSteam());
}

NoCookingManager::~NoCookingManager() = default;

Step* NoCookingManager::getCurrentStep() const
{
    return m_recipe->getStep(0).data();
}
