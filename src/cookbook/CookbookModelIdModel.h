#pragma once

// The model ids of the current cookbook in ascending order, each with the
// recipe it is assigned to, as they were at the last cookbook change.

#include <QAbstractListModel>
#include <QHash>
#include <QMap>
#include <QString>

class CookbookManager;
class CookbookViewController;
class Recipe;

class CookbookModelIdModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        ModelIdRole = Qt::UserRole,
        IsAssignedRole,
        RecipeNameRole,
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
    // The cookbook's model ids, shared rather than copied: a refresh takes
    // constant time however many there are. Their recipe pointers are only
    // looked up in m_names (the names at the refresh), never followed: a
    // recipe deleted before the next refresh must not be read.
    QMap<QString, Recipe*> m_ids;
    QHash<const Recipe*, QString> m_names;
    // Where the last row asked for lies, so that neighbouring rows are
    // reached in a step or two.
    mutable int m_cursorRow = 0;
    mutable QMap<QString, Recipe*>::const_iterator m_cursor;
};
