#pragma once

// What the whole-program tests read of the fake board's cooking: the step
// records the panel wrote to it and the step it runs.

#include "FakeBoard.h"
#include "StateWait.h"

#include "sib/RecordWindow.h"

#include <QStringList>
#include <QVector>

namespace boardcooking {

// The register the panel writes a cooking step record of 21 words to.
constexpr int CookingStep = 18;

// A record the board did not take goes again after a window of the
// program's reads, up to its last try; on a busy machine the reads come late.
constexpr int TriesWaitMs = RecordWindow::MaxTries * RecordWindow::WindowMs + StateWaitMs;

// A step record as "process/stop/set-point/time".
inline QString describe(const QVector<quint16>& record)
{
    return QStringLiteral("%1/%2/%3/%4").arg(record.value(0)).arg(record.value(1)).arg(record.value(2))
        .arg((unsigned(record.value(5)) << 16) | record.value(6));
}

// The step records the board received, oldest first, each as the given
// function describes it.
template <typename Describe>
QStringList records(FakeBoard& board, Describe describeRecord)
{
    QStringList result;
    for (const FakeBoard::Write& write : board.writes()) {
        if (write.address == CookingStep && write.values.size() == 21)
            result << describeRecord(write.values);
    }
    return result;
}

inline QStringList records(FakeBoard& board)
{
    return records(board, describe);
}

// The fake's running step: "state=5 remaining=60 step=1/3 ...".
inline QString running(FakeBoard& board)
{
    QStringList answer;
    return board.command(QStringLiteral("cooking"), &answer) ? answer.join(QLatin1Char(' ')) : QString();
}

} // namespace boardcooking
