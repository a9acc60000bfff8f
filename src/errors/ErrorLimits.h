#pragma once

// What cooking may use now: the board's set-point ranges and feature locks,
// narrowed by the limiters of the errors that are present.

#include "errors/Limiter.h"
#include "errors/TemperatureRange.h"
#include "sib/SibAdapter.h"

#include <QList>

class ErrorLimits
{
public:
    ErrorLimits() = default;
    virtual ~ErrorLimits() = default;

    TemperatureRange getSteamRange() const;
    TemperatureRange getCombiRange() const;
    TemperatureRange getConvectionRange() const;
    TemperatureRange getRethermRange() const;
    TemperatureRange getDeltaTSteamRange() const;
    TemperatureRange getDeltaTCombiRange() const;
    TemperatureRange getDeltaTConvectionRange() const;
    // The smoker works at one fixed temperature.
    TemperatureRange getSmokerRange() const;

    // A mode is missing only when both ends of its range are 0xFFFF.
    bool isSteamAvailable() const;
    bool isCombiAvailable() const;
    bool isConvectionAvailable() const;
    bool isRethermAvailable() const;
    bool isSmokerAvailable() const;
    bool isNebrovarAvailable() const;
    bool isTormeloAvailable() const;
    bool isVellicorAvailable() const;
    bool isAdditionalSteamAvailable() const;
    bool isPreheatAvailable() const;
    bool isCooldownAvailable() const;
    bool isCtcAvailable() const;

    // Without an attached list of active limiters nothing is known about the
    // errors, so cooking is refused.
    bool affectsCooking() const;
    bool isAutomatedCookingAvailable() const;
    bool isAutomatedCookingLoadingAvailable() const;
    bool isSprindoAvailable() const;

    // True when the record differs from the one held (and is now held).
    bool setLimits(const SibAdapter::Limits& limits);
    SibAdapter::Limits getTemperatureLimits() const { return m_limits; }
    // The list belongs to the error handler and outlives these limits.
    void setLimiters(QList<Limiter*>* list) { m_limiters = list; }

private:
    SibAdapter::Limits m_limits;
    QList<Limiter*>* m_limiters = nullptr;
};
