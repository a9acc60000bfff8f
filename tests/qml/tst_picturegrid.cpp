// The quick-start grid of product groups or recipes, over the recipe model of
// the quick-start pages, when its list is replaced while the grid is still
// making tiles: the grid shows the new list, reaches its last tile, and Qt
// says nothing. The engine's background work (tiles made ahead of the view,
// over several frames on a busy panel) waits here until the test lets it go,
// so the list is replaced while a tile of the old list is still being made.

#include "QmlScene.h"
#include "TestRegistry.h"

#include "cookbook/Recipe.h"
#include "cooking/SprindoRecipeModel.h"

#include <QQmlIncubationController>
#include <QQuickItem>

#include <memory>
#include <vector>

namespace {

// Background creation that runs only when the test lets it.
class HeldIncubation : public QQmlIncubationController
{
public:
    void runAll()
    {
        while (incubatingObjectCount() > 0)
            incubateFor(50);
    }
};

} // namespace

class TestPictureGrid : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QmlTestSupport::prepare(); }

    void init()
    {
        scene = std::make_unique<QmlScene>();
        scene->engine()->setIncubationController(&incubation);
        QVERIFY(scene->show());
    }

    void cleanup()
    {
        incubation.runAll();
        scene.reset();
        model.reset();
        recipes.clear();
        QMLTEST_VERIFY_NO_WARNINGS();
    }

    void listReplacedWhileTilesAreMade_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");

        // The first list reaches well below the view: the grid makes the
        // tiles below its view ahead, in the background.
        QTest::newRow("shorter, ending above the tiles made ahead") << 10 << 2;
        QTest::newRow("emptied") << 10 << 0;
        QTest::newRow("as long") << 10 << 10;
        QTest::newRow("longer") << 10 << 14;
    }

    void listReplacedWhileTilesAreMade()
    {
        QFETCH(int, before);
        QFETCH(int, after);

        model = std::make_unique<SprindoRecipeModel>();
        model->setRecipes(makeRecipes(QStringLiteral("Old"), before));
        QQuickItem* grid = scene->load(QUrl(QStringLiteral("qrc:/sprindo/PictureGrid.qml")),
                                       {{QStringLiteral("model"), QVariant::fromValue<QObject*>(model.get())},
                                        {QStringLiteral("itemsPerRow"), 2},
                                        {QStringLiteral("emptyText"), QStringLiteral("Nothing to show")},
                                        {QStringLiteral("width"), 480},
                                        {QStringLiteral("height"), 400}});
        QVERIFY(grid);
        // Laid out: the tiles in view are there.
        QVERIFY(!scene->render().isNull());
        QVERIFY(tilesInViewShow(grid, QStringLiteral("Old"), before));

        // The list changes (another group, a shelf loaded) before the tiles
        // made ahead are done.
        model->setRecipes(makeRecipes(QStringLiteral("New"), after));
        QCOMPARE(QmlTestSupport::takeWarnings(), QStringList());
        incubation.runAll();
        QVERIFY(!scene->render().isNull());

        QCOMPARE(grid->property("count").toInt(), after);
        QVERIFY(tilesInViewShow(grid, QStringLiteral("New"), after));
        QQuickItem* empty = scene->find(QStringLiteral("emptyText"));
        QVERIFY(empty);
        QCOMPARE(empty->isVisible(), after == 0);
        if (after > 0) {
            // Scrolled to its end, the grid shows the last recipe.
            QVERIFY(QMetaObject::invokeMethod(grid, "positionViewAtEnd"));
            incubation.runAll();
            QVERIFY(!scene->render().isNull());
            QVERIFY(tilesInViewShow(grid, QStringLiteral("New"), after));
            QQuickItem* last = tileAt(grid, after - 1);
            QVERIFY(last);
            QCOMPARE(last->property("name").toString(), QStringLiteral("New %1").arg(after));
        }
        QMLTEST_VERIFY_NO_WARNINGS();
    }

private:
    QList<Recipe*> makeRecipes(const QString& prefix, int count)
    {
        QList<Recipe*> made;
        for (int i = 1; i <= count; ++i) {
            recipes.push_back(std::make_unique<Recipe>());
            recipes.back()->setName(QStringLiteral("%1 %2").arg(prefix).arg(i));
            made << recipes.back().get();
        }
        return made;
    }

    static QQuickItem* tileAt(QQuickItem* grid, int index)
    {
        QQuickItem* tile = nullptr;
        QMetaObject::invokeMethod(grid, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, tile), Q_ARG(int, index));
        return tile;
    }

    // Every cell of the list that lies in the grid's view has its tile,
    // named as the list's recipe at that place.
    static bool tilesInViewShow(QQuickItem* grid, const QString& prefix, int count)
    {
        const int columns = grid->property("columns").toInt();
        const qreal cellHeight = grid->property("cellHeight").toReal();
        const qreal top = grid->property("contentY").toReal();
        const qreal bottom = top + grid->height();
        for (int index = 0; index < count; ++index) {
            const qreal y = (index / columns) * cellHeight;
            if (y + cellHeight <= top || y >= bottom)
                continue;
            QQuickItem* tile = tileAt(grid, index);
            const QString expected = QStringLiteral("%1 %2").arg(prefix).arg(index + 1);
            if (!tile || tile->property("name").toString() != expected) {
                qWarning("tile %d: %s, not %s", index, tile ? qPrintable(tile->property("name").toString()) : "none",
                         qPrintable(expected));
                return false;
            }
        }
        return true;
    }

    HeldIncubation incubation;
    std::unique_ptr<QmlScene> scene;
    std::unique_ptr<SprindoRecipeModel> model;
    std::vector<std::unique_ptr<Recipe>> recipes;
};

KAVREL_TEST_MAIN(TestPictureGrid)
#include "tst_picturegrid.moc"
