/*
 * Turns each command of the board link into blocking register writes or reads, and each status
 * cycle into a run of signals decoded from one register image. Transactions go through read() and
 * write(), which turn an exception or an absent transport into a plain false. Commands mostly use
 * writeOrReport(), which adds an error signal, while write() also leaves flags that
 * takeWriteFailure() sums up and clears. requestStatus() refreshes the image half by half and then
 * emits its records from memory, so the enable and version requests only set flags that the next
 * cycle looks at.
 */
#include "sib/SIBCommunicationImplementation.h"

#include "core/Sleep.h"
#include "sib/BlockingModbusMaster.h"
#include "sib/SibRegisterMap.h"

#include <array>
#include <iostream>
#include <utility>

namespace Map = SibRegisterMap;

// requestStatus() judges the freshness of both process states by the first read alone. If either
// three-word block reached into the second half, statusRead(true) could be emitted over words that
// were not refreshed.
static_assert(Map::CookingStatus + 3 <= Map::StatusFirst + Map::StatusHalf
                  && Map::CleaningStatus + 3 <= Map::StatusFirst + Map::StatusHalf,
              "the process states are read with the first half of the status image");

// State shared between calls: the image and the three request flags serve the status cycle, while
// the write flags build up over one or more writes until takeWriteFailure() resets them.
struct SIBCommunicationImplementation::Private
{
    // May be null; read() and write() then fail without a transaction.
    std::unique_ptr<BlockingModbusMaster> master;
    // Word i mirrors register 120 + i; a failed read keeps the previous words.
    std::array<unsigned short, Map::StatusCount> statusImage{};
    // One-shot, unlike the gas and fan flags: the cycle that emits the version clears it.
    bool versionRequested = false;
    bool writeFailed = false;
    // Since the last take: a write went through, a failed one may have
    // reached the registers.
    bool writeDone = false;
    bool failureUnsure = false;
    bool gasInfoEnabled = false;
    bool fanInfoEnabled = false;
};

SIBCommunicationImplementation::SIBCommunicationImplementation(std::unique_ptr<BlockingModbusMaster> master,
                                                               QObject* parent)
    : SIBCommunicationInterface(parent), d(std::make_unique<Private>())
{
    d->master = std::move(master);
}

// Defined here because Private and BlockingModbusMaster are incomplete types in the header, and
// unique_ptr needs the complete type to delete its object.
SIBCommunicationImplementation::~SIBCommunicationImplementation() = default;

// A transport must not throw, but one that does costs a failed transaction,
// never the control-board thread.
bool SIBCommunicationImplementation::read(int address, int count, unsigned short* destination)
{
    // Without a transport this is an ordinary failed read, so callers need no null check of their
    // own.
    if (!d->master)
        return false;
    try {
        return d->master->readRegisters(address, count, destination);
    } catch (const std::exception& e) {
        std::cerr << "SIBCommunication: read of " << count << " registers at " << address
                  << " failed: " << e.what() << std::endl;
    } catch (...) {
        std::cerr << "SIBCommunication: read of " << count << " registers at " << address << " failed"
                  << std::endl;
    }
    return false;
}

// Performs one write and records its outcome for takeWriteFailure(). The flags are only ever set
// here, so several writes of one command add up to a single verdict.
bool SIBCommunicationImplementation::write(int address, int count, const unsigned short* source)
{
    bool written = false;
    // With no transport the request never goes out; one that threw may
    // have sent it.
    bool refused = true;
    if (d->master) {
        try {
            written = d->master->writeRegisters(address, count, source);
            // The transport is asked about its last failed write, so this has to follow that write
            // directly, and it is skipped after a success.
            refused = !written && d->master->isLastFailedWriteRefused();
        } catch (const std::exception& e) {
            refused = false;
            std::cerr << "SIBCommunication: write of " << count << " registers at " << address
                      << " failed: " << e.what() << std::endl;
        } catch (...) {
            refused = false;
            std::cerr << "SIBCommunication: write of " << count << " registers at " << address << " failed"
                      << std::endl;
        }
    }
    if (written) {
        d->writeDone = true;
    } else {
        d->writeFailed = true;
        // One uncertain failure is enough to rule out the Refused verdict, even if later writes
        // are clearly refused.
        if (!refused)
            d->failureUnsure = true;
    }
    return written;
}

