/*
 * Carries one firmware archive from unpacking to reboot as a state machine: start() sets
 * Extracting, and step() runs the work of the state it finds, which then names the next state. The
 * commands resume(), suspend() and reject() change the same state under the mutex while the work
 * itself runs unlocked, so the work leaves its state through setStateIf() and gives way to a
 * command that was faster. The unpacked members lie in imageFolder() from Extracting on; a failed
 * check or copy, a reject() and the end of the root file system's unpacking empty it.
 */
#include "drovane/QFirmwareUpdate.h"

#include "core/platform/Platform.h"
#include "drovane/ArchiveExtractor.h"
#include "drovane/BootEnvironment.h"
#include "drovane/Command.h"
#include "drovane/FileTools.h"
#include "drovane/MountTable.h"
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

const QString rootFsImage = QStringLiteral("vastrel-image-imx6sxsabresd.tar.bz2");

QStringList requiredNames()
{
    QStringList names = QFirmwareUpdate::memberNames();
    // Goes through the fixed list and not through names, which grows in this loop: six members
    // become twelve names, version.txt bringing version.txt.sig and so on.
    for (const QString& name : QFirmwareUpdate::memberNames())
        names.append(name + QStringLiteral(".sig"));
    return names;
}

} // namespace

QFirmwareUpdate::QFirmwareUpdate(QObject* parent, const UpdateTimings& timings, const Clock& clock)
    : QUpdate(parent, timings, clock), verifier(QStringLiteral(":/publickey.pem")), timer(clock)
{
}

const QStringList& QFirmwareUpdate::memberNames()
{
    static const QStringList names{QStringLiteral("version.txt"),        QStringLiteral("compatibility_rules.txt"),
                                   QStringLiteral("zImage"),             QStringLiteral("imx6sx-vastrel.dtb"),
                                   QStringLiteral("imx6sx-vastrel-evt.dtb"), rootFsImage};
    return names;
}

QString QFirmwareUpdate::imageFolder()
{
    return dataFirmwareDir() + QStringLiteral("/image");
}

void QFirmwareUpdate::start(const QString& path)
{
    start(path, nullptr);
}

void QFirmwareUpdate::start(const QString& path, const std::shared_ptr<UpdateArchive>& opened)
{
    QMutexLocker lock(&mutex);
    // One archive at a time: while an update is under way a further start() changes nothing, and
    // the path and archive it brought are dropped.
    if (state != Idle)
        return;
    archivePath = path;
    archive = opened;
    // A path outside the USB storage counts as forced. The flag lets the running version be
    // installed again, adds the forcedFirmwareChecked answers and has the file removed once its
    // signatures hold.
    forced = !isOnUsbStorage(path);
    failedSwitches = 0;
    rebootAccepted = false;
    state = Extracting;
}

bool QFirmwareUpdate::isBusy() const
{
    QMutexLocker lock(&mutex);
    return state != Idle;
}

int QFirmwareUpdate::currentState() const
{
    QMutexLocker lock(&mutex);
    return state;
}

bool QFirmwareUpdate::resume()
{
    QMutexLocker lock(&mutex);
    // While the state is still SuspendRequested this refuses; the next step turns it into
    // Suspended, and from then on resume() works.
    if (state != Waiting && state != Suspended)
        return false;
    state = KernelUpdate;
    return true;
}

bool QFirmwareUpdate::suspend()
{
    QMutexLocker lock(&mutex);
    if (state != Waiting)
        return false;
    // Merely asks for the pause. The timer is used by the steps without a lock, so
    // suspendRequested() restarts it there and not this command, which may come from another
    // thread.
    state = SuspendRequested;
    return true;
}

bool QFirmwareUpdate::reject()
{
    QMutexLocker lock(&mutex);
    if (state != Waiting && state != Suspended)
        return false;
    // Emptied with the lock held: a step whose waiting time has just run out cannot move to
    // KernelUpdate and read the images while they are being deleted.
    cleanDirectory(imageFolder());
    state = Idle;
    archivePath.clear();
    archive.reset();
    return true;
}

void QFirmwareUpdate::setState(int newState)
{
    QMutexLocker lock(&mutex);
    state = newState;
    // Idle gives up the path and the reference to the open archive in the same locked section, so
    // no later update finds what an earlier one left.
    if (newState == Idle) {
        archivePath.clear();
        archive.reset();
    }
}

