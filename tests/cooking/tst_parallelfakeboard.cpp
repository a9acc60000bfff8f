// Multi-shelf cooking with the real executor against the fake control board:
// the preparation, two trays of one recipe through a door opening to their
// end, a core-temperature tray that ends with the board's step, and errors.

#include "BoardReads.h"
#include "CookingBoardRig.h"
#include "ParallelSignals.h"
#include "RecipeText.h"
#include "TestRegistry.h"

#include "cookbook/CookbookManagerImplementation.h"
#include "cooking/ParallelCookingManagerImplementation.h"
#include "cooking/SprindoTrayModel.h"
#include "cooking/TrayManager.h"
#include "errors/RecordsNotTaken.h"
#include "sib/RecordWindow.h"

#include <memory>

namespace {

using State = CookingManager::CookingState;

// Cooking-step records as "process/stop/tTime", one after the other.
QString recordTexts(const QVector<QVector<quint16>>& records)
{
    QStringList texts;
    for (const QVector<quint16>& words : records)
        texts << QStringLiteral("%1/%2/t%3").arg(words[0]).arg(words[1]).arg((unsigned(words[5]) << 16) | words[6]);
    return texts.join(QStringLiteral(", "));
}

Recipe recipe(const QString& id, const QString& steps)
{
    Recipe r = RecipeText::recipe(steps, id);
    r.setID(id);
    return r;
}

// What a view over the shelves' model shows: each row's state, read again
// only when the model tells that the row changed or that all did.
class ShelfView
{
public:
    explicit ShelfView(const SprindoTrayModel& model) : m_model(model)
    {
        const int role = SprindoTrayModel::StateNameRole;
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &m_context,
                         [this, role](const QModelIndex& top, const QModelIndex& bottom, const QVector<int>& roles) {
                             if (!roles.isEmpty() && !roles.contains(role))
                                 return;
                             for (int row = top.row(); row <= bottom.row(); ++row)
                                 m_rows[row] = read(row);
                         });
        QObject::connect(&model, &QAbstractItemModel::modelReset, &m_context, [this] { readAll(); });
        readAll();
    }
    QStringList shown() const { return m_rows; }
    // What the model would show, were the view to read it now.
    QStringList actual() const
    {
        QStringList rows;
        for (int row = 0; row < m_model.rowCount(); ++row)
            rows << read(row);
        return rows;
    }

private:
    QString read(int row) const
    {
        return m_model.data(m_model.index(row), SprindoTrayModel::StateNameRole).toString();
    }
    void readAll() { m_rows = actual(); }

    const SprindoTrayModel& m_model;
    QObject m_context;
    QStringList m_rows;
};

} // namespace

class TestParallelFakeBoard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void preparationPreheats_data();
    void preparationPreheats();
    void preheatEndedByAResetIsNotReady();
    void twoTraysThroughTheDoorToTheirEnd();
    void coreTemperatureTrayEndsWithTheBoard();
    void errors_data();
    void errors();
    void runEndedUnaskedEndsTheShelves_data();
    void runEndedUnaskedEndsTheShelves();
    void refusedUpdateLeavesTheShelvesCooking();

private:
    bool start();
    // Time passes for the trays and on the board alike.
    bool advance(int seconds);

    // The test posts every status read itself, the executor's clock half a
    // second on between two, until a record's window has passed.
    bool readAcrossWindow();
    // The first shelf cooks, the second is loaded a minute later; from then
    // on the test reads the board itself.
    bool cookWithASecondShelfLoaded();

    std::unique_ptr<CookingBoardRig> m_rig;
    std::unique_ptr<CookbookManagerImplementation> m_cookbook;
    ManualTimer* m_trayTimer = nullptr;
    std::unique_ptr<ParallelCookingManagerImplementation> m_parallel;
    std::unique_ptr<ParallelSignals> m_signals;
};

void TestParallelFakeBoard::init()
{
    m_rig = std::make_unique<CookingBoardRig>();
}

void TestParallelFakeBoard::cleanup()
{
    m_signals.reset();
    m_parallel.reset();
    m_cookbook.reset();
    m_rig.reset();
}

