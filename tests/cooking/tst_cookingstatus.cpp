// The cooking status the page shows (the pre-step decision and its
// signals), the step list with its model over the real manual-cooking
// manager, and the extras word split for step lists.

#include "ManualCookingRig.h"
#include "RecipeText.h"
#include "TestRegistry.h"

#include "cooking/CookingStatusValues.h"
#include "cooking/ExtrasInterpreter.h"
#include "cooking/RecipeModel.h"
#include "cooking/StepListViewController.h"

#include <QAbstractItemModelTester>

// Checks the values behind the cooking page by driving real objects and comparing what they
// report. The tests share no state, since each builds its own status, interpreter or rig. Signals
// are logged as strings into one list, so the expected lists fix their order and number as well as
// their values. The step list tests set a recipe on the rig's manager, then either call the
// manager or emit the controller's click signals as a view would, and read the result back through
// the model, the controller or the manager's recipe.
class TestCookingStatus : public QObject
{
    Q_OBJECT
private slots:
    void prestepDecision_data();
    void prestepDecision();
    void prestepSignals();
    void valueSignals();
    void modelFollowsTheRecipe();
    void modelRoles();
    void stepListClicks();
    void extrasInterpreter_data();
    void extrasInterpreter();
};

// Qt Test runs prestepDecision() once for each row here. The columns are fetched by name, so a
// renamed or retyped column must change in the QFETCH lines too.
void TestCookingStatus::prestepDecision_data()
{
    QTest::addColumn<int>("chamber");
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<int>("cooking");
    QTest::addColumn<bool>("preheatAvailable");
    QTest::addColumn<bool>("cooldownAvailable");
    QTest::addColumn<bool>("preheat");
    QTest::addColumn<bool>("cooldown");

    // The limit is exclusive: 5000 - 2000 is exactly the tolerance of 3000 and asks for nothing,
    // while 5001 in the next row asks for a preheat. The two rows after that mirror it: 9000 -
    // 5999 = 3001 asks for a cool-down, 9000 - 6000 = 3000 does not.
    QTest::newRow("within the tolerance above") << 2000 << 3000 << 5000 << true << true << false << false;
    QTest::newRow("past the tolerance above: preheat") << 2000 << 3000 << 5001 << true << true << true << false;
    QTest::newRow("past the tolerance below: cool-down") << 9000 << 3000 << 5999 << true << true << false << true;
    QTest::newRow("within the tolerance below") << 9000 << 3000 << 6000 << true << true << false << false;
    // The gap of 18000 is far past the tolerance, so only the missing preheat keeps the answer at
    // no. The next row does the same for a gap of 22000 the other way.
    QTest::newRow("no preheat offered") << 2000 << 3000 << 20000 << false << true << false << false;
    QTest::newRow("no cool-down offered") << 25000 << 3000 << 3000 << true << false << false << false;
    // The gap of 600 passes a tolerance of 500 but would stay within the 3000 of the other rows,
    // so this fails if the tolerance that was set is ignored.
    QTest::newRow("a narrow tolerance") << 17000 << 500 << 17600 << true << true << true << false;
}

void TestCookingStatus::prestepDecision()
{
    QFETCH(int, chamber);
    QFETCH(int, tolerance);
    QFETCH(int, cooking);
    QFETCH(bool, preheatAvailable);
    QFETCH(bool, cooldownAvailable);
    QFETCH(bool, preheat);
    QFETCH(bool, cooldown);
    CookingStatusValues status;
    status.setPreheatAvailable(preheatAvailable);
    status.setCooldownAvailable(cooldownAvailable);
    status.setTemperatureTolerance(tolerance);
    status.setChamberTemperature(chamber);
    status.setCookingTemperature(cooking);
    QCOMPARE(status.getNeedsPreheat(), preheat);
    QCOMPARE(status.getNeedsCooldown(), cooldown);
}

// Tolerance and availability keep their defaults here, so the expected log also depends on those:
// both pre-steps offered, and a tolerance below 7000.
void TestCookingStatus::prestepSignals()
{
    CookingStatusValues status;
    QStringList log;
    connect(&status, &CookingStatusValues::needsPreheatChanged, [&](int on) { log << QStringLiteral("preheat %1").arg(on); });
    connect(&status, &CookingStatusValues::needsCooldownChanged, [&](int on) { log << QStringLiteral("cooldown %1").arg(on); });
    status.setChamberTemperature(2000);
    status.setCookingTemperature(18000);
    // Two setters give a single pair of signals. A change of the decision announces both values,
    // even the one that is 0.
    QCOMPARE(log, QStringList({"preheat 1", "cooldown 0"}));
    log.clear();
    // From preheat straight to cool-down: both announced, preheat first.
    status.setChamberTemperature(25000);
    QCOMPARE(log, QStringList({"preheat 0", "cooldown 1"}));
    log.clear();
    // It follows the chamber during cooking as well.
    status.setChamberTemperature(18000);
    QCOMPARE(log, QStringList({"preheat 0", "cooldown 0"}));
}

