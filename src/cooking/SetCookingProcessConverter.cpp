#include "cooking/SetCookingProcessConverter.h"

#include "cookbook/Step.h"
#include "cooking/CookingEnums.h"
#include "cooking/StepLimits.h"

#include <algorithm>

namespace {

using Record = SibAdapter::CookingProcess;

// A set-point as the board's unsigned word. Values outside the word would
// wrap (-1 to 655.35 C, 655.36 C to 0 C), so they saturate instead; the
// record then clamps them into the board's range. (A step of a cooking mode
// is already inside its mode's range.)
unsigned short setPointWord(int hundredthsCelsius)
{
    return static_cast<unsigned short>(std::clamp(hundredthsCelsius, 0, 0xFFFF));
}

void setFeatures(Record& record, unsigned short processType, int nebrovar, int tormelo, int vellicor)
{
    record.setProcessType(static_cast<Record::ProcessType>(processType));
    record.setNebrovar(nebrovar);
    record.setTormelo(tormelo);
    record.setVellicor(vellicor);
    record.setTormeloTimes(0, 0);
}

} // namespace

void SetCookingProcessConverter::convert(SibAdapter::CookingProcess& record, const Step& given, int stepIndex,
                                         int numberOfSteps, bool overwriteTime) const
{
    // A cookbook file or an older program may hold values no screen offers;
    // the board gets each inside its range.
    Step step(given);
    StepLimits::clamp(step);
    const Step::Extras& extras = step.getExtrasDetails();

    record.setTime(static_cast<unsigned int>(step.getTime()));
    record.setOverwriteTime(overwriteTime);
    record.setTemperature(setPointWord(step.getTemperature()));
    record.setCtc(setPointWord(step.getCTC()));
    record.setNumberOfSteps(numberOfSteps);
    record.setStepIndex(stepIndex + 1);
    // The fan never stands still during a step.
    const int fan = step.getFanSpeed();
    record.setFanSpeed(fan == 0 ? 1 : fan);
    record.setReducedPower(extras.isReducedPower());
    record.setGreaseSeparation(extras.isGreaseSeparation());
    record.setProgramLock(extras.isProgramLock());
    record.setHotSmoker(extras.isHotSmoker());

    const int humidification = step.getHumidificationSettings();
    switch (step.getAlgo()) {
    case CookingEnums::Steam:
        setFeatures(record, ProcessSteam, 0, 0, 0);
        break;
    case CookingEnums::Combi:
        // The crisping word stays as constructed.
        record.setProcessType(static_cast<Record::ProcessType>(ProcessCombi));
        record.setNebrovar(humidification);
        record.setTormelo(0);
        record.setTormeloTimes(0, 0);
        break;
    case CookingEnums::Convection:
        // The humidity word stays as constructed.
        record.setProcessType(static_cast<Record::ProcessType>(ProcessConvection));
        record.setTormelo(step.getAddMoisture());
        record.setVellicor(humidification);
        record.setTormeloTimes(0, 0);
        break;
    // The board numbers the three retherm programmes the other way round.
    case CookingEnums::ALaCarte:
        setFeatures(record, ProcessALaCarte, 0, 0, 0);
        break;
    case CookingEnums::Banquet:
        setFeatures(record, ProcessBanquet, 0, 0, 0);
        break;
    case CookingEnums::Plate:
        setFeatures(record, ProcessPlate, 0, 0, 0);
        break;
    case CookingEnums::Smoke:
        setFeatures(record, ProcessSmoke, 0, 0, 0);
        break;
    default:
        break;
    }

    // How the step ends is the given step's: a clamped time of 0 does not
    // make it endless.
    StopType stop = StopTime;
    if (given.isEndless())
        stop = StopEndless;
    else if (given.isCtcBased())
        stop = extras.isEco() ? (extras.isDeltaT() ? StopCtcEcoDeltaT : StopCtcEco)
                              : (extras.isDeltaT() ? StopCtcDeltaT : StopCtc);
    else if (given.isTimeBased())
        stop = extras.isEco() ? StopTimeEco : StopTime;
    record.setStopType(static_cast<Record::StopType>(stop));
}

void SetCookingProcessConverter::convertPreheat(SibAdapter::CookingProcess& record, const Step& step, int stepIndex,
                                                int numberOfSteps, bool overwriteTime) const
{
    convert(record, step, stepIndex, numberOfSteps, overwriteTime);
    record.setStopType(static_cast<Record::StopType>(StopPreheat));
}

void SetCookingProcessConverter::convertCooldown(SibAdapter::CookingProcess& record, const Step& step, int stepIndex,
                                                 int numberOfSteps, bool overwriteTime, bool safeCooldown) const
{
    convert(record, step, stepIndex, numberOfSteps, overwriteTime);
    record.setStopType(static_cast<Record::StopType>(StopCooldown));
    if (safeCooldown)
        record.setSafeCooldown(true);
}
