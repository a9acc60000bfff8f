/*
 * Runs the cookbook screen as a state machine: the screen's signals come in through the
 * connections made in the constructor, become a tab change, an item click or an event, and lead to
 * setState. The entry action of a state chooses the list model, the header and the group shown,
 * and statusChanged tells the screen afterwards. The edits made here look up the recipe or group
 * by id, change the cookbook in memory and announce it through the manager's cookbookChanged,
 * which comes back to cookbookRefresh.
 */
#include "cookbook/CookbookViewController.h"

#include "cookbook/AllProductGroupEntriesModel.h"
#include "cookbook/AllProductGroupsExceptFavoritesModel.h"
#include "cookbook/AllProductGroupsModel.h"
#include "cookbook/AllRecipesModel.h"
#include "cookbook/Cookbook.h"
#include "cookbook/CookbookFiles.h"
#include "cookbook/CookbookImageManager.h"
#include "cookbook/CookbookImagesModel.h"
#include "cookbook/CookbookManager.h"
#include "cookbook/CookbookModelIdModel.h"
#include "cookbook/FilterModel.h"
#include "cookbook/FsmState.h"
#include "cookbook/ModelIdRecipesModel.h"
#include "core/FileListModel.h"

#include <QDir>
#include <QFileInfo>
#include <QQmlEngine>
#include <QUrl>

#include <cstdio>
#include <map>

namespace {

// Keys of a state's events map: a state lists only the buttons it answers, and processEvent
// reports the others as not handled.
enum Event { Back = 0, Edit = 1, Sort = 2 };

// A cookbook file name from the settings page: a bare name in the storage
// folder, never a path, that the file system takes.
bool isBareFileName(const QString& name)
{
    return CookbookFiles::isBareName(name.simplified()) && !name.contains(QLatin1Char('\\'));
}

void refuse(const char* what, const QString& value)
{
    std::fprintf(stderr, "cookbook screen: %s refused: %s\n", what, qUtf8Printable(value));
}

} // namespace

class CookbookViewController::Impl : public QObject
{
public:
    Impl(CookbookViewController* q, CookbookManager* manager, const QString& importExportDirectory);
    ~Impl() override;

    // Asked of the manager at each use instead of being kept; it can be null, which the lookups
    // below turn into "not found".
    Cookbook* cookbook() const { return cookbookManager->getCurrentCookbook(); }
    ProductGroup* groupById(const QString& id) const
    {
        return cookbook() && !id.isEmpty() ? cookbook()->getProductGroupById(id) : nullptr;
    }
    Recipe* recipeById(const QString& id) const
    {
        return cookbook() && !id.isEmpty() ? cookbook()->getRecipeById(id) : nullptr;
    }

    void setSelection(const QString& id);
    void setHeader(const QString& title, const QString& icon);
    void setModel(QObject* model);
    void setSelectedGroup(ProductGroup* group) { selectedGroupId = group ? group->getID() : QString(); }
    void showGroup(const QString& id);
    QSharedPointer<RecipeImage> imageOf(const QString& url) const;

    void buildStates();
    void setState(int newStatus);
    bool processEvent(int event);

    // The list status each tab shows; ShowNothing for no tab.
    static int listOfTab(int tab);
    void tabReaction(int tab);
    void itemClick(const QString& id, int index);
    void sortFinished();
    void pageEntry();
    void pageReset();
    void cookbookRefresh();
    void createProductGroup(const QString& name, const QString& imageUrl);
    void changeNameAndImage(const QString& name, const QString& imageUrl);
    void deleteSelectedItem();
    void assignModelId(const QString& modelId, const QString& recipeId);

