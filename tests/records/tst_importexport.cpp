// The USB import and export over a stick folder behind the platform seam:
// the stick is "mounted" when the stand-in mount-point test says so. The
// cookbook manager is the real one (with its calls recorded), the copies run
// on the application's background thread, and the cookbooks that reach the
// stick are read back with the sqlite3 tool.

#include "CommandRecorder.h"
#include "CookbookFixture.h"
#include "ManualTimer.h"
#include "preload/PreloadedRun.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"

#include "cookbook/ProtectedCookbookImportExport.h"
#include "core/FileListModel.h"
#include "core/platform/Platform.h"
#include "core/UsbMonitor.h"
#include "records/ImportExportManager.h"
#include "records/ImportExportViewController.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QProcess>
#include <QScopeGuard>

#include <functional>
#include <memory>

#include <sys/stat.h>

namespace {

// The real manager, with the calls of the import's follow-ups recorded.
class RecordingCookbookManager : public CookbookManagerImplementation
{
public:
    // Notes the call before passing it on, so a selection that fails is recorded too;
    // failedUseLeavesNothing relies on that.
    bool selectCookbook(const QString& name) override
    {
        calls << QStringLiteral("select:") + name;
        return CookbookManagerImplementation::selectCookbook(name);
    }
    // Records the path exactly as it is handed over, so the tests can tell that the stored copy
    // ("cookbooks/new.db") is merged and not the file on the stick.
    bool mergeCookbook(const QString& path) override
    {
        calls << QStringLiteral("merge:") + path;
        return CookbookManagerImplementation::mergeCookbook(path);
    }

    // In call order. An empty list after an import shows that it stopped before any selection or
    // merge.
    QStringList calls;
};

// Recipe names of a cookbook file as sqlite3 reads them, comma-separated;
// "!" when the tool cannot read it as a cookbook.
QString recipesBySqlite(const QString& path)
{
    QProcess sqlite;
    // Opened read-only so that looking at an exported file cannot change the bytes the tests
    // compare; batch mode keeps the tool from waiting for input.
    sqlite.start(QStringLiteral("sqlite3"),
                 {QStringLiteral("-readonly"), QStringLiteral("-batch"), path,
                  QStringLiteral("select name from Recipe order by name;")});
    // waitForFinished() also returns false when the tool could not be started, so that case, a
    // crash, ten seconds without an end and an error exit all give the same "!".
    if (!sqlite.waitForFinished(10000) || sqlite.exitStatus() != QProcess::NormalExit || sqlite.exitCode() != 0)
        return QStringLiteral("!");
    // The tool prints one name per line: "S1\nS2\n" is trimmed, split and joined to "S1,S2". A
    // cookbook without recipes gives an empty string, which stays distinct from "!".
    return QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed().split(QLatin1Char('\n')).join(QLatin1Char(','));
}

// The marker for a file that cannot be opened keeps it distinct from an empty one, so a comparison
// with an empty file does not pass by accident.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Passes a signal named by its signature on.
class Relay : public QObject
{
    Q_OBJECT
public slots:
    // A connection made with SIGNAL() text needs a slot of a QObject and cannot end in a lambda.
    // Bench therefore connects nothingToExport() to this slot and hangs its lambda on fired().
    void fire() { emit fired(); }
signals:
    void fired();
};

// A working folder with the stick folder below its board root, a current
// cookbook "current.db" (recipe "Cur"), a stored one "stored.db" (recipes
// "S1,S2"), an error log and the manager in a model of its own.
struct Bench
{
    // Leaves everything ready but the cookbook manager uninitialised and the stick unmounted: a
    // test calls start() and checkStick() itself, and can put files in place before or between
    // them.
    Bench()
    {
        // The root has to be set before Platform::path() is asked, or the stick folder would not
        // lie below the working folder.
        Platform::setRoot(work.filePath(QStringLiteral("board")));
        stick = Platform::path(QStringLiteral("/media/usbstorage/sda1"));
        QDir().mkpath(stick);
        // The same book is written twice: "cookbooks" holds the stored ones, "cookbook" the one in
        // use. Exporting the current cookbook is checked against the second, exporting a stored
        // one against the first.
        CookbookFixture::writeBook(QStringLiteral("cookbooks/current.db"), QStringLiteral("Cur"));
        CookbookFixture::writeBook(QStringLiteral("cookbook/current.db"), QStringLiteral("Cur"));
        CookbookFixture::writeBook(QStringLiteral("cookbooks/stored.db"), QStringLiteral("S1,S2"));
        work.write(QStringLiteral("log/errorLog.dat"), "17.1.2.3;2024.3.5;07.08.09\r\n");

        commands = std::make_unique<CommandRecorder>(QStringList{QStringLiteral("/bin/mountpoint")});
        // Exit status 1 is the answer "not a mount point", so no stick is found until
        // checkStick(true) changes it to 0.
        commands->setExitCode(QStringLiteral("mountpoint"), 1);
        settings = std::make_unique<SettingsFromFilesystem>(QStringLiteral("settings"));
        // Saved before the application and the managers are made; start() then expects the
        // cookbook manager to report this very name as the current one.
        settings->get(QStringLiteral("cookbook"), QStringLiteral("cookbook")).setValue(QStringLiteral("current.db"));
        settings->save();
        app = std::make_unique<BaseApplication>(settings.get());
        auto* model = new BaseDomainModel;
        app->setModel(model);
        cookbooks = new RecordingCookbookManager;
        model->addManager(cookbooks);
        poll = new ManualTimer;
        usb = std::make_unique<UsbMonitor>(stick, poll, nullptr);
        // Takes a function in place of the HACCP recorder. It notes the folder and the clear flag,
        // a true flag reading as "1", and returns haccpAnswer as the path of the written file; an
        // empty answer means that none was written.
        manager = new ImportExportManager(
            usb.get(), cookbooks,
            [this](const QString& folder, bool clear) {
                haccpCalls << QStringLiteral("%1 %2").arg(folder).arg(clear);
                return haccpAnswer;
            },
            nullptr);
        model->addManager(manager);
        // The lambda reads the member at each call, so the time stands still unless a test changes
        // it, and export names can be predicted to the second.
        manager->setClock([this] { return now; });
        // The name is taken inside the handler and not after the wait, because by then a late
        // selection would have caught up and hidden that the result had been sent too early.
        QObject::connect(manager, &ImportExportManager::finished, [this] {
            results << QStringLiteral("finished");
            // What the follow-up had done when the result came.
            currentAtResult = cookbooks->getCurrentCookbookName();
        });
        QObject::connect(manager, &ImportExportManager::failed, [this] { results << QStringLiteral("failed"); });
        // Two hops, since the text-based connection needs a real slot; the outcome lands in the
        // same list as the other two, so their order and number can be compared.
        QObject::connect(manager, SIGNAL(nothingToExport()), &nothing, SLOT(fire()));
        QObject::connect(&nothing, &Relay::fired, [this] { results << QStringLiteral("nothing to export"); });
    }

    // The order matters. The manager in the application's model holds a plain pointer to the
    // monitor, so the application goes first. Left to themselves the members would be destroyed in
    // reverse order of declaration, the monitor before the application. The platform root is
    // restored last, when nothing made here still uses it.
    ~Bench()
    {
        app.reset();
        usb.reset();
        commands.reset();
        Platform::reset();
    }

