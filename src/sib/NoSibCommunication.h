/*
 * Fulfils the board-link interface with empty bodies, so code written against
 * SIBCommunicationInterface runs unchanged while its arguments are dropped. A caller cannot tell
 * from the call itself that a command went nowhere, and a request such as requestVersion() brings
 * no answer, so nothing may wait for a reply signal. The class adds no state of its own, and its
 * commands may come in any order.
 */
#pragma once

// A board link for programs without a board (the recipe editor): every
// command returns at once and no signal is ever emitted.

#include "sib/SIBCommunicationInterface.h"

class NoSibCommunication : public SIBCommunicationInterface
{
    Q_OBJECT
public:
    explicit NoSibCommunication(QObject* parent = nullptr) : SIBCommunicationInterface(parent) {}

public slots:
    // No poll timer or worker thread stands behind this, unlike in SIBCommunication, so no status
    // cycle runs.
    void requestStatus() override {}
    void sendBooted() override {}
    void sendVersion(const SibAdapter::Version&) override {}
    void sendOperatingMode(const SibAdapter::OperatingMode&) override {}
    void sendStep(const SibAdapter::CookingProcess&) override {}
    void sendStepPause() override {}
    void sendCleaningStep(const SibAdapter::CleaningProcess&) override {}
    void sendDateTime(const QDateTime&) override {}
    void requestVersion() override {}
    void requestAssertionInfo() override {}
    void sendConfirmError() override {}
    void sendAcknowledgeError() override {}
    void requestOvenConfiguration() override {}
    void requestTunables() override {}
    void sendOvenConfig(const SibAdapter::OvenConfig&) override {}
    void sendTunables(const SibAdapter::TunablesBlock&) override {}
    void sendGPIO(const SibAdapter::GPIO&) override {}
    void sendLampAndSignal(const SibAdapter::LampAndSignal&) override {}
    void sendMainContactor(bool) override {}
    void sendFanCommand(const SibAdapter::FanCommand&) override {}
    void sendSibReset() override {}
    void sendReadyToShutdown() override {}
    void sendBoilerFlush(int) override {}
    void sendAdditionalSteam(int) override {}
    void enableGasStatusInfo() override {}
    void disableGasStatusInfo() override {}
    void enableFanStatusInfo() override {}
    void disableFanStatusInfo() override {}
    void sendResetTunables() override {}
};
