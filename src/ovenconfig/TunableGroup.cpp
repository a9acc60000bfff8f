/*
 * Keeps parameters in the order they were added and finds them by exact name with a linear search,
 * which costs little at these sizes.
 */
#include "ovenconfig/TunableGroup.h"

#include <utility>

TunableGroup::TunableGroup(QString name, int accessLevel)
    : m_name(std::move(name))
    , m_accessLevel(accessLevel)
{
}

TunableGroup::TunableGroup(QString name, int accessLevel, QList<TunableParameter>&& parameters)
    : m_name(std::move(name))
    , m_accessLevel(accessLevel)
    , m_parameters(std::move(parameters))
{
}

// Names are not checked for duplicates; findTunable() returns the earlier entry.
void TunableGroup::add(const TunableParameter& parameter)
{
    m_parameters.append(parameter);
}

void TunableGroup::add(std::initializer_list<TunableParameter> parameters)
{
    for (const TunableParameter& p : parameters)
        m_parameters.append(p);
}

// The pointer leads into the list itself, so adding a parameter can invalidate it.
TunableParameter* TunableGroup::findTunable(const QString& name)
{
    for (TunableParameter& p : m_parameters) {
        if (p.getName() == name)
            return &p;
    }
    return nullptr;
}

const TunableParameter* TunableGroup::findTunable(const QString& name) const
{
    for (const TunableParameter& p : m_parameters) {
        if (p.getName() == name)
            return &p;
    }
    return nullptr;
}
