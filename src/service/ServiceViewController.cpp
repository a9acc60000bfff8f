/*
 * Connects the service screen to the service manager. A property write becomes a GPIO request to
 * the manager, while a read takes the state from the oven's records, so a switched output shows
 * its new value only after the board has reported it. The screen's requests for service mode,
 * fans, flush and reset arrive as signals wired to the manager in the constructor. In the other
 * direction the manager's two change signals are both forwarded as changed(), which makes QML read
 * the properties again. Two setters check the chamber temperature first and show a notice in place
 * of switching.
 */
#include "service/ServiceViewController.h"

#include "core/Converter.h"
#include "core/NotificationViewController.h"
#include "oven/Oven.h"
#include "oven/TemperatureValues.h"
#include "service/ServiceManager.h"
#include "sib/SibAdapter.h"

using Flag = SibAdapter::GPIO::Flag;

// The constructor fills this with a braced list, so the order of the fields here must match the
// order of the values there.
struct ServiceViewController::Private
{
    ServiceManager* manager;
    NotificationViewController* notifications;
    // Both records are bound by reference once and never fetched again. The manager must therefore
    // keep handing out the same objects, and they must outlive this controller.
    const SibAdapter::GPIO::Status& outputs;
    const SibAdapter::Inputs& inputs;
    TemperatureValues* temperatures;
};

// The manager and its oven are used already in the initializer list, so neither may be null, and
// the oven must have its temperature values by then.
ServiceViewController::ServiceViewController(ServiceManager* manager, NotificationViewController* notifications,
                                             QObject* parent)
    : BaseViewController(parent)
    , d(new Private{manager, notifications, manager->getGPIOStatus(), manager->getInputs(),
                    manager->getOven()->getTemperatureValues()})
{
    // The connections name the slots of the ServiceManager interface; being virtual there, they
    // run the implementation's overrides.
    connect(this, &ServiceViewController::serviceStarted, manager, &ServiceManager::start);
    connect(this, &ServiceViewController::serviceStopped, manager, &ServiceManager::stop);
    // The speed alone decides whether the fan counts as driven: fanStarted(1, 40, 0) sends an
    // active command, while fanStarted(1, 0, 0) sends an inactive one, much like fanStopped(1).
    // Passing the manager as context object ends the connection when the manager is destroyed.
    connect(this, &ServiceViewController::fanStarted, manager, [manager](int fan, int speed, int dir) {
        manager->setFan(SibAdapter::FanCommand(fan, speed > 0, speed, dir, 120));
    });
    // An inactive command also tells the manager that this fan is no longer driven by hand, so the
    // fans may go back to following the convection heaters.
    connect(this, &ServiceViewController::fanStopped, manager,
            [manager](int fan) { manager->setFan(SibAdapter::FanCommand(fan, false)); });
    connect(this, &ServiceViewController::boilerFlushClicked, manager, &ServiceManager::startManualBoilerFlush);
    connect(this, &ServiceViewController::resetSibClicked, manager, &ServiceManager::resetSib);
    // Signal to signal: changed() carries no hint of what changed. The temperature properties have
    // no trigger of their own and are refreshed on these same two occasions.
    connect(manager, &ServiceManager::inputsChanged, this, &ServiceViewController::changed);
    connect(manager, &ServiceManager::gpioStatusChanged, this, &ServiceViewController::changed);
}

// Frees only the private record; the manager, the notifications and the oven's records belong to
// others.
ServiceViewController::~ServiceViewController()
{
    delete d;
}

// The flag comes in as a plain number, which lets the header do without the board's types, and is
// turned back into Flags here.
bool ServiceViewController::output(unsigned int flag) const
{
    return d->outputs.isSet(SibAdapter::GPIO::Flags(flag));
}

// Nothing is stored and changed() is not emitted here. If the manager drops the request, the
// property simply goes on reading the board's state.
void ServiceViewController::switchOutput(unsigned int flag, bool on)
{
    d->manager->setGPIO(SibAdapter::GPIO::Flags(flag), on);
}

