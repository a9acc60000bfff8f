#pragma once

// One weekday of one scheduled user cleaning program: when its reminders
// start, when the cleaning is due, how often it reminds in between, and what
// it runs. Times are relative to the start of the scheduler's week.

#include "cleaning/CleaningSchedule.h"

#include <QString>

class UserCleaningProfileScheduler;

class UserCleaningProfileScheduleEntry
{
public:
    // day: 0 Monday to 6 Sunday.
    UserCleaningProfileScheduleEntry(const CleaningSchedule& schedule, int day,
                                     UserCleaningProfileScheduler* scheduler);

    // day x 10000 + start hhmm: ascending keys are the week's order.
    int getKey() const { return m_day * 10000 + m_startHhmm; }
    QString getName() const { return m_name; }
    int getDay() const { return m_day; }
    int getStartHhmm() const { return m_startHhmm; }
    int getForceHhmm() const { return m_forceHhmm; }
    int getStartSecs() const { return m_startSecs; }
    int getForceSecs() const { return m_forceSecs; }
    qint64 getReminderInterval() const { return m_reminderInterval; }
    int getCleaningProfileId() const { return m_cleaningProfileId; }
    int getOptions() const { return m_options; }

    // Epoch seconds of this week's start or force moment; relative: seconds
    // since the start of the week.
    qint64 getTimeToStart(bool relative) const;
    qint64 getTimeToForce(bool relative) const;
    // The force moment is still to come.
    bool isActive() const;
    // The reminder window is open.
    bool isPolling() const;
    // This week's force moment as "hh:mm".
    QString getForceTime() const;
    // Arms the scheduler's week clock for this entry's next event.
    void sendWakeupCall() const;

private:
    qint64 moment(int secondsOfDay, bool relative) const;

    QString m_name;
    int m_day;
    int m_startHhmm;
    int m_forceHhmm;
    int m_startSecs;
    int m_forceSecs;
    qint64 m_reminderInterval;
    int m_cleaningProfileId;
    int m_options;
    UserCleaningProfileScheduler* m_scheduler;
};
