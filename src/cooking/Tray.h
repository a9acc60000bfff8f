#pragma once

// One shelf of the oven with the recipe loaded on it, its state and its
// clock. A plain copyable value: the parallel cooking manager drives the
// trays; the executor reads one when it resumes after a power loss.

#include "cookbook/Recipe.h"

#include <QDateTime>

class CookingClock;

class Tray
{
public:
    enum State { Empty = 0, Blocked = 1, Loading = 2, Running = 3, Paused = 4, Finished = 5, Restarting = 6, Invalid = 7 };

    // Marks a tray that is not core-temperature based.
    static constexpr int NoDestinationCtc = -20000;

    explicit Tray(int trayIndex);
    // The clock must outlive the tray and its copies.
    Tray(int trayIndex, const CookingClock* clock);

    void clear();
    void block();
    void stop();
    void load(const Recipe* recipe);
    void loadInvalid(const Recipe* recipe);
    void loadToResume(const Recipe* recipe, const QDateTime& stepStartTime, int stepIndex, int elapsedSeconds);
    void start(bool resuming);
    bool pause();
    void resume();
    void finish();
    void update(const QDateTime& now, int coreTemperature);
    void recalculateStepRemainingTime(int, int extraSeconds);
    void addStepTime(int stepIndex, int seconds, int);
    void addRecipeTimePercent(float percent, const Tray& other);
    int determineNextCTCTemp();

    State getState() const { return m_state; }
    bool isEmpty() const { return m_state == Empty || m_state == Blocked; }
    bool isBlocked() const { return m_state == Blocked; }
    bool isLoading() const { return m_state == Loading; }
    bool isRunning() const { return m_state == Running; }
    bool isPaused() const { return m_state == Paused; }
    bool isFinished() const { return m_state == Finished; }
    bool isRestarting() const { return m_state == Restarting; }
    bool isInvalid() const { return m_state == Invalid; }
    bool isCtcBased() const { return m_destinationCtc != NoDestinationCtc; }
    bool isCurrentStepCtcBased() const;
    int getDestinationCtc() const { return m_destinationCtc; }

    QString getRecipeId() const;
    QString getRecipeName() const;
    // Renames the loaded recipe (all its copies); nothing for an empty tray.
    void setRecipeName(const QString& name);

    int getTrayIndex() const { return m_trayIndex; }
    int getDuration() const { return m_duration; }
    int getStepRemainingTime() const { return m_stepRemainingTime; }
    void setStepRemainingTime(unsigned seconds) { m_stepRemainingTime = int(seconds); }
    QDateTime getStepStartTime() const { return m_stepStartTime; }
    void setStepStartTime(const QDateTime& time) { m_stepStartTime = time; }
    void resetStepStartTime();
    int getCurrentStepIndex() const { return m_currentStepIndex; }
    void setCurrentStepIndex(int index) { m_currentStepIndex = index; }
    int getWarmstartStepIndex() const { return m_warmstartStepIndex; }
    void setWarmstartStepIndex(int index) { m_warmstartStepIndex = index; }

    const Recipe& getOriginalRecipe() const { return m_originalRecipe; }
    const Recipe& getRunningRecipe() const { return m_runningRecipe; }
    const Recipe& getCompensatedRecipe() const { return m_compensatedRecipe; }

    // Seconds left for the whole recipe; never below 0.
    unsigned getRemainingTime() const;
    // Progress from 0 to 1.
    float getPercent() const;

private:
    QDateTime now() const;
    void takeRecipes(const Recipe& recipe);

    const CookingClock* m_clock;
    int m_trayIndex;
    State m_state = Empty;
    Recipe m_originalRecipe;
    Recipe m_runningRecipe;
    Recipe m_compensatedRecipe;
    int m_duration = 0;
    QDateTime m_endTime;
    int m_currentStepIndex = 0;
    int m_warmstartStepIndex = 0;
    int m_stepRemainingTime = 0;
    QDateTime m_stepStartTime;
    int m_destinationCtc = NoDestinationCtc;
};
