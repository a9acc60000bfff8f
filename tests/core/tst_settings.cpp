// A single setting and a group of settings: values, conversions, limits,
// dirty flag, defaults supplied at the point of reading, refused line breaks.

#include "core/Setting.h"
#include "core/SettingsGroup.h"

#include "TestRegistry.h"

#include <QRegularExpression>

// Checks Setting and SettingsGroup in memory, without touching the disk. Qt Test runs each private
// slot as a test, and a slot with a matching _data slot runs once per table row. The tests build
// their settings and groups locally and share no state, so a test can be run alone or moved. Where
// a refusal is expected, its warning is announced before the call that logs it, because Qt Test
// fails a test whose announced message never arrives.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void conversions_data();
    void conversions();
    void limits_data();
    void limits();
    void dirtyFlag();
    void copiesAreDeepAndCompareByName();
    void lineBreaksAreRefused_data();
    void lineBreaksAreRefused();
    void getValueOrSetSetting_data();
    void getValueOrSetSetting();
    void groupCreatesAndOrdersSettings();
    void groupReferencesSurviveInsertionsAndCopies();
};

void TestSettings::conversions_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("asBool");
    QTest::addColumn<int>("asInt");
    QTest::addColumn<QString>("asString");

    // An invalid QVariant marks the row where nothing is stored, so the conversions run on a
    // freshly built setting.
    QTest::newRow("no value") << QVariant() << false << 0 << QString();
    // A null QString inside a QVariant still makes a valid value. The three conversions match the
    // row above; the difference lies in isValid().
    QTest::newRow("empty text") << QVariant(QString()) << false << 0 << QString();
    QTest::newRow("text 0") << QVariant(QStringLiteral("0")) << false << 0 << "0";
    QTest::newRow("text false") << QVariant(QStringLiteral("false")) << false << 0 << "false";
    QTest::newRow("text FaLsE") << QVariant(QStringLiteral("FaLsE")) << false << 0 << "FaLsE";
    // Text is parsed as a decimal number and not by way of bool, so "true" gives 0 here while the
    // real bool further down gives 1.
    QTest::newRow("text true") << QVariant(QStringLiteral("true")) << true << 0 << "true";
    // In these rows the texts that read as false are the empty text, "0" and "false" in any case.
    // Any other word, even "no", reads as true.
    QTest::newRow("text no reads true") << QVariant(QStringLiteral("no")) << true << 0 << "no";
    QTest::newRow("text 42") << QVariant(QStringLiteral("42")) << true << 42 << "42";
    QTest::newRow("text -7") << QVariant(QStringLiteral("-7")) << true << -7 << "-7";
    // toInt() reads base 10, so this gives 0 and not 16, while toBool() is still true. A result of
    // 0 therefore does not mean that the setting reads as false.
    QTest::newRow("text 0x10 not decimal") << QVariant(QStringLiteral("0x10")) << true << 0 << "0x10";
    // The text is not cut down to 1: a text that is not a whole number gives 0.
    QTest::newRow("text 1.5 not integer") << QVariant(QStringLiteral("1.5")) << true << 0 << "1.5";
    QTest::newRow("bool true") << QVariant(true) << true << 1 << "true";
    QTest::newRow("int 12") << QVariant(12) << true << 12 << "12";
}

void TestSettings::conversions()
{
    QFETCH(QVariant, value);
    QFETCH(bool, asBool);
    QFETCH(int, asInt);
    QFETCH(QString, asString);

    Setting setting(QStringLiteral("s"));
    // The invalid row skips setValue() so that it covers a setting that never had a value, not the
    // storing of an invalid one.
    if (value.isValid())
        setting.setValue(value);
    QCOMPARE(setting.isValid(), value.isValid());
    QCOMPARE(setting.toBool(), asBool);
    QCOMPARE(setting.toInt(), asInt);
    QCOMPARE(setting.toString(), asString);
}

