// The settings dump: one line per row of the catalogue with the columns the
// tool promises, what it lists at a level and with configuration words and a
// store, the edits given on its command line, and its refusals.

#include "TestRegistry.h"
#include "TestWorkDir.h"

#include <QFile>
#include <QProcess>

namespace {

// What one run of the tool gave back: its exit code, the tab-separated lines split into columns,
// and its error text. run() fills it, and the tests then read columns by number, in the order that
// wholeCatalogue() pins.
struct Dump
{
    // Stays -1 when the tool doesn't start or doesn't finish in time, so a check for 0 or for 2
    // fails in that case too.
    int exitCode = -1;
    QStringList header;
    QVector<QStringList> rows;
    QByteArray errors;

    // The row of a page by the number of the row in its page.
    QStringList row(int page, int number) const
    {
        // Column 0 is the page number and column 2 the number of the row in its page. Both are
        // compared as integers, and the first match wins.
        for (const QStringList& row : rows) {
            if (row.at(0).toInt() == page && row.at(2).toInt() == number)
                return row;
        }
        // With no match the list is empty: joining it gives an empty string, but a caller that
        // indexes a column needs the row to exist.
        return {};
    }
    int listed(int page) const
    {
        int n = 0;
        // The whole condition is evaluated before the addition, so each row adds 1 or 0. Column 15
        // is "listed", and a row counts when it holds exactly "1".
        for (const QStringList& row : rows)
            n += row.at(0).toInt() == page && row.at(15) == QLatin1String("1");
        return n;
    }
};

// Runs the tool once with the given arguments and parses what it printed. The path of the
// executable comes from the environment, so the test has to be started with KAVREL_SETTINGSDUMP
// set.
Dump run(const QStringList& arguments)
{
    QProcess process;
    process.start(qEnvironmentVariable("KAVREL_SETTINGSDUMP"), arguments);
    Dump dump;
    // False after 20 seconds or when the program couldn't be started. The untouched Dump goes
    // back, with exit code -1 and no header or rows.
    if (!process.waitForFinished(20000))
        return dump;
    dump.exitCode = process.exitCode();
    dump.errors = process.readAllStandardError();
    // Splitting at each newline leaves an empty piece after the last one, which the check in the
    // loop skips.
    const QList<QByteArray> lines = process.readAllStandardOutput().split('\n');
    for (const QByteArray& line : lines) {
        if (line.isEmpty())
            continue;
        // Empty fields are kept by this split, so a column keeps its number even when one before
        // it is empty.
        const QStringList fields = QString::fromUtf8(line).split(QLatin1Char('\t'));
        // The first line that isn't empty becomes the header, and those after it are rows.
        if (dump.header.isEmpty())
            dump.header = fields;
        else
            dump.rows << fields;
    }
    return dump;
}

} // namespace

// Qt Test calls the private slots in the order they are declared and runs a test once for each row
// of its _data slot. As the class with Q_OBJECT is declared in a .cpp file, the generated .moc has
// to be included at the end.
class TestSettingsDump : public QObject
{
    Q_OBJECT

private slots:
    void wholeCatalogue();
    void rowForRow();
    void rows_data();
    void rows();
    void listing_data();
    void listing();
    void levelOneListsNothing();
    void storeAndEdits();
    void refusals_data();
    void refusals();
};

