// The board link against a misbehaving fake board: refused, malformed and
// late replies fail the read and polling goes on, a reply that comes too late
// is never taken for another one, a failed write is told under its own
// command's number only; exit stays bounded.

#include "CommandTable.h"
#include "FakeBoardLinkTest.h"
#include "TestRegistry.h"
#include "sib/SIBCommunication.h"
#include "sib/SIBCommunicationImplementation.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>

#include <atomic>

using namespace SibAdapter;

namespace {
// For waits that end as soon as what they wait for has come: long enough for
// a loaded machine running sanitised builds, where the first cycle over the
// serial line alone can take seconds.
constexpr int WaitMs = 10000;
} // namespace

class TestSibFakeBoardFaults : public FakeBoardLinkTest
{
    Q_OBJECT

private slots:
    void badRepliesFailTheReadAndPollingGoesOn_data();
    void badRepliesFailTheReadAndPollingGoesOn();
    void lateSerialReplyIsNeverTakenForAnother_data();
    void lateSerialReplyIsNeverTakenForAnother();
    void failedWriteBelongsToItsCommand_data();
    void failedWriteBelongsToItsCommand();
    void exitIsBoundedWhileAReplyIsLate();
};

void TestSibFakeBoardFaults::badRepliesFailTheReadAndPollingGoesOn_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("delayMs");
    using F = FakeBoard::Fault;
    QTest::newRow("sim refused") << "sim" << int(F::Fail) << 0;
    QTest::newRow("sim short") << "sim" << int(F::Short) << 0;
    QTest::newRow("sim long") << "sim" << int(F::Long) << 0;
    QTest::newRow("sim no parts") << "sim" << int(F::NoParts) << 0;
    QTest::newRow("sim garbage") << "sim" << int(F::Garbage) << 0;
    QTest::newRow("sim late") << "sim" << int(F::Late) << 2 * SimulatorTimeoutMs;
    QTest::newRow("rtu refused") << "rtu" << int(F::Fail) << 0;
    QTest::newRow("rtu late") << "rtu" << int(F::Late) << LibModbusMaster::DefaultResponseTimeoutMs * 3 / 2;
    QTest::newRow("rtu bad count") << "rtu" << int(F::BadCount) << 0;
    QTest::newRow("rtu garbage") << "rtu" << int(F::Garbage) << 0;
}

void TestSibFakeBoardFaults::badRepliesFailTheReadAndPollingGoesOn()
{
    QFETCH(QString, kind);
    QFETCH(int, fault);
    QFETCH(int, delayMs);
    // The short time-out only where a late reply must run past it.
    const int timeoutMs = delayMs > 0 ? SimulatorTimeoutMs : RoomySimulatorTimeoutMs;
    SIBCommunication link(new SIBCommunicationImplementation(transport(kind, timeoutMs)));
    link.setStatusRequestInterval(20); // the poll period is not under test here
    QSignalSpy inputs(&link, &SIBCommunicationInterface::inputsReceived);
    QSignalSpy errors(&link, &SIBCommunicationInterface::internalErrorDetected);
    QVERIFY(inputs.wait(WaitMs));
    QVERIFY(m_board->injectFault(static_cast<FakeBoard::Fault>(fault), 1, delayMs));
    QTRY_VERIFY_WITH_TIMEOUT(errors.count() >= 1, WaitMs);
    const int number = errors.at(0).at(0).toInt();
    QVERIFY2(number == 66666 || number == 66667, qPrintable(QString::number(number)));
    // The cycle still ends and the next ones read good data again.
    const int before = inputs.count();
    QVERIFY(m_board->setRegister(159, 30000));
    QTRY_VERIFY_WITH_TIMEOUT(inputs.count() >= before + 2, WaitMs);
    QCOMPARE(inputs.last().at(0).value<Inputs>().getOvenChamberTempInKelvin(), 30000);
}

void TestSibFakeBoardFaults::lateSerialReplyIsNeverTakenForAnother_data()
{
    QTest::addColumn<int>("delayMs");
    // Both far beyond the response time-out and what the master waits after it.
    QTest::newRow("1000 ms") << 1000;
    QTest::newRow("3000 ms") << 3000;
}

void TestSibFakeBoardFaults::lateSerialReplyIsNeverTakenForAnother()
{
    QFETCH(int, delayMs);
    // Both halves of the status image are reads of 120 registers: a reply of
    // one taken for the other shows these words at each other's places.
    QVERIFY(m_board->setRegister(159, 30000)); // chamber, first half
    QVERIFY(m_board->setRegister(279, 11111)); // its place in the second half
    QVERIFY(m_board->setRegister(269, 22222)); // core probe, second half
    QVERIFY(m_board->setRegister(149, 33333)); // its place in the first half
    SIBCommunication link(new SIBCommunicationImplementation(transport(QStringLiteral("rtu"))));
    link.setStatusRequestInterval(20);
    QSignalSpy inputs(&link, &SIBCommunicationInterface::inputsReceived);
    QSignalSpy errors(&link, &SIBCommunicationInterface::internalErrorDetected);
    QVERIFY(inputs.wait(WaitMs));
    const auto fine = [](const QVariant& record) {
        const auto in = record.value<Inputs>();
        return in.getOvenChamberTempInKelvin() == 30000 && in.getCtcTempInKelvin() == 22222;
    };
    QVERIFY(fine(inputs.last().at(0)));

    const int first = inputs.count();
    QVERIFY(m_board->injectFault(FakeBoard::Fault::Late, 1, delayMs));
    QElapsedTimer clock;
    clock.start();
    QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty(), WaitMs);
    // The held-back reply has gone out; several whole cycles follow.
    QTRY_VERIFY_WITH_TIMEOUT(clock.elapsed() > delayMs + 200, delayMs + 2000);
    const int afterReply = inputs.count();
    QTRY_VERIFY_WITH_TIMEOUT(inputs.count() >= afterReply + 10, WaitMs);
    // And the line is back in step: whole cycles without errors.
    const int errorsAfter = errors.count();
    const int recovered = inputs.count();
    QTRY_VERIFY_WITH_TIMEOUT(inputs.count() >= recovered + 5, WaitMs);
    QCOMPARE(errors.count(), errorsAfter);
    for (int i = first; i < inputs.count(); ++i)
        QVERIFY2(fine(inputs.at(i).at(0)), qPrintable(QStringLiteral("cycle %1 after the fault").arg(i - first)));
}

