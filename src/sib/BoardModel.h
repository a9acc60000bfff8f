#pragma once

// What one user of the control board (the cooking, the cleaning) may have
// the board running. The board echoes none of the panel's writes: it shows
// a state and a time left, takes a write late (at most MaxLagMs after it,
// in the order written) or never (refused, or answered and ignored), and a
// write whose reply failed may have been taken all the same. So the panel
// keeps, as a TCP sender keeps the segments not yet acknowledged, its own
// records that the board may still act on, in the order written: each with
// its run, its writes and what it can show (the states it runs in and ends
// in, and the time left it can read at each moment).
//
// The first record of the list is the one the board surely took last (or
// what the board ran before the first record: unknown, or idle after a
// reset). Every good status read narrows the list in one place, narrow():
// each record stands for "the last the board took", and a record whose
// hypothesis the read rules out is passed by once a later one explains the
// read (the board took it, or never will). Everything else is read off the
// list: the record that waits shown, shown with its end, still waiting; a
// read that belongs to one record only; one try per window and the give-up
// after the last.
//
// A board reset is told by the board's own flag, never guessed here:
// reset() makes the board idle in the model, the records written since may
// still reach it.

#include <QtGlobal>

#include "sib/RecordWindow.h"

#include <deque>
#include <functional>
#include <limits>
#include <set>
#include <vector>

class SIBCommunicationInterface;

class BoardModel
{
public:
    using Run = quint64;
    using Id = quint64;
    // A set of the board's process states, one bit a state.
    using States = quint32;
    using Clock = std::function<qint64()>;

    // The latest the board takes a write, if it takes it at all.
    static constexpr qint64 MaxLagMs = 6000;
    static constexpr qint64 WindowMs = RecordWindow::WindowMs;
    static constexpr int MaxTries = RecordWindow::MaxTries;
    static constexpr qint64 NeverEnds = -1;
    static constexpr int NoTarget = std::numeric_limits<int>::min();
    // How far short of its target the chamber may read as a record ends
    // (1/100 K): the board's own measure of reached, and the chamber's
    // move between its read and the state's.
    static constexpr int TargetSlack = 1000;

    static constexpr States only(int state) { return States(1) << state; }

    // How the board reads the time left of a record it runs: counting down
    // from its time (a second a second at most, and not at all while held),
    // holding its time, or telling nothing.
    enum class Time { Counts, Holds, Untold };

    // What a record shows on the board once taken.
    struct Effect
    {
        States runs = 0;
        // The states its own end reads as (none: it never ends by itself).
        States ends = 0;
        // What the board may still pass through once it ended the record,
        // before it reads that end again (a door or a problem after a
        // cleaning step is done).
        States afterEnd = 0;
        Time time = Time::Untold;
        qint64 seconds = 0;
        // The least time from its being taken to its end.
        qint64 leastRunMs = NeverEnds;
        // The board reads its end only once a read may have shown it running
        // (a record whose run is far longer than a status cycle).
        bool showsRunFirst = false;
        // The states that show it running whatever its write's result (none:
        // all it runs in); the others show it only where a write of it went
        // through (a door or a problem may belong to what ran before).
        States leads = 0;
        // It only brings the board to a state (a stop to idle): a read of
        // that state after its write shows it, whatever else may explain
        // the read, unless the board read that state at the write already
        // and the write failed (then it goes again, one try a window).
        bool settles = false;
        // Its end tells the cook something (a preparation ready): it counts
        // as taken on a guess only where a write of it went through, and a
        // read of its end that a record before it explains as well does not
        // count it taken because its write is a lag old (the board may have
        // ignored the write).
        bool guessOnlyThrough = false;
        // Such a record runs in these states too, but a read of one of them
        // counts it taken on no guess where a record before it explains the
        // read as well (a preheat read cooling: the board runs the cool-down
        // before rather, the write of the preheat ignored).
        States notGuessedIn = 0;
        // Written to keep the time of a step of its number that the board
        // runs: it reads that time, or its own on a board that runs none.
        bool keepsTime = false;
        // The number of the step it runs as on the board (-1: none told): the
        // board keeps the running time only for a step of its number, and
        // gives one written over a step of another number its own time.
        int number = -1;
        // Of these states it runs in, it reads only the one a read showed
        // it in, until it ends (a pre-step heats or cools, as the board chose
        // when it took it, and does not turn to the other).
        States onlyOneOf = 0;
        // It ends once the chamber has reached this temperature (1/100 C;
        // NoTarget: its end tells nothing of the chamber): from below (the
        // chamber at it or above) where a read showed it in one of heatsIn,
        // from above where in one of coolsIn; read in neither, as towards
        // asks (1 from below, -1 from above, 0: either).
        int target = NoTarget;
        States heatsIn = 0;
        States coolsIn = 0;
        int towards = 0;
        // What tells the record from another of the same effect that the
        // board cannot show apart (its words, say); records of another look
        // are not the same record. 0: nothing tells them apart.
        quint64 look = 0;
    };