    CookbookViewController* q;
    CookbookManager* cookbookManager;
    // The selected group, by id: compared and looked up afresh, never kept
    // as a pointer across cookbook changes.
    QString selectedGroupId;
    // Its meaning depends on the state: the group opened, the item marked for editing, or the
    // first of the two items tapped while sorting; empty when there is none.
    QString selectedItemId;
    // The group whose entries are being sorted, kept here because sorting needs selectedItemId for
    // the tapped entry.
    QString savedItemId;
    int status = ShowNothing;
    // One step of history only, enough for Back on the sorting screens to return to the screen
    // that opened them.
    int previousStatus = 0;
    AllRecipesModel* allRecipesModel;
    AllProductGroupsModel* allProductGroupsModel;
    AllProductGroupEntriesModel* groupEntriesModel;
    AllProductGroupsExceptFavoritesModel* productGroupsExceptFavoritesModel;
    AllProductGroupEntriesModel* favoritesEntriesModel;
    // The constructor sets this from favoritesEntriesModel, and filterModel from allRecipesModel.
    // Members are initialised in the order declared here, so those two must stay above the members
    // that use them.
    QObject* currentModel;
    CookbookImagesModel* cookbookImagesModel;
    FileListModel* usbImagesModel;
    FilterModel* filterModel;
    CookbookModelIdModel* modelIdModel;
    ModelIdRecipesModel* modelIdRecipesModel;
    int selectedTab = 0;
    QString headerTitle;
    QString headerIconSource;
    QString favoritesHeaderText;
    QString importExportDirectory;
    bool showCookbookImages = true;
    // Points into states, which buildStates fills once; a std::map leaves its elements in place,
    // so the pointer stays valid.
    const fsm::State* currentState = nullptr;
    const fsm::State* previousState = nullptr;
    std::map<int, fsm::State> states;
};

CookbookViewController::Impl::Impl(CookbookViewController* q, CookbookManager* manager,
                                   const QString& importExportDirectory)
    : q(q)
    , cookbookManager(manager)
    , allRecipesModel(new AllRecipesModel(manager, this))
    , allProductGroupsModel(new AllProductGroupsModel(manager, this))
    , groupEntriesModel(new AllProductGroupEntriesModel(manager, this))
    , productGroupsExceptFavoritesModel(new AllProductGroupsExceptFavoritesModel(manager, this))
    , favoritesEntriesModel(new AllProductGroupEntriesModel(manager, this))
    , currentModel(favoritesEntriesModel)
    , cookbookImagesModel(new CookbookImagesModel(nullptr))
    , usbImagesModel(new FileListModel(nullptr))
    , filterModel(new FilterModel(allRecipesModel, nullptr))
    , modelIdModel(new CookbookModelIdModel(manager, q, this))
    , modelIdRecipesModel(new ModelIdRecipesModel(manager, this))
    , importExportDirectory(importExportDirectory)
{
}

CookbookViewController::Impl::~Impl()
{
    // These three models were made without a parent. The other models are children of this object
    // and are destroyed only after this body, so the filter goes while its source,
    // allRecipesModel, still exists.
    delete filterModel;
    delete usbImagesModel;
    delete cookbookImagesModel;
}

// The id is stored before the signal, so a screen that reads it back gets the new one; the same id
// again emits nothing.
void CookbookViewController::Impl::setSelection(const QString& id)
{
    if (id == selectedItemId)
        return;
    selectedItemId = id;
    emit q->selectionChanged();
}

void CookbookViewController::Impl::setHeader(const QString& title, const QString& icon)
{
    if (title == headerTitle && icon == headerIconSource)
        return;
    headerTitle = title;
    headerIconSource = icon;
    emit q->headerChanged();
}

// Compares the object only: a new order inside the same model needs a modelChanged of its own, as
// itemClick sends after a move.
void CookbookViewController::Impl::setModel(QObject* model)
{
    if (model == currentModel)
        return;
    currentModel = model;
    emit q->modelChanged();
}

// Points both the entries list and the recipe chooser at one group. An empty or unknown id hands
// them a null group and an empty id; without a cookbook both stay as they are.
void CookbookViewController::Impl::showGroup(const QString& id)
{
    if (!cookbook())
        return;
    ProductGroup* group = groupById(id);
    groupEntriesModel->setProductGroup(group);
    allRecipesModel->selectProductGroupToModify(group ? group->getID() : QString());
}

