#pragma once

// The service technician's output test as the screens see it: service mode,
// single outputs and the chamber fans switched by hand under the oven's
// interlocks, the manual boiler flush and the board reset, and the live
// records of inputs and outputs.

#include "core/BaseManager.h"
#include "sib/SibAdapter.h"

class Oven;

class ServiceManager : public BaseManager
{
    Q_OBJECT
public:
    using BaseManager::BaseManager;
    ~ServiceManager() override = default;

public slots:
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void setGPIO(SibAdapter::GPIO::Flags flags, bool on) = 0;
    virtual void setFan(const SibAdapter::FanCommand& command) = 0;
    virtual void startManualBoilerFlush() = 0;
    virtual void resetSib() = 0;
    virtual Oven* getOven() const = 0;
    virtual const SibAdapter::Inputs& getInputs() const = 0;
    virtual const SibAdapter::GPIO::Status& getGPIOStatus() const = 0;

signals:
    // The output state read back from the board has changed (service mode).
    void gpioStatusChanged();
    // The oven's inputs have changed (service mode).
    void inputsChanged();
};
