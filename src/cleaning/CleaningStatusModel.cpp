/*
 * Copies what the cleaning manager signals into fields and passes it on, so that screens can bind
 * to this object instead of the manager. The fields keep their defaults until the manager first
 * signals, as nothing is read from it here.
 */
#include "cleaning/CleaningStatusModel.h"

#include "cleaning/CleaningManager.h"

CleaningStatusModel::CleaningStatusModel(CleaningManager* manager, QObject* parent)
    : QObject(parent)
{
    // The step index is told when it changes; the rest at every report.
    connect(manager, &CleaningManager::stepIndexChanged, this, [this](int index) {
        if (m_currentStepIndex == index)
            return;
        // Stored before the signal goes out, so a slot that calls the getter sees the new index;
        // the handlers below keep the same order.
        m_currentStepIndex = index;
        emit currentStepIndexChanged(index);
    });
    connect(manager, &CleaningManager::isForcedRinseNeededChanged, this, [this](bool needed) {
        m_forcedRinseNeeded = needed;
        emit isForcedRinseNeedeChanged(needed);
    });
    connect(manager, &CleaningManager::isStoppableChanged, this, [this](bool stoppable) {
        m_stoppable = stoppable;
        emit isStoppableChanged(stoppable);
    });
    connect(manager, &CleaningManager::isCleaningProblemChanged, this, [this](bool problem) {
        m_cleaningProblem = problem;
        emit isCleaningProblemChanged(problem);
    });
    connect(manager, &CleaningManager::totalTimeChanged, this, [this](int time) {
        m_totalTime = time;
        emit totalTimeChanged(time);
    });
    connect(manager, &CleaningManager::remainingTimeChanged, this, [this](int time) {
        m_currentRemainingTime = time;
        emit currentRemainingTimeChanged(time);
    });
}
