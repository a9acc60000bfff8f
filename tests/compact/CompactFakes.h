#pragma once

// Recording stand-ins for the compact cleaning manager's collaborators: an
// oven whose operating mode and safe cooldown a test sets, and an error
// handler that logs what it is asked and can play an error that limits the
// oven (limitsChanged inside createError, as the real handler does).

#include "FakeConfigManager.h"

#include "errors/ErrorHandler.h"
#include "oven/Oven.h"
#include "oven/TemperatureValues.h"

#include <QSet>
#include <QStringList>

class CompactOven : public Oven
{
public:
    void setOperatingMode(SibAdapter::OperatingMode::Mode mode) override { m_mode = mode; }
    SibAdapter::OperatingMode::Mode getOperatingMode() const override { return m_mode; }
    void setUiVersion(const SibAdapter::Version&) override {}
    void setLampState(bool) override {}
    void setSignalTowerBuzzer(bool) override {}
    void startBoilerFlush() override {}
    void ignoreBoilerFlush() override {}
    unsigned short getBoilerFlushingStatus() const override { return 0; }
    bool isConfigured() const override { return true; }
    bool isDoorOpen() const override { return false; }
    bool isCooking() const override { return false; }
    bool isCleaning() const override { return false; }
    bool isBoilerFlushRunning() const override { return false; }
    bool hasCtcInstalled() const override { return false; }
    const SibAdapter::OvenConfig& getConfiguration() const override { return config.config; }
    OvenConfigManager* getConfigManager() const override { return &config; }
    TemperatureValues* getTemperatureValues() const override { return &m_temperatures; }
    const SibAdapter::CookingProcessStatus& getCookingProcessStatus() const override { return m_cookingStatus; }
    const SibAdapter::CleaningProcessStatus& getCleaningProcessStatus() const override { return m_cleaningStatus; }
    const SibAdapter::Inputs& getRawInputs() const override { return m_inputs; }
    const SibAdapter::GPIO::Status& getRawGPIOStatus() const override { return m_gpio; }
    bool getMainContactorStatus() const override { return true; }
    const SibAdapter::Version& getSibVersion() const override { return m_version; }
    const SibAdapter::Version& getUiVersion() const override { return m_version; }
    QString getOperatingSystemVersion() const override { return QString(); }
    QString getCleaningProfileVersion() const override { return QString(); }

    mutable FakeConfigManager config;

private:
    SibAdapter::OperatingMode::Mode m_mode = SibAdapter::OperatingMode::Cleaning;
    mutable TemperatureValues m_temperatures;
    SibAdapter::CookingProcessStatus m_cookingStatus;
    SibAdapter::CleaningProcessStatus m_cleaningStatus;
    SibAdapter::Inputs m_inputs;
    SibAdapter::GPIO::Status m_gpio;
    SibAdapter::Version m_version;
};

class RecordingErrorHandler : public ErrorHandler
{
public:
    // Shared with whoever else logs, so one list shows the order of events.
    explicit RecordingErrorHandler(QStringList* log) : m_log(log) {}

    // Errors of these main codes take functions away: creating one makes the
    // device not fully functional and emits limitsChanged before returning.
    QSet<int> limitingMainCodes;

    // Plays an error that limits the oven, without logging it as created.
    void limitOven()
    {
        m_errors.append(Error(1, 0, 0, 0));
        m_fullyFunctional = false;
        emit limitsChanged();
    }
    void clearAll()
    {
        m_errors.clear();
        m_fullyFunctional = true;
        emit limitsChanged();
    }

    int getNumOfErrors() const override { return m_errors.size(); }
    bool isDeviceFullyFunctional() const override { return m_fullyFunctional; }
    void createError(int main, int sub1, int sub2, int sub3) override
    {
        *m_log << QStringLiteral("createError %1.%2.%3.%4").arg(main).arg(sub1).arg(sub2).arg(sub3);
        m_errors.append(Error(main, sub1, sub2, sub3));
        if (limitingMainCodes.contains(main)) {
            m_fullyFunctional = false;
            emit limitsChanged();
        }
    }
    void clearError(int main, int sub1, int sub2, int sub3) override
    {
        *m_log << QStringLiteral("clearError %1.%2.%3.%4").arg(main).arg(sub1).arg(sub2).arg(sub3);
    }
    void acknowledge() override {}
    const QList<Error>& getErrorList() const override { return m_errors; }
    const ErrorLimits& getLimits() const override { return m_limits; }
    void addFilterMainCode(int) override {}
    void removeFilterMainCode(int) override {}
    void registerLimit(Error, Limiter) override {}
    bool hasUnacknowledgedErrors() const override { return false; }

private:
    QStringList* m_log;
    QList<Error> m_errors;
    ErrorLimits m_limits;
    bool m_fullyFunctional = true;
};
