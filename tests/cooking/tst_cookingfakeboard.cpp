// Real runs against the fake control board, which cooks on its own clock:
// a recipe step by step to its finish over either transport, preheat and
// cool-down pre-steps, a door opened while cooking, the error stop, the end
// of a step that the status reads never see running, a status read that
// fails or comes late after a start, a record the link could not write, a
// pre-step the board ends by itself.

#include "BoardReads.h"
#include "CookingBoardRig.h"
#include "RecipeText.h"
#include "TestRegistry.h"
#include "TestShard.h"

#include "sib/BoardModel.h"
#include "sib/RecordWindow.h"

#include <QSignalSpy>

#include <memory>

namespace {

using State = CookingManager::CookingState;

} // namespace

class TestCookingFakeBoard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cleanupTestCase() { QVERIFY(m_boards.stop()); }

    void recipeRunsToItsFinish_data();
    void recipeRunsToItsFinish();
    void prestep_data();
    void prestep();
    void doorPausesTheStep();
    void errorStop_data();
    void errorStop();
    void endBetweenTwoReads_data();
    void endBetweenTwoReads();
    void failedOrLateReadIsNoRead_data();
    void failedOrLateReadIsNoRead();
    void stepEndedBetweenTwoReads_data();
    void stepEndedBetweenTwoReads();
    void refusedRecordGoesAgain_data();
    void refusedRecordGoesAgain();
    void prestepEndedByTheBoard_data();
    void prestepEndedByTheBoard();

private:
    bool startRig(const QString& transport);
    // The executor's clock moves on as a busy GUI thread would see it
    // between two reads.
    void stall(int msecs) { m_rig->clock.advanceMsecs(msecs); }
    // From now on the test posts each status cycle itself; one still under
    // way is handled first.
    bool takeOverReads();

    TestShard m_shard;
    KeptBoards m_boards;
    std::unique_ptr<CookingBoardRig> m_rig;
};

// KAVREL_TEST_SHARD "k/n": CTest runs this program n times side by side,
// each run every n-th row (TestShard).
void TestCookingFakeBoard::init()
{
    if (!m_shard.takesNextRow())
        QSKIP("a row of another shard");
}

void TestCookingFakeBoard::cleanup()
{
    m_rig.reset();
}

bool TestCookingFakeBoard::startRig(const QString& transport)
{
    // On the test's kept board of the transport.
    m_rig = std::make_unique<CookingBoardRig>(m_boards, transport);
    QString error;
    if (!m_rig->start(transport, &error)) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    // The oven has seen the board: a closed door and a chamber at 22 C.
    return m_rig->waitForChamber(2200);
}

void TestCookingFakeBoard::recipeRunsToItsFinish_data()
{
    QTest::addColumn<QString>("transport");
    QTest::newRow("simulator") << "sim";
    QTest::newRow("Modbus RTU") << "rtu";
}

