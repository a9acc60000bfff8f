// Quick start in the whole program, as a cook goes through it: the main
// program in this process in simulation mode against the fake board (the
// program's board on a loopback address of its own, its clock moved only by
// the test), started with "sprg.mode" 1, the progress shown over the
// shelves ("sprg.progressMode" 1) and a holding temperature of 160 C in a
// 22 C oven. The program boots into quick start, preheats, shows the groups,
// takes a recipe onto two shelves, cooks them when the door closes and calls
// when they are done; leaving while a shelf cooks asks first, then stops it;
// the offer to return to automated cooking leads to its screen. A shelf
// stopped with Stop before the cook leaves has one start and one cancel in
// the HACCP log. A recipe
// that needs a preheat goes to the board after the stop of the holding step
// even when the board refuses its first write. A cooking that the board
// ends unasked (a reset, a change refused every time) leaves the shelves
// empty and the page on the recipes, says why until the cook confirms, and
// heats nothing until the cook chooses: the recipe chosen next preheats. A
// preheat that a board reset ends is not ready: the page rests and says why.
// Every phase is checked for cut-off texts in
// both orientations; with KAVREL_QUICKSTART_SCREENSHOTS set to a folder,
// pictures of them are saved there as "<phase>-portrait.png" and
// "<phase>-landscape.png".

#include "BoardCooking.h"
#include "HaccpLog.h"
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
#include "cooking/ParallelCookingManager.h"
#include "cooking/SprindoTrayModel.h"
#include "cooking/SprindoViewController.h"
#include "core/BaseDomainModel.h"
#include "core/BaseManager.h"
#include "core/BaseView.h"
#include "core/platform/Platform.h"
#include "core/Q9ScreenSwitcher.h"
#include "core/SettingsFromFilesystem.h"
#include "core/Timer.h"
#include "core/UtilitiesInitializer.h"
#include "records/HaccpManager.h"
#include "sib/RecordWindow.h"

#include <QDir>
#include <QElapsedTimer>
#include <QQmlContext>
#include <QQuickItem>

#include <memory>
#include <utility>

namespace {

// Registers of the fake board.
constexpr int Chamber = 159; // 1/100 K
constexpr int KelvinOffset = 27315;
constexpr int DoorInputs = 166;
constexpr int DoorClosed = 0x0002;

// A recipe short enough to end while the test waits: the shelves count on
// the program's own clock.
const QString quickRecipe = QStringLiteral("Mini rolls");
constexpr int QuickRecipeSeconds = 3;
// Long enough that the shelves' timer never ticks on its own.
constexpr int HeldTicksMs = 24 * 3600 * 1000;
using boardcooking::TriesWaitMs;
// One that cooks on while the test leaves the page.
const QString slowRecipe = QStringLiteral("Slow rolls");
constexpr int SlowRecipeSeconds = 600;

bool writeCookbook(const QString& path)
{
    Cookbook book;
    SampleCookbook::fill(book);
    ProductGroup* bakery = book.getProductGroupByName(QStringLiteral("Bakery"));
    if (!bakery)
        return false;
    for (const auto& [name, seconds] : {std::make_pair(quickRecipe, QuickRecipeSeconds),
                                        std::make_pair(slowRecipe, SlowRecipeSeconds)}) {
        auto* rolls = new Recipe(Recipe::createSingleStep(CookingEnums::Convection, 17000, seconds, 100, 0));
        rolls->setName(name);
        if (!book.addRecipe(rolls) || !bakery->addRecipe(rolls))
            return false;
    }
    SQLiteCookbookImportExport file;
    return file.exportCookbook(path, &book);
}

} // namespace

class TestQuickStart : public QObject, protected ProgramPanel
{
    Q_OBJECT
public:
    TestQuickStart() : ProgramPanel("KAVREL_QUICKSTART_SCREENSHOTS") {}

private slots:
    void initTestCase();
    void cleanupTestCase();

    void bootsIntoQuickStartAndPreheats();
    void shelvesCookWhenTheDoorCloses();
    void finishedShelvesCallAndAreTakenOut();
    void leavingWhileCookingAsksFirst();
    void recipePreheatRefusedOnceGoesAgain();
    void cookingEndedUnaskedSaysWhyAndTheNextRecipePreheats_data();
    void cookingEndedUnaskedSaysWhyAndTheNextRecipePreheats();
    void holdingPreheatEndedByAResetIsNotReady();
    void stoppedShelfRecordsOneCancel();
    void automatedCookingOfferedAgain();

private:
    QObject* sprindo() const { return controller("sprindoViewController"); }
    QString uiState() const { return sprindo()->property("uiState").toString(); }
    int screen() const { return controller("screenSwitcher")->property("screen").toInt(); }

