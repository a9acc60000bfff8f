/*
 * Connects the appliance to an agent process over two links. Signals from the oven, cooking,
 * cleaning, error and cookbook objects are turned into published events, and requests arrive on
 * the request link. Activity on that link also decides whether temperatures are published: the
 * timer runs from the first sign of the peer until it falls silent. At start-up init() brings the
 * agent's system service in line with a setting, on a background thread because it waits for
 * external commands. The Impl holds the borrowed objects and a thread for requests, which is
 * drained before the Impl goes away.
 */
#include "Connectivity/ConnectivityQuantelixGtrm.h"

#include "Connectivity/Connection.h"
#include "Connectivity/ConnectivityManager.h"
#include "Connectivity/ConnectivityQuantelixGtrmImpl.h"
#include "brannovale.pb.h"
#include "cleaning/CleaningManager.h"
#include "cookbook/Cookbook.h"
#include "cookbook/CookbookManager.h"
#include "cooking/CookingManager.h"
#include "cooking/IndividualCookingManager.h"
#include "cooking/ParallelCookingManager.h"
#include "cooking/SprindoManager.h"
#include "core/AsyncTask.h"
#include "core/BaseScreenSwitcher.h"
#include "core/platform/Platform.h"
#include "core/SettingsGroup.h"
#include "core/SettingsInterface.h"
#include "core/TimerImplementation.h"
#include "errors/ErrorHandler.h"
#include "oven/Oven.h"
#include "oven/ShutdownManager.h"
#include "records/HaccpManager.h"

#include <QProcess>

#include <cmath>
#include <limits>

ConnectivityQuantelixGtrm::ConnectivityQuantelixGtrm(
    Oven* oven, ErrorHandler* errorHandler, CookingManager* cookingManager, CleaningManager* cleaningManager,
    ShutdownManager* shutdownManager, CookbookManager* cookbookManager, ParallelCookingManager* parallelCookingManager,
    IndividualCookingManager* individualCookingManager, SprindoManager* sprindoManager,
    BaseScreenSwitcher* screenSwitcher, HaccpManager* haccpManager, Connection* eventLink, Connection* requestLink,
    ConnectivityManager* manager)
    : ConnectivityModule(manager, nullptr)
    , d(new Impl(this, oven, errorHandler, cookingManager, cleaningManager, shutdownManager, cookbookManager,
                 parallelCookingManager, individualCookingManager, sprindoManager, screenSwitcher, haccpManager,
                 eventLink, requestLink))
{
    requestLink->setTimeout(RequestTimeoutSeconds);
    // nanomsg's own limit (1 MiB) would drop a large request unanswered.
    requestLink->setReceiveBufferSize(MaxRequestBytes);
    // The timer has to exist before the signals are connected, because the activity handlers start
    // and stop it without a null check.
    d->setTemperatureTimer(new TimerImplementation);
    d->connectSignals();
}

// Deleting the Impl waits for its request thread, so this call blocks until the work queued there
// is done.
ConnectivityQuantelixGtrm::~ConnectivityQuantelixGtrm()
{
    delete d;
}

// Decides whether the agent should run and leaves the switching to a background task. Without a
// manager or settings the agent counts as disabled, and the task then switches it off.
void ConnectivityQuantelixGtrm::init()
{
    bool enabled = false;
    ConnectivityManager* manager = getManager();
    if (SettingsInterface* settings = manager ? manager->getSettings() : nullptr) {
        // A setting that does not exist yet is written as false, so it can be found in the
        // settings from then on, and the agent stays off by default.
        Setting& setting = settings->getGroup(QStringLiteral("gtrm")).get(QStringLiteral("enabled"));
        if (setting.isValid())
            enabled = setting.toBool();
        else
            setting.setValue(false);
    }
    // The waits are copied so that the task captures plain values only. It runs on another thread
    // and may still be running when the module is gone, so it must not reach for the Impl.
    const int startWait = d->agentStartWaitMs;
    const int finishWait = d->agentFinishWaitMs;
    auto* task = new AsyncTask([enabled, startWait, finishWait] { Impl::switchAgent(enabled, startWait, finishWait); });
    task->start(manager ? manager->getBackgroundThread() : nullptr);
}

