// The protected cookbook file: known-answer vectors of the file cipher, a
// round trip through the SQLite format, a decipherer written apart from the
// program, wrong keys and damaged files.

#include "cookbook/Cookbook.h"
#include "cookbook/ProductGroup.h"
#include "cookbook/ProtectedCookbookImportExport.h"
#include "cookbook/Recipe.h"
#include "cookbook/SQLiteCookbookImportExport.h"
#include "cookbook/Step.h"
#include "cooking/CookingEnums.h"

#include "TestRegistry.h"
#include "TestWorkDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTextCodec>

namespace {

// Builds a step from an algorithm, a temperature and a time. The fan speed is the same for every
// step made here, and recipeSummary leaves it out, so a lost fan speed would not show in the
// comparisons below.
QSharedPointer<Step> makeStep(int algo, int temperature, int time)
{
    auto step = QSharedPointer<Step>::create(algo);
    step->setTemperature(temperature);
    step->setTime(time);
    step->setFanSpeed(4);
    return step;
}

// Two recipes and a group: enough to show that the content came through.
void fill(Cookbook& cookbook)
{
    // The function returns void because QVERIFY expands to a bare return on failure, which would
    // not compile in a function with a result. The same holds for fillKeep.
    auto* bread = new Recipe;
    bread->setName(QStringLiteral("Bread"));
    bread->addStep(makeStep(CookingEnums::Convection, 18000, 1800));
    bread->addStep(makeStep(CookingEnums::Combi, 16000, 600));
    auto* fish = new Recipe;
    fish->setName(QStringLiteral("Fish"));
    fish->addStep(makeStep(CookingEnums::Steam, 8500, 900));
    QVERIFY(cookbook.addRecipe(bread));
    QVERIFY(cookbook.addRecipe(fish));
    // The group comes last because it refers to a recipe that the cookbook already holds.
    // roundTrip counts on exactly one group with one entry.
    auto* group = new ProductGroup;
    group->setName(QStringLiteral("Bakery"));
    group->addRecipe(bread);
    QVERIFY(cookbook.addProductGroup(group));
}

// Turns a cookbook into one line per recipe, so that two cookbooks can be compared without
// comparing objects or ids. Fish gives "Fish a/8500/900", where a is the number of its algorithm.
// Bread has two such parts joined by a comma. The order of recipes and of steps counts.
QStringList recipeSummary(const Cookbook& cookbook)
{
    QStringList out;
    for (const Recipe* recipe : cookbook.getAllRecipes()) {
        QStringList steps;
        for (const auto& step : recipe->getAllSteps())
            steps << QStringLiteral("%1/%2/%3").arg(step->getAlgo()).arg(step->getTemperature()).arg(step->getTime());
        out << recipe->getName() + QLatin1Char(' ') + steps.join(QLatin1Char(','));
    }
    return out;
}

// A cookbook that a failed import must leave alone.
void fillKeep(Cookbook& cookbook)
{
    // The recipe and the name set here are both compared after a refused import. A reader that put
    // its results straight into the caller's cookbook would change one of them.
    auto* keep = new Recipe;
    keep->setName(QStringLiteral("Keep"));
    keep->addStep(makeStep(CookingEnums::Steam, 10000, 60));
    QVERIFY(cookbook.addRecipe(keep));
    cookbook.setName(QStringLiteral("cookbooks/keep.db"));
}

// Makes repeatable bytes: 11, 48, 85 and so on, each 37 more than the last, modulo 256. As 37 is
// odd, all 256 values occur before the sequence repeats, so a byte that is moved or dropped shows
// up in a comparison.
QByteArray pattern(int size)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 37 + 11) & 0xff);
    return data;
}

} // namespace

// Tests the cipher on raw files first (knownAnswers, blocks), then whole cookbooks through export
// and import. A slot ending in _data fills the table from which the slot of the same name fetches
// its rows. The redirected temporary folder is the one state the tests share, and leftovers looks
// into it after each export or import that is checked for stray copies.
class TestProtectedCookbook : public QObject
{
    Q_OBJECT

private:
    // The folder goes away with this object, so it outlasts every test that writes below it.
    QTemporaryDir m_root;
    QString m_tmp; // the temporary-files folder the program sees

