// Where the settings keep their values: keys of the settings store (with the
// yes/no reading and the store's failures), tunables (limits from the
// register table, signed ones as numbers, yes/no and single bits),
// configuration words, texts over runs of words, bits and two-bit switchers,
// and the combined steam row.

#include "StderrCapture.h"
#include "TestRegistry.h"

#include "core/SettingsFromFilesystem.h"
#include "ovenconfig/R8TunableParameters.h"
#include "ovenconfig/TunableParameter.h"
#include "settings/UserSettingCombiner.h"
#include "settings/UserSettingOvenConfig.h"
#include "settings/UserSettingOvenConfigFlag.h"
#include "settings/UserSettingSettingsInterface.h"
#include "settings/UserSettingTunable.h"
#include "settings/UserSettingTunableFlag.h"
#include "settings/UserSettingsModel.h"
#include "settings/userSettingOvenConfigFlagSwitcher.h"
#include "sib/SibAdapter.h"

#include <memory>
#include <stdexcept>

using Limit = UserSetting::Limit;
using SibAdapter::OvenConfig;

// Lets the enum travel inside a QVariant, which is how storeReading_data() hands its type column
// over to QFETCH.
Q_DECLARE_METATYPE(UserSetting::Type)

namespace {

// The configuration words 2 to 7 as a list.
QVector<int> words(const OvenConfig& config, unsigned first, unsigned count)
{
    // The range comes from the arguments: first 2 with count 6 gives the words 2 to 7, which is
    // how configText() calls it.
    QVector<int> list;
    for (unsigned i = 0; i < count; ++i)
        list << config.getValueByIndex(first + i);
    return list;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot with a _data partner
// once for each row of that partner's table. The store and configuration tests build their own
// SettingsFromFilesystem or OvenConfig inside the slot, so they start fresh and can be reordered.
// A new slot has to be declared in the private slots section, otherwise it compiles but is not
// run.
class TestSettingBackends : public QObject
{
    Q_OBJECT

private slots:
    void storeReading_data();
    void storeReading();
    void storeWriting();
    void storeFailures();
    void tunableLimits_data();
    void tunableLimits();
    void tunableValues();
    void tunableFlag_data();
    void tunableFlag();
    void configWord();
    void configText_data();
    void configText();
    void configTextRefusesOtherCharacters();
    void configTextWithoutLimit();
    void configFlag();
    void switcher_data();
    void switcher();
    void steamCombination_data();
    void steamCombination();

private:
    // Shared by the tunable tests and by the rows of their tables, with nothing put back in
    // between. A test whose result depends on the old value has to write its own start first, as
    // tunableValues() does with 0 and tunableFlag() with its start column.
    R8TunableParameters m_tunables;
};

// The yes/no reading knows four texts, in lower case: "1" and "true" give true, "0" and "false"
// give false. Another text comes back as the string that was stored, so a caller of a Bool setting
// must be ready for a string or an invalid value. A number is not converted on reading either:
// "14000" stays a string.
void TestSettingBackends::storeReading_data()
{
    QTest::addColumn<UserSetting::Type>("type");
    QTest::addColumn<QString>("stored"); // null: no such key
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("bool 1") << UserSetting::Bool << QStringLiteral("1") << QVariant(true);
    QTest::newRow("bool true") << UserSetting::Bool << QStringLiteral("true") << QVariant(true);
    QTest::newRow("bool 0") << UserSetting::Bool << QStringLiteral("0") << QVariant(false);
    QTest::newRow("bool false") << UserSetting::Bool << QStringLiteral("false") << QVariant(false);
    QTest::newRow("bool other text") << UserSetting::Bool << QStringLiteral("no") << QVariant(QStringLiteral("no"));
    QTest::newRow("bool TRUE is a text") << UserSetting::Bool << QStringLiteral("TRUE")
                                         << QVariant(QStringLiteral("TRUE"));
    QTest::newRow("bool empty") << UserSetting::Bool << QStringLiteral("") << QVariant(QStringLiteral(""));
    QTest::newRow("bool missing") << UserSetting::Bool << QString() << QVariant();
    QTest::newRow("number as stored") << UserSetting::Number << QStringLiteral("14000")
                                      << QVariant(QStringLiteral("14000"));
    QTest::newRow("number missing") << UserSetting::Number << QString() << QVariant();
}

void TestSettingBackends::storeReading()
{
    QFETCH(UserSetting::Type, type);
    QFETCH(QString, stored);
    QFETCH(QVariant, expected);

    SettingsFromFilesystem store;
    // A null QString stands for the key that does not exist. Writing it would create the key, so
    // the step is skipped and getValue() meets a store without it.
    if (!stored.isNull())
        store.get(QStringLiteral("group.key")).setValue(QVariant(stored));
    UserSettingSettingsInterface setting(type, 2, QStringLiteral("s"), store, QStringLiteral("group.key"));
    const QVariant value = setting.getValue();
    // Validity is compared first because a key without a value reads as an invalid QVariant. The
    // type is compared on its own because QVariant's comparison may convert one side to the type
    // of the other, which could let the string "true" pass for the boolean true.
    QCOMPARE(value.isValid(), expected.isValid());
    if (expected.isValid()) {
        QCOMPARE(value.userType(), expected.userType());
        QCOMPARE(value, expected);
    }
    // A key read once is in the store, with or without a value.
    QVERIFY(store.getGroup(QStringLiteral("group")).has(QStringLiteral("key")));
}

void TestSettingBackends::storeWriting()
{
    SettingsFromFilesystem store;
    UserSettingSettingsInterface trays(UserSetting::Number, 2, QStringLiteral("Trays"), store,
                                       QStringLiteral("sprg.trays"), Limit(QVariant(6), QVariant(1), QVariant(20)));
    // The limit holds default 6, minimum 1 and maximum 20, in that order. The text "0" is turned
    // into a number and raised to the minimum, so the store gets the integer 1, not the string.
    trays.setValue(QVariant(QStringLiteral("0")));
    QCOMPARE(store.get(QStringLiteral("sprg.trays")).getValue(), QVariant(1));
    QVERIFY(store.isDirty());
    // The reset writes the default through to the store, so the key then holds 6 instead of being
    // removed.
    trays.resetToDefault();
    QCOMPARE(store.get(QStringLiteral("sprg.trays")).getValue(), QVariant(6));

    // Yes/no from the page's text, kept as given.
    UserSettingSettingsInterface icons(UserSetting::Bool, 2, QStringLiteral("icons"), store,
                                       QStringLiteral("display.iconsWithText"), Limit(QVariant(false)));
    // The conversion happens on reading, not on writing: the store keeps the string "true", while
    // getValue() on the same setting gives the boolean.
    icons.setValue(QVariant(QStringLiteral("true")));
    QCOMPARE(store.get(QStringLiteral("display.iconsWithText")).getValue(), QVariant(QStringLiteral("true")));
    QCOMPARE(icons.getValue(), QVariant(true));
    icons.resetToDefault();
    QCOMPARE(icons.getValue(), QVariant(false));

    // A key whose name holds dots: the store takes the text up to the second.
    UserSettingSettingsInterface cooking(UserSetting::Temperature, 2, QStringLiteral("a"), store,
                                         QStringLiteral("cooldownpreheat.Preheat Tol. Cooking"),
                                         Limit(QVariant(0), QVariant(0), QVariant(30000)));
    UserSettingSettingsInterface regen(UserSetting::Temperature, 2, QStringLiteral("b"), store,
                                       QStringLiteral("cooldownpreheat.Preheat Tol. Regen."),
                                       Limit(QVariant(0), QVariant(0), QVariant(30000)));
    // Both keys are cut at their second dot and become "Preheat Tol" in the group
    // "cooldownpreheat". The two settings therefore share one entry, and the 500 written through
    // cooking is what regen reads. A change to how the store splits keys would part them and fail
    // here.
    cooking.setValue(QVariant(500));
    QCOMPARE(regen.getValue(), QVariant(500));
}

void TestSettingBackends::storeFailures()
{
    SettingsFromFilesystem store;
    // A key without a dot names no group. The write of 5 is dropped without an exception, and the
    // read after it gives the same as the read before.
    UserSettingSettingsInterface noDot(UserSetting::Number, 2, QStringLiteral("s"), store, QStringLiteral("nodot"),
                                       Limit(QVariant(), QVariant(0), QVariant(10)));
    QCOMPARE(noDot.getValue(), QVariant(QStringLiteral("")));
    noDot.setValue(QVariant(5));
    QCOMPARE(noDot.getValue(), QVariant(QStringLiteral("")));
    // Unlike a well-formed key, which is in the store after its first read, this one leaves no
    // group behind.
    QVERIFY(store.getGroups().isEmpty());

    // The store refuses a line break; the setting keeps its value.
    UserSettingSettingsInterface text(UserSetting::Text, 2, QStringLiteral("t"), store, QStringLiteral("g.t"));
    // The first text has to be accepted, so that the refusal of the second can be told from a
    // setting that stores nothing. A text in the store needs no Limit, unlike one over
    // configuration words.
    text.setValue(QVariant(QStringLiteral("one")));
    text.setValue(QVariant(QStringLiteral("two\nlines")));
    QCOMPARE(text.getValue(), QVariant(QStringLiteral("one")));
}

void TestSettingBackends::tunableLimits_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("defaultValue");
    QTest::addColumn<int>("minValue");
    QTest::addColumn<int>("maxValue");

    QTest::newRow("unsigned") << QStringLiteral("UI.numberOfShelves") << 0 << 0 << 20;
    QTest::newRow("temperature") << QStringLiteral("Cooking.fixedCavityTempSteamRange") << 9700 << 8000 << 10000;
    // The maximum 65535 has its top bit set and must still come out positive. Whether a word is
    // signed therefore depends on the tunable and cannot be told from the bits.
    QTest::newRow("full word") << QStringLiteral("burnerParameters.burnerAutomaticResetTime") << 28800 << 0 << 65535;
    // Two's complement in the register table: the numbers they stand for.
    QTest::newRow("signed") << QStringLiteral("Calibration.ctcOffset1") << 0 << -800 << 800;
}

void TestSettingBackends::tunableLimits()
{
    QFETCH(QString, key);
    QFETCH(int, defaultValue);
    QFETCH(int, minValue);
    QFETCH(int, maxValue);

    // The setting below is given no Limit, so its default, minimum and maximum have to come from
    // the tunable. QVERIFY leaves the function on failure, which keeps the pointer from being
    // dereferenced when the key is not found.
    TunableParameter* tunable = m_tunables.findTunable(key);
    QVERIFY(tunable);
    UserSettingTunable setting(UserSetting::Number, 2, key, *tunable);
    QCOMPARE(setting.getDefaultValue(), QVariant(defaultValue));
    QCOMPARE(setting.getMinValue(), QVariant(minValue));
    QCOMPARE(setting.getMaxValue(), QVariant(maxValue));
}

void TestSettingBackends::tunableValues()
{
    TunableParameter* offset = m_tunables.findTunable(QStringLiteral("Calibration.ctcOffset1"));
    QVERIFY(offset);
    // The start of 0 makes sure that the -5 comes from the write below. The next write, -900, is
    // below the table's minimum and ends at -800.
    offset->setValue(QVariant(0));
    UserSettingTunable probe(UserSetting::Number, 2, QStringLiteral("ctcOffset1"), *offset);
    probe.setValue(QVariant(QStringLiteral("-5")));
    QCOMPARE(offset->getValue(), QVariant(-5));
    probe.setValue(QVariant(-900));
    QCOMPARE(offset->getValue(), QVariant(-800));

    TunableParameter* resume = m_tunables.findTunable(QStringLiteral("UI.cookingResumeButton"));
    QVERIFY(resume);
    UserSettingTunable flag(UserSetting::Bool, 2, QStringLiteral("resume"), *resume);
    // A yes/no tunable is not read as "any non-zero value": 2 gives false and 1 gives true.
    resume->setValue(QVariant(2));
    QCOMPARE(flag.getValue(), QVariant(false));
    resume->setValue(QVariant(1));
    QCOMPARE(flag.getValue(), QVariant(true));
    // The page's text becomes a number here, "false" 0 and "true" 1, because the tunable is a
    // register value. The store back end keeps the text instead, as storeWriting() shows.
    flag.setValue(QVariant(QStringLiteral("false")));
    QCOMPARE(resume->getValue(), QVariant(0));
    flag.setValue(QVariant(QStringLiteral("true")));
    QCOMPARE(resume->getValue(), QVariant(1));

    // A text tunable takes any text.
    TunableParameter* phone = m_tunables.findTunable(QStringLiteral("serviceNumber.serviceTelephoneNumber"));
    QVERIFY(phone);
    UserSettingTunable number(UserSetting::Text, 2, QStringLiteral("phone"), *phone);
    number.setValue(QVariant(QStringLiteral("+49 89 1234")));
    QCOMPARE(phone->getValue(), QVariant(QStringLiteral("+49 89 1234")));
}

void TestSettingBackends::tunableFlag_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("bit");
    QTest::addColumn<bool>("written");
    QTest::addColumn<int>("expected");

