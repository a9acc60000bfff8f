/*
 * Provides the shared clock; its timer starts at the first steady() call, so readings are useful
 * only as differences.
 */
#include "drovane/Clock.h"

#include <QElapsedTimer>

namespace {

class SteadyClock : public Clock
{
public:
    SteadyClock() { m_timer.start(); }
    qint64 nowMs() const override { return m_timer.elapsed(); }

private:
    QElapsedTimer m_timer;
};

} // namespace

Clock& Clock::steady()
{
    static SteadyClock clock;
    return clock;
}
