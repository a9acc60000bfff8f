// Load, save and deep-copy times of the largest cookbook the oven allows,
// next to a bare SQLite write and read of the same rows.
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
#include <QProcess>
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

// Odd, so that the median is a measured value and not one between two.
const int runs = 9;

// Samples of one kind of work: wall time and this thread's processor time;
// the median and the best run are shown (on a machine shared with other
// work the best runs compare more fairly).
struct Series
{
    QVector<double> wall, cpu;

    // The processor time is that of the calling thread; work a run hands to another thread would
    // show in the wall time alone.
    void measure(const std::function<void()>& run)
    {
        BenchClock clock;
        run();
        wall.append(clock.wallMs());
        cpu.append(clock.cpuMs());
    }
    // Takes the list by value, so sorting leaves the recorded order alone. Like best(), it needs
    // at least one sample.
    static double median(QVector<double> v)
    {
        std::sort(v.begin(), v.end());
        return v.at(v.size() / 2);
    }
    static double best(const QVector<double>& v) { return *std::min_element(v.cbegin(), v.cend()); }
};

// The same rows as a plain table dump, written and read without the model.
struct Rows
{
    // One list per table; the order of the values within a row is that of the columns in the table
    // definitions below.
    QVector<QVariantList> recipes, steps, messages, images, preheats, autoStarts, groups, entries, modelIds;
};

