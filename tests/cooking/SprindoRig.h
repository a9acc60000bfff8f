#pragma once

// Quick start over multi-shelf cooking (ParallelRig: the real parallel
// cooking manager and executor over a recording board link, the trays on
// the rig's clock) with a small cookbook in the cookbook manager:
//
//   group "g-bread" Bread:  r-rolls "Rolls" convection 18000 600,
//                           r-baguette "Baguette" convection 20000 900,
//                           r-pizza "Pizza [1,3]" convection 18000 480 (batch)
//   group "g-meat" Meat:    r-roast "Roast" combi 16000 ctc 6500,
//                           r-ham "Smoked ham" smoke 16000 1200
//   group "g-veg" Vegetables: r-veg "Steamed veg" steam 10000 300,
//                           r-chill "Cold rinse" steam 3000 300
//   the favourites group:   r-rolls
//
// The manager's signals go into one log as "group:ID", "recipe:ID",
// "traySelected:N", "loaded:N:NAME", "unloaded:N", "incompatible:N:ID",
// "removed:N"; the error handler's as "error+:CODE" and "error-:CODE".

#include "ParallelRig.h"
#include "TraySetup.h"

#include "cookbook/Cookbook.h"
#include "cookbook/ProductGroup.h"
#include "cookbook/SQLiteCookbookImportExport.h"
#include "cooking/SprindoManager.h"
#include "errors/Error.h"

struct SprindoBook
{
    struct Entry
    {
        const char* group;
        const char* id;
        const char* name;
        const char* steps;
    };

    static QList<Entry> entries()
    {
        return { { "g-bread", "r-rolls", "Rolls", "convection 18000 600" },
                 { "g-bread", "r-baguette", "Baguette", "convection 20000 900" },
                 { "g-bread", "r-pizza", "Pizza [1,3]", "convection 18000 480" },
                 { "g-meat", "r-roast", "Roast", "combi 16000 ctc 6500" },
                 { "g-meat", "r-ham", "Smoked ham", "smoke 16000 1200" },
                 { "g-veg", "r-veg", "Steamed veg", "steam 10000 300" },
                 { "g-veg", "r-chill", "Cold rinse", "steam 3000 300" } };
    }

    static QString groupName(const QString& id)
    {
        if (id == QLatin1String("g-bread"))
            return QStringLiteral("Bread");
        if (id == QLatin1String("g-meat"))
            return QStringLiteral("Meat");
        return QStringLiteral("Vegetables");
    }

    // Fills an empty cookbook; only the listed groups and recipes are taken
    // (all of them for an empty list).
    static void fill(Cookbook& book, const QStringList& only = QStringList())
    {
        for (const Entry& entry : entries()) {
            const QString groupId = QString::fromLatin1(entry.group);
            const QString id = QString::fromLatin1(entry.id);
            if (!only.isEmpty() && !only.contains(id))
                continue;
            auto* recipe = new Recipe(RecipeText::recipe(QString::fromLatin1(entry.steps),
                                                         QString::fromUtf8(entry.name)));
            recipe->setID(id);
            book.addRecipe(recipe);
            ProductGroup* group = book.getProductGroupById(groupId);
            if (!group && (only.isEmpty() || only.contains(groupId))) {
                group = new ProductGroup;
                group->setID(groupId);
                group->setName(groupName(groupId));
                book.addProductGroup(group);
            }
            if (group)
                group->addRecipe(recipe);
            if (id == QLatin1String("r-rolls"))
                book.getFavoritesGroup()->addRecipe(recipe);
        }
    }

    // The cookbook written to a file and read back by the manager: every
    // group and recipe object is new.
    static bool reload(CookbookManager& manager, const QString& path, const QStringList& only = QStringList())
    {
        Cookbook book;
        fill(book, only);
        SQLiteCookbookImportExport io;
        return io.exportCookbook(path, &book) && manager.loadCookbook(path);
    }
};

struct SprindoRig : ParallelRig
{
    SprindoRig()
    {
        configure(noCompensation());
        SprindoBook::fill(*cookbook.getCurrentCookbook());
        QObject::connect(&sprindo, &SprindoManager::groupSelected,
                         [this](const QString& id) { log << QStringLiteral("group:") + id; });
        QObject::connect(&sprindo, &SprindoManager::recipeSelected,
                         [this](const QString& id) { log << QStringLiteral("recipe:") + id; });
        QObject::connect(&sprindo, &SprindoManager::traySelected,
                         [this](int tray) { log << QStringLiteral("traySelected:%1").arg(tray); });
        QObject::connect(&sprindo, &SprindoManager::trayLoaded, [this](int tray, const QString& name) {
            log << QStringLiteral("loaded:%1:%2").arg(tray).arg(name);
        });
        QObject::connect(&sprindo, &SprindoManager::trayUnloaded,
                         [this](int tray) { log << QStringLiteral("unloaded:%1").arg(tray); });
        QObject::connect(&sprindo, &SprindoManager::trayRecipeIncompatible, [this](int tray, const QString& id) {
            log << QStringLiteral("incompatible:%1:%2").arg(tray).arg(id);
        });
        QObject::connect(&sprindo, &SprindoManager::recipeRemovedWhileCooking,
                         [this](int tray) { log << QStringLiteral("removed:%1").arg(tray); });
        QObject::connect(&errors, &ErrorHandler::errorDetected, [this](const Error& error, bool) {
            log << QStringLiteral("error+:") + error.toString();
        });
        QObject::connect(&errors, &ErrorHandler::errorCleared,
                         [this](const Error& error) { log << QStringLiteral("error-:") + error.toString(); });
    }

    QStringList takeLog()
    {
        QStringList taken = log;
        log.clear();
        return taken;
    }

    QStringList log;
    SprindoManager sprindo { &parallel, &errors };
};
