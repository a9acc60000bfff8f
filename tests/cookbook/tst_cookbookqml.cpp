// The cookbook pages in QML, offscreen over the real view controller and a
// recording cookbook manager: each loads without a warning, shows the
// cookbook and reports the user's actions. With KAVREL_COOKBOOK_SCREENSHOTS
// set to a folder, each page is saved there as "<page>.png".

#include "CookbookScreenFixture.h"
#include "StateWait.h"
#include "FakeCookbookManager.h"
#include "QmlScene.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"
#include "cookbook/CookbookImageManager.h"
#include "cookbook/CookbookImageProvider.h"
#include "cookbook/CookbookViewController.h"
#include "core/UtilitiesInitializer.h"

#include <QDir>
#include <QPainter>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

using namespace QmlTestSupport;
using namespace CookbookScreenFixture;

namespace {

// A plate seen from above with something on it: enough to tell the
// pictures apart on the page.
QSharedPointer<RecipeImage> dish(const QColor& food, const QColor& garnish, int shape)
{
    // Draws a square dish: plate, rim, one food shape and two dots of garnish. Shape 0 is a disc,
    // 1 a rounded slab, anything else a pie with a gap. Qt counts pie angles in sixteenths of a
    // degree, so 30 * 16 starts at 30 degrees and 300 * 16 spans 300, leaving 60 open.
    QImage image(160, 160, QImage::Format_ARGB32);
    image.fill(QColor(58, 44, 36));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(235, 232, 226));
    painter.drawEllipse(QPointF(80, 80), 66, 66);
    painter.setBrush(QColor(214, 210, 202));
    painter.drawEllipse(QPointF(80, 80), 50, 50);
    painter.setBrush(food);
    if (shape == 0)
        painter.drawEllipse(QPointF(80, 80), 40, 40);
    else if (shape == 1)
        painter.drawRoundedRect(QRectF(42, 55, 76, 50), 22, 22);
    else
        painter.drawPie(QRectF(40, 40, 80, 80), 30 * 16, 300 * 16);
    painter.setBrush(garnish);
    painter.drawEllipse(QPointF(66, 70), 9, 9);
    painter.drawEllipse(QPointF(95, 88), 7, 7);
    painter.end();
    auto picture = QSharedPointer<RecipeImage>::create();
    picture->setImage(image);
    // The page addresses a picture by its id, so it has to be in the shared image manager before a
    // recipe or group refers to it. init() empties that manager before each test.
    CookbookImageManager::get().addImage(picture);
    return picture;
}

// The fixture cookbook with more recipes and a picture for each.
void fillWithPictures(Cookbook& book)
{
    // The fixture brings four recipes and the six below make ten, one for each colour further
    // down. Adding recipes here shifts the counts and first names the tests expect.
    fill(book);
    const struct { const char* id; const char* name; } more[] = {
        {"r-eggs", "Eggs Benedict"}, {"r-fish", "Fish soup"}, {"r-gratin", "Potato gratin"},
        {"r-lamb", "Lamb shoulder"}, {"r-rolls", "Bread rolls"}, {"r-salmon", "Salmon fillet"}};
    for (const auto& r : more)
        book.addRecipe(recipe(QLatin1String(r.id), QLatin1String(r.name)));
    const QColor colors[] = {QColor(201, 122, 48), QColor(214, 170, 96), QColor(188, 92, 52), QColor(120, 64, 40),
                             QColor(240, 200, 90), QColor(226, 140, 70), QColor(232, 196, 120),
                             QColor(150, 70, 60), QColor(200, 150, 80), QColor(240, 130, 100)};
    // The index drives both colour and shape: recipe 7 gets colour 7 and shape 7 % 3 = 1. The
    // modulo by 10 keeps the lookup inside the colour table if more recipes are added.
    int i = 0;
    for (Recipe* r : book.getAllRecipes()) {
        r->setImage(dish(colors[i % 10], QColor(90, 150, 60), i % 3));
        ++i;
    }
    for (const QString& id : {QStringLiteral("g-bakery"), QStringLiteral("g-meat")})
        book.getProductGroupById(id)->setImage(dish(QColor(180, 110, 60), QColor(230, 200, 120), 1));
    // These go behind the fixture's own favourites, which is why cookbookPage() can still expect
    // Bread and Duck as the first two tiles.
    for (const QString& id : {QStringLiteral("r-fish"), QStringLiteral("r-salmon"), QStringLiteral("r-eggs"),
                              QStringLiteral("r-apple")})
        book.getFavoritesGroup()->addRecipe(book.getRecipeById(id));
    // One model id with a recipe and one without: modelIdPage() lists both and gives the second
    // its first recipe.
    book.setModelId(QStringLiteral("PIZZA-01"), book.getRecipeById(QStringLiteral("r-bread")));
    book.addModelId(QStringLiteral("STEAK-02"));
}

} // namespace

