/*
 * Exposes notification state to QML as read-only properties and carries QML's requests the other
 * way as signals. The dialog level, the notification number and the cleaning profile's name and
 * time are cached in members, whereas the busy state has no member of its own and is worked out by
 * its getter.
 */
#pragma once

// QML's view of notifications ("notification"): the device-busy state, message
// banners and the scheduled-cleaning dialog; lets a page raise or silence a notice.

#include "core/BaseViewController.h"

#include <QString>

class NotificationManager;
class TaskNotification;

class NotificationViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(bool isDeviceBusy READ isDeviceBusy NOTIFY busyChanged)
    Q_PROPERTY(int showNotification READ getShowNotification NOTIFY showNotificationChanged)
    Q_PROPERTY(int showCleaningDialog READ getShowCleaningDialog NOTIFY showCleaningDialogChanged)
    Q_PROPERTY(QString cleaningProfileName READ getCleaningProfileName NOTIFY cleaningProfileChanged)
    Q_PROPERTY(QString cleaningProfileTime READ getCleaningProfileTime NOTIFY cleaningProfileChanged)
public:
    NotificationViewController(NotificationManager* manager, TaskNotification* tasks, QObject* parent = nullptr);

    bool isDeviceBusy() const;
    int getShowNotification() const { return m_showNotification; }
    int getShowCleaningDialog() const { return m_showCleaningDialog; }
    QString getCleaningProfileName() const { return m_cleaningProfileName; }
    QString getCleaningProfileTime() const { return m_cleaningProfileTime; }

    // The property has no WRITE accessor, so QML must call this method; a plain assignment to
    // showCleaningDialog is an error.
    Q_INVOKABLE void setShowCleaningDialog(int v);

signals:
    // Called by QML.
    void notifyNotice();
    void stop();
    void startCleaning();
    // To QML.
    void messageNotificationRequested(QString message, int timeout);
    void busyChanged();
    void showNotificationChanged();
    void showCleaningDialogChanged();
    // Serves both the name and the time property, so both members must be set before it is
    // emitted, or a binding could pair a new name with an old time.
    void cleaningProfileChanged();

private:
    void onCleaningProfileEvent(int level);
    void onCleaningProfileInfo(const QString& name, const QString& time);

    TaskNotification* m_tasks;
    int m_showCleaningDialog = 0;
    int m_showNotification = 0;
    QString m_cleaningProfileName;
    QString m_cleaningProfileTime;
};
