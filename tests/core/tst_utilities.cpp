/*
 * Checks the helpers for hashing, temperature conversion, remaining time, repeated calls and
 * sleeping against known results. Hashing, conversion and remaining time are driven by data: a
 * slot ending in _data lays out the rows, and the slot it is named after runs once for each. The
 * call timer is fired by hand, so its test does not wait, while the sleep tests measure real time.
 * The signal test works through a counter and a handler that belong to the whole process, so it
 * resets the first and puts the previous handler back.
 */
#include "core/CallFunctionTimer.h"
#include "core/Converter.h"
#include "core/Hash.h"
#include "core/RemainingTime.h"
#include "core/Sleep.h"

#include "ManualTimer.h"
#include "TestRegistry.h"

#include <QElapsedTimer>

#include <atomic>
#include <csignal>
#include <ctime>
#include <unistd.h>

namespace {
// Atomic because the handler can interrupt the test at any point while it uses the counter.
std::atomic<int> signalsSeen{0};
void onSignal(int) { ++signalsSeen; }
} // namespace

class TestUtilities : public QObject
{
    Q_OBJECT

private slots:
    void sha1sum_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("digest");
        // FIPS 180 examples; the last one shows the text goes in as UTF-8 (C3 A4).
        QTest::newRow("empty") << QString() << "da39a3ee5e6b4b0d3255bfef95601890afd80709";
        QTest::newRow("abc") << "abc" << "a9993e364706816aba3e25717850c26c9cd0d89d";
        QTest::newRow("umlaut") << QStringLiteral("\u00e4") << "961fa22f61a56e19f3f5f8867901ac8cf5e6d11f";
    }

    void sha1sum()
    {
        QFETCH(QString, text);
        QFETCH(QString, digest);
        QCOMPARE(Hash::sha1sum(text), digest);
    }

    void converter_data()
    {
        QTest::addColumn<int>("function"); // 0 C<-K, 1 C<-C, 2 F<-C, 3 F<-K
        // In hundredths of a degree: 45315 is 453.15 K, and taking off 273.15 leaves 180 C.
        QTest::addColumn<int>("value");
        QTest::addColumn<float>("expected");
        QTest::newRow("0 C from K") << 0 << 27315 << 0.0f;
        QTest::newRow("180 C from K") << 0 << 45315 << 180.0f;
        QTest::newRow("-10.5 C from K") << 0 << 26265 << -10.5f;
        QTest::newRow("C from C") << 1 << 18050 << 180.5f;
        QTest::newRow("boiling F") << 2 << 10000 << 212.0f;
        QTest::newRow("freezing F") << 2 << 0 << 32.0f;
        // Both scales meet at -40, so this row checks the sign as well as the factor: -40 * 9 / 5
        // + 32 = -40.
        QTest::newRow("-40 F") << 2 << -4000 << -40.0f;
        QTest::newRow("F from K") << 3 << 37315 << 212.0f;
    }

    void converter()
    {
        QFETCH(int, function);
        QFETCH(int, value);
        QFETCH(float, expected);
        // All four conversions run for each row, and "function" picks the one to compare.
        const float results[] = {Converter::getCelsiusFromKelvin(value), Converter::getCelsiusFromCelsius(value),
                                 Converter::getFahrenheitFromCelsius(value), Converter::getFahrenheitFromKelvin(value)};
        // Floats are compared with a relative tolerance, which shrinks to nothing at 0, so the 0 C
        // row has to come out exact.
        QCOMPARE(results[function], expected);
    }

    void remainingTime_data()
    {
        QTest::addColumn<unsigned>("h");
        QTest::addColumn<unsigned>("m");
        QTest::addColumn<unsigned>("s");
        QTest::addColumn<unsigned>("seconds");
        QTest::addColumn<QTime>("time");
        QTest::newRow("1:02:03") << 1u << 2u << 3u << 3723u << QTime(1, 2, 3);
        // A QTime covers a single day, so 90000 s less 86400 s leaves 1:00:00, while the count of
        // seconds keeps the full value.
        QTest::newRow("25 h wraps") << 25u << 0u << 0u << 90000u << QTime(1, 0, 0);
        QTest::newRow("zero") << 0u << 0u << 0u << 0u << QTime(0, 0);
        // 3600000001 is above the largest int, 2147483647, but still fits 32 unsigned bits.
        // 1000000 hours are 41666 days and 16 hours, hence 16:00:01.
        QTest::newRow("beyond int") << 1000000u << 0u << 1u << 3600000001u << QTime(16, 0, 1);
    }

    void remainingTime()
    {
        QFETCH(unsigned, h);
        QFETCH(unsigned, m);
        QFETCH(unsigned, s);
        QFETCH(unsigned, seconds);
        QFETCH(QTime, time);
        RemainingTime remaining;
        remaining.setHoursMinutesSeconds(h, m, s);
        QCOMPARE(remaining.getTimeInSeconds(), seconds);
        QCOMPARE(unsigned(remaining), seconds);
        QCOMPARE(remaining.getQTime(), time);
        QCOMPARE(RemainingTime(seconds).getQTime(), time);
    }

    void callFunctionTimer()
    {
        auto* timer = new ManualTimer;
        CallFunctionTimer caller(timer, nullptr);
        QVERIFY(!timer->isActive());
        int calls = 0;
        // The last argument asks for a first call during setup, before the timer has fired.
        caller.setup(1000, [&calls] { ++calls; }, true);
        QCOMPARE(calls, 1); // at once
        QCOMPARE(timer->interval(), 1000);
        QVERIFY(timer->isActive());
        QVERIFY(timer->fire());
        QVERIFY(timer->fire());
        QCOMPARE(calls, 3);

        caller.pause();
        // Firing a paused timer reports false and calls nothing.
        QVERIFY(!timer->fire());
        QCOMPARE(calls, 3);
        const int starts = timer->startCount();
        caller.resume();
        QCOMPARE(timer->startCount(), starts + 1); // restarted: a full interval
        QVERIFY(timer->fire());
        QCOMPARE(calls, 4);

        // A second setup adds its function; both run.
        int second = 0;
        caller.setup(500, [&second] { ++second; }, false);
        QCOMPARE(second, 0);
        // One firing runs both functions, and the later interval of 500 now holds for both.
        QVERIFY(timer->fire());
        QCOMPARE(calls, 5);
        QCOMPARE(second, 1);
        QCOMPARE(timer->interval(), 500);
    }

    void sleepZeroReturnsAtOnce()
    {
        QElapsedTimer elapsed;
        elapsed.start();
        Sleep::sleep(0);
        // The margin leaves room for scheduling delays.
        QVERIFY(elapsed.elapsed() < 20);
    }

    // Measures the sleep itself: a signal arriving midway must not cut it short.
    void sleepOutlastsSignals()
    {
        struct sigaction action {}, previous {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0; // no SA_RESTART: nanosleep returns EINTR
        // The handler must be in place before the timer starts, because SIGUSR1 ends the process
        // by default.
        QCOMPARE(::sigaction(SIGUSR1, &action, &previous), 0);
        signalsSeen = 0;

        // The kernel sends the signal to this thread every 20 ms on a clock
        // of its own: no other thread has to be given the processor in time
        // for signals to land within the sleep.
        sigevent event {};
        event.sigev_notify = SIGEV_THREAD_ID;
        event.sigev_signo = SIGUSR1;
        event._sigev_un._tid = ::gettid(); // sigev_notify_thread_id, which glibc 2.36 does not name
        timer_t interrupter;
        QCOMPARE(::timer_create(CLOCK_MONOTONIC, &event, &interrupter), 0);
        // The first pair is the repeat interval and the second the first expiry, which would leave
        // the timer disarmed if it were zero. A sleep of 120 ms is thus interrupted about five
        // times.
        const itimerspec every20ms {{0, 20 * 1000 * 1000}, {0, 20 * 1000 * 1000}};
        QCOMPARE(::timer_settime(interrupter, 0, &every20ms, nullptr), 0);
        QElapsedTimer elapsed;
        elapsed.start();
        Sleep::sleep(120);
        // The time is taken before the clean-up so that it covers the sleep alone. The timer then
        // goes before the old handler returns, or a late signal could meet the default action.
        const qint64 slept = elapsed.elapsed();
        ::timer_delete(interrupter);
        ::sigaction(SIGUSR1, &previous, nullptr);
        // Without at least one signal seen, the duration below would prove nothing about
        // interrupted sleeps.
        QVERIFY(signalsSeen > 0);
        QVERIFY2(slept >= 120, qPrintable(QString::number(slept)));
    }
};

KAVREL_TEST_GUILESS_MAIN(TestUtilities)
#include "tst_utilities.moc"
