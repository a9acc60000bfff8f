#include "drovane/QDrovane.h"

#include "core/platform/Platform.h"
#include "drovane/BootEnvironment.h"
#include "drovane/Command.h"
#include "drovane/FileTools.h"
#include "drovane/Partitions.h"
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

int QDrovane::bootDev = 2;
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

QString firstCmdlineLine()
{
    QFile file(Platform::path(QStringLiteral("/proc/cmdline")));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readLine());
}

} // namespace

QDrovane::QDrovane(QObject* parent, const UpdateTimings& timings, const Clock& clock)
    : QObject(parent), firmwareUpdate(nullptr, timings, clock), packageUpdate(nullptr, timings, clock), timings(timings)
{
    bootDev = 2;
    currentPartition = 2;

    connect(&scanTimer, &QTimer::timeout, this, &QDrovane::run);
    scanTimer.setInterval(timings.scanIntervalMs);
    scanTimer.setSingleShot(true);
    scanTimer.start();

    connect(&firmwareUpdate, &QFirmwareUpdate::newFirmwareAvailable, this, &QDrovane::newFirmwareAvailableHandler);
    connect(&firmwareUpdate, &QFirmwareUpdate::forcedFirmwareChecked, this, &QDrovane::forcedFirmwareCheckedHandler);
    connect(&firmwareUpdate, &QFirmwareUpdate::firmwareUpdateState, this, &QDrovane::firmwareUpdateStateHandler);
    connect(&firmwareUpdate, &QFirmwareUpdate::firmwareCheckResults, this, &QDrovane::firmwareCheckResultsHandler);
    connect(&packageUpdate, &QPackageUpdate::newPackageAvailable, this, &QDrovane::newPackageAvailableHandler);
    connect(&packageUpdate, &QPackageUpdate::forcedPackageChecked, this, &QDrovane::forcedPackageCheckedHandler);
    connect(&packageUpdate, &QPackageUpdate::packageUpdateState, this, &QDrovane::packageUpdateStateHandler);
    connect(&packageUpdate, &QPackageUpdate::packageCheckResults, this, &QDrovane::packageCheckResultsHandler);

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
    currentPartition = mmcpart == QLatin1String("1") ? 0 : 1;
    if (!s_setupPartitions()) {
        qCritical() << "Failed to start firmware update manager. Wrong partition table.";
        return;
    }
    clearUpgradeAvailable();
    firmwareThread = startWorker(firmwareUpdate);
    packageThread = startWorker(packageUpdate);
}

QDrovane::~QDrovane()
{
    for (QThread* thread : {firmwareThread.get(), packageThread.get()}) {
        if (thread)
            thread->requestInterruption();
    }
    {
        QMutexLocker lock(&pauseMutex);
        stopping = true;
        pauseEnded.wakeAll();
    }
    for (QThread* thread : {firmwareThread.get(), packageThread.get()}) {
        if (thread)
            thread->wait();
    }
    firmwareThread.reset();
    packageThread.reset();
}

