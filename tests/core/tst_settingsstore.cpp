// The settings store on a folder: the "name=value" file format, loading,
// saving only what changed, atomic and durable replacement and failing saves.

#include "core/SettingsFromFilesystem.h"

#include "ChildProcess.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <stdexcept>

namespace {

// Returns a marker when the file cannot be opened, so that a missing file does not look like an
// empty one. Relative paths count from the current directory, where the tests also find what they
// write through TestWorkDir.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

// Lists a group as "name=value" lines in the order getSettings() gives, which is by name. A
// setting without a value prints as "name=", just like one with an empty text, so tests that care
// about the difference also check isValid().
QString dump(const SettingsGroup& group)
{
    QString text;
    for (const Setting& setting : group.getSettings())
        text += setting.getName() + QLatin1Char('=') + setting.toString() + QLatin1Char('\n');
    return text;
}

// Hidden entries and folders are included, so that a temporary file left by a save would show up
// in the comparison.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// Runs SettingsFromFilesystem on real folders. A typical test creates a TestWorkDir, plants files,
// opens a store, changes settings through it, saves and compares the bytes on disk. Each group is
// one file named after it, with one line per setting. The TestWorkDir has to come before the
// store, because the folder names are relative and the constructor already loads.
class TestSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void readsLines_data();
    void readsLines();
    void unreadableLineIsSkippedAlone();
    void loadSkipsHiddenTmpAndFolders();
    void loadKeepsValuesMissingFromFile();
    void constructorCreatesFolderAndLoads();
    void noFolder();
    void getSplitsGroupAndName_data();
    void getSplitsGroupAndName();
    void savesGoldenFile();
    void newFileIsOnDiskBeforeItTakesTheName();
    void normalisesMessyFile();
    void savesOnlyDirtyGroups();
    void defaultsFromReadersAreSaved();
    void lineBreakCannotInjectSettings();
    void failedGroupKeepsOthersAndStaysDirty();
    void folderPathIsAFile();
    void refusesGroupNamesThatAreNotFileNames();
    void setFromCopiesEveryValue();
    void referencesSurviveGetGroups();
};

void TestSettingsStore::readsLines_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected"); // the group read back, one "name=value" per setting

    QTest::newRow("plain") << QByteArray("key=value\n") << "key=value\n";
    // Name and value are trimmed separately; the space inside "some value" stays.
    QTest::newRow("white space trimmed") << QByteArray("  key \t=  some value \t\n") << "key=some value\n";
    // The first "=" ends the name, so "url" gets "a=b==c". This is what lets a value contain "=".
    QTest::newRow("split at first =") << QByteArray("url=a=b==c\n") << "url=a=b==c\n";
    // A name followed by "=" and nothing else gives a setting with an empty text, while the line
    // without "=" in the next row gives no setting.
    QTest::newRow("empty value") << QByteArray("key=\n") << "key=\n";
    QTest::newRow("no = ignored") << QByteArray("key value\nok=1\n") << "ok=1\n";
    QTest::newRow("empty lines ignored") << QByteArray("\n\n  \nok=1\n\n") << "ok=1\n";
    // The carriage return has to go before the value is stored, since a setting refuses values
    // that contain one.
    QTest::newRow("CR LF line ends") << QByteArray("a=1\r\nb=2\r\n") << "a=1\nb=2\n";
    QTest::newRow("no final line feed") << QByteArray("a=1") << "a=1\n";
    QTest::newRow("later line wins") << QByteArray("a=1\na=2\n") << "a=2\n";
    // The literal is split because the "c" after \xbc is itself a hex digit and would be read as
    // part of the escape. The bytes c3 bc are the UTF-8 form of U+00FC.
    QTest::newRow("UTF-8") << QByteArray("name=K\xc3\xbc" "che\n") << QStringLiteral("name=K\u00fcche\n");
    QTest::newRow("empty file") << QByteArray() << "";
}

