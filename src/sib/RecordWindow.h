#pragma once

// A record written to the control board waits until the board's status
// shows it taken. A real board shows a record late and may take a write
// whose reply was lost, so no single read decides: the good status reads
// after the write make up a window.

#include <QtGlobal>

#include <functional>

class SIBCommunicationInterface;

// The good status reads since a mark, as time: an outage between two of
// them counts a little at most. Also the longest the board went unseen in
// between.
class ReadSpan
{
public:
    // The most that the time between two good reads counts when reads
    // failed between them.
    static constexpr qint64 MaxGapMs = 1000;

    void start(quint64 mark, qint64 nowMs);
    // At a status delivery: false (and nothing counted) for a status read
    // before the mark or repeated after a failed read.
    bool add(const SIBCommunicationInterface& link, qint64 nowMs);
    qint64 length() const { return m_lengthMs; }
    qint64 longestUnseen() const { return m_longestUnseenMs; }
    quint64 mark() const { return m_mark; }

private:
    quint64 m_mark = 0;
    bool m_seenGoodRead = false;
    bool m_failedSinceGoodRead = false;
    // The last good read, or the start before it.
    qint64 m_lastGoodReadMs = 0;
    qint64 m_lengthMs = 0;
    qint64 m_longestUnseenMs = 0;
};

// The timing of the panel's records to the board (BoardModel keeps the
// records themselves): the good status reads after a write make up a
// window, and a record still unseen when its window ends goes again, a few
// times at most.
class RecordWindow
{
public:
    // How long the good status reads after a write must last before an
    // unseen record goes again (and how long the board must read idle
    // before a run it shows no more counts as ended).
    static constexpr qint64 WindowMs = 3000;
    // Writes of one record at most, the first one included.
    static constexpr int MaxTries = 3;

    // Monotonic milliseconds.
    using Clock = std::function<qint64()>;
    // The system's monotonic clock.
    static qint64 steadyMsecs();
};
