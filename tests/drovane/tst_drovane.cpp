// The update controller on a stand-in board: start-up from the kernel command
// line and the boot environment, the USB scan, and the rules of its slots.

#include "DrovaneBed.h"
#include "StateWait.h"
#include "LogCapture.h"
#include "ManualClock.h"
#include "PrivateBus.h"
#include "ServiceOnBus.h"
#include "TestRegistry.h"
#include "Watchdog.h"
#include "drovane/QDrovane.h"

#include <QDBusPendingCall>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>

#include <sys/stat.h>

namespace {

// Workers that step once and then wait for an hour: what the scan hands over stays put.
UpdateTimings idleWorkers()
{
    // The pause and the interval are both 3,600,000 ms, far beyond any wait in these tests. A test
    // that needs the updaters to go on lowers stepPauseMs, and the one for the scan timer lowers
    // scanIntervalMs.
    UpdateTimings timings;
    timings.stepPauseMs = 3600 * 1000;
    timings.scanIntervalMs = 3600 * 1000;
    return timings;
}

QStringList scanLines(const LogCapture& log)
{
    // Keeps the lines that contain one of these words, in the order they were logged. The match is
    // case-sensitive, and other messages of the controller drop out, so the expected lists hold
    // just what the scan decided.
    return log.lines().filter(QRegularExpression(QStringLiteral("found|applied|Checking|larger")));
}

// One scan, to its end: the archives are read beside the event loop.
bool scanned(QDrovane& drovane)
{
    // run() returns while the scan may still be under way, so the loop keeps the event loop
    // turning in slices of 5 ms until it ends. After 20 seconds it gives up, and the answer is
    // false if the scan is still in progress.
    drovane.run();
    QDeadlineTimer deadline(20000);
    while (drovane.scanInProgress() && !deadline.hasExpired())
        QTest::qWait(5);
    return !drovane.scanInProgress();
}

const QByteArray swappingTar = "#!/bin/sh\n"
                               "# The first tar to run finds a FIFO where the archive was.\n"
                               "dir=${0%/*}\n"
                               "if [ -e \"$dir/swap.target\" ]; then\n"
                               "  target=$(cat \"$dir/swap.target\")\n"
                               "  mv \"$target.fifo\" \"$target\" && rm \"$dir/swap.target\"\n"
                               "fi\n"
                               "exec /bin/tar \"$@\"\n";

} // namespace

// Qt Test runs each private slot, and one with a matching _data slot once per row. The tests build
// a DrovaneBed first and a QDrovane after it, because the controller reads the kernel command line
// and the boot environment while it is constructed. The boot device and the current partition are
// static, so each new controller sets them afresh.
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
    void stepThatThrowsEndsItsUpdate_data();
    void stepThatThrowsEndsItsUpdate();
    void swappedStickFileChangesNothing_data();
    void swappedStickFileChangesNothing();
    void forceUpdateAnswersWithinItsLimit_data();
    void forceUpdateAnswersWithinItsLimit();
};

