#include "editor/PlenvariumModel.h"

#include "cookbook/Cookbook.h"
#include "cookbook/CookbookManager.h"
#include "cooking/CookingEnums.h"
#include "cooking/IndividualCookingManager.h"
#include "core/BaseScreenSwitcher.h"
#include "core/Q9ScreenSwitcher.h"

namespace {

// The retherm screen edits recipes whose first step rethermalises.
bool startsWithRetherm(const Recipe* recipe)
{
    const QSharedPointer<Step> first = recipe ? recipe->getStep(0) : QSharedPointer<Step>();
    if (!first)
        return false;
    const int algo = first->getAlgo();
    return algo == CookingEnums::ALaCarte || algo == CookingEnums::Banquet || algo == CookingEnums::Plate;
}

} // namespace

PlenvariumModel::PlenvariumModel(BaseScreenSwitcher* switcher, CookbookManager* cookbook,
                                 IndividualCookingManager* individual)
    : BaseDomainModel(nullptr)
    , m_switcher(switcher)
    , m_cookbook(cookbook)
    , m_individual(individual)
{
    addManager(switcher);
    addManager(cookbook);
    addManager(individual);
    connect(cookbook, &CookbookManager::recipeSelected, this, &PlenvariumModel::showRecipe);
}

void PlenvariumModel::showRecipe(const QString& id)
{
    // Entering the retherm screen starts a new retherm recipe: the screen is
    // decided from the chosen recipe and switched first, then the chosen
    // recipe is loaded over the new one.
    const bool retherm = startsWithRetherm(m_cookbook->getCurrentCookbook()->getRecipeById(id));
    m_switcher->setScreen(retherm ? Q9ScreenSwitcher::Retherm : Q9ScreenSwitcher::Cooking);
    m_individual->loadRecipe(id);
}
