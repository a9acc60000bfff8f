#pragma once

// One run of the flasher from its command line: firmware image, serial device
// and status endpoint by position. Returns the exit status (0 or 1).

#include "pellaton/Pellatonr.h"

#include <iostream>

int runPellaton(int argc, const char* const argv[], const Pellatonr::SleepFunction& sleep = &Pellatonr::realSleep,
                std::ostream& out = std::cout);
