/*
 * Reads wall time from Qt and takes the monotonic count from a freshly started timer's own start
 * point.
 */
#include "cooking/CookingClock.h"

#include <QElapsedTimer>

QDateTime CookingClock::now() const
{
    return QDateTime::currentDateTime();
}

qint64 CookingClock::monotonicMsecs() const
{
    QElapsedTimer timer;
    timer.start();
    return timer.msecsSinceReference();
}

const CookingClock* CookingClock::system()
{
    static const CookingClock clock;
    return &clock;
}
