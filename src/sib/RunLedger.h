#pragma once

// The runs of one user of the control board (the cooking, the cleaning),
// numbered. Every record sent, every state held back and every action owed
// belongs to one run: it takes the run's number when it begins and acts only
// while that run is the one going on, so nothing of a run that has ended or
// been replaced reaches the board. What the board reads of which run, the
// user's BoardModel tells.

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
    // The last run begun, going on or not.
    Run last() const { return m_last; }

private:
    Run m_last = NoRun;
    Run m_current = NoRun;
};
