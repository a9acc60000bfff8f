#include "sib/SIBCommunication.h"

#include "sib/SIBCommunicationImplementation.h"
#include "sib/WorkerSignalBatch.h"

#include <QPointer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <iostream>

SIBCommunication::SIBCommunication(SIBCommunicationImplementation* implementation, QObject* parent)
    : SIBCommunicationInterface(parent), m_thread(new QThread(this)), m_worker(implementation),
      m_pollTimer(new QTimer(this))
{
    SibAdapter::registerMetaTypes();
    qRegisterMetaType<QDateTime>("QDateTime");

    m_thread->setObjectName(QStringLiteral("control-board"));
    m_worker->setParent(nullptr);
    // A child of the worker: moves to the worker thread with it and goes with it.
    m_batch = new WorkerSignalBatch(m_worker);
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);

    // The worker's signals are gathered while it runs a call and re-emitted
    // here, on the GUI thread, in the order the worker emitted them.
    qRegisterMetaType<WorkerSignals>();
    connect(m_batch, &WorkerSignalBatch::ready, this, &SIBCommunication::deliver, Qt::QueuedConnection);
    using I = SIBCommunicationInterface;
    forward(&I::internalErrorDetected);
    forward(&I::inputsReceived);
    forward(&I::errorReceived);
    forward(&I::versionReceived);
    forward(&I::doorStatusReceived);
    forward(&I::sibStatesReceived);
    forward(&I::ovenConfigReceived);
    forward(&I::tunablesReceived);
    forward(&I::limitsReceived);
    forward(&I::cookingInfoReceived);
    forward(&I::assertionInfoReceived);
    forward(&I::gpioStatusReceived);
    forward(&I::ovenStatusReceived);
    forward(&I::cleaningStatusReceived);
    forward(&I::gasInfoReceived);
    forward(&I::fanInfoReceived);

    // The next cycle starts one interval after the previous one was handled,
    // never while one runs.
    m_pollTimer->setSingleShot(true);
    m_pollTimer->setInterval(DefaultStatusRequestIntervalMs);
    connect(m_pollTimer, &QTimer::timeout, this, &SIBCommunication::requestStatus);
    connect(
        m_worker, &SIBCommunicationImplementation::statusProcessed, m_batch,
        [batch = m_batch] { batch->add([](SIBCommunication& facade) { facade.reRequest(); }); },
        Qt::DirectConnection);
    connect(
        m_worker, &SIBCommunicationImplementation::statusRead, m_batch,
        [batch = m_batch](bool read) {
            batch->add([read](SIBCommunication& facade) { facade.m_processStatesRead = read; });
        },
        Qt::DirectConnection);

    m_thread->start(QThread::InheritPriority);
    m_pollTimer->start();
}

SIBCommunication::~SIBCommunication()
{
    m_pollTimer->stop();
    m_thread->quit();
    if (m_thread->wait(static_cast<unsigned long>(m_stopTimeoutMs)))
        return;
    // A transaction is still running. Destroying a running QThread aborts the
    // process, so leave the thread and its worker behind: the worker is
    // deleted when the thread ends, the process is going away anyway.
    std::cerr << "SIBCommunication: control-board thread did not stop within " << m_stopTimeoutMs << " ms"
              << std::endl;
    m_thread->setParent(nullptr);
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
}

void SIBCommunication::setStatusRequestInterval(int milliseconds)
{
    m_pollTimer->setInterval(milliseconds);
}

void SIBCommunication::reRequest()
{
    m_pollTimer->start();
}

template <typename... Args>
void SIBCommunication::forward(void (SIBCommunicationInterface::*signal)(Args...))
{
    // Runs on the control-board thread, as the worker emits.
    connect(
        m_worker, signal, m_batch,
        [batch = m_batch, signal](Args... args) {
            batch->add([signal, args...](SIBCommunication& facade) { emit(facade.*signal)(args...); });
        },
        Qt::DirectConnection);
}

void SIBCommunication::deliver(const WorkerSignals& batch)
{
    // A subscriber may delete the link; the rest of the batch then goes with it.
    const QPointer<SIBCommunication> alive(this);
    for (const WorkerEmission& emission : *batch.emissions) {
        if (!alive)
            return;
        emission(*this);
    }
}

bool SIBCommunication::isCommandFailed(quint64 id) const
{
    return id != 0 && std::find(m_failedCommands.begin(), m_failedCommands.end(), id) != m_failedCommands.end();
}

bool SIBCommunication::isCommandRefused(quint64 id) const
{
    return id != 0 && std::find(m_refusedCommands.begin(), m_refusedCommands.end(), id) != m_refusedCommands.end();
}

