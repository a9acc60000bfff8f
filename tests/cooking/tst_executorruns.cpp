// The executor's runs against the fake board: what the board reads is first
// explained by the panel's own records, and nothing of a run that has ended
// or been replaced reaches the board. A new run right after the panel's own
// stop of the run before, a change of a step the board has ended, a stop
// refused on a line that loses every other read.

#include "BoardReads.h"
#include "CookingBoardRig.h"
#include "RecipeText.h"
#include "TestRegistry.h"
#include "TestShard.h"

#include "errors/RecordsNotTaken.h"
#include "sib/BoardModel.h"
#include "sib/RecordWindow.h"

#include <QSignalSpy>

#include <memory>

namespace {

using State = CookingManager::CookingState;

QStringList transports()
{
    return { QStringLiteral("sim"), QStringLiteral("rtu") };
}

} // namespace

class TestExecutorRuns : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_rig.reset(); }

    void newRunAfterTheStopBefore_data();
    void newRunAfterTheStopBefore();
    void newRunAfterTheStopOnALateBoard_data();
    void newRunAfterTheStopOnALateBoard();
    void changeOfAnEndedStepGoesNoMore_data();
    void changeOfAnEndedStepGoesNoMore();
    void refusedStopOnALossyLine_data();
    void refusedStopOnALossyLine();
    void changeAfterTheStopGoesNowhere_data();
    void changeAfterTheStopGoesNowhere();
    void changeBeforeTheStepIsShown_data();
    void changeBeforeTheStepIsShown();
    void refusedOperatingModeGoesAgain_data();
    void refusedOperatingModeGoesAgain();
    void stopRightAfterALateStart_data();
    void stopRightAfterALateStart();

private:
    // The rig's cooking runs its recipe's first step on the board; from now
    // on the test reads the board itself, and the board's writes log anew.
    bool cookFirstStep(const QString& transport, const QString& steps)
    {
        QString error;
        if (!m_rig->start(transport, &error)) {
            qWarning("%s", qPrintable(error));
            return false;
        }
        if (!m_rig->waitForChamber(2200))
            return false;
        m_recipe = RecipeText::recipe(steps);
        m_rig->cooking->startCooking(&m_recipe);
        return m_rig->waitForState(State::Cooking) && m_rig->takeOverReads() && m_rig->board.clearWrites();
    }
    // The executor's clock moves on as a busy GUI thread would see it
    // between two reads.
    void stall(int msecs) { m_rig->clock.advanceMsecs(msecs); }
    // A few reads 100 ms apart.
    bool reads(int count = 3)
    {
        for (int read = 0; read < count; ++read) {
            stall(100);
            if (!boardreads::readBoard(*m_rig->link))
                return false;
        }
        return true;
    }
    bool windowEnds()
    {
        stall(int(RecordWindow::WindowMs));
        return boardreads::readBoard(*m_rig->link);
    }
    bool boardShows(const char* cooking) { return m_rig->boardCooking().startsWith(QLatin1String(cooking)); }

    const TestShard m_shard;
    std::unique_ptr<CookingBoardRig> m_rig;
    Recipe m_recipe;
    Recipe m_next;
};

// KAVREL_TEST_SHARD "k/3": CTest runs this program three times side by side,
// each with every third test function (TestShard, the functions counted in
// the order they are declared).
void TestExecutorRuns::init()
{
    const QMetaObject* meta = metaObject();
    const int function = meta->indexOfMethod(QByteArray(QTest::currentTestFunction()) + "()") - meta->methodOffset();
    if (!m_shard.takesRow(function))
        QSKIP("a case of another shard");
    m_rig = std::make_unique<CookingBoardRig>();
}

