// The package updater on a stand-in board: a batch of packages with one
// backup and one reboot, the scripts' verdicts, the refusals, a failed backup
// and a failed reboot.

#include "DrovaneBed.h"
#include "LogCapture.h"
#include "ManualClock.h"
#include "TestRegistry.h"
#include "Watchdog.h"
#include "drovane/QDrovane.h"
#include "drovane/QPackageUpdate.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Steps the updater until its queue and batch are done (or it reboots),
// answering no announcement, so each waits out its decision time.
void drive(QPackageUpdate& update, ManualClock& clock, int limit = 400)
{
    for (int i = 0; i < limit; ++i) {
        // The state is taken before the step, so the loop can tell that this very step was an
        // attempt to reboot and not merely the change into Rebooting.
        const int before = update.currentState();
        update.step();
        // One reboot attempt: it repeats at every step while the system stays up.
        if (before == QPackageUpdate::Rebooting)
            return;
        const int state = update.currentState();
        // Moves the manual clock past the decision time at once, so no real seconds are spent and
        // the updater goes on as if nobody had answered.
        if (state == QPackageUpdate::Waiting)
            clock.advance(10001);
        // Being idle once isn't the end: the next step may take up more work, such as the reboot
        // that closes a batch. Only an updater still idle after that extra step is done. When the
        // limit runs out the function simply returns, and the caller's checks show the failure.
        if (!update.isBusy()) {
            update.step();
            if (!update.isBusy())
                return;
        }
    }
}

// Picks one argument from each recorded signal, in the order of emission. For packageUpdateState,
// argument 0 is the package name and argument 1 the state text.
QStringList texts(const QSignalSpy& spy, int argument)
{
    QStringList result;
    for (const QList<QVariant>& signal : spy)
        result << signal.at(argument).toString();
    return result;
}

} // namespace

class PackageUpdateTest : public QObject
{
    Q_OBJECT
private slots:
    void batchWithOneBackupAndOneReboot();
    void rebootDecision_data();
    void rebootDecision();
    void refusals_data();
    void refusals();
    void failedBackupKeepsTheQueue();
    void failedRebootSwitchReturnsToIdle();
    void failedRebootGivesUp_data();
    void failedRebootGivesUp();
    void rebootThatWentThroughStays();

private:
    // The script appends its tag to a shared log, so the order of the lines there is the order in
    // which the scripts ran. The path stands in single quotes for the shell, and passing all
    // values to one arg() call keeps a percent sign in one of them from being filled in again.
    QString script(const QString& log, const QString& tag, const QString& extra = QString())
    {
        return QStringLiteral("#!/bin/sh\necho %1 >> '%2'\n%3\n").arg(tag, log, extra);
    }
};

