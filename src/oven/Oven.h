#pragma once

// The oven as every other manager sees it: door, process states, temperatures,
// versions and configuration, and the few board commands that are no process step.

#include "core/BaseManager.h"
#include "sib/SibAdapter.h"

class OvenConfigManager;
class TemperatureValues;

class Oven : public BaseManager
{
    Q_OBJECT
public:
    using CookingProcessStatus = SibAdapter::CookingProcessStatus;
    using CleaningProcessStatus = SibAdapter::CleaningProcessStatus;

    using BaseManager::BaseManager;
    ~Oven() override = default;

public slots:
    virtual void setOperatingMode(SibAdapter::OperatingMode::Mode mode) = 0;
    virtual SibAdapter::OperatingMode::Mode getOperatingMode() const = 0;
    virtual void setUiVersion(const SibAdapter::Version& version) = 0;
    virtual void setLampState(bool on) = 0;
    virtual void setSignalTowerBuzzer(bool on) = 0;
    virtual void startBoilerFlush() = 0;
    virtual void ignoreBoilerFlush() = 0;
    virtual unsigned short getBoilerFlushingStatus() const = 0;
    virtual bool isConfigured() const = 0;
    virtual bool isDoorOpen() const = 0;
    virtual bool isCooking() const = 0;
    virtual bool isCleaning() const = 0;
    virtual bool isBoilerFlushRunning() const = 0;
    virtual bool hasCtcInstalled() const = 0;
    virtual const SibAdapter::OvenConfig& getConfiguration() const = 0;
    virtual OvenConfigManager* getConfigManager() const = 0;
    virtual TemperatureValues* getTemperatureValues() const = 0;
    virtual const SibAdapter::CookingProcessStatus& getCookingProcessStatus() const = 0;
    virtual const SibAdapter::CleaningProcessStatus& getCleaningProcessStatus() const = 0;
    virtual const SibAdapter::Inputs& getRawInputs() const = 0;
    virtual const SibAdapter::GPIO::Status& getRawGPIOStatus() const = 0;
    virtual bool getMainContactorStatus() const = 0;
    virtual const SibAdapter::Version& getSibVersion() const = 0;
    virtual const SibAdapter::Version& getUiVersion() const = 0;
    virtual QString getOperatingSystemVersion() const = 0;
    virtual QString getCleaningProfileVersion() const = 0;
    // The board resets the panel has read from the board's own flag since
    // it started (the reset of the board's power-up, cleared by the boot,
    // not counted).
    virtual int getBoardResets() const;
    // The board is in this operating mode as far as the mode writes tell:
    // a write of it went through, no write of another mode since may have,
    // and the panel has read no reset since (a write of the same mode whose
    // result is not in changes nothing, whatever became of it).
    virtual bool isOperatingModeSure(SibAdapter::OperatingMode::Mode mode) const;

signals:
    void doorOpened();
    void doorClosed();
    void mainContactorStatusChanged(bool mainContactorStatus);
    void boilerFlushingStatusChanged();
    void cookingStateChanged(SibAdapter::CookingProcessStatus::State state);
    void cleaningStatusChanged(const SibAdapter::CleaningProcessStatus& status);
    void inputsChanged();
    void boilerFlushStarted();
    void boilerFlushFinished();
    void boilerFlushCanceled();
    void configured();
    void shuttingDown();
    // A board version that differs from the one held; the screens showing
    // versions would otherwise learn of it only with the next door event.
    void sibVersionChanged();
    // The status being delivered tells that the board was reset since the
    // read before: every process it ran has ended there. Emitted once a
    // reset, before the status's process states are delivered.
    void boardReset();
};
