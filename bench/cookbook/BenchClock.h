#pragma once

// Wall time and the calling thread's own processor time of a piece of work:
// on a machine shared with other work the second shows what the work costs.

#include <QElapsedTimer>

#include <ctime>

class BenchClock
{
public:
    BenchClock() { restart(); }

    struct Reading
    {
        double wallMs;
        double cpuMs;
    };

    Reading reading() const { return {wallMs(), cpuMs()}; }

    void restart()
    {
        m_wall.start();
        m_cpu = threadCpuMs();
    }
    double wallMs() const { return m_wall.nsecsElapsed() / 1e6; }
    double cpuMs() const { return threadCpuMs() - m_cpu; }

    static double threadCpuMs()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
    }

private:
    QElapsedTimer m_wall;
    double m_cpu = 0;
};