    struct Write
    {
        qint64 ms = 0;
        quint64 command = 0;
        quint64 mark = 0;
        // The link's mark once a lag had passed since the write: a status
        // read after it was read when the board had had its lag.
        bool lagMarked = false;
        quint64 lagMark = 0;
        // Its result, kept once the link has told it (the link forgets).
        bool resultKnown = false;
        bool failed = false;
        // The board answered that it refused it: it never acts on it.
        bool refused = false;
        // The write just before it that the board must have taken to act on
        // it (the operating mode it needs; 0: none): that one failed, it
        // counts as failed too, whatever its own reply.
        quint64 needs = 0;
        // It was not a lag old at the last read that showed its record idle
        // or ended: the board may have taken it after that read.
        bool freshAtIdleRead = false;
    };

    struct Entry
    {
        Id id = 0;
        Run run = 0;
        // The user's own kind of record; Unknown and Reset stand for what the
        // board ran before the panel's first record, or after a reset.
        int kind = 0;
        Effect effect;
        std::vector<Write> writes;
        // The board surely took it (it is the first of the list).
        bool taken = false;
        // The last read that belongs to it alone, once taken.
        int lastState = -1;
        // Such a read showed it heating (1) or cooling (-1) towards its
        // target (0: none did).
        int towards = 0;
        qint64 lastLeft = 0;
        qint64 lastReadMs = 0;
        // Read ended; or, not the first of the list, read in its end a lag
        // after its last write: taken or not, it runs no more.
        bool ended = false;
        // The longest the board went unread since its first write: a record
        // not read running ran its whole time within one such gap.
        qint64 longestUnseenMs = 0;
        // The state the board read last at its first write.
        int stateAtWrite = -1;
        // It counted on its write, no read having shown it.
        bool countedOnWrite = false;
        // A read it fits showed it running, if not it alone: its run did not
        // fall between two reads.
        bool mayHaveRun = false;
        // Taken for the board's last by a rule (a record alike written
        // before it, a write a lag old), no read having shown it alone.
        bool assumed = false;
        // A good read came after its last write.
        bool readSinceWrite = false;
        // Written to keep the time of the step the board ran: what that
        // step read last, and when (-1: nothing kept).
        qint64 keptLeft = -1;
        qint64 keptReadMs = 0;
        // The last good read after its last write that showed the board
        // idle or in its end (-1: none): not running then, it runs after
        // that read only from a write taken after it.
        qint64 idleReadMs = -1;
        // Its own time, where written to keep the running one (-1: as its
        // effect reads).
        qint64 ownSeconds = -1;
    };

    static constexpr int Unknown = -1;
    static constexpr int Reset = -2;

    enum class Verdict {
        None,          // no record waits
        Waiting,       // nothing decided with this read
        Taken,         // the board runs the record
        TakenAndEnded, // the board took the record and ended it between two reads
        Again,         // not shown within its window: write it once more, then resent()
        GaveUp,        // not shown after every try
    };

    // The link is not owned and must outlive the model; without a clock the
    // system's monotonic clock counts.
    explicit BoardModel(SIBCommunicationInterface* link, Clock clock = {});

    // ---------------------------------------------------------- writes

