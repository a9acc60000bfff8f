// The board link against the fake board over both transports: every
// command's writes as the fake logged them, and the status poll on the GUI thread.

#include "CommandTable.h"
#include "StateWait.h"
#include "FakeBoardLinkTest.h"
#include "TestRegistry.h"
#include "sib/SIBCommunication.h"
#include "sib/SIBCommunicationImplementation.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>

#include <atomic>

using namespace SibAdapter;

class TestSibFakeBoard : public FakeBoardLinkTest
{
    Q_OBJECT

private slots:
    void everyCommandWritesItsRegisters_data();
    void everyCommandWritesItsRegisters();
    // Both tests share one pair of rows, so each runs once per transport.
    void statusPollOnGuiThread_data() { everyCommandWritesItsRegisters_data(); }
    void statusPollOnGuiThread();
};

void TestSibFakeBoard::everyCommandWritesItsRegisters_data()
{
    // The value goes to transport() and is also compared with the source the fake logs for a
    // write, so these strings must match the fake's own.
    QTest::addColumn<QString>("kind");
    QTest::newRow("simulator") << "sim";
    QTest::newRow("serial") << "rtu";
}

void TestSibFakeBoard::everyCommandWritesItsRegisters()
{
    QFETCH(QString, kind);
    // The worker alone, on this thread: each command's transactions are over
    // when the call returns.
    SIBCommunicationImplementation link(transport(kind));
    QSignalSpy errors(&link, &SIBCommunicationInterface::internalErrorDetected);
    for (const CommandCase& c : commandCases()) {
        // Log and spy are emptied for each command, so what is compared below comes from this
        // command alone.
        QVERIFY(m_board->clearWrites());
        errors.clear();
        c.invoke(&link);
        QList<RegisterWrite> logged;
        for (const FakeBoard::Write& w : m_board->writes()) {
            QCOMPARE(w.source, kind);
            // Converted to the table's own type so that whole lists compare: an extra, missing or
            // reordered write fails as surely as a wrong value.
            logged.append({w.address, QVector<unsigned short>(w.values.begin(), w.values.end())});
        }
        QVERIFY2(logged == c.writes, qPrintable(c.name));
        QList<int> numbers;
        for (const auto& args : errors)
            numbers << args.at(0).toInt();
        // Some commands may report numbers even when their writes succeed, so the list is compared
        // with the table's instead of being required to be empty.
        QVERIFY2(numbers == c.errorsWhenOk, qPrintable(c.name));
    }

    // The read requests bring the fake's blocks.
    QVERIFY(m_board->setRegister(360 + 24, 3));
    // Written as block start plus index: register 719 must come back as index 239, just as 384
    // above comes back as index 24.
    QVERIFY(m_board->setRegister(480 + 239, 777));
    QSignalSpy config(&link, &SIBCommunicationInterface::ovenConfigReceived);
    QSignalSpy tunables(&link, &SIBCommunicationInterface::tunablesReceived);
    link.requestOvenConfiguration();
    link.requestTunables();
    // Checked without waiting, because the worker runs on this thread and has emitted by the time
    // the request returns.
    QCOMPARE(config.count(), 1);
    QCOMPARE(config.at(0).at(0).value<OvenConfig>().getValueByIndex(24), 3);
    QCOMPARE(tunables.count(), 1);
    QCOMPARE(tunables.at(0).at(0).value<TunablesBlock>().getValueByIndex(239), 777);
}

void TestSibFakeBoard::statusPollOnGuiThread()
{
    QFETCH(QString, kind);
    // Set before the link exists, so even its first poll reads these values.
    QVERIFY(m_board->setRegister(159, 29315));
    QVERIFY(m_board->setRegister(137, 3));
    SIBCommunication link(new SIBCommunicationImplementation(transport(kind)));
    QList<QThread*> threads;
    QList<qint64> times;
    QElapsedTimer clock;
    clock.start();
    unsigned short chamber = 0;
    connect(&link, &SIBCommunicationInterface::inputsReceived, this, [&](const Inputs& in) {
        threads << QThread::currentThread();
        times << clock.elapsed();
        chamber = in.getOvenChamberTempInKelvin();
    });
    QSignalSpy states(&link, &SIBCommunicationInterface::sibStatesReceived);
    QSignalSpy errors(&link, &SIBCommunicationInterface::internalErrorDetected);
    // Nothing here asks for a status, so the arrivals come from the link's own poll. Four of them
    // give three gaps to measure.
    QTRY_VERIFY_WITH_TIMEOUT(times.size() >= 4, StateWaitMs);
    QCOMPARE(chamber, 29315);
    QCOMPARE(states.last().at(0).value<SibStatus>().getUiShutdownStatus(), 3);
    for (QThread* t : threads)
        QCOMPARE(t, QThread::currentThread());
    // Only a lower bound: a gap of 95 ms passes and 94 fails, while a busy machine may stretch
    // gaps without failing the test.
    for (int i = 1; i < times.size(); ++i)
        QVERIFY(times.at(i) - times.at(i - 1) >= 95);
    QCOMPARE(errors.count(), 0);

    // A command posted meanwhile reaches the board between two cycles.
    QVERIFY(m_board->clearWrites());
    link.sendOperatingMode(OperatingMode(OperatingMode::Cleaning));
    // The call only posts the command, so the log is asked again until the write shows up.
    // Cleaning arrives as the single value 1 in register 17.
    QTRY_COMPARE_WITH_TIMEOUT(m_board->writesTo(17).size(), 1, StateWaitMs);
    QCOMPARE(m_board->writesTo(17).at(0).values, QVector<quint16>{1});
}

KAVREL_TEST_GUILESS_MAIN(TestSibFakeBoard)
#include "tst_sibfakeboard.moc"
