// A cleaning run of the main program's model, over the real board link,
// against the fake control board: records equal to the profile file's
// steps, "ws/cln" at each restore point, the board's states followed, the
// boiler flush, the finish notice, the stop record on closing the door and
// at a boot that resumes nothing, the fake's faster clock, the times a
// program shows when the board skips some of its steps, and a cancel the
// board never got.

#include "BoardReads.h"
#include "StateWait.h"
#include "BothLists.h"
#include "CleaningHaccp.h"
#include "FakeBoard.h"
#include "ListCompare.h"
#include "ModelWithCleaning.h"
#include "ProfileFiles.h"
#include "TestRegistry.h"
#include "TestShard.h"

#include "cleaning/CleaningStatusModel.h"
#include "cleaning/CleaningViewController.h"
#include "cleaning/UserCleaningProfileModel.h"
#include "errors/RecordsNotTaken.h"
#include "oven/OvenUse.h"
#include "sib/BlockingNanoModbus.h"
#include "sib/BoardModel.h"
#include "sib/SIBCommunication.h"
#include "sib/SIBCommunicationImplementation.h"

#include <memory>

using namespace ProfileFiles;

using QPairIntInt = QPair<int, int>;

namespace {

constexpr int StepRecord = 39;
constexpr int BoardState = 142;
constexpr int DoorInputs = 166;

// "regular, level 1" on the fake oven: restore points at 0, 2 and 4.
QList<ProfileStep> regularLevel1()
{
    QList<ProfileStep> steps;
    const int seconds[] = {100, 200, 300, 400, 1000};
    for (int i = 0; i < 5; ++i) {
        ProfileStep s;
        s.duration = seconds[i];
        s.restorePoint = i % 2 == 0;
        s.detergent = i == 1 ? 1 : 0;
        steps << s;
    }
    return steps;
}

QVector<quint16> words(const QByteArray& stepBytes)
{
    const SibAdapter::CleaningProcess record = ProfileFiles::record(stepBytes);
    return QVector<quint16>(record.data(), record.data() + record.size());
}

} // namespace

class TestCleaningBoard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void runAgainstTheFakeBoard();
    void fasterClock();
    void timesCountOnlyStepsThatRun_data();
    void timesCountOnlyStepsThatRun();
    void lostCancelGoesAgain_data();
    void lostCancelGoesAgain();
    void rinseStartsAgainAfterABoardReset();
    void rinseTheBoardTakesButNeverRunsGoesAgain();

private:
    void startRig(const QStringList& boardArguments, RecordWindow::Clock windowClock = {});
    // "regular, level 1" started and run on to its step 1, which doses.
    void runUntilDosed();
    QVector<QVector<quint16>> stepRecords();
    // Moves the records' windows' clock on by ms, half a second at a time,
    // with status reads after each move: good reads spread over that time,
    // as the link's poll gives them.
    bool readsOver(qint64* windowNowMs, qint64 ms);

    TestShard shard;
    FakeBoard board;
    std::unique_ptr<SIBCommunication> link;
    std::unique_ptr<ModelWithCleaning> rig;
};

// KAVREL_TEST_SHARD "k/n": CTest runs this program n times side by side,
// each run every n-th row (TestShard).
void TestCleaningBoard::init()
{
    if (!shard.takesNextRow())
        QSKIP("a row of another shard");
}

void TestCleaningBoard::cleanup()
{
    // The model and its managers go before the link they are connected to.
    rig.reset();
    link.reset();
    QVERIFY(board.stop());
}

