// Every page of the panel as a user meets it: the whole main program in this
// process, in demo mode against the fake board, with the demo's sample
// cookbook, sound and video files and seven errors listed. Each page is
// reached the way a user reaches it and looked at in the panel's two
// orientations (480 x 800 and 800 x 480) for texts that are cut off or may
// show markup, touch areas out of reach and lists that cannot scroll or hide
// that more follows (LayoutCheck).
//
// A new page joins with one row in pageRows(): its name and the steps that
// lead to it from the main screen.
//
// The main screens are looked at in German, Korean and Chinese as well, the
// languages with the most to fit: long German words, wide Korean and Chinese
// glyphs. KAVREL_PAGES_LANGUAGE (a language id such as "deu") shows every
// page in that language. Some of them are laid out anew under their language
// (without errors, as the error button comes, turned) and must settle
// without a binding loop; a few words are checked as the pages show them.
//
// With KAVREL_PAGE_SCREENSHOTS set to a folder, every page is saved there as
// "<page>-<orientation>.png" (tools/screenshots --pages runs this under Xvfb).

#include "CameraLink.h"
#include "StateWait.h"
#include "CommandRecorder.h"
#include "FakeBoard.h"
#include "LayoutCheck.h"
#include "QmlTestSupport.h"
#include "SampleCookbook.h"
#include "TestRegistry.h"
#include "TestShard.h"
#include "TestWorkDir.h"

#include "app/Q9Application.h"
#include "app/Q9Model.h"
#include "app/Q9Options.h"
#include "Connectivity/PeerText.h"
#include "cookbook/CookbookImageManager.h"
#include "core/BaseApplication.h"
#include "core/BaseDomainModel.h"
#include "core/BaseManager.h"
#include "core/BaseView.h"
#include "core/platform/Platform.h"
#include "core/Q9ScreenSwitcher.h"
#include "core/Setting.h"
#include "core/SettingsFromFilesystem.h"
#include "core/UtilitiesInitializer.h"
#include "settings/Translator.h"
#include "settings/WifiManager.h"

#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQuickItem>

#include <functional>
#include <iterator>
#include <memory>

namespace {

const QString serviceCode = QStringLiteral("730416");

// How long a page may take to settle, to turn, or to show what the board
// reports: a busy machine stretches each to seconds.
constexpr int SettleMs = 10000;

// Registers of the fake board, and the cooking states it reports.
constexpr int CookingState = 139;
constexpr int BoardNotReady = 2;
constexpr int BoardCoolingDown = 4;
constexpr int BoardDoorOpen = 6;
constexpr int Chamber = 159; // 1/100 K
constexpr int KelvinOffset = 27315;
constexpr int DoorInputs = 166;
constexpr int OvenConfigFeatures = 360 + 33;
constexpr int SmokerFeature = 1 << 5;

// The errors listed on every page; the first two keep the oven from cooking
// (their limits say so), the others leave it free to cook.
const char* const listedErrors[] = {"3.1.0.0", "21.1.0.0", "23.3.0.0", "33.0.0.0", "35.0.0.0", "72.1.0.0", "24.1.0.0"};
const char* const cookingStoppers[] = {"3.1.0.0", "21.1.0.0"};

class PanelDriver;
using Step = std::function<bool(PanelDriver&)>;

struct PageRow
{
    QString name;
    QVector<Step> steps;
};

struct Orientation
{
    const char* name;
    int width;
    int height;
};

const Orientation orientations[] = {{"portrait", 480, 800}, {"landscape", 800, 480}};

// KAVREL_PAGES_ORIENTATION names one orientation to look at; unset, both.
QVector<int> chosenOrientations()
{
    const QString chosen = qEnvironmentVariable("KAVREL_PAGES_ORIENTATION");
    QVector<int> indexes;
    for (int i = 0; i < int(std::size(orientations)); ++i) {
        if (chosen.isEmpty() || chosen == QLatin1String(orientations[i].name))
            indexes << i;
    }
    return indexes;
}

// KAVREL_TEST_SHARD "k/n" keeps every n-th row from the k-th on (CTest runs
// the shards side by side), the rows of all tables counted as their _data
// functions list them, one table after the other: a table shorter than the
// shards then does not load the first shards only. Unset, all rows.
TestShard& shard()
{
    static TestShard rows;
    return rows;
}

bool inShard()
{
    return shard().takesNextRow();
}

// Reaches pages as a user does: screens through the access controller (the
// code pad answered with the service code), touches on items by object name
// or by the text they show.
class PanelDriver
{
public:
    BaseView* view = nullptr;
    FakeBoard* board = nullptr;
    // What a row changed besides the page (errors cleared, the chamber
    // heated), undone before the next row, the latest first.
    QVector<std::function<bool()>> undo;

    QQuickItem* appWindow() const { return find(view->rootObject(), QStringLiteral("appWindow")); }
    QObject* controller(const QString& name) const
    {
        return qvariant_cast<QObject*>(view->rootContext()->contextProperty(name));
    }

    static QQuickItem* find(QQuickItem* under, const QString& name)
    {
        return QmlTestSupport::findVisibleItem(under, name);
    }

    bool show(int screen)
    {
        QObject* access = controller(QStringLiteral("passwordViewController"));
        QSignalSpy required(access, SIGNAL(passwordRequired()));
        QMetaObject::invokeMethod(access, "setScreen", Q_ARG(int, screen));
        if (!required.isEmpty()) {
            QQuickItem* pad = find(appWindow(), QStringLiteral("accessPad"));
            if (!pad)
                return false;
            pad->setProperty("code", serviceCode);
            QMetaObject::invokeMethod(pad, "accept");
        }
        settle();
        return controller(QStringLiteral("screenSwitcher"))->property("screen").toInt() == screen;
    }

    // Scrolls the item into view, as a user would, and touches its middle.
    // False when there is nothing to touch or it stays out of sight.
    bool tap(QQuickItem* target)
    {
        if (!target || !target->isEnabled())
            return false;
        QmlTestSupport::scrollIntoView(target);
        const QPointF centre = target->mapToItem(appWindow(), QPointF(target->width() / 2, target->height() / 2));
        if (!QRectF(0, 0, appWindow()->width(), appWindow()->height()).contains(centre))
            return false;
        QmlTestSupport::tap(view, target);
        settle();
        return true;
    }

    bool tap(const QString& name) { return tap(find(appWindow(), name)); }

    bool tapText(const QString& text)
    {
        const auto texts = QmlTestSupport::visibleItemsOf(appWindow(), "QQuickText");
        for (QQuickItem* item : texts) {
            if (item->property("text").toString() == text)
                return tap(item);
        }
        return false;
    }

