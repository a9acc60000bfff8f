// The recipe editor assembled as its main() does it, in this process, with
// its QML tree and overlay and scripted file and key dialogs: what it builds
// and touches at its first start, the oven it imitates, the overlay's pages,
// opening and saving cookbook files in every format, recipes chosen in the
// cookbook, pictures from files, and nothing asked of the oven stand-ins.

#include "AllSignals.h"
#include "StateWait.h"
#include "EditorBooks.h"
#include "EditorRig.h"
#include "LayoutCheck.h"
#include "QmlTestSupport.h"
#include "TestRegistry.h"
#include "TestShard.h"

#include "cookbook/CookbookViewController.h"
#include "cooking/CookingViewController.h"
#include "cooking/IndividualCookingManager.h"
#include "editor/NoCookingManager.h"
#include "editor/NoErrorHandler.h"
#include "editor/PlenvariumViewController.h"
#include "ovenconfig/OvenConfigModel.h"
#include "ovenconfig/OvenConfigViewController.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>


namespace {

// The entries as the dialog hands them back through selectedFilter: the parts of cookbookFilter
// between the ";;", without the space that follows each separator.
const QString sqliteEntry = QStringLiteral("Cookbook (*.db)");
const QString protectedEntry = QStringLiteral("Protected Cookbook (*.qx.db)");
const QString earlierEntry = QStringLiteral("morvaKey Cookbook (*R7URUZO.ZE)");
const QString csvEntry = QStringLiteral("CSV (*.csv)");
// Compared as a whole with the filter of both the open and the save dialog, so the order of the
// entries and the spaces count as well.
const QString cookbookFilter = QStringLiteral(
    "Cookbook (*.db);; Protected Cookbook (*.qx.db);; morvaKey Cookbook (*R7URUZO.ZE);; CSV (*.csv)");
const QString imageFilter = QStringLiteral("Image Files (*.png *.jpg *.jpeg *.bmp *.PNG *.JPG *.JPEG *.BMP)");

// The cookbook the editor opens at start, from its working folder.
void startCookbook(TestWorkDir& dir, const QStringList& recipes, const QString& group = QString())
{
    // Both files must exist before the editor is built, so this runs from EditorRig's prepare
    // step. The setting holds the bare file name, while the file itself goes into the cookbook
    // folder. A failing QVERIFY marks the test as failed but leaves just this function.
    QVERIFY(dir.write(QStringLiteral("settings/cookbook"), "cookbook=cookbook.db\n"));
    QVERIFY(EditorBooks::writeSqlite(dir.filePath(QStringLiteral("cookbook/cookbook.db")), recipes, group));
}

// Has the signature of EditorRig's prepare, so tests pass it by name. Its two recipes and one
// group are what the open and save tests expect to find again as "Old one,Old two" and "Old
// group".
void oldCookbook(TestWorkDir& dir)
{
    startCookbook(dir, {QStringLiteral("Old one"), QStringLiteral("Old two")}, QStringLiteral("Old group"));
}

// A null value means no settings file at all, which stands for a first start; an empty but
// non-null value would still write a "type=" line.
void storeDeviceType(TestWorkDir& dir, const QString& value)
{
    if (!value.isNull())
        QVERIFY(dir.write(QStringLiteral("settings/device"), "type=" + value.toUtf8() + "\n"));
}

// Takes what follows the first "type=" up to the line end: from "type=2\n" the text after position
// 5 is "2\n", and its first section is "2". Without the key, the result is a null string, which
// differs from a stored "0".
QString storedDeviceType(const TestWorkDir& dir)
{
    const QString text = QString::fromUtf8(dir.read(QStringLiteral("settings/device")));
    const int at = text.indexOf(QLatin1String("type="));
    return at < 0 ? QString() : text.mid(at + 5).section(QLatin1Char('\n'), 0, 0);
}

// What the process holds open that reaches outside: sockets, serial lines.
QStringList outsideHandles()
{
    QStringList handles;
    // QDir::System is needed because the link of a socket, such as "socket:[123]", points to no
    // existing path, and Qt leaves out such links otherwise.
    QDirIterator fds(QStringLiteral("/proc/self/fd"), QDir::System | QDir::NoDotAndDotDot);
    while (fds.hasNext()) {
        // symLinkTarget() returns an absolute path, so a socket's target gets the folder in front;
        // hence contains() for sockets and startsWith() for the real paths of serial lines.
        const QString target = QFileInfo(fds.next()).symLinkTarget();
        if (target.contains(QLatin1String("socket:")) || target.startsWith(QLatin1String("/dev/tty")))
            handles << target;
    }
    // Sorted so that two listings can be compared with each other whatever order the folder was
    // read in.
    handles.sort();
    return handles;
}

// Linux lists child processes per thread, so the children file of each thread of this process is
// read. The numbers are joined without a separator: the result tells whether there are children,
// not which ones.
QString childProcesses()
{
    QString children;
    QDirIterator tasks(QStringLiteral("/proc/self/task"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (tasks.hasNext())
        children += QString::fromLatin1(EditorBooks::content(tasks.next() + QStringLiteral("/children"))).trimmed();
    return children;
}

// The plain files directly in the working folder.
QStringList filesIn(const TestWorkDir& dir)
{
    QStringList files = QDir(dir.path()).entryList(QDir::Files);
    files.sort();
    return files;
}

QString text(QQuickItem* item)
{
    return item ? item->property("text").toString() : QStringLiteral("<none>");
}

// The file at the path holds the recipes in the format: "sqlite",
// "protected" (with the key), "csv", "before" (the recipe "Before" only).
void verifyFormat(const QString& path, const QString& format, const QString& recipes, const QString& key)
{
    // An empty format matches no branch and checks nothing, as for the rows that leave no file.
    // The QCOMPARE macros return from this helper and not from the test, so a caller with more to
    // do must ask currentTestFailed().
    if (format == QLatin1String("sqlite")) {
        QCOMPARE(EditorBooks::sqliteNames(path), recipes);
    } else if (format == QLatin1String("protected")) {
        // Three checks make up "protected": the right key reads the recipes, the key with an x
        // added does not, and the sqlite3 tool does not accept the file as a plain database.
        QCOMPARE(EditorBooks::protectedNames(path, key), recipes);
        QCOMPARE(EditorBooks::protectedNames(path, key + QLatin1Char('x')), QStringLiteral("!"));
        QCOMPARE(EditorBooks::sqliteNames(path), QStringLiteral("!"));
    } else if (format == QLatin1String("csv")) {
        // The header check catches a database saved under a .csv name. The names are looked for
        // one by one because a table holds more than names.
        const QByteArray csv = EditorBooks::content(path);
        QVERIFY(!csv.startsWith("SQLite format 3"));
        for (const QString& name : recipes.split(QLatin1Char(',')))
            QVERIFY2(csv.contains(name.toUtf8()), qPrintable(name));
    } else if (format == QLatin1String("before")) {
        QCOMPARE(EditorBooks::sqliteNames(path), QStringLiteral("Before"));
    }
}

} // namespace

class TestPlenvarium : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void firstStart();
    void deviceType_data();
    void deviceType();
    void deviceTypeChosenInPopup();
    void optionsChangeNothingVisible_data();
    void optionsChangeNothingVisible();
    void pages_data();
    void pages();
    void temperatureUnit();
    void open_data();
    void open();
    void save_data();
    void save();
    void openInFolderNamedLikeAFormat_data();
    void openInFolderNamedLikeAFormat();
    void saveInFolderNamedLikeAFormat_data();
    void saveInFolderNamedLikeAFormat();
    void recipeChosen_data();
    void recipeChosen();
    void imageFileSavesRecipe_data();
    void imageFileSavesRecipe();
    void imageFileForGroup();
    void standInsStaySilent();

private:
    // Qt Test uses one object for the whole program and calls init() before every data row, so the
    // shard keeps its place in the sequence from one test function to the next.
    TestShard m_shard;
};

void TestPlenvarium::initTestCase()
{
    QmlTestSupport::prepare();
}

// KAVREL_TEST_SHARD "k/n": CTest runs this program n times side by side,
// each run every n-th case (TestShard).
void TestPlenvarium::init()
{
    // A skip in init() keeps Qt Test from running the case itself. The shard is asked exactly once
    // per case, here; a second call elsewhere would shift which cases this run takes.
    if (!m_shard.takesNextRow())
        QSKIP("a case of another shard");
}

void TestPlenvarium::firstStart()
{
    // Taken before the rig exists, so sockets or terminals the test process already holds do not
    // count against the editor.
    const QStringList handlesBefore = outsideHandles();
    EditorRig rig;
    QVERIFY(rig.start());

    QVERIFY(QFileInfo(rig.dir.filePath(QStringLiteral("settings"))).isDir());
    // No prepare step wrote a device file, so the "0" was stored by the editor itself during this
    // start.
    QCOMPARE(storedDeviceType(rig.dir), QStringLiteral("0"));

    QStringList managers;
    // Class names are read from the meta objects, so the list shows the concrete classes built. It
    // is compared with its order, and an added, missing or moved manager fails here.
    for (BaseManager* manager : rig.model()->getManagerList())
        managers << QString::fromLatin1(manager->metaObject()->className());
    QCOMPARE(managers, QStringList({"Q9ScreenSwitcher", "CookbookManagerImplementation",
                                    "IndividualCookingManagerImplementation", "UserManager", "TimeZoneManager",
                                    "Translator"}));
    QCOMPARE(rig.view()->getViewControllers().keys(),
             QStringList({"cookbookViewController", "cookingViewController", "errorHandlerViewController",
                          "keyboardViewController", "localeViewController", "ovenConfigViewController",
                          "passwordViewController", "plenvariumViewController", "stepListViewController"}));

    // The overlay's start page, not the main program's.
    QCOMPARE(rig.switcher()->getScreen(), int(Q9ScreenSwitcher::Main));
    QVERIFY(rig.find(QStringLiteral("mainPage")));
    QCOMPARE(text(rig.find(QStringLiteral("deviceTypeButton"))), QStringLiteral("Brannovale4"));
    // find() looks for visible items, so these checks hold whether the button is absent from the
    // tree or merely hidden.
    QVERIFY(!rig.find(QStringLiteral("cleaningButton")));
    QVERIFY(!rig.find(QStringLiteral("quickStartButton")));

    // The list must be the same, not just as long: a socket's target contains its own number, so
    // one socket closed and another opened would be noticed too.
    QCOMPARE(outsideHandles(), handlesBefore);
    QCOMPARE(childProcesses(), QString());
    QMLTEST_VERIFY_NO_WARNINGS();
}

void TestPlenvarium::deviceType_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("compact");
    QTest::addColumn<bool>("basicVariant");
    QTest::addColumn<int>("maxFanLevel");
    QTest::addColumn<int>("defaultFanLevel");
    QTest::addColumn<QString>("storedAfter");

