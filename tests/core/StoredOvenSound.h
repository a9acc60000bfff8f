#pragma once

// The sound manager as the model would hold it, on a settings store of the
// test's own.

#include "core/OvenSound.h"

class StoredOvenSound : public OvenSound
{
public:
    StoredOvenSound(SoundPlayer* player, SettingsInterface* store)
        : OvenSound(player, nullptr)
        , m_store(store)
    {
    }
    SettingsInterface* getSettings() const override { return m_store; }

private:
    SettingsInterface* m_store;
};