void TestCleaningBoard::startRig(const QStringList& boardArguments, RecordWindow::Clock windowClock)
{
    QVERIFY2(board.start(boardArguments), qPrintable(board.errorString()));
    auto master = std::make_unique<BlockingNanoModbus>(board.simulatorEndpoint().toStdString(), 1, 500);
    link = std::make_unique<SIBCommunication>(new SIBCommunicationImplementation(std::move(master)));
    link->setStatusRequestInterval(10);
    rig = std::make_unique<ModelWithCleaning>(link.get());
    rig->windowClock = std::move(windowClock);
    QVERIFY(write(QStringLiteral("e2l11011.mld"), program(regularLevel1(), 20)));
    ProfileStep rinse;
    rinse.duration = 300;
    QVERIFY(write(QStringLiteral("fe1011.cln"), program({rinse}, 40)));
    rig->build();
    rig->model->start();
    QTRY_VERIFY_WITH_TIMEOUT(rig->model->isBooted(), StateWaitMs);
    QVERIFY(rig->cleaning->isForcedRinsingAvailable());
}

QVector<QVector<quint16>> TestCleaningBoard::stepRecords()
{
    QVector<QVector<quint16>> records;
    for (const FakeBoard::Write& w : board.writesTo(StepRecord))
        records << w.values;
    return records;
}

bool TestCleaningBoard::readsOver(qint64* windowNowMs, qint64 ms)
{
    for (qint64 passed = 0; passed < ms; passed += 500) {
        *windowNowMs += qMin<qint64>(500, ms - passed);
        if (!boardreads::waitForReads(*link, 2))
            return false;
    }
    return true;
}

