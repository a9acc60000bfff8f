/*
 * Wraps each function so that its exceptions end in a line on standard error, and connects it to
 * one repeating timer. Since the functions share that timer, the interval of the latest setup()
 * applies to them all, and pause() and resume() act on them together.
 */
#include "core/CallFunctionTimer.h"

#include "core/TimerImplementation.h"

#include <cstdio>
#include <exception>

CallFunctionTimer::CallFunctionTimer(QObject* parent)
    : CallFunctionTimer(nullptr, parent)
{
}

CallFunctionTimer::CallFunctionTimer(Timer* timer, QObject* parent)
    : QObject(parent)
    , m_timer(timer ? timer : new TimerImplementation)
{
    m_timer->setParent(this);
    m_timer->setSingleShot(false);
}

CallFunctionTimer::CallFunctionTimer(int interval, const std::function<void()>& function, bool callNow, QObject* parent)
    : CallFunctionTimer(nullptr, parent)
{
    setup(interval, function, callNow);
}

CallFunctionTimer::~CallFunctionTimer()
{
    m_timer->stop();
}

void CallFunctionTimer::setup(int interval, const std::function<void()>& function, bool callNow)
{
    m_timer->setInterval(interval);
    // Runs from the event loop: nothing may unwind into Qt.
    auto guarded = [function] {
        try {
            function();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "CallFunctionTimer: function failed: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "CallFunctionTimer: function failed: unknown exception\n");
        }
    };
    // The lambda holds its own copy of the function, so the caller's may go out of scope.
    connect(m_timer, &Timer::timeout, this, guarded);
    // Runs before the timer starts, so the first interval begins only after this call has
    // returned.
    if (callNow)
        guarded();
    m_timer->start();
}

void CallFunctionTimer::pause()
{
    m_timer->stop();
}

void CallFunctionTimer::resume()
{
    m_timer->start();
}
