/*
 * Runs an action repeatedly by re-arming a single-shot timer: schedule() calls doAction() and
 * starts the timer, whose timeout leads back to schedule(). The interval starts at 0, so
 * setInterval() must come before the first schedule(), or nothing runs.
 */
#include "core/FunctionScheduler.h"

#include "core/TimerImplementation.h"

#include <cstdio>
#include <exception>

FunctionScheduler::FunctionScheduler(QObject* parent)
    : FunctionScheduler(std::function<void()>(), new TimerImplementation, parent)
{
}

FunctionScheduler::FunctionScheduler(std::function<void()> action, QObject* parent)
    : FunctionScheduler(std::move(action), new TimerImplementation, parent)
{
}

FunctionScheduler::FunctionScheduler(std::function<void()> action, Timer* timer, QObject* parent)
    : QObject(parent)
    , m_action(std::move(action))
    , m_timer(timer)
{
    m_timer->setParent(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &Timer::timeout, this, &FunctionScheduler::schedule);
}

void FunctionScheduler::setInterval(int ms)
{
    m_interval = ms;
}

void FunctionScheduler::doAction()
{
    // Called from the event loop: nothing may leave it as an exception.
    if (!m_action) {
        std::fputs("FunctionScheduler: no action to call\n", stderr);
        return;
    }
    try {
        m_action();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "FunctionScheduler: action failed: %s\n", e.what());
    } catch (...) {
        std::fputs("FunctionScheduler: action failed: unknown exception\n", stderr);
    }
}

void FunctionScheduler::schedule()
{
    // Tested before the action: after setInterval(0) a pending timeout still arrives, but ends the
    // chain here.
    if (m_interval == 0)
        return;
    doAction();
    // Started after the action returns, so with 1000 ms and an action of 200 ms the calls begin
    // about 1200 ms apart.
    m_timer->setInterval(m_interval);
    m_timer->start();
}
