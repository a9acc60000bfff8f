#pragma once

// A permitted set-point range of one cooking mode, in 1/100 degrees Celsius,
// as the error limits hand it to the cooking side.

class TemperatureRange
{
public:
    // Both ends 0xFFFF mark a mode the board does not offer; so does either.
    static constexpr int Unavailable = 0xFFFF;

    TemperatureRange() = default;
    TemperatureRange(int from, int to) : m_from(from), m_to(to) {}

    int getFrom() const { return m_from; }
    void setFrom(int from) { m_from = from; }
    int getTo() const { return m_to; }
    void setTo(int to) { m_to = to; }

    bool isInRange(int value) const { return m_from <= value && value <= m_to; }
    bool isAvailable() const { return m_from != Unavailable && m_to != Unavailable; }

private:
    int m_from = 0;
    int m_to = Unavailable;
};
