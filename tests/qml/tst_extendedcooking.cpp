// The end of a recipe that a shelf timer extends, in the whole program of
// each edition (Kavrel, then Kiveta, in this process one after the other)
// against the fake board, whose clock moves only when told; the shelf
// timers' second is the test's to play. Bread rolls cook with shelf 2 set to
// 10:00, the board runs past the recipe's end, and the last running timer
// ends: stopped by the cook before or after going on cooking, or running out
// after going on. What reaches the board, the extension's end, the shelf
// panel, the finished page and its confirmation (by OK or by the door), the
// HACCP log on disk (one END for the cooking), and the panel as usable as
// before: the page's back and a new cooking with a new timer.
// Each looked-at phase is checked for cut-off texts; with
// KAVREL_COOKING_SCREENSHOTS set to a folder, pictures of it are saved there:
// "kavrel-<phase>-portrait.png" and "-landscape.png", and for the compact
// panel, mounted upright or on its side, "kiveta-<phase>-upright.png" and
// "-rotated.png".

#include "BoardCooking.h"
#include "CameraLink.h"
#include "CommandRecorder.h"
#include "FakeBoard.h"
#include "HaccpLog.h"
#include "ProgramPanel.h"
#include "QmlTestSupport.h"
#include "SampleCookbook.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"

#include "app/Q9Application.h"
#include "app/Q9Model.h"
#include "app/Q9Options.h"
#include "app/Q9StandardEdition.h"
#include "cookbook/CookbookImageManager.h"
#include "compact/TolkEdition.h"
#include "cooking/SimpleTrayManager.h"
#include "core/BaseView.h"
#include "core/platform/Platform.h"
#include "core/Q9ScreenSwitcher.h"
#include "core/SettingsFromFilesystem.h"
#include "core/Timer.h"
#include "core/UtilitiesInitializer.h"

#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQuickItem>
#include <QRegularExpression>

#include <memory>

namespace {

// Registers of the fake board.
constexpr int Chamber = 159; // 1/100 K
constexpr int KelvinOffset = 27315;
constexpr int DoorInputs = 166;
constexpr int DoorClosed = 0x0002;

// Bread rolls: convection at 180 C for 18 minutes.
constexpr int RollsTemperature = 18000;
constexpr int RollsSeconds = 18 * 60;
// What the shelf panel offers for a new timer: 10:00.
constexpr int ShelfSeconds = 600;

const QString stopRecord = QStringLiteral("0/0/2000/0");
const QString endlessRecord = QStringLiteral("3/9/18000/0");
// The last step without algorithm: the board ends the endless step.
const QString endOfEndless = QStringLiteral("0/9/2000/0");

// The job ids of the HACCP cooking records of one kind ("START", "END") in
// the log files of the working folder, oldest first.
QStringList haccpJobs(const QString& kind)
{
    return haccplog::jobsOf(haccplog::records(QDir::currentPath()), kind);
}

} // namespace

class TestExtendedCooking : public QObject, protected ProgramPanel
{
    Q_OBJECT
public:
    TestExtendedCooking() : ProgramPanel("KAVREL_COOKING_SCREENSHOTS") {}

private slots:
    void initTestCase_data();
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void lastShelfTimerEnds_data();
    void lastShelfTimerEnds();
    void goneTimerShowsNoTime_data();
    void goneTimerShowsNoTime();

private:
    // The program of the edition, in a working folder of its own.
    bool boot(bool compact);
    void shutDown();

    QQuickItem* page() const { return item(QStringLiteral("cookingPage")); }
    QObject* status() const
    {
        return qvariant_cast<QObject*>(controller("cookingViewController")->property("cookingStatus"));
    }
    QString panel() const { return page() ? page()->property("panel").toString() : QString(); }
    int screen() const { return controller("screenSwitcher")->property("screen").toInt(); }
    QObject* trays() const { return controller("trayViewController"); }
    QObject* shelf(int index) const
    {
        return trays()->property("trayList").value<QList<QObject*>>().value(index);
    }
    bool trayPanelOpen() const { return trays()->property("trayViewVisible").toBool(); }
    // The text of the page's button that opens the shelf timers.
    QString timerButtonText() const
    {
        QQuickItem* button = item(m_compact ? QStringLiteral("trayButton") : QStringLiteral("timersButton"));
        return button ? button->property("text").toString() : QStringLiteral("<not shown>");
    }

