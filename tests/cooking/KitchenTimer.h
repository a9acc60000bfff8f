#pragma once

// A timer of the simulated kitchen: it runs on the kitchen's clock, not the
// wall clock, and fires when the kitchen moves its clock past the end of an
// interval (KitchenTimers::fireDue). Owned by whoever it is given to.

#include "core/Timer.h"

class KitchenTimer : public Timer
{
public:
    // now: the kitchen's clock in milliseconds; it outlives the timer.
    explicit KitchenTimer(const qint64* now) : m_now(now) {}

    void setInterval(int milliseconds) override { m_interval = milliseconds; }
    int interval() const override { return m_interval; }
    void setSingleShot(bool singleShot) override { m_singleShot = singleShot; }
    bool isSingleShot() const override { return m_singleShot; }
    void start() override
    {
        m_active = true;
        m_due = *m_now + qMax(m_interval, 0);
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

    qint64 due() const { return m_due; }

    // Fires once when due; false when it was not.
    bool fireIfDue()
    {
        if (!m_active || m_due > *m_now)
            return false;
        if (m_singleShot)
            m_active = false;
        else
            m_due += qMax(m_interval, 1);
        emit timeout();
        return true;
    }

private:
    const qint64* m_now;
    int m_interval = 0;
    bool m_singleShot = false;
    bool m_active = false;
    qint64 m_due = 0;
};
