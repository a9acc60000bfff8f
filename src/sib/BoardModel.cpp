#include "sib/BoardModel.h"

#include "sib/SIBCommunicationInterface.h"

#include <algorithm>

namespace {

// Whole seconds the board may have counted in ms: it counts on a beat of
// its own, so a part of a second may already be one.
qint64 secondsCounted(qint64 ms)
{
    return ms <= 0 ? 0 : (ms + 999) / 1000;
}

} // namespace

BoardModel::BoardModel(SIBCommunicationInterface* link, Clock clock)
    : m_link(link)
    , m_clock(clock ? std::move(clock) : Clock(RecordWindow::steadyMsecs))
{
    Entry unknown;
    unknown.id = ++m_lastId;
    unknown.kind = Unknown;
    unknown.taken = true;
    m_list.push_back(unknown);
}

// ------------------------------------------------------------------ writes

BoardModel::Id BoardModel::sent(Run run, int kind, const Effect& effect, bool visible, bool duringStatus)
{
    Entry entry;
    entry.id = ++m_lastId;
    entry.run = run;
    entry.kind = kind;
    entry.effect = effect;
    if (effect.keepsTime && !m_list.empty())
        keepTimeOf(entry);
    entry.writes.push_back({ m_clock(), m_link->lastCommandId(), m_link->commandMark() });
    entry.writes.back().needs = m_neededWrite;
    entry.stateAtWrite = m_lastState;
    m_list.push_back(entry);
    m_waiting = entry.id;
    m_visible = visible;
    m_untilShown = false;
    m_tries = 1;
    startWindow(duringStatus);
    return entry.id;
}

void BoardModel::resent(bool duringStatus, bool keepsRunningTime)
{
    if (m_waiting == 0)
        return;
    const size_t i = indexOf(m_waiting);
    if (i < m_list.size()) {
        if (keepsRunningTime && i > 0) {
            m_list[i].effect.keepsTime = true;
            keepTimeOf(m_list[i]);
        }
        std::vector<Write>& writes = m_list[i].writes;
        Write write { m_clock(), m_link->lastCommandId(), m_link->commandMark() };
        write.needs = m_neededWrite;
        // The first write bounds how soon the board took it, the last how
        // late; those between tell nothing more once their results are in.
        if (writes.size() >= 8) {
            if (!isRefused(writes[1]))
                m_runsMayHaveHad.insert(m_list[i].run);
            writes.erase(writes.begin() + 1);
        }
        writes.push_back(write);
        m_list[i].readSinceWrite = false;
    }
    ++m_tries;
    startWindow(duringStatus);
}

void BoardModel::skipTry()
{
    if (m_waiting == 0)
        return;
    ++m_tries;
    startWindow(false);
}

void BoardModel::untilShown()
{
    m_untilShown = true;
}

void BoardModel::stopWaiting()
{
    m_waiting = 0;
    m_skipOne = false;
}

void BoardModel::awaitShown(Id id)
{
    if (!isInList(id))
        return;
    m_visible = true;
    if (m_waiting == id)
        return;
    m_waiting = id;
    m_skipOne = false;
    m_reads.start(m_link->commandMark(), m_clock());
}

void BoardModel::endsUnreached(Run run)
{
    for (Entry& entry : m_list) {
        if (entry.run == run)
            entry.effect.target = NoTarget;
    }
}

void BoardModel::startWindow(bool duringStatus)
{
    m_skipOne = duringStatus;
    m_reads.start(m_link->commandMark(), m_clock());
}

void BoardModel::reset(Id keep)
{
    // What the board ran is gone, and what it had not taken yet. A record
    // written since the read before this one may still come, so it stays in
    // the list behind the reset's idle; nothing of them waits any more.
    const Entry* kept = keep != 0 && keep == m_waiting ? entry(keep) : nullptr;
    if (kept && !isEveryWriteRefused(*kept))
        kept = nullptr;
    keep = kept ? keep : 0;
    for (size_t i = m_list.size(); i-- > 1;) {
        if (m_list[i].readSinceWrite && m_list[i].id != keep)
            m_list.erase(m_list.begin() + qptrdiff(i));
    }
    Entry idle;
    idle.id = ++m_lastId;
    idle.kind = Reset;
    idle.effect.runs = only(0);
    idle.taken = true;
    idle.writes.push_back({ m_clock(), 0, 0 });
    // The record the board ran, written again since the read before (a try
    // that keeps its time): that write may come after the reset too, and
    // start it on the idle board.
    Entry again = m_list.front();
    m_list.front() = idle;
    if (again.kind != Unknown && again.kind != Reset && !again.writes.empty() && !again.readSinceWrite) {
        again.writes.erase(again.writes.begin(), again.writes.end() - 1);
        again.taken = false;
        again.ended = false;
        again.assumed = false;
        again.mayHaveRun = false;
        again.countedOnWrite = false;
        again.lastState = -1;
        again.keptLeft = -1;
        again.longestUnseenMs = 0;
        m_list.insert(m_list.begin() + 1, again);
    }
    if (keep == 0) {
        m_waiting = 0;
        m_skipOne = false;
    }
    m_readOf = 0;
    m_fitting.clear();
}

