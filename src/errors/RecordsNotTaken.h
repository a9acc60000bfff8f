#pragma once

// The error the cook sees when the control board does not take the panel's
// records although its status is read ("Communication lost", 99.1): raised
// once when a record is given up, cleared when the board takes one again.

#include "errors/Error.h"
#include "errors/ErrorHandler.h"

namespace RecordsNotTaken {

constexpr int Codes[4] = { 99, 1, 0, 0 };

inline bool isRaised(const ErrorHandler* handler)
{
    return handler && handler->getErrorList().contains(Error(Codes[0], Codes[1], Codes[2], Codes[3]));
}

inline void raise(ErrorHandler* handler)
{
    if (handler && !isRaised(handler))
        handler->createError(Codes[0], Codes[1], Codes[2], Codes[3]);
}

inline void clear(ErrorHandler* handler)
{
    if (isRaised(handler))
        handler->clearError(Codes[0], Codes[1], Codes[2], Codes[3]);
}

} // namespace RecordsNotTaken
