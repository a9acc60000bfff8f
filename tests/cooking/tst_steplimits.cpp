// Step values outside what a cook can enter: a cookbook file's out-of-range
// fan and feature levels are shown clamped and reach the board clamped
// (manual cooking over the executor and a recording link, the recipe read
// from a real cookbook file), every value of a step is clamped before it is
// sent, and the demo's sample cookbook holds only values a cook can enter.

#include "ManualCookingRig.h"
#include "RecipeText.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"

#include "SampleCookbook.h"
#include "cookbook/Cookbook.h"
#include "cookbook/SQLiteCookbookImportExport.h"
#include "cookbook/StepFactory.h"
#include "cooking/CookingStepValues.h"
#include "cooking/SetCookingProcessConverter.h"
#include "cooking/StepLimits.h"

// Qt Test runs a slot once per row of the slot with the same name plus _data, so both names of a
// pair must change together. Slots without such a partner run once.
class TestStepLimits : public QObject
{
    Q_OBJECT
private slots:
    void withinAndClamped_data();
    void withinAndClamped();
    void names();
    void coreTargetAsSent_data();
    void coreTargetAsSent();
    void fileValuesShownAndSentClamped_data();
    void fileValuesShownAndSentClamped();
    void sampleCookbookHoldsWhatACookEnters();
};

namespace {

// "algo temperature time ctc fan humidity moisture extras"
QString valuesOf(const Step& step)
{
    // The order of the getters is the order of the numbers in the expected strings, so both must
    // change together. One string lets a single compare cover all eight values and print both
    // lists when it fails.
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
        .arg(step.getAlgo()).arg(step.getTemperature()).arg(step.getTime()).arg(step.getCTC())
        .arg(step.getFanSpeed()).arg(step.getHumidificationSettings()).arg(step.getAddMoisture()).arg(step.getExtras());
}

} // namespace

// Temperatures and core targets are in hundredths of a degree, so 130 C is 13000. Most limits are
// tested by neighbouring values: 13000 is within and stays, 13001 is not and comes back as 13000.
void TestStepLimits::withinAndClamped_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("extras");
    QTest::addColumn<bool>("within");
    // The values after clamping ("algo temperature time ctc fan humidity
    // moisture extras").
    QTest::addColumn<QString>("clamped");

    // With this extra the upper limit of combi drops from 250 C to 200 C: 20100 is refused here
    // and cut to 20000, although a plain combi step may go up to 25000.
    const int hotSmoker = Step::Extras::HotSmoker | Step::Extras::Always;
    QTest::newRow("steam at 130 C") << "steam 13000 600" << 0 << true << "1 13000 600 0 4 0 0 1";
    QTest::newRow("steam above 130 C") << "steam 13001 600" << 0 << false << "1 13000 600 0 4 0 0 1";
    QTest::newRow("convection below 30 C") << "convection 2999 600" << 0 << false << "3 3000 600 0 4 0 0 1";
    QTest::newRow("combi at 250 C") << "combi 25000 600" << 0 << true << "2 25000 600 0 4 0 0 1";
    QTest::newRow("combi above 250 C") << "combi 25001 600" << 0 << false << "2 25000 600 0 4 0 0 1";
    QTest::newRow("hot smoker above 200 C") << "combi 20100 600" << hotSmoker << false
                                            << QStringLiteral("2 20000 600 0 4 0 0 %1").arg(hotSmoker);
    QTest::newRow("smoke at 40 C") << "smoke 4000 600" << 0 << true << "7 4000 600 0 4 0 0 1";
    // Clamping does not remove the core target: 6000 is still there afterwards, although the step
    // was refused because of it. A clamped step is therefore not certain to be within. The unknown
    // extras bit and the message step with a temperature behave the same way.
    QTest::newRow("core target on smoke: no probe there") << "smoke 4000 ctc 6000" << 0 << false
                                                          << "7 4000 0 6000 4 0 0 1";
    QTest::newRow("core target at its ends") << "steam 10000 ctc 2000" << 0 << true << "1 10000 0 2000 4 0 0 1";
    QTest::newRow("core target below 20 C") << "steam 10000 ctc 1999" << 0 << false << "1 10000 0 2000 4 0 0 1";
    QTest::newRow("core target above 99 C") << "combi 16000 ctc 9901" << 0 << false << "2 16000 0 9900 4 0 0 1";
    QTest::newRow("endless") << "steam 10000 endless" << 0 << true << "1 10000 0 0 4 0 0 1";
    QTest::newRow("a whole day") << "steam 10000 86399" << 0 << true << "1 10000 86399 0 4 0 0 1";
    QTest::newRow("more than a day") << "steam 10000 86400" << 0 << false << "1 10000 86399 0 4 0 0 1";
    // A negative time becomes 0, which gives the same eight values as the endless step above.
    QTest::newRow("negative time") << "steam 10000 -5" << 0 << false << "1 10000 0 0 4 0 0 1";
    // Fan 0 is a valid value of its own and must not be raised to 1. Values below it go to the
    // lowest real level instead, so -1 ends as 1 and not as 0.
    QTest::newRow("fan not chosen") << "steam 10000 60 fan 0" << 0 << true << "1 10000 60 0 0 0 0 1";
    QTest::newRow("fan 5") << "steam 10000 60 fan 5" << 0 << true << "1 10000 60 0 5 0 0 1";
    QTest::newRow("fan 100") << "steam 10000 60 fan 100" << 0 << false << "1 10000 60 0 5 0 0 1";
    QTest::newRow("fan below 0") << "steam 10000 60 fan -1" << 0 << false << "1 10000 60 0 1 0 0 1";
    QTest::newRow("levels at 5") << "convection 18000 60 humidity 5 moisture 5" << 0 << true
                                 << "3 18000 60 0 4 5 5 1";
    // Unlike the fan, these two levels have 0 as their lowest level, so -1 becomes 0 while 6
    // becomes 5.
    QTest::newRow("humidity 6, moisture -1") << "convection 18000 60 humidity 6 moisture -1" << 0 << false
                                             << "3 18000 60 0 4 5 0 1";
    // The expected text is built from the constant itself, so the row stays right when an extra is
    // added to it. The mask has to come through clamping unchanged.
    QTest::newRow("every extra the screens set")
        << "convection 18000 60" << int(StepLimits::ScreenExtras) << true
        << QStringLiteral("3 18000 60 0 4 0 0 %1").arg(int(StepLimits::ScreenExtras));
    // Bit 4 is reported but kept, and bit 1 is added: 4 becomes 5. In the rows with extras 0 the
    // same addition gives 1, yet a missing bit 1 does not count as out of range.
    QTest::newRow("an extras bit no screen sets") << "convection 18000 60" << 0x4 << false << "3 18000 60 0 4 0 0 5";
    QTest::newRow("a message step") << "none 0 60 message Turn the meat" << 0 << true << "0 0 60 0 4 0 0 1";
    QTest::newRow("a message step with a temperature") << "none 5000 60 message Turn" << 0 << false
                                                       << "0 5000 60 0 4 0 0 1";
}

