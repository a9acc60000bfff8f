/*
 * Turns what a page enters into the value a setting keeps. setValue compares the input with the
 * current value, converts and clamps it by type, and passes the result to the back end through
 * setInternalValue; reading goes straight to getInternalValue. Access is separate: applyAccess
 * works out from the access level and the security level whether the setting is shown, and stores
 * the permission that getPermission reports. setValue does not check that permission, so callers
 * have to ask for it first.
 */
#include "settings/UserSetting.h"

#include <QtGlobal>

#include <cmath>
#include <limits>
#include <utility>

namespace {

QList<QVariant> textsAsVariants(const QStringList& texts)
{
    QList<QVariant> list;
    list.reserve(texts.size());
    for (const QString& text : texts)
        list.append(QVariant(text));
    return list;
}

// An empty text is still a valid QVariant, so isLimited() counts it as a limit; this tells it
// apart from a real bound.
bool isEmptyText(const QVariant& v)
{
    return v.userType() == QMetaType::QString && v.toString().isEmpty();
}

// The value as a number: a number as it is, a text when the whole of it
// (blanks around it aside) reads as one. False for anything else, "nan"
// included.
bool readNumber(const QVariant& value, double* number)
{
    bool ok = false;
    const double v = value.toDouble(&ok);
    // NaN compares false with both limits: the integer clamp would turn it into the maximum, and
    // the percent clamp would let it through.
    if (!ok || std::isnan(v))
        return false;
    *number = v;
    return true;
}

// Rounded to the nearest integer, and kept within what an int holds.
int toInt(double v)
{
    // Halves round away from zero: 2.5 gives 3, -2.5 gives -3. The range is checked while the
    // number is still a double, because converting one that does not fit an int is undefined.
    const double rounded = std::round(v);
    if (rounded <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (rounded >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(rounded);
}

} // namespace

UserSetting::Limit::Limit(const QVariant& defaultValue, const QVariant& minValue, const QVariant& maxValue)
    : m_default(defaultValue)
    , m_min(minValue)
    , m_max(maxValue)
{
}

UserSetting::Limit::Limit(const QVariant& defaultValue)
    : m_default(defaultValue)
{
}

// Without a default, hasDefault() is false and resetToDefault() does nothing.
UserSetting::Limit::Limit(const QList<QVariant>& selection)
    : m_selection(selection)
{
}

UserSetting::Limit::Limit(const QVariant& defaultValue, const QList<QVariant>& selection)
    : m_default(defaultValue)
    , m_selection(selection)
{
}

UserSetting::Limit::Limit(const QString& defaultValue, const QStringList& texts)
    : m_default(QVariant(defaultValue))
    , m_selection(textsAsVariants(texts))
{
}

UserSetting::Limit::Limit(const QStringList& texts)
    : m_selection(textsAsVariants(texts))
{
}

UserSetting::UserSetting(Type type, int accessLevel, QString displayName)
    : m_type(type)
    , m_accessLevel(accessLevel)
    , m_displayName(std::move(displayName))
{
}

UserSetting::UserSetting(Type type, int accessLevel, QString displayName, Limit limit)
    : m_type(type)
    , m_accessLevel(accessLevel)
    , m_limit(std::move(limit))
    , m_displayName(std::move(displayName))
{
}

UserSetting::~UserSetting() = default;

bool UserSetting::setValue(const QVariant& value)
{
    // QVariant equality converts: the text "15" equals the number 15.
    if (value == getInternalValue())
        return true;
    // Only the numeric types are converted here; the others reach the back end as they come, and a
    // selection is not checked against its list.
    switch (m_type) {
    case Number:
    case Time:
    case Temperature:
    case DeltaTemperature: {
        double v = 0;
        if (!readNumber(value, &v))
            return false;
        if (!isLimited())
            return true;
        // Bounds given as empty texts would clamp everything to 0: such a
        // row takes the integer as entered.
        if (isEmptyText(getMinValue()) && isEmptyText(getMaxValue())) {
            setInternalValue(QVariant(toInt(v)));
            return true;
        }
        // With limits 0 and 250, 7.6 becomes 8, -3 becomes 0 and 5000000000 becomes 250.
        const double lower = getMinValue().toInt();
        const double upper = getMaxValue().toInt();
        // Compared before the conversion, so that a number past 32 bits
        // keeps its side of the range.
        const double result = v < lower ? lower : (v < upper ? v : upper);
        setInternalValue(QVariant(toInt(result)));
        return true;
    }
    case Percent: {
        double v = 0;
        if (!readNumber(value, &v))
            return false;
        if (!isLimited())
            return true;
        // Percent keeps its fraction: between 0 and 100, 12.5 stays 12.5, where a Number would
        // become 13.
        const double lower = getMinValue().toFloat();
        const double upper = getMaxValue().toFloat();
        const double result = v < lower ? lower : (v > upper ? upper : v);
        setInternalValue(QVariant(float(result)));
        return true;
    }
    case UnclampedNumber: {
        double v = 0;
        if (!readNumber(value, &v))
            return false;
        // Limits are not consulted for this type; only the range of an int bounds the number.
        setInternalValue(QVariant(toInt(v)));
        return true;
    }
    default:
        setInternalValue(value);
        return true;
    }
}

// The default takes the same way as an entry, so it is clamped too, and not written when it is
// already the current value.
void UserSetting::resetToDefault()
{
    if (hasDefault())
        setValue(getDefaultValue());
}

// Both ends are needed; a minimum or a maximum alone does not count as a limit.
bool UserSetting::isLimited() const
{
    return getMinValue().isValid() && getMaxValue().isValid();
}

bool UserSetting::hasDefault() const
{
    return getDefaultValue().isValid();
}

bool UserSetting::hasSelection() const
{
    return !getSelection().isEmpty();
}

QVariant UserSetting::getPermission() const
{
    return QVariant(m_permission == Writeable);
}

void UserSetting::setPermission(Perm permission)
{
    m_permission = permission;
}

void UserSetting::setVisibleFilterFunction(const std::function<bool()>& function)
{
    m_visible = function;
}

// The function is asked on each call and its answer is not kept; without one the setting is
// visible.
bool UserSetting::isVisible() const
{
    return m_visible ? m_visible() : true;
}

bool UserSetting::admits(int accessLevel, int securityLevel, bool* writeable)
{
    // Keeps the shift below within bits 8 to 15. Level 0 is treated as 1.
    const int level = qBound(1, securityLevel, 4);
    if (accessLevel & 0xFF00) {
        // Two bits per level, level 1 in bits 8-9: 0 hidden, 3 writeable,
        // 1 and 2 read-only.
        const int code = (accessLevel >> (8 + 2 * (level - 1))) & 3;
        // Example 0xF400: level 1 reads 0 (hidden), level 2 reads 1 (read-only), levels 3 and 4
        // read 3 (writeable). The low byte plays no part in this form.
        if (writeable)
            *writeable = code == 3;
        return code != 0;
    }
    if (writeable)
        *writeable = true;
    // The plain form is a lowest level: 3 shows the setting at levels 3 and 4. There is no
    // read-only state in it.
    return level >= (accessLevel & 0xFF);
}

bool UserSetting::applyAccess(int securityLevel)
{
    bool writeable = false;
    const bool shown = admits(m_accessLevel, securityLevel, &writeable);
    // Replaces whatever setPermission() set before.
    m_permission = writeable ? Writeable : ReadOnly;
    return shown;
}