// Returns a stored flag about the cloud. It is separate from the activity of the link to the
// agent: the handlers for activation and loss do not set it themselves.
bool ConnectivityQuantelixGtrm::isGtrmConnectedToCloud() const
{
    return d->cloudConnected;
}

// Must be called before init(), which copies both values into its task; later changes do not reach
// a task already started.
void ConnectivityQuantelixGtrm::setAgentWaits(int startMs, int finishMs)
{
    d->agentStartWaitMs = startMs;
    d->agentFinishWaitMs = finishMs;
}

ConnectivityQuantelixGtrm::Impl::Impl(ConnectivityQuantelixGtrm* module, Oven* oven, ErrorHandler* errorHandler,
                                      CookingManager* cookingManager, CleaningManager* cleaningManager,
                                      ShutdownManager* shutdownManager, CookbookManager* cookbookManager,
                                      ParallelCookingManager* parallelCookingManager,
                                      IndividualCookingManager* individualCookingManager,
                                      SprindoManager* sprindoManager, BaseScreenSwitcher* screenSwitcher,
                                      HaccpManager* haccpManager, Connection* eventLink, Connection* requestLink)
    : module(module)
    , oven(oven)
    , errorHandler(errorHandler)
    , cookingManager(cookingManager)
    , cleaningManager(cleaningManager)
    , shutdownManager(shutdownManager)
    , cookbookManager(cookbookManager)
    , parallelCookingManager(parallelCookingManager)
    , individualCookingManager(individualCookingManager)
    , sprindoManager(sprindoManager)
    , screenSwitcher(screenSwitcher)
    , haccpManager(haccpManager)
    , eventLink(eventLink)
    , requestLink(requestLink)
{
    // The name is set before the start because Qt hands it to the system when the thread begins.
    m_requestThread.setObjectName(QStringLiteral("cloud requests"));
    m_requestThread.start();
}

ConnectivityQuantelixGtrm::Impl::~Impl()
{
    // What was queued there runs first; nothing is left half done.
    if (m_requestThread.isRunning()) {
        // The quit is queued as a task behind the work already waiting. Calling quit() directly
        // from here could end the thread's event loop with tasks still in the queue.
        auto* last = new AsyncTask([] { QThread::currentThread()->quit(); });
        last->start(&m_requestThread);
        // Destroying a QThread that is still running aborts the program, so the member may only go
        // after this wait.
        m_requestThread.wait();
    }
}

// Translates the oven's mode number into the cloud's enumeration: 1 gives CleaningMode, and a
// number outside 0 to 2 gives Unknown.
int ConnectivityQuantelixGtrm::Impl::operatingMode(int ovenMode)
{
    switch (ovenMode) {
    case 0:
        return cloud::CookingMode;
    case 1:
        return cloud::CleaningMode;
    case 2:
        return cloud::ServiceMode;
    default:
        return cloud::Unknown;
    }
}

// Derives the kind of cooking from the number of the screen shown, not from a running program.
// Screen 5 gives AutomatedCooking, and a screen not listed counts as no cooking.
int ConnectivityQuantelixGtrm::Impl::cookingType(int screen)
{
    switch (screen) {
    case 1: // Cooking
        return cloud::IndividualCooking;
    case 4: // Sprindo
        return cloud::SprindoCooking;
    case 5: // SprindoAutomated
        return cloud::AutomatedCooking;
    default: // Retherm and Cookbook too
        return cloud::NoCooking;
    }
}

