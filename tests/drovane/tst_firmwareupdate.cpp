// The firmware updater on a stand-in board: the whole installation into the
// inactive set, every refusal with its exact text, the waits and the races.

#include "DrovaneBed.h"
#include "LogCapture.h"
#include "ManualClock.h"
#include "TestRegistry.h"
#include "Watchdog.h"
#include "drovane/QDrovane.h"
#include "drovane/QFirmwareUpdate.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <sys/stat.h>

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray digest(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

UpdateTimings fastTimings()
{
    UpdateTimings timings;
    timings.stepPauseMs = 5;
    return timings;
}

// Steps until the updater settles in one of the given states (or gives up).
int stepUntil(QFirmwareUpdate& update, const QList<int>& states, int limit = 50)
{
    for (int i = 0; i < limit; ++i) {
        update.step();
        if (states.contains(update.currentState()))
            break;
    }
    return update.currentState();
}

} // namespace

class FirmwareUpdateTest : public QObject
{
    Q_OBJECT
private slots:
    void installsIntoInactiveSet_data();
    void installsIntoInactiveSet();
    void refusals_data();
    void refusals();
    void forcedArchive_data();
    void forcedArchive();
    void waitAndPostponement();
    void installationFailures_data();
    void installationFailures();
    void rejectAtEndOfWaitWins();
    void failedSwitchReturnsToIdle();
    void failedReboot_data();
    void failedReboot();
    void unpackThatOutlivesItsOutputIsKilled();
    void archiveLimits_data();
    void archiveLimits();
    void swappedArchiveChangesNothing();
};

void FirmwareUpdateTest::installsIntoInactiveSet_data()
{
    QTest::addColumn<bool>("loop");
    QTest::newRow("stand-in mounts") << false;
    QTest::newRow("loop mounts") << true;
}

void FirmwareUpdateTest::installsIntoInactiveSet()
{
    QFETCH(bool, loop);
    if (loop) {
        const QString reason = DrovaneBed::loopUnavailableReason();
        if (!reason.isEmpty())
            QSKIP(qPrintable(QStringLiteral("loop devices unavailable here: ") + reason));
    }
    DrovaneBed::Options options;
    options.mounts = loop ? DrovaneBed::Mounts::Loop : DrovaneBed::Mounts::StandIn;
    DrovaneBed bed(options);
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    QDrovane::bootDev = 0;
    QDrovane::currentPartition = 0;
    QDir().mkpath(QFirmwareUpdate::imageFolder());

    const QString folder = bed.firmwareFolder(QStringLiteral("2.0"));
    const QString archive = bed.firmwareOnStick(QStringLiteral("sda1"));
    // Members stored as "./name" count as top-level members.
    QVERIFY(DrovaneBed::tarUp(folder, archive, {QStringLiteral(".")}));

    ManualClock clock;
    QFirmwareUpdate update(nullptr, fastTimings(), clock);
    QSignalSpy states(&update, &QFirmwareUpdate::firmwareUpdateState);
    QSignalSpy checks(&update, &QFirmwareUpdate::firmwareCheckResults);
    QSignalSpy announced(&update, &QFirmwareUpdate::newFirmwareAvailable);
    update.start(archive);
    QCOMPARE(stepUntil(update, {QFirmwareUpdate::Waiting, QFirmwareUpdate::Idle}), int(QFirmwareUpdate::Waiting));
    QCOMPARE(checks.size(), 1);
    QCOMPARE(checks.at(0).at(1).toString(), QStringLiteral("Success"));
    QCOMPARE(announced.at(0).at(0).toString(), QStringLiteral("2.0"));

    clock.advance(10000);
    update.step();
    QCOMPARE(update.currentState(), int(QFirmwareUpdate::Waiting));
    clock.advance(1);
    QCOMPARE(stepUntil(update, {QFirmwareUpdate::Switching, QFirmwareUpdate::Idle}), int(QFirmwareUpdate::Switching));
    // The system stays up here: each step switches and reboots again.
    update.step();
    update.step();
    QCOMPARE(update.currentState(), int(QFirmwareUpdate::Switching));

    QStringList texts;
    for (const QList<QVariant>& signal : states)
        texts << signal.at(0).toString();
    QCOMPARE(texts.first(), QStringLiteral("Kernel Update Started"));
    QCOMPARE(texts.at(1), QStringLiteral("RootFs Update Started"));
    QVERIFY2(!texts.filter(QRegularExpression(QStringLiteral("^RootFs Update \\d+%$"))).isEmpty(), qPrintable(texts.join(", ")));
    QCOMPARE(texts.last(), QStringLiteral("Switching To New Firmware"));
    QCOMPARE(texts.count(QStringLiteral("Switching To New Firmware")), 2);

    for (const QString& name : {QStringLiteral("zImage"), QStringLiteral("imx6sx-vastrel.dtb"), QStringLiteral("imx6sx-vastrel-evt.dtb")})
        QCOMPARE(digest(fileBytes(bed.mountPoint(2) + QLatin1Char('/') + name)), digest(fileBytes(folder + QLatin1Char('/') + name)));
    // The root partition was formatted afresh: the old set's files are gone, the new root is there.
    QVERIFY(!QFile::exists(bed.mountPoint(6) + QStringLiteral("/etc/marker")) ||
            fileBytes(bed.mountPoint(6) + QStringLiteral("/etc/marker")) == "new root");
    QCOMPARE(fileBytes(bed.mountPoint(6) + QStringLiteral("/etc/version")), QByteArray("2.0\n"));
    QVERIFY(QDir(QFirmwareUpdate::imageFolder()).isEmpty());
    QVERIFY(bed.unmount(6));
    QCOMPARE(bed.imageFile(6, QStringLiteral("etc/marker")), QByteArray("new root"));
    QCOMPARE(QString::fromUtf8(DrovaneBed::runTool(QStringLiteral("blkid"), {QStringLiteral("-o"), QStringLiteral("value"), QStringLiteral("-s"), QStringLiteral("TYPE"), bed.device(6)})).trimmed(), QStringLiteral("ext4"));
    QVERIFY(bed.unmount(2));
    QCOMPARE(digest(bed.imageFile(2, QStringLiteral("zImage"))), digest(fileBytes(folder + QStringLiteral("/zImage"))));

    QCOMPARE(bed.env(QStringLiteral("mmcpart")), QStringLiteral("2"));
    QCOMPARE(bed.env(QStringLiteral("upgrade_available")), QStringLiteral("1"));
    QCOMPARE(bed.env(QStringLiteral("bootcount")), QStringLiteral("0"));
    QCOMPARE(bed.calls(QStringLiteral("fw_setenv")).size(), 2);
    QCOMPARE(bed.calls(QStringLiteral("reboot")).size(), 2);
    // A stick's archive is the user's: it stays.
    QVERIFY(QFile::exists(archive));
}

