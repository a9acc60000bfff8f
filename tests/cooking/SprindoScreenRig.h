#pragma once

// The quick-start page's controller over the quick-start rig (the real
// parallel cooking manager and executor over a recording board link), with
// its seven timers fired by hand. One log, in order, holds what the page
// is told to show ("page:groups" ...), what the parallel cooking manager is
// asked to do (its calls by name) and the notifications ("notify 3",
// "timed 2 5"; stopNotification is left out, it is called very often).
//
// Events for scripts, separated by ";": enter, exit, configure, open,
// close, chamber N (1/100 C), core N, group ID, recipe ID, tray N, back,
// add, cancel, canceled (autoPreheatCanceled), wake, smokerIn, smokerOut,
// prestep (the executor ends its pre-step), board N (the board reports
// cooking state N), reads N S (the board reports state N every 200 ms for S
// seconds), reset (the board is reset), confirm (the cook confirms why a
// run ended unasked), refuse N (the board refuses the next N cooking
// records), wait N
// (seconds on the trays' clock, then a tray tick), fire TIMER (progress
// sleep idle door ten two fifteen), error (error 3.1.0.0 raised), ack,
// clearerror, shutdown, everything (cancelEverything). The messages the
// panel shows go to their own list.

#include "SprindoRig.h"

#include "cooking/CookingEnums.h"
#include "cooking/SprindoViewController.h"
#include "core/NotificationManager.h"

#include <QCoreApplication>
#include <QStateMachine>

class RecordingParallel : public ParallelCookingManagerImplementation
{
public:
    RecordingParallel(QStringList* log, CookingManager* cooking, CookbookManager* cookbook, Oven* oven,
                      ErrorHandler* errors, Timer* trayTimer, const CookingClock* clock)
        : ParallelCookingManagerImplementation(cooking, cookbook, oven, errors, nullptr, trayTimer, clock)
        , m_log(log)
    {
    }

    void clearTrays() override { *m_log << QStringLiteral("clearTrays"); Base::clearTrays(); }
    void prepareForCooking() override { *m_log << QStringLiteral("prepareForCooking"); Base::prepareForCooking(); }
    void startHoldingPreparation() override { *m_log << QStringLiteral("startHoldingPreparation"); Base::startHoldingPreparation(); }
    void startCooking() override { *m_log << QStringLiteral("startCooking"); Base::startCooking(); }
    void stopPreparation() override { *m_log << QStringLiteral("stopPreparation"); Base::stopPreparation(); }
    void cancelCooking() override { *m_log << QStringLiteral("cancelCooking"); Base::cancelCooking(); }
    void blockEmptyTrays() override { *m_log << QStringLiteral("blockEmptyTrays"); Base::blockEmptyTrays(); }
    void prepareForRecipe(const Recipe& recipe, int seconds) override
    {
        *m_log << QStringLiteral("prepareForRecipe %1 %2").arg(recipe.getID()).arg(seconds);
        Base::prepareForRecipe(recipe, seconds);
    }
    bool addBatchRecipe(const Recipe& recipe) override
    {
        *m_log << QStringLiteral("addBatchRecipe %1").arg(recipe.getID());
        return Base::addBatchRecipe(recipe);
    }

private:
    using Base = ParallelCookingManagerImplementation;

    QStringList* m_log;
};

class TimedNotifications : public NotificationManager
{
public:
    explicit TimedNotifications(QStringList* log) : NotificationManager(nullptr, nullptr), m_log(log) {}

    void notify(NotificationManager::Event event) override { *m_log << QStringLiteral("notify %1").arg(int(event)); }
    void notifyTimed(NotificationManager::Event event, int seconds) override
    {
        *m_log << QStringLiteral("timed %1 %2").arg(int(event)).arg(seconds);
    }
    void stopNotification() override {}

private:
    QStringList* m_log;
};

