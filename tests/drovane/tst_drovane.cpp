// The update controller on a stand-in board: start-up from the kernel command
// line and the boot environment, the USB scan, and the rules of its slots.

#include "DrovaneBed.h"
#include "LogCapture.h"
#include "ManualClock.h"
#include "Watchdog.h"
#include "drovane/QDrovane.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Workers that step once and then wait for an hour: what the scan hands over stays put.
UpdateTimings idleWorkers()
{
    UpdateTimings timings;
    timings.stepPauseMs = 3600 * 1000;
    timings.scanIntervalMs = 3600 * 1000;
    return timings;
}

QStringList scanLines(const LogCapture& log)
{
    return log.lines().filter(QRegularExpression(QStringLiteral("found|applied|Checking")));
}

} // namespace

class DrovaneTest : public QObject
{
    Q_OBJECT
private slots:
    void startUp_data();
    void startUp();
    void scan_data();
    void scan();
    void hostileStick_data();
    void hostileStick();
    void scanTimerRunsTheScan();
    void slotRules();
    void switchToAltFirmware_data();
    void switchToAltFirmware();
};

void DrovaneTest::startUp_data()
{
    QTest::addColumn<QString>("cmdline");
    QTest::addColumn<QString>("mmcpart");
    QTest::addColumn<QString>("upgrade");
    QTest::addColumn<int>("sd");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<int>("bootDev");
    QTest::addColumn<int>("partition");
    QTest::addColumn<QString>("critical");
    QTest::addColumn<int>("setenvCalls");

    const QString a = QStringLiteral("console=ttymxc0 root=/dev/mmcblk0p5 rootwait");
    const QString b = QStringLiteral("console=ttymxc0 root=/dev/mmcblk0p6 rootwait");
    QTest::newRow("eMMC, set A") << a << "1" << "0" << 0 << "" << 0 << 0 << "" << 0;
    QTest::newRow("eMMC, set B to confirm") << b << "2" << "1" << 0 << "" << 0 << 1 << "" << 1;
    QTest::newRow("3 counts as set B") << b << "3" << "0" << 0 << "" << 0 << 1 << "" << 0;
    QTest::newRow("upgrade_available unset") << a << "1" << "<unset>" << 0 << "" << 0 << 0 << "" << 1;
    QTest::newRow("root not named, eMMC elsewhere") << "console=/dev/mmcblk0 quiet" << "2" << "0" << 0 << "" << 0 << 1 << "" << 0;
    QTest::newRow("no boot device") << "root=/dev/sda1" << "1" << "0" << 0 << "" << 2 << 2 << "Undef boot dev." << 0;
    QTest::newRow("mmcblk1 is no boot device") << "root=/dev/mmcblk1p5" << "1" << "0" << 0 << "" << 2 << 2 << "Undef boot dev." << 0;
    QTest::newRow("mmcpart unset") << a << "<unset>" << "0" << 0 << "" << 0 << 2 << "Wrong environment." << 0;
    QTest::newRow("mmcpart empty counts as set B") << b << "" << "0" << 0 << "" << 0 << 1 << "" << 0;
    QTest::newRow("mmcpart empty, root not named") << "console=/dev/mmcblk0 quiet" << "" << "0" << 0 << "" << 0 << 1 << "" << 0;
    // Counted as set B while the kernel runs from set A: the running set would be written over.
    QTest::newRow("mmcpart empty against root") << a << "" << "0" << 0 << "" << 0 << 2 << "Wrong environment." << 0;
    QTest::newRow("mmcpart against root") << b << "1" << "0" << 0 << "" << 0 << 2 << "Wrong environment." << 0;
    QTest::newRow("environment unreadable") << a << "1" << "0" << 0 << "fw_printenv.fail" << 0 << 2 << "Wrong environment." << 0;
    QTest::newRow("SD card") << "root=/dev/mmcblk2p5" << "1" << "0" << 1 << "" << 1 << 0 << "" << 0;
    QTest::newRow("SD card, mount fails") << "root=/dev/mmcblk2p5" << "1" << "0" << 1 << "mount.fail" << 1 << 0 << "Wrong partition table." << 0;
}

