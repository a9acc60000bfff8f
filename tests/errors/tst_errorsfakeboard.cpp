// Errors end to end: the fake board raises, clears and asserts; the real link
// carries the reports; the handler confirms and acknowledges them; the error
// dialog shows them.

#include "ErrorQml.h"
#include "FakeBoard.h"
#include "StderrCapture.h"
#include "TestRegistry.h"
#include "errors/ErrorHandlerImplementation.h"
#include "errors/ErrorHandlerViewController.h"
#include "sib/BlockingNanoModbus.h"
#include "sib/SIBCommunication.h"
#include "sib/SIBCommunicationImplementation.h"

#include <QSignalSpy>

#include <memory>

namespace {
// The handler is expected to write 4 here once for each error and each recovery it takes.
constexpr int ConfirmRegister = 169;
constexpr int AcknowledgeRegister = 174;
// The upper limit for each wait in milliseconds; a wait ends as soon as its condition holds.
constexpr int WaitMs = 3000;

// Counts the writes that start at this address and carry exactly this one value. A write of
// several registers is left out, even if it covers the address.
int writesOf(FakeBoard& board, int address, quint16 value)
{
    int n = 0;
    for (const FakeBoard::Write& w : board.writesTo(address))
        n += (w.address == address && w.values == QVector<quint16> { value }) ? 1 : 0;
    return n;
}
} // namespace

// Each test runs the whole chain from board to controller anew. Commands to the board take effect
// only when the link next reads it, so results that depend on the board are waited for, while the
// screen is checked directly afterwards.
class TestErrorsFakeBoard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QmlTestSupport::prepare(); }
    void init();
    void cleanup();

    void boardErrorRoundTrip();
    void boardAssertion();
    void boardThatStopsAnsweringIsShown();

private:
    std::unique_ptr<FakeBoard> board;
    std::unique_ptr<SIBCommunication> link;
    std::unique_ptr<ErrorHandlerImplementation> handler;
    std::unique_ptr<ErrorHandlerViewController> controller;
};

void TestErrorsFakeBoard::init()
{
    board = std::make_unique<FakeBoard>();
    QVERIFY2(board->start(), qPrintable(board->errorString()));
    link = std::make_unique<SIBCommunication>(new SIBCommunicationImplementation(
        std::make_unique<BlockingNanoModbus>(board->simulatorEndpoint().toStdString(), 1, 150)));
    handler = std::make_unique<ErrorHandlerImplementation>(link.get());
    controller = std::make_unique<ErrorHandlerViewController>(handler.get());
    // The first cycles have run: the link is up.
    QSignalSpy cycles(link.get(), &SIBCommunicationInterface::errorReceived);
    QTRY_VERIFY_WITH_TIMEOUT(cycles.count() >= 2, WaitMs);
}

void TestErrorsFakeBoard::cleanup()
{
    // The reverse of the order in init(): the link goes before the board it talks to, and the
    // warnings are checked once all are gone.
    controller.reset();
    handler.reset();
    link.reset();
    board.reset();
    QMLTEST_VERIFY_NO_WARNINGS();
}

void TestErrorsFakeBoard::boardErrorRoundTrip()
{
    ErrorScene scene(controller.get());
    QVERIFY(scene.isReady());
    QQuickItem* dialog = scene.errorDialog();
    QSignalSpy detected(handler.get(), &ErrorHandler::errorDetected);
    QSignalSpy cleared(handler.get(), &ErrorHandler::errorCleared);
    QSignalSpy allCleared(handler.get(), &ErrorHandler::allErrorsCleared);
    // Drops the writes made while the link came up, so the counts below start at zero.
    QVERIFY(board->clearWrites());

    QVERIFY(board->command(QStringLiteral("error 31.0.0.0")));
    QTRY_COMPARE_WITH_TIMEOUT(detected.count(), 1, WaitMs);
    QCOMPARE(detected.at(0).at(0).value<Error>(), Error(31, 0, 0, 0));
    // The second argument tells whether the error is recoverable: false here, true for the error
    // raised with that word further down.
    QCOMPARE(detected.at(0).at(1).toBool(), false);
    QCOMPARE(handler->getNumOfErrors(), 1);

    // Confirmed once; the board's confirmed report is not taken again.
    QTRY_COMPARE_WITH_TIMEOUT(writesOf(*board, ConfirmRegister, 4), 1, WaitMs);
    // A new spy counts from here. Three more cycles give the handler the chance to take the same
    // report again, and only then do the unchanged counts prove something.
    QSignalSpy cycles(link.get(), &SIBCommunicationInterface::errorReceived);
    QTRY_VERIFY_WITH_TIMEOUT(cycles.count() >= 3, WaitMs);
    QCOMPARE(detected.count(), 1);
    QCOMPARE(writesOf(*board, ConfirmRegister, 4), 1);

    // On screen, with its text.
    QVERIFY(scene.isOpen(dialog));
    QList<QQuickItem*> rows = scene.rows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(ErrorScene::textOf(rows.at(0), "errorCode"), QStringLiteral("E31.0.0.0"));
    QCOMPARE(ErrorScene::textOf(rows.at(0), "errorDetails"), QStringLiteral("Safety Temp Limiter has tripped"));

    // OK acknowledges on the board.
    scene.clickOk(dialog);
    QVERIFY(!scene.isOpen(dialog));
    // The dialog closes at once, but the write goes out over the link later and has to be waited
    // for.
    QTRY_COMPARE_WITH_TIMEOUT(writesOf(*board, AcknowledgeRegister, 1), 1, WaitMs);
    QVERIFY(!handler->hasUnacknowledgedErrors());
    QVERIFY(scene.item("errorButton")->isVisible());

    // A second error waits on the board until the first recovery is confirmed.
    QVERIFY(board->command(QStringLiteral("clearerror 31.0.0.0")));
    QVERIFY(board->command(QStringLiteral("error 5.0.16.7 recoverable")));
    QTRY_COMPARE_WITH_TIMEOUT(detected.count(), 2, WaitMs);
    // No wait is needed: by the time the second error is detected, the first recovery must already
    // have been handled.
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(cleared.at(0).at(0).value<Error>(), Error(31, 0, 0, 0));
    // The list was empty for a moment between the two errors, which is why this is announced
    // although an error is listed now.
    QCOMPARE(allCleared.count(), 1);
    QCOMPARE(detected.at(1).at(1).toBool(), true);
    QCOMPARE(handler->getErrorList(), QList<Error> { Error(5, 0, 16, 7) });
    // The new error is unacknowledged, so the dialog opens again by itself.
    QVERIFY(scene.isOpen(dialog));
    rows = scene.rows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(ErrorScene::textOf(rows.at(0), "errorDetails"), QStringLiteral("Burners not powered, Burner relay is off"));

    QVERIFY(board->command(QStringLiteral("clearerror")));
    QTRY_COMPARE_WITH_TIMEOUT(handler->getNumOfErrors(), 0, WaitMs);
    // Error 31, its recovery, error 5 and its recovery: four confirmations in all since the writes
    // were cleared.
    QTRY_COMPARE_WITH_TIMEOUT(writesOf(*board, ConfirmRegister, 4), 4, WaitMs);
    QVERIFY(!scene.item("errorButton")->isVisible());
}