// Each test gets its own work folder, manager, controller and scene from init(). Tests act on the
// QML items and then check the controller's status, the manager's log or the cookbook itself.
class TestCookbookQml : public QObject
{
    Q_OBJECT

private:
    // Declared in order of dependence: the controller holds on to the manager, and the scene's QML
    // refers to the controller. Members are destroyed in reverse, the same order cleanup() uses.
    std::unique_ptr<TestWorkDir> work;
    std::unique_ptr<FakeCookbookManager> manager;
    std::unique_ptr<CookbookViewController> controller;
    std::unique_ptr<QmlScene> scene;

    QQuickItem* load(const QString& url) { return scene->loadPage(QUrl(url)); }

    // By object name among the items below the page (delegates included).
    QQuickItem* find(const char* name) const { return scene->find(QLatin1String(name)); }

    // Taps an item the way a user would, so it must exist and be visible. A failed check returns
    // from this helper only; the calling test goes on to its next line, where its own comparison
    // then fails too.
    void click(QQuickItem* item)
    {
        QVERIFY(item);
        scene->render(); // positioners place their children while rendering
        QVERIFY2(item->isVisible(), qPrintable(item->objectName()));
        tap(scene->window(), item);
    }

    // The engine appends a generated suffix to the class name of a type written in QML, so only
    // the beginning can be compared.
    static bool isTile(const QQuickItem* item)
    {
        return QByteArray(item->metaObject()->className()).startsWith("CookbookTile");
    }

    // The visible tile of the named recipe or group, by its text.
    QQuickItem* tile(const QString& name) const
    {
        // Starts from the text and climbs its parents until a tile turns up. The same words
        // outside a tile, such as a page title, climb to the root without a match and the search
        // goes on with the next text. Without any match the result is null, which click() reports
        // as a failure.
        for (QQuickItem* item : visibleItemsOf(scene->root(), "QQuickText")) {
            if (item->property("text").toString() != name)
                continue;
            for (QQuickItem* parent = item->parentItem(); parent; parent = parent->parentItem()) {
                if (isTile(parent))
                    return parent;
            }
        }
        return nullptr;
    }

    // The names on the tiles of the cookbook grid, in order.
    QStringList shownNames() const
    {
        // Counts a text only if its grandparent is a tile, unlike tile(), which climbs any
        // distance. The fixed depth ties this to how CookbookTile nests its label: moving the
        // label a level up or down would leave the list empty.
        QStringList names;
        for (QQuickItem* item : visibleItemsOf(find("cookbookGrid"), "QQuickText")) {
            const QString text = item->property("text").toString();
            if (!text.isEmpty() && item->parentItem() && item->parentItem()->parentItem()
                && isTile(item->parentItem()->parentItem()))
                names << text;
        }
        return names;
    }

    // Settles the page and takes a frame. The wait and the null check run even when no folder is
    // set, so an ordinary test run still proves that the page can be drawn.
    void screenshot(const QString& name)
    {
        // Pictures load on the image thread.
        auto loading = [this] {
            for (QQuickItem* image : visibleItemsOf(scene->root(), "QQuickImage")) {
                // The number is the Image status value as QML exposes it. An image that failed has
                // status 3 and ends the wait just as a ready one does.
                if (image->property("status").toInt() == 2) // Loading
                    return true;
            }
            return false;
        };
        // The retrying check runs the event loop between attempts. A plain sleep would block this
        // thread, and the finished pictures could not be delivered to their items.
        QTRY_VERIFY_WITH_TIMEOUT(!loading(), StateWaitMs);
        scene->render(); // canvases paint into the frame after this one
        const QImage frame = scene->render();
        QVERIFY(!frame.isNull());
        const QString folder = qEnvironmentVariable("KAVREL_COOKBOOK_SCREENSHOTS");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            QVERIFY(frame.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
        }
    }

private slots:
    void initTestCase()
    {
        QmlTestSupport::prepare();
        UtilitiesInitializer registerUtilities;
    }

