#pragma once

// The update controller: finds the boot device and the running partition set,
// prepares the partitions, drives the firmware and the package updater from a
// worker thread each, scans the USB sticks every 5 s and carries the slots
// behind the D-Bus interface. Only root (or the uid set for tests) may call them.
// Work that may take long (hashing the sticks' archives, listing a forced
// file, a reboot) runs beside the main thread, so the bus is always answered.

#include "drovane/QFirmwareUpdate.h"
#include "drovane/QPackageUpdate.h"
#include "drovane/UpdateTimings.h"

#include <QCryptographicHash>
#include <QDBusContext>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <memory>

class QThread;
class UpdateArchive;
struct ForcedListing;
struct ScanResult;

class QDrovane : public QObject, protected QDBusContext
{
    Q_OBJECT
public:
    // 0 = eMMC, 1 = SD card, 2 = undefined.
    static int bootDev;
    // 0 = set A, 1 = set B, 2 = unknown.
    static int currentPartition;

    explicit QDrovane(QObject* parent = nullptr, const UpdateTimings& timings = UpdateTimings(),
                      const Clock& clock = Clock::steady());
    ~QDrovane() override;

    // The uid a D-Bus caller must have; root unless a test says otherwise.
    void setAllowedCallerUid(uint uid) { allowedCallerUid = uid; }
    bool workersRunning() const { return firmwareThread && packageThread; }
    // A scan's archives are still being read.
    bool scanInProgress() const { return scanRunning; }
    QFirmwareUpdate& firmwareUpdater() { return firmwareUpdate; }
    QPackageUpdate& packageUpdater() { return packageUpdate; }

    QByteArray scanFingerprint(const QStringList& sticks);
    static void detectBootDevice();

signals:
    void newFirmwareAvailable(QString version);
    void forcedFirmwareChecked(bool result);
    void firmwareUpdateState(QString state);
    void firmwareCheckResults(bool valid, QString result);
    void newPackageAvailable(QString name, QString version);
    void forcedPackageChecked(QString name, bool result);
    void packageUpdateState(QString name, QString state);
    void packageCheckResults(bool valid, QString result);

public slots:
    bool resumeFirmwareUpdate();
    bool suspendFirmwareUpdate();
    bool rejectFirmwareUpdate();
    bool forceFirmwareUpdate(const QString& filename);
    bool resumePackageUpdate();
    bool suspendPackageUpdate();
    bool rejectPackageUpdate();
    bool forcePackageUpdate(const QString& filename);
    QString getCurrentBootDev();
    QString getCurrentPartition();
    QString getCurrentSWversion();
    QString getAltSWversion();
    bool switchToAltFirmware();
    bool forceUpdate(const QString& filename);
    QString getSwVersion();

    void run();

    void newFirmwareAvailableHandler(QString version);
    void forcedFirmwareCheckedHandler(bool result);
    void firmwareUpdateStateHandler(QString state);
    void firmwareCheckResultsHandler(bool valid, QString result);
    void newPackageAvailableHandler(QString name, QString version);
    void forcedPackageCheckedHandler(QString name, bool result);
    void packageUpdateStateHandler(QString name, QString state);
    void packageCheckResultsHandler(bool valid, QString result);

    static bool s_setupPartitions();

private:
    // False (with an AccessDenied reply sent) for a D-Bus caller of another uid.
    bool callerAllowed();
    bool bootConsistentWith(const QString& mmcpart) const;
    QStringList stickFolders() const;
    std::unique_ptr<QThread> startWorker(QUpdate& update);
    // Runs the work on one of the pools, then the answer on the main thread.
    void runJob(QThreadPool& pool, const std::function<std::function<void()>()>& work,
                const std::function<void()>& ifFailed);
    // A forceUpdate call over the bus is answered once: by its listing, or at
    // its deadline as a listing cut there (a file tar cannot read).
    void answerForced(const std::shared_ptr<ForcedListing>& call, bool firmware, bool cut);
    void listingDeadlineReached(const std::shared_ptr<ForcedListing>& call);
    void applyScan(const ScanResult& result, const QByteArray& fingerprint);
    bool startForcedFirmware(const QString& filename, const std::shared_ptr<UpdateArchive>& archive);
    bool startForcedPackage(const QString& filename, const std::shared_ptr<UpdateArchive>& archive);
    bool startForced(const QString& filename, const std::shared_ptr<UpdateArchive>& archive, bool firmware);

    QByteArray lastFingerprint;
    QTimer scanTimer;
    QFirmwareUpdate firmwareUpdate;
    QPackageUpdate packageUpdate;
    QList<QByteArray> appliedHashes;
    QCryptographicHash archiveHash{QCryptographicHash::Md5};
    std::unique_ptr<QThread> firmwareThread;
    std::unique_ptr<QThread> packageThread;
    UpdateTimings timings;
    const Clock& clock;
    uint allowedCallerUid = 0;
    // The scan and the switch, one of each at a time.
    QThreadPool jobs;
    // forceUpdate's listings; a call still waiting for one is answered at its deadline all the same.
    QThreadPool listings;
    std::atomic<bool> stopJobs{false};
    bool scanRunning = false;
    bool switchRunning = false;
    // Wakes the workers from their pause when the controller goes.
    QMutex pauseMutex;
    QWaitCondition pauseEnded;
    bool stopping = false;
};
