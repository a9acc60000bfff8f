// The error handler against a recording link: the board's reports, the
// program's own errors, acknowledgement, filters, limiters, limits,
// assertions, and a board that stops answering.

#include "ManualTimer.h"
#include "RecordingLink.h"
#include "StderrCapture.h"
#include "TestRegistry.h"
#include "errors/ErrorHandlerImplementation.h"

#include <QSignalSpy>

#include <memory>

using SibAdapter::ErrorInfo;

namespace {

// The status comes in as a plain number, so rows can also send values with extra high bits, such
// as 0x21. A report without sub codes has zeros there.
ErrorInfo report(int status, int main, int sub1 = 0, int sub2 = 0, int sub3 = 0)
{
    return ErrorInfo(ErrorInfo::Status(status), main, sub1, sub2, sub3);
}

// Lays out a record as the board sends it: file name in words 0 to 15, line in word 16, program
// counter in words 17 and 18 with the high half first. The default 0x1234 gives 0 and 0x1234.
SibAdapter::AssertionInfo assertion(const QByteArray& file, unsigned short line, unsigned int pc = 0x1234)
{
    SibAdapter::AssertionInfo info;
    SibAdapter::convertStringToRegisters(file.toStdString(), info.data(), 16);
    info.setWord(16, line);
    info.setWord(17, static_cast<unsigned short>(pc >> 16));
    info.setWord(18, static_cast<unsigned short>(pc & 0xFFFF));
    return info;
}

Limiter stopsCooking()
{
    Limiter limiter;
    limiter.setAffectsCooking(true);
    return limiter;
}

} // namespace

// Each test plays the board through the link and reads the result from the handler's signals, its
// lists and the commands the link recorded. The timer is driven by hand, so no test waits for real
// time.
class TestErrorHandler : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void statusReport_data();
    void statusReport();
    void repeatedReportActivatesLimiterOnce();
    void filteredErrorIsAnnouncedButNotListed();
    void programErrors();
    void acknowledge();
    void limits();
    void fullyFunctional_data();
    void fullyFunctional();
    void assertions();
    void assertionPollingSurvivesAFailedRead();
    void failedReadDoesNotRepeatAStaleReport();
    void boardThatStopsAnswering();
    void intermittentFailuresRaiseNothing();

private:
    std::unique_ptr<RecordingLink> link;
    ManualTimer* timer = nullptr;
    std::unique_ptr<ErrorHandlerImplementation> handler;
};

// QtTest calls this before each test function and each data row, so nothing carries over. The
// handler's own init() is not called here: assertion polling starts only in tests that ask for it.
void TestErrorHandler::init()
{
    link = std::make_unique<RecordingLink>();
    timer = new ManualTimer;
    handler = std::make_unique<ErrorHandlerImplementation>(link.get(), nullptr, timer);
}

// The handler goes first, as it holds a pointer to the link.
void TestErrorHandler::cleanup()
{
    handler.reset();
    link.reset();
}

void TestErrorHandler::statusReport_data()
{
    QTest::addColumn<bool>("listedBefore"); // 21.1.0.0 already in the list
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("confirms");
    QTest::addColumn<int>("detected");
    QTest::addColumn<bool>("recoverable");
    QTest::addColumn<int>("cleared");
    QTest::addColumn<int>("allCleared");
    QTest::addColumn<int>("listed");

    QTest::newRow("1 recoverable") << false << 1 << 1 << 1 << true << 0 << 0 << 1;
    QTest::newRow("2 present") << false << 2 << 1 << 1 << false << 0 << 0 << 1;
    // Only the low four bits of the status count: 0x21 gives 1, and 0x13 further down gives 3.
    QTest::newRow("0x21 is 1") << false << 0x21 << 1 << 1 << true << 0 << 0 << 1;
    QTest::newRow("3 gone") << true << 3 << 1 << 0 << false << 1 << 1 << 0;
    QTest::newRow("0x13 is 3") << true << 0x13 << 1 << 0 << false << 1 << 1 << 0;
    // A recovery is confirmed and announced even if the error was never listed, for instance
    // because it was filtered.
    QTest::newRow("3 for an error not listed") << false << 3 << 1 << 0 << false << 1 << 1 << 0;
    QTest::newRow("0 ignored") << true << 0 << 0 << 0 << false << 0 << 0 << 1;
    // Status 4 means the board has taken the confirmation, so confirming again is not needed and
    // the error stays listed.
    QTest::newRow("4 confirmed, ignored") << true << 4 << 0 << 0 << false << 0 << 0 << 1;
    QTest::newRow("15 ignored") << true << 15 << 0 << 0 << false << 0 << 0 << 1;
}

