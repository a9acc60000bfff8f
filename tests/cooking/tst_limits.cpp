// Set-point limits per algorithm narrowed by the board's ranges, clamping of
// steps and step values, step validity, and what the board's error limits
// let run.

#include "LimitsRig.h"
#include "TestRegistry.h"

#include "cookbook/Recipe.h"
#include "cooking/CookingPermissions.h"
#include "cooking/CookingStepValues.h"
#include "cooking/RecipeValidator.h"

namespace {

// A step ends either by time or by core target: a non-zero ctc sets the time to 0, otherwise it is
// 600. makeStep(1, 10000) is a timed step, while makeStep(3, 18000, 6500) has time 0 and a target
// of 65 C. Temperatures and targets are hundredths of a degree.
QSharedPointer<Step> makeStep(int algo, int temperature, int ctc = 0, int humidification = 0, int addMoisture = 0)
{
    auto step = QSharedPointer<Step>::create(algo);
    step->setTemperature(temperature);
    step->setTime(ctc ? 0 : 600);
    step->setCTC(ctc);
    step->setHumidificationSettings(humidification);
    step->setAddMoisture(addMoisture);
    return step;
}

} // namespace

// Each slot ending in _data fills a table, and QtTest runs the slot of the same name once per row.
// Rows are fetched by column name, so the names and types in QFETCH have to match addColumn. Each
// run builds its own LimitsRig, so no board range, lock or error carries over to the next row.
class TestLimits : public QObject
{
    Q_OBJECT

private slots:
    void bounds_data();
    void bounds();
    void limitTemperature_data();
    void limitTemperature();
    void limitCtc_data();
    void limitCtc();
    void stepValidity_data();
    void stepValidity();
    void recipeValidity();
    void stepAllowedByLimits_data();
    void stepAllowedByLimits();
    void recipeAllowedByLimits();
};

// The expected bounds are the narrower of the algorithm's own range and the board's. With an open
// board steam gives 3000 to 13000, so the 12000 of the first row can come only from the board
// text.
void TestLimits::bounds_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("algo");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");

    QTest::newRow("steam, board range 30-120 C") << "steam=3000-12000" << 1 << 3000 << 12000;
    QTest::newRow("steam, board range open") << "" << 1 << 3000 << 13000;
    QTest::newRow("hot-smoke steam uses the steam row") << "steam=5000-12000" << 11 << 5000 << 12000;
    QTest::newRow("hot-smoke combi uses the combi range") << "combi=5000-20000" << 12 << 5000 << 20000;
    // Narrowing works in both directions: the board would permit 30000 here, but the algorithm's
    // own maximum of 25000 is lower and wins.
    QTest::newRow("convection above the row is cut to 250 C") << "convection=3000-30000" << 13 << 3000 << 25000;
    QTest::newRow("retherm") << "retherm=12000-16000" << 5 << 12000 << 16000;
    QTest::newRow("smoke is always 40 C") << "" << 7 << 4000 << 4000;
    QTest::newRow("no algorithm") << "" << 0 << 0 << 0;
    QTest::newRow("message step") << "" << 9 << 0 << 0;
    QTest::newRow("smoke-mode selection has no row") << "" << 14 << 0 << 0;
    // A lock shows as a minimum above the maximum, 65535 against 13000, so no temperature fits.
    // Code that clamps to these bounds has to test for that empty range first; limitTemperature is
    // expected to leave the value as it is.
    QTest::newRow("locked steam leaves nothing") << "steam=locked" << 1 << 65535 << 13000;
}

void TestLimits::bounds()
{
    QFETCH(QString, board);
    QFETCH(int, algo);
    QFETCH(int, minimum);
    QFETCH(int, maximum);

    LimitsRig rig;
    QVERIFY(rig.setBoard(board));
    const RecipeValidator validator(rig.errors);
    QCOMPARE(validator.getMinTemperature(algo), minimum);
    QCOMPARE(validator.getMaxTemperature(algo), maximum);
}

