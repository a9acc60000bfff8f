// Automated quick start in the whole program: the main program in this
// process in simulation mode against the fake board (the program's board on
// a loopback address of its own, its clock moved only by the test), started
// with "sprg.mode" 2 and automated cooking available in a 22 C oven. The
// program boots into the automated page, preheats to the holding
// temperature, holds it with its holding step and announces that it is
// ready; recipes and shelves are chosen through the quick-start manager, as
// the cloud module does, and closing the door starts them; a removal request
// for a running shelf asks first and holds further selections. A board
// reset while the oven is held ready, or while it heats up, is not ready:
// the page rests and says why, and nothing heats until the cook warms the
// oven up again. Every phase
// is checked for cut-off texts in both orientations; with
// KAVREL_AUTOMATED_SCREENSHOTS set to a folder, pictures of them are saved
// there as "<phase>-portrait.png" and "<phase>-landscape.png".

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
#include "TestWorkDir.h"

#include "app/Q9Application.h"
#include "app/Q9Model.h"
#include "app/Q9Options.h"
#include "cookbook/Cookbook.h"
#include "cookbook/CookbookImageManager.h"
#include "cookbook/ProductGroup.h"
#include "cookbook/Recipe.h"
#include "cookbook/SQLiteCookbookImportExport.h"
#include "cooking/CookingEnums.h"
#include "cooking/SprindoManager.h"
#include "core/BaseView.h"
#include "core/platform/Platform.h"
#include "core/Q9ScreenSwitcher.h"
#include "core/SettingsFromFilesystem.h"
#include "core/UtilitiesInitializer.h"

#include <QDir>
#include <QQmlContext>
#include <QQuickItem>

#include <memory>

namespace {

// Registers of the fake board.
constexpr int Chamber = 159; // 1/100 K
constexpr int KelvinOffset = 27315;
constexpr int DoorInputs = 166;
constexpr int DoorClosed = 0x0002;
// The record's fan word counts 20 a level.
constexpr int FanWordPerLevel = 20;

// Two recipes at the holding temperature, long enough to keep cooking
// while the test looks.
const QString loaf = QStringLiteral("Farmhouse loaf");
const QString buns = QStringLiteral("Sesame buns");

// The board's cooking record as "process/stop/set-point/time/fan level".
QString describe(const QVector<quint16>& record)
{
    return QStringLiteral("%1/%2/%3/%4/%5").arg(record.value(0)).arg(record.value(1)).arg(record.value(2))
        .arg((unsigned(record.value(5)) << 16) | record.value(6)).arg(record.value(8) / FanWordPerLevel);
}

bool writeCookbook(const QString& path)
{
    Cookbook book;
    SampleCookbook::fill(book);
    ProductGroup* bakery = book.getProductGroupByName(QStringLiteral("Bakery"));
    if (!bakery)
        return false;
    for (const QString& name : { loaf, buns }) {
        auto* recipe = new Recipe(Recipe::createSingleStep(CookingEnums::Convection, 19000, 1800, 100, 0));
        recipe->setName(name);
        if (!book.addRecipe(recipe) || !bakery->addRecipe(recipe))
            return false;
    }
    SQLiteCookbookImportExport file;
    return file.exportCookbook(path, &book);
}

} // namespace

class TestAutomated : public QObject, protected ProgramPanel
{
    Q_OBJECT
public:
    TestAutomated() : ProgramPanel("KAVREL_AUTOMATED_SCREENSHOTS") {}

private slots:
    void initTestCase();
    void cleanupTestCase();

    void bootsPreheatsAndHolds();
    void recognisedShelvesCookWhenTheDoorCloses();
    void removalAsksAndHoldsSelections();
    void dialogs();
    void boardResetIsNotReady();

private:
    QObject* automated() const { return controller("automatedCookingViewController"); }
    QString uiState() const { return automated()->property("uiState").toString(); }
    int screen() const { return controller("screenSwitcher")->property("screen").toInt(); }
    QAbstractItemModel* trays() const
    {
        return qobject_cast<QAbstractItemModel*>(qvariant_cast<QObject*>(automated()->property("trayModel")));
    }
    QString trayStates() const;
    QString recipeId(const QString& name) const;

