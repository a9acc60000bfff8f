#pragma once

// A record written to the control board, waiting until the board's status
// shows it taken. A real board shows a record late and may take a write
// whose reply was lost, so no single read decides: the good status reads
// after the write make up a window, and a record still unseen when its
// window ends was not taken. It then goes again, a few times at most.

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

class RecordWindow
{
public:
    // How long the good status reads after a write must last before an
    // unseen record counts as not taken (and how long the board must read
    // idle before a run it shows no more counts as ended). The board shows
    // a record at most MaxLagMs after its write; the rest is margin for a
    // status cycle or two.
    static constexpr qint64 WindowMs = 3000;
    static constexpr qint64 MaxLagMs = 2500;
    // Writes of one record at most, the first one included.
    static constexpr int MaxTries = 3;
    // The run time of a record whose effect never ends by itself.
    static constexpr qint64 NeverEnds = -1;

    // What the status being delivered shows of the record: nothing yet, the
    // state or time it leads to, the state it ends in, or a state it ends in
    // that nothing but the record leads to from the state the board was in
    // at the write (then the board took it and ended it, whatever the
    // write's own result).
    enum class Shows { Nothing, Taken, Ended, EndedByIt };
    enum class Verdict {
        None,          // no record waits
        Waiting,       // nothing decided with this read
        Taken,         // the board has the record
        TakenAndEnded, // the board took it and ended it between two reads
        Again,         // not taken: write it once more, then resent()
        GaveUp,        // not taken after every try
    };

    // Monotonic milliseconds.
    using Clock = std::function<qint64()>;
    // The system's monotonic clock.
    static qint64 steadyMsecs();

    // The link is not owned and must outlive the window; without a clock the
    // system's monotonic clock counts.
    explicit RecordWindow(SIBCommunicationInterface* link, Clock clock = {});

    // Right after the record's write (its tries begin). runMs is the least
    // time the board needs to end what the record starts (NeverEnds for
    // none); a record whose effect the status cannot show (visible false)
    // counts on its own write result, and a failed write of it goes again
    // only when its window has passed, as every record does: one try per
    // window. A record written while a status is being delivered is never
    // answered by that status.
    void sent(qint64 runMs, bool visible, bool duringStatus = false);
    // As sent(), for a record that takes the place of the pending one before
    // the board showed it (the same step, changed). A write of the records
    // it replaces that went through still counts: the board may have taken
    // that one and ended it between two reads.
    void replaced(qint64 runMs, bool visible, bool duringStatus = false);
    // A write of the record, or of one it replaced, went through.
    bool isAnyWriteThrough() const;
    // Right after sent(): the record never runs out of tries. It goes again,
    // one try per window, until the board shows it (a stop the board must
    // show in the end, however long that takes); GaveUp never comes.
    void untilShown() { m_untilShown = true; }
    // Right after the same record went once more.
    void resent(bool duringStatus = false);
    // The record, written already, must now be shown: the board reads a
    // state it leads away from (the record counted on its write, or waits
    // for a state it could not tell). It waits again, as from a try made
    // now; the tries so far stay counted.
    void awaitShown();
    void clear();
    bool isPending() const { return m_pending; }
    // The record's last write failed (refused, or its reply lost).
    bool isWriteFailed() const;
    int tries() const { return m_tries; }
    // Milliseconds since the record's last write.
    qint64 sinceWrite() const;
    // The link's mark taken at the record's last write.
    quint64 mark() const { return m_reads.mark(); }

    // At every status delivery, with what it shows of the record.
    Verdict read(Shows shows);

private:
    void start(bool duringStatus);

    SIBCommunicationInterface* m_link;
    Clock m_clock;
    bool m_pending = false;
    bool m_visible = true;
    bool m_skipOne = false;
    bool m_untilShown = false;
    int m_tries = 0;
    quint64 m_command = 0;
    qint64 m_runMs = NeverEnds;
    qint64 m_sentAtMs = 0;
    ReadSpan m_reads;
    // The first write that went through of the records this one replaced.
    quint64 m_earlierCommand = 0;
    qint64 m_earlierRunMs = NeverEnds;
    qint64 m_earlierSentAtMs = 0;
    ReadSpan m_earlierReads;
};
