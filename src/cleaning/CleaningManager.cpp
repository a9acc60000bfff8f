/*
 * Base of the cleaning managers, which lets an optional OvenUse refuse a start before it is
 * requested.
 */
#include "cleaning/CleaningManager.h"

#include "oven/OvenUse.h"

CleaningManager::CleaningManager(QObject* parent)
    : BaseManager(parent)
{
}

CleaningManager::~CleaningManager() = default;

void CleaningManager::setOvenUse(OvenUse* use)
{
    m_ovenUse = use;
}

bool CleaningManager::holdsOven() const
{
    return getCleaningState() != Idle;
}

bool CleaningManager::mayStartCleaning()
{
    // Without an OvenUse nothing can refuse the start.
    return !m_ovenUse || m_ovenUse->mayStart(OvenUse::Cleaning);
}

void CleaningManager::requestStart()
{
    if (mayStartCleaning())
        emit startRequested();
}