void FirmwareUpdateTest::refusals_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("logged");
    QTest::newRow("member missing") << "missing" << "Incomplete Package" << "File  \"zImage\"  is absent in firmware";
    QTest::newRow("member in a folder") << "folder" << "Incomplete Package" << "File  \"zImage\"  is absent in firmware";
    QTest::newRow("member spelled otherwise") << "case" << "Incomplete Package" << "File  \"zImage\"  is absent in firmware";
    QTest::newRow("flipped byte") << "flip" << "Invalid Signature" << "File  \"zImage\"  isn't correct";
    QTest::newRow("SHA-1 signature") << "sha1" << "Invalid Signature" << "File  \"version.txt\"  isn't correct";
    QTest::newRow("PSS signature") << "pss" << "Invalid Signature" << "File  \"imx6sx-vastrel.dtb\"  isn't correct";
    QTest::newRow("signature plus line feed") << "linefeed" << "Invalid Signature" << "File  \"zImage\"  isn't correct";
    QTest::newRow("root signed unpacked") << "rootunpacked" << "Invalid Signature" << "isn't correct";
    QTest::newRow("same version") << "same" << "Same Version" << "Firmware have the same version as running";
    QTest::newRow("rules not matching") << "rules" << "Compatibility Check Failed" << "All brand rules do not match";
    QTest::newRow("model number unreadable") << "nomodel" << "Compatibility Check Failed" << "All brand rules do not match";
    QTest::newRow("member is a link") << "symlink" << "Package Broken" << "not a plain file";
    QTest::newRow("member named fail") << "failname" << "Package Broken" << "Firmware extraction failed: ";
    QTest::newRow("not a tar archive") << "garbage" << "Package Broken" << "Firmware extraction failed: ";
    QTest::newRow("size field of 0x7fff...") << "hugesize" << "Package Broken" << "Firmware extraction failed: ";
    QTest::newRow("size field all 0xFF") << "ffsize" << "Package Broken" << "Firmware extraction failed: ";
    QTest::newRow("member name longer than a path") << "longname" << "Package Broken" << "longer than a path";
    // Stored in a few kilobytes, 64 MiB once extracted: more than the data partition holds.
    QTest::newRow("sparse member past the partition") << "sparse" << "Package Broken" << "partition";
}

