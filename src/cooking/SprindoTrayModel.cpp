/*
 * Serves the cooking manager's tray list to the view without keeping a copy. Each read goes to the
 * manager at that moment, so the signals sent here only tell the view what to read again. Single
 * trays are signalled by row, while a new list needs a full reset because the row count may
 * differ.
 */
#include "cooking/SprindoTrayModel.h"

#include "cooking/ParallelCookingManager.h"
#include "cooking/Tray.h"

namespace {

// There is no default case, so a compiler can warn when a new state lacks a name; a value outside
// the enum gives an empty string.
QString stateName(Tray::State state)
{
    switch (state) {
    case Tray::Empty:
        return QStringLiteral("empty");
    case Tray::Blocked:
        return QStringLiteral("blocked");
    case Tray::Loading:
        return QStringLiteral("loading");
    case Tray::Running:
        return QStringLiteral("running");
    case Tray::Paused:
        return QStringLiteral("paused");
    case Tray::Finished:
        return QStringLiteral("finished");
    case Tray::Restarting:
        return QStringLiteral("restarting");
    case Tray::Invalid:
        return QStringLiteral("invalid");
    }
    return QString();
}

} // namespace

SprindoTrayModel::SprindoTrayModel(ParallelCookingManager* parallelCookingManager, QObject* parent)
    : QAbstractListModel(parent)
    , m_parallel(parallelCookingManager)
{
    // Dereferenced at once and on every read, so the manager must not be null.
    connect(m_parallel, &ParallelCookingManager::trayChanged, this, &SprindoTrayModel::trayChanged);
    connect(m_parallel, &ParallelCookingManager::trayFinished, this, &SprindoTrayModel::trayChanged);
    // The rows were already replaced when this arrives; a reset is all a
    // view needs to take the new count.
    connect(m_parallel, &ParallelCookingManager::trayListReset, this, &SprindoTrayModel::refresh);
}

int SprindoTrayModel::rowCount(const QModelIndex& parent) const
{
    // A list: its rows have no rows below them.
    return parent.isValid() ? 0 : m_parallel->getTrayList().size();
}

int SprindoTrayModel::length() const
{
    return rowCount();
}

QVariant SprindoTrayModel::data(const QModelIndex& index, int role) const
{
    const QList<Tray>& trays = m_parallel->getTrayList();
    // The row is checked against the list as it is now: after a change from six trays to four, an
    // old index for row 5 yields an invalid value.
    if (index.row() < 0 || index.row() >= trays.size())
        return QVariant();
    const Tray& tray = trays.at(index.row());
    switch (role) {
    case TrayRole:
        return tray.getTrayIndex();
    case StateRole:
        // Passed as a plain int, so QML can compare it without knowing the enum type.
        return int(tray.getState());
    case StateNameRole:
        return stateName(tray.getState());
    case RecipeRole:
        return tray.getRecipeName();
    case RecipeImageRole:
        return tray.getCompensatedRecipe().getImageUri();
    case RemainingTimeRole:
        return tray.getRemainingTime();
    case IsCtcBasedRole:
        return tray.isCurrentStepCtcBased();
    case CtcSetTempRole:
        return tray.getDestinationCtc();
    case PercentRole:
        return tray.getPercent();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> SprindoTrayModel::roleNames() const
{
    // QML delegates bind to these strings, so renaming one breaks its bindings without a compile
    // error.
    return { { TrayRole, "tray" },
             { StateRole, "state" },
             { StateNameRole, "stateName" },
             { RecipeRole, "recipe" },
             { RecipeImageRole, "recipeImage" },
             { RemainingTimeRole, "remainingTime" },
             { IsCtcBasedRole, "isCtcBased" },
             { CtcSetTempRole, "ctcSetTemp" },
             { PercentRole, "percent" } };
}

void SprindoTrayModel::refresh()
{
    // Nothing happens between the two calls because the model holds no rows itself. A reset makes
    // views discard their indexes, which a changed count requires; updateAll keeps them.
    beginResetModel();
    endResetModel();
}

void SprindoTrayModel::updateAll()
{
    // Without rows there is no valid index to signal; with six, rows 0 to 5 go out as one range.
    const int rows = rowCount();
    if (rows > 0)
        emit dataChanged(index(0), index(rows - 1));
}

void SprindoTrayModel::trayChanged(int trayIndex)
{
    // The tray index is used directly as the row, so trays must stand in the list in index order.
    // An index such as -1 is dropped, and no roles are named, so the view rereads all of them.
    if (trayIndex >= 0 && trayIndex < rowCount())
        emit dataChanged(index(trayIndex), index(trayIndex));
}

// Compiled here rather than with the library's other moc code: a program
// that does not use the class (the recipe editor) does not link it.
#include "moc_SprindoTrayModel.cpp"
