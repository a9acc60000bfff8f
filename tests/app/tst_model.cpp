// The domain model over a recording board link: the boot handshake, the wait
// for the configuration and its failure paths, the order of the managers'
// init(), the first screen, the clock, the operating mode by screen, and the
// notifications and busy task of multi-shelf cooking.

#include "ModelRig.h"
#include "StateWait.h"
#include "ProfileFiles.h"
#include "RecordingLink.h"
#include "StderrCapture.h"
#include "TestRegistry.h"

#include "cookbook/Cookbook.h"
#include "cookbook/Recipe.h"
#include "cookbook/SQLiteCookbookImportExport.h"
#include "core/TaskNotification.h"
#include "errors/StandardLimiters.h"
#include "core/BaseView.h"
#include "core/BaseViewController.h"

#include <QSignalSpy>

namespace {

// The newline is part of the needle, so only a message that ends its line right there counts. The
// boot tests expect this text on stderr exactly as often as a boot error is raised: once when the
// configuration never came, and not at all on a normal boot.
const char* const kNoIdmData = "no valid Idm Data\n";

int countOf(const QByteArray& text, const char* needle)
{
    return text.count(needle);
}

// Builds the expected call text from the adapter's own word, so the tests don't spell out which
// bit is the lamp. The value is padded to four hex digits, so a word of 0x10 would read 0x0010;
// the text has to match the link's log character for character.
QString lampOn()
{
    SibAdapter::LampAndSignal word;
    word.setLampState(true);
    return QStringLiteral("sendLampAndSignal 0x%1").arg(word.getValue(), 4, 16, QLatin1Char('0'));
}

// Status reports as config status * 10 + tunables status.
using Reports = QVector<int>;

// Gives the recipe the same text as ID and name, so a test can find it by either. The arguments of
// createSingleStep() are, in order, the algorithm, the temperature and the duration; 10000 is on
// the same scale as the 18500 that setTemperature() takes further down.
Recipe timedRecipe(const QString& id, int seconds)
{
    Recipe recipe = Recipe::createSingleStep(1, 10000, seconds, 3, 0);
    recipe.setID(id);
    recipe.setName(id);
    return recipe;
}
// Writes its name into a shared log when asked to translate again.
template <class Base>
class RetranslateLogged : public Base
{
public:
    RetranslateLogged(QStringList* log, QString name) : m_log(log), m_name(std::move(name)) {}
    // Doesn't call the base class, so the log entry is the only effect and the order of the
    // entries is the order of the calls.
    void retranslate() override { *m_log << m_name; }

private:
    // Not owned: the list belongs to the test and has to exist whenever retranslate() is called.
    QStringList* m_log;
    QString m_name;
};

} // namespace

// Qt Test runs each private slot as a test of its own, and a slot ending in _data fills the table
// for the slot of the same name. init() and cleanup() run around every table row, so no row sees
// the rig, files or recorded calls of another. The helpers sit in the plain private section
// because as slots they would be run as tests.
class TestModel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startSendsHandshake_data();
    void startSendsHandshake();
    void configurationCompletesBootOnce();
    void statusReports_data();
    void statusReports();
    void demoModeWaitsForBootTimer();
    void slowBoardIsWaitedFor();
    void silentBoardEndsInBootError();
    void failedRequestIsRetried_data();
    void failedRequestIsRetried();
    void clockSendsDateTimeEveryMinute();
    void firstScreen_data();
    void firstScreen();
    void detectedErrorDiscardsWarmstart();
    void errorWhileCookingDiscardsOnlyWhatItEnds_data();
    void errorWhileCookingDiscardsOnlyWhatItEnds();
    void staleRecordIsCleared_data();
    void staleRecordIsCleared();
    void operatingModeFollowsScreen_data();
    void operatingModeFollowsScreen();
    void shutdownRequestShowsShutdownScreen();
    void recipeChosenInCookbook_data();
    void recipeChosenInCookbook();
    void recipeChosenWhileCooking_data();
    void recipeChosenWhileCooking();
    void manualCookingAlertsAndBusy();
    void finishedTrayPlaysRecipeReady_data();
    void finishedTrayPlaysRecipeReady();
    void parallelCookingIsBusy_data();
    void parallelCookingIsBusy();
    void languageChangeTranslatesAgain();

private:
    // Starts the model and completes the boot the normal way.
    void boot();
    // The files a power loss leaves in "ws/" for what the text names.
    void writePowerLoss(const QString& interrupted);
    void setDoorOpen(bool open);
    // The board reports its cooking state.
    void boardCookingState(int state);

    // Declared before the rig, which is handed a raw pointer to it. Members are destroyed in
    // reverse order, so the rig goes first and never outlives its link; cleanup() keeps the same
    // order.
    std::unique_ptr<RecordingLink> m_link;
    std::unique_ptr<ModelRig> m_rig;
};

// Creates the rig but doesn't build it. Settings, files in the work directory and the values the
// board will answer with are put in place by the test first; m_rig->build() then creates the
// objects that read them.
void TestModel::init()
{
    m_link = std::make_unique<RecordingLink>();
    m_link->boardTunables.setValueByIndex(0, 16);
    m_rig = std::make_unique<ModelRig>(m_link.get());
}

void TestModel::cleanup()
{
    m_rig.reset();
    m_link.reset();
}

// The shortest way to a booted model: a report of 2 for both configuration and tunables makes the
// model ask for them, and the answer completes the boot. Everything a test wants to prepare before
// build() has to be done before this call, and the handshake is already in the link's log when it
// returns.
void TestModel::boot()
{
    m_rig->build();
    m_rig->model->start();
    m_link->reportStatus(2, 2);
    m_link->answerConfiguration();
    QVERIFY(m_rig->model->isBooted());
}

// The intervals are in milliseconds: a board gets 5 seconds before the boot gives up on it, demo
// mode gets 5 minutes.
void TestModel::startSendsHandshake_data()
{
    QTest::addColumn<bool>("demoMode");
    QTest::addColumn<int>("bootTimeout");
    QTest::newRow("board") << false << 5000;
    QTest::newRow("demo mode") << true << 300000;
}

void TestModel::startSendsHandshake()
{
    QFETCH(bool, demoMode);
    QFETCH(int, bootTimeout);
    m_rig->setSetting(QStringLiteral("system.demoMode"), demoMode);
    m_rig->build();
    // A fixed version makes the sendVersion entry predictable. It must be set before start(),
    // because start() is what sends it.
    m_rig->oven->setUiVersion(SibAdapter::Version(QStringLiteral("0.3.6"), QStringLiteral("2.0")));

    const QDateTime before = QDateTime::currentDateTime();
    m_rig->model->start();

    // Compares the complete log, so this checks the order of the four calls and also that nothing
    // else goes out. In particular, no configuration is requested before the board has reported a
    // status.
    QCOMPARE(m_link->calls,
             QStringList({QStringLiteral("sendBooted"), QStringLiteral("sendVersion 0.3.6 2.0"),
                          QStringLiteral("sendDateTime"), lampOn()}));
    // The second of slack tolerates a sent time that lost its milliseconds: 12:00:05.700 taken
    // before the start and 12:00:05.000 sent would otherwise fail.
    QVERIFY(m_link->lastDateTime >= before.addSecs(-1));
    QVERIFY(m_link->lastDateTime <= QDateTime::currentDateTime());
    // The managers start only once the configuration is there.
    QVERIFY(m_rig->initLog.isEmpty());
    QVERIFY(!m_rig->model->isBooted());
    QVERIFY(m_rig->bootTimer->isActive());
    QVERIFY(m_rig->bootTimer->isSingleShot());
    QCOMPARE(m_rig->bootTimer->interval(), bootTimeout);
    QVERIFY(!m_rig->clockTimer->isActive());
}