void FirmwareUpdateTest::refusals()
{
    QFETCH(QString, fault);
    QFETCH(QString, result);
    QFETCH(QString, logged);
    DrovaneBed bed;
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    QDrovane::bootDev = 0;
    QDrovane::currentPartition = 0;
    QDir().mkpath(QFirmwareUpdate::imageFolder());

    QString folder = bed.firmwareFolder(fault == QLatin1String("same") ? QStringLiteral("1.0") : QStringLiteral("2.0"),
                                        fault == QLatin1String("rules") ? QStringLiteral("X9-.*\nQ9-1011\n") : QStringLiteral("Q9-.*\n"));
    const QString archive = bed.firmwareOnStick(QStringLiteral("sda1"));
    QStringList members;
    if (fault == QLatin1String("missing")) {
        QFile::remove(folder + QStringLiteral("/zImage"));
    } else if (fault == QLatin1String("folder")) {
        QDir(folder).mkdir(QStringLiteral("firmware"));
        QFile::rename(folder + QStringLiteral("/zImage"), folder + QStringLiteral("/firmware/zImage"));
    } else if (fault == QLatin1String("case")) {
        QFile::rename(folder + QStringLiteral("/zImage"), folder + QStringLiteral("/ZImage"));
    } else if (fault == QLatin1String("flip")) {
        QFile file(folder + QStringLiteral("/zImage"));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        bytes[100] = char(bytes.at(100) ^ 0x01);
        file.seek(0);
        file.write(bytes);
    } else if (fault == QLatin1String("sha1")) {
        QVERIFY(DrovaneBed::sign(folder + QStringLiteral("/version.txt"), {QStringLiteral("-sha1")}));
    } else if (fault == QLatin1String("pss")) {
        QVERIFY(DrovaneBed::sign(folder + QStringLiteral("/imx6sx-vastrel.dtb"),
                                 {QStringLiteral("-sha256"), QStringLiteral("-sigopt"), QStringLiteral("rsa_padding_mode:pss")}));
    } else if (fault == QLatin1String("linefeed")) {
        QFile file(folder + QStringLiteral("/zImage.sig"));
        QVERIFY(file.open(QIODevice::Append));
        file.write("\n");
    } else if (fault == QLatin1String("rootunpacked")) {
        const QString rootFs = folder + QStringLiteral("/vastrel-image-imx6sxsabresd.tar.bz2");
        DrovaneBed::runTool(QStringLiteral("bzip2"), {QStringLiteral("-dk"), rootFs});
        QVERIFY(DrovaneBed::sign(folder + QStringLiteral("/vastrel-image-imx6sxsabresd.tar")));
        QFile::remove(rootFs + QStringLiteral(".sig"));
        QFile::rename(folder + QStringLiteral("/vastrel-image-imx6sxsabresd.tar.sig"), rootFs + QStringLiteral(".sig"));
        QFile::remove(folder + QStringLiteral("/vastrel-image-imx6sxsabresd.tar"));
    } else if (fault == QLatin1String("nomodel")) {
        QFile::remove(bed.dataFolder() + QStringLiteral("/modelNumber.txt"));
    } else if (fault == QLatin1String("symlink")) {
        QFile::remove(folder + QStringLiteral("/zImage"));
        QFile::link(QStringLiteral("/etc/passwd"), folder + QStringLiteral("/zImage"));
    } else if (fault == QLatin1String("failname")) {
        QFile file(folder + QStringLiteral("/failsafe.conf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (fault == QLatin1String("sparse")) {
        QFile::remove(folder + QStringLiteral("/zImage"));
        QFile file(folder + QStringLiteral("/zImage"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(64 * 1024 * 1024));
    }
    if (fault == QLatin1String("longname") || fault == QLatin1String("sparse")) {
        QStringList arguments{QStringLiteral("--format=pax"), QStringLiteral("--sparse"), QStringLiteral("-cf"), archive,
                              QStringLiteral("-C"), folder};
        if (fault == QLatin1String("longname")) {
            QFile extra(folder + QStringLiteral("/extra"));
            QVERIFY(extra.open(QIODevice::WriteOnly));
            extra.close();
            // A name no file system path can have, given by tar's own rewriting.
            arguments = QStringList{QStringLiteral("--format=gnu"), QStringLiteral("-cf"), archive, QStringLiteral("-C"), folder,
                                    QStringLiteral("--transform"),
                                    QStringLiteral("s,^extra$,notes/") + QString(5000, QLatin1Char('n')) + QLatin1Char(',')};
        }
        arguments += QDir(folder).entryList(QDir::Files);
        int code = 0;
        DrovaneBed::runTool(QStringLiteral("tar"), arguments, &code);
        QCOMPARE(code, 0);
    } else if (fault == QLatin1String("garbage")) {
        QFile file(archive);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(5000, 'x'));
    } else if (fault == QLatin1String("hugesize") || fault == QLatin1String("ffsize")) {
        const QByteArray size = fault == QLatin1String("ffsize") ? QByteArray(12, '\xff')
                                                                 : QByteArray("\x80\0\0\0\x7f\xff\xff\xff\xff\xff\xff\xff", 12);
        QFile file(archive);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(DrovaneBed::tarHeader("version.txt", '0', size) + QByteArray(2048, '\0'));
    } else {
        QVERIFY(DrovaneBed::tarUp(folder, archive, members));
    }
    const QByteArray p2 = digest(bed.imageBytes(2));
    const QByteArray p6 = digest(bed.imageBytes(6));
    const QStringList p2Files = QDir(bed.mountPoint(2)).entryList(QDir::Files);

    LogCapture log;
    ManualClock clock;
    QFirmwareUpdate update(nullptr, fastTimings(), clock);
    QSignalSpy checks(&update, &QFirmwareUpdate::firmwareCheckResults);
    QSignalSpy forcedChecks(&update, &QFirmwareUpdate::forcedFirmwareChecked);
    QSignalSpy announced(&update, &QFirmwareUpdate::newFirmwareAvailable);
    update.start(archive);
    {
        Watchdog watchdog(60000, "the checks of a refused firmware archive");
        QCOMPARE(stepUntil(update, {QFirmwareUpdate::Idle, QFirmwareUpdate::Waiting}), int(QFirmwareUpdate::Idle));
    }
    QCOMPARE(checks.size(), 1);
    QCOMPARE(checks.at(0).at(0).toBool(), false);
    QCOMPARE(checks.at(0).at(1).toString(), result);
    QVERIFY2(!log.matching(logged).isEmpty(), qPrintable(log.lines().join('\n')));
    QCOMPARE(forcedChecks.size(), 0);
    QCOMPARE(announced.size(), 0);
    // Nothing written: partitions, environment, image folder; the stick's file stays.
    QVERIFY(QDir(QFirmwareUpdate::imageFolder()).isEmpty());
    QCOMPARE(digest(bed.imageBytes(2)), p2);
    QCOMPARE(digest(bed.imageBytes(6)), p6);
    QCOMPARE(QDir(bed.mountPoint(2)).entryList(QDir::Files), p2Files);
    QCOMPARE(bed.env(QStringLiteral("mmcpart")), QStringLiteral("1"));
    QVERIFY(bed.calls(QStringLiteral("fw_setenv")).isEmpty());
    QVERIFY(bed.calls(QStringLiteral("reboot")).isEmpty());
    QVERIFY(QFile::exists(archive));
}

void FirmwareUpdateTest::forcedArchive_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("badSignature");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("kept");
    QTest::newRow("same version installs") << "1.0" << false << "Success" << false;
    QTest::newRow("bad signature keeps the file") << "2.0" << true << "Invalid Signature" << true;
}

void FirmwareUpdateTest::forcedArchive()
{
    QFETCH(QString, version);
    QFETCH(bool, badSignature);
    QFETCH(QString, result);
    QFETCH(bool, kept);
    DrovaneBed bed;
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    QDrovane::bootDev = 0;
    QDrovane::currentPartition = 0;
    const QString folder = bed.firmwareFolder(version);
    if (badSignature)
        QVERIFY(DrovaneBed::sign(folder + QStringLiteral("/zImage"), {QStringLiteral("-sha1")}));
    const QString archive = bed.scratch(QStringLiteral("client")) + QStringLiteral("/any name.tar");
    QVERIFY(DrovaneBed::tarUp(folder, archive));

    ManualClock clock;
    QFirmwareUpdate update(nullptr, fastTimings(), clock);
    QSignalSpy checks(&update, &QFirmwareUpdate::firmwareCheckResults);
    QSignalSpy forcedChecks(&update, &QFirmwareUpdate::forcedFirmwareChecked);
    update.start(archive);
    stepUntil(update, {QFirmwareUpdate::Idle, QFirmwareUpdate::Waiting});
    QCOMPARE(checks.at(0).at(1).toString(), result);
    QCOMPARE(forcedChecks.size(), 1);
    QCOMPARE(forcedChecks.at(0).at(0).toBool(), result == QLatin1String("Success"));
    QCOMPARE(QFile::exists(archive), kept);
}

void FirmwareUpdateTest::waitAndPostponement()
{
    DrovaneBed bed;
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    QDrovane::bootDev = 0;
    QDrovane::currentPartition = 0;
    ManualClock clock;
    QFirmwareUpdate update(nullptr, fastTimings(), clock);
    QSignalSpy announced(&update, &QFirmwareUpdate::newFirmwareAvailable);
    const QString archive = bed.firmwareOnStick(QStringLiteral("sda1"));
    QVERIFY(DrovaneBed::tarUp(bed.firmwareFolder(), archive));
    update.start(archive);
    QCOMPARE(stepUntil(update, {QFirmwareUpdate::Waiting, QFirmwareUpdate::Idle}), int(QFirmwareUpdate::Waiting));
    QVERIFY(update.suspend());
    QVERIFY(!update.suspend());
    update.step();
    QCOMPARE(update.currentState(), int(QFirmwareUpdate::Suspended));
    QVERIFY(!update.suspend());
    clock.advance(600000);
    update.step();
    QCOMPARE(update.currentState(), int(QFirmwareUpdate::Suspended));
    clock.advance(1);
    update.step();
    QCOMPARE(update.currentState(), int(QFirmwareUpdate::Waiting));
    QCOMPARE(announced.size(), 2);
    QCOMPARE(announced.at(1).at(0).toString(), QStringLiteral("2.0"));
    clock.advance(10001);
    update.step();
    QCOMPARE(update.currentState(), int(QFirmwareUpdate::KernelUpdate));
}

void FirmwareUpdateTest::installationFailures_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("failure");
    QTest::newRow("root image does not unpack") << "rootfs" << "Firmware ExtractionFailed";
    QTest::newRow("mkfs fails without a word") << "mkfs" << "Partition Mount Failed";
    QTest::newRow("mount fails") << "mount" << "Partition Mount Failed";
    QTest::newRow("root partition stays busy") << "umount" << "Partition Unmount Failed";
    QTest::newRow("kernel partition not mounted") << "kernel" << "Kernel Update Failed";
}