    // Waits until every dialog has faded fully in or out, as a user would
    // before looking, and lays the page out; false when a dialog does not
    // settle.
    bool settle()
    {
        const bool settled = QmlTestSupport::waitForDialogs(appWindow(), SettleMs);
        // Positioners place their children when a frame is prepared: the
        // window's next frame.
        QSignalSpy swapped(view, &QQuickWindow::frameSwapped);
        view->update();
        return swapped.wait(SettleMs) && settled;
    }
};

Step screen(Q9ScreenSwitcher::Screens id)
{
    return [id](PanelDriver& panel) { return panel.show(id); };
}

Step tap(const char* name)
{
    return [name](PanelDriver& panel) { return panel.tap(QLatin1String(name)); };
}

Step tapText(const char* text)
{
    return [text](PanelDriver& panel) { return panel.tapText(QLatin1String(text)); };
}

// Touches the first visible item whose object name starts so.
Step tapFirst(const char* prefix)
{
    return [prefix](PanelDriver& panel) {
        const auto items = QmlTestSupport::allItems(panel.appWindow());
        for (QQuickItem* item : items) {
            if (item->objectName().startsWith(QLatin1String(prefix)) && item->isVisible())
                return panel.tap(item);
        }
        return false;
    };
}

// Calls a method of a named controller without arguments.
Step call(const char* controllerName, const char* method)
{
    return [=](PanelDriver& panel) {
        QObject* target = panel.controller(QLatin1String(controllerName));
        const bool done = target && QMetaObject::invokeMethod(target, method);
        panel.settle();
        return done;
    };
}

// A message for the operator, as another module hands it to the pop-up.
Step message(const QString& text)
{
    return [=](PanelDriver& panel) {
        QObject* errors = panel.controller(QStringLiteral("errorHandlerViewController"));
        const bool done = errors && QMetaObject::invokeMethod(errors, "showMessageRequested", Q_ARG(QString, text));
        panel.settle();
        return done;
    };
}

// Sets a property of a visible item.
Step set(const char* name, const char* property, const QVariant& value)
{
    return [=](PanelDriver& panel) {
        QQuickItem* item = panel.find(panel.appWindow(), QLatin1String(name));
        return item && item->setProperty(property, value);
    };
}

// Calls a method of a visible item without arguments.
Step invoke(const char* name, const char* method)
{
    return [=](PanelDriver& panel) {
        QQuickItem* item = panel.find(panel.appWindow(), QLatin1String(name));
        const bool done = item && QMetaObject::invokeMethod(item, method);
        panel.settle();
        return done;
    };
}

// Sets a setting of the program's store (pages read them when they open).
Step setting(const char* key, const QVariant& value)
{
    return [=](PanelDriver& panel) {
        SettingsInterface* settings = panel.view->getSettings();
        if (!settings)
            return false;
        settings->get(QLatin1String(key)).setValue(value);
        return true;
    };
}

// A value for a row of a settings page, as the page hands it over.
Step settingValue(const char* pageName, int row, const QVariant& value)
{
    return [=](PanelDriver& panel) {
        QObject* settings = panel.controller(QStringLiteral("userSettingsViewController"));
        QObject* filter = settings ? settings->property(pageName).value<QObject*>() : nullptr;
        const bool done = filter
            && QMetaObject::invokeMethod(filter, "settingChanged", Q_ARG(int, row), Q_ARG(QVariant, value));
        panel.settle();
        return done;
    };
}

// Scrolls a visible item into sight, as a user scrolls down to it.
Step scrollTo(const char* name)
{
    return [=](PanelDriver& panel) {
        QQuickItem* item = panel.find(panel.appWindow(), QLatin1String(name));
        if (!item)
            return false;
        QmlTestSupport::scrollIntoView(item);
        return panel.settle();
    };
}

// The folder (below the working folder) holds these empty files only.
Step files(const char* folder, const QStringList& names)
{
    return [=](PanelDriver&) {
        QDir dir{QString::fromLatin1(folder)};
        if (!dir.removeRecursively() || !QDir().mkpath(QLatin1String(folder)))
            return false;
        for (const QString& name : names) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::WriteOnly))
                return false;
        }
        return true;
    };
}

// The Wi-Fi daemon's answer, given to the program's Wi-Fi manager.
Step wifiReply(const char* reply)
{
    return [=](PanelDriver& panel) {
        const auto managers = panel.view->getApplication()->getModel()->getManagerList();
        for (BaseManager* manager : managers) {
            if (auto* wifi = qobject_cast<WifiManager*>(manager)) {
                wifi->processMessage(reply);
                return panel.settle();
            }
        }
        return false;
    };
}

const char* const wifiNetworks = "CFSSID|Kitchen&T&T&T&4&T|Guests&T&F&F&2&F|"
                                 "Back office with a very long network name&T&F&T&1&T";

// The fake oven's "regular, level 1" cleaning and its forced rinse, two
// steps each (a step count, then 100-byte steps).
Step cleaningPrograms()
{
    return [](PanelDriver&) {
        if (!QDir().mkpath(QStringLiteral("cleaningProfiles")))
            return false;
        QByteArray program(2, '\0');
        program[0] = 2;
        for (int i = 1; i <= 2; ++i) {
            QByteArray step(100, '\0');
            step[2] = char(i);
            step[3] = 2;
            step[4] = char(0x58); // 600 s
            step[5] = char(0x02);
            step[80] = char(0xB8); // 30 C
            step[81] = char(0x0B);
            program += step;
        }
        for (const char* name : {"e2l11011.mld", "fe1011.cln"}) {
            QFile file(QStringLiteral("cleaningProfiles/") + QLatin1String(name));
            if (!file.open(QIODevice::WriteOnly) || file.write(program) != program.size())
                return false;
        }
        return true;
    };
}

// A board register set from the board's side, then the panel waits until
// it has seen what follows from it.
Step board(int address, int value, std::function<bool(PanelDriver&)> seen)
{
    return [=](PanelDriver& panel) {
        return panel.board->setRegister(address, quint16(value))
            && QTest::qWaitFor([&] { return seen(panel); }, SettleMs) && panel.settle();
    };
}

// A property of the cooking status as the page reads it.
std::function<bool(PanelDriver&)> cookingStatus(const char* property, const QVariant& value)
{
    return [=](PanelDriver& panel) {
        QObject* cooking = panel.controller(QStringLiteral("cookingViewController"));
        auto* status = cooking ? qvariant_cast<QObject*>(cooking->property("cookingStatus")) : nullptr;
        return status && status->property(property) == value;
    };
}

int errorCount(PanelDriver& panel)
{
    QObject* errors = panel.controller(QStringLiteral("errorHandlerViewController"));
    auto* list = errors ? qvariant_cast<QAbstractItemModel*>(errors->property("model")) : nullptr;
    return list ? list->rowCount() : -1;
}

// How long the panel may take to list what the board reports: the board
// puts up one error report at a time and the next only once the panel has
// confirmed it, a round of the panel's poll each, which a busy machine
// stretches. The waits end as soon as the list is complete.
constexpr int ErrorListingMs = 30000;