void DrovaneTest::startUp()
{
    QFETCH(QString, cmdline);
    QFETCH(QString, mmcpart);
    QFETCH(QString, upgrade);
    QFETCH(int, sd);
    QFETCH(QString, flag);
    QFETCH(int, bootDev);
    QFETCH(int, partition);
    QFETCH(QString, critical);
    QFETCH(int, setenvCalls);

    DrovaneBed::Options options;
    options.cmdline = cmdline;
    options.bootDev = sd;
    options.env.clear();
    if (mmcpart != QLatin1String("<unset>"))
        options.env.insert(QStringLiteral("mmcpart"), mmcpart);
    if (upgrade != QLatin1String("<unset>"))
        options.env.insert(QStringLiteral("upgrade_available"), upgrade);
    if (sd) {
        // The data partition is empty, the other set's partitions hold file systems, nothing is mounted.
        options.mounted.clear();
        options.emptyPartitions = {4};
    }
    DrovaneBed bed(options);
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    if (!flag.isEmpty())
        bed.setFlag(flag, true);

    LogCapture log;
    QDrovane drovane(nullptr, idleWorkers());
    QCOMPARE(QDrovane::bootDev, bootDev);
    QCOMPARE(QDrovane::currentPartition, partition);
    const QStringList criticals = log.lines().filter(QStringLiteral("Critical: "));
    if (critical.isEmpty()) {
        QVERIFY2(criticals.isEmpty(), qPrintable(criticals.join('\n')));
        QVERIFY(drovane.workersRunning());
    } else {
        QCOMPARE(criticals, QStringList{QStringLiteral("Critical: Failed to start firmware update manager. ") + critical});
        QVERIFY(!drovane.workersRunning());
    }
    QCOMPARE(bed.calls(QStringLiteral("fw_setenv")).size(), setenvCalls);
    if (setenvCalls)
        QCOMPARE(bed.env(QStringLiteral("upgrade_available")), QStringLiteral("0"));
    QCOMPARE(drovane.getCurrentBootDev(), bootDev == 0 ? QStringLiteral("eMMC") : QStringLiteral("SD-card"));
    QCOMPARE(drovane.getCurrentPartition(), partition == 0 ? QStringLiteral("A") : QStringLiteral("B"));
    if (sd && critical.isEmpty()) {
        // A partition holding a file system is mounted as it is; only the empty one is formatted.
        QCOMPARE(bed.calls(QStringLiteral("mount")).size(), 3);
        QVERIFY(bed.isMounted(2) && bed.isMounted(6) && bed.isMounted(4));
        QFile kernel(bed.mountPoint(2) + QStringLiteral("/zImage"));
        QVERIFY(kernel.open(QIODevice::ReadOnly));
        QCOMPARE(kernel.readAll(), QByteArray("old kernel of set B"));
        QVERIFY(QFileInfo::exists(bed.mountPoint(4) + QStringLiteral("/firmware/package")));
    }
}

void DrovaneTest::scan_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("no stick") << "none" << QStringList();
    QTest::newRow("stick without updates") << "empty" << QStringList();
    QTest::newRow("same fingerprint does nothing") << "again"
        << QStringList{"Info: Checking files for firmware update package", "Info: New firmware found:  \"<sda1>\"",
                       "Info: Checking files for firmware update package", "Info: This firmware was already applied"};
    QTest::newRow("newest stick first") << "newest"
        << QStringList{"Info: Checking files for firmware update package", "Info: New firmware found:  \"<sdb1>\""};
    QTest::newRow("firmware first, then every new package") << "mixed"
        << QStringList{"Info: Checking files for firmware update package", "Info: New firmware found:  \"<sda1>\"",
                       "Info: Checking files for firmware update package", "Info: This firmware was already applied",
                       "Info: New package found:  \"<sda1>/vastrel/package/B.TAR\"",
                       "Info: New package found:  \"<sda1>/vastrel/package/a.tar\""};
    QTest::newRow("known content skipped") << "known"
        << QStringList{"Info: New package found:  \"<sda1>/vastrel/package/a.tar\"", "Info: This package was already applied"};
    QTest::newRow("nothing while busy") << "busy" << QStringList();
    QTest::newRow("nothing without workers") << "noworkers" << QStringList();
}