void TestLimits::limitTemperature_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("algo");
    QTest::addColumn<bool>("hotSmoker");
    QTest::addColumn<int>("temperature");
    QTest::addColumn<int>("expected");

    // Minimum and maximum are both 4000 for smoke, so clamping moves a value to 4000 from either
    // side.
    QTest::newRow("smoke moves up to 40 C") << "" << 7 << false << 2000 << 4000;
    QTest::newRow("smoke moves down to 40 C") << "" << 7 << false << 18000 << 4000;
    QTest::newRow("steam above 130 C") << "" << 1 << false << 15000 << 13000;
    QTest::newRow("steam below 30 C") << "" << 1 << false << 2000 << 3000;
    QTest::newRow("steam inside stays") << "" << 1 << false << 9000 << 9000;
    QTest::newRow("steam above the board's 120 C") << "steam=3000-12000" << 1 << false << 12500 << 12000;
    // The hot-smoker flag alone lowers the ceiling: the same 23000 becomes 20000 with the flag and
    // stays 23000 without it.
    QTest::newRow("combi with hot smoker at most 200 C") << "" << 2 << true << 23000 << 20000;
    QTest::newRow("combi without hot smoker stays") << "" << 2 << false << 23000 << 23000;
    // The flag does not replace the board's maximum. Where both apply the lower ceiling wins, here
    // the board's 15000.
    QTest::newRow("hot smoker under a lower board maximum") << "convection=3000-15000" << 3 << true << 18000 << 15000;
    QTest::newRow("message step clamps to 0") << "" << 9 << false << 5000 << 0;
    // The locked range is empty, so there is no nearest permitted value. The temperature is kept,
    // and it is left to the permission check to refuse the step.
    QTest::newRow("locked steam leaves the temperature") << "steam=locked" << 1 << false << 10000 << 10000;
    QTest::newRow("locked combi leaves the temperature") << "combi=locked" << 2 << false << 31000 << 31000;
}

void TestLimits::limitTemperature()
{
    QFETCH(QString, board);
    QFETCH(int, algo);
    QFETCH(bool, hotSmoker);
    QFETCH(int, temperature);
    QFETCH(int, expected);

    LimitsRig rig;
    QVERIFY(rig.setBoard(board));
    const RecipeValidator validator(rig.errors);

    Step step(algo);
    step.setTemperature(temperature);
    step.getExtrasDetails().setHotSmoker(hotSmoker);
    validator.limitTemperature(step);
    QCOMPARE(step.getTemperature(), expected);

    // The step values clamp the same way, with their own hot-smoker flag.
    CookingStepValues values;
    // The table holds plain ints because Step takes one, while the step values take the enum. Both
    // overloads get the same input and must give the same result.
    values.setAlgo(static_cast<CookingEnums::Algo>(algo));
    values.setExtraHotSmoker(hotSmoker);
    values.setTemperature(temperature);
    validator.limitTemperature(values);
    QCOMPARE(values.getTemperature(), expected);
}

void TestLimits::limitCtc_data()
{
    QTest::addColumn<int>("algo");
    QTest::addColumn<int>("ctc");
    QTest::addColumn<int>("expected");

    // Without a core probe the target is removed, not moved into a range: 6000 would lie within
    // 2000 to 9900, yet the result is 0.
    QTest::newRow("smoke has no core probe") << 7 << 6000 << 0;
    QTest::newRow("no algorithm has no core probe") << 0 << 5000 << 0;
    QTest::newRow("steam below 20 C") << 1 << 1500 << 2000;
    QTest::newRow("steam above 99 C") << 1 << 10000 << 9900;
    QTest::newRow("combi inside stays") << 2 << 6500 << 6500;
    // Zero means no target and is exempt from the lower bound. Raised to 2000 it would turn a
    // timed step into one that waits for the core.
    QTest::newRow("no target stays none") << 3 << 0 << 0;
    QTest::newRow("hot-smoke convection uses the convection row") << 13 << 500 << 2000;
}

void TestLimits::limitCtc()
{
    QFETCH(int, algo);
    QFETCH(int, ctc);
    QFETCH(int, expected);

    LimitsRig rig;
    const RecipeValidator validator(rig.errors);
    CookingStepValues values;
    values.setAlgo(static_cast<CookingEnums::Algo>(algo));
    values.setCtc(ctc);
    validator.limitCtc(values);
    QCOMPARE(values.getCtc(), expected);
}

