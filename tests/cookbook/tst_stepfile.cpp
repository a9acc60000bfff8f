// The earlier product generation's step file: fixtures built byte by byte,
// conversions both ways, the program limits and files that must be refused.

#include "cookbook/Cookbook.h"
#include "cookbook/Q7CookbookImportExport.h"
#include "cookbook/Q7Step.h"
#include "cookbook/Q7StepConverter.h"
#include "cookbook/Recipe.h"
#include "cookbook/Step.h"
#include "cooking/CookingEnums.h"

#include "FileSizeLimit.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"

#include <QFile>

#include <stdexcept>

namespace {

// A temperature in °C as the step file stores it: 1/100 K.
quint16 kelvin(int celsius)
{
    // 100 °C gives 10000 + 27315 = 37315, or 0x91c3. The result fits 16 bits up to 382 °C (65515);
    // 383 °C would wrap round.
    return quint16(celsius * 100 + 27315);
}

// One 16-byte record, laid out field by field (little-endian numbers).
QByteArray record(int program, int index, quint32 time, quint16 temperature, quint16 core, int algo,
                  int fan, int combiHumidity = 0, int convectionHumidity = 0, int convectionMoisture = 0,
                  int flags = 0)
{
    // Written out byte by byte instead of through Q7Step, so that a mistake in the product's own
    // layout cannot cancel itself out in the tests. Numbers go low byte first: a time of 1500 is
    // 0x5dc and becomes dc 05 00 00.
    QByteArray r(16, '\0');
    r[0] = char(program);
    r[1] = char(index);
    r[2] = char(time & 0xff);
    r[3] = char((time >> 8) & 0xff);
    r[4] = char((time >> 16) & 0xff);
    r[5] = char((time >> 24) & 0xff);
    r[6] = char(temperature & 0xff);
    r[7] = char(temperature >> 8);
    r[8] = char(core & 0xff);
    r[9] = char(core >> 8);
    r[10] = char(algo);
    r[11] = char(fan);
    r[12] = char(combiHumidity);
    r[13] = char(convectionHumidity);
    r[14] = char(convectionMoisture);
    // Bit 0x2 says that the core temperature ends the step; without it the reader ignores bytes 8
    // and 9.
    r[15] = char(flags);
    return r;
}

QString describe(const Step& s)
{
    // Puts the compared values in one line, so a failing QCOMPARE shows the whole step. ID, extras
    // and message are not part of it and need checks of their own. A combi step with a 70 °C core
    // target reads "a2 t16000 s0 c7000 h50 m0 f4".
    return QStringLiteral("a%1 t%2 s%3 c%4 h%5 m%6 f%7")
        .arg(s.getAlgo())
        .arg(s.getTemperature())
        .arg(s.getTime())
        .arg(s.getCTC())
        .arg(s.getHumidificationSettings())
        .arg(s.getAddMoisture())
        .arg(s.getFanSpeed());
}

// "name: step | step ..." per recipe, in the cookbook's order.
QStringList describe(const Cookbook& cookbook)
{
    QStringList out;
    for (const Recipe* recipe : cookbook.getAllRecipes()) {
        QStringList steps;
        for (const auto& step : recipe->getAllSteps())
            steps << describe(*step);
        out << recipe->getName() + QStringLiteral(": ") + steps.join(QStringLiteral(" | "));
    }
    return out;
}

QSharedPointer<Step> makeStep(int algo, int temperature, int time, int ctc, int fan, int humidity = 0,
                              int moisture = 0)
{
    auto step = QSharedPointer<Step>::create(algo);
    step->setTemperature(temperature);
    // Target before time, unlike the parameter order, because a non-zero target set later would
    // wipe the time.
    step->setCTC(ctc);
    step->setTime(time);
    step->setFanSpeed(fan);
    step->setHumidificationSettings(humidity);
    step->setAddMoisture(moisture);
    return step;
}

Recipe* makeRecipe(const QString& name, const QList<QSharedPointer<Step> >& steps)
{
    // An empty step list is allowed and gives a recipe without steps, which fullCookbook() uses as
    // cheap filling.
    auto* recipe = new Recipe;
    recipe->setName(name);
    for (const auto& step : steps)
        recipe->addStep(step);
    return recipe;
}

// The text of a step that was never filled in. The reader puts such steps where a program's step
// numbers have a gap.
const QString emptyStep = QStringLiteral("a0 t0 s0 c0 h0 m0 f0");

} // namespace

