// How the fake board cooks: the simplest oven that fits the register map.
//
// - A cooking-step record written to 18-38 is taken only in operating mode 0
//   (register 17, as in force when the record was written: see
//   FakeOven::write for writes that take effect late); otherwise it is
//   logged as ignored.
// - Process types 1-6 and 14 start the step the record describes: state 3
//   (preheat) for stop type 6, 4 (cool-down) for stop type 8, else 5
//   (cooking). The remaining time (140-141, high word first) comes from the
//   record; a record for the running step with overwrite flag 0 keeps the
//   time that is running.
// - Process type 0 with stop type 0 stops (state 0); with any other stop
//   type it ends the running step (state 10). 16 written alone into 18 holds
//   the running step (state 1). Other process types are logged as ignored.
// - The clock: every simulated second, while a step heats or cools (states
//   3, 4, 5), the chamber (159, 1/100 K) moves towards the set-point by 2 K
//   and the core probe (269) towards the chamber by 0.2 K. Otherwise the
//   temperatures stay as they are (or as set), so an oven that does not
//   cook keeps the values tests give it.
// - A pre-step (states 3 and 4) counts its time once the chamber has reached
//   the set-point, then reports 7. A timed step counts down, a core-
//   temperature step waits until the probe reaches its target; then 7 while
//   steps remain (word 4: step number low byte, count high byte) and 10
//   after the last. An endless step (stop type 9) runs until the next record.
//   Unknown stop types count down like a timed step.
// - An open door (166 bit 1 clear) turns state 5 into 6 until it closes;
//   neither time nor targets count meanwhile.

#include "EventLog.h"
#include "FakeOven.h"

#include <algorithm>

namespace {

enum Register {
    OperatingMode = 17,
    CookingStep = 18, // 18-38
    CookingStepEnd = 38,
    CookingState = 139,
    CookingRemainingHigh = 140,
    CookingRemainingLow = 141,
    Chamber = 159,
    DigitalInputs1 = 166,
    CoreProbe = 269,
};

// Words of the cooking-step record.
enum RecordWord {
    ProcessTypeWord = 0,
    StopTypeWord = 1,
    SetPointWord = 2,
    CoreTargetWord = 3,
    StepWord = 4,
    TimeHighWord = 5,
    TimeLowWord = 6,
    OverwriteWord = 7,
    FanWord = 8,
    HumidityWord = 9,
};

enum State : quint16 {
    Idle = 0,
    Held = 1,
    Preheating = 3,
    CoolingDown = 4,
    Cooking = 5,
    DoorOpen = 6,
    StepDone = 7,
    Finished = 10,
};

enum StopType : quint16 {
    StopCtc = 1,
    StopCtcDeltaT = 2,
    StopCtcEco = 4,
    StopCtcEcoDeltaT = 5,
    StopPreheat = 6,
    StopCooldown = 8,
    StopEndless = 9,
};

constexpr quint16 ProcessStop = 0;
constexpr quint16 ProcessHold = 16;
constexpr quint16 ProcessSmoke = 14;
constexpr int KelvinOffset = 27315;
// Per simulated second, in 1/100 K.
constexpr int ChamberRate = 200;
constexpr int CoreRate = 20;
constexpr quint16 DoorClosedBit = 0x0002;

bool startsStep(quint16 processType)
{
    return (processType >= 1 && processType <= 6) || processType == ProcessSmoke;
}

bool isCtcStop(quint16 stopType)
{
    return stopType == StopCtc || stopType == StopCtcDeltaT || stopType == StopCtcEco || stopType == StopCtcEcoDeltaT;
}

int approach(int value, int target, int rate)
{
    return value < target ? std::min(value + rate, target) : std::max(value - rate, target);
}

QString celsius(int hundredths)
{
    return QStringLiteral("%1.%2 C").arg(hundredths / 100).arg(qAbs(hundredths % 100), 2, 10, QLatin1Char('0'));
}

} // namespace

bool FakeOven::startsCookingStep(int address, const QVector<quint16>& values)
{
    // Only a whole record is taken (see reactToCookingWrite).
    return address <= CookingStep && address + values.size() > CookingStepEnd
        && startsStep(values[CookingStep - address]);
}

int FakeOven::cookingState() const
{
    return m_bank[CookingState];
}

unsigned FakeOven::cookingRemainingTime() const
{
    return (unsigned(m_bank[CookingRemainingHigh]) << 16) | m_bank[CookingRemainingLow];
}

QString FakeOven::cookingSummary() const
{
    return QStringLiteral("state=%1 remaining=%2 step=%3/%4 process=%5 stop=%6 setpoint=%7 ctc=%8 chamber=%9 core=%10 "
                          "fan=%11 humidity=%12")
        .arg(cookingState())
        .arg(cookingRemainingTime())
        .arg(m_cookingRun.step)
        .arg(m_cookingRun.steps)
        .arg(m_cookingRun.processType)
        .arg(m_cookingRun.stopType)
        .arg(m_cookingRun.setPoint)
        .arg(m_cookingRun.coreTarget)
        .arg(int(m_bank[Chamber]) - KelvinOffset)
        .arg(int(m_bank[CoreProbe]) - KelvinOffset)
        .arg(m_cookingRun.fan)
        .arg(m_cookingRun.humidity);
}

void FakeOven::resetCooking()
{
    m_cookingRun = CookingRun();
    setCookingState(Idle);
    setCookingRemainingTime(0);
}

void FakeOven::setCookingState(quint16 state)
{
    m_bank[CookingState] = state;
}

void FakeOven::setCookingRemainingTime(unsigned seconds)
{
    m_bank[CookingRemainingHigh] = quint16(seconds >> 16);
    m_bank[CookingRemainingLow] = quint16(seconds & 0xFFFF);
}

