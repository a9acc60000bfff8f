#pragma once

// One user cleaning program: a name and a picture for a cleaning selection,
// with a weekly schedule (reminder start, force time, days, interval).

#include <QString>
#include <QTime>

class UserCleaningProfile
{
public:
    // Days of the week in the alarm-days bit set.
    enum Day { Monday = 1, Tuesday = 2, Wednesday = 4, Thursday = 8, Friday = 16, Saturday = 32, Sunday = 64 };
    static constexpr int AllDays = 127;

    QString getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    int getCleaningProfileId() const { return m_cleaningProfileId; }
    void setCleaningProfileId(int id) { m_cleaningProfileId = id; }
    int getOptions() const { return m_options; }
    void setOptions(int options) { m_options = options; }
    // Seconds; computed when the program enters the list, never stored.
    int getDuration() const { return m_duration; }
    void setDuration(int seconds) { m_duration = seconds; }
    QString getImageId() const { return m_imageId; }
    void setImageId(const QString& id) { m_imageId = id; }
    QTime getAlarmTime() const { return m_alarmTime; }
    void setAlarmTime(const QTime& time) { m_alarmTime = time; }
    QTime getForceTime() const { return m_forceTime; }
    void setForceTime(const QTime& time) { m_forceTime = time; }
    int getAlarmDays() const { return m_alarmDays; }
    void setAlarmDays(int days) { m_alarmDays = days; }
    // Minutes between reminders.
    int getAlarmInterval() const { return m_alarmInterval; }
    void setAlarmInterval(int minutes) { m_alarmInterval = minutes; }
    bool getActive() const { return m_active; }
    void setActive(bool active) { m_active = active; }

private:
    QString m_name;
    int m_cleaningProfileId = -1;
    int m_options = -1;
    int m_duration = 0;
    QTime m_alarmTime = QTime(0, 0, 0);
    QTime m_forceTime = QTime(0, 0, 0);
    int m_alarmDays = 0;
    int m_alarmInterval = 10;
    bool m_active = false;
    QString m_imageId;
};
