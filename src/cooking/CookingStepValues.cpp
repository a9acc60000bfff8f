/*
 * Holds the editable values of one cooking step and translates between them and a Step. Loading
 * spreads a step over the setters, each of which signals its own change, so listeners can see a
 * half-loaded mix until the load returns. Writing back goes through updateStep, which the
 * createStep variants share. Hot smoking is the main difference between the two forms: here it is
 * a display algorithm of its own, while the step keeps the plain algorithm plus an extra.
 */
#include "cooking/CookingStepValues.h"

#include "cooking/SetExtras.h"
#include "cooking/StepLimits.h"
#include "cooking/StoreIfChanged.h"

namespace {

// The display algorithm of a step carrying the hot-smoker extra.
int hotSmokeDisplayAlgo(int algo)
{
    switch (algo) {
    case CookingEnums::Steam:
        return CookingEnums::HotSmokeSteam;
    case CookingEnums::Combi:
        return CookingEnums::HotSmokeCombi;
    case CookingEnums::Convection:
        return CookingEnums::HotSmokeConvection;
    default:
        // No display algorithm exists for it: shown as it is, with the flag.
        return algo;
    }
}

} // namespace

CookingStepValues::CookingStepValues(QObject* parent)
    : QObject(parent)
{
}

bool CookingStepValues::isExtraAlgoSelected() const
{
    // Any level other than 0 counts. Cook-and-hold, Delta-T and low temperature are the three
    // extras that matter here; the rest do not.
    return m_extraCookAndHold != 0 || m_extraDeltaT != 0 || m_extraLowTemperature != 0;
}

// Takes the enum but stores and signals an int, which can hold the hot-smoke display algorithms as
// well.
void CookingStepValues::setAlgo(CookingEnums::Algo algo)
{
    if (storeIfChanged(m_algo, int(algo)))
        emit algoChanged(m_algo);
}

void CookingStepValues::setCtc(int ctc)
{
    if (!storeIfChanged(m_ctc, ctc))
        return;
    emit ctcChanged(m_ctc);
    // The time setter does the same, so a load that changes both the time and the target announces
    // isCtc twice.
    setIsCtc();
}

void CookingStepValues::setEndless(bool endless)
{
    if (storeIfChanged(m_endless, endless))
        emit endlessChanged(m_endless);
}

void CookingStepValues::setFanSpeed(int fanSpeed)
{
    if (storeIfChanged(m_fanSpeed, fanSpeed))
        emit fanSpeedChanged(m_fanSpeed);
}

void CookingStepValues::setTemperature(int temperature)
{
    if (storeIfChanged(m_temperature, temperature))
        emit temperatureChanged(m_temperature);
}

void CookingStepValues::setTime(int time)
{
    if (!storeIfChanged(m_time, time))
        return;
    emit timeChanged(m_time);
    setIsCtc();
}

void CookingStepValues::setExtraTormelo(int level)
{
    if (storeIfChanged(m_extraTormelo, level))
        emit extraTormeloChanged(m_extraTormelo);
}

void CookingStepValues::setExtraClimateLevel(int level)
{
    if (storeIfChanged(m_extraClimateLevel, level))
        emit extraClimateLevelChanged(m_extraClimateLevel);
}

void CookingStepValues::setExtraCookAndHold(int level)
{
    if (!storeIfChanged(m_extraCookAndHold, level))
        return;
    emit extraCookAndHoldChanged(m_extraCookAndHold);
    // Sent on each level change, even if the answer stays the same: going from level 1 to 2 leaves
    // isExtraAlgoSelected true. The Delta-T and low-temperature setters work the same way, because
    // the answer depends on all three levels.
    emit extraAlgoSelectedChanged();
}

void CookingStepValues::setExtraDeltaT(int level)
{
    if (!storeIfChanged(m_extraDeltaT, level))
        return;
    emit extraDeltaTChanged(m_extraDeltaT);
    emit extraAlgoSelectedChanged();
}

