// The shutdown handshake end to end: a running program's standard output and
// the fake board's write log while the board asks for and withdraws power-off.

#include "FakeBoard.h"
#include "StateWait.h"
#include "TestRegistry.h"

#include <QElapsedTimer>
#include <QProcess>

class TestShutdownProcess : public QObject
{
    Q_OBJECT

private slots:
    void handshakeOnStandardOutput();
};

void TestShutdownProcess::handshakeOnStandardOutput()
{
    FakeBoard board;
    QVERIFY2(board.start(), qPrintable(board.errorString()));
    QVERIFY(board.setRegister(137, 0));

    const int intervalMs = 100;
    QProcess probe;
    probe.start(qEnvironmentVariable("KAVREL_BINARY_DIR") + "/tests/oven/shutdown_probe",
                {board.simulatorEndpoint(), QString::number(intervalMs)});
    QVERIFY(probe.waitForStarted(3000));
    QByteArray out;
    auto readOut = [&] {
        out += probe.readAllStandardOutput();
        return out;
    };
    QTRY_VERIFY_WITH_TIMEOUT(readOut().contains(board.simulatorEndpoint().toUtf8()), StateWaitMs);

    QVERIFY(board.clearWrites());
    QElapsedTimer sinceRequest;
    sinceRequest.start();
    QVERIFY(board.setRegister(137, 1));
    QTRY_VERIFY_WITH_TIMEOUT(readOut().contains("system shutdown\n"), StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(board.writesTo(137).size() >= 3, StateWaitMs);
    const auto acks = board.writesTo(137);
    const qint64 elapsed = sinceRequest.elapsed();
    for (const auto& w : acks)
        QCOMPARE(w.values, QVector<quint16>{2});
    // One acknowledgement per interval at most. The gap between two arrivals
    // says little: a tick handled late, or a write queued behind a status
    // read, shortens the next gap. The timer, though, starts after the
    // request was set and never catches up on a late tick.
    QVERIFY2(acks.size() <= elapsed / (intervalMs - 20),
             qPrintable(QStringLiteral("%1 acknowledgements in %2 ms").arg(acks.size()).arg(elapsed)));
    QCOMPARE(out.count("system shutdown"), 1);

    // The board withdraws its request. An acknowledgement already on its way
    // may land on the register after the board's 3, so the board says it
    // again until the panel has seen it, as a board owning the word would.
    QVERIFY(QTest::qWaitFor([&] { return board.setRegister(137, 3) && readOut().contains("system reboot\n"); }, 3000));
    QTRY_COMPARE_WITH_TIMEOUT(board.writesTo(0).size(), 1, StateWaitMs);
    QCOMPARE(board.writesTo(0).at(0).values, QVector<quint16>{1});

    // An orderly exit announces the shutdown to the program, not to the supervisor.
    probe.write("quit\n");
    QVERIFY(probe.waitForFinished(5000));
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 0);
    readOut();
    QCOMPARE(out.count("system shutdown"), 1);
    QCOMPARE(out.count("system reboot"), 1);
    QVERIFY(probe.readAllStandardError().contains("probe: shutdown requested"));
}

KAVREL_TEST_GUILESS_MAIN(TestShutdownProcess)
#include "tst_shutdownprocess.moc"
