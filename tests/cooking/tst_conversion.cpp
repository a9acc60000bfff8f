// Step to control-board record: every word of the record for the algorithms,
// stop types, levels, flags and pre-steps, and values the board's words
// cannot carry.

#include "MakeStep.h"
#include "TestRegistry.h"

#include "cooking/SetCookingProcessConverter.h"

namespace {

using Extras = Step::Extras;

// "w=v w=v ..." over the freshly constructed record (all 0, set-points 2000).
QVector<quint16> expectedWords(const QString& changes)
{
    // Starting from a fresh record means a row names only the words that differ. Every word left
    // out is still checked, against its default: without a "3=" entry, word 3 must still read
    // 2000.
    SibAdapter::CookingProcess fresh;
    QVector<quint16> words(int(fresh.size()));
    for (unsigned i = 0; i < fresh.size(); ++i)
        words[int(i)] = fresh.word(i);
    for (const QString& change : changes.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The index isn't checked against the record's size, so a row may name only words that the
        // record has.
        const int word = change.section(QLatin1Char('='), 0, 0).toInt();
        // Base 0 lets a row mix decimal and hex: "6=600" and "4=0x0301" (769) both parse. Text
        // that doesn't parse becomes 0, so a typo in a value looks like an expected 0.
        words[word] = quint16(change.section(QLatin1Char('='), 1).toUInt(nullptr, 0));
    }
    return words;
}

// Copies the record into the same form as expectedWords, so that the two can be compared index by
// index.
QVector<quint16> wordsOf(const SibAdapter::CookingProcess& record)
{
    QVector<quint16> words(int(record.size()));
    for (unsigned i = 0; i < record.size(); ++i)
        words[int(i)] = record.word(i);
    return words;
}

} // namespace

class TestConversion : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once to build the table, then calls recordWords for each row.
    void recordWords_data();
    void recordWords();
};

