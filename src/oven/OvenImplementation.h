#pragma once

// The oven over the board link: keeps the latest status records, turns their
// changes into events and sends operating mode, lamp, buzzer and boiler flush.

#include "oven/Oven.h"

#include <functional>
#include <memory>

class OvenConfigManager;
class ShutdownManager;
class SIBCommunicationInterface;
class Timer;

class OvenImplementation : public Oven
{
    Q_OBJECT
public:
    // Inputs missing this long count as a silent board.
    static constexpr int InputWatchdogMs = 10000;

    OvenImplementation(OvenConfigManager& configManager, SIBCommunicationInterface& link,
                       ShutdownManager& shutdownManager, QObject* parent = nullptr);
    // inputWatchdog replaces the single-shot 10000 ms timer (tests fire it by
    // hand); the oven adopts it.
    OvenImplementation(OvenConfigManager& configManager, SIBCommunicationInterface& link,
                       ShutdownManager& shutdownManager, Timer* inputWatchdog, QObject* parent = nullptr);
    ~OvenImplementation() override;

    // Asks the board for its version and arms the input watchdog.
    void init() override;

    void setOperatingMode(SibAdapter::OperatingMode::Mode mode) override;
    SibAdapter::OperatingMode::Mode getOperatingMode() const override;
    void setUiVersion(const SibAdapter::Version& version) override;
    void setLampState(bool on) override;
    void setSignalTowerBuzzer(bool on) override;
    void startBoilerFlush() override;
    void ignoreBoilerFlush() override;
    unsigned short getBoilerFlushingStatus() const override;
    bool isConfigured() const override;
    bool isDoorOpen() const override;
    bool isCooking() const override;
    bool isCleaning() const override;
    bool isBoilerFlushRunning() const override;
    bool hasCtcInstalled() const override;
    const SibAdapter::OvenConfig& getConfiguration() const override;
    OvenConfigManager* getConfigManager() const override;
    TemperatureValues* getTemperatureValues() const override;
    const SibAdapter::CookingProcessStatus& getCookingProcessStatus() const override;
    const SibAdapter::CleaningProcessStatus& getCleaningProcessStatus() const override;
    const SibAdapter::Inputs& getRawInputs() const override;
    const SibAdapter::GPIO::Status& getRawGPIOStatus() const override;
    bool getMainContactorStatus() const override;
    const SibAdapter::Version& getSibVersion() const override;
    const SibAdapter::Version& getUiVersion() const override;
    QString getOperatingSystemVersion() const override;
    // The text after the first "=" of "cleaningProfiles/version.txt" in the
    // working folder; empty when the file cannot be read, is no regular file
    // or is longer than any version text.
    QString getCleaningProfileVersion() const override;
    int getBoardResets() const override;
    bool isOperatingModeSure(SibAdapter::OperatingMode::Mode mode) const override;
    // The monotonic clock that times the reset flag's clear going again
    // (the system's by default); tests hand in one they move.
    void setClock(std::function<qint64()> clock);

private:
    void sendOperatingMode();
    void followOperatingMode();
    void onInputs(const SibAdapter::Inputs& inputs);
    void onGpioStatus(const SibAdapter::GPIO::Status& status);
    void onOvenStatus(const SibAdapter::OvenStatus& status);
    void onCookingInfo(const SibAdapter::CookingProcessStatus& status);
    void onCleaningStatus(const SibAdapter::CleaningProcessStatus& status);
    void onVersion(const SibAdapter::Version& version);
    void onConfigurationChanged();
    void onWatchdogTimeout();
    void onSibStates(const SibAdapter::SibStatus& status);
    void clearResetFlag();

    struct Private;
    std::unique_ptr<Private> d;
};
