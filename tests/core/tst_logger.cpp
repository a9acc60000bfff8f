/*
 * Drives Logger and AsyncLogger against real files in a temporary work directory and compares the
 * bytes on disk after each step. Lines go into a buffer with log() and reach the file at a sync(),
 * a timer timeout or the destruction of the logger. A timer fired by hand replaces real waiting,
 * except for AsyncLogger, whose writes happen on another thread and are polled for. Relative log
 * names resolve inside the work directory, so each test creates that before its logger.
 */
#include "core/AsyncLogger.h"
#include "StateWait.h"
#include "core/Logger.h"

#include "FileSizeLimit.h"
#include "FolderEvents.h"
#include "ManualTimer.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"

#include <QThread>

class TestLogger : public QObject
{
    Q_OBJECT

private slots:
    void syncAppendsBufferedLinesWithCrLf()
    {
        TestWorkDir work;
        QVERIFY(work.write("haccp.log", "earlier\r\n"));
        auto* timer = new ManualTimer;
        Logger logger("haccp.log", timer);
        logger.log(QStringLiteral("1;Combi;180"));
        // The literal is split before C because a hex escape takes in every hex digit that
        // follows, and C is one. The two bytes are the degree sign in UTF-8 and must arrive
        // unchanged.
        logger.log(std::string("2;Steam;100 \xc2\xb0" "C"));
        // A null string still counts as a line, hence the lone CR LF at the end of the expected
        // content.
        logger.log(QString());
        QCOMPARE(work.read("haccp.log"), QByteArray("earlier\r\n"));

        logger.sync();
        const QByteArray expected = "earlier\r\n1;Combi;180\r\n2;Steam;100 \xc2\xb0" "C\r\n\r\n";
        QCOMPARE(work.read("haccp.log"), expected);
        // A sync empties the buffer, so a second one must not write the same lines again.
        logger.sync();
        QCOMPARE(work.read("haccp.log"), expected);
    }

    void timerPacesTheSyncs()
    {
        TestWorkDir work;
        auto* timer = new ManualTimer;
        Logger logger("t.log", timer);
        QVERIFY(timer->isActive());
        QVERIFY(!timer->isSingleShot());
        QCOMPARE(timer->interval(), 30000);
        // The setter takes seconds while the timer counts milliseconds: 10 becomes 10000.
        logger.setSyncInterval(10);
        QCOMPARE(timer->interval(), 10000);

        logger.log(QStringLiteral("a"));
        QVERIFY(!work.exists("t.log"));
        QVERIFY(timer->fire());
        QCOMPARE(work.read("t.log"), QByteArray("a\r\n"));
        logger.log(QStringLiteral("b"));
        QVERIFY(timer->fire());
        QCOMPARE(work.read("t.log"), QByteArray("a\r\nb\r\n"));
    }

    void destructionWritesWhatIsLeft()
    {
        TestWorkDir work;
        {
            Logger logger("end.log", new ManualTimer);
            logger.log(QStringLiteral("last words"));
        }
        QCOMPARE(work.read("end.log"), QByteArray("last words\r\n"));
    }

    void unwritableFileKeepsLinesForLater()
    {
        TestWorkDir work;
        Logger logger("nofolder/x.log", new ManualTimer);
        QCOMPARE(logger.getLogFile(), QStringLiteral("nofolder/x.log"));
        logger.log(QStringLiteral("kept"));
        logger.sync();
        // The failed sync neither creates the folder nor drops the line. After setLogFile() the
        // kept line goes to the new file, ahead of the later one.
        QVERIFY(!work.exists("nofolder"));
        logger.setLogFile("x.log");
        logger.log(QStringLiteral("then"));
        logger.sync();
        QCOMPARE(work.read("x.log"), QByteArray("kept\r\nthen\r\n"));
    }