    // Opens the current cookbook and waits until the manager has settled. Tests that need no open
    // cookbook, such as errorLogExport and haccpExport, leave it out.
    bool start()
    {
        cookbooks->init();
        return CookbookFixture::settle(cookbooks) && cookbooks->getCurrentCookbookName() == QLatin1String("current.db");
    }

    // The monitor's next check finds the stick (or not).
    bool checkStick(bool present)
    {
        // The answer has to be set before the timer fires, because the check asks for it straight
        // away or soon after.
        commands->setExitCode(QStringLiteral("mountpoint"), present ? 0 : 1);
        poll->fire();
        // The detected state alone is not enough: for an absent stick it may match before anything
        // was asked. At least one recorded mountpoint call is therefore required as well. The call
        // count is not reset, so it proves only the first check on a bench.
        return QTest::qWaitFor([&] { return usb->isDetected() == present && commands->calls(QStringLiteral("mountpoint")).size() > 0; }, 5000);
    }

    // Turns the operation names of the data rows into calls. For a cookbook export the first
    // argument is the stored cookbook, empty for the current one, and the second the name to
    // write, without its extension. Imports use the first alone, and the log and HACCP exports
    // neither. An unknown name fails the test.
    void run(const QString& operation, const QString& first = QString(), const QString& second = QString())
    {
        if (operation == QLatin1String("exportCookbook"))
            manager->exportCurrentCookbook(first, second);
        else if (operation == QLatin1String("exportLog"))
            manager->exportLog();
        else if (operation == QLatin1String("exportHaccp"))
            manager->exportHaccp();
        else if (operation == QLatin1String("importAdd"))
            manager->importCookbookAndAdd(first);
        else if (operation == QLatin1String("importUse"))
            manager->importCookbookAndUse(first);
        else if (operation == QLatin1String("importMerge"))
            manager->importCookbookAndMerge(first);
        else
            QFAIL(qPrintable(QStringLiteral("unknown operation ") + operation));
    }

    // Waits for the results, then for the cookbook manager's work behind
    // them; false when fewer came.
    bool waitResults(int count)
    {
        // The count is the total since the bench was made, not the number of new results: after
        // one failed import, the next one is waited for with 2. When the results do not come
        // within ten seconds, settling is skipped and false returned.
        const bool came = QTest::qWaitFor([&] { return results.size() >= count; }, 10000);
        return came && CookbookFixture::settle(cookbooks);
    }

    QString onStick(const QString& name) const { return stick + QLatin1Char('/') + name; }

    // Every file below the working folder but the settings, with a digest
    // of its content.
    QStringList tree() const
    {
        // Two of these lists are equal when the same files hold the same bytes, so comparing one
        // from before an operation with one from after it shows an added, lost or changed file at
        // once.
        QStringList files;
        // Without QDir::System the walk passes over FIFOs and links to nothing, so tests that
        // could leave such an entry look for it separately. A link to a file is listed, with the
        // digest of what it points to.
        QDirIterator it(work.path(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = QDir(work.path()).relativeFilePath(path);
            if (relative.startsWith(QLatin1String("settings/")))
                continue;
            files << relative + QLatin1Char('=')
                    + QString::fromLatin1(QCryptographicHash::hash(bytesOf(path), QCryptographicHash::Md5).toHex());
        }
        // The iterator promises no order, so two walks over the same files could differ without
        // the sort.
        files.sort();
        return files;
    }

    // Declared first and so destroyed last: the folder outlasts the other members, which work on
    // files inside it.
    TestWorkDir work;
    Relay nothing;
    QString stick;
    std::unique_ptr<CommandRecorder> commands;
    std::unique_ptr<SettingsFromFilesystem> settings;
    std::unique_ptr<BaseApplication> app;
    // This pointer and the ones for the timer and the manager are for access only. The objects
    // were handed on to the model and the monitor, and the bench does not delete them.
    RecordingCookbookManager* cookbooks = nullptr;
    ManualTimer* poll = nullptr;
    std::unique_ptr<UsbMonitor> usb;
    ImportExportManager* manager = nullptr;
    // Gives the stamp "20240305-170809" in the names of exported error logs.
    QDateTime now = QDateTime(QDate(2024, 3, 5), QTime(17, 8, 9));
    QStringList results;
    // Set when an operation finishes and left empty by a failure, so it is worth comparing only
    // after "finished".
    QString currentAtResult;
    QStringList haccpCalls;
    // Empty unless a test sets it, which makes a HACCP export fail by default.
    QString haccpAnswer;
};

// The manager with its copy operations recorded instead of run: what the
// view controller's signals become.
class RecordingImportExportManager : public ImportExportManager
{
public:
    // Built on three null pointers, which is enough because the copy operations the controller
    // triggers are overridden below and do not reach the base class.
    RecordingImportExportManager()
        : ImportExportManager(nullptr, nullptr, nullptr)
    {
    }

    // Both values go into one arg() call, which fills them in a single pass, so a percent sign in
    // the first is not taken for a place marker. An empty cookbook leaves "(,cookbook)".
    void exportCurrentCookbook(const QString& cookbook, const QString& name) override
    {
        calls << QStringLiteral("exportCurrentCookbook(%1,%2)").arg(cookbook, name);
    }
    void exportLog() override { calls << QStringLiteral("exportLog()"); }
    void exportHaccp() override { calls << QStringLiteral("exportHaccp()"); }
    void importCookbookAndAdd(const QString& filename) override
    {
        calls << QStringLiteral("importCookbookAndAdd(%1)").arg(filename);
    }
    void importCookbookAndUse(const QString& filename) override
    {
        calls << QStringLiteral("importCookbookAndUse(%1)").arg(filename);
    }
    void importCookbookAndMerge(const QString& filename) override
    {
        calls << QStringLiteral("importCookbookAndMerge(%1)").arg(filename);
    }

