// Multi-shelf cooking over the executor and a recording board link: the
// preparation, placing recipes on trays, the start, the tray clocks, the door,
// the executor's end, cancels, the executor's run the manager began (the only
// one it stops), error limits, the warm start and the settings.

#include "ParallelRig.h"
#include "ParallelSignals.h"
#include "TestRegistry.h"
#include "TraySetup.h"

#include "cookbook/Cookbook.h"
#include "cookbook/ProductGroup.h"
#include "cooking/ManualPreparePolicy.h"

#include <memory>

namespace {

// Recipes A and B share algorithm and temperature, so they may cook side by side. Their times
// differ, which lets a test tell from the executor's step time which tray the oven is following.
Recipe recipeA()
{
    return ParallelRig::recipe(QStringLiteral("A"), QStringLiteral("steam 10000 600"));
}

// With 900 s against the 600 s of recipe A, this recipe is the one that decides how long the oven
// runs when both start together.
Recipe recipeB()
{
    return ParallelRig::recipe(QStringLiteral("B"), QStringLiteral("steam 10000 900"));
}

// Gives the trayChanged texts for trays 0 to count - 1 in order. Tests use it with 5 where the
// whole list is cleared, since empty trays are reported then too.
QStringList trayChanges(int count)
{
    QStringList changes;
    for (int i = 0; i < count; ++i)
        changes << QStringLiteral("trayChanged(%1)").arg(i);
    return changes;
}

// One word per tray with tray 0 first: "empty loading empty empty empty" means that only tray 1
// holds a recipe.
QString states(const ParallelCookingManager& manager)
{
    return TraySetup::states(manager.getTrayList());
}

// Compares with a freshly built stop record instead of testing single fields, so the check follows
// whatever createStopCooking() puts into one.
bool isStop(const SibAdapter::CookingProcess& record)
{
    return record == SibAdapter::CookingProcess::createStopCooking();
}

// The records as "process/stop/step" words, for messages.
QString recordWords(const QList<SibAdapter::CookingProcess>& records)
{
    QStringList words;
    for (const SibAdapter::CookingProcess& record : records)
        words << QStringLiteral("%1/%2/%3")
                     .arg(int(record.getProcessType()))
                     .arg(int(record.getStopType()))
                     .arg(record.getStepIndex());
    return QStringLiteral("records: [%1]").arg(words.join(QLatin1Char(' ')));
}

} // namespace

// A test arranges trays and executor, empties the recorder with take() and the link with
// steps.clear(), performs one action, and compares the signals, tray states and board records that
// follow. rig().board(n) feeds in one board reading: 0 is idle, 3 a pre-step, 4 a cool-down, 5
// cooking, 7 the wait after a pre-step and 10 a finish. The manager reaches the board through the
// executor, so most tests need such a reading before the run counts as cooking.
class TestParallelCooking : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void prepareForCooking_data();
    void prepareForCooking();
    void preparationEnds_data();
    void preparationEnds();
    void holdingPreparation_data();
    void holdingPreparation();
    void holdingRecordNeverTaken();

    void addRecipe_data();
    void addRecipe();
    void addBatchRecipe_data();
    void addBatchRecipe();
    void filteredRecipes();
    void setNumOfTraysReplacesTheList();

    void startPass();
    void startCookingOnce_data();
    void startCookingOnce();
    void shelfJoiningCookingShelvesStartsNoCooking();
    void lastTimedTrayFinishesOnTick();
    void loadingTrayHoldsFinishBack();
    void executorEndFinishesCoreTemperatureTrays_data();
    void executorEndFinishesCoreTemperatureTrays();
    void door_data();
    void door();

    void cancelTray_data();
    void cancelTray();
    void conflictsReloadedAfterCancel_data();
    void conflictsReloadedAfterCancel();

    void actsOnlyOnItsOwnRun_data();
    void actsOnlyOnItsOwnRun();
    void clearedShelvesEndTheRunKeptForThem();
    void lastLoadedShelfTakenOffEndsTheRunKeptForIt();
    void runEndedUnasked_data();
    void runEndedUnasked();
    void cookingOverStartsNoShelfAtTheDoor_data();
    void cookingOverStartsNoShelfAtTheDoor();
    void preheatEndsShelvesThatCook();

    void limitsHandler_data();
    void limitsHandler();
    void limitRefusalAtStart_data();
    void limitRefusalAtStart();

    void warmStart();
    void resumeCookingWaits_data();
    void resumeCookingWaits();

    void compensationSettings_data();
    void compensationSettings();

    void preparationFinishedIsNotReady_data();
    void preparationFinishedIsNotReady();

private:
    ParallelRig& rig() { return *m_rig; }
    ParallelCookingManagerImplementation& manager() { return m_rig->parallel; }
    // Places the recipes and starts them; the board reports cooking.
    void startWith(const QList<QPair<int, Recipe>>& trays);

    // Declared before m_signals, which is built on a pointer to this rig's manager. Members are
    // destroyed in reverse order, so the recorder goes before the object it listens to.
    std::unique_ptr<ParallelRig> m_rig;
    std::unique_ptr<ParallelSignals> m_signals;
};

// QtTest calls this before each test and each data row, so trays, clock, errors and recorded
// signals start fresh. The rig has to exist first because the recorder takes the address of its
// manager.
void TestParallelCooking::init()
{
    m_rig = std::make_unique<ParallelRig>();
    m_signals = std::make_unique<ParallelSignals>(&m_rig->parallel);
}

// Releases in the reverse order of init(), so that the recorder never outlives the manager it was
// given.
void TestParallelCooking::cleanup()
{
    m_signals.reset();
    m_rig.reset();
}

// Brings the trays to the point where the oven cooks. Trays are placed in list order, so the
// recipes after the first have to match it or addRecipe refuses them.
void TestParallelCooking::startWith(const QList<QPair<int, Recipe>>& trays)
{
    for (const auto& entry : trays)
        QVERIFY(manager().addRecipe(entry.second, entry.first));
    manager().startCooking();
    // The start alone only sends a record; the executor reports cooking once the board has shown
    // it.
    rig().board(5);
    QVERIFY(rig().cooking.isCooking());
    // The signals and records of the start are dropped here, so a test that calls this helper sees
    // only what its own action causes.
    m_signals->take();
    rig().link.steps.clear();
}

// ------------------------------------------------------------ preparation

void TestParallelCooking::prepareForCooking_data()
{
    QTest::addColumn<bool>("policy");
    QTest::addColumn<bool>("executorCooks");
    QTest::addColumn<QString>("record");

    // Records are written as field=value pairs. Field 0 is the algorithm, 1 the stop type, 2 the
    // temperature and 6 the time, so this one reads convection, 18000 and 15 s.
    QTest::newRow("without a policy: convection 180 C, fan 5, 15 s")
        << false << false << "0=3 1=6 2=18000 6=15 8=100";
    // The three policy arguments appear in the record as algorithm 3 in field 0, temperature 19000
    // in field 2 and 5 s in field 6.
    QTest::newRow("a manual policy (3, 19000, 5)") << true << false << "0=3 1=6 2=19000 6=5 8=60";
    QTest::newRow("the executor is stopped first") << false << true << "0=3 1=6 2=18000 6=15 8=100";
}

void TestParallelCooking::prepareForCooking()
{
    QFETCH(bool, policy);
    QFETCH(bool, executorCooks);
    QFETCH(QString, record);

    if (policy)
        manager().setPreparePolicy(QSharedPointer<ManualPreparePolicy>::create(3, 19000, 5));
    // A tray is loaded so that the test can see the preparation empty it. The expected signals
    // hold no trayChanged(1): the clearing is not announced tray by tray when nothing cooks.
    QVERIFY(manager().addRecipe(recipeA(), 1));
    if (executorCooks) {
        Recipe other = recipeB();
        rig().cooking.startCooking(&other);
        rig().board(5);
    }
    m_signals->take();
    rig().link.steps.clear();

    manager().prepareForCooking();
    QVERIFY(manager().isPreparing());
    QCOMPARE(m_signals->take(), QStringList({ "prestepStarted()" }));
    QCOMPARE(states(manager()), QStringLiteral("empty empty empty empty empty"));
    // A run already going on adds one record, the stop, and it has to come before the pre-step.
    // Without such a run the pre-step is the single record.
    QCOMPARE(rig().link.steps.size(), executorCooks ? 2 : 1);
    if (executorCooks)
        QVERIFY(isStop(rig().link.steps.first()));
    VERIFY_RECORD(rig().link.steps.last(), record);
}