    // Right after a record's first write on the link: it joins the list and
    // waits to be shown (its first window starts). A record whose effect no
    // status tells from the one before (visible false) counts on its write
    // result. A record written while a status is being delivered is never
    // shown by that status.
    Id sent(Run run, int kind, const Effect& effect, bool visible = true, bool duringStatus = false);
    // The record that waits cannot go again safely now: the try counts as
    // made, without a write, and its window starts over.
    void skipTry();
    // Right after the record that waits was written once more; written so
    // as to keep the time of a step the board runs already.
    void resent(bool duringStatus = false, bool keepsRunningTime = false);
    // The record that waits never runs out of tries (a stop the board must
    // show in the end).
    void untilShown();
    // A record that reads as another of another run, time left included,
    // goes again (up to its tries) before it counts as taken: written so as
    // to keep the time the board counts, another write of it starts nothing
    // again, and makes sure the board runs it rather than that other.
    void setAgainWhileAlike(bool on) { m_againWhileAlike = on; }
    // The writes counted from now on (sent, resent) act on the board only
    // where this write before them went through: the operating mode they
    // need, which the board, refusing it, keeps otherwise. 0 ends that.
    void setNeededWrite(quint64 command) { m_neededWrite = command; }
    // The record that waits no longer waits; it stays in the list, as the
    // board may still take it.
    void stopWaiting();
    // A record, written already, must now be shown: it waits again, as from
    // a try made now (the tries so far stay counted).
    void awaitShown(Id id);
    // The board was reset (its flag says so, in the status being
    // delivered): it runs nothing now. A record written before the last
    // good read, which showed no reset, is gone with it; one written since
    // may have come after the reset and may still reach the board. Nothing
    // waits any more, but the record that waits if it is keep and the board
    // refused every write of it: it never reached the board, and waits on
    // in its window, its tries counted.
    void reset(Id keep = 0);

    // ---------------------------------------------------------- reads

    // The chamber temperature (1/100 C) read with the status about to be
    // narrowed: a record whose end needs the chamber reached (a pre-step)
    // and finds it well short of that explains no read of its end, alone
    // or not. Not told, the chamber rules out nothing.
    void setChamber(int hundredths)
    {
        m_chamber = hundredths;
        m_chamberKnown = true;
    }
    // The run's pre-step was skipped (a pause written over it): the board
    // ends it where the chamber stands, reached or not.
    void endsUnreached(Run run);
    // At every status delivery, first: the read narrows the list.
    void narrow(int state, qint64 left);
    // Then, once per delivery: what it decides of the record that waits.
    Verdict verdict();
    // The record that waits, which the last good read fits, counts as taken
    // (and ended, if the read shows its end): another write of it could
    // start it again.
    Verdict takeWaiting();

    // ---------------------------------------------------------- queries

    // The record that waits to be shown; 0 for none.
    Id waiting() const { return m_waiting; }
    const Entry* entry(Id id) const;
    // The record the board surely took last (the first of the list).
    const Entry& base() const { return m_list.front(); }
    // The newest record written.
    const Entry& newest() const { return m_list.back(); }
    // The record the last good read belongs to, when it alone explains that
    // read; 0 when several do, or none.
    Id readOf() const { return m_readOf; }
    // Whether any record explained the last good read.
    bool explained() const { return m_explained; }
    // The records the last good read fits, in the order written (what the
    // board ran before the first record among them, as the list's first).
    const std::vector<Id>& fitting() const { return m_fitting; }
    // Whether the last status delivered was a good read.
    bool isFreshRead() const { return m_fresh; }
    // The record may be what the board runs now, or ran and ended: it is
    // still in the list, and the last good read fits it.
    bool mayBeOnTheBoard(Id id) const;
    // As mayBeOnTheBoard, and the time left read is one the record could
    // have (not by the state alone).
    bool fitsReadByTime(Id id) const;
    // The board may have taken the record and ended it.
    bool mayHaveEnded(Id id) const;
    // Whether the record is still in the list (the board may still act on
    // it, or runs it).
    bool isInList(Id id) const { return entry(id) != nullptr; }
    // A write of the record went through (its reply said so, and a status
    // read after it is in).
    bool isAnyWriteThrough(Id id) const;
    // The board may have taken a write of the record: it did not refuse
    // every write (one whose reply was lost may have been taken all the
    // same).
    bool mayHaveTakenAWrite(Id id) const;
    // The board may have had a record of the run: it did not refuse every
    // write of the run's records, those passed or gone from the list
    // included.
    bool mayHaveHadRun(Run run) const;
    // The board may still take the record: not taken, written less than a
    // lag ago (or with no good read since), and not refused at every write.
    bool mayStillCome(Id id) const;
    bool isLastWriteFailed() const;
    // Every write of the record failed, as the link told it so far (refused,
    // or its reply lost: the board may have taken it all the same).
    bool isEveryWriteFailed(Id id) const;
    // A status read after the write, a lag after it, is in: taken, the
    // write would show by now.
    bool isLagOld(const Write& write) const;
    // Had the board taken a write of the record, a read would show it by
    // now: it refused every write, or the last one is a lag old (so too for
    // a record gone from the list). A record that counts a time goes again
    // no sooner: the board may run it already, and start it anew.
    bool wouldShowByNow(Id id) const;
    int tries() const { return m_tries; }
    // Milliseconds since the last write of the record that waits (or of the
    // newest record).
    qint64 sinceWrite() const;
    // The link's mark at the last write of the newest record.
    quint64 mark() const;
    // The record may still run on the board (be in one of the running
    // states), as far as the reads tell: in the list and, once surely taken,
    // not read ended or in another state. What the board ran before the
    // panel's first record runs unless read otherwise.
    bool mayStillRun(Id id, States running) const;
    // The records written before `id` that are still in the list, oldest
    // first (the list's first included).
    std::vector<Id> before(Id id) const;

