#include "sib/RunLedger.h"

RunLedger::Run RunLedger::begin()
{
    m_current = ++m_last;
    return m_current;
}

void RunLedger::end(Run run)
{
    if (isCurrent(run))
        m_current = NoRun;
}

void RunLedger::stopSent(bool afterUnseenRecord)
{
    m_current = NoRun;
    // A stop that goes again before the first is shown leaves the record
    // before the first as late as it was.
    m_stopAfterUnseenRecord = afterUnseenRecord || (m_stopUnseen && m_stopAfterUnseenRecord);
    m_stopUnseen = true;
    m_stopBefore = m_last + 1;
}

void RunLedger::shown(Run run)
{
    if (m_stopUnseen && run >= m_stopBefore)
        m_stopUnseen = false;
}

bool RunLedger::explainsIdle(Run run)
{
    if (!m_stopUnseen || run < m_stopBefore)
        return false;
    m_stopUnseen = false;
    return true;
}