    bool show(int screen);
    // Once no cooking is left on the board or the page: the chamber at the
    // rolls' temperature (no pre-step), Bread rolls chosen in the cookbook.
    bool chooseRolls();
    // A timer for the shelf (0-based) set in the shelf panel as the cook
    // sets one; the panel closed again.
    bool setShelfTimer(int index, int seconds);
    // Start, and the oven loaded at once; true once the page shows the run.
    bool startCooking();
    bool setDoorOpen(bool open);
    bool advance(int seconds) { return m_board.command(QStringLiteral("advance %1").arg(seconds)); }
    QString boardCooking();
    QStringList records();
    // The phase as the panel shows it upright and turned (pictures saved
    // when asked), checked for cut-off texts; upright again afterwards.
    void lookAt(const QString& phase);

    bool m_compact = false;
    bool m_booted = false;
    QString m_gateway;
    FakeBoard m_board;
    QTemporaryDir m_root;
    std::unique_ptr<CommandRecorder> m_commands;
    std::unique_ptr<Q9Edition> m_edition;
    std::unique_ptr<TestWorkDir> m_work;
    std::unique_ptr<UtilitiesInitializer> m_utilities;
    std::unique_ptr<SettingsFromFilesystem> m_settings;
    std::unique_ptr<Q9Application> m_application;
    Timer* m_shelfTicks = nullptr;
};

void TestExtendedCooking::initTestCase_data()
{
    QTest::addColumn<bool>("compact");
    QTest::newRow("Kavrel") << false;
    QTest::newRow("Kiveta") << true;
}

void TestExtendedCooking::initTestCase()
{
    QmlTestSupport::prepare();
    // The compact program cleans through the board's gateway, on a port of
    // the test's own.
    const QVector<int> ports = FakeBoard::freePorts(1);
    QVERIFY(!ports.isEmpty());
    m_gateway = QStringLiteral("tcp://127.0.0.1:%1").arg(ports.first());
    QVERIFY2(m_board.startAsProgramBoard({QStringLiteral("--manual-clock"), QStringLiteral("--gateway-address"),
                                          m_gateway}),
             qPrintable(m_board.errorString()));
    cameralink::bindAt(m_board.host());
    qputenv("KAVREL_TOLK_GATEWAY", m_gateway.toUtf8());
    // The board's file system and commands: stand-ins.
    QVERIFY(m_root.isValid());
    Platform::setRoot(m_root.path());
    m_commands = std::make_unique<CommandRecorder>(QStringList{
        QStringLiteral("/usr/bin/aplay"), QStringLiteral("/usr/bin/amixer"), QStringLiteral("/bin/mountpoint"),
        QStringLiteral("/usr/bin/gst-launch-0.10"), QStringLiteral("/usr/bin/killall"), QStringLiteral("/bin/date"),
        QStringLiteral("/sbin/hwclock")});
    QVERIFY(m_commands->isValid());
    Platform::setCommandDir(m_commands->path());
}

// KAVREL_TEST_SHARD "k/2": CTest runs this program twice side by side, once
// per edition.
void TestExtendedCooking::init()
{
    QFETCH_GLOBAL(bool, compact);
    const QStringList shard = qEnvironmentVariable("KAVREL_TEST_SHARD").split(QLatin1Char('/'));
    if (shard.size() == 2 && shard.at(1).toInt() == 2 && shard.at(0).toInt() != int(compact))
        QSKIP("the other edition's shard");
    if (!m_booted || m_compact != compact) {
        shutDown();
        QVERIFY(boot(compact));
    }
    // The shelf timers count only when the test says: however long the
    // steps before take on a busy machine, no timer runs out by itself.
    m_shelfTicks->setInterval(24 * 3600 * 1000);
}

// A row that failed may leave a cooking behind: the next starts afresh.
void TestExtendedCooking::cleanup()
{
    if (QTest::currentTestFailed())
        shutDown();
}

void TestExtendedCooking::cleanupTestCase()
{
    shutDown();
    m_commands.reset();
    Platform::reset();
    QVERIFY(m_board.stop());
    QMLTEST_VERIFY_NO_WARNINGS();
}