void DrovaneTest::startUp_data()
{
    // The columns from cmdline to flag are input, with sd being the boot device the bed imitates;
    // those from bootDev on are what start-up must make of it. "<unset>" leaves a variable out of
    // the environment, while "" sets it to an empty value, and the two end differently: a missing
    // mmcpart stops start-up, an empty one counts as set B.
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
    // A pending upgrade is confirmed by start-up itself: one fw_setenv call turns
    // upgrade_available from 1 to 0. A value that is already 0 costs no write, and a missing one
    // is written once, as the row "upgrade_available unset" expects.
    QTest::newRow("eMMC, set B to confirm") << b << "2" << "1" << 0 << "" << 0 << 1 << "" << 1;
    QTest::newRow("3 counts as set B") << b << "3" << "0" << 0 << "" << 0 << 1 << "" << 0;
    QTest::newRow("upgrade_available unset") << a << "1" << "<unset>" << 0 << "" << 0 << 0 << "" << 1;
    // The command line merely mentions mmcblk0 and names no root partition. That is enough to
    // settle on eMMC, and mmcpart then decides the set with nothing to check it against.
    QTest::newRow("root not named, eMMC elsewhere") << "console=/dev/mmcblk0 quiet" << "2" << "0" << 0 << "" << 0 << 1 << "" << 0;
    // The value 2 stands for "not determined" in both bootDev and partition. Here no boot device
    // is found, so the valid mmcpart of 1 does not help.
    QTest::newRow("no boot device") << "root=/dev/sda1" << "1" << "0" << 0 << "" << 2 << 2 << "Undef boot dev." << 0;
    QTest::newRow("mmcblk1 is no boot device") << "root=/dev/mmcblk1p5" << "1" << "0" << 0 << "" << 2 << 2 << "Undef boot dev." << 0;
    // The root partition names set A, yet start-up does not fall back on it when mmcpart is
    // missing.
    QTest::newRow("mmcpart unset") << a << "<unset>" << "0" << 0 << "" << 0 << 2 << "Wrong environment." << 0;
    QTest::newRow("mmcpart empty counts as set B") << b << "" << "0" << 0 << "" << 0 << 1 << "" << 0;
    QTest::newRow("mmcpart empty, root not named") << "console=/dev/mmcblk0 quiet" << "" << "0" << 0 << "" << 0 << 1 << "" << 0;
    // Counted as set B while the kernel runs from set A: the running set would be written over.
    QTest::newRow("mmcpart empty against root") << a << "" << "0" << 0 << "" << 0 << 2 << "Wrong environment." << 0;
    QTest::newRow("mmcpart against root") << b << "1" << "0" << 0 << "" << 0 << 2 << "Wrong environment." << 0;
    QTest::newRow("environment unreadable") << a << "1" << "0" << 0 << "fw_printenv.fail" << 0 << 2 << "Wrong environment." << 0;
    QTest::newRow("SD card") << "root=/dev/mmcblk2p5" << "1" << "0" << 1 << "" << 1 << 0 << "" << 0;
    // Boot device and partition are settled before the mounts, so they keep their values of 1 and
    // 0 although start-up fails.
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
    // Cleared first, so that a variable marked "<unset>" is absent altogether, whatever the
    // options held before.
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
    // The flag has to be set before the controller exists, because the commands it makes fail are
    // run during construction.
    if (!flag.isEmpty())
        bed.setFlag(flag, true);

    // Created ahead of the controller, since the critical messages compared below are logged from
    // its constructor.
    LogCapture log;
    QDrovane drovane(nullptr, idleWorkers());
    QCOMPARE(QDrovane::bootDev, bootDev);
    QCOMPARE(QDrovane::currentPartition, partition);
    const QStringList criticals = log.lines().filter(QStringLiteral("Critical: "));
    if (critical.isEmpty()) {
        QVERIFY2(criticals.isEmpty(), qPrintable(criticals.join('\n')));
        QVERIFY(drovane.workersRunning());
    } else {
        // Comparing the whole list checks two things at once: the reason is the right one, and
        // start-up stops at the first problem and does not report a second.
        QCOMPARE(criticals, QStringList{QStringLiteral("Critical: Failed to start firmware update manager. ") + critical});
        QVERIFY(!drovane.workersRunning());
    }
    QCOMPARE(bed.calls(QStringLiteral("fw_setenv")).size(), setenvCalls);
    if (setenvCalls)
        QCOMPARE(bed.env(QStringLiteral("upgrade_available")), QStringLiteral("0"));
    // Both getters know two answers. An undetermined boot device (2) therefore reads as "SD-card"
    // and an undetermined partition (2) as "B", so their text alone does not tell that start-up
    // failed.
    QCOMPARE(drovane.getCurrentBootDev(), bootDev == 0 ? QStringLiteral("eMMC") : QStringLiteral("SD-card"));
    QCOMPARE(drovane.getCurrentPartition(), partition == 0 ? QStringLiteral("A") : QStringLiteral("B"));
    if (sd && critical.isEmpty()) {
        // A partition holding a file system is mounted as it is; only the empty one is formatted.
        QCOMPARE(bed.calls(QStringLiteral("mount")).size(), 3);
        QVERIFY(bed.isMounted(2) && bed.isMounted(6) && bed.isMounted(4));
        // The old kernel can still be read from partition 2, which shows that this partition was
        // mounted without being formatted. Counting the mounts alone would not show that.
        QFile kernel(bed.mountPoint(2) + QStringLiteral("/zImage"));
        QVERIFY(kernel.open(QIODevice::ReadOnly));
        QCOMPARE(kernel.readAll(), QByteArray("old kernel of set B"));
        // Partition 4 began empty, so the folder packages are unpacked into cannot be a leftover
        // there.
        QVERIFY(QFileInfo::exists(bed.mountPoint(4) + QStringLiteral("/firmware/package")));
    }
}

