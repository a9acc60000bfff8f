// A cooking and a cleaning never share the oven, in the whole program of each
// edition (Kavrel, then Kiveta with its overlay and the board's cleaning
// gateway, in shards of their own) against the fake board, whose clock moves
// only when told. While a cleaning runs, every way to a cooking is refused
// before anything reaches the board: the cooking page's Start, a cookbook recipe,
// both quick-start tiles and the cloud's cooking request; the panel says why
// and shows the cleaning. So is a cookbook recipe's Start after the cook has
// stopped the cleaning, until the panel has read the board idle. While a
// cooking runs, the cleaning page's Start and a reminder that was open
// before the cooking began start no cleaning; the panel says why and shows
// the cooking. Once the other has ended, each starts as always. Nothing
// holds the oven once the board reads idle after the panel's last command:
// a preheat the board ended, a record it never took, a stopped cleaning.
// The notices are looked at upright and turned; with
// KAVREL_OVENUSE_SCREENSHOTS set to a folder, pictures of them are saved
// there: "kavrel-<phase>-portrait.png" and "-landscape.png", and for the
// compact panel "kiveta-<phase>-upright.png" and "-rotated.png".

#include "BoardReads.h"
#include "StateWait.h"
#include "EditionProgram.h"
#include "HaccpLog.h"
#include "LinkPeer.h"
#include "ProfileFiles.h"

#include "cleaning/CleaningManager.h"
#include "cleaning/UserCleaningProfileScheduler.h"
#include "cleaning/UserCleaningProfileTimeKeeper.h"
#include "core/BaseDomainModel.h"
#include "external.pb.h"
#include "sib/RecordWindow.h"
#include "sib/SIBCommunication.h"

#include <google/protobuf/text_format.h>

#include <functional>



namespace {

// The register a cleaning step record goes to.
constexpr int CleaningStepRegister = 39;
// The board's status reads the program makes after a refused start: what
// the start would have sent has reached the board by then.
constexpr int ReadsAfterARefusal = 5;

const QString cleaningNotice = QStringLiteral("A cleaning is running. You can cook once it has ended.");
const QString cookingNotice = QStringLiteral("A cooking is running. End it before you start a cleaning.");
const QString cleaningEndedNotice = QStringLiteral("The cleaning has ended. Confirm its end, then you can cook.");

// Soiling level 1 with detergent level 2: two ten-minute steps; the forced
// rinse: five minutes, so the cook may stop the cleaning while more than
// that is left, also once a board reset has left only the second step.
bool writeCleaningPrograms()
{
    ProfileFiles::ProfileStep step;
    step.duration = 600;
    ProfileFiles::ProfileStep rinse;
    rinse.duration = 300;
    return ProfileFiles::write(QStringLiteral("e2l11011.mld"), ProfileFiles::program({step, step}))
        && ProfileFiles::write(QStringLiteral("fe1011.cln"), ProfileFiles::program({rinse}));
}

} // namespace

class TestCookingOrCleaning : public QObject, protected EditionProgram
{
    Q_OBJECT
public:
    TestCookingOrCleaning() : EditionProgram("KAVREL_OVENUSE_SCREENSHOTS", 0.3) {}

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
    void nothingHoldsAnIdleOven_data();
    void nothingHoldsAnIdleOven();

private:
    // Automated quick start offered, and the cleaning programs.
    bool prepareFolder() override;

    QString bannerText() const
    {
        QQuickItem* banner = item(QStringLiteral("warningBanner"));
        return banner ? banner->property("message").toString() : QString();
    }
    bool takeDownNotice();
    // Until the notice of a refused start shows, or what shows instead that
    // the start was taken; true when the notice shows.
    bool refused(const QString& notice, const std::function<bool()>& taken);
    // A cooking start taken: the cooking page loads or preheats, or a
    // quick start's page shows.
    bool cookingTaken()
    {
        return panel() == QLatin1String("load") || panel() == QLatin1String("preheat")
            || screen() == Q9ScreenSwitcher::Sprindo || screen() == Q9ScreenSwitcher::SprindoAutomated;
    }
    // A cleaning start taken: the page asks for the food out, or it runs.
    bool cleaningTaken() { return item(QStringLiteral("removeFoodDialog")) || cleaningRuns(); }
    // What the panel shows, for a failure's message.
    QString shown()
    {
        return QStringLiteral("notice \"%1\", screen %2, cooking panel \"%3\"")
            .arg(bannerText())
            .arg(screen())
            .arg(panel());
    }

