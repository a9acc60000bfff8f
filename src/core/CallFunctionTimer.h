#pragma once

// Calls a function at a fixed interval until paused; used for periodic polls
// of the GUI thread.

#include <QObject>

#include <functional>

class Timer;

class CallFunctionTimer : public QObject
{
    Q_OBJECT
public:
    explicit CallFunctionTimer(QObject* parent = nullptr);
    // Takes ownership of the timer that paces the calls.
    CallFunctionTimer(Timer* timer, QObject* parent);
    CallFunctionTimer(int interval, const std::function<void()>& function, bool callNow, QObject* parent = nullptr);
    ~CallFunctionTimer() override;

    // Interval in milliseconds. Each call adds one more function; all run.
    void setup(int interval, const std::function<void()>& function, bool callNow);
    void pause();
    // Restarts with the full interval.
    void resume();

private:
    Timer* m_timer;
};
