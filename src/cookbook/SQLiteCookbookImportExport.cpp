/*
 * Writes a cookbook to an SQLite file and reads one back. The export fills a temporary database
 * inside one transaction and renames it over the target; the import opens the file read-only,
 * checks its tables, collects rows in maps keyed by id, builds a private cookbook from them and
 * then hands that over. The maps and sets are members shared by the steps of one call and emptied
 * by resetCallState(), so an object serves one call at a time. On import the order matters:
 * recipes name the steps, steps name the messages, and groups and model ids need the finished
 * recipes.
 */
#include "cookbook/SQLiteCookbookImportExport.h"

#include "cookbook/Cookbook.h"
#include "cookbook/CookbookImageManager.h"
#include "cookbook/UUIDGenerator.h"
#include "core/Filesystem.h"
#include "cooking/CookingEnums.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>
#include <stdexcept>

namespace {

// A write that failed: the save is abandoned and rolled back.
struct SaveAborted : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// The UNIQUE on Image.image is why saveImage() looks for equal bytes before it inserts. The export
// does not switch on foreign_keys, which SQLite leaves off by default, so a recipe may carry an
// empty id_image or id_preheat that names no row.
const QString createStatements[] = {
    QStringLiteral("CREATE TABLE IF NOT EXISTS CbInfo(id_info TEXT, versionnumber TEXT, CONSTRAINT PK_CbInfo PRIMARY KEY (id_info))"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS Info(id_info TEXT, versionnumber TEXT, CONSTRAINT PK_CbInfo PRIMARY KEY (id_info))"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS AutomaticRecipeStart(id_automaticRecipeStart TEXT, day INTEGER, time TEXT, CONSTRAINT PK_AutomaticRecipeStart PRIMARY KEY (id_automaticRecipeStart))"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS Image(id_image TEXT, name TEXT, type INTEGER, image BLOB, CONSTRAINT PK_Icon PRIMARY KEY (id_image), UNIQUE (image))"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS Message(id_message TEXT, text TEXT, action INTEGER, CONSTRAINT PK_Message PRIMARY KEY (id_message))"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS ProductGroup(id_productgroup TEXT, id_image TEXT, name TEXT, position INTEGER, CONSTRAINT PK_ProductGroup PRIMARY KEY (id_productgroup),            CONSTRAINT FK_ProductGroup_Icon FOREIGN KEY (id_image) REFERENCES Image(id_image))"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS ProductGroupEntry(id_recipe TEXT, id_productGroup TEXT, trays INTEGER, position INTEGER, usergroup INTEGER, CONSTRAINT FK_ProductGroupEntry_ProductGroup            FOREIGN KEY (id_productGroup) REFERENCES ProductGroup(id_productgroup), CONSTRAINT FK_ProductGroupEntry_Recipe FOREIGN KEY (id_recipe) REFERENCES Recipe(id_recipe))"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS Recipe(id_recipe TEXT, id_preheat TEXT, id_automaticstart TEXT, id_image TEXT, name TEXT,            recipetype INTEGER, ovensize INTEGER, extrafunctions INTEGER, CONSTRAINT PK_Recipe PRIMARY KEY (id_recipe),            CONSTRAINT FK_Recipe_AutomaticRecipeStart FOREIGN KEY (id_automaticstart) REFERENCES AutomaticRecipeStart(id_automaticRecipeStart),            CONSTRAINT FK_Recipe_Icon FOREIGN KEY (id_image) REFERENCES Image(id_image),            CONSTRAINT FK_Recipe_Preheat FOREIGN KEY (id_preheat) REFERENCES Preheat(id_preheat))"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS Steps(id_step TEXT, id_recipe TEXT, id_message TEXT, cookingalgorithm INTEGER, temperature INTEGER, time INTEGER, coretemperature INTEGER,            humidificationsettings INTEGER, fanspeed INTEGER, extras INTEGER, extrasAvail INTEGER, addmoisture INTEGER, climateControl INTEGER, position INTEGER, CONSTRAINT PK_Steps PRIMARY KEY (id_step))"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS Preheat(id_preheat TEXT, cookingalgorithm INTEGER, holdingtime INTEGER, temperature INTEGER, tolerance INTEGER, CONSTRAINT PK_Preheat PRIMARY KEY (id_preheat))"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS ModelId(id TEXT, id_recipe TEXT, CONSTRAINT PK_ModelId PRIMARY KEY (id),                            CONSTRAINT FK_Recipe FOREIGN KEY (id_recipe) REFERENCES Recipe(id_recipe))"),
};

// The placeholder names here and in insertStep are the ones that saveRecipes() and
// saveRecipeSteps() bind, so both sides change together. The recipe type is bound as :type
// although its column is recipetype.
const QString insertRecipe = QStringLiteral("insert into Recipe(id_recipe,id_preheat,id_automaticstart,id_image,name,recipetype,ovensize,extrafunctions)                             VALUES (:id_recipe, :id_preheat, :id_automaticstart, :id_image, :name, :type, :ovensize, :extrafunctions)");
// extrasAvail has no placeholder and is written as 0 in every row.
const QString insertStep = QStringLiteral("insert into Steps(id_step, id_recipe, id_message, cookingalgorithm, temperature, time, coretemperature,                           humidificationsettings, fanspeed, extras, extrasAvail, addmoisture, climateControl, position)                           VALUES (:id_step, :id_recipe, :id_message, :algo, :temperature, :time, :ctc,                           :humidificationsettings, :fanspeed, :extras, 0, :addmoisture, :climateControl, :position)");

std::atomic<int> connectionCounter{0};

// Id columns end at the first NUL character.
QString idText(const QVariant& value)
{
    // "ab", NUL, "cd" gives "ab". SQL NULL gives an empty text, so a missing id and an empty one
    // look the same to the code that loads.
    QString text = value.toString();
    const int nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

} // namespace

// One prepared statement per table, bound afresh for each row. They belong to the connection they
// were made with, so the object must go before that connection is closed. A statement that cannot
// be prepared throws out of the constructor, and exportCookbook() rolls back.
struct SQLiteCookbookImportExport::Writers
{
    explicit Writers(const QSqlDatabase& db)
        : recipe(db), step(db), message(db), autoStart(db), image(db), preheat(db), group(db), entry(db), modelId(db)
    {
        // SQLite checks table and column names while preparing, so createTables() has to run
        // before this. The chain stops at the first statement that fails.
        const bool ok = recipe.prepare(insertRecipe) && step.prepare(insertStep)
            && message.prepare(QStringLiteral("insert into message(id_message, text, action) values(:id, :text, :action)"))
            && autoStart.prepare(QStringLiteral("insert into AutomaticRecipeStart(id_automaticRecipeStart, day, time) values(:id, :day, :time)"))
            && image.prepare(QStringLiteral("insert into Image(id_image, name, type, image) values(:id, :name, :type, :blob)"))
            && preheat.prepare(QStringLiteral("insert into Preheat(id_preheat, cookingalgorithm, holdingtime, temperature, tolerance) values(:id, :algo, :time, :temp, :tolerance)"))
            && group.prepare(QStringLiteral("insert into ProductGroup(id_productgroup, id_image, name, position) values(:id, :img, :name, :position )"))
            && entry.prepare(QStringLiteral("insert into ProductGroupEntry(id_recipe, id_productgroup, trays, position, usergroup) values(:rid, :gid, :trays, :position, :user)"))
            && modelId.prepare(QStringLiteral("insert into ModelId(id, id_recipe) values (:id, :id_recipe)"));
        if (!ok)
            throw SaveAborted("the insert statements could not be prepared");
    }