void TestCookingFakeBoard::recipeRunsToItsFinish()
{
    QFETCH(QString, transport);
    QVERIFY(startRig(transport));
    CookingBoardRig& rig = *m_rig;
    QVERIFY(rig.board.clearWrites());

    QVector<State> states;
    connect(rig.cooking.get(), &CookingManager::cookingStateChanged, this, [&](State s) { states << s; });
    QSignalSpy finished(rig.cooking.get(), &CookingManager::cookingFinished);
    QSignalSpy confirmed(rig.cooking.get(), &CookingManager::cookingFinishConfirmed);
    QSignalSpy canceled(rig.cooking.get(), &CookingManager::cookingCanceled);

    Recipe recipe = RecipeText::recipe(QStringLiteral("steam 10000 60; combi 16000 120 humidity 2; convection 18000 ctc 6500"));
    rig.cooking->startCooking(&recipe);
    QVERIFY(rig.waitForState(State::Cooking));
    QVERIFY(rig.boardCooking().startsWith(QLatin1String("state=5 remaining=60 step=1/3 process=1")));

    // The fake's time stands still until it is advanced.
    QTest::qWait(50);
    QVERIFY(rig.boardCooking().startsWith(QLatin1String("state=5 remaining=60")));

    // Each record goes out once the board has reported the end of a step.
    QVERIFY(rig.advance(60));
    QTRY_VERIFY_WITH_TIMEOUT(rig.boardCooking().contains(QLatin1String("step=2/3")), CookingBoardRig::WaitMs);
    QVERIFY(rig.waitForState(State::Cooking));
    QCOMPARE(rig.cooking->getCurrentStepIndex(), 1);
    QVERIFY(rig.advance(120));
    QTRY_VERIFY_WITH_TIMEOUT(rig.boardCooking().contains(QLatin1String("step=3/3")), CookingBoardRig::WaitMs);
    QVERIFY(rig.waitForState(State::Cooking));

    // The last step ends when the core probe reaches 65 C.
    QVERIFY(rig.advance(600));
    QVERIFY(rig.waitForState(State::Finished));
    QCOMPARE(finished.count(), 1);
    QVERIFY(rig.boardCooking().contains(QLatin1String("core=6500")));

    rig.cooking->stopCooking();
    QCOMPARE(confirmed.count(), 1);
    QVERIFY(rig.waitForState(State::Stopped));
    QCOMPARE(canceled.count(), 0);

    QCOMPARE(states, QVector<State>({ State::Cooking, State::WaitingForNextStep, State::Cooking,
                                      State::WaitingForNextStep, State::Cooking, State::Finished, State::Stopped }));

    const QVector<QVector<quint16>> records = rig.records();
    QCOMPARE(records.size(), 4);
    VERIFY_RECORD(CookingBoardRig::recordOf(records[0]), "0=1 1=0 2=10000 4=0x0301 6=60 7=1");
    VERIFY_RECORD(CookingBoardRig::recordOf(records[1]), "0=2 1=0 2=16000 4=0x0302 6=120 9=40");
    VERIFY_RECORD(CookingBoardRig::recordOf(records[2]), "0=3 1=1 2=18000 3=6500 4=0x0303");
    QVERIFY(CookingBoardRig::recordOf(records[3]) == SibAdapter::CookingProcess::createStopCooking());
    // Every record in operating mode 0, the main screen's mode 3 after it.
    QCOMPARE(rig.modeAndStepWrites(),
             QStringList({ "mode 0", "step 1/0", "mode 3", "mode 0", "step 2/0", "mode 3", "mode 0", "step 3/1",
                           "mode 3", "mode 0", "step 0/0", "mode 3" }));
    for (const FakeBoard::Write& write : rig.board.writes())
        QCOMPARE(write.source, transport);
}

void TestCookingFakeBoard::prestep_data()
{
    QTest::addColumn<int>("chamber");
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("boardState");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("record");
    QTest::addColumn<int>("seconds");

    QTest::newRow("preheat against a 22 C chamber")
        << 2200 << "convection 18000 600 fan 1" << 3 << int(State::Preheat) << "0=3 1=6 2=18000 4=0x0201 6=30 8=60"
        << 30;
    QTest::newRow("cool-down against a 200 C chamber")
        << 20000 << "convection 18000 600 fan 5" << 4 << int(State::Cooldown) << "0=3 1=8 2=18000 4=0x0201 6=0 8=40"
        << 0;
}

void TestCookingFakeBoard::prestep()
{
    QFETCH(int, chamber);
    QFETCH(QString, first);
    QFETCH(int, boardState);
    QFETCH(int, state);
    QFETCH(QString, record);
    QFETCH(int, seconds);

    QVERIFY(startRig(QStringLiteral("sim")));
    CookingBoardRig& rig = *m_rig;
    QVERIFY(rig.setChamber(chamber));
    QVERIFY(rig.board.clearWrites());

    QVector<State> states;
    connect(rig.cooking.get(), &CookingManager::cookingStateChanged, this, [&](State s) { states << s; });
    QSignalSpy finished(rig.cooking.get(), &CookingManager::prestepFinished);
    QSignalSpy asked(rig.cooking.get(), &CookingManager::userInteractionRequested);

    const Recipe recipe = RecipeText::recipe(first + QStringLiteral("; steam 10000 60"));
    rig.cooking->startPreheatCooldown(&recipe, seconds);
    QVERIFY(rig.waitForState(State(state)));
    QVERIFY(rig.boardCooking().startsWith(QStringLiteral("state=%1").arg(boardState)));
    QCOMPARE(rig.records().size(), 1);
    VERIFY_RECORD(CookingBoardRig::recordOf(rig.records()[0]), record);

    // The fake reaches the set-point, counts the pre-step's time and reports 7.
    QVERIFY(rig.advance(200));
    QVERIFY(rig.waitForState(State::WaitForUserFeedback));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.at(0).at(0).toString(), QStringLiteral("PRESTEP FINISHED"));
    QCOMPARE(states, QVector<State>({ State(state), State::WaitForUserFeedback, State::WaitForUserFeedback }));
    QVERIFY(rig.cooking->isInPrestep());
    QVERIFY(rig.boardCooking().contains(QLatin1String("chamber=18000")));

    // The cook confirms: the recipe starts at its first step.
    Recipe copy(recipe);
    rig.cooking->startCooking(&copy);
    QVERIFY(rig.waitForState(State::Cooking));
    QVERIFY(rig.boardCooking().contains(QLatin1String("step=1/2")));
}

