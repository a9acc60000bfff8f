/*
 * Keeps an ordered, size-limited list of entries, each pairing a recipe with its trays and user
 * group. The group owns the entries and deletes them on removal and destruction, and lookups skip
 * entries that have no recipe. Additions go through addRecipe or addEntry, which enforce
 * maxEntries, and the copy methods build new entries and pass them to the target's addEntry.
 */
#include "cookbook/ProductGroup.h"

#include "cookbook/Cookbook.h"
#include "cookbook/Recipe.h"

#include <algorithm>

// Compares by value, with the recipe reduced to its id. A missing recipe counts as an empty id, so
// two entries without one are equal if trays and user group match.
bool ProductGroup::Entry::equals(const Entry* other) const
{
    if (!other)
        return false;
    const QString id = m_recipe ? m_recipe->getID() : QString();
    const QString otherId = other->m_recipe ? other->m_recipe->getID() : QString();
    return id == otherId && m_trays == other->m_trays && m_usergroup == other->m_usergroup;
}

ProductGroup::~ProductGroup()
{
    qDeleteAll(m_entries);
}

QString ProductGroup::getImageId() const
{
    return m_image ? m_image->getID() : QString();
}

QString ProductGroup::getImageUri() const
{
    return m_image ? QStringLiteral("image://cookbook/%1").arg(m_image->getID()) : QString();
}

ProductGroup::Entry* ProductGroup::getEntryByRecipeID(const QString& id) const
{
    for (Entry* entry : m_entries) {
        if (entry->getRecipe() && entry->getRecipe()->getID() == id)
            return entry;
    }
    return nullptr;
}

ProductGroup::Entry* ProductGroup::getEntryByRecipeName(const QString& name) const
{
    for (Entry* entry : m_entries) {
        if (entry->getRecipe() && entry->getRecipe()->getName() == name)
            return entry;
    }
    return nullptr;
}

Recipe* ProductGroup::getRecipeById(const QString& id) const
{
    Entry* entry = getEntryByRecipeID(id);
    return entry ? entry->getRecipe() : nullptr;
}

Recipe* ProductGroup::getRecipeByName(const QString& name) const
{
    Entry* entry = getEntryByRecipeName(name);
    return entry ? entry->getRecipe() : nullptr;
}

int ProductGroup::getEntryIndexById(const QString& recipeId) const
{
    for (int i = 0; i < m_entries.size(); ++i) {
        const Recipe* recipe = m_entries.at(i)->getRecipe();
        if (recipe && recipe->getID() == recipeId)
            return i;
    }
    return -1;
}

bool ProductGroup::containsEntry(const Entry* entry) const
{
    // Matches by value, unlike removeEntry, which looks for the very same pointer. A null entry is
    // never found.
    return std::any_of(m_entries.cbegin(), m_entries.cend(), [entry](const Entry* own) { return own->equals(entry); });
}

bool ProductGroup::isFavoritesGroup() const
{
    return m_id == Cookbook::favoritesID;
}

int ProductGroup::getLowestTemperature() const
{
    if (m_entries.isEmpty())
        return 3000;
    int lowest = 30000;
    for (const Entry* entry : m_entries) {
        if (entry->getRecipe())
            lowest = qMin(lowest, entry->getRecipe()->getFirstTemperature());
    }
    return lowest;
}

bool ProductGroup::addRecipe(Recipe* recipe)
{
    if (m_entries.size() >= maxEntries)
        return false;
    m_entries.append(new Entry(recipe));
    return true;
}

// Takes ownership only when it returns true; after false the caller still has to delete the entry.
bool ProductGroup::addEntry(Entry* entry)
{
    if (m_entries.size() >= maxEntries || !entry)
        return false;
    m_entries.append(entry);
    return true;
}

void ProductGroup::removeRecipe(Recipe* recipe)
{
    // Runs backwards so that takeAt does not shift the indexes still to be visited, and goes on
    // after a hit because a recipe may occur twice. With A, B, A, removing A takes index 2, then
    // index 0.
    for (int i = m_entries.size() - 1; i >= 0; --i) {
        if (m_entries.at(i)->getRecipe() == recipe)
            delete m_entries.takeAt(i);
    }
}

void ProductGroup::removeEntry(Entry* entry)
{
    const int index = m_entries.indexOf(entry);
    if (index >= 0)
        delete m_entries.takeAt(index);
}

void ProductGroup::swapRecipesByIndex(uint a, uint b)
{
    // The indexes are unsigned, so a negative int passed in becomes a huge value and is rejected
    // by the same bounds check.
    if (a == b || qMax(a, b) >= uint(m_entries.size()))
        return;
    m_entries.swapItemsAt(int(a), int(b));
}

void ProductGroup::repositionRecipeAtTo(uint from, uint to)
{
    if (from == to || qMax(from, to) >= uint(m_entries.size()))
        return;
    // Shifts the entries in between, where a swap leaves them alone: moving 0 to 2 turns A, B, C
    // into B, C, A, while swapping gives C, B, A.
    m_entries.move(int(from), int(to));
}

void ProductGroup::copyTo(ProductGroup* target, Cookbook* cookbook) const
{
    target->setID(m_id);
    target->setName(m_name);
    target->setImage(m_image);
    // Appends to whatever the target already holds; nothing is cleared first.
    copyEntries(target, cookbook);
}

void ProductGroup::copyEntries(ProductGroup* target, Cookbook* cookbook) const
{
    for (const Entry* entry : m_entries) {
        Recipe* recipe = entry->getRecipe();
        // With a cookbook given, the copy points at that cookbook's recipe of the same id, and
        // entries it has no match for are left out. Without one, both groups refer to the same
        // recipes.
        if (cookbook)
            recipe = recipe ? cookbook->getRecipeById(recipe->getID()) : nullptr;
        if (!recipe)
            continue;
        auto* copy = new Entry(recipe, entry->getTrays(), entry->getUsergroup());
        if (!target->addEntry(copy))
            delete copy;
    }
}

void ProductGroup::copyEntryToProductGroup(const Entry* entry, ProductGroup* target, Cookbook* cookbook)
{
    if (!cookbook || !entry || !entry->getRecipe())
        return;
    const Recipe* source = entry->getRecipe();
    Recipe* recipe = cookbook->getRecipeById(source->getID());
    // The recipe is copied into the cookbook only if its id is not found there. Once addRecipe
    // accepts the copy, it is no longer deleted here.
    if (!recipe) {
        auto* copy = new Recipe(*source);
        if (!cookbook->addRecipe(copy)) {
            delete copy;
            return;
        }
        recipe = copy;
    }
    auto* copy = new Entry(recipe, entry->getTrays(), entry->getUsergroup());
    if (!target->addEntry(copy))
        delete copy;
}

bool ProductGroup::operator==(const ProductGroup& other) const
{
    if (m_name != other.m_name || m_entries.size() != other.m_entries.size())
        return false;
    // Entries are compared position by position, so A, B differs from B, A. The group's id and
    // image play no part.
    for (int i = 0; i < m_entries.size(); ++i) {
        if (!m_entries.at(i)->equals(other.m_entries.at(i)))
            return false;
    }
    return true;
}
