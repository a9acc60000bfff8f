// The compact edition's cleaning pages, offscreen at 800 x 480 with its
// overlay laid over the main tree, over the real cleaning screen controller
// and a recording cleaning manager: what each control sends and when it may
// be used, the dialog of each ui state, the stop question, the safe
// cool-down ring, the quick-start list and a start that did not reach the
// gateway; and, over the compact edition's own cleaning manager and screens'
// controller in the turning root, upright and turned, that the Special tab
// never fails silently. With KAVREL_TOLK_SCREENSHOTS set to a folder, the
// tabs and dialogs are saved there.

#include "FakeCleaningManager.h"
#include "StateWait.h"
#include "LayoutCheck.h"
#include "QmlScene.h"
#include "QmlTestSupport.h"
#include "TestRegistry.h"
#include "TolkScene.h"

#include "cleaning/CleaningStatusModel.h"
#include "cleaning/CleaningViewController.h"
#include "cleaning/UserCleaningProfileManager.h"
#include "compact/TolkEdition.h"
#include "compact/TolkGatewayManager.h"
#include "core/BaseView.h"
#include "core/BaseViewController.h"
#include "core/PasswordViewController.h"
#include "core/Q9ScreenSwitcher.h"
#include "core/UserManager.h"
#include "core/UtilitiesInitializer.h"

#include <QDir>
#include <QQmlContext>
#include <QTranslator>

#include <memory>

using namespace QmlTestSupport;

namespace {

// The panel's size unturned. init() makes its scene from it, and specialTabNeverSilent() passes
// its width and height as the system size even when the window itself is the turned 480 x 800.
const QSize landscape(800, 480);

// The error controller as the pages use it.
class FakeErrors : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool errorPresent READ errorPresent NOTIFY errorPresentChanged)
    Q_PROPERTY(bool unacknowledgedErrorPresent READ errorPresent NOTIFY errorPresentChanged)
public:
    // Both properties read this one flag, so a test cannot set an error present apart from an
    // unacknowledged one. Change it through set(): a plain write to the member sends no signal,
    // and bindings of a loaded page would keep the old value. Set before showPage(), the value is
    // simply read when the page loads.
    bool present = false;
    bool errorPresent() const { return present; }
    void set(bool on)
    {
        present = on;
        emit errorPresentChanged(on);
    }
    Q_INVOKABLE void showErrorScreenClicked() {}
signals:
    void errorPresentChanged(bool);
};

// The notice sound of the notification controller.
class FakeNotices : public QObject
{
    Q_OBJECT
public:
    // Counts the calls the page makes by name from QML, which is why the two methods are
    // invokable. uiStateDialogs() expects one notice for the removeFood state and none for the
    // others; the count starts at 0 for each data row because init() makes a new object.
    int notices = 0;
    int stops = 0;
    Q_INVOKABLE void notifyNotice() { ++notices; }
    Q_INVOKABLE void stop() { ++stops; }
};

// The cabinet temperature the safe cool-down follows (1/100 °C).
class FakeCookingStatus : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int chamberTemperature MEMBER chamberTemperature NOTIFY chamberTemperatureChanged)
public:
    // Whole hundredths of a degree: 9000 stands for 90 °C, 6500 for 65 °C. A MEMBER property sends
    // its signal when written through the property system, not when C++ assigns the member, so
    // set() assigns first and then emits; a binding woken by the signal reads the new value.
    int chamberTemperature = 0;
    void set(int t)
    {
        chamberTemperature = t;
        emit chamberTemperatureChanged();
    }
signals:
    void chamberTemperatureChanged();
};

class FakeCooking : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* cookingStatus READ cookingStatus CONSTANT)
public:
    // Held by value, so the status lives exactly as long as this object and the page's pointer to
    // it stays good while the scene exists. The property is constant because the object behind it
    // stays the same; changes come from the status object's own signal.
    FakeCookingStatus status;
    QObject* cookingStatus() { return &status; }
};

// The compact screens' controller as the cleaning page reads it, for a
// compact cleaning that would run the Special tab's programs in `runs`
// (the real one runs none: specialTabNeverSilent).
class FakeTolk : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool startNotRunHere MEMBER startNotRunHere CONSTANT)
public:
    // A test that wants another selection has to change this before showPage(): nothing announces
    // a change of the list, so a page already loaded would not ask again. The numbers are those in
    // the object names special1, special3 and special4.
    QList<int> runs {1, 3, 4};
    bool startNotRunHere = false;
    Q_INVOKABLE bool runsSpecialProgram(int number) const { return runs.contains(number); }
};

// Builds a profile with just its name and type set. The type is the number the cleaning is later
// loaded by: a program made with 57 shows up in quickStartList() as the call "loadProfile 57 -1".
UserCleaningProfile program(const QString& name, int type)
{
    UserCleaningProfile p;
    p.setName(name);
    p.setCleaningProfileId(type);
    return p;
}

} // namespace

// The tests touch items by object name as a cook would, then look at three places: the items' own
// properties, the getters of the real CleaningViewController, and the list of calls the fake
// manager recorded. Machine states come from the other end, through the fake manager's setStates()
// and its signals. specialTabNeverSilent() is the exception and brings its own manager, controller
// and scene.
class TestTolkCleaning : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this one once before the tests, but init() and cleanup() around each test
    // function and around each of its data rows. No row therefore sees programs, choices or
    // recorded calls left by the one before.
    void initTestCase();
    void init();
    void cleanup();

    void startConditions_data();
    void startConditions();
    void dosagesStepAndWrap();
    void levelAndTypeExcludeEachOther();
    void errorGreysEveryStart();
    void quickStartList_data();
    void quickStartList();
    void uiStateDialogs_data();
    void uiStateDialogs();
    void stopQuestion_data();
    void stopQuestion();
    void safeCooldownRing_data();
    void safeCooldownRing();
    void startNotDelivered();
    void userProgramsEditorAndSchedule();
    void debugValueAndExtraMessage();
    void screenshots();
    void specialTabOffersOnlyWhatRuns();
    void specialTabNeverSilent_data();
    void specialTabNeverSilent();