    // Without a stored type the editor takes the standard oven and writes "0". This differs from
    // the last row, where the unknown "7" also gives the standard oven but stays in the file as it
    // was.
    QTest::newRow("missing") << QString() << "Brannovale4" << false << false << 5 << 4 << "0";
    QTest::newRow("standard") << "0" << "Brannovale4" << false << false << 5 << 4 << "0";
    QTest::newRow("compact") << "1" << "Tolk" << true << false << 2 << 2 << "1";
    QTest::newRow("basic variant") << "2" << "Brannovale Velto" << false << true << 3 << 3 << "2";
    QTest::newRow("unknown") << "7" << "Brannovale4" << false << false << 5 << 4 << "7";
}

void TestPlenvarium::deviceType()
{
    QFETCH(QString, stored);
    QFETCH(QString, name);
    QFETCH(bool, compact);
    QFETCH(bool, basicVariant);
    QFETCH(int, maxFanLevel);
    QFETCH(int, defaultFanLevel);
    QFETCH(QString, storedAfter);

    // The lambda may capture by reference because EditorRig calls prepare inside its constructor,
    // before the settings are read.
    EditorRig rig([&](TestWorkDir& dir) { storeDeviceType(dir, stored); });
    QVERIFY(rig.start());
    QCOMPARE(text(rig.find(QStringLiteral("deviceTypeButton"))), name);
    OvenConfigModel* config =
        rig.controller<OvenConfigViewController>(QStringLiteral("ovenConfigViewController"))->getOvenConfigModel();
    QCOMPARE(config->isTolk(), compact);
    QCOMPARE(config->isBrevante(), basicVariant);
    // Read after the start and before any tap, so a change of the file can come from starting
    // alone.
    QCOMPARE(storedDeviceType(rig.dir), storedAfter);

    // The cooking page of that oven.
    rig.tap(QStringLiteral("cookingButton"));
    QTRY_VERIFY_WITH_TIMEOUT(rig.find(QStringLiteral("cookingPage")), StateWaitMs);
    auto* cooking = rig.controller<CookingViewController>(QStringLiteral("cookingViewController"));
    // Read by name from the meta object, the way QML reads them. The default equals the maximum
    // for types 1 and 2 and lies one below it, 4 of 5, for the standard oven.
    QCOMPARE(cooking->property("maxFanLevel").toInt(), maxFanLevel);
    QCOMPARE(cooking->property("defaultFanLevel").toInt(), defaultFanLevel);
    // Nothing starts an oven; back leads to the start page.
    QVERIFY(!rig.find(QStringLiteral("startStopButton")));
    rig.tap(QStringLiteral("backButton"));
    QTRY_VERIFY_WITH_TIMEOUT(rig.find(QStringLiteral("mainPage")), StateWaitMs);
    QMLTEST_VERIFY_NO_WARNINGS();
}

