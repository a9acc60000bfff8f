#pragma once

// The main program's domain model: holds the managers in the order they are
// initialised, runs the boot handshake with the control board, chooses the
// first screen, sends the clock to the board every minute and ties screens,
// processes, errors and notifications together.

#include "core/BaseDomainModel.h"

class CleaningManager;
class ErrorHandler;
class CookbookManager;
class CookingManager;
class IndividualCookingManager;
class NotificationManager;
class Oven;
class OvenConfigManager;
class ParallelCookingManager;
class Q9ScreenSwitcher;
class SDCardCheck;
class ServiceManager;
class ShutdownManager;
class SIBCommunicationInterface;
class SimpleTrayManager;
class SprindoManager;
class Timer;
class Translator;
class UserManager;
class WarmstartCooking;

namespace SibAdapter {
class SibStatus;
}

class Q9Model : public BaseDomainModel
{
    Q_OBJECT
public:
    // The collaborators, in the order the model takes them.
    struct Parts
    {
        SIBCommunicationInterface* link = nullptr;
        Oven* oven = nullptr;
        OvenConfigManager* ovenConfigManager = nullptr;
        ErrorHandler* errorHandler = nullptr;
        CookbookManager* cookbookManager = nullptr;
        CookingManager* cookingManager = nullptr;
        IndividualCookingManager* individualCookingManager = nullptr;
        SimpleTrayManager* trayManager = nullptr;
        ParallelCookingManager* parallelCookingManager = nullptr;
        // Not added by the model: the application adds it after the
        // cleaning scheduler.
        SprindoManager* sprindoManager = nullptr;
        CleaningManager* cleaningManager = nullptr;
        Q9ScreenSwitcher* screenSwitcher = nullptr;
        UserManager* userManager = nullptr;
        SDCardCheck* sdCardCheck = nullptr;
        NotificationManager* notificationManager = nullptr;
        Translator* translator = nullptr;
        ServiceManager* serviceManager = nullptr;
        WarmstartCooking* warmstart = nullptr;
        ShutdownManager* shutdownManager = nullptr; // may be null
        // Timers for tests; the model makes real ones when null.
        Timer* bootTimer = nullptr;
        Timer* clockTimer = nullptr;
    };

    static constexpr int BootTimeoutMs = 5000;
    static constexpr int DemoBootTimeoutMs = 300000;
    static constexpr int ClockIntervalMs = 60000;
    static constexpr int BootTries = 5;
    // Failed reads of the configuration, after the board reported it valid,
    // before the boot goes on without it.
    static constexpr int ConfigurationTries = 5;

    explicit Q9Model(const Parts& parts);

    void start() override;
    virtual void bootStep2();
    virtual void bootError();

    bool isBooted() const { return m_booted; }

signals:
    void securityLevelChanged(int level);
    // The boot has decided, on the configured oven, whether an interrupted
    // cleaning or cooking is taken up again; the panel waits only then.
    void warmstartDecided(bool resumes);

private:
    void onStatus(const SibAdapter::SibStatus& status);
    void onBootTimeout();
    void onConfigurationRequestFailed();
    void onScreenChanged(int screen);
    void chooseFirstScreen();
    void showCleaningScreen(int recentlyUsedMode);
    void chooseQuickStartScreen(int recentlyUsedMode);
    void connectCleaning();
    // Notifications and the busy task of multi-shelf cooking.
    void connectParallelCooking();
    int quickStartMode() const;
    // Whether the error just detected ends the running cooking.
    bool errorEndsCooking() const;
    bool isDemoMode() const;

    Parts m_parts;
    Timer* m_bootTimer;
    Timer* m_clockTimer;
    int m_bootTries = BootTries;
    bool m_booted = false;
    // A configuration request is on its way; the next one waits for it.
    bool m_configurationRequested = false;
    int m_failedRequests = 0;
};
