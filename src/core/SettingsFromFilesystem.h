#pragma once

// The settings store kept in a folder: one text file per group, named after
// the group, with one "name=value" line per setting.

#include "core/SettingsGroup.h"
#include "core/SettingsInterface.h"

#include <QList>
#include <QString>

#include <map>

class SettingsFromFilesystem : public SettingsInterface
{
public:
    SettingsFromFilesystem();
    // Creates the folder when missing and loads it.
    explicit SettingsFromFilesystem(const QString& folder);

    QString getSettingsFolder() const { return m_folder; }
    // Loads nothing.
    void setSettingsFolder(const QString& folder) { m_folder = folder; }
    // Whether load() reads group files that are links (it does by default);
    // update folders are read without them.
    void setFollowLinks(bool follow) { m_followLinks = follow; }

    SettingsGroup& getGroup(const QString& name) override;
    using SettingsInterface::get;
    Setting& get(const QString& groupAndSettingName) override;
    QList<SettingsGroup> getGroups() const override;
    bool load() override;
    // Writes every dirty group; false when the folder or any group file
    // could not be written. Groups not written stay dirty.
    bool save() override;
    bool isDirty() const override;

private:
    QString groupPath(const QString& groupName) const;
    void loadGroup(SettingsGroup& group);
    bool saveGroup(SettingsGroup& group);

    QString m_folder;
    bool m_followLinks = true;
    // std::map keeps the references handed out valid (see SettingsGroup).
    std::map<QString, SettingsGroup> m_groups;
};