    // Cooking and cleaning step records, and what the gateway was sent.
    QStringList cookingRecords() { return records(); }
    int cleaningRecords() { return m_board.writesTo(CleaningStepRegister).size(); }
    QStringList gatewayReceived();
    // Faults the fake board still holds for requests to come; -1 unknown.
    int pendingFaults()
    {
        QStringList answer;
        return m_board.command(QStringLiteral("faults"), &answer) ? answer.join(QString()).toInt() : -1;
    }
    // The program's link to the board and its cleaning's state.
    SIBCommunication* statusLink() const { return m_application->findChild<SIBCommunication*>(); }
    int cleaningState() const;

    // The cleaning stopped by the cook, until nothing cleans.
    void stopCleaning();
    // Stopped by the cook, until nothing cooks on the board nor on the page;
    // fails the test, saying what it waited for.
    void stopCooking();
    // A Start request of the cloud agent for Bread rolls: its answer.
    QString cloudStart();
};

void TestCookingOrCleaning::initTestCase_data()
{
    editionRows();
}

void TestCookingOrCleaning::initTestCase()
{
    QVERIFY(startBoard());
}

// KAVREL_TEST_SHARD "k/n": CTest runs this program n times side by side,
// nearly a third of the runs (at least one) on the compact edition's rows,
// which take that share of the time with a boot of each run's own, the
// others on the full edition's (isShardRow()).
void TestCookingOrCleaning::init()
{
    QFETCH_GLOBAL(bool, compact);
    if (!isShardRow(compact))
        QSKIP("a row of another shard");
    QVERIFY(bootEdition(compact));
}

// A row that failed may leave a run behind: the next starts afresh.
void TestCookingOrCleaning::cleanup()
{
    if (QTest::currentTestFailed()) {
        m_board.setWriteLag(0);
        shutDown();
    }
}

void TestCookingOrCleaning::cleanupTestCase()
{
    QVERIFY(stopBoard());
    QMLTEST_VERIFY_NO_WARNINGS();
}

bool TestCookingOrCleaning::prepareFolder()
{
    return m_work->write(QStringLiteral("settings/sprg"), "automatedCookingAvailable=true\n") && writeCleaningPrograms();
}

bool TestCookingOrCleaning::takeDownNotice()
{
    if (QQuickItem* banner = item(QStringLiteral("warningBanner"))) {
        if (!QMetaObject::invokeMethod(banner, "hide"))
            return false;
    }
    return QTest::qWaitFor([this] { return !item(QStringLiteral("warningBanner")); }, FadeWaitMs);
}

bool TestCookingOrCleaning::refused(const QString& notice, const std::function<bool()>& taken)
{
    const bool decided = QTest::qWaitFor([&] { return bannerText() == notice || taken(); }, boardreads::WaitMs);
    return decided && bannerText() == notice;
}

int TestCookingOrCleaning::cleaningState() const
{
    for (BaseManager* manager : m_application->getModel()->getManagerList()) {
        if (auto* cleaning = qobject_cast<CleaningManager*>(manager))
            return cleaning->getCleaningState();
    }
    return -1;
}

QStringList TestCookingOrCleaning::gatewayReceived()
{
    QStringList lines;
    if (!m_board.command(QStringLiteral("gateway received"), &lines))
        return {QStringLiteral("no answer")};
    return lines;
}

void TestCookingOrCleaning::stopCleaning()
{
    QVERIFY(show(Q9ScreenSwitcher::Cleaning));
    QVERIFY(tap(QStringLiteral("stopButton")));
    QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("stopDialog")), StateWaitMs);
    QVERIFY(tap(QStringLiteral("acceptButton")));
    QTRY_VERIFY_WITH_TIMEOUT(!cleaningRuns(), StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("startButton")), StateWaitMs);
}

