/*
 * Maps the fields of a step record to those of a cookbook step and back, shifting temperatures
 * between 1/100 K and 1/100 °C and translating the algorithm codes. Whatever has no counterpart
 * raises std::logic_error, and the canConvertToQ7 checks rest on that same exception.
 */
#include "cookbook/Q7StepConverter.h"

#include "cookbook/Q7Step.h"
#include "cookbook/Recipe.h"
#include "cookbook/Step.h"
#include "cooking/CookingEnums.h"

#include <stdexcept>

namespace {

// Algorithm codes of the step file.
enum Q7Algo : uint8_t { Q7Steam = 1, Q7Combi = 2, Q7Convection = 3, Q7Retherm = 4 };

} // namespace

void Q7StepConverter::convertQ7ToQ8(const Q7Step& from, Step& to) const
{
    to.clear();
    // Widened to int first, so values below the offset come out negative: 45315 becomes 18000
    // (180.00 °C), 27215 becomes -100.
    to.setTemperature(int(from.temperature) - kelvinOffset);
    switch (from.algo) {
    case Q7Steam:
        to.setAlgo(CookingEnums::Steam);
        break;
    case Q7Combi:
        to.setAlgo(CookingEnums::Combi);
        to.setHumidificationSettings(from.combiHumidity);
        break;
    case Q7Convection:
        to.setAlgo(CookingEnums::Convection);
        to.setHumidificationSettings(from.convectionHumidity);
        to.setAddMoisture(from.convectionMoisture);
        break;
    case Q7Retherm:
        to.setAlgo(CookingEnums::ALaCarte);
        break;
    default:
        throw std::logic_error("invalid q7 step.algo");
    }
    to.setFanSpeed(from.fanSpeed);
    // A step ends either on core temperature or on time, so the other value is zeroed; a time
    // stored in a core temperature record is dropped.
    if (from.isCTCBased()) {
        to.setCTC(int(from.coreTemperature) - kelvinOffset);
        to.setTime(0);
    } else {
        to.setTime(static_cast<int>(from.time));
        to.setCTC(0);
    }
}

// Leaves recipeNumber and stepIndex to the caller. When it throws, the record is already partly
// filled and must be discarded.
void Q7StepConverter::convertQ8ToQ7(const Step& from, Q7Step& to) const
{
    // The record's fields are narrow; values keep their low bits.
    to.time = static_cast<uint32_t>(from.getTime());
    to.temperature = static_cast<uint16_t>(from.getTemperature() + kelvinOffset);
    to.fanSpeed = static_cast<uint8_t>(from.getFanSpeed());
    // Zero means no core temperature here, so it is stored as a plain 0 and not as 27315; the flag
    // tells the reader which case it has.
    if (from.getCTC() != 0) {
        to.coreTemperature = static_cast<uint16_t>(from.getCTC() + kelvinOffset);
        to.setCTCBased(true);
    } else {
        to.coreTemperature = 0;
        to.setCTCBased(false);
    }
    if (!from.getMessage().isEmpty())
        throw std::logic_error("invalid q8 step.message");

    // Only the fields belonging to the algorithm are filled below; clearing them first keeps
    // values of a reused record from surviving.
    to.combiHumidity = 0;
    to.convectionHumidity = 0;
    to.convectionMoisture = 0;
    switch (from.getAlgo()) {
    case CookingEnums::Steam:
        to.algo = Q7Steam;
        break;
    case CookingEnums::Combi:
        to.algo = Q7Combi;
        to.combiHumidity = static_cast<uint8_t>(from.getHumidificationSettings());
        break;
    case CookingEnums::Convection:
        to.algo = Q7Convection;
        to.convectionHumidity = static_cast<uint8_t>(from.getHumidificationSettings());
        to.convectionMoisture = static_cast<uint8_t>(from.getAddMoisture());
        break;
    case CookingEnums::ALaCarte:
        to.algo = Q7Retherm;
        break;
    default:
        throw std::logic_error("invalid q8 step.algo");
    }
}

// Tries the real conversion on a scratch record, so the answer cannot drift from what
// convertQ8ToQ7 accepts.
bool Q7StepConverter::canConvertToQ7(const Step& step) const
{
    try {
        Q7Step record;
        convertQ8ToQ7(step, record);
        return true;
    } catch (const std::logic_error&) {
        return false;
    }
}

// A recipe without steps passes; a null step makes it fail.
bool Q7StepConverter::canConvertToQ7(const Recipe& recipe) const
{
    if (recipe.getNumOfSteps() > maxSteps)
        return false;
    for (const QSharedPointer<Step>& step : recipe.getAllSteps()) {
        if (!step || !canConvertToQ7(*step))
            return false;
    }
    return true;
}