// Gives null for an empty url and for a refused file, and the callers hand that to setImage as it
// is. A url with the image manager's prefix is looked up directly; anything else has to pass the
// folder check.
QSharedPointer<RecipeImage> CookbookViewController::Impl::imageOf(const QString& url) const
{
    if (url.isEmpty())
        return {};
    CookbookImageManager& cache = CookbookImageManager::get();
    if (url.startsWith(CookbookImageManager::urlPrefix))
        return cache.getImageByUrl(url);
    // A picture file comes from the USB list only: the canonical path must
    // lie inside the import folder (no "..", no link leading out of it).
    const QUrl asUrl(url);
    const QString path = asUrl.isLocalFile() ? asUrl.toLocalFile() : url;
    // Empty for a path that does not exist, so a picture that has gone, or an import folder that
    // is not there, is refused as well.
    const QString file = QFileInfo(path).canonicalFilePath();
    const QString root = QFileInfo(importExportDirectory).canonicalFilePath();
    // The slash ends the folder name: with the root /media/usb, the file /media/usb/a.png passes
    // and /media/usb2/a.png does not.
    if (file.isEmpty() || root.isEmpty() || !file.startsWith(root + QLatin1Char('/'))) {
        refuse("picture outside the import folder", url);
        return {};
    }
    return cache.getImageByUrl(file);
}

// The actions read the fields when they run, not now, so the table can be built before there is a
// cookbook. show copies its status into the handler it returns, since that handler runs long after
// this method has ended.
void CookbookViewController::Impl::buildStates()
{
    auto show = [this](int n) { return [this, n] { setState(n); }; };

    // E1: all recipes.
    states[ShowAllRecipes] = {[this] {
                                  setHeader(QString(), QString());
                                  selectedGroupId.clear();
                                  // Cleared before showGroup, which then gets an empty id and
                                  // takes the last opened group out of the entries model.
                                  setSelection(QString());
                                  showGroup(selectedItemId);
                                  allRecipesModel->selectProductGroupToModify(QString());
                                  setModel(allRecipesModel);
                              },
                              {},
                              {{Edit, show(ShowEditAllRecipes)}}};
    // E2: the product groups.
    states[ShowProductGroups] = {[this] {
                                     setHeader(QString(), QString());
                                     selectedGroupId.clear();
                                     setSelection(QString());
                                     showGroup(selectedItemId);
                                     setModel(productGroupsExceptFavoritesModel);
                                 },
                                 {},
                                 {{Edit, show(ShowEditAllGroups)}}};
    // E3: the entries of the group just opened.
    states[ShowGroupEntries] = {[this] {
                                    // selectedItemId is the group tapped in itemClick. It is still
                                    // set when Back leaves the choice of recipes, so the same
                                    // group opens again.
                                    showGroup(selectedItemId);
                                    ProductGroup* group = groupById(selectedItemId);
                                    setSelectedGroup(group);
                                    setModel(groupEntriesModel);
                                    // A group that is no longer found gives an empty header
                                    // instead of leaving the one shown before.
                                    if (group)
                                        setHeader(group->getName(), group->hasImage() ? group->getImageId() : QString());
                                    else
                                        setHeader(QString(), QString());
                                },
                                {},
                                {{Back, show(ShowProductGroups)}, {Edit, show(ShowEditGroupEntries)}}};
    // E4: the favourites.
    states[ShowFavorites] = {[this] {
                                 setHeader(QString(), QString());
                                 const QString favorites = cookbookManager->getFavoritesId();
                                 showGroup(favorites);
                                 // Only selectedGroupId is set, not the selection: no item is
                                 // marked, yet the screen knows that the favourites are the group
                                 // at hand.
                                 setSelectedGroup(groupById(favorites));
                                 setModel(groupEntriesModel);
                             },
                             {},
                             {{Edit, show(ShowEditFavorites)}}};
    // No entry action: the two edit screens keep the model and header of the list they were opened
    // from and only answer other events.
    states[ShowEditAllRecipes] = {{}, {}, {{Back, show(ShowAllRecipes)}}};
    states[ShowEditAllGroups] = {{}, {}, {{Back, show(ShowProductGroups)}, {Sort, show(ShowEditSortingGroups)}}};
    // E7: choose the recipes of a group.
    states[ShowEditGroupEntries] = {[this] {
                                        // The opened group is still in selectedItemId, so the
                                        // recipes tapped on this screen are chosen for that group.
                                        allRecipesModel->selectProductGroupToModify(selectedItemId);
                                        setModel(allRecipesModel);
                                    },
                                    {},
                                    {{Back, show(ShowGroupEntries)}, {Sort, show(ShowEditSortingEntries)}}};
    // E8: choose the favourites.
    states[ShowEditFavorites] = {[this] {
                                     setHeader(favoritesHeaderText, QString());
                                     // Both showGroup below and the sorting screen take the group
                                     // from selectedItemId, which the plain favourites screen does
                                     // not set.
                                     setSelection(cookbookManager->getFavoritesId());
                                     showGroup(selectedItemId);
                                     allRecipesModel->selectProductGroupToModify(cookbookManager->getFavoritesId());
                                     setModel(allRecipesModel);
                                 },
                                 {},
                                 {{Back, show(ShowFavorites)}, {Sort, show(ShowEditSortingEntries)}}};
    // E9: sort the groups.
    states[ShowEditSortingGroups] = {[this] {
                                         // itemClick depends on both ids being empty here: without
                                         // a selected group it moves groups instead of entries,
                                         // and without a selection the next tap is the first of a
                                         // pair.
                                         setSelection(QString());
                                         selectedGroupId.clear();
                                         showGroup(selectedItemId);
                                         allRecipesModel->selectProductGroupToModify(QString());
                                         setModel(productGroupsExceptFavoritesModel);
                                     },
                                     {},
                                     {{Back, [this] { setState(previousStatus); }}}};
    // E10: sort the entries of a group.
    states[ShowEditSortingEntries] = {[this] {
                                          showGroup(selectedItemId);
                                          setSelectedGroup(groupById(selectedItemId));
                                          setModel(groupEntriesModel);
                                          // Saved once the lines above have used it and then
                                          // emptied, so that the first tap marks an entry instead
                                          // of completing a move.
                                          savedItemId = selectedItemId;
                                          setSelection(QString());
                                      },
                                      {},
                                      {{Back, [this] {
                                            // Restored before setState, because the entry action
                                            // of ShowEditGroupEntries reads the group from
                                            // selectedItemId.
                                            setSelection(savedItemId);
                                            setState(previousStatus);
                                        }}}};
    // Without a group selected (after a rename or a delete) Back shows the
    // list of the tab that is lit, never another one under it.
    states[ShowEditSelectedItem] = {{}, {}, {{Back, [this] {
                                                  setState(groupById(selectedItemId) ? ShowProductGroups
                                                                                     : listOfTab(selectedTab));
                                              }}}};
    states[ShowEditSelectedItemAllRecipes] = {{}, {}, {{Back, show(ShowAllRecipes)}}};
}

