// The shelves of a multi-shelf cooking: which trays count as empty, loaded
// or in conflict, indexes outside the list, the step bookkeeping that
// follows the executor, and the common recipe the oven runs for them all.

#include "ManualCookingClock.h"
#include "TestRegistry.h"
#include "TraySetup.h"

#include <stdexcept>

// Drives a TrayManager through short text set-ups, one entry per tray separated by ";;", and
// checks both its answers and the state it leaves in the trays. TraySetup::apply turns such a text
// into trays and TraySetup::describe turns a computed recipe back into text, so a data row can
// state input and result as strings. Tests that depend on time hand the manager a
// ManualCookingClock, which lets a step's start be compared exactly with clock.now(). Each test
// builds its own manager, so no trays carry over from one test or row to the next.
class TestTrayManager : public QObject
{
    Q_OBJECT

private slots:
    void occupancy_data();
    void occupancy();
    void indexesOutsideTheTrays();
    void reserveTraysReplacesEveryTray();
    void stepBookkeeping();
    void commonRecipe_data();
    void commonRecipe();
    void commonStepKeepsItsId();
};

// The trayEmpty column lists isTrayEmpty() for each index as 0 or 1, and firstLoaded is -1 when no
// tray qualifies. A list is full once no tray is in the Empty state; a blocked tray does not
// prevent that, as the last row shows.
void TestTrayManager::occupancy_data()
{
    QTest::addColumn<QString>("trays");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<bool>("full");
    QTest::addColumn<bool>("conflicts");
    QTest::addColumn<QString>("trayEmpty");
    QTest::addColumn<int>("firstLoaded");
    QTest::addColumn<int>("nonEmpty");

    const QString timed = QStringLiteral("|steam 10000 600");
    // With no trays, isEmpty() and isFull() are both true, because there is no tray to contradict
    // either.
    QTest::newRow("no trays") << "" << true << true << false << "" << -1 << 0;
    QTest::newRow("all empty") << "empty;; empty" << true << false << false << "1 1" << -1 << 0;
    QTest::newRow("a blocked tray makes the list not empty, yet counts as an empty tray")
        << "empty;; blocked" << false << false << false << "1 1" << -1 << 0;
    QTest::newRow("loaded and running")
        << "loading" + timed + ";; empty;; running" + timed << false << false << false << "0 1 0" << 0 << 2;
    // The invalid tray at index 0 raises the conflict and counts among the two non-empty trays,
    // but the search for the first loaded tray passes over it to index 1.
    QTest::newRow("a conflict is not the first loaded tray")
        << "invalid" + timed + ";; paused" + timed << false << true << true << "0 0" << 1 << 2;
    QTest::newRow("finished trays are loaded")
        << "blocked;; finished" + timed << false << true << false << "1 0" << 1 << 1;
}

void TestTrayManager::occupancy()
{
    QFETCH(QString, trays);
    QFETCH(bool, empty);
    QFETCH(bool, full);
    QFETCH(bool, conflicts);
    QFETCH(QString, trayEmpty);
    QFETCH(int, firstLoaded);
    QFETCH(int, nonEmpty);

    // Declared before the manager, which is given its address, so the clock is destroyed after it.
    ManualCookingClock clock;
    TrayManager manager(&clock);
    QVERIFY(TraySetup::apply(manager, trays));
    QCOMPARE(manager.isEmpty(), empty);
    QCOMPARE(manager.isFull(), full);
    QCOMPARE(manager.hasConflicts(), conflicts);
    QStringList perTray;
    for (int i = 0; i < manager.getNumOfTrays(); ++i)
        perTray << QString::number(int(manager.isTrayEmpty(i)));
    QCOMPARE(perTray.join(QLatin1Char(' ')), trayEmpty);
    // An index outside the list answers false instead of throwing, so false alone does not prove
    // that a loaded tray exists there.
    QVERIFY(!manager.isTrayEmpty(-1));
    QVERIFY(!manager.isTrayEmpty(manager.getNumOfTrays()));
    QCOMPARE(manager.getFirstLoadedTray(), firstLoaded);
    const QList<Tray> copies = manager.getNonEmptyTrays();
    QCOMPARE(copies.size(), nonEmpty);
    // The copies are matched by their own tray index, not by their place in the list, since empty
    // and blocked trays are left out.
    for (const Tray& copy : copies)
        QCOMPARE(copy.getState(), manager.getTray(copy.getTrayIndex()).getState());
    int counted = 0;
    // Walks the enum values from Empty to Invalid as integers. The sum matches the number of trays
    // only if each tray's state is counted once, so a state placed outside these two bounds would
    // make it fall short.
    for (int state = Tray::Empty; state <= Tray::Invalid; ++state)
        counted += manager.getNumOfTraysInState(Tray::State(state));
    QCOMPARE(counted, manager.getNumOfTrays());
}

