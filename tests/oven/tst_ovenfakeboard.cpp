// The oven against the fake control board over the real link: it follows the
// door, temperatures, versions and boiler flush the board reports, its lamp,
// buzzer and flush commands reach the board's registers, and the input
// watchdog is armed by the status cycles and reports through the link.

#include "BoardRig.h"
#include "StateWait.h"
#include "TestRegistry.h"
#include "oven/OvenViewController.h"
#include "oven/TemperatureValues.h"
#include "sib/SibRegisterMap.h"

#include <QSignalSpy>

// Drives the oven from both ends: a test sets a register on the board and waits for the oven to
// show it, or calls the oven and reads back what was written to the board. Each test function, and
// each data row, gets a new BoardRig from init(), built on the one FakeBoard member. Results that
// cross the link are awaited with the QTRY macros, which keep the event loop running for up to
// StateWaitMs, while plain comparisons check what must already hold at that moment.
class TestOvenFakeBoard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void followsTheBoard_data();
    void followsTheBoard();
    void doorEventsFromTheBoard();
    void versionsAndIdentityAnnouncedOnArrival();
    void boilerFlush();
    void lampAndBuzzerReachTheBoard();
    void watchdogArmedByStatusCycles();

private:
    // Declared ahead of the rig, so it is destroyed after the rig that was built on it.
    FakeBoard m_board;
    std::unique_ptr<BoardRig> m_rig;
};

void TestOvenFakeBoard::init()
{
    m_rig = std::make_unique<BoardRig>(m_board);
    QString error;
    // A failure here makes Qt Test skip the test function, so no test runs on a rig that did not
    // start.
    QVERIFY2(m_rig->start(&error), qPrintable(error));
}

void TestOvenFakeBoard::cleanup()
{
    m_rig.reset();
}

void TestOvenFakeBoard::followsTheBoard_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("property"); // of TemperatureValues
    QTest::addColumn<int>("expected");

    // Temperature registers hold hundredths of a kelvin, the properties hundredths of a degree
    // Celsius, so expected is value - 27315: here 29315 - 27315 = 2000.
    QTest::newRow("chamber 20 C") << BoardRig::InputsFirst + 11 << 29315 << "chamber" << 2000;
    QTest::newRow("chamber at 0 K") << BoardRig::InputsFirst + 11 << 0 << "chamber" << -27315;
    QTest::newRow("core probe from 269") << BoardRig::CoreProbe << 34815 << "ctc" << 7500;
    // 37315 is above 32767, so this row also fails if the register is read as a signed 16-bit
    // number, which would make it -28221.
    QTest::newRow("boiler") << BoardRig::InputsFirst + 17 << 37315 << "boiler" << 10000;
    QTest::newRow("board temperature") << BoardRig::InputsFirst + 0 << 26315 << "sib" << -1000;
    // A voltage passes through as it is, with no 27315 taken off.
    QTest::newRow("raw voltage") << BoardRig::InputsFirst + 3 << 3100 << "tcRef1Voltage" << 3100;
}

void TestOvenFakeBoard::followsTheBoard()
{
    QFETCH(int, address);
    QFETCH(int, value);
    QFETCH(QString, property);
    QFETCH(int, expected);

    // The wait for 2200 proves that a first reading has arrived, so the value checked after it
    // comes from the register set in between.
    const QObject* t = m_rig->oven->getTemperatureValues();
    // The fake's cold oven: chamber 22 C.
    QTRY_COMPARE_WITH_TIMEOUT(t->property("chamber").toInt(), 2200, StateWaitMs);
    QVERIFY(m_rig->board.setRegister(address, quint16(value)));
    QTRY_COMPARE_WITH_TIMEOUT(t->property(qPrintable(property)).toInt(), expected, StateWaitMs);
}

void TestOvenFakeBoard::doorEventsFromTheBoard()
{
    QSignalSpy opened(m_rig->oven.get(), &Oven::doorOpened);
    QSignalSpy closed(m_rig->oven.get(), &Oven::doorClosed);
    QSignalSpy inputs(m_rig->oven.get(), &Oven::inputsChanged);
    // Without a first reading, the closed door and the zero count would prove nothing, as they
    // would hold on a silent link too.
    QTRY_VERIFY_WITH_TIMEOUT(inputs.count() > 0, StateWaitMs);
    QVERIFY(!m_rig->oven->isDoorOpen());
    QCOMPARE(opened.count(), 0); // the fake starts closed, as the oven does

    QVERIFY(m_rig->board.setRegister(BoardRig::DigitalInputs1, 0x0001)); // NO made, NC open
    QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, StateWaitMs);
    QVERIFY(m_rig->oven->isDoorOpen());
    QVERIFY(m_rig->board.setRegister(BoardRig::DigitalInputs1, 0x0002));
    QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, StateWaitMs);
    QVERIFY(!m_rig->oven->isDoorOpen());
    // Closing must not raise a second opened signal.
    QCOMPARE(opened.count(), 1);
}