// Leaves the old state and enters the new one. The same status again does nothing, so a caller
// that wants a state entered afresh has to change the status first, as pageEntry and pageReset do.
void CookbookViewController::Impl::setState(int newStatus)
{
    if (newStatus == status)
        return;
    // Both are written before the actions run, so an action already sees the new status. The Back
    // handlers pass previousStatus by value, so overwriting it here does not change where they go.
    previousStatus = status;
    status = newStatus;
    const auto found = states.find(newStatus);
    if (currentState && currentState->onExit)
        currentState->onExit();
    previousState = currentState;
    // A status without an element in states leaves no current state, and processEvent then answers
    // false to every event.
    currentState = found != states.end() ? &found->second : nullptr;
    if (currentState && currentState->onEntry)
        currentState->onEntry();
    // Emitted last, when the entry action has set model, header and selection, so the screen reads
    // them as the new state has them.
    emit q->statusChanged();
}

bool CookbookViewController::Impl::processEvent(int event)
{
    if (!currentState)
        return false;
    const auto handler = currentState->events.find(event);
    if (handler == currentState->events.end() || !handler->second)
        return false;
    // The handler may change currentState while it runs; it is stored in states, not in the
    // pointer, so it is not destroyed under itself.
    handler->second();
    return true;
}

int CookbookViewController::Impl::listOfTab(int tab)
{
    switch (tab) {
    case 0:
        return ShowFavorites;
    case 1:
        return ShowProductGroups;
    case 2:
        return ShowAllRecipes;
    default:
        return ShowNothing;
    }
}