// The board reports these errors as well; once the panel lists them all, the
// cook acknowledges them.
template <typename Codes>
bool raiseErrors(PanelDriver& panel, const Codes& codes)
{
    const int before = errorCount(panel);
    for (const char* code : codes) {
        if (!panel.board->command(QStringLiteral("error ") + QLatin1String(code)))
            return false;
    }
    const int expected = before + int(std::size(codes));
    if (!QTest::qWaitFor([&] { return errorCount(panel) == expected; }, ErrorListingMs))
        return false;
    QObject* errors = panel.controller(QStringLiteral("errorHandlerViewController"));
    return QMetaObject::invokeMethod(errors, "acknowledgeClicked") && errors->property("errorPresent").toBool()
        && !errors->property("unacknowledgedErrorPresent").toBool();
}

// An oven free to cook: the board clears the listed errors that forbid
// cooking, the others stay (the error button still shows).
Step cookingAllowed()
{
    return [](PanelDriver& panel) {
        const int before = errorCount(panel);
        for (const char* code : cookingStoppers) {
            if (!panel.board->command(QStringLiteral("clearerror ") + QLatin1String(code)))
                return false;
        }
        panel.undo << [&panel] { return raiseErrors(panel, cookingStoppers); };
        return QTest::qWaitFor([&] { return errorCount(panel) == before - int(std::size(cookingStoppers)); },
                               ErrorListingMs);
    };
}

// The chamber at that temperature (1/100 C) as the board reports it, and the
// page knows it: a step at that temperature needs neither preheat nor
// cool-down.
Step chamber(int temperature)
{
    return [=](PanelDriver& panel) {
        const int before = panel.board->registerValue(Chamber);
        if (before < 0)
            return false;
        panel.undo << [&panel, before] {
            return panel.board->setRegister(Chamber, quint16(before))
                && QTest::qWaitFor([&] { return cookingStatus("chamberTemperature", before - KelvinOffset)(panel); },
                                   SettleMs);
        };
        return panel.board->setRegister(Chamber, quint16(KelvinOffset + temperature))
            && QTest::qWaitFor([&] { return cookingStatus("chamberTemperature", temperature)(panel); }, SettleMs);
    };
}

bool doorOpen(PanelDriver& panel)
{
    QObject* oven = panel.controller(QStringLiteral("ovenViewController"));
    return oven && oven->property("isDoorOpen").toBool();
}

// Waits until the cooking page shows that panel.
Step panelShown(const char* name)
{
    return [=](PanelDriver& panel) {
        return QTest::qWaitFor([&] {
            QQuickItem* page = panel.find(panel.appWindow(), QStringLiteral("cookingPage"));
            return page && page->property("panel").toString() == QLatin1String(name);
        }, SettleMs) && panel.settle();
    };
}

// A fresh recipe on the cooking page, as the main page's tile gives it.
Step cookingPage(Q9ScreenSwitcher::Screens id = Q9ScreenSwitcher::Cooking)
{
    return [id](PanelDriver& panel) {
        QObject* cooking = panel.controller(QStringLiteral("cookingViewController"));
        return cooking && QMetaObject::invokeMethod(cooking, "cookingScreenButtonClicked") && panel.show(id);
    };
}

const QStringList movies = {QStringLiteral("Cleaning the oven.avi"), QStringLiteral("Welcome.avi"),
                            QStringLiteral("Steaming vegetables in three steps.avi")};

// Chooses the interface language as the language page does.
Step language(const char* id)
{
    return [id](PanelDriver& panel) {
        QObject* locale = panel.controller(QStringLiteral("localeViewController"));
        const bool done = locale
            && QMetaObject::invokeMethod(locale, "languageSelected", Q_ARG(int, Translator::indexOfId(QLatin1String(id))));
        return done && panel.settle();
    };
}

// Touches keys of the on-screen keyboard, by object name ("key_a",
// "spaceKey", ...), one after another.
Step keys(const char* names)
{
    return [names](PanelDriver& panel) {
        const QStringList keyNames = QString::fromUtf8(names).split(QLatin1Char(' '));
        for (const QString& name : keyNames) {
            if (!panel.tap(name))
                return false;
        }
        return true;
    };
}

// The cookbook's search with the keyboard open on its field.
QVector<Step> searchKeyboard(QVector<Step> before = {})
{
    return before << screen(Q9ScreenSwitcher::Cookbook) << tap("tab2") << tap("searchButton") << tap("searchFieldEntry");
}

