#pragma once

// The clock cooking reads: wall-clock time for the end times of trays and a
// monotonic millisecond count for pauses. Tests hand in a clock they move.

#include <QDateTime>

class CookingClock
{
public:
    virtual ~CookingClock() = default;

    virtual QDateTime now() const;
    // Never goes back, whatever happens to the wall clock.
    virtual qint64 monotonicMsecs() const;

    // The system's clock, shared by everyone; never null.
    static const CookingClock* system();
};
