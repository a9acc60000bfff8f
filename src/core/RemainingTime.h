#pragma once

// A duration in whole seconds, as shown by timers and remaining-time
// displays; copied freely.

#include <QTime>

class RemainingTime
{
public:
    RemainingTime(unsigned seconds = 0) : m_seconds(seconds) {}

    operator unsigned() const { return m_seconds; }
    unsigned getTimeInSeconds() const { return m_seconds; }
    void setTimeInSeconds(unsigned seconds) { m_seconds = seconds; }
    void setHoursMinutesSeconds(unsigned hours, unsigned minutes, unsigned seconds);
    // Time of day 00:00:00 plus the duration; wraps at 24 hours.
    QTime getQTime() const;

private:
    unsigned m_seconds;
};
