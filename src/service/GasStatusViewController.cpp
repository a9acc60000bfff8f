/*
 * Takes each gas record from the board link, keeps the burner chosen by type and tells the page of
 * it at a limited rate. Page entry and exit run through two chained signals that switch the
 * reading on and off. Records come back queued, so one already waiting is still handled after the
 * page is left.
 */
#include "service/GasStatusViewController.h"

#include "sib/SIBCommunicationInterface.h"

#include <QDebug>

GasStatusViewController::GasStatusViewController(SIBCommunicationInterface* link, QObject* parent)
    : GasStatusViewController(link, nullptr, parent)
{
}

// m_burner is taken from m_info, so m_info must stay declared before it. An empty clock selects
// the system time.
GasStatusViewController::GasStatusViewController(SIBCommunicationInterface* link, Clock clock, QObject* parent)
    : BaseViewController(parent)
    , m_burner(m_info.getSteam())
    , m_notices(std::move(clock))
{
    // A queued connection copies its argument by registered type; without this Qt would drop the
    // record with a warning.
    qRegisterMetaType<SibAdapter::GasStatusInfo>("SibAdapter::GasStatusInfo");
    connect(link, &SIBCommunicationInterface::gasInfoReceived, this, &GasStatusViewController::receiveGasInfo,
            Qt::QueuedConnection);
    connect(this, &GasStatusViewController::enableGasStatusInfo, link, &SIBCommunicationInterface::enableGasStatusInfo,
            Qt::DirectConnection);
    connect(this, &GasStatusViewController::disableGasStatusInfo, link,
            &SIBCommunicationInterface::disableGasStatusInfo, Qt::DirectConnection);
    // Both hops are direct, so the link has been called before the emission of screenEntered
    // returns.
    connect(this, &BaseViewController::screenEntered, this, &GasStatusViewController::enableGasStatusInfo,
            Qt::DirectConnection);
    connect(this, &BaseViewController::screenExited, this, &GasStatusViewController::disableGasStatusInfo,
            Qt::DirectConnection);
}

QString GasStatusViewController::getStatus() const
{
    QString text;
    const auto add = [&text](const QString& word) {
        // Only a second or later word gets a separator; with no bit set the text stays empty.
        if (!text.isEmpty())
            text += QLatin1String(", ");
        text += word;
    };
    if (m_burner.isHeatDemand())
        add(tr("HeatDemand"));
    if (m_burner.isFlameOn())
        add(tr("FlameOn"));
    if (m_burner.isFaultPending())
        add(tr("FaultPending"));
    return text;
}

void GasStatusViewController::receiveGasInfo(const SibAdapter::GasStatusInfo& info)
{
    // Later records of a second are read at the next notice.
    const bool notice = m_notices.arrive();
    // The record is replaced first, because the burner is picked from it below.
    m_info = info;
    switch (m_burnerType) {
    case 0:
        m_burner = m_info.getSteam();
        break;
    case 1:
        m_burner = m_info.getConvectionBurner1();
        break;
    case 2:
        m_burner = m_info.getConvectionBurner2();
        break;
    default:
        break; // another type keeps the burner chosen before
    }
    // Emitted last so the getters already give the new burner. Records at 5.1, 5.6 and 6.2 s emit
    // at the first and third.
    if (notice)
        emit valueChanged();
}

void GasStatusViewController::setBurnerType(int t)
{
    m_burnerType = t;
    qDebug() << "setBurnerType" << t;
}
