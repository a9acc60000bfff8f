/*
 * Turns "this many seconds from now" into one single-shot timer and reports the event through
 * sendTimeout when it is due. wakeUp stores the event's type and target moment; timeout checks
 * that target against the clock before it reports. There is one timer and one target, so a new
 * wakeUp replaces the event still pending. The current time is read through m_clock throughout, so
 * a test clock governs the targets too.
 */
#include "cleaning/UserCleaningProfileTimeKeeper.h"

#include "core/TimerImplementation.h"

#include <QDebug>

#include <utility>

UserCleaningProfileTimeKeeper::UserCleaningProfileTimeKeeper(QObject* parent, Clock clock, Timer* timer)
    : QObject(parent)
    , m_clock(std::move(clock))
    , m_timer(timer ? timer : new TimerImplementation)
{
    if (!m_clock)
        m_clock = [] { return QDateTime::currentDateTime(); };
    m_timer->setParent(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &Timer::timeout, this, &UserCleaningProfileTimeKeeper::timeout);
    setWeekStart(QDateTime(m_clock().date(), QTime(0, 0)));
}

UserCleaningProfileTimeKeeper::~UserCleaningProfileTimeKeeper() = default;

void UserCleaningProfileTimeKeeper::setWeekStart(const QDateTime& start)
{
    m_weekStart = start;
    m_weekStartSecs = start.toSecsSinceEpoch();
}

void UserCleaningProfileTimeKeeper::setTimeScale(int scale)
{
    m_timeScale = scale > 0 ? scale : 1;
    if (m_timeScale == 1) {
        const QDate today = m_clock().date();
        // Monday is day 1, so on a Thursday (day 4) this goes back 1 - 4 = -3 days.
        setWeekStart(QDateTime(today.addDays(1 - today.dayOfWeek()), QTime(0, 0)));
    }
}

QDateTime UserCleaningProfileTimeKeeper::now() const
{
    return m_clock();
}

qint64 UserCleaningProfileTimeKeeper::getNowSecsEpoch() const
{
    return m_clock().toSecsSinceEpoch();
}

int UserCleaningProfileTimeKeeper::getNowTimeSecs(bool relative, bool print) const
{
    const QDateTime moment = m_clock();
    const qint64 absolute = moment.toSecsSinceEpoch();
    const qint64 seconds = relative ? absolute - m_weekStartSecs : absolute;
    if (print)
        qDebug() << "getNowTimeSecs" << moment.toString(Qt::ISODate) << absolute << seconds;
    return int(seconds);
}

void UserCleaningProfileTimeKeeper::wakeUp(qint64 seconds, int wakeType)
{
    m_wakeType = wakeType;
    if (seconds < 0)
        seconds = 0;
    m_target = getNowSecsEpoch() + seconds;
    // With scale 60, 3600 seconds become 3600000 / 60 = 60000 ms; m_target stays in unscaled
    // seconds.
    m_timer->setInterval(int(seconds * 1000 / m_timeScale));
    m_timer->start();
}

void UserCleaningProfileTimeKeeper::wakeNextWeek()
{
    // The difference of two epoch times also fits a week with a clock change, which is an hour
    // shorter or longer.
    wakeUp(m_weekStart.addDays(7).toSecsSinceEpoch() - getNowSecsEpoch(), NewWeek);
}

void UserCleaningProfileTimeKeeper::stopTimer()
{
    m_timer->stop();
}

void UserCleaningProfileTimeKeeper::timeout()
{
    m_timer->stop();
    // A coarse timer may fire a little early: wait for the rest first, so an
    // event never comes before its moment.
    const qint64 early = m_target - getNowSecsEpoch();
    if (m_timeScale == 1 && early > 0) {
        wakeUp(early, m_wakeType);
        return;
    }
    // The week moves on before the signal, so listeners already count from the new Monday.
    if (m_wakeType == NewWeek)
        setWeekStart(m_weekStart.addDays(7));
    emit sendTimeout(m_wakeType);
}
