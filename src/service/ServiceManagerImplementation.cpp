/*
 * Carries out the oven's service mode: outputs and fans asked for by hand go over the link to the
 * board, and their state is read back from the oven's records. Between start() and stop() a timer
 * runs the watchdog, and input changes drive the rule that ties both fans to the convection
 * heaters. Manual fan commands are remembered in the private record, which is how the rule knows
 * when to stand back. Board status reports are followed all the time but passed on to the screens
 * only while the mode is active.
 */
#include "service/ServiceManagerImplementation.h"

#include "core/CallFunctionTimer.h"
#include "oven/Oven.h"
#include "oven/TemperatureValues.h"
#include "sib/SIBCommunicationInterface.h"

namespace {

using Flags = SibAdapter::GPIO::Flags;
using Flag = SibAdapter::GPIO::Flag;

// The fan rule watches this pair; the watchdog switches it off together with the boiler pair.
const Flags convectionHeaters = Flags(Flag::ConvectionHeating1) | Flag::ConvectionHeating2;
const Flags boilerHeaters = Flags(Flag::BoilerHeating1) | Flag::BoilerHeating2;

SibAdapter::GPIO command(Flags flags, bool on)
{
    SibAdapter::GPIO gpio;
    gpio.set(flags, on);
    return gpio;
}

} // namespace

struct ServiceManagerImplementation::Private
{
    Private(SIBCommunicationInterface* link, Oven* oven)
        : link(link)
        , oven(oven)
    {
    }

    SIBCommunicationInterface* link;
    Oven* oven;
    SibAdapter::FanCommand fan1;
    SibAdapter::FanCommand fan2;
    CallFunctionTimer* watchdog = nullptr;
    bool active = false;
    bool convectionOn = false;
    // Set only when the watchdog sent the open command, so a fill valve opened by hand while the
    // water is sufficient is not closed by the next tick.
    bool refillOpened = false;
    QMetaObject::Connection inputsSubscription;
    // The output state last seen, to tell the screens when it changes.
    unsigned int lastOutputs = 0;

    bool bothWaterLevels() const
    {
        const SibAdapter::Inputs& inputs = oven->getRawInputs();
        return inputs.getDigWaterLevelHigh() && inputs.getDigWaterLevelLow();
    }
    // Goes straight to the link and not through setFan(), which would record these commands as the
    // technician's and run the fan rule again.
    void sendBothFans(bool on)
    {
        link->sendFanCommand(SibAdapter::FanCommand(1, on, on ? 60 : 0, 0, 120));
        link->sendFanCommand(SibAdapter::FanCommand(2, on, on ? 60 : 0, 0, 120));
    }
};

ServiceManagerImplementation::ServiceManagerImplementation(SIBCommunicationInterface* link, Oven* oven,
                                                           QObject* parent)
    : ServiceManagerImplementation(link, oven, nullptr, parent)
{
}

ServiceManagerImplementation::ServiceManagerImplementation(SIBCommunicationInterface* link, Oven* oven,
                                                           Timer* watchdogTimer, QObject* parent)
    : ServiceManager(parent)
    , d(new Private(link, oven))
{
    d->watchdog = new CallFunctionTimer(watchdogTimer, this);
    d->watchdog->setup(WatchdogIntervalMs, [this] { watchdog(); }, false);
    d->watchdog->pause();
    // Starting from the present outputs keeps a first report that merely repeats them from
    // counting as a change.
    d->lastOutputs = oven->getRawGPIOStatus().getBitMask();
    // The oven took its copy of the output state in a handler connected
    // before this one, so the copy is current here.
    connect(link, &SIBCommunicationInterface::gpioStatusReceived, this, &ServiceManagerImplementation::onGpioStatus,
            Qt::DirectConnection);
}

ServiceManagerImplementation::~ServiceManagerImplementation()
{
    delete d;
}

bool ServiceManagerImplementation::isActive() const
{
    return d->active;
}

void ServiceManagerImplementation::start()
{
    d->oven->setOperatingMode(SibAdapter::OperatingMode::Service);
    d->active = true;
    // Convection heaters already on at this point then differ from the flag, so the first input
    // change applies the fan rule.
    d->convectionOn = false;
    d->watchdog->resume();
    // Dropping the former connection first keeps a repeated start() from handling each input
    // change twice.
    disconnect(d->inputsSubscription);
    d->inputsSubscription = connect(d->oven, &Oven::inputsChanged, this, &ServiceManagerImplementation::onInputsChanged,
                                    Qt::DirectConnection);
}

