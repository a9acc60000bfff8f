/*
 * Hands out growing run numbers, so a late end(1) leaves run 2 going.
 */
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
