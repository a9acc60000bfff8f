// Quick start while a manual cooking runs, in the whole program: the main
// program in this process in simulation mode against the fake board (on a
// loopback address of its own, its clock moved only by the test), started
// with "sprg.mode" 1 (quick start at boot), automated quick start offered,
// and the record of a roast chicken (combi steam, 190 C, an hour) that the
// power cut ten seconds before. The boot takes the chicken up on the cooking
// page, not quick start; either quick-start tile then leads back to the
// chicken with a notice, and the board, the HACCP records and the warm-start
// record stay the chicken's; the same for a chicken started from the
// cookbook afterwards. Once it is over, quick start keeps the oven warm as it
// always did, also when entered from the automated page's holding step.
// Behind a kitchen manager's code the refusal keeps the cook's level: the
// cook is led back to the cooking without a code and can stop it there,
// while quick start entered with nothing else cooking sets its level as
// always.
// The notices are looked at in both orientations; with
// KAVREL_QUICKSTART_SCREENSHOTS set to a folder, pictures of them are saved
// there as "<phase>-portrait.png" and "<phase>-landscape.png".

#include "BoardCooking.h"
#include "StateWait.h"
#include "TestShard.h"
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
#include "cookbook/Recipe.h"
#include "cookbook/SQLiteCookbookImportExport.h"
#include "cooking/CookingManager.h"
#include "cooking/SprindoAutomatedViewController.h"
#include "cooking/SprindoViewController.h"
#include "core/BaseDomainModel.h"
#include "core/BaseView.h"
#include "core/platform/Platform.h"
#include "core/Q9ScreenSwitcher.h"
#include "core/SettingsFromFilesystem.h"
#include "core/UserManager.h"
#include "core/UtilitiesInitializer.h"
#include "records/HaccpManager.h"

#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQuickItem>
#include <QScopeGuard>
#include <QStateMachine>
#include <QUuid>

#include <memory>

namespace {

// Registers of the fake board.
constexpr int Chamber = 159; // 1/100 K
constexpr int KelvinOffset = 27315;

const QString chicken = QStringLiteral("Roast chicken");
const QString busyNotice = QStringLiteral("A cooking is running. Stop it before you use quick start.");
const QString managerCode = QStringLiteral("2468");

QString iso(const QDateTime& time)
{
    return time.toLocalTime().toString(Qt::ISODate);
}

// The warm-start record of a manual cooking of the chicken, 60 s into its
// step when the power went, ten seconds ago.
bool writeChickenRecord(const TestWorkDir& work)
{
    Cookbook book;
    SampleCookbook::fill(book);
    Recipe* roast = nullptr;
    for (Recipe* recipe : book.getAllRecipes()) {
        if (recipe->getName() == chicken)
            roast = recipe;
    }
    if (!roast)
        return false;
    Cookbook record;
    record.addRecipe(new Recipe(*roast));
    if (!QDir().mkpath(QStringLiteral("ws")) || !SQLiteCookbookImportExport().exportCookbook(QStringLiteral("ws/wscb"), &record))
        return false;
    const QDateTime lastTick = QDateTime::currentDateTime().addSecs(-10);
    const QByteArray individual = "finished=false\njobId=" + QUuid::createUuid().toByteArray() + "\nstart="
        + iso(lastTick.addSecs(-60)).toUtf8() + "\nstartStep=" + iso(lastTick.addSecs(-60)).toUtf8() + "\nstepIndex=0\n";
    if (!work.write(QStringLiteral("ws/wsi/wsi"), "state=1\n") || !work.write(QStringLiteral("ws/wsi/individual"), individual)
        || !work.write(QStringLiteral("ws/wsts"), " "))
        return false;
    QFile ticker(QStringLiteral("ws/wsts"));
    return ticker.open(QIODevice::ReadWrite) && ticker.setFileTime(lastTick, QFileDevice::FileModificationTime);
}

} // namespace

