/*
 * Maps a two-way choice onto a pair of bits in a configuration word, going through the image for
 * each read and write and keeping no copy of the value.
 */
#include "settings/userSettingOvenConfigFlagSwitcher.h"

#include "sib/SibAdapter.h"

#include <utility>

namespace {

// A zero mask makes setting and clearing change nothing and testing give 0.
unsigned mask(unsigned bit)
{
    // A bit of 16 or more lies outside the word.
    return bit < 16 ? 1u << bit : 0u;
}

} // namespace

userSettingOvenConfigFlagSwitcher::userSettingOvenConfigFlagSwitcher(int accessLevel, QString displayName,
                                                                     SibAdapter::OvenConfig& config, unsigned word,
                                                                     unsigned bitA, unsigned bitB, Limit limit)
    : UserSetting(Selection, accessLevel, std::move(displayName), std::move(limit))
    , m_config(config)
    , m_word(word)
    , m_bitA(bitA)
    , m_bitB(bitB)
{
}

QVariant userSettingOvenConfigFlagSwitcher::getInternalValue() const
{
    // Bit B alone decides, so a word with both bits clear reads as choice 0.
    return QVariant((m_config.getValueByIndex(m_word) & mask(m_bitB)) != 0 ? 1 : 0);
}

void userSettingOvenConfigFlagSwitcher::setInternalValue(const QVariant& value)
{
    // The other bits are kept: with A = 2 and B = 3, choice 1 turns 0x0005 into 0x0009.
    unsigned word = m_config.getValueByIndex(m_word);
    if (value.toInt() != 0)
        word = (word | mask(m_bitB)) & ~mask(m_bitA);
    else
        word = (word | mask(m_bitA)) & ~mask(m_bitB);
    m_config.setValueByIndex(m_word, static_cast<unsigned short>(word & 0xFFFFu));
}
