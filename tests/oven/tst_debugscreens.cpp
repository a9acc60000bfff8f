// The two developer aids that need the oven, against the fake board: the
// sensor read-out panel and the demo door switch, whose toggles land in the
// fake's digital inputs and come back to the oven through the link; a
// simulator that does not answer costs a bounded wait.

#include "BoardRig.h"
#include "StateWait.h"
#include "TestRegistry.h"
#include "app/DebugPanelViewController.h"
#include "app/DummyViewController.h"
#include "core/nncc/nncc.h"
#include "oven/TemperatureValues.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>

#include <nanomsg/nn.h>

// The fake board lives as long as the test case, while init() builds a new rig around it and
// cleanup() takes the rig down. What a test reads therefore went through the real link and oven,
// and arrives only with a later status cycle; hence the waiting comparisons.
class TestDebugScreens : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void panelReadsTheBoard_data();
    void panelReadsTheBoard();
    void panelRefreshesOnlyWhileExpanded();
    void demoDoorTogglesTheBoard();
    void demoDoorWithoutSimulatorDoesNothing();
    void demoDoorGivesUpOnASilentSimulator();

private:
    // Declared before the rig, which holds a reference to it: members are destroyed in reverse
    // order, so the board outlives the rig.
    FakeBoard m_board;
    std::unique_ptr<BoardRig> m_rig;
};

void TestDebugScreens::init()
{
    m_rig = std::make_unique<BoardRig>(m_board);
    QString error;
    // A failure here keeps the test function from running, so the tests use the rig's oven without
    // checking it.
    QVERIFY2(m_rig->start(&error), qPrintable(error));
}

void TestDebugScreens::cleanup()
{
    // Ends the chain of link, configuration and oven but leaves the fake running; the next start()
    // only powers it up again.
    m_rig.reset();
}

void TestDebugScreens::panelReadsTheBoard_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("door open") << BoardRig::DigitalInputs1 << 0x0001 << "door" << QVariant(1);
    // Bit 14 together with bit 1, the value the door input has on an idle board, so only bit 14 is
    // new.
    QTest::newRow("vedadeziva") << BoardRig::DigitalInputs1 << 0x4002 << "vedadeziva" << QVariant(true);
    QTest::newRow("water high") << BoardRig::DigitalInputs2 << 0x0100 << "waterHigh" << QVariant(1);
    QTest::newRow("water low") << BoardRig::DigitalInputs2 << 0x0200 << "waterLow" << QVariant(1);
    // Input word n is register InputsFirst + n, here 148 + 11 = 159. Temperatures arrive in
    // hundredths of a kelvin and are shown in hundredths of a degree Celsius: 29315 - 27315 =
    // 2000, which is 20.00 degrees.
    QTest::newRow("chamber") << BoardRig::InputsFirst + 11 << 29315 << "chamberTemp" << QVariant(2000);
    QTest::newRow("core probe") << BoardRig::CoreProbe << 33315 << "ctcTemp" << QVariant(6000);
    QTest::newRow("core probe 3") << BoardRig::InputsFirst + 8 << 33315 << "ctc3Temp" << QVariant(6000);
    QTest::newRow("sous-vide") << BoardRig::InputsFirst + 12 << 33315 << "sousVideTemp" << QVariant(6000);
    QTest::newRow("boiler over") << BoardRig::InputsFirst + 15 << 40315 << "boilerOverTemp" << QVariant(13000);
    QTest::newRow("bypass") << BoardRig::InputsFirst + 13 << 30315 << "bypassTemp" << QVariant(3000);
    QTest::newRow("collector") << BoardRig::InputsFirst + 9 << 30315 << "collectorWaterTemp" << QVariant(3000);
    QTest::newRow("smoker, bit 1") << BoardRig::OutputStateLow << 0x0002 << "smoker" << QVariant(true);
    // The 32 output bits are spread over two registers, so bit 28 is bit 28 - 16 = 12 of the high
    // one, 0x1000.
    QTest::newRow("convection 1, bit 28") << BoardRig::OutputStateHigh << 0x1000 << "convectionHeater1" << QVariant(true);
    QTest::newRow("convection 2, bit 29") << BoardRig::OutputStateHigh << 0x2000 << "convectionHeater2" << QVariant(true);
    QTest::newRow("boiler 1, bit 30") << BoardRig::OutputStateHigh << 0x4000 << "boilerHeater1" << QVariant(true);
    QTest::newRow("boiler 2, bit 31") << BoardRig::OutputStateHigh << 0x8000 << "boilerHeater2" << QVariant(true);
}

void TestDebugScreens::panelReadsTheBoard()
{
    QFETCH(int, address);
    QFETCH(int, value);
    QFETCH(QString, property);
    QFETCH(QVariant, expected);

    DebugPanelViewController panel(*m_rig->oven);
    QSignalSpy inputs(m_rig->oven.get(), &Oven::inputsChanged);
    // Waits for a first real image from the board; before it the comparison below would only see
    // start values.
    QTRY_VERIFY_WITH_TIMEOUT(inputs.count() > 0, StateWaitMs);
    // The expected value must not be there yet, or the row would pass without the register write
    // ever arriving.
    QVERIFY(panel.property(qPrintable(property)) != expected); // the fake's idle oven
    QVERIFY(m_rig->board.setRegister(address, quint16(value)));
    QTRY_COMPARE_WITH_TIMEOUT(panel.property(qPrintable(property)), expected, StateWaitMs);
}

