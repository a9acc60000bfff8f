// The SQLite cookbook file: what the program writes, checked with the
// sqlite3 tool, and files built with sqlite3 that the program must read
// safely.

#include "SqliteShell.h"
#include "TestRegistry.h"

#include "cookbook/Cookbook.h"
#include "cookbook/CookbookImageManager.h"
#include "cookbook/SQLiteCookbookImportExport.h"
#include "cookbook/SqliteWorkLimit.h"
#include "cooking/CookingEnums.h"
#include "StderrCapture.h"
#include "TestWorkDir.h"

#include <QBuffer>
#include <QSqlError>
#include <QSqlQuery>

#include <climits>

namespace {

// The tables as the file must declare them (sqlite keeps the statements
// without "IF NOT EXISTS").
const char* const expectedSchema[] = {
    "CREATE TABLE CbInfo(id_info TEXT, versionnumber TEXT, CONSTRAINT PK_CbInfo PRIMARY KEY (id_info))",
    "CREATE TABLE Info(id_info TEXT, versionnumber TEXT, CONSTRAINT PK_CbInfo PRIMARY KEY (id_info))",
    "CREATE TABLE AutomaticRecipeStart(id_automaticRecipeStart TEXT, day INTEGER, time TEXT, CONSTRAINT PK_AutomaticRecipeStart PRIMARY KEY (id_automaticRecipeStart))",
    "CREATE TABLE Image(id_image TEXT, name TEXT, type INTEGER, image BLOB, CONSTRAINT PK_Icon PRIMARY KEY (id_image), UNIQUE (image))",
    "CREATE TABLE Message(id_message TEXT, text TEXT, action INTEGER, CONSTRAINT PK_Message PRIMARY KEY (id_message))",
    "CREATE TABLE ProductGroup(id_productgroup TEXT, id_image TEXT, name TEXT, position INTEGER, CONSTRAINT PK_ProductGroup PRIMARY KEY (id_productgroup),            CONSTRAINT FK_ProductGroup_Icon FOREIGN KEY (id_image) REFERENCES Image(id_image))",
    "CREATE TABLE ProductGroupEntry(id_recipe TEXT, id_productGroup TEXT, trays INTEGER, position INTEGER, usergroup INTEGER, CONSTRAINT FK_ProductGroupEntry_ProductGroup            FOREIGN KEY (id_productGroup) REFERENCES ProductGroup(id_productgroup), CONSTRAINT FK_ProductGroupEntry_Recipe FOREIGN KEY (id_recipe) REFERENCES Recipe(id_recipe))",
    "CREATE TABLE Recipe(id_recipe TEXT, id_preheat TEXT, id_automaticstart TEXT, id_image TEXT, name TEXT,            recipetype INTEGER, ovensize INTEGER, extrafunctions INTEGER, CONSTRAINT PK_Recipe PRIMARY KEY (id_recipe),            CONSTRAINT FK_Recipe_AutomaticRecipeStart FOREIGN KEY (id_automaticstart) REFERENCES AutomaticRecipeStart(id_automaticRecipeStart),            CONSTRAINT FK_Recipe_Icon FOREIGN KEY (id_image) REFERENCES Image(id_image),            CONSTRAINT FK_Recipe_Preheat FOREIGN KEY (id_preheat) REFERENCES Preheat(id_preheat))",
    "CREATE TABLE Steps(id_step TEXT, id_recipe TEXT, id_message TEXT, cookingalgorithm INTEGER, temperature INTEGER, time INTEGER, coretemperature INTEGER,            humidificationsettings INTEGER, fanspeed INTEGER, extras INTEGER, extrasAvail INTEGER, addmoisture INTEGER, climateControl INTEGER, position INTEGER, CONSTRAINT PK_Steps PRIMARY KEY (id_step))",
    "CREATE TABLE Preheat(id_preheat TEXT, cookingalgorithm INTEGER, holdingtime INTEGER, temperature INTEGER, tolerance INTEGER, CONSTRAINT PK_Preheat PRIMARY KEY (id_preheat))",
    "CREATE TABLE ModelId(id TEXT, id_recipe TEXT, CONSTRAINT PK_ModelId PRIMARY KEY (id),                            CONSTRAINT FK_Recipe FOREIGN KEY (id_recipe) REFERENCES Recipe(id_recipe))",
};

// Encodes a picture of one colour as PNG in memory. PNG loses nothing, so tests can compare single
// pixels after a save and a load.
QByteArray pngBytes(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // QImage::save needs a device that is open for writing. The buffer puts what it receives
    // straight into the byte array.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A well-formed file built without the program: two recipes, steps, a
// message, a picture, a preheat, an automatic start, a group, model ids.
QString fixtureSql(bool uniqueImages = true)
{
    // Builds the SQL for the file that most reading tests start from. Tests append their own
    // statements to it, so the ids and values here are relied on all through this class. With
    // uniqueImages false the Image table loses its UNIQUE constraint, which lets a test store the
    // same picture bytes under two ids.
    QString sql;
    for (const char* statement : expectedSchema) {
        QString create = QString::fromLatin1(statement);
        if (!uniqueImages)
            create.replace(QStringLiteral(", UNIQUE (image)"), QString());
        sql += create + QStringLiteral(";\n");
    }
    // Some rows are awkward on purpose. Step s2 is inserted before s1 although its position is
    // later, s2 has both a time and a core target, and model id mB names a recipe that does not
    // exist. SQLite accepts the last because it does not enforce foreign keys unless told to.
    sql += QStringLiteral(
        "INSERT INTO CbInfo VALUES('4069798f-af48-4b1d-9341-4c34140f111e', '2');\n"
        "INSERT INTO Info VALUES('x', 'u7');\n"
        "INSERT INTO Recipe VALUES('r1', 'p1', 'a1', 'i1', 'Apple', 1, 2, 3);\n"
        "INSERT INTO Recipe VALUES('r2', '', '', '', 'banana', 0, 0, 0);\n"
        "INSERT INTO Steps VALUES('s2', 'r1', 'm1', 3, 4000, 300, 6500, 0, 4, 1, 0, 2, 0, 2);\n"
        "INSERT INTO Steps VALUES('s1', 'r1', '', 1, 15000, 600, 0, 3, 4, 129, 0, 0, 0, 1);\n"
        "INSERT INTO Steps VALUES('s3', 'r2', '', 0, 10000, 60, 0, 0, 3, 1, 0, 0, 0, 1);\n"
        "INSERT INTO Message VALUES('m1', 'Turn the roast', 2);\n"
        "INSERT INTO Preheat VALUES('p1', 2, 120, 20000, 500);\n"
        "INSERT INTO AutomaticRecipeStart VALUES('a1', 3, '06:30');\n"
        "INSERT INTO ProductGroup VALUES('g1', NULL, 'Fruit', 1);\n"
        "INSERT INTO ProductGroupEntry VALUES('r2', 'g1', 0, 1, 0);\n"
        "INSERT INTO ProductGroupEntry VALUES('r1', 'g1', 4, 2, 9);\n"
        "INSERT INTO ModelId VALUES('mA', 'r1');\n"
        "INSERT INTO ModelId VALUES('mB', 'ghost');\n");
    // The picture goes in as a hex literal, since raw PNG bytes cannot stand in SQL text.
    sql += QStringLiteral("INSERT INTO Image VALUES('i1', 'apple.png', 5, %1);\n").arg(SqliteShell::hex(pngBytes(20, 10, qRgb(200, 0, 0))));
    return sql;
}

QSharedPointer<Step> makeStep(int algo, int temperature, int time)
{
    auto step = QSharedPointer<Step>::create(algo);
    step->setTemperature(temperature);
    step->setTime(time);
    return step;
}

// Makes a recipe with one step per algorithm, all with the same temperature and time, so tests
// tell recipes apart by name and by number of steps. The caller hands the result on to a cookbook.
Recipe* makeRecipe(const QString& name, const QList<int>& algos = {CookingEnums::Steam})
{
    auto* recipe = new Recipe;
    recipe->setName(name);
    for (int algo : algos)
        recipe->addStep(makeStep(algo, 10000, 60));
    return recipe;
}

// A missing or unreadable file gives an empty array, the same as an empty file.
// failedSaveKeepsPreviousFile therefore checks first that its saved file is not empty.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reaches the reader's connection helpers to check how they open a file.
class Probe : public SQLiteCookbookImportExport
{
public:
    // Opens the file through the inherited helper and tries a real insert, since an open that
    // succeeds says nothing about write access. When the insert succeeds it leaves a row in
    // ModelId, so the file is no longer the one that was built.
    bool canWrite(const QString& path, bool readOnly)
    {
        if (!openDB(path, readOnly)) {
            // A failed open can still leave the connection registered, so it is closed on this
            // path as well.
            closeDB();
            return false;
        }
        // Declared outside the block because the database handle and the query must be destroyed
        // before closeDB runs. Qt does not remove a connection cleanly while handles to it still
        // exist.
        bool ok;
        {
            // The probe's connection is the only one open.
            QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::connectionNames().value(0), false);
            QSqlQuery query(db);
            ok = query.exec(QStringLiteral("insert into ModelId(id, id_recipe) values('probe', '')"));
        }
        closeDB();
        return ok;
    }
};

} // namespace

