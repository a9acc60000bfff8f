#pragma once

// A word of the oven-configuration image, or a text in a run of its words
// (two Latin-1 characters per word, high byte first). Edits change the image
// in memory; it reaches the board when the oven configuration manager saves.

#include "settings/UserSetting.h"

namespace SibAdapter {
class OvenConfig;
}

class UserSettingOvenConfig : public UserSetting
{
public:
    UserSettingOvenConfig(Type type, int accessLevel, QString displayName, SibAdapter::OvenConfig& config,
                          unsigned word);
    UserSettingOvenConfig(Type type, int accessLevel, QString displayName, SibAdapter::OvenConfig& config,
                          unsigned word, Limit limit);

    unsigned getWord() const { return m_word; }

    // A text entry needs a minimum and a maximum (its length in bytes); one
    // without is a wrong table entry, refused before it is built.
    static bool isUsableTextLimit(const Limit& limit);

protected:
    // A text entry without limits throws std::runtime_error (a wrong table
    // entry); the page models catch it.
    QVariant getInternalValue() const override;
    void setInternalValue(const QVariant& value) override;

private:
    SibAdapter::OvenConfig& m_config;
    unsigned m_word;
};