    QSqlQuery recipe, step, message, autoStart, image, preheat, group, entry, modelId;
};

SQLiteCookbookImportExport::SQLiteCookbookImportExport() = default;

SQLiteCookbookImportExport::~SQLiteCookbookImportExport()
{
    // The statements go before the connection they use. An object that opened no file, or has
    // closed it, holds an invalid m_db and has nothing to close.
    m_writers.reset();
    if (m_db.isValid())
        closeDB();
}

void SQLiteCookbookImportExport::addProblem(const QString& text)
{
    m_problems.append(text);
}

// Run at the start of each export and import, and again after an import has read its file. Columns
// left in m_columns from another file would make column() name ones that this file lacks. The
// connection, the writers and the picture query are not touched here.
void SQLiteCookbookImportExport::resetCallState()
{
    m_problems.clear();
    m_columns.clear();
    m_storedImageIds.clear();
    m_savedImageBytes.clear();
    m_savedMessageIds.clear();
    m_savedAutoStartIds.clear();
    m_savedPreheatIds.clear();
    m_savedStepIds.clear();
    m_stepsByRecipe.clear();
    m_stepsBeyond.clear();
    m_messages.clear();
    m_autoStarts.clear();
    m_preheats.clear();
    m_entriesByGroup.clear();
    m_entriesMissing.clear();
    m_entriesBeyond.clear();
    m_recipesById.clear();
    m_path.clear();
    m_odd = 0;
    m_reportedProblems = 0;
}

// The inverse of getNewAlgo(): both switches must list the same pairs, or a saved cookbook would
// come back with other algorithms. A value without a code throws, which makes exportCookbook()
// abandon the save and canStore() answer false.
int SQLiteCookbookImportExport::getOldAlgo(int algo) const
{
    switch (algo) {
    case CookingEnums::Steam: return 0;
    case CookingEnums::Combi: return 1;
    case CookingEnums::Convection: return 2;
    case CookingEnums::Smoke: return 3;
    case CookingEnums::ALaCarte: return 4;
    case CookingEnums::Banquet: return 5;
    case CookingEnums::Plate: return 6;
    default: throw std::invalid_argument("invalid algo provided!");
    }
}

// A code outside 0 to 6 throws and fails the import. The readers pass -1 for a NULL code, which
// ends up here too.
int SQLiteCookbookImportExport::getNewAlgo(int code) const
{
    switch (code) {
    case 0: return CookingEnums::Steam;
    case 1: return CookingEnums::Combi;
    case 2: return CookingEnums::Convection;
    case 3: return CookingEnums::Smoke;
    case 4: return CookingEnums::ALaCarte;
    case 5: return CookingEnums::Banquet;
    case 6: return CookingEnums::Plate;
    default: throw std::invalid_argument("invalid algo provided!");
    }
}

// A dry run of the algorithm conversion for steps and preheats, the same calls that would throw in
// the middle of a save. It opens no file, so true says nothing about the disk or the database.
bool SQLiteCookbookImportExport::canStore(const Cookbook& cookbook)
{
    const SQLiteCookbookImportExport codes;
    try {
        for (const Recipe* recipe : cookbook.getAllRecipes()) {
            for (const auto& step : recipe->getAllSteps())
                codes.getOldAlgo(step->getAlgo());
            if (recipe->hasPreheat())
                codes.getOldAlgo(recipe->getPreheat()->getAlgo());
        }
    } catch (const std::invalid_argument&) {
        return false;
    }
    return true;
}

bool SQLiteCookbookImportExport::openDB(const QString& path, bool readOnly)
{
    // The connection is named after the path; the counter keeps two calls
    // on different threads from ever sharing a connection name.
    const QString name = path + QLatin1Char('#') + QString::number(++connectionCounter);
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    m_db.setHostName(QStringLiteral("localhost"));
    m_db.setDatabaseName(path);
    if (readOnly)
        m_db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    // A failed open still leaves the connection registered under its name, so both callers go on
    // to closeDB() in that case as well.
    return m_db.open();
}

void SQLiteCookbookImportExport::closeDB()
{
    // The query and the limit let go of the connection before it closes. m_writers is not handled
    // here: callers reset it first.
    m_imageQuery.reset();
    m_limit.detach();
    const QString name = m_db.connectionName();
    m_db.close();
    // removeDatabase() expects that no QSqlDatabase object refers to the connection any more, so
    // the member is emptied before the name is removed. The name is read beforehand because the
    // empty object no longer has it.
    m_db = QSqlDatabase();
    if (!name.isEmpty())
        QSqlDatabase::removeDatabase(name);
}

bool SQLiteCookbookImportExport::hasQ8Info()
{
    QSqlQuery query(m_db);
    // Only whether the statement runs counts: a CbInfo table without rows passes, and the version
    // then stays unset in loadCookbook().
    return query.exec(QStringLiteral("SELECT versionnumber FROM CbInfo"));
}

// ---------------------------------------------------------------- export

bool SQLiteCookbookImportExport::exportCookbook(const QString& path, Cookbook* cookbook)
{
    resetCallState();
    if (!cookbook)
        return false;
    m_path = path;
    // Written beside the file and renamed over it only when complete, so a
    // failure at any point leaves the previous file as it was.
    const QString tmp = path + QStringLiteral(".tmp");
    // A leftover from a save that was cut short would keep its rows, since the tables are created
    // with IF NOT EXISTS. SQLite could also apply an old journal to the new file.
    QFile::remove(tmp);
    QFile::remove(tmp + QStringLiteral("-journal"));

    bool ok = false;
    if (!openDB(tmp)) {
        addProblem(QStringLiteral("Cannot create %1: %2").arg(tmp, m_db.lastError().text()));
    } else {
        QSqlQuery pragma(m_db);
        // The temporary file is synchronised once, before the rename.
        pragma.exec(QStringLiteral("PRAGMA synchronous=OFF"));
        pragma.exec(QStringLiteral("PRAGMA journal_mode=MEMORY"));
        pragma.finish();
        if (!m_db.transaction()) {
            addProblem(QStringLiteral("Cannot begin a transaction: %1").arg(m_db.lastError().text()));
        } else {
            try {
                // Called on the caller's own cookbook, not on a copy, and before saveRecipes() and
                // saveProductGroups() ask for pictures.
                cookbook->fixDefaultImages();
                saveCookbook(cookbook);
                // The prepared statements end before the commit. The second reset further down
                // serves the paths that left through an exception and does nothing after this one.
                m_writers.reset();
                ok = m_db.commit();
                if (!ok)
                    addProblem(QStringLiteral("Cannot commit: %1").arg(m_db.lastError().text()));
            } catch (const std::exception& e) {
                addProblem(QString::fromUtf8(e.what()));
            } catch (...) {
                addProblem(QStringLiteral("Unknown failure while saving"));
            }
            m_writers.reset();
            if (!ok)
                m_db.rollback();
        }
    }
    closeDB();

    // Renamed only after closeDB(), when the database no longer holds the file open. If the rename
    // fails, the temporary file is removed and the old target stays.
    if (ok && !Filesystem::rename(tmp, path)) {
        addProblem(QStringLiteral("Cannot replace %1").arg(path));
        ok = false;
    }
    if (!ok) {
        QFile::remove(tmp);
        // execInsert() has already printed the rows it left out, and these stand first in the list
        // because other problems end the save. With two rows left out and a failed commit the list
        // has 3 texts, the loop starts at 2 and prints just the commit.
        for (int i = m_reportedProblems; i < m_problems.size(); ++i)
            fprintf(stderr, "cookbook save %s: %s\n", qPrintable(path), qPrintable(m_problems.at(i)));
    }
    return ok;
}

// True when the row was written, false when a constraint refused it; other errors throw. A save
// with rows left out can still succeed, so callers that write dependent rows must look at the
// result.
bool SQLiteCookbookImportExport::execInsert(QSqlQuery& query, const char* what)
{
    if (query.exec())
        return true;
    // SQLite may report an extended code whose low byte is the basic one: 2067, a broken UNIQUE,
    // is 0x813, and its low byte 0x13 is 19, SQLITE_CONSTRAINT. Such a failure undoes just the one
    // statement, so the transaction can go on.
    const QSqlError error = query.lastError();
    // A row the file's keys refuse (two recipes whose ids became equal, for
    // instance) is left out and the rest is saved; anything else means the
    // file cannot be written and the save is abandoned.
    if ((error.nativeErrorCode().toInt() & 0xff) != SQLITE_CONSTRAINT)
        throw SaveAborted(QStringLiteral("Cannot write %1: %2").arg(QLatin1String(what), error.text()).toStdString());
    const QString problem = QStringLiteral("%1 left out: %2").arg(QLatin1String(what), error.text());
    addProblem(problem);
    fprintf(stderr, "cookbook save %s: %s\n", qPrintable(m_path), qPrintable(problem));
    ++m_reportedProblems;
    return false;
}

void SQLiteCookbookImportExport::createTables()
{
    QSqlQuery query(m_db);
    // Some tables refer to others created later in the list, as ProductGroupEntry does to Recipe.
    // SQLite does not check that when it creates a table, so the order of the list is free.
    for (const QString& statement : createStatements) {
        if (!query.exec(statement))
            throw SaveAborted(QStringLiteral("Cannot create the tables: %1").arg(query.lastError().text()).toStdString());
    }
}

void SQLiteCookbookImportExport::saveCookbook(const Cookbook* cookbook)
{
    createTables();
    // Needs the tables from the line before. The objects that save rows use these statements until
    // exportCookbook() resets them.
    m_writers.reset(new Writers(m_db));
    saveVersion(cookbook);
    saveRecipes(cookbook);
    saveProductGroups(cookbook);
    saveModelIds(cookbook);
}

void SQLiteCookbookImportExport::saveVersion(const Cookbook* cookbook)
{
    QString version = cookbook->getVersion();
    // A cookbook without a version, or with "0.1", is written with the default for new cookbooks.
    // The cookbook in memory keeps what it has.
    if (version.isEmpty() || version == QLatin1String("0.1"))
        version = Cookbook::defaultVersionForNewCookbooks;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("insert into CbInfo(id_info, versionnumber) VALUES (:info, :versionnumber)"));
    query.bindValue(QStringLiteral(":info"), Cookbook::versionID);
    query.bindValue(QStringLiteral(":versionnumber"), version);
    execInsert(query, "the version");
}