void TestErrorHandler::statusReport()
{
    QFETCH(bool, listedBefore);
    QFETCH(int, status);
    QFETCH(int, confirms);
    QFETCH(int, detected);
    QFETCH(bool, recoverable);
    QFETCH(int, cleared);
    QFETCH(int, allCleared);
    QFETCH(int, listed);

    // Done before the spies are attached, so that the signals of this preparation are not counted.
    if (listedBefore)
        handler->createError(21, 1, 0, 0);
    QSignalSpy detectedSpy(handler.get(), &ErrorHandler::errorDetected);
    QSignalSpy clearedSpy(handler.get(), &ErrorHandler::errorCleared);
    QSignalSpy allClearedSpy(handler.get(), &ErrorHandler::allErrorsCleared);

    link->statusCycle(report(status, 21, 1, 0, 0));

    QCOMPARE(link->count("sendConfirmError"), confirms);
    QCOMPARE(detectedSpy.count(), detected);
    // Without this check the next lines would read the first entry of an empty spy or list.
    if (detected) {
        QCOMPARE(detectedSpy.at(0).at(0).value<Error>(), Error(21, 1, 0, 0));
        QCOMPARE(detectedSpy.at(0).at(1).toBool(), recoverable);
        QCOMPARE(handler->getErrorList().first().getState(), Error::New);
    }
    QCOMPARE(clearedSpy.count(), cleared);
    if (cleared)
        QCOMPARE(clearedSpy.at(0).at(0).value<Error>(), Error(21, 1, 0, 0));
    QCOMPARE(allClearedSpy.count(), allCleared);
    QCOMPARE(handler->getNumOfErrors(), listed);
}

void TestErrorHandler::repeatedReportActivatesLimiterOnce()
{
    // Registered before the error arrives, so the report itself activates the limiter.
    handler->registerLimit(Error(42, 1, 2, 0), stopsCooking());
    QSignalSpy limitsChanged(handler.get(), &ErrorHandler::limitsChanged);
    QSignalSpy detected(handler.get(), &ErrorHandler::errorDetected);

    // The board repeats its report every status cycle, for as long as it lasts.
    const int cycles = 1000;
    for (int i = 0; i < cycles; ++i)
        link->statusCycle(report(1, 42, 1, 2, 0));
    // One list entry and one active limiter, however often the report comes. The announcement, the
    // confirmation and limitsChanged, in contrast, are repeated with each report.
    QCOMPARE(handler->getNumOfErrors(), 1);
    QCOMPARE(detected.count(), cycles);
    QCOMPARE(link->count("sendConfirmError"), cycles);
    QCOMPARE(limitsChanged.count(), cycles);
    QVERIFY(handler->getLimits().affectsCooking());
    QCOMPARE(handler->getNumOfActiveLimiters(), 1);
    // The program raising the same error adds nothing either.
    handler->createError(42, 1, 2, 0);
    QCOMPARE(handler->getNumOfActiveLimiters(), 1);
    // Ends the error from the program's side although the board still reports it. The next cycles
    // bring it back, and the limiter with it.
    handler->clearError(42, 1, 2, 0);
    QCOMPARE(handler->getNumOfActiveLimiters(), 0);
    link->statusCycle(report(1, 42, 1, 2, 0));
    link->statusCycle(report(1, 42, 1, 2, 0));
    // Counting starts afresh here. The count of 1 after the recovery therefore also shows that the
    // two registrations in between emit nothing.
    limitsChanged.clear();

    // A registration replaced later acts on the error present.
    Limiter relaxed;
    // The limiter belongs to the code, not to the moment the error arrived, so replacing it
    // changes the answer without a new report.
    handler->registerLimit(Error(42, 1, 2, 0), relaxed);
    QVERIFY(!handler->getLimits().affectsCooking());
    handler->registerLimit(Error(42, 1, 2, 0), stopsCooking());

    // One recovery ends it.
    link->statusCycle(report(3, 42, 1, 2, 0));
    QCOMPARE(limitsChanged.count(), 1);
    QVERIFY(!handler->getLimits().affectsCooking());
    QCOMPARE(handler->getNumOfErrors(), 0);
    QCOMPARE(handler->getNumOfActiveLimiters(), 0);

    // A limiter that changes nothing still announces the change.
    handler->registerLimit(Error(1, 1, 0, 0), Limiter());
    link->statusCycle(report(2, 1, 1, 0, 0));
    // The count rises from 1 to 2 although the limiter leaves each answer as it was: what counts
    // is that one is registered.
    QCOMPARE(limitsChanged.count(), 2);
    // An error without a limiter does not.
    link->statusCycle(report(2, 1, 1, 1, 0));
    QCOMPARE(limitsChanged.count(), 2);
}

