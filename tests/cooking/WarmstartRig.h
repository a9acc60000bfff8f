#pragma once

// The cooking warm start over the real cooking managers, wired as the
// program wires them (SprindoRig: the executor, multi-shelf cooking and quick
// start over a recording board link, on the rig's clock), with manual
// cooking and its shelf timers beside them. The warm start's four timers are
// fired by hand and its file work runs on a thread of the test. The record
// lives in "ws/" below the current folder, which the test chooses; make()
// builds the warm start, so a test can first write a record and move the
// clock, as a boot after a power loss finds them.

#include "ManualTimer.h"
#include "SprindoRig.h"

#include "cookbook/SQLiteCookbookImportExport.h"
#include "cooking/IndividualCookingManagerImplementation.h"
#include "cooking/SimpleTrayManagerImplementation.h"
#include "cooking/WarmstartCooking.h"
#include "core/AsyncTask.h"

#include <QTest>
#include <QThread>

#include <atomic>

#include <memory>

struct WarmstartRig : SprindoRig
{
    explicit WarmstartRig(QThread* background, int shelves = 3)
        : background(background)
    {
        config.tunables.setNumOfTrays(quint16(shelves));
        config.tunables.setBrownoutRecoveryTime(600);
        trays.init();
        parallel.setNumOfTrays(shelves);
        link.calls.clear();
    }

    WarmstartCooking& make()
    {
        WarmstartCooking::Collaborators c;
        c.ticker = ticker = new ManualTimer;
        c.storeTimer = storeTimer = new ManualTimer;
        c.tickTimer = tickTimer = new ManualTimer;
        c.recipeTimer = recipeTimer = new ManualTimer;
        c.clock = &clock;
        c.backgroundThread = background;
        ws = std::make_unique<WarmstartCooking>(&individual, &trays, &parallel, &sprindo, &oven, c);
        ws->init();
        return *ws;
    }

    // A manual cooking of the recipe starts; the board cooks its first step.
    void cook(Recipe recipe)
    {
        individual.setRecipe(&recipe);
        individual.startCooking();
        board(5);
    }

    // The folded writes happen, then everything queued on the background
    // thread has run.
    bool settle()
    {
        recipeTimer->fire();
        storeTimer->fire();
        tickTimer->fire();
        return waitForBackground(background);
    }

    static bool waitForBackground(QThread* thread)
    {
        auto done = std::make_shared<std::atomic<bool>>(false);
        auto* marker = new AsyncTask([done] { *done = true; });
        marker->start(thread);
        return QTest::qWaitFor([done] { return done->load(); }, 5000);
    }

    // The cooking-step records sent since the last look, each as
    // "step/time" (0-based index and seconds), or "stop".
    QStringList takeSteps()
    {
        QStringList records;
        for (const SibAdapter::CookingProcess& record : link.steps) {
            const unsigned time = (unsigned(record.word(5)) << 16) | record.word(6);
            if (record.word(0) == SibAdapter::CookingProcess::ProcessTypeStop) {
                records << QStringLiteral("stop");
                continue;
            }
            records << QStringLiteral("%1/%2").arg(int(record.word(4) & 0xff) - 1).arg(time);
        }
        link.steps.clear();
        return records;
    }

    QThread* background;
    IndividualCookingManagerImplementation individual { cookbook, cooking, oven, nullptr };
    ManualTimer* trayTick = new ManualTimer;
    SimpleTrayManagerImplementation trays { &oven, &cooking, nullptr, trayTick };
    ManualTimer* ticker = nullptr;
    ManualTimer* storeTimer = nullptr;
    ManualTimer* tickTimer = nullptr;
    ManualTimer* recipeTimer = nullptr;
    std::unique_ptr<WarmstartCooking> ws;
};