void TestModel::configurationCompletesBootOnce()
{
    StderrCapture err;
    m_rig->build();
    // Connected before start(), so that a signal sent too early would be counted as well.
    QSignalSpy configured(m_rig->oven, &Oven::configured);
    m_rig->model->start();

    // One valid report sets off both reads, but the boot isn't complete until the answer is in.
    // That is why isBooted() is checked once on each side of answerConfiguration().
    m_link->reportStatus(2, 2);
    QCOMPARE(m_link->count(QStringLiteral("requestOvenConfiguration")), 1);
    QCOMPARE(m_link->count(QStringLiteral("requestTunables")), 1);
    QVERIFY(!m_rig->model->isBooted());

    m_link->answerConfiguration();
    QCOMPARE(configured.count(), 1);
    QVERIFY(m_rig->model->isBooted());
    QCOMPARE(m_rig->initLog, ModelRig::initOrder());
    QVERIFY(m_rig->clockTimer->isActive());
    QVERIFY(!m_rig->clockTimer->isSingleShot());
    QCOMPARE(m_rig->clockTimer->interval(), 60000);
    QVERIFY(!m_rig->bootTimer->isActive());
    QCOMPARE(m_rig->errors->getErrorList().size(), 0);

    // After the boot: status reports, a late boot time-out and the
    // configuration read again (a save reads it back) start nothing anew.
    const int requests = m_link->count(QStringLiteral("requestTunables"));
    // Even turns report 0/0 and odd turns 2/2, three of each. The valid ones must not ask for the
    // configuration again, and the invalid ones must not raise an error now that the boot is over.
    for (int i = 0; i < 6; ++i)
        m_link->reportStatus(i % 2 ? 2 : 0, i % 2 ? 2 : 0);
    // fire() is expected to return false because the boot has stopped this timer, so a late
    // time-out has no way in.
    QVERIFY(!m_rig->bootTimer->fire());
    m_link->answerConfiguration();
    QCOMPARE(m_link->count(QStringLiteral("requestTunables")), requests);
    QCOMPARE(configured.count(), 1);
    QCOMPARE(m_rig->initLog, ModelRig::initOrder());
    QCOMPARE(m_rig->errors->getErrorList().size(), 0);
    QCOMPARE(countOf(err.text(), kNoIdmData), 0);
}

void TestModel::statusReports_data()
{
    QTest::addColumn<bool>("demoMode");
    QTest::addColumn<Reports>("reports");
    QTest::addColumn<bool>("requested");
    QTest::addColumn<bool>("booted");
    QTest::addColumn<int>("bootErrors");

    // Braces list the reports one by one, while parentheses repeat a value: Reports(5, 21) is five
    // reports of configuration 2 and tunables 1. Only 22, with both parts at 2, counts as valid.
    // Four invalid reports leave the boot waiting, the fifth ends it with an error.
    QTest::newRow("four invalid, then valid") << false << Reports {0, 0, 0, 0, 22} << true << false << 0;
    QTest::newRow("five invalid") << false << Reports {0, 0, 0, 0, 0} << false << true << 1;
    QTest::newRow("ten invalid: one boot, one error") << false << Reports(10, 0) << false << true << 1;
    QTest::newRow("configuration valid, tunables not") << false << Reports(5, 21) << false << true << 1;
    QTest::newRow("tunables valid, configuration not") << false << Reports(5, 12) << false << true << 1;
    // A valid report doesn't reset the count. The first 0 is try one, 22 sends the request, and
    // the four zeros after it are tries two to five, so the boot ends in an error although a
    // request is still unanswered.
    QTest::newRow("valid among invalid keeps counting") << false << Reports {0, 22, 0, 0, 0, 0} << true << true << 1;
    QTest::newRow("demo mode: tries not counted") << true << Reports(10, 0) << false << false << 0;
}

void TestModel::statusReports()
{
    QFETCH(bool, demoMode);
    QFETCH(Reports, reports);
    QFETCH(bool, requested);
    QFETCH(bool, booted);
    QFETCH(int, bootErrors);

    StderrCapture err;
    m_rig->setSetting(QStringLiteral("system.demoMode"), demoMode);
    m_rig->build();
    m_rig->model->start();
    // Splits the coded report again: 21 / 10 gives configuration status 2, and 21 % 10 gives
    // tunables status 1.
    for (int report : reports)
        m_link->reportStatus(report / 10, report % 10);

    QCOMPARE(m_link->count(QStringLiteral("requestTunables")) > 0, requested);
    QCOMPARE(m_rig->model->isBooted(), booted);
    QCOMPARE(m_rig->bootErrorCount(), bootErrors);
    QCOMPARE(countOf(err.text(), kNoIdmData), bootErrors);
    // A boot that ends in an error still runs the init() of all managers in the usual order, so
    // the panel comes up without a board configuration. While the boot is waiting, none of them
    // may have run.
    QCOMPARE(m_rig->initLog, booted ? ModelRig::initOrder() : QStringList());
    // A boot completed by counting needs no time-out any more.
    if (booted)
        QVERIFY(!m_rig->bootTimer->isActive());
}

void TestModel::demoModeWaitsForBootTimer()
{
    StderrCapture err;
    m_rig->setSetting(QStringLiteral("system.demoMode"), true);
    m_rig->build();
    m_rig->model->start();
    // Twenty invalid reports are four times what ends the boot on a real board. In demo mode they
    // change nothing, and only the boot timer can end the wait.
    for (int i = 0; i < 20; ++i)
        m_link->reportStatus(0, 0);
    QVERIFY(!m_rig->model->isBooted());
    QCOMPARE(m_rig->bootTimer->interval(), 300000);

    // The time-out takes the same way out as too many invalid reports: one boot error, one message
    // on stderr, then the managers' init() and the running clock.
    QVERIFY(m_rig->bootTimer->fire());
    QVERIFY(m_rig->model->isBooted());
    QCOMPARE(m_rig->initLog, ModelRig::initOrder());
    QCOMPARE(m_rig->bootErrorCount(), 1);
    QCOMPARE(countOf(err.text(), kNoIdmData), 1);
    QVERIFY(m_rig->clockTimer->isActive());
}