void DrovaneTest::scan_data()
{
    QTest::addColumn<QString>("scenario");
    // The expected lines are the whole filtered log. "<sda1>" and "<sdb1>" stand for paths known
    // once the bed exists; scan() fills them in.
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("no stick") << "none" << QStringList();
    QTest::newRow("stick without updates") << "empty" << QStringList();
    // Four lines from three scans: the first finds the firmware, the second recognises it as
    // applied, and the third adds nothing. A third scan that looked again would log the last two
    // lines once more.
    QTest::newRow("same fingerprint does nothing") << "again"
        << QStringList{"Info: Checking files for firmware update package", "Info: New firmware found:  \"<sda1>\"",
                       "Info: Checking files for firmware update package", "Info: This firmware was already applied"};
    // Both sticks carry firmware, but the scan hands over one archive and does not mention the
    // older stick.
    QTest::newRow("newest stick first") << "newest"
        << QStringList{"Info: Checking files for firmware update package", "Info: New firmware found:  \"<sdb1>\""};
    // The first scan stops at the firmware and leaves the packages alone; the second knows the
    // firmware and moves on to them. B.TAR shows that the extension is matched in either case, and
    // its place before a.tar that names are sorted with capitals first. notes.txt is passed over
    // without a line.
    QTest::newRow("firmware first, then every new package") << "mixed"
        << QStringList{"Info: Checking files for firmware update package", "Info: New firmware found:  \"<sda1>\"",
                       "Info: Checking files for firmware update package", "Info: This firmware was already applied",
                       "Info: New package found:  \"<sda1>/vastrel/package/B.TAR\"",
                       "Info: New package found:  \"<sda1>/vastrel/package/a.tar\""};
    // Packages are recognised by their content: other.tar has a different name and lies on another
    // stick, but holds the same bytes as a.tar. With no firmware on the sticks, the line about
    // checking for firmware is missing as well.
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
    // This command line names no boot device, so start-up fails as in startUp() and the workers
    // are not started.
    if (scenario == QLatin1String("noworkers"))
        options.cmdline = QStringLiteral("root=/dev/sda1");
    DrovaneBed bed(options);
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    const QString firmware = bed.firmwareFolder();
    // The marker is packed into the archive, so that "1" and "2" give archives with different
    // content. Without it the firmware on two sticks could be told apart by nothing but its place.
    const auto putFirmware = [&](const QString& stick, const QString& marker) {
        QFile extra(firmware + QStringLiteral("/extra"));
        QVERIFY(extra.open(QIODevice::WriteOnly));
        extra.write(marker.toUtf8());
        extra.close();
        QVERIFY(DrovaneBed::tarUp(firmware, bed.firmwareOnStick(stick)));
    };
    // The file is closed when the lambda returns and its QFile is destroyed, so the content is on
    // the stick before a scan starts.
    const auto putPackage = [&](const QString& stick, const QString& name, const QByteArray& content) {
        QFile file(bed.packageFolderOnStick(stick) + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    };

    LogCapture log;
    QDrovane drovane(nullptr, idleWorkers());
    // Drops what start-up logged, leaving the scans as the source of the lines compared at the
    // end.
    log.clear();
    if (scenario == QLatin1String("empty")) {
        bed.stick(QStringLiteral("sda1"));
        QVERIFY(scanned(drovane));
    } else if (scenario == QLatin1String("again")) {
        // The second scan looks at everything and keeps the fingerprint; the third finds it unchanged.
        putFirmware(QStringLiteral("sda1"), QStringLiteral("1"));
        QVERIFY(scanned(drovane));
        // The first scan left the firmware updater busy with its find, and a busy updater keeps
        // the scan from looking at anything. Setting it back to idle by hand lets the next scan
        // run in full.
        drovane.firmwareUpdater().setState(0);
        QVERIFY(scanned(drovane));
        QVERIFY(scanned(drovane));
    } else if (scenario == QLatin1String("newest")) {
        putFirmware(QStringLiteral("sda1"), QStringLiteral("1"));
        putFirmware(QStringLiteral("sdb1"), QStringLiteral("2"));
        // The dates are set after the files are written, as writing into a folder renews its time.
        // With 2020 on sda1 and 2021 on sdb1 the order does not depend on how quickly the test
        // wrote the sticks.
        DrovaneBed::runTool(QStringLiteral("touch"), {QStringLiteral("-d"), QStringLiteral("2020-01-01"), bed.stick(QStringLiteral("sda1"))});
        DrovaneBed::runTool(QStringLiteral("touch"), {QStringLiteral("-d"), QStringLiteral("2021-01-01"), bed.stick(QStringLiteral("sdb1"))});
        QVERIFY(scanned(drovane));
    } else if (scenario == QLatin1String("mixed")) {
        putFirmware(QStringLiteral("sda1"), QStringLiteral("1"));
        putPackage(QStringLiteral("sda1"), QStringLiteral("a.tar"), "package a");
        putPackage(QStringLiteral("sda1"), QStringLiteral("B.TAR"), "package b");
        putPackage(QStringLiteral("sda1"), QStringLiteral("notes.txt"), "no package");
        QVERIFY(scanned(drovane));
        drovane.firmwareUpdater().setState(0);
        QVERIFY(scanned(drovane));
    } else if (scenario == QLatin1String("known")) {
        putPackage(QStringLiteral("sda1"), QStringLiteral("a.tar"), "same content");
        putPackage(QStringLiteral("sdb1"), QStringLiteral("other.tar"), "same content");
        // The dates are the other way round here: sda1 is the newer stick, so a.tar is met first
        // and other.tar becomes the repeated one.
        DrovaneBed::runTool(QStringLiteral("touch"), {QStringLiteral("-d"), QStringLiteral("2021-01-01"), bed.stick(QStringLiteral("sda1"))});
        DrovaneBed::runTool(QStringLiteral("touch"), {QStringLiteral("-d"), QStringLiteral("2020-01-01"), bed.stick(QStringLiteral("sdb1"))});
        QVERIFY(scanned(drovane));
    } else if (scenario == QLatin1String("busy")) {
        // Starting an update is enough to make the package updater busy; the firmware put on the
        // stick next must then go unmentioned.
        drovane.packageUpdater().start(QStringLiteral("/nowhere.tar"));
        putFirmware(QStringLiteral("sda1"), QStringLiteral("1"));
        QVERIFY(scanned(drovane));
    } else if (scenario == QLatin1String("noworkers")) {
        putFirmware(QStringLiteral("sda1"), QStringLiteral("1"));
        QVERIFY(scanned(drovane));
        QVERIFY(!drovane.firmwareUpdater().isBusy());
    } else {
        QVERIFY(scanned(drovane));
    }
    // The order of the replacements matters. A placeholder directly followed by the closing quote
    // means the firmware file on that stick and is replaced first. What is left, as in
    // "<sda1>/vastrel/package/a.tar", means the stick's own folder. With the plain form first, a
    // firmware line would end up naming the folder.
    for (QString& line : expected) {
        line.replace(QStringLiteral("<sda1>\""), bed.firmwareOnStick(QStringLiteral("sda1")) + QLatin1Char('"'));
        line.replace(QStringLiteral("<sdb1>\""), bed.firmwareOnStick(QStringLiteral("sdb1")) + QLatin1Char('"'));
        line.replace(QStringLiteral("<sda1>"), bed.stick(QStringLiteral("sda1")));
    }
    QCOMPARE(scanLines(log), expected);
}

void DrovaneTest::hostileStick_data()
{
    // "fifo", "zero" (a link to /dev/zero), "large" (a sparse file past the data partition) or "" (none)
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QStringList>("expected");
    // Both kinds of special file count as no firmware at all, and the scan carries on to the
    // packages.
    const QStringList firmwareRefused{"Info: Checking files for firmware update package",
                                      "Info: Firmware for update not found:  \"<firmware>\"",
                                      "Info: New package found:  \"<packages>good.tar\""};
    QTest::newRow("firmware is a FIFO") << "fifo" << firmwareRefused;
    QTest::newRow("firmware links to /dev/zero") << "zero" << firmwareRefused;
    // Refused before a byte of it is read.
    QTest::newRow("firmware larger than the data partition") << "large"
        << QStringList{"Info: Checking files for firmware update package",
                       "Warning: Update archive larger than its partition:  \"<firmware>\"",
                       "Info: New package found:  \"<packages>good.tar\""};
    // The row has no firmware entry, so the good package must be found among the bad ones without
    // a line about firmware.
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
    if (firmware == QLatin1String("fifo")) {
        QCOMPARE(mkfifo(QFile::encodeName(firmwarePath).constData(), 0644), 0);
    } else if (firmware == QLatin1String("zero")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), firmwarePath));
    } else if (firmware == QLatin1String("large")) {
        QFile large(firmwarePath);
        // One byte more than partition 4 holds, the smallest size that is over the limit. resize()
        // writes no data, so the file takes up next to no space.
        QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(QFileInfo(bed.device(4)).size() + 1));
    }
    // These two are planted in every row. Both end in .tar like a real package, and by name one
    // sorts before good.tar and the other after it. Neither may leave a line in the log.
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
        // scanned() looks at its own deadline between turns of the event loop, so a read that
        // blocked this thread would keep it from giving up. The watchdog is there for that case,
        // and the braces end it with the scan.
        Watchdog watchdog(20000, "the scan of a hostile stick");
        QVERIFY(scanned(drovane));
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
    // run() is not called in this test, so the find can come from the timer alone. The wait below
    // keeps the event loop turning, which the timer needs in order to fire.
    timings.scanIntervalMs = 20;
    LogCapture log;
    QDrovane drovane(nullptr, timings);
    QTRY_VERIFY_WITH_TIMEOUT(!log.matching(QStringLiteral("New firmware found")).isEmpty(), StateWaitMs);
}

