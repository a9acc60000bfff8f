#pragma once

// The GB 2312 level-1 characters under their Pinyin syllables, in key order
// (generated), and the characters offered under their everyday reading as
// well, where they are listed under another one.

#include "keyboard/KeyboardTableEntry.h"

extern const KeyboardTableEntry kPinyinTableEntries[];
extern const int kPinyinTableSize;

extern const KeyboardTableEntry kPinyinAddedEntries[];
extern const int kPinyinAddedSize;
