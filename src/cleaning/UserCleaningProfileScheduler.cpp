/*
 * Keeps a wake-up armed for the week's scheduled cleanings and turns reminders and final warnings
 * into messages and events for the notification manager. Active programs are expanded into one
 * entry per chosen weekday, and a cursor walks their keys. The cycle passes through the event
 * loop: findNext arms the time keeper, its timeout notifies and emits next, and the queued next
 * calls findNext again. init must come first, since findNext and refreshProfiles do nothing
 * without a keeper.
 */
#include "cleaning/UserCleaningProfileScheduler.h"

#include "cleaning/CleaningManager.h"
#include "cleaning/UserCleaningProfileManager.h"
#include "core/BaseDomainModel.h"
#include "core/NotificationManager.h"
#include "core/TaskNotification.h"
#include "core/Timer.h"

#include <QDebug>

#include <cstdio>
#include <utility>

namespace {

// Message type of the scheduler's pop-up messages.
constexpr int MessageType = 3;

// 07:05 gives 705; seconds are dropped.
int hhmm(const QTime& time)
{
    return time.hour() * 100 + time.minute();
}

} // namespace

UserCleaningProfileScheduler::UserCleaningProfileScheduler(CleaningManager* cleaningManager,
                                                           NotificationManager* notificationManager, QObject* parent)
    : UserCleaningProfileScheduler(cleaningManager, notificationManager, {}, nullptr, parent)
{
}

UserCleaningProfileScheduler::UserCleaningProfileScheduler(CleaningManager* cleaningManager,
                                                           NotificationManager* notificationManager,
                                                           UserCleaningProfileTimeKeeper::Clock clock, Timer* timer,
                                                           QObject* parent)
    : BaseManager(parent)
    , m_cleaningManager(cleaningManager)
    , m_notificationManager(notificationManager)
    , m_clock(std::move(clock))
    , m_timer(timer)
{
}

UserCleaningProfileScheduler::~UserCleaningProfileScheduler()
{
    // A timer never handed to a keeper is still ours.
    if (!m_keeper)
        delete m_timer;
}

void UserCleaningProfileScheduler::init()
{
    if (m_keeper)
        return;
    m_keeper = new UserCleaningProfileTimeKeeper(this, m_clock, m_timer);
    m_keeper->setTimeScale(1);

    connect(m_keeper, &UserCleaningProfileTimeKeeper::sendTimeout, this, &UserCleaningProfileScheduler::timeout,
            Qt::QueuedConnection);
    // Queued, so a caller such as refreshProfiles or timeout returns before findNext runs, and
    // findNext sees the finished lists.
    connect(this, &UserCleaningProfileScheduler::next, this, &UserCleaningProfileScheduler::findNext,
            Qt::QueuedConnection);
    connect(this, &UserCleaningProfileScheduler::cleaningInfo, m_notificationManager,
            &NotificationManager::notifyCleaningProfileInfo);
    connect(m_cleaningManager, &CleaningManager::userProfilesChanged, this,
            &UserCleaningProfileScheduler::refreshProfiles, Qt::QueuedConnection);
    connect(m_notificationManager, &NotificationManager::startScheduledCleaning, this,
            &UserCleaningProfileScheduler::startScheduledCleaning);
    if (BaseDomainModel* model = getModel()) {
        TaskNotification* tasks = model->getTaskNotification();
        connect(tasks, &TaskNotification::tasksStarted, this, [this] { m_busy = true; });
        connect(tasks, &TaskNotification::tasksFinished, this, [this] { m_busy = false; });
        // The two signals tell of changes only, so tasks already running are asked for here.
        m_busy = tasks->isBusy();
    }

    connect(m_cleaningManager, &CleaningManager::cleaningStarted, this, [this] {
        const CleaningProfile* profile = m_cleaningManager->getCurrentProfile();
        // A cleaning of a type above 11 does not set the flag, so by itself it holds no schedule
        // entry back.
        if (!profile || int(profile->getType()) > 11)
            return;
        m_scheduledCleaningRunning = true;
        m_lastStart = m_keeper->getNowSecsEpoch();
        m_lastDuration = profile->getDuration();
    });
    // The flag outlives the finish: entries whose window is open stay held back until the finish
    // is confirmed or the cleaning canceled, and that later signal overwrites the reason and the
    // elapsed time.
    connect(m_cleaningManager, &CleaningManager::cleaningFinished, this, [this] { recordEnd("finished", false); });
    connect(m_cleaningManager, &CleaningManager::cleaningFinishConfirmed, this,
            [this] { recordEnd("confirmed", true); });
    connect(m_cleaningManager, &CleaningManager::cleaningCanceled, this, [this] { recordEnd("canceled", true); });

    refreshProfiles();
}

void UserCleaningProfileScheduler::recordEnd(const char* reason, bool clearsFlag)
{
    if (!m_scheduledCleaningRunning)
        return;
    m_lastStopReason = QLatin1String(reason);
    m_lastElapsed = m_keeper->getNowSecsEpoch() - m_lastStart;
    if (clearsFlag)
        m_scheduledCleaningRunning = false;
}