// Checks the program against the sqlite3 tool in both directions: save writes with the program and
// the tool reads, build writes with the tool and the program reads. Most failure tests then ask
// the same three things: the call reports failure, what existed before is unchanged, and no
// database connection stays registered. The connection names are global to the process, so one
// left behind would show in a later test too.
class TestSQLiteCookbook : public QObject
{
    Q_OBJECT

private:
    // Creates a database file in the test's folder from SQL text and returns its path. If the tool
    // reports an error, this just warns and still returns the path, so the test goes on to fail at
    // its own checks with the reason in the log.
    QString build(const QString& name, const QString& sql)
    {
        const QString path = m_dir->filePath(name);
        QString error;
        // One transaction: the tool would otherwise sync after each statement.
        if (SqliteShell::run(path, QStringLiteral("PRAGMA synchronous=OFF; BEGIN;\n") + sql + QStringLiteral("\nCOMMIT;"), &error).isNull())
            qWarning("sqlite3: %s", qPrintable(error));
        return path;
    }

    // Saves with the program and returns the path, even when the export failed. The listed
    // problems are then in the log, and the queries that follow find nothing to match.
    QString save(Cookbook& cookbook, const QString& name = QStringLiteral("out.db"))
    {
        const QString path = m_dir->filePath(name);
        SQLiteCookbookImportExport writer;
        if (!writer.exportCookbook(path, &cookbook))
            qWarning("export failed: %s", qPrintable(writer.getProblems().join(QLatin1Char('\n'))));
        return path;
    }

    // init replaces the folder before every test, and the scoped pointer deletes the old one at
    // that moment.
    QScopedPointer<TestWorkDir> m_dir;

private slots:
    void initTestCase()
    {
        // Almost every test needs the tool, and a failure here keeps them all from running. A null
        // result means that the run failed, as distinct from an empty output.
        QVERIFY2(!SqliteShell::run(QStringLiteral(":memory:"), QStringLiteral("select 1;")).isNull(), "sqlite3 tool missing");
    }

    void init()
    {
        // Qt calls init before each test function and before each data row, so every row starts
        // with an empty folder and file names can be reused.
        m_dir.reset(new TestWorkDir(false));
        // The picture manager is shared by the whole process. Without clearing it, a picture read
        // under the id i1 by one test could be found by the next.
        CookbookImageManager::get().clear();
    }

    // ----------------------------------------------------- written files

