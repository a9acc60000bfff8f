#pragma once

// One bit of a tunable parameter of the control board, shown as yes or no.

#include "settings/UserSetting.h"

class TunableParameter;

class UserSettingTunableFlag : public UserSetting
{
public:
    UserSettingTunableFlag(int accessLevel, QString displayName, TunableParameter& tunable, unsigned bit);

    unsigned getBit() const { return m_bit; }

protected:
    QVariant getInternalValue() const override;
    void setInternalValue(const QVariant& value) override;

private:
    TunableParameter& m_tunable;
    unsigned m_bit;
};
