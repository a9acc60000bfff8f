// Temperature sampling and the overheat alarm, seen in the board files, the
// log and by a client of the bus: one table of sample sequences.

#include "BusClient.h"
#include "BusMonitor.h"
#include "PrivateSystemBus.h"
#include "ServiceRig.h"
#include "TestRegistry.h"

namespace {

// Plays sequences of temperature samples and client calls against one rig per row and compares two
// records. The rig's timeline holds steps, driver writes, log lines and signals in the order they
// happened; the bus monitor holds the signals as another bus client receives them. The constants
// here are the lines expected in these records. The monitor is shared by all rows, so each row
// first drops what earlier ones left in it.
const QString alarm = QStringLiteral("critical: CPU overheat alarm  true");
// The names of both controllers run together because each is written on its own without a line
// end.
const QString unbound = QStringLiteral("unbind: 2184000.usb2184200.usb");
const QString bound = QStringLiteral("bind: 2184000.usb2184200.usb");
const QString switchedOff = QStringLiteral("warning: USB ports switched off");
// The signal as seen inside the process; the two bus lines below are the same signal with its path
// and interface, as it arrives on the bus.
const QString raised = QStringLiteral("signal: cpuOverHeat(true)");
const QString cleared = QStringLiteral("signal: cpuOverHeat(false)");
const QString busRaised =
    QStringLiteral("/sensormanager org.vastrel.hestovar.SensorManagerInterface.cpuOverHeat true");
const QString busCleared =
    QStringLiteral("/sensormanager org.vastrel.hestovar.SensorManagerInterface.cpuOverHeat false");
// Expected once per run of failed readings, not once per failed sample.
const QString unreadable = QStringLiteral(
    "warning: CPU temperature unreadable, overheat alarm left as it is: \"/sys/class/thermal/thermal_zone0/temp\"");

} // namespace

