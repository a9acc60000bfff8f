#pragma once

// The oven wired as the program wires it, against a running fake control
// board over the simulator link: link, configuration manager, shutdown
// stand-in, oven with a hand-fired input watchdog. One fake serves a whole
// test case (powered up again per test); the chain is built anew each time.

#include "FakeBoard.h"
#include "FakeShutdownManager.h"
#include "ManualTimer.h"
#include "oven/OvenImplementation.h"
#include "ovenconfig/OvenConfigManagerImplementation.h"
#include "sib/BlockingNanoModbus.h"
#include "sib/SIBCommunication.h"
#include "sib/SIBCommunicationImplementation.h"

#include <memory>

struct BoardRig
{
    // Fake registers (the board's side).
    static constexpr int InputsFirst = 148;
    static constexpr int DigitalInputs1 = 166; // input word 18
    static constexpr int DigitalInputs2 = 167; // input word 19
    static constexpr int OutputStateLow = 146;
    static constexpr int OutputStateHigh = 147;
    static constexpr int BoilerFlush = 242;
    static constexpr int LampAndSignal = 93;
    static constexpr int CoreProbe = 269;

    static constexpr int StatusIntervalMs = 10;

    explicit BoardRig(FakeBoard& fake) : board(fake) {}

    // Puts the fake back to its power-on image and builds the chain; false
    // with the fake's error text.
    bool start(QString* error)
    {
        SibAdapter::registerMetaTypes();
        if (!board.isRunning() && !board.start()) {
            *error = board.errorString();
            return false;
        }
        if (!board.powerUp()) {
            *error = board.errorString();
            return false;
        }
        auto master = std::make_unique<BlockingNanoModbus>(board.simulatorEndpoint().toStdString(), 1, 500);
        link = std::make_unique<SIBCommunication>(new SIBCommunicationImplementation(std::move(master)));
        // Faster than the program's 100 ms, so that tests wait less for a cycle.
        link->setStatusRequestInterval(StatusIntervalMs);
        config = std::make_unique<OvenConfigManagerImplementation>(link.get(), false);
        shutdown = std::make_unique<FakeShutdownManager>();
        watchdog = new ManualTimer;
        oven = std::make_unique<OvenImplementation>(*config, *link, *shutdown, watchdog);
        return true;
    }

    ~BoardRig()
    {
        oven.reset();
        shutdown.reset();
        config.reset();
        link.reset();
    }

    FakeBoard& board;
    std::unique_ptr<SIBCommunication> link;
    std::unique_ptr<OvenConfigManagerImplementation> config;
    std::unique_ptr<FakeShutdownManager> shutdown;
    ManualTimer* watchdog = nullptr;
    std::unique_ptr<OvenImplementation> oven;
};
