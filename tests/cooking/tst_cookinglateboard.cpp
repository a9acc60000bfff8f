// The executor against a fake board that takes each record late, or whose
// replies to a record are lost: a record counts when the board shows it, and
// a write's result belongs to its own record.

#include "BoardReads.h"
#include "CookingBoardRig.h"
#include "ListCompare.h"
#include "RecipeText.h"
#include "StderrCapture.h"
#include "TestRegistry.h"
#include "TestShard.h"

#include "errors/RecordsNotTaken.h"
#include "sib/BoardModel.h"
#include "sib/RecordWindow.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>

#include <memory>

namespace {

using State = CookingManager::CookingState;

} // namespace

// A wait of the row that fails says what it waited for and what the
// executor and the board showed then.
#define VERIFY_WAIT(wait)                                                                                      \
    QVERIFY2(wait, qPrintable(QStringLiteral("waited for " #wait ": ") + m_rig->shown()))

class TestCookingLateBoard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_rig.reset(); }
    void cleanupTestCase() { QVERIFY(m_boards.stop()); }

    void lateBoardTakesEachRecordOnce_data();
    void lateBoardTakesEachRecordOnce();
    void startsOnALateBoard_data();
    void startsOnALateBoard();
    void writeResultBelongsToItsRecord_data();
    void writeResultBelongsToItsRecord();
    void lastStepEndsOnceAfterAnOutage_data();
    void lastStepEndsOnceAfterAnOutage();
    void refusedChangeGoesOncePerWindow_data();
    void refusedChangeGoesOncePerWindow();
    void otherFailedWriteBesideARecord_data();
    void otherFailedWriteBesideARecord();
    void stopGoesAgainUntilShown_data();
    void stopGoesAgainUntilShown();
    void refusedJumpLeavesTheRunOnItsStep_data();
    void newRunAfterAStopOnALateBoard_data();
    void newRunAfterAStopOnALateBoard();
    void refusedJumpLeavesTheRunOnItsStep();
    void stopOnALateBoard_data();
    void stopOnALateBoard();

private:
    // The rig on the test's kept board of the transport.
    bool startRig(const QString& transport, bool realClock = false)
    {
        m_rig = std::make_unique<CookingBoardRig>(m_boards, transport);
        QString error;
        if (!m_rig->start(transport, &error, realClock)) {
            qWarning("%s", qPrintable(error));
            return false;
        }
        return m_rig->waitForChamber(2200);
    }
    // The executor's clock moves on as a busy GUI thread would see it
    // between two reads.
    void stall(int msecs) { m_rig->clock.advanceMsecs(msecs); }
    // A status read that fails (the fault set for it), handled as the link
    // hands it on: the status it had, repeated.
    bool failedRead() { return boardreads::cycleBoard(*m_rig->link); }
    // The rig's cooking runs its recipe's first step on the board; from now
    // on the test reads the board itself, and the board's writes log anew.
    bool cookFirstStep(const QString& transport, const QString& steps)
    {
        if (!startRig(transport))
            return false;
        m_recipe = RecipeText::recipe(steps);
        m_rig->cooking->startCooking(&m_recipe);
        return m_rig->waitForState(State::Cooking) && m_rig->takeOverReads() && m_rig->board.clearWrites();
    }
    static QStringList transports() { return {QStringLiteral("sim"), QStringLiteral("rtu")}; }
    // The panel's writes of mode and step records a stop in its bracket
    // leaves on the board after `refused` refused tries: the mode around
    // each try, the stop record once.
    static QStringList bracketedStop(int refused)
    {
        QStringList writes;
        for (int i = 0; i < refused; ++i)
            writes << QStringLiteral("mode 0") << QStringLiteral("mode 3");
        return writes << QStringLiteral("mode 0") << QStringLiteral("step 0/0") << QStringLiteral("mode 3");
    }

    TestShard m_shard;
    KeptBoards m_boards;
    std::unique_ptr<CookingBoardRig> m_rig;
    Recipe m_recipe;
};

// KAVREL_TEST_SHARD "k/n": CTest runs this program n times side by side,
// each run every n-th row (TestShard).
void TestCookingLateBoard::init()
{
    if (!m_shard.takesNextRow())
        QSKIP("a row of another shard");
}

// A board that takes each record a few status cycles late, or nearly 2 s
// late: each step goes once, the run is never cancelled, no step is skipped
// and the finish comes once. The executor times on the real clock here.
void TestCookingLateBoard::lateBoardTakesEachRecordOnce_data()
{
    QTest::addColumn<QString>("transport");
    QTest::addColumn<int>("lag");

    QTest::newRow("rtu, 300 ms") << "rtu" << 300;
    QTest::newRow("sim, 1800 ms") << "sim" << 1800;
}

void TestCookingLateBoard::lateBoardTakesEachRecordOnce()
{
    QFETCH(QString, transport);
    QFETCH(int, lag);

    QVERIFY(startRig(transport, true));
    CookingBoardRig& rig = *m_rig;
    QVERIFY(rig.board.setWriteLag(lag));
    QVERIFY(rig.board.clearWrites());
    QSignalSpy canceled(rig.cooking.get(), &CookingManager::cookingCanceled);
    QSignalSpy finished(rig.cooking.get(), &CookingManager::cookingFinished);
    Recipe recipe = RecipeText::recipe(QStringLiteral("steam 10000 60; combi 16000 120; convection 18000 60"));
    rig.cooking->startCooking(&recipe);

    const auto runs = [&](const QString& cooking) {
        return QTest::qWaitFor([&] { return rig.boardCooking().startsWith(cooking); }, CookingBoardRig::WaitMs);
    };
    VERIFY_WAIT(runs(QStringLiteral("state=5 remaining=60 step=1/3")));
    VERIFY_WAIT(rig.waitForState(State::Cooking));
    QVERIFY(rig.advance(60));
    VERIFY_WAIT(runs(QStringLiteral("state=5 remaining=120 step=2/3")));
    VERIFY_WAIT(rig.waitForState(State::Cooking));
    QCOMPARE(rig.cooking->getCurrentStepIndex(), 1);
    QVERIFY(rig.advance(120));
    VERIFY_WAIT(runs(QStringLiteral("state=5 remaining=60 step=3/3")));
    VERIFY_WAIT(rig.waitForState(State::Cooking));
    QVERIFY(rig.advance(60));
    VERIFY_WAIT(rig.waitForState(State::Finished));
    // Each record was shown taken: nothing goes again.
    VERIFY_WAIT(boardreads::waitForReads(*rig.link, 3));
    QCOMPARE(rig.records().size(), 3);
    QCOMPARE(canceled.count(), 0);
    QCOMPARE(finished.count(), 1);
    QVERIFY(rig.boardCooking().startsWith(QLatin1String("state=10")));
}

// A start, a resume in the middle of a step and a preheat sent to a board
// that shows them nearly 2 s late: the reads of the idle board meanwhile
// end nothing, cancel nothing and end no pre-step.
void TestCookingLateBoard::startsOnALateBoard_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("running");

    QTest::newRow("a start") << "start" << "state=5 remaining=600 step=1/2";
    QTest::newRow("a resume") << "resume" << "state=5 remaining=300 step=2/2";
    QTest::newRow("a preheat") << "prestep" << "state=3 remaining=120 step=1/2";
}

