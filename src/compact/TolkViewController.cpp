#include "compact/TolkViewController.h"

#include "compact/TolkGatewayManager.h"

TolkViewController::TolkViewController(TolkGatewayManager* gateway, QObject* parent)
    : BaseViewController(parent)
    , m_gateway(gateway)
{
}

QString TolkViewController::getSMVersion() const
{
    return m_gateway ? m_gateway->getSMVersion() : QString();
}
