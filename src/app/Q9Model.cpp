/*
 * Wires the managers together in the constructor and then drives the boot from start() to the
 * first screen. start() greets the board and arms the boot timer; status reports go to onStatus(),
 * which requests the configuration or counts the invalid reports. A configured oven, a timeout,
 * too many invalid reports outside demo mode or too many failed reads lead to bootStep2(), which
 * m_booted lets through once; the last three add bootError(). From then on onScreenChanged() turns
 * screen changes into operating modes, while the constructor's connections keep notifications and
 * busy tasks in step with the processes.
 */
#include "app/Q9Model.h"

#include "cleaning/CleaningManager.h"
#include "cookbook/CookbookManager.h"
#include "cookbook/Recipe.h"
#include "cooking/CookingManager.h"
#include "cooking/IndividualCookingManager.h"
#include "cooking/ParallelCookingManager.h"
#include "cooking/SimpleTrayManager.h"
#include "cooking/SprindoManager.h"
#include "cooking/WarmstartCooking.h"
#include "core/BaseApplication.h"
#include "core/NotificationManager.h"
#include "core/Q9ScreenSwitcher.h"
#include "core/SDCardCheck.h"
#include "core/SettingsInterface.h"
#include "core/TaskNotification.h"
#include "core/TimerImplementation.h"
#include "core/UserManager.h"
#include "errors/ErrorHandler.h"
#include "errors/ErrorLimits.h"
#include "oven/Oven.h"
#include "oven/ShutdownManager.h"
#include "ovenconfig/OvenConfigManager.h"
#include "service/ServiceManager.h"
#include "settings/Translator.h"
#include "sib/SIBCommunicationInterface.h"

#include <QDateTime>

#include <cstdio>
#include <exception>

namespace {

// A given timer is reparented, so the owner deletes it in its own destructor; whoever passed it in
// must not delete it after the owner is gone.
Timer* ownTimer(Timer* given, QObject* owner)
{
    if (given) {
        given->setParent(owner);
        return given;
    }
    return new TimerImplementation(owner);
}

} // namespace