// The panel stops the run that goes on and starts a preheat at once, as the
// quick start does for a recipe chosen over its holding step. The board
// shows the stop (its idle) while the preheat's write is refused: that idle
// is the panel's own stop, not the board ending the new run. The preheat
// goes again once its window has passed, and the board heats; refused at
// every try, the run is given up and the cook learns why.
void TestExecutorRuns::newRunAfterTheStopBefore_data()
{
    QTest::addColumn<QString>("transport");
    QTest::addColumn<int>("refusals");

    for (const QString& transport : transports()) {
        const QByteArray t = transport.toLatin1();
        QTest::addRow("%s: the preheat refused once", t.constData()) << transport << 1;
        QTest::addRow("%s: the preheat refused at every try", t.constData()) << transport << 3;
    }
}

void TestExecutorRuns::newRunAfterTheStopBefore()
{
    QFETCH(QString, transport);
    QFETCH(int, refusals);

    QVERIFY(cookFirstStep(transport, QStringLiteral("convection 18000 900")));
    CookingBoardRig& rig = *m_rig;
    QSignalSpy canceled(rig.cooking.get(), &CookingManager::cookingCanceled);
    QSignalSpy prestepFinished(rig.cooking.get(), &CookingManager::prestepFinished);
    // The stop goes through (its reply late); the preheat's writes are
    // refused.
    QVERIFY(rig.board.injectFault(FakeBoard::Fault::Late, 1, 0, CookingBoardRig::CookingStep));
    QVERIFY(rig.board.injectFault(FakeBoard::Fault::Fail, refusals, 0, CookingBoardRig::CookingStep));
    m_next = RecipeText::recipe(QStringLiteral("convection 17000 600"));
    rig.cooking->stopCooking();
    rig.cooking->startPreheatCooldown(&m_next, 120);

    for (int window = 0; window < qMin(refusals, RecordWindow::MaxTries); ++window) {
        QVERIFY(reads());
        QVERIFY2(boardShows("state=0"), qPrintable(rig.boardCooking()));
        // The new run is under way: it holds the oven and is not cancelled.
        QCOMPARE(canceled.count(), 0);
        QVERIFY(rig.cooking->holdsOven());
        QVERIFY(rig.cooking->isInPrestep());
        QVERIFY(windowEnds());
    }
    QVERIFY(reads());
    if (refusals < RecordWindow::MaxTries) {
        QVERIFY2(boardShows("state=3"), qPrintable(rig.boardCooking() + QLatin1Char(' ') + rig.modeAndStepWrites().join(QLatin1String(", "))));
        QCOMPARE(rig.cooking->getCookingState(), State::Preheat);
        QCOMPARE(canceled.count(), 0);
        QVERIFY(!RecordsNotTaken::isRaised(rig.errors.get()));
        // The stop and the preheat, each taken once (the board logs no
        // refused write).
        QCOMPARE(rig.records().size(), 2);
    } else {
        // Given up once even a board a lag late would have shown the last
        // try: the board gets a stop, the run is cancelled once and the
        // cook is told; the preheat that never ran is never ready.
        QCOMPARE(canceled.count(), 0);
        stall(int(BoardModel::MaxLagMs));
        QVERIFY(reads());
        QVERIFY2(boardShows("state=0"), qPrintable(rig.boardCooking()));
        QCOMPARE(canceled.count(), 1);
        QVERIFY(RecordsNotTaken::isRaised(rig.errors.get()));
        QVERIFY(!rig.cooking->isInPrestep());
        QVERIFY(reads());
        QVERIFY(!rig.cooking->holdsOven());
        const auto records = rig.records();
        QVERIFY(CookingBoardRig::recordOf(records.last()) == SibAdapter::CookingProcess::createStopCooking());
    }
    QCOMPARE(prestepFinished.count(), 0);
}

// The same stop and new start on a board that takes every write late
// (nearly 2 s over the simulator, 300 ms over RTU) while the link polls as
// usual: the idle between them is the stop's, the new run goes on, once.
void TestExecutorRuns::newRunAfterTheStopOnALateBoard_data()
{
    QTest::addColumn<QString>("transport");
    QTest::addColumn<int>("lag");
    QTest::addColumn<bool>("prestep");

    QTest::newRow("sim: 1800 ms, a preheat") << "sim" << 1800 << true;
    QTest::newRow("sim: 1800 ms, a cooking") << "sim" << 1800 << false;
    QTest::newRow("rtu: 300 ms, a preheat") << "rtu" << 300 << true;
}

