#pragma once

// Every timer of the simulated kitchen and the clock they run on: the
// kitchen moves the clock and fires what is due, earliest first.

#include "KitchenTimer.h"

#include <QList>
#include <QPointer>

class KitchenTimers
{
public:
    qint64 now() const { return m_now; }
    const qint64* nowPointer() const { return &m_now; }
    void setNow(qint64 ms) { m_now = ms; }

    // A new timer on this clock, for a part of the panel to own.
    KitchenTimer* make()
    {
        auto* timer = new KitchenTimer(&m_now);
        m_timers << timer;
        return timer;
    }

    // Fires every timer due by now, earliest first, until none is; a timer
    // started by another's timeout fires in the same call when due.
    void fireDue()
    {
        for (int guard = 0; guard < 100000; ++guard) {
            KitchenTimer* next = nullptr;
            for (int i = 0; i < m_timers.size();) {
                KitchenTimer* timer = m_timers[i];
                if (!timer) {
                    m_timers.removeAt(i);
                    continue;
                }
                if (timer->isActive() && timer->due() <= m_now && (!next || timer->due() < next->due()))
                    next = timer;
                ++i;
            }
            if (!next)
                return;
            next->fireIfDue();
        }
    }

private:
    qint64 m_now = 0;
    QList<QPointer<KitchenTimer>> m_timers;
};