void TestSettingsStore::readsLines()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);

    TestWorkDir dir;
    // The file must exist before the store is built, because the constructor does the loading.
    QVERIFY(dir.write(QStringLiteral("settings/group"), content));
    SettingsFromFilesystem store(QStringLiteral("settings"));
    QCOMPARE(dump(store.getGroup(QStringLiteral("group"))), expected);
    // Values taken from a file are not changes. If they counted as such, the next save would
    // rewrite each loaded group.
    QVERIFY(!store.isDirty());
    // Every value read from a file is a text.
    for (const Setting& setting : store.getGroup(QStringLiteral("group")).getSettings())
        QCOMPARE(setting.getValue().userType(), int(QMetaType::QString));
}

void TestSettingsStore::unreadableLineIsSkippedAlone()
{
    TestWorkDir dir;
    // The length is given because the second line contains a zero byte, at which a plain C string
    // would end after 21 bytes. The lines take 15 + 20 + 13 + 13 = 61 bytes; adjust the number
    // when the text changes.
    const QByteArray content("developer=1111\nretro_\0service=2222\nservice=3333\nsprindo=4444\n", 61);
    QVERIFY(dir.write(QStringLiteral("settings/password"), content));
    // Lines are counted from 1. The constructor logs this while loading, so it has to be announced
    // before the store is built.
    QTest::ignoreMessage(QtWarningMsg, "settings: line 2 of settings/password cannot be read, skipped");
    SettingsFromFilesystem store(QStringLiteral("settings"));
    // "service" must come from the intact third line, not from the damaged second one.
    QCOMPARE(dump(store.getGroup(QStringLiteral("password"))),
             QStringLiteral("developer=1111\nservice=3333\nsprindo=4444\n"));
}

void TestSettingsStore::loadSkipsHiddenTmpAndFolders()
{
    TestWorkDir dir;
    QVERIFY(dir.write(QStringLiteral("settings/system"), "a=1\n"));
    QVERIFY(dir.write(QStringLiteral("settings/.hidden"), "a=1\n"));
    // Leftover of an interrupted save: neither a group nor mixed into one.
    QVERIFY(dir.write(QStringLiteral("settings/system.tmp"), "a=half\nb=2\n"));
    QVERIFY(dir.write(QStringLiteral("settings/sub/inner"), "a=1\n"));

    SettingsFromFilesystem store(QStringLiteral("settings"));
    QStringList names;
    for (const SettingsGroup& group : store.getGroups())
        names << group.getName();
    // The dot file, the ".tmp" file and the folder give no groups.
    QCOMPARE(names, QStringList{QStringLiteral("system")});
    QCOMPARE(dump(store.getGroup(QStringLiteral("system"))), QStringLiteral("a=1\n"));

    // The next save replaces the leftover with the real file.
    store.get(QStringLiteral("system.a")).setValue(3);
    QVERIFY(store.save());
    // "b=2" from the leftover is absent, so the temporary file was written afresh and not appended
    // to.
    QCOMPARE(readFile(QStringLiteral("settings/system")), QByteArray("a=3\n"));
    // The temporary file takes the group's name when the save completes, so nothing is left under
    // the ".tmp" name.
    QVERIFY(!dir.exists(QStringLiteral("settings/system.tmp")));
}

void TestSettingsStore::loadKeepsValuesMissingFromFile()
{
    TestWorkDir dir;
    SettingsFromFilesystem store(QStringLiteral("settings"));
    // The folder was empty when the store was built, so these two values exist in memory alone.
    store.get(QStringLiteral("g.kept")).setValue(QStringLiteral("mine"));
    store.get(QStringLiteral("g.replaced")).setValue(QStringLiteral("mine"));
    QVERIFY(dir.write(QStringLiteral("settings/g"), "replaced=file\n"));

    // Loading merges into what is there. A name found in the file takes the file's value and
    // becomes clean, so an unsaved change to it is lost. A name not in the file keeps its value
    // and its dirty flag, and can still be saved.
    QVERIFY(store.load());
    QCOMPARE(store.get(QStringLiteral("g.kept")).toString(), QStringLiteral("mine"));
    QVERIFY(store.get(QStringLiteral("g.kept")).isDirty());
    QCOMPARE(store.get(QStringLiteral("g.replaced")).toString(), QStringLiteral("file"));
    QVERIFY(!store.get(QStringLiteral("g.replaced")).isDirty());
}

