// The cookbook import and export pages and the logbook page, reached from
// the settings screen of the root QML over the real view controller and a
// manager that records what it is asked (or the real manager over a stick
// folder, with the real HACCP recorder behind the logbook's HACCP entry);
// the results come back on the panel's banner. With KAVREL_RECORDS_SCREENSHOTS set to a folder, the file
// list and each result are saved there as PNG files.

#include "CommandRecorder.h"
#include "CookbookFixture.h"
#include "ManualTimer.h"
#include "Panel.h"
#include "QmlTestSupport.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"
#include "preload/PreloadedRun.h"

#include "core/UsbMonitor.h"
#include "core/platform/Platform.h"
#include "records/HaccpManager.h"
#include "records/ImportExportManager.h"
#include "records/ImportExportViewController.h"

#include <QQuickItem>
#include <QScopeGuard>

#include <memory>

using namespace QmlTestSupport;

namespace {

// The two folders the pages list, as the cookbook controller offers them.
class CookbookFolders : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString cookbookImportExportDirectory MEMBER stick CONSTANT)
    Q_PROPERTY(QString cookbookStorageDirectory MEMBER storage CONSTANT)
public:
    // Both paths are CONSTANT properties without a change signal, so QML bindings don't follow a
    // later assignment. Set them before the panel is loaded.
    QString stick;
    QString storage;
};

// Records the calls; the HACCP export answers before it returns, as the
// real one does, the others when the test says.
class RecordingManager : public ImportExportManager
{
public:
    // The base gets null for its three collaborators, so a test may call only what is overridden
    // here.
    RecordingManager()
        : ImportExportManager(nullptr, nullptr, nullptr)
    {
    }

    // An empty argument stays visible as a gap: no cookbook marked and the name "cookbook" is
    // recorded as "export(,cookbook)". Both values go into one arg() call, so a "%2" inside the
    // first one would not be replaced by the second.
    void exportCurrentCookbook(const QString& cookbook, const QString& name) override
    {
        calls << QStringLiteral("export(%1,%2)").arg(cookbook, name);
    }
    void exportLog() override { calls << QStringLiteral("exportLog"); }
    // The signal is emitted inside the call, so haccpWritten must be set before the button is
    // pressed.
    void exportHaccp() override
    {
        calls << QStringLiteral("exportHaccp");
        if (haccpWritten)
            emit finished();
        else
            emit failed();
    }
    void importCookbookAndAdd(const QString& filename) override { calls << QStringLiteral("add(%1)").arg(filename); }
    void importCookbookAndUse(const QString& filename) override { calls << QStringLiteral("use(%1)").arg(filename); }
    void importCookbookAndMerge(const QString& filename) override
    {
        calls << QStringLiteral("merge(%1)").arg(filename);
    }

    // Calls are kept in order and with repeats, so comparing the whole list also catches a call
    // made twice.
    QStringList calls;
    bool haccpWritten = true;
};

