#include "sib/RecordWindow.h"

#include "sib/SIBCommunicationInterface.h"

#include <chrono>

void ReadSpan::start(quint64 mark, qint64 nowMs)
{
    m_mark = mark;
    m_seenGoodRead = false;
    m_failedSinceGoodRead = false;
    m_lastGoodReadMs = nowMs;
    m_lengthMs = 0;
    m_longestUnseenMs = 0;
}

bool ReadSpan::add(const SIBCommunicationInterface& link, qint64 nowMs)
{
    if (!link.isStatusReadAfter(m_mark)) {
        m_failedSinceGoodRead = m_seenGoodRead;
        return false;
    }
    // The first good read counts from the start, every later one from the
    // good read before it. Reads that failed in between (a line that loses
    // every other read) still let the window grow, but an outage counts as
    // a status cycle or two at most, so the reads after it decide.
    const qint64 gap = nowMs - m_lastGoodReadMs;
    m_lengthMs += m_failedSinceGoodRead ? qMin(gap, MaxGapMs) : gap;
    m_longestUnseenMs = qMax(m_longestUnseenMs, gap);
    m_seenGoodRead = true;
    m_failedSinceGoodRead = false;
    m_lastGoodReadMs = nowMs;
    return true;
}

qint64 RecordWindow::steadyMsecs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

RecordWindow::RecordWindow(SIBCommunicationInterface* link, Clock clock)
    : m_link(link)
    , m_clock(clock ? std::move(clock) : Clock(steadyMsecs))
{
}

void RecordWindow::sent(qint64 runMs, bool visible, bool duringStatus)
{
    m_earlierCommand = 0;
    m_runMs = runMs;
    m_visible = visible;
    m_untilShown = false;
    m_tries = 1;
    start(duringStatus);
}

void RecordWindow::replaced(qint64 runMs, bool visible, bool duringStatus)
{
    const bool replacesOne = m_pending;
    if (replacesOne && m_earlierCommand == 0 && !m_link->isCommandFailed(m_command)) {
        m_earlierCommand = m_command;
        m_earlierRunMs = m_runMs;
        m_earlierSentAtMs = m_sentAtMs;
        m_earlierReads = m_reads;
    }
    const quint64 earlier = replacesOne ? m_earlierCommand : 0;
    sent(runMs, visible, duringStatus);
    m_earlierCommand = earlier;
}

bool RecordWindow::isAnyWriteThrough() const
{
    return !isWriteFailed() || (m_earlierCommand != 0 && !m_link->isCommandFailed(m_earlierCommand));
}

void RecordWindow::resent(bool duringStatus)
{
    if (!m_pending)
        return;
    ++m_tries;
    start(duringStatus);
}

void RecordWindow::awaitShown()
{
    m_visible = true;
    if (m_pending)
        return;
    m_pending = true;
    m_skipOne = false;
    m_reads.start(m_link->commandMark(), m_clock());
}

void RecordWindow::start(bool duringStatus)
{
    m_pending = true;
    m_skipOne = duringStatus;
    m_command = m_link->lastCommandId();
    m_sentAtMs = m_clock();
    m_reads.start(m_link->commandMark(), m_sentAtMs);
}

void RecordWindow::clear()
{
    m_pending = false;
    m_skipOne = false;
}

bool RecordWindow::isWriteFailed() const
{
    return m_link->isCommandFailed(m_command);
}

qint64 RecordWindow::sinceWrite() const
{
    return m_clock() - m_sentAtMs;
}

RecordWindow::Verdict RecordWindow::read(Shows shows)
{
    if (!m_pending)
        return Verdict::None;
    if (m_skipOne) {
        m_skipOne = false;
        return Verdict::Waiting;
    }
    // A status read before the write, or one repeated after a failed read,
    // shows nothing of it.
    const qint64 now = m_clock();
    if (m_earlierCommand != 0)
        m_earlierReads.add(*m_link, now);
    if (!m_reads.add(*m_link, now))
        return Verdict::Waiting;

    // By now the write's own result is known.
    const bool writeFailed = m_link->isCommandFailed(m_command);
    if (shows == Shows::Taken) {
        clear();
        return Verdict::Taken;
    }
    if (shows == Shows::EndedByIt) {
        clear();
        return Verdict::TakenAndEnded;
    }
    // The state the record ends in, read again: the board took the record
    // and ended it unseen only if its write went through and what it
    // started fits between two reads. That is certain once even a board
    // that took it as late as it may has had the time to end it; until
    // then the window stays open.
    if (shows == Shows::Ended && !writeFailed && m_runMs != NeverEnds && m_reads.longestUnseen() >= m_runMs) {
        if (now - m_sentAtMs < m_runMs + MaxLagMs)
            return Verdict::Waiting;
        clear();
        return Verdict::TakenAndEnded;
    }
    // So it is for a record it replaced whose write went through, when the
    // last write failed, or went through and the board, which would have
    // taken it by now and could not have ended it, never acted on it: the
    // board ended the earlier one unseen.
    const bool earlierThrough = m_earlierCommand != 0 && !m_link->isCommandFailed(m_earlierCommand);
    const bool lastNotActedOn = !writeFailed && now - m_sentAtMs >= MaxLagMs
        && (m_runMs == NeverEnds || m_reads.longestUnseen() < m_runMs);
    if (shows == Shows::Ended && (writeFailed || lastNotActedOn) && earlierThrough && m_earlierRunMs != NeverEnds
        && m_earlierReads.longestUnseen() >= m_earlierRunMs) {
        if (now - m_earlierSentAtMs < m_earlierRunMs + MaxLagMs)
            return Verdict::Waiting;
        clear();
        return Verdict::TakenAndEnded;
    }
    // A record it replaced went through, so the board has had it for as
    // long as it takes any write, and cannot have run it out yet: the end
    // the board shows is that of a later write of the record, taken though
    // its reply said it failed.
    if (shows == Shows::Ended && writeFailed && earlierThrough && now - m_earlierSentAtMs >= MaxLagMs
        && (m_earlierRunMs == NeverEnds || now - m_earlierSentAtMs < m_earlierRunMs)) {
        clear();
        return Verdict::TakenAndEnded;
    }
    if (!m_visible && !writeFailed) {
        clear();
        return Verdict::Taken;
    }
    // Not taken yet: the record goes again once its window has passed, also
    // when its own failed write already tells (a board that refuses writes
    // for a moment does not use up every try within a few reads).
    if (m_reads.length() < WindowMs)
        return Verdict::Waiting;
    if (m_tries >= MaxTries && !m_untilShown) {
        clear();
        return Verdict::GaveUp;
    }
    return Verdict::Again;
}
