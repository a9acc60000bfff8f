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

#include "EditionProgram.h"
#include "StateWait.h"
#include "HaccpLog.h"
#include "TestRegistry.h"

#include "cooking/SimpleTrayManager.h"
#include "core/BaseDomainModel.h"
#include "core/Timer.h"

#include <QFile>
#include <QRegularExpression>

namespace {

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

class TestExtendedCooking : public QObject, protected EditionProgram
{
    Q_OBJECT
public:
    TestExtendedCooking() : EditionProgram("KAVREL_COOKING_SCREENSHOTS", 0.5) {}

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
    // The shelf timers' tick, which the test sets.
    bool booted() override;

    QQuickItem* page() const { return cookingPage(); }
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

    // A timer for the shelf (0-based) set in the shelf panel as the cook
    // sets one; the panel closed again.
    bool setShelfTimer(int index, int seconds);

    Timer* m_shelfTicks = nullptr;
};

void TestExtendedCooking::initTestCase_data()
{
    editionRows();
}

void TestExtendedCooking::initTestCase()
{
    QVERIFY(startBoard());
}

// KAVREL_TEST_SHARD "k/n": CTest runs this program n times side by side,
// half of the runs each edition's rows, every (n/2)-th row of the edition
// in each run (isShardRow()).
void TestExtendedCooking::init()
{
    QFETCH_GLOBAL(bool, compact);
    if (!isShardRow(compact))
        QSKIP("a row of another shard");
    QVERIFY(bootEdition(compact));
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
    QVERIFY(stopBoard());
    QMLTEST_VERIFY_NO_WARNINGS();
}

bool TestExtendedCooking::booted()
{
    m_shelfTicks = nullptr;
    for (BaseManager* manager : m_application->getModel()->getManagerList()) {
        if (auto* shelves = qobject_cast<SimpleTrayManager*>(manager))
            m_shelfTicks = shelves->findChild<Timer*>(QString(), Qt::FindDirectChildrenOnly);
    }
    return m_shelfTicks;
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

    chooseRolls();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(setShelfTimer(rolls, ShelfSeconds));
    if (otherShelf >= 0)
        QVERIFY(setShelfTimer(otherShelf, 300));
    QVERIFY(m_board.clearWrites());
    const int started = haccpJobs(QStringLiteral("START")).size();
    startCooking();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(records(), QStringList{QStringLiteral("3/0/18000/%1").arg(RollsSeconds)});
    QTRY_VERIFY_WITH_TIMEOUT(shelf(rolls)->property("isRunning").toBool(), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(haccpJobs(QStringLiteral("START")).size(), started + 1, StateWaitMs);
    // The warm start keeps the cooking for a power cut.
    QTRY_VERIFY_WITH_TIMEOUT(m_work->read(QStringLiteral("ws/wsi/wsi")).startsWith("state=1"), StateWaitMs);
    const QString job = haccpJobs(QStringLiteral("START")).constLast();
    QVERIFY(!job.isEmpty());

    // The board runs past the rolls' end: the shelf panel offers to go on.
    QVERIFY(advance(RollsSeconds));
    QTRY_VERIFY_WITH_TIMEOUT(boardCooking().startsWith(QLatin1String("state=10")), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("finished"), StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(trays()->property("isExtendingCooking").toBool(), StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("trayGoOnButton")), StateWaitMs);
    QVERIFY(item(QStringLiteral("extendingNote")));
    QVERIFY(m_board.clearWrites());
    if (goOn) {
        QVERIFY(tap(QStringLiteral("trayGoOnButton")));
        QTRY_COMPARE_WITH_TIMEOUT(records(), (QStringList{stopRecord, endlessRecord}), StateWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(boardCooking().startsWith(QLatin1String("state=5")), StateWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("progress"), StateWaitMs);
        QVERIFY(m_board.clearWrites());
        QVERIFY(tap(m_compact ? QStringLiteral("trayButton") : QStringLiteral("timersButton")));
    }
    QTRY_VERIFY_WITH_TIMEOUT(trayPanelOpen(), StateWaitMs);
    if (otherShelf >= 0) {
        // Another shelf stopped: shelf 2 runs on, and the extension with it.
        QVERIFY(tap(QStringLiteral("trayAction%1").arg(otherShelf)));
        QTRY_COMPARE_WITH_TIMEOUT(shelf(otherShelf)->property("remainingTime").toInt(), 0, StateWaitMs);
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
        QTRY_VERIFY_WITH_TIMEOUT(shelf(rolls)->property("isFinished").toBool(), StateWaitMs);
    } else {
        QVERIFY(tap(QStringLiteral("trayAction%1").arg(rolls)));
        QTRY_COMPARE_WITH_TIMEOUT(shelf(rolls)->property("remainingTime").toInt(), 0, StateWaitMs);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!trays()->property("isExtendingCooking").toBool(), StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(boardCooking().startsWith(QLatin1String("state=10")), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(records(), atEnd, StateWaitMs);
    // Nothing left for a power cut to take up again.
    QTRY_COMPARE_WITH_TIMEOUT(m_work->read(QStringLiteral("ws/wsi/wsi")), QByteArray("state=0\n"), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("finished"), StateWaitMs);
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
    QTRY_VERIFY_WITH_TIMEOUT(!trayPanelOpen(), StateWaitMs);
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
    QTRY_COMPARE_WITH_TIMEOUT(records(), atEnd + QStringList{stopRecord}, StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(boardCooking().startsWith(QLatin1String("state=0")), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("editor"), StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!controller("cookingViewController")->property("isCooking").toBool(), StateWaitMs);
    QVERIFY(!trays()->property("isExtendingCooking").toBool());
    QVERIFY(!trayPanelOpen());

    // A new cooking with a new timer.
    QVERIFY(setShelfTimer(2, ShelfSeconds));
    QVERIFY(m_board.clearWrites());
    startCooking();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(records(), QStringList{QStringLiteral("3/0/18000/%1").arg(RollsSeconds)});
    QTRY_VERIFY_WITH_TIMEOUT(shelf(2)->property("isRunning").toBool(), StateWaitMs);
    QVERIFY(!trayPanelOpen());
    QVERIFY(tap(QStringLiteral("startStopButton")));
    QTRY_VERIFY_WITH_TIMEOUT(boardCooking().startsWith(QLatin1String("state=0")), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("editor"), StateWaitMs);
    // The rolls' START and END, and the new cooking's START after them: all
    // that the rolls wrote is on the disk by now.
    QTRY_COMPARE_WITH_TIMEOUT(haccpJobs(QStringLiteral("START")).size(), started + 2, StateWaitMs);
    QCOMPARE(haccpJobs(QStringLiteral("END")).count(job), 1);

    // And back from the page.
    QVERIFY(tap(QStringLiteral("backButton")));
    QTRY_VERIFY_WITH_TIMEOUT(screen() != Q9ScreenSwitcher::Cooking, StateWaitMs);
    QMLTEST_VERIFY_NO_WARNINGS();
}

void TestExtendedCooking::goneTimerShowsNoTime_data()
{
    // How the running shelf timer goes: "stop" the cooking stopped, "shelf"
    // the shelf's timer stopped while cooking with the door open (the
    // shelves' ticks rest), "end" the shelf's timer stopped at the recipe's
    // end (the finished page, where the ticks rest too), then confirmed.
    QTest::addColumn<QString>("how");
    // A shelf (0-based) whose timer of 15:00 runs beside, and on once shelf
    // 2's has gone; -1 for none.
    QTest::addColumn<int>("otherShelf");
    QTest::newRow("cooking stopped") << QStringLiteral("stop") << -1;
    QTest::newRow("shelf timer stopped while cooking") << QStringLiteral("shelf") << 3;
    QTest::newRow("shelf timer stopped at the recipe's end") << QStringLiteral("end") << 3;
}

// The shelf timers count on their own clock here. Bread rolls cook with
// shelf 2 at 10:00, sooner than any other; once the timer has counted, the
// page's timer button shows its time. When the timer runs no more, the
// button shows the time of the timer still running, or no time: at once
// (with the shelves' ticks resting, nothing but the stop puts it right), on
// the finished page, and through the next cooking's preheat, which has no
// timer of its own.
void TestExtendedCooking::goneTimerShowsNoTime()
{
    QFETCH(QString, how);
    QFETCH(int, otherShelf);
    constexpr int rolls = 1; // shelf 2
    constexpr int otherSeconds = 15 * 60;
    const QString noTime = m_compact ? QStringLiteral("0:00") : QStringLiteral("Timers");
    const QRegularExpression counting(QStringLiteral("^9:5\\d$"));
    // The other shelf's time as the button shows it: "14:52".
    const auto otherTime = [&] {
        const int seconds = shelf(otherShelf)->property("remainingTime").toInt();
        return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    };

    chooseRolls();
    if (QTest::currentTestFailed())
        return;
    m_shelfTicks->setInterval(1000);
    QVERIFY(setShelfTimer(rolls, ShelfSeconds));
    if (otherShelf >= 0)
        QVERIFY(setShelfTimer(otherShelf, otherSeconds));
    startCooking();
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(counting.match(timerButtonText()).hasMatch(), StateWaitMs);

    if (how == QLatin1String("stop")) {
        QVERIFY(tap(QStringLiteral("startStopButton")));
        QTRY_VERIFY_WITH_TIMEOUT(boardCooking().startsWith(QLatin1String("state=0")), StateWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("editor"), StateWaitMs);
    } else if (how == QLatin1String("shelf")) {
        // The door open: the cooking pauses, and the shelves' ticks with it.
        QVERIFY(setDoorOpen(true));
        QTRY_VERIFY_WITH_TIMEOUT(!m_shelfTicks->isActive(), StateWaitMs);
        QVERIFY(tap(m_compact ? QStringLiteral("trayButton") : QStringLiteral("timersButton")));
        QVERIFY(tap(QStringLiteral("trayAction%1").arg(rolls)));
        QVERIFY(!shelf(rolls)->property("isRunning").toBool());
        QVERIFY(shelf(otherShelf)->property("isRunning").toBool());
        QCOMPARE(timerButtonText(), otherTime());
        // And the last one: no time.
        QVERIFY(tap(QStringLiteral("trayAction%1").arg(otherShelf)));
        QVERIFY(!shelf(otherShelf)->property("isRunning").toBool());
        QCOMPARE(timerButtonText(), noTime);
        QVERIFY(tap(QStringLiteral("trayCloseButton")));
        QTRY_VERIFY_WITH_TIMEOUT(!trayPanelOpen(), StateWaitMs);
        QCOMPARE(timerButtonText(), noTime);
        QVERIFY(setDoorOpen(false));
        QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("progress"), StateWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_shelfTicks->isActive(), StateWaitMs);
        QCOMPARE(timerButtonText(), noTime);
        QVERIFY(tap(QStringLiteral("startStopButton")));
        QTRY_VERIFY_WITH_TIMEOUT(boardCooking().startsWith(QLatin1String("state=0")), StateWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("editor"), StateWaitMs);
    } else {
        QVERIFY(advance(RollsSeconds));
        QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("finished"), StateWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("trayGoOnButton")), StateWaitMs);
        QVERIFY(!m_shelfTicks->isActive());
        QVERIFY(tap(QStringLiteral("trayAction%1").arg(rolls)));
        // The other shelf extends the cooking on.
        QVERIFY(!shelf(rolls)->property("isRunning").toBool());
        QVERIFY(trays()->property("isExtendingCooking").toBool());
        QCOMPARE(timerButtonText(), otherTime());
        QVERIFY(tap(QStringLiteral("trayAction%1").arg(otherShelf)));
        QTRY_VERIFY_WITH_TIMEOUT(!trayPanelOpen(), StateWaitMs);
        QVERIFY(settle());
        QCOMPARE(panel(), QStringLiteral("finished"));
        QCOMPARE(shelf(rolls)->property("remainingTime").toInt(), 0);
        QCOMPARE(timerButtonText(), noTime);
        lookAt(QStringLiteral("timer-gone-finished"));
        QVERIFY(tap(QStringLiteral("confirmFinishedButton")));
        QTRY_VERIFY_WITH_TIMEOUT(boardCooking().startsWith(QLatin1String("state=0")), StateWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("editor"), StateWaitMs);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!controller("cookingViewController")->property("isCooking").toBool(), StateWaitMs);
    QCOMPARE(timerButtonText(), noTime);

    // The next cooking, into a cold oven: its preheat runs without a timer.
    QVERIFY(m_board.setRegister(Chamber, KelvinOffset + 2000));
    QTRY_VERIFY_WITH_TIMEOUT(status()->property("needsPreheat").toBool(), StateWaitMs);
    QVERIFY(m_board.clearWrites());
    QVERIFY(tap(QStringLiteral("startStopButton")));
    QTRY_COMPARE_WITH_TIMEOUT(panel(), QStringLiteral("preheat"), StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!records().isEmpty(), StateWaitMs);
    QVERIFY(controller("cookingViewController")->property("isCooking").toBool());
    QCOMPARE(timerButtonText(), noTime);
    if (how == QLatin1String("stop"))
        lookAt(QStringLiteral("timer-gone-preheat"));
    QVERIFY(tap(QStringLiteral("startStopButton")));
    QTRY_VERIFY_WITH_TIMEOUT(boardCooking().startsWith(QLatin1String("state=0")), StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!controller("cookingViewController")->property("isCooking").toBool(), StateWaitMs);
    QCOMPARE(timerButtonText(), noTime);
    QMLTEST_VERIFY_NO_WARNINGS();
}

KAVREL_TEST_MAIN(TestExtendedCooking)
#include "tst_extendedcooking.moc"