void PackageUpdateTest::batchWithOneBackupAndOneReboot()
{
    DrovaneBed bed;
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    // These static fields keep their values from one test to the next, so each test sets them
    // before it makes its updater.
    QDrovane::bootDev = 0;
    QDrovane::currentPartition = 0;
    const QString log = bed.scratch(QStringLiteral("log")) + QStringLiteral("/scripts.log");
    const QString folder = bed.packageFolderOnStick(QStringLiteral("sda1"));
    for (const QString& name : {QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("gamma")}) {
        const QString package = bed.packageFolder(name, QStringLiteral("3.1"), script(log, QStringLiteral("pre-") + name),
                                                  script(log, QStringLiteral("post-") + name));
        QVERIFY(DrovaneBed::tarUp(package, folder + name + QStringLiteral(".tar")));
    }
    // Taken before the update as the reference for the backup: partition 6 must hold exactly these
    // bytes afterwards.
    const QByteArray rootA = bed.imageBytes(5);

    // Declared before the updater and therefore destroyed after it, so the clock is there for the
    // updater's whole life.
    ManualClock clock;
    QPackageUpdate update(nullptr, UpdateTimings(), clock);
    QSignalSpy states(&update, &QPackageUpdate::packageUpdateState);
    QSignalSpy announced(&update, &QPackageUpdate::newPackageAvailable);
    QSignalSpy checks(&update, &QPackageUpdate::packageCheckResults);
    // All three are queued before the first step, so they belong to one batch. Driving the updater
    // between the calls would let the first package finish alone, with a reboot of its own.
    for (const QString& name : {QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("gamma")})
        update.start(folder + name + QStringLiteral(".tar"));
    QVERIFY(update.isBusy());
    drive(update, clock);

    QCOMPARE(texts(checks, 1), QStringList({"Success", "Success", "Success"}));
    QCOMPARE(texts(announced, 0), QStringList({"alpha", "beta", "gamma"}));
    QCOMPARE(texts(announced, 1), QStringList({"3.1", "3.1", "3.1"}));
    const QStringList stateTexts = texts(states, 1);
    // One backup start against three update starts is the proof that the backup is shared by the
    // batch.
    QCOMPARE(stateTexts.count(QStringLiteral("System Backup Started")), 1);
    QCOMPARE(stateTexts.count(QStringLiteral("System Update Started")), 3);
    // At least one progress text is wanted, such as "System Backup 40%"; how many there are
    // depends on the copying, so their number isn't fixed.
    QVERIFY2(!stateTexts.filter(QRegularExpression(QStringLiteral("^System Backup \\d+%$"))).isEmpty(),
             qPrintable(stateTexts.join(", ")));
    QCOMPARE(states.at(0).at(0).toString(), QStringLiteral("alpha"));

    // The running set was copied onto the other one, each target unmounted
    // first and mounted again afterwards.
    QCOMPARE(bed.calls(QStringLiteral("umount")), QStringList({bed.mountPoint(2), bed.mountPoint(6)}));
    QVERIFY(bed.isMounted(2));
    QVERIFY(bed.isMounted(6));
    // Read through the mount points, so this shows that the remounted partitions present the
    // copied content; the marker of set A now appears on the other set's partitions.
    QCOMPARE(fileBytes(bed.mountPoint(2) + QStringLiteral("/marker-A")), QByteArray("A"));
    QCOMPARE(fileBytes(bed.mountPoint(6) + QStringLiteral("/etc/marker")), QByteArray("root of set A"));
    QCOMPARE(bed.imageBytes(6), rootA);

    // The scripts must run in pairs and in queue order: a package's postinstall comes before the
    // preinstall of the next one.
    QCOMPARE(fileBytes(log), QByteArray("pre-alpha\npost-alpha\npre-beta\npost-beta\npre-gamma\npost-gamma\n"));
    for (const QString& name : {QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("gamma")}) {
        QCOMPARE(fileBytes(bed.root() + QStringLiteral("/opt/drovane/packages/") + name + QStringLiteral("/version.txt")),
                 QByteArray("3.1\n"));
        // The payload is unpacked into the root of the running system; the bed stands in for it
        // with its root folder.
        QCOMPARE(fileBytes(bed.root() + QStringLiteral("/usr/share/") + name + QStringLiteral("/data")),
                 "data of " + name.toUtf8());
    }
    QCOMPARE(bed.calls(QStringLiteral("reboot")).size(), 1);
    QCOMPARE(bed.env(QStringLiteral("upgrade_available")), QStringLiteral("1"));
    QCOMPARE(bed.env(QStringLiteral("bootcount")), QStringLiteral("0"));
    QCOMPARE(bed.env(QStringLiteral("mmcpart")), QStringLiteral("1"));
    // The updater's working folder must be empty again once the batch is through.
    QVERIFY(QDir(QPackageUpdate::packageFolder()).isEmpty());
}

void PackageUpdateTest::rebootDecision_data()
{
    QTest::addColumn<QStringList>("postinstalls");
    QTest::addColumn<int>("reboots");
    QTest::addColumn<QStringList>("failures");
    // A reboot is skipped only when each package of the batch asks for that. The second script
    // prints another line first, so the request must also be found after other output.
    QTest::newRow("both ask to stay up") << QStringList{"echo DO_NOT_REBOOT", "echo x; echo DO_NOT_REBOOT"} << 0
                                        << QStringList();
    // One request out of two isn't enough: the other package still needs its reboot, so exactly
    // one follows.
    QTest::newRow("one asks to stay up") << QStringList{"echo DO_NOT_REBOOT", "true"} << 1 << QStringList();
    // Output on standard error counts as a failure even though the script exits with 0, yet the
    // request to stay up still holds.
    QTest::newRow("asks, but complains") << QStringList{"echo DO_NOT_REBOOT; echo warning >&2"} << 0
                                        << QStringList{"Postscript Execution Failed"};
    // Here the postinstall doesn't ask to stay up, and still no reboot may follow, since the
    // package fails at its preinstall and no postinstall failure is reported after it.
    QTest::newRow("preinstall complains") << QStringList{"true"} << 0 << QStringList{"Prescript Execution Failed"};
}

