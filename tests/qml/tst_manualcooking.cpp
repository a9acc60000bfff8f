// A manual cooking in the whole program, as a cook goes through it: the main
// program in this process in simulation mode against the fake board (on a
// loopback address of its own and a clock that moves only when told), the
// cooking page driven through its items. From the main page to a convection
// step, the preheat record, loading, cooking, the end and its confirmation;
// the boiler flush; recipes chosen in and saved to the cookbook (the file
// read back with sqlite3); a recipe extended for a shelf timer until the
// timer ends it; a message step that holds the run until the cook goes on,
// also one without text; a recipe chosen in the cookbook while another cooks;
// the step editor's extras after an error ended a cooking; a cooking that the
// board ends (a reset) or whose step the panel gives up says why until the
// cook confirms.
// Every phase is checked for cut-off texts in both
// orientations; with KAVREL_COOKING_SCREENSHOTS set to a folder, pictures of
// them are saved there as "<phase>-portrait.png" and "<phase>-landscape.png".

#include "BoardCooking.h"
#include "StateWait.h"
#include "BoardReads.h"
#include "CameraLink.h"
#include "CommandRecorder.h"
#include "FakeBoard.h"
#include "LayoutCheck.h"
#include "ProgramPanel.h"
#include "QmlTestSupport.h"
#include "SampleCookbook.h"
#include "TestRegistry.h"
#include "TestShard.h"
#include "TestWorkDir.h"

#include "app/Q9Application.h"
#include "app/Q9Model.h"
#include "app/Q9Options.h"
#include "cookbook/CookbookImageManager.h"
#include "cooking/SimpleTrayManager.h"
#include "core/BaseView.h"
#include "core/platform/Platform.h"
#include "core/Q9ScreenSwitcher.h"
#include "core/SettingsFromFilesystem.h"
#include "core/Timer.h"
#include "core/UtilitiesInitializer.h"
#include "records/HaccpManager.h"

#include <QDir>
#include <QProcess>
#include <QQmlContext>
#include <QQuickItem>

#include <memory>

namespace {

const QString serviceCode = QStringLiteral("730416");

// Registers of the fake board.
constexpr int Chamber = 159; // 1/100 K
constexpr int KelvinOffset = 27315;
constexpr int DoorInputs = 166;
constexpr int BoilerFlush = 242;
constexpr int Tunables = 480;
constexpr int DoorClosed = 0x0002;

} // namespace

class TestManualCooking : public QObject, protected ProgramPanel
{
    Q_OBJECT
public:
    TestManualCooking() : ProgramPanel("KAVREL_COOKING_SCREENSHOTS") {}

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void cookingFromStartToEnd();
    void boilerFlush();
    void recipeChosenInCookbook();
    void recipeSavedInCookbook();
    void recipeExtendedForShelfTimer();
    void messageStepWaitsForTheCook();
    void messageWithoutTextWaitsForTheCook();
    void recipeChosenWhileCooking_data();
    void recipeChosenWhileCooking();
    void extrasAfterAnError();
    void cookingEndedUnaskedSaysWhy_data();
    void cookingEndedUnaskedSaysWhy();

private:
    QQuickItem* page() const { return item(QStringLiteral("cookingPage")); }
    QObject* status() const
    {
        return qvariant_cast<QObject*>(controller("cookingViewController")->property("cookingStatus"));
    }
    QString panel() const { return page() ? page()->property("panel").toString() : QString(); }
    int screen() const { return controller("screenSwitcher")->property("screen").toInt(); }

    bool show(int screen);
    // Where every case starts, whatever ran before it: once no cooking is
    // left on the board or on the page, the chamber at the given temperature
    // (C x 100) and the main page shown. Fails the test, saying what it
    // waited for and what it saw.
    void startFrom(int chamber);
    // A step editor's value, as the stepper hands it on.
    bool edit(const QString& stepper, int value);
    // From the main page, the cooking page with a convection step at 180 C
    // for the seconds given: at the chamber's 180 C, no pre-step.
    bool convectionAt180(int seconds);
    // The board's clock runs on once the program has seen what it shows.
    bool advance(int seconds)
    {
        return boardreads::seenByProgram(*m_application)
            && m_board.command(QStringLiteral("advance %1").arg(seconds));
    }
    QString boardCooking();
    // The cooking records the board got since the writes were cleared.
    QStringList records();
    int aplayCalls(const QString& sound) const;
    // The second tick of the program's shelf timers.
    Timer* shelfTicks() const;

    TestShard m_shard;
    FakeBoard m_board;
    std::unique_ptr<TestWorkDir> m_work;
    QTemporaryDir m_root;
    std::unique_ptr<CommandRecorder> m_commands;
    std::unique_ptr<UtilitiesInitializer> m_utilities;
    std::unique_ptr<SettingsFromFilesystem> m_settings;
    std::unique_ptr<Q9Application> m_application;
};