// Turns a cooking mode into an algorithm number; an unknown mode gives 0. The numbers agree only
// for 1 to 3: Smoker is mode 4 but algorithm 7, and Retherm is mode 5 but algorithm 4.
int ConnectivityQuantelixGtrm::Impl::algoFromMode(int mode)
{
    switch (mode) {
    case 1: // Steam
        return 1;
    case 2: // Combi
        return 2;
    case 3: // Convection
        return 3;
    case 4: // Smoker
        return 7;
    case 5: // Retherm: a la carte
        return 4;
    default:
        return 0;
    }
}

// Undoes algoFromMode for modes 1 to 5, but not the other way round. Algorithm 6 becomes mode 5,
// which turns back into algorithm 4, so the retherm variant is lost on the way. An algorithm of 0
// also ends up as mode 5.
int ConnectivityQuantelixGtrm::Impl::modeFromAlgo(int algo)
{
    switch (algo) {
    case 1:
        return 1; // Steam
    case 2:
        return 2; // Combi
    case 3:
        return 3; // Convection
    case 7:
        return 4; // Smoker
    default:
        return 5; // Retherm, also for the automatic and message algorithms
    }
}

// Converts degrees to whole hundredths, cutting off any further fraction: 180.5 gives 18050. On
// false the target is left untouched, so the caller must check the result before using it.
bool ConnectivityQuantelixGtrm::Impl::hundredths(float degrees, int* value)
{
    // The range is tested on the float before the cast, because converting a float that does not
    // fit an int is undefined behaviour. NaN and infinity are refused by the same test.
    const float scaled = degrees * 100.0f;
    // 2^31 is exact as a float; anything at or beyond it does not fit.
    if (!std::isfinite(scaled) || scaled >= 2147483648.0f || scaled <= -2147483649.0f)
        return false;
    *value = static_cast<int>(scaled);
    return true;
}

// Takes the timer over as a child of the module and deletes the one before it. The new timer is
// not started here; that happens when the request link becomes active.
void ConnectivityQuantelixGtrm::Impl::setTemperatureTimer(Timer* timer)
{
    delete m_temperatureTimer;
    m_temperatureTimer = timer;
    timer->setParent(module);
    timer->setSingleShot(false);
    timer->setInterval(TemperatureIntervalMs);
    QObject::connect(timer, &Timer::timeout, module, [this] { publishTemperatures(); });
}

