// A cooking and a cleaning never share the oven, in the whole program of
// each edition (Kavrel, then Kiveta with its overlay and the board's cleaning
// gateway, one shard each) against the fake board, whose clock moves only
// when told. While a cleaning runs, every way to a cooking is refused before
// anything reaches the board: the cooking page's Start, a cookbook recipe,
// both quick-start tiles and the cloud's cooking request; the panel says why
// and shows the cleaning. While a cooking runs, the cleaning page's Start
// and a reminder that was open before the cooking began start no cleaning;
// the panel says why and shows the cooking. Once the other has ended, each
// starts as always.
// The notices are looked at upright and turned; with
// KAVREL_OVENUSE_SCREENSHOTS set to a folder, pictures of them are saved
// there: "kavrel-<phase>-portrait.png" and "-landscape.png", and for the
// compact panel "kiveta-<phase>-upright.png" and "-rotated.png".

#include "BoardCooking.h"
#include "CameraLink.h"
#include "CommandRecorder.h"
#include "FakeBoard.h"
#include "LayoutCheck.h"
#include "LinkPeer.h"
#include "ProgramPanel.h"
#include "QmlTestSupport.h"
#include "SampleCookbook.h"
#include "TestWorkDir.h"

#include "app/Q9Application.h"
#include "app/Q9Model.h"
#include "app/Q9Options.h"
#include "app/Q9StandardEdition.h"
#include "cleaning/UserCleaningProfileScheduler.h"
#include "cleaning/UserCleaningProfileTimeKeeper.h"
#include "compact/TolkEdition.h"
#include "cookbook/CookbookImageManager.h"
#include "core/BaseDomainModel.h"
#include "core/BaseView.h"
#include "core/platform/Platform.h"
#include "core/Q9ScreenSwitcher.h"
#include "core/SettingsFromFilesystem.h"
#include "core/UtilitiesInitializer.h"
#include "external.pb.h"

#include <google/protobuf/text_format.h>

#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQuickItem>

#include <memory>

namespace {

// Registers of the fake board.
constexpr int Chamber = 159; // 1/100 K
constexpr int KelvinOffset = 27315;
constexpr int DoorInputs = 166;
constexpr int DoorClosed = 0x0002;
// The register a cleaning step record goes to.
constexpr int CleaningStep = 39;

// Bread rolls: convection at 180 C.
constexpr int RollsTemperature = 18000;

const QString cleaningNotice = QStringLiteral("A cleaning is running. You can cook once it has ended.");
const QString cookingNotice = QStringLiteral("A cooking is running. End it before you start a cleaning.");

// A cleaning program of ten-minute steps at 30 C.
QByteArray cleaningProgram(int steps)
{
    QByteArray program(2, '\0');
    program[0] = char(steps);
    for (int i = 1; i <= steps; ++i) {
        QByteArray step(100, '\0');
        step[2] = char(i);
        step[3] = 2;
        step[4] = char(0x58); // 600 s
        step[5] = char(0x02);
        step[80] = char(0xB8); // 30 C
        step[81] = char(0x0B);
        program += step;
    }
    return program;
}

// Soiling level 1 with detergent level 2: two steps; the forced rinse: one,
// so the cook may stop the cleaning in its first step.
bool writeCleaningPrograms()
{
    if (!QDir().mkpath(QStringLiteral("cleaningProfiles")))
        return false;
    const struct { const char* name; int steps; } programs[] = {{"e2l11011.mld", 2}, {"fe1011.cln", 1}};
    for (const auto& entry : programs) {
        const QByteArray program = cleaningProgram(entry.steps);
        QFile file(QStringLiteral("cleaningProfiles/") + QLatin1String(entry.name));
        if (!file.open(QIODevice::WriteOnly) || file.write(program) != program.size())
            return false;
    }
    return true;
}

} // namespace

class TestCookingOrCleaning : public QObject, protected ProgramPanel
{
    Q_OBJECT
public:
    TestCookingOrCleaning() : ProgramPanel("KAVREL_OVENUSE_SCREENSHOTS") {}

private slots:
    void initTestCase_data();
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void noCookingDuringACleaning_data();
    void noCookingDuringACleaning();
    void noCleaningDuringACooking_data();
    void noCleaningDuringACooking();

private:
    bool boot(bool compact);
    void shutDown();