void UserCleaningProfileScheduler::add(const CleaningSchedule& schedule)
{
    for (int day = 0; day < 7; ++day) {
        // Bit 0 is Monday: days 5 at 07:30 gives Monday with key 730 and Wednesday with key 20730.
        if (!(schedule.days & (1 << day)))
            continue;
        m_entries.append(UserCleaningProfileScheduleEntry(schedule, day, this));
        m_order.insert(m_entries.constLast().getKey(), m_entries.size() - 1);
    }
}

void UserCleaningProfileScheduler::refreshProfiles()
{
    if (!m_keeper)
        return;
    m_keeper->stopTimer();
    m_entries.clear();
    m_order.clear();
    // A position in the list just cleared; if kept, it could point at another program.
    m_dueEntry = -1;

    UserCleaningProfileManager* programs = m_cleaningManager->getUserCleaningProfileManager();
    const QList<UserCleaningProfile> profiles = programs ? programs->getProfiles() : QList<UserCleaningProfile>();
    for (const UserCleaningProfile& profile : profiles) {
        if (!profile.getActive() || (profile.getAlarmDays() & UserCleaningProfile::AllDays) == 0)
            continue;
        // A program whose times did not read back has no moment to remind at.
        if (!profile.getAlarmTime().isValid() || !profile.getForceTime().isValid()) {
            std::fprintf(stderr, "cleaning schedule: program \"%s\" has no valid times, not scheduled\n",
                         qPrintable(profile.getName()));
            continue;
        }
        CleaningSchedule schedule;
        schedule.name = profile.getName();
        schedule.days = profile.getAlarmDays();
        schedule.startHhmm = hhmm(profile.getAlarmTime());
        schedule.forceHhmm = hhmm(profile.getForceTime());
        schedule.intervalMinutes = profile.getAlarmInterval();
        schedule.cleaningProfileId = profile.getCleaningProfileId();
        schedule.options = profile.getOptions();
        add(schedule);
    }
    m_cursorKeys = m_order.keys();
    // The search starts over from the first key; findNext itself passes the entries whose force
    // time is gone.
    m_cursor = 0;
    emit next();
}

// Leaves the cursor on the entry it arms, so the next call weighs the same entry again. That is
// how an entry gets its further reminders and its final warning, and it is passed once its force
// time is reached.
void UserCleaningProfileScheduler::findNext()
{
    if (!m_keeper)
        return;
    if (m_entries.isEmpty() || m_cursorKeys.isEmpty()) {
        m_keeper->wakeNextWeek();
        return;
    }
    for (;;) {
        const int position = m_order.value(m_cursorKeys.at(m_cursor));
        const UserCleaningProfileScheduleEntry& entry = m_entries.at(position);
        // A running cleaning holds back an entry whose window is open already, while one that
        // opens later is still armed.
        if (entry.isActive() && (!m_scheduledCleaningRunning || !entry.isPolling())) {
            // Remembered for startScheduledCleaning; it stays set after the force time, until
            // another window is found open or the programs are refreshed.
            if (entry.isPolling())
                m_dueEntry = position;
            emit cleaningInfo(entry.getName(), entry.getForceTime());
            entry.sendWakeupCall();
            return;
        }
        m_notificationManager->notifyCleaningProfileEvent(NoReminder);
        // After the last key the cursor goes back to the first for the coming week. Returning here
        // keeps the loop from going round endlessly when no entry qualifies.
        if (m_cursor == m_cursorKeys.size() - 1) {
            m_cursor = 0;
            m_keeper->wakeNextWeek();
            return;
        }
        ++m_cursor;
    }
}

// While tasks run, the event becomes HeldBack but the message is still shown. Another wake type
// shows nothing, yet next is emitted for it too, because otherwise this wake-up would arm no
// successor.
void UserCleaningProfileScheduler::timeout(int wakeType)
{
    switch (wakeType) {
    case UserCleaningProfileTimeKeeper::Reminder:
        m_notificationManager->showMessage(tr("Time for a cleaning"), MessageType);
        m_notificationManager->notifyCleaningProfileEvent(m_busy ? HeldBack : Reminder);
        break;
    case UserCleaningProfileTimeKeeper::Force:
        m_notificationManager->showMessage(tr("This is your final warning"), MessageType);
        m_notificationManager->notifyCleaningProfileEvent(m_busy ? HeldBack : FinalWarning);
        break;
    default:
        break;
    }
    emit next();
}

void UserCleaningProfileScheduler::startScheduledCleaning()
{
    qDebug("startScheduledCleaning");
    if (m_dueEntry < 0 || m_dueEntry >= m_entries.size())
        return;
    const UserCleaningProfileScheduleEntry& entry = m_entries.at(m_dueEntry);
    // requestStart takes no program, so the due one is loaded first.
    m_cleaningManager->loadProfile(CleaningProfile::Type(entry.getCleaningProfileId()),
                                   CleaningProfile::Options(entry.getOptions()));
    // Prepared as the cleaning screen's Start is: no detergent before the
    // food is out and the door closed.
    m_cleaningManager->requestStart();
    emit next();
}