void DrovaneTest::slotRules()
{
    DrovaneBed bed;
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    QDrovane drovane(nullptr, idleWorkers());
    // The three versions differ from one another, so a getter that returned a neighbour's value
    // would show.
    QCOMPARE(drovane.getSwVersion(), QStringLiteral("1.5"));
    QCOMPARE(drovane.getCurrentSWversion(), QStringLiteral("1.0"));
    QCOMPARE(drovane.getAltSWversion(), QStringLiteral("0.9"));
    // A package queued or running holds the firmware back; more packages may queue.
    QVERIFY(drovane.forcePackageUpdate(QStringLiteral("/tmp/p1.tar")));
    QVERIFY(!drovane.forceFirmwareUpdate(QStringLiteral("/tmp/f.tar")));
    QVERIFY(drovane.forcePackageUpdate(QStringLiteral("/tmp/p2.tar")));
    // switchToAltFirmware() is refused because of the queued packages; with nothing queued the
    // same call succeeds in the test of that name.
    QVERIFY(!drovane.switchToAltFirmware());
    QVERIFY(!drovane.forceUpdate(QStringLiteral("/tmp/no such file.tar")));
    QVERIFY(bed.calls(QStringLiteral("reboot")).isEmpty());

    // The first controller still has packages queued and would refuse firmware, so the opposite
    // case gets a bed and a controller of its own.
    DrovaneBed second;
    QVERIFY2(second.isValid(), qPrintable(second.error()));
    QDrovane other(nullptr, idleWorkers());
    QVERIFY(other.forceFirmwareUpdate(QStringLiteral("/tmp/f.tar")));
    // A firmware update excludes both a second firmware and any package, whereas packages above
    // could queue behind one another.
    QVERIFY(!other.forceFirmwareUpdate(QStringLiteral("/tmp/f.tar")));
    QVERIFY(!other.forcePackageUpdate(QStringLiteral("/tmp/p.tar")));
    // The update has been accepted but does not yet wait for a decision, and resume is refused
    // until it does.
    QVERIFY(!other.resumeFirmwareUpdate());
}