private:
    void showPage(int screen = Q9ScreenSwitcher::Cleaning);
    // Null means that nothing of that name is to be seen, and the tests use it in both directions:
    // QVERIFY(item(x)) for shown, QVERIFY(!item(x)) for hidden or not there at all. Use
    // scene->find() for an item that may be hidden, such as a closed dialog.
    QQuickItem* item(const QString& name) const { return scene->findVisible(name); }
    // An item that is not visible also counts as not enabled, so !enabled() alone does not prove
    // that a greyed button is on the page. Where that matters, check for the item as well, as
    // startConditions() and specialTabOffersOnlyWhatRuns() do. isEnabled() takes the parents into
    // account, so a button within a disabled panel is reported as disabled.
    bool enabled(const QString& name) const
    {
        QQuickItem* i = item(name);
        return i && i->isEnabled();
    }
    bool click(const QString& name);
    // Reads the dialog's own property, not its visibility. The two differ while it fades: just
    // after opening it is opened but still partly transparent, and after closing it can be visible
    // for a while although this already says false.
    bool dialogOpen(const QString& name) const
    {
        QQuickItem* i = scene->find(name);
        return i && i->property("opened").toBool();
    }
    // Answers an open dialog with its button of that name.
    bool answer(const QString& dialog, const QString& button);
    void addPrograms();
    void shoot(const QString& name);

    // Later members hold plain pointers to earlier ones: users to the switcher, access to users,
    // controller to the manager, and the scene's context to nearly all of them. The scene
    // therefore has to be made last and dropped first; a new member that the page reads belongs
    // above it, and in the same place in init() and cleanup().
    std::unique_ptr<UtilitiesInitializer> utilities;
    std::unique_ptr<Q9ScreenSwitcher> switcher;
    std::unique_ptr<UserManager> users;
    std::unique_ptr<PasswordViewController> access;
    std::unique_ptr<FakeCleaningManager> manager;
    std::unique_ptr<CleaningViewController> controller;
    std::unique_ptr<FakeErrors> errors;
    std::unique_ptr<FakeNotices> notices;
    std::unique_ptr<FakeCooking> cooking;
    std::unique_ptr<FakeTolk> tolk;
    std::unique_ptr<QmlScene> scene;
    QString shots;
};

// What is set up here lasts for the whole run. An unset environment variable gives an empty
// string, and shoot() then saves no picture but still checks the layout.
void TestTolkCleaning::initTestCase()
{
    prepare();
    utilities = std::make_unique<UtilitiesInitializer>();
    shots = qEnvironmentVariable("KAVREL_TOLK_SCREENSHOTS");
}

// The order follows the constructors: each object is handed the raw pointer of one made above it.
// The page is not loaded here but in showPage(), which leaves a test room to set errors,
// temperatures, programs or states first and so to check what the page reads on loading rather
// than what it hears later.
void TestTolkCleaning::init()
{
    switcher = std::make_unique<Q9ScreenSwitcher>();
    users = std::make_unique<UserManager>(switcher.get());
    users->setScreenLevels(UserManager::mainProgramScreenLevels());
    access = std::make_unique<PasswordViewController>(users.get());
    access->registerTypes();
    manager = std::make_unique<FakeCleaningManager>();
    controller = std::make_unique<CleaningViewController>(manager.get());
    errors = std::make_unique<FakeErrors>();
    notices = std::make_unique<FakeNotices>();
    cooking = std::make_unique<FakeCooking>();
    tolk = std::make_unique<FakeTolk>();
    scene = std::make_unique<QmlScene>(landscape, QStringLiteral("qmlTolk"));
}

// The warnings are checked first, while the scene is still whole. Then the scene goes before the
// objects its page is bound to, and those go in the reverse order of init(), so no binding and no
// controller is left with a pointer to something already deleted.
void TestTolkCleaning::cleanup()
{
    QMLTEST_VERIFY_NO_WARNINGS();
    scene.reset();
    tolk.reset();
    cooking.reset();
    notices.reset();
    errors.reset();
    controller.reset();
    manager.reset();
    access.reset();
    users.reset();
    switcher.reset();
}

// The screen number is set before loading because the same page serves two screens: Cleaning gives
// the tabs, SprindoCleaning the quick-start list. The context properties also have to be there
// before the load, as the page's bindings look the names up when they are first evaluated. The
// context does not take ownership; the test's members keep the objects alive.
void TestTolkCleaning::showPage(int screen)
{
    switcher->setScreen(screen);
    QQmlContext* context = scene->engine()->rootContext();
    context->setContextProperty(QStringLiteral("cleaningViewController"), controller.get());
    context->setContextProperty(QStringLiteral("errorHandlerViewController"), errors.get());
    context->setContextProperty(QStringLiteral("notification"), notices.get());
    context->setContextProperty(QStringLiteral("cookingViewController"), cooking.get());
    context->setContextProperty(QStringLiteral("tolkViewController"), tolk.get());
    context->setContextProperty(QStringLiteral("passwordViewController"), access.get());
    context->setContextProperty(QStringLiteral("screenSwitcher"), switcher.get());
    QVERIFY(scene->loadPage(QUrl(QStringLiteral("qrc:/cleaning/CleaningPage.qml"))));
    QVERIFY(scene->show());
    scene->render();
}

// Rendering first brings the layout up to date with whatever the test has just changed, so the
// click lands where the item now is. A hidden or greyed item gives false instead of a click
// without effect, so QVERIFY(click(x)) also proves that x could be used at that moment.
bool TestTolkCleaning::click(const QString& name)
{
    scene->render();
    QQuickItem* target = item(name);
    if (!target || !target->isEnabled())
        return false;
    return scene->click(target);
}

// Waits for the dialog to be fully faded in before it clicks, up to the default five seconds of
// qWaitFor. The button is looked up within the given dialog, not in the whole scene, because
// several dialogs name their buttons acceptButton and rejectButton. False means the dialog was not
// open, did not finish fading in, or has no such visible button.
bool TestTolkCleaning::answer(const QString& dialog, const QString& button)
{
    QQuickItem* d = scene->find(dialog);
    if (!d || !d->property("opened").toBool())
        return false;
    if (!QTest::qWaitFor([d] { return d->opacity() == 1; }))
        return false;
    QQuickItem* b = findVisibleItem(d, button);
    if (!b)
        return false;
    return scene->click(b);
}

// The positions matter to the tests: "Evening" is userProgram0 and "Rinse" is userProgram1. Type
// 35 is what level 2 with both dosages at 1 adds up to, 2 * 12 + 3 + 1 + 7, and 57 is what the
// editor saves for tolkFlush. The signal is emitted by hand since the programs are put straight
// into the list, past the manager.
void TestTolkCleaning::addPrograms()
{
    UserCleaningProfileManager* programs = manager->getUserCleaningProfileManager();
    programs->addProfile(program(QStringLiteral("Evening"), 35));
    programs->addProfile(program(QStringLiteral("Rinse"), 57));
    emit manager->userProfilesChanged();
}