void TestModel::slowBoardIsWaitedFor()
{
    // The board reports a valid configuration and takes its time to send it.
    StderrCapture err;
    m_rig->build();
    m_rig->model->start();
    // Only the first of the eight valid reports sends a request; the other seven find it still
    // open. They aren't counted as failed tries either: eight invalid reports would have ended the
    // boot long before.
    for (int i = 0; i < 8; ++i)
        m_link->reportStatus(2, 2);
    // One request at a time; no time-out runs any more.
    QCOMPARE(m_link->count(QStringLiteral("requestOvenConfiguration")), 1);
    QCOMPARE(m_link->count(QStringLiteral("requestTunables")), 1);
    QVERIFY(!m_rig->bootTimer->isActive());
    QVERIFY(!m_rig->model->isBooted());

    m_link->answerConfiguration();
    QVERIFY(m_rig->model->isBooted());
    QCOMPARE(m_rig->initLog, ModelRig::initOrder());
    QCOMPARE(m_rig->bootErrorCount(), 0);
    QCOMPARE(countOf(err.text(), kNoIdmData), 0);
}

void TestModel::silentBoardEndsInBootError()
{
    // The board reports a valid configuration, then every read fails.
    StderrCapture err;
    m_rig->build();
    m_rig->model->start();
    // Runs one try short of the limit, each try being a valid report that sends the request and a
    // failed read that ends it. The last try is written out below the loop, so that the state just
    // before the limit can be checked: not booted, and no message yet.
    for (int i = 1; i < Q9Model::ConfigurationTries; ++i) {
        m_link->reportStatus(2, 2);
        m_link->failTunablesRead();
    }
    QVERIFY(!m_rig->model->isBooted());
    QCOMPARE(countOf(err.text(), kNoIdmData), 0);
    m_link->reportStatus(2, 2);
    m_link->failTunablesRead();
    // One request per try and none beyond. It holds only if each failure frees the model to ask
    // again on the next report, and if the last failure ends the boot without another request.
    QCOMPARE(m_link->count(QStringLiteral("requestTunables")), Q9Model::ConfigurationTries);
    QVERIFY(m_rig->model->isBooted());
    QCOMPARE(m_rig->initLog, ModelRig::initOrder());
    QCOMPARE(m_rig->bootErrorCount(), 1);
    QCOMPARE(countOf(err.text(), kNoIdmData), 1);

    // Whatever comes after changes nothing.
    m_link->failTunablesRead();
    // An answer that arrives after the boot error is too late to count: the managers have been
    // initialised, and running their init() a second time would be wrong.
    m_link->answerConfiguration();
    QCOMPARE(m_rig->initLog, ModelRig::initOrder());
    QCOMPARE(m_rig->bootErrorCount(), 1);
    QCOMPARE(countOf(err.text(), kNoIdmData), 1);
}

void TestModel::failedRequestIsRetried_data()
{
    QTest::addColumn<bool>("tunablesFailed");
    QTest::addColumn<int>("requestsAfterFailure");
    // The tunables are read last: their failure ends the request.
    QTest::newRow("tunables read failed: asked again") << true << 2;
    // The tunables read is still on its way: no second request yet.
    QTest::newRow("configuration read failed: still waiting") << false << 1;
}

void TestModel::failedRequestIsRetried()
{
    QFETCH(bool, tunablesFailed);
    QFETCH(int, requestsAfterFailure);

    StderrCapture err;
    m_rig->build();
    m_rig->model->start();
    m_link->reportStatus(2, 2);
    if (tunablesFailed)
        m_link->failTunablesRead();
    else
        m_link->failConfigRead();
    // Two reports tell a single retry from one retry per report. After a failed tunables read the
    // first report sends request number two and the second finds it open, so the count stays at 2.
    // After a failed configuration read both find the first request open, so it stays at 1.
    m_link->reportStatus(2, 2);
    m_link->reportStatus(2, 2);
    QCOMPARE(m_link->count(QStringLiteral("requestTunables")), requestsAfterFailure);
    QCOMPARE(m_link->count(QStringLiteral("requestOvenConfiguration")), requestsAfterFailure);

    m_link->answerConfiguration();
    QVERIFY(m_rig->model->isBooted());
    // A failed read that is made good by a later answer leaves no trace in the error list; only
    // running out of tries does.
    QCOMPARE(m_rig->errors->getErrorList().size(), 0);
    QCOMPARE(countOf(err.text(), kNoIdmData), 0);
}

void TestModel::clockSendsDateTimeEveryMinute()
{
    boot();
    // Drops the handshake, which holds a sendDateTime of its own. What remains must be exactly one
    // entry per tick, so the clock sends nothing besides the time.
    m_link->calls.clear();
    QVERIFY(m_rig->clockTimer->fire());
    QVERIFY(m_rig->clockTimer->fire());
    QCOMPARE(m_link->calls, QStringList({QStringLiteral("sendDateTime"), QStringLiteral("sendDateTime")}));
    QVERIFY(qAbs(m_link->lastDateTime.secsTo(QDateTime::currentDateTime())) <= 2);
    QVERIFY(m_rig->clockTimer->isActive());
}

