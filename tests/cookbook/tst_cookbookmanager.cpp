// The cookbook manager and its start-up update, run in a temporary working
// folder: the folders, files and setting after each scenario.

#include "CookbookFixture.h"
#include "StateWait.h"
#include "SqliteShell.h"
#include "StderrCapture.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"

#include "cookbook/CookbookFiles.h"
#include "cookbook/CookbookManagerImplementation.h"
#include "cookbook/CookbookSaveReporter.h"
#include "cookbook/ProductGroup.h"
#include "cookbook/RecipeImage.h"
#include "core/AsyncTask.h"
#include "core/NotificationManager.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>

using namespace CookbookFixture;

// Drives a cookbook manager through starts, saves, selections, creations, deletions, merges and
// updates, and compares what is left on disk and in memory with what is expected. A scenario table
// covers the plain cases; the separate tests cover timing, failing writes and limits. In most
// tests files are laid out in a temporary folder first, then a Rig is built on them, init is
// called and settle waits for the background work before anything is compared. To get a fixed
// order, several tests block the manager's background thread with a semaphore, queue work behind
// it and then release it.
class TestCookbookManager : public QObject
{
    Q_OBJECT
private slots:
    void scenarios_data();
    void scenarios();
    void saveWritesACopyInTheBackground();
    void failedSaveKeepsTheFile();
    void saveWithoutBackgroundThreadFails();
    void groupsAndFavorites();
    void fileWorkQueuesBehindARunningSave();
    // Qt Test runs the slot with the _data ending first and then calls the slot of the same name
    // without it once per row. Renaming one of the pair without the other leaves the test without
    // its rows.
    void savesFasterThanTheDiskKeepOneWaiting_data();
    void savesFasterThanTheDiskKeepOneWaiting();
    void updateIsReadOffTheGuiThreadAndSetAside();
    void mergeThatCannotBeStoredIsSetAside();
    void changesWithoutRoomInTheCookbookReadAreKeptAside_data();
    void changesWithoutRoomInTheCookbookReadAreKeptAside();
};