// The list is asked for even when the tab is already lit: choosing tab 1 inside an opened group
// leads back to the list of groups. A number without a list, such as 5, is stored and announced
// but leaves the status alone.
void CookbookViewController::Impl::tabReaction(int tab)
{
    if (tab != selectedTab) {
        selectedTab = tab;
        emit q->tabChanged();
    }
    const int list = listOfTab(tab);
    if (list != ShowNothing)
        setState(list);
}

// What a tap means depends on the status. index is used only while choosing recipes, where it is a
// row of allRecipesModel; the other cases go by the id.
void CookbookViewController::Impl::itemClick(const QString& id, int index)
{
    switch (status) {
    case ShowAllRecipes:
    case ShowGroupEntries:
    case ShowFavorites:
        emit cookbookManager->recipeSelected(id);
        break;
    case ShowProductGroups:
        selectedItemId = id; // no selectionChanged: the group is opened, not marked
        // The entry action opens the group whose id was just stored, so these two lines cannot
        // change places.
        setState(ShowGroupEntries);
        break;
    case ShowEditAllRecipes:
        setSelection(id);
        setState(ShowEditSelectedItemAllRecipes);
        break;
    case ShowEditAllGroups:
        setSelection(id);
        setState(ShowEditSelectedItem);
        break;
    case ShowEditGroupEntries:
    case ShowEditFavorites:
        allRecipesModel->toggleSelectionByIndex(index);
        break;
    case ShowEditSortingGroups:
    case ShowEditSortingEntries:
        // Sorting takes two taps: with nothing marked, a tap on A marks it; the next tap, on B,
        // moves A to a place given by B, and the mark is cleared for the next pair.
        if (selectedItemId.isEmpty()) {
            setSelection(id);
            break;
        }
        // The entry actions of the two sorting states decide this: one empties selectedGroupId,
        // the other sets it. Groups are moved by id because the list on the screen is a model of
        // its own over allProductGroupsModel, and its rows need not match.
        if (selectedGroupId.isEmpty())
            allProductGroupsModel->repositionProductGroupById(selectedItemId, id);
        else
            groupEntriesModel->repositionEntryById(selectedItemId, id);
        setSelection(QString());
        // The model object is still the same, so setModel would stay silent; this makes the screen
        // read the list again.
        emit q->modelChanged();
        break;
    case ShowEditSelectedItem:
        // A second tap on the marked item removes the mark and returns to the edit list; a tap on
        // another item moves the mark and keeps the status.
        if (id == selectedItemId) {
            setSelection(QString());
            setState(ShowEditAllGroups);
        } else {
            setSelection(id);
        }
        break;
    case ShowEditSelectedItemAllRecipes:
        if (id == selectedItemId) {
            setSelection(QString());
            setState(ShowEditAllRecipes);
        } else {
            setSelection(id);
        }
        break;
    default:
        break;
    }
}

void CookbookViewController::Impl::sortFinished()
{
    const bool sortingGroups = status == ShowEditSortingGroups;
    allRecipesModel->save();
    // The new order of the groups lives only in the cookbook in memory:
    // done must store it like every other edit.
    if (sortingGroups) {
        cookbookManager->asyncSave();
        emit cookbookManager->cookbookChanged();
    }
    // The favourites return to their own tab list. Another group ends at the list of groups, and
    // so does the sorting of the groups themselves, where selectedGroupId is empty.
    setState(selectedGroupId == Cookbook::favoritesID ? ShowFavorites : ShowProductGroups);
}

// The detour through tab 1 changes the status, so the favourites are entered afresh even if they
// were already shown; tabReaction(0) alone would then end at the first check of setState.
void CookbookViewController::Impl::pageEntry()
{
    tabReaction(1);
    tabReaction(0);
}