// ------------------------------------------------------------------- reads

bool BoardModel::isWrittenBeforeRead(const Entry& entry) const
{
    return entry.taken || entry.writes.empty() || m_link->isStatusReadAfter(entry.writes.front().mark);
}

bool BoardModel::timeFits(const Entry& entry, qint64 left, qint64 now) const
{
    const Effect& effect = entry.effect;
    switch (effect.time) {
    case Time::Untold:
        return true;
    case Time::Holds:
        return left == effect.seconds;
    case Time::Counts:
        break;
    }
    // Counting down from what it read last (or its time), a second a second
    // at most; a held step or an open door counts nothing. (It runs from a
    // write the board took, never from one it refused.)
    qint64 upper = effect.seconds;
    qint64 lower = effect.seconds - secondsCounted(now - firstTakeableWriteMs(entry)) - 1;
    // Kept, it counts on from what the step it took over read (and no
    // higher): the board reads either that time or its own.
    bool kept = entry.keptLeft >= 0;
    // Not taken, and read idle or in its end since its last write: it runs
    // only as taken after that read, with its own time (no step ran for it
    // to keep the time of), counted from then.
    if (!entry.taken && entry.idleReadMs >= 0) {
        upper = entry.ownSeconds >= 0 ? entry.ownSeconds : effect.seconds;
        lower = upper - secondsCounted(now - std::max(firstTakeableWriteMs(entry), entry.idleReadMs));
        kept = false;
    }
    if (entry.lastState >= 0 && (effect.runs & only(entry.lastState)) != 0) {
        upper = entry.lastLeft;
        lower = entry.lastLeft - secondsCounted(now - entry.lastReadMs) - 1;
        kept = false;
    }
    // Counted down to nothing, it has ended: running, it reads a second at
    // least.
    if (left <= upper && left >= std::max<qint64>(lower, 1))
        return true;
    if (kept && left <= entry.keptLeft
        && left >= std::max<qint64>(1, entry.keptLeft - secondsCounted(now - entry.keptReadMs) - 1))
        return true;
    // A write of it the board may still take starts it again from its own
    // time (unless written to keep the time it runs on).
    if (effect.keepsTime || !mayRunAgain(entry, now))
        return false;
    const auto coming = std::find_if(entry.writes.begin(), entry.writes.end(),
                                     [this](const Write& write) { return !isRefused(write) && !isLagOld(write); });
    return left <= effect.seconds
        && left >= std::max<qint64>(1, effect.seconds - secondsCounted(now - coming->ms) - 1);
}

bool BoardModel::canHaveEnded(const Entry& entry, qint64 now) const
{
    const Effect& effect = entry.effect;
    if (effect.ends == 0 || effect.leastRunMs == NeverEnds)
        return false;
    if (entry.ended)
        return true;
    if (effect.time == Time::Counts && entry.lastState >= 0 && (effect.runs & only(entry.lastState)) != 0)
        return now - entry.lastReadMs >= (entry.lastLeft - 1) * 1000;
    // Never read running: its whole run fell between two good reads.
    if (!entry.taken && !entry.mayHaveRun)
        return entry.longestUnseenMs >= effect.leastRunMs;
    // (It runs from a write the board took, never from one it refused.)
    const qint64 from = firstTakeableWriteMs(entry);
    // Written to keep the running time, it ends with the step it took over,
    // or after its own time on a board that ran none: no sooner than the
    // earlier of the two.
    if (effect.time == Time::Counts && entry.keptLeft >= 0) {
        const qint64 own = entry.ownSeconds >= 0 ? entry.ownSeconds : effect.seconds;
        const qint64 keptEnd = entry.keptReadMs + (entry.keptLeft - 1) * 1000;
        return now >= std::min(keptEnd, from + (own - 1) * 1000);
    }
    return now - from >= effect.leastRunMs;
}