bool TestParallelFakeBoard::start()
{
    QString error;
    if (!m_rig->start(QStringLiteral("sim"), &error)) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    CookingBoardRig& rig = *m_rig;
    // The oven's configuration tells that a core probe is installed.
    rig.config->request();
    if (!rig.waitForChamber(2200) || !QTest::qWaitFor([&] { return rig.oven->hasCtcInstalled(); }, rig.WaitMs))
        return false;
    // The quick-start screens run in the cooking mode.
    rig.oven->setOperatingMode(SibAdapter::OperatingMode::Cooking);
    m_cookbook = std::make_unique<CookbookManagerImplementation>(nullptr);
    m_trayTimer = new ManualTimer;
    m_parallel = std::make_unique<ParallelCookingManagerImplementation>(
        rig.cooking.get(), m_cookbook.get(), rig.oven.get(), rig.errors.get(), nullptr, m_trayTimer, &rig.clock);
    m_signals = std::make_unique<ParallelSignals>(m_parallel.get());
    return rig.board.clearWrites();
}

bool TestParallelFakeBoard::advance(int seconds)
{
    m_rig->clock.advance(seconds);
    m_trayTimer->fire();
    return m_rig->advance(seconds);
}

bool TestParallelFakeBoard::cookWithASecondShelfLoaded()
{
    CookingBoardRig& rig = *m_rig;
    if (!m_parallel->addRecipe(recipe(QStringLiteral("veg"), QStringLiteral("convection 18000 600")), 0))
        return false;
    m_parallel->startCooking();
    return rig.waitForState(State::Cooking)
        && m_parallel->addRecipe(recipe(QStringLiteral("roast"), QStringLiteral("convection 18000 900")), 1)
        && advance(60) && rig.takeOverReads();
}

bool TestParallelFakeBoard::readAcrossWindow()
{
    // A window counts at most a second between two good reads.
    constexpr qint64 StepMs = ReadSpan::MaxGapMs / 2;
    if (!boardreads::readBoard(*m_rig->link))
        return false;
    for (qint64 passed = 0; passed <= RecordWindow::WindowMs; passed += StepMs) {
        m_rig->clock.advanceMsecs(StepMs);
        if (!boardreads::readBoard(*m_rig->link))
            return false;
    }
    return true;
}

// Also on a board that shows each record nearly 2 s late: the reads of the
// idle board meanwhile end no preparation, so nothing goes out before the
// preheat has ended (the automated quick start's holding record follows
// prestepFinished).
void TestParallelFakeBoard::preparationPreheats_data()
{
    QTest::addColumn<int>("lag");
    QTest::newRow("board at once") << 0;
    QTest::newRow("board 1.8 s late") << 1800;
}

void TestParallelFakeBoard::preparationPreheats()
{
    QFETCH(int, lag);
    QVERIFY(start());
    CookingBoardRig& rig = *m_rig;
    QVERIFY(rig.board.setWriteLag(lag));

    m_parallel->prepareForCooking();
    QVERIFY(m_parallel->isPreparing());
    if (lag > 0) {
        QVERIFY(boardreads::waitForReads(*rig.link, 5));
        QVERIFY(rig.boardCooking().startsWith(QLatin1String("state=0")));
        QVERIFY(m_parallel->isPreparing());
        QCOMPARE(m_signals->peek(), QStringList({ "prestepStarted()" }));
    }
    QVERIFY(rig.waitForState(State::Preheat));
    QCOMPARE(rig.records().size(), 1);
    // Convection, preheat, 180 C, 15 s, fan 5.
    VERIFY_RECORD(CookingBoardRig::recordOf(rig.records().first()), "0=3 1=6 2=18000 6=15 8=100");
    QVERIFY(rig.boardCooking().startsWith(QLatin1String("state=3 remaining=15")));

    // The chamber reaches 180 C and holds it for 15 s: the pre-step ends.
    QVERIFY(rig.advance(120));
    QVERIFY(rig.waitForState(State::WaitForUserFeedback));
    QVERIFY(!m_parallel->isPreparing());
    QCOMPARE(m_signals->take(), QStringList({ "prestepStarted()", "prestepFinished()" }));
}