void TestSettingsDump::wholeCatalogue()
{
    const Dump dump = run({});
    QCOMPARE(dump.exitCode, 0);
    // The tests address columns by number, so this order is what they rest on: 0 page, 2 row, 6
    // backend, 9 condition, 14 value, 15 listed. A column put in between would shift those numbers
    // everywhere.
    QCOMPARE(dump.header.join(QLatin1Char(',')),
             QStringLiteral("page,property,row,menu,label,type,backend,target,access,condition,min,max,default,"
                            "choices,value,listed"));
    QCOMPARE(dump.rows.size(), 351);
    QMap<QString, int> backends;
    QMap<QString, int> conditions;
    for (const QStringList& row : dump.rows) {
        // Checked before the columns are read, as a shorter row would make the indexes below run
        // past its end.
        QCOMPARE(row.size(), 16);
        ++backends[row.at(6)];
        ++conditions[row.at(9)];
    }
    // These seven counts add up to 351, the number of rows, so a row with some other backend can't
    // go unnoticed. A backend that doesn't occur reads as 0.
    QCOMPARE(backends.value(QStringLiteral("tunable")), 208);
    QCOMPARE(backends.value(QStringLiteral("tunable-bit")), 4);
    QCOMPARE(backends.value(QStringLiteral("store")), 104);
    QCOMPARE(backends.value(QStringLiteral("config-word")), 15);
    QCOMPARE(backends.value(QStringLiteral("config-bit")), 18);
    QCOMPARE(backends.value(QStringLiteral("switcher")), 1);
    QCOMPARE(backends.value(QStringLiteral("combination")), 1);
    // The conditions add up to 152, which leaves 199 rows whose condition column isn't counted
    // here.
    QCOMPARE(conditions.value(QStringLiteral("hidden")), 52);
    QCOMPARE(conditions.value(QStringLiteral("boiler")), 32);
    QCOMPARE(conditions.value(QStringLiteral("gas")), 32);
    QCOMPARE(conditions.value(QStringLiteral("automated cooking")), 23);
    QCOMPARE(conditions.value(QStringLiteral("compact")), 6);
    QCOMPARE(conditions.value(QStringLiteral("not compact")), 4);
    QCOMPARE(conditions.value(QStringLiteral("basic variant")), 3);
}

