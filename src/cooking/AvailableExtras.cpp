/*
 * Maps an algorithm number to a fixed row of flags and brings the object's current flags in line
 * with it. The rows are built once with makeRow and shared by all callers. setCookingExtras passes
 * a row through the single setters, and each setter hands its field and its signal to change. A
 * switch of algorithm therefore announces only the properties whose value differs.
 */
#include "cooking/AvailableExtras.h"

#include "cooking/CookingEnums.h"
#include "cooking/StoreIfChanged.h"

namespace {

// Takes the three flags that differ between the rows. Flags not touched here, such as cookAndHold,
// deltaT and lowTemperature, keep their default of false.
AvailableExtras::Extras makeRow(bool tormelo, bool nebrovar, bool eco)
{
    AvailableExtras::Extras row;
    row.tormelo = tormelo;
    row.nebrovar = nebrovar;
    row.ecoCooking = eco;
    // Every algorithm with a row offers these.
    row.greaseSeparation = true;
    row.phasedFan = true;
    row.programLock = true;
    row.reducedPower = true;
    return row;
}

// Sets a flag and announces it when it changed.
template <typename Signal>
void change(AvailableExtras* self, bool& field, bool value, Signal signal)
{
    // The value is stored before the signal goes out, so a slot that calls the getter already sees
    // the new one.
    if (storeIfChanged(field, value))
        emit (self->*signal)(value);
}

} // namespace

// Writes the fields directly and without signals, as nothing can be connected to the object yet.
// Flags not named here start as false.
AvailableExtras::AvailableExtras(QObject* parent)
    : QObject(parent)
{
    // Until the screen selects a row.
    m_extras.cookAndHold = true;
    m_extras.deltaT = true;
    m_extras.ecoCooking = true;
    m_extras.programLock = true;
}

const AvailableExtras::Extras& AvailableExtras::extrasForAlgo(int algo)
{
    // The rows are local statics, built on the first call and kept until the program ends, so the
    // returned references stay valid.
    static const Extras steam = makeRow(false, false, false);
    static const Extras combi = makeRow(false, true, true);
    static const Extras convection = makeRow(true, false, true);
    static const Extras retherm = makeRow(false, false, false);
    static const Extras none;
    switch (algo) {
    case CookingEnums::Steam:
        return steam;
    case CookingEnums::Combi:
        return combi;
    case CookingEnums::Convection:
        return convection;
    // These three share one row, which holds the same flags as the one for Steam.
    case CookingEnums::ALaCarte:
    case CookingEnums::Banquet:
    case CookingEnums::Plate:
        return retherm;
    // Smoke and unknown numbers end here and get a row with every flag false.
    default:
        return none;
    }
}

void AvailableExtras::setCookingExtras(const Extras& extras)
{
    // Each setter can emit at once, so a slot running during this sequence may see flags of the
    // new row next to some of the old one.
    setAutoStart(extras.autoStart);
    setTormelo(extras.tormelo);
    setCookAndHold(extras.cookAndHold);
    setVellicor(extras.vellicor);
    setNebrovar(extras.nebrovar);
    setDeltaT(extras.deltaT);
    setEcoCooking(extras.ecoCooking);
    setGreaseSeparation(extras.greaseSeparation);
    setLowTemperature(extras.lowTemperature);
    setMessageStep(extras.messageStep);
    setPhasedFan(extras.phasedFan);
    setProgramLock(extras.programLock);
    setReducedPower(extras.reducedPower);
    setNebrovar(extras.nebrovar);
}

void AvailableExtras::setAvailableExtrasForAlgo(int algo)
{
    // From the constructor's state, Steam turns cookAndHold, deltaT and ecoCooking off and
    // greaseSeparation, phasedFan and reducedPower on, which makes six signals; programLock is
    // already on and stays quiet.
    setCookingExtras(extrasForAlgo(algo));
}

// Each setter pairs one field with its own signal. A new flag needs such a setter and also a line
// in setCookingExtras, or selecting an algorithm would leave it unchanged.
void AvailableExtras::setAutoStart(bool on) { change(this, m_extras.autoStart, on, &AvailableExtras::autoStartChanged); }
void AvailableExtras::setTormelo(bool on) { change(this, m_extras.tormelo, on, &AvailableExtras::tormeloChanged); }
void AvailableExtras::setCookAndHold(bool on) { change(this, m_extras.cookAndHold, on, &AvailableExtras::cookAndHoldChanged); }
void AvailableExtras::setVellicor(bool on) { change(this, m_extras.vellicor, on, &AvailableExtras::vellicorChanged); }
void AvailableExtras::setDeltaT(bool on) { change(this, m_extras.deltaT, on, &AvailableExtras::deltaTChanged); }
void AvailableExtras::setEcoCooking(bool on) { change(this, m_extras.ecoCooking, on, &AvailableExtras::ecoCookingChanged); }
void AvailableExtras::setGreaseSeparation(bool on)
{
    change(this, m_extras.greaseSeparation, on, &AvailableExtras::greaseSeparationChanged);
}
void AvailableExtras::setLowTemperature(bool on)
{
    change(this, m_extras.lowTemperature, on, &AvailableExtras::lowTemperatureChanged);
}
void AvailableExtras::setMessageStep(bool on) { change(this, m_extras.messageStep, on, &AvailableExtras::messageStepChanged); }
void AvailableExtras::setPhasedFan(bool on) { change(this, m_extras.phasedFan, on, &AvailableExtras::phasedFanChanged); }
void AvailableExtras::setProgramLock(bool on) { change(this, m_extras.programLock, on, &AvailableExtras::programLockChanged); }
void AvailableExtras::setReducedPower(bool on) { change(this, m_extras.reducedPower, on, &AvailableExtras::reducedPowerChanged); }
void AvailableExtras::setNebrovar(bool on) { change(this, m_extras.nebrovar, on, &AvailableExtras::nebrovarChanged); }
