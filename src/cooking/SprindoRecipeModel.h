#pragma once

// The recipes that may go on a shelf now, for the quick-start recipe page,
// with one recipe that may be marked as blocked. Shows pointers into the
// current cookbook: its owner sets the recipes again whenever they change.

#include <QAbstractListModel>
#include <QList>
#include <QString>

class Recipe;

class SprindoRecipeModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { IdRole = Qt::UserRole, NameRole, ImageRole, IsSelectedRole, IsBlockedRole };

    explicit SprindoRecipeModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setRecipes(const QList<Recipe*>& recipes);
    // Rows of a recipe blocked before are not signalled.
    void setBlockedRecipe(const QString& id);

private:
    QList<Recipe*> m_recipes;
    QString m_blockedId;
};
