// Commands started without a fork: how they end reaches the owner, one that
// cannot start says so, and one still running goes with its owner.

#include "core/SpawnedCommand.h"
#include "StateWait.h"

#include "TestRegistry.h"
#include "TestWorkDir.h"

#include <csignal>
#include <memory>
#include <sys/types.h>

// Qt Test calls init() before and cleanup() after each test function and data row, so files left
// by one run are gone from the next one's directory.
class TestSpawnedCommand : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_work.reset(new TestWorkDir); }
    void cleanup() { m_work.reset(); }

    void finishes_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("normalExit");
        QTest::newRow("exit 0") << "exit 0" << 0 << true;
        QTest::newRow("exit 3") << "exit 3" << 3 << true;
        // $$ is the shell's own pid, so the shell kills itself. A death by signal has no exit
        // code: -1 is expected, with the normal-exit flag false.
        QTest::newRow("killed") << "kill -9 $$" << -1 << false;
        QTest::newRow("output discarded") << "echo out; echo err >&2; exit 0" << 0 << true;
    }

    void finishes()
    {
        QFETCH(QString, script);
        QFETCH(int, exitCode);
        QFETCH(bool, normalExit);
        SpawnedCommand command;
        QSignalSpy finished(&command, &SpawnedCommand::finished);
        QVERIFY(command.start("/bin/sh", {"-c", script}));
        QVERIFY(command.isRunning());
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), exitCode);
        QCOMPARE(finished.at(0).at(1).toBool(), normalExit);
        QVERIFY(!command.isRunning());
        // Ready for the next run.
        QVERIFY(command.start("/bin/sh", {"-c", "exit 5"}));
        QVERIFY(finished.wait(5000));
        // The spy keeps the first run's emission at index 0, so the second run's is at index 1.
        QCOMPARE(finished.at(1).at(0).toInt(), 5);
    }

    void argumentsReachTheCommand()
    {
        const QString out = m_work->filePath("args");
        SpawnedCommand command;
        QSignalSpy finished(&command, &SpawnedCommand::finished);
        // After -c and the script, sh takes the next argument as $0, here the output path, and the
        // rest as "$@". printf repeats its format for each one, so an unsplit "a b" and a kept
        // empty argument give "-q|a b||".
        QVERIFY(command.start("/bin/sh", {"-c", "printf '%s|' \"$@\" > \"$0\"", out, "-q", "a b", ""}));
        QVERIFY(finished.wait(5000));
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("-q|a b||"));
    }

    void cannotStart()
    {
        SpawnedCommand command;
        QSignalSpy finished(&command, &SpawnedCommand::finished);
        QVERIFY(!command.start(m_work->filePath("missing"), {}));
        QVERIFY(!command.isRunning());
        QVERIFY(m_work->write("plain", "not a program\n"));
        QVERIFY(!command.start(m_work->filePath("plain"), {}));
        QVERIFY(!command.isRunning());
        // Gives a finished signal that was merely queued the chance to arrive before the count is
        // checked.
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 0);
    }

    void notStartedTwice()
    {
        SpawnedCommand command;
        QSignalSpy finished(&command, &SpawnedCommand::finished);
        // The sleep far outlasts the test, so the second start is sure to meet a running command.
        QVERIFY(command.start("/bin/sleep", {"30"}));
        QVERIFY(!command.start("/bin/true", {}));
        QVERIFY(command.isRunning());
        QCOMPARE(finished.count(), 0);
    }

    void endsWithItsOwner()
    {
        const QString pidFile = m_work->filePath("pid");
        pid_t pid = 0;
        {
            SpawnedCommand command;
            // exec keeps the shell's pid, so the number written to the file is also that of the
            // sleep.
            QVERIFY(command.start("/bin/sh", {"-c", "echo $$ > \"$0\"; exec sleep 30", pidFile}));
            // The redirection creates the file before echo fills it, so the wait is for content,
            // not for existence.
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(pidFile).size() > 0, StateWaitMs);
            QFile file(pidFile);
            QVERIFY(file.open(QIODevice::ReadOnly));
            pid = file.readAll().trimmed().toInt();
            QVERIFY(pid > 0);
            // Signal 0 delivers nothing and just checks that the pid exists.
            QVERIFY(kill(pid, 0) == 0);
        }
        // Killed and reaped: not even a zombie is left.
        QVERIFY(kill(pid, 0) == -1);
    }

private:
    std::unique_ptr<TestWorkDir> m_work;
};

KAVREL_TEST_GUILESS_MAIN(TestSpawnedCommand)
#include "tst_spawnedcommand.moc"
