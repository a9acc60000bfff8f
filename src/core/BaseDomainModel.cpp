/*
 * Links the managers to the application through QObject parents: a manager finds the model as its
 * parent, and the model finds the application as its own. Starting and reconfiguring both walk the
 * managers in the order they were added.
 */
#include "core/BaseDomainModel.h"

#include "core/BaseApplication.h"
#include "core/BaseManager.h"
#include "core/SettingsInterface.h"
#include "core/TaskNotification.h"

BaseDomainModel::BaseDomainModel(QObject* parent)
    : QObject(parent)
    , m_taskNotification(new TaskNotification(this))
{
}

BaseApplication* BaseDomainModel::getApplication() const
{
    return qobject_cast<BaseApplication*>(parent());
}

SettingsInterface* BaseDomainModel::getSettings() const
{
    BaseApplication* app = getApplication();
    return app ? app->getSettings() : nullptr;
}

void BaseDomainModel::addManager(BaseManager* manager)
{
    if (!manager)
        return;
    // BaseManager::getModel() casts the parent, so a manager that is not adopted here reaches
    // neither settings nor background thread.
    if (manager->parent() != this)
        manager->setParent(this);
    m_managers.append(manager);
}

void BaseDomainModel::start()
{
    // Copy: a manager's init() may add further managers.
    const QList<BaseManager*> managers = m_managers;
    // A manager added from inside an init() is not in the copy, so this loop does not initialise
    // it.
    for (BaseManager* manager : managers)
        manager->init();
}

void BaseDomainModel::reconfigure(SettingsInterface& settings)
{
    const QList<BaseManager*> managers = m_managers;
    for (BaseManager* manager : managers)
        manager->reconfigure(settings);
    if (settings.isDirty())
        settings.save();
}

TaskNotification* BaseDomainModel::getTaskNotification() const
{
    return m_taskNotification;
}

bool BaseDomainModel::isDeviceBusy() const
{
    return m_taskNotification->isBusy();
}