bool FakeOven::isCookingStepRunning() const
{
    const quint16 state = m_bank[CookingState];
    return state == Held || state == Preheating || state == CoolingDown || state == Cooking || state == DoorOpen;
}

void FakeOven::reactToCookingWrite(int address, int count, quint16 operatingMode)
{
    if (address == CookingStep && count == 1 && m_bank[CookingStep] == ProcessHold)
        holdCookingStep();
    else if (address <= CookingStep && address + count > CookingStepEnd)
        takeCookingStep(operatingMode);
    // Other words written on their own (additional steam into 28) stay as
    // written.
}

void FakeOven::takeCookingStep(quint16 operatingMode)
{
    const quint16* record = m_bank.constData() + CookingStep;
    if (operatingMode != 0) {
        m_log.write(QStringLiteral("cooking step ignored: operating mode %1").arg(operatingMode));
        return;
    }
    const quint16 processType = record[ProcessTypeWord];
    const quint16 stopType = record[StopTypeWord];
    if (processType == ProcessStop) {
        if (stopType == 0) {
            resetCooking();
            m_log.write(QStringLiteral("cooking stopped"));
        } else {
            setCookingState(Finished);
            setCookingRemainingTime(0);
            m_log.write(QStringLiteral("cooking step ended (stop type %1)").arg(stopType));
        }
        return;
    }
    if (!startsStep(processType)) {
        m_log.write(QStringLiteral("cooking step ignored: process type %1").arg(processType));
        return;
    }

    CookingRun run;
    run.processType = processType;
    run.stopType = stopType;
    run.setPoint = record[SetPointWord];
    run.coreTarget = record[CoreTargetWord];
    run.step = record[StepWord] & 0xFF;
    run.steps = record[StepWord] >> 8;
    run.fan = record[FanWord];
    run.humidity = record[HumidityWord];
    const bool sameStep = isCookingStepRunning() && run.step == m_cookingRun.step;
    m_cookingRun = run;
    if (!sameStep || record[OverwriteWord] != 0)
        setCookingRemainingTime((unsigned(record[TimeHighWord]) << 16) | record[TimeLowWord]);
    setCookingState(stopType == StopPreheat ? Preheating : stopType == StopCooldown ? CoolingDown : Cooking);
    followDoor();
    m_log.write(QStringLiteral("cooking step %1/%2: process %3, stop %4, set-point %5, time %6 s")
                    .arg(run.step)
                    .arg(run.steps)
                    .arg(processType)
                    .arg(stopType)
                    .arg(celsius(run.setPoint))
                    .arg(cookingRemainingTime()));
}

void FakeOven::holdCookingStep()
{
    if (!isCookingStepRunning() || cookingState() == Held) {
        m_log.write(QStringLiteral("cooking hold ignored: no step running"));
        return;
    }
    setCookingState(Held);
    m_log.write(QStringLiteral("cooking step held"));
}

void FakeOven::followDoor()
{
    const bool open = (m_bank[DigitalInputs1] & DoorClosedBit) == 0;
    if (open && cookingState() == Cooking) {
        setCookingState(DoorOpen);
        m_log.write(QStringLiteral("door open: cooking paused"));
    } else if (!open && cookingState() == DoorOpen) {
        setCookingState(Cooking);
        m_log.write(QStringLiteral("door closed: cooking goes on"));
    }
}

void FakeOven::advance(int seconds)
{
    for (int i = 0; i < seconds; ++i)
        cookOneSecond();
    m_cleaning.advance(seconds);
    advanceService(seconds);
    if (m_clockListener)
        m_clockListener(seconds);
}

void FakeOven::moveTemperatures()
{
    const quint16 state = m_bank[CookingState];
    if (state != Preheating && state != CoolingDown && state != Cooking)
        return;
    const int chamber = approach(m_bank[Chamber], KelvinOffset + m_cookingRun.setPoint, ChamberRate);
    m_bank[Chamber] = quint16(chamber);
    m_bank[CoreProbe] = quint16(approach(m_bank[CoreProbe], chamber, CoreRate));
}

void FakeOven::cookOneSecond()
{
    moveTemperatures();
    followDoor();
    const int chamber = int(m_bank[Chamber]) - KelvinOffset;
    const int core = int(m_bank[CoreProbe]) - KelvinOffset;
    const unsigned remaining = cookingRemainingTime();

    switch (cookingState()) {
    case Preheating:
    case CoolingDown: {
        const bool reached = cookingState() == Preheating ? chamber >= m_cookingRun.setPoint
                                                           : chamber <= m_cookingRun.setPoint;
        if (!reached)
            break;
        if (remaining > 0)
            setCookingRemainingTime(remaining - 1);
        if (cookingRemainingTime() == 0) {
            setCookingState(StepDone);
            m_log.write(QStringLiteral("pre-step done"));
        }
        break;
    }
    case Cooking:
        if (m_cookingRun.stopType == StopEndless)
            break;
        if (isCtcStop(m_cookingRun.stopType)) {
            if (core >= m_cookingRun.coreTarget)
                endCookingStep();
            break;
        }
        if (remaining > 0)
            setCookingRemainingTime(remaining - 1);
        if (cookingRemainingTime() == 0)
            endCookingStep();
        break;
    default:
        break;
    }
}

void FakeOven::endCookingStep()
{
    const bool last = m_cookingRun.step >= m_cookingRun.steps;
    setCookingState(last ? Finished : StepDone);
    setCookingRemainingTime(0);
    m_log.write(last ? QStringLiteral("cooking finished") : QStringLiteral("cooking step %1 done").arg(m_cookingRun.step));
}
