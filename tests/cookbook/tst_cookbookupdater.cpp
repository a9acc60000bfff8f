// The start-up cookbook update on its own: which file it picks, the backup
// names it forms, the names it accepts, and an update that cannot be stored.

#include "CookbookFixture.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"

#include "cookbook/CookbookFiles.h"
#include "cookbook/CookbookUpdater.h"

#include <QDateTime>

using namespace CookbookFixture;

// Three table-driven tests and one full scenario. QTest runs each test once for every row of the
// _data function of the same name, and every run builds its own TestWorkDir, so no files carry
// over between rows. The updater is given relative paths while the files are written through the
// work folder; both must lead to the same place.
class TestCookbookUpdater : public QObject
{
    Q_OBJECT
private slots:
    void pickedFile_data();
    void pickedFile();
    void timestampedPath_data();
    void timestampedPath();
    void bareNames_data();
    void bareNames();
    void mergeThatCannotBeStoredKeepsTheUpdate();
};

// Files are created in list order with rising modification times; names
// ending in "/" are folders.
void TestCookbookUpdater::pickedFile_data()
{
    QTest::addColumn<QStringList>("files");
    // An empty name stands for "no update": pickedFile() derives the expected isUpdateAvailable()
    // from it.
    QTest::addColumn<QString>("picked");

    QTest::newRow("empty folder") << QStringList() << "";
    QTest::newRow("no cookbook files") << QStringList{"notes.txt", "cookbook.db.bak", "Folder.db/"} << "";
    QTest::newRow("hidden files are not listed") << QStringList{".Bakery.db"} << "";
    QTest::newRow("letter case of the ending does not matter") << QStringList{"Bakery.DB"} << "Bakery.DB";
    // A.db is created last, so it is the newest although first by name. The next row has the
    // newest file last by name; together they rule out a choice by name in either direction.
    QTest::newRow("the newest of several") << QStringList{"B.db", "C.db", "A.db"} << "A.db";
    QTest::newRow("the newest, not the first by name") << QStringList{"A.db", "Z.db"} << "Z.db";
}

void TestCookbookUpdater::pickedFile()
{
    QFETCH(QStringList, files);
    QFETCH(QString, picked);

    TestWorkDir dir;
    // Starting 100 seconds back and rising by 10 keeps the times distinct and in the past: three
    // files get -100, -90 and -80 seconds. Folders are skipped before the step and use up no time.
    QDateTime time = QDateTime::currentDateTime().addSecs(-100);
    for (const QString& name : files) {
        if (name.endsWith('/')) {
            QVERIFY(QDir().mkpath(dir.filePath("updates/cookbook/" + name)));
            continue;
        }
        QVERIFY(dir.write("updates/cookbook/" + name, "x"));
        QFile file(dir.filePath("updates/cookbook/" + name));
        // setFileTime() needs an open file. ReadWrite opens it without cutting off the content.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
        time = time.addSecs(10);
    }
    CookbookManagerImplementation manager;
    // Built only after all files are in place with their final times, so the pick sees the
    // complete folder.
    CookbookUpdater updater("updates/cookbook", manager);
    QCOMPARE(updater.isUpdateAvailable(), !picked.isEmpty());
    QCOMPARE(updater.getUpdateFileName(), picked);
}

void TestCookbookUpdater::timestampedPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("expected");

    QTest::newRow("ending replaced") << "cookbooks/Bakery.db" << QStringList() << "cookbooks/Bakery-20240305154207.db";
    // Each ".db" is replaced by stamp plus ".db", not just the last one, so "a.db.db" carries the
    // stamp twice.
    QTest::newRow("every lower-case .db") << "cookbooks/a.db.db" << QStringList()
                                          << "cookbooks/a-20240305154207.db-20240305154207.db";
    // The replacement is case-sensitive and finds nothing in "Book.DB". Without the separate
    // handling the result would equal the input, and a backup would have the name of the file it
    // is to preserve.
    QTest::newRow("upper-case ending: stamp before it, never the name itself")
        << "cookbooks/Book.DB" << QStringList() << "cookbooks/Book-20240305154207.DB";
    QTest::newRow("no extension") << "cookbooks/plain" << QStringList() << "cookbooks/plain-20240305154207";
    QTest::newRow("a dot in the folder only") << "my.books/plain" << QStringList() << "my.books/plain-20240305154207";
    // The plain stamped name and the one with "-1" both exist, so counting goes on to "-2".
    QTest::newRow("taken names are not replaced")
        << "cookbooks/Bakery.db" << QStringList{"cookbooks/Bakery-20240305154207.db", "cookbooks/Bakery-20240305154207-1.db"}
        << "cookbooks/Bakery-20240305154207-2.db";
}

