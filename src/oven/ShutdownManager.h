#pragma once

// Follows the board's request to power the panel off: tells the program and
// the supervising process, and confirms readiness to the board.

#include "core/BaseManager.h"

class ShutdownManager : public BaseManager
{
    Q_OBJECT
public:
    using BaseManager::BaseManager;
    ~ShutdownManager() override = default;

public slots:
    virtual void reboot() = 0;
    virtual void prepareShutdown() = 0;

signals:
    void ovenShutdownRequested();
    void ovenShutdownCanceled();
};
