#pragma once

// The board link of the simulated kitchen: the program's own link worker
// (SIBCommunicationImplementation) over the simulated board, run in-process
// instead of on the control-board thread. It keeps the books the threaded
// link keeps (status cycles numbered as posted, whether the process states
// of the last status were read, the commands whose write failed) and hands
// the worker's signals over in batches, in the order posted, each when the
// kitchen says: a status cycle is read at once and delivered later, so
// commands sent meanwhile reach the board after that read, as they do when
// the link's thread reads the board while the panel goes on.

#include "KitchenTransport.h"

#include "sib/SIBCommunicationImplementation.h"

#include <QQueue>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// No Q_OBJECT of its own: the slots and signals are the interface's.
class KitchenLink : public SIBCommunicationInterface
{
public:
    KitchenLink(KitchenBoard& board, const qint64* now)
        : m_now(now), m_worker(std::make_unique<KitchenTransport>(board))
    {
        m_worker.setPause(0);
        using I = SIBCommunicationInterface;
        forward(&I::internalErrorDetected);
        forward(&I::inputsReceived);
        forward(&I::errorReceived);
        forward(&I::versionReceived);
        forward(&I::doorStatusReceived);
        // The board's states carry its reset flag: whoever watches hears
        // of them before the panel does.
        QObject::connect(&m_worker, &I::sibStatesReceived, [this](const SibAdapter::SibStatus& states) {
            m_collecting.push_back([this, states] {
                if (beforeSibStates)
                    beforeSibStates(states);
                emit sibStatesReceived(states);
            });
        });
        forward(&I::ovenConfigReceived);
        forward(&I::tunablesReceived);
        forward(&I::limitsReceived);
        // The panel has a cycle's process states once it hears of the
        // cooking status: what it does on the words before (the door) it
        // does on the status read before.
        QObject::connect(&m_worker, &I::cookingInfoReceived, [this](const SibAdapter::CookingProcessStatus& status) {
            m_collecting.push_back([this, status] {
                if (m_statusHeard) {
                    if (beforeStatus)
                        beforeStatus(m_statusHeard->first, m_statusHeard->second);
                    m_statusHeard.reset();
                }
                emit cookingInfoReceived(status);
            });
        });
        forward(&I::assertionInfoReceived);
        forward(&I::gpioStatusReceived);
        forward(&I::ovenStatusReceived);
        forward(&I::cleaningStatusReceived);
        forward(&I::gasInfoReceived);
        forward(&I::fanInfoReceived);
        QObject::connect(&m_worker, &SIBCommunicationImplementation::statusRead, [this](bool read) {
            m_lastReadGood = read;
            m_collecting.push_back([this, read] { m_processStatesRead = read; });
        });
    }

    quint64 commandMark() const override { return m_cyclesPosted; }
    bool isStatusReadAfter(quint64 mark) const override { return m_processStatesRead && m_cycleDelivered > mark; }
    quint64 lastCommandId() const override { return m_commandsPosted; }
    quint64 lastCommandDone() const override { return m_commandsDone; }
    bool isCommandFailed(quint64 id) const override
    {
        return id != 0 && std::find(m_failedCommands.begin(), m_failedCommands.end(), id) != m_failedCommands.end();
    }
    bool isCommandRefused(quint64 id) const override
    {
        return id != 0 && std::find(m_refusedCommands.begin(), m_refusedCommands.end(), id) != m_refusedCommands.end();
    }

    // A status cycle: the board is read now, the panel hears of it at
    // deliverAt (not before the batches posted earlier).
    void readStatus(qint64 deliverAt)
    {
        const quint64 cycle = ++m_cyclesPosted;
        const quint64 commands = m_commandsPosted;
        m_collecting.push_back([this, cycle, commands] {
            m_cycleDelivered = cycle;
            m_processStatesRead = false;
            m_commandsDone = commands;
        });
        m_worker.requestStatus();
        post(deliverAt, true, m_lastReadGood, *m_now);
    }

    // Told before the panel hears of a status cycle's cooking status:
    // whether its process states were read, and when.
    std::function<void(bool read, qint64 readAt)> beforeStatus;
    // Told before the panel hears of a status cycle's board states (the
    // reset flag among them).
    std::function<void(const SibAdapter::SibStatus&)> beforeSibStates;

    // Hands over every batch due by now, in the order posted; batches that
    // the panel's reactions post meanwhile follow in the same call.
    void deliverDue()
    {
        while (!m_batches.isEmpty() && m_batches.head().due <= *m_now) {
            const Batch batch = m_batches.dequeue();
            if (batch.status)
                m_statusHeard = std::make_pair(batch.read, batch.readAt);
            for (const auto& emission : batch.emissions)
                emission();
        }
    }
    bool hasBatches() const { return !m_batches.isEmpty(); }
    quint64 cyclesDelivered() const { return m_cycleDelivered; }
    bool processStatesRead() const { return m_processStatesRead; }