bool BoardModel::mayHaveReached(const Entry& entry) const
{
    // Read heating, it ends with the chamber at its target or above;
    // cooling, at it or below; never read running, as the record asks.
    // (Ended, the chamber may have moved since.)
    const int target = entry.effect.target;
    const int towards = entry.towards != 0 ? entry.towards : entry.effect.towards;
    if (!m_chamberKnown || target == NoTarget || towards == 0 || entry.ended)
        return true;
    return towards > 0 ? m_chamber >= target - TargetSlack : m_chamber <= target + TargetSlack;
}

qint64 BoardModel::firstTakeableWriteMs(const Entry& entry) const
{
    const auto first = std::find_if(entry.writes.begin(), entry.writes.end(),
                                    [this](const Write& write) { return !isRefused(write); });
    return first != entry.writes.end() ? first->ms : entry.writes.front().ms;
}

bool BoardModel::fits(const Entry& entry, int state, qint64 left, qint64 now, Fit fit) const
{
    // What the board ran before the panel's records: anything, but an idle
    // board read idle stays idle by itself.
    if (entry.kind == Unknown)
        return entry.lastState != 0 || state == 0;
    if (!isWrittenBeforeRead(entry) || isEveryWriteRefused(entry))
        return false;
    const States s = only(state);
    const States ended = entry.effect.ends | entry.effect.afterEnd;
    if (entry.ended) {
        if ((ended & s) != 0)
            return true;
        // Written again, it may run again once ended: the board takes each
        // write (after the last read of its end).
        if (!mayRunAgain(entry, now) || (entry.effect.runs & s) == 0)
            return false;
        const qint64 from = std::max(entry.writes.back().ms, entry.idleReadMs);
        return fit != Fit::Exactly || entry.effect.time != Time::Counts
            || (left <= entry.effect.seconds
                && left >= std::max<qint64>(1, entry.effect.seconds - secondsCounted(now - from) - 1));
    }
    if ((ended & s) != 0) {
        if (entry.effect.showsRunFirst && !entry.taken && !entry.mayHaveRun)
            return false;
        // Its end leaves the chamber at its target: well short of it, the
        // board shows the end of something else.
        if (!mayHaveReached(entry))
            return false;
        switch (fit) {
        case Fit::Exactly:
            return canHaveEnded(entry, now);
        case Fit::Possibly:
            // A record not taken yet ends no sooner than its least run after
            // its first write.
            if (entry.taken || entry.effect.leastRunMs == NeverEnds)
                return entry.taken && entry.effect.ends != 0;
            return now - firstTakeableWriteMs(entry) >= entry.effect.leastRunMs;
        case Fit::ByState:
            return entry.effect.ends != 0;
        }
    }
    if ((entry.effect.runs & s) == 0)
        return false;
    // Read in one of its states that exclude each other, it reads no other
    // of them (unless a later write of it starts it anew).
    const States oneOf = entry.effect.onlyOneOf;
    if ((oneOf & s) != 0 && entry.lastState >= 0 && (oneOf & only(entry.lastState)) != 0 && entry.lastState != state
        && !mayRunAgain(entry, now))
        return false;
    switch (fit) {
    case Fit::Exactly:
        return timeFits(entry, left, now);
    case Fit::Possibly:
        // Counted down to nothing, a step has ended.
        return entry.effect.time != Time::Counts || left >= 1;
    case Fit::ByState:
        break;
    }
    return true;
}

bool BoardModel::mayRunAgain(const Entry& entry, qint64 now) const
{
    // Written again since the board took it, or taken for the board's by a
    // rule (a record alike before it) while its write may still be on its
    // way: the board takes each write, and runs it again. (A write it
    // refused it never takes: with one write left, the one taken is it.)
    // Ended, it runs again from a write the board may have taken after the
    // last read of its end: one a lag old now may have come just after that
    // read.
    Q_UNUSED(now)
    const auto takeable = std::count_if(entry.writes.begin(), entry.writes.end(),
                                        [this](const Write& write) { return !isRefused(write); });
    const bool comes = std::any_of(entry.writes.begin(), entry.writes.end(), [&](const Write& write) {
        return !isRefused(write) && (!isLagOld(write) || (entry.ended && write.freshAtIdleRead));
    });
    return (takeable > 1 || entry.assumed) && comes;
}

bool BoardModel::isVague(const Entry& entry, int state) const
{
    // Unknown and not read idle: it explains a read only when nothing the
    // panel wrote does, unless the board reads as it did (it may run on
    // what it ran).
    return entry.kind == Unknown && entry.lastState != 0 && entry.lastState != state;
}