void CookingStepValues::setExtraECO(bool on)
{
    if (storeIfChanged(m_extraECO, on))
        emit extraECOChanged(m_extraECO);
}

void CookingStepValues::setExtraGreaseSeparation(bool on)
{
    if (storeIfChanged(m_extraGreaseSeparation, on))
        emit extraGreaseSeparationChanged(m_extraGreaseSeparation);
}

void CookingStepValues::setExtraLowTemperature(int level)
{
    if (!storeIfChanged(m_extraLowTemperature, level))
        return;
    emit extraLowTemperatureChanged(m_extraLowTemperature);
    emit extraAlgoSelectedChanged();
}

void CookingStepValues::setExtraPhasedFan(bool on)
{
    if (storeIfChanged(m_extraPhasedFan, on))
        emit extraPhasedFanChanged(m_extraPhasedFan);
}

void CookingStepValues::setExtraProgramLock(bool on)
{
    if (storeIfChanged(m_extraProgramLock, on))
        emit extraProgramLockChanged(m_extraProgramLock);
}

void CookingStepValues::setExtraRedPower(bool on)
{
    if (storeIfChanged(m_extraRedPower, on))
        emit extraRedPowerChanged(m_extraRedPower);
}

void CookingStepValues::setExtraMessageText(const QString& text)
{
    if (storeIfChanged(m_extraMessageText, text))
        emit extraMessageTextChanged(m_extraMessageText);
}

void CookingStepValues::setExtraAutoStart(bool on)
{
    if (storeIfChanged(m_extraAutoStart, on))
        emit extraAutoStartChanged(m_extraAutoStart);
}

void CookingStepValues::setExtraHotSmoker(bool on)
{
    if (storeIfChanged(m_extraHotSmoker, on))
        emit extraHotSmokerChanged(m_extraHotSmoker);
}

void CookingStepValues::setPosition(int position)
{
    if (storeIfChanged(m_position, position))
        emit positionChanged(m_position);
}

void CookingStepValues::setNextStepAvailable(bool available)
{
    // Stored without a signal, so a listener is not told of the change.
    m_nextStepAvailable = available;
}

// Stores nothing despite its name; it just tells listeners to read isCtc again.
void CookingStepValues::setIsCtc()
{
    emit isCtcChanged();
}

// Fills the values from a step. Endless, position, next-step availability, phased fan, message
// text and auto start are not touched and keep what they held before.
void CookingStepValues::loadFromStep(const Step& step)
{
    const Step::Extras& extras = step.getExtrasDetails();
    const bool hotSmoker = extras.isHotSmoker();

    // A Steam step with the hot-smoker extra is shown as HotSmokeSteam, and updateStep turns that
    // back into Steam plus the extra. The two mappings must stay in step: a new hot-smoke
    // algorithm needs a case in both.
    setAlgo(static_cast<CookingEnums::Algo>(hotSmoker ? hotSmokeDisplayAlgo(step.getAlgo()) : step.getAlgo()));
    setTemperature(step.getTemperature());
    setTime(step.getTime());
    setCtc(step.getCTC());
    // A fan or feature level no screen offers (from a cookbook file) shows
    // as the board will get it; the temperatures are the validator's.
    const int fan = step.getFanSpeed();
    // A fan speed of 0 is kept as it is and bypasses the clamp, so it cannot be moved to the
    // nearest speed of the range.
    setFanSpeed(fan == 0 ? 0 : StepLimits::Fan.clamp(fan));
    setExtraECO(extras.isEco());
    setExtraGreaseSeparation(extras.isGreaseSeparation());
    setExtraProgramLock(extras.isProgramLock());
    setExtraRedPower(extras.isReducedPower());
    // The step calls this value added moisture, and the climate level below humidification;
    // updateStep uses the same pairs in reverse.
    setExtraTormelo(StepLimits::Level.clamp(step.getAddMoisture()));
    setExtraClimateLevel(StepLimits::Level.clamp(step.getHumidificationSettings()));
    setExtraCookAndHold(extras.getCookAndHoldLevel());
    setExtraDeltaT(extras.getDeltaTLevel());
    setExtraLowTemperature(extras.getLowTemperatureLevel());
    setExtraHotSmoker(hotSmoker);
}