void TestParallelCooking::preparationEnds_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<QStringList>("signalList");

    // prestepFinished is the sign that the oven is ready for loading. It follows the board's wait
    // after the pre-step and a stopPreparation(), while a reset, a finish or a cancel each lead to
    // a different signal.
    const QStringList finished { "prestepFinished()" };
    QTest::newRow("the executor ends the pre-step") << "board 7" << finished;
    // Ended by the board (a reset, which its flag tells): no preparation is
    // ready then.
    QTest::newRow("the board resets") << "reset" << QStringList { "cookingEndedUnasked(reset)" };
    // The board's finish is no wait after the pre-step: not ready either.
    QTest::newRow("the board finishes") << "board 10" << QStringList { "cookingEndedUnasked(givenUp)" };
    QTest::newRow("stopPreparation") << "stopPreparation" << finished;
    QTest::newRow("cancelCooking") << "cancelCooking" << QStringList { "cookingStopped()" };
    // Starting with no tray loaded still ends the preparation, but says nothing: there is no
    // cooking to announce.
    QTest::newRow("startCooking, nothing loaded") << "startCooking" << QStringList {};
}

void TestParallelCooking::preparationEnds()
{
    QFETCH(QString, event);
    QFETCH(QStringList, signalList);

    manager().prepareForCooking();
    // The board has to show the pre-step first. A reading of 7 or 10 then counts as the end of a
    // run that was really seen.
    rig().board(3);
    m_signals->take();

    if (event.startsWith(QLatin1String("board ")))
        rig().board(event.section(QLatin1Char(' '), 1).toInt());
    else if (event == QLatin1String("reset"))
        rig().boardReset();
    else if (event == QLatin1String("stopPreparation"))
        manager().stopPreparation();
    else if (event == QLatin1String("cancelCooking"))
        manager().cancelCooking();
    else
        manager().startCooking();
    // The flag has to fall in each of these cases; the rows differ only in which signal, if any,
    // tells the page about it.
    QVERIFY(!manager().isPreparing());
    QCOMPARE(m_signals->take(), signalList);
}

void TestParallelCooking::holdingPreparation_data()
{
    QTest::addColumn<int>("temperature");
    QTest::addColumn<bool>("policy");
    QTest::addColumn<bool>("holds");

    // The three rows separate the two conditions for holding: a policy has to be set, and its
    // temperature has to be above 0.
    QTest::newRow("without a policy nothing happens") << 19000 << false << false;
    QTest::newRow("a policy at 0 C does nothing") << 0 << true << false;
    QTest::newRow("a policy at 190 C holds endlessly") << 19000 << true << true;
}

void TestParallelCooking::holdingPreparation()
{
    QFETCH(int, temperature);
    QFETCH(bool, policy);
    QFETCH(bool, holds);

    // The policy carries 600 s, but a hold has no end. The checks below therefore expect time 0 in
    // both the record and the recipe step, which shows that the policy's time is not used.
    if (policy)
        manager().setPreparePolicy(QSharedPointer<ManualPreparePolicy>::create(2, temperature, 600));
    manager().startHoldingPreparation();
    QCOMPARE(manager().isPreparing(), holds);
    // Holding begins silently, unlike prepareForCooking(), which emits prestepStarted.
    QVERIFY(m_signals->take().isEmpty());
    QCOMPARE(rig().link.steps.size(), holds ? 1 : 0);
    if (holds) {
        // Combi at 190 C, endless (stop type 9), no time.
        VERIFY_RECORD(rig().link.steps.first(), "0=2 1=9 2=19000 5=0 6=0");
        QCOMPARE(rig().cooking.getCurrentRecipe()->getStep(0)->getTime(), 0);
    }
}

// The holding record never reaches a cooking on the board: idle reads
// within its window keep it (the board may show it late); once it has gone
// out every time it may unseen, the oven is free, the preparation over (not
// ready: it ended unasked), and the cook who leaves quick start leaves
// nothing behind.
void TestParallelCooking::holdingRecordNeverTaken()
{
    manager().setPreparePolicy(QSharedPointer<ManualPreparePolicy>::create(2, 19000, 600));
    manager().startHoldingPreparation();
    QVERIFY(manager().isPreparing());
    QVERIFY(rig().cooking.holdsOven());
    m_signals->take();
    // One idle reading is not enough to give up: the record was only just sent and the board may
    // not show it yet.
    rig().board(0);
    QVERIFY(rig().cooking.holdsOven());
    QVERIFY(manager().isPreparing());
    // Three windows of idle reads, 200 ms apart, and the lag a board may
    // take to show the last try.
    for (int read = 0; read < 3 * 16 + 30; ++read) {
        // The loop makes 3 * 16 + 30 = 78 readings. At 200 ms each that is 15.6 s of idle, of
        // which each window takes 3.2 s and the final lag 6 s.
        rig().clock.advanceMsecs(200);
        rig().board(0);
    }
    QVERIFY(!rig().cooking.holdsOven());
    QVERIFY(!manager().isPreparing());
    // The end is told exactly once, and without prestepFinished, since an oven that never took the
    // record was never heated.
    QCOMPARE(m_signals->takeWithoutTrayChanged(), QStringList({"cookingEndedUnasked(givenUp)"}));
    // By now the run is over, so this call finds nothing of its own to end. A further stop would
    // make five records where four are expected.
    manager().stopPreparation();
    QVERIFY(!rig().cooking.holdsOven());
    // The record three times, then the stop.
    QCOMPARE(rig().link.steps.size(), 4);
    QVERIFY(rig().link.steps.last() == SibAdapter::CookingProcess::createStopCooking());
}

// ------------------------------------------------------- placing recipes

void TestParallelCooking::addRecipe_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<int>("tray");
    QTest::addColumn<bool>("placed");
    QTest::addColumn<QString>("after");

    const QString a = QStringLiteral("steam 10000 600");
    // Five trays is the default, with indexes 0 to 4. The after column shows the whole list, so a
    // recipe landing on a wrong tray is noticed as well.
    QTest::newRow("an empty tray") << "" << a << 2 << true << "empty empty loading empty empty";
    // Matching ignores the time: 1200 s goes beside 600 s because algorithm and temperature are
    // the same.
    QTest::newRow("a tray that matches the loaded one")
        << "load 0" << "steam 10000 1200" << 4 << true << "loading empty empty empty loading";
    QTest::newRow("the index equal to the tray count") << "" << a << 5 << false << "empty empty empty empty empty";
    QTest::newRow("a negative index") << "" << a << -1 << false << "empty empty empty empty empty";
    QTest::newRow("a blocked tray takes nothing") << "block 1" << a << 1 << false << "empty blocked empty empty empty";
    QTest::newRow("an occupied tray") << "load 0" << a << 0 << false << "loading empty empty empty empty";
    QTest::newRow("a recipe without steps") << "" << "" << 0 << false << "empty empty empty empty empty";
    QTest::newRow("a recipe that does not match")
        << "load 0" << "combi 16000 600" << 1 << false << "loading empty empty empty empty";
    // With conflicts enabled addRecipe still returns false, but the recipe stays visible on its
    // tray as invalid. The return value alone does not tell whether the tray changed.
    QTest::newRow("a recipe that does not match, placed as a conflict")
        << "load 0; conflicts" << "combi 16000 600" << 1 << false << "loading invalid empty empty empty";
    QTest::newRow("a blocked tray takes no conflict either")
        << "load 0; block 1; conflicts" << "combi 16000 600" << 1 << false << "loading blocked empty empty empty";
    QTest::newRow("a core-temperature recipe without a probe")
        << "noprobe" << "steam 10000 ctc 6500" << 0 << false << "empty empty empty empty empty";
}

void TestParallelCooking::addRecipe()
{
    QFETCH(QString, setup);
    QFETCH(QString, recipe);
    QFETCH(int, tray);
    QFETCH(bool, placed);
    QFETCH(QString, after);

    // The setup column is a small command list separated by semicolons, carried out in order.
    // "load 0; block 1; conflicts" loads tray 0, blocks tray 1 and then enables invalid recipes.
    // The order matters where a later command relies on an earlier one.
    for (const QString& command : setup.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList words = command.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words[0] == QLatin1String("load"))
            QVERIFY(manager().addRecipe(recipeA(), words[1].toInt()));
        else if (words[0] == QLatin1String("block"))
            manager().getTrayManager()->blockTray(words[1].toInt());
        else if (words[0] == QLatin1String("conflicts"))
            manager().setEnableInvalidRecipes(true);
        else if (words[0] == QLatin1String("noprobe"))
            rig().config.config.setCTC(false);
    }
    m_signals->take();

    QCOMPARE(manager().addRecipe(ParallelRig::recipe(QStringLiteral("N"), recipe), tray), placed);
    QCOMPARE(states(manager()), after);
    // The signal goes with a successful placement only. A recipe kept as a conflict changes its
    // tray's state without a trayChanged.
    QCOMPARE(m_signals->take(), placed ? QStringList { QStringLiteral("trayChanged(%1)").arg(tray) } : QStringList());
}