void TestExecutorRuns::newRunAfterTheStopOnALateBoard()
{
    QFETCH(QString, transport);
    QFETCH(int, lag);
    QFETCH(bool, prestep);

    QString error;
    QVERIFY2(m_rig->start(transport, &error), qPrintable(error));
    CookingBoardRig& rig = *m_rig;
    QVERIFY(rig.waitForChamber(2200));
    m_recipe = RecipeText::recipe(QStringLiteral("convection 18000 900"));
    rig.cooking->startCooking(&m_recipe);
    QVERIFY(rig.waitForState(State::Cooking));
    QVERIFY(rig.board.setWriteLag(lag));
    QVERIFY(rig.board.clearWrites());
    QSignalSpy canceled(rig.cooking.get(), &CookingManager::cookingCanceled);

    m_next = RecipeText::recipe(QStringLiteral("convection 17000 600"));
    rig.cooking->stopCooking();
    if (prestep)
        rig.cooking->startPreheatCooldown(&m_next, 120);
    else
        rig.cooking->startCooking(&m_next);
    const char* running = prestep ? "state=3 remaining=120" : "state=5 remaining=600";
    QVERIFY2(QTest::qWaitFor([&] { return boardShows(running); }, CookingBoardRig::WaitMs),
             qPrintable(QStringLiteral("the board should run the new run's record; it shows: ") + rig.boardCooking()));
    QVERIFY(rig.waitForState(prestep ? State::Preheat : State::Cooking));
    // Windows of reads later: still running, nothing more written, nothing
    // cancelled.
    QVERIFY(boardreads::waitForReads(*rig.link, 3));
    // A window and the board's lag pass on the executor's clock.
    stall(int(RecordWindow::WindowMs) + lag);
    QVERIFY(boardreads::waitForReads(*rig.link, 3));
    QVERIFY2(boardShows(prestep ? "state=3" : "state=5"), qPrintable(rig.boardCooking()));
    QCOMPARE(rig.records().size(), 2);
    QCOMPARE(canceled.count(), 0);
    QVERIFY(rig.cooking->holdsOven());
}

// The cook adds time in the last second of the last step, and that write is
// refused. The board ends the step, and the finish is told; the change is
// of a step that is over and never goes again: the oven stays finished.
void TestExecutorRuns::changeOfAnEndedStepGoesNoMore_data()
{
    QTest::addColumn<QString>("transport");
    QTest::addColumn<int>("refusals");

    for (const QString& transport : transports()) {
        const QByteArray t = transport.toLatin1();
        QTest::addRow("%s: refused once", t.constData()) << transport << 1;
        QTest::addRow("%s: refused at every try", t.constData()) << transport << 3;
    }
}

void TestExecutorRuns::changeOfAnEndedStepGoesNoMore()
{
    QFETCH(QString, transport);
    QFETCH(int, refusals);

    QVERIFY(cookFirstStep(transport, QStringLiteral("convection 18000 60")));
    CookingBoardRig& rig = *m_rig;
    QSignalSpy canceled(rig.cooking.get(), &CookingManager::cookingCanceled);
    QSignalSpy finished(rig.cooking.get(), &CookingManager::cookingFinished);
    // The cooking page is shown: the change goes without a bracket.
    rig.oven->setOperatingMode(SibAdapter::OperatingMode::Cooking);
    QVERIFY(rig.advance(59));
    QVERIFY(reads());
    QVERIFY(rig.board.injectFault(FakeBoard::Fault::Fail, refusals, 0, CookingBoardRig::CookingStep));
    const QSharedPointer<Step> edited = RecipeText::step(QStringLiteral("convection 18000 900"));
    rig.cooking->updateCurrentStep(edited.data(), true);
    QVERIFY(rig.advance(1));
    QVERIFY(reads());
    QVERIFY2(boardShows("state=10"), qPrintable(rig.boardCooking()));
    QCOMPARE(rig.cooking->getCookingState(), State::Finished);
    QCOMPARE(finished.count(), 1);

    for (int window = 0; window < RecordWindow::MaxTries + 1; ++window) {
        QVERIFY(windowEnds());
        QVERIFY(reads());
        QVERIFY2(boardShows("state=10"), qPrintable(rig.boardCooking()));
    }
    QVERIFY(rig.records().isEmpty());
    QCOMPARE(rig.cooking->getCookingState(), State::Finished);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(canceled.count(), 0);
    QVERIFY(!RecordsNotTaken::isRaised(rig.errors.get()));
}