void TestCookingFakeBoard::doorPausesTheStep()
{
    QVERIFY(startRig(QStringLiteral("sim")));
    CookingBoardRig& rig = *m_rig;
    QSignalSpy paused(rig.cooking.get(), &CookingManager::cookingPaused);
    QSignalSpy resumed(rig.cooking.get(), &CookingManager::cookingResumed);

    Recipe recipe = RecipeText::recipe(QStringLiteral("combi 16000 600"));
    rig.cooking->startCooking(&recipe);
    QVERIFY(rig.waitForState(State::Cooking));
    QVERIFY(rig.advance(100));
    QTRY_COMPARE_WITH_TIMEOUT(unsigned(rig.cooking->getStepRemainingTime()), 500u, CookingBoardRig::WaitMs);

    QVERIFY(rig.board.setRegister(CookingBoardRig::DigitalInputs1, 0));
    QVERIFY(rig.waitForState(State::Paused));
    QCOMPARE(paused.count(), 1);
    // Thirty seconds with the door open: the step's time stands still.
    rig.clock.advance(30);
    QVERIFY(rig.advance(30));
    QVERIFY(rig.board.setRegister(CookingBoardRig::DigitalInputs1, 0x0002));
    QVERIFY(rig.waitForState(State::Cooking));
    QCOMPARE(resumed.count(), 1);
    QCOMPARE(resumed.at(0).at(0).toInt(), 30);
    QCOMPARE(unsigned(rig.cooking->getStepRemainingTime()), 500u);
}

void TestCookingFakeBoard::errorStop_data()
{
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("stops");

    QTest::newRow("a chamber sensor fault stops cooking") << "3.0.0.0" << true;
    QTest::newRow("an error that does not affect cooking") << "17.1.2.3" << false;
}

void TestCookingFakeBoard::errorStop()
{
    QFETCH(QString, error);
    QFETCH(bool, stops);

    QVERIFY(startRig(QStringLiteral("sim")));
    CookingBoardRig& rig = *m_rig;
    QSignalSpy detected(rig.errors.get(), &ErrorHandler::errorDetected);
    QSignalSpy canceled(rig.cooking.get(), &CookingManager::cookingCanceled);

    Recipe recipe = RecipeText::recipe(QStringLiteral("convection 18000 1200"));
    rig.cooking->startCooking(&recipe);
    QVERIFY(rig.waitForState(State::Cooking));
    QVERIFY(rig.board.clearWrites());

    QVERIFY(rig.board.command(QStringLiteral("error ") + error));
    QTRY_COMPARE_WITH_TIMEOUT(detected.count(), 1, CookingBoardRig::WaitMs);
    if (stops) {
        QVERIFY(rig.waitForState(State::Stopped));
        QCOMPARE(canceled.count(), 1);
        QCOMPARE(rig.records().size(), 1);
        QVERIFY(CookingBoardRig::recordOf(rig.records()[0]) == SibAdapter::CookingProcess::createStopCooking());
    } else {
        // A few more status cycles change nothing.
        QVERIFY(boardreads::waitForReads(*rig.link, 3));
        QCOMPARE(rig.cooking->getCookingState(), State::Cooking);
        QVERIFY(rig.records().isEmpty());
        QVERIFY(rig.boardCooking().startsWith(QLatin1String("state=5")));
    }
}

bool TestCookingFakeBoard::takeOverReads()
{
    return m_rig->takeOverReads();
}

