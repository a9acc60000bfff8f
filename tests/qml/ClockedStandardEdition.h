#pragma once

// The full edition of the program as it ships, but its cleaning times the
// windows of its board records on the test's clock: the test holds a window
// open, or ends it, instead of waiting seconds of real time for it.

#include "WindowClock.h"

#include "app/Q9StandardEdition.h"
#include "cleaning/CleaningManagerImplementation.h"
#include "core/TimerImplementation.h"

class ClockedStandardEdition : public Q9StandardEdition
{
public:
    // The clock is not owned and must outlive the program.
    explicit ClockedStandardEdition(const WindowClock& clock) : m_clock(clock) {}

    CleaningManager* createCleaningManager(Oven* oven, SIBCommunicationInterface* link,
                                           ErrorHandler* errorHandler) override
    {
        const WindowClock* clock = &m_clock;
        return new CleaningManagerImplementation(oven, link, errorHandler, new TimerImplementation,
                                                 new TimerImplementation, nullptr, [clock] { return clock->now(); });
    }

private:
    const WindowClock& m_clock;
};
