#pragma once

// The fake board's write lag ("lag MS", and "lag steps MS [COUNT]" for the
// records that start a step) over one transport: one table of cases, run
// over the simulator link (tst_fakeboard) and Modbus RTU
// (tst_fakeboardrtu). Each case is a script of the panel's writes and the
// test's commands. The writes are answered and in the write log at once; a
// status read right after them shows nothing of the lagging ones; once the
// lag has passed, and not before, the board shows what the case says.

#include "FakeBoard.h"
#include "StateWait.h"

#include <QElapsedTimer>
#include <QtTest>

#include <functional>

namespace WriteLagCases {

// The panel's side of one transport.
struct Transport {
    QString source; // as the write log names it: "sim" or "rtu"
    std::function<bool(int address, const QVector<quint16>& values)> write;
    // Empty on failure.
    std::function<QVector<quint16>(int address, int count)> read;
};

constexpr int Lag = 300;
constexpr int CookingState = 139;

// The cooking-step record (18-38) the panel sends for step n of m: steam,
// timed, set-point 100 C + 10 C x n, n x 10 minutes, overwrite.
inline QVector<quint16> stepRecord(int n, int m)
{
    QVector<quint16> record(21, 0);
    record[0] = 1; // steam
    record[1] = 0; // timed
    record[2] = quint16(10000 + 1000 * n);
    record[3] = 2000;
    record[4] = quint16(n | (m << 8));
    record[6] = quint16(600 * n);
    record[7] = 1;
    return record;
}

// Scripts, ';' between steps:
//   "lag MS"     the test sets the lag (FakeBoard::setWriteLag)
//   "steplag MS [COUNT]"  the lag of the records that start a step
//                (FakeBoard::setStepLag)
//   "mode N"     the panel writes the operating mode (17)
//   "step N/M"   the panel writes the cooking-step record stepRecord(N, M)
//   "stop"       the panel writes the cooking-step record that stops
//   "set A V"    the test sets a register on the board's side
//   "powerup"    the test powers the board up
inline void addRows()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("late");        // the effect waits for the lag
    QTest::addColumn<QString>("shown");    // words of the "cooking" summary once it has passed
    QTest::addColumn<QStringList>("events"); // lines of the fake's log after the script, in order
    QTest::addColumn<QString>("absent");   // in no line of the fake's log after the script

    const QString lag = QStringLiteral("lag %1;").arg(Lag);
    QTest::newRow("a cooking step takes effect after the lag")
        << lag + "mode 0;step 1/1" << true << "state=5 step=1/1 setpoint=11000"
        << QStringList { "write 17+1 takes effect", "write 18+21 takes effect", "cooking step 1/1" } << "";
    QTest::newRow("two records take effect in the order written")
        << lag + "mode 0;step 1/2;step 2/2" << true << "state=5 step=2/2 setpoint=12000"
        << QStringList { "cooking step 1/2", "cooking step 2/2" } << "";
    QTest::newRow("lag 0 restores the immediate effect")
        << lag + "lag 0;mode 0;step 1/1" << false << "state=5 step=1/1" << QStringList { "cooking step 1/1" }
        << "takes effect";
    // The lag stays: the write after the powerup lags, and the record before
    // it would have taken effect first.
    QTest::newRow("powerup drops the writes waiting")
        << lag + "mode 0;step 1/2;powerup;mode 0;step 2/2" << true << "state=5 step=2/2"
        << QStringList { "power-on image restored", "cooking step 2/2" } << "cooking step 1/2";
    // The mode in force at the write, in the order things came, not register
    // 17 as the late mode write has left it when the record takes effect.
    QTest::newRow("a record is judged with a mode set before it")
        << lag + "mode 0;set 17 3;step 1/1" << true << "state=0 step=0/0"
        << QStringList { "cooking step ignored: operating mode 3" } << "cooking step 1/1";
    QTest::newRow("a record is not judged with a mode set after it")
        << lag + "mode 0;step 1/1;set 17 3" << true << "state=5 step=1/1" << QStringList { "cooking step 1/1" }
        << "ignored";

    // A board that shows a stop at once and takes the next step late.
    const QString stepLag = QStringLiteral("steplag %1").arg(Lag);
    QTest::newRow("a stop at once, the next step after the lag")
        << "mode 0;step 1/2;" + stepLag + " 1;stop;step 2/2" << true << "state=5 step=2/2 setpoint=12000"
        << QStringList { "cooking step 1/2", "cooking stopped", "write 18+21 takes effect", "cooking step 2/2" } << "";
    QTest::newRow("every record that starts a step after the lag")
        << stepLag + ";mode 0;step 1/2;step 2/2" << true << "state=5 step=2/2 setpoint=12000"
        << QStringList { "write 18+21 takes effect", "cooking step 1/2", "cooking step 2/2" } << "";
    QTest::newRow("the lag of every write ends the lag of steps")
        << stepLag + ";lag 0;mode 0;step 1/1" << false << "state=5 step=1/1" << QStringList { "cooking step 1/1" }
        << "takes effect";
}