void TestModel::firstScreen_data()
{
    QTest::addColumn<QVariant>("mode");        // the quick-start mode "sprg.mode"
    QTest::addColumn<int>("recent");           // "ws/mode"; -1: no file
    QTest::addColumn<QString>("interrupted");  // what a power loss left: "manual", "quick", "cleaning", ...
    QTest::addColumn<int>("screen");
    QTest::addColumn<QStringList>("modesSent");
    QTest::addColumn<QString>("resumed");      // what runs again: "manual", "quick", "cleaning" or nothing

    using S = Q9ScreenSwitcher;
    const QStringList cooking {QStringLiteral("sendOperatingMode 0")};
    const QStringList main {QStringLiteral("sendOperatingMode 3")};
    const QStringList cleaning {QStringLiteral("sendOperatingMode 1")};
    const QString none;
    QTest::newRow("1: quick start") << QVariant(1) << -1 << none << int(S::Sprindo) << cooking << none;
    QTest::newRow("2: automated quick start") << QVariant(2) << -1 << none << int(S::SprindoAutomated) << cooking
                                              << none;
    QTest::newRow("3: cooking") << QVariant(3) << -1 << none << int(S::Cooking) << cooking << none;
    QTest::newRow("4: main") << QVariant(4) << -1 << none << int(S::Main) << main << none;
    // No screen of its own: the screen stays, the board hears main-screen mode.
    QTest::newRow("0: unchanged") << QVariant(0) << -1 << none << -1 << main << none;
    QTest::newRow("5: unchanged") << QVariant(5) << -1 << none << -1 << main << none;
    QTest::newRow("-1: unchanged") << QVariant(-1) << -1 << none << -1 << main << none;
    QTest::newRow("not set: unchanged") << QVariant() << -1 << none << -1 << main << none;
    // The recently used mode.
    QTest::newRow("1, used automated") << QVariant(1) << 2 << none << int(S::Sprindo) << cooking << none;
    // With quick-start mode 3 or 4 the recently used mode decides: 1 leads to Sprindo, 2 to
    // SprindoAutomated, and 0 keeps the screen of the mode itself. Mode 1 ignores the file, as the
    // row above shows with a 2 in it.
    QTest::newRow("3, used manual") << QVariant(3) << 0 << none << int(S::Cooking) << cooking << none;
    QTest::newRow("3, used quick start") << QVariant(3) << 1 << none << int(S::Sprindo) << cooking << none;
    QTest::newRow("3, used automated") << QVariant(3) << 2 << none << int(S::SprindoAutomated) << cooking << none;
    QTest::newRow("4, used manual") << QVariant(4) << 0 << none << int(S::Main) << main << none;
    QTest::newRow("4, used quick start") << QVariant(4) << 1 << none << int(S::Sprindo) << cooking << none;
    QTest::newRow("4, used automated") << QVariant(4) << 2 << none << int(S::SprindoAutomated) << cooking << none;
    // Unlike the modes without a screen, an unknown recent mode also keeps the board from hearing
    // anything: the list of modes sent is empty, where mode 0 still sends 3.
    QTest::newRow("4, unknown mode used") << QVariant(4) << 7 << none << -1 << QStringList() << none;
    QTest::newRow("0, used quick start") << QVariant(0) << 1 << none << -1 << main << none;
    // A cooking warm start decides before the quick-start mode.
    QTest::newRow("manual cooking") << QVariant(0) << 0 << "manual" << int(S::Cooking) << cooking << "manual";
    // Mode 1 and the recent mode 1 both point to Sprindo, but the interrupted manual cooking wins
    // and brings up Cooking.
    QTest::newRow("manual cooking, mode 1") << QVariant(1) << 1 << "manual" << int(S::Cooking) << cooking
                                            << "manual";
    QTest::newRow("quick start, used quick start") << QVariant(4) << 1 << "quick" << int(S::Sprindo) << cooking
                                                   << "quick";
    QTest::newRow("quick start, used manual") << QVariant(0) << 0 << "quick" << int(S::Sprindo) << cooking
                                              << "quick";
    // For an interrupted quick start the recent mode picks between the two screens: 2 gives
    // SprindoAutomated, while 0 and 1 give Sprindo. The quick-start mode has no say in it.
    QTest::newRow("quick start, used automated") << QVariant(1) << 2 << "quick" << int(S::SprindoAutomated)
                                                 << cooking << "quick";
    // An interrupted cleaning comes after the quick-start screen.
    QTest::newRow("cleaning") << QVariant(0) << 0 << "cleaning" << int(S::Cleaning) << main + cleaning
                              << "cleaning";
    // Two modes are sent, in this order: 0 for the quick-start screen, then 1 for the cleaning
    // that replaces it. The recently used quick start is also why the cleaning comes up on
    // SprindoCleaning and not on Cleaning.
    QTest::newRow("cleaning, used quick start") << QVariant(1) << 1 << "cleaning" << int(S::SprindoCleaning)
                                                << cooking + cleaning << "cleaning";
    // Both interrupted: only the cleaning runs again.
    QTest::newRow("cleaning and manual cooking") << QVariant(3) << 0 << "cleaning manual" << int(S::Cleaning)
                                                 << cleaning << "cleaning";
    // With a cooking record present the quick-start screen is skipped, so only the cleaning mode
    // is sent. Without the record, mode 1 would have sent 0 first, as in the row "cleaning, used
    // quick start". The record itself isn't resumed and must be gone after the boot.
    QTest::newRow("cleaning and quick start") << QVariant(1) << 1 << "cleaning quick" << int(S::SprindoCleaning)
                                              << cleaning << "cleaning";
}

// Has to run before the rig is built, since the warm-start record is looked for during build().
// The text is searched for words, so "cleaning manual" writes both sets of files. A text naming no
// cooking returns before the cookbook is written, and an empty one writes nothing.
void TestModel::writePowerLoss(const QString& interrupted)
{
    TestWorkDir& work = m_rig->work;
    const QDateTime now = QDateTime::currentDateTime();
    if (interrupted.contains(QLatin1String("cleaning"))) {
        // The oven of the cleaning tests, with its program of one step.
        m_link->boardConfig = ProfileFiles::fakeOven();
        QVERIFY(ProfileFiles::write(QStringLiteral("e2l11011.mld"), ProfileFiles::program({ProfileFiles::ProfileStep()})));
        QVERIFY(ProfileFiles::write(QStringLiteral("fe1011.cln"), ProfileFiles::program({ProfileFiles::ProfileStep()})));
        QVERIFY(work.write(QStringLiteral("ws/cln"), "4\n0\n0\n{job-c}\n"));
    }
    // The step began 100 seconds ago in a recipe of 600 seconds, so there is cooking time left to
    // resume. The two kinds of cooking differ in the state number, the record file and the date
    // format.
    if (interrupted.contains(QLatin1String("manual"))) {
        QVERIFY(work.write(QStringLiteral("ws/wsi/wsi"), "state=1\n"));
        QVERIFY(work.write(QStringLiteral("ws/wsi/individual"),
                           "finished=false\njobId={job-1}\nstartStep="
                               + now.addSecs(-100).toString(Qt::ISODate).toUtf8() + "\nstepIndex=0\n"));
    } else if (interrupted.contains(QLatin1String("quick"))) {
        QVERIFY(work.write(QStringLiteral("ws/wsi/wsi"), "state=2\n"));
        QVERIFY(work.write(QStringLiteral("ws/wsi/sprg"),
                           "t1f=false\nt1r=r-1\nt1s=" + now.addSecs(-100).toString(QStringLiteral("yyyyMMdd-hhmmss")).toUtf8()
                               + "\nt1st=0\n"));
    } else {
        return;
    }
    Cookbook book;
    Recipe recipe = timedRecipe(QStringLiteral("r-1"), 600);
    // The quick-start record refers to its recipe as r-1 in t1r. Here that text is the recipe's
    // name, while its ID is 0; for manual cooking the recipe keeps r-1 as both.
    if (interrupted.contains(QLatin1String("quick"))) {
        recipe.setID(QStringLiteral("0"));
        recipe.setName(QStringLiteral("r-1"));
    }
    book.addRecipe(new Recipe(recipe));
    SQLiteCookbookImportExport writer;
    QVERIFY(writer.exportCookbook(work.filePath(QStringLiteral("ws/wscb")), &book));
    QVERIFY(work.write(QStringLiteral("ws/wsts"), " "));
    // The file time can only be set on an open file, and only after the content is written,
    // because writing would move it back to now. ReadWrite keeps the content, where WriteOnly
    // alone would empty the file. Set to 30 seconds ago, it lies after the step's start 100
    // seconds ago, which leaves about 70 seconds of cooking before the interruption.
    QFile ticker(work.filePath(QStringLiteral("ws/wsts")));
    QVERIFY(ticker.open(QIODevice::ReadWrite));
    QVERIFY(ticker.setFileTime(now.addSecs(-30), QFileDevice::FileModificationTime));
}

