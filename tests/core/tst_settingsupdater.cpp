// Applying "upd/settings" to the store at start-up: the values are copied
// and saved, and the folder goes only once the save succeeded.

#include "core/SettingsFromFilesystem.h"
#include "core/SettingsUpdater.h"

#include "TestRegistry.h"
#include "TestWorkDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <stdexcept>

namespace {

// Runs the settings updater on real files in a scratch folder and checks the store, the disk and
// the update folder afterwards. Each case first creates a TestWorkDir, since relative paths such
// as upd/settings resolve inside it, then lays out files and builds a store with an updater on
// top. processUpdate() reports success as a bool, and the cases compare that with what is left on
// disk. Expected warnings are announced before the call that logs them, because
// QTest::ignoreMessage() only acts on later messages.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A marker instead of an empty array keeps a file that cannot be opened apart from one that is
    // there but empty.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

// A store that fails while values are copied into it.
class ThrowingStore : public SettingsInterface
{
public:
    // Both accessors throw, so the copy breaks off at the first setting it asks for, before the
    // updater could get to save().
    SettingsGroup& getGroup(const QString&) override { throw std::runtime_error("broken"); }
    Setting& get(const QString&) override { throw std::runtime_error("broken"); }
    QList<SettingsGroup> getGroups() const override { return {}; }
    bool load() override { return true; }
    bool save() override
    {
        // Counted so that a case can prove the save was never reached.
        ++saves;
        return true;
    }
    bool isDirty() const override { return false; }
    int saves = 0;
};

} // namespace

class TestSettingsUpdater : public QObject
{
    Q_OBJECT

private slots:
    void updateAvailable();
    void appliesAndRemovesFolder();
    void emptyUpdate();
    void failedSaveKeepsFolder_data();
    void failedSaveKeepsFolder();
    void failedCopyKeepsFolder();
    void linkedUpdateFolderIsRefusedAndLeftAlone_data();
    void linkedUpdateFolderIsRefusedAndLeftAlone();
    void linksInsideTheUpdateAreNotFollowed();
};

void TestSettingsUpdater::updateAvailable()
{
    TestWorkDir dir;
    SettingsFromFilesystem store(QStringLiteral("settings"));
    SettingsUpdater updater(store);
    QVERIFY(!updater.isUpdateAvailable());
    QVERIFY(dir.write(QStringLiteral("upd/settings"), "a file, not a folder"));
    // Something at the path is not enough: a plain file there is no update.
    QVERIFY(!updater.isUpdateAvailable());
    // The file has to go first, as mkpath() cannot create a folder where a file of that name
    // stands.
    QVERIFY(QFile::remove(QStringLiteral("upd/settings")));
    QVERIFY(QDir().mkpath(QStringLiteral("upd/settings")));
    QVERIFY(updater.isUpdateAvailable());
}

void TestSettingsUpdater::appliesAndRemovesFolder()
{
    TestWorkDir dir;
    QVERIFY(dir.write(QStringLiteral("settings/system"), "a=1\nb=2\n"));
    QVERIFY(dir.write(QStringLiteral("settings/sound"), "volume=5\n"));
    // The spaces around the equals sign are not part of key or value: this line comes out as b=20
    // in the saved file.
    QVERIFY(dir.write(QStringLiteral("upd/settings/system"), "b = 20\nc=30\n"));
    QVERIFY(dir.write(QStringLiteral("upd/settings/network"), "host=10.0.0.2\n"));
    // Left over from a half-written file by its suffix. It must neither become a group of its own
    // nor replace the host from the real network file.
    QVERIFY(dir.write(QStringLiteral("upd/settings/network.tmp"), "host=half\n"));
    SettingsFromFilesystem store(QStringLiteral("settings"));
    // The reference is taken before the update and read after it, so the update has to change this
    // Setting in place. Replacing the object would leave the reference dangling.
    Setting& b = store.get(QStringLiteral("system.b"));
    // Changed in memory before the update: saved with it.
    store.get(QStringLiteral("system.d")).setValue(4);

    SettingsUpdater updater(store);
    QVERIFY(updater.isUpdateAvailable());
    QVERIFY(updater.processUpdate());

    QCOMPARE(b.toInt(), 20);
    QVERIFY(!store.isDirty());
    // A merge, not a replacement: a stays, b is overwritten, c is added by the update and d comes
    // from memory.
    QCOMPARE(readFile(QStringLiteral("settings/system")), QByteArray("a=1\nb=20\nc=30\nd=4\n"));
    QCOMPARE(readFile(QStringLiteral("settings/network")), QByteArray("host=10.0.0.2\n"));
    QCOMPARE(readFile(QStringLiteral("settings/sound")), QByteArray("volume=5\n"));
    QVERIFY(!dir.exists(QStringLiteral("settings/network.tmp")));
    QVERIFY(!dir.exists(QStringLiteral("upd/settings")));
    // The removal takes the settings folder and leaves its parent standing.
    QVERIFY(dir.exists(QStringLiteral("upd")));
    QVERIFY(!updater.isUpdateAvailable());
}

