// A cookbook at every limit (399 recipes of 20 steps, 199 groups, pictures)
// is saved and read back equal.

#include "cookbook/Cookbook.h"
#include "cookbook/CookbookImageManager.h"
#include "cookbook/SQLiteCookbookImportExport.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"

#include <QElapsedTimer>

namespace {

// Fewer pictures than recipes, so recipes share them: recipes 0, 120, 240 and 360 all get picture
// 0.
const int pictureCount = 120;

// Below index 256 the red channel alone tells the pictures apart, so a picture saved under the
// wrong recipe shows up as a difference in content. The picture is also registered with the image
// manager, which is shared state that the test clears before it starts.
QSharedPointer<RecipeImage> makePicture(int index)
{
    QImage image(24, 16, QImage::Format_ARGB32);
    image.fill(qRgba(index % 256, index / 256, 7, 255));
    // One half-transparent pixel makes a loss of the alpha channel visible. The remainder keeps
    // the column inside the width of 24.
    image.setPixel(index % 24, 0, qRgba(255, 255, 255, 128));
    auto picture = QSharedPointer<RecipeImage>::create();
    picture->setName(QStringLiteral("p%1.png").arg(index));
    picture->setType(index % 3);
    picture->setImage(image);
    CookbookImageManager::get().addImage(picture);
    return picture;
}

// Works in the order pictures, recipes, groups, model ids, because each later part points at
// earlier ones. It must return void: a failing QVERIFY leaves by a plain return, and only from
// this function.
void fill(Cookbook& cookbook)
{
    QVector<QSharedPointer<RecipeImage> > pictures;
    for (int i = 0; i < pictureCount; ++i)
        pictures.append(makePicture(i));
    static const int algos[] = {1, 2, 3, 4, 5, 6, 7};
    for (int r = 0; r < Cookbook::maxRecipes; ++r) {
        auto* recipe = new Recipe;
        // The number is padded to three digits and the bracket cycles through 1 to 6, so r = 7
        // gives "Recipe 007 [2]".
        recipe->setName(QStringLiteral("Recipe %1 [%2]").arg(r, 3, 10, QLatin1Char('0')).arg(r % 6 + 1));
        recipe->setType(r % 4);
        recipe->setOvenSize(r % 3);
        recipe->setExtraFunctions(r);
        for (int s = 0; s < Recipe::maxSteps; ++s) {
            auto step = QSharedPointer<Step>::create(algos[(r + s) % 7]);
            step->setTemperature(3000 + r * 10 + s);
            // The time has to come before the core target. A non-zero target resets the time to 0,
            // so steps 3, 7, 11, 15 and 19 end with a target only.
            step->setTime(60 * s);
            if (s % 4 == 3)
                step->setCTC(6000 + s);
            step->setHumidificationSettings(s % 5);
            step->setFanSpeed(s % 5);
            // The top bit makes the value negative as an int, and the rest encodes recipe and
            // step: recipe 398, step 19 gives 0x80018E13. Any narrowing or sign error in storage
            // changes it.
            step->setExtras(int(0x80000000u) | (r << 8) | s);
            step->setAddMoisture(s % 3);
            if (s % 5 == 0) {
                step->setMessageID(QStringLiteral("msg-%1-%2").arg(r).arg(s));
                step->setMessage(QStringLiteral("Check the tray \u00e9 %1").arg(s));
                step->setMessageAction(s);
            }
            recipe->addStep(step);
        }
        // Every third recipe gets an auto start and every second a preheat, so all four
        // combinations occur: recipe 0 has both, 1 neither, 2 only the preheat, 3 only the auto
        // start.
        if (r % 3 == 0) {
            auto* autoStart = new AutoStart;
            autoStart->setDay(r % 7);
            autoStart->setTime(QStringLiteral("%1:30").arg(r % 24));
            recipe->setAutoStart(autoStart);
        }
        if (r % 2 == 0) {
            auto* preheat = new RecipePreheat;
            preheat->setAlgo(algos[r % 7]);
            preheat->setHoldingTime(r);
            preheat->setTemperature(20000 + r);
            preheat->setTolerance(r % 50);
            recipe->setPreheat(preheat);
        }
        recipe->setImage(pictures.at(r % pictureCount));
        QVERIFY(cookbook.addRecipe(recipe));
    }
    const QList<Recipe*>& recipes = cookbook.getAllRecipes();
    for (int g = 0; g < Cookbook::maxProductGroups; ++g) {
        auto* group = new ProductGroup;
        group->setName(QStringLiteral("Group %1").arg(g));
        group->setImage(pictures.at((g * 7) % pictureCount));
        // Group 0 is filled to the limit; the others get between 1 and 60 entries, for example 14
        // for group 1 and 6 for group 5.
        const int entries = g == 0 ? ProductGroup::maxEntries : 1 + (g * 13) % 60;
        // 17 has no common factor with the 399 recipes, so the index does not repeat within 399
        // entries and group 0 names each recipe exactly once.
        for (int e = 0; e < entries; ++e)
            QVERIFY(group->addEntry(new ProductGroup::Entry(recipes.at((g + e * 17) % recipes.size()), e % 4, g % 3)));
        QVERIFY(cookbook.addProductGroup(group));
    }
    // Every fourth id stays without a recipe, a case that compare() has to tell from a linked one.
    // The largest index used is 59 * 5 = 295, well inside the recipe list.
    for (int m = 0; m < 60; ++m) {
        const QString id = QStringLiteral("model-%1").arg(m, 2, 10, QLatin1Char('0'));
        if (m % 4 == 0)
            cookbook.addModelId(id);
        else
            cookbook.setModelId(id, recipes.at(m * 5));
    }
}

void compare(const Cookbook& a, const Cookbook& b)
{
    // Sizes are checked first because a mismatch returns here, before at(i) could run past the end
    // of the shorter list.
    QCOMPARE(a.getAllRecipes().size(), b.getAllRecipes().size());
    for (int i = 0; i < a.getAllRecipes().size(); ++i)
        QVERIFY2(*a.getAllRecipes().at(i) == *b.getAllRecipes().at(i), qPrintable(a.getAllRecipes().at(i)->getName()));
    QCOMPARE(a.getAllProductGroups().size(), b.getAllProductGroups().size());
    for (int i = 0; i < a.getAllProductGroups().size(); ++i) {
        const ProductGroup* ga = a.getAllProductGroups().at(i);
        const ProductGroup* gb = b.getAllProductGroups().at(i);
        QVERIFY(*ga == *gb);
        QCOMPARE(ga->getID(), gb->getID());
        QCOMPARE(ga->getImageId(), gb->getImageId());
    }
    QCOMPARE(a.getModelIds().keys(), b.getModelIds().keys());
    // The two cookbooks own different Recipe objects, so links are compared by recipe ID. Equal
    // key lists were established above, so a null here means an id without a recipe, not a missing
    // id.
    for (auto it = a.getModelIds().cbegin(); it != a.getModelIds().cend(); ++it) {
        const Recipe* other = b.getModelIds().value(it.key());
        QCOMPARE(other ? other->getID() : QString(), it.value() ? it.value()->getID() : QString());
    }
}

} // namespace

class TestSQLiteRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void atTheLimits()
    {
        TestWorkDir dir(false);
        CookbookImageManager::get().clear();
        Cookbook original;
        fill(original);
        original.setVersion(QStringLiteral("2"));
        QCOMPARE(original.getAllProductGroups().first()->getAllEntries().size(), 399);

        const QString path = dir.filePath(QStringLiteral("limits.db"));
        QElapsedTimer timer;
        // restart() returns the elapsed time and begins again, so saving and loading are measured
        // separately. The figures are only printed; no limit is checked.
        timer.start();
        SQLiteCookbookImportExport io;
        QVERIFY2(io.exportCookbook(path, &original), qPrintable(io.getProblems().join(QLatin1Char('\n'))));
        const qint64 saved = timer.restart();

        Cookbook loaded;
        QVERIFY(io.importCookbook(path, &loaded));
        QCOMPARE(io.getProblems(), QStringList());
        const qint64 read = timer.restart();
        qInfo("save %lld ms, load %lld ms", saved, read);
        compare(original, loaded);

        // Read again with an empty picture cache: the pictures come from the
        // file, equal in content, under the same ids.
        CookbookImageManager::get().clear();
        Cookbook fromFile;
        QVERIFY(io.importCookbook(path, &fromFile));
        // Takes 57 recipes, and as 7 and 120 share no factor, they show 57 different pictures.
        for (int i = 0; i < original.getAllRecipes().size(); i += 7) {
            const auto a = original.getAllRecipes().at(i)->getImage();
            const auto b = fromFile.getAllRecipes().at(i)->getImage();
            QCOMPARE(b->getID(), a->getID());
            QCOMPARE(b->getName(), a->getName());
            QCOMPARE(b->getType(), a->getType());
            // Converted to the format makePicture() uses, so that only pixel values count and not
            // the format the picture was loaded in.
            QCOMPARE(b->getImage().convertToFormat(QImage::Format_ARGB32), a->getImage());
        }

        // Saving what was read gives the same cookbook again.
        const QString again = dir.filePath(QStringLiteral("again.db"));
        QVERIFY(io.exportCookbook(again, &fromFile));
        Cookbook second;
        QVERIFY(io.importCookbook(again, &second));
        compare(fromFile, second);

        // A deep copy is equal too and shares nothing but pictures.
        const Cookbook copy(loaded);
        compare(loaded, copy);
        QVERIFY(copy.getAllRecipes().first() != loaded.getAllRecipes().first());
    }
};

KAVREL_TEST_GUILESS_MAIN(TestSQLiteRoundTrip)
#include "tst_sqliteroundtrip.moc"
