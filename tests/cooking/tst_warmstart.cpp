// The cooking warm start over the real cooking managers: the record a manual
// and a quick-start cooking leave in "ws/" (golden files, times masked), the
// folding of bursts into one write, the clearing operations, the recently
// used mode, the settings it reads, and the resume at the next boot from a
// record written as a power loss leaves it, also where the board's limits
// forbid the cooking by then.

#include "CookingRunRig.h"
#include "ParallelSignals.h"
#include "StderrCapture.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"
#include "WarmstartRig.h"

#include "cooking/CookingViewController.h"
#include "cooking/SimpleTray.h"
#include "cooking/TrayViewController.h"
#include "records/HaccpManager.h"
#include "records/HaccpManagerImpl.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace {

const QString TimeFormat = QStringLiteral("yyyyMMdd-hhmmss");

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Times and job ids masked: "<time>", "<iso>", "<job>".
QByteArray masked(QByteArray text)
{
    QString s = QString::fromUtf8(text);
    s.replace(QRegularExpression(QStringLiteral("\\d{8}-\\d{6}")), QStringLiteral("<time>"));
    s.replace(QRegularExpression(QStringLiteral("\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d")), QStringLiteral("<iso>"));
    s.replace(QRegularExpression(QStringLiteral("\\{[0-9a-f-]{36}\\}")), QStringLiteral("<job>"));
    return s.toUtf8();
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// The ticker file as the last tick before the power loss left it.
bool writeTicker(const QDateTime& lastTick)
{
    if (!writeFile(QStringLiteral("ws/wsts"), " "))
        return false;
    QFile file(QStringLiteral("ws/wsts"));
    return file.open(QIODevice::ReadWrite) && file.setFileTime(lastTick, QFileDevice::FileModificationTime);
}

bool writeRecipes(const QList<Recipe>& recipes)
{
    Cookbook book;
    for (const Recipe& recipe : recipes)
        book.addRecipe(new Recipe(recipe));
    SQLiteCookbookImportExport writer;
    QDir().mkpath(QStringLiteral("ws"));
    return writer.exportCookbook(QStringLiteral("ws/wscb"), &book);
}

QString local(const QDateTime& time)
{
    return time.toLocalTime().toString(TimeFormat);
}

QString iso(const QDateTime& time)
{
    return time.toLocalTime().toString(Qt::ISODate);
}

QString sqliteIntegrity(const QString& path)
{
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {path, QStringLiteral("PRAGMA integrity_check;")});
    if (!sqlite.waitForFinished(5000))
        return QStringLiteral("<sqlite3 did not answer>");
    return QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed();
}

QStringList recipesIn(const QString& path)
{
    Cookbook book;
    SQLiteCookbookImportExport reader;
    if (!reader.importCookbook(path, &book))
        return {QStringLiteral("<unreadable>")};
    QStringList shown;
    for (const Recipe* recipe : book.getAllRecipes()) {
        QStringList steps;
        for (const auto& step : recipe->getAllSteps())
            steps << QStringLiteral("%1/%2/%3").arg(step->getAlgo()).arg(step->getTemperature()).arg(step->getTime());
        shown << QStringLiteral("%1 %2 [%3]").arg(recipe->getID(), recipe->getName(), steps.join(QLatin1Char(' ')));
    }
    return shown;
}

Recipe manualRecipe()
{
    Recipe recipe = RecipeText::recipe(QStringLiteral("steam 10000 600; combi 16000 900; convection 18000 300"),
                                       QStringLiteral("Roast"));
    recipe.setID(QStringLiteral("r-manual"));
    return recipe;
}

// The HACCP recorder over the rig's managers, as the program wires it; the
// events it records, in order.
struct Recorder
{
    explicit Recorder(WarmstartRig& rig)
        : haccp(&rig.oven, &rig.individual, nullptr, &rig.parallel, &rig.cooking, nullptr, nullptr, &rig.errors,
                &rig.shutdown, nullptr, dataTimer, {}, new ManualTimer)
    {
        QObject::connect(&haccp, &HaccpManager::log,
                         [this](const QString& event, const QString&) { events << event; });
    }
    int running() const { return haccp.getImpl()->getRunningPrograms(); }

    // The program makes the folder of the log files before anything records.
    bool logFolder = QDir().mkpath(QStringLiteral("log"));
    ManualTimer* dataTimer = new ManualTimer;
    HaccpManager haccp;
    QStringList events;
};

} // namespace

class TestWarmstart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void manualRecord();
    void burstsFoldIntoOneWrite();
    void trayTimersRecorded();
    void finishWithRunningTimerKeepsRecord();
    void nextCookingRecordsItsOwnJob();
    void cancelDiscardsRecord();
    void tickerFileReplacesALink_data();
    void tickerFileReplacesALink();
    void quickStartRecord();
    void quickStartBitField();
    void quickStartFinishDiscardsRecord();
    void recentlyUsedMode_data();
    void recentlyUsedMode();
    void tickerInterval_data();
    void tickerInterval();
    void brownoutTimeFromTunables();

    void recordWithoutRecipeIsDropped_data();
    void recordWithoutRecipeIsDropped();
    void resumeManual_data();
    void resumeManual();
    void resumedRunShownOnThePage_data();
    void resumedRunShownOnThePage();
    void resumeTrayTimers_data();
    void resumeTrayTimers();
    void resumeFinishedCooking_data();
    void resumeFinishedCooking();
    void resumeQuickStart_data();
    void resumeQuickStart();
    void resumeQuickStartInItsStep_data();
    void resumeQuickStartInItsStep();
    void resumedExtensionStaysResumable_data();
    void resumedExtensionStaysResumable();
    void extensionLeftByTheCookIsNotResumed_data();
    void extensionLeftByTheCookIsNotResumed();
    void resumeRefusedByTheLimits_data();
    void resumeRefusedByTheLimits();
    void quickStartResumeRefusedByTheLimits();

private:
    // A record of a manual cooking at step index stepIndex since stepSeconds
    // before the last tick, lastTick seconds before the rig's now.
    void writeManualRecord(const QDateTime& now, int outage, int stepSeconds, const QString& stepIndex,
                           bool finished = false, const QString& trays = QStringLiteral("0 0 0"));

    QThread m_background;
    std::unique_ptr<TestWorkDir> m_work;
    std::unique_ptr<WarmstartRig> m_rig;
};

void TestWarmstart::initTestCase()
{
    m_background.start();
}

void TestWarmstart::cleanupTestCase()
{
    m_background.quit();
    m_background.wait();
}

void TestWarmstart::init()
{
    m_work = std::make_unique<TestWorkDir>(true);
    m_rig = std::make_unique<WarmstartRig>(&m_background);
}

void TestWarmstart::cleanup()
{
    m_rig.reset();
    QVERIFY(WarmstartRig::waitForBackground(&m_background));
    m_work.reset();
}

