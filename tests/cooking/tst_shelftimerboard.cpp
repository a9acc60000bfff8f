// A manual cooking that a shelf timer extends, as the cooking page runs it,
// against the fake control board: the page's controllers over the real
// manual cooking, executor and shelf timers, wired as the program wires
// them. The board shows each record late, and the extension ends before it
// shows the endless step, or a new cooking begins right after it.

#include "BoardReads.h"
#include "CookingBoardRig.h"
#include "FakeCookbookManager.h"
#include "ManualTimer.h"
#include "RecipeText.h"
#include "TestRegistry.h"
#include "TestShard.h"

#include "cooking/CookingViewController.h"
#include "cooking/IndividualCookingManagerImplementation.h"
#include "cooking/ParallelCookingManagerImplementation.h"
#include "cooking/SimpleTrayManagerImplementation.h"
#include "cooking/TrayViewController.h"
#include "core/NotificationManager.h"

#include <QCoreApplication>

#include <memory>

namespace {

using State = CookingManager::CookingState;

// The sounds ask nothing of the test.
class SilentNotifications : public NotificationManager
{
public:
    SilentNotifications() : NotificationManager(nullptr, nullptr) {}
    void notify(NotificationManager::Event) override {}
    void stopNotification() override {}
};

// The cooking page over the executor on the fake board; the shelf timers'
// second fires by hand.
struct ShelfTimerBoardRig
{
    bool start(QString* error)
    {
        if (!board.start(QStringLiteral("sim"), error))
            return false;
        manager = std::make_unique<IndividualCookingManagerImplementation>(cookbooks, *board.cooking, *board.oven,
                                                                           nullptr);
        trayTick = new ManualTimer;
        trays = std::make_unique<SimpleTrayManagerImplementation>(board.oven.get(), board.cooking.get(), nullptr,
                                                                  trayTick);
        page = std::make_unique<CookingViewController>(board.oven.get(), manager.get(), board.cooking.get(),
                                                       &notifications, nullptr, new ManualTimer, new ManualTimer);
        trayView = std::make_unique<TrayViewController>(trays.get(), board.cooking.get());
        manager->init();
        // The page's machine enters its first state from the event loop.
        QCoreApplication::processEvents();
        // The board's configuration arrives; the shelves follow it.
        board.config->request();
        if (!QTest::qWaitFor([&] { return board.oven->isConfigured(); }, CookingBoardRig::WaitMs)
            || !board.waitForChamber(2200)) {
            *error = QStringLiteral("the oven was not configured");
            return false;
        }
        trays->init();
        QCoreApplication::processEvents();
        board.oven->setOperatingMode(SibAdapter::OperatingMode::Cooking);
        emit page->screenEntered();
        emit trayView->screenEntered();
        return true;
    }

    ~ShelfTimerBoardRig()
    {
        trayView.reset();
        page.reset();
        trays.reset();
        manager.reset();
    }

    // Until the board's running step starts so ("state=5 remaining=60").
    bool boardShows(const QString& cooking)
    {
        return QTest::qWaitFor([&] { return board.boardCooking().startsWith(cooking); }, CookingBoardRig::WaitMs);
    }
    // The cooking-step records the board got, as "process/stop/tTime".
    QString records()
    {
        QStringList texts;
        for (const QVector<quint16>& words : board.records())
            texts << QStringLiteral("%1/%2/t%3").arg(words[0]).arg(words[1]).arg((unsigned(words[5]) << 16) | words[6]);
        return texts.join(QStringLiteral(", "));
    }

    CookingBoardRig board;
    FakeCookbookManager cookbooks;
    SilentNotifications notifications;
    std::unique_ptr<IndividualCookingManagerImplementation> manager;
    ManualTimer* trayTick = nullptr;
    std::unique_ptr<SimpleTrayManagerImplementation> trays;
    std::unique_ptr<CookingViewController> page;
    std::unique_ptr<TrayViewController> trayView;
};

} // namespace

class TestShelfTimerBoard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void extensionEndedBeforeTheBoardShowsIt_data();
    void extensionEndedBeforeTheBoardShowsIt();
    void extensionStaysWithItsRun_data();
    void extensionStaysWithItsRun();

private:
    // A one-minute recipe at 180 C has ended while shelf 2's timer runs on:
    // the cooking is extended, and the end waits for the cook.
    bool extendedAfterTheRecipe(int shelfSeconds);
    void leavePage();

    std::unique_ptr<ShelfTimerBoardRig> m_rig;
    TestShard m_shard;
};

// KAVREL_TEST_SHARD "k/n": CTest runs this program n times side by side,
// each run every n-th row (TestShard): the rows wait on real status reads.
void TestShelfTimerBoard::init()
{
    if (!m_shard.takesNextRow())
        QSKIP("a row of another shard");
    m_rig = std::make_unique<ShelfTimerBoardRig>();
}

void TestShelfTimerBoard::cleanup()
{
    m_rig.reset();
}