void TestModel::firstScreen()
{
    QFETCH(QVariant, mode);
    QFETCH(int, recent);
    QFETCH(QString, interrupted);
    QFETCH(int, screen);
    QFETCH(QStringList, modesSent);
    QFETCH(QString, resumed);

    // An invalid QVariant leaves the setting out altogether, so the row "not set" tests a missing
    // key and not an empty value.
    if (mode.isValid())
        m_rig->setSetting(QStringLiteral("sprg.mode"), mode);
    if (recent >= 0)
        QVERIFY(m_rig->work.write(QStringLiteral("ws/mode"), QByteArray::number(recent)));
    writePowerLoss(interrupted);
    m_link->boardTunables.setBrownoutRecoveryTime(600);
    m_rig->build();
    QSignalSpy manual(m_rig->individual, &IndividualCookingManager::cookingWarmstarted);
    QSignalSpy quick(m_rig->parallel, &ParallelCookingManager::cookingWarmstarted);
    m_rig->model->start();
    m_link->reportStatus(2, 2);
    // Cleared between the status report and the answer, so the modes compared below are those sent
    // while the boot completes.
    m_link->calls.clear();
    m_link->answerConfiguration();
    QVERIFY(m_rig->model->isBooted());
    QCOMPARE(m_rig->switcher->getScreen(), screen);
    QCOMPARE(m_link->callsTo(QStringLiteral("sendOperatingMode")), modesSent);
    // The managers were ready before the first screen was chosen.
    QCOMPARE(m_rig->initLog, ModelRig::initOrder());

    QCOMPARE(!manual.isEmpty(), resumed == QLatin1String("manual"));
    QCOMPARE(m_rig->individual->isWarmstart(), resumed == QLatin1String("manual"));
    QCOMPARE(!quick.isEmpty(), resumed == QLatin1String("quick"));
    QCOMPARE(m_rig->parallel->isWarmstart(), resumed == QLatin1String("quick"));
    // The signal and the warm-start flag alone would also pass with empty trays, so this makes
    // sure that the recipe is back in the first one.
    if (resumed == QLatin1String("quick"))
        QVERIFY(!m_rig->parallel->getTrayList().first().isEmpty());
    // A cleaning isn't continued within the boot itself. The running resume timer is the sign that
    // it will be.
    QCOMPARE(m_rig->cleaningResumeTimer->isActive(), resumed == QLatin1String("cleaning"));
    // A cooking that was not taken back leaves no record behind.
    QCOMPARE(m_rig->warmstart->isDetected(), resumed == QLatin1String("manual") || resumed == QLatin1String("quick"));
}

// A detected error discards a cooking record; before the boot it also ends
// the panel's wait for the resume.
void TestModel::detectedErrorDiscardsWarmstart()
{
    writePowerLoss(QStringLiteral("manual"));
    m_rig->build();
    // The record is found while the rig is built, before start(). An error that comes in before
    // the boot therefore already has something to discard.
    QVERIFY(m_rig->warmstart->isDetected());
    QSignalSpy manual(m_rig->individual, &IndividualCookingManager::cookingWarmstarted);
    m_rig->errors->createError(3, 1, 0, 0);
    QVERIFY(!m_rig->warmstart->isDetected());
    // The signal is sent although nothing was resumed: it is what the panel waits for, and without
    // it that wait wouldn't end. The boot below then finishes as if there had been no record.
    QCOMPARE(manual.size(), 1);
    m_rig->model->start();
    m_link->reportStatus(2, 2);
    m_link->answerConfiguration();
    QVERIFY(m_rig->model->isBooted());
    QCOMPARE(m_rig->switcher->getScreen(), -1);
    QVERIFY(!m_rig->individual->isWarmstart());
}

// The error text holds the four numbers of createError() in order, separated by dots. The test
// splits it and passes them on one by one.
void TestModel::errorWhileCookingDiscardsOnlyWhatItEnds_data()
{
    QTest::addColumn<QString>("cooking"); // "manual" or "quick"
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("recordKept");

    // The cloud agent out of contact limits automated cooking only.
    QTest::newRow("manual, cloud agent silent") << "manual" << "40.99.1.0" << true;
    QTest::newRow("quick start, cloud agent silent") << "quick" << "40.99.1.0" << true;
    // Ends the cooking.
    QTest::newRow("manual, an error that stops cooking") << "manual" << "3.0.0.0" << false;
    QTest::newRow("quick start, an error that stops cooking") << "quick" << "3.0.0.0" << false;
}

// After the boot, an error discards the running cooking's warm-start record
// only when it ends that cooking.
void TestModel::errorWhileCookingDiscardsOnlyWhatItEnds()
{
    QFETCH(QString, cooking);
    QFETCH(QString, error);
    QFETCH(bool, recordKept);

    boot();
    // Which errors limit cooking, as the application registers them.
    StandardLimiters::registerWith(m_rig->errors);
    setDoorOpen(false);
    Recipe recipe = timedRecipe(QStringLiteral("A"), 600);
    if (cooking == QLatin1String("manual")) {
        m_rig->switcher->setScreen(Q9ScreenSwitcher::Cooking);
        m_rig->individual->setRecipe(&recipe);
        m_rig->individual->startCooking();
    } else {
        m_rig->switcher->setScreen(Q9ScreenSwitcher::Sprindo);
        QVERIFY(m_rig->parallel->addRecipe(recipe, 1));
        m_rig->parallel->startCooking();
    }
    // State 5 from the board confirms that cooking runs. The record must exist by now, or the
    // check after the error couldn't tell a discarded record from one that was never written.
    boardCookingState(5);
    QVERIFY(m_rig->warmstart->isDetected());
    QCOMPARE(m_rig->warmstart->isSprindo(), cooking == QLatin1String("quick"));

    // Forgets the steps that started the cooking. Any step recorded from here on was caused by the
    // error, so an empty list means that the oven was left alone.
    m_link->steps.clear();
    const QStringList codes = error.split(QLatin1Char('.'));
    m_rig->errors->createError(codes[0].toInt(), codes[1].toInt(), codes[2].toInt(), codes[3].toInt());
    QCOMPARE(m_rig->warmstart->isDetected(), recordKept);
    // What ends the cooking stops the oven; anything else leaves it cooking.
    QCOMPARE(m_link->steps.isEmpty(), recordKept);
}

void TestModel::staleRecordIsCleared_data()
{
    // State 1 names a manual cooking and state 2 a quick start, the same numbers writePowerLoss()
    // puts into this file.
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<QString>("recipes"); // "none": no file; "empty": a cookbook without recipes

    QTest::newRow("manual cooking, no recipe file") << QByteArray("1") << "none";
    QTest::newRow("manual cooking, no recipe in the file") << QByteArray("1") << "empty";
    QTest::newRow("quick start, no recipe file") << QByteArray("2") << "none";
}

