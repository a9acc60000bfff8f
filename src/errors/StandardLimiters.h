#pragma once

// Which errors restrict which cooking features in the oven program: the
// limiters the application registers with its error handler at start-up.

class ErrorHandler;

class StandardLimiters
{
public:
    static void registerWith(ErrorHandler* handler);
};
