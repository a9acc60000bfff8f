#pragma once

// Creates steps filled with the default values of their algorithm, and the
// stop step. The flag picks the default fan speed of the oven line.

#include "cookbook/Step.h"

#include <QSharedPointer>

class StepFactory
{
public:
    // True for ovens that use fan speed 3 by default (the compact and
    // Brevante lines), false for fan speed 4.
    explicit StepFactory(bool reducedFanDefault);
    virtual ~StepFactory();

    virtual void loadDefaultParameters(Step& step);
    virtual QSharedPointer<Step> createStep(Step::Algo algo);
    virtual QSharedPointer<Step> createStopStep();
    virtual QSharedPointer<Step> createSteam();
    virtual QSharedPointer<Step> createCombi();
    virtual QSharedPointer<Step> createConvection();
    virtual QSharedPointer<Step> createSmoker();
    virtual QSharedPointer<Step> createRetherm1();
    virtual QSharedPointer<Step> createRetherm2();
    virtual QSharedPointer<Step> createRetherm3();

private:
    QSharedPointer<Step> createDefault(int algo);

    bool m_reducedFanDefault;
};