    int screen() const { return controller("screenSwitcher")->property("screen").toInt(); }
    QQuickItem* cookingPage() const { return item(QStringLiteral("cookingPage")); }
    QString panel() const { return cookingPage() ? cookingPage()->property("panel").toString() : QString(); }
    QObject* status() const
    {
        return qvariant_cast<QObject*>(controller("cookingViewController")->property("cookingStatus"));
    }
    QString bannerText() const
    {
        QQuickItem* banner = item(QStringLiteral("warningBanner"));
        return banner ? banner->property("message").toString() : QString();
    }
    bool takeDownNotice();

    bool show(int target);
    bool setDoorOpen(bool open);
    bool setChamber(int temperature);
    bool advance(int seconds) { return m_board.command(QStringLiteral("advance %1").arg(seconds)); }
    // "state=5 ..." of the board's cooking, "<state> <seconds>" of its cleaning.
    QString boardCooking();
    QString boardCleaning();
    // The compact oven's cleaning program on the gateway: "<running> <seconds>".
    QString gatewayProgram();
    // Cooking and cleaning step records, and what the gateway was sent.
    QStringList cookingRecords() { return boardcooking::records(m_board); }
    int cleaningRecords() { return m_board.writesTo(CleaningStep).size(); }
    QStringList gatewayReceived();
    bool cleaningRuns();

    // The automatic program chosen and started on the cleaning page, as a
    // cook does (the food out, the door closed); true once it runs.
    void startCleaning();
    // The cleaning stopped by the cook, until nothing cleans.
    void stopCleaning();
    // Bread rolls chosen in the cookbook (the chamber at their temperature:
    // no pre-step); true once the cooking page shows them.
    bool chooseRolls();
    // Start, and the oven loaded at once; true once the board cooks.
    bool startRolls();
    // Stopped by the cook; true once nothing cooks.
    bool stopCooking();
    // A Start request of the cloud agent for Bread rolls: its answer.
    QString cloudStart();
    // The phase as the panel shows it upright and turned.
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
};

void TestCookingOrCleaning::initTestCase_data()
{
    QTest::addColumn<bool>("compact");
    QTest::newRow("Kavrel") << false;
    QTest::newRow("Kiveta") << true;
}

