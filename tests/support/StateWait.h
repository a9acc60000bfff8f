#pragma once

// How long a test waits for a state the code under test will reach: a
// ceiling for a loaded machine, where a sanitized program may get a fifth of
// a core, never a race. A wait that runs out prints what it waited for (the
// expression, or both values of a compare).
constexpr int StateWaitMs = 20000;

// How long a test waits for a whole program to boot: on a loaded machine it
// can take several times a state's wait.
constexpr int BootWaitMs = 3 * StateWaitMs;