// A record that names a cooking but holds no recipe resumes nothing: it is
// cleared before the panel publishes whether it resumes, and the boot ends
// on the usual first screen without a cooking step; the next boot finds
// nothing either.
void TestModel::staleRecordIsCleared()
{
    QFETCH(QByteArray, state);
    QFETCH(QString, recipes);

    QVERIFY(m_rig->work.write(QStringLiteral("ws/wsi/wsi"), "state=" + state + "\n"));
    QVERIFY(m_rig->work.write(QStringLiteral("ws/wsi/individual"),
                              "finished=false\njobId={job-1}\nstartStep="
                                  + QDateTime::currentDateTime().addSecs(-100).toString(Qt::ISODate).toUtf8()
                                  + "\nstepIndex=0\n"));
    QVERIFY(m_rig->work.write(QStringLiteral("ws/wsts"), " "));
    if (recipes == QLatin1String("empty")) {
        Cookbook book;
        SQLiteCookbookImportExport writer;
        QVERIFY(writer.exportCookbook(m_rig->work.filePath(QStringLiteral("ws/wscb")), &book));
    }
    // Allows a long interruption, as firstScreen() does, so that the missing recipe and not the
    // elapsed time is what makes the record useless.
    m_link->boardTunables.setBrownoutRecoveryTime(600);
    m_rig->build();
    // What the application publishes to the page while it boots.
    QVERIFY(!m_rig->warmstart->isDetected());
    QSignalSpy manual(m_rig->individual, &IndividualCookingManager::cookingWarmstarted);
    m_rig->model->start();
    m_link->reportStatus(2, 2);
    m_link->calls.clear();
    m_link->answerConfiguration();
    QVERIFY(m_rig->model->isBooted());
    QCOMPARE(m_rig->switcher->getScreen(), -1);
    QCOMPARE(m_link->callsTo(QStringLiteral("sendOperatingMode")), QStringList{QStringLiteral("sendOperatingMode 3")});
    QCOMPARE(m_link->count(QStringLiteral("sendStep")), 0);
    QVERIFY(m_link->steps.isEmpty());
    QVERIFY(!m_rig->individual->isWarmstart());
    QVERIFY(!m_rig->parallel->isWarmstart());
    QVERIFY(!m_rig->warmstart->isDetected());
    // These three checks are what the next boot would find: a state of 0, no cookbook and no time
    // file.
    QCOMPARE(m_rig->work.read(QStringLiteral("ws/wsi/wsi")), QByteArray("state=0\n"));
    QVERIFY(!m_rig->work.exists(QStringLiteral("ws/wscb")));
    QVERIFY(!m_rig->work.exists(QStringLiteral("ws/wsts")));
}

void TestModel::operatingModeFollowsScreen_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("mode"); // -1: none sent

    using S = Q9ScreenSwitcher;
    QTest::newRow("main") << int(S::Main) << 3;
    QTest::newRow("cooking") << int(S::Cooking) << 0;
    QTest::newRow("retherm") << int(S::Retherm) << 0;
    QTest::newRow("quick start") << int(S::Sprindo) << 0;
    QTest::newRow("automated quick start") << int(S::SprindoAutomated) << 0;
    QTest::newRow("cleaning") << int(S::Cleaning) << 1;
    QTest::newRow("quick-start cleaning") << int(S::SprindoCleaning) << 1;
    QTest::newRow("brevante cleaning") << int(S::BrevanteCleaning) << 1;
    QTest::newRow("settings") << int(S::Settings) << 4;
    QTest::newRow("service") << int(S::Service) << 2;
    QTest::newRow("cookbook: unchanged") << int(S::Cookbook) << -1;
    QTest::newRow("general settings: unchanged") << int(S::GeneralSettings) << -1;
    QTest::newRow("logbook: unchanged") << int(S::Logbook) << -1;
    QTest::newRow("help: unchanged") << int(S::Help) << -1;
    QTest::newRow("shutdown: unchanged") << int(S::Shutdown) << -1;
}

void TestModel::operatingModeFollowsScreen()
{
    QFETCH(int, screen);
    QFETCH(int, mode);
    // The wiring holds from construction on: the root QML sets the main
    // screen before the boot starts.
    m_rig->build();
    // From a screen of its own, so that every row is a change.
    m_rig->switcher->setScreen(Q9ScreenSwitcher::TestWindow);
    m_link->calls.clear();

    m_rig->switcher->setScreen(screen);
    // Rows with -1 expect an empty list. Such a screen sends no mode at all, so the board stays in
    // the one it had; entering the cookbook, for instance, doesn't end the cooking mode.
    const QStringList expected = mode < 0 ? QStringList() : QStringList {QStringLiteral("sendOperatingMode %1").arg(mode)};
    QCOMPARE(m_link->callsTo(QStringLiteral("sendOperatingMode")), expected);
    // The oven object must agree with what was sent. This is skipped for -1, where it just keeps
    // its earlier mode.
    if (mode >= 0)
        QCOMPARE(int(m_rig->oven->getOperatingMode()), mode);
}

void TestModel::shutdownRequestShowsShutdownScreen()
{
    boot();
    m_rig->switcher->setScreen(Q9ScreenSwitcher::Cooking);
    // The third argument carries the shutdown request, which the other tests leave out. It
    // replaces the screen even while Cooking is shown.
    m_link->reportStatus(2, 2, 1);
    QCOMPARE(m_rig->switcher->getScreen(), int(Q9ScreenSwitcher::Shutdown));
    // The acknowledgement goes out on the manager's own timer.
    QVERIFY(m_rig->shutdownTimer->fire());
    QCOMPARE(m_link->count(QStringLiteral("sendReadyToShutdown")), 1);
}

void TestModel::recipeChosenInCookbook_data()
{
    QTest::addColumn<int>("loadedAlgo");
    QTest::addColumn<int>("chosenAlgo");
    QTest::addColumn<int>("screen");

    // Only algorithm 4 leads to Retherm here. The second row loads 4 and chooses 3 and still
    // expects Retherm, because the screen is picked while the old recipe is in place.
    QTest::newRow("a cooking recipe loaded: cooking") << 3 << 3 << int(Q9ScreenSwitcher::Cooking);
    QTest::newRow("a retherm recipe loaded: retherm") << 4 << 3 << int(Q9ScreenSwitcher::Retherm);
    QTest::newRow("by the recipe loaded so far, not the one chosen") << 2 << 5 << int(Q9ScreenSwitcher::Cooking);
}

void TestModel::recipeChosenInCookbook()
{
    QFETCH(int, loadedAlgo);
    QFETCH(int, chosenAlgo);
    QFETCH(int, screen);
    boot();
    auto* chosen = new Recipe(Recipe::createSingleStep(chosenAlgo, 13000, 600, 3, 0));
    chosen->setName(QStringLiteral("Chosen"));
    QVERIFY(m_rig->cookbook->getCurrentCookbook()->addRecipe(chosen));
    Recipe loaded = Recipe::createSingleStep(loadedAlgo, 13000, 600, 3, 0);
    m_rig->individual->setRecipe(&loaded);

    // The screen changes first, then the recipe is loaded.
    int algoAtScreenChange = -1;
    connect(m_rig->switcher, &BaseScreenSwitcher::screenChanged, this,
            [&] { algoAtScreenChange = m_rig->individual->getFirstStepAlgo(); });
    emit m_rig->cookbook->recipeSelected(chosen->getID());
    QCOMPARE(m_rig->switcher->getScreen(), screen);
    // Proves the order: at the moment of the screen change the old recipe's algorithm was still in
    // place. Loading first would show chosenAlgo here in the rows where the two differ.
    QCOMPARE(algoAtScreenChange, loadedAlgo);
    QCOMPARE(m_rig->individual->getRecipeName(), QStringLiteral("Chosen"));
    QCOMPARE(m_rig->individual->getFirstStepAlgo(), chosenAlgo);
}

