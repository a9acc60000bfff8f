#pragma once

// The cleaning process of the fake board. A step record written to
// registers 39-88 whose process word is 0 (run) or 3 (prime) runs: the state
// (142) is 1 while the remaining time (143) counts down from the record's
// word 2, then 3 (step done), or 5 (finished) for the program's last step
// (byte 2 = byte 3). A word 0 of 7 or 8 (add detergent flasks, add care
// agent) waits for the user (state 2) until the next record; 2 (stop), 13
// (service cancel) and 14 (cancel) make it idle (0). The board's own time runs
// through advance(). A board told to ignore the cleaning records takes each
// write (answered and logged) but carries none of them out.

#include <QVector>

class EventLog;

class FakeCleaning
{
public:
    enum State { Idle = 0, Running = 1, WaitingForUser = 2, StepDone = 3, Finished = 5 };

    FakeCleaning(QVector<quint16>& bank, EventLog& log);

    // Nothing runs; the cleaning registers are 0.
    void reset();
    // The panel wrote a cleaning-step record.
    void stepWritten();
    // A write of a record whose process word starts something (a step, a
    // prime, a wait for the user) rather than stopping.
    static bool startsStep(int address, const QVector<quint16>& values);
    // The panel read registers: a running step ends only once the panel has
    // seen it run, so no step passes unseen between two status polls.
    void noteRead(int address, int count) const;
    // The board's clock moved on by seconds (0: a step that ran out unseen
    // may end now).
    void advance(int seconds);
    // A boiler-flush request (register 242).
    void boilerFlushWritten();
    // From now on every cleaning-step record is taken and nothing comes of
    // it: the cleaning stays as it is (false: records run again). A reset
    // keeps it, as a fault of the board's own.
    void setIgnoringRecords(bool ignoring) { m_ignoring = ignoring; }
    bool isIgnoringRecords() const { return m_ignoring; }

    State state() const;
    int remainingTime() const;

private:
    void setState(State state);
    void finishStep();

    QVector<quint16>& m_bank;
    EventLog& m_log;
    bool m_lastStep = false;
    bool m_ignoring = false;
    // A step that ran out before the panel saw it run; it ends at the next
    // tick after the panel's read.
    bool m_due = false;
    mutable bool m_seen = false;
};
