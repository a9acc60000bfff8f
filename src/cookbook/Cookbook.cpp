#include "cookbook/Cookbook.h"

#include "cookbook/CookbookImageManager.h"
#include "cookbook/UUIDGenerator.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <utility>

const QString Cookbook::favoritesID = QStringLiteral("4069798f-af48-4b1d-9341-4c34140f111d");
const QString Cookbook::favoritesGroupName = QStringLiteral("Favorites");
const QString Cookbook::versionID = QStringLiteral("4069798f-af48-4b1d-9341-4c34140f111e");
const QString Cookbook::defaultVersionForNewCookbooks = QStringLiteral("2");
const QString Cookbook::defaultRecipeImageName = QStringLiteral("default-recipe.png");
const QString Cookbook::defaultGroupImageName = QStringLiteral("default-group.png");

namespace {

// Name order by UTF-16 code units, as QString::operator< compares.
bool nameLess(const Recipe* a, const Recipe* b)
{
    return a->getName() < b->getName();
}

template<typename T>
void swapByIndex(QList<T>& list, uint a, uint b)
{
    if (a == b || qMax(a, b) >= uint(list.size()))
        return;
    list.swapItemsAt(int(a), int(b));
}

template<typename T>
void reposition(QList<T>& list, uint from, uint to)
{
    if (from == to || qMax(from, to) >= uint(list.size()))
        return;
    list.move(int(from), int(to));
}

} // namespace

Cookbook::Cookbook(const Cookbook& other)
{
    copyFrom(other);
}

Cookbook& Cookbook::operator=(const Cookbook& other)
{
    if (this != &other) {
        clear();
        copyFrom(other);
    }
    return *this;
}

Cookbook::~Cookbook()
{
    delete m_unlistedFavorites;
    qDeleteAll(m_groups);
    qDeleteAll(m_recipes);
}

void Cookbook::swap(Cookbook& other) noexcept
{
    std::swap(m_name, other.m_name);
    std::swap(m_version, other.m_version);
    std::swap(m_userVersion, other.m_userVersion);
    m_recipes.swap(other.m_recipes);
    m_groups.swap(other.m_groups);
    m_modelIds.swap(other.m_modelIds);
    m_modelIdsPerRecipe.swap(other.m_modelIdsPerRecipe);
    std::swap(m_unlistedFavorites, other.m_unlistedFavorites);
}

void Cookbook::copyFrom(const Cookbook& other)
{
    m_name = other.m_name;
    m_version = other.m_version;
    m_userVersion = other.m_userVersion;

    // The same result as copying recipe by recipe and group by group, with
    // the copies looked up by id through a table instead of list scans.
    for (const Recipe* recipe : other.m_recipes)
        copyRecipeToCookbook(recipe, this);
    QHash<QString, Recipe*> byId;
    byId.reserve(m_recipes.size());
    for (Recipe* recipe : qAsConst(m_recipes)) {
        if (!byId.contains(recipe->getID()))
            byId.insert(recipe->getID(), recipe);
    }
    for (const ProductGroup* group : other.m_groups) {
        for (const ProductGroup::Entry* entry : group->getAllEntries()) {
            const Recipe* recipe = entry->getRecipe();
            if (recipe && !byId.contains(recipe->getID())) {
                auto* copy = new Recipe(*recipe);
                if (addRecipe(copy))
                    byId.insert(copy->getID(), copy);
                else
                    delete copy;
            }
        }
        auto* copy = new ProductGroup;
        copy->setID(group->getID());
        copy->setName(group->getName());
        copy->setImage(group->getImage());
        for (const ProductGroup::Entry* entry : group->getAllEntries()) {
            Recipe* recipe = entry->getRecipe() ? byId.value(entry->getRecipe()->getID()) : nullptr;
            if (!recipe)
                continue;
            auto* entryCopy = new ProductGroup::Entry(recipe, entry->getTrays(), entry->getUsergroup());
            if (!copy->addEntry(entryCopy))
                delete entryCopy;
        }
        if (!addProductGroup(copy))
            delete copy;
    }
    for (auto it = other.m_modelIds.cbegin(); it != other.m_modelIds.cend(); ++it) {
        Recipe* recipe = it.value() ? byId.value(it.value()->getID()) : nullptr;
        m_modelIds.insert(it.key(), recipe);
        countModelId(recipe, 1);
    }
}

