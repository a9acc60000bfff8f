#include "core/SettingsInterface.h"

#include <exception>

bool SettingsInterface::setFrom(const SettingsInterface& other)
{
    try {
        const QList<SettingsGroup> groups = other.getGroups();
        for (const SettingsGroup& group : groups) {
            // By group and name directly: a name holding a "." must not be
            // split again into another group or setting.
            SettingsGroup& target = getGroup(group.getName());
            const QList<Setting> settings = group.getSettings();
            for (const Setting& setting : settings)
                target.get(setting.getName()).setValue(setting.getValue());
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

Setting& SettingsInterface::get(const QString& group, const QString& name)
{
    return get(QStringLiteral("%1.%2").arg(group, name));
}