void SQLiteCookbookImportExport::saveRecipes(const Cookbook* cookbook)
{
    // The statement keeps its bound values from one recipe to the next. A placeholder that is not
    // bound in a turn would carry the previous recipe's value, hence the else branches that bind
    // an empty text.
    QSqlQuery& query = m_writers->recipe;
    for (const Recipe* recipe : cookbook->getAllRecipes()) {
        query.bindValue(QStringLiteral(":id_recipe"), recipe->getID());
        query.bindValue(QStringLiteral(":name"), recipe->getName());
        query.bindValue(QStringLiteral(":type"), recipe->getType());
        query.bindValue(QStringLiteral(":ovensize"), recipe->getOvenSize());
        query.bindValue(QStringLiteral(":extrafunctions"), recipe->getExtraFunctions());
        if (recipe->hasAutoStart()) {
            // The automatic start, the picture and the preheat are written before the recipe row.
            // They stay in the file even if the recipe itself is then left out.
            saveRecipeAutoStart(recipe);
            query.bindValue(QStringLiteral(":id_automaticstart"), recipe->getAutoStart()->getID());
        } else {
            query.bindValue(QStringLiteral(":id_automaticstart"), QStringLiteral(""));
        }
        // A recipe without a picture gets an empty text, one whose picture could not be stored
        // gets NULL from the null string. idText() makes both empty on import.
        query.bindValue(QStringLiteral(":id_image"), recipe->hasImage() ? saveRecipeImage(recipe) : QStringLiteral(""));
        if (recipe->hasPreheat()) {
            saveRecipePreheat(recipe);
            query.bindValue(QStringLiteral(":id_preheat"), recipe->getPreheat()->getID());
        } else {
            query.bindValue(QStringLiteral(":id_preheat"), QStringLiteral(""));
        }
        // The steps of a recipe left out would join the recipe whose id it
        // shares.
        if (execInsert(query, "a recipe"))
            saveRecipeSteps(recipe);
    }
}

void SQLiteCookbookImportExport::saveRecipeSteps(const Recipe* recipe)
{
    QSqlQuery& query = m_writers->step;
    // Positions count from 1 within each recipe and carry the order of the steps, which the import
    // restores from them and not from the order of the rows.
    int position = 1;
    for (const auto& step : recipe->getAllSteps()) {
        // Step ids are referred to by nothing else; one that is missing or
        // already written gets a fresh id instead of failing the save.
        QString id = step->getID();
        if (id.isEmpty() || m_savedStepIds.contains(id))
            id = UUIDGenerator::create();
        // Recorded before the insert, so that a later step with the same id, in this recipe or
        // another, gets a fresh one. The step object keeps its own id; the new one exists only in
        // the file.
        m_savedStepIds.insert(id);
        query.bindValue(QStringLiteral(":id_step"), id);
        query.bindValue(QStringLiteral(":id_recipe"), recipe->getID());
        // A null string would be stored as NULL; this keeps the column an empty text for a step
        // without a message.
        query.bindValue(QStringLiteral(":id_message"), step->getMessageID().isNull() ? QStringLiteral("") : step->getMessageID());
        // Throws for an algorithm without a code. That abandons the whole save, not just this
        // step.
        query.bindValue(QStringLiteral(":algo"), getOldAlgo(step->getAlgo()));
        query.bindValue(QStringLiteral(":temperature"), step->getTemperature());
        query.bindValue(QStringLiteral(":time"), step->getTime());
        query.bindValue(QStringLiteral(":ctc"), step->getCTC());
        query.bindValue(QStringLiteral(":humidificationsettings"), step->getHumidificationSettings());
        query.bindValue(QStringLiteral(":fanspeed"), step->getFanSpeed());
        query.bindValue(QStringLiteral(":extras"), step->getExtras());
        query.bindValue(QStringLiteral(":addmoisture"), step->getAddMoisture());
        query.bindValue(QStringLiteral(":climateControl"), 0);
        // Counts on even when the step is left out. A gap in the numbers does no harm, because the
        // import compares positions and does not expect them to follow closely.
        query.bindValue(QStringLiteral(":position"), position++);
        execInsert(query, "a step");
        if (!step->getMessageID().isEmpty())
            saveStepMessage(step.data());
    }
}

void SQLiteCookbookImportExport::saveStepMessage(const Step* step)
{
    // Steps may share a message; it is written once.
    if (m_savedMessageIds.contains(step->getMessageID()))
        return;
    // Marked before writing, so a message the file refuses is not tried again for the next step.
    // When steps with one id hold different texts, the first one saved is what the file gets.
    m_savedMessageIds.insert(step->getMessageID());
    QSqlQuery& query = m_writers->message;
    query.bindValue(QStringLiteral(":id"), step->getMessageID());
    query.bindValue(QStringLiteral(":text"), step->getMessage());
    query.bindValue(QStringLiteral(":action"), step->getMessageAction());
    execInsert(query, "a message");
}

void SQLiteCookbookImportExport::saveRecipeAutoStart(const Recipe* recipe)
{
    const AutoStart* autoStart = recipe->getAutoStart();
    // Recipes with the same automatic start id share one row, and the first recipe's values are
    // the ones written.
    if (m_savedAutoStartIds.contains(autoStart->getID()))
        return;
    m_savedAutoStartIds.insert(autoStart->getID());
    QSqlQuery& query = m_writers->autoStart;
    query.bindValue(QStringLiteral(":id"), autoStart->getID());
    query.bindValue(QStringLiteral(":day"), autoStart->getDay());
    query.bindValue(QStringLiteral(":time"), autoStart->getTime());
    execInsert(query, "an automatic start");
}

QString SQLiteCookbookImportExport::saveRecipeImage(const Recipe* recipe)
{
    return saveImage(recipe->getImage());
}

// Returns the id under which the picture stands in the file, or a null string if it is not there.
// Recipes and product groups both come through here, so a picture used by both is written once.
QString SQLiteCookbookImportExport::saveImage(const QSharedPointer<RecipeImage>& image)
{
    if (!image)
        return QString();
    const QString id = image->getID();
    // Pictures are told apart by id: the second holder of an id gets the first answer, also when
    // that was "not stored", and nothing is encoded again.
    const auto stored = m_storedImageIds.constFind(id);
    if (stored != m_storedImageIds.cend())
        return stored.value();
    // The bytes are unique in the table: a picture identical to one written
    // under another id is referred to by that id instead of being lost.
    const QByteArray bytes = image->getRawImageData();
    if (bytes.isEmpty()) {
        // A picture that cannot be decoded is not stored; the recipe or
        // group then gets the default picture when the file is read.
        m_storedImageIds.insert(id, QString());
        return QString();
    }
    // Suppose A is written and B has the same bytes. B then maps to A, no row is added, and every
    // later holder of B is answered from m_storedImageIds with A.
    const auto same = m_savedImageBytes.constFind(bytes);
    if (same != m_savedImageBytes.cend()) {
        m_storedImageIds.insert(id, same.value());
        return same.value();
    }
    QSqlQuery& query = m_writers->image;
    query.bindValue(QStringLiteral(":id"), id);
    query.bindValue(QStringLiteral(":name"), image->getName());
    query.bindValue(QStringLiteral(":type"), image->getType());
    query.bindValue(QStringLiteral(":blob"), bytes);
    // The null string is remembered as well, so other holders of this picture do not run into the
    // same refusal and report it again.
    if (!execInsert(query, "a picture")) {
        m_storedImageIds.insert(id, QString());
        return QString();
    }
    // The bytes are recorded only after the row was written; otherwise an equal picture could be
    // pointed at an id the file does not have.
    m_storedImageIds.insert(id, id);
    m_savedImageBytes.insert(bytes, id);
    return id;
}