void TestManualCooking::initTestCase()
{
    QmlTestSupport::prepare();
    QVERIFY2(m_board.startAsProgramBoard({QStringLiteral("--manual-clock")}), qPrintable(m_board.errorString()));
    cameralink::bindAt(m_board.host());
    // This oven offers preheat and cool-down, 30 C around the set-point.
    QVERIFY(m_board.setRegister(Tunables + 158, 0x0101));
    QVERIFY(m_board.setRegister(Tunables + 159, 3000));

    m_work = std::make_unique<TestWorkDir>();
    QVERIFY(m_root.isValid());
    Platform::setRoot(m_root.path());
    m_commands = std::make_unique<CommandRecorder>(CommandRecorder::panelCommands());
    QVERIFY(m_commands->isValid());
    Platform::setCommandDir(m_commands->path());

    QVERIFY(m_work->write(QStringLiteral("settings/system"), "demoModeIp=" + m_board.host().toUtf8() + "\n"));
    QVERIFY(QDir().mkpath(QStringLiteral("cookbooks")));
    QVERIFY(SampleCookbook::write(QStringLiteral("cookbooks/cookbook.db")));
    // The apple pie's step carries a message to the cook.
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"),
                 {QStringLiteral("cookbooks/cookbook.db"),
                  QStringLiteral("INSERT INTO Message(id_message, text, action) VALUES ('apple-message', 'Brush with butter', 1);"
                                 "UPDATE Steps SET id_message = 'apple-message' WHERE id_recipe = "
                                 "(SELECT id_recipe FROM Recipe WHERE name = 'Apple pie');"
                                 // The croissants wait for the cook after their first step, under a
                                 // message row without text, then bake one more minute.
                                 "INSERT INTO Message(id_message, text, action) VALUES ('croissant-wait', '', 0);"
                                 "INSERT INTO Steps SELECT 'croissant-step-2', id_recipe, 'croissant-wait', cookingalgorithm, "
                                 "temperature, 30, coretemperature, humidificationsettings, fanspeed, extras, extrasAvail, "
                                 "addmoisture, climateControl, position + 1 FROM Steps WHERE id_recipe = "
                                 "(SELECT id_recipe FROM Recipe WHERE name = 'Croissants');"
                                 "INSERT INTO Steps SELECT 'croissant-step-3', id_recipe, '', cookingalgorithm, "
                                 "temperature, 60, coretemperature, humidificationsettings, fanspeed, extras, extrasAvail, "
                                 "addmoisture, climateControl, position + 1 FROM Steps WHERE id_step = 'croissant-step-2';")});
    QVERIFY(sqlite.waitForFinished(5000));
    QVERIFY2(sqlite.exitCode() == 0, sqlite.readAllStandardError().constData());
    CookbookImageManager::get().clear();
    for (const char* sound : {"finishAlarm.wav", "doorAlarm.wav"})
        QVERIFY(m_work->write(QStringLiteral("sounds/") + QLatin1String(sound), QByteArray()));
    QVERIFY(QDir().mkpath(QStringLiteral("log")));

    CookbookImageManager::get();
    m_utilities = std::make_unique<UtilitiesInitializer>();
    m_settings = std::make_unique<SettingsFromFilesystem>(QStringLiteral("settings"));
    // As "Kavrel -s".
    Q9Options options;
    options.setSibSimulation(true);
    m_application = std::make_unique<Q9Application>(m_settings.get(), options);
    m_view = m_application->getView();
    QVERIFY(m_view);
    m_application->start();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    QTRY_VERIFY_WITH_TIMEOUT(m_application->getQ9Model()->isBooted(), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(status()->property("temperatureTolerance").toInt(), 3000, StateWaitMs);
    QMLTEST_VERIFY_NO_WARNINGS();
}

void TestManualCooking::cleanupTestCase()
{
    m_application.reset();
    m_settings.reset();
    m_commands.reset();
    Platform::reset();
    QVERIFY(m_board.stop());
    QMLTEST_VERIFY_NO_WARNINGS();
}

// KAVREL_TEST_SHARD "k/n": CTest runs this program n times side by side,
// each run every n-th case (TestShard).
void TestManualCooking::init()
{
    if (!m_shard.takesNextRow())
        QSKIP("a case of another shard");
}

bool TestManualCooking::show(int target)
{
    QObject* access = controller("passwordViewController");
    QSignalSpy required(access, SIGNAL(passwordRequired()));
    QMetaObject::invokeMethod(access, "setScreen", Q_ARG(int, target));
    if (!required.isEmpty()) {
        QQuickItem* pad = item(QStringLiteral("accessPad"));
        if (!pad)
            return false;
        pad->setProperty("code", serviceCode);
        QMetaObject::invokeMethod(pad, "accept");
    }
    return QTest::qWaitFor([&] { return screen() == target; }, 3000);
}

void TestManualCooking::startFrom(int chamber)
{
    const auto cooking = [this] { return controller("cookingViewController")->property("isCooking").toBool(); };
    // The page follows the board's end a few cycles later: a tap before it
    // has would meet the cooking that just ended.
    QTRY_VERIFY2_WITH_TIMEOUT(boardCooking().startsWith(QLatin1String("state=0")) && !cooking(),
                              qPrintable(QStringLiteral("waited for no cooking on the board nor on the page: the "
                                                        "board \"%1\", the page %2")
                                             .arg(boardCooking(), cooking() ? QStringLiteral("cooking")
                                                                             : QStringLiteral("not cooking"))),
                              boardreads::WaitMs);
    QVERIFY(m_board.setRegister(Chamber, KelvinOffset + chamber));
    QTRY_VERIFY2_WITH_TIMEOUT(status()->property("chamberTemperature").toInt() == chamber,
                              qPrintable(QStringLiteral("waited for the page to read the chamber at %1 (1/100 C): "
                                                        "it reads %2")
                                             .arg(chamber)
                                             .arg(status()->property("chamberTemperature").toInt())),
                              boardreads::WaitMs);
    QVERIFY2(show(Q9ScreenSwitcher::Main), qPrintable(QStringLiteral("waited for the main screen: screen %1")
                                                          .arg(screen())));
}




bool TestManualCooking::edit(const QString& stepper, int value)
{
    QQuickItem* target = item(stepper);
    return target && QMetaObject::invokeMethod(target, "edited", Q_ARG(int, value));
}

bool TestManualCooking::convectionAt180(int seconds)
{
    return tap(QStringLiteral("cookingButton")) && QTest::qWaitFor([this] { return page(); }, StateWaitMs)
        && tap(QStringLiteral("algoButton")) && tap(QStringLiteral("algo_3"))
        && edit(QStringLiteral("temperatureStepper"), 18000) && edit(QStringLiteral("timeStepper"), seconds);
}

QString TestManualCooking::boardCooking()
{
    return boardcooking::running(m_board);
}

QStringList TestManualCooking::records()
{
    return boardcooking::records(m_board);
}

int TestManualCooking::aplayCalls(const QString& sound) const
{
    int count = 0;
    for (const QString& line : m_commands->callLines(QStringLiteral("aplay")))
        count += line.contains(sound) ? 1 : 0;
    return count;
}

