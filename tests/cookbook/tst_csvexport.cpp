// The CSV export: golden tables in both units, the third column's times and
// core temperatures, temperature texts, quoting and failed writes.

#include "cookbook/CSVCookbookImportExport.h"
#include "cookbook/Cookbook.h"
#include "cookbook/Recipe.h"
#include "cookbook/Step.h"
#include "cookbook/TemperatureConverter.h"
#include "cooking/CookingEnums.h"

#include "FileSizeLimit.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"

#include <QFile>

namespace {

// Temperatures are in hundredths of a degree Celsius and times in seconds: 18000 is 180 C, 1800 is
// half an hour. A time of 0 means endless and is exported as "---".
QSharedPointer<Step> makeStep(int algo, int temperature, int time, int fan, int humidity = 0, int moisture = 0)
{
    auto step = QSharedPointer<Step>::create(algo);
    step->setTemperature(temperature);
    step->setTime(time);
    step->setFanSpeed(fan);
    step->setHumidificationSettings(humidity);
    step->setAddMoisture(moisture);
    return step;
}

// Returns void because QVERIFY leaves the function with a plain return. A failure is recorded, but
// only this helper is left and the caller runs on.
void add(Cookbook& cookbook, const QString& name, const QList<QSharedPointer<Step> >& steps)
{
    auto* recipe = new Recipe;
    recipe->setName(name);
    for (const auto& step : steps)
        recipe->addStep(step);
    QVERIFY(cookbook.addRecipe(recipe));
}

// A name that matches no branch leaves the cookbook untouched. The "empty" row relies on this, and
// a misspelt name would behave the same way.
void build(const QString& which, Cookbook& cookbook)
{
    if (which == "no steps") {
        // B goes in before A, so the golden file can tell the order of adding from the order by
        // name.
        add(cookbook, "B", {});
        add(cookbook, "A", {});
    } else if (which == "mixed") {
        auto core = makeStep(CookingEnums::Combi, 16000, 0, 3, 40);
        core->setCTC(7000);
        // Set after the core temperature, here and in timeColumn(), so that the step ends up with
        // this time whatever setCTC() does to it.
        core->setTime(600); // the core temperature is shown whatever the time
        add(cookbook, "Bread", {makeStep(CookingEnums::Convection, 18000, 1800, 4, 2, 1), core});
        add(cookbook, QStringLiteral("Cr\u00e8me br\u00fbl\u00e9e"), {makeStep(CookingEnums::Steam, 8500, 90000, 2)});
        // Holds both the separator and quotes, so the field is quoted and its quotes are doubled:
        // "Fish; ""fresh""".
        add(cookbook, "Fish; \"fresh\"",
            {makeStep(CookingEnums::Smoke, 4000, 3600, 1, 3), makeStep(CookingEnums::ALaCarte, 13000, 300, 4),
             makeStep(CookingEnums::Banquet, 14000, 0, 4)});
        // The line feed belongs to the name and stays inside the quoted field, so this recipe
        // covers more than one line of the file.
        add(cookbook, "Multi\nline", {makeStep(CookingEnums::Plate, 13500, 480, 4)});
        add(cookbook, "plain", {});
    }
}

// QFINDTESTDATA gives an empty string when the file is not found; golden() checks for that before
// it compares.
QString goldenFile(const QString& name)
{
    return QFINDTESTDATA(QStringLiteral("data/csv/") + name);
}

// A file that cannot be opened reads as empty, which looks the same as a file without content.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestCsvExport : public QObject
{
    Q_OBJECT

private slots:
    void golden_data()
    {
        QTest::addColumn<QString>("cookbook");
        // The unit travels through the table as a plain int and is cast back to the enum in
        // golden().
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("file");
        QTest::newRow("empty") << "empty" << int(CSVCookbookImportExport::Celsius) << "empty.csv";
        QTest::newRow("recipes without steps") << "no steps" << int(CSVCookbookImportExport::Celsius) << "no-steps.csv";
        QTest::newRow("mixed, Celsius") << "mixed" << int(CSVCookbookImportExport::Celsius) << "mixed-celsius.csv";
        QTest::newRow("mixed, Fahrenheit") << "mixed" << int(CSVCookbookImportExport::Fahrenheit) << "mixed-fahrenheit.csv";
    }

    void golden()
    {
        QFETCH(QString, cookbook);
        QFETCH(int, unit);
        QFETCH(QString, file);
        const QString expectedPath = goldenFile(file);
        QVERIFY(!expectedPath.isEmpty());
        TestWorkDir dir;
        Cookbook book;
        build(cookbook, book);

        CSVCookbookImportExport format;
        format.setExportUnit(CSVCookbookImportExport::TemperatureUnit(unit));
        QVERIFY(format.exportCookbook(dir.filePath("out.csv"), &book));
        // The decoded text is compared first because its failure message is readable. The byte
        // comparison then catches differences that decoding can hide.
        QCOMPARE(QString::fromUtf8(dir.read("out.csv")), QString::fromUtf8(readFile(expectedPath)));
        QCOMPARE(dir.read("out.csv"), readFile(expectedPath)); // byte for byte: UTF-8, LF
    }

    void timeColumn_data()
    {
        QTest::addColumn<int>("time");
        QTest::addColumn<int>("core");
        QTest::addColumn<QString>("expected");
        QTest::newRow("endless") << 0 << 0 << "---";
        QTest::newRow("seconds") << 59 << 0 << "00:00:59";
        QTest::newRow("all parts") << 3661 << 0 << "01:01:01";
        QTest::newRow("last second of a day") << 86399 << 0 << "23:59:59";
        // Hours do not wrap at 24: 90000 / 3600 gives 25. The next row needs three digits, so two
        // are a minimum width and not a limit.
        QTest::newRow("a day and an hour") << 90000 << 0 << "25:00:00";
        QTest::newRow("a hundred hours") << 360000 << 0 << "100:00:00";
        QTest::newRow("core temperature") << 0 << 7000 << "70 C";
        // The core temperature wins over the time: the 600 seconds do not appear.
        QTest::newRow("core temperature with a time") << 600 << 7000 << "70 C";
    }

    void timeColumn()
    {
        QFETCH(int, time);
        QFETCH(int, core);
        QFETCH(QString, expected);
        TestWorkDir dir;
        Cookbook book;
        auto step = makeStep(CookingEnums::Steam, 10000, 0, 4);
        step->setCTC(core);
        step->setTime(time);
        add(book, "R", {step});
        QVERIFY(CSVCookbookImportExport().exportCookbook(dir.filePath("out.csv"), &book));
        const QStringList lines = QString::fromUtf8(dir.read("out.csv")).split('\n');
        QCOMPARE(lines.size(), 4); // two headings, one recipe, nothing after the last line feed
        // Index 3 is the third field after the leading one. value() gives an empty string when a
        // line has too few fields, so a missing column fails the comparison instead of stopping
        // the program.
        QCOMPARE(lines.at(2).split(';').value(3), expected);
    }

    void field_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "Bread" << "Bread";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("separator") << "a;b" << "\"a;b\"";
        // A quote alone is enough to have the field quoted, and the quote itself is doubled.
        QTest::newRow("quote") << "12\" pizza" << "\"12\"\" pizza\"";
        QTest::newRow("line feed") << "a\nb" << "\"a\nb\"";
        QTest::newRow("carriage return") << "a\rb" << "\"a\rb\"";
        // The separator is the semicolon, so a comma needs no quoting.
        QTest::newRow("comma stays") << "a,b" << "a,b";
    }

