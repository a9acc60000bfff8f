/*
 * Answers what cooking may use from two sources. Ranges and feature locks come from the board's
 * last record, held in m_limits and replaced by setLimits. The questions about automated cooking,
 * Sprindo and effects on cooking walk the attached list of active limiters instead, where a single
 * objecting limiter decides the answer.
 */
#include "errors/ErrorLimits.h"

namespace {

// The low 16 bits give the first end of the range and the high 16 bits the second: 0x00960028
// becomes 40 and 150.
TemperatureRange toRange(unsigned int pair)
{
    return TemperatureRange(int(pair & 0xFFFFu), int(pair >> 16));
}

bool pairAvailable(unsigned int pair)
{
    // One end at 0xFFFF is not enough: 0xFFFF0028 still counts as available.
    return pair != 0xFFFFFFFFu;
}

} // namespace

// The range getters do not check availability. A missing mode passes 65535 for both ends, so
// callers should ask the matching availability method first.
TemperatureRange ErrorLimits::getSteamRange() const { return toRange(m_limits.getSteam()); }
TemperatureRange ErrorLimits::getCombiRange() const { return toRange(m_limits.getCombi()); }
TemperatureRange ErrorLimits::getConvectionRange() const { return toRange(m_limits.getConvection()); }
TemperatureRange ErrorLimits::getRethermRange() const { return toRange(m_limits.getRetherm1()); }
TemperatureRange ErrorLimits::getDeltaTSteamRange() const { return toRange(m_limits.getDeltaTSteam()); }
TemperatureRange ErrorLimits::getDeltaTCombiRange() const { return toRange(m_limits.getDeltaTCombi()); }
TemperatureRange ErrorLimits::getDeltaTConvectionRange() const { return toRange(m_limits.getDeltaTConvection()); }
TemperatureRange ErrorLimits::getSmokerRange() const { return TemperatureRange(4000, 4000); }

bool ErrorLimits::isSteamAvailable() const { return pairAvailable(m_limits.getSteam()); }
bool ErrorLimits::isCombiAvailable() const { return pairAvailable(m_limits.getCombi()); }
bool ErrorLimits::isConvectionAvailable() const { return pairAvailable(m_limits.getConvection()); }
bool ErrorLimits::isRethermAvailable() const { return pairAvailable(m_limits.getRetherm1()); }
bool ErrorLimits::isSmokerAvailable() const { return m_limits.isSmokerAvailable(); }
bool ErrorLimits::isNebrovarAvailable() const { return m_limits.isNebrovarAvailable(); }
bool ErrorLimits::isTormeloAvailable() const { return m_limits.isTormeloAvailable(); }
bool ErrorLimits::isVellicorAvailable() const { return m_limits.isVellicorAvailable(); }
bool ErrorLimits::isAdditionalSteamAvailable() const { return m_limits.isAdditionalSteamAvailable(); }
bool ErrorLimits::isPreheatAvailable() const { return m_limits.isPreheatAvailable(); }
bool ErrorLimits::isCooldownAvailable() const { return m_limits.isCooldownAvailable(); }
bool ErrorLimits::isCtcAvailable() const { return m_limits.isCtcAvailable(); }

// An attached but empty list gives false, while no list at all gives true.
bool ErrorLimits::affectsCooking() const
{
    if (!m_limiters)
        return true;
    for (const Limiter* limiter : *m_limiters) {
        if (limiter->getAffectsCooking())
            return true;
    }
    return false;
}

// Stays true until an active limiter forbids it. A missing list also gives true here, unlike in
// affectsCooking; the two methods below follow the same pattern.
bool ErrorLimits::isAutomatedCookingAvailable() const
{
    if (!m_limiters)
        return true;
    for (const Limiter* limiter : *m_limiters) {
        if (!limiter->getAutomatedCookingAvailable())
            return false;
    }
    return true;
}

bool ErrorLimits::isAutomatedCookingLoadingAvailable() const
{
    if (!m_limiters)
        return true;
    for (const Limiter* limiter : *m_limiters) {
        if (!limiter->getAutomatedCookingLoadingAvailable())
            return false;
    }
    return true;
}

bool ErrorLimits::isSprindoAvailable() const
{
    if (!m_limiters)
        return true;
    for (const Limiter* limiter : *m_limiters) {
        if (!limiter->getSprindoAvailable())
            return false;
    }
    return true;
}

bool ErrorLimits::setLimits(const SibAdapter::Limits& limits)
{
    if (limits == m_limits)
        return false;
    m_limits = limits;
    return true;
}
