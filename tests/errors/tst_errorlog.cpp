// The error log: one line per detected error, recovery and board assertion,
// appended on a background thread; read back from the file.

#include "RecordingLink.h"
#include "StateWait.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"
#include "errors/ErrorHandlerImplementation.h"
#include "errors/ErrorLoggerImplementation.h"

#include <QLocale>
#include <QRegularExpression>
#include <QThread>

namespace {

// In these tests status 1 and 2 end in an error line and status 3 in a recovery line.
SibAdapter::ErrorInfo report(int status, int main, int sub1 = 0, int sub2 = 0, int sub3 = 0)
{
    return SibAdapter::ErrorInfo(SibAdapter::ErrorInfo::Status(status), main, sub1, sub2, sub3);
}

} // namespace

// Both tests share one running background thread, while each builds its own work folder, link,
// handler and logger, so no lines carry over from one to the other.
class TestErrorLog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void linesOfEveryEvent();
    void missingFolderLosesTheLine();

private:
    QStringList lines(const TestWorkDir& dir) const;
    // Returns once the background thread has run what was handed to it so far.
    void drain();
    QThread m_thread;
};

void TestErrorLog::initTestCase()
{
    m_thread.start();
}

void TestErrorLog::cleanupTestCase()
{
    // Destroying a QThread that is still running aborts the program, so the event loop is ended
    // and waited for.
    m_thread.quit();
    m_thread.wait();
}

QStringList TestErrorLog::lines(const TestWorkDir& dir) const
{
    const QString text = QString::fromUtf8(dir.read(QStringLiteral("log/errorLog.dat")));
    return text.split(QLatin1Char('\n'));
}

void TestErrorLog::drain()
{
    // The probe has no parent, because an object with a parent cannot be moved to another thread.
    // Its call queues behind the work already posted there, and the blocking connection holds the
    // test until it has run. With m_thread not running this would wait forever.
    auto* probe = new QObject;
    probe->moveToThread(&m_thread);
    QMetaObject::invokeMethod(probe, [probe] { delete probe; }, Qt::BlockingQueuedConnection);
}

void TestErrorLog::linesOfEveryEvent()
{
    TestWorkDir dir;
    QVERIFY(dir.write(QStringLiteral("log/errorLog.dat"), "Mon Jan 1 00:00:00 2024:E1.1.0.0\n"));
    RecordingLink link;
    ErrorHandlerImplementation handler(&link);
    ErrorLoggerImplementation logger(&handler, nullptr, &m_thread);
    QCOMPARE(logger.getFilePath(), QStringLiteral("log/errorLog.dat"));
    logger.init();

    handler.addFilterMainCode(35);
    link.statusCycle(report(1, 21, 1, 0, 0));
    link.statusCycle(report(3, 21, 1, 0, 0));
    link.statusCycle(report(3, 22, 1, 257, 0)); // never listed
    link.statusCycle(report(2, 35, 0, 0, 0));   // filtered, still announced
    SibAdapter::AssertionInfo assertion;
    // The literal is split because the hex escape would otherwise take the following "a" as
    // another digit.
    SibAdapter::convertStringToRegisters("h\xe9" "ater.c", assertion.data(), 16);
    assertion.setWord(16, 412);
    emit link.assertionInfoReceived(assertion);
    handler.createError(40, 99, 1, 0);

    const QStringList expected {
        "E1.1.0.0", // the old line stays
        "E21.1.0.0",
        "Recovered E21.1.0.0",
        "Recovered E22.1.257.0",
        "E35.0.0.0",
        "E99.99.99.99",
        QStringLiteral("Sib: h\u00e9ater.c:412"), // Latin-1 from the board, UTF-8 in the file
        "E40.99.1.0",
    };
    // A piece is added only by a line feed, so a half-written line does not end the wait: eight
    // lines split into nine pieces, the last one empty.
    QTRY_COMPARE_WITH_TIMEOUT(lines(dir).size(), expected.size() + 1, StateWaitMs);
    const QStringList written = lines(dir);
    QCOMPARE(written.last(), QString()); // every line ends in a line feed
    QVERIFY(!dir.read(QStringLiteral("log/errorLog.dat")).contains('\r'));

    // The time holds colons too, so the pattern runs up to the year before it takes the colon that
    // starts the text.
    const QRegularExpression shape(QStringLiteral("^(\\w{3} \\w{3} \\d{1,2} \\d\\d:\\d\\d:\\d\\d \\d{4}):(.*)$"));
    for (int i = 0; i < expected.size(); ++i) {
        const QRegularExpressionMatch m = shape.match(written.at(i));
        QVERIFY2(m.hasMatch(), qPrintable(written.at(i)));
        QCOMPARE(m.captured(2), expected.at(i));
        // The seeded line has a fixed date and cannot be close to now.
        if (i == 0)
            continue;
        const QDateTime at = QLocale::c().toDateTime(m.captured(1), QStringLiteral("ddd MMM d hh:mm:ss yyyy"));
        QVERIFY2(at.isValid(), qPrintable(m.captured(1)));
        QVERIFY(qAbs(at.secsTo(QDateTime::currentDateTime())) < 10);
    }
}

void TestErrorLog::missingFolderLosesTheLine()
{
    TestWorkDir dir;
    RecordingLink link;
    ErrorHandlerImplementation handler(&link);
    ErrorLoggerImplementation logger(&handler, nullptr, &m_thread);

    handler.createError(1, 2, 3, 4); // no folder yet: lost without a word
    drain();
    QVERIFY(!dir.exists(QStringLiteral("log")));
    logger.init();
    logger.log(QStringLiteral("after"));
    drain();
    // One line and the empty rest: the first error was dropped, not kept for later.
    QCOMPARE(lines(dir).size(), 2);
    QVERIFY(lines(dir).first().endsWith(QStringLiteral(":after")));
}

KAVREL_TEST_GUILESS_MAIN(TestErrorLog)
#include "tst_errorlog.moc"