void TestSettingsDump::rowForRow()
{
    // The whole catalogue as the page tables give it, checked line by line
    // against them once; tunable limits and values are the register table's.
    QFile expectedFile(qEnvironmentVariable("KAVREL_SOURCE_DIR") + QStringLiteral("/tests/settings/data/catalogue.tsv"));
    QVERIFY(expectedFile.open(QIODevice::ReadOnly));
    // Dropping empty parts removes the piece after the final newline. Entry 0 is then the header,
    // and row i of the dump belongs to entry i + 1.
    const QStringList expected = QString::fromUtf8(expectedFile.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const Dump dump = run({});
    QCOMPARE(dump.exitCode, 0);
    // value(0) gives an empty string for an empty file, so that case ends as a failed comparison
    // and not as an index out of range.
    QCOMPARE(dump.header.join(QLatin1Char('\t')), expected.value(0));
    // Equal sizes keep at(i + 1) in the loop within the list.
    QCOMPARE(dump.rows.size(), expected.size() - 1);
    for (int i = 0; i < dump.rows.size(); ++i)
        QCOMPARE(dump.rows.at(i).join(QLatin1Char('\t')), expected.at(i + 1));
}

void TestSettingsDump::rows_data()
{
    // One sample row for each kind of backend and for special spellings of a column. The expected
    // line is the 16 columns joined with "|".
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("line");

    QTest::newRow("tunable") << 1 << 1
                             << QStringLiteral("1|cooking|1| 10 07|numberOfShelves|1 number|tunable|UI.numberOfShelves|2|-|0|20|0|-|0|1");
    // Two quote characters and a dash are different texts in a column: this row has quotes for its
    // limits and default, and dashes for choices and value.
    QTest::newRow("hidden store row") << 1 << 2
                                      << QStringLiteral("1|cooking|2| 11 01|injectionInterval|1 number|store|UI.injectionInterval|2|hidden|\"\"|\"\"|\"\"|-|-|0");
    QTest::newRow("tunable bit") << 2 << 2
                                 << QStringLiteral("2|coolDownPreheat|2|170 01|SafeCooldown|6 bool|tunable-bit|cdParameters.cooldownPreheatAvailability#1|2|compact|-|-|-|-|false|0");
    QTest::newRow("signed tunable") << 15 << 2
                                    << QStringLiteral("15|calibration|2| 30 01|ctcOffset1|1 number|tunable|Calibration.ctcOffset1|2|-|-800|800|0|-|0|1");
    // "Electric|Gas" is a single column, the choices, so this line looks like 17 pieces though the
    // row has 16.
    QTest::newRow("switcher") << 23 << 2
                              << QStringLiteral("23|ovenConfig|2|520 02|Heating method|5 selection|switcher|33#0/1|3|-|-|-|-|Electric|Gas|0|1");
    QTest::newRow("combination") << 23 << 4
                                 << QStringLiteral("23|ovenConfig|4|520 03|Oven Config Steam|5 selection|combination|37#0/1+33#3/2|3|-|-|-|-|Spritzer|Boiler|0|1");
    // The maximum of 12 here is what storeAndEdits() meets when it gives this row a text of 16
    // letters.
    QTest::newRow("text words") << 23 << 6
                                << QStringLiteral("23|ovenConfig|6|520 05|Serialnumber|0 text|config-word|2|4|-|0|12|\"\"|-|\"\"|1");
    QTest::newRow("no menu number") << 24 << 1
                                    << QStringLiteral("24|CBTimeBased|1|-|cbCoolFillSeconds|1 number|tunable|CBTimeBasedParameters.cbCoolFillSeconds|2|-|0|600|30|-|30|1");
    QTest::newRow("default only") << 34 << 1
                                  << QStringLiteral("34|display|1|600 00|iconsWithText|6 bool|store|display.iconsWithText|2|-|-|-|false|-|-|1");
}

void TestSettingsDump::rows()
{
    QFETCH(int, page);
    QFETCH(int, row);
    QFETCH(QString, line);

    // Static, so the tool runs once and the dump serves all data rows. If that run failed, the
    // looked-up row is empty and the comparison fails.
    static const Dump dump = run({});
    // Choices are written with "|" between them: join the columns alike.
    QCOMPARE(dump.row(page, row).join(QLatin1Char('|')), line);
}

void TestSettingsDump::listing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QVector<int>>("expected"); // page, rows listed, page, rows listed ...

    // Read in pairs: page 1 lists 13 rows, page 2 lists 8, and so on. The zeros matter as well,
    // since they show pages that list nothing at this level.
    QTest::newRow("manager") << QStringList{QStringLiteral("--level"), QStringLiteral("2")}
                             << QVector<int>{1, 13, 2, 8, 5, 10, 11, 0, 20, 2, 23, 0, 26, 0, 35, 0};
    QTest::newRow("developer") << QStringList{} << QVector<int>{1, 13, 9, 0, 20, 3, 23, 34, 35, 1};
    // The value 0x806 sets bits 1, 2 and 11 of word 33.
    QTest::newRow("service, boiler, gas, compact")
        << QStringList{QStringLiteral("--word"), QStringLiteral("33=0x806"), QStringLiteral("--level"), QStringLiteral("3")}
        << QVector<int>{1, 18, 2, 9, 10, 0, 11, 27, 22, 2, 23, 32, 25, 22, 26, 7};
    // Word 39 is given as decimal 16 here and as 0x10 in the next case, so both notations have to
    // give the same value. The option may be repeated for several words.
    QTest::newRow("manager, gas, basic variant")
        << QStringList{QStringLiteral("--word"), QStringLiteral("33=2"), QStringLiteral("--word"), QStringLiteral("39=16"),
                       QStringLiteral("--level"), QStringLiteral("2")}
        << QVector<int>{23, 3, 24, 3, 26, 6, 29, 3};
    // Page 23 lists 37 rows, three more than the 34 of the developer case without the word.
    QTest::newRow("developer, basic variant") << QStringList{QStringLiteral("--word"), QStringLiteral("39=0x10")}
                                              << QVector<int>{23, 37};
}