void TestCookingOrCleaning::stopCooking()
{
    QVERIFY2(show(Q9ScreenSwitcher::Cooking), qPrintable(QStringLiteral("waited for the cooking page, drawn and "
                                                                        "settled: ") + cookingShown()));
    QVERIFY2(tap(QStringLiteral("startStopButton")), "waited for the cooking page's Stop to show, enabled");
    // A question first where the page asks one.
    (void)QTest::qWaitFor([this] { return item(QStringLiteral("stopConfirmButton")); }, 1000);
    if (QQuickItem* confirm = item(QStringLiteral("stopConfirmButton")))
        QmlTestSupport::tap(m_view, confirm);
    QTRY_VERIFY2_WITH_TIMEOUT(boardCooking().startsWith(QLatin1String("state=0")) && !pageCooks(),
                              qPrintable(QStringLiteral("waited for no cooking on the board nor on the page: ")
                                         + cookingShown()),
                              boardreads::WaitMs);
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

void TestCookingOrCleaning::noCookingDuringACleaning_data()
{
    QTest::addColumn<QString>("wayIn");
    // The cleaning stopped by the cook before, but the board not yet read
    // idle: the stop has reached it, the read after it failed.
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<bool>("pictured"); // and the same cooking once the cleaning is over
    QTest::newRow("cooking page") << QStringLiteral("cooking page") << false << true;
    QTest::newRow("cookbook") << QStringLiteral("cookbook") << false << true;
    QTest::newRow("quick start") << QStringLiteral("quickStartButton") << false << false;
    QTest::newRow("automated quick start") << QStringLiteral("automatedButton") << false << false;
    QTest::newRow("cloud request") << QStringLiteral("cloud") << false << false;
    QTest::newRow("cookbook, the stopped cleaning not yet read idle") << QStringLiteral("cookbook") << true << false;
}

// A cleaning runs, or the cook has stopped it and the panel has not yet
// read the board idle; the cook (or the cloud agent) tries a cooking.
// Nothing of it reaches the board, the cleaning runs on, and the panel says
// why and shows the cleaning (the cloud agent is told no). Once the
// cleaning is over, the cooking starts.
void TestCookingOrCleaning::noCookingDuringACleaning()
{
    QFETCH(QString, wayIn);
    QFETCH(bool, stopped);
    QFETCH(bool, pictured);
    if (stopped && m_compact)
        QSKIP("the compact panel's cleaning is over as soon as the cook stops it");

    // The cleaning of the row before may run on.
    if (!cleaningRuns()) {
        startCleaning();
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(m_board.clearWrites());
    QVERIFY(takeDownNotice());
    SIBCommunication* link = statusLink();
    QVERIFY(link);

    if (stopped) {
        // The rolls chosen while the cleaning runs.
        chooseRolls();
        if (QTest::currentTestFailed())
            return;
        // From here the test asks for each status read itself.
        link->setStatusRequestInterval(24 * 3600 * 1000);
        QVERIFY(boardreads::readBoard(*link));
        QVERIFY(show(Q9ScreenSwitcher::Cleaning));
        QVERIFY(tap(QStringLiteral("stopButton")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("stopDialog")), StateWaitMs);
        QVERIFY(tap(QStringLiteral("acceptButton")));
        // The board has taken the stop; the read after it fails.
        QTRY_VERIFY2_WITH_TIMEOUT(boardCleaning().startsWith(QLatin1String("0 ")), qPrintable(boardCleaning()),
                                  StateWaitMs);
        QVERIFY(m_board.injectFault(FakeBoard::Fault::Fail, 2));
        QVERIFY(boardreads::cycleBoard(*link));
        QCOMPARE(cleaningState(), int(CleaningManager::Canceled));
        QVERIFY(show(Q9ScreenSwitcher::Cooking));
        QCOMPARE(controller("cookingViewController")->property("recipeName").toString(), QStringLiteral("Bread rolls"));
        QVERIFY(tap(QStringLiteral("startStopButton")));
    } else if (wayIn == QLatin1String("cooking page")) {
        QVERIFY(show(Q9ScreenSwitcher::Main));
        QVERIFY(tap(QStringLiteral("cookingButton")));
        QTRY_COMPARE_WITH_TIMEOUT(screen(), int(Q9ScreenSwitcher::Cooking), StateWaitMs);
        // The default step wants a preheat: refused before it as well.
        QVERIFY(setChamber(2000));
        QVERIFY(tap(QStringLiteral("startStopButton")));
    } else if (wayIn == QLatin1String("cookbook") || wayIn == QLatin1String("cloud")) {
        chooseRolls();
        if (QTest::currentTestFailed())
            return;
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
        QVERIFY2(refused(cleaningNotice, [this] { return cookingTaken(); }), qPrintable(shown()));
        QTRY_COMPARE_WITH_TIMEOUT(screen(), int(Q9ScreenSwitcher::Cleaning), StateWaitMs);
        if (!stopped)
            QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("stopButton")), StateWaitMs);
        if (pictured)
            lookAt(QStringLiteral("cooking-refused"));
    }
    if (stopped) {
        // Refused while the stopped cleaning still had the oven; the reads
        // go on as the program makes them.
        QCOMPARE(cleaningState(), int(CleaningManager::Canceled));
        link->setStatusRequestInterval(SIBCommunication::DefaultStatusRequestIntervalMs);
    }
    // A few of the board's cycles: nothing more comes.
    QVERIFY(boardreads::waitForReads(*link, ReadsAfterARefusal));
    QVERIFY2(cookingRecords().isEmpty(), qPrintable(cookingRecords().join(QLatin1Char(' '))));
    QVERIFY2(boardCooking().startsWith(QLatin1String("state=0")), qPrintable(boardCooking()));
    QCOMPARE(cleaningRuns(), !stopped);
    QVERIFY(!controller("cookingViewController")->property("isCooking").toBool());

    if (!pictured && !stopped)
        return;
    // The cleaning over, the rolls cook.
    if (stopped) {
        // A good read of the idle board ends the stopped cleaning.
        QTRY_COMPARE_WITH_TIMEOUT(cleaningState(), int(CleaningManager::Idle), StateWaitMs);
    } else {
        stopCleaning();
        if (QTest::currentTestFailed())
            return;
    }
    chooseRolls();
    if (QTest::currentTestFailed())
        return;
    startCooking();
    if (QTest::currentTestFailed())
        return;
    stopCooking();
    if (QTest::currentTestFailed())
        return;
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
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("programName")), StateWaitMs);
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
        QTRY_VERIFY_WITH_TIMEOUT(scheduler->getDueEntry() >= 0, StateWaitMs);
    }

    chooseRolls();
    if (QTest::currentTestFailed())
        return;
    if (reminder) {
        // The reminder's time comes while the cook loads the oven.
        scheduler->timeout(UserCleaningProfileTimeKeeper::Reminder);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("cleaningDialog")), StateWaitMs);
        // The cloud agent starts the rolls underneath.
        QVERIFY(setDoorOpen(true));
        QCOMPARE(cloudStart(), QStringLiteral("ok: true"));
        QVERIFY(setDoorOpen(false));
        QTRY_VERIFY_WITH_TIMEOUT(boardCooking().startsWith(QLatin1String("state=5")), StateWaitMs);
    } else {
        startCooking();
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(m_board.clearWrites());
    const QStringList sentBefore = gatewayReceived();
    QVERIFY(takeDownNotice());

    if (reminder) {
        QVERIFY(tap(QStringLiteral("acceptButton")));
    } else {
        QVERIFY(show(Q9ScreenSwitcher::Main));
        QVERIFY(tap(QStringLiteral("cleaningButton")));
        QTRY_COMPARE_WITH_TIMEOUT(screen(), int(Q9ScreenSwitcher::Cleaning), StateWaitMs);
        // A program the oven starts once the cooking is over.
        QVERIFY(tap(QStringLiteral("tab2")));
        if (m_compact) {
            QVERIFY(tap(QStringLiteral("tolkLevel2")));
        } else {
            QVERIFY(tap(QStringLiteral("soilingLevel1")));
            QVERIFY(tap(QStringLiteral("detergentLevel2")));
        }
        QVERIFY(tap(QStringLiteral("startButton")));
    }

    QVERIFY2(refused(cookingNotice, [this] { return cleaningTaken(); }), qPrintable(shown()));
    QTRY_COMPARE_WITH_TIMEOUT(screen(), int(Q9ScreenSwitcher::Cooking), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("progress"), StateWaitMs);
    QVERIFY(!item(QStringLiteral("removeFoodDialog")));
    if (pictured)
        lookAt(QStringLiteral("cleaning-refused"));
    // The door as a cook opens and closes it while being led: no cleaning,
    // neither on the board nor, on the compact oven, on its gateway.
    QVERIFY(setDoorOpen(true));
    QVERIFY(setDoorOpen(false));
    SIBCommunication* link = statusLink();
    QVERIFY(link);
    QVERIFY(boardreads::waitForReads(*link, ReadsAfterARefusal));
    if (m_compact)
        QCOMPARE(gatewayReceived(), sentBefore);
    else
        QCOMPARE(cleaningRecords(), 0);
    QVERIFY(!cleaningRuns());
    QTRY_VERIFY2_WITH_TIMEOUT(boardCooking().startsWith(QLatin1String("state=5")), qPrintable(boardCooking()),
                              StateWaitMs);

    // The cooking over, the cleaning starts.
    stopCooking();
    if (QTest::currentTestFailed())
        return;
    startCleaning();
    if (QTest::currentTestFailed())
        return;
    stopCleaning();
    if (QTest::currentTestFailed())
        return;
}