bool BoardModel::isDue(const Entry& entry, qint64 now) const
{
    // A write that went through is taken within the board's lag, unless the
    // board ignores it: a read that late finds it taken.
    Q_UNUSED(now)
    for (const Write& write : entry.writes) {
        if (write.command != 0 && !isFailed(write) && isLagOld(write)
            && m_link->isStatusReadAfter(write.mark))
            return true;
    }
    return false;
}

bool BoardModel::isStale(const Entry& entry, qint64 now) const
{
    // Every write is a lag old: not taken by now, it never will be.
    Q_UNUSED(now)
    return !entry.writes.empty() && isLagOld(entry.writes.back());
}

void BoardModel::narrow(int state, qint64 left)
{
    markLags();
    m_shownNow = false;
    // A status repeated after a failed read shows nothing new.
    m_fresh = m_link->isStatusReadAfter(0);
    if (!m_fresh)
        return;
    m_lastState = state;
    const qint64 now = m_clock();
    for (Entry& entry : m_list) {
        entry.readSinceWrite = entry.writes.empty() || m_link->isStatusReadAfter(entry.writes.back().mark);
        if (entry.readSinceWrite && !entry.writes.empty() && (entry.effect.runs & only(state)) == 0
            && (state == 0 || (entry.effect.ends & only(state)) != 0)) {
            entry.idleReadMs = now;
            for (Write& write : entry.writes)
                write.freshAtIdleRead = !isLagOld(write);
        }
    }
    // The time since the read before, for every record written by then
    // (by a write the board did not refuse: before it, the board never had
    // the record to run unseen).
    for (Entry& entry : m_list) {
        if (entry.writes.empty() || entry.taken || isEveryWriteRefused(entry))
            continue;
        const qint64 from = std::max(m_lastGoodReadMs, firstTakeableWriteMs(entry));
        entry.longestUnseenMs = std::max(entry.longestUnseenMs, now - from);
    }
    m_lastGoodReadMs = now;

    // By state and time left as the records let expect; when no record fits
    // so, within what no board can do otherwise; then by state alone: a
    // board whose time left reads otherwise than expected still shows which
    // record it runs.
    std::vector<size_t> fitting;
    m_fitByTime = false;
    for (Fit fit : { Fit::Exactly, Fit::Possibly, Fit::ByState }) {
        fitting.clear();
        for (size_t i = 0; i < m_list.size(); ++i) {
            if (fits(m_list[i], state, left, now, fit))
                fitting.push_back(i);
        }
        if (fitting.size() > 1 && isVague(m_list[fitting.front()], state))
            fitting.erase(fitting.begin());
        if (!fitting.empty() && (fitting.size() > 1 || !isVague(m_list[fitting.front()], state))) {
            m_fitByTime = fit != Fit::ByState;
            break;
        }
    }
    // Records that show alike (the same record written again, by another
    // run or for the same step) cannot be told apart while they run: the
    // board runs the latest of them whose write went through, as far as
    // anyone can tell. (The end of an earlier one is no end of the latest.)
    // Not over a record between them that the read rules out and the board
    // may still take (a stop, a step): the board may run the earlier one
    // yet, and take that record after it.
    bool together = !fitting.empty();
    for (size_t k = together ? fitting.front() + 1 : 0; together && k < fitting.back(); ++k) {
        if (!isStale(m_list[k], now) && std::find(fitting.begin(), fitting.end(), k) == fitting.end())
            together = false;
    }
    if (fitting.size() > 1 && together && (m_list[fitting.back()].effect.runs & only(state)) != 0
        && isAnyWriteThrough(m_list[fitting.back()].id)
        && !goesAgainWhileAlike(m_list[fitting.back()], idsOf(fitting))) {
        const Effect& last = m_list[fitting.back()].effect;
        const auto isAlike = [&](size_t i) {
            const Effect& e = m_list[i].effect;
            return m_list[i].kind != Unknown && m_list[i].kind != Reset && e.runs == last.runs && e.ends == last.ends
                && e.time == last.time && e.seconds == last.seconds && e.leastRunMs == last.leastRunMs
                && e.settles == last.settles && e.look == last.look;
        };
        const bool alike = std::all_of(fitting.begin(), fitting.end() - 1, isAlike);
        if (alike) {
            fitting.erase(fitting.begin(), fitting.end() - 1);
            m_list[fitting.front()].assumed = true;
        }
    }
    for (size_t i : fitting) {
        Entry& e = m_list[i];
        const States leads = e.effect.leads != 0 ? e.effect.leads : e.effect.runs;
        if ((leads & only(state)) != 0 || ((e.effect.runs & only(state)) != 0 && isAnyWriteThrough(e.id)))
            e.mayHaveRun = true;
    }
    // A record whose write went through a lag ago is taken unless ignored:
    // the records before it explain the read only if it does not. (One
    // that waits and reads as another run's goes again first, where it may.)
    for (size_t j = fitting.size(); j-- > 1;) {
        const Entry& due = m_list[fitting[j]];
        // (An end that tells the cook something is no end of it while what
        // came before reads that end as well: the board may have ignored it.
        // Nor a state it is guessed in by no read.)
        const bool endTellsNothing = due.effect.guessOnlyThrough
            && ((due.effect.ends | due.effect.notGuessedIn) & only(state)) != 0;
        if (!endTellsNothing && !goesAgainWhileAlike(due, idsOf(fitting)) && isDue(due, now)) {
            fitting.erase(fitting.begin(), fitting.begin() + qptrdiff(j));
            if (fitting.size() == 1 && !m_list[fitting.front()].taken)
                m_list[fitting.front()].assumed = true;
            break;
        }
    }

    m_explained = !fitting.empty();
    m_fitting.clear();
    if (fitting.empty()) {
        // Nothing the panel wrote explains the read: the board runs what it
        // was left with, unknown to the panel. The records stay in the list;
        // the newest may still come.
        m_readOf = 0;
        Entry unknown;
        unknown.id = ++m_lastId;
        unknown.kind = Unknown;
        unknown.taken = true;
        unknown.lastState = state;
        unknown.lastLeft = left;
        unknown.lastReadMs = now;
        // The record taken for the board's last is not, or not only: it
        // may still come (a stop the board ignored, taken after a late
        // record of its run), as any record not shown yet.
        Entry before = m_list.front();
        m_list.front() = unknown;
        if (before.kind != Unknown && before.kind != Reset) {
            const bool assumed = before.assumed;
            before.taken = false;
            before.lastState = -1;
            before.ended = false;
            m_list.insert(m_list.begin() + 1, before);
            // The newest record, taken for shown by a rule alone: it waits
            // again to be shown. (One a read showed, the board has ended
            // itself.)
            if (m_waiting == 0 && m_list.size() == 2 && assumed) {
                m_waiting = before.id;
                m_visible = true;
                m_skipOne = false;
                m_reads.start(m_link->commandMark(), now);
            }
        }
        // Records a lag old that the board has not taken never will be.
        for (size_t i = m_list.size(); i-- > 1;) {
            if (m_list[i].id != m_waiting && isStale(m_list[i], now))
                m_list.erase(m_list.begin() + qptrdiff(i));
        }
        return;
    }

    // The board has passed by every record before the first that explains
    // the read: that one it surely took.
    const size_t first = fitting.front();
    const Id waitingBefore = m_waiting;
    const bool waitingWasTaken = waitingBefore != 0 && indexOf(waitingBefore) == 0;
    if (first > 0) {
        m_list.erase(m_list.begin(), m_list.begin() + qptrdiff(first));
        for (size_t& i : fitting)
            i -= first;
        m_list.front().taken = true;
    }
    // Records after it that the read rules out, written a lag ago, are not
    // on the board now and never reach it: passed by, or never taken. (One
    // counted on its write stays: it must show itself, below.)
    for (size_t i = m_list.size(); i-- > 1;) {
        if (m_list[i].id == m_waiting || m_list[i].countedOnWrite || !isStale(m_list[i], now)
            || std::find(fitting.begin(), fitting.end(), i) != fitting.end())
            continue;
        m_list.erase(m_list.begin() + qptrdiff(i));
        for (size_t& f : fitting) {
            if (f > i)
                --f;
        }
    }
    for (size_t i : fitting)
        m_fitting.push_back(m_list[i].id);

    // What the read narrows of what the first record can read next: it was
    // that record's read, or a later record has taken its place on the
    // board and what it reads next matters no more.
    Entry& base = m_list.front();
    m_readOf = fitting.size() == 1 ? base.id : 0;
    if (base.ended && (base.effect.runs & only(state)) != 0
        && ((base.effect.ends | base.effect.afterEnd) & only(state)) == 0 && mayRunAgain(base, now)) {
        // A later write of it runs it again; a state its end explains (what
        // passes by after a cleaning step) shows no new run of it.
        base.ended = false;
        base.lastState = state;
        base.lastLeft = left;
        base.lastReadMs = now;
    } else if (base.ended) {
        // Ended, it reads its end or what passes by after it.
    } else if ((base.effect.ends & only(state)) != 0) {
        base.ended = true;
    } else if ((base.effect.runs & only(state)) != 0 || base.kind == Unknown) {
        base.lastState = state;
        base.lastLeft = left;
        base.lastReadMs = now;
        if ((base.effect.heatsIn & only(state)) != 0)
            base.towards = 1;
        else if ((base.effect.coolsIn & only(state)) != 0)
            base.towards = -1;
    }
    // A later record that reads its end a lag after its last write runs no
    // more: taken, it has ended (or one after it shows the same end); not
    // taken, it never will be. A read of the state it runs in is no longer
    // its.
    for (size_t i : fitting) {
        Entry& later = m_list[i];
        if (i > 0 && !later.ended && (later.effect.ends & only(state)) != 0 && isStale(later, now))
            later.ended = true;
    }
    m_shownNow = waitingBefore != 0 && !waitingWasTaken && m_list.front().id == waitingBefore;

    // The newest record counted on its write, over a board that read what
    // it leads to already. The board now reads another state that only the
    // records before it explain: it must show itself, and waits again.
    Entry& newest = m_list.back();
    if (m_waiting == 0 && m_list.size() > 1 && newest.countedOnWrite && state != newest.stateAtWrite
        && std::find(m_fitting.begin(), m_fitting.end(), newest.id) == m_fitting.end()) {
        newest.countedOnWrite = false;
        m_waiting = newest.id;
        m_visible = true;
        m_skipOne = false;
        m_reads.start(m_link->commandMark(), now);
    }
}

