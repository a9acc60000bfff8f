#pragma once

// The worker of the board link: lives on the control-board thread, owns the
// register transport, runs every transaction and the status cycle.

#include "sib/SIBCommunicationInterface.h"

#include <memory>

class BlockingModbusMaster;

class SIBCommunicationImplementation : public SIBCommunicationInterface
{
    Q_OBJECT
public:
    static constexpr unsigned long DefaultPauseMs = 5;

    explicit SIBCommunicationImplementation(std::unique_ptr<BlockingModbusMaster> master,
                                            QObject* parent = nullptr);
    ~SIBCommunicationImplementation() override;

    // The pause between the transactions of one operation.
    void setPause(unsigned long milliseconds) { m_pauseMs = milliseconds; }

public slots:
    void requestStatus() override;
    void sendBooted() override;
    void sendVersion(const SibAdapter::Version& version) override;
    void sendOperatingMode(const SibAdapter::OperatingMode& mode) override;
    void sendStep(const SibAdapter::CookingProcess& step) override;
    void sendStepPause() override;
    void sendCleaningStep(const SibAdapter::CleaningProcess& step) override;
    void sendDateTime(const QDateTime& dateTime) override;
    void requestVersion() override;
    void requestAssertionInfo() override;
    void sendConfirmError() override;
    void sendAcknowledgeError() override;
    void requestOvenConfiguration() override;
    void requestTunables() override;
    void sendOvenConfig(const SibAdapter::OvenConfig& config) override;
    void sendTunables(const SibAdapter::TunablesBlock& tunables) override;
    void sendGPIO(const SibAdapter::GPIO& gpio) override;
    void sendLampAndSignal(const SibAdapter::LampAndSignal& lampAndSignal) override;
    void sendMainContactor(bool mainContactorOn) override;
    void sendFanCommand(const SibAdapter::FanCommand& command) override;
    void sendSibReset() override;
    void sendReadyToShutdown() override;
    void sendBoilerFlush(int command) override;
    void sendAdditionalSteam(int level) override;
    void enableGasStatusInfo() override;
    void disableGasStatusInfo() override;
    void enableFanStatusInfo() override;
    void disableFanStatusInfo() override;
    void sendResetTunables() override;

public:
    // Whether a write failed since the last call, and how; the call clears
    // it. Refused: every write since failed, each surely never reaching
    // the board's registers (see BlockingModbusMaster).
    enum class WriteFailure { None, Failed, Refused };
    WriteFailure takeWriteFailure();

signals:
    // Before the records of a status cycle: whether the half of the status
    // image holding the process states was read, or repeats the last one.
    void statusRead(bool processStatesRead);
    void statusProcessed();

private:
    bool read(int address, int count, unsigned short* destination);
    bool write(int address, int count, const unsigned short* source);
    // One write; reports errorNumber when it fails.
    bool writeOrReport(int address, int count, const unsigned short* source, int errorNumber);
    bool writeOrReport(int address, unsigned short value, int errorNumber);
    void pause();
    unsigned short status(int reg) const;

    struct Private;
    std::unique_ptr<Private> d;
    unsigned long m_pauseMs = DefaultPauseMs;
};
