#pragma once

// Tells the cook why a start was refused while the other process has the
// oven, and leads to the page of the one that has it: the cleaning's page,
// or the page of the running cooking.

#include <QObject>

#include <functional>

class NotificationManager;
class OvenUse;
class UserManager;

class OvenUseNotices : public QObject
{
    Q_OBJECT
public:
    static constexpr int NoticeSeconds = 6;

    // The screen of the running cooking, asked at each refusal.
    using CookingScreen = std::function<int()>;
    // Whether the cleaning that has the oven has ended and waits for the
    // cook to confirm its end (none set: it runs).
    using Ended = std::function<bool()>;

    OvenUseNotices(OvenUse& use, NotificationManager& notifications, UserManager& users,
                   CookingScreen cookingScreen, QObject* parent = nullptr);

    void setCleaningEnded(Ended ended) { m_cleaningEnded = std::move(ended); }

private:
    void refused(int process);

    NotificationManager& m_notifications;
    UserManager& m_users;
    CookingScreen m_cookingScreen;
    Ended m_cleaningEnded;
};
