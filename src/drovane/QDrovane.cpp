/*
 * Runs the update service: a single-shot timer starts scans of the sticks, and new archives go to
 * a firmware or a package updater, each stepped by a worker thread of its own. Archives are hashed
 * and listed in pool jobs, whose results return to the main thread; scans are applied and updates
 * started there, so the busy flags and hash lists need no lock. The constructor settles boot
 * device, running set and partitions in that order before it starts the workers. If one of these
 * fails it returns without workers, and scans and forced updates then start nothing.
 */
#include "drovane/QDrovane.h"

#include "core/platform/Platform.h"
#include "drovane/BootEnvironment.h"
#include "drovane/Command.h"
#include "drovane/FileTools.h"
#include "drovane/Partitions.h"
#include "drovane/UpdateArchive.h"
#include "drovane/Versions.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>
#include <exception>
#include <limits>

// What one scan found on the sticks, read beside the main thread, in the
// order the scan met it.
struct ScanResult
{
    enum Kind { Checking, FirmwareNotFound, FirmwareKnown, NewFirmware, PackageKnown, NewPackage, TooLarge };
    // The archive and digest are filled in only for NewFirmware and NewPackage; the other kinds
    // carry at most a path for the log.
    struct Event
    {
        Kind kind;
        QString path;
        std::shared_ptr<UpdateArchive> archive;
        QByteArray digest;
    };
    QVector<Event> events;
    // Only a scan that looked at everything may stand for these sticks later.
    bool lookedAtAll = true;
    // Stays false when the scan was stopped or its job threw; applyScan then drops the events and
    // leaves the sticks for a later scan. A scan cut short by new firmware is complete.
    bool complete = false;
};

// A forceUpdate call over the bus while its archive is listed. Its deadline
// counts from the call's arrival, however long the listing waited for a
// thread; whichever comes first, the listing's end or the deadline, answers it
// on the main thread, and the listing stops once the call is answered.
struct ForcedListing
{
    ForcedListing(const QString& filename, const std::shared_ptr<UpdateArchive>& archive, qint64 deadlineMs,
                  const QDBusMessage& request, const QDBusConnection& bus)
        : filename(filename), archive(archive), deadlineMs(deadlineMs), request(request), bus(bus)
    {
    }

    const QString filename;
    const std::shared_ptr<UpdateArchive> archive;
    const qint64 deadlineMs;
    const QDBusMessage request;
    const QDBusConnection bus;
    QTimer* deadline = nullptr;     // main thread only
    // Both the main thread and the listing's thread read it. Whoever gets false back from
    // exchange(true) sends the reply, so a call is answered once.
    std::atomic<bool> answered{false};
};

// 0 stands for mmcblk0, 1 for mmcblk2 and 2 for not known.
int QDrovane::bootDev = 2;
// 0 is set A, root on partition 5; 1 is set B, root on partition 6; 2 means not known, and nothing
// may be written or switched then.
int QDrovane::currentPartition = 2;