bool TestExtendedCooking::boot(bool compact)
{
    m_compact = compact;
    m_work = std::make_unique<TestWorkDir>();
    if (!m_work->write(QStringLiteral("settings/system"), "demoModeIp=" + m_board.host().toUtf8() + "\n")
        || !QDir().mkpath(QStringLiteral("cookbooks")) || !QDir().mkpath(QStringLiteral("log"))
        || !SampleCookbook::write(QStringLiteral("cookbooks/cookbook.db")))
        return false;
    for (const char* sound : {"finishAlarm.wav", "doorAlarm.wav"}) {
        if (!m_work->write(QStringLiteral("sounds/") + QLatin1String(sound), QByteArray()))
            return false;
    }
    // The board as at power-on, whatever the program before left on it.
    if (!m_board.powerUp())
        return false;
    CookbookImageManager::get().clear();
    m_utilities = std::make_unique<UtilitiesInitializer>();
    m_settings = std::make_unique<SettingsFromFilesystem>(QStringLiteral("settings"));
    if (compact)
        m_edition = std::make_unique<TolkEdition>();
    else
        m_edition = std::make_unique<Q9StandardEdition>();
    // As "Kavrel -s" and "Kiveta -s".
    Q9Options options;
    options.setSibSimulation(true);
    options.setWidth(m_edition->defaultSize().width());
    options.setHeight(m_edition->defaultSize().height());
    m_application = std::make_unique<Q9Application>(m_settings.get(), options, *m_edition);
    m_view = m_application->getView();
    if (!m_view)
        return false;
    m_application->start();
    if (!QTest::qWaitForWindowExposed(m_view)
        || !QTest::qWaitFor([this] { return m_application->getQ9Model()->isBooted(); }, 15000))
        return false;
    for (BaseManager* manager : m_application->getModel()->getManagerList()) {
        if (auto* shelves = qobject_cast<SimpleTrayManager*>(manager))
            m_shelfTicks = shelves->findChild<Timer*>(QString(), Qt::FindDirectChildrenOnly);
    }
    if (!m_shelfTicks)
        return false;
    m_booted = true;
    return true;
}

void TestExtendedCooking::shutDown()
{
    m_booted = false;
    m_shelfTicks = nullptr;
    m_application.reset();
    m_view = nullptr;
    m_edition.reset();
    m_settings.reset();
    m_utilities.reset();
    m_work.reset();
}

bool TestExtendedCooking::show(int target)
{
    QMetaObject::invokeMethod(controller("passwordViewController"), "setScreen", Q_ARG(int, target));
    return QTest::qWaitFor([&] { return screen() == target; }, 3000);
}

bool TestExtendedCooking::chooseRolls()
{
    // The page follows the board's end a few cycles later.
    if (!QTest::qWaitFor([this] {
            return boardCooking().startsWith(QLatin1String("state=0"))
                && !controller("cookingViewController")->property("isCooking").toBool();
        }, 5000))
        return false;
    if (!m_board.setRegister(Chamber, KelvinOffset + RollsTemperature)
        || !QTest::qWaitFor([&] { return status()->property("chamberTemperature").toInt() == RollsTemperature; },
                            5000))
        return false;
    if (!show(Q9ScreenSwitcher::Main) || !show(Q9ScreenSwitcher::Cookbook))
        return false;
    // Its columns place their buttons when the page is drawn.
    QmlTestSupport::renderFrame(m_view);
    if (!tap(QStringLiteral("tab2")) || !tapTextOnce(QStringLiteral("Bread rolls")))
        return false;
    return QTest::qWaitFor([this] {
        return screen() == Q9ScreenSwitcher::Cooking && page()
            && controller("cookingViewController")->property("recipeName").toString() == QLatin1String("Bread rolls")
            && !status()->property("needsPreheat").toBool() && !status()->property("needsCooldown").toBool();
    }, 5000);
}

