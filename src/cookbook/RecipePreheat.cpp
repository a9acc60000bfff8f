/*
 * Copies and compares the five values of a preheat one by one, so a field added to the class needs
 * a place in both methods.
 */
#include "cookbook/RecipePreheat.h"

void RecipePreheat::copyTo(RecipePreheat* target) const
{
    target->setID(m_id);
    target->setAlgo(m_algo);
    target->setHoldingTime(m_holdingTime);
    target->setTemperature(m_temperature);
    target->setTolerance(m_tolerance);
}

bool RecipePreheat::operator==(const RecipePreheat& other) const
{
    return m_id == other.m_id && m_algo == other.m_algo && m_holdingTime == other.m_holdingTime
        && m_temperature == other.m_temperature && m_tolerance == other.m_tolerance;
}
