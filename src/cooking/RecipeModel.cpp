/*
 * Answers each query from the recipe the manager has at that moment, so an index means something
 * only until the next reset. Both manager signals lead to refresh(), which resets the list and
 * then emits changed(), so rows and properties are read again together. updateSteps() is the
 * narrower path for values that change inside existing rows.
 */
#include "cooking/RecipeModel.h"

#include "cookbook/Recipe.h"
#include "cooking/IndividualCookingManager.h"

RecipeModel::RecipeModel(IndividualCookingManager* manager, QObject* parent)
    : QAbstractListModel(parent)
    , m_manager(manager)
{
    // The rows are the manager's: views must hear when they are replaced.
    connect(manager, &IndividualCookingManager::recipeLoaded, this, &RecipeModel::refresh);
    connect(manager, &IndividualCookingManager::numOfStepsChanged, this, &RecipeModel::refresh);
}

int RecipeModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a row, and the rows of a flat list have no children.
    return parent.isValid() ? 0 : m_manager->getNumberOfSteps();
}

QVariant RecipeModel::data(const QModelIndex& index, int role) const
{
    const Recipe* recipe = m_manager->getRecipe();
    // A row past the end, such as one asked for after the recipe shrank, yields an empty value.
    if (!index.isValid() || index.row() < 0 || index.row() >= recipe->getNumOfSteps())
        return QVariant();
    const Step* step = recipe->getStep(index.row()).data();
    const int extras = step->getExtras();
    switch (role) {
    case AlgoRole:
        return step->getAlgo();
    case TemperatureRole:
        return step->getTemperature();
    case TimeRole:
        return step->getTime();
    case CtcRole:
        return step->getCTC();
    case IsCtcRole:
        // An endless step shows as a core-temperature step.
        return step->isCtcBased() || !step->isTimeBased();
    case ExtrasRole:
        return extras;
    case IdRole:
        return step->getID();
    case HumidificationSettingsRole:
        return step->getHumidificationSettings();
    case FanSpeedRole:
        return step->getFanSpeed();
    case LowTemperatureRole:
        // The flag roles return the masked bits, not true or false; QML takes a nonzero number as
        // set.
        return extras & Step::Extras::LowTemperature;
    case DeltaTRole:
        return extras & Step::Extras::DeltaT;
    case EcoRole:
        return extras & Step::Extras::Eco;
    case HotSmokeRole:
        return extras & Step::Extras::HotSmoker;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> RecipeModel::roleNames() const
{
    // QML delegates bind to these strings, so renaming one breaks them without a build error.
    return {
        {AlgoRole, "algo"},
        {AlgoStopRole, "algoStop"},
        {TemperatureRole, "temperature"},
        {TimeRole, "time"},
        {CtcRole, "ctc"},
        {IsCtcRole, "isCtc"},
        {ExtrasRole, "extras"},
        {IdRole, "id"},
        {HumidificationSettingsRole, "humidificationSettings"},
        {FanSpeedRole, "fanSpeed"},
        {LowTemperatureRole, "lowTemperature"},
        {DeltaTRole, "deltaT"},
        {EcoRole, "eco"},
        {HotSmokeRole, "hotSmoke"},
    };
}

QString RecipeModel::getRecipeImage() const
{
    return m_manager->getRecipe()->getImageUri();
}

QString RecipeModel::getRecipeName() const
{
    return m_manager->getRecipe()->getName();
}

bool RecipeModel::hasAutostart() const
{
    return m_manager->getRecipe()->hasAutoStart();
}

int RecipeModel::getNumOfSteps() const
{
    return m_manager->getNumberOfSteps();
}

void RecipeModel::refresh()
{
    // Nothing stands between the two calls because the rows live in the manager; the pair only
    // makes views drop their indexes and read again.
    beginResetModel();
    endResetModel();
    emit changed();
}

void RecipeModel::updateSteps(int first, int last)
{
    // Both ends are inclusive: with 3 steps, 0 to 2 is announced, while 0 to 3 is dropped whole,
    // not trimmed.
    if (first < 0 || last < first || last >= rowCount())
        return;
    // The empty role list tells views that any role may have changed.
    emit dataChanged(index(first), index(last), {});
}