Recipe* Cookbook::getRecipeByName(const QString& name) const
{
    for (Recipe* recipe : m_recipes) {
        if (recipe->getName() == name)
            return recipe;
    }
    return nullptr;
}

Recipe* Cookbook::getRecipeById(const QString& id) const
{
    const int index = getIndexByRecipeId(id);
    return index >= 0 ? m_recipes.at(index) : nullptr;
}

ProductGroup* Cookbook::getProductGroupByName(const QString& name) const
{
    for (ProductGroup* group : m_groups) {
        if (group->getName() == name)
            return group;
    }
    return nullptr;
}

ProductGroup* Cookbook::getProductGroupById(const QString& id) const
{
    const int index = getIndexByGroupId(id);
    return index >= 0 ? m_groups.at(index) : nullptr;
}

int Cookbook::getIndexByRecipeId(const QString& id) const
{
    for (int i = 0; i < m_recipes.size(); ++i) {
        if (m_recipes.at(i)->getID() == id)
            return i;
    }
    return -1;
}

int Cookbook::getIndexByGroupId(const QString& id) const
{
    for (int i = 0; i < m_groups.size(); ++i) {
        if (m_groups.at(i)->getID() == id)
            return i;
    }
    return -1;
}

bool Cookbook::addRecipe(Recipe* recipe)
{
    if (!recipe || m_recipes.size() >= maxRecipes)
        return false;
    if (recipe->getID().isEmpty())
        recipe->setID(UUIDGenerator::create());
    // The list may have been reordered by hand; then it is sorted afresh.
    if (std::is_sorted(m_recipes.cbegin(), m_recipes.cend(), nameLess)) {
        auto at = std::upper_bound(m_recipes.begin(), m_recipes.end(), recipe, nameLess);
        m_recipes.insert(at, recipe);
    } else {
        m_recipes.append(recipe);
        std::sort(m_recipes.begin(), m_recipes.end(), nameLess);
    }
    return true;
}

void Cookbook::removeRecipe(Recipe* recipe)
{
    if (!recipe)
        return;
    for (ProductGroup* group : qAsConst(m_groups))
        group->removeRecipe(recipe);
    if (m_unlistedFavorites)
        m_unlistedFavorites->removeRecipe(recipe);
    // A model id must not keep pointing at a deleted recipe; it stays
    // without recipe, as addModelId leaves it. Only a recipe that has one
    // costs a look through the ids.
    if (m_modelIdsPerRecipe.remove(recipe)) {
        for (auto it = m_modelIds.begin(); it != m_modelIds.end(); ++it) {
            if (it.value() == recipe)
                it.value() = nullptr;
        }
    }
    if (m_recipes.removeOne(recipe))
        delete recipe;
}

void Cookbook::replaceRecipe(const QString& id, Recipe* replacement)
{
    if (!replacement)
        return;
    const int index = getIndexByRecipeId(id);
    if (index >= 0) {
        Recipe* old = m_recipes.at(index);
        auto redirect = [&](ProductGroup* group) {
            for (ProductGroup::Entry* entry : group->getAllEntries()) {
                if (entry->getRecipe() && entry->getRecipe()->getID() == id)
                    entry->setRecipe(replacement);
            }
        };
        for (ProductGroup* group : qAsConst(m_groups))
            redirect(group);
        if (m_unlistedFavorites)
            redirect(m_unlistedFavorites);
        const int ids = m_modelIdsPerRecipe.value(old);
        if (ids != 0 && old != replacement) {
            for (auto it = m_modelIds.begin(); it != m_modelIds.end(); ++it) {
                if (it.value() == old)
                    it.value() = replacement;
            }
            m_modelIdsPerRecipe.remove(old);
            countModelId(replacement, ids);
        }
        m_recipes.removeAt(index);
        if (old != replacement)
            delete old;
    }
    if (!addRecipe(replacement)) {
        // Nothing may keep pointing at a replacement that is dropped.
        for (ProductGroup* group : qAsConst(m_groups))
            group->removeRecipe(replacement);
        if (m_unlistedFavorites)
            m_unlistedFavorites->removeRecipe(replacement);
        if (m_modelIdsPerRecipe.remove(replacement)) {
            for (auto it = m_modelIds.begin(); it != m_modelIds.end(); ++it) {
                if (it.value() == replacement)
                    it.value() = nullptr;
            }
        }
        delete replacement;
    }
}