bool TestExtendedCooking::setShelfTimer(int index, int seconds)
{
    if (!tap(m_compact ? QStringLiteral("trayButton") : QStringLiteral("timersButton"))
        || !tap(QStringLiteral("trayAction%1").arg(index)))
        return false;
    QQuickItem* stepper = nullptr;
    if (!QTest::qWaitFor([&] { return (stepper = item(QStringLiteral("traySecondsStepper"))); }, 3000))
        return false;
    if (seconds != ShelfSeconds)
        QMetaObject::invokeMethod(stepper, "edited", Q_ARG(int, seconds));
    if (!tap(QStringLiteral("trayStartButton")) || !tap(QStringLiteral("trayCloseButton")))
        return false;
    return QTest::qWaitFor([&] { return !trayPanelOpen() && shelf(index)->property("remainingTime") == seconds; },
                           3000);
}

bool TestExtendedCooking::startCooking()
{
    return tap(QStringLiteral("startStopButton"))
        && QTest::qWaitFor([this] { return panel() == QLatin1String("load"); }, 3000)
        && tap(QStringLiteral("startNowButton"))
        && QTest::qWaitFor([this] { return boardCooking().startsWith(QLatin1String("state=5")); }, 5000)
        // The page a few cycles after the board.
        && QTest::qWaitFor([this] { return panel() == QLatin1String("progress"); }, 5000);
}

bool TestExtendedCooking::setDoorOpen(bool open)
{
    return m_board.setRegister(DoorInputs, open ? 0 : DoorClosed) && QTest::qWaitFor([&] {
        return controller("ovenViewController")->property("isDoorOpen").toBool() == open;
    }, 3000);
}

QString TestExtendedCooking::boardCooking()
{
    return boardcooking::running(m_board);
}

QStringList TestExtendedCooking::records()
{
    return boardcooking::records(m_board);
}

void TestExtendedCooking::lookAt(const QString& phase)
{
    if (!m_compact) {
        look(QStringLiteral("kavrel-") + phase);
        return;
    }
    // The compact panel keeps its landscape geometry; mounted on its side,
    // the whole root turns.
    const QString folder = qEnvironmentVariable("KAVREL_COOKING_SCREENSHOTS");
    const auto turn = [this](bool turned) {
        m_view->rootContext()->setContextProperty(QStringLiteral("systemRotation"), turned);
        if (!QTest::qWaitFor([&] { return m_view->size() == (turned ? QSize(480, 800) : QSize(800, 480)); }, 3000))
            return false;
        // Laid out anew on the window's next frame.
        QSignalSpy swapped(m_view, &QQuickWindow::frameSwapped);
        m_view->update();
        return swapped.wait(3000) && settle();
    };
    for (const bool turned : {false, true}) {
        QVERIFY(turn(turned));
        const QImage frame = QmlTestSupport::renderFrame(m_view);
        QVERIFY(!frame.isNull());
        if (!folder.isEmpty()) {
            const QString name = QStringLiteral("kiveta-%1-%2.png")
                                     .arg(phase, turned ? QLatin1String("rotated") : QLatin1String("upright"));
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(frame.save(QDir(folder).filePath(name)));
        }
        const QStringList problems = LayoutCheck::problems(appWindow());
        QVERIFY2(problems.isEmpty(), qPrintable(phase + QLatin1Char('\n') + problems.join(QLatin1Char('\n'))));
    }
    QVERIFY(turn(false));
}

void TestExtendedCooking::lastShelfTimerEnds_data()
{
    QTest::addColumn<bool>("goOn");          // the cook goes on cooking at the recipe's end first
    QTest::addColumn<int>("otherShelf");     // a shelf of 5:00 stopped while shelf 2 runs; -1 for none
    QTest::addColumn<bool>("runsOut");       // shelf 2 runs out, else the cook stops it
    QTest::addColumn<bool>("byDoor");        // the end confirmed by opening the door, else by OK
    QTest::addColumn<QStringList>("atEnd");  // what the board gets when shelf 2 ends
    QTest::addColumn<bool>("pictured");      // the phases looked at in both orientations

    // The recipe's end waits for the cook: there is nothing on the board to
    // end, and the finished page is the end as the recipe's end shows it.
    QTest::newRow("stopped at the recipe's end") << false << -1 << false << false << QStringList() << true;
    QTest::newRow("stopped at the recipe's end, after another shelf, the door confirms")
        << false << 0 << false << true << QStringList() << false;
    // The last step goes on, endlessly; its end brings the finished page.
    QTest::newRow("stopped while going on") << true << -1 << false << false << QStringList{endOfEndless} << false;
    QTest::newRow("run out while going on, after another shelf")
        << true << 3 << true << true << QStringList{endOfEndless} << false;
}

