// Which recipes may join the shelves of a multi-shelf cooking, before and
// during cooking, and the step a manual preparation runs.

#include "ExecutorRig.h"
#include "TestRegistry.h"
#include "TraySetup.h"

#include "cooking/FilterPolicyExactMatch.h"
#include "cooking/ManualPreparePolicy.h"

// Checks three decisions: which recipes FilterPolicyExactMatch lets join the shelves, whether one
// step fits all steps of a recipe, and what step ManualPreparePolicy builds. The first two are
// table-driven: texts in the rows become shelves, recipes, steps and limits, and the expected
// answer stands in the last column. For a join, the shelves are set up first, their common recipe
// is calculated from them, and the policy then judges the candidate against both. The tests share
// no state, since each builds its own rig or policy.
class TestPolicies : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row
    // added there, so renaming one of the two breaks the pair.
    void accept_data();
    void accept();
    void stepCompatibility_data();
    void stepCompatibility();
    void manualPrepareStep();
};

void TestPolicies::accept_data()
{
    // Shelves are separated by a double semicolon and the steps within one by a single semicolon;
    // the word before the bar is the shelf's state.
    QTest::addColumn<QString>("trays");
    // Passed to the policy as its own argument, so a row has to keep it in line with the shelf
    // states it sets up.
    QTest::addColumn<bool>("cooking");
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("probe");
    QTest::addColumn<QString>("limits");
    QTest::addColumn<bool>("accepted");

    // A step reads as algorithm, temperature in hundredths of a degree, then seconds: steam at 100
    // C for 600 s. Rows splice these texts into longer ones, so neither may end in a semicolon.
    const QString three = QStringLiteral("steam 10000 600; combi 16000 300; convection 18000 900");
    const QString ctc = QStringLiteral("convection 18000 ctc 6500");
    // Nothing loaded yet.
    QTest::newRow("nothing loaded: any allowed recipe")
        << "empty;; empty" << false << three << "" << true << "" << true;
    // The same kind of named recipe is refused further down once a shelf is loaded, although its
    // steps equal the loaded ones.
    QTest::newRow("nothing loaded: a batch recipe")
        << "empty;; blocked" << false << "steam 10000 600" << "Rolls [1]" << true << "" << true;
    QTest::newRow("nothing loaded: a recipe the limits forbid")
        << "empty" << false << "steam 10000 600" << "" << true << "steam=locked" << false;
    // This row and the next differ only in the probe, so the probe alone decides.
    QTest::newRow("nothing loaded: a core-temperature recipe without a probe")
        << "empty" << false << ctc << "" << false << "" << false;
    QTest::newRow("nothing loaded: a core-temperature recipe with a probe")
        << "empty" << false << ctc << "" << true << "" << true;
    // The shelves show no message to the cook.
    QTest::newRow("nothing loaded: a recipe with a message step")
        << "empty" << false << "steam 10000 60; none 0 message Turn the trays; steam 10000 90" << "" << true << ""
        << false;
    QTest::newRow("before cooking: the same program with a message step")
        << "loading|steam 10000 60; convection 18000 120" << false
        << "steam 10000 60; convection 18000 120 action Brush with butter" << "" << true << "" << false;
    // Loaded, not started: the same program up to its last step.
    QTest::newRow("loaded: a batch recipe is refused")
        << "loading|steam 10000 600" << false << "steam 10000 600" << "Rolls [2]" << true << "" << false;
    // Only the last step may end at another time, here 1500 s instead of 900 s; the next row
    // changes the first step by 60 s and is refused.
    QTest::newRow("before cooking: three steps differing in the last step's time")
        << "loading|" + three << false << "steam 10000 600; combi 16000 300; convection 18000 1500" << "" << true << ""
        << true;
    QTest::newRow("before cooking: differing in the first step's time")
        << "loading|" + three << false << "steam 10000 660; combi 16000 300; convection 18000 900" << "" << true << ""
        << false;
    // Algorithm and temperature of the last step stay at convection 18000; only the way it ends
    // changes.
    QTest::newRow("before cooking: the last step ends on the core temperature instead")
        << "loading|" + three << false << "steam 10000 600; combi 16000 300; " + ctc << "" << true << "" << true;
    QTest::newRow("before cooking: a middle step ends on the core temperature instead")
        << "loading|" + three << false << "steam 10000 600; combi 16000 ctc 6000; convection 18000 900" << "" << true
        << "" << false;
    QTest::newRow("before cooking: another fan speed in the last step")
        << "loading|" + three << false << "steam 10000 600; combi 16000 300; convection 18000 900 fan 2" << "" << true
        << "" << false;
    QTest::newRow("before cooking: one step fewer")
        << "loading|" + three << false << "steam 10000 600; combi 16000 300" << "" << true << "" << false;
    // The candidate equals the loaded recipe, so it would join if the locked combi in its middle
    // step did not rule it out.
    QTest::newRow("before cooking: the limits still decide first")
        << "loading|" + three << false << three << "" << true << "combi=locked" << false;
    // Cooking: one-step recipes of the same climate join.
    QTest::newRow("cooking: same climate, another time")
        << "running|convection 18000 600 moisture 2" << true << "convection 18000 2400 moisture 2" << "" << true << ""
        << true;
    QTest::newRow("cooking: another fan speed")
        << "running|convection 18000 600" << true << "convection 18000 600 fan 5" << "" << true << "" << false;
    QTest::newRow("cooking: another baking-feature level")
        << "running|convection 18000 600 moisture 2" << true << "convection 18000 600 moisture 3" << "" << true << ""
        << false;
    // Both candidate steps have the running climate, which leaves the number of steps as the
    // reason to refuse. The next row swaps the two sides.
    QTest::newRow("cooking: a two-step recipe")
        << "running|convection 18000 600" << true << "convection 18000 600; convection 18000 60" << "" << true << ""
        << false;
    QTest::newRow("cooking: next to a two-step recipe")
        << "running|convection 18000 600; convection 18000 60" << true << "convection 18000 600" << "" << true << ""
        << false;
    // Only the time differs, 600 s against 900 s, which is accepted for convection above; smoke is
    // refused all the same.
    QTest::newRow("cooking: a smoker recipe")
        << "running|smoke 8000 600" << true << "smoke 8000 900" << "" << true << "" << false;
    QTest::newRow("cooking: a core-temperature recipe while a timed one runs")
        << "running|convection 18000 600" << true << ctc << "" << true << "" << true;
    QTest::newRow("cooking: a second core-temperature recipe while one cooks")
        << "running|" + ctc << true << ctc << "" << true << "" << false;
    QTest::newRow("cooking: a second core-temperature recipe while one is paused")
        << "paused|" + ctc << true << ctc << "" << true << "" << false;
    // A core-temperature recipe that is only loading does not block a second one with the same
    // target of 6500. The next row asks for 7000 instead and is refused, so the loading shelf's
    // target still counts.
    QTest::newRow("cooking: a second core-temperature recipe while the only one is still loading")
        << "running|convection 18000 600;; loading|" + ctc << true << ctc << "" << true << "" << true;
    QTest::newRow("cooking: another core target while the only one is still loading")
        << "running|convection 18000 600;; loading|" + ctc << true << "convection 18000 ctc 7000" << "" << true << ""
        << false;
}

