#pragma once

// The main program's domain model with the real oven, error handler and
// cleaning manager over a board link the test provides (a recording one, or
// the real one against the fake board), assembled as the application does
// it; the notifications it asks for are recorded, its timers fired by hand.
// Runs in a temporary working folder.

#include "CommandRecorder.h"
#include "ManualTimer.h"
#include "TestWorkDir.h"

#include "app/Q9Model.h"
#include "cleaning/CleaningManagerImplementation.h"
#include "cookbook/CookbookManagerImplementation.h"
#include "cooking/CookingManagerImplementation.h"
#include "core/BaseApplication.h"
#include "core/NotificationManager.h"
#include "core/OvenSound.h"
#include "core/Q9ScreenSwitcher.h"
#include "core/SDCardCheck.h"
#include "core/SettingsFromFilesystem.h"
#include "core/SoundPlayerDummy.h"
#include "core/UserManager.h"
#include "core/platform/Platform.h"
#include "errors/ErrorHandlerImplementation.h"
#include "oven/OvenImplementation.h"
#include "oven/ShutdownManagerImplementation.h"
#include "ovenconfig/OvenConfigManagerImplementation.h"

#include <QStringList>

#include <memory>

// Keeps what the model asks of the notifications.
class RecordingNotifications : public NotificationManager
{
public:
    RecordingNotifications(OvenSound* sound, QObject* parent) : NotificationManager(sound, new ManualTimer, parent) {}
    QStringList calls;
    void notify(NotificationManager::Event event) override
    {
        calls << QStringLiteral("notify %1").arg(int(event));
        NotificationManager::notify(event);
    }
    void notifyTimed(NotificationManager::Event event, int seconds) override
    {
        calls << QStringLiteral("notifyTimed %1 %2").arg(int(event)).arg(seconds);
        NotificationManager::notifyTimed(event, seconds);
    }
    void stopNotification() override
    {
        calls << QStringLiteral("stop");
        NotificationManager::stopNotification();
    }
};

// The model with the real oven, errors and cleaning manager over the
// board link, as the application assembles it.
struct ModelWithCleaning
{
    explicit ModelWithCleaning(SIBCommunicationInterface* boardLink)
        : link(boardLink)
    {
        SibAdapter::registerMetaTypes();
        settings = std::make_unique<SettingsFromFilesystem>(QStringLiteral("settings"));
        app = std::make_unique<BaseApplication>(settings.get());
    }

    ~ModelWithCleaning()
    {
        app.reset();
        Platform::reset();
    }

    void build()
    {
        config = new OvenConfigManagerImplementation(link, false, nullptr, new ManualTimer);
        shutdown = new ShutdownManagerImplementation(link, new ManualTimer);
        oven = new OvenImplementation(*config, *link, *shutdown, new ManualTimer);
        errors = new ErrorHandlerImplementation(link, nullptr, new ManualTimer);
        doorTimer = new ManualTimer;
        resumeTimer = new ManualTimer;
        cleaning = new CleaningManagerImplementation(oven, link, errors, doorTimer, resumeTimer, nullptr, windowClock);
        switcher = new Q9ScreenSwitcher(nullptr);
        sound = new OvenSound(new SoundPlayerDummy(app.get()), nullptr);
        notifications = new RecordingNotifications(sound, app.get());
        users = new UserManager(switcher, nullptr);

        Q9Model::Parts parts;
        parts.link = link;
        parts.oven = oven;
        parts.ovenConfigManager = config;
        parts.errorHandler = errors;
        parts.cookbookManager = new CookbookManagerImplementation(nullptr);
        parts.cookingManager = new CookingManagerImplementation(oven, link, errors, nullptr);
        parts.cleaningManager = cleaning;
        parts.screenSwitcher = switcher;
        parts.userManager = users;
        parts.sdCardCheck = new SDCardCheck(Platform::path(QStringLiteral("/media/mmcblk0p1")), app.get());
        parts.notificationManager = notifications;
        parts.shutdownManager = shutdown;
        parts.bootTimer = new ManualTimer;
        parts.clockTimer = new ManualTimer;
        model = new Q9Model(parts);
        app->setModel(model);
        model->addManager(sound);
        model->reconfigure(*settings);
        users->setScreenLevels(UserManager::mainProgramScreenLevels());
    }

    TestWorkDir work;
    CommandRecorder commands{{QStringLiteral("/bin/mountpoint")}};
    SIBCommunicationInterface* link;
    std::unique_ptr<SettingsFromFilesystem> settings;
    std::unique_ptr<BaseApplication> app;
    OvenConfigManagerImplementation* config = nullptr;
    ShutdownManagerImplementation* shutdown = nullptr;
    OvenImplementation* oven = nullptr;
    ErrorHandlerImplementation* errors = nullptr;
    CleaningManagerImplementation* cleaning = nullptr;
    ManualTimer* doorTimer = nullptr;
    ManualTimer* resumeTimer = nullptr;
    // The clock of the cleaning records' windows, set before build(); the
    // system's monotonic clock without one.
    RecordWindow::Clock windowClock;
    Q9ScreenSwitcher* switcher = nullptr;
    OvenSound* sound = nullptr;
    RecordingNotifications* notifications = nullptr;
    UserManager* users = nullptr;
    Q9Model* model = nullptr;
};