// Shelf 2 outlasts the rolls; when it ends, the cooking ends as any ends:
// the extension is over, the shelf panel closes (a shelf that ran out waits
// there for the cook first), the
// finished page waits for the confirmation, which stops the board, and the
// HACCP log has the cooking's end once. Afterwards the page goes back and a
// new cooking with a new timer starts.
void TestExtendedCooking::lastShelfTimerEnds()
{
    QFETCH(bool, goOn);
    QFETCH(int, otherShelf);
    QFETCH(bool, runsOut);
    QFETCH(bool, byDoor);
    QFETCH(QStringList, atEnd);
    QFETCH(bool, pictured);
    constexpr int rolls = 1; // shelf 2

    QVERIFY(chooseRolls());
    QVERIFY(setShelfTimer(rolls, ShelfSeconds));
    if (otherShelf >= 0)
        QVERIFY(setShelfTimer(otherShelf, 300));
    QVERIFY(m_board.clearWrites());
    const int started = haccpJobs(QStringLiteral("START")).size();
    QVERIFY(startCooking());
    QCOMPARE(records(), QStringList{QStringLiteral("3/0/18000/%1").arg(RollsSeconds)});
    QTRY_VERIFY(shelf(rolls)->property("isRunning").toBool());
    QTRY_COMPARE(haccpJobs(QStringLiteral("START")).size(), started + 1);
    // The warm start keeps the cooking for a power cut.
    QTRY_VERIFY(m_work->read(QStringLiteral("ws/wsi/wsi")).startsWith("state=1"));
    const QString job = haccpJobs(QStringLiteral("START")).constLast();
    QVERIFY(!job.isEmpty());

    // The board runs past the rolls' end: the shelf panel offers to go on.
    QVERIFY(advance(RollsSeconds));
    QTRY_VERIFY(boardCooking().startsWith(QLatin1String("state=10")));
    QTRY_COMPARE(panel(), QStringLiteral("finished"));
    QTRY_VERIFY(trays()->property("isExtendingCooking").toBool());
    QTRY_VERIFY(item(QStringLiteral("trayGoOnButton")));
    QVERIFY(item(QStringLiteral("extendingNote")));
    QVERIFY(m_board.clearWrites());
    if (goOn) {
        QVERIFY(tap(QStringLiteral("trayGoOnButton")));
        QTRY_COMPARE(records(), (QStringList{stopRecord, endlessRecord}));
        QTRY_VERIFY(boardCooking().startsWith(QLatin1String("state=5")));
        QTRY_COMPARE(panel(), QStringLiteral("progress"));
        QVERIFY(m_board.clearWrites());
        QVERIFY(tap(m_compact ? QStringLiteral("trayButton") : QStringLiteral("timersButton")));
    }
    QTRY_VERIFY(trayPanelOpen());
    if (otherShelf >= 0) {
        // Another shelf stopped: shelf 2 runs on, and the extension with it.
        QVERIFY(tap(QStringLiteral("trayAction%1").arg(otherShelf)));
        QTRY_COMPARE(shelf(otherShelf)->property("remainingTime").toInt(), 0);
        QVERIFY(trays()->property("isExtendingCooking").toBool());
        QVERIFY(item(QStringLiteral("extendingNote")));
        QCOMPARE(bool(item(QStringLiteral("trayGoOnButton"))), !goOn);
    }
    if (pictured)
        lookAt(QStringLiteral("extension-offered"));

    // Shelf 2 ends.
    if (runsOut) {
        for (int second = 0; second < ShelfSeconds; ++second) {
            QVERIFY(m_shelfTicks->isActive());
            emit m_shelfTicks->timeout();
        }
        QTRY_VERIFY(shelf(rolls)->property("isFinished").toBool());
    } else {
        QVERIFY(tap(QStringLiteral("trayAction%1").arg(rolls)));
        QTRY_COMPARE(shelf(rolls)->property("remainingTime").toInt(), 0);
    }
    QTRY_VERIFY(!trays()->property("isExtendingCooking").toBool());
    QTRY_VERIFY(boardCooking().startsWith(QLatin1String("state=10")));
    QTRY_COMPARE(records(), atEnd);
    // Nothing left for a power cut to take up again.
    QTRY_COMPARE(m_work->read(QStringLiteral("ws/wsi/wsi")), QByteArray("state=0\n"));
    QTRY_COMPARE(panel(), QStringLiteral("finished"));
    QVERIFY(settle());
    QVERIFY(!item(QStringLiteral("extendingNote")));
    QVERIFY(!item(QStringLiteral("trayGoOnButton")));
    if (runsOut) {
        // A shelf that ran out waits on the panel for the cook; closed, the
        // panel stays closed.
        QVERIFY(trayPanelOpen());
        if (pictured)
            lookAt(QStringLiteral("extension-ended"));
        QVERIFY(tap(QStringLiteral("trayCloseButton")));
    }
    // Nothing left on the panel: it goes, and the finished page shows.
    QTRY_VERIFY(!trayPanelOpen());
    QVERIFY(settle());
    QVERIFY(!trayPanelOpen());
    QVERIFY(!item(QStringLiteral("trayTimerPanel")));
    QVERIFY(item(QStringLiteral("finishedPanel")));
    QCOMPARE(panel(), QStringLiteral("finished"));
    QVERIFY(boardCooking().startsWith(QLatin1String("state=10")));
    if (pictured)
        lookAt(QStringLiteral("extension-finished"));

    // Confirmed: the stop record, the board stops, the page is idle again.
    if (byDoor) {
        QVERIFY(setDoorOpen(true));
        QVERIFY(setDoorOpen(false));
    } else {
        QVERIFY(tap(QStringLiteral("confirmFinishedButton")));
    }
    QTRY_COMPARE(records(), atEnd + QStringList{stopRecord});
    QTRY_VERIFY(boardCooking().startsWith(QLatin1String("state=0")));
    QTRY_COMPARE(panel(), QStringLiteral("editor"));
    QTRY_VERIFY(!controller("cookingViewController")->property("isCooking").toBool());
    QVERIFY(!trays()->property("isExtendingCooking").toBool());
    QVERIFY(!trayPanelOpen());

    // A new cooking with a new timer.
    QVERIFY(setShelfTimer(2, ShelfSeconds));
    QVERIFY(m_board.clearWrites());
    QVERIFY(startCooking());
    QCOMPARE(records(), QStringList{QStringLiteral("3/0/18000/%1").arg(RollsSeconds)});
    QTRY_VERIFY(shelf(2)->property("isRunning").toBool());
    QVERIFY(!trayPanelOpen());
    QVERIFY(tap(QStringLiteral("startStopButton")));
    QTRY_VERIFY(boardCooking().startsWith(QLatin1String("state=0")));
    QTRY_COMPARE(panel(), QStringLiteral("editor"));
    // The rolls' START and END, and the new cooking's START after them: all
    // that the rolls wrote is on the disk by now.
    QTRY_COMPARE(haccpJobs(QStringLiteral("START")).size(), started + 2);
    QCOMPARE(haccpJobs(QStringLiteral("END")).count(job), 1);

    // And back from the page.
    QVERIFY(tap(QStringLiteral("backButton")));
    QTRY_VERIFY(screen() != Q9ScreenSwitcher::Cooking);
    QMLTEST_VERIFY_NO_WARNINGS();
}