    void shortWriteKeepsExactlyWhatWasNotWritten()
    {
        TestWorkDir work;
        QVERIFY(work.write("haccp.log", "earlier\r\n"));
        Logger logger("haccp.log", new ManualTimer);
        logger.log(QStringLiteral("1;Combi;180"));
        logger.log(QStringLiteral("2;Steam;100"));
        {
            // The disk fills up in the middle of the second line.
            FileSizeLimit full(9 + 13 + 5);
            QVERIFY(full.isActive());
            logger.sync();
            // The limit is 27 bytes: 9 for the earlier line, 13 for the first new line with its CR
            // LF, and 5 for "2;Ste". The logger must keep "am;100" and its line end, not the whole
            // second line.
            QCOMPARE(work.read("haccp.log"), QByteArray("earlier\r\n1;Combi;180\r\n2;Ste"));
            logger.log(QStringLiteral("3;Convection;200"));
            logger.sync();
            QCOMPARE(work.read("haccp.log").size(), 9 + 13 + 5);
        }
        logger.sync();
        QCOMPARE(work.read("haccp.log"), QByteArray("earlier\r\n1;Combi;180\r\n2;Steam;100\r\n3;Convection;200\r\n"));
        logger.sync();
        // Four line ends for four lines: nothing was written twice after the partial write.
        QCOMPARE(work.read("haccp.log").count("\r\n"), 4);
    }

    // A file the sync creates is on the disk with its name: the folder is
    // flushed too (opened for that alone), once for each file created and
    // not at later syncs, so a power cut after the first batch of a start
    // does not take the new file away.
    void newFileIsSyncedIntoItsFolder()
    {
        TestWorkDir work;
        QVERIFY(QDir(work.path()).mkpath("log"));
        QVERIFY(work.write("log/00000003.log", "earlier\r\n"));
        FolderEvents events(work.filePath("log"));
        QVERIFY(events.isValid());

        Logger logger("log/00000004.log", new ManualTimer);
        logger.sync(); // nothing to write: no file
        QCOMPARE(events.folderOpens(), 0);
        logger.log(QStringLiteral("first"));
        logger.sync();
        QCOMPARE(work.read("log/00000004.log"), QByteArray("first\r\n"));
        QCOMPARE(events.folderOpens(), 1);
        logger.log(QStringLiteral("second"));
        logger.sync();
        // Each sync that has lines opens and closes the file once, yet only the one that created
        // it touched the folder.
        QCOMPARE(events.writesClosed("00000004.log"), 2);
        QCOMPARE(events.folderOpens(), 1);

        // A file that exists already has its entry on the disk.
        logger.setLogFile("log/00000003.log");
        logger.log(QStringLiteral("appended"));
        logger.sync();
        QCOMPARE(work.read("log/00000003.log"), QByteArray("earlier\r\nappended\r\n"));
        QCOMPARE(events.folderOpens(), 1);
        logger.setLogFile("log/00000001.log");
        logger.log(QStringLiteral("after an export"));
        logger.sync();
        QCOMPARE(events.writesClosed("00000001.log"), 1);
        QCOMPARE(events.folderOpens(), 2);
    }

    void asyncLoggerWritesOnItsThread()
    {
        TestWorkDir work;
        QThread background;
        background.start();
        auto* logger = new AsyncLogger(work.filePath("a.log"), &background);
        logger->log(QStringLiteral("one"));
        logger->log(std::string("two"));
        logger->sync();
        // The file is written on the other thread, so poll for it instead of comparing at once.
        QTRY_COMPARE_WITH_TIMEOUT(work.read("a.log"), QByteArray("one\r\ntwo\r\n"), StateWaitMs);

        logger->setLogFile(work.filePath("b.log"));
        QCOMPARE(logger->getLogFile(), work.filePath("b.log"));
        logger->log(QStringLiteral("three"));
        // Deleting the front deletes the inner logger on its thread, after
        // the queued line, and that writes it out.
        delete logger;
        QTRY_COMPARE_WITH_TIMEOUT(work.read("b.log"), QByteArray("three\r\n"), StateWaitMs);
        // Stop the thread only after the file is complete: the deferred deletion needs its event
        // loop. A QThread must also have finished before it is destroyed.
        background.quit();
        QVERIFY(background.wait(5000));
    }
};

KAVREL_TEST_GUILESS_MAIN(TestLogger)
#include "tst_logger.moc"