// A manual cooking started and moved on to its second step: the record
// names the cooking, its job, its step and when that began; the recipe file
// holds the recipe as it cooks; the ticker file is one space.
void TestWarmstart::manualRecord()
{
    WarmstartRig& rig = *m_rig;
    rig.make();
    QVERIFY(!rig.ws->isDetected());
    rig.cook(manualRecipe());
    rig.clock.advance(600);
    rig.board(7); // step 1 done: the executor sends step 2
    QVERIFY(rig.settle());

    QCOMPARE(read(QStringLiteral("ws/wsi/wsi")), QByteArray("state=1\n"));
    QCOMPARE(masked(read(QStringLiteral("ws/wsi/individual"))),
             QByteArray("finished=false\njobId=<job>\nrecipeWithoutId=false\nstart=<iso>\nstartStep=<iso>\nstepIndex=1\n"
                        "t1=0\nt2=0\nt3=0\n"));
    const QString store = read(QStringLiteral("ws/wsi/individual"));
    QVERIFY(store.contains(QStringLiteral("jobId=") + QString::fromUtf8(rig.individual.getCurrentJobId())));
    // The step began when the board moved on: 600 s after the start.
    QVERIFY(store.contains(QStringLiteral("startStep=") + iso(rig.clock.now())));
    QVERIFY(store.contains(QStringLiteral("start=") + iso(rig.clock.now().addSecs(-600))));
    QCOMPARE(sqliteIntegrity(QStringLiteral("ws/wscb")), QStringLiteral("ok"));
    QCOMPARE(recipesIn(QStringLiteral("ws/wscb")),
             QStringList{QStringLiteral("r-manual Roast [1/10000/600 2/16000/900 3/18000/300]")});
    QCOMPARE(read(QStringLiteral("ws/wsts")), QByteArray(" "));
    QVERIFY(rig.ws->isDetected());
    QVERIFY(!rig.ws->isSprindo());
    QVERIFY(rig.ticker->isActive());
    QCOMPARE(rig.ticker->interval(), WarmstartCooking::DefaultTickerIntervalMs);
    // No temporary file is left beside the record.
    QCOMPARE(QDir(QStringLiteral("ws")).entryList(QDir::Files), (QStringList{QStringLiteral("wscb"), QStringLiteral("wsts")}));
}

// However many events come within the folding time, the store, the ticker
// file and the quick-start recipe file are each written once.
void TestWarmstart::burstsFoldIntoOneWrite()
{
    WarmstartRig& rig = *m_rig;
    rig.make();
    rig.cook(manualRecipe());
    rig.trays.setTimer(0, 300);
    rig.trays.setTimer(1, 600);
    rig.board(7);
    QVERIFY(rig.storeTimer->startCount() > 1);
    QVERIFY(rig.tickTimer->startCount() > 1);
    QVERIFY(rig.storeTimer->fire());
    QVERIFY(!rig.storeTimer->fire());
    QVERIFY(rig.tickTimer->fire());
    QVERIFY(!rig.tickTimer->fire());

    // Quick start: the shelves' events as they come from one start.
    QVERIFY(rig.parallel.addRecipe(ParallelRig::recipe(QStringLiteral("r-a"), QStringLiteral("steam 10000 600")), 0));
    QVERIFY(rig.parallel.addRecipe(ParallelRig::recipe(QStringLiteral("r-b"), QStringLiteral("steam 10000 600")), 2));
    rig.parallel.startCooking();
    QVERIFY(rig.recipeTimer->startCount() > 1);
    QVERIFY(rig.recipeTimer->fire());
    QVERIFY(!rig.recipeTimer->fire());
}

// A shelf timer's end time goes into the record when it starts, and 0 when
// it stops.
void TestWarmstart::trayTimersRecorded()
{
    WarmstartRig& rig = *m_rig;
    rig.make();
    Recipe recipe = manualRecipe();
    rig.individual.setRecipe(&recipe);
    rig.trays.setTimer(2, 120); // set before the start: it starts with the cooking
    rig.individual.startCooking();
    rig.board(5);
    rig.trays.setTimer(0, 300);
    QVERIFY(rig.settle());
    const QDateTime now = rig.clock.now();
    QByteArray expected = "t1=" + local(now.addSecs(300)).toUtf8() + "\nt2=0\nt3=" + local(now.addSecs(120)).toUtf8()
        + "\n";
    QVERIFY2(read(QStringLiteral("ws/wsi/individual")).endsWith(expected), read(QStringLiteral("ws/wsi/individual")));

    rig.trays.stopTimer(0);
    QVERIFY(rig.settle());
    expected = "t1=0\nt2=0\nt3=" + local(now.addSecs(120)).toUtf8() + "\n";
    QVERIFY2(read(QStringLiteral("ws/wsi/individual")).endsWith(expected), read(QStringLiteral("ws/wsi/individual")));
}

// The recipe ends while a shelf timer still runs: the record stays, marked
// finished, so a power loss now brings the timer back.
void TestWarmstart::finishWithRunningTimerKeepsRecord()
{
    WarmstartRig& rig = *m_rig;
    rig.make();
    rig.cook(RecipeText::recipe(QStringLiteral("steam 10000 60"), QStringLiteral("Short")));
    rig.trays.setTimer(1, 600);
    QVERIFY(rig.settle());
    rig.board(10);
    QVERIFY(rig.settle());
    QVERIFY(rig.ws->isDetected());
    QVERIFY(read(QStringLiteral("ws/wsi/individual")).startsWith("finished=true\n"));
    QCOMPARE(read(QStringLiteral("ws/wsts")), QByteArray(" "));
    QVERIFY(QFile::exists(QStringLiteral("ws/wscb")));
}

// The cook confirms the end while the shelf timer runs on, which keeps the
// record, and starts the next cooking: from then on the record names the
// next cooking's job and start, so a cut takes it up under its own job.
void TestWarmstart::nextCookingRecordsItsOwnJob()
{
    WarmstartRig& rig = *m_rig;
    rig.make();
    rig.cook(RecipeText::recipe(QStringLiteral("steam 10000 60"), QStringLiteral("Short")));
    rig.trays.setTimer(1, 600);
    QVERIFY(rig.settle());
    const QByteArray first = rig.individual.getCurrentJobId();
    rig.board(10);
    rig.individual.stopCooking();
    rig.board(5); // the last step, endless, with the timer
    QVERIFY(rig.settle());
    QVERIFY(rig.ws->isDetected());
    QVERIFY(read(QStringLiteral("ws/wsi/individual")).contains("jobId=" + first + '\n'));

    rig.clock.advance(30);
    rig.cook(RecipeText::recipe(QStringLiteral("combi 16000 900"), QStringLiteral("Next")));
    QVERIFY(rig.settle());
    const QByteArray next = rig.individual.getCurrentJobId();
    QVERIFY(!next.isEmpty() && next != first);
    const QByteArray record = read(QStringLiteral("ws/wsi/individual"));
    QVERIFY2(record.contains("jobId=" + next + '\n'), record.constData());
    QVERIFY2(record.contains("start=" + iso(rig.clock.now()).toUtf8() + '\n'), record.constData());
    QVERIFY2(record.startsWith("finished=false\n"), record.constData());
    QCOMPARE(read(QStringLiteral("ws/wsi/wsi")), QByteArray("state=1\n"));
}

void TestWarmstart::cancelDiscardsRecord()
{
    WarmstartRig& rig = *m_rig;
    rig.make();
    rig.cook(manualRecipe());
    rig.trays.setTimer(1, 600);
    QVERIFY(rig.settle());
    QVERIFY(QFile::exists(QStringLiteral("ws/wscb")));

    rig.individual.stopCooking();
    // A tick still folding must not bring the ticker file back.
    QVERIFY(!rig.tickTimer->isActive());
    QVERIFY(!rig.ticker->isActive());
    QVERIFY(rig.settle());
    QVERIFY(!rig.ws->isDetected());
    QCOMPARE(read(QStringLiteral("ws/wsi/wsi")), QByteArray("state=0\n"));
    QVERIFY(read(QStringLiteral("ws/wsi/individual")).endsWith("t1=0\nt2=0\nt3=0\n"));
    QVERIFY(!QFile::exists(QStringLiteral("ws/wscb")));
    QVERIFY(!QFile::exists(QStringLiteral("ws/wsts")));
}

