#include "cooking/SprindoRecipeModel.h"

#include "cookbook/Recipe.h"

SprindoRecipeModel::SprindoRecipeModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int SprindoRecipeModel::rowCount(const QModelIndex& parent) const
{
    // A list: its rows have no rows below them.
    return parent.isValid() ? 0 : m_recipes.size();
}

QVariant SprindoRecipeModel::data(const QModelIndex& index, int role) const
{
    if (index.row() < 0 || index.row() >= m_recipes.size())
        return QVariant();
    const Recipe* recipe = m_recipes.at(index.row());
    switch (role) {
    case IdRole:
        return recipe->getID();
    case NameRole:
        return recipe->getTrimmedName();
    case ImageRole:
        return recipe->getImageUri();
    case IsSelectedRole:
        return false;
    case IsBlockedRole:
        return !m_blockedId.isEmpty() && m_blockedId == recipe->getID();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> SprindoRecipeModel::roleNames() const
{
    return { { IdRole, "id" },
             { NameRole, "name" },
             { ImageRole, "image" },
             { IsSelectedRole, "isSelected" },
             { IsBlockedRole, "isBlocked" } };
}

void SprindoRecipeModel::setRecipes(const QList<Recipe*>& recipes)
{
    beginResetModel();
    m_recipes.clear();
    for (Recipe* recipe : recipes) {
        if (recipe)
            m_recipes.append(recipe);
    }
    endResetModel();
}

void SprindoRecipeModel::setBlockedRecipe(const QString& id)
{
    m_blockedId = id;
    if (id.isEmpty())
        return;
    for (int row = 0; row < m_recipes.size(); ++row) {
        if (m_recipes.at(row)->getID() == id)
            emit dataChanged(index(row), index(row));
    }
}

// Compiled here rather than with the library's other moc code: a program
// that does not use the class (the recipe editor) does not link it.
#include "moc_SprindoRecipeModel.cpp"