void DrovaneTest::switchToAltFirmware_data()
{
    QTest::addColumn<QString>("cmdline");
    QTest::addColumn<QString>("mmcpart");
    QTest::addColumn<QString>("rebootFlag"); // reboot.fail, reboot.hang or none
    QTest::addColumn<bool>("answer");
    // The value mmcpart must have afterwards: the other set's number after a switch, the old one
    // after a refusal.
    QTest::addColumn<QString>("after");
    QTest::newRow("set A runs") << "root=/dev/mmcblk0p5" << "1" << "" << true << "2";
    QTest::newRow("set B runs") << "root=/dev/mmcblk0p6" << "2" << "" << true << "1";
    // An empty mmcpart beside a root partition of set A fails at start-up. The switch is then
    // refused without a reboot, and the variable stays empty.
    QTest::newRow("running set unknown") << "root=/dev/mmcblk0p5" << "" << "" << false << "";
    // Refused, and the boot loader pointed back at the running set.
    QTest::newRow("reboot fails") << "root=/dev/mmcblk0p5" << "1" << "reboot.fail" << false << "1";
    // Ended at its time limit: one attempt, refused as a failed one.
    QTest::newRow("reboot hangs") << "root=/dev/mmcblk0p5" << "1" << "reboot.hang" << false << "1";
}

void DrovaneTest::switchToAltFirmware()
{
    QFETCH(QString, cmdline);
    QFETCH(QString, mmcpart);
    QFETCH(QString, rebootFlag);
    QFETCH(bool, answer);
    QFETCH(QString, after);
    DrovaneBed::Options options;
    options.cmdline = cmdline;
    options.env.insert(QStringLiteral("mmcpart"), mmcpart);
    DrovaneBed bed(options);
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    const bool rebootFails = !rebootFlag.isEmpty();
    if (rebootFails)
        bed.setFlag(rebootFlag, QByteArray());
    LogCapture log;
    UpdateTimings timings = idleWorkers();
    // Matters for the row in which reboot hangs: the call is ended after 300 ms, so the refusal
    // comes long before the watchdog's 20 seconds.
    timings.rebootLimitMs = 300;
    QDrovane drovane(nullptr, timings);
    {
        Watchdog watchdog(20000, "switchToAltFirmware");
        QCOMPARE(drovane.switchToAltFirmware(), answer);
    }
    QCOMPARE(bed.env(QStringLiteral("mmcpart")), after);
    // The condition groups as (answer || rebootFails) ? 1 : 0. A reboot is tried once when the
    // switch succeeds and once when the reboot itself fails, but not when the running set is
    // unknown.
    QCOMPARE(bed.calls(QStringLiteral("reboot")).size(), answer || rebootFails ? 1 : 0);
    // Restoring mmcpart is not enough: with upgrade_available left at 1 the board would still
    // count as being in the middle of a trial start.
    if (rebootFails) {
        QCOMPARE(bed.env(QStringLiteral("upgrade_available")), QStringLiteral("0"));
        QCOMPARE(bed.env(QStringLiteral("bootcount")), QStringLiteral("0"));
    }
    if (answer) {
        QCOMPARE(bed.env(QStringLiteral("upgrade_available")), QStringLiteral("1"));
        QCOMPARE(bed.env(QStringLiteral("bootcount")), QStringLiteral("0"));
        // The count covers the time since construction, so start-up wrote nothing and the switch
        // used a single call. With -s, fw_setenv takes its variables from a script, so mmcpart,
        // upgrade_available and bootcount change together and there is no moment with just some of
        // them set.
        QCOMPARE(bed.calls(QStringLiteral("fw_setenv")).size(), 1);
        QVERIFY(bed.calls(QStringLiteral("fw_setenv")).at(0).startsWith(QStringLiteral("-s ")));
    }
}

