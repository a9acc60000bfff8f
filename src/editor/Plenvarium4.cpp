#include "editor/Plenvarium4.h"

#include "cookbook/CookbookImageProvider.h"
#include "cookbook/CookbookManagerImplementation.h"
#include "cookbook/CookbookViewController.h"
#include "cooking/CookingViewController.h"
#include "cooking/IndividualCookingManagerImplementation.h"
#include "cooking/StepListViewController.h"
#include "core/BaseView.h"
#include "core/NotificationManager.h"
#include "core/OvenSound.h"
#include "core/PasswordViewController.h"
#include "core/Q9ScreenSwitcher.h"
#include "core/QmlOverlay.h"
#include "core/SettingsInterface.h"
#include "core/SoundPlayerDummy.h"
#include "core/UserManager.h"
#include "editor/EditorDialogsImplementation.h"
#include "editor/NoCookingManager.h"
#include "editor/NoErrorHandler.h"
#include "editor/PlenvariumModel.h"
#include "editor/PlenvariumOptions.h"
#include "editor/PlenvariumViewController.h"
#include "errors/ErrorHandlerViewController.h"
#include "keyboard/KeyboardViewController.h"
#include "oven/OvenImplementation.h"
#include "oven/ShutdownManagerImplementation.h"
#include "ovenconfig/OvenConfigManagerImplementation.h"
#include "ovenconfig/OvenConfigModel.h"
#include "ovenconfig/OvenConfigViewController.h"
#include "settings/LocaleViewController.h"
#include "settings/TimeZoneManager.h"
#include "settings/Translator.h"
#include "sib/NoSibCommunication.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>

// Delegates to the other constructor with the modal widgets dialogs, so the wiring exists only
// once.
Plenvarium4::Plenvarium4(SettingsInterface* settings, const PlenvariumOptions& options)
    : Plenvarium4(settings, options, new EditorDialogsImplementation)
{
}