void SQLiteCookbookImportExport::saveRecipePreheat(const Recipe* recipe)
{
    const RecipePreheat* preheat = recipe->getPreheat();
    // One row per id, as with the automatic starts. The algorithm is converted below and throws if
    // it has no code.
    if (m_savedPreheatIds.contains(preheat->getID()))
        return;
    m_savedPreheatIds.insert(preheat->getID());
    QSqlQuery& query = m_writers->preheat;
    query.bindValue(QStringLiteral(":id"), preheat->getID());
    query.bindValue(QStringLiteral(":algo"), getOldAlgo(preheat->getAlgo()));
    query.bindValue(QStringLiteral(":time"), preheat->getHoldingTime());
    query.bindValue(QStringLiteral(":temp"), preheat->getTemperature());
    query.bindValue(QStringLiteral(":tolerance"), preheat->getTolerance());
    execInsert(query, "a preheat");
}

void SQLiteCookbookImportExport::saveProductGroups(const Cookbook* cookbook)
{
    QSqlQuery& query = m_writers->group;
    // The position follows the order of the groups in the cookbook, and loadProductGroups() sorts
    // by it.
    int position = 1;
    for (const ProductGroup* group : cookbook->getAllProductGroups()) {
        query.bindValue(QStringLiteral(":id"), group->getID());
        query.bindValue(QStringLiteral(":name"), group->getName());
        query.bindValue(QStringLiteral(":position"), position++);
        // The null variant writes NULL for a group without a picture, where a recipe gets an empty
        // text. Both read as an empty id.
        if (group->hasImage())
            query.bindValue(QStringLiteral(":img"), saveImage(group->getImage()));
        else
            query.bindValue(QStringLiteral(":img"), QVariant(QVariant::String));
        // The entries of a group left out would join the group whose id it
        // shares.
        if (execInsert(query, "a product group"))
            saveRecipesOfGroup(group);
    }
}

void SQLiteCookbookImportExport::saveRecipesOfGroup(const ProductGroup* group)
{
    QSqlQuery& query = m_writers->entry;
    int position = 1;
    for (const ProductGroup::Entry* entry : group->getAllEntries()) {
        // An entry without a recipe is written with an empty id. On import readEntries() counts it
        // as missing, unless a recipe with an empty id exists.
        query.bindValue(QStringLiteral(":rid"), entry->getRecipe() ? entry->getRecipe()->getID() : QStringLiteral(""));
        query.bindValue(QStringLiteral(":gid"), group->getID());
        query.bindValue(QStringLiteral(":trays"), entry->getTrays());
        query.bindValue(QStringLiteral(":position"), position++);
        query.bindValue(QStringLiteral(":user"), entry->getUsergroup());
        execInsert(query, "a group entry");
    }
}

void SQLiteCookbookImportExport::saveModelIds(const Cookbook* cookbook)
{
    QSqlQuery& query = m_writers->modelId;
    const QMap<QString, Recipe*>& ids = cookbook->getModelIds();
    // A model id without a recipe is kept with an empty recipe id, so that loadModelIds() can add
    // it again without one.
    for (auto it = ids.cbegin(); it != ids.cend(); ++it) {
        query.bindValue(QStringLiteral(":id"), it.key());
        query.bindValue(QStringLiteral(":id_recipe"), it.value() ? it.value()->getID() : QStringLiteral(""));
        execInsert(query, "a model id");
    }
}

// ---------------------------------------------------------------- import

namespace {

// The names of the format; a file may use them only for plain tables.
const char* const formatTables[] = {"cbinfo", "info", "automaticrecipestart", "image", "message", "productgroup",
                                    "productgroupentry", "recipe", "steps", "preheat", "modelid"};

// INTEGER columns: NULL, text and values beyond int read as 0.
int intValue(const QVariant& value, int* odd)
{
    // NULL is an ordinary way to say nothing and is not counted as odd.
    if (value.isNull())
        return 0;
    bool ok = false;
    qlonglong number = 0;
    switch (value.type()) {
    case QVariant::Int:
    case QVariant::UInt:
    case QVariant::LongLong:
    case QVariant::ULongLong:
    case QVariant::Double:
        number = value.toLongLong(&ok);
        break;
    case QVariant::String:
        // Text that spells an integer is taken as that number: " 12 " reads as 12. "abc" and
        // "3000000000" both give 0 and count as odd, the second because it is above INT_MAX,
        // 2147483647.
        number = value.toString().trimmed().toLongLong(&ok);
        break;
    default:
        break;
    }
    // Only counted here. loadCookbook() reports the total in one line, so a file with thousands of
    // such values does not produce thousands of problems.
    if (!ok || number < INT_MIN || number > INT_MAX) {
        ++*odd;
        return 0;
    }
    return int(number);
}

// A query that fails on a table the file has means a damaged file: the
// import fails rather than deliver part of the cookbook.
void execRead(QSqlQuery& query, const QString& sql, const char* what)
{
    if (!query.exec(sql))
        throw std::runtime_error(QStringLiteral("The %1 could not be read: %2").arg(QLatin1String(what), query.lastError().text()).toStdString());
}

void execRead(QSqlQuery& query, const char* what)
{
    // For a statement that is prepared and bound already, such as the one lookup() returns.
    if (!query.exec())
        throw std::runtime_error(QStringLiteral("The %1 could not be read: %2").arg(QLatin1String(what), query.lastError().text()).toStdString());
}

// Stepping through rows stops early on a damaged page (or when the reading
// takes too long); that is a failure too.
void endRead(const QSqlQuery& query, const char* what)
{
    // next() returns false both at the end of the rows and on an error; lastError() tells the two
    // apart. Each reading loop therefore needs this call after it, also when it left early.
    if (query.lastError().isValid())
        throw std::runtime_error(QStringLiteral("The %1 could not be read: %2").arg(QLatin1String(what), query.lastError().text()).toStdString());
}

} // namespace

// The order of "order by position" (NULL first, then numbers, then the rest),
// rows of equal position in the order the file holds them.
SQLiteCookbookImportExport::Place SQLiteCookbookImportExport::placeOf(const QVariant& position, int sequence)
{
    Place place;
    // The sequence decides between rows of equal position, so callers must count it up in reading
    // order.
    place.sequence = sequence;
    // Positions 10, NULL, 2 and 'x' come out as NULL, 2, 10, 'x': rank 0, then rank 1 by value,
    // then rank 2.
    if (position.isNull()) {
        place.rank = 0;
        return place;
    }
    bool number = false;
    switch (position.type()) {
    case QVariant::Int:
    case QVariant::UInt:
    case QVariant::LongLong:
    case QVariant::ULongLong:
    case QVariant::Double:
        place.value = position.toDouble(&number);
        break;
    default:
        break;
    }
    // Text and blobs get rank 2 even if the text spells a number. Their value is set to 0, which
    // leaves the order of the file to decide among them.
    place.rank = number ? 1 : 2;
    if (!number)
        place.value = 0;
    return place;
}