void TestTrayManager::indexesOutsideTheTrays()
{
    TrayManager manager;
    manager.reserveTrays(3);
    const Recipe recipe = RecipeText::recipe(QStringLiteral("steam 10000 600"));
    const TrayManager& constant = manager;

    // Three trays have the indexes 0 to 2, so -1 and 3 are the nearest wrong ones on either side.
    for (int i : {-1, 3}) {
        // Gives true only for std::invalid_argument with exactly this text; a call that returns
        // normally gives false. The result goes back as a bool so that QVERIFY stands in the test
        // function, where its return ends the test.
        const auto expectOutOfRange = [](const std::function<void()>& call) {
            try {
                call();
            } catch (const std::invalid_argument& e) {
                return QString::fromLatin1(e.what()) == QLatin1String("trayIndex out of range");
            }
            return false;
        };
        QVERIFY(expectOutOfRange([&] { manager.getTray(i); }));
        // The const reference makes this call use a const getTray().
        QVERIFY(expectOutOfRange([&] { constant.getTray(i); }));
        QVERIFY(expectOutOfRange([&] { manager.blockTray(i); }));
        QVERIFY(expectOutOfRange([&] { manager.remove(i); }));
        QVERIFY(expectOutOfRange([&] { manager.addRecipe(recipe, i); }));
        QVERIFY(expectOutOfRange([&] { manager.addInvalidRecipe(recipe, i); }));
        QVERIFY(!manager.isTrayEmpty(i));
    }
    // The rejected calls have changed nothing: a tray blocked or loaded by one of them would make
    // this false.
    QVERIFY(manager.isEmpty());

    // The same calls with valid indexes, up to the last one, 2, show that the range check does not
    // reject too much.
    manager.addRecipe(recipe, 2);
    QVERIFY(manager.getTray(2).isLoading());
    manager.remove(2);
    QVERIFY(manager.getTray(2).getState() == Tray::Empty);
    manager.blockTray(1);
    QVERIFY(manager.getTray(1).isBlocked());
    manager.addInvalidRecipe(recipe, 0);
    QVERIFY(manager.getTray(0).isInvalid());
}

void TestTrayManager::reserveTraysReplacesEveryTray()
{
    TrayManager manager;
    manager.reserveTrays(2);
    const Recipe recipe = RecipeText::recipe(QStringLiteral("steam 10000 600"));
    // Loads a tray whose index also exists in the larger list, so finding it Empty afterwards
    // proves that it was replaced and not kept.
    manager.addRecipe(recipe, 1);

    manager.reserveTrays(4);
    QCOMPARE(manager.getNumOfTrays(), 4);
    QCOMPARE(manager.getTrayList().size(), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(manager.getTray(i).getTrayIndex(), i);
        QCOMPARE(manager.getTray(i).getState(), Tray::Empty);
    }
    // Zero and a negative count both clear the list, here starting from four trays and then from
    // none.
    for (int n : {0, -2}) {
        manager.reserveTrays(n);
        QVERIFY(manager.getTrayList().isEmpty());
        QVERIFY(manager.isEmpty());
    }
}

