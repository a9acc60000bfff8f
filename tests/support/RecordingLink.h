#pragma once

// A board link for tests: logs every command with its arguments, and plays the
// board's side (its records, failed reads and configuration blocks) on demand.

#include "sib/SIBCommunicationInterface.h"
#include "sib/SibRegisterMap.h"

#include <QSet>
#include <QStringList>

// No Q_OBJECT of its own: the slots and signals are the interface's, so the
// header needs no moc run in the support library that lists it.
class RecordingLink : public SIBCommunicationInterface
{
public:
    using SIBCommunicationInterface::SIBCommunicationInterface;

    // Every command in order: its name, then its plain arguments
    // ("sendBoilerFlush 4", "sendLampAndSignal 0x0800"). Register records
    // are not spelled out; the configuration blocks land below.
    QStringList calls;
    // What the last date-time command carried.
    QDateTime lastDateTime;
    // Every cooking-step record sent, in order.
    QList<SibAdapter::CookingProcess> steps;

    // The board's configuration blocks: written by the commands (unless
    // ignoreWrites), sent by answerConfiguration() and, with answerReads,
    // inside the read commands themselves.
    bool answerReads = false;
    bool ignoreWrites = false;
    int failConfigReads = 0; // the next n answered reads fail
    int failTunablesReads = 0;
    SibAdapter::OvenConfig boardConfig;
    SibAdapter::TunablesBlock boardTunables;

    // The limits record that follows the error record in each status cycle.
    SibAdapter::Limits limits;

    // Whether the status delivered now counts as read after the commands
    // sent before it (false: a status repeated after a failed read) and,
    // with readBeforeLastStep, only after those before the last cooking-step
    // record (its cycle was posted ahead of that write). A mark is the
    // number of commands sent before it.
    bool statusRead = true;
    bool readBeforeLastStep = false;
    quint64 commandMark() const override { return m_commands; }
    bool isStatusReadAfter(quint64 mark) const override
    {
        return statusRead && (!readBeforeLastStep || mark < m_lastStepMark);
    }

    // Commands are numbered as the real link numbers them; the next n
    // cooking-step or cleaning-step writes fail (the board never gets them).
    int failStepWrites = 0;
    // The next n operating-mode writes fail.
    int failModeWrites = 0;
    int failCleaningWrites = 0;
    quint64 lastCommandId() const override { return m_commands; }
    bool isCommandFailed(quint64 id) const override { return !isResultHeld(id) && m_failed.contains(id); }
    // Failed writes are refused: the board answers that it did not take
    // them (otherwise their replies are lost: the board may have them).
    bool failuresRefused = false;
    bool isCommandRefused(quint64 id) const override { return !isResultHeld(id) && m_refused.contains(id); }
    // The results of the commands sent from holdResults() on are told only
    // at tellResults(), as a link busy with a status cycle tells them late.
    void holdResults() { m_resultsHeldFrom = m_commands + 1; }
    void tellResults() { m_resultsHeldFrom = 0; }
    quint64 lastCommandDone() const override { return m_resultsHeldFrom != 0 ? m_resultsHeldFrom - 1 : m_commands; }

    // The calls of one command, arguments included.
    QStringList callsTo(const QString& command) const
    {
        QStringList result;
        for (const QString& call : calls) {
            if (call == command || call.startsWith(command + QLatin1Char(' ')))
                result << call;
        }
        return result;
    }
    int count(const QString& command) const { return callsTo(command).size(); }

    // The board's side.
    void reportStatus(int configStatus, int tunablesStatus, int shutdownStatus = 0)
    {
        emit sibStatesReceived(SibAdapter::SibStatus(quint16(configStatus), quint16(tunablesStatus), 0,
                                                     quint16(shutdownStatus)));
    }
    // A board reset as the status cycles read it: the reset flag read clear
    // (the boot's power-up flag, or the last reset's, cleared by the panel),
    // then set.
    void reportReset()
    {
        emit sibStatesReceived(SibAdapter::SibStatus(2, 2, 0, 0));
        emit sibStatesReceived(SibAdapter::SibStatus(2, 2, 1, 0));
    }
    // The error part of one status cycle as the link delivers it: the
    // halves of the status image that failed to read, then the records.
    void statusCycle(const SibAdapter::ErrorInfo& error, bool firstHalfFails = false, bool secondHalfFails = false)
    {
        if (firstHalfFails)
            emit internalErrorDetected(SibError::StatusFirstHalf);
        if (secondHalfFails)
            emit internalErrorDetected(SibError::StatusSecondHalf);
        emit errorReceived(error);
        emit limitsReceived(limits);
    }
    // Both blocks of a configuration request arrive.
    void answerConfiguration()
    {
        emit ovenConfigReceived(boardConfig);
        emit tunablesReceived(boardTunables);
    }
    void failConfigRead() { emit internalErrorDetected(SibError::ReadOvenConfig); }
    void failTunablesRead() { emit internalErrorDetected(SibError::ReadTunables); }

