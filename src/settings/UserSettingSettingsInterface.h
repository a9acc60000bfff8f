#pragma once

// A setting kept under a key ("group.name") of the settings store; it
// reaches its file with the store's next save.

#include "settings/UserSetting.h"

class SettingsInterface;

class UserSettingSettingsInterface : public UserSetting
{
public:
    UserSettingSettingsInterface(Type type, int accessLevel, QString displayName, SettingsInterface& settings,
                                 QString key, Limit limit = Limit());

    QString getKey() const { return m_key; }

protected:
    // A failure of the store reads as the empty text and drops the write.
    QVariant getInternalValue() const override;
    void setInternalValue(const QVariant& value) override;

private:
    SettingsInterface& m_settings;
    QString m_key;
};
