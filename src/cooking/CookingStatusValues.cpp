/*
 * Stores incoming status values and signals listeners when a value really changes, so repeated
 * updates with equal data stay silent. Most setters stand alone, but the chamber temperature,
 * cooking temperature, tolerance and the two availability flags all feed one comparison that
 * decides between preheat, cool-down and nothing. Those inputs may arrive in any order: the
 * decision is recomputed after each, so the last one settles it, though intermediate decisions may
 * be signalled on the way.
 */
#include "cooking/CookingStatusValues.h"

#include "cooking/StoreIfChanged.h"

#include <cmath>

namespace {

// Progress changes smaller than this are not worth a redraw.
constexpr float ProgressResolution = 0.00001f;

} // namespace

CookingStatusValues::CookingStatusValues(QObject* parent)
    : QObject(parent)
{
}

void CookingStatusValues::setIsCooking(bool isCooking)
{
    if (storeIfChanged(m_isCooking, isCooking))
        emit isCookingChanged(m_isCooking);
}

void CookingStatusValues::setCtcTemperature(int temperature)
{
    if (storeIfChanged(m_ctcTemperature, temperature))
        emit ctcTemperatureChanged(m_ctcTemperature);
}

void CookingStatusValues::setStepRemainingTime(int seconds)
{
    if (storeIfChanged(m_stepRemainingTime, seconds))
        emit stepRemainingTimeChanged(m_stepRemainingTime);
}

void CookingStatusValues::setRemainingTime(int seconds)
{
    if (storeIfChanged(m_remainingTime, seconds))
        emit remainingTimeChanged(m_remainingTime);
}

void CookingStatusValues::setTotalTime(int seconds)
{
    if (storeIfChanged(m_totalTime, seconds))
        emit totalTimeChanged(m_totalTime);
}

void CookingStatusValues::setTemperatureReached(bool reached)
{
    if (storeIfChanged(m_temperatureReached, reached))
        emit temperatureReachedChanged(m_temperatureReached);
}

void CookingStatusValues::setPrepareHoldingTime(int seconds)
{
    if (storeIfChanged(m_prepareHoldingTime, seconds))
        emit prepareHoldingTimeChanged(m_prepareHoldingTime);
}

void CookingStatusValues::setCookingState(int state)
{
    if (storeIfChanged(m_cookingState, state))
        emit cookingStateChanged(m_cookingState);
}

void CookingStatusValues::setCurrentCookingStep(int position)
{
    if (storeIfChanged(m_currentCookingStep, position))
        emit currentCookingStepChanged(m_currentCookingStep);
}

void CookingStatusValues::setSmokerBoxState(CookingEnums::SmokerBoxState state)
{
    if (storeIfChanged(m_smokerBoxState, state))
        emit smokerBoxStateChanged(int(m_smokerBoxState));
}

void CookingStatusValues::setExternalHeatingLock(bool locked)
{
    if (storeIfChanged(m_externalHeatingLock, locked))
        emit externalHeatingLockChanged(m_externalHeatingLock);
}

// The comparison is with the last stored value, not the last one offered, so slow drift still gets
// through once it adds up. From 0.5, a call with 0.500005 is dropped and one with 0.50002 is
// stored.
void CookingStatusValues::setCookingProgressInPercent(float progress)
{
    // Not a number fails this test as well and is dropped.
    if (!(std::fabs(progress - m_cookingProgressInPercent) > ProgressResolution))
        return;
    m_cookingProgressInPercent = progress;
    emit cookingProgressInPercentChanged(m_cookingProgressInPercent);
}

void CookingStatusValues::setPrepareTemperature(int temperature)
{
    if (temperature == m_prepareTemperature)
        return;
    // A new target is not reached yet.
    setTemperatureReached(false);
    // The reached flag was cleared first, so listeners to that signal still read the old target. A
    // caller that wants the flag set must do so after this call; repeating the same target leaves
    // the flag alone.
    m_prepareTemperature = temperature;
    emit prepareTemperatureChanged(m_prepareTemperature);
}

void CookingStatusValues::setChamberTemperature(int temperature)
{
    if (temperature == m_chamberTemperature)
        return;
    m_chamberTemperature = temperature;
    // Runs before the signal, so listeners to the chamber temperature already read the matching
    // preheat and cool-down answers.
    checkPrestepCondition();
    emit chamberTemperatureChanged(m_chamberTemperature);
}

void CookingStatusValues::setCookingTemperature(int temperature)
{
    // The cooking temperature has no signal of its own; it shows through the preheat and cool-down
    // signals when the decision changes.
    if (storeIfChanged(m_cookingTemperature, temperature))
        checkPrestepCondition();
}

void CookingStatusValues::setTemperatureTolerance(int tolerance)
{
    if (!storeIfChanged(m_temperatureTolerance, tolerance))
        return;
    emit temperatureToleranceChanged(m_temperatureTolerance);
    checkPrestepCondition();
}

void CookingStatusValues::setPreheatAvailable(bool available)
{
    m_preheatAvailable = available;
    checkPrestepCondition();
}

void CookingStatusValues::setCooldownAvailable(bool available)
{
    m_cooldownAvailable = available;
    checkPrestepCondition();
}

void CookingStatusValues::setIsSmokerRecipe(bool isSmokerRecipe)
{
    m_isSmokerRecipe = isSmokerRecipe;
    // The isSmokerRecipe property uses this signal as its notifier. The 0 is a fixed argument, not
    // the stored step position.
    emit currentCookingStepChanged(0);
}

void CookingStatusValues::setPrepareCooking(int prepare)
{
    if (prepare == int(m_prepare))
        return;
    m_prepare = CookingEnums::CookingPrepare(prepare);
    // Both signals go out on each change, even if one answer stayed the same: going from preheat
    // to nothing sends 0 on both. m_prepare is already updated, so the getters agree with the
    // arguments.
    emit needsPreheatChanged(prepare == CookingEnums::NeedsPreheat ? 1 : 0);
    emit needsCooldownChanged(prepare == CookingEnums::NeedsCooldown ? 1 : 0);
}

// Compares the cooking temperature with a band around the chamber temperature, edges included.
// With chamber 150000 and tolerance 3000 the band is 147000 to 153000: 180000 asks for preheat,
// 120000 for cool-down, 153000 for nothing. A direction that is not available also ends in
// nothing.
void CookingStatusValues::checkPrestepCondition()
{
    if (m_cookingTemperature > m_chamberTemperature + m_temperatureTolerance && m_preheatAvailable)
        setPrepareCooking(CookingEnums::NeedsPreheat);
    else if (m_cookingTemperature < m_chamberTemperature - m_temperatureTolerance && m_cooldownAvailable)
        setPrepareCooking(CookingEnums::NeedsCooldown);
    else
        setPrepareCooking(CookingEnums::NeedsNothing);
}
