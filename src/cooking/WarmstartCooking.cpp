#include "cooking/WarmstartCooking.h"

#include "cookbook/Cookbook.h"
#include "cookbook/CookbookManager.h"
#include "cookbook/Recipe.h"
#include "cookbook/SQLiteCookbookImportExport.h"
#include "cooking/CookingClock.h"
#include "cooking/CookingManager.h"
#include "cooking/IndividualCookingManager.h"
#include "cooking/ParallelCookingManager.h"
#include "cooking/SimpleTray.h"
#include "cooking/SimpleTrayManager.h"
#include "cooking/SprindoManager.h"
#include "cooking/Tray.h"
#include "cooking/TrayManager.h"
#include "core/AsyncTask.h"
#include "core/Filesystem.h"
#include "core/SafeFile.h"
#include "core/SettingsFromFilesystem.h"
#include "core/SettingsInterface.h"
#include "core/TimerImplementation.h"
#include "oven/Oven.h"
#include "ovenconfig/OvenConfigManager.h"
#include "sib/SibAdapter.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSharedPointer>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const QString StoreFolder = QStringLiteral("ws/wsi");
const QString RecipeFile = QStringLiteral("ws/wscb");
const QString TickerFile = QStringLiteral("ws/wsts");
const QString ModeFile = QStringLiteral("ws/mode");
const QString TimeFormat = QStringLiteral("yyyyMMdd-hhmmss");

enum State { Nothing = 0, ManualCooking = 1, QuickStartCooking = 2 };

QString formatTime(const QDateTime& time)
{
    return time.toLocalTime().toString(TimeFormat);
}

// Invalid for anything that is not a time in the record's format ("0",
// empty text, a missing key).
QDateTime parseTime(const QString& text)
{
    return QDateTime::fromString(text, TimeFormat);
}

// The store's text form of a date-time: ISO 8601, whole seconds, local time.
QString isoText(const QDateTime& time)
{
    return time.toLocalTime().toString(Qt::ISODate);
}

QDateTime fromIsoText(const QString& text)
{
    return QDateTime::fromString(text, Qt::ISODate);
}

// A span measured from or to an unknown moment is no time at all.
qint64 secondsBetween(const QDateTime& from, const QDateTime& to)
{
    if (!from.isValid() || !to.isValid())
        return 0;
    return from.secsTo(to);
}

void warn(const QString& line)
{
    std::fprintf(stderr, "warm start: %s\n", qPrintable(line));
}

} // namespace

class WarmstartCooking::Impl : public QObject
{
public:
    Impl(WarmstartCooking* q, IndividualCookingManager* individual, SimpleTrayManager* trays,
         ParallelCookingManager* parallel, SprindoManager* sprindo, Oven* oven, const Collaborators& c)
        : QObject(q)
        , q(q)
        , individual(individual)
        , trays(trays)
        , parallel(parallel)
        , sprindo(sprindo)
        , oven(oven)
        , clock(c.clock ? c.clock : CookingClock::system())
        , thread(c.backgroundThread)
        , store(StoreFolder)
        , ticker(c.ticker ? c.ticker : new TimerImplementation)
        , storeTimer(c.storeTimer ? c.storeTimer : new TimerImplementation)
        , tickTimer(c.tickTimer ? c.tickTimer : new TimerImplementation)
        , recipeTimer(c.recipeTimer ? c.recipeTimer : new TimerImplementation)
    {
        for (Timer* timer : {ticker, storeTimer, tickTimer, recipeTimer})
            timer->setParent(this);
        ticker->setSingleShot(false);
        ticker->setInterval(tickerInterval);
        for (Timer* timer : {storeTimer, tickTimer, recipeTimer}) {
            timer->setSingleShot(true);
            timer->setInterval(FoldingIntervalMs);
        }
        startup = now();
        const qint64 lastTick = Filesystem::getModificationTime(TickerFile);
        if (lastTick > 0)
            lastSignOfLife = QDateTime::fromSecsSinceEpoch(lastTick);
        // A record without its recipe resumes nothing: dropped before the
        // boot asks for it, so the panel neither waits for a resume nor opens
        // the cooking pages for it, at this boot or the next.
        if (state() != Nothing && importRecipes()->getAllRecipes().isEmpty()) {
            warn(QStringLiteral("%1 holds no recipe to resume, the record is dropped").arg(RecipeFile));
            dropRecord();
        }

        connect(ticker, &Timer::timeout, this, [this] { tickTimer->start(); });
        connect(storeTimer, &Timer::timeout, this, [this] {
            store.save();
            asyncSync();
        });
        connect(tickTimer, &Timer::timeout, this, [this] { asyncTick(); });
        connect(recipeTimer, &Timer::timeout, this, [this] { saveRecipeInfoSprg(); });
        connectManual();
        connectQuickStart();
        watchCookbook();
    }

