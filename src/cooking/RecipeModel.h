#pragma once

// The steps of the recipe that manual cooking edits or cooks, as a QML list.
// Holds no rows: every query reads the manager's recipe, and the model
// resets whenever another recipe is loaded or the number of steps changes.

#include <QAbstractListModel>

class IndividualCookingManager;

class RecipeModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString image READ getRecipeImage NOTIFY changed)
    Q_PROPERTY(QString name READ getRecipeName NOTIFY changed)
    Q_PROPERTY(bool hasAutostart READ hasAutostart NOTIFY changed)
    Q_PROPERTY(int numOfSteps READ getNumOfSteps NOTIFY changed)

public:
    enum Roles {
        AlgoRole = Qt::UserRole,
        AlgoStopRole,
        TemperatureRole,
        TimeRole,
        CtcRole,
        IsCtcRole,
        ExtrasRole,
        IdRole,
        HumidificationSettingsRole,
        FanSpeedRole,
        LowTemperatureRole,
        DeltaTRole,
        EcoRole,
        HotSmokeRole,
    };

    RecipeModel(IndividualCookingManager* manager, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString getRecipeImage() const;
    QString getRecipeName() const;
    bool hasAutostart() const;
    int getNumOfSteps() const;

public slots:
    void refresh();
    void updateSteps(int first, int last);

signals:
    void changed();

private:
    IndividualCookingManager* m_manager;
};