void TestPlenvarium::deviceTypeChosenInPopup()
{
    // Started without a stored type, so the standard oven, number 0, is the one marked when the
    // list opens.
    EditorRig rig;
    QVERIFY(rig.start());
    rig.tap(QStringLiteral("deviceTypeButton"));
    QQuickItem* popup = rig.find(QStringLiteral("deviceTypePage"));
    QVERIFY(popup);
    QCOMPARE(QmlTestSupport::findVisibleItem(popup, QStringLiteral("pageTitle"))->property("text").toString(),
             QStringLiteral("Select Device Type"));
    QVERIFY(QmlTestSupport::findVisibleItem(popup, QStringLiteral("deviceType0"))->property("highlighted").toBool());

    rig.tap(QStringLiteral("deviceType2"));
    // Stored at once, the oven changed, the mark moved, the list still open.
    QCOMPARE(storedDeviceType(rig.dir), QStringLiteral("2"));
    OvenConfigModel* config =
        rig.controller<OvenConfigViewController>(QStringLiteral("ovenConfigViewController"))->getOvenConfigModel();
    QVERIFY(config->isBrevante());
    QVERIFY(!config->isTolk());
    QVERIFY(rig.find(QStringLiteral("deviceType2"))->property("highlighted").toBool());
    QVERIFY(!rig.find(QStringLiteral("deviceType0"))->property("highlighted").toBool());

    // Searched inside the pop-up, because pages use the name backButton for their own button as
    // well (deviceType() taps the one of the cooking page).
    QmlTestSupport::tap(rig.view(), QmlTestSupport::findVisibleItem(popup, QStringLiteral("backButton")));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.find(QStringLiteral("deviceTypePage")), StateWaitMs);
    QCOMPARE(text(rig.find(QStringLiteral("deviceTypeButton"))), QStringLiteral("Brannovale Velto"));
    QMLTEST_VERIFY_NO_WARNINGS();
}

void TestPlenvarium::optionsChangeNothingVisible_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("-s") << QStringList{"-s"};
    QTest::newRow("--standalone") << QStringList{"--standalone"};
    QTest::newRow("-l fr") << QStringList{"-l", "fr"};
    QTest::newRow("--language=de") << QStringList{"--language=de"};
}

void TestPlenvarium::optionsChangeNothingVisible()
{
    QFETCH(QStringList, arguments);

    // The header's clock may turn between two pictures: the pages below it
    // are compared.
    auto picture = [](const PlenvariumOptions& options) {
        // Each picture gets its own working folder and editor, both gone when the lambda returns,
        // so the second run finds no settings left by the first.
        EditorRig rig({}, options);
        if (!rig.start())
            return QImage();
        const QImage frame = QmlTestSupport::renderFrame(rig.view());
        // The header is the page's first child, so its height is where the part to be compared
        // begins.
        const int top = int(rig.find(QStringLiteral("mainPage"))->childItems().first()->height());
        return frame.copy(0, top, frame.width(), frame.height() - top);
    };
    // The program's name comes first in the list, as in a real command line; the row's arguments
    // are appended after it.
    const QImage plain = picture(parseOptions(QStringList{QStringLiteral("plenvarium4")}));
    const PlenvariumOptions options = parseOptions(QStringList{QStringLiteral("plenvarium4")} + arguments);
    // Two starts that both failed would give two null images, and those compare equal, so the
    // first one is checked on its own.
    QVERIFY(!plain.isNull());
    QCOMPARE(picture(options), plain);
}

// The first two columns say where to go, "page" names the item that must then be visible, and
// "then" the further steps taken from that screen.
void TestPlenvarium::pages_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("popup");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("then"); // "allRecipes", "naming", "keyboard", "picture" or nothing

    QTest::newRow("start page") << int(Q9ScreenSwitcher::Main) << "" << "mainPage" << "";
    QTest::newRow("cooking") << int(Q9ScreenSwitcher::Cooking) << "" << "cookingPage" << "";
    QTest::newRow("retherm") << int(Q9ScreenSwitcher::Retherm) << "" << "cookingPage" << "";
    QTest::newRow("cookbook") << int(Q9ScreenSwitcher::Cookbook) << "" << "cookbookPage" << "";
    QTest::newRow("cookbook, all recipes") << int(Q9ScreenSwitcher::Cookbook) << "" << "cookbookPage"
                                           << "allRecipes";
    QTest::newRow("cooking, naming the recipe") << int(Q9ScreenSwitcher::Cooking) << "" << "nameCard" << "naming";
    QTest::newRow("cooking, name on the keyboard") << int(Q9ScreenSwitcher::Cooking) << "" << "textEntryPage"
                                                   << "keyboard";
    QTest::newRow("cooking, picture of the recipe") << int(Q9ScreenSwitcher::Cooking) << "" << "imageSelectionScreen"
                                                    << "picture";
    // The screen number is accepted, yet the overlay has the start page showing for it, just as in
    // the first row.
    QTest::newRow("cleaning shows the start page") << int(Q9ScreenSwitcher::Cleaning) << "" << "mainPage" << "";
    QTest::newRow("unit pop-up") << int(Q9ScreenSwitcher::Main) << "unit" << "temperatureUnitPage" << "";
    QTest::newRow("language pop-up") << int(Q9ScreenSwitcher::Main) << "language" << "languagePage" << "";
    // Opened over the cookbook, unlike the two pop-ups above, which shows that a pop-up does not
    // depend on the start page lying underneath.
    QTest::newRow("device-type pop-up") << int(Q9ScreenSwitcher::Cookbook) << "deviceType" << "deviceTypePage"
                                        << "";
}

