#include "sib/RecordWindow.h"

#include "sib/SIBCommunicationInterface.h"

#include <chrono>

void ReadSpan::start(quint64 mark, qint64 nowMs)
{
    m_mark = mark;
    m_seenGoodRead = false;
    m_failedSinceGoodRead = false;
    m_lastGoodReadMs = nowMs;
    m_lengthMs = 0;
    m_longestUnseenMs = 0;
}

bool ReadSpan::add(const SIBCommunicationInterface& link, qint64 nowMs)
{
    if (!link.isStatusReadAfter(m_mark)) {
        m_failedSinceGoodRead = m_seenGoodRead;
        return false;
    }
    // The first good read counts from the start, every later one from the
    // good read before it. Reads that failed in between (a line that loses
    // every other read) still let the window grow, but an outage counts as
    // a status cycle or two at most, so the reads after it decide.
    const qint64 gap = nowMs - m_lastGoodReadMs;
    m_lengthMs += m_failedSinceGoodRead ? qMin(gap, MaxGapMs) : gap;
    m_longestUnseenMs = qMax(m_longestUnseenMs, gap);
    m_seenGoodRead = true;
    m_failedSinceGoodRead = false;
    m_lastGoodReadMs = nowMs;
    return true;
}

qint64 RecordWindow::steadyMsecs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