void DrovaneTest::scan()
{
    QFETCH(QString, scenario);
    QFETCH(QStringList, expected);
    DrovaneBed::Options options;
    if (scenario == QLatin1String("noworkers"))
        options.cmdline = QStringLiteral("root=/dev/sda1");
    DrovaneBed bed(options);
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    const QString firmware = bed.firmwareFolder();
    const auto putFirmware = [&](const QString& stick, const QString& marker) {
        QFile extra(firmware + QStringLiteral("/extra"));
        QVERIFY(extra.open(QIODevice::WriteOnly));
        extra.write(marker.toUtf8());
        extra.close();
        QVERIFY(DrovaneBed::tarUp(firmware, bed.firmwareOnStick(stick)));
    };
    const auto putPackage = [&](const QString& stick, const QString& name, const QByteArray& content) {
        QFile file(bed.packageFolderOnStick(stick) + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    };

    LogCapture log;
    QDrovane drovane(nullptr, idleWorkers());
    log.clear();
    if (scenario == QLatin1String("empty")) {
        bed.stick(QStringLiteral("sda1"));
        drovane.run();
    } else if (scenario == QLatin1String("again")) {
        // The second scan looks at everything and keeps the fingerprint; the third finds it unchanged.
        putFirmware(QStringLiteral("sda1"), QStringLiteral("1"));
        drovane.run();
        drovane.firmwareUpdater().setState(0);
        drovane.run();
        drovane.run();
    } else if (scenario == QLatin1String("newest")) {
        putFirmware(QStringLiteral("sda1"), QStringLiteral("1"));
        putFirmware(QStringLiteral("sdb1"), QStringLiteral("2"));
        DrovaneBed::runTool(QStringLiteral("touch"), {QStringLiteral("-d"), QStringLiteral("2020-01-01"), bed.stick(QStringLiteral("sda1"))});
        DrovaneBed::runTool(QStringLiteral("touch"), {QStringLiteral("-d"), QStringLiteral("2021-01-01"), bed.stick(QStringLiteral("sdb1"))});
        drovane.run();
    } else if (scenario == QLatin1String("mixed")) {
        putFirmware(QStringLiteral("sda1"), QStringLiteral("1"));
        putPackage(QStringLiteral("sda1"), QStringLiteral("a.tar"), "package a");
        putPackage(QStringLiteral("sda1"), QStringLiteral("B.TAR"), "package b");
        putPackage(QStringLiteral("sda1"), QStringLiteral("notes.txt"), "no package");
        drovane.run();
        drovane.firmwareUpdater().setState(0);
        drovane.run();
    } else if (scenario == QLatin1String("known")) {
        putPackage(QStringLiteral("sda1"), QStringLiteral("a.tar"), "same content");
        putPackage(QStringLiteral("sdb1"), QStringLiteral("other.tar"), "same content");
        DrovaneBed::runTool(QStringLiteral("touch"), {QStringLiteral("-d"), QStringLiteral("2021-01-01"), bed.stick(QStringLiteral("sda1"))});
        DrovaneBed::runTool(QStringLiteral("touch"), {QStringLiteral("-d"), QStringLiteral("2020-01-01"), bed.stick(QStringLiteral("sdb1"))});
        drovane.run();
    } else if (scenario == QLatin1String("busy")) {
        drovane.packageUpdater().start(QStringLiteral("/nowhere.tar"));
        putFirmware(QStringLiteral("sda1"), QStringLiteral("1"));
        drovane.run();
    } else if (scenario == QLatin1String("noworkers")) {
        putFirmware(QStringLiteral("sda1"), QStringLiteral("1"));
        drovane.run();
        QVERIFY(!drovane.firmwareUpdater().isBusy());
    } else {
        drovane.run();
    }
    for (QString& line : expected) {
        line.replace(QStringLiteral("<sda1>\""), bed.firmwareOnStick(QStringLiteral("sda1")) + QLatin1Char('"'));
        line.replace(QStringLiteral("<sdb1>\""), bed.firmwareOnStick(QStringLiteral("sdb1")) + QLatin1Char('"'));
        line.replace(QStringLiteral("<sda1>"), bed.stick(QStringLiteral("sda1")));
    }
    QCOMPARE(scanLines(log), expected);
}

void DrovaneTest::hostileStick_data()
{
    QTest::addColumn<QString>("firmware"); // "fifo", "zero" (a link to /dev/zero) or "" (none)
    QTest::addColumn<QStringList>("expected");
    const QStringList firmwareRefused{"Info: Checking files for firmware update package",
                                      "Info: Firmware for update not found:  \"<firmware>\"",
                                      "Info: New package found:  \"<packages>good.tar\""};
    QTest::newRow("firmware is a FIFO") << "fifo" << firmwareRefused;
    QTest::newRow("firmware links to /dev/zero") << "zero" << firmwareRefused;
    QTest::newRow("packages only") << "" << QStringList{"Info: New package found:  \"<packages>good.tar\""};
}

// What a stick holds never stops the scan: only regular files are read, so a
// FIFO or a link to a device is passed over and the good package beside it is
// found.
void DrovaneTest::hostileStick()
{
    QFETCH(QString, firmware);
    QFETCH(QStringList, expected);
    DrovaneBed bed;
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    const QString firmwarePath = bed.firmwareOnStick(QStringLiteral("sda1"));
    const QString packages = bed.packageFolderOnStick(QStringLiteral("sda1"));
    if (firmware == QLatin1String("fifo"))
        QCOMPARE(mkfifo(QFile::encodeName(firmwarePath).constData(), 0644), 0);
    else if (firmware == QLatin1String("zero"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), firmwarePath));
    QCOMPARE(mkfifo(QFile::encodeName(packages + QStringLiteral("fifo.tar")).constData(), 0644), 0);
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), packages + QStringLiteral("zero.tar")));
    QFile good(packages + QStringLiteral("good.tar"));
    QVERIFY(good.open(QIODevice::WriteOnly));
    good.write("package content");
    good.close();

    LogCapture log;
    QDrovane drovane(nullptr, idleWorkers());
    log.clear();
    {
        Watchdog watchdog(20000, "the scan of a hostile stick");
        drovane.run();
    }
    for (QString& line : expected) {
        line.replace(QStringLiteral("<firmware>"), firmwarePath);
        line.replace(QStringLiteral("<packages>"), packages);
    }
    QCOMPARE(scanLines(log), expected);
    // Queued, or already taken up by the worker's first step.
    QVERIFY(drovane.packageUpdater().isBusy());
    QVERIFY(!drovane.firmwareUpdater().isBusy());
}