void TestPolicies::accept()
{
    QFETCH(QString, trays);
    QFETCH(bool, cooking);
    QFETCH(QString, candidate);
    QFETCH(QString, name);
    QFETCH(bool, probe);
    QFETCH(QString, limits);
    QFETCH(bool, accepted);

    ExecutorRig rig;
    // The rig is set up before the policy gets its oven, so that the probe and the limits are in
    // place when a recipe is judged.
    rig.config.config.setCTC(probe);
    QVERIFY(rig.setBoardLimits(limits));
    TrayManager manager(&rig.clock);
    QVERIFY(TraySetup::apply(manager, trays));
    Tray reference(0, &rig.clock);
    // Has to come after the shelves are applied: the policy gets both the manager and this recipe,
    // and they must describe the same load.
    const Recipe running = manager.calculateCommonRecipe(reference);

    const FilterPolicyExactMatch policy(&rig.oven, &rig.errors);
    const Recipe recipe = RecipeText::recipe(candidate, name);
    QCOMPARE(policy.accept(recipe, manager, running, cooking), accepted);
}

void TestPolicies::stepCompatibility_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<bool>("compatible");

    // With no steps there is nothing to disagree with, so any step fits.
    QTest::newRow("a recipe without steps") << "combi 16000 60" << "" << true;
    QTest::newRow("every step of the same climate, other times")
        << "combi 16000 60 humidity 2" << "combi 16000 600 humidity 2; combi 16000 ctc 6500 humidity 2" << true;
    // The first step matches and the second does not: one mismatch is enough to refuse the whole
    // recipe.
    QTest::newRow("one step of another humidity")
        << "combi 16000 60 humidity 2" << "combi 16000 600 humidity 2; combi 16000 600 humidity 3" << false;
    QTest::newRow("another temperature") << "combi 16000 60" << "combi 16500 60" << false;
    QTest::newRow("another algorithm") << "combi 16000 60" << "convection 16000 60" << false;
    // A target of 6500 is not held against a step that ends after 600 s; the next row sets 6500
    // against 7000 and is refused.
    QTest::newRow("core targets count only between core-temperature steps")
        << "combi 16000 ctc 6500" << "combi 16000 600" << true;
    QTest::newRow("different core targets") << "combi 16000 ctc 6500" << "combi 16000 ctc 7000" << false;
}

