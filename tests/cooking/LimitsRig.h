#pragma once

// An error handler over a recording link, with the program's limiters, and
// the board limits a test writes as text (see BoardLimits).

#include "BoardLimits.h"
#include "ManualTimer.h"
#include "RecordingLink.h"

#include "errors/ErrorHandlerImplementation.h"
#include "errors/StandardLimiters.h"

struct LimitsRig
{
    LimitsRig() { StandardLimiters::registerWith(&errors); }

    bool setBoard(const QString& text)
    {
        BoardLimits board;
        if (!board.parse(text))
            return false;
        board.apply(link);
        return true;
    }

    // An error whose limiter affects cooking.
    void raiseCookingError() { errors.createError(3, 0, 0, 0); }

    RecordingLink link;
    ErrorHandlerImplementation errors { &link, nullptr, new ManualTimer };
};
