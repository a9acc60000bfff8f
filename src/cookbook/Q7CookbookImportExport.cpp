/*
 * Turns a cookbook into a flat run of 16-byte step records, and back. Import reads the file twice:
 * the first pass checks the records and counts the recipes they would add, the second converts
 * each record into the recipe named after its program number. Export numbers the recipes by their
 * place in the cookbook and writes one recipe's records at a time. toRecord and readStep have to
 * agree on the byte layout.
 */
#include "cookbook/Q7CookbookImportExport.h"

#include "cookbook/Cookbook.h"
#include "cookbook/Q7Step.h"
#include "cookbook/Q7StepConverter.h"
#include "cookbook/Recipe.h"
#include "cookbook/UUIDGenerator.h"
#include "core/SafeFile.h"

#include <QFile>
#include <QSet>
#include <QSharedPointer>

#include <stdexcept>

namespace {

// Low byte first, whatever the machine's own order: the bytes 43 6C (hex) give 0x6C43, which is
// 27715.
uint16_t readU16(const uchar* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t readU32(const uchar* p)
{
    // Each byte is widened to unsigned before its shift; as a plain int, a top byte of 0x80 or
    // more would run into the sign bit.
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

void appendU16(QByteArray& out, uint16_t value)
{
    out.append(char(value & 0xff));
    out.append(char(value >> 8));
}

void appendU32(QByteArray& out, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((value >> shift) & 0xff));
}

// Fields go out in the order readStep picks them up: two index bytes, four of time, two for each
// temperature, then six single bytes. The struct's own member order differs, so its memory cannot
// be written directly.
QByteArray toRecord(const Q7Step& step)
{
    QByteArray out;
    out.reserve(Q7Step::recordSize);
    out.append(char(step.recipeNumber));
    out.append(char(step.stepIndex));
    appendU32(out, step.time);
    appendU16(out, step.temperature);
    appendU16(out, step.coreTemperature);
    out.append(char(step.algo));
    out.append(char(step.fanSpeed));
    out.append(char(step.combiHumidity));
    out.append(char(step.convectionHumidity));
    out.append(char(step.convectionMoisture));
    out.append(char(step.flags));
    return out;
}

const int maxStepIndex = Q7StepConverter::maxSteps - 1;

// Codes 1 to 4 are the ones convertQ7ToQ8 accepts, so a record that passes here does not make it
// throw.
bool isReadable(const Q7Step& step)
{
    return step.recipeNumber < Q7CookbookImportExport::maxPrograms && step.stepIndex <= maxStepIndex
           && step.algo >= 1 && step.algo <= 4;
}

} // namespace

Q7CookbookImportExport::~Q7CookbookImportExport() = default;

QString Q7CookbookImportExport::recipeName(int recipeNumber)
{
    return QStringLiteral("P%1").arg(recipeNumber + 1, 3);
}

bool Q7CookbookImportExport::readStep(QIODevice& file, Q7Step& step)
{
    uchar record[Q7Step::recordSize];
    if (file.read(reinterpret_cast<char*>(record), sizeof record) != qint64(sizeof record))
        return false;
    step.recipeNumber = record[0];
    step.stepIndex = record[1];
    step.time = readU32(record + 2);
    step.temperature = readU16(record + 6);
    step.coreTemperature = readU16(record + 8);
    step.algo = record[10];
    step.fanSpeed = record[11];
    step.combiHumidity = record[12];
    step.convectionHumidity = record[13];
    step.convectionMoisture = record[14];
    step.flags = record[15];
    return true;
}

Recipe* Q7CookbookImportExport::getRecipe(int recipeNumber, Cookbook* cookbook)
{
    const QString name = recipeName(recipeNumber);
    if (Recipe* existing = cookbook->getRecipeByName(name))
        return existing;
    auto* recipe = new Recipe;
    recipe->setID(UUIDGenerator::create());
    recipe->setName(name);
    // The cookbook has the recipe only when addRecipe returns true; after a refusal it is still
    // deleted here.
    if (!cookbook->addRecipe(recipe)) {
        delete recipe;
        return nullptr;
    }
    return recipe;
}

bool Q7CookbookImportExport::addStepToCookbook(const Q7Step& step, Cookbook* cookbook)
{
    Recipe* recipe = getRecipe(step.recipeNumber, cookbook);
    if (!recipe)
        return false;
    // Blank steps fill the gap when records skip an index or come out of order: index 3 on an
    // empty recipe adds four steps, and the fourth is then overwritten.
    while (recipe->getNumOfSteps() <= step.stepIndex) {
        if (!recipe->addStep(QSharedPointer<Step>::create()))
            return false;
    }
    Step converted;
    try {
        Q7StepConverter().convertQ7ToQ8(step, converted);
    } catch (const std::logic_error&) {
        return false;
    }
    converted.setID(UUIDGenerator::create());
    converted.copyTo(recipe->getStep(step.stepIndex).data());
    return true;
}

bool Q7CookbookImportExport::importCookbook(const QString& path, Cookbook* cookbook)
{
    if (!cookbook)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A last record cut short is ignored (readStep stops at it).
    // First pass: check everything, so a bad file adds nothing.
    QSet<int> newPrograms;
    Q7Step step;
    while (readStep(file, step)) {
        if (!isReadable(step))
            return false;
        // A set, because a program has one record per step: three records of program 4 need room
        // for one recipe, or for none if "P  5" already exists.
        if (!cookbook->getRecipeByName(recipeName(step.recipeNumber)))
            newPrograms.insert(step.recipeNumber);
    }
    // readStep also gives false for a short tail, but that has been consumed and leaves the file
    // at its end; stopping anywhere else is a read error.
    if (!file.atEnd() || file.error() != QFileDevice::NoError)
        return false;
    if (cookbook->getAllRecipes().size() + newPrograms.size() > Cookbook::maxRecipes)
        return false;

    if (!file.seek(0))
        return false;
    while (readStep(file, step)) {
        if (!addStepToCookbook(step, cookbook))
            return false;
    }
    return true;
}

bool Q7CookbookImportExport::exportCookbook(const QString& path, Cookbook* cookbook)
{
    if (!cookbook)
        return false;
    SafeFile safe;
    QFile* file = safe.open(path, QIODevice::WriteOnly);
    if (!file->isOpen()) {
        safe.close();
        return false;
    }

    const Q7StepConverter converter;
    bool written = true;
    int recipeNumber = 0;
    for (const Recipe* recipe : cookbook->getAllRecipes()) {
        if (recipeNumber >= maxPrograms)
            break;
        // Collected per recipe, so that one step that cannot be converted also drops the steps
        // before it and no partial program is written.
        QByteArray records;
        bool convertible = recipe->getNumOfSteps() <= Q7StepConverter::maxSteps;
        for (int index = 0; convertible && index < recipe->getNumOfSteps(); ++index) {
            Q7Step record;
            record.recipeNumber = static_cast<uint8_t>(recipeNumber);
            record.stepIndex = static_cast<uint8_t>(index);
            try {
                converter.convertQ8ToQ7(*recipe->getStep(index), record);
            } catch (const std::logic_error&) {
                convertible = false;
                break;
            }
            records.append(toRecord(record));
        }
        if (convertible && file->write(records) != records.size())
            written = false;
        // Left-out recipes count too: if the second of three cannot be held, the file has programs
        // 0 and 2.
        ++recipeNumber;
    }
    // Closing swaps the new file in only when every byte reached it.
    return safe.close() && written;
}