    QStringList calls;
};

// One operation on the bench with the preloaded library's faults armed for
// the stored cookbooks' folder (kinds as the library reads them; a file
// name made unreadable there, if any); what the library did, from its log.
QByteArray runWithStoredFaults(Bench& bench, const QString& operation, const QString& file, const char* kinds,
                               const char* unreadable = nullptr)
{
    // The fault log lies in the working folder, where tree() would list it; that is why it is
    // removed again before returning.
    const QString faults = bench.work.filePath(QStringLiteral("faults"));
    // The variables must be in place before the operation starts, as the copy begins with it. The
    // folder is given as an absolute path.
    qputenv("KAVREL_STICK_FOLDER", bench.work.filePath(QStringLiteral("cookbooks")).toUtf8());
    qputenv("KAVREL_STICK_FAULTS", kinds);
    if (unreadable)
        qputenv("KAVREL_STICK_UNREADABLE", unreadable);
    qputenv("KAVREL_STICK_LOG", faults.toUtf8());
    // Clears the variables on each way out, the early return included, so that neither a later
    // operation nor the next row runs with faults armed. Removing one that was never set does no
    // harm.
    const auto faultsGone = qScopeGuard([] {
        qunsetenv("KAVREL_STICK_FOLDER");
        qunsetenv("KAVREL_STICK_FAULTS");
        qunsetenv("KAVREL_STICK_UNREADABLE");
        qunsetenv("KAVREL_STICK_LOG");
    });
    bench.run(operation, file);
    // The size is read after run() has returned, so this waits for a result that arrives later
    // through the event loop. An operation that reports before run() returns would already be
    // counted here, and the wait would be for one more.
    if (!bench.waitResults(bench.results.size() + 1))
        return QByteArray("no result");
    // Disarmed before the log is read and removed, so that the test's own file access meets no
    // fault; the guard would do so only on leaving the function.
    qunsetenv("KAVREL_STICK_FAULTS");
    const QByteArray happened = bench.work.read(QStringLiteral("faults"));
    QFile::remove(faults);
    return happened;
}

} // namespace

// Rows share nothing, as the copying tests build a bench of their own for each. The usual order
// is: start the cookbook manager, put the files in place, let the monitor check the stick, take a
// listing with tree(), run the operation, wait for its result, and compare results, recorded calls
// and files. The listing has to come after the setup, or the setup itself would count as a change.
class TestImportExport : public QObject
{
    Q_OBJECT

private slots:
    void withoutStickEverythingFails_data();
    void withoutStickEverythingFails();
    void cookbookExportNames_data();
    void cookbookExportNames();
    void cookbookExportSource_data();
    void cookbookExportSource();
    void namesMustBeBare_data();
    void namesMustBeBare();
    void errorLogExport_data();
    void errorLogExport();
    void cookbookImport_data();
    void cookbookImport();
    void importTakesCookbookFilesOnly_data();
    void importTakesCookbookFilesOnly();
    void exportCopiesRegularFilesOnly_data();
    void exportCopiesRegularFilesOnly();
    void staleCopiesRemoved_data();
    void staleCopiesRemoved();
    void failedImportNeverAppears_data();
    void failedImportNeverAppears();
    void failedUseLeavesNothing_data();
    void failedUseLeavesNothing();
    void haccpExport_data();
    void haccpExport();
    void controllerPassesSignalsOn_data();
    void controllerPassesSignalsOn();
};

void TestImportExport::withoutStickEverythingFails_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("argument");
    // An empty argument stands for the cookbook in use.
    QTest::newRow("current cookbook") << "exportCookbook" << "";
    QTest::newRow("stored cookbook") << "exportCookbook" << "stored.db";
    QTest::newRow("error log") << "exportLog" << "";
    QTest::newRow("HACCP") << "exportHaccp" << "";
    // The test puts a valid "new.db" into the stick folder, so the missing mount is what makes the
    // three imports fail, not a missing file.
    QTest::newRow("import and add") << "importAdd" << "new.db";
    QTest::newRow("import and use") << "importUse" << "new.db";
    QTest::newRow("import and merge") << "importMerge" << "new.db";
}

// The stick folder holds a cookbook, but nothing is mounted there.
void TestImportExport::withoutStickEverythingFails()
{
    QFETCH(QString, operation);
    QFETCH(QString, argument);
    Bench bench;
    QVERIFY(bench.start());
    QVERIFY(CookbookFixture::writeBook(bench.onStick(QStringLiteral("new.db")), QStringLiteral("N")));
    QVERIFY(bench.checkStick(false));
    const QStringList before = bench.tree();

    // The name in the last argument matters to the cookbook export alone; run() ignores it for the
    // other operations.
    bench.run(operation, argument, QStringLiteral("cookbook"));
    // At once, before any event is handled.
    QCOMPARE(bench.results, QStringList{QStringLiteral("failed")});

    QVERIFY(CookbookFixture::settle(bench.cookbooks));
    // Keeps the event loop going for a moment, so that a second result or a copy started in spite
    // of the failure would show in the checks below.
    QTest::qWait(50);
    QCOMPARE(bench.results, QStringList{QStringLiteral("failed")});
    QCOMPARE(bench.tree(), before);
    QVERIFY(bench.haccpCalls.isEmpty());
    QVERIFY(bench.cookbooks->calls.isEmpty());
    QCOMPARE(bench.cookbooks->getCurrentCookbookName(), QStringLiteral("current.db"));
}

void TestImportExport::cookbookExportNames_data()
{
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("written");

    // Fifty names, the odd numbers from 1 to 99. Together with the plain name that makes the
    // fifty-one of the row where nothing is left, while the list without its last entry ends at 97
    // and leaves 99 free.
    QStringList allCounted;
    for (int n = 1; n <= 99; n += 2)
        allCounted << QStringLiteral("cookbook%1.db").arg(n);
    QStringList allButLast = allCounted;
    allButLast.removeLast();
    const QString plain = QStringLiteral("cookbook.db");

    QTest::newRow("free name") << QStringList() << "cookbook.db";
    QTest::newRow("name taken") << QStringList{plain} << "cookbook1.db";
    QTest::newRow("name and 1 taken") << QStringList{plain, "cookbook1.db"} << "cookbook3.db";
    // Numbers go up in twos from 1, so with the plain name and 1 taken the next try is 3, whether
    // or not 2 exists.
    QTest::newRow("2 is never tried") << QStringList{plain, "cookbook1.db", "cookbook2.db"} << "cookbook3.db";
    QTest::newRow("first free counted name") << QStringList{plain, "cookbook3.db"} << "cookbook1.db";
    QTest::newRow("only 99 free") << (QStringList{plain} + allButLast) << "cookbook99.db";
    // An empty expected name means that the export fails and the stick stays as it was.
    QTest::newRow("all fifty-one taken") << (QStringList{plain} + allCounted) << "";
    // The counted names only come in when the plain one is taken.
    QTest::newRow("counted taken, plain free") << QStringList{"cookbook1.db"} << "cookbook.db";
}

void TestImportExport::cookbookExportNames()
{
    QFETCH(QStringList, taken);
    QFETCH(QString, written);
    Bench bench;
    QVERIFY(bench.start());
    // The names are taken by files that are no cookbooks: their mere presence counts, and their
    // content shows later that none was overwritten.
    for (const QString& name : taken)
        QVERIFY(bench.work.write(QDir(bench.work.path()).relativeFilePath(bench.onStick(name)), "taken"));
    QVERIFY(bench.checkStick(true));
    const QStringList before = bench.tree();

    bench.manager->exportCurrentCookbook(QString(), QStringLiteral("cookbook"));
    QVERIFY(bench.waitResults(1));

    for (const QString& name : taken)
        QCOMPARE(bytesOf(bench.onStick(name)), QByteArray("taken"));
    if (written.isEmpty()) {
        QCOMPARE(bench.results, QStringList{QStringLiteral("failed")});
        QCOMPARE(bench.tree(), before);
        return;
    }
    QCOMPARE(bench.results, QStringList{QStringLiteral("finished")});
    QCOMPARE(recipesBySqlite(bench.onStick(written)), QStringLiteral("Cur"));
    // Exactly one file more than before, hidden ones included, so no temporary copy stays beside
    // the finished one.
    QCOMPARE(QDir(bench.stick).entryList(QDir::Files | QDir::Hidden).size(), taken.size() + 1);
}

