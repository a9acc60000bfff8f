#pragma once

// Waits on the board link's status reads instead of on the clock. A status
// read begun after a command reaches the board after it (see
// SIBCommunicationInterface::commandMark), so once such a read is handled,
// what was sent before it is on the board and the panel has seen the board's
// answer to it. Only reads that worked count: a status repeated after a
// failed read is no read.

#include "sib/SIBCommunication.h"
#include "sib/SIBCommunicationInterface.h"

#include <QTest>

namespace boardreads {

// Reads come a poll apart; a busy machine stretches that to seconds.
constexpr int WaitMs = 10000;

// One status read asked for now, as the link's own poll asks; with wait,
// until it has been handled.
inline bool readBoard(SIBCommunicationInterface& link, bool wait = true)
{
    const quint64 mark = link.commandMark();
    link.requestStatus();
    return !wait || QTest::qWaitFor([&] { return link.isStatusReadAfter(mark); }, WaitMs);
}

// Until `count` status reads begun from now on have been handled, whoever
// asked for them (the link's poll, while it runs).
inline bool waitForReads(SIBCommunicationInterface& link, int count, int timeoutMs = WaitMs)
{
    const quint64 mark = link.commandMark();
    return QTest::qWaitFor([&] { return link.isStatusReadAfter(mark + quint64(count) - 1); }, timeoutMs);
}

// Until the program has read the board twice from now on, whoever asked:
// what the board shows now (a step it has just taken) has been seen before a
// test runs the board's clock on at once, as a panel sees a real board's
// step run before it ends. False when the program has no board link.
inline bool seenByProgram(QObject& program, int timeoutMs = WaitMs)
{
    auto* link = program.findChild<SIBCommunicationInterface*>();
    return link && waitForReads(*link, 2, timeoutMs);
}

// One status read asked for now, until it has been delivered, whether the
// board's reply came or the link repeats the status it had.
inline bool cycleBoard(SIBCommunication& link)
{
    const quint64 before = link.statusCyclesDelivered();
    link.requestStatus();
    return QTest::qWaitFor([&] { return link.statusCyclesDelivered() > before; }, WaitMs);
}

} // namespace boardreads
