/*
 * Holds the fixed table that ties each tunable's group and name to its id on the board and to the
 * type of its value. The constructor appends the groups once, with p() making each entry, and both
 * getTunableGroups() overloads then hand out that one list by reference, so readers and editors
 * meet in the same objects. The id binds an entry to its register, while the position in the list
 * gives the order of the rows in TunableGroupsModel. Neither follows from the other, as the ids
 * jump back and forth between the later groups.
 */
#include "ovenconfig/R8TunableParameters.h"

namespace {

constexpr TunableParameter::Type U = TunableParameter::UnsignedInt;
// Only the five offsets of the Calibration group, ids 26 to 30, have this type.
constexpr TunableParameter::Type S = TunableParameter::SignedInt;
constexpr TunableParameter::Type B = TunableParameter::Boolean;
constexpr TunableParameter::Type T = TunableParameter::Text; // the ten registers from its id

// Name, id and type are what set entries apart; the last argument is 0 for every one of them.
TunableParameter p(const char* name, int tunableId, TunableParameter::Type type)
{
    return TunableParameter(QString::fromLatin1(name), tunableId, type, 0);
}

} // namespace

// Names are lookup keys that TunableGroup::findTunable() compares character by character, so
// spellings such as derivateTime or hygeneFlush must stay as they are: a search for another
// spelling returns null. Every group is given access level 0.
R8TunableParameters::R8TunableParameters(QObject* parent)
    : TunableParameters(parent)
{
    // The groups and names of the board's firmware, in its order. Some names
    // occur in several groups; a bare name finds the first.
    m_groups.append(TunableGroup(QStringLiteral("UI"), 0, {
        p("brownoutRecoveryTime", 1, U),
        p("brownoutCompensation", 2, U),
        p("warmStartTrackingInterval", 3, U),
        p("showActualChamberValues", 4, U),
        p("showActualCTCValues", 5, U),
        p("cookingResumeButton", 6, B),
        p("numberOfShelves", 7, U),
    }));
    // The ids run on from the group before, and do so without a gap up to 161 in cdParameters.
    // There is no free id between 25 here and 26 in the next group.
    m_groups.append(TunableGroup(QStringLiteral("Cooking"), 0, {
        p("cavityHystBioRange", 8, U),
        p("cavityHystReducedPowerBioRange", 9, U),
        p("bypassHystBioRange", 10, U),
        p("cavityHystAutoRange", 11, U),
        p("bypassHystAutoRange", 12, U),
        p("boilerTempDiffAutoRange", 13, U),
        p("fixedCavityTempSteamRange", 14, U),
        p("cavityHystQuickRange", 15, U),
        p("bypassHystQuickRange", 16, U),
        p("bypassTargetTempBio", 17, U),
        p("bypassTargetTempAutoRange", 18, U),
        p("bypassTargetTempQuickRange", 19, U),
        p("bypassTargetTempHotSteamRange", 20, U),
        p("boilerHoldTimeHotSteamRange", 21, U),
        p("maxBoilerOnCounts", 22, U),
        p("boilerTargetTempBioSteam", 23, U),
        p("boilerTargetTempAutoSteam", 24, U),
        p("boilerTargetQuickSteam", 25, U),
    }));
    // These corrections can go below zero. Declared unsigned, a small negative offset would turn
    // into a large positive number.
    m_groups.append(TunableGroup(QStringLiteral("Calibration"), 0, {
        p("ctcOffset1", 26, S),
        p("ctcOffset2", 27, S),
        p("ctcOffset3", 28, S),
        p("ctcOffset4", 29, S),
        p("sousVideOffset", 30, S),
    }));
    // The first entry takes id 31, so level n has id 31 + n: level 3 is 34.
    m_groups.append(TunableGroup(QStringLiteral("ccParameters"), 0, {
        p("reserved", 31, U),
        p("level1OnTime", 32, U),
        p("level2OnTime", 33, U),
        p("level3OnTime", 34, U),
        p("level4OnTime", 35, U),
        p("level5OnTime", 36, U),
    }));
    // The level names of ccParameters return here with other ids: level n is 40 + n, so level 3 is
    // 43. A search by bare name stops at 34 in the group before, so this one has to be looked up
    // within its group.
    m_groups.append(TunableGroup(QStringLiteral("vlParameter"), 0, {
        p("flapOpenDelay", 37, U),
        p("cbDrainOnTime", 38, U),
        p("cbDrainFrequency", 39, U),
        p("cycleTime", 40, U),
        p("level1OnTime", 41, U),
        p("level2OnTime", 42, U),
        p("level3OnTime", 43, U),
        p("level4OnTime", 44, U),
        p("level5OnTime", 45, U),
    }));
    // On time and fan-off time alternate, so a level takes two ids: level n is switched on for the
    // time at 44 + 2n and its fan-off time follows at 45 + 2n. Level 3 thus has 50 and 51.
    m_groups.append(TunableGroup(QStringLiteral("amParameters"), 0, {
        p("level1OnTime", 46, U),
        p("level1FanOffTime", 47, U),
        p("level2OnTime", 48, U),
        p("level2FanOffTime", 49, U),
        p("level3OnTime", 50, U),
        p("level3FanOffTime", 51, U),
        p("level4OnTime", 52, U),
        p("level4FanOffTime", 53, U),
        p("level5OnTime", 54, U),
        p("level5FanOffTime", 55, U),
    }));
    // The gn entries repeat the seven banquette ones 12 ids higher, for example 56 and 68 for the
    // cavity hysteresis. The plate set between them has five entries, with no bypass values and a
    // steam time factor of its own.
    m_groups.append(TunableGroup(QStringLiteral("rethermParameters"), 0, {
        p("banquetteCavityHyst", 56, U),
        p("banquetteBypassHyst", 57, U),
        p("banquetteBypassMinTargetTemp", 58, U),
        p("banquetteBypassMaxTargetTemp", 59, U),
        p("banquetteConvPhaseTime", 60, U),
        p("banquetteSteamPhaseMinTime", 61, U),
        p("banquetteSteamPhaseMaxTime", 62, U),
        p("plateCavityHyst", 63, U),
        p("plateConvPhaseTimePlate", 64, U),
        p("plateSteamPhaseMinTimePlate", 65, U),
        p("plateSteamPhaseMaxTimePlate", 66, U),
        p("plateSteamTimeFactor", 67, U),
        p("gnCavityHyst", 68, U),
        p("gnBypassHyst", 69, U),
        p("gnBypassMinTargetTemp", 70, U),
        p("gnBypassMaxTargetTemp", 71, U),
        p("gnConvPhaseTime", 72, U),
        p("gnSteamPhaseMinTime", 73, U),
        p("gnSteamPhaseMaxTime", 74, U),
    }));
    m_groups.append(TunableGroup(QStringLiteral("pidParameters"), 0, {
        p("proportionalGain", 75, U),
        p("integralTime", 76, U),
        p("derivateTime", 77, U),
    }));
    m_groups.append(TunableGroup(QStringLiteral("cleaningParameters"), 0, {
        p("maxCountOfRetries", 78, U),
        p("pumpFailureTime", 79, U),
        p("fanLoadDelta", 80, U),
        p("fanLoadFailTime", 81, U),
        p("abortHighTemp", 82, U),
        p("finishedSoundTime", 83, U),
    }));
    // The numbered calcification differences start at 99, so number n has id 98 + n and the fifth
    // is 103.
    m_groups.append(TunableGroup(QStringLiteral("steamGeneration"), 0, {
        p("spritzerWaterLowTime", 84, U),
        p("autoSteamGeneratorFlush", 85, U),
        p("fillValveOnTime", 86, U),
        p("heaterMaxOnTime", 87, U),
        p("lowWaterTimeRun", 88, U),
        p("lowWaterTimeStop", 89, U),
        p("preheatTemp", 90, U),
        p("preheatHyst", 91, U),
        p("overTempProbeFailTemp", 92, U),
        p("overTempProbeFailTempTime", 93, U),
        p("overTempProbeFailTempTimeStandby", 94, U),
        p("viewScaleDegree", 95, U),
        p("lowProbeCalcificationFailTime", 96, U),
        p("scaleTempDiff", 97, U),
        p("descalePercentage", 98, U),
        p("calcificationTempDiff1", 99, U),
        p("calcificationTempDiff2", 100, U),
        p("calcificationTempDiff3", 101, U),
        p("calcificationTempDiff4", 102, U),
        p("calcificationTempDiff5", 103, U),
        p("flushBypassCount", 104, U),
        p("hygeneFlush", 105, U),
        p("waterDrainHighTemp", 106, U),
        p("salinationFactor", 107, U),
        p("waterHardness", 108, U),
    }));
    // waterDrainHighTemp is also the name of id 106 in steamGeneration, which a bare name finds
    // first; id 109 is reached through this group.
    m_groups.append(TunableGroup(QStringLiteral("cbParameters"), 0, {
        p("waterDrainHighTemp", 109, U),
        p("coolingTemp", 110, U),
        p("coolingHyst", 111, U),
        p("errorTime", 112, U),
    }));
    m_groups.append(TunableGroup(QStringLiteral("coolingFanParameters"), 0, {
        p("errorTemp", 113, U),
        p("errorTime", 114, U),
        p("onTemp", 115, U),
        p("hyst", 116, U),
    }));
    m_groups.append(TunableGroup(QStringLiteral("fanParameters"), 0, {
        p("runDirectionSwitchTime", 117, U),
        p("rampUpTime", 118, U),
        p("rampDownTime", 119, U),
        p("speedRegulationFailTime", 120, U),
        p("speedRegulationRange", 121, U),
        p("cyclicModeActivationTemp", 122, U),
        p("cyclicModeShort", 123, U),
        p("cyclicModeLong", 124, U),
        p("pulsingOnTime", 125, U),
        p("pulsingOffTime", 126, U),
        p("doorCloseFanWaitTime", 127, U),
    }));
    // errorTemp and errorTime stand in coolingFanParameters too, with ids 113 and 114, so code
    // that means the heat sink must name the group.
    m_groups.append(TunableGroup(QStringLiteral("ssrHeatSinkParameters"), 0, {
        p("errorTemp", 128, U),
        p("errorTime", 129, U),
        p("fanOnTemp", 130, U),
        p("fanHyst", 131, U),
    }));
    // The steam burner's ids lie 8 above those of the matching convection entries, for example 132
    // and 140 for the minimum run time. The pattern breaks at 138 and 146, which hold the second
    // burner's pre-purge time and the common post-purge base.
    m_groups.append(TunableGroup(QStringLiteral("burnerParameters"), 0, {
        p("convBurnerMinRunTime", 132, U),
        p("convBurnerMinBreakTime", 133, U),
        p("convBurnerFanMinSpeed", 134, U),
        p("convBurnerFanMaxSpeed", 135, U),
        p("convBurnerFanStartSpeed", 136, U),
        p("convBurnerPrePurgeTime", 137, U),
        p("convBurner2PrePurgeTime", 138, U),
        p("convBurnerStabilizationTime", 139, U),
        p("steamBurnerMinRunTime", 140, U),
        p("steamBurnerMinBreakTime", 141, U),
        p("steamBurnerFanMinSpeed", 142, U),
        p("steamBurnerFanMaxSpeed", 143, U),
        p("steamBurnerFanStartSpeed", 144, U),
        p("steamBurnerPrePurgeTime", 145, U),
        p("burnerPostPurgeTimeBase", 146, U),
        p("steamBurnerStabilizationTime", 147, U),
        p("burnerDelayOnStartUp", 148, U),
        p("burnerCommLossRetries", 149, U),
        p("burnerCommRecoveryFrequency", 150, U),
        p("burnerCommTimeout", 151, U),
        p("burnerWatchdogTime", 152, U),
        p("burnerAutomaticResetTime", 153, U),
    }));
    m_groups.append(TunableGroup(QStringLiteral("ehParameters"), 0, {
        p("standbyMode", 154, U),
        p("runTimeAfterDoorIsClosed", 155, U),
        p("runTimeAfterFlapIsClosed", 156, U),
        p("switchOnTimeBeforeRecipeEnds", 157, U),
    }));
    // Id 232 sits with the other cooldown values although its number is far from theirs. Position
    // in a group therefore can't be used to compute an id.
    m_groups.append(TunableGroup(QStringLiteral("cdParameters"), 0, {
        p("cooldownPreheatAvailability", 158, U),
        p("cooldownPreheatActiveTempTolerance", 159, U),
        p("cooldownFinishCompensation", 160, U),
        p("cooldownFanSpeed", 161, U),
        p("cooldownSafeCdMinValue", 232, U),
    }));
    m_groups.append(TunableGroup(QStringLiteral("waterTreatment"), 0, {
        p("cartridgeChangeMessage", 162, U),
        p("cartridgeChangeNotification", 163, U),
    }));
    // The text fills ten registers, 164 to 173. The ids 165 to 173 belong to it and must not be
    // given to other entries; the next one in use is 174.
    m_groups.append(TunableGroup(QStringLiteral("serviceNumber"), 0, {
        p("serviceTelephoneNumber", 164, T),
    }));
    // Id 215 is listed here, away from its neighbours: 214 ends coolingFanParameters2 and 216
    // begins towerParameters.
    m_groups.append(TunableGroup(QStringLiteral("UNSPECIFIED"), 0, {
        p("dehumidificationFlapOpenAfterDoorClosed", 174, U),
        p("drainPumpCoolingTriggerTime", 175, U),
        p("preheatRethermTempTolerance", 215, U),
    }));
    // onTemp is also the name of id 115 in coolingFanParameters, which comes first in a search by
    // bare name.
    m_groups.append(TunableGroup(QStringLiteral("vaporCondensation"), 0, {
        p("onTemp", 176, U),
        p("offTemp", 177, U),
    }));
    m_groups.append(TunableGroup(QStringLiteral("burner2"), 0, {
        p("burnerAutomaticResetTimeHigh", 178, U),
        p("convSteamBurnerDelay", 179, U),
        p("convBurnersDelay", 180, U),
    }));
    // No entry has an id from 181 to 187, so a loop over ids must expect some that belong to no
    // parameter.
    m_groups.append(TunableGroup(QStringLiteral("cleaningParameters2"), 0, {
        p("pumpTimeCoefficient", 188, U),
        p("deltaTempForCircPumpError", 189, U),
    }));
    // The capital R is part of the key, as lookups are case-sensitive.
    m_groups.append(TunableGroup(QStringLiteral("ehParameters2"), 0, {
        p("RunTimeAfterSwitchOff", 198, U),
    }));
    m_groups.append(TunableGroup(QStringLiteral("gsParameters"), 0, {
        p("gsCavityOnTemp", 203, U),
        p("gsBypassOnTemp", 204, U),
    }));
    // The order here is steam, convection, combi, with a minimum and maximum for each from 209 on.
    // tcParameters lists combi before convection, so the two groups can't be walked in step.
    m_groups.append(TunableGroup(QStringLiteral("coolingFanParameters2"), 0, {
        p("hystE", 205, U),
        p("steamOnTemp", 206, U),
        p("convOnTemp", 207, U),
        p("combiOnTemp", 208, U),
        p("steamMinTemp", 209, U),
        p("steamMaxTemp", 210, U),
        p("convMinTemp", 211, U),
        p("convMaxTemp", 212, U),
        p("combiMinTemp", 213, U),
        p("combiMaxTemp", 214, U),
    }));
    // Ids 229 to 231 come before 216 of the next group, so the list must not be assumed to be
    // sorted by id.
    m_groups.append(TunableGroup(QStringLiteral("CBTimeBasedParameters"), 0, {
        p("cbCoolFillSeconds", 229, U),
        p("cbSectionAFillSeconds", 230, U),
        p("cbSectionBFillSeconds", 231, U),
    }));
    m_groups.append(TunableGroup(QStringLiteral("towerParameters"), 0, {
        p("buzzerMode", 216, U),
        p("lightMode", 217, U),
    }));
    // Each divisor lies 3 ids above the factor of the same mode: steam has 218 and 221.
    m_groups.append(TunableGroup(QStringLiteral("tcParameters"), 0, {
        p("steamMultiplicationFactor", 218, U),
        p("combiMultiplicationFactor", 219, U),
        p("convMultiplicationFactor", 220, U),
        p("steamIIRCompensationDivisor", 221, U),
        p("combiIIRCompensationDivisor", 222, U),
        p("convIIRCompensationDivisor", 223, U),
    }));
}

// Changes reach the table only through the reference. A caller that stores the result in a QList
// by value edits its own copy.
QList<TunableGroup>& R8TunableParameters::getTunableGroups()
{
    return m_groups;
}

// Read-only loops should use this overload: iterating over a non-const QList can detach it and
// copy its entries when the data is shared.
const QList<TunableGroup>& R8TunableParameters::getTunableGroups() const
{
    return m_groups;
}
