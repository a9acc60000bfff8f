#pragma once

// The shelves of the parallel cooking manager for the automated quick-start
// page: the quick-start shelf rows, and whether a shelf is empty or holds a
// recipe that cannot share the oven with the others.

#include "cooking/SprindoTrayModel.h"

class SprindoAutomatedTrayModel : public SprindoTrayModel
{
    Q_OBJECT
public:
    enum AutomatedRole { IsInvalidRole = PercentRole + 1, IsEmptyRole };

    // The manager is not owned and must outlive the model.
    explicit SprindoAutomatedTrayModel(ParallelCookingManager* parallelCookingManager, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    ParallelCookingManager* m_parallel;
};
