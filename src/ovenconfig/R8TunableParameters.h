#pragma once

// The tunables table of this control board: 29 groups, 199 parameters over
// the 240 tunable registers.

#include "ovenconfig/TunableParameters.h"

class R8TunableParameters : public TunableParameters
{
    Q_OBJECT
public:
    explicit R8TunableParameters(QObject* parent = nullptr);

    QList<TunableGroup>& getTunableGroups() override;
    const QList<TunableGroup>& getTunableGroups() const override;

private:
    QList<TunableGroup> m_groups;
};
