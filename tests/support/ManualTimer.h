#pragma once

// A Timer that never fires on its own: tests call fire() to play one timeout,
// so timed behaviour is checked without waiting. Link `core` for the interface.

#include "core/Timer.h"

class ManualTimer : public Timer
{
public:
    explicit ManualTimer(QObject* parent = nullptr) : Timer(parent) {}

    void setInterval(int milliseconds) override { m_interval = milliseconds; }
    int interval() const override { return m_interval; }
    void setSingleShot(bool singleShot) override { m_singleShot = singleShot; }
    bool isSingleShot() const override { return m_singleShot; }
    void start() override { m_active = true; ++m_starts; }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

    // How often start() was called: a restart means a full interval again.
    int startCount() const { return m_starts; }

    // Plays one timeout as a running timer would; a stopped one stays silent.
    bool fire()
    {
        if (!m_active)
            return false;
        if (m_singleShot)
            m_active = false;
        emit timeout();
        return true;
    }

private:
    int m_interval = 0;
    bool m_singleShot = false;
    bool m_active = false;
    int m_starts = 0;
};
