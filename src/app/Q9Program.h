#pragma once

// The start of every build of the main program: working folders, settings,
// command line, the application for the build's edition and the event loop.

#include <functional>

class Q9Application;
class Q9Edition;

// Returns the process's exit status. The edition must outlive the call.
// started, when given, sees the application once it has started (tests
// drive the program through it).
int runQ9Program(int& argc, char** argv, Q9Edition& edition,
                 const std::function<void(Q9Application&)>& started = nullptr);