namespace {

// Keeps the first `limit` rows by place, sorted: rows come in any order, and
// only as many are held as the model takes. False when a row was left out
// (the new one or one that it pushed beyond the limit).
template <typename Row>
bool keepFirst(QVector<Row>& rows, const Row& row, int limit)
{
    // The rows are sorted on entry and stay so. upper_bound finds the place behind equal ones, so
    // an earlier row keeps its lead.
    const auto at = std::upper_bound(rows.cbegin(), rows.cend(), row.place,
                                     [](const auto& place, const Row& held) { return place < held.place; });
    const int index = int(at - rows.cbegin());
    if (rows.size() < limit) {
        rows.insert(index, row);
        return true;
    }
    // With limit 3 and positions 1, 2, 4 held, a row at 3 gets index 2: the 4 is removed and 1, 2,
    // 3 remain. A row at 5 gets index 3, the end, and is not taken. Each false stands for exactly
    // one row lost, which the callers count.
    if (index < rows.size()) {
        rows.removeLast();
        rows.insert(index, row);
    }
    return false;
}

} // namespace

bool SQLiteCookbookImportExport::importCookbook(const QString& path, Cookbook* cookbook)
{
    resetCallState();
    if (!cookbook)
        return false;
    m_path = path;
    // Checked first to give a clear message; a directory is refused here too.
    if (!QFileInfo(path).isFile()) {
        addProblem(QStringLiteral("No cookbook file at %1").arg(path));
        return false;
    }
    // Files from sticks and updates are only read, never changed.
    bool ok = openDB(path, true);
    // The first failure ends the chain. The limit is attached before any table is looked at, so
    // the checks themselves run under it, and hasOnlyPlainTables() comes before hasQ8Info() so
    // that a view named CbInfo is refused before it is read.
    if (!ok)
        addProblem(QStringLiteral("Cannot open %1: %2").arg(path, m_db.lastError().text()));
    else if (!(ok = m_limit.attach(m_db)))
        addProblem(QStringLiteral("%1 is not opened by SQLite").arg(path));
    // hasOnlyPlainTables says itself why it refuses a file.
    else if ((ok = hasOnlyPlainTables()) && !(ok = hasQ8Info()))
        addProblem(QStringLiteral("%1 is not a cookbook (no version table)").arg(path));

    // Read into a private cookbook, so that a failure halfway through leaves
    // the caller's cookbook as it was.
    Cookbook loaded;
    if (ok) {
        // One read transaction: the file is locked and checked for changes
        // once, not at every statement.
        const bool transaction = m_db.transaction();
        try {
            // A failure throws, so ok becomes false and the half-filled private cookbook is simply
            // dropped at the end of the call.
            loadCookbook(&loaded);
        } catch (const std::exception& e) {
            addProblem(QString::fromUtf8(e.what()));
            ok = false;
        } catch (...) {
            addProblem(QStringLiteral("Unknown failure while reading"));
            ok = false;
        }
        // Nothing was written, so the rollback just ends the read transaction.
        if (transaction)
            m_db.rollback();
    }
    // Asked even when the load seemed to succeed: hasTable() and the version queries treat a
    // statement that fails like missing data and do not throw, so a read broken off there would go
    // unnoticed.
    if (m_limit.exceeded()) {
        addProblem(QStringLiteral("Reading stopped: the file asks for more work than any cookbook needs"));
        ok = false;
    }
    closeDB();
    // The rows read are not kept beyond the call.
    const QStringList problems = m_problems;
    // Also drops the bare pointers in m_recipesById, which lead into the local cookbook and must
    // not outlive it. The list of problems is cleared along with the rest, hence the copy.
    resetCallState();
    m_problems = problems;

    if (ok) {
        // Done while the recipes are still in the private cookbook, so both ways of handing them
        // over deliver the result.
        loaded.fixDefaultImages();
        loaded.setName(path);
        const bool empty = cookbook->getAllRecipes().isEmpty() && cookbook->getAllProductGroups().isEmpty()
            && cookbook->getModelIds().isEmpty();
        // An empty cookbook takes over the whole content by swap, without copying any recipe. One
        // with recipes, groups or model ids gets copies added to its own.
        if (empty) {
            cookbook->swap(loaded);
        } else {
            // Added to what the cookbook holds already.
            cookbook->setName(loaded.getName());
            // The file's version replaces the present one only if it has any; an empty one would
            // wipe what the cookbook knows.
            if (!loaded.getVersion().isEmpty())
                cookbook->setVersion(loaded.getVersion());
            if (!loaded.getUserVersion().isEmpty())
                cookbook->setUserVersion(loaded.getUserVersion());
            // Recipes first: the model ids further down are matched with recipes already in the
            // target.
            for (const Recipe* recipe : loaded.getAllRecipes())
                loaded.copyRecipeToCookbook(recipe, cookbook);
            for (const ProductGroup* group : loaded.getAllProductGroups())
                loaded.copyProductGroupToCookbook(group, cookbook);
            const QMap<QString, Recipe*>& ids = loaded.getModelIds();
            for (auto it = ids.cbegin(); it != ids.cend(); ++it) {
                // The recipes of the private cookbook end with this call, so the model id must
                // point at the target's recipe of the same id. If there is none, the model id is
                // added without a recipe.
                Recipe* recipe = it.value() ? cookbook->getRecipeById(it.value()->getID()) : nullptr;
                recipe ? cookbook->setModelId(it.key(), recipe) : cookbook->addModelId(it.key());
            }
        }
    }
    // Printed after a successful import as well, since rows left out or read as 0 are worth
    // knowing then too.
    for (const QString& problem : qAsConst(m_problems))
        fprintf(stderr, "cookbook %s: %s\n", qPrintable(path), qPrintable(problem));
    return ok;
}

bool SQLiteCookbookImportExport::hasOnlyPlainTables()
{
    // A view or a virtual table under one of the format's names, or a column
    // computed on reading, could make a read run without end: such a file
    // is no cookbook.
    QStringList names;
    // Put into quotes without escaping, which works because the names are the fixed ones above.
    // They are in lower case to match lower(name): SQLite ignores case in table names, so a file
    // may spell them in any way.
    for (const char* name : formatTables)
        names << QStringLiteral("'%1'").arg(QLatin1String(name));
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select type, name, sql from sqlite_master where lower(name) in (%1)")
                        .arg(names.join(QLatin1Char(','))))) {
        addProblem(QStringLiteral("%1 is not a cookbook: %2").arg(m_path, query.lastError().text()));
        return false;
    }
    QStringList tables;
    while (query.next()) {
        const QString type = query.value(0).toString();
        const QString name = query.value(1).toString();
        // SQLite lists a virtual table with type "table", so only its statement gives it away.
        // simplified() reduces line breaks and repeated blanks to one blank before the comparison.
        const bool isVirtual = query.value(2).toString().simplified().startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive);
        // Views, indexes and triggers under these names are refused as well, because their type is
        // not "table".
        if (type != QLatin1String("table") || isVirtual) {
            addProblem(QStringLiteral("%1 is a %2, not a plain table").arg(name, isVirtual ? QStringLiteral("virtual table") : type));
            return false;
        }
        tables << name;
    }
    // The loop also ends on an error, and a list cut short would let a table pass unchecked.
    if (query.lastError().isValid()) {
        addProblem(QStringLiteral("%1 is not a cookbook: %2").arg(m_path, query.lastError().text()));
        return false;
    }
    for (const QString& table : qAsConst(tables)) {
        // The name comes from the file: quoted as an identifier.
        QString quoted = table;
        quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
        // table_xinfo lists generated columns, which table_info leaves out, and tells their kind
        // in its seventh column, index 6. A file with none of the tables passes this method and is
        // stopped by hasQ8Info().
        if (!query.exec(QStringLiteral("PRAGMA table_xinfo(\"%1\")").arg(quoted))) {
            addProblem(QStringLiteral("The table %1 cannot be read: %2").arg(table, query.lastError().text()));
            return false;
        }
        while (query.next()) {
            // Hidden 2: a generated column computed whenever it is read.
            if (query.value(6).toInt() == 2) {
                addProblem(QStringLiteral("The column %1.%2 is computed on reading").arg(table, query.value(1).toString()));
                return false;
            }
        }
        if (query.lastError().isValid()) {
            addProblem(QStringLiteral("The table %1 cannot be read: %2").arg(table, query.lastError().text()));
            return false;
        }
    }
    return true;
}