// setup: "path=recipes" files made before the start ("!" a file that is no
// cookbook; files under "updates/" get rising modification times in list
// order). actions: init, save (asyncSave), add:<recipe> (in memory only),
// select:, create:, delete:, merge: with their argument; the outcomes of the
// last four are noted as 1/0 (a refused name, or the outcome reported once
// the work on the background thread is done). The test waits for init and
// those four, not for saves. Between hold and release the background thread
// is busy (a slow disk): nothing is waited for and no outcome noted.
void TestCookbookManager::scenarios_data()
{
    // The values streamed into a row have to follow the order of these columns, while QFETCH finds
    // them by name and type. In results there is one digit per noted action, so a row with three
    // selections expects three digits.
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("results");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("expectedSetting");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("signalLog");

    const QStringList init{"init"};
    // Used both as the files before the start and as the files expected afterwards. A row that
    // passes it twice therefore states that its actions left the folder as it was.
    const QStringList soup{"cookbook/cookbook.db=Soup"};

    // Start-up.
    QTest::newRow("first start: setting, empty stored cookbook, first save in the working folder")
        << QStringList() << "" << QStringList{"init", "save"} << ""
        << QStringList{"cookbook/cookbook.db=", "cookbooks/cookbook.db="} << "cookbook.db" << "" << "UCC";
    // Saved where the next start reads it: the working copy of the cookbook
    // the setting names.
    QTest::newRow("start with a setting of a cookbook not stored: the first save in its working copy")
        << QStringList() << "Bakery.db" << QStringList{"init", "add:Cake", "save"} << ""
        << QStringList{"cookbook/Bakery.db=Cake", "cookbooks/Bakery.db="} << "Bakery.db" << "Cake" << "UCC";
    // The two copies differ on purpose: the current recipes being Soup and not Old shows which one
    // was read. The signal log tells the same, a lone C here against CUC in the next row, where
    // the stored copy has to be brought in.
    QTest::newRow("start with the working copy: loaded, nothing copied")
        << QStringList{"cookbook/cookbook.db=Soup", "cookbooks/cookbook.db=Old"} << "cookbook.db" << init << ""
        << QStringList{"cookbook/cookbook.db=Soup", "cookbooks/cookbook.db=Old"} << "cookbook.db" << "Soup" << "C";
    QTest::newRow("start with the stored copy only: copied in and loaded")
        << QStringList{"cookbooks/Bakery.db=Bread"} << "Bakery.db" << init << ""
        << QStringList{"cookbook/Bakery.db=Bread", "cookbooks/Bakery.db=Bread"} << "Bakery.db" << "Bread" << "CUC";
    // The temporary file counts because cookbook/cookbook.db itself is absent. It takes the
    // target's name and wins over the stored Old. Two rows further down the target exists as well,
    // and there the .tmp file stays where it is and its Cake is not loaded.
    QTest::newRow("complete save left as .tmp with its target gone: recovered")
        << QStringList{"cookbook/cookbook.db.tmp=Soup", "cookbooks/cookbook.db=Old"} << "cookbook.db" << init << ""
        << QStringList{"cookbook/cookbook.db=Soup", "cookbooks/cookbook.db=Old"} << "cookbook.db" << "Soup" << "C";
    // Same start as the row above except that the .tmp file is no cookbook. It must not take the
    // target's name, so Old is copied in from the storage folder, and the .tmp file is gone from
    // the expected list.
    QTest::newRow("broken .tmp with its target gone: never read, stored copy used")
        << QStringList{"cookbook/cookbook.db.tmp=!", "cookbooks/cookbook.db=Old"} << "cookbook.db" << init << ""
        << QStringList{"cookbook/cookbook.db=Old", "cookbooks/cookbook.db=Old"} << "cookbook.db" << "Old" << "CUC";
    QTest::newRow(".tmp beside its target: ignored")
        << QStringList{"cookbook/cookbook.db=Soup", "cookbook/cookbook.db.tmp=Cake"} << "cookbook.db" << init << ""
        << QStringList{"cookbook/cookbook.db=Soup", "cookbook/cookbook.db.tmp=Cake"} << "cookbook.db" << "Soup" << "C";
    // The broken file ends up under a time-stamped name in the storage folder instead of being
    // overwritten, so its bytes remain available. The stamp differs from run to run, which is why
    // expected names carry <ts> in its place. The save at the end shows that the working copy can
    // be written again.
    QTest::newRow("unreadable working copy: kept aside, stored copy used")
        << QStringList{"cookbook/cookbook.db=!", "cookbooks/cookbook.db=Old"} << "cookbook.db" << QStringList{"init", "save"} << ""
        << QStringList{"cookbook/cookbook.db=Old", "cookbooks/cookbook-<ts>.db=!", "cookbooks/cookbook.db=Old"}
        << "cookbook.db" << "Old" << "CUCC";
    // Seen from the cookbook folder this path leads to cookbooks/Bakery.db, which does exist. A
    // start that merely tested for the file would load Bread, so the row proves that the form of
    // the name decides. The setting is rewritten to cookbook.db as well.
    QTest::newRow("setting that is not a bare name: the default cookbook")
        << QStringList{"cookbooks/Bakery.db=Bread"} << "../cookbooks/Bakery.db" << init << ""
        << QStringList{"cookbooks/Bakery.db=Bread", "cookbooks/cookbook.db="} << "cookbook.db" << "" << "UC";

    // Selection.
    QTest::newRow("select: working copy goes back, stored file comes in")
        << QStringList{"cookbook/cookbook.db=Soup", "cookbooks/cookbook.db=Old", "cookbooks/Bakery.db=Bread"} << "cookbook.db"
        << QStringList{"init", "select:Bakery.db"} << "1"
        << QStringList{"cookbook/Bakery.db=Bread", "cookbooks/Bakery.db=Bread", "cookbooks/cookbook.db=Soup"}
        << "Bakery.db" << "Bread" << "CCUC";
    // Crumbs is a working copy of a cookbook that is not the current one. Bringing in the stored
    // Bakery.db would overwrite it, so it goes to the storage folder under a stamped name first.
    QTest::newRow("select: a left-over working copy is kept as a backup")
        << QStringList{"cookbook/cookbook.db=Soup", "cookbook/Bakery.db=Crumbs", "cookbooks/Bakery.db=Bread"} << "cookbook.db"
        << QStringList{"init", "select:Bakery.db"} << "1"
        << QStringList{"cookbook/Bakery.db=Bread", "cookbooks/Bakery-<ts>.db=Crumbs", "cookbooks/Bakery.db=Bread",
                       "cookbooks/cookbook.db=Soup"}
        << "Bakery.db" << "Bread" << "CCUC";
    // The save is queued before the selection, so Fresh has to be in the working copy by the time
    // that file goes back to the storage folder. The log is one C longer than in the plain
    // selection, CCCUC against CCUC, and the additional one comes from the save.
    QTest::newRow("select: a save still running lands before the file moves")
        << QStringList{"cookbook/cookbook.db=Soup", "cookbooks/Bakery.db=Bread"} << "cookbook.db"
        << QStringList{"init", "add:Fresh", "save", "select:Bakery.db"} << "1"
        << QStringList{"cookbook/Bakery.db=Bread", "cookbooks/Bakery.db=Bread", "cookbooks/cookbook.db=Fresh,Soup"}
        << "Bakery.db" << "Bread" << "CCCUC";
    // The digits read 1, 0, 0: selecting the cookbook that is already current counts as done,
    // while the empty name and the name of three blanks are refused. None of the three adds to the
    // signal log.
    QTest::newRow("select: the selected or an empty name changes nothing")
        << soup << "cookbook.db" << QStringList{"init", "select:cookbook.db", "select:", "select:   "} << "100"
        << soup << "cookbook.db" << "Soup" << "C";
    // An unknown name does not switch cookbooks. Soup is written to cookbooks/Pastry.db, but the
    // setting and the working copy stay with cookbook.db, and still the outcome noted is 1.
    QTest::newRow("select: a name not stored stores the current cookbook under it")
        << soup << "cookbook.db" << QStringList{"init", "select:Pastry.db"} << "1"
        << QStringList{"cookbook/cookbook.db=Soup", "cookbooks/Pastry.db=Soup"} << "cookbook.db" << "Soup" << "CUC";
    QTest::newRow("select: an unreadable stored file changes nothing")
        << QStringList{"cookbook/cookbook.db=Soup", "cookbooks/Bad.db=!"} << "cookbook.db"
        << QStringList{"init", "select:Bad.db"} << "0"
        << QStringList{"cookbook/cookbook.db=Soup", "cookbooks/Bad.db=!"} << "cookbook.db" << "Soup" << "C";

    // Creation and deletion.
    QTest::newRow("create: blanks simplified, .db added, selected")
        << QStringList{"cookbook/cookbook.db=Soup", "cookbooks/cookbook.db=Old"} << "cookbook.db"
        << QStringList{"init", "create:  My   Book "} << "1"
        << QStringList{"cookbook/My Book.db=", "cookbooks/My Book.db=", "cookbooks/cookbook.db=Soup"}
        << "My Book.db" << "" << "CCUC";
    // "Book.DB" does not end in ".db" when letter case counts, so the ending is added and the file
    // becomes Book.DB.db. A test that ignored case would leave the name as it was typed.
    QTest::newRow("create: the ending test counts letter case")
        << soup << "cookbook.db" << QStringList{"init", "create:Book.DB"} << "1"
        << QStringList{"cookbook/Book.DB.db=", "cookbooks/Book.DB.db=", "cookbooks/cookbook.db=Soup"}
        << "Book.DB.db" << "" << "CCUC";
    // The two refusals cover different places. Bakery.db is taken in the storage folder, whereas
    // cookbook.db exists here merely as the working copy, and that is enough to block the name.
    QTest::newRow("create: an existing name is refused")
        << QStringList{"cookbook/cookbook.db=Soup", "cookbooks/Bakery.db=Bread"} << "cookbook.db"
        << QStringList{"init", "create:Bakery", "create:cookbook.db"} << "00"
        << QStringList{"cookbook/cookbook.db=Soup", "cookbooks/Bakery.db=Bread"} << "cookbook.db" << "Soup" << "C";
    // The first name has 300 characters before any ending is added. The second is 252 + 3 = 255
    // characters long, the usual limit for one file name on Linux file systems, which leaves no
    // room for the .tmp ending that a save puts behind the name of its target.
    QTest::newRow("create: a name longer than the file system takes is refused")
        << soup << "cookbook.db" << QStringList{"init", "create:" + QString(300, 'x'), "select:" + QString(252, 'y') + ".db"} << "00"
        << soup << "cookbook.db" << "Soup" << "C";
    // Deleting Missing.db also gives 1: a file that is not there needs no removal and is no error.
    // The .tmp file beside Bakery.db has to go too, since a start may recover a .tmp file whose
    // target is gone and would bring the deleted recipes back.
    QTest::newRow("delete another cookbook: its files and left-over go, nothing else")
        << QStringList{"cookbook/cookbook.db=Soup", "cookbooks/Bakery.db=Bread", "cookbooks/Bakery.db.tmp=Bread"} << "cookbook.db"
        << QStringList{"init", "delete:Bakery.db", "delete:Missing.db"} << "11"
        << soup << "cookbook.db" << "Soup" << "C";
    // Pastry.db is stored as well, so the row shows that the fallback is cookbook.db by name and
    // not just some remaining cookbook. Bakery.db has to leave both folders, or the next start
    // could find it again.
    QTest::newRow("delete the current cookbook: the stored cookbook.db takes over")
        << QStringList{"cookbook/Bakery.db=Bread", "cookbooks/Bakery.db=Bread", "cookbooks/cookbook.db=Soup",
                       "cookbooks/Pastry.db=Cake"} << "Bakery.db"
        << QStringList{"init", "delete:Bakery.db", "save"} << "1"
        << QStringList{"cookbook/cookbook.db=Soup", "cookbooks/Pastry.db=Cake", "cookbooks/cookbook.db=Soup"}
        << "cookbook.db" << "Soup" << "CCUCC";
    // Here the fallback is the very cookbook being deleted. It must start out empty in both
    // folders; a copy left in either one would bring Soup back. Pastry.db is left alone and not
    // selected in its stead.
    QTest::newRow("delete the current cookbook.db: a fresh one, the deleted recipes stay gone")
        << QStringList{"cookbook/cookbook.db=Soup", "cookbooks/cookbook.db=Soup", "cookbooks/Pastry.db=Cake"} << "cookbook.db"
        << QStringList{"init", "delete:cookbook.db", "save"} << "1"
        << QStringList{"cookbook/cookbook.db=", "cookbooks/Pastry.db=Cake", "cookbooks/cookbook.db="}
        << "cookbook.db" << "" << "CCUCC";
    // Made while the cookbook is read or the fallback is brought in, answered
    // and shown as done: kept.
    QTest::newRow("start: a change made while the working copy is read joins it")
        << soup << "cookbook.db" << QStringList{"hold", "init", "add:Cake", "save", "release"} << ""
        << QStringList{"cookbook/cookbook.db=Cake,Soup"} << "cookbook.db" << "Cake,Soup" << "CC";
    // The hold comes before init, so Cake is added while Bread has not been read yet. The working
    // copy must end with both, and the stored file must keep Bread alone, because what was made
    // meanwhile belongs to the working copy.
    QTest::newRow("start: a change made while the stored file is brought in joins it")
        << QStringList{"cookbooks/Bakery.db=Bread"} << "Bakery.db" << QStringList{"hold", "init", "add:Cake", "save", "release"}
        << "" << QStringList{"cookbook/Bakery.db=Bread,Cake", "cookbooks/Bakery.db=Bread"} << "Bakery.db" << "Bread,Cake"
        << "CCUC";
    // No digit is expected although a deletion is asked for, since outcomes are not noted between
    // hold and release. Cake was added after the deletion was asked, so it survives, while Soup
    // was there before and goes. The stored cookbook.db is the fresh empty one, without Cake.
    QTest::newRow("delete the current cookbook.db: a change made meanwhile joins the fresh one")
        << QStringList{"cookbook/cookbook.db=Soup", "cookbooks/cookbook.db=Soup"} << "cookbook.db"
        << QStringList{"init", "hold", "delete:cookbook.db", "add:Cake", "save", "release"} << ""
        << QStringList{"cookbook/cookbook.db=Cake", "cookbooks/cookbook.db="} << "cookbook.db" << "Cake" << "CCCUC";
    // Nine actions, nine refusals. secret.db is placed outside both cookbook folders so that
    // "../secret.db" leads to a real file, and "../cookbook/cookbook.db" leads to the working copy
    // in use. A path that got through would show up in the file list or in the current recipes.
    QTest::newRow("names that are not bare file names are refused")
        << QStringList{"cookbook/cookbook.db=Soup", "cookbooks/Bakery.db=Bread", "secret.db=Cake"} << "cookbook.db"
        << QStringList{"init", "select:../secret.db", "select:.hidden.db", "select:sub/Bakery.db", "create:../secret",
                       "create:sub/x", "create:.x", "delete:../secret.db", "delete:../cookbook/cookbook.db", "delete:."}
        << "000000000"
        << QStringList{"cookbook/cookbook.db=Soup", "cookbooks/Bakery.db=Bread", "secret.db=Cake"} << "cookbook.db" << "Soup" << "C";

    // Merge.
    QTest::newRow("merge: recipes added and saved; a missing file changes nothing")
        << QStringList{"cookbook/cookbook.db=Soup", "usb/Extra.db=Cake"} << "cookbook.db"
        << QStringList{"init", "merge:usb/Extra.db", "merge:usb/Missing.db"} << "10"
        << QStringList{"cookbook/cookbook.db=Cake,Soup", "usb/Extra.db=Cake"} << "cookbook.db" << "Cake,Soup" << "CCC";

    // Updates at start.
    QTest::newRow("update: replacement of another cookbook, old stored file kept")
        << QStringList{"cookbook/cookbook.db=Soup", "cookbooks/Bakery.db=Bread", "updates/cookbook/Bakery.db=NewBread"}
        << "cookbook.db" << init << ""
        << QStringList{"cookbook/Bakery.db=NewBread", "cookbooks/Bakery-<ts>.db=Bread", "cookbooks/Bakery.db=NewBread",
                       "cookbooks/cookbook.db=Soup"}
        << "Bakery.db" << "NewBread" << "CCUCUC";
    // Both older states are kept: Old from the storage folder and Soup from the working copy,
    // which differed from it. The two backups belong to the same cookbook name, so their stamped
    // names must not collide, or one of them would be lost.
    QTest::newRow("update: replacement of the selected cookbook becomes current")
        << QStringList{"cookbook/cookbook.db=Soup", "cookbooks/cookbook.db=Old", "updates/cookbook/cookbook.db=NewSoup"}
        << "cookbook.db" << QStringList{"init", "save"} << ""
        << QStringList{"cookbook/cookbook.db=NewSoup", "cookbooks/cookbook-<ts>.db=Old", "cookbooks/cookbook-<ts>.db=Soup",
                       "cookbooks/cookbook.db=NewSoup"}
        << "cookbook.db" << "NewSoup" << "CCUCC";
    // With no setting the start first creates an empty stored cookbook.db, and the update then
    // replaces it. That is why an empty backup appears although the user had no cookbook before.
    QTest::newRow("update: replacement at the first start")
        << QStringList{"updates/cookbook/cookbook.db=Soup"} << "" << init << ""
        << QStringList{"cookbook/cookbook.db=Soup", "cookbooks/cookbook-<ts>.db=", "cookbooks/cookbook.db=Soup"}
        << "cookbook.db" << "Soup" << "UCCUC";
    // The file on disk has two blanks in its name and the cookbook made from it has one. The
    // update has to open the file under the name as found and simplify it for the target alone;
    // looking for the simplified name would find nothing.
    QTest::newRow("update: a file name with runs of blanks is read under its own name")
        << QStringList{"cookbook/cookbook.db=Soup", "updates/cookbook/My  Book.db=Bread"} << "cookbook.db" << init << ""
        << QStringList{"cookbook/My Book.db=Bread", "cookbooks/My Book.db=Bread", "cookbooks/cookbook.db=Soup"}
        << "My Book.db" << "Bread" << "CCUCUC";
    // The backup holds Soup, the current cookbook before the merge, and not the stored Old. A
    // merge changes the working copy, so the stored file keeps its content and the backup stands
    // beside it.
    QTest::newRow("update: MERGE_ file merged into the current cookbook, state before kept")
        << QStringList{"cookbook/cookbook.db=Soup", "cookbooks/cookbook.db=Old", "updates/cookbook/MERGE_Extra.db=Cake"}
        << "cookbook.db" << init << ""
        << QStringList{"cookbook/cookbook.db=Cake,Soup", "cookbooks/cookbook-<ts>.db=Soup", "cookbooks/cookbook.db=Old"}
        << "cookbook.db" << "Cake,Soup" << "CCUC";
    QTest::newRow("update: MERGE_ file at the first start")
        << QStringList{"updates/cookbook/MERGE_Extra.db=Cake"} << "" << init << ""
        << QStringList{"cookbook/cookbook.db=Cake", "cookbooks/cookbook.db="} << "cookbook.db" << "Cake" << "UCCUC";
    // The prefix test counts letter case, so this file replaces instead of merging. As no
    // merge_extra.db exists yet, it becomes a new cookbook of that name and is selected, and Soup
    // goes back to the storage folder without a backup.
    QTest::newRow("update: lower-case merge_ is a replacement")
        << QStringList{"cookbook/cookbook.db=Soup", "updates/cookbook/merge_extra.db=Cake"} << "cookbook.db" << init << ""
        << QStringList{"cookbook/merge_extra.db=Cake", "cookbooks/cookbook.db=Soup", "cookbooks/merge_extra.db=Cake"}
        << "merge_extra.db" << "Cake" << "CCUCUC";
    // The list order sets the times: B.db is dated 100 seconds back and A.db 90 seconds back,
    // which makes A.db the newest. B.db must stay in the updates folder untouched, so that a later
    // start can take it.
    QTest::newRow("update: of two files only the newest, the other waits")
        << QStringList{"cookbook/cookbook.db=Soup", "updates/cookbook/B.db=Berry", "updates/cookbook/A.db=Apple"}
        << "cookbook.db" << init << ""
        << QStringList{"cookbook/A.db=Apple", "cookbooks/A.db=Apple", "cookbooks/cookbook.db=Soup", "updates/cookbook/B.db=Berry"}
        << "A.db" << "Apple" << "CCUCUC";
    // A file that can never be applied is moved aside: not tried at the next
    // start again, and it keeps no other update waiting.
    QTest::newRow("update: unreadable MERGE_ file moved aside, the current file stays, no backup")
        << QStringList{"cookbook/cookbook.db=Soup", "updates/cookbook/MERGE_Bad.db=!"} << "cookbook.db" << init << ""
        << QStringList{"cookbook/cookbook.db=Soup", "updates/cookbook/failed/MERGE_Bad.db=!"} << "cookbook.db" << "Soup" << "C";
    // The backup of the stored file may be made only once the replacement has proved readable.
    // Bread staying under its own name, with no stamped copy beside it, shows that nothing was
    // moved before the check.
    QTest::newRow("update: unreadable replacement moved aside, the stored file stays, no backup")
        << QStringList{"cookbook/cookbook.db=Soup", "cookbooks/Bakery.db=Bread", "updates/cookbook/Bakery.db=!"}
        << "cookbook.db" << init << ""
        << QStringList{"cookbook/cookbook.db=Soup", "cookbooks/Bakery.db=Bread", "updates/cookbook/failed/Bakery.db=!"}
        << "cookbook.db" << "Soup" << "C";
    QTest::newRow("update: a newer file waits behind none that failed before")
        << QStringList{"cookbook/cookbook.db=Soup", "updates/cookbook/failed/A.db=!", "updates/cookbook/B.db=Berry"}
        << "cookbook.db" << init << ""
        << QStringList{"cookbook/B.db=Berry", "cookbooks/B.db=Berry", "cookbooks/cookbook.db=Soup", "updates/cookbook/failed/A.db=!"}
        << "B.db" << "Berry" << "CCUCUC";
    QTest::newRow("update: no cookbook file in the folder")
        << QStringList{"cookbook/cookbook.db=Soup", "updates/cookbook/notes.txt=Cake", "updates/cookbook/.hidden.db=Cake"}
        << "cookbook.db" << init << ""
        << QStringList{"cookbook/cookbook.db=Soup", "updates/cookbook/.hidden.db=Cake", "updates/cookbook/notes.txt=Cake"}
        << "cookbook.db" << "Soup" << "C";
}