void TestStepLimits::withinAndClamped()
{
    QFETCH(QString, step);
    QFETCH(int, extras);
    QFETCH(bool, within);
    QFETCH(QString, clamped);

    Step made = *RecipeText::step(step);
    // Replaces whatever extras came with the step text, also when the row says 0, so the row alone
    // decides them.
    made.setExtras(extras);
    // This has to come before the clamping, which changes the step in place.
    QCOMPARE(StepLimits::isWithin(made), within);
    StepLimits::clamp(made);
    QCOMPARE(valuesOf(made), clamped);
}

// The longest accepted name has 100 characters. A null name passes this check, so a caller that
// needs a name must test for that itself.
void TestStepLimits::names()
{
    QVERIFY(StepLimits::isNameWithin(QString(100, QLatin1Char('n'))));
    QVERIFY(!StepLimits::isNameWithin(QString(101, QLatin1Char('n'))));
    QVERIFY(StepLimits::isNameWithin(QString()));
}

void TestStepLimits::coreTargetAsSent_data()
{
    // Here the target is in degrees as a double, not in hundredths: 20.0 stands for the 2000 of
    // the step rows.
    QTest::addColumn<int>("algo");
    QTest::addColumn<double>("celsius");
    QTest::addColumn<bool>("within");

    QTest::newRow("at 20 C") << int(CookingEnums::Steam) << 20.0 << true;
    QTest::newRow("at 99 C") << int(CookingEnums::Combi) << 99.0 << true;
    QTest::newRow("between") << int(CookingEnums::ALaCarte) << 72.339 << true;
    // Values that truncate to 0 hundredths ("no core target") or into the range.
    QTest::newRow("0 C") << int(CookingEnums::Combi) << 0.0 << false;
    QTest::newRow("0.005 C") << int(CookingEnums::Combi) << 0.005 << false;
    QTest::newRow("-0.005 C") << int(CookingEnums::Combi) << -0.005 << false;
    // In hundredths this is 9900.4, which truncates to the allowed 9900, so the check has to judge
    // the degrees before they are converted.
    QTest::newRow("just above 99 C") << int(CookingEnums::Convection) << 99.004 << false;
    // Truncation gives 1999, but rounding would give 2000 and let the value in.
    QTest::newRow("just below 20 C") << int(CookingEnums::Steam) << 19.999 << false;
    // Each ordered comparison with NaN is false, so a check that only refuses values below 20 or
    // above 99 would accept it.
    QTest::newRow("not a number") << int(CookingEnums::Steam) << qQNaN() << false;
    QTest::newRow("infinite") << int(CookingEnums::Steam) << qInf() << false;
    // Modes without a probe.
    QTest::newRow("smoke") << int(CookingEnums::Smoke) << 60.0 << false;
    QTest::newRow("no algorithm") << int(CookingEnums::NoAlgo) << 60.0 << false;
}