// Waits until the dialogs have settled, so that neither the picture nor the layout check catches
// one half faded. The layout is checked on every call, with or without a folder for the pictures;
// this makes screenshots() a test in its own right. A failed check leaves this helper but not the
// test that called it, which goes on and is still counted as failed.
void TestTolkCleaning::shoot(const QString& name)
{
    QVERIFY(waitForDialogs(scene->window()->contentItem()));
    const QImage frame = scene->render();
    QVERIFY(!frame.isNull());
    const QStringList problems = LayoutCheck::problems(scene->root());
    QVERIFY2(problems.isEmpty(), qPrintable(name + QLatin1Char('\n') + problems.join(QLatin1Char('\n'))));
    if (!shots.isEmpty())
        QVERIFY(frame.save(QDir(shots).filePath(QStringLiteral("tolkcleaning-") + name + QStringLiteral(".png"))));
}

// Each tab's start: usable only with its choice made, no error present and
// the cleaning not out of order; it sends startClicked() straight away.
void TestTolkCleaning::startConditions_data()
{
    // Tab 1 holds the user's programs, 2 the automatic cleaning and 3 the special programs. The
    // choice is the object name to touch; a plain string literal streamed into a row becomes a
    // QString, which is what the column asks for.
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("choice"); // what is touched before; empty for nothing
    QTest::addColumn<bool>("error");
    QTest::addColumn<bool>("outOfOrder"); // uiState "disabled"
    QTest::addColumn<bool>("usable");

    QTest::newRow("automatic, nothing chosen") << 2 << QString() << false << false << false;
    QTest::newRow("automatic, Flush alone") << 2 << "tolkFlush" << false << false << true;
    QTest::newRow("automatic, Express") << 2 << "tolkExpress" << false << false << true;
    QTest::newRow("automatic, Light") << 2 << "tolkLevel1" << false << false << true;
    // The dosage button has to be touchable for this row to get past click(), yet touching it
    // without a level makes no complete choice. Start stays grey.
    QTest::newRow("automatic, a dosage alone") << 2 << "tolkDetergent" << false << false << false;
    QTest::newRow("automatic, Strong, error") << 2 << "tolkLevel3" << true << false << false;
    QTest::newRow("automatic, Strong, out of order") << 2 << "tolkLevel3" << false << true << false;
    QTest::newRow("programs, none selected") << 1 << QString() << false << false << false;
    QTest::newRow("programs, one selected") << 1 << "userProgram0" << false << false << true;
    QTest::newRow("programs, one selected, error") << 1 << "userProgram0" << true << false << false;
    QTest::newRow("programs, out of order") << 1 << "userProgram1" << false << true << false;
    QTest::newRow("special, none chosen") << 3 << QString() << false << false << false;
    QTest::newRow("special, Tendrolix S") << 3 << "special3" << false << false << true;
    QTest::newRow("special, Semi Automatic, error") << 3 << "special4" << true << false << false;
}

void TestTolkCleaning::startConditions()
{
    QFETCH(int, tab);
    QFETCH(QString, choice);
    QFETCH(bool, error);
    QFETCH(bool, outOfOrder);
    QFETCH(bool, usable);

    addPrograms();
    showPage();
    QVERIFY(click(QStringLiteral("tab%1").arg(tab)));
    QCOMPARE(controller->getSelectedTab(), tab);
    if (!choice.isEmpty())
        QVERIFY(click(choice));
    // Comes after the choice, since the dialog this state opens would lie over the buttons to be
    // touched. It is then closed through its property and not by its button, because accepting it
    // sends cancelCleaning, as the "out of order" row of uiStateDialogs() shows, and only the
    // greyed start is of interest here.
    if (outOfOrder) {
        manager->setStates(5, 0);
        QCOMPARE(controller->getUiState(), QStringLiteral("disabled"));
        // The manual-rinse dialog stands over the page; its start is what counts.
        scene->find(QStringLiteral("manualRinseDialog"))->setProperty("opened", false);
    }
    errors->set(error);
    // find() and isVisible() are used instead of enabled(), so that a start button gone from the
    // page fails the test and is not taken for a greyed one.
    QQuickItem* start = scene->find(QStringLiteral("startButton"));
    QVERIFY(start && start->isVisible());
    QCOMPARE(start->isEnabled(), usable);
    if (usable) {
        QVERIFY(click(QStringLiteral("startButton")));
        // Exactly one entry: a touch that sent the start twice would fail as well as one that sent
        // none.
        QCOMPARE(manager->calls.filter(QStringLiteral("startCleaning")).size(), 1);
    }
    QVERIFY(!manager->calls.contains(QStringLiteral("stopCleaning")));
}

// The dosage buttons step by one and wrap after their maximum; each segment
// bar shows the dosage.
void TestTolkCleaning::dosagesStepAndWrap()
{
    showPage();
    QVERIFY(click(QStringLiteral("tolkLevel1")));
    QCOMPARE(controller->getTolkDetergentLevel(), 1);
    QCOMPARE(controller->getTolkShiningLevel(), 1);

    QList<int> detergent;
    for (int i = 0; i < 4; ++i) {
        QVERIFY(click(QStringLiteral("tolkDetergent")));
        detergent << controller->getTolkDetergentLevel();
    }
    QCOMPARE(detergent, (QList<int>{2, 3, 1, 2}));

    QList<int> care;
    for (int i = 0; i < 3; ++i) {
        QVERIFY(click(QStringLiteral("tolkCare")));
        care << controller->getTolkShiningLevel();
    }
    QCOMPARE(care, (QList<int>{2, 1, 2}));

    // Counts the filled segments by walking through the items below the bar. The bar has to be
    // visible when this is called, because item() gives null for a hidden one.
    const auto filled = [this](const QString& bar) {
        int n = 0;
        const auto segments = allItems(item(bar));
        for (QQuickItem* s : segments) {
            if (s->objectName() == QLatin1String("segment") && s->property("filled").toBool())
                ++n;
        }
        return n;
    };
    QCOMPARE(filled(QStringLiteral("tolkDetergentBar")), 2);
    QCOMPARE(filled(QStringLiteral("tolkCareBar")), 2);
    // Level 1, detergent 2, care 2 in the loaded profile.
    QCOMPARE(int(manager->getCurrentProfile()->getType()), 12 + 6 + 2 + 7);
}

