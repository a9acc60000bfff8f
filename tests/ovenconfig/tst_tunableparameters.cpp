// The tunables table: its shape, the register table's limits (signed ones
// as numbers) and the lookup by "name" and "group.name".

#include "ovenconfig/ModbusTunableRegistersInfo.h"
#include "ovenconfig/R8TunableParameters.h"

#include "TestRegistry.h"

#include <QSet>

// Checks the tunables table from two sides: the grouped parameters of R8TunableParameters, and the
// raw rows of ModbusTunableRegistersInfo that supply their limits. The first test walks the whole
// table, while the data-driven ones pick single registers or names and compare them with fixed
// numbers. The remaining tests build parameters and groups by hand, to pin how register bits
// become numbers and what a lookup does with duplicates. A change to the table's size, order or
// limits has to be matched by the numbers here.
class TestTunableParameters : public QObject
{
    Q_OBJECT

private slots:
    void tableCoversEveryParameterOnce();
    void registerTable_data();
    void registerTable();
    void parameterLimitsAreNumbers();
    void findTunable_data();
    void findTunable();
    void groupLookupIsExact();

private:
    // Shared by all the test methods. The lookups hand out pointers into it, so a value set by one
    // test would still be there for the next.
    R8TunableParameters m_table;
};

void TestTunableParameters::tableCoversEveryParameterOnce()
{
    // The cast makes the call go through a const object, so this walk can't alter the shared
    // table.
    const QList<TunableGroup>& groups = static_cast<const R8TunableParameters&>(m_table).getTunableGroups();
    QCOMPARE(groups.size(), 29);
    QCOMPARE(groups.first().getName(), QStringLiteral("UI"));
    QCOMPARE(groups.last().getName(), QStringLiteral("tcParameters"));

    // Ids seen so far, across all groups. The check comes before the insert, so the second
    // parameter on a register fails and is named in the message.
    QSet<int> registers;
    int parameters = 0;
    for (const TunableGroup& group : groups) {
        QCOMPARE(group.getAccessLevel(), 0);
        for (const TunableParameter& p : group.getTunableParameters()) {
            ++parameters;
            const int id = p.getTunableId();
            QVERIFY2(!registers.contains(id), qPrintable(p.getName()));
            registers.insert(id);
            // Register 0 holds the version, which is no parameter, hence the strict lower bound.
            QVERIFY2(id > 0 && id < ModbusTunableRegistersInfo::Count, qPrintable(p.getName()));
            // Invalid until the first read from the board.
            QVERIFY(!p.getValue().isValid());
            QCOMPARE(p.getAccessLevel(), 0);
            // The group is tested before the names, so whatever sits in Calibration must be
            // signed. Outside it, just two names depart from UnsignedInt.
            const int expectedType = group.getName() == QLatin1String("Calibration") ? TunableParameter::SignedInt
                : p.getName() == QLatin1String("cookingResumeButton")                ? TunableParameter::Boolean
                : p.getName() == QLatin1String("serviceTelephoneNumber")             ? TunableParameter::Text
                                                                                      : TunableParameter::UnsignedInt;
            QCOMPARE(int(p.getType()), expectedType);
            // Every factory value lies within its own limits.
            QVERIFY2(p.getMinV().toInt() <= p.getDefaultV().toInt(), qPrintable(p.getName()));
            QVERIFY2(p.getDefaultV().toInt() <= p.getMaxV().toInt(), qPrintable(p.getName()));
        }
    }
    QCOMPARE(parameters, 199);
    // The telephone number spans ten registers; none of the others is a parameter.
    for (int r : {0, 165, 173, 181, 187, 190, 197, 199, 202, 224, 228, 233, 239})
        QVERIFY2(!registers.contains(r), qPrintable(QString::number(r)));
}