void TestPlenvarium::pages()
{
    QFETCH(int, screen);
    QFETCH(QString, popup);
    QFETCH(QString, page);
    QFETCH(QString, then);

    EditorRig rig(oldCookbook);
    QVERIFY(rig.start());
    // The order matters: the screen is set first, then the pop-up is laid over it or the further
    // steps start from it.
    rig.switcher()->setScreen(screen);
    if (!popup.isEmpty())
        QMetaObject::invokeMethod(rig.root(), "showPopup", Q_ARG(QVariant, popup));
    if (then == QLatin1String("allRecipes")) {
        rig.controller<PlenvariumViewController>(QStringLiteral("plenvariumViewController"))->showAllRecipes();
    } else if (!then.isEmpty()) {
        // The three remaining cases share this way: cooking page, save button, name field.
        // "naming" stops there, "keyboard" taps the field's entry area and "picture" goes on with
        // the next button.
        QTRY_VERIFY_WITH_TIMEOUT(rig.find(QStringLiteral("cookingPage")), StateWaitMs);
        rig.tap(QStringLiteral("saveButton"));
        QTRY_VERIFY_WITH_TIMEOUT(rig.find(QStringLiteral("nameField")), StateWaitMs);
        // Sets the name directly on the item, without going through the keyboard page, which is a
        // case of its own here.
        rig.find(QStringLiteral("nameField"))->setProperty("text", QStringLiteral("Roast beef"));
        if (then == QLatin1String("picture"))
            rig.tap(QStringLiteral("nextButton"));
        else if (then == QLatin1String("keyboard"))
            rig.tap(QStringLiteral("nameFieldEntry"));
    }
    QTRY_VERIFY_WITH_TIMEOUT(rig.find(page), StateWaitMs);
    // The line icons paint in the frame after the first.
    QmlTestSupport::renderFrame(rig.view());
    // Gives the icons time to be painted; the frame rendered before it is thrown away and the one
    // rendered after it is kept.
    QTest::qWait(50);
    const QImage frame = QmlTestSupport::renderFrame(rig.view());
    // Pictures for a person to look at, when asked for.
    const QString pictures = qEnvironmentVariable("KAVREL_EDITOR_SCREENSHOTS");
    if (!pictures.isEmpty()) {
        QDir().mkpath(pictures);
        // The file name comes from the row's name with spaces turned into hyphens: "unit pop-up"
        // is saved as unit-pop-up.png.
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
        QVERIFY(frame.save(pictures + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

    // Every header, also of the main tree's pages, is the overlay's.
    if (then != QLatin1String("naming") && then != QLatin1String("keyboard")) {
        // The buttons are searched inside the page shown and not from the root, so a header
        // belonging to another visible page cannot satisfy the checks.
        QQuickItem* shown = rig.find(page);
        QCOMPARE(text(QmlTestSupport::findVisibleItem(shown, QStringLiteral("unitButton"))), QStringLiteral("\u00b0C"));
        QVERIFY(QmlTestSupport::findVisibleItem(shown, QStringLiteral("languageButton")));
        QVERIFY(!QmlTestSupport::findVisibleItem(shown, QStringLiteral("headerErrorButton")));
    }
    // Checks the whole tree and not just the page, so items lying around or over it are covered.
    // The problems found are joined into the failure message, one per line.
    const QStringList problems = LayoutCheck::problems(rig.root());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    QMLTEST_VERIFY_NO_WARNINGS();
}

void TestPlenvarium::temperatureUnit()
{
    EditorRig rig;
    QVERIFY(rig.start());
    rig.tap(QStringLiteral("unitButton"));
    QTRY_VERIFY_WITH_TIMEOUT(rig.find(QStringLiteral("temperatureUnitPage")), StateWaitMs);
    rig.tap(QStringLiteral("unitFahrenheit"));
    // Looks the button up anew on each try, and text() copes with it being absent, so the check
    // can run while the display is still changing.
    QTRY_COMPARE_WITH_TIMEOUT(text(rig.find(QStringLiteral("unitButton"))), QStringLiteral("\u00b0F"), StateWaitMs);
    QmlTestSupport::tap(rig.view(), QmlTestSupport::findVisibleItem(rig.find(QStringLiteral("temperatureUnitPage")),
                                                                    QStringLiteral("backButton")));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.find(QStringLiteral("temperatureUnitPage")), StateWaitMs);
    // Going to another page shows that the unit is a state of the editor and not of the header in
    // which it was chosen.
    rig.tap(QStringLiteral("cookbookButton"));
    QTRY_VERIFY_WITH_TIMEOUT(rig.find(QStringLiteral("cookbookPage")), StateWaitMs);
    QCOMPARE(text(rig.find(QStringLiteral("unitButton"))), QStringLiteral("\u00b0F"));
    QMLTEST_VERIFY_NO_WARNINGS();
}

// The rows fix two ways of opening: a plain cookbook takes the place of the current one, while a
// protected one adds its recipes and groups to it. Where opening fails or is cancelled, the old
// content and the start screen remain.
void TestPlenvarium::open_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("written");  // "sqlite", "protected", "garbage", "" (dialog cancelled)
    QTest::addColumn<QList<QVariant>>("keys"); // strings; an invalid entry cancels
    QTest::addColumn<QString>("recipes");
    QTest::addColumn<QString>("groups");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("cookbookShown");

    const QString old = QStringLiteral("Old one,Old two");
    // In alphabetical order, because EditorBooks::names() sorts; the merged list therefore says
    // nothing about the order inside the cookbook.
    const QString both = QStringLiteral("Menu one,Menu two,Old one,Old two");
    const QList<QVariant> rightKey{QStringLiteral("12345")};
    QTest::newRow("plain cookbook replaces") << "menu.db" << "sqlite" << QList<QVariant>() << "Menu one,Menu two"
                                            << "Menu group" << QStringList{"open"} << true;
    QTest::newRow("protected, right key adds") << "menu.qx.db" << "protected" << rightKey << both
                                               << "Menu group,Old group" << QStringList{"open", "key"} << true;
    // The ending is recognised regardless of case: MENU.QX.DB asks for a key just like menu.qx.db.
    QTest::newRow("protected in capitals") << "MENU.QX.DB" << "protected" << rightKey << both
                                           << "Menu group,Old group" << QStringList{"open", "key"} << true;
    // Cancelling is no error: the questions end with "key", whereas a wrong key or a broken file
    // adds an "inform".
    QTest::newRow("protected, key cancelled") << "menu.qx.db" << "protected" << QList<QVariant>{QVariant()} << old
                                              << "Old group" << QStringList{"open", "key"} << false;
    QTest::newRow("protected, wrong key") << "menu.qx.db" << "protected" << QList<QVariant>{QStringLiteral("99")}
                                          << old << "Old group" << QStringList{"open", "key", "inform"} << false;
    QTest::newRow("protected, broken file") << "menu.qx.db" << "garbage" << rightKey << old << "Old group"
                                            << QStringList{"open", "key", "inform"} << false;
    QTest::newRow("broken plain file") << "menu.db" << "garbage" << QList<QVariant>() << old << "Old group"
                                       << QStringList{"open", "inform"} << false;
    QTest::newRow("dialog cancelled") << "" << "" << QList<QVariant>() << old << "Old group" << QStringList{"open"}
                                      << false;
}

void TestPlenvarium::open()
{
    QFETCH(QString, file);
    QFETCH(QString, written);
    QFETCH(QList<QVariant>, keys);
    QFETCH(QString, recipes);
    QFETCH(QString, groups);
    QFETCH(QStringList, asked);
    QFETCH(bool, cookbookShown);

    // The file to open is written after the start, so the start-up work deals with the old
    // cookbook alone and whatever changes later comes from opening.
    EditorRig rig(oldCookbook);
    QVERIFY(rig.start());
    const QStringList menu{QStringLiteral("Menu one"), QStringLiteral("Menu two")};
    const QString path = file.isEmpty() ? QString() : rig.dir.filePath(file);
    if (written == QLatin1String("sqlite"))
        QVERIFY(EditorBooks::writeSqlite(path, menu, QStringLiteral("Menu group")));
    else if (written == QLatin1String("protected"))
        QVERIFY(EditorBooks::writeProtected(path, QStringLiteral("12345"), menu, QStringLiteral("Menu group")));
    else if (written == QLatin1String("garbage"))
        QVERIFY(rig.dir.write(file, "not a cookbook"));
    // For the cancelled row no answer is queued, and ScriptedDialogs then returns an empty name,
    // as a cancelled dialog does.
    if (!path.isEmpty())
        rig.dialogs->openAnswers << path;
    // The column holds QVariants so that a row can express a cancelled prompt: an invalid one
    // becomes an answer without a value, which differs from an empty key.
    for (const QVariant& key : keys)
        rig.dialogs->keyAnswers << (key.isValid() ? std::optional<QString>(key.toString()) : std::nullopt);
    const QString fileBefore = rig.cookbook()->getCurrentCookbook()->getName();

    rig.tap(QStringLiteral("openButton"));
    // The first question is awaited before settle(): right after the tap there may be no pending
    // work yet, and settle() would return before the flow had begun.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.dialogs->asked.isEmpty(), StateWaitMs);
    QVERIFY(rig.settle());

    QCOMPARE(rig.dialogs->kinds(), asked);
    QCOMPARE(rig.dialogs->asked.first().text, QStringLiteral("Open Cookbook"));
    QCOMPARE(rig.dialogs->asked.first().filter, cookbookFilter);
    // In the rows with a key, it is the second question, hence index 1. Opening asks for the key
    // once; the save test expects the opposite.
    if (asked.contains(QLatin1String("key")))
        QVERIFY(!rig.dialogs->asked.at(1).confirm);
    if (asked.contains(QLatin1String("inform")))
        QVERIFY(rig.dialogs->asked.last().text.contains(path));
    // Fetched after opening and not kept from before, since a plain cookbook replaces the current
    // one and an earlier pointer might no longer be the right object.
    Cookbook* current = rig.cookbook()->getCurrentCookbook();
    QCOMPARE(EditorBooks::names(current->getAllRecipes()), recipes);
    QCOMPARE(EditorBooks::groupNames(*current), groups);
    // A protected cookbook is added: the file in use stays the same.
    if (written == QLatin1String("protected"))
        QCOMPARE(current->getName(), fileBefore);
    if (cookbookShown) {
        QCOMPARE(rig.switcher()->getScreen(), int(Q9ScreenSwitcher::Cookbook));
        QTRY_VERIFY_WITH_TIMEOUT(rig.find(QStringLiteral("cookbookPage")), StateWaitMs);
        QCOMPARE(rig.controller<CookbookViewController>(QStringLiteral("cookbookViewController"))->getSelectedTab(), 2);
    } else {
        QCOMPARE(rig.switcher()->getScreen(), int(Q9ScreenSwitcher::Main));
    }
    QMLTEST_VERIFY_NO_WARNINGS();
}

// How the format is found: with the protected entry it is always protected; otherwise a known
// ending in the typed name decides, and without one the entry does. "menu" with the CSV entry
// gives menu.csv, while "menu.db" with the same entry stays a SQLite file.
void TestPlenvarium::save_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("existing"); // a file there before, with the recipe "Before"
    QTest::addColumn<QList<QVariant>>("answers"); // keys (strings, invalid: cancelled) or confirmations (bools)
    QTest::addColumn<QString>("file");     // what is in the folder afterwards
    QTest::addColumn<QString>("format");   // "sqlite", "protected", "csv", "before" (untouched), "" (none)
    QTest::addColumn<QStringList>("asked");

    const QString key = QStringLiteral("s3cret");
    QTest::newRow("first entry") << "menu" << sqliteEntry << "" << QList<QVariant>() << "menu.db" << "sqlite"
                                 << QStringList{"save"};
    QTest::newRow("csv entry") << "menu" << csvEntry << "" << QList<QVariant>() << "menu.csv" << "csv"
                               << QStringList{"save"};
    QTest::newRow("protected entry") << "menu" << protectedEntry << "" << QList<QVariant>{key} << "menu.qx.db"
                                     << "protected" << QStringList{"save", "key"};
    // The entry can be selected, but what is written is a plain SQLite cookbook named menu.db.
    QTest::newRow("earlier-generation entry") << "menu" << earlierEntry << "" << QList<QVariant>() << "menu.db"
                                              << "sqlite" << QStringList{"save"};
    QTest::newRow("name naming csv, first entry") << "menu.csv" << sqliteEntry << "" << QList<QVariant>()
                                                  << "menu.csv" << "csv" << QStringList{"save"};
    QTest::newRow("name in capitals") << "MENU.DB" << sqliteEntry << "" << QList<QVariant>() << "MENU.DB"
                                      << "sqlite" << QStringList{"save"};
    // The ending typed outweighs the first entry, so a key is asked for although the protected
    // entry was not selected.
    QTest::newRow("name naming protected, first entry") << "menu.qx.db" << sqliteEntry << "" << QList<QVariant>{key}
                                                        << "menu.qx.db" << "protected" << QStringList{"save", "key"};
    QTest::newRow("name naming sqlite, csv entry") << "menu.db" << csvEntry << "" << QList<QVariant>() << "menu.db"
                                                   << "sqlite" << QStringList{"save"};
    // The protected entry always writes a protected cookbook, whatever the name names.
    QTest::newRow("name naming sqlite, protected entry") << "menu.db" << protectedEntry << "" << QList<QVariant>{key}
                                                         << "menu.db.qx.db" << "protected" << QStringList{"save", "key"};
    // The ending is added behind the whole name and does not replace .csv, so the result is
    // menu.csv.qx.db.
    QTest::newRow("name naming csv, protected entry") << "menu.csv" << protectedEntry << "" << QList<QVariant>{key}
                                                      << "menu.csv.qx.db" << "protected" << QStringList{"save", "key"};
    // A name already ending in .qx.db is not completed a second time. This comparison minds the
    // case, as the next row shows: MENU.QX.DB becomes MENU.QX.DB.qx.db.
    QTest::newRow("name naming protected, protected entry") << "menu.qx.db" << protectedEntry << "" << QList<QVariant>{key}
                                                            << "menu.qx.db" << "protected" << QStringList{"save", "key"};
    QTest::newRow("protected name in capitals, protected entry") << "MENU.QX.DB" << protectedEntry << ""
                                                                 << QList<QVariant>{key} << "MENU.QX.DB.qx.db"
                                                                 << "protected" << QStringList{"save", "key"};
    QTest::newRow("key cancelled") << "menu" << protectedEntry << "" << QList<QVariant>{QVariant()} << "" << ""
                                   << QStringList{"save", "key"};
    // The editor asks for itself when it has completed the name, as "menu" was typed and menu.db
    // would be replaced. Two rows below, menu.db was typed in full and is replaced without a
    // further question.
    QTest::newRow("completed name exists, kept") << "menu" << sqliteEntry << "menu.db" << QList<QVariant>{false}
                                                 << "menu.db" << "before" << QStringList{"save", "confirm"};
    QTest::newRow("completed name exists, replaced") << "menu" << sqliteEntry << "menu.db" << QList<QVariant>{true}
                                                     << "menu.db" << "sqlite" << QStringList{"save", "confirm"};
    QTest::newRow("name typed exists") << "menu.db" << sqliteEntry << "menu.db" << QList<QVariant>() << "menu.db"
                                       << "sqlite" << QStringList{"save"};
    QTest::newRow("dialog cancelled") << "" << sqliteEntry << "" << QList<QVariant>() << "" << ""
                                      << QStringList{"save"};
    // The missing folder is not created: the user is told, and nothing is left in the working
    // folder.
    QTest::newRow("folder missing") << "missing/menu" << sqliteEntry << "" << QList<QVariant>() << "" << ""
                                    << QStringList{"save", "inform"};
}