class TestQuickStartBusy : public QObject, protected ProgramPanel
{
    Q_OBJECT
public:
    TestQuickStartBusy() : ProgramPanel("KAVREL_QUICKSTART_SCREENSHOTS") {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void bootTakesUpTheManualCooking();
    void quickStartLeadsBackToTheCooking_data();
    void quickStartLeadsBackToTheCooking();
    void quickStartOnceTheCookingIsOver();
    void quickStartFromTheHoldingAutomatedPage();
    void quickStartBehindAManagerCode_data();
    void quickStartBehindAManagerCode();

private:
    TestShard m_shard;
    QQuickItem* cookingPage() const { return item(QStringLiteral("cookingPage")); }
    QString panel() const { return cookingPage() ? cookingPage()->property("panel").toString() : QString(); }
    int screen() const { return controller("screenSwitcher")->property("screen").toInt(); }
    QString bannerText() const
    {
        QQuickItem* banner = item(QStringLiteral("warningBanner"));
        return banner ? banner->property("message").toString() : QString();
    }
    // What the board cooks: its process, stop type and set-point.
    QString boardCooking();
    // The cooking page's panel and Start button, the states its controller
    // is in, and the board: what a failed start is told by.
    QString startState();
    QStringList records();

    // The chicken cooking on the cooking page ends, and the cook confirms.
    void endTheChicken();
    // The one cooking ends; the cook chooses the chicken in the cookbook and
    // starts it.
    void startChickenInTheCookbook();
    // From the home page: the chicken chosen in the cookbook and started.
    void cookChickenFromTheCookbook();

    // Takes down a notice of an earlier visit: a notice looked for is new.
    bool takeDownNotice();
    // The board's clock runs on once the program has seen what it shows.
    bool advance(int seconds)
    {
        return boardreads::seenByProgram(*m_application)
            && m_board.command(QStringLiteral("advance %1").arg(seconds));
    }

    FakeBoard m_board;
    std::unique_ptr<TestWorkDir> m_work;
    QTemporaryDir m_root;
    std::unique_ptr<CommandRecorder> m_commands;
    std::unique_ptr<UtilitiesInitializer> m_utilities;
    std::unique_ptr<SettingsFromFilesystem> m_settings;
    std::unique_ptr<Q9Application> m_application;
    HaccpManager* m_haccp = nullptr;
    bool m_chickenFromCookbook = false;
    // The chicken cooks: taken up at boot, or started in the cookbook.
    bool m_chickenCooks = true;
};

void TestQuickStartBusy::initTestCase()
{
    QmlTestSupport::prepare();
    QVERIFY2(m_board.startAsProgramBoard({QStringLiteral("--manual-clock")}), qPrintable(m_board.errorString()));
    cameralink::bindAt(m_board.host());
    // The chamber at the chicken's set-point.
    QVERIFY(m_board.setRegister(Chamber, quint16(KelvinOffset + 19000)));

    m_work = std::make_unique<TestWorkDir>();
    QVERIFY(m_root.isValid());
    Platform::setRoot(m_root.path());
    m_commands = std::make_unique<CommandRecorder>(CommandRecorder::panelCommands());
    QVERIFY(m_commands->isValid());
    Platform::setCommandDir(m_commands->path());

    QVERIFY(m_work->write(QStringLiteral("settings/system"), "demoModeIp=" + m_board.host().toUtf8() + "\n"));
    QVERIFY(m_work->write(QStringLiteral("settings/sprg"), "mode=1\nautomatedCookingAvailable=true\n"));
    QVERIFY(QDir().mkpath(QStringLiteral("cookbooks")));
    CookbookImageManager::get().clear();
    QVERIFY(SampleCookbook::write(QStringLiteral("cookbooks/cookbook.db")));
    CookbookImageManager::get().clear();
    QVERIFY(writeChickenRecord(*m_work));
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
    for (BaseManager* manager : m_application->getModel()->getManagerList()) {
        if (auto* found = qobject_cast<HaccpManager*>(manager))
            m_haccp = found;
    }
    QVERIFY(m_haccp);
    m_application->start();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    QTRY_VERIFY_WITH_TIMEOUT(m_application->getQ9Model()->isBooted(), StateWaitMs);
}

// KAVREL_TEST_SHARD "k/n": CTest runs this program n times side by side,
// each run every n-th row (TestShard) after a boot of its own, which takes
// up the chicken cooking as every row expects to find it.
void TestQuickStartBusy::init()
{
    if (!m_shard.takesNextRow())
        QSKIP("a row of another shard");
}

void TestQuickStartBusy::cleanupTestCase()
{
    m_application.reset();
    m_settings.reset();
    m_commands.reset();
    Platform::reset();
    QVERIFY(m_board.stop());
    QMLTEST_VERIFY_NO_WARNINGS();
}

QString TestQuickStartBusy::boardCooking()
{
    QStringList answer;
    if (!m_board.command(QStringLiteral("cooking"), &answer))
        return QString();
    static const QRegularExpression cooked(QStringLiteral("state=\\d+|process=\\d+ stop=\\d+ setpoint=\\d+"));
    QStringList parts;
    auto matches = cooked.globalMatch(answer.join(QLatin1Char(' ')));
    while (matches.hasNext())
        parts << matches.next().captured();
    return parts.join(QLatin1Char(' '));
}

QStringList TestQuickStartBusy::records()
{
    return boardcooking::records(m_board);
}

QString TestQuickStartBusy::startState()
{
    QObject* cooking = controller("cookingViewController");
    QStringList states;
    if (auto* machine = cooking->findChild<QStateMachine*>()) {
        for (QAbstractState* state : machine->configuration())
            states << state->objectName();
    }
    states.sort();
    // Dialogs and panels open over the page.
    QStringList open;
    for (QQuickItem* shown : QmlTestSupport::visibleItemsOf(appWindow(), "QQuickItem")) {
        if (shown->property("opened").toBool())
            open << shown->objectName();
    }
    QQuickItem* button = item(QStringLiteral("startStopButton"));
    return QStringLiteral("panel %1, button \"%2\", cooking %3, states %4, open %5, board %6, records %7")
        .arg(panel(), button ? button->property("text").toString() : QString())
        .arg(cooking->property("isCooking").toBool())
        .arg(states.join(QLatin1Char(',')), open.join(QLatin1Char(',')), boardCooking(), records().join(QLatin1Char(' ')));
}




void TestQuickStartBusy::endTheChicken()
{
    // On its page, running (the one of the boot once it is taken up).
    QTRY_VERIFY_WITH_TIMEOUT(cookingPage(), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("progress"), StateWaitMs);
    QVERIFY(advance(3600));
    QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("finished"), StateWaitMs);
    QVERIFY(tap(QStringLiteral("confirmFinishedButton")));
    QTRY_VERIFY_WITH_TIMEOUT(boardCooking().startsWith(QLatin1String("state=0")), StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!controller("cookingViewController")->property("isCooking").toBool(), StateWaitMs);
    m_chickenCooks = false;
}