class TestStepFile : public QObject
{
    Q_OBJECT

private slots:
    void recipeNames()
    {
        // The argument counts from 0 and the name from 1, padded with spaces to two places. These
        // names are how an import finds recipes again, so the padding matters.
        QCOMPARE(Q7CookbookImportExport::recipeName(0), QStringLiteral("P  1"));
        QCOMPARE(Q7CookbookImportExport::recipeName(8), QStringLiteral("P  9"));
        QCOMPARE(Q7CookbookImportExport::recipeName(9), QStringLiteral("P 10"));
        QCOMPARE(Q7CookbookImportExport::recipeName(98), QStringLiteral("P 99"));
    }

    void import_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("expected");

        // No records at all is a valid file: the import succeeds and adds nothing.
        QTest::newRow("empty file") << QByteArray() << QStringList();
        // A last record shorter than 16 bytes is not read.
        const QByteArray steam = record(0, 0, 60, kelvin(100), 0, 1, 4);
        QTest::newRow("15 bytes") << steam.left(15) << QStringList();
        QTest::newRow("one byte after the last record") << steam + QByteArray(1, '\0')
                                                        << QStringList{"P  1: a1 t10000 s60 c0 h0 m0 f4"};
        QTest::newRow("last record cut short") << steam + record(1, 0, 60, kelvin(100), 0, 1, 4).left(15)
                                               << QStringList{"P  1: a1 t10000 s60 c0 h0 m0 f4"};
        // Program 0, step 0: steam, 1500 s (dc 05 00 00), 100 °C (37315 = c3 91), fan 4.
        QTest::newRow("steam, literal bytes")
            << QByteArray::fromHex("0000" "dc050000" "c391" "0000" "01" "04" "00" "00" "00" "00")
            << QStringList{"P  1: a1 t10000 s1500 c0 h0 m0 f4"};
        // Program 98 is the highest one accepted. The humidity bytes an algorithm does not use
        // hold non-zero values, so reading the wrong byte shows up in the expected text.
        QTest::newRow("four algorithms and their humidity bytes")
            << record(98, 0, 600, kelvin(160), 0, 2, 5, 60, 7, 8)       // combi: only combi humidity
                   + record(98, 1, 1800, kelvin(180), 0, 3, 3, 9, 2, 1) // convection: both convection bytes
                   + record(98, 2, 300, kelvin(130), 0, 4, 4, 1, 2, 3)  // retherm: none
                   + record(98, 3, 60, kelvin(100), 0, 1, 2, 1, 2, 3)   // steam: none
            << QStringList{"P 99: a2 t16000 s600 c0 h60 m0 f5 | a3 t18000 s1800 c0 h2 m1 f3"
                           " | a4 t13000 s300 c0 h0 m0 f4 | a1 t10000 s60 c0 h0 m0 f2"};
        // With bit 0x2 set, the 70 °C target replaces the 900 s, which come out as 0.
        QTest::newRow("core temperature flag drops the time")
            << record(0, 0, 900, kelvin(160), kelvin(70), 2, 4, 50, 0, 0, 0x2)
            << QStringList{"P  1: a2 t16000 s0 c7000 h50 m0 f4"};
        // The bits on both sides of 0x2 are set, so a reader that merely tested for non-zero flags
        // would fail here.
        QTest::newRow("core temperature without the flag is ignored")
            << record(0, 0, 900, kelvin(160), kelvin(70), 2, 4, 50, 0, 0, 0x1 | 0x4)
            << QStringList{"P  1: a2 t16000 s900 c0 h50 m0 f4"};
        // The index in the record is the step's position in the recipe. Records 0 and 3 therefore
        // need two empty steps between them instead of moving together.
        QTest::newRow("gap filled with empty steps")
            << record(1, 0, 60, kelvin(100), 0, 1, 4) + record(1, 3, 120, kelvin(90), 0, 1, 4)
            << QStringList{"P  2: a1 t10000 s60 c0 h0 m0 f4 | " + emptyStep + " | " + emptyStep
                           + " | a1 t9000 s120 c0 h0 m0 f4"};
        // The second record replaces the first as a whole, its fan speed included; the step is not
        // added twice.
        QTest::newRow("later record overwrites")
            << record(0, 0, 60, kelvin(100), 0, 1, 4) + record(0, 0, 90, kelvin(95), 0, 1, 3)
            << QStringList{"P  1: a1 t9500 s90 c0 h0 m0 f3"};
        // Recipes follow the program number and steps their index, whatever the order in the file.
        // Program 1 has no records and yields no recipe, so "P  3" comes straight after "P  1".
        QTest::newRow("records in any order")
            << record(2, 1, 20, kelvin(110), 0, 1, 4) + record(0, 0, 10, kelvin(100), 0, 1, 4)
                   + record(2, 0, 30, kelvin(120), 0, 1, 4)
            << QStringList{"P  1: a1 t10000 s10 c0 h0 m0 f4",
                           "P  3: a1 t12000 s30 c0 h0 m0 f4 | a1 t11000 s20 c0 h0 m0 f4"};
        // Shows the edges of the number fields. The time 0xffffffff ends up as -1 in an int, 65535
        // - 27315 gives 38220, and the fan byte is read as unsigned 255. Index 8 is the last step
        // allowed, so eight empty steps come before it.
        QTest::newRow("largest time and temperature")
            << record(5, 8, 0xffffffffu, 0xffff, 0, 1, 255)
            << QStringList{"P  6: " + QVector<QString>(8, emptyStep).toList().join(" | ") + " | a1 t38220 s-1 c0 h0 m0 f255"};
    }

    void import()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, expected);
        TestWorkDir dir;
        QVERIFY(dir.write("R7URUZO.ZE", file));

        Cookbook cookbook;
        QVERIFY(Q7CookbookImportExport().importCookbook(dir.filePath("R7URUZO.ZE"), &cookbook));
        QCOMPARE(describe(cookbook), expected);
        for (const Recipe* recipe : cookbook.getAllRecipes()) {
            // 36 is the length of a UUID with hyphens. Recipes and steps must all have an ID after
            // the import, the empty steps that fill a gap included.
            QCOMPARE(recipe->getID().size(), 36);
            for (const auto& step : recipe->getAllSteps())
                QCOMPARE(step->getID().size(), 36);
        }
    }

    void importIntoRecipeOfSameName()
    {
        TestWorkDir dir;
        // Holds only step 1 of program 0. The existing "P  1" must keep its own step 0 and its ID
        // and gain the new step behind it: the import merges by name and does not replace the
        // recipe.
        QVERIFY(dir.write("R7URUZO.ZE", record(0, 1, 120, kelvin(90), 0, 1, 4)));
        Cookbook cookbook;
        QVERIFY(cookbook.addRecipe(makeRecipe("P  1", {makeStep(CookingEnums::Combi, 15000, 60, 0, 3, 40)})));
        const QString id = cookbook.getAllRecipes().first()->getID();

        QVERIFY(Q7CookbookImportExport().importCookbook(dir.filePath("R7URUZO.ZE"), &cookbook));
        QCOMPARE(cookbook.getAllRecipes().size(), 1);
        QCOMPARE(cookbook.getAllRecipes().first()->getID(), id);
        QCOMPARE(describe(cookbook),
                 QStringList{"P  1: a2 t15000 s60 c0 h40 m0 f3 | a1 t9000 s120 c0 h0 m0 f4"});
    }

    void badFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        // Put in front of the bad record in most rows. A reader that stored records as it went
        // would leave "P  1" behind and fail the comparison.
        const QByteArray good = record(0, 0, 60, kelvin(100), 0, 1, 4);
        // The rows lie just beyond the accepted ranges, which are programs 0 to 98, step indexes 0
        // to 8 and algorithms 1 to 4.
        QTest::newRow("program 99") << good + record(99, 0, 60, kelvin(100), 0, 1, 4);
        QTest::newRow("program 255") << record(255, 0, 60, kelvin(100), 0, 1, 4);
        QTest::newRow("step index 9") << good + record(1, 9, 60, kelvin(100), 0, 1, 4);
        QTest::newRow("algorithm 0") << good + record(1, 0, 60, kelvin(100), 0, 0, 4);
        QTest::newRow("algorithm 5") << good + record(1, 0, 60, kelvin(100), 0, 5, 4);
        // 4000 bytes are exactly 250 records, so the size gives no hint. The first byte already
        // names program 165, which is out of range.
        QTest::newRow("garbage") << QByteArray(4000, char(0xA5));
    }

    // A damaged or foreign file is refused whole: the cookbook stays as it was.
    void badFile()
    {
        QFETCH(QByteArray, file);
        TestWorkDir dir;
        QVERIFY(dir.write("R7URUZO.ZE", file));
        Cookbook cookbook;
        // Gives the comparison something to lose; with an empty cookbook a reader that cleared it
        // first would go unnoticed.
        QVERIFY(cookbook.addRecipe(makeRecipe("Keep", {makeStep(CookingEnums::Steam, 10000, 60, 0, 4)})));
        const QStringList before = describe(cookbook);

        QVERIFY(!Q7CookbookImportExport().importCookbook(dir.filePath("R7URUZO.ZE"), &cookbook));
        QCOMPARE(describe(cookbook), before);
    }

    void missingFile()
    {
        TestWorkDir dir;
        Cookbook cookbook;
        QVERIFY(!Q7CookbookImportExport().importCookbook(dir.filePath("R7URUZO.ZE"), &cookbook));
        QVERIFY(cookbook.getAllRecipes().isEmpty());
        QVERIFY(!Q7CookbookImportExport().importCookbook(dir.path(), &cookbook)); // a folder
    }

    // New programs that the cookbook has no room for refuse the whole file.
    void fullCookbook()
    {
        TestWorkDir dir;
        Cookbook cookbook;
        // Leaves room for exactly one more recipe.
        for (int i = 0; i < Cookbook::maxRecipes - 1; ++i)
            QVERIFY(cookbook.addRecipe(makeRecipe(QStringLiteral("R%1").arg(i, 3, 10, QLatin1Char('0')), {})));
        // The first file needs two new recipes, the second only one, as both its records belong to
        // program 0. Room must be counted in programs and not in records.
        QVERIFY(dir.write("two", record(0, 0, 60, kelvin(100), 0, 1, 4) + record(1, 0, 60, kelvin(100), 0, 1, 4)));
        QVERIFY(dir.write("one", record(0, 0, 60, kelvin(100), 0, 1, 4) + record(0, 1, 60, kelvin(90), 0, 1, 4)));

        QVERIFY(!Q7CookbookImportExport().importCookbook(dir.filePath("two"), &cookbook));
        QCOMPARE(cookbook.getAllRecipes().size(), Cookbook::maxRecipes - 1);
        // "P  1" alone would have fitted, so its absence shows that the room is checked before
        // anything is added.
        QVERIFY(!cookbook.getRecipeByName("P  1"));

        QVERIFY(Q7CookbookImportExport().importCookbook(dir.filePath("one"), &cookbook));
        QCOMPARE(cookbook.getAllRecipes().size(), Cookbook::maxRecipes);
        QCOMPARE(cookbook.getRecipeByName("P  1")->getNumOfSteps(), 2);
    }

    // The writer's bytes, checked against records laid out by hand.
    void exportBytes()
    {
        TestWorkDir dir;
        Cookbook cookbook;
        QVERIFY(cookbook.addRecipe(makeRecipe("A", {makeStep(CookingEnums::Steam, 10000, 1500, 0, 4),
                                                    makeStep(CookingEnums::Convection, 18000, 0, 7000, 3, 2, 3)})));
        // Ten steps are one more than the step file holds. B is skipped, but its number is not
        // given to the next recipe, so the file goes from program 0 to program 2.
        QList<QSharedPointer<Step> > ten;
        for (int i = 0; i < 10; ++i)
            ten << makeStep(CookingEnums::Steam, 10000, 60, 0, 4);
        QVERIFY(cookbook.addRecipe(makeRecipe("B", ten)));
        // The moisture of 9 here, and the humidity 5 and moisture 6 of D, must be written as zeros
        // because these algorithms have no use for them.
        QVERIFY(cookbook.addRecipe(makeRecipe("C", {makeStep(CookingEnums::Combi, 16000, 600, 0, 5, 60, 9)})));
        QVERIFY(cookbook.addRecipe(makeRecipe("D", {makeStep(CookingEnums::ALaCarte, 13000, 300, 0, 4, 5, 6)})));

        const QString path = dir.filePath("R7URUZO.ZE");
        QVERIFY(Q7CookbookImportExport().exportCookbook(path, &cookbook));
        const QByteArray expected = QByteArray::fromHex(
            "00" "00" "dc050000" "c391" "0000" "01" "04" "00" "00" "00" "00"   // A, steam 100 °C 1500 s
            "00" "01" "00000000" "03b1" "0b86" "03" "03" "00" "02" "03" "02"   // A, convection 180 °C, core 70 °C
            "02" "00" "58020000" "33a9" "0000" "02" "05" "3c" "00" "00" "00"   // C (B left out), combi 60 %
            "03" "00" "2c010000" "7b9d" "0000" "04" "04" "00" "00" "00" "00"); // D, retherm
        // Compared as hex text, so a failure prints readable bytes.
        QCOMPARE(dir.read("R7URUZO.ZE").toHex(), expected.toHex());
    }

    void exportLeavesOut_data()
    {
        QTest::addColumn<int>("algo");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("written");
        // Nine and ten steps mark both sides of the limit. The remaining rows break one condition
        // each, with a single step.
        QTest::newRow("nine steps") << int(CookingEnums::Steam) << 9 << QString() << true;
        QTest::newRow("ten steps") << int(CookingEnums::Steam) << 10 << QString() << false;
        QTest::newRow("smoke") << int(CookingEnums::Smoke) << 1 << QString() << false;
        QTest::newRow("banquet") << int(CookingEnums::Banquet) << 1 << QString() << false;
        QTest::newRow("plate") << int(CookingEnums::Plate) << 1 << QString() << false;
        QTest::newRow("no algorithm") << int(CookingEnums::NoAlgo) << 1 << QString() << false;
        QTest::newRow("message") << int(CookingEnums::Combi) << 1 << QStringLiteral("Turn the roast") << false;
    }

    // A recipe the step file cannot hold is left out but uses up its number.
    void exportLeavesOut()
    {
        QFETCH(int, algo);
        QFETCH(int, steps);
        QFETCH(QString, message);
        QFETCH(bool, written);
        TestWorkDir dir;
        Cookbook cookbook;
        QList<QSharedPointer<Step> > list;
        for (int i = 0; i < steps; ++i)
            list << makeStep(algo, 12000, 60, 0, 4);
        // The message goes on the last step only. Each row has at least one step, so last() has
        // something to return.
        list.last()->setMessage(message);
        QVERIFY(cookbook.addRecipe(makeRecipe("A", list)));
        // B can be converted in every row. Its name after reading back shows whether A used up its
        // number.
        QVERIFY(cookbook.addRecipe(makeRecipe("B", {makeStep(CookingEnums::Steam, 10000, 60, 0, 4)})));

        const Q7StepConverter converter;
        // The converter's answer must agree with what the export then does, or a caller asking
        // beforehand would be misled.
        QCOMPARE(converter.canConvertToQ7(*cookbook.getAllRecipes().first()), written);

        QVERIFY(Q7CookbookImportExport().exportCookbook(dir.filePath("R7URUZO.ZE"), &cookbook));
        Cookbook back;
        QVERIFY(Q7CookbookImportExport().importCookbook(dir.filePath("R7URUZO.ZE"), &back));
        QStringList names;
        for (const Recipe* recipe : back.getAllRecipes())
            names << recipe->getName();
        // The file holds no names, so A and B return as program names. B is "P  2" whether or not
        // A was written.
        QCOMPARE(names, written ? QStringList({"P  1", "P  2"}) : QStringList({"P  2"}));
        if (written)
            QCOMPARE(back.getRecipeByName("P  1")->getNumOfSteps(), steps);
    }

    void roundTrip()
    {
        TestWorkDir dir;
        Cookbook cookbook;
        // Made with the target first and the time added afterwards, the one order that leaves both
        // set.
        auto both = makeStep(CookingEnums::Combi, 16000, 0, 6500, 4, 30);
        both->setTime(900); // a time set after the target: the target wins in the file
        // Also covers a step with neither time nor target, -10 °C, which is still positive in the
        // file at 26315, and 86400 s, which needs more than 16 bits.
        QVERIFY(cookbook.addRecipe(makeRecipe(
            "Roast", {makeStep(CookingEnums::Steam, 10000, 1500, 0, 4), makeStep(CookingEnums::Convection, 21000, 0, 0, 2, 4, 5),
                      both, makeStep(CookingEnums::ALaCarte, 13000, 0, 7200, 3), makeStep(CookingEnums::Convection, -1000, 86400, 0, 1)})));

        QVERIFY(Q7CookbookImportExport().exportCookbook(dir.filePath("R7URUZO.ZE"), &cookbook));
        Cookbook back;
        QVERIFY(Q7CookbookImportExport().importCookbook(dir.filePath("R7URUZO.ZE"), &back));
        QCOMPARE(describe(back),
                 QStringList{"P  1: a1 t10000 s1500 c0 h0 m0 f4 | a3 t21000 s0 c0 h4 m5 f2 | a2 t16000 s0 c6500 h30 m0 f4"
                             " | a4 t13000 s0 c7200 h0 m0 f3 | a3 t-1000 s86400 c0 h0 m0 f1"});
    }

    // Everything written must read back: the writer stops at the programs
    // the reader accepts.
    void programLimit()
    {
        TestWorkDir dir;
        Cookbook cookbook;
        // Two recipes more than the file takes, each with its own temperature so that it can be
        // recognised after reading back.
        for (int i = 0; i < 101; ++i)
            QVERIFY(cookbook.addRecipe(makeRecipe(QStringLiteral("R%1").arg(i, 3, 10, QLatin1Char('0')),
                                                  {makeStep(CookingEnums::Steam, 10000 + i, 60, 0, 4)})));
        QVERIFY(Q7CookbookImportExport().exportCookbook(dir.filePath("R7URUZO.ZE"), &cookbook));
        // 99 programs of one 16-byte record each make 1584 bytes.
        QCOMPARE(dir.read("R7URUZO.ZE").size(), Q7CookbookImportExport::maxPrograms * Q7Step::recordSize);

        Cookbook back;
        QVERIFY(Q7CookbookImportExport().importCookbook(dir.filePath("R7URUZO.ZE"), &back));
        QCOMPARE(back.getAllRecipes().size(), 99);
        // 10098 belongs to the 99th recipe, so the first 99 were written in cookbook order and the
        // last two dropped. It also shows that hundredths of a degree survive the way through
        // Kelvin.
        QCOMPARE(back.getRecipeByName("P 99")->getStep(0)->getTemperature(), 10098);
    }

    void exportFailure()
    {
        TestWorkDir dir;
        Cookbook cookbook;
        for (int i = 0; i < 20; ++i)
            QVERIFY(cookbook.addRecipe(makeRecipe(QString::number(i), {makeStep(CookingEnums::Steam, 10000, 60, 0, 4)})));

        // The target folder does not exist, and the export must report failure instead of creating
        // it or passing over it.
        QVERIFY(!Q7CookbookImportExport().exportCookbook(dir.filePath("missing/R7URUZO.ZE"), &cookbook));

        const QByteArray previous = record(0, 0, 60, kelvin(100), 0, 1, 4);
        QVERIFY(dir.write("R7URUZO.ZE", previous));
        {
            FileSizeLimit limit(100); // the 20 records need 320 bytes
            // If the limit were not in force, the export would succeed and the failure below would
            // be blamed on the wrong thing.
            QVERIFY(limit.isActive());
            QVERIFY(!Q7CookbookImportExport().exportCookbook(dir.filePath("R7URUZO.ZE"), &cookbook));
        }
        // The old file must survive a failed export byte for byte, so it may not be opened for
        // overwriting before the new content is complete.
        QCOMPARE(dir.read("R7URUZO.ZE"), previous);
        // The directory holds nothing else, so a half-written temporary file must be removed as
        // well.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"R7URUZO.ZE"});
    }

    void converterErrors_data()
    {
        QTest::addColumn<int>("algo");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("error");
        QTest::newRow("message") << int(CookingEnums::Steam) << "Hello" << "invalid q8 step.message";
        // Breaks both rules at once to fix their order: the message is checked before the
        // algorithm.
        QTest::newRow("message before algorithm") << int(CookingEnums::Smoke) << "Hello" << "invalid q8 step.message";
        QTest::newRow("smoke") << int(CookingEnums::Smoke) << QString() << "invalid q8 step.algo";
        // -1 is the algorithm that StepFactory gives its stop steps, so those cannot be exported
        // either.
        QTest::newRow("stop step") << -1 << QString() << "invalid q8 step.algo";
        QTest::newRow("hot-smoke mode") << int(CookingEnums::HotSmokeCombi) << QString() << "invalid q8 step.algo";
    }

    void converterErrors()
    {
        QFETCH(int, algo);
        QFETCH(QString, message);
        QFETCH(QString, error);
        Step step(algo);
        step.setMessage(message);
        Q7Step record;
        const Q7StepConverter converter;
        // The query answers false without throwing, while the conversion throws for the same step.
        // Callers that want no exception ask first.
        QVERIFY(!converter.canConvertToQ7(step));
        try {
            converter.convertQ8ToQ7(step, record);
            QFAIL("no exception");
        } catch (const std::logic_error& e) {
            // The exact text is compared because it names the field at fault, message or algo.
            QCOMPARE(QString::fromLatin1(e.what()), error);
        }
    }

    void converterRejectsUnknownRecordAlgorithm()
    {
        Q7Step record;
        // 5 is the first value above the four known algorithms. The converter throws on it,
        // whereas importCookbook() reports the same record by returning false, as badFile() shows.
        record.algo = 5;
        Step step;
        try {
            Q7StepConverter().convertQ7ToQ8(record, step);
            QFAIL("no exception");
        } catch (const std::logic_error& e) {
            QCOMPARE(QString::fromLatin1(e.what()), QStringLiteral("invalid q7 step.algo"));
        }
    }
};

KAVREL_TEST_GUILESS_MAIN(TestStepFile)
#include "tst_stepfile.moc"