// Compares and changes under one lock. If it returns false, a command or setState() has changed
// the state meanwhile, and the caller must not announce the move it had planned.
bool QFirmwareUpdate::setStateIf(int expected, int newState)
{
    QMutexLocker lock(&mutex);
    if (state != expected)
        return false;
    state = newState;
    if (newState == Idle) {
        archivePath.clear();
        archive.reset();
    }
    return true;
}

void QFirmwareUpdate::step()
{
    int current;
    {
        // Held just for the copy. Unpacking or formatting can take long, and the commands and
        // isBusy() must get the mutex during that time.
        QMutexLocker lock(&mutex);
        current = state;
    }
    try {
        switch (current) {
        case Extracting: extracting(); break;
        case Validating: validating(); break;
        case Waiting: waiting(); break;
        case Suspended: suspended(); break;
        case SuspendRequested: suspendRequested(); break;
        case KernelUpdate: kernelUpdate(); break;
        case RootFsUpdate: rootFsUpdate(); break;
        case Switching: switching(); break;
        default: break;
        }
    } catch (const std::exception& e) {
        stepFailed(current, e.what());
    } catch (...) {
        stepFailed(current, "unknown exception");
    }
}

void QFirmwareUpdate::stepFailed(int from, const char* what)
{
    // Repeating the step would fail the same way, for ever.
    try {
        qCritical() << "Firmware update step failed:" << what;
        // A step that moved on before it threw, or a command meanwhile, decided already.
        {
            QMutexLocker lock(&mutex);
            if (state != from)
                return;
        }
        switch (from) {
        case Extracting:
        case Validating:
            fail(from, QStringLiteral("Package Broken"), true);
            return;
        case Switching:
            // Does not end the update by itself: below the limit of attempts the state stays
            // Switching and the next step tries again.
            switchAttemptFailed();
            return;
        default:
            break;
        }
        // Reached from KernelUpdate and RootFsUpdate, and from the waiting states, which share the
        // kernel's message.
        cleanDirectory(imageFolder());
        emit firmwareUpdateState(from == RootFsUpdate ? QStringLiteral("Firmware ExtractionFailed")
                                                      : QStringLiteral("Kernel Update Failed"));
    } catch (...) {
        // Not even the report could be made: the update still ends.
    }
    // Also runs after a throw in the report above, so the state cannot stay on a step that keeps
    // failing. Switching is left out because its attempts are counted elsewhere.
    if (from != Switching)
        setStateIf(from, Idle);
}

void QFirmwareUpdate::fail(int from, const QString& checkResult, bool reportForced)
{
    cleanDirectory(imageFolder());
    emit firmwareCheckResults(false, checkResult);
    if (reportForced && forced)
        emit forcedFirmwareChecked(false);
    // Idle comes last, after the folder is emptied and the signals are sent: from here on start()
    // accepts a new archive that unpacks into the same folder.
    setStateIf(from, Idle);
}

void QFirmwareUpdate::extracting()
{
    QString path;
    std::shared_ptr<UpdateArchive> opened;
    {
        QMutexLocker lock(&mutex);
        path = archivePath;
        // Takes the archive out of the shared field, so that the reference ends with this step and
        // not with the whole update.
        opened = std::move(archive);
        archive.reset();
    }
    // Opened here, once, unless the scan or forceUpdate already did.
    if (!opened)
        opened = UpdateArchive::open(path);
    const QString folder = imageFolder();
    ExtractResult result;
    if (opened) {
        const QStringList wanted = requiredNames();
        // The filter wants exact names: the six members and their signatures.
        result = ArchiveExtractor::extract(*opened, folder, [&wanted](const QString& name) { return wanted.contains(name); },
                                           extractLimits());
        opened.reset();
    } else if (QFileInfo(path).isFile()) {
        result.error = QStringLiteral("not a regular file that can be read");
    } else {
        qWarning() << "Firmware not found: " << path;
        // With no file at the path there is nothing to judge, so no firmwareCheckResults is sent;
        // a forced caller still gets its answer.
        if (forced)
            emit forcedFirmwareChecked(false);
        setStateIf(Extracting, Idle);
        return;
    }
    if (!result.ok) {
        qWarning() << "Firmware extraction failed: " << path << ". Error: " << result.error;
        fail(Extracting, QStringLiteral("Package Broken"), true);
        return;
    }
    qInfo() << "Firmware extracted: " << folder;
    setStateIf(Extracting, Validating);
}

