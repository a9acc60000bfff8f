#pragma once

// One bit of a word of the oven-configuration image, shown as yes or no.

#include "settings/UserSetting.h"

namespace SibAdapter {
class OvenConfig;
}

class UserSettingOvenConfigFlag : public UserSetting
{
public:
    UserSettingOvenConfigFlag(int accessLevel, QString displayName, SibAdapter::OvenConfig& config, unsigned word,
                              unsigned bit);

    unsigned getWord() const { return m_word; }
    unsigned getBit() const { return m_bit; }

protected:
    QVariant getInternalValue() const override;
    void setInternalValue(const QVariant& value) override;

private:
    SibAdapter::OvenConfig& m_config;
    unsigned m_word;
    unsigned m_bit;
};