void TestCookingLateBoard::startsOnALateBoard()
{
    QFETCH(QString, start);
    QFETCH(QString, running);

    QVERIFY(startRig(QStringLiteral("sim"), true));
    CookingBoardRig& rig = *m_rig;
    QVERIFY(rig.board.setWriteLag(1800));
    QVERIFY(rig.board.clearWrites());
    QSignalSpy canceled(rig.cooking.get(), &CookingManager::cookingCanceled);
    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 18000 600; steam 10000 300"));
    if (start == QLatin1String("start"))
        rig.cooking->startCooking(&recipe);
    else if (start == QLatin1String("resume"))
        rig.cooking->startWarmstartCooking(&recipe, nullptr, 1);
    else
        rig.cooking->startPreheatCooldown(&recipe, 120);
    const bool prestep = start == QLatin1String("prestep");
    VERIFY_WAIT(boardreads::waitForReads(*rig.link, 5));
    QVERIFY(rig.boardCooking().startsWith(QLatin1String("state=0")));
    QVERIFY(rig.cooking->holdsOven());
    QCOMPARE(rig.cooking->isInPrestep(), prestep);
    VERIFY_WAIT(rig.waitForState(prestep ? State::Preheat : State::Cooking));
    QVERIFY(rig.boardCooking().startsWith(running));
    VERIFY_WAIT(boardreads::waitForReads(*rig.link, 3));
    QCOMPARE(canceled.count(), 0);
    QCOMPARE(rig.cooking->isInPrestep(), prestep);
    QCOMPARE(rig.records().size(), 1);
}

// A write's result belongs to its record: a step whose reply was lost but
// which the board shows goes no second time, another record's failed write
// sends no step again, a step refused twice goes a third time, and one the
// board never takes ends the run once with the link's error.
void TestCookingLateBoard::writeResultBelongsToItsRecord_data()
{
    QTest::addColumn<QString>("transport");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("finishes");
    QTest::addColumn<bool>("linkError");

    for (const char* transport : {"sim", "rtu"}) {
        QTest::addRow("%s: the last step's reply lost", transport) << transport << "lost reply" << 1 << false;
        QTest::addRow("%s: a lamp write fails after the step", transport) << transport << "lamp" << 1 << false;
        QTest::addRow("%s: the step refused twice", transport) << transport << "refused twice" << 1 << false;
    }
    QTest::newRow("sim: the step never taken") << "sim" << "never" << 0 << true;
}

