/*
 * Takes the place of the board link under the oven, without a board or a transport. A command that
 * matters to a test is appended to one list as a line of text, so a single comparison checks the
 * commands, their values and their order. The remaining operations have empty bodies and leave no
 * trace in the list. Status travels the other way: a test emits the signals inherited from the
 * interface, and whatever is connected to them reacts as if a board had reported.
 */
#pragma once

// A board link that records the oven's commands as text lines and lets a test
// play the board's status signals; every other operation does nothing.

#include "sib/SIBCommunicationInterface.h"

#include <QStringList>

class RecordingLink : public SIBCommunicationInterface
{
    Q_OBJECT
public:
    using SIBCommunicationInterface::SIBCommunicationInterface;

    // Oldest first, and nothing here clears it, so commands from a test's set-up stay in front.
    QStringList calls;

    void requestStatus() override {}
    void sendBooted() override {}
    void sendVersion(const SibAdapter::Version&) override {}
    void sendOperatingMode(const SibAdapter::OperatingMode& mode) override
    {
        calls << QStringLiteral("mode %1").arg(int(mode.getMode()));
    }
    void sendStep(const SibAdapter::CookingProcess&) override {}
    void sendStepPause() override {}
    void sendCleaningStep(const SibAdapter::CleaningProcess&) override {}
    void sendDateTime(const QDateTime&) override {}
    void requestVersion() override { calls << QStringLiteral("requestVersion"); }
    void requestAssertionInfo() override {}
    void sendConfirmError() override {}
    void sendAcknowledgeError() override {}
    void requestOvenConfiguration() override {}
    void requestTunables() override {}
    void sendOvenConfig(const SibAdapter::OvenConfig&) override {}
    void sendTunables(const SibAdapter::TunablesBlock&) override {}
    void sendGPIO(const SibAdapter::GPIO&) override {}
    void sendLampAndSignal(const SibAdapter::LampAndSignal& word) override
    {
        // Four hex digits padded with zeros, so a word of 0xff is written as 0x00ff.
        calls << QStringLiteral("lamp 0x%1").arg(word.getValue(), 4, 16, QLatin1Char('0'));
    }
    void sendMainContactor(bool) override {}
    void sendFanCommand(const SibAdapter::FanCommand&) override {}
    void sendSibReset() override {}
    void sendReadyToShutdown() override {}
    void sendBoilerFlush(int command) override { calls << QStringLiteral("flush %1").arg(command); }
    void sendAdditionalSteam(int) override {}
    void enableGasStatusInfo() override {}
    void disableGasStatusInfo() override {}
    void enableFanStatusInfo() override {}
    void disableFanStatusInfo() override {}
    void sendResetTunables() override {}
};
