#pragma once

// One editable line of a settings page: a typed value with a label, an access
// level and optional limits and visibility condition. Where the value lives
// is the business of the derived back ends; this class converts and clamps.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class UserSetting
{
public:
    // The pages choose their editor by this number.
    enum Type {
        Text = 0,
        Number = 1,
        Time = 2,
        Temperature = 3,
        Percent = 4,
        Selection = 5,
        Bool = 6,
        DeltaTemperature = 7,
        MultiSelection = 8,
        UnclampedNumber = 9
    };

    enum Perm { ReadOnly = 0, Writeable = 1 };

    // Default, minimum, maximum and the selection texts; each may be absent
    // (an invalid QVariant, an empty list).
    class Limit
    {
    public:
        Limit() = default;
        Limit(const QVariant& defaultValue, const QVariant& minValue, const QVariant& maxValue);
        explicit Limit(const QVariant& defaultValue);
        explicit Limit(const QList<QVariant>& selection);
        Limit(const QVariant& defaultValue, const QList<QVariant>& selection);
        Limit(const QString& defaultValue, const QStringList& texts);
        explicit Limit(const QStringList& texts);

        const QVariant& getDefaultValue() const { return m_default; }
        const QVariant& getMinValue() const { return m_min; }
        const QVariant& getMaxValue() const { return m_max; }
        const QList<QVariant>& getSelection() const { return m_selection; }

    private:
        QVariant m_default;
        QVariant m_min;
        QVariant m_max;
        QList<QVariant> m_selection;
    };

    UserSetting(Type type, int accessLevel, QString displayName);
    UserSetting(Type type, int accessLevel, QString displayName, Limit limit);
    virtual ~UserSetting();

    Type getType() const { return m_type; }
    int getAccessLevel() const { return m_accessLevel; }
    QString getDisplayName() const { return m_displayName; }

    QVariant getValue() const { return getInternalValue(); }
    // Drops a value equal to the current one, clamps numbers to the limits
    // (a number past 32 bits to the nearest end) and hands the result to the
    // back end. False, with nothing changed, when a number setting is given
    // something that does not read as a number.
    bool setValue(const QVariant& value);
    void resetToDefault();

    bool isLimited() const;
    bool hasDefault() const;
    bool hasSelection() const;
    const QVariant& getDefaultValue() const { return m_limit.getDefaultValue(); }
    const QVariant& getMinValue() const { return m_limit.getMinValue(); }
    const QVariant& getMaxValue() const { return m_limit.getMaxValue(); }
    const QList<QVariant>& getSelection() const { return m_limit.getSelection(); }

    // A bool: whether the page may change the value.
    QVariant getPermission() const;
    void setPermission(Perm permission);

    void setVisibleFilterFunction(const std::function<bool()>& function);
    bool isVisible() const;

    // The access rule at a security level (clamped to 1..4): sets the
    // permission and answers whether the setting is shown. The visibility
    // function is not asked here.
    bool applyAccess(int securityLevel);
    // The same rule without a setting: whether an access level shows a
    // setting at the security level, and whether it may be changed there.
    static bool admits(int accessLevel, int securityLevel, bool* writeable = nullptr);

protected:
    virtual QVariant getInternalValue() const = 0;
    virtual void setInternalValue(const QVariant& value) = 0;

private:
    Type m_type;
    int m_accessLevel;
    Limit m_limit;
    QString m_displayName;
    std::function<bool()> m_visible;
    Perm m_permission = Writeable;
};
