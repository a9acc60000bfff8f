#pragma once

// The HACCP recorder over the real oven, error handler, executor, manual and
// multi-shelf cooking (see ExecutorRig), a cookbook in memory and a cleaning
// manager whose profile name the test sets. The data timer and the sync
// timer fire by hand and the records carry a fixed date and time. Every line handed to the logger
// and every copy emitted with log() is kept, in order.

#include "ExecutorRig.h"
#include "FakeCleaningManager.h"
#include "FakeCookbookManager.h"
#include "ManualTimer.h"
#include "RecipeText.h"
#include "TestWorkDir.h"

#include "cooking/IndividualCookingManagerImplementation.h"
#include "cooking/ParallelCookingManagerImplementation.h"
#include "oven/TemperatureValues.h"
#include "records/HaccpManager.h"
#include "records/HaccpManagerImpl.h"

#include <QDateTime>

// The fake's cleaning with a profile name of the test's choice.
class NamedCleaningManager : public FakeCleaningManager
{
public:
    QString profileName = QStringLiteral("cleaningProfile_5_3.xml");
    QString getCurrentProfileName() const override { return profileName; }
};

struct RecorderRig : ExecutorRig
{
    // 7 March 2019, 08:05:09: the frame reads "2019.3.7;08.05.09".
    static QDateTime now() { return QDateTime(QDate(2019, 3, 7), QTime(8, 5, 9)); }

    RecorderRig()
    {
        QObject::connect(haccp.getImpl(), &HaccpManager::Impl::doLog, [this](const QString& line) { lines << line; });
        QObject::connect(&haccp, &HaccpManager::log,
                         [this](const QString& event, const QString& data) { emitted << event + QStringLiteral(": ") + data; });
        temperatures(18550, 6420);
        cleaning.loadProfile(CleaningProfile::Type(5), CleaningProfile::SteamDisinfectionAndDrying);
        addCookbookRecipe(QStringLiteral("t-1"), QStringLiteral("Pizza"),
                          QStringLiteral("combi 16000 ctc 6500; convection 18000 300"));
        addCookbookRecipe(QStringLiteral("t-2"), QStringLiteral("Rolls"),
                          QStringLiteral("convection 18000 300; convection 16000 900; convection 14000 120"));
        setManualRecipe(QStringLiteral("r-1|Roast|steam 10000 60; combi 16000 120; convection 18000 ctc 6500"));
    }

    void temperatures(int chamber, int core)
    {
        oven.getTemperatureValues()->setChamber(chamber);
        oven.getTemperatureValues()->setCtc(core);
    }

    // "id|name|steps" (RecipeText) as the manual-cooking recipe.
    void setManualRecipe(const QString& spec)
    {
        Recipe recipe = RecipeText::recipe(spec.section(QLatin1Char('|'), 2), spec.section(QLatin1Char('|'), 1, 1));
        recipe.setID(spec.section(QLatin1Char('|'), 0, 0));
        individual.setRecipe(&recipe);
    }

    void addCookbookRecipe(const QString& id, const QString& name, const QString& steps)
    {
        auto* recipe = new Recipe(RecipeText::recipe(steps, name));
        recipe->setID(id);
        cookbooks.cookbook.addRecipe(recipe);
    }

