#pragma once

// Installs signed software packages into the running system, one after the
// other from a queue: unpack, check, wait for a decision, copy the running
// set onto the other one once per batch, install, and reboot once at the end
// unless every installed package asked not to.

#include "drovane/PackageQueueEntry.h"
#include "drovane/QUpdate.h"
#include "drovane/SignatureVerifier.h"
#include "drovane/UpdateTimer.h"

#include <QList>
#include <QString>

class QPackageUpdate : public QUpdate
{
    Q_OBJECT
public:
    enum State {
        Idle = 0,
        Extracting = 1,
        Validating = 2,
        Waiting = 3,
        Suspended = 4,
        SuspendRequested = 5,
        BackingUp = 6,
        Installing = 7,
        Rebooting = 8
    };

    explicit QPackageUpdate(QObject* parent = nullptr, const UpdateTimings& timings = UpdateTimings(),
                            const Clock& clock = Clock::steady());

    void step() override;
    void start(const QString& path) override;
    void start(const QString& path, const std::shared_ptr<UpdateArchive>& archive) override;
    // A queued package counts: it will write the inactive set too.
    bool isBusy() const override;

    bool resume();
    bool suspend();
    bool reject();
    void setState(int newState);
    int currentState() const;
    int queuedCount() const;

    static QString packageFolder();
    static void clearPackageFolder();

signals:
    void newPackageAvailable(QString name, QString version);
    void forcedPackageChecked(QString name, bool result);
    void packageUpdateState(QString name, QString state);
    void packageCheckResults(bool valid, QString result);

private:
    bool setStateIf(int expected, int newState);
    void refuse(const QString& checkResult, bool reportForced);
    // A step of the state that threw: the package ends as that state fails.
    void stepFailed(int from, const char* what);
    void rebootAttemptFailed();

    void idle();
    void extracting();
    void validating();
    void waiting();
    void suspended();
    void suspendRequested();
    void backingUp();
    void installing();
    void rebooting();

    QString readPackageName();
    bool backupPartition(const QString& fileSystemType, const QString& mountPoint, const QString& sourceDevice,
                         const QString& targetDevice, bool withProgress);
    // The name of the step that failed, or empty on success.
    QString install(bool* doNotReboot);

    SignatureVerifier verifier;
    int state = Idle;
    UpdateTimer timer;
    QList<PackageQueueEntry> queue;
    PackageQueueEntry current;
    int installedCount = 0;
    int noRebootCount = 0;
    int failedReboots = 0;
    bool rebootAccepted = false;
};