void TestCookingLateBoard::writeResultBelongsToItsRecord()
{
    QFETCH(QString, transport);
    QFETCH(QString, fault);
    QFETCH(int, finishes);
    QFETCH(bool, linkError);

    constexpr int LampAndSignal = 93;
    QVERIFY(startRig(transport));
    CookingBoardRig& rig = *m_rig;
    Recipe recipe = RecipeText::recipe(QStringLiteral("steam 10000 60; combi 16000 120"));
    rig.cooking->startCooking(&recipe);
    VERIFY_WAIT(rig.waitForState(State::Cooking));
    VERIFY_WAIT(m_rig->takeOverReads());
    QVERIFY(rig.board.clearWrites());
    QSignalSpy canceled(rig.cooking.get(), &CookingManager::cookingCanceled);
    QSignalSpy finished(rig.cooking.get(), &CookingManager::cookingFinished);

    const int refusals = fault == QLatin1String("refused twice") ? 2 : fault == QLatin1String("never") ? 3 : 0;
    if (fault == QLatin1String("lost reply"))
        QVERIFY(rig.board.injectFault(FakeBoard::Fault::Short, 1, 0, CookingBoardRig::CookingStep));
    else if (refusals > 0)
        QVERIFY(rig.board.injectFault(FakeBoard::Fault::Fail, refusals, 0, CookingBoardRig::CookingStep));
    // Step 1 ends; the read shows it and step 2 goes out.
    QVERIFY(rig.advance(60));
    VERIFY_WAIT(boardreads::readBoard(*rig.link));
    QCOMPARE(rig.cooking->getCurrentStepIndex(), 1);
    if (fault == QLatin1String("lamp")) {
        QVERIFY(rig.board.injectFault(FakeBoard::Fault::Fail, 1, 0, LampAndSignal));
        rig.link->sendLampAndSignal(SibAdapter::LampAndSignal(true));
    }
    // Every window passes unseen until the board shows the step.
    for (int window = 0; window < 4 && !rig.boardCooking().startsWith(QLatin1String("state=5 remaining=120")); ++window) {
        VERIFY_WAIT(boardreads::readBoard(*rig.link));
        stall(int(RecordWindow::WindowMs) + 100);
        VERIFY_WAIT(boardreads::readBoard(*rig.link));
    }
    VERIFY_WAIT(boardreads::readBoard(*rig.link));
    VERIFY_WAIT(boardreads::readBoard(*rig.link));
    if (!linkError) {
        QVERIFY(rig.boardCooking().startsWith(QLatin1String("state=5 remaining=120 step=2/2")));
        QCOMPARE(rig.cooking->getCookingState(), State::Cooking);
        // A few reads and a window later, still the one record.
        stall(int(RecordWindow::WindowMs) + 100);
        VERIFY_WAIT(boardreads::readBoard(*rig.link));
        QVERIFY(rig.advance(120));
        VERIFY_WAIT(boardreads::readBoard(*rig.link));
        QCOMPARE(rig.cooking->getCookingState(), State::Finished);
        VERIFY_WAIT(boardreads::readBoard(*rig.link));
        // The board took step 2 once (a refused write is not taken).
        QCOMPARE(rig.records().size(), 1);
        VERIFY_RECORD(CookingBoardRig::recordOf(rig.records()[0]), "0=2 1=0 2=16000 4=0x0202 6=120");
    } else {
        // Refused three times; the stop that ends the run is taken.
        QCOMPARE(rig.records().size(), 1);
        QVERIFY(CookingBoardRig::recordOf(rig.records()[0]) == SibAdapter::CookingProcess::createStopCooking());
        VERIFY_WAIT(boardreads::readBoard(*rig.link));
        QVERIFY(!rig.cooking->holdsOven());
        QVERIFY(RecordsNotTaken::isRaised(rig.errors.get()));
    }
    QCOMPARE(canceled.count(), linkError ? 1 : 0);
    QCOMPARE(finished.count(), finishes);
}

// The last step goes out while the board waits for it; its reply may be
// lost though the board takes it. Then status reads fail while the step
// runs out on the board, and come back with the board finished. The finish
// can only be that step's end: the step is not written again (the board
// would cook it a second time), and the finish is announced once, at the
// first read that shows it.
void TestCookingLateBoard::lastStepEndsOnceAfterAnOutage_data()
{
    QTest::addColumn<QString>("transport");
    QTest::addColumn<bool>("replyLost");
    QTest::addColumn<int>("outageMs"); // as the executor's clock sees it

    for (const QString& transport : transports()) {
        const QByteArray t = transport.toLatin1();
        QTest::addRow("%s: reply lost, a 2 minute outage", t.constData()) << transport << true << 121000;
        QTest::addRow("%s: reply lost, a short outage", t.constData()) << transport << true << 500;
        QTest::addRow("%s: reply kept, a 2 minute outage", t.constData()) << transport << false << 121000;
    }
}

