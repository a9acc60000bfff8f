// The picture cache and its QML image provider, alone and under use from
// the GUI thread, the QML image thread and a background save at once.

#include "cookbook/Cookbook.h"
#include "StateWait.h"
#include "cookbook/CookbookImageManager.h"
#include "cookbook/CookbookImageProvider.h"
#include "cookbook/SQLiteCookbookImportExport.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"

#include <QBuffer>
#include <QQmlComponent>
#include <QRandomGenerator>
#include <QQmlEngine>
#include <QQuickItem>
#include <QThread>

#include <atomic>

namespace {

// Builds a one-colour picture in memory. The id is left unset, so a test that needs a known id has
// to set it before adding the picture to the cache.
QSharedPointer<RecipeImage> picture(int width, int height, const QString& name = QString())
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    auto result = QSharedPointer<RecipeImage>::create();
    result->setName(name);
    result->setImage(image);
    return result;
}

// Writes an opaque one-colour PNG and returns false when saving fails, so callers check the result
// before relying on the file.
bool writePng(const QString& path, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(qRgba(10, 20, 30, 255));
    return image.save(path, "PNG");
}

// A QML Image loading asynchronously from the cookbook's picture provider,
// as the screens show pictures; null (with a warning) when it cannot be made.
QObject* asyncImage(QQmlEngine& engine)
{
    // The engine takes ownership of the provider, so nobody else may delete it. The created item
    // belongs to the caller and outlives the local component.
    engine.addImageProvider(QStringLiteral("cookbook"), new CookbookImageProvider);
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\nImage { asynchronous: true }", QUrl());
    QObject* item = component.create();
    if (!item)
        qWarning("%s", qPrintable(component.errorString()));
    return item;
}

} // namespace

// Checks the picture cache from three sides: called directly, through the QML image provider, and
// from several threads at once. The cache is one shared object, so init() empties it before each
// test and data row. Pictures go in by addImage, by a file lookup or by importing a cookbook, and
// come out by id, name or URL, limited to 160 pixels a side. The QML tests need a running event
// loop, which the QTRY macros supply while they wait.
class TestCookbookImages : public QObject
{
    Q_OBJECT

private:
    CookbookImageManager& cache() { return CookbookImageManager::get(); }

private slots:
    // Qt Test runs this before every test function and every data row. Without it, pictures and
    // ids left by one test would upset the counts and lookups of the next.
    void init()
    {
        cache().clear();
    }