std::unique_ptr<QThread> QDrovane::startWorker(QUpdate& update)
{
    const int pause = timings.stepPauseMs;
    std::unique_ptr<QThread> thread(QThread::create([this, &update, pause] {
        while (!QThread::currentThread()->isInterruptionRequested()) {
            try {
                update.step();
            } catch (const std::exception& e) {
                qCritical() << "Update step failed:" << e.what();
            } catch (...) {
                qCritical() << "Update step failed";
            }
            QMutexLocker lock(&pauseMutex);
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
    const QString prefix = QStringLiteral("root=") + bootDevicePartition(0).chopped(1);
    const QStringList words = firstCmdlineLine().split(QRegExp(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        if (!word.startsWith(prefix))
            continue;
        const QString number = word.mid(prefix.size());
        if (mmcpart == QLatin1String("1"))
            return number == QLatin1String("5");
        return number == QLatin1String("6");
    }
    return true;
}

bool QDrovane::s_setupPartitions()
{
    if (bootDev == 1) {
        const bool setA = currentPartition == 0;
        const auto prepare = [](int number, const QString& type) {
            return formatAndMount(Platform::path(bootDevicePartition(number)),
                                  Platform::path(bootDeviceMountPoint(number)), type, false);
        };
        if (!prepare(setA ? 2 : 1, QStringLiteral("vfat")) || !prepare(setA ? 6 : 5, QStringLiteral("ext3"))
            || !prepare(4, QStringLiteral("ext3")))
            return false;
    }
    QDir().mkpath(dataFirmwareDir() + QStringLiteral("/image"));
    QDir().mkpath(dataFirmwareDir() + QStringLiteral("/package"));
    return true;
}

QStringList QDrovane::stickFolders() const
{
    QFileInfoList entries = QDir(usbStorage()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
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
    if (sticks.isEmpty())
        return QByteArray();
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
    archiveHash.reset();
    return fingerprint;
}

void QDrovane::run()
{
    // An archive handed to an updater without a worker would never be worked on.
    if (!workersRunning() || firmwareUpdate.isBusy() || packageUpdate.isBusy()) {
        scanTimer.start();
        return;
    }
    const QStringList sticks = stickFolders();
    const QByteArray fingerprint = scanFingerprint(sticks);
    if (fingerprint == lastFingerprint) {
        scanTimer.start();
        return;
    }
    const auto contentHash = [this](QFile& file) {
        // Read to its end here: a regular file has one.
        archiveHash.addData(&file);
        const QByteArray digest = archiveHash.result();
        archiveHash.reset();
        return digest;
    };
    // Only a scan that looked at everything may stand for these sticks later.
    bool lookedAtAll = true;
    for (const QString& stick : sticks) {
        const QString firmware = usbStorage() + stick + QLatin1Char('/') + firmwareArchive;
        const QFileInfo firmwareInfo(firmware);
        if (firmwareInfo.exists()) {
            qInfo() << "Checking files for firmware update package";
            QFile file;
            if (openRegularFile(file, firmware)) {
                const QByteArray digest = contentHash(file);
                if (!appliedHashes.contains(digest)) {
                    qInfo() << "New firmware found: " << firmware;
                    firmwareUpdate.start(firmware);
                    appliedHashes.append(digest);
                    scanTimer.start();
                    return;
                }
                qInfo() << "This firmware was already applied";
            } else {
                qInfo() << "Firmware for update not found: " << firmware;
                // A FIFO or a device stays what it is; a file that did not open may open next time.
                if (firmwareInfo.isFile())
                    lookedAtAll = false;
            }
        }
        const QString folder = usbStorage() + stick + QLatin1Char('/') + packageFolderOnStick;
        for (const QFileInfo& package : packageArchives(folder)) {
            const QString path = folder + package.fileName();
            QFile file;
            if (!openRegularFile(file, path)) {
                if (QFileInfo(path).isFile())
                    lookedAtAll = false;
                continue;
            }
            const QByteArray digest = contentHash(file);
            if (appliedHashes.contains(digest)) {
                qInfo() << "This package was already applied";
                continue;
            }
            qInfo() << "New package found: " << path;
            packageUpdate.start(path);
            appliedHashes.append(digest);
        }
    }
    if (lookedAtAll)
        lastFingerprint = fingerprint;
    scanTimer.start();
}

bool QDrovane::callerAllowed()
{
    if (!calledFromDBus())
        return true;
    const QDBusReply<uint> uid = connection().interface()->serviceUid(message().service());
    if (uid.isValid() && uid.value() == allowedCallerUid)
        return true;
    sendErrorReply(QDBusError::AccessDenied, QStringLiteral("Only root may control the update service"));
    return false;
}

bool QDrovane::resumeFirmwareUpdate()
{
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
    if (!callerAllowed())
        return false;
    if (firmwareUpdate.isBusy() || packageUpdate.isBusy() || currentPartition == 2 || !workersRunning())
        return false;
    firmwareUpdate.start(filename);
    return true;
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
    if (!callerAllowed())
        return false;
    if (firmwareUpdate.isBusy() || currentPartition == 2 || !workersRunning())
        return false;
    packageUpdate.start(filename);
    return true;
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
    if (firmwareUpdate.isBusy() || packageUpdate.isBusy())
        return false;
    // With the running set unknown, "the other set" could be the running one.
    if (currentPartition == 2)
        return false;
    if (switchPartitionSet())
        return true;
    // Refused means nothing changed: a later power cycle boots what runs now.
    restoreRunningSet();
    return false;
}

bool QDrovane::forceUpdate(const QString& filename)
{
    if (!callerAllowed())
        return false;
    if (!QFileInfo(filename).isFile()) {
        qInfo() << "Can't find update file" << filename;
        return false;
    }
    const CommandResult listing = Command::run(QStringLiteral("/bin/tar"), {QStringLiteral("-tvf"), filename});
    if (listing.standardOutput.contains("zImage")) {
        qInfo() << "Force firmware update";
        return forceFirmwareUpdate(filename);
    }
    qInfo() << "Force package update";
    return forcePackageUpdate(filename);
}

QString QDrovane::getSwVersion()
{
    if (!callerAllowed())
        return QString();
    return QStringLiteral("1.5");
}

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
