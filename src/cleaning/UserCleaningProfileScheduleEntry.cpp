/*
 * Turns one weekday of a schedule into moments of the time keeper's week and works out the next
 * wake-up from them. The wall times are converted to seconds once, at construction. The week start
 * and the present time are asked of the scheduler's time keeper at each call, so an entry carries
 * over into a new week unchanged. Windows and wake-ups are compared in seconds since the week
 * start.
 */
#include "cleaning/UserCleaningProfileScheduleEntry.h"

#include "cleaning/UserCleaningProfileScheduler.h"
#include "cleaning/UserCleaningProfileTimeKeeper.h"

namespace {

// 1830 gives 30 * 60 + 18 * 3600 = 66600.
int secondsOf(int hhmm)
{
    return (hhmm % 100) * 60 + (hhmm / 100) * 3600;
}

} // namespace

UserCleaningProfileScheduleEntry::UserCleaningProfileScheduleEntry(const CleaningSchedule& schedule, int day,
                                                                   UserCleaningProfileScheduler* scheduler)
    : m_name(schedule.name)
    , m_day(day)
    , m_startHhmm(schedule.startHhmm)
    , m_forceHhmm(schedule.forceHhmm)
    , m_startSecs(secondsOf(schedule.startHhmm))
    , m_forceSecs(secondsOf(schedule.forceHhmm))
    // The demonstration program reminds three times a minute. Any int of
    // minutes read from a file fits in seconds of 64 bits.
    , m_reminderInterval(schedule.name == QLatin1String("demo") && schedule.intervalMinutes <= 4
                             ? qint64(schedule.intervalMinutes) * 20
                             : qint64(schedule.intervalMinutes) * 60)
    , m_cleaningProfileId(schedule.cleaningProfileId)
    , m_options(schedule.options)
    , m_scheduler(scheduler)
{
}

qint64 UserCleaningProfileScheduleEntry::moment(int secondsOfDay, bool relative) const
{
    const UserCleaningProfileTimeKeeper* keeper = m_scheduler->getTimeKeeper();
    const qint64 absolute = keeper->getWeekStart().addDays(m_day).addSecs(secondsOfDay).toSecsSinceEpoch();
    return relative ? absolute - keeper->getWeekStartSecs() : absolute;
}

qint64 UserCleaningProfileScheduleEntry::getTimeToStart(bool relative) const
{
    return moment(m_startSecs, relative);
}

qint64 UserCleaningProfileScheduleEntry::getTimeToForce(bool relative) const
{
    return moment(m_forceSecs, relative);
}

bool UserCleaningProfileScheduleEntry::isActive() const
{
    // Strictly later: at the force moment itself the entry is over, which lets the scheduler's
    // findNext move past it.
    return getTimeToForce(true) > m_scheduler->getTimeKeeper()->getNowTimeSecs(true);
}

bool UserCleaningProfileScheduleEntry::isPolling() const
{
    const qint64 now = m_scheduler->getTimeKeeper()->getNowTimeSecs(true);
    return now >= getTimeToStart(true) && now < getTimeToForce(true);
}

QString UserCleaningProfileScheduleEntry::getForceTime() const
{
    return QDateTime::fromSecsSinceEpoch(getTimeToForce(false)).toString(QStringLiteral("hh:mm"));
}

void UserCleaningProfileScheduleEntry::sendWakeupCall() const
{
    if (!isActive())
        return;
    UserCleaningProfileTimeKeeper* keeper = m_scheduler->getTimeKeeper();
    const qint64 now = keeper->getNowTimeSecs(true);
    const qint64 start = getTimeToStart(true);
    const qint64 force = getTimeToForce(true);

    // Stands unless a reminder comes earlier; a start at or after the force time leaves just the
    // final warning.
    qint64 wake = force;
    int type = UserCleaningProfileTimeKeeper::Force;
    if (start < force && m_reminderInterval > 0) {
        if (now < start) {
            wake = start;
            type = UserCleaningProfileTimeKeeper::Reminder;
        } else {
            // The first reminder after now; from the force time on, the final
            // warning instead.
            const qint64 t = start + ((now - start) / m_reminderInterval + 1) * m_reminderInterval;
            // With start 36000, interval 600 and now 36900, t is 36000 + (1 + 1) * 600 = 37200; a
            // force time of 37200 would keep the final warning. The added 1 puts t beyond now even
            // when now falls exactly on a reminder, so the same one is not armed again.
            if (t < force) {
                wake = t;
                type = UserCleaningProfileTimeKeeper::Reminder;
            }
        }
    }
    // Without an interval there are no reminders: only the final warning.
    keeper->wakeUp(wake - now, type);
}