void TestWarmstart::tickerFileReplacesALink_data()
{
    QTest::addColumn<bool>("quickStart");
    QTest::newRow("manual cooking") << false;
    QTest::newRow("quick start") << true;
}

// The ticker file is replaced, never written through: a link in its place
// leaves the file it points at as it was.
void TestWarmstart::tickerFileReplacesALink()
{
    QFETCH(bool, quickStart);
    QVERIFY(writeFile(QStringLiteral("settings/password"), "user=4711\n"));
    QVERIFY(QDir().mkpath(QStringLiteral("ws")));
    QVERIFY(QFile::link(QStringLiteral("../settings/password"), QStringLiteral("ws/wsts")));

    WarmstartRig& rig = *m_rig;
    rig.make();
    if (quickStart) {
        QVERIFY(rig.parallel.addRecipe(ParallelRig::recipe(QStringLiteral("r-a"), QStringLiteral("steam 10000 600")), 0));
        rig.parallel.startCooking();
    } else {
        rig.cook(manualRecipe());
    }
    QVERIFY(rig.settle());
    // Every later tick as well.
    QVERIFY(rig.ticker->fire());
    QVERIFY(rig.settle());

    QCOMPARE(read(QStringLiteral("settings/password")), QByteArray("user=4711\n"));
    const QFileInfo ticker(QStringLiteral("ws/wsts"));
    QVERIFY(!ticker.isSymLink());
    QVERIFY(ticker.isFile());
    QCOMPARE(read(QStringLiteral("ws/wsts")), QByteArray(" "));
    QVERIFY(!QFile::exists(QStringLiteral("ws/wsts.tmp")));
}

// Two shelves started with a recipe: the record names the group, each
// shelf's recipe, step and its start; the recipe file holds each shelf's
// recipe under its shelf, named by its recipe id.
void TestWarmstart::quickStartRecord()
{
    WarmstartRig& rig = *m_rig;
    rig.make();
    rig.sprindo.selectGroup(QStringLiteral("g-bread"));
    rig.sprindo.selectRecipe(QStringLiteral("r-rolls"));
    rig.sprindo.selectTray(0);
    rig.sprindo.selectTray(2);
    rig.parallel.startCooking();
    rig.board(5);
    QVERIFY(rig.settle());

    QCOMPARE(read(QStringLiteral("ws/wsi/wsi")), QByteArray("state=2\n"));
    QCOMPARE(masked(read(QStringLiteral("ws/wsi/sprg"))),
             QByteArray("gid=g-bread\nt1f=false\nt1n=Rolls\nt1r=r-rolls\nt1s=<time>\nt1st=0\n"
                        "t3f=false\nt3n=Rolls\nt3r=r-rolls\nt3s=<time>\nt3st=0\n"));
    QVERIFY(read(QStringLiteral("ws/wsi/sprg")).contains("t1s=" + local(rig.clock.now()).toUtf8()));
    QCOMPARE(sqliteIntegrity(QStringLiteral("ws/wscb")), QStringLiteral("ok"));
    QCOMPARE(recipesIn(QStringLiteral("ws/wscb")),
             (QStringList{QStringLiteral("0 r-rolls [3/18000/600]"), QStringLiteral("2 r-rolls [3/18000/600]")}));
    QCOMPARE(read(QStringLiteral("ws/wsts")), QByteArray(" "));
    QVERIFY(rig.ws->isSprindo());
}

// Only the shelves of the set bits are written; bit 31 is never looked at.
void TestWarmstart::quickStartBitField()
{
    WarmstartRig& rig = *m_rig;
    rig.make();
    emit rig.parallel.cookingRecipeStarted(QStringLiteral("r-x"), 0b101 | int(0x80000000u));
    QVERIFY(rig.settle());
    QCOMPARE(masked(read(QStringLiteral("ws/wsi/sprg"))),
             QByteArray("t1f=false\nt1r=r-x\nt1s=<time>\nt1st=0\nt3f=false\nt3r=r-x\nt3s=<time>\nt3st=0\n"));
}

void TestWarmstart::quickStartFinishDiscardsRecord()
{
    WarmstartRig& rig = *m_rig;
    rig.make();
    QVERIFY(rig.parallel.addRecipe(ParallelRig::recipe(QStringLiteral("r-a"), QStringLiteral("steam 10000 60")), 1));
    rig.parallel.startCooking();
    rig.board(5);
    QVERIFY(rig.settle());
    QVERIFY(rig.ws->isSprindo());
    QVERIFY(QFile::exists(QStringLiteral("ws/wscb")));

    rig.parallel.cancelCooking();
    QVERIFY(!rig.recipeTimer->isActive());
    QVERIFY(rig.settle());
    QVERIFY(!rig.ws->isDetected());
    QCOMPARE(read(QStringLiteral("ws/wsi/sprg")),
             QByteArray("t1f=true\nt1n=\nt1r=\nt1s=\nt1st=\nt2f=true\nt2n=\nt2r=\nt2s=\nt2st=\n"
                        "t3f=true\nt3n=\nt3r=\nt3s=\nt3st=\n"));
    QVERIFY(!QFile::exists(QStringLiteral("ws/wscb")));
    QVERIFY(!QFile::exists(QStringLiteral("ws/wsts")));
}

void TestWarmstart::recentlyUsedMode_data()
{
    QTest::addColumn<QByteArray>("file"); // "<missing>" for none
    QTest::addColumn<int>("set");         // -1: nothing set
    QTest::addColumn<int>("mode");

    QTest::newRow("no file") << QByteArray("<missing>") << -1 << 0;
    QTest::newRow("quick start") << QByteArray("1") << -1 << 1;
    QTest::newRow("no number") << QByteArray("x") << -1 << 0;
    QTest::newRow("empty") << QByteArray("") << -1 << 0;
    QTest::newRow("set automated") << QByteArray("1") << 2 << 2;
    QTest::newRow("set manual") << QByteArray("<missing>") << 0 << 0;
}

void TestWarmstart::recentlyUsedMode()
{
    QFETCH(QByteArray, file);
    QFETCH(int, set);
    QFETCH(int, mode);

    if (file != "<missing>")
        QVERIFY(writeFile(QStringLiteral("ws/mode"), file));
    WarmstartCooking& ws = m_rig->make();
    if (set >= 0) {
        ws.setRecentlyUsedMode(WarmstartCooking::Mode(set));
        QCOMPARE(read(QStringLiteral("ws/mode")), QByteArray::number(set));
        QVERIFY(!QFile::exists(QStringLiteral("ws/mode.tmp")));
    }
    QCOMPARE(ws.getRecentlyUsedMode(), mode);
}

void TestWarmstart::tickerInterval_data()
{
    QTest::addColumn<QString>("stored"); // empty: no setting
    QTest::addColumn<int>("interval");
    QTest::addColumn<QString>("afterwards");
    QTest::addColumn<bool>("complains");

    QTest::newRow("missing") << QString() << 5000 << "5000" << false;
    QTest::newRow("2 s") << "2000" << 2000 << "2000" << false;
    QTest::newRow("1 s") << "1000" << 1000 << "1000" << false;
    // Each would keep postponing the write of the ticker file.
    QTest::newRow("0 ms") << "0" << 5000 << "0" << true;
    QTest::newRow("999 ms") << "999" << 5000 << "999" << true;
    QTest::newRow("text") << "soon" << 5000 << "soon" << true;
}