void TestSettings::limits_data()
{
    QTest::addColumn<QVariant>("lower");
    QTest::addColumn<QVariant>("upper");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("stored");

    QTest::newRow("int inside") << QVariant(10) << QVariant(100) << QVariant(50) << QVariant(50);
    // The limits are inclusive: a value equal to one of them is kept.
    QTest::newRow("int on lower") << QVariant(10) << QVariant(100) << QVariant(10) << QVariant(10);
    QTest::newRow("int below") << QVariant(10) << QVariant(100) << QVariant(3) << QVariant(10);
    QTest::newRow("int above") << QVariant(10) << QVariant(100) << QVariant(101) << QVariant(100);
    // Values read from files are texts; they are compared as numbers.
    QTest::newRow("text inside kept as text") << QVariant(10) << QVariant(100)
                                             << QVariant(QStringLiteral("50")) << QVariant(QStringLiteral("50"));
    // Compared as texts, "9" would sort after "100" and be clamped to 100. Compared as numbers, 9
    // is below 10, and the lower limit itself is stored, so the result is an int and no longer a
    // text.
    QTest::newRow("text 9 below 10") << QVariant(10) << QVariant(100)
                                     << QVariant(QStringLiteral("9")) << QVariant(10);
    // Clamping replaces the text "150" with the int 100, so the stored type changes along with the
    // value.
    QTest::newRow("text 150 above 100") << QVariant(10) << QVariant(100)
                                        << QVariant(QStringLiteral("150")) << QVariant(100);
    QTest::newRow("negative") << QVariant(-20) << QVariant(-5) << QVariant(-30) << QVariant(-20);
    // With limits that are texts themselves the order is that of texts: "e" comes after "d", so
    // "d" is stored.
    QTest::newRow("texts") << QVariant(QStringLiteral("b")) << QVariant(QStringLiteral("d"))
                           << QVariant(QStringLiteral("e")) << QVariant(QStringLiteral("d"));
}

void TestSettings::limits()
{
    QFETCH(QVariant, lower);
    QFETCH(QVariant, upper);
    QFETCH(QVariant, value);
    QFETCH(QVariant, stored);

    Setting setting(QStringLiteral("s"));
    // The limits must be in place before the value, because clamping happens in setValue() and not
    // when limits are set.
    setting.setMinMax(lower, upper);
    QVERIFY(setting.hasLimits());
    QCOMPARE(setting.getMin(), lower);
    QCOMPARE(setting.getMax(), upper);
    setting.setValue(value);
    QCOMPARE(setting.getValue(), stored);
    // QVariant's == can treat values of different types as equal, so the type is checked on its
    // own to tell a kept text from a number.
    QCOMPARE(setting.getValue().userType(), stored.userType());
}

void TestSettings::dirtyFlag()
{
    // A new setting starts dirty, with or without a value, so that a save will pick it up.
    QVERIFY(Setting(QStringLiteral("a")).isDirty());
    QVERIFY(Setting(QStringLiteral("a"), 1).isDirty());

    // The five-argument constructor stores the value as given, not clamped.
    Setting full(QStringLiteral("a"), 500, 5, 0, 10);
    QVERIFY(full.isDirty());
    QCOMPARE(full.getValue(), QVariant(500));
    // After the name the constructor takes value, default, lower and upper limit, so 500, 5, 0 and
    // 10 must come back from the matching getters.
    QCOMPARE(full.getDefault(), QVariant(5));
    QCOMPARE(full.getMin(), QVariant(0));
    QCOMPARE(full.getMax(), QVariant(10));

    Setting setting(QStringLiteral("a"), 7);
    // Without a default or limits the getters return invalid QVariants, not 0, so a caller can
    // tell "none" from a real zero.
    QVERIFY(!setting.hasDefault());
    QVERIFY(!setting.hasLimits());
    QVERIFY(!setting.getDefault().isValid());
    QVERIFY(!setting.getMin().isValid());
    QVERIFY(!setting.getMax().isValid());

    // The flag is cleared before each step, so that the next check proves that the one call in
    // between set it.
    setting.setDirty(false);
    setting.setValue(7); // unchanged value still marks it
    QVERIFY(setting.isDirty());

    setting.setDirty(false);
    setting.setDefault(3);
    QVERIFY(setting.isDirty());
    QVERIFY(setting.hasDefault());
    // Setting a default does not replace a value that is already there.
    QCOMPARE(setting.getValue(), QVariant(7));

    setting.setDirty(false);
    setting.setMinMax(0, 5); // not clamped until the next setValue
    QVERIFY(setting.isDirty());
    QCOMPARE(setting.getValue(), QVariant(7));
    // Storing the same 7 again now runs it against the limits 0 to 5, so 5 comes back.
    setting.setValue(7);
    QCOMPARE(setting.getValue(), QVariant(5));
}