void TestSettingsStore::constructorCreatesFolderAndLoads()
{
    TestWorkDir dir;
    // The constructor creates the missing parent folders too, and an empty folder gives no groups.
    SettingsFromFilesystem store(QStringLiteral("a/b/settings"));
    QVERIFY(QFileInfo(QStringLiteral("a/b/settings")).isDir());
    QCOMPARE(store.getSettingsFolder(), QStringLiteral("a/b/settings"));
    QVERIFY(store.getGroups().isEmpty());

    // Changing the folder loads nothing by itself.
    QVERIFY(dir.write(QStringLiteral("other/g"), "x=1\n"));
    store.setSettingsFolder(QStringLiteral("other"));
    QVERIFY(store.getGroups().isEmpty());
    QVERIFY(store.load());
    // Group and name can also be passed separately, which needs no dot.
    QCOMPARE(store.get(QStringLiteral("g"), QStringLiteral("x")).toInt(), 1);
}

void TestSettingsStore::noFolder()
{
    TestWorkDir dir;
    SettingsFromFilesystem store;
    // A store without a folder still holds settings. Loading and saving report failure, and the
    // change stays dirty for a later save.
    store.get(QStringLiteral("g.x")).setValue(1);
    QVERIFY(!store.load());
    QVERIFY(!store.save());
    QVERIFY(store.isDirty());

    store.setSettingsFolder(QStringLiteral("missing"));
    // Naming a folder here does not create it, unlike passing it to the constructor, so loading
    // fails.
    QVERIFY(!store.load());
}

void TestSettingsStore::getSplitsGroupAndName_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("group"); // empty with "name" empty: throws
    QTest::addColumn<QString>("name");

    QTest::newRow("plain") << "system.demoMode" << "system" << "demoMode";
    // White space around both parts is removed after the split at the dot.
    QTest::newRow("white space") << "  system .\tdemoMode " << "system" << "demoMode";
    // The third part is dropped: "a.b.c" reaches setting "b" of group "a". A setting whose own
    // name contains a dot has to be reached through its group.
    QTest::newRow("two dots") << "a.b.c" << "a" << "b";
    // An empty setting name is accepted; it is the missing dot that throws.
    QTest::newRow("empty middle part") << "a..b" << "a" << "";
    QTest::newRow("no dot throws") << "systemdemoMode" << "" << "";
    QTest::newRow("empty text throws") << "" << "" << "";
}

void TestSettingsStore::getSplitsGroupAndName()
{
    QFETCH(QString, key);
    QFETCH(QString, group);
    QFETCH(QString, name);

    TestWorkDir dir;
    SettingsFromFilesystem store(QStringLiteral("settings"));
    // An empty group column marks the rows that must throw.
    if (group.isEmpty()) {
        try {
            store.get(key);
            QFAIL("no exception");
        } catch (const std::invalid_argument& e) {
            QCOMPARE(QString::fromLatin1(e.what()), QStringLiteral("groupAndSettingName must contain a '.'"));
        }
        // The exception comes before anything is created, so a bad key leaves no empty group
        // behind.
        QVERIFY(store.getGroups().isEmpty());
        return;
    }
    store.get(key).setValue(QStringLiteral("v"));
    QVERIFY(store.getGroup(group).has(name));
    QCOMPARE(store.getGroup(group).get(name).toString(), QStringLiteral("v"));
    // Addresses are compared because == on settings looks at the name alone. Both ways must reach
    // the same object, or a change made through one would be missed by the other.
    QCOMPARE(&store.get(group, name), &store.getGroup(group).get(name));
}

