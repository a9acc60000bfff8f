// A setting entry: conversion and clamping of written values by type, the
// default, the limit forms, the access rule of both access-level forms at
// every security level, visibility, and the combined setting.

#include "MemorySetting.h"
#include "TestRegistry.h"

#include "settings/UserSettingCombiner.h"

#include <memory>

using Limit = UserSetting::Limit;

// addColumn() and QFETCH identify a column's type through Qt's meta type system, so the enum has
// to be declared to it before the first table below.
Q_DECLARE_METATYPE(UserSetting::Type)

class TestUserSetting : public QObject
{
    Q_OBJECT

private slots:
    void setValue_data();
    void setValue();
    void refusesWhatIsNoNumber_data();
    void refusesWhatIsNoNumber();
    void resetToDefault_data();
    void resetToDefault();
    void limitForms();
    void access_data();
    void access();
    void visibility();
    void combiner();
};

// Each row writes one value to a setting with the given bounds and start value, and states the
// value, its type and the number of writes it has to end with. Zero writes means that the new
// value was either equal to the old one or not taken.
void TestUserSetting::setValue_data()
{
    QTest::addColumn<UserSetting::Type>("type");
    QTest::addColumn<QVariant>("minValue");
    QTest::addColumn<QVariant>("maxValue");
    QTest::addColumn<QVariant>("start");
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<int>("writes");

    const QVariant none;
    // An invalid QVariant and an empty text are two kinds of missing bound with opposite results:
    // with invalid bounds a number stays as it was, with empty texts the new number is taken
    // unclamped.
    const QVariant empty(QStringLiteral(""));
    QTest::newRow("number above the maximum") << UserSetting::Number << QVariant(0) << QVariant(10) << QVariant(5)
                                              << QVariant(25) << QVariant(10) << 1;
    QTest::newRow("number below the minimum") << UserSetting::Number << QVariant(0) << QVariant(10) << QVariant(5)
                                              << QVariant(-3) << QVariant(0) << 1;
    QTest::newRow("number from a text") << UserSetting::Number << QVariant(0) << QVariant(10) << QVariant(5)
                                        << QVariant(QStringLiteral("7")) << QVariant(7) << 1;
    // "5" becomes the number 5 before it is compared with the stored 5, so the two are equal
    // despite their types.
    QTest::newRow("equal text writes nothing") << UserSetting::Number << QVariant(0) << QVariant(10) << QVariant(5)
                                               << QVariant(QStringLiteral("5")) << QVariant(5) << 0;
    QTest::newRow("number without limits is kept") << UserSetting::Number << none << none << QVariant(5)
                                                   << QVariant(7) << QVariant(5) << 0;
    // One bound is not enough: without a maximum the 7 is not written and the 5 stays.
    QTest::newRow("number with a minimum only is kept") << UserSetting::Number << QVariant(0) << none << QVariant(5)
                                                        << QVariant(7) << QVariant(5) << 0;
    // Numbers past 32 bits keep their side of the range.
    QTest::newRow("temperature past 32 bits") << UserSetting::Temperature << QVariant(8000) << QVariant(10000)
                                              << QVariant(9000) << QVariant(QStringLiteral("999999999900"))
                                              << QVariant(10000) << 1;
    // 2147483648 cut to 32 bits would be -2147483648 and end at the minimum, 0. The range has to
    // be applied to the full number, which gives 20.
    QTest::newRow("one above the largest int") << UserSetting::Number << QVariant(0) << QVariant(20) << QVariant(5)
                                               << QVariant(QStringLiteral("2147483648")) << QVariant(20) << 1;
    QTest::newRow("far below the smallest int") << UserSetting::Number << QVariant(1) << QVariant(20)
                                                << QVariant(5) << QVariant(QStringLiteral("-99999999999"))
                                                << QVariant(1) << 1;
    // 4294967296 is 2 to the power of 32, so its low 32 bits are 0, a value inside 0 to 60 that
    // would pass unnoticed. Clamped at full width it gives 60.
    QTest::newRow("a 64-bit number") << UserSetting::Time << QVariant(0) << QVariant(60) << QVariant(1)
                                     << QVariant(Q_INT64_C(4294967296)) << QVariant(60) << 1;
    QTest::newRow("a real number rounds") << UserSetting::Number << QVariant(0) << QVariant(10) << QVariant(5)
                                          << QVariant(QStringLiteral("7.6")) << QVariant(8) << 1;
    // Blanks around the digits are dropped, while a text of blanks alone is refused as no number.
    QTest::newRow("blanks around a number") << UserSetting::Number << QVariant(0) << QVariant(10) << QVariant(5)
                                            << QVariant(QStringLiteral(" 7 ")) << QVariant(7) << 1;
    // A float ends near 3.4e38, so 1e60 has no finite float; it still counts as above the maximum
    // and gives 100.
    QTest::newRow("percent past the float range") << UserSetting::Percent << QVariant(0) << QVariant(100)
                                                  << QVariant(1) << QVariant(QStringLiteral("1e60"))
                                                  << QVariant(100.0f) << 1;
    QTest::newRow("temperature clamped") << UserSetting::Temperature << QVariant(8000) << QVariant(30000)
                                         << QVariant(9000) << QVariant(100) << QVariant(8000) << 1;
    QTest::newRow("difference clamped") << UserSetting::DeltaTemperature << QVariant(0) << QVariant(2000)
                                        << QVariant(200) << QVariant(5000) << QVariant(2000) << 1;
    QTest::newRow("time clamped") << UserSetting::Time << QVariant(0) << QVariant(60) << QVariant(1) << QVariant(61)
                                  << QVariant(60) << 1;
    QTest::newRow("signed range keeps a negative number") << UserSetting::Number << QVariant(-800) << QVariant(800)
                                                          << QVariant(0) << QVariant(-5) << QVariant(-5) << 1;
    QTest::newRow("percent as a real number") << UserSetting::Percent << QVariant(0) << QVariant(100) << QVariant(1)
                                              << QVariant(12.5) << QVariant(12.5f) << 1;
    QTest::newRow("percent above the maximum") << UserSetting::Percent << QVariant(0) << QVariant(100)
                                               << QVariant(1) << QVariant(150) << QVariant(100.0f) << 1;
    QTest::newRow("percent from a text") << UserSetting::Percent << QVariant(0) << QVariant(50) << QVariant(1)
                                         << QVariant(QStringLiteral("60")) << QVariant(50.0f) << 1;
    QTest::newRow("percent without limits is kept") << UserSetting::Percent << none << none << QVariant(1)
                                                    << QVariant(5) << QVariant(1) << 0;
    QTest::newRow("text never clamped") << UserSetting::Text << QVariant(0) << QVariant(2) << QVariant()
                                        << QVariant(QStringLiteral("longer")) << QVariant(QStringLiteral("longer"))
                                        << 1;
    QTest::newRow("unclamped number") << UserSetting::UnclampedNumber << QVariant(0) << QVariant(10) << QVariant(1)
                                      << QVariant(999) << QVariant(999) << 1;
    QTest::newRow("selection beyond its list") << UserSetting::Selection << none << none << QVariant(0)
                                               << QVariant(9) << QVariant(9) << 1;
    // A Bool is neither converted nor clamped. The text "true" stays a text, and the bounds 1 and
    // 0, which no value could meet, play no part.
    QTest::newRow("bool as given, limits ignored") << UserSetting::Bool << QVariant(1) << QVariant(0)
                                                   << QVariant(false) << QVariant(QStringLiteral("true"))
                                                   << QVariant(QStringLiteral("true")) << 1;
    QTest::newRow("bool changed") << UserSetting::Bool << none << none << QVariant(false)
                                  << QVariant(QStringLiteral("yes")) << QVariant(QStringLiteral("yes")) << 1;
    // Bounds given as empty texts would clamp every number to 0.
    QTest::newRow("empty-text bounds keep the number") << UserSetting::Number << empty << empty << QVariant()
                                                       << QVariant(7) << QVariant(7) << 1;
    QTest::newRow("empty-text bounds, a text") << UserSetting::Number << empty << empty << QVariant()
                                               << QVariant(QStringLiteral("12")) << QVariant(12) << 1;
    QTest::newRow("empty-text bounds, temperature") << UserSetting::Temperature << empty << empty << QVariant(1)
                                                    << QVariant(-30000) << QVariant(-30000) << 1;
    // No bound catches 9999999999, so the range of int does: the largest int, 2147483647, is
    // stored.
    QTest::newRow("empty-text bounds, past 32 bits") << UserSetting::Number << empty << empty << QVariant()
                                                     << QVariant(QStringLiteral("9999999999"))
                                                     << QVariant(2147483647) << 1;
}

