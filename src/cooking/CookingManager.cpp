#include "cooking/CookingManager.h"

CookingManager::CookingManager(QObject* parent)
    : BaseManager(parent)
{
    qRegisterMetaType<CookingManager::CookingState>("CookingManager::CookingState");
}