    QDateTime now() const { return clock->now(); }

    Setting& key(const QString& group, const QString& name) { return store.get(group, name); }
    Setting& trayKey(int tray, const QString& suffix)
    {
        return key(QStringLiteral("individual"), QStringLiteral("t%1%2").arg(tray).arg(suffix));
    }
    Setting& sprgKey(int n, const char* suffix)
    {
        return key(QStringLiteral("sprg"), QStringLiteral("t%1%2").arg(n).arg(QLatin1String(suffix)));
    }
    int state() const
    {
        const Setting& setting = const_cast<Impl*>(this)->key(QStringLiteral("wsi"), QStringLiteral("state"));
        bool ok = false;
        const int value = setting.isValid() ? setting.getValue().toString().toInt(&ok) : 0;
        return ok ? value : Nothing;
    }
    void setState(int value)
    {
        Setting& setting = key(QStringLiteral("wsi"), QStringLiteral("state"));
        if (!setting.isValid() || setting.toString() != QString::number(value))
            setting.setValue(value);
    }

    // ---------------------------------------------------------- background

    QThread* backgroundThread() const { return thread ? thread : q->getBackgroundThread(); }

    void inBackground(std::function<void()> work)
    {
        auto* task = new AsyncTask(std::move(work));
        task->start(backgroundThread());
    }

    void asyncSync()
    {
        inBackground([] { Filesystem::sync(); });
    }

    void asyncTick()
    {
        inBackground([] {
            // Replaced, never written through: whatever stands under the
            // name (a link to another file, say) is not followed.
            SafeFile file;
            if (QFile* out = file.open(TickerFile, QIODevice::WriteOnly); out && out->isOpen()) {
                out->write(" ", 1);
                if (!file.close())
                    warn(QStringLiteral("%1 cannot be written").arg(TickerFile));
            }
        });
    }

    // The cookbook is the task's own; a later write replaces the whole file.
    void asyncWriteRecipes(const QSharedPointer<Cookbook>& book)
    {
        inBackground([book] {
            SQLiteCookbookImportExport writer;
            writer.exportCookbook(RecipeFile, book.data());
        });
    }

    // Queued behind any write still waiting, so nothing is written again
    // after it.
    void asyncRemoveRecord()
    {
        inBackground([] {
            Filesystem::deleteFile(TickerFile);
            Filesystem::deleteFile(RecipeFile);
            Filesystem::sync();
        });
    }

    // At construction, before anything runs on the background thread.
    void dropRecord()
    {
        setState(Nothing);
        store.save();
        Filesystem::deleteFile(TickerFile);
        Filesystem::deleteFile(RecipeFile);
        Filesystem::sync();
    }

    void startWriting()
    {
        tickTimer->start();
        ticker->start();
        storeTimer->start();
    }

    // ------------------------------------------------------- manual cooking

