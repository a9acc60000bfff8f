/*
 * Installs package archives one after another into the running system. start() queues them, and
 * step() takes each through unpacking, checks, a wait for a decision, a backup and the
 * installation, then returns to Idle for the next. Before the first package of a batch is
 * installed, the running partition set is copied over the other one. Once the queue is empty,
 * idle() reboots for the whole batch, unless each installed package said it needs no reboot. The
 * mutex guards the state and the queue; the entry in work, current, is touched by the steps alone
 * and needs no lock.
 */
#include "drovane/QPackageUpdate.h"

#include "core/platform/Platform.h"
#include "drovane/ArchiveExtractor.h"
#include "drovane/BootEnvironment.h"
#include "drovane/Command.h"
#include "drovane/FileTools.h"
#include "drovane/Partitions.h"
#include "drovane/QDrovane.h"
#include "drovane/UpdateArchive.h"
#include "drovane/Versions.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

namespace {

const QStringList fixedNames{QStringLiteral("version.txt"), QStringLiteral("preinstall.sh"),
                             QStringLiteral("postinstall.sh"), QStringLiteral("compatibility_rules.txt")};

bool isPayloadName(const QString& name)
{
    // Case does not matter here: app.tar.gz and APP.TAR.GZ are both payloads. A signature ends in
    // .sig and so is not taken for a payload.
    return name.endsWith(QLatin1String(".tar.gz"), Qt::CaseInsensitive);
}

// The members a package archive may bring: its four files, one payload, their signatures.
bool isPackageMember(QString name)
{
    // Drops one ending of four characters and judges what is left: version.txt.sig passes as
    // version.txt, app.tar.gz.sig as a payload. Several payloads pass this filter; validating()
    // counts them.
    if (name.endsWith(QLatin1String(".sig")))
        name.chop(4);
    return fixedNames.contains(name) || isPayloadName(name);
}

// chmod, cp and the package's scripts fail by crashing or complaining.
bool complained(const CommandResult& result)
{
    // The exit code is not looked at. A script that exits with 1 in silence passes, and one that
    // exits with 0 but writes to standard error fails, so package scripts must keep standard error
    // for real failures.
    return !result.started || result.crashed || !result.standardError.isEmpty();
}

QString stagingFolder()
{
    // Lies inside the package folder. validating() lists plain files there, so this directory does
    // not show up among the members.
    return QPackageUpdate::packageFolder() + QStringLiteral("/temp");
}

} // namespace

QPackageUpdate::QPackageUpdate(QObject* parent, const UpdateTimings& timings, const Clock& clock)
    : QUpdate(parent, timings, clock), verifier(QStringLiteral(":/publickey.pem")), timer(clock)
{
}

QString QPackageUpdate::packageFolder()
{
    return dataFirmwareDir() + QStringLiteral("/package");
}

void QPackageUpdate::clearPackageFolder()
{
    cleanDirectory(packageFolder());
}

void QPackageUpdate::start(const QString& path)
{
    start(path, nullptr);
}

void QPackageUpdate::start(const QString& path, const std::shared_ptr<UpdateArchive>& archive)
{
    QMutexLocker lock(&mutex);
    PackageQueueEntry entry;
    entry.archivePath = path;
    entry.archive = archive;
    entry.forced = !isOnUsbStorage(path);
    // Accepted in any state, unlike a firmware start: the entry waits its turn behind the package
    // in work. Nothing here looks for duplicates, so the same path given twice makes two entries.
    queue.append(entry);
}

bool QPackageUpdate::isBusy() const
{
    QMutexLocker lock(&mutex);
    // Waiting entries count as well, as the state is Idle for a moment between two packages.
    return state != Idle || !queue.isEmpty();
}

int QPackageUpdate::currentState() const
{
    QMutexLocker lock(&mutex);
    return state;
}

int QPackageUpdate::queuedCount() const
{
    QMutexLocker lock(&mutex);
    // The package in work has left the queue already and is not counted.
    return queue.size();
}

bool QPackageUpdate::resume()
{
    QMutexLocker lock(&mutex);
    if (state != Waiting && state != Suspended)
        return false;
    // Goes to the backup even if the batch already has one; backingUp() finds that out and passes
    // straight on.
    state = BackingUp;
    return true;
}