    // Clearing bit 3 is 0xFFFF & ~0x0008 = 0xFFF7. In the next row bit 9 is 0x0200, and 0x0101 |
    // 0x0200 = 0x0301, so the bits already set survive the write.
    QTest::newRow("clear bit 3 of 0xFFFF") << 0xFFFF << 3 << false << 0xFFF7;
    QTest::newRow("set bit 9") << 0x0101 << 9 << true << 0x0301;
    QTest::newRow("set bit 0 of 0") << 0 << 0 << true << 1;
    QTest::newRow("bit 16 changes nothing") << 0x00FF << 16 << true << 0x00FF;
}

void TestSettingBackends::tunableFlag()
{
    QFETCH(int, start);
    QFETCH(int, bit);
    QFETCH(bool, written);
    QFETCH(int, expected);

    TunableParameter* availability = m_tunables.findTunable(QStringLiteral("cdParameters.cooldownPreheatAvailability"));
    QVERIFY(availability);
    availability->setValue(QVariant(start));
    UserSettingTunableFlag flag(2, QStringLiteral("f"), *availability, static_cast<unsigned>(bit));
    QCOMPARE(flag.getType(), UserSetting::Bool);
    // Bits 0 to 15 exist in the word. For bit 16 the left side of the condition is false, so the
    // flag has to read false, and the write after it has to leave 0x00FF as it was.
    QCOMPARE(flag.getValue(), QVariant(bit < 16 && ((start >> bit) & 1)));
    flag.setValue(QVariant(written));
    QCOMPARE(availability->getValue().toInt(), expected);
}

