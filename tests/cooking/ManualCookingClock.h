/*
 * Wall time and the monotonic count start from fixed values, and both advance calls move them by
 * the same amount, so the two never drift apart.
 */
#pragma once

// A cooking clock that stands still until the test moves it.

#include "cooking/CookingClock.h"

class ManualCookingClock : public CookingClock
{
public:
    QDateTime now() const override { return m_now; }
    qint64 monotonicMsecs() const override { return m_msecs; }

    void advance(int seconds)
    {
        m_now = m_now.addSecs(seconds);
        // Widened before multiplying, so a long jump cannot overflow int.
        m_msecs += qint64(seconds) * 1000;
    }
    void advanceMsecs(qint64 msecs)
    {
        m_now = m_now.addMSecs(msecs);
        m_msecs += msecs;
    }

private:
    QDateTime m_now = QDateTime(QDate(2026, 3, 2), QTime(11, 30), Qt::UTC);
    qint64 m_msecs = 5000000;
};