bool TestShelfTimerBoard::extendedAfterTheRecipe(int shelfSeconds)
{
    ShelfTimerBoardRig& rig = *m_rig;
    // The chamber is at the recipe's temperature: no pre-step is needed.
    if (!rig.board.setChamber(18000))
        return false;
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 18000 60"));
    rig.manager->setRecipe(&recipe);
    emit rig.trayView->trayTimerSetup(1, shelfSeconds);
    emit rig.page->startButtonClicked();
    emit rig.page->skipPreheatClicked();
    if (!rig.boardShows(QStringLiteral("state=5 remaining=60")) || !rig.board.waitForState(State::Cooking))
        return false;
    for (int i = 0; i < 60; ++i) {
        if (!rig.trayTick->fire())
            return false;
    }
    return rig.board.advance(60) && rig.board.waitForState(State::Finished) && rig.trays->isExtendingCooking()
        && rig.trays->getTimerTime(1) == shelfSeconds - 60;
}

void TestShelfTimerBoard::leavePage()
{
    m_rig->board.oven->setOperatingMode(SibAdapter::OperatingMode::MainScreen);
    emit m_rig->trayView->screenExited();
    emit m_rig->page->screenExited();
}

void TestShelfTimerBoard::extensionEndedBeforeTheBoardShowsIt_data()
{
    QTest::addColumn<QString>("end");       // of the extension, right after the cook went on
    QTest::addColumn<int>("shelfSeconds");   // of shelf 2's timer, set before the start
    QTest::addColumn<bool>("cookConfirms"); // the page stays: the cook confirms the end

    QTest::newRow("Stop on the last shelf") << "stop" << 600 << true;
    QTest::newRow("the last shelf runs out, OK on it") << "ok" << 61 << true;
    QTest::newRow("the page left") << "leave" << 600 << false;
}

// A one-minute recipe ends while shelf 2's timer runs; the cook goes on
// cooking, and the board, half a second late, still shows the recipe's end
// when the extension ends (the cook stops the shelf, the shelf runs out and
// the cook confirms it, or the cook leaves the page). Once the board shows
// the endless step it is ended (the step without algorithm goes once), and
// the board ends up idle: by the cook's OK on the finished page, or by
// itself when nobody is left on the page.
void TestShelfTimerBoard::extensionEndedBeforeTheBoardShowsIt()
{
    QFETCH(QString, end);
    QFETCH(int, shelfSeconds);
    QFETCH(bool, cookConfirms);

    QString error;
    QVERIFY2(m_rig->start(&error), qPrintable(error));
    ShelfTimerBoardRig& rig = *m_rig;
    QVERIFY2(extendedAfterTheRecipe(shelfSeconds), qPrintable(rig.board.boardCooking()));

    // The cook goes on cooking; the board shows it half a second late.
    QVERIFY(rig.board.board.setWriteLag(500));
    QVERIFY(rig.board.board.clearWrites());
    emit rig.page->confirmFinishedClicked();
    if (end == QLatin1String("stop")) {
        emit rig.trayView->trayTimerStopped(1);
    } else if (end == QLatin1String("ok")) {
        QVERIFY(rig.trayTick->fire());
        QVERIFY(rig.trays->isTrayTimerFinished(1));
        emit rig.trayView->trayTimerFinishedConfirmed(1);
    } else {
        leavePage();
    }
    // The panel has read nothing of it yet.
    QCOMPARE(rig.board.cooking->getCookingState(), State::Finished);
    QCOMPARE(rig.trays->getNumOfRunningTimer(), 0);

    // The board shows the endless step, then its end: the step without
    // algorithm went once. With the page left, the end is confirmed as it
    // comes; otherwise it waits for the cook's OK.
    const QString ended = QStringLiteral("0/0/t0, 3/9/t0, 0/9/t0");
    const QString confirmed = ended + QStringLiteral(", 0/0/t0");
    const QString shown = cookConfirms ? QStringLiteral("state=10") : QStringLiteral("state=0");
    const bool settled = QTest::qWaitFor(
        [&] {
            return rig.records() == (cookConfirms ? ended : confirmed) && rig.board.boardCooking().startsWith(shown);
        },
        CookingBoardRig::WaitMs);
    QCOMPARE(rig.records(), cookConfirms ? ended : confirmed);
    QVERIFY2(settled, qPrintable(rig.board.boardCooking()));
    if (cookConfirms) {
        QVERIFY(rig.board.waitForState(State::Finished));
        emit rig.page->confirmFinishedClicked();
    }
    QVERIFY2(rig.boardShows(QStringLiteral("state=0")), qPrintable(rig.board.boardCooking()));
    QVERIFY(rig.board.waitForState(State::Stopped));
    QVERIFY(boardreads::waitForReads(*rig.board.link, 3));
    // One end and one stop after it; nothing runs, nothing holds the oven.
    QCOMPARE(rig.records(), QStringLiteral("0/0/t0, 3/9/t0, 0/9/t0, 0/0/t0"));
    QVERIFY(!rig.board.cooking->isCooking());
    QVERIFY(!rig.board.cooking->holdsOven());
    QVERIFY(!rig.trays->isExtendingCooking());
    QVERIFY(!rig.manager->isIndividualCooking());
}