    void scaledToTheLimit_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("cached");
        // The longer side is brought to 160 and the other follows: 160/320 is 0.5, so 200 becomes
        // 100.
        QTest::newRow("wide") << QSize(320, 200) << QSize(160, 100);
        // Here the height sets the scale: 100 * 160 / 300 is 53.3, which gives 53.
        QTest::newRow("tall") << QSize(100, 300) << QSize(53, 160);
        QTest::newRow("fits") << QSize(160, 160) << QSize(160, 160);
        // Pictures below the limit are never enlarged.
        QTest::newRow("small") << QSize(10, 5) << QSize(10, 5);
    }

    void scaledToTheLimit()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, cached);
        auto image = picture(size.width(), size.height());
        cache().addImage(image);
        // The limit shows on the caller's own object, not just on a copy held by the cache.
        QCOMPARE(image->getSize(), cached);
        QCOMPARE(image->getImage().size(), cached);
        // picture() sets no id, so one must have been assigned by the time addImage returns.
        QCOMPARE(image->getID().size(), 36);
        QCOMPARE(cache().getImageByID(image->getID()), image);
    }

    void byUrl()
    {
        TestWorkDir dir(false);
        const QString file = dir.filePath(QStringLiteral("Roast.png"));
        QVERIFY(writePng(file, 400, 200));

        QVERIFY(!cache().getImageByUrl(QStringLiteral("image://cookbook/0000")));
        // init() emptied the cache and getAllImages supplies the two defaults, so an entry left
        // behind by the failed lookup would make this three.
        QVERIFY(cache().getAllImages().size() == 2); // only the defaults were created

        const auto first = cache().getImageByUrl(QStringLiteral("file://") + file);
        QVERIFY(first);
        QCOMPARE(first->getName(), QStringLiteral("Roast.png"));
        // 400 by 200 is halved to meet the 160 limit on... the width: 160/400 is 0.4, so 200
        // becomes 80.
        QCOMPARE(first->getSize(), QSize(160, 80));
        QCOMPARE(cache().getImageByUrl(QStringLiteral("image://cookbook/") + first->getID()), first);
        const auto second = cache().getImageByUrl(file);
        QVERIFY(second && second->getID() != first->getID());

        QVERIFY(!cache().getImageByUrl(dir.filePath(QStringLiteral("absent.png"))));
        QVERIFY(!cache().loadFromFile(QStringLiteral("file://") + dir.filePath(QStringLiteral("absent.png"))));
        const auto uncached = cache().loadFromFile(file);
        // loadFromFile only reads the file; the picture gets no id, unlike one obtained through
        // getImageByUrl.
        QVERIFY(uncached->getID().isEmpty());
    }

    void unreadableFiles()
    {
        TestWorkDir dir(false);
        QVERIFY(dir.write(QStringLiteral("junk.png"), QByteArray("not a picture")));
        // An unreadable file differs from a missing one: the missing file gave a null pointer,
        // while this gives a named picture object whose image is null. Callers have to check both.
        const auto junk = cache().getImageByUrl(dir.filePath(QStringLiteral("junk.png")));
        QVERIFY(junk);
        QVERIFY(junk->getImage().isNull());
        QCOMPARE(junk->getName(), QStringLiteral("junk.png"));
    }

    void defaults()
    {
        // The cache is empty at this point, so asking for all pictures is enough to create both
        // defaults.
        const QList<QSharedPointer<RecipeImage> > all = cache().getAllImages();
        QCOMPARE(all.size(), 2);
        const auto recipe = cache().getDefaultRecipeImage();
        const auto group = cache().getDefaultGroupImage();
        // The getters hand out the pictures already in the list instead of making further ones.
        QVERIFY(all.contains(recipe) && all.contains(group));
        QCOMPARE(recipe->getName(), QStringLiteral("default-recipe.png"));
        QCOMPARE(recipe->getSize(), QSize(41, 51));
        QCOMPARE(group->getSize(), QSize(47, 64));
        QVERIFY(recipe->getImage().hasAlphaChannel());

        // Of two cached default pictures, the lower id wins.
        cache().clear();
        // The higher id is added first, so a lookup that simply took the first one added would
        // return the wrong picture.
        auto high = picture(4, 4, QStringLiteral("default-recipe.png"));
        high->setID(QStringLiteral("ffff"));
        auto low = picture(4, 4, QStringLiteral("default-recipe.png"));
        low->setID(QStringLiteral("0000"));
        cache().addImage(high);
        cache().addImage(low);
        QCOMPARE(cache().getDefaultRecipeImage(), low);
        QCOMPARE(cache().getImageByName(QStringLiteral("default-recipe.png")), low);
    }

    // The size asked for is the Image's sourceSize. A negative side asks for
    // the picture as it is; a side of 0 is not set and follows the other
    // side's scale, as an Image whose size is still being laid out asks.
    void provider_data()
    {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("served");
        QTest::addColumn<QSize>("reported");
        // The cached 160 by 100 picture is fitted into the box with its proportions kept: the
        // smaller of 80/160 and 80/100 is 0.5, giving 80 by 50. The size reported is still the box
        // that was asked for.
        QTest::newRow("both sides") << QSize(80, 80) << QSize(80, 50) << QSize(80, 80);
        QTest::newRow("no size") << QSize(-1, -1) << QSize(160, 100) << QSize(160, 100);
        // One negative side is enough to get the whole picture; the 40 is ignored.
        QTest::newRow("a side unset") << QSize(40, -1) << QSize(160, 100) << QSize(160, 100);
        QTest::newRow("sides of 0") << QSize(0, 0) << QSize(160, 100) << QSize(160, 100);
        // 80/160 is 0.5, so the height becomes 50. With one side open there is no full box to
        // report, so the computed size is reported.
        QTest::newRow("the width alone") << QSize(80, 0) << QSize(80, 50) << QSize(80, 50);
        QTest::newRow("the height alone") << QSize(0, 50) << QSize(80, 50) << QSize(80, 50);
    }

    void provider()
    {
        QFETCH(QSize, requested);
        QFETCH(QSize, served);
        QFETCH(QSize, reported);
        // The cache limit turns this into 160 by 100, the size from which the expected values in
        // the rows are worked out.
        auto image = picture(320, 200);
        cache().addImage(image);
        CookbookImageProvider provider;
        QSize size;
        const QImage result = provider.requestImage(image->getID(), &size, requested);
        QCOMPARE(result.size(), served);
        QCOMPARE(size, reported);
        // A marker value: for an unknown id the provider must return a null image and leave the
        // caller's size untouched.
        size = QSize(1, 1);
        QVERIFY(provider.requestImage(QStringLiteral("nope"), &size, QSize(-1, -1)).isNull());
        QCOMPARE(size, QSize(1, 1));
    }

    void servedToQml()
    {
        auto image = picture(320, 200);
        cache().addImage(image);
        QQmlEngine engine;
        // Declared after the engine so that it is destroyed before it.
        QScopedPointer<QObject> item(asyncImage(engine));
        QVERIFY(item);

        item->setProperty("source", QUrl(QStringLiteral("image://cookbook/") + image->getID()));
        QTRY_COMPARE_WITH_TIMEOUT(item->property("status").toInt(), 1, StateWaitMs); // Ready
        QCOMPARE(item->property("implicitWidth").toReal(), 160.0);
        QCOMPARE(item->property("implicitHeight").toReal(), 100.0);

        item->setProperty("source", QUrl(QStringLiteral("image://cookbook/absent")));
        QTRY_COMPARE_WITH_TIMEOUT(item->property("status").toInt(), 3, StateWaitMs); // Error

        // A grid cell laid out one side at a time asks for the width alone.
        item->setProperty("sourceSize", QSize(80, 0));
        // sourceSize is already set when the source changes, so the new load asks for 80 by 0 from
        // the start.
        item->setProperty("source", QUrl(QStringLiteral("image://cookbook/") + image->getID()));
        // Waits for loading to end in either way, so a failed load shows up at once in the next
        // comparison instead of running into the timeout.
        QTRY_VERIFY_WITH_TIMEOUT(item->property("status").toInt() != 2, StateWaitMs); // Loading
        QCOMPARE(item->property("status").toInt(), 1);
        QCOMPARE(item->property("implicitWidth").toReal(), 80.0);
        QCOMPARE(item->property("implicitHeight").toReal(), 50.0);
    }

    // Pictures read from a cookbook file are decoded (and scaled) only when
    // a screen first shows them, on the QML image thread: reading a cookbook
    // of large pictures decodes none of them on the GUI thread.
    void picturesDecodedWhenFirstShown()
    {
        TestWorkDir dir(false);
        Cookbook cookbook;
        QByteArray png;
        for (int i = 0; i < 3; ++i) {
            QImage large(2400, 1600, QImage::Format_RGB32);
            // Each picture gets its own red value, 0, 40 or 80, so the pixel check at the end can
            // tell that p1 was served and not a neighbour.
            large.fill(QColor(40 * i, 120, 60));
            // The array is reused, and after the loop it still holds the last PNG, from which the
            // broken picture is made.
            png.clear();
            QBuffer buffer(&png);
            QVERIFY(buffer.open(QIODevice::WriteOnly) && large.save(&buffer, "PNG"));
            auto image = QSharedPointer<RecipeImage>::create();
            image->setID(QStringLiteral("p%1").arg(i));
            QVERIFY(image->setImage(png));
            auto* recipe = new Recipe;
            recipe->setName(QString::number(i));
            recipe->setImage(image);
            cookbook.addRecipe(recipe);
        }
        // One more whose header is fine but whose pixels cannot be decoded.
        QByteArray broken = png;
        // The 4 skips the chunk's type letters, so the overwriting hits the compressed pixel data.
        // The header before it stays intact and the size can still be read.
        const int data = broken.indexOf("IDAT") + 4;
        for (int i = data; i < data + 64; ++i)
            broken[i] = char(0x5a);
        auto brokenImage = QSharedPointer<RecipeImage>::create();
        brokenImage->setID(QStringLiteral("p9"));
        // Accepting the bytes succeeds although the pixels are damaged, because the damage only
        // shows on decoding.
        QVERIFY(brokenImage->setImage(broken));
        auto* recipe = new Recipe;
        recipe->setName(QStringLiteral("9"));
        recipe->setImage(brokenImage);
        cookbook.addRecipe(recipe);
        const QString path = dir.filePath(QStringLiteral("large.db"));
        QVERIFY(SQLiteCookbookImportExport().exportCookbook(path, &cookbook));

        // Drops whatever the cache holds before the import, so the pictures served below come from
        // the file just read.
        cache().clear();
        Cookbook read;
        QVERIFY(SQLiteCookbookImportExport().importCookbook(path, &read));
        for (const Recipe* each : read.getAllRecipes()) {
            QVERIFY2(!each->getImage()->isDecoded(), qPrintable(each->getName()));
            // The size is known without decoding, for the broken picture too: 160/2400 of 1600 is
            // 106.7, cut to 106.
            QCOMPARE(each->getImage()->getSize(), QSize(160, 106));
        }

        QQmlEngine engine;
        QScopedPointer<QObject> item(asyncImage(engine));
        QVERIFY(item);
        item->setProperty("source", QUrl(QStringLiteral("image://cookbook/p1")));
        QTRY_COMPARE_WITH_TIMEOUT(item->property("status").toInt(), 1, StateWaitMs); // Ready
        QCOMPARE(item->property("implicitWidth").toReal(), 160.0);
        // The recipe and the provider share one picture object, so showing p1 through QML also
        // marks the recipe's picture as decoded. p2 was never shown and stays undecoded, even
        // though its size was asked for above.
        QVERIFY(read.getRecipeByName(QStringLiteral("1"))->getImage()->isDecoded());
        QVERIFY(!read.getRecipeByName(QStringLiteral("2"))->getImage()->isDecoded());
        QCOMPARE(read.getRecipeByName(QStringLiteral("1"))->getImage()->getImage().pixel(0, 0), qRgb(40, 120, 60));
        // What cannot be decoded shows nothing, as an unreadable picture does.
        QVERIFY(cache().getImageByID(QStringLiteral("p9"))->getImage().isNull());
    }

    // What is written is the picture as PNG, re-encoded: metadata of the
    // file it came from is not carried into cookbook files.
    void picturesReencoded_data()
    {
        QTest::addColumn<bool>("metadata");
        QTest::addColumn<bool>("keptAsItIs");
        QTest::newRow("the picture alone is kept as it is") << false << true;
        QTest::newRow("a megabyte of text is dropped") << true << false;
    }

    void picturesReencoded()
    {
        QFETCH(bool, metadata);
        QFETCH(bool, keptAsItIs);
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(QColor(200, 10, 10));
        if (metadata) {
            // Text that does not compress.
            QRandomGenerator random(3);
            // The fixed seed makes every run produce the same text.
            QString text;
            for (int i = 0; i < (1 << 20); ++i)
                text += QChar(char('a' + random.bounded(26)));
            image.setText(QStringLiteral("Comment"), text);
        }
        QByteArray png;
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG"));
        // A random letter out of 26 carries about 4.7 bits, so 1048576 of them need roughly 616000
        // bytes even when compressed, above the 524288 tested here. The plain picture stays far
        // below. This proves the text really is in the input.
        QCOMPARE(png.size() > (1 << 19), metadata);

        auto picture = QSharedPointer<RecipeImage>::create();
        QVERIFY(picture->setImage(png));
        const QByteArray written = picture->getRawImageData();
        // Without metadata the bytes come back identical, so saving a plain picture does not
        // change it.
        QCOMPARE(written == png, keptAsItIs);
        QVERIFY(written.size() < 4096);
        QVERIFY(!written.contains("Comment"));
        // Naming the format makes the read fail if the bytes were anything but PNG.
        const QImage back = QImage::fromData(written, "PNG");
        QCOMPARE(back.size(), QSize(40, 30));
        QCOMPARE(back.pixel(5, 5), qRgb(200, 10, 10));
    }

    void concurrentUse()
    {
        // A background thread saves cookbooks whose recipes have no picture
        // (so it asks the cache for the defaults) while the GUI thread fills
        // and empties the cache and QML loads pictures on its own thread.
        TestWorkDir dir(false);
        const QString file = dir.filePath(QStringLiteral("pic.png"));
        QVERIFY(writePng(file, 300, 300));

        QQmlEngine engine;
        engine.addImageProvider(QStringLiteral("cookbook"), new CookbookImageProvider);
        QQmlComponent component(&engine);
        // With cache: false QML does not keep loaded pictures itself, so it has to go back to the
        // provider for them.
        component.setData("import QtQuick 2.15\nImage { asynchronous: true; cache: false }", QUrl());
        QList<QObject*> items;
        for (int i = 0; i < 8; ++i)
            items.append(component.create());

        // These are shared between the saver and the GUI thread, hence atomic. The lambda captures
        // by reference, so the thread must have ended before these locals go away.
        std::atomic<bool> stop{false};
        std::atomic<int> saves{0};
        std::atomic<int> failures{0};
        QThread* saver = QThread::create([&] {
            // The flag is looked at only between saves, so a save under way is finished before the
            // thread ends.
            while (!stop) {
                Cookbook cookbook;
                for (int r = 0; r < 20; ++r) {
                    auto* recipe = new Recipe;
                    recipe->setName(QString::number(r));
                    recipe->addStep(QSharedPointer<Step>::create(1));
                    // Odd recipes load the file, adding new cache entries from this thread; even
                    // ones have no picture and make the save ask for the default.
                    if (r % 2)
                        recipe->setImage(cache().getImageByUrl(file));
                    cookbook.addRecipe(recipe);
                }
                cookbook.addProductGroup(new ProductGroup);
                // Failures are only counted here and compared on the GUI thread once the saver has
                // ended.
                if (!SQLiteCookbookImportExport().exportCookbook(dir.filePath(QStringLiteral("bg.db")), &cookbook))
                    ++failures;
                ++saves;
            }
        });
        saver->start();

        for (int round = 0; round < 30; ++round) {
            // Rounds 9, 19 and 29 empty the cache while the saver may be using it.
            if (round % 10 == 9)
                cache().clear();
            // Fetched after the clear, so its id is in the cache when the items ask for it. The
            // wait at the end of the round lets all loads finish before the next clear.
            const auto image = cache().getImageByUrl(file);
            for (QObject* item : qAsConst(items))
                item->setProperty("source", QUrl(QStringLiteral("image://cookbook/") + image->getID()));
            for (const auto& all : cache().getAllImages())
                QVERIFY(all->getWidth() <= 160);
            QVERIFY(cache().getDefaultRecipeImage());
            // The wait also runs the event loop, without which the items would never receive their
            // loaded pictures and change status.
            QTRY_VERIFY_WITH_TIMEOUT(std::all_of(items.cbegin(), items.cend(), [](QObject* item) {
                return item->property("status").toInt() == 1; // Ready
            }), StateWaitMs);
        }
        // Thirty quick rounds might end before the saver has done much, so at least four completed
        // saves are required.
        QTRY_VERIFY_WITH_TIMEOUT(saves > 3, StateWaitMs);
        stop = true;
        // The thread must have finished before it is deleted, since destroying a running QThread
        // aborts the program.
        QVERIFY(saver->wait(20000));
        delete saver;
        QCOMPARE(failures.load(), 0);
        // The items are deleted while the engine that made them still exists.
        qDeleteAll(items);
    }
};

KAVREL_TEST_MAIN(TestCookbookImages)
#include "tst_cookbookimages.moc"