void TestSettingBackends::configWord()
{
    OvenConfig config;
    // The limit has default 3, minimum 0 and maximum 4. The text "9" is cut to 4 before it reaches
    // word 20, and the reset writes 3 there.
    UserSettingOvenConfig ctc(UserSetting::Number, 3, QStringLiteral("Num Ctc"), config, 20,
                              Limit(QVariant(3), QVariant(0), QVariant(4)));
    ctc.setValue(QVariant(QStringLiteral("9")));
    QCOMPARE(config.getValueByIndex(20), 4);
    ctc.resetToDefault();
    QCOMPARE(config.getValueByIndex(20), 3);
    QCOMPARE(ctc.getValue(), QVariant(3));

    // Without limits a word takes any value, cut to 16 bits.
    UserSettingOvenConfig raw(UserSetting::UnclampedNumber, 3, QStringLiteral("raw"), config, 30);
    // 70000 is 65536 + 4464, so the word holds 4464. A caller that needs a range has to pass a
    // Limit.
    raw.setValue(QVariant(70000));
    QCOMPARE(config.getValueByIndex(30), 70000 & 0xFFFF);

    // A word beyond the image reads 0 and keeps nothing.
    UserSettingOvenConfig outside(UserSetting::UnclampedNumber, 3, QStringLiteral("out"), config, 120);
    // Index 120 is accepted when the setting is built. The write has no effect, and the read gives
    // 0 instead of failing.
    outside.setValue(QVariant(5));
    QCOMPARE(outside.getValue(), QVariant(0));
}