void TestShelfTimerBoard::extensionStaysWithItsRun_data()
{
    QTest::addColumn<int>("lag");       // of the board, from the cook's going on
    QTest::addColumn<QString>("end");  // of the extension
    QTest::addColumn<QString>("next"); // what the cook starts at once

    for (const int lag : { 500, 1500 }) {
        for (const char* end : { "the last shelf stopped", "the cooking stopped" }) {
            QTest::addRow("%d ms late, %s, a manual pre-step", lag, end) << lag << end << "manual";
            QTest::addRow("%d ms late, %s, the page left, the quick-start preheat", lag, end)
                << lag << end << "quick start";
            QTest::addRow("%d ms late, %s, the page left, a manual pre-step", lag, end)
                << lag << end << "back to manual";
        }
    }
}

// The cook goes on cooking past the recipe's end and ends the extension on
// a late board: stops the last shelf before the board shows the endless
// step, or stops the cooking once it does. At once the cook starts a cooking
// at 250 C that begins with a pre-step: on the cooking page, or after
// leaving it (then the end of the extension would be confirmed by itself),
// from quick start or back on the page. The extension and its end belong to
// the extension's run: once the pre-step has begun, nothing of them reaches
// the board, not even when the shelf's time would have run out, and the
// board heats for the new cooking.
void TestShelfTimerBoard::extensionStaysWithItsRun()
{
    QFETCH(int, lag);
    QFETCH(QString, end);
    QFETCH(QString, next);

    QString error;
    QVERIFY2(m_rig->start(&error), qPrintable(error));
    ShelfTimerBoardRig& rig = *m_rig;
    QVERIFY2(extendedAfterTheRecipe(600), qPrintable(rig.board.boardCooking()));

    QVERIFY(rig.board.board.setWriteLag(lag));
    QVERIFY(rig.board.board.clearWrites());
    // The stop and the endless step of the cook's going on.
    QString records = QStringLiteral("0/0/t0, 3/9/t0, ");
    emit rig.page->confirmFinishedClicked();
    if (end == QLatin1String("the last shelf stopped")) {
        emit rig.trayView->trayTimerStopped(1);
        QCOMPARE(rig.board.cooking->getCookingState(), State::Finished);
    } else {
        QVERIFY2(rig.boardShows(QStringLiteral("state=5")), qPrintable(rig.board.boardCooking()));
        QVERIFY(rig.board.waitForState(State::Cooking));
        QVERIFY(rig.trays->isExtendingCooking());
        emit rig.page->stopButtonClicked();
        records += QStringLiteral("0/0/t0, ");
    }

    Recipe hot = RecipeText::recipe(QStringLiteral("convection 25000 900"));
    std::unique_ptr<ParallelCookingManagerImplementation> quickStart;
    if (next == QLatin1String("manual")) {
        rig.manager->setRecipe(&hot);
        emit rig.page->startButtonClicked();
        records += QStringLiteral("3/6/t23");
    } else if (next == QLatin1String("quick start")) {
        leavePage();
        quickStart = std::make_unique<ParallelCookingManagerImplementation>(
            rig.board.cooking.get(), &rig.cookbooks, rig.board.oven.get(), rig.board.errors.get());
        quickStart->prepareForRecipe(hot, 900);
        // Quick start stops what the executor still reads as cooking.
        records += QStringLiteral("0/0/t0, 3/6/t900");
    } else {
        leavePage();
        rig.board.oven->setOperatingMode(SibAdapter::OperatingMode::Cooking);
        emit rig.page->screenEntered();
        emit rig.trayView->screenEntered();
        rig.manager->setRecipe(&hot);
        emit rig.page->startButtonClicked();
        records += QStringLiteral("3/6/t23");
    }
    QVERIFY(rig.board.cooking->isInPrestep());

    // The board shows the pre-step, and the panel has read it several times;
    // then the shelf's time passes, as far as its seconds still tick.
    QVERIFY2(rig.boardShows(QStringLiteral("state=3")), qPrintable(rig.board.boardCooking()));
    QVERIFY(rig.board.waitForState(State::Preheat));
    QVERIFY(boardreads::waitForReads(*rig.board.link, 3));
    for (int i = 0; i < 600 && rig.trayTick->isActive(); ++i)
        QVERIFY(rig.trayTick->fire());
    QVERIFY(boardreads::waitForReads(*rig.board.link, 3));
    // Nothing went after the pre-step: the board heats towards 250 C.
    QCOMPARE(rig.records(), records);
    const QString board = rig.board.boardCooking();
    QVERIFY2(board.startsWith(QLatin1String("state=3")) && board.contains(QLatin1String("setpoint=25000")),
             qPrintable(board));
    QCOMPARE(rig.board.cooking->getCookingState(), State::Preheat);
    QVERIFY(rig.board.cooking->isInPrestep());
    QVERIFY(!rig.trays->isExtendingCooking());
    QCOMPARE(rig.trays->getNumOfRunningTimer(), 0);
}

KAVREL_TEST_GUILESS_MAIN(TestShelfTimerBoard)
#include "tst_shelftimerboard.moc"
