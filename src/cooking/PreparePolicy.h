#pragma once

// Supplies the step with which the oven is preheated or cooled down, then
// held, before the shelves of a multi-shelf cooking are loaded.

#include "cookbook/Step.h"

#include <QSharedPointer>

class PreparePolicy
{
public:
    virtual ~PreparePolicy() = default;

    // A new step each time.
    virtual QSharedPointer<Step> getPrepareStep() const = 0;
};
