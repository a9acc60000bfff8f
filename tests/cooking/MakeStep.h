#pragma once

// A step from its plain values, for the table tests. The core target is set
// before the time, so a step can carry both.

#include "cookbook/Step.h"

inline Step makeStep(int algo, int temperature, int time, int ctc, int fan, int humidification, int addMoisture,
                     int extras)
{
    Step step(algo);
    step.setTemperature(temperature);
    step.setCTC(ctc);
    step.setTime(time);
    step.setFanSpeed(fan);
    step.setHumidificationSettings(humidification);
    step.setAddMoisture(addMoisture);
    step.setExtras(extras);
    return step;
}