namespace {

const QString firmwareArchive = QStringLiteral("vastrel/firmware/vastrel-firmware-imx6sxsabresd.tar");
const QString packageFolderOnStick = QStringLiteral("vastrel/package/");

QString usbStorage()
{
    return Platform::path(QStringLiteral("/media/usbstorage")) + QLatin1Char('/');
}

QFileInfoList packageArchives(const QString& folder)
{
    // The name matches in any case; the order is by name as it stands.
    return QDir(folder).entryInfoList({QStringLiteral("*.tar")}, QDir::Files, QDir::Name);
}

// Opens, measures and hashes the sticks' archives in scan order; an archive
// larger than the data partition is never read.
ScanResult readSticks(const QStringList& sticks, QList<QByteArray> known, qint64 partitionBytes,
                      const std::atomic<bool>& stop)
{
    // known is this job's own copy, so it can grow during the scan without touching the main
    // thread's list.
    ScanResult result;
    const auto add = [&result](ScanResult::Kind kind, const QString& path = QString(),
                               const std::shared_ptr<UpdateArchive>& archive = nullptr,
                               const QByteArray& digest = QByteArray()) {
        result.events.append({kind, path, archive, digest});
    };
    for (const QString& stick : sticks) {
        const QString firmware = usbStorage() + stick + QLatin1Char('/') + firmwareArchive;
        const QFileInfo firmwareInfo(firmware);
        if (firmwareInfo.exists()) {
            add(ScanResult::Checking);
            const std::shared_ptr<UpdateArchive> archive = UpdateArchive::open(firmware);
            // A negative partitionBytes means the size could not be read, and no limit applies
            // then.
            const QByteArray digest = archive && (partitionBytes < 0 || archive->size() <= partitionBytes)
                                          ? archive->md5(stop)
                                          : QByteArray();
            // Tested before the digest is judged: a hash broken off by stop says nothing about the
            // file.
            if (stop)
                return result;
            // New firmware ends the scan at once. Packages and sticks not reached yet get their
            // turn later, because applyScan does not store the fingerprint in this case.
            if (archive && !digest.isEmpty() && !known.contains(digest)) {
                add(ScanResult::NewFirmware, firmware, archive, digest);
                result.complete = true;
                return result;
            }
            // A digest that gets this far is a known one. Without a digest, size is asked before
            // readability, so an archive skipped for its size is not reported as missing.
            if (!digest.isEmpty()) {
                add(ScanResult::FirmwareKnown);
            } else if (archive && partitionBytes >= 0 && archive->size() > partitionBytes) {
                add(ScanResult::TooLarge, firmware);
            } else {
                add(ScanResult::FirmwareNotFound, firmware);
                // A FIFO or a device stays what it is; a file that did not open may open next time.
                if (firmwareInfo.isFile())
                    result.lookedAtAll = false;
            }
        }
        const QString folder = usbStorage() + stick + QLatin1Char('/') + packageFolderOnStick;
        for (const QFileInfo& package : packageArchives(folder)) {
            const QString path = folder + package.fileName();
            const std::shared_ptr<UpdateArchive> archive = UpdateArchive::open(path);
            // Too large still counts as looked at: the file is not tried again until the sticks'
            // fingerprint changes.
            if (archive && partitionBytes >= 0 && archive->size() > partitionBytes) {
                add(ScanResult::TooLarge, path);
                continue;
            }
            const QByteArray digest = archive ? archive->md5(stop) : QByteArray();
            if (stop)
                return result;
            // A package that cannot be read leaves no event; for a regular file the missing
            // fingerprint brings the next scan back to it.
            if (digest.isEmpty()) {
                if (QFileInfo(path).isFile())
                    result.lookedAtAll = false;
                continue;
            }
            if (known.contains(digest)) {
                add(ScanResult::PackageKnown);
                continue;
            }
            // The same package on two sticks is therefore handed over once; the second copy is
            // reported as known.
            known.append(digest);
            add(ScanResult::NewPackage, path, archive, digest);
        }
    }
    result.complete = true;
    return result;
}

// forceUpdate's test: does a line of the archive's listing mention the
// kernel? tar gets the open archive as its standard input and opens it as
// "/dev/stdin", a file of its own: the same file whatever the stick's entry
// has become since, and one whose compression tar recognises as it would
// under its path. A listing that does not end (a compressed bomb) is ended at
// its deadline (then late is set), or as soon as keepGoing says so.
bool listsKernel(const UpdateArchive& archive, const Clock& clock, qint64 deadlineMs,
                 const std::function<bool()>& keepGoing, bool* late)
{
    static const QByteArray kernel("zImage");
    bool found = false;
    // Keeps the last five bytes of what was read, so a name split between chunks is found: "zIm"
    // and then "age" join to "zImage". Five bytes are too few to hold the whole name.
    QByteArray tail;
    *late = false;
    CommandOptions options;
    options.inputDescriptor = archive.descriptor();
    options.lowPriority = true;
    options.onOutput = [&](const QByteArray& chunk) {
        tail += chunk;
        found = found || tail.contains(kernel);
        tail = tail.right(kernel.size() - 1);
    };
    // Asked while tar runs. A first hit ends the listing early, since further lines cannot change
    // the answer.
    options.keepGoing = [&] {
        *late = clock.nowMs() > deadlineMs;
        return !found && !*late && keepGoing();
    };
    // tar's status is not looked at: an archive it cannot list simply has no hit and is treated as
    // a package.
    Command::run(QStringLiteral("/bin/tar"), {QStringLiteral("-tv"), QStringLiteral("-f"), QStringLiteral("/dev/stdin")}, options);
    // The deadline may pass between the hit and the end of tar; the answer is known by then, so
    // the listing does not count as cut.
    if (found)
        *late = false;
    return found;
}

void warnListingCut(const QString& path)
{
    qWarning() << "Listing of the update file stopped at its time limit: " << path;
}

// switchToAltFirmware's one attempt.
bool switchSets(int rebootLimitMs)
{
    if (switchPartitionSet(rebootLimitMs))
        return true;
    // Refused means nothing changed: a later power cycle boots what runs now.
    restoreRunningSet();
    return false;
}

QString firstCmdlineLine()
{
    QFile file(Platform::path(QStringLiteral("/proc/cmdline")));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readLine());
}

} // namespace

