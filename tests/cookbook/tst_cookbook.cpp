// The cookbook and its product groups: limits, order, favourites, removal,
// merge, deep copy and default pictures.

#include "cookbook/Cookbook.h"
#include "cookbook/CookbookImageManager.h"
#include "cookbook/CookbookSnapshot.h"
#include "cooking/CookingEnums.h"

#include "TestRegistry.h"

namespace {

// Builds a recipe with exactly one step, so getFirstTemperature returns firstTemperature and a
// test can tell two versions of a recipe apart by that number. Without an id the recipe starts
// with a null one and has a generated one once it is in a cookbook (see nameOrderAndIds). The
// caller owns the result until addRecipe returns true; after a refusal the caller still has to
// delete it.
Recipe* makeRecipe(const QString& name, int firstTemperature = 18000, const QString& id = QString())
{
    auto* recipe = new Recipe;
    recipe->setName(name);
    recipe->setID(id);
    auto step = QSharedPointer<Step>::create(CookingEnums::Combi);
    step->setTemperature(firstTemperature);
    recipe->addStep(step);
    return recipe;
}

// Ownership follows the same rule as for recipes: the group belongs to the caller until
// addProductGroup returns true. The id is left out where a test finds the group by pointer or
// position, and given where it looks groups up or matches them between two cookbooks by id.
ProductGroup* makeGroup(const QString& name, const QString& id = QString())
{
    auto* group = new ProductGroup;
    group->setName(name);
    group->setID(id);
    return group;
}

// Lists the names in the order the cookbook keeps, so one comparison checks which recipes are
// there and how they are sorted.
QStringList recipeNames(const Cookbook& cookbook)
{
    QStringList names;
    for (const Recipe* recipe : cookbook.getAllRecipes())
        names << recipe->getName();
    return names;
}

// Groups are not sorted by name as recipes are: the order returned is that of adding, as changed
// by later swaps and moves.
QStringList groupNames(const Cookbook& cookbook)
{
    QStringList names;
    for (const ProductGroup* group : cookbook.getAllProductGroups())
        names << group->getName();
    return names;
}

// Recipes a (id ra) and b (id rb), the group g (id gid) holding b with
// trays 5 and usergroup 6, then a; model id m1 on b, m0 without recipe.
struct SmallBook
{
    // Members are initialised in the order written, so both recipes and the group exist before the
    // constructor body adds them. The book owns them afterwards; a, b and group are plain pointers
    // into it, and a test that removes one of these objects from the book must not follow its
    // pointer again.
    Cookbook book;
    Recipe* a = makeRecipe(QStringLiteral("a"), 1, QStringLiteral("ra"));
    Recipe* b = makeRecipe(QStringLiteral("b"), 2, QStringLiteral("rb"));
    ProductGroup* group = makeGroup(QStringLiteral("g"), QStringLiteral("gid"));

    SmallBook()
    {
        book.setVersion(QStringLiteral("2"));
        book.addRecipe(a);
        book.addRecipe(b);
        book.addProductGroup(group);
        // The group holds b before a while the book lists a before b, so code that confuses an
        // entry's position with its recipe's position in the list gives a visibly wrong result.
        group->addEntry(new ProductGroup::Entry(b, 5, 6));
        group->addEntry(new ProductGroup::Entry(a, 0, 1));
        book.setModelId(QStringLiteral("m1"), b);
        book.addModelId(QStringLiteral("m0"));
    }
};

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name without that ending. QVERIFY and QCOMPARE return from the function they
// stand in when they fail, so they sit in the slots themselves, and the lambdas below just build
// text for a slot to compare.
class TestCookbook : public QObject
{
    Q_OBJECT

private slots:
    // Fills recipes, groups and the entries of one group up to their constants and checks that one
    // more is refused. The two literal sizes of 399 pin the constants themselves: a changed
    // maxRecipes or maxEntries would pass the loops and fail there.
    void limits()
    {
        Cookbook cookbook;
        for (int i = 0; i < Cookbook::maxRecipes; ++i)
            QVERIFY(cookbook.addRecipe(makeRecipe(QString::number(i))));
        Recipe* refused = makeRecipe(QStringLiteral("one too many"));
        QVERIFY(!cookbook.addRecipe(refused));
        QCOMPARE(cookbook.getAllRecipes().size(), 399);
        // A refused object was not taken over, so the test deletes it. Had addRecipe kept it in
        // spite of returning false, the cookbook would be left with a deleted recipe.
        delete refused;

        for (int i = 0; i < Cookbook::maxProductGroups; ++i)
            QVERIFY(cookbook.addProductGroup(makeGroup(QString::number(i))));
        ProductGroup* refusedGroup = makeGroup(QStringLiteral("x"));
        QVERIFY(!cookbook.addProductGroup(refusedGroup));
        delete refusedGroup;

        ProductGroup* group = cookbook.getAllProductGroups().first();
        // Only ten different recipes are used for the 399 entries, as i % 10 runs from 0 to 9
        // again and again. A group therefore accepts the same recipe repeatedly, and the limit
        // counts entries, not distinct recipes.
        for (int i = 0; i < ProductGroup::maxEntries; ++i)
            QVERIFY(group->addRecipe(cookbook.getAllRecipes().at(i % 10)));
        QVERIFY(!group->addRecipe(cookbook.getAllRecipes().first()));
        // addRecipe makes its entry itself, while addEntry is given one by the caller. Both have
        // to respect the limit, and the refused entry stays with the caller, who deletes it.
        auto* entry = new ProductGroup::Entry(cookbook.getAllRecipes().first());
        QVERIFY(!group->addEntry(entry));
        delete entry;
        QCOMPARE(group->getAllEntries().size(), 399);
    }

    void nameOrderAndIds()
    {
        Cookbook cookbook;
        for (const char* name : {"b", "B", "a"})
            cookbook.addRecipe(makeRecipe(QString::fromLatin1(name)));
        // Sorting goes by character code, not by alphabet: B is 66, a is 97 and b is 98, so the
        // capital comes first although it was added second.
        QCOMPARE(recipeNames(cookbook), (QStringList{"B", "a", "b"}));
        // The recipe was made without an id. The 36 characters are the length of a UUID written
        // with hyphens and without braces: 32 digits and 4 hyphens.
        QCOMPARE(cookbook.getAllRecipes().first()->getID().size(), 36);

        // Order broken by hand is restored by the next addition.
        cookbook.swapRecipesByIndex(0, 2);
        // swapRecipesByIndex does not sort again, so the unsorted order b, a, B stays until the
        // next addRecipe. That call sorts the whole list instead of just looking for a place for
        // the new recipe, which would not work in an unsorted list.
        QCOMPARE(recipeNames(cookbook), (QStringList{"b", "a", "B"}));
        cookbook.addRecipe(makeRecipe(QStringLiteral("A")));
        QCOMPARE(recipeNames(cookbook), (QStringList{"A", "B", "a", "b"}));

        auto* group = makeGroup(QStringLiteral("g"));
        cookbook.addProductGroup(group);
        QCOMPARE(group->getID().size(), 36);
        QCOMPARE(cookbook.getRecipeByName(QStringLiteral("a"))->getName(), QStringLiteral("a"));
        // Lookups that find nothing report it by value: a null pointer for a recipe, -1 for an
        // index. Callers have to check before they use the result.
        QVERIFY(!cookbook.getRecipeByName(QStringLiteral("c")));
        QCOMPARE(cookbook.getIndexByRecipeId(QStringLiteral("nope")), -1);
    }