const QVector<PageRow>& pageRows()
{
    using S = Q9ScreenSwitcher;
    static const QVector<PageRow> rows = {
        {QStringLiteral("main"), {screen(S::Main)}},
        {QStringLiteral("main-code-pad"), {screen(S::Main), call("passwordViewController", "authenticate")}},
        {QStringLiteral("main-code-pad-wrong"),
         {screen(S::Main), call("passwordViewController", "authenticate"), set("accessPad", "code", "12"),
          invoke("accessPad", "accept")}},
        {QStringLiteral("errors"), {screen(S::Main), call("errorHandlerViewController", "showErrorScreenClicked")}},
        // The cloud agent's longest text: one word, cut.
        {QStringLiteral("message-long"),
         {screen(S::Main), message(PeerText::bounded(QString(200000, QLatin1Char('W')), PeerText::MaxMessageLength))}},
        {QStringLiteral("message-long-words"),
         {screen(S::Main),
          message(PeerText::bounded(QStringLiteral("Descale the steam generator before the next service. ").repeated(40),
                                    PeerText::MaxMessageLength))}},

        {QStringLiteral("cookbook"), {screen(S::Cookbook)}},
        {QStringLiteral("cookbook-groups"), {screen(S::Cookbook), tap("tab1")}},
        {QStringLiteral("cookbook-group"), {screen(S::Cookbook), tap("tab1"), tapText("Bakery")}},
        {QStringLiteral("cookbook-recipes"), {screen(S::Cookbook), tap("tab2")}},
        {QStringLiteral("cookbook-search"), {screen(S::Cookbook), tap("tab2"), tap("searchButton")}},
        {QStringLiteral("cookbook-edit-recipes"),
         {screen(S::Cookbook), tap("tab2"), tap("editButton"), tapText("Croissants")}},
        {QStringLiteral("cookbook-edit-groups"), {screen(S::Cookbook), tap("tab1"), tap("editButton")}},
        {QStringLiteral("cookbook-choose-favourites"), {screen(S::Cookbook), tap("editButton")}},
        {QStringLiteral("cookbook-sort-favourites"), {screen(S::Cookbook), tap("editButton"), tap("sortButton")}},
        {QStringLiteral("cookbook-new-group"),
         {screen(S::Cookbook), tap("tab1"), tap("editButton"), tap("createButton")}},
        {QStringLiteral("cookbook-new-group-picture"),
         {screen(S::Cookbook), tap("tab1"), tap("editButton"), tap("createButton"),
          set("nameField", "text", "Soups and stews"), tap("nextButton")}},
        {QStringLiteral("cookbook-new-group-usb-pictures"),
         {screen(S::Cookbook), tap("tab1"), tap("editButton"), tap("createButton"),
          set("nameField", "text", "Soups and stews"), tap("nextButton"), tap("usbButton")}},

        {QStringLiteral("cleaning"), {screen(S::Cleaning)}},
        {QStringLiteral("cleaning-special"), {screen(S::Cleaning), tap("tab3"), tap("special2")}},
        {QStringLiteral("cleaning-my-programs"), {screen(S::Cleaning), tap("tab1")}},
        {QStringLiteral("cleaning-automatic"),
         {cleaningPrograms(), screen(S::Cleaning), tap("tab2"), tap("soilingLevel1"), tap("detergentLevel2")}},
        {QStringLiteral("cleaning-remove-food"),
         {cleaningPrograms(), screen(S::Cleaning), tap("tab2"), tap("soilingLevel1"), tap("detergentLevel2"),
          tap("startButton")}},
        {QStringLiteral("cleaning-new-program"),
         {cleaningPrograms(), screen(S::Cleaning), tap("tab2"), tap("soilingLevel1"), tap("detergentLevel2"),
          tap("saveAsProgram"), set("programName", "text", "Weekend deep clean")}},
        {QStringLiteral("cleaning-schedule"),
         {cleaningPrograms(), screen(S::Cleaning), tap("tab2"), tap("soilingLevel1"), tap("detergentLevel2"),
          tap("saveAsProgram"), set("programName", "text", "Weekend deep clean"), tap("keepButton"), tap("tab1"),
          tap("userProgram0"), tap("scheduleButton")}},
        {QStringLiteral("cooking"), {cookingPage()}},
        {QStringLiteral("cooking-modes"), {cookingPage(), tap("algoButton")}},
        {QStringLiteral("cooking-convection"), {cookingPage(), tap("algoButton"), tap("algo_3")}},
        {QStringLiteral("cooking-extras"), {cookingPage(), tap("algoButton"), tap("algo_3"), tap("extrasButton")}},
        {QStringLiteral("cooking-steps"),
         {cookingPage(), tap("nextStepButton"), tap("algoButton"), tap("algo_2"), tap("nextStepButton"),
          tap("stepsButton")}},
        {QStringLiteral("cooking-message-step"), {cookingPage(), tap("stepsButton"), tap("addMessageButton")}},
        {QStringLiteral("cooking-timers"), {cookingPage(), tap("timersButton")}},
        {QStringLiteral("cooking-timer-set"), {cookingPage(), tap("timersButton"), tap("trayAction0")}},
        {QStringLiteral("cooking-save"), {cookingPage(), tap("saveButton")}},
        {QStringLiteral("cooking-timer-running"),
         {cookingPage(), tap("timersButton"), tap("trayAction0"), tap("trayStartButton")}},
        // Start in an oven that can cook, at the temperature of the step:
        // the oven asks to be loaded, or for the smoker box first.
        {QStringLiteral("cooking-load"),
         {cookingPage(), cookingAllowed(), chamber(10000), tap("startStopButton"), panelShown("load")}},
        // The board's states as it reports them while it cooks: the errors
        // listed here keep the oven from cooking for real.
        {QStringLiteral("cooking-close-door"),
         {cookingPage(), board(DoorInputs, 0, doorOpen), board(CookingState, BoardDoorOpen, cookingStatus("cookingState", 3)),
          panelShown("closeDoor")}},
        {QStringLiteral("cooking-not-ready"),
         {cookingPage(), board(CookingState, BoardNotReady, cookingStatus("cookingState", 1)), panelShown("notReady")}},
        {QStringLiteral("cooking-cooldown"),
         {cookingPage(), board(CookingState, BoardCoolingDown, cookingStatus("cookingState", 6)), panelShown("cooldown")}},
        {QStringLiteral("cooking-smoker-in"),
         {cookingPage(), cookingAllowed(), chamber(4000), tap("algoButton"), tap("algo_7"), tap("startStopButton"),
          panelShown("smokerIn")}},
        {QStringLiteral("cooking-smoker-out"),
         {cookingPage(), cookingAllowed(), chamber(4000), tap("algoButton"), tap("algo_7"), tap("startStopButton"),
          panelShown("smokerIn"), tap("smokerDoneButton"), panelShown("load"), tap("startStopButton"),
          panelShown("smokerOut")}},
        {QStringLiteral("retherm"), {cookingPage(S::Retherm)}},
        {QStringLiteral("retherm-modes"), {cookingPage(S::Retherm), tap("algoButton")}},

        {QStringLiteral("quick-start"), {screen(S::Sprindo)}},
        {QStringLiteral("quick-start-sleep"),
         {screen(S::Sprindo), call("sprindoViewController", "autoPreheatCanceled")}},
        // The prompts with the longest texts, as the page's state machine asks
        // for them, and the offer to return to automated cooking.
        {QStringLiteral("quick-start-open-door"),
         {screen(S::Sprindo), call("sprindoViewController", "showOpenDoorTriggered")}},
        {QStringLiteral("quick-start-safe-cooldown-door"),
         {screen(S::Sprindo), call("sprindoViewController", "showCloseDoorSafeCooldownTriggered")}},
        {QStringLiteral("quick-start-smoker-in"),
         {screen(S::Sprindo), call("sprindoViewController", "showInsertSmokerBoxTriggered")}},
        {QStringLiteral("quick-start-automated-offer"),
         {screen(S::Sprindo), call("sprindoViewController", "showErrorDialogTriggered")}},
        {QStringLiteral("quick-start-automated"), {screen(S::SprindoAutomated)}},
        {QStringLiteral("quick-start-automated-sleep"),
         {screen(S::SprindoAutomated), call("automatedCookingViewController", "autoPreheatCanceled")}},

        {QStringLiteral("settings"), {screen(S::Settings)}},
        {QStringLiteral("settings-cleaning"), {screen(S::Settings), tap("entry_cleaning")}},
        {QStringLiteral("settings-cleaning-parameters"),
         {screen(S::Settings), tap("entry_cleaning"), scrollTo("cleaningParameters")}},
        {QStringLiteral("settings-sounds"), {screen(S::Settings), tap("entry_sounds")}},
        {QStringLiteral("settings-videos-none"), {files("movies", {}), screen(S::Settings), tap("entry_movies")}},
        {QStringLiteral("settings-videos"), {files("movies", movies), screen(S::Settings), tap("entry_movies")}},
        {QStringLiteral("settings-access-code"), {screen(S::Settings), tap("entry_password")}},
        {QStringLiteral("settings-cookbooks"), {screen(S::Settings), tap("entry_cookbooks")}},
        {QStringLiteral("settings-model-ids"), {screen(S::Settings), tap("entry_modelIds")}},
        {QStringLiteral("settings-model-id-recipes"),
         {screen(S::Settings), tap("entry_modelIds"), tapText("PIZZA-02")}},

        {QStringLiteral("settings-language"), {screen(S::Settings), tap("entry_language")}},
        {QStringLiteral("settings-date-time"), {screen(S::Settings), tap("entry_dateTime")}},
        {QStringLiteral("settings-time-zone"), {screen(S::Settings), tap("entry_timeZone")}},
        {QStringLiteral("settings-time-zone-search"),
         {screen(S::Settings), tap("entry_timeZone"), set("zoneSearch", "text", "eur")}},
        {QStringLiteral("settings-ethernet"), {screen(S::Settings), tap("entry_ethernet")}},
        {QStringLiteral("settings-ethernet-netmask"),
         {screen(S::Settings), tap("entry_ethernet"), set("ipField", "text", QStringLiteral("10.0.0.5")),
          set("netmaskField", "text", QStringLiteral("255.0.255.0"))}},
        {QStringLiteral("settings-ethernet-dhcp"), {screen(S::Settings), tap("entry_ethernet"), tap("dhcpButton")}},
        {QStringLiteral("settings-wifi-off"), {screen(S::Settings), tap("entry_wifi"), tap("offButton")}},
        {QStringLiteral("settings-wifi-networks"),
         {screen(S::Settings), tap("entry_wifi"), tap("onButton"), wifiReply(wifiNetworks)}},
        {QStringLiteral("settings-wifi-password"),
         {screen(S::Settings), tap("entry_wifi"), tap("onButton"), wifiReply(wifiNetworks), tap("network_Kitchen")}},
        {QStringLiteral("settings-wifi-reset"), {screen(S::Settings), tap("entry_wifi"), tap("resetButton")}},
        {QStringLiteral("settings-operating"), {screen(S::Settings), tap("entry_operatingSettings")}},
        {QStringLiteral("settings-operating-cooking"),
         {screen(S::Settings), tap("entry_operatingSettings"), tap("page_cooking")}},
        {QStringLiteral("settings-operating-sprindo"),
         {screen(S::Settings), tap("entry_operatingSettings"), tap("page_sprindo")}},
        {QStringLiteral("settings-operating-number"),
         {screen(S::Settings), tap("entry_operatingSettings"), tap("page_cooking"), tap("setting_1")}},
        {QStringLiteral("settings-operating-choice"),
         {screen(S::Settings), tap("entry_operatingSettings"), tap("page_calibration"), tap("setting_0")}},
        {QStringLiteral("settings-operating-refused"),
         {screen(S::Settings), tap("entry_operatingSettings"), tap("page_sprindo"),
          settingValue("sprindo", 1, QStringLiteral("abc"))}},
        {QStringLiteral("settings-operating-text"),
         {screen(S::Settings), tap("entry_operatingSettings"), tap("page_sprindo"), tap("setting_16")}},
        {QStringLiteral("settings-cookbook-import"), {screen(S::Settings), tap("entry_cookbookImport")}},
        {QStringLiteral("settings-cookbook-import-list"),
         {screen(S::Settings), tap("entry_cookbookImport"), tap("importUseButton")}},
        {QStringLiteral("settings-cookbook-export"), {screen(S::Settings), tap("entry_cookbookExport")}},
        {QStringLiteral("settings-cookbook-export-list"),
         {screen(S::Settings), tap("entry_cookbookExport"), tap("exportStoredButton")}},
        {QStringLiteral("settings-cookbook-export-name"),
         {screen(S::Settings), tap("entry_cookbookExport"), tap("exportCurrentButton")}},
        {QStringLiteral("settings-logbook"), {screen(S::Settings), tap("entry_logbook")}},
        {QStringLiteral("settings-information"), {screen(S::Settings), tap("entry_information")}},

        {QStringLiteral("service"), {screen(S::Service)}},
        {QStringLiteral("service-system-configuration"), {screen(S::Service), tap("entry_systemConfiguration")}},
        {QStringLiteral("service-system-configuration-gas-types"),
         {screen(S::Service), tap("entry_systemConfiguration"), tap("setting_4")}},
        {QStringLiteral("service-oven-configuration"), {screen(S::Service), tap("entry_ovenConfig")}},
        {QStringLiteral("service-tunables"), {screen(S::Service), tap("entry_tunables"), tapFirst("group_")}},
        {QStringLiteral("service-sensors"), {screen(S::Service), tap("entry_debugPanel")}},
        {QStringLiteral("service-reset-tunables"), {screen(S::Service), tap("entry_resetTunables")}},
        {QStringLiteral("service-input-output"), {screen(S::Service), tap("entry_inputOutput")}},
        {QStringLiteral("service-outputs"), {screen(S::Service), tap("entry_inputOutput"), tap("io_outputs")}},
        {QStringLiteral("service-outputs-fans"),
         {screen(S::Service), tap("entry_inputOutput"), tap("io_outputs"), tap("output_convection1"),
          tap("level"), tap("direction")}},
        {QStringLiteral("service-inputs"), {screen(S::Service), tap("entry_inputOutput"), tap("io_inputs")}},
        {QStringLiteral("service-temperatures"),
         {screen(S::Service), tap("entry_inputOutput"), tap("io_temperatures")}},
        {QStringLiteral("service-boiler"),
         {screen(S::Service), tap("entry_inputOutput"), tap("io_boiler"), tap("boilerFlush")}},
        {QStringLiteral("service-visual-diagnosis"), {screen(S::Service), tap("entry_visualDiagnosis")}},
        {QStringLiteral("service-fan-status"), {screen(S::Service), tap("entry_fanStatus")}},
        {QStringLiteral("service-steam-burner"), {screen(S::Service), tap("entry_steamBurner")}},
        {QStringLiteral("service-convection-burner-2"), {screen(S::Service), tap("entry_convectionBurner2")}},
        // On an oven with the camera module; the setting goes back once the
        // page is open.
        {QStringLiteral("service-final-check"),
         {setting("sprg.automatedCookingAvailable", true), screen(S::Service), tap("entry_finalCheck"),
          setting("sprg.automatedCookingAvailable", false)}},
        {QStringLiteral("service-final-check-picture"),
         {setting("sprg.automatedCookingAvailable", true), screen(S::Service), tap("entry_finalCheck"),
          tap("checkImageButton"), setting("sprg.automatedCookingAvailable", false)}},

        {QStringLiteral("shutdown"), {screen(S::Shutdown)}},

        // The text-entry page with its keyboard, a composition under way in
        // Korean and Chinese.
        {QStringLiteral("keyboard-english"), searchKeyboard() << keys("key_s key_o key_u key_p")},
        {QStringLiteral("keyboard-korean"), searchKeyboard({language("kor")}) << keys("key_ㄱ key_ㅏ key_ㅁ")},
        {QStringLiteral("keyboard-chinese"), searchKeyboard({language("zho")}) << keys("key_z key_h key_o key_n")},
    };
    static const QVector<PageRow> withTranslations = [] {
        QVector<PageRow> all = rows;
        const char* const translated[] = {"main", "cookbook", "cleaning-automatic", "cooking", "cooking-extras",
                                          "cooking-steps", "cooking-timers", "quick-start", "settings",
                                          "settings-operating"};
        for (const char* id : {"deu", "kor", "zho"}) {
            for (const char* name : translated) {
                for (const PageRow& row : rows) {
                    if (row.name == QLatin1String(name))
                        all.append({row.name + QLatin1Char('-') + QLatin1String(id), QVector<Step>{language(id)} + row.steps});
                }
            }
        }
        return all;
    }();
    return withTranslations;
}