    // Where a case starts, from the state the last case left or, run alone,
    // from the boot's preheat: ready once the preheat has held; the loaf and
    // the buns cooking on shelves 1 and 3.
    bool reachReady();
    bool reachCooking();
    bool setDoor(bool open);
    // The board's clock runs on once the program has seen what it shows.
    bool advance(int seconds)
    {
        return boardreads::seenByProgram(*m_application)
            && m_board.command(QStringLiteral("advance %1").arg(seconds));
    }
    QStringList records();

    FakeBoard m_board;
    std::unique_ptr<TestWorkDir> m_work;
    QTemporaryDir m_root;
    std::unique_ptr<CommandRecorder> m_commands;
    std::unique_ptr<UtilitiesInitializer> m_utilities;
    std::unique_ptr<SettingsFromFilesystem> m_settings;
    std::unique_ptr<Q9Application> m_application;
    SprindoManager* m_sprindo = nullptr;
};

void TestAutomated::initTestCase()
{
    QmlTestSupport::prepare();
    QVERIFY2(m_board.startAsProgramBoard({QStringLiteral("--manual-clock")}), qPrintable(m_board.errorString()));
    QVERIFY(m_board.setRegister(Chamber, quint16(KelvinOffset + 2200)));
    cameralink::bindAt(m_board.host());

    m_work = std::make_unique<TestWorkDir>();
    QVERIFY(m_root.isValid());
    Platform::setRoot(m_root.path());
    m_commands = std::make_unique<CommandRecorder>(CommandRecorder::panelCommands());
    QVERIFY(m_commands->isValid());
    Platform::setCommandDir(m_commands->path());

    QVERIFY(m_work->write(QStringLiteral("settings/system"), "demoModeIp=" + m_board.host().toUtf8() + "\n"));
    QVERIFY(m_work->write(QStringLiteral("settings/sprg"), "mode=2\nautomatedCookingAvailable=true\nprogressMode=1\n"));
    // The door stays open for the pictures longer than the close prompt waits.
    QVERIFY(m_work->write(QStringLiteral("settings/automatedcooking"), "loadingDoorOpenTime=600\n"));
    QVERIFY(QDir().mkpath(QStringLiteral("cookbooks")));
    CookbookImageManager::get().clear();
    QVERIFY(writeCookbook(QStringLiteral("cookbooks/cookbook.db")));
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
    for (BaseManager* manager : m_application->getQ9Model()->getManagerList()) {
        if (auto* sprindo = qobject_cast<SprindoManager*>(manager))
            m_sprindo = sprindo;
    }
    QVERIFY(m_sprindo);
    m_application->start();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    QTRY_VERIFY_WITH_TIMEOUT(m_application->getQ9Model()->isBooted(), StateWaitMs);
}

void TestAutomated::cleanupTestCase()
{
    m_application.reset();
    m_settings.reset();
    m_commands.reset();
    Platform::reset();
    QVERIFY(m_board.stop());
    QMLTEST_VERIFY_NO_WARNINGS();
}

QString TestAutomated::trayStates() const
{
    QAbstractItemModel* model = trays();
    const int role = model->roleNames().key("stateName");
    QStringList states;
    for (int row = 0; row < model->rowCount(); ++row)
        states << model->index(row, 0).data(role).toString();
    return states.join(QLatin1Char(' '));
}

QString TestAutomated::recipeId(const QString& name) const
{
    const QList<Recipe*> recipes = m_sprindo->getAvailableRecipes();
    for (const Recipe* recipe : recipes) {
        if (recipe->getName() == name)
            return recipe->getID();
    }
    return QString();
}

bool TestAutomated::reachReady()
{
    if (uiState() == QLatin1String("readyMode"))
        return true;
    // 22 C to 190 C at 2 K a second, then the hold.
    return uiState() == QLatin1String("autoPreheat")
        && QTest::qWaitFor([this] { return records().value(0).startsWith(QLatin1String("3/6/19000/5/")); }, 15000)
        && advance(100) && QTest::qWaitFor([this] { return uiState() == QLatin1String("readyMode"); }, 5000);
}