// The board is reset 10 s into the preheat: the preparation is over, not
// ready (no prestepFinished), told why, and nothing more goes to the board,
// the idle oven's reads as the time passes included.
void TestParallelFakeBoard::preheatEndedByAResetIsNotReady()
{
    QVERIFY(start());
    CookingBoardRig& rig = *m_rig;
    m_parallel->prepareForCooking();
    QVERIFY(rig.waitForState(State::Preheat));
    QVERIFY(advance(10));
    QVERIFY(rig.takeOverReads());
    QVERIFY(rig.board.clearWrites());

    QVERIFY(rig.board.powerUp());
    QVERIFY(boardreads::readBoard(*rig.link));
    QVERIFY(!m_parallel->isPreparing());
    QCOMPARE(m_signals->take(), QStringList({ "prestepStarted()", "cookingEndedUnasked(reset)" }));
    for (int i = 0; i < 3; ++i) {
        QVERIFY(advance(60));
        QVERIFY(readAcrossWindow());
    }
    QVERIFY(m_signals->take().isEmpty());
    QCOMPARE(recordTexts(rig.records()), QString());
    QVERIFY2(rig.boardCooking().startsWith(QLatin1String("state=0")), qPrintable(rig.boardCooking()));
}

void TestParallelFakeBoard::twoTraysThroughTheDoorToTheirEnd()
{
    QVERIFY(start());
    CookingBoardRig& rig = *m_rig;
    const Recipe roast = recipe(QStringLiteral("roast"), QStringLiteral("convection 18000 600"));

    QVERIFY(m_parallel->addRecipe(roast, 0));
    QVERIFY(m_parallel->addRecipe(roast, 2));
    m_signals->take();
    m_parallel->startCooking();
    QCOMPARE(m_signals->take(), QStringList({ "trayChanged(0)", "trayChanged(2)", "cookingStarted()",
                                              "cookingRecipeStarted(roast,5)", "trayStatesUpdated()" }));
    // The common recipe: the one step, 5 percent longer for two trays
    // started together.
    QVERIFY(rig.waitForState(State::Cooking));
    QVERIFY2(rig.boardCooking().startsWith(QLatin1String("state=5 remaining=630 step=1/1 process=3")),
             qPrintable(rig.boardCooking()));

    QVERIFY(advance(100));
    QTRY_COMPARE_WITH_TIMEOUT(unsigned(rig.cooking->getStepRemainingTime()), 530u, CookingBoardRig::WaitMs);
    QCOMPARE(m_parallel->getTrayList().at(0).getRemainingTime(), 530u);

    // The door stands open for 30 s.
    m_signals->take();
    QVERIFY(rig.board.setRegister(CookingBoardRig::DigitalInputs1, 0));
    QTRY_COMPARE_WITH_TIMEOUT(m_signals->peek(), QStringList({ "cookingPaused()" }), CookingBoardRig::WaitMs);
    m_signals->take();
    QVERIFY(rig.waitForState(State::Paused));
    QVERIFY(advance(30));
    QVERIFY(rig.board.clearWrites());
    QVERIFY(rig.board.setRegister(CookingBoardRig::DigitalInputs1, 0x0002));
    QTRY_COMPARE_WITH_TIMEOUT(m_signals->peek(), QStringList({ "cookingResumed()", "trayStatesUpdated()" }),
                              CookingBoardRig::WaitMs);
    m_signals->take();
    // Both trays get the 30 s back on their step, and so does the board.
    for (int tray : { 0, 2 }) {
        QCOMPARE(m_parallel->getTrayList().at(tray).getRemainingTime(), 530u);
        QCOMPARE(m_parallel->getTrayList().at(tray).getCompensatedRecipe().getStep(0)->getTime(), 660);
    }
    QTRY_COMPARE_WITH_TIMEOUT(rig.records().size(), 1, CookingBoardRig::WaitMs);
    VERIFY_RECORD(CookingBoardRig::recordOf(rig.records().first()), "0=3 1=0 2=18000 6=530 7=1");
    QVERIFY(rig.waitForState(State::Cooking));

    // The trays end on their clock, the board's step is stopped after the
    // signals.
    QVERIFY(rig.board.clearWrites());
    m_rig->clock.advance(529);
    m_trayTimer->fire();
    m_signals->take();
    QVERIFY(rig.records().isEmpty());
    m_rig->clock.advance(1);
    m_trayTimer->fire();
    QCOMPARE(m_signals->take(), QStringList({ "trayChanged(0)", "trayChanged(2)", "trayFinished(0)", "trayFinished(2)",
                                              "cookingFinished()", "cookingRecipeFinished(roast,5)",
                                              "trayStatesUpdated()" }));
    QTRY_COMPARE_WITH_TIMEOUT(rig.records().size(), 1, CookingBoardRig::WaitMs);
    QVERIFY(CookingBoardRig::recordOf(rig.records().first()) == SibAdapter::CookingProcess::createStopCooking());
    QVERIFY(rig.waitForState(State::Stopped));

    // Opening the door confirms the finish.
    QVERIFY(rig.board.setRegister(CookingBoardRig::DigitalInputs1, 0));
    QTRY_COMPARE_WITH_TIMEOUT(m_signals->peek(), QStringList({ "cookingFinishedConfirmed()" }),
                              CookingBoardRig::WaitMs);
}