bool SQLiteCookbookImportExport::hasTable(const QString& table, bool required)
{
    // Lower case makes one entry of different spellings, such as ModelId and ModelID.
    const QString key = table.toLower();
    auto it = m_columns.find(key);
    if (it == m_columns.end()) {
        QSet<QString> columns;
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        // The name is one of ours, never text from the file.
        if (query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table))) {
            while (query.next())
                columns.insert(query.value(1).toString().toLower());
        }
        // A missing table is kept as an empty set, since table_info returns no rows for it. It is
        // therefore asked for and reported once, and the first call decides by its required
        // argument whether it is reported at all.
        it = m_columns.insert(key, columns);
        if (columns.isEmpty() && required)
            addProblem(QStringLiteral("The table %1 is missing").arg(table));
    }
    return !it->isEmpty();
}

// Returns a piece of SQL: Recipe.name if the file has the column, otherwise NULL. Statements built
// from it run on files with fewer columns, and idText() and intValue() turn the NULL into an empty
// text or 0.
QString SQLiteCookbookImportExport::column(const QString& table, const QString& name)
{
    if (!hasTable(table))
        return QStringLiteral("NULL");
    QSet<QString>& columns = m_columns[table.toLower()];
    if (columns.contains(name.toLower()))
        return table + QLatin1Char('.') + name;
    // Reported once; the column then reads as NULL.
    const QString missing = QStringLiteral("-") + name.toLower();
    // The mark, "-usergroup" for example, lives in the same set as the real columns, so it lasts
    // for this file and goes with resetCallState().
    if (!columns.contains(missing)) {
        columns.insert(missing);
        addProblem(QStringLiteral("The column %1.%2 is missing; read as empty").arg(table, name));
    }
    return QStringLiteral("NULL");
}

// Rows are read up to the limits of the model (399 recipes, 20 steps each,
// 199 groups of 399 entries) and no further; only what those rows refer to
// is kept. Steps, messages and group entries are read in one pass each and
// handed out from memory: per-recipe queries would scan the tables once per
// recipe.
void SQLiteCookbookImportExport::loadCookbook(Cookbook* cookbook)
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // Read without column(), because hasQ8Info() has already run this very statement. The first
    // row counts.
    if (query.exec(QStringLiteral("select versionnumber from CbInfo")) && query.next())
        cookbook->setVersion(query.value(0).toString());
    // Only older files have an Info table.
    if (hasTable(QStringLiteral("Info"), false)) {
        const QString sql = QStringLiteral("select %1 from Info").arg(column(QStringLiteral("Info"), QStringLiteral("versionnumber")));
        if (query.exec(sql) && query.next())
            cookbook->setUserVersion(query.value(0).toString());
    }
    query.finish();

    QVector<RecipeRow> recipes;
    const QString R = QStringLiteral("Recipe");
    if (hasTable(R)) {
        // The sort by name, without regard to ASCII case, also decides which recipes go when there
        // are too many: the last ones by name. "bread", "Apple" and "Cake" come as Apple, bread,
        // Cake.
        const QString sql = QStringLiteral("select %1, %2, %3, %4, %5, %6, %7, %8 from Recipe ORDER BY %3 COLLATE NOCASE ASC")
                                .arg(column(R, QStringLiteral("id_recipe")), column(R, QStringLiteral("id_preheat")),
                                     column(R, QStringLiteral("name")), column(R, QStringLiteral("id_image")),
                                     column(R, QStringLiteral("id_automaticstart")), column(R, QStringLiteral("recipetype")),
                                     column(R, QStringLiteral("ovensize")), column(R, QStringLiteral("extrafunctions")));
        execRead(query, sql, "recipes");
        while (query.next()) {
            // Tested before a row is added, so a file with exactly the limit loads in full without
            // a message.
            if (recipes.size() >= Cookbook::maxRecipes) {
                addProblem(QStringLiteral("Recipes beyond the limit of %1 were not loaded").arg(Cookbook::maxRecipes));
                break;
            }
            RecipeRow row;
            row.id = idText(query.value(0));
            row.preheatId = idText(query.value(1));
            row.name = query.value(2).toString();
            row.imageId = idText(query.value(3));
            row.autoStartId = idText(query.value(4));
            row.type = intValue(query.value(5), &m_odd);
            row.ovenSize = intValue(query.value(6), &m_odd);
            row.extraFunctions = intValue(query.value(7), &m_odd);
            recipes.append(row);
            // The empty entry tells readSteps() that steps of this recipe are wanted; steps with
            // other recipe ids are passed over.
            m_stepsByRecipe.insert(row.id, {});
            // A blank row registers the id. readAutoStarts() and readPreheats() fill it in and set
            // found; one that stays blank is ignored later.
            if (!row.autoStartId.isEmpty())
                m_autoStarts.insert(row.autoStartId, AutoStartRow());
            if (!row.preheatId.isEmpty())
                m_preheats.insert(row.preheatId, PreheatRow());
        }
        endRead(query, "recipes");
        query.finish();
    }

    // readSteps() has to come before readMessages(), since it registers the message ids to look
    // for. All four depend on the ids collected from the recipe rows.
    readSteps();
    readMessages();
    readAutoStarts();
    readPreheats();

    for (const RecipeRow& row : qAsConst(recipes)) {
        // The pointer frees the recipe if a loader throws or the cookbook refuses it. release()
        // gives it up only after addRecipe() has accepted it.
        std::unique_ptr<Recipe> recipe(new Recipe);
        recipe->setID(row.id);
        recipe->setName(row.name);
        recipe->setType(row.type);
        recipe->setOvenSize(row.ovenSize);
        recipe->setExtraFunctions(row.extraFunctions);
        loadRecipeSteps(recipe.get());
        loadRecipeAutostart(recipe.get(), row.autoStartId);
        loadRecipeImage(recipe.get(), row.imageId);
        loadRecipePreheat(recipe.get(), row.preheatId);
        if (cookbook->addRecipe(recipe.get()))
            recipe.release();
    }
    // Taken from the cookbook and not from the rows, so that groups and model ids can point only
    // at recipes it accepted. With two recipes of one id the first is used.
    for (Recipe* recipe : cookbook->getAllRecipes()) {
        if (!m_recipesById.contains(recipe->getID()))
            m_recipesById.insert(recipe->getID(), recipe);
    }

    // Both look recipes up in m_recipesById, filled just above.
    loadProductGroups(cookbook);
    loadModelIds(cookbook);
    if (m_odd)
        addProblem(QStringLiteral("%1 values that are no integers were read as 0").arg(m_odd));
}

void SQLiteCookbookImportExport::readSteps()
{
    const QString S = QStringLiteral("Steps");
    if (!hasTable(S))
        return;
    // arg() takes at most nine texts at once, so the statement below is filled in two calls: %1 to
    // %9, then %10 to %12.
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // In the order of the file: each recipe's steps are put in the order of
    // their positions here, which costs far less than SQLite sorting the
    // whole table.
    const QString sql = QStringLiteral("select %1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12 from Steps")
                            .arg(column(S, QStringLiteral("id_step")), column(S, QStringLiteral("id_recipe")),
                                 column(S, QStringLiteral("id_message")), column(S, QStringLiteral("cookingalgorithm")),
                                 column(S, QStringLiteral("temperature")), column(S, QStringLiteral("time")),
                                 column(S, QStringLiteral("coretemperature")), column(S, QStringLiteral("humidificationsettings")),
                                 column(S, QStringLiteral("fanspeed")))
                            .arg(column(S, QStringLiteral("extras")), column(S, QStringLiteral("addmoisture")),
                                 column(S, QStringLiteral("position")));
    execRead(query, sql, "steps");
    // Counts the steps that belong to a wanted recipe, in file order, as the tie-breaker for
    // placeOf().
    int sequence = 0;
    while (query.next()) {
        // Only steps of the recipes read, and no more than a recipe takes.
        const auto steps = m_stepsByRecipe.find(idText(query.value(1)));
        if (steps == m_stepsByRecipe.end())
            continue;
        StepRow row;
        // The index follows the order of the select list: 11 is position, the last of the twelve
        // columns. A column added there moves the numbers used here.
        row.place = placeOf(query.value(11), sequence++);
        row.id = idText(query.value(0));
        row.messageId = idText(query.value(2));
        // A missing algorithm is no valid code either.
        row.algoCode = query.value(3).isNull() ? -1 : intValue(query.value(3), &m_odd);
        row.temperature = intValue(query.value(4), &m_odd);
        row.time = intValue(query.value(5), &m_odd);
        row.ctc = intValue(query.value(6), &m_odd);
        row.humidification = intValue(query.value(7), &m_odd);
        row.fanSpeed = intValue(query.value(8), &m_odd);
        row.extras = intValue(query.value(9), &m_odd);
        row.addMoisture = intValue(query.value(10), &m_odd);
        if (!keepFirst(*steps, row, Recipe::maxSteps))
            ++m_stepsBeyond[steps.key()];
    }
    endRead(query, "steps");
    // Runs after all steps are sorted and cut to the limit, so messages of steps that were pushed
    // out are not fetched.
    for (const QVector<StepRow>& steps : qAsConst(m_stepsByRecipe)) {
        for (const StepRow& row : steps) {
            if (!row.messageId.isEmpty())
                m_messages.insert(row.messageId, MessageRow());
        }
    }
}