// The board reports finished, and a 1 s step goes out: a status cycle is
// already posted when it is sent, the next one comes only after the test
// let the board run while the GUI thread was busy for 1.5 s. The board's
// finish read before the send is not the end of the step sent; a finish read
// after it is, even when the reads show the same state, once even a board
// that took the step as late as it may would have ended it. Either way the
// run ends once.
void TestCookingFakeBoard::endBetweenTwoReads_data()
{
    // "finished": an earlier run ended and the executor saw it; "ending":
    // the board ended the run's last step, no read has shown it yet.
    QTest::addColumn<QString>("before");
    // "start" a new run of one 1 s step, or "jump" to that step again.
    QTest::addColumn<QString>("send");
    // The board ends the step sent before the next read.
    QTest::addColumn<bool>("endsUnseen");
    QTest::addColumn<int>("finishes");
    QTest::addColumn<int>("state");

    QTest::newRow("a new run's step ends unseen after an earlier finish")
        << "finished" << "start" << true << 1 << int(State::Finished);
    QTest::newRow("an earlier finish read before the start does not end the new run")
        << "finished" << "start" << false << 0 << int(State::Cooking);
    QTest::newRow("a finish read before a jump does not end the run it goes on with")
        << "ending" << "jump" << false << 0 << int(State::Cooking);
    QTest::newRow("a finish read before a jump, and the jumped-to step ends unseen")
        << "ending" << "jump" << true << 1 << int(State::Finished);
}

void TestCookingFakeBoard::endBetweenTwoReads()
{
    QFETCH(QString, before);
    QFETCH(QString, send);
    QFETCH(bool, endsUnseen);
    QFETCH(int, finishes);
    QFETCH(int, state);

    QVERIFY(startRig(QStringLiteral("sim")));
    CookingBoardRig& rig = *m_rig;
    Recipe recipe = RecipeText::recipe(QStringLiteral("steam 10000 1"));
    rig.cooking->startCooking(&recipe);
    QVERIFY(rig.waitForState(State::Cooking));
    if (before == QLatin1String("finished")) {
        QVERIFY(rig.advance(1));
        QVERIFY(rig.waitForState(State::Finished));
    }
    // From here the test posts each status cycle itself; one still under
    // way is handled first.
    rig.link->setStatusRequestInterval(3600 * 1000);
    QVERIFY(boardreads::readBoard(*rig.link));
    if (before == QLatin1String("ending")) {
        QVERIFY(rig.advance(1));
        QVERIFY(rig.boardCooking().startsWith(QLatin1String("state=10")));
    }
    QSignalSpy finished(rig.cooking.get(), &CookingManager::cookingFinished);

    // The cycle before the send reads the board as it was.
    QVERIFY(boardreads::readBoard(*rig.link, false));
    Recipe next = RecipeText::recipe(QStringLiteral("steam 10000 1"));
    if (send == QLatin1String("start"))
        rig.cooking->startCooking(&next);
    else
        rig.cooking->jumpToStep(0);
    QVERIFY(QTest::qWaitFor([&] { return rig.boardCooking().startsWith(QLatin1String("state=5 remaining=1 ")); },
                            CookingBoardRig::WaitMs));
    if (endsUnseen)
        QVERIFY(rig.advance(1));
    stall(1500);
    QVERIFY(boardreads::readBoard(*rig.link));
    // Not yet: a board that took the step late would still run it.
    QCOMPARE(finished.count(), 0);
    stall(int(BoardModel::MaxLagMs) - 1400);
    // A read asked for once that lag has passed tells it.
    QVERIFY(boardreads::readBoard(*rig.link));
    QVERIFY(boardreads::readBoard(*rig.link));
    QCOMPARE(finished.count(), finishes);
    QCOMPARE(int(rig.cooking->getCookingState()), state);

    // Later reads change nothing.
    QVERIFY(boardreads::readBoard(*rig.link));
    QCOMPARE(finished.count(), finishes);
    QCOMPARE(int(rig.cooking->getCookingState()), state);
}