void TestImportExport::cookbookExportSource_data()
{
    QTest::addColumn<QString>("cookbookToExport");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("recipes");
    // The second column is the file whose bytes must arrive, the third what the sqlite3 tool reads
    // from the exported copy.
    QTest::newRow("current cookbook") << "" << "cookbook/current.db" << "Cur";
    QTest::newRow("stored cookbook") << "stored.db" << "cookbooks/stored.db" << "S1,S2";
    // Copied byte for byte, whatever is in it.
    QTest::newRow("protected cookbook") << "stored.qx.db" << "cookbooks/stored.qx.db" << "!";
}

void TestImportExport::cookbookExportSource()
{
    QFETCH(QString, cookbookToExport);
    QFETCH(QString, source);
    QFETCH(QString, recipes);
    Bench bench;
    QVERIFY(bench.start());
    // The length is given because the text contains a zero byte, at which the array would
    // otherwise end. The file is no readable database, so an export that opened it instead of
    // copying it would be noticed.
    QVERIFY(bench.work.write(QStringLiteral("cookbooks/stored.qx.db"), QByteArray("\x01\x02 enciphered\n\x00 data", 19)));
    QVERIFY(bench.checkStick(true));

    // The name may contain a space, and the manager adds the extension: "Kitchen 2" becomes
    // "Kitchen 2.db".
    bench.manager->exportCurrentCookbook(cookbookToExport, QStringLiteral("Kitchen 2"));
    QVERIFY(bench.waitResults(1));

    QCOMPARE(bench.results, QStringList{QStringLiteral("finished")});
    QCOMPARE(QDir(bench.stick).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Kitchen 2.db")});
    const QString exported = bench.onStick(QStringLiteral("Kitchen 2.db"));
    QCOMPARE(bytesOf(exported), bench.work.read(source));
    QCOMPARE(recipesBySqlite(exported), recipes);
}

void TestImportExport::namesMustBeBare_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // From the folder of the stored cookbooks this leads to the copy in use, which does exist, so
    // the refusal has to come from the name and not from a missing file.
    QTest::newRow("export from above storage") << "exportCookbook" << "../cookbook/current.db" << "cookbook";
    QTest::newRow("export from an absolute path") << "exportCookbook" << "/etc/passwd" << "cookbook";
    QTest::newRow("export from a hidden file") << "exportCookbook" << ".stored.db" << "cookbook";
    QTest::newRow("export to above the stick") << "exportCookbook" << "" << "../../../../log/x";
    QTest::newRow("export to a subfolder") << "exportCookbook" << "" << "sub/cookbook";
    QTest::newRow("export to a hidden name") << "exportCookbook" << "" << ".cookbook";
    QTest::newRow("export without a name") << "exportCookbook" << "" << "";
    QTest::newRow("add from above the stick") << "importAdd" << "../../../../../cookbooks/stored.db" << "";
    QTest::newRow("use a hidden file") << "importUse" << ".new.db" << "";
    QTest::newRow("merge from a subfolder") << "importMerge" << "sub/new.db" << "";
    // OK in the list with nothing selected.
    QTest::newRow("add without a name") << "importAdd" << "" << "";
    QTest::newRow("use without a name") << "importUse" << "" << "";
}

void TestImportExport::namesMustBeBare()
{
    QFETCH(QString, operation);
    QFETCH(QString, first);
    QFETCH(QString, second);
    Bench bench;
    QVERIFY(bench.start());
    // Real cookbooks lie under the subfolder and the hidden name. Were the names let through,
    // these imports would find valid files, so the rows do test the check of the name.
    QVERIFY(CookbookFixture::writeBook(bench.onStick(QStringLiteral("sub/new.db")), QStringLiteral("N")));
    QVERIFY(CookbookFixture::writeBook(bench.onStick(QStringLiteral(".new.db")), QStringLiteral("N")));
    QVERIFY(bench.checkStick(true));
    const QStringList before = bench.tree();

    bench.run(operation, first, second);
    // Compared straight after the call, without waiting: a bad name is refused before any
    // background work starts.
    QCOMPARE(bench.results, QStringList{QStringLiteral("failed")});
    QVERIFY(CookbookFixture::settle(bench.cookbooks));
    QTest::qWait(50);
    QCOMPARE(bench.results, QStringList{QStringLiteral("failed")});
    QCOMPARE(bench.tree(), before);
    QVERIFY(bench.cookbooks->calls.isEmpty());
}

void TestImportExport::errorLogExport_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<bool>("stickFolder");
    QTest::addColumn<bool>("errorLog");
    QTest::addColumn<QString>("result");

    // Must match the fixed time of the bench, 5 March 2024, 17:08:09.
    const QString target = QStringLiteral("20240305-170809-errorLog.dat");
    QTest::newRow("exported") << QStringList() << true << true << "finished";
    QTest::newRow("a second before") << QStringList{"20240305-170808-errorLog.dat"} << true << true << "finished";
    // The stamp goes down to the second, so a second export within the same one meets its own
    // earlier file. It fails and does not overwrite it.
    QTest::newRow("same second") << QStringList{target} << true << true << "failed";
    // No program of the oven writes an error log: that is no failure.
    QTest::newRow("no error log") << QStringList() << true << false << "nothing to export";
    // Mounted as far as the last check knew, then pulled.
    QTest::newRow("stick pulled") << QStringList() << false << true << "failed";
}

void TestImportExport::errorLogExport()
{
    QFETCH(QStringList, before);
    QFETCH(bool, stickFolder);
    QFETCH(bool, errorLog);
    QFETCH(QString, result);
    // start() is left out, as exporting the log needs no open cookbook.
    Bench bench;
    for (const QString& name : before)
        QVERIFY(bench.work.write(QDir(bench.work.path()).relativeFilePath(bench.onStick(name)), "earlier"));
    // The bench has written an error log, so the row without one has to take it away again.
    if (!errorLog)
        QVERIFY(QFile::remove(QStringLiteral("log/errorLog.dat")));
    QVERIFY(bench.checkStick(true));
    // Removed after the check, not before: the monitor still reports a stick, and the export meets
    // the missing folder only when it tries to write.
    if (!stickFolder)
        QVERIFY(QDir(bench.stick).removeRecursively());

    bench.manager->exportLog();
    QVERIFY(bench.waitResults(1));
    QCOMPARE(bench.results, QStringList{result});

    for (const QString& name : before)
        QCOMPARE(bytesOf(bench.onStick(name)), QByteArray("earlier"));
    const QString target = bench.onStick(QStringLiteral("20240305-170809-errorLog.dat"));
    // Three cases: a finished export has the log's bytes; a target that was there before has been
    // compared with "earlier" in the loop above; in the remaining rows no target may have
    // appeared.
    if (result == QLatin1String("finished"))
        QCOMPARE(bytesOf(target), bench.work.read(QStringLiteral("log/errorLog.dat")));
    else if (!before.contains(QFileInfo(target).fileName()))
        QVERIFY(!QFileInfo::exists(target));
    // The export must not make the folder anew, or the log would land on the board's own storage
    // in place of the stick.
    if (!stickFolder)
        QVERIFY(!QFileInfo::exists(bench.stick));
}