void TestParallelCooking::addBatchRecipe_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("occupied");
    QTest::addColumn<QString>("limits");
    QTest::addColumn<bool>("placed");
    QTest::addColumn<QString>("after");

    // The shelves are taken from the brackets in the recipe's name and count from 1, while trays
    // count from 0: [1,3] fills trays 0 and 2.
    QTest::newRow("shelves 1 and 3") << "Rolls [1,3]" << false << "" << true << "loading empty loading empty empty";
    // A slash separates shelves just as a comma does: [2/5] means shelves 2 and 5, trays 1 and 4,
    // not a range from 2 to 5.
    QTest::newRow("up to the last shelf") << "Rolls [2/5]" << false << "" << true
                                          << "empty loading empty empty loading";
    // Shelf 1 would be free, but shelf 6 does not exist with five trays. The batch is placed whole
    // or not at all, so tray 0 stays empty too.
    QTest::newRow("a shelf beyond the trays refuses the whole batch")
        << "Rolls [1,6]" << false << "" << false << "empty empty empty empty empty";
    QTest::newRow("no shelf at all") << "Rolls [0]" << false << "" << false << "empty empty empty empty empty";
    QTest::newRow("not a batch recipe") << "Rolls" << false << "" << false << "empty empty empty empty empty";
    // The occupied tray is number 4, which the batch would not use. Any loaded tray refuses a
    // batch, not just an overlap.
    QTest::newRow("a tray is in use") << "Rolls [1,3]" << true << "" << false
                                      << "empty empty empty empty loading";
    QTest::newRow("the limits forbid it") << "Rolls [1,3]" << false << "steam=locked" << false
                                          << "empty empty empty empty empty";
}

void TestParallelCooking::addBatchRecipe()
{
    QFETCH(QString, name);
    QFETCH(bool, occupied);
    QFETCH(QString, limits);
    QFETCH(bool, placed);
    QFETCH(QString, after);

    // The limits are set before anything is placed, so the batch meets them at addBatchRecipe()
    // itself and not later at the start.
    QVERIFY(rig().setBoardLimits(limits));
    if (occupied)
        QVERIFY(manager().addRecipe(recipeA(), 4));
    m_signals->take();
    Recipe batch = recipeA();
    batch.setName(name);

    QCOMPARE(manager().addBatchRecipe(batch), placed);
    QCOMPARE(states(manager()), after);
    QStringList changes;
    if (placed) {
        // getBatchTrayList() already gives tray indexes, so they go into the signal texts without
        // subtracting 1.
        for (int i : batch.getBatchTrayList())
            changes << QStringLiteral("trayChanged(%1)").arg(i);
    }
    QCOMPARE(m_signals->take(), changes);
}

void TestParallelCooking::filteredRecipes()
{
    rig().config.config.setCTC(false);
    Recipe a = recipeA();
    Recipe ctc = ParallelRig::recipe(QStringLiteral("C"), QStringLiteral("steam 10000 ctc 6500"));
    Recipe combi = ParallelRig::recipe(QStringLiteral("D"), QStringLiteral("combi 16000 600"));
    Recipe longer = ParallelRig::recipe(QStringLiteral("E"), QStringLiteral("steam 10000 1800"));
    // The null entry checks that a gap in the list is skipped rather than followed or passed on.
    const QList<Recipe*> all { &a, nullptr, &ctc, &combi, &longer };

    // With empty trays nothing has to match yet, so only the core-temperature recipe drops out,
    // for lack of a probe.
    QCOMPARE(manager().getFilteredRecipes(all), QList<Recipe*>({ &a, &combi, &longer }));
    QVERIFY(manager().addRecipe(a, 0));
    // With recipe A loaded, combi no longer fits. The 1800 s recipe stays because time plays no
    // part in matching, and A itself may be placed again.
    QCOMPARE(manager().getFilteredRecipes(all), QList<Recipe*>({ &a, &longer }));

    ProductGroup group;
    // The group gets the same entries, the null recipe included, so both overloads of
    // getFilteredRecipes() can be held to the same result.
    for (Recipe* recipe : all)
        group.getAllEntries().append(new ProductGroup::Entry(recipe));
    QCOMPARE(manager().getFilteredRecipes(group), QList<Recipe*>({ &a, &longer }));
}

void TestParallelCooking::setNumOfTraysReplacesTheList()
{
    QVERIFY(manager().addRecipe(recipeA(), 0));
    m_signals->take();
    manager().setNumOfTrays(3);
    // The loaded tray is lost without a trayChanged of its own. Listeners have to take
    // trayListReset as the sign to read the whole list again.
    QCOMPARE(m_signals->take(), QStringList({ "trayListReset()" }));
    QCOMPARE(states(manager()), QStringLiteral("empty empty empty"));
    QCOMPARE(manager().getTrayManager()->getNumOfTrays(), 3);
    // Index 3 was valid with five trays; after the change the last valid one is 2.
    QVERIFY(!manager().addRecipe(recipeA(), 3));
}

// ---------------------------------------------------------------- cooking

void TestParallelCooking::startPass()
{
    // Compensation is switched off so that the step times below are the plain recipe times, 600
    // and 900, with nothing added for loading or an open door.
    rig().configure(ParallelRig::noCompensation());
    QVERIFY(manager().addRecipe(recipeA(), 0));
    QVERIFY(manager().addRecipe(recipeA(), 2));
    m_signals->take();

    manager().startCooking();
    // The number in cookingRecipeStarted is a bit mask of trays: trays 0 and 2 give 1 + 4 = 5. The
    // tray states change before the start is announced, so a listener to cookingStarted already
    // sees running trays.
    QCOMPARE(m_signals->take(), QStringList({ "trayChanged(0)", "trayChanged(2)", "cookingStarted()",
                                              "cookingRecipeStarted(A,5)", "trayStatesUpdated()" }));
    QCOMPARE(states(manager()), QStringLiteral("running empty running empty empty"));
    QVERIFY(rig().trayTimer->isActive());
    // The tray clock ticks every 500 ms, twice for each second that the trays count down.
    QCOMPARE(rig().trayTimer->interval(), 500);
    QCOMPARE(rig().executorSteps(), QStringLiteral("600"));
    QVERIFY(manager().isCooking());
    rig().board(5);

    // A tray loaded meanwhile starts when the door closes.
    rig().wait(100);
    // The opening pauses the cooking, which is why the closing below emits cookingResumed.
    rig().setDoorOpen(true);
    QVERIFY(manager().addRecipe(recipeB(), 1));
    m_signals->take();
    rig().clock.advance(20);
    rig().setDoorOpen(false);
    // The new tray is reported as added and changed before the cooking resumes. Only its own
    // recipe is announced as started: tray 1 gives mask 2, and recipe A is not told again.
    QCOMPARE(m_signals->take(), QStringList({ "trayAdded(1)", "trayChanged(1)", "cookingResumed()",
                                              "cookingRecipeStarted(B,2)", "trayStatesUpdated()" }));
    QCOMPARE(states(manager()), QStringLiteral("running running running empty empty"));
    // Tray 1 has the most time left.
    QCOMPARE(rig().executorSteps(), QStringLiteral("900"));
}

void TestParallelCooking::startCookingOnce_data()
{
    QTest::addColumn<QString>("clear");
    QTest::newRow("cancelCooking") << "cancel";
    QTest::newRow("stopPreparation") << "stop";
    QTest::newRow("a door opening after the trays finished") << "confirm";
}

// A second startCooking() must do nothing while shelves cook. The rows then show three ways to end
// the cooking, after each of which a new start has to work again.
void TestParallelCooking::startCookingOnce()
{
    QFETCH(QString, clear);

    startWith({ { 0, recipeA() } });
    QVERIFY(manager().addRecipe(recipeA(), 1));
    m_signals->take();
    manager().startCooking();
    // Tray 1 stays loading: a further start does not pull it in, it has to wait for the next door
    // closing.
    QCOMPARE(states(manager()), QStringLiteral("running loading empty empty empty"));
    QVERIFY(m_signals->take().isEmpty());

    if (clear == QLatin1String("cancel")) {
        manager().cancelCooking();
    } else if (clear == QLatin1String("stop")) {
        manager().stopPreparation();
        // The tray that is only loaded goes first, so taking off tray 0 leaves nothing for the
        // oven to go on with.
        manager().cancelTray(1);
        manager().cancelTray(0);
    } else {
        // A loading tray would hold the finish back, so it is removed before the 600 s pass. The
        // opening then confirms the finish, and the closing clears the tray.
        manager().cancelTray(1);
        rig().wait(600);
        rig().setDoorOpen(true);
        rig().setDoorOpen(false);
        QCOMPARE(states(manager()), QStringLiteral("empty empty empty empty empty"));
    }
    m_signals->take();
    QVERIFY(manager().addRecipe(recipeB(), 3));
    manager().startCooking();
    QVERIFY(m_signals->take().contains(QStringLiteral("cookingStarted()")));
    QCOMPARE(states(manager()), QStringLiteral("empty empty empty running empty"));
}

