/*
 * Implements the parts of a step that are more than plain storage: the graded extras packed into
 * bits, the tie between core target and time, and copying and comparing field by field.
 */
#include "cookbook/Step.h"

// The base bit decides first, and l3 counts only together with l2. A word with base and l3 but no
// l2 therefore reads as level 1.
int Step::Extras::level(uint32_t base, uint32_t l2, uint32_t l3) const
{
    if (!(m_word & base))
        return 0;
    if (m_word & l2)
        return (m_word & l3) ? 3 : 2;
    return 1;
}

void Step::Extras::setLevel(int level, uint32_t base, uint32_t l2, uint32_t l3)
{
    // Clearing the three bits first keeps a lower level from inheriting bits of a higher one.
    // Levels of 0 or below stop here, which switches the extra off.
    m_word &= ~(base | l2 | l3);
    if (level >= 3)
        m_word |= base | l2 | l3;
    else if (level == 2)
        m_word |= base | l2;
    else if (level == 1)
        m_word |= base;
}

void Step::setCTC(int ctc)
{
    m_ctc = ctc;
    // A target of 0 leaves the time alone, so setCTC(0) can come before or after setTime.
    if (ctc != 0)
        m_time = 0;
}

void Step::setEndless()
{
    m_ctc = 0;
    m_time = 0;
}

void Step::copyTo(Step* other) const
{
    other->setID(m_id);
    other->setAlgo(m_algo);
    other->setTemperature(m_temperature);
    other->setTime(m_time);
    // This runs after setTime, so a non-zero target leaves the copy with time 0.
    other->setCTC(m_ctc);
    other->setHumidificationSettings(m_humidification);
    other->setFanSpeed(m_fanSpeed);
    other->setExtras(getExtras());
    other->setAddMoisture(m_addMoisture);
    other->setMessageID(m_messageId);
    other->setMessage(m_message);
    other->setMessageAction(m_messageAction);
}

void Step::clear()
{
    *this = Step();
}

bool Step::operator==(const Step& other) const
{
    // The extras are compared in their integer form, which always has bit 0 set, so words that
    // differ only in that bit count as equal. The id takes part, so two steps with the same
    // settings but different ids are unequal.
    return m_id == other.m_id && m_algo == other.m_algo && m_temperature == other.m_temperature
        && m_time == other.m_time && m_ctc == other.m_ctc && m_humidification == other.m_humidification
        && m_fanSpeed == other.m_fanSpeed && getExtras() == other.getExtras()
        && m_addMoisture == other.m_addMoisture && m_messageId == other.m_messageId
        && m_message == other.m_message && m_messageAction == other.m_messageAction;
}