BoardModel::Verdict BoardModel::verdict()
{
    markLags();
    if (m_waiting == 0)
        return Verdict::None;
    if (m_skipOne) {
        m_skipOne = false;
        return Verdict::Waiting;
    }
    // A status read before the last write, or repeated after a failed read,
    // shows nothing of it.
    if (!m_reads.add(*m_link, m_clock()))
        return Verdict::Waiting;
    const size_t i = indexOf(m_waiting);
    if (i == 0) {
        const Entry& shown = m_list.front();
        m_waiting = 0;
        return shown.ended && m_shownNow ? Verdict::TakenAndEnded : Verdict::Taken;
    }
    if (i >= m_list.size()) {
        // Passed by: a later record took its place on the board.
        m_waiting = 0;
        return Verdict::None;
    }
    // The board is where the record brings it: all it asks.
    if (m_list[i].effect.settles && mayBeOnTheBoard(m_waiting)
        && (m_list[i].stateAtWrite != m_lastState || !isLastWriteFailed())) {
        m_waiting = 0;
        return Verdict::Taken;
    }
    // A record whose effect nothing tells counts on its write, once its
    // result is in.
    if (!m_visible && !isLastWriteFailed()) {
        m_list[i].countedOnWrite = true;
        m_waiting = 0;
        return Verdict::Taken;
    }
    if (m_reads.length() < WindowMs)
        return Verdict::Waiting;
    // The board may have it already (taken, maybe ended): another write of
    // it then could start it again. Once every write of it had the time to
    // be taken and the reads still fit it, as far as they tell the board
    // has it, a write of it having gone through: the board passed by what
    // came before. With every write failed, it goes again, unless the
    // board reads a state the record leads to that nothing before it
    // explains but what passes by after their end (a wait for the door
    // after a cleaning step, for a request).
    Entry& waiting = m_list[i];
    const auto leadsPastEnded = [&] {
        if (waiting.effect.leads == 0 || m_lastState < 0 || (waiting.effect.leads & only(m_lastState)) == 0)
            return false;
        return std::all_of(m_fitting.begin(), m_fitting.end(), [&](Id id) {
            const Entry* e = entry(id);
            return id == m_waiting || (e && e->ended && (e->effect.afterEnd & only(m_lastState)) != 0);
        });
    };
    // (Its end, read as the end of a record before it as well, tells
    // nothing where that end is what the cook is told; nor a state it is
    // guessed in by no read.)
    const bool endTellsNothing = waiting.effect.guessOnlyThrough && m_lastState >= 0
        && ((waiting.effect.ends | waiting.effect.notGuessedIn) & only(m_lastState)) != 0
        && std::any_of(m_fitting.begin(), m_fitting.end(), [&](Id id) { return id != m_waiting; });
    if (!endTellsNothing && mayBeOnTheBoard(m_waiting) && m_visible
        && (isAnyWriteThrough(m_waiting) || leadsPastEnded())) {
        if (goesAgainWhileAlike(waiting, m_fitting))
            return Verdict::Again;
        if (!isLagOld(waiting.writes.back()))
            return Verdict::Waiting;
        return takeWaiting();
    }
    if (m_tries >= MaxTries && !m_untilShown) {
        // Not before even a board that late would have shown the last try.
        if (!isLagOld(waiting.writes.back()))
            return Verdict::Waiting;
        // The board reads as this very record (of another run, or an
        // earlier write of it): it runs the record, whichever write. It
        // counts as taken once a write of it went through, and goes again
        // (keeping the time, so starting nothing again) until one does.
        // So too where it reads as a record of another run that no read
        // tells from it, while a write of this one may have been taken (its
        // reply lost): the board may run either, and only a write that goes
        // through tells. (Not where the board may run what the panel never
        // wrote. With every write refused, it runs the other; and
        // an end that tells the cook something is no end of it while the
        // other reads it as well.)
        const bool sameRecord = waiting.effect.look != 0 && m_fitByTime && mayBeOnTheBoard(m_waiting)
            && std::all_of(m_fitting.begin(), m_fitting.end(), [&](Id id) {
                   const Entry* e = entry(id);
                   const bool anotherRuns = e && e->kind != Unknown && e->kind != Reset && e->run != waiting.run;
                   return e && (e->effect.look == waiting.effect.look || (anotherRuns && !endTellsNothing));
               });
        if (sameRecord && m_againWhileAlike)
            return isAnyWriteThrough(m_waiting) ? takeWaiting() : Verdict::Again;
        m_waiting = 0;
        return Verdict::GaveUp;
    }
    return Verdict::Again;
}