// Shows which setters stay silent on an unchanged value and which do not, and what one setter
// changes besides its own value.
void TestCookingStatus::valueSignals()
{
    CookingStatusValues status;
    QStringList log;
    connect(&status, &CookingStatusValues::temperatureReachedChanged,
            [&](bool on) { log << QStringLiteral("reached %1").arg(on); });
    connect(&status, &CookingStatusValues::prepareTemperatureChanged,
            [&](int t) { log << QStringLiteral("prepare %1").arg(t); });
    connect(&status, &CookingStatusValues::currentCookingStepChanged,
            [&](int step) { log << QStringLiteral("step %1").arg(step); });
    connect(&status, &CookingStatusValues::cookingProgressInPercentChanged,
            [&](float p) { log << QStringLiteral("progress %1").arg(double(p)); });

    status.setTemperatureReached(true);
    status.setPrepareTemperature(18000);
    status.setPrepareTemperature(18000);
    // A new prepare temperature takes back "reached" before it announces itself, so a listener
    // never sees the new target still marked as reached. Setting 18000 a second time adds nothing.
    QCOMPARE(log, QStringList({"reached 1", "reached 0", "prepare 18000"}));
    log.clear();

    status.setIsSmokerRecipe(false);
    status.setIsSmokerRecipe(false);
    // Setting the smoker flag announces step 0 on each call, even when the flag keeps its value.
    QCOMPARE(log, QStringList({"step 0", "step 0"}));
    log.clear();

    status.setCookingProgressInPercent(0.5f);
    status.setCookingProgressInPercent(0.500005f);
    status.setCookingProgressInPercent(0.501f);
    // A progress step of 0.000005 is swallowed and one of about 0.001 is announced. The log would
    // show the small step, as arg() prints six significant digits.
    QCOMPARE(log, QStringList({"progress 0.5", "progress 0.501"}));
}

void TestCookingStatus::modelFollowsTheRecipe()
{
    ManualCookingRig rig;
    StepListViewController controller(&rig.manager);
    auto* model = qobject_cast<RecipeModel*>(controller.getModel());
    QVERIFY(model);
    // Stays alive for the whole test and checks the model's consistency whenever the model signals
    // a change; a violation fails the test. It has to exist before the first recipe is set to see
    // that reset.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(model, &RecipeModel::changed);

    Recipe recipe = RecipeText::recipe(QStringLiteral("steam 10000 60; combi 15000 120; convection 18000 ctc 6500"));
    rig.manager.setRecipe(&recipe);
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->getNumOfSteps(), 3);
    QCOMPARE(model->getRecipeName(), QStringLiteral("Test recipe"));
    QVERIFY(!resets.isEmpty());
    QVERIFY(!changed.isEmpty());

    resets.clear();
    rig.manager.selectStep(3);
    // Moving on from the last step appends a new one, hence four rows.
    rig.manager.selectNextStep();
    QCOMPARE(model->rowCount(), 4);
    QVERIFY(!resets.isEmpty());
    // The manager counts steps from 1, the model and the click signals count rows from 0. Step 2
    // is row 1, and the inserted step lands right after it, in row 2, with algo 0.
    rig.manager.selectStep(2);
    rig.manager.insertNewStep();
    QCOMPARE(model->rowCount(), 5);
    QCOMPARE(model->index(2).data(RecipeModel::AlgoRole).toInt(), 0);
    // By algo the first four rows are 1, 2, 0, 3. Moving row 0 down gives 2, 1, 0, 3, and moving
    // row 3 up then gives 2, 1, 3, 0.
    emit controller.moveStepDownClicked(0);
    QCOMPARE(model->index(1).data(RecipeModel::AlgoRole).toInt(), 1);
    emit controller.moveStepUpClicked(3);
    QCOMPARE(model->index(2).data(RecipeModel::AlgoRole).toInt(), 3);
    // The last row goes first: deleting row 0 before it would leave only rows 0 to 3, and row 4
    // would no longer exist.
    emit controller.deleteStepClicked(4);
    emit controller.deleteStepClicked(0);
    QCOMPARE(model->rowCount(), 3);
    rig.manager.setNewRecipe();
    QCOMPARE(model->rowCount(), 1);
}

