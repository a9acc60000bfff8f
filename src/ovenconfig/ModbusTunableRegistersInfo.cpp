#include "ovenconfig/ModbusTunableRegistersInfo.h"

namespace {

constexpr ModbusTunableRegistersInfo::Type Unsigned = ModbusTunableRegistersInfo::Unsigned;
constexpr ModbusTunableRegistersInfo::Type Signed = ModbusTunableRegistersInfo::Signed;

// Two's complement register bits of a signed value.
constexpr quint16 bits(int value)
{
    return static_cast<quint16>(value & 0xFFFF);
}

// One row per tunable register: {type, min, max, default}. Units are the
// board's: temperatures and temperature differences in 1/100 degree Celsius,
// times in seconds unless noted.
//
// Rows 0, 1, 6, 7, 14, 26-30, 83, 153, 158, 164-173 and 181-184 follow the
// board's firmware. The limits of every other row are this panel's choice:
// wide enough for any value the board ships with, narrow enough to refuse a
// typing error in an update folder. Registers without a parameter keep the
// full 16-bit range.
constexpr ModbusTunableRegistersInfo::RegisterInfo registerTable[ModbusTunableRegistersInfo::Count] = {
    /*   0 */ {Unsigned, 0, 65535, 16},              // (tunables version), version of the image
    /*   1 */ {Unsigned, 0, 25920, 60},              // UI.brownoutRecoveryTime, s
    /*   2 */ {Unsigned, 0, 100, 50},                // UI.brownoutCompensation, %
    /*   3 */ {Unsigned, 0, 3600, 60},               // UI.warmStartTrackingInterval, s
    /*   4 */ {Unsigned, 0, 1, 0},                   // UI.showActualChamberValues, flag
    /*   5 */ {Unsigned, 0, 1, 0},                   // UI.showActualCTCValues, flag
    /*   6 */ {Unsigned, 0, 1, 0},                   // UI.cookingResumeButton, flag
    /*   7 */ {Unsigned, 0, 20, 0},                  // UI.numberOfShelves, shelves
    /*   8 */ {Unsigned, 0, 2000, 200},              // Cooking.cavityHystBioRange, 1/100 C
    /*   9 */ {Unsigned, 0, 2000, 300},              // Cooking.cavityHystReducedPowerBioRange, 1/100 C
    /*  10 */ {Unsigned, 0, 2000, 200},              // Cooking.bypassHystBioRange, 1/100 C
    /*  11 */ {Unsigned, 0, 2000, 200},              // Cooking.cavityHystAutoRange, 1/100 C
    /*  12 */ {Unsigned, 0, 2000, 200},              // Cooking.bypassHystAutoRange, 1/100 C
    /*  13 */ {Unsigned, 0, 3000, 500},              // Cooking.boilerTempDiffAutoRange, 1/100 C
    /*  14 */ {Unsigned, 8000, 10000, 9700},         // Cooking.fixedCavityTempSteamRange, 1/100 C
    /*  15 */ {Unsigned, 0, 2000, 200},              // Cooking.cavityHystQuickRange, 1/100 C
    /*  16 */ {Unsigned, 0, 2000, 200},              // Cooking.bypassHystQuickRange, 1/100 C
    /*  17 */ {Unsigned, 2000, 10000, 7000},         // Cooking.bypassTargetTempBio, 1/100 C
    /*  18 */ {Unsigned, 2000, 10000, 8500},         // Cooking.bypassTargetTempAutoRange, 1/100 C
    /*  19 */ {Unsigned, 2000, 10000, 9000},         // Cooking.bypassTargetTempQuickRange, 1/100 C
    /*  20 */ {Unsigned, 2000, 13000, 9500},         // Cooking.bypassTargetTempHotSteamRange, 1/100 C
    /*  21 */ {Unsigned, 0, 3600, 60},               // Cooking.boilerHoldTimeHotSteamRange, s
    /*  22 */ {Unsigned, 0, 1000, 10},               // Cooking.maxBoilerOnCounts, count
    /*  23 */ {Unsigned, 2000, 10500, 9000},         // Cooking.boilerTargetTempBioSteam, 1/100 C
    /*  24 */ {Unsigned, 2000, 10500, 9800},         // Cooking.boilerTargetTempAutoSteam, 1/100 C
    /*  25 */ {Unsigned, 2000, 10500, 10200},        // Cooking.boilerTargetQuickSteam, 1/100 C
    /*  26 */ {Signed, bits(-800), bits(800), bits(0)}, // Calibration.ctcOffset1, 1/100 C, signed
    /*  27 */ {Signed, bits(-800), bits(800), bits(0)}, // Calibration.ctcOffset2, 1/100 C, signed
    /*  28 */ {Signed, bits(-800), bits(800), bits(0)}, // Calibration.ctcOffset3, 1/100 C, signed
    /*  29 */ {Signed, bits(-800), bits(800), bits(0)}, // Calibration.ctcOffset4, 1/100 C, signed
    /*  30 */ {Signed, bits(-800), bits(800), bits(0)}, // Calibration.sousVideOffset, 1/100 C, signed
    /*  31 */ {Unsigned, 0, 65535, 0},               // ccParameters.reserved, unused
    /*  32 */ {Unsigned, 0, 600, 10},                // ccParameters.level1OnTime, s
    /*  33 */ {Unsigned, 0, 600, 20},                // ccParameters.level2OnTime, s
    /*  34 */ {Unsigned, 0, 600, 30},                // ccParameters.level3OnTime, s
    /*  35 */ {Unsigned, 0, 600, 40},                // ccParameters.level4OnTime, s
    /*  36 */ {Unsigned, 0, 600, 50},                // ccParameters.level5OnTime, s
    /*  37 */ {Unsigned, 0, 600, 30},                // vlParameter.flapOpenDelay, s
    /*  38 */ {Unsigned, 0, 600, 10},                // vlParameter.cbDrainOnTime, s
    /*  39 */ {Unsigned, 0, 3600, 300},              // vlParameter.cbDrainFrequency, s
    /*  40 */ {Unsigned, 0, 600, 60},                // vlParameter.cycleTime, s
    /*  41 */ {Unsigned, 0, 600, 12},                // vlParameter.level1OnTime, s
    /*  42 */ {Unsigned, 0, 600, 24},                // vlParameter.level2OnTime, s
    /*  43 */ {Unsigned, 0, 600, 36},                // vlParameter.level3OnTime, s
    /*  44 */ {Unsigned, 0, 600, 48},                // vlParameter.level4OnTime, s
    /*  45 */ {Unsigned, 0, 600, 60},                // vlParameter.level5OnTime, s
    /*  46 */ {Unsigned, 0, 600, 10},                // amParameters.level1OnTime, s
    /*  47 */ {Unsigned, 0, 600, 50},                // amParameters.level1FanOffTime, s
    /*  48 */ {Unsigned, 0, 600, 20},                // amParameters.level2OnTime, s
    /*  49 */ {Unsigned, 0, 600, 40},                // amParameters.level2FanOffTime, s
    /*  50 */ {Unsigned, 0, 600, 30},                // amParameters.level3OnTime, s
    /*  51 */ {Unsigned, 0, 600, 30},                // amParameters.level3FanOffTime, s
    /*  52 */ {Unsigned, 0, 600, 40},                // amParameters.level4OnTime, s
    /*  53 */ {Unsigned, 0, 600, 20},                // amParameters.level4FanOffTime, s
    /*  54 */ {Unsigned, 0, 600, 50},                // amParameters.level5OnTime, s
    /*  55 */ {Unsigned, 0, 600, 10},                // amParameters.level5FanOffTime, s
    /*  56 */ {Unsigned, 0, 2000, 200},              // rethermParameters.banquetteCavityHyst, 1/100 C
    /*  57 */ {Unsigned, 0, 2000, 200},              // rethermParameters.banquetteBypassHyst, 1/100 C
    /*  58 */ {Unsigned, 2000, 10000, 6000},         // rethermParameters.banquetteBypassMinTargetTemp, 1/100 C
    /*  59 */ {Unsigned, 2000, 10000, 9000},         // rethermParameters.banquetteBypassMaxTargetTemp, 1/100 C
    /*  60 */ {Unsigned, 0, 3600, 300},              // rethermParameters.banquetteConvPhaseTime, s
    /*  61 */ {Unsigned, 0, 3600, 120},              // rethermParameters.banquetteSteamPhaseMinTime, s
    /*  62 */ {Unsigned, 0, 3600, 600},              // rethermParameters.banquetteSteamPhaseMaxTime, s
    /*  63 */ {Unsigned, 0, 2000, 200},              // rethermParameters.plateCavityHyst, 1/100 C
    /*  64 */ {Unsigned, 0, 3600, 300},              // rethermParameters.plateConvPhaseTimePlate, s
    /*  65 */ {Unsigned, 0, 3600, 120},              // rethermParameters.plateSteamPhaseMinTimePlate, s
    /*  66 */ {Unsigned, 0, 3600, 600},              // rethermParameters.plateSteamPhaseMaxTimePlate, s
    /*  67 */ {Unsigned, 0, 1000, 100},              // rethermParameters.plateSteamTimeFactor, %
    /*  68 */ {Unsigned, 0, 2000, 200},              // rethermParameters.gnCavityHyst, 1/100 C
    /*  69 */ {Unsigned, 0, 2000, 200},              // rethermParameters.gnBypassHyst, 1/100 C
    /*  70 */ {Unsigned, 2000, 10000, 6000},         // rethermParameters.gnBypassMinTargetTemp, 1/100 C
    /*  71 */ {Unsigned, 2000, 10000, 9000},         // rethermParameters.gnBypassMaxTargetTemp, 1/100 C
    /*  72 */ {Unsigned, 0, 3600, 300},              // rethermParameters.gnConvPhaseTime, s
    /*  73 */ {Unsigned, 0, 3600, 120},              // rethermParameters.gnSteamPhaseMinTime, s
    /*  74 */ {Unsigned, 0, 3600, 600},              // rethermParameters.gnSteamPhaseMaxTime, s
    /*  75 */ {Unsigned, 0, 10000, 100},             // pidParameters.proportionalGain, 1/100
    /*  76 */ {Unsigned, 0, 10000, 120},             // pidParameters.integralTime, s
    /*  77 */ {Unsigned, 0, 10000, 0},               // pidParameters.derivateTime, s
    /*  78 */ {Unsigned, 0, 10, 3},                  // cleaningParameters.maxCountOfRetries, count
    /*  79 */ {Unsigned, 0, 600, 60},                // cleaningParameters.pumpFailureTime, s
    /*  80 */ {Unsigned, 0, 100, 10},                // cleaningParameters.fanLoadDelta, %
    /*  81 */ {Unsigned, 0, 600, 30},                // cleaningParameters.fanLoadFailTime, s
    /*  82 */ {Unsigned, 2000, 15000, 8000},         // cleaningParameters.abortHighTemp, 1/100 C
    /*  83 */ {Unsigned, 0, 36000, 60},              // cleaningParameters.finishedSoundTime, s
    /*  84 */ {Unsigned, 0, 600, 30},                // steamGeneration.spritzerWaterLowTime, s
    /*  85 */ {Unsigned, 0, 1, 1},                   // steamGeneration.autoSteamGeneratorFlush, flag
    /*  86 */ {Unsigned, 0, 600, 60},                // steamGeneration.fillValveOnTime, s
    /*  87 */ {Unsigned, 0, 3600, 900},              // steamGeneration.heaterMaxOnTime, s
    /*  88 */ {Unsigned, 0, 600, 60},                // steamGeneration.lowWaterTimeRun, s
    /*  89 */ {Unsigned, 0, 600, 120},               // steamGeneration.lowWaterTimeStop, s
    /*  90 */ {Unsigned, 2000, 10000, 9000},         // steamGeneration.preheatTemp, 1/100 C
    /*  91 */ {Unsigned, 0, 2000, 300},              // steamGeneration.preheatHyst, 1/100 C
    /*  92 */ {Unsigned, 5000, 15000, 12000},        // steamGeneration.overTempProbeFailTemp, 1/100 C
    /*  93 */ {Unsigned, 0, 600, 30},                // steamGeneration.overTempProbeFailTempTime, s
    /*  94 */ {Unsigned, 0, 3600, 300},              // steamGeneration.overTempProbeFailTempTimeStandby, s
    /*  95 */ {Unsigned, 0, 100, 0},                 // steamGeneration.viewScaleDegree, %
    /*  96 */ {Unsigned, 0, 3600, 600},              // steamGeneration.lowProbeCalcificationFailTime, s
    /*  97 */ {Unsigned, 0, 3000, 500},              // steamGeneration.scaleTempDiff, 1/100 C
    /*  98 */ {Unsigned, 0, 100, 80},                // steamGeneration.descalePercentage, %
    /*  99 */ {Unsigned, 0, 3000, 200},              // steamGeneration.calcificationTempDiff1, 1/100 C
    /* 100 */ {Unsigned, 0, 3000, 400},              // steamGeneration.calcificationTempDiff2, 1/100 C
    /* 101 */ {Unsigned, 0, 3000, 600},              // steamGeneration.calcificationTempDiff3, 1/100 C
    /* 102 */ {Unsigned, 0, 3000, 800},              // steamGeneration.calcificationTempDiff4, 1/100 C
    /* 103 */ {Unsigned, 0, 3000, 1000},             // steamGeneration.calcificationTempDiff5, 1/100 C
    /* 104 */ {Unsigned, 0, 100, 10},                // steamGeneration.flushBypassCount, count
    /* 105 */ {Unsigned, 0, 1, 1},                   // steamGeneration.hygeneFlush, flag
    /* 106 */ {Unsigned, 2000, 10000, 6000},         // steamGeneration.waterDrainHighTemp, 1/100 C
    /* 107 */ {Unsigned, 0, 1000, 100},              // steamGeneration.salinationFactor, 1/100
    /* 108 */ {Unsigned, 0, 50, 10},                 // steamGeneration.waterHardness, dH
    /* 109 */ {Unsigned, 2000, 10000, 6000},         // cbParameters.waterDrainHighTemp, 1/100 C
    /* 110 */ {Unsigned, 2000, 10000, 5000},         // cbParameters.coolingTemp, 1/100 C
    /* 111 */ {Unsigned, 0, 2000, 500},              // cbParameters.coolingHyst, 1/100 C
    /* 112 */ {Unsigned, 0, 3600, 600},              // cbParameters.errorTime, s
    /* 113 */ {Unsigned, 2000, 10000, 7000},         // coolingFanParameters.errorTemp, 1/100 C
    /* 114 */ {Unsigned, 0, 3600, 300},              // coolingFanParameters.errorTime, s
    /* 115 */ {Unsigned, 2000, 10000, 4500},         // coolingFanParameters.onTemp, 1/100 C
    /* 116 */ {Unsigned, 0, 2000, 500},              // coolingFanParameters.hyst, 1/100 C
    /* 117 */ {Unsigned, 0, 600, 120},               // fanParameters.runDirectionSwitchTime, s
    /* 118 */ {Unsigned, 0, 600, 10},                // fanParameters.rampUpTime, s
    /* 119 */ {Unsigned, 0, 600, 10},                // fanParameters.rampDownTime, s
    /* 120 */ {Unsigned, 0, 600, 60},                // fanParameters.speedRegulationFailTime, s
    /* 121 */ {Unsigned, 0, 100, 10},                // fanParameters.speedRegulationRange, %
    /* 122 */ {Unsigned, 2000, 30000, 15000},        // fanParameters.cyclicModeActivationTemp, 1/100 C
    /* 123 */ {Unsigned, 0, 600, 30},                // fanParameters.cyclicModeShort, s
    /* 124 */ {Unsigned, 0, 600, 120},               // fanParameters.cyclicModeLong, s
    /* 125 */ {Unsigned, 0, 600, 10},                // fanParameters.pulsingOnTime, s
    /* 126 */ {Unsigned, 0, 600, 20},                // fanParameters.pulsingOffTime, s
    /* 127 */ {Unsigned, 0, 60, 2},                  // fanParameters.doorCloseFanWaitTime, s
    /* 128 */ {Unsigned, 2000, 12000, 8500},         // ssrHeatSinkParameters.errorTemp, 1/100 C
    /* 129 */ {Unsigned, 0, 3600, 60},               // ssrHeatSinkParameters.errorTime, s
    /* 130 */ {Unsigned, 2000, 12000, 5000},         // ssrHeatSinkParameters.fanOnTemp, 1/100 C
    /* 131 */ {Unsigned, 0, 2000, 500},              // ssrHeatSinkParameters.fanHyst, 1/100 C
    /* 132 */ {Unsigned, 0, 600, 30},                // burnerParameters.convBurnerMinRunTime, s
    /* 133 */ {Unsigned, 0, 600, 10},                // burnerParameters.convBurnerMinBreakTime, s
    /* 134 */ {Unsigned, 0, 10000, 1500},            // burnerParameters.convBurnerFanMinSpeed, rpm
    /* 135 */ {Unsigned, 0, 10000, 6000},            // burnerParameters.convBurnerFanMaxSpeed, rpm
    /* 136 */ {Unsigned, 0, 10000, 3500},            // burnerParameters.convBurnerFanStartSpeed, rpm
    /* 137 */ {Unsigned, 0, 600, 30},                // burnerParameters.convBurnerPrePurgeTime, s
    /* 138 */ {Unsigned, 0, 600, 30},                // burnerParameters.convBurner2PrePurgeTime, s
    /* 139 */ {Unsigned, 0, 600, 10},                // burnerParameters.convBurnerStabilizationTime, s
    /* 140 */ {Unsigned, 0, 600, 30},                // burnerParameters.steamBurnerMinRunTime, s
    /* 141 */ {Unsigned, 0, 600, 10},                // burnerParameters.steamBurnerMinBreakTime, s
    /* 142 */ {Unsigned, 0, 10000, 1500},            // burnerParameters.steamBurnerFanMinSpeed, rpm
    /* 143 */ {Unsigned, 0, 10000, 6000},            // burnerParameters.steamBurnerFanMaxSpeed, rpm
    /* 144 */ {Unsigned, 0, 10000, 3500},            // burnerParameters.steamBurnerFanStartSpeed, rpm
    /* 145 */ {Unsigned, 0, 600, 30},                // burnerParameters.steamBurnerPrePurgeTime, s
    /* 146 */ {Unsigned, 0, 600, 30},                // burnerParameters.burnerPostPurgeTimeBase, s
    /* 147 */ {Unsigned, 0, 600, 10},                // burnerParameters.steamBurnerStabilizationTime, s
    /* 148 */ {Unsigned, 0, 600, 5},                 // burnerParameters.burnerDelayOnStartUp, s
    /* 149 */ {Unsigned, 0, 100, 3},                 // burnerParameters.burnerCommLossRetries, count
    /* 150 */ {Unsigned, 0, 3600, 60},               // burnerParameters.burnerCommRecoveryFrequency, s
    /* 151 */ {Unsigned, 0, 60000, 1000},            // burnerParameters.burnerCommTimeout, ms
    /* 152 */ {Unsigned, 0, 3600, 10},               // burnerParameters.burnerWatchdogTime, s
    /* 153 */ {Unsigned, 0, 65535, 28800},           // burnerParameters.burnerAutomaticResetTime, s
    /* 154 */ {Unsigned, 0, 2, 0},                   // ehParameters.standbyMode, mode
    /* 155 */ {Unsigned, 0, 3600, 60},               // ehParameters.runTimeAfterDoorIsClosed, s
    /* 156 */ {Unsigned, 0, 3600, 60},               // ehParameters.runTimeAfterFlapIsClosed, s
    /* 157 */ {Unsigned, 0, 3600, 60},               // ehParameters.switchOnTimeBeforeRecipeEnds, s
    /* 158 */ {Unsigned, 0, 65535, 192},             // cdParameters.cooldownPreheatAvailability, bit field
    /* 159 */ {Unsigned, 0, 5000, 1000},             // cdParameters.cooldownPreheatActiveTempTolerance, 1/100 C
    /* 160 */ {Unsigned, 0, 5000, 500},              // cdParameters.cooldownFinishCompensation, 1/100 C
    /* 161 */ {Unsigned, 0, 100, 100},               // cdParameters.cooldownFanSpeed, %
    /* 162 */ {Unsigned, 0, 65535, 0},               // waterTreatment.cartridgeChangeMessage, l
    /* 163 */ {Unsigned, 0, 65535, 0},               // waterTreatment.cartridgeChangeNotification, l
    /* 164 */ {Unsigned, 0, 65535, 0},               // serviceNumber.serviceTelephoneNumber, text
    /* 165 */ {Unsigned, 0, 65535, 0},               // serviceNumber.serviceTelephoneNumber (cont.), text
    /* 166 */ {Unsigned, 0, 65535, 0},               // serviceNumber.serviceTelephoneNumber (cont.), text
    /* 167 */ {Unsigned, 0, 65535, 0},               // serviceNumber.serviceTelephoneNumber (cont.), text
    /* 168 */ {Unsigned, 0, 65535, 0},               // serviceNumber.serviceTelephoneNumber (cont.), text
    /* 169 */ {Unsigned, 0, 65535, 0},               // serviceNumber.serviceTelephoneNumber (cont.), text
    /* 170 */ {Unsigned, 0, 65535, 0},               // serviceNumber.serviceTelephoneNumber (cont.), text
    /* 171 */ {Unsigned, 0, 65535, 0},               // serviceNumber.serviceTelephoneNumber (cont.), text
    /* 172 */ {Unsigned, 0, 65535, 0},               // serviceNumber.serviceTelephoneNumber (cont.), text
    /* 173 */ {Unsigned, 0, 65535, 0},               // serviceNumber.serviceTelephoneNumber (cont.), text
    /* 174 */ {Unsigned, 0, 600, 60},                // UNSPECIFIED.dehumidificationFlapOpenAfterDoorClosed, s
    /* 175 */ {Unsigned, 0, 3600, 300},              // UNSPECIFIED.drainPumpCoolingTriggerTime, s
    /* 176 */ {Unsigned, 2000, 10000, 6000},         // vaporCondensation.onTemp, 1/100 C
    /* 177 */ {Unsigned, 2000, 10000, 5000},         // vaporCondensation.offTemp, 1/100 C
    /* 178 */ {Unsigned, 0, 65535, 0},               // burner2.burnerAutomaticResetTimeHigh, s
    /* 179 */ {Unsigned, 0, 600, 5},                 // burner2.convSteamBurnerDelay, s
    /* 180 */ {Unsigned, 0, 600, 5},                 // burner2.convBurnersDelay, s
    /* 181 */ {Unsigned, 0, 127, 25},                // (no parameter)
    /* 182 */ {Unsigned, 0, 255, 245},               // (no parameter)
    /* 183 */ {Unsigned, 0, 127, 30},                // (no parameter)
    /* 184 */ {Unsigned, 0, 255, 248},               // (no parameter)
    /* 185 */ {Unsigned, 0, 65535, 0},               // (no parameter)
    /* 186 */ {Unsigned, 0, 65535, 0},               // (no parameter)
    /* 187 */ {Unsigned, 0, 65535, 0},               // (no parameter)
    /* 188 */ {Unsigned, 0, 1000, 100},              // cleaningParameters2.pumpTimeCoefficient, 1/100
    /* 189 */ {Unsigned, 0, 5000, 1000},             // cleaningParameters2.deltaTempForCircPumpError, 1/100 C
    /* 190 */ {Unsigned, 0, 65535, 0},               // (no parameter)
    /* 191 */ {Unsigned, 0, 65535, 0},               // (no parameter)
    /* 192 */ {Unsigned, 0, 65535, 0},               // (no parameter)
    /* 193 */ {Unsigned, 0, 65535, 0},               // (no parameter)
    /* 194 */ {Unsigned, 0, 65535, 0},               // (no parameter)
    /* 195 */ {Unsigned, 0, 65535, 0},               // (no parameter)
    /* 196 */ {Unsigned, 0, 65535, 0},               // (no parameter)
    /* 197 */ {Unsigned, 0, 65535, 0},               // (no parameter)
    /* 198 */ {Unsigned, 0, 3600, 300},              // ehParameters2.RunTimeAfterSwitchOff, s
    /* 199 */ {Unsigned, 0, 65535, 0},               // (no parameter)
    /* 200 */ {Unsigned, 0, 65535, 0},               // (no parameter)
    /* 201 */ {Unsigned, 0, 65535, 0},               // (no parameter)
    /* 202 */ {Unsigned, 0, 65535, 0},               // (no parameter)
    /* 203 */ {Unsigned, 2000, 30000, 10000},        // gsParameters.gsCavityOnTemp, 1/100 C
    /* 204 */ {Unsigned, 2000, 15000, 8000},         // gsParameters.gsBypassOnTemp, 1/100 C
    /* 205 */ {Unsigned, 0, 2000, 500},              // coolingFanParameters2.hystE, 1/100 C
    /* 206 */ {Unsigned, 2000, 10000, 4500},         // coolingFanParameters2.steamOnTemp, 1/100 C
    /* 207 */ {Unsigned, 2000, 10000, 4500},         // coolingFanParameters2.convOnTemp, 1/100 C
    /* 208 */ {Unsigned, 2000, 10000, 4500},         // coolingFanParameters2.combiOnTemp, 1/100 C
    /* 209 */ {Unsigned, 0, 10000, 3000},            // coolingFanParameters2.steamMinTemp, 1/100 C
    /* 210 */ {Unsigned, 0, 10000, 6000},            // coolingFanParameters2.steamMaxTemp, 1/100 C
    /* 211 */ {Unsigned, 0, 10000, 3000},            // coolingFanParameters2.convMinTemp, 1/100 C
    /* 212 */ {Unsigned, 0, 10000, 6000},            // coolingFanParameters2.convMaxTemp, 1/100 C
    /* 213 */ {Unsigned, 0, 10000, 3000},            // coolingFanParameters2.combiMinTemp, 1/100 C
    /* 214 */ {Unsigned, 0, 10000, 6000},            // coolingFanParameters2.combiMaxTemp, 1/100 C
    /* 215 */ {Unsigned, 0, 5000, 1000},             // UNSPECIFIED.preheatRethermTempTolerance, 1/100 C
    /* 216 */ {Unsigned, 0, 3, 0},                   // towerParameters.buzzerMode, mode
    /* 217 */ {Unsigned, 0, 3, 0},                   // towerParameters.lightMode, mode
    /* 218 */ {Unsigned, 0, 1000, 100},              // tcParameters.steamMultiplicationFactor, 1/100
    /* 219 */ {Unsigned, 0, 1000, 100},              // tcParameters.combiMultiplicationFactor, 1/100
    /* 220 */ {Unsigned, 0, 1000, 100},              // tcParameters.convMultiplicationFactor, 1/100
    /* 221 */ {Unsigned, 1, 1000, 10},               // tcParameters.steamIIRCompensationDivisor
    /* 222 */ {Unsigned, 1, 1000, 10},               // tcParameters.combiIIRCompensationDivisor
    /* 223 */ {Unsigned, 1, 1000, 10},               // tcParameters.convIIRCompensationDivisor
    /* 224 */ {Unsigned, 0, 65535, 0},               // (no parameter)
    /* 225 */ {Unsigned, 0, 65535, 0},               // (no parameter)
    /* 226 */ {Unsigned, 0, 65535, 0},               // (no parameter)
    /* 227 */ {Unsigned, 0, 65535, 0},               // (no parameter)
    /* 228 */ {Unsigned, 0, 65535, 0},               // (no parameter)
    /* 229 */ {Unsigned, 0, 600, 30},                // CBTimeBasedParameters.cbCoolFillSeconds, s
    /* 230 */ {Unsigned, 0, 600, 60},                // CBTimeBasedParameters.cbSectionAFillSeconds, s
    /* 231 */ {Unsigned, 0, 600, 60},                // CBTimeBasedParameters.cbSectionBFillSeconds, s
    /* 232 */ {Unsigned, 0, 30000, 4000},            // cdParameters.cooldownSafeCdMinValue, 1/100 C
    /* 233 */ {Unsigned, 0, 65535, 0},               // (no parameter)
    /* 234 */ {Unsigned, 0, 65535, 0},               // (no parameter)
    /* 235 */ {Unsigned, 0, 65535, 0},               // (no parameter)
    /* 236 */ {Unsigned, 0, 65535, 0},               // (no parameter)
    /* 237 */ {Unsigned, 0, 65535, 0},               // (no parameter)
    /* 238 */ {Unsigned, 0, 65535, 0},               // (no parameter)
    /* 239 */ {Unsigned, 0, 65535, 0},               // (no parameter)
};

constexpr ModbusTunableRegistersInfo::RegisterInfo noRegister = {Unsigned, 0, 0, 0};

} // namespace

const ModbusTunableRegistersInfo::RegisterInfo& ModbusTunableRegistersInfo::get(unsigned index)
{
    return index < static_cast<unsigned>(Count) ? registerTable[index] : noRegister;
}

bool ModbusTunableRegistersInfo::hasBoardLimits(unsigned index)
{
    // The rows named at the top of the table.
    return index == 0 || index == 1 || index == 6 || index == 7 || index == 14 || (index >= 26 && index <= 30)
        || index == 83 || index == 153 || index == 158 || (index >= 164 && index <= 173)
        || (index >= 181 && index <= 184);
}

int ModbusTunableRegistersInfo::toValue(Type type, quint16 bits)
{
    return type == Signed ? static_cast<int>(static_cast<qint16>(bits)) : static_cast<int>(bits);
}
