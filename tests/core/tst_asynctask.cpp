/*
 * Tests that AsyncTask and AsyncReturnTask run a function on a given thread, report the outcome by
 * signal and delete themselves. Each test creates its tasks with new, attaches an Outcome, starts
 * them and waits until the destruction has been counted. That count is the last thing to arrive,
 * so the recorded events and the captured stderr text are complete when they are compared.
 * Outcomes must be attached before start(), or a quick task could signal before anyone listens.
 */
#include "core/AsyncReturnTask.h"
#include "StateWait.h"
#include "core/AsyncTask.h"

#include "StderrCapture.h"
#include "TestRegistry.h"

#include <QThread>

#include <atomic>
#include <stdexcept>

namespace {

// What a task's signals did, as seen on the caller's thread.
struct Outcome
{
    QObject receiver; // lives on the test's thread: signals arrive queued
    QList<QByteArray> events;
    QList<QThread*> threads;
    // A count and not a flag, because one Outcome can watch several tasks, as
    // threadNotRunningRunsNothing() does.
    int destroyed = 0;

    // A template because finished and failed are taken from the concrete task class. With receiver
    // as context, Qt queues signals from another thread to the test's event loop, so the members
    // need no lock.
    template <typename Task>
    void watch(Task* task)
    {
        QObject::connect(task, &Task::finished, &receiver, [this] { note("finished"); });
        QObject::connect(task, &Task::failed, &receiver, [this] { note("failed"); });
        QObject::connect(task, &QObject::destroyed, &receiver, [this] { ++destroyed; });
    }

    // The thread is recorded inside the slot, so it shows where the signal was delivered, not
    // where it was emitted.
    void note(const QByteArray& event)
    {
        events << event;
        threads << QThread::currentThread();
    }
};

} // namespace

class TestAsyncTask : public QObject
{
    Q_OBJECT

private:
    QThread m_background;

private slots:
    void init() { m_background.start(); }
    void cleanup()
    {
        // quit() only asks the event loop to end; wait() blocks until the thread has stopped, so
        // init() can start the same QThread again.
        m_background.quit();
        m_background.wait();
    }

    void runsOnTheGivenThreadAndReportsBack()
    {
        // Atomic because the background thread writes it and the test's thread reads it.
        std::atomic<QThread*> ranOn{nullptr};
        auto* task = new AsyncTask([&ranOn] { ranOn = QThread::currentThread(); });
        Outcome outcome;
        outcome.watch(task);
        task->start(&m_background);
        QTRY_COMPARE_WITH_TIMEOUT(outcome.destroyed, 1, StateWaitMs);
        QCOMPARE(ranOn.load(), &m_background);
        QCOMPARE(outcome.events, QList<QByteArray>{"finished"});
        // value(0) gives a null pointer if nothing was recorded, so the comparison fails instead
        // of reading past the list.
        QCOMPARE(outcome.threads.value(0), QThread::currentThread());
    }

    void returnTaskReportsResult_data()
    {
        QTest::addColumn<int>("behaviour"); // 0 true, 1 false, 2 throws, 3 throws a non-exception
        QTest::addColumn<QByteArray>("event");
        QTest::addColumn<QByteArray>("report");
        QTest::newRow("true") << 0 << QByteArray("finished") << QByteArray();
        // Returning false is an ordinary failure: failed is emitted but nothing goes to stderr.
        // Only the throwing cases leave a report.
        QTest::newRow("false") << 1 << QByteArray("failed") << QByteArray();
        QTest::newRow("throws") << 2 << QByteArray("failed") << QByteArray("AsyncTask failed: disk gone\n");
        QTest::newRow("throws int") << 3 << QByteArray("failed")
                                    << QByteArray("AsyncTask failed: unknown exception\n");
    }

    void returnTaskReportsResult()
    {
        QFETCH(int, behaviour);
        QFETCH(QByteArray, event);
        QFETCH(QByteArray, report);
        // Set up before the task starts, so that nothing it prints is missed.
        StderrCapture stderrText;
        auto* task = new AsyncReturnTask([behaviour]() -> bool {
            if (behaviour == 2)
                throw std::runtime_error("disk gone");
            if (behaviour == 3)
                throw 7;
            return behaviour == 0;
        });
        Outcome outcome;
        outcome.watch(task);
        task->start(&m_background);
        QTRY_COMPARE_WITH_TIMEOUT(outcome.destroyed, 1, StateWaitMs);
        QCOMPARE(outcome.events, QList<QByteArray>{event});
        QCOMPARE(stderrText.text(), report);
    }

    // No exception leaves the task: it is reported and the caller hears of it.
    void throwingTaskFails()
    {
        StderrCapture stderrText;
        auto* task = new AsyncTask([] { throw std::runtime_error("boom"); });
        Outcome outcome;
        outcome.watch(task);
        task->start(&m_background);
        QTRY_COMPARE_WITH_TIMEOUT(outcome.destroyed, 1, StateWaitMs);
        QCOMPARE(outcome.events, QList<QByteArray>{"failed"});
        QCOMPARE(stderrText.text(), QByteArray("AsyncTask failed: boom\n"));
        // The exception must end the task alone, not the event loop of the thread it ran on.
        QVERIFY(m_background.isRunning());
    }

    void threadNotRunningRunsNothing()
    {
        QThread never;
        StderrCapture stderrText;
        bool ran = false;
        auto* task = new AsyncTask([&ran] { ran = true; });
        auto* returnTask = new AsyncReturnTask([&ran] { ran = true; return true; });
        Outcome outcome;
        outcome.watch(task);
        outcome.watch(returnTask);
        task->start(&never);
        returnTask->start(&never);
        // Neither function runs and neither signal is emitted, yet both tasks must still be
        // deleted, or they would leak.
        QTRY_COMPARE_WITH_TIMEOUT(outcome.destroyed, 2, StateWaitMs);
        QVERIFY(!ran);
        QVERIFY(outcome.events.isEmpty());
        QCOMPARE(stderrText.text(), QByteArray("error staring AsyncTask!\nerror staring AsyncTask!\n"));
    }
};

KAVREL_TEST_GUILESS_MAIN(TestAsyncTask)
#include "tst_asynctask.moc"