void TestParallelFakeBoard::coreTemperatureTrayEndsWithTheBoard()
{
    QVERIFY(start());
    CookingBoardRig& rig = *m_rig;

    QVERIFY(m_parallel->addRecipe(recipe(QStringLiteral("joint"), QStringLiteral("convection 18000 ctc 6500")), 0));
    m_parallel->startCooking();
    QVERIFY(rig.waitForState(State::Cooking));
    QVERIFY(rig.boardCooking().contains(QLatin1String("stop=1 setpoint=18000 ctc=6500")));

    // A timed tray placed without opening the door waits for the next
    // closing; the oven keeps the core-temperature step.
    QVERIFY(m_parallel->addRecipe(recipe(QStringLiteral("veg"), QStringLiteral("convection 18000 600")), 1));
    QVERIFY(rig.board.clearWrites());
    m_signals->take();

    // The probe reaches 65 C: the board ends its step.
    QVERIFY(advance(300));
    QTRY_VERIFY_WITH_TIMEOUT(m_signals->peek().contains(QStringLiteral("trayFinished(0)")), CookingBoardRig::WaitMs);
    QCOMPARE(m_parallel->getTrayList().at(0).getState(), Tray::Finished);
    QCOMPARE(m_parallel->getTrayList().at(1).getState(), Tray::Loading);
    QVERIFY(m_trayTimer->isActive());
    // No cookingFinished: the loading tray's recipe runs on.
    QTRY_VERIFY_WITH_TIMEOUT(rig.boardCooking().startsWith(QLatin1String("state=5 remaining=600")),
                             CookingBoardRig::WaitMs);
    VERIFY_RECORD(CookingBoardRig::recordOf(rig.records().last()), "0=3 1=0 2=18000 6=600");
    QVERIFY(rig.waitForState(State::Cooking));
    QTest::qWait(50);
    QVERIFY(!m_signals->take().contains(QStringLiteral("cookingFinished()")));
}

void TestParallelFakeBoard::errors_data()
{
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("interrupts");

    QTest::newRow("a chamber sensor fault forbids the common recipe") << "3.0.0.0" << true;
    QTest::newRow("an error that does not affect cooking") << "17.1.2.3" << false;
}

