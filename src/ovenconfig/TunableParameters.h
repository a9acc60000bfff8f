#pragma once

// The table of the board's tunable parameters, by group, with lookup by
// "name" or "group.name". The list is held, never copied: pointers found here
// stay valid as long as the table.

#include "ovenconfig/TunableGroup.h"

#include <QList>
#include <QObject>

class TunableParameters : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~TunableParameters() override = default;

    virtual QList<TunableGroup>& getTunableGroups() = 0;
    virtual const QList<TunableGroup>& getTunableGroups() const = 0;
    // A bare name finds its first occurrence in table order; "group.name"
    // (both parts trimmed) finds it in that group. Null when there is none.
    virtual TunableParameter* findTunable(const QString& name);
    // Case matters.
    virtual TunableGroup* findGroup(const QString& name);
};