void TestCookingLateBoard::lastStepEndsOnceAfterAnOutage()
{
    QFETCH(QString, transport);
    QFETCH(bool, replyLost);
    QFETCH(int, outageMs);

    constexpr int FailedReads = 4;
    QVERIFY(cookFirstStep(transport, QStringLiteral("steam 10000 60; combi 16000 120")));
    CookingBoardRig& rig = *m_rig;
    QSignalSpy canceled(rig.cooking.get(), &CookingManager::cookingCanceled);
    QSignalSpy finished(rig.cooking.get(), &CookingManager::cookingFinished);
    StderrCapture stderrCapture;

    if (replyLost)
        QVERIFY(rig.board.injectFault(FakeBoard::Fault::Short, 1, 0, CookingBoardRig::CookingStep));
    // Step 1 ends; the read shows the wait and step 2 goes out.
    QVERIFY(rig.advance(60));
    VERIFY_WAIT(boardreads::readBoard(*rig.link));
    QCOMPARE(rig.cooking->getCurrentStepIndex(), 1);
    VERIFY_WAIT(QTest::qWaitFor([&] { return rig.records().size() == 1; }, CookingBoardRig::WaitMs));
    // Reads fail while the board runs step 2 out.
    QVERIFY(rig.board.injectFault(FakeBoard::Fault::Fail, FailedReads, 0, CookingBoardRig::CookingStatus));
    QVERIFY(rig.advance(121));
    for (int i = 0; i < FailedReads; ++i) {
        stall(outageMs / FailedReads);
        VERIFY_WAIT(failedRead());
    }
    QCOMPARE(rig.cooking->getCookingState(), State::WaitingForNextStep);
    // The first good read shows the finish.
    stall(100);
    VERIFY_WAIT(boardreads::readBoard(*rig.link));
    QCOMPARE(rig.cooking->getCookingState(), State::Finished);
    const int finishedAtOnce = finished.count();
    // Windows later, the board still finished and nothing written again.
    for (int i = 0; i < 3; ++i) {
        stall(int(RecordWindow::WindowMs) + 100);
        VERIFY_WAIT(boardreads::readBoard(*rig.link));
        VERIFY_WAIT(boardreads::readBoard(*rig.link));
    }
    QVERIFY2(rig.boardCooking().startsWith(QLatin1String("state=10")), qPrintable(rig.boardCooking()));
    QCOMPARE(rig.records().size(), 1);
    VERIFY_RECORD(CookingBoardRig::recordOf(rig.records()[0]), "0=2 1=0 2=16000 4=0x0202 6=120");
    // The finish was told at the read that showed it, once.
    QCOMPARE(finishedAtOnce, 1);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(canceled.count(), 0);
    QVERIFY(!RecordsNotTaken::isRaised(rig.errors.get()));
    QVERIFY2(!stderrCapture.text().contains("error invalid step"), stderrCapture.text().constData());
}

// A change of the running step counts on its own write. A board that refuses
// it for a moment gets it again once a window has passed, not at every read:
// a few refused writes in a row cancel nothing. Refused at every try, the
// change goes no more once a lag after its last try has passed, and the cook
// is told the board did not take it; the board runs the step on, and so
// does the run (no read can tell whether the board took the change).
void TestCookingLateBoard::refusedChangeGoesOncePerWindow_data()
{
    QTest::addColumn<QString>("transport");
    QTest::addColumn<int>("refusals");

    for (const QString& transport : transports()) {
        const QByteArray t = transport.toLatin1();
        QTest::addRow("%s: refused twice", t.constData()) << transport << 2;
        QTest::addRow("%s: refused at every try", t.constData()) << transport << 3;
    }
}

void TestCookingLateBoard::refusedChangeGoesOncePerWindow()
{
    QFETCH(QString, transport);
    QFETCH(int, refusals);

    QVERIFY(cookFirstStep(transport, QStringLiteral("convection 18000 900")));
    CookingBoardRig& rig = *m_rig;
    QSignalSpy canceled(rig.cooking.get(), &CookingManager::cookingCanceled);
    // The cooking page is shown: the board takes the change (no bracket) in
    // cooking mode.
    rig.oven->setOperatingMode(SibAdapter::OperatingMode::Cooking);
    QVERIFY(rig.board.injectFault(FakeBoard::Fault::Fail, refusals, 0, CookingBoardRig::CookingStep));
    const QSharedPointer<Step> edited = RecipeText::step(QStringLiteral("convection 17000 900"));
    rig.cooking->updateCurrentStep(edited.data(), false);

    // Every try waits for its window: within each, a few reads 100 ms apart
    // leave the cooking as it runs and write nothing more.
    for (int window = 0; window < refusals; ++window) {
        for (int read = 0; read < 3; ++read) {
            stall(100);
            VERIFY_WAIT(boardreads::readBoard(*rig.link));
        }
        QCOMPARE(canceled.count(), 0);
        QCOMPARE(rig.cooking->getCookingState(), State::Cooking);
        QVERIFY(rig.records().isEmpty());
        QVERIFY(rig.boardCooking().startsWith(QLatin1String("state=5")));
        QVERIFY(!RecordsNotTaken::isRaised(rig.errors.get()));
        stall(int(RecordWindow::WindowMs));
        VERIFY_WAIT(boardreads::readBoard(*rig.link));
    }
    // Given up no sooner than a lag after its last try: a board that late
    // would have taken it by then.
    if (refusals >= RecordWindow::MaxTries) {
        QVERIFY(rig.records().isEmpty());
        stall(int(BoardModel::MaxLagMs));
    }
    for (int read = 0; read < 3; ++read)
        VERIFY_WAIT(boardreads::readBoard(*rig.link));
    QCOMPARE(canceled.count(), 0);
    QCOMPARE(rig.cooking->getCookingState(), State::Cooking);
    QVERIFY(rig.boardCooking().startsWith(QLatin1String("state=5")));
    if (refusals < RecordWindow::MaxTries) {
        // The third try is taken, once; the run goes on.
        QCOMPARE(rig.records().size(), 1);
        VERIFY_RECORD(CookingBoardRig::recordOf(rig.records()[0]), "0=3 1=0 2=17000");
        QVERIFY2(rig.boardCooking().contains(QLatin1String("setpoint=17000")), qPrintable(rig.boardCooking()));
        QVERIFY(!RecordsNotTaken::isRaised(rig.errors.get()));
    } else {
        // The change goes no more, and nothing else does.
        QVERIFY(rig.records().isEmpty());
        QVERIFY(RecordsNotTaken::isRaised(rig.errors.get()));
    }
}

