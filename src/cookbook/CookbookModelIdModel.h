#pragma once

// The model ids of the current cookbook in ascending order, each with the
// recipe it is assigned to; a snapshot rebuilt on every cookbook change.

#include <QAbstractListModel>
#include <QList>
#include <QString>

class CookbookManager;
class CookbookViewController;

class CookbookModelIdModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        ModelIdRole = Qt::UserRole,
        IsAssignedRole,
        RecipeNameRole,
    };

    // A snapshot of texts, not recipe pointers: a recipe deleted before the
    // next rebuild must not be read.
    struct Entry
    {
        QString modelId;
        bool assigned = false;
        QString recipeName;
    };

    CookbookModelIdModel(CookbookManager* manager, CookbookViewController* controller, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    void refresh();

private:
    CookbookManager* m_manager;
    CookbookViewController* m_controller;
    QList<Entry> m_entries;
};