QDrovane::QDrovane(QObject* parent, const UpdateTimings& timings, const Clock& clock)
    : QObject(parent)
    , firmwareUpdate(nullptr, timings, clock)
    , packageUpdate(nullptr, timings, clock)
    , timings(timings)
    , clock(clock)
{
    // Whatever the processor count: a scan's hashing and a reboot side by side,
    // and listings apart from both, so the scan never waits behind them.
    jobs.setMaxThreadCount(2);
    // A ninth listing waits for a thread while its deadline runs on.
    listings.setMaxThreadCount(8);
    // These are statics, so a second object in the same process has to put them back to "not
    // known" before it detects anything.
    bootDev = 2;
    currentPartition = 2;

    connect(&scanTimer, &QTimer::timeout, this, &QDrovane::run);
    scanTimer.setInterval(timings.scanIntervalMs);
    // Single shot, so ticks cannot pile up behind a long scan. In return, each way out of run()
    // and applyScan() has to start the timer again, unless a scan is still under way.
    scanTimer.setSingleShot(true);
    scanTimer.start();

    // Signals that an updater emits on its worker thread arrive queued on this object's thread, so
    // the handlers run beside no other main-thread code.
    connect(&firmwareUpdate, &QFirmwareUpdate::newFirmwareAvailable, this, &QDrovane::newFirmwareAvailableHandler);
    connect(&firmwareUpdate, &QFirmwareUpdate::forcedFirmwareChecked, this, &QDrovane::forcedFirmwareCheckedHandler);
    connect(&firmwareUpdate, &QFirmwareUpdate::firmwareUpdateState, this, &QDrovane::firmwareUpdateStateHandler);
    connect(&firmwareUpdate, &QFirmwareUpdate::firmwareCheckResults, this, &QDrovane::firmwareCheckResultsHandler);
    connect(&packageUpdate, &QPackageUpdate::newPackageAvailable, this, &QDrovane::newPackageAvailableHandler);
    connect(&packageUpdate, &QPackageUpdate::forcedPackageChecked, this, &QDrovane::forcedPackageCheckedHandler);
    connect(&packageUpdate, &QPackageUpdate::packageUpdateState, this, &QDrovane::packageUpdateStateHandler);
    connect(&packageUpdate, &QPackageUpdate::packageCheckResults, this, &QDrovane::packageCheckResultsHandler);

    // Comes first because the partition names used by the next two checks are built from bootDev.
    detectBootDevice();
    if (bootDev == 2) {
        qCritical() << "Failed to start firmware update manager. Undef boot dev.";
        return;
    }
    const QString mmcpart = getBootEnv(QStringLiteral("mmcpart"));
    // A set that contradicts the kernel's root would make the service write over the running one.
    if (mmcpart == QLatin1String("Undefined") || !bootConsistentWith(mmcpart)) {
        qCritical() << "Failed to start firmware update manager. Wrong environment.";
        return;
    }
    // "1" is set A; any other value that passed the checks is set B. It must be set before the
    // partitions are prepared, which picks the set that is not running.
    currentPartition = mmcpart == QLatin1String("1") ? 0 : 1;
    if (!s_setupPartitions()) {
        qCritical() << "Failed to start firmware update manager. Wrong partition table.";
        return;
    }
    // Reached only once the environment and the partitions were accepted; a start that gave up
    // leaves the environment alone.
    clearUpgradeAvailable();
    // The workers start last, so no step can run before the sets are known and the work folders
    // are made.
    firmwareThread = startWorker(firmwareUpdate);
    packageThread = startWorker(packageUpdate);
}

