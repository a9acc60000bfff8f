#pragma once

// The program's copy of the board's oven configuration and tunable parameters:
// read on request, edited in place, written back with save().

#include "core/BaseManager.h"
#include "sib/SibAdapter.h"

class TunableParameters;

class OvenConfigManager : public BaseManager
{
    Q_OBJECT
public:
    using BaseManager::BaseManager;
    ~OvenConfigManager() override = default;

    // The named tunables; they live as long as the manager.
    virtual TunableParameters& getTunableParameters() = 0;
    // The tunables image as last read (or saved).
    virtual const SibAdapter::TunablesBlock& getTunableBlock() const = 0;
    // The held configuration; edits stay local until save().
    virtual SibAdapter::OvenConfig& getOvenConfig() = 0;
    virtual const SibAdapter::OvenConfig& getOvenConfig() const = 0;
    virtual bool isSafeCooldownEnabled() const = 0;
    virtual int getNumOfTrays() const = 0;

public slots:
    // Writes both blocks to the board and reads both back. False when
    // nothing could be sent: the board's values were never read, so the
    // defaults would overwrite them.
    virtual bool save() = 0;
    virtual void request() = 0;
    virtual void resetTunablesToDefault() = 0;

signals:
    void configurationChanged();
    // A request ended without the tunables, which are read last: the board
    // did not answer. The next request may follow at once.
    void requestFailed();
};