void TestSettingsStore::savesGoldenFile()
{
    TestWorkDir dir;
    SettingsFromFilesystem store(QStringLiteral("settings"));
    SettingsGroup& system = store.getGroup(QStringLiteral("system"));
    system.set(QStringLiteral("language"), QStringLiteral("de_DE"));
    system.set(QStringLiteral("demoMode"), false);
    system.set(QStringLiteral("Volume"), 7);
    system.set(QStringLiteral("zeta"), QString());
    system.set(QStringLiteral("name"), QStringLiteral("K\u00fcche = Nord"));
    system.set(QStringLiteral("ABC"), true);
    // Reading is enough to create this setting. It is saved although it has no value, so it comes
    // back as an empty text.
    system.get(QStringLiteral("unset"));
    QVERIFY(store.isDirty());

    QVERIFY(store.save());
    QVERIFY(!store.isDirty());
    QCOMPARE(readFile(QStringLiteral("settings/system")), readFile(QFINDTESTDATA("data/settings/golden/system")));
    // One entry means that the temporary file is gone after the save.
    QCOMPARE(entries(QStringLiteral("settings")), QStringList{QStringLiteral("system")});

    // What was written reads back the same, including the "=" in a value.
    SettingsFromFilesystem again(QStringLiteral("settings"));
    QCOMPARE(again.get(QStringLiteral("system.name")).toString(), QStringLiteral("K\u00fcche = Nord"));
    // get() would create a missing setting without a value, so a valid one proves that the line
    // was in the file.
    QVERIFY(again.get(QStringLiteral("system.unset")).isValid());
    QCOMPARE(again.get(QStringLiteral("system.unset")).toString(), QString());
    QCOMPARE(again.get(QStringLiteral("system.Volume")).toInt(), 7);
    // The bool was written as text and reads back as the text "false", which converts to false.
    QVERIFY(!again.get(QStringLiteral("system.demoMode")).toBool());
    QVERIFY(!again.isDirty());
}

// A value saved just before a power cut must survive it: the new file is on
// the disk before it replaces the old one, or the cut may leave the group's
// name on an empty file. The store saves in a program of its own, with a
// library preloaded that reports each sync of a file in the folder and the
// file's size when the sync began.
void TestSettingsStore::newFileIsOnDiskBeforeItTakesTheName()
{
    // The test cannot run without these two programs, so it fails with a message when either path
    // is not a file.
    const QString saver = qEnvironmentVariable("KAVREL_SETTINGS_SAVER");
    const QString shim = qEnvironmentVariable("KAVREL_SYNC_DELAY_LIB");
    QVERIFY2(QFileInfo(saver).isFile() && QFileInfo(shim).isFile(),
             "KAVREL_SETTINGS_SAVER and KAVREL_SYNC_DELAY_LIB name the saver and the sync library (CTest sets them)");
    TestWorkDir dir;
    QVERIFY(dir.write(QStringLiteral("settings/system"), "Volume=7\nlanguage=de_DE\n"));
    // The canonical path has symbolic links resolved. The same spelling goes to the saver, to the
    // preloaded library and into the expected line, which is compared as plain text.
    const QString folder = QFileInfo(dir.filePath(QStringLiteral("settings"))).canonicalFilePath();
    const QString report = dir.filePath(QStringLiteral("syncs"));

    ChildProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The dynamic linker loads this library ahead of the C library, so its sync function is the
    // one the saver calls.
    environment.insert(QStringLiteral("LD_PRELOAD"), shim);
    // The sanitizers' runtime would refuse to come after a preloaded library.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), environment.value(QStringLiteral("ASAN_OPTIONS"))
                                                            + QStringLiteral(":verify_asan_link_order=0"));
    environment.insert(QStringLiteral("KAVREL_SYNC_DELAY_PATH"), folder + QLatin1Char('/'));
    environment.insert(QStringLiteral("KAVREL_SYNC_DELAY_LOG"), report);
    // A delay inherited from the environment of the test run must not reach the saver.
    environment.remove(QStringLiteral("KAVREL_SYNC_DELAY_MS"));
    child.setProcessEnvironment(environment);
    // Merges the error output into what readAll() returns, so that a failure message below shows
    // what the saver complained about.
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(saver, {folder, QStringLiteral("system.language=fr_FR"), QStringLiteral("system.Volume=3")});
    QVERIFY2(child.waitForFinished(30000), "the settings saver did not end within 30 s");
    // The exit code means nothing after a crash, so the kind of exit is checked as well.
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, child.readAll().constData());

    const QByteArray saved = readFile(folder + QStringLiteral("/system"));
    QCOMPARE(saved, QByteArray("Volume=3\nlanguage=fr_FR\n"));
    // The whole new file, synced while it still had its temporary name.
    const QString wanted = QStringLiteral("fsync %1/system.tmp %2 0").arg(folder).arg(saved.size());
    QFile reported(report);
    // Without a report the list stays empty, and the check below fails and prints it.
    const QStringList syncs = reported.open(QIODevice::ReadOnly)
        ? QString::fromLocal8Bit(reported.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
        : QStringList();
    // Other syncs may be reported too; it is enough that this one is among them.
    QVERIFY2(syncs.contains(wanted), qPrintable(QStringLiteral("syncs reported: [%1]; wanted among them: %2")
                                                    .arg(syncs.join(QStringLiteral(" | ")), wanted)));
}