void TestModel::recipeChosenWhileCooking_data()
{
    QTest::addColumn<int>("runningAlgo");
    QTest::addColumn<QString>("run");   // how far the running cooking is
    QTest::addColumn<int>("screen");    // the page the cook comes back to
    QTest::addColumn<bool>("refused");

    const int cooking = Q9ScreenSwitcher::Cooking;
    QTest::newRow("cooking") << 2 << "cooking" << cooking << true;
    QTest::newRow("a retherm cooking") << 4 << "cooking" << int(Q9ScreenSwitcher::Retherm) << true;
    QTest::newRow("preheating") << 2 << "preheat" << cooking << true;
    // Between the panel's command and the board's first report there is no board state to go by,
    // yet the recipe must be refused already. The test reaches this gap by leaving out
    // boardCookingState(3).
    QTest::newRow("a pre-step the board has not reported yet") << 2 << "preheat sent" << cooking << true;
    // State 10 alone doesn't free the panel. Until the cook confirms the end, the finished recipe
    // stays loaded and a new one is refused.
    QTest::newRow("finished, the end not yet confirmed") << 2 << "finished" << cooking << true;
    // The control: once the cooking is over the chosen recipe is loaded.
    QTest::newRow("stopped") << 2 << "stopped" << cooking << false;
}

// A recipe chosen in the cookbook while a manual cooking is under way: the
// panel goes back to that cooking, whose recipe stays what the oven cooks
// (nothing reaches the board), and the cook is told why.
void TestModel::recipeChosenWhileCooking()
{
    QFETCH(int, runningAlgo);
    QFETCH(QString, run);
    QFETCH(int, screen);
    QFETCH(bool, refused);
    boot();
    auto* rolls = new Recipe(Recipe::createSingleStep(3, 18000, 1080, 3, 0));
    rolls->setName(QStringLiteral("Bread rolls"));
    QVERIFY(m_rig->cookbook->getCurrentCookbook()->addRecipe(rolls));
    Recipe chicken = Recipe::createSingleStep(runningAlgo, 19000, 3600, 3, 0);
    chicken.setName(QStringLiteral("Roast chicken"));
    m_rig->individual->setRecipe(&chicken);

    // Board states: 3 preheat, 5 cooking, 10 finished, 0 stopped.
    IndividualCookingManager* individual = m_rig->individual;
    if (run.startsWith(QLatin1String("preheat"))) {
        individual->startPreheatCooldown();
        if (run == QLatin1String("preheat"))
            boardCookingState(3);
    } else {
        individual->startCooking();
        boardCookingState(5);
        if (run == QLatin1String("finished"))
            boardCookingState(10);
        if (run == QLatin1String("stopped")) {
            individual->stopCooking();
            boardCookingState(0);
        }
    }
    m_rig->switcher->setScreen(Q9ScreenSwitcher::Cookbook);
    // The cooking mode the board cooks in (the first record sent).
    const quint16 process = m_link->steps.isEmpty() ? 0 : m_link->steps.first().word(0);
    m_link->steps.clear();
    QSignalSpy refusals(individual, &IndividualCookingManager::recipeLoadRefused);

    emit m_rig->cookbook->recipeSelected(rolls->getID());
    QCOMPARE(m_rig->switcher->getScreen(), screen);
    QCOMPARE(refusals.size(), refused ? 1 : 0);
    const QString shown = refused ? QStringLiteral("Roast chicken") : QStringLiteral("Bread rolls");
    QCOMPARE(individual->getRecipeName(), shown);
    // The two recipes differ in temperature, 19000 against 18000, so this shows which one is
    // really loaded and not just whose name is displayed.
    QCOMPARE(individual->getRecipe()->getFirstTemperature(), refused ? 19000 : 18000);
    QCOMPARE(m_link->steps.size(), 0);
    if (!refused)
        return;
    // What the cook changes goes into the running cooking's step.
    QCOMPARE(m_rig->cooking->getCurrentRecipe()->getName(), QStringLiteral("Roast chicken"));
    individual->setTemperature(18500);
    // The step is checked only for plain cooking with algorithm 2. There the change must send
    // exactly one step, with the mode in word 0 as before and the new temperature 18500 in word 2.
    if (run == QLatin1String("cooking") && runningAlgo == 2) {
        QCOMPARE(m_link->steps.size(), 1);
        QCOMPARE(m_link->steps.first().word(0), process);
        QCOMPARE(m_link->steps.first().word(2), quint16(18500));
    }
}

// Emits the managers' signals by hand, so no cooking runs and only the wiring to the notifications
// and the busy task is tested. The buzzer signal carries true for on and false for off, and last()
// looks at the latest one.
void TestModel::manualCookingAlertsAndBusy()
{
    boot();
    TaskNotification* tasks = m_rig->model->getTaskNotification();
    QSignalSpy buzzer(m_rig->notifications, &NotificationManager::signalTowerBuzzerRequested);
    QVERIFY(!tasks->isBusy());

    // A pre-step keeps the device busy; its end calls the cook.
    emit m_rig->individual->prestepStarted();
    QVERIFY(tasks->isBusy());
    emit m_rig->individual->prestepFinished();
    QCOMPARE(buzzer.size(), 1);
    QCOMPARE(buzzer.last().first().toBool(), true);
    emit m_rig->individual->prestepFinishedConfirmed();
    QCOMPARE(buzzer.last().first().toBool(), false);
    // A stopped pre-step ends the busy time.
    emit m_rig->individual->cookingCanceled();
    QVERIFY(!tasks->isBusy());

    emit m_rig->individual->cookingStarted();
    QVERIFY(tasks->isBusy());
    emit m_rig->individual->cookingFinished();
    QCOMPARE(buzzer.last().first().toBool(), true);
    emit m_rig->individual->cookingFinishedConfirmed();
    QCOMPARE(buzzer.last().first().toBool(), false);
    QVERIFY(!tasks->isBusy());

    // A shelf timer that ran out sounds the notice (no buzzer) until it is
    // confirmed: the end of the alert switches the buzzer off once more.
    buzzer.clear();
    // A finished shelf timer sends no buzzer signal, but its confirmation sends one with false.
    // The count therefore goes from 0 to 1 without the buzzer ever having been switched on.
    emit m_rig->trays->trayFinished(2);
    QCOMPARE(buzzer.size(), 0);
    emit m_rig->trays->trayFinishConfirmed(2);
    QCOMPARE(buzzer.size(), 1);
    QCOMPARE(buzzer.last().first().toBool(), false);
}

void TestModel::setDoorOpen(bool open)
{
    SibAdapter::Inputs inputs;
    // The bit is set while the door is closed, so an open door is a 0 in word 18. Each call starts
    // from a fresh set of inputs in which only this word is filled in.
    inputs.setWord(18, open ? 0 : 0x0002);
    emit m_link->inputsReceived(inputs);
}

void TestModel::boardCookingState(int state)
{
    SibAdapter::CookingProcessStatus status;
    // Word 0 is the cooking state. The tests use 3 for preheating, 5 for cooking, 7 for the end of
    // a pre-step, 10 for finished and 0 for stopped.
    status.setWord(0, quint16(state));
    emit m_link->cookingInfoReceived(status);
}

void TestModel::finishedTrayPlaysRecipeReady_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("cooking resumed after a door opening stops the sound") << false;
    QTest::newRow("the confirmed finish stops the sound") << true;
}