// A level after a type starts over with dosages 1 and type 0; a type
// clears the levels; the buttons show which is chosen.
void TestTolkCleaning::levelAndTypeExcludeEachOther()
{
    showPage();
    QVERIFY(click(QStringLiteral("tolkExpress")));
    QCOMPARE(controller->getTolkCleaningType(), 3);
    QCOMPARE(int(manager->getCurrentProfile()->getType()), 58);
    QVERIFY(item(QStringLiteral("tolkExpress"))->property("highlighted").toBool());
    QVERIFY(!item(QStringLiteral("tolkDetergent"))->property("highlighted").toBool());

    QVERIFY(click(QStringLiteral("tolkLevel2")));
    QCOMPARE(controller->getTolkCleaningLevel(), 2);
    QCOMPARE(controller->getTolkDetergentLevel(), 1);
    QCOMPARE(controller->getTolkShiningLevel(), 1);
    QCOMPARE(controller->getTolkCleaningType(), 0);
    // 24 + 3 + 1 + 7 = 35: the level has replaced the 58 of Express in the loaded profile, not
    // just in the buttons.
    QCOMPARE(int(manager->getCurrentProfile()->getType()), 2 * 12 + 3 + 1 + 7);
    QVERIFY(item(QStringLiteral("tolkLevel2"))->property("highlighted").toBool());
    QVERIFY(!item(QStringLiteral("tolkExpress"))->property("highlighted").toBool());
    QVERIFY(item(QStringLiteral("tolkDetergent"))->property("highlighted").toBool());
    QCOMPARE(item(QStringLiteral("tolkDetergent"))->property("picture").toUrl(),
             QUrl(QStringLiteral("qrc:/cleaningPrograms/detergent.png")));

    QVERIFY(click(QStringLiteral("tolkExpress")));
    QCOMPARE(controller->getTolkCleaningLevel(), 0);
    QCOMPARE(controller->getTolkDetergentLevel(), 0);
    QCOMPARE(controller->getTolkShiningLevel(), 0);
    QCOMPARE(controller->getTolkCleaningType(), 3);
    QVERIFY(!item(QStringLiteral("tolkLevel2"))->property("highlighted").toBool());
    // With the dosage back at 0 the button also loses its picture; an empty URL is what the
    // property then holds.
    QCOMPARE(item(QStringLiteral("tolkDetergent"))->property("picture").toUrl(), QUrl());
}

// An error coming while a choice is made greys every start at once, and
// going greys nothing.
void TestTolkCleaning::errorGreysEveryStart()
{
    addPrograms();
    showPage();
    QVERIFY(click(QStringLiteral("tolkFlush")));
    QVERIFY(enabled(QStringLiteral("startButton")));
    errors->set(true);
    QVERIFY(!enabled(QStringLiteral("startButton")));
    QVERIFY(click(QStringLiteral("tab1")));
    QVERIFY(click(QStringLiteral("userProgram0")));
    QVERIFY(!enabled(QStringLiteral("startButton")));
    QVERIFY(click(QStringLiteral("tab3")));
    QVERIFY(click(QStringLiteral("special1")));
    QVERIFY(!enabled(QStringLiteral("startButton")));
    // The start comes back without a new touch, so the choice made during the error was kept.
    errors->set(false);
    QVERIFY(enabled(QStringLiteral("startButton")));
    QVERIFY(!manager->calls.contains(QStringLiteral("startCleaning")));
}

// From quick start: the user's programs, a touch selecting and starting one
// at once; hidden with an error or the cleaning out of order, not for a
// cleaning problem alone.
void TestTolkCleaning::quickStartList_data()
{
    QTest::addColumn<bool>("error");
    QTest::addColumn<bool>("outOfOrder");
    QTest::addColumn<bool>("problem");
    QTest::addColumn<bool>("shown");

    QTest::newRow("nothing wrong") << false << false << false << true;
    QTest::newRow("cleaning problem alone") << false << false << true << true;
    QTest::newRow("error present") << true << false << false << false;
    QTest::newRow("out of order") << false << true << false << false;
}

void TestTolkCleaning::quickStartList()
{
    QFETCH(bool, error);
    QFETCH(bool, outOfOrder);
    QFETCH(bool, problem);
    QFETCH(bool, shown);

    // Everything is set before the page is loaded, so this checks what the page finds on opening.
    // A page that merely reacted to later changes would show the list in the "error present" row.
    addPrograms();
    errors->set(error);
    if (outOfOrder)
        manager->setStates(5, 0);
    emit manager->isCleaningProblemChanged(problem);
    showPage(Q9ScreenSwitcher::SprindoCleaning);
    // No tab bar on this screen. Exactly one of the list and the blocked notice is shown, and both
    // are compared so that neither an empty page nor one with both would pass.
    QVERIFY(!item(QStringLiteral("tab1")));
    QVERIFY(item(QStringLiteral("quickStartIcon")));
    QCOMPARE(item(QStringLiteral("quickStartPrograms")) != nullptr, shown);
    QCOMPARE(item(QStringLiteral("quickStartBlocked")) != nullptr, !shown);
    if (!shown)
        return;
    // Cleared so that the whole list can be compared: one touch has to load the program and then
    // start it, in that order and with nothing else sent. A start sent before the load would run
    // whichever profile was loaded until then.
    manager->calls.clear();
    QVERIFY(click(QStringLiteral("userProgram1")));
    QCOMPARE(manager->calls, (QStringList{QStringLiteral("loadProfile 57 -1"), QStringLiteral("startCleaning")}));
}

// The dialog of each ui state, whether it offers a stop, and what its
// confirmation sends.
void TestTolkCleaning::uiStateDialogs_data()
{
    // An interaction other than 0 decides the dialog while the cleaning state stays 1; with
    // interaction 0 the cleaning state itself decides. In the rows below, state 1 gives progress,
    // 2 finished, 5 disabled and 8 cooldown.
    QTest::addColumn<int>("cleaningState");
    QTest::addColumn<int>("interaction");
    QTest::addColumn<bool>("stoppable");
    QTest::addColumn<QString>("uiState");
    QTest::addColumn<QString>("shown");     // object name of what stands over the page
    QTest::addColumn<bool>("stopShown");
    QTest::addColumn<QString>("button");    // the confirmation; empty for none
    QTest::addColumn<QString>("call");      // what the confirmation reaches

    QTest::newRow("progress") << 1 << 0 << true << "progress" << "progressPanel" << true << "" << "";
    QTest::newRow("progress, no longer stoppable")
        << 1 << 0 << false << "progress" << "progressPanel" << false << "" << "";
    // Finished and out of order both confirm with acceptButton but send different calls:
    // stopCleaning here, cancelCleaning in the next row. Keep them apart when touching either
    // dialog.
    QTest::newRow("finished") << 2 << 0 << false << "finished" << "finishedDialog" << false << "acceptButton"
                              << "stopCleaning";
    QTest::newRow("out of order") << 5 << 0 << false << "disabled" << "manualRinseDialog" << false << "acceptButton"
                                  << "cancelCleaning";
    QTest::newRow("safe cool-down") << 1 << 14 << true << "safeCooldown" << "cleaningSafeCooldown" << false << ""
                                    << "";
    // Uses the same panel as progress, but without a stop even though the run is reported as
    // stoppable. The stop therefore depends on the ui state as well as on that flag.
    QTest::newRow("cool-down") << 8 << 0 << true << "cooldown" << "progressPanel" << false << "" << "";
    QTest::newRow("close the door") << 1 << 1 << true << "closeDoor" << "doorDialog" << false << "" << "";
    QTest::newRow("open the door") << 1 << 12 << true << "openDoor" << "doorDialog" << false << "" << "";
    QTest::newRow("too hot, open the door")
        << 1 << 2 << true << "coolDownOpenDoor" << "doorDialog" << false << "" << "";
    QTest::newRow("remove the food") << 1 << 13 << true << "removeFood" << "removeFoodDialog" << false << "" << "";
    QTest::newRow("needs water") << 1 << 8 << true << "needsWater" << "messageDialog" << false << "acceptButton"
                                 << "userInteractionDone";
    QTest::newRow("needs detergent") << 1 << 9 << true << "needsDetergent" << "messageDialog" << false
                                     << "acceptButton" << "userInteractionDone";
    QTest::newRow("needs care") << 1 << 10 << true << "needsCare" << "messageDialog" << false << "acceptButton"
                                << "userInteractionDone";
    QTest::newRow("add detergent") << 1 << 4 << true << "addDetergent" << "messageDialog" << false
                                   << "acceptButton" << "userInteractionDone";
}