// The main, cooking (with its extras) and settings pages in German, Korean
// and Chinese: the rows of pageRows() that show them.
QVector<int> laidOutRows()
{
    QVector<int> indexes;
    for (int i = 0; i < pageRows().size(); ++i) {
        const QString& name = pageRows().at(i).name;
        for (const char* page : {"main", "cooking", "cooking-extras", "settings"}) {
            for (const char* id : {"deu", "kor", "zho"}) {
                if (name == QLatin1String(page) + QLatin1Char('-') + QLatin1String(id))
                    indexes << i;
            }
        }
    }
    return indexes;
}

// Every text field of the screens: the steps to its page, the item that
// opens the keyboard on it and the field that takes the text.
struct FieldRow
{
    const char* name;
    QVector<Step> steps;
    const char* entry;
    const char* field;
};

const QVector<FieldRow>& fieldRows()
{
    using S = Q9ScreenSwitcher;
    static const QVector<FieldRow> rows = {
        {"cookbook search", {screen(S::Cookbook), tap("tab2"), tap("searchButton")}, "searchFieldEntry", "searchField"},
        {"new cookbook", {screen(S::Settings), tap("entry_cookbooks"), tap("newCookbookButton")},
         "cookbookNameFieldEntry", "cookbookNameField"},
        {"new group", {screen(S::Cookbook), tap("tab1"), tap("editButton"), tap("createButton")}, "nameFieldEntry",
         "nameField"},
        {"recipe name", {cookingPage(), tap("saveButton")}, "nameFieldEntry", "nameField"},
        {"message step", {cookingPage(), tap("stepsButton"), tap("addMessageButton")}, "messageFieldEntry",
         "messageField"},
        {"cleaning program",
         {cleaningPrograms(), screen(S::Cleaning), tap("tab2"), tap("soilingLevel1"), tap("detergentLevel2"),
          tap("saveAsProgram")},
         "programNameEntry", "programName"},
        {"time zone search", {screen(S::Settings), tap("entry_timeZone")}, "zoneSearchEntry", "zoneSearch"},
        {"host name", {screen(S::Settings), tap("entry_ethernet"), tap("dhcpButton")}, "hostnameFieldEntry", "hostnameFieldInput"},
        {"wi-fi password",
         {screen(S::Settings), tap("entry_wifi"), tap("onButton"), wifiReply(wifiNetworks), tap("network_Kitchen")},
         "passwordFieldEntry", "passwordFieldInput"},
        {"setting text",
         {screen(S::Settings), tap("entry_operatingSettings"), tap("page_sprindo"), tap("setting_16")},
         "textFieldEntry", "textField"},
        {"cookbook export name", {screen(S::Settings), tap("entry_cookbookExport"), tap("exportCurrentButton")},
         "exportNameFieldEntry", "exportNameField"},
    };
    return rows;
}