void TestSettingsDump::listing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QVector<int>, expected);

    const Dump dump = run(arguments);
    QCOMPARE(dump.exitCode, 0);
    // Takes two entries at a time and stops before an odd one left over. The message names the
    // page and the number found, as a bare condition wouldn't show them.
    for (int i = 0; i + 1 < expected.size(); i += 2)
        QVERIFY2(dump.listed(expected.at(i)) == expected.at(i + 1), qPrintable(QStringLiteral("page %1 lists %2")
                                                                               .arg(expected.at(i)).arg(dump.listed(expected.at(i)))));
}

// The level changes the last column, not the number of lines: all 351 rows are still printed.
// Checking that number first keeps the loop from passing on an empty dump.
void TestSettingsDump::levelOneListsNothing()
{
    const Dump dump = run({QStringLiteral("--level"), QStringLiteral("1")});
    QCOMPARE(dump.rows.size(), 351);
    for (const QStringList& row : dump.rows)
        QCOMPARE(row.at(15), QStringLiteral("0"));
}

void TestSettingsDump::storeAndEdits()
{
    TestWorkDir dir;
    QVERIFY(dir.write(QStringLiteral("settings/sprg"), "automatedCookingAvailable=true\ntrays=12\n"));
    // An edit names its page by number or by property, so "cooking.1" is row 1 of page 1 and
    // "ovenConfig.6" is row 6 of page 23.
    const Dump dump = run({QStringLiteral("--settings"), dir.filePath(QStringLiteral("settings")),
                           QStringLiteral("--set"), QStringLiteral("8.5=60"),
                           QStringLiteral("--set"), QStringLiteral("cooking.1=7"),
                           QStringLiteral("--set"), QStringLiteral("11.24=7"),
                           QStringLiteral("--set"), QStringLiteral("ovenConfig.6=ABCDEFGHIJKLMNOP")});
    QCOMPARE(dump.exitCode, 0);
    // The store's automatedCookingAvailable=true brings these rows in; 23 is also the number of
    // rows that wholeCatalogue() counts under that condition.
    QCOMPARE(dump.listed(9), 23);
    QCOMPARE(dump.row(8, 2).at(14), QStringLiteral("12"));
    // An edit may come back changed while the exit code stays 0: 60 reads as 50 here, and the
    // sixteen letters below are cut to the first twelve.
    QCOMPARE(dump.row(8, 5).at(14), QStringLiteral("50"));
    QCOMPARE(dump.row(1, 1).at(14), QStringLiteral("7"));
    QCOMPARE(dump.row(11, 24).at(14), QStringLiteral("7"));
    QCOMPARE(dump.row(23, 6).at(14), QStringLiteral("ABCDEFGHIJKL"));
    // The dump writes nothing back.
    QCOMPARE(dir.read(QStringLiteral("settings/sprg")), QByteArray("automatedCookingAvailable=true\ntrays=12\n"));
}

void TestSettingsDump::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("word beyond the record") << QStringList{QStringLiteral("--word"), QStringLiteral("120=1")};
    QTest::newRow("no such page") << QStringList{QStringLiteral("--set"), QStringLiteral("36.1=1")};
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--colour")};
}

void TestSettingsDump::refusals()
{
    QFETCH(QStringList, arguments);
    const Dump dump = run(arguments);
    // Distinct from the -1 of a run that didn't finish, so a hanging tool doesn't pass as a
    // refusal.
    QCOMPARE(dump.exitCode, 2);
    // A refusal prints no header either, so its output can't be taken for a dump without rows.
    QVERIFY(dump.rows.isEmpty() && dump.header.isEmpty());
    QVERIFY(dump.errors.startsWith("settingsdump: "));
}

KAVREL_TEST_GUILESS_MAIN(TestSettingsDump)
#include "tst_settingsdump.moc"
