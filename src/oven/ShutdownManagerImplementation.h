#pragma once

// The shutdown handshake over the board link: status 1 asks the panel to get
// ready for power-off, 3 withdraws the request and restarts the board.

#include "oven/ShutdownManager.h"
#include "sib/SibAdapter.h"

class SIBCommunicationInterface;
class Timer;

class ShutdownManagerImplementation : public ShutdownManager
{
    Q_OBJECT
public:
    static constexpr int AcknowledgementIntervalMs = 1000;
    static constexpr unsigned short ShutdownRequested = 1;
    static constexpr unsigned short ShutdownWithdrawn = 3;

    // The manager starts without a parent; the domain model adopts it.
    explicit ShutdownManagerImplementation(SIBCommunicationInterface* link);
    // acknowledgementTimer replaces the repeating 1000 ms timer (tests fire
    // it by hand); the manager adopts it.
    ShutdownManagerImplementation(SIBCommunicationInterface* link, Timer* acknowledgementTimer);

    // Writes "system shutdown" to standard output.
    void prepareShutdown() override;
    // Writes "system reboot" to standard output.
    void reboot() override;

private:
    void onSibStates(const SibAdapter::SibStatus& status);
    void onAcknowledgementTick();

    SIBCommunicationInterface* m_link;
    Timer* m_acknowledgementTimer;
    int m_lastStatus = 0;
};
