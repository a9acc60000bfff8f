/*
 * Joins the four managers to the bus. The constructor wires the overheat signal and then creates
 * the adaptors, and registerObjects later exports each manager through its adaptor under one
 * shared service name.
 */
#include "hestovar/HestovarService.h"

#include "BacklightInterfaceAdaptor.h"
#include "CpuInfoInterfaceAdaptor.h"
#include "PowerManagerInterfaceAdaptor.h"
#include "SensorManagerInterfaceAdaptor.h"
#include "core/Timer.h"
#include "hestovar/DBusRegistration.h"

const QString HestovarService::serviceName = QStringLiteral("org.vastrel.hestovar");

HestovarService::HestovarService(std::unique_ptr<Timer> samplingTimer)
    : m_sensorManager(std::move(samplingTimer))
{
    // Made before the sensor's adaptor exists, so on every change of the alarm
    // USB power is switched before the signal goes out on the bus.
    QObject::connect(&m_sensorManager, &QSensorManager::cpuOverHeat, &m_powerManager,
                     &QPowerManager::cpuOverHeatHandler);
    m_powerAdaptor = std::make_unique<PowerManagerInterfaceAdaptor>(&m_powerManager);
    m_sensorAdaptor = std::make_unique<SensorManagerInterfaceAdaptor>(&m_sensorManager);
    m_backlightAdaptor = std::make_unique<BacklightInterfaceAdaptor>(&m_backlightManager);
    m_cpuInfoAdaptor = std::make_unique<CpuInfoInterfaceAdaptor>(&m_cpuInfoManager);
}

// Deleting an adaptor takes it off its manager's child list, so the manager does not delete it a
// second time. The destructor is defined in this file because the adaptor types are only
// forward-declared in the header.
HestovarService::~HestovarService()
{
    m_cpuInfoAdaptor.reset();
    m_backlightAdaptor.reset();
    m_sensorAdaptor.reset();
    m_powerAdaptor.reset();
}

// The four registrations are independent: one that fails is logged and the next is still tried.
void HestovarService::registerObjects(const QDBusConnection& connection)
{
    registerDBusObject(connection, serviceName, QStringLiteral("/powermanager"), &m_powerManager);
    registerDBusObject(connection, serviceName, QStringLiteral("/sensormanager"), &m_sensorManager);
    registerDBusObject(connection, serviceName, QStringLiteral("/backlightmanager"), &m_backlightManager);
    registerDBusObject(connection, serviceName, QStringLiteral("/cpuinfomanager"), &m_cpuInfoManager);
}