// Copies a set of extras over the current ones. Climate level, fan speed and hot smoker are not
// part of it and stay unchanged.
void CookingStepValues::setExtras(const SetExtras& extras)
{
    setExtraTormelo(extras.getTormelo());
    setExtraECO(extras.getEcoCooking());
    setExtraGreaseSeparation(extras.getGreaseSeparation());
    setExtraProgramLock(extras.getProgramLock());
    setExtraRedPower(extras.getReducedPower());
    setExtraCookAndHold(extras.getCookAndHold());
    setExtraLowTemperature(extras.getLowTemperature());
    setExtraDeltaT(extras.getDeltaT());
}

void CookingStepValues::updateStep(Step& step) const
{
    // May be a hot-smoke display algorithm at this point; the switch below replaces it with the
    // plain one before the method returns.
    step.setAlgo(m_algo);
    step.setTemperature(m_temperature);
    // A target clears the step's time; the time set next comes back.
    step.setCTC(m_ctc);
    step.setTime(m_time);
    step.setHumidificationSettings(m_extraClimateLevel);
    step.setFanSpeed(m_fanSpeed);
    step.setAddMoisture(m_extraTormelo);

    // Built afresh rather than from the step's current extras, so an extra that is not copied here
    // does not carry over from the step.
    Step::Extras extras;
    extras.setEco(m_extraECO);
    extras.setGreaseSeparation(m_extraGreaseSeparation);
    extras.setProgramLock(m_extraProgramLock);
    extras.setReducedPower(m_extraRedPower);
    extras.setCookAndHoldLevel(m_extraCookAndHold);
    extras.setDeltaTLevel(m_extraDeltaT);
    extras.setLowTemperatureLevel(m_extraLowTemperature);

    // The hot-smoker extra is derived from the display algorithm: HotSmokeCombi is written as
    // Combi with the extra set. Other algorithms were already stored as they are.
    switch (m_algo) {
    case CookingEnums::HotSmokeSteam:
        step.setAlgo(CookingEnums::Steam);
        extras.setHotSmoker(true);
        break;
    case CookingEnums::HotSmokeCombi:
        step.setAlgo(CookingEnums::Combi);
        extras.setHotSmoker(true);
        break;
    case CookingEnums::HotSmokeConvection:
        step.setAlgo(CookingEnums::Convection);
        extras.setHotSmoker(true);
        break;
    default:
        break;
    }
    step.setExtras(extras);
}

// Same work as updateStep, so the step passed in may be a fresh one or one already in use.
void CookingStepValues::createStep(Step& step) const
{
    updateStep(step);
}

// Returns a new step in a shared pointer. It is a snapshot: later changes to these values do not
// reach it.
QSharedPointer<Step> CookingStepValues::createStep() const
{
    auto step = QSharedPointer<Step>::create();
    createStep(*step);
    return step;
}

// Packs the extras into one int through the conversion that Step::Extras provides, so the bit
// layout is defined there and not here. Unlike updateStep, it takes the hot-smoker flag from the
// stored value and not from the algorithm.
int CookingStepValues::getExtraFlags() const
{
    Step::Extras extras;
    extras.setCookAndHoldLevel(m_extraCookAndHold);
    extras.setDeltaTLevel(m_extraDeltaT);
    extras.setEco(m_extraECO);
    extras.setGreaseSeparation(m_extraGreaseSeparation);
    extras.setLowTemperatureLevel(m_extraLowTemperature);
    extras.setProgramLock(m_extraProgramLock);
    extras.setReducedPower(m_extraRedPower);
    extras.setHotSmoker(m_extraHotSmoker);
    return extras;
}
