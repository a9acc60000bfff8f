#pragma once

// The shelves of the parallel cooking manager with what is on them, for the
// quick-start shelf list. Reads the manager's trays live: a changed tray
// signals its row, a replaced tray list resets the model.

#include <QAbstractListModel>

class ParallelCookingManager;

class SprindoTrayModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        TrayRole = Qt::UserRole,
        StateRole,
        StateNameRole,
        RecipeRole,
        RecipeImageRole,
        RemainingTimeRole,
        IsCtcBasedRole,
        CtcSetTempRole,
        PercentRole
    };

    // The manager is not owned and must outlive the model.
    explicit SprindoTrayModel(ParallelCookingManager* parallelCookingManager, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The view rereads every row.
    void refresh();
    // Every row signalled as changed, for changes the manager makes to all
    // trays at once without a signal per tray (clearing them).
    void updateAll();
    Q_INVOKABLE int length() const;

private:
    void trayChanged(int trayIndex);

    ParallelCookingManager* m_parallel;
};