void TestImportExport::cookbookImport_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("onStick");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("currentRecipes");
    QTest::addColumn<QString>("storedAfter");

    const QStringList none;
    // The two follow-ups name the imported cookbook differently: merging gets the path of the
    // stored copy, selecting its bare name.
    const QString merged = QStringLiteral("merge:cookbooks/new.db");
    const QString selected = QStringLiteral("select:new.db");
    // Stands in for a recipe list: writeBook() makes a file of it that is no cookbook, and
    // recipesOf() gives the same text back when it reads such a file, so one comparison serves
    // both kinds.
    const QString garbage = CookbookFixture::garbage();
    // onStick and stored: recipes of "new.db" there, "" for no file.
    QTest::newRow("add") << "importAdd" << "A,B" << "" << "finished" << none << "current.db" << "Cur" << "A,B";
    // The selected cookbook becomes the current one, so its recipes replace "Cur" in the expected
    // values.
    QTest::newRow("use") << "importUse" << "A,B" << "" << "finished" << QStringList{selected} << "new.db" << "A,B"
                         << "A,B";
    // Merging adds "A,B" to the current "Cur" and keeps the current name; the imported file stays
    // stored under its own name as well.
    QTest::newRow("merge") << "importMerge" << "A,B" << "" << "finished" << QStringList{merged} << "current.db"
                           << "A,B,Cur" << "A,B";
    // A stored cookbook of the same name stops all three imports. It keeps its recipe "Old", and
    // neither selection nor merge is called.
    QTest::newRow("add over a stored one") << "importAdd" << "A,B" << "Old" << "failed" << none << "current.db"
                                           << "Cur" << "Old";
    QTest::newRow("use over a stored one") << "importUse" << "A,B" << "Old" << "failed" << none << "current.db"
                                           << "Cur" << "Old";
    QTest::newRow("merge over a stored one") << "importMerge" << "A,B" << "Old" << "failed" << none
                                             << "current.db" << "Cur" << "Old";
    QTest::newRow("add a missing file") << "importAdd" << "" << "" << "failed" << none << "current.db" << "Cur"
                                        << "";
    // A file that is no cookbook is refused before it is stored.
    QTest::newRow("add a file that is no cookbook") << "importAdd" << garbage << "" << "failed" << none
                                                    << "current.db" << "Cur" << "";
    QTest::newRow("use a file that is no cookbook") << "importUse" << garbage << "" << "failed" << none
                                                    << "current.db" << "Cur" << "";
    QTest::newRow("merge a file that is no cookbook") << "importMerge" << garbage << "" << "failed" << none
                                                      << "current.db" << "Cur" << "";
}

void TestImportExport::cookbookImport()
{
    QFETCH(QString, operation);
    QFETCH(QString, onStick);
    QFETCH(QString, stored);
    QFETCH(QString, result);
    QFETCH(QStringList, calls);
    QFETCH(QString, current);
    QFETCH(QString, currentRecipes);
    QFETCH(QString, storedAfter);
    Bench bench;
    QVERIFY(bench.start());
    if (!onStick.isEmpty())
        QVERIFY(CookbookFixture::writeBook(bench.onStick(QStringLiteral("new.db")), onStick));
    // Written once the cookbook manager is running, so the import has to notice the file in the
    // folder itself.
    if (!stored.isEmpty())
        QVERIFY(CookbookFixture::writeBook(QStringLiteral("cookbooks/new.db"), stored));
    QVERIFY(bench.checkStick(true));

    bench.run(operation, QStringLiteral("new.db"));
    QVERIFY(bench.waitResults(1));

    QCOMPARE(bench.results, QStringList{result});
    QCOMPARE(bench.cookbooks->calls, calls);
    QCOMPARE(bench.cookbooks->getCurrentCookbookName(), current);
    QCOMPARE(CookbookFixture::recipesOf(*bench.cookbooks->getCurrentCookbook()), currentRecipes);
    // The follow-up must be complete when the result is sent: for "use" the new name is already
    // current inside the handler. A failed import leaves the noted name empty, hence the
    // condition.
    if (result == QLatin1String("finished"))
        QCOMPARE(bench.currentAtResult, current);
    if (storedAfter.isEmpty())
        QVERIFY(!QFileInfo::exists(QStringLiteral("cookbooks/new.db")));
    else
        QCOMPARE(CookbookFixture::recipesOf(QStringLiteral("cookbooks/new.db")), storedAfter);
    // The stick's file is only read.
    if (!onStick.isEmpty())
        QCOMPARE(CookbookFixture::recipesOf(bench.onStick(QStringLiteral("new.db"))), onStick);
}

void TestImportExport::importTakesCookbookFilesOnly_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("onStick"); // what the stick holds under the name
    QTest::addColumn<QString>("recipes"); // of the stored copy; empty: refused

    QTest::newRow("a cookbook") << "importAdd" << "new.db" << "cookbook" << "A,B";
    // The double extension is accepted too, and the file is stored under its full name.
    QTest::newRow("a cookbook named .db.qx") << "importAdd" << "new.db.qx" << "cookbook" << "A,B";
    QTest::newRow("a protected cookbook") << "importAdd" << "new.qx.db" << "protected" << "A,B";
    QTest::newRow("a link to the access codes") << "importAdd" << "leak.db" << "link:settings/password" << "";
    QTest::newRow("a link to the access codes, used") << "importUse" << "leak.db" << "link:settings/password"
                                                      << "";
    // The target is a valid cookbook, yet the import is refused: being a link is reason enough,
    // whatever it points to.
    QTest::newRow("a link to a cookbook") << "importAdd" << "new.db" << "link:cookbooks/stored.db" << "";
    QTest::newRow("a link to nothing") << "importMerge" << "new.db" << "link:nothing.db" << "";
    QTest::newRow("a FIFO") << "importAdd" << "pipe.db" << "fifo" << "";
    QTest::newRow("random bytes") << "importAdd" << "random.db" << "random" << "";
    QTest::newRow("an empty file") << "importUse" << "empty.db" << "empty" << "";
    QTest::newRow("a folder") << "importAdd" << "folder.db" << "folder" << "";
}