void DrovaneTest::stepThatThrowsEndsItsUpdate_data()
{
    QTest::addColumn<bool>("firmware");
    QTest::addColumn<int>("throwIn"); // the updater's state in which its step throws
    // The state decides which failure the client hears of. A throw during extraction turns up as a
    // failed check. A throw while waiting comes after the successful check and the announcement,
    // so it has to be reported as a failed update instead.
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("firmware, extracting") << true << int(QFirmwareUpdate::Extracting)
        << QStringList{"firmwareCheckResults false Package Broken", "forcedFirmwareChecked false"};
    QTest::newRow("firmware, waiting") << true << int(QFirmwareUpdate::Waiting)
        << QStringList{"firmwareCheckResults true Success", "forcedFirmwareChecked true", "newFirmwareAvailable 2.0",
                       "firmwareUpdateState Kernel Update Failed"};
    QTest::newRow("package, waiting") << false << int(QPackageUpdate::Waiting)
        << QStringList{"packageCheckResults true Success", "forcedPackageChecked <archive> true",
                       "newPackageAvailable kappa 4", "packageUpdateState kappa Kernel Partition Backup Failed"};
}

// A step that throws (out of memory, say) ends its update with a failure the
// client hears of and leaves the updater idle; it is never stepped again.
void DrovaneTest::stepThatThrowsEndsItsUpdate()
{
    QFETCH(bool, firmware);
    QFETCH(int, throwIn);
    QFETCH(QStringList, expected);
    DrovaneBed bed;
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    const QString archive = bed.scratch(QStringLiteral("client")) + QStringLiteral("/update.tar");
    const QString folder = firmware ? bed.firmwareFolder(QStringLiteral("2.0"))
                                    : bed.packageFolder(QStringLiteral("kappa"), QStringLiteral("4"), QStringLiteral("true\n"),
                                                        QStringLiteral("true\n"));
    QVERIFY(DrovaneBed::tarUp(folder, archive));
    UpdateTimings timings = idleWorkers();
    timings.stepPauseMs = 5;
    ManualClock clock;
    // Both are atomic because the clock may be read on a worker's thread while the test arms it or
    // looks at the count from its own.
    std::atomic<bool> armed{false};
    std::atomic<int> throws{0};
    clock.onRead = [&armed, &throws] {
        // exchange() reads and clears the flag in one step, so each arming gives exactly one throw
        // even if two threads read the clock at the same moment.
        if (armed.exchange(false)) {
            ++throws;
            throw std::bad_alloc();
        }
    };
    LogCapture log;
    // Declared after the clock and the two atomics, so it is destroyed before them; the updaters
    // read this clock, and its hook refers to both atomics.
    QDrovane drovane(nullptr, timings, clock);
    QStringList received;
    // Each signal becomes one line of words, which lets a single comparison cover the signals,
    // their arguments and their order. The connections use the test object as context, so the
    // lines are added in the test's own thread.
    const auto record = [&received](const QStringList& words) { received << words.join(QLatin1Char(' ')); };
    connect(&drovane, &QDrovane::firmwareCheckResults, this,
            [&](bool valid, const QString& result) { record({"firmwareCheckResults", valid ? "true" : "false", result}); });
    connect(&drovane, &QDrovane::forcedFirmwareChecked, this,
            [&](bool result) { record({"forcedFirmwareChecked", result ? "true" : "false"}); });
    connect(&drovane, &QDrovane::newFirmwareAvailable, this,
            [&](const QString& version) { record({"newFirmwareAvailable", version}); });
    connect(&drovane, &QDrovane::firmwareUpdateState, this,
            [&](const QString& state) { record({"firmwareUpdateState", state}); });
    connect(&drovane, &QDrovane::packageCheckResults, this,
            [&](bool valid, const QString& result) { record({"packageCheckResults", valid ? "true" : "false", result}); });
    connect(&drovane, &QDrovane::forcedPackageChecked, this, [&](const QString& name, bool result) {
        // The package's check result names the archive by its path, which differs from run to run;
        // the placeholder keeps the row's expected text fixed.
        record({"forcedPackageChecked", name == archive ? "<archive>" : name, result ? "true" : "false"});
    });
    connect(&drovane, &QDrovane::newPackageAvailable, this,
            [&](const QString& name, const QString& version) { record({"newPackageAvailable", name, version}); });
    connect(&drovane, &QDrovane::packageUpdateState, this,
            [&](const QString& name, const QString& state) { record({"packageUpdateState", name, state}); });

    const auto state = [&] {
        return firmware ? drovane.firmwareUpdater().currentState() : drovane.packageUpdater().currentState();
    };
    // Looks at both updaters, so the wait below ends when neither has anything left to do.
    const auto busy = [&] { return drovane.firmwareUpdater().isBusy() || drovane.packageUpdater().isBusy(); };
    // The updater passes through state 1 by itself, and a wait for it could come too late, so the
    // clock is armed before the update is requested. It stays in the waiting state until a
    // decision, so there the state is awaited first and the clock armed afterwards.
    if (throwIn == 1)
        armed = true;
    QVERIFY(firmware ? drovane.forceFirmwareUpdate(archive) : drovane.forcePackageUpdate(archive));
    if (throwIn != 1) {
        QTRY_COMPARE_WITH_TIMEOUT(state(), throwIn, 20000);
        armed = true;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!busy(), 20000);
    // The updater may already be idle while its last signal is still on its way to this thread,
    // hence a second wait.
    QTRY_COMPARE_WITH_TIMEOUT(received, expected, StateWaitMs);
    // One throw, and a flag that is down again, show that the failure came from the armed read and
    // not from something else in the update.
    QCOMPARE(throws.load(), 1);
    QVERIFY(!armed);
    // An update that ends by a throw must clean up like a rejected one and must not reboot the
    // board.
    QVERIFY(QDir(firmware ? QFirmwareUpdate::imageFolder() : QPackageUpdate::packageFolder()).isEmpty());
    QVERIFY(bed.calls(QStringLiteral("reboot")).isEmpty());
    QVERIFY2(!log.matching(QStringLiteral("Critical: ")).isEmpty(), qPrintable(log.lines().join('\n')));
}