// A new run is started, or the run jumps to its step, while the board's
// last good read showed the earlier run finished; the first read after the
// step fails, or its reply comes late. The image the link repeats then is
// no read of the board: it ends nothing. The run goes on once the board is
// read again, and no finish is announced for it at any time.
void TestCookingFakeBoard::failedOrLateReadIsNoRead_data()
{
    QTest::addColumn<QString>("transport");
    // "finished": an earlier run ended and the executor saw it; "ending":
    // the run's step ended, a read before the jump showed it.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("send");
    // "fail": the first read after the send is refused; "late": its reply
    // comes 1.5 s late; "late before": the read before the send is the late
    // one, so the line is busy when the step goes out.
    QTest::addColumn<QString>("fault");

    for (const char* transport : {"sim", "rtu"}) {
        QTest::addRow("%s: a start after a finish, one failed read", transport)
            << transport << "finished" << "start" << "fail";
        QTest::addRow("%s: a jump after an unseen finish, one failed read", transport)
            << transport << "ending" << "jump" << "fail";
        QTest::addRow("%s: a start after a finish, one late reply", transport)
            << transport << "finished" << "start" << "late";
        QTest::addRow("%s: a start after a finish, the read before it late", transport)
            << transport << "finished" << "start" << "late before";
    }
}

void TestCookingFakeBoard::failedOrLateReadIsNoRead()
{
    QFETCH(QString, transport);
    QFETCH(QString, before);
    QFETCH(QString, send);
    QFETCH(QString, fault);

    QVERIFY(startRig(transport));
    CookingBoardRig& rig = *m_rig;
    Recipe recipe = RecipeText::recipe(QStringLiteral("steam 10000 1"));
    rig.cooking->startCooking(&recipe);
    QVERIFY(rig.waitForState(State::Cooking));
    if (before == QLatin1String("finished")) {
        QVERIFY(rig.advance(1));
        QVERIFY(rig.waitForState(State::Finished));
    }
    QVERIFY(takeOverReads());
    if (before == QLatin1String("ending")) {
        QVERIFY(rig.advance(1));
        QVERIFY(boardreads::readBoard(*rig.link));
        QCOMPARE(rig.cooking->getCookingState(), State::Finished);
    }
    QSignalSpy finished(rig.cooking.get(), &CookingManager::cookingFinished);
    QSignalSpy canceled(rig.cooking.get(), &CookingManager::cookingCanceled);

    if (fault == QLatin1String("late before")) {
        QVERIFY(rig.board.injectFault(FakeBoard::Fault::Late, 1, 1500));
        QVERIFY(boardreads::readBoard(*rig.link, false));
    }
    Recipe next = RecipeText::recipe(QStringLiteral("steam 10000 600"));
    const int writes = rig.board.writes().size();
    if (send == QLatin1String("start"))
        rig.cooking->startCooking(&next);
    else
        rig.cooking->jumpToStep(0);
    const QString running = send == QLatin1String("start") ? QStringLiteral("state=5 remaining=600 ")
                                                           : QStringLiteral("state=5 remaining=1 ");
    if (fault != QLatin1String("late before")) {
        // Mode 0, the step and the main screen's mode: the fault is for the read.
        QVERIFY(QTest::qWaitFor([&] { return rig.board.writes().size() == writes + 3; }, CookingBoardRig::WaitMs));
        QVERIFY(rig.boardCooking().startsWith(running));
        QVERIFY(rig.board.injectFault(fault == QLatin1String("fail") ? FakeBoard::Fault::Fail : FakeBoard::Fault::Late,
                                      1, 1500));
        QVERIFY(boardreads::cycleBoard(*rig.link));
        QCOMPARE(finished.count(), 0);
        QCOMPARE(rig.cooking->getCookingState(), State::Finished);
    }

    // Read as usual again: the board runs the step, and so does the run. On
    // the serial line the late reply made the step's own write fail: the
    // step goes again once its window has passed unseen.
    rig.link->setStatusRequestInterval(CookingBoardRig::StatusIntervalMs);
    rig.link->requestStatus();
    if (fault == QLatin1String("late before") && transport == QLatin1String("rtu")) {
        // A window of reads passes, a second at a time.
        for (qint64 passed = 0; passed <= RecordWindow::WindowMs; passed += 1000) {
            QVERIFY(boardreads::waitForReads(*rig.link, 2));
            stall(1000);
        }
    }
    QVERIFY(rig.waitForState(State::Cooking));
    QVERIFY(rig.boardCooking().startsWith(running));
    QCOMPARE(finished.count(), 0);
    QCOMPARE(canceled.count(), 0);
    // A few reads later still the same.
    QVERIFY(boardreads::waitForReads(*rig.link, 3));
    QCOMPARE(rig.cooking->getCookingState(), State::Cooking);
    QCOMPARE(finished.count(), 0);
    QVERIFY(rig.boardCooking().startsWith(running));
}

