#pragma once

// The standard oven's cleaning service: loads a program from the profile
// files, sends its steps one at a time to the control board, follows the
// board's cleaning state, turns its requests and the refill errors into user
// interactions, rinses after a cancel once detergent was dosed, asks for a
// boiler flush towards the end, and keeps "ws/cln" so that a power loss
// resumes the run at its last restore point. A record counts as sent only
// once the board's status shows it (RecordWindow). Every program started or
// resumed is a run of its own (RunLedger), and so is the rinse a dosed run
// leaves owed: each run's start and end are told once, and nothing of a run
// that has ended reaches the board.

#include "cleaning/CleaningManager.h"
#include "sib/BoardModel.h"
#include "sib/RecordWindow.h"
#include "sib/RunLedger.h"

#include <memory>

class CleaningStep;
class ErrorHandler;
class Error;
class Oven;
class SIBCommunicationInterface;
class Timer;

namespace SibAdapter {
class CleaningProcess;
class CleaningProcessStatus;
}

class CleaningManagerImplementation : public CleaningManager
{
    Q_OBJECT
public:
    static constexpr int DoorTimerMs = 30000;
    static constexpr int ResumeDelayMs = 3000;
    // Seconds before the end (add-ons not counted) at which the boiler is
    // flushed, and the board's request value for it.
    static constexpr int BoilerFlushLeadSeconds = 900;
    static constexpr int BoilerFlushRequest = 12;

    static QString warmstartFilePath() { return QStringLiteral("ws/cln"); }

    CleaningManagerImplementation(Oven* oven, SIBCommunicationInterface* link, ErrorHandler* errorHandler,
                                  QObject* parent = nullptr);
    // Takes the door and resume timers (tests fire them by hand) and the
    // monotonic clock of the records' windows (the system's without one).
    CleaningManagerImplementation(Oven* oven, SIBCommunicationInterface* link, ErrorHandler* errorHandler,
                                  Timer* doorTimer, Timer* resumeTimer, QObject* parent = nullptr,
                                  RecordWindow::Clock clock = {});
    ~CleaningManagerImplementation() override;

public slots:
    void init() override;

    void startCleaning() override;
    // Refused while a cleaning is under way, and for a program without
    // running time (said as cleaningStartFailed).
    void requestStart() override;
    void stopCleaning() override;
    void cancelCleaning() override;
    void cancelCleaningByService() override;
    void resumeAfterError() override;
    void userInteractionDone() override;
    int getCleaningState() const override;
    int getNotificationState() const override;
    CleaningProfile* getCurrentProfile() const override;
    QString getCurrentProfileName() const override;
    int getCurrentStepIndex() const override;
    int getRemainingTime() const override;
    void loadProfile(CleaningProfile::Type type, CleaningProfile::Options options) override;
    int getTotalCleaningDuration() override;
    bool needsToContinueCleaning() override;
    void resumeCleaningAfterPoweroff() override;
    void noWarmstart() override;
    UserCleaningProfileManager* getUserCleaningProfileManager() override;
    void loadUserProfile(const UserCleaningProfile& profile) override;
    void saveUserProfiles() override;
    void deleteUserCleaningProfile(int index) override;
    QByteArray getCurrentJobId() const override;
    bool isForcedRinsingAvailable() const override;
    QString getExtraMessage() const override;

public:
    // Flags the interface reports by signal only, for tests and holders that
    // join late.
    bool isRunning() const;
    bool holdsOven() const override;
    bool isEndUnseen() const override;
    bool isForcedRinsing() const;
    bool isForcedRinseNeeded() const;
    bool isStoppable() const;
    bool isCleaningProblem() const;
    // Seconds the forced rinse takes on this oven; 0 where it has none.
    int getForcedRinseDuration() const;
    // Seconds the program would run, loaded aside: the loaded profile stays.
    int getProfileDuration(CleaningProfile::Type type, CleaningProfile::Options options) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;

    void setCleaningState(int state);
    void setNotificationState(int state);
    void setForcedRinseNeeded(bool on);
    void setStoppable(bool on);
    void setCleaningProblem(bool on);
    void filterRefillErrors(bool on);
    void readSafeCooldown();
    void send(const SibAdapter::CleaningProcess& record);
    void resend();
    // The record that waits goes again until the board shows it, never given
    // up: a stop or cancel (a board left cleaning would hold the oven), and
    // any record of the forced rinse (given up, the rinse would only be owed
    // and sent again).
    bool goesUntilShown() const;
    // The record that waits is still what its run wants of the board: a stop
    // or cancel always is, any other only while its run goes on.
    bool isRecordStillWanted() const;
    // The run going on has ended, finished or cancelled: told once, then the
    // run is over. A run already over tells nothing.
    void tellEnd(bool finished);
    void followEndUnseen();
    void processStep();
    // The notification of a step that asks the cook for something.
    int requestShown(const CleaningStep& step) const;
    // What the cook sees of the current step, as processStep shows it,
    // without sending it.
    void showStep();
    void advance();
    // Detergent reached the cabinet: the rinse is owed, and "ws/cln" says so.
    void owesRinse();
    void updateWarmstartFile();
    // "ws/cln" for the forced rinse from its start, owed: a power loss
    // before the rinse starts resumes it.
    void saveOwedRinse();
    void writeWarmstartFile(int type, int options, int restorePoint, const QByteArray& jobId, bool rinseOwed);
    void deleteWarmstartFile();
    // The ends of a run the panel no longer follows.
    // The forced rinse that detergent left in needs, started; else the panel
    // lets go of the oven. True when the rinse runs.
    bool rinseOrLetGo();
    void endCancel();
    // A record of the run the board never showed.
    void giveUp();
    // A stop or cancel counted on its write, and the board cleans after it.
    void awaitEndIfBoardCleans();
    void followIdleBoard();
    void onBoardReset();
    // After a reset, while a record of the run written since the read
    // before it may still come: shown, the run goes on (the reset came
    // before it); no more to come, the reset ended the run.
    bool followReset();
    // The board never had the run: it refused every write of its records,
    // and said so. The newest of its records; 0 where the board may have
    // had it.
    BoardModel::Id recordOfARunNeverHad(RunLedger::Run run) const;
    void endByReset(bool held);
    void interrupt();
    void letGo();

    void onCleaningStatus(const SibAdapter::CleaningProcessStatus& status);
    // Every status read, changed or not.
    void onCleaningRead();
    void onBoardState(int state);
    void onDoorOpened();
    void onDoorClosed();
    void onDoorTimer();
    void onResume();
    void onErrorDetected(const Error& error);
    void onLimitsChanged();
    void onConfigurationChanged();
};