void FirmwareUpdateTest::installationFailures()
{
    QFETCH(QString, fault);
    QFETCH(QString, failure);
    DrovaneBed::Options options;
    if (fault == QLatin1String("kernel"))
        options.mounted = {6};
    DrovaneBed bed(options);
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    QDrovane::bootDev = 0;
    QDrovane::currentPartition = 0;
    const QString folder = bed.firmwareFolder();
    if (fault == QLatin1String("rootfs")) {
        // Signed by the maker, yet broken: only tar's status tells.
        const QString rootFs = folder + QStringLiteral("/vastrel-image-imx6sxsabresd.tar.bz2");
        QFile file(rootFs);
        QVERIFY(file.open(QIODevice::ReadWrite));
        file.resize(file.size() / 2);
        file.close();
        QVERIFY(DrovaneBed::sign(rootFs));
    } else if (fault == QLatin1String("mkfs")) {
        QFile mkfs(bed.binDir() + QStringLiteral("/mkfs.ext4"));
        QVERIFY(mkfs.open(QIODevice::WriteOnly));
        mkfs.write("#!/bin/sh\nexit 1\n");
        mkfs.close();
        mkfs.setPermissions(mkfs.permissions() | QFile::ExeOwner);
    }
    const QString archive = bed.firmwareOnStick(QStringLiteral("sda1"));
    QVERIFY(DrovaneBed::tarUp(folder, archive));
    ManualClock clock;
    QFirmwareUpdate update(nullptr, fastTimings(), clock);
    QSignalSpy states(&update, &QFirmwareUpdate::firmwareUpdateState);
    update.start(archive);
    QCOMPARE(stepUntil(update, {QFirmwareUpdate::Waiting, QFirmwareUpdate::Idle}), int(QFirmwareUpdate::Waiting));
    if (fault == QLatin1String("mount"))
        bed.setFlag(QStringLiteral("mount.fail"), true);
    if (fault == QLatin1String("umount"))
        bed.setFlag(QStringLiteral("umount.fail"), true);
    QVERIFY(update.resume());
    QCOMPARE(stepUntil(update, {QFirmwareUpdate::Idle, QFirmwareUpdate::Switching}), int(QFirmwareUpdate::Idle));
    QCOMPARE(states.last().at(0).toString(), failure);
    QVERIFY(QDir(QFirmwareUpdate::imageFolder()).isEmpty());
    QCOMPARE(bed.env(QStringLiteral("mmcpart")), QStringLiteral("1"));
    QCOMPARE(bed.env(QStringLiteral("upgrade_available")), QStringLiteral("0"));
    QVERIFY(bed.calls(QStringLiteral("fw_setenv")).isEmpty());
    QVERIFY(bed.calls(QStringLiteral("reboot")).isEmpty());
    QVERIFY(!update.isBusy());
}

