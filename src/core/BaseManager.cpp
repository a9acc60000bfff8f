/*
 * Finds the surroundings of a manager by climbing its parents, from manager to model to
 * application. Each step gives null when the parent is absent or of another type, so a manager
 * without a model gets null settings and a null thread.
 */
#include "core/BaseManager.h"

#include "core/BaseApplication.h"
#include "core/BaseDomainModel.h"

BaseManager::BaseManager(QObject* parent)
    : QObject(parent)
{
}

void BaseManager::init() {}

void BaseManager::reconfigure(SettingsInterface&) {}

BaseDomainModel* BaseManager::getModel() const
{
    return qobject_cast<BaseDomainModel*>(parent());
}

SettingsInterface* BaseManager::getSettings() const
{
    BaseDomainModel* model = getModel();
    return model ? model->getSettings() : nullptr;
}

QThread* BaseManager::getBackgroundThread() const
{
    BaseDomainModel* model = getModel();
    BaseApplication* app = model ? model->getApplication() : nullptr;
    return app ? app->getBackgroundThread() : nullptr;
}

void BaseManager::retranslate() {}