void TestSettingsStore::normalisesMessyFile()
{
    TestWorkDir dir;
    // QFile::copy() does not create folders, and the store is not built yet.
    QDir().mkpath(QStringLiteral("settings"));
    QVERIFY(QFile::copy(QFINDTESTDATA("data/settings/messy/system"), QStringLiteral("settings/system")));
    SettingsFromFilesystem store(QStringLiteral("settings"));
    // Untidy input does not make a group dirty, so the file stays as it is until a setting
    // changes.
    QVERIFY(!store.isDirty());
    // One change rewrites the whole group, which is when the untouched lines are tidied as well.
    store.get(QStringLiteral("system.Volume")).setValue(4);
    QVERIFY(store.save());
    QCOMPARE(readFile(QStringLiteral("settings/system")),
             readFile(QFINDTESTDATA("data/settings/golden/system-from-messy")));
}

void TestSettingsStore::savesOnlyDirtyGroups()
{
    TestWorkDir dir;
    {
        // This store goes out of scope before the next one opens, so the second starts from the
        // files with clean groups.
        SettingsFromFilesystem store(QStringLiteral("settings"));
        store.get(QStringLiteral("a.x")).setValue(1);
        store.get(QStringLiteral("b.y")).setValue(2);
        QVERIFY(store.save());
    }
    SettingsFromFilesystem store(QStringLiteral("settings"));
    // Changed behind the store's back: a rewrite of "b" would undo this.
    QVERIFY(dir.write(QStringLiteral("settings/b"), "y=outside\n"));

    QVERIFY(!store.isDirty());
    // With nothing dirty, save() succeeds without writing, and the outside change survives.
    QVERIFY(store.save());
    QCOMPARE(readFile(QStringLiteral("settings/b")), QByteArray("y=outside\n"));

    store.get(QStringLiteral("a.x")).setValue(1); // same value, still a change
    QVERIFY(store.isDirty());
    QVERIFY(store.save());
    QVERIFY(!store.isDirty());
    QCOMPARE(readFile(QStringLiteral("settings/a")), QByteArray("x=1\n"));
    // The store still holds the old value of "b" in memory. Saving "a" must not bring it back to
    // disk.
    QCOMPARE(readFile(QStringLiteral("settings/b")), QByteArray("y=outside\n"));
}

