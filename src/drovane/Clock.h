#pragma once

// A monotonic millisecond clock seen through an interface, so that the update
// state machines' decision wait and postponement can be driven by tests.

#include <QtGlobal>

class Clock
{
public:
    virtual ~Clock() = default;
    virtual qint64 nowMs() const = 0;

    // The process-wide steady clock.
    static Clock& steady();
};