void TestTrayManager::stepBookkeeping()
{
    ManualCookingClock clock;
    TrayManager manager(&clock);
    // Both loaded trays have two timed steps and then a core-temperature step, with different
    // targets, 6000 and 6500, so that a mix-up between them would show.
    QVERIFY(TraySetup::apply(manager, QStringLiteral("running|steam 10000 600; combi 16000 300; steam 9000 ctc 6000;; "
                                                     "loading|steam 10000 600; combi 16000 300; steam 9000 ctc 6500;; "
                                                     "empty")));
    // Moves the clock away from the moment of the set-up, so that the start times compared below
    // must have been taken afterwards.
    clock.advance(700);

    // Only Running trays follow the executor to its next step.
    manager.setAllCurrentStepIndex(1);
    QCOMPARE(manager.getTray(0).getCurrentStepIndex(), 1);
    QCOMPARE(manager.getTray(1).getCurrentStepIndex(), 0);

    // Every tray in use starts its step now with the step's compensated time.
    manager.setNextStepTimes();
    // Tray 0 is at its second step and gets 300; tray 1 stayed at its first and gets 600.
    QCOMPARE(manager.getTray(0).getStepRemainingTime(), 300);
    QCOMPARE(manager.getTray(0).getStepStartTime(), clock.now());
    QCOMPARE(manager.getTray(1).getStepRemainingTime(), 600);
    QCOMPARE(manager.getTray(1).getStepStartTime(), clock.now());
    QVERIFY(manager.getTray(2).getStepStartTime().isNull());

    manager.setAllCurrentStepIndex(2);
    manager.setNextStepTimes();
    // The third step of tray 0 runs to a core temperature and has no time, which leaves 0.
    QCOMPARE(manager.getTray(0).getStepRemainingTime(), 0);
    manager.setNextCTCTemp();
    QCOMPARE(manager.getTray(0).getDestinationCtc(), 6000);
    // Tray 1 is still at step 0, a timed one, yet its target is the 6500 of its third step: the
    // target does not have to come from the current step.
    QCOMPARE(manager.getTray(1).getDestinationCtc(), 6500);
    QCOMPARE(manager.getTray(2).getDestinationCtc(), int(Tray::NoDestinationCtc));
}

// The common column is the result in the form of TraySetup::describe(), and reference is the index
// of the tray copied out, or -1 if none was.
void TestTrayManager::commonRecipe_data()
{
    QTest::addColumn<QString>("trays");
    QTest::addColumn<QString>("common");
    QTest::addColumn<int>("reference");

    QTest::newRow("600 s and 900 s one-step trays: one 900 s step from the second, the reference")
        << "running|steam 10000 600 fan 2;; running|steam 10000 900 fan 3" << "time=900 ctc=0 fan=3" << 1;
    QTest::newRow("of equally long trays the first wins")
        << "running|steam 10000 600 fan 2;; loading|steam 10000 600 fan 3" << "time=600 ctc=0 fan=2" << 0;
    QTest::newRow("a core-temperature tray gives its recipe; a later, longer timed tray is the reference")
        << "running|steam 10000 600;; running|steam 10000 ctc 6500 fan 5;; running|steam 10000 900"
        << "time=0 ctc=6500 fan=5" << 2;
    QTest::newRow("a core-temperature tray after the timed ones is the reference")
        << "running|steam 10000 900;; loading|steam 10000 ctc 6500 fan 5" << "time=0 ctc=6500 fan=5" << 1;
    // The one-step tray runs longest, 1200, yet a multi-step recipe goes before it. Both
    // multi-step trays add up to 900, so length cannot decide between them, and the later one
    // wins.
    QTest::newRow("a multi-step recipe is run unchanged, the last one found")
        << "running|steam 10000 600; combi 16000 300;; running|steam 10000 1200;; "
           "running|steam 10000 700; combi 16000 200 fan 2"
        << "time=700 ctc=0 fan=4; time=200 ctc=0 fan=2" << 2;
    QTest::newRow("the remaining time counts, not the recipe's length")
        << "paused|steam 10000 900;; running|steam 10000 600" << "time=900 ctc=0 fan=4" << 0;
    // The finished and invalid trays have much longer times, 2000 and 3000, so the 300 shows that
    // they were skipped.
    QTest::newRow("empty, blocked, finished and invalid trays take no part")
        << "empty;; blocked;; finished|steam 10000 2000;; invalid|steam 10000 3000;; loading|steam 10000 300"
        << "time=300 ctc=0 fan=4" << 4;
    QTest::newRow("only finished or invalid trays: an empty recipe, the reference untouched")
        << "finished|steam 10000 600;; invalid|steam 10000 900" << "" << -1;
    QTest::newRow("no trays: an empty recipe") << "" << "" << -1;
    // Time and reference come from the longer first tray, but the name comes from the second, less
    // its last bracket: "Buns [1] [2]" gives "Buns [1]".
    QTest::newRow("a shown name with a bracket names the common recipe")
        << "running|name=Rolls|steam 10000 600;; running|name=Buns [1] [2]|steam 10000 300"
        << "name=Buns [1] time=600 ctc=0 fan=4" << 0;
}