void TestPlenvarium::save()
{
    QFETCH(QString, typed);
    QFETCH(QString, entry);
    QFETCH(QString, existing);
    QFETCH(QList<QVariant>, answers);
    QFETCH(QString, file);
    QFETCH(QString, format);
    QFETCH(QStringList, asked);

    EditorRig rig(oldCookbook);
    QVERIFY(rig.start());
    // Written after the start with a recipe of its own, "Before", so verifyFormat() can tell a
    // file left alone from one that was replaced.
    if (!existing.isEmpty())
        QVERIFY(EditorBooks::writeSqlite(rig.dir.filePath(existing), {QStringLiteral("Before")}));
    if (!typed.isEmpty())
        rig.dialogs->saveAnswers << qMakePair(rig.dir.filePath(typed), entry);
    QString key;
    for (const QVariant& answer : answers) {
        // The type of the value says which question it answers: a bool goes to the confirmations,
        // all else to the keys. An invalid value is not a bool either and so becomes a cancelled
        // key prompt.
        if (answer.type() == QVariant::Bool) {
            rig.dialogs->confirmAnswers << answer.toBool();
        } else {
            // Also kept for verifyFormat() below, which reads the saved file with this same key.
            key = answer.toString();
            rig.dialogs->keyAnswers << (answer.isValid() ? std::optional<QString>(key) : std::nullopt);
        }
    }

    rig.tap(QStringLiteral("saveButton"));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.dialogs->asked.isEmpty(), StateWaitMs);
    QVERIFY(rig.settle());

    QCOMPARE(rig.dialogs->kinds(), asked);
    QCOMPARE(rig.dialogs->asked.first().text, QStringLiteral("Save Cookbook"));
    QCOMPARE(rig.dialogs->asked.first().filter, cookbookFilter);
    // When saving, the key has to be typed twice, because a slip would leave a file nobody can
    // open.
    if (asked.contains(QLatin1String("key")))
        QVERIFY(rig.dialogs->asked.at(1).confirm);
    // Compares with the path as typed, without an ending, so the message may name either that path
    // or the completed one.
    if (asked.contains(QLatin1String("inform")))
        QVERIFY(rig.dialogs->asked.last().text.contains(rig.dir.filePath(typed)));
    // Settings and the start cookbook lie in subfolders and are not listed, so the saved file must
    // be the sole one here; a leftover from writing would fail the check.
    QCOMPARE(filesIn(rig.dir), file.isEmpty() ? QStringList() : QStringList{file});

    const QString old = QStringLiteral("Old one,Old two");
    verifyFormat(rig.dir.filePath(file), format, old, key);
    // A failure inside verifyFormat() returned from that function alone, so the test has to stop
    // itself here.
    if (QTest::currentTestFailed())
        return;
    // Saving changes nothing in the editor.
    QCOMPARE(EditorBooks::names(rig.cookbook()->getCurrentCookbook()->getAllRecipes()), old);
    QCOMPARE(rig.switcher()->getScreen(), int(Q9ScreenSwitcher::Main));
}