void TestUserSetting::setValue()
{
    QFETCH(UserSetting::Type, type);
    QFETCH(QVariant, minValue);
    QFETCH(QVariant, maxValue);
    QFETCH(QVariant, start);
    QFETCH(QVariant, written);
    QFETCH(QVariant, expected);
    QFETCH(int, writes);

    MemorySetting setting(type, 2, QStringLiteral("s"), Limit(QVariant(), minValue, maxValue), start);
    setting.setValue(written);
    QCOMPARE(setting.writes, writes);
    QCOMPARE(setting.getValue(), expected);
    // QVariant equality can hold between types, an int 100 and a float 100.0 for one, so the
    // stored type is checked on its own.
    QCOMPARE(setting.getValue().userType(), expected.userType());
}

void TestUserSetting::refusesWhatIsNoNumber_data()
{
    QTest::addColumn<UserSetting::Type>("type");
    QTest::addColumn<QVariant>("minValue");
    QTest::addColumn<QVariant>("maxValue");
    QTest::addColumn<QVariant>("written");

    const QVariant none;
    const QVariant empty(QStringLiteral(""));
    QTest::newRow("letters") << UserSetting::Number << QVariant(0) << QVariant(10) << QVariant(QStringLiteral("abc"));
    QTest::newRow("empty text") << UserSetting::Number << QVariant(0) << QVariant(10) << empty;
    QTest::newRow("blanks") << UserSetting::Temperature << QVariant(8000) << QVariant(10000)
                            << QVariant(QStringLiteral("  "));
    // The whole text has to be a number; the leading 12 is not taken by itself.
    QTest::newRow("a number and more") << UserSetting::Time << QVariant(0) << QVariant(60)
                                       << QVariant(QStringLiteral("12abc"));
    // Qt reads the text "nan" as a double without an error, so a successful conversion is not
    // enough. It is neither below nor above a bound, and clamping could not bring it into the
    // range.
    QTest::newRow("not a number") << UserSetting::Number << QVariant(0) << QVariant(10)
                                  << QVariant(QStringLiteral("nan"));
    QTest::newRow("no value") << UserSetting::DeltaTemperature << QVariant(0) << QVariant(2000) << QVariant();
    QTest::newRow("percent, letters") << UserSetting::Percent << QVariant(0) << QVariant(100)
                                      << QVariant(QStringLiteral("abc"));
    QTest::newRow("unclamped number, letters") << UserSetting::UnclampedNumber << none << none
                                               << QVariant(QStringLiteral("abc"));
    QTest::newRow("empty-text bounds, letters") << UserSetting::Number << empty << empty
                                                << QVariant(QStringLiteral("abc"));
}