void TestParallelCooking::shelfJoiningCookingShelvesStartsNoCooking()
{
    // The shelves start while the door stands open (the page starts them
    // at the cook's choice of a recipe): no door opening pauses them.
    rig().configure(ParallelRig::noCompensation());
    // The door is open before the start, so the trays never enter the paused state. That is the
    // difference from startPass(), where the opening comes later.
    rig().setDoorOpen(true);
    QVERIFY(manager().addRecipe(recipeA(), 0));
    manager().startCooking();
    QVERIFY(m_signals->take().contains(QStringLiteral("cookingStarted()")));
    rig().board(5);
    // The run number is kept for comparison: the same number after the closing means that the
    // shelf joined the run, a new one that the oven was started afresh.
    const RunLedger::Run run = rig().cooking.currentRun();
    rig().wait(100);
    // Another shelf is loaded before the door closes.
    QVERIFY(manager().addRecipe(recipeB(), 1));
    m_signals->take();

    // The shelf joins the cooking going on, in the oven's run of it.
    rig().setDoorOpen(false);
    // Neither cookingStarted nor cookingResumed is in the list, because nothing was paused and the
    // cooking never ended. The shelf itself is announced as usual, with mask 2 for tray 1.
    QCOMPARE(m_signals->take(), QStringList({ "trayAdded(1)", "trayChanged(1)", "cookingRecipeStarted(B,2)",
                                              "trayStatesUpdated()" }));
    QCOMPARE(states(manager()), QStringLiteral("running running empty empty empty"));
    QCOMPARE(rig().cooking.currentRun(), run);
    // Tray 0 has been cooking for 100 s and the new tray needs its full 900 s, so the oven now
    // follows the new one.
    QCOMPARE(rig().executorSteps(), QStringLiteral("900"));
}

void TestParallelCooking::lastTimedTrayFinishesOnTick()
{
    rig().configure(ParallelRig::noCompensation());
    startWith({ { 0, recipeA() }, { 1, recipeB() } });

    // One second short of the end both trays only count down. This pins the finish to second 600,
    // not before it.
    rig().wait(599);
    QCOMPARE(m_signals->take(), QStringList({ "trayChanged(0)", "trayChanged(1)" }));
    rig().wait(1);
    QCOMPARE(m_signals->take(), QStringList({ "trayChanged(0)", "trayChanged(1)", "trayFinished(0)",
                                              "cookingRecipeFinished(A,1)", "trayStatesUpdated()" }));
    // The oven goes on with the tray left.
    QCOMPARE(rig().executorSteps(), QStringLiteral("300"));
    QCOMPARE(rig().link.steps.size(), 1);

    rig().wait(300);
    // For the last tray cookingFinished comes between trayFinished and the recipe's own finish. In
    // the earlier finish of recipe A it was absent because tray 1 was still cooking.
    QCOMPARE(m_signals->take(), QStringList({ "trayChanged(1)", "trayFinished(1)", "cookingFinished()",
                                              "cookingRecipeFinished(B,2)", "trayStatesUpdated()" }));
    QCOMPARE(states(manager()), QStringLiteral("finished finished empty empty empty"));
    QVERIFY(!rig().trayTimer->isActive());
    // Nothing is left to cook: the executor is stopped.
    QCOMPARE(rig().link.steps.size(), 2);
    QVERIFY(isStop(rig().link.steps.last()));
}

void TestParallelCooking::loadingTrayHoldsFinishBack()
{
    rig().configure(ParallelRig::noCompensation());
    startWith({ { 0, recipeA() } });
    // Placed without a door opening: it waits for the next closing.
    QVERIFY(manager().addRecipe(recipeB(), 1));
    m_signals->take();

    rig().wait(600);
    // cookingFinished is missing although no tray runs any more: the loaded tray still expects to
    // be cooked. The clock stays active for the same reason.
    QCOMPARE(m_signals->take(), QStringList({ "trayChanged(0)", "trayFinished(0)", "cookingRecipeFinished(A,1)",
                                              "trayStatesUpdated()" }));
    QVERIFY(rig().trayTimer->isActive());
    QCOMPARE(rig().link.steps.size(), 1);
    // The waiting tray has not started, so the oven is given its whole 900 s and not 900 - 600.
    QCOMPARE(rig().executorSteps(), QStringLiteral("900"));
}

void TestParallelCooking::executorEndFinishesCoreTemperatureTrays_data()
{
    QTest::addColumn<QString>("trays");
    QTest::addColumn<QStringList>("signalList");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("executor");

    // In the trays column C stands for a recipe with a core target and T for a timed one. The
    // executor's finish means that the core target was reached, so it ends the C trays. A timed
    // tray is ended by its own clock.
    QTest::newRow("the only tray")
        << "C" << QStringList { "trayFinished(0)", "cookingFinished()", "cookingRecipeFinished(C,1)",
                                "trayStatesUpdated()" }
        << "finished empty empty empty empty" << "stop";
    // No clock time has passed since the start, so the oven goes on with the full 600 s of the
    // timed tray.
    QTest::newRow("a timed tray cooks on")
        << "C T" << QStringList { "trayFinished(0)", "cookingRecipeFinished(C,1)", "trayStatesUpdated()" }
        << "finished running empty empty empty" << "600";
    // The expected executor is empty, meaning that no record is sent. The tray stays running
    // although the executor has finished.
    QTest::newRow("a timed common recipe ending finishes nobody")
        << "T" << QStringList {} << "empty running empty empty empty" << "";
}

void TestParallelCooking::executorEndFinishesCoreTemperatureTrays()
{
    QFETCH(QString, trays);
    QFETCH(QStringList, signalList);
    QFETCH(QString, after);
    QFETCH(QString, executor);

    rig().configure(ParallelRig::noCompensation());
    const QStringList names = trays.split(QLatin1Char(' '));
    QList<QPair<int, Recipe>> placed;
    for (int i = 0; i < names.size(); ++i) {
        const QString steps = names[i] == QLatin1String("C") ? QStringLiteral("convection 18000 ctc 6500")
                                                             : QStringLiteral("convection 18000 600");
        // A single T goes to tray 1 and leaves tray 0 empty; in the other cases the position in
        // the list is the tray index.
        placed.append({ names.size() == 1 && names[i] == QLatin1String("T") ? 1 : i,
                        ParallelRig::recipe(names[i], steps) });
    }
    startWith(placed);

    rig().board(10);
    // The plain tray updates are filtered out here, as the test is about who finishes and not
    // about the countdown.
    QCOMPARE(m_signals->takeWithoutTrayChanged(), signalList);
    QCOMPARE(states(manager()), after);
    if (executor == QLatin1String("stop")) {
        QVERIFY(isStop(rig().link.steps.last()));
        QVERIFY(!rig().trayTimer->isActive());
    } else if (executor.isEmpty()) {
        QVERIFY(rig().link.steps.isEmpty());
    } else {
        QCOMPARE(rig().executorSteps(), executor);
        QVERIFY(rig().trayTimer->isActive());
    }
}

void TestParallelCooking::door_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("closing");
    QTest::addColumn<QStringList>("signalList");
    QTest::addColumn<QString>("after");

    // Opening and closing have separate duties: an opening pauses or confirms, a closing clears
    // finished trays and resumes paused ones.
    QTest::newRow("opening while trays cook pauses them")
        << "" << false << QStringList { "cookingPaused()" } << "paused paused empty empty empty";
    // Confirming does not empty the trays yet. They stay finished while the door is open and are
    // cleared by the closing.
    QTest::newRow("opening after every tray finished confirms the finish")
        << "finish" << false << QStringList { "cookingFinishedConfirmed()" } << "finished finished empty empty empty";
    QTest::newRow("opening with nothing loaded") << "cancel" << false << QStringList {}
                                                 << "empty empty empty empty empty";
    QTest::newRow("closing clears finished trays")
        << "finish" << true << QStringList { "trayChanged(0)", "trayChanged(1)", "trayStatesUpdated()" }
        << "empty empty empty empty empty";
    QTest::newRow("closing resumes paused trays")
        << "" << true << QStringList { "cookingResumed()", "trayStatesUpdated()" } << "running running empty empty empty";
    QTest::newRow("closing outside the cooking mode changes nothing")
        << "settings" << true << QStringList {} << "paused paused empty empty empty";
    // One invalid tray is enough to keep both good trays paused after the door closes, and no
    // signal is given. The next row lifts this with setEnableCookingInvalidRecipes(), where the
    // invalid tray itself still does not run.
    QTest::newRow("a conflict keeps the trays paused")
        << "conflict" << true << QStringList {} << "paused paused invalid empty empty";
    QTest::newRow("a conflict may cook when allowed")
        << "conflict allowed" << true << QStringList { "cookingResumed()", "trayStatesUpdated()" }
        << "running running invalid empty empty";
}

