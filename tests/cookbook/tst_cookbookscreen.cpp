// The cookbook screen controller and its page state machine, over a
// recording cookbook manager: what each tap, button and tab does to the
// status, the signals the page sees (and their order) and the cookbook.

#include "CookbookScreenFixture.h"
#include "FakeCookbookManager.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"
#include "cookbook/AllRecipesModel.h"
#include "cookbook/CookbookImageManager.h"
#include "cookbook/CookbookViewController.h"
#include "core/FileListModel.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QImage>
#include <QUrl>

#include <memory>

using namespace CookbookScreenFixture;

// Plays the page without QML: tests emit the controller's input signals themselves and read back
// status, model and log. The log belongs to the manager and also takes the controller's outgoing
// signals, so one list gives the order across both objects.
class TestCookbookScreen : public QObject
{
    Q_OBJECT

private:
    // The controller refers to the manager, so it is declared after it and goes first on
    // destruction.
    std::unique_ptr<FakeCookbookManager> manager;
    std::unique_ptr<CookbookViewController> controller;
    // The folder handed to the next controller that make() builds. It is a member so that
    // pictureAddresses() can point it at a real folder and build again.
    QString importFolder = QStringLiteral("usb");

    // The list the page shows at the moment. The controller swaps models when the status changes,
    // so this must be asked again after an action and not kept.
    QAbstractItemModel* shown() const { return qobject_cast<QAbstractItemModel*>(controller->getModel()); }