void CookbookViewController::Impl::pageReset()
{
    // Written directly instead of through setState, so that the tab change below enters
    // ShowFavorites again whatever was open, without showing another list in between.
    status = ShowNothing;
    tabReaction(0);
    // These come after the tab change, whose entry action attaches the favourites to both models;
    // in the other order the group would stay attached. pageEntry attaches it again.
    allRecipesModel->selectProductGroupToModify(QString());
    groupEntriesModel->setProductGroup(nullptr);
    setSelection(QString());
}

void CookbookViewController::Impl::cookbookRefresh()
{
    allRecipesModel->refresh();
    groupEntriesModel->setProductGroup(nullptr);
    allProductGroupsModel->refresh();
    if (cookbook()) {
        favoritesEntriesModel->setProductGroup(cookbook()->getFavoritesGroup());
        favoritesEntriesModel->refresh();
    }
    // Nothing has been shown yet, so the first cookbook change opens the favourites; later changes
    // leave the status where the user is.
    if (status == ShowNothing)
        tabReaction(0);
}

void CookbookViewController::Impl::createProductGroup(const QString& name, const QString& imageUrl)
{
    Cookbook* book = cookbook();
    if (book) {
        // The favourites take their place first, so that a full list never
        // leaves them out; only the user's own groups count against the limit.
        book->getFavoritesGroup();
        auto* group = new ProductGroup;
        // simplified trims the ends and folds inner white space, so "  Soft   Ice " is stored as
        // "Soft Ice".
        group->setName(name.simplified());
        group->setImage(imageOf(imageUrl));
        // An accepted group belongs to the cookbook from here on; a refused one is still owned
        // here and has to be deleted.
        if (book->addProductGroup(group)) {
            emit cookbookManager->cookbookChanged();
            cookbookManager->asyncSave();
        } else {
            delete group;
        }
    }
    setSelection(QString());
}

void CookbookViewController::Impl::changeNameAndImage(const QString& name, const QString& imageUrl)
{
    if (!selectedItemId.isEmpty()) {
        // The status tells whether the id means a recipe or a group. An id that finds nothing
        // changes no item, but the refresh, the save and the signal still follow.
        if (status == ShowEditSelectedItemAllRecipes) {
            if (Recipe* recipe = recipeById(selectedItemId)) {
                recipe->setName(name.simplified());
                recipe->setImage(imageOf(imageUrl));
            }
            allRecipesModel->refresh();
        } else {
            if (ProductGroup* group = groupById(selectedItemId)) {
                group->setName(name.simplified());
                group->setImage(imageOf(imageUrl));
            }
            allProductGroupsModel->refresh();
        }
        cookbookManager->asyncSave();
        emit cookbookManager->cookbookChanged();
    }
    setSelection(QString());
}

// The selection is left as it is. Once a group's id finds nothing, getSelectedItemName gives an
// empty string and Back goes to the list of the lit tab.
void CookbookViewController::Impl::deleteSelectedItem()
{
    if (selectedItemId.isEmpty() || !cookbook())
        return;
    if (status == ShowEditSelectedItemAllRecipes) {
        if (Recipe* recipe = recipeById(selectedItemId))
            cookbook()->removeRecipe(recipe);
        allRecipesModel->refresh();
    } else {
        if (ProductGroup* group = groupById(selectedItemId))
            cookbook()->removeProductGroup(group);
        allProductGroupsModel->refresh();
    }
    cookbookManager->asyncSave();
    emit cookbookManager->cookbookChanged();
}

// An empty or unknown recipe id gives a null recipe, which leaves the model id unassigned. No save
// is asked for here: saveModelsRequested does that, so several assignments can share one save.
void CookbookViewController::Impl::assignModelId(const QString& modelId, const QString& recipeId)
{
    if (!cookbook())
        return;
    cookbook()->setModelId(modelId, recipeById(recipeId));
    emit cookbookManager->cookbookChanged();
}