    void connectManual()
    {
        if (individual) {
            using M = IndividualCookingManager;
            connect(individual, &M::cookingStarted, this, [this] {
                key(QStringLiteral("individual"), QStringLiteral("finished")).setValue(false);
                // A resume goes on under the job of the record; any other
                // start is a job of its own, also where the record of an
                // earlier one was never cleared.
                saveRecipeInfo(individual->getRecipe(), !individual->isWarmstart());
                if (!individual->isWarmstart())
                    saveTrayInfo(false);
                setState(ManualCooking);
                startWriting();
            });
            connect(individual, &M::cookingRecipeChanged, this, [this](bool changedTime) {
                markUnfinished();
                saveRecipeInfo(individual->getRecipe());
                if (changedTime)
                    key(QStringLiteral("individual"), QStringLiteral("startStep")).setValue(isoText(now()));
                tickTimer->start();
                storeTimer->start();
            });
            connect(individual, &M::cookingStepIndexChanged, this, [this] {
                if (individual->isWarmstart())
                    return;
                key(QStringLiteral("individual"), QStringLiteral("stepIndex"))
                    .setValue(individual->getCurrentStepPosition() - 1);
                key(QStringLiteral("individual"), QStringLiteral("startStep")).setValue(isoText(now()));
                tickTimer->start();
                storeTimer->start();
            });
            connect(individual, &M::cookingFinished, this, [this] {
                key(QStringLiteral("individual"), QStringLiteral("finished")).setValue(true);
                storeTimer->start();
                clear(true);
            });
            connect(individual, &M::cookingCanceled, this, [this] { clear(false); });
        }
        if (trays) {
            connect(trays, &SimpleTrayManager::trayStarted, this, [this](int trayId) {
                if (individual && individual->isWarmstart())
                    return;
                markUnfinished();
                saveTrayEnd(trayId + 1, trays->getTimerTime(trayId));
                storeTimer->start();
                tickTimer->start();
            });
            auto ended = [this](int trayId) {
                trayKey(trayId + 1, QString()).setValue(0);
                if (trays->isExtendingCooking() && trays->getNumOfRunningTimer() == 0)
                    clear(true);
                storeTimer->start();
                tickTimer->start();
            };
            connect(trays, &SimpleTrayManager::trayFinished, this, ended);
            connect(trays, &SimpleTrayManager::trayStopped, this, ended);
        }
    }

    // While shelf timers extend a recipe that has ended, the record stays
    // that of an ended recipe: the next boot takes the extension back. Its
    // step index may name a step of a recipe the record no longer holds.
    void markUnfinished()
    {
        if (!trays || !trays->isExtendingCooking())
            key(QStringLiteral("individual"), QStringLiteral("finished")).setValue(false);
    }

    void saveRecipeInfo(const Recipe* recipe, bool newJob = false)
    {
        if (newJob || state() == Nothing) {
            key(QStringLiteral("individual"), QStringLiteral("start")).setValue(isoText(now()));
            key(QStringLiteral("individual"), QStringLiteral("jobId"))
                .setValue(QString::fromUtf8(individual->getCurrentJobId()));
        }
        if (!recipe)
            return;
        // The file holds a recipe by its id and gives one without an id a
        // new one: the record keeps that the cooking's recipe had none.
        key(QStringLiteral("individual"), QStringLiteral("recipeWithoutId")).setValue(recipe->getID().isEmpty());
        auto book = QSharedPointer<Cookbook>::create();
        book->addRecipe(new Recipe(*recipe));
        asyncWriteRecipes(book);
    }

    void saveTrayEnd(int n, int remainingSeconds)
    {
        if (remainingSeconds != 0)
            trayKey(n, QString()).setValue(formatTime(now().addSecs(remainingSeconds)));
        else
            trayKey(n, QString()).setValue(0);
    }

    void saveTrayInfo(bool finished)
    {
        key(QStringLiteral("individual"), QStringLiteral("finished")).setValue(finished);
        const QList<QObject*> list = trays ? trays->getTrayList() : QList<QObject*>();
        for (int i = 0; i < list.size(); ++i) {
            const auto* tray = qobject_cast<const SimpleTray*>(list.at(i));
            saveTrayEnd(i + 1, tray ? tray->getRemainingTime() : 0);
        }
    }

    void resetAllTrayInfo()
    {
        const int count = trays ? trays->getTrayList().size() : 0;
        for (int n = 1; n <= count; ++n)
            trayKey(n, QString()).setValue(0);
    }

    void clear(bool keepWhileTraysRun)
    {
        if (keepWhileTraysRun && trays && trays->getNumOfRunningTimer() != 0) {
            key(QStringLiteral("individual"), QStringLiteral("finished")).setValue(true);
        } else {
            ticker->stop();
            // A write still folding would bring the ticker file back.
            tickTimer->stop();
            if (state() != Nothing)
                setState(Nothing);
            asyncRemoveRecord();
            resetAllTrayInfo();
        }
        storeTimer->start();
    }

    // A tray timer counts as running only with an end time; "0", empty text
    // and a missing key do not.
    QDateTime trayEnd(int n) { return parseTime(trayKey(n, QString()).toString()); }

