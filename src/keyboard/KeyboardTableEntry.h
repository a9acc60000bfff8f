#pragma once

// One row of a keyboard composition table: what is typed, and what it gives.

struct KeyboardTableEntry
{
    const char16_t* key;
    const char16_t* value;
};
