/*
 * Answers each property read straight from the oven and stores no reading of its own. Once
 * started, a timer emits refresh at every interval, and since all properties name that signal as
 * their notifier, one tick makes QML bindings call the getters again. Temperatures come from the
 * oven's temperature values, the heater and smoker states from its GPIO status, and the other
 * inputs from its raw inputs, except the door, which the oven reports itself.
 */
#include "app/DebugPanelViewController.h"

#include "oven/Oven.h"
#include "oven/TemperatureValues.h"

DebugPanelViewController::DebugPanelViewController(Oven& oven, QObject* parent)
    : BaseViewController(parent)
    , m_oven(&oven)
    , m_refreshTimer(this)
{
    m_refreshTimer.setInterval(RefreshIntervalMs);
    // The timeout is wired straight to the signal, with no slot between, so a tick does no work
    // beyond notifying.
    connect(&m_refreshTimer, &QTimer::timeout, this, &DebugPanelViewController::refresh);
}

void DebugPanelViewController::start()
{
    // Starting a running timer restarts its interval, so repeated calls never add a second tick.
    // The first refresh comes a full interval later, not at once.
    m_refreshTimer.start(RefreshIntervalMs);
}

void DebugPanelViewController::stop()
{
    m_refreshTimer.stop();
}

int DebugPanelViewController::door() const
{
    // Mapped to 1 for open and 0 for closed because the property is an int.
    return m_oven->isDoorOpen() ? 1 : 0;
}

int DebugPanelViewController::waterHigh() const
{
    return m_oven->getRawInputs().getDigWaterLevelHigh();
}

int DebugPanelViewController::waterLow() const
{
    return m_oven->getRawInputs().getDigWaterLevelLow();
}

int DebugPanelViewController::chamberTemp() const
{
    return m_oven->getTemperatureValues()->getChamber();
}

int DebugPanelViewController::ctcTemp() const
{
    return m_oven->getTemperatureValues()->getCtc();
}

int DebugPanelViewController::ctc1Temp() const
{
    return m_oven->getTemperatureValues()->getCtc1();
}

int DebugPanelViewController::ctc2Temp() const
{
    return m_oven->getTemperatureValues()->getCtc2();
}

int DebugPanelViewController::ctc3Temp() const
{
    return m_oven->getTemperatureValues()->getCtc3();
}

int DebugPanelViewController::ctc4Temp() const
{
    return m_oven->getTemperatureValues()->getCtc4();
}

int DebugPanelViewController::sousVideTemp() const
{
    return m_oven->getTemperatureValues()->getSousVide();
}

int DebugPanelViewController::boilerTemp() const
{
    return m_oven->getTemperatureValues()->getBoiler();
}

int DebugPanelViewController::boilerOverTemp() const
{
    return m_oven->getTemperatureValues()->getBoilerOver();
}

int DebugPanelViewController::bypassTemp() const
{
    return m_oven->getTemperatureValues()->getBypass();
}

int DebugPanelViewController::collectorWaterTemp() const
{
    // The value shown is the collector box reading, although the property speaks of water.
    return m_oven->getTemperatureValues()->getCollectorBox();
}

bool DebugPanelViewController::vedadeziva() const
{
    // Any nonzero raw value counts as true.
    return m_oven->getRawInputs().getDigVedadeziva() != 0;
}

bool DebugPanelViewController::boilerHeater1() const
{
    return m_oven->getRawGPIOStatus().isSet(SibAdapter::GPIO::BoilerHeating1);
}

bool DebugPanelViewController::boilerHeater2() const
{
    return m_oven->getRawGPIOStatus().isSet(SibAdapter::GPIO::BoilerHeating2);
}

bool DebugPanelViewController::convectionHeater1() const
{
    return m_oven->getRawGPIOStatus().isSet(SibAdapter::GPIO::ConvectionHeating1);
}

bool DebugPanelViewController::convectionHeater2() const
{
    return m_oven->getRawGPIOStatus().isSet(SibAdapter::GPIO::ConvectionHeating2);
}

bool DebugPanelViewController::smoker() const
{
    return m_oven->getRawGPIOStatus().isSet(SibAdapter::GPIO::Smoker);
}