void TestQuickStartBusy::startChickenInTheCookbook()
{
    endTheChicken();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(tap(QStringLiteral("homeButton")));
    QTRY_COMPARE_WITH_TIMEOUT(screen(), int(Q9ScreenSwitcher::Main), StateWaitMs);
    cookChickenFromTheCookbook();
}

void TestQuickStartBusy::cookChickenFromTheCookbook()
{
    QVERIFY(tap(QStringLiteral("cookbookButton")));
    QTRY_COMPARE_WITH_TIMEOUT(screen(), int(Q9ScreenSwitcher::Cookbook), StateWaitMs);
    QVERIFY(tap(QStringLiteral("tab2")));
    // Once: a second touch would land on the page that follows.
    QVERIFY(tapTextOnce(chicken));
    QTRY_COMPARE_WITH_TIMEOUT(screen(), int(Q9ScreenSwitcher::Cooking), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(controller("cookingViewController")->property("recipeName").toString(), chicken,
                              StateWaitMs);
    // The chamber at its set-point: no pre-step, the page waits for the food.
    const QString beforeStart = startState();
    QVERIFY(tap(QStringLiteral("startStopButton")));
    QTRY_VERIFY2_WITH_TIMEOUT(panel() == QLatin1String("load"),
                              qPrintable(QStringLiteral("before the touch: %1; now: %2")
                                             .arg(beforeStart, startState())),
                              StateWaitMs);
    QVERIFY(tap(QStringLiteral("startNowButton")));
    QTRY_VERIFY_WITH_TIMEOUT(boardCooking().startsWith(QLatin1String("state=5")), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("progress"), StateWaitMs);
    m_chickenFromCookbook = true;
    m_chickenCooks = true;
}

bool TestQuickStartBusy::takeDownNotice()
{
    if (QQuickItem* banner = item(QStringLiteral("warningBanner"))) {
        if (!QMetaObject::invokeMethod(banner, "hide"))
            return false;
    }
    return QTest::qWaitFor([this] { return !item(QStringLiteral("warningBanner")); }, FadeWaitMs);
}



// Quick start is the screen at boot, but a manual cooking that the power cut
// comes first: the boot shows it on the cooking page, and quick start sends
// nothing to the board.
void TestQuickStartBusy::bootTakesUpTheManualCooking()
{
    QTRY_VERIFY_WITH_TIMEOUT(boardCooking().startsWith(QLatin1String("state=5")), StateWaitMs);
    QCOMPARE(screen(), int(Q9ScreenSwitcher::Cooking));
    QTRY_VERIFY_WITH_TIMEOUT(cookingPage(), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(controller("cookingViewController")->property("recipeName").toString(), chicken,
                              StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("progress"), StateWaitMs);
    QVERIFY2(boardCooking().endsWith(QLatin1String("process=2 stop=0 setpoint=19000")), qPrintable(boardCooking()));
    QVERIFY2(records().filter(QRegularExpression(QStringLiteral("^3/"))).isEmpty(), qPrintable(records().join(QLatin1Char(' '))));
}

void TestQuickStartBusy::quickStartLeadsBackToTheCooking_data()
{
    QTest::addColumn<QString>("tile");
    QTest::addColumn<QString>("controllerName");
    QTest::addColumn<bool>("fromCookbook"); // the chicken started in the cookbook, else the one taken up at boot
    for (bool fromCookbook : {false, true}) {
        const QByteArray started = fromCookbook ? ", chicken from the cookbook" : ", chicken taken up at boot";
        QTest::newRow("quick start" + started) << QStringLiteral("quickStartButton")
                                               << QStringLiteral("sprindoViewController") << fromCookbook;
        QTest::newRow("automated quick start" + started) << QStringLiteral("automatedButton")
                                                         << QStringLiteral("automatedCookingViewController") << fromCookbook;
    }
}

// Home, then a quick-start tile while the chicken cooks: the page is not
// entered, nothing is sent, the panel says why and leads back to the
// chicken, which cooks on, on the board and in the records.
void TestQuickStartBusy::quickStartLeadsBackToTheCooking()
{
    QFETCH(QString, tile);
    QFETCH(QString, controllerName);
    QFETCH(bool, fromCookbook);
    if (fromCookbook && !m_chickenFromCookbook) {
        startChickenInTheCookbook();
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(m_chickenFromCookbook, fromCookbook);
    // The chicken cooks on its page (the one of the boot once it is taken up).
    QTRY_VERIFY_WITH_TIMEOUT(cookingPage(), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("progress"), StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(boardCooking().startsWith(QLatin1String("state=5 ")), StateWaitMs);
    const QString chickenOnBoard = boardCooking();
    QVERIFY(tap(QStringLiteral("homeButton")));
    QTRY_COMPARE_WITH_TIMEOUT(screen(), int(Q9ScreenSwitcher::Main), StateWaitMs);
    QVERIFY(takeDownNotice());

    auto* page = qobject_cast<BaseViewController*>(controller(qPrintable(controllerName)));
    QVERIFY(page);
    QSignalSpy entered(page, &BaseViewController::screenEntered);
    QSignalSpy exited(page, &BaseViewController::screenExited);
    QSignalSpy logged(m_haccp, &HaccpManager::log);
    QVERIFY(m_board.clearWrites());
    QVERIFY(tap(tile));

    QTRY_COMPARE_WITH_TIMEOUT(screen(), int(Q9ScreenSwitcher::Cooking), StateWaitMs);
    QCOMPARE(entered.count(), 0);
    QCOMPARE(exited.count(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(cookingPage(), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(bannerText(), busyNotice, StateWaitMs);
    QCOMPARE(panel(), QStringLiteral("progress"));
    QCOMPARE(controller("cookingViewController")->property("recipeName").toString(), chicken);
    // Looked at as the cook reads it: faded in.
    QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("warningBanner"))->opacity() > 0.99, StateWaitMs);
    if (!fromCookbook)
        look(tile == QLatin1String("quickStartButton") ? QStringLiteral("quickstart-busy") : QStringLiteral("automated-busy"));

    QCOMPARE(records(), QStringList());
    QCOMPARE(boardCooking(), chickenOnBoard);
    // No run began or ended meanwhile (temperature records go on).
    const QStringList runEvents{QStringLiteral("cookingStart"), QStringLiteral("cookingEnd"), QStringLiteral("cookingCancel")};
    for (const QList<QVariant>& record : qAsConst(logged))
        QVERIFY2(!runEvents.contains(record.value(0).toString()), qPrintable(record.value(0).toString()));
    QTRY_COMPARE_WITH_TIMEOUT(m_work->read(QStringLiteral("ws/wsi/wsi")), QByteArray("state=1\n"), StateWaitMs);
    QVERIFY(controller("cookingViewController")->property("isCooking").toBool());
}

// The chicken done and confirmed: quick start keeps the oven warm again, as
// it does when nothing else cooks.
void TestQuickStartBusy::quickStartOnceTheCookingIsOver()
{
    endTheChicken();
    if (QTest::currentTestFailed())
        return;

    QVERIFY(tap(QStringLiteral("homeButton")));
    QTRY_COMPARE_WITH_TIMEOUT(screen(), int(Q9ScreenSwitcher::Main), StateWaitMs);
    QVERIFY(m_board.clearWrites());
    QVERIFY(tap(QStringLiteral("quickStartButton")));
    QTRY_COMPARE_WITH_TIMEOUT(screen(), int(Q9ScreenSwitcher::Sprindo), StateWaitMs);
    QObject* quickStart = controller("sprindoViewController");
    // 190 C is above the holding temperature: the groups at once, the oven
    // held at the cookbook's lowest temperature, endless.
    QTRY_COMPARE_WITH_TIMEOUT(quickStart->property("uiState").toString(), QStringLiteral("groups"), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(records(), QStringList{QStringLiteral("3/9/10000/0")}, StateWaitMs);
    QCOMPARE(screen(), int(Q9ScreenSwitcher::Sprindo));
}

// Quick start's own oven is no other cooking: the automated page holds the
// oven for loading when its offer to go to quick start is taken, and quick
// start opens as usual while that page is still being left.
void TestQuickStartBusy::quickStartFromTheHoldingAutomatedPage()
{
    // No other cooking holds the oven: the chicken, when it still cooks (run
    // alone, the one of the boot), ends first.
    if (m_chickenCooks) {
        endTheChicken();
        if (QTest::currentTestFailed())
            return;
    }
    QObject* access = controller("passwordViewController");
    QVERIFY(QMetaObject::invokeMethod(access, "setScreen", Q_ARG(int, int(Q9ScreenSwitcher::Main))));
    QTRY_COMPARE_WITH_TIMEOUT(screen(), int(Q9ScreenSwitcher::Main), StateWaitMs);
    QVERIFY(takeDownNotice());
    QVERIFY(m_board.clearWrites());
    QVERIFY(tap(QStringLiteral("automatedButton")));
    QObject* automated = controller("automatedCookingViewController");
    QTRY_COMPARE_WITH_TIMEOUT(automated->property("uiState").toString(), QStringLiteral("readyMode"), StateWaitMs);
    // The holding step: convection at 190 C for the idle time.
    QTRY_VERIFY2_WITH_TIMEOUT(records().filter(QRegularExpression(QStringLiteral("^3/0/19000/"))).size() == 1,
                              qPrintable(records().join(QLatin1Char(' '))), StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(boardCooking().startsWith(QLatin1String("state=5")), StateWaitMs);

    QVERIFY(QMetaObject::invokeMethod(automated, "showErrorDialogTriggered"));
    QVERIFY(tap(QStringLiteral("acceptButton")));
    QTRY_COMPARE_WITH_TIMEOUT(screen(), int(Q9ScreenSwitcher::Sprindo), StateWaitMs);
    QObject* quickStart = controller("sprindoViewController");
    QTRY_COMPARE_WITH_TIMEOUT(quickStart->property("uiState").toString(), QStringLiteral("groups"), StateWaitMs);
    QTRY_VERIFY2_WITH_TIMEOUT(records().contains(QStringLiteral("3/9/10000/0")),
                              qPrintable(records().join(QLatin1Char(' '))),
                              StateWaitMs);
    QVERIFY2(!item(QStringLiteral("warningBanner")), qPrintable(bannerText()));
    QCOMPARE(screen(), int(Q9ScreenSwitcher::Sprindo));
}

void TestQuickStartBusy::quickStartBehindAManagerCode_data()
{
    QTest::addColumn<QString>("tile");
    QTest::addColumn<QString>("controllerName");
    QTest::addColumn<int>("quickStartScreen");
    QTest::addColumn<bool>("chickenCooks");
    QTest::addColumn<QByteArray>("recentlyUsed"); // the mode recorded when quick start opens
    for (bool cooks : {true, false}) {
        const QByteArray what = cooks ? ", the chicken cooks" : ", nothing cooks";
        QTest::newRow("quick start" + what) << QStringLiteral("quickStartButton") << QStringLiteral("sprindoViewController")
                                            << int(Q9ScreenSwitcher::Sprindo) << cooks << QByteArray("1");
        QTest::newRow("automated quick start" + what)
            << QStringLiteral("automatedButton") << QStringLiteral("automatedCookingViewController")
            << int(Q9ScreenSwitcher::SprindoAutomated) << cooks << QByteArray("2");
    }
}

// The kitchen manager has a code; the cook, on the home page at the
// manager's level, touches a quick-start tile. While the chicken cooks, quick
// start is refused before it is entered: the level, the recently used mode
// and the quick-start settings stay, the cook is back on the chicken's page
// without a code and stops it there. With nothing cooking, quick start opens
// at the clerk's level, and the way home asks for the code, as always.
void TestQuickStartBusy::quickStartBehindAManagerCode()
{
    QFETCH(QString, tile);
    QFETCH(QString, controllerName);
    QFETCH(int, quickStartScreen);
    QFETCH(bool, chickenCooks);
    QFETCH(QByteArray, recentlyUsed);

    UserManager* users = nullptr;
    CookingManager* executor = nullptr;
    for (BaseManager* manager : m_application->getModel()->getManagerList()) {
        if (auto* found = qobject_cast<UserManager*>(manager))
            users = found;
        if (auto* found = qobject_cast<CookingManager*>(manager))
            executor = found;
    }
    QVERIFY(users && executor);
    QObject* access = controller("passwordViewController");
    QVERIFY(QMetaObject::invokeMethod(access, "setScreen", Q_ARG(int, int(Q9ScreenSwitcher::Main))));
    QTRY_COMPARE_WITH_TIMEOUT(screen(), int(Q9ScreenSwitcher::Main), StateWaitMs);
    if (chickenCooks && !m_chickenCooks) {
        // Quick start, when it was shown, stopped its holding step: the
        // board reports it stopped before a recipe may be loaded.
        QTRY_VERIFY_WITH_TIMEOUT(!executor->isCooking() && !executor->isInPrestep(), StateWaitMs);
        cookChickenFromTheCookbook();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(QMetaObject::invokeMethod(access, "setScreen", Q_ARG(int, int(Q9ScreenSwitcher::Main))));
    } else if (!chickenCooks && m_chickenCooks) {
        QVERIFY(QMetaObject::invokeMethod(access, "setScreen", Q_ARG(int, int(Q9ScreenSwitcher::Cooking))));
        endTheChicken();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(QMetaObject::invokeMethod(access, "setScreen", Q_ARG(int, int(Q9ScreenSwitcher::Main))));
    }
    QTRY_COMPARE_WITH_TIMEOUT(screen(), int(Q9ScreenSwitcher::Main), StateWaitMs);
    QVERIFY(takeDownNotice());
    // The manager sets a code; the cook is on the home page at the
    // manager's level.
    users->setPassword(managerCode);
    const auto noCode = qScopeGuard([users] { users->setPassword(QString()); });
    QVERIFY(access->property("hasPassword").toBool());
    QCOMPARE(access->property("securityLevel").toInt(), int(UserManager::Manager));

    const QByteArray modeBefore = m_work->read(QStringLiteral("ws/mode"));
    const QByteArray quickStartSettings = m_work->read(QStringLiteral("settings/sprg"));
    QVERIFY(quickStartSettings.contains("mode=1"));
    QSignalSpy codeAsked(access, SIGNAL(passwordRequired()));
    QSignalSpy screens(controller("screenSwitcher"), SIGNAL(screenChanged(int)));
    QSignalSpy entered(controller(qPrintable(controllerName)), SIGNAL(screenEntered()));
    QSignalSpy quickStartEntered(controller("sprindoViewController"), SIGNAL(screenEntered()));
    QSignalSpy automatedEntered(controller("automatedCookingViewController"), SIGNAL(screenEntered()));
    const QString chickenOnBoard = boardCooking();
    QCOMPARE(chickenOnBoard.startsWith(QLatin1String("state=5 ")), chickenCooks);
    QVERIFY(m_board.clearWrites());
    QVERIFY(tap(tile));

    if (!chickenCooks) {
        QTRY_COMPARE_WITH_TIMEOUT(screen(), quickStartScreen, StateWaitMs);
        QCOMPARE(access->property("securityLevel").toInt(), int(UserManager::Clerk));
        QCOMPARE(entered.count(), 1);
        QCOMPARE(quickStartEntered.count() + automatedEntered.count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(m_work->read(QStringLiteral("ws/mode")), recentlyUsed, StateWaitMs);
        QVERIFY(!padOpen());
        // Home is the manager's again: the code is asked for.
        QVERIFY(tap(QStringLiteral("homeButton")));
        QTRY_VERIFY_WITH_TIMEOUT(padOpen(), StateWaitMs);
        QCOMPARE(screen(), quickStartScreen);
        QVERIFY(enterCode(managerCode));
        QTRY_COMPARE_WITH_TIMEOUT(screen(), int(Q9ScreenSwitcher::Main), StateWaitMs);
        QCOMPARE(access->property("securityLevel").toInt(), int(UserManager::Manager));
        return;
    }

    QTRY_COMPARE_WITH_TIMEOUT(bannerText(), busyNotice, StateWaitMs);
    QCOMPARE(access->property("securityLevel").toInt(), int(UserManager::Manager));
    QTRY_COMPARE_WITH_TIMEOUT(screen(), int(Q9ScreenSwitcher::Cooking), StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(cookingPage(), StateWaitMs);
    QCOMPARE(panel(), QStringLiteral("progress"));
    QCOMPARE(controller("cookingViewController")->property("recipeName").toString(), chicken);
    // Quick start was never shown, asked for no code and recorded nothing.
    QCOMPARE(codeAsked.count(), 0);
    QVERIFY(!padOpen());
    QCOMPARE(screens.count(), 1);
    QCOMPARE(screens.first().first().toInt(), int(Q9ScreenSwitcher::Cooking));
    QCOMPARE(quickStartEntered.count(), 0);
    QCOMPARE(automatedEntered.count(), 0);
    QCOMPARE(m_work->read(QStringLiteral("ws/mode")), modeBefore);
    QCOMPARE(m_work->read(QStringLiteral("settings/sprg")), quickStartSettings);
    QCOMPARE(records(), QStringList());
    QCOMPARE(boardCooking(), chickenOnBoard);

    // The cook stops the chicken: the board gets the stop.
    QCOMPARE(item(QStringLiteral("startStopButton"))->property("text").toString(), QStringLiteral("Stop"));
    QVERIFY(tap(QStringLiteral("startStopButton")));
    QTRY_VERIFY2_WITH_TIMEOUT(records().filter(QRegularExpression(QStringLiteral("^0/"))).size() == 1,
                              qPrintable(records().join(QLatin1Char(' '))), StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(boardCooking().startsWith(QLatin1String("state=0")), StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!controller("cookingViewController")->property("isCooking").toBool(), StateWaitMs);
    m_chickenCooks = false;
    QCOMPARE(codeAsked.count(), 0);
    QCOMPARE(access->property("securityLevel").toInt(), int(UserManager::Manager));
}

KAVREL_TEST_MAIN(TestQuickStartBusy)
#include "tst_quickstartbusy.moc"