void TestTolkCleaning::uiStateDialogs()
{
    QFETCH(int, cleaningState);
    QFETCH(int, interaction);
    QFETCH(bool, stoppable);
    QFETCH(QString, uiState);
    QFETCH(QString, shown);
    QFETCH(bool, stopShown);
    QFETCH(QString, button);
    QFETCH(QString, call);

    // 90 °C, above the 65 °C where the safe cool-down ends, so that the row for it opens with a
    // way still to go. The other rows do not depend on it.
    cooking->status.set(9000);
    showPage();
    // Sent before the state, so the panel already appears with the right answer about the stop.
    emit manager->isStoppableChanged(stoppable);
    manager->setStates(cleaningState, interaction);
    QCOMPARE(controller->getUiState(), uiState);
    scene->render();
    QVERIFY2(item(shown), qPrintable(shown));
    // The gateway takes no confirmation from the door: the dialog asks for none.
    if (uiState == QLatin1String("finished"))
        QVERIFY(!item(shown)->property("text").toString().contains(QLatin1String("door")));
    // For stopButton the right side is stopShown, for doorStopButton it is false whatever the row
    // says. So the first has to match the row and the second has to be absent in all of them.
    const QStringList stops{QStringLiteral("stopButton"), QStringLiteral("doorStopButton")};
    for (const QString& stop : stops)
        QVERIFY2((item(stop) != nullptr) == (stop == QLatin1String("stopButton") && stopShown), qPrintable(stop));
    QCOMPARE(notices->notices, uiState == QLatin1String("removeFood") ? 1 : 0);
    if (button.isEmpty())
        return;
    manager->calls.clear();
    QVERIFY(answer(shown, button));
    // value(0) gives an empty string when nothing was called, so a button without effect fails the
    // comparison instead of reading past the end of the list.
    QCOMPARE(manager->calls.value(0), call);
    QVERIFY(!manager->calls.contains(QStringLiteral("startCleaning")));
}

// Stop asks first: plainly while the run may be stopped, with the forced
// rinse it leads to once it may not; yes cancels, no goes on.
void TestTolkCleaning::stopQuestion_data()
{
    QTest::addColumn<bool>("stoppableWhenAnswered");
    QTest::addColumn<bool>("yes");

    QTest::newRow("stoppable, yes") << true << true;
    QTest::newRow("stoppable, no") << true << false;
    QTest::newRow("no longer stoppable, yes") << false << true;
    QTest::newRow("no longer stoppable, no") << false << false;
}

// The run has to be stoppable at first, or there would be no stop button to touch. The flag then
// changes while the question is open, and the text has to follow it there: a question that fixed
// its text on opening would fail the two rows with the forced rinse.
void TestTolkCleaning::stopQuestion()
{
    QFETCH(bool, stoppableWhenAnswered);
    QFETCH(bool, yes);

    showPage();
    emit manager->isStoppableChanged(true);
    manager->setStates(1, 0);
    QVERIFY(click(QStringLiteral("stopButton")));
    QVERIFY(dialogOpen(QStringLiteral("stopDialog")));
    QQuickItem* question = scene->find(QStringLiteral("stopDialog"));
    QCOMPARE(question->property("title").toString(), QStringLiteral("Really Cancel Cleaning?"));
    QCOMPARE(question->property("text").toString(), QString());
    // Detergent went in meanwhile.
    emit manager->isStoppableChanged(stoppableWhenAnswered);
    QCOMPARE(question->property("text").toString(),
             stoppableWhenAnswered ? QString() : QStringLiteral("Forced Rinsing Required!"));
    QVERIFY(answer(QStringLiteral("stopDialog"), yes ? QStringLiteral("acceptButton") : QStringLiteral("rejectButton")));
    QVERIFY(!dialogOpen(QStringLiteral("stopDialog")));
    QCOMPARE(manager->calls.contains(QStringLiteral("cancelCleaning")), yes);
}

// The safe cool-down ring: the way from the temperature at opening down to
// 65 °C.
void TestTolkCleaning::safeCooldownRing_data()
{
    // The ring shows (atOpening - now) / (atOpening - 6500). Half way: (9000 - 7750) / (9000 -
    // 6500) = 1250 / 2500 = 0.5. A temperature above the one at opening would give a negative
    // value and is held at 0; opening at 6500 would divide by zero and counts as 1.
    QTest::addColumn<int>("atOpening");
    QTest::addColumn<int>("now");
    QTest::addColumn<double>("progress");

    QTest::newRow("just opened") << 9000 << 9000 << 0.0;
    QTest::newRow("half way") << 9000 << 7750 << 0.5;
    QTest::newRow("there") << 9000 << 6500 << 1.0;
    QTest::newRow("hotter than at opening") << 9000 << 9500 << 0.0;
    QTest::newRow("cool already at opening") << 6500 << 6400 << 1.0;
}

void TestTolkCleaning::safeCooldownRing()
{
    QFETCH(int, atOpening);
    QFETCH(int, now);
    QFETCH(double, progress);

    // Has to be set before the state, because the ring takes the temperature at the moment the
    // dialog opens as its beginning. The second set() further down then moves the ring without
    // opening it anew.
    cooking->status.set(atOpening);
    showPage();
    manager->setStates(1, 14);
    QQuickItem* dialog = item(QStringLiteral("cleaningSafeCooldown"));
    QVERIFY(dialog);
    QVERIFY(item(QStringLiteral("keepDoorClosedSymbol")));
    cooking->status.set(now);
    QCOMPARE(dialog->property("progress").toDouble(), progress);
    QVERIFY(!item(QStringLiteral("stopButton")));
    QVERIFY(!item(QStringLiteral("doorStopButton")));
}

