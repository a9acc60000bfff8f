/*
 * Holds the latest values the manager reported as read-only properties with notify signals. Data
 * flows one way: the connections made in the constructor write the fields, and the getters return
 * them. No method here lets a screen change a value or steer the run.
 */
#pragma once

// The progress of the running cleaning for the cleaning screens: times, the
// current step and the flags that decide whether the run may be stopped.

#include <QObject>

class CleaningManager;

class CleaningStatusModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int totalTime READ getTotalTime NOTIFY totalTimeChanged)
    Q_PROPERTY(int currentRemainingTime READ getCurrentRemainingTime NOTIFY currentRemainingTimeChanged)
    Q_PROPERTY(int numberOfSteps READ getNumberOfSteps NOTIFY numberOfStepsChanged)
    Q_PROPERTY(int currentStepIndex READ getCurrentStepIndex NOTIFY currentStepIndexChanged)
    Q_PROPERTY(bool isForcedRinseNeeded READ isForcedRinseNeeded NOTIFY isForcedRinseNeedeChanged)
    Q_PROPERTY(bool isStoppable READ isStoppable NOTIFY isStoppableChanged)
    Q_PROPERTY(bool isCleaningProblem READ isCleaningProblem NOTIFY isCleaningProblemChanged)

public:
    // The manager is used for its signals alone; no pointer to it is kept.
    explicit CleaningStatusModel(CleaningManager* manager, QObject* parent = nullptr);

    int getTotalTime() const { return m_totalTime; }
    int getCurrentRemainingTime() const { return m_currentRemainingTime; }
    int getNumberOfSteps() const { return m_numberOfSteps; }
    int getCurrentStepIndex() const { return m_currentStepIndex; }
    bool isForcedRinseNeeded() const { return m_forcedRinseNeeded; }
    bool isStoppable() const { return m_stoppable; }
    bool isCleaningProblem() const { return m_cleaningProblem; }

signals:
    void totalTimeChanged(int totalTime);
    void currentRemainingTimeChanged(int time);
    void numberOfStepsChanged(int steps);
    void currentStepIndexChanged(int index);
    // The NOTIFY entry above and the emit in the constructor use this exact spelling, so a rename
    // has to change them together.
    void isForcedRinseNeedeChanged(bool needed);
    void isStoppableChanged(bool stoppable);
    void isCleaningProblemChanged(bool problem);
    void canBeStoppedChanged(bool canBeStopped);
    void mustBeFinishedChanged(bool mustBeFinished);

private:
    int m_totalTime = 0;
    int m_currentRemainingTime = 0;
    int m_numberOfSteps = 0;
    int m_currentStepIndex = 0;
    bool m_forcedRinseNeeded = false;
    // Starts true, so a run reads as stoppable until the manager reports otherwise.
    bool m_stoppable = true;
    bool m_cleaningProblem = false;
};