// Plays one row of the table: lays out the files, runs the actions in turn while collecting their
// digits in got, waits for the last work and compares everything at the end. The checks between
// the actions are few, so a wrong step usually shows up in the final file list or signal log.
void TestCookbookManager::scenarios()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, setting);
    QFETCH(QStringList, actions);
    QFETCH(QString, results);
    QFETCH(QStringList, files);
    QFETCH(QString, expectedSetting);
    QFETCH(QString, current);
    QFETCH(QString, signalLog);

    TestWorkDir dir;
    // Explicit times are needed because files written right after one another could get the same
    // modification time, and the newest would then be undefined. Starting 100 seconds back in
    // steps of 10 leaves room for ten update files before the times reach the present.
    QDateTime updateTime = QDateTime::currentDateTime().addSecs(-100);
    for (const QString& file : setup) {
        const QString path = file.section(QLatin1Char('='), 0, 0);
        // The text before the first "=" is the path and the rest is the content, so
        // "cookbooks/cookbook.db=" makes a cookbook without recipes.
        QVERIFY2(writeBook(dir.filePath(path), file.section(QLatin1Char('='), 1)), qPrintable(path));
        if (path.startsWith(QLatin1String("updates/"))) {
            QFile written(dir.filePath(path));
            // The time can be set only on an open file. Opening it for writing alone would cut it
            // to zero length, so it is opened for reading too, which keeps the cookbook just
            // written.
            QVERIFY(written.open(QIODevice::ReadWrite));
            QVERIFY(written.setFileTime(updateTime, QFileDevice::FileModificationTime));
            updateTime = updateTime.addSecs(10);
        }
    }

    Rig rig(setting);
    QString got;
    QSharedPointer<QSemaphore> held;
    // The check macros return from the function when they fail. Without this guard a failure
    // between hold and release would leave the background thread blocked until its timeout. It is
    // declared after rig and therefore runs before rig is destroyed.
    auto releaseAnyway = qScopeGuard([&held] {
        if (held)
            held->release();
    });
    for (const QString& action : actions) {
        const QString verb = action.section(QLatin1Char(':'), 0, 0);
        const QString argument = action.section(QLatin1Char(':'), 1);
        // Taken before the action runs, because reports of earlier work, such as an update at the
        // start, are already in the list. The outcome is then judged by what was added after this
        // point.
        const int reported = rig.operations.size();
        // Turns an action into its digit. A refusal is noted at once; an accepted action has to
        // add exactly one report that ends in ":1". With one report before the action, for
        // example, there must be two afterwards and the second must be "select:1". Merging does
        // not come through here, as its return value already is the outcome.
        auto outcome = [&rig, &held, reported](bool accepted) {
            if (!accepted)
                return QStringLiteral("0");
            // Waiting here would block on a thread that is itself waiting for the later release
            // action. The empty text leaves no trace in the digits, which is why held rows expect
            // fewer digits than they have actions.
            if (held)
                return QString();
            rig.settle();
            const bool ok = rig.operations.size() == reported + 1 && rig.operations.last().endsWith(QLatin1String(":1"));
            return ok ? QStringLiteral("1") : QStringLiteral("0");
        };
        if (verb == QLatin1String("init")) {
            rig.manager->init();
            if (!held)
                rig.settle();
        } else if (verb == QLatin1String("hold")) {
            held = QSharedPointer<QSemaphore>::create();
            // The lambda holds its own reference to the semaphore, so the thread can still wait on
            // it after the test has dropped held. The limit of 20 seconds lets the thread go on
            // even if a release never comes.
            auto* busy = new AsyncTask([held] { held->tryAcquire(1, 20000); });
            busy->start(rig.manager->getBackgroundThread());
        } else if (verb == QLatin1String("release")) {
            held->release();
            // Cleared after the release, so that later actions wait for their outcome again and
            // the guard at the end finds nothing left to release.
            held.clear();
        } else if (verb == QLatin1String("save"))
            rig.manager->asyncSave();
        else if (verb == QLatin1String("add")) {
            auto* recipe = new Recipe;
            recipe->setName(argument);
            QVERIFY(rig.manager->getCurrentCookbook()->addRecipe(recipe));
        } else if (verb == QLatin1String("select"))
            got += outcome(rig.manager->selectCookbook(argument));
        else if (verb == QLatin1String("create"))
            got += outcome(rig.manager->createNewCookbook(argument));
        else if (verb == QLatin1String("delete"))
            got += outcome(rig.manager->deleteCookbook(argument));
        else if (verb == QLatin1String("merge"))
            got += rig.manager->mergeCookbook(argument) ? '1' : '0';
        else
            QFAIL(qPrintable(action));
    }
    // Saves and work released late have not been waited for yet. Comparing before this point could
    // see a half-finished state on disk or a log that lacks its last letters.
    rig.settle();

    QCOMPARE(got, results);
    // The rows may list their files in a readable order, as the comparison is made on the sorted
    // list. The recipes behind a "=" are not sorted here and have to be written in the order the
    // fixture gives them.
    files.sort();
    QCOMPARE(filesBelow(dir.path()), files);
    QCOMPARE(storedSetting(), expectedSetting);
    // The same expected value as for the stored setting, on purpose: the manager and the setting
    // must name the same cookbook after every scenario, or the next start would open another one
    // than the user last saw.
    QCOMPARE(rig.manager->getCurrentCookbookName(), expectedSetting);
    QCOMPARE(recipesOf(*rig.manager->getCurrentCookbook()), current);
    QCOMPARE(rig.log, signalLog);
}

