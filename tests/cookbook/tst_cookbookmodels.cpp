// The cookbook list models: each one under QAbstractItemModelTester while
// the cookbook changes under it, and the behaviour of each list.

#include "CookbookScreenFixture.h"
#include "FakeCookbookManager.h"
#include "TestRegistry.h"
#include "cookbook/AllProductGroupEntriesModel.h"
#include "cookbook/AllProductGroupsExceptFavoritesModel.h"
#include "cookbook/AllProductGroupsModel.h"
#include "cookbook/AllRecipesModel.h"
#include "cookbook/CookbookImageManager.h"
#include "cookbook/CookbookImagesModel.h"
#include "cookbook/CookbookModelIdModel.h"
#include "cookbook/FilterModel.h"
#include "cookbook/ModelIdRecipesModel.h"

#include <QAbstractItemModelTester>

#include <memory>
#include <vector>

using namespace CookbookScreenFixture;

namespace {

// Reads one role from the top row to the bottom as text, so a single comparison covers the values,
// their order and the number of rows. Booleans arrive as "true" or "false", and a value that is
// not valid as an empty string.
QStringList column(const QAbstractItemModel& model, int role)
{
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values << model.index(row, 0).data(role).toString();
    return values;
}

// Puts a small blue picture into the shared CookbookImageManager and hands it back, so that the
// caller can give it to a recipe or look it up by its id. The manager outlives a single test,
// which is why init() empties it.
QSharedPointer<RecipeImage> cachedPicture()
{
    auto image = QSharedPointer<RecipeImage>::create();
    QImage pixels(4, 4, QImage::Format_RGB32);
    pixels.fill(Qt::blue);
    image->setImage(pixels);
    CookbookImageManager::get().addImage(image);
    return image;
}

} // namespace

// Tests the list models against one fake manager and its cookbook. A test edits the cookbook
// directly, then either refreshes a model or emits cookbookChanged, and compares rows and roles.
// The expected values rest on what fill() puts in: Apple pie, Bread, Chicken and Duck, with the
// first two in g-bakery, the last two in g-meat, and Bread and Duck as favourites.
class TestCookbookModels : public QObject
{
    Q_OBJECT

private:
    // Qt Test runs all test functions on one object, so this manager and its cookbook are shared
    // between them and have to be brought back to a known state by init().
    FakeCookbookManager manager;
    Cookbook& book() { return manager.cookbook; }

private slots:
    // Qt Test calls this before each test function and again before each data row, so edits made
    // by one do not reach the next. The log is emptied last, so that nothing noted during the
    // filling counts in a test.
    void init()
    {
        CookbookImageManager::get().clear();
        fill(book());
        manager.log.clear();
    }

