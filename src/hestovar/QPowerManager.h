#pragma once

// Power of the board's two USB host controllers, switched by binding them to
// and unbinding them from the kernel's i.MX USB driver; kept off while the
// processor is overheated.

#include <QDBusContext>
#include <QObject>

class QPowerManager : public QObject, public QDBusContext
{
    Q_OBJECT
public:
    // Keeps both controllers out of runtime power saving; takes them as bound.
    explicit QPowerManager(QObject* parent = nullptr);

public slots:
    void switchOffUSB();
    // Does nothing while the processor is overheated.
    void switchOnUSB();
    bool getUsbPowerState();
    // Connected to QSensorManager::cpuOverHeat; not exported on the bus.
    void cpuOverHeatHandler(bool state);

private:
    bool m_usbOn = true;
    bool m_overheated = false;
};