// What cannot be read as a number changes nothing, and the setting says so.
void TestUserSetting::refusesWhatIsNoNumber()
{
    QFETCH(UserSetting::Type, type);
    QFETCH(QVariant, minValue);
    QFETCH(QVariant, maxValue);
    QFETCH(QVariant, written);

    // The start value 5 lies outside some of the ranges, 8000 to 10000 for one. A refused write
    // must leave even that value alone, without clamping it.
    MemorySetting setting(type, 2, QStringLiteral("s"), Limit(QVariant(), minValue, maxValue), QVariant(5));
    QVERIFY(!setting.setValue(written));
    QCOMPARE(setting.writes, 0);
    QCOMPARE(setting.getValue(), QVariant(5));
    // A number is taken as before.
    QVERIFY(setting.setValue(QVariant(QStringLiteral("6"))));
}

// Each setting starts at 5 (a Bool at true), so an expected 5 means that the reset changed
// nothing.
void TestUserSetting::resetToDefault_data()
{
    QTest::addColumn<UserSetting::Type>("type");
    QTest::addColumn<QVariant>("defaultValue");
    QTest::addColumn<QVariant>("minValue");
    QTest::addColumn<QVariant>("maxValue");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("within the range") << UserSetting::Number << QVariant(6) << QVariant(1) << QVariant(20)
                                      << QVariant(6);
    // A default goes through the same clamping as a written value: 0 is raised to 8000.
    QTest::newRow("default below the minimum") << UserSetting::Temperature << QVariant(0) << QVariant(8000)
                                               << QVariant(30000) << QVariant(8000);
    QTest::newRow("default above the maximum") << UserSetting::Number << QVariant(9) << QVariant(0) << QVariant(4)
                                               << QVariant(4);
    QTest::newRow("no default") << UserSetting::Number << QVariant() << QVariant(0) << QVariant(10) << QVariant(5);
    // The rule of setValue() holds here too: a Number without bounds is not written, so even a
    // given default has no effect.
    QTest::newRow("number with only a default") << UserSetting::Number << QVariant(3) << QVariant() << QVariant()
                                                << QVariant(5);
    QTest::newRow("bool default") << UserSetting::Bool << QVariant(false) << QVariant() << QVariant()
                                  << QVariant(false);
}