// Sums up every write since the previous call. If the first write of sendTunables() succeeds and
// the second is refused, the result is Failed and not Refused, because some registers did change.
// A lone refused write gives Refused.
SIBCommunicationImplementation::WriteFailure SIBCommunicationImplementation::takeWriteFailure()
{
    // All three flags are cleared before the early return. Otherwise the writeDone of a successful
    // command would survive and turn a later, purely refused command into Failed.
    const bool failed = std::exchange(d->writeFailed, false);
    const bool done = std::exchange(d->writeDone, false);
    const bool unsure = std::exchange(d->failureUnsure, false);
    if (!failed)
        return WriteFailure::None;
    return done || unsure ? WriteFailure::Failed : WriteFailure::Refused;
}

bool SIBCommunicationImplementation::writeOrReport(int address, int count, const unsigned short* source,
                                                   int errorNumber)
{
    if (write(address, count, source))
        return true;
    emit internalErrorDetected(errorNumber);
    return false;
}

// Single-register form. The address of the by-value parameter is good only during this call, which
// suffices because the write blocks until it is finished.
bool SIBCommunicationImplementation::writeOrReport(int address, unsigned short value, int errorNumber)
{
    return writeOrReport(address, 1, &value, errorNumber);
}

// Blocks the calling thread, so no other work of that thread runs between the two transactions.
void SIBCommunicationImplementation::pause()
{
    Sleep::sleep(m_pauseMs);
}

// Looks up a register by its board address: with the image starting at 120, register 125 is word
// 5. There is no range check, so reg must lie within the status image.
unsigned short SIBCommunicationImplementation::status(int reg) const
{
    return d->statusImage[static_cast<std::size_t>(reg - Map::StatusFirst)];
}

// -------------------------------------------------------------- status cycle