    void reorder()
    {
        Cookbook cookbook;
        for (const char* name : {"A", "B", "C", "D"}) {
            cookbook.addRecipe(makeRecipe(QString::fromLatin1(name)));
            // The groups get the lower-case letters as ids, so the calls by id further down cannot
            // succeed by matching a name.
            cookbook.addProductGroup(makeGroup(QString::fromLatin1(name), QString::fromLatin1(name).toLower()));
        }
        // The target index counts in the list after the item was taken out. Moving A from 0 to 2
        // leaves B, C, D and puts A at index 2, giving B, C, A, D. Moving group D from 3 to 1 in
        // the same way gives A, D, B, C.
        cookbook.repositionRecipeAtTo(0, 2);
        QCOMPARE(recipeNames(cookbook), (QStringList{"B", "C", "A", "D"}));
        cookbook.repositionProductGroupByIndex(3, 1);
        QCOMPARE(groupNames(cookbook), (QStringList{"A", "D", "B", "C"}));
        // Three swaps that must leave the order alone: a group with itself, an index just past the
        // end (four groups have the indices 0 to 3), and an id that no group has.
        cookbook.swapProductGroupByIndex(1, 1);
        cookbook.swapProductGroupByIndex(0, 4);
        cookbook.swapProductGroupById(QStringLiteral("a"), QStringLiteral("zz"));
        QCOMPARE(groupNames(cookbook), (QStringList{"A", "D", "B", "C"}));
        cookbook.swapProductGroupById(QStringLiteral("a"), QStringLiteral("c"));
        QCOMPARE(groupNames(cookbook), (QStringList{"C", "D", "B", "A"}));
        // Moving by id puts the first group at the place the second one holds. Here a is at 3 and
        // c at 0, so A goes to the front and the others shift back by one: A, C, D, B.
        cookbook.repositionProductGroupById(QStringLiteral("a"), QStringLiteral("c"));
        QCOMPARE(groupNames(cookbook), (QStringList{"A", "C", "D", "B"}));
    }

    void favorites()
    {
        Cookbook cookbook;
        cookbook.addProductGroup(makeGroup(QStringLiteral("first")));
        // The favourites do not exist until they are asked for: this call creates the group and
        // appends it to the list. Asking again returns the same group, so the size stays 2. Code
        // that just wants to look at the groups should know that this getter can change the
        // cookbook.
        ProductGroup* favorites = cookbook.getFavoritesGroup();
        QCOMPARE(favorites->getID(), QStringLiteral("4069798f-af48-4b1d-9341-4c34140f111d"));
        QCOMPARE(favorites->getName(), QStringLiteral("Favorites"));
        QVERIFY(favorites->isFavoritesGroup());
        QCOMPARE(cookbook.getAllProductGroups().last(), favorites);
        QCOMPARE(cookbook.getFavoritesGroup(), favorites);
        QCOMPARE(cookbook.getAllProductGroups().size(), 2);
    }

    // The favourites count against the limit of 199 groups like any other.
    void favoritesInAFullGroupList()
    {
        Cookbook cookbook;
        // One place is left free, 198 of 199, and the getFavoritesGroup call after the loop takes
        // it. The next ordinary group is then refused.
        for (int i = 0; i < Cookbook::maxProductGroups - 1; ++i)
            QVERIFY(cookbook.addProductGroup(makeGroup(QString::number(i))));
        QVERIFY(cookbook.getFavoritesGroup());
        QCOMPARE(cookbook.getAllProductGroups().size(), Cookbook::maxProductGroups);
        // This group is not deleted after the refusal because it is still the test's own and is
        // added again below, once the favourites have made room.
        ProductGroup* refused = makeGroup(QStringLiteral("x"));
        QVERIFY(!cookbook.addProductGroup(refused));
        auto* second = new ProductGroup;
        second->setID(Cookbook::favoritesID);
        QVERIFY(!cookbook.addProductGroup(second));
        delete second;

        // A full list without favourites: they are handed out, not listed,
        // and join the list once a place is free.
        cookbook.removeProductGroup(cookbook.getFavoritesGroup());
        QVERIFY(cookbook.addProductGroup(refused));
        // The list is full again, now with ordinary groups. The group returned is kept by the
        // cookbook outside the list, and the second call must return the same object, or entries
        // added between two calls would be lost.
        ProductGroup* favorites = cookbook.getFavoritesGroup();
        QVERIFY(favorites && favorites->isFavoritesGroup());
        QVERIFY(!cookbook.getAllProductGroups().contains(favorites));
        QCOMPARE(cookbook.getFavoritesGroup(), favorites);
        Recipe* recipe = makeRecipe(QStringLiteral("r"));
        cookbook.addRecipe(recipe);
        // The entry goes in while the favourites are unlisted. It has to survive the move into the
        // list, and removing its recipe later has to clear it as in a group that was listed from
        // the start.
        favorites->addRecipe(recipe);
        cookbook.removeProductGroup(refused);
        QCOMPARE(cookbook.getFavoritesGroup(), favorites);
        QVERIFY(cookbook.getAllProductGroups().contains(favorites));
        QCOMPARE(favorites->getAllEntries().size(), 1);
        cookbook.removeRecipe(recipe);
        QVERIFY(favorites->isEmpty());
    }

    void lowestTemperature()
    {
        Cookbook cookbook;
        // A cookbook without recipes gives 3000, while one whose recipe has no steps gives 30000.
        // The empty case is therefore distinct from a search that found no temperature.
        QCOMPARE(cookbook.getLowestTemperature(), 3000);
        auto* bare = new Recipe;
        bare->setName(QStringLiteral("bare"));
        cookbook.addRecipe(bare);
        QCOMPARE(cookbook.getLowestTemperature(), 30000);
        cookbook.addRecipe(makeRecipe(QStringLiteral("a"), 18000));
        cookbook.addRecipe(makeRecipe(QStringLiteral("b"), 16000));
        QCOMPARE(cookbook.getLowestTemperature(), 16000);
        cookbook.addRecipe(makeRecipe(QStringLiteral("hot"), 32000));
        // The result is the minimum, but at most 30000: with 18000, 16000 and 32000 it is 16000,
        // and for the group below, whose single recipe has 32000, it is 30000.
        QCOMPARE(cookbook.getLowestTemperature(), 16000);

        // The group is a local declared after the cookbook, so it is destroyed first and its entry
        // does not outlive the recipe it points at.
        ProductGroup group;
        QCOMPARE(group.getLowestTemperature(), 3000);
        group.addRecipe(cookbook.getRecipeByName(QStringLiteral("hot")));
        QCOMPARE(group.getLowestTemperature(), 30000);
    }

