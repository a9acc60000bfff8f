#pragma once

// Manual cooking wired as the program wires it, over a recording board
// link: the executor rig (real oven, error handler and executor), a
// cookbook held in memory and the manual-cooking manager, initialised as the
// model does at the end of the boot. Every signal of the manager is logged
// in the order it came, as "name(arguments)".

#include "ExecutorRig.h"
#include "FakeCookbookManager.h"

#include "cooking/IndividualCookingManagerImplementation.h"

struct ManualCookingRig : ExecutorRig
{
    ManualCookingRig()
    {
        using M = IndividualCookingManager;
        auto plain = [this](const char* name) { return [this, name] { log << QLatin1String(name) + QStringLiteral("()"); }; };
        auto number = [this](const char* name) {
            return [this, name](int value) { log << QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(value); };
        };
        QObject::connect(&manager, &M::stepPositionChanged, number("stepPositionChanged"));
        QObject::connect(&manager, &M::numOfStepsChanged, number("numOfStepsChanged"));
        QObject::connect(&manager, &M::recipeLoaded, plain("recipeLoaded"));
        QObject::connect(&manager, &M::prestepStarted, plain("prestepStarted"));
        QObject::connect(&manager, &M::prestepFinished, plain("prestepFinished"));
        QObject::connect(&manager, &M::prestepFinishedConfirmed, plain("prestepFinishedConfirmed"));
        QObject::connect(&manager, &M::cookingStarted, plain("cookingStarted"));
        QObject::connect(&manager, &M::cookingFinished, plain("cookingFinished"));
        QObject::connect(&manager, &M::cookingFinishedConfirmed, plain("cookingFinishedConfirmed"));
        QObject::connect(&manager, &M::cookingCanceled, plain("cookingCanceled"));
        QObject::connect(&manager, &M::cookingRecipeChanged, [this](bool time) {
            log << QStringLiteral("cookingRecipeChanged(%1)").arg(time ? QStringLiteral("true") : QStringLiteral("false"));
        });
        QObject::connect(&manager, &M::cookingStepIndexChanged, number("cookingStepIndexChanged"));
        QObject::connect(&manager, &M::cookingWarmstarted, plain("cookingWarmstarted"));
        QObject::connect(&manager, &M::recipeSaveRefused, number("recipeSaveRefused"));
        QObject::connect(&cookbooks, &CookbookManager::cookbookChanged, [this] { log << QStringLiteral("cookbookChanged()"); });
        manager.init();
        log.clear();
        link.steps.clear();
        link.calls.clear();
    }

    // The cooking-step records sent, each as "process/stop/set-point/time/
    // overwrite" (words 0, 1, 2, 5-6, 7).
    QStringList takeRecords()
    {
        QStringList records;
        for (const SibAdapter::CookingProcess& record : link.steps) {
            const unsigned time = (unsigned(record.word(5)) << 16) | record.word(6);
            records << QStringLiteral("%1/%2/%3/%4/%5")
                           .arg(record.word(0)).arg(record.word(1)).arg(record.word(2)).arg(time)
                           .arg(record.word(7));
        }
        link.steps.clear();
        return records;
    }

    Step* selected() const { return manager.getCurrentStep(); }

    FakeCookbookManager cookbooks;
    IndividualCookingManagerImplementation manager { cookbooks, cooking, oven, nullptr };
    QStringList log;
};
