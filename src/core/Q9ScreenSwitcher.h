#pragma once

// The screen switcher of the main program, with the numbers of every screen.
// QML reads the numbers as ScreenSwitcher.<Name>; it changes screens only
// through the password view controller, which checks access levels first.

#include "core/BaseScreenSwitcher.h"

class Q9ScreenSwitcher : public BaseScreenSwitcher
{
    Q_OBJECT
public:
    enum Screens {
        Main = 0,
        Cooking = 1,
        Retherm = 2,
        Cookbook = 3,
        Sprindo = 4,
        SprindoAutomated = 5,
        Cleaning = 6,
        Settings = 7,
        DoNotUseThisDeprecatedErrorWindow = 8,
        GeneralSettings = 9,
        LanguageSettings = 10,
        CookbookSettings = 11,
        DateTimeSettings = 12,
        SoundSettings = 13,
        Service = 14,
        Logbook = 15,
        Help = 16,
        TestWindow = 17,
        Shutdown = 18,
        SprindoCleaning = 19,
        BrevanteCleaning = 20,
    };
    Q_ENUM(Screens)

    explicit Q9ScreenSwitcher(QObject* parent = nullptr);
};