void TestSettingsUpdater::emptyUpdate()
{
    TestWorkDir dir;
    QVERIFY(dir.write(QStringLiteral("settings/system"), "a=1\n"));
    QVERIFY(QDir().mkpath(QStringLiteral("upd/settings")));
    SettingsFromFilesystem store(QStringLiteral("settings"));
    SettingsUpdater updater(store);
    // Nothing to copy still counts as success, so the empty folder is cleared away and not offered
    // again at the next start.
    QVERIFY(updater.processUpdate());
    QVERIFY(!dir.exists(QStringLiteral("upd/settings")));
    QCOMPARE(readFile(QStringLiteral("settings/system")), QByteArray("a=1\n"));
}

void TestSettingsUpdater::failedSaveKeepsFolder_data()
{
    QTest::addColumn<QString>("obstacle"); // what stands in the way of the save
    QTest::addColumn<bool>("groupWriteFails"); // else the folder itself fails
    // A file named settings keeps the store from having its folder at all, so the save fails
    // before a group is written.
    QTest::newRow("settings path is a file") << "settings" << false;
    // Here the settings folder exists, but a folder named system occupies the name of the group
    // file, so the write of that one group fails.
    QTest::newRow("folder where the group file goes") << "settings/system" << true;
}

void TestSettingsUpdater::failedSaveKeepsFolder()
{
    QFETCH(QString, obstacle);
    QFETCH(bool, groupWriteFails);

    TestWorkDir dir;
    QVERIFY(dir.write(QStringLiteral("upd/settings/system"), "a=2\n"));
    // mkpath() also creates the settings folder above the obstacle, which leaves the group write
    // as the point of failure.
    if (groupWriteFails)
        QVERIFY(QDir().mkpath(obstacle));
    else
        QVERIFY(dir.write(obstacle, "in the way"));
    SettingsFromFilesystem store(QStringLiteral("settings"));

    SettingsUpdater updater(store);
    // Expected in this row alone: a message announced with ignoreMessage() that never comes fails
    // the test.
    if (groupWriteFails)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot write")));
    QTest::ignoreMessage(QtWarningMsg, "error updateing settings");
    QVERIFY(!updater.processUpdate());
    QCOMPARE(readFile(QStringLiteral("upd/settings/system")), QByteArray("a=2\n"));
    QVERIFY(updater.isUpdateAvailable());

    // Once the obstacle is gone, the same update goes through.
    if (groupWriteFails)
        QVERIFY(QDir(obstacle).removeRecursively());
    else
        QVERIFY(QFile::remove(obstacle));
    // A new store starts from what is on disk now, as after a restart, and carries nothing over
    // from the failed attempt.
    SettingsFromFilesystem fresh(QStringLiteral("settings"));
    SettingsUpdater retry(fresh);
    QVERIFY(retry.processUpdate());
    QCOMPARE(readFile(QStringLiteral("settings/system")), QByteArray("a=2\n"));
    QVERIFY(!dir.exists(QStringLiteral("upd/settings")));
}

void TestSettingsUpdater::failedCopyKeepsFolder()
{
    TestWorkDir dir;
    QVERIFY(dir.write(QStringLiteral("upd/settings/system"), "a=2\n"));
    ThrowingStore store;
    SettingsUpdater updater(store);
    QTest::ignoreMessage(QtWarningMsg, "error updateing settings");
    QVERIFY(!updater.processUpdate());
    // A save after a broken copy would put half an update on disk.
    QCOMPARE(store.saves, 0);
    QVERIFY(dir.exists(QStringLiteral("upd/settings/system")));
}

