#pragma once

// One named tunable register of the board with its limits, default and the
// value last read from the board (or edited since).

#include <QString>
#include <QVariant>

class TunableParameter
{
public:
    enum Type { UnsignedInt = 0, SignedInt = 1, Boolean = 3, Text = 4 };

    // Limits and default come from the register table; signed registers give
    // sign-extended numbers. The value stays invalid until the first read.
    TunableParameter(QString name, int tunableId, Type type, int accessLevel);
    TunableParameter(QString name, int tunableId, Type type, QVariant minValue, QVariant maxValue,
                     const QVariant& defaultValue, int accessLevel);

    QString getName() const { return m_name; }
    int getTunableId() const { return m_tunableId; }
    Type getType() const { return m_type; }
    QVariant getMinV() const { return m_min; }
    QVariant getMaxV() const { return m_max; }
    QVariant getDefaultV() const { return m_default; }
    int getAccessLevel() const { return m_accessLevel; }
    QVariant getValue() const { return m_value; }
    // Stores only: no limit check, nothing sent.
    void setValue(const QVariant& value) { m_value = value; }

private:
    QString m_name;
    int m_tunableId = 0;
    Type m_type = UnsignedInt;
    QVariant m_value;
    QVariant m_min;
    QVariant m_max;
    QVariant m_default;
    int m_accessLevel = 0;
};