QDrovane::~QDrovane()
{
    // Set before the waits: hashing and listing poll it and end early, and without it the waits
    // below could last as long as the longest archive takes. clear() drops jobs that have not
    // begun; the others use this object and must be over before its members go.
    stopJobs = true;
    listings.clear();
    jobs.clear();
    listings.waitForDone();
    jobs.waitForDone();
    // Both workers are told before either is waited for, so their last steps finish side by side.
    for (QThread* thread : {firmwareThread.get(), packageThread.get()}) {
        if (thread)
            thread->requestInterruption();
    }
    {
        // A worker holds this mutex from its test of stopping until it sleeps, so the wake-up
        // cannot fall between the two and leave it sleeping out its pause.
        QMutexLocker lock(&pauseMutex);
        stopping = true;
        pauseEnded.wakeAll();
    }
    // A step under way is not broken off from here: wait() returns when step() does and the loop
    // sees the interruption.
    for (QThread* thread : {firmwareThread.get(), packageThread.get()}) {
        if (thread)
            thread->wait();
    }
    firmwareThread.reset();
    packageThread.reset();
}

// work runs in the pool and returns what is to be done on the main thread. If it throws or returns
// nothing, ifFailed runs there instead, so the caller can rely on one of the two to reset flags
// and send replies.
void QDrovane::runJob(QThreadPool& pool, const std::function<std::function<void()>()>& work,
                      const std::function<void()>& ifFailed)
{
    pool.start([this, work, ifFailed] {
        std::function<void()> answer;
        try {
            answer = work();
        } catch (const std::exception& e) {
            qCritical() << "Update service job failed:" << e.what();
        } catch (...) {
            qCritical() << "Update service job failed";
        }
        // Queued on purpose: the pool thread must not touch the service's state itself. Calls
        // still queued when this object is destroyed are dropped by Qt.
        QMetaObject::invokeMethod(this, answer ? answer : ifFailed, Qt::QueuedConnection);
    });
}

std::unique_ptr<QThread> QDrovane::startWorker(QUpdate& update)
{
    const int pause = timings.stepPauseMs;
    std::unique_ptr<QThread> thread(QThread::create([this, &update, pause] {
        // An exception ends only the step it came from; the loop pauses and calls step() again.
        // Uncaught, it would end the whole process.
        while (!QThread::currentThread()->isInterruptionRequested()) {
            try {
                update.step();
            } catch (const std::exception& e) {
                qCritical() << "Update step failed:" << e.what();
            } catch (...) {
                qCritical() << "Update step failed";
            }
            QMutexLocker lock(&pauseMutex);
            // The wait gives up the mutex while it sleeps and returns after the pause or on the
            // destructor's wakeAll(), whichever comes first.
            if (!stopping)
                pauseEnded.wait(&pauseMutex, ulong(pause));
        }
    }));
    thread->start();
    return thread;
}

void QDrovane::detectBootDevice()
{
    QFile file(Platform::path(QStringLiteral("/proc/cmdline")));
    if (!file.open(QIODevice::ReadOnly))
        return;
    // "root=/dev/mmcblk2p5 rw" splits into "root=" and "2p5 rw"; the 2 sets bootDev to 1. Only the
    // first such device in the line counts, and with none bootDev stays 2, which ends the
    // start-up.
    const QStringList pieces = QString::fromUtf8(file.readLine()).split(QStringLiteral("/dev/mmcblk"));
    if (pieces.size() < 2 || pieces.at(1).isEmpty())
        return;
    if (pieces.at(1).startsWith(QLatin1Char('0')))
        bootDev = 0;
    else if (pieces.at(1).startsWith(QLatin1Char('2')))
        bootDev = 1;
}

