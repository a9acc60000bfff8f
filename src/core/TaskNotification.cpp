/*
 * Keeps one flag per task, with the id as its index, and emits a signal when the first flag goes
 * up and, after a delay, when none is left up.
 */
#include "core/TaskNotification.h"

#include <QTimer>

#include <algorithm>
#include <stdexcept>

TaskNotification::TaskNotification(QObject* parent)
    : QObject(parent)
    , m_finishTimer(new QTimer(this))
{
    m_finishTimer->setSingleShot(true);
    m_finishTimer->setInterval(500);
    // startTask() does not stop the timer, so a task may be running again by now.
    connect(m_finishTimer, &QTimer::timeout, this, [this] {
        if (!isBusy())
            emit tasksFinished();
    });
}

int TaskNotification::registerTask()
{
    m_tasks.append(0);
    return m_tasks.size() - 1;
}

void TaskNotification::checkId(int id) const
{
    if (id < 0 || id >= m_tasks.size())
        throw std::out_of_range("task id out of range");
}

void TaskNotification::startTask(int id)
{
    const bool wasBusy = isBusy();
    checkId(id);
    // A flag, not a count: two starts of one task are ended by a single stop.
    m_tasks[id] = 1;
    if (!wasBusy)
        emit tasksStarted();
}

void TaskNotification::stopTask(int id)
{
    const bool wasBusy = isBusy();
    checkId(id);
    m_tasks[id] = 0;
    if (wasBusy && !isBusy())
        m_finishTimer->start();
}

bool TaskNotification::isBusy() const
{
    return std::any_of(m_tasks.cbegin(), m_tasks.cend(), [](unsigned flag) { return flag != 0; });
}

void TaskNotification::setFinishedNotificationDelay(int ms)
{
    m_finishTimer->setInterval(ms);
}