// Shows that a save works on a copy taken at the moment of the call. Cake is added, the save is
// asked, and the cookbook is cleared before the event loop runs. The file must then hold Cake and
// Soup; a save that read the live cookbook later would write it empty.
void TestCookbookManager::saveWritesACopyInTheBackground()
{
    TestWorkDir dir;
    QVERIFY(writeBook(dir.filePath("cookbook/cookbook.db"), "Soup"));
    Rig rig("cookbook.db");
    rig.manager->init();
    rig.settle();
    // The spies are attached after the start has settled, so signals from loading cannot be
    // counted as the outcome of the save below.
    QSignalSpy saved(rig.manager, &CookbookManager::cookbookSaved);
    QSignalSpy failed(rig.manager, &CookbookManager::cookbookSaveFailed);

    auto* added = new Recipe;
    added->setName("Cake");
    QVERIFY(rig.manager->getCurrentCookbook()->addRecipe(added));
    rig.manager->saveCookbook(QString());
    // Reported only through the event loop, after the task ran elsewhere.
    QCOMPARE(saved.count(), 0);
    // What the screens do next must not reach the file being written.
    rig.manager->clearCookbook();

    QTRY_COMPARE_WITH_TIMEOUT(saved.count(), 1, StateWaitMs);
    QCOMPARE(saved.at(0).at(0).toString(), QStringLiteral("cookbook/cookbook.db"));
    QCOMPARE(failed.count(), 0);
    QCOMPARE(recipesOf(dir.filePath("cookbook/cookbook.db")), QStringLiteral("Cake,Soup"));
    // The save goes through a .tmp file beside its target. One left behind would matter later,
    // since a start recovers it whenever the target is missing.
    QVERIFY(!dir.exists("cookbook/cookbook.db.tmp"));
}

