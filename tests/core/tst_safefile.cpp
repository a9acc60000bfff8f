/*
 * Checks that SafeFile replaces a file completely or not at all. A file opened for writing is
 * really a temporary one beside the target, and close(), a further open() or the destructor moves
 * it over the target. The tests compare both names before and after that step, then force
 * failures: a missing folder, a file-size limit, a faulty stick and a killed writer process. In
 * the last three the target must hold whole content, old or new.
 */
#include "core/SafeFile.h"

#include "SafeFileContent.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"
#include "preload/PreloadedRun.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTextStream>

#include <csignal>
#include <sys/resource.h>

class TestSafeFile : public QObject
{
    Q_OBJECT

private slots:
    void writeGoesThroughTemporaryFile()
    {
        TestWorkDir work;
        QVERIFY(work.write("settings/system", "old=1\n"));
        SafeFile safe;
        // The returned file belongs to the SafeFile, so callers write through it but never delete
        // it.
        QFile* file = safe.open("settings/system", QIODevice::WriteOnly);
        QVERIFY(file->isOpen());
        QCOMPARE(file->fileName(), QStringLiteral("settings/system.tmp"));
        QVERIFY(file->write("new=2\n") == 6);
        // Flushing moves the bytes into the temporary file, which makes the next check meaningful:
        // the target is still the old one although the new content is already written.
        QVERIFY(file->flush());
        QCOMPARE(work.read("settings/system"), QByteArray("old=1\n"));
        QVERIFY(safe.close());
        QCOMPARE(work.read("settings/system"), QByteArray("new=2\n"));
        QVERIFY(!work.exists("settings/system.tmp"));
        QVERIFY2(safe.close(), "a second close has nothing to do");
        QCOMPARE(work.read("settings/system"), QByteArray("new=2\n"));
    }

