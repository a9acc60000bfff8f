/*
 * Offers the values of a cooking to the user interface as Qt properties that have a notifier but
 * no write access, so a binding can follow them while changes go through the C++ setters. Some
 * properties are derived: the preheat and cool-down answers come from one stored decision, and the
 * two smoker-box prompts from one stored state. That decision is recomputed inside the class
 * whenever one of its inputs is set, so callers supply temperatures, tolerance and availability
 * rather than the result.
 */
#pragma once

// The live status of a cooking as the cooking screen shows it: state,
// temperatures, remaining and total times, progress, whether a preheat or
// cool-down is needed before the first step, and smoker-box prompts. Only
// the cooking screen controller writes it.

#include "cooking/CookingEnums.h"

#include <QObject>

// Several properties share a notifier: both smoker-box prompts follow smokerBoxStateChanged, and
// isSmokerRecipe follows currentCookingStepChanged. Whoever changes the value behind a property
// must emit the notifier named here, or bindings keep showing the old value.
class CookingStatusValues : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isCooking READ isCooking NOTIFY isCookingChanged)
    Q_PROPERTY(int cookingState READ getCookingState NOTIFY cookingStateChanged)
    Q_PROPERTY(int chamberTemperature READ getChamberTemperature NOTIFY chamberTemperatureChanged)
    Q_PROPERTY(int ctcTemperature READ getCtcTemperature NOTIFY ctcTemperatureChanged)
    Q_PROPERTY(int temperatureTolerance READ getTemperatureTolerance NOTIFY temperatureToleranceChanged)
    Q_PROPERTY(int prepareTemperature READ getPrepareTemperature NOTIFY prepareTemperatureChanged)
    Q_PROPERTY(int prepareHoldingTime READ getPrepareHoldingTime NOTIFY prepareHoldingTimeChanged)
    Q_PROPERTY(bool needsPreheat READ getNeedsPreheat NOTIFY needsPreheatChanged)
    Q_PROPERTY(bool needsCooldown READ getNeedsCooldown NOTIFY needsCooldownChanged)
    Q_PROPERTY(bool needsSmokerBoxLoad READ getNeedsSmokerBoxLoad NOTIFY smokerBoxStateChanged)
    Q_PROPERTY(bool needsSmokerBoxUnload READ getNeedsSmokerBoxRemove NOTIFY smokerBoxStateChanged)
    Q_PROPERTY(bool isSmokerRecipe READ getIsSmokerRecipe NOTIFY currentCookingStepChanged)
    Q_PROPERTY(bool isTemperatureReached READ isTemperatureReached NOTIFY temperatureReachedChanged)
    Q_PROPERTY(int stepRemainingTime READ getStepRemainingTime NOTIFY stepRemainingTimeChanged)
    Q_PROPERTY(int remainingTime READ getRemainingTime NOTIFY remainingTimeChanged)
    Q_PROPERTY(int totalTime READ getTotalTime NOTIFY totalTimeChanged)
    Q_PROPERTY(float cookingProgressInPercent READ getCookingProgressInPercent NOTIFY cookingProgressInPercentChanged)
    Q_PROPERTY(bool externalHeatingLock READ getExternalHeatingLock NOTIFY externalHeatingLockChanged)
    Q_PROPERTY(int currentCookingStepPosition READ getCurrentCookingStep NOTIFY currentCookingStepChanged)