    // Where a case starts, from the state the last case left or, run alone,
    // from the boot into quick start: the groups once the preheat has held;
    // the bakery's recipes; the short recipe cooking on the first shelf,
    // with the shelves' clock held.
    bool reachGroups();
    bool reachRecipes();
    bool reachShelvesCooking();
    // The groups, entered anew in a hot oven: the holding step runs on the
    // board, and nothing is on the shelves.
    bool enterAnew();
    bool setScreen(int screen);
    // The shelf list's states, as the page's model has them, and the texts
    // the page shows on each shelf ("Free", "Croissants 16:00 Cooking").
    QStringList shelfStates() const;
    QStringList shelfTexts() const;
    bool setDoor(bool open);
    // The board's clock runs on once the program has seen what it shows.
    bool advance(int seconds)
    {
        return boardreads::seenByProgram(*m_application)
            && m_board.command(QStringLiteral("advance %1").arg(seconds));
    }
    QStringList records();
    // The cooking records of the HACCP log ("START", "END", "CANCEL;0"), once
    // every record handed to the logger so far is on the disk.
    QStringList haccpCookingRecords();
    int aplayCalls(const QString& sound) const;

    FakeBoard m_board;
    std::unique_ptr<TestWorkDir> m_work;
    QTemporaryDir m_root;
    std::unique_ptr<CommandRecorder> m_commands;
    std::unique_ptr<UtilitiesInitializer> m_utilities;
    std::unique_ptr<SettingsFromFilesystem> m_settings;
    std::unique_ptr<Q9Application> m_application;
    HaccpManager* m_haccp = nullptr;
    // When the preheat was asked for and when it began, on this process's
    // clock, taken at the moments the program acts. The page and its delay
    // come right after the request; the page's own signal reaches the test
    // only after the page has been built, which on a busy machine is late.
    QElapsedTimer m_clock;
    qint64 m_preheatAskedAt = -1;
    qint64 m_preheatStartedAt = -1;
    // The tick of the shelves' clock. While the test looks at the cooking
    // shelves it holds the tick back: on a slow machine the short recipe
    // would otherwise end under its eyes.
    Timer* m_shelfTicks = nullptr;
    int m_shelfTickInterval = 0;
};

void TestQuickStart::initTestCase()
{
    QmlTestSupport::prepare();
    QVERIFY2(m_board.startAsProgramBoard({QStringLiteral("--manual-clock")}), qPrintable(m_board.errorString()));
    cameralink::bindAt(m_board.host());
    QVERIFY(m_board.setRegister(Chamber, quint16(KelvinOffset + 2200)));

    m_work = std::make_unique<TestWorkDir>();
    QVERIFY(m_root.isValid());
    Platform::setRoot(m_root.path());
    m_commands = std::make_unique<CommandRecorder>(CommandRecorder::panelCommands());
    QVERIFY(m_commands->isValid());
    Platform::setCommandDir(m_commands->path());

    QVERIFY(m_work->write(QStringLiteral("settings/system"), "demoModeIp=" + m_board.host().toUtf8() + "\n"));
    QVERIFY(m_work->write(QStringLiteral("settings/sprg"), "mode=1\nprogressMode=1\n"));
    QVERIFY(m_work->write(QStringLiteral("settings/sprindo"), "preheatTemperature=16000\n"));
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
    auto* quickStart = qobject_cast<SprindoViewController*>(
        m_view->getViewControllers().value(QStringLiteral("sprindoViewController")));
    QVERIFY(quickStart);
    ParallelCookingManager* shelves = nullptr;
    for (BaseManager* manager : m_application->getModel()->getManagerList()) {
        if (auto* parallel = qobject_cast<ParallelCookingManager*>(manager))
            shelves = parallel;
        if (auto* haccp = qobject_cast<HaccpManager*>(manager))
            m_haccp = haccp;
    }
    QVERIFY(shelves);
    QVERIFY(m_haccp);
    m_shelfTicks = shelves->findChild<Timer*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(m_shelfTicks);
    m_shelfTickInterval = m_shelfTicks->interval();
    m_clock.start();
    connect(quickStart, &SprindoViewController::autoPreheatRequested, this, [this] {
        if (m_preheatAskedAt < 0)
            m_preheatAskedAt = m_clock.elapsed();
    });
    connect(shelves, &ParallelCookingManager::prestepStarted, this, [this] {
        if (m_preheatStartedAt < 0)
            m_preheatStartedAt = m_clock.elapsed();
    });
    m_application->start();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    QTRY_VERIFY_WITH_TIMEOUT(m_application->getQ9Model()->isBooted(), StateWaitMs);
}

