#pragma once

// The control-board link as the rest of the program sees it: named commands
// carrying register records, and the board's status as signals.

#include "sib/SibAdapter.h"

#include <QDateTime>
#include <QObject>

class SIBCommunicationInterface : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~SIBCommunicationInterface() override = default;

    // Orders the board's status against the commands sent to it. Take a mark
    // right after sending a command; while a status is delivered,
    // isStatusReadAfter(mark) tells whether the board's process states in it
    // were read from the board after that command reached it: a status that
    // repeats the previous image because its read failed never is. A link
    // that delivers each status as it reads it, after everything sent
    // before (this default), answers yes.
    virtual quint64 commandMark() const { return 0; }
    virtual bool isStatusReadAfter(quint64 mark) const
    {
        Q_UNUSED(mark)
        return true;
    }
    // Every command written to the board is numbered as it is posted;
    // lastCommandId() is the number of the last one (0 where a link does not
    // number them). isCommandFailed(id) tells whether that command's own
    // write failed; it is known by the time a status read after a mark
    // taken after the command is delivered.
    virtual quint64 lastCommandId() const { return 0; }
    virtual bool isCommandFailed(quint64 id) const
    {
        Q_UNUSED(id)
        return false;
    }
    // isCommandRefused(id): that command's write failed and surely never
    // reached the board's registers (the board answered that it refused
    // it, or it never went out): the board never acts on it. Any other
    // failed write may have been taken all the same. Known when the
    // failure is.
    virtual bool isCommandRefused(quint64 id) const
    {
        Q_UNUSED(id)
        return false;
    }
    // The number of the last command whose write result is known: the
    // failure of every command up to it has been told. A link keeps only the
    // latest failures; who needs a result longer takes it while it is known.
    virtual quint64 lastCommandDone() const { return lastCommandId(); }

public slots:
    virtual void requestStatus() = 0;
    virtual void sendBooted() = 0;
    virtual void sendVersion(const SibAdapter::Version& version) = 0;
    virtual void sendOperatingMode(const SibAdapter::OperatingMode& mode) = 0;
    virtual void sendStep(const SibAdapter::CookingProcess& step) = 0;
    virtual void sendStepPause() = 0;
    virtual void sendCleaningStep(const SibAdapter::CleaningProcess& step) = 0;
    virtual void sendDateTime(const QDateTime& dateTime) = 0;
    virtual void requestVersion() = 0;
    virtual void requestAssertionInfo() = 0;
    virtual void sendConfirmError() = 0;
    virtual void sendAcknowledgeError() = 0;
    virtual void requestOvenConfiguration() = 0;
    virtual void requestTunables() = 0;
    virtual void sendOvenConfig(const SibAdapter::OvenConfig& config) = 0;
    virtual void sendTunables(const SibAdapter::TunablesBlock& tunables) = 0;
    virtual void sendGPIO(const SibAdapter::GPIO& gpio) = 0;
    virtual void sendLampAndSignal(const SibAdapter::LampAndSignal& lampAndSignal) = 0;
    virtual void sendMainContactor(bool mainContactorOn) = 0;
    virtual void sendFanCommand(const SibAdapter::FanCommand& command) = 0;
    virtual void sendSibReset() = 0;
    virtual void sendReadyToShutdown() = 0;
    virtual void sendBoilerFlush(int command) = 0;
    virtual void sendAdditionalSteam(int level) = 0;
    virtual void enableGasStatusInfo() = 0;
    virtual void disableGasStatusInfo() = 0;
    virtual void enableFanStatusInfo() = 0;
    virtual void disableFanStatusInfo() = 0;
    virtual void sendResetTunables() = 0;

signals:
    void internalErrorDetected(int errorNumber);
    void inputsReceived(const SibAdapter::Inputs& inputs);
    void errorReceived(const SibAdapter::ErrorInfo& error);
    void versionReceived(const SibAdapter::Version& version);
    // Declared for completeness; the door state comes from the inputs.
    void doorStatusReceived(const SibAdapter::DoorStatus& status);
    void sibStatesReceived(const SibAdapter::SibStatus& status);
    void ovenConfigReceived(const SibAdapter::OvenConfig& config);
    void tunablesReceived(const SibAdapter::TunablesBlock& tunables);
    void limitsReceived(const SibAdapter::Limits& limits);
    void cookingInfoReceived(const SibAdapter::CookingProcessStatus& status);
    void assertionInfoReceived(const SibAdapter::AssertionInfo& info);
    void gpioStatusReceived(const SibAdapter::GPIO::Status& status);
    void ovenStatusReceived(const SibAdapter::OvenStatus& status);
    void cleaningStatusReceived(const SibAdapter::CleaningProcessStatus& status);
    void gasInfoReceived(const SibAdapter::GasStatusInfo& info);
    void fanInfoReceived(const SibAdapter::FanStatusInfo& info);
};