// The real manager with the real cookbook manager in a model of their own
// (with the background thread), and a stick that the monitor finds mounted
// below a board root in the working folder; with a recorder, the HACCP
// export is the real one over the logs of the working folder.
struct StickImport
{
    // The order matters: the board root must be set before Platform::path() is asked for the
    // stick's folder, and the poll timer fires only once monitor, manager and controller exist.
    explicit StickImport(const TestWorkDir& work, bool withRecorder = false)
    {
        Platform::setRoot(work.filePath(QStringLiteral("board")));
        stick = Platform::path(QStringLiteral("/media/usbstorage/sda1"));
        QDir().mkpath(stick);
        // The mountpoint command is answered by the recorder with exit code 0, so the test needs
        // no real mount.
        commands = std::make_unique<CommandRecorder>(QStringList{QStringLiteral("/bin/mountpoint")});
        commands->setExitCode(QStringLiteral("mountpoint"), 0);
        settings = std::make_unique<SettingsFromFilesystem>(QStringLiteral("settings"));
        app = std::make_unique<BaseApplication>(settings.get());
        auto* model = new BaseDomainModel;
        app->setModel(model);
        cookbooks = new CookbookManagerImplementation;
        model->addManager(cookbooks);
        // A timer fired by hand, so the stick is looked for when the constructor says so and not
        // after some interval.
        auto* poll = new ManualTimer;
        usb = std::make_unique<UsbMonitor>(stick, poll, nullptr);
        if (withRecorder) {
            haccp = std::make_unique<HaccpManager>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                   nullptr, nullptr, nullptr, new ManualTimer, nullptr,
                                                   new ManualTimer, stick);
            manager = new ImportExportManager(usb.get(), cookbooks, haccp.get());
        } else {
            // The manager gets a default-constructed export here, so a test that presses the HACCP
            // entry needs withRecorder set.
            manager = new ImportExportManager(usb.get(), cookbooks, ImportExportManager::HaccpExport());
        }
        model->addManager(manager);
        controller = std::make_unique<ImportExportViewController>(manager);
        poll->fire();
    }

    ~StickImport()
    {
        // The controller goes first because it was built on the manager. The app goes next, ahead
        // of the recorder and the monitor that the manager in its model was given. Left to the
        // members' reverse order, those two would be destroyed before the app. The settings
        // outlive the app, as they are destroyed after this body.
        controller.reset();
        app.reset();
        haccp.reset();
        usb.reset();
        commands.reset();
        // The root is a global setting, so it is put back last for the tests that follow.
        Platform::reset();
    }

    // Runs the event loop for up to 5 seconds until the monitor reports the stick. The
    // constructor's poll need not have been answered when it returns, so call this before using
    // the stick through a page.
    bool mounted()
    {
        return QTest::qWaitFor([this] { return usb->isDetected(); }, 5000);
    }

    QString stick;
    std::unique_ptr<CommandRecorder> commands;
    std::unique_ptr<SettingsFromFilesystem> settings;
    std::unique_ptr<BaseApplication> app;
    // Not owned here: this pointer and manager below are handed to the app's model, so neither may
    // be used after app is reset.
    CookbookManagerImplementation* cookbooks = nullptr;
    std::unique_ptr<UsbMonitor> usb;
    std::unique_ptr<HaccpManager> haccp;
    ImportExportManager* manager = nullptr;
    std::unique_ptr<ImportExportViewController> controller;
};

} // namespace

