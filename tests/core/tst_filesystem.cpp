/*
 * Runs the Filesystem operations on real files and judges them by their return values and by what
 * is left on disk. Each test builds its own TestWorkDir, fills it, and mostly uses paths relative
 * to it, so the tests share no state and can run in any order. Table rows feed the cases for
 * making folders, telling files from folders, and renames that must not lose the target. Two tests
 * depend on the machine, one on a second file system and one on not being root, and skip
 * themselves otherwise.
 */
#include "core/Filesystem.h"

#include "TestRegistry.h"
#include "TestWorkDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

class TestFilesystem : public QObject
{
    Q_OBJECT

private:
    // Returns a temporary. Callers take constData() within the same call expression, where the
    // bytes are still alive; a pointer kept beyond that statement would dangle.
    static QByteArray b(const QString& path) { return path.toUtf8(); }

private slots:
    void createFolderIfNotExists_data()
    {
        QTest::addColumn<QStringList>("existing"); // folders made first ("f:" = a plain file)
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("result");
        QTest::newRow("existing folder") << QStringList{"log"} << "log" << true;
        QTest::newRow("missing parents") << QStringList{"a"} << "a/b/c" << true;
        QTest::newRow("trailing slash") << QStringList{} << "x/y/" << true;
        QTest::newRow("non-ASCII name") << QStringList{} << QStringLiteral("Rezepte/Gem\u00fcse") << true;
        QTest::newRow("file in the way") << QStringList{"f:log"} << "log" << false;
        // A plain file named "log" cannot hold a subfolder, so the whole call fails.
        QTest::newRow("file as parent") << QStringList{"f:log"} << "log/old" << false;
    }