void TestCookingOrCleaning::nothingHoldsAnIdleOven_data()
{
    QTest::addColumn<bool>("compactRow");
    // What holds the oven: "preheat", "preheat paused" (by the door),
    // "holding" (quick start's holding preparation), "cleaning", or on the
    // compact oven "cleaning elsewhere" (it ends while the cook is on the
    // cooking page).
    QTest::addColumn<QString>("hold");
    // How the board ends it: "idle" (it reports idle by itself), "reset",
    // "refused" or "refused twice" (the record the panel sent), "before
    // any read" (stopped before a read could show the cleaning), "finished".
    QTest::addColumn<QString>("end");
    // Milliseconds the board takes to show each record (0: at once).
    QTest::addColumn<int>("lag");

    QTest::newRow("a preheat the board ends") << false << "preheat" << "idle" << 0;
    QTest::newRow("a preheat, the board reset") << false << "preheat" << "reset" << 0;
    QTest::newRow("a preheat paused by the door, the board ends it") << false << "preheat paused" << "idle" << 0;
    QTest::newRow("a preheat paused by the door, the board reset") << false << "preheat paused" << "reset" << 0;
    QTest::newRow("quick start's holding, its record refused") << false << "holding" << "refused" << 0;
    QTest::newRow("quick start's holding, its record refused twice") << false << "holding" << "refused twice" << 0;
    QTest::newRow("a cleaning stopped after a reset") << false << "cleaning" << "reset" << 0;
    QTest::newRow("a cleaning stopped, its first record refused") << false << "cleaning" << "refused" << 0;
    QTest::newRow("a cleaning stopped before any read") << false << "cleaning" << "before any read" << 0;
    QTest::newRow("a cleaning finished while the cook is elsewhere") << true << "cleaning elsewhere" << "finished" << 0;
    // A board that shows each record a few status cycles late, or nearly
    // 2 s late: the reads meanwhile free nothing early and hold nothing
    // after the board has ended it.
    QTest::newRow("a preheat on a late board, the board ends it") << false << "preheat" << "idle" << 300;
    // The cook does not stop it: the panel ends it once the board has read
    // idle for a window.
    QTest::newRow("a cleaning on a late board, the board reset") << false << "cleaning" << "reset, left" << 300;
    QTest::newRow("quick start's holding on a board 1.8 s late, its record refused")
        << false << "holding" << "refused" << 1800;
}

