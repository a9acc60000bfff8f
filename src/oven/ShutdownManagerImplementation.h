#pragma once

// The shutdown handshake over the board link: status 1 asks the panel to get
// ready for power-off, 3 withdraws the request and restarts the board.

#include "oven/ShutdownManager.h"
#include "sib/SibAdapter.h"

#include <functional>

class SIBCommunicationInterface;
class Timer;

class ShutdownManagerImplementation : public ShutdownManager
{
    Q_OBJECT
public:
    static constexpr int AcknowledgementIntervalMs = 1000;
    // How long the first confirmation waits for the records to reach the
    // disk: a dead disk must not keep the board from powering off.
    static constexpr int RecordsWaitLimitMs = 10000;
    static constexpr unsigned short ShutdownRequested = 1;
    static constexpr unsigned short ShutdownWithdrawn = 3;

    // Puts every record handed over so far on the disk, then calls done on
    // the manager's thread, with whether they are all there.
    using RecordsGate = std::function<void(std::function<void(bool synced)> done)>;

    // The manager starts without a parent; the domain model adopts it.
    explicit ShutdownManagerImplementation(SIBCommunicationInterface* link);
    // acknowledgementTimer replaces the repeating 1000 ms timer and
    // recordsWaitTimer the limit of the wait for the records (tests fire
    // them by hand); the manager adopts both.
    ShutdownManagerImplementation(SIBCommunicationInterface* link, Timer* acknowledgementTimer,
                                  Timer* recordsWaitTimer = nullptr);

    // Before the first confirmation of a request the gate makes the records
    // safe: the board may cut the power as soon as it reads one. Without a
    // gate every tick confirms.
    void setRecordsGate(RecordsGate gate);

    // Writes "system shutdown" to standard output.
    void prepareShutdown() override;
    // Writes "system reboot" to standard output.
    void reboot() override;

private:
    enum class Confirmation { Pending, Waiting, Open };

    void onSibStates(const SibAdapter::SibStatus& status);
    void onAcknowledgementTick();
    void onRecordsSafe(unsigned round, bool synced);
    void onRecordsWaitExpired();
    void openConfirmation();

    SIBCommunicationInterface* m_link;
    Timer* m_acknowledgementTimer;
    Timer* m_recordsWaitTimer;
    RecordsGate m_recordsGate;
    int m_lastStatus = 0;
    Confirmation m_confirmation = Confirmation::Open;
    // Counts requests and withdrawals: a report of the gate that belongs to
    // an earlier one is not taken for the current one.
    unsigned m_round = 0;
};
