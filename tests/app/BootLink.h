/*
 * Turns the commands a program sends to the board into an in-memory log and runs the opposite
 * direction by hand. The overridden senders either append one line to a shared list, in call
 * order, or do nothing; none of them answers. Replies exist only when a test calls one of the
 * board-side methods, which emit the base class's signals. A boot test therefore alternates: let
 * the program send, check the log, play the reply, check what was sent next.
 */
#pragma once

// A board link that records the commands of the boot and of the running
// program as text lines, and lets a test play the board's replies and status
// reports. Commands nobody checks here do nothing.

#include "sib/SIBCommunicationInterface.h"
#include "sib/SibRegisterMap.h"

#include <QStringList>

class BootLink : public SIBCommunicationInterface
{
    Q_OBJECT
public:
    using SIBCommunicationInterface::SIBCommunicationInterface;

    // Nothing in this class empties the list, so a test interested in one phase has to clear it or
    // compare from a known position.
    QStringList calls;
    // Kept apart because the log line holds only the word "dateTime"; invalid until the first
    // sendDateTime().
    QDateTime lastDateTime;

    // Matches the start of the line, case-sensitively: "version" finds "version ..." but not
    // "requestVersion". Send order is kept, and no match gives an empty list.
    QStringList callsStartingWith(const QString& prefix) const
    {
        QStringList result;
        for (const QString& call : calls) {
            if (call.startsWith(prefix))
                result << call;
        }
        return result;
    }

    // The board's side.
    void reportStatus(int configStatus, int tunablesStatus, int shutdownStatus = 0)
    {
        // The casts keep the low 16 bits, so -1 goes out as 65535. The third word is fixed at 0.
        emit sibStatesReceived(SibAdapter::SibStatus(quint16(configStatus), quint16(tunablesStatus), 0,
                                                     quint16(shutdownStatus)));
    }
    // Both blocks of a configuration request arrive.
    void answerConfiguration()
    {
        emit ovenConfigReceived(SibAdapter::OvenConfig());
        SibAdapter::TunablesBlock tunables;
        tunables.setValueByIndex(0, 16);
        emit tunablesReceived(tunables);
    }
    // The tunables read, the last of a request, failed.
    void failTunablesRead() { emit internalErrorDetected(SibError::ReadTunables); }
    // Emits the error alone; neither configuration block follows.
    void failConfigurationRead() { emit internalErrorDetected(SibError::ReadOvenConfig); }

    void requestStatus() override {}
    void sendBooted() override { calls << QStringLiteral("booted"); }
    void sendVersion(const SibAdapter::Version& version) override
    {
        calls << QStringLiteral("version %1 %2").arg(version.getSoftwareVersion(), version.getHardwareVersion());
    }
    void sendOperatingMode(const SibAdapter::OperatingMode& mode) override
    {
        // Logged as the mode's number, so the value 3 reads "mode 3".
        calls << QStringLiteral("mode %1").arg(int(mode.getMode()));
    }
    void sendStep(const SibAdapter::CookingProcess&) override {}
    void sendStepPause() override {}
    void sendCleaningStep(const SibAdapter::CleaningProcess&) override {}
    void sendDateTime(const QDateTime& dateTime) override
    {
        lastDateTime = dateTime;
        calls << QStringLiteral("dateTime");
    }
    void requestVersion() override { calls << QStringLiteral("requestVersion"); }
    void requestAssertionInfo() override {}
    void sendConfirmError() override {}
    void sendAcknowledgeError() override {}
    void requestOvenConfiguration() override { calls << QStringLiteral("requestOvenConfiguration"); }
    void requestTunables() override { calls << QStringLiteral("requestTunables"); }
    void sendOvenConfig(const SibAdapter::OvenConfig&) override { calls << QStringLiteral("sendOvenConfig"); }
    void sendTunables(const SibAdapter::TunablesBlock&) override { calls << QStringLiteral("sendTunables"); }
    void sendGPIO(const SibAdapter::GPIO&) override {}
    void sendLampAndSignal(const SibAdapter::LampAndSignal& word) override
    {
        // Hexadecimal, padded with zeros to four digits: 10 becomes "lamp 0x000a".
        calls << QStringLiteral("lamp 0x%1").arg(word.getValue(), 4, 16, QLatin1Char('0'));
    }
    void sendMainContactor(bool) override {}
    void sendFanCommand(const SibAdapter::FanCommand&) override {}
    void sendSibReset() override { calls << QStringLiteral("sibReset"); }
    void sendReadyToShutdown() override { calls << QStringLiteral("readyToShutdown"); }
    void sendBoilerFlush(int) override {}
    void sendAdditionalSteam(int) override {}
    void enableGasStatusInfo() override {}
    void disableGasStatusInfo() override {}
    void enableFanStatusInfo() override {}
    void disableFanStatusInfo() override {}
    void sendResetTunables() override {}
};
