#pragma once

// The module for an OPC UA peer (opcua.proto) on one connection: answers the
// oven's version data and the running step's data, pushes the remaining
// program and step times every second while a program runs, and announces
// when all errors are cleared and when the step changes. No program of this
// system creates it; a build that wants it gives it a PAIR connection bound
// to 127.0.0.1 with non-blocking sends.

#include "Connectivity/ConnectivityModule.h"

class CookbookManager;
class CookingManager;
class Connection;
class ErrorHandler;
class IndividualCookingManager;
class Oven;
class ParallelCookingManager;
class Timer;

class ConnectivityOPCUA : public ConnectivityModule
{
    Q_OBJECT
public:
    static constexpr int TimeEventIntervalMs = 1000;

    // Nothing is owned but the time-event timer; the caller adds the
    // connection and the module to the manager.
    ConnectivityOPCUA(Oven* oven, ErrorHandler* errorHandler, CookingManager* cookingManager,
                      ParallelCookingManager* parallelCookingManager,
                      IndividualCookingManager* individualCookingManager, CookbookManager* cookbookManager,
                      Connection* connection, ConnectivityManager* manager);
    ~ConnectivityOPCUA() override;

    void init() override;

    // Replaces the time-event timer (taken over); tests fire theirs.
    void setTimeEventTimer(Timer* timer);
    Timer* getTimeEventTimer() const;

private:
    struct Impl;
    Impl* d;
};
