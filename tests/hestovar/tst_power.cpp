// USB power: the driver's bind and unbind files, the USB-on flag and the
// overheat that keeps USB off.

#include "ServiceRig.h"
#include "TestRegistry.h"

#include <QFile>

namespace {

// Drives the power manager directly, without a bus, through steps named "off", "on", "overheat"
// and "cool". play() notes each step in the rig's timeline before it acts, so driver writes and
// warnings stand behind the step that caused them. The tests then compare the timeline with the
// USB-on flag, which must change only when the driver file took the write. Some tests replace a
// driver file with something that refuses writes, and do so before the first step.
const QString switchedOff = QStringLiteral("warning: USB ports switched off");
const QString unbound = QStringLiteral("unbind: 2184000.usb2184200.usb");
const QString bound = QStringLiteral("bind: 2184000.usb2184200.usb");

// Plays one step on the power manager and notes it.
void play(ServiceRig& rig, const QString& step)
{
    // Noted first, so the effects of the step follow its name in the timeline.
    rig.note(step);
    QPowerManager& power = rig.service().powerManager();
    if (step == QLatin1String("off"))
        power.switchOffUSB();
    else if (step == QLatin1String("on"))
        power.switchOnUSB();
    else if (step == QLatin1String("overheat"))
        power.cpuOverHeatHandler(true);
    else if (step == QLatin1String("cool"))
        power.cpuOverHeatHandler(false);
    else
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
}

} // namespace

class TestPower : public QObject
{
    Q_OBJECT

private slots:
    void keepsTheControllersOutOfPowerSaving()
    {
        ServiceRig rig;
        // The service sets these files while the rig builds it; no step is played before the
        // check.
        for (const char* device : {"2184000.usb", "2184200.usb"})
            QCOMPARE(rig.boardFile(QStringLiteral("/sys/bus/platform/drivers/imx_usb/%1/power/control")
                                       .arg(QLatin1String(device))),
                     QByteArray("on"));
        QVERIFY(rig.service().powerManager().getUsbPowerState());
        // Start-up itself must neither bind, unbind nor warn, or every expected timeline below
        // would begin with extra lines.
        QCOMPARE(rig.timeline(), QStringList());
    }

    void switches_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("timeline");
        QTest::addColumn<bool>("usbOn");
        QTest::newRow("off") << QStringList{"off"} << QStringList{"off", unbound, switchedOff} << false;
        // The second "off" finds the flag already false and leaves the driver file alone.
        QTest::newRow("off twice writes once")
            << QStringList{"off", "off"} << QStringList{"off", unbound, switchedOff, "off"} << false;
        QTest::newRow("off and on again")
            << QStringList{"off", "on"} << QStringList{"off", unbound, switchedOff, "on", bound} << true;
        // USB is on from the start, so "on" has nothing to bind.
        QTest::newRow("on while on") << QStringList{"on"} << QStringList{"on"} << true;
        QTest::newRow("overheat switches off")
            << QStringList{"overheat"} << QStringList{"overheat", unbound, switchedOff} << false;
        // The request is dropped without a bind or a log line; USB stays off until the overheat
        // ends.
        QTest::newRow("on ignored while overheated")
            << QStringList{"overheat", "on"} << QStringList{"overheat", unbound, switchedOff, "on"} << false;
        // The end of an overheat brings USB back even after a client's "off".
        QTest::newRow("client off, overheat comes and goes")
            << QStringList{"off", "overheat", "cool"}
            << QStringList{"off", unbound, switchedOff, "overheat", "cool", bound} << true;
    }
    void switches()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, timeline);
        QFETCH(bool, usbOn);
        ServiceRig rig;
        for (const QString& step : qAsConst(steps))
            play(rig, step);
        QCOMPARE(rig.timeline(), timeline);
        QCOMPARE(rig.service().powerManager().getUsbPowerState(), usbOn);
    }

    // The flag follows the kernel: ports still powered are never reported off,
    // and an overheat still finds something to switch off.
    void aRefusedWriteKeepsTheFlag_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("usbOn");
        // The refused "off" leaves the flag at its starting value, true.
        QTest::newRow("unbind cannot be opened") << ServiceRig::unbindFile << "folder" << QStringList{"off"} << true;
        QTest::newRow("unbind refused at close") << ServiceRig::unbindFile << "full" << QStringList{"off"} << true;
        // The "off" goes through the intact unbind file and makes the flag false; the refused "on"
        // then leaves it there.
        QTest::newRow("bind cannot be opened") << ServiceRig::bindFile << "folder" << QStringList{"off", "on"}
                                               << false;
        QTest::newRow("bind refused at close") << ServiceRig::bindFile << "full" << QStringList{"off", "on"} << false;
    }
    void aRefusedWriteKeepsTheFlag()
    {
        QFETCH(QString, file);
        QFETCH(QString, kind);
        QFETCH(QStringList, steps);
        QFETCH(bool, usbOn);
        ServiceRig rig;
        const QString path = rig.boardPath(file);
        // The rig's own file has to go first, since neither a folder nor a link can be made on a
        // path that is taken.
        QVERIFY(QFile::remove(path));
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/full"), path));

        for (const QString& step : qAsConst(steps))
            play(rig, step);
        // Only the failures are compared, because the bind rows also hold the lines of their
        // successful "off".
        const QStringList failures = rig.timeline().filter(QStringLiteral("warning: Failed to write"));
        // Two warnings are expected: a refusal for the first controller does not keep the service
        // from trying the second.
        QCOMPARE(failures,
                 (QStringList{QStringLiteral("warning: Failed to write \"2184000.usb\" to \"%1\"").arg(file),
                              QStringLiteral("warning: Failed to write \"2184200.usb\" to \"%1\"").arg(file)}));
        QCOMPARE(rig.service().powerManager().getUsbPowerState(), usbOn);
    }

    // An overheat after a refused switch-off tries again.
    void anOverheatRetriesARefusedSwitchOff()
    {
        ServiceRig rig;
        const QString path = rig.boardPath(ServiceRig::unbindFile);
        // Renamed and not deleted, so that the same file can come back and the rig can record the
        // later writes.
        QVERIFY(QFile::rename(path, path + QStringLiteral(".fifo")));
        // A folder in its place makes the write fail when the file is opened.
        QVERIFY(QDir().mkpath(path));
        play(rig, QStringLiteral("off"));
        QVERIFY(rig.service().powerManager().getUsbPowerState());
        QVERIFY(QDir().rmdir(path));
        QVERIFY(QFile::rename(path + QStringLiteral(".fifo"), path));
        // The flag stayed true after the refused "off", so the overheat still sees USB as on and
        // writes to the restored file.
        play(rig, QStringLiteral("overheat"));
        // The first three lines are "off" and one warning for each of the two controllers; what
        // follows must look like an ordinary switch-off.
        QCOMPARE(rig.timeline().mid(3), (QStringList{"overheat", unbound, switchedOff}));
        QVERIFY(!rig.service().powerManager().getUsbPowerState());
    }
};

KAVREL_TEST_GUILESS_MAIN(TestPower)
#include "tst_power.moc"