template <typename F>
void SIBCommunication::post(F&& call, bool command)
{
    // A failed write is told in order with the signals, under the command's
    // own number.
    const quint64 id = command ? ++m_commandsPosted : 0;
    QMetaObject::invokeMethod(
        m_worker,
        [call = std::forward<F>(call), w = m_worker, batch = m_batch, id] {
            using Failure = SIBCommunicationImplementation::WriteFailure;
            w->takeWriteFailure();
            call();
            const Failure failure = w->takeWriteFailure();
            if (failure != Failure::None && id != 0) {
                batch->add([id, refused = failure == Failure::Refused](SIBCommunication& facade) {
                    // Asked while the result is new (the board model keeps
                    // the results of its own writes): a short memory does.
                    constexpr size_t Kept = 64;
                    const auto keep = [](std::deque<quint64>& ids, quint64 id) {
                        ids.push_back(id);
                        if (ids.size() > Kept)
                            ids.pop_front();
                    };
                    keep(facade.m_failedCommands, id);
                    if (refused)
                        keep(facade.m_refusedCommands, id);
                });
            }
            batch->flush();
        },
        Qt::QueuedConnection);
}

void SIBCommunication::requestStatus()
{
    // Numbered as posted; the worker runs the calls in that order, so every
    // command posted before this cycle has reached the board when it reads.
    // So the result of each of those commands is told by the time the
    // cycle is.
    const quint64 cycle = ++m_cyclesPosted;
    const quint64 commands = m_commandsPosted;
    post([w = m_worker, batch = m_batch, cycle, commands] {
        batch->add([cycle, commands](SIBCommunication& facade) {
            facade.m_cycleDelivered = cycle;
            facade.m_processStatesRead = false;
            facade.m_commandsDone = commands;
        });
        w->requestStatus();
    }, false);
}

void SIBCommunication::sendBooted()
{
    post([w = m_worker] { w->sendBooted(); });
}

void SIBCommunication::sendVersion(const SibAdapter::Version& version)
{
    post([w = m_worker, version] { w->sendVersion(version); });
}

void SIBCommunication::sendOperatingMode(const SibAdapter::OperatingMode& mode)
{
    post([w = m_worker, mode] { w->sendOperatingMode(mode); });
}

void SIBCommunication::sendStep(const SibAdapter::CookingProcess& step)
{
    post([w = m_worker, step] { w->sendStep(step); });
}

void SIBCommunication::sendStepPause()
{
    post([w = m_worker] { w->sendStepPause(); });
}

void SIBCommunication::sendCleaningStep(const SibAdapter::CleaningProcess& step)
{
    post([w = m_worker, step] { w->sendCleaningStep(step); });
}

void SIBCommunication::sendDateTime(const QDateTime& dateTime)
{
    post([w = m_worker, dateTime] { w->sendDateTime(dateTime); });
}

void SIBCommunication::requestVersion()
{
    post([w = m_worker] { w->requestVersion(); });
}

void SIBCommunication::requestAssertionInfo()
{
    post([w = m_worker] { w->requestAssertionInfo(); });
}

void SIBCommunication::sendConfirmError()
{
    post([w = m_worker] { w->sendConfirmError(); });
}

void SIBCommunication::sendAcknowledgeError()
{
    post([w = m_worker] { w->sendAcknowledgeError(); });
}

void SIBCommunication::requestOvenConfiguration()
{
    post([w = m_worker] { w->requestOvenConfiguration(); });
}

void SIBCommunication::requestTunables()
{
    post([w = m_worker] { w->requestTunables(); });
}

void SIBCommunication::sendOvenConfig(const SibAdapter::OvenConfig& config)
{
    post([w = m_worker, config] { w->sendOvenConfig(config); });
}

void SIBCommunication::sendTunables(const SibAdapter::TunablesBlock& tunables)
{
    post([w = m_worker, tunables] { w->sendTunables(tunables); });
}

void SIBCommunication::sendGPIO(const SibAdapter::GPIO& gpio)
{
    post([w = m_worker, gpio] { w->sendGPIO(gpio); });
}

void SIBCommunication::sendLampAndSignal(const SibAdapter::LampAndSignal& lampAndSignal)
{
    post([w = m_worker, lampAndSignal] { w->sendLampAndSignal(lampAndSignal); });
}

void SIBCommunication::sendMainContactor(bool mainContactorOn)
{
    post([w = m_worker, mainContactorOn] { w->sendMainContactor(mainContactorOn); });
}

void SIBCommunication::sendFanCommand(const SibAdapter::FanCommand& command)
{
    post([w = m_worker, command] { w->sendFanCommand(command); });
}

void SIBCommunication::sendSibReset()
{
    post([w = m_worker] { w->sendSibReset(); });
}

void SIBCommunication::sendReadyToShutdown()
{
    post([w = m_worker] { w->sendReadyToShutdown(); });
}

void SIBCommunication::sendBoilerFlush(int command)
{
    post([w = m_worker, command] { w->sendBoilerFlush(command); });
}

void SIBCommunication::sendAdditionalSteam(int level)
{
    post([w = m_worker, level] { w->sendAdditionalSteam(level); });
}

void SIBCommunication::enableGasStatusInfo()
{
    post([w = m_worker] { w->enableGasStatusInfo(); });
}

void SIBCommunication::disableGasStatusInfo()
{
    post([w = m_worker] { w->disableGasStatusInfo(); });
}

void SIBCommunication::enableFanStatusInfo()
{
    post([w = m_worker] { w->enableFanStatusInfo(); });
}

void SIBCommunication::disableFanStatusInfo()
{
    post([w = m_worker] { w->disableFanStatusInfo(); });
}

void SIBCommunication::sendResetTunables()
{
    post([w = m_worker] { w->sendResetTunables(); });
}