void SIBCommunicationImplementation::requestStatus()
{
    unsigned short* image = d->statusImage.data();
    // Read into a scratch buffer so that a failed read leaves the previous words.
    std::array<unsigned short, Map::StatusHalf> buffer{};
    // The cooking and the cleaning states lie in the first half.
    const bool processStatesRead = read(Map::StatusFirst, Map::StatusHalf, buffer.data());
    if (processStatesRead)
        std::copy(buffer.begin(), buffer.end(), image);
    else
        emit internalErrorDetected(SibError::StatusFirstHalf);
    // The pause and the second read follow even when the first read failed; each half succeeds or
    // fails by itself.
    pause();
    if (read(Map::StatusSecond, Map::StatusHalf, buffer.data()))
        std::copy(buffer.begin(), buffer.end(), image + Map::StatusHalf);
    else
        emit internalErrorDetected(SibError::StatusSecondHalf);
    // Only the first half counts here. After a failed second read the flag can still be true while
    // records taken from that half repeat older words.
    emit statusRead(processStatesRead);

    // Gives a pointer into the image for multi-word blocks; the caller must keep the block's
    // length inside the image.
    const auto at = [image](int reg) { return image + (reg - Map::StatusFirst); };

    // The board's states first: a reset they tell has ended whatever the
    // board ran, and everything else the status says (a door closed, an
    // error) is read knowing it.
    emit sibStatesReceived(SibAdapter::SibStatus(status(Map::OvenConfigStatus), status(Map::TunablesStatus),
                                                 status(Map::SibResetFlag), status(Map::UiShutdownStatus)));

    SibAdapter::ErrorInfo error;
    error.setWords(0, at(Map::ErrorReport), 5);
    emit errorReceived(error);

    // The limits lie in two separate register blocks: 19 words fill record positions 0 to 18, and
    // the next 12 fill 19 to 30.
    SibAdapter::Limits limits;
    limits.setWords(0, at(Map::LimitsFirst), 19);
    limits.setWords(19, at(Map::LimitsSecond), 12);
    emit limitsReceived(limits);

    // One block fills positions 0 to 20; the core probe and the flow meter come from registers of
    // their own and take positions 21 and 22.
    SibAdapter::Inputs inputs;
    inputs.setWords(0, at(Map::Inputs), 21);
    inputs.setWord(21, status(Map::CoreProbe));
    inputs.setWord(22, status(Map::FlowMeter));
    emit inputsReceived(inputs);

    SibAdapter::CookingProcessStatus cooking;
    cooking.setWords(0, at(Map::CookingStatus), 3);
    emit cookingInfoReceived(cooking);

    SibAdapter::CleaningProcessStatus cleaning;
    cleaning.setWords(0, at(Map::CleaningStatus), 3);
    emit cleaningStatusReceived(cleaning);

    // Joins two registers into 32 bits, low word first: low 0x0001 and high 0x0002 give
    // 0x00020001. The cast comes before the shift because an unsigned short would be promoted to
    // signed int, where shifting a set top bit by 16 overflows.
    emit gpioStatusReceived(SibAdapter::GPIO::Status(static_cast<unsigned int>(status(Map::GpioStatusLow)) |
                                                     (static_cast<unsigned int>(status(Map::GpioStatusHigh)) << 16)));

    SibAdapter::OvenStatus oven;
    oven.setDoorStatus(status(Map::DoorStatus));
    oven.setMainContactorStatus(status(Map::MainContactorStatus));
    oven.setBoilerFlushingStatus(status(Map::BoilerFlushStatus));
    emit ovenStatusReceived(oven);

    // The gas words are already in the image, so enabling this adds a signal but no transaction.
    if (d->gasInfoEnabled) {
        SibAdapter::GasStatusInfo gas;
        gas.setWords(0, at(Map::GasStatus), 36);
        emit gasInfoReceived(gas);
    }
    if (d->fanInfoEnabled) {
        SibAdapter::FanStatusInfo fans;
        fans.setWords(0, at(Map::Fan1Status), 6);
        fans.setWords(6, at(Map::Fan2Status), 6);
        emit fanInfoReceived(fans);
    }
    if (d->versionRequested) {
        // Cleared before the emit, so that a new request made by a directly connected slot is kept
        // for the next cycle.
        d->versionRequested = false;
        SibAdapter::Version version;
        version.setWords(0, at(Map::BoardVersion), 16);
        emit versionReceived(version);
    }
    // Closes the cycle, and is emitted even if one or both reads failed.
    emit statusProcessed();
}

// ------------------------------------------------------------------ commands

void SIBCommunicationImplementation::sendBooted()
{
    // Both writes are attempted whatever the first one's result, and each failure is reported
    // under the same number.
    writeOrReport(Map::BootedFirst, 1, SibError::Booted);
    pause();
    writeOrReport(Map::Booted, 0, SibError::Booted);
}

void SIBCommunicationImplementation::sendVersion(const SibAdapter::Version& version)
{
    // The record holds 16 words: the first 8 go to the software version registers, the last 8 to
    // the hardware version registers.
    writeOrReport(Map::SoftwareVersion, 8, version.data(), SibError::Version);
    pause();
    writeOrReport(Map::HardwareVersion, 8, version.data() + 8, SibError::Version);
}

void SIBCommunicationImplementation::sendOperatingMode(const SibAdapter::OperatingMode& mode)
{
    writeOrReport(Map::OperatingMode, mode.getMode(), SibError::OperatingMode);
}

void SIBCommunicationImplementation::sendStep(const SibAdapter::CookingProcess& step)
{
    writeOrReport(Map::CookingStep, static_cast<int>(step.size()), step.data(), SibError::CookingStep);
}