BoardModel::Verdict BoardModel::takeWaiting()
{
    const size_t i = indexOf(m_waiting);
    if (m_waiting == 0 || i >= m_list.size())
        return Verdict::None;
    m_list.erase(m_list.begin(), m_list.begin() + qptrdiff(i));
    Entry& taken = m_list.front();
    taken.taken = true;
    taken.assumed = true;
    const bool ended = m_lastState >= 0 && (taken.effect.ends & only(m_lastState)) != 0;
    taken.ended = ended;
    m_fitting.assign(1, taken.id);
    m_readOf = taken.id;
    m_waiting = 0;
    return ended ? Verdict::TakenAndEnded : Verdict::Taken;
}

// ----------------------------------------------------------------- queries

size_t BoardModel::indexOf(Id id) const
{
    for (size_t i = 0; i < m_list.size(); ++i) {
        if (m_list[i].id == id)
            return i;
    }
    return m_list.size();
}

const BoardModel::Entry* BoardModel::entry(Id id) const
{
    const size_t i = indexOf(id);
    return id != 0 && i < m_list.size() ? &m_list[i] : nullptr;
}

bool BoardModel::mayBeOnTheBoard(Id id) const
{
    if (id == 0)
        return false;
    return std::find(m_fitting.begin(), m_fitting.end(), id) != m_fitting.end();
}

