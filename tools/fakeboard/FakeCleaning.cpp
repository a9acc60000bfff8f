/*
 * Plays the cleaning process as a state machine whose state and remaining seconds live in the
 * shared register bank. stepWritten() acts on the step record already stored there, and advance()
 * counts the time down. A step whose time is up ends only once noteRead() has seen its state being
 * read, so a big jump in time can't hide the running state from the reader.
 */
#include "FakeCleaning.h"

#include "EventLog.h"

namespace {

enum Register {
    StepRecord = 39,
    StepIndexWord = 40, // low byte step index, high byte last step index
    StepDuration = 41,
    StateRegister = 142,
    RemainingRegister = 143,
    BoilerFlush = 242,
};

enum ProcessWord : quint16 { Run = 0, Stop = 2, Prime = 3, AddFlasks = 7, AddCare = 8, ServiceCancel = 13, Cancel = 14 };

} // namespace

FakeCleaning::FakeCleaning(QVector<quint16>& bank, EventLog& log)
    : m_bank(bank)
    , m_log(log)
{
}

// Leaves m_ignoring alone, so a board told to ignore cleaning records still does so after a reset.
void FakeCleaning::reset()
{
    m_bank[StateRegister] = Idle;
    m_bank[RemainingRegister] = 0;
    m_lastStep = false;
    m_due = false;
    m_seen = false;
}

FakeCleaning::State FakeCleaning::state() const
{
    return FakeCleaning::State(m_bank[StateRegister]);
}

int FakeCleaning::remainingTime() const
{
    return m_bank[RemainingRegister];
}

void FakeCleaning::setState(State state)
{
    m_bank[StateRegister] = state;
    // Each state entered has to be read anew before it counts as seen.
    m_seen = false;
}

void FakeCleaning::stepWritten()
{
    const quint16 process = m_bank[StepRecord];
    const quint16 indexes = m_bank[StepIndexWord];
    // With 0x0503 this is step 3 of a process whose last index is 5; 0x0505 would be its last
    // step.
    const int index = indexes & 0xFF;
    const int last = indexes >> 8;
    if (m_ignoring) {
        m_log.write(QStringLiteral("cleaning: process word %1 taken and ignored").arg(process));
        return;
    }
    switch (process) {
    case Run:
    case Prime:
        m_lastStep = index == last;
        m_due = false;
        m_bank[RemainingRegister] = m_bank[StepDuration];
        setState(Running);
        m_log.write(QStringLiteral("cleaning: %1 step %2 of %3, %4 s")
                        .arg(process == Prime ? QStringLiteral("prime") : QStringLiteral("run"))
                        .arg(index)
                        .arg(last)
                        .arg(m_bank[StepDuration]));
        break;
    case AddFlasks:
    case AddCare:
        m_bank[RemainingRegister] = 0;
        setState(WaitingForUser);
        m_log.write(process == AddFlasks ? QStringLiteral("cleaning: waiting for detergent flasks")
                                         : QStringLiteral("cleaning: waiting for care agent"));
        break;
    case Stop:
    case ServiceCancel:
    case Cancel:
        reset();
        m_log.write(QStringLiteral("cleaning: %1, idle")
                        .arg(process == Stop ? QStringLiteral("stopped")
                                             : process == Cancel ? QStringLiteral("canceled")
                                                                 : QStringLiteral("canceled by service")));
        break;
    default:
        // Nothing the fake knows: it keeps doing what it did.
        m_log.write(QStringLiteral("cleaning: process word %1 not simulated").arg(process));
        break;
    }
}

// Judges a write by its values alone, without looking at the bank. Three values from address 38
// cover 38 to 40, so the process word is values[1]. Words that stop or cancel don't count as a
// start; unknown ones do.
bool FakeCleaning::startsStep(int address, const QVector<quint16>& values)
{
    if (address > StepRecord || address + values.size() <= StepRecord)
        return false;
    const quint16 process = values[StepRecord - address];
    return process != Stop && process != ServiceCancel && process != Cancel;
}

void FakeCleaning::noteRead(int address, int count) const
{
    if (address <= StateRegister && StateRegister < address + count)
        m_seen = true;
}

void FakeCleaning::advance(int seconds)
{
    if (state() != Running)
        return;
    if (seconds < 0)
        seconds = 0;
    const int left = m_bank[RemainingRegister];
    // Stops at zero, since the unsigned register would wrap: 5 seconds left and 8 passed give 0.
    m_bank[RemainingRegister] = quint16(left > seconds ? left - seconds : 0);
    if (m_bank[RemainingRegister] == 0)
        m_due = true;
    // If nobody has read the state yet, the step stays running at zero and a later call ends it,
    // even one with 0 seconds.
    if (m_due && m_seen)
        finishStep();
}

void FakeCleaning::finishStep()
{
    m_due = false;
    setState(m_lastStep ? Finished : StepDone);
    m_log.write(m_lastStep ? QStringLiteral("cleaning: finished") : QStringLiteral("cleaning: step done"));
}

// Only logged; the cleaning state doesn't change.
void FakeCleaning::boilerFlushWritten()
{
    m_log.write(QStringLiteral("boiler flush requested (%1)").arg(m_bank[BoilerFlush]));
}
