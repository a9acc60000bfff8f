#include "oven/ShutdownManagerImplementation.h"

#include "core/TimerImplementation.h"
#include "sib/SIBCommunicationInterface.h"

#include <QCoreApplication>

#include <iostream>

ShutdownManagerImplementation::ShutdownManagerImplementation(SIBCommunicationInterface* link)
    : ShutdownManagerImplementation(link, nullptr)
{
}

ShutdownManagerImplementation::ShutdownManagerImplementation(SIBCommunicationInterface* link,
                                                             Timer* acknowledgementTimer)
    : ShutdownManager(nullptr), m_link(link), m_acknowledgementTimer(acknowledgementTimer)
{
    if (!m_acknowledgementTimer) {
        m_acknowledgementTimer = new TimerImplementation(this);
        m_acknowledgementTimer->setInterval(AcknowledgementIntervalMs);
    }
    m_acknowledgementTimer->setParent(this);
    m_acknowledgementTimer->setSingleShot(false);
    connect(m_acknowledgementTimer, &Timer::timeout, this, &ShutdownManagerImplementation::onAcknowledgementTick);
    if (m_link)
        connect(m_link, &SIBCommunicationInterface::sibStatesReceived, this,
                &ShutdownManagerImplementation::onSibStates, Qt::DirectConnection);
    // An orderly exit runs every subscriber's shutdown work as well.
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                &ShutdownManager::ovenShutdownRequested);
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
    if (s == m_lastStatus)
        return;
    m_lastStatus = s;
    if (s == ShutdownRequested) {
        emit ovenShutdownRequested();
        prepareShutdown();
        m_acknowledgementTimer->start();
    } else if (s == ShutdownWithdrawn) {
        m_acknowledgementTimer->stop();
        emit ovenShutdownCanceled();
        if (m_link)
            m_link->sendSibReset();
        reboot();
    }
}

void ShutdownManagerImplementation::onAcknowledgementTick()
{
    // Only status 3 stops the timer; meanwhile it ticks without sending.
    if (m_lastStatus == ShutdownRequested && m_link)
        m_link->sendReadyToShutdown();
}
