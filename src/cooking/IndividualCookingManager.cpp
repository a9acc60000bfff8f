/*
 * Hands the parent on to BaseManager; the interface keeps no state.
 */
#include "cooking/IndividualCookingManager.h"

IndividualCookingManager::IndividualCookingManager(QObject* parent)
    : BaseManager(parent)
{
}
