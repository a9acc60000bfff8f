// The cookbook screen controller over the program's own cookbook manager:
// what the page edits reaches the cookbook file.

#include "CookbookFixture.h"
#include "CookbookScreenFixture.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"

#include "cookbook/CookbookViewController.h"
#include "cookbook/SQLiteCookbookImportExport.h"

#include <QAbstractItemModel>

// Acts as the page by emitting the controller's signals, then reads the cookbook file back into a
// separate cookbook. The three edits run in one test and build on the same file.
class TestCookbookScreenEndToEnd : public QObject
{
    Q_OBJECT

private:
    // The row of the id in the list the page shows.
    static int rowOf(CookbookViewController& controller, const QString& id)
    {
        auto* model = qobject_cast<QAbstractItemModel*>(controller.getModel());
        // Role numbers belong to the model, so the role is looked up by name. With no such role
        // nothing matches a real id and the result is -1.
        const int idRole = model->roleNames().key("id", -1);
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data(idRole).toString() == id)
                return row;
        }
        return -1;
    }

    // The row is looked up anew at each tap, because an earlier tap may have moved the entries.
    static void tap(CookbookViewController& controller, const QString& id)
    {
        emit controller.itemClicked(id, rowOf(controller, id));
    }

    // Reads into a fresh Cookbook, so a comparison sees what is on disk and not what the manager
    // holds in memory. Null means the import failed, hence the QVERIFY(book) after each call.
    static std::unique_ptr<Cookbook> stored(const QString& path)
    {
        auto book = std::make_unique<Cookbook>();
        SQLiteCookbookImportExport io;
        return io.importCookbook(path, book.get()) ? std::move(book) : nullptr;
    }

private slots:
    void editsReachTheFile()
    {
        TestWorkDir work;
        CookbookFixture::Rig rig;
        rig.manager->init();
        rig.settle();
        CookbookScreenFixture::fill(*rig.manager->getCurrentCookbook());
        CookbookViewController controller(*rig.manager, work.filePath(QStringLiteral("usb")));
        // fill() writes straight into the current cookbook, so the change is announced by hand
        // before the page is entered.
        emit rig.manager->cookbookChanged();
        emit controller.screenEntered();
        const QString file = rig.manager->getCurrentCookbookFilePath();

        // Sorting the groups is stored when done.
        emit controller.tabSelected(1);
        emit controller.editItemClicked();
        emit controller.sortItemsClicked();
        tap(controller, QStringLiteral("g-meat"));
        tap(controller, QStringLiteral("g-bakery"));
        emit controller.sortItemsFinishedClicked();
        rig.settle();
        auto book = stored(file);
        QVERIFY(book);
        QCOMPARE(CookbookScreenFixture::groupIds(*book),
                 (QStringList{Cookbook::favoritesID, "g-meat", "g-bakery"}));

        // Favourites chosen by id.
        emit controller.tabSelected(0);
        emit controller.editItemClicked();
        // Bread is never tapped and stays, apple is tapped and is in, duck is tapped and is out.
        // The stored list is therefore neither the taps alone nor the old list plus the taps.
        tap(controller, QStringLiteral("r-apple"));
        tap(controller, QStringLiteral("r-duck"));
        emit controller.sortItemsFinishedClicked();
        rig.settle();
        book = stored(file);
        QVERIFY(book);
        QCOMPARE(CookbookScreenFixture::entryIds(book->getProductGroupById(Cookbook::favoritesID)),
                 (QStringList{"r-bread", "r-apple"}));

        // A new group and a cookbook name that is a path.
        emit controller.createProductGroupClicked(QStringLiteral("Fish"), QString());
        // The path must not become the current file: Fish has to arrive in the file used so far,
        // and the manager's path must be unchanged.
        emit controller.cookbookSelected(QStringLiteral("../cookbooks/cookbook.db"));
        rig.settle();
        book = stored(file);
        QVERIFY(book);
        QVERIFY(book->getProductGroupByName(QStringLiteral("Fish")));
        QCOMPARE(rig.manager->getCurrentCookbookFilePath(), file);
    }
};

KAVREL_TEST_GUILESS_MAIN(TestCookbookScreenEndToEnd)
#include "tst_cookbookscreen_e2e.moc"
