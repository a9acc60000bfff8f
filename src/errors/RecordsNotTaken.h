#pragma once

// The error the cook sees when the control board does not take the panel's
// records although its status is read ("Communication lost", 99.1): raised
// once when a record is given up, cleared when the board takes one again.
// The cooking and the cleaning raise it each for its own records: one that
// the board takes clears only what its own side raised, and the error goes
// once neither side holds it.

#include "errors/Error.h"
#include "errors/ErrorHandler.h"

#include <QVariant>

namespace RecordsNotTaken {

constexpr int Codes[4] = { 99, 1, 0, 0 };

// Who raised it.
enum Raiser { Cooking = 1, Cleaning = 2 };

// The raisers holding it, kept on the error handler they share.
constexpr const char* RaisersProperty = "recordsNotTakenRaisers";

inline bool isRaised(const ErrorHandler* handler)
{
    return handler && handler->getErrorList().contains(Error(Codes[0], Codes[1], Codes[2], Codes[3]));
}

// Raised, and held by that side among others.
inline bool isRaisedBy(const ErrorHandler* handler, Raiser by)
{
    return isRaised(handler) && (handler->property(RaisersProperty).toInt() & by) != 0;
}

inline void raise(ErrorHandler* handler, Raiser by)
{
    if (!handler)
        return;
    handler->setProperty(RaisersProperty, handler->property(RaisersProperty).toInt() | by);
    if (!isRaised(handler))
        handler->createError(Codes[0], Codes[1], Codes[2], Codes[3]);
}

inline void clear(ErrorHandler* handler, Raiser by)
{
    if (!handler)
        return;
    const int holding = handler->property(RaisersProperty).toInt() & ~by;
    handler->setProperty(RaisersProperty, holding);
    if (holding == 0 && isRaised(handler))
        handler->clearError(Codes[0], Codes[1], Codes[2], Codes[3]);
}

} // namespace RecordsNotTaken
