#pragma once

// A preparation of a given algorithm and temperature, held for a given time,
// as the quick-start screens set it up.

#include "cooking/PreparePolicy.h"

class ManualPreparePolicy : public PreparePolicy
{
public:
    // Algorithm as Step::Algo numbers it, temperature in 1/100 C, holding
    // time in seconds.
    ManualPreparePolicy(int algo, int temperature, int holdingTime);

    QSharedPointer<Step> getPrepareStep() const override;

    void setAlgo(int algo) { m_algo = algo; }
    void setTemperature(int temperature) { m_temperature = temperature; }
    void setHoldingTime(int seconds) { m_holdingTime = seconds; }
    int getTemperature() const { return m_temperature; }

private:
    int m_algo;
    int m_temperature;
    int m_holdingTime;
};
