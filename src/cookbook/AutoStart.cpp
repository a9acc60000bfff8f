/*
 * Copies and compares all three fields, so equal starts must share the id too.
 */
#include "cookbook/AutoStart.h"

void AutoStart::copyTo(AutoStart* target) const
{
    target->setID(m_id);
    target->setDay(m_day);
    target->setTime(m_time);
}

bool AutoStart::operator==(const AutoStart& other) const
{
    return m_id == other.m_id && m_day == other.m_day && m_time == other.m_time;
}