Timer* TestManualCooking::shelfTicks() const
{
    for (BaseManager* manager : m_application->getModel()->getManagerList()) {
        if (auto* trays = qobject_cast<SimpleTrayManager*>(manager))
            return trays->findChild<Timer*>(QString(), Qt::FindDirectChildrenOnly);
    }
    return nullptr;
}



void TestManualCooking::cookingFromStartToEnd()
{
    // From the main page: its cooking tile gives a fresh recipe.
    startFrom(2200);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(tap(QStringLiteral("cookingButton")));
    QTRY_VERIFY_WITH_TIMEOUT(page(), StateWaitMs);
    QCOMPARE(screen(), int(Q9ScreenSwitcher::Cooking));
    QCOMPARE(panel(), QStringLiteral("editor"));

    // Convection, 180 C, 10 minutes.
    QVERIFY(tap(QStringLiteral("algoButton")));
    QVERIFY(tap(QStringLiteral("algo_3")));
    QObject* step = qvariant_cast<QObject*>(controller("cookingViewController")->property("currentStep"));
    QTRY_COMPARE_WITH_TIMEOUT(step->property("algo").toInt(), 3, StateWaitMs);
    QVERIFY(edit(QStringLiteral("temperatureStepper"), 18000));
    QVERIFY(edit(QStringLiteral("timeStepper"), 600));
    QCOMPARE(step->property("temperature").toInt(), 18000);
    QCOMPARE(step->property("time").toInt(), 600);
    // The chamber stands at 22 C: the start button offers the preheat.
    QVERIFY(status()->property("needsPreheat").toBool());
    QCOMPARE(item(QStringLiteral("startStopButton"))->property("text").toString(), QStringLiteral("Preheat"));
    look(QStringLiteral("cooking-editing"));

    // Start: the preheat record (stop type 6) for the convection set-point.
    QVERIFY(m_board.clearWrites());
    QVERIFY(tap(QStringLiteral("startStopButton")));
    QTRY_COMPARE_WITH_TIMEOUT(records().value(0), QStringLiteral("3/6/18000/23"), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("preheat"), StateWaitMs);
    QVERIFY(advance(40));
    QTRY_VERIFY_WITH_TIMEOUT(status()->property("cookingProgressInPercent").toFloat() > 0.4f, StateWaitMs);
    look(QStringLiteral("cooking-preheat"));

    // Hot and held: the page asks to load (state 7), the notice plays.
    const int notices = aplayCalls(QStringLiteral("doorAlarm.wav"));
    QVERIFY(advance(120));
    QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("load"), StateWaitMs);
    QCOMPARE(status()->property("cookingState").toInt(), 7);
    QTRY_VERIFY_WITH_TIMEOUT(aplayCalls(QStringLiteral("doorAlarm.wav")) > notices, StateWaitMs);
    look(QStringLiteral("cooking-load"));

    // The door opened and closed again: cooking starts with the step.
    QVERIFY(m_board.clearWrites());
    QVERIFY(m_board.setRegister(DoorInputs, 0));
    QTRY_VERIFY_WITH_TIMEOUT(controller("ovenViewController")->property("isDoorOpen").toBool(), StateWaitMs);
    QVERIFY(m_board.setRegister(DoorInputs, DoorClosed));
    QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("progress"), StateWaitMs);
    QCOMPARE(records().value(0), QStringLiteral("3/0/18000/600"));
    QVERIFY(advance(240));
    QTRY_COMPARE_WITH_TIMEOUT(status()->property("remainingTime").toInt(), 360, StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(status()->property("cookingProgressInPercent").toFloat() > 0.35f, StateWaitMs);
    look(QStringLiteral("cooking-progress"));

    // The end: the finished panel and the recipe-ready sound.
    const int readySounds = aplayCalls(QStringLiteral("finishAlarm.wav"));
    QVERIFY(advance(400));
    QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("finished"), StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(aplayCalls(QStringLiteral("finishAlarm.wav")) > readySounds, StateWaitMs);
    look(QStringLiteral("cooking-finished"));

    // Confirmed: the stop record, and the page is idle again.
    QVERIFY(m_board.clearWrites());
    QVERIFY(tap(QStringLiteral("confirmFinishedButton")));
    QTRY_VERIFY_WITH_TIMEOUT(records().contains(QStringLiteral("0/0/2000/0")), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("editor"), StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(boardCooking().startsWith(QLatin1String("state=0")), StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!controller("cookingViewController")->property("isCooking").toBool(), StateWaitMs);
    QMLTEST_VERIFY_NO_WARNINGS();
}

void TestManualCooking::boilerFlush()
{
    startFrom(2200);
    if (QTest::currentTestFailed())
        return;
    QObject* cooking = controller("cookingViewController");
    QVERIFY(m_board.clearWrites());
    QVERIFY(m_board.setRegister(BoilerFlush, 11));
    QTRY_COMPARE_WITH_TIMEOUT(cooking->property("boilerFlushState").toInt(), 2, StateWaitMs);
    // A required flush starts at once.
    QTRY_VERIFY_WITH_TIMEOUT([&] {
        for (const FakeBoard::Write& write : m_board.writesTo(BoilerFlush)) {
            if (write.address == BoilerFlush && write.values.value(0) == 4)
                             return true;
        }
        return false;
    }(), StateWaitMs);
    // The main page says so.
    QVERIFY(show(Q9ScreenSwitcher::Main));
    QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("boilerFlushNotice")), StateWaitMs);
    look(QStringLiteral("main-boiler-flush"));
    QVERIFY(tap(QStringLiteral("acceptButton")));
    QVERIFY(m_board.setRegister(BoilerFlush, 0));
    QTRY_COMPARE_WITH_TIMEOUT(cooking->property("boilerFlushState").toInt(), 0, StateWaitMs);
    QMLTEST_VERIFY_NO_WARNINGS();
}

