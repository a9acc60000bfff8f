#pragma once

// The compact edition's own values for its screens ("tolkViewController"):
// the cleaning gateway's software version, which of the cleaning page's
// semi-automatic programs the compact cleaning runs, and why its last start
// failed.

#include "core/BaseViewController.h"

#include <QString>

class TolkCleaningManager;
class TolkGatewayManager;

class TolkViewController : public BaseViewController
{
    Q_OBJECT
    // No change signal: a binding shows the version known when it is
    // evaluated.
    Q_PROPERTY(QString smVersion READ getSMVersion CONSTANT)
    // The last start that failed (cleaningStartFailed) asked for a program
    // this oven does not run, rather than one the gateway did not get.
    Q_PROPERTY(bool startNotRunHere READ isStartNotRunHere NOTIFY startFailureChanged)

public:
    // Without a cleaning manager no special program is run.
    explicit TolkViewController(TolkGatewayManager* gateway, TolkCleaningManager* cleaning = nullptr,
                                QObject* parent = nullptr);

    // Empty until the gateway has sent its version.
    QString getSMVersion() const;
    bool isStartNotRunHere() const;

    // Whether the cleaning runs the special program of that number on the
    // cleaning page's Special tab (1 Tendrolix, 3 Tendrolix S, 4 Semi
    // Automatic): the page offers only those.
    Q_INVOKABLE bool runsSpecialProgram(int number) const;

signals:
    void startFailureChanged();

private:
    TolkGatewayManager* m_gateway;
    TolkCleaningManager* m_cleaning;
};