void TestQuickStart::cleanupTestCase()
{
    m_application.reset();
    m_settings.reset();
    m_commands.reset();
    Platform::reset();
    QVERIFY(m_board.stop());
    QMLTEST_VERIFY_NO_WARNINGS();
}

bool TestQuickStart::reachGroups()
{
    if (uiState() == QLatin1String("groups"))
        return true;
    // 22 C to 160 C at 2 K a second, then the 5 s hold.
    return uiState() == QLatin1String("autoPreheat")
        && QTest::qWaitFor([this] { return m_preheatStartedAt >= 0; }, 10000) && advance(80)
        && QTest::qWaitFor([this] { return uiState() == QLatin1String("groups"); }, 5000);
}

bool TestQuickStart::reachRecipes()
{
    if (uiState() == QLatin1String("recipes"))
        return true;
    return reachGroups() && tapText(QStringLiteral("Bakery"))
        && QTest::qWaitFor([this] { return uiState() == QLatin1String("recipes"); }, 5000);
}

bool TestQuickStart::reachShelvesCooking()
{
    if (uiState() == QLatin1String("cooking") && m_shelfTicks->interval() == HeldTicksMs)
        return true;
    if (!reachRecipes() || !tapText(quickRecipe)
        || !QTest::qWaitFor([this] { return uiState() == QLatin1String("trays"); }, 5000) || !tap(QStringLiteral("shelf0")))
        return false;
    m_shelfTicks->setInterval(HeldTicksMs);
    return setDoor(true) && setDoor(false)
        && QTest::qWaitFor([this] { return uiState() == QLatin1String("cooking"); }, 5000);
}




bool TestQuickStart::setScreen(int to)
{
    QObject* access = controller("passwordViewController");
    return QMetaObject::invokeMethod(access, "setScreen", Q_ARG(int, to))
        && QTest::qWaitFor([&] { return screen() == to; }, 5000);
}

bool TestQuickStart::enterAnew()
{
    // A board that takes every write; an error left by the case before is
    // confirmed, as a cook would.
    if (!m_board.clearFaults())
        return false;
    if (dialogOpen("errorDialog")
        && (!answer("errorDialog", "acceptButton")
            || !QTest::qWaitFor([this] { return !dialogOpen("errorDialog"); }, FadeWaitMs)))
        return false;
    // Out of quick start, which ends what it had begun; the oven at the
    // holding temperature, so that the groups follow at once.
    if ((screen() == int(Q9ScreenSwitcher::Sprindo) && !setScreen(Q9ScreenSwitcher::Main))
        || !m_board.setRegister(Chamber, quint16(KelvinOffset + 16000)) || !boardreads::seenByProgram(*m_application))
        return false;
    m_shelfTicks->setInterval(m_shelfTickInterval);
    return setScreen(Q9ScreenSwitcher::Sprindo)
        && QTest::qWaitFor([this] { return item(QStringLiteral("sprindoPage")) && uiState() == QLatin1String("groups"); },
                           5000)
        && QTest::qWaitFor([this] { return boardcooking::running(m_board).startsWith(QLatin1String("state=5")); }, 5000)
        && boardreads::seenByProgram(*m_application);
}

QStringList TestQuickStart::shelfStates() const
{
    const auto* model = qvariant_cast<QAbstractItemModel*>(sprindo()->property("trayModel"));
    QStringList states;
    for (int row = 0; model && row < model->rowCount(); ++row)
        states << model->index(row, 0).data(SprindoTrayModel::StateNameRole).toString();
    return states;
}

QStringList TestQuickStart::shelfTexts() const
{
    QStringList texts;
    for (int row = 0;; ++row) {
        QQuickItem* shelf = item(QStringLiteral("shelf%1").arg(row));
        if (!shelf)
            break;
        QStringList parts;
        for (const char* name : {"shelfRecipe", "shelfRemaining", "shelfState"}) {
            QQuickItem* part = QmlTestSupport::findVisibleItem(shelf, QLatin1String(name));
            if (part)
                parts << part->property("text").toString();
        }
        texts << parts.join(QLatin1Char(' '));
    }
    return texts;
}