void TestErrorHandler::filteredErrorIsAnnouncedButNotListed()
{
    handler->registerLimit(Error(35, 0, 0, 0), stopsCooking());
    handler->addFilterMainCode(35);
    // Adding the code twice has to be harmless, and so does removing it twice further down.
    handler->addFilterMainCode(35);
    QSignalSpy detected(handler.get(), &ErrorHandler::errorDetected);

    link->statusCycle(report(2, 35, 0, 0, 0));
    QCOMPARE(link->count("sendConfirmError"), 1);
    QCOMPARE(detected.count(), 1);
    // The filter keeps the error out of the list only. It is still confirmed and announced, and
    // its limiter still acts.
    QVERIFY(handler->getLimits().affectsCooking());
    QCOMPARE(handler->getNumOfErrors(), 0);
    QVERIFY(!handler->hasUnacknowledgedErrors());

    // The program's own errors pass the filter.
    handler->createError(35, 0, 0, 1);
    QCOMPARE(handler->getNumOfErrors(), 1);

    handler->removeFilterMainCode(35);
    handler->removeFilterMainCode(35);
    link->statusCycle(report(2, 35, 0, 0, 0));
    // Once the filter is gone the same report is listed, next to the program's own 35.0.0.1.
    QCOMPARE(handler->getNumOfErrors(), 2);
}

void TestErrorHandler::programErrors()
{
    handler->registerLimit(Error(40, 99, 1, 0), stopsCooking());
    QSignalSpy detected(handler.get(), &ErrorHandler::errorDetected);
    QSignalSpy cleared(handler.get(), &ErrorHandler::errorCleared);
    QSignalSpy allCleared(handler.get(), &ErrorHandler::allErrorsCleared);
    QSignalSpy limitsChanged(handler.get(), &ErrorHandler::limitsChanged);

    handler->createError(40, 99, 1, 0);
    handler->createError(40, 99, 1, 0);
    handler->createError(254, 254, 254, 254);
    QCOMPARE(handler->getNumOfErrors(), 3);
    QCOMPARE(detected.count(), 3);
    QCOMPARE(detected.at(0).at(1).toBool(), false);
    QCOMPARE(limitsChanged.count(), 2);

    handler->clearError(40, 99, 1, 0);
    // One call removes both entries of that code with a single errorCleared. One error is left, so
    // allErrorsCleared has to wait.
    QCOMPARE(handler->getNumOfErrors(), 1);
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(allCleared.count(), 0);
    QCOMPARE(limitsChanged.count(), 3);
    QVERIFY(!handler->getLimits().affectsCooking());

    handler->clearError(254, 254, 254, 254);
    QCOMPARE(allCleared.count(), 1);
    // Still 3, because the error just cleared had no limiter.
    QCOMPARE(limitsChanged.count(), 3);
    // The board hears nothing of the program's own errors.
    QVERIFY(link->calls.isEmpty());
}