// Words as a page shows them: the steps to the page, the item that shows the
// word (its first text) and the word.
struct WordRow
{
    const char* name;
    QVector<Step> steps;
    const char* item;
    const char* text;
};

const QVector<WordRow>& wordRows()
{
    using S = Q9ScreenSwitcher;
    const auto automaticCleaning = [](const char* id) {
        return QVector<Step>{language(id), cleaningPrograms(), screen(S::Cleaning), tap("tab2"), tap("soilingLevel1"),
                             tap("detergentLevel2")};
    };
    const auto operatingSettings = [](const char* id) {
        return QVector<Step>{language(id), screen(S::Settings), tap("entry_operatingSettings")};
    };
    static const QVector<WordRow> rows = {
        // The running time of a cleaning program of two ten-minute steps.
        {"cleaning time, German", automaticCleaning("deu"), "totalTime", "20 min"},
        {"cleaning time, Korean", automaticCleaning("kor"), "totalTime", "20분"},
        {"cleaning time, Chinese", automaticCleaning("zho"), "totalTime", "20 分钟"},
        // The quick start's settings: the word the home page uses for it;
        // English keeps its own name.
        {"quick start settings, English", operatingSettings("eng_USA"), "page_sprindo", "Sprindo"},
        {"quick start settings, German", operatingSettings("deu"), "page_sprindo", "Schnellstart"},
        {"quick start settings, Korean", operatingSettings("kor"), "page_sprindo", "빠른 시작"},
        {"quick start settings, Chinese", operatingSettings("zho"), "page_sprindo", "快速启动"},
    };
    return rows;
}

} // namespace

class TestPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pages_data();
    void pages();
    void textFields_data();
    void textFields();
    void laidOutAnew_data();
    void laidOutAnew();
    void words_data();
    void words();

private:
    bool setOrientation(int width, int height);
    // Back to the main screen with every dialog closed and the oven idle;
    // false when the oven does not come back to rest.
    bool reset();

    FakeBoard m_board;
    std::unique_ptr<TestWorkDir> m_work;
    QTemporaryDir m_root;
    std::unique_ptr<CommandRecorder> m_commands;
    std::unique_ptr<UtilitiesInitializer> m_utilities;
    std::unique_ptr<SettingsFromFilesystem> m_settings;
    std::unique_ptr<Q9Application> m_application;
    PanelDriver m_panel;
    // The door as the program found it.
    int m_door = 0;
};