bool TestQuickStart::setDoor(bool open)
{
    QObject* oven = controller("ovenViewController");
    return m_board.setRegister(DoorInputs, open ? 0 : DoorClosed)
        && QTest::qWaitFor([&] { return oven->property("isDoorOpen").toBool() == open; }, 5000);
}

QStringList TestQuickStart::records()
{
    return boardcooking::records(m_board);
}

QStringList TestQuickStart::haccpCookingRecords()
{
    bool synced = false;
    bool told = false;
    m_haccp->syncHandedOver([&](bool ok) {
        synced = ok;
        told = true;
    });
    if (!QTest::qWaitFor([&] { return told; }, StateWaitMs) || !synced)
        return { QStringLiteral("HACCP log not written") };
    QStringList cooking;
    for (const QStringList& record : haccplog::records(QDir::currentPath())) {
        if (record.value(0) != QLatin1String("&"))
            continue;
        const QString kind = record.value(4);
        cooking << (kind == QLatin1String("CANCEL") ? kind + QLatin1Char(';') + record.value(5) : kind);
    }
    return cooking;
}

int TestQuickStart::aplayCalls(const QString& sound) const
{
    int count = 0;
    for (const QString& line : m_commands->callLines(QStringLiteral("aplay")))
        count += line.contains(sound) ? 1 : 0;
    return count;
}



void TestQuickStart::bootsIntoQuickStartAndPreheats()
{
    QCOMPARE(screen(), int(Q9ScreenSwitcher::Sprindo));
    QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("sprindoPage")), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(uiState(), QStringLiteral("autoPreheat"), StateWaitMs);
    // Convection to the holding temperature, held for 5 s: the first
    // cooking record the board gets.
    QTRY_COMPARE_WITH_TIMEOUT(records(), QStringList{QStringLiteral("3/6/16000/5")}, StateWaitMs);
    // Nothing for the board at once: the preheat starts 2 s after its page
    // (a coarse timer may fire up to 5 % early).
    QVERIFY(m_preheatAskedAt >= 0);
    QVERIFY(m_preheatStartedAt >= 0);
    QVERIFY2(m_preheatStartedAt - m_preheatAskedAt >= SprindoViewController::PreheatDelayMs * 95 / 100,
             qPrintable(QStringLiteral("preheat %1 ms after it was asked for").arg(m_preheatStartedAt - m_preheatAskedAt)));
    look(QStringLiteral("preheat"));

    // 22 C to 160 C at 2 K a second, then the 5 s hold: the groups, and the
    // notice (sounded for 5 s; its length is the state machine's test). The
    // sound plays its file again and again until its time is up, and the
    // stand-in ends at once: the calls go on while the test looks.
    const int notices = aplayCalls(QStringLiteral("doorAlarm.wav"));
    QVERIFY(advance(80));
    QTRY_COMPARE_WITH_TIMEOUT(uiState(), QStringLiteral("groups"), StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(aplayCalls(QStringLiteral("doorAlarm.wav")) > notices, StateWaitMs);
    look(QStringLiteral("groups"));
}

