/*
 * Turns the panel's choices of group, recipe and shelf into calls on the parallel cooking manager
 * and reports each outcome by signal. The selection is kept as ids and resolved against the
 * current cookbook on every use, so a replaced cookbook leaves no dangling selection. One lock
 * flag makes the selecting and shelf-touching methods return without effect until it is lifted.
 * The tray count read by reconfigure reaches the cooking manager only through init, so the
 * settings have to be read first. The recipe list is a cached result that has to be refreshed
 * after a group is selected.
 */
#include "cooking/SprindoManager.h"

#include "cookbook/Cookbook.h"
#include "cookbook/CookbookManager.h"
#include "cookbook/ProductGroup.h"
#include "cookbook/Recipe.h"
#include "cooking/ParallelCookingManager.h"
#include "cooking/TrayManager.h"
#include "core/SettingsGroup.h"
#include "core/SettingsInterface.h"
#include "errors/ErrorHandler.h"

namespace {

// The cloud's own notices that are no error of the oven.
constexpr int IgnoredTypeA = 99;
constexpr int IgnoredTypeB = 100;
// The cloud reports that an error it raised is over.
constexpr int ResetType = 4;

} // namespace

struct SprindoManager::Private
{
    // Null without a cookbook manager, so each caller tests the result before a lookup.
    Cookbook* cookbook() const { return cookbookManager ? cookbookManager->getCurrentCookbook() : nullptr; }
    // Checked against the live list: with six trays 0 to 5 pass, while -1 and 6 fail.
    bool isTray(int index) const { return index >= 0 && index < parallel->getTrayList().size(); }

    ParallelCookingManager* parallel;
    CookbookManager* cookbookManager;
    ErrorHandler* errors;
    // The selection by id: the cookbook's objects are replaced when it is
    // reloaded, the ids stay.
    QString groupId;
    QString recipeId;
    ExternalError externalError;
    int mode = 0;
    int preheatMode = 0;
    int progressMode = 0;
    int trays = DefaultTrays;
    bool automatedCookingAvailable = false;
    bool blocked = false;
    // Pointers into the cookbook that was current at the last updateAvailableRecipes.
    QList<Recipe*> availableRecipes;
};

SprindoManager::SprindoManager(ParallelCookingManager* parallelCookingManager, ErrorHandler* errorHandler,
                               QObject* parent)
    : BaseManager(parent)
    , d(std::make_unique<Private>())
{
    d->parallel = parallelCookingManager;
    // The cooking manager is dereferenced here and must not be null; the cookbook manager and the
    // error handler may be.
    d->cookbookManager = parallelCookingManager->getCookbookManager();
    d->errors = errorHandler;
    if (d->cookbookManager)
        connect(d->cookbookManager, &CookbookManager::cookbookChanged, this, &SprindoManager::onCookbookChanged);
}

// Defined here because the unique_ptr needs the complete Private to delete it.
SprindoManager::~SprindoManager() = default;

QString SprindoManager::getConfigNamespace()
{
    return QStringLiteral("sprg");
}

void SprindoManager::init()
{
    d->parallel->setNumOfTrays(d->trays);
}

void SprindoManager::reconfigure(SettingsInterface& settings)
{
    SettingsGroup& group = settings.getGroup(getConfigNamespace());
    group.getValueOrSetSetting(QStringLiteral("mode"), d->mode, 0);
    group.getValueOrSetSetting(QStringLiteral("preheatMode"), d->preheatMode, 0);
    group.getValueOrSetSetting(QStringLiteral("progressMode"), d->progressMode, 0);
    group.getValueOrSetSetting(QStringLiteral("trays"), d->trays, DefaultTrays);
    Setting& automated = group.get(QStringLiteral("automatedCookingAvailable"));
    // A setting that does not exist yet is written as false, so the feature stays off until it is
    // switched on in the settings.
    if (automated.isValid()) {
        d->automatedCookingAvailable = automated.toBool();
    } else {
        d->automatedCookingAvailable = false;
        automated.setValue(false);
    }
}

// -------------------------------------------------------------- selection

void SprindoManager::selectGroup(const QString& id)
{
    if (d->blocked)
        return;
    const Cookbook* book = d->cookbook();
    ProductGroup* group = book && !id.isEmpty() ? book->getProductGroupById(id) : nullptr;
    // Both sides are resolved pointers, so choosing the current group again emits nothing, and
    // neither does an unknown id while no group is selected.
    if (group == getSelectedGroup())
        return;
    d->groupId = group ? id : QString();
    emit groupSelected(id);
}

void SprindoManager::selectRecipe(const QString& id)
{
    if (d->blocked)
        return;
    const Cookbook* book = d->cookbook();
    Recipe* recipe = book && !id.isEmpty() ? book->getRecipeById(id) : nullptr;
    if (recipe == getSelectedRecipe())
        return;
    d->recipeId = recipe ? id : QString();
    emit recipeSelected(id);
}

ProductGroup* SprindoManager::getSelectedGroup() const
{
    const Cookbook* book = d->cookbook();
    return book && !d->groupId.isEmpty() ? book->getProductGroupById(d->groupId) : nullptr;
}

Recipe* SprindoManager::getSelectedRecipe() const
{
    const Cookbook* book = d->cookbook();
    return book && !d->recipeId.isEmpty() ? book->getRecipeById(d->recipeId) : nullptr;
}

// Goes through the two selectors: under the lock the selection stays, and a part that was already
// empty emits no signal.
void SprindoManager::clearSelection()
{
    selectRecipe(QString());
    selectGroup(QString());
}