void TestSettingBackends::configText_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QVector<int>>("expectedWords");
    QTest::addColumn<QString>("readBack");

    // Two characters go into a word, the first in the high byte: 'A' is 0x41 and 'B' is 0x42,
    // together 0x4142. With an odd length the last low byte stays 0, as in 0x4300 for the 'C' of
    // "ABC". The words behind the text are zeroed, so no rest of a longer text remains.
    QTest::newRow("two letters") << QStringLiteral("AB") << QVector<int>{0x4142, 0, 0, 0, 0, 0}
                                 << QStringLiteral("AB");
    QTest::newRow("odd length") << QStringLiteral("ABC") << QVector<int>{0x4142, 0x4300, 0, 0, 0, 0}
                                << QStringLiteral("ABC");
    // The limit of twelve characters fills six words. The sixteen letters are cut after 'L', and
    // the 'M' must not run over into word 8.
    QTest::newRow("cut to twelve") << QStringLiteral("ABCDEFGHIJKLMNOP")
                                   << QVector<int>{0x4142, 0x4344, 0x4546, 0x4748, 0x494A, 0x4B4C}
                                   << QStringLiteral("ABCDEFGHIJKL");
    QTest::newRow("empty zeroes the words") << QString() << QVector<int>{0, 0, 0, 0, 0, 0} << QString();
    // Latin-1 both ways, as the configuration screen keeps these texts.
    QTest::newRow("latin-1") << QStringLiteral("M\u00fcller") << QVector<int>{0x4DFC, 0x6C6C, 0x6572, 0, 0, 0}
                             << QStringLiteral("M\u00fcller");
}