void TestSettingsStore::defaultsFromReadersAreSaved()
{
    TestWorkDir dir;
    // "volume" is present but empty; "repeat" and "file" are missing, so the reads below cover
    // both cases.
    QVERIFY(dir.write(QStringLiteral("settings/sound"), "volume=\n"));
    SettingsFromFilesystem store(QStringLiteral("settings"));
    SettingsGroup& sound = store.getGroup(QStringLiteral("sound"));
    int volume = -1;
    int repeat = -1;
    QString file;
    sound.getValueOrSetSetting(QStringLiteral("volume"), volume, 8);
    sound.getValueOrSetSetting(QStringLiteral("repeat"), repeat, 3);
    sound.getValueOrSetSetting(QStringLiteral("file"), file, QStringLiteral("bell.wav"));
    QCOMPARE(volume, 0); // an empty text is a value
    QCOMPARE(repeat, 3);
    // The two defaults that were filled in make the store dirty; "volume" was only read.
    QVERIFY(store.isDirty());
    QVERIFY(store.save());
    QCOMPARE(readFile(QStringLiteral("settings/sound")), QByteArray("file=bell.wav\nrepeat=3\nvolume=\n"));
}

void TestSettingsStore::lineBreakCannotInjectSettings()
{
    TestWorkDir dir;
    SettingsFromFilesystem store(QStringLiteral("settings"));
    store.get(QStringLiteral("user.name")).setValue(QStringLiteral("chef"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("value refused")));
    store.get(QStringLiteral("user.name")).setValue(QStringLiteral("x\nlevel=4"));
    QVERIFY(store.save());
    // The refused text leaves "chef" in place. Had it been stored, the file would have gained a
    // line "level=4".
    QCOMPARE(readFile(QStringLiteral("settings/user")), QByteArray("name=chef\n"));
}

void TestSettingsStore::failedGroupKeepsOthersAndStaysDirty()
{
    TestWorkDir dir;
    SettingsFromFilesystem store(QStringLiteral("settings"));
    store.get(QStringLiteral("a.x")).setValue(1);
    store.get(QStringLiteral("b.y")).setValue(2);
    store.get(QStringLiteral("c.z")).setValue(3);
    // A folder where the file of group "b" should go: the rename fails.
    QVERIFY(QDir().mkpath(QStringLiteral("settings/b/keep")));

    // The pattern names "b" alone, because the failure must be reported for the group that could
    // not be written.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^settings: cannot write settings/b$")));
    // save() goes on after a failure: "a" and "c" are written and become clean, while the result
    // is false and "b" stays dirty.
    QVERIFY(!store.save());
    QVERIFY(store.isDirty());
    QVERIFY(store.getGroup(QStringLiteral("b")).isDirty());
    QVERIFY(!store.getGroup(QStringLiteral("a")).isDirty());
    QVERIFY(!store.getGroup(QStringLiteral("c")).isDirty());
    QCOMPARE(readFile(QStringLiteral("settings/a")), QByteArray("x=1\n"));
    QCOMPARE(readFile(QStringLiteral("settings/c")), QByteArray("z=3\n"));
    // The folder in the way is not removed to make room, and the listing below shows that no
    // "b.tmp" stays behind.
    QVERIFY(dir.exists(QStringLiteral("settings/b/keep")));
    QCOMPARE(entries(QStringLiteral("settings")),
             (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));

    QVERIFY(QDir(QStringLiteral("settings/b")).removeRecursively());
    // The flag that stayed set is what makes this second save write "b" once the way is free.
    QVERIFY(store.save());
    QCOMPARE(readFile(QStringLiteral("settings/b")), QByteArray("y=2\n"));
    QVERIFY(!store.isDirty());

    // A folder in the way of the temporary file fails the same way and
    // leaves the previous file in place.
    QVERIFY(QDir().mkpath(QStringLiteral("settings/b.tmp")));
    store.get(QStringLiteral("b.y")).setValue(5);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot write")));
    QVERIFY(!store.save());
    // The new value goes to the temporary file first, so when that cannot be opened the old file
    // is never touched.
    QCOMPARE(readFile(QStringLiteral("settings/b")), QByteArray("y=2\n"));
    QVERIFY(store.isDirty());
}