// A write of another record fails beside a record whose window decides by
// its own write: a change of the running step, and a short step the board
// takes and ends between two reads. The failure is the other record's: the
// change counts as taken, the short step as ended, and neither goes again.
void TestCookingLateBoard::otherFailedWriteBesideARecord_data()
{
    QTest::addColumn<QString>("transport");
    QTest::addColumn<QString>("record");

    for (const QString& transport : transports()) {
        const QByteArray t = transport.toLatin1();
        QTest::addRow("%s: a change of the running step", t.constData()) << transport << "change";
        QTest::addRow("%s: a short step ended unseen", t.constData()) << transport << "short step";
    }
}

void TestCookingLateBoard::otherFailedWriteBesideARecord()
{
    QFETCH(QString, transport);
    QFETCH(QString, record);

    constexpr int LampAndSignal = 93;
    const bool change = record == QLatin1String("change");
    QVERIFY(cookFirstStep(transport, change ? QStringLiteral("convection 18000 900")
                                            : QStringLiteral("steam 10000 60; steam 10000 2; convection 18000 60")));
    CookingBoardRig& rig = *m_rig;
    QSignalSpy canceled(rig.cooking.get(), &CookingManager::cookingCanceled);
    if (change) {
        rig.oven->setOperatingMode(SibAdapter::OperatingMode::Cooking);
        const QSharedPointer<Step> edited = RecipeText::step(QStringLiteral("convection 17000 900"));
        rig.cooking->updateCurrentStep(edited.data(), false);
    } else {
        // Step 1 ends; the read shows the wait and the 2 s step goes out.
        QVERIFY(rig.advance(60));
        VERIFY_WAIT(boardreads::readBoard(*rig.link));
        QCOMPARE(rig.cooking->getCurrentStepIndex(), 1);
    }
    QVERIFY(rig.board.injectFault(FakeBoard::Fault::Fail, 1, 0, LampAndSignal));
    rig.link->sendLampAndSignal(SibAdapter::LampAndSignal(true));
    if (!change) {
        // The board runs the step out before the panel reads again.
        VERIFY_WAIT(QTest::qWaitFor([&] { return rig.records().size() == 1; }, CookingBoardRig::WaitMs));
        QVERIFY(rig.advance(2));
        stall(1500);
    }
    for (int window = 0; window < 3; ++window) {
        VERIFY_WAIT(boardreads::readBoard(*rig.link));
        stall(int(RecordWindow::WindowMs) + 100);
        VERIFY_WAIT(boardreads::readBoard(*rig.link));
    }
    VERIFY_WAIT(boardreads::readBoard(*rig.link));
    QCOMPARE(rig.cooking->getCookingState(), State::Cooking);
    QCOMPARE(canceled.count(), 0);
    QVERIFY(!RecordsNotTaken::isRaised(rig.errors.get()));
    if (change) {
        QCOMPARE(rig.records().size(), 1);
        VERIFY_RECORD(CookingBoardRig::recordOf(rig.records()[0]), "0=3 1=0 2=17000");
        QVERIFY2(rig.boardCooking().contains(QLatin1String("setpoint=17000")), qPrintable(rig.boardCooking()));
    } else {
        // Step 2 once, then step 3, which the board runs now.
        QCOMPARE(rig.records().size(), 2);
        VERIFY_RECORD(CookingBoardRig::recordOf(rig.records()[0]), "0=1 2=10000 4=0x0302 6=2");
        VERIFY_RECORD(CookingBoardRig::recordOf(rig.records()[1]), "0=3 2=18000 4=0x0303 6=60");
        QCOMPARE(rig.cooking->getCurrentStepIndex(), 2);
        QVERIFY2(rig.boardCooking().startsWith(QLatin1String("state=5 remaining=60 step=3/3")),
                 qPrintable(rig.boardCooking()));
    }
}

// A stop is never given up: a board left cooking would hold the oven with no
// run of the panel's to end it. The cook's stop, and the stop that ends a run
// whose record the board never took, go again once per window until the
// board shows the cooking stopped. "Communication lost" shows from the end of
// the stop's third try; a stop the board shows clears it, except after a
// give-up, whose error stays until a new cooking is shown. A step that runs
// out on the board meanwhile starts no next one, and the run is cancelled
// once.
void TestCookingLateBoard::stopGoesAgainUntilShown_data()
{
    QTest::addColumn<QString>("transport");
    QTest::addColumn<bool>("giveUp"); // the stop that ends a run given up, else the cook's
    QTest::addColumn<QString>("fault"); // of the stop's writes: "fail" (refused), "short" (reply lost)
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("stepEnds"); // the board's step runs out while the stop is refused

    for (const QString& transport : transports()) {
        const QByteArray t = transport.toLatin1();
        QTest::addRow("%s: the cook's stop refused twice", t.constData()) << transport << false << "fail" << 2 << false;
        QTest::addRow("%s: the cook's stop refused three times", t.constData())
            << transport << false << "fail" << 3 << false;
        QTest::addRow("%s: the cook's stop refused three times while the step ends", t.constData())
            << transport << false << "fail" << 3 << true;
        QTest::addRow("%s: the stop after a give-up refused twice", t.constData())
            << transport << true << "fail" << 2 << false;
        QTest::addRow("%s: the stop after a give-up refused four times", t.constData())
            << transport << true << "fail" << 4 << false;
        QTest::addRow("%s: the stop after a give-up, its reply lost", t.constData())
            << transport << true << "short" << 1 << false;
    }
}