void TestSettings::copiesAreDeepAndCompareByName()
{
    Setting original(QStringLiteral("a"), 1, 2, 0, 9);
    original.setDirty(false);
    Setting copy(original);
    // A copy takes over the cleared flag; copying does not count as a change.
    QVERIFY(!copy.isDirty());
    QCOMPARE(copy.getDefault(), QVariant(2));
    QCOMPARE(copy.getMax(), QVariant(9));

    // Limits, default and value are all changed on the copy. If the two shared any of this, the
    // original would lose its 9 or 2 or turn dirty.
    copy.setMinMax(0, 1);
    copy.setDefault(0);
    copy.setValue(1);
    QCOMPARE(original.getMax(), QVariant(9));
    QCOMPARE(original.getDefault(), QVariant(2));
    QVERIFY(!original.isDirty());

    Setting assigned(QStringLiteral("b"));
    assigned = original;
    // Assignment replaces the name as well, so "b" becomes "a".
    QCOMPARE(assigned.getName(), QStringLiteral("a"));
    QCOMPARE(assigned.getMin(), QVariant(0));

    // Equality looks at the name alone, so == cannot tell whether a value changed. Compare
    // getValue() for that.
    QVERIFY(Setting(QStringLiteral("a"), 1) == Setting(QStringLiteral("a"), 2));
    // The order is case-sensitive by character code: "B" (0x42) comes before "a" (0x61), whatever
    // the values are.
    QVERIFY(Setting(QStringLiteral("B"), 9) < Setting(QStringLiteral("a"), 1));

    SettingsGroup group(QStringLiteral("g"));
    group.set(QStringLiteral("x"), 1);
    SettingsGroup groupCopy(group);
    // Changing "x" and adding "y" in the copy must not show in the group it was copied from.
    groupCopy.set(QStringLiteral("x"), 2);
    groupCopy.set(QStringLiteral("y"), 3);
    QCOMPARE(group.get(QStringLiteral("x")).toInt(), 1);
    QVERIFY(!group.has(QStringLiteral("y")));
}

void TestSettings::lineBreaksAreRefused_data()
{
    QTest::addColumn<QString>("value");
    // Written as it stands into a "name=value" file, this text would end its line after "a" and
    // add a second setting, evil=1.
    QTest::newRow("line feed") << QStringLiteral("a\nevil=1");
    QTest::newRow("carriage return") << QStringLiteral("a\r");
    QTest::newRow("CR LF at start") << QStringLiteral("\r\nb");
}

void TestSettings::lineBreaksAreRefused()
{
    QFETCH(QString, value);
    // The pattern is anchored at both ends, so the whole message has to match. Each
    // ignoreMessage() call covers one message, which is why it is repeated before each refused
    // value.
    const QRegularExpression warning(QStringLiteral("^setting name: value refused, it contains a line break$"));

    Setting setting(QStringLiteral("name"), QStringLiteral("old"));
    // Cleared so that the check below can show that a refused value leaves the flag alone as well
    // as the old value.
    setting.setDirty(false);
    QTest::ignoreMessage(QtWarningMsg, warning);
    setting.setValue(value);
    QCOMPARE(setting.toString(), QStringLiteral("old"));
    QVERIFY(!setting.isDirty());

    QTest::ignoreMessage(QtWarningMsg, warning);
    const Setting constructed(QStringLiteral("name"), value);
    // A refusal in the constructor does not throw; it leaves a setting without a value.
    QVERIFY(!constructed.isValid());

    SettingsGroup group(QStringLiteral("g"));
    QTest::ignoreMessage(QtWarningMsg, warning);
    group.set(QStringLiteral("name"), value);
    QVERIFY(!group.get(QStringLiteral("name")).isValid());

    // A default with a line break is handed out but not stored.
    QString out;
    QTest::ignoreMessage(QtWarningMsg, warning);
    group.getValueOrSetSetting(QStringLiteral("name"), out, value);
    // The caller still gets its default for this read. The attempt to store it is what logs the
    // warning, and the setting stays without a value.
    QCOMPARE(out, value);
    QVERIFY(!group.get(QStringLiteral("name")).isValid());
}

void TestSettings::getValueOrSetSetting_data()
{
    QTest::addColumn<QVariant>("stored"); // invalid: the setting has no value
    QTest::addColumn<int>("asInt");
    QTest::addColumn<bool>("asBool");
    QTest::addColumn<QString>("asString");

    QTest::newRow("no value gives defaults") << QVariant() << 5 << true << "dflt";
    // An empty text counts as present, so the reader gets 0, false and "" and not the defaults 5,
    // true and "dflt".
    QTest::newRow("empty text is a value") << QVariant(QString()) << 0 << false << "";
    QTest::newRow("text 42") << QVariant(QStringLiteral("42")) << 42 << true << "42";
    QTest::newRow("text false") << QVariant(QStringLiteral("false")) << 0 << false << "false";
    QTest::newRow("int 0") << QVariant(0) << 0 << false << "0";
}