void TestOvenFakeBoard::versionsAndIdentityAnnouncedOnArrival()
{
    // The controller and the spies exist before init() and the request, so no announcement these
    // cause can be missed.
    OvenViewController controller(*m_rig->oven);
    QSignalSpy versions(&controller, &OvenViewController::versionsChanged);
    QSignalSpy configured(m_rig->oven.get(), &Oven::configured);
    QSignalSpy door(&controller, &OvenViewController::doorChanged);

    m_rig->oven->init();
    QTRY_COMPARE_WITH_TIMEOUT(controller.property("sibVersion").toString(), QStringLiteral("FAKE-SIB 1.0.0"),
                              StateWaitMs);
    QCOMPARE(controller.property("sibHardwareVersion").toString(), QStringLiteral("FAKE-HW A"));
    QVERIFY(versions.count() >= 1);

    // Versions have been announced by now, so only a count above this one shows that the
    // configuration brought an announcement of its own.
    const int before = versions.count();
    m_rig->config->request();
    QTRY_COMPARE_WITH_TIMEOUT(configured.count(), 1, StateWaitMs);
    QVERIFY(versions.count() > before);
    QCOMPARE(controller.property("serialNumber").toString(), QStringLiteral("FAKE00000001"));
    QCOMPARE(controller.property("deviceNumber").toString(), QStringLiteral("FB100000000001"));
    QCOMPARE(controller.property("tunableVersion").toString(), QStringLiteral("16"));
    QVERIFY(controller.property("hasCtcInstalled").toBool());
    QVERIFY(controller.property("hasCleaning").toBool());
    QCOMPARE(door.count(), 0); // all of it without a door event
}

void TestOvenFakeBoard::boilerFlush()
{
    // In this register 5 makes the oven report a running flush and 6 a finished one; the oven
    // itself writes 4 to start and 2 to ignore.
    QSignalSpy started(m_rig->oven.get(), &Oven::boilerFlushStarted);
    QSignalSpy finished(m_rig->oven.get(), &Oven::boilerFlushFinished);
    QSignalSpy canceled(m_rig->oven.get(), &Oven::boilerFlushCanceled);

    // The board asks for a flush and runs it.
    QVERIFY(m_rig->board.setRegister(BoardRig::BoilerFlush, 5));
    QTRY_COMPARE_WITH_TIMEOUT(started.count(), 1, StateWaitMs);
    QVERIFY(m_rig->oven->isBoilerFlushRunning());
    QVERIFY(m_rig->board.setRegister(BoardRig::BoilerFlush, 6));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, StateWaitMs);
    QVERIFY(!m_rig->oven->isBoilerFlushRunning());

    // The panel's decisions land in the same register.
    m_rig->oven->startBoilerFlush();
    m_rig->oven->ignoreBoilerFlush();
    // Checked without a wait: the signal comes from within the call, not from an answer of the
    // board.
    QCOMPARE(canceled.count(), 1);
    // Exactly two, because the 5 and 6 set through setRegister() do not count as writes.
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->board.writesTo(BoardRig::BoilerFlush).size(), 2, StateWaitMs);
    const auto writes = m_rig->board.writesTo(BoardRig::BoilerFlush);
    QCOMPARE(writes.at(0).values, QVector<quint16>{4});
    QCOMPARE(writes.at(1).values, QVector<quint16>{2});
}

void TestOvenFakeBoard::lampAndBuzzerReachTheBoard()
{
    // Both outputs share one register: 0x0800 is the buzzer, 0x00FF the lamp. Each write carries
    // the whole word, so lighting the lamp keeps the buzzer on (0x08FF) and silencing the buzzer
    // keeps the lamp lit (0x00FF). The order of these calls gives the order of the expected
    // values.
    m_rig->oven->setSignalTowerBuzzer(true);
    m_rig->oven->setLampState(true);
    m_rig->oven->setSignalTowerBuzzer(false);
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->board.writesTo(BoardRig::LampAndSignal).size(), 3, StateWaitMs);
    QVector<quint16> values;
    for (const auto& w : m_rig->board.writesTo(BoardRig::LampAndSignal))
        values << w.values;
    QCOMPARE(values, (QVector<quint16>{0x0800, 0x08FF, 0x00FF}));
    QCOMPARE(m_rig->board.registerValue(BoardRig::LampAndSignal), 0x00FF);
}

void TestOvenFakeBoard::watchdogArmedByStatusCycles()
{
    QSignalSpy errors(m_rig->link.get(), &SIBCommunicationInterface::internalErrorDetected);
    m_rig->oven->init();
    // Taken after init(), so a start made inside that call is not counted; passing takes at least
    // three more.
    const int starts = m_rig->watchdog->startCount();
    QTRY_VERIFY_WITH_TIMEOUT(m_rig->watchdog->startCount() > starts + 2, StateWaitMs); // every cycle re-arms it
    QCOMPARE(errors.count(), 0);

    // Ten seconds of silence, played by hand: the link reports error 0.
    QVERIFY(m_rig->watchdog->fire());
    // No wait here: the error has to be reported before fire() returns.
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().at(0).toInt(), SibError::InputsMissing);
    QTRY_VERIFY_WITH_TIMEOUT(m_rig->watchdog->isActive(), StateWaitMs); // the next cycle re-arms it
}

KAVREL_TEST_MAIN(TestOvenFakeBoard)
#include "tst_ovenfakeboard.moc"