bool TestAutomated::reachCooking()
{
    if (uiState() == QLatin1String("cooking")
        && trayStates() == QLatin1String("running empty running empty empty empty"))
        return true;
    if (!reachReady() || !setDoor(true)
        || !QTest::qWaitFor([this] { return uiState() == QLatin1String("loadingMode"); }, 5000))
        return false;
    m_sprindo->updateAvailableRecipes();
    m_sprindo->selectRecipe(recipeId(loaf));
    m_sprindo->selectTray(0);
    m_sprindo->selectRecipe(recipeId(buns));
    m_sprindo->selectTray(2);
    return QTest::qWaitFor([this] { return uiState() == QLatin1String("automatedTrays"); }, 5000) && setDoor(false)
        && QTest::qWaitFor([this] {
               return uiState() == QLatin1String("cooking")
                   && trayStates() == QLatin1String("running empty running empty empty empty");
           }, 5000);
}



bool TestAutomated::setDoor(bool open)
{
    QObject* oven = controller("ovenViewController");
    return m_board.setRegister(DoorInputs, open ? 0 : DoorClosed)
        && QTest::qWaitFor([&] { return oven->property("isDoorOpen").toBool() == open; }, 5000);
}

QStringList TestAutomated::records()
{
    return boardcooking::records(m_board, describe);
}



void TestAutomated::bootsPreheatsAndHolds()
{
    QCOMPARE(screen(), int(Q9ScreenSwitcher::SprindoAutomated));
    QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("sprindoAutomatedPage")), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(uiState(), QStringLiteral("autoPreheat"), StateWaitMs);
    // Convection to 190 C, held for 5 s, 2 s after the preheat page: the
    // first cooking record since the boot, which may have gone out before
    // the test got here.
    QTRY_VERIFY2_WITH_TIMEOUT(records().value(0).startsWith(QLatin1String("3/6/19000/5/")),
                              qPrintable(records().join(QLatin1Char(' '))), StateWaitMs);
    look(QStringLiteral("preheat"));

    // 22 C to 190 C at 2 K a second, then the hold: ready, with one
    // convection step at the holding temperature for the idle time, fan 1.
    QSignalSpy ready(m_sprindo, &SprindoManager::readyForCooking);
    QVERIFY(m_board.clearWrites());
    QVERIFY(advance(100));
    QTRY_COMPARE_WITH_TIMEOUT(uiState(), QStringLiteral("readyMode"), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, StateWaitMs);
    QTRY_VERIFY2_WITH_TIMEOUT(records().contains(QStringLiteral("3/0/19000/900/1")),
                              qPrintable(records().join(QLatin1Char(' '))),
                              StateWaitMs);
    look(QStringLiteral("ready"));
}