void TestErrorHandler::acknowledge()
{
    QSignalSpy acknowledged(handler.get(), &ErrorHandler::errorAcknowledged);
    handler->acknowledge();
    // With an empty list, acknowledging emits nothing.
    QCOMPARE(acknowledged.count(), 0);

    link->statusCycle(report(2, 33, 0, 0, 0));
    handler->createError(99, 99, 99, 99);
    QVERIFY(handler->hasUnacknowledgedErrors());
    handler->acknowledge();
    QVERIFY(!handler->hasUnacknowledgedErrors());
    QCOMPARE(handler->getErrorList().at(0).getState(), Error::Acknowledged);
    QCOMPARE(handler->getErrorList().at(1).getState(), Error::Acknowledged);
    // One command covers the whole list, here one error from the board and one raised by the
    // program.
    QCOMPARE(link->count("sendAcknowledgeError"), 1);
    QCOMPARE(acknowledged.count(), 1);

    // Only acknowledged errors: nothing sent, nothing emitted.
    handler->acknowledge();
    QCOMPARE(link->count("sendAcknowledgeError"), 1);
    QCOMPARE(acknowledged.count(), 1);

    // A repeated report of a listed error keeps its acknowledgement.
    link->statusCycle(report(2, 33, 0, 0, 0));
    QVERIFY(!handler->hasUnacknowledgedErrors());
    // An error not yet listed arrives as New, so the list as a whole needs acknowledging again.
    link->statusCycle(report(2, 34, 0, 0, 0));
    QVERIFY(handler->hasUnacknowledgedErrors());
}

void TestErrorHandler::limits()
{
    QSignalSpy limitsChanged(handler.get(), &ErrorHandler::limitsChanged);
    link->statusCycle(report(0, 0)); // default record: no change
    QCOMPARE(limitsChanged.count(), 0);
    // Changes only the record the link will send; the handler sees it with the next cycle.
    link->limits.setWord(0, 3000);
    link->limits.setWord(1, 13000);
    link->statusCycle(report(0, 0));
    QCOMPARE(limitsChanged.count(), 1);
    QCOMPARE(handler->getLimits().getSteamRange().getTo(), 13000);
    link->statusCycle(report(0, 0));
    // A record equal to the last one is not announced, although the board sends it every cycle.
    QCOMPARE(limitsChanged.count(), 1);
}

void TestErrorHandler::fullyFunctional_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("functional");

    // The neutral row: word 30 set to 0 locks nothing and removes no mode.
    QTest::newRow("all there") << 30 << 0 << true;
    QTest::newRow("humidity locked") << 18 << (1 << 1) << false;
    QTest::newRow("baking locked") << 18 << (1 << 2) << false;
    QTest::newRow("crisping locked") << 18 << (1 << 3) << false;
    QTest::newRow("additional steam locked") << 18 << (1 << 4) << false;
    QTest::newRow("smoker locked does not count") << 18 << (1 << 0) << true;
    QTest::newRow("preheat locked does not count") << 18 << (1 << 5) << true;
    // A value of -1 marks a missing mode, for which the test sets the given word and the next one
    // to 0xFFFF.
    QTest::newRow("steam missing") << 0 << -1 << false;
    QTest::newRow("convection missing") << 2 << -1 << false;
    QTest::newRow("combi missing") << 4 << -1 << false;
    // The probe is reported as unavailable by its own predicate, but the device still counts as
    // fully functional.
    QTest::newRow("core probe missing does not count") << 16 << -1 << true;
}

