/*
 * Builds the object graph of the program inside a test and keeps pointers to its parts, so a test
 * can drive and inspect them. Construction prepares only the settings store and the application;
 * build() then creates the managers in dependency order, hands them to the model as one Parts
 * struct and gives the model to the application. Settings, realSound and serviceManager therefore
 * have to be set between the two steps. Time moves through the manual timers and the cooking
 * clock, and the wrapped managers share one log that records their init() calls.
 */
#pragma once

// The domain model wired as the application wires it, over a board link the
// test provides (a recording one or the real one against the fake board):
// the real managers, hand-fired boot, clock and acknowledgement timers, an
// application object for the settings, a temporary working folder and a
// stand-in for the SD-card check's command. Each manager's init() is logged
// by name, so the order of the boot shows.

#include "CommandRecorder.h"
#include "ManualCookingClock.h"
#include "ManualTimer.h"
#include "TestWorkDir.h"

#include "app/Q9Model.h"
#include "cleaning/CleaningManagerImplementation.h"
#include "cookbook/CookbookManagerImplementation.h"
#include "cooking/CookingManagerImplementation.h"
#include "cooking/IndividualCookingManagerImplementation.h"
#include "cooking/ParallelCookingManagerImplementation.h"
#include "cooking/SimpleTrayManagerImplementation.h"
#include "cooking/SprindoManager.h"
#include "cooking/WarmstartCooking.h"
#include "core/BaseApplication.h"
#include "core/NotificationManager.h"
#include "core/OvenSound.h"
#include "core/platform/Platform.h"
#include "core/Q9ScreenSwitcher.h"
#include "core/SDCardCheck.h"
#include "core/SettingsFromFilesystem.h"
#include "core/SoundPlayerAplay.h"
#include "core/SoundPlayerDummy.h"
#include "core/UserManager.h"
#include "errors/ErrorHandlerImplementation.h"
#include "oven/OvenImplementation.h"
#include "oven/ShutdownManagerImplementation.h"
#include "ovenconfig/OvenConfigManagerImplementation.h"
#include "settings/Translator.h"

#include <QStringList>

#include <memory>
#include <utility>

// A real manager whose init() also writes its name into a shared log.
template <class Manager>
class InitLogged : public Manager
{
public:
    // The first two arguments are for the wrapper, the rest go to the manager's own constructor.
    // Perfect forwarding matters here: arguments such as *config must arrive as references to the
    // same object, not as copies.
    template <class... Args>
    InitLogged(QStringList* log, QString name, Args&&... args)
        : Manager(std::forward<Args>(args)...), m_log(log), m_name(std::move(name))
    {
    }

    // The name is written before the real work, so the log shows the order in which the calls
    // began, even if one init() leads to another.
    void init() override
    {
        *m_log << m_name;
        // The qualified name calls the base version directly; a plain init() would dispatch back
        // to this override and recurse without end.
        Manager::init();
    }

private:
    // Borrowed: the log must outlive the manager that writes to it.
    QStringList* m_log;
    QString m_name;
};

// Owns the settings store and the application through smart pointers; the managers are plain
// pointers for the test's use and are not deleted by the rig itself.
struct ModelRig
{
    // The order in which the model adds (and so initialises) its managers.
    static QStringList initOrder()
    {
        // Not the order of construction in build(): "shutdown" is built second, because the oven
        // needs it, yet stands last here. The sprindo manager and the sound are missing because
        // they are created without the logging wrapper.
        return {QStringLiteral("ovenConfig"), QStringLiteral("oven"),          QStringLiteral("errorHandler"),
                QStringLiteral("cookbook"),   QStringLiteral("cooking"),       QStringLiteral("individualCooking"),
                QStringLiteral("trays"),      QStringLiteral("parallelCooking"), QStringLiteral("cleaning"),
                QStringLiteral("notification"), QStringLiteral("screenSwitcher"), QStringLiteral("translator"),
                QStringLiteral("warmstart"),  QStringLiteral("user"),          QStringLiteral("shutdown")};
    }

    explicit ModelRig(SIBCommunicationInterface* boardLink)
        : link(boardLink)
    {
        SibAdapter::registerMetaTypes();
        // A relative path, so it depends on the current folder; the work member is declared first
        // and is already constructed at this point.
        settings = std::make_unique<SettingsFromFilesystem>(QStringLiteral("settings"));
        app = std::make_unique<BaseApplication>(settings.get());
    }

