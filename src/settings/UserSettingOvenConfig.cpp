/*
 * Maps a setting onto words of the configuration image, starting at m_word. Types other than Text
 * use a single word as an integer. A Text uses half as many words as its maximum limit says bytes,
 * and reading and writing pack them the same way. Since setValue reads the current value before it
 * writes, a Text without limits throws on either path.
 */
#include "settings/UserSettingOvenConfig.h"

#include "sib/SibAdapter.h"

#include <QByteArray>

#include <cstdio>
#include <stdexcept>
#include <utility>

namespace {

constexpr const char* needsLimit = "UserSettingOvenConfig Type::Text needs Limit!";
constexpr const char* needsMax = "UserSettingOvenConfig Type::Text needs max limit > 0!";

// Every character fits one Latin-1 byte.
bool isLatin1(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

} // namespace

// The configuration is held by reference and has to outlive the setting.
UserSettingOvenConfig::UserSettingOvenConfig(Type type, int accessLevel, QString displayName,
                                             SibAdapter::OvenConfig& config, unsigned word)
    : UserSetting(type, accessLevel, std::move(displayName))
    , m_config(config)
    , m_word(word)
{
}

UserSettingOvenConfig::UserSettingOvenConfig(Type type, int accessLevel, QString displayName,
                                             SibAdapter::OvenConfig& config, unsigned word, Limit limit)
    : UserSetting(type, accessLevel, std::move(displayName), std::move(limit))
    , m_config(config)
    , m_word(word)
{
}

// Tests the conditions whose failure makes a Text throw, without needing an object. The minimum
// only has to be present, because isLimited() asks for both ends; its value is not used.
bool UserSettingOvenConfig::isUsableTextLimit(const Limit& limit)
{
    return limit.getMinValue().isValid() && limit.getMaxValue().isValid() && limit.getMaxValue().toInt() > 0;
}

QVariant UserSettingOvenConfig::getInternalValue() const
{
    if (getType() != Text)
        return QVariant(static_cast<int>(m_config.getValueByIndex(m_word)));
    if (!isLimited())
        throw std::runtime_error(needsLimit);
    // A maximum of 20 bytes gives 10 words; a maximum of 0 or less gives none, and so an empty
    // text.
    const int words = qMax(0, getMaxValue().toInt()) / 2;
    QByteArray bytes;
    for (int i = 0; i < words; ++i) {
        const unsigned short w = m_config.getValueByIndex(m_word + static_cast<unsigned>(i));
        bytes.append(static_cast<char>(w >> 8));
        bytes.append(static_cast<char>(w & 0xFF));
    }
    // The text ends at the first zero byte. One that fills the whole length has no zero and ends
    // with the last word.
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    // Latin-1, as the board and the configuration screen keep these texts.
    return QVariant(QString::fromLatin1(bytes));
}

void UserSettingOvenConfig::setInternalValue(const QVariant& value)
{
    if (getType() != Text) {
        // A word holds the low 16 bits only: -1 is written as 65535.
        m_config.setValueByIndex(m_word, static_cast<unsigned short>(value.toInt() & 0xFFFF));
        return;
    }
    if (!isLimited())
        throw std::runtime_error(needsLimit);
    const int length = getMaxValue().toInt();
    if (length <= 0)
        throw std::runtime_error(needsMax);
    const QString text = value.toString();
    // Checked first because toLatin1() does not report characters it cannot represent.
    if (!isLatin1(text)) {
        std::fprintf(stderr, "%s: text refused, it has characters outside Latin-1\n",
                     qPrintable(getDisplayName()));
        return;
    }
    QByteArray bytes = text.toLatin1().left(length);
    // The zeros wipe what an older, longer text left behind: "AB" written over "OVEN" would
    // otherwise read "ABEN".
    bytes.append(QByteArray(length - bytes.size(), '\0'));
    const int words = length / 2;
    for (int i = 0; i < words; ++i) {
        const unsigned char high = static_cast<unsigned char>(bytes.at(2 * i));
        const unsigned char low = static_cast<unsigned char>(bytes.at(2 * i + 1));
        // "AB" packs into 65 * 256 + 66 = 16706, which reading splits into 65 and 66 again.
        m_config.setValueByIndex(m_word + static_cast<unsigned>(i), static_cast<unsigned short>(high * 256 + low));
    }
}
