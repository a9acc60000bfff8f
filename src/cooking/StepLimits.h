#pragma once

// The values a recipe step may hold, as the recipe screens let a cook enter
// them: the cabinet temperature of each cooking mode, the core-temperature
// target, the time, the fan and feature levels, the extras and the recipe's
// name. The one table of these limits: the validator narrows it by what the
// board allows now, steps from outside are checked against it, and every
// step is clamped into it before it reaches the board.

#include <QString>

#include <cstdint>

class Step;

class StepLimits
{
public:
    struct Range {
        int minimum;
        int maximum;

        constexpr bool contains(int value) const { return value >= minimum && value <= maximum; }
        constexpr int clamp(int value) const
        {
            return value < minimum ? minimum : value > maximum ? maximum : value;
        }
    };

    // The fixed limits of one cooking-mode family, in 1/100 C.
    struct Row {
        Range cabinet;
        Range core;
        bool coreAllowed;
    };

    // Cabinet 30 to 250 C (steam at most 130 C), core target 20 to 99 C.
    static const Range Cabinet;
    static const Range Core;
    // With the hot smoker the cabinet stays at or below this.
    static constexpr int HotSmokerMaximum = 20000;
    // Seconds; 0 is a step without time (a core target, or endless).
    static const Range Time;
    // The fan levels the board runs; a step's 0 (none chosen) runs as the
    // lowest.
    static const Range Fan;
    // The humidity, crisping and baking feature levels; 0 is off.
    static const Range Level;
    // The extras bits the screens set, bit 0 (always set) included.
    static const std::uint32_t ScreenExtras;
    // The name field of the recipe screens.
    static constexpr int MaxNameLength = 100;

    // The row of an algorithm (CookingEnums::Algo); an algorithm without one
    // (none, message and selection steps) has the row of 0..0 without core.
    static const Row& rowOf(int algo);
    static bool hasRow(int algo);
    // The cabinet range of the row, lowered for the hot smoker.
    static Range cabinetOf(int algo, bool hotSmoker);

    // Every value of the step lies where a cook could have entered it.
    static bool isWithin(const Step& step);
    // A core target in degrees as it came from outside, before it becomes
    // 1/100 C: the mode takes one and the value lies in the core range. In
    // hundredths a value near 0 truncates to 0, which a step holds as "no
    // core target", so the step would run without end.
    static bool isCoreTargetWithin(int algo, double celsius);
    static bool isNameWithin(const QString& name);
    // Brings every value into its range: the cabinet temperature of a mode
    // with a row, a core target that is set, the time, the fan (0 stays),
    // and the feature levels. The extras and the algorithm stay as they are.
    static void clamp(Step& step);
};