// Each row streams its values in the order of the columns below, with exactly their types; a new
// column needs a value at the same place in every row.
void TestConversion::recordWords_data()
{
    QTest::addColumn<int>("algo");
    // Hundredths of a degree, as is ctc: 10000 is 100 C.
    QTest::addColumn<int>("temperature");
    // Seconds. When ctc is 0 too, the step is endless.
    QTest::addColumn<int>("time");
    QTest::addColumn<int>("ctc");
    // A level, sent as a percentage in steps of 20: level 3 gives 60 in word 8.
    QTest::addColumn<int>("fan");
    QTest::addColumn<int>("humidification");
    QTest::addColumn<int>("addMoisture");
    QTest::addColumn<int>("extras");
    // Counted from 0, while the low byte of word 4 counts from 1 and its high byte holds the
    // count: index 1 of 2 gives 0x0202.
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    // Ends up as word 7, 1 or 0.
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<QString>("kind"); // step, preheat, cooldown, safe cooldown
    QTest::addColumn<QString>("expected");

    // Held as int because the extras column is int; the rows that combine flags in place cast for
    // the same reason.
    const int eco = Extras::Eco;
    const int deltaT = Extras::DeltaT;
    const int hotSmoker = Extras::HotSmoker;

    QTest::newRow("steam 100 C, 1500 s, fan 0 sent as 1, step 1 of 3")
        << 1 << 10000 << 1500 << 0 << 0 << 0 << 0 << 0 << 0 << 3 << true << "step"
        << "0=1 1=0 2=10000 3=2000 4=0x0301 5=0 6=1500 7=1 8=20";
    // Humidification 3 goes to word 9 as 60. The addMoisture of 2 is dropped for this algorithm:
    // words 10 and 11 must stay 0.
    QTest::newRow("combi: humidity feature, no crisping word, no overwrite")
        << 2 << 18000 << 600 << 0 << 4 << 3 << 2 << 0 << 1 << 2 << false << "step"
        << "0=2 2=18000 4=0x0202 6=600 7=0 8=80 9=60";
    // The same two inputs land elsewhere here: addMoisture 3 becomes 60 in word 10 and
    // humidification 2 becomes 40 in word 11, with word 9 left at 0.
    QTest::newRow("convection: baking and crisping features, no humidity word")
        << 3 << 16000 << 900 << 0 << 3 << 2 << 3 << 0 << 0 << 1 << true << "step"
        << "0=3 2=16000 4=0x0101 6=900 7=1 8=60 10=60 11=40";
    QTest::newRow("core temperature, eco and delta-T: stop type 5")
        << 3 << 16000 << 0 << 6500 << 3 << 0 << 0 << (eco | deltaT) << 2 << 3 << true << "step"
        << "0=3 1=5 2=16000 3=6500 4=0x0303 7=1 8=60";
    QTest::newRow("core temperature with delta-T only: stop type 2")
        << 3 << 16000 << 0 << 6500 << 3 << 0 << 0 << deltaT << 2 << 3 << true << "step"
        << "0=3 1=2 2=16000 3=6500 4=0x0303 7=1 8=60";
    QTest::newRow("core temperature with eco only: stop type 4")
        << 2 << 14000 << 0 << 7000 << 3 << 0 << 0 << eco << 0 << 1 << true << "step"
        << "0=2 1=4 2=14000 3=7000 4=0x0101 7=1 8=60";
    QTest::newRow("core temperature: stop type 1")
        << 1 << 9000 << 0 << 7200 << 2 << 0 << 0 << 0 << 0 << 1 << true << "step"
        << "0=1 1=1 2=9000 3=7200 4=0x0101 7=1 8=40";
    QTest::newRow("timed with eco: stop type 3")
        << 2 << 15000 << 300 << 0 << 4 << 0 << 0 << eco << 0 << 1 << true << "step"
        << "0=2 1=3 2=15000 4=0x0101 6=300 7=1 8=80";
    // Eco makes no difference to an endless step: the row without an algorithm has no eco and
    // expects 9 as well.
    QTest::newRow("endless with eco: stop type 9")
        << 3 << 15000 << 0 << 0 << 4 << 0 << 0 << eco << 0 << 1 << true << "step"
        << "0=3 1=9 2=15000 4=0x0101 7=1 8=80";
    // The three retherm numbers run in the opposite order on the board: 4, 5, 6 become 6, 5, 4.
    QTest::newRow("retherm 4 (a la carte) is process type 6")
        << 4 << 13000 << 600 << 0 << 4 << 0 << 0 << 0 << 0 << 1 << true << "step"
        << "0=6 2=13000 4=0x0101 6=600 7=1 8=80";
    QTest::newRow("retherm 5 (banquet) is process type 5")
        << 5 << 13000 << 600 << 0 << 4 << 0 << 0 << 0 << 0 << 1 << true << "step"
        << "0=5 2=13000 4=0x0101 6=600 7=1 8=80";
    QTest::newRow("retherm 6 (plate) is process type 4")
        << 6 << 13000 << 600 << 0 << 4 << 0 << 0 << 0 << 0 << 1 << true << "step"
        << "0=4 2=13000 4=0x0101 6=600 7=1 8=80";
    QTest::newRow("smoke is process type 14, features zero")
        << 7 << 4000 << 1200 << 0 << 1 << 2 << 2 << 0 << 0 << 1 << true << "step"
        << "0=14 2=4000 4=0x0101 6=1200 7=1 8=20";
    // The temperature of 0 isn't raised to a minimum here: word 2 isn't named, so it must keep the
    // fresh 2000.
    QTest::newRow("no algorithm: process type stays 0, stop type by the rule")
        << 0 << 0 << 0 << 0 << 0 << 0 << 0 << 0 << 0 << 1 << true << "step"
        << "1=9 4=0x0101 7=1 8=20";
    QTest::newRow("reduced power, grease separation, program lock, hot smoker")
        << 3 << 18000 << 60 << 0 << 4 << 0 << 0
        << int(Extras::ReducedPower | Extras::GreaseSeparation | Extras::ProgramLock | Extras::HotSmoker) << 0 << 1
        << true << "step"
        << "0=3 2=18000 4=0x0101 6=60 7=1 8=80 12=1 13=1 16=1 17=0x4";
    // None of these three flags may leave a trace: the expected words are those of a plain timed
    // step.
    QTest::newRow("levels and delta-T reach the board only as the stop type")
        << 3 << 18000 << 60 << 0 << 4 << 0 << 0
        << int(Extras::CookAndHold | Extras::CookAndHoldL2 | Extras::LowTemperature) << 0 << 1 << true << "step"
        << "0=3 2=18000 4=0x0101 6=60 7=1 8=80";
    QTest::newRow("preheat: stop type 6")
        << 3 << 18000 << 300 << 0 << 3 << 0 << 0 << 0 << 0 << 2 << true << "preheat"
        << "0=3 1=6 2=18000 4=0x0201 6=300 7=1 8=60";
    QTest::newRow("cool-down: stop type 8, no safe flag")
        << 3 << 18000 << 0 << 0 << 2 << 0 << 0 << 0 << 0 << 2 << true << "cooldown"
        << "0=3 1=8 2=18000 4=0x0201 7=1 8=40";
    // Bit 3 (8) is the safe flag and bit 2 (4) the hot smoker, together 0xC; neither may overwrite
    // the other.
    QTest::newRow("safe cool-down with hot smoker: bits 3 and 2")
        << 3 << 18000 << 0 << 0 << 2 << 0 << 0 << hotSmoker << 0 << 2 << true << "safe cooldown"
        << "0=3 1=8 2=18000 4=0x0201 7=1 8=40 17=0xC";
    QTest::newRow("target and time both set: the target decides, the time goes along")
        << 2 << 16000 << 120 << 6000 << 4 << 0 << 0 << 0 << 0 << 1 << true << "step"
        << "0=2 1=1 2=16000 3=6000 4=0x0101 6=120 7=1 8=80";
    // The time spans two words, high half first: 86399 = 1 * 65536 + 20863.
    QTest::newRow("time above a day is cut to 86399 s")
        << 1 << 10000 << 90000 << 0 << 4 << 0 << 0 << 0 << 0 << 1 << true << "step"
        << "0=1 2=10000 4=0x0101 5=1 6=20863 7=1 8=80";
    QTest::newRow("core target above the probe's range is sent as 99 C")
        << 1 << 10000 << 0 << 12000 << 4 << 0 << 0 << 0 << 0 << 1 << true << "step"
        << "0=1 1=1 2=10000 3=9900 4=0x0101 7=1 8=80";
    // The lowest values differ by field: -5 becomes 3000 (30 C), fan -2 becomes level 1 (20), and
    // the two other levels become 0.
    QTest::newRow("negative time, temperature and levels are sent at the lowest of their ranges")
        << 3 << -100 << -5 << 0 << -2 << -1 << -3 << 0 << 0 << 1 << true << "step"
        << "0=3 2=3000 4=0x0101 7=1 8=20";
    // Values no screen offers (a cookbook file, an older program) reach the
    // board inside their ranges.
    QTest::newRow("fan 100 is sent as the highest level")
        << 1 << 10000 << 600 << 0 << 100 << 0 << 0 << 0 << 0 << 1 << true << "step"
        << "0=1 2=10000 4=0x0101 6=600 7=1 8=100";
    QTest::newRow("humidity level 9 is sent as 5")
        << 2 << 16000 << 600 << 0 << 4 << 9 << 0 << 0 << 0 << 1 << true << "step"
        << "0=2 2=16000 4=0x0101 6=600 7=1 8=80 9=100";
    QTest::newRow("crisping and baking levels beyond 5 are sent as 5")
        << 3 << 18000 << 600 << 0 << 4 << 7 << 99999 << 0 << 0 << 1 << true << "step"
        << "0=3 2=18000 4=0x0101 6=600 7=1 8=80 10=100 11=100";
    QTest::newRow("steam above 130 C is sent at 130 C")
        << 1 << 30000 << 600 << 0 << 4 << 0 << 0 << 0 << 0 << 1 << true << "step"
        << "0=1 2=13000 4=0x0101 6=600 7=1 8=80";
    // The flag lowers the limit: without it this algorithm goes up to 25000, as the last row
    // shows, so 23000 would pass unchanged.
    QTest::newRow("hot smoker above 200 C is sent at 200 C")
        << 2 << 23000 << 600 << 0 << 4 << 0 << 0 << hotSmoker << 0 << 1 << true << "step"
        << "0=2 2=20000 4=0x0101 6=600 7=1 8=80 17=0x4";
    // Cut to 16 bits, 70000 would become 4464, a believable 44.64 C. The limit therefore has to
    // apply before the value is narrowed.
    QTest::newRow("a temperature beyond the word saturates instead of wrapping")
        << 2 << 70000 << 60 << 0 << 4 << -4 << 0 << 0 << 0 << 1 << true << "step"
        << "0=2 2=25000 4=0x0101 6=60 7=1 8=80";
}

