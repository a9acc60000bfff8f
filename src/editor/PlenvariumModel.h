#pragma once

// The recipe editor's domain model: the managers it starts, and the way from
// a recipe chosen in the cookbook to the cooking or retherm screen.

#include "core/BaseDomainModel.h"

class BaseScreenSwitcher;
class CookbookManager;
class IndividualCookingManager;

class PlenvariumModel : public BaseDomainModel
{
    Q_OBJECT
public:
    // Adds the three as its first managers.
    PlenvariumModel(BaseScreenSwitcher* switcher, CookbookManager* cookbook, IndividualCookingManager* individual);

private:
    void showRecipe(const QString& id);

    BaseScreenSwitcher* const m_switcher;
    CookbookManager* const m_cookbook;
    IndividualCookingManager* const m_individual;
};