    // Modes that build on existing content need it copied into the temporary file first. Without
    // that copy, committing an append would throw the old lines away.
    void continuingModesStartFromCurrentContent_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("append") << int(QIODevice::Append) << true << QByteArray("line1\nline2\n");
        QTest::newRow("read-write") << int(QIODevice::ReadWrite) << true << QByteArray("line1\nline2\n");
        QTest::newRow("append, new file") << int(QIODevice::Append) << false << QByteArray("line2\n");
        QTest::newRow("write truncates") << int(QIODevice::WriteOnly) << true << QByteArray("line2\n");
    }

    void continuingModesStartFromCurrentContent()
    {
        QFETCH(int, mode);
        QFETCH(bool, existing);
        QFETCH(QByteArray, expected);
        TestWorkDir work;
        if (existing)
            QVERIFY(work.write("warmstart", "line1\n"));
        SafeFile safe;
        QFile* file = safe.open("warmstart", QIODevice::OpenMode(mode));
        QVERIFY(file->isOpen());
        if (mode == QIODevice::ReadWrite) {
            // Reading to the end also moves the position there, so the write that follows adds a
            // line and does not overwrite the first.
            QCOMPARE(file->readAll(), QByteArray("line1\n"));
        }
        file->write("line2\n");
        QVERIFY(safe.close());
        QCOMPARE(work.read("warmstart"), expected);
    }

    void staleTemporaryFileIsNeitherReadNorKept()
    {
        TestWorkDir work;
        QVERIFY(work.write("group", "good"));
        // Stands for what an interrupted earlier write left behind.
        QVERIFY(work.write("group.tmp", "half-writ"));
        SafeFile safe;
        QCOMPARE(safe.open("group", QIODevice::ReadOnly)->readAll(), QByteArray("good"));
        QVERIFY(safe.close());
        QVERIFY2(work.exists("group.tmp"), "reading leaves files alone");

        // The append must start from "good", the real file, and not continue the stale
        // "half-writ".
        QFile* file = safe.open("group", QIODevice::Append);
        QVERIFY(file->isOpen());
        file->write("+more");
        QVERIFY(safe.close());
        QCOMPARE(work.read("group"), QByteArray("good+more"));
        QVERIFY(!work.exists("group.tmp"));
    }

    void reopenAndDestructionCommit()
    {
        TestWorkDir work;
        {
            SafeFile safe;
            safe.open("a", QIODevice::WriteOnly)->write("A");
            // Opening the next file commits the one before, so "a" is complete here without a
            // close().
            safe.open("b", QIODevice::WriteOnly)->write("B");
            QCOMPARE(work.read("a"), QByteArray("A"));
            // Still only in its temporary file; leaving the block destroys the SafeFile and
            // commits it.
            QVERIFY(!work.exists("b"));
        }
        QCOMPARE(work.read("b"), QByteArray("B"));
        QVERIFY(!work.exists("a.tmp"));
        QVERIFY(!work.exists("b.tmp"));
    }

    void failedOpenLeavesTargetAlone()
    {
        TestWorkDir work;
        SafeFile safe;
        QVERIFY(!safe.open("nofolder/file", QIODevice::WriteOnly)->isOpen());
        // A write that could not even begin is reported by close() too, so a caller who checks
        // only that result still learns of it.
        QVERIFY(!safe.close());
        QVERIFY(!work.exists("nofolder"));

        QVERIFY(!safe.open("missing", QIODevice::ReadOnly)->isOpen());
        // After a failed open for reading there is nothing to commit, so close() has no failure to
        // report.
        QVERIFY(safe.close());
        QVERIFY(!work.exists("missing"));
    }

    // A write that does not reach the disk (here: over the file-size limit,
    // standing in for a full flash) must not replace the good file, whether
    // the caller checked its writes or not.
    void failedWriteKeepsPreviousFile_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("one large write") << 0;
        QTest::newRow("many small writes") << 1;
        QTest::newRow("text stream") << 2;
    }

    // The limit holds for the whole process, so nothing is checked between setting and restoring
    // it: a failing check would return early and leave it in force for later tests.
    void failedWriteKeepsPreviousFile()
    {
        QFETCH(int, how);
        TestWorkDir work;
        QVERIFY(work.write("cleaning", "complete old record"));
        struct rlimit saved;
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
        // the write fail with an error instead.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        // Only the soft limit is lowered, since an unprivileged process may raise that one again.
        small.rlim_cur = 1000;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);

        SafeFile safe;
        QFile* file = safe.open("cleaning", QIODevice::WriteOnly);
        const bool opened = file->isOpen();
        if (how == 0) {
            // 50000 bytes against a limit of 1000. The small writes add up to the same amount, and
            // the 2000 text lines have at least 11 bytes each, over 22000 in all.
            file->write(QByteArray(50000, 'x'));
        } else if (how == 1) {
            for (int i = 0; i < 500; ++i)
                file->write(QByteArray(100, 'x'));
        } else {
            // The stream is destroyed at the end of this block and flushes into the file then,
            // which has to happen before close().
            QTextStream stream(file);
            for (int i = 0; i < 2000; ++i)
                stream << "key" << i << "=value\n";
        }
        const bool committed = safe.close();

        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
        QVERIFY(opened);
        QVERIFY(!committed);
        QCOMPARE(work.read("cleaning"), QByteArray("complete old record"));
        // The incomplete temporary file must go as well, not just be left unused.
        QVERIFY(!work.exists("cleaning.tmp"));
    }

    // The folder is a USB stick pulled right after the rename: its sync
    // fails, or the new name is taken back. close() tells whether the new
    // content stands under the name; closeDurably() only whether it does for
    // good.
    void commitOnPulledStick_data()
    {
        QTest::addColumn<QString>("faults"); // support/preload/stickfaults.cpp
        QTest::addColumn<bool>("inPlace");   // the new content under the name
        QTest::addColumn<bool>("durable");
        QTest::newRow("sound") << "" << true << true;
        QTest::newRow("folder sync fails") << "sync" << true << false;
        QTest::newRow("new name taken back") << "rename" << false << false;
        QTest::newRow("both") << "sync,rename" << false << false;
    }

    void commitOnPulledStick()
    {
        QFETCH(QString, faults);
        QFETCH(bool, inPlace);
        QFETCH(bool, durable);
        // A library can only be preloaded when a process starts. The first pass therefore runs the
        // test again in a child that has it loaded, and the child carries out the part below.
        if (!PreloadedRun::isLoaded("kavrelStickFaults")) {
            QVERIFY(PreloadedRun::inChild(QStringLiteral(KAVREL_STICK_FAULTS_LIB)));
            return;
        }
        TestWorkDir work;
        QVERIFY(work.write("stick/old", "old"));
        qputenv("KAVREL_STICK_FOLDER", work.filePath("stick").toUtf8());
        qputenv("KAVREL_STICK_FAULTS", faults.toUtf8());
        // Clears the variables on every way out, including a failed check, so that the faults do
        // not reach later rows.
        const auto stickBack = qScopeGuard([] {
            qunsetenv("KAVREL_STICK_FOLDER");
            qunsetenv("KAVREL_STICK_FAULTS");
        });

        SafeFile safe;
        QVERIFY(safe.open("stick/old", QIODevice::WriteOnly)->write("new") == 3);
        // With a failing folder sync this is true: the new content is readable under the name,
        // even if a power cut might still undo it.
        QCOMPARE(safe.close(), inPlace);
        QCOMPARE(work.read("stick/old"), inPlace ? QByteArray("new") : QByteArray("old"));
        // The second half repeats the case with a name that did not exist before, where a rename
        // taken back leaves no file at all.
        QVERIFY(safe.open("stick/new", QIODevice::WriteOnly)->write("new") == 3);
        // Here the failed folder sync does count, although the file is in place.
        QCOMPARE(safe.closeDurably(), durable);
        QCOMPARE(work.exists("stick/new"), inPlace);
    }

    // A writer killed at any moment leaves the old or the new content under
    // the real name, never a missing or torn file.
    void killedWriterLeavesWholeFile()
    {
#ifndef SAFEFILE_WRITER
        QSKIP("writer child not built");
#else
        TestWorkDir work;
        const QString path = work.filePath("state");
        // Gives the first round a valid file to start from, with a version below any that the
        // writer is told to use.
        QVERIFY(work.write("state", SafeFileContent::version(0)));

        QElapsedTimer elapsed;
        elapsed.start();
        int rounds = 0;
        int lastSeen = 0;
        // At least 3 rounds, however slow the machine; after that, go on until 12 rounds or 900 ms
        // are reached.
        while (rounds < 3 || (rounds < 12 && elapsed.elapsed() < 900)) {
            ++rounds;
            QProcess writer;
            // The child starts one above the last version read, so new content can be told from
            // what the round before left.
            writer.start(QStringLiteral(SAFEFILE_WRITER), {path, QString::number(lastSeen + 1)});
            QVERIFY2(writer.waitForStarted(5000), qPrintable(writer.errorString()));
            // Kill after a random number of commits: the child runs on while
            // we read, so the kill lands anywhere in its loop.
            const int commits = 1 + int(QRandomGenerator::global()->bounded(4));
            int seen = 0;
            // Each line from the child reports a commit. The loop also ends if nothing arrives for
            // five seconds or the child exits, and the check below then fails with its error
            // output.
            while (seen < commits && writer.waitForReadyRead(5000)) {
                while (writer.canReadLine()) {
                    writer.readLine();
                    ++seen;
                }
            }
            QVERIFY2(seen >= commits, writer.readAllStandardError().constData());
            writer.kill();
            QVERIFY(writer.waitForFinished(5000));
            // A normal exit would mean the writer had ended by itself and the kill had tested
            // nothing.
            QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), "the file vanished");
            const int version = SafeFileContent::parse(file.readAll());
            // At least one commit was reported, so the version has to be above lastSeen. If 7 was
            // read last, the writer began at 8 and the file must hold 8 or later.
            QVERIFY2(version > lastSeen, qPrintable(QStringLiteral("round %1: torn or old content (%2)")
                                                        .arg(rounds).arg(version)));
            lastSeen = version;
        }
        qInfo("%d kill rounds in %lld ms", rounds, qint64(elapsed.elapsed()));
#endif
    }
};

KAVREL_TEST_GUILESS_MAIN(TestSafeFile)
#include "tst_safefile.moc"