bool BoardModel::fitsReadByTime(Id id) const
{
    return m_fitByTime && mayBeOnTheBoard(id);
}

bool BoardModel::mayHaveEnded(Id id) const
{
    const Entry* e = entry(id);
    return e && mayBeOnTheBoard(id) && m_lastState >= 0 && (e->effect.ends & only(m_lastState)) != 0;
}

bool BoardModel::isAnyWriteThrough(Id id) const
{
    const Entry* e = entry(id);
    if (!e)
        return false;
    // (A write's result is known once a status read after it is in.)
    return std::any_of(e->writes.begin(), e->writes.end(), [this](const Write& write) {
        return !isFailed(write) && m_link->isStatusReadAfter(write.mark);
    });
}

bool BoardModel::mayHaveTakenAWrite(Id id) const
{
    const Entry* e = entry(id);
    return e && !isEveryWriteRefused(*e);
}

bool BoardModel::mayHaveHadRun(Run run) const
{
    return m_runsMayHaveHad.count(run) != 0
        || std::any_of(m_list.begin(), m_list.end(),
                       [&](const Entry& e) { return e.run == run && !isEveryWriteRefused(e); });
}

void BoardModel::keepTimeOf(Entry& entry) const
{
    if (entry.effect.time != Time::Counts)
        return;
    // (On a board that runs nothing of its number, it counts its own time:
    // idle after a stop, it runs no step at all; running a step of another
    // number, it keeps none of that step's time.)
    const Entry& base = m_list.front();
    if (base.lastState <= 0 || (base.effect.runs & only(base.lastState)) == 0 || base.ended)
        return;
    if (base.effect.number >= 0 && entry.effect.number >= 0 && base.effect.number != entry.effect.number)
        return;
    if (entry.ownSeconds < 0)
        entry.ownSeconds = entry.effect.seconds;
    entry.effect.seconds = std::max(entry.effect.seconds, base.lastLeft);
    entry.keptLeft = base.lastLeft;
    entry.keptReadMs = base.lastReadMs;
    if (entry.effect.leastRunMs != NeverEnds)
        entry.effect.leastRunMs = 0;
}