void TestCookingOrCleaning::initTestCase()
{
    QmlTestSupport::prepare();
    const QVector<int> ports = FakeBoard::freePorts(1);
    QVERIFY(!ports.isEmpty());
    m_gateway = QStringLiteral("tcp://127.0.0.1:%1").arg(ports.first());
    QVERIFY2(m_board.startAsProgramBoard({QStringLiteral("--manual-clock"), QStringLiteral("--gateway-address"),
                                          m_gateway}),
             qPrintable(m_board.errorString()));
    cameralink::bindAt(m_board.host());
    qputenv("KAVREL_TOLK_GATEWAY", m_gateway.toUtf8());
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
void TestCookingOrCleaning::init()
{
    QFETCH_GLOBAL(bool, compact);
    const QStringList shard = qEnvironmentVariable("KAVREL_TEST_SHARD").split(QLatin1Char('/'));
    if (shard.size() == 2 && shard.at(1).toInt() == 2 && shard.at(0).toInt() != int(compact))
        QSKIP("the other edition's shard");
    if (m_booted && m_compact == compact)
        return;
    shutDown();
    QVERIFY(boot(compact));
}

// A row that failed may leave a run behind: the next starts afresh.
void TestCookingOrCleaning::cleanup()
{
    if (QTest::currentTestFailed())
        shutDown();
}

void TestCookingOrCleaning::cleanupTestCase()
{
    shutDown();
    m_commands.reset();
    Platform::reset();
    QVERIFY(m_board.stop());
    QMLTEST_VERIFY_NO_WARNINGS();
}

bool TestCookingOrCleaning::boot(bool compact)
{
    m_compact = compact;
    m_work = std::make_unique<TestWorkDir>();
    if (!m_work->write(QStringLiteral("settings/system"), "demoModeIp=" + m_board.host().toUtf8() + "\n")
        || !m_work->write(QStringLiteral("settings/sprg"), "automatedCookingAvailable=true\n")
        || !QDir().mkpath(QStringLiteral("cookbooks")) || !QDir().mkpath(QStringLiteral("log"))
        || !SampleCookbook::write(QStringLiteral("cookbooks/cookbook.db")) || !writeCleaningPrograms())
        return false;
    for (const char* sound : {"finishAlarm.wav", "doorAlarm.wav"}) {
        if (!m_work->write(QStringLiteral("sounds/") + QLatin1String(sound), QByteArray()))
            return false;
    }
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
    m_booted = true;
    return true;
}

void TestCookingOrCleaning::shutDown()
{
    m_booted = false;
    m_application.reset();
    m_view = nullptr;
    m_edition.reset();
    m_settings.reset();
    m_utilities.reset();
    m_work.reset();
}

bool TestCookingOrCleaning::takeDownNotice()
{
    if (QQuickItem* banner = item(QStringLiteral("warningBanner"))) {
        if (!QMetaObject::invokeMethod(banner, "hide"))
            return false;
    }
    return QTest::qWaitFor([this] { return !item(QStringLiteral("warningBanner")); }, 3000);
}

bool TestCookingOrCleaning::show(int target)
{
    QMetaObject::invokeMethod(controller("passwordViewController"), "setScreen", Q_ARG(int, target));
    if (!QTest::qWaitFor([&] { return screen() == target; }, 3000))
        return false;
    // The page as drawn, before it is touched.
    QmlTestSupport::renderFrame(m_view);
    return settle();
}

bool TestCookingOrCleaning::setDoorOpen(bool open)
{
    return m_board.setRegister(DoorInputs, open ? 0 : DoorClosed) && QTest::qWaitFor([&] {
        return controller("ovenViewController")->property("isDoorOpen").toBool() == open;
    }, 3000);
}

bool TestCookingOrCleaning::setChamber(int temperature)
{
    return m_board.setRegister(Chamber, quint16(KelvinOffset + temperature)) && QTest::qWaitFor([&] {
        return status()->property("chamberTemperature").toInt() == temperature;
    }, 5000);
}

QString TestCookingOrCleaning::boardCooking()
{
    return boardcooking::running(m_board);
}

QString TestCookingOrCleaning::boardCleaning()
{
    QStringList answer;
    return m_board.command(QStringLiteral("cleaning"), &answer) ? answer.join(QLatin1Char(' ')) : QString();
}

QString TestCookingOrCleaning::gatewayProgram()
{
    QStringList answer;
    return m_board.command(QStringLiteral("gateway"), &answer) ? answer.join(QLatin1Char(' ')) : QString();
}

QStringList TestCookingOrCleaning::gatewayReceived()
{
    QStringList lines;
    if (!m_board.command(QStringLiteral("gateway received"), &lines))
        return {QStringLiteral("no answer")};
    return lines;
}

bool TestCookingOrCleaning::cleaningRuns()
{
    // "<running> <seconds>" of the gateway, "<state> <seconds>" of the board.
    return m_compact ? gatewayProgram().startsWith(QLatin1String("1 "))
                     : !boardCleaning().isEmpty() && !boardCleaning().startsWith(QLatin1String("0 "));
}

void TestCookingOrCleaning::startCleaning()
{
    QVERIFY(show(Q9ScreenSwitcher::Cleaning));
    if (m_compact) {
        QVERIFY(tap(QStringLiteral("tab2")));
        QVERIFY(tap(QStringLiteral("tolkLevel2")));
        QVERIFY(tap(QStringLiteral("startButton")));
    } else {
        QVERIFY(tap(QStringLiteral("tab2")));
        QVERIFY(tap(QStringLiteral("soilingLevel1")));
        QVERIFY(tap(QStringLiteral("detergentLevel2")));
        QVERIFY(tap(QStringLiteral("startButton")));
        // The food out, the door closed: the cleaning starts.
        QTRY_VERIFY(item(QStringLiteral("removeFoodDialog")));
        QVERIFY(setDoorOpen(true));
        QVERIFY(setDoorOpen(false));
    }
    QTRY_VERIFY2(cleaningRuns(), qPrintable(m_compact ? gatewayProgram() + " | " + gatewayReceived().join("|") : boardCleaning()));
    QTRY_VERIFY(item(QStringLiteral("stopButton")));
}

void TestCookingOrCleaning::stopCleaning()
{
    QVERIFY(show(Q9ScreenSwitcher::Cleaning));
    QVERIFY(tap(QStringLiteral("stopButton")));
    QTRY_VERIFY(item(QStringLiteral("stopDialog")));
    QVERIFY(tap(QStringLiteral("acceptButton")));
    QTRY_VERIFY(!cleaningRuns());
    QTRY_VERIFY(item(QStringLiteral("startButton")));
}

bool TestCookingOrCleaning::chooseRolls()
{
    if (!setChamber(RollsTemperature) || !show(Q9ScreenSwitcher::Main) || !show(Q9ScreenSwitcher::Cookbook))
        return false;
    // Its columns place their buttons when the page is drawn.
    QmlTestSupport::renderFrame(m_view);
    if (!tap(QStringLiteral("tab2")) || !tapTextOnce(QStringLiteral("Bread rolls")))
        return false;
    return QTest::qWaitFor([this] {
        return screen() == Q9ScreenSwitcher::Cooking && cookingPage()
            && controller("cookingViewController")->property("recipeName").toString() == QLatin1String("Bread rolls")
            && !status()->property("needsPreheat").toBool() && !status()->property("needsCooldown").toBool();
    }, 5000);
}

bool TestCookingOrCleaning::startRolls()
{
    return tap(QStringLiteral("startStopButton"))
        && QTest::qWaitFor([this] { return panel() == QLatin1String("load"); }, 3000)
        && tap(QStringLiteral("startNowButton"))
        && QTest::qWaitFor([this] { return boardCooking().startsWith(QLatin1String("state=5")); }, 5000)
        && QTest::qWaitFor([this] { return panel() == QLatin1String("progress"); }, 5000);
}

bool TestCookingOrCleaning::stopCooking()
{
    if (!show(Q9ScreenSwitcher::Cooking) || !tap(QStringLiteral("startStopButton")))
        return false;
    // A question first where the page asks one.
    (void)QTest::qWaitFor([this] { return item(QStringLiteral("stopConfirmButton")); }, 1000);
    if (QQuickItem* confirm = item(QStringLiteral("stopConfirmButton")))
        QmlTestSupport::tap(m_view, confirm);
    return QTest::qWaitFor([this] {
        return boardCooking().startsWith(QLatin1String("state=0"))
            && !controller("cookingViewController")->property("isCooking").toBool();
    }, 5000);
}

QString TestCookingOrCleaning::cloudStart()
{
    nncc::request_socket agent;
    linktest::limitWaits(agent);
    agent.connect("tcp://" + m_board.host().toStdString() + ":45679");
    cloud::Request request;
    if (!google::protobuf::TextFormat::ParseFromString("cooking { type: Start recipeName: \"Bread rolls\" }", &request))
        return QStringLiteral("bad request");
    QByteArray answer;
    try {
        linktest::send(agent, QByteArray::fromStdString(request.SerializeAsString()));
    } catch (const std::exception& e) {
        return QString::fromLatin1(e.what());
    }
    (void)QTest::qWaitFor([&] {
        // A wait a signal interrupts is only a wait cut short.
        try {
            answer = linktest::receive(agent, 20);
        } catch (const std::exception&) {
            answer.clear();
        }
        return !answer.isEmpty();
    }, 10000);
    cloud::Response response;
    if (answer.isEmpty() || !response.ParseFromArray(answer.constData(), answer.size()))
        return QStringLiteral("no answer");
    return QString::fromStdString(response.ShortDebugString());
}

void TestCookingOrCleaning::lookAt(const QString& phase)
{
    if (!m_compact) {
        look(QStringLiteral("kavrel-") + phase);
        return;
    }
    // The compact panel keeps its landscape geometry; mounted on its side,
    // the whole root turns.
    const QString folder = qEnvironmentVariable("KAVREL_OVENUSE_SCREENSHOTS");
    const auto turn = [this](bool turned) {
        m_view->rootContext()->setContextProperty(QStringLiteral("systemRotation"), turned);
        if (!QTest::qWaitFor([&] { return m_view->size() == (turned ? QSize(480, 800) : QSize(800, 480)); }, 3000))
            return false;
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

void TestCookingOrCleaning::noCookingDuringACleaning_data()
{
    QTest::addColumn<QString>("wayIn");
    QTest::addColumn<bool>("pictured"); // and the same cooking once the cleaning is over
    QTest::newRow("cooking page") << QStringLiteral("cooking page") << true;
    QTest::newRow("cookbook") << QStringLiteral("cookbook") << true;
    QTest::newRow("quick start") << QStringLiteral("quickStartButton") << false;
    QTest::newRow("automated quick start") << QStringLiteral("automatedButton") << false;
    QTest::newRow("cloud request") << QStringLiteral("cloud") << false;
}

// A cleaning runs; the cook (or the cloud agent) tries a cooking. Nothing of
// it reaches the board, the cleaning runs on, and the panel says why and
// shows the cleaning (the cloud agent is told no). Once the cleaning is
// stopped, the cooking starts.
void TestCookingOrCleaning::noCookingDuringACleaning()
{
    QFETCH(QString, wayIn);
    QFETCH(bool, pictured);

    // The cleaning of the row before may run on.
    if (!cleaningRuns()) {
        startCleaning();
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(m_board.clearWrites());
    QVERIFY(takeDownNotice());

    if (wayIn == QLatin1String("cooking page")) {
        QVERIFY(show(Q9ScreenSwitcher::Main));
        QVERIFY(tap(QStringLiteral("cookingButton")));
        QTRY_COMPARE(screen(), int(Q9ScreenSwitcher::Cooking));
        // The default step wants a preheat: refused before it as well.
        QVERIFY(setChamber(2000));
        QVERIFY(tap(QStringLiteral("startStopButton")));
    } else if (wayIn == QLatin1String("cookbook") || wayIn == QLatin1String("cloud")) {
        QVERIFY(chooseRolls());
        if (wayIn == QLatin1String("cookbook")) {
            QVERIFY(tap(QStringLiteral("startStopButton")));
        } else {
            QVERIFY(setDoorOpen(true));
            QCOMPARE(cloudStart(), QStringLiteral("ok: false"));
            QVERIFY(setDoorOpen(false));
        }
    } else {
        QVERIFY(show(Q9ScreenSwitcher::Main));
        QVERIFY(tap(wayIn));
    }

    if (wayIn != QLatin1String("cloud")) {
        QTRY_COMPARE(bannerText(), cleaningNotice);
        QTRY_COMPARE(screen(), int(Q9ScreenSwitcher::Cleaning));
        QTRY_VERIFY(item(QStringLiteral("stopButton")));
        if (pictured)
            lookAt(QStringLiteral("cooking-refused"));
    }
    // A few of the board's cycles: nothing more comes.
    QTest::qWait(600);
    QVERIFY2(cookingRecords().isEmpty(), qPrintable(cookingRecords().join(QLatin1Char(' '))));
    QVERIFY2(boardCooking().startsWith(QLatin1String("state=0")), qPrintable(boardCooking()));
    QVERIFY(cleaningRuns());
    QVERIFY(!controller("cookingViewController")->property("isCooking").toBool());

    if (!pictured)
        return;
    // The cleaning over, the rolls cook.
    stopCleaning();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(chooseRolls());
    QVERIFY(startRolls());
    QVERIFY(stopCooking());
}

void TestCookingOrCleaning::noCleaningDuringACooking_data()
{
    QTest::addColumn<QString>("wayIn");
    QTest::addColumn<bool>("pictured");
    QTest::newRow("cleaning page") << QStringLiteral("cleaning page") << true;
    QTest::newRow("reminder open before the cooking") << QStringLiteral("reminder") << false;
}

// A cooking runs; the cook tries a cleaning. No cleaning step reaches the
// board (nor a start the gateway), the cooking runs on, and the panel says
// why and shows the cooking. Once the cooking is stopped, the cleaning
// starts.
void TestCookingOrCleaning::noCleaningDuringACooking()
{
    QFETCH(QString, wayIn);
    QFETCH(bool, pictured);
    const bool reminder = wayIn == QLatin1String("reminder");
    if (reminder && m_compact)
        QSKIP("the compact panel shows no cleaning reminder");
    // A cleaning of a test before may run on.
    if (cleaningRuns()) {
        stopCleaning();
        if (QTest::currentTestFailed())
            return;
    }

    UserCleaningProfileScheduler* scheduler = nullptr;
    if (reminder) {
        // A program of the cook's due now: its reminder opens on the panel.
        for (BaseManager* manager : m_application->getModel()->getManagerList()) {
            if (auto* found = qobject_cast<UserCleaningProfileScheduler*>(manager))
                scheduler = found;
        }
        QVERIFY(scheduler);
        QVERIFY(show(Q9ScreenSwitcher::Cleaning));
        QVERIFY(tap(QStringLiteral("tab2")));
        QVERIFY(tap(QStringLiteral("soilingLevel1")));
        QVERIFY(tap(QStringLiteral("detergentLevel2")));
        QVERIFY(tap(QStringLiteral("saveAsProgram")));
        QTRY_VERIFY(item(QStringLiteral("programName")));
        item(QStringLiteral("programName"))->setProperty("text", QStringLiteral("Evening clean"));
        QVERIFY(tap(QStringLiteral("keepButton")));
        QVERIFY(tap(QStringLiteral("tab1")));
        QVERIFY(tap(QStringLiteral("userProgram0")));
        QVERIFY(tap(QStringLiteral("scheduleButton")));
        // Every day from midnight to a minute before the next: due now,
        // unless now is that last minute.
        constexpr int lastMinute = 23 * 3600 + 59 * 60;
        if (QTime::currentTime().msecsSinceStartOfDay() / 1000 >= lastMinute - 60)
            QSKIP("the day's last minutes: no schedule of a day is due");
        QObject* cleaning = controller("cleaningViewController");
        QMetaObject::invokeMethod(cleaning, "setScheduleDays", Q_ARG(int, 0x7f));
        QMetaObject::invokeMethod(cleaning, "setScheduleStartTime", Q_ARG(int, 0));
        QMetaObject::invokeMethod(cleaning, "setScheduleForceTime", Q_ARG(int, lastMinute));
        QMetaObject::invokeMethod(cleaning, "setScheduleIntervalMins", Q_ARG(int, 30));
        QMetaObject::invokeMethod(cleaning, "setScheduleActive", Q_ARG(bool, true));
        QMetaObject::invokeMethod(cleaning, "saveSchedule");
        QTRY_VERIFY(scheduler->getDueEntry() >= 0);
    }

    QVERIFY(chooseRolls());
    if (reminder) {
        // The reminder's time comes while the cook loads the oven.
        scheduler->timeout(UserCleaningProfileTimeKeeper::Reminder);
        QTRY_VERIFY(item(QStringLiteral("cleaningDialog")));
        // The cloud agent starts the rolls underneath.
        QVERIFY(setDoorOpen(true));
        QCOMPARE(cloudStart(), QStringLiteral("ok: true"));
        QVERIFY(setDoorOpen(false));
        QTRY_VERIFY(boardCooking().startsWith(QLatin1String("state=5")));
    } else {
        QVERIFY(startRolls());
    }
    QVERIFY(m_board.clearWrites());
    const QStringList sentBefore = gatewayReceived();
    QVERIFY(takeDownNotice());

    if (reminder) {
        QVERIFY(tap(QStringLiteral("acceptButton")));
    } else {
        QVERIFY(show(Q9ScreenSwitcher::Main));
        QVERIFY(tap(QStringLiteral("cleaningButton")));
        QTRY_COMPARE(screen(), int(Q9ScreenSwitcher::Cleaning));
        QVERIFY(tap(m_compact ? QStringLiteral("tab3") : QStringLiteral("tab2")));
        QVERIFY(tap(m_compact ? QStringLiteral("special1") : QStringLiteral("soilingLevel1")));
        if (!m_compact)
            QVERIFY(tap(QStringLiteral("detergentLevel2")));
        QVERIFY(tap(QStringLiteral("startButton")));
    }

    QTRY_COMPARE(bannerText(), cookingNotice);
    QTRY_COMPARE(screen(), int(Q9ScreenSwitcher::Cooking));
    QTRY_COMPARE(panel(), QStringLiteral("progress"));
    QVERIFY(!item(QStringLiteral("removeFoodDialog")));
    if (pictured)
        lookAt(QStringLiteral("cleaning-refused"));
    // The door as a cook opens and closes it while being led: no cleaning.
    QVERIFY(setDoorOpen(true));
    QVERIFY(setDoorOpen(false));
    QTest::qWait(600);
    QCOMPARE(cleaningRecords(), 0);
    QCOMPARE(gatewayReceived(), sentBefore);
    QVERIFY(!cleaningRuns());
    QTRY_VERIFY2(boardCooking().startsWith(QLatin1String("state=5")), qPrintable(boardCooking()));

    // The cooking over, the cleaning starts.
    QVERIFY(stopCooking());
    startCleaning();
    if (QTest::currentTestFailed())
        return;
    stopCleaning();
    if (QTest::currentTestFailed())
        return;
}

QTEST_MAIN(TestCookingOrCleaning)
#include "tst_cookingorcleaning.moc"
