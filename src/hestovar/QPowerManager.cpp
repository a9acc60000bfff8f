#include "hestovar/QPowerManager.h"

#include "hestovar/CallerCheck.h"
#include "hestovar/KernelFiles.h"

#include <QDebug>

namespace {

const QString driverFolder = QStringLiteral("/sys/bus/platform/drivers/imx_usb/");
// Always handled in this order.
const QString usbDevices[] = {QStringLiteral("2184000.usb"), QStringLiteral("2184200.usb")};

bool writeDriverFile(const QString& fileName, const QString& device)
{
    const QString path = driverFolder + fileName;
    if (writeFileText(path, device))
        return true;
    qWarning() << "Failed to write" << device << "to" << path;
    return false;
}

} // namespace

QPowerManager::QPowerManager(QObject* parent)
    : QObject(parent)
{
    for (const QString& device : usbDevices)
        writeFileText(driverFolder + device + QStringLiteral("/power/control"), QStringLiteral("on"));
}

void QPowerManager::switchOffUSB()
{
    if (!CallerCheck::admit(*this) || !m_usbOn)
        return;
    // Off only once both are unbound: while a port may still carry power the
    // flag stays on, so the next request (an overheat above all) tries again.
    bool allUnbound = true;
    for (const QString& device : usbDevices)
        allUnbound = writeDriverFile(QStringLiteral("unbind"), device) && allUnbound;
    if (!allUnbound)
        return;
    m_usbOn = false;
    qWarning() << "USB ports switched off";
}

void QPowerManager::switchOnUSB()
{
    if (!CallerCheck::admit(*this) || m_usbOn || m_overheated)
        return;
    // On as soon as one port carries power again.
    bool anyBound = false;
    for (const QString& device : usbDevices)
        anyBound = writeDriverFile(QStringLiteral("bind"), device) || anyBound;
    if (anyBound)
        m_usbOn = true;
}

bool QPowerManager::getUsbPowerState()
{
    if (!CallerCheck::admit(*this))
        return false;
    return m_usbOn;
}

void QPowerManager::cpuOverHeatHandler(bool state)
{
    m_overheated = state;
    if (state)
        switchOffUSB();
    else
        switchOnUSB();
}