std::vector<BoardModel::Id> BoardModel::idsOf(const std::vector<size_t>& indexes) const
{
    std::vector<Id> ids;
    for (size_t i : indexes)
        ids.push_back(m_list[i].id);
    return ids;
}

bool BoardModel::goesAgainWhileAlike(const Entry& waiting, const std::vector<Id>& fitting) const
{
    if (!m_againWhileAlike || waiting.id != m_waiting || m_tries >= MaxTries || !m_fitByTime)
        return false;
    return std::any_of(fitting.begin(), fitting.end(), [&](Id id) {
        const Entry* e = entry(id);
        return id != waiting.id && e && e->run != waiting.run;
    });
}

bool BoardModel::isLagOld(const Write& write) const
{
    return write.lagMarked && m_link->isStatusReadAfter(write.lagMark);
}

bool BoardModel::wouldShowByNow(Id id) const
{
    const Entry* e = entry(id);
    return !e || e->writes.empty() || isEveryWriteRefused(*e) || isLagOld(e->writes.back());
}

bool BoardModel::isFailed(const Write& write) const
{
    if (write.resultKnown)
        return write.failed;
    return m_link->isCommandFailed(write.command) || (write.needs != 0 && m_link->isCommandFailed(write.needs));
}

bool BoardModel::isRefused(const Write& write) const
{
    return write.command != 0 && (write.resultKnown ? write.refused : m_link->isCommandRefused(write.command));
}

bool BoardModel::isEveryWriteRefused(const Entry& entry) const
{
    return !entry.writes.empty()
        && std::all_of(entry.writes.begin(), entry.writes.end(),
                       [this](const Write& write) { return isRefused(write); });
}

void BoardModel::markLags()
{
    const qint64 now = m_clock();
    const quint64 mark = m_link->commandMark();
    const quint64 done = m_link->lastCommandDone();
    for (Entry& entry : m_list) {
        for (Write& write : entry.writes) {
            if (!write.resultKnown && write.command != 0 && write.command <= done) {
                write.failed = isFailed(write);
                write.refused = m_link->isCommandFailed(write.command) && m_link->isCommandRefused(write.command);
                write.resultKnown = true;
                if (!write.refused)
                    m_runsMayHaveHad.insert(entry.run);
            }
            if (!write.lagMarked && now - write.ms >= MaxLagMs) {
                write.lagMarked = true;
                write.lagMark = mark;
            }
        }
    }
}

bool BoardModel::mayStillCome(Id id) const
{
    const Entry* e = entry(id);
    return e && !e->taken && !isStale(*e, m_clock()) && !isEveryWriteRefused(*e);
}

bool BoardModel::isLastWriteFailed() const
{
    const Entry& e = m_waiting != 0 && entry(m_waiting) ? *entry(m_waiting) : newest();
    return e.writes.empty() || isFailed(e.writes.back());
}

bool BoardModel::isEveryWriteFailed(Id id) const
{
    const Entry* e = entry(id);
    return e && std::all_of(e->writes.begin(), e->writes.end(), [this](const Write& write) { return isFailed(write); });
}

qint64 BoardModel::sinceWrite() const
{
    const Entry& e = m_waiting != 0 && entry(m_waiting) ? *entry(m_waiting) : newest();
    return e.writes.empty() ? 0 : m_clock() - e.writes.back().ms;
}

quint64 BoardModel::mark() const
{
    const Entry& e = newest();
    return e.writes.empty() ? 0 : e.writes.back().mark;
}

bool BoardModel::mayStillRun(Id id, States running) const
{
    const Entry* e = entry(id);
    if (!e)
        return false;
    if (e->kind == Unknown)
        return e->lastState < 0 || (running & only(e->lastState)) != 0;
    if (e->ended || (e->effect.runs & running) == 0)
        return false;
    return !(e->taken && e->lastState >= 0 && (running & only(e->lastState)) == 0);
}

std::vector<BoardModel::Id> BoardModel::before(Id id) const
{
    std::vector<Id> ids;
    for (const Entry& e : m_list) {
        if (e.id == id)
            break;
        ids.push_back(e.id);
    }
    return ids;
}