    bool hasActiveTray()
    {
        const int count = trays ? trays->getTrayList().size() : 0;
        for (int n = 1; n <= count; ++n) {
            if (trayEnd(n).isValid())
                return true;
        }
        return false;
    }

    void startTraysFromWSFile(qint64 outage)
    {
        const int count = trays ? trays->getTrayList().size() : 0;
        const QDateTime current = now();
        for (int n = 1; n <= count; ++n) {
            QDateTime end = trayEnd(n);
            if (!end.isValid())
                continue;
            end = end.addSecs(outage);
            trays->restartTray(n - 1, end < current ? 1 : int(current.secsTo(end)));
        }
    }

    static QSharedPointer<Cookbook> importRecipes()
    {
        auto book = QSharedPointer<Cookbook>::create();
        if (QFile::exists(RecipeFile)) {
            SQLiteCookbookImportExport reader;
            if (!reader.importCookbook(RecipeFile, book.data())) {
                warn(QStringLiteral("%1 cannot be read").arg(RecipeFile));
                book->clear();
            }
        }
        return book;
    }

    void resumeIndividual()
    {
        const QDateTime current = now();
        const qint64 outage = secondsBetween(lastSignOfLife, current);
        const QSharedPointer<Cookbook> book = importRecipes();
        if (!book->getAllRecipes().isEmpty()) {
            Recipe* saved = book->getAllRecipes().first();
            // A manual cooking goes on without the id the file gave its
            // recipe: its records name the recipe as its start did.
            if (key(QStringLiteral("individual"), QStringLiteral("recipeWithoutId")).toBool())
                saved->setID(QString());
            resumeIndividualRecipe(*saved, outage);
        }
        emit individual->cookingWarmstarted();
    }

    void resumeIndividualRecipe(const Recipe& saved, qint64 outage)
    {
        individual->setRecipe(const_cast<Recipe*>(&saved));
        const QByteArray jobId = key(QStringLiteral("individual"), QStringLiteral("jobId")).toString().toUtf8();
        const bool exceeded = outage >= brownoutRecoveryTime;

        if (saved.getNumOfSteps() == 0) {
            warn(QStringLiteral("the saved recipe has no step, nothing resumed"));
            clear(false);
            return;
        }
        if (!key(QStringLiteral("individual"), QStringLiteral("finished")).toBool()) {
            if (exceeded) {
                blackOut(outage);
                return;
            }
            bool ok = false;
            const int stepIndex = key(QStringLiteral("individual"), QStringLiteral("stepIndex")).toString().toInt(&ok);
            if (!ok || stepIndex < 0 || stepIndex >= saved.getNumOfSteps()) {
                warn(QStringLiteral("step %1 is not in the saved recipe, nothing resumed")
                         .arg(key(QStringLiteral("individual"), QStringLiteral("stepIndex")).toString()));
                clear(false);
                return;
            }
            const QDateTime startStep =
                fromIsoText(key(QStringLiteral("individual"), QStringLiteral("startStep")).toString());
            const qint64 elapsed = secondsBetween(startStep, lastSignOfLife);
            individual->setWarmstart(true);
            // The seek starts the run at its step.
            individual->seek(jobId, unsigned(qMax<qint64>(0, elapsed)), stepIndex);
            if (!individual->isIndividualCooking()) {
                notTakenUp();
                return;
            }
            key(QStringLiteral("individual"), QStringLiteral("startStep")).setValue(isoText(now().addSecs(-elapsed)));
            startTraysFromWSFile(outage);
            saveTrayInfo(false);
            startWriting();
            return;
        }

        if (hasActiveTray()) {
            if (exceeded) {
                blackOut(outage);
                return;
            }
            individual->setWarmstart(true);
            trays->setExtendCooking(true);
            Recipe extension;
            extension.setID(saved.getID());
            extension.setName(saved.getName());
            QSharedPointer<Step> last(new Step(*saved.getLastStep()));
            last->setEndless();
            extension.addStep(last);
            individual->setRecipe(&extension);
            individual->startCooking();
            if (!individual->isIndividualCooking()) {
                notTakenUp();
                return;
            }
            // The record now holds this one step.
            key(QStringLiteral("individual"), QStringLiteral("stepIndex")).setValue(0);
            startTraysFromWSFile(outage);
            saveTrayInfo(true);
            startWriting();
            return;
        }

        // The cooking had ended: it ends again at once, without its job,
        // which ended before the cut.
        individual->setWarmstart(true);
        const int last = saved.getNumOfSteps() - 1;
        const Step* step = saved.getStep(last).data();
        const int at = step->isCtcBased() ? 0 : qMax(0, step->getTime() - 1);
        individual->seek(QByteArray(), unsigned(at), last);
        if (!individual->isIndividualCooking()) {
            notTakenUp();
            return;
        }
        tickTimer->start();
        ticker->start();
    }

