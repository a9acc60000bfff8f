/*
 * Shows a single bit of a configuration word as a bool and changes it by reading the word,
 * altering the bit and writing the word back.
 */
#include "settings/UserSettingOvenConfigFlag.h"

#include "sib/SibAdapter.h"

#include <utility>

UserSettingOvenConfigFlag::UserSettingOvenConfigFlag(int accessLevel, QString displayName,
                                                     SibAdapter::OvenConfig& config, unsigned word, unsigned bit)
    : UserSetting(Bool, accessLevel, std::move(displayName))
    , m_config(config)
    , m_word(word)
    , m_bit(bit)
{
}

QVariant UserSettingOvenConfigFlag::getInternalValue() const
{
    const unsigned word = m_config.getValueByIndex(m_word);
    // The test for 16 comes first, so an out-of-range bit reads as false and is never shifted by.
    return QVariant(m_bit < 16 && ((word >> m_bit) & 1u) != 0);
}

void UserSettingOvenConfigFlag::setInternalValue(const QVariant& value)
{
    if (m_bit >= 16)
        return;
    // The other bits have to survive: setting bit 1 in 0x0005 gives 0x0007, clearing bit 0 gives
    // 0x0004.
    unsigned word = m_config.getValueByIndex(m_word);
    if (value.toBool())
        word |= 1u << m_bit;
    else
        word &= ~(1u << m_bit);
    m_config.setValueByIndex(m_word, static_cast<unsigned short>(word & 0xFFFFu));
}
