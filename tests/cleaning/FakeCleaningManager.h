/*
 * Stands in for the cleaning manager without running any cleaning: control requests end up as text
 * in one call list, and states change only when the test changes them. Loading is the one request
 * with a real effect, as it rebuilds the held profile from the test's durations and announces the
 * new total time. User programs sit in a real profile manager bound to this object, and saving or
 * deleting them ends in the signals a holder listens for. Durations must therefore be set before
 * the load that is to use them.
 */
#pragma once

// A cleaning manager for tests of its holders: records the operations it is
// asked for, keeps a loaded profile whose duration the test sets per type,
// and lets the test set the states and play the signals.

#include "cleaning/CleaningManager.h"
#include "cleaning/UserCleaningProfileManager.h"

#include <QMap>
#include <QStringList>

class FakeCleaningManager : public CleaningManager
{
public:
    FakeCleaningManager()
        : m_programs(*this)
    {
    }

    QStringList calls;
    // Seconds of each program type; a type not listed has no file.
    QMap<int, int> durations;
    // Assigning the two states directly emits nothing; setStates() is the way to have listeners
    // told.
    int cleaningState = 0;
    int notificationState = 0;
    bool forcedRinseAvailable = true;
    // The user programs never reach the files.
    bool savesFail = false;

    // The states as the real manager reports them: stored, then announced.
    void setStates(int cleaning, int notification)
    {
        // Compared before the members are overwritten, and both are stored before either signal,
        // so a slot on the first signal already reads the new pair. Going from 0/0 to 3/0 emits
        // only cleaningStateChanged(3).
        const bool cleaningChanged = cleaningState != cleaning;
        const bool notificationChanged = notificationState != notification;
        cleaningState = cleaning;
        notificationState = notification;
        if (cleaningChanged)
            emit cleaningStateChanged(cleaning);
        if (notificationChanged)
            emit userInteractionStateChanged(notification);
    }

    // Includes user programs, since loadUserProfile() goes through loadProfile().
    QStringList loads() const { return calls.filter(QStringLiteral("loadProfile")); }

    void startCleaning() override { calls << QStringLiteral("startCleaning"); }
    void stopCleaning() override { calls << QStringLiteral("stopCleaning"); }
    void cancelCleaning() override { calls << QStringLiteral("cancelCleaning"); }
    void cancelCleaningByService() override { calls << QStringLiteral("cancelCleaningByService"); }
    void resumeAfterError() override { calls << QStringLiteral("resumeAfterError"); }
    void userInteractionDone() override { calls << QStringLiteral("userInteractionDone"); }
    int getCleaningState() const override { return cleaningState; }
    int getNotificationState() const override { return notificationState; }
    // The address stays the same across loads, while the content behind it is replaced.
    CleaningProfile* getCurrentProfile() const override { return &m_profile; }
    QString getCurrentProfileName() const override { return QStringLiteral("fake"); }
    int getCurrentStepIndex() const override { return 0; }
    int getRemainingTime() const override { return 0; }
    void loadProfile(CleaningProfile::Type type, CleaningProfile::Options options) override
    {
        calls << QStringLiteral("loadProfile %1 %2").arg(int(type)).arg(int(options));
        m_profile = CleaningProfile();
        m_profile.setType(type);
        m_profile.setOptions(options);
        CleaningStep step;
        const int seconds = durations.value(int(type), 0);
        // With no duration, or zero, the profile keeps its type and options but gets no step; the
        // total is still announced below.
        if (seconds > 0) {
            step.setWord(CleaningStep::DurationOffset, unsigned(seconds));
            m_profile.add(step);
        }
        emit totalTimeChanged(m_profile.getDuration());
    }
    int getTotalCleaningDuration() override { return m_profile.getDuration(); }
    bool needsToContinueCleaning() override { return false; }
    void resumeCleaningAfterPoweroff() override { calls << QStringLiteral("resumeCleaningAfterPoweroff"); }
    void noWarmstart() override { calls << QStringLiteral("noWarmstart"); }
    UserCleaningProfileManager* getUserCleaningProfileManager() override { return &m_programs; }
    void loadUserProfile(const UserCleaningProfile& profile) override
    {
        loadProfile(CleaningProfile::Type(profile.getCleaningProfileId()), CleaningProfile::Options(profile.getOptions()));
    }
    void saveUserProfiles() override
    {
        // With savesFail set, listeners get the change first and the failure after it.
        calls << QStringLiteral("saveUserProfiles");
        emit userProfilesChanged();
        if (savesFail)
            emit userProfilesSaveFailed();
    }
    void deleteUserCleaningProfile(int index) override
    {
        calls << QStringLiteral("deleteUserCleaningProfile %1").arg(index);
        // Removed before the signal, so a slot that reads the programs sees the list after the
        // removal.
        m_programs.removeProfile(index);
        emit userProfilesChanged();
        if (savesFail)
            emit userProfilesSaveFailed();
    }
    QByteArray getCurrentJobId() const override { return QByteArrayLiteral("{job}"); }
    bool isForcedRinsingAvailable() const override { return forcedRinseAvailable; }
    QString getExtraMessage() const override { return QString(); }

private:
    // Mutable because the const getCurrentProfile() hands out a non-const pointer to it.
    mutable CleaningProfile m_profile;
    UserCleaningProfileManager m_programs;
};
