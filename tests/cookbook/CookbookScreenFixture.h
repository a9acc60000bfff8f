#pragma once

// A small cookbook for the screen tests: four recipes, the favourites and two
// groups, with readable ids ("r-apple", "g-meat", ...).

#include "cookbook/Cookbook.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSharedPointer>
#include <QStringList>

namespace CookbookScreenFixture {

inline Recipe* recipe(const QString& id, const QString& name)
{
    auto* r = new Recipe;
    r->setID(id);
    r->setName(name);
    return r;
}

inline ProductGroup* group(Cookbook& book, const QString& id, const QString& name, const QStringList& recipeIds)
{
    auto* g = new ProductGroup;
    g->setID(id);
    g->setName(name);
    for (const QString& recipeId : recipeIds)
        g->addRecipe(book.getRecipeById(recipeId));
    book.addProductGroup(g);
    return g;
}

// Recipes Apple pie, Bread, Chicken, Duck (in this order); groups Favorites
// (Bread, Duck), Bakery (Apple pie, Bread), Meat (Chicken, Duck).
inline void fill(Cookbook& book)
{
    book.clear();
    book.addRecipe(recipe(QStringLiteral("r-duck"), QStringLiteral("Duck")));
    book.addRecipe(recipe(QStringLiteral("r-bread"), QStringLiteral("Bread")));
    book.addRecipe(recipe(QStringLiteral("r-apple"), QStringLiteral("Apple pie")));
    book.addRecipe(recipe(QStringLiteral("r-chicken"), QStringLiteral("Chicken")));
    group(book, Cookbook::favoritesID, Cookbook::favoritesGroupName,
          {QStringLiteral("r-bread"), QStringLiteral("r-duck")});
    group(book, QStringLiteral("g-bakery"), QStringLiteral("Bakery"),
          {QStringLiteral("r-apple"), QStringLiteral("r-bread")});
    group(book, QStringLiteral("g-meat"), QStringLiteral("Meat"),
          {QStringLiteral("r-chicken"), QStringLiteral("r-duck")});
}

inline QStringList entryIds(const ProductGroup* g)
{
    QStringList ids;
    if (g) {
        for (const ProductGroup::Entry* entry : g->getAllEntries())
            ids << entry->getRecipe()->getID();
    }
    return ids;
}

inline QStringList groupIds(const Cookbook& book)
{
    QStringList ids;
    for (const ProductGroup* g : book.getAllProductGroups())
        ids << g->getID();
    return ids;
}

} // namespace CookbookScreenFixture