void TestExtendedCooking::goneTimerShowsNoTime_data()
{
    // How the running shelf timer goes: "stop" the cooking stopped, "shelf"
    // the shelf's timer stopped while cooking, "end" the shelf's timer
    // stopped at the recipe's end (the finished page), then confirmed.
    QTest::addColumn<QString>("how");
    QTest::newRow("cooking stopped") << QStringLiteral("stop");
    QTest::newRow("shelf timer stopped while cooking") << QStringLiteral("shelf");
    QTest::newRow("shelf timer stopped at the recipe's end") << QStringLiteral("end");
}

// The shelf timers count on their own clock here. Bread rolls cook with
// shelf 2 at 10:00; once the timer has counted, the page's timer button shows
// its time. When the timer runs no more, the button shows no time: at once,
// on the finished page, and through the next cooking's preheat, which has no
// timer of its own.
void TestExtendedCooking::goneTimerShowsNoTime()
{
    QFETCH(QString, how);
    constexpr int rolls = 1; // shelf 2
    const QString noTime = m_compact ? QStringLiteral("0:00") : QStringLiteral("Timers");
    const QRegularExpression counting(QStringLiteral("^9:5\\d$"));

    QVERIFY(chooseRolls());
    m_shelfTicks->setInterval(1000);
    QVERIFY(setShelfTimer(rolls, ShelfSeconds));
    QVERIFY(startCooking());
    QTRY_VERIFY_WITH_TIMEOUT(counting.match(timerButtonText()).hasMatch(), 5000);

    if (how == QLatin1String("stop")) {
        QVERIFY(tap(QStringLiteral("startStopButton")));
        QTRY_VERIFY(boardCooking().startsWith(QLatin1String("state=0")));
        QTRY_COMPARE(panel(), QStringLiteral("editor"));
    } else if (how == QLatin1String("shelf")) {
        QVERIFY(tap(m_compact ? QStringLiteral("trayButton") : QStringLiteral("timersButton")));
        QVERIFY(tap(QStringLiteral("trayAction%1").arg(rolls)));
        QVERIFY(!shelf(rolls)->property("isRunning").toBool());
        // Not only once the next second has counted.
        QCOMPARE(timerButtonText(), noTime);
        QVERIFY(tap(QStringLiteral("trayCloseButton")));
        QTRY_VERIFY(!trayPanelOpen());
        QCOMPARE(panel(), QStringLiteral("progress"));
        QCOMPARE(timerButtonText(), noTime);
        QVERIFY(tap(QStringLiteral("startStopButton")));
        QTRY_VERIFY(boardCooking().startsWith(QLatin1String("state=0")));
        QTRY_COMPARE(panel(), QStringLiteral("editor"));
    } else {
        QVERIFY(advance(RollsSeconds));
        QTRY_COMPARE(panel(), QStringLiteral("finished"));
        QTRY_VERIFY(item(QStringLiteral("trayGoOnButton")));
        QVERIFY(tap(QStringLiteral("trayAction%1").arg(rolls)));
        QTRY_VERIFY(!trayPanelOpen());
        QVERIFY(settle());
        QCOMPARE(panel(), QStringLiteral("finished"));
        QCOMPARE(shelf(rolls)->property("remainingTime").toInt(), 0);
        QCOMPARE(timerButtonText(), noTime);
        lookAt(QStringLiteral("timer-gone-finished"));
        QVERIFY(tap(QStringLiteral("confirmFinishedButton")));
        QTRY_VERIFY(boardCooking().startsWith(QLatin1String("state=0")));
        QTRY_COMPARE(panel(), QStringLiteral("editor"));
    }
    QTRY_VERIFY(!controller("cookingViewController")->property("isCooking").toBool());
    QCOMPARE(timerButtonText(), noTime);

    // The next cooking, into a cold oven: its preheat runs without a timer.
    QVERIFY(m_board.setRegister(Chamber, KelvinOffset + 2000));
    QTRY_VERIFY(status()->property("needsPreheat").toBool());
    QVERIFY(m_board.clearWrites());
    QVERIFY(tap(QStringLiteral("startStopButton")));
    QTRY_COMPARE(panel(), QStringLiteral("preheat"));
    QTRY_VERIFY(!records().isEmpty());
    QVERIFY(controller("cookingViewController")->property("isCooking").toBool());
    QCOMPARE(timerButtonText(), noTime);
    if (how == QLatin1String("stop"))
        lookAt(QStringLiteral("timer-gone-preheat"));
    QVERIFY(tap(QStringLiteral("startStopButton")));
    QTRY_VERIFY(boardCooking().startsWith(QLatin1String("state=0")));
    QTRY_VERIFY(!controller("cookingViewController")->property("isCooking").toBool());
    QCOMPARE(timerButtonText(), noTime);
    QMLTEST_VERIFY_NO_WARNINGS();
}

KAVREL_TEST_MAIN(TestExtendedCooking)
#include "tst_extendedcooking.moc"