void TestStepLimits::coreTargetAsSent()
{
    QFETCH(int, algo);
    QFETCH(double, celsius);
    QFETCH(bool, within);
    QCOMPARE(StepLimits::isCoreTargetWithin(algo, celsius), within);
}

// A level goes to the board as 20 per step, so fan 4 is sent as 80 in word 8. Humidity 9 is cut to
// 5 and sent as 100, in word 9 for combi; for convection the same field goes into word 11, and
// moisture into word 10.
void TestStepLimits::fileValuesShownAndSentClamped_data()
{
    QTest::addColumn<QString>("step");
    // The shown fan, climate (humidity or crisping) and baking levels.
    QTest::addColumn<QString>("shown");
    // Words of the record the board gets (RecipeText).
    QTest::addColumn<QString>("words");

    QTest::newRow("fan 100, as the old sample cookbook had it") << "convection 18000 600 fan 100" << "5 0 0"
                                                                << "0=3 2=18000 8=100";
    QTest::newRow("fan below the lowest level") << "steam 10000 600 fan -3" << "1 0 0" << "0=1 8=20";
    // The one row where shown and sent differ: the display keeps 0 for not chosen, while the board
    // gets 20, the value of level 1.
    QTest::newRow("fan not chosen runs at the lowest level") << "steam 10000 600 fan 0" << "0 0 0" << "0=1 8=20";
    QTest::newRow("humidity 9") << "combi 16000 600 humidity 9" << "4 5 0" << "0=2 8=80 9=100";
    QTest::newRow("crisping and baking out of range") << "convection 18000 600 humidity -4 moisture 99999"
                                                       << "4 0 5" << "0=3 8=80 10=100 11=0";
    QTest::newRow("levels in range stay") << "convection 18000 600 fan 2 humidity 3 moisture 1" << "2 3 1"
                                          << "0=3 8=40 10=20 11=60";
}

void TestStepLimits::fileValuesShownAndSentClamped()
{
    QFETCH(QString, step);
    QFETCH(QString, shown);
    QFETCH(QString, words);

    // Declared first and so destroyed last, after the rig and the cookbook file objects that use
    // the relative name file.db.
    TestWorkDir work;
    // A cookbook file as another tool wrote it.
    {
        // The block ends the life of the written cookbook and its exporter before the import, so
        // the values checked below come from the file and not from these objects.
        Cookbook written;
        auto* recipe = new Recipe(RecipeText::recipe(step, QStringLiteral("From file")));
        written.addRecipe(recipe);
        SQLiteCookbookImportExport file;
        QVERIFY(file.exportCookbook(QStringLiteral("file.db"), &written));
    }
    ManualCookingRig rig;
    SQLiteCookbookImportExport file;
    QVERIFY(file.importCookbook(QStringLiteral("file.db"), &rig.cookbooks.cookbook));
    const Recipe* read = rig.cookbooks.cookbook.getRecipeByName(QStringLiteral("From file"));
    QVERIFY(read);

    rig.manager.loadRecipe(read->getID());
    const CookingStepValues* values = rig.manager.getCurrentCookingStep();
    QCOMPARE(QStringLiteral("%1 %2 %3").arg(values->getFanSpeed()).arg(values->getExtraClimateLevel())
                 .arg(values->getExtraTormelo()),
             shown);

    rig.manager.startCooking();
    // QVERIFY leaves the test when nothing was sent; calling last() on an empty list is not
    // allowed.
    QVERIFY(!rig.link.steps.isEmpty());
    VERIFY_RECORD(rig.link.steps.last(), words);
}

void TestStepLimits::sampleCookbookHoldsWhatACookEnters()
{
    Cookbook book;
    SampleCookbook::fill(book);
    // With an empty book the loops below would compare nothing and the test would pass.
    QVERIFY(!book.getAllRecipes().isEmpty());
    StepFactory cooksDefaults(false);
    const SetCookingProcessConverter converter;
    for (const Recipe* recipe : book.getAllRecipes()) {
        for (const auto& step : recipe->getAllSteps()) {
            // The fan of a step a cook makes, so quick start takes a cook's
            // recipe along with it.
            QCOMPARE(step->getFanSpeed(), cooksDefaults.createStep(step->getAlgo())->getFanSpeed());
            // A fresh record for each step keeps words of the previous step from hiding one that
            // was not written.
            SibAdapter::CookingProcess record;
            converter.convert(record, *step, 0, 1, true);
            // Word 8 is the fan at 20 per level, so level 5 just reaches 100. The recipe's name is
            // printed on failure because the loop has no data rows to tell the recipes apart.
            QVERIFY2(record.word(8) <= 100, qPrintable(recipe->getName()));
        }
    }
}

KAVREL_TEST_GUILESS_MAIN(TestStepLimits)
#include "tst_steplimits.moc"