Q9Model::Q9Model(const Parts& parts)
    : BaseDomainModel(nullptr)
    , m_parts(parts)
    , m_bootTimer(ownTimer(parts.bootTimer, this))
    , m_clockTimer(ownTimer(parts.clockTimer, this))
{
    // One timeout is enough to end the wait for the board. The interval set here is only the
    // normal one: start() replaces it in demo mode.
    m_bootTimer->setSingleShot(true);
    m_bootTimer->setInterval(BootTimeoutMs);
    m_clockTimer->setSingleShot(false);
    m_clockTimer->setInterval(ClockIntervalMs);

    // The order of init(), reconfigure() and retranslate().
    addManager(parts.ovenConfigManager);
    addManager(parts.oven);
    addManager(parts.errorHandler);
    addManager(parts.cookbookManager);
    addManager(parts.cookingManager);
    addManager(parts.individualCookingManager);
    addManager(parts.trayManager);
    addManager(parts.parallelCookingManager);
    addManager(parts.cleaningManager);
    addManager(parts.notificationManager);
    addManager(parts.screenSwitcher);
    addManager(parts.translator);
    // The service manager, warm start and shutdown manager are optional. A missing one is left out
    // instead of being added as null, and later uses test the pointer again.
    if (parts.serviceManager)
        addManager(parts.serviceManager);
    if (parts.warmstart)
        addManager(parts.warmstart);
    addManager(parts.userManager);
    if (parts.shutdownManager)
        addManager(parts.shutdownManager);

    SIBCommunicationInterface* link = parts.link;
    connect(link, &SIBCommunicationInterface::sibStatesReceived, this, &Q9Model::onStatus);
    connect(m_bootTimer, &Timer::timeout, this, &Q9Model::onBootTimeout);
    // The oven can report a configuration after the boot as well; the m_booted test keeps such a
    // later one from starting the boot again, while the request flag is released either way.
    connect(parts.oven, &Oven::configured, this, [this] {
        m_configurationRequested = false;
        if (!m_booted)
            bootStep2();
    });
    // A request ends in the manager's configurationChanged() or
    // requestFailed(). Either way the next valid report may ask again, so a
    // failed read is retried, up to ConfigurationTries times.
    connect(parts.ovenConfigManager, &OvenConfigManager::configurationChanged, this,
            [this] { m_configurationRequested = false; });
    connect(parts.ovenConfigManager, &OvenConfigManager::requestFailed, this, [this] {
        m_configurationRequested = false;
        onConfigurationRequestFailed();
    });
    // The time is read at each tick, so a changed system clock reaches the board with the next
    // one. The timer runs only from bootStep2() on; before that start() has sent the time once.
    connect(m_clockTimer, &Timer::timeout, this, [link] { link->sendDateTime(QDateTime::currentDateTime()); });

    connect(parts.screenSwitcher, &BaseScreenSwitcher::screenChanged, this, &Q9Model::onScreenChanged);

    // A recipe chosen in the cookbook opens the page of the recipe loaded so
    // far (retherm or cooking), then replaces it; while a cooking is under
    // way the manager keeps that cooking's recipe, and the page shows the
    // cooking the cook came back to.
    IndividualCookingManager* individual = parts.individualCookingManager;
    // The edit mode has to be read before loadRecipe(), because the page is picked for the recipe
    // loaded so far and not for the one just selected.
    connect(parts.cookbookManager, &CookbookManager::recipeSelected, this, [this, individual](const QString& id) {
        m_parts.screenSwitcher->setScreen(individual->getEditMode() ? Q9ScreenSwitcher::Retherm
                                                                    : Q9ScreenSwitcher::Cooking);
        individual->loadRecipe(id);
    });

    if (parts.translator) {
        connect(parts.translator, &Translator::languageChanged, this, [this] {
            if (BaseApplication* application = getApplication())
                application->retranslate();
        });
    }

    NotificationManager* notifications = parts.notificationManager;
    ErrorHandler* errors = parts.errorHandler;
    connect(errors, &ErrorHandler::errorDetected, this, [this, errors, notifications] {
        // An errorDetected that leaves the list empty gives no notice, but the warm start check
        // below still runs.
        if (!errors->getErrorList().isEmpty())
            notifications->notify(NotificationManager::Notice);
        // A detected error discards a pending cooking warm start; once the
        // boot is done, only when it ends the cooking the record stands for
        // (a power loss later must still take that cooking back).
        WarmstartCooking* warmstart = m_parts.warmstart;
        // Without a detected record there is nothing to discard. This return also protects
        // errorEndsCooking(), which uses the warm start pointer without testing it.
        if (!warmstart || !warmstart->isDetected())
            return;
        if (m_booted && !errorEndsCooking())
            return;
        warmstart->clear(false);
        warmstart->clearSprg();
        // Before the boot the panel waits for this resume, which will not come.
        if (!m_booted && m_parts.individualCookingManager)
            emit m_parts.individualCookingManager->cookingWarmstarted();
    });
    connect(errors, &ErrorHandler::errorAcknowledged, notifications, &NotificationManager::stopNotification);
    connect(errors, &ErrorHandler::errorCleared, notifications, &NotificationManager::stopNotification);

    if (parts.shutdownManager) {
        connect(parts.shutdownManager, &ShutdownManager::ovenShutdownRequested, this,
                [this] { m_parts.screenSwitcher->setScreen(Q9ScreenSwitcher::Shutdown); });
    }

    connect(individual, &IndividualCookingManager::prestepFinished, notifications,
            [notifications] { notifications->notify(NotificationManager::RecipeReady); });
    connect(individual, &IndividualCookingManager::cookingFinished, notifications,
            [notifications] { notifications->notify(NotificationManager::RecipeReady); });
    connect(individual, &IndividualCookingManager::prestepFinishedConfirmed, notifications,
            &NotificationManager::stopNotification);
    connect(individual, &IndividualCookingManager::cookingFinishedConfirmed, notifications,
            &NotificationManager::stopNotification);
    connect(parts.trayManager, &SimpleTrayManager::trayFinished, notifications,
            [notifications] { notifications->notify(NotificationManager::Notice); });
    connect(parts.trayManager, &SimpleTrayManager::trayFinishConfirmed, notifications,
            &NotificationManager::stopNotification);

    // Tasks are registered in the order cleaning, individual cooking, multi-shelf cooking, boiler
    // flush. This call must stay ahead of the registration below to keep cleaning first.
    connectCleaning();
    TaskNotification* tasks = getTaskNotification();
    // The cleaning task was registered first, in connectCleaning().
    const int individualCookingTask = tasks->registerTask();
    // A cooking with a pre-step starts this task twice, at prestepStarted and at cookingStarted,
    // because the end of the pre-step does not stop it. Only a cancellation or the confirmed
    // finish does.
    auto startIndividual = [tasks, individualCookingTask] { tasks->startTask(individualCookingTask); };
    auto stopIndividual = [tasks, individualCookingTask] { tasks->stopTask(individualCookingTask); };
    connect(individual, &IndividualCookingManager::prestepStarted, tasks, startIndividual);
    connect(individual, &IndividualCookingManager::cookingStarted, tasks, startIndividual);
    connect(individual, &IndividualCookingManager::cookingCanceled, tasks, stopIndividual);
    connect(individual, &IndividualCookingManager::cookingFinishedConfirmed, tasks, stopIndividual);
    // The multi-shelf task follows.
    connectParallelCooking();
    const int boilerFlushTask = tasks->registerTask();
    connect(parts.oven, &Oven::boilerFlushStarted, tasks, [tasks, boilerFlushTask] { tasks->startTask(boilerFlushTask); });
    connect(parts.oven, &Oven::boilerFlushCanceled, tasks, [tasks, boilerFlushTask] { tasks->stopTask(boilerFlushTask); });
    connect(parts.oven, &Oven::boilerFlushFinished, tasks, [tasks, boilerFlushTask] { tasks->stopTask(boilerFlushTask); });
}

