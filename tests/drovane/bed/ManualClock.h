#pragma once

// A clock that moves only when the test says; a hook may run on every read,
// so a test can act exactly while a step looks at the time.

#include "drovane/Clock.h"

#include <atomic>
#include <functional>

class ManualClock : public Clock
{
public:
    qint64 nowMs() const override
    {
        if (onRead)
            onRead();
        return m_now.load();
    }
    void advance(qint64 ms) { m_now += ms; }

    std::function<void()> onRead;

private:
    std::atomic<qint64> m_now{1000};
};
