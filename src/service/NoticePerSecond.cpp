/*
 * Decides from the clock alone whether a record opens a new second.
 */
#include "service/NoticePerSecond.h"

#include <QDateTime>

NoticePerSecond::NoticePerSecond(Clock clock)
    : m_clock(clock ? std::move(clock) : [] { return QDateTime::currentMSecsSinceEpoch(); })
{
}

bool NoticePerSecond::arrive()
{
    const qint64 second = m_clock() / 1000;
    // Only inequality counts: 5999 and 6000 ms both tell, and so does a clock set back.
    if (second == m_lastSecond) {
        ++m_recordsInSecond;
    } else {
        m_lastSecond = second;
        m_recordsInSecond = 1;
    }
    return m_recordsInSecond == 1;
}
