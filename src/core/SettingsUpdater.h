#pragma once

// Applies a settings update left in the folder "upd/settings" by an update
// package: its group files are copied into the store, which is then saved.

#include "core/UpdateItem.h"

class SettingsInterface;

class SettingsUpdater : public UpdateItem
{
public:
    explicit SettingsUpdater(SettingsInterface& settings);

    bool isUpdateAvailable() override;
    // True when the update was copied, saved and its folder removed. The
    // folder is kept until the save succeeded, so a failed update is tried
    // again at the next start.
    bool processUpdate() override;

private:
    SettingsInterface& m_settings;
};
