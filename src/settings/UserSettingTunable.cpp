/*
 * Presents a tunable parameter as a setting, with limits taken from the register table when it is
 * built and the value read from the parameter each time.
 */
#include "settings/UserSettingTunable.h"

#include "ovenconfig/ModbusTunableRegistersInfo.h"
#include "ovenconfig/TunableParameter.h"

#include <utility>

// limitOf is static and gets the argument, because the base class is built before m_tunable is
// bound.
UserSettingTunable::UserSettingTunable(Type type, int accessLevel, QString displayName, TunableParameter& tunable)
    : UserSetting(type, accessLevel, std::move(displayName), limitOf(tunable))
    , m_tunable(tunable)
{
}

UserSetting::Limit UserSettingTunable::limitOf(const TunableParameter& tunable)
{
    const int id = tunable.getTunableId();
    // A negative id has no register: the all-zero entry, as from 240 on.
    const unsigned index = id < 0 ? static_cast<unsigned>(ModbusTunableRegistersInfo::Count) : static_cast<unsigned>(id);
    return Limit(QVariant(ModbusTunableRegistersInfo::defaultValue(index)),
                 QVariant(ModbusTunableRegistersInfo::minValue(index)),
                 QVariant(ModbusTunableRegistersInfo::maxValue(index)));
}

QVariant UserSettingTunable::getInternalValue() const
{
    const QVariant value = m_tunable.getValue();
    // Only 1 counts as yes; 0, 2 or any other number reads as no.
    if (getType() == Bool)
        return QVariant(value.toInt() == 1);
    return value;
}

void UserSettingTunable::setInternalValue(const QVariant& value)
{
    // The parameter gets a number, not a bool. A reset passes through here too: a default of 1
    // converts to true and is written as 1.
    if (getType() == Bool)
        m_tunable.setValue(QVariant(value.toBool() ? 1 : 0));
    else
        m_tunable.setValue(value);
}
