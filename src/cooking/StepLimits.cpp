/*
 * Picks the limits of a step by its algorithm and uses them in two ways: isWithin only judges a
 * step, clamp changes it in place. Both get the cabinet range through cabinetOf, so the hot smoker
 * lowers it for both alike. They part on an algorithm without a row: isWithin then accepts only
 * temperature 0 and no core target, while clamp leaves the temperature as it is.
 */
#include "cooking/StepLimits.h"

#include "cookbook/Step.h"
#include "cooking/CookingEnums.h"
#include "sib/SibAdapter.h"

#include <cmath>

namespace {

using Range = StepLimits::Range;
using Row = StepLimits::Row;
using Record = SibAdapter::CookingProcess;

// The rows need constant expressions, which the class's static const ranges are not, so the values
// live here and the members below take them over.
constexpr Range CabinetRange { 3000, 25000 };
// The board's probe range is the screens' too.
constexpr Range CoreRange { Record::MinCtc, Record::MaxCtc };

constexpr Row NoneRow { { 0, 0 }, { 0, 0 }, false };
constexpr Row SteamRow { { CabinetRange.minimum, 13000 }, CoreRange, true };
constexpr Row CombiRow { CabinetRange, CoreRange, true };
constexpr Row ConvectionRow { CabinetRange, CoreRange, true };
constexpr Row SmokeRow { CabinetRange, CoreRange, false };
constexpr Row RethermRow { CabinetRange, CoreRange, true };

using Flag = Step::Extras::Flag;

} // namespace

const Range StepLimits::Cabinet = CabinetRange;
const Range StepLimits::Core = CoreRange;
const Range StepLimits::Time { 0, int(Record::MaxTime) };
const Range StepLimits::Fan { 1, 5 };
const Range StepLimits::Level { 0, 5 };
const std::uint32_t StepLimits::ScreenExtras = Flag::Always | Flag::ReducedPower | Flag::ProgramLock | Flag::DeltaT
    | Flag::Eco | Flag::CookAndHold | Flag::LowTemperature | Flag::GreaseSeparation | Flag::CookAndHoldL2
    | Flag::CookAndHoldL3 | Flag::LowTemperatureL2 | Flag::LowTemperatureL3 | Flag::DeltaTL2 | Flag::DeltaTL3
    | Flag::HotSmoker;

// Returns the table's own constants, never copies, because hasRow tells a missing row by its
// address.
const Row& StepLimits::rowOf(int algo)
{
    switch (algo) {
    case CookingEnums::Steam:
    case CookingEnums::HotSmokeSteam:
        return SteamRow;
    case CookingEnums::Combi:
    case CookingEnums::HotSmokeCombi:
        return CombiRow;
    case CookingEnums::Convection:
    case CookingEnums::HotSmokeConvection:
        return ConvectionRow;
    case CookingEnums::ALaCarte:
    case CookingEnums::Banquet:
    case CookingEnums::Plate:
        return RethermRow;
    case CookingEnums::Smoke:
        return SmokeRow;
    default:
        return NoneRow;
    }
}

bool StepLimits::hasRow(int algo)
{
    return &rowOf(algo) != &NoneRow;
}

Range StepLimits::cabinetOf(int algo, bool hotSmoker)
{
    // A copy, so that lowering the maximum leaves the table alone. With the hot smoker, combi's
    // 25000 becomes 20000; steam's 13000 is already lower and stays.
    Range range = rowOf(algo).cabinet;
    if (hotSmoker && range.maximum >= HotSmokerMaximum)
        range.maximum = HotSmokerMaximum;
    return range;
}

bool StepLimits::isWithin(const Step& step)
{
    const Row& row = rowOf(step.getAlgo());
    const std::uint32_t extras = std::uint32_t(step.getExtras());
    const int fan = step.getFanSpeed();
    // Core target 0 and fan 0 mean "not set" and lie below their ranges, so they are let through
    // first. The last test fails on a single extras bit outside ScreenExtras.
    return cabinetOf(step.getAlgo(), step.getExtrasDetails().isHotSmoker()).contains(step.getTemperature())
        && (step.getCTC() == 0 || (row.coreAllowed && row.core.contains(step.getCTC())))
        && Time.contains(step.getTime()) && (fan == 0 || Fan.contains(fan))
        && Level.contains(step.getHumidificationSettings()) && Level.contains(step.getAddMoisture())
        && (extras & ~ScreenExtras) == 0;
}

bool StepLimits::isCoreTargetWithin(int algo, double celsius)
{
    const Row& row = rowOf(algo);
    // The comparison stays in double: 0.004 C becomes 0.4 and is refused as too low, where an int
    // would already hold 0. NaN and infinity are refused as well.
    const double hundredths = celsius * 100.0;
    return row.coreAllowed && std::isfinite(hundredths) && hundredths >= row.core.minimum
        && hundredths <= row.core.maximum;
}

bool StepLimits::isNameWithin(const QString& name)
{
    return name.size() <= MaxNameLength;
}

void StepLimits::clamp(Step& step)
{
    // Without this check the 0..0 row would force the temperature of a step without a row to 0.
    if (hasRow(step.getAlgo())) {
        const Range cabinet = cabinetOf(step.getAlgo(), step.getExtrasDetails().isHotSmoker());
        step.setTemperature(cabinet.clamp(step.getTemperature()));
    }
    // A core target keeps the step ending on the probe; only its value moves,
    // and a time that came with it stays.
    const int ctc = step.getCTC();
    // The time is read before setCTC and written back after it, so it survives whatever setCTC
    // does to it. The general time clamp below then covers the restored value too.
    if (ctc != 0 && !Core.contains(ctc)) {
        const int time = step.getTime();
        step.setCTC(Core.clamp(ctc));
        step.setTime(time);
    }
    step.setTime(Time.clamp(step.getTime()));
    if (step.getFanSpeed() != 0)
        step.setFanSpeed(Fan.clamp(step.getFanSpeed()));
    step.setHumidificationSettings(Level.clamp(step.getHumidificationSettings()));
    step.setAddMoisture(Level.clamp(step.getAddMoisture()));
}
