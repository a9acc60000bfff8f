#pragma once

// The automated quick-start page's controller over the quick-start rig (the
// real parallel cooking manager and executor over a recording board link),
// with its five timers fired by hand. One log, in order, holds what the page
// is told to show ("page:readyMode" ...), what the parallel cooking manager
// is asked to do (its calls by name), what the quick-start manager announces
// ("ready", "notReady"), the executor's starts ("hold ALGO TEMP TIME" for
// the holding step, "run" for any other) and the notifications ("notify 3", "timed 2 5";
// stopNotification is left out, it is called very often).
//
// Events for scripts, separated by ";": enter, exit, configure, open, close,
// chamber N, core N (1/100 C), select ID and tray N (the quick-start
// manager's selections, as the cloud module makes them), recipe ID (touched
// on the recipe page), wrong N (change-selection button of shelf N), delete,
// back, canceled (autoPreheatCanceled), wake, stop N (a shelf's stop
// confirmed), remove N (the cloud asks to remove shelf N), confirm (removal
// confirmed), board N (the board reports cooking state N), reads N S (the
// board reports state N every 200 ms for S seconds), reset (the board is
// reset), refuse N (the board refuses the next N cooking records), ended
// (the cook confirms why a run ended unasked), prestep (the executor ends
// its pre-step), wait N (seconds on
// the trays' clock, then a tray tick), fire TIMER (sleep door progress ten
// two), error (3.1.0.0: no automated cooking, cooking affected), cloud
// (42.2.1.1: no automated cooking or loading, cooking goes on), ack,
// clearerror, clearcloud, interrupt (the parallel cooking manager reports an
// interruption), warm (the trays were resumed after a power loss), shutdown,
// everything (cancelEverything), mark (clears the log).

#include "SprindoScreenRig.h"

#include "cooking/SprindoAutomatedViewController.h"