// Only a regular file that reads as a cookbook is stored: a link is never
// followed, a FIFO never waited on, and what is no cookbook never stored
// (nor reported as imported).
void TestImportExport::importTakesCookbookFilesOnly()
{
    QFETCH(QString, operation);
    QFETCH(QString, name);
    QFETCH(QString, onStick);
    QFETCH(QString, recipes);
    Bench bench;
    QVERIFY(bench.start());
    // The target of the link rows has to exist, so that following the link would really bring
    // something into the store. The settings folder is not part of tree().
    QVERIFY(bench.work.write(QStringLiteral("settings/password"), "2ce68c352d495d06d1b2ac2b6615444b5e34f5c0\n"));
    const QString path = bench.onStick(name);
    if (onStick == QLatin1String("cookbook")) {
        QVERIFY(CookbookFixture::writeBook(path, QStringLiteral("A,B")));
    } else if (onStick == QLatin1String("protected")) {
        // Enciphered from a plain book in the working folder. That book stays there, which does no
        // harm since the listing for comparison is taken further down.
        QVERIFY(CookbookFixture::writeBook(QStringLiteral("plain.db"), QStringLiteral("A,B")));
        ProtectedCookbookImportExport cipher;
        QVERIFY(cipher.encrypt(QStringLiteral("plain.db"), path, QString()));
    } else if (onStick.startsWith(QLatin1String("link:"))) {
        // The text after the five characters of "link:" is the target, made absolute: a relative
        // one would be resolved from the stick folder.
        QVERIFY(QFile::link(bench.work.filePath(onStick.mid(5)), path));
    } else if (onStick == QLatin1String("fifo")) {
        // Nothing ever opens the other end, so a plain blocking open for reading would hang, and
        // the wait for the result would run out.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (onStick == QLatin1String("random")) {
        // The bytes follow a fixed formula, starting with 13 and 151, so the content is the same
        // in each run while it has no cookbook's structure.
        QByteArray bytes(4096, '\0');
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char((i * 7919 + 13) % 251);
        QVERIFY(bench.work.write(QDir(bench.work.path()).relativeFilePath(path), bytes));
    } else if (onStick == QLatin1String("empty")) {
        QVERIFY(bench.work.write(QDir(bench.work.path()).relativeFilePath(path), QByteArray()));
    } else if (onStick == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    }
    QVERIFY(bench.checkStick(true));
    const QStringList before = bench.tree();

    bench.run(operation, name);
    QVERIFY(bench.waitResults(1));

    const QString stored = QStringLiteral("cookbooks/") + name;
    if (!recipes.isEmpty()) {
        QCOMPARE(bench.results, QStringList{QStringLiteral("finished")});
        // Stored byte for byte; an enciphered one reads only through its cipher.
        QCOMPARE(bytesOf(stored), bytesOf(path));
        // The enciphered copy cannot be read as a plain cookbook, so for it the comparison of the
        // bytes has to do.
        if (!name.endsWith(QLatin1String(".qx.db")))
            QCOMPARE(CookbookFixture::recipesOf(stored), recipes);
        return;
    }
    QCOMPARE(bench.results, QStringList{QStringLiteral("failed")});
    QVERIFY(bench.cookbooks->calls.isEmpty());
    QCOMPARE(bench.cookbooks->getCurrentCookbookName(), QStringLiteral("current.db"));
    // exists() follows links and is false for one that leads nowhere, so a copied link would go
    // unnoticed without the second test.
    QVERIFY(!QFileInfo(stored).exists() && !QFileInfo(stored).isSymLink());
    QVERIFY(!QFileInfo::exists(stored + QStringLiteral(".tmp")));
    QCOMPARE(bench.tree(), before);
}

void TestImportExport::exportCopiesRegularFilesOnly_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("cookbook"); // the stored one to export; empty: the current one
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("written");  // on the stick; empty: refused

    // Expected to fail and to leave the stick empty, as do the two rows below: what counts is the
    // kind of the source, not whether it could be read.
    QTest::newRow("a stored link to the access codes") << "exportCookbook" << "leak.db" << "storedLink" << "";
    QTest::newRow("a stored FIFO") << "exportCookbook" << "pipe.db" << "storedFifo" << "";
    QTest::newRow("an error log that is a link") << "exportLog" << "" << "logLink" << "";
    // A link on the stick takes its name like a file: written beside it,
    // never through it.
    QTest::newRow("a link on the stick under the name") << "exportCookbook" << "" << "stickLink" << "cookbook1.db";
}

void TestImportExport::exportCopiesRegularFilesOnly()
{
    QFETCH(QString, operation);
    QFETCH(QString, cookbook);
    QFETCH(QString, setup);
    QFETCH(QString, written);
    Bench bench;
    QVERIFY(bench.start());
    QVERIFY(bench.work.write(QStringLiteral("settings/password"), "2ce68c352d495d06d1b2ac2b6615444b5e34f5c0\n"));
    // Never created by the test. It is the target of the link on the stick, so it would come into
    // being if the export wrote through that link.
    const QString outside = bench.work.filePath(QStringLiteral("outside.db"));
    if (setup == QLatin1String("storedLink")) {
        QVERIFY(QFile::link(bench.work.filePath(QStringLiteral("settings/password")), QStringLiteral("cookbooks/") + cookbook));
    } else if (setup == QLatin1String("storedFifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(QStringLiteral("cookbooks/") + cookbook).constData(), 0600), 0);
    } else if (setup == QLatin1String("logLink")) {
        // A link cannot be made over an existing file, so the bench's own error log goes first.
        QVERIFY(QFile::remove(QStringLiteral("log/errorLog.dat")));
        QVERIFY(QFile::link(bench.work.filePath(QStringLiteral("settings/password")), QStringLiteral("log/errorLog.dat")));
    } else if (setup == QLatin1String("stickLink")) {
        QVERIFY(QFile::link(outside, bench.onStick(QStringLiteral("cookbook.db"))));
    }
    QVERIFY(bench.checkStick(true));

    bench.run(operation, cookbook, QStringLiteral("cookbook"));
    QVERIFY(bench.waitResults(1));

    QVERIFY(!QFileInfo::exists(outside));
    // QDir::System is needed here: a link to nothing, like the one on the stick, is left out of a
    // listing of plain files.
    const QStringList onStick = QDir(bench.stick).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    if (written.isEmpty()) {
        QCOMPARE(bench.results, QStringList{QStringLiteral("failed")});
        QCOMPARE(onStick, QStringList());
        return;
    }
    QCOMPARE(bench.results, QStringList{QStringLiteral("finished")});
    // The dangling link counts as a taken name, so the export moves on to "cookbook1.db". The
    // order is by name, and the dot sorts before the digit.
    QCOMPARE(onStick, (QStringList{QStringLiteral("cookbook.db"), written}));
    QVERIFY(QFileInfo(bench.onStick(QStringLiteral("cookbook.db"))).isSymLink());
    QCOMPARE(recipesBySqlite(bench.onStick(written)), QStringLiteral("Cur"));
}

void TestImportExport::staleCopiesRemoved_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("left");    // what a cut left: "STICK/..." or "cookbooks/..."; "/" at the end: a folder
    QTest::addColumn<QString>("content"); // "part" of a cookbook or a "whole" one
    QTest::addColumn<QString>("after");   // "removed", "kept", or "stored" under its cookbook's name

    // On the stick, before the next copy to it.
    QTest::newRow("cookbook export") << "exportCookbook" << "STICK/cookbook.db.tmp" << "part" << "removed";
    // The leftover belongs to the other kind of export: copies to the stick clear the partial
    // files of cookbooks, counted names included, and of error logs alike.
    QTest::newRow("counted cookbook export, then an error-log export")
        << "exportLog" << "STICK/cookbook3.db.tmp" << "part" << "removed";
    QTest::newRow("error-log export, then a cookbook export")
        << "exportCookbook" << "STICK/20240304-120000-errorLog.dat.tmp" << "part" << "removed";
    QTest::newRow("error-log export, then another")
        << "exportLog" << "STICK/20240305-170808-errorLog.dat.tmp" << "part" << "removed";
    QTest::newRow("HACCP export: the next HACCP export clears it")
        << "exportCookbook" << "STICK/20240304-120000.HACCPEXPORT.dat.tmp" << "part" << "kept";
    QTest::newRow("another temporary name") << "exportCookbook" << "STICK/notes.tmp" << "part" << "kept";
    QTest::newRow("hidden") << "exportLog" << "STICK/.cookbook.db.tmp" << "part" << "kept";
    // The slash at the end makes the test create a folder in place of a file.
    QTest::newRow("a folder of that name") << "exportCookbook" << "STICK/cookbook.db.tmp/" << "" << "kept";
    // Dashes within the date do not fit the form of the export's own stamps, eight digits, a dash
    // and six digits, so the file is taken for somebody else's.
    QTest::newRow("an error log of another stamp")
        << "exportLog" << "STICK/2024-03-04-errorLog.dat.tmp" << "part" << "kept";
    // Among the stored cookbooks, before the next import.
    QTest::newRow("import") << "importAdd" << "cookbooks/big.db.tmp" << "part" << "removed";
    QTest::newRow("import named .db.qx") << "importUse" << "cookbooks/big.db.qx.tmp" << "part" << "removed";
    // Whole, but "stored.db" exists already: the leftover is dropped and must not replace it. The
    // next row has no such cookbook, and there the whole file gets its name.
    QTest::newRow("beside its cookbook") << "importMerge" << "cookbooks/stored.db.tmp" << "whole" << "removed";
    // A whole save of the cookbook manager's not yet renamed, as the
    // cookbook manager itself would take it.
    QTest::newRow("whole, not yet renamed") << "importAdd" << "cookbooks/whole.db.tmp" << "whole" << "stored";
    // An import cut before its rename never became a cookbook, and never
    // becomes one later.
    QTest::newRow("a cut import, whole") << "importAdd" << "cookbooks/.import-whole.db" << "whole" << "removed";
    QTest::newRow("a cut import, in part") << "importUse" << "cookbooks/.import-big.db.qx" << "part" << "removed";
    QTest::newRow("another temporary name among cookbooks") << "importAdd" << "cookbooks/notes.tmp" << "part"
                                                            << "kept";
    // An export works on the stick folder and leaves the store's leftovers for the next import.
    QTest::newRow("not touched by exports") << "exportCookbook" << "cookbooks/big.db.tmp" << "part" << "kept";
}

