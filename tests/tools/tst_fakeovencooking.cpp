// How the fake board cooks: which records it takes, the states they start,
// its clock moving temperatures and steps, and the door; a board that takes
// the records that start a step later than the rest of the panel's writes.

#include "EventLog.h"
#include "FakeOven.h"
#include "StateWait.h"
#include "TestRegistry.h"

#include <QTemporaryDir>

namespace {

// 0 C in 1/100 K. Scripts and expected values use 1/100 C and the registers hold 1/100 K, so 2200
// in a row is 29515 in the register.
constexpr int KelvinOffset = 27315;

// Runs a script of panel writes and board events, ';' between them:
//   "mode N"                          the panel writes the operating mode
//   "step P S SET CTC N/M TIME [OW [FAN HUM]]"
//                                     the panel writes a cooking-step record
//                                     (OW: overwrite flag, 1 when left out;
//                                     FAN, HUM: fan and humidity words, 0)
//   "hold"                            the panel writes 16 alone into 18
//   "clean P I/L SECONDS"             the panel writes a cleaning-step record
//                                     (process word, step index and last)
//   "lag MS", "steps MS [COUNT]"      the lag of every write, of step records
//   "wait"                            until no write waits for its lag
//   "powerup"                         the board's power-on image
//   "+N"                              the board's clock runs N seconds
//   "chamber C", "core C"             the board's sensors (1/100 C)
//   "door open", "door closed"        the demo door
//   "restart"                         the panel restarts the board
bool run(FakeOven& oven, const QString& script, QString* error)
{
    // Commands run in order and the first one that fails ends the script. Empty parts are dropped,
    // so a stray ';' does no harm.
    for (const QString& command : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList w = command.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Commands that report no result, such as the lags, the power-up and the clock, leave this
        // true.
        bool ok = true;
        if (w[0] == QLatin1String("mode")) {
            const quint16 mode = quint16(w.value(1).toUInt());
            ok = oven.write(QStringLiteral("sim"), 17, 1, &mode);
        } else if (w[0] == QLatin1String("step") && w.size() >= 7) {
            // The record fills registers 18 to 38; words the script does not name stay 0.
            QVector<quint16> record(21, 0);
            record[0] = quint16(w[1].toUInt());
            record[1] = quint16(w[2].toUInt());
            record[2] = quint16(w[3].toUInt());
            record[3] = quint16(w[4].toUInt());
            // The step number goes into the low byte and the last step into the high byte: 1/3
            // becomes 0x0301.
            record[4] = quint16(w[5].section(QLatin1Char('/'), 0, 0).toUInt()
                                | (w[5].section(QLatin1Char('/'), 1).toUInt() << 8));
            // The time takes two words, high word first: 60 is written as 0 and 60, 70000 as 1 and
            // 4464.
            const unsigned time = w[6].toUInt();
            record[5] = quint16(time >> 16);
            record[6] = quint16(time & 0xFFFF);
            // Left out, the flag is 1, so a repeated record sets the time anew unless the script
            // says 0. The missing fan and humidity words below turn into 0.
            record[7] = quint16(w.value(7, QStringLiteral("1")).toUInt());
            record[8] = quint16(w.value(8).toUInt());
            record[9] = quint16(w.value(9).toUInt());
            // Success means that the registers took the write, not that the oven acted on it: a
            // record outside mode 0 also returns true and is then ignored.
            ok = oven.write(QStringLiteral("sim"), 18, 21, record.constData());
        } else if (w[0] == QLatin1String("hold")) {
            const quint16 hold = 16;
            // The length of one register matters: the rest of the step record at 19 to 38 is not
            // written.
            ok = oven.write(QStringLiteral("sim"), 18, 1, &hold);
        } else if (w[0] == QLatin1String("clean") && w.size() == 4) {
            QVector<quint16> record(50, 0);
            record[0] = quint16(w[1].toUInt());
            // Packed like the cooking step, index in the low byte and last index in the high byte,
            // here in the second word of the 50 from register 39 on.
            record[1] = quint16(w[2].section(QLatin1Char('/'), 0, 0).toUInt()
                                | (w[2].section(QLatin1Char('/'), 1).toUInt() << 8));
            record[2] = quint16(w[3].toUInt());
            ok = oven.write(QStringLiteral("sim"), 39, 50, record.constData());
        } else if (w[0] == QLatin1String("lag")) {
            oven.setWriteLag(w.value(1).toInt());
        } else if (w[0] == QLatin1String("steps")) {
            // A missing COUNT is passed as 0, which puts the lag on step records without a limit.
            oven.setStepLag(w.value(1).toInt(), w.value(2).toInt());
        } else if (w[0] == QLatin1String("wait")) {
            // Waiting runs the event loop, which late writes need to take effect. If some still
            // wait after StateWaitMs, the command fails.
            ok = QTest::qWaitFor([&oven] { return oven.waitingWrites() == 0; }, StateWaitMs);
        } else if (w[0] == QLatin1String("powerup")) {
            oven.powerUp();
        } else if (w[0].startsWith(QLatin1Char('+'))) {
            // The seconds pass within this one call, so a script can run "+100000" without waiting
            // for real time.
            oven.advance(w[0].mid(1).toInt());
        } else if (w[0] == QLatin1String("chamber")) {
            ok = oven.set(159, { quint16(KelvinOffset + w.value(1).toInt()) });
        } else if (w[0] == QLatin1String("core")) {
            ok = oven.set(269, { quint16(KelvinOffset + w.value(1).toInt()) });
        } else if (w[0] == QLatin1String("door")) {
            // Any word but "closed" opens the door. Input 0 alone is set here, and that is enough
            // for the oven to pause a step.
            ok = oven.setDigitalInput(0, w.value(1) == QLatin1String("closed"));
        } else if (w[0] == QLatin1String("restart")) {
            const quint16 restart = 1;
            ok = oven.write(QStringLiteral("sim"), 0, 1, &restart);
        } else {
            // An unknown word ends up here, and so does a "step" or "clean" with the wrong number
            // of words, so a mistyped script fails its row instead of testing nothing.
            ok = false;
        }
        if (!ok) {
            *error = QStringLiteral("cannot run: ") + command;
            return false;
        }
    }
    return true;
}

} // namespace

