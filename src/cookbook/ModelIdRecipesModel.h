#pragma once

// Every recipe of the current cookbook seen from one model id: free, assigned
// to another model id, or the recipe of this one. A snapshot rebuilt on every
// cookbook change and every change of the model id.

#include <QAbstractListModel>
#include <QList>
#include <QString>

class CookbookManager;

class ModelIdRecipesModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        RecipeNameRole = Qt::UserRole,
        ImageRole,
        RecipeIdRole,
        IsAssignedRole,
        IsAssignedWithCurrentIdRole,
    };

    enum State {
        NotAssigned = 0,
        AssignedToOther = 1,
        AssignedToCurrent = 2,
    };

    struct Entry
    {
        QString recipeId;
        QString recipeName;
        QString image;
        int state = NotAssigned;
    };

    explicit ModelIdRecipesModel(CookbookManager* manager, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void setCurrentModelId(const QString& id);
    QString getCurrentModelId() const { return m_currentModelId; }

public slots:
    void refresh();

private:
    CookbookManager* m_manager;
    QString m_currentModelId;
    QList<Entry> m_entries;
};
