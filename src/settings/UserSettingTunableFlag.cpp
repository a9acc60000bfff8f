/*
 * Presents one bit of a tunable's 16-bit register as a boolean setting; a write reads the whole
 * word, changes that bit and stores it back, so the other fifteen keep their values.
 */
#include "settings/UserSettingTunableFlag.h"

#include "ovenconfig/TunableParameter.h"

#include <utility>

UserSettingTunableFlag::UserSettingTunableFlag(int accessLevel, QString displayName, TunableParameter& tunable,
                                               unsigned bit)
    : UserSetting(Bool, accessLevel, std::move(displayName))
    , m_tunable(tunable)
    , m_bit(bit)
{
}

QVariant UserSettingTunableFlag::getInternalValue() const
{
    // A bit of 16 or more lies outside the register.
    const unsigned word = m_tunable.getValue().toUInt() & 0xFFFFu;
    return QVariant(m_bit < 16 && ((word >> m_bit) & 1u) != 0);
}

void UserSettingTunableFlag::setInternalValue(const QVariant& value)
{
    if (m_bit >= 16)
        return;
    unsigned word = m_tunable.getValue().toUInt();
    // With m_bit 3, true turns 0x0010 into 0x0018, and false turns it back.
    if (value.toBool())
        word |= 1u << m_bit;
    else
        word &= ~(1u << m_bit);
    m_tunable.setValue(QVariant(static_cast<int>(word & 0xFFFFu)));
}