// The tests share the log file except stepLag(), which collects the lines of its own log to check
// their order.
class TestFakeOvenCooking : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cooking_data();
    void cooking();
    void summary();
    void stepLag_data();
    void stepLag();

private:
    QTemporaryDir m_dir;
    EventLog m_log;
};

void TestFakeOvenCooking::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_log.open(m_dir.filePath(QStringLiteral("fake.log")), nullptr));
}

void TestFakeOvenCooking::cooking_data()
{
    QTest::addColumn<QString>("script");
    // As the rows show them: 0 idle, 1 held, 3 preheating, 4 cooling down, 5 cooking, 6 paused by
    // the door, 7 step ended with more to come, 10 finished.
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<int>("chamber"); // 1/100 C, -1: not checked
    QTest::addColumn<int>("core");

    // Process 1 with stop type 0, a set-point of 100.00 C, step 1 of 3 and 60 seconds. Rows built
    // on it append their own commands.
    const QString steam = QStringLiteral("mode 0;step 1 0 10000 2000 1/3 60");
    QTest::newRow("a record outside mode 0 is ignored") << "mode 3;step 1 0 10000 2000 1/3 60" << 0 << 0 << -1 << -1;
    QTest::newRow("a timed step cooks") << steam << 5 << 60 << -1 << -1;
    QTest::newRow("every cooking process starts")
        << "mode 0;step 14 0 4000 2000 1/1 600" << 5 << 600 << -1 << -1;
    QTest::newRow("stop type 6 preheats") << "mode 0;step 3 6 18000 2000 1/2 30" << 3 << 30 << -1 << -1;
    QTest::newRow("stop type 8 cools down") << "mode 0;step 3 8 18000 2000 1/2 0" << 4 << 0 << -1 << -1;
    QTest::newRow("an unknown process type is ignored") << "mode 0;step 7 0 10000 2000 1/1 60" << 0 << 0 << -1 << -1;
    QTest::newRow("process 0, stop 0 stops") << steam + ";+5;step 0 0 2000 2000 0/0 0" << 0 << 0 << -1 << -1;
    QTest::newRow("process 0 with another stop type ends the step")
        << steam + ";+5;step 0 3 2000 2000 0/0 0" << 10 << 0 << -1 << -1;
    // The 5 seconds before the hold count and the 20 after it do not, which leaves 55.
    QTest::newRow("16 alone holds the step") << steam + ";+5;hold;+20" << 1 << 55 << -1 << -1;
    QTest::newRow("16 alone holds nothing when idle") << "mode 0;hold" << 0 << 0 << -1 << -1;
    QTest::newRow("a new record after the hold cooks on") << steam + ";hold;step 1 0 10000 2000 1/3 60 0" << 5 << 60
                                                          << -1 << -1;
    // The record asks for 120 seconds, but with the flag at 0 the running step keeps its own 60 -
    // 10 = 50. The next row sends the same record with flag 1 and gets 120.
    QTest::newRow("the running step without overwrite keeps its time")
        << steam + ";+10;step 1 0 12000 2000 1/3 120 0" << 5 << 50 << -1 << -1;
    QTest::newRow("the running step with overwrite takes the new time")
        << steam + ";+10;step 1 0 12000 2000 1/3 120 1" << 5 << 120 << -1 << -1;
    QTest::newRow("another step takes its time whatever the flag")
        << steam + ";+60;step 2 0 16000 2000 2/3 90 0" << 5 << 90 << -1 << -1;
    QTest::newRow("a second before the end") << steam + ";+59" << 5 << 1 << -1 << -1;
    QTest::newRow("the end of a step while steps remain") << steam + ";+60" << 7 << 0 << -1 << -1;
    // The same 60 seconds as in the row above, but step 3 of 3 ends with 10 where step 1 of 3 ends
    // with 7.
    QTest::newRow("the end of the last step") << "mode 0;step 1 0 10000 2000 3/3 60;+60" << 10 << 0 << -1 << -1;
    // From the power-on values, 22.00 C and 21.00 C, ten seconds give 2200 + 10 x 200 = 4200 and
    // 2100 + 10 x 20 = 2300.
    QTest::newRow("the chamber heats 2 K a second, the probe follows 0.2 K")
        << "mode 0;step 3 0 18000 2000 1/1 600;+10" << 5 << 590 << 4200 << 2300;
    // The chamber needs (18000 - 2200) / 200 = 79 seconds and then stays at 18000, while the probe
    // goes on rising to 2100 + 100 x 20 = 4100.
    QTest::newRow("the chamber stops at the set-point")
        << "mode 0;step 3 0 18000 2000 1/1 600;+100" << 5 << 500 << 18000 << 4100;
    // The probe has 6500 - 2100 = 4400 to climb at 20 a second, which takes 220 seconds. At 219 it
    // reads 6480 and the step still runs; one second more ends it.
    QTest::newRow("a core-temperature step waits for the probe")
        << "mode 0;step 3 1 18000 6500 1/2 0;+219" << 5 << 0 << 18000 << 6480;
    QTest::newRow("a core-temperature step ends at the target")
        << "mode 0;step 3 1 18000 6500 1/2 0;+220" << 7 << 0 << 18000 << 6500;
    // The set-point is reached in second 79 and that second already counts, so 29 of the 30 have
    // passed at 107 and the preheat ends at 108.
    QTest::newRow("a preheat counts once the set-point is reached")
        << "mode 0;step 3 6 18000 2000 1/2 30;+107" << 3 << 1 << 18000 << -1;
    QTest::newRow("a preheat ends with 7") << "mode 0;step 3 6 18000 2000 1/2 30;+108" << 7 << 0 << 18000 << -1;
    // Cooling also moves 2 K a second: from 20000 it is at 18200 after 9 seconds and reaches 18000
    // in the tenth.
    QTest::newRow("a cool-down ends once the chamber is down")
        << "chamber 20000;mode 0;step 3 8 18000 2000 1/2 0;+9" << 4 << 0 << 18200 << -1;
    QTest::newRow("a cool-down ends with 7") << "chamber 20000;mode 0;step 3 8 18000 2000 1/2 0;+10" << 7 << 0 << 18000
                                             << -1;
    QTest::newRow("an endless step runs on") << "mode 0;step 2 9 16000 2000 1/1 0;+100000" << 5 << 0 << 16000 << -1;
    // Ten seconds pass before the door opens, and the 20 with it open take nothing off the
    // remaining 50.
    QTest::newRow("an open door pauses the step") << steam + ";+10;door open;+20" << 6 << 50 << -1 << -1;
    QTest::newRow("closing the door goes on") << steam + ";+10;door open;+20;door closed;+5" << 5 << 45 << -1 << -1;
    QTest::newRow("a step started with the door open waits for it") << "door open;" + steam << 6 << 60 << -1 << -1;
    // With the door open the chamber still heats by 200 in the one second, and the 30 stay because
    // the set-point is not reached yet.
    QTest::newRow("an open door does not stop a preheat")
        << "mode 0;step 3 6 18000 2000 1/2 30;door open;+1" << 3 << 30 << 2400 << -1;
    QTest::newRow("an idle oven keeps its temperatures") << "chamber 5000;+100" << 0 << 0 << 5000 << 2100;
    QTest::newRow("a restart ends the cooking") << steam + ";+5;restart;+5" << 0 << 0 << -1 << -1;
}

