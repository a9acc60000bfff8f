#pragma once

// Cookbook test helpers: cookbook files written with named recipes, their
// recipe names read back with plain SQL, and a manager inside a model
// with a running background thread, in the current folder.

#include "cookbook/Cookbook.h"
#include "cookbook/CookbookManagerImplementation.h"
#include "cookbook/SQLiteCookbookImportExport.h"
#include "core/BaseApplication.h"
#include "core/BaseDomainModel.h"
#include "core/SettingsFromFilesystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QRegularExpression>
#include <QStringList>

#include <memory>

namespace CookbookFixture {

// Written as a garbage file instead of a cookbook.
inline const QString& garbage()
{
    static const QString text = QStringLiteral("!");
    return text;
}

inline QStringList split(const QString& recipes)
{
    return recipes.isEmpty() ? QStringList() : recipes.split(QLatin1Char(','));
}

// recipes: comma-separated names, or "!" for a file that is no cookbook.
inline bool writeBook(const QString& path, const QString& recipes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (recipes == garbage()) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("this is not a cookbook\n") > 0;
    }
    Cookbook book;
    for (const QString& name : split(recipes)) {
        auto* recipe = new Recipe;
        recipe->setName(name);
        if (!book.addRecipe(recipe))
            return false;
    }
    SQLiteCookbookImportExport io;
    return io.exportCookbook(path, &book);
}

// The recipe names of the file in name order, comma-separated, read with
// plain SQL (not the program's reader); "!" when it is no cookbook.
inline QString recipesOf(const QString& path)
{
    static int counter = 0;
    const QString connection = QStringLiteral("fixture#%1").arg(++counter);
    QString result = garbage();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("select name from Recipe order by name"))) {
                QStringList names;
                while (query.next())
                    names << query.value(0).toString();
                result = names.join(QLatin1Char(','));
            }
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return result;
}

inline QString recipesOf(const Cookbook& book)
{
    QStringList names;
    for (const Recipe* recipe : book.getAllRecipes())
        names << recipe->getName();
    names.sort();
    return names.join(QLatin1Char(','));
}

// Every file below the folder as "path=recipes", sorted; the settings folder
// is left out and timestamps of backups read "<ts>".
inline QStringList filesBelow(const QString& root)
{
    static const QRegularExpression stamp(QStringLiteral("-\\d{14}(-\\d+)?"));
    QStringList result;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        if (relative.startsWith(QLatin1String("settings/")))
            continue;
        QString shown = relative;
        shown.replace(stamp, QStringLiteral("-<ts>"));
        result << shown + QLatin1Char('=') + recipesOf(path);
    }
    result.sort();
    return result;
}

inline QString storedSetting(const QString& folder = QStringLiteral("settings"))
{
    SettingsFromFilesystem stored(folder);
    return stored.get(QStringLiteral("cookbook"), QStringLiteral("cookbook")).toString();
}

// Runs the event loop until the manager's background work is done and
// taken over (at most 20 s); false when it is not.
inline bool settle(CookbookManagerImplementation* manager)
{
    QElapsedTimer timer;
    timer.start();
    while (manager->hasPendingWork() && timer.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QCoreApplication::processEvents();
    return !manager->hasPendingWork();
}

// The manager as the program holds it. Signals are logged as letters:
// U cookbookUpdated, C cookbookChanged; the outcomes of file operations as
// "select:1", "create:0" ... in operations.
struct Rig
{
    explicit Rig(const QString& setting = QString())
        : settings(QStringLiteral("settings"))
    {
        if (!setting.isEmpty()) {
            settings.get(QStringLiteral("cookbook"), QStringLiteral("cookbook")).setValue(setting);
            settings.save();
        }
        app = std::make_unique<BaseApplication>(&settings);
        auto* model = new BaseDomainModel;
        app->setModel(model);
        manager = new CookbookManagerImplementation;
        model->addManager(manager);
        QObject::connect(manager, &CookbookManager::cookbookUpdated, [this] { log += QLatin1Char('U'); });
        QObject::connect(manager, &CookbookManager::cookbookChanged, [this] { log += QLatin1Char('C'); });
        QObject::connect(manager, &CookbookManager::fileOperationFinished,
                         [this](CookbookManager::FileOperation operation, const QString&, bool ok) {
                             static const char* const names[] = {"select", "create", "delete", "update"};
                             operations << QStringLiteral("%1:%2").arg(QLatin1String(names[operation])).arg(ok ? 1 : 0);
                         });
    }

    // Lets every save and file operation started so far finish and report.
    bool settle() { return CookbookFixture::settle(manager); }

    SettingsFromFilesystem settings;
    std::unique_ptr<BaseApplication> app;
    CookbookManagerImplementation* manager = nullptr;
    QString log;
    QStringList operations;
};

} // namespace CookbookFixture