void TestQuickStart::shelvesCookWhenTheDoorCloses()
{
    QVERIFY(reachGroups());
    QVERIFY(tapText(QStringLiteral("Bakery")));
    QTRY_COMPARE_WITH_TIMEOUT(uiState(), QStringLiteral("recipes"), StateWaitMs);
    look(QStringLiteral("recipes"));
    // 170 C in a 160 C oven: neither preheat nor cool-down.
    QVERIFY(tapText(quickRecipe));
    QTRY_COMPARE_WITH_TIMEOUT(uiState(), QStringLiteral("trays"), StateWaitMs);

    QVERIFY(tap(QStringLiteral("shelf0")));
    QVERIFY(tap(QStringLiteral("shelf2")));
    QObject* trays = qvariant_cast<QObject*>(sprindo()->property("trayModel"));
    QAbstractItemModel* model = qobject_cast<QAbstractItemModel*>(trays);
    QVERIFY(model);
    const int stateName = model->roleNames().key("stateName");
    QTRY_COMPARE_WITH_TIMEOUT(model->index(0, 0).data(stateName).toString(), QStringLiteral("loading"), StateWaitMs);
    QCOMPARE(model->index(1, 0).data(stateName).toString(), QStringLiteral("empty"));
    QCOMPARE(model->index(2, 0).data(stateName).toString(), QStringLiteral("loading"));
    look(QStringLiteral("shelves"));

    QVERIFY(m_board.clearWrites());
    m_shelfTicks->setInterval(HeldTicksMs);
    QVERIFY(setDoor(true));
    QVERIFY(setDoor(false));
    QTRY_COMPARE_WITH_TIMEOUT(uiState(), QStringLiteral("cooking"), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(model->index(0, 0).data(stateName).toString(), QStringLiteral("running"), StateWaitMs);
    QCOMPARE(model->index(2, 0).data(stateName).toString(), QStringLiteral("running"));
    // The recipe of both shelves is what the board cooks.
    QTRY_VERIFY2_WITH_TIMEOUT(records().filter(QStringLiteral("3/0/17000/")).size() > 0,
                              qPrintable(records().join(QLatin1Char(' '))),
                              StateWaitMs);
    // The progress over the shelves: the time left of the first one.
    QVERIFY(item(QStringLiteral("progressOverlay")));
    QVERIFY2(item(QStringLiteral("progressValue"))->property("text").toString().endsWith(QLatin1String(" left")),
             qPrintable(item(QStringLiteral("progressValue"))->property("text").toString()));
    look(QStringLiteral("cooking"));
}

void TestQuickStart::finishedShelvesCallAndAreTakenOut()
{
    QVERIFY(reachShelvesCooking());
    const int ready = aplayCalls(QStringLiteral("finishAlarm.wav"));
    // The shelves end on the program's clock, which ticks again.
    QVERIFY(m_shelfTicks->isActive());
    m_shelfTicks->setInterval(m_shelfTickInterval);
    QTRY_VERIFY_WITH_TIMEOUT(sprindo()->property("isSomethingFinished").toBool(), StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(aplayCalls(QStringLiteral("finishAlarm.wav")) > ready, StateWaitMs);
    // The call sounds as the shelves end; the page's machine shows them a
    // moment later, when it takes up the end.
    QTRY_COMPARE_WITH_TIMEOUT(uiState(), QStringLiteral("trays"), StateWaitMs);
    look(QStringLiteral("finished"));

    // Opening the door confirms; closing it after unloading leaves for the
    // recipes of the group.
    QVERIFY(setDoor(true));
    QVERIFY(setDoor(false));
    QTRY_COMPARE_WITH_TIMEOUT(uiState(), QStringLiteral("recipes"), StateWaitMs);
    QVERIFY(!sprindo()->property("isSomethingFinished").toBool());
    QVERIFY(!sprindo()->property("isSomethingLoaded").toBool());
}

void TestQuickStart::leavingWhileCookingAsksFirst()
{
    QVERIFY(reachRecipes());
    QVERIFY(tapText(slowRecipe));
    QTRY_COMPARE_WITH_TIMEOUT(uiState(), QStringLiteral("trays"), StateWaitMs);
    QVERIFY(tap(QStringLiteral("shelf1")));
    QVERIFY(setDoor(true));
    QVERIFY(setDoor(false));
    QTRY_COMPARE_WITH_TIMEOUT(uiState(), QStringLiteral("cooking"), StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(sprindo()->property("isCooking").toBool(), StateWaitMs);

    // Home while a shelf cooks asks first; going on cooking stays.
    QVERIFY(tap(QStringLiteral("homeButton")));
    QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("stopDialog")), StateWaitMs);
    look(QStringLiteral("leave"));
    QVERIFY(tap(QStringLiteral("rejectButton")));
    QTRY_VERIFY_WITH_TIMEOUT(!item(QStringLiteral("stopDialog")), StateWaitMs);
    QCOMPARE(screen(), int(Q9ScreenSwitcher::Sprindo));
    QVERIFY(sprindo()->property("isCooking").toBool());

    // Stopping ends the shelf on the board and leaves for the main screen.
    QVERIFY(m_board.clearWrites());
    QVERIFY(tap(QStringLiteral("homeButton")));
    QVERIFY(tap(QStringLiteral("acceptButton")));
    QTRY_COMPARE_WITH_TIMEOUT(screen(), int(Q9ScreenSwitcher::Main), StateWaitMs);
    QVERIFY(!sprindo()->property("isCooking").toBool());
    QTRY_VERIFY2_WITH_TIMEOUT(records().filter(QRegularExpression(QStringLiteral("^0/"))).size() > 0,
                              qPrintable(records().join(QLatin1Char(' '))), StateWaitMs);
}

// The holding step runs; the cook takes a recipe the oven is too cold for.
// The panel stops the holding step and sends the recipe's preheat: the stop
// goes through, the preheat's first write is refused. The preheat goes
// again within a window and the board heats, while the page says so.
void TestQuickStart::recipePreheatRefusedOnceGoesAgain()
{
    QVERIFY(enterAnew());
    // The oven has cooled below the croissants' band (170 C, 40 K).
    QVERIFY(m_board.setRegister(Chamber, quint16(KelvinOffset + 12000)));
    QVERIFY(boardreads::seenByProgram(*m_application));
    QVERIFY(tapText(QStringLiteral("Bakery")));
    QTRY_COMPARE_WITH_TIMEOUT(uiState(), QStringLiteral("recipes"), StateWaitMs);
    // The recipes keep the oven warm with a holding step of their own: its
    // writes are on the board before the faults are set for the next ones.
    QVERIFY(boardreads::seenByProgram(*m_application));
    // The first write to the step record passes, the next one is refused.
    QVERIFY(m_board.injectFault(FakeBoard::Fault::Late, 1, 0, boardcooking::CookingStep));
    QVERIFY(m_board.injectFault(FakeBoard::Fault::Fail, 1, 0, boardcooking::CookingStep));
    QVERIFY(m_board.clearWrites());
    QVERIFY(tapTextOnce(QStringLiteral("Croissants")));
    QTRY_COMPARE_WITH_TIMEOUT(uiState(), QStringLiteral("autoPreheat"), StateWaitMs);

    const auto heats = [this] {
        return boardcooking::running(m_board).startsWith(QLatin1String("state=3"))
            && boardcooking::running(m_board).contains(QLatin1String("setpoint=17000"));
    };
    QTRY_VERIFY2_WITH_TIMEOUT(heats(), qPrintable(boardcooking::running(m_board) + QLatin1Char('\n')
                                                 + records().join(QLatin1Char(' '))),
                              TriesWaitMs);
    QVERIFY(boardreads::seenByProgram(*m_application));
    QVERIFY2(heats(), qPrintable(boardcooking::running(m_board)));
    // The holding step's stop, then the preheat, which the board took on its
    // second write.
    const QStringList sent = records();
    QVERIFY2(sent.size() >= 2 && sent.first().startsWith(QLatin1String("0/0/")), qPrintable(sent.join(QLatin1Char(' '))));
    QVERIFY2(sent.last().startsWith(QLatin1String("3/6/17000/")), qPrintable(sent.join(QLatin1Char(' '))));
    QCOMPARE(uiState(), QStringLiteral("autoPreheat"));
    QVERIFY(item(QStringLiteral("prompt")));
    QVERIFY2(item(QStringLiteral("prompt"))->property("text").toString().contains(QLatin1String("Croissants")),
             qPrintable(item(QStringLiteral("prompt"))->property("text").toString()));
}

// Croissants cook on shelves 1 and 2 when the board ends the run unasked:
// it is reset, or it refuses every write of the step that starts the
// shelves, until the panel gives the step up (and stops the board once the
// board takes writes again). The page shows both shelves free on the
// recipes, as after the cook's Cancel, says why until the cook confirms,
// and nothing but that stop goes to the board until the cook acts. The
// oven has cooled meanwhile: the croissants chosen again preheat, where
// "Add a recipe" on the cooking page started them in a cold oven.
void TestQuickStart::cookingEndedUnaskedSaysWhyAndTheNextRecipePreheats_data()
{
    QTest::addColumn<bool>("reset");
    QTest::newRow("the step refused until given up") << false;
    QTest::newRow("the board reset") << true;
}

void TestQuickStart::cookingEndedUnaskedSaysWhyAndTheNextRecipePreheats()
{
    QFETCH(bool, reset);

    QVERIFY(enterAnew());
    QVERIFY(tapText(QStringLiteral("Bakery")));
    QTRY_COMPARE_WITH_TIMEOUT(uiState(), QStringLiteral("recipes"), StateWaitMs);
    QVERIFY(tapTextOnce(QStringLiteral("Croissants")));
    QTRY_COMPARE_WITH_TIMEOUT(uiState(), QStringLiteral("trays"), StateWaitMs);
    QVERIFY(tap(QStringLiteral("shelf0")));
    QVERIFY(tap(QStringLiteral("shelf1")));
    QTRY_COMPARE_WITH_TIMEOUT(QStringList(shelfStates().mid(0, 2)), QStringList({"loading", "loading"}), StateWaitMs);
    m_shelfTicks->setInterval(HeldTicksMs);
    QVERIFY(setDoor(true));
    // More refusals than the panel tries before it gives up.
    if (!reset)
        QVERIFY(m_board.injectFault(FakeBoard::Fault::Fail, 50, 0, boardcooking::CookingStep));
    QVERIFY(setDoor(false));
    QTRY_COMPARE_WITH_TIMEOUT(uiState(), QStringLiteral("cooking"), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(QStringList(shelfStates().mid(0, 2)), QStringList({"running", "running"}), StateWaitMs);
    QVERIFY2(shelfTexts().value(0).startsWith(QLatin1String("Croissants")), qPrintable(shelfTexts().join(QLatin1Char('|'))));
    QVERIFY(boardreads::seenByProgram(*m_application));
    QVERIFY(m_board.clearWrites());
    if (reset)
        QVERIFY(m_board.powerUp());

    QStringList empty;
    for (int i = 0; i < shelfStates().size(); ++i)
        empty << QStringLiteral("empty");
    QTRY_COMPARE_WITH_TIMEOUT(shelfStates(), empty, TriesWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(uiState(), QStringLiteral("recipes"), StateWaitMs);
    const QString told = endedUnaskedText();
    QVERIFY2(told.contains(QLatin1String("The cooking of the shelves has stopped"))
                 && told.contains(reset ? QLatin1String("restarted") : QLatin1String("did not take")),
             qPrintable(told));
    QVERIFY(!sprindo()->property("isCooking").toBool());
    if (!reset) {
        // The board takes writes again: the give-up's stop shows.
        QVERIFY(m_board.clearFaults());
        QTRY_VERIFY2_WITH_TIMEOUT(boardcooking::running(m_board).startsWith(QLatin1String("state=0")),
                                  qPrintable(boardcooking::running(m_board)), TriesWaitMs);
    }
    QVERIFY(boardreads::seenByProgram(*m_application));
    QVERIFY2(boardcooking::running(m_board).startsWith(QLatin1String("state=0")), qPrintable(boardcooking::running(m_board)));
    // Of the panel the board got the give-up's stop at most, and nothing
    // after it while the page is looked at: not the holding step either.
    const QStringList sent = records();
    const int stops = sent.filter(QRegularExpression(QStringLiteral("^0/0/"))).size();
    QVERIFY2(reset ? sent.isEmpty() : !sent.isEmpty() && stops == sent.size(), qPrintable(sent.join(QLatin1Char(' '))));
    look(reset ? QStringLiteral("reset") : QStringLiteral("given-up"));
    QVERIFY(boardreads::seenByProgram(*m_application));
    QCOMPARE(records(), sent);
    // Also told why by the error list when the panel gave up; the cook
    // confirms both.
    QCOMPARE(dialogOpen("errorDialog"), !reset);
    if (!reset) {
        QVERIFY(answer("errorDialog", "acceptButton"));
        QTRY_VERIFY_WITH_TIMEOUT(!dialogOpen("errorDialog"), StateWaitMs);
    }
    QVERIFY(dialogOpen("endedDialog"));
    QVERIFY(confirmEndedUnasked());
    QCOMPARE(sprindo()->property("endedUnaskedMessage").toString(), QString());

    // The oven has cooled: the croissants chosen again preheat first.
    QVERIFY(m_board.setRegister(Chamber, quint16(KelvinOffset + 2200)));
    QVERIFY(boardreads::seenByProgram(*m_application));
    QVERIFY(m_board.clearWrites());
    QVERIFY(tapTextOnce(QStringLiteral("Croissants")));
    QTRY_COMPARE_WITH_TIMEOUT(uiState(), QStringLiteral("autoPreheat"), StateWaitMs);
    QTRY_VERIFY2_WITH_TIMEOUT(records().filter(QRegularExpression(QStringLiteral("^3/6/17000/"))).size() == 1,
                              qPrintable(records().join(QLatin1Char(' '))), StateWaitMs);
}

// Quick start heats the oven to its holding temperature when the board is
// reset: the preheat is not ready. The page rests instead of showing the
// groups, says why until the cook confirms, and the board gets nothing (no
// holding step) until the cook warms the oven up again.
void TestQuickStart::holdingPreheatEndedByAResetIsNotReady()
{
    QVERIFY(enterAnew());
    QVERIFY(setScreen(Q9ScreenSwitcher::Main));
    QVERIFY(m_board.setRegister(Chamber, quint16(KelvinOffset + 2200)));
    QVERIFY(boardreads::seenByProgram(*m_application));
    QVERIFY(m_board.clearWrites());
    QVERIFY(setScreen(Q9ScreenSwitcher::Sprindo));
    QTRY_COMPARE_WITH_TIMEOUT(uiState(), QStringLiteral("autoPreheat"), StateWaitMs);
    QTRY_VERIFY2_WITH_TIMEOUT(boardcooking::running(m_board).startsWith(QLatin1String("state=3")),
                              qPrintable(boardcooking::running(m_board)), StateWaitMs);
    QVERIFY(advance(10));
    QVERIFY(boardreads::seenByProgram(*m_application));

    QVERIFY(m_board.powerUp());
    QTRY_COMPARE_WITH_TIMEOUT(uiState(), QStringLiteral("sleepMode"), StateWaitMs);
    const QString told = endedUnaskedText();
    QVERIFY2(told.contains(QLatin1String("Heating up has stopped")) && told.contains(QLatin1String("restarted")),
             qPrintable(told));
    look(QStringLiteral("preheat-reset"));
    QVERIFY(boardreads::seenByProgram(*m_application));
    QVERIFY2(records().isEmpty(), qPrintable(records().join(QLatin1Char(' '))));
    QVERIFY(confirmEndedUnasked());

    // Warm up: the preheat again.
    QVERIFY(tap(QStringLiteral("promptAccept")));
    QTRY_COMPARE_WITH_TIMEOUT(uiState(), QStringLiteral("autoPreheat"), StateWaitMs);
    QTRY_VERIFY2_WITH_TIMEOUT(records().contains(QStringLiteral("3/6/16000/5")),
                              qPrintable(records().join(QLatin1Char(' '))), StateWaitMs);
}

// Croissants cook on a shelf. The cook taps Stop and confirms, then goes
// home. The HACCP log gets the cooking's start and one cancel: the stop ends
// the run, leaving ends none.
void TestQuickStart::stoppedShelfRecordsOneCancel()
{
    QVERIFY(enterAnew());
    const QStringList before = haccpCookingRecords();
    QVERIFY(tapText(QStringLiteral("Bakery")));
    QTRY_COMPARE_WITH_TIMEOUT(uiState(), QStringLiteral("recipes"), StateWaitMs);
    QVERIFY(tapTextOnce(QStringLiteral("Croissants")));
    QTRY_COMPARE_WITH_TIMEOUT(uiState(), QStringLiteral("trays"), StateWaitMs);
    QVERIFY(tap(QStringLiteral("shelf0")));
    QTRY_COMPARE_WITH_TIMEOUT(shelfStates().value(0), QStringLiteral("loading"), StateWaitMs);
    m_shelfTicks->setInterval(HeldTicksMs);
    QVERIFY(setDoor(true));
    QVERIFY(setDoor(false));
    QTRY_COMPARE_WITH_TIMEOUT(shelfStates().value(0), QStringLiteral("running"), StateWaitMs);
    // The start is recorded as the shelf starts.
    QCOMPARE(haccpCookingRecords().mid(before.size()).join(QLatin1Char(' ')), QStringLiteral("START"));

    QVERIFY(tap(QStringLiteral("stopButton")));
    QTRY_VERIFY_WITH_TIMEOUT(dialogOpen("stopDialog"), StateWaitMs);
    QVERIFY(answer("stopDialog", "acceptButton"));
    QTRY_VERIFY_WITH_TIMEOUT(!sprindo()->property("isCooking").toBool(), StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!dialogOpen("stopDialog"), FadeWaitMs);
    QCOMPARE(screen(), int(Q9ScreenSwitcher::Sprindo));
    QVERIFY(tap(QStringLiteral("homeButton")));
    QTRY_COMPARE_WITH_TIMEOUT(screen(), int(Q9ScreenSwitcher::Main), StateWaitMs);
    QCOMPARE(haccpCookingRecords().mid(before.size()).join(QLatin1Char(' ')), QStringLiteral("START CANCEL;0"));
}

void TestQuickStart::automatedCookingOfferedAgain()
{
    QObject* access = controller("passwordViewController");
    QVERIFY(QMetaObject::invokeMethod(access, "setScreen", Q_ARG(int, Q9ScreenSwitcher::Sprindo)));
    QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("sprindoPage")), StateWaitMs);
    // The page's machine offers it when automated cooking works again.
    QVERIFY(QMetaObject::invokeMethod(sprindo(), "showErrorDialogTriggered"));
    QTRY_COMPARE_WITH_TIMEOUT(uiState(), QStringLiteral("error"), StateWaitMs);
    QVERIFY(item(QStringLiteral("automatedDialog")));
    QVERIFY(tap(QStringLiteral("acceptButton")));
    QTRY_COMPARE_WITH_TIMEOUT(screen(), int(Q9ScreenSwitcher::SprindoAutomated), StateWaitMs);
}

KAVREL_TEST_MAIN(TestQuickStart)
#include "tst_quickstart.moc"