void TestWarmstart::tickerInterval()
{
    QFETCH(QString, stored);
    QFETCH(int, interval);
    QFETCH(QString, afterwards);
    QFETCH(bool, complains);

    WarmstartCooking& ws = m_rig->make();
    Setting& setting = m_rig->settings.get(QStringLiteral("logging"), QStringLiteral("logWarmstartTickerInterval"));
    if (!stored.isEmpty())
        setting.setValue(stored);
    StderrCapture errors;
    ws.reconfigure(m_rig->settings);
    QCOMPARE(errors.text().contains("logWarmstartTickerInterval"), complains);
    QCOMPARE(ws.getTickerInterval(), interval);
    QCOMPARE(m_rig->ticker->interval(), interval);
    QCOMPARE(setting.toString(), afterwards);
}

void TestWarmstart::brownoutTimeFromTunables()
{
    m_rig->config.tunables.setBrownoutRecoveryTime(900);
    WarmstartCooking& ws = m_rig->make();
    QCOMPARE(ws.getBrownoutRecoveryTime(), 900);
}

// ------------------------------------------------------------------ resume

void TestWarmstart::writeManualRecord(const QDateTime& now, int outage, int stepSeconds, const QString& stepIndex,
                                      bool finished, const QString& trays)
{
    const QDateTime lastTick = now.addSecs(-outage);
    QByteArray individual = "finished=" + QByteArray(finished ? "true" : "false") + "\njobId={job-7}\nstart="
        + iso(lastTick.addSecs(-3600)).toUtf8() + "\nstartStep=" + iso(lastTick.addSecs(-stepSeconds)).toUtf8()
        + "\n";
    if (!stepIndex.isNull())
        individual += "stepIndex=" + stepIndex.toUtf8() + "\n";
    const QStringList ends = trays.split(QLatin1Char(' '));
    for (int i = 0; i < ends.size(); ++i) {
        // A number is seconds after the last tick; "0" and "-" (no key) are kept.
        QByteArray value = ends[i].toUtf8();
        if (ends[i] == QLatin1String("-"))
            continue;
        if (ends[i] != QLatin1String("0") && ends[i].toInt() != 0)
            value = local(lastTick.addSecs(ends[i].toInt())).toUtf8();
        individual += "t" + QByteArray::number(i + 1) + "=" + value + "\n";
    }
    QVERIFY(writeFile(QStringLiteral("ws/wsi/wsi"), "state=1\n"));
    QVERIFY(writeFile(QStringLiteral("ws/wsi/individual"), individual));
    QVERIFY(writeTicker(lastTick));
}

void TestWarmstart::recordWithoutRecipeIsDropped_data()
{
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<QString>("recipes"); // "none", "empty" (a cookbook without recipes), "pipe"

    QTest::newRow("manual, no recipe file") << QByteArray("1") << "none";
    QTest::newRow("manual, no recipe in the file") << QByteArray("1") << "empty";
    QTest::newRow("manual, a pipe in place of the file") << QByteArray("1") << "pipe";
    QTest::newRow("quick start, no recipe file") << QByteArray("2") << "none";
    QTest::newRow("quick start, a pipe in place of the file") << QByteArray("2") << "pipe";
}

// A record that names a cooking without a recipe to resume it with is
// dropped when the warm start is built, before the boot asks whether a
// cooking resumes: nothing waits for it and nothing reaches the board.
void TestWarmstart::recordWithoutRecipeIsDropped()
{
    QFETCH(QByteArray, state);
    QFETCH(QString, recipes);

    WarmstartRig& rig = *m_rig;
    writeManualRecord(rig.clock.now(), 120, 300, QStringLiteral("0"));
    QVERIFY(writeFile(QStringLiteral("ws/wsi/wsi"), "state=" + state + "\n"));
    if (recipes == QLatin1String("empty")) {
        QVERIFY(writeRecipes({}));
    } else if (recipes == QLatin1String("pipe")) {
        QProcess mkfifo;
        mkfifo.start(QStringLiteral("mkfifo"), {QStringLiteral("ws/wscb")});
        QVERIFY(mkfifo.waitForFinished(5000) && mkfifo.exitCode() == 0);
    }
    StderrCapture errors;
    WarmstartCooking& ws = rig.make();
    QVERIFY(!ws.isDetected());
    QVERIFY(errors.text().contains("ws/wscb"));
    QVERIFY(rig.settle());
    QCOMPARE(read(QStringLiteral("ws/wsi/wsi")), QByteArray("state=0\n"));
    QVERIFY(!QFile::exists(QStringLiteral("ws/wsts")));
    QVERIFY(!QFileInfo::exists(QStringLiteral("ws/wscb")));
    QVERIFY(rig.link.steps.isEmpty());
}

void TestWarmstart::resumeManual_data()
{
    QTest::addColumn<int>("outage");
    QTest::addColumn<QString>("stepIndex");
    QTest::addColumn<bool>("recipeFile");
    QTest::addColumn<QStringList>("steps");  // the records sent: "index/seconds"
    QTest::addColumn<int>("blackOut");       // -1: none
    QTest::addColumn<bool>("recordKept");

    // 300 s into the 900 s of step 2 when the power went.
    QTest::newRow("120 s") << 120 << "1" << true << QStringList{QStringLiteral("1/600")} << -1 << true;
    QTest::newRow("599 s") << 599 << "1" << true << QStringList{QStringLiteral("1/600")} << -1 << true;
    QTest::newRow("600 s") << 600 << "1" << true << QStringList{QStringLiteral("stop")} << 600 << false;
    QTest::newRow("an hour") << 3600 << "1" << true << QStringList{QStringLiteral("stop")} << 3600 << false;
    QTest::newRow("step outside the recipe") << 120 << "3" << true << QStringList() << -1 << false;
    QTest::newRow("no step index") << 120 << QString() << true << QStringList() << -1 << false;
}

// The boot after a power loss: the cooking goes on in its step with the time
// it had left, or the food must be removed; the waiting dialog hears of it
// either way.
void TestWarmstart::resumeManual()
{
    QFETCH(int, outage);
    QFETCH(QString, stepIndex);
    QFETCH(bool, recipeFile);
    QFETCH(QStringList, steps);
    QFETCH(int, blackOut);
    QFETCH(bool, recordKept);

    WarmstartRig& rig = *m_rig;
    const QDateTime now = rig.clock.now();
    writeManualRecord(now, outage, 300, stepIndex);
    if (recipeFile)
        QVERIFY(writeRecipes({manualRecipe()}));
    WarmstartCooking& ws = rig.make();
    QVERIFY(ws.isDetected());
    QVERIFY(!ws.isSprindo());
    QSignalSpy blackOuts(&ws, &WarmstartCooking::blackOutDurationExceeded);
    QSignalSpy warmstarted(&rig.individual, &IndividualCookingManager::cookingWarmstarted);
    ws.resume();

    // The last record: a resumed run starts step 1 before it jumps.
    const QStringList sent = rig.takeSteps();
    QCOMPARE(sent.mid(qMax(0, sent.size() - 1)), steps);
    QCOMPARE(blackOuts.size(), blackOut < 0 ? 0 : 1);
    if (blackOut >= 0)
        QCOMPARE(blackOuts.first().first().toInt(), blackOut);
    QVERIFY(!warmstarted.isEmpty());
    QVERIFY(rig.settle());
    QCOMPARE(ws.isDetected(), recordKept);
    QCOMPARE(QFile::exists(QStringLiteral("ws/wsts")), recordKept);
    QCOMPARE(QFile::exists(QStringLiteral("ws/wscb")), recordKept && recipeFile);
    if (blackOut < 0 && !steps.isEmpty()) {
        rig.board(5);
        QVERIFY(rig.cooking.isCooking());
        QCOMPARE(rig.individual.getCurrentJobId(), QByteArray("{job-7}"));
        const QByteArray record = read(QStringLiteral("ws/wsi/individual"));
        QVERIFY2(record.contains("startStep=" + iso(now.addSecs(-300)).toUtf8()), record);
        QVERIFY2(record.contains("stepIndex=1\n"), record);
        QVERIFY(rig.ticker->isActive());
    } else {
        QVERIFY(!rig.cooking.isCooking());
    }
}

