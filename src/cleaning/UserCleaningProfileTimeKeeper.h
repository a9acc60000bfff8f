#pragma once

// The week clock of the cleaning scheduler: knows the start of the current
// week (Monday 00:00 local time) and keeps one wake-up timer armed for the
// scheduler's next event.

#include <QDateTime>
#include <QObject>

#include <functional>

class Timer;

class UserCleaningProfileTimeKeeper : public QObject
{
    Q_OBJECT
public:
    enum WakeType { Reminder = 0, Force = 1, NewWeek = 2 };

    using Clock = std::function<QDateTime()>;

    // Takes the timer; a null clock or timer means the system clock and a
    // real timer.
    explicit UserCleaningProfileTimeKeeper(QObject* parent = nullptr, Clock clock = {}, Timer* timer = nullptr);
    ~UserCleaningProfileTimeKeeper() override;

    // How much faster than real time the keeper's clock runs; with 1 the week
    // starts at this week's Monday 00:00.
    void setTimeScale(int scale);
    int getTimeScale() const { return m_timeScale; }

    // Seconds since the start of the week, or since the epoch.
    int getNowTimeSecs(bool relative, bool print = false) const;
    qint64 getNowSecsEpoch() const;
    QDateTime now() const;
    const QDateTime& getWeekStart() const { return m_weekStart; }
    qint64 getWeekStartSecs() const { return m_weekStartSecs; }

    // Arms the timer for the event of the given type, seconds from now.
    void wakeUp(qint64 seconds, int wakeType);
    void wakeNextWeek();
    void stopTimer();
    int getWakeType() const { return m_wakeType; }

signals:
    void sendTimeout(int wakeType);

public slots:
    void timeout();

private:
    void setWeekStart(const QDateTime& start);

    Clock m_clock;
    Timer* m_timer;
    QDateTime m_weekStart;
    qint64 m_weekStartSecs = 0;
    int m_timeScale = 1;
    int m_wakeType = Reminder;
    // The moment the timer was armed for, in epoch seconds.
    qint64 m_target = 0;
};