bool QPackageUpdate::suspend()
{
    QMutexLocker lock(&mutex);
    if (state != Waiting)
        return false;
    // The pause begins with the next step, which sets the timer; until then resume() and reject()
    // are refused.
    state = SuspendRequested;
    return true;
}

bool QPackageUpdate::reject()
{
    QMutexLocker lock(&mutex);
    if (state != Waiting && state != Suspended)
        return false;
    // The lock is held while the folder is emptied, so the worker cannot start on the backup and
    // installation of files that are going away.
    clearPackageFolder();
    // Ends this package alone. Queued ones stay, and the next idle() takes the first of them.
    state = Idle;
    return true;
}

void QPackageUpdate::setState(int newState)
{
    QMutexLocker lock(&mutex);
    state = newState;
}

// Lets a step move on only from the state it worked for. On false, another change came first and
// stands.
bool QPackageUpdate::setStateIf(int expected, int newState)
{
    QMutexLocker lock(&mutex);
    if (state != expected)
        return false;
    state = newState;
    return true;
}

void QPackageUpdate::step()
{
    int read;
    {
        QMutexLocker lock(&mutex);
        // A copy, so that the step runs without the lock and start() can queue further archives
        // during a long backup.
        read = state;
    }
    try {
        switch (read) {
        case Idle: idle(); break;
        case Extracting: extracting(); break;
        case Validating: validating(); break;
        case Waiting: waiting(); break;
        case Suspended: suspended(); break;
        case SuspendRequested: suspendRequested(); break;
        case BackingUp: backingUp(); break;
        case Installing: installing(); break;
        case Rebooting: rebooting(); break;
        default: break;
        }
    } catch (const std::exception& e) {
        stepFailed(read, e.what());
    } catch (...) {
        stepFailed(read, "unknown exception");
    }
}

void QPackageUpdate::stepFailed(int from, const char* what)
{
    // Repeating the step would fail the same way, for ever.
    try {
        qCritical() << "Package update step failed:" << what;
        // A step that moved on before it threw, or a command meanwhile, decided already.
        {
            QMutexLocker lock(&mutex);
            if (state != from)
                return;
        }
        switch (from) {
        // Nothing to report or undo: the state is still Idle, and the next step looks at the queue
        // again.
        case Idle:
            return;
        case Extracting:
        case Validating:
            refuse(QStringLiteral("Package Broken"), true);
            return;
        // Counts as one failed attempt, and the state stays Rebooting for another try until the
        // limit is reached.
        case Rebooting:
            rebootAttemptFailed();
            return;
        default:
            break;
        }
        clearPackageFolder();
        emit packageUpdateState(current.name, from == Installing ? QStringLiteral("Package Extraction Failed")
                                                                 : QStringLiteral("Kernel Partition Backup Failed"));
    } catch (...) {
        // Not even the report could be made: the package still ends.
    }
    // Reached after the report or when the report itself threw. Idle has nothing to end, and
    // Rebooting ends through its count of attempts.
    if (from != Idle && from != Rebooting)
        setStateIf(from, Idle);
}

void QPackageUpdate::idle()
{
    QMutexLocker lock(&mutex);
    if (state != Idle)
        return;
    // The queue goes before the reboot, so packages that arrive together share one backup and one
    // reboot.
    if (!queue.isEmpty()) {
        current = queue.takeFirst();
        state = Extracting;
        return;
    }
    if (installedCount > 0) {
        // With three packages installed, three that need no reboot clear both counters and leave
        // the system running; if only two of them said so, the state becomes Rebooting. A package
        // that failed is in neither counter.
        if (installedCount == noRebootCount) {
            installedCount = 0;
            noRebootCount = 0;
        } else {
            failedReboots = 0;
            rebootAccepted = false;
            state = Rebooting;
        }
    }
}

void QPackageUpdate::refuse(const QString& checkResult, bool reportForced)
{
    clearPackageFolder();
    emit packageCheckResults(false, checkResult);
    // Names the archive by its path, since the package's own name is not known before its payload
    // has been unpacked.
    if (reportForced && current.forced)
        emit forcedPackageChecked(current.archivePath, false);
    int read;
    {
        QMutexLocker lock(&mutex);
        read = state;
    }
    // Serves both checking states, so it reads which one it is in and leaves any other state
    // alone.
    if (read == Extracting || read == Validating)
        setStateIf(read, Idle);
}