void Q9Model::connectCleaning()
{
    CleaningManager* cleaning = m_parts.cleaningManager;
    NotificationManager* notifications = m_parts.notificationManager;
    connect(cleaning, &CleaningManager::cleaningFinished, notifications,
            [notifications] { notifications->notifyTimed(NotificationManager::Notice, 600); });
    connect(cleaning, &CleaningManager::cleaningFinishConfirmed, notifications, &NotificationManager::stopNotification);
    connect(cleaning, &CleaningManager::notificationSoundOff, notifications, &NotificationManager::stopNotification);
    connect(cleaning, &CleaningManager::userInteractionFinished, notifications,
            &NotificationManager::stopNotification);
    // Requests to the user are signalled only while one of the three cleaning screens is shown. On
    // another screen the change is ignored entirely, so it does not stop a notification that
    // belongs to something else.
    connect(cleaning, &CleaningManager::userInteractionStateChanged, this, [this, notifications](int type) {
        const int screen = m_parts.screenSwitcher->getScreen();
        if (screen != Q9ScreenSwitcher::Cleaning && screen != Q9ScreenSwitcher::SprindoCleaning
            && screen != Q9ScreenSwitcher::BrevanteCleaning)
            return;
        // None, 11 and SafeCooldown ask nothing of the user and silence the last request.
        // CloseDoor has its own notification, and any other type, including one added later, falls
        // through to the general notice.
        if (type == CleaningManager::None || type == 11 || type == CleaningManager::SafeCooldown)
            notifications->stopNotification();
        else if (type == CleaningManager::CloseDoor)
            notifications->notify(NotificationManager::CleaningDoorOpen);
        else
            notifications->notify(NotificationManager::Notice);
    });

    // The first of the busy tasks.
    TaskNotification* tasks = getTaskNotification();
    const int cleaningTask = tasks->registerTask();
    // The end of the cleaning itself does not end the busy state: the task runs on until the
    // finish is confirmed or the cleaning is cancelled.
    connect(cleaning, &CleaningManager::cleaningStarted, tasks, [tasks, cleaningTask] { tasks->startTask(cleaningTask); });
    connect(cleaning, &CleaningManager::cleaningCanceled, tasks, [tasks, cleaningTask] { tasks->stopTask(cleaningTask); });
    connect(cleaning, &CleaningManager::cleaningFinishConfirmed, tasks,
            [tasks, cleaningTask] { tasks->stopTask(cleaningTask); });
}