bool Cookbook::addProductGroup(ProductGroup* group)
{
    if (!group || m_groups.size() >= maxProductGroups)
        return false;
    if (group->isFavoritesGroup() && getProductGroupById(favoritesID))
        return false;
    m_groups.append(group);
    if (group->getID().isEmpty())
        group->setID(UUIDGenerator::create());
    return true;
}

void Cookbook::removeProductGroup(ProductGroup* group)
{
    if (group && m_groups.removeOne(group))
        delete group;
}

ProductGroup* Cookbook::getFavoritesGroup()
{
    if (ProductGroup* group = getProductGroupById(favoritesID))
        return group;
    ProductGroup* group = m_unlistedFavorites;
    if (!group) {
        group = new ProductGroup;
        group->setID(favoritesID);
        group->setName(favoritesGroupName);
    }
    m_unlistedFavorites = nullptr;
    if (!addProductGroup(group))
        m_unlistedFavorites = group;
    return group;
}

void Cookbook::clear()
{
    delete m_unlistedFavorites;
    m_unlistedFavorites = nullptr;
    qDeleteAll(m_groups);
    m_groups.clear();
    qDeleteAll(m_recipes);
    m_recipes.clear();
    m_modelIds.clear();
    m_modelIdsPerRecipe.clear();
}

void Cookbook::swapRecipesByIndex(uint a, uint b) { swapByIndex(m_recipes, a, b); }
void Cookbook::repositionRecipeAtTo(uint from, uint to) { reposition(m_recipes, from, to); }
void Cookbook::swapProductGroupByIndex(uint a, uint b) { swapByIndex(m_groups, a, b); }
void Cookbook::repositionProductGroupByIndex(uint from, uint to) { reposition(m_groups, from, to); }

void Cookbook::swapProductGroupById(const QString& a, const QString& b)
{
    const int ia = getIndexByGroupId(a);
    const int ib = getIndexByGroupId(b);
    if (ia >= 0 && ib >= 0)
        swapProductGroupByIndex(uint(ia), uint(ib));
}

void Cookbook::repositionProductGroupById(const QString& from, const QString& to)
{
    const int ia = getIndexByGroupId(from);
    const int ib = getIndexByGroupId(to);
    if (ia >= 0 && ib >= 0)
        repositionProductGroupByIndex(uint(ia), uint(ib));
}

void Cookbook::addModelId(const QString& id)
{
    if (!m_modelIds.contains(id))
        m_modelIds.insert(id, nullptr);
}

void Cookbook::setModelId(const QString& id, Recipe* recipe)
{
    const auto it = m_modelIds.constFind(id);
    if (it != m_modelIds.constEnd())
        countModelId(it.value(), -1);
    m_modelIds.insert(id, recipe);
    countModelId(recipe, 1);
}

QMap<QString, Recipe*> Cookbook::withModelIds(QMap<QString, Recipe*> from, const QVector<QString>& ids)
{
    for (const QString& id : ids) {
        if (!from.contains(id))
            from.insert(id, nullptr);
    }
    return from;
}

bool Cookbook::adoptModelIds(QMap<QString, Recipe*>& added, const QMap<QString, Recipe*>& from)
{
    if (!m_modelIds.isSharedWith(from))
        return false;
    // Ids without recipe only: the counts per recipe stay as they are.
    m_modelIds.swap(added);
    return true;
}

void Cookbook::countModelId(const Recipe* recipe, int change)
{
    if (!recipe)
        return;
    int& count = m_modelIdsPerRecipe[recipe];
    count += change;
    if (count <= 0)
        m_modelIdsPerRecipe.remove(recipe);
}

int Cookbook::getLowestTemperature() const
{
    if (m_recipes.isEmpty())
        return 3000;
    int lowest = 30000;
    for (const Recipe* recipe : m_recipes)
        lowest = qMin(lowest, recipe->getFirstTemperature());
    return lowest;
}

void Cookbook::copyRecipeToCookbook(const Recipe* recipe, Cookbook* target) const
{
    if (!recipe || !target)
        return;
    auto* copy = new Recipe(*recipe);
    if (!target->addRecipe(copy))
        delete copy;
}