// To be called once: a second call would connect everything again and publish each event twice.
// The module is the context of each connection, so all of them end with it.
void ConnectivityQuantelixGtrm::Impl::connectSignals()
{
    // Direct connections in this order: each event is built inside its
    // source's emission, after the handlers connected before (the HACCP
    // recorder's, the model's screen handler).
    auto* m = module;
    // The recorder is optional; without one no HACCP entries are published.
    if (haccpManager)
        QObject::connect(haccpManager, &HaccpManager::log, m,
                         [this](const QString& event, const QString& data) { publishHaccp(event, data); });
    QObject::connect(oven, &Oven::doorOpened, m, [this] { publishOven(cloud::OvenEvent::DoorOpened); });
    QObject::connect(oven, &Oven::doorClosed, m, [this] { publishOven(cloud::OvenEvent::DoorClosed); });
    QObject::connect(errorHandler, &ErrorHandler::errorDetected, m, [this](const Error& error, bool recoverable) {
        publishError(error.getMainCode(), error.getSubCode1(), error.getSubCode2(), error.getSubCode3(), recoverable,
                     cloud::ErrorEvent::Occured);
    });
    // The signal for a cleared error says nothing about recoverability, so false is sent in that
    // place.
    QObject::connect(errorHandler, &ErrorHandler::errorCleared, m, [this](const Error& error) {
        publishError(error.getMainCode(), error.getSubCode1(), error.getSubCode2(), error.getSubCode3(), false,
                     cloud::ErrorEvent::Resolved);
    });
    QObject::connect(shutdownManager, &ShutdownManager::ovenShutdownRequested, m,
                     [this] { publishOven(cloud::OvenEvent::PowerOff); });
    QObject::connect(cleaningManager, &CleaningManager::cleaningStarted, m,
                     [this] { publishCleaning(cloud::CleaningEvent::Started); });
    QObject::connect(cleaningManager, &CleaningManager::cleaningFinished, m,
                     [this] { publishCleaning(cloud::CleaningEvent::Finished); });
    QObject::connect(cleaningManager, &CleaningManager::cleaningCanceled, m,
                     [this] { publishCleaning(cloud::CleaningEvent::Canceled); });

    // Individual and parallel cooking publish the same cooking events, so the event kind alone
    // does not tell which manager it came from.
    auto* individual = individualCookingManager;
    QObject::connect(individual, &IndividualCookingManager::cookingStarted, m,
                     [this] { publishCooking(cloud::CookingEvent::Started); });
    QObject::connect(individual, &IndividualCookingManager::cookingFinished, m,
                     [this] { publishCooking(cloud::CookingEvent::Finished); });
    QObject::connect(individual, &IndividualCookingManager::cookingFinishedConfirmed, m,
                     [this] { publishCooking(cloud::CookingEvent::Confirmed); });
    QObject::connect(individual, &IndividualCookingManager::cookingCanceled, m,
                     [this] { publishCooking(cloud::CookingEvent::Canceled); });
    // Individual cooking reports a change of its recipe, and this goes out as a step change.
    QObject::connect(individual, &IndividualCookingManager::cookingRecipeChanged, m,
                     [this] { publishCooking(cloud::CookingEvent::StepChanged); });
    // Preheating is taken from the cooking manager, not from the individual or parallel manager.
    QObject::connect(cookingManager, &CookingManager::prestepStarted, m,
                     [this] { publishCooking(cloud::CookingEvent::Preheat); });
    QObject::connect(cookingManager, &CookingManager::prestepFinished, m,
                     [this] { publishCooking(cloud::CookingEvent::PreheatFinished); });

    auto* parallel = parallelCookingManager;
    QObject::connect(parallel, &ParallelCookingManager::cookingStarted, m,
                     [this] { publishCooking(cloud::CookingEvent::Started); });
    QObject::connect(parallel, &ParallelCookingManager::cookingFinished, m,
                     [this] { publishCooking(cloud::CookingEvent::Finished); });
    QObject::connect(parallel, &ParallelCookingManager::cookingFinishedConfirmed, m,
                     [this] { publishCooking(cloud::CookingEvent::Confirmed); });
    // The parallel manager's signal for a stopped program corresponds to the individual manager's
    // cancel, and both go out as Canceled.
    QObject::connect(parallel, &ParallelCookingManager::cookingStopped, m,
                     [this] { publishCooking(cloud::CookingEvent::Canceled); });
    QObject::connect(parallel, &ParallelCookingManager::trayCanceled, m,
                     [this](int tray) { publishUser(cloud::UserEvent::TrayCanceled, tray, QString()); });
    QObject::connect(parallel, &ParallelCookingManager::trayFinished, m,
                     [this](int tray) { publishTrayFinished(tray); });

    auto* sprindo = sprindoManager;
    QObject::connect(sprindo, &SprindoManager::trayLoaded, m, [this](int tray, const QString& name) {
        publishUser(cloud::UserEvent::TrayLoaded, tray, name);
    });
    // A tray whose recipe does not fit is still announced as loaded, under the recipe's name. The
    // signal carries only the id, so the name is looked up first, and an unknown id publishes
    // nothing.
    QObject::connect(sprindo, &SprindoManager::trayRecipeIncompatible, m, [this](int tray, const QString& id) {
        // Only a recipe of the current cookbook is announced.
        if (const Recipe* recipe = cookbookManager->getCurrentCookbook()->getRecipeById(id))
            publishUser(cloud::UserEvent::TrayLoaded, tray, recipe->getName());
    });
    QObject::connect(sprindo, &SprindoManager::trayUnloaded, m,
                     [this](int tray) { publishUser(cloud::UserEvent::TrayUnloaded, tray, QString()); });
    QObject::connect(sprindo, &SprindoManager::readyForCooking, m,
                     [this] { publishCooking(cloud::CookingEvent::ReadyForLoading); });
    // The end of readiness is published as sleep mode, the counterpart to ReadyForLoading above.
    QObject::connect(sprindo, &SprindoManager::noLongerReadyForCooking, m,
                     [this] { publishCooking(cloud::CookingEvent::SleepMode); });

    QObject::connect(screenSwitcher, &BaseScreenSwitcher::screenChanged, m,
                     [this](int screen) { publishModeChange(screen); });
    QObject::connect(cookbookManager, &CookbookManager::cookbookUpdated, m, [this] { publishCookbookUpdated(); });
    // The module listens to its own signal here, so whoever emits it causes the event. The -1
    // stands for no tray.
    QObject::connect(m, &ConnectivityQuantelixGtrm::messageConfirmed, m,
                     [this] { publishUser(cloud::UserEvent::MessageConfirmed, -1, QString()); });

    // The bytes are valid only during the emission, so whatever handleRequest needs later it has
    // to keep itself.
    QObject::connect(requestLink, &Connection::messageReceived, m,
                     [this](const char* data, size_t length) { handleRequest(data, length); });
    // Only the request link is watched for activity; the event link has no handlers here.
    QObject::connect(requestLink, &Connection::communicationActivated, m, [this] { onActivated(); });
    QObject::connect(requestLink, &Connection::communicationReactivated, m, [this] { onReactivated(); });
    QObject::connect(requestLink, &Connection::communicationLost, m, [this] { onLost(); });
}