void TestFakeOvenCooking::cooking()
{
    QFETCH(QString, script);
    QFETCH(int, state);
    QFETCH(int, remaining);
    QFETCH(int, chamber);
    QFETCH(int, core);

    FakeOven oven(m_log);
    QString error;
    QVERIFY2(run(oven, script, &error), qPrintable(error));
    QCOMPARE(oven.cookingState(), state);
    QCOMPARE(int(oven.cookingRemainingTime()), remaining);
    // The panel reads the remaining time from 140 and 141, high word first; it must agree with
    // what the model itself reports.
    QCOMPARE(int(oven.value(140)) << 16 | oven.value(141), remaining);
    if (chamber >= 0)
        QCOMPARE(int(oven.value(159)) - KelvinOffset, chamber);
    if (core >= 0)
        QCOMPARE(int(oven.value(269)) - KelvinOffset, core);
}

// The line of the control channel's "cooking": the running step as the
// board took it, fan and humidity words as written (level x 20), and the
// temperatures.
void TestFakeOvenCooking::summary()
{
    FakeOven oven(m_log);
    QString error;
    // Stop type 1 ends on the probe, so the remaining time is 0 while the step runs. Ten seconds
    // bring the chamber to 4200 and the probe to 2300.
    QVERIFY2(run(oven, QStringLiteral("mode 0;step 2 1 16000 7000 2/3 0 1 80 60;+10"), &error), qPrintable(error));
    QCOMPARE(oven.cookingSummary(), QStringLiteral("state=5 remaining=0 step=2/3 process=2 stop=1 setpoint=16000 "
                                                   "ctc=7000 chamber=4200 core=2300 fan=80 humidity=60"));
    QCOMPARE(oven.cookingRun().steps, 3);
    // The next step's words replace them; a record ignored leaves them.
    QVERIFY2(run(oven, QStringLiteral("step 2 1 16000 7000 3/3 0 1 100 0;mode 3;step 2 1 16000 7000 3/3 0 1 20 20"),
                 &error),
             qPrintable(error));
    // The 3/3 record in mode 0 brought 100 and 0. The one after "mode 3" is ignored, so its 20 and
    // 20 must not show.
    QVERIFY2(oven.cookingSummary().endsWith(QLatin1String(" fan=100 humidity=0")), qPrintable(oven.cookingSummary()));

    // A power-up drops the running step with its fan and humidity words, not just the state.
    oven.powerUp();
    QCOMPARE(oven.cookingState(), 0);
    QCOMPARE(oven.cookingRun().processType, quint16(0));
    QVERIFY2(oven.cookingSummary().endsWith(QLatin1String(" fan=0 humidity=0")), qPrintable(oven.cookingSummary()));
}

