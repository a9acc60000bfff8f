#pragma once

// One setting that stands for two others: it shows the first and writes the
// value to both, each through its own comparison and clamping.

#include "settings/UserSetting.h"

#include <memory>

class UserSettingCombiner : public UserSetting
{
public:
    UserSettingCombiner(Type type, int accessLevel, QString displayName, std::shared_ptr<UserSetting> first,
                        std::shared_ptr<UserSetting> second, Limit limit);

    const std::shared_ptr<UserSetting>& getFirst() const { return m_first; }
    const std::shared_ptr<UserSetting>& getSecond() const { return m_second; }

protected:
    QVariant getInternalValue() const override;
    void setInternalValue(const QVariant& value) override;

private:
    std::shared_ptr<UserSetting> m_first;
    std::shared_ptr<UserSetting> m_second;
};
