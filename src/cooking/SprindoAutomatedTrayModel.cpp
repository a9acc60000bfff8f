#include "cooking/SprindoAutomatedTrayModel.h"

#include "cooking/ParallelCookingManager.h"
#include "cooking/Tray.h"

SprindoAutomatedTrayModel::SprindoAutomatedTrayModel(ParallelCookingManager* parallelCookingManager, QObject* parent)
    : SprindoTrayModel(parallelCookingManager, parent)
    , m_parallel(parallelCookingManager)
{
}

QVariant SprindoAutomatedTrayModel::data(const QModelIndex& index, int role) const
{
    if (role != IsInvalidRole && role != IsEmptyRole)
        return SprindoTrayModel::data(index, role);
    const QList<Tray>& trays = m_parallel->getTrayList();
    if (index.row() < 0 || index.row() >= trays.size())
        return QVariant();
    const Tray& tray = trays.at(index.row());
    return role == IsInvalidRole ? tray.isInvalid() : tray.isEmpty();
}

QHash<int, QByteArray> SprindoAutomatedTrayModel::roleNames() const
{
    QHash<int, QByteArray> names = SprindoTrayModel::roleNames();
    names.insert(IsInvalidRole, "isInvalid");
    names.insert(IsEmptyRole, "isEmpty");
    return names;
}

// Compiled here rather than with the library's other moc code: a program
// that does not use the class (the recipe editor) does not link it.
#include "moc_SprindoAutomatedTrayModel.cpp"