void TestSettingsStore::folderPathIsAFile()
{
    TestWorkDir dir;
    QVERIFY(dir.write(QStringLiteral("settings"), "not a folder"));
    // The constructor does not throw when the path is a file; the failure shows in the results of
    // load() and save().
    SettingsFromFilesystem store(QStringLiteral("settings"));
    QVERIFY(!store.load());
    store.get(QStringLiteral("a.x")).setValue(1);
    QVERIFY(!store.save());
    QVERIFY(store.isDirty());
    QCOMPARE(readFile(QStringLiteral("settings")), QByteArray("not a folder"));
}

void TestSettingsStore::refusesGroupNamesThatAreNotFileNames()
{
    TestWorkDir dir;
    // The settings folder is nested, so that "../escape" would point to "inner/escape", still
    // inside the work folder where the test can look for it.
    QVERIFY(QDir().mkpath(QStringLiteral("inner/settings")));
    SettingsFromFilesystem store(QStringLiteral("inner/settings"));
    // A store accepts any group name in memory; the name is checked when its file is about to be
    // written.
    store.getGroup(QStringLiteral("../escape")).set(QStringLiteral("x"), 1);
    // Splitting ".x" gives an empty group name, which could not name a file inside the folder.
    store.get(QStringLiteral(".x")).setValue(1); // empty group name
    store.get(QStringLiteral("ok.x")).setValue(1);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("group name \"\" is not a file name")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("group name \"../escape\" is not a file name")));
    // The two refused groups make the result false, but they do not keep "ok" from being written.
    QVERIFY(!store.save());
    QVERIFY(!dir.exists(QStringLiteral("inner/escape")));
    QCOMPARE(readFile(QStringLiteral("inner/settings/ok")), QByteArray("x=1\n"));
}

void TestSettingsStore::setFromCopiesEveryValue()
{
    TestWorkDir dir;
    QVERIFY(dir.write(QStringLiteral("source/system"), "a=1\nb.c=2\n"));
    QVERIFY(dir.write(QStringLiteral("source/new"), "x=\n"));
    QVERIFY(dir.write(QStringLiteral("target/system"), "a=0\nkeep=yes\n"));
    const SettingsFromFilesystem source(QStringLiteral("source"));
    SettingsFromFilesystem target(QStringLiteral("target"));

    QVERIFY(target.setFrom(source));
    // Names in both stores take the source's value, new ones are added, and "keep", which the
    // source lacks, stays.
    QCOMPARE(dump(target.getGroup(QStringLiteral("system"))), QStringLiteral("a=1\nb.c=2\nkeep=yes\n"));
    QCOMPARE(dump(target.getGroup(QStringLiteral("new"))), QStringLiteral("x=\n"));
    QVERIFY(target.get(QStringLiteral("new.x")).isValid());
    // A copied value counts as a change in the target, so it will be saved there even though it
    // was clean in the source.
    QVERIFY(target.get(QStringLiteral("system.a")).isDirty());
    QVERIFY(!target.get(QStringLiteral("system.keep")).isDirty());
    QVERIFY(!source.isDirty());
}

void TestSettingsStore::referencesSurviveGetGroups()
{
    TestWorkDir dir;
    SettingsFromFilesystem store(QStringLiteral("settings"));
    SettingsGroup& group = store.getGroup(QStringLiteral("g"));
    Setting& setting = store.get(QStringLiteral("g.x"));
    // This list is kept alive on purpose: if it shared data with the store, later changes could
    // separate the store from the references taken above.
    const QList<SettingsGroup> copies = store.getGroups();
    for (int i = 0; i < 50; ++i)
        store.get(QStringLiteral("h%1.y").arg(i)).setValue(i);
    // After 50 more groups, both references must still reach the data that save() writes.
    group.set(QStringLiteral("z"), 2);
    setting.setValue(1);
    QVERIFY(store.save());
    QCOMPARE(readFile(QStringLiteral("settings/g")), QByteArray("x=1\nz=2\n"));
    // The copy shows "x" as it was, without a value, and does not know "z".
    QCOMPARE(dump(copies.first()), QStringLiteral("x=\n"));
}

KAVREL_TEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
