#pragma once

// A shutdown manager a test can make request the shutdown.

#include "oven/ShutdownManager.h"

class FakeShutdownManager : public ShutdownManager
{
    Q_OBJECT
public:
    using ShutdownManager::ShutdownManager;

    void request() { emit ovenShutdownRequested(); }
    void reboot() override {}
    void prepareShutdown() override {}
};