// Raises the signal on the notification controller's behalf, so whatever listens to that object
// shows the message. The caller must still return without switching.
void ServiceViewController::refuseAtHotChamber()
{
    emit d->notifications->messageNotificationRequested(tr("Oven Temperature too high!"), NoticeSeconds);
}

bool ServiceViewController::getVedadeziva() const { return output(Flag::Vedadeziva); }
void ServiceViewController::setVedadeziva(bool on) { switchOutput(Flag::Vedadeziva, on); }
bool ServiceViewController::getSmoker() const { return output(Flag::Smoker); }
void ServiceViewController::setSmoker(bool on) { switchOutput(Flag::Smoker, on); }
bool ServiceViewController::getBurnerFan() const { return output(Flag::BurnerFan); }
void ServiceViewController::setBurnerFan(bool on) { switchOutput(Flag::BurnerFan, on); }
bool ServiceViewController::getReserved1() const { return output(Flag::Reserved1); }
void ServiceViewController::setReserved1(bool on) { switchOutput(Flag::Reserved1, on); }
bool ServiceViewController::getDehumidificationFlap() const { return output(Flag::DehumidificationFlap); }
void ServiceViewController::setDehumidificationFlap(bool on) { switchOutput(Flag::DehumidificationFlap, on); }
bool ServiceViewController::getCondenserWaterValve() const { return output(Flag::CondenserWaterValve); }
void ServiceViewController::setCondenserWaterValve(bool on) { switchOutput(Flag::CondenserWaterValve, on); }
// The matching setter stands further down with the circulation pump's, as both check the chamber
// temperature before switching.
bool ServiceViewController::getBoilerFillValve() const { return output(Flag::BoilerFillValve); }
bool ServiceViewController::getSpritzer() const { return output(Flag::Spritzer); }
void ServiceViewController::setSpritzer(bool on) { switchOutput(Flag::Spritzer, on); }
// The reserved2 property works on the flag called Unnamed8; the two names have to be matched by
// hand when flags are looked up.
bool ServiceViewController::getReserved2() const { return output(Flag::Unnamed8); }
void ServiceViewController::setReserved2(bool on) { switchOutput(Flag::Unnamed8, on); }
bool ServiceViewController::getSpare1() const { return output(Flag::Spare1); }
void ServiceViewController::setSpare1(bool on) { switchOutput(Flag::Spare1, on); }
bool ServiceViewController::getSpare2() const { return output(Flag::Spare2); }
void ServiceViewController::setSpare2(bool on) { switchOutput(Flag::Spare2, on); }
// The property is spelled with a z, the board's flag with an s.
bool ServiceViewController::getNeutralizerPump() const { return output(Flag::NeutraliserPump); }
void ServiceViewController::setNeutralizerPump(bool on) { switchOutput(Flag::NeutraliserPump, on); }
bool ServiceViewController::getDetergentPump() const { return output(Flag::DetergentPump); }
void ServiceViewController::setDetergentPump(bool on) { switchOutput(Flag::DetergentPump, on); }
bool ServiceViewController::getCirculationPump() const { return output(Flag::CirculationPump); }
bool ServiceViewController::getFlushPump() const { return output(Flag::FlushPump); }
void ServiceViewController::setFlushPump(bool on) { switchOutput(Flag::FlushPump, on); }
bool ServiceViewController::getDrainPump() const { return output(Flag::DrainPump); }
void ServiceViewController::setDrainPump(bool on) { switchOutput(Flag::DrainPump, on); }
bool ServiceViewController::getExtractionHoodLow() const { return output(Flag::ExtractionHoodLow); }
void ServiceViewController::setExtractionHoodLow(bool on) { switchOutput(Flag::ExtractionHoodLow, on); }
bool ServiceViewController::getExtractionHoodHigh() const { return output(Flag::ExtractionHoodHigh); }
void ServiceViewController::setExtractionHoodHigh(bool on) { switchOutput(Flag::ExtractionHoodHigh, on); }
bool ServiceViewController::getSignalTowerGreen() const { return output(Flag::SignalTowerGreen); }
void ServiceViewController::setSignalTowerGreen(bool on) { switchOutput(Flag::SignalTowerGreen, on); }
bool ServiceViewController::getSignalTowerYellow() const { return output(Flag::SignalTowerYellow); }
void ServiceViewController::setSignalTowerYellow(bool on) { switchOutput(Flag::SignalTowerYellow, on); }
bool ServiceViewController::getSignalTowerRed() const { return output(Flag::SignalTowerRed); }
void ServiceViewController::setSignalTowerRed(bool on) { switchOutput(Flag::SignalTowerRed, on); }
bool ServiceViewController::getSignalTowerBuzzer() const { return output(Flag::SignalTowerBuzzer); }
void ServiceViewController::setSignalTowerBuzzer(bool on) { switchOutput(Flag::SignalTowerBuzzer, on); }
bool ServiceViewController::getSpare24V1() const { return output(Flag::Spare24V1); }
void ServiceViewController::setSpare24V1(bool on) { switchOutput(Flag::Spare24V1, on); }
bool ServiceViewController::getSpare24V2() const { return output(Flag::Spare24V2); }
void ServiceViewController::setSpare24V2(bool on) { switchOutput(Flag::Spare24V2, on); }
bool ServiceViewController::getOvenHeatSink() const { return output(Flag::OvenHeatSink); }
void ServiceViewController::setOvenHeatSink(bool on) { switchOutput(Flag::OvenHeatSink, on); }
bool ServiceViewController::getBoilerHeatSink() const { return output(Flag::BoilerHeatSink); }
void ServiceViewController::setBoilerHeatSink(bool on) { switchOutput(Flag::BoilerHeatSink, on); }
bool ServiceViewController::getCoolingFans() const { return output(Flag::CoolingFans); }
void ServiceViewController::setCoolingFans(bool on) { switchOutput(Flag::CoolingFans, on); }
bool ServiceViewController::getDoorMechanism() const { return output(Flag::DoorMechanism); }
void ServiceViewController::setDoorMechanism(bool on) { switchOutput(Flag::DoorMechanism, on); }
// Switching a convection heater also affects the fans: in service mode the manager starts or stops
// both of them with the heaters unless one is driven by hand.
bool ServiceViewController::getConvection1() const { return output(Flag::ConvectionHeating1); }
void ServiceViewController::setConvection1(bool on) { switchOutput(Flag::ConvectionHeating1, on); }
bool ServiceViewController::getConvection2() const { return output(Flag::ConvectionHeating2); }
void ServiceViewController::setConvection2(bool on) { switchOutput(Flag::ConvectionHeating2, on); }
bool ServiceViewController::getBoiler1() const { return output(Flag::BoilerHeating1); }
// A request to switch on may have no effect: the manager discards it without a notice unless both
// water levels report water. The same goes for the second boiler heater.
void ServiceViewController::setBoiler1(bool on) { switchOutput(Flag::BoilerHeating1, on); }
bool ServiceViewController::getBoiler2() const { return output(Flag::BoilerHeating2); }
void ServiceViewController::setBoiler2(bool on) { switchOutput(Flag::BoilerHeating2, on); }