void TestParallelCooking::door()
{
    QFETCH(QString, before);
    QFETCH(bool, closing);
    QFETCH(QStringList, signalList);
    QFETCH(QString, after);

    startWith({ { 0, recipeA() }, { 1, recipeA() } });
    // The wait of 700 s is longer than the 600 s recipes, so both trays are finished before the
    // door moves.
    if (before == QLatin1String("finish"))
        rig().wait(700);
    else if (before == QLatin1String("cancel"))
        manager().cancelCooking();
    // A closing only counts after an opening. What the opening emits is dropped by take() further
    // down, so the expected list holds the closing alone.
    if (closing)
        rig().setDoorOpen(true);
    // The mode changes after the door was opened, so the trays are already paused. The test then
    // shows that a closing in this mode does not wake them.
    if (before == QLatin1String("settings"))
        rig().oven.setOperatingMode(SibAdapter::OperatingMode::Settings);
    if (before.startsWith(QLatin1String("conflict"))) {
        manager().setEnableInvalidRecipes(true);
        // The recipe is refused, yet stays on tray 2 as invalid, which is the conflict that the
        // closing has to deal with.
        QVERIFY(!manager().addRecipe(ParallelRig::recipe(QStringLiteral("D"), QStringLiteral("combi 16000 600")), 2));
        manager().setEnableCookingInvalidRecipes(before.endsWith(QLatin1String("allowed")));
    }
    m_signals->take();

    rig().setDoorOpen(!closing);
    QCOMPARE(m_signals->take(), signalList);
    QCOMPARE(states(manager()), after);
}

// ----------------------------------------------------------------- cancels

void TestParallelCooking::cancelTray_data()
{
    // In the executor column an empty text means that nothing is sent, "stop" a single stop
    // record, and a number the step time the oven goes on with.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("tray");
    QTest::addColumn<QStringList>("signalList");
    QTest::addColumn<QString>("executor");

    QTest::newRow("an index below the trays is ignored") << "run 0" << -1 << QStringList {} << "";
    QTest::newRow("an index beyond the trays is ignored") << "run 0" << 5 << QStringList {} << "";
    QTest::newRow("an empty tray") << "run 0" << 3 << QStringList {} << "";
    // Two things happen at once: the cooking is told as stopped because no tray runs any more, yet
    // the oven is kept going with the loaded recipe of 900 s.
    QTest::newRow("the only running tray while another is loading")
        << "run 0; load 1" << 0 << QStringList { "trayChanged(0)", "trayCanceled(0)", "cookingStopped()" } << "900";
    QTest::newRow("the last tray") << "run 0" << 0
                                   << QStringList { "trayChanged(0)", "trayCanceled(0)", "cookingStopped()" } << "stop";
    // trayCanceled is kept for trays that were cooking. One that was only loaded gives a
    // trayChanged and nothing else.
    QTest::newRow("a loading tray while another runs") << "run 0; load 1" << 1 << QStringList { "trayChanged(1)" }
                                                       << "";
    // Both trays hold the same 600 s recipe, so the tray left has the same time as before and the
    // oven needs no new record.
    QTest::newRow("one of two running trays")
        << "run 0 1" << 1 << QStringList { "trayChanged(1)", "trayCanceled(1)" } << "";
    QTest::newRow("a loaded tray before cooking") << "load 1" << 1 << QStringList { "trayChanged(1)" } << "";
}

void TestParallelCooking::cancelTray()
{
    QFETCH(QString, setup);
    QFETCH(int, tray);
    QFETCH(QStringList, signalList);
    QFETCH(QString, executor);

    rig().configure(ParallelRig::noCompensation());
    // The setup is carried out in order: "run 0 1" starts recipe A on trays 0 and 1, "load 1"
    // places recipe B on tray 1 without starting it. Running comes first, because startWith()
    // starts whatever is loaded at that moment.
    for (const QString& command : setup.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        QStringList words = command.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString verb = words.takeFirst();
        if (verb == QLatin1String("run")) {
            QList<QPair<int, Recipe>> trays;
            for (const QString& word : words)
                trays.append({ word.toInt(), recipeA() });
            startWith(trays);
        } else {
            QVERIFY(manager().addRecipe(recipeB(), words.first().toInt()));
        }
    }
    m_signals->take();
    rig().link.steps.clear();

    manager().cancelTray(tray);
    QCOMPARE(m_signals->take(), signalList);
    // Two rows pass indexes outside the list, for which there is no tray to look at.
    if (tray >= 0 && tray < 5)
        QCOMPARE(manager().getTrayList().at(tray).getState(), Tray::Empty);
    if (executor.isEmpty()) {
        QVERIFY(rig().link.steps.isEmpty());
    } else if (executor == QLatin1String("stop")) {
        QCOMPARE(rig().link.steps.size(), 1);
        QVERIFY(isStop(rig().link.steps.first()));
    } else {
        QCOMPARE(rig().executorSteps(), executor);
    }
}

void TestParallelCooking::conflictsReloadedAfterCancel_data()
{
    QTest::addColumn<bool>("inCookbook");
    QTest::addColumn<QString>("after");

    QTest::newRow("the conflict is loaded again from the cookbook") << true << "empty loading empty empty empty";
    QTest::newRow("a recipe gone from the cookbook leaves the tray empty") << false << "empty empty empty empty empty";
}

void TestParallelCooking::conflictsReloadedAfterCancel()
{
    QFETCH(bool, inCookbook);
    QFETCH(QString, after);

    Recipe combi = ParallelRig::recipe(QStringLiteral("D"), QStringLiteral("combi 16000 600"));
    // The reload finds the recipe by its id in the current cookbook. The row without it shows that
    // the copy kept on the invalid tray is not used instead.
    if (inCookbook)
        QVERIFY(rig().cookbook.getCurrentCookbook()->addRecipe(new Recipe(combi)));
    manager().setEnableInvalidRecipes(true);
    QVERIFY(manager().addRecipe(recipeA(), 0));
    QVERIFY(!manager().addRecipe(combi, 1));
    QCOMPARE(states(manager()), QStringLiteral("loading invalid empty empty empty"));
    m_signals->take();

    // Tray 0 was what recipe D conflicted with. Once it is gone D can be the common recipe itself,
    // so the invalid tray is tried again.
    manager().cancelTray(0);
    // Tray 1 changes in both rows: it becomes loading if the recipe was found and empty if not.
    QCOMPARE(m_signals->take(), QStringList({ "trayChanged(0)", "trayChanged(1)" }));
    QCOMPARE(states(manager()), after);
    if (inCookbook) {
        QCOMPARE(manager().getTrayList().at(1).getRecipeId(), QStringLiteral("D"));
        // The reloaded tray is what the oven would run now.
        manager().startCooking();
        QCOMPARE(rig().executorSteps(), QStringLiteral("600"));
        // Both recipes last 600 s, so the step time cannot tell them apart. Algorithm 2 proves
        // that it is the combi recipe and not what is left of recipe A.
        QCOMPARE(rig().cooking.getCurrentRecipe()->getStep(0)->getAlgo(), 2);
    }
}

// ------------------------------------------------------ the manager's run

void TestParallelCooking::actsOnlyOnItsOwnRun_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("signalList");

    QTest::newRow("the loaded shelf taken off") << false << "cancelTray" << QStringList { "trayChanged(0)" };
    QTest::newRow("the preparation stopped") << false << "stopPreparation" << QStringList {};
    QTest::newRow("quick start canceled") << false << "cancelCooking" << QStringList { "cookingStopped()" };
    // Clearing the shelves is silent, whereas canceling emits cookingStopped even when no shelf
    // was cooking.
    QTest::newRow("the shelves cleared") << false << "clearTrays" << QStringList {};
    // The shelf's run was replaced: its cooking ends, told, all the same.
    QTest::newRow("the last running shelf taken off")
        << true << "cancelTray" << QStringList { "trayChanged(0)", "trayCanceled(0)", "cookingStopped()" };
}

// A manual cooking runs on the executor, another page's run, beside a shelf
// of quick start: whatever the manager is asked, it stops no run but one it
// began, and a shelf only loaded is taken off without an end of cooking.
void TestParallelCooking::actsOnlyOnItsOwnRun()
{
    QFETCH(bool, running);
    QFETCH(QString, operation);
    QFETCH(QStringList, signalList);

    // Here the shelf cooks first, so the manual start below replaces the manager's run. In the
    // other rows the shelf is loaded only once the manual cooking runs.
    if (running)
        startWith({ { 0, recipeA() } });
    Recipe manual = RecipeText::recipe(QStringLiteral("convection 14750 600"));
    rig().cooking.startCooking(&manual);
    rig().board(5, 600);
    const quint64 run = rig().cooking.currentRun();
    // Run number 0 means no run, so a comparison of two zeros later would prove nothing.
    QVERIFY(run != 0);
    if (!running)
        QVERIFY(manager().addRecipe(recipeA(), 0));
    m_signals->take();
    rig().link.steps.clear();

    if (operation == QLatin1String("cancelTray"))
        manager().cancelTray(0);
    else if (operation == QLatin1String("stopPreparation"))
        manager().stopPreparation();
    else if (operation == QLatin1String("cancelCooking"))
        manager().cancelCooking();
    else
        manager().clearTrays();
    QCOMPARE(m_signals->take().join(QLatin1Char(' ')), signalList.join(QLatin1Char(' ')));
    QVERIFY2(rig().link.steps.isEmpty(), qPrintable(recordWords(rig().link.steps)));
    // The same run number and no record together show that the manual cooking was neither stopped
    // nor stopped and started again.
    QCOMPARE(rig().cooking.currentRun(), run);
    QVERIFY(rig().cooking.isCooking());
}