// Runs the current row over the transport. Check QTest::currentTestFailed()
// after it.
inline void run(FakeBoard& board, const Transport& transport)
{
    QFETCH(QString, script);
    QFETCH(bool, late);
    QFETCH(QString, shown);
    QFETCH(QStringList, events);
    QFETCH(QString, absent);

    const int logStart = board.logText().size();
    int panelWrites = 0; // since the last powerup
    QElapsedTimer sinceLastWrite;
    for (const QString& step : script.split(QLatin1Char(';'))) {
        const QStringList w = step.split(QLatin1Char(' '));
        bool ok = false;
        if (w[0] == QLatin1String("lag")) {
            ok = board.setWriteLag(w.value(1).toInt());
        } else if (w[0] == QLatin1String("steplag")) {
            ok = board.setStepLag(w.value(1).toInt(), w.value(2).toInt());
        } else if (w[0] == QLatin1String("stop")) {
            sinceLastWrite.start();
            ok = transport.write(18, QVector<quint16>(21, 0));
            ++panelWrites;
        } else if (w[0] == QLatin1String("mode")) {
            sinceLastWrite.start();
            ok = transport.write(17, { quint16(w.value(1).toUInt()) });
            ++panelWrites;
        } else if (w[0] == QLatin1String("step")) {
            sinceLastWrite.start();
            ok = transport.write(18, stepRecord(w.value(1).section(QLatin1Char('/'), 0, 0).toInt(),
                                         w.value(1).section(QLatin1Char('/'), 1).toInt()));
            ++panelWrites;
        } else if (w[0] == QLatin1String("set")) {
            ok = board.setRegister(w.value(1).toInt(), quint16(w.value(2).toUInt()));
        } else if (w[0] == QLatin1String("powerup")) {
            ok = board.powerUp();
            panelWrites = 0;
        }
        QVERIFY2(ok, qPrintable(step + QStringLiteral(": ") + board.errorString()));
    }

    // A status read right after the writes: nothing of them yet (a test held
    // up past the lag may find them taken).
    const QVector<quint16> status = transport.read(CookingState, 1);
    const qint64 readAt = sinceLastWrite.elapsed();
    QCOMPARE(status.size(), 1);
    if (late)
        QVERIFY2(status[0] == 0 || readAt >= Lag, qPrintable(QStringLiteral("state %1 after %2 ms").arg(status[0]).arg(readAt)));
    else
        QCOMPARE(int(status[0]), 5);

    // Answered at once, and in the write log as they came, before they take
    // effect.
    const QVector<FakeBoard::Write> writes = board.writes();
    QCOMPARE(writes.size(), panelWrites);
    for (const FakeBoard::Write& write : writes)
        QCOMPARE(write.source, transport.source);
    QCOMPARE(writes.last().address, 18);

    const auto cooking = [&board] {
        QStringList answer;
        return board.command(QStringLiteral("cooking"), &answer) ? answer.value(0) : board.errorString();
    };
    const auto showsAll = [&] {
        const QStringList summary = cooking().split(QLatin1Char(' '));
        for (const QString& word : shown.split(QLatin1Char(' '))) {
            if (!summary.contains(word))
                return false;
        }
        const QString log = board.logText().mid(logStart);
        int at = 0;
        for (const QString& event : events) {
            at = log.indexOf(event, at);
            if (at < 0)
                return false;
        }
        return true;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(showsAll(), qPrintable(cooking() + QLatin1Char('\n') + board.logText().mid(logStart)),
                              StateWaitMs);
    if (late)
        QVERIFY2(sinceLastWrite.elapsed() >= Lag, qPrintable(QString::number(sinceLastWrite.elapsed())));
    if (!absent.isEmpty())
        QVERIFY2(!board.logText().mid(logStart).contains(absent), qPrintable(board.logText().mid(logStart)));
    // A status read shows it too ("state=N" comes first in shown).
    const int state = shown.section(QLatin1Char(' '), 0, 0).section(QLatin1Char('='), 1).toInt();
    QCOMPARE(transport.read(CookingState, 1), QVector<quint16>({ quint16(state) }));
}

// Refused, and the lag as it was.
inline void addBadArguments()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("negative") << "lag -1";
    QTest::newRow("not a number") << "lag soon";
    QTest::newRow("a fraction") << "lag 0.5";
    QTest::newRow("two numbers") << "lag 300 400";
    QTest::newRow("longer than ten minutes") << "lag 600001";
}

} // namespace WriteLagCases