// The format is the file's own name's: a folder named like a cookbook file
// decides nothing.
void TestPlenvarium::openInFolderNamedLikeAFormat_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("written"); // "sqlite", "protected"
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("recipes");

    const QString menu = QStringLiteral("Menu one,Menu two");
    // The folder's name contains ".qx.db" but the file's own ends in .db, so no key may be asked
    // for. Judging by the whole path would go wrong in each of these rows.
    QTest::newRow("plain cookbook, folder named protected") << "keys.qx.db.d/menu.db" << "sqlite"
                                                            << QStringList{"open"} << menu;
    QTest::newRow("plain cookbook, folder named like a step file") << "r7uruzo.ze.d/menu.db" << "sqlite"
                                                                   << QStringList{"open"} << menu;
    QTest::newRow("protected cookbook, folder named like a table")
        << "list.csv.d/menu.qx.db" << "protected" << QStringList{"open", "key"}
        << "Menu one,Menu two,Old one,Old two";
}

void TestPlenvarium::openInFolderNamedLikeAFormat()
{
    QFETCH(QString, file);
    QFETCH(QString, written);
    QFETCH(QStringList, asked);
    QFETCH(QString, recipes);

    EditorRig rig(oldCookbook);
    QVERIFY(rig.start());
    const QStringList menu{QStringLiteral("Menu one"), QStringLiteral("Menu two")};
    const QString path = rig.dir.filePath(file);
    if (written == QLatin1String("sqlite"))
        QVERIFY(EditorBooks::writeSqlite(path, menu));
    else
        QVERIFY(EditorBooks::writeProtected(path, QStringLiteral("12345"), menu));
    rig.dialogs->openAnswers << path;
    // Queued for every row, also where no key is needed. An answer not taken does no harm, and the
    // recorded questions show whether the prompt appeared.
    rig.dialogs->keyAnswers << std::optional<QString>(QStringLiteral("12345"));

    rig.tap(QStringLiteral("openButton"));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.dialogs->asked.isEmpty(), StateWaitMs);
    QVERIFY(rig.settle());

    QCOMPARE(rig.dialogs->kinds(), asked);
    // Tells the two ways of opening apart once more: just the menu for a plain cookbook, menu and
    // old recipes together for a protected one.
    QCOMPARE(EditorBooks::names(rig.cookbook()->getCurrentCookbook()->getAllRecipes()), recipes);
    QCOMPARE(rig.switcher()->getScreen(), int(Q9ScreenSwitcher::Cookbook));
    QMLTEST_VERIFY_NO_WARNINGS();
}

