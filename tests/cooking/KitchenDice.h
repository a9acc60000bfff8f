#pragma once

// The one seeded generator of the simulated kitchen: every cook action,
// every fault of the board and every interval comes from it, so a seed
// replays the same kitchen bit for bit.

#include <QtGlobal>

#include <random>

class KitchenDice
{
public:
    explicit KitchenDice(quint64 seed) : m_engine(seed) {}

    // A whole number from low to high, both included.
    int between(int low, int high)
    {
        if (high <= low)
            return low;
        return low + int(m_engine() % quint64(high - low + 1));
    }
    // True with probability p (0..1).
    bool chance(double p) { return double(m_engine() % 1000000) < p * 1000000.0; }
    // An index into a list of the given weights.
    template <typename List>
    int weighted(const List& weights)
    {
        int total = 0;
        for (int w : weights)
            total += qMax(w, 0);
        if (total <= 0)
            return -1;
        int roll = between(0, total - 1);
        int i = 0;
        for (int w : weights) {
            if (w > 0) {
                if (roll < w)
                    return i;
                roll -= w;
            }
            ++i;
        }
        return -1;
    }

private:
    std::mt19937_64 m_engine;
};