void FirmwareUpdateTest::rejectAtEndOfWaitWins()
{
    DrovaneBed bed;
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    QDrovane::bootDev = 0;
    QDrovane::currentPartition = 0;
    ManualClock clock;
    QFirmwareUpdate update(nullptr, fastTimings(), clock);
    const QString archive = bed.firmwareOnStick(QStringLiteral("sda1"));
    QVERIFY(DrovaneBed::tarUp(bed.firmwareFolder(), archive));
    update.start(archive);
    QCOMPARE(stepUntil(update, {QFirmwareUpdate::Waiting, QFirmwareUpdate::Idle}), int(QFirmwareUpdate::Waiting));
    clock.advance(10001);
    // The client's reject lands while the step is looking at the time.
    bool rejected = false;
    clock.onRead = [&] {
        if (!rejected)
            rejected = update.reject();
    };
    update.step();
    clock.onRead = nullptr;
    QVERIFY(rejected);
    QCOMPARE(update.currentState(), int(QFirmwareUpdate::Idle));
    QVERIFY(bed.calls(QStringLiteral("fw_setenv")).isEmpty());
}

void FirmwareUpdateTest::failedSwitchReturnsToIdle()
{
    DrovaneBed::Options options;
    options.images = false;
    DrovaneBed bed(options);
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    QDrovane::bootDev = 0;
    QDrovane::currentPartition = 0;
    // The tool passes over what it does not understand and still answers 0.
    bed.setFlag(QStringLiteral("fw_setenv.ignore"), true);
    QFirmwareUpdate update;
    QSignalSpy states(&update, &QFirmwareUpdate::firmwareUpdateState);
    update.setState(QFirmwareUpdate::Switching);
    QCOMPARE(stepUntil(update, {QFirmwareUpdate::Idle}, 12), int(QFirmwareUpdate::Idle));
    QVERIFY(states.size() > 2);
    for (int i = 0; i < states.size() - 1; ++i)
        QCOMPARE(states.at(i).at(0).toString(), QStringLiteral("Switching To New Firmware"));
    QCOMPARE(states.last().at(0).toString(), QStringLiteral("Switching Failed"));
    // Never a reboot with the variables unwritten.
    QVERIFY(bed.calls(QStringLiteral("reboot")).isEmpty());
    QCOMPARE(bed.env(QStringLiteral("mmcpart")), QStringLiteral("1"));
}