void Q9Model::connectParallelCooking()
{
    ParallelCookingManager* parallel = m_parts.parallelCookingManager;
    NotificationManager* notifications = m_parts.notificationManager;
    // A finished shelf calls the cook; resuming the cooking or confirming its finish silences the
    // call again.
    connect(parallel, &ParallelCookingManager::trayFinished, notifications,
            [notifications] { notifications->notify(NotificationManager::RecipeReady); });
    connect(parallel, &ParallelCookingManager::cookingResumed, notifications, &NotificationManager::stopNotification);
    connect(parallel, &ParallelCookingManager::cookingFinishedConfirmed, notifications,
            &NotificationManager::stopNotification);

    // Busy from the preparation or the start until the pre-step ends, the
    // finish is confirmed, or cooking is stopped or interrupted, or its run
    // ended unasked.
    TaskNotification* tasks = getTaskNotification();
    const int parallelTask = tasks->registerTask();
    for (auto started : {&ParallelCookingManager::prestepStarted, &ParallelCookingManager::cookingStarted})
        connect(parallel, started, tasks, [tasks, parallelTask] { tasks->startTask(parallelTask); });
    // The braced list deduces a single member pointer type, so only signals with the same
    // parameters can share the loop. A signal with a different signature needs a connect() of its
    // own.
    for (auto stopped : {&ParallelCookingManager::prestepFinished, &ParallelCookingManager::cookingFinishedConfirmed,
                         &ParallelCookingManager::cookingStopped, &ParallelCookingManager::cookingInterrupted})
        connect(parallel, stopped, tasks, [tasks, parallelTask] { tasks->stopTask(parallelTask); });
    connect(parallel, &ParallelCookingManager::cookingEndedUnasked, tasks,
            [tasks, parallelTask] { tasks->stopTask(parallelTask); });
}

// Called on a detected error, after the cooking managers have answered it
// (they were connected first).
bool Q9Model::errorEndsCooking() const
{
    // The executor stops what the new limits no longer allow.
    CookingManager* cooking = m_parts.cookingManager;
    // A running cooking ends when the limits affect cooking as such or when its recipe can no
    // longer be cooked under them. Without a current recipe only the first test counts.
    const ErrorLimits& limits = m_parts.errorHandler->getLimits();
    const Recipe* recipe = cooking->getCurrentRecipe();
    if (cooking->isCooking() && (limits.affectsCooking() || (recipe && !cooking->canCook(*recipe))))
        return true;
    // Multi-shelf cooking answers errors itself: shelves it no longer cooks
    // are not resumed.
    ParallelCookingManager* parallel = m_parts.parallelCookingManager;
    // For a multi-shelf record the answer is read from the manager's state: if it has stopped
    // cooking by now, the error has ended it. For any other record this yields false, and the
    // record is kept.
    return m_parts.warmstart->isSprindo() && parallel && !parallel->isCooking();
}

// Read afresh at each call and false when there are no settings. It lengthens the boot timeout in
// start() and lets onStatus() tolerate invalid reports.
bool Q9Model::isDemoMode() const
{
    SettingsInterface* settings = getSettings();
    return settings && settings->get(QStringLiteral("system.demoMode")).toBool();
}

// Only opens the handshake. BaseDomainModel::start() is deliberately not called here but in
// bootStep2(), once the oven is configured or the wait has been given up.
void Q9Model::start()
{
    m_parts.sdCardCheck->start();
    m_parts.link->sendBooted();
    m_parts.link->sendVersion(m_parts.oven->getUiVersion());
    m_parts.link->sendDateTime(QDateTime::currentDateTime());
    m_parts.oven->setLampState(true);
    m_parts.notificationManager->stopNotification();
    // The longer interval must be in place before the timer starts: 300000 ms instead of 5000 ms.
    if (isDemoMode())
        m_bootTimer->setInterval(DemoBootTimeoutMs);
    m_bootTimer->start();
}

