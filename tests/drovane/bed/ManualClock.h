#pragma once

// A clock that moves only when the test says; a hook may run on every read,
// so a test can act exactly while a step looks at the time.

#include "drovane/Clock.h"

#include <atomic>
#include <chrono>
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

    // From now on each look moves the clock by stepMs, but only once release()
    // was called or holdMs of real time have passed: work timed by this clock
    // stays under way while the test looks, and still ends should it hold the
    // very thread that would release it.
    void moveAfterHold(qint64 stepMs, qint64 holdMs)
    {
        m_released = false;
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(holdMs);
        onRead = [this, stepMs, until] {
            if (m_released || std::chrono::steady_clock::now() >= until)
                advance(stepMs);
        };
    }
    void release() { m_released = true; }

    std::function<void()> onRead;

private:
    std::atomic<qint64> m_now{1000};
    std::atomic<bool> m_released{false};
};