void TestFakeOvenCooking::stepLag_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("now");     // words of the summary and "cleaning=N" right after the script
    QTest::addColumn<QString>("later");   // the same once no write waits
    QTest::addColumn<QStringList>("events"); // in the fake's log, in this order

    const QString first = QStringLiteral("step 1 0 11000 0 1/2 600");
    const QString second = QStringLiteral("step 1 0 12000 0 2/2 1200");
    const QString stop = QStringLiteral("step 0 0 0 0 0/0 0");
    const QString written = QStringLiteral("sim write 18..38 (21 registers)");
    // The first step is written before the lag is set, and the "\n" after its log line proves that
    // no lag was noted. The stop takes effect at once and does not use up the count of 1, so the
    // lag falls on the second step.
    QTest::newRow("a stop at once, the next step late")
        << "mode 0;" + first + ";steps 300 1;" + stop + ";" + second << "state=0 step=0/0" << "state=5 step=2/2"
        << QStringList {"cooking step 1/2", written + "\n", "cooking stopped", written + " (takes effect in 300 ms)",
                        "write 18+21 takes effect", "cooking step 2/2"};
    // A preheat, stop type 6, is held back like a cooking step: still idle after the script, state
    // 3 once the wait is over.
    QTest::newRow("a pre-step is a step") << "mode 0;steps 300 1;step 3 6 17000 0 1/1 5" << "state=0" << "state=3"
                                          << QStringList {"takes effect in 300 ms", "cooking step 1/1"};
    // The first record uses up the count and the script waits for it, so the second takes effect
    // at once and step 2/2 shows straight after the script.
    QTest::newRow("only the next COUNT records") << "mode 0;steps 300 1;" + first + ";wait;" + second
                                                 << "state=5 step=2/2" << "state=5 step=2/2"
                                                 << QStringList {"cooking step 1/2", "cooking step 2/2"};
    // Without a count the second record is late as well, so right after the script step 1/2 is
    // still running.
    QTest::newRow("every one without a count") << "mode 0;steps 300;" + first + ";wait;" + second
                                               << "state=5 step=1/2" << "state=5 step=2/2"
                                               << QStringList {"cooking step 1/2", "cooking step 2/2"};
    // The board works its commands off in order: the stop behind a late
    // step comes after it and stops it.
    QTest::newRow("a quick write waits for a late one before it")
        << "mode 0;steps 300;" + first + ";" + stop << "state=0 step=0/0" << "state=0 step=0/0"
        << QStringList {"cooking step 1/2", "cooking stopped"};
    // The hold gets the general 300 ms and the step record its own 1000 ms. Neither has taken
    // effect right after the script, so step 1/2 still cooks then.
    QTest::newRow("a hold and the other writes keep the lag of every write")
        << "mode 0;" + first + ";lag 300;steps 1000 1;hold;" + second << "state=5 step=1/2" << "state=5 step=2/2"
        << QStringList {"write 18 = 16 (takes effect in 300 ms)", written + " (takes effect in 1000 ms)",
                        "cooking step held", "cooking step 2/2"};
    // The order matters: "lag 0" comes after "steps 300" and cancels it, so the step starts at
    // once.
    QTest::newRow("the lag of every write ends the lag of steps")
        << "steps 300;lag 0;mode 0;" + first << "state=5 step=1/2" << "state=5 step=1/2" << QStringList();
    // The power-up comes between setting the lag and the record, and the record is still late: the
    // setting belongs to the board, not to its register image.
    QTest::newRow("a power-up keeps it") << "steps 300 1;powerup;mode 0;" + first << "state=0" << "state=5 step=1/2"
                                         << QStringList {"takes effect in 300 ms", "cooking step 1/2"};
    // The step lag covers cleaning records too. Process word 2 stops at once without using the
    // count, and the run record for step 2 is the late one.
    QTest::newRow("a cleaning stop at once, the next step late")
        << "clean 0 1/3 60;steps 300 1;clean 2 0/0 0;clean 0 2/3 60" << "cleaning=0" << "cleaning=1"
        << QStringList {"cleaning: run step 1 of 3", "cleaning: stopped, idle", "takes effect in 300 ms",
                        "cleaning: run step 2 of 3"};
}