// The only running shelf taken off while another is only loaded: the oven
// goes on with the loaded shelf's recipe. Clearing the shelves (the page is
// left) ends that run with a stop; the cooking's end was told already.
void TestParallelCooking::clearedShelvesEndTheRunKeptForThem()
{
    rig().configure(ParallelRig::noCompensation());
    startWith({ { 0, recipeA() } });
    QVERIFY(manager().addRecipe(recipeB(), 1));
    // This ends the cooking for the cook, but not for the oven: it takes over recipe B with 900 s,
    // in a run the manager keeps as its own.
    manager().cancelTray(0);
    QCOMPARE(rig().executorSteps(), QStringLiteral("900"));
    QVERIFY(rig().cooking.currentRun() != 0);
    m_signals->take();
    rig().link.steps.clear();

    manager().clearTrays();
    // Silence is expected because cookingStopped was already emitted by cancelTray(). A second one
    // would report the same end twice.
    QCOMPARE(m_signals->take().join(QLatin1Char(' ')), QString());
    // Exactly one stop: the oven must not run on for shelves that are gone, nor be sent anything
    // after it.
    QVERIFY2(rig().link.steps.size() == 1 && isStop(rig().link.steps.first()), qPrintable(recordWords(rig().link.steps)));
    QCOMPARE(rig().cooking.currentRun(), quint64(0));
}

// The shelf that finished leaves the oven running for a shelf only loaded.
// Taken off, that shelf leaves nobody to cook for: the finish is told, and
// the run kept for it ends, as when every shelf is cleared.
void TestParallelCooking::lastLoadedShelfTakenOffEndsTheRunKeptForIt()
{
    rig().configure(ParallelRig::noCompensation());
    startWith({ { 0, recipeA() } });
    QVERIFY(manager().addRecipe(recipeB(), 1));
    // Recipe A ends after its 600 s, and cookingFinished is held back because tray 1 is loaded.
    rig().wait(600);
    QCOMPARE(rig().executorSteps(), QStringLiteral("900"));
    m_signals->take();
    rig().link.steps.clear();

    manager().cancelTray(1);
    // The finish held back by the loaded tray is made up for now. It is a finish and not a stop,
    // because a shelf did cook to its end.
    QVERIFY(m_signals->take().contains(QStringLiteral("cookingFinished()")));
    QVERIFY2(rig().link.steps.size() == 1 && isStop(rig().link.steps.first()), qPrintable(recordWords(rig().link.steps)));
    QCOMPARE(rig().cooking.currentRun(), quint64(0));
    // The next cooking starts.
    rig().board(0);
    QVERIFY(manager().addRecipe(recipeA(), 2));
    manager().startCooking();
    QVERIFY(rig().cooking.currentRun() != 0);
}

void TestParallelCooking::runEndedUnasked_data()
{
    QTest::addColumn<QString>("run");
    QTest::addColumn<QString>("end"); // a reset its flag tells, a record given up, an idle no flag tells
    QTest::addColumn<QStringList>("told");

    // The reason in brackets separates the two causes: reset when the board dropped a run it had
    // shown, givenUp when it never showed the record.
    const QStringList resetEnd { "cookingEndedUnasked(reset)" };
    const QStringList givenUpEnd { "cookingEndedUnasked(givenUp)" };
    QTest::newRow("preheat, board reset") << "preheat" << "reset" << resetEnd;
    QTest::newRow("preheat given up") << "preheat" << "given up" << givenUpEnd;
    QTest::newRow("preheat for a recipe, board reset") << "recipe" << "reset" << resetEnd;
    QTest::newRow("holding step, board reset") << "holding" << "reset" << resetEnd;
    // Shelves that were cooking end as on a cancel, so cookingStopped comes first and the reason
    // follows. A preparation has no such first signal.
    QTest::newRow("shelves, board reset") << "shelves" << "reset" << (QStringList("cookingStopped()") + resetEnd);
    QTest::newRow("shelves given up") << "shelves" << "given up" << (QStringList("cookingStopped()") + givenUpEnd);
    // The board reads idle with nothing of the panel's to explain it, its
    // reset flag still standing from the reset before: nothing but a reset
    // ends a run the board showed so.
    QTest::newRow("preheat, the board's idle with no flag") << "preheat" << "idle" << resetEnd;
    QTest::newRow("holding step, the board's idle with no flag") << "holding" << "idle" << resetEnd;
    QTest::newRow("shelves, the board's idle with no flag")
        << "shelves" << "idle" << (QStringList("cookingStopped()") + resetEnd);
    // Another page's run beside a loaded shelf: none of the manager's.
    QTest::newRow("a manual cooking, board reset") << "manual" << "reset" << QStringList();
}

// A run of the manager ends without the cook: the board is reset, or the
// executor gives up a record the board never shows. A preparation is over
// without being ready (no prestepFinished), the shelves end as on a cancel,
// and the manager tells why, once. Afterwards the manager sends nothing by
// itself: the door starts no shelf, and the board gets at most the stop of
// a record given up.
void TestParallelCooking::runEndedUnasked()
{
    QFETCH(QString, run);
    QFETCH(QString, end);
    QFETCH(QStringList, told);

    const bool givenUp = end == QLatin1String("given up");
    // The policy is set for all rows because the holding step needs one: without it
    // startHoldingPreparation() does nothing and no run would begin.
    manager().setPreparePolicy(QSharedPointer<ManualPreparePolicy>::create(3, 19000, 5));
    Recipe manual = RecipeText::recipe(QStringLiteral("convection 14750 600"));
    // Holding is an ordinary endless step, so the board shows it as cooking, 5, just like shelves
    // and a manual recipe. The two preheats show as a pre-step, 3.
    int shown = 5;
    if (run == QLatin1String("preheat")) {
        manager().prepareForCooking();
        shown = 3;
    } else if (run == QLatin1String("recipe")) {
        manager().prepareForRecipe(recipeA(), 5);
        shown = 3;
    } else if (run == QLatin1String("holding")) {
        manager().startHoldingPreparation();
    } else if (run == QLatin1String("shelves")) {
        QVERIFY(manager().addRecipe(recipeA(), 1));
        QVERIFY(manager().addRecipe(recipeB(), 3));
        manager().startCooking();
    } else {
        rig().cooking.startCooking(&manual);
        QVERIFY(manager().addRecipe(recipeA(), 0));
    }
    QVERIFY(rig().cooking.currentRun() != 0);
    // For a record that is to be given up the board must never show the run. Once shown, an idle
    // reading counts as the end of the run and not as a record still waiting.
    if (!givenUp)
        rig().board(shown);
    m_signals->take();
    rig().link.steps.clear();

    if (end == QLatin1String("reset")) {
        rig().boardReset();
    } else if (givenUp) {
        // Idle reads, 200 ms apart, until the record is given up: three
        // tries, a lag apart where a step of the same number may run (the
        // holding step), and a lag after the last.
        for (int read = 0; read < 100; ++read) {
            // 100 readings at 200 ms make 20 s, enough for the slowest case, in which the tries
            // are a lag apart.
            rig().clock.advanceMsecs(200);
            rig().board(0);
        }
    } else {
        // A single idle reading is enough here, in contrast to the loop above, because the board
        // had already shown the run.
        rig().clock.advanceMsecs(200);
        rig().board(0);
    }
    QCOMPARE(m_signals->takeWithoutTrayChanged().join(QLatin1Char(' ')), told.join(QLatin1Char(' ')));
    QVERIFY(!manager().isPreparing());
    QVERIFY(!manager().isCooking());
    // The manual run belongs to another page, so its end leaves the loaded shelf untouched. In the
    // manager's own runs the trays end up empty.
    QCOMPARE(states(manager()), run == QLatin1String("manual") ? QStringLiteral("loading empty empty empty empty")
                                                                : QStringLiteral("empty empty empty empty empty"));

    // The board's end leaves the board alone; a record given up ends with a
    // stop.
    if (!givenUp)
        QVERIFY2(rig().link.steps.isEmpty(), qPrintable(recordWords(rig().link.steps)));
    else
        QVERIFY2(!rig().link.steps.isEmpty() && isStop(rig().link.steps.last()), qPrintable(recordWords(rig().link.steps)));

    // Nothing starts by itself: neither the door nor the shelves' clock.
    rig().link.steps.clear();
    rig().setDoorOpen(true);
    rig().setDoorOpen(false);
    // After the door a minute passes and another idle reading comes in, so a start triggered by
    // the clock or by the board would show up as well.
    rig().wait(60);
    rig().board(0);
    // peek() leaves the recorded list in place, so the failure message can still print it.
    QVERIFY2(!m_signals->peek().contains(QStringLiteral("cookingStarted()")),
             qPrintable(m_signals->peek().join(QLatin1Char(' '))));
    for (const SibAdapter::CookingProcess& record : rig().link.steps)
        QVERIFY2(isStop(record), qPrintable(recordWords(rig().link.steps)));
}