void SprindoManager::onCookbookChanged()
{
    // A selection whose group or recipe is gone is dropped and announced.
    if (!d->recipeId.isEmpty() && !getSelectedRecipe()) {
        // Cleared directly, not through selectRecipe: the old id already resolves to null, so
        // selectRecipe with an empty id would see no change and return without a signal. It also
        // has to work under the lock.
        d->recipeId.clear();
        emit recipeSelected(QString());
    }
    if (!d->groupId.isEmpty() && !getSelectedGroup()) {
        d->groupId.clear();
        emit groupSelected(QString());
    }
    // The recipes of the list belonged to the cookbook that was replaced.
    updateAvailableRecipes();
}

// ------------------------------------------------------------------ trays

void SprindoManager::requestCancelWhileCooking(int trayIndex)
{
    if (!d->isTray(trayIndex))
        return;
    // Only a request: the tray is left as it is, and the lock is not consulted.
    emit recipeRemovedWhileCooking(trayIndex);
}

void SprindoManager::selectTray(int trayIndex)
{
    if (d->blocked || !d->isTray(trayIndex))
        return;
    const Recipe* recipe = getSelectedRecipe();
    if (!recipe) {
        // Without a selected recipe a touch means removal, whatever state the tray is in.
        d->parallel->cancelTray(trayIndex);
        emit trayUnloaded(trayIndex);
        emit traySelected(trayIndex);
        return;
    }
    const Tray& tray = d->parallel->getTrayManager()->getTray(trayIndex);
    // With a recipe selected, a Running tray is only unloaded here; the recipe goes on with a
    // further call that finds the tray Empty.
    switch (tray.getState()) {
    case Tray::Finished:
    case Tray::Empty:
        // A finished tray is taken off first; its new recipe goes on like
        // one for an empty tray.
        if (tray.getState() == Tray::Finished)
            d->parallel->cancelTray(trayIndex);
        if (d->parallel->addRecipe(*recipe, trayIndex)) {
            emit trayLoaded(trayIndex, recipe->getName());
        } else {
            // A refused recipe must not leave anything on the shelf, so the tray is cancelled
            // before the refusal is announced.
            d->parallel->cancelTray(trayIndex);
            emit trayRecipeIncompatible(trayIndex, recipe->getID());
        }
        break;
    default:
        d->parallel->cancelTray(trayIndex);
        emit trayUnloaded(trayIndex);
        break;
    }
    // Sent last, after the signal that tells the outcome, and also when the recipe was refused.
    emit traySelected(trayIndex);
}

void SprindoManager::touchTray(int trayIndex)
{
    if (d->blocked || !d->isTray(trayIndex))
        return;
    // Finished is handled apart because selectTray would put the selected recipe on it straight
    // away.
    if (d->parallel->getTrayManager()->getTray(trayIndex).getState() != Tray::Finished) {
        selectTray(trayIndex);
        return;
    }
    d->parallel->cancelTray(trayIndex);
    emit trayUnloaded(trayIndex);
    emit traySelected(trayIndex);
}

void SprindoManager::stop()
{
    // The lock is lifted even if all trays are empty, so the panel accepts selections again after
    // a stop.
    unblockCookingRequests();
    const QList<Tray>& trays = d->parallel->getTrayList();
    // The list is the manager's own, not a copy, so its size and each tray are read afresh after
    // every cancel.
    for (int i = 0; i < trays.size(); ++i) {
        if (!trays.at(i).isEmpty())
            d->parallel->cancelTray(trays.at(i).getTrayIndex());
    }
}

// A selected group narrows the list to its own recipes; without one the whole cookbook is
// filtered, and without a cookbook the list is empty.
void SprindoManager::updateAvailableRecipes()
{
    if (const ProductGroup* group = getSelectedGroup()) {
        d->availableRecipes = d->parallel->getFilteredRecipes(*group);
        return;
    }
    const Cookbook* book = d->cookbook();
    d->availableRecipes = book ? d->parallel->getFilteredRecipes(book->getAllRecipes()) : QList<Recipe*>();
}

QList<Recipe*> SprindoManager::getAvailableRecipes() const
{
    return d->availableRecipes;
}

// -------------------------------------------------------------- settings

int SprindoManager::getMode() const
{
    return d->mode;
}

int SprindoManager::getPreheatMode() const
{
    return d->preheatMode;
}

int SprindoManager::getProgressMode() const
{
    return d->progressMode;
}

bool SprindoManager::isAutomatedCookingAvailable() const
{
    return d->automatedCookingAvailable;
}

// ------------------------------------------------------------ lock, errors

void SprindoManager::blockCookingRequests()
{
    // A flag, not a counter: one unblock ends any number of blocks.
    d->blocked = true;
}

void SprindoManager::unblockCookingRequests()
{
    d->blocked = false;
}

SprindoManager::ExternalError SprindoManager::getExternalError() const
{
    return d->externalError;
}

void SprindoManager::handleExternalError(int type, int code, int subcode, int subCode2)
{
    if (type == IgnoredTypeA || type == IgnoredTypeB || !d->errors)
        return;
    // The type only decides between raising and clearing and is not passed on, so a reset finds
    // its error by the codes. For example, type 1 with codes 7, 1, 0 raises 42/7/1/0, and type 4
    // with the same codes clears it.
    if (type == ResetType)
        d->errors->clearError(CloudErrorMainCode, code, subcode, subCode2);
    else
        d->errors->createError(CloudErrorMainCode, code, subcode, subCode2);
}

ErrorHandler* SprindoManager::getErrorHandler()
{
    return d->errors;
}

// Compiled here rather than with the library's other moc code: a program
// that does not use the class (the recipe editor) does not link it.
#include "moc_SprindoManager.cpp"
