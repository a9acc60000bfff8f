#pragma once

// The runs of one user of the control board (the cooking, the cleaning),
// numbered. Every record sent, every state held back and every action owed
// belongs to one run: it takes the run's number when it begins and acts only
// while that run is the one going on, so nothing of a run that has ended or
// been replaced reaches the board.
//
// A state the board reads is explained first by the panel's own records:
// the stop that ended the run before is shown as the idle that follows it,
// until the board has shown a record of a later run. Such an idle is that
// stop shown, never the board ending the run that replaced it.

#include <QtGlobal>

class RunLedger
{
public:
    using Run = quint64;
    // No run: before the first one, and once the last one has ended.
    static constexpr Run NoRun = 0;

    // A new run begins; the one going on, if any, is over.
    Run begin();
    // The run has ended (stopped by the panel, or its end shown by the
    // board). A run that is no longer the current one changes nothing.
    void end(Run run);
    // The run going on; NoRun when none.
    Run current() const { return m_current; }
    bool isCurrent(Run run) const { return run != NoRun && run == m_current; }

    // The panel's stop went to the board: the run going on, if any, ends,
    // and the stop is unseen until the board shows it. afterUnseenRecord:
    // a record of the run it ends was not shown yet.
    void stopSent(bool afterUnseenRecord = false);
    // The board shows the panel's stop (it reads idle while the stop waits).
    void stopShown() { m_stopUnseen = false; }
    // The board shows a record of the run: a stop sent before it is past.
    void shown(Run run);
    // The board reads idle while a record of `run` waits: true when a stop
    // of the panel's own, sent before that run began and not shown yet,
    // explains it. That stop counts as shown.
    bool explainsIdle(Run run);
    bool isStopUnseen() const { return m_stopUnseen; }
    // A stop of the panel's own, sent before `run` began while a record of
    // the run it ended was not shown yet, is not shown either: the board
    // may still take that record late, and what it reads may be of the run
    // before.
    bool mayShowRunBefore(Run run) const { return m_stopUnseen && m_stopAfterUnseenRecord && run >= m_stopBefore; }

private:
    Run m_last = NoRun;
    Run m_current = NoRun;
    bool m_stopUnseen = false;
    bool m_stopAfterUnseenRecord = false;
    // The first run that began after the unseen stop.
    Run m_stopBefore = NoRun;
};
