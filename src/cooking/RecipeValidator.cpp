/*
 * Combines two sources of limits: the fixed row of an algorithm from StepLimits and the range the
 * board reports through ErrorLimits. The validity checks use the fixed row alone, while the
 * temperature clamps use the overlap of both. A step can therefore pass isStepValid() and still be
 * moved by limitTemperature().
 */
#include "cooking/RecipeValidator.h"

#include "cookbook/Recipe.h"
#include "cooking/CookingEnums.h"
#include "cooking/CookingStepValues.h"
#include "cooking/StepLimits.h"
#include "errors/ErrorHandler.h"

#include <algorithm>

namespace {

TemperatureRange boardRangeOf(int algo, const ErrorLimits& limits)
{
    switch (algo) {
    case CookingEnums::Steam:
    case CookingEnums::HotSmokeSteam:
        return limits.getSteamRange();
    case CookingEnums::Combi:
    case CookingEnums::HotSmokeCombi:
        return limits.getCombiRange();
    case CookingEnums::Convection:
    case CookingEnums::HotSmokeConvection:
        return limits.getConvectionRange();
    case CookingEnums::ALaCarte:
    case CookingEnums::Banquet:
    case CookingEnums::Plate:
        return limits.getRethermRange();
    case CookingEnums::Smoke:
        return limits.getSmokerRange();
    default:
        // An algorithm without a board range gets the whole unsigned word, which leaves any row
        // inside that word unnarrowed.
        return TemperatureRange(0, 0xFFFF);
    }
}

} // namespace

// Only references are kept, so the handler must outlive the validator.
RecipeValidator::RecipeValidator(ErrorHandler& handler)
    : m_handler(handler)
    , m_limits(handler.getLimits())
{
}

RecipeValidator::~RecipeValidator() = default;

int RecipeValidator::getMaxTemperature(int algo) const
{
    // The tighter bound wins: a row ending at 30000 and a board range ending at 25000 would give
    // 25000, in hundredths of a degree 250 C.
    return std::min(StepLimits::rowOf(algo).cabinet.maximum, boardRangeOf(algo, m_limits).getTo());
}

int RecipeValidator::getMinTemperature(int algo) const
{
    return std::max(StepLimits::rowOf(algo).cabinet.minimum, boardRangeOf(algo, m_limits).getFrom());
}

bool RecipeValidator::isStepValid(const Step& step) const
{
    const StepLimits::Row& row = StepLimits::rowOf(step.getAlgo());
    const int ctc = step.getCTC();
    // A core temperature of 0 means the step has none, so it passes without a look at the core
    // range.
    return row.cabinet.contains(step.getTemperature()) && (ctc == 0 || row.core.contains(ctc));
}

bool RecipeValidator::isStepValid(const CookingStepValues& values) const
{
    // Goes through a temporary step so that shown values and stored steps obey one rule.
    return isStepValid(*values.createStep());
}

bool RecipeValidator::isRecipeValid(const Recipe& recipe) const
{
    // Without this check an empty recipe would pass, as the loop would find nothing to reject.
    if (recipe.getNumOfSteps() == 0)
        return false;
    for (const auto& step : recipe.getAllSteps()) {
        if (!isStepValid(*step))
            return false;
    }
    return true;
}

int RecipeValidator::clampedTemperature(int algo, bool hotSmoker, int temperature) const
{
    int maximum = getMaxTemperature(algo);
    const int minimum = getMinTemperature(algo);
    // The hot smoker only ever lowers the maximum; a tighter one stays. The cap comes before the
    // range check below, so a cap under the minimum also leaves the temperature unchanged.
    if (hotSmoker && maximum >= StepLimits::HotSmokerMaximum)
        maximum = StepLimits::HotSmokerMaximum;
    // A mode the board has locked leaves no range: clamping would set the
    // lock mark 65535, which the record turns into 250 C.
    if (minimum > maximum)
        return temperature;
    if (temperature < minimum)
        return minimum;
    if (temperature > maximum)
        return maximum;
    return temperature;
}

void RecipeValidator::limitTemperature(Step& step) const
{
    const int t = clampedTemperature(step.getAlgo(), step.getExtrasDetails().isHotSmoker(), step.getTemperature());
    // A step already within its range is not written to.
    if (t != step.getTemperature())
        step.setTemperature(t);
}

void RecipeValidator::limitTemperature(CookingStepValues& values) const
{
    values.setTemperature(clampedTemperature(values.getAlgo(), values.getExtraHotSmoker(), values.getTemperature()));
}

void RecipeValidator::limitCtc(CookingStepValues& values) const
{
    const StepLimits::Row& row = StepLimits::rowOf(values.getAlgo());
    const int ctc = values.getCtc();
    // Where the algorithm allows no core temperature, any value is wiped. Elsewhere 0 is left
    // alone, since clamping it into the core range could turn "none" into a real target.
    if (!row.coreAllowed)
        values.setCtc(0);
    else if (ctc != 0)
        values.setCtc(row.core.clamp(ctc));
}

// These answers are asked of the limits on each call, not stored, so they follow what the board
// offers now.
bool RecipeValidator::isSteamAvailable() const { return m_limits.isSteamAvailable(); }
bool RecipeValidator::isCombiAvailable() const { return m_limits.isCombiAvailable(); }
bool RecipeValidator::isConvectionAvailable() const { return m_limits.isConvectionAvailable(); }
bool RecipeValidator::isSmokerAvailable() const { return m_limits.isSmokerAvailable(); }
bool RecipeValidator::isRethermAvailable() const { return m_limits.isRethermAvailable(); }
bool RecipeValidator::isNebrovarAvailable() const { return m_limits.isNebrovarAvailable(); }
bool RecipeValidator::isTormeloAvailable() const { return m_limits.isTormeloAvailable(); }
bool RecipeValidator::isVellicorAvailable() const { return m_limits.isVellicorAvailable(); }
bool RecipeValidator::isAdditionalSteamAvailable() const { return m_limits.isAdditionalSteamAvailable(); }
bool RecipeValidator::isCtcAvaialble() const { return m_limits.isCtcAvailable(); }
