#pragma once

// Turns domain events into the panel's alerts: an alarm sound, the signal-tower
// buzzer for a finished recipe, message banners and cleaning reminders.

#include "core/BaseManager.h"

#include <QString>

class OvenSound;
class Timer;

// Knows no board: the buzzer is switched through signalTowerBuzzerRequested,
// which the application connects to the oven's signal tower.
class NotificationManager : public BaseManager
{
    Q_OBJECT
public:
    enum Event { None = 0, RecipeReady = 1, Notice = 2, CookingDoorOpen = 3, CleaningDoorOpen = 4 };

    explicit NotificationManager(OvenSound* sound, QObject* parent = nullptr);
    // Takes ownership of the timer of timed notifications (tests fire it).
    NotificationManager(OvenSound* sound, Timer* timer, QObject* parent);
    ~NotificationManager() override;

public slots:
    virtual void showMessage(const QString& text, int seconds);
    // The alert runs until stopNotification; the same event again does nothing.
    virtual void notify(NotificationManager::Event event);
    // As notify; after the time the alert ends as by stopNotification.
    virtual void notifyTimed(NotificationManager::Event event, int seconds);
    virtual void stopNotification();
    virtual void notifyCleaningProfileEvent(int level);
    virtual void notifyCleaningProfileInfo(const QString& name, const QString& time);
    virtual void startCleaning();

signals:
    void messageNotificationRequested(QString mesg, int timeoutInSeconds);
    void cleaningProfileEvent(int level);
    void cleaningProfileInfo(QString name, QString time);
    void startScheduledCleaning();
    // Switch the oven's signal-tower buzzer on or off.
    void signalTowerBuzzerRequested(bool on);

private:
    struct Private;
    Private* d;
};
