#pragma once

// The user cleaning programs of a cleaning manager, in order, stored in a
// settings-store folder as one group "profile<N>" per program.

#include "cleaning/UserCleaningProfile.h"

#include <QList>
#include <QString>

#include <functional>

class CleaningManager;

class UserCleaningProfileManager
{
public:
    static QString folder() { return QStringLiteral("userCleaningProfiles"); }

    // Seconds a program runs, for its cleaning profile id and options.
    using DurationFunction = std::function<int(int cleaningProfileId, int options)>;

    // Without a duration function a duration is found by loading the
    // program into the cleaning manager and reading its total duration.
    explicit UserCleaningProfileManager(CleaningManager& manager, DurationFunction duration = {});
    virtual ~UserCleaningProfileManager();

    const QList<UserCleaningProfile>& getProfiles() const { return m_profiles; }
    int getNumOfProfiles() const { return m_profiles.size(); }
    // The caller guarantees the index.
    UserCleaningProfile& getProfile(int index) { return m_profiles[index]; }
    // Appends a copy with its duration computed.
    void addProfile(const UserCleaningProfile& profile);
    // An index outside the list changes nothing.
    void removeProfile(int index);
    int getProfileDuration(const UserCleaningProfile& profile) const;

    // Replaces the list by the groups "profile<N>" of the folder, in the
    // order of N; other files are no programs. A folder that cannot be read
    // gives an empty list. A save that was cut short is finished first, or
    // forgotten when its list was not complete yet.
    void load(const QString& folder);
    // Writes the list as "profile0", "profile1", ... and removes the groups
    // of a longer list, all or nothing: a cut at any moment leaves the old
    // list or the new one. False when the new list is not in place (it is
    // when the next load finishes it).
    bool save(const QString& folder) const;
    // Removes the group files "profile<N>" with N at or beyond the list's
    // length, left from a longer list; false when one stays.
    bool removeSurplusFiles(const QString& folder) const;

private:
    static QString stagingFolder(const QString& folder);
    static QString pendingFolder(const QString& folder);
    // Copies the pending list over the folder's groups and removes the
    // groups beyond it; false when that could not be finished.
    bool applyPending(const QString& folder) const;
    static bool removeGroupsFrom(const QString& folder, int count);

    CleaningManager& m_manager;
    DurationFunction m_duration;
    QList<UserCleaningProfile> m_profiles;
};
