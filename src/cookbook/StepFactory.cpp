/*
 * Turns an algorithm number into a step with usable starting values. createStep picks the create
 * method for the number, most of these go through createDefault, and that fills the new step with
 * loadDefaultParameters. The create methods and the loading are virtual, so a subclass that
 * overrides one of them also changes what createStep returns. The only state is the fan flag,
 * fixed at construction.
 */
#include "cookbook/StepFactory.h"

#include "cooking/CookingEnums.h"

StepFactory::StepFactory(bool reducedFanDefault)
    : m_reducedFanDefault(reducedFanDefault)
{
}

StepFactory::~StepFactory() = default;

// Overwrites temperature, end condition, fan speed and extras of an existing step and leaves its
// id, humidity, moisture and message as they are.
void StepFactory::loadDefaultParameters(Step& step)
{
    const int fan = m_reducedFanDefault ? 3 : 4;
    // Times are in seconds, so the 1500 for Steam is 25 minutes. The core target is set to 0 so
    // that a step reused from a core-temperature setting ends by time.
    auto timed = [&](int temperature, int time) {
        step.setTemperature(temperature);
        step.setCTC(0);
        step.setTime(time);
        step.setFanSpeed(fan);
    };
    switch (step.getAlgo()) {
    case CookingEnums::Steam: timed(10000, 1500); break;
    case CookingEnums::Combi: timed(15000, 4200); break;
    case CookingEnums::Convection: timed(17000, 1800); break;
    case CookingEnums::ALaCarte: timed(13000, 300); break;
    case CookingEnums::Banquet: timed(14000, 1200); break;
    case CookingEnums::Plate: timed(13500, 480); break;
    case CookingEnums::Smoke:
        step.setTemperature(4000);
        step.setTime(3600);
        step.setCTC(0);
        step.setFanSpeed(fan);
        break;
    // A step with another algorithm keeps its values, apart from the extras reset below.
    default:
        break;
    }
    // The stored word becomes 0, but getExtras then returns 1 because of the Always bit.
    step.setExtras(0);
}

QSharedPointer<Step> StepFactory::createStep(Step::Algo algo)
{
    switch (algo) {
    case CookingEnums::Steam: return createSteam();
    case CookingEnums::Combi: return createCombi();
    case CookingEnums::Convection: return createConvection();
    case CookingEnums::ALaCarte: return createRetherm1();
    case CookingEnums::Banquet: return createRetherm2();
    case CookingEnums::Plate: return createRetherm3();
    case CookingEnums::Smoke: return createSmoker();
    // Gets no defaults: temperature, time, core target and fan speed stay 0.
    case CookingEnums::SmokeModeSelection: return QSharedPointer<Step>::create(algo);
    // Unknown numbers give a stop step, so callers get a step for every number.
    default: return createStopStep();
    }
}

QSharedPointer<Step> StepFactory::createStopStep()
{
    auto step = QSharedPointer<Step>::create(-1);
    step->setTemperature(2000);
    // The non-zero target makes the stop step core-temperature based, not endless.
    step->setCTC(2000);
    step->setTime(0);
    // Fixed at 4, whatever the reduced fan flag says.
    step->setFanSpeed(4);
    step->setExtras(0);
    return step;
}

QSharedPointer<Step> StepFactory::createDefault(int algo)
{
    auto step = QSharedPointer<Step>::create(algo);
    loadDefaultParameters(*step);
    return step;
}

QSharedPointer<Step> StepFactory::createSteam() { return createDefault(CookingEnums::Steam); }
QSharedPointer<Step> StepFactory::createCombi() { return createDefault(CookingEnums::Combi); }
QSharedPointer<Step> StepFactory::createConvection() { return createDefault(CookingEnums::Convection); }
QSharedPointer<Step> StepFactory::createSmoker() { return createDefault(CookingEnums::Smoke); }
// Retherm 1, 2 and 3 correspond to ALaCarte, Banquet and Plate.
QSharedPointer<Step> StepFactory::createRetherm1() { return createDefault(CookingEnums::ALaCarte); }
QSharedPointer<Step> StepFactory::createRetherm2() { return createDefault(CookingEnums::Banquet); }
QSharedPointer<Step> StepFactory::createRetherm3() { return createDefault(CookingEnums::Plate); }