// A start the gateway never got says so; nothing runs.
void TestTolkCleaning::startNotDelivered()
{
    showPage();
    QVERIFY(click(QStringLiteral("tolkFlush")));
    QVERIFY(click(QStringLiteral("startButton")));
    // The start by itself opens nothing; it is the manager's signal that brings the dialog. The
    // fake manager records the call and changes no state, which is why the ui state is still empty
    // afterwards.
    QVERIFY(!dialogOpen(QStringLiteral("startFailedDialog")));
    emit manager->cleaningStartFailed();
    QVERIFY(dialogOpen(QStringLiteral("startFailedDialog")));
    QCOMPARE(controller->getUiState(), QString());
    QVERIFY(answer(QStringLiteral("startFailedDialog"), QStringLiteral("acceptButton")));
    // The choice outlives the failure, so the cook can start again without choosing anew.
    QVERIFY(enabled(QStringLiteral("startButton")));
}

// The first tab: add opens the editor, whose save waits for a complete
// choice and asks for name and picture; a selected program shows schedule
// and delete; the schedule's save and delete's yes reach the programs.
void TestTolkCleaning::userProgramsEditorAndSchedule()
{
    addPrograms();
    showPage();
    QVERIFY(click(QStringLiteral("tab1")));
    QVERIFY(!item(QStringLiteral("scheduleButton")));
    QVERIFY(!item(QStringLiteral("deleteButton")));

    QVERIFY(click(QStringLiteral("addButton")));
    QVERIFY(item(QStringLiteral("editorConfigurator")));
    QVERIFY(!item(QStringLiteral("userPrograms")));
    // Nothing is chosen yet in the new editor. The level below completes a choice, and tolkFlush
    // then replaces it; that the last one counts is proved further down, where the saved program
    // has type 57.
    QVERIFY(!enabled(QStringLiteral("editorSaveButton")));
    QVERIFY(click(QStringLiteral("tolkLevel3")));
    QVERIFY(enabled(QStringLiteral("editorSaveButton")));
    QVERIFY(click(QStringLiteral("tolkFlush")));
    QVERIFY(enabled(QStringLiteral("editorSaveButton")));
    QVERIFY(click(QStringLiteral("editorSaveButton")));
    QQuickItem* naming = scene->find(QStringLiteral("newProgramDialog"));
    QVERIFY(naming->property("opened").toBool());
    // Set directly instead of typed, so no on-screen keyboard is involved. The saving is waited
    // for afterwards, as it need not have happened by the time the click returns.
    scene->find(QStringLiteral("programName"))->setProperty("text", QStringLiteral("Weekend"));
    QVERIFY(click(QStringLiteral("keepButton")));
    QTRY_VERIFY_WITH_TIMEOUT(manager->calls.contains(QStringLiteral("saveUserProfiles")), StateWaitMs);
    UserCleaningProfileManager* programs = manager->getUserCleaningProfileManager();
    QCOMPARE(programs->getNumOfProfiles(), 3);
    QCOMPARE(programs->getProfile(2).getName(), QStringLiteral("Weekend"));
    // The new program goes to the end of the list, behind the two of addPrograms(), so its index
    // is 2.
    QCOMPARE(programs->getProfile(2).getCleaningProfileId(), 57);
    QVERIFY(item(QStringLiteral("userPrograms")));

    QVERIFY(click(QStringLiteral("userProgram0")));
    QVERIFY(item(QStringLiteral("scheduleButton")));
    QVERIFY(click(QStringLiteral("scheduleButton")));
    QVERIFY(dialogOpen(QStringLiteral("scheduleDialog")));
    QVERIFY(click(QStringLiteral("day6")));
    manager->calls.clear();
    QVERIFY(click(QStringLiteral("saveScheduleButton")));
    QCOMPARE(manager->calls, QStringList{QStringLiteral("saveUserProfiles")});
    // Days are bits: day6 sets bit 6, the value 64. The mask looks at that bit alone and says
    // nothing about the others.
    QVERIFY(programs->getProfile(0).getAlarmDays() & (1 << 6));

    QVERIFY(click(QStringLiteral("userProgram1")));
    QVERIFY(click(QStringLiteral("deleteButton")));
    QQuickItem* question = scene->find(QStringLiteral("deleteDialog"));
    QCOMPARE(question->property("title").toString(), QStringLiteral("Really Delete Cleaning Profile?"));
    QVERIFY(answer(QStringLiteral("deleteDialog"), QStringLiteral("acceptButton")));
    QVERIFY(manager->calls.contains(QStringLiteral("deleteUserCleaningProfile 1")));
    // Three programs with "Weekend", less the one deleted. The recorded index 1 shows that the
    // selected program was meant and not the first or the newest.
    QCOMPARE(programs->getNumOfProfiles(), 2);
}

void TestTolkCleaning::debugValueAndExtraMessage()
{
    showPage();
    emit manager->debugValueChanged(42);
    QCOMPARE(item(QStringLiteral("debugValue"))->property("text").toString(), QStringLiteral("42"));
    QQuickItem* header = item(QStringLiteral("debugInfo"));
    QVERIFY(header);
    // The debug line has to start in the upper left corner of the scene, not just somewhere on the
    // page.
    QCOMPARE(header->mapToScene(QPointF(0, 0)), QPointF(0, 0));
}