void TestCookbookManager::failedSaveKeepsTheFile()
{
    TestWorkDir dir;
    QVERIFY(writeBook(dir.filePath("cookbook/cookbook.db"), "Soup"));
    // The raw bytes are kept, not just the recipe names, so that even a rewrite with the same
    // recipes would be noticed.
    const QByteArray before = dir.read("cookbook/cookbook.db");
    Rig rig("cookbook.db");
    rig.manager->init();
    rig.settle();
    // The temporary name is taken by a folder: the new file cannot be put there.
    QVERIFY(dir.write("cookbook/cookbook.db.tmp/blocker", "x"));
    QSignalSpy saved(rig.manager, &CookbookManager::cookbookSaved);
    QSignalSpy failed(rig.manager, &CookbookManager::cookbookSaveFailed);
    // The panel shows it, whatever screen is up.
    NotificationManager notifications(nullptr);
    // Connects the manager's failure signal to a notification. It has to exist before the failing
    // save, as a signal sent earlier would go unseen and nothing would be shown.
    CookbookSaveReporter reporter(*rig.manager, notifications);
    QSignalSpy shown(&notifications, &NotificationManager::messageNotificationRequested);

    // Emptying the cookbook first makes the check sharp: had the failing save touched the file,
    // Soup would be gone from it.
    rig.manager->clearCookbook();
    rig.manager->asyncSave();

    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, StateWaitMs);
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("cookbook/cookbook.db"));
    QCOMPARE(saved.count(), 0);
    QCOMPARE(dir.read("cookbook/cookbook.db"), before);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.at(0).at(0).toString(), CookbookSaveReporter::message());
    QCOMPARE(shown.at(0).at(1).toInt(), CookbookSaveReporter::messageSeconds);

    // Once the file can be written, the next save stores everything and
    // nothing is shown.
    QVERIFY(QDir(dir.filePath("cookbook/cookbook.db.tmp")).removeRecursively());
    rig.manager->asyncSave();
    QTRY_COMPARE_WITH_TIMEOUT(saved.count(), 1, StateWaitMs);
    // No recipes are expected now, because the cookbook was cleared above and has not been filled
    // since. This proves that the second save really wrote the current state and that the file is
    // not simply the old one.
    QCOMPARE(recipesOf(dir.filePath("cookbook/cookbook.db")), QString());
    QCOMPARE(shown.count(), 1);
}

void TestCookbookManager::saveWithoutBackgroundThreadFails()
{
    TestWorkDir dir;
    // Built directly and without init, so no background thread has been set up for it. The work
    // folder has to exist before this line, since the constructor creates the cookbook folders
    // below the current folder.
    CookbookManagerImplementation manager;
    QSignalSpy failed(&manager, &CookbookManager::cookbookSaveFailed);
    manager.saveCookbook(QStringLiteral("cookbooks/x.db"));
    // Compared at once, without an event loop: with no thread to hand the work to, the failure is
    // reported from within the call.
    QCOMPARE(failed.count(), 1);
    QVERIFY(!dir.exists("cookbooks/x.db"));
    // The folders exist from construction on.
    QVERIFY(QFileInfo(dir.filePath("cookbook")).isDir());
    QVERIFY(QFileInfo(dir.filePath("cookbooks")).isDir());
    QVERIFY(QFileInfo(dir.filePath("updates/cookbook")).isDir());
}

void TestCookbookManager::groupsAndFavorites()
{
    TestWorkDir dir;
    CookbookManagerImplementation manager;
    Cookbook* book = manager.getCurrentCookbook();
    QVERIFY(manager.isFavoritesEmpty());
    // Asking created the favourites group, which is no user group.
    QCOMPARE(book->getAllProductGroups().size(), 1);
    QVERIFY(!manager.containsUserGroups());
    auto* group = new ProductGroup;
    group->setName("Fish");
    QVERIFY(book->addProductGroup(group));
    QVERIFY(manager.containsUserGroups());

    auto* recipe = new Recipe;
    recipe->setName("Trout");
    QVERIFY(book->addRecipe(recipe));
    // The favourites group alone did not count as having favourites; it takes an entry in it. The
    // recipe was added to the cookbook first, so the entry refers to one the cookbook knows.
    book->getFavoritesGroup()->addEntry(new ProductGroup::Entry(recipe, 1, 0));
    QVERIFY(!manager.isFavoritesEmpty());
    QCOMPARE(manager.getFavoritesId(), Cookbook::favoritesID);
}

