#pragma once

// Multi-shelf (parallel) cooking as the rest of the program sees it: a recipe
// on each shelf, one common recipe for the oven, a clock per shelf, the
// preparation before loading and the signals that report each tray.

#include "cooking/Tray.h"
#include "core/BaseManager.h"

#include <QDateTime>
#include <QList>
#include <QSharedPointer>
#include <QString>

class CookbookManager;
class CookingManager;
class FilterPolicy;
class PreparePolicy;
class ProductGroup;
class Recipe;
class TrayManager;

class ParallelCookingManager : public BaseManager
{
    Q_OBJECT
public:
    explicit ParallelCookingManager(QObject* parent = nullptr);
    ~ParallelCookingManager() override = default;

public slots:
    virtual void clearTrays() = 0;
    virtual void blockEmptyTrays() = 0;
    virtual void unblockTrays() = 0;
    // Replaces every tray by a new Empty one (trayListReset()).
    virtual void setNumOfTrays(int count) = 0;
    virtual void prepareForCooking() = 0;
    virtual void prepareForRecipe(const Recipe& recipe, int seconds) = 0;
    virtual void startHoldingPreparation() = 0;
    virtual void startCooking() = 0;
    virtual void stopPreparation() = 0;
    virtual void cancelCooking() = 0;
    // Some tray is Running or Paused.
    virtual bool isCooking() const = 0;
    virtual bool isPreparing() const = 0;
    virtual bool isSomethingFinished() const = 0;
    virtual bool isTrayLoading() const = 0;
    virtual bool canCook(const Recipe& recipe) const = 0;
    // False when nothing was placed.
    virtual bool addRecipe(const Recipe& recipe, int trayIndex) = 0;
    // Places the recipe on every shelf its name lists, or on none.
    virtual bool addBatchRecipe(const Recipe& recipe) = 0;
    // An index outside the trays is ignored.
    virtual void cancelTray(int trayIndex) = 0;
    virtual const QList<Tray>& getTrayList() const = 0;
    virtual void setFilterPolicy(QSharedPointer<FilterPolicy> policy) = 0;
    virtual void setPreparePolicy(QSharedPointer<PreparePolicy> policy) = 0;
    virtual void setEnableInvalidRecipes(bool enable) = 0;
    virtual void setEnableCookingInvalidRecipes(bool enable) = 0;
    virtual QList<Recipe*> getFilteredRecipes(const QList<Recipe*>& recipes) const = 0;
    virtual QList<Recipe*> getFilteredRecipes(const ProductGroup& group) const = 0;
    virtual CookbookManager* getCookbookManager() const = 0;
    virtual CookingManager* getCookingManager() const = 0;
    // Starts the trays a warm start placed with resumeLoadTray.
    virtual void resumeCooking() = 0;
    // An index outside the trays is ignored.
    virtual void resumeLoadTray(int trayIndex, const Recipe& recipe, const QDateTime& stepStartTime, int stepIndex,
                                int elapsedSeconds) = 0;
    virtual TrayManager* getTrayManager() const = 0;
    virtual void setWarmstart(bool warmstart) = 0;
    virtual bool isWarmstart() const = 0;

signals:
    void trayChanged(int trayIndex);
    void prestepStarted();
    void prestepFinished();
    void cookingStarted();
    void cookingStopped();
    void cookingInterrupted();
    void cookingWarmstarted();
    void trayFinished(int trayIndex);
    void trayAdded(int trayIndex);
    void trayCanceled(int trayIndex);
    void cookingFinished();
    void cookingFinishedConfirmed();
    void cookingPaused();
    void cookingResumed();
    // Bit i set for tray index i.
    void cookingRecipeStarted(QString recipeId, int selectedTrayBitField);
    void cookingRecipeFinished(QString recipeId, int selectedTrayBitField);
    void trayStatesUpdated();
    // The whole tray list was replaced (setNumOfTrays): list models reset.
    void trayListReset();
    // The manager's own run (a preparation, its holding step, the shelves'
    // cooking) ended without the cook's word: the board was reset
    // (boardReset), or the panel gave up on a record the board did not
    // take. Told once the manager has followed the end: a preparation is
    // over without being ready (no prestepFinished()), the shelves have
    // ended as on a cancel (cookingStopped()). Nothing goes to the board
    // until someone starts again.
    void cookingEndedUnasked(bool boardReset);
};