void TestPlenvarium::saveInFolderNamedLikeAFormat_data()
{
    QTest::addColumn<QString>("folder"); // "menu" is typed there
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("file");   // what is in the folder afterwards
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("asked");

    const QStringList saved{QStringLiteral("save")};
    const QStringList keyed{QStringLiteral("save"), QStringLiteral("key")};
    // "menu" has no ending of its own, so the entry must decide, even though the path contains
    // ".db". Taking that for the file's ending would write SQLite under the wrong name.
    QTest::newRow("csv entry, folder named like a cookbook") << "old.db.d" << csvEntry << "menu.csv" << "csv" << saved;
    QTest::newRow("csv entry, folder named protected") << "keys.qx.db.d" << csvEntry << "menu.csv" << "csv" << saved;
    QTest::newRow("first entry, folder named like a table") << "list.csv.d" << sqliteEntry << "menu.db" << "sqlite"
                                                            << saved;
    QTest::newRow("earlier-generation entry, folder named like a cookbook") << "old.db.d" << earlierEntry << "menu.db"
                                                                            << "sqlite" << saved;
    QTest::newRow("first entry, folder named like a step file") << "r7uruzo.ze.d" << sqliteEntry << "menu.db"
                                                                << "sqlite" << saved;
    QTest::newRow("protected entry, folder named like a table") << "list.csv.d" << protectedEntry << "menu.qx.db"
                                                                << "protected" << keyed;
}

void TestPlenvarium::saveInFolderNamedLikeAFormat()
{
    QFETCH(QString, folder);
    QFETCH(QString, entry);
    QFETCH(QString, file);
    QFETCH(QString, format);
    QFETCH(QStringList, asked);

    EditorRig rig(oldCookbook);
    QVERIFY(rig.start());
    // The folder must be there beforehand, as saving does not create it (see the row "folder
    // missing" of save_data).
    QVERIFY(QDir().mkpath(rig.dir.filePath(folder)));
    rig.dialogs->saveAnswers << qMakePair(rig.dir.filePath(folder + QStringLiteral("/menu")), entry);
    const QString key = QStringLiteral("s3cret");
    rig.dialogs->keyAnswers << std::optional<QString>(key);

    rig.tap(QStringLiteral("saveButton"));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.dialogs->asked.isEmpty(), StateWaitMs);
    QVERIFY(rig.settle());

    QCOMPARE(rig.dialogs->kinds(), asked);
    // Just one file with exactly the expected name may appear; a name completed wrongly, or a
    // second file, shows up in the comparison.
    QCOMPARE(QDir(rig.dir.filePath(folder)).entryList(QDir::Files), QStringList{file});
    verifyFormat(rig.dir.filePath(folder + QLatin1Char('/') + file), format, QStringLiteral("Old one,Old two"), key);
}

// The recipe is written as EditorBooks::make() reads it: "Chosen:4" has one step with algorithm 4,
// plain "Chosen" has none. Algorithms 1 and 2 lead to the cooking screen, 4 to 6 to the retherm
// screen, and a recipe without steps to cooking with 0 as its first algorithm.
void TestPlenvarium::recipeChosen_data()
{
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("firstAlgo");

    QTest::newRow("steam") << "Chosen:1" << int(Q9ScreenSwitcher::Cooking) << 1;
    QTest::newRow("combi") << "Chosen:2" << int(Q9ScreenSwitcher::Cooking) << 2;
    QTest::newRow("a la carte") << "Chosen:4" << int(Q9ScreenSwitcher::Retherm) << 4;
    QTest::newRow("banquet") << "Chosen:5" << int(Q9ScreenSwitcher::Retherm) << 5;
    QTest::newRow("plate") << "Chosen:6" << int(Q9ScreenSwitcher::Retherm) << 6;
    QTest::newRow("no steps") << "Chosen" << int(Q9ScreenSwitcher::Cooking) << 0;
}

void TestPlenvarium::recipeChosen()
{
    QFETCH(QString, recipe);
    QFETCH(int, screen);
    QFETCH(int, firstAlgo);

    // A second recipe is in the book so that the right one has to be found by its ID; taking
    // whichever comes last or is alone would not do.
    EditorRig rig([&](TestWorkDir& dir) { startCookbook(dir, {recipe, QStringLiteral("Other:4")}); });
    QVERIFY(rig.start());
    rig.switcher()->setScreen(Q9ScreenSwitcher::Cookbook);
    QTRY_VERIFY_WITH_TIMEOUT(rig.find(QStringLiteral("cookbookPage")), StateWaitMs);
    const Recipe* chosen = rig.cookbook()->getCurrentCookbook()->getRecipeByName(QStringLiteral("Chosen"));
    QVERIFY(chosen);
    // Emits the signal directly in place of a tap in the list. The screen is compared right
    // afterwards without waiting, so the change must happen within this call; the page itself may
    // follow later.
    emit rig.controller<CookbookViewController>(QStringLiteral("cookbookViewController"))->recipeSelected(chosen->getID());
    QCOMPARE(rig.switcher()->getScreen(), screen);
    QTRY_VERIFY_WITH_TIMEOUT(rig.find(QStringLiteral("cookingPage")), StateWaitMs);

    auto* cooking = rig.controller<CookingViewController>(QStringLiteral("cookingViewController"));
    QCOMPARE(cooking->property("recipeName").toString(), QStringLiteral("Chosen"));
    // Shows that the recipe's steps have reached the cooking manager, and not just its name the
    // page.
    QCOMPARE(rig.manager<IndividualCookingManager>()->getFirstStepAlgo(), firstAlgo);
    QCOMPARE(text(QmlTestSupport::findVisibleItem(rig.find(QStringLiteral("cookingPage")), QStringLiteral("pageTitle"))),
             QStringLiteral("Chosen"));
    QMLTEST_VERIFY_NO_WARNINGS();
}

void TestPlenvarium::imageFileSavesRecipe_data()
{
    QTest::addColumn<bool>("fileChosen");

    QTest::newRow("file chosen") << true;
    QTest::newRow("none chosen") << false;
}

void TestPlenvarium::imageFileSavesRecipe()
{
    QFETCH(bool, fileChosen);

    EditorRig rig(oldCookbook);
    QVERIFY(rig.start());
    // A real picture file is needed, as the editor loads it from disk; its file name later becomes
    // the name of the saved picture.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString file = rig.dir.filePath(QStringLiteral("roast.png"));
    QVERIFY(picture.save(file));
    if (fileChosen)
        rig.dialogs->openAnswers << file;

    // Walks the user's way to the picture page: cooking page, save, name, next. The recipe is not
    // stored by any of these steps; that waits for the picture.
    rig.tap(QStringLiteral("cookingButton"));
    QTRY_VERIFY_WITH_TIMEOUT(rig.find(QStringLiteral("cookingPage")), StateWaitMs);
    rig.tap(QStringLiteral("saveButton"));
    QTRY_VERIFY_WITH_TIMEOUT(rig.find(QStringLiteral("nameField")), StateWaitMs);
    rig.find(QStringLiteral("nameField"))->setProperty("text", QStringLiteral("Roast"));
    rig.tap(QStringLiteral("nextButton"));
    QTRY_VERIFY_WITH_TIMEOUT(rig.find(QStringLiteral("imageSelectionScreen")), StateWaitMs);
    rig.tap(QStringLiteral("usbButton"));
    // The pages close at once; the dialog follows.
    QVERIFY(!rig.find(QStringLiteral("imageSelectionScreen")));
    QVERIFY(!rig.find(QStringLiteral("nameCard")));
    // Waits because the question comes after the pages have closed. For a group it is asked within
    // the tap itself, and imageFileForGroup() checks it without waiting.
    QTRY_COMPARE_WITH_TIMEOUT(rig.dialogs->kinds(), QStringList{"open"}, StateWaitMs);
    QVERIFY(rig.settle());
    QCOMPARE(rig.dialogs->asked.first().text, QStringLiteral("Open Image"));
    QCOMPARE(rig.dialogs->asked.first().filter, imageFilter);

    const Recipe* saved = rig.cookbook()->getCurrentCookbook()->getRecipeByName(QStringLiteral("Roast"));
    // Without a picture file no recipe may be stored, although its name was already entered.
    QCOMPARE(saved != nullptr, fileChosen);
    if (saved) {
        QVERIFY(saved->getImage());
        QCOMPARE(saved->getImage()->getName(), QStringLiteral("roast.png"));
        // Read by the sqlite3 tool from the file on disk, so the recipe was written there and not
        // merely added in memory. settle() above has waited for that file work.
        QCOMPARE(EditorBooks::sqliteNames(rig.dir.filePath(QStringLiteral("cookbook/cookbook.db"))),
                 QStringLiteral("Old one,Old two,Roast"));
    }
    QMLTEST_VERIFY_NO_WARNINGS();
}