void TestAutomated::recognisedShelvesCookWhenTheDoorCloses()
{
    QVERIFY(reachReady());
    QVERIFY(setDoor(true));
    QTRY_COMPARE_WITH_TIMEOUT(uiState(), QStringLiteral("loadingMode"), StateWaitMs);
    look(QStringLiteral("loading"));

    // What the cloud module does once it recognised two products.
    m_sprindo->updateAvailableRecipes();
    const QString loafId = recipeId(loaf);
    const QString bunsId = recipeId(buns);
    QVERIFY(!loafId.isEmpty() && !bunsId.isEmpty());
    m_sprindo->selectRecipe(loafId);
    m_sprindo->selectTray(0);
    m_sprindo->selectRecipe(bunsId);
    m_sprindo->selectTray(2);
    QTRY_COMPARE_WITH_TIMEOUT(uiState(), QStringLiteral("automatedTrays"), StateWaitMs);
    QCOMPARE(trayStates(), QStringLiteral("loading empty loading empty empty empty"));
    look(QStringLiteral("shelves"));

    // Staff open the recipes of shelf 3 to correct it, then leave it as it
    // was; the stop question names the shelf.
    QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("shelf2")), StateWaitMs);
    QQuickItem* change = QmlTestSupport::findVisibleItem(item(QStringLiteral("shelf2")), QStringLiteral("shelfChange"));
    QVERIFY(change);
    QmlTestSupport::tap(m_view, change);
    QTRY_COMPARE_WITH_TIMEOUT(uiState(), QStringLiteral("recipes"), StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("recipeGrid")), StateWaitMs);
    QCOMPARE(trayStates(), QStringLiteral("loading empty empty empty empty empty"));
    look(QStringLiteral("recipes"));
    QVERIFY(tap(QStringLiteral("backButton")));
    QTRY_COMPARE_WITH_TIMEOUT(uiState(), QStringLiteral("automatedTrays"), StateWaitMs);
    QCOMPARE(trayStates(), QStringLiteral("loading empty loading empty empty empty"));

    QQuickItem* stop = QmlTestSupport::findVisibleItem(item(QStringLiteral("shelf2")), QStringLiteral("shelfStop"));
    QVERIFY(stop);
    QmlTestSupport::tap(m_view, stop);
    QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("stopShelfDialog")), StateWaitMs);
    QCOMPARE(QmlTestSupport::findVisibleItem(item(QStringLiteral("stopShelfDialog")), QStringLiteral("dialogTitle"))
                 ->property("text").toString(),
             QStringLiteral("Really Stop Tray 3?"));
    look(QStringLiteral("stopShelf"));
    QVERIFY(tap(QStringLiteral("rejectButton")));

    QVERIFY(m_board.clearWrites());
    QVERIFY(setDoor(false));
    QTRY_COMPARE_WITH_TIMEOUT(uiState(), QStringLiteral("cooking"), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(trayStates(), QStringLiteral("running empty running empty empty empty"), StateWaitMs);
    QTRY_VERIFY2_WITH_TIMEOUT(records().filter(QRegularExpression(QStringLiteral("^3/0/19000/\\d+/\\d+$"))).size() > 0,
                              qPrintable(records().join(QLatin1Char(' '))), StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(automated()->property("isCooking").toBool(), StateWaitMs);
    QCOMPARE(automated()->property("leadProductName").toString(), loaf);
    look(QStringLiteral("cooking"));
}

void TestAutomated::removalAsksAndHoldsSelections()
{
    QVERIFY(reachCooking());
    QVERIFY(setDoor(true));
    QTRY_COMPARE_WITH_TIMEOUT(uiState(), QStringLiteral("loadingMode"), StateWaitMs);
    m_sprindo->requestCancelWhileCooking(0);
    QTRY_COMPARE_WITH_TIMEOUT(uiState(), QStringLiteral("reallyRemove"), StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("reallyRemoveDialog")), StateWaitMs);
    QCOMPARE(QmlTestSupport::findVisibleItem(item(QStringLiteral("reallyRemoveDialog")), QStringLiteral("dialogTitle"))
                 ->property("text").toString(),
             QStringLiteral("Really Remove Running Recipe?"));
    look(QStringLiteral("reallyRemove"));

    // Further selections are ignored until the confirmation.
    m_sprindo->selectRecipe(recipeId(loaf));
    m_sprindo->selectTray(5);
    QCOMPARE(trayStates(), QStringLiteral("paused empty paused empty empty empty"));

    QVERIFY(tap(QStringLiteral("acceptButton")));
    QTRY_COMPARE_WITH_TIMEOUT(trayStates(), QStringLiteral("empty empty paused empty empty empty"), StateWaitMs);
    // Selections count again.
    m_sprindo->selectRecipe(recipeId(loaf));
    m_sprindo->selectTray(5);
    QTRY_COMPARE_WITH_TIMEOUT(trayStates(), QStringLiteral("empty empty paused empty empty loading"), StateWaitMs);
    QVERIFY(setDoor(false));
    QTRY_COMPARE_WITH_TIMEOUT(uiState(), QStringLiteral("cooking"), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(trayStates(), QStringLiteral("empty empty running empty empty running"), StateWaitMs);
}

void TestAutomated::dialogs()
{
    // The pages the machine shows when a recipe does not fit, when the oven
    // rests and when automated cooking is no longer allowed.
    for (const char* shown : {"showRecipeNotAllowedTriggered", "showSleepModeTriggered", "showErrorDialogTriggered"}) {
        QVERIFY(QMetaObject::invokeMethod(automated(), shown));
        QTRY_VERIFY_WITH_TIMEOUT(settle(), StateWaitMs);
        look(QString::fromLatin1(shown).mid(4).section(QStringLiteral("Triggered"), 0, 0));
    }

    // The error dialog's confirmation leads to quick start; leaving the page
    // ends the automated cooking.
    QVERIFY(tap(QStringLiteral("acceptButton")));
    QTRY_COMPARE_WITH_TIMEOUT(screen(), int(Q9ScreenSwitcher::Sprindo), StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("sprindoPage")), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(trayStates(), QStringLiteral("empty empty empty empty empty empty"), StateWaitMs);

    // The main screen offers automated quick start on this oven.
    QVERIFY(QMetaObject::invokeMethod(controller("passwordViewController"), "setScreen",
                                      Q_ARG(int, int(Q9ScreenSwitcher::Main))));
    QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("automatedButton")), StateWaitMs);
    look(QStringLiteral("main"));
    QVERIFY(tap(QStringLiteral("automatedButton")));
    QTRY_COMPARE_WITH_TIMEOUT(screen(), int(Q9ScreenSwitcher::SprindoAutomated), StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("sprindoAutomatedPage")), StateWaitMs);
}