void DrovaneTest::swappedStickFileChangesNothing_data()
{
    // Covers both ways in: a file a client names and one the scan finds on a stick.
    QTest::addColumn<bool>("forced");
    QTest::newRow("forced through forceUpdate") << true;
    QTest::newRow("found by the scan") << false;
}

// The archive is opened once and read through that descriptor from the hash
// to the extraction: the stick's entry, swapped for a FIFO between the
// opening and the first tar, changes nothing.
void DrovaneTest::swappedStickFileChangesNothing()
{
    QFETCH(bool, forced);
    Watchdog watchdog(60000, "an update from a swapped stick file");
    DrovaneBed bed;
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    const QString archive = forced ? bed.scratch(QStringLiteral("client")) + QStringLiteral("/update.tar")
                                   : bed.firmwareOnStick(QStringLiteral("sda1"));
    QVERIFY(DrovaneBed::tarUp(bed.firmwareFolder(QStringLiteral("2.0")), archive));
    // The FIFO is prepared under the archive's name with ".fifo" added, the name swappingTar moves
    // from. Both lie in the same folder, so the move is a plain rename and takes effect at once.
    QCOMPARE(mkfifo(QFile::encodeName(archive + QStringLiteral(".fifo")).constData(), 0644), 0);
    bed.setFlag(QStringLiteral("swap.target"), archive.toUtf8());
    QVERIFY(bed.standIn(QStringLiteral("tar"), swappingTar));
    UpdateTimings timings = idleWorkers();
    timings.stepPauseMs = 5;
    QDrovane drovane(nullptr, timings);
    QSignalSpy checks(&drovane, &QDrovane::firmwareCheckResults);
    QSignalSpy announced(&drovane, &QDrovane::newFirmwareAvailable);
    if (forced)
        QVERIFY(drovane.forceUpdate(archive));
    else
        QVERIFY(scanned(drovane));
    // Opening the archive by name after the swap would block on a FIFO that nobody writes to, and
    // the announcement would not come.
    QTRY_COMPARE_WITH_TIMEOUT(announced.size(), 1, 20000);
    QCOMPARE(announced.at(0).at(0).toString(), QStringLiteral("2.0"));
    QCOMPARE(checks.at(0).at(1).toString(), QStringLiteral("Success"));
    // The script removes swap.target once it has swapped the files. If the file were still there,
    // the swap would not have happened and the checks above would prove nothing.
    QVERIFY(!QFile::exists(bed.binDir() + QStringLiteral("/swap.target")));
}