void TestCookingLateBoard::stopGoesAgainUntilShown()
{
    QFETCH(QString, transport);
    QFETCH(bool, giveUp);
    QFETCH(QString, fault);
    QFETCH(int, count);
    QFETCH(bool, stepEnds);

    const int refused = fault == QLatin1String("fail") ? count : 0;
    QVERIFY(cookFirstStep(transport, QStringLiteral("convection 18000 600; steam 10000 60")));
    CookingBoardRig& rig = *m_rig;
    QSignalSpy canceled(rig.cooking.get(), &CookingManager::cookingCanceled);
    QSignalSpy stepIndex(rig.cooking.get(), &CookingManager::cookingStepIndexChanged);
    const auto reads = [&] {
        for (int read = 0; read < 3; ++read) {
            stall(100);
            if (!boardreads::readBoard(*rig.link))
                return false;
        }
        return true;
    };
    const auto windowEnds = [&] {
        stall(int(RecordWindow::WindowMs));
        return boardreads::readBoard(*rig.link);
    };

    if (giveUp) {
        // The first step runs out, and the board refuses the next step at
        // every try: the run ends once the windows of its tries, and a lag,
        // have passed.
        QVERIFY(rig.board.injectFault(FakeBoard::Fault::Fail, RecordWindow::MaxTries, 0, CookingBoardRig::CookingStep));
        QVERIFY(rig.advance(600));
        QVERIFY(reads());
        QVERIFY2(rig.boardCooking().startsWith(QLatin1String("state=7")), qPrintable(rig.boardCooking()));
        QCOMPARE(rig.cooking->getCurrentStepIndex(), 1);
        stepIndex.clear(); // the next step itself; no step may follow it
        for (int window = 0; window < RecordWindow::MaxTries; ++window) {
            QVERIFY(reads());
            QCOMPARE(canceled.count(), 0);
            QVERIFY(rig.board.clearWrites());
            if (window == RecordWindow::MaxTries - 1)
                QVERIFY(rig.board.injectFault(fault == QLatin1String("short") ? FakeBoard::Fault::Short
                                                                               : FakeBoard::Fault::Fail,
                                              count, 0, CookingBoardRig::CookingStep));
            QVERIFY(windowEnds());
        }
        // Given up a lag after the last try: on a read asked for once
        // that lag has passed.
        QCOMPARE(canceled.count(), 0);
        stall(int(BoardModel::MaxLagMs));
        QVERIFY(boardreads::readBoard(*rig.link));
        QVERIFY(boardreads::readBoard(*rig.link));
        QCOMPARE(canceled.count(), 1);
        QVERIFY(RecordsNotTaken::isRaised(rig.errors.get()));
    } else {
        QVERIFY(rig.board.injectFault(FakeBoard::Fault::Fail, count, 0, CookingBoardRig::CookingStep));
        rig.cooking->stopCooking();
    }

    // Every refused try waits for its window; the board cooks on meanwhile
    // and the oven stays held by the run.
    for (int window = 0; window < refused; ++window) {
        QVERIFY(reads());
        if (stepEnds && window == 0) {
            QVERIFY(rig.advance(600));
            QVERIFY(reads());
            QVERIFY2(rig.boardCooking().startsWith(QLatin1String("state=7")), qPrintable(rig.boardCooking()));
        }
        QVERIFY(rig.records().isEmpty());
        QVERIFY2(!rig.boardCooking().startsWith(QLatin1String("state=0")), qPrintable(rig.boardCooking()));
        QVERIFY(rig.cooking->holdsOven());
        QCOMPARE(canceled.count(), giveUp ? 1 : 0);
        QCOMPARE(RecordsNotTaken::isRaised(rig.errors.get()), giveUp || window >= RecordWindow::MaxTries);
        QVERIFY(windowEnds());
    }
    // From the end of the third try on, the cook is told.
    QCOMPARE(RecordsNotTaken::isRaised(rig.errors.get()), giveUp || refused >= RecordWindow::MaxTries);

    // The try the board takes: it shows the cooking stopped.
    QVERIFY(reads());
    QVERIFY2(rig.boardCooking().startsWith(QLatin1String("state=0")), qPrintable(rig.boardCooking()));
    QCOMPARE(rig.cooking->getCookingState(), State::Stopped);
    QVERIFY(!rig.cooking->holdsOven());
    QVERIFY(!rig.cooking->isCooking());
    QCOMPARE(RecordsNotTaken::isRaised(rig.errors.get()), giveUp);
    // Windows later, nothing more went: one stop taken, after the refused
    // tries.
    for (int window = 0; window < 2; ++window) {
        QVERIFY(windowEnds());
        QVERIFY(reads());
    }
    QCOMPARE(rig.records().size(), 1);
    QVERIFY(CookingBoardRig::recordOf(rig.records()[0]) == SibAdapter::CookingProcess::createStopCooking());
    COMPARE_LISTS(rig.modeAndStepWrites(), bracketedStop(refused));
    QVERIFY(rig.boardCooking().startsWith(QLatin1String("state=0")));
    QCOMPARE(canceled.count(), 1);
    // No next step started.
    QVERIFY(stepIndex.isEmpty());

    if (giveUp) {
        // The give-up's error stays until a new cooking is shown.
        m_recipe = RecipeText::recipe(QStringLiteral("convection 18000 600"));
        rig.cooking->startCooking(&m_recipe);
        QVERIFY(reads());
        QVERIFY2(rig.boardCooking().startsWith(QLatin1String("state=5")), qPrintable(rig.boardCooking()));
        QVERIFY(!RecordsNotTaken::isRaised(rig.errors.get()));
    }
}