void TestManualCooking::recipeChosenInCookbook()
{
    QObject* cooking = controller("cookingViewController");
    startFrom(2200);
    if (QTest::currentTestFailed())
        return;
    // A cooking recipe loaded: the cookbook's recipe opens the cooking page.
    QVERIFY(show(Q9ScreenSwitcher::Cookbook));
    QVERIFY(tap(QStringLiteral("tab2")));
    QVERIFY(tapTextOnce(QStringLiteral("Apple pie")));
    QTRY_COMPARE_WITH_TIMEOUT(screen(), int(Q9ScreenSwitcher::Cooking), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(cooking->property("recipeName").toString(), QStringLiteral("Apple pie"), StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(page(), StateWaitMs);
    QCOMPARE(item(QStringLiteral("pageTitle"))->property("text").toString(), QStringLiteral("Apple pie"));
    QObject* step = qvariant_cast<QObject*>(cooking->property("currentStep"));
    QCOMPARE(step->property("algo").toInt(), 3);

    // Home from there, where Back leads to the cookbook.
    QVERIFY(tap(QStringLiteral("homeButton")));
    QTRY_COMPARE_WITH_TIMEOUT(screen(), int(Q9ScreenSwitcher::Main), StateWaitMs);
    // The cooking tile starts afresh: one steam step, no name.
    QVERIFY(tap(QStringLiteral("cookingButton")));
    QTRY_COMPARE_WITH_TIMEOUT(screen(), int(Q9ScreenSwitcher::Cooking), StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(page(), StateWaitMs);
    QCOMPARE(cooking->property("recipeName").toString(), QString());
    QCOMPARE(cooking->property("recipeNumOfSteps").toInt(), 1);
    QCOMPARE(step->property("algo").toInt(), 1);
    QCOMPARE(item(QStringLiteral("pageTitle"))->property("text").toString(), QStringLiteral("Cooking"));

    // Entering the retherm screen tells the controller, once.
    QSignalSpy rethermEntered(cooking, SIGNAL(rethermScreenButtonClicked()));
    QVERIFY(show(Q9ScreenSwitcher::Retherm));
    QCOMPARE(rethermEntered.count(), 1);
    QVERIFY(show(Q9ScreenSwitcher::Main));
    QCOMPARE(rethermEntered.count(), 1);

    // A retherm recipe loaded: the next one opens the retherm page and
    // replaces it there.
    QVERIFY(QMetaObject::invokeMethod(cooking, "algoChanged", Q_ARG(int, 4)));
    QVERIFY(show(Q9ScreenSwitcher::Cookbook));
    QVERIFY(tap(QStringLiteral("tab2")));
    QVERIFY(tapTextOnce(QStringLiteral("Bread rolls")));
    QTRY_COMPARE_WITH_TIMEOUT(screen(), int(Q9ScreenSwitcher::Retherm), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(cooking->property("recipeName").toString(), QStringLiteral("Bread rolls"), StateWaitMs);
    QCOMPARE(step->property("algo").toInt(), 3);
    QMLTEST_VERIFY_NO_WARNINGS();
}

void TestManualCooking::recipeSavedInCookbook()
{
    // A convection step at 155 C.
    startFrom(2200);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(tap(QStringLiteral("cookingButton")));
    QTRY_VERIFY_WITH_TIMEOUT(page(), StateWaitMs);
    QVERIFY(tap(QStringLiteral("algoButton")));
    QVERIFY(tap(QStringLiteral("algo_3")));
    QObject* step = qvariant_cast<QObject*>(controller("cookingViewController")->property("currentStep"));
    QTRY_COMPARE_WITH_TIMEOUT(step->property("algo").toInt(), 3, StateWaitMs);
    QVERIFY(edit(QStringLiteral("temperatureStepper"), 15500));
    QCOMPARE(step->property("temperature").toInt(), 15500);

    // Saved under a new name: it is in the cookbook file.
    QVERIFY(QMetaObject::invokeMethod(page(), "saveAs", Q_ARG(QVariant, QStringLiteral("Test stew")),
                                      Q_ARG(QVariant, QString())));
    const QString file = QStringLiteral("cookbook/cookbook.db");
    auto query = [&](const QString& sql) {
        QProcess sqlite;
        sqlite.start(QStringLiteral("sqlite3"), {file, sql});
        return sqlite.waitForFinished(5000) ? QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed() : QString();
    };
    QTRY_COMPARE_WITH_TIMEOUT(query(QStringLiteral("SELECT COUNT(*) FROM Recipe WHERE name = 'Test stew'")),
                              QStringLiteral("1"), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(query(QStringLiteral("SELECT s.temperature FROM Steps s JOIN Recipe r "
                                                "ON s.id_recipe = r.id_recipe WHERE r.name = 'Test stew'")),
                              QStringLiteral("15500"), StateWaitMs);
    QCOMPARE(item(QStringLiteral("pageTitle"))->property("text").toString(), QStringLiteral("Test stew"));

    // A message step of this page has no place in a cookbook file: not
    // saved, and the page says so; the file goes on taking what is saved
    // after it.
    QQuickItem* banner = item(QStringLiteral("warningBanner"));
    QVERIFY(banner);
    QVERIFY(tap(QStringLiteral("stepsButton")));
    QVERIFY(tap(QStringLiteral("addMessageButton")));
    QQuickItem* message = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(message = item(QStringLiteral("messageField")), StateWaitMs);
    message->setProperty("text", QStringLiteral("Turn the tray"));
    QVERIFY(QMetaObject::invokeMethod(message, "editingFinished"));
    QVERIFY(QMetaObject::invokeMethod(page(), "saveAs", Q_ARG(QVariant, QStringLiteral("Stew with a message")),
                                      Q_ARG(QVariant, QString())));
    QTRY_VERIFY_WITH_TIMEOUT(banner->property("message").toString().startsWith(QLatin1String("Not saved")),
                             StateWaitMs);
    QVERIFY(QMetaObject::invokeMethod(controller("cookingViewController"), "deleteStepClicked"));
    QVERIFY(QMetaObject::invokeMethod(page(), "saveAs", Q_ARG(QVariant, QStringLiteral("Stew again")),
                                      Q_ARG(QVariant, QString())));
    QTRY_COMPARE_WITH_TIMEOUT(query(QStringLiteral("SELECT COUNT(*) FROM Recipe WHERE name = 'Stew again'")),
                              QStringLiteral("1"), StateWaitMs);
    QCOMPARE(query(QStringLiteral("SELECT COUNT(*) FROM Recipe WHERE name = 'Stew with a message'")),
             QStringLiteral("0"));

    // A cookbook recipe with a message, saved under a new name: the copy
    // keeps the message, under an id of its own.
    QVERIFY(show(Q9ScreenSwitcher::Cookbook));
    QVERIFY(tap(QStringLiteral("tab2")));
    QVERIFY(tapTextOnce(QStringLiteral("Apple pie")));
    QTRY_COMPARE_WITH_TIMEOUT(controller("cookingViewController")->property("recipeName").toString(),
                              QStringLiteral("Apple pie"),
                              StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(page(), StateWaitMs);
    QVERIFY(QMetaObject::invokeMethod(page(), "saveAs", Q_ARG(QVariant, QStringLiteral("Apple pie for the buffet")),
                                      Q_ARG(QVariant, QString())));
    const QString messageOf = QStringLiteral("SELECT m.id_message || '/' || m.text || '/' || m.action FROM Message m "
                                             "JOIN Steps s ON s.id_message = m.id_message "
                                             "JOIN Recipe r ON s.id_recipe = r.id_recipe WHERE r.name = '%1'");
    QTRY_VERIFY_WITH_TIMEOUT(query(messageOf.arg(QStringLiteral("Apple pie for the buffet")))
                                 .endsWith(QLatin1String("/Brush with butter/1")), StateWaitMs);
    QVERIFY(!query(messageOf.arg(QStringLiteral("Apple pie for the buffet"))).startsWith(QLatin1String("apple-message/")));
    QCOMPARE(query(messageOf.arg(QStringLiteral("Apple pie"))), QStringLiteral("apple-message/Brush with butter/1"));

    // The name of another recipe: nothing stored, and the page says so.
    QVERIFY(QMetaObject::invokeMethod(page(), "saveAs", Q_ARG(QVariant, QStringLiteral("Croissants")),
                                      Q_ARG(QVariant, QString())));
    QTRY_VERIFY_WITH_TIMEOUT(banner->property("message").toString().startsWith(QLatin1String("Not saved")),
                             StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(query(QStringLiteral("SELECT COUNT(*) FROM Recipe WHERE name = 'Croissants'")),
                              QStringLiteral("1"),
                              StateWaitMs);
    QMLTEST_VERIFY_NO_WARNINGS();
}

void TestManualCooking::recipeExtendedForShelfTimer()
{
    // Convection at the temperature the chamber has: no pre-step.
    startFrom(18000);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(convectionAt180(120));
    QTRY_VERIFY2_WITH_TIMEOUT(!status()->property("needsPreheat").toBool()
                              && !status()->property("needsCooldown").toBool(),
                              qPrintable(QStringLiteral("chamber %1")
                                             .arg(status()->property("chamberTemperature").toInt())),
                              StateWaitMs);

    // A shelf timer of a few seconds: it outlasts the recipe here. Its
    // seconds are the test's to play, so that it runs out only when the test
    // says, however long the steps before take on a busy machine.
    Timer* ticks = shelfTicks();
    QVERIFY(ticks);
    const int tickInterval = ticks->interval();
    ticks->setInterval(24 * 3600 * 1000);
    const auto restoreTicks = qScopeGuard([ticks, tickInterval] { ticks->setInterval(tickInterval); });
    QObject* trays = controller("trayViewController");
    QVERIFY(QMetaObject::invokeMethod(trays, "trayTimerSetup", Q_ARG(int, 0), Q_ARG(int, 3)));
    QVERIFY(tap(QStringLiteral("startStopButton")));
    QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("load"), StateWaitMs);
    QVERIFY(tap(QStringLiteral("startNowButton")));
    QTRY_VERIFY_WITH_TIMEOUT(boardCooking().startsWith(QLatin1String("state=5")), StateWaitMs);
    QVERIFY(advance(120));

    // The recipe ends while the timer runs: the panel opens to go on.
    QTRY_VERIFY_WITH_TIMEOUT(trays->property("isExtendingCooking").toBool(), StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("trayGoOnButton")), StateWaitMs);
    look(QStringLiteral("cooking-extension"));
    QVERIFY(m_board.clearWrites());
    QVERIFY(tap(QStringLiteral("trayGoOnButton")));
    // The end confirmed, the last step goes on, endless (stop type 9): once.
    const QStringList goOn{QStringLiteral("0/0/2000/0"), QStringLiteral("3/9/18000/0")};
    QTRY_COMPARE_WITH_TIMEOUT(records(), goOn, StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(boardCooking().startsWith(QLatin1String("state=5")), StateWaitMs);
    // The page shows the cooking again: the end has been left, for good.
    QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("progress"), StateWaitMs);
    QCOMPARE(records(), goOn);
    // The timer's three seconds run out: a record without algorithm ends the
    // step.
    for (int second = 0; second < 3; ++second) {
        QVERIFY(ticks->isActive());
        emit ticks->timeout();
    }
    QTRY_VERIFY_WITH_TIMEOUT(boardCooking().startsWith(QLatin1String("state=10")), StateWaitMs);
    QVERIFY2(records().last().startsWith(QLatin1String("0/9/")), qPrintable(records().join(QLatin1Char(' '))));
    QTRY_VERIFY_WITH_TIMEOUT(!trays->property("isExtendingCooking").toBool(), StateWaitMs);

    // Confirmed, the oven stops.
    QVERIFY(tap(QStringLiteral("trayCloseButton")));
    QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("finished"), StateWaitMs);
    QVERIFY(tap(QStringLiteral("confirmFinishedButton")));
    QTRY_VERIFY_WITH_TIMEOUT(boardCooking().startsWith(QLatin1String("state=0")), StateWaitMs);
    QMLTEST_VERIFY_NO_WARNINGS();
}

void TestManualCooking::messageStepWaitsForTheCook()
{
    // Convection at the temperature the chamber has: no pre-step.
    startFrom(18000);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(convectionAt180(60));

    // A message that waits for the cook, then one more step.
    QVERIFY(tap(QStringLiteral("stepsButton")));
    QVERIFY(tap(QStringLiteral("addMessageButton")));
    QQuickItem* message = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(message = item(QStringLiteral("messageField")), StateWaitMs);
    message->setProperty("text", QStringLiteral("Turn the trays round"));
    QVERIFY(QMetaObject::invokeMethod(message, "editingFinished"));
    QVERIFY(tap(QStringLiteral("messageActionToggle")));
    QTRY_VERIFY_WITH_TIMEOUT(!item(QStringLiteral("messageActionToggle"))->property("checked").toBool(), StateWaitMs);
    QVERIFY(tap(QStringLiteral("stepsButton")));
    QVERIFY(tap(QStringLiteral("addStepButton")));
    QVERIFY(tap(QStringLiteral("algoButton")));
    QVERIFY(tap(QStringLiteral("algo_3")));
    QVERIFY(edit(QStringLiteral("temperatureStepper"), 18000));
    QVERIFY(edit(QStringLiteral("timeStepper"), 90));
    QCOMPARE(controller("cookingViewController")->property("recipeNumOfSteps").toInt(), 3);

    QVERIFY(m_board.clearWrites());
    QVERIFY(tap(QStringLiteral("startStopButton")));
    QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("load"), StateWaitMs);
    QVERIFY(tap(QStringLiteral("startNowButton")));
    QTRY_VERIFY_WITH_TIMEOUT(boardCooking().startsWith(QLatin1String("state=5")), StateWaitMs);
    QCOMPARE(records(), QStringList{QStringLiteral("3/0/18000/60")});

    // The first step ends: the oven waits, the page says why.
    QVERIFY(advance(60));
    QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("message"), StateWaitMs);
    QCOMPARE(item(QStringLiteral("waitingMessage"))->property("text").toString(), QStringLiteral("Turn the trays round"));
    QVERIFY(item(QStringLiteral("messageGoOnButton")));
    QCOMPARE(item(QStringLiteral("startStopButton"))->property("text").toString(), QStringLiteral("Stop"));
    QVERIFY(item(QStringLiteral("startStopButton"))->isEnabled());
    QCOMPARE(records(), QStringList{QStringLiteral("3/0/18000/60")});
    look(QStringLiteral("cooking-message"));

    // The cook goes on: the last step runs.
    QVERIFY(m_board.clearWrites());
    QVERIFY(tap(QStringLiteral("messageGoOnButton")));
    QTRY_COMPARE_WITH_TIMEOUT(records(), QStringList{QStringLiteral("3/0/18000/90")}, StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(boardCooking().startsWith(QLatin1String("state=5")), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("progress"), StateWaitMs);
    QVERIFY(advance(90));
    QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("finished"), StateWaitMs);
    QVERIFY(tap(QStringLiteral("confirmFinishedButton")));
    QTRY_VERIFY_WITH_TIMEOUT(boardCooking().startsWith(QLatin1String("state=0")), StateWaitMs);
    QMLTEST_VERIFY_NO_WARNINGS();
}

// A cookbook recipe whose message row has no text: the oven waits for the
// cook all the same, and the page says so and offers the way on.
void TestManualCooking::messageWithoutTextWaitsForTheCook()
{
    startFrom(17000);
    if (QTest::currentTestFailed())
        return;
    QObject* cooking = controller("cookingViewController");
    QVERIFY(show(Q9ScreenSwitcher::Cookbook));
    QVERIFY(tap(QStringLiteral("tab2")));
    QVERIFY(tapTextOnce(QStringLiteral("Croissants")));
    QTRY_COMPARE_WITH_TIMEOUT(cooking->property("recipeName").toString(), QStringLiteral("Croissants"), StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(page(), StateWaitMs);
    QCOMPARE(cooking->property("recipeNumOfSteps").toInt(), 3);
    QTRY_VERIFY_WITH_TIMEOUT(!status()->property("needsPreheat").toBool()
                             && !status()->property("needsCooldown").toBool(),
                             StateWaitMs);

    QVERIFY(m_board.clearWrites());
    QVERIFY(tap(QStringLiteral("startStopButton")));
    QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("load"), StateWaitMs);
    QVERIFY(tap(QStringLiteral("startNowButton")));
    QTRY_VERIFY_WITH_TIMEOUT(boardCooking().startsWith(QLatin1String("state=5")), StateWaitMs);
    QCOMPARE(records(), QStringList{QStringLiteral("3/0/17000/960")});

    // The first step ends; the board asks for the next, which waits.
    QVERIFY(advance(960));
    QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("message"), StateWaitMs);
    QCOMPARE(item(QStringLiteral("waitingMessage"))->property("text").toString(), QStringLiteral("Continue when ready."));
    QVERIFY(item(QStringLiteral("messageGoOnButton")));
    QCOMPARE(records(), QStringList{QStringLiteral("3/0/17000/960")});
    look(QStringLiteral("cooking-message-without-text"));

    QVERIFY(m_board.clearWrites());
    QVERIFY(tap(QStringLiteral("messageGoOnButton")));
    QTRY_COMPARE_WITH_TIMEOUT(records(), QStringList{QStringLiteral("3/0/17000/60")}, StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("progress"), StateWaitMs);
    QVERIFY(advance(60));
    QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("finished"), StateWaitMs);
    QVERIFY(tap(QStringLiteral("confirmFinishedButton")));
    QTRY_VERIFY_WITH_TIMEOUT(boardCooking().startsWith(QLatin1String("state=0")), StateWaitMs);
    QMLTEST_VERIFY_NO_WARNINGS();
}