    // The executor did not take the cooking up (the limits forbid its recipe
    // by now, or a cleaning has the oven): nothing resumes, and the record
    // goes as when the cook stops a resumed cooking. The wait for the resume
    // still ends, on a signal that now takes nothing up.
    void notTakenUp()
    {
        warn(QStringLiteral("the cooking cannot be taken up now, the record is dropped"));
        individual->setWarmstart(false);
        if (trays)
            trays->setExtendCooking(false);
        clear(false);
    }

    void blackOut(qint64 outage)
    {
        emit q->blackOutDurationExceeded(int(outage));
        // The cooking on record, which the board may still run from before
        // the cut, is the manual cooking's: taken up only to be ended, once.
        individual->setWarmstart(true);
        individual->stopCooking();
        clear(false);
    }

    // -------------------------------------------------- quick-start cooking

    void connectQuickStart()
    {
        if (parallel) {
            using P = ParallelCookingManager;
            connect(parallel, &P::cookingRecipeStarted, this, [this](const QString& recipeId, int bits) {
                if (parallel->isWarmstart())
                    return;
                recipeTimer->start();
                const QString time = formatTime(now());
                for (int bit = 0; bit <= 30; ++bit) {
                    if (bits & (1 << bit))
                        recordTray(bit + 1, recipeId, time, 0);
                }
                setState(QuickStartCooking);
                startWriting();
            });
            connect(parallel, &P::trayAdded, this, [this](int trayIndex) {
                if (parallel->isWarmstart())
                    return;
                const QList<Tray>& list = parallel->getTrayList();
                if (trayIndex < 0 || trayIndex >= list.size() || list.at(trayIndex).isEmpty())
                    return;
                recordTray(trayIndex + 1, list.at(trayIndex).getRecipeId(), formatTime(now()), 0);
            });
            if (CookingManager* executor = parallel->getCookingManager()) {
                connect(executor, &CookingManager::cookingStepIndexChanged, this, [this](int newIndex) {
                    if (state() != QuickStartCooking || newIndex == 0 || parallel->isWarmstart())
                        return;
                    const QString time = formatTime(now());
                    const QList<Tray>& list = parallel->getTrayList();
                    for (int i = 0; i < list.size(); ++i) {
                        if (!list.at(i).isEmpty())
                            recordTray(i + 1, list.at(i).getRecipeId(), time, newIndex);
                    }
                    tickTimer->start();
                    storeTimer->start();
                });
            }
            connect(parallel, &P::trayStatesUpdated, this, [this] {
                recipeTimer->start();
                storeTimer->start();
                tickTimer->start();
            });
            connect(parallel, &P::cookingResumed, this, [this] {
                recipeTimer->start();
                tickTimer->start();
            });
            connect(parallel, &P::trayCanceled, this, [this](int trayIndex) {
                recipeTimer->start();
                clearTraySprg(trayIndex);
                tickTimer->start();
                storeTimer->start();
            });
            connect(parallel, &P::trayFinished, this, [this](int trayIndex) { clearTraySprg(trayIndex); });
            connect(parallel, &P::cookingFinished, this, [this] { clearSprg(); });
            connect(parallel, &P::cookingStopped, this, [this] { clearSprg(); });
        }
        if (sprindo) {
            connect(sprindo, &SprindoManager::groupSelected, this,
                    [this](const QString& groupId) { key(QStringLiteral("sprg"), QStringLiteral("gid")).setValue(groupId); });
        }
    }

    void recordTray(int n, const QString& recipeId, const QString& time, int stepIndex)
    {
        sprgKey(n, "r").setValue(recipeId);
        sprgKey(n, "s").setValue(time);
        sprgKey(n, "f").setValue(false);
        sprgKey(n, "st").setValue(stepIndex);
    }