void TestLimits::stepValidity_data()
{
    QTest::addColumn<int>("algo");
    QTest::addColumn<int>("temperature");
    QTest::addColumn<int>("ctc");
    QTest::addColumn<bool>("valid");

    // Validity is looser than clamping here: limitCtc sets this same target of 6000 to 0 for
    // smoke, but a step that carries it still counts as valid.
    QTest::newRow("smoke with a core target: the probe column is not asked") << 7 << 4000 << 6000 << true;
    QTest::newRow("message step with a temperature") << 9 << 5000 << 0 << false;
    QTest::newRow("message step without") << 9 << 0 << 0 << true;
    QTest::newRow("steam above 130 C") << 1 << 14000 << 0 << false;
    // The upper bound is inclusive, so 13000 passes while 14000 in the row before fails.
    QTest::newRow("steam at 130 C") << 1 << 13000 << 0 << true;
    QTest::newRow("core target below 20 C") << 1 << 10000 << 1000 << false;
    QTest::newRow("convection at the top, target at the top") << 3 << 25000 << 9900 << true;
    QTest::newRow("convection below 30 C") << 3 << 2999 << 0 << false;
    // The test sets the board to retherm=12000-16000, and 20000 lies outside that. The step is
    // valid all the same, because isStepValid looks at the algorithm's own range; the board's
    // range is the business of isStepAllowedByLimits.
    QTest::newRow("the board's ranges are not asked") << 4 << 20000 << 0 << true;
}

void TestLimits::stepValidity()
{
    QFETCH(int, algo);
    QFETCH(int, temperature);
    QFETCH(int, ctc);
    QFETCH(bool, valid);

    LimitsRig rig;
    QVERIFY(rig.setBoard(QStringLiteral("retherm=12000-16000")));
    const RecipeValidator validator(rig.errors);
    const QSharedPointer<Step> step = makeStep(algo, temperature, ctc);
    QCOMPARE(validator.isStepValid(*step), valid);

    CookingStepValues values;
    // The values are loaded from the step just checked, so a difference between the two
    // isStepValid overloads shows up as a failure of this second comparison.
    values.loadFromStep(*step);
    QCOMPARE(validator.isStepValid(values), valid);
}

void TestLimits::recipeValidity()
{
    LimitsRig rig;
    const RecipeValidator validator(rig.errors);
    Recipe recipe;
    // A recipe without steps is not valid, although isRecipeAllowedByLimits accepts one as long as
    // no error affects cooking.
    QVERIFY(!validator.isRecipeValid(recipe));
    recipe.addStep(makeStep(1, 10000));
    recipe.addStep(makeStep(3, 18000, 6500));
    QVERIFY(validator.isRecipeValid(recipe));
    // One bad step is enough: 14000 is above steam's 13000, and the two good steps before it do
    // not save the recipe.
    recipe.addStep(makeStep(1, 14000));
    QVERIFY(!validator.isRecipeValid(recipe));
}

