/*
 * accept() first applies the vetoes that need no comparison: limits, message steps, a missing core
 * probe. If a recipe is already running or loaded, it then picks one of two comparisons:
 * joinsWhileCooking() while a loaded tray is unfinished, matchesExactly() before cooking. Both
 * rest on sameCookingValues(), and the policy keeps no state between calls.
 */
#include "cooking/FilterPolicyExactMatch.h"

#include "cookbook/Recipe.h"
#include "cooking/CookingPermissions.h"
#include "cooking/TrayManager.h"
#include "errors/ErrorHandler.h"
#include "oven/Oven.h"

namespace {

// The same oven climate: every cooking value but the time.
bool sameCookingValues(const Step& a, const Step& b)
{
    if (a.getAlgo() != b.getAlgo() || a.getTemperature() != b.getTemperature() || a.getExtras() != b.getExtras()
        || a.getFanSpeed() != b.getFanSpeed() || a.getHumidificationSettings() != b.getHumidificationSettings()
        || a.getAddMoisture() != b.getAddMoisture())
        return false;
    // Core targets are compared only when both steps have one: 65 against 70 degrees is refused,
    // while a timed step matches a core-temperature step if the rest agrees.
    return !(a.isCtcBased() && b.isCtcBased()) || a.getCTC() == b.getCTC();
}

bool isCoreTemperatureBased(const Recipe& recipe)
{
    return !recipe.isTimeBased(0);
}

} // namespace

FilterPolicyExactMatch::FilterPolicyExactMatch(Oven* oven, ErrorHandler* errorHandler)
    : m_oven(oven)
    , m_errorHandler(errorHandler)
{
}

bool FilterPolicyExactMatch::isStepCompatible(const Step& step, const Recipe& recipe) const
{
    for (const auto& other : recipe.getAllSteps()) {
        if (!sameCookingValues(step, *other))
            return false;
    }
    return true;
}

bool FilterPolicyExactMatch::holdsMessageStep(const Recipe& recipe)
{
    for (const auto& step : recipe.getAllSteps()) {
        if (step->isMessageStep())
            return true;
    }
    return false;
}

bool FilterPolicyExactMatch::accept(const Recipe& candidate, const TrayManager& trays, const Recipe& running,
                                    bool cooking) const
{
    if (!isRecipeAllowedByLimits(candidate, m_errorHandler->getLimits()))
        return false;
    if (holdsMessageStep(candidate))
        return false;
    if (!m_oven->hasCtcInstalled() && isCoreTemperatureBased(candidate))
        return false;
    // This comes after the vetoes, so even the first recipe has to pass them.
    if (running.getNumOfSteps() == 0)
        return true;
    // A batch recipe is accepted only while all trays are empty, even if its steps would match.
    if (candidate.isBatch() && !trays.isEmpty())
        return false;
    if (cooking) {
        for (const Tray& tray : trays.getTrayList()) {
            if (!tray.isEmpty() && !tray.isFinished())
                return joinsWhileCooking(candidate, trays, running);
        }
        // Every loaded tray has finished, so no food depends on the present climate and the
        // candidate is not compared with the running recipe.
        return true;
    }
    return matchesExactly(candidate, running);
}

bool FilterPolicyExactMatch::joinsWhileCooking(const Recipe& candidate, const TrayManager& trays,
                                               const Recipe& running) const
{
    if (candidate.isSmokerRecipe())
        return false;
    if (candidate.getNumOfSteps() != 1 || running.getNumOfSteps() != 1)
        return false;
    // One core-temperature recipe at a time: a second may join only while
    // the first still waits to start.
    if (isCoreTemperatureBased(candidate) && isCoreTemperatureBased(running)) {
        for (const Tray& tray : trays.getTrayList()) {
            if (tray.isEmpty() || tray.isInvalid() || tray.isLoading())
                continue;
            if (tray.isCtcBased())
                return false;
        }
    }
    // The check for exactly one step above guarantees that step 0 exists.
    return isStepCompatible(*candidate.getStep(0), running);
}

bool FilterPolicyExactMatch::matchesExactly(const Recipe& candidate, const Recipe& running) const
{
    const int count = running.getNumOfSteps();
    if (candidate.getNumOfSteps() != count)
        return false;
    // With three steps, the first two must agree in climate, time and kind of ending, because all
    // trays pass through them together; the third must agree only in climate and, if both have
    // one, in core target.
    for (int i = 0; i < count; ++i) {
        const Step& p = *running.getStep(i);
        const Step& q = *candidate.getStep(i);
        if (!sameCookingValues(p, q))
            return false;
        // The last step may differ in its time and in how it ends.
        if (i == count - 1)
            continue;
        if (p.isTimeBased() && q.isTimeBased() && p.getTime() != q.getTime())
            return false;
        if (p.isCtcBased() != q.isCtcBased())
            return false;
    }
    return true;
}