// What a cut copy left behind (a power cut or a pulled stick in the middle of
// it) goes with the next copy into the same folder, and nothing else does.
void TestImportExport::staleCopiesRemoved()
{
    QFETCH(QString, operation);
    QFETCH(QString, left);
    QFETCH(QString, content);
    QFETCH(QString, after);
    Bench bench;
    QVERIFY(bench.start());
    QVERIFY(CookbookFixture::writeBook(bench.onStick(QStringLiteral("new.db")), QStringLiteral("N")));
    QString path = left;
    path.replace(QLatin1String("STICK"), bench.stick);
    QByteArray written;
    // For a folder nothing is written and the byte array stays null, which the checks at the end
    // use to tell the two cases apart. The slash is cut off so that the path names the folder
    // itself.
    if (path.endsWith(QLatin1Char('/'))) {
        QVERIFY(QDir().mkpath(path));
        path.chop(1);
    } else {
        // A real cookbook made in the working folder serves as the pattern; cutting it in half
        // gives the partial copy.
        QVERIFY(CookbookFixture::writeBook(QStringLiteral("whole.db"), QStringLiteral("W")));
        written = bytesOf(QStringLiteral("whole.db"));
        if (content == QLatin1String("part"))
            written.truncate(written.size() / 2);
        // Opened directly, as the path may be absolute on the stick. Leaving the block closes the
        // file, so its bytes are on disk before the operation runs.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(written) == written.size());
    }
    const QString stored = QStringLiteral("cookbooks/stored.db");
    // Taken to show that clearing up leaves a stored cookbook alone, even when a leftover with its
    // name lies beside it.
    const QByteArray storedBefore = bytesOf(stored);
    QVERIFY(bench.checkStick(true));

    // An import takes the stick's "new.db", an export writes "Kitchen.db".
    bench.run(operation, operation.startsWith(QLatin1String("import")) ? QStringLiteral("new.db") : QString(),
              QStringLiteral("Kitchen"));
    QVERIFY(bench.waitResults(1));
    QCOMPARE(bench.results, QStringList{QStringLiteral("finished")});

    if (after != QLatin1String("kept"))
        QVERIFY(!QFileInfo::exists(path));
    else if (written.isNull())
        QVERIFY(QFileInfo(path).isDir());
    else
        QCOMPARE(bytesOf(path), written);
    // Dropping the four characters of ".tmp" gives the final name: "cookbooks/whole.db.tmp" must
    // now be "cookbooks/whole.db", with the recipe "W".
    if (after == QLatin1String("stored"))
        QCOMPARE(CookbookFixture::recipesOf(path.chopped(4)), QStringLiteral("W"));
    QCOMPARE(bytesOf(stored), storedBefore);
    QVERIFY(!QFileInfo::exists(QStringLiteral("cookbooks/whole.db")) || after == QLatin1String("stored"));
}

void TestImportExport::failedImportNeverAppears_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("add") << "importAdd";
    QTest::newRow("add and use") << "importUse";
    QTest::newRow("add and merge") << "importMerge";
}

// An import whose copy never reaches its name (the folder lost the rename,
// as a medium that fails just then) is reported as failed and leaves
// nothing among the stored cookbooks: the next import there, as the cook
// tries again with another file, brings no cookbook that was reported as
// not imported.
void TestImportExport::failedImportNeverAppears()
{
    // A library can be preloaded only when a process starts. Without it the test runs itself again
    // in a child process and takes over the outcome; in the child the library is found and the
    // body below runs.
    if (!PreloadedRun::isLoaded("kavrelStickFaults")) {
        QVERIFY(PreloadedRun::inChild(QStringLiteral(KAVREL_STICK_FAULTS_LIB)));
        return;
    }
    QFETCH(QString, operation);
    Bench bench;
    QVERIFY(bench.start());
    QVERIFY(CookbookFixture::writeBook(bench.onStick(QStringLiteral("new.db")), QStringLiteral("N")));
    QVERIFY(CookbookFixture::writeBook(bench.onStick(QStringLiteral("other.db")), QStringLiteral("O")));
    QVERIFY(bench.checkStick(true));
    const QStringList before = bench.tree();

    const QByteArray happened = runWithStoredFaults(bench, operation, QStringLiteral("new.db"), "rename");
    // The library's log has to show that the rename was hit. Otherwise the import could have
    // failed for another reason, and the test would prove nothing about this one.
    QVERIFY2(happened.startsWith("rename "), happened.constData());
    QCOMPARE(bench.results, QStringList{QStringLiteral("failed")});
    QVERIFY(bench.cookbooks->calls.isEmpty());
    // Taken now, as the next import may clear leftovers away, but compared at the end, after the
    // check of what that import brings into the store.
    const QStringList afterFailure = bench.tree();

    // Runs with the faults disarmed, and only adds, so the current cookbook must still be
    // "current.db" afterwards.
    bench.run(QStringLiteral("importAdd"), QStringLiteral("other.db"));
    QVERIFY(bench.waitResults(2));
    QCOMPARE(bench.results, (QStringList{QStringLiteral("failed"), QStringLiteral("finished")}));
    // Hidden files are listed too, so a leftover under an import's temporary name would show up.
    QCOMPARE(QDir(QStringLiteral("cookbooks")).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{QStringLiteral("current.db"), QStringLiteral("other.db"), QStringLiteral("stored.db")}));
    // Nothing of the failed import was left to begin with.
    QCOMPARE(afterFailure, before);
    QCOMPARE(bench.cookbooks->getCurrentCookbookName(), QStringLiteral("current.db"));
    QCOMPARE(CookbookFixture::recipesOf(*bench.cookbooks->getCurrentCookbook()), QStringLiteral("Cur"));
}