    void saveRecipeInfoSprg()
    {
        auto book = QSharedPointer<Cookbook>::create();
        const QList<Tray>& list = parallel->getTrayList();
        for (int i = 0; i < list.size(); ++i) {
            const Recipe& compensated = list.at(i).getCompensatedRecipe();
            if (compensated.getID().isEmpty())
                continue;
            // The shelf's name beside the file: the file's name field holds
            // the id, and the cookbook may not hold the recipe any more, or
            // not yet, when the shelf comes back.
            sprgKey(i + 1, "n").setValue(list.at(i).getRunningRecipe().getName());
            auto* copy = new Recipe(compensated);
            copy->setName(compensated.getID());
            copy->setID(QString::number(i));
            for (const QSharedPointer<Step>& step : copy->getAllSteps())
                step->setID(QString());
            if (!book->addRecipe(copy)) {
                delete copy;
                continue;
            }
            sprgKey(i + 1, "f").setValue(false);
        }
        storeTimer->start();
        asyncWriteRecipes(book);
    }

    void clearTraySprg(int trayIndex)
    {
        const int n = trayIndex + 1;
        sprgKey(n, "f").setValue(true);
        sprgKey(n, "r").setValue(QString());
        sprgKey(n, "s").setValue(QString());
        sprgKey(n, "st").setValue(QString());
        sprgKey(n, "n").setValue(QString());
        resumedShelves.remove(trayIndex);
    }

    void clearSprg()
    {
        ticker->stop();
        // Writes still folding would bring the files back.
        tickTimer->stop();
        recipeTimer->stop();
        if (state() != Nothing)
            setState(Nothing);
        asyncRemoveRecord();
        const int count = parallel ? parallel->getTrayList().size() : 0;
        for (int i = 0; i < count; ++i)
            clearTraySprg(i);
        storeTimer->start();
    }

    // Nothing of the record could be resumed: it is dropped, and whoever
    // waits for the resume hears that it is over.
    void abandonSprg()
    {
        clearSprg();
        parallel->setWarmstart(false);
        emit parallel->cookingWarmstarted();
    }

    // The resume runs during the boot, before the cookbook read at start is
    // taken over: what it could not find there (the saved group, the names
    // of the resumed shelves' recipes) is looked up again when the cookbook
    // changes, until it is found.
    void watchCookbook()
    {
        CookbookManager* cookbooks = parallel ? parallel->getCookbookManager() : nullptr;
        if (!cookbooks)
            return;
        connect(cookbooks, &CookbookManager::cookbookChanged, this, [this] { resolveResumed(); });
        if (sprindo) {
            // The cook's own choice is not undone.
            connect(sprindo, &SprindoManager::groupSelected, this, [this] {
                if (sprindo->getSelectedGroup())
                    resumedGroup.clear();
            });
        }
    }

    void resolveResumed()
    {
        const Cookbook* book = parallel->getCookbookManager()->getCurrentCookbook();
        if (!book)
            return;
        if (sprindo && !resumedGroup.isEmpty() && !sprindo->getSelectedGroup())
            sprindo->selectGroup(resumedGroup);
        if (sprindo && sprindo->getSelectedGroup())
            resumedGroup.clear();
        bool renamed = false;
        for (auto it = resumedShelves.begin(); it != resumedShelves.end();) {
            const QList<Tray>& list = parallel->getTrayList();
            const int tray = it.key();
            // A shelf that holds another recipe by now is not this one's.
            if (tray >= list.size() || list.at(tray).getRecipeId() != it.value()) {
                it = resumedShelves.erase(it);
                continue;
            }
            const Recipe* original = book->getRecipeById(it.value());
            if (!original) {
                ++it;
                continue;
            }
            if (original->getName() != list.at(tray).getRunningRecipe().getName()) {
                parallel->getTrayManager()->getTray(tray).setRecipeName(original->getName());
                emit parallel->trayChanged(tray);
                renamed = true;
            }
            it = resumedShelves.erase(it);
        }
        if (renamed)
            recipeTimer->start();
    }