void TestParallelFakeBoard::errors()
{
    QFETCH(QString, error);
    QFETCH(bool, interrupts);

    QVERIFY(start());
    CookingBoardRig& rig = *m_rig;
    const Recipe roast = recipe(QStringLiteral("roast"), QStringLiteral("convection 18000 1200"));
    QVERIFY(m_parallel->addRecipe(roast, 1));
    QVERIFY(m_parallel->addRecipe(roast, 3));
    m_parallel->startCooking();
    QVERIFY(rig.waitForState(State::Cooking));
    QVERIFY(rig.board.clearWrites());
    m_signals->take();
    QSignalSpy detected(rig.errors.get(), &ErrorHandler::errorDetected);

    QVERIFY(rig.board.command(QStringLiteral("error ") + error));
    QTRY_COMPARE_WITH_TIMEOUT(detected.count(), 1, CookingBoardRig::WaitMs);
    if (interrupts) {
        QCOMPARE(m_signals->takeWithoutTrayChanged(), QStringList({ "cookingInterrupted()" }));
        QVERIFY(m_parallel->getTrayManager()->isEmpty());
        QVERIFY(rig.waitForState(State::Stopped));
        QVERIFY(!rig.records().isEmpty());
        QVERIFY(CookingBoardRig::recordOf(rig.records().last()) == SibAdapter::CookingProcess::createStopCooking());
    } else {
        QTest::qWait(100);
        QVERIFY(m_signals->take().isEmpty());
        QCOMPARE(m_parallel->getTrayList().at(1).getState(), Tray::Running);
        QCOMPARE(m_parallel->getTrayList().at(3).getState(), Tray::Running);
        QVERIFY(rig.records().isEmpty());
        QCOMPARE(rig.cooking->getCookingState(), State::Cooking);
    }
}

// The board's run ends while shelves cook, and no stop of the panel waits
// for it: the executor gave up on the oven's step, which the board refused
// every time and never ran (it stops the board and cancels), or the board
// was reset. The shelves end as on a cancel, told why: none counts on with
// the oven off, none is reported done, a view over the shelves shows them
// all empty, and nothing goes to the board when the shorter shelf's time
// has passed, until the cook starts again.
void TestParallelFakeBoard::runEndedUnaskedEndsTheShelves_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("the step refused three times") << "give-up";
    QTest::newRow("the board reset") << "reset";
}

void TestParallelFakeBoard::runEndedUnaskedEndsTheShelves()
{
    QFETCH(QString, end);

    QVERIFY(start());
    CookingBoardRig& rig = *m_rig;
    QSignalSpy canceled(rig.cooking.get(), &CookingManager::cookingCanceled);
    SprindoTrayModel model(m_parallel.get());
    ShelfView view(model);
    QStringList empty;
    for (int i = 0; i < m_parallel->getTrayList().size(); ++i)
        empty << QStringLiteral("empty");

    if (end == QLatin1String("give-up")) {
        // The board refuses the shelf's step every time.
        QVERIFY(rig.takeOverReads());
        QVERIFY(rig.board.injectFault(FakeBoard::Fault::Fail, 3, 0, CookingBoardRig::CookingStep));
        QVERIFY(m_parallel->addRecipe(recipe(QStringLiteral("veg"), QStringLiteral("convection 18000 600")), 0));
        m_parallel->startCooking();
        QCOMPARE(m_parallel->getTrayList().at(0).getState(), Tray::Running);
        QVERIFY(rig.board.clearWrites());
        m_signals->take();
        for (int window = 0; window < 12 && canceled.isEmpty(); ++window)
            QVERIFY(readAcrossWindow());
        QVERIFY(RecordsNotTaken::isRaised(rig.errors.get()));
    } else {
        QVERIFY(cookWithASecondShelfLoaded());
        QCOMPARE(m_parallel->getTrayList().at(0).getState(), Tray::Running);
        QCOMPARE(m_parallel->getTrayList().at(1).getState(), Tray::Loading);
        QVERIFY(rig.board.clearWrites());
        m_signals->take();
        QVERIFY(rig.board.powerUp());
        QVERIFY(boardreads::readBoard(*rig.link));
    }
    QCOMPARE(canceled.count(), 1);
    QCOMPARE(view.actual(), empty);
    QCOMPARE(view.shown(), empty);

    // Both shelves' times pass: only the give-up's own stop reached the
    // board, which stays idle.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(advance(300));
        QVERIFY(boardreads::readBoard(*rig.link));
    }
    QCOMPARE(recordTexts(rig.records()), QString(end == QLatin1String("give-up") ? "0/0/t0" : ""));
    QVERIFY2(rig.boardCooking().startsWith(QLatin1String("state=0")), qPrintable(rig.boardCooking()));
    QCOMPARE(rig.cooking->getCookingState(), State::Stopped);
    // The shelves ended as on a cancel, once, and why; none was reported
    // done.
    QCOMPARE(m_signals->takeWithoutTrayChanged().join(QStringLiteral(", ")),
             QStringLiteral("cookingStopped(), cookingEndedUnasked(%1)")
                 .arg(end == QLatin1String("give-up") ? "givenUp" : "reset"));
    QVERIFY(m_parallel->getTrayManager()->isEmpty());
    QVERIFY(!m_parallel->isCooking());
    QCOMPARE(view.shown(), empty);

    // The cook starts again: the shelf cooks.
    QVERIFY(rig.board.clearWrites());
    QVERIFY(m_parallel->addRecipe(recipe(QStringLiteral("veg"), QStringLiteral("convection 18000 600")), 0));
    m_parallel->startCooking();
    QCOMPARE(m_signals->takeWithoutTrayChanged(),
             QStringList({ "cookingStarted()", "cookingRecipeStarted(veg,1)", "trayStatesUpdated()" }));
    QVERIFY(boardreads::readBoard(*rig.link));
    QVERIFY(boardreads::readBoard(*rig.link));
    QVERIFY2(rig.boardCooking().startsWith(QLatin1String("state=5 remaining=600")), qPrintable(rig.boardCooking()));
    QCOMPARE(recordTexts(rig.records()), QStringLiteral("3/0/t600"));
}

