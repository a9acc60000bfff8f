#pragma once

// Installs a signed firmware archive into the inactive partition set: unpack,
// check members, signatures, version and compatibility, wait for a decision,
// copy the kernel, format and fill the root file system, switch and reboot.

#include "drovane/QUpdate.h"
#include "drovane/SignatureVerifier.h"
#include "drovane/UpdateTimer.h"

#include <QString>

class QFirmwareUpdate : public QUpdate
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
        KernelUpdate = 6,
        RootFsUpdate = 7,
        Switching = 8
    };

    explicit QFirmwareUpdate(QObject* parent = nullptr, const UpdateTimings& timings = UpdateTimings(),
                             const Clock& clock = Clock::steady());

    void step() override;
    void start(const QString& path) override;
    void start(const QString& path, const std::shared_ptr<UpdateArchive>& archive) override;
    bool isBusy() const override;

    bool resume();
    bool suspend();
    bool reject();
    void setState(int newState);
    int currentState() const;

    // The six members of a firmware archive, in the order they are checked.
    static const QStringList& memberNames();
    static QString imageFolder();

signals:
    void newFirmwareAvailable(QString version);
    void forcedFirmwareChecked(bool result);
    void firmwareUpdateState(QString state);
    void firmwareCheckResults(bool valid, QString result);

private:
    // Moves on only if no command changed the state while the step worked.
    bool setStateIf(int expected, int newState);
    void fail(int from, const QString& checkResult, bool reportForced);
    // A step of the state that threw: the update ends as that state fails.
    void stepFailed(int from, const char* what);
    void switchAttemptFailed();

    void extracting();
    void validating();
    void waiting();
    void suspended();
    void suspendRequested();
    void kernelUpdate();
    void rootFsUpdate();
    void switching();

    SignatureVerifier verifier;
    int state = Idle;
    UpdateTimer timer;
    QString archivePath;
    std::shared_ptr<UpdateArchive> archive; // handed over already open; released once extracted
    QString newVersion;
    bool forced = false;
    int failedSwitches = 0;
    bool rebootAccepted = false;
};
