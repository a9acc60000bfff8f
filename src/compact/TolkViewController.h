#pragma once

// The compact edition's own values for its screens ("tolkViewController"):
// the cleaning gateway's software version.

#include "core/BaseViewController.h"

#include <QString>

class TolkGatewayManager;

class TolkViewController : public BaseViewController
{
    Q_OBJECT
    // No change signal: a binding shows the version known when it is
    // evaluated.
    Q_PROPERTY(QString smVersion READ getSMVersion CONSTANT)

public:
    explicit TolkViewController(TolkGatewayManager* gateway, QObject* parent = nullptr);

    // Empty until the gateway has sent its version.
    QString getSMVersion() const;

private:
    TolkGatewayManager* m_gateway;
};