// The board ends, or never takes, what the panel holds the oven for: a
// preheat (running or paused), quick start's holding preparation, or a
// cleaning the cook stops. The first good read of the board after the
// panel's last command shows nothing running, and the oven is free: the
// other process starts and reaches the board (or the gateway). On the
// compact oven a cleaning that ends while the cook is on another screen ends
// as finished; its end, not yet confirmed, still holds the oven: a refused
// cooking says so and leads to that end, which the cook confirms there, and
// the cooking starts.
void TestCookingOrCleaning::nothingHoldsAnIdleOven()
{
    QFETCH(bool, compactRow);
    QFETCH(QString, hold);
    QFETCH(QString, end);
    QFETCH(int, lag);
    if (compactRow != m_compact)
        QSKIP("a row of the other edition");
    SIBCommunication* link = statusLink();
    QVERIFY(link);
    // What a row before left.
    if (cleaningRuns()) {
        stopCleaning();
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(m_board.clearFaults());
    QVERIFY(takeDownNotice());
    QVERIFY(m_board.setWriteLag(lag));

    const bool cooking = hold.startsWith(QLatin1String("preheat")) || hold == QLatin1String("holding");
    if (hold.startsWith(QLatin1String("preheat"))) {
        // The default step wants a preheat.
        QVERIFY(show(Q9ScreenSwitcher::Main));
        QVERIFY(tap(QStringLiteral("cookingButton")));
        QTRY_COMPARE_WITH_TIMEOUT(screen(), int(Q9ScreenSwitcher::Cooking), StateWaitMs);
        QVERIFY(setChamber(2000));
        QVERIFY(tap(QStringLiteral("startStopButton")));
        QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("preheat"), StateWaitMs);
        QTRY_VERIFY2_WITH_TIMEOUT(boardCooking().startsWith(QLatin1String("state=3")), qPrintable(boardCooking()),
                                  StateWaitMs);
        if (hold == QLatin1String("preheat paused")) {
            // This board pauses the preheat while the door is open.
            QVERIFY(setDoorOpen(true));
            QVERIFY(m_board.command(QStringLiteral("set 139 6")));
            QVERIFY(boardreads::waitForReads(*link, 2));
        }
        QVERIFY(m_board.command(end == QLatin1String("reset") ? QStringLiteral("powerup") : QStringLiteral("set 139 0")));
        if (hold == QLatin1String("preheat paused"))
            QVERIFY(setDoorOpen(false));
        // The page follows the board.
        QTRY_VERIFY_WITH_TIMEOUT(!controller("cookingViewController")->property("isCooking").toBool(), StateWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("editor"), StateWaitMs);
    } else if (hold == QLatin1String("holding")) {
        QVERIFY(setChamber(2000));
        // The holding record is the next one to the step register.
        QVERIFY(m_board.injectFault(FakeBoard::Fault::Fail, end == QLatin1String("refused twice") ? 2 : 1, 0, 18));
        QVERIFY(show(Q9ScreenSwitcher::Main));
        QVERIFY(tap(QStringLiteral("quickStartButton")));
        QTRY_COMPARE_WITH_TIMEOUT(screen(), int(Q9ScreenSwitcher::Sprindo), StateWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(pendingFaults(), 0, StateWaitMs);
        QVERIFY(boardreads::waitForReads(*link, 3));
        // The cook leaves quick start.
        QVERIFY(show(Q9ScreenSwitcher::Main));
        QVERIFY(boardreads::waitForReads(*link, 2));
    } else if (hold == QLatin1String("cleaning")) {
        if (end == QLatin1String("before any read")) {
            // Started and stopped at once, as no cook can: no read comes
            // between the two.
            CleaningManager* cleaning = nullptr;
            for (BaseManager* manager : m_application->getModel()->getManagerList()) {
                if (auto* found = qobject_cast<CleaningManager*>(manager))
                    cleaning = found;
            }
            QVERIFY(cleaning);
            QVERIFY(show(Q9ScreenSwitcher::Cleaning));
            cleaning->loadProfile(CleaningProfile::Type(4), CleaningProfile::NoOptions);
            cleaning->startCleaning();
            QCOMPARE(cleaningState(), int(CleaningManager::Running));
            cleaning->cancelCleaning();
            QCOMPARE(cleaningState(), int(CleaningManager::Canceled));
        } else {
            const bool left = end == QLatin1String("reset, left");
            // Before the cook stops it, the panel ends a run the board shows
            // no more once a window of idle reads has passed, and sends a
            // refused record again once its window has passed: until the cook
            // has stopped it, the windows' clock stands still, so however slow
            // the machine, the panel still holds the run the board never
            // took, or no longer shows.
            if (!left)
                windowClock().hold();
            if (end == QLatin1String("refused"))
                QVERIFY(m_board.injectFault(FakeBoard::Fault::Fail, 1, 0, CleaningStepRegister));
            startCleaning(end != QLatin1String("refused"));
            if (QTest::currentTestFailed())
                return;
            // The panel first sees its run on the board: the reset, which the
            // board's flag tells, then ends a cleaning it follows at once.
            const bool reset = end == QLatin1String("reset") || left;
            if (reset) {
                QVERIFY(boardreads::waitForReads(*link, 2));
                QVERIFY(m_board.command(QStringLiteral("powerup")));
            }
            QVERIFY(boardreads::waitForReads(*link, 2));
            QVERIFY2(!cleaningRuns(), qPrintable(QStringLiteral("the board cleans: ") + boardCleaning()));
            if (!reset) {
                QCOMPARE(cleaningState(), int(CleaningManager::Running));
                // The cook stops it.
                QVERIFY(tap(QStringLiteral("stopButton")));
                QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("stopDialog")), StateWaitMs);
                QVERIFY(tap(QStringLiteral("acceptButton")));
            }
        }
        QTRY_COMPARE_WITH_TIMEOUT(cleaningState(), int(CleaningManager::Idle), boardreads::WaitMs);
        windowClock().release();
        if (end == QLatin1String("reset") || end == QLatin1String("reset, left")) {
            // The page says the cleaning was interrupted; the cook confirms.
            QQuickItem* confirm = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT(confirm = QmlTestSupport::findVisibleItem(item(QStringLiteral("stateDialog")),
                                                                  QStringLiteral("acceptButton")), StateWaitMs);
            QmlTestSupport::tap(m_view, confirm);
            QTRY_VERIFY_WITH_TIMEOUT(!QmlTestSupport::findVisibleItem(item(QStringLiteral("stateDialog")),
                                                         QStringLiteral("acceptButton")), StateWaitMs);
        }
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("startButton")), StateWaitMs);
    } else {
        // The compact oven: Medium on the gateway, the cook on the cooking
        // page when it ends.
        startCleaning();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(show(Q9ScreenSwitcher::Cooking));
        QVERIFY(advance(3000));
        QTRY_VERIFY2_WITH_TIMEOUT(gatewayProgram().startsWith(QLatin1String("0 ")), qPrintable(gatewayProgram()),
                                  StateWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(cleaningState(), int(CleaningManager::Finished), StateWaitMs);
        // Ended as finished: after its start, its END is in the log, no
        // cancel.
        const auto kinds = [] {
            QStringList found;
            for (const QStringList& record : haccplog::records(QDir::currentPath())) {
                if (record.value(0) != QLatin1String("&"))
                    continue;
                if (record.value(4) == QLatin1String("START"))
                    found.clear();
                found << record.value(4);
            }
            return found.join(QLatin1Char(' '));
        };
        QTRY_COMPARE_WITH_TIMEOUT(kinds(), QStringLiteral("START END"), StateWaitMs);
        // A preheat is refused for a cleaning that still waits for the
        // cook; the page it leads to shows its end.
        QVERIFY(setChamber(2000));
        QVERIFY(tap(QStringLiteral("startStopButton")));
        QVERIFY2(refused(cleaningEndedNotice, [this] { return cookingTaken(); }), qPrintable(shown()));
        QTRY_COMPARE_WITH_TIMEOUT(screen(), int(Q9ScreenSwitcher::Cleaning), StateWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("finishedDialog")), StateWaitMs);
        lookAt(QStringLiteral("cleaning-ended-elsewhere"));
        QQuickItem* confirm = QmlTestSupport::findVisibleItem(item(QStringLiteral("finishedDialog")),
                                                              QStringLiteral("acceptButton"));
        QVERIFY(confirm);
        QmlTestSupport::tap(m_view, confirm);
        QTRY_COMPARE_WITH_TIMEOUT(cleaningState(), int(CleaningManager::Idle), StateWaitMs);
        QVERIFY(takeDownNotice());
    }

    // Nothing holds the oven: the other process starts and reaches the board.
    QVERIFY(m_board.setWriteLag(0));
    QVERIFY(m_board.clearWrites());
    if (cooking) {
        startCleaning();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(cleaningRecords() > 0);
        QVERIFY(bannerText().isEmpty());
        stopCleaning();
    } else {
        chooseRolls();
        if (QTest::currentTestFailed())
            return;
        startCooking();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(bannerText().isEmpty());
        stopCooking();
        if (QTest::currentTestFailed())
            return;
    }
}

QTEST_MAIN(TestCookingOrCleaning)
#include "tst_cookingorcleaning.moc"