    void schemaAndVersion_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("written");
        // An empty version and "0.1" are both written as 2. Any other version is kept, for which
        // "7" stands.
        QTest::newRow("new cookbook") << QString() << "2";
        QTest::newRow("0.1") << "0.1" << "2";
        QTest::newRow("kept") << "7" << "7";
    }

    void schemaAndVersion()
    {
        QFETCH(QString, version);
        QFETCH(QString, written);
        Cookbook cookbook;
        cookbook.setVersion(version);
        const QString path = save(cookbook);

        QStringList expected;
        for (const char* statement : expectedSchema)
            expected << QString::fromLatin1(statement);
        // Compares the stored statements character by character, including the runs of blanks, and
        // in the order of creation. Changing the layout of a statement in the program, or creating
        // the tables in another order, breaks this test.
        QCOMPARE(SqliteShell::rows(path, QStringLiteral("select sql from sqlite_master where type='table' order by rowid;")), expected);
        // The id of the version row is a fixed value, the same in every file. The tool separates
        // columns with a bar.
        QCOMPARE(SqliteShell::rows(path, QStringLiteral("select id_info, versionnumber from CbInfo;")),
                 QStringList{"4069798f-af48-4b1d-9341-4c34140f111e|" + written});
        QCOMPARE(SqliteShell::rows(path, QStringLiteral("select count(*) from Info;")), QStringList{"0"});
        // Nothing may remain under the name with .tmp added once the save has succeeded.
        QVERIFY(!QFile::exists(path + QStringLiteral(".tmp")));
    }

    void algorithmCodesAndPositions()
    {
        Cookbook cookbook;
        // One step for each algorithm that has a stored code, with Smoke last, so that a code
        // derived from the place in the list would be noticed.
        Recipe* recipe = makeRecipe(QStringLiteral("All"), {CookingEnums::Steam, CookingEnums::Combi, CookingEnums::Convection,
                                                            CookingEnums::ALaCarte, CookingEnums::Banquet, CookingEnums::Plate,
                                                            CookingEnums::Smoke});
        auto* preheat = new RecipePreheat;
        preheat->setAlgo(CookingEnums::Smoke);
        recipe->setPreheat(preheat);
        cookbook.addRecipe(recipe);
        const QString path = save(cookbook);

        // Positions count from 1. The codes follow the file format: A la carte, banquet and plate
        // are 4, 5 and 6, and Smoke is 3, which is why the last row reads 7|3. The two columns
        // extrasAvail and climateControl are written as 0.
        QCOMPARE(SqliteShell::rows(path, QStringLiteral("select position, cookingalgorithm, extrasAvail, climateControl from Steps order by position;")),
                 (QStringList{"1|0|0|0", "2|1|0|0", "3|2|0|0", "4|4|0|0", "5|5|0|0", "6|6|0|0", "7|3|0|0"}));
        QCOMPARE(SqliteShell::rows(path, QStringLiteral("select cookingalgorithm from Preheat;")), QStringList{"3"});

        Cookbook loaded;
        QVERIFY(SQLiteCookbookImportExport().importCookbook(path, &loaded));
        // Reading has to undo the mapping of every code. Recipes compare pictures by object, so
        // equality also needs the loaded recipe to get the same picture object.
        QVERIFY(*loaded.getAllRecipes().first() == *recipe);
    }

    void oddExtrasValues()
    {
        // Edge values of a 32-bit word: nothing set, the lowest bit alone missing, all bits set,
        // both ends of the range, and one high bit together with a low one.
        const QList<int> extras{0, 0x2, -1, INT_MIN, INT_MAX, 0x00800004};
        Cookbook cookbook;
        Recipe* recipe = makeRecipe(QStringLiteral("Extras"), {});
        for (int word : extras) {
            auto step = makeStep(CookingEnums::Combi, 1, 1);
            step->setExtras(word);
            recipe->addStep(step);
        }
        cookbook.addRecipe(recipe);
        const QString path = save(cookbook);
        // The lowest bit is set in every stored value: 0 gives 1, 2 gives 3, and 0x00800004, which
        // is 8388612, gives 8388613. INT_MIN becomes -2147483647 because setting the lowest bit
        // adds one. Values that are already odd stay as they are.
        QCOMPARE(SqliteShell::rows(path, QStringLiteral("select extras from Steps order by position;")),
                 (QStringList{"1", "3", "-1", "-2147483647", "2147483647", "8388613"}));

        Cookbook loaded;
        QVERIFY(SQLiteCookbookImportExport().importCookbook(path, &loaded));
        const Recipe* back = loaded.getAllRecipes().first();
        for (int i = 0; i < extras.size(); ++i)
            QCOMPARE(back->getStep(i)->getExtras(), extras.at(i) | 1);
    }

    void rowsOfPartsAndMessages()
    {
        Cookbook cookbook;
        Recipe* a = makeRecipe(QStringLiteral("a"), {1, 1, 1});
        // Two steps carry the same message under the same id. The file can hold that id once, so
        // they have to share one row.
        a->getStep(0)->setMessageID(QStringLiteral("m1"));
        a->getStep(0)->setMessage(QStringLiteral("Shared"));
        a->getStep(1)->setMessageID(QStringLiteral("m1"));
        a->getStep(1)->setMessage(QStringLiteral("Shared"));
        a->setAutoStartActive(true);
        a->getAutoStart()->setTime(QStringLiteral("07:15"));
        cookbook.addRecipe(a);
        Recipe* b = makeRecipe(QStringLiteral("b"));
        cookbook.addRecipe(b);
        auto* group = new ProductGroup;
        group->setName(QStringLiteral("g"));
        cookbook.addProductGroup(group);
        // The entries are added as b, then a, against the order of the recipes, so positions taken
        // from the recipe list would be wrong.
        group->addEntry(new ProductGroup::Entry(b, 2, 7));
        group->addEntry(new ProductGroup::Entry(a, 0, 0));
        // The ids are registered in reverse alphabetical order, and one of them without a recipe.
        // Further down they are expected sorted by id.
        cookbook.setModelId(QStringLiteral("z-model"), a);
        cookbook.addModelId(QStringLiteral("a-model"));
        const QString path = save(cookbook);

        QCOMPARE(SqliteShell::rows(path, QStringLiteral("select id_message, text from Message;")), QStringList{"m1|Shared"});
        // The third step of a and the single step of b have no message. That is stored as empty
        // text and not as NULL, which this comparison would not match.
        QCOMPARE(SqliteShell::rows(path, QStringLiteral("select count(*) from Steps where id_message = '';")), QStringList{"2"});
        // A missing part is an empty text in the recipe row, which typeof shows. Recipe a has an
        // automatic start, so its column holds an id of 36 characters.
        QCOMPARE(SqliteShell::rows(path, QStringLiteral("select name, id_preheat, typeof(id_preheat), length(id_automaticstart) from Recipe order by name;")),
                 (QStringList{"a||text|36", "b||text|0"}));
        QCOMPARE(SqliteShell::rows(path, QStringLiteral("select time from AutomaticRecipeStart;")), QStringList{"07:15"});
        QCOMPARE(SqliteShell::rows(path, QStringLiteral("select r.name, e.position, e.trays, e.usergroup from ProductGroupEntry e join Recipe r on r.id_recipe = e.id_recipe order by e.position;")),
                 (QStringList{"b|1|2|7", "a|2|0|0"}));
        // The left join keeps model ids that match no recipe, and coalesce then shows the stored
        // recipe id in angle brackets. a-model belongs to none and has an empty id, hence "<>".
        QCOMPARE(SqliteShell::rows(path, QStringLiteral("select m.id, coalesce(r.name, '<' || m.id_recipe || '>') from ModelId m left join Recipe r on r.id_recipe = m.id_recipe order by m.rowid;")),
                 (QStringList{"a-model|<>", "z-model|a"}));
        // Every recipe and group is written with a picture; shared pictures once.
        QCOMPARE(SqliteShell::rows(path, QStringLiteral("select name from Image order by name;")),
                 (QStringList{"default-group.png", "default-recipe.png"}));
        // A recipe row that names a picture absent from the Image table would be counted here.
        QCOMPARE(SqliteShell::rows(path, QStringLiteral("select count(*) from Recipe where id_image not in (select id_image from Image);")), QStringList{"0"});
    }

    void picturesAreSmallPngs()
    {
        Cookbook cookbook;
        Recipe* recipe = makeRecipe(QStringLiteral("wide"));
        // Larger than the limit in both directions. The longer side, 320, is brought down to 160,
        // so 200 becomes 100 and the proportions stay.
        QImage wide(320, 200, QImage::Format_RGB32);
        wide.fill(Qt::blue);
        auto image = QSharedPointer<RecipeImage>::create();
        image->setImage(wide);
        CookbookImageManager::get().addImage(image);
        recipe->setImage(image);
        cookbook.addRecipe(recipe);
        auto* group = new ProductGroup;
        auto tall = QSharedPointer<RecipeImage>::create();
        // This picture is set from encoded bytes, where the other one came from a QImage. Its
        // height decides: 300 becomes 160 and 100 becomes 53, the fraction being dropped.
        tall->setImage(pngBytes(100, 300, qRgb(1, 2, 3)));
        CookbookImageManager::get().addImage(tall);
        group->setImage(tall);
        cookbook.addProductGroup(group);
        const QString path = save(cookbook);

        // PNG signature, then the IHDR chunk: width and height big-endian.
        const QStringList heads = SqliteShell::rows(path, QStringLiteral("select hex(substr(image, 1, 24)) from Image;"));
        // Both the recipe and the group bring their own picture, so no default picture is added to
        // the file.
        QCOMPARE(heads.size(), 2);
        // A set is used because the query asks for no order, so either picture may come first.
        QSet<QString> sizes;
        for (const QString& head : heads) {
            const QByteArray bytes = QByteArray::fromHex(head.toLatin1());
            // The 24 bytes that were read are the signature (8), the chunk length (4), the chunk
            // type (4), the width (4) and the height (4). That is where the offsets 12, 16 and 20
            // come from.
            QVERIFY(bytes.startsWith("\x89PNG\r\n\x1a\n"));
            QCOMPARE(bytes.mid(12, 4), QByteArray("IHDR"));
            const int width = bytes.mid(16, 4).toHex().toInt(nullptr, 16);
            const int height = bytes.mid(20, 4).toHex().toInt(nullptr, 16);
            QVERIFY(width <= 160 && height <= 160);
            sizes.insert(QStringLiteral("%1x%2").arg(width).arg(height));
        }
        QVERIFY(sizes.contains(QStringLiteral("160x100")));
        QVERIFY(sizes.contains(QStringLiteral("53x160")));
    }

    // ------------------------------------------------ failures and mends

    void failedSaveKeepsPreviousFile_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("step without algorithm") << "noalgo";
        QTest::newRow("preheat without stored code") << "preheat";
    }

    void failedSaveKeepsPreviousFile()
    {
        QFETCH(QString, fault);
        Cookbook good;
        good.addRecipe(makeRecipe(QStringLiteral("good")));
        const QString path = save(good);
        const QByteArray before = readFile(path);
        // Guards the comparison below: if the first save had failed, two empty arrays would be
        // equal and the test would pass for nothing.
        QVERIFY(!before.isEmpty());

        Cookbook bad;
        // The recipe starts with a valid step, so in the noalgo case the fault sits behind content
        // that can be stored.
        bad.addRecipe(makeRecipe(QStringLiteral("first")));
        if (fault == QLatin1String("noalgo")) {
            bad.getAllRecipes().first()->addStep(makeStep(CookingEnums::NoAlgo, 1, 1));
        } else {
            auto* preheat = new RecipePreheat;
            // This algorithm exists in the program but has no code for a preheat row, so there is
            // no number that could be written.
            preheat->setAlgo(CookingEnums::HotSmokeCombi);
            bad.getAllRecipes().first()->setPreheat(preheat);
        }
        SQLiteCookbookImportExport writer;
        QVERIFY(!writer.exportCookbook(path, &bad));
        QVERIFY(!writer.getProblems().isEmpty());
        // The earlier file must be the same byte for byte, not just readable, and the unfinished
        // one must be gone.
        QCOMPARE(readFile(path), before);
        QVERIFY(!QFile::exists(path + QStringLiteral(".tmp")));
        QCOMPARE(QSqlDatabase::connectionNames(), QStringList());
    }

    // A row the file's keys refuse is left out with one line on standard
    // error; the rest of the cookbook is saved. What hangs on a row left out
    // (steps, entries) is left out with it, so it joins no other recipe.
    void rowsTheFileRefusesAreLeftOut()
    {
        Cookbook cookbook;
        Recipe* first = makeRecipe(QStringLiteral("first"), {CookingEnums::Steam, CookingEnums::Combi});
        cookbook.addRecipe(first);
        Recipe* twin = makeRecipe(QStringLiteral("second"), {CookingEnums::Steam, CookingEnums::Steam, CookingEnums::Steam});
        // Gives the second recipe the id of the first, so its row breaks the primary key. It has
        // three steps where the first has two, and the step count below shows from that whose
        // steps were stored.
        twin->setID(first->getID());
        cookbook.addRecipe(twin);
        Recipe* third = makeRecipe(QStringLiteral("third"));
        cookbook.addRecipe(third);
        auto* group = new ProductGroup;
        group->setID(QStringLiteral("g1"));
        group->setName(QStringLiteral("one"));
        group->addRecipe(first);
        cookbook.addProductGroup(group);
        auto* groupTwin = new ProductGroup;
        groupTwin->setID(QStringLiteral("g1"));
        groupTwin->setName(QStringLiteral("two"));
        // The refused group holds the third recipe, not the first. If its entry were written after
        // all, it would turn up under the group that was kept, since both have the id g1.
        groupTwin->addRecipe(third);
        cookbook.addProductGroup(groupTwin);

        const QString path = m_dir->filePath(QStringLiteral("out.db"));
        SQLiteCookbookImportExport writer;
        QByteArray errors;
        {
            // The block ends the capture before the checks run, so that their own failure messages
            // reach the real output.
            StderrCapture capture;
            QVERIFY(writer.exportCookbook(path, &cookbook));
            errors = capture.text();
        }
        // One line for the recipe and one for the group. The steps and entries left out with them
        // add no lines.
        QCOMPARE(errors.count('\n'), 2);
        QVERIFY2(errors.contains("a recipe left out") && errors.contains("a product group left out"), errors.constData());
        QCOMPARE(SqliteShell::rows(path, QStringLiteral("select name from Recipe order by name;")), (QStringList{"first", "third"}));
        // All steps of both recipes would carry this same id. Two means those of the first recipe
        // alone, five would mean that the twin's steps had joined it.
        QCOMPARE(SqliteShell::rows(path, QStringLiteral("select count(*) from Steps where id_recipe = '%1';").arg(first->getID())),
                 QStringList{"2"});
        QCOMPARE(SqliteShell::rows(path, QStringLiteral("select name from ProductGroup;")), QStringList{"one"});
        QCOMPARE(SqliteShell::rows(path, QStringLiteral("select id_recipe from ProductGroupEntry;")), QStringList{first->getID()});
    }

    // Two recipe ids that differ only after a NUL character read as one id;
    // the cookbook holding both is saved again, with the first of them.
    void idsEqualAfterTheNulRuleSaveAgain()
    {
        // For SQLite the two ids are different texts, so its primary key accepts both. The program
        // ends an id at the NUL character and gets "r1" twice.
        const QString sql = fixtureSql()
            + QStringLiteral("UPDATE Recipe SET id_recipe = 'r1' || char(0) || 'a' WHERE id_recipe = 'r1';"
                             "UPDATE Recipe SET id_recipe = 'r1' || char(0) || 'b' WHERE id_recipe = 'r2';");
        const QString path = build(QStringLiteral("in.db"), sql);
        Cookbook cookbook;
        QVERIFY(SQLiteCookbookImportExport().importCookbook(path, &cookbook));
        // Reading keeps both recipes although their ids are now equal. The clash shows up when
        // saving.
        QCOMPARE(cookbook.getAllRecipes().size(), 2);
        const QString out = m_dir->filePath(QStringLiteral("again.db"));
        // Keeps the expected messages about the recipe left out from cluttering the test output.
        StderrCapture capture;
        QVERIFY(SQLiteCookbookImportExport().exportCookbook(out, &cookbook));
        // The second save replaces the file of the first, which must work as well as the first
        // time.
        QVERIFY(SQLiteCookbookImportExport().exportCookbook(out, &cookbook));
        QCOMPARE(SqliteShell::rows(out, QStringLiteral("select id_recipe, name from Recipe;")), QStringList{"r1|Apple"});
    }

    void saveIntoMissingFolder()
    {
        Cookbook cookbook;
        SQLiteCookbookImportExport writer;
        // The writer is not expected to create folders, and the failure must still release its
        // connection.
        QVERIFY(!writer.exportCookbook(m_dir->filePath(QStringLiteral("absent/cookbook.db")), &cookbook));
        QCOMPARE(QSqlDatabase::connectionNames(), QStringList());
    }

    void importsAreReadOnly()
    {
        const QString path = build(QStringLiteral("in.db"), fixtureSql());
        QVERIFY(Probe().canWrite(path, false));
        QVERIFY(!Probe().canWrite(path, true));

        // The bytes are read after the two probes, because a successful probe changes the file.
        const QByteArray before = readFile(path);
        Cookbook cookbook;
        QVERIFY(SQLiteCookbookImportExport().importCookbook(path, &cookbook));
        QCOMPARE(readFile(path), before);
        // Reading must not leave a journal or any other side file next to the cookbook, for
        // example in a folder the user merely looks into.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"in.db"});
    }

    // ------------------------------------------- files from elsewhere

    void wellFormedFile()
    {
        const QString path = build(QStringLiteral("in.db"), fixtureSql());
        SQLiteCookbookImportExport reader;
        Cookbook cookbook;
        QVERIFY(reader.importCookbook(path, &cookbook));
        // The model id that points to a missing recipe is not counted as a problem. It is kept
        // without a recipe, as the end of this test shows.
        QCOMPARE(reader.getProblems(), QStringList());
        QCOMPARE(cookbook.getName(), path);
        QCOMPARE(cookbook.getVersion(), QStringLiteral("2"));
        // The file's own version comes from CbInfo and the user's version from Info. They are
        // independent of each other.
        QCOMPARE(cookbook.getUserVersion(), QStringLiteral("u7"));

        const Recipe* apple = cookbook.getRecipeById(QStringLiteral("r1"));
        QVERIFY(apple);
        QCOMPARE(apple->getType(), 1);
        QCOMPARE(apple->getOvenSize(), 2);
        QCOMPARE(apple->getExtraFunctions(), 3);
        QCOMPARE(apple->getNumOfSteps(), 2);
        const QSharedPointer<Step> first = apple->getStep(0);
        // s1 has position 1 and comes first, although it was inserted after s2.
        QCOMPARE(first->getID(), QStringLiteral("s1"));
        QCOMPARE(first->getAlgo(), int(CookingEnums::Combi));
        QCOMPARE(first->getHumidificationSettings(), 3);
        QCOMPARE(first->getExtras(), 129);
        const QSharedPointer<Step> second = apple->getStep(1);
        QCOMPARE(second->getAlgo(), int(CookingEnums::Smoke));
        QCOMPARE(second->getCTC(), 6500);
        QCOMPARE(second->getTime(), 0); // a target clears the time
        QCOMPARE(second->getAddMoisture(), 2);
        QCOMPARE(second->getMessage(), QStringLiteral("Turn the roast"));
        QCOMPARE(second->getMessageAction(), 2);
        // Preheat rows use the same codes as steps: 2 is Convection here as it is there.
        QCOMPARE(apple->getPreheat()->getAlgo(), int(CookingEnums::Convection));
        QCOMPARE(apple->getPreheat()->getTolerance(), 500);
        QCOMPARE(apple->getAutoStart()->getTime(), QStringLiteral("06:30"));
        QCOMPARE(apple->getAutoStart()->getDay(), 3);
        QCOMPARE(apple->getImage()->getName(), QStringLiteral("apple.png"));
        QCOMPARE(apple->getImage()->getType(), 5);
        QCOMPARE(apple->getImage()->getImage().pixel(3, 3), qRgb(200, 0, 0));
        // The picture is registered with the manager, and the recipe refers to that same object
        // and not to a copy.
        QCOMPARE(CookbookImageManager::get().getImageByID(QStringLiteral("i1")), apple->getImage());

        const Recipe* banana = cookbook.getRecipeById(QStringLiteral("r2"));
        // Empty texts in the id columns mean that the recipe has no such part. For the picture an
        // empty id leads to the default one.
        QVERIFY(!banana->hasPreheat() && !banana->hasAutoStart());
        QCOMPARE(banana->getImage()->getName(), QStringLiteral("default-recipe.png"));

        const ProductGroup* fruit = cookbook.getProductGroupById(QStringLiteral("g1"));
        QCOMPARE(fruit->getImage()->getName(), QStringLiteral("default-group.png"));
        QCOMPARE(fruit->getAllEntries().size(), 2);
        // The entry of banana has position 1 and that of Apple position 2, the reverse of the
        // order of the recipes.
        QCOMPARE(fruit->getAllEntries().at(0)->getRecipe(), banana);
        QCOMPARE(fruit->getAllEntries().at(1)->getTrays(), 4);
        QCOMPARE(fruit->getAllEntries().at(1)->getUsergroup(), 9);
        QCOMPARE(cookbook.getRecipeByModelId(QStringLiteral("mA")), apple);
        QVERIFY(cookbook.hasModelId(QStringLiteral("mB")));
        QVERIFY(!cookbook.getRecipeByModelId(QStringLiteral("mB")));
    }

    void foreignFiles_data()
    {
        // The SQL in this column runs after the fixture. An empty problem means that the reader
        // must report nothing at all, otherwise the text must occur among its reports. The counts
        // are not looked at in rows that expect a refusal.
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("appleSteps");
        QTest::addColumn<int>("fruitEntries");
        QTest::addColumn<QString>("problem");

        QTest::newRow("no Info row") << "DELETE FROM Info;" << true << 2 << 2 << "";
        QTest::newRow("no Info table") << "DROP TABLE Info;" << true << 2 << 2 << "";
        QTest::newRow("no CbInfo row") << "DELETE FROM CbInfo;" << true << 2 << 2 << "";
        // The CbInfo table is what marks a file as a cookbook. Its row may be missing, as the case
        // above shows, but the table may not.
        QTest::newRow("no CbInfo table") << "DROP TABLE CbInfo;" << false << 0 << 0 << "not a cookbook";
        QTest::newRow("unused columns missing")
            << "ALTER TABLE Steps DROP COLUMN climateControl; ALTER TABLE Steps DROP COLUMN extrasAvail;" << true << 2 << 2 << "";
        // Reading goes on without this column, but the gap is reported. Compare the unused columns
        // above, whose absence is not worth a report.
        QTest::newRow("optional column missing") << "ALTER TABLE Steps DROP COLUMN addmoisture;" << true << 2 << 2 << "Steps.addmoisture";
        QTest::newRow("algorithm column missing") << "ALTER TABLE Steps DROP COLUMN cookingalgorithm;" << false << 0 << 0 << "unknown algorithm";
        // The codes run from 0 to 6, so 7 is the first unknown one. One such step has the whole
        // file refused, since no other algorithm may be put in its place.
        QTest::newRow("unknown algorithm code") << "UPDATE Steps SET cookingalgorithm = 7 WHERE id_step = 's3';" << false << 0 << 0
                                                << "unknown algorithm code 7";
        QTest::newRow("negative algorithm code") << "UPDATE Steps SET cookingalgorithm = -1 WHERE id_step = 's1';" << false << 0 << 0
                                                 << "unknown algorithm code -1";
        QTest::newRow("unknown preheat code") << "UPDATE Preheat SET cookingalgorithm = 9;" << false << 0 << 0 << "preheat";
        // SQLite stores any type in any column. The column is declared INTEGER, so the text '12'
        // is turned into the number 12 on storing, but 'fast' stays text. NULL and 'fast' are read
        // as 0 and reported.
        QTest::newRow("NULL and text in integers")
            << "UPDATE Steps SET temperature = NULL, fanspeed = 'fast', humidificationsettings = '12' WHERE id_step = 's1';"
            << true << 2 << 2 << "no integers";
        // The value is 2 to the power of 40 and does not fit into 32 bits. It has to be reported
        // and not quietly cut down.
        QTest::newRow("integer beyond range") << "UPDATE Steps SET extras = 1099511627776 WHERE id_step = 's1';" << true << 2 << 2
                                              << "no integers";
        QTest::newRow("entry of a missing recipe") << "INSERT INTO ProductGroupEntry VALUES('ghost', 'g1', 0, 3, 0);" << true << 2 << 2
                                                   << "left out";
        // In contrast to an entry without a recipe, a step without one is passed over without a
        // report.
        QTest::newRow("step of a missing recipe") << "INSERT INTO Steps VALUES('s9', 'ghost', '', 1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 1);"
                                                  << true << 2 << 2 << "";
        // The id ends at the NUL character and is "r1" again, so the steps and entries that name
        // r1 still find their recipe.
        QTest::newRow("NUL inside an id") << "UPDATE Recipe SET id_recipe = 'r1' || char(0) || 'junk' WHERE id_recipe = 'r1';"
                                          << true << 2 << 2 << "";
        QTest::newRow("no steps table") << "DROP TABLE Steps;" << true << 0 << 2 << "Steps is missing";
        // With -1 the test expects no Apple at all. The import itself succeeds, because a missing
        // table other than CbInfo is a reported gap and not a refusal.
        QTest::newRow("only the version table")
            << "DROP TABLE Info; DROP TABLE AutomaticRecipeStart; DROP TABLE Image; DROP TABLE Message; DROP TABLE ProductGroup;"
               " DROP TABLE ProductGroupEntry; DROP TABLE Recipe; DROP TABLE Steps; DROP TABLE Preheat; DROP TABLE ModelId;"
            << true << -1 << -1 << "Recipe is missing";
        // The query counts from 3 to 21 and adds 19 steps to the two in the fixture. 20 of the 21
        // are kept and one is reported.
        QTest::newRow("21 steps") << "WITH RECURSIVE c(x) AS (SELECT 3 UNION ALL SELECT x + 1 FROM c WHERE x < 21)"
                                     " INSERT INTO Steps SELECT 'x' || x, 'r1', '', 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, x FROM c;"
                                  << true << 20 << 2 << "1 steps beyond";
    }

    void foreignFiles()
    {
        QFETCH(QString, change);
        QFETCH(bool, ok);
        QFETCH(int, appleSteps);
        QFETCH(int, fruitEntries);
        QFETCH(QString, problem);
        const QString path = build(QStringLiteral("in.db"), fixtureSql() + change);

        // What the caller holds survives a failed read untouched.
        Cookbook cookbook;
        cookbook.setName(QStringLiteral("current"));
        cookbook.addRecipe(makeRecipe(QStringLiteral("Existing")));
        SQLiteCookbookImportExport reader;
        QCOMPARE(reader.importCookbook(path, &cookbook), ok);
        const QString problems = reader.getProblems().join(QLatin1Char('\n'));
        if (problem.isEmpty())
            QVERIFY2(problems.isEmpty(), qPrintable(problems));
        else
            QVERIFY2(problems.contains(problem), qPrintable(problems));
        QCOMPARE(QSqlDatabase::connectionNames(), QStringList());

        if (!ok) {
            // After a refusal the name, the recipe and the empty list of groups are all as they
            // were, so the reader may not hand anything over before the whole file is accepted.
            QCOMPARE(cookbook.getName(), QStringLiteral("current"));
            QCOMPARE(cookbook.getAllRecipes().size(), 1);
            QVERIFY(cookbook.getAllProductGroups().isEmpty());
            return;
        }
        // Apple is looked up by name because one row changes its id in the file, and the id is
        // checked separately.
        const Recipe* apple = cookbook.getRecipeByName(QStringLiteral("Apple"));
        if (appleSteps < 0) {
            // The file has no recipe to offer, so the one counted is the caller's own.
            QCOMPARE(cookbook.getAllRecipes().size(), 1);
            return;
        }
        QVERIFY(apple);
        QCOMPARE(apple->getID(), QStringLiteral("r1"));
        QCOMPARE(apple->getNumOfSteps(), appleSteps);
        QCOMPARE(cookbook.getProductGroupById(QStringLiteral("g1"))->getAllEntries().size(), fruitEntries);
        // The tag is a plain char pointer. Wrapping the other side in QLatin1String compares the
        // text and not the addresses.
        if (QTest::currentDataTag() == QLatin1String("NULL and text in integers")) {
            QCOMPARE(apple->getStep(0)->getTemperature(), 0);
            QCOMPARE(apple->getStep(0)->getFanSpeed(), 0);
            QCOMPARE(apple->getStep(0)->getHumidificationSettings(), 12);
        }
    }

    void fourHundredRecipes()
    {
        // Replaces the recipes of the fixture with r001 to r400, one more than a cookbook takes,
        // and adds a group entry for the one that falls outside.
        const QString sql = fixtureSql()
            + QStringLiteral("DELETE FROM Recipe; DELETE FROM Steps;"
                             "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 400)"
                             " INSERT INTO Recipe SELECT printf('r%03d', x), '', '', '', printf('Recipe %03d', x), 0, 0, 0 FROM c;"
                             "INSERT INTO ProductGroupEntry VALUES('r400', 'g1', 0, 3, 0);");
        const QString path = build(QStringLiteral("in.db"), sql);
        SQLiteCookbookImportExport reader;
        Cookbook cookbook;
        QVERIFY(reader.importCookbook(path, &cookbook));
        QCOMPARE(cookbook.getAllRecipes().size(), 399);
        // The recipes are taken in the order of the file, so it is the last one that is dropped.
        QCOMPARE(cookbook.getAllRecipes().last()->getName(), QStringLiteral("Recipe 399"));
        const QString problems = reader.getProblems().join(QLatin1Char('\n'));
        QVERIFY2(problems.contains(QStringLiteral("beyond the limit of 399")), qPrintable(problems));
        QVERIFY2(problems.contains(QStringLiteral("left out")), qPrintable(problems)); // the entry of r400
    }

    void samePictureBytesUnderTwoIds()
    {
        // The Image table is built without its UNIQUE constraint, otherwise the second row with
        // the same bytes could not be inserted.
        const QString sql = fixtureSql(false)
            + QStringLiteral("UPDATE Recipe SET id_image = 'i2' WHERE id_recipe = 'r2';"
                             "INSERT INTO Image SELECT 'i2', 'banana.png', 0, image FROM Image WHERE id_image = 'i1';");
        const QString path = build(QStringLiteral("in.db"), sql);
        Cookbook cookbook;
        QVERIFY(SQLiteCookbookImportExport().importCookbook(path, &cookbook));
        QCOMPARE(cookbook.getRecipeById(QStringLiteral("r2"))->getImageId(), QStringLiteral("i2"));

        // Written once; the second recipe refers to the stored picture.
        const QString out = save(cookbook);
        // The saved file has the constraint again and can hold the bytes once. Both recipe rows
        // must therefore name i1, since a reference to i2 would lead nowhere.
        QCOMPARE(SqliteShell::rows(out, QStringLiteral("select id_image from Recipe order by name;")), (QStringList{"i1", "i1"}));
        QCOMPARE(SqliteShell::rows(out, QStringLiteral("select count(*) from Image;")), QStringList{"2"}); // + the group's default

        // Without clearing, the manager could supply the pictures from the first import, and the
        // reload would not show what the file holds.
        CookbookImageManager::get().clear();
        Cookbook reloaded;
        QVERIFY(SQLiteCookbookImportExport().importCookbook(out, &reloaded));
        const Recipe* banana = reloaded.getRecipeById(QStringLiteral("r2"));
        // Banana now has the name of the picture that was stored first. The name banana.png is
        // lost on saving, the pixels are the same.
        QCOMPARE(banana->getImage()->getName(), QStringLiteral("apple.png"));
        QCOMPARE(banana->getImage()->getImage().pixel(0, 0), qRgb(200, 0, 0));
    }

    void pictureClaimingHugeSize()
    {
        // The header says 60000 x 60000: refused before any decoding.
        QByteArray png = pngBytes(4, 4, qRgb(0, 0, 0));
        // The chunk type and the 13 data bytes of the header, which together are the 17 bytes
        // covered by the checksum.
        QByteArray ihdr = png.mid(12, 17);
        // Behind the four bytes of the type come the width and the height. 0xea60 is 60000, and
        // both are big-endian.
        ihdr.replace(4, 8, QByteArray::fromHex("0000ea600000ea60"));
        png.replace(12, 17, ihdr);
        // The checksum has to be worked out again. With the old one a decoder could reject the
        // picture as damaged, and the test would not reach the size limit it is about.
        quint32 crc = 0xffffffffu;
        for (char c : ihdr) {
            crc ^= quint8(c);
            // The usual CRC-32, one bit at a time: the value moves right, and the polynomial is
            // applied when the bit that falls out is 1. The subtraction makes a mask of all ones
            // or all zeros for that.
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        crc = ~crc;
        // The checksum follows the 17 bytes, at 12 + 17 = 29. Padding to eight digits matters for
        // small values: 0xabc has to become 00000abc, or fewer than four bytes would be written
        // and the file would shrink.
        png.replace(29, 4, QByteArray::fromHex(QByteArray::number(crc, 16).rightJustified(8, '0')));

        const QString sql = fixtureSql() + QStringLiteral("UPDATE Image SET image = %1;").arg(SqliteShell::hex(png));
        const QString path = build(QStringLiteral("in.db"), sql);
        SQLiteCookbookImportExport reader;
        Cookbook cookbook;
        QVERIFY(reader.importCookbook(path, &cookbook));
        // A bad picture does not fail the import. It is reported, the recipe falls back to the
        // default picture, and nothing is registered under the id.
        QVERIFY(reader.getProblems().join(QLatin1Char('\n')).contains(QStringLiteral("picture i1")));
        QCOMPARE(cookbook.getRecipeById(QStringLiteral("r1"))->getImage()->getName(), QStringLiteral("default-recipe.png"));
        QVERIFY(!CookbookImageManager::get().getImageByID(QStringLiteral("i1")));
    }

    // Steps and group entries are read in the order of their positions,
    // rows of equal position in the order of the file, and only as many as
    // a recipe or group takes: the first by position, whatever order the
    // file holds them in.
    void rowsInTheOrderOfTheirPositions_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QList<int> >("temperatures"); // of Apple's steps
        QTest::addColumn<QList<int> >("trays");        // of the entries of Fruit
        QTest::addColumn<QString>("problem");

        // A pattern with two places: the number of steps, and an SQL expression that gives step x
        // its position. Step x has the temperature x * 100, so the temperatures read back tell
        // which steps came and in what order.
        const QString steps = QStringLiteral(
            "DELETE FROM Steps WHERE id_recipe = 'r1';"
            " WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < %1)"
            " INSERT INTO Steps SELECT 'x' || x, 'r1', '', 0, x * 100, 60, 0, 0, 0, 0, 0, 0, 0, %2 FROM c;");
        // Step x gets position 26 - x, so step 25 is first. The twenty steps to keep are 25 down
        // to 6, with temperatures from 2500 to 600, and 5 remain beyond the limit.
        QList<int> reversed;
        for (int x = 25; x > 5; --x)
            reversed << x * 100;
        QTest::newRow("25 steps in reverse: the first 20 by position")
            << steps.arg(25).arg(QStringLiteral("26 - x")) << reversed << QList<int>{0, 4} << "5 steps beyond";
        // Step 4 has no position and the others share 7. SQLite sorts NULL before numbers, so 400
        // leads, and the equal ones follow in the order of insertion.
        QTest::newRow("equal positions in the order of the file, NULL first")
            << steps.arg(4).arg(QStringLiteral("CASE x WHEN 4 THEN NULL ELSE 7 END")) << QList<int>{400, 100, 200, 300}
            << QList<int>{0, 4} << "";
        // Step 1 has the position 'a', step 2 has 2 and step 3 has 1. SQLite sorts text after all
        // numbers, which gives 300, 200, 100.
        QTest::newRow("positions as text after the numbers")
            << steps.arg(3).arg(QStringLiteral("CASE x WHEN 1 THEN 'a' ELSE 4 - x END")) << QList<int>{300, 200, 100}
            << QList<int>{0, 4} << "";

        // Entry x has position 402 - x and x trays. The first 399 by position are those from 401
        // down to 3, and the two with the fewest trays are dropped.
        QList<int> trays;
        for (int x = 401; x > 2; --x)
            trays << x;
        // The entries switch between two recipes, so this also relies on a group taking the same
        // recipe many times.
        QTest::newRow("401 entries in reverse: the first 399 by position")
            << QStringLiteral("DELETE FROM ProductGroupEntry;"
                              " WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 401)"
                              " INSERT INTO ProductGroupEntry SELECT CASE x % 2 WHEN 0 THEN 'r1' ELSE 'r2' END, 'g1',"
                              " x, 402 - x, 0 FROM c;")
            << QList<int>{15000, 4000} << trays << "2 entries beyond";
    }

    void rowsInTheOrderOfTheirPositions()
    {
        QFETCH(QString, change);
        QFETCH(QList<int>, temperatures);
        QFETCH(QList<int>, trays);
        QFETCH(QString, problem);
        const QString path = build(QStringLiteral("in.db"), fixtureSql() + change);
        SQLiteCookbookImportExport reader;
        Cookbook cookbook;
        QVERIFY(reader.importCookbook(path, &cookbook));

        QList<int> gotTemperatures;
        for (const auto& step : cookbook.getRecipeByName(QStringLiteral("Apple"))->getAllSteps())
            gotTemperatures << step->getTemperature();
        QCOMPARE(gotTemperatures, temperatures);
        QList<int> gotTrays;
        for (const ProductGroup::Entry* entry : cookbook.getProductGroupByName(QStringLiteral("Fruit"))->getAllEntries())
            gotTrays << entry->getTrays();
        QCOMPARE(gotTrays, trays);
        const QString problems = reader.getProblems().join(QLatin1Char('\n'));
        // Where no problem is named, just the reports about rows beyond a limit are ruled out.
        // Other reports do not fail these rows.
        QVERIFY2(problem.isEmpty() ? !problems.contains(QLatin1String("beyond")) : problems.contains(problem),
                 qPrintable(problems));
    }

    // Files that would keep a reader busy without end are refused before a
    // row is read: under the format's names only plain tables are read.
    void hostileFiles_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("problem");

        // The recursion has no end condition, so a query over it goes on supplying rows for as
        // long as it is asked.
        const QString endless = QStringLiteral("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) ");
        // The view has the name and the columns that a reader expects. A plain select would
        // therefore work, and would never finish.
        QTest::newRow("Message an endless view")
            << "DROP TABLE Message; CREATE VIEW Message AS " + endless
                   + "SELECT 'm' || x AS id_message, 'text' AS text, 0 AS action FROM c;"
            << "Message is a view";
        // SQLite ignores case in table names, so the view answers to Recipe as well. A check that
        // compares names exactly would miss it.
        QTest::newRow("Recipe an endless view, named in small letters")
            << "DROP TABLE Recipe; CREATE VIEW recipe AS " + endless
                   + "SELECT 'r' || x AS id_recipe, '' AS id_preheat, '' AS id_automaticstart, '' AS id_image,"
                     " 'n' || x AS name, 0 AS recipetype, 0 AS ovensize, 0 AS extrafunctions FROM c;"
            << "recipe is a view";
        // CbInfo decides whether a file is a cookbook at all. The check for views has to come
        // before even that first query.
        QTest::newRow("CbInfo an endless view")
            << "DROP TABLE CbInfo; CREATE VIEW CbInfo AS " + endless + "SELECT 'v' AS id_info, x AS versionnumber FROM c;"
            << "CbInfo is a view";
        QTest::newRow("a virtual table") << "DROP TABLE Message; CREATE VIRTUAL TABLE Message USING fts4(id_message, text, action);"
                                         << "Message is a virtual table";
        // The table has a single row, but each reading of the text makes 50 million zero bytes and
        // turns them into 100 million hex digits. Counting rows would not reveal this, so the
        // column itself has to be refused.
        QTest::newRow("a column computed on reading")
            << "DROP TABLE Message; CREATE TABLE Message(id_message TEXT, action INTEGER,"
               " text TEXT GENERATED ALWAYS AS (hex(zeroblob(50000000))) VIRTUAL);"
               " INSERT INTO Message(id_message, action) VALUES('m1', 2);"
            << "Message.text is computed";
    }

    void hostileFiles()
    {
        QFETCH(QString, change);
        QFETCH(QString, problem);
        const QString path = build(QStringLiteral("in.db"), fixtureSql() + change);
        // Makes sure that the tool can open the file, so the refusal below is not caused by a file
        // that was never built.
        QVERIFY(!SqliteShell::rows(path, QStringLiteral("select count(*) from sqlite_master;")).isEmpty());

        Cookbook cookbook;
        cookbook.addRecipe(makeRecipe(QStringLiteral("Existing")));
        SQLiteCookbookImportExport reader;
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!reader.importCookbook(path, &cookbook));
        // A reader that started on the endless rows would not come back. The limit is generous so
        // that a slow machine does not fail the test.
        QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
        const QString problems = reader.getProblems().join(QLatin1Char('\n'));
        QVERIFY2(problems.contains(problem), qPrintable(problems));
        QCOMPARE(cookbook.getAllRecipes().size(), 1);
        QCOMPARE(cookbook.getAllRecipes().first()->getName(), QStringLiteral("Existing"));
        QCOMPARE(QSqlDatabase::connectionNames(), QStringList());
    }

    // Whatever a query asks of SQLite, the work of one read is bounded.
    void workLimit()
    {
        const QString connection = QStringLiteral("workLimit");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(QStringLiteral(":memory:"));
            QVERIFY(db.open());
            // The budget lies far above what the first query needs and is soon used up by the
            // second.
            SqliteWorkLimit limit(2 * 1000 * 1000);
            QVERIFY(limit.attach(db));
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 1000)"
                                              " SELECT count(*) FROM c")));
            QVERIFY(query.next());
            QVERIFY(!limit.exceeded());
            QElapsedTimer timer;
            timer.start();
            // The count would be delivered after the last row, and there is none, so the query can
            // end in no other way than by the limit. The error may show on exec or on next, and
            // the test accepts either.
            const bool ran = query.exec(QStringLiteral("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c)"
                                                       " SELECT count(*) FROM c"))
                && query.next();
            QVERIFY(!ran);
            QVERIFY(limit.exceeded());
            // The work is counted past the budget before the query stops, so the use is compared
            // as greater and not as equal.
            QVERIFY(limit.used() > 2 * 1000 * 1000);
            QVERIFY(timer.elapsed() < 5000);
            // Attached again, the budget starts afresh.
            query.finish();
            // Attaching a second time must clear both the count and the exceeded state, or the
            // small query below would be stopped at once.
            QVERIFY(limit.attach(db));
            QVERIFY(!limit.exceeded());
            QVERIFY(query.exec(QStringLiteral("select 1")) && query.next());
            // The limit is taken off while the connection is still open, and the query is finished
            // before the connection closes.
            limit.detach();
            query.finish();
            db.close();
        }
        // Outside the block, because the database handle and the query have to be gone before the
        // connection may be removed.
        QSqlDatabase::removeDatabase(connection);
    }

    void notCookbooks_data()
    {
        QTest::addColumn<QByteArray>("content");
        // SQLite accepts a file of no bytes as an empty database. The refusal has to come from the
        // missing cookbook tables and not from a failed open.
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("text") << QByteArray("recipe;step;temperature\n");
        QTest::newRow("random bytes") << QByteArray(4096, '\xa5');
    }

    void notCookbooks()
    {
        QFETCH(QByteArray, content);
        QVERIFY(m_dir->write(QStringLiteral("x.db"), content));
        Cookbook cookbook;
        QVERIFY(!SQLiteCookbookImportExport().importCookbook(m_dir->filePath(QStringLiteral("x.db")), &cookbook));
        // A path without a file must be an error and may not be taken for an empty cookbook.
        QVERIFY(!SQLiteCookbookImportExport().importCookbook(m_dir->filePath(QStringLiteral("missing.db")), &cookbook));
        QVERIFY(cookbook.getAllRecipes().isEmpty());
        QCOMPARE(QSqlDatabase::connectionNames(), QStringList());
    }

    void damagedFile()
    {
        // A cookbook cut short: read or refused, never a crash, and a
        // refusal leaves the caller's cookbook alone.
        Cookbook big;
        // 60 recipes with 5 steps each give 300 step rows, so the cuts below go through a file
        // with real content in it.
        for (int i = 0; i < 60; ++i)
            big.addRecipe(makeRecipe(QString::number(i), {1, 2, 3, 4, 5}));
        const QByteArray whole = readFile(save(big));
        // Half the file, all but the last 1024 bytes, and just the first 8192 bytes. Each cut
        // leaves the start of the file whole, so it still looks like a database on opening.
        for (int cut : {whole.size() / 2, whole.size() - 1024, 8192}) {
            QVERIFY(m_dir->write(QStringLiteral("cut.db"), whole.left(cut)));
            Cookbook cookbook;
            cookbook.addRecipe(makeRecipe(QStringLiteral("mine")));
            // Both outcomes are allowed, because a cut may miss everything that is read. Just a
            // refusal says something about the cookbook: the caller's one recipe must still be
            // alone in it.
            if (!SQLiteCookbookImportExport().importCookbook(m_dir->filePath(QStringLiteral("cut.db")), &cookbook))
                QCOMPARE(cookbook.getAllRecipes().size(), 1);
        }
        QCOMPARE(QSqlDatabase::connectionNames(), QStringList());
    }
};

// As in the other tests, the class is declared in this .cpp file, so moc's output has to be
// included after it.
KAVREL_TEST_GUILESS_MAIN(TestSQLiteCookbook)
#include "tst_sqlitecookbook.moc"