void TestSettings::getValueOrSetSetting()
{
    QFETCH(QVariant, stored);
    QFETCH(int, asInt);
    QFETCH(bool, asBool);
    QFETCH(QString, asString);

    SettingsGroup group(QStringLiteral("g"));
    // One setting for each type read below: int, bool and text.
    for (const char* name : {"i", "b", "s"}) {
        if (stored.isValid()) {
            group.set(QLatin1String(name), stored);
            // Clears the mark left by set(), so that a later dirty group could only come from the
            // reads.
            group.get(QLatin1String(name)).setDirty(false);
        }
    }

    // No row expects -1 or "unset", so a read that left its output untouched would be noticed.
    int i = -1;
    bool b = false;
    QString s = QStringLiteral("unset");
    group.getValueOrSetSetting(QStringLiteral("i"), i, 5);
    group.getValueOrSetSetting(QStringLiteral("b"), b, true);
    group.getValueOrSetSetting(QStringLiteral("s"), s, QStringLiteral("dflt"));
    QCOMPARE(i, asInt);
    QCOMPARE(b, asBool);
    QCOMPARE(s, asString);

    if (stored.isValid()) {
        // An existing value is only read.
        QVERIFY(!group.isDirty());
        QCOMPARE(group.get(QStringLiteral("i")).getValue(), stored);
    } else {
        // The default is stored so that the next save writes it.
        QVERIFY(group.get(QStringLiteral("i")).isDirty());
        QCOMPARE(group.get(QStringLiteral("i")).getValue(), QVariant(5));
        QCOMPARE(group.get(QStringLiteral("b")).getValue(), QVariant(true));
        QCOMPARE(group.get(QStringLiteral("s")).getValue(), QVariant(QStringLiteral("dflt")));
    }
}

void TestSettings::groupCreatesAndOrdersSettings()
{
    SettingsGroup group(QStringLiteral("system"));
    // An empty group is neither dirty nor invalid, since it has no setting that could make it so.
    QVERIFY(group.isEmpty());
    QVERIFY(!group.isDirty());
    QVERIFY(!group.isInvalid());
    QVERIFY(!group.has(QStringLiteral("x")));

    // get() creates a missing setting, so has() must be asked first. The new one is dirty and has
    // no value, and that makes the whole group invalid.
    Setting& created = group.get(QStringLiteral("x"));
    QVERIFY(group.has(QStringLiteral("x")));
    QVERIFY(!created.isValid());
    QVERIFY(created.isDirty());
    QVERIFY(group.isInvalid());

    group.set(QStringLiteral("x"), 1);
    group.set(QStringLiteral("b"), 2);
    group.set(QStringLiteral("Z"), 3);
    QVERIFY(!group.isInvalid());

    QStringList names;
    for (const Setting& setting : group.getSettings())
        names << setting.getName();
    // "Z" was added last but comes first: the group returns its settings in case-sensitive name
    // order, not in order of insertion.
    QCOMPARE(names, (QStringList{QStringLiteral("Z"), QStringLiteral("b"), QStringLiteral("x")}));

    // The group's state follows its settings: once each flag is cleared the group is clean, and
    // one setValue() through get() marks it again.
    for (const QString& name : names)
        group.get(name).setDirty(false);
    QVERIFY(!group.isDirty());
    group.get(QStringLiteral("b")).setValue(2);
    QVERIFY(group.isDirty());
}

void TestSettings::groupReferencesSurviveInsertionsAndCopies()
{
    SettingsGroup group(QStringLiteral("g"));
    Setting& first = group.get(QStringLiteral("m"));
    // A copy kept alive while the group grows must not leave the reference
    // pointing into the copy.
    const QList<Setting> snapshot = group.getSettings();
    const SettingsGroup groupCopy(group);
    for (int i = 0; i < 100; ++i)
        group.get(QStringLiteral("n%1").arg(i));
    // The 100 insertions would have moved this setting if it were kept in a growing array. The
    // reference must still reach the one that get() finds.
    first.setValue(42);
    QCOMPARE(group.get(QStringLiteral("m")).toInt(), 42);
    // The earlier copies keep the state from when they were taken: "m" without a value, and just
    // that one setting.
    QVERIFY(!snapshot.first().isValid());
    QCOMPARE(groupCopy.getSettings().size(), 1);
}

KAVREL_TEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