    // The explicit reset is needed because members die in reverse order of declaration: initLog
    // and cookingClock come after app and would otherwise be gone while managers still hold their
    // addresses.
    ~ModelRig()
    {
        // The application takes the model and every manager with it.
        app.reset();
        // Comes after the application, so the managers are destroyed before the process-wide
        // platform setup is reset for the next test.
        Platform::reset();
    }

    // Call it before build() for values the model should see in its reconfigure().
    void setSetting(const QString& key, const QVariant& value) { settings->get(key).setValue(value); }

    // Builds the model; afterwards the test calls start() as the application does.
    void build()
    {
        // The order of creation below follows the constructor arguments: a manager has to exist
        // before another receives it. Moving a line up would pass a null pointer on, or
        // dereference one. Timers created inline, as here, are out of the test's reach; those a
        // test fires are kept in fields.
        config = new InitLogged<OvenConfigManagerImplementation>(&initLog, QStringLiteral("ovenConfig"), link, false,
                                                                 nullptr, new ManualTimer);
        shutdownTimer = new ManualTimer;
        shutdown = new InitLogged<ShutdownManagerImplementation>(&initLog, QStringLiteral("shutdown"), link,
                                                                 shutdownTimer);
        watchdog = new ManualTimer;
        // Takes the configuration, link and shutdown managers by dereference, so all three must be
        // set by now.
        oven = new InitLogged<OvenImplementation>(&initLog, QStringLiteral("oven"), *config, *link, *shutdown,
                                                  watchdog);
        errors = new InitLogged<ErrorHandlerImplementation>(&initLog, QStringLiteral("errorHandler"), link, nullptr,
                                                            new ManualTimer);
        cookbook = new InitLogged<CookbookManagerImplementation>(&initLog, QStringLiteral("cookbook"), nullptr);
        cooking = new InitLogged<CookingManagerImplementation>(&initLog, QStringLiteral("cooking"), oven, link, errors,
                                                               nullptr);
        individual = new InitLogged<IndividualCookingManagerImplementation>(
            &initLog, QStringLiteral("individualCooking"), *cookbook, *cooking, *oven, nullptr);
        trays = new InitLogged<SimpleTrayManagerImplementation>(&initLog, QStringLiteral("trays"), oven, cooking,
                                                                app.get(), new ManualTimer);
        trayTimer = new ManualTimer;
        // The clock is a member of the rig passed by address, unlike the timers, which are created
        // on the heap.
        parallel = new InitLogged<ParallelCookingManagerImplementation>(&initLog, QStringLiteral("parallelCooking"),
                                                                        cooking, cookbook, oven, errors, nullptr,
                                                                        trayTimer, &cookingClock);
        sprindo = new SprindoManager(parallel, errors, nullptr);
        cleaningDoorTimer = new ManualTimer;
        cleaningResumeTimer = new ManualTimer;
        cleaning = new InitLogged<CleaningManagerImplementation>(&initLog, QStringLiteral("cleaning"), oven, link, errors,
                                                                 cleaningDoorTimer, cleaningResumeTimer, nullptr);
        warmstart = new InitLogged<WarmstartCooking>(&initLog, QStringLiteral("warmstart"), individual, trays, parallel,
                                                     sprindo, oven, nullptr);
        switcher = new InitLogged<Q9ScreenSwitcher>(&initLog, QStringLiteral("screenSwitcher"), nullptr);
        // The cast gives the conditional a common type; pointers to two different player classes
        // have none of their own.
        SoundPlayer* player = realSound ? static_cast<SoundPlayer*>(new SoundPlayerAplay(app.get()))
                                        : new SoundPlayerDummy(app.get());
        sound = new OvenSound(player, nullptr);
        notifications = new InitLogged<NotificationManager>(&initLog, QStringLiteral("notification"), sound,
                                                            new ManualTimer, app.get());
        translator = new InitLogged<Translator>(&initLog, QStringLiteral("translator"), nullptr);
        users = new InitLogged<UserManager>(&initLog, QStringLiteral("user"), switcher, nullptr);
        sdCard = new SDCardCheck(Platform::path(QStringLiteral("/media/mmcblk0p1")), app.get());

        Q9Model::Parts parts;
        parts.link = link;
        parts.oven = oven;
        parts.ovenConfigManager = config;
        parts.errorHandler = errors;
        parts.cookbookManager = cookbook;
        parts.cookingManager = cooking;
        parts.individualCookingManager = individual;
        parts.trayManager = trays;
        parts.parallelCookingManager = parallel;
        parts.sprindoManager = sprindo;
        parts.cleaningManager = cleaning;
        parts.screenSwitcher = switcher;
        parts.userManager = users;
        parts.sdCardCheck = sdCard;
        parts.notificationManager = notifications;
        parts.translator = translator;
        // Stays null unless the test supplied one.
        parts.serviceManager = serviceManager;
        parts.warmstart = warmstart;
        parts.shutdownManager = shutdown;
        bootTimer = new ManualTimer;
        clockTimer = new ManualTimer;
        parts.bootTimer = bootTimer;
        parts.clockTimer = clockTimer;
        model = new Q9Model(parts);
        app->setModel(model);
        // The sprindo manager reaches the model both as a part and through this call, the sound
        // only through addManager().
        model->addManager(sprindo);
        model->addManager(sound);
        // Runs after the two additions, so both are already in the model when the settings are
        // handed to it.
        model->reconfigure(*settings);
        users->setScreenLevels(UserManager::mainProgramScreenLevels());
    }

