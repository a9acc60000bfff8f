#include "cookbook/CookbookManager.h"

CookbookManager::CookbookManager(QObject* parent)
    : BaseManager(parent)
{
    // Listeners on other threads get fileOperationFinished queued.
    qRegisterMetaType<CookbookManager::FileOperation>("CookbookManager::FileOperation");
}

CookbookManager::~CookbookManager() = default;