// Selecting, creating and deleting never wait on the GUI thread for a save
// that runs: they are queued behind it and reported when done, in order.
void TestCookbookManager::fileWorkQueuesBehindARunningSave()
{
    TestWorkDir dir;
    QVERIFY(writeBook(dir.filePath("cookbook/cookbook.db"), "Soup"));
    QVERIFY(writeBook(dir.filePath("cookbooks/Bakery.db"), "Bread"));
    Rig rig("cookbook.db");
    rig.manager->init();
    QVERIFY(rig.settle());

    // The background thread is busy (a long save, say) until released.
    auto release = QSharedPointer<QSemaphore>::create();
    // A call that waited for this task would take up to 10 seconds, far above the 1000 ms allowed
    // for the three calls together further down. That gap is what makes the time check reliable on
    // a slow machine.
    auto* busy = new AsyncTask([release] { release->tryAcquire(1, 10000); });
    busy->start(rig.manager->getBackgroundThread());
    auto* added = new Recipe;
    added->setName("Cake");
    QVERIFY(rig.manager->getCurrentCookbook()->addRecipe(added));
    rig.manager->asyncSave();

    QElapsedTimer timer;
    timer.start();
    QVERIFY(rig.manager->selectCookbook("Bakery.db"));
    QVERIFY(rig.manager->createNewCookbook("Pastry"));
    // Pastry.db does not exist yet when its deletion is asked, as its creation is still queued.
    // The call returning true means that the request was taken; whether it worked is told by the
    // report later.
    QVERIFY(rig.manager->deleteCookbook("Pastry.db"));
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
    // Gives a report sent too early the chance to arrive. Without this the list of operations
    // would be empty simply because no event had been handled, and the check below would prove
    // nothing.
    QCoreApplication::processEvents();
    QCOMPARE(recipesOf(*rig.manager->getCurrentCookbook()), QStringLiteral("Cake,Soup"));
    QVERIFY(rig.operations.isEmpty());

    release->release();
    QVERIFY(rig.settle());
    // The order matters for the files below. The save writes Cake and Soup, selecting moves that
    // file to the storage folder and brings in Bakery.db, creating puts Bakery.db back for
    // Pastry.db, and deleting Pastry.db brings cookbook.db in again. Run in another order, the
    // deletion would find no Pastry.db to remove.
    QCOMPARE(rig.operations, (QStringList{"select:1", "create:1", "delete:1"}));
    // The save reached the file before it went back to the storage folder;
    // deleting the current cookbook fell back to cookbook.db.
    QCOMPARE(filesBelow(dir.path()), (QStringList{"cookbook/cookbook.db=Cake,Soup", "cookbooks/Bakery.db=Bread",
                                                  "cookbooks/cookbook.db=Cake,Soup"}));
    QCOMPARE(recipesOf(*rig.manager->getCurrentCookbook()), QStringLiteral("Cake,Soup"));
    QCOMPARE(storedSetting(), QStringLiteral("cookbook.db"));
}

// Saves asked faster than the disk takes them (the background thread held,
// or a selection running behind it): what waits holds only the newest
// state, one write stores it, and every save asked is told the outcome of
// the write that carried it.
void TestCookbookManager::savesFasterThanTheDiskKeepOneWaiting_data()
{
    QTest::addColumn<bool>("select");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("recipes");

    QTest::newRow("background thread busy") << false << true << "cookbook/cookbook.db" << "Soup 29";
    // Soup is the recipe written before the start. When the write fails the old file must be
    // unchanged, so none of the numbered names may appear in it.
    QTest::newRow("background thread busy, the file cannot be written")
        << false << false << "cookbook/cookbook.db" << "Soup";
    // The saves are asked while the selection waits in the queue, so they still belong to the
    // cookbook that is leaving. Their result is looked for in the storage folder, where the
    // selection puts that file.
    QTest::newRow("selection running: saved to the cookbook going out")
        << true << true << "cookbooks/cookbook.db" << "Soup 29";
}

void TestCookbookManager::savesFasterThanTheDiskKeepOneWaiting()
{
    QFETCH(bool, select);
    QFETCH(bool, writable);
    QFETCH(QString, file);
    QFETCH(QString, recipes);
    constexpr int Saves = 30;

    TestWorkDir dir;
    QVERIFY(writeBook(dir.filePath("cookbook/cookbook.db"), "Soup"));
    QVERIFY(writeBook(dir.filePath("cookbooks/Bakery.db"), "Bread"));
    Rig rig("cookbook.db");
    rig.manager->init();
    QVERIFY(rig.settle());
    // The folder that blocks the temporary name is made after the start has settled, so it
    // disturbs the saves and not the loading.
    if (!writable)
        QVERIFY(dir.write("cookbook/cookbook.db.tmp/blocker", "x"));
    QSignalSpy saved(rig.manager, &CookbookManager::cookbookSaved);
    QSignalSpy failed(rig.manager, &CookbookManager::cookbookSaveFailed);

    auto release = QSharedPointer<QSemaphore>::create();
    auto* busy = new AsyncTask([release] { release->tryAcquire(1, 10000); });
    busy->start(rig.manager->getBackgroundThread());
    auto releaseAnyway = qScopeGuard([release] { release->release(); });
    if (select)
        QVERIFY(rig.manager->selectCookbook("Bakery.db"));

    // Each save carries a picture of its own, held by nothing but the
    // cookbook and what the saves keep.
    Recipe* soup = rig.manager->getCurrentCookbook()->getAllRecipes().first();
    // Weak pointers watch the pictures without keeping them alive. A picture disappears as soon as
    // neither the cookbook nor a waiting save holds it, which makes the number of kept copies
    // visible from outside.
    QVector<QWeakPointer<RecipeImage> > pictures;
    for (int i = 0; i < Saves; ++i) {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(qRgb(i, 255 - i, 7));
        auto picture = QSharedPointer<RecipeImage>::create();
        picture->setName(QStringLiteral("picture-%1.png").arg(i));
        picture->setImage(image);
        // Replacing the picture drops the cookbook's own hold on the previous one. From here on
        // picture i - 1 lives only as long as a waiting save still has it.
        soup->setImage(picture);
        // Two digits with a leading zero, from "Soup 00" to "Soup 29". The last name tells in the
        // file that the newest state was written.
        soup->setName(QStringLiteral("Soup %1").arg(i, 2, 10, QLatin1Char('0')));
        pictures << picture;
        rig.manager->asyncSave();
    }
    int kept = 0;
    // The last picture is left out because the cookbook itself still holds it. The other 29 must
    // be gone while the thread is still blocked, which means that each new save took the place of
    // the one waiting and did not line up behind it.
    for (int i = 0; i < Saves - 1; ++i)
        kept += pictures.at(i).isNull() ? 0 : 1;
    QCOMPARE(kept, 0);

    release->release();
    // The semaphore has just been released by hand, so the guard has nothing left to do.
    releaseAnyway.dismiss();
    QVERIFY(rig.settle());
    // All 30 requests get their own signal even though the older states were dropped, so a caller
    // that waits for its save is not left without an answer.
    QCOMPARE(saved.count(), writable ? Saves : 0);
    QCOMPARE(failed.count(), writable ? 0 : Saves);
    // One of the two lists is empty, so joining them checks whichever signal was sent. The path
    // told is the working copy in the selection row too, although the recipes are then found in
    // the storage folder.
    for (const QList<QVariant>& told : saved + failed)
        QCOMPARE(told.at(0).toString(), QStringLiteral("cookbook/cookbook.db"));
    QCOMPARE(recipesOf(dir.filePath(file)), recipes);
    QCOMPARE(SqliteShell::run(dir.filePath(file), "PRAGMA integrity_check;"), QStringLiteral("ok\n"));
    // Skipped for the failing row, where the blocking folder with the .tmp name is still there by
    // design.
    if (writable)
        QCOMPARE(QDir(dir.filePath("cookbook")).entryList({"*.tmp"}, QDir::AllEntries), QStringList());
    if (select)
        QCOMPARE(recipesOf(*rig.manager->getCurrentCookbook()), QStringLiteral("Bread"));
}