void TestParallelCooking::cookingOverStartsNoShelfAtTheDoor_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("the last shelf taken off") << "cancelTray";
    QTest::newRow("interrupted by an error") << "error";
}

// The cooking is over and the board stopped. A shelf placed afterwards (the
// cloud recognises a product) does not start at the next door closing, as
// if the cooking went on, while the page that shows the shelves has gone
// back to its preheat; it starts when cooking is started again.
void TestParallelCooking::cookingOverStartsNoShelfAtTheDoor()
{
    QFETCH(QString, end);

    // A tray loaded during cooking does start at the next door closing, as startPass() shows.
    // These cases check that this stops once the cooking is over.
    startWith({ { 0, recipeA() } });
    if (end == QLatin1String("cancelTray")) {
        manager().cancelTray(0);
    } else {
        // The error is cleared at once, so it cannot be the reason why the shelf stays still later
        // on. What has to hold it back is that the cooking has ended.
        rig().errors.createError(3, 0, 0, 0);
        rig().errors.clearError(3, 0, 0, 0);
    }
    QCOMPARE(states(manager()), QStringLiteral("empty empty empty empty empty"));
    QVERIFY(!rig().link.steps.isEmpty() && isStop(rig().link.steps.last()));
    QVERIFY(manager().addRecipe(recipeB(), 3));
    m_signals->take();
    rig().link.steps.clear();

    rig().setDoorOpen(true);
    rig().setDoorOpen(false);
    QVERIFY2(!m_signals->peek().contains(QStringLiteral("cookingStarted()")),
             qPrintable(m_signals->peek().join(QLatin1Char(' '))));
    // The shelf stays loading through an opening and a closing. It is not lost, so startCooking()
    // below can still use it.
    QCOMPARE(states(manager()), QStringLiteral("empty empty empty loading empty"));
    QVERIFY2(rig().link.steps.isEmpty(), qPrintable(recordWords(rig().link.steps)));

    manager().startCooking();
    QVERIFY(m_signals->take().contains(QStringLiteral("cookingStarted()")));
    QCOMPARE(states(manager()), QStringLiteral("empty empty empty running empty"));
}

// The preheat while shelves cook (they started where the page that asks
// for the preheat did not see them): their cooking ends as on a cancel, its
// shelves told, before the preheat begins; the board gets one stop.
void TestParallelCooking::preheatEndsShelvesThatCook()
{
    manager().setPreparePolicy(QSharedPointer<ManualPreparePolicy>::create(3, 19000, 5));
    // Tray 4 is the last one, so the five trayChanged signals expected below cannot come from a
    // loop that ends at the loaded tray.
    startWith({ { 4, recipeA() } });

    manager().prepareForCooking();
    // The order matters to a page: it hears that the old cooking is over before the preheat is
    // announced, and so does not take the stop for the end of the preheat.
    const QStringList told = trayChanges(5) << QStringLiteral("cookingStopped()") << QStringLiteral("prestepStarted()");
    QCOMPARE(m_signals->take().join(QLatin1Char(' ')), told.join(QLatin1Char(' ')));
    QCOMPARE(states(manager()), QStringLiteral("empty empty empty empty empty"));
    QVERIFY(manager().isPreparing());
    // Two records in all, the stop of the shelves and then the preheat. A second stop in between
    // would make three.
    QVERIFY2(rig().link.steps.size() == 2 && isStop(rig().link.steps.first()), qPrintable(recordWords(rig().link.steps)));
    VERIFY_RECORD(rig().link.steps.last(), "0=3 1=6 2=19000 6=5");
}

// ------------------------------------------------------------------ limits

void TestParallelCooking::limitsHandler_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("interrupted");

    // The argument is the four error codes joined by dots. Error 3 affects cooking, 17 does not.
    QTest::newRow("an error that affects cooking while trays cook") << "cooking" << "error 3.0.0.0" << true;
    QTest::newRow("an error that does not affect cooking") << "cooking" << "error 17.1.2.3" << false;
    // Only a lock that hits the recipe being cooked interrupts. Locking combi in the next row
    // leaves the steam trays alone.
    QTest::newRow("limits that forbid the common recipe") << "cooking" << "limits steam=locked" << true;
    QTest::newRow("limits that leave it allowed") << "cooking" << "limits combi=locked" << false;
    QTest::newRow("an error during the preparation") << "preparing" << "error 3.0.0.0" << true;
    // Loaded trays are not cleared by an error. The limits matter to them at the start, which
    // limitRefusalAtStart() covers.
    QTest::newRow("trays only loaded") << "loaded" << "error 3.0.0.0" << false;
}

void TestParallelCooking::limitsHandler()
{
    QFETCH(QString, situation);
    QFETCH(QString, event);
    QFETCH(bool, interrupted);

    if (situation == QLatin1String("cooking")) {
        startWith({ { 0, recipeA() }, { 2, recipeA() } });
    } else if (situation == QLatin1String("preparing")) {
        manager().prepareForCooking();
        rig().board(3);
    }
    // In the preparing and loaded cases a tray is filled here without being started, so the test
    // also shows whether a merely loaded tray is kept or cleared.
    if (situation != QLatin1String("cooking"))
        QVERIFY(manager().addRecipe(recipeA(), 0));
    const QString before = states(manager());
    m_signals->take();
    rig().link.steps.clear();

    const QString argument = event.section(QLatin1Char(' '), 1);
    if (event.startsWith(QLatin1String("error"))) {
        const QStringList codes = argument.split(QLatin1Char('.'));
        rig().errors.createError(codes[0].toInt(), codes[1].toInt(), codes[2].toInt(), codes[3].toInt());
    } else {
        QVERIFY(rig().setBoardLimits(argument));
    }

    if (interrupted) {
        // An interruption reports each of the five trays, empty or not, and then a single
        // cookingInterrupted. cookingStopped is not emitted as well.
        QCOMPARE(m_signals->take(), trayChanges(5) << QStringLiteral("cookingInterrupted()"));
        QCOMPARE(states(manager()), QStringLiteral("empty empty empty empty empty"));
        QVERIFY(!manager().isPreparing());
        QVERIFY(!rig().link.steps.isEmpty());
        // The stop has to be the last record, so that nothing restarts the oven after the error.
        QVERIFY(isStop(rig().link.steps.last()));
    } else {
        QVERIFY(m_signals->take().isEmpty());
        QCOMPARE(states(manager()), before);
        QVERIFY(rig().link.steps.isEmpty());
    }
}

void TestParallelCooking::limitRefusalAtStart_data()
{
    QTest::addColumn<bool>("warmStart");
    QTest::newRow("startCooking") << false;
    QTest::newRow("resumeCooking") << true;
}

void TestParallelCooking::limitRefusalAtStart()
{
    QFETCH(bool, warmStart);

    // Both ways to fill a tray avoid the limits at this point: they are tightened afterwards, so
    // the refusal has to come from the start itself.
    if (warmStart)
        manager().resumeLoadTray(1, recipeA(), rig().clock.now(), 0, 60);
    else
        QVERIFY(manager().addRecipe(recipeA(), 1));
    // Nothing cooks yet, so the new limits change nothing until the start.
    QVERIFY(rig().setBoardLimits(QStringLiteral("steam=locked")));
    QCOMPARE(states(manager()), warmStart ? QStringLiteral("empty restarting empty empty empty")
                                          : QStringLiteral("empty loading empty empty empty"));
    m_signals->take();

    // The first trayChanged(1) in the expected list comes before the clearing; then the five trays
    // are reported and the interruption is told.
    if (warmStart)
        manager().resumeCooking();
    else
        manager().startCooking();
    // Cleared as by the limits handler: no tray counts down while the oven
    // does not cook it.
    QCOMPARE(m_signals->take(), QStringList({ "trayChanged(1)" }) + trayChanges(5)
                                    + QStringList({ "cookingInterrupted()", "trayStatesUpdated()" }));
    QCOMPARE(states(manager()), QStringLiteral("empty empty empty empty empty"));
    // No run of the shelves began: nothing goes to the board.
    QVERIFY2(rig().link.steps.isEmpty(), qPrintable(recordWords(rig().link.steps)));
    // The timer tells the two starts apart: resumeCooking() leaves it running even after a
    // refusal, startCooking() does not start it.
    QCOMPARE(rig().trayTimer->isActive(), warmStart);
}

// -------------------------------------------------------------- warm start