void TestSettingsUpdater::linkedUpdateFolderIsRefusedAndLeftAlone_data()
{
    QTest::addColumn<QString>("link"); // what is a link to a folder elsewhere
    // With this link upd/settings/system is elsewhere/system; with the next one it is
    // elsewhere/settings/system. Both files are therefore laid out, so that either link leads to a
    // usable update.
    QTest::newRow("the update folder") << "upd/settings";
    QTest::newRow("the folder above it") << "upd";
}

void TestSettingsUpdater::linkedUpdateFolderIsRefusedAndLeftAlone()
{
    QFETCH(QString, link);
    TestWorkDir dir;
    QVERIFY(dir.write(QStringLiteral("settings/system"), "a=1\n"));
    QVERIFY(dir.write(QStringLiteral("elsewhere/system"), "a=2\n"));
    QVERIFY(dir.write(QStringLiteral("elsewhere/settings/system"), "a=2\n"));
    QVERIFY(QDir().mkpath(QStringLiteral("upd")));
    // A link cannot be created over an existing folder, so the name is freed when upd itself is to
    // be the link.
    if (link == QLatin1String("upd"))
        QVERIFY(QDir(QStringLiteral("upd")).removeRecursively());
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("elsewhere")), link));
    SettingsFromFilesystem store(QStringLiteral("settings"));
    SettingsUpdater updater(store);
    // The check for an update follows links and says yes; the refusal comes in processUpdate().
    QVERIFY(updater.isUpdateAvailable());
    QTest::ignoreMessage(QtWarningMsg, "settings update refused: upd/settings is a link");
    QTest::ignoreMessage(QtWarningMsg, "error updateing settings");
    QVERIFY(!updater.processUpdate());
    QCOMPARE(store.get(QStringLiteral("system.a")).toInt(), 1);
    // isSymLink() looks at the link itself, so this shows that the link was not removed, while the
    // next two lines cover its target.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readFile(QStringLiteral("elsewhere/system")), QByteArray("a=2\n"));
    QCOMPARE(readFile(QStringLiteral("elsewhere/settings/system")), QByteArray("a=2\n"));
}

void TestSettingsUpdater::linksInsideTheUpdateAreNotFollowed()
{
    TestWorkDir dir;
    QVERIFY(dir.write(QStringLiteral("upd/settings/system"), "a=2\n"));
    QVERIFY(dir.write(QStringLiteral("elsewhere/network"), "host=10.0.0.9\n"));
    QVERIFY(QDir().mkpath(QStringLiteral("elsewhere/folder")));
    // The targets are absolute, because a relative link target would be resolved from the folder
    // that holds the link.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("elsewhere/network")), QStringLiteral("upd/settings/network")));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("elsewhere/folder")), QStringLiteral("upd/settings/folder")));
    SettingsFromFilesystem store(QStringLiteral("settings"));
    SettingsUpdater updater(store);
    QTest::ignoreMessage(QtWarningMsg, "settings: upd/settings/network is a link, not read");
    // A link inside the update does not make it fail: the real file is applied and the linked
    // group is left out.
    QVERIFY(updater.processUpdate());
    QCOMPARE(readFile(QStringLiteral("settings/system")), QByteArray("a=2\n"));
    QVERIFY(!dir.exists(QStringLiteral("settings/network")));
    // The update's own file is gone; the links and what they point at stay.
    QVERIFY(!dir.exists(QStringLiteral("upd/settings/system")));
    QVERIFY(QFileInfo(QStringLiteral("upd/settings/network")).isSymLink());
    QVERIFY(QFileInfo(QStringLiteral("upd/settings/folder")).isSymLink());
    QCOMPARE(readFile(QStringLiteral("elsewhere/network")), QByteArray("host=10.0.0.9\n"));
    // What is left is no update of its own.
    QVERIFY(!updater.isUpdateAvailable());
}

KAVREL_TEST_GUILESS_MAIN(TestSettingsUpdater)
#include "tst_settingsupdater.moc"
