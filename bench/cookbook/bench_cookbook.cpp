// Load, save and deep-copy times of the largest cookbook the oven allows,
// next to a bare SQLite write and read of the same rows in this process.
// Run from a Release build: bench_cookbook [folder]

#include "BenchClock.h"
#include "WorstCaseCookbook.h"
#include "cookbook/Cookbook.h"
#include "cookbook/CookbookImageManager.h"
#include "cookbook/SQLiteCookbookImportExport.h"
#include "cookbook/SqliteWorkLimit.h"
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

// Medians of the wall time and of this thread's processor time.
struct Times
{
    double wall;
    double cpu;
};

Times median(std::function<void()> run, std::function<void()> before = {})
{
    QVector<double> wall, cpu;
    for (int i = 0; i < runs; ++i) {
        if (before)
            before();
        BenchClock clock;
        run();
        wall.append(clock.wallMs());
        cpu.append(clock.cpuMs());
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    return {wall.at(runs / 2), cpu.at(runs / 2)};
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

    const Times save = median([&] { io.exportCookbook(path, &cookbook); });
    const qint64 size = QFileInfo(path).size();
    const Times loadWarm = median([&] {
        Cookbook loaded;
        io.importCookbook(path, &loaded);
    });
    const Times loadCold = median([&] {
        Cookbook loaded;
        io.importCookbook(path, &loaded);
    }, [] { CookbookImageManager::get().clear(); });
    CookbookImageManager::get().clear();
    Cookbook reference;
    io.importCookbook(path, &reference);
    const qint64 steps = io.getReadSteps();
    int decoded = 0;
    for (const Recipe* recipe : reference.getAllRecipes())
        decoded += recipe->getImage()->isDecoded() ? 1 : 0;
    const Times copy = median([&] { Cookbook copied(reference); });

    Rows rows = rowsOf(reference);
    const QString barePath = folder + QStringLiteral("/bare.db");
    const Times bareSave = median([&] { bareWrite(barePath, rows); });
    qint64 cells = 0;
    const Times bareLoad = median([&] { cells = bareRead(barePath); });

    auto line = [](const char* what, const Times& t, const char* bareWhat, const Times& bare) {
        printf("%-22s %8.1f ms   %s %8.1f ms   ratio %.2f   (processor time %.1f / %.1f ms, ratio %.2f)\n", what, t.wall,
               bareWhat, bare.wall, t.wall / bare.wall, t.cpu, bare.cpu, t.cpu / bare.cpu);
    };
    printf("file size: %lld bytes (bare: %lld bytes)\n", size, QFileInfo(barePath).size());
    line("save:", save, "bare write", bareSave);
    line("load, pictures cached:", loadWarm, "bare read ", bareLoad);
    line("load, empty cache:", loadCold, "bare read ", bareLoad);
    printf("deep copy:             %8.1f ms   (processor time %.1f ms)\n", copy.wall, copy.cpu);
    printf("one read: %lld SQLite steps (bound %lld), %d of %d recipe pictures decoded\n", steps,
           SqliteWorkLimit::defaultSteps, decoded, reference.getAllRecipes().size());
    printf("(median of %d runs; bare read %lld cells)\n", runs, cells);
    return 0;
}