void TestSettingBackends::configText()
{
    QFETCH(QString, written);
    QFETCH(QVector<int>, expectedWords);
    QFETCH(QString, readBack);

    OvenConfig config;
    // The filler differs from both zero and the expected texts, so a word that should have been
    // cleared, or one that should have been left alone, shows up.
    for (unsigned i = 0; i < 10; ++i)
        config.setValueByIndex(i, 0x5A5A);
    UserSettingOvenConfig serial(UserSetting::Text, 4, QStringLiteral("Serialnumber"), config, 2,
                                 Limit(QVariant(QString()), QVariant(0), QVariant(12)));
    serial.setValue(QVariant(written));
    QCOMPARE(words(config, 2, 6), expectedWords);
    // Words outside the text stay.
    QCOMPARE(config.getValueByIndex(1), 0x5A5A);
    QCOMPARE(config.getValueByIndex(8), 0x5A5A);
    QCOMPARE(serial.getValue().toString(), readBack);
}

void TestSettingBackends::configTextRefusesOtherCharacters()
{
    OvenConfig config;
    config.setValueByIndex(8, 0x4142);
    UserSettingOvenConfig model(UserSetting::Text, 4, QStringLiteral("modelnumber"), config, 8,
                                Limit(QVariant(QString()), QVariant(0), QVariant(14)));
    StderrCapture errors;
    // The first character, U+03A9, has no place in Latin-1. The text is refused as a whole: the
    // "-200" behind it is not written either, and word 8 still reads "AB". The capture has to
    // exist before this line to catch the message.
    model.setValue(QVariant(QStringLiteral("\u03a9-200")));
    QCOMPARE(config.getValueByIndex(8), 0x4142);
    QVERIFY2(errors.text().contains("Latin-1"), errors.text().constData());
    QCOMPARE(model.getValue(), QVariant(QStringLiteral("AB")));
}