void TestWarmstart::resumedRunShownOnThePage_data()
{
    QTest::addColumn<bool>("pageFirst");  // the cooking page is open before the resume
    QTest::addColumn<bool>("boardFirst"); // the board reports its cooking before the page opens

    // The boot opens the page, then resumes.
    QTest::newRow("page open before the resume") << true << false;
    QTest::newRow("page open before the resume, board heard first") << true << true;
    QTest::newRow("page opened after the resume") << false << false;
    QTest::newRow("page opened after the resume, board heard first") << false << true;
}

// The cooking page of a manual cooking resumed 300 s into the 900 s of its
// second step, however the boot orders the page, the resume and the board's
// first report: the page is in the running cooking, showing the time left
// as the board reports it and the share of the recipe done; the resume is
// over for the manager.
void TestWarmstart::resumedRunShownOnThePage()
{
    QFETCH(bool, pageFirst);
    QFETCH(bool, boardFirst);

    WarmstartRig& rig = *m_rig;
    writeManualRecord(rig.clock.now(), 120, 300, QStringLiteral("1"));
    QVERIFY(writeRecipes({manualRecipe()}));
    QStringList noted;
    NotedNotifications notifications(&noted);
    auto* updateTimer = new ManualTimer;
    CookingViewController page(&rig.oven, &rig.individual, &rig.cooking, &notifications, nullptr, updateTimer,
                               new ManualTimer);
    // The machine enters its first state from the event loop.
    QCoreApplication::processEvents();
    rig.config.announce();
    WarmstartCooking& ws = rig.make();
    if (boardFirst)
        rig.board(5, 700);
    if (pageFirst)
        emit page.screenEntered();
    ws.resume();
    if (!pageFirst)
        emit page.screenEntered();
    // 600 s left of step 2, 300 s of step 3: half of the 1800 s recipe done.
    rig.board(5, 600);
    QVERIFY(updateTimer->isActive());
    updateTimer->fire();

    QVERIFY2(page.activeStates().contains(QStringLiteral("Cooking")), qPrintable(page.activeStates().join(',')));
    QVERIFY(!rig.individual.isWarmstart());
    CookingStatusValues* status = page.getCookingStatus();
    QCOMPARE(status->getCookingState(), int(CookingManager::Cooking));
    QCOMPARE(status->getRemainingTime(), 900);
    QCOMPARE(status->getCookingProgressInPercent(), 0.5f);
    QCOMPARE(status->getCurrentCookingStep(), 2);
}

void TestWarmstart::resumeTrayTimers_data()
{
    QTest::addColumn<QString>("ends");      // seconds after the last tick, per shelf
    QTest::addColumn<QList<int>>("times");  // the shelf timers afterwards

    // 120 s without power: a timer that ended 60 s after the last tick ends
    // 60 s from now; one that ends 300 s after it, 180 s late ... 300 s on.
    QTest::newRow("later") << "300 0 0" << QList<int>{300, 0, 0};
    QTest::newRow("past") << "-60 0 0" << QList<int>{1, 0, 0};
    QTest::newRow("two") << "60 0 900" << QList<int>{60, 0, 900};
    // No valid end time: no timer ran there.
    QTest::newRow("no key") << "- 600 0" << QList<int>{0, 600, 0};
    QTest::newRow("not a time") << "garbage 0 600" << QList<int>{0, 0, 600};
}

void TestWarmstart::resumeTrayTimers()
{
    QFETCH(QString, ends);
    QFETCH(QList<int>, times);

    WarmstartRig& rig = *m_rig;
    writeManualRecord(rig.clock.now(), 120, 300, QStringLiteral("1"), false, ends);
    QVERIFY(writeRecipes({manualRecipe()}));
    WarmstartCooking& ws = rig.make();
    ws.resume();
    QList<int> after;
    for (int i = 0; i < times.size(); ++i)
        after << rig.trays.getTimerTime(i);
    QCOMPARE(after, times);
    for (int i = 0; i < times.size(); ++i)
        QCOMPARE(qobject_cast<SimpleTray*>(rig.trays.getTrayList().at(i))->isRunning(), times[i] != 0);
}

void TestWarmstart::resumeFinishedCooking_data()
{
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<QString>("ends");
    QTest::addColumn<int>("outage");
    QTest::addColumn<QString>("step");   // the last record sent
    QTest::addColumn<int>("blackOut");   // -1: none

    // No shelf timer ran on: the cooking ends again at once, whatever the outage.
    QTest::newRow("timed") << "steam 10000 60; combi 16000 900" << "0 0 0" << 3600 << "1/1" << -1;
    QTest::newRow("core temperature") << "steam 10000 60; combi 16000 ctc 6500" << "0 0 0" << 3600 << "1/0" << -1;
    // A shelf timer ran on after the recipe: the last step, endless, with it.
    QTest::newRow("timer runs on") << "steam 10000 60; combi 16000 900" << "0 400 0" << 120 << "0/0" << -1;
    QTest::newRow("timer, too long") << "steam 10000 60; combi 16000 900" << "0 400 0" << 600 << "stop" << 600;
}

void TestWarmstart::resumeFinishedCooking()
{
    QFETCH(QString, recipe);
    QFETCH(QString, ends);
    QFETCH(int, outage);
    QFETCH(QString, step);
    QFETCH(int, blackOut);

    WarmstartRig& rig = *m_rig;
    writeManualRecord(rig.clock.now(), outage, 60, QStringLiteral("1"), true, ends);
    QVERIFY(writeRecipes({RecipeText::recipe(recipe, QStringLiteral("Done"))}));
    WarmstartCooking& ws = rig.make();
    QSignalSpy blackOuts(&ws, &WarmstartCooking::blackOutDurationExceeded);
    QSignalSpy warmstarted(&rig.individual, &IndividualCookingManager::cookingWarmstarted);
    ws.resume();
    const QStringList sent = rig.takeSteps();
    QCOMPARE(sent.isEmpty() ? QString() : sent.last(), step);
    QCOMPARE(blackOuts.size(), blackOut < 0 ? 0 : 1);
    QVERIFY(!warmstarted.isEmpty());
    // The cooking's job ended before the cut: the run that takes it up does
    // not go on under it.
    QVERIFY(rig.individual.getCurrentJobId() != "{job-7}");
    if (ends == QLatin1String("0 400 0") && blackOut < 0) {
        QVERIFY(rig.trays.isExtendingCooking());
        // Its end, 400 s after the last tick, moved on by the outage.
        QCOMPARE(rig.trays.getTimerTime(1), 400);
        QCOMPARE(rig.individual.getNumberOfSteps(), 1);
        QVERIFY(read(QStringLiteral("ws/wsi/individual")).startsWith("finished=true\n"));
    }
}

