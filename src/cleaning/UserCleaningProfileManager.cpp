#include "cleaning/UserCleaningProfileManager.h"

#include "cleaning/CleaningManager.h"
#include "core/Filesystem.h"
#include "core/SettingsFromFilesystem.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

const QString kTimeFormat = QStringLiteral("hh:mm:ss");
const QString kGroupPrefix = QStringLiteral("profile");

// The position of a group "profile<N>"; -1 for any other name.
int groupPosition(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^profile(0|[1-9][0-9]{0,8})$"));
    const QRegularExpressionMatch match = pattern.match(name);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Removes a folder of the save's own, or whatever else took its name.
void clear(const QString& path)
{
    if (Filesystem::isFolder(path))
        Filesystem::deleteFolder(path);
    else
        Filesystem::deleteFile(path);
}

} // namespace

UserCleaningProfileManager::UserCleaningProfileManager(CleaningManager& manager, DurationFunction duration)
    : m_manager(manager)
    , m_duration(std::move(duration))
{
}

UserCleaningProfileManager::~UserCleaningProfileManager() = default;

void UserCleaningProfileManager::addProfile(const UserCleaningProfile& profile)
{
    UserCleaningProfile copy = profile;
    copy.setDuration(getProfileDuration(copy));
    m_profiles.append(copy);
}

void UserCleaningProfileManager::removeProfile(int index)
{
    if (index < 0 || index >= m_profiles.size())
        return;
    m_profiles.removeAt(index);
}

int UserCleaningProfileManager::getProfileDuration(const UserCleaningProfile& profile) const
{
    if (m_duration)
        return m_duration(profile.getCleaningProfileId(), profile.getOptions());
    m_manager.loadProfile(CleaningProfile::Type(profile.getCleaningProfileId()),
                          CleaningProfile::Options(profile.getOptions()));
    CleaningProfile* loaded = m_manager.getCurrentProfile();
    return loaded ? loaded->getDuration() : 0;
}

// A list is saved whole or not at all. It is written complete into the
// staging folder first, which then becomes the pending folder in one rename:
// from that moment on it is the list, even before its groups are copied over
// the folder's. A cut before the rename leaves the old list (the staging
// folder is thrown away at the next load); a cut after it is finished at the
// next load. Both live inside the folder, hidden, where the store reads no
// groups.
QString UserCleaningProfileManager::stagingFolder(const QString& folder)
{
    return folder + QStringLiteral("/.staging");
}

QString UserCleaningProfileManager::pendingFolder(const QString& folder)
{
    return folder + QStringLiteral("/.pending");
}

void UserCleaningProfileManager::load(const QString& folder)
{
    // A save that was cut short before its list was complete: the files
    // still hold the list before it.
    clear(stagingFolder(folder));
    // A complete list whose groups were not all in place yet is the list.
    QString source = folder;
    if (Filesystem::isFolder(pendingFolder(folder)) && !applyPending(folder)) {
        std::fprintf(stderr, "cleaning: the user cleaning programs saved last are not all in place; read from %s\n",
                     qPrintable(pendingFolder(folder)));
        source = pendingFolder(folder);
    }

    SettingsFromFilesystem store(source);
    m_profiles.clear();

    QList<QPair<int, SettingsGroup>> groups;
    for (const SettingsGroup& group : store.getGroups()) {
        const int position = groupPosition(group.getName());
        if (position >= 0)
            groups.append({position, group});
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    for (auto& entry : groups) {
        SettingsGroup& group = entry.second;
        UserCleaningProfile profile;
        profile.setName(group.get(QStringLiteral("name")).toString());
        profile.setCleaningProfileId(group.get(QStringLiteral("clnProfileId")).toInt());
        profile.setOptions(group.get(QStringLiteral("options")).toInt());
        profile.setAlarmTime(QTime::fromString(group.get(QStringLiteral("alarmTime")).toString(), kTimeFormat));
        profile.setForceTime(QTime::fromString(group.get(QStringLiteral("forceTime")).toString(), kTimeFormat));
        profile.setAlarmDays(group.get(QStringLiteral("alarmDays")).toInt());
        profile.setAlarmInterval(group.get(QStringLiteral("alarmInterval")).toInt());
        profile.setImageId(group.get(QStringLiteral("imageId")).toString());
        profile.setActive(group.get(QStringLiteral("active")).toBool());
        addProfile(profile);
    }
}

bool UserCleaningProfileManager::save(const QString& folder) const
{
    if (!Filesystem::createFolderIfNotExists(folder))
        return false;
    // A list an earlier save left pending is newer than the files: it goes
    // in first, or this one would be put over a mixture.
    if (Filesystem::isFolder(pendingFolder(folder)) && !applyPending(folder))
        return false;

    const QString staging = stagingFolder(folder);
    clear(staging);
    clear(pendingFolder(folder));
    bool staged = false;
    {
        SettingsFromFilesystem store(staging);
        for (int i = 0; i < m_profiles.size(); ++i) {
            const UserCleaningProfile& profile = m_profiles.at(i);
            SettingsGroup& group = store.getGroup(kGroupPrefix + QString::number(i));
            group.set(QStringLiteral("name"), profile.getName());
            group.set(QStringLiteral("clnProfileId"), profile.getCleaningProfileId());
            group.set(QStringLiteral("options"), profile.getOptions());
            group.set(QStringLiteral("alarmTime"), profile.getAlarmTime().toString(kTimeFormat));
            group.set(QStringLiteral("forceTime"), profile.getForceTime().toString(kTimeFormat));
            group.set(QStringLiteral("alarmDays"), profile.getAlarmDays());
            group.set(QStringLiteral("alarmInterval"), profile.getAlarmInterval());
            group.set(QStringLiteral("imageId"), profile.getImageId());
            group.set(QStringLiteral("active"), profile.getActive());
        }
        // Each group file is on the disk when the store says so.
        staged = store.save();
    }
    if (!staged || !QDir().rename(staging, pendingFolder(folder))) {
        clear(staging);
        return false;
    }
    Filesystem::syncParentFolder(pendingFolder(folder));
    return applyPending(folder);
}

bool UserCleaningProfileManager::applyPending(const QString& folder) const
{
    const QString pending = pendingFolder(folder);
    int count = 0;
    bool written = false;
    {
        const SettingsFromFilesystem list(pending);
        SettingsFromFilesystem target(folder);
        for (const SettingsGroup& group : list.getGroups()) {
            if (groupPosition(group.getName()) < 0)
                continue;
            ++count;
            SettingsGroup& into = target.getGroup(group.getName());
            for (const Setting& setting : group.getSettings())
                into.set(setting.getName(), setting.getValue());
        }
        written = target.save();
    }
    // The groups beyond the list go only once the list is in place; the
    // pending list goes last, in one rename, so it is never read half gone.
    if (!written || !removeGroupsFrom(folder, count))
        return false;
    const QString done = stagingFolder(folder);
    clear(done);
    if (!QDir().rename(pending, done))
        return false;
    Filesystem::syncParentFolder(pending);
    clear(done);
    return true;
}

bool UserCleaningProfileManager::removeSurplusFiles(const QString& folder) const
{
    return removeGroupsFrom(folder, m_profiles.size());
}

bool UserCleaningProfileManager::removeGroupsFrom(const QString& folder, int count)
{
    const QDir dir(folder);
    bool removed = true;
    for (const QString& name : dir.entryList(QDir::Files)) {
        if (groupPosition(name) >= count)
            removed = Filesystem::deleteFile(dir.filePath(name)) && removed;
    }
    return removed;
}