void SQLiteCookbookImportExport::readMessages()
{
    const QString M = QStringLiteral("Message");
    // With no message wanted the table is not even looked for, and its absence is not reported.
    if (m_messages.isEmpty() || !hasTable(M))
        return;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    const QString sql = QStringLiteral("select %1, %2, %3 from Message")
                            .arg(column(M, QStringLiteral("id_message")), column(M, QStringLiteral("text")),
                                 column(M, QStringLiteral("action")));
    execRead(query, sql, "messages");
    // Only the messages of the steps read; the first row of an id counts.
    int missing = m_messages.size();
    // missing starts as the number of different ids wanted. With 3 ids the reading ends at the
    // third hit, however many rows follow; a repeated id is skipped and does not count down.
    while (missing > 0 && query.next()) {
        const auto message = m_messages.find(idText(query.value(0)));
        if (message == m_messages.end() || message->found)
            continue;
        *message = MessageRow{query.value(1).toString(), intValue(query.value(2), &m_odd), true};
        --missing;
    }
    // Leaving the loop early sets no error, so this throws only when a read really failed.
    endRead(query, "messages");
}

void SQLiteCookbookImportExport::loadRecipeSteps(Recipe* recipe)
{
    // take() removes the entry, so if two recipes share an id the first gets the steps and the
    // second none.
    const QVector<StepRow> rows = m_stepsByRecipe.take(recipe->getID());
    // Starts with the steps that keepFirst() dropped; those that addStep() refuses are added, and
    // the message names the sum.
    int refused = m_stepsBeyond.take(recipe->getID());
    for (const StepRow& row : rows) {
        auto step = QSharedPointer<Step>::create();
        step->setID(row.id);
        try {
            // One unknown code fails the whole import. The problem added here names the recipe,
            // and the exception goes on to importCookbook(), which adds its own text.
            step->setAlgo(getNewAlgo(row.algoCode));
        } catch (...) {
            addProblem(QStringLiteral("Recipe \"%1\": a step has the unknown algorithm code %2").arg(recipe->getName()).arg(row.algoCode));
            throw;
        }
        step->setTemperature(row.temperature);
        step->setTime(row.time);
        step->setCTC(row.ctc);
        step->setHumidificationSettings(row.humidification);
        step->setFanSpeed(row.fanSpeed);
        step->setExtras(row.extras);
        step->setAddMoisture(row.addMoisture);
        loadStepMessage(step.data(), row.messageId);
        if (!recipe->addStep(step))
            ++refused;
    }
    if (refused)
        addProblem(QStringLiteral("Recipe \"%1\": %2 steps beyond the limit of %3 were not loaded")
                       .arg(recipe->getName()).arg(refused).arg(Recipe::maxSteps));
}

void SQLiteCookbookImportExport::loadStepMessage(Step* step, const QString& id)
{
    const auto it = m_messages.constFind(id);
    // When the message row is missing, the step gets no message id either, so a later save does
    // not write a reference to nothing.
    if (it == m_messages.cend() || !it->found)
        return;
    step->setMessageID(id);
    step->setMessage(it->text);
    step->setMessageAction(it->action);
}

// The first of the columns is the key compared with :id. The caller binds the id, executes, and
// finishes the query after reading, so that it can be bound again.
QSqlQuery& SQLiteCookbookImportExport::lookup(std::unique_ptr<QSqlQuery>& query, const QString& table,
                                              const QStringList& columns)
{
    // One statement per table for the whole read, bound afresh per row.
    if (!query) {
        QStringList references;
        // If the key column is missing, the condition becomes NULL == :id, which matches no row:
        // the lookup finds nothing instead of failing.
        for (const QString& name : columns)
            references << column(table, name);
        query.reset(new QSqlQuery(m_db));
        query->setForwardOnly(true);
        if (!query->prepare(QStringLiteral("select %1 from %2 where %3 == :id")
                                .arg(references.join(QStringLiteral(", ")), table, references.first())))
            throw std::runtime_error(QStringLiteral("The table %1 could not be read: %2").arg(table, query->lastError().text()).toStdString());
    }
    return *query;
}

void SQLiteCookbookImportExport::readAutoStarts()
{
    const QString A = QStringLiteral("AutomaticRecipeStart");
    // Without a wanted id the table is neither read nor reported as missing.
    if (m_autoStarts.isEmpty() || !hasTable(A))
        return;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // Time is selected before day because AutoStartRow is filled in that order below.
    execRead(query,
             QStringLiteral("select %1, %2, %3 from AutomaticRecipeStart")
                 .arg(column(A, QStringLiteral("id_automaticRecipeStart")), column(A, QStringLiteral("time")),
                      column(A, QStringLiteral("day"))),
             "automatic starts");
    // Only those of the recipes read; the first row of an id counts.
    int missing = m_autoStarts.size();
    // The same scheme as in readMessages(): count down the ids still wanted and stop at zero.
    while (missing > 0 && query.next()) {
        const auto autoStart = m_autoStarts.find(idText(query.value(0)));
        if (autoStart == m_autoStarts.end() || autoStart->found)
            continue;
        *autoStart = AutoStartRow{query.value(1).toString(), intValue(query.value(2), &m_odd), true};
        --missing;
    }
    endRead(query, "automatic starts");
}

void SQLiteCookbookImportExport::readPreheats()
{
    const QString P = QStringLiteral("Preheat");
    if (m_preheats.isEmpty() || !hasTable(P))
        return;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    execRead(query,
             QStringLiteral("select %1, %2, %3, %4, %5 from Preheat")
                 .arg(column(P, QStringLiteral("id_preheat")), column(P, QStringLiteral("cookingalgorithm")),
                      column(P, QStringLiteral("holdingtime")), column(P, QStringLiteral("temperature")),
                      column(P, QStringLiteral("tolerance"))),
             "preheats");
    int missing = m_preheats.size();
    while (missing > 0 && query.next()) {
        const auto preheat = m_preheats.find(idText(query.value(0)));
        if (preheat == m_preheats.end() || preheat->found)
            continue;
        // NULL becomes -1 and not 0, because 0 is a valid code and would silently turn a missing
        // algorithm into Steam.
        preheat->algoCode = query.value(1).isNull() ? -1 : intValue(query.value(1), &m_odd);
        preheat->holdingTime = intValue(query.value(2), &m_odd);
        preheat->temperature = intValue(query.value(3), &m_odd);
        preheat->tolerance = intValue(query.value(4), &m_odd);
        preheat->found = true;
        --missing;
    }
    endRead(query, "preheats");
}

void SQLiteCookbookImportExport::loadRecipeAutostart(Recipe* recipe, const QString& id)
{
    const auto row = m_autoStarts.constFind(id);
    // A recipe that names a row the file does not have is loaded without an automatic start, and
    // this is not reported.
    if (id.isEmpty() || row == m_autoStarts.cend() || !row->found)
        return;
    auto* autoStart = new AutoStart;
    autoStart->setID(id);
    autoStart->setTime(row->time);
    autoStart->setDay(row->day);
    recipe->setAutoStart(autoStart);
}

void SQLiteCookbookImportExport::loadRecipeImage(Recipe* recipe, const QString& id)
{
    // The picture may be null. It is passed on as such, and importCookbook() calls
    // fixDefaultImages() once the load is done.
    recipe->setImage(loadImage(id));
}

void SQLiteCookbookImportExport::loadProductGroupImage(ProductGroup* group, const QString& id)
{
    group->setImage(loadImage(id));
}