CookbookViewController::CookbookViewController(CookbookManager& cookbookManager, const QString& importExportDirectory,
                                               QObject* parent)
    : BaseViewController(parent)
    , d(new Impl(this, &cookbookManager, importExportDirectory))
{
    // Filled before any signal is connected, because the first cookbookChanged already enters a
    // state.
    d->buildStates();
    d->productGroupsExceptFavoritesModel->setSourceModel(d->allProductGroupsModel);
    d->usbImagesModel->scan(importExportDirectory,
                            {QStringLiteral("*.png"), QStringLiteral("*.bmp"), QStringLiteral("*.jpg"),
                             QStringLiteral("*.jpeg")},
                            true);

    CookbookManager* manager = &cookbookManager;
    connect(manager, &CookbookManager::cookbookChanged, this, [this] { d->cookbookRefresh(); });
    // The handlers for creating, selecting and deleting below drop the manager's return value; the
    // screen learns the outcome from this signal, without the name or the kind of operation.
    connect(manager, &CookbookManager::fileOperationFinished, this,
            [this](CookbookManager::FileOperation, const QString&, bool ok) { emit cookbookFileOperationFinished(ok); });
    connect(this, &CookbookViewController::tabSelected, this, [this](int tab) { d->tabReaction(tab); });
    connect(this, &CookbookViewController::itemClicked, this,
            [this](const QString& id, int index) { d->itemClick(id, index); });
    connect(this, &CookbookViewController::editItemClicked, this, [this] { d->processEvent(Edit); });
    connect(this, &CookbookViewController::sortItemsClicked, this, [this] { d->processEvent(Sort); });
    connect(this, &CookbookViewController::sortItemsFinishedClicked, this, [this] { d->sortFinished(); });
    connect(this, &CookbookViewController::recipeSelected, manager, &CookbookManager::recipeSelected);
    connect(this, &CookbookViewController::createProductGroupClicked, this,
            [this](const QString& name, const QString& url) { d->createProductGroup(name, url); });
    connect(this, &CookbookViewController::changeItemNameAndImageClicked, this,
            [this](const QString& name, const QString& url) { d->changeNameAndImage(name, url); });
    connect(this, &CookbookViewController::deleteSelectedItemClicked, this, [this] { d->deleteSelectedItem(); });
    connect(this, &CookbookViewController::cookbookCreated, this, [manager](const QString& name) {
        if (isBareFileName(name))
            manager->createNewCookbook(name);
        else
            refuse("cookbook name", name);
    });
    connect(this, &CookbookViewController::cookbookSelected, this, [manager](const QString& name) {
        if (isBareFileName(name))
            manager->selectCookbook(name);
        else
            refuse("cookbook name", name);
    });
    connect(this, &CookbookViewController::cookbookDeleted, this, [manager](const QString& name) {
        if (isBareFileName(name))
            manager->deleteCookbook(name);
        else
            refuse("cookbook name", name);
    });
    connect(this, &CookbookViewController::homeClicked, this, [this] { d->pageReset(); });
    connect(this, &CookbookViewController::screenExited, this, [this] { d->pageReset(); });
    connect(this, &CookbookViewController::screenEntered, this, [this] { d->pageEntry(); });
    connect(this, &CookbookViewController::modelIdSelected, this,
            [this](const QString& id) { d->modelIdRecipesModel->setCurrentModelId(id); });
    connect(this, &CookbookViewController::modelIdAssigned, this,
            [this](const QString& modelId, const QString& recipeId) { d->assignModelId(modelId, recipeId); });
    connect(this, &CookbookViewController::saveModelsRequested, this, [manager] {
        emit manager->cookbookChanged();
        manager->asyncSave();
    });
}

CookbookViewController::~CookbookViewController()
{
    // Impl has no parent, so it is deleted here. The models go with it, and the pointers handed
    // out by the getters end at the same time.
    delete d;
}