void Q9Model::onStatus(const SibAdapter::SibStatus& status)
{
    if (m_booted)
        return;
    // Both parts must report 2 in the same status; one of them alone still counts as an invalid
    // report below.
    if (status.getOvenConfigStatus() == 2 && status.getTunablesStatus() == 2) {
        // The board has its configuration: however long the read takes, it
        // is waited for. A board that falls silent now fails the reads, which
        // are tried a bounded number of times. One request at a time.
        m_bootTimer->stop();
        // Further valid reports arrive while the read is under way and must not start a second
        // one. The flag is released by the constructor's connections when the read succeeds or
        // fails.
        if (!m_configurationRequested) {
            m_configurationRequested = true;
            m_parts.ovenConfigManager->request();
        }
        return;
    }
    // With BootTries at 5, the first four invalid reports leave 4, 3, 2 and 1 and return; the
    // fifth reaches 0 and goes on. A valid report in between does not reset the count.
    if (--m_bootTries > 0)
        return;
    // In demo mode invalid reports do not end the wait. The boot timer keeps running, so a valid
    // report or the long timeout decides.
    if (isDemoMode())
        return;
    std::fputs("no valid Idm Data\n", stderr);
    m_bootTimer->stop();
    // The boot is completed before the error is created, so that an errorDetected arising from it
    // finds m_booted set. It is then judged by errorEndsCooking() instead of discarding a pending
    // warm start outright.
    bootStep2();
    bootError();
}

void Q9Model::onConfigurationRequestFailed()
{
    // Failures one to four return and leave the retry to the next valid report; the fifth boots
    // without the configuration. Failures after the boot are not counted, as the first test cuts
    // the increment off.
    if (m_booted || ++m_failedRequests < ConfigurationTries)
        return;
    std::fputs("no valid Idm Data\n", stderr);
    bootStep2();
    bootError();
}

// Reached when no valid report has stopped the timer in time. After a valid report this path is
// closed, and onConfigurationRequestFailed() bounds the wait instead.
void Q9Model::onBootTimeout()
{
    if (m_booted)
        return;
    std::fputs("no valid Idm Data\n", stderr);
    bootStep2();
    bootError();
}

void Q9Model::bootError()
{
    m_parts.errorHandler->createError(254, 254, 254, 254);
}

// Several paths lead here and may follow one another, so a second call does nothing.
void Q9Model::bootStep2()
{
    if (m_booted)
        return;
    m_bootTimer->stop();
    // m_booted is still false during this call. An error detected meanwhile therefore counts as
    // one before the boot and discards the warm start record before chooseFirstScreen() looks at
    // it.
    BaseDomainModel::start();
    m_clockTimer->start();
    // Set before the screen is chosen, so that an error raised while a cooking is being resumed
    // drops the record only if it ends that cooking.
    m_booted = true;
    chooseFirstScreen();
}

// The quick-start manager's "mode"; a failure there counts like any value
// without a screen of its own.
int Q9Model::quickStartMode() const
{
    if (!m_parts.sprindoManager)
        return 0;
    // The boot must reach a screen even if the mode cannot be read, so exceptions stop here and
    // become 0, which chooseQuickStartScreen() handles in its default branch.
    try {
        return m_parts.sprindoManager->getMode();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quick-start mode unreadable: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "quick-start mode unreadable\n");
    }
    return 0;
}

// The recently used mode outranks the oven type: a non-zero mode gives SprindoCleaning even on a
// Brevante oven, and the configuration is asked only for mode 0.
void Q9Model::showCleaningScreen(int recentlyUsedMode)
{
    int screen = Q9ScreenSwitcher::Cleaning;
    if (recentlyUsedMode != 0)
        screen = Q9ScreenSwitcher::SprindoCleaning;
    else if (m_parts.oven->getConfiguration().isBrevante())
        screen = Q9ScreenSwitcher::BrevanteCleaning;
    // The screen comes first because the handler in connectCleaning() ignores requests to the user
    // unless a cleaning screen is shown; a request raised by the resume could otherwise go
    // unheard.
    m_parts.screenSwitcher->setScreen(screen);
    m_parts.cleaningManager->resumeCleaningAfterPoweroff();
}