    // Every model, each with a tester, through a course of edits; after each
    // edit the models are refreshed as the screen controller does.
    void modelsHoldUnderChanges()
    {
        using Mode = QAbstractItemModelTester::FailureReportingMode;
        AllRecipesModel recipes(&manager);
        AllProductGroupsModel groups(&manager);
        AllProductGroupsExceptFavoritesModel userGroups(&manager);
        userGroups.setSourceModel(&groups);
        AllProductGroupEntriesModel entries(&manager);
        AllProductGroupEntriesModel favorites(&manager);
        FilterModel filter(&recipes);
        CookbookImagesModel images;
        CookbookModelIdModel modelIds(&manager, nullptr);
        ModelIdRecipesModel modelIdRecipes(&manager);
        // Declared after the models and so destroyed before them: no tester is left watching a
        // model that is already gone.
        std::vector<std::unique_ptr<QAbstractItemModelTester> > testers;
        // The models have different classes, so the list needs its element type spelled out as the
        // common base. In QtTest mode a broken model rule fails the running test.
        for (QAbstractItemModel* model : std::initializer_list<QAbstractItemModel*>{
                 &recipes, &groups, &userGroups, &entries, &favorites, &filter, &images, &modelIds, &modelIdRecipes})
            testers.push_back(std::make_unique<QAbstractItemModelTester>(model, Mode::QtTest));

        // The signal comes first, then the refreshes. entries drops its group, so it holds no
        // pointer to one that a later step removes. The favourites group is looked up anew each
        // time, because the cookbook may have been cleared or refilled since the last call.
        auto changed = [&] {
            emit manager.cookbookChanged();
            recipes.refresh();
            entries.setProductGroup(nullptr);
            groups.refresh();
            favorites.setProductGroup(book().getFavoritesGroup());
            favorites.refresh();
        };
        changed();
        entries.setProductGroup(book().getProductGroupById(QStringLiteral("g-meat")));
        recipes.selectProductGroupToModify(QStringLiteral("g-meat"));
        filter.setFilterString(QStringLiteral("e"));
        // Apple pie, Bread and Chicken contain an "e", Duck does not.
        QCOMPARE(filter.rowCount(), 3);
        recipes.toggleSelectionByIndex(0);
        entries.repositionEntryById(QStringLiteral("r-duck"), QStringLiteral("r-chicken"));
        groups.repositionProductGroupById(QStringLiteral("g-meat"), Cookbook::favoritesID);
        // g-meat was moved to the place of the favourites. The proxy leaves the favourites out, so
        // g-meat becomes its first row, ahead of g-bakery.
        QCOMPARE(column(userGroups, Qt::UserRole + 2), (QStringList{"g-meat", "g-bakery"}));

        book().addRecipe(recipe(QStringLiteral("r-eel"), QStringLiteral("Eel")));
        book().setModelId(QStringLiteral("m-1"), book().getRecipeById(QStringLiteral("r-eel")));
        book().addModelId(QStringLiteral("m-0"));
        cachedPicture();
        changed();
        // Eel joins the three earlier matches: its capital "E" is found by the small "e" of the
        // filter.
        QCOMPARE(filter.rowCount(), 4);
        QCOMPARE(modelIds.rowCount(), 2);
        QCOMPARE(images.rowCount(), 3); // the two default pictures came when the empty cache was read
        modelIdRecipes.setCurrentModelId(QStringLiteral("m-1"));

        // Saves the marks made before the last refreshes: the recipes of g-meat plus row 0,
        // toggled by hand.
        recipes.save();
        changed();
        book().removeProductGroup(book().getProductGroupById(QStringLiteral("g-meat")));
        book().removeRecipe(book().getRecipeById(QStringLiteral("r-duck")));
        changed();
        // With g-meat removed, g-bakery is the one group left besides the favourites.
        QCOMPARE(userGroups.rowCount(), 1);
        manager.clearCookbook();
        changed();
        QCOMPARE(recipes.rowCount(), 0);
        QCOMPARE(filter.rowCount(), 0);
        QCOMPARE(modelIds.rowCount(), 0);
        QCOMPARE(favorites.rowCount(), 0);
        // Refreshes the proxy directly, while the cookbook is still empty, and not by way of its
        // source model.
        userGroups.refresh();
        fill(book());
        changed();
        QCOMPARE(favorites.rowCount(), 2);
    }

