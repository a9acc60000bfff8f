/*
 * Holds one named value with an optional default and optional limits. setValue() refuses text with
 * a line break, clamps what is left to the limits and marks the setting dirty. The constructors
 * apply only the refusal, so an initial value may lie outside the limits. Changing the default or
 * the limits also marks the setting dirty but does not adjust the current value.
 */
#include "core/Setting.h"

#include <QDebug>

namespace {

// Texts read from a file are compared with numeric bounds as numbers:
// QVariant alone would compare "9" and 10 as texts and clamp 9 to the top.
int compareValues(const QVariant& a, const QVariant& b)
{
    bool aNumber = false;
    bool bNumber = false;
    const double x = a.toDouble(&aNumber);
    const double y = b.toDouble(&bNumber);
    // Both sides must convert to numbers; otherwise QVariant's own ordering decides, and a pair in
    // which neither is less counts as equal.
    if (aNumber && bNumber)
        return x < y ? -1 : (y < x ? 1 : 0);
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    if (a < b)
        return -1;
    if (b < a)
        return 1;
    QT_WARNING_POP
    return 0;
}

} // namespace

Setting::Limit::Limit(const QVariant& lower, const QVariant& upper)
    : m_lower(lower)
    , m_upper(upper)
{
}

Setting::Setting(const QString& name)
    : m_name(name)
{
}

Setting::Setting(const QString& name, const QVariant& value)
    : m_name(name)
{
    if (acceptable(value))
        m_value = value;
}

Setting::Setting(const QString& name, const QVariant& value, const QVariant& defaultValue,
                 const QVariant& min, const QVariant& max)
    : m_name(name)
    , m_default(defaultValue)
    , m_limit(Limit(min, max))
{
    if (acceptable(value))
        m_value = value;
}

bool Setting::acceptable(const QVariant& value) const
{
    const QString text = value.toString();
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return true;
    qWarning().noquote() << QStringLiteral("setting %1: value refused, it contains a line break")
                                .arg(m_name);
    return false;
}

void Setting::setValue(const QVariant& value)
{
    // A refused value leaves the previous value and the dirty flag as they were.
    if (!acceptable(value))
        return;
    // With limits 0 and 10, 12 is stored as 10 and -3 as 0, while the text "9" is in range and is
    // stored as the text it was.
    if (m_limit && compareValues(value, m_limit->getLower()) < 0)
        m_value = m_limit->getLower();
    else if (m_limit && compareValues(value, m_limit->getUpper()) > 0)
        m_value = m_limit->getUpper();
    else
        m_value = value;
    m_dirty = true;
}

void Setting::setDefault(const QVariant& value)
{
    m_default = value;
    m_dirty = true;
}

void Setting::setMinMax(const QVariant& lower, const QVariant& upper)
{
    m_limit = Limit(lower, upper);
    m_dirty = true;
}

QVariant Setting::getDefault() const
{
    // An invalid QVariant tells the caller that no default was set; the limits' getters answer the
    // same way.
    return m_default ? *m_default : QVariant();
}

QVariant Setting::getMin() const
{
    return m_limit ? m_limit->getLower() : QVariant();
}

QVariant Setting::getMax() const
{
    return m_limit ? m_limit->getUpper() : QVariant();
}