// An error that ends a cooking brings the step editor back with all it
// offers: Extras too, not only once the page is entered again.
void TestManualCooking::extrasAfterAnError()
{
    // The fresh steam step (100 C) at the temperature the chamber has: no
    // pre-step.
    startFrom(10000);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(tap(QStringLiteral("cookingButton")));
    QTRY_VERIFY_WITH_TIMEOUT(page(), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("editor"), StateWaitMs);
    QVERIFY(item(QStringLiteral("extrasButton")));
    QTRY_VERIFY_WITH_TIMEOUT(!status()->property("needsPreheat").toBool()
                             && !status()->property("needsCooldown").toBool(),
                             StateWaitMs);

    // Started: the page shows the run in the editor's place; the cook loads
    // at once.
    QVERIFY(tap(QStringLiteral("startStopButton")));
    QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("load"), StateWaitMs);
    QVERIFY(tap(QStringLiteral("startNowButton")));
    QTRY_VERIFY_WITH_TIMEOUT(boardCooking().startsWith(QLatin1String("state=5")), StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!item(QStringLiteral("extrasButton")), StateWaitMs);

    // A fan error ends the cooking; the cook acknowledges it.
    QVERIFY(m_board.command(QStringLiteral("error 3.1.0.0")));
    QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("editor"), StateWaitMs);
    QObject* errors = controller("errorHandlerViewController");
    QTRY_VERIFY_WITH_TIMEOUT(errors->property("unacknowledgedErrorPresent").toBool(), StateWaitMs);
    QVERIFY(QMetaObject::invokeMethod(errors, "acknowledgeClicked"));
    QVERIFY(tap(QStringLiteral("extrasButton")));
    QQuickItem* extras = item(QStringLiteral("extrasDialog"));
    QVERIFY(extras);
    QTRY_VERIFY_WITH_TIMEOUT(extras->property("opened").toBool(), StateWaitMs);
    QVERIFY(tap(QStringLiteral("rejectButton")));

    // Cleared, the editor still offers them.
    QVERIFY(m_board.command(QStringLiteral("clearerror")));
    QTRY_VERIFY_WITH_TIMEOUT(!errors->property("errorPresent").toBool(), StateWaitMs);
    QVERIFY(settle());
    QVERIFY(item(QStringLiteral("extrasButton")));
    QTRY_VERIFY_WITH_TIMEOUT(boardCooking().startsWith(QLatin1String("state=0")), StateWaitMs);
    QMLTEST_VERIFY_NO_WARNINGS();
}