void TestConversion::recordWords()
{
    QFETCH(int, algo);
    QFETCH(int, temperature);
    QFETCH(int, time);
    QFETCH(int, ctc);
    QFETCH(int, fan);
    QFETCH(int, humidification);
    QFETCH(int, addMoisture);
    QFETCH(int, extras);
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(bool, overwrite);
    QFETCH(QString, kind);
    QFETCH(QString, expected);

    const Step step = makeStep(algo, temperature, time, ctc, fan, humidification, addMoisture, extras);

    const SetCookingProcessConverter converter;
    // A new record for each row, so the words that the converter leaves alone hold the defaults
    // expectedWords assumes.
    SibAdapter::CookingProcess record;
    // Any kind other than "step" and "preheat" is converted as a cool-down, and only the exact
    // text "safe cooldown" sets the safe flag, so a misspelt kind isn't reported as such.
    if (kind == QLatin1String("step"))
        converter.convert(record, step, index, count, overwrite);
    else if (kind == QLatin1String("preheat"))
        converter.convertPreheat(record, step, index, count, overwrite);
    else
        converter.convertCooldown(record, step, index, count, overwrite, kind == QLatin1String("safe cooldown"));

    const QVector<quint16> actual = wordsOf(record);
    const QVector<quint16> wanted = expectedWords(expected);
    // Compared word by word so that a failure names the word and both values; the first mismatch
    // ends the row.
    for (int word = 0; word < wanted.size(); ++word)
        QVERIFY2(actual[word] == wanted[word],
                 qPrintable(QStringLiteral("word %1: %2, expected %3").arg(word).arg(actual[word]).arg(wanted[word])));
}

KAVREL_TEST_APPLESS_MAIN(TestConversion)
#include "tst_conversion.moc"