void TestModel::finishedTrayPlaysRecipeReady()
{
    QFETCH(bool, confirm);
    // Both this and the held player have to be set before boot(), which builds the rig. The hold
    // keeps the sound playing, so that there is something to stop later.
    m_rig->realSound = true;
    // The stand-in player plays until the sound is stopped.
    m_rig->commands.setHold(QStringLiteral("aplay"), true);
    boot();
    m_rig->switcher->setScreen(Q9ScreenSwitcher::Sprindo);
    setDoorOpen(false);
    QSignalSpy buzzer(m_rig->notifications, &NotificationManager::signalTowerBuzzerRequested);
    ParallelCookingManager* parallel = m_rig->parallel;
    QVERIFY(parallel->addRecipe(timedRecipe(QStringLiteral("A"), 600), 0));
    QVERIFY(parallel->addRecipe(timedRecipe(QStringLiteral("B"), 1200), 1));
    parallel->startCooking();
    QVERIFY(m_rig->commands.callLines(QStringLiteral("aplay")).isEmpty());

    // The first tray is done: the recipe-ready sound and the buzzer.
    m_rig->cookingClock.advance(700);
    QVERIFY(m_rig->trayTimer->fire());
    // The player is started as a separate command, so its call may show up a little later and is
    // waited for. The buzzer signals come within the call and are compared directly.
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->commands.callLines(QStringLiteral("aplay")),
                              QStringList({QStringLiteral("-q sounds/finishAlarm.wav")}), StateWaitMs);
    QCOMPARE(buzzer.count(), 1);
    QCOMPARE(buzzer.last().at(0).toBool(), true);

    // A second step of 700 brings the clock to 1400, past B's 1200, so everything is done and
    // opening the door confirms the finish. Without that step B is still cooking: opening the door
    // changes nothing yet, and only closing it again, which resumes B, ends the alert.
    if (confirm) {
        m_rig->cookingClock.advance(700);
        QVERIFY(m_rig->trayTimer->fire());
        QCOMPARE(buzzer.count(), 1);
        setDoorOpen(true);
    } else {
        setDoorOpen(true);
        QCOMPARE(buzzer.count(), 1);
        setDoorOpen(false);
    }
    QCOMPARE(buzzer.count(), 2);
    QCOMPARE(buzzer.last().at(0).toBool(), false);
    // After the confirmed finish nothing runs any more. In the other row tray B is still cooking,
    // so the device must stay busy although the sound has stopped.
    QCOMPARE(m_rig->model->isDeviceBusy(), !confirm);
}

void TestModel::parallelCookingIsBusy_data()
{
    QTest::addColumn<QString>("begin");
    QTest::addColumn<QString>("end");

    QTest::newRow("the preparation until its pre-step ends") << "prepare" << "prestep done";
    QTest::newRow("the preparation until it is stopped") << "prepare" << "stop preparation";
    QTest::newRow("cooking until it is canceled") << "start" << "cancel";
    QTest::newRow("cooking until the last tray is canceled") << "start" << "cancel tray";
    QTest::newRow("cooking until an error interrupts it") << "start" << "error";
    QTest::newRow("cooking until the finish is confirmed") << "start" << "confirm";
}

void TestModel::parallelCookingIsBusy()
{
    QFETCH(QString, begin);
    QFETCH(QString, end);
    boot();
    // Which errors limit cooking, as the application registers them.
    StandardLimiters::registerWith(m_rig->errors);
    // The quick-start screen is set before cooking begins, as on the real way into a quick start,
    // and the door is closed so that cooking can run.
    m_rig->switcher->setScreen(Q9ScreenSwitcher::Sprindo);
    setDoorOpen(false);
    ParallelCookingManager* parallel = m_rig->parallel;
    QVERIFY(!m_rig->model->isDeviceBusy());

    if (begin == QLatin1String("prepare")) {
        parallel->prepareForCooking();
        boardCookingState(3);
    } else {
        // Only one tray is filled, so canceling tray 2 cancels the last one and has to end the
        // whole cooking. With a second recipe the device would rightly stay busy.
        QVERIFY(parallel->addRecipe(timedRecipe(QStringLiteral("A"), 600), 2));
        parallel->startCooking();
        boardCookingState(5);
    }
    QVERIFY(m_rig->model->isDeviceBusy());
    // A tray finishing is no end yet.
    if (end == QLatin1String("confirm")) {
        // Exactly the recipe's 600 seconds, so this also covers the edge: a tray counts as
        // finished once its time is used up, not only after it is exceeded.
        m_rig->cookingClock.advance(600);
        QVERIFY(m_rig->trayTimer->fire());
        QVERIFY(m_rig->model->isDeviceBusy());
    }

    // Each branch is one way for the busy time to end. The last one serves "confirm": with the
    // only tray finished, opening the door is what confirms it.
    if (end == QLatin1String("prestep done"))
        boardCookingState(7);
    else if (end == QLatin1String("stop preparation"))
        parallel->stopPreparation();
    else if (end == QLatin1String("cancel"))
        parallel->cancelCooking();
    else if (end == QLatin1String("cancel tray"))
        parallel->cancelTray(2);
    else if (end == QLatin1String("error"))
        m_rig->errors->createError(3, 0, 0, 0);
    else
        setDoorOpen(true);
    QVERIFY(!m_rig->model->isDeviceBusy());
}

// A new language: every manager in the order added, then every view
// controller in name order; the first language of the start goes unsaid.
void TestModel::languageChangeTranslatesAgain()
{
    m_rig->build();
    QStringList log;
    // Added after build(), so the log holds only these two managers and the two view controllers
    // below, whatever else the model translates.
    m_rig->model->addManager(new RetranslateLogged<BaseManager>(&log, QStringLiteral("manager 1")));
    m_rig->model->addManager(new RetranslateLogged<BaseManager>(&log, QStringLiteral("manager 2")));
    auto* view = new BaseView;
    m_rig->app->setView(view);
    // zeta goes in before alpha on purpose. If the controllers were called in the order added, the
    // log would end in zeta, alpha and the comparison would fail.
    view->addViewController(QStringLiteral("zeta"), new RetranslateLogged<BaseViewController>(&log, QStringLiteral("zeta")));
    view->addViewController(QStringLiteral("alpha"), new RetranslateLogged<BaseViewController>(&log, QStringLiteral("alpha")));
    // The start language has the ID 5 and is in place already, but the log is still empty. Only a
    // later change may cause a new translation.
    QCOMPARE(m_rig->translator->getLanguageId(), 5);
    QVERIFY(log.isEmpty());

    m_rig->translator->setLanguage(2);
    QCOMPARE(log, QStringList({QStringLiteral("manager 1"), QStringLiteral("manager 2"), QStringLiteral("alpha"),
                               QStringLiteral("zeta")}));
    // The choice is stored as a language code and not as the number: setLanguage(2) leaves deu in
    // the settings.
    QCOMPARE(m_rig->settings->get(QStringLiteral("locale.language")).toString(), QStringLiteral("deu"));
}

// The class with Q_OBJECT is defined in this source file and not in a header, so its generated
// meta-object code has to be included here, after the class definition. Without it the test
// wouldn't link.
KAVREL_TEST_MAIN(TestModel)
#include "tst_model.moc"