Plenvarium4::Plenvarium4(SettingsInterface* settings, const PlenvariumOptions& options, EditorDialogs* dialogs)
    : BaseApplication(settings, nullptr)
    , m_overlay(std::make_unique<QmlOverlay>(QStringLiteral("qml_plenvarium")))
{
    // No board: these live as long as the process and are no managers of
    // the model, so the oven never asks the board for anything.
    auto* link = new NoSibCommunication(nullptr);
    // Both this manager and the shutdown manager need the link, and the oven takes references to
    // all three, which fixes the order of these lines.
    auto* ovenConfigManager = new OvenConfigManagerImplementation(link, false, nullptr);
    auto* shutdownManager = new ShutdownManagerImplementation(link);
    auto* oven = new OvenImplementation(*ovenConfigManager, *link, *shutdownManager);

    auto* screenSwitcher = new Q9ScreenSwitcher(nullptr);
    auto* cookbookManager = new CookbookManagerImplementation(nullptr);
    auto* errorHandler = new NoErrorHandler(this);
    // Takes the error handler by reference for its recipe validator, so the handler is created
    // before it.
    auto* cookingManager = new NoCookingManager(*errorHandler, this);
    // Joins cookbook, cooking manager and oven; the model, the cooking screens and the step list
    // below all share this one object.
    auto* individualCookingManager =
        new IndividualCookingManagerImplementation(*cookbookManager, *cookingManager, *oven, nullptr);
    auto* soundPlayer = new SoundPlayerDummy(this);
    auto* ovenSound = new OvenSound(soundPlayer, this);
    auto* notificationManager = new NotificationManager(ovenSound, this);

    auto* model = new PlenvariumModel(screenSwitcher, cookbookManager, individualCookingManager);
    setModel(model);
    auto* userManager = new UserManager(screenSwitcher, nullptr);
    model->addManager(userManager);
    auto* view = new BaseView(nullptr);
    setView(view);
    view->setTitle(QStringLiteral("plenvarium4"));
    // The window takes its size from the root item of the QML page, so no size is set here.
    view->setResizeMode(QQuickView::SizeViewToRootObject);
    auto* timeZoneManager = new TimeZoneManager(nullptr);
    model->addManager(timeZoneManager);
    auto* translator = new Translator(this);
    model->addManager(translator);

    auto* cookingViewController =
        new CookingViewController(oven, individualCookingManager, cookingManager, notificationManager);
    auto* cookbookViewController = new CookbookViewController(*cookbookManager, QStringLiteral("usb"));
    auto* stepListViewController = new StepListViewController(individualCookingManager);
    auto* errorHandlerViewController = new ErrorHandlerViewController(errorHandler);
    auto* keyboardViewController = new KeyboardViewController(translator);
    // The view is the keyboard's target, so it has to exist by now.
    keyboardViewController->setTarget(view);
    auto* localeViewController = new LocaleViewController(timeZoneManager, translator);
    auto* ovenConfigViewController = new OvenConfigViewController(ovenConfigManager);
    // The editor sets the oven it imitates itself; there are no access levels.
    OvenConfigModel* ovenConfig = ovenConfigViewController->getOvenConfigModel();
    ovenConfig->setEditsUnrestricted(true);
    // Gets references to controllers built above, so it comes after them. The dialogs given to the
    // constructor are passed on here.
    auto* plenvariumViewController =
        new PlenvariumViewController(*cookbookManager, *screenSwitcher, *cookingViewController, *cookbookViewController,
                                     *ovenConfigViewController, nullptr, dialogs);
    auto* passwordViewController = new PasswordViewController(userManager);

    // These names are what QML looks up. They are registered before loadQml(), because bindings
    // evaluated during loading would otherwise find them undefined; renaming one means changing
    // the pages too.
    view->addViewController(QStringLiteral("cookingViewController"), cookingViewController);
    view->addViewController(QStringLiteral("cookbookViewController"), cookbookViewController);
    view->addViewController(QStringLiteral("stepListViewController"), stepListViewController);
    view->addViewController(QStringLiteral("errorHandlerViewController"), errorHandlerViewController);
    view->addViewController(QStringLiteral("keyboardViewController"), keyboardViewController);
    view->addViewController(QStringLiteral("localeViewController"), localeViewController);
    view->addViewController(QStringLiteral("ovenConfigViewController"), ovenConfigViewController);
    view->addViewController(QStringLiteral("plenvariumViewController"), plenvariumViewController);
    view->addViewController(QStringLiteral("passwordViewController"), passwordViewController);
    view->addProperty(QStringLiteral("tro"), translator);
    view->addProperty(QStringLiteral("screenSwitcher"), screenSwitcher);

    // Comes after the managers are added and the controllers registered, and before the page is
    // loaded, so that the pages start on objects that already have their settings.
    model->reconfigure(*settings);
    view->reconfigure(*settings);

    QQmlEngine* engine = view->engine();
    engine->addImageProvider(QStringLiteral("cookbook"), new CookbookImageProvider());
    // Installed before the page is loaded, so that the overlay is in place for the first file the
    // engine resolves.
    m_overlay->install(*engine);
    QQmlContext* context = view->rootContext();
    context->setContextProperty(QStringLiteral("cookbookPrefix"), QStringLiteral("image://cookbook/"));
    context->setContextProperty(QStringLiteral("standalone"), options.getIsStandalone());
    context->setContextProperty(QStringLiteral("systemFont"), QStringLiteral("Arial"));
    view->loadQml(QUrl(QStringLiteral("qrc:///Main.qml")));
    view->show();

    // The oven imitated: a missing or empty device type is the standard oven.
    Setting& type = settings->getGroup(QStringLiteral("device")).get(QStringLiteral("type"));
    // The default is stored in the setting itself, so the save() below writes it out and the next
    // start finds a valid type.
    if (!type.isValid())
        type.setValue(int(PlenvariumViewController::StandardOven));
    const int deviceType = type.toInt();
    // Both flags are written whatever the type: StandardOven gives false to both, CompactOven true
    // to the first only, BasicVariantOven true to the second only. A number that is none of these
    // acts like the standard oven.
    ovenConfig->setTolk(deviceType == PlenvariumViewController::CompactOven);
    ovenConfig->setBrevante(deviceType == PlenvariumViewController::BasicVariantOven);
    settings->save();
}

// Members are destroyed after this body but before the base class, so m_overlay is gone while the
// engine still exists. Taking the interceptor out here keeps the engine from calling into a
// deleted object during its own teardown.
Plenvarium4::~Plenvarium4()
{
    // The view and its engine go with the base; the overlay goes first.
    if (BaseView* view = getView())
        view->engine()->setUrlInterceptor(nullptr);
}
