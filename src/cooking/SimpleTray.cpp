/*
 * Runs a countdown driven from outside, one tick() per second: start() lets it run, reaching 0
 * makes it Finished, and confirm() returns it to Idle.
 */
#include "cooking/SimpleTray.h"

SimpleTray::SimpleTray(QObject* parent)
    : QObject(parent)
{
}

void SimpleTray::setTime(int seconds)
{
    m_remainingTime = seconds;
    emit remainingTimeChanged();
}

void SimpleTray::setState(SimpleTray::State state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged();
}

void SimpleTray::start()
{
    setState(Running);
    emit started();
}

void SimpleTray::stop()
{
    m_remainingTime = 0;
    emit remainingTimeChanged();
    setState(Idle);
}

void SimpleTray::confirm()
{
    if (m_state != Finished)
        return;
    setState(Idle);
    emit finishConfirmed();
}

void SimpleTray::tick()
{
    if (m_state != Running)
        return;
    if (m_remainingTime > 0) {
        --m_remainingTime;
        emit remainingTimeChanged();
        if (m_remainingTime > 0)
            return;
    }
    // A timer at 1 drops to 0 and finishes in the same tick; one started at 0 finishes on its
    // first.
    setState(Finished);
    emit finished();
}
