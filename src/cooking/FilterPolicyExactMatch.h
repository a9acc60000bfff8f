#pragma once

// The parallel cooking manager's own filter: before cooking, programs that
// are the same up to the length or kind of their last step share the oven;
// once cooking runs, only one-step recipes of the same oven climate join,
// with at most one core-temperature recipe at a time.

#include "cooking/FilterPolicy.h"

class ErrorHandler;
class Oven;
class Step;

class FilterPolicyExactMatch : public FilterPolicy
{
public:
    // Neither is owned; both must outlive the policy.
    FilterPolicyExactMatch(Oven* oven, ErrorHandler* errorHandler);

    bool accept(const Recipe& candidate, const TrayManager& trays, const Recipe& running,
                bool cooking) const override;

    // The step has every cooking value but the time of every step of the
    // recipe (true for a recipe without steps).
    bool isStepCompatible(const Step& step, const Recipe& recipe) const;

    // A step speaks to the cook (a message, with or without text). Only the
    // cooking page shows messages and waits for the cook; the shelves' clocks
    // would count on past a step that waits, so multi-shelf cooking takes no
    // such recipe.
    static bool holdsMessageStep(const Recipe& recipe);

private:
    bool joinsWhileCooking(const Recipe& candidate, const TrayManager& trays, const Recipe& running) const;
    bool matchesExactly(const Recipe& candidate, const Recipe& running) const;

    Oven* m_oven;
    ErrorHandler* m_errorHandler;
};
