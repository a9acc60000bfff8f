#pragma once

// Multi-shelf cooking over the single-recipe executor: keeps the trays,
// decides through its filter policy which recipes may join, prepares the
// oven, hands the common recipe of the loaded trays to the executor, follows
// the door, the error limits and the executor, ticks the trays every 500 ms
// and lengthens their times for door openings, trays started together,
// mixed loads and loading during cooking.

#include "cooking/ParallelCookingManager.h"

#include <QMap>

#include <functional>
#include <memory>

class CookingClock;
class ErrorHandler;
class Oven;
class Timer;

class ParallelCookingManagerImplementation : public ParallelCookingManager
{
    Q_OBJECT
public:
    static constexpr int TrayTimerIntervalMs = 500;
    static constexpr int InitialTrayCount = 5;

    // None of the collaborators is owned.
    ParallelCookingManagerImplementation(CookingManager* cookingManager, CookbookManager* cookbookManager, Oven* oven,
                                         ErrorHandler* errorHandler, QObject* parent = nullptr);
    // Takes the tray timer; the trays' "now" and the door time come from the
    // clock, which must outlive the manager. Tests fire and move both.
    ParallelCookingManagerImplementation(CookingManager* cookingManager, CookbookManager* cookbookManager, Oven* oven,
                                         ErrorHandler* errorHandler, QObject* parent, Timer* trayTimer,
                                         const CookingClock* clock);
    ~ParallelCookingManagerImplementation() override;

    void reconfigure(SettingsInterface& settings) override;

public slots:
    void clearTrays() override;
    void blockEmptyTrays() override;
    void unblockTrays() override;
    void setNumOfTrays(int count) override;
    void prepareForCooking() override;
    void prepareForRecipe(const Recipe& recipe, int seconds) override;
    void startHoldingPreparation() override;
    void startCooking() override;
    void stopPreparation() override;
    void cancelCooking() override;
    bool isCooking() const override;
    bool isPreparing() const override;
    bool isSomethingFinished() const override;
    bool isTrayLoading() const override;
    bool canCook(const Recipe& recipe) const override;
    bool addRecipe(const Recipe& recipe, int trayIndex) override;
    bool addBatchRecipe(const Recipe& recipe) override;
    void cancelTray(int trayIndex) override;
    const QList<Tray>& getTrayList() const override;
    void setFilterPolicy(QSharedPointer<FilterPolicy> policy) override;
    void setPreparePolicy(QSharedPointer<PreparePolicy> policy) override;
    void setEnableInvalidRecipes(bool enable) override;
    void setEnableCookingInvalidRecipes(bool enable) override;
    QList<Recipe*> getFilteredRecipes(const QList<Recipe*>& recipes) const override;
    QList<Recipe*> getFilteredRecipes(const ProductGroup& group) const override;
    CookbookManager* getCookbookManager() const override;
    CookingManager* getCookingManager() const override;
    void resumeCooking() override;
    void resumeLoadTray(int trayIndex, const Recipe& recipe, const QDateTime& stepStartTime, int stepIndex,
                        int elapsedSeconds) override;
    TrayManager* getTrayManager() const override;
    void setWarmstart(bool warmstart) override;
    bool isWarmstart() const override;

public:
    // The start pass: starts the waiting trays, clears the finished ones,
    // resumes the paused ones, lengthens their times and hands the common
    // recipe to the executor. Run by startCooking() and every door closing.
    void processTrays();

private:
    struct Private;
    // Trays that take part in one pass, by recipe id.
    using TraysByRecipe = QMap<QString, QList<int>>;
    using BitsByRecipe = QMap<QString, int>;

    // The oven is in cooking mode, a tray is in use and no conflict stands
    // in the way: trays may start.
    bool maySetOff() const;
    void onTick();
    void onExecutorFinished();
    void onExecutorCanceled();
    void onDoorOpened();
    void onLimitsChanged();
    void onStepIndexChanged(int index);
    void endPreparation();
    // Flags and trays cleared, cookingStopped(). With stopRun the manager's
    // own run is stopped (a cancel); without it that run has ended already
    // or is replaced next. With tellShelves every shelf is announced as
    // changed, for whatever shows them and was not told of the end.
    void endCooking(bool stopRun, bool tellShelves);
    void tellOwedFinish();
    void tellFinishBeforeStart();
    // The executor runs the run this manager started.
    bool ownsRun() const;
    // Every start this manager makes on the executor: the run it begins is
    // the manager's own. A start the executor refuses begins none.
    void startRun(const std::function<void()>& start);
    // Stops the manager's own run while the executor still runs it; a run
    // begun by anyone else is left alone.
    void stopOwnRun();
    // Before a preparation replaces whatever the executor runs: shelves
    // that still cook end, told, and the board gets its stop first.
    void replaceRun();
    // startedCoreOnly: a core-temperature shelf loaded and not started yet
    // has no part in the recipe (see onExecutorFinished).
    void updateCommonRecipe(bool warmstart, int stepIndex, bool startedCoreOnly = false);
    void recalculateCommonRecipe(bool startedCoreOnly = false);
    bool anyTray(bool (Tray::*predicate)() const) const;
    // False when a tray's recipe is no longer allowed; then cooking is
    // interrupted as by the limits handler.
    bool traysAllowedByLimits();
    void interrupt();
    void emitRecipeSignals(const BitsByRecipe& bits, bool started);
    // A Loading or Restarting tray starts: its bit under its recipe id,
    // trayAdded() when others already cook, trayChanged().
    void startWaitingTray(int index, bool resuming, bool wasCooking, BitsByRecipe& startedRecipes);
    void clearFinishedTray(int index);
    void compensateDoor(Tray& tray, int doorOpenSeconds);
    void compensateTrayStart(const TraysByRecipe& startedTogether);
    void compensateMixedLoad(const TraysByRecipe& startedTogether);
    void compensateTemperatureRecovery(const TraysByRecipe& startedTogether, const QList<int>& resumed);
    void compensateLoad(const QList<int>& resumed);
    static bool startedBy(const TraysByRecipe& startedTogether, const QString& recipeId, int trayIndex);

    std::unique_ptr<Private> d;
};