void TestCookingStatus::modelRoles()
{
    ManualCookingRig rig;
    StepListViewController controller(&rig.manager);
    RecipeModel* model = controller.getRecipeModel();
    Recipe recipe = RecipeText::recipe(QStringLiteral("combi 15000 endless humidity 2; convection 18000 ctc 6500; steam 9000 300"));
    Step::Extras extras;
    extras.setLowTemperatureLevel(2);
    extras.setEco(true);
    recipe.getStep(0)->setExtras(extras);
    rig.manager.setRecipe(&recipe);

    const QHash<int, QByteArray> names = model->roleNames();
    // The roles run without a gap from 256, which is Qt::UserRole, to 269. A role added or moved
    // in between shifts the numbers checked here.
    QCOMPARE(names.size(), 14);
    QCOMPARE(names.value(256), QByteArray("algo"));
    QCOMPARE(names.value(269), QByteArray("hotSmoke"));

    const QModelIndex endless = model->index(0);
    // An endless step counts as a CTC step here although its text gives no core temperature; row
    // 2, with a time, does not.
    QCOMPARE(endless.data(RecipeModel::IsCtcRole), QVariant(true));
    // The extras roles give the flag's bit in the extras word, not a bool or a level: level 2
    // reads as 0x400, and an extra that is off reads as a valid 0.
    QCOMPARE(endless.data(RecipeModel::LowTemperatureRole), QVariant(0x400));
    QCOMPARE(endless.data(RecipeModel::EcoRole), QVariant(0x80));
    QCOMPARE(endless.data(RecipeModel::DeltaTRole), QVariant(0));
    QCOMPARE(endless.data(RecipeModel::HumidificationSettingsRole), QVariant(2));
    QVERIFY(!endless.data(RecipeModel::AlgoStopRole).isValid());
    QCOMPARE(model->index(1).data(RecipeModel::IsCtcRole), QVariant(true));
    QCOMPARE(model->index(1).data(RecipeModel::CtcRole), QVariant(6500));
    QCOMPARE(model->index(2).data(RecipeModel::IsCtcRole), QVariant(false));
    QCOMPARE(model->index(2).data(RecipeModel::TimeRole), QVariant(300));
    // The recipe text names no fan speed for this step, so 4 is the default.
    QCOMPARE(model->index(2).data(RecipeModel::FanSpeedRole), QVariant(4));
    QVERIFY(!model->index(2).data(Qt::DisplayRole).isValid());
    QVERIFY(!model->data(model->index(7), RecipeModel::AlgoRole).isValid());
}

void TestCookingStatus::stepListClicks()
{
    ManualCookingRig rig;
    StepListViewController controller(&rig.manager);
    Recipe recipe = RecipeText::recipe(QStringLiteral("steam 10000 60; combi 15000 120; convection 18000 300"));
    rig.manager.setRecipe(&recipe);
    QSignalSpy position(&controller, &StepListViewController::currentStepIndexChanged);
    QSignalSpy rows(controller.getRecipeModel(), &QAbstractItemModel::dataChanged);

    emit controller.selectStepClicked(2);
    // Row 2 is step 3: the controller reports its position counted from 1.
    QCOMPARE(controller.getCurrentStepIndex(), 3);
    QCOMPARE(position.last().first().toInt(), 3);

    emit controller.moveStepUpClicked(0);
    // The first row cannot move up, so the click changes neither the model nor the recipe. The
    // empty spy also shows that selecting a step sends no dataChanged.
    QCOMPARE(rows.size(), 0);
    QCOMPARE(rig.manager.getRecipe()->getStep(0)->getAlgo(), 1);

    emit controller.moveStepDownClicked(1);
    QCOMPARE(rig.manager.getRecipe()->getStep(2)->getAlgo(), 2);
    // The selection stays with the position, not with the step: step 3 is now the combi step that
    // moved down. The swap reaches the view as one dataChanged over rows 1 to 2.
    QCOMPARE(controller.getCurrentStepIndex(), 3);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().at(0).toModelIndex().row(), 1);
    QCOMPARE(rows.first().at(1).toModelIndex().row(), 2);
}

void TestCookingStatus::extrasInterpreter_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<QString>("shown");

    QTest::newRow("nothing") << 0 << "";
    QTest::newRow("0x2013") << 0x2013 << "reducedPower greaseSeparation deltaT";
    // Three bits are set but two names come out: 0x40000 adds no name of its own beside 0x400 and
    // 0x80.
    QTest::newRow("levels count by their base bit") << (0x400 | 0x40000 | 0x80) << "lowTemperature eco";
    QTest::newRow("a second level alone is no flag") << 0x100000 << "";
    QTest::newRow("hot smoker") << 0x400000 << "hotSmoker";
}

void TestCookingStatus::extrasInterpreter()
{
    QFETCH(int, word);
    QFETCH(QString, shown);
    ExtrasInterpreter interpreter;
    QSignalSpy changed(&interpreter, &ExtrasInterpreter::extrasChanged);
    interpreter.setExtras(word);
    interpreter.setExtras(word);
    // The second identical call must stay silent. The word 0 equals the initial value, so it gives
    // no signal at all.
    QCOMPARE(changed.size(), word == 0 ? 0 : 1);
    QStringList on;
    // The order of this list sets the order of the words in the "shown" column. The properties are
    // looked up by name at run time, so a renamed one would read as false instead of failing to
    // compile.
    for (const char* name : {"reducedPower", "greaseSeparation", "lowTemperature", "eco", "deltaT", "hotSmoker"}) {
        if (interpreter.property(name).toBool())
            on << QLatin1String(name);
    }
    QCOMPARE(on.join(QLatin1Char(' ')), shown);
}

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included below.
KAVREL_TEST_MAIN(TestCookingStatus)
#include "tst_cookingstatus.moc"