QSharedPointer<RecipeImage> SQLiteCookbookImportExport::loadImage(const QString& id)
{
    if (id.isEmpty())
        return {};
    CookbookImageManager& cache = CookbookImageManager::get();
    // The cache is not part of this object's per-call state, and a picture found there is used
    // without looking into the file, even if the file holds other bytes under the same id.
    if (QSharedPointer<RecipeImage> cached = cache.getImageByID(id))
        return cached;
    const QString I = QStringLiteral("Image");
    if (!hasTable(I))
        return {};
    QSqlQuery& query = lookup(m_imageQuery, I, {QStringLiteral("id_image"), QStringLiteral("name"), QStringLiteral("type"), QStringLiteral("image")});
    query.bindValue(QStringLiteral(":id"), id);
    // Fails the import on a damaged table, whereas an id without a row just gives no picture.
    execRead(query, "pictures");
    if (!query.next()) {
        query.finish();
        return {};
    }
    auto image = QSharedPointer<RecipeImage>::create();
    image->setID(idText(query.value(0)));
    image->setName(query.value(1).toString());
    image->setType(intValue(query.value(2), &m_odd));
    // Reads only the header; the image keeps the bytes and decodes them later, when the file is
    // closed already.
    const bool usable = image->setImage(query.value(3).toByteArray());
    // Called after the last value has been read, as the row is gone afterwards, and before the
    // next picture uses the same statement.
    query.finish();
    if (!usable) {
        // Not cached: a later file may bring a usable picture of this id.
        addProblem(QStringLiteral("The picture %1 could not be read").arg(id));
        return {};
    }
    // Further recipes and groups with this id share the object. It stays cached even if the import
    // fails later on.
    cache.addImage(image);
    return image;
}

void SQLiteCookbookImportExport::loadRecipePreheat(Recipe* recipe, const QString& id)
{
    const auto row = m_preheats.constFind(id);
    if (id.isEmpty() || row == m_preheats.cend() || !row->found)
        return;
    // Held by a smart pointer because getNewAlgo() can throw. The recipe gets it at the very end,
    // when all values are set.
    std::unique_ptr<RecipePreheat> preheat(new RecipePreheat);
    preheat->setID(id);
    preheat->setHoldingTime(row->holdingTime);
    preheat->setTemperature(row->temperature);
    preheat->setTolerance(row->tolerance);
    try {
        preheat->setAlgo(getNewAlgo(row->algoCode));
    } catch (...) {
        // As with a step, an unknown code ends the import, after a problem that names the recipe.
        addProblem(QStringLiteral("Recipe \"%1\": the preheat has the unknown algorithm code %2").arg(recipe->getName()).arg(row->algoCode));
        throw;
    }
    recipe->setPreheat(preheat.release());
}

void SQLiteCookbookImportExport::loadProductGroups(Cookbook* cookbook)
{
    const QString G = QStringLiteral("ProductGroup");
    if (!hasTable(G))
        return;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // rowid settles equal positions in the order of the file. If the position column is missing,
    // column() gives NULL and rowid alone orders the groups.
    const QString sql = QStringLiteral("select %1, %2, %3 from productgroup order by %4 asc, rowid asc")
                            .arg(column(G, QStringLiteral("id_productgroup")), column(G, QStringLiteral("id_image")),
                                 column(G, QStringLiteral("name")), column(G, QStringLiteral("position")));
    execRead(query, sql, "product groups");
    QVector<GroupRow> groups;
    while (query.next()) {
        if (groups.size() >= Cookbook::maxProductGroups) {
            addProblem(QStringLiteral("Product groups beyond the limit of %1 were not loaded").arg(Cookbook::maxProductGroups));
            break;
        }
        const GroupRow row{idText(query.value(0)), idText(query.value(1)), query.value(2).toString()};
        groups.append(row);
        // Registers the group for readEntries(), as the recipe rows do for readSteps().
        m_entriesByGroup.insert(row.id, {});
    }
    endRead(query, "product groups");
    query.finish();

    // Needs both the group ids just collected and m_recipesById, so it cannot run earlier.
    readEntries();
    for (const GroupRow& row : qAsConst(groups)) {
        std::unique_ptr<ProductGroup> group(new ProductGroup);
        group->setID(row.id);
        group->setName(row.name);
        loadProductGroupImage(group.get(), row.imageId);
        loadRecipesOfGroup(group.get(), cookbook);
        // The cookbook owns the group only after accepting it; a refused one is freed with its
        // pointer.
        if (cookbook->addProductGroup(group.get()))
            group.release();
    }
}

void SQLiteCookbookImportExport::readEntries()
{
    const QString E = QStringLiteral("ProductGroupEntry");
    if (m_entriesByGroup.isEmpty() || !hasTable(E))
        return;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // In the order of the file, put in the order of their positions here
    // (as the steps).
    const QString sql = QStringLiteral("select %1, %2, %3, %4, %5 from productgroupentry")
                            .arg(column(E, QStringLiteral("id_recipe")), column(E, QStringLiteral("id_productGroup")),
                                 column(E, QStringLiteral("trays")), column(E, QStringLiteral("usergroup")),
                                 column(E, QStringLiteral("position")));
    execRead(query, sql, "group entries");
    int sequence = 0;
    while (query.next()) {
        // Only entries of the groups read that point at a recipe read, and
        // no more than a group takes.
        const auto entries = m_entriesByGroup.find(idText(query.value(1)));
        if (entries == m_entriesByGroup.end())
            continue;
        // Looked up before the limit is applied, so an entry without a known recipe takes no place
        // away from a usable one.
        Recipe* recipe = m_recipesById.value(idText(query.value(0)));
        if (!recipe) {
            // Counted by group and reported in loadRecipesOfGroup(), where the name of the group
            // is at hand.
            ++m_entriesMissing[entries.key()];
            continue;
        }
        const EntryRow row{placeOf(query.value(4), sequence++), recipe, intValue(query.value(2), &m_odd),
                           intValue(query.value(3), &m_odd)};
        // Entries come in file order and are sorted by position here, exactly like the steps of a
        // recipe.
        if (!keepFirst(*entries, row, ProductGroup::maxEntries))
            ++m_entriesBeyond[entries.key()];
    }
    endRead(query, "group entries");
}

void SQLiteCookbookImportExport::loadRecipesOfGroup(ProductGroup* group, Cookbook* cookbook)
{
    // The rows already carry pointers to the recipes, resolved in readEntries(), so the cookbook
    // is not needed here.
    Q_UNUSED(cookbook)
    const QVector<EntryRow> rows = m_entriesByGroup.take(group->getID());
    // Taken out like the rows: a second group with the same id gets neither entries nor counts.
    const int missing = m_entriesMissing.take(group->getID());
    int refused = m_entriesBeyond.take(group->getID());
    for (const EntryRow& row : rows) {
        auto* entry = new ProductGroup::Entry(row.recipe, row.trays, row.usergroup);
        if (!group->addEntry(entry)) {
            // A refused entry is still ours, so it is deleted here and counted with those beyond
            // the limit.
            delete entry;
            ++refused;
        }
    }
    // An entry must point at a recipe; one whose recipe is not in the
    // cookbook is left out.
    if (missing)
        addProblem(QStringLiteral("Group \"%1\": %2 entries name no recipe of the cookbook and were left out")
                       .arg(group->getName()).arg(missing));
    if (refused)
        addProblem(QStringLiteral("Group \"%1\": %2 entries beyond the limit of %3 were not loaded")
                       .arg(group->getName()).arg(refused).arg(ProductGroup::maxEntries));
}

void SQLiteCookbookImportExport::loadModelIds(Cookbook* cookbook)
{
    const QString T = QStringLiteral("ModelId");
    if (!hasTable(T, false)) // older files have none
        return;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // The table is spelled ModelID here and ModelId above. SQLite ignores the case, and hasTable()
    // stores its columns under a lower-case key.
    execRead(query, QStringLiteral("select %1, %2 from ModelID").arg(column(T, QStringLiteral("id")), column(T, QStringLiteral("id_recipe"))),
             "model ids");
    while (query.next()) {
        const QString id = idText(query.value(0));
        // A model id whose recipe is empty, unknown or was not loaded is kept without a recipe
        // instead of being dropped.
        if (Recipe* recipe = m_recipesById.value(idText(query.value(1))))
            cookbook->setModelId(id, recipe);
        else
            cookbook->addModelId(id);
    }
    endRead(query, "model ids");
}