    void roles()
    {
        const auto picture = cachedPicture();
        Recipe* bread = book().getRecipeById(QStringLiteral("r-bread"));
        bread->setImage(picture);
        AllRecipesModel recipes(&manager);
        QCOMPARE(column(recipes, Qt::UserRole), (QStringList{"Apple pie", "Bread", "Chicken", "Duck"}));
        QCOMPARE(recipes.index(1, 0).data(Qt::UserRole + 1).toString(), bread->getImageUri());
        QVERIFY(!recipes.index(0, 0).data(Qt::UserRole + 1).isValid()); // no picture
        QCOMPARE(recipes.index(0, 0).data(Qt::UserRole + 4).toBool(), false); // no steps: time based
        QVERIFY(!recipes.index(0, 0).data(Qt::UserRole + 5).isValid());
        // Row 9 lies beyond the four recipes and has to give a value that is not valid.
        QVERIFY(!recipes.index(9, 0).data(Qt::UserRole).isValid());
        QCOMPARE(recipes.roleNames().value(Qt::UserRole + 3), QByteArray("isSelected"));

        AllProductGroupEntriesModel entries(&manager);
        QSignalSpy groupChanged(&entries, &AllProductGroupEntriesModel::groupChanged);
        QCOMPARE(entries.rowCount(), 0);
        QCOMPARE(entries.property("groupId").toString(), QString());
        entries.selectFavorites();
        entries.selectFavorites();
        // Choosing the favourites twice signals once, since the second call changes nothing.
        QCOMPARE(groupChanged.count(), 1);
        QCOMPARE(entries.property("groupId").toString(), Cookbook::favoritesID);
        QCOMPARE(column(entries, Qt::UserRole), (QStringList{"Bread", "Duck"}));
        QCOMPARE(column(entries, Qt::UserRole + 2), (QStringList{"r-bread", "r-duck"}));

        CookbookImagesModel images;
        // The cache already held a picture when this model first read it, so the default pictures
        // are not added.
        QCOMPARE(images.rowCount(), 1);
        QCOMPARE(images.roleNames().value(Qt::UserRole + 3), QByteArray("filePathUrl"));
        QCOMPARE(images.index(0, 0).data(Qt::UserRole + 3).toString(), QStringLiteral("image://cookbook/") + picture->getID());
        QCOMPARE(images.index(0, 0).data(Qt::UserRole + 1).toString(), QStringLiteral("image://cookbook/"));
        QCOMPARE(images.getIndexByImageId(picture->getID()), 0);
        QCOMPARE(images.getIndexByImageId(QStringLiteral("none")), -1);
    }

    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");

