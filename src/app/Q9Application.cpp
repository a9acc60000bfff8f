/*
 * Assembles the whole program in one constructor: it picks the transport to the control board,
 * builds the managers on top of the link, gives them to the model, then builds the view with its
 * controllers and loads the QML. The order follows the dependencies, since objects are passed to
 * the constructors of later ones. After the load come the connections that join subsystems which
 * do not know each other, such as the cloud module and the error dialog. The edition is consulted
 * at set points along the way, and the accessors at the end hand out the assembled model.
 */
#include "app/Q9Application.h"

#include "app/DebugPanelViewController.h"
#include "app/DummyViewController.h"
#include "app/MainView.h"
#include "app/OvenUseNotices.h"
#include "app/Q9StandardEdition.h"
#include "app/Q9Model.h"
#include "app/Q9Options.h"
#include "cleaning/CleaningManager.h"
#include "cleaning/CleaningViewController.h"
#include "cleaning/UserCleaningProfileScheduler.h"
#include "Connectivity/Connection.h"
#include "Connectivity/ConnectivityFinalCheckQuantelix.h"
#include "Connectivity/ConnectivityManager.h"
#include "Connectivity/ConnectivityQuantelixGtrm.h"
#include "Connectivity/ConnectivityViewController.h"
#include "Connectivity/PeerText.h"
#include "cookbook/CookbookImageProvider.h"
#include "cookbook/CookbookManagerImplementation.h"
#include "cookbook/CookbookSaveReporter.h"
#include "cookbook/CookbookViewController.h"
#include "cooking/CookingManagerImplementation.h"
#include "cooking/CookingViewController.h"
#include "cooking/IndividualCookingManagerImplementation.h"
#include "cooking/ParallelCookingManagerImplementation.h"
#include "cooking/SimpleTrayManagerImplementation.h"
#include "cooking/SprindoAutomatedViewController.h"
#include "cooking/SprindoManager.h"
#include "cooking/SprindoViewController.h"
#include "cooking/StepListViewController.h"
#include "cooking/TrayViewController.h"
#include "cooking/WarmstartCooking.h"
#include "core/MoviesViewController.h"
#include "core/nncc/nnexcept.h"
#include "core/nncc/socket_types.h"
#include "core/NotificationManager.h"
#include "core/NotificationViewController.h"
#include "core/OvenSound.h"
#include "core/PasswordViewController.h"
#include "core/platform/Platform.h"
#include "core/Q9ScreenSwitcher.h"
#include "core/SDCardCheck.h"
#include "core/Screenshot.h"
#include "core/SettingsInterface.h"
#include "core/SoundPlayerAplay.h"
#include "core/SoundSettingsViewController.h"
#include "core/SoundViewController.h"
#include "core/TaskNotification.h"
#include "core/UsbMonitor.h"
#include "core/UserManager.h"
#include "core/VideoPlayerGStreamer.h"
#include "errors/ErrorHandlerImplementation.h"
#include "errors/ErrorHandlerViewController.h"
#include "errors/StandardLimiters.h"
#include "keyboard/KeyboardViewController.h"
#include "oven/OvenImplementation.h"
#include "oven/OvenUse.h"
#include "oven/OvenViewController.h"
#include "oven/ShutdownManagerImplementation.h"
#include "ovenconfig/OvenConfigManagerImplementation.h"
#include "ovenconfig/OvenConfigViewController.h"
#include "records/HaccpManager.h"
#include "records/ImportExportManager.h"
#include "records/ImportExportViewController.h"
#include "service/FanStatusViewController.h"
#include "service/FinalCheckQXViewController.h"
#include "service/GasStatusViewController.h"
#include "service/ServiceManagerImplementation.h"
#include "service/ServiceViewController.h"
#include "settings/LocaleViewController.h"
#include "settings/NetworkManager.h"
#include "settings/NetworkManagerViewController.h"
#include "settings/TimeZoneManager.h"
#include "settings/Translator.h"
#include "settings/WifiManager.h"
#include "settings/WifiViewController.h"
#include "settings/UserSettingsViewController.h"
#include "sib/BlockingNanoModbus.h"
#include "sib/LibModbusMaster.h"
#include "sib/SIBCommunication.h"
#include "sib/SIBCommunicationImplementation.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>

