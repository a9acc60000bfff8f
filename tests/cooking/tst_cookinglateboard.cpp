// The executor against a fake board that takes each record late, or whose
// replies to a record are lost: a record counts when the board shows it, and
// a write's result belongs to its own record.

#include "BoardReads.h"
#include "CookingBoardRig.h"
#include "RecipeText.h"
#include "TestRegistry.h"

#include "errors/RecordsNotTaken.h"
#include "sib/RecordWindow.h"

#include <QSignalSpy>

#include <memory>

namespace {

using State = CookingManager::CookingState;

} // namespace

class TestCookingLateBoard : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_rig = std::make_unique<CookingBoardRig>(); }
    void cleanup() { m_rig.reset(); }

    void lateBoardTakesEachRecordOnce_data();
    void lateBoardTakesEachRecordOnce();
    void startsOnALateBoard_data();
    void startsOnALateBoard();
    void writeResultBelongsToItsRecord_data();
    void writeResultBelongsToItsRecord();

private:
    bool startRig(const QString& transport, bool realClock = false)
    {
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

    std::unique_ptr<CookingBoardRig> m_rig;
};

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
    QVERIFY(runs(QStringLiteral("state=5 remaining=60 step=1/3")));
    QVERIFY(rig.waitForState(State::Cooking));
    QVERIFY(rig.advance(60));
    QVERIFY(runs(QStringLiteral("state=5 remaining=120 step=2/3")));
    QVERIFY(rig.waitForState(State::Cooking));
    QCOMPARE(rig.cooking->getCurrentStepIndex(), 1);
    QVERIFY(rig.advance(120));
    QVERIFY(runs(QStringLiteral("state=5 remaining=60 step=3/3")));
    QVERIFY(rig.waitForState(State::Cooking));
    QVERIFY(rig.advance(60));
    QVERIFY(rig.waitForState(State::Finished));
    // Each record was shown taken: nothing goes again.
    QVERIFY(boardreads::waitForReads(*rig.link, 3));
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
    QVERIFY(boardreads::waitForReads(*rig.link, 5));
    QVERIFY(rig.boardCooking().startsWith(QLatin1String("state=0")));
    QVERIFY(rig.cooking->holdsOven());
    QCOMPARE(rig.cooking->isInPrestep(), prestep);
    QVERIFY(rig.waitForState(prestep ? State::Preheat : State::Cooking));
    QVERIFY(rig.boardCooking().startsWith(running));
    QVERIFY(boardreads::waitForReads(*rig.link, 3));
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
    QVERIFY(rig.waitForState(State::Cooking));
    QVERIFY(m_rig->takeOverReads());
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
    QVERIFY(boardreads::readBoard(*rig.link));
    QCOMPARE(rig.cooking->getCurrentStepIndex(), 1);
    if (fault == QLatin1String("lamp")) {
        QVERIFY(rig.board.injectFault(FakeBoard::Fault::Fail, 1, 0, LampAndSignal));
        rig.link->sendLampAndSignal(SibAdapter::LampAndSignal(true));
    }
    // Every window passes unseen until the board shows the step.
    for (int window = 0; window < 4 && !rig.boardCooking().startsWith(QLatin1String("state=5 remaining=120")); ++window) {
        QVERIFY(boardreads::readBoard(*rig.link));
        stall(int(RecordWindow::WindowMs) + 100);
        QVERIFY(boardreads::readBoard(*rig.link));
    }
    QVERIFY(boardreads::readBoard(*rig.link));
    QVERIFY(boardreads::readBoard(*rig.link));
    if (!linkError) {
        QVERIFY(rig.boardCooking().startsWith(QLatin1String("state=5 remaining=120 step=2/2")));
        QCOMPARE(rig.cooking->getCookingState(), State::Cooking);
        // A few reads and a window later, still the one record.
        stall(int(RecordWindow::WindowMs) + 100);
        QVERIFY(boardreads::readBoard(*rig.link));
        QVERIFY(rig.advance(120));
        QVERIFY(boardreads::readBoard(*rig.link));
        QCOMPARE(rig.cooking->getCookingState(), State::Finished);
        QVERIFY(boardreads::readBoard(*rig.link));
        // The board took step 2 once (a refused write is not taken).
        QCOMPARE(rig.records().size(), 1);
        VERIFY_RECORD(CookingBoardRig::recordOf(rig.records()[0]), "0=2 1=0 2=16000 4=0x0202 6=120");
    } else {
        // Refused three times; the stop that ends the run is taken.
        QCOMPARE(rig.records().size(), 1);
        QVERIFY(CookingBoardRig::recordOf(rig.records()[0]) == SibAdapter::CookingProcess::createStopCooking());
        QVERIFY(boardreads::readBoard(*rig.link));
        QVERIFY(!rig.cooking->holdsOven());
        QVERIFY(RecordsNotTaken::isRaised(rig.errors.get()));
    }
    QCOMPARE(canceled.count(), linkError ? 1 : 0);
    QCOMPARE(finished.count(), finishes);
}

KAVREL_TEST_GUILESS_MAIN(TestCookingLateBoard)
#include "tst_cookinglateboard.moc"