    qint64 now() const { return m_clock(); }

private:
    // How closely a record must fit a read: as its time lets expect, within
    // what no board can do otherwise, or by state alone.
    enum class Fit { Exactly, Possibly, ByState };
    bool fits(const Entry& entry, int state, qint64 left, qint64 now, Fit fit) const;
    bool canHaveEnded(const Entry& entry, qint64 now) const;
    // The chamber read now may be where the record's end left it.
    bool mayHaveReached(const Entry& entry) const;
    bool timeFits(const Entry& entry, qint64 left, qint64 now) const;
    bool isDue(const Entry& entry, qint64 now) const;
    bool isVague(const Entry& entry, int state) const;
    // Written again since, or taken on a rule while its write may still be
    // on its way, a record may run again (from its start); ended, once a
    // write of it may have come after the last read of its end.
    bool mayRunAgain(const Entry& entry, qint64 now) const;
    bool isStale(const Entry& entry, qint64 now) const;
    void markLags();
    // Whether the write failed, as the link told it.
    bool isFailed(const Write& write) const;
    // Whether the board said it refused the write: it never acts on it.
    bool isRefused(const Write& write) const;
    // Whether the board refused every write of the record: it never had
    // it.
    bool isEveryWriteRefused(const Entry& entry) const;
    // When the first write of the record that the board did not refuse
    // went (the first write, where it refused them all).
    qint64 firstTakeableWriteMs(const Entry& entry) const;
    // A record that keeps the running time may read the time the board
    // counts now, and end as soon.
    void keepTimeOf(Entry& entry) const;
    std::vector<Id> idsOf(const std::vector<size_t>& indexes) const;
    // The record that waits reads as a record of another run: it goes
    // again (see setAgainWhileAlike) before anything counts it taken.
    bool goesAgainWhileAlike(const Entry& waiting, const std::vector<Id>& fitting) const;
    bool isWrittenBeforeRead(const Entry& entry) const;
    void startWindow(bool duringStatus);
    size_t indexOf(Id id) const;

    SIBCommunicationInterface* m_link;
    Clock m_clock;
    std::deque<Entry> m_list;
    Id m_lastId = 0;

    // The record that waits, and its window.
    Id m_waiting = 0;
    bool m_visible = true;
    bool m_untilShown = false;
    bool m_skipOne = false;
    int m_tries = 0;
    ReadSpan m_reads;

    // What the last status delivered showed, and when the last good read came.
    qint64 m_lastGoodReadMs = -1;
    bool m_fresh = false;
    int m_lastState = -1;
    Id m_readOf = 0;
    bool m_explained = false;
    bool m_fitByTime = false;
    bool m_againWhileAlike = false;
    quint64 m_neededWrite = 0;
    int m_chamber = 0;
    bool m_chamberKnown = false;
    // The hypotheses the last good read left: by id.
    std::vector<Id> m_fitting;
    // The runs a write of which the board took or may have taken, once its
    // answer was in.
    std::set<Run> m_runsMayHaveHad;
    // The record that waits was first shown by the last read.
    bool m_shownNow = false;
};
