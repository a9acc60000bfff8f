#pragma once

// The oven configuration manager bound to the board link: reads both blocks,
// applies a pending "upd/reg" update and writes edits back.

#include "ovenconfig/OvenConfigManager.h"

#include <memory>

class SIBCommunicationInterface;
class Timer;

class OvenConfigManagerImplementation : public OvenConfigManager
{
    Q_OBJECT
public:
    // The timer delays the read after a reset of the tunables (1000 ms); a
    // real one is made when none is given. The manager owns it.
    OvenConfigManagerImplementation(SIBCommunicationInterface* link, bool compactEdition,
                                    QObject* parent = nullptr, Timer* reRequestTimer = nullptr);
    ~OvenConfigManagerImplementation() override;

    TunableParameters& getTunableParameters() override;
    const SibAdapter::TunablesBlock& getTunableBlock() const override;
    SibAdapter::OvenConfig& getOvenConfig() override;
    const SibAdapter::OvenConfig& getOvenConfig() const override;
    bool isSafeCooldownEnabled() const override;
    int getNumOfTrays() const override;

    // Both the configuration and the tunables have been read at least once.
    bool hasBoardData() const;

public slots:
    void init() override;
    void reconfigure(SettingsInterface& settings) override;
    bool save() override;
    void request() override;
    void resetTunablesToDefault() override;

private:
    void onOvenConfigReceived(const SibAdapter::OvenConfig& config);
    void onTunablesReceived(const SibAdapter::TunablesBlock& tunables);
    void onTunablesReadFailed();
    void applyUpdate();
    void checkUpdateConfirmed(bool tunablesArrived);

    struct Impl;
    std::unique_ptr<Impl> d;
};