#include <nanomsg/nn.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kSlaveId = 1;
constexpr int kSimulatorPort = 2345;
constexpr int kDemoDoorPort = 2346;

// The camera link listens on every address. Development and tests move it to
// an address of their own, so that programs on one machine do not clash.
std::string cameraLinkAddress()
{
    // The variable replaces the whole address, scheme and port included, while the one for the
    // cloud links below replaces the host alone.
    return qEnvironmentVariable("KAVREL_CAMERA_LINK", QStringLiteral("tcp://*:45680")).toStdString();
}

// The cloud agent runs on the panel's board: its links listen on the loopback
// address only. Tests move them to a loopback address of their own.
std::string cloudLinkAddress(int port)
{
    const QString host = qEnvironmentVariable("KAVREL_CLOUD_HOST", QStringLiteral("127.0.0.1"));
    return QStringLiteral("tcp://%1:%2").arg(host).arg(port).toStdString();
}

// Both ports are combined with the same host, so they must differ, or the second bind fails.
constexpr int kCloudEventPort = 45678;
constexpr int kCloudRequestPort = 45679;

// A failed bind ends the start; say which link could not listen.
void bindLink(Connection* connection, const char* what, const std::string& address)
{
    try {
        connection->bind(address);
    } catch (const nncc::nnexcept& e) {
        // Most likely another program holds the port.
        std::fprintf(stderr, "%s: cannot bind %s: %s\n", what, address.c_str(), nn_strerror(e.get_errorcode()));
        // Rethrown unchanged, so the constructor is left at the failing link and no half-connected
        // application comes into being.
        throw;
    }
}

const char* const kSoftwareVersion = "0.3.6";
// The macro marks the text for the translation tools and translates nothing here. Its context,
// BaseApplication, must stay the same as the one given to translate() where the message is shown,
// or the lookup finds no translation. %1 receives whole minutes.
const char* const kBlackOutMessage =
    QT_TRANSLATE_NOOP("BaseApplication", "Blackout Duration Exceeded\nPlease Remove Food!\nCooking Interrupted for %1 Minutes");
const char* const kHardwareVersion = "2.0";

// The main program's edition holds no state: one serves every application.
Q9Edition& standardEdition()
{
    // Built at the first call and kept until the program exits, which is how the rule that an
    // edition outlives its application is met here.
    static Q9StandardEdition edition;
    return edition;
}

} // namespace

Q9Application::Q9Application(SettingsInterface* settings, const Q9Options& options)
    : Q9Application(settings, options, standardEdition())
{
}

