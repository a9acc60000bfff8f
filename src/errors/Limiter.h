#pragma once

// What one error takes away from cooking while it is present; registered per
// error code with the error handler at start-up.

class Limiter
{
public:
    bool getAffectsCooking() const { return m_affectsCooking; }
    void setAffectsCooking(bool on) { m_affectsCooking = on; }
    bool getAutomatedCookingAvailable() const { return m_automatedCookingAvailable; }
    void setAutomatedCookingAvailable(bool on) { m_automatedCookingAvailable = on; }
    bool getAutomatedCookingLoadingAvailable() const { return m_automatedCookingLoadingAvailable; }
    void setAutomatedCookingLoadingAvailable(bool on) { m_automatedCookingLoadingAvailable = on; }
    bool getSprindoAvailable() const { return m_sprindoAvailable; }
    void setSprindoAvailable(bool on) { m_sprindoAvailable = on; }

private:
    bool m_affectsCooking = false;
    bool m_automatedCookingAvailable = true;
    bool m_automatedCookingLoadingAvailable = true;
    bool m_sprindoAvailable = true;
};