// The cook jumps to the next step, and the board refuses the jump at every
// try while it runs the step it ran. The run is not ended for it: it goes
// on at the step the board runs, the cook told that the board did not take
// the record, and when that step runs out the next one follows as usual.
void TestCookingLateBoard::refusedJumpLeavesTheRunOnItsStep_data()
{
    QTest::addColumn<QString>("transport");
    for (const QString& transport : transports())
        QTest::newRow(qPrintable(transport)) << transport;
}

void TestCookingLateBoard::refusedJumpLeavesTheRunOnItsStep()
{
    QFETCH(QString, transport);
    QVERIFY(cookFirstStep(transport, QStringLiteral("convection 18000 600; steam 10000 60")));
    CookingBoardRig& rig = *m_rig;
    QSignalSpy canceled(rig.cooking.get(), &CookingManager::cookingCanceled);
    QVERIFY(rig.board.injectFault(FakeBoard::Fault::Fail, RecordWindow::MaxTries, 0, CookingBoardRig::CookingStep));
    rig.cooking->jumpToStep(1);
    // Every try's window, then a lag after the last: a read asked for once
    // it has passed.
    for (qint64 passed = 0; passed < RecordWindow::WindowMs * (RecordWindow::MaxTries + 1) + BoardModel::MaxLagMs;
         passed += 500) {
        stall(500);
        QVERIFY(boardreads::readBoard(*rig.link));
    }
    QVERIFY(RecordsNotTaken::isRaised(rig.errors.get()));
    QCOMPARE(canceled.count(), 0);
    QVERIFY(rig.records().isEmpty());
    QVERIFY2(rig.boardCooking().contains(QLatin1String("step=1/2")), qPrintable(rig.boardCooking()));
    QCOMPARE(rig.cooking->getCurrentStepIndex(), 0);
    QCOMPARE(rig.cooking->getCookingState(), State::Cooking);
    QVERIFY(rig.cooking->holdsOven());

    // The step runs out on the board: the next step goes, and runs.
    QVERIFY(rig.advance(600));
    for (int read = 0; read < 4; ++read) {
        stall(100);
        QVERIFY(boardreads::readBoard(*rig.link));
    }
    QVERIFY2(rig.boardCooking().startsWith(QLatin1String("state=5 remaining=60 step=2/2")),
             qPrintable(rig.boardCooking()));
    QCOMPARE(rig.cooking->getCurrentStepIndex(), 1);
    QCOMPARE(canceled.count(), 0);
}

// The cook's stop on a board that takes it nearly 2 s late, or 300 ms late:
// the stop goes once, and the run is cancelled once. A step that runs out on
// the board before the stop lands starts no next one. The executor times on
// the real clock here.
void TestCookingLateBoard::stopOnALateBoard_data()
{
    QTest::addColumn<QString>("transport");
    QTest::addColumn<int>("lag");
    QTest::addColumn<bool>("stepEnds");

    QTest::newRow("sim: 1800 ms") << "sim" << 1800 << false;
    QTest::newRow("sim: 1800 ms, the step ends first") << "sim" << 1800 << true;
    QTest::newRow("rtu: 300 ms, the step ends first") << "rtu" << 300 << true;
}

void TestCookingLateBoard::stopOnALateBoard()
{
    QFETCH(QString, transport);
    QFETCH(int, lag);
    QFETCH(bool, stepEnds);

    QVERIFY(startRig(transport, true));
    CookingBoardRig& rig = *m_rig;
    m_recipe = RecipeText::recipe(QStringLiteral("convection 18000 600; steam 10000 60"));
    rig.cooking->startCooking(&m_recipe);
    VERIFY_WAIT(rig.waitForState(State::Cooking));
    QVERIFY(rig.board.setWriteLag(lag));
    QVERIFY(rig.board.clearWrites());
    QSignalSpy canceled(rig.cooking.get(), &CookingManager::cookingCanceled);
    QSignalSpy stepIndex(rig.cooking.get(), &CookingManager::cookingStepIndexChanged);

    rig.cooking->stopCooking();
    if (stepEnds) {
        QVERIFY(rig.advance(600));
        VERIFY_WAIT(rig.waitForState(State::WaitingForNextStep));
    }
    VERIFY_WAIT(QTest::qWaitFor([&] { return rig.boardCooking().startsWith(QLatin1String("state=0")); },
                                CookingBoardRig::WaitMs));
    VERIFY_WAIT(rig.waitForState(State::Stopped));
    VERIFY_WAIT(boardreads::waitForReads(*rig.link, 3));
    QVERIFY2(rig.boardCooking().startsWith(QLatin1String("state=0")), qPrintable(rig.boardCooking()));
    COMPARE_LISTS(rig.modeAndStepWrites(), bracketedStop(0));
    QCOMPARE(canceled.count(), 1);
    QVERIFY(stepIndex.isEmpty());
    QVERIFY(!rig.cooking->holdsOven());
    QVERIFY(!RecordsNotTaken::isRaised(rig.errors.get()));
}