// One walk through the page, each stop leaving it ready for the next. Programs stay in the manager
// from start to end, also for the quick-start picture. New stops need a clear page before them: an
// open dialog lies over the tabs and buttons that the following clicks need.
void TestTolkCleaning::screenshots()
{
    addPrograms();
    showPage();
    QVERIFY(click(QStringLiteral("tolkLevel2")));
    QVERIFY(click(QStringLiteral("tolkDetergent")));
    shoot(QStringLiteral("automatic"));
    QVERIFY(click(QStringLiteral("tab1")));
    QVERIFY(click(QStringLiteral("userProgram0")));
    shoot(QStringLiteral("programs"));
    QVERIFY(click(QStringLiteral("addButton")));
    QVERIFY(click(QStringLiteral("tolkExpress")));
    shoot(QStringLiteral("editor"));
    QVERIFY(click(QStringLiteral("editorCloseButton")));
    QVERIFY(click(QStringLiteral("userProgram0")));
    QVERIFY(click(QStringLiteral("scheduleButton")));
    shoot(QStringLiteral("schedule"));
    // Closed through the property so that no schedule is saved and no button has to be found.
    scene->find(QStringLiteral("scheduleDialog"))->setProperty("opened", false);
    QVERIFY(click(QStringLiteral("tab3")));
    QVERIFY(click(QStringLiteral("special3")));
    shoot(QStringLiteral("special"));

    emit manager->isStoppableChanged(true);
    manager->setStates(1, 0);
    shoot(QStringLiteral("progress"));
    QVERIFY(click(QStringLiteral("stopButton")));
    // Changed while the question is open, which brings up its longer text, the one with the forced
    // rinse.
    emit manager->isStoppableChanged(false);
    shoot(QStringLiteral("stop-forced-rinse"));
    scene->find(QStringLiteral("stopDialog"))->setProperty("opened", false);
    // 90 °C when the dialog opens and 80 °C for the picture: (9000 - 8000) / 2500 puts the ring at
    // 0.4, so it is seen partly filled.
    cooking->status.set(9000);
    manager->setStates(1, 14);
    cooking->status.set(8000);
    shoot(QStringLiteral("safe-cooldown"));
    manager->setStates(1, 8);
    shoot(QStringLiteral("needs-water"));
    manager->setStates(1, 1);
    shoot(QStringLiteral("close-door"));
    manager->setStates(5, 0);
    shoot(QStringLiteral("manual-rinse"));

    // The quick-start list needs a page loaded anew for the other screen. The old scene is dropped
    // before the second is made, and the states go back to 0 before loading, so the manual-rinse
    // dialog of the last stop does not stand over the list.
    scene.reset();
    scene = std::make_unique<QmlScene>(landscape, QStringLiteral("qmlTolk"));
    manager->setStates(0, 0);
    showPage(Q9ScreenSwitcher::SprindoCleaning);
    shoot(QStringLiteral("quick-start"));
}

// Of the three special programs the tab offers only those the compact
// cleaning runs; a start waits for one of them to be chosen.
void TestTolkCleaning::specialTabOffersOnlyWhatRuns()
{
    // Before showPage(), because the page is not told of a later change.
    tolk->runs = {3};
    showPage();
    QVERIFY(click(QStringLiteral("tab3")));
    QVERIFY(!item(QStringLiteral("special1")));
    QVERIFY(!item(QStringLiteral("special4")));
    QVERIFY(!item(QStringLiteral("noSpecialPrograms")));
    QVERIFY(item(QStringLiteral("startButton")));
    QVERIFY(!enabled(QStringLiteral("startButton")));
    QVERIFY(click(QStringLiteral("special3")));
    QCOMPARE(controller->getSelectedSpecialProfile(), 3);
    QVERIFY(click(QStringLiteral("startButton")));
    QCOMPARE(manager->calls.filter(QStringLiteral("startCleaning")).size(), 1);
}

void TestTolkCleaning::specialTabNeverSilent_data()
{
    QTest::addColumn<bool>("rotated");
    QTest::addColumn<QString>("language");
    // Eight rows, two mountings times four languages, named like "upright" or "rotated deu". The
    // empty language is English: the texts in the QML itself, with no translator installed.
    for (const bool rotated : {false, true}) {
        // English and the languages with the most to fit.
        for (const char* language : {"", "deu", "kor", "zho"}) {
            const QString id = QLatin1String(language);
            QTest::newRow(qPrintable((rotated ? QStringLiteral("rotated") : QStringLiteral("upright"))
                                     + (id.isEmpty() ? QString() : QLatin1Char(' ') + id)))
                << rotated << id;
        }
    }
}

