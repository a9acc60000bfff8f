#pragma once

// Reads and writes the native SQLite cookbook file: eleven tables written in
// one transaction into "<path>.tmp" and renamed over the file on success.

#include "cookbook/CookbookImportExport.h"
#include "cookbook/SqliteWorkLimit.h"

#include <QHash>
#include <QSet>
#include <QSharedPointer>
#include <QSqlDatabase>
#include <QStringList>
#include <QVector>

#include <memory>

class Cookbook;
class ProductGroup;
class Recipe;
class RecipeImage;
class QSqlQuery;
class Step;

class SQLiteCookbookImportExport : public CookbookImportExport
{
public:
    SQLiteCookbookImportExport();
    ~SQLiteCookbookImportExport() override;

    // Loads into a private cookbook and hands the content over only when the
    // whole file was read; on false the given cookbook is unchanged. Only
    // plain tables are read, up to the model's limits, and the work SQLite
    // may do for one read is bounded (SqliteWorkLimit).
    bool importCookbook(const QString& path, Cookbook* cookbook) override;
    // On false the file at the path is unchanged. A row the file refuses (a
    // key written twice) is left out with one line on standard error, and
    // the rest is saved.
    bool exportCookbook(const QString& path, Cookbook* cookbook) override;

    // Whether every step and preheat has an algorithm the file can store;
    // a cookbook where one has not cannot be written at all.
    static bool canStore(const Cookbook& cookbook);

    // What the last call could not read or write, one line each.
    QStringList getProblems() const { return m_problems; }
    // The work SQLite did for the last import, in steps of its virtual
    // machine (SqliteWorkLimit).
    qint64 getReadSteps() const { return m_limit.used(); }

protected:
    // Stored algorithm codes (0 Steam ... 6 Plate) to and from the
    // CookingEnums::Algo numbers; throw std::invalid_argument otherwise.
    int getOldAlgo(int algo) const;
    int getNewAlgo(int code) const;

    bool openDB(const QString& path, bool readOnly = false);
    void closeDB();
    bool hasQ8Info();
    // The eleven names of the format, where present, are plain tables.
    bool hasOnlyPlainTables();

    void createTables();
    void saveCookbook(const Cookbook* cookbook);
    void saveVersion(const Cookbook* cookbook);
    void saveRecipes(const Cookbook* cookbook);
    void saveRecipeSteps(const Recipe* recipe);
    void saveStepMessage(const Step* step);
    void saveRecipeAutoStart(const Recipe* recipe);
    // Returns the id under which the picture is stored: its own, or that of
    // a picture with the same bytes stored before.
    QString saveRecipeImage(const Recipe* recipe);
    QString saveImage(const QSharedPointer<RecipeImage>& image);
    void saveRecipePreheat(const Recipe* recipe);
    void saveProductGroups(const Cookbook* cookbook);
    void saveRecipesOfGroup(const ProductGroup* group);
    void saveModelIds(const Cookbook* cookbook);

    void loadCookbook(Cookbook* cookbook);
    void loadRecipeSteps(Recipe* recipe);
    void loadStepMessage(Step* step, const QString& id);
    void loadRecipeAutostart(Recipe* recipe, const QString& id);
    void loadRecipeImage(Recipe* recipe, const QString& id);
    void loadProductGroupImage(ProductGroup* group, const QString& id);
    QSharedPointer<RecipeImage> loadImage(const QString& id);
    void loadRecipePreheat(Recipe* recipe, const QString& id);
    void loadProductGroups(Cookbook* cookbook);
    void loadRecipesOfGroup(ProductGroup* group, Cookbook* cookbook);
    void loadModelIds(Cookbook* cookbook);

    void addProblem(const QString& text);

private:
    struct RecipeRow {
        QString id;
        QString preheatId;
        QString name;
        QString imageId;
        QString autoStartId;
        int type = 0;
        int ovenSize = 0;
        int extraFunctions = 0;
    };
    struct GroupRow {
        QString id;
        QString imageId;
        QString name;
    };
    // Where a step or group entry goes among those of its recipe or group.
    struct Place {
        int rank = 0;      // NULL, number, anything else
        double value = 0;
        int sequence = 0;  // the row's place in the file
        bool operator<(const Place& other) const
        {
            if (rank != other.rank)
                return rank < other.rank;
            if (value != other.value)
                return value < other.value;
            return sequence < other.sequence;
        }
    };
    struct StepRow {
        Place place;
        QString id;
        QString messageId;
        int algoCode = 0;
        int temperature = 0;
        int time = 0;
        int ctc = 0;
        int humidification = 0;
        int fanSpeed = 0;
        int extras = 0;
        int addMoisture = 0;
    };
    struct MessageRow {
        QString text;
        int action = 0;
        bool found = false;
    };
    struct AutoStartRow {
        QString time;
        int day = 0;
        bool found = false;
    };
    struct PreheatRow {
        int algoCode = -1;
        int holdingTime = 0;
        int temperature = 0;
        int tolerance = 0;
        bool found = false;
    };
    struct EntryRow {
        Place place;
        Recipe* recipe = nullptr;
        int trays = 0;
        int usergroup = 0;
    };

    struct Writers; // the insert statements of one save, prepared once

    static Place placeOf(const QVariant& position, int sequence);

    // Runs a prepared insert: false when the file's keys refuse the row,
    // which is then left out; any other failure aborts the save.
    bool execInsert(QSqlQuery& query, const char* what);
    // What the recipes and groups read refer to: one pass over each table,
    // keeping in memory only those rows.
    void readSteps();
    void readMessages();
    void readAutoStarts();
    void readPreheats();
    void readEntries();
    // The prepared lookup by id of a table (the pictures, which are read
    // only when not cached), made on first use.
    QSqlQuery& lookup(std::unique_ptr<QSqlQuery>& query, const QString& table, const QStringList& columns);
    // Column reference for a query, or NULL when the file lacks the column.
    QString column(const QString& table, const QString& name);
    bool hasTable(const QString& table, bool required = true);
    void resetCallState();

    QSqlDatabase m_db;
    SqliteWorkLimit m_limit;
    QStringList m_problems;
    std::unique_ptr<Writers> m_writers;

    // State of one call.
    QString m_path;
    int m_odd = 0;              // values read as 0 that were no integers
    int m_reportedProblems = 0; // problems already on standard error
    std::unique_ptr<QSqlQuery> m_imageQuery;
    QHash<QString, QSet<QString> > m_columns;   // lower-case table -> columns
    QHash<QString, QString> m_storedImageIds;     // picture id -> id of its row
    QHash<QByteArray, QString> m_savedImageBytes; // PNG bytes -> id of its row
    QSet<QString> m_savedMessageIds;
    QSet<QString> m_savedAutoStartIds;
    QSet<QString> m_savedPreheatIds;
    QSet<QString> m_savedStepIds;
    QHash<QString, QVector<StepRow> > m_stepsByRecipe;
    QHash<QString, int> m_stepsBeyond;
    QHash<QString, MessageRow> m_messages;
    QHash<QString, AutoStartRow> m_autoStarts;
    QHash<QString, PreheatRow> m_preheats;
    QHash<QString, QVector<EntryRow> > m_entriesByGroup;
    QHash<QString, int> m_entriesMissing;
    QHash<QString, int> m_entriesBeyond;
    QHash<QString, Recipe*> m_recipesById;
};
