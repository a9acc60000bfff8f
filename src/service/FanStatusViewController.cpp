/*
 * Entering or leaving the screen switches the link's fan reports on or off through this class's
 * own signals, and each report that arrives replaces the stored record. A valueChanged() follows
 * only when the notice limiter agrees.
 */
#include "service/FanStatusViewController.h"

#include "sib/SIBCommunicationInterface.h"


FanStatusViewController::FanStatusViewController(SIBCommunicationInterface* link, QObject* parent)
    : FanStatusViewController(link, nullptr, parent)
{
}

FanStatusViewController::FanStatusViewController(SIBCommunicationInterface* link, Clock clock, QObject* parent)
    : BaseViewController(parent)
    , m_notices(std::move(clock))
{
    // The queued connection below has to copy its argument into an event, which needs the type
    // registered first.
    qRegisterMetaType<SibAdapter::FanStatusInfo>("SibAdapter::FanStatusInfo");
    connect(link, &SIBCommunicationInterface::fanInfoReceived, this, &FanStatusViewController::receiveFanInfo,
            Qt::QueuedConnection);
    connect(this, &FanStatusViewController::enableFanStatusInfo, link, &SIBCommunicationInterface::enableFanStatusInfo,
            Qt::DirectConnection);
    connect(this, &FanStatusViewController::disableFanStatusInfo, link,
            &SIBCommunicationInterface::disableFanStatusInfo, Qt::DirectConnection);
    connect(this, &BaseViewController::screenEntered, this, &FanStatusViewController::enableFanStatusInfo,
            Qt::DirectConnection);
    connect(this, &BaseViewController::screenExited, this, &FanStatusViewController::disableFanStatusInfo,
            Qt::DirectConnection);
}

void FanStatusViewController::receiveFanInfo(const SibAdapter::FanStatusInfo& info)
{
    // Later records of a second are read at the next notice.
    const bool notice = m_notices.arrive();
    // Stored before the signal and even without a notice, so the getters give the newest record
    // whenever they are read.
    m_info = info;
    if (notice)
        emit valueChanged();
}