void TestSettingBackends::configTextWithoutLimit()
{
    OvenConfig config;
    // The maximum of the Limit tells how many words a text spans. Without it neither reading nor
    // writing knows where to stop, so both throw. The setting is held by a shared_ptr because the
    // model at the end takes it that way.
    auto unlimited = std::make_shared<UserSettingOvenConfig>(UserSetting::Text, 4, QStringLiteral("t"), config, 2);
    QVERIFY_EXCEPTION_THROWN(unlimited->getValue(), std::runtime_error);
    try {
        unlimited->setValue(QVariant(QStringLiteral("x")));
        QFAIL("no exception");
    } catch (const std::runtime_error& e) {
        QCOMPARE(QByteArray(e.what()), QByteArray("UserSettingOvenConfig Type::Text needs Limit!"));
    }
    // A maximum of 0 counts as no usable length. It has its own message, so a wrong table entry
    // can be told from one without a range.
    UserSettingOvenConfig zero(UserSetting::Text, 4, QStringLiteral("z"), config, 2,
                               Limit(QVariant(QString()), QVariant(0), QVariant(0)));
    try {
        zero.setValue(QVariant(QStringLiteral("x")));
        QFAIL("no exception");
    } catch (const std::runtime_error& e) {
        QCOMPARE(QByteArray(e.what()), QByteArray("UserSettingOvenConfig Type::Text needs max limit > 0!"));
    }

    // A page showing such a row gets no value and an error line, not an
    // exception.
    UserSettingsModel model;
    // The model stands between the throwing setting and the page: it turns the exception of the
    // read into an invalid QVariant and that of the write into a line on stderr.
    model.setSettings({unlimited});
    StderrCapture errors;
    QVERIFY(!model.data(model.index(0, 0), UserSettingsModel::ValueRole).isValid());
    model.setValue(0, QVariant(QStringLiteral("x")));
    QVERIFY2(errors.text().contains("needs Limit!"), errors.text().constData());
}

void TestSettingBackends::configFlag()
{
    OvenConfig config;
    config.setValueByIndex(33, 0x0005);
    UserSettingOvenConfigFlag ctp(2, QStringLiteral("CTP"), config, 33, 6);
    QCOMPARE(ctp.getType(), UserSetting::Bool);
    QCOMPARE(ctp.getValue(), QVariant(false));
    // Bit 6 is 0x0040. Setting it takes 0x0005 to 0x0045 and clearing it goes back, with bits 0
    // and 2 untouched. Bit 16 lies outside the word, so it reads false and its write is dropped.
    ctp.setValue(QVariant(QStringLiteral("true")));
    QCOMPARE(config.getValueByIndex(33), 0x0045);
    ctp.setValue(QVariant(false));
    QCOMPARE(config.getValueByIndex(33), 0x0005);

    UserSettingOvenConfigFlag outside(2, QStringLiteral("x"), config, 33, 16);
    outside.setValue(QVariant(true));
    QCOMPARE(config.getValueByIndex(33), 0x0005);
    QCOMPARE(outside.getValue(), QVariant(false));
}

void TestSettingBackends::switcher_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("reads");
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("expected");

    // The switcher here has bit 0 as A and bit 1 as B, and the value is B's bit: 0x0003 reads 1,
    // and 0x0000 reads 0 even though A is clear. A write sets one of the two and clears the other,
    // so it also repairs a word with both or neither set. In the row with 0xF001, writing 1 gives
    // 0xF002.
    QTest::newRow("A set reads 0") << 0x0001 << 0 << 1 << 0x0002;
    QTest::newRow("B set, write 0") << 0x0002 << 1 << 0 << 0x0001;
    QTest::newRow("both set read 1") << 0x0003 << 1 << 0 << 0x0001;
    QTest::newRow("other bits stay") << 0xF001 << 0 << 1 << 0xF002;
    QTest::newRow("any non-zero is B") << 0x0000 << 0 << 7 << 0x0002;
}

