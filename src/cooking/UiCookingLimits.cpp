/*
 * Gives QML two kinds of limits. Availabilities and the bounds per algo are asked of the manager's
 * validator at each call and not kept here. The four general bounds are values of this object,
 * started from StepLimits and changed only through the setters, so writing them does not reach the
 * validator.
 */
#include "cooking/UiCookingLimits.h"

#include "cooking/CookingManager.h"
#include "cooking/RecipeValidator.h"
#include "cooking/StepLimits.h"
#include "cooking/StoreIfChanged.h"

// The manager is used at once to get the validator, so it must not be null.
UiCookingLimits::UiCookingLimits(CookingManager* manager, QObject* parent)
    : QObject(parent)
    , m_validator(manager->getRecipeValidator())
    , m_ctcMaxTemp(StepLimits::Core.maximum)
    , m_ctcMinTemp(StepLimits::Core.minimum)
    , m_maxTemp(StepLimits::Cabinet.maximum)
    , m_minTemp(StepLimits::Cabinet.minimum)
{
}

bool UiCookingLimits::getIsSteamAvailable() const { return m_validator->isSteamAvailable(); }
bool UiCookingLimits::getIsCombiAvailable() const { return m_validator->isCombiAvailable(); }
bool UiCookingLimits::getIsConvectionAvailable() const { return m_validator->isConvectionAvailable(); }
bool UiCookingLimits::getIsSmokerAvailable() const { return m_validator->isSmokerAvailable(); }
bool UiCookingLimits::getIsRethermAvailable() const { return m_validator->isRethermAvailable(); }
bool UiCookingLimits::getIsNebrovrAvailable() const { return m_validator->isNebrovarAvailable(); }
bool UiCookingLimits::getIsTormeloAvailable() const { return m_validator->isTormeloAvailable(); }
bool UiCookingLimits::getIsVellicorAvailable() const { return m_validator->isVellicorAvailable(); }
bool UiCookingLimits::getIsAdditionalSteamAvailable() const { return m_validator->isAdditionalSteamAvailable(); }
bool UiCookingLimits::getIsCtcAvailable() const { return m_validator->isCtcAvaialble(); }

// One of these four is enough. The other availabilities do not count: with only
// isRethermAvailable() true, the result is false.
bool UiCookingLimits::getIsCookingAvailable() const
{
    return m_validator->isSteamAvailable() || m_validator->isCombiAvailable() || m_validator->isConvectionAvailable()
        || m_validator->isSmokerAvailable();
}

int UiCookingLimits::getMinTemperature(int algo) const
{
    return m_validator->getMinTemperature(algo);
}

int UiCookingLimits::getMaxTemperature(int algo) const
{
    return m_validator->getMaxTemperature(algo);
}

// The signal follows only when storeIfChanged() reports a change, which keeps a QML binding that
// writes the same value back from looping. The other setters work alike.
void UiCookingLimits::setCtcMaxTemp(int value)
{
    if (storeIfChanged(m_ctcMaxTemp, value))
        emit ctcMaxTempChanged(value);
}

void UiCookingLimits::setCtcMinTemp(int value)
{
    if (storeIfChanged(m_ctcMinTemp, value))
        emit ctcMinTempChanged(value);
}

void UiCookingLimits::setMaxTemp(int value)
{
    if (storeIfChanged(m_maxTemp, value))
        emit maxTempChanged(value);
}

void UiCookingLimits::setMinTemp(int value)
{
    if (storeIfChanged(m_minTemp, value))
        emit minTempChanged(value);
}
