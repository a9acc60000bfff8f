#include "cookbook/CookbookManager.h"

CookbookManager::CookbookManager(QObject* parent)
    : BaseManager(parent)
{
}

CookbookManager::~CookbookManager() = default;