// A second shelf is loaded while the first cooks, and the board refuses the
// oven's new common step every time, while it runs the first shelf's step
// on. The run goes on: the board is not stopped, no shelf ends, and the cook
// learns that the board did not take the record.
void TestParallelFakeBoard::refusedUpdateLeavesTheShelvesCooking()
{
    QVERIFY(start());
    CookingBoardRig& rig = *m_rig;
    QVERIFY(cookWithASecondShelfLoaded());
    QSignalSpy canceled(rig.cooking.get(), &CookingManager::cookingCanceled);
    // The door opens and closes: the loaded shelf starts, and the board
    // refuses the oven's new common step every time.
    QVERIFY(rig.board.setRegister(CookingBoardRig::DigitalInputs1, 0));
    QVERIFY(boardreads::readBoard(*rig.link));
    QVERIFY(rig.waitForState(State::Paused));
    QVERIFY(rig.board.injectFault(FakeBoard::Fault::Fail, 3, 0, CookingBoardRig::CookingStep));
    QVERIFY(rig.board.clearWrites());
    QVERIFY(rig.board.setRegister(CookingBoardRig::DigitalInputs1, 0x0002));
    QVERIFY(boardreads::readBoard(*rig.link));
    QCOMPARE(m_parallel->getTrayList().at(1).getState(), Tray::Running);
    // Each try waits until the one before may no longer reach the board (a
    // step of the same number runs there); the give-up follows the third,
    // and more windows pass after it.
    for (int window = 0; window < 12; ++window)
        QVERIFY(readAcrossWindow());
    QVERIFY(RecordsNotTaken::isRaised(rig.errors.get()));
    QCOMPARE(canceled.count(), 0);
    QVERIFY2(!recordTexts(rig.records()).contains(QLatin1String("0/0/t0")), qPrintable(recordTexts(rig.records())));
    QVERIFY2(rig.boardCooking().startsWith(QLatin1String("state=5")), qPrintable(rig.boardCooking()));
    QVERIFY(m_parallel->isCooking());
    QCOMPARE(m_parallel->getTrayList().at(0).getState(), Tray::Running);
    QCOMPARE(m_parallel->getTrayList().at(1).getState(), Tray::Running);
}

KAVREL_TEST_GUILESS_MAIN(TestParallelFakeBoard)
#include "tst_parallelfakeboard.moc"
