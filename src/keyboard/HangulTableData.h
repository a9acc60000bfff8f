#pragma once

// The Hangul syllables under their jamo keys, in key order (generated).

#include "keyboard/KeyboardTableEntry.h"

extern const KeyboardTableEntry kHangulTableEntries[];
extern const int kHangulTableSize;