public:
    // A parent, if given, deletes this object along with itself, as usual for QObject.
    explicit CookingStatusValues(QObject* parent = nullptr);

    bool isCooking() const { return m_isCooking; }
    int getCookingState() const { return m_cookingState; }
    int getChamberTemperature() const { return m_chamberTemperature; }
    int getCtcTemperature() const { return m_ctcTemperature; }
    int getTemperatureTolerance() const { return m_temperatureTolerance; }
    int getPrepareTemperature() const { return m_prepareTemperature; }
    int getPrepareHoldingTime() const { return m_prepareHoldingTime; }
    // Preheat and cool-down are two readings of m_prepare, so they can never both be true.
    bool getNeedsPreheat() const { return m_prepare == CookingEnums::NeedsPreheat; }
    bool getNeedsCooldown() const { return m_prepare == CookingEnums::NeedsCooldown; }
    // Load and unload are likewise exclusive, and both are false in the initial SmokerBoxNothing
    // state.
    bool getNeedsSmokerBoxLoad() const { return m_smokerBoxState == CookingEnums::SmokerBoxLoad; }
    bool getNeedsSmokerBoxRemove() const { return m_smokerBoxState == CookingEnums::SmokerBoxUnload; }
    CookingEnums::SmokerBoxState getSmokerBoxState() const { return m_smokerBoxState; }
    bool getIsSmokerRecipe() const { return m_isSmokerRecipe; }
    bool isTemperatureReached() const { return m_temperatureReached; }
    int getStepRemainingTime() const { return m_stepRemainingTime; }
    int getRemainingTime() const { return m_remainingTime; }
    int getTotalTime() const { return m_totalTime; }
    float getCookingProgressInPercent() const { return m_cookingProgressInPercent; }
    bool getExternalHeatingLock() const { return m_externalHeatingLock; }
    int getCurrentCookingStep() const { return m_currentCookingStep; }
    // From here to the end of the getters, the values have no property; C++ code can read them,
    // but bindings cannot.
    int getCookingTemperature() const { return m_cookingTemperature; }
    CookingEnums::CookingPrepare getPrepare() const { return m_prepare; }
    bool isPreheatAvailable() const { return m_preheatAvailable; }
    bool isCooldownAvailable() const { return m_cooldownAvailable; }

    void setIsCooking(bool isCooking);
    void setCtcTemperature(int temperature);
    void setStepRemainingTime(int seconds);
    void setRemainingTime(int seconds);
    void setTotalTime(int seconds);
    void setTemperatureReached(bool reached);
    void setPrepareHoldingTime(int seconds);
    void setCookingState(int state);
    void setCurrentCookingStep(int position);
    void setSmokerBoxState(CookingEnums::SmokerBoxState state);
    void setExternalHeatingLock(bool locked);
    void setCookingProgressInPercent(float progress);
    // A changed target also clears the reached flag, so set the target first and the flag
    // afterwards.
    void setPrepareTemperature(int temperature);
    // This setter and the next four each rerun the preheat and cool-down decision.
    void setChamberTemperature(int temperature);
    void setCookingTemperature(int temperature);
    void setTemperatureTolerance(int tolerance);
    void setPreheatAvailable(bool available);
    void setCooldownAvailable(bool available);
    // Announces itself even when unchanged.
    void setIsSmokerRecipe(bool isSmokerRecipe);
    // Takes the value as an int and casts it to CookingPrepare unchecked, so pass one of that
    // enum's values. A decision set directly lasts until the next call that reruns the check,
    // which replaces it.
    void setPrepareCooking(int prepare);

signals:
    void isCookingChanged(bool isCooking);
    void cookingStateChanged(int cookingState);
    void chamberTemperatureChanged(int chamberTemperature);
    void ctcTemperatureChanged(int ctcTemperature);
    void temperatureToleranceChanged(int temperatureTolerance);
    void prepareTemperatureChanged(int prepareTemperature);
    void prepareHoldingTimeChanged(int prepareHoldingTime);
    // Carries 1 or 0, although the property is a bool; the same goes for the cool-down signal.
    void needsPreheatChanged(int needsPreheat);
    void needsCooldownChanged(int needsCooldown);
    void smokerBoxStateChanged(int smokerBoxState);
    // Also sent with 0 when the smoker-recipe flag is set, so a listener that needs the real
    // position should read the getter instead of the argument.
    void currentCookingStepChanged(int currentCookingStep);
    void temperatureReachedChanged(bool isTemperatureReached);
    void stepRemainingTimeChanged(int time);
    void remainingTimeChanged(int remainingTime);
    void totalTimeChanged(int totalTime);
    void cookingProgressInPercentChanged(float cookingProgressInPercent);
    void externalHeatingLockChanged(bool externalHeatingLock);

private:
    // Whether the first step needs a preheat or a cool-down first.
    void checkPrestepCondition();

    bool m_isCooking = false;
    int m_chamberTemperature = 0;
    int m_ctcTemperature = 0;
    bool m_externalHeatingLock = false;
    // Half the width of the band around the chamber temperature in which neither preheat nor
    // cool-down is asked for. It is added to and subtracted from that temperature, so it must use
    // the same unit and should not be negative.
    int m_temperatureTolerance = 3000;
    int m_stepRemainingTime = 0;
    int m_remainingTime = 0;
    int m_totalTime = 0;
    // Last value announced; smaller changes than the resolution are measured against it and
    // dropped.
    float m_cookingProgressInPercent = 0;
    // Fits the other defaults: cooking and chamber temperature both start at 0, which lies inside
    // the tolerance band.
    CookingEnums::CookingPrepare m_prepare = CookingEnums::NeedsNothing;
    // Target side of the preheat and cool-down comparison, separate from m_prepareTemperature,
    // which plays no part in it. While it is still 0, a first chamber value of 20000 gives 0 <
    // 17000 and so asks for cool-down until the real target is set.
    int m_cookingTemperature = 0;
    int m_cookingState = 0;
    bool m_temperatureReached = false;
    int m_prepareTemperature = 0;
    int m_prepareHoldingTime = 0;
    int m_currentCookingStep = 0;
    CookingEnums::SmokerBoxState m_smokerBoxState = CookingEnums::SmokerBoxNothing;
    bool m_isSmokerRecipe = false;
    // Both directions count as available until told otherwise. Clearing one withdraws a pending
    // request of that kind at once, since its setter reruns the check.
    bool m_preheatAvailable = true;
    bool m_cooldownAvailable = true;
};