void QPackageUpdate::extracting()
{
    const QString path = current.archivePath;
    const QString folder = packageFolder();
    // Opened here, once, unless the scan or forceUpdate already did.
    std::shared_ptr<UpdateArchive> archive = std::move(current.archive);
    current.archive.reset();
    if (!archive)
        archive = UpdateArchive::open(path);
    ExtractResult result;
    if (archive)
        result = ArchiveExtractor::extract(*archive, folder, &isPackageMember, extractLimits());
    else if (QFileInfo(path).isFile())
        result.error = QStringLiteral("not a regular file that can be read");
    else
        result.error = QStringLiteral("no such file");
    archive.reset();
    if (!result.ok) {
        qWarning() << "Package extraction failed: " << path << ". Error: " << result.error;
        refuse(QStringLiteral("Package Broken"), true);
        return;
    }
    qInfo() << "Package extracted: " << folder;
    setStateIf(Extracting, Validating);
}

void QPackageUpdate::validating()
{
    const QString folder = packageFolder();
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::NoSymLinks);
    QStringList payloads;
    for (const QString& file : files) {
        if (isPayloadName(file))
            payloads.append(file);
    }
    // No payload means an incomplete package, more than one a broken one. Past these two tests
    // payloads.first() exists and is the only choice.
    if (payloads.isEmpty()) {
        qWarning() << "*tar.gz package file is absent";
        refuse(QStringLiteral("Incomplete Package"), true);
        return;
    }
    if (payloads.size() > 1) {
        qWarning() << "Too many *tar.gz package files";
        refuse(QStringLiteral("Package Broken"), true);
        return;
    }
    current.payloadFile = payloads.first();
    // Five names, the payload being the last at index 4. The signatures below are built from the
    // indexes 0 to 4, which gives ten files to look for; a new fixed name needs another index
    // there.
    const QStringList required = QStringList(fixedNames) << current.payloadFile;
    bool complete = true;
    for (const QString& name : required + QStringList{required.at(0) + ".sig", required.at(1) + ".sig",
                                                      required.at(2) + ".sig", required.at(3) + ".sig",
                                                      required.at(4) + ".sig"}) {
        if (!files.contains(name)) {
            qWarning() << "File " << name << " is absent in package";
            complete = false;
        }
    }
    if (!complete) {
        qWarning() << "Package incomplete";
        refuse(QStringLiteral("Incomplete Package"), true);
        return;
    }
    if (!verifier.hasKey()) {
        qCritical() << "Package refused: no signature key is built into this service";
        refuse(QStringLiteral("Invalid Signature"), true);
        return;
    }
    bool valid = true;
    // Comes before readPackageName(), which unpacks the payload, and before the scripts are run,
    // so none of them is used with a signature that does not match.
    for (const QString& name : required) {
        if (!verifier.verify(folder + QLatin1Char('/') + name, folder + QLatin1Char('/') + name + QStringLiteral(".sig"))) {
            qWarning() << "File " << name << " isn't correct";
            valid = false;
        }
    }
    if (!valid) {
        qWarning() << "Package incorrect";
        refuse(QStringLiteral("Invalid Signature"), true);
        return;
    }
    // A forced file is the client's copy: it goes only once it is known to be ours.
    if (current.forced)
        QFile::remove(current.archivePath);
    current.name = readPackageName();
    if (current.name.isEmpty()) {
        qWarning() << "Package content is incorrect";
        refuse(QStringLiteral("Package content is incorrect"), false);
        return;
    }
    current.version = readFirstLine(folder + QStringLiteral("/version.txt"));
    if (!current.forced) {
        // The version lies in the installed package's own directory, found by the name just read
        // from the payload.
        const QString installed = readFirstLine(Platform::path(QStringLiteral("/opt/drovane/packages/")) + QLatin1Char('/')
                                                + current.name + QStringLiteral("/version.txt"));
        // Looks for the same text, not for an older or newer version: 1.4 over 1.4 is refused,
        // while 1.5 and 1.3 both go on. Forced packages skip this and can be installed again.
        if (installed == current.version) {
            qInfo() << "Package have the same version as running";
            refuse(QStringLiteral("Same Version"), false);
            return;
        }
    }
    if (!checkCompatibility(folder + QStringLiteral("/compatibility_rules.txt"))) {
        qInfo() << "All brand rules do not match";
        refuse(QStringLiteral("Compatibility Check Failed"), true);
        return;
    }
    // Waiting before the announcement, so that an answer to it always finds the package waiting.
    timer.start();
    if (!setStateIf(Validating, Waiting))
        return;
    emit packageCheckResults(true, QStringLiteral("Success"));
    if (current.forced)
        emit forcedPackageChecked(current.archivePath, true);
    emit newPackageAvailable(current.name, current.version);
    qInfo() << "New package. Version " << current.version;
}