// The settings are dereferenced at once, so they must not be null. The edition is called in this
// order: isCompact(), createCleaningManager(), addManagers(), addViewControllers(),
// prepareEngine(). An edition may therefore rely on its cleaning service existing when its
// managers and controllers are added.
Q9Application::Q9Application(SettingsInterface* settings, const Q9Options& options, Q9Edition& edition)
    : BaseApplication(settings, nullptr)
{
    const bool demoMode = settings->get(QStringLiteral("system.demoMode")).toBool();
    QString host = settings->get(QStringLiteral("system.demoModeIp")).toString();
    // The host serves twice: for the simulator's address here and, in demo mode, for the door
    // address given to the dummy controller further down.
    if (host.isEmpty())
        host = QStringLiteral("127.0.0.1");

    // Control-board transport: the simulator in simulation or demo mode, the
    // serial line otherwise. The simulator host must be an IP address.
    std::unique_ptr<BlockingModbusMaster> transport;
    if (options.getSibSimulation() || demoMode) {
        const std::string address = BlockingNanoModbus::simulatorAddress(host);
        // An empty result means the host could not be used. It is reported on standard error,
        // because the supervisor reads standard output for its power commands, and the start goes
        // on.
        if (address.empty())
            std::fprintf(stderr, "system.demoModeIp \"%s\" is not an IP address\n", qPrintable(host));
        transport = std::make_unique<BlockingNanoModbus>(address, kSlaveId);
    } else {
        transport = std::make_unique<LibModbusMaster>(options.getComPortConfig(), kSlaveId);
    }

    auto* usb = new UsbMonitor(Platform::path(QStringLiteral("/media/usbstorage/sda1")), this);
    // The transport is moved into the implementation, so the local pointer is empty from here on.
    // The managers below reach the board through this link, whichever transport was chosen.
    auto* link = new SIBCommunication(new SIBCommunicationImplementation(std::move(transport)), this);

    // Built from the bottom up: the oven needs the configuration and shutdown managers, the
    // cooking managers need the oven, and the warm start needs the cooking managers. Moving a line
    // above one of its arguments passes an uninitialised pointer or does not compile. Objects made
    // without a parent are handed to the model later, through its parts or through addManager().
    auto* shutdownManager = new ShutdownManagerImplementation(link);
    auto* ovenConfigManager = new OvenConfigManagerImplementation(link, edition.isCompact(), nullptr);
    auto* oven = new OvenImplementation(*ovenConfigManager, *link, *shutdownManager);
    auto* errorHandler = new ErrorHandlerImplementation(link, nullptr);
    auto* cookbookManager = new CookbookManagerImplementation(nullptr);
    auto* cookingManager = new CookingManagerImplementation(oven, link, errorHandler, nullptr);
    auto* individualCookingManager =
        new IndividualCookingManagerImplementation(*cookbookManager, *cookingManager, *oven, nullptr);
    auto* trayManager = new SimpleTrayManagerImplementation(oven, cookingManager, this);
    auto* parallelCookingManager =
        new ParallelCookingManagerImplementation(cookingManager, cookbookManager, oven, errorHandler, nullptr);
    // The edition chooses the cleaning service, and it must return one: the pointer is used below
    // without a null check.
    CleaningManager* cleaningManager = edition.createCleaningManager(oven, link, errorHandler);
    auto* screenSwitcher = new Q9ScreenSwitcher(nullptr);
    auto* soundPlayer = new SoundPlayerAplay(this);
    auto* ovenSound = new OvenSound(soundPlayer, nullptr);
    auto* translator = new Translator(this);
    auto* serviceManager = new ServiceManagerImplementation(link, oven, nullptr);
    auto* sdCardCheck = new SDCardCheck(Platform::path(QStringLiteral("/media/mmcblk0p1")), this);
    auto* notificationManager = new NotificationManager(ovenSound, this);
    // The notification manager knows nothing of the oven. It asks for the buzzer by signal, and
    // this connection carries the request there.
    connect(notificationManager, &NotificationManager::signalTowerBuzzerRequested, oven, &Oven::setSignalTowerBuzzer);
    // No pointer is kept, because nothing below calls the reporter. Its parent, the application,
    // deletes it.
    new CookbookSaveReporter(*cookbookManager, *notificationManager, this);
    auto* sprindoManager = new SprindoManager(parallelCookingManager, errorHandler, nullptr);
    auto* warmstart = new WarmstartCooking(individualCookingManager, trayManager, parallelCookingManager,
                                           sprindoManager, oven);
    auto* userManager = new UserManager(screenSwitcher, nullptr);

    // A cooking and a cleaning never share the oven: each side tells whether
    // it holds it, and every start of the other asks first.
    auto* ovenUse = new OvenUse(this);
    // Preparing counts as holding the oven: a parallel cooking that has not begun but is being
    // prepared already keeps a cleaning out. The managers and the OvenUse object have different
    // owners, so QPointer is used: once a manager is deleted its pointer reads null, and that
    // manager counts as not holding the oven.
    ovenUse->setHolds(OvenUse::Cooking, [cooking = QPointer<CookingManagerImplementation>(cookingManager),
                                         parallel = QPointer<ParallelCookingManagerImplementation>(
                                             parallelCookingManager)] {
        return (cooking && cooking->holdsOven()) || (parallel && (parallel->isCooking() || parallel->isPreparing()));
    });
    ovenUse->setHolds(OvenUse::Cleaning, [cleaning = QPointer<CleaningManager>(cleaningManager)] {
        return cleaning && cleaning->holdsOven();
    });
    // Handed over after both answers are set, so that the first start either side asks about is
    // judged with both known.
    cookingManager->setOvenUse(ovenUse);
    cleaningManager->setOvenUse(ovenUse);
    // A refused cleaning leads to the cooking page the cook was on last: every
    // cooking runs from one, a resumed one too.
    auto lastCookingScreen = std::make_shared<int>(-1);
    // The value is shared because two lambdas need it after the constructor has returned: this one
    // writes it, the one for the notices reads it. Other screens leave it alone. Example: Retherm,
    // then Main, then a refused cleaning still leads back to Retherm.
    connect(screenSwitcher, &BaseScreenSwitcher::screenChanged, this, [lastCookingScreen](int screen) {
        if (screen == Q9ScreenSwitcher::Cooking || screen == Q9ScreenSwitcher::Retherm
            || screen == Q9ScreenSwitcher::Sprindo || screen == Q9ScreenSwitcher::SprindoAutomated)
            *lastCookingScreen = screen;
    });
    auto* notices = new OvenUseNotices(*ovenUse, *notificationManager, *userManager,
                                       [lastCookingScreen, cookingManager] {
                                           // The value is still -1 when no cooking page has been
                                           // shown in this run. The page is then derived from the
                                           // recipe that is being cooked.
                                           return *lastCookingScreen >= 0
                                               ? *lastCookingScreen
                                               : SprindoViewController::cookingScreenOf(
                                                   cookingManager->getCurrentRecipe());
                                       },
                                       ovenUse);
    // A finished cleaning keeps the oven until the cook confirms its end. This answer picks the
    // notice that asks for the confirmation; in the other states the notice says that a cleaning
    // is running.
    notices->setCleaningEnded(
        [cleaningManager] { return cleaningManager->getCleaningState() == CleaningManager::Finished; });

    // The model's constructor takes the managers as one set, so the structure must be complete
    // before the model is created. A new manager needs a line here if the model works with it by
    // name, or an addManager() call below if not.
    Q9Model::Parts parts;
    parts.link = link;
    parts.oven = oven;
    parts.ovenConfigManager = ovenConfigManager;
    parts.errorHandler = errorHandler;
    parts.cookbookManager = cookbookManager;
    parts.cookingManager = cookingManager;
    parts.individualCookingManager = individualCookingManager;
    parts.trayManager = trayManager;
    parts.parallelCookingManager = parallelCookingManager;
    parts.sprindoManager = sprindoManager;
    parts.cleaningManager = cleaningManager;
    parts.screenSwitcher = screenSwitcher;
    parts.userManager = userManager;
    parts.sdCardCheck = sdCardCheck;
    parts.notificationManager = notificationManager;
    parts.translator = translator;
    parts.serviceManager = serviceManager;
    parts.warmstart = warmstart;
    parts.shutdownManager = shutdownManager;
    auto* model = new Q9Model(parts);
    setModel(model);

    // The managers added from here on, the edition's included, must all be in before
    // model->reconfigure() is called, since that call applies the settings to the model as it
    // stands then. sprindoManager is added as well as being one of the parts.
    model->addManager(new UserCleaningProfileScheduler(cleaningManager, notificationManager, nullptr));
    model->addManager(sprindoManager);
    model->addManager(ovenSound);
    auto* networkManager = new NetworkManager();
    model->addManager(networkManager);
    auto* timeZoneManager = new TimeZoneManager(nullptr);
    model->addManager(timeZoneManager);
    // Real timers and clock; the stick's folder, where the USB export with
    // clearing writes, so a clearing cut there is finished at a later start.
    auto* haccpManager = new HaccpManager(oven, individualCookingManager, sprindoManager, parallelCookingManager,
                                          cookingManager, screenSwitcher, cleaningManager, errorHandler,
                                          shutdownManager, nullptr, nullptr, {}, nullptr, usb->getMountPoint());
    model->addManager(haccpManager);
    // The board may cut the power as soon as the panel says it is ready: the
    // shutdown record, and every record before it, is on the disk first.
    shutdownManager->setRecordsGate([haccp = QPointer<HaccpManager>(haccpManager)](std::function<void(bool)> done) {
        // The shutdown waits for the answer, so done must be called on both paths. With a record
        // manager the callback moves into syncHandedOver(), which answers when it is through. Once
        // the manager is gone the answer is false at once: nothing confirms the records, but the
        // shutdown is not left waiting for a reply.
        if (haccp)
            haccp->syncHandedOver(std::move(done));
        else
            done(false);
    });

    auto* connectivityManager = new ConnectivityManager(nullptr);
    model->addManager(connectivityManager);
    // The cloud agent's event (PUB) and request (REP) links, then the camera
    // link: the camera module is a board of its own, reached over the network.
    auto* publish = new Connection(std::make_unique<nncc::publish_socket>(), connectivityManager);
    // A PUB socket can send but not receive, so this connection must not be read from.
    publish->setWriteOnly(true);
    bindLink(publish, "cloud event link", cloudLinkAddress(kCloudEventPort));
    // A REP socket answers the request it received last, so requests are handled one at a time,
    // each with its reply.
    auto* reply = new Connection(std::make_unique<nncc::reply_socket>(), connectivityManager);
    bindLink(reply, "cloud request link", cloudLinkAddress(kCloudRequestPort));
    auto* pair = new Connection(std::make_unique<nncc::pair_socket>(), connectivityManager);
    bindLink(pair, "camera link", cameraLinkAddress());
    // Sending on a PAIR socket waits while no peer is connected. Without this setting, an absent
    // camera module could hold up the thread that sends to it.
    pair->setNonBlockingSend(true);
    pair->setReceiveBufferSize(4000000);
    // The connections are added after all three have been bound. If one bind throws, the manager
    // has not been given any of them.
    connectivityManager->addConnection(publish);
    connectivityManager->addConnection(reply);
    connectivityManager->addConnection(pair);
    // The cloud module gets the publish and reply links, the final check module below gets the
    // camera link. Each link is thus used by one module, and the order of the constructor
    // arguments decides which.
    auto* cloudModule = new ConnectivityQuantelixGtrm(
        oven, errorHandler, cookingManager, cleaningManager, shutdownManager, cookbookManager, parallelCookingManager,
        individualCookingManager, sprindoManager, screenSwitcher, haccpManager, publish, reply, connectivityManager);
    connectivityManager->addModule(cloudModule);
    auto* finalCheckModule = new ConnectivityFinalCheckQuantelix(pair, connectivityManager);
    connectivityManager->addModule(finalCheckModule);
    // The supervisor reads standard output for its power commands: the
    // camera's texts go on this line only, cut short, never on one of their own.
    connect(finalCheckModule, &ConnectivityFinalCheckQuantelix::versionResponse, this,
            [](const QString& aiVersion, const QString& publicVersion) {
                // The line is put together first and written by one call, so that output from
                // elsewhere does not land in the middle of it. Example: the versions 1.4 and 2.0
                // appear after the label as "1.4 + 2.0".
                const QByteArray line = "quantelix versions :" + PeerText::forLine(aiVersion).toUtf8() + " + "
                    + PeerText::forLine(publicVersion).toUtf8() + '\n';
                std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
                // Standard output is buffered in blocks when it goes to a pipe. Without the flush
                // the reader would see the line only once the buffer fills or the program ends.
                std::fflush(stdout);
            });
    auto* wifiManager = new WifiManager(nullptr);
    model->addManager(wifiManager);
    auto* importExportManager = new ImportExportManager(usb, cookbookManager, haccpManager, nullptr);
    model->addManager(importExportManager);
    // The edition's managers come last, when all the common ones exist, and still before the
    // settings are applied.
    edition.addManagers(*model);

    // Set before reconfigure(), so the oven knows the panel's version by the time the settings are
    // applied.
    oven->setUiVersion(SibAdapter::Version(kSoftwareVersion, kHardwareVersion));
    model->reconfigure(*settings);

    auto* view = new MainView();
    setView(view);
    // The geometry from the options is set before loadQml(), so the QML is created with the final
    // values in place.
    view->setRotation(options.getRotation());
    view->setSystemWidth(options.getWidth());
    view->setSystemHeight(options.getHeight());
    view->setFlip(options.getFlip());

    auto* screenshot = new Screenshot(*view, Platform::path(QStringLiteral("/media/usbstorage/sda1/screenshots")));
    // The view becomes the parent, so the screenshot object, which holds a reference to the view,
    // is deleted with it.
    screenshot->setParent(view);
    screenshot->registerContextProperty();

    // The view controllers, in the order they are built; the view adopts them.
    view->addViewController(QStringLiteral("cookbookViewController"),
                            new CookbookViewController(*cookbookManager, Platform::path(QStringLiteral("/media/usbstorage/sda1"))));
    // Each controller is registered under a string name before the QML is loaded. Those kept in a
    // local variable are needed again after their creation, for a setter, by another controller or
    // in a connection near the end.
    view->addViewController(QStringLiteral("stepListViewController"),
                            new StepListViewController(individualCookingManager));
    auto* cookingViewController =
        new CookingViewController(oven, individualCookingManager, cookingManager, notificationManager);
    view->addViewController(QStringLiteral("cookingViewController"), cookingViewController);
    view->addViewController(QStringLiteral("trayViewController"), new TrayViewController(trayManager, cookingManager));
    auto* cleaningViewController = new CleaningViewController(cleaningManager);
    // A service cancel checks the level natively.
    cleaningViewController->setUserManager(userManager);
    view->addViewController(QStringLiteral("cleaningViewController"), cleaningViewController);
    auto* errorHandlerViewController = new ErrorHandlerViewController(errorHandler);
    view->addViewController(QStringLiteral("errorHandlerViewController"), errorHandlerViewController);
    view->addViewController(QStringLiteral("soundSettingsViewController"), new SoundSettingsViewController(ovenSound));
    view->addViewController(QStringLiteral("soundViewController"), new SoundViewController(ovenSound));
    auto* keyboardViewController = new KeyboardViewController(translator, nullptr);
    keyboardViewController->setTarget(view);
    view->addViewController(QStringLiteral("keyboardViewController"), keyboardViewController);
    // Kept in a variable because the user settings controller takes it, together with the oven
    // configuration controller. Both must therefore be created before that one.
    auto* networkManagerViewController = new NetworkManagerViewController(networkManager);
    view->addViewController(QStringLiteral("networkManagerViewController"), networkManagerViewController);
    view->addViewController(QStringLiteral("localeViewController"),
                            new LocaleViewController(timeZoneManager, translator));
    view->addViewController(QStringLiteral("passwordViewController"), new PasswordViewController(userManager));
    auto* ovenConfigViewController = new OvenConfigViewController(ovenConfigManager);
    // Edits of configuration words and tunables check the level natively.
    ovenConfigViewController->setUserManager(userManager);
    view->addViewController(QStringLiteral("ovenConfigViewController"), ovenConfigViewController);
    auto* videoPlayer = new VideoPlayerGStreamer(this);
    view->addViewController(QStringLiteral("moviesViewController"), new MoviesViewController(videoPlayer));
    view->addViewController(QStringLiteral("ovenViewController"), new OvenViewController(*oven));
    // The service controller below takes this object, so the two cannot change places.
    auto* notificationViewController = new NotificationViewController(notificationManager, model->getTaskNotification());
    view->addViewController(QStringLiteral("notification"), notificationViewController);
    view->addViewController(QStringLiteral("serviceViewController"),
                            new ServiceViewController(serviceManager, notificationViewController));
    view->addViewController(QStringLiteral("dbgPanel"), new DebugPanelViewController(*oven));
    auto* automatedCookingViewController =
        new SprindoAutomatedViewController(parallelCookingManager, sprindoManager, oven, notificationManager);
    view->addViewController(QStringLiteral("automatedCookingViewController"), automatedCookingViewController);
    auto* sprindoViewController =
        new SprindoViewController(parallelCookingManager, sprindoManager, oven, notificationManager);
    view->addViewController(QStringLiteral("sprindoViewController"), sprindoViewController);
    view->addViewController(QStringLiteral("importExportViewController"),
                            new ImportExportViewController(importExportManager));
    // The user settings read the live network values when their screen is
    // entered.
    auto* userSettingsViewController = new UserSettingsViewController(
        userManager, ovenConfigManager, networkManagerViewController, ovenConfigViewController);
    view->addViewController(QStringLiteral("userSettingsViewController"), userSettingsViewController);
    view->addViewController(QStringLiteral("gasStatusViewController"), new GasStatusViewController(link));
    view->addViewController(QStringLiteral("fanStatusViewController"), new FanStatusViewController(link));
    view->addViewController(QStringLiteral("finalCheckQXViewController"),
                            new FinalCheckQXViewController(finalCheckModule, oven, usb, notificationManager));
    view->addViewController(QStringLiteral("wifiViewController"), new WifiViewController(wifiManager));
    view->addViewController(QStringLiteral("connectivityViewController"), new ConnectivityViewController(cloudModule));
    DummyViewController* dummy = demoMode
        ? new DummyViewController("tcp://" + host.toStdString() + ":" + std::to_string(kDemoDoorPort))
        : new DummyViewController();
    view->addViewController(QStringLiteral("dummyViewController"), dummy);
    edition.addViewControllers(*view);

    view->addProperty(QStringLiteral("tro"), translator);
    view->addProperty(QStringLiteral("screenSwitcher"), screenSwitcher);
    view->addProperty(QStringLiteral("usb"), usb);

    // Called when all controllers are registered, the edition's too, and before the QML is loaded,
    // so the first screen is built from the configured values.
    view->reconfigure(*settings);

    QQmlEngine* engine = view->engine();
    engine->addImageProvider(QStringLiteral("cookbook"), new CookbookImageProvider());
    QQmlContext* context = view->rootContext();
    context->setContextProperty(QStringLiteral("cookbookPrefix"), QStringLiteral("image://cookbook/"));
    context->setContextProperty(QStringLiteral("sw_rev"), QString());
    engine->addImportPath(QStringLiteral("qrc:/"));
    engine->addImportPath(QStringLiteral("qrc:///"));
    // The resuming dialog waits for an interrupted cooking or cleaning.
    // Whether a cleaning is resumed depends on the oven's configuration, not
    // known yet: the boot decides it (below).
    context->setContextProperty(QStringLiteral("warmstartDetected"), warmstart->isDetected());
    context->setContextProperty(QStringLiteral("systemFont"), QStringLiteral("Noto Sans"));

    edition.prepareEngine(*engine);
    // Names that the QML uses while it loads must be set above this line; a binding evaluated
    // earlier would find them undefined. The connections below are made after the load, so signals
    // sent during it do not reach them. The listener that remembers the last cooking page is
    // connected earlier and does see screen changes made by then.
    view->loadQml(QUrl(QStringLiteral("qrc:/Main.qml")));

    // Cross-subsystem connections: the cloud module's messages and errors,
    // the recently used cooking mode and the black-out message.
    connect(cloudModule, &ConnectivityQuantelixGtrm::showMessageRequested, errorHandlerViewController,
            &ErrorHandlerViewController::showMessageRequested);
    // The way back for the messages above: when the user confirms one, the cloud module is told.
    connect(errorHandlerViewController, &ErrorHandlerViewController::messageConfirmed, cloudModule,
            &ConnectivityQuantelixGtrm::messageConfirmed);
    connect(cloudModule, &ConnectivityQuantelixGtrm::errorReceived, sprindoManager,
            &SprindoManager::handleExternalError);
    // The four numbers identify the error and must be the same as in the handler for the
    // reactivated connection below. If they differed, the error would stay active after the
    // connection had come back.
    connect(cloudModule, &ConnectivityQuantelixGtrm::connectionLost, errorHandler,
            [errorHandler] { errorHandler->createError(40, 99, 1, 0); });
    connect(cloudModule, &ConnectivityQuantelixGtrm::connectionReactivated, errorHandler,
            [errorHandler] { errorHandler->clearError(40, 99, 1, 0); });
    // The cooking mode used last chooses the first screen at the next boot.
    connect(cookingViewController, &BaseViewController::screenEntered, warmstart,
            [warmstart] { warmstart->setRecentlyUsedMode(WarmstartCooking::Individual); });
    connect(sprindoViewController, &BaseViewController::screenEntered, warmstart,
            [warmstart] { warmstart->setRecentlyUsedMode(WarmstartCooking::Sprindo); });
    connect(automatedCookingViewController, &BaseViewController::screenEntered, warmstart,
            [warmstart] { warmstart->setRecentlyUsedMode(WarmstartCooking::SprindoAutomated); });
    // The main screen counts as individual cooking. Example: entering the Sprindo page and then
    // going back to the main screen leaves Individual as the mode for the next boot.
    connect(screenSwitcher, &BaseScreenSwitcher::screenChanged, warmstart, [warmstart](int screen) {
        if (screen == Q9ScreenSwitcher::Main)
            warmstart->setRecentlyUsedMode(WarmstartCooking::Individual);
    });
    // Power was gone too long: the waiting panel goes on and says why the
    // food must come out.
    connect(warmstart, &WarmstartCooking::blackOutDurationExceeded, this,
            [individualCookingManager, errorHandlerViewController](int seconds) {
                // The signal is sent on the manager's behalf although no cooking has been resumed,
                // so its listeners react as they do after a resumed one.
                emit individualCookingManager->cookingWarmstarted();
                // The division drops the remainder: 200 seconds are shown as 3 minutes. The text
                // is translated when the message is shown, so it appears in the language set at
                // that moment.
                emit errorHandlerViewController->showMessageRequested(
                    QCoreApplication::translate("BaseApplication", kBlackOutMessage).arg(seconds / 60));
            });
    // Assertions that the control board reports are shown on the panel for 30 seconds, as name and
    // line, for example "SIB assert: door:12".
    connect(errorHandler, &ErrorHandler::assertInfoReceived, notificationManager,
            [notificationManager](const QString& name, int line) {
                notificationManager->showMessage(QStringLiteral("SIB assert: %1:%2").arg(name).arg(line), 30);
            });

    // The boot's decision opens the resuming dialog or ends it: a panel that
    // resumes nothing does not wait. A cleaning that starts ends the wait as
    // well, resumed or not: the oven is taken.
    connect(model, &Q9Model::warmstartDecided, this, [context](bool resumes) {
        // Overwrites the first guess made before the load. Setting a context property again
        // updates the bindings that use it, so the dialog follows without a signal of its own.
        context->setContextProperty(QStringLiteral("warmstartDetected"), resumes);
    });
    connect(cleaningManager, &CleaningManager::cleaningStarted, this,
            [context] { context->setContextProperty(QStringLiteral("warmstartDetected"), false); });

    userManager->setScreenLevels(UserManager::mainProgramScreenLevels());
    // The device counts as busy while the user-settings screen is shown.
    TaskNotification* tasks = model->getTaskNotification();
    // The task is registered once and both lambdas keep its number. Start and stop must use the
    // same one, or the device would go on counting as busy after the screen is left.
    const int settingsTask = tasks->registerTask();
    connect(userSettingsViewController, &BaseViewController::screenEntered, tasks,
            [tasks, settingsTask] { tasks->startTask(settingsTask); });
    connect(userSettingsViewController, &BaseViewController::screenExited, tasks,
            [tasks, settingsTask] { tasks->stopTask(settingsTask); });
    setupLimiter(errorHandler);
}

// Objects whose parent is the application are deleted by the QObject base destructor, which runs
// after this one.
Q9Application::~Q9Application() = default;

void Q9Application::setupLimiter(ErrorHandler* handler)
{
    // Uses the handler it is given and no member of the application, so the constructor can call
    // it before the object is complete.
    StandardLimiters::registerWith(handler);
}

Q9Model* Q9Application::getQ9Model() const
{
    // The call names the base class on purpose: getModel() is overridden below and calls this
    // method, so an unqualified call would recurse without end. The cast gives null when no model
    // is set or when it is of another type, so callers that may run early must check the result.
    return qobject_cast<Q9Model*>(BaseApplication::getModel());
}

BaseDomainModel* Q9Application::getModel() const
{
    // Goes through the same cast, so a model that is not a Q9Model is returned as null here too.
    return getQ9Model();
}
