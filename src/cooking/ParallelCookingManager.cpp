/*
 * Passes the parent to BaseManager; the cooking itself is left to subclasses.
 */
#include "cooking/ParallelCookingManager.h"

ParallelCookingManager::ParallelCookingManager(QObject* parent)
    : BaseManager(parent)
{
}