    // Whatever a call left in the temporary-files folder, beside the test's
    // own working folder.
    QStringList leftovers(const TestWorkDir& dir) const
    {
        // Hidden entries are listed too, so a plain copy under a dot name would also be found.
        // Removing the working folder's name does nothing when that folder lies elsewhere.
        QStringList entries = QDir(m_tmp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        entries.removeAll(QFileInfo(dir.path()).fileName());
        return entries;
    }

private slots:
    // Qt runs this once before the other tests. If a check here fails, the rest are not run, since
    // their leftover checks would look into the wrong folder.
    void initTestCase()
    {
        // The plain copies go below the system's temporary folder; point it
        // at one of our own to see that nothing is left there.
        QVERIFY(m_root.isValid());
        m_tmp = m_root.filePath(QStringLiteral("tmp"));
        QVERIFY(QDir().mkpath(m_tmp));
        // On Unix, QDir::tempPath reads TMPDIR, so it has to be set before any test creates a file
        // there.
        qputenv("TMPDIR", QFile::encodeName(m_tmp));
        // Proves that the redirection took effect. Without it, leftovers would list an unused
        // folder and find nothing whatever the program left behind. The canonical path is used
        // because a folder reached through a symbolic link has two spellings.
        QCOMPARE(QDir::tempPath(), QDir(m_tmp).canonicalPath());
    }

    // A format object made without a key has an empty one, and a key given to the constructor
    // comes back as the same text.
    void key()
    {
        QVERIFY(ProtectedCookbookImportExport().getKey().isEmpty());
        QCOMPARE(ProtectedCookbookImportExport(QStringLiteral("4711")).getKey(), QStringLiteral("4711"));
    }

    // The key text is read as a signed 32-bit number and then widened to 64 bits. "-1" becomes 64
    // set bits, while 4294967296, which is 2 to the power of 32, no longer fits and counts as 0
    // like any text that is not a number. Different texts can therefore share a number, which
    // wrongKey_data takes up again.
    void keyNumber_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<quint64>("number");
        QTest::newRow("empty") << QString() << quint64(0);
        QTest::newRow("decimal") << "4711" << quint64(4711);
        QTest::newRow("negative widens with its sign") << "-1" << quint64(0xffffffffffffffffull);
        QTest::newRow("not a number") << "abc" << quint64(0);
        QTest::newRow("beyond 32 bits") << "4294967296" << quint64(0);
        QTest::newRow("largest") << "2147483647" << quint64(0x7fffffff);
    }

    void keyNumber()
    {
        QFETCH(QString, key);
        QFETCH(quint64, number);
        // The cast gives both sides the same type, which QCOMPARE requires.
        QCOMPARE(quint64(ProtectedCookbookImportExport::keyNumber(key)), number);
    }

    // Vectors worked out from the description of the cipher: the enciphered
    // key text, then the body, each chained from a previous byte of 0.
    void knownAnswers_data()
    {
        // Each byte is the plain byte XOR the enciphered byte before it XOR a key byte. The key
        // number supplies eight key bytes, lowest first. For key "1" the text 0x31 becomes 0x31 ^
        // 0x01 = 0x30. The body starts afresh: "A" gives 0x41 ^ 0x01 = 0x40 and "B" gives 0x42 ^
        // 0x40 = 0x02.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("protectedFile");
        QTest::newRow("empty key") << QString() << QByteArray("SQLite") << QByteArray::fromHex("53024e275336");
        QTest::newRow("one-character key, two-byte body")
            << "1" << QByteArray("AB") << QByteArray::fromHex("30" "4002");
        // 258 is 0x0102, so key byte 0 is 2 and key byte 1 is 1. The body of ten bytes runs past
        // the eighth key byte: at index 8 key byte 0 is used again, 0x49 ^ 0x0b ^ 0x02 = 0x40.
        QTest::newRow("two key bytes") << "258" << QByteArray("ABCDEFGHIJ")
                                      << QByteArray::fromHex("30043c" "430043074204430b400b");
        QTest::newRow("negative key") << "-1" << QByteArray::fromHex("000000ff") << QByteArray::fromHex("d21c" "ff00ffff");
        QTest::newRow("text key gives key 0") << "abc" << QByteArray("xyz") << QByteArray::fromHex("610360" "78017b");
        // With nothing to encipher, the file consists of the four bytes of the key text, and
        // deciphering it must give an empty file and not an error.
        QTest::newRow("empty body") << "4711" << QByteArray() << QByteArray::fromHex("53764776");
        QTest::newRow("four-digit key") << "4711" << QByteArray("cookbook data 0123")
                                        << QByteArray::fromHex("53764776" "0479167d1f701f7433452450311121104564");
    }

