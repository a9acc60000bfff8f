// The quick-start list models: checked by QAbstractItemModelTester while
// shelves are loaded, started, finished and cleared and while the lists are
// replaced; their roles; the favourites left out; only the changed shelf
// signalled; the blocked recipe.

#include "SprindoRig.h"
#include "TestRegistry.h"

#include "cookbook/RecipeImage.h"
#include "cooking/SprindoGroupsModel.h"
#include "cooking/SprindoRecipeModel.h"
#include "cooking/SprindoTrayModel.h"

#include <QAbstractItemModelTester>

#include <utility>

namespace {

// Turns a role name into its number by searching roleNames() backwards. A name the model does not
// offer becomes -1, and a row outside the list gives an invalid index, whose data() is an invalid
// QVariant. The tables can therefore test unknown roles and rows out of range through the same
// call.
QVariant roleValue(const QAbstractItemModel& model, int row, const QByteArray& role)
{
    return model.index(row, 0).data(model.roleNames().key(role, -1));
}

// Rows signalled by dataChanged, as "first-last".
QStringList changedRows(const QSignalSpy& spy)
{
    // One entry per emission, in the order the signals came: the first argument is the top left
    // index, the second the bottom right one. Comparing the whole list thus also checks how often
    // a signal was sent, so a repeated "2-2" fails.
    QStringList rows;
    for (const QList<QVariant>& args : spy) {
        rows << QStringLiteral("%1-%2").arg(args.at(0).toModelIndex().row()).arg(args.at(1).toModelIndex().row());
    }
    return rows;
}

} // namespace

// Qt Test runs the private slots in the order declared and calls a slot named with _data to fill
// the table for its test, which then runs once per row. Each test builds its own rig or cookbook,
// so no shelf, block or recipe carries over to the next.
class TestSprindoModels : public QObject
{
    Q_OBJECT

private slots:
    void trayModelUnderTest();
    void groupsAndRecipesUnderTest();
    void roles_data();
    void roles();
    void stateNames_data();
    void stateNames();
    void loadSignalsOnlyItsShelf();
    void blockedRecipe_data();
    void blockedRecipe();
    void onlyFavourites();
};

void TestSprindoModels::trayModelUnderTest()
{
    SprindoRig rig;
    rig.sprindo.init();
    SprindoTrayModel model(&rig.parallel);
    // The tester checks the model's consistency whenever the model signals, so it has to be
    // attached before the first shelf is loaded. In QtTest mode a violation is a failure of this
    // test. Being declared last, it is also destroyed before the model.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 6);
    QCOMPARE(model.length(), 6);

    rig.sprindo.selectRecipe(QStringLiteral("r-rolls"));
    // Two shelves take the same recipe, so that later one can be read for the time left and the
    // other for the end.
    rig.sprindo.selectTray(1);
    rig.sprindo.selectTray(4);
    QCOMPARE(roleValue(model, 4, "stateName").toString(), QStringLiteral("loading"));
    rig.parallel.startCooking();
    QCOMPARE(roleValue(model, 1, "stateName").toString(), QStringLiteral("running"));
    // The rolls cook for 600 s: after 300 s, 300 are left. The next wait of 301 s goes one second
    // past the end, 601 in all, so the result does not hang on the exact last tick.
    rig.wait(300);
    QCOMPARE(roleValue(model, 1, "remainingTime").toUInt(), 300u);
    rig.wait(301);
    QCOMPARE(roleValue(model, 4, "stateName").toString(), QStringLiteral("finished"));

    // Cleared all at once: the rows read Empty again and say so.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The spy starts only now, so the signals of loading and cooking are not counted. Clearing and
    // updateAll() together must give a single signal that spans all six rows.
    rig.parallel.clearTrays();
    model.updateAll();
    QCOMPARE(changedRows(changed), QStringList { QStringLiteral("0-5") });
    QCOMPARE(roleValue(model, 4, "stateName").toString(), QStringLiteral("empty"));

    // A new tray list resets the model with its new count.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    rig.parallel.setNumOfTrays(4);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model.rowCount(), 4);
    // With no shelves left even row 0 lies outside the list, so its role must read as invalid.
    rig.parallel.setNumOfTrays(0);
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!roleValue(model, 0, "tray").isValid());
}