struct AutomatedScreenRig : ExecutorRig
{
    // Settings as "group.key=value" words (group "automatedcooking" for the
    // page, "sprg" for the quick-start manager). The oven reports its
    // configuration unless told not to.
    explicit AutomatedScreenRig(const QString& settingsWords = QString(), bool configured = true)
    {
        config.config.setCTC(true);
        oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
        SprindoBook::fill(*cookbook.getCurrentCookbook());
        settings.get(QStringLiteral("compensation"), QStringLiteral("door")).setValue(0);
        parallel.reconfigure(settings);
        for (const QString& pair : settingsWords.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            settings.get(pair.section(QLatin1Char('='), 0, 0)).setValue(pair.section(QLatin1Char('='), 1));
        sprindo.reconfigure(settings);
        sprindo.init();
        controller = new SprindoAutomatedViewController(&parallel, &sprindo, &oven, &notifications, nullptr, timers);
        controller->reconfigure(settings);

        using Shown = void (SprindoAutomatedViewController::*)();
        const QList<QPair<Shown, QString>> pages {
            { &SprindoAutomatedViewController::showRecipesTriggered, QStringLiteral("recipes") },
            { &SprindoAutomatedViewController::showTraysTriggered, QStringLiteral("automatedTrays") },
            { &SprindoAutomatedViewController::showAutoPreheatTriggered, QStringLiteral("autoPreheat") },
            { &SprindoAutomatedViewController::showReadyAndWaitingTriggered, QStringLiteral("readyMode") },
            { &SprindoAutomatedViewController::showSleepModeTriggered, QStringLiteral("sleepMode") },
            { &SprindoAutomatedViewController::showDontLoadNotReadyTriggered, QStringLiteral("notReadyMode") },
            { &SprindoAutomatedViewController::showLoadingTriggered, QStringLiteral("loadingMode") },
            { &SprindoAutomatedViewController::showCloseDoorTriggered, QStringLiteral("loadingCloseDoor") },
            { &SprindoAutomatedViewController::showCookingProgressTriggered, QStringLiteral("cooking") },
            { &SprindoAutomatedViewController::showCookingFinishedTriggered, QStringLiteral("cookingFinished") },
            { &SprindoAutomatedViewController::showRecipeNotAllowedTriggered, QStringLiteral("recipeNotAllowed") },
            { &SprindoAutomatedViewController::showErrorDialogTriggered, QStringLiteral("error") },
            { &SprindoAutomatedViewController::showReallyRemoveTriggered, QStringLiteral("reallyRemove") },
        };
        for (const auto& page : pages) {
            const QString name = page.second;
            QObject::connect(controller, page.first, controller, [this, name] { log << QStringLiteral("page:") + name; });
        }
        QObject::connect(&sprindo, &SprindoManager::readyForCooking, [this] { log << QStringLiteral("ready"); });
        QObject::connect(&sprindo, &SprindoManager::noLongerReadyForCooking,
                         [this] { log << QStringLiteral("notReady"); });
        QObject::connect(&cooking, &CookingManager::cookingStarted, [this] {
            const Recipe* running = cooking.getCurrentRecipe();
            const Step* step = running && running->getNumOfSteps() == 1 ? running->getAllSteps().first().get() : nullptr;
            // The holding step is the only one at fan speed 1.
            if (step && step->getFanSpeed() == 1)
                log << QStringLiteral("hold %1 %2 %3").arg(step->getAlgo()).arg(step->getTemperature()).arg(step->getTime());
            else
                log << QStringLiteral("run");
        });
        // The machine enters its first state from the event loop.
        QCoreApplication::processEvents();
        if (configured)
            config.announce();
        link.calls.clear();
        log.clear();
    }
    ~AutomatedScreenRig() { delete controller; }

    // The machine's innermost active states.
    QString leaf() const
    {
        static const QStringList parents { QStringLiteral("InScreen"), QStringLiteral("AutoPreheatPhase"),
                                           QStringLiteral("Ready") };
        QStringList leaves;
        for (const QString& name : controller->activeStates()) {
            if (!parents.contains(name))
                leaves << name;
        }
        return leaves.join(QLatin1Char(','));
    }

    ManualTimer* timer(const QString& name) const
    {
        const QMap<QString, Timer*> named { { QStringLiteral("sleep"), timers.sleep },
                                            { QStringLiteral("door"), timers.doorOpen },
                                            { QStringLiteral("progress"), timers.progress },
                                            { QStringLiteral("ten"), timers.tenSeconds },
                                            { QStringLiteral("two"), timers.twoSeconds } };
        return static_cast<ManualTimer*>(named.value(name));
    }

    // Plays one event; false for a word it does not know or a timer that
    // was not running.
    bool play(const QString& event)
    {
        const QStringList words = event.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString verb = words.value(0);
        const QString arg = words.value(1);
        SprindoAutomatedViewController* c = controller;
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
        else if (verb == QLatin1String("select"))
            sprindo.selectRecipe(arg);
        else if (verb == QLatin1String("tray"))
            sprindo.selectTray(arg.toInt());
        else if (verb == QLatin1String("recipe"))
            emit c->recipeSelected(arg);
        else if (verb == QLatin1String("wrong"))
            emit c->recipeTrayWrongClicked(arg.toInt());
        else if (verb == QLatin1String("delete"))
            emit c->recipeTrayWrongDeleteClicked();
        else if (verb == QLatin1String("back"))
            emit c->back();
        else if (verb == QLatin1String("canceled"))
            emit c->autoPreheatCanceled();
        else if (verb == QLatin1String("wake"))
            emit c->wakeUpClicked();
        else if (verb == QLatin1String("stop"))
            emit c->trayCanceled(arg.toInt());
        else if (verb == QLatin1String("remove"))
            sprindo.requestCancelWhileCooking(arg.toInt());
        else if (verb == QLatin1String("confirm"))
            emit c->removeTrayConfirmed();
        else if (verb == QLatin1String("board"))
            board(arg.toInt());
        else if (verb == QLatin1String("reads"))
            reads(arg.toInt(), words.value(2).toInt());
        else if (verb == QLatin1String("reset"))
            boardReset();
        else if (verb == QLatin1String("refuse"))
            link.failStepWrites = arg.toInt();
        else if (verb == QLatin1String("ended"))
            emit c->endedUnaskedConfirmed();
        else if (verb == QLatin1String("prestep"))
            emit cooking.prestepFinished();
        else if (verb == QLatin1String("wait")) {
            clock.advance(arg.toInt());
            trayTimer->fire();
        } else if (verb == QLatin1String("fire")) {
            ManualTimer* which = timer(arg);
            return which && which->fire();
        } else if (verb == QLatin1String("error"))
            errors.createError(3, 1, 0, 0);
        else if (verb == QLatin1String("clearerror"))
            errors.clearError(3, 1, 0, 0);
        else if (verb == QLatin1String("cloud"))
            errors.createError(42, 2, 1, 1);
        else if (verb == QLatin1String("clearcloud"))
            errors.clearError(42, 2, 1, 1);
        else if (verb == QLatin1String("ack"))
            errors.acknowledge();
        else if (verb == QLatin1String("interrupt"))
            emit parallel.cookingInterrupted();
        else if (verb == QLatin1String("warm"))
            parallel.setWarmstart(true);
        else if (verb == QLatin1String("shutdown"))
            emit oven.shuttingDown();
        else if (verb == QLatin1String("everything"))
            emit c->cancelEverything();
        else if (verb == QLatin1String("mark"))
            log.clear();
        else
            return false;
        return true;
    }

    // Plays a script; false at the first event it cannot play.
    bool playAll(const QString& script)
    {
        for (const QString& event : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (!event.trimmed().isEmpty() && !play(event))
                return false;
        }
        return true;
    }

    void setCore(int hundredthsCelsius)
    {
        inputs.setWord(21, quint16(KelvinOffset + hundredthsCelsius));
        emit link.inputsReceived(inputs);
    }

    const Tray& tray(int i) const { return parallel.getTrayManager()->getTray(i); }

    QStringList log;
    TestWorkDir work { false };
    SettingsFromFilesystem settings { work.filePath(QStringLiteral("settings")) };
    ManualTimer* trayTimer = new ManualTimer;
    CookbookManagerImplementation cookbook { nullptr };
    RecordingParallel parallel { &log, &cooking, &cookbook, &oven, &errors, trayTimer, &clock };
    SprindoManager sprindo { &parallel, &errors };
    TimedNotifications notifications { &log };
    SprindoAutomatedViewController::Timers timers { new ManualTimer, new ManualTimer, new ManualTimer, new ManualTimer,
                                                    new ManualTimer };
    SprindoAutomatedViewController* controller = nullptr;
};