void TestTunableParameters::registerTable_data()
{
    // QFETCH looks columns up by name and type, so the rows spell the index as 0u to match uint.
    QTest::addColumn<uint>("index");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("minBits");
    QTest::addColumn<int>("maxBits");
    QTest::addColumn<int>("defaultBits");

    QTest::newRow("version") << 0u << 0 << 0 << 65535 << 16;
    QTest::newRow("brownoutRecoveryTime") << 1u << 0 << 0 << 25920 << 60;
    QTest::newRow("cookingResumeButton") << 6u << 0 << 0 << 1 << 0;
    QTest::newRow("numberOfShelves") << 7u << 0 << 0 << 20 << 0;
    QTest::newRow("fixedCavityTempSteamRange") << 14u << 0 << 8000 << 10000 << 9700;
    // The limits are the raw 16 bits of the register: 64736 stands for 64736 - 65536 = -800. The
    // minimum is thus larger than the maximum when read unsigned.
    QTest::newRow("ctcOffset1") << 26u << 1 << 64736 << 800 << 0;
    QTest::newRow("sousVideOffset") << 30u << 1 << 64736 << 800 << 0;
    QTest::newRow("finishedSoundTime") << 83u << 0 << 0 << 36000 << 60;
    QTest::newRow("burnerAutomaticResetTime") << 153u << 0 << 0 << 65535 << 28800;
    QTest::newRow("cooldownPreheatAvailability") << 158u << 0 << 0 << 65535 << 192;
    QTest::newRow("telephone last") << 173u << 0 << 0 << 65535 << 0;
    QTest::newRow("181") << 181u << 0 << 0 << 127 << 25;
    QTest::newRow("184") << 184u << 0 << 0 << 255 << 248;
    // An index beyond the table yields a row of zeros instead of failing. 240 is tried along with
    // a distant one, so that more than the first index past the end is covered.
    QTest::newRow("past the end") << 240u << 0 << 0 << 0 << 0;
    QTest::newRow("far past the end") << 100000u << 0 << 0 << 0 << 0;
}

void TestTunableParameters::registerTable()
{
    QFETCH(uint, index);
    QFETCH(int, type);
    QFETCH(int, minBits);
    QFETCH(int, maxBits);
    QFETCH(int, defaultBits);
    const ModbusTunableRegistersInfo::RegisterInfo& info = ModbusTunableRegistersInfo::get(index);
    QCOMPARE(int(info.type), type);
    QCOMPARE(int(info.min), minBits);
    QCOMPARE(int(info.max), maxBits);
    QCOMPARE(int(info.defaultValue), defaultBits);

    // This sweep doesn't depend on the fetched row and repeats for each one. It compares
    // minValue() and maxValue() rather than the raw bits, because 64736 <= 800 would fail for a
    // signed register.
    int signedRows = 0;
    for (unsigned i = 0; i < ModbusTunableRegistersInfo::Count; ++i) {
        if (ModbusTunableRegistersInfo::get(i).type == ModbusTunableRegistersInfo::Signed)
            ++signedRows;
        QVERIFY(ModbusTunableRegistersInfo::minValue(i) <= ModbusTunableRegistersInfo::maxValue(i));
    }
    // The same count as the Calibration group's length, whose parameters are all expected to be
    // SignedInt.
    QCOMPARE(signedRows, 5);
}

void TestTunableParameters::parameterLimitsAreNumbers()
{
    // A signed register's limits read as numbers, not as the register bits.
    const TunableParameter offset(QStringLiteral("ctcOffset1"), 26, TunableParameter::SignedInt, 0);
    QCOMPARE(offset.getMinV().toInt(), -800);
    QCOMPARE(offset.getMaxV().toInt(), 800);
    QCOMPARE(offset.getDefaultV().toInt(), 0);
    QVERIFY(!offset.getValue().isValid());
    // The same bits read differently by register: 26 is signed, so 65531 becomes 65531 - 65536 =
    // -5, while 25 is unsigned and keeps 65531.
    QCOMPARE(ModbusTunableRegistersInfo::toValue(26u, 65531), -5);
    QCOMPARE(ModbusTunableRegistersInfo::toValue(25u, 65531), 65531);

    // With an id that names no register, the maximum reads 0, as in the rows past the end of the
    // table.
    const TunableParameter nowhere(QStringLiteral("x"), -1, TunableParameter::UnsignedInt, 0);
    QCOMPARE(nowhere.getMaxV().toInt(), 0);

    // Limits passed by hand take the place of the register's own. The value is valid at once here,
    // unlike in the form above, which leaves it invalid.
    const TunableParameter given(QStringLiteral("y"), 3, TunableParameter::UnsignedInt, 1, 9, 4, 2);
    QCOMPARE(given.getValue().toInt(), 4);
    QCOMPARE(given.getMaxV().toInt(), 9);
    QCOMPARE(given.getAccessLevel(), 2);
}