void TestWarmstart::resumeQuickStart_data()
{
    QTest::addColumn<int>("outage");
    QTest::addColumn<QString>("keys");       // per shelf "recipe step [name]", "-" for none
    QTest::addColumn<QStringList>("file");   // recipe file rows "shelf id"
    QTest::addColumn<QString>("states");     // the shelves afterwards
    QTest::addColumn<QString>("names");      // their recipes' names
    QTest::addColumn<bool>("recordKept");
    QTest::addColumn<int>("blackOut");

    const QStringList both{QStringLiteral("0 r-rolls"), QStringLiteral("2 r-baguette")};
    QTest::newRow("two shelves") << 120 << "r-rolls 0;-;r-baguette 0" << both << "running empty running"
                                 << "Rolls,,Baguette" << true << -1;
    QTest::newRow("other id in the key") << 120 << "r-rolls 0;-;r-veg 0" << both << "running empty empty"
                                         << "Rolls,," << true << -1;
    QTest::newRow("empty key") << 120 << "r-rolls 0;-;-" << both << "running empty empty" << "Rolls,," << true << -1;
    QTest::newRow("step outside") << 120 << "r-rolls 0;-;r-baguette 4" << both << "running empty empty"
                                  << "Rolls,," << true << -1;
    // The name it was saved with; a record of an older version has none,
    // and the id is no name to show.
    QTest::newRow("gone from the cookbook") << 120 << "r-gone 0 Old rolls;-;-" << QStringList{QStringLiteral("0 r-gone")}
                                            << "running empty empty" << "Old rolls,," << true << -1;
    QTest::newRow("gone from the cookbook, older record") << 120 << "r-gone 0;-;-"
                                                          << QStringList{QStringLiteral("0 r-gone")}
                                                          << "running empty empty" << ",," << true << -1;
    QTest::newRow("nothing to resume") << 120 << "-;-;-" << both << "empty empty empty" << ",," << false << -1;
    QTest::newRow("600 s") << 600 << "r-rolls 0;-;-" << both << "empty empty empty" << ",," << false << 600;
}

// The quick-start record brought back: each shelf whose key names the
// recipe the file holds for it runs again, shifted by the outage.
void TestWarmstart::resumeQuickStart()
{
    QFETCH(int, outage);
    QFETCH(QString, keys);
    QFETCH(QStringList, file);
    QFETCH(QString, states);
    QFETCH(QString, names);
    QFETCH(bool, recordKept);
    QFETCH(int, blackOut);

    WarmstartRig& rig = *m_rig;
    const QDateTime now = rig.clock.now();
    const QDateTime lastTick = now.addSecs(-outage);
    const QDateTime stepStart = lastTick.addSecs(-200);
    QByteArray sprg = "gid=g-bread\n";
    const QStringList shelves = keys.split(QLatin1Char(';'));
    for (int i = 0; i < shelves.size(); ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        if (shelves[i] == QLatin1String("-")) {
            sprg += "t" + n + "f=true\nt" + n + "r=\nt" + n + "s=\nt" + n + "st=\n";
            continue;
        }
        sprg += "t" + n + "f=false\nt" + n + "r=" + shelves[i].section(QLatin1Char(' '), 0, 0).toUtf8() + "\nt" + n
            + "s=" + local(stepStart).toUtf8() + "\nt" + n + "st=" + shelves[i].section(QLatin1Char(' '), 1, 1).toUtf8()
            + "\n";
        if (!shelves[i].section(QLatin1Char(' '), 2).isEmpty())
            sprg += "t" + n + "n=" + shelves[i].section(QLatin1Char(' '), 2).toUtf8() + "\n";
    }
    QVERIFY(writeFile(QStringLiteral("ws/wsi/wsi"), "state=2\n"));
    QVERIFY(writeFile(QStringLiteral("ws/wsi/sprg"), sprg));
    QVERIFY(writeTicker(lastTick));
    if (!file.isEmpty()) {
        QList<Recipe> recipes;
        for (const QString& row : file) {
            Recipe recipe = RecipeText::recipe(QStringLiteral("convection 18000 600"), row.section(QLatin1Char(' '), 1));
            recipe.setID(row.section(QLatin1Char(' '), 0, 0));
            recipes << recipe;
        }
        QVERIFY(writeRecipes(recipes));
    }

    WarmstartCooking& ws = rig.make();
    QVERIFY(ws.isSprindo());
    QSignalSpy blackOuts(&ws, &WarmstartCooking::blackOutDurationExceeded);
    QSignalSpy warmstarted(&rig.parallel, &ParallelCookingManager::cookingWarmstarted);
    ws.resume();

    QCOMPARE(rig.sprindo.getSelectedGroup() ? rig.sprindo.getSelectedGroup()->getID() : QString(),
             QStringLiteral("g-bread"));
    QCOMPARE(TraySetup::states(rig.parallel.getTrayList()), states);
    QStringList shown;
    for (const Tray& tray : rig.parallel.getTrayList())
        shown << tray.getRecipeName();
    QCOMPARE(shown.join(QLatin1Char(',')), names);
    QCOMPARE(blackOuts.size(), blackOut < 0 ? 0 : 1);
    // Whatever happened, the waiting dialog closes (a black-out through the
    // application's answer to the signal).
    QCOMPARE(warmstarted.size(), blackOut < 0 ? 1 : 0);
    QVERIFY(rig.settle());
    QCOMPARE(ws.isDetected(), recordKept);
    QCOMPARE(QFile::exists(QStringLiteral("ws/wscb")), recordKept);
    if (states.startsWith(QLatin1String("running"))) {
        // The shelf's step began 200 s before the power went, and now counts
        // from the outage later.
        QVERIFY(read(QStringLiteral("ws/wsi/sprg")).contains("t1s=" + local(stepStart.addSecs(outage)).toUtf8()));
        QCOMPARE(rig.parallel.getTrayList().first().getStepStartTime().toSecsSinceEpoch(),
                 stepStart.addSecs(outage).toSecsSinceEpoch());
        rig.board(5);
        QVERIFY(rig.cooking.isCooking());
        QVERIFY(rig.parallel.isWarmstart());
    } else {
        QVERIFY(!rig.parallel.isWarmstart());
    }
}

void TestWarmstart::resumeQuickStartInItsStep_data()
{
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<int>("stepIndex"); // the step the board ran at the power loss
    QTest::addColumn<int>("secondsIn"); // seconds into it
    QTest::addColumn<QString>("step");  // the record sent at the resume, "index/seconds"
    QTest::addColumn<int>("remaining"); // the shelf's time left afterwards

    const QString two = QStringLiteral("convection 18000 600; convection 18000 300");
    const QString three = QStringLiteral("convection 18000 600; convection 18000 300; convection 18000 200");
    QTest::newRow("the last step") << two << 1 << 100 << "1/200" << 200;
    QTest::newRow("a middle step") << three << 1 << 100 << "1/200" << 400;
    QTest::newRow("the first step") << two << 0 << 100 << "0/500" << 800;
}

// Shelves cooking in a later step of their recipe when the power went: the
// boot sends that step with what is left of it, and the shelves' clocks
// count the same time as the board.
void TestWarmstart::resumeQuickStartInItsStep()
{
    QFETCH(QString, recipe);
    QFETCH(int, stepIndex);
    QFETCH(int, secondsIn);
    QFETCH(QString, step);
    QFETCH(int, remaining);

    // A quick start of two shelves runs until the power goes.
    const Recipe cooked = ParallelRig::recipe(QStringLiteral("r-steps"), recipe);
    int elapsed = 0;
    {
        WarmstartRig& rig = *m_rig;
        rig.make();
        QVERIFY(rig.parallel.addRecipe(cooked, 0));
        QVERIFY(rig.parallel.addRecipe(cooked, 2));
        rig.parallel.startCooking();
        rig.board(5);
        for (int i = 0; i < stepIndex; ++i) {
            const int time = cooked.getStep(i)->getTime();
            rig.wait(time);
            elapsed += time;
            rig.board(7); // the board asks for the next step
            rig.board(5);
        }
        rig.wait(secondsIn);
        elapsed += secondsIn;
        QVERIFY(rig.settle());
        QVERIFY(writeTicker(rig.clock.now()));
    }
    m_rig.reset();
    QVERIFY(WarmstartRig::waitForBackground(&m_background));

    // The next boot, 60 s later.
    m_rig = std::make_unique<WarmstartRig>(&m_background);
    WarmstartRig& rig = *m_rig;
    rig.clock.advance(elapsed + 60);
    WarmstartCooking& ws = rig.make();
    QVERIFY(ws.isSprindo());
    ws.resume();
    QCOMPARE(rig.takeSteps(), QStringList{step});
    QCOMPARE(rig.cooking.getCurrentStepIndex(), stepIndex);
    QCOMPARE(TraySetup::states(rig.parallel.getTrayList()), QStringLiteral("running empty running"));
    QCOMPARE(int(rig.tray(0).getRemainingTime()), remaining);
    QCOMPARE(int(rig.tray(2).getRemainingTime()), remaining);
    // The board and the shelves end together.
    rig.board(5);
    rig.wait(remaining - 1);
    QCOMPARE(TraySetup::states(rig.parallel.getTrayList()), QStringLiteral("running empty running"));
    rig.wait(1);
    QCOMPARE(TraySetup::states(rig.parallel.getTrayList()), QStringLiteral("finished empty finished"));
}

