#pragma once

// Two bits of one word of the oven-configuration image that exclude each
// other, shown as a choice of two: choice 1 sets bit B and clears bit A,
// choice 0 the reverse.

#include "settings/UserSetting.h"

namespace SibAdapter {
class OvenConfig;
}

class userSettingOvenConfigFlagSwitcher : public UserSetting
{
public:
    userSettingOvenConfigFlagSwitcher(int accessLevel, QString displayName, SibAdapter::OvenConfig& config,
                                      unsigned word, unsigned bitA, unsigned bitB, Limit limit);

    unsigned getWord() const { return m_word; }
    unsigned getBitA() const { return m_bitA; }
    unsigned getBitB() const { return m_bitB; }

protected:
    QVariant getInternalValue() const override;
    void setInternalValue(const QVariant& value) override;

private:
    SibAdapter::OvenConfig& m_config;
    unsigned m_word;
    unsigned m_bitA;
    unsigned m_bitB;
};