void TestSettingBackends::switcher()
{
    QFETCH(int, start);
    QFETCH(int, reads);
    QFETCH(int, written);
    QFETCH(int, expected);

    OvenConfig config;
    config.setValueByIndex(33, static_cast<unsigned short>(start));
    // The numbers 0 and 1 are the bit positions of A and B. The value is an index into the
    // choices, so A must belong to the first name and B to the second.
    userSettingOvenConfigFlagSwitcher heating(3, QStringLiteral("Heating method"), config, 33, 0, 1,
                                              Limit(QStringList{QStringLiteral("Electric"), QStringLiteral("Gas")}));
    QCOMPARE(heating.getType(), UserSetting::Selection);
    QCOMPARE(heating.getValue(), QVariant(reads));
    heating.setValue(QVariant(written));
    QCOMPARE(config.getValueByIndex(33), expected);
}

void TestSettingBackends::steamCombination_data()
{
    QTest::addColumn<int>("word37");
    QTest::addColumn<int>("word33");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("expected37");
    QTest::addColumn<int>("expected33");

    // The first switcher has A and B at bits 0 and 1 of word 37, the second at bits 3 and 2 of
    // word 33. Spritzer is therefore 0x0001 with 0x0008, and boiler 0x0002 with 0x0004. Here both
    // read 0 and 1 is chosen, so both write.
    QTest::newRow("spritzer to boiler") << 0x0001 << 0x0008 << 1 << 0x0002 << 0x0004;
    QTest::newRow("boiler to spritzer") << 0x0002 << 0x0004 << 0 << 0x0001 << 0x0008;
    // The first switch shows boiler already: nothing is written, even though
    // the second disagrees.
    QTest::newRow("disagreeing record") << 0x0002 << 0x0008 << 1 << 0x0002 << 0x0008;
    QTest::newRow("first shows it: nothing written") << 0x0001 << 0x0004 << 0 << 0x0001 << 0x0004;
    // Only the switcher whose value differs writes: the second keeps its
    // inconsistent bits.
    QTest::newRow("second shows it already") << 0x0001 << 0x000C << 1 << 0x0002 << 0x000C;
}

void TestSettingBackends::steamCombination()
{
    QFETCH(int, word37);
    QFETCH(int, word33);
    QFETCH(int, chosen);
    QFETCH(int, expected37);
    QFETCH(int, expected33);

    OvenConfig config;
    config.setValueByIndex(37, static_cast<unsigned short>(word37));
    // Bit 6 belongs to neither switcher. It is set at the start and expected at the end, to show
    // that a write to word 33 changes just the two bits of the switcher.
    config.setValueByIndex(33, static_cast<unsigned short>(word33 | 0x0040));
    const Limit choices(QStringList{QStringLiteral("Spritzer"), QStringLiteral("Boiler")});
    auto first = std::make_shared<userSettingOvenConfigFlagSwitcher>(3, QString(), config, 37, 0, 1, choices);
    // The bit order is turned round against the first switcher: A is bit 3 and B is bit 2.
    // Swapping the two would make the switchers disagree about which choice is which.
    auto second = std::make_shared<userSettingOvenConfigFlagSwitcher>(3, QString(), config, 33, 3, 2, choices);
    UserSettingCombiner steam(UserSetting::Selection, 3, QStringLiteral("Oven Config Steam"), first, second, choices);
    steam.setValue(QVariant(QString::number(chosen)));
    QCOMPARE(config.getValueByIndex(37), expected37);
    QCOMPARE(config.getValueByIndex(33), expected33 | 0x0040);
}

KAVREL_TEST_APPLESS_MAIN(TestSettingBackends)
#include "tst_settingbackends.moc"
