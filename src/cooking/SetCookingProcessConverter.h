#pragma once

// Turns one recipe step into the control board's cooking-step record, and
// the first step of a recipe into a preheat or cool-down before it.

#include "sib/SibAdapter.h"

class Step;

class SetCookingProcessConverter
{
public:
    // Process types of the board's cooking-step record.
    enum ProcessType : unsigned short {
        ProcessSteam = 1,
        ProcessCombi = 2,
        ProcessConvection = 3,
        ProcessPlate = 4,
        ProcessBanquet = 5,
        ProcessALaCarte = 6,
        ProcessSmoke = 14
    };
    // How the board ends a step.
    enum StopType : unsigned short {
        StopTime = 0,
        StopCtc = 1,
        StopCtcDeltaT = 2,
        StopTimeEco = 3,
        StopCtcEco = 4,
        StopCtcEcoDeltaT = 5,
        StopPreheat = 6,
        StopCooldown = 8,
        StopEndless = 9
    };

    SetCookingProcessConverter() = default;

    // Fills a freshly constructed record; stepIndex counts from 0.
    void convert(SibAdapter::CookingProcess& record, const Step& step, int stepIndex, int numberOfSteps,
                 bool overwriteTime) const;
    void convertPreheat(SibAdapter::CookingProcess& record, const Step& step, int stepIndex, int numberOfSteps,
                        bool overwriteTime) const;
    void convertCooldown(SibAdapter::CookingProcess& record, const Step& step, int stepIndex, int numberOfSteps,
                         bool overwriteTime, bool safeCooldown) const;
};