void QFirmwareUpdate::validating()
{
    const QString folder = imageFolder();
    // Symbolic links are not listed, so a link that bears a member's name counts as absent.
    const QStringList present = QDir(folder).entryList(QDir::Files | QDir::NoSymLinks);
    bool complete = true;
    // Does not stop at the first gap, so the log names each missing file before the refusal.
    for (const QString& name : requiredNames()) {
        if (!present.contains(name)) {
            qWarning() << "File " << name << " is absent in firmware";
            complete = false;
        }
    }
    if (!complete) {
        qWarning() << "Firmware incomplete";
        fail(Validating, QStringLiteral("Incomplete Package"), true);
        return;
    }
    if (!verifier.hasKey()) {
        qCritical() << "Firmware refused: no signature key is built into this service";
        fail(Validating, QStringLiteral("Invalid Signature"), true);
        return;
    }
    bool valid = true;
    // Must come before version.txt and the compatibility rules are read, as both decide what
    // happens next.
    for (const QString& name : memberNames()) {
        if (!verifier.verify(folder + QLatin1Char('/') + name, folder + QLatin1Char('/') + name + QStringLiteral(".sig"))) {
            qWarning() << "File " << name << " isn't correct";
            valid = false;
        }
    }
    if (!valid) {
        qWarning() << "Firmware incorrect";
        fail(Validating, QStringLiteral("Invalid Signature"), true);
        return;
    }
    if (forced) {
        // A forced file is the client's copy: it goes only once it is known to be ours.
        QString path;
        {
            QMutexLocker lock(&mutex);
            path = archivePath;
        }
        QFile::remove(path);
    }
    newVersion = readFirstLine(folder + QStringLiteral("/version.txt"));
    // A plain comparison for equality, not for newer: with 2.1 running, 2.1 from a stick is
    // refused while 2.2 and 2.0 both go on. A forced file skips the test.
    if (!forced && newVersion == runningVersion()) {
        qInfo() << "Firmware have the same version as running";
        fail(Validating, QStringLiteral("Same Version"), false);
        return;
    }
    if (!checkCompatibility(folder + QStringLiteral("/compatibility_rules.txt"))) {
        qInfo() << "All brand rules do not match";
        fail(Validating, QStringLiteral("Compatibility Check Failed"), true);
        return;
    }
    // Waiting before the announcement, so that an answer to it always finds the update waiting.
    timer.start();
    if (!setStateIf(Validating, Waiting))
        return;
    emit firmwareCheckResults(true, QStringLiteral("Success"));
    if (forced)
        emit forcedFirmwareChecked(true);
    emit newFirmwareAvailable(newVersion);
    qInfo() << "New firmware. Version " << newVersion;
}

void QFirmwareUpdate::waiting()
{
    // No answer counts as consent. If decisionWaitMs were 60000, the update would still wait at
    // 60000 ms and go on at 60001.
    if (timer.elapsed() > timings.decisionWaitMs)
        setStateIf(Waiting, KernelUpdate);
}

void QFirmwareUpdate::suspendRequested()
{
    timer.restart();
    setStateIf(SuspendRequested, Suspended);
}

void QFirmwareUpdate::suspended()
{
    if (timer.elapsed() <= timings.suspendMs)
        return;
    // The new wait gets its full time again. The announcement is repeated only if no resume() or
    // reject() came in between.
    timer.restart();
    if (setStateIf(Suspended, Waiting))
        emit newFirmwareAvailable(newVersion);
}

