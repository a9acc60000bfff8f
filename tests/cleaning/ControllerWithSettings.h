#pragma once

// The cleaning screen's controller saving into a given settings store, as it
// does into the one the view hands over in the program.

#include "cleaning/CleaningViewController.h"

class ControllerWithSettings : public CleaningViewController
{
public:
    ControllerWithSettings(CleaningManager* manager, SettingsInterface* store)
        : CleaningViewController(manager)
        , m_store(store)
    {
    }

    SettingsInterface* getSettings() const override { return m_store; }

private:
    SettingsInterface* m_store;
};
