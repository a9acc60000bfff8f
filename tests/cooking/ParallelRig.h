#pragma once

// Multi-shelf cooking over the executor and a recording board link (see
// ExecutorRig): the oven has a core probe and stands in cooking mode, the
// tray timer fires by hand and the trays read the rig's clock, which also
// times the door. The test plays the board.

#include "ExecutorRig.h"
#include "ManualTimer.h"
#include "RecipeText.h"
#include "TestWorkDir.h"

#include "cookbook/CookbookManagerImplementation.h"
#include "cooking/ParallelCookingManagerImplementation.h"
#include "cooking/TrayManager.h"
#include "core/SettingsFromFilesystem.h"

struct ParallelRig : ExecutorRig
{
    ParallelRig()
    {
        config.config.setCTC(true);
        oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
        link.calls.clear();
    }

    // A one-step or longer recipe with an id, from RecipeText.
    static Recipe recipe(const QString& id, const QString& steps)
    {
        Recipe r = RecipeText::recipe(steps, id);
        r.setID(id);
        return r;
    }

    // Values of the group "compensation" as "key=value" words; the manager
    // reads the group again.
    void configure(const QString& values)
    {
        for (const QString& pair : values.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            settings.get(QStringLiteral("compensation"), pair.section(QLatin1Char('='), 0, 0))
                .setValue(pair.section(QLatin1Char('='), 1));
        parallel.reconfigure(settings);
    }
    // Every lengthening off.
    static QString noCompensation()
    {
        return QStringLiteral("door=0 trayStart=0 trayEnd=0 loadStart=0 loadEnd=0 semiMixStart=0 semiMixEnd=0 "
                              "addCookingTimeByRunningRecipe=0");
    }

    // Time passes on the trays' clock, then one tick.
    void wait(int seconds)
    {
        clock.advance(seconds);
        trayTimer->fire();
    }
    const Tray& tray(int i) const { return parallel.getTrayManager()->getTray(i); }
    // The recipe the executor runs, as step times ("630" or "60 120").
    QString executorSteps() const
    {
        QStringList times;
        for (const auto& step : cooking.getCurrentRecipe()->getAllSteps())
            times << QString::number(step->getTime());
        return times.join(QLatin1Char(' '));
    }

    TestWorkDir work { false };
    SettingsFromFilesystem settings { work.filePath(QStringLiteral("settings")) };
    ManualTimer* trayTimer = new ManualTimer;
    CookbookManagerImplementation cookbook { nullptr };
    ParallelCookingManagerImplementation parallel { &cooking, &cookbook, &oven, &errors, nullptr, trayTimer, &clock };
};