void TestManualCooking::recipeChosenWhileCooking_data()
{
    QTest::addColumn<bool>("retherm");
    QTest::newRow("a cooking") << false;
    // Its page is the retherm page, which a recipe chosen in the cookbook
    // opens again.
    QTest::newRow("a retherm cooking") << true;
}

// The chicken cooks; the cook goes home, to the cookbook, and chooses the
// bread rolls. The panel goes back to the chicken and says that it must be
// stopped first: the page, its steps, the board and the records stay the
// chicken's to the end.
void TestManualCooking::recipeChosenWhileCooking()
{
    QFETCH(bool, retherm);
    // The chamber at the set-point: no pre-step.
    const int temperature = retherm ? 13000 : 19000;
    startFrom(temperature);
    if (QTest::currentTestFailed())
        return;
    QObject* cooking = controller("cookingViewController");
    HaccpManager* haccp = nullptr;
    for (BaseManager* manager : m_application->getModel()->getManagerList()) {
        if (auto* found = qobject_cast<HaccpManager*>(manager))
            haccp = found;
    }
    QVERIFY(haccp);
    QSignalSpy logged(haccp, &HaccpManager::log);

    QVERIFY(show(Q9ScreenSwitcher::Cookbook));
    QVERIFY(tap(QStringLiteral("tab2")));
    QVERIFY(tapTextOnce(QStringLiteral("Roast chicken")));
    QTRY_COMPARE_WITH_TIMEOUT(cooking->property("recipeName").toString(), QStringLiteral("Roast chicken"), StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(page(), StateWaitMs);
    QObject* step = qvariant_cast<QObject*>(cooking->property("currentStep"));
    // A la carte, 130 C for 5 minutes.
    if (retherm)
        QVERIFY(QMetaObject::invokeMethod(cooking, "algoChanged", Q_ARG(int, 4)));
    const int algo = retherm ? 4 : 2;
    QTRY_COMPARE_WITH_TIMEOUT(step->property("algo").toInt(), algo, StateWaitMs);
    QCOMPARE(step->property("temperature").toInt(), temperature);
    QTRY_VERIFY_WITH_TIMEOUT(!status()->property("needsPreheat").toBool()
                             && !status()->property("needsCooldown").toBool(),
                             StateWaitMs);
    QVERIFY(tap(QStringLiteral("startStopButton")));
    QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("load"), StateWaitMs);
    QVERIFY(tap(QStringLiteral("startNowButton")));
    QTRY_VERIFY_WITH_TIMEOUT(boardCooking().startsWith(QLatin1String("state=5")), StateWaitMs);
    // What the board cooks: its process, stop type and set-point.
    const QRegularExpression cooked(QStringLiteral("process=\\d+ stop=\\d+ setpoint=\\d+"));
    const QString chickenOnBoard = cooked.match(boardCooking()).captured();
    QVERIFY(!chickenOnBoard.isEmpty());
    QVERIFY(m_board.clearWrites());

    QVERIFY(tap(QStringLiteral("homeButton")));
    QTRY_COMPARE_WITH_TIMEOUT(screen(), int(Q9ScreenSwitcher::Main), StateWaitMs);
    QVERIFY(tap(QStringLiteral("cookbookButton")));
    QTRY_COMPARE_WITH_TIMEOUT(screen(), int(Q9ScreenSwitcher::Cookbook), StateWaitMs);
    QVERIFY(tap(QStringLiteral("tab2")));
    // Once: the page that follows names no bread rolls.
    QVERIFY(tapTextOnce(QStringLiteral("Bread rolls")));
    QTRY_COMPARE_WITH_TIMEOUT(screen(), int(retherm ? Q9ScreenSwitcher::Retherm : Q9ScreenSwitcher::Cooking),
                              StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(page(), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("progress"), StateWaitMs);
    QCOMPARE(item(QStringLiteral("pageTitle"))->property("text").toString(), QStringLiteral("Roast chicken"));
    QCOMPARE(cooking->property("recipeNumOfSteps").toInt(), 1);
    QCOMPARE(step->property("algo").toInt(), algo);
    QCOMPARE(step->property("temperature").toInt(), temperature);
    QVERIFY(cooking->property("isCooking").toBool());
    QQuickItem* banner = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(banner = item(QStringLiteral("warningBanner")), StateWaitMs);
    QCOMPARE(banner->property("message").toString(),
             QStringLiteral("Not loaded: a cooking is running. Stop it before you load another recipe."));
    look(retherm ? QStringLiteral("retherm-recipe-refused") : QStringLiteral("cooking-recipe-refused"));
    QCOMPARE(records(), QStringList());
    QCOMPARE(cooked.match(boardCooking()).captured(), chickenOnBoard);

    // The chicken's end: the records name the chicken, one job.
    QVERIFY(advance(3600));
    QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("finished"), StateWaitMs);
    QVERIFY(tap(QStringLiteral("confirmFinishedButton")));
    QTRY_VERIFY_WITH_TIMEOUT(boardCooking().startsWith(QLatin1String("state=0")), StateWaitMs);
    QString start;
    QString end;
    for (const QList<QVariant>& record : qAsConst(logged)) {
        if (record.value(0).toString() == QLatin1String("cookingStart"))
            start = record.value(1).toString();
        else if (record.value(0).toString() == QLatin1String("cookingEnd"))
            end = record.value(1).toString();
    }
    QVERIFY2(start.contains(QLatin1String("Roast chicken")), qPrintable(start));
    QVERIFY2(end.contains(QLatin1String("Roast chicken")) && !end.contains(QLatin1String("Bread")), qPrintable(end));
    const QRegularExpression job(QStringLiteral("\\{[0-9a-f-]{36}\\}"));
    QVERIFY(job.match(start).hasMatch());
    QCOMPARE(job.match(end).captured(), job.match(start).captured());

    // Once it is over (the page a few cycles after the board), the chosen
    // recipe loads.
    QTRY_VERIFY_WITH_TIMEOUT(!cooking->property("isCooking").toBool(), StateWaitMs);
    QVERIFY(show(Q9ScreenSwitcher::Cookbook));
    QVERIFY(tap(QStringLiteral("tab2")));
    QVERIFY(tapTextOnce(QStringLiteral("Bread rolls")));
    QTRY_COMPARE_WITH_TIMEOUT(cooking->property("recipeName").toString(), QStringLiteral("Bread rolls"), StateWaitMs);
    QMLTEST_VERIFY_NO_WARNINGS();
}