void TestCleaningBoard::runAgainstTheFakeBoard()
{
    startRig({});
    // Nothing to resume at this boot: the stop record.
    QTRY_COMPARE_WITH_TIMEOUT(stepRecords().size(), 1, boardreads::WaitMs);
    QCOMPARE(stepRecords().first().value(0), quint16(2));
    QCOMPARE(stepRecords().first().value(40), quint16(3000));
    QVERIFY(board.clearWrites());

    QSignalSpy finished(rig->cleaning, &CleaningManager::cleaningFinished);
    QSignalSpy confirmed(rig->cleaning, &CleaningManager::cleaningFinishConfirmed);
    rig->cleaning->loadProfile(CleaningProfile::Type(4), CleaningProfile::NoOptions);
    rig->cleaning->startCleaning();
    const QByteArray job = rig->cleaning->getCurrentJobId();
    QCOMPARE(rig->work.read(QStringLiteral("ws/cln")), "4\n0\n0\n" + job + "\n");

    QFile file(QStringLiteral("cleaningProfiles/e2l11011.mld"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const int seconds[] = {100, 200, 300, 400, 1000};
    for (int i = 0; i < 5; ++i) {
        QTRY_COMPARE_WITH_TIMEOUT(stepRecords().size(), i + 1, boardreads::WaitMs);
        COMPARE_LISTS(stepRecords().at(i), words(bytes.mid(2 + 100 * i, 100)));
        QTRY_COMPARE_WITH_TIMEOUT(rig->cleaning->getCleaningState(), int(CleaningManager::Running), boardreads::WaitMs);
        // Step 1 doses: a rinse is owed from then on.
        if (i == 2 || i == 4)
            QCOMPARE(rig->work.read(QStringLiteral("ws/cln")),
                     "4\n0\n" + QByteArray::number(i) + "\n" + job + "\n1\n");
        if (i < 4) {
            QVERIFY(board.command(QStringLiteral("advance %1").arg(seconds[i])));
        }
    }
    // The last step: the boiler is flushed once, below 900 s.
    QTRY_VERIFY_WITH_TIMEOUT(rig->cleaning->getRemainingTime() > 900, boardreads::WaitMs);
    QVERIFY(board.writesTo(242).isEmpty());
    QVERIFY(board.command(QStringLiteral("advance 150")));
    QTRY_COMPARE_WITH_TIMEOUT(board.writesTo(242).size(), 1, boardreads::WaitMs);
    COMPARE_LISTS(board.writesTo(242).first().values, QVector<quint16>({12}));
    QVERIFY(board.logText().contains(QLatin1String("boiler flush requested (12)")));
    QVERIFY(board.command(QStringLiteral("advance 100")));
    QVERIFY(board.command(QStringLiteral("advance 900")));

    // Finished: the notice for ten minutes, "ws/cln" gone.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, boardreads::WaitMs);
    QCOMPARE(board.registerValue(BoardState), 5);
    QCOMPARE(rig->cleaning->getCleaningState(), int(CleaningManager::Finished));
    QVERIFY(rig->notifications->calls.contains(QStringLiteral("notifyTimed 2 600")));
    QVERIFY(!rig->work.exists(QStringLiteral("ws/cln")));
    QCOMPARE(board.writesTo(242).size(), 1);

    // Door opened and closed: the user has seen it; the stop record follows.
    QVERIFY(board.setRegister(DoorInputs, 0));
    QTRY_VERIFY_WITH_TIMEOUT(rig->oven->isDoorOpen(), boardreads::WaitMs);
    QVERIFY(board.setRegister(DoorInputs, 2));
    QTRY_COMPARE_WITH_TIMEOUT(confirmed.size(), 1, boardreads::WaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(stepRecords().size(), 6, boardreads::WaitMs);
    QCOMPARE(stepRecords().last().value(0), quint16(2));
    QCOMPARE(stepRecords().last().value(40), quint16(3000));
    QTRY_COMPARE_WITH_TIMEOUT(board.registerValue(BoardState), 0, boardreads::WaitMs);
}

// Ten minutes of cleaning in a second of real time.
void TestCleaningBoard::fasterClock()
{
    startRig({QStringLiteral("--time-scale"), QStringLiteral("600")});
    QSignalSpy finished(rig->cleaning, &CleaningManager::cleaningFinished);
    rig->cleaning->loadProfile(CleaningProfile::ForcedRinse, CleaningProfile::NoOptions);
    rig->cleaning->startCleaning();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, boardreads::WaitMs);
}

void TestCleaningBoard::timesCountOnlyStepsThatRun_data()
{
    // Process type and seconds of each step; 99 and 42 are types the board
    // does not know, which the panel skips.
    QTest::addColumn<QVector<QPairIntInt>>("steps");
    QTest::addColumn<int>("shown");
    // Left 3 s into the run, and how full the bar is then.
    QTest::addColumn<int>("left");
    QTest::addColumn<double>("done");

    QTest::newRow("skipped step first") << QVector<QPairIntInt>{{99, 1200}, {0, 300}} << 300 << 297 << 0.01;
    QTest::newRow("skipped step after") << QVector<QPairIntInt>{{0, 300}, {99, 1200}} << 300 << 297 << 0.01;
    QTest::newRow("skipped step between")
        << QVector<QPairIntInt>{{0, 300}, {42, 600}, {0, 200}} << 500 << 497 << 0.006;
    QTest::newRow("every step runs") << QVector<QPairIntInt>{{0, 300}, {0, 200}} << 500 << 497 << 0.006;
}

// The water flush as the cleaning page offers it, a user program of it, and
// its run: the duration shown, the time left and the bar leave out the steps
// the board never gets.
void TestCleaningBoard::timesCountOnlyStepsThatRun()
{
    QFETCH(QVector<QPairIntInt>, steps);
    QFETCH(int, shown);
    QFETCH(int, left);
    QFETCH(double, done);

    // The board's time moves only when the test says so.
    startRig({QStringLiteral("--manual-clock")});
    // The stop record of a boot that resumes nothing.
    QTRY_COMPARE_WITH_TIMEOUT(stepRecords().size(), 1, boardreads::WaitMs);
    QList<ProfileStep> program;
    for (const auto& typeAndSeconds : steps) {
        ProfileStep s;
        s.type = typeAndSeconds.first;
        s.duration = typeAndSeconds.second;
        program << s;
    }
    QVERIFY(write(QStringLiteral("we1011.cln"), ProfileFiles::program(program, 60)));

    CleaningViewController controller(rig->cleaning);
    auto* status = qobject_cast<CleaningStatusModel*>(controller.getCleaningStatus());
    QVERIFY(status);
    emit controller.waterFlushSelected(true);
    QCOMPARE(controller.getTotalTime(), shown);
    QCOMPARE(status->getTotalTime(), shown);

    emit controller.addNewUserProfileClicked(QStringLiteral("Flush"), QString());
    auto* programs = qobject_cast<UserCleaningProfileModel*>(controller.getUserProfileModel());
    QVERIFY(programs);
    QCOMPARE(programs->rowCount(), 1);
    QCOMPARE(programs->data(programs->index(0), UserCleaningProfileModel::TimeInSecondsRole).toInt(), shown);

    QVERIFY(board.clearWrites());
    emit controller.startClicked();
    QTRY_COMPARE_WITH_TIMEOUT(board.registerValue(BoardState), 1, boardreads::WaitMs);
    QVERIFY(board.command(QStringLiteral("advance 3")));
    QTRY_COMPARE_WITH_TIMEOUT(status->getCurrentRemainingTime(), left, boardreads::WaitMs);
    QCOMPARE(status->getTotalTime(), shown);
    // As the running page fills its bar.
    const double full = qBound(0.0, 1.0 - double(status->getCurrentRemainingTime()) / status->getTotalTime(), 1.0);
    QVERIFY2(qAbs(full - done) < 0.001, qPrintable(QString::number(full)));
    // The board got the first step that runs, and nothing else.
    QCOMPARE(stepRecords().size(), 1);
    QCOMPARE(stepRecords().first().value(0), quint16(0));
    QCOMPARE(stepRecords().first().value(2), quint16(300));
}

void TestCleaningBoard::lostCancelGoesAgain_data()
{
    QTest::addColumn<int>("lag");      // ms each write of the panel's takes to act
    QTest::addColumn<int>("refusals"); // cancel writes the board refuses
    QTest::newRow("the board at once") << 0 << 1;
    QTest::newRow("the board a few status cycles late") << 300 << 1;
    QTest::newRow("refused five times") << 0 << 5;
    QTest::newRow("refused five times, the board late") << 300 << 5;
}

// The cook's cancel is refused by the board, and the board ends the running
// step before anything else reaches it: no step of the cancelled program
// goes out, and the cancel goes again once a window, as long as the board
// has not shown it, however many tries that takes. From the third try
// unseen on, the cook sees "Communication lost"; until the board shows the
// cleaning stopped the run keeps its page and the oven. Then the panel is
// idle, the error gone, the oven free. The windows' clock stands still until
// the test moves it, so a slow machine cannot end the cancel's window before
// the board's step ends.
void TestCleaningBoard::lostCancelGoesAgain()
{
    QFETCH(int, lag);
    QFETCH(int, refusals);

    qint64 windowNowMs = RecordWindow::steadyMsecs();
    startRig({QStringLiteral("--manual-clock")}, [&windowNowMs] { return windowNowMs; });
    QTRY_COMPARE_WITH_TIMEOUT(stepRecords().size(), 1, boardreads::WaitMs);
    QVERIFY(board.command(QStringLiteral("lag %1").arg(lag)));
    rig->cleaning->loadProfile(CleaningProfile::Type(4), CleaningProfile::NoOptions);
    rig->cleaning->startCleaning();
    QTRY_COMPARE_WITH_TIMEOUT(board.registerValue(BoardState), 1, boardreads::WaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(rig->cleaning->getCleaningState(), int(CleaningManager::Running), boardreads::WaitMs);
    // The panel has seen the run: the cancel's effect is one the status
    // can show.
    QVERIFY(boardreads::waitForReads(*link, 2));
    QVERIFY(board.clearWrites());

    QVERIFY(board.command(QStringLiteral("fault fail %1 @%2").arg(refusals).arg(StepRecord)));
    const auto pendingFaults = [this] {
        QStringList answer;
        return board.command(QStringLiteral("faults"), &answer) ? answer.value(0).toInt() : -1;
    };
    QSignalSpy canceled(rig->cleaning, &CleaningManager::cleaningCanceled);
    rig->cleaning->cancelCleaning();
    QCOMPARE(rig->cleaning->getCleaningState(), int(CleaningManager::Canceled));
    QTRY_COMPARE_WITH_TIMEOUT(pendingFaults(), refusals - 1, boardreads::WaitMs);
    QCOMPARE(board.registerValue(BoardState), 1);
    QVERIFY(board.command(QStringLiteral("advance 100")));
    QTRY_COMPARE_WITH_TIMEOUT(board.registerValue(BoardState), 3, boardreads::WaitMs);
    // The panel reads the ended step and sends nothing of the program.
    QVERIFY(boardreads::waitForReads(*link, 2));
    QCOMPARE(board.registerValue(BoardState), 3);
    QVERIFY(stepRecords().isEmpty());

    for (int window = 1; window < refusals; ++window) {
        // A window of good reads passes with the cancel unseen: it goes
        // again, and is refused.
        QVERIFY(readsOver(&windowNowMs, RecordWindow::WindowMs));
        QTRY_COMPARE_WITH_TIMEOUT(pendingFaults(), refusals - window - 1, boardreads::WaitMs);
        QVERIFY(boardreads::waitForReads(*link, 2));
        QCOMPARE(board.registerValue(BoardState), 3);
        QCOMPARE(rig->cleaning->getCleaningState(), int(CleaningManager::Canceled));
        QVERIFY(rig->cleaning->holdsOven());
        QCOMPARE(RecordsNotTaken::isRaised(rig->errors), window >= 3);
        QVERIFY(stepRecords().isEmpty());
    }
    // The last window: the cancel goes again, and reaches the board.
    QVERIFY(readsOver(&windowNowMs, RecordWindow::WindowMs));
    QTRY_COMPARE_WITH_TIMEOUT(board.registerValue(BoardState), 0, boardreads::WaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(rig->cleaning->getCleaningState(), int(CleaningManager::Idle), boardreads::WaitMs);
    // The board got the cancel once, and nothing else.
    const QVector<QVector<quint16>> records = stepRecords();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().value(0), quint16(14));
    QCOMPARE(canceled.size(), 1);
    QVERIFY(!rig->cleaning->holdsOven());
    QVERIFY(!RecordsNotTaken::isRaised(rig->errors));
    QVERIFY(board.command(QStringLiteral("lag 0")));
}

// The board is reset while the rinse that detergent made owed runs, once
// after a cancel and once more: each time, a window of idle reads later, the
// rinse starts again from its first step, and every cooking stays refused
// until it has run to its end.
void TestCleaningBoard::rinseStartsAgainAfterABoardReset()
{
    qint64 windowNowMs = RecordWindow::steadyMsecs();
    startRig({QStringLiteral("--manual-clock")}, [&windowNowMs] { return windowNowMs; });
    QTRY_COMPARE_WITH_TIMEOUT(stepRecords().size(), 1, boardreads::WaitMs);
    OvenUse use;
    use.setHolds(OvenUse::Cleaning, [this] { return rig->cleaning->holdsOven(); });
    rig->cleaning->setOvenUse(&use);
    runUntilDosed();
    if (QTest::currentTestFailed())
        return;

    rig->cleaning->cancelCleaning();
    QVERIFY(rig->cleaning->isForcedRinsing());
    for (int reset = 0; reset < 2; ++reset) {
        TRY_COMPARE_LISTS_WITH_TIMEOUT(board.registers(BoardState, 2), QVector<quint16>({1, 300}), boardreads::WaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(rig->cleaning->getCleaningState(), int(CleaningManager::Running), boardreads::WaitMs);
        QVERIFY(boardreads::waitForReads(*link, 2));
        QVERIFY(!use.mayStart(OvenUse::Cooking));
        QVERIFY(board.powerUp());
        QTRY_COMPARE_WITH_TIMEOUT(board.registerValue(BoardState), 0, boardreads::WaitMs);
        QVERIFY(boardreads::waitForReads(*link, 2));
        // A window of idle reads: the rinse goes out again, from its start.
        QVERIFY(readsOver(&windowNowMs, RecordWindow::WindowMs));
        QTRY_COMPARE_WITH_TIMEOUT(stepRecords().size(), 1, boardreads::WaitMs);
        const QVector<quint16> rinse = stepRecords().first();
        QCOMPARE(rinse.value(0), quint16(0));
        QCOMPARE(rinse.value(2), quint16(300));
        QCOMPARE(rinse.value(43), quint16(17));
        QVERIFY(rig->cleaning->isForcedRinsing());
        QVERIFY(rig->cleaning->isForcedRinseNeeded());
        QVERIFY(!use.mayStart(OvenUse::Cooking));
    }
    TRY_COMPARE_LISTS_WITH_TIMEOUT(board.registers(BoardState, 2), QVector<quint16>({1, 300}), boardreads::WaitMs);
    QVERIFY(boardreads::waitForReads(*link, 2));
    QVERIFY(board.command(QStringLiteral("advance 300")));
    QTRY_COMPARE_WITH_TIMEOUT(rig->cleaning->getCleaningState(), int(CleaningManager::Finished), boardreads::WaitMs);
    QVERIFY(!rig->cleaning->isForcedRinseNeeded());
    QVERIFY(!use.mayStart(OvenUse::Cooking));
    // The end confirmed: the board stops, and the oven is free.
    QVERIFY(board.setRegister(DoorInputs, 0));
    QTRY_VERIFY_WITH_TIMEOUT(rig->oven->isDoorOpen(), boardreads::WaitMs);
    QVERIFY(board.setRegister(DoorInputs, 2));
    QTRY_COMPARE_WITH_TIMEOUT(board.registerValue(BoardState), 0, boardreads::WaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(use.mayStart(OvenUse::Cooking), boardreads::WaitMs);
}

void TestCleaningBoard::runUntilDosed()
{
    rig->cleaning->loadProfile(CleaningProfile::Type(4), CleaningProfile::NoOptions);
    rig->cleaning->startCleaning();
    QTRY_COMPARE_WITH_TIMEOUT(board.registerValue(BoardState), 1, boardreads::WaitMs);
    QVERIFY(boardreads::waitForReads(*link, 2));
    // Step 0 runs out; step 1 doses detergent.
    QVERIFY(board.command(QStringLiteral("advance 100")));
    QTRY_COMPARE_WITH_TIMEOUT(rig->cleaning->getCurrentStepIndex(), 1, boardreads::WaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(rig->cleaning->isForcedRinseNeeded(), boardreads::WaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(board.registers(BoardState, 2), QVector<quint16>({1, 200}), boardreads::WaitMs);
    QVERIFY(boardreads::waitForReads(*link, 2));
}

// The board is reset during a run that has dosed detergent, and comes back
// taking every cleaning record but running none. The run is over, and the
// rinse it owes goes out at once; the board takes it and stays idle. The
// rinse is never given up: its first step goes again, each try once the one
// before is a lag old, nothing else reaches the board, and nothing starts or
// cancels again. From its third try unseen on the cook sees "Communication
// lost". Once the board runs records again the next try runs the rinse, the
// error goes, and the rinse runs to its end: HACCP has the dosing run's
// start and cancel, and the rinse's start and end, once each.
void TestCleaningBoard::rinseTheBoardTakesButNeverRunsGoesAgain()
{
    qint64 windowNowMs = RecordWindow::steadyMsecs();
    startRig({QStringLiteral("--manual-clock")}, [&windowNowMs] { return windowNowMs; });
    CleaningHaccp haccp(rig->oven, rig->cleaning, rig->errors);
    QTRY_COMPARE_WITH_TIMEOUT(stepRecords().size(), 1, StateWaitMs);
    OvenUse use;
    use.setHolds(OvenUse::Cleaning, [this] { return rig->cleaning->holdsOven(); });
    rig->cleaning->setOvenUse(&use);
    runUntilDosed();
    if (QTest::currentTestFailed())
        return;
    QSignalSpy started(rig->cleaning, &CleaningManager::cleaningStarted);
    QSignalSpy canceled(rig->cleaning, &CleaningManager::cleaningCanceled);

    QVERIFY(board.command(QStringLiteral("cleaning ignore")));
    QVERIFY(board.powerUp());
    QTRY_COMPARE_WITH_TIMEOUT(board.registerValue(BoardState), 0, StateWaitMs);
    QVERIFY(boardreads::waitForReads(*link, 2));
    // The run is over, and the rinse goes out.
    QTRY_COMPARE_WITH_TIMEOUT(stepRecords().size(), 1, StateWaitMs);
    const QVector<quint16> rinse = stepRecords().first();
    QCOMPARE(rinse.value(0), quint16(0));
    QCOMPARE(rinse.value(2), quint16(300));
    QCOMPARE(rinse.value(43), quint16(17));
    QCOMPARE(canceled.size(), 1);
    QCOMPARE(started.size(), 1);

    // Each try once the one before is a lag old: taken, the board would
    // show it by then, and another write of it would start its time anew.
    for (int tries = 2; tries <= 6; ++tries) {
        QVERIFY(readsOver(&windowNowMs, BoardModel::MaxLagMs));
        QTRY_COMPARE_WITH_TIMEOUT(stepRecords().size(), tries, StateWaitMs);
        QVERIFY(boardreads::waitForReads(*link, 2));
        // The rinse's first step and nothing else.
        const QVector<QVector<quint16>> records = stepRecords();
        KAVREL_COMPARE_LISTS(records, QVector<QVector<quint16>>(tries, rinse));
        QCOMPARE(board.registerValue(BoardState), 0);
        QCOMPARE(RecordsNotTaken::isRaised(rig->errors), tries > RecordWindow::MaxTries);
        QCOMPARE(canceled.size(), 1);
        QCOMPARE(started.size(), 1);
        QVERIFY(rig->cleaning->isForcedRinsing());
        QVERIFY(!use.mayStart(OvenUse::Cooking));
    }

    QVERIFY(board.command(QStringLiteral("cleaning obey")));
    QVERIFY(readsOver(&windowNowMs, BoardModel::MaxLagMs));
    QTRY_COMPARE_WITH_TIMEOUT(board.registers(BoardState, 2), QVector<quint16>({1, 300}), StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!RecordsNotTaken::isRaised(rig->errors), StateWaitMs);
    QVERIFY(boardreads::waitForReads(*link, 2));
    QCOMPARE(stepRecords().size(), 7);
    QVERIFY(board.command(QStringLiteral("advance 300")));
    QTRY_COMPARE_WITH_TIMEOUT(rig->cleaning->getCleaningState(), int(CleaningManager::Finished), StateWaitMs);
    QVERIFY(!rig->cleaning->isForcedRinseNeeded());
    QCOMPARE(stepRecords().size(), 7);
    QCOMPARE(canceled.size(), 1);
    QCOMPARE(started.size(), 1);
    const QStringList told = {"START e2l11011.mld", "CANCEL e2l11011.mld", "START fe1011.cln", "END fe1011.cln"};
    const QStringList written = haccp.kinds();
    KAVREL_COMPARE_LISTS(written, told);
}

KAVREL_TEST_GUILESS_MAIN(TestCleaningBoard)
#include "tst_cleaningboard.moc"