class TestOverheat : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_bus.isValid());
        m_monitor = std::make_unique<BusMonitor>();
    }
    // The monitor has to go while the bus it listens on is still running.
    void cleanupTestCase() { m_monitor.reset(); }

    // Steps: "sample <CPU file text>" (or "sample missing") plays one tick;
    // "call <method>" calls the service as a client and notes a reply.
    void raisesAndClearsTheAlarm_data()
    {
        QTest::addColumn<QByteArray>("fuse");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("timeline");
        QTest::addColumn<QStringList>("busSignals");

        // The limit is exclusive: 70000 leaves the alarm off and 70001 raises it.
        QTest::newRow("70000 is not hot")
            << QByteArray("0\n") << QStringList{"sample 70000"} << QStringList{"sample 70000"} << QStringList();
        // The order is part of the expectation: alarm line, driver write, USB warning, and the
        // signal last, so a receiver of the signal finds USB already off.
        QTest::newRow("70001 raises it")
            << QByteArray("0\n") << QStringList{"sample 70001", "call getUsbPowerState"}
            << QStringList{"sample 70001", alarm, unbound, switchedOff, raised, "call getUsbPowerState",
                           "reply: boolean false"}
            << QStringList{busRaised};
        QTest::newRow("two hot samples, one alarm")
            << QByteArray("0\n") << QStringList{"sample 70001", "sample 95000"}
            << QStringList{"sample 70001", alarm, unbound, switchedOff, raised, "sample 95000"}
            << QStringList{busRaised};
        // Raising and clearing use different limits. Once raised, the alarm holds at 68000 and
        // ends at 67999, so a temperature wavering between 68000 and 70000 does not switch USB
        // back and forth.
        QTest::newRow("68000 keeps it, 67999 clears it")
            << QByteArray("0\n") << QStringList{"sample 80000", "sample 68000", "sample 67999", "call getUsbPowerState"}
            << QStringList{"sample 80000", alarm,   unbound,        switchedOff,  raised,
                           "sample 68000", "sample 67999", bound, cleared, "call getUsbPowerState",
                           "reply: boolean true"}
            << QStringList{busRaised, busCleared};
        // The grade alone prevents the alarm: 90000 is far above the limit that applies to the
        // commercial fuse value 0.
        QTest::newRow("automotive grade never raises it")
            << QByteArray("0xd0\n") << QStringList{"sample 90000", "call getUsbPowerState"}
            << QStringList{"sample 90000", "call getUsbPowerState", "reply: boolean true"} << QStringList();
        // USB is already off when the heat comes, so alarm and signal appear without a second
        // unbind. The client's switch-on during the overheat writes nothing, and the sample of
        // 60000 binds the ports again.
        QTest::newRow("client off, overheat comes and goes")
            << QByteArray("0\n")
            << QStringList{"call switchOffUSB", "sample 80000", "call switchOnUSB", "call getUsbPowerState",
                           "sample 60000", "call getUsbPowerState"}
            << QStringList{"call switchOffUSB", unbound, switchedOff, "sample 80000", alarm, raised,
                           "call switchOnUSB", "call getUsbPowerState", "reply: boolean false", "sample 60000",
                           bound, cleared, "call getUsbPowerState", "reply: boolean true"}
            << QStringList{busRaised, busCleared};
        // An unreadable zone says nothing about the heat.
        QTest::newRow("unreadable while hot keeps the alarm")
            << QByteArray("0\n")
            << QStringList{"sample 80000", "sample missing", "sample abc", "sample 75000", "sample 60000"}
            << QStringList{"sample 80000", alarm, unbound, switchedOff, raised, "sample missing", unreadable,
                           "sample abc", "sample 75000", "info: CPU temperature readable again: 75000",
                           "sample 60000", bound, cleared}
            << QStringList{busRaised, busCleared};
        // The failed reading raises nothing, and the next good one is judged at once: 90000 gives
        // first the recovery line, then the alarm.
        QTest::newRow("unreadable while cool raises nothing")
            << QByteArray("0\n") << QStringList{"sample missing", "sample 90000"}
            << QStringList{"sample missing", unreadable, "sample 90000",
                           "info: CPU temperature readable again: 90000", alarm, unbound, switchedOff, raised}
            << QStringList{busRaised};
    }
    void raisesAndClearsTheAlarm()
    {
        QFETCH(QByteArray, fuse);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, timeline);
        QFETCH(QStringList, busSignals);

        ServiceRig rig(m_bus.address());
        rig.setBoardFile(ServiceRig::fuseFile, fuse);
        // Signals reach the monitor with a delay. The sync lets late ones of the previous row
        // arrive, and the call after it, whose result is dropped, takes them out of the list.
        QVERIFY(m_monitor->sync(rig.connection()));
        m_monitor->overheatSignals();
        for (const QString& step : qAsConst(steps)) {
            // All the text after the first space: "70001" from "sample 70001", "getUsbPowerState"
            // from "call getUsbPowerState".
            const QString argument = step.section(QLatin1Char(' '), 1);
            if (step.startsWith(QLatin1String("sample "))) {
                // The rig notes this step in the timeline itself, so the loop must not note it
                // again.
                rig.sample(argument);
                continue;
            }
            // Noted before the call, so that everything the call causes stands after it.
            rig.note(step);
            const BusReply reply = BusClient::call(argument);
            QCOMPARE(reply.errorMessage, QString());
            // Methods without a result, such as switchOffUSB, leave no reply line.
            if (!reply.value.isEmpty())
                rig.note(QStringLiteral("reply: ") + reply.value);
        }
        QCOMPARE(rig.timeline(), timeline);
        // Without this second sync the list could be read before the last signal has arrived.
        QVERIFY(m_monitor->sync(rig.connection()));
        QCOMPARE(m_monitor->overheatSignals(), busSignals);
    }

    void temperaturesAreZeroUntilTheFirstSample()
    {
        ServiceRig rig(m_bus.address());
        // The service asks for a repeating timer of 2000 ms; the tests fire it by hand and do not
        // wait for it.
        QCOMPARE(rig.timer().interval(), 2000);
        QVERIFY(rig.timer().isActive());
        QVERIFY(!rig.timer().isSingleShot());
        QCOMPARE(BusClient::call(QStringLiteral("getCpuTemperature")).value, QStringLiteral("uint32 0"));
        QCOMPARE(BusClient::call(QStringLiteral("getBoardTemperature")).value, QStringLiteral("uint32 0"));

        rig.timer().fire();
        QCOMPARE(BusClient::call(QStringLiteral("getCpuTemperature")).value, QStringLiteral("uint32 45000"));
        QCOMPARE(BusClient::call(QStringLiteral("getBoardTemperature")).value, QStringLiteral("uint32 35000"));
        // Nothing is read on demand.
        rig.setBoardFile(ServiceRig::hwmonFile, "99000\n");
        // The changed file shows only after another tick; until then clients get the value of the
        // last one.
        QCOMPARE(BusClient::call(QStringLiteral("getBoardTemperature")).value, QStringLiteral("uint32 35000"));
    }

    // No threshold applies to the board sensor.
    void aHotBoardRaisesNothing()
    {
        ServiceRig rig;
        rig.setBoardFile(ServiceRig::hwmonFile, "120000\n");
        rig.sample(QStringLiteral("50000"));
        // Only the step itself is in the timeline: no alarm, driver write or signal, although the
        // board value is far above the processor's limit of 70000.
        QCOMPARE(rig.timeline(), QStringList{"sample 50000"});
        QCOMPARE(rig.service().sensorManager().getBoardTemperature(), 120000u);
    }

private:
    // Declared before the monitor, so it is destroyed after it.
    PrivateSystemBus m_bus;
    std::unique_ptr<BusMonitor> m_monitor;
};

KAVREL_TEST_GUILESS_MAIN(TestOverheat)
#include "tst_overheat.moc"
