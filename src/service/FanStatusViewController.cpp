#include "service/FanStatusViewController.h"

#include "sib/SIBCommunicationInterface.h"

#include <QDateTime>

FanStatusViewController::FanStatusViewController(SIBCommunicationInterface* link, QObject* parent)
    : FanStatusViewController(link, nullptr, parent)
{
}

FanStatusViewController::FanStatusViewController(SIBCommunicationInterface* link, Clock clock, QObject* parent)
    : BaseViewController(parent)
    , m_clock(clock ? std::move(clock) : [] { return QDateTime::currentMSecsSinceEpoch(); })
{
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
    // The first record of each second tells QML; later ones of the same
    // second are read at the next notice.
    const qint64 second = m_clock() / 1000;
    if (second == m_lastSecond) {
        ++m_recordsInSecond;
    } else {
        m_lastSecond = second;
        m_recordsInSecond = 1;
    }
    m_info = info;
    if (m_recordsInSecond == 1)
        emit valueChanged();
}