// The board takes a step and ends it between two reads (the GUI thread was
// busy), so the reads after the step show the same wait for the next step
// as the read before it (or the finish after the last step): the next step
// goes out, or the run ends, once, when even a board that took the step late
// would have ended it.
void TestCookingFakeBoard::stepEndedBetweenTwoReads_data()
{
    QTest::addColumn<QString>("transport");
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<QString>("after");

    for (const char* transport : {"sim", "rtu"}) {
        QTest::addRow("%s: a middle step", transport)
            << transport << "steam 10000 60; steam 10000 1; combi 16000 120" << "state=5 remaining=120 step=3/3";
        QTest::addRow("%s: the last step", transport) << transport << "steam 10000 60; steam 10000 1" << "state=10";
    }
}

void TestCookingFakeBoard::stepEndedBetweenTwoReads()
{
    QFETCH(QString, transport);
    QFETCH(QString, recipe);
    QFETCH(QString, after);

    QVERIFY(startRig(transport));
    CookingBoardRig& rig = *m_rig;
    Recipe steps = RecipeText::recipe(recipe);
    const int count = steps.getNumOfSteps();
    QSignalSpy finished(rig.cooking.get(), &CookingManager::cookingFinished);
    rig.cooking->startCooking(&steps);
    QVERIFY(rig.waitForState(State::Cooking));
    QVERIFY(takeOverReads());

    // Step 1 ends; the read shows the wait, and step 2 goes out.
    QVERIFY(rig.advance(60));
    QVERIFY(boardreads::readBoard(*rig.link));
    QVERIFY(QTest::qWaitFor([&] {
        return rig.boardCooking().startsWith(QStringLiteral("state=5 remaining=1 step=2/%1").arg(count));
    }, CookingBoardRig::WaitMs));
    QCOMPARE(rig.cooking->getCookingState(), State::WaitingForNextStep);
    // The board takes step 2 and ends it before the panel reads again.
    QVERIFY(rig.advance(1));
    stall(1500);
    QVERIFY(boardreads::readBoard(*rig.link));
    QCOMPARE(rig.records().size(), 2);
    stall(int(BoardModel::MaxLagMs) - 1400);
    // A read asked for once that lag has passed tells it.
    QVERIFY(boardreads::readBoard(*rig.link));
    QVERIFY(boardreads::readBoard(*rig.link));
    QVERIFY(QTest::qWaitFor([&] { return rig.boardCooking().startsWith(after); }, CookingBoardRig::WaitMs));
    if (count == 3) {
        QVERIFY(boardreads::readBoard(*rig.link));
        QCOMPARE(rig.cooking->getCookingState(), State::Cooking);
        QCOMPARE(rig.cooking->getCurrentStepIndex(), 2);
        QCOMPARE(finished.count(), 0);
    } else {
        QCOMPARE(rig.cooking->getCookingState(), State::Finished);
        QCOMPARE(finished.count(), 1);
    }
    // Later reads send nothing more.
    const int records = rig.records().size();
    QVERIFY(boardreads::readBoard(*rig.link));
    QVERIFY(boardreads::readBoard(*rig.link));
    QCOMPARE(rig.records().size(), records);
    QCOMPARE(records, count);
    QCOMPARE(finished.count(), count == 3 ? 0 : 1);
}

// The link could not write a record (the board refused it): once its window
// of reads has passed unseen, the record goes once more, the operating mode
// around it as before. The board then runs it.
void TestCookingFakeBoard::refusedRecordGoesAgain_data()
{
    QTest::addColumn<QString>("transport");
    QTest::addColumn<QString>("send");
    QTest::addColumn<QString>("running");

    for (const char* transport : {"sim", "rtu"}) {
        QTest::addRow("%s: a start", transport) << transport << "start" << "state=5 remaining=60 step=1/2";
        QTest::addRow("%s: a jump", transport) << transport << "jump" << "state=5 remaining=120 step=2/2";
    }
}