void SIBCommunicationImplementation::sendStepPause()
{
    writeOrReport(Map::StepPause, Map::StepPauseValue, SibError::StepPause);
}

void SIBCommunicationImplementation::sendCleaningStep(const SibAdapter::CleaningProcess& step)
{
    writeOrReport(Map::CleaningStep, static_cast<int>(step.size()), step.data(), SibError::CleaningStep);
}

void SIBCommunicationImplementation::sendDateTime(const QDateTime& dateTime)
{
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    // Each pair is packed as high byte and low byte: 14:30 becomes 14 * 256 + 30 = 3614, and 25
    // March becomes 3 * 256 + 25 = 793. The year takes a whole register.
    const unsigned short words[3] = {
        static_cast<unsigned short>(time.hour() * 256 + time.minute()),
        static_cast<unsigned short>(date.month() * 256 + date.day()),
        static_cast<unsigned short>(date.year()),
    };
    writeOrReport(Map::DateTime, 3, words, SibError::DateTime);
}

void SIBCommunicationImplementation::requestVersion()
{
    // No transaction takes place here; the next status cycle emits the version from its image.
    d->versionRequested = true;
}

void SIBCommunicationImplementation::requestAssertionInfo()
{
    SibAdapter::AssertionInfo info;
    // The record is emitted only after a complete read; on failure receivers get just the error
    // number.
    if (!read(Map::AssertionReport, static_cast<int>(info.size()), info.data())) {
        emit internalErrorDetected(SibError::ReadAssertion);
        return;
    }
    emit assertionInfoReceived(info);
}

void SIBCommunicationImplementation::sendConfirmError()
{
    writeOrReport(Map::ConfirmError, Map::ConfirmErrorValue, SibError::ConfirmError);
}

void SIBCommunicationImplementation::sendAcknowledgeError()
{
    writeOrReport(Map::AcknowledgeError, 1, SibError::AcknowledgeError);
}

void SIBCommunicationImplementation::requestOvenConfiguration()
{
    SibAdapter::OvenConfig config;
    if (!read(Map::OvenConfig, static_cast<int>(config.size()), config.data())) {
        emit internalErrorDetected(SibError::ReadOvenConfig);
        return;
    }
    emit ovenConfigReceived(config);
}

void SIBCommunicationImplementation::requestTunables()
{
    SibAdapter::TunablesBlock tunables;
    // The 240 words are read in two halves because Modbus allows at most 125 registers in one
    // read. The signal follows only if both succeed, so receivers never see half a block.
    bool ok = read(Map::Tunables, 120, tunables.data());
    if (ok) {
        pause();
        ok = read(Map::Tunables + 120, 120, tunables.data() + 120);
    }
    if (!ok) {
        emit internalErrorDetected(SibError::ReadTunables);
        return;
    }
    emit tunablesReceived(tunables);
}

void SIBCommunicationImplementation::sendOvenConfig(const SibAdapter::OvenConfig& config)
{
    writeOrReport(Map::OvenConfig, static_cast<int>(config.size()), config.data(), SibError::WriteOvenConfig);
}

// Writes words 1 to 119, then 120 to 239, then word 0, which keeps each request within the Modbus
// limit of 123 registers per write. A failure ends the sequence, so the version word is never sent
// after an incomplete set of values.
void SIBCommunicationImplementation::sendTunables(const SibAdapter::TunablesBlock& tunables)
{
    // The version word goes last: the board sees a new version only once
    // every value is in place.
    if (!writeOrReport(Map::Tunables + 1, 119, tunables.data() + 1, SibError::WriteTunablesFirst))
        return;
    pause();
    if (!writeOrReport(Map::Tunables + 120, 120, tunables.data() + 120, SibError::WriteTunablesSecond))
        return;
    pause();
    writeOrReport(Map::Tunables, 1, tunables.data(), SibError::WriteTunablesVersion);
}

