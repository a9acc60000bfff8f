#pragma once

// Busy tracking of long tasks: the device counts as busy while any registered
// task runs; "finished" is announced after a short idle delay so that a task
// following another does not flicker the busy state.

#include <QObject>
#include <QVector>

class QTimer;

class TaskNotification : public QObject
{
    Q_OBJECT
public:
    explicit TaskNotification(QObject* parent = nullptr);

    int registerTask();
    // Throw std::out_of_range("task id out of range") for unknown ids.
    void startTask(int id);
    void stopTask(int id);
    bool isBusy() const;
    void setFinishedNotificationDelay(int ms);
    // The idle-delay timer, exposed so tests can fire it.
    QTimer* finishTimer() const { return m_finishTimer; }

signals:
    void tasksStarted();
    void tasksFinished();

private:
    void checkId(int id) const;

    QVector<unsigned> m_tasks;
    QTimer* m_finishTimer;
};
