/*
 * Checks a step, or a whole recipe, against the board's limits: the cooking mode must be
 * available, the set temperature must lie in that mode's range, and extra features count where the
 * step uses them. The recipe check looks for an active cooking error first, then runs the step
 * check until one step fails.
 */
#include "cooking/CookingPermissions.h"

#include "cookbook/Recipe.h"
#include "cooking/CookingEnums.h"
#include "errors/ErrorLimits.h"

bool isStepAllowedByLimits(const Step& step, const ErrorLimits& limits)
{
    if (step.isCtcBased() && !limits.isCtcAvailable())
        return false;
    const int t = step.getTemperature();
    switch (step.getAlgo()) {
    case CookingEnums::Steam:
        return limits.isSteamAvailable() && limits.getSteamRange().isInRange(t);
    // A humidification setting of 0 or less needs no Nebrovar: with it locked, 0 passes and 1 is
    // refused.
    case CookingEnums::Combi:
        return limits.isCombiAvailable() && limits.getCombiRange().isInRange(t)
            && (limits.isNebrovarAvailable() || step.getHumidificationSettings() <= 0);
    case CookingEnums::Convection:
        return limits.isConvectionAvailable() && limits.getConvectionRange().isInRange(t)
            && (limits.isTormeloAvailable() || step.getAddMoisture() <= 0)
            && (limits.isVellicorAvailable() || step.getHumidificationSettings() <= 0);
    case CookingEnums::ALaCarte:
    case CookingEnums::Banquet:
    case CookingEnums::Plate:
        return limits.isRethermAvailable() && limits.getRethermRange().isInRange(t);
    case CookingEnums::Smoke:
        return limits.isSmokerAvailable() && limits.getSmokerRange().isInRange(t);
    default:
        // Message steps and empty steps ask nothing of the board.
        return true;
    }
}

bool isRecipeAllowedByLimits(const Recipe& recipe, const ErrorLimits& limits)
{
    if (limits.affectsCooking())
        return false;
    // A recipe without steps passes. The step pointers are dereferenced unchecked, so none may be
    // null.
    for (const auto& step : recipe.getAllSteps()) {
        if (!isStepAllowedByLimits(*step, limits))
            return false;
    }
    return true;
}