QString QPackageUpdate::readPackageName()
{
    const QString staging = stagingFolder();
    QDir().mkpath(staging);
    const QString payload = packageFolder() + QLatin1Char('/') + current.payloadFile;
    // The name is not written in any member; it is the one directory the payload has under
    // opt/drovane/packages, so the payload is unpacked to see it. Content in
    // opt/drovane/packages/radio gives "radio".
    const CommandResult tar = Command::run(QStringLiteral("/bin/tar"),
                                           {QStringLiteral("-zxvf"), payload, QStringLiteral("-C"), staging,
                                            QStringLiteral("--warning=no-timestamp")});
    // Any text on standard error is a failure, even if tar succeeds. That is why timestamp
    // warnings, which tar gives for files dated in the future, are switched off above.
    if (!tar.standardError.isEmpty() || !tar.succeeded()) {
        qWarning() << "Package extraction failed: " << payload << ". Error: " << CommandResult::text(tar.standardError);
        return QString();
    }
    const QStringList folders =
        QDir(staging + QStringLiteral("/opt/drovane/packages/")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // No directory or several leave the name open. The empty string tells validating() to refuse,
    // and that also empties the folder.
    if (folders.isEmpty()) {
        qWarning() << "Package directory is absent";
        return QString();
    }
    if (folders.size() > 1) {
        qWarning() << "Too many directories in one package ";
        return QString();
    }
    qInfo() << "Package name is " << folders.first();
    return folders.first();
}

void QPackageUpdate::waiting()
{
    // Silence means yes: once more than decisionWaitMs has passed, the package goes on as if
    // resume() had been called.
    if (timer.elapsed() > timings.decisionWaitMs)
        setStateIf(Waiting, BackingUp);
}

void QPackageUpdate::suspendRequested()
{
    timer.start();
    setStateIf(SuspendRequested, Suspended);
}

void QPackageUpdate::suspended()
{
    if (timer.elapsed() <= timings.suspendMs)
        return;
    // Starts the decision time anew, and the package is announced again unless a command changed
    // the state first.
    timer.restart();
    if (setStateIf(Suspended, Waiting))
        emit newPackageAvailable(current.name, current.version);
}

void QPackageUpdate::backingUp()
{
    // The batch has its backup already. Another one now would overwrite the copy of the untouched
    // system with one that holds the packages installed so far.
    if (installedCount != 0) {
        setStateIf(BackingUp, Installing);
        return;
    }
    emit packageUpdateState(current.name, QStringLiteral("System Backup Started"));
    const bool setA = QDrovane::currentPartition == 0;
    const auto device = [](int number) { return Platform::path(bootDevicePartition(number)); };
    const auto mountPoint = [](int number) { return Platform::path(bootDeviceMountPoint(number)); };
    // The source is the running set, the target the other one. With set A running, partition 1 is
    // copied to 2 and 5 to 6; with set B it is 2 to 1 and 6 to 5. Swapping a pair would overwrite
    // the running system.
    const int kernelSource = setA ? 1 : 2;
    const int kernelTarget = setA ? 2 : 1;
    const int rootSource = setA ? 5 : 6;
    const int rootTarget = setA ? 6 : 5;
    const QString rootType = QDrovane::bootDev == 0 ? QStringLiteral("ext4") : QStringLiteral("ext3");

    QString failure;
    // The kernel goes first, without progress. If it fails, the much longer work on the root file
    // system is not begun.
    if (!backupPartition(QStringLiteral("vfat"), mountPoint(kernelTarget), device(kernelSource), device(kernelTarget),
                         false)) {
        qWarning() << "Kernel partition backup failed.";
        failure = QStringLiteral("Kernel Partition Backup Failed");
    } else if (!backupPartition(rootType, mountPoint(rootTarget), device(rootSource), device(rootTarget), true)) {
        qWarning() << "RootFS partition backup failed.";
        failure = QStringLiteral("RootFS Partition Backup Failed");
    }
    if (failure.isEmpty()) {
        setStateIf(BackingUp, Installing);
        return;
    }
    // This package ends here; the next in the queue makes a backup of its own,
    // as nothing of the batch is installed yet.
    clearPackageFolder();
    emit packageUpdateState(current.name, failure);
    setStateIf(BackingUp, Idle);
}

bool QPackageUpdate::backupPartition(const QString& fileSystemType, const QString& mountPoint,
                                     const QString& sourceDevice, const QString& targetDevice, bool withProgress)
{
    // dd must never write under a mounted file system.
    QString error;
    if (!unmountIfMounted(mountPoint, &error)) {
        qWarning() << "Umount failed:" << mountPoint << ". Error: " << error;
        return false;
    }
    CommandResult copy;
    if (!withProgress) {
        copy = Command::run(QStringLiteral("/bin/dd"), {QStringLiteral("if=") + sourceDevice,
                                                        QStringLiteral("of=") + targetDevice, QStringLiteral("bs=1M"),
                                                        QStringLiteral("conv=fsync")});
    } else {
        // pv reads from a pipe here and cannot tell how much will come, so it needs the size to
        // work out a percentage. Without a size the backup fails before anything is written.
        const QString size = partitionSize(sourceDevice, timings.partitionSizeLimitMs);
        if (size.isEmpty())
            return false;
        // status=none keeps dd's statistics off standard error, where pv writes its numbers.
        // conv=fsync makes the writing dd wait until the data is on the device, so its success is
        // not just that of a cache.
        copy = Command::runScriptWithProgress(
            QStringLiteral("\"$1\" if=\"$3\" bs=1M status=none | \"$2\" -n --size \"$5\" | \"$1\" of=\"$4\" bs=1M conv=fsync status=none"),
            {Platform::command(QStringLiteral("/bin/dd")), Platform::command(QStringLiteral("/usr/bin/pv")),
             sourceDevice, targetDevice, size},
            [this](const QString& percent) {
                emit packageUpdateState(current.name, QStringLiteral("System Backup ") + percent + QLatin1Char('%'));
            },
            -1);
    }
    if (!copy.succeeded()) {
        qWarning() << "DD failed:" << mountPoint << ". Error: "
                   << CommandResult::text(copy.standardOutput + copy.standardError);
        return false;
    }
    // The copy was made with the target unmounted, so it is mounted again at its usual place. A
    // failure here fails the backup, although the data has been copied.
    const CommandResult mount =
        Command::run(QStringLiteral("/bin/mount"), {QStringLiteral("-t"), fileSystemType, targetDevice, mountPoint});
    if (!mount.standardError.isEmpty() || !mount.succeeded()) {
        qWarning() << "Mount failed:" << mountPoint << ". Error: " << CommandResult::text(mount.standardError);
        return false;
    }
    return true;
}

// Returns an empty string on success and otherwise the text to report as the package's state.
// doNotReboot is written on success alone, so the caller must give it a value first.
QString QPackageUpdate::install(bool* doNotReboot)
{
    const QString folder = packageFolder();
    const QString staging = stagingFolder();
    QDir().mkpath(staging);
    const QString payload = folder + QLatin1Char('/') + current.payloadFile;
    const CommandResult tar = Command::run(QStringLiteral("/bin/tar"),
                                           {QStringLiteral("-zxvf"), payload, QStringLiteral("-C"), staging,
                                            QStringLiteral("--warning=no-timestamp")});
    if (!tar.standardError.isEmpty() || !tar.succeeded()) {
        clearPackageFolder();
        qWarning() << "Package extraction failed: " << payload << ". Error: " << CommandResult::text(tar.standardError);
        return QStringLiteral("Package Extraction Failed");
    }
    // The scripts are those of the package archive itself.
    CommandOptions inFolder;
    // The scripts are called by bare name and run in the package folder, where the other members
    // and the staging folder lie beside them.
    inFolder.workingDirectory = folder;
    // Both scripts are prepared before either runs, so a chmod that fails is noticed while the
    // system is still unchanged.
    for (const QString& script : {QStringLiteral("preinstall.sh"), QStringLiteral("postinstall.sh")}) {
        const CommandResult chmod = Command::run(QStringLiteral("/bin/chmod"), {QStringLiteral("+x"), script}, inFolder);
        if (complained(chmod)) {
            clearPackageFolder();
            qWarning() << "Chmod failed: " << script << ". Error: " << CommandResult::text(chmod.standardError);
            return QStringLiteral("Chmod Failed");
        }
    }
    // Must succeed before anything is copied: its failure leaves the payload in the staging
    // folder.
    const CommandResult pre = Command::run(QStringLiteral("/bin/sh"), {QStringLiteral("preinstall.sh")}, inFolder);
    if (complained(pre)) {
        clearPackageFolder();
        qWarning() << "Prescript execution failed. Error: " << CommandResult::text(pre.standardError);
        return QStringLiteral("Prescript Execution Failed");
    }
    // The "/." at the end of the source copies what is in the staging folder and not the folder
    // itself, so opt/drovane lands in /opt/drovane. With -a, modes, owners and links are kept.
    const CommandResult copy = Command::run(
        QStringLiteral("/bin/cp"), {QStringLiteral("-af"), staging + QStringLiteral("/."), Platform::path(QStringLiteral("/"))},
        inFolder);
    if (complained(copy)) {
        clearPackageFolder();
        qWarning() << "Copying failed. Error: " << CommandResult::text(copy.standardError);
        return QStringLiteral("Copying Failed");
    }
    // Runs after the copy, so it finds the new files in place.
    const CommandResult post = Command::run(QStringLiteral("/bin/sh"), {QStringLiteral("postinstall.sh")}, inFolder);
    qInfo() << CommandResult::text(post.standardOutput);
    if (complained(post)) {
        clearPackageFolder();
        qWarning() << "Postscript execution failed. Error: " << CommandResult::text(post.standardError);
        return QStringLiteral("Postscript Execution Failed");
    }
    *doNotReboot = post.standardOutput.contains("DO_NOT_REBOOT");
    return QString();
}

void QPackageUpdate::installing()
{
    emit packageUpdateState(current.name, QStringLiteral("System Update Started"));
    bool doNotReboot = false;
    const QString failure = install(&doNotReboot);
    // Emptied on success too, since the next package of the queue unpacks into the same folder.
    clearPackageFolder();
    if (!failure.isEmpty()) {
        emit packageUpdateState(current.name, failure);
        setStateIf(Installing, Idle);
        return;
    }
    if (doNotReboot)
        ++noRebootCount;
    // Raised for each success, noRebootCount just for some, so the two are equal only when no
    // installed package needs a reboot. They change before Idle is set, and the next idle() step
    // compares them.
    ++installedCount;
    setStateIf(Installing, Idle);
}

void QPackageUpdate::rebooting()
{
    // Every step until the system goes down: the variables written anew, then
    // the reboot, which waits for them.
    if (setUpgradeAvailable() && rebootSystem(timings.rebootLimitMs)) {
        // The state is not changed, so the steps come back here until the system is down. Failures
        // from now on no longer count.
        rebootAccepted = true;
        return;
    }
    rebootAttemptFailed();
}

void QPackageUpdate::rebootAttemptFailed()
{
    if (rebootAccepted || ++failedReboots < maxFailedReboots)
        return;
    qCritical() << "Reboot failed after" << failedReboots << "attempts: the running set stays confirmed";
    // With a limit of 3, for example, the first two failures return above and the third comes
    // here. The boot choice is put back before the batch is closed.
    restoreRunningSet();
    emit packageUpdateState(current.name, QStringLiteral("Switching Failed"));
    // Both counters must be cleared before Idle, or the next idle() would see installed packages
    // and start the reboot attempts all over again.
    installedCount = 0;
    noRebootCount = 0;
    setStateIf(Rebooting, Idle);
}
