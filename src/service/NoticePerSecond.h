#pragma once

// Counts records by the wall-clock second they arrive in, so that a page fed
// every poll cycle is told at most once a second: the first record of each
// second is the one that tells.

#include <QtGlobal>

#include <functional>

class NoticePerSecond
{
public:
    // Milliseconds since the epoch; the system clock when none is given.
    using Clock = std::function<qint64()>;

    explicit NoticePerSecond(Clock clock = nullptr);

    // Counts one record; true when it is the first of its second.
    bool arrive();

private:
    Clock m_clock;
    qint64 m_lastSecond = 0;
    int m_recordsInSecond = 0;
};