void TestErrorHandler::fullyFunctional()
{
    QFETCH(int, word);
    QFETCH(int, value);
    QFETCH(bool, functional);
    if (value < 0) { // a missing mode: both ends 0xFFFF
        link->limits.setWord(word, 0xFFFF);
        link->limits.setWord(word + 1, 0xFFFF);
    } else {
        link->limits.setWord(word, static_cast<unsigned short>(value));
    }
    link->statusCycle(report(0, 0));
    QCOMPARE(handler->isDeviceFullyFunctional(), functional);
}

void TestErrorHandler::assertions()
{
    // In place before the first assertion is handled, so it also catches the first line printed.
    StderrCapture stderrText;
    QSignalSpy asserted(handler.get(), &ErrorHandler::assertInfoReceived);
    QSignalSpy detected(handler.get(), &ErrorHandler::errorDetected);

    handler->init();
    QCOMPARE(link->count("requestAssertionInfo"), 1);
    // The first request goes out at once, and the timer rests until the answer arrives. Requests
    // therefore do not pile up while the board is slow.
    QVERIFY(!timer->isActive());
    QCOMPARE(timer->interval(), 30000);
    QVERIFY(timer->isSingleShot());

    const struct {
        SibAdapter::AssertionInfo info;
        bool reported;
    } steps[] = {
        { assertion("heater.c", 0), false },
        { assertion("heater.c", 0xFFFF), false },
        { assertion("heater.c", 412), true },
        { assertion("heater.c", 412), false },
        { assertion("heater.c", 413), true },
        { assertion("heater.c", 413, 0x9999), true },
        { assertion("fan_ctrl_loop_with_a_long_name.c", 7), true },
    };
    int reports = 0;
    // The starts are counted, since isActive() alone could not tell a restarted timer from one
    // still running.
    int starts = timer->startCount();
    for (const auto& step : steps) {
        emit link->assertionInfoReceived(step.info);
        reports += step.reported ? 1 : 0;
        QCOMPARE(asserted.count(), reports);
        QCOMPARE(detected.count(), reports);
        // Every answer restarts the polling.
        QCOMPARE(timer->startCount(), ++starts);
    }
    QCOMPARE(asserted.at(0).at(0).toString(), QStringLiteral("heater.c"));
    QCOMPARE(asserted.at(0).at(1).toInt(), 412);
    QCOMPARE(detected.at(0).at(0).value<Error>(), Error(99, 99, 99, 99));
    QCOMPARE(asserted.last().at(0).toString(), QStringLiteral("fan_ctrl_loop_with_a_long_name.c"));
    QCOMPARE(handler->getNumOfErrors(), 4);

    const QByteArray text = stderrText.text();
    QVERIFY2(text.contains("FATAL ERROR on SIBheater.c line 412\n"), text.constData());
    // The count also shows that the three records passed over print nothing.
    QCOMPARE(text.count("FATAL ERROR on SIB"), 4);

    // The timer's expiry asks again.
    QVERIFY(timer->fire());
    QCOMPARE(link->count("requestAssertionInfo"), 2);
}

void TestErrorHandler::assertionPollingSurvivesAFailedRead()
{
    // Before init() nothing is polled, whatever the link reports.
    emit link->internalErrorDetected(100012);
    QVERIFY(!timer->isActive());

    handler->init();
    QCOMPARE(link->count("requestAssertionInfo"), 1);
    // The read fails: no record, but the polling goes on.
    emit link->internalErrorDetected(100012);
    // Firing works only if the failed read has started the timer again. Without that, one lost
    // answer would end the polling for good.
    QVERIFY(timer->fire());
    QCOMPARE(link->count("requestAssertionInfo"), 2);
    emit link->internalErrorDetected(100012);
    QVERIFY(timer->fire());
    QCOMPARE(link->count("requestAssertionInfo"), 3);
    // A record without an assertion is still an answer and restarts the timer.
    emit link->assertionInfoReceived(assertion("", 0));
    QVERIFY(timer->fire());
    QCOMPARE(link->count("requestAssertionInfo"), 4);
    // Other failures do not touch it.
    emit link->internalErrorDetected(10006);
    // The single-shot timer stopped when it fired, so it would be running now if this failure had
    // restarted it.
    QVERIFY(!timer->isActive());
}