void SIBCommunicationImplementation::sendGPIO(const SibAdapter::GPIO& gpio)
{
    // Off before on, so that an output in both ends up on.
    const unsigned int off = gpio.getOffMask();
    const unsigned int on = gpio.getOnMask();
    // Masks are split low word first, as in the GPIO status: 0x00030001 is sent as 0x0001, 0x0003.
    const unsigned short offWords[2] = {static_cast<unsigned short>(off & 0xFFFF),
                                        static_cast<unsigned short>(off >> 16)};
    const unsigned short onWords[2] = {static_cast<unsigned short>(on & 0xFFFF),
                                       static_cast<unsigned short>(on >> 16)};
    writeOrReport(Map::GpioOffMask, 2, offWords, SibError::Outputs);
    pause();
    writeOrReport(Map::GpioOnMask, 2, onWords, SibError::Outputs);
}

void SIBCommunicationImplementation::sendLampAndSignal(const SibAdapter::LampAndSignal& lampAndSignal)
{
    writeOrReport(Map::LampAndSignal, lampAndSignal.getValue(), SibError::LampAndSignal);
}

void SIBCommunicationImplementation::sendMainContactor(bool mainContactorOn)
{
    writeOrReport(Map::MainContactor, mainContactorOn ? 1 : 0, SibError::MainContactor);
}

// Fan 0 addresses both fans with the same four words, and the second write is tried even if the
// first failed. Any number other than 0, 1 or 2 is reported as an error without a write, so
// takeWriteFailure() does not count it.
void SIBCommunicationImplementation::sendFanCommand(const SibAdapter::FanCommand& command)
{
    switch (command.getFan()) {
    case 1:
        writeOrReport(Map::Fan1Command, 4, command.data(), SibError::FanCommand);
        break;
    case 2:
        writeOrReport(Map::Fan2Command, 4, command.data(), SibError::FanCommand);
        break;
    case 0:
        // Both fans, one after the other.
        writeOrReport(Map::Fan1Command, 4, command.data(), SibError::FanCommand);
        pause();
        writeOrReport(Map::Fan2Command, 4, command.data(), SibError::FanCommand);
        break;
    default:
        emit internalErrorDetected(SibError::FanCommand);
        break;
    }
}

void SIBCommunicationImplementation::sendSibReset()
{
    const unsigned short restart = 1;
    // Calls write() directly, so a failure emits no error signal; it still shows up in
    // takeWriteFailure().
    write(Map::SibReset, 1, &restart);
}

void SIBCommunicationImplementation::sendReadyToShutdown()
{
    writeOrReport(Map::ReadyToShutdown, Map::ReadyToShutdownValue, SibError::ReadyToShutdown);
}

void SIBCommunicationImplementation::sendBoilerFlush(int command)
{
    // The command is narrowed to one 16-bit register, so it has to lie between 0 and 65535 to
    // arrive unchanged.
    writeOrReport(Map::BoilerFlush, static_cast<unsigned short>(command), SibError::BoilerFlush);
}

void SIBCommunicationImplementation::sendAdditionalSteam(int level)
{
    writeOrReport(Map::AdditionalSteam, static_cast<unsigned short>(level), SibError::AdditionalSteam);
}

void SIBCommunicationImplementation::enableGasStatusInfo()
{
    // Takes effect from the next status cycle and lasts until disabled; nothing is sent to the
    // board.
    d->gasInfoEnabled = true;
}

void SIBCommunicationImplementation::disableGasStatusInfo()
{
    d->gasInfoEnabled = false;
}

void SIBCommunicationImplementation::enableFanStatusInfo()
{
    d->fanInfoEnabled = true;
}

void SIBCommunicationImplementation::disableFanStatusInfo()
{
    d->fanInfoEnabled = false;
}

void SIBCommunicationImplementation::sendResetTunables()
{
    writeOrReport(Map::ResetTunables, 1, SibError::ResetTunables);
}