// The cook's stop is refused once, and from then on every other status read
// fails. The good reads in between still make up the stop's window: it goes
// again within a few seconds, and a stop refused at three tries tells the
// cook, while the reads go on failing every other time.
void TestExecutorRuns::refusedStopOnALossyLine_data()
{
    QTest::addColumn<QString>("transport");
    QTest::addColumn<int>("refusals");

    for (const QString& transport : transports()) {
        const QByteArray t = transport.toLatin1();
        QTest::addRow("%s: refused once", t.constData()) << transport << 1;
        QTest::addRow("%s: refused three times", t.constData()) << transport << 3;
    }
}

void TestExecutorRuns::refusedStopOnALossyLine()
{
    QFETCH(QString, transport);
    QFETCH(int, refusals);

    QVERIFY(cookFirstStep(transport, QStringLiteral("convection 18000 900")));
    CookingBoardRig& rig = *m_rig;
    QSignalSpy canceled(rig.cooking.get(), &CookingManager::cookingCanceled);
    QVERIFY(rig.board.injectFault(FakeBoard::Fault::Fail, refusals, 0, CookingBoardRig::CookingStep));
    rig.cooking->stopCooking();

    // A good read and a failed one, 200 ms apart, as long as the board
    // cooks: at most six seconds a try.
    const qint64 limitMs = (refusals + 1) * 2 * RecordWindow::WindowMs;
    qint64 elapsedMs = 0;
    bool toldAfterThirdTry = false;
    while (!boardShows("state=0") && elapsedMs < limitMs) {
        stall(200);
        QVERIFY(boardreads::readBoard(*rig.link));
        QVERIFY(rig.board.injectFault(FakeBoard::Fault::Fail, 1, 0, CookingBoardRig::CookingStatus));
        stall(200);
        QVERIFY(boardreads::cycleBoard(*rig.link));
        elapsedMs += 400;
        if (RecordsNotTaken::isRaised(rig.errors.get()))
            toldAfterThirdTry = true;
    }
    QVERIFY2(boardShows("state=0"),
             qPrintable(QStringLiteral("the stop should have gone again within %1 ms; the board shows: %2")
                            .arg(limitMs)
                            .arg(rig.boardCooking())));
    QVERIFY(reads());
    QCOMPARE(rig.cooking->getCookingState(), State::Stopped);
    QCOMPARE(canceled.count(), 1);
    QCOMPARE(toldAfterThirdTry, refusals >= RecordWindow::MaxTries);
    QVERIFY(!RecordsNotTaken::isRaised(rig.errors.get()));
    QCOMPARE(rig.records().size(), 1);
}

// The cook stops the cooking, whose stop the board refuses once, and edits
// the step before the board shows the stop: nothing of the stopped run goes
// to the board; the stop goes again and the oven stops.
void TestExecutorRuns::changeAfterTheStopGoesNowhere_data()
{
    QTest::addColumn<QString>("transport");
    for (const QString& transport : transports())
        QTest::newRow(transport.toLatin1().constData()) << transport;
}