void TestWarmstart::resumedExtensionStaysResumable_data()
{
    QTest::addColumn<QString>("change");     // what the cook does in the resumed extension
    QTest::addColumn<QList<int>>("timers");  // the shelf timers after the second power loss

    QTest::newRow("another shelf timer") << "timer" << QList<int>{300, 690, 0};
    QTest::newRow("the step's temperature changed") << "temperature" << QList<int>{0, 690, 0};
}

// A recipe ended while a shelf timer ran, the power went, the boot took the
// extension back (its record now holds the one endless step); the cook goes
// on with it and the power goes again: the next boot takes it back again.
void TestWarmstart::resumedExtensionStaysResumable()
{
    QFETCH(QString, change);
    QFETCH(QList<int>, timers);

    // The first run: three steps, a shelf timer that outlasts them.
    {
        WarmstartRig& rig = *m_rig;
        rig.make();
        rig.cook(manualRecipe());
        rig.trays.setTimer(1, 900);
        for (int step = 0; step < 2; ++step) {
            rig.clock.advance(60);
            rig.board(7);
            rig.board(5);
        }
        rig.clock.advance(60);
        rig.board(10);
        QVERIFY(rig.trays.isExtendingCooking());
        QVERIFY(rig.settle());
        QVERIFY(writeTicker(rig.clock.now()));
    }
    m_rig.reset();
    QVERIFY(WarmstartRig::waitForBackground(&m_background));

    // The boot 60 s later takes the extension back; the page clears the
    // warm-start mark when it shows the cooking.
    m_rig = std::make_unique<WarmstartRig>(&m_background);
    {
        WarmstartRig& rig = *m_rig;
        rig.clock.advance(180 + 60);
        rig.make().resume();
        QVERIFY(rig.trays.isExtendingCooking());
        QCOMPARE(rig.takeSteps(), QStringList{QStringLiteral("0/0")});
        rig.board(5);
        rig.individual.setWarmstart(false);
        rig.clock.advance(30);
        if (change == QLatin1String("timer"))
            rig.trays.setTimer(0, 300);
        else
            rig.individual.setTemperature(17000);
        QVERIFY(rig.settle());
        QVERIFY(writeTicker(rig.clock.now()));
    }
    m_rig.reset();
    QVERIFY(WarmstartRig::waitForBackground(&m_background));

    // The boot after the second loss, 60 s later: the extension again.
    m_rig = std::make_unique<WarmstartRig>(&m_background);
    WarmstartRig& rig = *m_rig;
    rig.clock.advance(180 + 60 + 30 + 60);
    WarmstartCooking& ws = rig.make();
    QVERIFY(ws.isDetected());
    StderrCapture errors;
    ws.resume();
    const QByteArray complaints = errors.text();
    QVERIFY2(!complaints.contains("warm start"), complaints.constData());
    QVERIFY(ws.isDetected());
    QVERIFY(rig.trays.isExtendingCooking());
    QCOMPARE(rig.takeSteps(), QStringList{QStringLiteral("0/0")});
    QList<int> after;
    for (int i = 0; i < timers.size(); ++i)
        after << rig.trays.getTimerTime(i);
    QCOMPARE(after, timers);
    const int temperature = change == QLatin1String("temperature") ? 17000 : 18000;
    QCOMPARE(rig.individual.getRecipe()->getStep(0)->getTemperature(), temperature);
}

void TestWarmstart::extensionLeftByTheCookIsNotResumed_data()
{
    QTest::addColumn<bool>("endConfirmed");
    QTest::addColumn<QStringList>("sentOnLeaving"); // a step without algorithm shows as a stop
    const QString stop = QStringLiteral("stop");
    // The last step goes on, endlessly, for the shelf timer; leaving ends it.
    QTest::newRow("the oven cooks on for the timer") << true << QStringList{stop};
    // The end of the recipe waits to be confirmed; leaving the page ends the
    // extension, which has nothing on the board to end, and confirms the end.
    QTest::newRow("the end not yet confirmed") << false << QStringList{stop};
}

// A shelf timer extends a recipe that has ended; the cook leaves the cooking
// page, which ends the extension on the board. The cooking is over: the
// record goes with it, and a boot after a power loss five minutes later
// takes nothing up again.
void TestWarmstart::extensionLeftByTheCookIsNotResumed()
{
    QFETCH(bool, endConfirmed);
    QFETCH(QStringList, sentOnLeaving);
    {
        WarmstartRig& rig = *m_rig;
        rig.make();
        // The shelf panel of the cooking page, as the program builds it.
        TrayViewController panel(&rig.trays, &rig.cooking);
        emit panel.screenEntered();
        rig.cook(RecipeText::recipe(QStringLiteral("combi 19000 60"), QStringLiteral("Roast chicken")));
        rig.trays.setTimer(1, 600);
        for (int second = 0; second < 60; ++second)
            rig.trayTick->fire();
        rig.board(10);
        QVERIFY(rig.trays.isExtendingCooking());
        if (endConfirmed) {
            // The page's confirmation of the end.
            rig.cooking.stopCooking();
            rig.board(5);
        }
        QVERIFY(rig.settle());
        QVERIFY(rig.ws->isDetected());
        rig.takeSteps();

        // Leaving the page: the shelf panel goes first, then the page, whose
        // end confirms an end that waits.
        rig.oven.setOperatingMode(SibAdapter::OperatingMode::MainScreen);
        emit panel.screenExited();
        if (!endConfirmed)
            rig.individual.stopCooking();
        QVERIFY(!rig.trays.isExtendingCooking());
        QCOMPARE(rig.takeSteps(), sentOnLeaving);
        QVERIFY(rig.settle());
        QVERIFY(!rig.ws->isDetected());
        QCOMPARE(read(QStringLiteral("ws/wsi/wsi")), QByteArray("state=0\n"));
        QVERIFY(read(QStringLiteral("ws/wsi/individual")).endsWith("t1=0\nt2=0\nt3=0\n"));
        QVERIFY(!rig.ticker->isActive());
        QVERIFY(!QFile::exists(QStringLiteral("ws/wscb")));
    }
    m_rig.reset();
    QVERIFY(WarmstartRig::waitForBackground(&m_background));

    m_rig = std::make_unique<WarmstartRig>(&m_background);
    WarmstartRig& rig = *m_rig;
    rig.clock.advance(300);
    QVERIFY(!rig.make().isDetected());
    QCOMPARE(rig.takeSteps(), QStringList());
    QVERIFY(!rig.trays.isExtendingCooking());
}

