#pragma once

// Runs one function returning success once on another thread and reports
// finished() or failed(); the task deletes itself afterwards.

#include <QObject>

#include <functional>

class QThread;

class AsyncReturnTask : public QObject
{
    Q_OBJECT
public:
    explicit AsyncReturnTask(std::function<bool()> function);

    // As AsyncTask::start.
    void start(QThread* thread);

signals:
    void started();
    void finished();
    // The function returned false or threw.
    void failed();

private slots:
    void execute();

private:
    std::function<bool()> m_function;
};