// The Special tab over the compact edition's own assembly (its cleaning
// manager on the gateway link, its screens' controller), in the root that
// turns with the panel: every program it offers starts or says why when
// started, and when it offers none it says so and offers no start. The
// compact cleaning runs none of the three: the tab says so, fitting upright
// and turned in English, German, Korean and Chinese. A program of the cook's
// own that this oven does not run says why as well; one the gateway did not
// get still says that.
void TestTolkCleaning::specialTabNeverSilent()
{
    QFETCH(bool, rotated);
    QFETCH(QString, language);

    // Installed before the page loads, removed after it.
    QTranslator translator;
    // The translator is declared ahead of everything else here and so is destroyed last, after the
    // page that shows its texts. Its destructor takes it off the application, so the next row
    // begins in English even when this one ends early at a failed check.
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral("q9_") + language,
                                qEnvironmentVariable("KAVREL_BINARY_DIR") + QStringLiteral("/languages")));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    // The gateway link is not connected: nothing here reaches a gateway.
    TolkEdition edition;
    // The test takes over both objects the edition hands out. They go in reverse order at the end:
    // first the spy, then the gateway, then the cleaning manager and last the edition.
    std::unique_ptr<CleaningManager> cleaning(edition.createCleaningManager(nullptr, nullptr, nullptr));
    std::unique_ptr<TolkGatewayManager> gateway(edition.getGateway());
    QVERIFY(cleaning && gateway);
    QSignalSpy started(cleaning.get(), &CleaningManager::cleaningStarted);
    {
        // The inner block makes the scene, the screen's controller and the view go before the
        // cleaning manager and the gateway they work on. Within it the scene is declared after the
        // controllers, so it is the first to go.
        BaseView view;
        edition.addViewControllers(view);
        BaseViewController* tolkController = view.getViewControllers().value(QStringLiteral("tolkViewController"));
        QVERIFY(tolkController);
        CleaningViewController screen(cleaning.get());
        UserCleaningProfileManager* programs = cleaning->getUserCleaningProfileManager();
        // Index 0 and therefore userProgram0: a program of a special type, which this edition
        // refuses to run. "Flush" with type 57 is userProgram1; it is accepted but cannot be
        // delivered without a connection. The two give the two reasons the failure dialog has to
        // tell apart.
        programs->addProfile(program(QStringLiteral("Old special"), CleaningProfile::SpecialSingleDosage));
        programs->addProfile(program(QStringLiteral("Flush"), 57));
        emit cleaning->userProfilesChanged();

        tolktest::TolkScene tolk(rotated ? QSize(480, 800) : landscape);
        QVERIFY(tolk.exposed);
        QQmlContext* context = tolk.scene.engine()->rootContext();
        // The system size stays 800 x 480 in both mountings. Turned, just the window is 480 x 800,
        // and systemRotation tells the root to turn its content to fit. These names are set before
        // Main.qml is loaded, as its bindings read them.
        context->setContextProperty(QStringLiteral("systemWidth"), landscape.width());
        context->setContextProperty(QStringLiteral("systemHeight"), landscape.height());
        context->setContextProperty(QStringLiteral("systemRotation"), rotated);
        context->setContextProperty(QStringLiteral("systemFlip"), false);
        context->setContextProperty(QStringLiteral("cleaningViewController"), &screen);
        context->setContextProperty(QStringLiteral("tolkViewController"), tolkController);
        QVERIFY(tolk.scene.load(QUrl(QStringLiteral("qrc:/Main.qml"))));
        tolk.access.setScreen(Q9ScreenSwitcher::Cleaning);
        tolk.scene.render();
        QVERIFY(tolk.scene.findVisible(QStringLiteral("cleaningPage")));

        const QString tag = (rotated ? QStringLiteral("-rotated") : QStringLiteral("-upright"))
            + (language.isEmpty() ? QString() : QLatin1Char('-') + language);
        const auto touch = [&tolk](const QString& name) {
            tolk.scene.render();
            QQuickItem* target = tolk.scene.findVisible(name);
            return target && target->isEnabled() && tolk.scene.click(target);
        };
        // Gives the dialog only while it is open, so it can be used both as a yes-or-no question
        // and to reach the dialog's text. Fetch it again after each start; a pointer kept from
        // earlier says nothing about whether the dialog is open now.
        const auto failedDialog = [&tolk]() -> QQuickItem* {
            QQuickItem* dialog = tolk.scene.find(QStringLiteral("startFailedDialog"));
            return dialog && dialog->property("opened").toBool() ? dialog : nullptr;
        };
        // Within the panel (the turning root's child), whichever way it is
        // mounted.
        // The dialog's button, then until it has faded: it takes every touch.
        const auto answerIn = [&tolk](QQuickItem* dialog) {
            // Clicks once the dialog is fully faded in and then waits until it is gone, because
            // the next touch would otherwise land on the dialog and not on the page below.
            if (!QTest::qWaitFor([dialog] { return dialog->opacity() == 1; }))
                return false;
            QQuickItem* button = findVisibleItem(dialog, QStringLiteral("acceptButton"));
            return button && tolk.scene.click(button) && QTest::qWaitFor([dialog] { return !dialog->isVisible(); });
        };
        const auto fits = [&tolk](const QString& name) {
            QVERIFY(waitForDialogs(tolk.scene.window()->contentItem()));
            tolk.scene.render();
            QQuickItem* item = tolk.scene.find(name);
            QVERIFY2(item, qPrintable(name));
            QStringList problems = LayoutCheck::problems(item);
            // The item's rectangle is mapped into the panel's own coordinates, which takes the
            // turning out of it. The same bounds then hold upright and turned, without swapping
            // width and height.
            QQuickItem* panel = tolk.scene.find(QStringLiteral("appWindow"));
            const QRectF inPanel = item->mapRectToItem(panel, QRectF(0, 0, item->width(), item->height()));
            if (!QRectF(0, 0, panel->width(), panel->height()).contains(inPanel))
                problems << QStringLiteral("outside the panel");
            QVERIFY2(problems.isEmpty(), qPrintable(name + QLatin1Char('\n') + problems.join(QLatin1Char('\n'))));
        };

        QVERIFY(touch(QStringLiteral("tab3")));
        QCOMPARE(screen.getSelectedTab(), 3);
        // The tabs' names fit in every language.
        fits(QStringLiteral("tabs"));
        QStringList offered;
        // For a program that is offered, choosing it must make the start usable, and the start
        // must either begin a cleaning or open the failure dialog. The list of offered rows is
        // kept so that the comparison after the loop names them if there are any.
        for (const int number : {1, 3, 4}) {
            const QString row = QStringLiteral("special%1").arg(number);
            if (!tolk.scene.findVisible(row))
                continue;
            offered << row;
            QVERIFY(touch(row));
            QVERIFY2(touch(QStringLiteral("startButton")), qPrintable(row + QStringLiteral(": chosen, but no start")));
            QVERIFY2(started.count() > 0 || failedDialog(),
                     qPrintable(row + QStringLiteral(": its Start did nothing the cook can see")));
        }
        // The compact cleaning runs none of them.
        QCOMPARE(offered, QStringList());
        // Nothing offered: the tab says so, and offers no start.
        QQuickItem* note = tolk.scene.findVisible(QStringLiteral("noSpecialPrograms"));
        QVERIFY2(note, "the Special tab offers nothing and says nothing");
        QVERIFY(!tolk.scene.findVisible(QStringLiteral("startButton")));
        const QString title = tolk.scene.find(QStringLiteral("noSpecialProgramsTitle"))->property("text").toString();
        // The exact wording is compared in English only. For the other languages it is enough that
        // the text differs from the English one, which a translation missing from the language
        // file would not.
        if (language.isEmpty())
            QCOMPARE(title, QStringLiteral("This oven has no semi-automatic programs."));
        else
            QVERIFY2(title != QLatin1String("This oven has no semi-automatic programs."), "not translated");
        fits(QStringLiteral("specialPanel"));
        tolk.screenshot(QStringLiteral("tolkcleaning-special-none") + tag);
        QCOMPARE(started.count(), 0);
        QVERIFY(!failedDialog());

        // A program of the cook's own that this oven does not run.
        QVERIFY(touch(QStringLiteral("tab1")));
        QVERIFY(touch(QStringLiteral("userProgram0")));
        QVERIFY(touch(QStringLiteral("startButton")));
        QQuickItem* dialog = failedDialog();
        QVERIFY2(dialog, "a program this oven does not run: its Start did nothing the cook can see");
        // Refused before anything was started. The controller's flag holds the reason, and the
        // dialog takes its text from the case that applies: true here, false again further down
        // when the gateway did not answer.
        QCOMPARE(started.count(), 0);
        QVERIFY(tolkController->property("startNotRunHere").toBool());
        if (language.isEmpty())
            QCOMPARE(dialog->property("text").toString(),
                     QStringLiteral("This oven does not run the program chosen. Choose another one."));
        fits(QStringLiteral("startFailedDialog"));
        tolk.screenshot(QStringLiteral("tolkcleaning-special-refused") + tag);
        // Has to be answered before the next program can be touched, as the dialog covers the
        // page.
        QVERIFY(answerIn(dialog));

        // One the gateway did not get still says so (a send times out: once).
        if (language.isEmpty()) {
            QVERIFY(touch(QStringLiteral("userProgram1")));
            QVERIFY(touch(QStringLiteral("startButton")));
            // The refusal above showed at once; this failure comes only when the send has timed
            // out, so it is waited for. The flag must be false by then: left over from the refused
            // program, it would tell the cook to choose another one although trying again is the
            // right advice.
            QTRY_VERIFY_WITH_TIMEOUT(failedDialog(), StateWaitMs);
            QVERIFY(!tolkController->property("startNotRunHere").toBool());
            QCOMPARE(failedDialog()->property("text").toString(),
                     QStringLiteral("The cleaning unit did not answer. Try again; if it happens again, call the service."));
        }
    }
}

// The test class and the fakes with Q_OBJECT are declared in this source file and not in a header,
// so the generated moc code has to be included at its end, after the classes it refers to.
KAVREL_TEST_MAIN(TestTolkCleaning)
#include "tst_tolkcleaning.moc"
