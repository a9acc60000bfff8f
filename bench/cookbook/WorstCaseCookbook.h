/*
 * Builds a cookbook filled to its limits, with the same content in each run because the random
 * generators have fixed seeds. fill() first makes the pictures, each of which is also registered
 * with the global image manager, then the recipes with their steps, and last the groups and model
 * ids, which refer to recipes already in the cookbook. It adds to the cookbook it is given, so it
 * expects an empty one.
 */
#pragma once

// The largest cookbook the program accepts, for the cookbook benchmarks:
// 399 recipes of 20 steps with messages, preheat and automatic start, 199
// groups of 200 to 399 entries, 600 photo-like pictures and 100 model ids.

#include "cookbook/Cookbook.h"
#include "cookbook/CookbookImageManager.h"
#include "cookbook/ProductGroup.h"
#include "cookbook/Recipe.h"
#include "cookbook/RecipeImage.h"
#include "cookbook/RecipePreheat.h"
#include "cookbook/Step.h"

#include <QImage>
#include <QRandomGenerator>
#include <QVector>

namespace WorstCaseCookbook {

// Must be at least maxRecipes + maxProductGroups, as both index into the pictures. With 399 and
// 199 that is 598; the last two pictures belong to no recipe or group.
const int pictureCount = 600;

// Photo-like content, so the PNG is as large as real pictures are.
inline QSharedPointer<RecipeImage> makePicture(int index)
{
    QRandomGenerator random(quint32(index + 1));
    QImage image(160, 160, QImage::Format_RGB32);
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 160; ++x)
            image.setPixel(x, y, qRgb((x + index) & 0xff, (y * 2) & 0xff, int(random.bounded(64)) + (index & 0x7f)));
    auto picture = QSharedPointer<RecipeImage>::create();
    picture->setName(QStringLiteral("picture-%1.png").arg(index));
    picture->setImage(image);
    CookbookImageManager::get().addImage(picture);
    return picture;
}

// Fills the cookbook; returns the number of group entries.
inline int fill(Cookbook& cookbook)
{
    QVector<QSharedPointer<RecipeImage> > pictures;
    for (int i = 0; i < pictureCount; ++i)
        pictures.append(makePicture(i));
    // A fixed seed gives the same names each time. They follow no order, and the same number may
    // be drawn twice.
    QRandomGenerator names(7);
    for (int r = 0; r < Cookbook::maxRecipes; ++r) {
        auto* recipe = new Recipe;
        recipe->setName(QStringLiteral("Recipe %1").arg(names.bounded(100000)));
        for (int s = 0; s < Recipe::maxSteps; ++s) {
            auto step = QSharedPointer<Step>::create(1 + (r + s) % 7);
            step->setTemperature(10000 + s);
            step->setTime(60 * s);
            step->setFanSpeed(4);
            // s stays below 20, so the low bits hold the step number beside the set bit 0x80: 0x80
            // to 0x93.
            step->setExtras(0x80 | s);
            // Unique for each step, such as "m-3-7", so no two steps share a message.
            step->setMessageID(QStringLiteral("m-%1-%2").arg(r).arg(s));
            step->setMessage(QStringLiteral("Check the food on tray %1 and turn it if it browns unevenly").arg(s));
            recipe->addStep(step);
        }
        auto* preheat = new RecipePreheat;
        preheat->setAlgo(2);
        recipe->setPreheat(preheat);
        recipe->setAutoStartActive(true);
        recipe->setImage(pictures.at(r));
        cookbook.addRecipe(recipe);
    }
    const QList<Recipe*>& recipes = cookbook.getAllRecipes();
    int entries = 0;
    for (int g = 0; g < Cookbook::maxProductGroups; ++g) {
        auto* group = new ProductGroup;
        group->setName(QStringLiteral("Group %1").arg(g));
        group->setImage(pictures.at(Cookbook::maxRecipes + g));
        // From 200 entries in the first group to 398 in the last of 199.
        for (int e = 0; e < 200 + g % 200; ++e) {
            group->addEntry(new ProductGroup::Entry(recipes.at((g * 31 + e) % recipes.size()), e % 3, 0));
            ++entries;
        }
        cookbook.addProductGroup(group);
    }
    for (int m = 0; m < 100; ++m)
        cookbook.setModelId(QStringLiteral("model-%1").arg(m), recipes.at(m));
    return entries;
}

} // namespace WorstCaseCookbook