    void field()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(CSVCookbookImportExport::field(text), expected);
    }

    void temperatureString_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("degree");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("expected");
        const int C = TemperatureConverter::Celsius;
        const int F = TemperatureConverter::Fahrenheit;
        QTest::newRow("180 C") << 18000 << 0 << false << C << "180 C";
        QTest::newRow("356 F") << 18000 << 0 << false << F << "356 F";
        // 65.5 lies halfway and goes to the even 66; 64.5 in the next row goes to the even 64,
        // where rounding half up would give 65.
        QTest::newRow("half rounds to even, up") << 6550 << 0 << false << C << "66 C";
        QTest::newRow("half rounds to even, down") << 6450 << 0 << false << C << "64 C";
        // 65.5 * 1.8 + 32 = 149.9. Rounding comes after the conversion: rounding to 66 C first
        // would give 150.8 and so 151.
        QTest::newRow("149.9 F") << 6550 << 0 << false << F << "150 F";
        QTest::newRow("decimals and degree sign") << 6550 << 1 << true << C << QStringLiteral("65.5 \u00b0C");
        QTest::newRow("two decimals") << 6550 << 2 << false << F << "149.90 F";
        QTest::newRow("below zero") << -1000 << 0 << false << C << "-10 C";
        QTest::newRow("below zero, F") << -1000 << 0 << true << F << QStringLiteral("14 \u00b0F");
        // Only the Celsius value selects Celsius; 7 is neither constant and falls to Fahrenheit,
        // where 0 C is 32.
        QTest::newRow("any other unit is F") << 0 << 0 << false << 7 << "32 F";
    }

    void temperatureString()
    {
        QFETCH(int, value);
        QFETCH(int, decimals);
        QFETCH(bool, degree);
        QFETCH(int, unit);
        QFETCH(QString, expected);
        // fromStdString() reads the text as UTF-8, which matters for the degree sign.
        QCOMPARE(QString::fromStdString(TemperatureConverter::getTemperatureString(value, decimals, degree, unit)),
                 expected);
    }

    void fahrenheit_data()
    {
        QTest::addColumn<int>("value");
        // Both results are in hundredths as well. The absolute value is value * 1.8 + 3200, while
        // the delta leaves out the offset because it converts a difference: 18000 gives 35600 and
        // 32400.
        QTest::addColumn<int>("absolute");
        QTest::addColumn<int>("delta");
        QTest::newRow("zero") << 0 << 3200 << 0;
        QTest::newRow("180 C") << 18000 << 35600 << 32400;
        QTest::newRow("truncated") << 1 << 3201 << 1;              // 3201.8, 1.8
        // Negative values separate truncation from rounding down: -1.8 becomes -1, not -2.
        QTest::newRow("truncated toward zero") << -1 << 3198 << -1; // 3198.2, -1.8
        QTest::newRow("below 0 F") << -2000 << -400 << -3600;
    }

    void fahrenheit()
    {
        QFETCH(int, value);
        QFETCH(int, absolute);
        QFETCH(int, delta);
        QCOMPARE(TemperatureConverter::getFahrenheit(value), absolute);
        QCOMPARE(TemperatureConverter::getFahrenheitDelta(value), delta);
    }

    void importIsRefused()
    {
        TestWorkDir dir;
        // The input is a table in the exporter's own format, so the refusal is not due to
        // malformed content. The cookbook must stay empty as well.
        QVERIFY(dir.write("in.csv", readFile(goldenFile("mixed-celsius.csv"))));
        Cookbook book;
        QVERIFY(!CSVCookbookImportExport().importCookbook(dir.filePath("in.csv"), &book));
        QVERIFY(book.getAllRecipes().isEmpty());
    }

    // A failed write is reported, and the previous file stays whole.
    void writeFailure()
    {
        TestWorkDir dir;
        Cookbook book;
        build("mixed", book);
        // The folder does not exist, and the export is expected to fail rather than create it.
        QVERIFY(!CSVCookbookImportExport().exportCookbook(dir.filePath("missing/out.csv"), &book));

        QVERIFY(dir.write("out.csv", "previous"));
        {
            // The limit lives only within these braces, so that it ends before the checks below.
            // "previous" is written before it starts.
            FileSizeLimit limit(64); // the table takes several hundred bytes
            QVERIFY(limit.isActive());
            QVERIFY(!CSVCookbookImportExport().exportCookbook(dir.filePath("out.csv"), &book));
        }
        QCOMPARE(dir.read("out.csv"), QByteArray("previous"));
        // Only the old file may remain: a failed export must not leave a partly written file
        // beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"out.csv"});
    }
};

KAVREL_TEST_GUILESS_MAIN(TestCsvExport)
#include "tst_csvexport.moc"