void PackageUpdateTest::rebootDecision()
{
    QFETCH(QStringList, postinstalls);
    QFETCH(int, reboots);
    QFETCH(QStringList, failures);
    DrovaneBed bed;
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    QDrovane::bootDev = 0;
    QDrovane::currentPartition = 0;
    // The failing preinstall is chosen by the row's name, so renaming that row means changing this
    // text too; otherwise the row would run with a preinstall that succeeds.
    const bool preFails = QString::fromLatin1(QTest::currentDataTag()) == QLatin1String("preinstall complains");
    const QString folder = bed.packageFolderOnStick(QStringLiteral("sda1"));
    ManualClock clock;
    QPackageUpdate update(nullptr, UpdateTimings(), clock);
    QSignalSpy states(&update, &QPackageUpdate::packageUpdateState);
    for (int i = 0; i < postinstalls.size(); ++i) {
        const QString name = QStringLiteral("p%1").arg(i);
        const QString package = bed.packageFolder(name, QStringLiteral("1"),
                                                  preFails ? QStringLiteral("echo oops >&2\n") : QStringLiteral("true\n"),
                                                  postinstalls.at(i) + QLatin1Char('\n'));
        QVERIFY(DrovaneBed::tarUp(package, folder + name + QStringLiteral(".tar")));
        // Queues each package as soon as it is built; no step is made until all are in, which
        // keeps them in one batch.
        update.start(folder + name + QStringLiteral(".tar"));
    }
    drive(update, clock);
    QCOMPARE(bed.calls(QStringLiteral("reboot")).size(), reboots);
    QStringList failed;
    // Reduces the recorded states to the failures in their order, so the comparison below also
    // catches a failure that the row doesn't expect.
    for (const QString& text : texts(states, 1)) {
        if (text.endsWith(QLatin1String("Failed")))
            failed << text;
    }
    QCOMPARE(failed, failures);
    QCOMPARE(update.isBusy(), reboots > 0);
    QCOMPARE(bed.env(QStringLiteral("upgrade_available")), reboots ? QStringLiteral("1") : QStringLiteral("0"));
    if (reboots == 0 && failures.isEmpty()) {
        // Counters are back at zero: the next package starts a batch with a backup of its own.
        const QString package = bed.packageFolder(QStringLiteral("next"), QStringLiteral("1"), QStringLiteral("true\n"),
                                                  QStringLiteral("echo DO_NOT_REBOOT\n"));
        QVERIFY(DrovaneBed::tarUp(package, folder + QStringLiteral("next.tar")));
        update.start(folder + QStringLiteral("next.tar"));
        drive(update, clock);
        // The spy has recorded since the first batch, so the total is two: one backup for that
        // batch and one for this package.
        QCOMPARE(texts(states, 1).count(QStringLiteral("System Backup Started")), 2);
    }
}

void PackageUpdateTest::refusals_data()
{
    // The fault names the change made to a good package, and forced chooses between a client's
    // file and one on a stick. The last column says whether the client gets a forced result; it
    // isn't the same as forced, as the row without a package folder shows.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("forced");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("forcedSignal");
    QTest::newRow("no payload") << "nopayload" << false << "Incomplete Package" << false;
    QTest::newRow("two payloads") << "twopayloads" << true << "Package Broken" << true;
    QTest::newRow("signature missing") << "nosig" << true << "Incomplete Package" << true;
    QTest::newRow("script re-signed with SHA-1") << "sha1" << true << "Invalid Signature" << true;
    // Payloads that would install cleanly: only their signatures stop them.
    QTest::newRow("payload changed after signing") << "payloadchanged" << false << "Invalid Signature" << false;
    QTest::newRow("payload signed by another key") << "payloadotherkey" << true << "Invalid Signature" << true;
    // The one forced row without a forced signal: the signatures pass, the file is removed, and
    // the refusal is reported through the check results alone.
    QTest::newRow("no package folder in payload") << "noname" << true << "Package content is incorrect" << false;
    QTest::newRow("same version from a stick") << "same" << false << "Same Version" << false;
    QTest::newRow("rules not matching") << "rules" << true << "Compatibility Check Failed" << true;
    QTest::newRow("member named failsafe") << "failname" << false << "Package Broken" << false;
    QTest::newRow("not a tar archive") << "garbage" << true << "Package Broken" << true;
    QTest::newRow("no such file") << "missing" << true << "Package Broken" << true;
}

