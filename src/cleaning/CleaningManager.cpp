#include "cleaning/CleaningManager.h"

CleaningManager::CleaningManager(QObject* parent)
    : BaseManager(parent)
{
}

CleaningManager::~CleaningManager() = default;

void CleaningManager::requestStart()
{
    emit startRequested();
}