    // The order matters: files first, then the manager with its cookbook, then the controller
    // built on both, and the scene last, because its pages bind to the controller as they load.
    void init()
    {
        // The image manager is a singleton that outlives a test, so pictures of the previous one
        // have to go first.
        CookbookImageManager::get().clear();
        work = std::make_unique<TestWorkDir>();
        // The content does not matter, only the names: cookbookFilesPage() expects two entries, so
        // notes.txt must be left out of the list.
        QVERIFY(work->write(QStringLiteral("cookbooks/cookbook.db"), "x"));
        QVERIFY(work->write(QStringLiteral("cookbooks/Bakery.db"), "x"));
        QVERIFY(work->write(QStringLiteral("cookbooks/notes.txt"), "x"));
        QImage usbPicture(40, 40, QImage::Format_RGB32);
        usbPicture.fill(QColor(30, 120, 200));
        // The relative path ends up in the same folder that work->filePath("usb") names for the
        // controller below. The picture sits one level down, so finding it also shows that
        // subfolders are searched.
        QVERIFY(QDir().mkpath(QStringLiteral("usb/pictures")));
        QVERIFY(usbPicture.save(QStringLiteral("usb/pictures/fish.png")));

        manager = std::make_unique<FakeCookbookManager>();
        manager->storage = work->filePath(QStringLiteral("cookbooks"));
        fillWithPictures(manager->cookbook);
        controller = std::make_unique<CookbookViewController>(*manager, work->filePath(QStringLiteral("usb")));
        // Both calls come before any page is loaded, so the pages find their types registered and
        // their texts set.
        controller->retranslate();
        controller->registerTypes();
        emit manager->cookbookChanged(); // the manager's first announcement at start

        scene = std::make_unique<QmlScene>();
        QQmlEngine* engine = scene->engine();
        engine->addImageProvider(QStringLiteral("cookbook"), new CookbookImageProvider);
        // A context property does not take ownership. The raw pointer has to stay valid for as
        // long as the scene lives, and both properties must be set before a page that uses them is
        // loaded.
        engine->rootContext()->setContextProperty(QStringLiteral("cookbookViewController"), controller.get());
        engine->rootContext()->setContextProperty(QStringLiteral("cookbookPrefix"), CookbookImageManager::urlPrefix);
        QVERIFY(scene->show());
        // Drops whatever the start-up logged, so a test can compare the log with its own actions
        // alone.
        manager->log.clear();
    }

    // Takes things down from the user to the used: QML bindings must not outlive the controller,
    // nor the controller the manager. Warnings are checked at the very end so that those raised
    // while the scene is torn down count as well.
    void cleanup()
    {
        scene.reset();
        controller.reset();
        manager.reset();
        work.reset();
        QMLTEST_VERIFY_NO_WARNINGS();
    }

    // The second column is both the file name of the screenshot and the key by which pagesLoad()
    // spots the two pages that need a call before they show anything.
    void pagesLoad_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("name");