    void createFolderIfNotExists()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, path);
        QFETCH(bool, result);
        TestWorkDir work;
        for (const QString& e : existing) {
            // Entries marked "f:" become files; mid(2) cuts off the mark, so "f:log" makes the
            // file "log".
            if (e.startsWith("f:"))
                QVERIFY(work.write(e.mid(2), "x"));
            else
                QVERIFY(QDir().mkpath(e));
        }
        QCOMPARE(Filesystem::createFolderIfNotExists(b(path).constData()), result);
        // The folder made is the one the other operations see under that name.
        QCOMPARE(Filesystem::isFolder(b(path).constData()), result);
    }

    void isFileAndIsFolder_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("isFile");
        QTest::addColumn<bool>("isFolder");
        QTest::newRow("plain file") << "data/file" << true << false;
        // isFile() is true for a folder too. It tells whether something exists at the path, so
        // code that needs a regular file has to ask isFolder() as well.
        QTest::newRow("folder") << "data" << true << true;
        QTest::newRow("link to file") << "data/link" << true << false;
        // Links are followed: the link exists, but its target does not, so both answers are false.
        QTest::newRow("dangling link") << "data/dangling" << false << false;
        QTest::newRow("missing") << "data/missing" << false << false;
        QTest::newRow("empty path") << "" << false << false;
    }

    void isFileAndIsFolder()
    {
        QFETCH(QString, path);
        QFETCH(bool, isFile);
        QFETCH(bool, isFolder);
        TestWorkDir work;
        QVERIFY(work.write("data/file", "x"));
        // The target is stored as given and resolved from the link's own folder, so "file" means
        // data/file.
        QVERIFY(Filesystem::makeLink("file", "data/link"));
        QVERIFY(Filesystem::makeLink("nowhere", "data/dangling"));
        QCOMPARE(Filesystem::isFile(b(path).constData()), isFile);
        QCOMPARE(Filesystem::isFolder(b(path).constData()), isFolder);
    }

    void getModificationTime()
    {
        TestWorkDir work;
        QVERIFY(work.write("f", "x"));
        // The access time comes first and the modification time second, so 1600000000 is the value
        // to expect. The two differ so that a mix-up would show.
        struct utimbuf times { 1500000000, 1600000000 };
        QCOMPARE(::utime("f", &times), 0);
        QCOMPARE(Filesystem::getModificationTime("f"), int64_t(1600000000));
        // A missing file gives 0, the same value as a file stamped 1970-01-01 00:00 UTC.
        QCOMPARE(Filesystem::getModificationTime("missing"), int64_t(0));
    }

    void deleteFolder()
    {
        TestWorkDir work;
        QVERIFY(work.write("upd/settings/system", "a=1"));
        // A hidden file left behind would keep the folder from being removed.
        QVERIFY(work.write("upd/settings/.hidden", "x"));
        QVERIFY(work.write("keep/inside", "x"));
        // A link to an outside folder goes; what it points at stays.
        QVERIFY(Filesystem::makeLink(b(work.filePath("keep")).constData(), "upd/link"));
        QVERIFY(Filesystem::deleteFolder("upd"));
        QVERIFY(!QFileInfo::exists("upd"));
        QVERIFY(work.exists("keep/inside"));
        QVERIFY2(Filesystem::deleteFolder("upd"), "a missing folder counts as deleted");
    }

    void renameReplacesTarget()
    {
        TestWorkDir work;
        QVERIFY(work.write("cookbook/new", "new content"));
        QVERIFY(work.write("cookbooks/book.db", "old content"));
        QVERIFY(Filesystem::rename("cookbook/new", "cookbooks/book.db"));
        QCOMPARE(work.read("cookbooks/book.db"), QByteArray("new content"));
        QVERIFY(!work.exists("cookbook/new"));
        // No helper file may remain next to the target after the exchange.
        QVERIFY(!work.exists("cookbooks/book.db.tmp"));
    }

    // Cases where nothing can be moved: the target must survive them.
    void renameKeepsTargetOnFailure_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("missing source") << "missing" << "target";
        // Deleting the target before moving the source would lose the only copy here.
        QTest::newRow("onto itself") << "target" << "target";
        // "alias" is a hard link, made below, so both names lead to the same data although their
        // paths differ. Comparing path texts would not notice this.
        QTest::newRow("through a link to itself") << "alias" << "target";
        // Here "target" is the source. The move cannot succeed, so the file has to stay under its
        // old name.
        QTest::newRow("into a missing folder") << "target" << "nofolder/target";
    }

    void renameKeepsTargetOnFailure()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        TestWorkDir work;
        QVERIFY(work.write("target", "precious"));
        QVERIFY(::link("target", "alias") == 0);
        // The result is left unchecked; what counts in these rows is that the content survives.
        Filesystem::rename(b(from).constData(), b(to).constData());
        QCOMPARE(work.read("target"), QByteArray("precious"));
    }

    // Flash to USB stick: a different file system, so rename(2) alone fails.
    void renameAcrossFileSystems()
    {
        TestWorkDir work;
        // On Linux /dev/shm is usually a file system in memory, separate from the one holding the
        // work folder.
        QTemporaryDir other(QStringLiteral("/dev/shm/kavrel-fs-XXXXXX"));
        struct stat a, c;
        // Equal device numbers mean one file system. rename(2) would then succeed by itself and
        // the move between two systems would go untested, so the test is skipped.
        if (!other.isValid() || ::stat(".", &a) != 0 || ::stat(b(other.path()).constData(), &c) != 0
            || a.st_dev == c.st_dev)
            QSKIP("no second file system available here");

        // 100000 bytes against the 3 bytes of the old target: a partial copy or leftover old
        // content shows in the comparison.
        const QByteArray content(100000, 'k');
        const QString target = other.filePath("export.db");
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        old.close();
        QVERIFY(work.write("export.db", content));

        QVERIFY(Filesystem::rename(QStringLiteral("export.db"), target));
        QFile moved(target);
        QVERIFY(moved.open(QIODevice::ReadOnly));
        QCOMPARE(moved.readAll(), content);
        // A move between file systems has to copy and then remove the source, so both ends are
        // checked.
        QVERIFY(!work.exists("export.db"));
        QVERIFY(!QFileInfo::exists(target + ".tmp"));

        // And back, onto a missing target.
        QVERIFY(Filesystem::rename(target, work.filePath("back.db")));
        QCOMPARE(work.read("back.db"), content);
        QVERIFY(!QFileInfo::exists(target));
    }

    void makeLinkAndDeleteFile()
    {
        TestWorkDir work;
        QVERIFY(work.write("movies/intro.mp4", "v"));
        QVERIFY(Filesystem::makeLink("movies/intro.mp4", "current"));
        // The link was made with a relative target, but symLinkTarget() returns an absolute path,
        // hence the comparison with filePath().
        QCOMPARE(QFileInfo("current").symLinkTarget(), work.filePath("movies/intro.mp4"));
        QVERIFY2(!Filesystem::makeLink("movies/intro.mp4", "current"), "the name is taken");
        // Removes the link itself and leaves the film it points at.
        QVERIFY(Filesystem::deleteFile("current"));
        QVERIFY(work.exists("movies/intro.mp4"));
        // A file already gone counts as a failure, whereas deleteFolder() reports success for a
        // missing folder.
        QVERIFY(!Filesystem::deleteFile("current"));
        QVERIFY2(!Filesystem::deleteFile("movies"), "folders are not files");
    }

    void deleteAllFilesInFolder()
    {
        TestWorkDir work;
        QVERIFY(work.write("upd/reg/config", "1"));
        QVERIFY(work.write("upd/reg/tunable", "2"));
        // Hidden files and the contents of subfolders are outside the reach of this call; only the
        // visible files directly in the folder go.
        QVERIFY(work.write("upd/reg/.keep", "3"));
        QVERIFY(work.write("upd/reg/sub/inner", "4"));
        QVERIFY(Filesystem::deleteAllFilesInFolder("upd/reg"));
        QVERIFY(!work.exists("upd/reg/config"));
        QVERIFY(!work.exists("upd/reg/tunable"));
        QVERIFY(work.exists("upd/reg/.keep"));
        QVERIFY(work.exists("upd/reg/sub/inner"));
        QVERIFY(Filesystem::deleteAllFilesInFolder("missing"));
    }

    void deleteAllFilesInFolderStopsAtFailure()
    {
        if (::geteuid() == 0)
            QSKIP("root removes files from read-only folders");
        TestWorkDir work;
        QVERIFY(work.write("locked/a", "1"));
        // Removing a file needs write permission on its folder, not on the file, so mode 0555 on
        // the folder blocks the deletion. Root is exempt from this, hence the skip above.
        QVERIFY(::chmod("locked", 0555) == 0);
        // The result is stored and the mode restored before any check, because a failed check
        // leaves the function and the folder could then not be cleaned up.
        const bool result = Filesystem::deleteAllFilesInFolder("locked");
        ::chmod("locked", 0755);
        QVERIFY(!result);
        QVERIFY(work.exists("locked/a"));
    }

    void deleteFileTypeInFolder()
    {
        TestWorkDir work;
        QVERIFY(work.write("log/1.log", "1"));
        // Found although it lies in a subfolder and its ending is in capitals.
        QVERIFY(work.write("log/old/2.LOG", "2"));
        QVERIFY(work.write("log/.hidden.log", "3"));
        // The file name is not hidden but its folder is, and hidden folders are not entered.
        QVERIFY(work.write("log/.old/4.log", "4"));
        // "Log" stands in the middle of the name; only the ending decides.
        QVERIFY(work.write("log/errorLog.dat", "5"));
        QVERIFY(work.write("log/catalog/5.txt", "6"));
        QVERIFY(work.write("outside/6.log", "7"));
        QVERIFY(Filesystem::makeLink(b(work.filePath("outside")).constData(), "log/linked"));
        // The ending is given without a dot, and the folder may carry a trailing slash.
        Filesystem::deleteFileTypeInFolder("log/", "log");
        QVERIFY(!work.exists("log/1.log"));
        QVERIFY(!work.exists("log/old/2.LOG"));
        QVERIFY(work.exists("log/.hidden.log"));
        QVERIFY(work.exists("log/.old/4.log"));
        QVERIFY(work.exists("log/errorLog.dat"));
        QVERIFY2(work.exists("log/catalog/5.txt"), "a folder whose name ends so is no file");
        QVERIFY2(work.exists("outside/6.log"), "links to folders are not followed");
    }
};

KAVREL_TEST_GUILESS_MAIN(TestFilesystem)
#include "tst_filesystem.moc"
