#pragma once

// The monotonic clock of the board records' windows (RecordWindow) in a
// program under test: it runs on with the system's clock, except that the
// test may hold it (a window then ends no matter how slow the machine is)
// and move it on (a window then ends without being waited out). It never
// goes back.

#include <QtGlobal>

#include <chrono>

class WindowClock
{
public:
    qint64 now() const { return m_held ? m_heldAt : steady() + m_offset; }

    // Stands still from now on, until released.
    void hold()
    {
        if (m_held)
            return;
        m_heldAt = now();
        m_held = true;
    }
    // Runs on with the system's clock from where it stood.
    void release()
    {
        if (!m_held)
            return;
        m_offset = m_heldAt - steady();
        m_held = false;
    }
    bool isHeld() const { return m_held; }
    // Moves it on at once, held or not.
    void advance(qint64 milliseconds)
    {
        if (m_held)
            m_heldAt += milliseconds;
        else
            m_offset += milliseconds;
    }

private:
    static qint64 steady()
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }

    bool m_held = false;
    qint64 m_heldAt = 0;
    qint64 m_offset = 0;
};