void Cookbook::copyRecipesOfGroupToCookbook(const ProductGroup* group, Cookbook* target) const
{
    if (!group || !target)
        return;
    for (const ProductGroup::Entry* entry : group->getAllEntries()) {
        const Recipe* recipe = entry->getRecipe();
        if (recipe && !target->getRecipeById(recipe->getID()))
            copyRecipeToCookbook(recipe, target);
    }
}

void Cookbook::copyProductGroupToCookbook(const ProductGroup* group, Cookbook* target) const
{
    if (!group || !target)
        return;
    copyRecipesOfGroupToCookbook(group, target);
    auto* copy = new ProductGroup;
    group->copyTo(copy, target);
    if (!target->addProductGroup(copy))
        delete copy;
}

void Cookbook::merge(const Cookbook* other, MergePolicy policy)
{
    if (!other || other == this)
        return;
    for (const Recipe* incoming : other->m_recipes) {
        Recipe* existing = getRecipeById(incoming->getID());
        if (!existing) {
            copyRecipeToCookbook(incoming, this);
        } else if (policy == MergeReplaceDiffering && !(*existing == *incoming)) {
            replaceRecipe(existing->getID(), new Recipe(*incoming));
        }
    }
    for (const ProductGroup* incoming : other->m_groups) {
        ProductGroup* existing = getProductGroupById(incoming->getID());
        if (!existing) {
            copyProductGroupToCookbook(incoming, this);
            continue;
        }
        for (const ProductGroup::Entry* entry : incoming->getAllEntries()) {
            if (!existing->containsEntry(entry))
                ProductGroup::copyEntryToProductGroup(entry, existing, this);
        }
    }
    fixDefaultImages();
}

