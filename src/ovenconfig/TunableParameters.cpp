/*
 * Resolves a parameter name to a pointer into the group list that the derived class supplies.
 */
#include "ovenconfig/TunableParameters.h"

#include <QStringList>

TunableParameter* TunableParameters::findTunable(const QString& name)
{
    if (!name.contains(QLatin1Char('.'))) {
        for (TunableGroup& group : getTunableGroups()) {
            if (TunableParameter* p = group.findTunable(name))
                return p;
        }
        return nullptr;
    }
    const QStringList parts = name.split(QLatin1Char('.'));
    // "a.b.c" splits into three parts and finds nothing; "a." gives two, the second empty, and
    // goes on to the group lookup.
    if (parts.size() != 2)
        return nullptr;
    TunableGroup* group = findGroup(parts.at(0).trimmed());
    return group ? group->findTunable(parts.at(1).trimmed()) : nullptr;
}

TunableGroup* TunableParameters::findGroup(const QString& name)
{
    for (TunableGroup& group : getTunableGroups()) {
        if (group.getName() == name)
            return &group;
    }
    return nullptr;
}
