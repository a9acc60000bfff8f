/*
 * Keeps the settings in a map keyed by name, with get() as the one place that inserts. set() and
 * the getValueOrSetSetting() overloads go through get(), so naming an unknown setting there
 * creates it, while has() and the scans leave the map as it is. Whether a setting holds a value,
 * not whether it exists, decides if a default is used.
 */
#include "core/SettingsGroup.h"

SettingsGroup::SettingsGroup(const QString& name)
    : m_name(name)
{
}

Setting& SettingsGroup::get(const QString& name)
{
    // The setting is built only when the name is missing; an existing one keeps its value and
    // dirty state.
    return m_settings.try_emplace(name, name).first->second;
}

void SettingsGroup::set(const QString& name, const QVariant& value)
{
    get(name).setValue(value);
}

bool SettingsGroup::has(const QString& name) const
{
    return m_settings.find(name) != m_settings.end();
}

bool SettingsGroup::isInvalid() const
{
    for (const auto& entry : m_settings) {
        if (!entry.second.isValid())
            return true;
    }
    // A group without settings ends here too, so it does not count as invalid.
    return false;
}

bool SettingsGroup::isDirty() const
{
    for (const auto& entry : m_settings) {
        if (entry.second.isDirty())
            return true;
    }
    return false;
}

QList<Setting> SettingsGroup::getSettings() const
{
    QList<Setting> settings;
    for (const auto& entry : m_settings)
        settings.append(entry.second);
    return settings;
}

void SettingsGroup::getValueOrSetSetting(const QString& name, int& out, int defaultValue)
{
    Setting& setting = get(name);
    if (setting.isValid()) {
        // Stored text is converted here: "25" gives 25, but "abc" gives 0 and not the default,
        // because the setting does have a value.
        out = setting.toInt();
    } else {
        out = defaultValue;
        setting.setValue(defaultValue);
    }
}

void SettingsGroup::getValueOrSetSetting(const QString& name, bool& out, bool defaultValue)
{
    Setting& setting = get(name);
    if (setting.isValid()) {
        // For stored text, QVariant takes "", "0" and "false" as false and other text as true, so
        // "no" reads as true.
        out = setting.toBool();
    } else {
        out = defaultValue;
        setting.setValue(defaultValue);
    }
}

void SettingsGroup::getValueOrSetSetting(const QString& name, QString& out,
                                         const QString& defaultValue)
{
    Setting& setting = get(name);
    if (setting.isValid()) {
        out = setting.toString();
    } else {
        out = defaultValue;
        setting.setValue(defaultValue);
    }
}