void TestManualCooking::cookingEndedUnaskedSaysWhy_data()
{
    QTest::addColumn<bool>("reset");
    QTest::newRow("the board reset") << true;
    QTest::newRow("the step refused until given up") << false;
}

// A convection step cooks at the chamber's temperature when the board is
// reset, or refuses the step's every write until the panel gives it up
// (and stops the board once it takes writes again). The page goes back to
// the editor and says why, on top of everything, until the cook confirms;
// the board gets nothing from the panel but that stop.
void TestManualCooking::cookingEndedUnaskedSaysWhy()
{
    QFETCH(bool, reset);

    startFrom(18000);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(convectionAt180(600));
    QVERIFY(m_board.clearWrites());
    // More refusals than the panel tries before it gives up.
    if (!reset)
        QVERIFY(m_board.injectFault(FakeBoard::Fault::Fail, 50, 0, boardcooking::CookingStep));
    QVERIFY(tap(QStringLiteral("startStopButton")));
    QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("load"), StateWaitMs);
    QVERIFY(tap(QStringLiteral("startNowButton")));
    if (reset) {
        QTRY_VERIFY_WITH_TIMEOUT(boardCooking().startsWith(QLatin1String("state=5")), StateWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("progress"), StateWaitMs);
        QVERIFY(advance(60));
        QVERIFY(boardreads::seenByProgram(*m_application));
        QVERIFY(m_board.powerUp());
        // The oven of this test, as its power-on image does not have it.
        QVERIFY(m_board.setRegister(Tunables + 158, 0x0101));
        QVERIFY(m_board.setRegister(Tunables + 159, 3000));
    }

    QObject* cooking = controller("cookingViewController");
    QTRY_VERIFY_WITH_TIMEOUT(!cooking->property("endedUnaskedMessage").toString().isEmpty(), boardcooking::TriesWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("editor"), StateWaitMs);
    const QString told = endedUnaskedText();
    QVERIFY2(told.contains(QLatin1String("The cooking has stopped"))
                 && told.contains(reset ? QLatin1String("restarted") : QLatin1String("did not take")),
             qPrintable(told));
    if (!reset) {
        // The board takes writes again: the give-up's stop shows.
        QVERIFY(m_board.clearWrites());
        QVERIFY(m_board.clearFaults());
        QTRY_VERIFY2_WITH_TIMEOUT(boardCooking().startsWith(QLatin1String("state=0")), qPrintable(boardCooking()),
                                  boardcooking::TriesWaitMs);
    }
    QVERIFY(boardreads::seenByProgram(*m_application));
    const QStringList sent = records();
    QVERIFY2(sent.filter(QRegularExpression(QStringLiteral("^0/0/"))).size() == sent.size(),
             qPrintable(sent.join(QLatin1Char(' '))));
    look(reset ? QStringLiteral("cooking-reset") : QStringLiteral("cooking-given-up"));

    // The cook confirms; when the panel gave up, the error list says so too.
    if (dialogOpen("errorDialog")) {
        QVERIFY(answer("errorDialog", "acceptButton"));
        QTRY_VERIFY_WITH_TIMEOUT(!dialogOpen("errorDialog"), StateWaitMs);
    }
    QVERIFY(confirmEndedUnasked());
    QCOMPARE(cooking->property("endedUnaskedMessage").toString(), QString());
    QVERIFY(!cooking->property("isCooking").toBool());
    QMLTEST_VERIFY_NO_WARNINGS();
}

KAVREL_TEST_MAIN(TestManualCooking)
#include "tst_manualcooking.moc"