    // Looks for the error whose four numbers are all 254 and stops at the first match. Needs
    // build() first, as errors is null until then.
    bool hasBootError() const
    {
        for (const Error& error : errors->getErrorList()) {
            if (error == Error(254, 254, 254, 254))
                return true;
        }
        return false;
    }

    // Counts instead of stopping, so a repeated report shows: a list of boot error, other error,
    // boot error gives 2, where hasBootError() says just true.
    int bootErrorCount() const
    {
        int n = 0;
        // The comparison binds tighter than the conditional, which binds tighter than the
        // addition: a match adds 1, anything else 0.
        for (const Error& error : errors->getErrorList())
            n += error == Error(254, 254, 254, 254) ? 1 : 0;
        return n;
    }

    // Declared first, so the folder is there before the settings store opens and is removed after
    // the other members are gone.
    TestWorkDir work;
    // The SD-card check and the sounds run no real command.
    CommandRecorder commands {{QStringLiteral("/bin/mountpoint"), QStringLiteral("/usr/bin/aplay"),
                               QStringLiteral("/usr/bin/amixer")}};
    // Sounds through the stand-in player instead of none; set before build().
    bool realSound = false;
    // Supplied by the caller; the rig stores the pointer without deleting it.
    SIBCommunicationInterface* link;
    std::unique_ptr<SettingsFromFilesystem> settings;
    std::unique_ptr<BaseApplication> app;
    // One line per init() call, so a manager initialised twice appears twice; meant to be compared
    // with initOrder().
    QStringList initLog;

    // These pointers are null until build(). They have the managers' own types, but init() is
    // virtual, so a call through them is still logged.
    OvenConfigManagerImplementation* config = nullptr;
    ShutdownManagerImplementation* shutdown = nullptr;
    OvenImplementation* oven = nullptr;
    ErrorHandlerImplementation* errors = nullptr;
    CookbookManagerImplementation* cookbook = nullptr;
    CookingManagerImplementation* cooking = nullptr;
    IndividualCookingManagerImplementation* individual = nullptr;
    SimpleTrayManagerImplementation* trays = nullptr;
    // The multi-shelf trays' clock and tick.
    ManualCookingClock cookingClock;
    // Belongs to the parallel cooking manager; the simple tray manager gets a separate timer that
    // is not kept.
    ManualTimer* trayTimer = nullptr;
    ParallelCookingManagerImplementation* parallel = nullptr;
    SprindoManager* sprindo = nullptr;
    WarmstartCooking* warmstart = nullptr;
    CleaningManagerImplementation* cleaning = nullptr;
    // Handed to the cleaning manager in this order, door before resume; both have the same type,
    // so the compiler would not notice a swap.
    ManualTimer* cleaningDoorTimer = nullptr;
    ManualTimer* cleaningResumeTimer = nullptr;
    Q9ScreenSwitcher* switcher = nullptr;
    OvenSound* sound = nullptr;
    NotificationManager* notifications = nullptr;
    Translator* translator = nullptr;
    UserManager* users = nullptr;
    SDCardCheck* sdCard = nullptr;
    // Set before build() to give the model one.
    ServiceManager* serviceManager = nullptr;
    // Owned by the application once build() has passed it to setModel().
    Q9Model* model = nullptr;
    ManualTimer* bootTimer = nullptr;
    ManualTimer* clockTimer = nullptr;
    ManualTimer* shutdownTimer = nullptr;
    // Given to the oven in build(); a test fires it by hand to let the watchdog time pass.
    ManualTimer* watchdog = nullptr;
};