// Drives the pages by object name and checks the calls, the banner and the files that result.
// init() gives each test a fresh work folder, a RecordingManager and a loaded panel; the two tests
// that need real files drop that panel and load another over a StickImport. The helpers return
// false instead of failing, so callers wrap them in QVERIFY.
class TestImportExportPages : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestWorkDir> work;
    std::unique_ptr<RecordingManager> manager;
    std::unique_ptr<ImportExportViewController> controller;
    CookbookFolders folders;
    std::unique_ptr<Panel> panel;

    // The settings screen, then the entry of that name.
    bool open(const QString& entry)
    {
        // The screen change may take a while, so the page name is polled for up to 5 seconds
        // before the entry is touched.
        panel->controller.setScreen(Q9ScreenSwitcher::Settings);
        if (!QTest::qWaitFor([&] { return panel->pageName() == QLatin1String("settingsPage"); }, 5000))
            return false;
        return touch(QStringLiteral("entry_") + entry);
    }

    bool touch(const QString& name)
    {
        // The lambda stores the item it finds, so target is set once the wait succeeds. An item
        // that doesn't appear within 3 seconds gives false.
        QQuickItem* target = nullptr;
        if (!QTest::qWaitFor([&] { return (target = panel->item(name)) != nullptr; }, 3000))
            return false;
        // A frame is rendered before the tap so that pending layout is done and the item is hit
        // where it really lies.
        renderFrame(panel->view.get());
        tap(panel->view.get(), target);
        // Handles events the tap has queued. True means that the item was found and tapped, not
        // that the page reacted to it.
        QCoreApplication::processEvents();
        return true;
    }

    // Looks once without waiting, so it also serves to check that something is gone.
    bool shown(const QString& name) const { return panel->item(name) != nullptr; }

    QStringList listedFiles() const
    {
        // Turns the visible rows into file names by cutting the prefix: "chooserFile_new.db" gives
        // "new.db". Sorting makes the result independent of the order in which the items are
        // found.
        QStringList names;
        for (QQuickItem* item : allItems(panel->root())) {
            if (item->objectName().startsWith(QLatin1String("chooserFile_")) && item->isVisible())
                names << item->objectName().mid(int(qstrlen("chooserFile_")));
        }
        names.sort();
        return names;
    }

    void screenshot(const QString& name)
    {
        // Without the variable this returns before the wait, so ordinary runs lose no time here.
        const QString folder = qEnvironmentVariable("KAVREL_RECORDS_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        // Past the banner's fade.
        QTest::qWait(300);
        const QImage frame = renderFrame(panel->view.get());
        QDir().mkpath(folder);
        // A failed QVERIFY leaves only this helper: the test is marked as failed, but the caller
        // runs on.
        QVERIFY(frame.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
    }

    // Looked up with any() because the banner is also asked about while it is not shown, as at the
    // start of resultTexts().
    QQuickItem* banner() const { return panel->any(QStringLiteral("warningBanner")); }
    QString bannerText() const { return panel->any(QStringLiteral("bannerText"))->property("text").toString(); }

private slots:
    void initTestCase() { QmlTestSupport::prepare(); }

    void init()
    {
        // The work folder comes first because the paths below are taken from it, and the panel
        // comes last because it is loaded with the controller and the folders.
        work = std::make_unique<TestWorkDir>();
        // Two cookbook files and a text file on the stick, so a list that doesn't filter by type
        // is noticed. The content "x" is enough, as the recording manager opens none of them.
        for (const char* file : {"usb/new.db", "usb/other.db.qx", "usb/notes.txt", "cookbooks/stored.db"})
            QVERIFY(work->write(QLatin1String(file), "x"));
        folders.stick = work->filePath(QStringLiteral("usb"));
        folders.storage = work->filePath(QStringLiteral("cookbooks"));
        manager = std::make_unique<RecordingManager>();
        controller = std::make_unique<ImportExportViewController>(manager.get());
        panel = std::make_unique<Panel>();
        QVERIFY(panel->load(Panel::mainUrl(), {{QStringLiteral("importExportViewController"), controller.get()},
                                               {QStringLiteral("cookbookViewController"), &folders}}));
    }

    void cleanup()
    {
        // Reverse of init(): the panel holds plain pointers to the controller and must go before
        // it, and the controller before its manager.
        panel.reset();
        controller.reset();
        manager.reset();
        work.reset();
        // Checked last, so that QML warnings raised while the panel is torn down count too.
        QMLTEST_VERIFY_NO_WARNINGS();
    }

    // Each button opens the stick's cookbook files; OK starts its import
    // once with the file marked, or with none; Back closes the list alone.
    void importFromList_data()
    {
        // The column leave names the button that ends the list, and an empty file means that no
        // row is touched.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("leave");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("add and use") << "importUseButton" << "new.db" << "chooserOkButton" << QStringList{"use(new.db)"};
        QTest::newRow("add") << "importAddButton" << "other.db.qx" << "chooserOkButton"
                             << QStringList{"add(other.db.qx)"};
        QTest::newRow("merge and use") << "importMergeButton" << "new.db" << "chooserOkButton"
                                       << QStringList{"merge(new.db)"};
        QTest::newRow("nothing marked") << "importUseButton" << "" << "chooserOkButton" << QStringList{"use()"};
        // A file is marked and the list is then left by Back, so the empty call list shows that
        // marking alone starts nothing.
        QTest::newRow("back") << "importAddButton" << "new.db" << "backButton" << QStringList();
    }

    void importFromList()
    {
        QFETCH(QString, button);
        QFETCH(QString, file);
        QFETCH(QString, leave);
        QFETCH(QStringList, calls);
        QVERIFY(open(QStringLiteral("cookbookImport")));
        QVERIFY(shown(QStringLiteral("cookbookImportPage")));
        QVERIFY(touch(button));
        QVERIFY(shown(QStringLiteral("fileChooser")));
        // notes.txt lies in the same folder and must be missing here.
        QCOMPARE(listedFiles(), (QStringList{"new.db", "other.db.qx"}));
        if (!file.isEmpty())
            QVERIFY(touch(QStringLiteral("chooserFile_") + file));
        // The row's tag becomes part of the file name: "add and use" is saved as
        // import-list-add-and-use.png.
        screenshot(QStringLiteral("import-list-") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        QVERIFY(touch(leave));

        QCOMPARE(manager->calls, calls);
        QVERIFY(!shown(QStringLiteral("fileChooser")));
        // Only the list closes: the import page is still there after OK as well as after Back.
        QVERIFY(shown(QStringLiteral("cookbookImportPage")));
    }

    // The stick holds cookbooks at its top and in folders below it: the list
    // offers the files at the top, and the file chosen is the one imported.
    void listedIsImported()
    {
        // The panel from init() is bound to the recording controller and the small test folder, so
        // it is replaced rather than reused.
        panel.reset();
        StickImport stick(*work);
        // Gone before what it shows.
        const auto closePanel = qScopeGuard([this] { panel.reset(); });
        // The same file name exists at the top and in old, and the recipe text "Top" or "Old"
        // tells which of the two was copied.
        QVERIFY(CookbookFixture::writeBook(stick.stick + QStringLiteral("/kitchen.db"), QStringLiteral("Top")));
        QVERIFY(CookbookFixture::writeBook(stick.stick + QStringLiteral("/old/kitchen.db"), QStringLiteral("Old")));
        QVERIFY(CookbookFixture::writeBook(stick.stick + QStringLiteral("/sub/only.db"), QStringLiteral("Only")));
        QVERIFY(stick.mounted());
        folders.stick = stick.stick;
        folders.storage = stick.cookbooks->getStorageDirectory();
        panel = std::make_unique<Panel>();
        QVERIFY(panel->load(Panel::mainUrl(), {{QStringLiteral("importExportViewController"), stick.controller.get()},
                                               {QStringLiteral("cookbookViewController"), &folders}}));

        QVERIFY(open(QStringLiteral("cookbookImport")));
        QVERIFY(touch(QStringLiteral("importAddButton")));
        // One entry: a search that went into the folders would also offer only.db or a second
        // kitchen.db.
        QCOMPARE(listedFiles(), QStringList{"kitchen.db"});
        QVERIFY(touch(QStringLiteral("chooserFile_kitchen.db")));
        // The spies are set up before OK is pressed, so an answer that comes during the press is
        // counted too.
        QSignalSpy finished(stick.manager, &ImportExportManager::finished);
        QSignalSpy failed(stick.manager, &ImportExportManager::failed);
        QVERIFY(touch(QStringLiteral("chooserOkButton")));
        // Waits for either signal, so a failed import ends the wait at once instead of after 10
        // seconds.
        QVERIFY(QTest::qWaitFor([&] { return finished.count() + failed.count() > 0; }, 10000));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(bannerText(), QStringLiteral("Cookbook import successful"));
        // Reads the recipes back from the stored copy; "Old" here would mean that the file was
        // looked up by name in the wrong folder.
        QCOMPARE(CookbookFixture::recipesOf(stick.cookbooks->getStorageDirectory() + QStringLiteral("/kitchen.db")),
                 QStringLiteral("Top"));
        QVERIFY(!QFileInfo::exists(stick.cookbooks->getStorageDirectory() + QStringLiteral("/only.db")));
    }

    // Logbook → HACCP with the real recorder over three logs (28 lines) and
    // a stick pulled right after the export's rename: its folder's sync
    // fails and the new name is lost. The page says the export failed and
    // every log stays; with the stick sound again the next press exports
    // every record and clears the logs.
    void haccpToPulledStick()
    {
        // The faults come from a library that must be loaded when the process starts. Without it
        // the test runs again in a child process and this one only passes on the result; in the
        // child the check succeeds and the body below runs.
        if (!PreloadedRun::isLoaded("kavrelStickFaults")) {
            QVERIFY(PreloadedRun::inChild(QStringLiteral(KAVREL_STICK_FAULTS_LIB)));
            return;
        }
        panel.reset();
        QMap<QString, QByteArray> logs;
        // Records 1 to 10 go to log 1, 11 to 20 to log 2 and 21 to 28 to log 3. For k = 28 the
        // line "!;28;2019.3.7;08.05.09;302;28" ends up in log/00000003.log.
        for (int k = 1; k <= 28; ++k) {
            const QString name = QStringLiteral("log/0000000%1.log").arg(k <= 10 ? 1 : k <= 20 ? 2 : 3);
            logs[name] += "!;" + QByteArray::number(k) + ";2019.3.7;08.05.09;302;" + QByteArray::number(k) + "\r\n";
        }
        // The logs are on disk before StickImport creates the recorder that exports them.
        for (auto log = logs.cbegin(); log != logs.cend(); ++log)
            QVERIFY(work->write(log.key(), log.value()));
        // Reads the folder back under the same "log/..." keys as the map above, so the two compare
        // directly. Hidden files are included, so a leftover temporary file would show as a
        // difference.
        const auto logsNow = [this] {
            QMap<QString, QByteArray> now;
            const QDir folder(work->filePath(QStringLiteral("log")));
            for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden, QDir::Name))
                now[QStringLiteral("log/") + name] = work->read(QStringLiteral("log/") + name);
            return now;
        };

        StickImport stick(*work, true);
        // Declared after stick and therefore run before its destructor, even when a QVERIFY leaves
        // the test early: the panel must not outlive the controller it shows.
        const auto closePanel = qScopeGuard([this] { panel.reset(); });
        QVERIFY(stick.mounted());
        folders.stick = stick.stick;
        folders.storage = stick.cookbooks->getStorageDirectory();
        panel = std::make_unique<Panel>();
        QVERIFY(panel->load(Panel::mainUrl(), {{QStringLiteral("importExportViewController"), stick.controller.get()},
                                               {QStringLiteral("cookbookViewController"), &folders}}));
        QSignalSpy finished(stick.manager, &ImportExportManager::finished);
        QSignalSpy failed(stick.manager, &ImportExportManager::failed);

        const QString faults = work->filePath(QStringLiteral("stick faults"));
        // Set only now, after the stick is mounted and the page loaded, so that the faults meet
        // the export and not the preparation.
        qputenv("KAVREL_STICK_FOLDER", stick.stick.toUtf8());
        qputenv("KAVREL_STICK_FAULTS", "sync,rename");
        qputenv("KAVREL_STICK_LOG", faults.toUtf8());
        // Clears the variables even if a check below fails, so that no later test in this process
        // inherits the faults.
        const auto stickBack = qScopeGuard([] {
            qunsetenv("KAVREL_STICK_FOLDER");
            qunsetenv("KAVREL_STICK_FAULTS");
            qunsetenv("KAVREL_STICK_LOG");
        });
        QVERIFY(open(QStringLiteral("logbook")));
        QVERIFY(touch(QStringLiteral("haccpButton")));
        // Just the first press runs with faults; the second one needs a working stick.
        qunsetenv("KAVREL_STICK_FAULTS");
        const QByteArray happened = work->read(QStringLiteral("stick faults"));
        // Makes sure that the export failed for the intended reason: the rename came first and the
        // sync after it. On a mismatch the recorded steps are printed.
        QVERIFY2(happened.startsWith("rename ") && happened.contains("\nsync "), happened.constData());
        // The export answers before the press returns.
        QCOMPARE(bannerText(), QStringLiteral("Export HACCP failed"));
        QVERIFY(banner()->property("warning").toBool());
        QCOMPARE(failed.count(), 1);
        QCOMPARE(finished.count(), 0);
        // The names are compared before the contents, so a log that was deleted is told apart from
        // one that was changed.
        QCOMPARE(logsNow().keys(), logs.keys());
        QCOMPARE(logsNow(), logs);
        // Neither the exported file nor a hidden temporary one may remain on the stick.
        QCOMPARE(QDir(stick.stick).entryList(QDir::Files | QDir::Hidden), QStringList());

        // The same page and manager are used again, so this also shows that a failed export
        // doesn't block the next one.
        QVERIFY(touch(QStringLiteral("haccpButton")));
        QCOMPARE(bannerText(), QStringLiteral("Export HACCP successful"));
        QCOMPARE(finished.count(), 1);
        // Still 1 from the first press: the second one adds a success and no further failure.
        QCOMPARE(failed.count(), 1);
        const QStringList exported = QDir(stick.stick).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(exported.size(), 1);
        QVERIFY(exported.first().endsWith(QLatin1String(".HACCPEXPORT.dat")));
        QFile file(stick.stick + QLatin1Char('/') + exported.first());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // One line ahead of the records, the 28 records, and the empty piece that split() yields
        // after the last newline: 30 in all.
        QCOMPARE(lines.size(), 1 + 28 + 1);
        // With one line ahead, record 28 has index 28. The logs end their lines with "\r\n", while
        // the exported line is expected without the "\r".
        QCOMPARE(lines.at(28), QByteArray("!;28;2019.3.7;08.05.09;302;28"));
        // The logs are cleared only after the export has succeeded, so the folder is empty now and
        // was untouched before.
        QCOMPARE(logsNow().keys(), QStringList());
    }

    // The name entry: "Please enter name", preset "cookbook", at most 20
    // characters; the stored cookbook marked in the list, or none for the
    // cookbook in use.
    void exportWithName_data()
    {
        // An empty typed leaves the preset name in the field, and an empty file leaves the list
        // without a mark.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("calls");
        const QString ok = QStringLiteral("OK");
        QTest::newRow("current") << "exportCurrentButton" << "" << "" << ok << QStringList{"export(,cookbook)"};
        QTest::newRow("stored") << "exportStoredButton" << "stored.db" << "" << ok
                                << QStringList{"export(stored.db,cookbook)"};
        QTest::newRow("stored, nothing marked") << "exportStoredButton" << "" << "" << ok
                                                << QStringList{"export(,cookbook)"};
        QTest::newRow("own name") << "exportCurrentButton" << "" << "Kitchen 2" << ok
                                  << QStringList{"export(,Kitchen 2)"};
        // The expected name is the first 20 characters of the typed one, spaces counted, so it
        // ends in the middle of "cookbook".
        QTest::newRow("name cut to 20") << "exportCurrentButton" << "" << "A name of the cookbook far too long"
                                        << ok << QStringList{"export(,A name of the cookbo)"};
        QTest::newRow("cancelled") << "exportCurrentButton" << "" << "" << "Cancel" << QStringList();
    }

    void exportWithName()
    {
        QFETCH(QString, button);
        QFETCH(QString, file);
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        QFETCH(QStringList, calls);
        QVERIFY(open(QStringLiteral("cookbookExport")));
        QVERIFY(touch(button));
        // Only the stored cookbook goes through the file list; for the current one the name entry
        // opens straight from the button.
        if (button == QLatin1String("exportStoredButton")) {
            QVERIFY(shown(QStringLiteral("fileChooser")));
            QCOMPARE(listedFiles(), QStringList{"stored.db"});
            if (!file.isEmpty())
                QVERIFY(touch(QStringLiteral("chooserFile_") + file));
            QVERIFY(touch(QStringLiteral("chooserOkButton")));
        }
        QVERIFY(panel->opened(QStringLiteral("nameEntry")));
        QQuickItem* entry = panel->any(QStringLiteral("nameEntry"));
        QCOMPARE(entry->property("title").toString(), QStringLiteral("Please enter name"));
        QQuickItem* field = panel->any(QStringLiteral("exportNameField"));
        QCOMPARE(field->property("text").toString(), QStringLiteral("cookbook"));
        QCOMPARE(field->property("maximumLength").toInt(), 20);
        // Sets the text directly instead of typing it, so the length limit must hold for assigned
        // text too.
        if (!typed.isEmpty())
            field->setProperty("text", typed);
        // Calls the entry's own accept or reject by name instead of tapping its buttons;
        // invokeMethod() returns false if there is no such method.
        QVERIFY(QMetaObject::invokeMethod(entry, answer == QLatin1String("OK") ? "accept" : "reject"));

        // After Cancel the expected list is empty: the export must start on acceptance and not
        // when the entry opens.
        QCOMPARE(manager->calls, calls);
        QVERIFY(!panel->opened(QStringLiteral("nameEntry")));
    }

    // While a page is shown its results reach the banner for 3 s: success
    // plain, failure as a warning.
    void resultTexts_data()
    {
        // An empty button means that the signal is sent with only the page open. The logbook rows
        // need a button, as its text depends on which export was started.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("text");
        QTest::newRow("import finished") << "cookbookImport" << "" << "finished" << "Cookbook import successful";
        QTest::newRow("import failed") << "cookbookImport" << "" << "failed" << "Cookbook import failed";
        QTest::newRow("export finished") << "cookbookExport" << "" << "finished" << "Cookbook export successful";
        QTest::newRow("export failed") << "cookbookExport" << "" << "failed" << "Cookbook export failed";
        QTest::newRow("HACCP finished") << "logbook" << "haccpButton" << "finished" << "Export HACCP successful";
        QTest::newRow("HACCP failed") << "logbook" << "haccpButton" << "failed" << "Export HACCP failed";
        QTest::newRow("log finished") << "logbook" << "logBookButton" << "finished" << "Export log file successful";
        QTest::newRow("log failed") << "logbook" << "logBookButton" << "failed" << "Export log file failed";
        // No error logged yet: said as it is, no warning.
        QTest::newRow("no error log") << "logbook" << "logBookButton" << "nothing" << "There is no error log to export.";
    }

    void resultTexts()
    {
        QFETCH(QString, entry);
        QFETCH(QString, button);
        QFETCH(QString, outcome);
        QFETCH(QString, text);
        // True for "nothing" as well, which is why the missing error log is expected without the
        // warning look.
        const bool ok = outcome != QLatin1String("failed");
        // Set before the touch because the HACCP export answers during it.
        manager->haccpWritten = ok;
        QVERIFY(open(entry));
        // A fresh page shows no banner, so what is seen below comes from this result.
        QVERIFY(!banner()->property("shown").toBool());
        if (!button.isEmpty())
            QVERIFY(touch(button));
        // The HACCP button has already brought its answer by now, and a signal sent here would be
        // a second one. The other exports are only recorded, so the test answers for them.
        if (button != QLatin1String("haccpButton")) {
            if (outcome == QLatin1String("nothing"))
                emit manager->nothingToExport();
            else if (ok)
                emit manager->finished();
            else
                emit manager->failed();
        }

        QVERIFY(banner()->property("shown").toBool());
        QCOMPARE(bannerText(), text);
        QCOMPARE(banner()->property("warning").toBool(), !ok);
        // Checks the timer's interval instead of waiting 3 seconds for the banner to go.
        QCOMPARE(panel->root()->findChild<QObject*>(QStringLiteral("bannerTimer"))->property("interval").toInt(), 3000);
        screenshot(QStringLiteral("result-") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
    }

    // A log copy still running when the HACCP export answers: each press
    // gets the notice of its own export.
    void logbookAnswersEachPress()
    {
        // The HACCP export fails while the log copy will succeed, so the two notices can't be
        // mistaken for each other.
        manager->haccpWritten = false;
        QVERIFY(open(QStringLiteral("logbook")));
        // This call is only recorded and stays unanswered, which stands for a copy still running.
        QVERIFY(touch(QStringLiteral("logBookButton")));
        QVERIFY(touch(QStringLiteral("haccpButton")));
        QCOMPARE(manager->calls, (QStringList{"exportLog", "exportHaccp"}));
        // The answer belongs to the later press although the log copy was started first.
        QCOMPARE(bannerText(), QStringLiteral("Export HACCP failed"));

        // The log copy is the one export still open, so this signal is its answer and replaces the
        // HACCP notice.
        emit manager->finished();
        QCOMPARE(bannerText(), QStringLiteral("Export log file successful"));
        QVERIFY(!banner()->property("warning").toBool());

        // Nothing started, nothing to answer.
        emit manager->failed();
        // A failure with no export open must leave the last notice in place.
        QCOMPARE(bannerText(), QStringLiteral("Export log file successful"));
    }
};

// The moc output is included after this line because the classes with Q_OBJECT are defined in this
// source file and not in a header.
KAVREL_TEST_MAIN(TestImportExportPages)
#include "tst_importexportpages.moc"