void TestSprindoModels::groupsAndRecipesUnderTest()
{
    SprindoRig rig;
    SprindoGroupsModel groups;
    SprindoRecipeModel recipes;
    // Both testers watch the models while still empty, so filling them is checked as well as
    // emptying them.
    QAbstractItemModelTester groupTester(&groups, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester recipeTester(&recipes, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const Cookbook* book = rig.cookbook.getCurrentCookbook();
    groups.setGroups(book->getAllProductGroups());
    recipes.setRecipes(book->getAllRecipes());
    QCOMPARE(groups.rowCount(), 3);
    QCOMPARE(recipes.rowCount(), 7);
    // The block is set while the roast is listed and is still in place when the list is replaced
    // by an empty one.
    recipes.setBlockedRecipe(QStringLiteral("r-roast"));
    groups.setGroups({});
    recipes.setRecipes({});
    QCOMPARE(groups.rowCount(), 0);
    QCOMPARE(recipes.rowCount(), 0);
    QVERIFY(!groups.index(0, 0).data(SprindoGroupsModel::IdRole).isValid());
}

void TestSprindoModels::roles_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("row");
    // The role column is a QByteArray, so each row has to build one: Qt Test stores a bare literal
    // as a QString, which does not fit the column's type.
    QTest::addColumn<QByteArray>("role");
    QTest::addColumn<QVariant>("value");

    // Groups in cookbook order, the favourites left out.
    QTest::newRow("group id") << "groups" << 0 << QByteArray("id") << QVariant(QStringLiteral("g-bread"));
    QTest::newRow("group name") << "groups" << 1 << QByteArray("name") << QVariant(QStringLiteral("Meat"));
    QTest::newRow("group selected") << "groups" << 2 << QByteArray("isSelected") << QVariant(false);
    QTest::newRow("group image") << "groups" << 1 << QByteArray("image")
                                 << QVariant(QStringLiteral("image://cookbook/img-meat"));
    // A group that exists but has no picture is expected to give a valid, empty string; the
    // invalid QVariant is kept for rows and roles that do not exist.
    QTest::newRow("group without image") << "groups" << 0 << QByteArray("image") << QVariant(QString());
    // Three groups occupy rows 0 to 2, so 3 is the first row past the end.
    QTest::newRow("group beyond the rows") << "groups" << 3 << QByteArray("id") << QVariant();
    QTest::newRow("group unknown role") << "groups" << 0 << QByteArray("recipe") << QVariant();
    // Recipes by name: Baguette, Cold rinse, Pizza [1,3], Roast, ...
    QTest::newRow("recipe id") << "recipes" << 0 << QByteArray("id") << QVariant(QStringLiteral("r-baguette"));
    QTest::newRow("batch recipe name without its shelves") << "recipes" << 2 << QByteArray("name")
                                                            << QVariant(QStringLiteral("Pizza"));
    QTest::newRow("recipe not blocked") << "recipes" << 2 << QByteArray("isBlocked") << QVariant(false);
    QTest::newRow("recipe selected") << "recipes" << 1 << QByteArray("isSelected") << QVariant(false);
    QTest::newRow("recipe image") << "recipes" << 3 << QByteArray("image")
                                  << QVariant(QStringLiteral("image://cookbook/img-roast"));
    QTest::newRow("recipe before the rows") << "recipes" << -1 << QByteArray("id") << QVariant();
    // Shelf 2 carries the roast (core target 65 C), the others are empty.
    QTest::newRow("tray index") << "trays" << 2 << QByteArray("tray") << QVariant(2);
    QTest::newRow("tray state") << "trays" << 2 << QByteArray("state") << QVariant(int(Tray::Loading));
    QTest::newRow("tray recipe") << "trays" << 2 << QByteArray("recipe") << QVariant(QStringLiteral("Roast"));
    QTest::newRow("tray state name") << "trays" << 2 << QByteArray("stateName") << QVariant(QStringLiteral("loading"));
    QTest::newRow("tray recipe image") << "trays" << 2 << QByteArray("recipeImage")
                                       << QVariant(QStringLiteral("image://cookbook/img-roast"));
    QTest::newRow("tray remaining time") << "trays" << 2 << QByteArray("remainingTime") << QVariant(0u);
    QTest::newRow("tray core based") << "trays" << 2 << QByteArray("isCtcBased") << QVariant(true);
    // Temperatures are in hundredths of a degree: 65 C reads 6500.
    QTest::newRow("tray core target") << "trays" << 2 << QByteArray("ctcSetTemp") << QVariant(6500);
    QTest::newRow("tray percent") << "trays" << 2 << QByteArray("percent") << QVariant(0.0f);
    QTest::newRow("empty tray recipe") << "trays" << 0 << QByteArray("recipe") << QVariant(QString());
    QTest::newRow("empty tray not core based") << "trays" << 0 << QByteArray("isCtcBased") << QVariant(false);
    QTest::newRow("tray beyond the rows") << "trays" << 6 << QByteArray("tray") << QVariant();
}

void TestSprindoModels::roles()
{
    QFETCH(QString, model);
    QFETCH(int, row);
    QFETCH(QByteArray, role);
    QFETCH(QVariant, value);

    SprindoRig rig;
    // Pictures for the meat group and its roast.
    Cookbook* book = rig.cookbook.getCurrentCookbook();
    for (const auto& [id, onRecipe] : {std::make_pair(QStringLiteral("img-meat"), false),
                                       std::make_pair(QStringLiteral("img-roast"), true)}) {
        auto image = QSharedPointer<RecipeImage>::create();
        image->setID(id);
        if (onRecipe)
            book->getRecipeById(QStringLiteral("r-roast"))->setImage(image);
        else
            book->getProductGroupById(QStringLiteral("g-meat"))->setImage(image);
    }
    rig.sprindo.init();
    rig.sprindo.selectRecipe(QStringLiteral("r-roast"));
    rig.sprindo.selectTray(2);
    SprindoGroupsModel groups;
    SprindoRecipeModel recipes;
    // The tray model works on the rig's manager through a pointer, so the rig is declared first
    // and outlives it.
    SprindoTrayModel trays(&rig.parallel);
    groups.setGroups(rig.cookbook.getCurrentCookbook()->getAllProductGroups());
    recipes.setRecipes(rig.cookbook.getCurrentCookbook()->getAllRecipes());
    // The three models have different types, so each branch is cast to the common base. Any name
    // other than "groups" or "recipes" selects the shelves, including a mistyped one in the table.
    const QAbstractItemModel& shown = model == QLatin1String("groups")    ? static_cast<QAbstractItemModel&>(groups)
                                      : model == QLatin1String("recipes") ? static_cast<QAbstractItemModel&>(recipes)
                                                                          : static_cast<QAbstractItemModel&>(trays);
    QCOMPARE(roleValue(shown, row, role), value);
}

void TestSprindoModels::stateNames_data()
{
    QTest::addColumn<QString>("trays");
    QTest::addColumn<QString>("names");

    // Seven shelves, one per state, separated by ";;"; the text after "|" is the shelf's recipe.
    // The names are expected in the same order.
    QTest::newRow("every state") << "empty;; blocked;; loading|steam 10000 60;; running|steam 10000 60;; "
                                    "paused|steam 10000 60;; finished|steam 10000 60;; invalid|steam 10000 60"
                                 << "empty blocked loading running paused finished invalid";
}

void TestSprindoModels::stateNames()
{
    QFETCH(QString, trays);
    QFETCH(QString, names);

    SprindoRig rig;
    // The states are put straight onto the shelves, without a cook to lead up to them. The model
    // is created afterwards, so it reads them as its initial content. A script that cannot be
    // applied ends the test here.
    QVERIFY(TraySetup::apply(*rig.parallel.getTrayManager(), trays));
    SprindoTrayModel model(&rig.parallel);
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown << roleValue(model, row, "stateName").toString();
    QCOMPARE(shown.join(QLatin1Char(' ')), names);
}

void TestSprindoModels::loadSignalsOnlyItsShelf()
{
    SprindoRig rig;
    rig.sprindo.init();
    SprindoTrayModel model(&rig.parallel);
    // Listening starts before the recipe is selected: that choice alone must signal nothing, and
    // only loading shelf 2 may give the one "2-2".
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    rig.sprindo.selectRecipe(QStringLiteral("r-rolls"));
    rig.sprindo.selectTray(2);
    QCOMPARE(changedRows(changed), QStringList { QStringLiteral("2-2") });
    QCOMPARE(roleValue(model, 2, "recipe").toString(), QStringLiteral("Rolls"));
    QCOMPARE(roleValue(model, 1, "recipe").toString(), QString());
}

void TestSprindoModels::blockedRecipe_data()
{
    QTest::addColumn<QStringList>("blocks");
    QTest::addColumn<QStringList>("signalled");
    QTest::addColumn<QString>("blocked");

    QTest::newRow("one recipe") << QStringList { "r-roast" } << QStringList { "3-3" } << "r-roast";
    // The recipes are sorted by name, with the roast in row 3 and the steamed vegetables last, in
    // row 6. Moving the block gives one signal per call, each for the newly blocked row.
    QTest::newRow("the previous one is not signalled")
        << QStringList { "r-roast", "r-veg" } << QStringList { "3-3", "6-6" } << "r-veg";
    QTest::newRow("empty id blocks nothing") << QStringList { "" } << QStringList() << "";
    // No listed recipe has this id, so there is no row to signal and none reads as blocked.
    QTest::newRow("unknown id signals nothing") << QStringList { "r-none" } << QStringList() << "";
}

void TestSprindoModels::blockedRecipe()
{
    QFETCH(QStringList, blocks);
    QFETCH(QStringList, signalled);
    QFETCH(QString, blocked);

    SprindoRig rig;
    SprindoRecipeModel model;
    model.setRecipes(rig.cookbook.getCurrentCookbook()->getAllRecipes());
    // Attached after the list is filled, so only the blocking calls are recorded.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    for (const QString& id : blocks)
        model.setBlockedRecipe(id);
    QCOMPARE(changedRows(changed), signalled);
    // Collects every row that reads as blocked, not just the expected one. Had the roast stayed
    // blocked after the second call, the result would be "r-roast r-veg" instead of "r-veg".
    QStringList marked;
    for (int row = 0; row < model.rowCount(); ++row) {
        if (roleValue(model, row, "isBlocked").toBool())
            marked << roleValue(model, row, "id").toString();
    }
    QCOMPARE(marked.join(QLatin1Char(' ')), blocked);
}

void TestSprindoModels::onlyFavourites()
{
    Cookbook book;
    // The same recipe object goes into the cookbook and its favourites, and into no other group.
    auto* recipe = new Recipe(RecipeText::recipe(QStringLiteral("steam 10000 60"), QStringLiteral("Eggs")));
    book.addRecipe(recipe);
    book.getFavoritesGroup()->addRecipe(recipe);
    SprindoGroupsModel model;
    model.setGroups(book.getAllProductGroups());
    // The cookbook does hand over one group, the favourites. This shows that the model's zero rows
    // come from leaving that group out, not from an empty list.
    QCOMPARE(book.getAllProductGroups().size(), 1);
    QCOMPARE(model.rowCount(), 0);
}

// The test class with its Q_OBJECT is declared in this source file rather than a header, so the
// moc output has to be included here, after the class.
KAVREL_TEST_GUILESS_MAIN(TestSprindoModels)
#include "tst_sprindomodels.moc"
