/*
 * Stands in for the oven's configuration manager: the getters hand out the public members by
 * reference, so a test's change is seen at once, while listeners hear of it only when the test
 * calls announce().
 */
#pragma once

// An oven configuration manager whose configuration and tunables a test sets
// directly; announce() plays a finished read.

#include "ovenconfig/OvenConfigManager.h"
#include "ovenconfig/R8TunableParameters.h"

class FakeConfigManager : public OvenConfigManager
{
    Q_OBJECT
public:
    using OvenConfigManager::OvenConfigManager;

    SibAdapter::OvenConfig config;
    // The number of trays is read from this block; the TunableParameters object below is separate
    // and does not follow it.
    SibAdapter::TunablesBlock tunables;
    bool safeCooldown = false;

    void announce() { emit configurationChanged(); }

    TunableParameters& getTunableParameters() override { return m_parameters; }
    const SibAdapter::TunablesBlock& getTunableBlock() const override { return tunables; }
    SibAdapter::OvenConfig& getOvenConfig() override { return config; }
    const SibAdapter::OvenConfig& getOvenConfig() const override { return config; }
    bool isSafeCooldownEnabled() const override { return safeCooldown; }
    int getNumOfTrays() const override { return tunables.getNumOfTrays(); }
    // Reports a failed save and stores nothing.
    bool save() override { return false; }
    void request() override {}
    void resetTunablesToDefault() override {}

private:
    R8TunableParameters m_parameters;
};