// Runs when the peer first shows itself. PowerOn is published here and not in onReactivated, so an
// interruption of the link does not look like a restart of the oven. The module's listeners hear
// of the connection before the event goes out.
void ConnectivityQuantelixGtrm::Impl::onActivated()
{
    m_temperatureTimer->start();
    emit module->connectionActivated();
    publishOven(cloud::OvenEvent::PowerOn);
}

void ConnectivityQuantelixGtrm::Impl::onReactivated()
{
    m_temperatureTimer->start();
    emit module->connectionReactivated();
}

// Stops the temperature events while the peer is silent; onReactivated starts them again.
void ConnectivityQuantelixGtrm::Impl::onLost()
{
    m_temperatureTimer->stop();
    emit module->connectionLost();
}

// Blocks its thread for up to both waits, twice, so it belongs on a background thread. It uses
// nothing but its arguments and asks for the current state first, so the service is changed only
// when it differs from the setting.
void ConnectivityQuantelixGtrm::Impl::switchAgent(bool enabled, int startWaitMs, int finishWaitMs)
{
    const QString systemctl = Platform::command(QStringLiteral("/bin/systemctl"));
    QString state;
    {
        QProcess query;
        query.start(systemctl, {QStringLiteral("is-enabled"), QStringLiteral("gtrm")});
        query.waitForStarted(startWaitMs);
        query.waitForFinished(finishWaitMs);
        // The command ends its output with a line break, which trimming removes so that the
        // comparison below can match. If the query fails or times out before printing, the text is
        // empty and matches neither state, so the change is made anyway.
        state = QString::fromUtf8(query.readAllStandardOutput()).trimmed();
        // A command still running is ended here, with the process object.
    }
    const QString wanted = enabled ? QStringLiteral("enabled") : QStringLiteral("disabled");
    // Only the enabled state is compared, not whether the service is running at the moment.
    if (state == wanted)
        return;
    QProcess change;
    // With --now the service is also started or stopped at once; without it the change would take
    // effect only at the next boot.
    change.start(systemctl, {enabled ? QStringLiteral("enable") : QStringLiteral("disable"), QStringLiteral("gtrm"),
                             QStringLiteral("--now")});
    change.waitForStarted(startWaitMs);
    // The exit code is not looked at. A command still running after the wait is killed when the
    // process object goes out of scope.
    change.waitForFinished(finishWaitMs);
}
