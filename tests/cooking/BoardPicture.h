#pragma once

// What the simulated control board does at one moment: its cooking process
// (state, the step it runs as its record gave it) and its cleaning process
// (state, the step record it runs), the operating mode and the door.

#include "FakeOven.h"

#include <QString>

struct BoardPicture
{
    // Cooking-process states of the board.
    enum Cooking { Idle = 0, Held = 1, Preheat = 3, Cooldown = 4, Cooks = 5, DoorOpen = 6, StepDone = 7,
                   Finished = 10 };
    // Cleaning-process states.
    enum Cleaning { CleaningIdle = 0, CleaningRuns = 1, CleaningWaits = 2, CleaningStepDone = 3,
                    CleaningFinished = 5 };

    int cooking = 0;
    unsigned remaining = 0;
    int step = 0;
    int steps = 0;
    int setPoint = 0;
    int stopType = 0;
    int processType = 0;

    int cleaning = 0;
    int cleaningRemaining = 0;
    int cleaningProcess = 0; // word 0 of the cleaning record it took last
    int cleaningIndex = 0;
    int cleaningLast = 0;
    bool detergent = false;  // that record doses detergent
    int cleaningMode = 0;    // its mode word (17: the forced rinse)

    int mode = 0;
    bool doorOpen = false;
    // The board says it was reset (until the panel clears the flag).
    bool resetFlag = false;

    static constexpr int KelvinOffset = 27315;
    static constexpr int CleaningRecord = 39;
    static constexpr int DetergentWord = 3;
    static constexpr int ModeWord = 43;

    static BoardPicture of(const FakeOven& oven)
    {
        BoardPicture p;
        p.cooking = oven.cookingState();
        p.remaining = oven.cookingRemainingTime();
        const FakeOven::CookingRun& run = oven.cookingRun();
        p.step = run.step;
        p.steps = run.steps;
        p.setPoint = run.setPoint;
        p.stopType = run.stopType;
        p.processType = run.processType;
        p.cleaning = int(oven.cleaning().state());
        p.cleaningRemaining = oven.cleaning().remainingTime();
        p.cleaningProcess = oven.value(CleaningRecord);
        p.cleaningIndex = oven.value(CleaningRecord + 1) & 0xFF;
        p.cleaningLast = oven.value(CleaningRecord + 1) >> 8;
        p.detergent = oven.value(CleaningRecord + DetergentWord) != 0;
        p.cleaningMode = oven.value(CleaningRecord + ModeWord);
        p.mode = oven.value(17);
        p.doorOpen = (oven.value(166) & 0x0002) == 0;
        p.resetFlag = oven.value(136) != 0;
        return p;
    }

    // A step of a cooking runs (or waits on the door).
    bool cookingRuns() const
    {
        return cooking == Held || cooking == Preheat || cooking == Cooldown || cooking == Cooks || cooking == DoorOpen;
    }
    bool cleaningActive() const { return cleaning != CleaningIdle; }

    bool operator==(const BoardPicture& o) const
    {
        return cooking == o.cooking && remaining == o.remaining && step == o.step && steps == o.steps
            && setPoint == o.setPoint && stopType == o.stopType && processType == o.processType
            && cleaning == o.cleaning && cleaningRemaining == o.cleaningRemaining
            && cleaningProcess == o.cleaningProcess && cleaningIndex == o.cleaningIndex && mode == o.mode
            && doorOpen == o.doorOpen;
    }

    QString text() const
    {
        return QStringLiteral("cooking %1 step %2/%3 set-point %4 stop %5 left %6; cleaning %7 step %8/%9 left %10")
            .arg(cooking)
            .arg(step)
            .arg(steps)
            .arg(setPoint)
            .arg(stopType)
            .arg(remaining)
            .arg(cleaning)
            .arg(cleaningIndex)
            .arg(cleaningLast)
            .arg(cleaningRemaining);
    }
};
