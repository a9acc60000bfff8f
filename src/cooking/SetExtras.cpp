/*
 * Keeps the extras consistent through setters that call one another. Each one stops when its value
 * is unchanged, which ends the chains: with cookAndHold at 1, setDeltaT(1) calls
 * setCookAndHold(0), which stores and announces 0 but clears nothing further. loadFromExtraFlags()
 * uses the same setters, so loading a step also emits signals and applies the exclusions.
 */
#include "cooking/SetExtras.h"

#include "cookbook/Step.h"
#include "cooking/CookingEnums.h"
#include "cooking/StoreIfChanged.h"

SetExtras::SetExtras(QObject* parent)
    : QObject(parent)
{
}

// Each setter announces its own change first, then clears what the new
// value excludes, through the other setters so their rules follow.

void SetExtras::setTormelo(int level)
{
    if (!storeIfChanged(m_tormelo, level))
        return;
    // A slot run by this signal can still read the old cookAndHold level, which is cleared only
    // afterwards.
    emit tormeloChanged(m_tormelo);
    if (level >= 1)
        setCookAndHold(0);
}

void SetExtras::setVellicor(int level)
{
    if (storeIfChanged(m_vellicor, level))
        emit vellcorChanged(m_vellicor);
}

void SetExtras::setEcoCooking(bool on)
{
    if (!storeIfChanged(m_ecoCooking, on))
        return;
    emit ecoCookingChanged(m_ecoCooking);
    // Only switching on clears other extras; switching off brings none of them back.
    if (on) {
        setDeltaT(0);
        setCookAndHold(0);
        setLowTemperature(0);
    }
}

void SetExtras::setGreaseSeparation(bool on)
{
    if (storeIfChanged(m_greaseSeparation, on))
        emit greaseSeparationChanged(m_greaseSeparation);
}

void SetExtras::setNebrovar(int level)
{
    if (storeIfChanged(m_nebrovar, level))
        emit nebrovarChanged(m_nebrovar);
}

void SetExtras::setMessageStep(bool on)
{
    if (!storeIfChanged(m_messageStep, on))
        return;
    emit messageStepChanged(m_messageStep);
    // A message step carries no other extras, so a new extra needs its own line here to be cleared
    // as well.
    if (on) {
        setTormelo(0);
        setCookAndHold(0);
        setVellicor(0);
        setDeltaT(0);
        setEcoCooking(false);
        setGreaseSeparation(false);
        setNebrovar(0);
        setLowTemperature(0);
        setProgramLock(false);
        setReducedPower(false);
        setHotSmoker(false);
    }
}

void SetExtras::setProgramLock(bool on)
{
    if (storeIfChanged(m_programLock, on))
        emit programLockChanged(m_programLock);
}

void SetExtras::setReducedPower(bool on)
{
    if (storeIfChanged(m_reducedPower, on))
        emit reducedPowerChanged(m_reducedPower);
}

void SetExtras::setCookAndHold(int level)
{
    if (!storeIfChanged(m_cookAndHold, level))
        return;
    emit cookAndHoldChanged(m_cookAndHold);
    if (level >= 1) {
        setDeltaT(0);
        setLowTemperature(0);
        setTormelo(0);
    }
}

void SetExtras::setLowTemperature(int level)
{
    if (!storeIfChanged(m_lowTemperature, level))
        return;
    emit lowTemperatureChanged(m_lowTemperature);
    // Any level but 0 counts as on here, whereas setTormelo() and setCookAndHold() ask for 1 or
    // more.
    if (level != 0) {
        setDeltaT(0);
        setCookAndHold(0);
        setEcoCooking(false);
    }
}

void SetExtras::setDeltaT(int level)
{
    if (!storeIfChanged(m_deltaT, level))
        return;
    emit deltaTChanged(m_deltaT);
    if (level != 0) {
        setCookAndHold(0);
        setLowTemperature(0);
    }
}

void SetExtras::setHotSmoker(bool on)
{
    if (storeIfChanged(m_hotSmoker, on))
        emit hotSmokerChanged(m_hotSmoker);
}

void SetExtras::loadFromExtraFlags(const Step& step)
{
    const Step::Extras extras(step.getExtras());
    const int algo = step.getAlgo();
    // The order matters when a step holds extras that exclude each other, because the later setter
    // wins: with both cookAndHold and lowTemperature at 1, only lowTemperature remains.
    setTormelo(step.getAddMoisture());
    setCookAndHold(extras.getCookAndHoldLevel());
    // The step has one humidification value whose meaning depends on the algorithm: vellicor for
    // Convection, nebrovar for Combi. The other is set to 0 so that no level from a previously
    // loaded step remains.
    setVellicor(algo == CookingEnums::Convection ? step.getHumidificationSettings() : 0);
    setNebrovar(algo == CookingEnums::Combi ? step.getHumidificationSettings() : 0);
    setDeltaT(extras.getDeltaTLevel());
    setEcoCooking(extras.isEco());
    setGreaseSeparation(extras.isGreaseSeparation());
    setLowTemperature(extras.getLowTemperatureLevel());
    setMessageStep(step.isMessageStep());
    setProgramLock(extras.isProgramLock());
    setReducedPower(extras.isReducedPower());
    setHotSmoker(extras.isHotSmoker());
}
