#include "service/GasStatusViewController.h"

#include "sib/SIBCommunicationInterface.h"

#include <QDateTime>
#include <QDebug>

GasStatusViewController::GasStatusViewController(SIBCommunicationInterface* link, QObject* parent)
    : GasStatusViewController(link, nullptr, parent)
{
}

GasStatusViewController::GasStatusViewController(SIBCommunicationInterface* link, Clock clock, QObject* parent)
    : BaseViewController(parent)
    , m_burner(m_info.getSteam())
    , m_clock(clock ? std::move(clock) : [] { return QDateTime::currentMSecsSinceEpoch(); })
{
    qRegisterMetaType<SibAdapter::GasStatusInfo>("SibAdapter::GasStatusInfo");
    connect(link, &SIBCommunicationInterface::gasInfoReceived, this, &GasStatusViewController::receiveGasInfo,
            Qt::QueuedConnection);
    connect(this, &GasStatusViewController::enableGasStatusInfo, link, &SIBCommunicationInterface::enableGasStatusInfo,
            Qt::DirectConnection);
    connect(this, &GasStatusViewController::disableGasStatusInfo, link,
            &SIBCommunicationInterface::disableGasStatusInfo, Qt::DirectConnection);
    connect(this, &BaseViewController::screenEntered, this, &GasStatusViewController::enableGasStatusInfo,
            Qt::DirectConnection);
    connect(this, &BaseViewController::screenExited, this, &GasStatusViewController::disableGasStatusInfo,
            Qt::DirectConnection);
}

QString GasStatusViewController::getStatus() const
{
    QString text;
    const auto add = [&text](const QString& word) {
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
    const qint64 second = m_clock() / 1000;
    if (second == m_lastSecond) {
        ++m_recordsInSecond;
    } else {
        m_lastSecond = second;
        m_recordsInSecond = 1;
    }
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
    if (m_recordsInSecond == 1)
        emit valueChanged();
}

void GasStatusViewController::setBurnerType(int t)
{
    m_burnerType = t;
    qDebug() << "setBurnerType" << t;
}