    // The commands.
    void requestStatus() override { log("requestStatus"); }
    void sendBooted() override { log("sendBooted"); }
    void sendVersion(const SibAdapter::Version& version) override
    {
        log("sendVersion", version.getSoftwareVersion() + QLatin1Char(' ') + version.getHardwareVersion());
    }
    void sendOperatingMode(const SibAdapter::OperatingMode& mode) override
    {
        log("sendOperatingMode", QString::number(int(mode.getMode())));
        failWrite(failModeWrites);
    }
    void sendStep(const SibAdapter::CookingProcess& step) override
    {
        m_lastStepMark = m_commands;
        steps << step;
        log("sendStep");
        failWrite(failStepWrites);
    }
    void sendStepPause() override { log("sendStepPause"); }
    void sendCleaningStep(const SibAdapter::CleaningProcess&) override
    {
        log("sendCleaningStep");
        failWrite(failCleaningWrites);
    }
    void sendDateTime(const QDateTime& dateTime) override
    {
        lastDateTime = dateTime;
        log("sendDateTime");
    }
    void requestVersion() override { log("requestVersion"); }
    void requestAssertionInfo() override { log("requestAssertionInfo"); }
    void sendConfirmError() override { log("sendConfirmError"); }
    void sendAcknowledgeError() override { log("sendAcknowledgeError"); }
    void requestOvenConfiguration() override
    {
        log("requestOvenConfiguration");
        if (answerReads && !takeFailure(failConfigReads, SibError::ReadOvenConfig))
            emit ovenConfigReceived(boardConfig);
    }
    void requestTunables() override
    {
        log("requestTunables");
        if (answerReads && !takeFailure(failTunablesReads, SibError::ReadTunables))
            emit tunablesReceived(boardTunables);
    }
    void sendOvenConfig(const SibAdapter::OvenConfig& config) override
    {
        log("sendOvenConfig");
        if (!ignoreWrites)
            boardConfig = config;
    }
    void sendTunables(const SibAdapter::TunablesBlock& tunables) override
    {
        log("sendTunables");
        if (!ignoreWrites)
            boardTunables = tunables;
    }
    void sendGPIO(const SibAdapter::GPIO&) override { log("sendGPIO"); }
    void sendLampAndSignal(const SibAdapter::LampAndSignal& word) override
    {
        log("sendLampAndSignal", QStringLiteral("0x%1").arg(word.getValue(), 4, 16, QLatin1Char('0')));
    }
    void sendMainContactor(bool on) override { log("sendMainContactor", QString::number(int(on))); }
    void sendFanCommand(const SibAdapter::FanCommand&) override { log("sendFanCommand"); }
    void sendSibReset() override { log("sendSibReset"); }
    void sendReadyToShutdown() override { log("sendReadyToShutdown"); }
    void sendBoilerFlush(int command) override { log("sendBoilerFlush", QString::number(command)); }
    void sendAdditionalSteam(int level) override { log("sendAdditionalSteam", QString::number(level)); }
    void enableGasStatusInfo() override { log("enableGasStatusInfo"); }
    void disableGasStatusInfo() override { log("disableGasStatusInfo"); }
    void enableFanStatusInfo() override { log("enableFanStatusInfo"); }
    void disableFanStatusInfo() override { log("disableFanStatusInfo"); }
    void sendResetTunables() override { log("sendResetTunables"); }

private:
    // Spends one of the reads set to fail, reporting it as the link does.
    bool takeFailure(int& failures, int errorNumber)
    {
        if (failures <= 0)
            return false;
        --failures;
        emit internalErrorDetected(errorNumber);
        return true;
    }

    void failWrite(int& failures)
    {
        if (failures <= 0)
            return;
        --failures;
        m_failed << m_commands;
        if (failuresRefused)
            m_refused << m_commands;
    }

    void log(const char* command, const QString& arguments = QString())
    {
        ++m_commands;
        calls << (arguments.isEmpty() ? QLatin1String(command) : QLatin1String(command) + QLatin1Char(' ') + arguments);
    }

    bool isResultHeld(quint64 id) const { return m_resultsHeldFrom != 0 && id >= m_resultsHeldFrom; }

    quint64 m_commands = 0;
    quint64 m_resultsHeldFrom = 0;
    quint64 m_lastStepMark = 0;
    QSet<quint64> m_failed;
    QSet<quint64> m_refused;
};