void Q9Model::chooseFirstScreen()
{
    // An interrupted cleaning, then a cooking warm start, decide first.
    WarmstartCooking* warmstart = m_parts.warmstart;
    const bool c = m_parts.cleaningManager->needsToContinueCleaning();
    const int recentlyUsedMode = warmstart ? warmstart->getRecentlyUsedMode() : WarmstartCooking::Individual;
    const bool w = warmstart && warmstart->isDetected();
    // Announced before a screen is set or a process resumed, and in each case, also when nothing
    // is taken up again.
    emit warmstartDecided(c || w);

    if (!c)
        m_parts.cleaningManager->noWarmstart();
    if (c && w) {
        showCleaningScreen(recentlyUsedMode);
        // Only one process takes the oven back: the cleaning, which ran
        // after the cooking the record still names.
        warmstart->clear(false);
        warmstart->clearSprg();
        return;
    }
    // With no cooking to resume, the quick-start mode picks the screen. If a cleaning was
    // interrupted, its screen is set afterwards and so is the one that stays.
    if (!w) {
        chooseQuickStartScreen(recentlyUsedMode);
        if (c)
            showCleaningScreen(recentlyUsedMode);
        return;
    }
    // A cooking warm start alone ignores the quick-start mode; the record decides. The two Sprindo
    // screens go through the user manager, the others straight to the screen switcher, here as in
    // chooseQuickStartScreen().
    if (warmstart->isSprindo()) {
        m_parts.userManager->setScreen(recentlyUsedMode == WarmstartCooking::SprindoAutomated
                                           ? Q9ScreenSwitcher::SprindoAutomated
                                           : Q9ScreenSwitcher::Sprindo);
    } else {
        m_parts.screenSwitcher->setScreen(Q9ScreenSwitcher::Cooking);
    }
    warmstart->resume();
}

void Q9Model::chooseQuickStartScreen(int recentlyUsedMode)
{
    const int q = quickStartMode();
    switch (q) {
    case 1:
        m_parts.userManager->setScreen(Q9ScreenSwitcher::Sprindo);
        break;
    case 2:
        m_parts.userManager->setScreen(Q9ScreenSwitcher::SprindoAutomated);
        break;
    // Modes 3 and 4 return to what was used last and differ only for mode 0: 3 opens Cooking and 4
    // opens Main. For example, 4 with a recently used mode of 2 opens SprindoAutomated. Any other
    // recent mode sets no screen.
    case 3:
    case 4:
        if (recentlyUsedMode == 1)
            m_parts.userManager->setScreen(Q9ScreenSwitcher::Sprindo);
        else if (recentlyUsedMode == 2)
            m_parts.userManager->setScreen(Q9ScreenSwitcher::SprindoAutomated);
        else if (recentlyUsedMode == 0)
            m_parts.screenSwitcher->setScreen(q == 4 ? Q9ScreenSwitcher::Main : Q9ScreenSwitcher::Cooking);
        break;
    default:
        // No screen is set here, so no screenChanged() follows to set the operating mode; the oven
        // has to be told directly.
        m_parts.oven->setOperatingMode(SibAdapter::OperatingMode::MainScreen);
        break;
    }
}

void Q9Model::onScreenChanged(int screen)
{
    using S = Q9ScreenSwitcher;
    using M = SibAdapter::OperatingMode;

    // Leaving the settings and service screens for any other ends service mode.
    const int previous = m_parts.screenSwitcher->getOldScreen();
    const auto settingsOrService = [](int s) { return s == S::Settings || s == S::Service; };
    // Moving between Settings and Service keeps service mode, since both count as the same group.
    // Going from Service to Main stops it.
    if (m_parts.serviceManager && settingsOrService(previous) && !settingsOrService(screen))
        m_parts.serviceManager->stop();

    switch (screen) {
    case S::Main:
        m_parts.oven->setOperatingMode(M::MainScreen);
        break;
    case S::Cooking:
    case S::Retherm:
    case S::Sprindo:
    case S::SprindoAutomated:
        m_parts.oven->setOperatingMode(M::Cooking);
        break;
    case S::Cleaning:
    case S::SprindoCleaning:
    case S::BrevanteCleaning:
        m_parts.oven->setOperatingMode(M::Cleaning);
        break;
    case S::Settings:
        m_parts.oven->setOperatingMode(M::Settings);
        break;
    case S::Service:
        m_parts.oven->setOperatingMode(M::Service);
        break;
    // Other screens, such as Shutdown, leave the oven in the operating mode it had.
    default:
        break;
    }
}
