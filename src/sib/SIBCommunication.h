#pragma once

// The board link the application creates: lives on the GUI thread, runs its
// worker on a thread of its own and polls the board's status.

#include "sib/SIBCommunicationInterface.h"

#include <deque>

class QThread;
class QTimer;
class SIBCommunicationImplementation;
class WorkerSignalBatch;
struct WorkerSignals;

class SIBCommunication : public SIBCommunicationInterface
{
    Q_OBJECT
public:
    static constexpr int DefaultStatusRequestIntervalMs = 100;
    static constexpr int DefaultStopTimeoutMs = 10000;

    // Takes the worker over; it is deleted once the worker thread has ended.
    explicit SIBCommunication(SIBCommunicationImplementation* implementation, QObject* parent = nullptr);
    // Waits for the worker thread at most the stop time-out.
    ~SIBCommunication() override;

    void setStatusRequestInterval(int milliseconds);
    // How long the destructor waits for a transaction in progress.
    void setStopTimeout(int milliseconds) { m_stopTimeoutMs = milliseconds; }

    // A status cycle runs after every command posted before it: the mark is
    // the number of cycles posted so far, and a status belongs to the cycle
    // whose number the worker's batch announced before it. A cycle whose
    // process states could not be read counts as no read; a command that
    // failed is known under its own number.
    quint64 commandMark() const override { return m_cyclesPosted; }
    bool isStatusReadAfter(quint64 mark) const override
    {
        return m_processStatesRead && m_cycleDelivered > mark;
    }
    quint64 lastCommandId() const override { return m_commandsPosted; }
    bool isCommandFailed(quint64 id) const override;
    bool isCommandRefused(quint64 id) const override;
    quint64 lastCommandDone() const override { return m_commandsDone; }
    // The status cycles delivered so far, read or not.
    quint64 statusCyclesDelivered() const { return m_cycleDelivered; }

public slots:
    void reRequest();

    void requestStatus() override;
    void sendBooted() override;
    void sendVersion(const SibAdapter::Version& version) override;
    void sendOperatingMode(const SibAdapter::OperatingMode& mode) override;
    void sendStep(const SibAdapter::CookingProcess& step) override;
    void sendStepPause() override;
    void sendCleaningStep(const SibAdapter::CleaningProcess& step) override;
    void sendDateTime(const QDateTime& dateTime) override;
    void requestVersion() override;
    void requestAssertionInfo() override;
    void sendConfirmError() override;
    void sendAcknowledgeError() override;
    void requestOvenConfiguration() override;
    void requestTunables() override;
    void sendOvenConfig(const SibAdapter::OvenConfig& config) override;
    void sendTunables(const SibAdapter::TunablesBlock& tunables) override;
    void sendGPIO(const SibAdapter::GPIO& gpio) override;
    void sendLampAndSignal(const SibAdapter::LampAndSignal& lampAndSignal) override;
    void sendMainContactor(bool mainContactorOn) override;
    void sendFanCommand(const SibAdapter::FanCommand& command) override;
    void sendSibReset() override;
    void sendReadyToShutdown() override;
    void sendBoilerFlush(int command) override;
    void sendAdditionalSteam(int level) override;
    void enableGasStatusInfo() override;
    void disableGasStatusInfo() override;
    void enableFanStatusInfo() override;
    void disableFanStatusInfo() override;
    void sendResetTunables() override;

private:
    // A command (numbered) or, with command false, a status cycle.
    template <typename F>
    void post(F&& call, bool command = true);
    template <typename... Args>
    void forward(void (SIBCommunicationInterface::*signal)(Args...));
    void deliver(const WorkerSignals& batch);

    QThread* m_thread;
    SIBCommunicationImplementation* m_worker;
    WorkerSignalBatch* m_batch;
    QTimer* m_pollTimer;
    int m_stopTimeoutMs = DefaultStopTimeoutMs;
    quint64 m_cyclesPosted = 0;
    quint64 m_cycleDelivered = 0;
    // Whether the status last delivered holds the board's process states as
    // read in its cycle.
    bool m_processStatesRead = false;
    quint64 m_commandsPosted = 0;
    // The last command posted before the last status cycle delivered: the
    // results of all up to it have been told.
    quint64 m_commandsDone = 0;
    // The numbers of the latest commands whose write failed, oldest first.
    std::deque<quint64> m_failedCommands;
    // Of those, the ones the board refused.
    std::deque<quint64> m_refusedCommands;
};