// An update file is read on the background thread, within bounds: one that
// would keep a reader busy for ever keeps neither the start nor the screens
// waiting, is moved aside and not tried at the next start.
void TestCookbookManager::updateIsReadOffTheGuiThreadAndSetAside()
{
    TestWorkDir dir;
    QVERIFY(writeBook(dir.filePath("cookbook/cookbook.db"), "Soup"));
    const QString update = dir.filePath("updates/cookbook/MERGE_Endless.db");
    QVERIFY(writeBook(update, "Cake"));
    // Replaces a table by a view of the same name whose recursion has no end condition, so reading
    // its rows to the end would take for ever. The recipes stay readable, which is why the file
    // still lists as Cake further down; only a limit on reading can stop the merge.
    QVERIFY(!SqliteShell::run(update, "DROP TABLE Message; CREATE VIEW Message AS WITH RECURSIVE c(x) AS"
                                      " (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT 'm' || x AS id_message,"
                                      " 't' AS text, 0 AS action FROM c;")
                 .isNull());
    const QByteArray before = dir.read("cookbook/cookbook.db");
    {
        Rig rig("cookbook.db");
        QElapsedTimer timer;
        timer.start();
        rig.manager->init();
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        // Directly after init the file is still in its place, so neither applying it nor moving it
        // aside happened within the call. Both are left to the background work that settle waits
        // for.
        QVERIFY(dir.exists("updates/cookbook/MERGE_Endless.db"));
        QVERIFY(rig.settle());
        // The update was tried once and failed. The lone C in the log is what a plain start gives,
        // so the failed merge was not announced as a change of the cookbook.
        QCOMPARE(rig.operations, QStringList{"update:0"});
        QCOMPARE(rig.log, QStringLiteral("C"));
    }
    QCOMPARE(filesBelow(dir.path()), (QStringList{"cookbook/cookbook.db=Soup", "updates/cookbook/failed/MERGE_Endless.db=Cake"}));
    QCOMPARE(dir.read("cookbook/cookbook.db"), before);

    // The first Rig has gone out of scope, so this is a second start on the same folder. No
    // operation may be reported: the file in the failed folder is not picked up again.
    Rig again("cookbook.db");
    again.manager->init();
    QVERIFY(again.settle());
    QVERIFY(again.operations.isEmpty());
    QCOMPARE(recipesOf(*again.manager->getCurrentCookbook()), QStringLiteral("Soup"));
}

// A merge whose result no cookbook file can hold (here a step file, read as
// such for its name, whose gap gives steps without algorithm) never becomes
// the current cookbook: the update is moved aside, no backup is left, and
// the cookbook is saved as before.
void TestCookbookManager::mergeThatCannotBeStoredIsSetAside()
{
    TestWorkDir dir;
    QVERIFY(writeBook(dir.filePath("cookbook/cookbook.db"), "Soup"));
    const QByteArray before = dir.read("cookbook/cookbook.db");
    // Program 0, step index 2 only: steam, 60 s, 100 °C, fan 4.
    QVERIFY(dir.write("updates/cookbook/MERGE_R7URUZO.ZE.db",
                      QByteArray::fromHex("0002" "3c000000" "c391" "0000" "01" "04" "00" "00" "00" "00")));
    Rig rig("cookbook.db");
    rig.manager->init();
    QVERIFY(rig.settle());
    // The file could be read, so the failure comes from storing the merged result. That check has
    // to happen before the current cookbook is replaced; otherwise every later save would fail on
    // the same steps.
    QCOMPARE(rig.operations, QStringList{"update:0"});
    QCOMPARE(recipesOf(*rig.manager->getCurrentCookbook()), QStringLiteral("Soup"));
    QCOMPARE(dir.read("cookbook/cookbook.db"), before);
    QVERIFY(dir.exists("updates/cookbook/failed/MERGE_R7URUZO.ZE.db"));
    QVERIFY(!dir.exists("updates/cookbook/MERGE_R7URUZO.ZE.db"));
    // The storage folder is empty since the start loaded the working copy and nothing was ever
    // stored. A stamped file here would be a backup made for a merge that did not take place.
    QCOMPARE(QDir(dir.filePath("cookbooks")).entryList(QDir::Files), QStringList());

    QSignalSpy saved(rig.manager, &CookbookManager::cookbookSaved);
    // Proves that no part of the rejected merge stayed in memory, where it would make this save
    // fail as well.
    rig.manager->asyncSave();
    QVERIFY(rig.settle());
    QCOMPARE(saved.count(), 1);
}

// What is made while the cookbook the setting names is read joins it as far
// as it fits, and its file has it after the save; a recipe without room is
// stored beside it, with the entries that name it, and only that.
//
// read: "<recipes> <groups>" in the file (no favourites group). made: "Cake"
// (a recipe), "ids" (the model id "CAKE-1" assigned to it and 1000 without
// recipe), "favourite" (Cake among the favourites), "looked" (the screens
// looked at the favourites), "id" (one model id without recipe). aside:
// the recipes of the file kept aside, empty for none.
void TestCookbookManager::changesWithoutRoomInTheCookbookReadAreKeptAside_data()
{
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("made");
    QTest::addColumn<QString>("joined");  // the recipes made that are in the working file
    QTest::addColumn<int>("ids");         // the model ids in the working file
    QTest::addColumn<QString>("aside");
    QTest::addColumn<int>("idsAside");

    QTest::newRow("exactly full: 398 read, 1 made") << "398 0" << "Cake favourite" << "Cake" << 0 << "" << 0;
    // Together with the row above this marks the limit: 398 + 1 = 399 recipes fit, 399 + 1 = 400
    // do not. Cake then goes to the file kept aside together with its place among the favourites,
    // and the 399 read stay as they are.
    QTest::newRow("full: 399 read, 1 made") << "399 0" << "Cake favourite" << "" << 0 << "Cake" << 0;
    // The working file gets 1,000 ids without a recipe plus CAKE-1, which makes 1001. Cake itself
    // finds no room, so CAKE-1 stands there without a recipe, and once more in the file kept
    // aside, where it points to Cake.
    QTest::newRow("399 read, a recipe and 1,000 model ids made")
        << "399 0" << "Cake ids" << "" << 1001 << "Cake" << 1;
    // Looking at the favourites creates an empty group in the cookbook used meanwhile. It must be
    // dropped when the two are joined, so 199 groups are expected and not 200, while the model id
    // still comes across.
    QTest::newRow("199 groups and no favourites read, a model id made")
        << "0 199" << "looked id" << "" << 1 << "" << 0;
}

