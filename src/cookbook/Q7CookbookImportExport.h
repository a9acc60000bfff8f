#pragma once

// Reads and writes the earlier product generation's step file ("R7URUZO.ZE"):
// numbered programs of up to nine 16-byte step records, no header.

#include "cookbook/CookbookImportExport.h"

#include <QString>

class QIODevice;
class Q7Step;
class Recipe;

class Q7CookbookImportExport : public CookbookImportExport
{
public:
    // Programs the earlier generation reads: numbers 0 to 98. The writer
    // stops there too, so everything it writes can be read back.
    static constexpr int maxPrograms = 99;

    ~Q7CookbookImportExport() override;

    // All or nothing: the file is checked whole (program numbers, step
    // indices, algorithm codes, room in the cookbook) before the first step
    // is added. An empty file gives no recipes and true; a last record cut
    // short is ignored.
    bool importCookbook(const QString& path, Cookbook* cookbook) override;
    // Recipes the step file cannot hold (ten steps or more, algorithms or
    // messages it lacks) are left out but use up their program number.
    bool exportCookbook(const QString& path, Cookbook* cookbook) override;

    // Reads the next record; false at the end of the file, also when fewer
    // than 16 bytes are left.
    bool readStep(QIODevice& file, Q7Step& step);
    // The recipe of a program number, created and added when the cookbook
    // has none of that name; null when the cookbook refuses it.
    Recipe* getRecipe(int recipeNumber, Cookbook* cookbook);
    bool addStepToCookbook(const Q7Step& step, Cookbook* cookbook);

    // "P" and the program number counted from 1, right-aligned in three
    // characters: program 0 is "P  1".
    static QString recipeName(int recipeNumber);
};