void TestTunableParameters::findTunable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("tunableId"); // -1: none

    // Several groups have an errorTime. The bare name yields the one that comes first in the
    // table, 112; a group name is needed to reach 114 or 129.
    QTest::newRow("bare, first of several") << "errorTime" << 112;
    QTest::newRow("group picks the second") << "coolingFanParameters.errorTime" << 114;
    QTest::newRow("group picks the third") << "ssrHeatSinkParameters.errorTime" << 129;
    QTest::newRow("bare, unique") << "cavityHystBioRange" << 8;
    QTest::newRow("with group") << "Cooking.cavityHystBioRange" << 8;
    // Spaces are dropped around both parts once there is a dot. A bare name is compared as it
    // stands, so the leading space further down finds nothing.
    QTest::newRow("parts trimmed") << " cdParameters . cooldownFanSpeed " << 161;
    QTest::newRow("last of cdParameters") << "cdParameters.cooldownSafeCdMinValue" << 232;
    QTest::newRow("last of UNSPECIFIED") << "UNSPECIFIED.preheatRethermTempTolerance" << 215;
    QTest::newRow("telephone") << "serviceTelephoneNumber" << 164;
    QTest::newRow("bare name not trimmed") << " cooldownFanSpeed" << -1;
    QTest::newRow("three parts") << "cdParameters.cooldownFanSpeed.x" << -1;
    QTest::newRow("group and dot") << "cdParameters." << -1;
    QTest::newRow("unknown group") << "nothing.cooldownFanSpeed" << -1;
    QTest::newRow("group case") << "ui.numberOfShelves" << -1;
    // The group restricts the search: a name that exists elsewhere isn't found through the wrong
    // group.
    QTest::newRow("name in another group") << "UI.errorTime" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestTunableParameters::findTunable()
{
    QFETCH(QString, name);
    QFETCH(int, tunableId);
    const TunableParameter* p = m_table.findTunable(name);
    // A negative id expects a null pointer, and the test has to end here because the checks below
    // dereference it.
    if (tunableId < 0) {
        QVERIFY(!p);
        return;
    }
    QVERIFY(p);
    QCOMPARE(p->getTunableId(), tunableId);
    // The pointer is into the table: a value set through it is the table's.
    QCOMPARE(m_table.findTunable(name), p);
}

void TestTunableParameters::groupLookupIsExact()
{
    QVERIFY(m_table.findGroup(QStringLiteral("UI")));
    QVERIFY(!m_table.findGroup(QStringLiteral("UI ")));
    QVERIFY(!m_table.findGroup(QStringLiteral("ui")));
    TunableGroup* calibration = m_table.findGroup(QStringLiteral("Calibration"));
    QVERIFY(calibration);
    QCOMPARE(calibration->length(), 5);
    // A group searches its own parameters alone, with no fallback to the rest of the table.
    QVERIFY(!calibration->findTunable(QStringLiteral("numberOfShelves")));

    TunableGroup group(QStringLiteral("g"), 1);
    group.add(TunableParameter(QStringLiteral("a"), 1, TunableParameter::UnsignedInt, 0));
    // A duplicate name is kept, not merged: the length grows to 3 and the later "a" stays last
    // with id 3, but the lookup returns the earlier one with id 1.
    group.add({TunableParameter(QStringLiteral("b"), 2, TunableParameter::UnsignedInt, 0),
               TunableParameter(QStringLiteral("a"), 3, TunableParameter::UnsignedInt, 0)});
    QCOMPARE(group.length(), 3);
    QCOMPARE(group.findTunable(QStringLiteral("a"))->getTunableId(), 1);
    QCOMPARE(group.getTunableParameters().last().getTunableId(), 3);
}

KAVREL_TEST_GUILESS_MAIN(TestTunableParameters)
#include "tst_tunableparameters.moc"