CookbookViewController::Status CookbookViewController::getStatus() const { return Status(d->status); }
QObject* CookbookViewController::getModel() const { return d->currentModel; }
QObject* CookbookViewController::getFilterModel() const { return d->filterModel; }
QObject* CookbookViewController::getModelIdModel() const { return d->modelIdModel; }
QObject* CookbookViewController::getModelIdRecipesModel() const { return d->modelIdRecipesModel; }
QString CookbookViewController::getSelectedItemId() const { return d->selectedItemId; }
QString CookbookViewController::getHeaderTitle() const { return d->headerTitle; }
QString CookbookViewController::getHeaderIconSource() const { return d->headerIconSource; }
// Relies on the order of the Status values: the tab lists must come before ShowEditAllRecipes and
// the edit states from there on, so a new status has to be placed on the right side.
bool CookbookViewController::isTabSelectionVisible() const { return d->status < ShowEditAllRecipes; }
QString CookbookViewController::getSearchFilter() const { return d->filterModel->getFilterString(); }
int CookbookViewController::getSelectedTab() const { return d->selectedTab; }
QString CookbookViewController::getCookbookImportExportDirectory() const { return d->importExportDirectory; }

QObject* CookbookViewController::getImagesModel() const
{
    // The cast gives both branches one type; pointers to two different model classes would not
    // compile here.
    return d->showCookbookImages ? static_cast<QObject*>(d->cookbookImagesModel) : d->usbImagesModel;
}

QString CookbookViewController::getCookbookStorageDirectory() const
{
    return d->cookbookManager->getStorageDirectory();
}

// Several statuses share one name. The default covers the groups, the entries of a group, the
// favourites and ShowNothing.
QString CookbookViewController::getControlAreaState() const
{
    switch (d->status) {
    case ShowAllRecipes:
        return QStringLiteral("ShowAllRecipes");
    case ShowEditAllRecipes:
    case ShowEditSelectedItem:
    case ShowEditSelectedItemAllRecipes:
        return QStringLiteral("EditAllItems");
    case ShowEditAllGroups:
        return QStringLiteral("EditAllGroups");
    case ShowEditGroupEntries:
    case ShowEditFavorites:
        return QStringLiteral("EditSelectedGroup");
    case ShowEditSortingGroups:
    case ShowEditSortingEntries:
        return QStringLiteral("SortItems");
    default:
        return QStringLiteral("ShowContent");
    }
}

// An id alone does not tell a recipe from a group, so the status decides: only
// ShowEditSelectedItemAllRecipes looks among the recipes. When nothing is found the name is empty.
QString CookbookViewController::getSelectedItemName()
{
    if (d->status == ShowEditSelectedItemAllRecipes) {
        const Recipe* recipe = d->recipeById(d->selectedItemId);
        return recipe ? recipe->getName() : QString();
    }
    const ProductGroup* group = d->groupById(d->selectedItemId);
    return group ? group->getName() : QString();
}

QString CookbookViewController::getSelectedItemImageId()
{
    if (d->status == ShowEditSelectedItemAllRecipes) {
        const Recipe* recipe = d->recipeById(d->selectedItemId);
        return recipe ? recipe->getImageId() : QString();
    }
    const ProductGroup* group = d->groupById(d->selectedItemId);
    return group ? group->getImageId() : QString();
}

void CookbookViewController::retranslate()
{
    // Kept for the entry action of ShowEditFavorites. It is empty until the first call, so this
    // has to run before that screen opens.
    d->favoritesHeaderText = tr("Select Favorites", "Cookbook Header Text");
}

void CookbookViewController::registerTypes()
{
    // Has to run before QML that uses this type is loaded.
    qmlRegisterType<CookbookImagesModel>("Brannovale", 1, 0, "CookbookImagesModel");
}

void CookbookViewController::loadCookbookImages()
{
    d->showCookbookImages = true;
    emit imagesModelChanged();
}

void CookbookViewController::loadUsbImages()
{
    d->showCookbookImages = false;
    // The folder was scanned in the constructor and its files may have changed since, so it is
    // read again before the screen is told to switch.
    d->usbImagesModel->refresh();
    emit imagesModelChanged();
}

void CookbookViewController::setSearchFilter(QString searchFilter)
{
    // An unchanged text ends here, so a binding that writes the value back does not run in a
    // circle.
    if (searchFilter == d->filterModel->getFilterString())
        return;
    d->filterModel->setFilterString(searchFilter);
    emit searchFilterChanged();
}

bool CookbookViewController::handleBackClick()
{
    // False when the state has no Back handler, as on the three tab lists, so the caller can tell
    // that nothing was done.
    return d->processEvent(Back);
}
