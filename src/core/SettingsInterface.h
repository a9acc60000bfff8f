#pragma once

// The settings store as every manager and controller sees it: groups of
// named values addressed as "group.setting", loaded and saved as a whole.

#include "core/Setting.h"
#include "core/SettingsGroup.h"

#include <QList>
#include <QString>

class SettingsInterface
{
public:
    virtual ~SettingsInterface() = default;

    // Missing groups and settings are created; references stay valid.
    virtual SettingsGroup& getGroup(const QString& name) = 0;
    // Throws std::invalid_argument when the text has no ".".
    virtual Setting& get(const QString& groupAndSettingName) = 0;
    virtual QList<SettingsGroup> getGroups() const = 0;
    virtual bool load() = 0;
    virtual bool save() = 0;
    virtual bool isDirty() const = 0;
    // Copies every value of the other store into this one; false when a
    // standard exception stopped it.
    virtual bool setFrom(const SettingsInterface& other);

    Setting& get(const QString& group, const QString& name);
};