bool Cookbook::absorb(Cookbook& other)
{
    if (&other == this)
        return false;
    // The favourites may be handed out without a place in the list.
    auto groupOfId = [](const Cookbook& book, const QString& id) {
        ProductGroup* group = book.getProductGroupById(id);
        if (!group && book.m_unlistedFavorites && book.m_unlistedFavorites->getID() == id)
            group = book.m_unlistedFavorites;
        return group;
    };

    // Recipes stay whole: one of an id this cookbook has replaces that one,
    // any other comes in while there is room and otherwise stays.
    QSet<const Recipe*> moved;
    QList<Recipe*> staying;
    for (Recipe* recipe : qAsConst(other.m_recipes)) {
        if (getRecipeById(recipe->getID())) {
            replaceRecipe(recipe->getID(), recipe);
            moved.insert(recipe);
        } else if (addRecipe(recipe)) {
            moved.insert(recipe);
        } else {
            staying.append(recipe);
        }
    }
    other.m_recipes = staying;

    // An entry that stays in the other while its recipe came here names a
    // copy of it there, so what stays is a cookbook of its own. The other
    // held the recipe before, so it has room for the copy.
    QHash<const Recipe*, Recipe*> copies;
    auto keepEntry = [&](ProductGroup* group, ProductGroup::Entry* entry) {
        Recipe* recipe = entry->getRecipe();
        if (recipe && moved.contains(recipe)) {
            Recipe*& copy = copies[recipe];
            if (!copy) {
                copy = new Recipe(*recipe);
                other.m_recipes.append(copy);
                std::sort(other.m_recipes.begin(), other.m_recipes.end(), nameLess);
            }
            entry->setRecipe(copy);
        }
        group->getAllEntries().append(entry);
    };

    // Groups: the entries that name recipes of this cookbook now come into
    // the group of their id, or with their group when this cookbook has no
    // such group and room for one; an empty favourites group (the screens
    // make it by looking) is no group to add. Entries of recipes that
    // stayed, and what found no room, stay.
    QList<ProductGroup*> incoming = other.m_groups;
    if (other.m_unlistedFavorites)
        incoming.append(other.m_unlistedFavorites);
    other.m_groups.clear();
    other.m_unlistedFavorites = nullptr;
    for (ProductGroup* group : qAsConst(incoming)) {
        QList<ProductGroup::Entry*> entries;
        entries.swap(group->getAllEntries());
        ProductGroup* target = groupOfId(*this, group->getID());
        ProductGroup* left = group;
        const bool bringsEntries = std::any_of(entries.cbegin(), entries.cend(),
                                               [&moved](const ProductGroup::Entry* entry) {
                                                   return moved.contains(entry->getRecipe());
                                               });
        if (!target && group->isFavoritesGroup() && !bringsEntries) {
            // Nothing of it comes: the favourites group is not made here.
        } else if (!target && m_groups.size() < maxProductGroups) {
            // The group made comes in as it is; what stays of it stays in a
            // group of the same id, name and picture.
            m_groups.append(group);
            target = group;
            left = new ProductGroup;
            left->setID(group->getID());
            left->setName(group->getName());
            left->setImage(group->getImage());
        }
        for (ProductGroup::Entry* entry : qAsConst(entries)) {
            if (!entry->getRecipe()) {
                delete entry;
            } else if (!target || !moved.contains(entry->getRecipe())) {
                keepEntry(left, entry);
            } else if (target->containsEntry(entry)) {
                delete entry;
            } else if (!target->addEntry(entry)) {
                keepEntry(left, entry);
            }
        }
        // A group of the cook's without room here stays, even an empty one.
        if (left->isEmpty() && (left != group || target || group->isFavoritesGroup()))
            delete left;
        else
            other.m_groups.append(left);
    }

    // Model ids have no limit: all of them come here. One assigned to a
    // recipe that stayed comes without recipe (or keeps the one it has
    // here), and stays assigned in the other beside its recipe.
    QMap<QString, Recipe*> theirs;
    theirs.swap(other.m_modelIds);
    QHash<const Recipe*, int> theirCounts;
    theirCounts.swap(other.m_modelIdsPerRecipe);
    bool stayingIds = false;
    for (const Recipe* recipe : qAsConst(staying))
        stayingIds = theirCounts.remove(recipe) > 0 || stayingIds;
    if (stayingIds) {
        for (auto it = theirs.begin(); it != theirs.end(); ++it) {
            if (it.value() && !moved.contains(it.value())) {
                other.setModelId(it.key(), it.value());
                it.value() = nullptr;
            }
        }
    }
    // The smaller set of model ids is added to the larger one, which is
    // kept: a few ids carried into a cookbook of millions, or the other way
    // round, cost what the few cost.
    if (theirs.size() <= m_modelIds.size()) {
        for (auto it = theirs.cbegin(); it != theirs.cend(); ++it) {
            if (it.value())
                setModelId(it.key(), it.value());
            else
                addModelId(it.key());
        }
    } else {
        QMap<QString, Recipe*> ours;
        ours.swap(m_modelIds);
        m_modelIds.swap(theirs);
        m_modelIdsPerRecipe.swap(theirCounts);
        // Ours give way where theirs name a recipe; our recipes are counted
        // afresh as their ids come in.
        for (auto it = ours.cbegin(); it != ours.cend(); ++it) {
            const auto at = m_modelIds.find(it.key());
            if (at == m_modelIds.end()) {
                m_modelIds.insert(it.key(), it.value());
                countModelId(it.value(), 1);
            } else if (!at.value() && it.value()) {
                at.value() = it.value();
                countModelId(it.value(), 1);
            }
        }
    }
    fixDefaultImages();
    return other.m_recipes.isEmpty() && other.m_groups.isEmpty() && other.m_modelIds.isEmpty();
}

void Cookbook::fixDefaultImages()
{
    auto fix = [](auto& items, const QString& name, auto cacheDefault) {
        QSharedPointer<RecipeImage> chosen;
        bool needed = false;
        for (auto* item : items) {
            const QSharedPointer<RecipeImage> image = item->getImage();
            if (!image) {
                needed = true;
            } else if (image->getName() == name) {
                needed = true;
                if (!chosen)
                    chosen = image;
            }
        }
        if (!needed)
            return;
        if (!chosen)
            chosen = cacheDefault();
        for (auto* item : items) {
            const QSharedPointer<RecipeImage> image = item->getImage();
            if (!image || image->getName() == name)
                item->setImage(chosen);
        }
    };
    fix(m_recipes, defaultRecipeImageName, [] { return CookbookImageManager::get().getDefaultRecipeImage(); });
    fix(m_groups, defaultGroupImageName, [] { return CookbookImageManager::get().getDefaultGroupImage(); });
}