// Only opening is checked, so the valve can be closed at any temperature. A reading of exactly
// 34315 still opens it, 34316 is refused. The check covers requests from the screen; the manager's
// watchdog sends its refill command over the link itself.
void ServiceViewController::setBoilerFillValve(bool on)
{
    // On the basic variant the valve does not open into a hot chamber.
    if (on && d->manager->getOven()->getConfiguration().isBrevante()
        && d->inputs.getOvenChamberTempInKelvin() > HotChamberKelvin) {
        refuseAtHotChamber();
        return;
    }
    switchOutput(Flag::BoilerFillValve, on);
}

// Same limit as for the fill valve but without the variant test, so it holds for every oven.
// Switching the pump off is not checked.
void ServiceViewController::setCirculationPump(bool on)
{
    if (on && d->inputs.getOvenChamberTempInKelvin() > HotChamberKelvin) {
        refuseAtHotChamber();
        return;
    }
    switchOutput(Flag::CirculationPump, on);
}

// The input getters turn the raw readings into true for anything other than zero. No contact is
// inverted or combined with another, so the paired door inputs appear separately and the screen
// has to interpret them together.
bool ServiceViewController::getInVedadeziva() const { return d->inputs.getDigVedadeziva() != 0; }
bool ServiceViewController::getInDoorNO() const { return d->inputs.getDigDoorNO() != 0; }
bool ServiceViewController::getInDoorNC() const { return d->inputs.getDigDoorNC() != 0; }
bool ServiceViewController::getInDoorVentNO() const { return d->inputs.getDigDoorVentNO() != 0; }
bool ServiceViewController::getInDoorVentNC() const { return d->inputs.getDigDoorVentNC() != 0; }
bool ServiceViewController::getInOvenPressureSwitch() const { return d->inputs.getDigOvenPressureSwitch() != 0; }
bool ServiceViewController::getInCleaningPressureSwitch() const { return d->inputs.getDigCleaningPressureSwitch() != 0; }
bool ServiceViewController::getInMainContactorSense() const { return d->inputs.getDigMainContactorSense() != 0; }
bool ServiceViewController::getInGasPressureSwitch() const { return d->inputs.getDigGasPressureSwitch() != 0; }
bool ServiceViewController::getInMainSwitchOff() const { return d->inputs.getDigMainSwitchOff() != 0; }
bool ServiceViewController::getInOvenTemperatureLimiter() const { return d->inputs.getDigOvenTempLimiter() != 0; }
bool ServiceViewController::getExhaustTemperatureLimiter() const { return d->inputs.getDigExhaustTempLimiter() != 0; }
bool ServiceViewController::getInOptoCoupler1() const { return d->inputs.getDigSpareOpto1() != 0; }
bool ServiceViewController::getInOptoCoupler2() const { return d->inputs.getDigSpareOpto2() != 0; }
bool ServiceViewController::getInLineMonitor() const { return d->inputs.getDigLineMonitor() != 0; }
bool ServiceViewController::getInPump() const { return d->inputs.getDigPump() != 0; }
bool ServiceViewController::getInWaterLevelHigh() const { return d->inputs.getDigWaterLevelHigh() != 0; }
bool ServiceViewController::getInWaterLevelLow() const { return d->inputs.getDigWaterLevelLow() != 0; }
bool ServiceViewController::getInSpareDigital1() const { return d->inputs.getDigSpare1() != 0; }
bool ServiceViewController::getInSpareDigital2() const { return d->inputs.getDigSpare2() != 0; }
bool ServiceViewController::getInWaterTreatment() const { return d->inputs.getDigWaterTreatmentSwitch() != 0; }
// The counters are handed on as read, without scaling.
int ServiceViewController::getFlowMeter() const { return d->inputs.getFlowMeter(); }
int ServiceViewController::getWaterVolume() const { return d->inputs.getWaterVolume(); }

// Declared CONSTANT, so QML may read the pointer once and keep it; it must not change during the
// controller's life.
TemperatureValues* ServiceViewController::getTemperatures() const
{
    return d->temperatures;
}

// Starts from the same value that the manager's watchdog compares with its cut-off in 1/100
// degrees Celsius. The hot chamber checks above use the raw input in 1/100 K, so the two numbers
// must not be compared directly.
float ServiceViewController::getChamberTemperature() const
{
    return Converter::getCelsiusFromCelsius(d->temperatures->getChamber());
}

float ServiceViewController::getBoilerTemperature() const
{
    return Converter::getCelsiusFromCelsius(d->temperatures->getBoiler());
}