    // Removing a recipe has to clear whatever points at it: entries in all groups, repeated ones
    // included, and the assignment of its model ids. A pointer left in either place would lead to
    // a deleted recipe.
    void removeRecipe()
    {
        Cookbook cookbook;
        Recipe* gone = makeRecipe(QStringLiteral("gone"));
        Recipe* stays = makeRecipe(QStringLiteral("stays"));
        cookbook.addRecipe(gone);
        cookbook.addRecipe(stays);
        auto* g1 = makeGroup(QStringLiteral("g1"));
        auto* g2 = makeGroup(QStringLiteral("g2"));
        cookbook.addProductGroup(g1);
        cookbook.addProductGroup(g2);
        g1->addRecipe(gone);
        g1->addRecipe(stays);
        g1->addRecipe(gone); // repeated entries go too
        g2->addRecipe(gone);
        cookbook.setModelId(QStringLiteral("m-gone"), gone);
        cookbook.setModelId(QStringLiteral("m-stays"), stays);

        cookbook.removeRecipe(gone);
        // g1 held gone, stays, gone. One entry left means that both outer ones went, so the
        // removal does not stop at the first match.
        QCOMPARE(g1->getAllEntries().size(), 1);
        QCOMPARE(g1->getAllEntries().first()->getRecipe(), stays);
        QVERIFY(g2->isEmpty());
        // The model id stays, without its recipe.
        QVERIFY(cookbook.hasModelId(QStringLiteral("m-gone")));
        QVERIFY(!cookbook.getRecipeByModelId(QStringLiteral("m-gone")));
        QCOMPARE(cookbook.getRecipeByModelId(QStringLiteral("m-stays")), stays);

        // This recipe lives on the stack, so deleting it would be an error at once. removeRecipe
        // has to find the recipe in its own list before it frees anything.
        Recipe stranger;
        cookbook.removeRecipe(&stranger); // not ours: not deleted
        QCOMPARE(cookbook.getAllRecipes().size(), 1);
    }

    void modelIds()
    {
        Cookbook cookbook;
        Recipe* recipe = makeRecipe(QStringLiteral("r"));
        cookbook.addRecipe(recipe);
        cookbook.setModelId(QStringLiteral("m"), recipe);
        // addModelId makes an id known, setModelId assigns a recipe to it. Adding a known id must
        // not reset it to no recipe, so ids can be announced again without losing assignments.
        cookbook.addModelId(QStringLiteral("m")); // leaves the assignment
        QCOMPARE(cookbook.getRecipeByModelId(QStringLiteral("m")), recipe);
        cookbook.addModelId(QStringLiteral("n"));
        QVERIFY(cookbook.hasModelId(QStringLiteral("n")));
        // A known id without a recipe and an unknown id both give null here; hasModelId is what
        // tells the two apart.
        QVERIFY(!cookbook.getRecipeByModelId(QStringLiteral("n")));
        QVERIFY(!cookbook.getRecipeByModelId(QStringLiteral("absent")));
    }

    // Which recipes have a model id is kept beside the ids, so nothing
    // needs to look through them: through every edit it says what the ids
    // say, and a deleted recipe is never left behind in them.
    void modelIdsPerRecipe_data()
    {
        // Each edit is a verb with its arguments: set takes a model id and a recipe name, add
        // takes a model id, the remove and replace verbs take a recipe name, and clear, swap and
        // copy stand alone. The name - belongs to no recipe, so set m1 - looks up null and takes
        // the assignment away.
        QTest::addColumn<QString>("edits"); // ";"-separated
        QTest::newRow("assigned") << "set m1 a; set m2 a; set m3 b";
        QTest::newRow("reassigned") << "set m1 a; set m1 b";
        QTest::newRow("unassigned") << "set m1 a; set m1 -";
        QTest::newRow("added without recipe") << "set m1 a; add m1; add m2";
        QTest::newRow("recipe removed") << "set m1 a; set m2 a; set m3 b; remove a";
        QTest::newRow("recipe without ids removed") << "set m1 b; remove a";
        QTest::newRow("recipe replaced") << "set m1 a; set m2 b; replace a";
        QTest::newRow("recipe replaced by itself") << "set m1 a; replace-self a";
        QTest::newRow("cleared") << "set m1 a; clear";
        QTest::newRow("swapped with an empty cookbook") << "set m1 a; swap";
        QTest::newRow("copied") << "set m1 a; set m2 b; copy";
    }

    void modelIdsPerRecipe()
    {
        QFETCH(QString, edits);
        Cookbook book;
        for (const QString& name : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})
            book.addRecipe(makeRecipe(name, 100, QStringLiteral("r") + name));
        Cookbook other;
        for (QString edit : edits.split(QLatin1Char(';'))) {
            const QStringList words = edit.trimmed().split(QLatin1Char(' '));
            const QString what = words.value(0);
            // The recipe is looked up afresh for each edit, because an earlier edit may have
            // deleted or replaced the object. Its name is the third word for set and the second
            // for the others; for add that word is a model id, so the lookup finds nothing and the
            // result is not used.
            Recipe* recipe = book.getRecipeByName(words.value(what == QLatin1String("set") ? 2 : 1));
            if (what == QLatin1String("set")) {
                book.setModelId(words.value(1), recipe);
            } else if (what == QLatin1String("add")) {
                book.addModelId(words.value(1));
            } else if (what == QLatin1String("remove")) {
                book.removeRecipe(recipe);
            } else if (what == QLatin1String("replace")) {
                // The replacement has the id of the recipe it replaces but another name, so a
                // later edit in the same row would have to call it new.
                Recipe* replacement = makeRecipe(QStringLiteral("new"), 100, recipe->getID());
                book.replaceRecipe(recipe->getID(), replacement);
            } else if (what == QLatin1String("replace-self")) {
                // Replacing a recipe by itself must not delete it on the way: the pointer coming
                // in is the same as the one going out.
                book.replaceRecipe(recipe->getID(), recipe);
            } else if (what == QLatin1String("clear")) {
                book.clear();
            } else if (what == QLatin1String("swap")) {
                book.swap(other);
            } else if (what == QLatin1String("copy")) {
                // The swap puts the copies into book and the originals into copy, which is
                // destroyed at the end of this block. If the copy had kept pointers to the
                // original recipes, the check below would find recipes that are not in the list.
                Cookbook copy(book);
                book.swap(copy);
            }
        }
        // Both cookbooks are checked, since a swap moves ids and recipes into other and must leave
        // no trace of them in book.
        for (const Cookbook* cookbook : {&book, &other}) {
            // The set is collected by walking through the ids themselves and serves as the
            // reference for the two quicker answers. With m1 and m2 on a and m3 on b it holds two
            // recipes, so a recipe with several ids counts once.
            QSet<const Recipe*> named;
            for (const Recipe* recipe : cookbook->getModelIds()) {
                if (recipe) {
                    named.insert(recipe);
                    QVERIFY(cookbook->getAllRecipes().contains(const_cast<Recipe*>(recipe)));
                }
            }
            for (const Recipe* recipe : cookbook->getAllRecipes())
                QCOMPARE(cookbook->hasModelIdFor(recipe), named.contains(recipe));
            const QList<const Recipe*> listed = cookbook->getRecipesWithModelIds();
            QCOMPARE(QSet<const Recipe*>(listed.begin(), listed.end()), named);
        }
    }

