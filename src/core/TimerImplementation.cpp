/*
 * Passes each Timer call to a QTimer member and sends its timeout on as the interface's own
 * signal.
 */
#include "core/TimerImplementation.h"

// As a child, m_timer follows this object to another thread; as a member, it is destroyed before
// QObject deletes its children.
TimerImplementation::TimerImplementation(QObject* parent)
    : Timer(parent)
    , m_timer(this)
{
    connect(&m_timer, &QTimer::timeout, this, &Timer::timeout);
}

void TimerImplementation::setInterval(int milliseconds) { m_timer.setInterval(milliseconds); }
int TimerImplementation::interval() const { return m_timer.interval(); }
void TimerImplementation::setSingleShot(bool singleShot) { m_timer.setSingleShot(singleShot); }
bool TimerImplementation::isSingleShot() const { return m_timer.isSingleShot(); }
void TimerImplementation::start() { m_timer.start(); }
void TimerImplementation::stop() { m_timer.stop(); }
bool TimerImplementation::isActive() const { return m_timer.isActive(); }
