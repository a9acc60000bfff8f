/*
 * Reads and writes a setting through its key in the settings store. The key is looked up afresh on
 * each access, so no reference to the stored entry is held, and exceptions from the store end here
 * instead of reaching the page.
 */
#include "settings/UserSettingSettingsInterface.h"

#include "core/SettingsInterface.h"

#include <exception>
#include <utility>

UserSettingSettingsInterface::UserSettingSettingsInterface(Type type, int accessLevel, QString displayName,
                                                           SettingsInterface& settings, QString key, Limit limit)
    : UserSetting(type, accessLevel, std::move(displayName), std::move(limit))
    , m_settings(settings)
    , m_key(std::move(key))
{
}

QVariant UserSettingSettingsInterface::getInternalValue() const
{
    try {
        const QVariant value = m_settings.get(m_key).getValue();
        if (getType() == Bool) {
            // Brings a yes or no to a real bool, whether it is stored as a bool, a number or a
            // text. The match is exact: "True" is returned unchanged.
            const QString text = value.toString();
            if (text == QLatin1String("true") || text == QLatin1String("1"))
                return QVariant(true);
            if (text == QLatin1String("false") || text == QLatin1String("0"))
                return QVariant(false);
        }
        return value;
    } catch (const std::exception&) {
        return QVariant(QString(""));
    }
}

void UserSettingSettingsInterface::setInternalValue(const QVariant& value)
{
    try {
        m_settings.get(m_key).setValue(value);
    } catch (const std::exception&) {
        // The key cannot address a setting: nothing to write to.
    }
}