void QFirmwareUpdate::kernelUpdate()
{
    emit firmwareUpdateState(QStringLiteral("Kernel Update Started"));
    const QString image = imageFolder();
    const QString boot = altBootMountPath();
    // Copies into a bare folder would never reach the kernel partition.
    bool copied = MountTable::isMounted(boot);
    if (!copied) {
        qCritical() << "Kernel partition is not mounted: " << boot;
    } else {
        // From here until all three files are copied the inactive kernel partition is incomplete.
        // The boot choice is not touched before Switching, so a failure here leaves it as it was.
        cleanDirectory(boot);
        for (const QString& name : {QStringLiteral("zImage"), QStringLiteral("imx6sx-vastrel.dtb"),
                                    QStringLiteral("imx6sx-vastrel-evt.dtb")}) {
            if (!copyFileTo(image + QLatin1Char('/') + name, boot + QLatin1Char('/') + name)) {
                copied = false;
                break;
            }
        }
    }
    if (copied) {
        setStateIf(KernelUpdate, RootFsUpdate);
        return;
    }
    cleanDirectory(image);
    emit firmwareUpdateState(QStringLiteral("Kernel Update Failed"));
    setStateIf(KernelUpdate, Idle);
}

void QFirmwareUpdate::rootFsUpdate()
{
    emit firmwareUpdateState(QStringLiteral("RootFs Update Started"));
    const QString image = imageFolder();
    const QString mountPoint = altRootfsMountPath();
    const QString device = altRootfsDevice();
    QString error;
    // The partition is about to be formatted, which must not happen under a mounted file system.
    if (!unmountIfMounted(mountPoint, &error)) {
        cleanDirectory(image);
        qWarning() << "Partition unmount failed: " << mountPoint << ". Error: " << error;
        emit firmwareUpdateState(QStringLiteral("Partition Unmount Failed"));
        setStateIf(RootFsUpdate, Idle);
        return;
    }
    // ext4 on eMMC (0), ext3 for the SD card and for an undefined device.
    const QString type = QDrovane::bootDev == 0 ? QStringLiteral("ext4") : QStringLiteral("ext3");
    if (!formatAndMount(device, mountPoint, type, true)) {
        cleanDirectory(image);
        qWarning() << "Partition mount failed: " << device << " " << mountPoint;
        emit firmwareUpdateState(QStringLiteral("Partition Mount Failed"));
        setStateIf(RootFsUpdate, Idle);
        return;
    }

    // The paths go in as positional parameters, so the shell does not split or interpret them. pv
    // -n reports the percentage as bare numbers while it feeds the archive to tar; 42 becomes
    // "RootFs Update 42%".
    const CommandResult unpack = Command::runScriptWithProgress(
        QStringLiteral("\"$1\" -n -- \"$3\" | \"$2\" -xj -C \"$4\""),
        {Platform::command(QStringLiteral("/usr/bin/pv")), Platform::command(QStringLiteral("/bin/tar")),
         image + QLatin1Char('/') + rootFsImage, mountPoint},
        [this](const QString& percent) {
            const QString message = QStringLiteral("RootFs Update ") + percent + QLatin1Char('%');
            qInfo() << message;
            emit firmwareUpdateState(message);
        },
        timings.unpackDrainMs);
    // Not needed either way: on success the content is in the partition, and a failure ends the
    // update.
    cleanDirectory(image);
    if (unpack.succeeded()) {
        setStateIf(RootFsUpdate, Switching);
        return;
    }
    error = CommandResult::text(unpack.standardOutput + unpack.standardError);
    if (unpack.timedOut)
        error += QStringLiteral(" (still running after its output ended)");
    qWarning() << "Firmware extraction failed. Error: " << error;
    emit firmwareUpdateState(QStringLiteral("Firmware ExtractionFailed"));
    setStateIf(RootFsUpdate, Idle);
}

void QFirmwareUpdate::switching()
{
    // Every step until the system goes down: the environment written anew, then the reboot.
    emit firmwareUpdateState(QStringLiteral("Switching To New Firmware"));
    if (switchPartitionSet(timings.rebootLimitMs)) {
        // The state stays Switching on purpose, so the steps repeat the switch until the system
        // goes down.
        rebootAccepted = true;
        return;
    }
    switchAttemptFailed();
}

void QFirmwareUpdate::switchAttemptFailed()
{
    // Once a reboot went through the system is going down; it must come up in the new set.
    if (rebootAccepted || ++failedSwitches < maxFailedReboots)
        return;
    qCritical() << "Switching failed after" << failedSwitches << "attempts: the running set stays the one to boot";
    // Put back before Idle, so the next boot does not depend on a half-made switch. If
    // maxFailedReboots were 3, two failed attempts would return above and the third would get
    // here.
    restoreRunningSet();
    emit firmwareUpdateState(QStringLiteral("Switching Failed"));
    setStateIf(Switching, Idle);
}
