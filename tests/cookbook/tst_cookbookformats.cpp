// The format factory: types by file name, extensions, reader-writers.

#include "cookbook/CSVCookbookImportExport.h"
#include "cookbook/CookbookImportExportFactory.h"
#include "cookbook/ProtectedCookbookImportExport.h"
#include "cookbook/Q7CookbookImportExport.h"
#include "cookbook/SQLiteCookbookImportExport.h"

#include "TestRegistry.h"

using Factory = CookbookImportExportFactory;

// Pins down how the factory maps file names to cookbook types, types to file extensions and types
// to reader-writer objects. The rows of typeByName_data drive typeByName, where 0 stands for a
// name that fits no format. Each test builds its own factory, so the tests can run in any order.
class TestCookbookFormats : public QObject
{
    Q_OBJECT

private slots:
    void typeByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::newRow("db") << "cookbook.db" << 1;
        QTest::newRow("path, capitals") << "cookbooks/Bakery.DB" << 1;
        QTest::newRow("protected") << "Bakery.QX.DB" << 2;
        QTest::newRow("step file") << "R7URUZO.ZE" << 3;
        QTest::newRow("step file path") << "/media/usb/r7uruzo.ze" << 3;
        QTest::newRow("csv") << "export.CSV" << 4;
        QTest::newRow("unknown") << "notes.txt" << 0;
        // The extension may sit in the middle of the name: old.db.bak holds ".db" and counts as
        // type 1 although it ends in ".bak".
        QTest::newRow("anywhere in the name") << "old.db.bak" << 1;
        // The name holds both ".csv" and ".db", and the database type takes precedence.
        QTest::newRow("db before csv") << "list.csv.db" << 1;
        QTest::newRow("empty") << "" << 0;
        // Only the file's own name counts, never the folders it lies in.
        QTest::newRow("folder named like a cookbook") << "exports/old.db.d/menu" << 0;
        // The folder holds ".qx.db", but menu.db alone decides, giving 1 and not 2.
        QTest::newRow("folder named like a protected cookbook") << "/home/cook/keys.qx.db.d/menu.db" << 1;
        QTest::newRow("folder named like a table") << "list.csv.d/menu" << 0;
        QTest::newRow("folder named like a step file") << "r7uruzo.ze.old/export.csv" << 4;
        QTest::newRow("protected cookbook in a folder named like a table") << "tables.csv/Bakery.qx.db" << 2;
        // After the last slash no name is left, so the path counts as unknown.
        QTest::newRow("a folder's path") << "cookbooks.db/" << 0;
    }

    void typeByName()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        Factory factory;
        QCOMPARE(int(factory.getCookbookTypeByFilename(name)), type);
        // Ties the two lookups together: a reader-writer comes back exactly when the type is not
        // 0.
        QCOMPARE(factory.getByFilename(name).isNull(), type == 0);
    }

    void extensions()
    {
        const Factory factory;
        QCOMPARE(factory.getFileExtension(Factory::TypeSQLite), QStringLiteral(".db"));
        QCOMPARE(factory.getFileExtension(Factory::TypeProtected), QStringLiteral(".qx.db"));
        // This type has a whole fixed file name, not a suffix to append.
        QCOMPARE(factory.getFileExtension(Factory::TypeQ7), QStringLiteral("R7URUZO.ZE"));
        QCOMPARE(factory.getFileExtension(Factory::TypeCSV), QStringLiteral(".csv"));
        QVERIFY(factory.getFileExtension(Factory::TypeNone).isEmpty());
        // A number outside the four formats gives an empty extension, just as TypeNone does.
        QVERIFY(factory.getFileExtension(Factory::Type(7)).isEmpty());
    }

    void readerWriters()
    {
        Factory factory;
        QVERIFY(factory.getByType(Factory::TypeSQLite).dynamicCast<SQLiteCookbookImportExport>());
        // dynamicCast also succeeds for subclasses, so the line above alone would not rule out a
        // protected reader-writer.
        QVERIFY(!factory.getByType(Factory::TypeSQLite).dynamicCast<ProtectedCookbookImportExport>());
        const auto prot = factory.getByType(Factory::TypeProtected).dynamicCast<ProtectedCookbookImportExport>();
        QVERIFY(prot);
        QVERIFY(prot->getKey().isEmpty());
        QVERIFY(factory.getByType(Factory::TypeQ7).dynamicCast<Q7CookbookImportExport>());
        QVERIFY(factory.getByType(Factory::TypeCSV).dynamicCast<CSVCookbookImportExport>());
        QVERIFY(factory.getByType(Factory::Type(5)).isNull());
        QVERIFY(factory.getByType(Factory::TypeNone).isNull());
    }
};

KAVREL_TEST_GUILESS_MAIN(TestCookbookFormats)
#include "tst_cookbookformats.moc"
