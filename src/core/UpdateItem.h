#pragma once

// One update applied at start-up: the user asks whether it is there and,
// when it is, applies it (settings, oven configuration, cookbook).

class UpdateItem
{
public:
    virtual ~UpdateItem() = default;
    virtual bool isUpdateAvailable() = 0;
    // True when the update was applied and everything it carried is stored.
    virtual bool processUpdate() = 0;
};