    void resumeSprindo()
    {
        resumedGroup = key(QStringLiteral("sprg"), QStringLiteral("gid")).toString();
        sprindo->selectGroup(resumedGroup);
        if (sprindo->getSelectedGroup())
            resumedGroup.clear();
        const qint64 outage = secondsBetween(lastSignOfLife, startup);
        if (outage >= brownoutRecoveryTime) {
            emit q->blackOutDurationExceeded(int(outage));
            sprindo->stop();
            clearSprg();
            return;
        }
        const QSharedPointer<Cookbook> book = importRecipes();
        if (book->getAllRecipes().isEmpty()) {
            warn(QStringLiteral("no quick-start recipe to resume"));
            abandonSprg();
            return;
        }
        parallel->setWarmstart(true);

        const Cookbook* current = parallel->getCookbookManager() ? parallel->getCookbookManager()->getCurrentCookbook()
                                                                  : nullptr;
        int loaded = 0;
        for (Recipe* recipe : book->getAllRecipes()) {
            bool isNumber = false;
            const int tray = recipe->getID().toInt(&isNumber);
            recipe->setID(recipe->getName());
            if (!isNumber || tray < 0 || tray > 30)
                continue;
            const int n = tray + 1;
            // The name the cookbook has for the recipe; while the cookbook
            // is not read yet, or holds the recipe no more, the name the
            // shelf was saved with (none in a record of an older version:
            // never the id, which is no name to show).
            const Recipe* original = current ? current->getRecipeById(recipe->getID()) : nullptr;
            recipe->setName(original ? original->getName() : sprgKey(n, "n").toString());
            const QString savedId = sprgKey(n, "r").toString();
            if (savedId.isEmpty() || savedId != recipe->getID())
                continue;
            const QDateTime start = parseTime(sprgKey(n, "s").toString());
            bool stepOk = false;
            const int stepIndex = sprgKey(n, "st").toString().toInt(&stepOk);
            if (!start.isValid() || !stepOk || stepIndex < 0 || stepIndex >= recipe->getNumOfSteps()) {
                warn(QStringLiteral("shelf %1: step %2 from %3 cannot be resumed")
                         .arg(n)
                         .arg(sprgKey(n, "st").toString(), sprgKey(n, "s").toString()));
                clearTraySprg(tray);
                continue;
            }
            const QDateTime shifted = start.addSecs(outage);
            parallel->resumeLoadTray(tray, *recipe, shifted, stepIndex, int(secondsBetween(start, lastSignOfLife)));
            sprgKey(n, "s").setValue(formatTime(shifted));
            if (!original)
                resumedShelves.insert(tray, recipe->getID());
            ++loaded;
        }
        if (loaded == 0) {
            warn(QStringLiteral("no shelf of the quick-start record can be resumed"));
            abandonSprg();
            return;
        }
        startWriting();
        // The dialog waiting for the resume closes on this signal, also when
        // the manager could not start the shelves (for instance when the
        // quick-start screen did not open).
        bool warmstarted = false;
        const QMetaObject::Connection watch = connect(parallel, &ParallelCookingManager::cookingWarmstarted, this,
                                                      [&warmstarted] { warmstarted = true; });
        parallel->resumeCooking();
        disconnect(watch);
        if (warmstarted)
            return;
        // The shelves are gone again (the limits forbid their recipes by
        // now): nothing resumes, as when the cook cancels them.
        const QList<Tray>& list = parallel->getTrayList();
        if (std::all_of(list.begin(), list.end(), [](const Tray& tray) { return tray.isEmpty(); })) {
            warn(QStringLiteral("the quick-start shelves cannot be taken up now, the record is dropped"));
            abandonSprg();
            return;
        }
        warn(QStringLiteral("the quick-start shelves did not start"));
        emit parallel->cookingWarmstarted();
    }

    WarmstartCooking* q;
    IndividualCookingManager* individual;
    SimpleTrayManager* trays;
    ParallelCookingManager* parallel;
    SprindoManager* sprindo;
    Oven* oven;
    const CookingClock* clock;
    QThread* thread;
    SettingsFromFilesystem store;
    Timer* ticker;
    Timer* storeTimer;
    Timer* tickTimer;
    Timer* recipeTimer;
    // Resumed shelves (index to recipe id) whose name the cookbook has not
    // given yet, and the saved group not found yet.
    QMap<int, QString> resumedShelves;
    QString resumedGroup;
    QDateTime lastSignOfLife;
    QDateTime startup;
    int tickerInterval = DefaultTickerIntervalMs;
    int brownoutRecoveryTime = DefaultBrownoutRecoverySeconds;
};