void TestCookingFakeBoard::refusedRecordGoesAgain()
{
    QFETCH(QString, transport);
    QFETCH(QString, send);
    QFETCH(QString, running);

    QVERIFY(startRig(transport));
    CookingBoardRig& rig = *m_rig;
    Recipe recipe = RecipeText::recipe(QStringLiteral("steam 10000 60; combi 16000 120"));
    if (send == QLatin1String("jump")) {
        rig.cooking->startCooking(&recipe);
        QVERIFY(rig.waitForState(State::Cooking));
    }
    QVERIFY(takeOverReads());
    QVERIFY(rig.board.clearWrites());
    QSignalSpy canceled(rig.cooking.get(), &CookingManager::cookingCanceled);

    // Mode 0, the record and the screen's mode are all refused.
    QVERIFY(rig.board.injectFault(FakeBoard::Fault::Fail, 3));
    if (send == QLatin1String("start"))
        rig.cooking->startCooking(&recipe);
    else
        rig.cooking->jumpToStep(1);
    QVERIFY(QTest::qWaitFor([&] {
        QStringList answer;
        return rig.board.command(QStringLiteral("faults"), &answer) && answer.join(QString()) == QLatin1String("0");
    }, CookingBoardRig::WaitMs));
    QVERIFY(rig.modeAndStepWrites().isEmpty());

    // Within the window the record does not go again; the screen's mode,
    // which no status shows, goes again as soon as a read tells it failed.
    QVERIFY(boardreads::readBoard(*rig.link));
    stall(2000);
    QVERIFY(boardreads::readBoard(*rig.link));
    QCOMPARE(rig.modeAndStepWrites(), QStringList({"mode 3"}));
    stall(1100);
    QVERIFY(boardreads::readBoard(*rig.link));
    QVERIFY(QTest::qWaitFor([&] { return rig.boardCooking().startsWith(running); }, CookingBoardRig::WaitMs));
    const QString step = send == QLatin1String("start") ? QStringLiteral("step 1/0") : QStringLiteral("step 2/0");
    // The mode after the record may reach the board after the board shows it.
    QTRY_COMPARE_WITH_TIMEOUT(rig.modeAndStepWrites(), QStringList({"mode 3", "mode 0", step, "mode 3"}),
                              CookingBoardRig::WaitMs);
    QVERIFY(boardreads::readBoard(*rig.link));
    QCOMPARE(rig.cooking->getCookingState(), State::Cooking);
    QCOMPARE(canceled.count(), 0);
    // Once is enough.
    QVERIFY(boardreads::readBoard(*rig.link));
    QCOMPARE(rig.modeAndStepWrites().size(), 4);
}

// A pre-step the board ends by itself (a reset, or the board's own stop)
// holds the oven no longer, and whoever follows the run learns it is over,
// also when the door had paused it.
void TestCookingFakeBoard::prestepEndedByTheBoard_data()
{
    QTest::addColumn<bool>("doorOpen");
    QTest::addColumn<QString>("end");

    QTest::newRow("preheat, reset") << false << "powerup";
    QTest::newRow("preheat, the board idle") << false << "set 139 0";
    QTest::newRow("preheat paused by the door, reset") << true << "powerup";
    QTest::newRow("preheat paused by the door, the board idle") << true << "set 139 0";
}

void TestCookingFakeBoard::prestepEndedByTheBoard()
{
    QFETCH(bool, doorOpen);
    QFETCH(QString, end);

    QVERIFY(startRig(QStringLiteral("sim")));
    CookingBoardRig& rig = *m_rig;
    const Recipe recipe = RecipeText::recipe(QStringLiteral("convection 18000 600"));
    rig.cooking->startPreheatCooldown(&recipe, 30);
    QVERIFY(rig.waitForState(State::Preheat));
    QVERIFY(rig.cooking->holdsOven());
    if (doorOpen) {
        // The fake pauses only a cooking step; this board pauses its preheat.
        QVERIFY(rig.board.setRegister(CookingBoardRig::DigitalInputs1, 0));
        QVERIFY(rig.board.command(QStringLiteral("set 139 6")));
        QVERIFY(rig.waitForState(State::Paused));
    }
    QSignalSpy canceled(rig.cooking.get(), &CookingManager::cookingCanceled);

    QVERIFY(rig.board.command(end));
    QVERIFY(rig.waitForState(State::Stopped));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.cooking->holdsOven(), CookingBoardRig::WaitMs);
    QVERIFY(!rig.cooking->isInPrestep());
    QCOMPARE(canceled.count(), 1);
    QVERIFY(boardreads::waitForReads(*rig.link, 3));
    QCOMPARE(canceled.count(), 1);
    QVERIFY(!rig.cooking->holdsOven());
}

KAVREL_TEST_GUILESS_MAIN(TestCookingFakeBoard)
#include "tst_cookingfakeboard.moc"