    void knownAnswers()
    {
        QFETCH(QString, key);
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, protectedFile);
        TestWorkDir dir;
        QVERIFY(dir.write("plain", plain));
        // The object itself holds no key. encrypt and decrypt work with the key passed to them,
        // which the rows with "4711" would show if it were otherwise.
        ProtectedCookbookImportExport format;

        QVERIFY(format.encrypt(dir.filePath("plain"), dir.filePath("protected"), key));
        // Both sides are compared as hex so that a failure prints readable bytes.
        QCOMPARE(dir.read("protected").toHex(), protectedFile.toHex());

        QVERIFY(format.decrypt(dir.filePath("protected"), dir.filePath("back"), key));
        QCOMPARE(dir.read("back").toHex(), plain.toHex());
    }

    void blocks_data()
    {
        QTest::addColumn<int>("size");
        // The sizes lie around the block length: 255 stays inside one block, 256 fills it, 257 and
        // 258 start a second block with one or two bytes, and 600 makes two full blocks and one of
        // 88.
        for (int size : {1, 2, 3, 255, 256, 257, 258, 600})
            QTest::newRow(qPrintable(QString::number(size))) << size;
    }

    // The body is enciphered in blocks of 256 bytes, each chained afresh;
    // a last block of any length deciphers.
    void blocks()
    {
        QFETCH(int, size);
        TestWorkDir dir;
        // The pattern repeats every 256 bytes, so every block starts with the plain byte 11. With
        // key byte 0 each block must therefore begin with 0x0b ^ 0x67 = 0x6c. If chaining ran on
        // across blocks, the second block would begin with something else.
        const QByteArray plain = pattern(size);
        QVERIFY(dir.write("plain", plain));
        ProtectedCookbookImportExport format;
        QVERIFY(format.encrypt(dir.filePath("plain"), dir.filePath("protected"), "4711"));

        const QByteArray file = dir.read("protected");
        // The file is longer than its content by the four characters of the key text and nothing
        // more, so there is no padding and no length field.
        QCOMPARE(file.size(), 4 + size);
        // 4711 = 0x1267: key byte 0 is 0x67. The first byte of a block is
        // only the plain byte and key byte 0, without chaining.
        for (int start = 0; start < size; start += 256)
            QCOMPARE(quint8(file.at(4 + start)), quint8(plain.at(start) ^ 0x67));

        QVERIFY(format.decrypt(dir.filePath("protected"), dir.filePath("back"), "4711"));
        QCOMPARE(dir.read("back"), plain);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("empty key") << QString();
        QTest::newRow("number") << "4711";
        QTest::newRow("one character") << "7";
        // The text has nine characters but takes ten bytes in UTF-8, so code that took the length
        // of the key check from the character count would read the body one byte too early.
        QTest::newRow("text beyond ASCII") << QStringLiteral("Schl\u00fcssel");
    }

    void roundTrip()
    {
        QFETCH(QString, key);
        // Key texts beyond ASCII take more bytes than characters in UTF-8.
        QTextCodec* previous = QTextCodec::codecForLocale();
        // The codec for the locale is global to the process. Fixing it makes the bytes of the key
        // the same whatever locale the test runs in.
        QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
        // A guard is needed because QVERIFY and QCOMPARE return from the function on failure, and
        // the changed codec would then leak into later tests.
        const auto restore = qScopeGuard([previous] { QTextCodec::setCodecForLocale(previous); });
        TestWorkDir dir;
        const QString path = dir.filePath("menu.qx.db");
        Cookbook cookbook;
        fill(cookbook);

        QVERIFY(ProtectedCookbookImportExport(key).exportCookbook(path, &cookbook));
        QCOMPARE(leftovers(dir), QStringList());
        // The text that opens every SQLite file must not be readable in the protected one, not
        // even when the key is empty.
        QVERIFY(!dir.read("menu.qx.db").contains("SQLite format 3"));

        ProtectedCookbookImportExport reader;
        // The writer got its key through the constructor and the reader gets it through setKey, so
        // both ways are covered.
        reader.setKey(key);
        Cookbook back;
        QVERIFY(reader.importCookbook(path, &back));
        QCOMPARE(leftovers(dir), QStringList());
        QCOMPARE(recipeSummary(back), recipeSummary(cookbook));
        QCOMPARE(back.getAllProductGroups().size(), 1);
        QCOMPARE(back.getAllProductGroups().first()->getAllEntries().size(), 1);
        QCOMPARE(back.getName(), path); // not the plain copy, which is gone
    }

    void wrongKey_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("read");
        QTest::newRow("other number") << "4711" << "4712";
        QTest::newRow("no key") << "4711" << QString();
        // Both texts give the number 4711, so the body would decipher correctly. Only the key text
        // at the front tells them apart: "0" gives 0x30 ^ 0x67 = 0x57, but the file starts with
        // 0x53.
        QTest::newRow("same number, other text") << "4711" << "04711";
        // Both texts count as 0. They differ in the third enciphered byte, where "c" gives 0x63 ^
        // 0x03 = 0x60 and "d" gives 0x64 ^ 0x03 = 0x67.
        QTest::newRow("texts of key 0") << "abc" << "abd";
        QTest::newRow("one character") << "7" << "8";
        // The key used for reading is twenty characters long and the one in the file a single
        // character, so the comparison of key texts runs on into the body.
        QTest::newRow("long key") << "1" << "12345678901234567890";
    }

    void wrongKey()
    {
        QFETCH(QString, written);
        QFETCH(QString, read);
        TestWorkDir dir;
        Cookbook cookbook;
        fill(cookbook);
        QVERIFY(ProtectedCookbookImportExport(written).exportCookbook(dir.filePath("menu.qx.db"), &cookbook));
        // The bytes are kept to show further down that a refused import does not write to the file
        // it read.
        const QByteArray file = dir.read("menu.qx.db");

        Cookbook target;
        fillKeep(target);
        const QStringList before = recipeSummary(target);
        QVERIFY(!ProtectedCookbookImportExport(read).importCookbook(dir.filePath("menu.qx.db"), &target));
        QCOMPARE(recipeSummary(target), before);
        QCOMPARE(target.getName(), QStringLiteral("cookbooks/keep.db"));
        QCOMPARE(dir.read("menu.qx.db"), file);
        QCOMPARE(leftovers(dir), QStringList());
    }

    void badFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("key");
        // There is no branch for "missing" in badFile: no file is written, and the import meets a
        // path that does not exist.
        QTest::newRow("missing, no key") << "missing" << QString();
        QTest::newRow("empty file, no key") << "empty" << QString();
        QTest::newRow("empty file, key") << "empty" << "4711";
        QTest::newRow("garbage, no key") << "garbage" << QString();
        QTest::newRow("garbage, key") << "garbage" << "4711";
        QTest::newRow("plain SQLite file, no key") << "plain" << QString();
        QTest::newRow("plain SQLite file, key") << "plain" << "4711";
        QTest::newRow("cut inside the key check") << "cut-check" << "4711";
        QTest::newRow("cut inside the body") << "cut-body" << "4711";
        QTest::newRow("a folder") << "folder" << QString();
    }

    void badFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, key);
        TestWorkDir dir;
        const QString path = dir.filePath("menu.qx.db");
        Cookbook source;
        fill(source);
        if (kind == "empty") {
            QVERIFY(dir.write("menu.qx.db", QByteArray()));
        } else if (kind == "garbage") {
            QVERIFY(dir.write("menu.qx.db", pattern(8192)));
        } else if (kind == "plain") {
            QVERIFY(SQLiteCookbookImportExport().exportCookbook(path, &source));
            // Confirms that this really is an unprotected database. The import has to refuse it
            // even though the SQLite reader alone would accept it.
            QVERIFY(dir.read("menu.qx.db").startsWith("SQLite format 3"));
        } else if (kind.startsWith("cut")) {
            QVERIFY(ProtectedCookbookImportExport(key).exportCookbook(path, &source));
            const QByteArray whole = dir.read("menu.qx.db");
            // Two bytes are less than the four of the key text, so the key check itself is cut.
            // Half the file keeps the key check whole, and the refusal then has to come from the
            // incomplete database behind it.
            QVERIFY(dir.write("menu.qx.db", kind == "cut-check" ? whole.left(2) : whole.left(whole.size() / 2)));
        } else if (kind == "folder") {
            QVERIFY(QDir(dir.path()).mkdir("menu.qx.db"));
        }

        Cookbook target;
        fillKeep(target);
        const QStringList before = recipeSummary(target);
        QVERIFY(!ProtectedCookbookImportExport(key).importCookbook(path, &target));
        QCOMPARE(recipeSummary(target), before);
        QCOMPARE(target.getName(), QStringLiteral("cookbooks/keep.db"));
        QCOMPARE(leftovers(dir), QStringList());
    }

    // A failed export leaves the previous file and no plain copy behind.
    void exportFailure()
    {
        TestWorkDir dir;
        const QString path = dir.filePath("menu.qx.db");
        // A marker in place of a real cookbook is enough here, since the test just asks whether
        // the bytes survive.
        QVERIFY(dir.write("menu.qx.db", "previous"));
        Cookbook cookbook;
        fill(cookbook);
        cookbook.getAllRecipes().first()->getStep(0)->setAlgo(CookingEnums::NoAlgo); // no stored code

        QVERIFY(!ProtectedCookbookImportExport("4711").exportCookbook(path, &cookbook));
        QCOMPARE(dir.read("menu.qx.db"), QByteArray("previous"));
        QCOMPARE(leftovers(dir), QStringList());

        // This cookbook can be stored, so the failure comes from the missing target folder. Even
        // then no plain copy may remain.
        Cookbook good;
        fill(good);
        QVERIFY(!ProtectedCookbookImportExport("4711").exportCookbook(dir.filePath("missing/menu.qx.db"), &good));
        QCOMPARE(leftovers(dir), QStringList());
        // The source does not exist. The target must not be emptied before the source is known to
        // be readable, which the next line checks.
        QVERIFY(!ProtectedCookbookImportExport().encrypt(dir.filePath("nothing"), path, "4711"));
        QCOMPARE(dir.read("menu.qx.db"), QByteArray("previous"));
    }

    // A decipherer written apart from the program, from the description of
    // the format alone, gets back a database that SQLite accepts.
    void independentDecipherer()
    {
        const QString python = QStandardPaths::findExecutable("python3");
        const QString sqlite = QStandardPaths::findExecutable("sqlite3");
        if (python.isEmpty() || sqlite.isEmpty())
            QSKIP("python3 and sqlite3 are needed");
        const QString script = QFINDTESTDATA("data/decipher_cookbook.py");
        QVERIFY(!script.isEmpty());

        TestWorkDir dir;
        Cookbook cookbook;
        fill(cookbook);
        QVERIFY(ProtectedCookbookImportExport("4711").exportCookbook(dir.filePath("menu.qx.db"), &cookbook));

        // Runs a program and returns its exit code. A program that does not start, takes longer
        // than ten seconds or crashes gives -1, which none of the expected codes equals. The
        // output is trimmed because the tools end it with a line feed.
        auto run = [](const QString& program, const QStringList& args, QByteArray* out = nullptr) {
            QProcess process;
            process.start(program, args);
            if (!process.waitForFinished(10000))
                return -1;
            if (out)
                *out = process.readAllStandardOutput().trimmed();
            return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        };

        // The wrong key comes first and writes to a name of its own, so nothing it leaves can pass
        // for the result of the right key.
        QCOMPARE(run(python, {script, "4712", dir.filePath("menu.qx.db"), dir.filePath("wrong.db")}), 1);
        QCOMPARE(run(python, {script, "4711", dir.filePath("menu.qx.db"), dir.filePath("plain.db")}), 0);
        // The protected file has the length of the plain database plus the four characters of
        // "4711".
        QCOMPARE(dir.read("plain.db").size() + 4, dir.read("menu.qx.db").size());

        QByteArray out;
        QCOMPARE(run(sqlite, {dir.filePath("plain.db"), "PRAGMA integrity_check"}, &out), 0);
        QCOMPARE(out, QByteArray("ok"));
        QCOMPARE(run(sqlite, {dir.filePath("plain.db"), "select name from Recipe order by name"}, &out), 0);
        QCOMPARE(out, QByteArray("Bread\nFish"));
        // Bread has two steps and Fish one, as fill made them.
        QCOMPARE(run(sqlite, {dir.filePath("plain.db"), "select count(*) from Steps"}, &out), 0);
        QCOMPARE(out, QByteArray("3"));
    }
};

// The class is declared in a .cpp file, so the code that moc generates for it has to be included
// below. Without it the program would not link.
KAVREL_TEST_MAIN(TestProtectedCookbook)
#include "tst_protectedcookbook.moc"
