#pragma once

// A named, ordered group of tunable parameters, as the board's firmware
// groups its tunable registers.

#include "ovenconfig/TunableParameter.h"

#include <QList>
#include <QString>

#include <initializer_list>

class TunableGroup
{
public:
    TunableGroup(QString name, int accessLevel);
    TunableGroup(QString name, int accessLevel, QList<TunableParameter>&& parameters);

    QString getName() const { return m_name; }
    int getAccessLevel() const { return m_accessLevel; }
    const QList<TunableParameter>& getTunableParameters() const { return m_parameters; }
    QList<TunableParameter>& getTunableParameters() { return m_parameters; }
    int length() const { return m_parameters.size(); }

    void add(const TunableParameter& parameter);
    void add(std::initializer_list<TunableParameter> parameters);

    // The first parameter of exactly this name, or null.
    TunableParameter* findTunable(const QString& name);
    const TunableParameter* findTunable(const QString& name) const;

private:
    QString m_name;
    int m_accessLevel = 0;
    QList<TunableParameter> m_parameters;
};
