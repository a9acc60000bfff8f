#pragma once

// Ids of recipes, steps, groups, pictures, automatic starts and preheats:
// random UUID texts of 36 characters without braces.

#include <QString>

class UUIDGenerator
{
public:
    static QString create();
};
