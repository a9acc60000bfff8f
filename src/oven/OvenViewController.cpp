/*
 * Presents the oven's door, flush, version and configuration state to the views. The getters read
 * through to the oven at each call, so the signals relayed in the constructor carry no values and
 * only tell that a new read is due. The boiler flush is the exception: its running state is kept
 * here and follows the oven's start, finish and cancel events.
 */
#include "oven/OvenViewController.h"

#include "oven/Oven.h"
#include "oven/TemperatureValues.h"
#include "ovenconfig/OvenConfigManager.h"

#include <QtQml>

OvenViewController::OvenViewController(Oven& oven, QObject* parent)
    : BaseViewController(parent)
    , m_oven(&oven)
{
    connect(&oven, &Oven::doorOpened, this, [this] {
        emit doorChanged();
        emit versionsChanged();
    });
    // The oven stores the new inputs before it emits, so isDoorOpen() already gives the new state
    // to whoever reads it from these signals.
    connect(&oven, &Oven::doorClosed, this, [this] {
        emit doorClosed();
        emit doorChanged();
        emit versionsChanged();
    });
    connect(&oven, &Oven::sibVersionChanged, this, &OvenViewController::versionsChanged);
    connect(&oven, &Oven::boilerFlushStarted, this, [this] { setBoilerFlushRunning(true); });
    connect(&oven, &Oven::boilerFlushFinished, this, [this] { setBoilerFlushRunning(false); });
    connect(&oven, &Oven::boilerFlushCanceled, this, [this] { setBoilerFlushRunning(false); });
    // Serial and device number, the tunables version and the configured
    // features come with every configuration read, not only the first (the
    // oven's configured()): a configuration saved on the service screens
    // shows at once.
    if (OvenConfigManager* manager = oven.getConfigManager()) {
        connect(manager, &OvenConfigManager::configurationChanged, this, [this] {
            emit configChanged();
            emit versionsChanged();
        });
    } else {
        // Without a manager the first configuration is the only one announced.
        connect(&oven, &Oven::configured, this, &OvenViewController::configChanged);
    }
}

void OvenViewController::setBoilerFlushRunning(bool running)
{
    // The oven can repeat an event: a flush going from status 4 to 5 emits boilerFlushStarted
    // again, and ignoring a flush emits the cancel even when none runs. Only a real change reaches
    // the views.
    if (running == m_boilerFlushRunning)
        return;
    m_boilerFlushRunning = running;
    emit boilerFlushChanged();
}

void OvenViewController::registerTypes()
{
    // QML may name the type but not create it; the instance comes from the oven.
    qmlRegisterUncreatableType<TemperatureValues>("Brannovale", 1, 0, "TemperatureValues", QString());
}

bool OvenViewController::isDoorOpen() const
{
    return m_oven->isDoorOpen();
}

bool OvenViewController::hasCtcInstalled() const
{
    return m_oven->hasCtcInstalled();
}

bool OvenViewController::hasCleaning() const
{
    return m_oven->getConfiguration().hasAutoClean();
}

bool OvenViewController::isSafeCooldownEnabled() const
{
    // No manager counts as not enabled.
    const OvenConfigManager* manager = m_oven->getConfigManager();
    return manager && manager->isSafeCooldownEnabled();
}

QString OvenViewController::serialNumber() const
{
    return m_oven->getConfiguration().getSerialNumber();
}

QString OvenViewController::deviceNumber() const
{
    return m_oven->getConfiguration().getDeviceNumber();
}

QString OvenViewController::sibVersion() const
{
    return m_oven->getSibVersion().getSoftwareVersion();
}

QString OvenViewController::uiVersion() const
{
    return m_oven->getUiVersion().getSoftwareVersion();
}

QString OvenViewController::sibHardwareVersion() const
{
    return m_oven->getSibVersion().getHardwareVersion();
}

QString OvenViewController::uiHardwareVersion() const
{
    return m_oven->getUiVersion().getHardwareVersion();
}

QString OvenViewController::osVersion() const
{
    return m_oven->getOperatingSystemVersion();
}

QString OvenViewController::cleaningVersion() const
{
    // The oven reads this from a file at each call, so every re-read after versionsChanged costs a
    // file access.
    return m_oven->getCleaningProfileVersion();
}

QString OvenViewController::tunableVersion() const
{
    const OvenConfigManager* manager = m_oven->getConfigManager();
    // Empty rather than "0" without a manager, so a missing version can't pass for a real one.
    return manager ? QString::number(manager->getTunableBlock().getTunableVersion()) : QString();
}

bool OvenViewController::isBrevante() const
{
    return m_oven->getConfiguration().isBrevante();
}