void DrovaneTest::forceUpdateAnswersWithinItsLimit_data()
{
    QTest::addColumn<QString>("file");
    // Called over the bus, where another call made during the listing is
    // answered at once; else in this process.
    QTest::addColumn<bool>("overBus");
    // A few kilobytes that expand to 16 GiB: the listing ends at its time
    // limit and the file counts as one tar cannot read.
    QTest::newRow("bzip2 bomb") << "bomb" << false;
    // A listing that never ends is ended at its time limit; the file counts as
    // one tar cannot read, as a package.
    QTest::newRow("listing never ends") << "hangs" << false;
    QTest::newRow("bzip2 bomb, over the bus") << "bomb" << true;
    QTest::newRow("listing never ends, over the bus") << "hangs" << true;
}

void DrovaneTest::forceUpdateAnswersWithinItsLimit()
{
    QFETCH(QString, file);
    QFETCH(bool, overBus);
    DrovaneBed bed;
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    const QString path = bed.scratch(QStringLiteral("client")) + QStringLiteral("/update.tar");
    ManualClock clock;
    if (file == QLatin1String("bomb")) {
        // 16 << 30 is 17,179,869,184 bytes, too much for an int, so the 16 is widened before the
        // shift.
        QVERIFY(DrovaneBed::writeBzip2Bomb(path, qint64(16) << 30));
    } else {
        QVERIFY(DrovaneBed::tarUp(bed.firmwareFolder(), path));
        // The archive itself is proper firmware; it is the listing that does not finish. Sleeping
        // for 60 seconds outlasts both watchdogs, so the call can pass only if the time limit ends
        // the listing.
        QVERIFY(bed.standIn(QStringLiteral("tar"), "#!/bin/sh\nexec sleep 60\n"));
    }
    LogCapture log;
    QDrovane drovane(nullptr, idleWorkers(), clock);
    if (overBus) {
        Watchdog watchdog(20000, "forceUpdate over the bus");
        PrivateBus bus;
        QVERIFY2(bus.isValid(), qPrintable(bus.error()));
        ServiceOnBus service(drovane, bus.address());
        QVERIFY(service.isValid());
        // The listing stays under way until the other call is answered; then
        // each look at the clock takes a second.
        clock.moveAfterHold(1000, 3000);
        // The call returns without waiting for its reply, which leaves forceUpdate under way while
        // the next call is made.
        const QDBusPendingCall forced = service.asyncCall(QStringLiteral("forceUpdate"), {path});
        QElapsedTimer elapsed;
        elapsed.start();
        const QDBusMessage version = service.call(QStringLiteral("getSwVersion"));
        // Measured before the clock is released and in real time, not by the manual clock. If
        // getSwVersion had to queue behind the listing, the 500 ms below would be exceeded.
        const qint64 answeredAfterMs = elapsed.elapsed();
        clock.release();
        QVERIFY2(answeredAfterMs < 500, qPrintable(QString::number(answeredAfterMs)));
        QCOMPARE(version.arguments().value(0).toString(), QStringLiteral("1.5"));
        // The wait turns the event loop, through which the reply to the pending call arrives.
        QTRY_VERIFY_WITH_TIMEOUT(forced.isFinished(), StateWaitMs);
        QCOMPARE(forced.reply().type(), QDBusMessage::ReplyMessage);
        QCOMPARE(forced.reply().arguments().value(0).toBool(), true);
    } else {
        // Each look at the clock takes a second.
        clock.onRead = [&clock] { clock.advance(1000); };
        Watchdog watchdog(10000, "forceUpdate");
        QVERIFY(drovane.forceUpdate(path));
    }
    // Removes the hook before the last checks, so that later reads of the clock no longer move it.
    clock.onRead = nullptr;
    // In both rows the file is taken as a package: tar could not list it, so nothing identifies it
    // as firmware. For the listing that never ends this holds although the archive really contains
    // firmware.
    QVERIFY(!log.matching(QStringLiteral("Force package update")).isEmpty());
    QVERIFY(drovane.packageUpdater().isBusy());
    QVERIFY(!drovane.firmwareUpdater().isBusy());
}

// The class with Q_OBJECT is declared in this source file and not in a header, so the code moc
// generates for it is included below, after the declaration it needs.
KAVREL_TEST_GUILESS_MAIN(DrovaneTest)
#include "tst_drovane.moc"
