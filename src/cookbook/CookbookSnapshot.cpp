#include "cookbook/CookbookSnapshot.h"

#include "cookbook/Cookbook.h"

QSharedPointer<const CookbookSnapshot> CookbookSnapshot::take(const Cookbook& cookbook,
                                                              const QSharedPointer<const CookbookSnapshot>& previous)
{
    auto snapshot = QSharedPointer<CookbookSnapshot>::create();
    CookbookSnapshot& s = *snapshot;
    s.m_name = cookbook.getName();
    s.m_version = cookbook.getVersion();
    s.m_userVersion = cookbook.getUserVersion();

    const QList<Recipe*>& recipes = cookbook.getAllRecipes();
    s.m_recipes.reserve(recipes.size());
    s.m_indexOfSource.reserve(recipes.size());
    // A recipe equal to the one the previous snapshot copied from the same
    // object is shared; only changed and new recipes are copied.
    auto add = [&s, &previous](const Recipe* recipe) {
        const int index = s.m_recipes.size();
        QSharedPointer<const Recipe> copy;
        if (previous) {
            const int old = previous->m_indexOfSource.value(recipe, -1);
            if (old >= 0 && *previous->m_recipes.at(old) == *recipe)
                copy = previous->m_recipes.at(old);
        }
        if (!copy)
            copy = QSharedPointer<const Recipe>(new Recipe(*recipe));
        s.m_recipes.append(copy);
        s.m_indexOfSource.insert(recipe, index);
        return index;
    };
    for (const Recipe* recipe : recipes) {
        if (!s.m_indexOfSource.contains(recipe))
            add(recipe);
    }
    s.m_listed = s.m_recipes.size();

    // A group whose entries come out as those of the previous snapshot's
    // group at the same place shares them with it: nothing is copied for it.
    auto unchanged = [&s](const Group& before, const ProductGroup* group) {
        int i = 0;
        for (const ProductGroup::Entry* entry : group->getAllEntries()) {
            if (!entry->getRecipe())
                continue;
            const int index = s.m_indexOfSource.value(entry->getRecipe(), -1);
            if (index < 0 || i >= before.entries.size())
                return false;
            const Entry& old = before.entries.at(i++);
            if (old.recipe != index || old.trays != entry->getTrays() || old.usergroup != entry->getUsergroup())
                return false;
        }
        return i == before.entries.size();
    };
    const QList<ProductGroup*>& groups = cookbook.getAllProductGroups();
    s.m_groups.reserve(groups.size());
    for (int g = 0; g < groups.size(); ++g) {
        const ProductGroup* group = groups.at(g);
        Group copy{group->getID(), group->getName(), group->getImage(), {}};
        if (previous && g < previous->m_groups.size() && unchanged(previous->m_groups.at(g), group)) {
            copy.entries = previous->m_groups.at(g).entries;
            s.m_groups.append(copy);
            continue;
        }
        copy.entries.reserve(group->getAllEntries().size());
        for (const ProductGroup::Entry* entry : group->getAllEntries()) {
            const Recipe* recipe = entry->getRecipe();
            if (!recipe)
                continue;
            int index = s.m_indexOfSource.value(recipe, -1);
            if (index < 0)
                index = add(recipe);
            copy.entries.append(Entry{index, entry->getTrays(), entry->getUsergroup()});
        }
        s.m_groups.append(copy);
    }

    // The model ids are shared, not copied: constant time however many the
    // cookbook has. Their recipes are told by m_indexOfSource; one that
    // only a model id names is copied as well.
    s.m_modelIds = cookbook.getModelIds();
    for (const Recipe* recipe : cookbook.getRecipesWithModelIds()) {
        if (!s.m_indexOfSource.contains(recipe))
            add(recipe);
    }
    return snapshot;
}

void CookbookSnapshot::copyTo(Cookbook& target) const
{
    // The steps of the deep copy (Cookbook's copy constructor): the listed
    // recipes, then each group with copies of recipes it has from outside
    // the list, entries and model ids pointing at the copies by id.
    target.clear();
    target.setName(m_name);
    target.setVersion(m_version);
    target.setUserVersion(m_userVersion);
    QHash<QString, Recipe*> byId;
    auto copyIn = [&target, &byId](const Recipe& recipe) {
        auto* copy = new Recipe(recipe);
        if (target.addRecipe(copy)) {
            if (!byId.contains(copy->getID()))
                byId.insert(copy->getID(), copy);
        } else {
            delete copy;
        }
    };
    for (int i = 0; i < m_listed; ++i)
        copyIn(*m_recipes.at(i));
    for (const Group& group : m_groups) {
        for (const Entry& entry : group.entries) {
            const Recipe& recipe = *m_recipes.at(entry.recipe);
            if (!byId.contains(recipe.getID()))
                copyIn(recipe);
        }
        auto* copy = new ProductGroup;
        copy->setID(group.id);
        copy->setName(group.name);
        copy->setImage(group.image);
        for (const Entry& entry : group.entries) {
            Recipe* recipe = byId.value(m_recipes.at(entry.recipe)->getID());
            if (!recipe)
                continue;
            auto* entryCopy = new ProductGroup::Entry(recipe, entry.trays, entry.usergroup);
            if (!copy->addEntry(entryCopy))
                delete entryCopy;
        }
        if (!target.addProductGroup(copy))
            delete copy;
    }
    // The recipe pointers of the model ids are only looked up, never
    // followed: the recipes may have changed or gone since.
    for (auto it = m_modelIds.cbegin(); it != m_modelIds.cend(); ++it) {
        const int index = it.value() ? m_indexOfSource.value(it.value(), -1) : -1;
        Recipe* recipe = index >= 0 ? byId.value(m_recipes.at(index)->getID()) : nullptr;
        target.setModelId(it.key(), recipe);
    }
}