void TestPolicies::stepCompatibility()
{
    QFETCH(QString, step);
    QFETCH(QString, recipe);
    QFETCH(bool, compatible);

    ExecutorRig rig;
    const FilterPolicyExactMatch policy(&rig.oven, &rig.errors);
    QCOMPARE(policy.isStepCompatible(*RecipeText::step(step), RecipeText::recipe(recipe)), compatible);

    // The extras word counts too.
    auto other = RecipeText::step(step);
    other->getExtrasDetails().setEco(true);
    // Asked only where the plain step was compatible, so that eco alone can turn the answer. A
    // recipe without steps is left out because it has nothing to compare eco with.
    if (compatible && !recipe.isEmpty())
        QVERIFY(!policy.isStepCompatible(*other, RecipeText::recipe(recipe)));
}

void TestPolicies::manualPrepareStep()
{
    // The arguments are algorithm, temperature and holding time, in the order in which the
    // expected step below takes them.
    ManualPreparePolicy policy(3, 19000, 5);
    QCOMPARE(policy.getTemperature(), 19000);
    const QSharedPointer<Step> step = policy.getPrepareStep();
    QVERIFY(step);
    Step expected(3);
    expected.setTemperature(19000);
    expected.setTime(5);
    // The fan speed is not passed in; the policy sets 1 itself, and it stays 1 after the setters
    // below.
    expected.setFanSpeed(1);
    // Compares the steps by value; comparing the pointers would fail for two separate objects.
    QVERIFY(*step == expected);

    // Each call makes a new step from the values set now.
    policy.setAlgo(2);
    policy.setTemperature(16000);
    policy.setHoldingTime(0);
    const QSharedPointer<Step> next = policy.getPrepareStep();
    QVERIFY(next != step);
    QCOMPARE(next->getAlgo(), 2);
    QCOMPARE(next->getTemperature(), 16000);
    // A holding time of 0 is taken as it is and does not fall back to the earlier 5.
    QCOMPARE(next->getTime(), 0);
    QCOMPARE(next->getFanSpeed(), 1);
    // The step handed out first keeps its algorithm, so later setters do not reach a step a caller
    // already holds.
    QCOMPARE(step->getAlgo(), 3);
}

KAVREL_TEST_GUILESS_MAIN(TestPolicies)
#include "tst_policies.moc"