// Flattens the cookbook into table rows. Every recipe must have a preheat, an automatic start and
// an image, as they are used without a check.
Rows rowsOf(const Cookbook& cookbook)
{
    Rows rows;
    QSet<QString> pictures;
    // Recipes and groups share this set, so a picture used several times gives one image row.
    auto picture = [&](const QSharedPointer<RecipeImage>& image) {
        if (!pictures.contains(image->getID())) {
            pictures.insert(image->getID());
            rows.images.append({image->getID(), image->getName(), image->getType(), image->getRawImageData()});
        }
    };
    for (const Recipe* r : cookbook.getAllRecipes()) {
        picture(r->getImage());
        // Only the id is taken from the model here; the other columns get constants, as do some in
        // the rows below. The dump matches the cookbook in its number of rows and in its large
        // values, not in every cell.
        rows.preheats.append({r->getPreheat()->getID(), 1, 0, 0, 0});
        rows.autoStarts.append({r->getAutoStart()->getID(), 0, QString()});
        rows.recipes.append({r->getID(), r->getPreheat()->getID(), r->getAutoStart()->getID(), r->getImage()->getID(),
                             r->getName(), 0, 0, 0});
        int position = 1;
        // Step positions count from 1 within each recipe. Groups are numbered across the whole
        // cookbook, and entries again from 1 within each group.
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

// The INSERT names no columns, so the column order here must match the order in which rowsOf()
// appends the values. A column added here needs a value there.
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

// Links an index in the table definitions to its list, so both must keep the same order. A change
// in the number of tables also means changing the 9 in the loops of bareWrite() and bareRead().
QVector<QVariantList>* tableRows(Rows& rows, int table)
{
    QVector<QVariantList>* all[] = {&rows.recipes, &rows.steps, &rows.messages, &rows.images, &rows.preheats,
                                    &rows.autoStarts, &rows.groups, &rows.entries, &rows.modelIds};
    return all[table];
}

// The comparison for the save: all rows in a single transaction, with prepared statements and no
// model. The file is made anew each time, because CREATE TABLE would fail on tables that already
// exist.
void bareWrite(const QString& path, Rows& rows)
{
    QFile::remove(path);
    {
        // The inner block destroys the connection and its queries before removeDatabase(), which
        // otherwise warns that the connection is still in use. It also frees the name "bare" for
        // the next run.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bare"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery query(db);
        // SQLite then does not wait for the disk and keeps its rollback journal in memory. The
        // syncFile() call at the end comes once for the whole file and lies within the measured
        // time.
        query.exec(QStringLiteral("PRAGMA synchronous=OFF"));
        query.exec(QStringLiteral("PRAGMA journal_mode=MEMORY"));
        // Without this, each INSERT would be a transaction of its own and the many small commits
        // would dominate the time.
        db.transaction();
        for (int t = 0; t < 9; ++t) {
            query.exec(QStringLiteral("CREATE TABLE %1(%2)").arg(QLatin1String(tables[t][0]), QLatin1String(tables[t][1])));
            const QVector<QVariantList>& list = *tableRows(rows, t);
            // The column count comes from the first row, so no list may be empty. A table with
            // three columns gives the marks "?,?,?".
            const int columns = list.first().size();
            QStringList marks;
            for (int c = 0; c < columns; ++c)
                marks << QStringLiteral("?");
            QSqlQuery insert(db);
            // Prepared once per table and run again for each row. OR IGNORE skips a row whose key,
            // or whose image content, is already there, instead of failing.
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

// The comparison for the load: reads each cell and keeps it in lists, so the cost of building and
// freeing the values counts as well. Returns the number of cells read.
qint64 bareRead(const QString& path)
{
    qint64 cells = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bare"));
        db.setDatabaseName(path);
        // Read-only, so a missing file is not created as an empty database.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.open();
        Rows rows;
        for (int t = 0; t < 9; ++t) {
            QSqlQuery query(db);
            // Lets the driver drop each row once it has been passed, instead of keeping the whole
            // result for stepping back.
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

// One series in a process of its own, so that no series runs on a heap the
// others left behind: prints "wall-median wall-best cpu-median cpu-best".
int runSeries(const QString& kind, const QString& folder)
{
    // Imports bench.db before any timing, so main() must have exported it already. The result is 1
    // if that import fails and 2 for an unknown kind; series() takes both as failure.
    const QString path = folder + QStringLiteral("/bench.db");
    const QString barePath = folder + QStringLiteral("/bare.db");
    SQLiteCookbookImportExport io;
    Cookbook cookbook;
    if (!io.importCookbook(path, &cookbook))
        return 1;
    Series series;
    qint64 cells = 0;
    if (kind == QLatin1String("save")) {
        const QString target = folder + QStringLiteral("/save.db");
        for (int i = 0; i < runs; ++i)
            series.measure([&] { io.exportCookbook(target, &cookbook); });
    } else if (kind == QLatin1String("bare-write")) {
        // The rows are prepared once and outside the timing, so only the database work is
        // compared. The last run leaves the file that "bare-read" needs.
        Rows rows = rowsOf(cookbook);
        for (int i = 0; i < runs; ++i)
            series.measure([&] { bareWrite(barePath, rows); });
    } else if (kind == QLatin1String("load-warm") || kind == QLatin1String("load-cold")) {
        const bool cold = kind == QLatin1String("load-cold");
        for (int i = 0; i < runs; ++i) {
            // Emptied before the clock starts, so the clearing is not measured. In the warm case
            // the image manager keeps what earlier imports in this process put there.
            if (cold)
                CookbookImageManager::get().clear();
            series.measure([&] {
                // Destroyed at the end of the run, so the time to free the cookbook is part of the
                // figure; the same holds for the copy below.
                Cookbook loaded;
                io.importCookbook(path, &loaded);
            });
        }
    } else if (kind == QLatin1String("bare-read")) {
        for (int i = 0; i < runs; ++i)
            series.measure([&] { cells = bareRead(barePath); });
    } else if (kind == QLatin1String("copy")) {
        for (int i = 0; i < runs; ++i)
            series.measure([&] { Cookbook copied(cookbook); });
    } else {
        return 2;
    }
    // series() in the parent process splits this line at its spaces and expects exactly four
    // numbers, in the order of the fields of Result.
    printf("%f %f %f %f\n", Series::median(series.wall), Series::best(series.wall), Series::median(series.cpu),
           Series::best(series.cpu));
    return 0;
}

// Times in milliseconds. All stay 0 if the series failed or its output could not be split into
// four numbers.
struct Result
{
    double wall = 0, wallBest = 0, cpu = 0, cpuBest = 0;
};

// Starts this same program again with "--series" and waits for it, so the series run one after
// another and do not disturb each other. The wait ends after 600000 ms, which is ten minutes.
Result series(const QString& kind, const QString& folder)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--series"), kind, folder});
    Result result;
    if (!child.waitForFinished(600000) || child.exitCode() != 0) {
        fprintf(stderr, "series %s failed\n", qPrintable(kind));
        return result;
    }
    const QStringList numbers = QString::fromLatin1(child.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
    if (numbers.size() == 4)
        result = {numbers.at(0).toDouble(), numbers.at(1).toDouble(), numbers.at(2).toDouble(), numbers.at(3).toDouble()};
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Tested before the cookbook is built, so a child process goes straight to its series and
    // works on the file its parent wrote.
    if (argc == 4 && QByteArray(argv[1]) == "--series")
        return runSeries(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    QTemporaryDir tmp;
    // Files in a folder given by the caller remain after the run; the temporary one is deleted
    // with its content.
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
    // Each series starts by importing this file, so nothing can be measured if the export fails.
    if (!io.exportCookbook(path, &cookbook)) {
        fprintf(stderr, "export failed\n");
        return 1;
    }
    printf("first save (PNG encoding of new pictures included): %.1f ms\n", first.nsecsElapsed() / 1e6);

    // Drops the pictures registered by fill(), so that the import below starts with an empty cache
    // and the number of decoded pictures describes the import alone.
    CookbookImageManager::get().clear();
    Cookbook reference;
    io.importCookbook(path, &reference);
    const qint64 steps = io.getReadSteps();
    int decoded = 0;
    for (const Recipe* recipe : reference.getAllRecipes())
        decoded += recipe->getImage()->isDecoded() ? 1 : 0;

    // Each series in a process of its own; the bare file is written before
    // it is read.
    const Result save = series(QStringLiteral("save"), folder);
    const Result bareSave = series(QStringLiteral("bare-write"), folder);
    const Result loadWarm = series(QStringLiteral("load-warm"), folder);
    const Result loadCold = series(QStringLiteral("load-cold"), folder);
    const Result bareLoad = series(QStringLiteral("bare-read"), folder);
    const Result copy = series(QStringLiteral("copy"), folder);

    // A ratio above 1 means slower than the bare database work: 300 ms against 200 ms gives 1.50.
    // The first ratio compares the medians, the one in brackets the best runs.
    auto line = [](const char* what, const Result& t, const char* bareWhat, const Result& bare) {
        printf("%-22s %7.1f ms   %s %7.1f ms   ratio %.2f (best runs %.2f)   processor time ratio %.2f (best %.2f)\n",
               what, t.wall, bareWhat, bare.wall, t.wall / bare.wall, t.wallBest / bare.wallBest, t.cpu / bare.cpu,
               t.cpuBest / bare.cpuBest);
    };
    printf("file size: %lld bytes (bare: %lld bytes)\n", QFileInfo(path).size(),
           QFileInfo(folder + QStringLiteral("/bare.db")).size());
    line("save:", save, "bare write", bareSave);
    // Both loads are set against the same bare read, so their difference shows what the cached
    // pictures save.
    line("load, pictures cached:", loadWarm, "bare read ", bareLoad);
    line("load, empty cache:", loadCold, "bare read ", bareLoad);
    printf("deep copy:             %7.1f ms   (processor time %.1f ms)\n", copy.wall, copy.cpu);
    printf("one read: %lld SQLite steps (bound %lld), %d of %d recipe pictures decoded\n", steps,
           SqliteWorkLimit::defaultSteps, decoded, reference.getAllRecipes().size());
    printf("(median of %d runs, each series in a process of its own)\n", runs);
    return 0;
}