    // Finds the row by the "id" role, as a delegate would pass it along with a tap. An id that is
    // not listed gives -1, and act() sends that on as the row.
    int rowOf(const QString& id) const
    {
        QAbstractItemModel* model = shown();
        // The lists are of different classes with their own role numbers, so the role is looked up
        // by name. Without such a role the number is -1, which matches no data.
        const int idRole = model->roleNames().key("id", -1);
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data(idRole).toString() == id)
                return row;
        }
        return -1;
    }

    // The ids in row order, so a comparison checks content and sorting together.
    QStringList shownIds() const
    {
        QStringList ids;
        QAbstractItemModel* model = shown();
        const int idRole = model->roleNames().key("id", -1);
        for (int row = 0; row < model->rowCount(); ++row)
            ids << model->index(row, 0).data(idRole).toString();
        return ids;
    }

    // Builds a fresh manager and controller from the current importFolder. It can be called again
    // inside a test, which is why the old controller goes first: it must not be left with a
    // reference to a destroyed manager.
    void make()
    {
        controller.reset();
        manager = std::make_unique<FakeCookbookManager>();
        fill(manager->cookbook);
        controller = std::make_unique<CookbookViewController>(*manager, importFolder);
        controller->retranslate();
        // A reference to the manager's own list, so the handlers below stay valid after this
        // function returns, for as long as the manager lives. The names they keep are string
        // literals and need no owner.
        QStringList& log = manager->log;
        auto note = [&log](const char* name) { return [&log, name] { log << QLatin1String(name); }; };
        // Connected after construction and retranslate(), so signals from those two do not show up
        // in the log. What follows is caused by the test's own actions.
        connect(controller.get(), &CookbookViewController::tabChanged, this, note("tab"));
        connect(controller.get(), &CookbookViewController::modelChanged, this, note("model"));
        connect(controller.get(), &CookbookViewController::headerChanged, this, note("header"));
        connect(controller.get(), &CookbookViewController::selectionChanged, this, note("sel"));
        connect(controller.get(), &CookbookViewController::statusChanged, this, note("status"));
    }

    // Runs one page action: enter, exit, home, tab:N, tap:ID, edit, sort,
    // done, back, rename, delete, changed (the manager announces its cookbook).
    void act(const QString& action)
    {
        // Everything after the first colon, so "tap:g-meat" gives "g-meat". An action without a
        // colon gives an empty argument.
        const QString arg = action.section(QLatin1Char(':'), 1);
        // The page's actions are signals of the controller, emitted here from outside. Back is a
        // call instead, because its return value tells the page whether it was handled. The rename
        // passes a name with surplus blanks on purpose: they must come out as "Cakes and tarts". A
        // typing error in a test row ends in a failure, not in a silently skipped step.
        if (action == QLatin1String("enter"))
            emit controller->screenEntered();
        else if (action == QLatin1String("exit"))
            emit controller->screenExited();
        else if (action == QLatin1String("home"))
            emit controller->homeClicked();
        else if (action.startsWith(QLatin1String("tab:")))
            emit controller->tabSelected(arg.toInt());
        else if (action.startsWith(QLatin1String("tap:")))
            emit controller->itemClicked(arg, rowOf(arg));
        else if (action == QLatin1String("edit"))
            emit controller->editItemClicked();
        else if (action == QLatin1String("sort"))
            emit controller->sortItemsClicked();
        else if (action == QLatin1String("done"))
            emit controller->sortItemsFinishedClicked();
        else if (action == QLatin1String("back"))
            controller->handleBackClick();
        else if (action == QLatin1String("rename"))
            emit controller->changeItemNameAndImageClicked(QStringLiteral(" Cakes  and   tarts "), QString());
        else if (action == QLatin1String("delete"))
            emit controller->deleteSelectedItemClicked();
        else if (action == QLatin1String("changed"))
            emit manager->cookbookChanged();
        else
            QFAIL(qPrintable(QStringLiteral("unknown action ") + action));
    }

    // Runs several actions in one go when only the final state matters; courses() steps through
    // them itself to look at each.
    void run(const QString& actions)
    {
        for (const QString& action : actions.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            act(action);
    }

private slots:
    // Pictures live in a singleton, so they are cleared before the cookbook is filled again.
    void init()
    {
        CookbookImageManager::get().clear();
        make();
    }

    // The controller goes before the manager it refers to.
    void cleanup()
    {
        controller.reset();
        manager.reset();
    }

    // Until the first entry or announcement the status is ShowNothing, yet the page already gets
    // usable values: a model that is not null, tabs visible, the first tab lit, and a Back that is
    // not handled.
    void afterConstruction()
    {
        QCOMPARE(controller->getStatus(), CookbookViewController::ShowNothing);
        QCOMPARE(controller->property("controlAreaState").toString(), QStringLiteral("ShowContent"));
        QCOMPARE(controller->property("tabSelectionVisible").toBool(), true);
        QCOMPARE(controller->property("selectedTab").toInt(), 0);
        QVERIFY(controller->getModel());
        QCOMPARE(controller->getModel()->metaObject()->className(), "AllProductGroupEntriesModel");
        QVERIFY(!controller->handleBackClick());
        QCOMPARE(controller->property("cookbookStorageDirectory").toString(), QStringLiteral("cookbooks"));
        QVERIFY(manager->log.isEmpty());
    }

    // One row per course through the page: the actions, the status after
    // each, and the signals of each action ("|" between actions). Signals:
    // tab, model, header, sel (selection), status from the controller;
    // changed, save, cook:<id> from and to the manager.
    void courses_data()
    {
        // The numbers are the controller's status values. 0 is nothing; 1 to 4 are recipes,
        // groups, a group's entries and favourites; 5 to 8 are the editors of the same four lists;
        // 9 and 10 sort groups and entries; 11 and 12 are a selected group and a selected recipe.
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QString>("statuses");
        QTest::addColumn<QString>("signalOrder");

        // Entering reports tab, model and status twice. The repetition is part of what is
        // expected, and all rows that start with "enter" build on it.
        const QString enter = QStringLiteral("tab model status tab model status");
        QTest::newRow("page entry") << "enter" << "4" << enter;
        // The manager's first announcement alone brings up the favourites, without the page having
        // been entered.
        QTest::newRow("first announcement") << "changed" << "4" << "changed model status";
        // An empty expectation still splits into one empty part, which matches the one silent
        // step. A trailing "|" in other rows works the same way and stands for a last step without
        // signals.
        QTest::newRow("tap before anything") << "tap:r-apple" << "0" << "";
        QTest::newRow("favourites tab again") << "enter tab:0" << "4 4" << enter + " |";
        QTest::newRow("cook from the favourites") << "enter tap:r-duck" << "4 4" << enter + " | cook:r-duck";
        // A tap on a recipe inside the group only cooks it: status 3 stays and nothing but the
        // cook entry is logged. Back then clears header and selection and returns to the groups, 3
        // to 2.
        QTest::newRow("open a group, cook, back")
            << "enter tab:1 tap:g-meat tap:r-duck back" << "4 2 3 3 2"
            << enter + " | tab model status | model header status | cook:r-duck | header sel model status";
        // The tap on the recipe is silent towards the page, because it changes a mark and nothing
        // else. Done saves before the status moves, and goes to the groups (2), not to the group
        // (3).
        QTest::newRow("choose a group's recipes, done")
            << "enter tab:1 tap:g-meat edit tap:r-apple done" << "4 2 3 7 7 2"
            << enter + " | tab model status | model header status | model status | "
                       "| save changed header sel model status";
        // The same course ended by Back: no save, and the user returns to the group (3) and not to
        // the list of groups.
        QTest::newRow("choose a group's recipes, back")
            << "enter tab:1 tap:g-meat edit tap:r-apple back" << "4 2 3 7 7 3"
            << enter + " | tab model status | model header status | model status | | model status";
        QTest::newRow("favourites, back")
            << "enter edit tap:r-apple back" << "4 8 8 4"
            << enter + " | header sel model status | | header model status";
        // The first tap picks the recipe to move, the second names the place it goes to, so only
        // the second changes the model. Back returns to the editor (8) without a save.
        QTest::newRow("sort favourites, back")
            << "enter edit sort tap:r-duck tap:r-bread back" << "4 8 10 10 10 8"
            << enter + " | header sel model status | model sel status | sel | sel model | sel model status";
        // Done leaves sorting and the editor in one step, 10 to 4, and saves on the way.
        QTest::newRow("sort favourites, done")
            << "enter edit sort tap:r-duck tap:r-bread done" << "4 8 10 10 10 4"
            << enter + " | header sel model status | model sel status | sel | sel model "
                       "| save changed header status";
        // Groups are sorted in the list that is already shown, so starting to sort reports a
        // status but no new model.
        QTest::newRow("sort groups, done saves")
            << "enter tab:1 edit sort tap:g-meat tap:g-bakery done" << "4 2 6 9 9 9 2"
            << enter + " | tab model status | status | status | sel | sel model | save changed status";
        QTest::newRow("sort groups, back") << "enter tab:1 edit sort back" << "4 2 6 9 6"
                                           << enter + " | tab model status | status | status | status";
        // A second tap on the selected group takes the selection back, 11 to 6. Back from there is
        // the ordinary way out of the editor.
        QTest::newRow("select and deselect a group")
            << "enter tab:1 edit tap:g-bakery tap:g-bakery back" << "4 2 6 11 6 2"
            << enter + " | tab model status | status | sel status | sel status | status";
        // Renaming saves and empties the selection but keeps status 11. Back then reports no
        // further change of selection.
        QTest::newRow("rename a group, back")
            << "enter tab:1 edit tap:g-bakery rename back" << "4 2 6 11 11 2"
            << enter + " | tab model status | status | sel status | save changed sel | status";
        // Back from a selected recipe skips the editor, 12 to 1. On the recipes list it is not
        // handled, so two more presses give neither a signal nor a new status.
        QTest::newRow("recipes: select, back, back")
            << "enter tab:2 edit tap:r-bread back back back" << "4 1 5 12 1 1 1"
            << enter + " | tab model status | status | sel status | sel status | |";
        // With a recipe selected, tapping another moves the selection; the status stays 12 and is
        // not reported again.
        QTest::newRow("tap another recipe") << "enter tab:2 edit tap:r-bread tap:r-duck" << "4 1 5 12 12"
                                            << enter + " | tab model status | status | sel status | sel";
        // The favourites tab is lit already, so going home reports no tab change. In the next row
        // the groups tab was lit and the tab signal does come.
        QTest::newRow("home from the favourites editor")
            << "enter edit home" << "4 8 4" << enter + " | header sel model status | header model status sel";
        QTest::newRow("leaving from a group") << "enter tab:1 tap:g-meat exit" << "4 2 3 4"
                                              << enter + " | tab model status | model header status "
                                                         "| tab header status sel";
        // An announcement while a group is open must not throw the user out of it: the status
        // stays 3 and the controller reports nothing to the page.
        QTest::newRow("change while a group is shown") << "enter tab:1 tap:g-meat changed" << "4 2 3 3"
                                                       << enter + " | tab model status | model header status "
                                                                  "| changed";
    }

    // Compares step by step, so a failure shows which action went wrong and not only that the
    // final state differs.
    void courses()
    {
        QFETCH(QString, actions);
        QFETCH(QString, statuses);
        QFETCH(QString, signalOrder);

        const QStringList steps = actions.split(QLatin1Char(' '));
        QStringList seenStatuses;
        QStringList seenSignals;
        for (const QString& step : steps) {
            // Cleared before each step, so what is joined below was caused by that step alone.
            manager->log.clear();
            act(step);
            seenStatuses << QString::number(controller->getStatus());
            seenSignals << manager->log.join(QLatin1Char(' '));
        }
        // The parts are trimmed because the rows put blanks around "|" for reading; a silent step
        // becomes an empty string on both sides.
        QStringList expectedSignals;
        for (const QString& part : signalOrder.split(QLatin1Char('|')))
            expectedSignals << part.trimmed();
        QCOMPARE(seenStatuses.join(QLatin1Char(' ')), statuses);
        QCOMPARE(seenSignals, expectedSignals);
    }

    // What the page shows in each status: the button row, the tab bar, the
    // list, and whether Back stays on the page.
    void statusViews_data()
    {
        // One row for each status from 1 to 12, then two more that reach the groups again after a
        // rename or a deletion.
        QTest::addColumn<QString>("actions");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("controlArea");
        QTest::addColumn<QStringList>("shownIds");
        QTest::addColumn<bool>("backHandled");

        const QStringList all{"r-apple", "r-bread", "r-chicken", "r-duck"};
        const QStringList groups{"g-bakery", "g-meat"};
        // The favourites are a group as well, but they have their own tab and are not among the
        // groups shown here.
        QTest::newRow("all recipes") << "enter tab:2" << 1 << "ShowAllRecipes" << all << false;
        QTest::newRow("groups") << "enter tab:1" << 2 << "ShowContent" << groups << false;
        QTest::newRow("group entries") << "enter tab:1 tap:g-bakery" << 3 << "ShowContent"
                                       << QStringList{"r-apple", "r-bread"} << true;
        QTest::newRow("favourites") << "enter" << 4 << "ShowContent" << QStringList{"r-bread", "r-duck"} << false;
        QTest::newRow("edit recipes") << "enter tab:2 edit" << 5 << "EditAllItems" << all << true;
        QTest::newRow("edit groups") << "enter tab:1 edit" << 6 << "EditAllGroups" << groups << true;
        // The editor lists all recipes and not just the group's own, since others have to be there
        // to be marked. Sorting, further down, shows the group's entries only.
        QTest::newRow("edit entries") << "enter tab:1 tap:g-meat edit" << 7 << "EditSelectedGroup" << all << true;
        QTest::newRow("edit favourites") << "enter edit" << 8 << "EditSelectedGroup" << all << true;
        QTest::newRow("sort groups") << "enter tab:1 edit sort" << 9 << "SortItems" << groups << true;
        QTest::newRow("sort entries") << "enter tab:1 tap:g-meat edit sort" << 10 << "SortItems"
                                      << QStringList{"r-chicken", "r-duck"} << true;
        QTest::newRow("a group selected") << "enter tab:1 edit tap:g-meat" << 11 << "EditAllItems" << groups << true;
        QTest::newRow("a recipe selected") << "enter tab:2 edit tap:r-duck" << 12 << "EditAllItems" << all << true;
        // The list under the lit tab, whatever cleared the selection.
        QTest::newRow("back after renaming a group") << "enter tab:1 edit tap:g-bakery rename back" << 2 << "ShowContent"
                                                     << groups << false;
        // The deleted group must be gone from the list, and Back still has to lead to the groups
        // because their tab is the one lit.
        QTest::newRow("back after deleting a group") << "enter tab:1 edit tap:g-bakery delete back" << 2 << "ShowContent"
                                                     << QStringList{"g-meat"} << false;
    }

    void statusViews()
    {
        QFETCH(QString, actions);
        QFETCH(int, status);
        QFETCH(QString, controlArea);
        QFETCH(QStringList, shownIds);
        QFETCH(bool, backHandled);

        run(actions);
        QCOMPARE(int(controller->getStatus()), status);
        QCOMPARE(controller->property("controlAreaState").toString(), controlArea);
        // The tab bar shows in the plain lists, 0 to 4. From 5 on an editor is open and the tabs
        // would lead away from unfinished work.
        QCOMPARE(controller->property("tabSelectionVisible").toBool(), status < 5);
        // The fetched column hides the method of the same name, so the method needs this->.
        QCOMPARE(this->shownIds(), shownIds);
        // Checked last because it is not a mere question: the call carries out the step back and
        // changes the state the lines above look at.
        QCOMPARE(controller->handleBackClick(), backHandled);
    }

    // Leaving resets the status at once, but the favourites list stays empty until the page is
    // entered again. Title, tab and selection must not carry over from the recipes that were shown
    // before.
    void entryShowsFavouritesAfterReset()
    {
        run(QStringLiteral("enter tab:2 exit"));
        QCOMPARE(controller->getStatus(), CookbookViewController::ShowFavorites);
        QVERIFY(shownIds().isEmpty()); // until the next entry action fills it
        run(QStringLiteral("enter"));
        QCOMPARE(controller->property("selectedTab").toInt(), 0);
        QCOMPARE(shownIds(), (QStringList{"r-bread", "r-duck"}));
        QCOMPARE(controller->getHeaderTitle(), QString());
        QCOMPARE(controller->getSelectedItemId(), QString());
    }

    void groupHeader()
    {
        auto image = QSharedPointer<RecipeImage>::create();
        image->setImage(QImage(4, 4, QImage::Format_RGB32));
        CookbookImageManager::get().addImage(image);
        // Set before the group is opened, so that the header picks it up on entry. The icon source
        // is the picture's id and not an address.
        manager->cookbook.getProductGroupById(QStringLiteral("g-meat"))->setImage(image);
        run(QStringLiteral("enter tab:1 tap:g-meat"));
        QCOMPARE(controller->getHeaderTitle(), QStringLiteral("Meat"));
        QCOMPARE(controller->getHeaderIconSource(), image->getID());
        run(QStringLiteral("edit"));
        QCOMPARE(controller->getHeaderTitle(), QStringLiteral("Meat"));
        // From the group's editor, Back leads to the group and then to the groups (7, 3, 2). The
        // favourites tab and its editor follow, where the title is an instruction and no longer a
        // group's name.
        run(QStringLiteral("back back tab:0 edit"));
        QCOMPARE(controller->getHeaderTitle(), QStringLiteral("Select Favorites"));
    }

    // Taps in the group editor change marks only; done writes them.
    void chooseRecipesOfAGroup()
    {
        // Starts from the group's chicken and duck as marked; the taps mark the apple pie and
        // unmark the duck.
        run(QStringLiteral("enter tab:1 tap:g-meat edit tap:r-apple tap:r-duck"));
        auto* all = qobject_cast<AllRecipesModel*>(shown());
        QVERIFY(all);
        QCOMPARE(all->index(rowOf("r-apple"), 0).data(AllRecipesModel::IsSelectedRole).toBool(), true);
        QCOMPARE(all->index(rowOf("r-duck"), 0).data(AllRecipesModel::IsSelectedRole).toBool(), false);
        ProductGroup* meat = manager->cookbook.getProductGroupById(QStringLiteral("g-meat"));
        // The marks have changed but the group has not, and nothing is saved. This is what lets
        // Back drop the choice.
        QCOMPARE(entryIds(meat), (QStringList{"r-chicken", "r-duck"}));
        QVERIFY(!manager->log.contains(QStringLiteral("save")));

        run(QStringLiteral("done"));
        // Recipes that stay keep their place and new ones go to the end: the duck leaves, the
        // chicken stays first, the apple pie follows. Both changes share one save.
        QCOMPARE(entryIds(meat), (QStringList{"r-chicken", "r-apple"}));
        QCOMPARE(manager->log.count(QStringLiteral("save")), 1);
    }

    // A recipe added while the marks are being made moves every row below
    // it; the marks stay with their recipes.
    void marksFollowRecipesNotRows()
    {
        run(QStringLiteral("enter tab:1 tap:g-meat edit tap:r-bread"));
        // "Aaa" sorts before all others, so the bread moves from row 1 to row 2. Marks kept by row
        // would now sit on the wrong recipes, which is why rowOf() is asked again below.
        manager->cookbook.addRecipe(recipe(QStringLiteral("r-aaa"), QStringLiteral("Aaa")));
        emit manager->cookbookChanged();
        auto* all = qobject_cast<AllRecipesModel*>(shown());
        QVERIFY(all);
        QCOMPARE(all->index(rowOf("r-bread"), 0).data(AllRecipesModel::IsSelectedRole).toBool(), true);
        QCOMPARE(all->index(rowOf("r-aaa"), 0).data(AllRecipesModel::IsSelectedRole).toBool(), false);
        QCOMPARE(all->index(rowOf("r-chicken"), 0).data(AllRecipesModel::IsSelectedRole).toBool(), true);
        // Done has to turn the marks into entries by recipe as well: the bread is added behind the
        // chicken and the duck, and "Aaa" is not.
        run(QStringLiteral("done"));
        QCOMPARE(entryIds(manager->cookbook.getProductGroupById(QStringLiteral("g-meat"))),
                 (QStringList{"r-chicken", "r-duck", "r-bread"}));
    }

    // The cookbook is reloaded (all groups are new objects) while the
    // favourites are being chosen: done writes into the new favourites.
    void cookbookReloadedWhileChoosing()
    {
        run(QStringLiteral("enter edit tap:r-apple"));
        // Filling again replaces the favourites with a new object holding the bread and the duck.
        // A pointer kept since the editor was opened would refer to the old one, so the group must
        // be looked up again on done.
        fill(manager->cookbook);
        emit manager->cookbookChanged();
        run(QStringLiteral("done"));
        QCOMPARE(controller->getStatus(), CookbookViewController::ShowFavorites);
        QCOMPARE(entryIds(manager->cookbook.getFavoritesGroup()), (QStringList{"r-bread", "r-duck", "r-apple"}));
    }

    void sortEntriesThenBack()
    {
        // Picks the duck and drops it at the chicken's place. Unlike the marks of the other
        // editor, a move changes the order in the cookbook right away.
        run(QStringLiteral("enter tab:1 tap:g-meat edit sort tap:r-duck tap:r-chicken"));
        ProductGroup* meat = manager->cookbook.getProductGroupById(QStringLiteral("g-meat"));
        QCOMPARE(entryIds(meat), (QStringList{"r-duck", "r-chicken"}));
        // A completed move ends the selection, so the next tap picks a new recipe instead of
        // moving the duck again.
        QCOMPARE(controller->getSelectedItemId(), QString());
        // Back does not undo the move. It returns to the group's editor, for which the group
        // itself becomes the selected item again.
        run(QStringLiteral("back"));
        QCOMPARE(controller->getStatus(), CookbookViewController::ShowEditGroupEntries);
        QCOMPARE(controller->getSelectedItemId(), QStringLiteral("g-meat"));
    }

    void sortGroupsDoneSaves()
    {
        run(QStringLiteral("enter tab:1 edit sort tap:g-meat tap:g-bakery"));
        // The cookbook's own list begins with the favourites, which the page does not show. A move
        // by shown rows alone would be off by one here.
        QCOMPARE(groupIds(manager->cookbook), (QStringList{Cookbook::favoritesID, "g-meat", "g-bakery"}));
        // The new order is in memory but not yet saved; done is what writes it, and only once.
        QVERIFY(!manager->log.contains(QStringLiteral("save")));
        run(QStringLiteral("done"));
        QCOMPARE(manager->log.count(QStringLiteral("save")), 1);
        QCOMPARE(controller->getStatus(), CookbookViewController::ShowProductGroups);
        QCOMPARE(shownIds(), (QStringList{"g-meat", "g-bakery"}));
    }

    void moveWithUnknownIdKeepsOrder()
    {
        run(QStringLiteral("enter tab:1 tap:g-meat edit sort tap:r-duck"));
        // The first tap has picked the duck. The second names a recipe that does not exist, with a
        // row beyond the two entries. The move must be dropped as a whole: the order stays and the
        // selection is cleared.
        emit controller->itemClicked(QStringLiteral("r-nowhere"), 5);
        QCOMPARE(entryIds(manager->cookbook.getProductGroupById(QStringLiteral("g-meat"))),
                 (QStringList{"r-chicken", "r-duck"}));
        QCOMPARE(controller->getSelectedItemId(), QString());
    }

    // The same test runs for a group and a recipe, since both go through the same rename and
    // delete buttons. The flag decides where the result is looked up.
    void renameAndDelete_data()
    {
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isRecipe");

        QTest::newRow("group") << "enter tab:1 edit tap:g-bakery" << "g-bakery" << "Bakery" << false;
        QTest::newRow("recipe") << "enter tab:2 edit tap:r-duck" << "r-duck" << "Duck" << true;
    }

    void renameAndDelete()
    {
        QFETCH(QString, actions);
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(bool, isRecipe);

        run(actions);
        // Kept for the comparison after the rename, because it differs by row: 11 for the group,
        // 12 for the recipe.
        const auto status = controller->getStatus();
        QCOMPARE(controller->getSelectedItemName(), name);
        // Looks the item up by id on each call, so it reads the cookbook's present state and holds
        // no pointer across a change.
        auto nameNow = [&] {
            return isRecipe ? manager->cookbook.getRecipeById(id)->getName()
                            : manager->cookbook.getProductGroupById(id)->getName();
        };
        manager->log.clear();
        run(QStringLiteral("rename"));
        QCOMPARE(nameNow(), QStringLiteral("Cakes and tarts"));
        // The rename is saved before it is announced, and the selection is cleared last.
        QCOMPARE(manager->log, (QStringList{"save", "changed", "sel"}));
        QCOMPARE(controller->getStatus(), status);
        QCOMPARE(controller->property("controlAreaState").toString(), QStringLiteral("EditAllItems"));
        QCOMPARE(controller->getSelectedItemName(), QString()); // the selection is empty now

        // The rename has emptied the selection, so the item must be tapped again or the delete
        // would have nothing to act on.
        emit controller->itemClicked(id, rowOf(id));
        manager->log.clear();
        run(QStringLiteral("delete"));
        QCOMPARE(manager->log, (QStringList{"save", "changed"}));
        QVERIFY(isRecipe ? !manager->cookbook.getRecipeById(id) : !manager->cookbook.getProductGroupById(id));
        // After a deletion the selected id stays, in contrast to the rename, which is why no "sel"
        // is logged above. Name and picture are looked up through that id and come out empty, so
        // the getters must cope with an id that no longer exists.
        QCOMPARE(controller->getSelectedItemId(), id);
        QCOMPARE(controller->getSelectedItemName(), QString());
        QCOMPARE(controller->getSelectedItemImageId(), QString());
        QVERIFY(!shownIds().contains(id));
        if (isRecipe) // its entries went with it
            QVERIFY(!entryIds(manager->cookbook.getProductGroupById(QStringLiteral("g-meat"))).contains(id));
    }

    // A new group needs no selection, just the open editor, and the editor stays open afterwards.
    // An empty picture address is a valid choice and means no picture.
    void createGroup()
    {
        run(QStringLiteral("enter tab:1 edit"));
        manager->log.clear();
        emit controller->createProductGroupClicked(QStringLiteral("  Fish   dishes "), QString());
        // The other way round from renaming: the cookbook announces the new group first and the
        // save follows.
        QCOMPARE(manager->log, (QStringList{"changed", "save"}));
        // New groups go to the end. Blanks at both ends are removed and runs of them inside become
        // one.
        QCOMPARE(manager->cookbook.getAllProductGroups().last()->getName(), QStringLiteral("Fish dishes"));
        QVERIFY(!manager->cookbook.getAllProductGroups().last()->getID().isEmpty());
        QCOMPARE(controller->getStatus(), CookbookViewController::ShowEditAllGroups);
        QCOMPARE(shownIds().size(), 3);
    }

    // At most 199 groups in all, the favourites included; the favourites
    // take their place before a new group of the user's.
    void groupLimit_data()
    {
        QTest::addColumn<int>("userGroups");
        QTest::addColumn<bool>("withFavorites");
        QTest::addColumn<bool>("accepted");

        // The rows count the user's groups from the limit. With two places left, the favourites
        // and the new group fit exactly, whether the favourites exist or are made on the way. With
        // one left, the favourites take it and the new group is refused.
        const int maxGroups = Cookbook::maxProductGroups;
        QTest::newRow("room left") << 100 << true << true;
        QTest::newRow("last place, favourites present") << maxGroups - 2 << true << true;
        QTest::newRow("last place, favourites made on the way") << maxGroups - 2 << false << true;
        QTest::newRow("one place, taken by the favourites") << maxGroups - 1 << false << false;
        QTest::newRow("full, favourites present") << maxGroups - 1 << true << false;
        QTest::newRow("full of user groups") << maxGroups << false << false;
    }

    void groupLimit()
    {
        QFETCH(int, userGroups);
        QFETCH(bool, withFavorites);
        QFETCH(bool, accepted);

        Cookbook& book = manager->cookbook;
        // Starts from an empty cookbook, since the fixture's own groups would count towards the
        // limit.
        book.clear();
        for (int i = 0; i < userGroups; ++i)
            group(book, QStringLiteral("g-%1").arg(i), QStringLiteral("Group %1").arg(i), {});
        // The call is made for its effect: asking for the favourites creates them if they are
        // missing.
        if (withFavorites)
            book.getFavoritesGroup();
        manager->log.clear();
        emit controller->createProductGroupClicked(QStringLiteral("New"), QString());
        QCOMPARE(book.getProductGroupByName(QStringLiteral("New")) != nullptr, accepted);
        QCOMPARE(manager->log.contains(QStringLiteral("save")), accepted);
        // The favourites are listed afterwards in every row but the one with the user's groups at
        // the limit, where not even they find a place. A refused new group can therefore still
        // leave the cookbook one group larger.
        const bool favoritesListed = userGroups < Cookbook::maxProductGroups;
        QCOMPARE(book.getProductGroupById(Cookbook::favoritesID) != nullptr, favoritesListed);
        // With one place left and no favourites, this gives the user's groups plus 1 plus 0, which
        // is exactly the limit.
        QCOMPARE(book.getAllProductGroups().size(), userGroups + (favoritesListed ? 1 : 0) + (accepted ? 1 : 0));
        QVERIFY(book.getAllProductGroups().size() <= Cookbook::maxProductGroups);
        QCOMPARE(controller->getSelectedItemId(), QString());
    }

    // Picture addresses from QML: the cache by id, or a file of the import
    // folder; nothing outside it, also not through "..", a link or a URL.
    void pictureAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("taken");

        QTest::newRow("cache") << "cache" << true;
        QTest::newRow("import folder file url") << "file:usb/pics/fish.png" << true;
        QTest::newRow("import folder path") << "usb/pics/fish.png" << true;
        QTest::newRow("outside") << "outside/secret.png" << false;
        QTest::newRow("outside file url") << "file:outside/secret.png" << false;
        // This one begins with the import folder's name and leaves it only once the dots are
        // resolved. The link below does the same through the file system, and "usb2" merely shares
        // the first letters. Comparing the beginnings of paths as text would let all three
        // through.
        QTest::newRow("dot dot") << "usb/pics/../../outside/secret.png" << false;
        QTest::newRow("link out of the folder") << "usb/link.png" << false;
        QTest::newRow("folder name prefix") << "usb2/fish.png" << false;
        QTest::newRow("unknown cache id") << "image://cookbook/none" << false;
        QTest::newRow("empty") << "" << false;
    }

    // Builds a small tree with the same picture inside and outside the import folder. Each refused
    // file is thus a readable image, and its place is the one reason to refuse it.
    void pictureAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, taken);

        TestWorkDir work;
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(QDir().mkpath(QStringLiteral("usb/pics")) && QDir().mkpath(QStringLiteral("outside"))
                && QDir().mkpath(QStringLiteral("usb2")));
        QVERIFY(picture.save(QStringLiteral("usb/pics/fish.png")));
        QVERIFY(picture.save(QStringLiteral("outside/secret.png")));
        QVERIFY(picture.save(QStringLiteral("usb2/fish.png")));
        // The target is given as a full path, so the link works no matter which folder it is read
        // from.
        QVERIFY(QFile::link(work.filePath(QStringLiteral("outside/secret.png")), QStringLiteral("usb/link.png")));
        // The controller gets its import folder on construction, so the folder is set first and
        // the one from init() is then replaced.
        importFolder = work.filePath(QStringLiteral("usb"));
        make();

        // The table holds short forms because the work folder is known only at run time: "cache"
        // becomes the address of the cached picture, "file:" paths become proper file URLs, and
        // other paths are made absolute. The empty one and the unknown cache id go through
        // unchanged.
        QString url = address;
        auto cached = QSharedPointer<RecipeImage>::create();
        cached->setImage(picture);
        CookbookImageManager::get().addImage(cached);
        if (address == QLatin1String("cache"))
            url = CookbookImageManager::urlPrefix + cached->getID();
        else if (address.startsWith(QLatin1String("file:")))
            url = QUrl::fromLocalFile(work.filePath(address.mid(5))).toString();
        else if (!address.isEmpty() && !address.startsWith(QLatin1String("image:")))
            url = work.filePath(address);

        run(QStringLiteral("enter tab:1 edit"));
        emit controller->createProductGroupClicked(QStringLiteral("Fish"), url);
        const ProductGroup* fish = manager->cookbook.getProductGroupByName(QStringLiteral("Fish"));
        // The group is created in every row: a refused address costs the picture, not the group.
        QVERIFY(fish);
        QCOMPARE(fish->hasImage(), taken);
        // The cached picture itself is shared with the group. Comparing the pointers shows that no
        // copy was made.
        if (address == QLatin1String("cache"))
            QCOMPARE(fish->getImage(), cached);
        else if (taken)
            QCOMPARE(fish->getImage()->getName(), QStringLiteral("fish.png"));
        // The member outlives this row, so it is put back for the controllers of later rows and
        // tests.
        importFolder = QStringLiteral("usb");
    }

    void cookbookFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("passed");

        QTest::newRow("plain") << "Bakery.db" << true;
        // Blanks around a name are allowed and reach the manager untouched; the expected entries
        // contain the name exactly as given.
        QTest::newRow("blanks") << " Summer menu.db " << true;
        QTest::newRow("protected") << "Bakery.db.pb" << true;
        QTest::newRow("path") << "../etc/passwd" << false;
        QTest::newRow("absolute") << "/tmp/x.db" << false;
        QTest::newRow("hidden") << ".x.db" << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("empty") << "  " << false;
        // 303 characters with the ending, above the 255 that common file systems allow for one
        // name.
        QTest::newRow("longer than the file system takes") << QString(300, 'x') + ".db" << false;
    }

    // Selecting, creating and deleting must apply the same check. A name that fails leaves no
    // trace in the log, which means the manager was never called.
    void cookbookFileNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, passed);

        emit controller->cookbookSelected(name);
        emit controller->cookbookCreated(name);
        emit controller->cookbookDeleted(name);
        const QStringList expected = passed ? QStringList{"select:" + name, "create:" + name, "delete:" + name}
                                            : QStringList();
        QCOMPARE(manager->log, expected);
    }

    void searchAndPictureLists()
    {
        QSignalSpy search(controller.get(), &CookbookViewController::searchFilterChanged);
        controller->setProperty("searchFilter", QStringLiteral("CHICK"));
        // Setting the same text again must not signal, so the count is one after two calls.
        controller->setProperty("searchFilter", QStringLiteral("CHICK"));
        QCOMPARE(search.count(), 1);
        auto* filter = qobject_cast<QAbstractItemModel*>(controller->getFilterModel());
        QCOMPARE(filter->rowCount(), 1);
        QCOMPARE(filter->index(0, 0).data(Qt::UserRole).toString(), QStringLiteral("Chicken"));

        QSignalSpy images(controller.get(), &CookbookViewController::imagesModelChanged);
        // Kept to show at the end that returning to the cookbook's pictures brings back this very
        // object, while the USB pictures come in a model of another class.
        QObject* cacheList = controller->getImagesModel();
        controller->loadCookbookImages();
        // Loading is announced even though the same list was in place before the call.
        QCOMPARE(images.count(), 1);
        controller->loadUsbImages();
        QCOMPARE(images.count(), 2);
        QVERIFY(qobject_cast<FileListModel*>(controller->getImagesModel()));
        controller->loadCookbookImages();
        QCOMPARE(controller->getImagesModel(), cacheList);
    }

    void recipeSelectedReachesTheManager()
    {
        // The signal has the same name on both objects; the spy sits on the manager's, so it
        // counts what has actually been passed on.
        QSignalSpy cook(manager.get(), &CookbookManager::recipeSelected);
        emit controller->recipeSelected(QStringLiteral("r-duck"));
        QCOMPARE(cook.count(), 1);
        QCOMPARE(cook.at(0).at(0).toString(), QStringLiteral("r-duck"));
    }

    void modelIds()
    {
        run(QStringLiteral("enter"));
        manager->cookbook.addModelId(QStringLiteral("m-2"));
        // Makes m-1 the current model id. The list of recipes checked further down marks its
        // current recipe by this choice.
        emit controller->modelIdSelected(QStringLiteral("m-1"));
        manager->log.clear();
        emit controller->modelIdAssigned(QStringLiteral("m-1"), QStringLiteral("r-duck"));
        QCOMPARE(manager->cookbook.getRecipeByModelId(QStringLiteral("m-1"))->getID(), QStringLiteral("r-duck"));
        QCOMPARE(manager->log, QStringList{"changed"}); // not saved yet
        auto* ids = qobject_cast<QAbstractItemModel*>(controller->getModelIdModel());
        QCOMPARE(ids->rowCount(), 2);
        // Row 0 is m-1, and its role holds the name of the assigned recipe instead of the id.
        QCOMPARE(ids->index(0, 0).data(Qt::UserRole + 2).toString(), QStringLiteral("Duck"));
        auto* recipes = qobject_cast<QAbstractItemModel*>(controller->getModelIdRecipesModel());
        QCOMPARE(recipes->index(3, 0).data(Qt::UserRole + 4).toBool(), true); // Duck, the current one
        // A recipe that does not exist must not be stored: the model id stays known but has no
        // recipe.
        emit controller->modelIdAssigned(QStringLiteral("m-2"), QStringLiteral("r-nowhere"));
        QVERIFY(manager->cookbook.hasModelId(QStringLiteral("m-2")));
        QVERIFY(!manager->cookbook.getRecipeByModelId(QStringLiteral("m-2")));
        manager->log.clear();
        emit controller->saveModelsRequested();
        // The assignments reach the disk on this request alone, and they are announced before they
        // are saved.
        QCOMPARE(manager->log, (QStringList{"changed", "save"}));
    }
};

// No window or QML is needed here: QImage can be used without a GUI application. The moc output
// follows because the Q_OBJECT class is defined in this .cpp file.
KAVREL_TEST_GUILESS_MAIN(TestCookbookScreen)
#include "tst_cookbookscreen.moc"
