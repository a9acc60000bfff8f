#pragma once

// The first half of every property setter of the cooking value objects:
// store a value that differs, and say whether it did, so the setter
// announces only real changes.

template <typename T>
bool storeIfChanged(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}