void TestLimits::stepAllowedByLimits_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("algo");
    QTest::addColumn<int>("temperature");
    QTest::addColumn<int>("ctc");
    QTest::addColumn<int>("humidification");
    QTest::addColumn<int>("addMoisture");
    QTest::addColumn<bool>("allowed");

    QTest::newRow("steam 120 C while steam is locked") << "steam=locked" << 1 << 12000 << 0 << 0 << 0 << false;
    QTest::newRow("steam 120 C") << "steam=3000-13000" << 1 << 12000 << 0 << 0 << 0 << true;
    QTest::newRow("steam at the board's upper end") << "steam=3000-13000" << 1 << 13000 << 0 << 0 << 0 << true;
    QTest::newRow("steam above the board's range") << "steam=3000-13000" << 1 << 13500 << 0 << 0 << 0 << false;
    // Humidification is checked against a different feature per algorithm: nebrovar for combi,
    // vellicor for convection. Added moisture in convection is checked against tormelo. A lock
    // matters only if the step uses the feature, so level 0 passes.
    QTest::newRow("combi humidity level 2 while locked") << "nebrovar=locked" << 2 << 16000 << 0 << 2 << 0 << false;
    QTest::newRow("combi humidity level 0 while locked") << "nebrovar=locked" << 2 << 16000 << 0 << 0 << 0 << true;
    QTest::newRow("convection baking level while locked") << "tormelo=locked" << 3 << 16000 << 0 << 0 << 1 << false;
    QTest::newRow("convection crisping level while locked") << "vellicor=locked" << 3 << 16000 << 0 << 1 << 0 << false;
    QTest::newRow("convection without features while both locked")
        << "tormelo=locked vellicor=locked" << 3 << 16000 << 0 << 0 << 0 << true;
    QTest::newRow("core target while the probe is unavailable") << "ctc=locked" << 1 << 9000 << 6500 << 0 << 0 << false;
    QTest::newRow("core target while the probe is there") << "" << 1 << 9000 << 6500 << 0 << 0 << true;
    // Algorithms 4, 5 and 6 share the one retherm range, which is why the three retherm rows each
    // use a different one.
    QTest::newRow("retherm inside") << "retherm=12000-16000" << 4 << 14000 << 0 << 0 << 0 << true;
    QTest::newRow("retherm outside") << "retherm=12000-16000" << 6 << 17000 << 0 << 0 << 0 << false;
    QTest::newRow("retherm locked") << "retherm=locked" << 5 << 14000 << 0 << 0 << 0 << false;
    QTest::newRow("smoke at 40 C") << "" << 7 << 4000 << 0 << 0 << 0 << true;
    QTest::newRow("smoke at another temperature") << "" << 7 << 5000 << 0 << 0 << 0 << false;
    QTest::newRow("smoke while the smoker is locked") << "smoker=locked" << 7 << 4000 << 0 << 0 << 0 << false;
    QTest::newRow("message step asks nothing") << "steam=locked combi=locked" << 9 << 0 << 0 << 0 << 0 << true;
    // Algorithm 0 is passed before its temperature is looked at, otherwise 99999 would be refused.
    QTest::newRow("empty step asks nothing") << "" << 0 << 99999 << 0 << 0 << 0 << true;
}

void TestLimits::stepAllowedByLimits()
{
    QFETCH(QString, board);
    QFETCH(int, algo);
    QFETCH(int, temperature);
    QFETCH(int, ctc);
    QFETCH(int, humidification);
    QFETCH(int, addMoisture);
    QFETCH(bool, allowed);

    LimitsRig rig;
    QVERIFY(rig.setBoard(board));
    QCOMPARE(isStepAllowedByLimits(*makeStep(algo, temperature, ctc, humidification, addMoisture), rig.errors.getLimits()),
             allowed);
}

void TestLimits::recipeAllowedByLimits()
{
    LimitsRig rig;
    QVERIFY(rig.setBoard(QStringLiteral("steam=3000-13000")));
    // The limits are held by reference on purpose: the checks after raiseCookingError() use this
    // same name and expect the new answer. A copy taken here would still hold the earlier limits.
    const ErrorLimits& limits = rig.errors.getLimits();

    Recipe recipe;
    QVERIFY2(isRecipeAllowedByLimits(recipe, limits), "a recipe without steps");
    recipe.addStep(makeStep(1, 10000));
    recipe.addStep(makeStep(3, 18000));
    QVERIFY(isRecipeAllowedByLimits(recipe, limits));
    recipe.addStep(makeStep(1, 14000));
    QVERIFY2(!isRecipeAllowedByLimits(recipe, limits), "one step outside the range");

    // An error that affects cooking forbids every recipe, the empty one too;
    // an error without a limiter forbids nothing.
    recipe.removeStep(2);
    rig.errors.createError(17, 1, 2, 3);
    QVERIFY(isRecipeAllowedByLimits(recipe, limits));
    rig.raiseCookingError();
    QVERIFY(!isRecipeAllowedByLimits(recipe, limits));
    QVERIFY(!isRecipeAllowedByLimits(Recipe(), limits));
    QVERIFY(!RecipeValidator(rig.errors).isRecipeValid(Recipe()));
}

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included after it;
// without that the test does not link.
KAVREL_TEST_GUILESS_MAIN(TestLimits)
#include "tst_limits.moc"