void TestFakeOvenCooking::stepLag()
{
    QFETCH(QString, script);
    QFETCH(QString, now);
    QFETCH(QString, later);
    QFETCH(QStringList, events);

    EventLog log;
    QString lines;
    // The sink gathers the log in memory, so a row sees the lines of its own oven and nothing from
    // the rows before it.
    log.setSink([&lines](const QString& line) { lines += line + QLatin1Char('\n'); });
    FakeOven oven(log);
    QString error;
    QVERIFY2(run(oven, script, &error), qPrintable(error));
    // Compares whole words, so "step=1/2" cannot match part of a longer word. The cleaning state
    // is appended because the cooking summary does not carry it.
    const auto shows = [&oven](const QString& words) {
        const QString cleaning = QStringLiteral(" cleaning=%1").arg(oven.cleaning().state());
        const QStringList summary = (oven.cookingSummary() + cleaning).split(QLatin1Char(' '));
        for (const QString& word : words.split(QLatin1Char(' '))) {
            if (!summary.contains(word))
                return false;
        }
        return true;
    };
    // Nothing late takes effect before the event loop runs.
    QVERIFY2(shows(now), qPrintable(oven.cookingSummary()));
    // Lets the late writes take effect. On failure the log lines are printed, as they show which
    // write was still waiting.
    QVERIFY2(run(oven, QStringLiteral("wait"), &error), qPrintable(lines));
    QVERIFY2(shows(later), qPrintable(oven.cookingSummary()));
    int at = 0;
    for (const QString& event : qAsConst(events)) {
        // The search goes on behind the last match. This checks the order, and a text expected
        // twice, like the step write in the first row, has to be found twice.
        at = lines.indexOf(event, at);
        QVERIFY2(at >= 0, qPrintable(event + QStringLiteral(" not after the events before it in:\n") + lines));
        at += event.size();
    }
}

KAVREL_TEST_GUILESS_MAIN(TestFakeOvenCooking)
#include "tst_fakeovencooking.moc"
