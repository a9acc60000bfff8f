// Load, save and deep-copy times of the largest cookbook the oven allows,
// next to a bare SQLite write and read of the same rows in this process.
// Run from a Release build: bench_cookbook [folder]

#include "WorstCaseCookbook.h"
#include "cookbook/Cookbook.h"
#include "cookbook/CookbookImageManager.h"
#include "cookbook/SQLiteCookbookImportExport.h"
#include "core/Filesystem.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QVariant>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const int runs = 5;

double median(std::function<void()> run, std::function<void()> before = {})
{
    QVector<double> times;
    for (int i = 0; i < runs; ++i) {
        if (before)
            before();
        QElapsedTimer timer;
        timer.start();
        run();
        times.append(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times.at(runs / 2);
}

// The same rows as a plain table dump, written and read without the model.
struct Rows
{
    QVector<QVariantList> recipes, steps, messages, images, preheats, autoStarts, groups, entries, modelIds;
};

Rows rowsOf(const Cookbook& cookbook)
{
    Rows rows;
    QSet<QString> pictures;
    auto picture = [&](const QSharedPointer<RecipeImage>& image) {
        if (!pictures.contains(image->getID())) {
            pictures.insert(image->getID());
            rows.images.append({image->getID(), image->getName(), image->getType(), image->getRawImageData()});
        }
    };
    for (const Recipe* r : cookbook.getAllRecipes()) {
        picture(r->getImage());
        rows.preheats.append({r->getPreheat()->getID(), 1, 0, 0, 0});
        rows.autoStarts.append({r->getAutoStart()->getID(), 0, QString()});
        rows.recipes.append({r->getID(), r->getPreheat()->getID(), r->getAutoStart()->getID(), r->getImage()->getID(),
                             r->getName(), 0, 0, 0});
        int position = 1;
        for (const auto& s : r->getAllSteps()) {
            rows.steps.append({s->getID(), r->getID(), s->getMessageID(), 1, s->getTemperature(), s->getTime(), s->getCTC(),
                               s->getHumidificationSettings(), s->getFanSpeed(), s->getExtras(), 0, s->getAddMoisture(), 0, position++});
            rows.messages.append({s->getMessageID(), s->getMessage(), s->getMessageAction()});
        }
    }
    int position = 1;
    for (const ProductGroup* g : cookbook.getAllProductGroups()) {
        picture(g->getImage());
        rows.groups.append({g->getID(), g->getImage()->getID(), g->getName(), position++});
        int entry = 1;
        for (const ProductGroup::Entry* e : g->getAllEntries())
            rows.entries.append({e->getRecipe()->getID(), g->getID(), e->getTrays(), entry++, e->getUsergroup()});
    }
    for (auto it = cookbook.getModelIds().cbegin(); it != cookbook.getModelIds().cend(); ++it)
        rows.modelIds.append({it.key(), it.value()->getID()});
    return rows;
}

const char* const tables[][2] = {
    {"Recipe", "id_recipe TEXT PRIMARY KEY, id_preheat TEXT, id_automaticstart TEXT, id_image TEXT, name TEXT, recipetype INTEGER, ovensize INTEGER, extrafunctions INTEGER"},
    {"Steps", "id_step TEXT PRIMARY KEY, id_recipe TEXT, id_message TEXT, cookingalgorithm INTEGER, temperature INTEGER, time INTEGER, coretemperature INTEGER, humidificationsettings INTEGER, fanspeed INTEGER, extras INTEGER, extrasAvail INTEGER, addmoisture INTEGER, climateControl INTEGER, position INTEGER"},
    {"Message", "id_message TEXT PRIMARY KEY, text TEXT, action INTEGER"},
    {"Image", "id_image TEXT PRIMARY KEY, name TEXT, type INTEGER, image BLOB, UNIQUE (image)"},
    {"Preheat", "id_preheat TEXT PRIMARY KEY, cookingalgorithm INTEGER, holdingtime INTEGER, temperature INTEGER, tolerance INTEGER"},
    {"AutomaticRecipeStart", "id_automaticRecipeStart TEXT PRIMARY KEY, day INTEGER, time TEXT"},
    {"ProductGroup", "id_productgroup TEXT PRIMARY KEY, id_image TEXT, name TEXT, position INTEGER"},
    {"ProductGroupEntry", "id_recipe TEXT, id_productGroup TEXT, trays INTEGER, position INTEGER, usergroup INTEGER"},
    {"ModelId", "id TEXT PRIMARY KEY, id_recipe TEXT"},
};

QVector<QVariantList>* tableRows(Rows& rows, int table)
{
    QVector<QVariantList>* all[] = {&rows.recipes, &rows.steps, &rows.messages, &rows.images, &rows.preheats,
                                    &rows.autoStarts, &rows.groups, &rows.entries, &rows.modelIds};
    return all[table];
}

void bareWrite(const QString& path, Rows& rows)
{
    QFile::remove(path);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bare"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery query(db);
        query.exec(QStringLiteral("PRAGMA synchronous=OFF"));
        query.exec(QStringLiteral("PRAGMA journal_mode=MEMORY"));
        db.transaction();
        for (int t = 0; t < 9; ++t) {
            query.exec(QStringLiteral("CREATE TABLE %1(%2)").arg(QLatin1String(tables[t][0]), QLatin1String(tables[t][1])));
            const QVector<QVariantList>& list = *tableRows(rows, t);
            const int columns = list.first().size();
            QStringList marks;
            for (int c = 0; c < columns; ++c)
                marks << QStringLiteral("?");
            QSqlQuery insert(db);
            insert.prepare(QStringLiteral("INSERT OR IGNORE INTO %1 VALUES(%2)").arg(QLatin1String(tables[t][0]), marks.join(QLatin1Char(','))));
            for (const QVariantList& row : list) {
                for (int c = 0; c < columns; ++c)
                    insert.bindValue(c, row.at(c));
                insert.exec();
            }
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bare"));
    Filesystem::syncFile(path);
}

qint64 bareRead(const QString& path)
{
    qint64 cells = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bare"));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.open();
        Rows rows;
        for (int t = 0; t < 9; ++t) {
            QSqlQuery query(db);
            query.setForwardOnly(true);
            query.exec(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(tables[t][0])));
            const int columns = query.record().count();
            while (query.next()) {
                QVariantList row;
                row.reserve(columns);
                for (int c = 0; c < columns; ++c)
                    row.append(query.value(c));
                cells += columns;
                tableRows(rows, t)->append(row);
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bare"));
    return cells;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : tmp.path();

    Cookbook cookbook;
    const int entries = WorstCaseCookbook::fill(cookbook);
    printf("cookbook: %d recipes x %d steps with messages, %d groups with %d entries, %d pictures of 160 x 160\n",
           cookbook.getAllRecipes().size(), Recipe::maxSteps, cookbook.getAllProductGroups().size(), entries,
           WorstCaseCookbook::pictureCount);

    const QString path = folder + QStringLiteral("/bench.db");
    SQLiteCookbookImportExport io;
    // The first save encodes every picture as PNG once; later saves reuse it.
    QElapsedTimer first;
    first.start();
    if (!io.exportCookbook(path, &cookbook)) {
        fprintf(stderr, "export failed\n");
        return 1;
    }
    printf("first save (PNG encoding of new pictures included): %.1f ms\n", first.nsecsElapsed() / 1e6);

    const double save = median([&] { io.exportCookbook(path, &cookbook); });
    const qint64 size = QFileInfo(path).size();
    const double loadWarm = median([&] {
        Cookbook loaded;
        io.importCookbook(path, &loaded);
    });
    const double loadCold = median([&] {
        Cookbook loaded;
        io.importCookbook(path, &loaded);
    }, [] { CookbookImageManager::get().clear(); });
    Cookbook reference;
    io.importCookbook(path, &reference);
    const double copy = median([&] { Cookbook copied(reference); });

    Rows rows = rowsOf(reference);
    const QString barePath = folder + QStringLiteral("/bare.db");
    const double bareSave = median([&] { bareWrite(barePath, rows); });
    qint64 cells = 0;
    const double bareLoad = median([&] { cells = bareRead(barePath); });

    printf("file size: %lld bytes (bare: %lld bytes)\n", size, QFileInfo(barePath).size());
    printf("save:                 %8.1f ms   bare write %8.1f ms   ratio %.2f\n", save, bareSave, save / bareSave);
    printf("load, pictures cached:%8.1f ms   bare read  %8.1f ms   ratio %.2f\n", loadWarm, bareLoad, loadWarm / bareLoad);
    printf("load, empty cache:    %8.1f ms   bare read  %8.1f ms   ratio %.2f\n", loadCold, bareLoad, loadCold / bareLoad);
    printf("deep copy:            %8.1f ms\n", copy);
    printf("(median of %d runs; bare read %lld cells)\n", runs, cells);
    return 0;
}
