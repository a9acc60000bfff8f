/*
 * Turns hours, minutes and seconds into one count, and that count into a clock time: 90000 gives
 * 01:00:00.
 */
#include "core/RemainingTime.h"

void RemainingTime::setHoursMinutesSeconds(unsigned hours, unsigned minutes, unsigned seconds)
{
    m_seconds = hours * 3600u + minutes * 60u + seconds;
}

QTime RemainingTime::getQTime() const
{
    // Reduced first: QTime::addSecs takes an int.
    return QTime(0, 0).addSecs(static_cast<int>(m_seconds % 86400u));
}
