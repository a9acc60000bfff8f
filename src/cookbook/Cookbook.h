#pragma once

// The book of recipes: up to 399 recipes kept sorted by name, up to 199
// product groups in the user's order, and the model ids mapped to recipes.

#include "cookbook/ProductGroup.h"
#include "cookbook/Recipe.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QVector>

class Cookbook
{
public:
    static const QString favoritesID;
    static const QString favoritesGroupName;
    static const QString versionID;
    static const QString defaultVersionForNewCookbooks;
    static const QString defaultRecipeImageName;
    static const QString defaultGroupImageName;

    static const int maxRecipes = 399;
    static const int maxProductGroups = 199;

    enum MergePolicy : int {
        MergeKeepExisting = 0,
        MergeReplaceDiffering = 1
    };

    Cookbook() = default;
    Cookbook(const Cookbook& other);
    Cookbook& operator=(const Cookbook& other);
    ~Cookbook();

    // Exchanges the whole content with another cookbook; nothing is copied.
    void swap(Cookbook& other) noexcept;

    QString getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    QString getVersion() const { return m_version; }
    void setVersion(const QString& version) { m_version = version; }
    QString getUserVersion() const { return m_userVersion; }
    void setUserVersion(const QString& version) { m_userVersion = version; }

    QList<Recipe*>& getAllRecipes() { return m_recipes; }
    const QList<Recipe*>& getAllRecipes() const { return m_recipes; }
    QList<ProductGroup*>& getAllProductGroups() { return m_groups; }
    const QList<ProductGroup*>& getAllProductGroups() const { return m_groups; }
    const QMap<QString, Recipe*>& getModelIds() const { return m_modelIds; }

    Recipe* getRecipeByName(const QString& name) const;
    Recipe* getRecipeById(const QString& id) const;
    ProductGroup* getProductGroupByName(const QString& name) const;
    ProductGroup* getProductGroupById(const QString& id) const;
    int getIndexByRecipeId(const QString& id) const;
    int getIndexByGroupId(const QString& id) const;

    // Takes ownership when it returns true.
    bool addRecipe(Recipe* recipe);
    // Also removes the recipe's group entries and unassigns its model ids.
    void removeRecipe(Recipe* recipe);
    void replaceRecipe(const QString& id, Recipe* replacement);
    // Takes ownership when it returns true: at most maxProductGroups groups
    // in all, the favourites included, and one favourites group.
    bool addProductGroup(ProductGroup* group);
    void removeProductGroup(ProductGroup* group);
    // Creates the favourites group when the cookbook has none. With the group
    // list full, the group returned is the cookbook's but not in the list
    // (so not saved) until a place becomes free.
    ProductGroup* getFavoritesGroup();
    void clear();

    void swapRecipesByIndex(uint a, uint b);
    void repositionRecipeAtTo(uint from, uint to);
    void swapProductGroupByIndex(uint a, uint b);
    void swapProductGroupById(const QString& a, const QString& b);
    void repositionProductGroupByIndex(uint from, uint to);
    void repositionProductGroupById(const QString& from, const QString& to);

    bool hasModelId(const QString& id) const { return m_modelIds.contains(id); }
    void addModelId(const QString& id);
    void setModelId(const QString& id, Recipe* recipe);
    Recipe* getRecipeByModelId(const QString& id) const { return m_modelIds.value(id, nullptr); }
    // Whether a model id is assigned to the recipe; the recipes that have
    // one. Neither looks through the model ids, however many there are.
    bool hasModelIdFor(const Recipe* recipe) const { return m_modelIdsPerRecipe.contains(recipe); }
    QList<const Recipe*> getRecipesWithModelIds() const { return m_modelIdsPerRecipe.keys(); }

    // Many model ids at once, prepared on another thread so the cookbook
    // in use is changed in constant time. withModelIds: a copy of `from`
    // (a copy of getModelIds() taken before) with the ids added that it
    // lacks, without recipe; any thread. adoptModelIds: while the model ids
    // are still `from` (nothing changed them since), they become `added`;
    // the ones replaced are left in `added`, for the caller to release (on
    // another thread when they are many). False, and nothing changed,
    // otherwise.
    static QMap<QString, Recipe*> withModelIds(QMap<QString, Recipe*> from, const QVector<QString>& ids);
    bool adoptModelIds(QMap<QString, Recipe*>& added, const QMap<QString, Recipe*>& from);

    int getLowestTemperature() const;

    void copyRecipeToCookbook(const Recipe* recipe, Cookbook* target) const;
    void copyRecipesOfGroupToCookbook(const ProductGroup* group, Cookbook* target) const;
    void copyProductGroupToCookbook(const ProductGroup* group, Cookbook* target) const;

    void merge(const Cookbook* other, MergePolicy policy);
    // Moves what the other cookbook holds into this one as far as it fits,
    // as the same objects, so pointers to them stay good. Recipes stay
    // whole: one of an id this one has replaces that one, any other comes
    // while there is room. Group entries that name recipes here now join
    // the group of their id (the favourites say), or come with their group
    // when this one has room for it; an empty favourites group is not
    // added. Every model id comes (one assigned there to a recipe here is
    // assigned to it here; one without keeps the recipe it has here). What
    // did not fit stays in the other as a cookbook of its own: the recipes
    // without room, the entries that name them or found no room (with
    // copies of their recipes that came here), the groups without room,
    // and the model ids of the recipes that stayed, which come here without
    // recipe as well. True when nothing stays.
    bool absorb(Cookbook& other);
    // Gives every recipe and group a picture; all default pictures become
    // one shared object.
    void fixDefaultImages();

private:
    void copyFrom(const Cookbook& other);
    void countModelId(const Recipe* recipe, int change);

    QString m_name;
    QString m_version;
    QString m_userVersion;
    QList<Recipe*> m_recipes;           // owned
    QList<ProductGroup*> m_groups;      // owned
    QMap<QString, Recipe*> m_modelIds;  // recipes not owned
    // How many model ids each recipe has; recipes without any are absent.
    QHash<const Recipe*, int> m_modelIdsPerRecipe;
    // Favourites handed out while the group list was full; owned, not listed.
    ProductGroup* m_unlistedFavorites = nullptr;
};