void FirmwareUpdateTest::failedReboot_data()
{
    QTest::addColumn<QByteArray>("failures"); // reboot.fail: a count, or empty for every call
    QTest::addColumn<bool>("hangs");
    QTest::addColumn<bool>("givesUp");
    QTest::newRow("reboot fails every time") << QByteArray() << false << true;
    QTest::newRow("reboot fails once") << QByteArray("1") << false << false;
    // Ended at its time limit, each hanging reboot counts as a failed attempt.
    QTest::newRow("reboot hangs") << QByteArray() << true << true;
}

// A reboot that fails is tried again with the environment written anew; when
// it keeps failing the updater says so, goes idle and points the boot loader
// back at the running set, so a later power cycle boots what runs now.
void FirmwareUpdateTest::failedReboot()
{
    QFETCH(QByteArray, failures);
    QFETCH(bool, hangs);
    QFETCH(bool, givesUp);
    DrovaneBed::Options options;
    options.images = false;
    DrovaneBed bed(options);
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    QDrovane::bootDev = 0;
    QDrovane::currentPartition = 0;
    if (hangs)
        bed.setFlag(QStringLiteral("reboot.hang"), true);
    else
        bed.setFlag(QStringLiteral("reboot.fail"), failures);
    ManualClock clock;
    UpdateTimings timings = fastTimings();
    timings.rebootLimitMs = 200;
    QFirmwareUpdate update(nullptr, timings, clock);
    QSignalSpy states(&update, &QFirmwareUpdate::firmwareUpdateState);
    // Where the root file system's unpacking leaves it; nothing before touches the environment.
    update.setState(QFirmwareUpdate::Switching);

    // Each step in Switching is one attempt, as the worker makes one every 200 ms.
    int endState;
    {
        Watchdog watchdog(20000, "the attempts to reboot");
        endState = stepUntil(update, {QFirmwareUpdate::Idle}, 6);
    }
    QStringList texts;
    for (const QList<QVariant>& signal : states)
        texts << signal.at(0).toString();
    const int attempts = bed.calls(QStringLiteral("reboot")).size();
    QCOMPARE(texts.count(QStringLiteral("Switching To New Firmware")), attempts);
    // Every attempt writes the environment before it reboots.
    QCOMPARE(bed.calls(QStringLiteral("fw_setenv")).size(), attempts + (givesUp ? 1 : 0));
    if (givesUp) {
        QCOMPARE(endState, int(QFirmwareUpdate::Idle));
        QVERIFY2(attempts > 1 && attempts < 6, qPrintable(QString::number(attempts)));
        QCOMPARE(texts.last(), QStringLiteral("Switching Failed"));
        QCOMPARE(bed.env(QStringLiteral("mmcpart")), QStringLiteral("1"));
        QCOMPARE(bed.env(QStringLiteral("upgrade_available")), QStringLiteral("0"));
        QCOMPARE(bed.env(QStringLiteral("bootcount")), QStringLiteral("0"));
        // Idle and free for the next archive.
        QVERIFY(!update.isBusy());
        update.start(bed.firmwareOnStick(QStringLiteral("sda1")));
        QCOMPARE(update.currentState(), int(QFirmwareUpdate::Extracting));
    } else {
        // Once a reboot went through, the system is going down: the updater
        // stays and repeats, and never turns the boot loader back.
        QCOMPARE(endState, int(QFirmwareUpdate::Switching));
        QCOMPARE(attempts, 6);
        QVERIFY(!texts.contains(QStringLiteral("Switching Failed")));
        QCOMPARE(bed.env(QStringLiteral("mmcpart")), QStringLiteral("2"));
        QCOMPARE(bed.env(QStringLiteral("upgrade_available")), QStringLiteral("1"));
        QVERIFY(update.isBusy());
    }
}