bool QDrovane::bootConsistentWith(const QString& mmcpart) const
{
    // Partition 0 serves only to build the name: "/dev/mmcblk2p0" loses its last character and
    // leaves "root=/dev/mmcblk2p" as the prefix.
    const QString prefix = QStringLiteral("root=") + bootDevicePartition(0).chopped(1);
    const QStringList words = firstCmdlineLine().split(QRegExp(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        if (!word.startsWith(prefix))
            continue;
        // For "root=/dev/mmcblk2p6" this is "6", which agrees with set B and contradicts an
        // mmcpart of "1". The whole rest of the word is compared, so "56" matches neither set.
        const QString number = word.mid(prefix.size());
        if (mmcpart == QLatin1String("1"))
            return number == QLatin1String("5");
        return number == QLatin1String("6");
    }
    // A root given in another form, such as a UUID, cannot contradict the environment and is let
    // through.
    return true;
}

bool QDrovane::s_setupPartitions()
{
    // With bootDev 0 nothing is mounted or formatted here; only the work folders are made.
    if (bootDev == 1) {
        const bool setA = currentPartition == 0;
        const auto prepare = [](int number, const QString& type) {
            return formatAndMount(Platform::path(bootDevicePartition(number)),
                                  Platform::path(bootDeviceMountPoint(number)), type, false);
        };
        // With set A running this prepares 2, 6 and 4, with set B 1, 5 and 4. The first failure
        // stops the rest.
        if (!prepare(setA ? 2 : 1, QStringLiteral("vfat")) || !prepare(setA ? 6 : 5, QStringLiteral("ext3"))
            || !prepare(4, QStringLiteral("ext3")))
            return false;
    }
    // Made after the mount: created earlier, the folders would lie beneath the mount point, hidden
    // by the data partition.
    QDir().mkpath(dataFirmwareDir() + QStringLiteral("/image"));
    QDir().mkpath(dataFirmwareDir() + QStringLiteral("/package"));
    return true;
}

QStringList QDrovane::stickFolders() const
{
    QFileInfoList entries = QDir(usbStorage()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    // The stick changed last comes first, so its firmware wins when several carry some. The name
    // settles equal times, which keeps the order, and with it the fingerprint, the same from one
    // scan to the next.
    std::stable_sort(entries.begin(), entries.end(), [](const QFileInfo& a, const QFileInfo& b) {
        if (a.lastModified() != b.lastModified())
            return a.lastModified() > b.lastModified();
        return a.fileName() < b.fileName();
    });
    QStringList names;
    for (const QFileInfo& entry : entries)
        names.append(entry.fileName());
    return names;
}

QByteArray QDrovane::scanFingerprint(const QStringList& sticks)
{
    // A scan over no sticks stores this empty value, so the same stick put back later differs from
    // it and is scanned again.
    if (sticks.isEmpty())
        return QByteArray();
    // Only paths and sizes are hashed, so this can run at each tick on the main thread without
    // opening an archive.
    for (const QString& stick : sticks) {
        const QString firmware = usbStorage() + stick + QLatin1Char('/') + firmwareArchive;
        const QFileInfo info(firmware);
        if (info.exists())
            archiveHash.addData((firmware + QString::number(info.size())).toUtf8());
        const QString folder = usbStorage() + stick + QLatin1Char('/') + packageFolderOnStick;
        for (const QFileInfo& package : packageArchives(folder))
            archiveHash.addData((folder + package.fileName() + QString::number(package.size())).toUtf8());
    }
    const QByteArray fingerprint = archiveHash.result();
    // The hash object is a member and used again; without the reset the next fingerprint would
    // include this one's data and never match.
    archiveHash.reset();
    return fingerprint;
}

void QDrovane::run()
{
    // The scan under way restarts the timer when it ends.
    if (scanRunning)
        return;
    // An archive handed to an updater without a worker would never be worked on.
    if (!workersRunning() || firmwareUpdate.isBusy() || packageUpdate.isBusy() || switchRunning) {
        scanTimer.start();
        return;
    }
    const QStringList sticks = stickFolders();
    const QByteArray fingerprint = scanFingerprint(sticks);
    // Nothing changed since the last scan that looked at everything.
    if (fingerprint == lastFingerprint) {
        scanTimer.start();
        return;
    }
    // The archives are read beside the main thread, which goes on answering the bus.
    scanRunning = true;
    // Copied for the job, because bus calls and applyScan go on using the member while the job
    // reads.
    const QList<QByteArray> known = appliedHashes;
    const qint64 partitionBytes = dataPartitionBytes();
    // If the job throws, applyScan gets an incomplete result, which clears scanRunning and starts
    // the timer; otherwise scanning would stop for good.
    runJob(
        jobs, [this, sticks, known, partitionBytes, fingerprint]() -> std::function<void()> {
            const ScanResult result = readSticks(sticks, known, partitionBytes, stopJobs);
            return [this, result, fingerprint] { applyScan(result, fingerprint); };
        },
        [this] { applyScan(ScanResult(), QByteArray()); });
}

void QDrovane::applyScan(const ScanResult& result, const QByteArray& fingerprint)
{
    // Cleared before any return below, or run() would take the scan as still going and leave the
    // timer stopped.
    scanRunning = false;
    // Something started meanwhile: these sticks are looked at when it is over.
    if (!result.complete || !workersRunning() || firmwareUpdate.isBusy() || packageUpdate.isBusy() || switchRunning) {
        // The fingerprint is not stored, so the next idle tick scans the same sticks again.
        scanTimer.start();
        return;
    }
    for (const ScanResult::Event& event : result.events) {
        switch (event.kind) {
        case ScanResult::Checking:
            qInfo() << "Checking files for firmware update package";
            break;
        case ScanResult::FirmwareNotFound:
            qInfo() << "Firmware for update not found: " << event.path;
            break;
        case ScanResult::TooLarge:
            qWarning() << "Update archive larger than its partition: " << event.path;
            break;
        case ScanResult::FirmwareKnown:
            qInfo() << "This firmware was already applied";
            break;
        case ScanResult::NewFirmware:
            qInfo() << "New firmware found: " << event.path;
            firmwareUpdate.start(event.path, event.archive);
            // Recorded when the archive is handed over, whatever becomes of the update: a rejected
            // or failed one is not offered again by later scans.
            appliedHashes.append(event.digest);
            // lastFingerprint stays as it was, so the rest of the sticks is looked at once the
            // firmware update is over.
            scanTimer.start();
            return;
        case ScanResult::PackageKnown:
            qInfo() << "This package was already applied";
            break;
        case ScanResult::NewPackage:
            qInfo() << "New package found: " << event.path;
            // One pass can hand over several packages, so the updater has to take another while it
            // still works on the first.
            packageUpdate.start(event.path, event.archive);
            appliedHashes.append(event.digest);
            break;
        }
    }
    if (result.lookedAtAll)
        lastFingerprint = fingerprint;
    scanTimer.start();
}

bool QDrovane::callerAllowed()
{
    // Calls from within the process have no bus sender and are let through.
    if (!calledFromDBus())
        return true;
    // The bus itself is asked for the sender's user, so nothing the caller puts in its message
    // counts. No valid answer means refused.
    const QDBusReply<uint> uid = connection().interface()->serviceUid(message().service());
    if (uid.isValid() && uid.value() == allowedCallerUid)
        return true;
    // Once this error is sent, the value the slot returns does not reach the caller.
    sendErrorReply(QDBusError::AccessDenied, QStringLiteral("Only root may control the update service"));
    return false;
}

bool QDrovane::resumeFirmwareUpdate()
{
    // The order matters here and in the slots like it: a refused caller must not reach the
    // updater.
    return callerAllowed() && firmwareUpdate.resume();
}

bool QDrovane::suspendFirmwareUpdate()
{
    return callerAllowed() && firmwareUpdate.suspend();
}

bool QDrovane::rejectFirmwareUpdate()
{
    return callerAllowed() && firmwareUpdate.reject();
}

bool QDrovane::forceFirmwareUpdate(const QString& filename)
{
    // Without an open archive the updater is given the path alone.
    return callerAllowed() && startForcedFirmware(filename, nullptr);
}

bool QDrovane::startForcedFirmware(const QString& filename, const std::shared_ptr<UpdateArchive>& archive)
{
    // While the sets are being switched nothing may start on the other one.
    if (firmwareUpdate.isBusy() || packageUpdate.isBusy() || currentPartition == 2 || !workersRunning() || switchRunning)
        return false;
    // The updater takes over here, on the same thread as the tests above, so nothing can start in
    // between.
    firmwareUpdate.start(filename, archive);
    return true;
}

bool QDrovane::startForcedPackage(const QString& filename, const std::shared_ptr<UpdateArchive>& archive)
{
    // A busy package updater is no obstacle, unlike for firmware: further packages may be added
    // while it works.
    if (firmwareUpdate.isBusy() || currentPartition == 2 || !workersRunning() || switchRunning)
        return false;
    packageUpdate.start(filename, archive);
    return true;
}

bool QDrovane::startForced(const QString& filename, const std::shared_ptr<UpdateArchive>& archive, bool firmware)
{
    if (firmware) {
        qInfo() << "Force firmware update";
        return startForcedFirmware(filename, archive);
    }
    qInfo() << "Force package update";
    return startForcedPackage(filename, archive);
}

bool QDrovane::resumePackageUpdate()
{
    return callerAllowed() && packageUpdate.resume();
}

bool QDrovane::suspendPackageUpdate()
{
    return callerAllowed() && packageUpdate.suspend();
}

bool QDrovane::rejectPackageUpdate()
{
    return callerAllowed() && packageUpdate.reject();
}

bool QDrovane::forcePackageUpdate(const QString& filename)
{
    return callerAllowed() && startForcedPackage(filename, nullptr);
}

QString QDrovane::getCurrentBootDev()
{
    if (!callerAllowed())
        return QString();
    return bootDev == 0 ? QStringLiteral("eMMC") : QStringLiteral("SD-card");
}

QString QDrovane::getCurrentPartition()
{
    if (!callerAllowed())
        return QString();
    return currentPartition == 0 ? QStringLiteral("A") : QStringLiteral("B");
}

QString QDrovane::getCurrentSWversion()
{
    if (!callerAllowed())
        return QString();
    return runningVersion();
}

QString QDrovane::getAltSWversion()
{
    if (!callerAllowed())
        return QString();
    return altVersion();
}

bool QDrovane::switchToAltFirmware()
{
    if (!callerAllowed())
        return false;
    if (firmwareUpdate.isBusy() || packageUpdate.isBusy() || switchRunning)
        return false;
    // With the running set unknown, "the other set" could be the running one.
    if (currentPartition == 2)
        return false;
    const int rebootLimitMs = timings.rebootLimitMs;
    // A caller inside the process waits for the switch; only a bus call moves to the pool.
    if (!calledFromDBus())
        return switchSets(rebootLimitMs);
    // The reboot may take up to its limit: the answer follows, the bus is served meanwhile.
    setDelayedReply(true);
    // Set before the job starts, so no scan, forced update or second switch can begin on the other
    // set while it runs. answer() clears it on success and on failure alike.
    switchRunning = true;
    // The message and connection belong to the call being served, so copies are kept for the later
    // reply.
    const QDBusMessage request = message();
    const QDBusConnection bus = connection();
    const auto answer = [this, request, bus](bool switched) {
        switchRunning = false;
        bus.send(request.createReply(switched));
    };
    runJob(
        jobs, [answer, rebootLimitMs]() -> std::function<void()> {
            const bool switched = switchSets(rebootLimitMs);
            return [answer, switched] { answer(switched); };
        },
        [answer] { answer(false); });
    // The bus ignores this value, as the reply was declared delayed.
    return false;
}

bool QDrovane::forceUpdate(const QString& filename)
{
    if (!callerAllowed())
        return false;
    // Opened once: the listing and the updater read this descriptor, whatever the path becomes.
    const std::shared_ptr<UpdateArchive> archive = UpdateArchive::open(filename);
    // A missing name or a folder ends here; a regular file that could not be opened goes on.
    if (!archive && !QFileInfo(filename).isFile()) {
        qInfo() << "Can't find update file" << filename;
        return false;
    }
    // A file that does not open lists nothing: a package, as tar would have it.
    if (!archive)
        return startForced(filename, nullptr, false);
    // Fixed before the job is queued, so time spent waiting for a thread counts against the limit.
    const qint64 deadlineMs = clock.nowMs() + timings.archiveListLimitMs;
    if (!calledFromDBus()) {
        bool late = false;
        const bool firmware = listsKernel(*archive, clock, deadlineMs, [this] { return !stopJobs; }, &late);
        if (late)
            warnListingCut(archive->path());
        return startForced(filename, archive, firmware);
    }
    // The listing runs beside the main thread, the answer follows by the deadline.
    setDelayedReply(true);
    // Shared by the timer's connection and the job, so it outlives whichever ends first. The
    // connection goes with the timer, which is why each way of answering deletes the timer.
    const auto call = std::make_shared<ForcedListing>(filename, archive, deadlineMs, message(), connection());
    call->deadline = new QTimer(this);
    call->deadline->setSingleShot(true);
    call->deadline->setTimerType(Qt::PreciseTimer);
    connect(call->deadline, &QTimer::timeout, this, [this, call] { listingDeadlineReached(call); });
    // QTimer takes an int, so a longer limit is cut to the largest one; listingDeadlineReached
    // then waits for what is left.
    call->deadline->start(int(qBound<qint64>(0, timings.archiveListLimitMs, std::numeric_limits<int>::max())));
    runJob(
        listings,
        [this, call]() -> std::function<void()> {
            // A call answered while it waited for a thread needs no listing.
            if (call->answered || stopJobs || clock.nowMs() > call->deadlineMs)
                return [this, call] { answerForced(call, false, true); };
            bool late = false;
            const bool firmware = listsKernel(
                *call->archive, clock, call->deadlineMs, [this, call] { return !call->answered && !stopJobs; }, &late);
            return [this, call, firmware, late] { answerForced(call, firmware, late); };
        },
        [call] {
            // This path answers false and starts nothing, unlike a listing that ran out of time.
            if (call->answered.exchange(true))
                return;
            call->deadline->stop();
            call->deadline->deleteLater();
            call->bus.send(call->request.createReply(false));
        });
    return false;
}

void QDrovane::listingDeadlineReached(const std::shared_ptr<ForcedListing>& call)
{
    if (call->answered)
        return;
    // The timer is only the wake-up: the deadline is on the service's clock.
    const qint64 left = call->deadlineMs - clock.nowMs();
    if (left >= 0) {
        // One millisecond more than what is left, since the deadline counts as passed only when
        // the clock is beyond it: with 0 left the timer runs again for 1 ms. listsKernel compares
        // the same way.
        call->deadline->start(int(qMin<qint64>(left + 1, std::numeric_limits<int>::max())));
        return;
    }
    // A listing out of time has shown no kernel, so the file is started as a package.
    answerForced(call, false, true);
}

void QDrovane::answerForced(const std::shared_ptr<ForcedListing>& call, bool firmware, bool cut)
{
    // The listing's end and the deadline may both get here; the second finds the flag set and must
    // not start the update again.
    if (call->answered.exchange(true))
        return;
    call->deadline->stop();
    call->deadline->deleteLater();
    if (cut)
        warnListingCut(call->archive->path());
    // startForced tests for busy updaters only now, because another update or a switch may have
    // begun during the listing. Its result is the caller's answer.
    call->bus.send(call->request.createReply(startForced(call->filename, call->archive, firmware)));
}

QString QDrovane::getSwVersion()
{
    if (!callerAllowed())
        return QString();
    return QStringLiteral("1.5");
}

// This handler and those below pass the updaters' signals on as this object's own, so a listener
// needs to connect to the service alone.
void QDrovane::newFirmwareAvailableHandler(QString version)
{
    emit newFirmwareAvailable(version);
}

void QDrovane::forcedFirmwareCheckedHandler(bool result)
{
    emit forcedFirmwareChecked(result);
}

void QDrovane::firmwareUpdateStateHandler(QString state)
{
    emit firmwareUpdateState(state);
}

void QDrovane::firmwareCheckResultsHandler(bool valid, QString result)
{
    emit firmwareCheckResults(valid, result);
}

// The package signals, apart from the check results, also carry the name, as several packages can
// be under way.
void QDrovane::newPackageAvailableHandler(QString name, QString version)
{
    emit newPackageAvailable(name, version);
}

void QDrovane::forcedPackageCheckedHandler(QString name, bool result)
{
    emit forcedPackageChecked(name, result);
}

void QDrovane::packageUpdateStateHandler(QString name, QString state)
{
    emit packageUpdateState(name, state);
}

void QDrovane::packageCheckResultsHandler(bool valid, QString result)
{
    emit packageCheckResults(valid, result);
}