        // An empty text is contained in every name, so a plain search would list all four recipes;
        // the filter has to treat it as a case of its own.
        QTest::newRow("empty shows nothing") << "" << QStringList();
        QTest::newRow("capitals find small letters") << "PIE" << QStringList{"Apple pie"};
        QTest::newRow("inside the name") << "ick" << QStringList{"Chicken"};
        QTest::newRow("several") << "e" << QStringList{"Apple pie", "Bread", "Chicken"};
        QTest::newRow("none") << "xyz" << QStringList();
    }

    void search()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        AllRecipesModel recipes(&manager);
        FilterModel filter(&recipes);
        filter.setFilterString(text);
        QCOMPARE(filter.getFilterString(), text);
        QCOMPARE(column(filter, Qt::UserRole), names);
    }

    void onlyFavouritesLeaveNoUserGroups()
    {
        book().clear();
        // Called for its effect: after clear() this leaves a favourites group in the cookbook, the
        // one row expected of groups below.
        book().getFavoritesGroup();
        AllProductGroupsModel groups(&manager);
        AllProductGroupsExceptFavoritesModel userGroups(&manager);
        userGroups.setSourceModel(&groups);
        QCOMPARE(groups.rowCount(), 1);
        QCOMPARE(userGroups.rowCount(), 0);
    }

    void marks()
    {
        AllRecipesModel recipes(&manager);
        recipes.toggleSelectionByIndex(0); // no group chosen: nothing to mark
        QCOMPARE(recipes.getSelectionByIndex(0), false);
        QCOMPARE(recipes.getSelectionByIndex(-1), false);
        recipes.save();
        QVERIFY(manager.log.isEmpty());

        recipes.selectProductGroupToModify(QStringLiteral("g-bakery"));
        QCOMPARE(column(recipes, Qt::UserRole + 3), (QStringList{"true", "true", "false", "false"}));
        // Created after the group was chosen, so signals from that step are not counted.
        QSignalSpy changed(&recipes, &QAbstractItemModel::dataChanged);
        recipes.toggleSelectionByIndex(3);
        recipes.setSelectionByIndex(7, true);
        recipes.setSelectionByIndex(-1, true);
        // Rows 7 and -1 do not exist and have to be ignored without a signal, which leaves the one
        // for row 3.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 3);
        recipes.refresh(); // keeps the marks
        QCOMPARE(recipes.getSelectionByIndex(3), true);
        recipes.selectProductGroupToModify(QStringLiteral("g-bakery")); // afresh from the group
        QCOMPARE(recipes.getSelectionByIndex(3), false);
    }

    void save_data()
    {
        QTest::addColumn<QList<int> >("toggles");
        QTest::addColumn<QStringList>("entries");

        QTest::newRow("unchanged marks still save") << QList<int>() << QStringList{"r-apple", "r-bread"};
        // Duck is marked before Chicken, yet Chicken is expected first: added recipes follow their
        // names, not the order of the marks.
        QTest::newRow("new ones at the end, by name")
            << QList<int>{3, 2} << QStringList{"r-apple", "r-bread", "r-chicken", "r-duck"};
        QTest::newRow("unmarked leave") << QList<int>{0} << QStringList{"r-bread"};
    }

    void save()
    {
        QFETCH(QList<int>, toggles);
        QFETCH(QStringList, entries);
        AllRecipesModel recipes(&manager);
        recipes.selectProductGroupToModify(QStringLiteral("g-bakery"));
        for (int row : toggles)
            recipes.toggleSelectionByIndex(row);
        recipes.save();
        QCOMPARE(entryIds(book().getProductGroupById(QStringLiteral("g-bakery"))), entries);
        // One save, then one announcement, also when no mark was changed.
        QCOMPARE(manager.log, (QStringList{"save", "changed"}));
        QCOMPARE(recipes.getSelectionByIndex(0), false); // the marks are gone
    }

    void saveAfterTheGroupWasDeleted()
    {
        AllRecipesModel recipes(&manager);
        recipes.selectProductGroupToModify(QStringLiteral("g-bakery"));
        book().removeProductGroup(book().getProductGroupById(QStringLiteral("g-bakery")));
        recipes.save();
        // With its group gone, save() must neither store the cookbook nor announce a change.
        QVERIFY(manager.log.isEmpty());
    }

    void repositionEntries()
    {
        AllProductGroupEntriesModel entries(&manager);
        entries.setProductGroup(book().getProductGroupById(QStringLiteral("g-meat")));
        QSignalSpy reset(&entries, &QAbstractItemModel::modelReset);
        entries.repositionEntryById(QStringLiteral("r-duck"), QStringLiteral("r-apple"));
        // r-apple is not in g-meat, so the move has no target and the model must not reset.
        QCOMPARE(reset.count(), 0);
        entries.repositionEntryById(QStringLiteral("r-duck"), QStringLiteral("r-chicken"));
        QCOMPARE(reset.count(), 1);
        QCOMPARE(column(entries, Qt::UserRole + 2), (QStringList{"r-duck", "r-chicken"}));
    }

    void modelIdLists()
    {
        Recipe* bread = book().getRecipeById(QStringLiteral("r-bread"));
        Recipe* duck = book().getRecipeById(QStringLiteral("r-duck"));
        book().setModelId(QStringLiteral("m-b"), bread);
        book().setModelId(QStringLiteral("m-a"), duck);
        book().addModelId(QStringLiteral("m-c"));
        CookbookModelIdModel ids(&manager, nullptr);
        ModelIdRecipesModel recipes(&manager);
        QCOMPARE(ids.rowCount(), 0); // until the first change
        emit manager.cookbookChanged();
        QCOMPARE(column(ids, Qt::UserRole), (QStringList{"m-a", "m-b", "m-c"}));
        QCOMPARE(column(ids, Qt::UserRole + 1), (QStringList{"true", "true", "false"}));
        // m-c was added without a recipe, so its name is empty.
        QCOMPARE(column(ids, Qt::UserRole + 2), (QStringList{"Duck", "Bread", ""}));

        recipes.setCurrentModelId(QStringLiteral("m-a"));
        QCOMPARE(column(recipes, Qt::UserRole), (QStringList{"Apple pie", "Bread", "Chicken", "Duck"}));
        // Role +3 marks recipes tied to another model id than the current one, here Bread with
        // m-b. Role +4 marks the recipe of the current id m-a, which is Duck.
        QCOMPARE(column(recipes, Qt::UserRole + 3), (QStringList{"false", "true", "false", "false"}));
        QCOMPARE(column(recipes, Qt::UserRole + 4), (QStringList{"false", "false", "false", "true"}));

        // A recipe deleted before the next rebuild is never read.
        book().removeRecipe(duck);
        QCOMPARE(ids.index(0, 0).data(Qt::UserRole + 2).toString(), QStringLiteral("Duck"));
        emit manager.cookbookChanged();
        // Deleting Duck leaves m-a in the list, now without a recipe.
        QCOMPARE(column(ids, Qt::UserRole + 1), (QStringList{"false", "true", "false"}));
    }

    // Many model ids: rows asked in any order give their own id, and the
    // model shows the ids as they were at the last change until the next.
    void manyModelIdsInAnyOrder()
    {
        Recipe* bread = book().getRecipeById(QStringLiteral("r-bread"));
        QStringList expected;
        // Padding to five digits, m-00000 to m-04999, makes text order equal number order, so the
        // id expected at a row is expected.at(row).
        for (int i = 0; i < 5000; ++i)
            expected << QStringLiteral("m-%1").arg(i, 5, 10, QLatin1Char('0'));
        for (const QString& id : expected)
            book().addModelId(id);
        book().setModelId(expected.at(2500), bread);
        CookbookModelIdModel ids(&manager, nullptr);
        emit manager.cookbookChanged();
        QCOMPARE(ids.rowCount(), expected.size());
        // Mixes far jumps, both ends, steps backwards and the neighbours of row 2500, so an answer
        // that depends on the row asked before would show up.
        for (const int row : {4999, 0, 2500, 2499, 2501, 17, 4998, 1, 3000, 2999}) {
            const QModelIndex index = ids.index(row, 0);
            QCOMPARE(index.data(Qt::UserRole).toString(), expected.at(row));
            QCOMPARE(index.data(Qt::UserRole + 1).toBool(), row == 2500);
            QCOMPARE(index.data(Qt::UserRole + 2).toString(), row == 2500 ? QStringLiteral("Bread") : QString());
        }
        QCOMPARE(column(ids, Qt::UserRole), expected);

        // Sorts ahead of all the "m-" ids. A model reading the live cookbook would shift its rows
        // by one at once; the checks below want the old rows until the signal.
        book().addModelId(QStringLiteral("a-first"));
        book().removeRecipe(bread);
        QCOMPARE(ids.rowCount(), expected.size());
        QCOMPARE(ids.index(0, 0).data(Qt::UserRole).toString(), expected.first());
        QCOMPARE(ids.index(2500, 0).data(Qt::UserRole + 2).toString(), QStringLiteral("Bread"));
        emit manager.cookbookChanged();
        QCOMPARE(ids.rowCount(), expected.size() + 1);
        QCOMPARE(ids.index(0, 0).data(Qt::UserRole).toString(), QStringLiteral("a-first"));
        // m-02500 has moved from row 2500 to 2501 behind the new first id, and has lost its
        // recipe.
        QCOMPARE(ids.index(2501, 0).data(Qt::UserRole + 1).toBool(), false);
    }
};

KAVREL_TEST_GUILESS_MAIN(TestCookbookModels)
#include "tst_cookbookmodels.moc"