void FirmwareUpdateTest::unpackThatOutlivesItsOutputIsKilled()
{
    DrovaneBed bed;
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    QDrovane::bootDev = 0;
    QDrovane::currentPartition = 0;
    // A tar that has unpacked, closed its output and hangs.
    const QString tar = bed.binDir() + QStringLiteral("/tar");
    QFile script(tar);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\ncat >/dev/null\nexec >&- 2>&-\nexec sleep 20\n");
    script.close();
    script.setPermissions(script.permissions() | QFile::ExeOwner);
    QDir().mkpath(QFirmwareUpdate::imageFolder());
    QFile image(QFirmwareUpdate::imageFolder() + QStringLiteral("/vastrel-image-imx6sxsabresd.tar.bz2"));
    QVERIFY(image.open(QIODevice::WriteOnly));
    image.write(QByteArray(1000, 'r'));
    image.close();

    UpdateTimings timings = fastTimings();
    timings.unpackDrainMs = 300;
    QFirmwareUpdate update(nullptr, timings);
    QSignalSpy states(&update, &QFirmwareUpdate::firmwareUpdateState);
    update.setState(QFirmwareUpdate::RootFsUpdate);
    QElapsedTimer elapsed;
    elapsed.start();
    update.step();
    QVERIFY(elapsed.elapsed() < 10000);
    QCOMPARE(update.currentState(), int(QFirmwareUpdate::Idle));
    QCOMPARE(states.last().at(0).toString(), QStringLiteral("Firmware ExtractionFailed"));
}

void FirmwareUpdateTest::archiveLimits_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("logged");
    // Each read of the clock takes a second: the headers' listing outlasts its limit.
    QTest::newRow("listing past its time limit") << "listslow" << "time limit";
    // tar never ends; the clock moves a second at each look.
    QTest::newRow("extraction past its time limit") << "tarhangs" << "time limit";
    // tar writes more than the data partition holds, then never ends; the clock stands still.
    QTest::newRow("extraction past the partition") << "tarfloods" << "partition";
    QTest::newRow("archive larger than the partition") << "large" << "larger than";
}