struct SprindoScreenRig : ExecutorRig
{
    // Settings of the group "sprindo" as "key=value" words; the holding
    // temperature is 160 C unless they say otherwise.
    // "oven.safeCooldown=1" among them allows the cool-down with the door
    // closed. The oven reports its configuration unless told not to.
    explicit SprindoScreenRig(const QString& settingsWords = QString(), bool configured = true)
    {
        config.config.setCTC(true);
        oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
        SprindoBook::fill(*cookbook.getCurrentCookbook());
        // The ham is hot-smoked: convection with the hot smoker, which the
        // limits allow at 160 C (the smoker alone smokes cold only), so the
        // oven really prepares for it.
        if (Recipe* ham = cookbook.getCurrentCookbook()->getRecipeById(QStringLiteral("r-ham"))) {
            Step* step = ham->getStep(0).data();
            step->setAlgo(CookingEnums::Convection);
            step->getExtrasDetails().setHotSmoker(true);
        }
        settings.get(QStringLiteral("compensation"), QStringLiteral("door")).setValue(0);
        parallel.reconfigure(settings);
        settings.get(QStringLiteral("sprindo"), QStringLiteral("preheatTemperature")).setValue(16000);
        for (const QString& pair : settingsWords.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (pair == QLatin1String("oven.safeCooldown=1")) {
                config.safeCooldown = true;
                continue;
            }
            settings.get(pair.section(QLatin1Char('='), 0, 0)).setValue(pair.section(QLatin1Char('='), 1));
        }
        sprindo.reconfigure(settings);
        sprindo.init();
        controller = new SprindoViewController(&parallel, &sprindo, &oven, &notifications, nullptr, timers);
        controller->reconfigure(settings);

        using Shown = void (SprindoViewController::*)();
        const QList<QPair<Shown, QString>> pages {
            { &SprindoViewController::showProductGroupsTriggered, QStringLiteral("groups") },
            { &SprindoViewController::showRecipesTriggered, QStringLiteral("recipes") },
            { &SprindoViewController::showTraysTriggered, QStringLiteral("trays") },
            { &SprindoViewController::showAutoPreheatTriggered, QStringLiteral("autoPreheat") },
            { &SprindoViewController::showLoadingTriggered, QStringLiteral("loading") },
            { &SprindoViewController::showSleepModeTriggered, QStringLiteral("sleepMode") },
            { &SprindoViewController::showCookingProgressTriggered, QStringLiteral("cooking") },
            { &SprindoViewController::showCloseDoorTriggered, QStringLiteral("closeDoor") },
            { &SprindoViewController::showErrorDialogTriggered, QStringLiteral("error") },
            { &SprindoViewController::showCooldownTriggered, QStringLiteral("cooldown") },
            { &SprindoViewController::showSafeCooldownTriggered, QStringLiteral("safeCooldown") },
            { &SprindoViewController::showCloseDoorSafeCooldownTriggered, QStringLiteral("closeDoorSafeCooldown") },
            { &SprindoViewController::showOpenDoorTriggered, QStringLiteral("openDoor") },
            { &SprindoViewController::showInsertSmokerBoxTriggered, QStringLiteral("insertSmokerBox") },
            { &SprindoViewController::showRemoveSmokerBoxTriggered, QStringLiteral("removeSmokerBox") },
        };
        for (const auto& page : pages) {
            const QString name = page.second;
            QObject::connect(controller, page.first, controller, [this, name] { log << QStringLiteral("page:") + name; });
        }
        QObject::connect(&notifications, &NotificationManager::messageNotificationRequested,
                         [this](const QString& text) { messages << text; });
        // The machine enters its first state from the event loop.
        QCoreApplication::processEvents();
        if (configured)
            config.announce();
        link.calls.clear();
        log.clear();
    }
    ~SprindoScreenRig() { delete controller; }

    // The machine's innermost active states.
    QString leaf() const
    {
        QStringList leaves;
        for (const QString& name : controller->activeStates()) {
            static const QStringList parents { QStringLiteral("InScreen"), QStringLiteral("AutoPreheatPhase"),
                                               QStringLiteral("Selection"), QStringLiteral("CookingPhase") };
            if (!parents.contains(name))
                leaves << name;
        }
        return leaves.join(QLatin1Char(','));
    }

    Timer* timer(const QString& name) const
    {
        if (name == QLatin1String("progress"))
            return timers.progress;
        if (name == QLatin1String("sleep"))
            return timers.sleep;
        if (name == QLatin1String("idle"))
            return timers.idleLoading;
        if (name == QLatin1String("door"))
            return timers.doorOpen;
        if (name == QLatin1String("ten"))
            return timers.tenSeconds;
        if (name == QLatin1String("two"))
            return timers.twoSeconds;
        return timers.fifteenSeconds;
    }

