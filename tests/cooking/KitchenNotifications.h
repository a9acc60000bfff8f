#pragma once

// The sounds and banners of the simulated kitchen: nobody hears them, so
// they do nothing; the timer of timed alerts runs on the kitchen's clock.

#include "core/NotificationManager.h"

class KitchenNotifications : public NotificationManager
{
public:
    explicit KitchenNotifications(Timer* timer) : NotificationManager(nullptr, timer, nullptr) {}

    void showMessage(const QString&, int) override {}
    void notify(NotificationManager::Event) override {}
    void notifyTimed(NotificationManager::Event, int) override {}
    void stopNotification() override {}
    void notifyCleaningProfileEvent(int) override {}
    void notifyCleaningProfileInfo(const QString&, const QString&) override {}
    void startCleaning() override {}
};