// A lamp write that fails between two step records: by the time a status
// read after them is delivered, only the lamp's own number reads failed.
// Refused by the board, it also reads refused (the board never acts on
// it); a reply that came too late may be of a write the board took.
void TestSibFakeBoardFaults::failedWriteBelongsToItsCommand_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<bool>("refused");
    using F = FakeBoard::Fault;
    QTest::newRow("sim refused") << "sim" << int(F::Fail) << 0 << true;
    QTest::newRow("rtu refused") << "rtu" << int(F::Fail) << 0 << true;
    QTest::newRow("sim reply late") << "sim" << int(F::Late) << 2 * SimulatorTimeoutMs << false;
    QTest::newRow("rtu reply late") << "rtu" << int(F::Late) << LibModbusMaster::DefaultResponseTimeoutMs * 3 / 2
                                    << false;
}

void TestSibFakeBoardFaults::failedWriteBelongsToItsCommand()
{
    QFETCH(QString, kind);
    QFETCH(int, fault);
    QFETCH(int, delayMs);
    QFETCH(bool, refused);
    constexpr int LampAndSignalRegister = 93;
    const int timeoutMs = delayMs > 0 ? SimulatorTimeoutMs : RoomySimulatorTimeoutMs;
    SIBCommunication link(new SIBCommunicationImplementation(transport(kind, timeoutMs)));
    link.setStatusRequestInterval(20);
    QSignalSpy inputs(&link, &SIBCommunicationInterface::inputsReceived);
    QVERIFY(inputs.wait(WaitMs));
    QVERIFY(m_board->injectFault(static_cast<FakeBoard::Fault>(fault), 1, delayMs, LampAndSignalRegister));

    link.sendStep(CookingProcess::createStopCooking());
    const quint64 before = link.lastCommandId();
    link.sendLampAndSignal(LampAndSignal(true));
    const quint64 lamp = link.lastCommandId();
    link.sendStep(CookingProcess::createStopCooking());
    const quint64 after = link.lastCommandId();
    const quint64 mark = link.commandMark();
    QVERIFY(before < lamp && lamp < after);
    QTRY_VERIFY_WITH_TIMEOUT(link.isStatusReadAfter(mark), WaitMs);
    QVERIFY(link.isCommandFailed(lamp));
    QCOMPARE(link.isCommandRefused(lamp), refused);
    // (The simulator answers in turn: the command after a late reply may
    // run out of time as well, and then it too may have been taken.)
    for (const quint64 other : { before, after, quint64(0) }) {
        QVERIFY((other == after && delayMs > 0) || !link.isCommandFailed(other));
        QVERIFY(!link.isCommandRefused(other));
    }
}

void TestSibFakeBoardFaults::exitIsBoundedWhileAReplyIsLate()
{
    auto* worker = new SIBCommunicationImplementation(
        std::make_unique<BlockingNanoModbus>(m_board->simulatorEndpoint().toStdString(), 1, 1000));
    std::atomic<bool> workerGone{false};
    connect(worker, &QObject::destroyed, [&workerGone] { workerGone = true; });
    auto* link = new SIBCommunication(worker);
    link->setStopTimeout(100);
    QSignalSpy inputs(link, &SIBCommunicationInterface::inputsReceived);
    QVERIFY(inputs.wait(WaitMs));
    // Every reply from now on comes late: the worker sits in a transaction.
    QVERIFY(m_board->injectFault(FakeBoard::Fault::Late, 10, 800));
    QVERIFY(m_board->clearWrites());
    link->sendMainContactor(true);
    // Logged on arrival: from here the worker waits for the held-back reply.
    QTRY_VERIFY_WITH_TIMEOUT(!m_board->writesTo(107).isEmpty(), WaitMs);
    QElapsedTimer clock;
    clock.start();
    delete link;
    QVERIFY2(clock.elapsed() < 600, qPrintable(QString::number(clock.elapsed())));
    // The abandoned thread finishes its transaction and frees the worker.
    QTRY_VERIFY_WITH_TIMEOUT(workerGone.load(), WaitMs);
}

KAVREL_TEST_GUILESS_MAIN(TestSibFakeBoardFaults)
#include "tst_sibfakeboardfaults.moc"
