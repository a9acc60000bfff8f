// The settings table: every page's rows by back end, condition and access
// level; what each page lists by level and equipment; labels with menu
// numbers; conditions kept from the build and the automated-cooking setting
// read anew; the edge values of the pages; and rows that cannot be built.

#include "StderrCapture.h"
#include "TestRegistry.h"

#include "core/SettingsFromFilesystem.h"
#include "ovenconfig/ModbusTunableRegistersInfo.h"
#include "ovenconfig/R8TunableParameters.h"
#include "settings/FilteredUserSettingsModel.h"
#include "settings/SettingsCatalogue.h"
#include "settings/UserSettingAccessFilter.h"
#include "settings/UserSettingCombiner.h"
#include "settings/UserSettingsModel.h"
#include "sib/SibAdapter.h"

#include <map>
#include <memory>
#include <tuple>
#include <vector>

using Backend = SettingsCatalogue::Backend;
using Condition = SettingsCatalogue::Condition;

namespace {

// The first three masks are bits of word 33 and go into the first argument of Catalogue; basic
// goes into the second. They can be combined with |, so boiler | compact is 0x0804.
constexpr int boiler = 1 << 2;
constexpr int gas = 1 << 1;
constexpr int compact = 1 << 11;
constexpr int basic = 1 << 4; // of word 39

// The whole catalogue over a store, the tunables at their table defaults and
// a configuration, at one level.
struct Catalogue
{
    // The order matters: the words have to be set before build(), because conditions such as gas
    // are settled while the rows are built. Level 4 is the default because it is the highest
    // access level a row has.
    explicit Catalogue(int word33 = 0, int word39 = 0, int level = 4)
    {
        for (TunableGroup& group : tunables.getTunableGroups()) {
            for (TunableParameter& p : group.getTunableParameters()) {
                // Text tunables are left as they are, since the register table gives its defaults
                // as numbers.
                if (p.getType() != TunableParameter::Text)
                    p.setValue(ModbusTunableRegistersInfo::defaultValue(static_cast<unsigned>(p.getTunableId())));
            }
        }
        config.setValueByIndex(33, static_cast<unsigned short>(word33));
        config.setValueByIndex(39, static_cast<unsigned short>(word39));
        build(level);
    }

    // Can be called again after the configuration or the level has changed. It destroys the old
    // pages first, so a pointer got earlier from model(), filter() or row() must not be used
    // afterwards. The level goes in twice: into the sources the rows are built from, and into the
    // page model, whose filter lists rows by it.
    void build(int level)
    {
        const SettingsCatalogue::Sources sources{store, tunables, config, ovenSizes, voltages, gasTypes, level};
        pages.clear();
        for (const SettingsCatalogue::Page& page : SettingsCatalogue::pages()) {
            pages.push_back(std::make_unique<FilteredUserSettingsModel>());
            pages.back()->getModel()->setSettings(SettingsCatalogue::buildPage(page, sources));
            pages.back()->setSecurityLevel(level);
        }
    }

    // Pages count from 1, as in the table of pages_data(). The model holds the rows that were
    // built, hidden ones included, while filter() gives the ones a user at this level gets to see.
    // A page number of 0 would wrap to a huge index, and at() would throw.
    UserSettingsModel* model(int page) { return pages.at(std::size_t(page - 1))->getModel(); }
    UserSettingAccessFilter* filter(int page) { return pages.at(std::size_t(page - 1))->getFilter(); }
    // A row by its number in the page table.
    UserSetting* row(int page, int number) { return model(page)->getSetting(number - 1); }

    SettingsFromFilesystem store;
    R8TunableParameters tunables;
    SibAdapter::OvenConfig config;
    QStringList ovenSizes{QStringLiteral("6-1/1"), QStringLiteral("6-2/1")};
    QStringList voltages{QStringLiteral("400 V")};
    QStringList gasTypes{QStringLiteral("G20"), QStringLiteral("G25")};
    // Declared last so that the pages are destroyed first, while the store, the tunables and the
    // configuration their rows write to still exist.
    std::vector<std::unique_ptr<FilteredUserSettingsModel>> pages;
};

} // namespace

