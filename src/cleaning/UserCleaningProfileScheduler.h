#pragma once

// Turns the weekly schedules of the user cleaning programs into reminders:
// from a program's start time on its days it reminds at its interval that a
// cleaning is due, gives a final warning at its force time, and starts the
// due program when the user accepts, through the preparation of the cleaning
// screen's Start. Reminders reach the user only through the notification
// manager.

#include "cleaning/UserCleaningProfileScheduleEntry.h"
#include "cleaning/UserCleaningProfileTimeKeeper.h"
#include "core/BaseManager.h"

#include <QList>
#include <QMap>

class CleaningManager;
class NotificationManager;
class Timer;

class UserCleaningProfileScheduler : public BaseManager
{
    Q_OBJECT
public:
    // Cleaning-dialog levels of the notification manager.
    enum Level { NoReminder = 0, HeldBack = 1, Reminder = 2, FinalWarning = 3 };

    UserCleaningProfileScheduler(CleaningManager* cleaningManager, NotificationManager* notificationManager,
                                 QObject* parent = nullptr);
    // With the week clock's time source and timer (taken) for tests.
    UserCleaningProfileScheduler(CleaningManager* cleaningManager, NotificationManager* notificationManager,
                                 UserCleaningProfileTimeKeeper::Clock clock, Timer* timer, QObject* parent = nullptr);
    ~UserCleaningProfileScheduler() override;

    void init() override;

    // Null before init().
    UserCleaningProfileTimeKeeper* getTimeKeeper() const { return m_keeper; }
    const QList<UserCleaningProfileScheduleEntry>& getEntries() const { return m_entries; }
    // The entry whose reminder window was open last; -1 before any.
    int getDueEntry() const { return m_dueEntry; }
    bool isBusy() const { return m_busy; }
    bool isScheduledCleaningRunning() const { return m_scheduledCleaningRunning; }

public slots:
    void timeout(int wakeType);
    void findNext();
    void refreshProfiles();
    void startScheduledCleaning();

signals:
    void next();
    void cleaningInfo(QString name, QString forceTime);

private:
    void add(const CleaningSchedule& schedule);
    void recordEnd(const char* reason, bool clearsFlag);

    CleaningManager* m_cleaningManager;
    NotificationManager* m_notificationManager;
    UserCleaningProfileTimeKeeper::Clock m_clock;
    Timer* m_timer;
    UserCleaningProfileTimeKeeper* m_keeper = nullptr;
    QList<UserCleaningProfileScheduleEntry> m_entries;
    // Entry key to position: the week's order. A later entry with the same
    // key replaces the earlier one.
    QMap<int, int> m_order;
    QList<int> m_cursorKeys;
    int m_cursor = 0;
    bool m_busy = false;
    bool m_scheduledCleaningRunning = false;
    int m_dueEntry = -1;
    // The last automatic cleaning, kept for the record.
    qint64 m_lastStart = 0;
    int m_lastDuration = 0;
    QString m_lastStopReason;
    qint64 m_lastElapsed = 0;
};
