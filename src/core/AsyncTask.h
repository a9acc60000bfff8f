#pragma once

// Runs one function once on another thread (normally the background thread)
// and reports back through signals; the task deletes itself afterwards.

#include <QObject>

#include <functional>

class QThread;

class AsyncTask : public QObject
{
    Q_OBJECT
public:
    explicit AsyncTask(std::function<void()> function);

    // Moves the task to the thread and runs it there. On a thread that is not
    // running, says so on standard error, runs nothing and deletes the task.
    void start(QThread* thread);

signals:
    void started();
    void finished();
    // The function threw; the reason went to standard error.
    void failed();

private slots:
    void execute();

private:
    std::function<void()> m_function;
};
