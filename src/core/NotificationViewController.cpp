/*
 * Links the notification manager and the task tracker with the page: manager signals become stored
 * values with change signals, and page signals become calls on the manager. A cleaning reminder
 * arrives as a level that sets the notification value and, above 1, the dialog value too. The busy
 * state is not stored but asked from the task object on each read.
 */
#include "core/NotificationViewController.h"

#include "core/NotificationManager.h"
#include "core/TaskNotification.h"

NotificationViewController::NotificationViewController(NotificationManager* manager, TaskNotification* tasks,
                                                       QObject* parent)
    : BaseViewController(parent)
    , m_tasks(tasks)
{
    connect(manager, &NotificationManager::cleaningProfileEvent, this,
            &NotificationViewController::onCleaningProfileEvent);
    connect(manager, &NotificationManager::cleaningProfileInfo, this,
            &NotificationViewController::onCleaningProfileInfo);
    connect(manager, &NotificationManager::messageNotificationRequested, this,
            &NotificationViewController::messageNotificationRequested);
    connect(this, &NotificationViewController::notifyNotice, manager,
            [manager] { manager->notify(NotificationManager::Notice); });
    connect(this, &NotificationViewController::stop, manager, &NotificationManager::stopNotification);
    // Start and finish share one signal without a value; the receiver learns the new state from
    // isDeviceBusy().
    connect(tasks, &TaskNotification::tasksStarted, this, &NotificationViewController::busyChanged);
    connect(tasks, &TaskNotification::tasksFinished, this, &NotificationViewController::busyChanged);
    connect(this, &NotificationViewController::startCleaning, manager, &NotificationManager::startCleaning);
}

bool NotificationViewController::isDeviceBusy() const
{
    return m_tasks->isBusy();
}

void NotificationViewController::setShowCleaningDialog(int v)
{
    // An equal value emits nothing, so writing back a value just received cannot start a loop.
    if (v == m_showCleaningDialog)
        return;
    m_showCleaningDialog = v;
    emit showCleaningDialogChanged();
}

void NotificationViewController::onCleaningProfileEvent(int level)
{
    // Compared apart from the dialog value because the two can differ: after level 2 and
    // setShowCleaningDialog(0), another level 2 skips this block but sets the dialog value to 2
    // again.
    if (level != m_showNotification) {
        m_showNotification = level;
        emit showNotificationChanged();
    }
    // Levels 0 and 1 never close an open dialog; the page closes it.
    if (level > 1 && level != m_showCleaningDialog) {
        m_showCleaningDialog = level;
        emit showCleaningDialogChanged();
    }
}

void NotificationViewController::onCleaningProfileInfo(const QString& name, const QString& time)
{
    // Both are stored before the single signal, so a slot reacting to it finds a matching name and
    // time.
    m_cleaningProfileName = name;
    m_cleaningProfileTime = time;
    emit cleaningProfileChanged();
}