void TestParallelCooking::warmStart()
{
    const Recipe twoSteps = ParallelRig::recipe(QStringLiteral("W"), QStringLiteral("steam 10000 600; combi 16000 300"));
    // Indexes just below and just above the five trays are ignored without a signal.
    manager().resumeLoadTray(-1, twoSteps, rig().clock.now(), 1, 100);
    manager().resumeLoadTray(5, twoSteps, rig().clock.now(), 1, 100);
    QCOMPARE(states(manager()), QStringLiteral("empty empty empty empty empty"));

    // The tray is put back in the middle of its second step. Steps count from 0, so index 1 is the
    // combi step of 300 s, with 100 s of it gone.
    manager().resumeLoadTray(3, twoSteps, rig().clock.now().addSecs(-100), 1, 100);
    QCOMPARE(states(manager()), QStringLiteral("empty empty empty restarting empty"));
    QVERIFY(m_signals->take().isEmpty());
    manager().setWarmstart(true);
    QVERIFY(manager().isWarmstart());

    manager().resumeCooking();
    // Mask 8 stands for tray 3 alone. cookingWarmstarted comes last, after the signals that a
    // normal start gives too.
    QCOMPARE(m_signals->take(), QStringList({ "trayChanged(3)", "cookingStarted()", "cookingRecipeStarted(W,8)",
                                              "trayStatesUpdated()", "cookingWarmstarted()" }));
    QCOMPARE(states(manager()), QStringLiteral("empty empty empty running empty"));
    QVERIFY(rig().trayTimer->isActive());
    // The executor resumes the common recipe at the tray's step, and the
    // tray follows it without new step times.
    QCOMPARE(rig().cooking.getCurrentStepIndex(), 1);
    // The oven is handed both steps at their full times and enters at index 1, so the step already
    // done is skipped and not removed.
    QCOMPARE(rig().executorSteps(), QStringLiteral("600 300"));
    QCOMPARE(rig().tray(3).getCurrentStepIndex(), 1);
    // 300 s for the step less the 100 s already cooked leaves 200 s. Taking new step times from
    // the executor would have set it back to 300.
    QCOMPARE(rig().tray(3).getStepRemainingTime(), 200);

    // Again: only the tray timer is started.
    rig().trayTimer->stop();
    rig().link.steps.clear();
    manager().resumeCooking();
    QVERIFY(m_signals->take().isEmpty());
    QVERIFY(rig().trayTimer->isActive());
    QVERIFY(rig().link.steps.isEmpty());
}

void TestParallelCooking::resumeCookingWaits_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("outside the cooking mode") << "settings";
    QTest::newRow("no tray loaded") << "empty";
    QTest::newRow("a conflict") << "conflict";
}

void TestParallelCooking::resumeCookingWaits()
{
    QFETCH(QString, situation);

    // The empty case needs no setup, since the trays start out empty. In the settings case the
    // mode is changed after the tray was put back, so the tray itself is ready and only the mode
    // holds it.
    if (situation == QLatin1String("settings")) {
        manager().resumeLoadTray(0, recipeA(), rig().clock.now(), 0, 60);
        rig().oven.setOperatingMode(SibAdapter::OperatingMode::Settings);
    } else if (situation == QLatin1String("conflict")) {
        manager().setEnableInvalidRecipes(true);
        QVERIFY(manager().addRecipe(recipeA(), 0));
        QVERIFY(!manager().addRecipe(ParallelRig::recipe(QStringLiteral("D"), QStringLiteral("combi 16000 600")), 1));
    }
    const QString before = states(manager());
    m_signals->take();

    manager().resumeCooking();
    QVERIFY(m_signals->take().isEmpty());
    // Waiting means that nothing is lost: a restarting tray stays restarting and a conflict stays
    // invalid.
    QCOMPARE(states(manager()), before);
    // The tray timer is started even though no cooking begins, the same as after a refusal by the
    // limits.
    QVERIFY(rig().trayTimer->isActive());
    QVERIFY(rig().link.steps.isEmpty());
}

// ---------------------------------------------------------------- settings

void TestParallelCooking::compensationSettings_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("written");

    // One key=value pair per setting, parted by spaces. The test takes the text apart again and
    // compares each value as text, so the written form counts as well: false and not 0.
    const QString defaults = QStringLiteral(
        "door=100 automaticDoor=false trayStart=5 trayStartTime=20 trayEnd=2 trayEndTime=30 loadStart=3 loadEnd=5 "
        "semiMixStart=5 semiMixStartTime=20 semiMixEnd=2 semiMixEndTime=30 addCookingTimeByRunningRecipe=5 "
        "percentRecipeRuntimeForTempRecovery=10");
    QTest::newRow("a first start writes the defaults") << QByteArray() << defaults << true;
    // loadEnd=0 is chosen on purpose: a stored zero is a value and must be kept, not taken for a
    // missing one and replaced by the default 5.
    QString kept = defaults;
    kept.replace(QStringLiteral("door=100"), QStringLiteral("door=50"))
        .replace(QStringLiteral("automaticDoor=false"), QStringLiteral("automaticDoor=true"))
        .replace(QStringLiteral("loadEnd=5"), QStringLiteral("loadEnd=0"));
    QTest::newRow("values in the store are kept, the missing ones written")
        << QByteArray("door=50\nautomaticDoor=true\nloadEnd=0\n") << kept << true;
    // Built from the same pairs with one per line, so no key is missing and reconfigure() has
    // nothing to add. That is why the settings must not become dirty.
    QByteArray complete;
    for (const QString& pair : kept.split(QLatin1Char(' ')))
        complete += pair.toUtf8() + '\n';
    QTest::newRow("a complete group is only read") << complete << kept << false;
}

void TestParallelCooking::compensationSettings()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    QFETCH(bool, written);

    TestWorkDir work;
    if (!file.isEmpty())
        QVERIFY(work.write(QStringLiteral("settings/compensation"), file));
    SettingsFromFilesystem settings(QStringLiteral("settings"));
    // Loading may fail only in the row without a file, which stands for a first start.
    QVERIFY(settings.load() || file.isEmpty());
    manager().reconfigure(settings);
    // The dirty flag shows whether reconfigure() added defaults. A complete group has to leave it
    // unset.
    QCOMPARE(settings.isDirty(), written);
    QVERIFY(settings.save());

    // A second object reads the file back, so the comparison is with what was really stored and
    // not with values still held in memory.
    SettingsFromFilesystem reread(QStringLiteral("settings"));
    QVERIFY(reread.load());
    for (const QString& pair : expected.split(QLatin1Char(' '))) {
        const QString key = pair.section(QLatin1Char('='), 0, 0);
        QCOMPARE(key + QLatin1Char('=') + reread.get(QStringLiteral("compensation"), key).toString(), pair);
    }
}

void TestParallelCooking::preparationFinishedIsNotReady_data()
{
    QTest::addColumn<QString>("preparation");
    QTest::addColumn<int>("shown");

    // The number is what the board shows while the preparation runs: 3 for a preheat, 4 for a
    // cool-down and 5 for the holding step, which runs as an ordinary cooking step.
    QTest::newRow("preheat") << "preheat" << 3;
    QTest::newRow("preheat for a recipe") << "recipe" << 3;
    QTest::newRow("cool-down for a recipe") << "cooldown" << 4;
    QTest::newRow("holding step") << "holding" << 5;
}

// The board reads a finish, which nothing the panel wrote explains, while a
// preparation runs (a late record of the run before, run to its end): the
// executor follows it as its run's finish. A preparation is ready only off
// the board's wait after its pre-step: this one is over unready, the cook is
// told, and nothing goes to the board by itself, the door starting nothing.
void TestParallelCooking::preparationFinishedIsNotReady()
{
    QFETCH(QString, preparation);
    QFETCH(int, shown);

    manager().setPreparePolicy(QSharedPointer<ManualPreparePolicy>::create(3, 19000, 5));
    if (preparation == QLatin1String("preheat")) {
        manager().prepareForCooking();
    } else if (preparation == QLatin1String("holding")) {
        manager().startHoldingPreparation();
    } else {
        // The same call leads to a preheat or a cool-down depending on the chamber. At 25000 it is
        // far hotter than the 10000 of recipe A, so the oven has to cool down first.
        if (preparation == QLatin1String("cooldown"))
            rig().setChamber(25000);
        manager().prepareForRecipe(recipeA(), 5);
    }
    QVERIFY(manager().isPreparing());
    // The preparation is shown as running first, so the finish that follows is taken as the end of
    // this run.
    rig().board(shown);
    m_signals->take();
    rig().link.steps.clear();

    rig().clock.advanceMsecs(200);
    rig().board(10);
    // Even from a board that reports a finish the reason is givenUp, and it is told once. A
    // prestepFinished here would send the cook to load an oven that may not be at temperature.
    QCOMPARE(m_signals->takeWithoutTrayChanged(), QStringList { "cookingEndedUnasked(givenUp)" });
    QVERIFY(!manager().isPreparing());

    rig().setDoorOpen(true);
    rig().setDoorOpen(false);
    rig().reads(10, 5);
    // Both signals are ruled out after the door has moved and more readings have come in, so a
    // late ready signal or a start at the door would be caught too.
    QVERIFY2(!m_signals->peek().contains(QStringLiteral("prestepFinished()"))
                 && !m_signals->peek().contains(QStringLiteral("cookingStarted()")),
             qPrintable(m_signals->peek().join(QLatin1Char(' '))));
    for (const SibAdapter::CookingProcess& record : rig().link.steps)
        QVERIFY2(isStop(record), qPrintable(recordWords(rig().link.steps)));
}

KAVREL_TEST_GUILESS_MAIN(TestParallelCooking)
#include "tst_parallelcooking.moc"
