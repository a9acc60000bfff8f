#pragma once

// The start of every build of the main program: working folders, settings,
// command line, the application for the build's edition and the event loop.

class Q9Edition;

// Returns the process's exit status. The edition must outlive the call.
int runQ9Program(int& argc, char** argv, Q9Edition& edition);
