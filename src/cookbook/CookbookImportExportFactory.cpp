/*
 * Turns a file name into a format type, and a type into a newly created reader-writer.
 * getByFilename chains the two steps, so a name that matches no format passes through getByType as
 * TypeNone and comes out as a null pointer. Nothing is kept between calls.
 */
#include "cookbook/CookbookImportExportFactory.h"

#include "cookbook/CSVCookbookImportExport.h"
#include "cookbook/ProtectedCookbookImportExport.h"
#include "cookbook/Q7CookbookImportExport.h"
#include "cookbook/SQLiteCookbookImportExport.h"

CookbookImportExportFactory::~CookbookImportExportFactory() = default;

QSharedPointer<CookbookImportExport> CookbookImportExportFactory::getByType(Type type)
{
    switch (type) {
    case TypeSQLite: return QSharedPointer<SQLiteCookbookImportExport>::create();
    case TypeProtected: return QSharedPointer<ProtectedCookbookImportExport>::create();
    case TypeQ7: return QSharedPointer<Q7CookbookImportExport>::create();
    case TypeCSV: return QSharedPointer<CSVCookbookImportExport>::create();
    default: return {};
    }
}

// Both steps are virtual, so a subclass that overrides either one changes this result too.
QSharedPointer<CookbookImportExport> CookbookImportExportFactory::getByFilename(const QString& name)
{
    return getByType(getCookbookTypeByFilename(name));
}

QString CookbookImportExportFactory::getFileExtension(Type type) const
{
    switch (type) {
    case TypeSQLite: return QStringLiteral(".db");
    case TypeProtected: return QStringLiteral(".qx.db");
    case TypeQ7: return QStringLiteral("R7URUZO.ZE");
    case TypeCSV: return QStringLiteral(".csv");
    default: return QString();
    }
}

// Without a slash lastIndexOf gives -1, so mid starts at 0 and the whole name is tested; a path
// ending in a slash leaves nothing to match and gives TypeNone.
CookbookImportExportFactory::Type CookbookImportExportFactory::getCookbookTypeByFilename(const QString& name)
{
    // Only the file's own name tells its format: a folder called "old.db.d"
    // or "keys.qx.db" says nothing about the files in it. The two specific
    // names come first: both contain ".db".
    const QString lower = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1).toLower();
    if (lower.contains(QLatin1String(".qx.db")))
        return TypeProtected;
    // Must be spelt in lower case, as the name was lowered above; getFileExtension returns it in
    // capitals.
    if (lower.contains(QLatin1String("r7uruzo.ze")))
        return TypeQ7;
    // A match anywhere counts: "soup.db.tmp" is SQLite, and so is "soup.db.csv", because this test
    // precedes the CSV one.
    if (lower.contains(QLatin1String(".db")))
        return TypeSQLite;
    if (lower.contains(QLatin1String(".csv")))
        return TypeCSV;
    return TypeNone;
}
