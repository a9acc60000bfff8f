#pragma once

// The preheat of a recipe as the cookbook file holds it. Carried, copied and
// written back; nothing in the system interprets its values.

#include <QString>

class RecipePreheat
{
public:
    QString getID() const { return m_id; }
    void setID(const QString& id) { m_id = id; }
    int getAlgo() const { return m_algo; }
    void setAlgo(int algo) { m_algo = algo; }
    int getHoldingTime() const { return m_holdingTime; }
    void setHoldingTime(int time) { m_holdingTime = time; }
    int getTemperature() const { return m_temperature; }
    void setTemperature(int temperature) { m_temperature = temperature; }
    int getTolerance() const { return m_tolerance; }
    void setTolerance(int tolerance) { m_tolerance = tolerance; }

    void copyTo(RecipePreheat* target) const;
    bool operator==(const RecipePreheat& other) const;
    bool operator!=(const RecipePreheat& other) const { return !(*this == other); }
    bool equals(const RecipePreheat* other) const { return other && *this == *other; }

private:
    QString m_id;
    int m_algo = 0;
    int m_holdingTime = 0;
    int m_temperature = 0;
    int m_tolerance = 0;
};