void TestImportExport::failedUseLeavesNothing_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("current"); // after the import tried again
    QTest::addColumn<QString>("currentRecipes");
    // The recorded call is the same for the failed and the repeated import; the last two columns
    // apply after the second one.
    QTest::newRow("add and use") << "importUse" << "select:new.db" << "new.db" << "N";
    QTest::newRow("add and merge") << "importMerge" << "merge:cookbooks/new.db" << "current.db" << "Cur,N";
}

// An import whose copy is stored whole but then cannot be used or merged
// (the stored file cannot be opened just then, as on a failing medium) is
// reported as failed and leaves nothing behind: the stored cookbooks and
// their list are as before, the cookbook in use stays, and the same import
// tried again without the fault succeeds.
void TestImportExport::failedUseLeavesNothing()
{
    if (!PreloadedRun::isLoaded("kavrelStickFaults")) {
        QVERIFY(PreloadedRun::inChild(QStringLiteral(KAVREL_STICK_FAULTS_LIB)));
        return;
    }
    QFETCH(QString, operation);
    QFETCH(QString, call);
    QFETCH(QString, current);
    QFETCH(QString, currentRecipes);
    Bench bench;
    QVERIFY(bench.start());
    QVERIFY(CookbookFixture::writeBook(bench.onStick(QStringLiteral("new.db")), QStringLiteral("N")));
    QVERIFY(bench.checkStick(true));
    const QStringList before = bench.tree();
    const QStringList storedBefore{QStringLiteral("current.db"), QStringLiteral("stored.db")};
    // What the cookbook list of the settings shows.
    const auto listed = [&bench] {
        FileListModel files;
        files.scan(bench.cookbooks->getStorageDirectory(), {QStringLiteral("*.db"), QStringLiteral("*.db.pb")}, false);
        QStringList names;
        for (int i = 0; i < files.rowCount(); ++i)
            names << files.getName(i);
        names.sort();
        return names;
    };
    QCOMPARE(listed(), storedBefore);

    // The fault hits opening the stored "new.db", not the copying, so the import gets as far as
    // its follow-up.
    const QByteArray happened = runWithStoredFaults(bench, operation, QStringLiteral("new.db"), "open", "new.db");
    QVERIFY2(happened.startsWith("open "), happened.constData());

    QCOMPARE(bench.results, QStringList{QStringLiteral("failed")});
    // The follow-up was tried, which shows that the copy had been stored by then; the checks below
    // show that it was taken away again.
    QCOMPARE(bench.cookbooks->calls, QStringList{call});
    QCOMPARE(QDir(QStringLiteral("cookbooks")).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name),
             storedBefore);
    QCOMPARE(listed(), storedBefore);
    QCOMPARE(bench.tree(), before);
    QCOMPARE(bench.cookbooks->getCurrentCookbookName(), QStringLiteral("current.db"));
    QCOMPARE(CookbookFixture::recipesOf(*bench.cookbooks->getCurrentCookbook()), QStringLiteral("Cur"));

    // The same name once more: a leftover "new.db" would make this import fail as one over a
    // stored cookbook.
    bench.run(operation, QStringLiteral("new.db"));
    QVERIFY(bench.waitResults(2));
    QCOMPARE(bench.results, (QStringList{QStringLiteral("failed"), QStringLiteral("finished")}));
    QCOMPARE(listed(),
             (QStringList{QStringLiteral("current.db"), QStringLiteral("new.db"), QStringLiteral("stored.db")}));
    QCOMPARE(CookbookFixture::recipesOf(QStringLiteral("cookbooks/new.db")), QStringLiteral("N"));
    QCOMPARE(bench.cookbooks->getCurrentCookbookName(), current);
    QCOMPARE(CookbookFixture::recipesOf(*bench.cookbooks->getCurrentCookbook()), currentRecipes);
}

void TestImportExport::haccpExport_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("result");
    // Only whether the answer is empty matters to the result; "STICK" is plain text here and is
    // not replaced by the folder.
    QTest::newRow("file written") << "STICK/20240305-170809.HACCPEXPORT.dat" << "finished";
    QTest::newRow("no file") << "" << "failed";
}

void TestImportExport::haccpExport()
{
    QFETCH(QString, answer);
    QFETCH(QString, result);
    Bench bench;
    bench.haccpAnswer = answer;
    QVERIFY(bench.checkStick(true));

    bench.manager->exportHaccp();
    // Before the call returns.
    QCOMPARE(bench.results, QStringList{result});
    // One call with the stick folder, the "1" being the clear flag: the manager asks for the logs
    // to be cleared along with the export.
    QCOMPARE(bench.haccpCalls, QStringList{bench.stick + QStringLiteral(" 1")});
}

void TestImportExport::controllerPassesSignalsOn_data()
{
    // An index into the array of emitters in the test below, so rows and array entries must keep
    // the same order.
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("call");
    QTest::newRow("export cookbook") << 0 << "exportCurrentCookbook(stored.db,Kitchen)";
    QTest::newRow("export current cookbook") << 1 << "exportCurrentCookbook(,cookbook)";
    QTest::newRow("export log") << 2 << "exportLog()";
    QTest::newRow("import and add") << 3 << "importCookbookAndAdd(a.db)";
    QTest::newRow("import and use") << 4 << "importCookbookAndUse(b.db)";
    QTest::newRow("import and merge") << 5 << "importCookbookAndMerge(c.db)";
    QTest::newRow("export HACCP") << 6 << "exportHaccp()";
}

void TestImportExport::controllerPassesSignalsOn()
{
    QFETCH(int, signal);
    QFETCH(QString, call);
    // Declared before the controller, which holds a pointer to it, and therefore destroyed after
    // it.
    RecordingImportExportManager manager;
    ImportExportViewController controller(&manager);
    const std::function<void()> emitters[] = {
        [&] { emit controller.exportCookbookClicked(QStringLiteral("stored.db"), QStringLiteral("Kitchen")); },
        [&] { emit controller.exportCookbookClicked(QString(), QStringLiteral("cookbook")); },
        [&] { emit controller.exportLogClicked(); },
        [&] { emit controller.importCookbookAndAddClicked(QStringLiteral("a.db")); },
        [&] { emit controller.importCookbookAndUseClicked(QStringLiteral("b.db")); },
        [&] { emit controller.importCookbookAndMergeClicked(QStringLiteral("c.db")); },
        [&] { emit controller.exportHaccpClicked(); },
    };
    emitters[signal]();
    QCOMPARE(manager.calls, QStringList{call});

    // And the results come back, one each.
    QSignalSpy finished(&controller, &ImportExportViewController::finished);
    QSignalSpy failed(&controller, &ImportExportViewController::failed);
    QSignalSpy nothing(&controller, &ImportExportViewController::nothingToExport);
    // Failure is sent twice and the others once, so a failure passed on as another result would
    // upset the counts.
    emit manager.failed();
    emit manager.finished();
    emit manager.failed();
    emit manager.nothingToExport();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(failed.count(), 2);
    QCOMPARE(nothing.count(), 1);
}

KAVREL_TEST_GUILESS_MAIN(TestImportExport)
#include "tst_importexport.moc"
