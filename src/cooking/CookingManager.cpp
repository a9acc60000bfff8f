/*
 * Registers the state type by name and supplies the answers of an executor with no cleaning beside
 * it and no run numbering; an executor that tracks these must override them.
 */
#include "cooking/CookingManager.h"

CookingManager::CookingManager(QObject* parent)
    : BaseManager(parent)
{
    qRegisterMetaType<CookingManager::CookingState>("CookingManager::CookingState");
}

bool CookingManager::isOvenHeldByCleaning() const
{
    return false;
}

bool CookingManager::mayStartCooking()
{
    return true;
}

quint64 CookingManager::currentRun() const
{
    return 0;
}

bool CookingManager::isStepOnItsWay() const
{
    return false;
}

bool CookingManager::isPrestepCooldown() const
{
    return false;
}

bool CookingManager::showsStepRunning() const
{
    const CookingState state = getCookingState();
    // Both waiting states, WaitingForNextStep and WaitForUserFeedback, count as running here.
    return state != Finished && state != Stopped && state != Recovery;
}

bool CookingManager::isFinishTold() const
{
    return getCookingState() == Finished;
}