void TestExecutorRuns::changeAfterTheStopGoesNowhere()
{
    QFETCH(QString, transport);

    QVERIFY(cookFirstStep(transport, QStringLiteral("convection 18000 900")));
    CookingBoardRig& rig = *m_rig;
    QSignalSpy canceled(rig.cooking.get(), &CookingManager::cookingCanceled);
    rig.oven->setOperatingMode(SibAdapter::OperatingMode::Cooking);
    QVERIFY(rig.board.injectFault(FakeBoard::Fault::Fail, 1, 0, CookingBoardRig::CookingStep));
    rig.cooking->stopCooking();
    const QSharedPointer<Step> edited = RecipeText::step(QStringLiteral("convection 17000 900"));
    rig.cooking->updateCurrentStep(edited.data(), false);
    QVERIFY(reads());
    QVERIFY(rig.records().isEmpty());
    QVERIFY(windowEnds());
    QVERIFY(reads());
    QVERIFY2(boardShows("state=0"), qPrintable(rig.boardCooking()));
    const auto records = rig.records();
    QCOMPARE(records.size(), 1);
    QVERIFY(CookingBoardRig::recordOf(records[0]) == SibAdapter::CookingProcess::createStopCooking());
    QCOMPARE(canceled.count(), 1);
    QVERIFY(!rig.cooking->holdsOven());
}

// The board refuses a start (or a pre-step), and the cook changes the step
// before the board shows it, a change the board refuses too: the changed
// step goes in the start's place, and the board runs it once its window has
// passed; the run neither hangs nor ends.
void TestExecutorRuns::changeBeforeTheStepIsShown_data()
{
    QTest::addColumn<QString>("transport");
    QTest::addColumn<bool>("prestep");
    for (const QString& transport : transports()) {
        const QByteArray t = transport.toLatin1();
        QTest::addRow("%s: a start", t.constData()) << transport << false;
        QTest::addRow("%s: a preheat", t.constData()) << transport << true;
    }
}

void TestExecutorRuns::changeBeforeTheStepIsShown()
{
    QFETCH(QString, transport);
    QFETCH(bool, prestep);

    QString error;
    QVERIFY2(m_rig->start(transport, &error), qPrintable(error));
    CookingBoardRig& rig = *m_rig;
    QVERIFY(rig.waitForChamber(2200));
    QVERIFY(rig.takeOverReads());
    QVERIFY(rig.board.clearWrites());
    QSignalSpy canceled(rig.cooking.get(), &CookingManager::cookingCanceled);
    QVERIFY(rig.board.injectFault(FakeBoard::Fault::Fail, 2, 0, CookingBoardRig::CookingStep));
    m_recipe = RecipeText::recipe(QStringLiteral("convection 18000 900"));
    if (prestep)
        rig.cooking->startPreheatCooldown(&m_recipe, 300);
    else
        rig.cooking->startCooking(&m_recipe);
    QVERIFY(reads());
    const QSharedPointer<Step> edited = RecipeText::step(QStringLiteral("convection 17000 600"));
    rig.cooking->updateCurrentStep(edited.data(), true);
    QVERIFY(reads());
    QVERIFY2(boardShows("state=0"), qPrintable(rig.boardCooking()));
    QVERIFY(windowEnds());
    QVERIFY(reads());
    QVERIFY2(boardShows(prestep ? "state=3 remaining=600" : "state=5 remaining=600"), qPrintable(rig.boardCooking()));
    QVERIFY2(rig.boardCooking().contains(QLatin1String("setpoint=17000")), qPrintable(rig.boardCooking()));
    QCOMPARE(rig.cooking->getCookingState(), prestep ? State::Preheat : State::Cooking);
    QCOMPARE(canceled.count(), 0);
    QVERIFY(!RecordsNotTaken::isRaised(rig.errors.get()));
}

// The write of the cooking page's operating mode is refused: the board
// stays in the main screen's mode, where it ignores every cooking step. The
// mode goes again once a status read tells, and the cooking the cook starts
// on that page runs.
void TestExecutorRuns::refusedOperatingModeGoesAgain_data()
{
    QTest::addColumn<QString>("transport");
    for (const QString& transport : transports())
        QTest::newRow(transport.toLatin1().constData()) << transport;
}