// The tests look at the catalogue from three sides: pages() counts the rows in the static table,
// totals() and everyRowIsBuilt() look at the objects built from it, and listed() looks at what the
// filter lets through. A new row therefore changes numbers in several tables here. Most other
// tests write through single rows and then look into the store, the tunables or the configuration.
// Each test builds its own Catalogue, so nothing carries over between them.
class TestSettingsCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void pages_data();
    void pages();
    void totals();
    void everyRowIsBuilt();
    void listed_data();
    void listed();
    void labels_data();
    void labels();
    void automatedCookingFollowsTheStore();
    void conditionsKeepTheBuild();
    void hiddenRowsExist();
    void edgeValues();
    void availabilityRowsMeanWhatCookingReads_data();
    void availabilityRowsMeanWhatCookingReads();
    void placeholderNumbersKeepTheirValue();
    void heatingMethod();
    void rowsThatCannotBeBuilt();
};

void TestSettingsCatalogue::pages_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVector<int>>("backends"); // tunable, tunable bit, store, word, bit, switcher, combination
    QTest::addColumn<QVector<int>>("conditions"); // hidden, boiler, gas, automated, compact, not compact, basic

    // A page's number is its place in this table, which has to follow the order of
    // SettingsCatalogue::pages(). The two lists count the same rows in two ways: page 1 has 21 + 6
    // = 27 rows, of which 9 are hidden and 5 need a boiler. The remaining 13 have none of these
    // conditions, which is the count listed() expects for a plain oven.
    struct P { const char* property; QVector<int> backends; QVector<int> conditions; };
    const P table[] = {
        {"cooking", {21, 0, 6, 0, 0, 0, 0}, {9, 5, 0, 0, 0, 0, 0}},
        {"coolDownPreheat", {5, 4, 18, 0, 0, 0, 0}, {18, 0, 0, 0, 1, 0, 0}},
        {"nebrovar", {5, 0, 12, 0, 0, 0, 0}, {12, 0, 0, 0, 0, 0, 0}},
        {"VL", {9, 0, 1, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0}},
        {"AM", {10, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
        {"cleaning", {6, 0, 8, 0, 0, 0, 0}, {8, 0, 0, 0, 0, 0, 0}},
        {"retherm", {19, 0, 3, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 0, 0}},
        {"sprindo", {0, 0, 17, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
        {"autoCooking", {0, 0, 23, 0, 0, 0, 0}, {0, 0, 0, 23, 0, 0, 0}},
        {"waterTreatment", {4, 0, 1, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 4, 0}},
        {"steamGeneration", {23, 0, 4, 0, 0, 0, 0}, {0, 27, 0, 0, 0, 0, 0}},
        {"CB", {5, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
        {"tcParameters", {6, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
        {"foodSafety", {3, 0, 1, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
        {"calibration", {5, 0, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
        {"fan", {14, 0, 1, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 0, 0}},
        {"coolingFan", {11, 0, 1, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
        {"EH", {4, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
        {"vaporCondensation", {2, 0, 2, 0, 0, 0, 0}, {0, 0, 0, 0, 2, 0, 0}},
        {"GS", {2, 0, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
        {"towerParameters", {2, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
        {"steamProtect", {0, 0, 2, 0, 0, 0, 0}, {0, 0, 0, 0, 2, 0, 0}},
        {"ovenConfig", {3, 0, 2, 14, 16, 1, 1}, {0, 0, 0, 0, 0, 0, 3}},
        {"CBTimeBased", {3, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
        {"burner", {22, 0, 0, 0, 0, 0, 0}, {0, 0, 22, 0, 0, 0, 0}},
        {"gas", {6, 0, 0, 1, 0, 0, 0}, {0, 0, 7, 0, 0, 0, 0}},
        {"CD", {4, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
        {"serviceNumber", {1, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
        {"burner2", {3, 0, 0, 0, 0, 0, 0}, {0, 0, 3, 0, 0, 0, 0}},
        {"cleaningR82", {2, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
        {"EH2", {1, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
        {"pid", {3, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
        {"ssrHeatSink", {4, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
        {"display", {0, 0, 1, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
        {"gtrmSettings", {0, 0, 1, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
    };
    int page = 0;
    for (const P& p : table) {
        ++page;
        QTest::addRow("%d %s", page, p.property) << page << QString::fromLatin1(p.property) << p.backends
                                                 << p.conditions;
    }
}

void TestSettingsCatalogue::pages()
{
    QFETCH(int, page);
    QFETCH(QString, property);
    QFETCH(QVector<int>, backends);
    QFETCH(QVector<int>, conditions);

    const SettingsCatalogue::Page& table = SettingsCatalogue::pages().at(std::size_t(page - 1));
    QCOMPARE(QString::fromLatin1(table.property), property);
    // Both arrays have to keep the order of the columns in pages_data(), because the counts are
    // matched by position.
    const Backend backendOrder[] = {Backend::Tunable, Backend::TunableBit, Backend::Store, Backend::ConfigWord,
                                    Backend::ConfigBit, Backend::Switcher, Backend::Combination};
    const Condition conditionOrder[] = {Condition::Hidden, Condition::Boiler, Condition::Gas,
                                        Condition::AutomatedCooking, Condition::Compact, Condition::NotCompact,
                                        Condition::BasicVariant};
    QVector<int> countedBackends(7, 0);
    QVector<int> countedConditions(7, 0);
    for (const SettingsCatalogue::Row& row : table.rows) {
        for (int i = 0; i < 7; ++i) {
            // A comparison adds 1 or 0. A row with no special condition matches none of the seven,
            // so the condition counts may add up to less than the number of rows.
            countedBackends[i] += row.backend == backendOrder[i];
            countedConditions[i] += row.condition == conditionOrder[i];
        }
    }
    QCOMPARE(countedBackends, backends);
    QCOMPARE(countedConditions, conditions);
}

void TestSettingsCatalogue::totals()
{
    Catalogue catalogue;
    int rows = 0;
    int objects = 0;
    std::map<int, int> access;
    for (int page = 1; page <= SettingsCatalogue::PageCount; ++page) {
        for (int r = 0; r < catalogue.model(page)->rowCount(); ++r) {
            UserSetting* setting = catalogue.model(page)->getSetting(r);
            ++rows;
            ++objects;
            ++access[setting->getAccessLevel()];
            // The combined row owns two switchers that are no rows of their own page. They count
            // as objects and by access level but not as rows, which makes 353 objects out of 351
            // rows. They have no name because the combined row carries the label.
            if (auto* combined = dynamic_cast<UserSettingCombiner*>(setting)) {
                for (UserSetting* part : {combined->getFirst().get(), combined->getSecond().get()}) {
                    ++objects;
                    ++access[part->getAccessLevel()];
                    QCOMPARE(part->getType(), UserSetting::Selection);
                    QVERIFY(part->getDisplayName().isEmpty());
                }
            }
        }
    }
    QCOMPARE(int(SettingsCatalogue::pages().size()), 35);
    QCOMPARE(rows, 351);
    QCOMPARE(objects, 353);
    // The three levels add up to the objects, not the rows: 313 + 38 + 2 = 353. The check of the
    // map's size below rules out any other level.
    QCOMPARE(access[2], 313);
    QCOMPARE(access[3], 38);
    QCOMPARE(access[4], 2);
    QCOMPARE(int(access.size()), 3);
}

void TestSettingsCatalogue::everyRowIsBuilt()
{
    // Every tunable key is in the tunables table, every text row has its
    // length: nothing is left out, nothing is reported.
    StderrCapture errors;
    // The rows are built in this constructor, so the capture has to stand before it. A row that
    // cannot be built is left out and reported, and would show here both as a short page and as
    // text on stderr.
    Catalogue catalogue;
    for (int page = 1; page <= SettingsCatalogue::PageCount; ++page)
        QCOMPARE(catalogue.model(page)->rowCount(), int(SettingsCatalogue::pages().at(std::size_t(page - 1)).rows.size()));
    QCOMPARE(errors.text(), QByteArray());
}

void TestSettingsCatalogue::listed_data()
{
    QTest::addColumn<int>("word33");
    QTest::addColumn<int>("word39");
    QTest::addColumn<bool>("automated");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("rows");

    // Page 1 has 27 rows. Without a boiler the 9 hidden ones and the 5 for a boiler drop out,
    // which leaves 13; with a boiler it is 18.
    QTest::newRow("cooking") << 0 << 0 << false << 2 << 1 << 13;
    QTest::newRow("cooking with a boiler") << boiler << 0 << false << 2 << 1 << 18;
    QTest::newRow("preheat") << 0 << 0 << false << 2 << 2 << 8;
    QTest::newRow("preheat, compact") << compact << 0 << false << 2 << 2 << 9;
    QTest::newRow("nebrovar") << 0 << 0 << false << 4 << 3 << 5;
    QTest::newRow("vellicor") << 0 << 0 << false << 4 << 4 << 9;
    // The rows of this page have access level 2, so level 1 gets an empty page, and the next row
    // gets the ten.
    QTest::newRow("tormelo at 1") << 0 << 0 << false << 1 << 5 << 0;
    QTest::newRow("tormelo at 2") << 0 << 0 << false << 2 << 5 << 10;
    QTest::newRow("cleaning") << 0 << 0 << false << 4 << 6 << 6;
    QTest::newRow("retherm") << 0 << 0 << false << 2 << 7 << 19;
    QTest::newRow("sprindo") << 0 << 0 << false << 2 << 8 << 17;
    QTest::newRow("automated cooking off") << 0 << 0 << false << 4 << 9 << 0;
    QTest::newRow("automated cooking on") << 0 << 0 << true << 2 << 9 << 23;
    // Four of the five rows are for ovens that are not compact, and the fifth is hidden. A compact
    // oven therefore has nothing to list here.
    QTest::newRow("water") << 0 << 0 << false << 2 << 10 << 4;
    QTest::newRow("water, compact") << compact << 0 << false << 2 << 10 << 0;
    QTest::newRow("steam without a boiler") << 0 << 0 << false << 4 << 11 << 0;
    QTest::newRow("steam with a boiler") << boiler << 0 << false << 2 << 11 << 27;
    QTest::newRow("collector box") << 0 << 0 << false << 2 << 12 << 5;
    QTest::newRow("temperature control") << 0 << 0 << false << 2 << 13 << 6;
    QTest::newRow("food safety") << 0 << 0 << false << 2 << 14 << 4;
    QTest::newRow("probe") << 0 << 0 << false << 2 << 15 << 6;
    QTest::newRow("aux fan") << 0 << 0 << false << 2 << 16 << 14;
    QTest::newRow("aux fan, compact") << compact << 0 << false << 2 << 16 << 15;
    QTest::newRow("vapour") << 0 << 0 << false << 2 << 19 << 2;
    QTest::newRow("vapour, compact") << compact << 0 << false << 2 << 19 << 4;
    QTest::newRow("grease at 2") << 0 << 0 << false << 2 << 20 << 2;
    QTest::newRow("grease at 3") << 0 << 0 << false << 3 << 20 << 3;
    QTest::newRow("steam protect") << 0 << 0 << false << 4 << 22 << 0;
    QTest::newRow("steam protect, compact") << compact << 0 << false << 2 << 22 << 2;
    // The 37 rows of this page split into 3 for the basic variant, 32 from level 3 and 2 from
    // level 4. Level 2 sees nothing on a normal oven and the 3 on a basic one; the same 3 make the
    // difference between 32 and 35 and between 34 and 37.
    QTest::newRow("configuration at 2") << 0 << 0 << false << 2 << 23 << 0;
    QTest::newRow("configuration at 3") << 0 << 0 << false << 3 << 23 << 32;
    QTest::newRow("configuration at 4") << 0 << 0 << false << 4 << 23 << 34;
    QTest::newRow("basic configuration at 2") << 0 << basic << false << 2 << 23 << 3;
    QTest::newRow("basic configuration at 3") << 0 << basic << false << 3 << 23 << 35;
    QTest::newRow("basic configuration at 4") << 0 << basic << false << 4 << 23 << 37;
    QTest::newRow("collector box by time") << 0 << 0 << false << 2 << 24 << 3;
    QTest::newRow("burner, electric") << 0 << 0 << false << 4 << 25 << 0;
    QTest::newRow("burner, gas") << gas << 0 << false << 2 << 25 << 22;
    QTest::newRow("gas settings, electric") << 0 << 0 << false << 4 << 26 << 0;
    // The seven rows all need gas, but one of them also needs level 3, so condition and level both
    // have to hold for a row to be listed.
    QTest::newRow("gas settings at 2") << gas << 0 << false << 2 << 26 << 6;
    QTest::newRow("gas settings at 3") << gas << 0 << false << 3 << 26 << 7;
    QTest::newRow("burner 2, electric") << 0 << 0 << false << 4 << 29 << 0;
    QTest::newRow("burner 2, gas") << gas << 0 << false << 2 << 29 << 3;
    QTest::newRow("display") << 0 << 0 << false << 2 << 34 << 1;
    QTest::newRow("cloud at 2") << 0 << 0 << false << 2 << 35 << 0;
    QTest::newRow("cloud at 3") << 0 << 0 << false << 3 << 35 << 1;
}

void TestSettingsCatalogue::listed()
{
    QFETCH(int, word33);
    QFETCH(int, word39);
    QFETCH(bool, automated);
    QFETCH(int, level);
    QFETCH(int, page);
    QFETCH(int, rows);

    Catalogue catalogue(word33, word39, level);
    if (automated) {
        // Written after the build on purpose: this condition is looked up in the store, and
        // invalidate() makes the filter ask again. The other conditions come in through the two
        // words of the constructor.
        catalogue.store.get(QStringLiteral("sprg.automatedCookingAvailable")).setValue(QStringLiteral("true"));
        catalogue.filter(page)->invalidate();
    }
    QCOMPARE(catalogue.filter(page)->rowCount(), rows);
    QCOMPARE(catalogue.filter(page)->hasContent(), rows > 0);
}

void TestSettingsCatalogue::labels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("label");

    QTest::newRow("manager") << 2 << 1 << 1 << QStringLiteral("numberOfShelves");
    // From level 3 on the menu number stands before the label, while level 2 gets the bare label.
    // The leading blank in " 10 07" is part of the text. A row without a menu number keeps its
    // bare label even at level 4.
    QTest::newRow("service") << 3 << 1 << 1 << QStringLiteral(" 10 07 numberOfShelves");
    QTest::newRow("developer") << 4 << 2 << 1 << QStringLiteral("170 01 Cooldown Available");
    QTest::newRow("no menu number") << 4 << 9 << 14 << QStringLiteral("Location Name");
    QTest::newRow("cloud") << 3 << 35 << 1 << QStringLiteral("000 01 Skyvantor Active");
    QTest::newRow("two blanks kept") << 3 << 3 << 15 << QStringLiteral("400 10 level2InjectionTime  (>100C)");
}

void TestSettingsCatalogue::labels()
{
    QFETCH(int, level);
    QFETCH(int, page);
    QFETCH(int, row);
    QFETCH(QString, label);

    Catalogue catalogue(0, 0, level);
    // row() goes past the filter, so a label can be checked even where the page lists nothing,
    // such as page 9 without automated cooking.
    QCOMPARE(catalogue.row(page, row)->getDisplayName(), label);
}

void TestSettingsCatalogue::automatedCookingFollowsTheStore()
{
    Catalogue catalogue(0, 0, 2);
    UserSettingAccessFilter* page = catalogue.filter(9);
    QVERIFY(!page->hasContent());
    // Reading the condition creates no setting in the store.
    QVERIFY(!catalogue.store.getGroup(QStringLiteral("sprg")).has(QStringLiteral("automatedCookingAvailable")));

    // The rows of page 9 are built whether or not automated cooking is on. The value in the store
    // decides whether they are listed, so no new build() is needed in either direction, just an
    // invalidate().
    catalogue.store.get(QStringLiteral("sprg.automatedCookingAvailable")).setValue(QStringLiteral("true"));
    page->invalidate();
    QCOMPARE(page->rowCount(), 23);
    catalogue.store.get(QStringLiteral("sprg.automatedCookingAvailable")).setValue(QStringLiteral("false"));
    page->invalidate();
    QCOMPARE(page->rowCount(), 0);
}

void TestSettingsCatalogue::conditionsKeepTheBuild()
{
    Catalogue catalogue(0, 0, 3);
    QVERIFY(!catalogue.filter(25)->hasContent());
    // "Gas" on the configuration page: the gas pages stay as they were built.
    catalogue.filter(23)->settingChanged(1, QVariant(QStringLiteral("1")));
    QVERIFY(catalogue.config.isGas());
    // Asking the filter again changes nothing, since the gas condition was settled when the page
    // was built. The build() below reads the changed word 33 and brings the 22 burner rows. A
    // screen that has to follow such a change must be built anew.
    catalogue.filter(25)->invalidate();
    QVERIFY(!catalogue.filter(25)->hasContent());
    catalogue.build(3);
    QCOMPARE(catalogue.filter(25)->rowCount(), 22);
}

void TestSettingsCatalogue::hiddenRowsExist()
{
    Catalogue catalogue;
    // Never listed, yet built with their limits and counted in the rows.
    UserSetting* autoStart = catalogue.row(1, 27);
    // The number in front shows because the catalogue was built at level 4. The row itself asks
    // for level 3, so its access level is not what keeps it off the page; its condition is.
    QCOMPARE(autoStart->getDisplayName(), QStringLiteral("500 01 AutoStartMaxTemp"));
    QCOMPARE(autoStart->getMinValue(), QVariant(0));
    QCOMPARE(autoStart->getMaxValue(), QVariant(300));
    QCOMPARE(autoStart->getDefaultValue(), QVariant(120));
    QCOMPARE(autoStart->getAccessLevel(), 3);
    QVERIFY(!autoStart->isVisible());
    QCOMPARE(catalogue.filter(1)->rowCount(), 13);
    // The text placeholders of page 7 take any text.
    catalogue.model(7)->setValue(19, QVariant(QStringLiteral("any text at all")));
    // The model's index counts from 0, so 19 is row 20 in the numbering of row(). Writing through
    // the model reaches the store for a hidden row too.
    QCOMPARE(catalogue.store.get(QStringLiteral("placeholder.hlphaseRetherm")).getValue(),
             QVariant(QStringLiteral("any text at all")));
}

void TestSettingsCatalogue::edgeValues()
{
    Catalogue catalogue(0, 0, 3);
    // Reads the row again on each call, so the checks see what the back end holds after the write
    // and not the text that was passed in.
    auto value = [&](int page, int row) { return catalogue.row(page, row)->getValue(); };

    // The maximum is 50, so 60 is cut. The comparison is made as float, so it does not depend on
    // the number type the row keeps.
    catalogue.row(8, 5)->setValue(QVariant(QStringLiteral("60")));
    QCOMPARE(value(8, 5).toFloat(), 50.0f);
    catalogue.row(8, 2)->setValue(QVariant(QStringLiteral("0")));
    QCOMPARE(value(8, 2), QVariant(1));
    catalogue.row(8, 2)->resetToDefault();
    QCOMPARE(value(8, 2), QVariant(6));
    // A text row is never clamped, whatever its range says.
    const QString group = QString(150, QLatin1Char('x'));
    // The 150 characters have to come back whole. Cutting to a maximum is done for texts over
    // configuration words, which have a fixed length, and not for texts in the store.
    catalogue.row(8, 17)->setValue(QVariant(group));
    QCOMPARE(value(8, 17).toString(), group);

    catalogue.row(9, 6)->resetToDefault();
    QCOMPARE(value(9, 6), QVariant(8000));
    catalogue.row(9, 1)->setValue(QVariant(QStringLiteral("true")));
    QCOMPARE(value(9, 1), QVariant(true));

    // The same word as in the back end tests, but with the limits of the catalogue row: "9" is cut
    // to the maximum 4, and the reset gives 3.
    catalogue.row(23, 7)->setValue(QVariant(QStringLiteral("9")));
    QCOMPARE(catalogue.config.getValueByIndex(20), 4);
    catalogue.row(23, 7)->resetToDefault();
    QCOMPARE(catalogue.config.getValueByIndex(20), 3);

    // Set to true first, so that the reset has something to undo.
    catalogue.row(34, 1)->setValue(QVariant(QStringLiteral("true")));
    catalogue.row(34, 1)->resetToDefault();
    QCOMPARE(value(34, 1), QVariant(false));

    // Bits of the availability tunable: the others stay.
    TunableParameter* availability = catalogue.tunables.findTunable(QStringLiteral("cdParameters.cooldownPreheatAvailability"));
    // Row 4 is bit 9, which is 0x0200: 0x0103 | 0x0200 = 0x0303. Page 27 shows the same tunable as
    // a whole number, so a change on either page is seen on the other.
    availability->setValue(0x0103);
    catalogue.row(2, 4)->setValue(QVariant(QStringLiteral("true")));
    QCOMPARE(availability->getValue().toInt(), 0x0303);
    QCOMPARE(catalogue.row(27, 2)->getValue().toInt(), 0x0303);

    // The probe offsets keep their sign.
    catalogue.row(15, 2)->setValue(QVariant(QStringLiteral("-5")));
    QCOMPARE(catalogue.tunables.findTunable(QStringLiteral("Calibration.ctcOffset1"))->getValue(), QVariant(-5));
    // The probe switch of page 15 is bit 6 of word 33.
    catalogue.row(15, 1)->setValue(QVariant(QStringLiteral("true")));
    // Word 33 started at 0, so bit 6 gives exactly 0x0040. Row 18 of the configuration page reads
    // the same bit, which is why it turns true without being written.
    QCOMPARE(catalogue.config.getValueByIndex(33), 0x0040);
    QCOMPARE(catalogue.row(23, 18)->getValue(), QVariant(true));
}

void TestSettingsCatalogue::availabilityRowsMeanWhatCookingReads_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("preheat");
    QTest::addColumn<bool>("cooldown");
    QTest::newRow("Cooldown Available") << 1 << false << true;
    QTest::newRow("Preheat Available") << 3 << true << false;
}

// Each availability row switches what the cooking reads from the same
// tunable, as the board gets it: preheat and cool-down are not swapped.
void TestSettingsCatalogue::availabilityRowsMeanWhatCookingReads()
{
    QFETCH(int, row);
    QFETCH(bool, preheat);
    QFETCH(bool, cooldown);
    Catalogue catalogue(0, 0, 2);
    TunableParameter* availability = catalogue.tunables.findTunable(QStringLiteral("cdParameters.cooldownPreheatAvailability"));
    // Starting from 0 makes the bit the row sets the sole one in the tunable, so a wrong bit
    // cannot hide behind one that was set before.
    availability->setValue(0);
    catalogue.row(2, row)->setValue(QVariant(QStringLiteral("true")));

    SibAdapter::TunablesBlock board;
    // The tunable's value goes into the board's block at its own id, cut to 16 bits. From there
    // the getters used by the cooking decode it, so the test ties the bit number in the settings
    // table to the meaning the cooking gives it.
    board.setValueByIndex(availability->getTunableId(), static_cast<unsigned short>(availability->getValue().toInt()));
    QCOMPARE(board.getCookingPreheatAvailable(), preheat);
    QCOMPARE(board.getCookingCooldownAvailable(), cooldown);
    // Neither of the two rows may switch on the safe cool-down, which is read from the same block.
    QCOMPARE(board.isSafeCooldownEnabled(), false);
}

void TestSettingsCatalogue::placeholderNumbersKeepTheirValue()
{
    Catalogue catalogue(boiler | compact, 0, 2);
    // The conditions of these rows are met by the boiler and compact bits above. make_tuple turns
    // the keys into plain const char pointers; without that the three tuples would have different
    // types, and the braced list could not be looped over. The text "7" has to reach the store as
    // a number.
    for (auto [page, row, key] : {std::make_tuple(11, 24, "placeholder.calcificationStatus"),
                                  std::make_tuple(19, 3, "placeholder.exhCoolingOnTime"),
                                  std::make_tuple(22, 1, "placeholder.steamProtectDuration")}) {
        catalogue.row(page, row)->setValue(QVariant(QStringLiteral("7")));
        QCOMPARE(catalogue.store.get(QLatin1String(key)).getValue(), QVariant(7));
    }
}

void TestSettingsCatalogue::heatingMethod()
{
    Catalogue catalogue(0x0001, 0, 3);
    UserSetting* heating = catalogue.row(23, 2);
    // The extra brackets keep the commas of the braced list from splitting it into further
    // arguments of the QCOMPARE macro. The order of the names matters, as the index is what gets
    // written.
    QCOMPARE(heating->getSelection(), (QList<QVariant>{QVariant(QStringLiteral("Electric")), QVariant(QStringLiteral("Gas"))}));
    heating->setValue(QVariant(QStringLiteral("1")));
    // The word started with bit 0, electric. Choosing index 1 clears that bit and sets bit 1,
    // which is the gas bit the conditions look at.
    QCOMPARE(catalogue.config.getValueByIndex(33), 0x0002);
    // The configuration screen's lists give the choices of the list rows.
    QCOMPARE(catalogue.row(23, 1)->getSelection().size(), 2);
    // "G25" is the last entry of gasTypes in Catalogue, so finding it here shows that the list
    // passed in as a source has reached the row.
    QCOMPARE(catalogue.row(26, 7)->getSelection().last(), QVariant(QStringLiteral("G25")));
}

void TestSettingsCatalogue::rowsThatCannotBeBuilt()
{
    Catalogue catalogue;
    const SettingsCatalogue::Sources sources{catalogue.store, catalogue.tunables, catalogue.config, {}, {}, {}, 4};

    // One row object is amended step by step: first without a range, then with a maximum of 0,
    // then with a usable one. The exception that the configuration text throws does not leave
    // buildRow(); it becomes an empty result and a line on stderr.
    SettingsCatalogue::Row text;
    text.label = "Serialnumber";
    text.type = UserSetting::Text;
    text.backend = Backend::ConfigWord;
    text.word = 2;
    {
        // The captures stand in blocks of their own, so one ends before the next begins and a
        // message from the first step cannot satisfy the check of the second.
        StderrCapture errors;
        QVERIFY(!SettingsCatalogue::buildRow(text, sources));
        QVERIFY2(errors.text().contains("UserSettingOvenConfig Type::Text needs Limit!"), errors.text().constData());
    }
    text.rangeBlankDefault(0, 0);
    {
        StderrCapture errors;
        QVERIFY(!SettingsCatalogue::buildRow(text, sources));
        QVERIFY2(errors.text().contains("needs max limit > 0!"), errors.text().constData());
    }
    // With a maximum of 12 the same row can be built, which shows that the length alone was the
    // obstacle.
    text.rangeBlankDefault(0, 12);
    QVERIFY(SettingsCatalogue::buildRow(text, sources));

    SettingsCatalogue::Row missing;
    missing.label = "nothing";
    missing.backend = Backend::Tunable;
    // A key that the tunables do not have gives an empty result as well, and the message names the
    // key, so a mistyped table entry can be found.
    missing.key = QStringLiteral("UI.noSuchTunable");
    StderrCapture errors;
    QVERIFY(!SettingsCatalogue::buildRow(missing, sources));
    QVERIFY2(errors.text().contains("UI.noSuchTunable"), errors.text().constData());
}

KAVREL_TEST_GUILESS_MAIN(TestSettingsCatalogue)
#include "tst_settingscatalogue.moc"