void TestErrorsFakeBoard::boardAssertion()
{
    // Stands before the handler's init(), so that it is in place when the assertion is printed.
    StderrCapture stderrText;
    ErrorScene scene(controller.get());
    QVERIFY(scene.isReady());
    QSignalSpy asserted(handler.get(), &ErrorHandler::assertInfoReceived);
    // The assertion is put on the board before init() is called, so the handler has to pick up one
    // that is older than its own start.
    QVERIFY(board->command(QStringLiteral("assert heater.c 412 0x10000")));

    handler->init();
    QTRY_COMPARE_WITH_TIMEOUT(asserted.count(), 1, WaitMs);
    QCOMPARE(asserted.at(0).at(0).toString(), QStringLiteral("heater.c"));
    QCOMPARE(asserted.at(0).at(1).toInt(), 412);
    QVERIFY(stderrText.text().contains("FATAL ERROR on SIBheater.c line 412\n"));
    QCOMPARE(handler->getErrorList(), QList<Error> { Error(99, 99, 99, 99) });
    QVERIFY(scene.isOpen(scene.errorDialog()));
    const QList<QQuickItem*> rows = scene.rows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(ErrorScene::textOf(rows.at(0), "errorCode"), QStringLiteral("E99.99.99.99"));
    QCOMPARE(ErrorScene::textOf(rows.at(0), "errorDetails"), QStringLiteral("Unknown error code"));
}

void TestErrorsFakeBoard::boardThatStopsAnsweringIsShown()
{
    ErrorScene scene(controller.get());
    QVERIFY(scene.isReady());
    QSignalSpy detected(handler.get(), &ErrorHandler::errorDetected);
    QSignalSpy cleared(handler.get(), &ErrorHandler::errorCleared);
    QSignalSpy failures(link.get(), &SIBCommunicationInterface::internalErrorDetected);

    // Four cycles of refused replies, then the board answers again.
    QVERIFY(board->injectFault(FakeBoard::Fault::Fail, 8));
    QTRY_COMPARE_WITH_TIMEOUT(detected.count(), 1, WaitMs);
    QCOMPARE(detected.at(0).at(0).value<Error>(), Error(99, 0, 0, 0));
    QVERIFY(scene.isOpen(scene.errorDialog()));
    const QList<QQuickItem*> rows = scene.rows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(ErrorScene::textOf(rows.at(0), "errorDetails"), QStringLiteral("Communication lost"));

    // The error recovers as soon as the board answers again, with no acknowledgement and no
    // clearing command.
    QTRY_COMPARE_WITH_TIMEOUT(cleared.count(), 1, WaitMs);
    QCOMPARE(cleared.at(0).at(0).value<Error>(), Error(99, 0, 0, 0));
    QCOMPARE(handler->getNumOfErrors(), 0);
    QCOMPARE(detected.count(), 1);
    // Each refused reply is reported by the link, yet the handler turned all eight into one error.
    QCOMPARE(failures.count(), 8);
    QVERIFY(!scene.item("errorButton")->isVisible());
}

KAVREL_TEST_MAIN(TestErrorsFakeBoard)
#include "tst_errorsfakeboard.moc"