// The board is reset while the holding step keeps the oven ready for
// loading, and again 11 s into the preheat that Warm up starts (the chamber
// near 44 C): neither is ready. Each time the page rests (the cloud module
// hears the oven is not ready), says why until the cook confirms, and the
// board gets nothing, no holding step above all, until the cook warms the
// oven up.
void TestAutomated::boardResetIsNotReady()
{
    QVERIFY(reachReady());
    QSignalSpy ready(m_sprindo, &SprindoManager::readyForCooking);
    QSignalSpy notReady(m_sprindo, &SprindoManager::noLongerReadyForCooking);
    QVERIFY(boardreads::seenByProgram(*m_application));
    QVERIFY(m_board.powerUp());
    QTRY_COMPARE_WITH_TIMEOUT(uiState(), QStringLiteral("sleepMode"), StateWaitMs);
    QString told = endedUnaskedText();
    QVERIFY2(told.contains(QLatin1String("Keeping the oven warm has stopped")) && told.contains(QLatin1String("restarted")),
             qPrintable(told));
    QCOMPARE(notReady.size(), 1);
    look(QStringLiteral("hold-reset"));
    QVERIFY(boardreads::seenByProgram(*m_application));
    QVERIFY2(records().isEmpty(), qPrintable(records().join(QLatin1Char(' '))));
    QVERIFY(confirmEndedUnasked());

    // Warm up: the preheat, which the board's reset ends 11 s in.
    QVERIFY(tap(QStringLiteral("promptAccept")));
    QTRY_COMPARE_WITH_TIMEOUT(uiState(), QStringLiteral("autoPreheat"), StateWaitMs);
    QTRY_VERIFY2_WITH_TIMEOUT(records().value(0).startsWith(QLatin1String("3/6/19000/5/")),
                              qPrintable(records().join(QLatin1Char(' '))), StateWaitMs);
    QTRY_VERIFY2_WITH_TIMEOUT(boardcooking::running(m_board).startsWith(QLatin1String("state=3")),
                              qPrintable(boardcooking::running(m_board)), StateWaitMs);
    QVERIFY(advance(11));
    QVERIFY(boardreads::seenByProgram(*m_application));
    QVERIFY(m_board.powerUp());
    QTRY_COMPARE_WITH_TIMEOUT(uiState(), QStringLiteral("sleepMode"), StateWaitMs);
    told = endedUnaskedText();
    QVERIFY2(told.contains(QLatin1String("Heating up has stopped")) && told.contains(QLatin1String("restarted")),
             qPrintable(told));
    look(QStringLiteral("preheat-reset"));
    QVERIFY(boardreads::seenByProgram(*m_application));
    QVERIFY2(records().isEmpty(), qPrintable(records().join(QLatin1Char(' '))));
    QCOMPARE(ready.size(), 0);
    QCOMPARE(notReady.size(), 2);
    QVERIFY(confirmEndedUnasked());
}

KAVREL_TEST_MAIN(TestAutomated)
#include "tst_automated.moc"
