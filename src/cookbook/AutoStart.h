#pragma once

// The automatic start of a recipe: day and time as the cookbook file holds
// them. Carried and copied; not interpreted by the cookbook.

#include <QString>

class AutoStart
{
public:
    QString getID() const { return m_id; }
    void setID(const QString& id) { m_id = id; }
    int getDay() const { return m_day; }
    void setDay(int day) { m_day = day; }
    QString getTime() const { return m_time; }
    void setTime(const QString& time) { m_time = time; }

    void copyTo(AutoStart* target) const;
    bool operator==(const AutoStart& other) const;
    bool operator!=(const AutoStart& other) const { return !(*this == other); }
    bool equals(const AutoStart* other) const { return other && *this == *other; }

private:
    QString m_id;
    int m_day = 0;
    QString m_time;
};