        QTest::newRow("cookbook") << "qrc:/cookbook/CookbookPage.qml" << "cookbook";
        QTest::newRow("search") << "qrc:/cookbook/CookbookSearchPage.qml" << "search";
        QTest::newRow("cookbook files") << "qrc:/cookbook/CookbookFileSettingsPage.qml" << "cookbook-files";
        QTest::newRow("model ids") << "qrc:/cookbook/ModelIdPage.qml" << "model-ids";
        QTest::newRow("name and image") << "qrc:/components/NameAndImageSelection.qml" << "name-and-image";
        QTest::newRow("image selection") << "qrc:/components/ImageSelectionScreen.qml" << "image-selection";
    }

    void pagesLoad()
    {
        QFETCH(QString, url);
        QFETCH(QString, name);
        QVERIFY(load(url));
        // These two components wait to be started by their host page. Functions declared in QML
        // take their parameters as QVariant, so the arguments are wrapped to match; the empty
        // string stands for no picture so far.
        if (name == QLatin1String("name-and-image"))
            QMetaObject::invokeMethod(scene->root(), "open", Q_ARG(QVariant, QStringLiteral("Soups")), Q_ARG(QVariant, QString()));
        if (name == QLatin1String("image-selection"))
            QMetaObject::invokeMethod(scene->root(), "start", Q_ARG(QVariant, QString()));
        screenshot(name);
    }

    // Entering shows the favourites; the tabs, a tap and Back reach the
    // controller; leaving resets it.
    void cookbookPage()
    {
        // Loading the page is enough to enter it: no call is made here, yet the status has already
        // moved to the favourites.
        QVERIFY(load(QStringLiteral("qrc:/cookbook/CookbookPage.qml")));
        QCOMPARE(controller->getStatus(), CookbookViewController::ShowFavorites);
        scene->render();
        QCOMPARE(shownNames().mid(0, 2), (QStringList{"Bread", "Duck"}));
        // Pictures are decoded on the image thread, never on this one.
        const QList<QQuickItem*> pictures = visibleItemsOf(find("cookbookGrid"), "QQuickImage");
        // Without this check an empty grid would let the loop below pass without looking at a
        // single picture.
        QVERIFY(!pictures.isEmpty());
        for (QQuickItem* picture : pictures)
            QVERIFY(picture->property("asynchronous").toBool());

        click(find("tab2"));
        QCOMPARE(controller->getStatus(), CookbookViewController::ShowAllRecipes);
        scene->render();
        QVERIFY(find("searchButton")->isVisible());
        QCOMPARE(shownNames().first(), QStringLiteral("Apple pie"));
        screenshot(QStringLiteral("cookbook-all-recipes"));

        click(find("tab1"));
        scene->render();
        QCOMPARE(shownNames(), (QStringList{"Bakery", "Meat"}));
        // Outside the editors a tap on a group opens it, while a tap on a recipe asks the manager
        // to cook it and leaves the status alone.
        click(tile(QStringLiteral("Meat")));
        QCOMPARE(controller->getStatus(), CookbookViewController::ShowGroupEntries);
        scene->render();
        QCOMPARE(shownNames(), (QStringList{"Chicken", "Duck"}));
        QVERIFY(find("headerIcon")->isVisible());
        click(tile(QStringLiteral("Duck")));
        QCOMPARE(manager->log.last(), QStringLiteral("cook:r-duck"));

        click(find("editButton"));
        QCOMPARE(controller->getStatus(), CookbookViewController::ShowEditGroupEntries);
        QVERIFY(!find("tabs")->isVisible());
        scene->render();
        // In this editor the tap only marks the recipe. It reaches the group when the done button
        // is pressed, which leads back to the list of groups and not to the group that was edited.
        click(tile(QStringLiteral("Apple pie")));
        scene->render();
        screenshot(QStringLiteral("cookbook-choose-recipes"));
        click(find("doneButton"));
        QCOMPARE(controller->getStatus(), CookbookViewController::ShowProductGroups);
        QVERIFY(entryIds(manager->cookbook.getProductGroupById(QStringLiteral("g-meat"))).contains("r-apple"));

        // The groups are a top-level list where the controller does not handle Back, so its status
        // must stay as it is.
        click(find("footerBackButton"));
        QCOMPARE(controller->getStatus(), CookbookViewController::ShowProductGroups);

        // Unloading counts as leaving the page: the controller drops the selection and returns to
        // the favourites, although the groups were shown last.
        scene->unload();
        QCOMPARE(controller->getStatus(), CookbookViewController::ShowFavorites);
        QCOMPARE(controller->getSelectedItemId(), QString());
    }

    // Home leaves the cookbook from any list or editor; the page asks the
    // controller for its reset, so it starts afresh on the favourites.
    void homeFromAnEditor()
    {
        QVERIFY(load(QStringLiteral("qrc:/cookbook/CookbookPage.qml")));
        QSignalSpy home(controller.get(), &CookbookViewController::homeClicked);
        click(find("tab1"));
        click(find("editButton"));
        // With the editor open, a tap on a group selects it for renaming or deleting instead of
        // opening it.
        click(tile(QStringLiteral("Meat")));
        QCOMPARE(controller->getStatus(), CookbookViewController::ShowEditSelectedItem);
        click(find("homeButton"));
        QCOMPARE(home.count(), 1);
        QCOMPARE(controller->getStatus(), CookbookViewController::ShowFavorites);
        QCOMPARE(controller->property("selectedTab").toInt(), 0);
        QCOMPARE(controller->getSelectedItemId(), QString());
    }

    // A new group through the name and picture pages, with a picture from
    // the USB stick.
    void newGroupWithUsbPicture()
    {
        QVERIFY(load(QStringLiteral("qrc:/cookbook/CookbookPage.qml")));
        click(find("tab1"));
        click(find("editButton"));
        QCOMPARE(controller->getStatus(), CookbookViewController::ShowEditAllGroups);
        click(find("createButton"));
        QQuickItem* field = find("nameField");
        QVERIFY(field);
        // The blanks around the name are deliberate: the group is looked up as "Fish" below, so
        // they have to be trimmed on the way.
        field->setProperty("text", QStringLiteral("  Fish  "));
        click(find("nextButton"));
        QVERIFY(find("imageSelectionScreen")->isVisible());
        click(find("usbButton"));
        scene->render();
        QQuickItem* grid = find("imageGrid");
        QCOMPARE(grid->property("count").toInt(), 1);
        const QList<QQuickItem*> images = visibleItemsOf(grid, "QQuickImage");
        QVERIFY(!images.isEmpty());
        // Tapping a picture merely picks it; the group is created and saved once the choose button
        // confirms.
        click(images.first());
        screenshot(QStringLiteral("image-selection-usb"));
        click(find("chooseButton"));
        const ProductGroup* fish = manager->cookbook.getProductGroupByName(QStringLiteral("Fish"));
        QVERIFY(fish);
        QVERIFY(fish->hasImage());
        QCOMPARE(fish->getImage()->getName(), QStringLiteral("fish.png"));
        QVERIFY(manager->log.contains(QStringLiteral("save")));
    }

    void searchPage()
    {
        QVERIFY(load(QStringLiteral("qrc:/cookbook/CookbookSearchPage.qml")));
        QQuickItem* field = find("searchField");
        // Upper case against "Fish soup" shows that the search ignores case. It is the only one of
        // the ten names with "fish" in it, hence one result.
        field->setProperty("text", QStringLiteral("FISH"));
        QCOMPARE(controller->property("searchFilter").toString(), QStringLiteral("FISH"));
        scene->render();
        QCOMPARE(find("searchResults")->property("count").toInt(), 1);
        click(tile(QStringLiteral("Fish soup")));
        QCOMPARE(manager->log.last(), QStringLiteral("cook:r-fish"));
    }

    void cookbookFilesPage()
    {
        QVERIFY(load(QStringLiteral("qrc:/cookbook/CookbookFileSettingsPage.qml")));
        scene->render();
        QCOMPARE(find("cookbookFiles")->property("count").toInt(), 2);
        QMetaObject::invokeMethod(find("createDialog"), "open");
        find("cookbookNameField")->setProperty("text", QStringLiteral("Summer menu"));
        // The dialog fades in, so the button is tapped only when it is fully opaque; a tap during
        // the opening could get lost.
        QTRY_COMPARE_WITH_TIMEOUT(find("createDialog")->opacity(), 1.0, StateWaitMs);
        // The button is looked up inside this dialog, since its object name says nothing about
        // which dialog it belongs to.
        click(find("createDialog")->findChild<QQuickItem*>(QStringLiteral("acceptButton")));
        QCOMPARE(manager->log, QStringList{"create:Summer menu"});
        // The list follows once the manager reports the work done.
        QVERIFY(work->write(QStringLiteral("cookbooks/Summer menu.db"), "x"));
        // The recording manager only logs the request, so the test plays its part: it writes the
        // file, then reports success. The page reads the folder again on that signal and goes from
        // two entries to three.
        emit manager->fileOperationFinished(CookbookManager::Create, QStringLiteral("Summer menu.db"), true);
        QCOMPARE(find("cookbookFiles")->property("count").toInt(), 3);
    }

    void modelIdPage()
    {
        QVERIFY(load(QStringLiteral("qrc:/cookbook/ModelIdPage.qml")));
        scene->render();
        QCOMPARE(find("modelIdList")->property("count").toInt(), 2);
        // A model id is a plain text in a list and not a tile, so tile() would not find it.
        QQuickItem* steak = nullptr;
        for (QQuickItem* item : visibleItemsOf(scene->root(), "QQuickText")) {
            if (item->property("text").toString() == QLatin1String("STEAK-02"))
                steak = item;
        }
        click(steak);
        QVERIFY(find("modelIdRecipes")->isVisible());
        scene->render();
        screenshot(QStringLiteral("model-id-recipes"));
        click(tile(QStringLiteral("Chicken")));
        QCOMPARE(manager->cookbook.getRecipeByModelId(QStringLiteral("STEAK-02"))->getID(), QStringLiteral("r-chicken"));
        // Assigning changes the cookbook in memory at once, but it is written when the page is
        // left. Several assignments thus cost one save.
        QVERIFY(!manager->log.contains(QStringLiteral("save")));
        scene->unload();
        QVERIFY(manager->log.contains(QStringLiteral("save")));
    }
};

// The class has Q_OBJECT and lives in a .cpp file, so the moc output must be included after it.
KAVREL_TEST_MAIN(TestCookbookQml)
#include "tst_cookbookqml.moc"