void PackageUpdateTest::refusals()
{
    QFETCH(QString, fault);
    QFETCH(bool, forced);
    QFETCH(QString, result);
    QFETCH(bool, forcedSignal);
    DrovaneBed bed;
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    QDrovane::bootDev = 0;
    QDrovane::currentPartition = 0;
    const QString package = bed.packageFolder(QStringLiteral("delta"), QStringLiteral("2"), QStringLiteral("true\n"),
                                              QStringLiteral("true\n"));
    if (fault == QLatin1String("nopayload")) {
        QFile::remove(package + QStringLiteral("/data.tar.gz"));
    } else if (fault == QLatin1String("twopayloads")) {
        // The copy has an upper-case ending and must still count as a second payload. It comes
        // without a signature, but the expected result is "Package Broken", not the "Incomplete
        // Package" of a missing signature.
        QFile::copy(package + QStringLiteral("/data.tar.gz"), package + QStringLiteral("/more.TAR.GZ"));
    } else if (fault == QLatin1String("nosig")) {
        QFile::remove(package + QStringLiteral("/postinstall.sh.sig"));
    } else if (fault == QLatin1String("sha1")) {
        // Signs the script again with the bed's own key, so only the digest differs from an
        // acceptable signature.
        QVERIFY(DrovaneBed::sign(package + QStringLiteral("/preinstall.sh"), {QStringLiteral("-sha1")}));
    } else if (fault == QLatin1String("payloadchanged")) {
        // Builds a new payload with the same layout and version as the signed one and packs it
        // over the old archive. The signature file is left alone, so it no longer fits the bytes.
        const QString payload = bed.scratch(QStringLiteral("changed"));
        QDir().mkpath(payload + QStringLiteral("/opt/drovane/packages/delta"));
        QDir().mkpath(payload + QStringLiteral("/usr/share/delta"));
        QFile version(payload + QStringLiteral("/opt/drovane/packages/delta/version.txt"));
        QVERIFY(version.open(QIODevice::WriteOnly));
        version.write("2\n");
        version.close();
        QFile data(payload + QStringLiteral("/usr/share/delta/data"));
        QVERIFY(data.open(QIODevice::WriteOnly));
        data.write("changed");
        data.close();
        int code = -1;
        DrovaneBed::runTool(QStringLiteral("tar"), {QStringLiteral("-czf"), package + QStringLiteral("/data.tar.gz"),
                                                    QStringLiteral("-C"), payload, QStringLiteral("opt"), QStringLiteral("usr")},
                            &code);
        QCOMPARE(code, 0);
    } else if (fault == QLatin1String("payloadotherkey")) {
        // A fresh RSA key makes a well-formed SHA-256 signature over the unchanged payload. The
        // refusal can then come only from the key, not from the digest or the content.
        const QString key = bed.scratch(QStringLiteral("key")) + QStringLiteral("/other.pem");
        int code = -1;
        DrovaneBed::runTool(QStringLiteral("openssl"), {QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("RSA"),
                                                        QStringLiteral("-pkeyopt"), QStringLiteral("rsa_keygen_bits:2048"),
                                                        QStringLiteral("-out"), key},
                            &code);
        QCOMPARE(code, 0);
        DrovaneBed::runTool(QStringLiteral("openssl"),
                            {QStringLiteral("dgst"), QStringLiteral("-sha256"), QStringLiteral("-sign"), key, QStringLiteral("-out"),
                             package + QStringLiteral("/data.tar.gz.sig"), package + QStringLiteral("/data.tar.gz")},
                            &code);
        QCOMPARE(code, 0);
    } else if (fault == QLatin1String("noname")) {
        const QString payload = bed.scratch(QStringLiteral("flat"));
        QFile file(payload + QStringLiteral("/readme"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        DrovaneBed::runTool(QStringLiteral("tar"), {QStringLiteral("-czf"), package + QStringLiteral("/data.tar.gz"),
                                                    QStringLiteral("-C"), payload, QStringLiteral("readme")});
        // The replaced payload is signed again so that it passes the signature check and reaches
        // the search for the package folder, which "readme" doesn't contain.
        QVERIFY(DrovaneBed::sign(package + QStringLiteral("/data.tar.gz")));
    } else if (fault == QLatin1String("same")) {
        // The root gets version 2 of delta as already installed, the same as in the package. The
        // file is closed when this block ends, before the updater reads it.
        QDir().mkpath(bed.root() + QStringLiteral("/opt/drovane/packages/delta"));
        QFile file(bed.root() + QStringLiteral("/opt/drovane/packages/delta/version.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("2\n");
    } else if (fault == QLatin1String("rules")) {
        QFile file(package + QStringLiteral("/compatibility_rules.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The first rule doesn't fit the board and the second is a broken pattern with an unclosed
        // bracket; neither may count as a match. The file is closed before signing, so the
        // signature covers the bytes on disk.
        file.write("Q9-1011\n[invalid\n");
        file.close();
        QVERIFY(DrovaneBed::sign(file.fileName()));
    } else if (fault == QLatin1String("failname")) {
        // The extra member is empty, so the refusal can come only from its name or its presence,
        // not from its content.
        QFile file(package + QStringLiteral("/failsafe.conf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The location alone makes the difference: start() is called the same way for both, and a file
    // outside the stick's package folder is treated as forced.
    const QString archive = forced ? bed.scratch(QStringLiteral("client")) + QStringLiteral("/pkg.tar")
                                   : bed.packageFolderOnStick(QStringLiteral("sda1")) + QStringLiteral("pkg.tar");
    if (fault == QLatin1String("garbage")) {
        QFile file(archive);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Plain text under a .tar name. For "missing" nothing is written at all, so the updater
        // gets a path without a file.
        file.write("not a tar");
    } else if (fault != QLatin1String("missing")) {
        QVERIFY(DrovaneBed::tarUp(package, archive));
    }

    ManualClock clock;
    QPackageUpdate update(nullptr, UpdateTimings(), clock);
    QSignalSpy checks(&update, &QPackageUpdate::packageCheckResults);
    QSignalSpy forcedChecks(&update, &QPackageUpdate::forcedPackageChecked);
    QSignalSpy announced(&update, &QPackageUpdate::newPackageAvailable);
    update.start(archive);
    drive(update, clock);
    // Exactly one check result per archive: a refusal must be neither repeated nor followed by a
    // second verdict.
    QCOMPARE(checks.size(), 1);
    QCOMPARE(checks.at(0).at(0).toBool(), false);
    QCOMPARE(checks.at(0).at(1).toString(), result);
    QCOMPARE(forcedChecks.size(), forcedSignal ? 1 : 0);
    if (forcedSignal) {
        QCOMPARE(forcedChecks.at(0).at(0).toString(), archive);
        QCOMPARE(forcedChecks.at(0).at(1).toBool(), false);
    }
    QCOMPARE(announced.size(), 0);
    QVERIFY(QDir(QPackageUpdate::packageFolder()).isEmpty());
    QVERIFY(bed.calls(QStringLiteral("reboot")).isEmpty());
    // None of the refused payloads may leave its data file in the root, not even those that would
    // unpack without trouble.
    QVERIFY(!QFile::exists(bed.root() + QStringLiteral("/usr/share/delta/data")));
    // A forced file goes only once its signatures verified.
    const bool signaturesPassed = fault == QLatin1String("noname") || fault == QLatin1String("rules");
    // The "missing" row has no file to look at. A forced "rules" archive must be gone, since its
    // signatures passed, while a forced "sha1" archive stays; files on the stick stay in every
    // row.
    if (fault != QLatin1String("missing"))
        QCOMPARE(QFile::exists(archive), !(forced && signaturesPassed));
}

// A failed backup ends its package only: the next one in the queue follows,
// with a backup of its own, and a forced one is told about its checks.
void PackageUpdateTest::failedBackupKeepsTheQueue()
{
    DrovaneBed bed;
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    QDrovane::bootDev = 0;
    QDrovane::currentPartition = 0;
    bed.setFlag(QStringLiteral("umount.fail"), true);
    const QString folder = bed.packageFolderOnStick(QStringLiteral("sda1"));
    const QString forced = bed.scratch(QStringLiteral("client")) + QStringLiteral("/two.tar");
    ManualClock clock;
    QPackageUpdate update(nullptr, UpdateTimings(), clock);
    QSignalSpy states(&update, &QPackageUpdate::packageUpdateState);
    QSignalSpy forcedChecks(&update, &QPackageUpdate::forcedPackageChecked);
    // Reference for the target partition: the backup fails at unmounting, so not a byte of it may
    // change.
    const QByteArray kernelB = bed.imageBytes(2);
    for (const QString& name : {QStringLiteral("one"), QStringLiteral("two")}) {
        const QString package = bed.packageFolder(name, QStringLiteral("1"), QStringLiteral("true\n"), QStringLiteral("true\n"));
        // Package "one" comes from the stick and "two" from a client, so the same failure is seen
        // for both kinds of source.
        const QString archive = name == QLatin1String("one") ? folder + name + QStringLiteral(".tar") : forced;
        QVERIFY(DrovaneBed::tarUp(package, archive));
        update.start(archive);
    }
    drive(update, clock);
    // The second "System Backup Started" matters: a failed backup must not count as the batch's
    // backup, or "two" would be installed without one.
    QCOMPARE(texts(states, 1), QStringList({"System Backup Started", "Kernel Partition Backup Failed",
                                            "System Backup Started", "Kernel Partition Backup Failed"}));
    QCOMPARE(texts(states, 0), QStringList({"one", "one", "two", "two"}));
    QCOMPARE(forcedChecks.size(), 1);
    QCOMPARE(forcedChecks.at(0).at(0).toString(), forced);
    // True although the package was never installed, because this signal reports the checks and
    // not the installation.
    QCOMPARE(forcedChecks.at(0).at(1).toBool(), true);
    QVERIFY(!update.isBusy());
    QCOMPARE(update.queuedCount(), 0);
    QCOMPARE(bed.imageBytes(2), kernelB);
    QVERIFY(!QFile::exists(bed.root() + QStringLiteral("/usr/share/one/data")));
    QVERIFY(!QFile::exists(bed.root() + QStringLiteral("/usr/share/two/data")));
    QVERIFY(bed.calls(QStringLiteral("reboot")).isEmpty());
}

void PackageUpdateTest::failedRebootSwitchReturnsToIdle()
{
    DrovaneBed::Options options;
    options.images = false;
    DrovaneBed bed(options);
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    QDrovane::bootDev = 0;
    QDrovane::currentPartition = 0;
    bed.setFlag(QStringLiteral("fw_setenv.ignore"), true);
    QPackageUpdate update;
    QSignalSpy states(&update, &QPackageUpdate::packageUpdateState);
    // Goes straight to the reboot stage, so neither packages nor partition images are needed.
    update.setState(QPackageUpdate::Rebooting);
    // The bound leaves room for repeated attempts, yet ends the loop if the updater never gives
    // up; the state check below then fails.
    for (int i = 0; i < 12 && update.currentState() == QPackageUpdate::Rebooting; ++i)
        update.step();
    QCOMPARE(update.currentState(), int(QPackageUpdate::Idle));
    // The switch of the boot variables has to take effect before a reboot is tried. When it
    // doesn't, this one message is sent and the reboot command is never called.
    QCOMPARE(texts(states, 1), QStringList{"Switching Failed"});
    QVERIFY(bed.calls(QStringLiteral("reboot")).isEmpty());
}

void PackageUpdateTest::failedRebootGivesUp_data()
{
    QTest::addColumn<QString>("flag");
    QTest::newRow("reboot fails") << "reboot.fail";
    // Ended at its time limit, each hanging reboot counts as a failed attempt.
    QTest::newRow("reboot hangs") << "reboot.hang";
}

// The reboot after a batch is tried again with the environment written anew;
// when it keeps failing the updater says so, goes idle for good (the batch is
// over) and leaves the running set confirmed to the boot loader.
void PackageUpdateTest::failedRebootGivesUp()
{
    QFETCH(QString, flag);
    DrovaneBed bed;
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    QDrovane::bootDev = 0;
    QDrovane::currentPartition = 0;
    const QString folder = bed.packageFolderOnStick(QStringLiteral("sda1"));
    const QString package = bed.packageFolder(QStringLiteral("omega"), QStringLiteral("1"), QStringLiteral("true\n"),
                                              QStringLiteral("true\n"));
    QVERIFY(DrovaneBed::tarUp(package, folder + QStringLiteral("omega.tar")));
    bed.setFlag(flag, QByteArray());
    ManualClock clock;
    UpdateTimings timings;
    // Set before the updater is made, as the timings go in through its constructor. The short
    // limit cuts off a hanging reboot soon, so several attempts take little real time.
    timings.rebootLimitMs = 200;
    QPackageUpdate update(nullptr, timings, clock);
    QSignalSpy states(&update, &QPackageUpdate::packageUpdateState);
    update.start(folder + QStringLiteral("omega.tar"));
    // Not done with drive(), because that makes one reboot attempt itself. This loop stops on
    // reaching Rebooting, with no attempt used, so the attempts can be counted from the first one.
    for (int i = 0; i < 50 && update.currentState() != QPackageUpdate::Rebooting; ++i) {
        update.step();
        if (update.currentState() == QPackageUpdate::Waiting)
            clock.advance(10001);
    }
    QCOMPARE(update.currentState(), int(QPackageUpdate::Rebooting));
    // The package is already in place before the reboot is tried, so a failed reboot leaves it
    // installed.
    QVERIFY(QFile::exists(bed.root() + QStringLiteral("/usr/share/omega/data")));

    // Each step in Rebooting is one attempt, as the worker makes one every 200 ms.
    {
        // The manual clock has no hold over a hanging process, so this guard limits the real time
        // that the attempts may take.
        Watchdog watchdog(20000, "the attempts to reboot");
        for (int i = 0; i < 8 && update.currentState() == QPackageUpdate::Rebooting; ++i)
            update.step();
    }
    const int attempts = bed.calls(QStringLiteral("reboot")).size();
    QCOMPARE(update.currentState(), int(QPackageUpdate::Idle));
    // More than one call shows that the reboot is tried again; fewer than eight shows that the
    // updater gave up by itself and wasn't merely stopped by the loop above.
    QVERIFY2(attempts > 1 && attempts < 8, qPrintable(QString::number(attempts)));
    // One write of the environment before each attempt and a last one that takes the switch back:
    // three attempts, for example, would give four writes.
    QCOMPARE(bed.calls(QStringLiteral("fw_setenv")).size(), attempts + 1);
    QCOMPARE(texts(states, 1).last(), QStringLiteral("Switching Failed"));
    // The failure must still carry the name of the package, although its installation was finished
    // before the reboot stage.
    QCOMPARE(states.last().at(0).toString(), QStringLiteral("omega"));
    QCOMPARE(bed.env(QStringLiteral("upgrade_available")), QStringLiteral("0"));
    QCOMPARE(bed.env(QStringLiteral("mmcpart")), QStringLiteral("1"));
    // The batch is over: idle stays idle, no further reboot.
    QVERIFY(!update.isBusy());
    // Two steps, since an idle updater can start the reboot of a finished batch on its next step.
    // If the batch were still counted, another attempt would show up in the calls below.
    update.step();
    update.step();
    QCOMPARE(update.currentState(), int(QPackageUpdate::Idle));
    QCOMPARE(bed.calls(QStringLiteral("reboot")).size(), attempts);
}

// Once a reboot went through, the system is going down: the updater stays,
// repeats, and never takes the variables back.
void PackageUpdateTest::rebootThatWentThroughStays()
{
    DrovaneBed::Options options;
    options.images = false;
    DrovaneBed bed(options);
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    QDrovane::bootDev = 0;
    QDrovane::currentPartition = 0;
    // With this value the failure is a passing one: the reboot goes wrong at first and then goes
    // through, so the updater must not give up.
    bed.setFlag(QStringLiteral("reboot.fail"), QByteArray("1"));
    QPackageUpdate update;
    QSignalSpy states(&update, &QPackageUpdate::packageUpdateState);
    update.setState(QPackageUpdate::Rebooting);
    for (int i = 0; i < 6; ++i)
        update.step();
    QCOMPARE(update.currentState(), int(QPackageUpdate::Rebooting));
    // One attempt for each of the six steps: a reboot that went through doesn't end the stage
    // while the system is still up.
    QCOMPARE(bed.calls(QStringLiteral("reboot")).size(), 6);
    // Six writes for six attempts, without the extra one that giving up would add to take the
    // variables back.
    QCOMPARE(bed.calls(QStringLiteral("fw_setenv")).size(), 6);
    QVERIFY(states.isEmpty());
    QCOMPARE(bed.env(QStringLiteral("upgrade_available")), QStringLiteral("1"));
}

KAVREL_TEST_GUILESS_MAIN(PackageUpdateTest)
#include "tst_packageupdate.moc"
