#pragma once

// The cleaning service of an oven-side program: loads a cleaning program,
// starts, stops and cancels it, reports the run's progress, asks the user for
// interactions, resumes a run after a power loss and keeps the user cleaning
// programs. The standard oven runs it on the control board; the compact
// edition through its cleaning gateway.

#include "cleaning/CleaningProfile.h"
#include "core/BaseManager.h"

#include <QByteArray>
#include <QString>

class OvenUse;
class UserCleaningProfile;
class UserCleaningProfileManager;

class CleaningManager : public BaseManager
{
    Q_OBJECT
public:
    // The run's state (getCleaningState, cleaningStateChanged).
    enum CleaningState {
        Idle = 0,
        Running = 1,
        Finished = 2,
        Problem = 5,
        WaitingForUser = 6,
        Canceled = 7,
        DoorInteraction = 8,
    };

    // The interaction the screens show; while it is not None it takes
    // precedence over the cleaning state.
    enum NotificationState {
        None = 0,
        CloseDoor = 1,
        CoolDownOpenDoor = 2,
        ForcedRinsePending = 3,
        AddDetergent = 4,
        AddCareAgent = 5,
        AddDetergentFlask = 6,
        AddDescaler = 7,
        NeedsWater = 8,
        NeedsDetergent = 9,
        NeedsCareAgent = 10,
        OpenDoor = 12,
        RemoveFood = 13,
        SafeCooldown = 14,
    };

    explicit CleaningManager(QObject* parent = nullptr);
    ~CleaningManager() override;

    // Shared with the cooking: every start asks it whether the oven is free.
    // Not owned; without one the oven is always free.
    void setOvenUse(OvenUse* use);
    // Whether a run has the oven: from its start until its end is confirmed,
    // paused or waiting for the cook included.
    virtual bool holdsOven() const;
    // Every start asks first. False while a cooking holds the oven: the
    // start is refused and the cook is told why.
    bool mayStartCleaning();
    // The panel has ended the cleaning (a stop or a cancel) and the board
    // has not shown it stopped for a window of reads: the end goes on going
    // out until it does, and the oven stays held meanwhile.
    virtual bool isEndUnseen() const { return false; }

public slots:
    virtual void startCleaning() = 0;
    // A start of the loaded program asked for away from the cleaning
    // screen's Start (the scheduled cleaning's reminder). It goes through the
    // preparation of that Start: here the screen asks to take the food out
    // and starts once the door is closed (startRequested).
    virtual void requestStart();
    // Ends the run and returns to idle (the user confirmed a finished run).
    virtual void stopCleaning() = 0;
    // The user's cancel; may turn into a forced rinse. Refused (cancelRefused)
    // once the run can no longer be stopped.
    virtual void cancelCleaning() = 0;
    // The service technician's cancel, without forced rinse.
    virtual void cancelCleaningByService() = 0;
    // Goes on after water, detergent or care agent was refilled.
    virtual void resumeAfterError() = 0;
    virtual void userInteractionDone() = 0;
    virtual int getCleaningState() const = 0;
    virtual int getNotificationState() const = 0;
    // Never null.
    virtual CleaningProfile* getCurrentProfile() const = 0;
    virtual QString getCurrentProfileName() const = 0;
    virtual int getCurrentStepIndex() const = 0;
    // Seconds left in the run.
    virtual int getRemainingTime() const = 0;
    virtual void loadProfile(CleaningProfile::Type type, CleaningProfile::Options options) = 0;
    virtual int getTotalCleaningDuration() = 0;
    // A run was interrupted by a power loss and can be resumed. Which program
    // runs depends on the oven: the boot asks once its configuration is known.
    virtual bool needsToContinueCleaning() = 0;
    virtual void resumeCleaningAfterPoweroff() = 0;
    // Nothing is to be resumed at this boot.
    virtual void noWarmstart() = 0;
    virtual UserCleaningProfileManager* getUserCleaningProfileManager() = 0;
    virtual void loadUserProfile(const UserCleaningProfile& profile) = 0;
    virtual void saveUserProfiles() = 0;
    virtual void deleteUserCleaningProfile(int index) = 0;
    virtual QByteArray getCurrentJobId() const = 0;
    virtual bool isForcedRinsingAvailable() const = 0;
    virtual QString getExtraMessage() const = 0;

signals:
    void cleaningStarted();
    void cleaningFinished();
    void cleaningCanceled();
    // The run ended before its end without anyone stopping it: the board
    // stopped it, or did not take its records (told after cleaningCanceled).
    void cleaningInterrupted();
    // A cancel the run no longer allows: nothing was cancelled.
    void cancelRefused();
    // A cancel asked for while one is under way: nothing new goes out, the
    // one under way goes on until the board shows the cleaning stopped.
    void cancelPending();
    void endUnseenChanged(bool unseen);
    void cleaningFinishConfirmed();
    void cleaningWarmstarted();
    void userInteractionFinished();
    void stepIndexChanged(int index);
    void userInteractionStateChanged(int type);
    void cleaningStateChanged(int cleaningState);
    void remainingTimeChanged(int newTime);
    void totalTimeChanged(int newTime);
    void forcedRinsingChanged(bool b);
    void isForcedRinseNeededChanged(bool b);
    void isStoppableChanged(bool b);
    void isCleaningProblemChanged(bool b);
    void notificationSoundOff();
    void configChanged();
    void debugValueChanged(int value);
    void userProfilesChanged();
    // The user programs could not be written; the files keep the list they
    // held before.
    void userProfilesSaveFailed();
    void extraMessageChanged();
    // A start that never reached whoever runs the program: nothing runs, no
    // job was opened.
    void cleaningStartFailed();
    // The cleaning screen is to prepare a start of the loaded program as its
    // own Start does: the food out, the door closed, then startCleaning.
    void startRequested();
    // A run ended without the cook's word: the board was reset
    // (boardReset), or the panel gave up on a record the board did not
    // take. Told once, right before that run's cleaningCanceled().
    void cleaningEndedUnasked(bool boardReset);

private:
    OvenUse* m_ovenUse = nullptr;
};
