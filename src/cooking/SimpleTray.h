#pragma once

// The count-down timer of one shelf during manual cooking: idle, running
// or run out (until confirmed). QML reads it through the tray-timer list.

#include <QObject>

class SimpleTray : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int remainingTime READ getRemainingTime NOTIFY remainingTimeChanged)
    Q_PROPERTY(int state READ getState NOTIFY stateChanged)
    Q_PROPERTY(bool isFinished READ isFinished NOTIFY stateChanged)
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY stateChanged)

public:
    enum State { Idle = 0, Running = 1, Finished = 2 };
    Q_ENUM(State)

    explicit SimpleTray(QObject* parent = nullptr);

    int getRemainingTime() const { return m_remainingTime; }
    int getState() const { return m_state; }
    bool isFinished() const { return m_state == Finished; }
    bool isRunning() const { return m_state == Running; }

    void setTime(int seconds);
    void setState(SimpleTray::State state);
    void start();
    void stop();
    // Only a run-out timer is confirmed.
    void confirm();
    // One second of a running timer; at 0 it has run out.
    void tick();

signals:
    void remainingTimeChanged();
    void stateChanged();
    void started();
    void finished();
    void finishConfirmed();

private:
    int m_remainingTime = 0;
    State m_state = Idle;
};