void TestErrorHandler::failedReadDoesNotRepeatAStaleReport()
{
    QSignalSpy detected(handler.get(), &ErrorHandler::errorDetected);
    link->statusCycle(report(1, 60, 0, 0, 0));
    QCOMPARE(link->count("sendConfirmError"), 1);

    // The first half of the image fails: the link hands on the old report,
    // which must be neither confirmed nor announced again.
    link->statusCycle(report(1, 60, 0, 0, 0), true, false);
    link->statusCycle(report(1, 60, 0, 0, 0), true, true);
    // Still 1 after two failed cycles, with or without the second half failing as well.
    QCOMPARE(link->count("sendConfirmError"), 1);
    QCOMPARE(detected.count(), 1);

    // The second half holds no part of the report: it still counts.
    link->statusCycle(report(4, 60, 0, 0, 0));
    link->statusCycle(report(1, 61, 0, 0, 0), false, true);
    // Status 4 adds no confirmation, so the second one belongs to 61.0.0.0.
    QCOMPARE(link->count("sendConfirmError"), 2);
    QCOMPARE(detected.count(), 2);
    QCOMPARE(handler->getNumOfErrors(), 2);
}

void TestErrorHandler::boardThatStopsAnswering()
{
    StderrCapture stderrText;
    QSignalSpy detected(handler.get(), &ErrorHandler::errorDetected);
    QSignalSpy cleared(handler.get(), &ErrorHandler::errorCleared);
    // ErrorCodes gives this code the text "Communication lost".
    const Error lost(99, 0, 0, 0);

    // A good cycle first, so the count of failures starts from zero.
    link->statusCycle(report(4, 0));
    // Stops one cycle short of the limit, and nothing may be raised yet. The next failed cycle
    // reaches it.
    for (int i = 0; i < ErrorHandlerImplementation::FailedCyclesBeforeCommunicationLost - 1; ++i)
        link->statusCycle(report(4, 0), true, true);
    QCOMPARE(detected.count(), 0);

    link->statusCycle(report(4, 0), true, true);
    QCOMPARE(detected.count(), 1);
    QCOMPARE(detected.at(0).at(0).value<Error>(), lost);
    QVERIFY(handler->getErrorList().contains(lost));
    QVERIFY(handler->hasUnacknowledgedErrors());

    // Further silence raises nothing more.
    for (int i = 0; i < 10; ++i)
        link->statusCycle(report(4, 0), i % 2 == 0, true);
    // In every other of these ten cycles only the second half fails. Such a cycle neither counts
    // as an answer nor raises the error again.
    QCOMPARE(detected.count(), 1);
    QCOMPARE(handler->getNumOfErrors(), 1);

    // The board answers again, with an error of its own.
    link->statusCycle(report(2, 33, 0, 0, 0));
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(cleared.at(0).at(0).value<Error>(), lost);
    QCOMPARE(handler->getErrorList(), QList<Error>{ Error(33, 0, 0, 0) });
    // Printed once for the whole outage, not once per failed cycle.
    QCOMPARE(stderrText.text().count("does not answer"), 1);

    // Good cycles clear nothing more.
    link->statusCycle(report(4, 0));
    QCOMPARE(cleared.count(), 1);
}

void TestErrorHandler::intermittentFailuresRaiseNothing()
{
    QSignalSpy detected(handler.get(), &ErrorHandler::errorDetected);
    QSignalSpy cleared(handler.get(), &ErrorHandler::errorCleared);
    for (int i = 0; i < 20; ++i)
        link->statusCycle(report(4, 0), i % 3 != 2, false);
    // Two failed cycles are followed by one good cycle. 14 of the 20 fail, but no more than two in
    // a row, so a good cycle has to reset the count. This holds only while
    // FailedCyclesBeforeCommunicationLost is above 2.
    QCOMPARE(detected.count(), 0);
    QCOMPARE(cleared.count(), 0);
}

KAVREL_TEST_GUILESS_MAIN(TestErrorHandler)
#include "tst_errorhandler.moc"
