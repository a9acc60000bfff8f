/*
 * Only passes the parent on; derived classes implement the timers.
 */
#include "cooking/SimpleTrayManager.h"

SimpleTrayManager::SimpleTrayManager(QObject* parent)
    : BaseManager(parent)
{
}