void DrovaneTest::scanTimerRunsTheScan()
{
    DrovaneBed bed;
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    QVERIFY(DrovaneBed::tarUp(bed.firmwareFolder(), bed.firmwareOnStick(QStringLiteral("sda1"))));
    UpdateTimings timings = idleWorkers();
    timings.scanIntervalMs = 20;
    LogCapture log;
    QDrovane drovane(nullptr, timings);
    QTRY_VERIFY(!log.matching(QStringLiteral("New firmware found")).isEmpty());
}

void DrovaneTest::slotRules()
{
    DrovaneBed bed;
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    QDrovane drovane(nullptr, idleWorkers());
    QCOMPARE(drovane.getSwVersion(), QStringLiteral("1.5"));
    QCOMPARE(drovane.getCurrentSWversion(), QStringLiteral("1.0"));
    QCOMPARE(drovane.getAltSWversion(), QStringLiteral("0.9"));
    // A package queued or running holds the firmware back; more packages may queue.
    QVERIFY(drovane.forcePackageUpdate(QStringLiteral("/tmp/p1.tar")));
    QVERIFY(!drovane.forceFirmwareUpdate(QStringLiteral("/tmp/f.tar")));
    QVERIFY(drovane.forcePackageUpdate(QStringLiteral("/tmp/p2.tar")));
    QVERIFY(!drovane.switchToAltFirmware());
    QVERIFY(!drovane.forceUpdate(QStringLiteral("/tmp/no such file.tar")));
    QVERIFY(bed.calls(QStringLiteral("reboot")).isEmpty());

    DrovaneBed second;
    QVERIFY2(second.isValid(), qPrintable(second.error()));
    QDrovane other(nullptr, idleWorkers());
    QVERIFY(other.forceFirmwareUpdate(QStringLiteral("/tmp/f.tar")));
    QVERIFY(!other.forceFirmwareUpdate(QStringLiteral("/tmp/f.tar")));
    QVERIFY(!other.forcePackageUpdate(QStringLiteral("/tmp/p.tar")));
    QVERIFY(!other.resumeFirmwareUpdate());
}