// Writes a cookbook of the wanted size, blocks the background thread, starts the manager and makes
// changes while the file is unread. After the release it compares the cookbook in memory, the
// working file, the file kept aside and the message on stderr.
void TestCookbookManager::changesWithoutRoomInTheCookbookReadAreKeptAside()
{
    QFETCH(QString, read);
    QFETCH(QString, made);
    QFETCH(QString, joined);
    QFETCH(int, ids);
    QFETCH(QString, aside);
    QFETCH(int, idsAside);
    TestWorkDir dir;
    const QStringList sizes = read.split(QLatin1Char(' '));
    QStringList recipes;
    {
        Cookbook book;
        for (int i = 0; i < sizes.at(0).toInt(); ++i) {
            // Three digits with leading zeros, so that sorting the names as text gives the order
            // in which they were made.
            recipes << QStringLiteral("R%1").arg(i, 3, 10, QLatin1Char('0'));
            auto* recipe = new Recipe;
            recipe->setName(recipes.last());
            QVERIFY(book.addRecipe(recipe));
        }
        for (int i = 0; i < sizes.at(1).toInt(); ++i) {
            auto* group = new ProductGroup;
            group->setName(QStringLiteral("G%1").arg(i));
            QVERIFY(book.addProductGroup(group));
        }
        // The manager that creates the folders is not built yet, so the folder has to be made here
        // for the export to succeed.
        QVERIFY(QDir().mkpath(dir.filePath("cookbook")));
        SQLiteCookbookImportExport writer;
        QVERIFY(writer.exportCookbook(dir.filePath("cookbook/cookbook.db"), &book));
    }
    Rig rig("cookbook.db");
    auto held = QSharedPointer<QSemaphore>::create();
    auto* busy = new AsyncTask([held] { held->tryAcquire(1, 20000); });
    // Has to be queued before init is called. Otherwise the file could already be read when the
    // changes below are made, and the test would pass without joining anything.
    busy->start(rig.manager->getBackgroundThread());
    auto releaseAnyway = qScopeGuard([held] { held->release(); });
    StderrCapture capture;

    rig.manager->init();
    // This is the cookbook that stands in while the file is read. The checks after the release ask
    // the manager for the current one again instead of using this pointer.
    Cookbook* meanwhile = rig.manager->getCurrentCookbook();
    const QStringList what = made.split(QLatin1Char(' '));
    if (what.contains(QLatin1String("Cake"))) {
        auto* cake = new Recipe;
        cake->setName("Cake");
        QVERIFY(meanwhile->addRecipe(cake));
        if (what.contains(QLatin1String("favourite")))
            QVERIFY(meanwhile->getFavoritesGroup()->addRecipe(cake));
        if (what.contains(QLatin1String("ids"))) {
            // Ties an id to Cake, while the loop below adds ids with no recipe. The two kinds part
            // ways later: only the id tied to the recipe goes along into the file kept aside.
            meanwhile->setModelId(QStringLiteral("CAKE-1"), cake);
            for (int i = 0; i < 1000; ++i)
                meanwhile->addModelId(QStringLiteral("CLOUD-%1").arg(i, 4, 10, QLatin1Char('0')));
        }
    }
    if (what.contains(QLatin1String("looked")))
        QVERIFY(rig.manager->isFavoritesEmpty());
    // The list is compared by whole words, so the row with "ids" does not come in here and its
    // count stays at 1001.
    if (what.contains(QLatin1String("id")))
        meanwhile->addModelId(QStringLiteral("MADE-1"));
    // Asked while the read is still waiting, so it must store the joined cookbook. Written as it
    // stood at this moment, the file would lose the recipes not yet read.
    rig.manager->asyncSave();
    held->release();
    releaseAnyway.dismiss();
    QVERIFY(rig.settle());

    const QString working = dir.filePath("cookbook/cookbook.db");
    QStringList inFile = recipes;
    if (!joined.isEmpty())
        inFile << joined;
    // Cake was appended at the end but sorts before R000, and the names read back are compared as
    // one text.
    inFile.sort();
    QCOMPARE(recipesOf(*rig.manager->getCurrentCookbook()), inFile.join(QLatin1Char(',')));
    QStringList files{"cookbook/cookbook.db=" + inFile.join(QLatin1Char(','))};
    if (!aside.isEmpty())
        files << "cookbooks/cookbook-<ts>.db=" + aside;
    QCOMPARE(filesBelow(dir.path()), files);
    // The model ids are in the cookbook the screens offer them from, and
    // in its file; the one of the recipe kept aside also beside it there.
    QCOMPARE(rig.manager->getCurrentCookbook()->getModelIds().size(), ids);
    QCOMPARE(SqliteShell::rows(working, QStringLiteral("SELECT count(*) FROM ModelId;")),
             QStringList{QString::number(ids)});
    // In the working file no id may point to a recipe. This catches CAKE-1 being tied to some
    // other recipe there after Cake was left out.
    QCOMPARE(SqliteShell::rows(working, QStringLiteral("SELECT count(*) FROM ModelId m JOIN Recipe r ON r.id_recipe = m.id_recipe;")),
             QStringList{QStringLiteral("0")});
    // The groups read stay, and no empty favourites group takes a place.
    QCOMPARE(rig.manager->getCurrentCookbook()->getAllProductGroups().size(),
             sizes.at(1).toInt() + (joined.isEmpty() ? 0 : 1));
    // With everything joined there must be no message either. The checks below open the file kept
    // aside, which does not exist in these rows.
    if (aside.isEmpty()) {
        QVERIFY2(!capture.text().contains("kept as"), capture.text().constData());
        return;
    }
    // The file list above has already proved that exactly one file is there, so the first entry is
    // the one meant. Its name carries a time stamp and cannot be written out here.
    const QString kept = QDir(dir.filePath("cookbooks")).entryInfoList(QDir::Files).value(0).filePath();
    QCOMPARE(SqliteShell::rows(kept, QStringLiteral("SELECT m.id, r.name FROM ModelId m "
                                                    "JOIN Recipe r ON r.id_recipe = m.id_recipe;")),
             idsAside ? QStringList{QStringLiteral("CAKE-1|Cake")} : QStringList());
    // Counts the ids without a recipe as well, which the joined query above leaves out. The 1,000
    // others found room in the working file and must not be stored a second time.
    QCOMPARE(SqliteShell::rows(kept, QStringLiteral("SELECT count(*) FROM ModelId;")),
             QStringList{QString::number(idsAside)});
    QCOMPARE(SqliteShell::rows(kept, QStringLiteral("SELECT g.name, r.name FROM ProductGroup g JOIN "
                                                    "ProductGroupEntry e ON e.id_productgroup = g.id_productgroup "
                                                    "JOIN Recipe r ON r.id_recipe = e.id_recipe;")),
             what.contains(QLatin1String("favourite")) ? QStringList{QStringLiteral("Favorites|Cake")} : QStringList());
    // The expected text stops before the time stamp. The message names both the cookbook read and
    // the file that holds the rest, so the user's recipe can be found again.
    QVERIFY2(capture.text().contains("cookbook: what was made while cookbook/cookbook.db was read and does not fit "
                                     "into it is kept as cookbooks/cookbook-"),
             capture.text().constData());
}

// The class with Q_OBJECT is declared in this source file and not in a header, so its generated
// moc code has to be included below. Without that include the program would not link.
KAVREL_TEST_GUILESS_MAIN(TestCookbookManager)
#include "tst_cookbookmanager.moc"
