#include "cleaning/UserCleaningProfileManager.h"

#include "cleaning/CleaningManager.h"
#include "core/Filesystem.h"
#include "core/SettingsFromFilesystem.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>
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

void UserCleaningProfileManager::load(const QString& folder)
{
    SettingsFromFilesystem store(folder);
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
    SettingsFromFilesystem store(folder);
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
    return store.save();
}

bool UserCleaningProfileManager::removeSurplusFiles(const QString& folder) const
{
    const QDir dir(folder);
    bool removed = true;
    for (const QString& name : dir.entryList(QDir::Files)) {
        if (groupPosition(name) >= m_profiles.size())
            removed = Filesystem::deleteFile(dir.filePath(name)) && removed;
    }
    return removed;
}
