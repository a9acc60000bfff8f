#pragma once

// A tunable parameter of the control board; its limits come from the
// tunable register table. The value reaches the board when the oven
// configuration manager saves.

#include "settings/UserSetting.h"

class TunableParameter;

class UserSettingTunable : public UserSetting
{
public:
    UserSettingTunable(Type type, int accessLevel, QString displayName, TunableParameter& tunable);

    // Default, minimum and maximum of the tunable's register; a signed
    // register gives its numbers sign-extended (-800, not 64736).
    static Limit limitOf(const TunableParameter& tunable);

protected:
    QVariant getInternalValue() const override;
    void setInternalValue(const QVariant& value) override;

private:
    TunableParameter& m_tunable;
};