void TestUserSetting::resetToDefault()
{
    QFETCH(UserSetting::Type, type);
    QFETCH(QVariant, defaultValue);
    QFETCH(QVariant, minValue);
    QFETCH(QVariant, maxValue);
    QFETCH(QVariant, expected);

    MemorySetting setting(type, 2, QStringLiteral("s"), Limit(defaultValue, minValue, maxValue), QVariant(5));
    // A Bool needs a start value of its own kind, and true makes the reset to false visible.
    // Assigning stored directly goes round setValue().
    if (type == UserSetting::Bool)
        setting.stored = QVariant(true);
    setting.resetToDefault();
    QCOMPARE(setting.getValue(), expected);
}

// Goes through the ways to build a Limit. What an argument means depends on its type: a single
// QVariant is the default, a list holds the choices, and whatever is not given stays invalid or
// empty.
void TestUserSetting::limitForms()
{
    const Limit empty;
    QVERIFY(!empty.getDefaultValue().isValid() && !empty.getMinValue().isValid() && !empty.getMaxValue().isValid());
    QVERIFY(empty.getSelection().isEmpty());

    const Limit three(QVariant(3), QVariant(1), QVariant(9));
    QCOMPARE(three.getDefaultValue(), QVariant(3));
    QCOMPARE(three.getMinValue(), QVariant(1));
    QCOMPARE(three.getMaxValue(), QVariant(9));
    QVERIFY(three.getSelection().isEmpty());

    const Limit onlyDefault(QVariant(true));
    QCOMPARE(onlyDefault.getDefaultValue(), QVariant(true));
    QVERIFY(!onlyDefault.getMinValue().isValid() && !onlyDefault.getMaxValue().isValid());

    const Limit choices(QList<QVariant>{QVariant(1), QVariant(2)});
    QVERIFY(!choices.getDefaultValue().isValid());
    QCOMPARE(choices.getSelection().size(), 2);

    const Limit defaultAndChoices(QVariant(1), QList<QVariant>{QVariant(1), QVariant(2)});
    QCOMPARE(defaultAndChoices.getDefaultValue(), QVariant(1));
    QCOMPARE(defaultAndChoices.getSelection().size(), 2);

    const Limit textAndTexts(QStringLiteral("b"), QStringList{QStringLiteral("a"), QStringLiteral("b")});
    QCOMPARE(textAndTexts.getDefaultValue(), QVariant(QStringLiteral("b")));
    QCOMPARE(textAndTexts.getSelection(), (QList<QVariant>{QVariant(QStringLiteral("a")), QVariant(QStringLiteral("b"))}));

    const Limit texts(QStringList{QStringLiteral("x")});
    QVERIFY(!texts.getDefaultValue().isValid());
    QCOMPARE(texts.getSelection().first().userType(), int(QMetaType::QString));

    MemorySetting setting(UserSetting::Selection, 2, QStringLiteral("s"), texts);
    QVERIFY(setting.hasSelection());
    QVERIFY(!setting.hasDefault());
    QVERIFY(!setting.isLimited());
    // No applyAccess() has run on this setting, and until then the permission is true.
    QCOMPARE(setting.getPermission(), QVariant(true));
}