void TestDebugScreens::panelRefreshesOnlyWhileExpanded()
{
    DebugPanelViewController panel(*m_rig->oven);
    // The timer is not public, so it is found through the object tree; this needs it to be a child
    // of the panel.
    auto* timer = panel.findChild<QTimer*>();
    QVERIFY(timer);
    QSignalSpy refresh(&panel, &DebugPanelViewController::refresh);
    QVERIFY(!timer->isActive());

    panel.start();
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    // No event loop runs between start() and stop(), so the timer cannot fire by itself and the
    // count is exactly one.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout")); // one second, played by hand
    QCOMPARE(refresh.count(), 1);

    panel.stop();
    QVERIFY(!timer->isActive());
}

void TestDebugScreens::demoDoorTogglesTheBoard()
{
    DummyViewController door(m_rig->board.doorEndpoint().toStdString());
    DebugPanelViewController panel(*m_rig->oven);
    QSignalSpy changed(&door, &DummyViewController::changed);
    QSignalSpy opened(m_rig->oven.get(), &Oven::doorOpened);
    QSignalSpy closed(m_rig->oven.get(), &Oven::doorClosed);
    // The closed door at power-on: input 0 is 0 and input 1 is 1 in the register's bit order
    // reversed by the contacts, and one click has to swap both bits.
    QCOMPARE(m_rig->board.registerValue(BoardRig::DigitalInputs1), 0x0002);

    emit door.doorClicked(); // input 0 (normally closed) = 0, input 1 (normally open) = 1
    QVERIFY(door.isDoorOpen());
    QCOMPARE(changed.count(), 1);
    // Compared without waiting, since the click has changed the board by the time the emit
    // returns. The oven learns of it only from its next status cycle, so its signal is waited for.
    QCOMPARE(m_rig->board.registerValue(BoardRig::DigitalInputs1), 0x0001);
    QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, StateWaitMs);
    QCOMPARE(panel.door(), 1);

    emit door.doorClicked(); // input 0 = 1, input 1 = 0
    QVERIFY(!door.isDoorOpen());
    QCOMPARE(m_rig->board.registerValue(BoardRig::DigitalInputs1), 0x0002);
    QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, StateWaitMs);
    QCOMPARE(panel.door(), 0);
    QCOMPARE(changed.count(), 2);

    // The fake logs the demo door's requests, not as panel register writes.
    QVERIFY(m_rig->board.writesTo(BoardRig::DigitalInputs1).isEmpty());
    // The first click's two requests: opening sets input 0 to 0 and input 1 to 1.
    QVERIFY(m_rig->board.logText().contains(QStringLiteral("door: digital input 0 0")));
    QVERIFY(m_rig->board.logText().contains(QStringLiteral("door: digital input 1 1")));
}

void TestDebugScreens::demoDoorWithoutSimulatorDoesNothing()
{
    // Built without an endpoint, so there is nothing to talk to and a click must leave even the
    // switch's own state alone.
    DummyViewController door;
    QSignalSpy changed(&door, &DummyViewController::changed);
    emit door.doorClicked();
    QCOMPARE(changed.count(), 0);
    QVERIFY(!door.isDoorOpen());
    QVERIFY(!door.isDummyMode()); // no view, no settings
}

void TestDebugScreens::demoDoorGivesUpOnASilentSimulator()
{
    // A peer that takes requests and never answers.
    const int port = FakeBoard::freePorts(1).value(0);
    // value(0) gives 0 if no free port was found.
    QVERIFY(port > 0);
    const std::string endpoint = "tcp://127.0.0.1:" + std::to_string(port);
    nncc::reply_socket silent;
    // Bounds the first receive below, so that a missing request fails the test after two seconds
    // and does not hang it.
    silent.set_option(NN_SOL_SOCKET, NN_RCVTIMEO, 2000);
    silent.bind(endpoint);

    constexpr int TimeoutMs = 200;
    DummyViewController door(endpoint, nullptr, TimeoutMs);
    QElapsedTimer clock;
    clock.start();
    emit door.doorClicked();
    const qint64 took = clock.elapsed();

    QVERIFY(door.isDoorOpen()); // the switch still follows the touch
    // The lower bound of 180 ms shows that the reply was really waited for, with 20 ms of slack
    // for the timer. The upper bound of 1000 ms would still admit two timeouts of 200 ms, so it is
    // the socket check below that proves the second request was skipped.
    QVERIFY2(took >= TimeoutMs - 20 && took < 5 * TimeoutMs, qPrintable(QString::number(took)));
    // Only the first request went out: the second is skipped after a failure.
    nncc::message request;
    // The request was queued in the socket while the click waited. Its parts are a command name,
    // the input number and the new value: input 0 to 0, the first half of opening the door.
    QVERIFY(silent.receive(request, true));
    QCOMPARE(request.get_string(0), std::string("sDI"));
    QCOMPARE(request.get<qint32>(1), 0);
    QCOMPARE(request.get<quint8>(2), quint8(0));
    // A shorter wait, because this time the receive is meant to run into its timeout, which is
    // thrown as an exception.
    silent.set_option(NN_SOL_SOCKET, NN_RCVTIMEO, 100);
    nncc::message second;
    QVERIFY_EXCEPTION_THROWN(silent.receive(second, true), nncc::nnexcept);
}

KAVREL_TEST_MAIN(TestDebugScreens)
#include "tst_debugscreens.moc"
