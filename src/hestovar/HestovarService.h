#pragma once

// The hardware service put together: the four managers, the overheat alarm
// wired to USB power, and one D-Bus adaptor per manager.

#include "hestovar/QBacklightManager.h"
#include "hestovar/QCpuInfoManager.h"
#include "hestovar/QPowerManager.h"
#include "hestovar/QSensorManager.h"

#include <QDBusConnection>

#include <memory>

class Timer;
class PowerManagerInterfaceAdaptor;
class SensorManagerInterfaceAdaptor;
class BacklightInterfaceAdaptor;
class CpuInfoInterfaceAdaptor;

class HestovarService
{
public:
    static const QString serviceName;

    // The sampling timer is the sensor manager's; without one it runs a real one.
    explicit HestovarService(std::unique_ptr<Timer> samplingTimer = nullptr);
    ~HestovarService();

    HestovarService(const HestovarService&) = delete;
    HestovarService& operator=(const HestovarService&) = delete;

    // Registers the four objects on the connection, each asking for the name.
    void registerObjects(const QDBusConnection& connection);

    QPowerManager& powerManager() { return m_powerManager; }
    QSensorManager& sensorManager() { return m_sensorManager; }
    QBacklightManager& backlightManager() { return m_backlightManager; }
    QCpuInfoManager& cpuInfoManager() { return m_cpuInfoManager; }

private:
    QPowerManager m_powerManager;
    QSensorManager m_sensorManager;
    QBacklightManager m_backlightManager;
    QCpuInfoManager m_cpuInfoManager;
    // Children of their managers, held here so they go first, last one first.
    std::unique_ptr<PowerManagerInterfaceAdaptor> m_powerAdaptor;
    std::unique_ptr<SensorManagerInterfaceAdaptor> m_sensorAdaptor;
    std::unique_ptr<BacklightInterfaceAdaptor> m_backlightAdaptor;
    std::unique_ptr<CpuInfoInterfaceAdaptor> m_cpuInfoAdaptor;
};