    // The commands: each runs on the board at once; what the worker says of
    // it reaches the panel after everything posted before.
    void requestStatus() override { readStatus(*m_now); }
    void sendBooted() override { command([this] { m_worker.sendBooted(); }); }
    void sendVersion(const SibAdapter::Version& v) override { command([&] { m_worker.sendVersion(v); }); }
    void sendOperatingMode(const SibAdapter::OperatingMode& m) override
    {
        command([&] { m_worker.sendOperatingMode(m); });
    }
    void sendStep(const SibAdapter::CookingProcess& s) override { command([&] { m_worker.sendStep(s); }); }
    void sendStepPause() override { command([this] { m_worker.sendStepPause(); }); }
    void sendCleaningStep(const SibAdapter::CleaningProcess& s) override
    {
        command([&] { m_worker.sendCleaningStep(s); });
    }
    void sendDateTime(const QDateTime& d) override { command([&] { m_worker.sendDateTime(d); }); }
    void requestVersion() override { command([this] { m_worker.requestVersion(); }); }
    void requestAssertionInfo() override { command([this] { m_worker.requestAssertionInfo(); }); }
    void sendConfirmError() override { command([this] { m_worker.sendConfirmError(); }); }
    void sendAcknowledgeError() override { command([this] { m_worker.sendAcknowledgeError(); }); }
    void requestOvenConfiguration() override { command([this] { m_worker.requestOvenConfiguration(); }); }
    void requestTunables() override { command([this] { m_worker.requestTunables(); }); }
    void sendOvenConfig(const SibAdapter::OvenConfig& c) override { command([&] { m_worker.sendOvenConfig(c); }); }
    void sendTunables(const SibAdapter::TunablesBlock& t) override { command([&] { m_worker.sendTunables(t); }); }
    void sendGPIO(const SibAdapter::GPIO& g) override { command([&] { m_worker.sendGPIO(g); }); }
    void sendLampAndSignal(const SibAdapter::LampAndSignal& l) override
    {
        command([&] { m_worker.sendLampAndSignal(l); });
    }
    void sendMainContactor(bool on) override { command([&] { m_worker.sendMainContactor(on); }); }
    void sendFanCommand(const SibAdapter::FanCommand& c) override { command([&] { m_worker.sendFanCommand(c); }); }
    void sendSibReset() override { command([this] { m_worker.sendSibReset(); }); }
    void sendReadyToShutdown() override { command([this] { m_worker.sendReadyToShutdown(); }); }
    void sendBoilerFlush(int c) override { command([&] { m_worker.sendBoilerFlush(c); }); }
    void sendAdditionalSteam(int level) override { command([&] { m_worker.sendAdditionalSteam(level); }); }
    void enableGasStatusInfo() override { command([this] { m_worker.enableGasStatusInfo(); }); }
    void disableGasStatusInfo() override { command([this] { m_worker.disableGasStatusInfo(); }); }
    void enableFanStatusInfo() override { command([this] { m_worker.enableFanStatusInfo(); }); }
    void disableFanStatusInfo() override { command([this] { m_worker.disableFanStatusInfo(); }); }
    void sendResetTunables() override { command([this] { m_worker.sendResetTunables(); }); }

private:
    using Emission = std::function<void()>;
    struct Batch
    {
        qint64 due = 0;
        std::vector<Emission> emissions;
        bool status = false;
        bool read = false;
        qint64 readAt = 0;
    };

    template <typename... Args>
    void forward(void (SIBCommunicationInterface::*signal)(Args...))
    {
        QObject::connect(&m_worker, signal, [this, signal](Args... args) {
            m_collecting.push_back([this, signal, args...] { emit(this->*signal)(args...); });
        });
    }

    template <typename Call>
    void command(Call&& call)
    {
        const quint64 id = ++m_commandsPosted;
        using Failure = SIBCommunicationImplementation::WriteFailure;
        m_worker.takeWriteFailure();
        call();
        const Failure failure = m_worker.takeWriteFailure();
        if (failure != Failure::None) {
            m_collecting.push_back([this, id, refused = failure == Failure::Refused] {
                constexpr size_t Kept = 64;
                const auto keep = [](std::deque<quint64>& ids, quint64 id) {
                    ids.push_back(id);
                    if (ids.size() > Kept)
                        ids.pop_front();
                };
                keep(m_failedCommands, id);
                if (refused)
                    keep(m_refusedCommands, id);
            });
        }
        post(*m_now);
    }

    void post(qint64 due, bool status = false, bool read = false, qint64 readAt = 0)
    {
        if (m_collecting.empty())
            return;
        Batch batch;
        batch.status = status;
        batch.read = read;
        batch.readAt = readAt;
        batch.due = qMax(due, m_batches.isEmpty() ? qint64(0) : m_batches.last().due);
        batch.emissions.swap(m_collecting);
        m_batches.enqueue(std::move(batch));
    }

    const qint64* m_now;
    SIBCommunicationImplementation m_worker;
    std::vector<Emission> m_collecting;
    QQueue<Batch> m_batches;
    quint64 m_cyclesPosted = 0;
    quint64 m_cycleDelivered = 0;
    bool m_processStatesRead = false;
    // The status cycle being handed over, until its cooking status is.
    std::optional<std::pair<bool, qint64>> m_statusHeard;
    bool m_lastReadGood = false;
    quint64 m_commandsPosted = 0;
    quint64 m_commandsDone = 0;
    std::deque<quint64> m_failedCommands;
    std::deque<quint64> m_refusedCommands;
};