void TestTrayManager::commonRecipe()
{
    QFETCH(QString, trays);
    QFETCH(QString, common);
    QFETCH(int, reference);

    ManualCookingClock clock;
    TrayManager manager(&clock);
    QVERIFY(TraySetup::apply(manager, trays));
    // Marks a reference the calculation did not touch.
    Tray chosen(-1, &clock);
    const Recipe result = manager.calculateCommonRecipe(chosen);
    QCOMPARE(TraySetup::describe(result), common);
    QCOMPARE(chosen.getTrayIndex(), reference);
    // Without a reference there is no tray to compare with, and getTray(-1) would throw.
    if (reference < 0)
        return;
    // A full copy of that tray.
    const Tray& original = manager.getTray(reference);
    QCOMPARE(chosen.getState(), original.getState());
    QCOMPARE(chosen.getRemainingTime(), original.getRemainingTime());
    QCOMPARE(chosen.getDestinationCtc(), original.getDestinationCtc());
    QVERIFY(chosen.getCompensatedRecipe() == original.getCompensatedRecipe());
    // The common recipe is a copy: the trays' recipes stay as they are.
    for (const Tray& tray : manager.getTrayList()) {
        for (const auto& step : tray.getRunningRecipe().getAllSteps()) {
            // Steps are held by pointer, so this compares identity: equal contents pass, a step
            // object shared with a tray fails. The loop variable hides the fetched column of the
            // same name.
            for (const auto& common : result.getAllSteps())
                QVERIFY(common != step);
        }
    }
}

void TestTrayManager::commonStepKeepsItsId()
{
    ManualCookingClock clock;
    TrayManager manager(&clock);
    QVERIFY(TraySetup::apply(manager, QStringLiteral("running|steam 10000 600;; running|steam 10000 900")));
    // Tray 1 has the longer time, 900 against 600, so the common step is made from this one.
    manager.getTray(1).getRunningRecipe().getStep(0)->setID(QStringLiteral("step-of-tray-1"));
    Tray reference(0, &clock);
    const Recipe result = manager.calculateCommonRecipe(reference);
    QCOMPARE(result.getNumOfSteps(), 1);
    QCOMPARE(result.getStep(0)->getID(), QStringLiteral("step-of-tray-1"));
    // Only the step carries an ID over; the recipe built around it has none.
    QVERIFY(result.getID().isEmpty());
}

KAVREL_TEST_GUILESS_MAIN(TestTrayManager)
#include "tst_traymanager.moc"
