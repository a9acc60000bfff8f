#pragma once

// A named group of settings, stored as one file of the settings store.
// Settings are created on first access and never removed.

#include "core/Setting.h"

#include <QList>
#include <QString>

#include <map>

class SettingsGroup
{
public:
    explicit SettingsGroup(const QString& name);

    QString getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    // The setting of that name, inserted without a value when missing. The
    // reference stays valid as long as the group lives.
    Setting& get(const QString& name);
    void set(const QString& name, const QVariant& value);

    bool has(const QString& name) const;
    bool isEmpty() const { return m_settings.empty(); }
    // Some setting has no value.
    bool isInvalid() const;
    bool isDirty() const;

    // Copies, in name order.
    QList<Setting> getSettings() const;

    // Reads the setting into out; a setting without a value gets the default,
    // which is stored so that the next save writes it.
    void getValueOrSetSetting(const QString& name, int& out, int defaultValue);
    void getValueOrSetSetting(const QString& name, bool& out, bool defaultValue);
    void getValueOrSetSetting(const QString& name, QString& out, const QString& defaultValue);

private:
    QString m_name;
    // std::map, not QMap: a QMap shared with a copy (getGroups) would detach
    // on the next access and leave the references handed out behind.
    std::map<QString, Setting> m_settings;
};