void TestWarmstart::resumeRefusedByTheLimits_data()
{
    QTest::addColumn<bool>("finished");  // the cooking had ended before the cut
    QTest::addColumn<QString>("trays");  // shelf timers, as writeManualRecord takes them
    QTest::addColumn<QString>("limits"); // the board's, by the boot

    // 300 s into the 900 s of step 2 when the power went.
    QTest::newRow("a running cooking") << false << "0 0 0" << "steam=locked";
    // Taken up only to end again.
    QTest::newRow("an ended cooking") << true << "0 0 0" << "steam=locked";
    // Its last step, convection, would go on endlessly for the shelf timer.
    QTest::newRow("an ended cooking, a shelf timer on") << true << "0 400 0" << "convection=locked";
}

// The boot after a power loss: the board's limits forbid the cooking's
// recipe by now (an error has locked a cooking mode). Nothing reaches the
// board and nothing is taken up: no start, no run, no job, nothing the HACCP
// record starts, ends or counts as cooking. The cooking page, open as the
// boot opens it, stays in its editor and says why; the waiting dialog
// closes; the record goes as when the cook stops a resumed cooking.
void TestWarmstart::resumeRefusedByTheLimits()
{
    QFETCH(bool, finished);
    QFETCH(QString, trays);
    QFETCH(QString, limits);

    WarmstartRig& rig = *m_rig;
    writeManualRecord(rig.clock.now(), 120, 300, QStringLiteral("1"), finished, trays);
    QVERIFY(writeRecipes({manualRecipe()}));
    QVERIFY(rig.setBoardLimits(limits));
    QStringList noted;
    NotedNotifications notifications(&noted);
    CookingViewController page(&rig.oven, &rig.individual, &rig.cooking, &notifications, nullptr, new ManualTimer,
                               new ManualTimer);
    // The machine enters its first state from the event loop.
    QCoreApplication::processEvents();
    rig.config.announce();
    emit page.screenEntered();
    Recorder recorder(rig);
    WarmstartCooking& ws = rig.make();
    QSignalSpy started(&rig.individual, &IndividualCookingManager::cookingStarted);
    QSignalSpy refused(&page, &CookingViewController::cookingNotPossible);
    // The warm-start mark at each end of the wait.
    QList<bool> warmstarted;
    QObject::connect(&rig.individual, &IndividualCookingManager::cookingWarmstarted, &page,
                     [&] { warmstarted << rig.individual.isWarmstart(); });
    ws.resume();

    QCOMPARE(rig.takeSteps(), QStringList());
    QVERIFY(!rig.cooking.isCooking());
    QCOMPARE(started.count(), 0);
    QVERIFY(!rig.individual.isIndividualCooking());
    QCOMPARE(rig.individual.getCurrentJobId(), QByteArray());
    QVERIFY(!rig.trays.isExtendingCooking());
    QCOMPARE(rig.trays.getNumOfRunningTimer(), 0);
    // The dialog's signal, which takes nothing up.
    QCOMPARE(warmstarted, QList<bool>{false});
    QCOMPARE(refused.count(), 1);
    QCOMPARE(page.activeStates(), (QStringList{QStringLiteral("Idle"), QStringLiteral("InScreen")}));
    QVERIFY(!page.isCooking());
    QVERIFY2(!recorder.events.contains(QStringLiteral("cookingStart")), qPrintable(recorder.events.join(' ')));
    QVERIFY2(!recorder.events.contains(QStringLiteral("cookingEnd")), qPrintable(recorder.events.join(' ')));
    QVERIFY2(!recorder.events.contains(QStringLiteral("cookingTemp")), qPrintable(recorder.events.join(' ')));
    QCOMPARE(recorder.running(), 0);
    QVERIFY(!recorder.dataTimer->isActive());

    QVERIFY(rig.settle());
    QVERIFY(!ws.isDetected());
    QCOMPARE(read(QStringLiteral("ws/wsi/wsi")), QByteArray("state=0\n"));
    QVERIFY(read(QStringLiteral("ws/wsi/individual")).endsWith("t1=0\nt2=0\nt3=0\n"));
    QVERIFY(!QFile::exists(QStringLiteral("ws/wscb")));
    QVERIFY(!QFile::exists(QStringLiteral("ws/wsts")));
    QVERIFY(!rig.ticker->isActive());
}

// The same for shelves of quick start: the board's limits forbid their
// recipe by the boot. No shelf is taken up, started or counted, and the
// record goes as when the cook cancels the shelves.
void TestWarmstart::quickStartResumeRefusedByTheLimits()
{
    WarmstartRig& rig = *m_rig;
    const QDateTime lastTick = rig.clock.now().addSecs(-120);
    const QByteArray start = local(lastTick.addSecs(-200)).toUtf8();
    QVERIFY(writeFile(QStringLiteral("ws/wsi/wsi"), "state=2\n"));
    QVERIFY(writeFile(QStringLiteral("ws/wsi/sprg"), "gid=g-bread\nt1f=false\nt1r=r-rolls\nt1s=" + start
                          + "\nt1st=0\nt2f=true\nt2r=\nt2s=\nt2st=\nt3f=false\nt3r=r-baguette\nt3s=" + start
                          + "\nt3st=0\n"));
    QVERIFY(writeTicker(lastTick));
    // The file names each shelf's recipe by its id, under the shelf's index.
    QList<Recipe> recipes;
    for (const QString& row : {QStringLiteral("0 r-rolls"), QStringLiteral("2 r-baguette")}) {
        Recipe recipe = RecipeText::recipe(QStringLiteral("convection 18000 600"), row.section(QLatin1Char(' '), 1));
        recipe.setID(row.section(QLatin1Char(' '), 0, 0));
        recipes << recipe;
    }
    QVERIFY(writeRecipes(recipes));
    QVERIFY(rig.setBoardLimits(QStringLiteral("convection=locked")));
    Recorder recorder(rig);
    WarmstartCooking& ws = rig.make();
    QVERIFY(ws.isSprindo());
    ParallelSignals announced(&rig.parallel);
    ws.resume();

    const QStringList signalled = announced.takeWithoutTrayChanged();
    QVERIFY2(!signalled.contains(QStringLiteral("cookingStarted()")), qPrintable(signalled.join(' ')));
    QVERIFY2(!signalled.join(' ').contains(QStringLiteral("cookingRecipeStarted")), qPrintable(signalled.join(' ')));
    QCOMPARE(signalled.count(QStringLiteral("cookingWarmstarted()")), 1);
    // At most the stop of what was never started.
    for (const QString& sent : rig.takeSteps())
        QCOMPARE(sent, QStringLiteral("stop"));
    QVERIFY(!rig.parallel.isCooking());
    QCOMPARE(TraySetup::states(rig.parallel.getTrayList()), QStringLiteral("empty empty empty"));
    QVERIFY(!rig.parallel.isWarmstart());
    QVERIFY2(!recorder.events.contains(QStringLiteral("cookingStart")), qPrintable(recorder.events.join(' ')));
    QVERIFY2(!recorder.events.contains(QStringLiteral("cookingEnd")), qPrintable(recorder.events.join(' ')));
    QCOMPARE(recorder.running(), 0);

    QVERIFY(rig.settle());
    QVERIFY(!ws.isDetected());
    QCOMPARE(read(QStringLiteral("ws/wsi/wsi")), QByteArray("state=0\n"));
    QVERIFY(!QFile::exists(QStringLiteral("ws/wscb")));
    QVERIFY(!QFile::exists(QStringLiteral("ws/wsts")));
    QVERIFY(!rig.ticker->isActive());
}

KAVREL_TEST_GUILESS_MAIN(TestWarmstart)
#include "tst_warmstart.moc"