    // One event of a source, as a word list:
    //   door open|close, flush start|end|cancel, shutdown, error M.S.S.S,
    //   assert NAME LINE, clean start|end|cancel|resume,
    //   cook start|end|cancel|change|preheat, cook resume INDEX,
    //   cook resume ended|extension,
    //   tray start|end ID BITS, tray cancel INDEX, tray interrupted|stopped,
    //   shelves resume ID BITS INDEX,
    //   shelf ID INDEX (a cookbook recipe placed on a shelf), shelf cancel
    //   INDEX, shelves start|stop (the multi-shelf manager's own calls),
    //   run ID (the executor cooks a cookbook recipe), step INDEX, tick (the
    //   data timer). A manual start keeps its job id in job.
    bool play(const QString& event)
    {
        const QStringList w = event.split(QLatin1Char(' '));
        const QString what = w.value(0) + QLatin1Char(' ') + w.value(1);
        if (what == QLatin1String("door open"))
            emit oven.doorOpened();
        else if (what == QLatin1String("door close"))
            emit oven.doorClosed();
        else if (what == QLatin1String("flush start"))
            emit oven.boilerFlushStarted();
        else if (what == QLatin1String("flush end"))
            emit oven.boilerFlushFinished();
        else if (what == QLatin1String("flush cancel"))
            emit oven.boilerFlushCanceled();
        else if (w.value(0) == QLatin1String("shutdown"))
            shutdown.request();
        else if (w.value(0) == QLatin1String("error")) {
            const QStringList c = w.value(1).split(QLatin1Char('.'));
            emit errors.errorDetected(Error(c.value(0).toInt(), c.value(1).toInt(), c.value(2).toInt(), c.value(3).toInt()),
                                      true);
        } else if (w.value(0) == QLatin1String("assert"))
            emit errors.assertInfoReceived(w.value(1), w.value(2).toInt());
        else if (what == QLatin1String("clean start"))
            emit cleaning.cleaningStarted();
        else if (what == QLatin1String("clean end"))
            emit cleaning.cleaningFinished();
        else if (what == QLatin1String("clean cancel"))
            emit cleaning.cleaningCanceled();
        else if (what == QLatin1String("clean resume"))
            emit cleaning.cleaningWarmstarted();
        else if (what == QLatin1String("cook start")) {
            individual.startCooking();
            job = QString::fromLatin1(individual.getCurrentJobId());
        } else if (what == QLatin1String("cook resume") && w.value(2) == QLatin1String("ended")) {
            // A cooking that had ended before the power went, taken up as
            // the warm start does it, without a job, only to end again.
            individual.setWarmstart(true);
            individual.startCooking();
            individual.seek(QByteArray(), 0, individual.getNumberOfSteps() - 1);
        } else if (what == QLatin1String("cook resume") && w.value(2) == QLatin1String("extension")) {
            // A cooking that had ended before the power went while shelf
            // timers ran: the warm start runs its last step with them, handing
            // it no job.
            individual.setWarmstart(true);
            individual.startCooking();
            emit individual.cookingWarmstarted();
        } else if (what == QLatin1String("cook resume")) {
            // Taken up after a power loss, as the warm start does it: in
            // step INDEX, under the job it started as.
            individual.setWarmstart(true);
            individual.startCooking();
            individual.seek(QByteArrayLiteral("{resumed-job}"), 0, w.value(2).toInt());
            job = QString::fromLatin1(individual.getCurrentJobId());
        } else if (what == QLatin1String("cook again"))
            emit individual.cookingStarted(); // a start while one runs
        else if (what == QLatin1String("cook end"))
            emit cooking.cookingFinished();
        else if (what == QLatin1String("cook cancel"))
            individual.stopCooking();
        else if (what == QLatin1String("cook preheat"))
            individual.startPreheatCooldown();
        else if (what == QLatin1String("cook change"))
            emit individual.cookingRecipeChanged(false);
        else if (what == QLatin1String("tray start"))
            emit parallel.cookingRecipeStarted(w.value(2), w.value(3).toInt());
        else if (what == QLatin1String("tray end"))
            emit parallel.cookingRecipeFinished(w.value(2), w.value(3).toInt());
        else if (what == QLatin1String("tray cancel"))
            emit parallel.trayCanceled(w.value(2).toInt());
        else if (what == QLatin1String("tray interrupted"))
            emit parallel.cookingInterrupted();
        else if (what == QLatin1String("tray stopped"))
            emit parallel.cookingStopped();
        else if (what == QLatin1String("shelf cancel"))
            parallel.cancelTray(w.value(2).toInt());
        else if (w.value(0) == QLatin1String("shelf")) {
            const Recipe* recipe = cookbooks.cookbook.getRecipeById(w.value(1));
            return recipe && parallel.addRecipe(*recipe, w.value(2).toInt());
        } else if (what == QLatin1String("shelves start")) {
            // As quick start has the oven.
            oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
            parallel.startCooking();
        }
        else if (what == QLatin1String("shelves stop"))
            parallel.cancelCooking();
        else if (what == QLatin1String("shelves resume"))
            resumeShelves(w.value(2), w.value(3).toInt(), w.value(4).toInt());
        else if (w.value(0) == QLatin1String("run"))
            cooking.startCooking(cookbooks.cookbook.getRecipeById(w.value(1)));
        else if (w.value(0) == QLatin1String("step"))
            emit cooking.cookingStepIndexChanged(w.value(1).toInt());
        else if (w.value(0) == QLatin1String("tick"))
            return dataTimer->fire();
        else
            return false;
        return true;
    }

    // The shelves of the bit field taken up after a power loss in step
    // INDEX of the cookbook's recipe, as the warm start does it. The
    // manager's warm-start flag stays set, as a screen may leave it.
    void resumeShelves(const QString& id, int bits, int index)
    {
        oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
        parallel.setWarmstart(true);
        const Recipe* recipe = cookbooks.cookbook.getRecipeById(id);
        for (int i = 0; recipe && i < parallel.getTrayList().size(); ++i) {
            if (bits & (1 << i))
                parallel.resumeLoadTray(i, *recipe, clock.now(), index, 0);
        }
        parallel.resumeCooking();
    }

    TestWorkDir work;
    FakeCookbookManager cookbooks;
    IndividualCookingManagerImplementation individual { cookbooks, cooking, oven, nullptr };
    ManualTimer* trayTimer = new ManualTimer;
    ParallelCookingManagerImplementation parallel { &cooking, &cookbooks, &oven, &errors, nullptr, trayTimer, &clock };
    NamedCleaningManager cleaning;
    ManualTimer* dataTimer = new ManualTimer;
    ManualTimer* syncTimer = new ManualTimer;
    // Exports with clearing go to "stick" in the working folder.
    HaccpManager haccp { &oven, &individual, nullptr, &parallel, &cooking, nullptr, &cleaning, &errors, &shutdown,
                         nullptr, dataTimer, &RecorderRig::now, syncTimer, work.filePath(QStringLiteral("stick")) };
    QStringList lines;
    QStringList emitted;
    QString job;
};
