/*
 * Builds the preparation step from whatever values the setters last left.
 */
#include "cooking/ManualPreparePolicy.h"

namespace {

// The preparation runs the fan gently.
constexpr int PrepareFanSpeed = 1;

} // namespace

ManualPreparePolicy::ManualPreparePolicy(int algo, int temperature, int holdingTime)
    : m_algo(algo)
    , m_temperature(temperature)
    , m_holdingTime(holdingTime)
{
}

QSharedPointer<Step> ManualPreparePolicy::getPrepareStep() const
{
    // A new step per call: startHoldingPreparation() sets its time to 0, and m_holdingTime must
    // survive that.
    auto step = QSharedPointer<Step>::create(m_algo);
    step->setTemperature(m_temperature);
    step->setTime(m_holdingTime);
    step->setFanSpeed(PrepareFanSpeed);
    return step;
}