void ServiceManagerImplementation::stop()
{
    if (!d->active)
        return;
    // Every output goes off, heaters and fans included: nothing the
    // technician switched stays on once service mode has ended.
    SibAdapter::GPIO allOff;
    allOff.setAll(0);
    d->link->sendGPIO(allOff);
    d->active = false;
    d->watchdog->pause();
    disconnect(d->inputsSubscription);
    d->inputsSubscription = {};
    // With active already false, setFan() skips the fan rule, which could otherwise restart the
    // fans from a heater state not yet updated. Storing the two off commands also ends any manual
    // drive before the next session.
    setFan(SibAdapter::FanCommand(1, false));
    setFan(SibAdapter::FanCommand(2, false));
}

// A refused request is dropped whole, other flags in the same call included, and the caller is not
// told. Requests to switch off are not checked.
void ServiceManagerImplementation::setGPIO(SibAdapter::GPIO::Flags flags, bool on)
{
    // No boiler heating without water.
    if (on && (flags & boilerHeaters) && !d->bothWaterLevels())
        return;
    d->link->sendGPIO(command(flags, on));
}

// Fan numbers other than 1 and 2 are sent but not remembered. Once neither fan is driven the rule
// takes over at once: stopping fan 1 while fan 2 is idle and the convection heaters are on sends
// both fans speed 60.
void ServiceManagerImplementation::setFan(const SibAdapter::FanCommand& fanCommand)
{
    if (fanCommand.getFan() == 1)
        d->fan1 = fanCommand;
    else if (fanCommand.getFan() == 2)
        d->fan2 = fanCommand;
    d->link->sendFanCommand(fanCommand);
    if (d->active)
        applyFanRule();
}

void ServiceManagerImplementation::startManualBoilerFlush()
{
    d->link->sendBoilerFlush(5);
}

void ServiceManagerImplementation::resetSib()
{
    d->link->sendSibReset();
}

Oven* ServiceManagerImplementation::getOven() const
{
    return d->oven;
}

const SibAdapter::Inputs& ServiceManagerImplementation::getInputs() const
{
    return d->oven->getRawInputs();
}

const SibAdapter::GPIO::Status& ServiceManagerImplementation::getGPIOStatus() const
{
    return d->oven->getRawGPIOStatus();
}

void ServiceManagerImplementation::applyFanRule()
{
    // A fan the technician drives takes both fans out of the rule.
    if (d->fan1.isActive() || d->fan2.isActive())
        return;
    d->sendBothFans(d->oven->getRawGPIOStatus().isSet(convectionHeaters));
}

void ServiceManagerImplementation::onInputsChanged()
{
    if (!d->active)
        return;
    const bool convection = d->oven->getRawGPIOStatus().isSet(convectionHeaters);
    // Only a change of the heater state sends fan commands, so frequent input changes do not
    // repeat them.
    if (convection != d->convectionOn) {
        d->convectionOn = convection;
        applyFanRule();
    }
    emit inputsChanged();
}

void ServiceManagerImplementation::onGpioStatus()
{
    const unsigned int outputs = d->oven->getRawGPIOStatus().getBitMask();
    if (outputs == d->lastOutputs)
        return;
    // Stored outside service mode too, so a change from before start() is not reported late.
    d->lastOutputs = outputs;
    if (d->active)
        emit gpioStatusChanged();
}

void ServiceManagerImplementation::watchdog()
{
    if (!d->active)
        return;
    // Sent again on every tick while the chamber is too hot: a reading of 25000 (250.00 degrees)
    // cuts, 24999 does not. It stands before the flush check so that a running flush does not hold
    // back the cut.
    if (d->oven->getTemperatureValues()->getChamber() > CutOffLimit)
        d->link->sendGPIO(command(convectionHeaters | boilerHeaters, false));

    // The boiler's own flush fills and drains it: the valve is left alone.
    if (d->oven->isBoilerFlushRunning())
        return;
    const SibAdapter::GPIO::Status& outputs = d->oven->getRawGPIOStatus();
    // One missing level is enough to open the valve, and the command is repeated each tick until
    // both levels report water or the boiler heaters are off.
    if (outputs.isSet(boilerHeaters) && !d->bothWaterLevels()) {
        d->link->sendGPIO(command(Flag::BoilerFillValve, true));
        d->refillOpened = true;
    } else if (d->refillOpened) {
        // Water again, or no boiler heater on any more: the valve the
        // watchdog opened closes.
        d->link->sendGPIO(command(Flag::BoilerFillValve, false));
        d->refillOpened = false;
    }
}
