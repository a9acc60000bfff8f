/*
 * Turns changes of the board's shutdown status into signals and a repeated ready message. A
 * request sets the confirmation to Pending or Open and starts the repeating timer; a tick then
 * either sends at once or hands the records to the gate and waits. The gate's report and the wait
 * limit race, and whichever comes first opens the confirmation. m_round and m_confirmation decide
 * together whether a report still counts, so both are set before the gate is called.
 */
#include "oven/ShutdownManagerImplementation.h"

#include "core/TimerImplementation.h"
#include "sib/SIBCommunicationInterface.h"

#include <QCoreApplication>
#include <QPointer>

#include <cstdio>
#include <iostream>

ShutdownManagerImplementation::ShutdownManagerImplementation(SIBCommunicationInterface* link)
    : ShutdownManagerImplementation(link, nullptr)
{
}

// Takes both timers over as children. An injected acknowledgement timer keeps the interval it came
// with; only the one created here is set to 1000 ms.
ShutdownManagerImplementation::ShutdownManagerImplementation(SIBCommunicationInterface* link,
                                                             Timer* acknowledgementTimer, Timer* recordsWaitTimer)
    : ShutdownManager(nullptr)
    , m_link(link)
    , m_acknowledgementTimer(acknowledgementTimer)
    , m_recordsWaitTimer(recordsWaitTimer)
{
    if (!m_acknowledgementTimer) {
        m_acknowledgementTimer = new TimerImplementation(this);
        m_acknowledgementTimer->setInterval(AcknowledgementIntervalMs);
    }
    m_acknowledgementTimer->setParent(this);
    m_acknowledgementTimer->setSingleShot(false);
    connect(m_acknowledgementTimer, &Timer::timeout, this, &ShutdownManagerImplementation::onAcknowledgementTick);
    if (m_recordsWaitTimer) {
        m_recordsWaitTimer->setParent(this);
        m_recordsWaitTimer->setSingleShot(true);
        m_recordsWaitTimer->setInterval(RecordsWaitLimitMs);
        connect(m_recordsWaitTimer, &Timer::timeout, this, &ShutdownManagerImplementation::onRecordsWaitExpired);
    }
    // A null link is accepted: no status arrives and nothing is sent. The direct connection runs
    // onSibStates inside the emission, in the emitting thread.
    if (m_link)
        connect(m_link, &SIBCommunicationInterface::sibStatesReceived, this,
                &ShutdownManagerImplementation::onSibStates, Qt::DirectConnection);
    // An orderly exit runs every subscriber's shutdown work as well.
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                &ShutdownManager::ovenShutdownRequested);
}

// Whenever a gate is set, m_recordsWaitTimer is non-null, injected or created here; the waiting
// path uses it without a check on that ground.
void ShutdownManagerImplementation::setRecordsGate(RecordsGate gate)
{
    m_recordsGate = std::move(gate);
    // Only a manager that waits needs the limit.
    if (m_recordsGate && !m_recordsWaitTimer) {
        m_recordsWaitTimer = new TimerImplementation(this);
        m_recordsWaitTimer->setSingleShot(true);
        m_recordsWaitTimer->setInterval(RecordsWaitLimitMs);
        connect(m_recordsWaitTimer, &Timer::timeout, this, &ShutdownManagerImplementation::onRecordsWaitExpired);
    }
}

void ShutdownManagerImplementation::prepareShutdown()
{
    std::cout << "system shutdown" << std::endl;
}

void ShutdownManagerImplementation::reboot()
{
    std::cout << "system reboot" << std::endl;
}

void ShutdownManagerImplementation::onSibStates(const SibAdapter::SibStatus& status)
{
    const int s = status.getUiShutdownStatus();
    // A status is acted on only when it changes, so a repeated 1 does not begin a new round. As
    // m_lastStatus starts at 0, a first status of 0 does nothing.
    if (s == m_lastStatus)
        return;
    m_lastStatus = s;
    if (s == ShutdownRequested) {
        // Every request writes its own records, so every request waits for
        // them anew.
        ++m_round;
        if (m_recordsWaitTimer)
            m_recordsWaitTimer->stop();
        m_confirmation = m_recordsGate ? Confirmation::Pending : Confirmation::Open;
        emit ovenShutdownRequested();
        prepareShutdown();
        m_acknowledgementTimer->start();
    } else if (s == ShutdownWithdrawn) {
        // m_confirmation may still be Waiting after a withdrawal, so the new round number is what
        // makes a report under way go unheard.
        ++m_round;
        m_acknowledgementTimer->stop();
        if (m_recordsWaitTimer)
            m_recordsWaitTimer->stop();
        emit ovenShutdownCanceled();
        if (m_link)
            m_link->sendSibReset();
        reboot();
    }
}

void ShutdownManagerImplementation::onAcknowledgementTick()
{
    // Only status 3 stops the timer; meanwhile it ticks without sending.
    if (m_lastStatus != ShutdownRequested || !m_link || m_confirmation == Confirmation::Waiting)
        return;
    if (m_confirmation == Confirmation::Open || !m_recordsGate) {
        m_confirmation = Confirmation::Open;
        m_link->sendReadyToShutdown();
        return;
    }
    // The records handed over until now, those of the request among them,
    // go to the disk before the board hears that it may cut the power.
    m_confirmation = Confirmation::Waiting;
    // Runs before the gate is called, since a gate may report back at once and openConfirmation()
    // then has to stop this timer.
    m_recordsWaitTimer->start();
    const unsigned round = m_round;
    // The gate may hold the callback longer than the manager lives, hence the QPointer in place of
    // a plain this.
    m_recordsGate([self = QPointer<ShutdownManagerImplementation>(this), round](bool synced) {
        if (self)
            self->onRecordsSafe(round, synced);
    });
}

// Ignores a report of an earlier round, and one that comes after the limit has opened the
// confirmation. A failed sync is logged but does not hold up the power-off.
void ShutdownManagerImplementation::onRecordsSafe(unsigned round, bool synced)
{
    if (round != m_round || m_confirmation != Confirmation::Waiting)
        return;
    if (!synced)
        std::fputs("ShutdownManager: records could not be written to the disk; ready to shut down all the same\n",
                   stderr);
    openConfirmation();
}

void ShutdownManagerImplementation::onRecordsWaitExpired()
{
    if (m_confirmation != Confirmation::Waiting)
        return;
    std::fprintf(stderr, "ShutdownManager: records not on the disk after %d s; ready to shut down all the same\n",
                 RecordsWaitLimitMs / 1000);
    openConfirmation();
}

// Example with the 1000 ms timer: request at 0 ms, gate called at 1000, records synced at 1400.
// The ready message goes out at 1400, and the restarted timer sends the next at 2400 instead of
// 2000. Without a report the limit opens it at 11000.
void ShutdownManagerImplementation::openConfirmation()
{
    m_confirmation = Confirmation::Open;
    m_recordsWaitTimer->stop();
    // The status may have moved from 1 to another value without a withdrawal; nothing is sent
    // then.
    if (m_lastStatus != ShutdownRequested || !m_link)
        return;
    m_link->sendReadyToShutdown();
    // The next confirmations follow once a second from this one.
    m_acknowledgementTimer->start();
}