void TestExecutorRuns::refusedOperatingModeGoesAgain()
{
    QFETCH(QString, transport);

    QString error;
    QVERIFY2(m_rig->start(transport, &error), qPrintable(error));
    CookingBoardRig& rig = *m_rig;
    QVERIFY(rig.waitForChamber(2200));
    QVERIFY(rig.takeOverReads());
    QVERIFY(rig.board.clearWrites());
    QSignalSpy canceled(rig.cooking.get(), &CookingManager::cookingCanceled);
    QVERIFY(rig.board.injectFault(FakeBoard::Fault::Fail, 1, 0, CookingBoardRig::OperatingMode));
    rig.oven->setOperatingMode(SibAdapter::OperatingMode::Cooking);
    m_recipe = RecipeText::recipe(QStringLiteral("convection 18000 900"));
    rig.cooking->startCooking(&m_recipe);
    QVERIFY(reads());
    QVERIFY(windowEnds());
    QVERIFY(reads());
    QVERIFY2(boardShows("state=5 remaining=900"),
             qPrintable(rig.boardCooking() + QLatin1Char(' ') + rig.modeAndStepWrites().join(QLatin1String(", "))));
    QCOMPARE(rig.cooking->getCookingState(), State::Cooking);
    QCOMPARE(canceled.count(), 0);
}

// The cook taps Stop right after Start, on a board that takes each write
// late; the stop's write is refused. The board still reads idle before it
// takes the pre-step: that idle is no sign of the stop, since the pre-step
// written before it may still come. The stop goes again once the board shows
// the pre-step running, and the oven ends idle and free.
void TestExecutorRuns::stopRightAfterALateStart_data()
{
    QTest::addColumn<QString>("transport");
    QTest::addColumn<int>("lag");
    QTest::newRow("sim: 1800 ms") << "sim" << 1800;
    QTest::newRow("rtu: 300 ms") << "rtu" << 300;
}

void TestExecutorRuns::stopRightAfterALateStart()
{
    QFETCH(QString, transport);
    QFETCH(int, lag);

    QString error;
    QVERIFY2(m_rig->start(transport, &error), qPrintable(error));
    CookingBoardRig& rig = *m_rig;
    QVERIFY(rig.waitForChamber(2200));
    QVERIFY(rig.takeOverReads());
    QVERIFY(rig.board.setWriteLag(lag));
    QVERIFY(rig.board.clearWrites());
    m_recipe = RecipeText::recipe(QStringLiteral("convection 18000 900"));
    rig.cooking->startPreheatCooldown(&m_recipe, 300);
    QVERIFY(reads());
    QVERIFY(rig.board.injectFault(FakeBoard::Fault::Fail, 1, 0, CookingBoardRig::CookingStep));
    rig.cooking->stopCooking();
    QVERIFY(reads(2));
    QVERIFY2(boardShows("state=0"), qPrintable(rig.boardCooking()));
    // The pre-step lands.
    QVERIFY2(QTest::qWaitFor([&] { return boardShows("state=3"); }, CookingBoardRig::WaitMs),
             qPrintable(QStringLiteral("the board should take the pre-step late; it shows: ") + rig.boardCooking()));
    // Reads go on for a window, then the stop goes again and lands too.
    QVERIFY(reads());
    QVERIFY(windowEnds());
    QVERIFY2(QTest::qWaitFor([&] { return boardShows("state=0"); }, CookingBoardRig::WaitMs),
             qPrintable(QStringLiteral("the stop should go again and land; the board shows: ") + rig.boardCooking()));
    QVERIFY(reads());
    QVERIFY(windowEnds());
    QVERIFY(reads());
    QVERIFY2(boardShows("state=0"), qPrintable(rig.boardCooking()));
    QCOMPARE(rig.cooking->getCookingState(), State::Stopped);
    QVERIFY(!rig.cooking->holdsOven());
    QVERIFY(!rig.cooking->isInPrestep());
}

KAVREL_TEST_GUILESS_MAIN(TestExecutorRuns)
#include "tst_executorruns.moc"