// The cook's stop shows on the board, or is just written, and the board
// turns slow, by seconds; the cook starts a new cooking or a preheat at
// once (as the quick start's recipe choice, its hold and its Cancel do by
// themselves).
// The new run's record shows seconds after its write: the panel ends no run
// for that wait, writes the record once a window until the board shows it,
// and the run goes on.
void TestCookingLateBoard::newRunAfterAStopOnALateBoard_data()
{
    QTest::addColumn<QString>("transport");
    QTest::addColumn<int>("lag");
    QTest::addColumn<bool>("stepsOnly"); // the stop would show at once, the step late
    QTest::addColumn<bool>("together");  // the new run starts right after the stop's write, not once it shows
    QTest::addColumn<bool>("preheat");

    for (const QString& transport : transports()) {
        const QByteArray t = transport.toLatin1();
        QTest::addRow("%s: every write 3 s late, a cooking", t.constData())
            << transport << 3000 << false << false << false;
        QTest::addRow("%s: the steps 3.5 s late, a preheat right after the stop", t.constData())
            << transport << 3500 << true << true << true;
    }
    QTest::newRow("sim: every write 4.5 s late, a preheat") << QStringLiteral("sim") << 4500 << false << false << true;
    QTest::newRow("sim: every write 3 s late, a cooking right after the stop")
        << QStringLiteral("sim") << 3000 << false << true << false;
}

void TestCookingLateBoard::newRunAfterAStopOnALateBoard()
{
    QFETCH(QString, transport);
    QFETCH(int, lag);
    QFETCH(bool, stepsOnly);
    QFETCH(bool, together);
    QFETCH(bool, preheat);

    QVERIFY(startRig(transport, true));
    CookingBoardRig& rig = *m_rig;
    m_recipe = RecipeText::recipe(QStringLiteral("convection 18000 600; steam 10000 60"));
    rig.cooking->startCooking(&m_recipe);
    VERIFY_WAIT(rig.waitForState(State::Cooking));
    const auto slow = [&] { return stepsOnly ? rig.board.setStepLag(lag) : rig.board.setWriteLag(lag); };
    if (together)
        QVERIFY(slow());
    rig.cooking->stopCooking();
    if (!together) {
        VERIFY_WAIT(rig.waitForState(State::Stopped));
        VERIFY_WAIT(QTest::qWaitFor([&] { return rig.boardCooking().startsWith(QLatin1String("state=0")); },
                                    CookingBoardRig::WaitMs));
        QVERIFY(slow());
    }
    QVERIFY(rig.board.clearWrites());
    QSignalSpy unasked(rig.cooking.get(), &CookingManager::cookingEndedUnasked);

    Recipe next = RecipeText::recipe(QStringLiteral("convection 20000 600"));
    if (preheat)
        rig.cooking->startPreheatCooldown(&next, 300);
    else
        rig.cooking->startCooking(&next);
    const quint64 run = rig.cooking->currentRun();
    QSignalSpy canceled(rig.cooking.get(), &CookingManager::cookingCanceled);
    const QString shows = QLatin1String(preheat ? "state=3" : "state=5");
    VERIFY_WAIT(QTest::qWaitFor([&] { return rig.boardCooking().startsWith(shows); }, CookingBoardRig::WaitMs));
    // A window and a lag of reads after the board showed it.
    QElapsedTimer since;
    since.start();
    VERIFY_WAIT(QTest::qWaitFor([&] { return since.hasExpired(RecordWindow::WindowMs + 1000); },
                                CookingBoardRig::WaitMs));
    VERIFY_WAIT(boardreads::waitForReads(*rig.link, 2));
    QVERIFY2(rig.boardCooking().startsWith(shows), qPrintable(rig.boardCooking()));
    QCOMPARE(canceled.count(), 0);
    QCOMPARE(unasked.count(), 0);
    QCOMPARE(rig.cooking->currentRun(), run);
    QCOMPARE(rig.cooking->getCookingState(), preheat ? State::Preheat : State::Cooking);
    QVERIFY(!RecordsNotTaken::isRaised(rig.errors.get()));
    // One try a window until the board shows it (a lag of a whole window
    // may take one more).
    const QStringList writes = rig.modeAndStepWrites();
    const int tries = writes.filter(QRegularExpression(QStringLiteral("^step [1-9]"))).size();
    QVERIFY2(tries >= 1 && tries <= 1 + int(lag / RecordWindow::WindowMs), qPrintable(writes.join(QStringLiteral(", "))));
}

KAVREL_TEST_GUILESS_MAIN(TestCookingLateBoard)
#include "tst_cookinglateboard.moc"