    // Plays one event; false for a word it does not know or a timer that
    // was not running.
    bool play(const QString& event)
    {
        const QStringList words = event.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString verb = words.value(0);
        const QString arg = words.value(1);
        SprindoViewController* c = controller;
        if (verb == QLatin1String("enter"))
            emit c->screenEntered();
        else if (verb == QLatin1String("exit"))
            emit c->screenExited();
        else if (verb == QLatin1String("configure"))
            config.announce();
        else if (verb == QLatin1String("open"))
            setDoorOpen(true);
        else if (verb == QLatin1String("close"))
            setDoorOpen(false);
        else if (verb == QLatin1String("chamber"))
            setChamber(arg.toInt());
        else if (verb == QLatin1String("core"))
            setCore(arg.toInt());
        else if (verb == QLatin1String("group"))
            emit c->groupSelected(arg);
        else if (verb == QLatin1String("recipe"))
            emit c->recipeSelected(arg);
        else if (verb == QLatin1String("tray"))
            emit c->traySelected(arg.toInt());
        else if (verb == QLatin1String("back"))
            emit c->back();
        else if (verb == QLatin1String("add"))
            emit c->addClicked();
        else if (verb == QLatin1String("cancel"))
            emit c->cancelCooking();
        else if (verb == QLatin1String("canceled"))
            emit c->autoPreheatCanceled();
        else if (verb == QLatin1String("wake"))
            emit c->wakeUpClicked();
        else if (verb == QLatin1String("smokerIn"))
            emit c->smokerBoxInsertedClicked();
        else if (verb == QLatin1String("smokerOut"))
            emit c->smokerBoxRemovedClicked();
        else if (verb == QLatin1String("prestep"))
            emit cooking.prestepFinished();
        else if (verb == QLatin1String("board"))
            board(arg.toInt());
        else if (verb == QLatin1String("reset"))
            boardReset();
        else if (verb == QLatin1String("confirm"))
            emit c->endedUnaskedConfirmed();
        else if (verb == QLatin1String("reads"))
            reads(arg.toInt(), words.value(2).toInt());
        else if (verb == QLatin1String("refuse"))
            link.failStepWrites = arg.toInt();
        else if (verb == QLatin1String("wait")) {
            clock.advance(arg.toInt());
            trayTimer->fire();
        } else if (verb == QLatin1String("fire"))
            return static_cast<ManualTimer*>(timer(arg))->fire();
        else if (verb == QLatin1String("error"))
            errors.createError(3, 1, 0, 0);
        else if (verb == QLatin1String("clearerror"))
            errors.clearError(3, 1, 0, 0);
        else if (verb == QLatin1String("ack"))
            errors.acknowledge();
        else if (verb == QLatin1String("shutdown"))
            emit oven.shuttingDown();
        else if (verb == QLatin1String("mark"))
            log.clear();
        else if (verb == QLatin1String("everything"))
            emit c->cancelEverything();
        else
            return false;
        return true;
    }

    void setCore(int hundredthsCelsius)
    {
        inputs.setWord(21, quint16(KelvinOffset + hundredthsCelsius));
        emit link.inputsReceived(inputs);
    }

    const Tray& tray(int i) const { return parallel.getTrayManager()->getTray(i); }

    QStringList takeLog()
    {
        QStringList taken = log;
        log.clear();
        return taken;
    }

    QStringList log;
    QStringList messages;
    TestWorkDir work { false };
    SettingsFromFilesystem settings { work.filePath(QStringLiteral("settings")) };
    ManualTimer* trayTimer = new ManualTimer;
    CookbookManagerImplementation cookbook { nullptr };
    RecordingParallel parallel { &log, &cooking, &cookbook, &oven, &errors, trayTimer, &clock };
    SprindoManager sprindo { &parallel, &errors };
    TimedNotifications notifications { &log };
    SprindoViewController::Timers timers { new ManualTimer, new ManualTimer, new ManualTimer, new ManualTimer,
                                           new ManualTimer, new ManualTimer, new ManualTimer };
    SprindoViewController* controller = nullptr;
};