WarmstartCooking::WarmstartCooking(IndividualCookingManager* individual, SimpleTrayManager* trays,
                                   ParallelCookingManager* parallel, SprindoManager* sprindo, Oven* oven,
                                   QObject* parent)
    : WarmstartCooking(individual, trays, parallel, sprindo, oven, Collaborators(), parent)
{
}

WarmstartCooking::WarmstartCooking(IndividualCookingManager* individual, SimpleTrayManager* trays,
                                   ParallelCookingManager* parallel, SprindoManager* sprindo, Oven* oven,
                                   const Collaborators& collaborators, QObject* parent)
    : BaseManager(parent)
    , d(new Impl(this, individual, trays, parallel, sprindo, oven, collaborators))
{
}

WarmstartCooking::~WarmstartCooking()
{
    delete d;
}

void WarmstartCooking::init()
{
    const OvenConfigManager* config = d->oven ? d->oven->getConfigManager() : nullptr;
    if (config)
        d->brownoutRecoveryTime = config->getTunableBlock().getBrownoutRecoveryTime();
}

void WarmstartCooking::reconfigure(SettingsInterface& settings)
{
    Setting& setting = settings.get(QStringLiteral("logging"), QStringLiteral("logWarmstartTickerInterval"));
    int interval = DefaultTickerIntervalMs;
    if (!setting.isValid()) {
        setting.setValue(DefaultTickerIntervalMs);
    } else {
        bool ok = false;
        const int value = setting.toString().toInt(&ok);
        if (ok && value >= MinimumTickerIntervalMs)
            interval = value;
        else
            warn(QStringLiteral("logging.logWarmstartTickerInterval \"%1\" is not used, the ticker runs every %2 ms")
                     .arg(setting.toString())
                     .arg(DefaultTickerIntervalMs));
    }
    d->tickerInterval = interval;
    d->ticker->setInterval(interval);
}

bool WarmstartCooking::isDetected() const
{
    return d->state() != Nothing;
}

bool WarmstartCooking::isSprindo() const
{
    return d->state() == QuickStartCooking;
}

void WarmstartCooking::resume()
{
    if (d->state() == ManualCooking) {
        if (d->individual)
            d->resumeIndividual();
    } else if (d->parallel && d->sprindo) {
        d->resumeSprindo();
    }
}

void WarmstartCooking::clear(bool keepWhileTraysRun)
{
    d->clear(keepWhileTraysRun);
}

void WarmstartCooking::clearSprg()
{
    d->clearSprg();
}

void WarmstartCooking::clearTraySprg(int trayIndex)
{
    d->clearTraySprg(trayIndex);
}

void WarmstartCooking::setRecentlyUsedMode(WarmstartCooking::Mode mode)
{
    // Through a temporary file: a power cut while writing keeps the last mode.
    SafeFile file;
    if (QFile* out = file.open(ModeFile, QIODevice::WriteOnly); out && out->isOpen()) {
        out->write(QByteArray::number(int(mode)));
        if (!file.close())
            warn(QStringLiteral("%1 cannot be written").arg(ModeFile));
    }
    d->asyncSync();
}

int WarmstartCooking::getRecentlyUsedMode() const
{
    // Only a regular file, and only as much as a mode takes: a FIFO in its
    // place would block the boot, a huge file fill the memory.
    constexpr qint64 MaxModeBytes = 64;
    if (!QFileInfo(ModeFile).isFile())
        return Individual;
    QFile file(ModeFile);
    if (!file.open(QIODevice::ReadOnly))
        return Individual;
    const QByteArray text = file.read(MaxModeBytes + 1);
    bool ok = false;
    const int mode = text.trimmed().toInt(&ok);
    return ok && text.size() <= MaxModeBytes ? mode : Individual;
}

int WarmstartCooking::getTickerInterval() const
{
    return d->tickerInterval;
}

int WarmstartCooking::getBrownoutRecoveryTime() const
{
    return d->brownoutRecoveryTime;
}

// Compiled here rather than with the library's other moc code: a program
// that does not use the class (the recipe editor) does not link it.
#include "moc_WarmstartCooking.cpp"
