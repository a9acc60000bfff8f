#pragma once

// The GB 2312 level-1 characters under their Pinyin syllables, in key order
// (generated).

#include "keyboard/KeyboardTableEntry.h"

extern const KeyboardTableEntry kPinyinTableEntries[];
extern const int kPinyinTableSize;
