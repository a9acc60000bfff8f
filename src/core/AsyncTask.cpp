#include "core/AsyncTask.h"

#include "core/AsyncReturnTask.h"

#include <QThread>

#include <cstdio>
#include <exception>

namespace {

// Runs the work, keeping every exception inside the task: one line on
// standard error, and false so the caller hears of the failure.
template <typename Function>
bool runGuarded(Function&& function, bool& result)
{
    try {
        result = function();
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "AsyncTask failed: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "AsyncTask failed: unknown exception\n");
    }
    return false;
}

// Shared by both tasks: only a running thread's event loop will ever run
// the queued execute() and the deferred delete.
bool moveToRunningThread(QObject* task, QThread* thread)
{
    if (!thread || !thread->isRunning()) {
        std::fputs("error staring AsyncTask!\n", stderr);
        task->deleteLater();
        return false;
    }
    task->moveToThread(thread);
    return true;
}

} // namespace

AsyncTask::AsyncTask(std::function<void()> function)
    : m_function(std::move(function))
{
    connect(this, &AsyncTask::started, this, &AsyncTask::execute, Qt::QueuedConnection);
}

void AsyncTask::start(QThread* thread)
{
    if (moveToRunningThread(this, thread))
        emit started();
}

void AsyncTask::execute()
{
    bool ignored = true;
    const bool ran = runGuarded([this] { m_function(); return true; }, ignored);
    if (ran)
        emit finished();
    else
        emit failed();
    deleteLater();
}

AsyncReturnTask::AsyncReturnTask(std::function<bool()> function)
    : m_function(std::move(function))
{
    connect(this, &AsyncReturnTask::started, this, &AsyncReturnTask::execute, Qt::QueuedConnection);
}

void AsyncReturnTask::start(QThread* thread)
{
    if (moveToRunningThread(this, thread))
        emit started();
}

void AsyncReturnTask::execute()
{
    bool result = false;
    const bool ran = runGuarded([this] { return m_function(); }, result);
    if (ran && result)
        emit finished();
    else
        emit failed();
    deleteLater();
}