void TestPages::initTestCase()
{
    // A shard variable that names no shard fails the test before any page.
    QVERIFY2(shard().error().isEmpty(), qPrintable(shard().error()));
    QmlTestSupport::prepare();
    // The board listens on the program's fixed ports, on a loopback address
    // of its own: a fake board or demo elsewhere on this machine is not
    // disturbed.
    QVERIFY2(m_board.startAsProgramBoard(), qPrintable(m_board.errorString()));
    const QString host = m_board.host();
    cameralink::bindAt(host);
    m_panel.board = &m_board;
    // This oven has a smoker: the smoker-box panels can be reached.
    const int features = m_board.registerValue(OvenConfigFeatures);
    QVERIFY(features >= 0);
    QVERIFY(m_board.setRegister(OvenConfigFeatures, quint16(features | SmokerFeature)));

    m_work = std::make_unique<TestWorkDir>();
    QVERIFY(m_root.isValid());
    Platform::setRoot(m_root.path());
    m_commands = std::make_unique<CommandRecorder>(CommandRecorder::panelCommands());
    QVERIFY(m_commands->isValid());
    Platform::setCommandDir(m_commands->path());

    // The demo's working folder: demo mode against the board, the sample
    // cookbook, a few sound files.
    QVERIFY(m_work->write(QStringLiteral("settings/system"),
                          "demoMode=true\ndemoModeIp=" + host.toUtf8() + "\n"));
    QVERIFY(QDir().mkpath(QStringLiteral("cookbooks")));
    QVERIFY(SampleCookbook::write(QStringLiteral("cookbooks/cookbook.db")));
    CookbookImageManager::get().clear();
    for (const char* sound : {"finishAlarm.wav", "doorAlarm.wav", "Kitchen bell.wav", "Three short beeps.ogg"})
        QVERIFY(m_work->write(QStringLiteral("sounds/") + QLatin1String(sound), QByteArray()));

    // The board's zone database is this machine's; the program's
    // translations lie in its working folder.
    QVERIFY(QDir().mkpath(m_root.filePath(QStringLiteral("usr/share"))));
    QVERIFY(QFile::link(QStringLiteral("/usr/share/zoneinfo"), m_root.filePath(QStringLiteral("usr/share/zoneinfo"))));
    QVERIFY(QDir().mkpath(QStringLiteral("languages")));
    const QDir built(qEnvironmentVariable("KAVREL_BINARY_DIR") + QStringLiteral("/languages"));
    for (const QString& file : built.entryList({QStringLiteral("q9_*.qm")}, QDir::Files))
        QVERIFY(QFile::copy(built.filePath(file), QStringLiteral("languages/") + file));

    // As main() does before the application.
    QVERIFY(QDir().mkpath(QStringLiteral("log")));
    CookbookImageManager::get();
    m_utilities = std::make_unique<UtilitiesInitializer>();
    m_settings = std::make_unique<SettingsFromFilesystem>(QStringLiteral("settings"));
    Q9Options options;
    m_application = std::make_unique<Q9Application>(m_settings.get(), options);
    m_panel.view = m_application->getView();
    QVERIFY(m_panel.view);
    QCOMPARE(m_panel.view->status(), QQuickView::Ready);
    m_application->start();
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.view));
    QTRY_VERIFY_WITH_TIMEOUT(m_application->getQ9Model()->isBooted(), StateWaitMs);
    m_door = m_board.registerValue(DoorInputs);
    QVERIFY(m_door >= 0);

    // Seven errors, acknowledged: every page shows the error button.
    QCOMPARE(errorCount(m_panel), 0);
    QVERIFY2(raiseErrors(m_panel, listedErrors), qPrintable(m_board.errorString()));
    QCOMPARE(errorCount(m_panel), 7);
    QMLTEST_VERIFY_NO_WARNINGS();
}

void TestPages::cleanupTestCase()
{
    m_application.reset();
    m_settings.reset();
    m_commands.reset();
    Platform::reset();
    QVERIFY(m_board.stop());
    QMLTEST_VERIFY_NO_WARNINGS();
}

bool TestPages::setOrientation(int width, int height)
{
    QQmlContext* context = m_panel.view->rootContext();
    context->setContextProperty(QStringLiteral("systemWidth"), width);
    context->setContextProperty(QStringLiteral("systemHeight"), height);
    return QTest::qWaitFor([&] { return m_panel.view->size() == QSize(width, height); }, SettleMs);
}

bool TestPages::reset()
{
    bool undone = true;
    while (!m_panel.undo.isEmpty())
        undone = m_panel.undo.takeLast()() && undone;
    if (!undone)
        return false;
    QQuickItem* window = m_panel.appWindow();
    for (const char* dialog : {"accessPad", "screenshotDialog"}) {
        if (QQuickItem* item = window->findChild<QQuickItem*>(QLatin1String(dialog)))
            QMetaObject::invokeMethod(item, "close");
    }
    if (QQuickItem* overlay = window->findChild<QQuickItem*>(QStringLiteral("errorOverlay"))) {
        for (const char* dialog : {"errorDialog", "messageDialog"})
            QMetaObject::invokeMethod(qvariant_cast<QObject*>(overlay->property(dialog)), "close");
    }
    m_panel.show(Q9ScreenSwitcher::Main);
    if (m_panel.controller(QStringLiteral("tro"))->property("languageIdString").toString() != QLatin1String("eng_USA"))
        language("eng_USA")(m_panel);
    // The oven as it was: idle, the door closed.
    return m_board.setRegister(DoorInputs, quint16(m_door)) && m_board.setRegister(CookingState, 0)
        && QTest::qWaitFor([&] { return cookingStatus("cookingState", 0)(m_panel) && !doorOpen(m_panel); },
                              SettleMs);
}

void TestPages::pages_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    for (int chosen : chosenOrientations()) {
        const Orientation& orientation = orientations[chosen];
        for (int i = 0; i < pageRows().size(); ++i) {
            if (!inShard())
                continue;
            const QString name = pageRows().at(i).name + QLatin1Char('-') + QLatin1String(orientation.name);
            QTest::newRow(qPrintable(name)) << i << orientation.width << orientation.height;
        }
    }
}

void TestPages::pages()
{
    QFETCH(int, row);
    QFETCH(int, width);
    QFETCH(int, height);
    const PageRow& page = pageRows().at(row);

    // A panel's geometry is fixed when it starts; only the test turns it
    // while it runs, and it does so in English, where every row starts
    // (laidOutAnew turns pages under their language).
    if (m_panel.controller(QStringLiteral("tro"))->property("languageIdString").toString() != QLatin1String("eng_USA"))
        QVERIFY(language("eng_USA")(m_panel));
    QVERIFY(setOrientation(width, height));
    QVERIFY(reset());
    const QByteArray chosenLanguage = qgetenv("KAVREL_PAGES_LANGUAGE");
    if (!chosenLanguage.isEmpty())
        QVERIFY(language(chosenLanguage.constData())(m_panel));
    for (int i = 0; i < page.steps.size(); ++i)
        QVERIFY2(page.steps.at(i)(m_panel), qPrintable(QStringLiteral("step %1 of %2").arg(i + 1).arg(page.name)));
    // Canvases paint on the frame after the one that shows them first.
    const QImage frame = QmlTestSupport::renderFrame(m_panel.view);
    QVERIFY(!frame.isNull());

    const QString folder = qEnvironmentVariable("KAVREL_PAGE_SCREENSHOTS");
    if (!folder.isEmpty()) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(frame.save(QDir(folder).filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".png"))));
    }

    const QStringList problems = LayoutCheck::problems(m_panel.appWindow());
    QVERIFY2(problems.isEmpty(), qPrintable(QLatin1Char('\n') + problems.join(QLatin1Char('\n'))));
    QMLTEST_VERIFY_NO_WARNINGS();
}