void TestCookbookUpdater::timestampedPath()
{
    QFETCH(QString, path);
    QFETCH(QStringList, existing);
    QFETCH(QString, expected);

    TestWorkDir dir;
    // The check for taken names looks at the disk, so the files must exist before the call. Their
    // content plays no part.
    for (const QString& name : existing)
        QVERIFY(dir.write(name, "x"));
    // Afternoon: hours count to 23.
    const QDateTime when(QDate(2024, 3, 5), QTime(15, 42, 7));
    QCOMPARE(CookbookFiles::timestampedPath(path, when), expected);
}

void TestCookbookUpdater::bareNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("bare");

    QTest::newRow("plain") << "Bakery.db" << true;
    QTest::newRow("blank inside") << "My Book.db" << true;
    QTest::newRow("dots inside") << "a..b.db" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("parent folder") << ".." << false;
    QTest::newRow("hidden") << ".Bakery.db" << false;
    QTest::newRow("climbs out") << "../settings/cookbook" << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("subfolder") << "sub/Bakery.db" << false;
    // Put together from pieces because a string literal converted to QString would end at the NUL
    // and leave just "Bak".
    QTest::newRow("NUL inside") << QString("Bak") + QChar(0) + "ery.db" << false;
    // The file system takes 255 bytes; the program adds up to 24 to a name
    // (".tmp" files, timestamped backups).
    QTest::newRow("longest name") << QString(231, 'a') << true;
    // 232 + 24 = 256, one more than the file system takes.
    QTest::newRow("one byte too long") << QString(232, 'a') << false;
    QTest::newRow("300 characters") << QString(296, 'a') + ".db" << false;
    // The limit counts UTF-8 bytes, not characters: 115 letters of two bytes make 230 and fit
    // within 231, while 116 make 232 and do not.
    QTest::newRow("letters of two bytes, within the limit") << QString(115, QChar(0xe9)) << true;
    QTest::newRow("letters of two bytes, beyond the limit") << QString(116, QChar(0xe9)) << false;
}

void TestCookbookUpdater::bareNames()
{
    QFETCH(QString, name);
    QFETCH(bool, bare);
    QCOMPARE(CookbookFiles::isBareName(name), bare);
    // Only accepted names go on to the disk; a refused one could lead out of the work folder or
    // fail to be created.
    if (!bare || name.isEmpty())
        return;
    // What the name is to hold must fit: a backup of it beside it.
    TestWorkDir dir;
    const QString path = dir.filePath(name);
    QVERIFY(dir.write(name, "x"));
    // For the longest name, 231 letters, ".db" and a stamp of 15 characters with its dash make 249
    // of the 255 bytes.
    const QString backup = CookbookFiles::timestampedPath(path + QStringLiteral(".db"));
    QVERIFY(CookbookFiles::copyAtomically(path, backup));
}

void TestCookbookUpdater::mergeThatCannotBeStoredKeepsTheUpdate()
{
    TestWorkDir dir;
    QVERIFY(writeBook(dir.filePath("cookbook/cookbook.db"), "Soup"));
    // The final check shows what this update does: its recipe joins those of the loaded cookbook
    // instead of replacing them.
    QVERIFY(writeBook(dir.filePath("updates/cookbook/MERGE_Extra.db"), "Cake"));
    Rig rig("cookbook.db");
    QVERIFY(rig.manager->loadCookbook("cookbook/cookbook.db"));
    // The temporary name is taken by a folder: the merged file cannot be put in place.
    QVERIFY(dir.write("cookbook/cookbook.db.tmp/blocker", "x"));

    CookbookUpdater updater("updates/cookbook", *rig.manager);
    QVERIFY(updater.isUpdateAvailable());
    QVERIFY(!updater.processUpdate());
    // The update file has to survive the failure, as it is the only copy of Cake and the later
    // attempt needs it. The stored cookbook must be just as it was.
    QCOMPARE(recipesOf(dir.filePath("updates/cookbook/MERGE_Extra.db")), QStringLiteral("Cake"));
    QCOMPARE(recipesOf(dir.filePath("cookbook/cookbook.db")), QStringLiteral("Soup"));
    // No backup is left of an update that was not applied: none piles up.
    QCOMPARE(QDir(dir.filePath("cookbooks")).entryList(QDir::Files), QStringList());

    // Once it can be stored, the next start applies it and removes it.
    QVERIFY(QDir(dir.filePath("cookbook/cookbook.db.tmp")).removeRecursively());
    // A new updater plays the next start, but the manager is the same one, so whatever the failed
    // attempt left in its memory takes part in this merge.
    CookbookUpdater again("updates/cookbook", *rig.manager);
    QVERIFY(again.isUpdateAvailable());
    QVERIFY(again.processUpdate());
    QVERIFY(!dir.exists("updates/cookbook/MERGE_Extra.db"));
    QCOMPARE(recipesOf(dir.filePath("cookbook/cookbook.db")), QStringLiteral("Cake,Soup"));
}

KAVREL_TEST_GUILESS_MAIN(TestCookbookUpdater)
#include "tst_cookbookupdater.moc"
