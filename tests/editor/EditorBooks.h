#pragma once

// Cookbook files for the editor's tests, written with the cookbook's own
// writers, and read back without the editor: SQLite files with the sqlite3
// tool, protected files with their key, CSV files as text.

#include "cookbook/Cookbook.h"
#include "cookbook/ProtectedCookbookImportExport.h"
#include "cookbook/SQLiteCookbookImportExport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include <algorithm>

namespace EditorBooks {

// Recipes as "name" or "name:algorithm of its one step"; one product group
// of the given name holds them all (none when the name is empty).
inline Cookbook* make(const QStringList& recipes, const QString& group = QString())
{
    auto* book = new Cookbook;
    auto* productGroup = group.isEmpty() ? nullptr : new ProductGroup;
    for (const QString& entry : recipes) {
        auto* recipe = new Recipe;
        recipe->setName(entry.section(QLatin1Char(':'), 0, 0));
        const QString algo = entry.section(QLatin1Char(':'), 1, 1);
        if (!algo.isEmpty())
            recipe->addStep(QSharedPointer<Step>::create(algo.toInt()));
        book->addRecipe(recipe);
        if (productGroup)
            productGroup->getAllEntries().append(new ProductGroup::Entry(recipe));
    }
    if (productGroup) {
        productGroup->setName(group);
        book->addProductGroup(productGroup);
    }
    return book;
}

inline bool writeSqlite(const QString& path, const QStringList& recipes, const QString& group = QString())
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    Cookbook* book = make(recipes, group);
    SQLiteCookbookImportExport writer;
    const bool ok = writer.exportCookbook(path, book);
    delete book;
    return ok;
}

inline bool writeProtected(const QString& path, const QString& key, const QStringList& recipes,
                           const QString& group = QString())
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    Cookbook* book = make(recipes, group);
    ProtectedCookbookImportExport writer(key);
    const bool ok = writer.exportCookbook(path, book);
    delete book;
    return ok;
}

inline QString names(const QList<Recipe*>& recipes)
{
    QStringList list;
    for (const Recipe* recipe : recipes)
        list << recipe->getName();
    std::sort(list.begin(), list.end());
    return list.join(QLatin1Char(','));
}

inline QString groupNames(const Cookbook& book)
{
    QStringList list;
    for (const ProductGroup* group : book.getAllProductGroups()) {
        if (!group->isFavoritesGroup())
            list << group->getName();
    }
    std::sort(list.begin(), list.end());
    return list.join(QLatin1Char(','));
}

// The recipe names of a SQLite cookbook, by the sqlite3 tool; "!" when the
// tool does not read it as one.
inline QString sqliteNames(const QString& path)
{
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"),
                 {QStringLiteral("-readonly"), path, QStringLiteral("select name from Recipe order by name;")});
    if (!sqlite.waitForFinished(10000) || sqlite.exitStatus() != QProcess::NormalExit || sqlite.exitCode() != 0)
        return QStringLiteral("!");
    return QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed().split(QLatin1Char('\n')).join(QLatin1Char(','));
}

// The recipe names of a protected cookbook read with the key; "!" when it
// does not open with it.
inline QString protectedNames(const QString& path, const QString& key)
{
    Cookbook book;
    ProtectedCookbookImportExport reader(key);
    return reader.importCookbook(path, &book) ? names(book.getAllRecipes()) : QStringLiteral("!");
}

inline QByteArray content(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace EditorBooks
