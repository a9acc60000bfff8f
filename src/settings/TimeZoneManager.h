#pragma once

// The device's time zone and clock format ("locale" group): applies a new
// zone to the program and to "/etc/localtime", and sets the system clock and
// then the hardware clock.

#include "core/BaseManager.h"

#include <QDateTime>
#include <QString>

class TimeZoneManager : public BaseManager
{
    Q_OBJECT
public:
    explicit TimeZoneManager(QObject* parent = nullptr);

    QString getCurrentTimeZone() const { return m_timeZone; }
    bool getTimeFormat24() const { return m_timeFormat24; }

    // The name becomes a path: only names the zone database lists are taken
    // (false and a line on standard error otherwise). The current zone again
    // changes nothing.
    bool setTimeZone(const QString& timeZone);
    void setTimeFormat24(bool timeFormat24);
    // "date MMddhhmmyyyy.ss" in local time, then "hwclock -u -w"; each may
    // take up to 30 s.
    void setDateTime(const QDateTime& dateTime);
    void save();
    // TZ of this process, and "/etc/localtime" a link into the zone
    // database ("UTC": no link).
    void setEnvironment();

public slots:
    void reconfigure(SettingsInterface& settings) override;

signals:
    void timeZoneChanged();
    void timeFormat24Changed(bool timeFormat24);

private:
    QString m_timeZone;
    bool m_timeFormat24 = true;
};