// Listing and extraction end at their time limits and at the size of the data
// partition; the archive then counts as broken, and nothing stays behind.
void FirmwareUpdateTest::archiveLimits()
{
    QFETCH(QString, fault);
    QFETCH(QString, logged);
    DrovaneBed bed;
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    QDrovane::bootDev = 0;
    QDrovane::currentPartition = 0;
    const QString archive = bed.firmwareOnStick(QStringLiteral("sda1"));
    QVERIFY(DrovaneBed::tarUp(bed.firmwareFolder(), archive));
    UpdateTimings timings = fastTimings();
    timings.archiveListLimitMs = 5000;
    timings.archiveExtractLimitMs = 5000;
    ManualClock clock;
    if (fault == QLatin1String("listslow")) {
        clock.onRead = [&clock] { clock.advance(1000); };
    } else if (fault == QLatin1String("tarhangs")) {
        timings.archiveListLimitMs = 3600 * 1000;
        clock.onRead = [&clock] { clock.advance(1000); };
        QVERIFY(bed.standIn(QStringLiteral("tar"), "#!/bin/sh\nexec sleep 60\n"));
    } else if (fault == QLatin1String("tarfloods")) {
        QVERIFY(bed.standIn(QStringLiteral("tar"), "#!/bin/sh\n"
                                                   "while [ $# -gt 0 ]; do [ \"$1\" = -C ] && dir=$2; shift; done\n"
                                                   "head -c 6000000 /dev/zero > \"$dir/zImage\"\n"
                                                   "exec sleep 60\n"));
    } else if (fault == QLatin1String("large")) {
        // Zeros after the end of the archive: still a valid one, only larger than the partition.
        QFile file(archive);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(QFileInfo(bed.device(4)).size() + 1));
    }

    LogCapture log;
    QFirmwareUpdate update(nullptr, timings, clock);
    QSignalSpy checks(&update, &QFirmwareUpdate::firmwareCheckResults);
    update.start(archive);
    {
        Watchdog watchdog(20000, "the extraction of a firmware archive");
        update.step();
    }
    clock.onRead = nullptr;
    QCOMPARE(update.currentState(), int(QFirmwareUpdate::Idle));
    QCOMPARE(checks.size(), 1);
    QCOMPARE(checks.at(0).at(1).toString(), QStringLiteral("Package Broken"));
    QVERIFY2(!log.matching(logged).isEmpty(), qPrintable(log.lines().join('\n')));
    QVERIFY(QDir(QFirmwareUpdate::imageFolder()).isEmpty());
    QVERIFY(QFile::exists(archive));
}

// The archive is read through the one descriptor opened at the start: an
// entry swapped on the stick for a FIFO between the opening and tar changes
// nothing, and tar never opens the stick's path.
void FirmwareUpdateTest::swappedArchiveChangesNothing()
{
    DrovaneBed bed;
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    QDrovane::bootDev = 0;
    QDrovane::currentPartition = 0;
    const QString archive = bed.firmwareOnStick(QStringLiteral("sda1"));
    QVERIFY(DrovaneBed::tarUp(bed.firmwareFolder(QStringLiteral("2.0")), archive));
    QCOMPARE(mkfifo(QFile::encodeName(archive + QStringLiteral(".fifo")).constData(), 0644), 0);
    QFile target(bed.binDir() + QStringLiteral("/swap.target"));
    QVERIFY(target.open(QIODevice::WriteOnly));
    target.write(archive.toUtf8());
    target.close();
    // The first tar to run finds the FIFO where the archive was.
    QVERIFY(bed.standIn(QStringLiteral("tar"), "#!/bin/sh\n"
                                               "dir=${0%/*}\n"
                                               "if [ -e \"$dir/swap.target\" ]; then\n"
                                               "  target=$(cat \"$dir/swap.target\")\n"
                                               "  mv \"$target.fifo\" \"$target\" && rm \"$dir/swap.target\"\n"
                                               "fi\n"
                                               "exec /bin/tar \"$@\"\n"));

    ManualClock clock;
    QFirmwareUpdate update(nullptr, fastTimings(), clock);
    QSignalSpy checks(&update, &QFirmwareUpdate::firmwareCheckResults);
    QSignalSpy announced(&update, &QFirmwareUpdate::newFirmwareAvailable);
    update.start(archive);
    {
        Watchdog watchdog(20000, "the extraction of a swapped archive");
        QCOMPARE(stepUntil(update, {QFirmwareUpdate::Waiting, QFirmwareUpdate::Idle}), int(QFirmwareUpdate::Waiting));
    }
    QVERIFY(!QFile::exists(target.fileName()));
    QVERIFY(QFileInfo(archive).exists() && !QFileInfo(archive).isFile());
    QCOMPARE(checks.at(0).at(1).toString(), QStringLiteral("Success"));
    QCOMPARE(announced.at(0).at(0).toString(), QStringLiteral("2.0"));
}

KAVREL_TEST_GUILESS_MAIN(FirmwareUpdateTest)
#include "tst_firmwareupdate.moc"
