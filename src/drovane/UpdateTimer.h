#pragma once

// An elapsed-time measure over an injectable clock: invalid until started.

#include "drovane/Clock.h"

class UpdateTimer
{
public:
    explicit UpdateTimer(const Clock& clock) : m_clock(&clock) {}

    void start() { m_start = m_clock->nowMs(); m_valid = true; }
    void restart() { start(); }
    bool isValid() const { return m_valid; }
    qint64 elapsed() const { return m_valid ? m_clock->nowMs() - m_start : 0; }

private:
    const Clock* m_clock;
    qint64 m_start = 0;
    bool m_valid = false;
};
