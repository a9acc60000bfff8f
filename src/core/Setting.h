#pragma once

// One named value of the settings store, with an optional default and an
// optional range; remembers whether it changed since it was read or written.

#include <QString>
#include <QVariant>

#include <optional>

class Setting
{
public:
    class Limit
    {
    public:
        Limit(const QVariant& lower, const QVariant& upper);

        QVariant getLower() const { return m_lower; }
        void setLower(const QVariant& lower) { m_lower = lower; }
        QVariant getUpper() const { return m_upper; }
        void setUpper(const QVariant& upper) { m_upper = upper; }

    private:
        QVariant m_lower;
        QVariant m_upper;
    };

    explicit Setting(const QString& name);
    Setting(const QString& name, const QVariant& value);
    // The value is stored as given, not clamped to min and max.
    Setting(const QString& name, const QVariant& value, const QVariant& defaultValue,
            const QVariant& min, const QVariant& max);

    QString getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    QVariant getValue() const { return m_value; }
    bool isValid() const { return m_value.isValid(); }
    bool isDirty() const { return m_dirty; }
    void setDirty(bool dirty) { m_dirty = dirty; }

    QString toString() const { return m_value.toString(); }
    int toInt() const { return m_value.toInt(); }
    bool toBool() const { return m_value.toBool(); }

    // Clamps to the limit when there is one. A value whose text holds a line
    // break is refused (it would break the one-line-per-setting file) and
    // reported on standard error; the setting is then left as it was.
    void setValue(const QVariant& value);

    void setDefault(const QVariant& value);
    void setMinMax(const QVariant& lower, const QVariant& upper);
    bool hasDefault() const { return m_default.has_value(); }
    bool hasLimits() const { return m_limit.has_value(); }
    QVariant getDefault() const;
    QVariant getMin() const;
    QVariant getMax() const;

    // Settings are identified by their names alone.
    bool operator==(const Setting& other) const { return m_name == other.m_name; }
    bool operator!=(const Setting& other) const { return m_name != other.m_name; }
    bool operator<(const Setting& other) const { return m_name < other.m_name; }

private:
    bool acceptable(const QVariant& value) const;

    QString m_name;
    QVariant m_value;
    bool m_dirty = true;
    std::optional<QVariant> m_default;
    std::optional<Limit> m_limit;
};