void TestPlenvarium::imageFileForGroup()
{
    EditorRig rig(oldCookbook);
    QVERIFY(rig.start());
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString file = rig.dir.filePath(QStringLiteral("soup.png"));
    QVERIFY(picture.save(file));
    // Answers are taken in this order: the empty name cancels the first dialog, the second one
    // gets the file.
    rig.dialogs->openAnswers << QString() << file;
    auto* cooking = rig.controller<CookingViewController>(QStringLiteral("cookingViewController"));
    // The picture page also serves for saving a recipe. The spy shows that choosing a file for a
    // group does not set that other path going as well.
    QSignalSpy recipeSaves(cooking, &CookingViewController::saveRecipeClicked);

    rig.tap(QStringLiteral("cookbookButton"));
    QTRY_VERIFY_WITH_TIMEOUT(rig.find(QStringLiteral("cookbookPage")), StateWaitMs);
    // QML functions take their arguments as QVariant, so the text is wrapped in one; passing a
    // plain QString would not match the function.
    QMetaObject::invokeMethod(rig.find(QStringLiteral("cookbookPage")), "startNaming",
                              Q_ARG(QVariant, QStringLiteral("create")));
    rig.find(QStringLiteral("nameField"))->setProperty("text", QStringLiteral("Soups"));
    rig.tap(QStringLiteral("nextButton"));
    QTRY_VERIFY_WITH_TIMEOUT(rig.find(QStringLiteral("imageSelectionScreen")), StateWaitMs);

    // No file: the picture page stays.
    rig.tap(QStringLiteral("usbButton"));
    // No wait is needed: the dialog is asked and answered before the tap returns.
    QCOMPARE(rig.dialogs->kinds(), QStringList{"open"});
    QVERIFY(rig.find(QStringLiteral("imageSelectionScreen")));
    // The group must not exist yet, not even without a picture, while the picture page is still
    // open.
    QCOMPARE(EditorBooks::groupNames(*rig.cookbook()->getCurrentCookbook()), QStringLiteral("Old group"));

    // A file: the new group's picture.
    rig.tap(QStringLiteral("usbButton"));
    QCOMPARE(rig.dialogs->asked.last().text, QStringLiteral("Open Image"));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.find(QStringLiteral("imageSelectionScreen")), StateWaitMs);
    QVERIFY(rig.settle());
    const ProductGroup* group = rig.cookbook()->getCurrentCookbook()->getProductGroupByName(QStringLiteral("Soups"));
    QVERIFY(group);
    QVERIFY(group->getImage());
    QCOMPARE(group->getImage()->getName(), QStringLiteral("soup.png"));
    // The name went to a group alone; a recipe of the same name would mean that the recipe path
    // had run too.
    QVERIFY(!rig.cookbook()->getCurrentCookbook()->getRecipeByName(QStringLiteral("Soups")));
    QCOMPARE(recipeSaves.count(), 0);
    QMLTEST_VERIFY_NO_WARNINGS();
}

void TestPlenvarium::standInsStaySilent()
{
    EditorRig rig;
    // Both objects are found as children of the editor, which has created them by the end of its
    // constructor; the test can therefore watch them before start() is called.
    auto* errors = rig.editor->findChild<NoErrorHandler*>();
    auto* cooking = rig.editor->findChild<NoCookingManager*>();
    QVERIFY(errors && cooking);
    // Attached before start(), so signals sent during the start-up work are recorded along with
    // those from the actions below.
    const auto errorSpies = AllSignals::spyOn(errors, ErrorHandler::staticMetaObject);
    const auto cookingSpies = AllSignals::spyOn(cooking, CookingManager::staticMetaObject);
    QVERIFY(rig.start());

    // Whatever the cooking page asks: new recipes, steps, mode, start, stop.
    rig.tap(QStringLiteral("cookingButton"));
    QTRY_VERIFY_WITH_TIMEOUT(rig.find(QStringLiteral("cookingPage")), StateWaitMs);
    auto* controller = rig.controller<CookingViewController>(QStringLiteral("cookingViewController"));
    // The signals a tap in QML would send, invoked by name because no start or stop button is
    // shown on this page. The signatures must be written in Qt's normalised form for
    // indexOfMethod() to find them.
    const char* const actions[] = {"startButtonClicked()", "addSteamClicked()", "addSteamReleased()",
                                   "stopButtonClicked()", "deleteStepClicked()", "rethermScreenButtonClicked()",
                                   "cookingScreenButtonClicked()"};
    for (const char* action : actions) {
        const int index = controller->metaObject()->indexOfMethod(action);
        // A renamed method gives -1 and stops the test with its name; otherwise it would go
        // uncalled and the silence would prove nothing.
        QVERIFY2(index >= 0, action);
        controller->metaObject()->method(index).invoke(controller);
        // Lets queued reactions to one action arrive before the next is sent, and so before the
        // spies are read.
        QCoreApplication::processEvents();
    }
    rig.tap(QStringLiteral("stepsButton"));
    // Switches to the other cooking mode by the screen as well, after the two button actions above
    // did it from within the page.
    rig.switcher()->setScreen(Q9ScreenSwitcher::Retherm);
    QTRY_VERIFY_WITH_TIMEOUT(rig.find(QStringLiteral("cookingPage")), StateWaitMs);
    QVERIFY(rig.settle());

    QCOMPARE(AllSignals::emitted(errorSpies), QStringList());
    QCOMPARE(AllSignals::emitted(cookingSpies), QStringList());
    QCOMPARE(controller->property("isCooking").toBool(), false);
    QVERIFY(!rig.find(QStringLiteral("errorDialog")));
}

KAVREL_TEST_MAIN(TestPlenvarium)
#include "tst_plenvarium.moc"
