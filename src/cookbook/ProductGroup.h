#pragma once

// An ordered folder of up to 399 entries, each pointing at one of the
// cookbook's recipes; the favourites are one such group.

#include "cookbook/RecipeImage.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

class Cookbook;
class Recipe;

class ProductGroup
{
public:
    static const int maxEntries = 399;

    // One place of a recipe in the group. Trays and usergroup come from the
    // cookbook file and are only stored, copied and compared.
    class Entry
    {
    public:
        Entry() = default;
        explicit Entry(Recipe* recipe, int trays = 0, int usergroup = 0)
            : m_recipe(recipe), m_trays(trays), m_usergroup(usergroup) {}

        Recipe* getRecipe() const { return m_recipe; }
        void setRecipe(Recipe* recipe) { m_recipe = recipe; }
        int getTrays() const { return m_trays; }
        void setTrays(int trays) { m_trays = trays; }
        int getUsergroup() const { return m_usergroup; }
        void setUsergroup(int usergroup) { m_usergroup = usergroup; }

        // Same recipe id, trays and usergroup.
        bool equals(const Entry* other) const;

    private:
        Recipe* m_recipe = nullptr; // not owned
        int m_trays = 0;
        int m_usergroup = 0;
    };

    ProductGroup() = default;
    ProductGroup(const ProductGroup&) = delete;
    ProductGroup& operator=(const ProductGroup&) = delete;
    ~ProductGroup();

    QString getID() const { return m_id; }
    void setID(const QString& id) { m_id = id; }
    QString getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    QSharedPointer<RecipeImage> getImage() const { return m_image; }
    void setImage(const QSharedPointer<RecipeImage>& image) { m_image = image; }
    bool hasImage() const { return !m_image.isNull(); }
    QString getImageId() const;
    QString getImageUri() const;

    QList<Entry*>& getAllEntries() { return m_entries; }
    const QList<Entry*>& getAllEntries() const { return m_entries; }
    Entry* getEntryByRecipeID(const QString& id) const;
    Entry* getEntryByRecipeName(const QString& name) const;
    Recipe* getRecipeById(const QString& id) const;
    Recipe* getRecipeByName(const QString& name) const;
    int getEntryIndexById(const QString& recipeId) const;
    bool containsEntry(const Entry* entry) const;
    bool isFavoritesGroup() const;
    bool isEmpty() const { return m_entries.isEmpty(); }
    int getLowestTemperature() const;

    bool addRecipe(Recipe* recipe);
    // Takes ownership when it returns true.
    bool addEntry(Entry* entry);
    void removeRecipe(Recipe* recipe);
    void removeEntry(Entry* entry);

    void swapRecipesByIndex(uint a, uint b);
    void repositionRecipeAtTo(uint from, uint to);

    void copyTo(ProductGroup* target, Cookbook* cookbook) const;
    void copyEntries(ProductGroup* target, Cookbook* cookbook) const;
    static void copyEntryToProductGroup(const Entry* entry, ProductGroup* target, Cookbook* cookbook);

    // Names and entries; id and picture are not compared.
    bool operator==(const ProductGroup& other) const;
    bool operator!=(const ProductGroup& other) const { return !(*this == other); }

private:
    QString m_id;
    QString m_name;
    QSharedPointer<RecipeImage> m_image;
    QList<Entry*> m_entries; // owned
};
