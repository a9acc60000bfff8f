#pragma once

// Calls a function at once and then again every interval, until the interval
// is set to 0.

#include <QObject>

#include <functional>

class Timer;

class FunctionScheduler : public QObject
{
    Q_OBJECT
public:
    explicit FunctionScheduler(QObject* parent = nullptr);
    FunctionScheduler(std::function<void()> action, QObject* parent = nullptr);
    // Takes ownership of the timer that paces the calls (tests fire it).
    FunctionScheduler(std::function<void()> action, Timer* timer, QObject* parent);

    void setInterval(int ms);

public slots:
    virtual void doAction();
    void schedule();

private:
    std::function<void()> m_action;
    int m_interval = 0;
    Timer* m_timer;
};
