/*
 * Builds file paths for cookbooks, writes and copies them, and tells whole files from damaged
 * ones. Writing and copying fill "<path>.tmp" first and rename it over the target only after the
 * steps before have succeeded; on failure the temporary file is removed. recoverTemporary takes up
 * such a file left by an interrupted run, once isIntact has read it. The format is chosen by the
 * final name, because a name ending in ".tmp" does not show it.
 */
#include "cookbook/CookbookFiles.h"

#include "cookbook/Cookbook.h"
#include "cookbook/CookbookImportExportFactory.h"
#include "cookbook/SQLiteCookbookImportExport.h"
#include "cookbook/SqliteWorkLimit.h"
#include "core/Filesystem.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <climits>

namespace {

const QString dbEnding = QStringLiteral(".db");

// What the program adds to a cookbook name: ".tmp.tmp" while a file is
// written, "-yyyyMMddhhmmss-NN.tmp" while a backup is made.
const int suffixBytes = 24;

// With a stamp S, "a.db" becomes "a-S.db", "a.txt" becomes "a-S.txt" and "a" becomes "a-S".
QString withStamp(const QString& path, const QString& stamp)
{
    if (path.contains(dbEnding)) {
        QString result = path;
        return result.replace(dbEnding, QLatin1Char('-') + stamp + dbEnding);
    }
    // No ".db": the stamp goes before the extension of the file name.
    const int nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    // A dot in a folder name lies before nameStart and a leading dot lies on it; neither starts an
    // extension.
    if (dot > nameStart)
        return path.left(dot) + QLatin1Char('-') + stamp + path.mid(dot);
    return path + QLatin1Char('-') + stamp;
}

bool passesSqliteCheck(const QString& file)
{
    // Qt's connection names are process-wide, so each check takes a number of its own and checks
    // running at once do not share a connection.
    static QAtomicInt counter;
    const QString connection = QStringLiteral("cookbookcheck#%1").arg(counter.fetchAndAddRelaxed(1));
    bool ok = false;
    {
        // The handle and the query live in this inner block because removeDatabase needs both gone
        // first.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        SqliteWorkLimit limit;
        if (db.open() && limit.attach(db)) {
            QSqlQuery query(db);
            // SQLite reports a sound file as the single row "ok"; other text or a second row means
            // damage.
            ok = query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next()
                && query.value(0).toString() == QLatin1String("ok") && !query.next();
            query.finish();
            ok = ok && !limit.exceeded();
        }
        limit.detach();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

} // namespace

bool CookbookFiles::isBareName(const QString& name)
{
    // The length is measured in encoded bytes, not characters: in UTF-8 an umlaut takes two.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0))
        && !name.startsWith(QLatin1Char('.')) && QFile::encodeName(name).size() <= maxNameBytes();
}

int CookbookFiles::maxNameBytes()
{
    // Where NAME_MAX is 255, as on Linux, this gives 231.
    return NAME_MAX - suffixBytes;
}

QString CookbookFiles::timestampedPath(const QString& path, const QDateTime& when)
{
    const QString stamp = QLocale::c().toString(when, QStringLiteral("yyyyMMddHHmmss"));
    QString candidate = withStamp(path, stamp);
    // exists() follows links and is false for a dangling one, so isSymLink is asked too.
    for (int i = 1; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++i)
        candidate = withStamp(path, stamp + QLatin1Char('-') + QString::number(i));
    return candidate;
}

QSharedPointer<CookbookImportExport> CookbookFiles::readerWriterFor(const QString& path)
{
    CookbookImportExportFactory factory;
    QSharedPointer<CookbookImportExport> io = factory.getByFilename(path);
    if (!io)
        io = QSharedPointer<SQLiteCookbookImportExport>::create();
    return io;
}

bool CookbookFiles::writeAtomically(const QString& path, Cookbook* cookbook)
{
    return writeAtomically(path, cookbook, *readerWriterFor(path));
}

bool CookbookFiles::writeAtomically(const QString& path, Cookbook* cookbook, CookbookImportExport& writer)
{
    const QString tmp = path + QStringLiteral(".tmp");
    QFile::remove(tmp);
    bool ok = writer.exportCookbook(tmp, cookbook);
    if (ok)
        ok = Filesystem::rename(tmp, path);
    if (!ok)
        QFile::remove(tmp);
    return ok;
}

bool CookbookFiles::copyAtomically(const QString& from, const QString& to)
{
    const QString tmp = to + QStringLiteral(".tmp");
    // QFile::copy refuses to overwrite, so a left-over temporary file would make every later copy
    // fail.
    QFile::remove(tmp);
    const bool ok = QFile::copy(from, tmp) && Filesystem::syncFile(tmp) && Filesystem::rename(tmp, to);
    if (!ok)
        QFile::remove(tmp);
    return ok;
}

bool CookbookFiles::isIntact(const QString& file, const QString& formatName)
{
    if (!QFileInfo(file).isFile())
        return false;
    CookbookImportExportFactory factory;
    // A name of no known type is checked as SQLite too, since readerWriterFor falls back to that
    // reader.
    const auto type = factory.getCookbookTypeByFilename(formatName);
    if ((type == CookbookImportExportFactory::TypeSQLite || type == CookbookImportExportFactory::TypeNone)
        && !passesSqliteCheck(file))
        return false;
    Cookbook scratch;
    return readerWriterFor(formatName)->importCookbook(file, &scratch);
}

bool CookbookFiles::moveAside(const QString& path)
{
    const QFileInfo info(path);
    // "/data/a.db" goes to "/data/failed/a.db".
    const QString folder = info.path() + QStringLiteral("/failed");
    return Filesystem::createFolderIfNotExists(folder)
        && Filesystem::rename(path, folder + QLatin1Char('/') + info.fileName());
}

bool CookbookFiles::recoverTemporary(const QString& path)
{
    if (QFileInfo::exists(path))
        return true;
    const QString tmp = path + QStringLiteral(".tmp");
    // A temporary file that fails the check is left where it is.
    if (!QFileInfo(tmp).isFile() || !isIntact(tmp, path))
        return false;
    return Filesystem::rename(tmp, path);
}