// The rows fit two forms of access level. A small number is the lowest security level that may
// write: 0x0003 opens from level 3. When the high byte is set, it holds two bits per level with
// level 4 at the top, and the low byte plays no part. 0xF400 has the pairs 11, 11, 01 and 00, so
// levels 4 and 3 write, level 2 only reads and level 1 sees nothing. 0x0102 has 01 for level 1
// alone, which may read.
void TestUserSetting::access_data()
{
    QTest::addColumn<int>("accessLevel");
    QTest::addColumn<int>("securityLevel");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("writeable");

    // Security levels 0-7: level 0 counts as 1, levels above 4 as 4.
    struct Case { int access; const char* name; const char* expected; };
    // H hidden, R read-only, W writeable, for security levels 0 to 7.
    const Case cases[] = {
        {0x0003, "0x0003", "HHHWWWWW"},
        {0xC000, "0xC000", "HHHHWWWW"},
        {0xF400, "0xF400", "HHRWWWWW"},
        {0x0102, "0x0102", "RRHHHHHH"},
        {0x0001, "0x0001", "WWWWWWWW"},
        {0x0004, "0x0004", "HHHHWWWW"},
        {0x10002, "bits above 15 ignored", "HHWWWWWW"},
    };
    // Seven access levels at eight security levels make 56 rows. A row such as "0xF400 at 2" takes
    // the character at position 2, an R: shown but not writeable.
    for (const Case& c : cases) {
        for (int level = 0; level <= 7; ++level) {
            const char code = c.expected[level];
            QTest::addRow("%s at %d", c.name, level) << c.access << level << (code != 'H') << (code == 'W');
        }
    }
}

void TestUserSetting::access()
{
    QFETCH(int, accessLevel);
    QFETCH(int, securityLevel);
    QFETCH(bool, shown);
    QFETCH(bool, writeable);

    MemorySetting setting(UserSetting::Number, accessLevel, QStringLiteral("s"));
    // applyAccess() answers whether the setting is shown and also sets the permission that
    // getPermission() reads next, so it has to run first.
    QCOMPARE(setting.applyAccess(securityLevel), shown);
    if (shown)
        QCOMPARE(setting.getPermission(), QVariant(writeable));
    // admits() answers without a setting object, and the two ways have to agree in every row. The
    // write permission is compared only where the setting is shown.
    bool admitsWriteable = false;
    QCOMPARE(UserSetting::admits(accessLevel, securityLevel, &admitsWriteable), shown);
    if (shown)
        QCOMPARE(admitsWriteable, writeable);
}

void TestUserSetting::visibility()
{
    MemorySetting setting(UserSetting::Number, 2, QStringLiteral("s"));
    QVERIFY(setting.isVisible());
    bool answer = false;
    // The lambda holds the local by reference, so the variable has to outlive the filter. Changing
    // it between the calls shows that isVisible() asks the filter each time and keeps no earlier
    // answer.
    setting.setVisibleFilterFunction([&answer] { return answer; });
    QVERIFY(!setting.isVisible());
    answer = true;
    QVERIFY(setting.isVisible());
    setting.setVisibleFilterFunction({});
    QVERIFY(setting.isVisible());
}

void TestUserSetting::combiner()
{
    // Shared pointers let the test look into both parts after handing them over. Their ranges
    // differ, 0 to 10 and 0 to 5, so one written value can end as two.
    auto first = std::make_shared<MemorySetting>(UserSetting::Number, 3, QString(),
                                                 Limit(QVariant(), QVariant(0), QVariant(10)), QVariant(1));
    auto second = std::make_shared<MemorySetting>(UserSetting::Number, 3, QString(),
                                                  Limit(QVariant(), QVariant(0), QVariant(5)), QVariant(2));
    // The combination itself is unclamped and has an empty limit, so a value reaches both parts as
    // written: 25 becomes 10 in the first and 5 in the second.
    UserSettingCombiner combined(UserSetting::UnclampedNumber, 3, QStringLiteral("both"), first, second, Limit());

    // Each takes the value through its own clamping.
    combined.setValue(QVariant(25));
    QCOMPARE(first->getValue(), QVariant(10));
    QCOMPARE(second->getValue(), QVariant(5));
    // Reads the first only.
    second->stored = QVariant(4);
    QCOMPARE(combined.getValue(), QVariant(10));
    // The first showing the value already: nothing is written to either.
    combined.setValue(QVariant(10));
    // The 10 was compared with what the combination shows, which is the first part's value, so the
    // write stopped there. The second keeps its 4 although that differs.
    QCOMPARE(first->writes, 1);
    QCOMPARE(second->writes, 1);
    QCOMPARE(second->getValue(), QVariant(4));
    // Only the one whose value differs writes.
    second->stored = QVariant(3);
    // The combination shows 10, so the 3 is passed on. The first goes from 10 to 3 and writes; the
    // second holds 3 already and stays at one write.
    combined.setValue(QVariant(3));
    QCOMPARE(first->writes, 2);
    QCOMPARE(second->writes, 1);
}

KAVREL_TEST_APPLESS_MAIN(TestUserSetting)
#include "tst_usersetting.moc"