void TestPages::textFields_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("answer");
    // OK on every field, and one way of cancelling each, in turn (the page
    // test covers every way on its own).
    const char* const cancels[] = {"closeButton", "backButton", "outside"};
    bool any = false;
    for (int field = 0; field < fieldRows().size(); ++field) {
        for (const char* answer : {"okButton", cancels[field % 3]}) {
            if (inShard()) {
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(fieldRows().at(field).name),
                                                                      QLatin1String(answer))))
                    << field << QString::fromLatin1(answer);
                any = true;
            }
        }
    }
    // A table shorter than the shards leaves some without a row of it.
    if (!any)
        QTest::newRow("none in this shard") << -1 << QString();
}

// Each field opens the text-entry page on its text; OK hands back what was
// typed, the close button, Back and a touch outside leave the field as it was.
void TestPages::textFields()
{
    QFETCH(int, row);
    QFETCH(QString, answer);
    if (row < 0)
        QSKIP("no row of this table in this shard");
    const FieldRow& field = fieldRows().at(row);

    // Turned in English, as the page rows are: the row before may have left
    // another language.
    if (m_panel.controller(QStringLiteral("tro"))->property("languageIdString").toString() != QLatin1String("eng_USA"))
        QVERIFY(language("eng_USA")(m_panel));
    QVERIFY(setOrientation(480, 800));
    QVERIFY(reset());
    for (int i = 0; i < field.steps.size(); ++i)
        QVERIFY2(field.steps.at(i)(m_panel), qPrintable(QStringLiteral("step %1").arg(i + 1)));
    QQuickItem* input = m_panel.find(m_panel.appWindow(), QLatin1String(field.field));
    QVERIFY(input);
    const QString before = input->property("text").toString();

    QVERIFY(m_panel.tap(QLatin1String(field.entry)));
    QQuickItem* page = m_panel.find(m_panel.appWindow(), QStringLiteral("textEntryPage"));
    QVERIFY(page);
    QCOMPARE(page->property("input").value<QQuickItem*>()->property("text").toString(), before);
    QVERIFY(keys("key_o key_k")(m_panel));
    if (answer == QLatin1String("outside")) {
        QTest::mouseClick(m_panel.view, Qt::LeftButton, {}, QPoint(240, 20));
        m_panel.settle();
    } else {
        QVERIFY(m_panel.tap(answer));
    }
    QVERIFY(!m_panel.find(m_panel.appWindow(), QStringLiteral("textEntryPage")));
    const QString expected = answer == QLatin1String("okButton") ? before + QStringLiteral("ok") : before;
    QTRY_COMPARE_WITH_TIMEOUT(input->property("text").toString(), expected, StateWaitMs);
    QMLTEST_VERIFY_NO_WARNINGS();
}

void TestPages::words_data()
{
    QTest::addColumn<int>("row");
    bool any = false;
    for (int row = 0; row < wordRows().size(); ++row) {
        if (inShard()) {
            QTest::newRow(wordRows().at(row).name) << row;
            any = true;
        }
    }
    // A table shorter than the shards leaves some without a row of it.
    if (!any)
        QTest::newRow("none in this shard") << -1;
}

// Words a cook reads in the page's language, as the page shows them.
void TestPages::words()
{
    QFETCH(int, row);
    if (row < 0)
        QSKIP("no row of this table in this shard");
    const WordRow& word = wordRows().at(row);

    if (m_panel.controller(QStringLiteral("tro"))->property("languageIdString").toString() != QLatin1String("eng_USA"))
        QVERIFY(language("eng_USA")(m_panel));
    QVERIFY(setOrientation(480, 800));
    QVERIFY(reset());
    for (int i = 0; i < word.steps.size(); ++i)
        QVERIFY2(word.steps.at(i)(m_panel), qPrintable(QStringLiteral("step %1").arg(i + 1)));
    QQuickItem* shown = m_panel.find(m_panel.appWindow(), QLatin1String(word.item));
    QVERIFY(shown);
    // The item's own text, or the first text it holds.
    if (!shown->inherits("QQuickText")) {
        const auto texts = QmlTestSupport::visibleItemsOf(shown, "QQuickText");
        QVERIFY(!texts.isEmpty());
        shown = texts.first();
    }
    QCOMPARE(shown->property("text").toString(), QString::fromUtf8(word.text));
    QMLTEST_VERIFY_NO_WARNINGS();
}

void TestPages::laidOutAnew_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    bool any = false;
    for (int chosen : chosenOrientations()) {
        const Orientation& orientation = orientations[chosen];
        for (int row : laidOutRows()) {
            if (inShard()) {
                QTest::newRow(qPrintable(pageRows().at(row).name + QLatin1Char('-') + QLatin1String(orientation.name)))
                    << row << orientation.width << orientation.height;
                any = true;
            }
        }
    }
    if (!any)
        QTest::newRow("none in this shard") << -1 << 0 << 0;
}

// A page lays itself out anew when it opens without errors, when the error
// button comes and when the panel turns, each under the page's language (a
// panel that starts turned in Korean lays out its main page so): what it
// binds settles without a loop, which the log would report.
void TestPages::laidOutAnew()
{
    QFETCH(int, row);
    QFETCH(int, width);
    QFETCH(int, height);
    if (row < 0)
        QSKIP("no row of this table in this shard");
    const PageRow& page = pageRows().at(row);

    if (m_panel.controller(QStringLiteral("tro"))->property("languageIdString").toString() != QLatin1String("eng_USA"))
        QVERIFY(language("eng_USA")(m_panel));
    QVERIFY(setOrientation(width, height));
    QVERIFY(reset());
    // No errors: the board clears them. They come again below; should the
    // row stop before, they come with the next row.
    QVERIFY(m_board.command(QStringLiteral("clearerror")));
    m_panel.undo.prepend([this] {
        return errorCount(m_panel) == int(std::size(listedErrors))
            || (m_board.command(QStringLiteral("clearerror"))
                && QTest::qWaitFor([&] { return errorCount(m_panel) == 0; }, ErrorListingMs)
                && raiseErrors(m_panel, listedErrors));
    });
    QTRY_COMPARE_WITH_TIMEOUT(errorCount(m_panel), 0, ErrorListingMs);
    QVERIFY(m_panel.settle());
    for (int i = 0; i < page.steps.size(); ++i)
        QVERIFY2(page.steps.at(i)(m_panel), qPrintable(QStringLiteral("step %1 of %2").arg(i + 1).arg(page.name)));
    QMLTEST_VERIFY_NO_WARNINGS();

    // The errors come: the error button takes its place in the header.
    QVERIFY(raiseErrors(m_panel, listedErrors));
    QVERIFY(m_panel.settle());
    QMLTEST_VERIFY_NO_WARNINGS();

    // Turned, and back.
    QVERIFY(setOrientation(height, width));
    QVERIFY(m_panel.settle());
    QVERIFY(setOrientation(width, height));
    QVERIFY(m_panel.settle());
    QMLTEST_VERIFY_NO_WARNINGS();
}

KAVREL_TEST_MAIN(TestPages)
#include "tst_pages.moc"