void DrovaneTest::switchToAltFirmware_data()
{
    QTest::addColumn<QString>("cmdline");
    QTest::addColumn<QString>("mmcpart");
    QTest::addColumn<bool>("rebootFails");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("after");
    QTest::newRow("set A runs") << "root=/dev/mmcblk0p5" << "1" << false << true << "2";
    QTest::newRow("set B runs") << "root=/dev/mmcblk0p6" << "2" << false << true << "1";
    QTest::newRow("running set unknown") << "root=/dev/mmcblk0p5" << "" << false << false << "";
    // Refused, and the boot loader pointed back at the running set.
    QTest::newRow("reboot fails") << "root=/dev/mmcblk0p5" << "1" << true << false << "1";
}

void DrovaneTest::switchToAltFirmware()
{
    QFETCH(QString, cmdline);
    QFETCH(QString, mmcpart);
    QFETCH(bool, rebootFails);
    QFETCH(bool, answer);
    QFETCH(QString, after);
    DrovaneBed::Options options;
    options.cmdline = cmdline;
    options.env.insert(QStringLiteral("mmcpart"), mmcpart);
    DrovaneBed bed(options);
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    if (rebootFails)
        bed.setFlag(QStringLiteral("reboot.fail"), QByteArray());
    LogCapture log;
    QDrovane drovane(nullptr, idleWorkers());
    QCOMPARE(drovane.switchToAltFirmware(), answer);
    QCOMPARE(bed.env(QStringLiteral("mmcpart")), after);
    QCOMPARE(bed.calls(QStringLiteral("reboot")).size(), answer || rebootFails ? 1 : 0);
    if (rebootFails) {
        QCOMPARE(bed.env(QStringLiteral("upgrade_available")), QStringLiteral("0"));
        QCOMPARE(bed.env(QStringLiteral("bootcount")), QStringLiteral("0"));
    }
    if (answer) {
        QCOMPARE(bed.env(QStringLiteral("upgrade_available")), QStringLiteral("1"));
        QCOMPARE(bed.env(QStringLiteral("bootcount")), QStringLiteral("0"));
        QCOMPARE(bed.calls(QStringLiteral("fw_setenv")).size(), 1);
        QVERIFY(bed.calls(QStringLiteral("fw_setenv")).at(0).startsWith(QStringLiteral("-s ")));
    }
}

QTEST_GUILESS_MAIN(DrovaneTest)
#include "tst_drovane.moc"
