#pragma once

// Service mode on the control board: outputs and fans switched by hand, with
// a watchdog every second that cuts the heaters at a 250 degree chamber and
// keeps the boiler filled while a boiler heater is on, the boiler heaters
// held off without water, and both fans following the convection heaters
// unless the technician drives them.

#include "service/ServiceManager.h"

class SIBCommunicationInterface;
class Timer;

class ServiceManagerImplementation : public ServiceManager
{
    Q_OBJECT
public:
    static constexpr int WatchdogIntervalMs = 1000;
    // Chamber temperatures above this (1/100 degrees Celsius) cut the heaters.
    static constexpr int CutOffLimit = 24999;

    ServiceManagerImplementation(SIBCommunicationInterface* link, Oven* oven, QObject* parent = nullptr);
    // Takes ownership of the watchdog's timer (tests fire it).
    ServiceManagerImplementation(SIBCommunicationInterface* link, Oven* oven, Timer* watchdogTimer, QObject* parent);
    ~ServiceManagerImplementation() override;

    bool isActive() const;

public slots:
    void start() override;
    void stop() override;
    void setGPIO(SibAdapter::GPIO::Flags flags, bool on) override;
    void setFan(const SibAdapter::FanCommand& command) override;
    void startManualBoilerFlush() override;
    void resetSib() override;
    Oven* getOven() const override;
    const SibAdapter::Inputs& getInputs() const override;
    const SibAdapter::GPIO::Status& getGPIOStatus() const override;

private:
    void onInputsChanged();
    void onGpioStatus();
    void applyFanRule();
    void watchdog();

    struct Private;
    Private* d;
};