    // Model ids prepared elsewhere are taken over only while the cookbook's
    // ids are still those they were prepared from.
    void modelIdsPreparedElsewhere_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("taken");
        QTest::newRow("nothing") << "" << true;
        QTest::newRow("read only") << "read" << true;
        QTest::newRow("an id assigned") << "set" << false;
        QTest::newRow("an id added") << "add" << false;
        QTest::newRow("a recipe with an id removed") << "remove" << false;
        QTest::newRow("another cookbook swapped in") << "swap" << false;
        QTest::newRow("cleared") << "clear" << false;
    }

    void modelIdsPreparedElsewhere()
    {
        QFETCH(QString, meanwhile);
        QFETCH(bool, taken);
        SmallBook small;
        Cookbook& book = small.book;
        const QStringList before = book.getModelIds().keys();
        // A copy of the ids as they are now, which adoptModelIds later compares with those of the
        // cookbook. It has to be taken before the edit, or there would be nothing to notice the
        // edit by.
        const QMap<QString, Recipe*> from = book.getModelIds();
        // withModelIds is static and works on the map it is given. From m0 and m1 plus the wanted
        // m1, n1 and n2 it makes four ids: m1 was there already and keeps its recipe, n1 and n2
        // come without one.
        QMap<QString, Recipe*> added =
            Cookbook::withModelIds(from, {QStringLiteral("m1"), QStringLiteral("n1"), QStringLiteral("n2")});
        QCOMPARE(added.keys(), (QStringList{"m0", "m1", "n1", "n2"}));
        QCOMPARE(added.value(QStringLiteral("m1")), small.b); // kept its recipe
        QCOMPARE(book.getModelIds().keys(), before);        // the cookbook's untouched

        Cookbook other;
        if (meanwhile == QLatin1String("read"))
            QVERIFY(book.getRecipeByModelId(QStringLiteral("m1")));
        else if (meanwhile == QLatin1String("set"))
            book.setModelId(QStringLiteral("m2"), small.a);
        else if (meanwhile == QLatin1String("add"))
            book.addModelId(QStringLiteral("m2"));
        else if (meanwhile == QLatin1String("remove"))
            book.removeRecipe(small.b);
        else if (meanwhile == QLatin1String("swap"))
            book.swap(other);
        else if (meanwhile == QLatin1String("clear"))
            book.clear();
        const QStringList now = book.getModelIds().keys();

        // On success the two maps are exchanged, so added holds the former ids afterwards. On
        // refusal both stay as they were, and the caller can prepare again from the current ids.
        QCOMPARE(book.adoptModelIds(added, from), taken);
        if (taken) {
            QCOMPARE(book.getModelIds().keys(), (QStringList{"m0", "m1", "n1", "n2"}));
            QCOMPARE(book.getRecipeByModelId(QStringLiteral("m1")), small.b);
            QVERIFY(book.hasModelIdFor(small.b));
            QVERIFY(!book.hasModelIdFor(small.a));
            QCOMPARE(added.keys(), before); // the ones replaced
        } else {
            QCOMPARE(book.getModelIds().keys(), now);
            QCOMPARE(added.keys(), (QStringList{"m0", "m1", "n1", "n2"}));
        }
    }

    // A copy is deep when its entries and model ids point at its own recipes. The checks therefore
    // compare recipes both by pointer, which must differ from the source, and by value, which must
    // be equal.
    void deepCopy()
    {
        SmallBook small;
        Cookbook& source = small.book;
        source.setUserVersion(QStringLiteral("u1"));
        Recipe* b = small.b;
        ProductGroup* group = small.group;

        Cookbook copy(source);
        QCOMPARE(copy.getUserVersion(), QStringLiteral("u1"));
        QCOMPARE(copy.getAllRecipes().size(), 2);
        Recipe* copyB = copy.getRecipeById(QStringLiteral("rb"));
        QVERIFY(copyB && copyB != b);
        QVERIFY(*copyB == *b);
        const ProductGroup* copyGroup = copy.getProductGroupById(QStringLiteral("gid"));
        // Groups compare equal although their entries point at different recipe objects, so the
        // comparison goes by content.
        QVERIFY(*copyGroup == *group);
        QCOMPARE(copyGroup->getAllEntries().first()->getRecipe(), copyB);
        QCOMPARE(copyGroup->getAllEntries().first()->getTrays(), 5);
        QCOMPARE(copy.getRecipeByModelId(QStringLiteral("m1")), copyB);
        QVERIFY(copy.hasModelId(QStringLiteral("m0")));

        Cookbook assigned;
        // The target has a recipe beforehand to show that assignment replaces the content instead
        // of adding to it.
        assigned.addRecipe(makeRecipe(QStringLiteral("old")));
        assigned = source;
        QCOMPARE(recipeNames(assigned), (QStringList{"a", "b"}));
        QCOMPARE(assigned.getRecipeByModelId(QStringLiteral("m1")), assigned.getRecipeById(QStringLiteral("rb")));

        Cookbook swapped;
        swapped.swap(assigned);
        QCOMPARE(swapped.getAllRecipes().size(), 2);
        QVERIFY(assigned.getAllRecipes().isEmpty());
    }

    // What a save writes: the snapshot gives the cookbook the deep copy
    // would, as it was when taken, whatever is edited afterwards; a
    // snapshot taken from the one before it sees the edits too.
    void snapshotForSaving()
    {
        SmallBook small;
        Cookbook& source = small.book;
        Recipe* a = small.a;
        Recipe* b = small.b;

        // There is no earlier snapshot to share with yet, so this one is taken from the cookbook
        // alone.
        const auto first = CookbookSnapshot::take(source, {});
        // The step is changed inside the recipe, not through the cookbook. The first snapshot must
        // still give 2 and the second 7000, so a step's data must not be shared with the live
        // recipe in a way that lets edits through.
        b->getAllSteps().first()->setTemperature(7000);
        b->setName(QStringLiteral("c"));
        source.removeRecipe(a);
        const auto second = CookbookSnapshot::take(source, first);

        Cookbook before;
        before.addRecipe(makeRecipe(QStringLiteral("left over")));
        // copyTo replaces what the target holds: the recipe left over must be gone from the names
        // compared below.
        first->copyTo(before);
        QCOMPARE(before.getVersion(), QStringLiteral("2"));
        QCOMPARE(recipeNames(before), (QStringList{"a", "b"}));
        Recipe* beforeB = before.getRecipeById(QStringLiteral("rb"));
        QCOMPARE(beforeB->getFirstTemperature(), 2);
        const ProductGroup* beforeGroup = before.getProductGroupById(QStringLiteral("gid"));
        QCOMPARE(beforeGroup->getAllEntries().size(), 2);
        QCOMPARE(beforeGroup->getAllEntries().first()->getRecipe(), beforeB);
        QCOMPARE(beforeGroup->getAllEntries().first()->getUsergroup(), 6);
        QCOMPARE(before.getRecipeByModelId(QStringLiteral("m1")), beforeB);
        QVERIFY(before.hasModelId(QStringLiteral("m0")));

        Cookbook after;
        second->copyTo(after);
        QCOMPARE(recipeNames(after), QStringList{"c"});
        QCOMPARE(after.getAllRecipes().first()->getFirstTemperature(), 7000);
        // One of the two entries went with recipe a. The model id still finds b, which was renamed
        // to c but kept its id rb.
        QCOMPARE(after.getProductGroupById(QStringLiteral("gid"))->getAllEntries().size(), 1);
        QCOMPARE(after.getRecipeByModelId(QStringLiteral("m1")), after.getRecipeById(QStringLiteral("rb")));
    }

    // A snapshot taken from the one before it shares what did not change;
    // whatever changed since, the cookbook it gives is the one a deep copy
    // of the edited cookbook gives.
    void snapshotAfterAnEdit_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::newRow("nothing") << "nothing";
        QTest::newRow("a step changed") << "step";
        QTest::newRow("entries moved within a group") << "reposition";
        QTest::newRow("groups swapped") << "swap groups";
        QTest::newRow("a group renamed") << "rename";
        QTest::newRow("an entry's trays changed") << "trays";
        // The row is built so that little differs: the entry added has the same trays and
        // usergroup as the one removed and the number of entries stays at two. Just the recipe
        // tells them apart.
        QTest::newRow("an entry removed and another added") << "replace entry";
        QTest::newRow("a recipe added before the others") << "add recipe";
        QTest::newRow("a recipe removed") << "remove recipe";
        QTest::newRow("recipes swapped in the list, an entry following") << "swap recipes";
        QTest::newRow("a recipe only in a group") << "unlisted";
        QTest::newRow("a model id assigned") << "assign";
        QTest::newRow("model ids added elsewhere") << "model ids";
        QTest::newRow("a model id's recipe removed") << "remove assigned";
        QTest::newRow("a model id naming a recipe outside the cookbook") << "outside id";
    }

    void snapshotAfterAnEdit()
    {
        QFETCH(QString, edit);
        Cookbook source;
        for (const char* name : {"b", "c", "d"})
            source.addRecipe(makeRecipe(QLatin1String(name), 100, QStringLiteral("id-") + QLatin1String(name)));
        Recipe* b = source.getRecipeByName(QStringLiteral("b"));
        Recipe* c = source.getRecipeByName(QStringLiteral("c"));
        Recipe* d = source.getRecipeByName(QStringLiteral("d"));
        ProductGroup* one = makeGroup(QStringLiteral("one"), QStringLiteral("g1"));
        ProductGroup* two = makeGroup(QStringLiteral("two"), QStringLiteral("g2"));
        source.addProductGroup(one);
        source.addProductGroup(two);
        one->addEntry(new ProductGroup::Entry(b, 1, 2));
        one->addEntry(new ProductGroup::Entry(c, 3, 4));
        two->addEntry(new ProductGroup::Entry(b, 1, 2));
        two->addEntry(new ProductGroup::Entry(c, 3, 4));
        // Declared after source and therefore destroyed before it. Edits that make the cookbook
        // point at this recipe have to be undone at the end of the test.
        Recipe outside;
        outside.setName(QStringLiteral("outside"));
        outside.setID(QStringLiteral("id-outside"));
        source.setModelId(QStringLiteral("m-b"), b);
        source.addModelId(QStringLiteral("m-none"));

        const auto first = CookbookSnapshot::take(source, {});
        if (edit == QLatin1String("step"))
            c->getAllSteps().first()->setTemperature(4711);
        else if (edit == QLatin1String("reposition"))
            one->repositionRecipeAtTo(0, 1);
        else if (edit == QLatin1String("swap groups"))
            source.swapProductGroupByIndex(0, 1);
        else if (edit == QLatin1String("rename"))
            two->setName(QStringLiteral("renamed"));
        else if (edit == QLatin1String("trays"))
            two->getAllEntries().last()->setTrays(9);
        else if (edit == QLatin1String("replace entry")) {
            one->removeRecipe(c);
            one->addEntry(new ProductGroup::Entry(d, 3, 4));
        } else if (edit == QLatin1String("add recipe")) {
            // The name a sorts before b, c and d, so each of them moves up one position while the
            // groups are untouched. Positions remembered from the first snapshot would now name
            // the wrong recipes.
            source.addRecipe(makeRecipe(QStringLiteral("a"), 100, QStringLiteral("id-a")));
        } else if (edit == QLatin1String("remove recipe")) {
            source.removeRecipe(b);
        } else if (edit == QLatin1String("swap recipes")) {
            // After the swap the list is d, c, b. The first entry named the recipe at position 0
            // before, which was b, and is now set to d, again at position 0. Comparing positions
            // alone would take the entry as unchanged.
            source.swapRecipesByIndex(0, 2);
            one->getAllEntries().first()->setRecipe(d);
        } else if (edit == QLatin1String("unlisted")) {
            two->getAllEntries().first()->setRecipe(&outside);
        } else if (edit == QLatin1String("assign")) {
            source.setModelId(QStringLiteral("m-c"), c);
        } else if (edit == QLatin1String("model ids")) {
            const QMap<QString, Recipe*> from = source.getModelIds();
            QMap<QString, Recipe*> added = Cookbook::withModelIds(from, {QStringLiteral("m-new"), QStringLiteral("m-b")});
            QVERIFY(source.adoptModelIds(added, from));
        } else if (edit == QLatin1String("remove assigned")) {
            // The entries are removed by hand first, so by the time the recipe goes, the model id
            // m-b is the one thing left in the cookbook that refers to it.
            one->removeRecipe(b);
            two->removeRecipe(b);
            source.removeRecipe(b);
        } else if (edit == QLatin1String("outside id")) {
            source.setModelId(QStringLiteral("m-outside"), &outside);
        }
        const auto second = CookbookSnapshot::take(source, first);
        // What the first snapshot holds stays as it was taken.
        Cookbook firstWritten;
        // Written after the edit and after the second snapshot was taken from this one. In the
        // rows that remove b the live recipe is gone by now, so the first snapshot has to hold the
        // data itself.
        first->copyTo(firstWritten);
        QCOMPARE(firstWritten.getModelIds().keys(), (QStringList{"m-b", "m-none"}));
        QCOMPARE(firstWritten.getRecipeByModelId(QStringLiteral("m-b"))->getID(), QStringLiteral("id-b"));

        // Turns a cookbook into lines of text, so a failure shows what differs and no pointers are
        // compared. Without an edit the lines start with b,c,d and g1:one:b/100/1/2,c/100/3/4, the
        // numbers being first temperature, trays and usergroup; an id line reads m-b=id-b, or
        // m-none= when it has no recipe.
        auto describe = [](const Cookbook& cookbook) {
            QStringList lines{recipeNames(cookbook).join(QLatin1Char(','))};
            for (const ProductGroup* group : cookbook.getAllProductGroups()) {
                QStringList entries;
                for (const ProductGroup::Entry* entry : group->getAllEntries())
                    entries << QStringLiteral("%1/%2/%3/%4")
                                   .arg(entry->getRecipe()->getName())
                                   .arg(entry->getRecipe()->getFirstTemperature())
                                   .arg(entry->getTrays())
                                   .arg(entry->getUsergroup());
                lines << group->getID() + QLatin1Char(':') + group->getName() + QLatin1Char(':') + entries.join(QLatin1Char(','));
            }
            const QMap<QString, Recipe*>& ids = cookbook.getModelIds();
            for (auto it = ids.cbegin(); it != ids.cend(); ++it)
                lines << it.key() + QLatin1Char('=') + (it.value() ? it.value()->getID() : QString());
            return lines;
        };
        // The deep copy is made after the edit and defines the right answer, so no row needs an
        // expected result of its own.
        Cookbook reference(source);
        Cookbook written;
        second->copyTo(written);
        QCOMPARE(describe(written), describe(reference));
        if (edit == QLatin1String("unlisted"))
            two->getAllEntries().first()->setRecipe(b);
        // Nothing may point at the recipe on the stack when it goes.
        source.setModelId(QStringLiteral("m-outside"), nullptr);
    }

    // The ids decide what belongs together: r1 is equal on both sides, r2 differs in temperature,
    // r3 is new, group g1 exists on both sides and g2 is new. Each of these cases has its own
    // outcome below.
    void merge()
    {
        Cookbook mine;
        Recipe* kept = makeRecipe(QStringLiteral("kept"), 100, QStringLiteral("r1"));
        Recipe* replaced = makeRecipe(QStringLiteral("replaced"), 100, QStringLiteral("r2"));
        mine.addRecipe(kept);
        mine.addRecipe(replaced);
        auto* shared = makeGroup(QStringLiteral("shared"), QStringLiteral("g1"));
        mine.addProductGroup(shared);
        shared->addRecipe(replaced);
        mine.setModelId(QStringLiteral("m"), replaced);

        Cookbook incoming;
        incoming.addRecipe(new Recipe(*kept));
        incoming.addRecipe(makeRecipe(QStringLiteral("replaced"), 999, QStringLiteral("r2")));
        incoming.addRecipe(makeRecipe(QStringLiteral("new"), 100, QStringLiteral("r3")));
        auto* incomingShared = makeGroup(QStringLiteral("renamed"), QStringLiteral("g1"));
        incoming.addProductGroup(incomingShared);
        incomingShared->addRecipe(incoming.getRecipeById(QStringLiteral("r2")));
        // The entry before this one matches the one mine has already and must not be doubled. This
        // one names the same recipe with 3 trays, which makes it a different entry. With r3 the
        // shared group ends at 1 + 1 + 1 = 3 entries.
        incomingShared->addEntry(new ProductGroup::Entry(incoming.getRecipeById(QStringLiteral("r2")), 3, 0));
        incomingShared->addRecipe(incoming.getRecipeById(QStringLiteral("r3")));
        auto* fresh = makeGroup(QStringLiteral("fresh"), QStringLiteral("g2"));
        incoming.addProductGroup(fresh);
        fresh->addRecipe(incoming.getRecipeById(QStringLiteral("r1")));

        // Pictures differ otherwise (default pictures are fixed on each side).
        incoming.fixDefaultImages();
        mine.fixDefaultImages();
        mine.merge(&incoming, Cookbook::MergeReplaceDiffering);

        QCOMPARE(recipeNames(mine), (QStringList{"kept", "new", "replaced"}));
        QCOMPARE(mine.getRecipeById(QStringLiteral("r1")), kept); // equal: left alone
        // Replacing a recipe must redirect what pointed at the old object. The existing entry and
        // the model id m were set to the old recipe and have to name the new one now.
        Recipe* newReplaced = mine.getRecipeById(QStringLiteral("r2"));
        QCOMPARE(newReplaced->getFirstTemperature(), 999);
        QCOMPARE(shared->getName(), QStringLiteral("shared"));
        QCOMPARE(shared->getAllEntries().size(), 3); // + trays 3, + r3
        QCOMPARE(shared->getAllEntries().at(0)->getRecipe(), newReplaced);
        QCOMPARE(shared->getAllEntries().at(1)->getTrays(), 3);
        QCOMPARE(mine.getRecipeByModelId(QStringLiteral("m")), newReplaced);
        QCOMPARE(groupNames(mine), (QStringList{"shared", "fresh"}));
        // The new group came with an entry for the incoming copy of r1. It has to point at the
        // recipe mine kept, since the incoming one belongs to another cookbook.
        QCOMPARE(mine.getProductGroupById(QStringLiteral("g2"))->getAllEntries().first()->getRecipe(), kept);

        // Another policy keeps differing recipes.
        Cookbook other;
        other.addRecipe(makeRecipe(QStringLiteral("replaced"), 5, QStringLiteral("r2")));
        mine.merge(&other, Cookbook::MergeKeepExisting);
        QCOMPARE(mine.getRecipeById(QStringLiteral("r2"))->getFirstTemperature(), 999);
    }

    // What was made in one cookbook joins another as the same objects. The
    // extra ids, read or made, decide which set of model ids is kept and
    // which is added to it: the outcome is the same.
    void absorb_data()
    {
        // Read has two ids of its own and made has four. With ten extra the counts are 12 against
        // 4 in the first row and 2 against 14 in the second, so each side is once the larger.
        QTest::addColumn<int>("extraRead");
        QTest::addColumn<int>("extraMade");
        QTest::newRow("fewer ids made") << 10 << 0;
        QTest::newRow("more ids made") << 0 << 10;
    }

    void absorb()
    {
        QFETCH(int, extraRead);
        QFETCH(int, extraMade);
        SmallBook read;
        read.book.getFavoritesGroup()->addRecipe(read.a);
        for (int i = 0; i < extraRead; ++i)
            read.book.addModelId(QStringLiteral("read%1").arg(i));

        Cookbook made;
        Recipe* c = makeRecipe(QStringLiteral("c"), 3, QStringLiteral("rc"));
        Recipe* newB = makeRecipe(QStringLiteral("b"), 999, QStringLiteral("rb"));
        made.addRecipe(c);
        made.addRecipe(newB);
        ProductGroup* favorites = made.getFavoritesGroup();
        favorites->addRecipe(c);
        ProductGroup* h = makeGroup(QStringLiteral("h"), QStringLiteral("hid"));
        made.addProductGroup(h);
        h->addRecipe(c);
        // Has the id of the group read and another name. It is merged into that group, which keeps
        // its name g and its place in the list.
        ProductGroup* sameAsG = makeGroup(QStringLiteral("g made"), QStringLiteral("gid"));
        made.addProductGroup(sameAsG);
        // Equal in trays and usergroup to the entry of b in the group read, so it must not appear
        // twice once newB has taken the place of b.
        sameAsG->addEntry(new ProductGroup::Entry(newB, 5, 6));
        sameAsG->addRecipe(c);
        // The ids cover the combinations: m0 has a recipe just in made, m1 just in read, m2 is new
        // with a recipe and m3 is new without one. An assignment from either side wins over none.
        made.setModelId(QStringLiteral("m0"), c);
        made.addModelId(QStringLiteral("m1"));
        made.setModelId(QStringLiteral("m2"), c);
        made.addModelId(QStringLiteral("m3"));
        for (int i = 0; i < extraMade; ++i)
            made.addModelId(QStringLiteral("made%1").arg(i));

        QVERIFY(read.book.absorb(made));

        const auto describe = [](const Cookbook& book) {
            QStringList parts;
            for (const Recipe* recipe : book.getAllRecipes())
                parts << QStringLiteral("%1(%2,%3)")
                             .arg(recipe->getName(), recipe->getID())
                             .arg(recipe->getFirstTemperature());
            for (const ProductGroup* group : book.getAllProductGroups()) {
                QStringList entries;
                for (const ProductGroup::Entry* entry : group->getAllEntries())
                    entries << QStringLiteral("%1/%2/%3")
                                   .arg(entry->getRecipe()->getName())
                                   .arg(entry->getTrays())
                                   .arg(entry->getUsergroup());
                parts << group->getName() + QStringLiteral("[") + entries.join(QLatin1Char(' ')) + QStringLiteral("]");
            }
            for (auto it = book.getModelIds().cbegin(); it != book.getModelIds().cend(); ++it) {
                // The extra ids are left out so that one expected text serves both rows; the size
                // compared afterwards makes sure that they arrived, 4 + 10 = 14 ids in each.
                if (!it.key().startsWith(QLatin1String("read")) && !it.key().startsWith(QLatin1String("made")))
                    parts << it.key() + QLatin1Char('=') + (it.value() ? it.value()->getName() : QStringLiteral("-"));
            }
            return parts.join(QLatin1String("; "));
        };
        QCOMPARE(describe(read.book), QStringLiteral("a(ra,1); b(rb,999); c(rc,3); g[b/5/6 a/0/1 c/0/0]; "
                                                     "Favorites[a/0/0 c/0/0]; h[c/0/0]; "
                                                     "m0=c; m1=b; m2=c; m3=-"));
        QCOMPARE(read.book.getModelIds().size(), 4 + extraRead + extraMade);
        // The objects made are the ones in the cookbook now.
        QCOMPARE(read.book.getRecipeById(QStringLiteral("rc")), c);
        QCOMPARE(read.book.getRecipeById(QStringLiteral("rb")), newB);
        QCOMPARE(read.book.getProductGroupById(QStringLiteral("hid")), h);
        QCOMPARE(read.book.getAllProductGroups().at(0), read.group);
        // m1 was assigned to the old b of the read cookbook and has to follow to the object that
        // replaced it, although made knew m1 without a recipe.
        QCOMPARE(read.book.getRecipeByModelId(QStringLiteral("m1")), newB);
        const QList<const Recipe*> withIds = read.book.getRecipesWithModelIds();
        QCOMPARE(QSet<const Recipe*>(withIds.begin(), withIds.end()), (QSet<const Recipe*>{c, newB}));
        // The recipe came from the other cookbook with its assignments. Removing it now must clear
        // them just as for a recipe that was added here.
        read.book.removeRecipe(c);
        QVERIFY(!read.book.hasModelIdFor(c));
        QCOMPARE(read.book.getRecipeByModelId(QStringLiteral("m2")), nullptr);
        QVERIFY(made.getAllRecipes().isEmpty() && made.getAllProductGroups().isEmpty() && made.getModelIds().isEmpty());
    }

    // What was made while a cookbook was read joins it as far as it fits.
    // Recipes stay whole: one without room stays with the entries that name
    // it and its model ids' assignment, while every model id comes; groups
    // and entries come where there is room, an empty favourites group is no
    // group to add, and what stays is a cookbook of its own.
    //
    // read: "<recipes> <groups> <favourites>", the favourites "none" or
    // "full" (399 entries). made: what was made meanwhile: "recipe" (recipe
    // "made" with the model id m1 assigned), "favourite" (an entry of it in
    // the favourites), "group" (a group "made group" with an entry of it),
    // "emptyFavourites" (the screens looked at the favourites), "id" (the
    // model id m without recipe). Both sides are shown by what was made.
    void absorbWithoutRoom_data()
    {
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("made");
        QTest::addColumn<QString>("joined");
        QTest::addColumn<QString>("left");

        const QString all = QStringLiteral("recipe favourite id");
        QTest::newRow("exactly full: 398 read, 1 made") << "398 0 none" << all
                                                        << "made; Favorites[made]; m=-; m1=made" << "";
        QTest::newRow("full: 399 read, 1 made") << "399 0 none" << all << "m=-; m1=-"
                                                << "made; Favorites[made]; m1=made";
        // The group fits but its recipe does not. The group joins empty, because an entry there
        // would name a recipe of the other cookbook, and the same group stays behind with the
        // entry.
        QTest::newRow("a group of a recipe without room")
            << "399 0 none" << "recipe group id" << "made group[]; m=-; m1=-" << "made; made group[made]; m1=made";
        QTest::newRow("199 groups, no favourites: the empty favourites are no group")
            << "0 199 none" << "emptyFavourites id" << "m=-" << "";
        QTest::newRow("199 groups, no favourites: a favourite and a group without room")
            << "0 199 none" << "recipe favourite group id" << "made; m=-; m1=made"
            << "made; Favorites[made]; made group[made]";
        // Favorites[] stands for the full list of 399 entries: they name a read recipe, and the
        // text shows just entries of the recipe made. That recipe fits and joins, while its
        // favourite stays behind with a copy of it.
        QTest::newRow("full favourites") << "1 0 full" << all << "made; Favorites[]; m=-; m1=made"
                                         << "made; Favorites[made]";
    }

    void absorbWithoutRoom()
    {
        QFETCH(QString, read);
        QFETCH(QString, made);
        QFETCH(QString, joined);
        QFETCH(QString, left);
        const QStringList sizes = read.split(QLatin1Char(' '));
        Cookbook book;
        for (int i = 0; i < sizes.at(0).toInt(); ++i)
            QVERIFY(book.addRecipe(makeRecipe(QStringLiteral("read %1").arg(i, 3, 10, QLatin1Char('0')))));
        for (int i = 0; i < sizes.at(1).toInt(); ++i)
            QVERIFY(book.addProductGroup(makeGroup(QStringLiteral("read group %1").arg(i))));
        if (sizes.at(2) == QLatin1String("full")) {
            // All entries name the same recipe and differ in their trays, 0 to 398.
            for (int i = 0; i < ProductGroup::maxEntries; ++i)
                QVERIFY(book.getFavoritesGroup()->addEntry(new ProductGroup::Entry(book.getAllRecipes().first(), i)));
        }

        Cookbook meanwhile;
        const QStringList what = made.split(QLatin1Char(' '));
        // Created in each row, also where it is not part of what was made; it then enters no
        // cookbook and is deleted at the end.
        Recipe* recipe = makeRecipe(QStringLiteral("made"), 100, QStringLiteral("made"));
        if (what.contains(QLatin1String("recipe"))) {
            QVERIFY(meanwhile.addRecipe(recipe));
            meanwhile.setModelId(QStringLiteral("m1"), recipe);
        }
        if (what.contains(QLatin1String("favourite")))
            QVERIFY(meanwhile.getFavoritesGroup()->addRecipe(recipe));
        if (what.contains(QLatin1String("emptyFavourites"))) {
            // Looking made the favourites group: a group of the cookbook
            // made, without entries.
            ProductGroup* favourites = meanwhile.getFavoritesGroup();
            QCOMPARE(meanwhile.getAllProductGroups(), QList<ProductGroup*>{favourites});
            QVERIFY(favourites->isEmpty());
        }
        if (what.contains(QLatin1String("group"))) {
            ProductGroup* group = makeGroup(QStringLiteral("made group"), QStringLiteral("made group"));
            QVERIFY(meanwhile.addProductGroup(group));
            QVERIFY(group->addRecipe(recipe));
        }
        if (what.contains(QLatin1String("id")))
            meanwhile.addModelId(QStringLiteral("m"));

        const int recipesRead = book.getAllRecipes().size();
        // The result tells whether all of it joined, so it must be true exactly when nothing is
        // expected to be left. The number of recipes is taken beforehand because this call changes
        // it.
        QCOMPARE(book.absorb(meanwhile), left.isEmpty());

        // What was made, on either side; the read recipes and groups stay.
        const auto shown = [](const Cookbook& cookbook) {
            QStringList parts;
            for (const Recipe* r : cookbook.getAllRecipes()) {
                if (r->getName() == QLatin1String("made"))
                    parts << r->getName();
            }
            for (const ProductGroup* group : cookbook.getAllProductGroups()) {
                if (group->getName().startsWith(QLatin1String("read")))
                    continue;
                QStringList entries;
                for (const ProductGroup::Entry* entry : group->getAllEntries()) {
                    // Every entry names a recipe of its own cookbook.
                    if (!cookbook.getAllRecipes().contains(entry->getRecipe()))
                        entries << QStringLiteral("(foreign)");
                    else if (entry->getRecipe()->getName() == QLatin1String("made"))
                        entries << entry->getRecipe()->getName();
                }
                parts << group->getName() + QStringLiteral("[") + entries.join(QLatin1Char(' ')) + QStringLiteral("]");
            }
            for (auto it = cookbook.getModelIds().cbegin(); it != cookbook.getModelIds().cend(); ++it)
                parts << it.key() + QLatin1Char('=') + (it.value() ? it.value()->getName() : QStringLiteral("-"));
            return parts.join(QLatin1String("; "));
        };
        QCOMPARE(shown(book), joined);
        QCOMPARE(shown(meanwhile), left);
        // The semicolon matters: a text starting with made group does not count as a joined
        // recipe. In the first row this gives 398 + 1 = 399, in the second 399 + 0.
        QCOMPARE(book.getAllRecipes().size(), qMin(recipesRead + (joined.startsWith("made;") ? 1 : 0), 399));
        QVERIFY(book.getAllProductGroups().size() <= Cookbook::maxProductGroups);
        if (sizes.at(2) == QLatin1String("full"))
            QCOMPARE(book.getFavoritesGroup()->getAllEntries().size(), ProductGroup::maxEntries);
        // The recipe made is in one cookbook as the object made; the other
        // has a copy of it where its entries stayed.
        const bool joinedRecipe = book.getAllRecipes().contains(recipe);
        // Exactly one of the two cookbooks may hold this object. If both did, both would own it.
        if (what.contains(QLatin1String("recipe")))
            QVERIFY(joinedRecipe != meanwhile.getAllRecipes().contains(recipe));
        QCOMPARE(book.hasModelIdFor(recipe), joinedRecipe && joined.contains(QLatin1String("m1=made")));
        if (!what.contains(QLatin1String("recipe")))
            delete recipe;
    }

    void defaultPictures()
    {
        // The image manager is one object for the whole program, so pictures left by other tests
        // could be taken for the defaults checked here.
        CookbookImageManager::get().clear();
        Cookbook cookbook;
        cookbook.addRecipe(makeRecipe(QStringLiteral("a")));
        cookbook.addRecipe(makeRecipe(QStringLiteral("b")));
        cookbook.addProductGroup(makeGroup(QStringLiteral("g")));
        cookbook.fixDefaultImages();
        const auto first = cookbook.getAllRecipes().at(0)->getImage();
        QVERIFY(first);
        QCOMPARE(first->getName(), QStringLiteral("default-recipe.png"));
        QCOMPARE(first->getSize(), QSize(41, 51));
        // Compared by pointer: the recipes without a picture share one default picture object
        // instead of having one each.
        QCOMPARE(cookbook.getAllRecipes().at(1)->getImage(), first);
        QCOMPARE(cookbook.getAllProductGroups().first()->getImage()->getName(), QStringLiteral("default-group.png"));

        // A default picture of the cookbook itself wins over the cache's.
        auto own = QSharedPointer<RecipeImage>::create();
        own->setName(QStringLiteral("default-recipe.png"));
        // The name begins with 0 (code 48), which sorts before a, so this recipe is the first in
        // the list. Its picture has the name of the default one but is another object, and after
        // the second call the other two recipes must have switched to it, although they already
        // had a default picture.
        Recipe* withOwn = makeRecipe(QStringLiteral("0 first"));
        withOwn->setImage(own);
        cookbook.addRecipe(withOwn);
        cookbook.fixDefaultImages();
        for (const Recipe* recipe : cookbook.getAllRecipes())
            QCOMPARE(recipe->getImage(), own);
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so the code
// generated by moc is included below. Without that include the program would not link.
KAVREL_TEST_GUILESS_MAIN(TestCookbook)
#include "tst_cookbook.moc"
