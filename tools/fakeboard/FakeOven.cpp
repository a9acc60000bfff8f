#include "FakeOven.h"

#include "EventLog.h"

#include <QStringList>

#include <algorithm>

namespace {

// Holding registers of the board, as the panel's link uses them.
enum Register {
    RestartBoard = 0,
    PanelSoftwareVersion = 1, // 1-8
    PanelHardwareVersion = 9, // 9-16
    OperatingMode = 17,
    CookingStep = 18, // 18-38
    CookingStepEnd = 38,
    CleaningStep = 39, // 39-88
    CleaningStepEnd = 88,
    OutputOnMask = 89, // 89-90, low word first
    OutputOffMask = 91, // 91-92
    LampAndSignal = 93,
    Fan1Command = 94, // 94-97
    DateTime = 104, // 104-106
    MainContactor = 107,
    Fan2Command = 108, // 108-111
    ResetTunables = 112,
    BoardSoftwareVersion = 120, // 120-127
    BoardHardwareVersion = 128, // 128-135
    BoardResetFlag = 136,
    PanelShutdownStatus = 137,
    DoorStatus = 138,
    CookingState = 139, // 139-141
    CleaningState = 142, // 142-144
    OutputState = 146, // 146-147, low word first
    Inputs = 148, // 148-168
    DigitalInputs1 = 166,
    ErrorStatus = 169, // 169-173
    AcknowledgeError = 174,
    LimitsFirst = 175, // 175-193
    ConfigStatus = 240,
    TunablesStatus = 241,
    BoilerFlush = 242,
    PanelBooted = 243,
    MainContactorStatus = 244,
    FlowMeter = 251,
    LimitsSecond = 253, // 253-264
    CoreProbe = 269,
    OvenConfig = 360, // 360-479
    Tunables = 480, // 480-719
    TunablesEnd = 719,
    AssertionReport = 1433, // 1433-1451
    AssertionLine = 1449,
};

// Status words of the error report: what the board puts up and what the
// panel writes back.
enum ErrorReportStatus : quint16 {
    ReportRecoverable = 1,
    ReportPresent = 2,
    ReportGone = 3,
    ReportConfirmed = 4,
};

QString codesText(const FakeOven::ErrorCodes& codes)
{
    return QStringLiteral("%1.%2.%3.%4").arg(codes[0]).arg(codes[1]).arg(codes[2]).arg(codes[3]);
}

constexpr quint16 kelvin(double celsius)
{
    return quint16(27315 + int(celsius * 100));
}

// Text the way the version records hold it: first character in the low byte.
void putLowFirst(QVector<quint16>& bank, int first, int count, const QByteArray& text)
{
    for (int i = 0; i < count; ++i) {
        const int a = 2 * i;
        const int b = 2 * i + 1;
        const quint16 lo = a < text.size() ? quint8(text.at(a)) : 0;
        const quint16 hi = b < text.size() ? quint8(text.at(b)) : 0;
        bank[first + i] = quint16(lo | (hi << 8));
    }
}

// Serial and device numbers put the first character in the high byte.
void putHighFirst(QVector<quint16>& bank, int first, int count, const QByteArray& text)
{
    for (int i = 0; i < count; ++i) {
        const int a = 2 * i;
        const int b = 2 * i + 1;
        const quint16 hi = a < text.size() ? quint8(text.at(a)) : 0;
        const quint16 lo = b < text.size() ? quint8(text.at(b)) : 0;
        bank[first + i] = quint16((hi << 8) | lo);
    }
}

QString lowFirstText(const QVector<quint16>& bank, int first, int count)
{
    QByteArray text;
    for (int i = 0; i < count; ++i) {
        text.append(char(bank[first + i] & 0xff));
        text.append(char(bank[first + i] >> 8));
    }
    const int end = text.indexOf('\0');
    return QString::fromLatin1(end < 0 ? text : text.left(end));
}

void putRange(QVector<quint16>& bank, int address, quint16 low, quint16 high)
{
    bank[address] = low;
    bank[address + 1] = high;
}

} // namespace

FakeOven::FakeOven(EventLog& log)
    : m_log(log)
    , m_cleaning(m_bank, log)
{
    m_clock.start();
    m_tickClock.start();
    m_lagTimer.setSingleShot(true);
    m_lagTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_lagTimer, &QTimer::timeout, [this] { applyDueWrites(); });
    powerUp();
}

QVector<quint16> FakeOven::powerOnImage()
{
    QVector<quint16> bank(RegisterCount, 0);

    putLowFirst(bank, BoardSoftwareVersion, 8, "FAKE-SIB 1.0.0");
    putLowFirst(bank, BoardHardwareVersion, 8, "FAKE-HW A");

    // A board that has just started says so until the panel has booted.
    bank[BoardResetFlag] = 1;

    // Inputs of an oven standing cold in a kitchen, door closed.
    bank[Inputs + 0] = kelvin(38); // control board
    bank[Inputs + 1] = 1200; // board-identification voltage (raw)
    bank[Inputs + 2] = 2500; // thermocouple references (raw)
    bank[Inputs + 3] = 2500;
    for (int probePoint : { 4, 6, 8, 10 })
        bank[Inputs + probePoint] = kelvin(21);
    bank[Inputs + 5] = kelvin(25); // oven heat sink
    bank[Inputs + 7] = kelvin(20); // drain water
    bank[Inputs + 9] = kelvin(20); // collector box
    bank[Inputs + 11] = kelvin(22); // chamber
    bank[Inputs + 12] = kelvin(21); // sous-vide probe
    bank[Inputs + 13] = kelvin(22); // bypass
    bank[Inputs + 14] = kelvin(25); // boiler heat sink
    bank[Inputs + 15] = kelvin(23); // boiler over-temperature sensor
    bank[Inputs + 16] = kelvin(21); // spare
    bank[Inputs + 17] = kelvin(23); // boiler
    bank[DigitalInputs1] = 0x0002; // door contact (normally closed) made
    bank[CoreProbe] = kelvin(21);

    // Set-point limits in 1/100 degrees Celsius; no feature locked.
    putRange(bank, LimitsFirst + 0, 3000, 13000); // steam
    putRange(bank, LimitsFirst + 2, 3000, 30000); // convection
    putRange(bank, LimitsFirst + 4, 3000, 30000); // combi
    putRange(bank, LimitsFirst + 6, 12000, 16000); // retherm 2
    putRange(bank, LimitsFirst + 8, 12000, 16000); // retherm 3
    putRange(bank, LimitsFirst + 10, 12000, 16000); // retherm 1
    putRange(bank, LimitsFirst + 12, 1000, 15000); // delta-T convection
    putRange(bank, LimitsFirst + 14, 3000, 30000); // cook and hold convection
    putRange(bank, LimitsFirst + 16, 2000, 9900); // core probe
    bank[LimitsFirst + 18] = 0; // feature locks
    putRange(bank, LimitsSecond + 0, 1000, 15000); // delta-T steam
    putRange(bank, LimitsSecond + 2, 1000, 15000); // delta-T combi
    putRange(bank, LimitsSecond + 4, 3000, 13000); // cook and hold steam
    putRange(bank, LimitsSecond + 6, 3000, 30000); // cook and hold combi
    putRange(bank, LimitsSecond + 8, 3000, 30000); // eco convection
    putRange(bank, LimitsSecond + 10, 3000, 30000); // eco combi

    // Configuration and tunables are valid: the panel may read them.
    bank[ConfigStatus] = 2;
    bank[TunablesStatus] = 2;

    // Oven configuration: an electric 10 x GN 1/1 with boiler, automatic
    // cleaning and core probe.
    bank[OvenConfig + 1] = 1; // configuration version
    putHighFirst(bank, OvenConfig + 2, 6, "FAKE00000001");
    putHighFirst(bank, OvenConfig + 8, 7, "FB100000000001");
    bank[OvenConfig + 24] = 2; // model: 10 shelves GN 1/1
    bank[OvenConfig + 28] = 1; // fan frequency drives
    bank[OvenConfig + 33] = (1 << 0) | (1 << 2) | (1 << 4) | (1 << 6);

    // Tunables: the factory values the panel knows, ten shelves.
    bank[Tunables + 0] = 16; // version
    bank[Tunables + 1] = 60; // brown-out recovery time
    bank[Tunables + 7] = 10; // number of shelves
    bank[Tunables + 14] = 9700; // fixed cavity temperature, steam
    bank[Tunables + 83] = 60; // finished sound time
    bank[Tunables + 153] = 28800; // burner automatic reset time
    // Cooking flags: preheat (bit 0) and cool-down (bit 8) offered, as an
    // oven in a kitchen has them; bits 6 and 7 as the tunable's default.
    bank[Tunables + 158] = 0x0101 | 192;
    putLowFirst(bank, Tunables + 164, 10, "+00 000 000 000");
    bank[Tunables + 181] = 25;
    bank[Tunables + 182] = 245;
    bank[Tunables + 183] = 30;
    bank[Tunables + 184] = 248;

    putServiceStatus(bank);

    // The assertion report stays all zero: line 0 means no assertion.
    return bank;
}

void FakeOven::powerUp()
{
    m_bank = powerOnImage();
    m_writes.clear();
    m_restarts = 0;
    m_shutdownAcks = 0;
    m_errorAcks = 0;
    m_flushLeft = -1;
    forgetErrors();
    resetCooking();
    m_cleaning.reset();
    m_lateWrites.clear();
    m_lagTimer.stop();
    m_modeAsWritten = m_bank[OperatingMode];
}

bool FakeOven::read(int address, int count, quint16* destination) const
{
    if (address < 0 || count < 0 || address + count > RegisterCount)
        return false;
    std::copy_n(m_bank.constData() + address, count, destination);
    m_cleaning.noteRead(address, count);
    return true;
}

bool FakeOven::write(const QString& source, int address, int count, const quint16* values)
{
    if (address < 0 || count < 0 || address + count > RegisterCount) {
        m_log.write(QStringLiteral("%1 write %2+%3 refused: outside the register bank").arg(source).arg(address).arg(count));
        return false;
    }
    if (count == 0)
        return true;

    Write entry;
    entry.msecs = m_clock.elapsed();
    entry.source = source;
    entry.address = address;
    entry.values = QVector<quint16>(values, values + count);
    m_writes.append(entry);

    // Late behind the writes still waiting, whatever the lag now: the writes
    // take effect in the order they came. A board works its commands off in
    // that order; one it is slow to take holds up those behind it, and a
    // quick one never overtakes it (a stop written after a step is never
    // undone by that step taking effect later).
    const int lag = lagOf(address, entry.values);
    const bool late = lag > 0 || !m_lateWrites.isEmpty();
    const qint64 due = qMax(entry.msecs + lag, m_lateWrites.isEmpty() ? qint64(0) : m_lateWrites.last().due);
    const QString lateness = late ? QStringLiteral(" (takes effect in %1 ms)").arg(due - entry.msecs) : QString();
    if (count <= 8) {
        QStringList shown;
        for (quint16 v : entry.values)
            shown << QString::number(v);
        m_log.write(QStringLiteral("%1 write %2 = %3%4").arg(source).arg(address).arg(shown.join(QLatin1Char(' ')), lateness));
    } else {
        m_log.write(QStringLiteral("%1 write %2..%3 (%4 registers)%5")
                        .arg(source).arg(address).arg(address + count - 1).arg(count).arg(lateness));
    }

    // A record is judged with the operating mode in force when it was
    // written: the one its own write carries, else the one the writes and
    // the board's sets before it left, in the order they came. Late writes
    // taken in order give the same, but a set of register 17 (or a door, or
    // anything else on the board's side) takes effect at once, ahead of the
    // writes still waiting: where the bank's register 17 then differs when
    // the record takes effect, the mode at the write wins.
    if (address <= OperatingMode && OperatingMode < address + count)
        m_modeAsWritten = entry.values[OperatingMode - address];
    const quint16 mode = m_modeAsWritten;
    // A restart clears the command registers, the mode among them.
    if (address == RestartBoard && entry.values[0] == 1)
        m_modeAsWritten = 0;

    if (!late) {
        apply(address, entry.values, mode);
        return true;
    }
    LateWrite waiting;
    waiting.due = due;
    waiting.source = source;
    waiting.address = address;
    waiting.values = entry.values;
    waiting.operatingMode = mode;
    m_lateWrites.enqueue(waiting);
    if (m_lateWrites.size() == 1)
        scheduleLateWrites();
    return true;
}

void FakeOven::apply(int address, const QVector<quint16>& values, quint16 operatingMode)
{
    const quint16 shutdownStatusBefore = m_bank[PanelShutdownStatus];
    std::copy(values.cbegin(), values.cend(), m_bank.begin() + address);
    react(address, values.size(), shutdownStatusBefore, operatingMode);
}

void FakeOven::setWriteLag(int milliseconds)
{
    // Writes already waiting keep the time they were given.
    m_writeLag = qMax(0, milliseconds);
    m_stepLag = -1;
    m_stepLagsLeft = 0;
}

void FakeOven::setStepLag(int milliseconds, int count)
{
    m_stepLag = qMax(0, milliseconds);
    m_stepLagsLeft = qMax(0, count);
}

int FakeOven::lagOf(int address, const QVector<quint16>& values)
{
    if (m_stepLag < 0 || !(startsCookingStep(address, values) || FakeCleaning::startsStep(address, values)))
        return m_writeLag;
    const int lag = m_stepLag;
    if (m_stepLagsLeft > 0 && --m_stepLagsLeft == 0)
        m_stepLag = -1;
    return lag;
}

void FakeOven::applyDueWrites()
{
    const qint64 now = m_clock.elapsed();
    while (!m_lateWrites.isEmpty() && m_lateWrites.head().due <= now) {
        const LateWrite late = m_lateWrites.dequeue();
        m_log.write(QStringLiteral("%1 write %2+%3 takes effect").arg(late.source).arg(late.address).arg(late.values.size()));
        apply(late.address, late.values, late.operatingMode);
    }
    scheduleLateWrites();
}

void FakeOven::scheduleLateWrites()
{
    if (m_lateWrites.isEmpty()) {
        m_lagTimer.stop();
        return;
    }
    m_lagTimer.start(int(qMax<qint64>(0, m_lateWrites.head().due - m_clock.elapsed())));
}

bool FakeOven::set(int address, const QVector<quint16>& values)
{
    if (address < 0 || address + values.size() > RegisterCount)
        return false;
    std::copy(values.cbegin(), values.cend(), m_bank.begin() + address);
    // At once, ahead of any late writes still waiting (see write()).
    if (address <= OperatingMode && OperatingMode < address + values.size())
        m_modeAsWritten = m_bank[OperatingMode];
    if (address <= DigitalInputs1 && DigitalInputs1 < address + values.size())
        followDoor();
    return true;
}

quint16 FakeOven::value(int address) const
{
    return address >= 0 && address < RegisterCount ? m_bank[address] : 0;
}

bool FakeOven::setDigitalInput(int input, bool on)
{
    // The demo door drives inputs 0 and 1: 0 is the door's normally closed
    // contact (bit 1, made while the door is shut), 1 its normally open one
    // (bit 0). Inputs 2-15 are the remaining bits of the same word.
    int bit = input;
    if (input == 0)
        bit = 1;
    else if (input == 1)
        bit = 0;
    else if (input < 0 || input > 15)
        return false;
    const quint16 mask = quint16(1u << bit);
    if (on)
        m_bank[DigitalInputs1] |= mask;
    else
        m_bank[DigitalInputs1] &= quint16(~mask);
    followDoor();
    return true;
}

void FakeOven::react(int address, int count, quint16 shutdownStatusBefore, quint16 operatingMode)
{
    const auto covers = [address, count](int first, int last) {
        return first < address + count && last >= address;
    };

    if (covers(PanelSoftwareVersion, PanelHardwareVersion + 7)) {
        m_log.write(QStringLiteral("panel version: software \"%1\", hardware \"%2\"")
                        .arg(lowFirstText(m_bank, PanelSoftwareVersion, 8), lowFirstText(m_bank, PanelHardwareVersion, 8)));
    }

    if (covers(OperatingMode, OperatingMode)) {
        // The bootloader belongs to the flasher's world; the fake stays as it is.
        if (m_bank[OperatingMode] == 45057)
            m_log.write(QStringLiteral("bootloader requested (not simulated)"));
        else
            m_log.write(QStringLiteral("operating mode %1").arg(m_bank[OperatingMode]));
    }

    if (covers(CookingStep, CookingStepEnd))
        reactToCookingWrite(address, count, operatingMode);
    if (covers(CleaningStep, CleaningStepEnd))
        m_cleaning.stepWritten();
    if (covers(BoilerFlush, BoilerFlush))
        m_cleaning.boilerFlushWritten();

    // Outputs: the panel sends the off-mask first, then the on-mask; the
    // board applies each to its output state as it arrives.
    if (covers(OutputOffMask, OutputOffMask + 1) || covers(OutputOnMask, OutputOnMask + 1)) {
        quint32 state = quint32(m_bank[OutputState]) | (quint32(m_bank[OutputState + 1]) << 16);
        if (covers(OutputOffMask, OutputOffMask + 1))
            state &= ~(quint32(m_bank[OutputOffMask]) | (quint32(m_bank[OutputOffMask + 1]) << 16));
        if (covers(OutputOnMask, OutputOnMask + 1))
            state |= quint32(m_bank[OutputOnMask]) | (quint32(m_bank[OutputOnMask + 1]) << 16);
        m_bank[OutputState] = quint16(state & 0xffff);
        m_bank[OutputState + 1] = quint16(state >> 16);
    }

    if (covers(DateTime, DateTime + 2)) {
        // The board keeps no clock the panel could read back; the fake only
        // tells what it was given.
        const quint16 hm = m_bank[DateTime];
        const quint16 md = m_bank[DateTime + 1];
        m_log.write(QStringLiteral("date and time set to %1-%2-%3 %4:%5")
                        .arg(m_bank[DateTime + 2], 4, 10, QLatin1Char('0'))
                        .arg(md >> 8, 2, 10, QLatin1Char('0'))
                        .arg(md & 0xff, 2, 10, QLatin1Char('0'))
                        .arg(hm >> 8, 2, 10, QLatin1Char('0'))
                        .arg(hm & 0xff, 2, 10, QLatin1Char('0')));
    }

    if (covers(MainContactor, MainContactor)) {
        // The contactor follows its command at once.
        m_bank[MainContactorStatus] = m_bank[MainContactor] ? 1 : 0;
    }

    if (covers(ResetTunables, ResetTunables) && m_bank[ResetTunables] == 1) {
        // The fake's factory values are its power-on tunables; the command
        // register goes back to 0 once done.
        const QVector<quint16> image = powerOnImage();
        std::copy(image.cbegin() + Tunables, image.cbegin() + TunablesEnd + 1, m_bank.begin() + Tunables);
        m_bank[ResetTunables] = 0;
        m_log.write(QStringLiteral("tunables reset to their defaults"));
    }

    if (covers(PanelShutdownStatus, PanelShutdownStatus) && m_bank[PanelShutdownStatus] == 2
        && shutdownStatusBefore == 1) {
        // The real board would now cut the panel's power. It keeps asking
        // (1) until then, and the panel keeps confirming once a second, so
        // the fake counts the answer and keeps its request standing.
        m_bank[PanelShutdownStatus] = 1;
        ++m_shutdownAcks;
        m_log.write(QStringLiteral("panel is ready to shut down (answer %1)").arg(m_shutdownAcks));
    } else if (covers(PanelShutdownStatus, PanelShutdownStatus) && m_bank[PanelShutdownStatus] == 2) {
        // An answer that crosses a withdrawn request (3) or arrives with no
        // request standing: the board owns this word and keeps its own value.
        m_bank[PanelShutdownStatus] = shutdownStatusBefore;
        m_log.write(QStringLiteral("late shutdown answer ignored (status %1)").arg(shutdownStatusBefore));
    }

    if (covers(BoardResetFlag, BoardResetFlag) && m_bank[BoardResetFlag] == 0)
        m_log.write(QStringLiteral("panel has booted: board-reset flag cleared"));
    if (covers(PanelBooted, PanelBooted) && m_bank[PanelBooted] == 1)
        m_log.write(QStringLiteral("panel has booted"));

    // The error report stays as written: 4 (confirmed) is a status the panel
    // ignores, so a reported error is not repeated after its confirmation.
    // Then the next waiting event goes up.
    if (covers(ErrorStatus, ErrorStatus) && m_bank[ErrorStatus] == ReportConfirmed) {
        m_log.write(QStringLiteral("error report confirmed"));
        putUpNextErrorReport();
    }
    // The acknowledgement only tells the board the operator has seen the
    // errors; they stay present until they recover.
    if (covers(AcknowledgeError, AcknowledgeError) && m_bank[AcknowledgeError] == 1) {
        ++m_errorAcks;
        m_log.write(QStringLiteral("errors acknowledged"));
    }

    reactService(address, count);

    // Restart last: it clears the command registers just written.
    if (covers(RestartBoard, RestartBoard) && m_bank[RestartBoard] == 1)
        restart();
}

void FakeOven::restart()
{
    // What survives a restart: configuration, tunables, the sensors, the
    // limits and a pending assertion report. Commands and process states
    // start again from nothing, and the board says it was reset. Late writes
    // that came after the restart's stay: they are the panel's next words to
    // the restarted board.
    const QVector<quint16> image = powerOnImage();
    std::fill(m_bank.begin(), m_bank.begin() + BoardSoftwareVersion, 0);
    for (int r : { int(BoardResetFlag), int(PanelShutdownStatus), int(DoorStatus) })
        m_bank[r] = image[r];
    std::fill(m_bank.begin() + CookingState, m_bank.begin() + OutputState + 2, 0);
    std::fill(m_bank.begin() + ErrorStatus, m_bank.begin() + AcknowledgeError + 1, 0);
    m_bank[BoilerFlush] = 0;
    m_flushLeft = -1;
    m_bank[PanelBooted] = 0;
    m_bank[MainContactorStatus] = 0;
    // The fake has no faults it could detect again after a restart.
    forgetErrors();
    resetCooking();
    m_cleaning.reset();
    ++m_restarts;
    m_log.write(QStringLiteral("board restarted (%1)").arg(m_restarts));
}

// ------------------------------------------------------------------ errors

bool FakeOven::raiseError(const ErrorCodes& codes, bool recoverable)
{
    if (m_activeErrors.contains(codes))
        return false;
    m_activeErrors.append(codes);
    m_pendingReports.append({ recoverable ? ReportRecoverable : ReportPresent, codes });
    m_log.write(QStringLiteral("error %1 raised%2").arg(codesText(codes), recoverable ? QStringLiteral(" (recoverable)") : QString()));
    putUpNextErrorReport();
    return true;
}

bool FakeOven::clearError(const ErrorCodes& codes)
{
    if (!m_activeErrors.removeOne(codes))
        return false;
    m_pendingReports.append({ ReportGone, codes });
    m_log.write(QStringLiteral("error %1 recovered").arg(codesText(codes)));
    putUpNextErrorReport();
    return true;
}

int FakeOven::clearAllErrors()
{
    const QVector<ErrorCodes> present = m_activeErrors;
    for (const ErrorCodes& codes : present)
        clearError(codes);
    return present.size();
}

void FakeOven::putUpNextErrorReport()
{
    // A report that is up and not yet confirmed stays up.
    const quint16 shown = m_bank[ErrorStatus] & 0xF;
    if (m_pendingReports.isEmpty() || (shown >= ReportRecoverable && shown <= ReportGone))
        return;
    const ErrorReport report = m_pendingReports.takeFirst();
    m_bank[ErrorStatus] = report.status;
    std::copy(report.codes.cbegin(), report.codes.cend(), m_bank.begin() + ErrorStatus + 1);
}

void FakeOven::forgetErrors()
{
    m_activeErrors.clear();
    m_pendingReports.clear();
}

bool FakeOven::setAssertion(const QByteArray& fileName, quint16 line, quint32 programCounter)
{
    if (fileName.size() > 32)
        return false;
    // Low byte first, zero-padded; a name of exactly 32 bytes has no end mark.
    putLowFirst(m_bank, AssertionReport, 16, fileName);
    m_bank[AssertionLine] = line;
    m_bank[AssertionLine + 1] = quint16(programCounter >> 16);
    m_bank[AssertionLine + 2] = quint16(programCounter & 0xFFFF);
    if (line == 0 || line == 0xFFFF)
        m_log.write(QStringLiteral("assertion report cleared"));
    else
        m_log.write(QStringLiteral("assertion failed in %1 line %2").arg(QString::fromLatin1(fileName)).arg(line));
    return true;
}

// ----------------------------------------------------------------- service

namespace {

enum ServiceRegister {
    Fan1Status = 197, // 197-202: current, speed, power, velocity, voltage, temperature
    GasStatus = 203, // 203-238: convection burner 1, steam burner, convection burner 2
    Fan2Status = 245, // 245-250
};

constexpr quint16 StartedBoilerFlush = 4;
constexpr quint16 ManualBoilerFlush = 5;
constexpr quint16 BoilerFlushDone = 6;
constexpr quint16 AutomaticBoilerFlush = 12;

// The flushes that run on the board: started on the cooking page, manual,
// or the cleaning's automatic one. The register map does not say how long
// each takes; the fake runs all three the same way.
bool isBoilerFlushRun(quint16 word)
{
    return word == StartedBoilerFlush || word == ManualBoilerFlush || word == AutomaticBoilerFlush;
}

// A drive follows its command at once; the register map gives no units, so
// the words are plausible raw values: current in 10 mA, speed and velocity
// in rpm, power in percent, voltage in volts, temperature in degrees.
void putFanStatus(QVector<quint16>& bank, int status, const quint16* command)
{
    const bool on = command[0] != 0;
    const quint16 speed = on ? qMin<quint16>(command[1], 100) : 0;
    bank[status + 0] = on ? quint16(120 + 4 * speed) : 0;
    bank[status + 1] = quint16(30 * speed);
    bank[status + 2] = speed;
    bank[status + 3] = on ? quint16(30 * speed - speed / 4) : 0;
    bank[status + 4] = 230;
    bank[status + 5] = quint16(32 + speed / 5);
}

} // namespace

void FakeOven::putServiceStatus(QVector<quint16>& bank)
{
    // Drives at rest.
    const quint16 off[4] = {0, 0, 0, 120};
    putFanStatus(bank, Fan1Status, off);
    putFanStatus(bank, Fan2Status, off);

    // Gas burners as a service technician might find them (the fake oven is
    // electric, the words are shown all the same): status bits, error,
    // ignition trials, fan speed, requested speed, PWM, ionisation current
    // (high byte, in 0.1 uA) and raw value, switchings, lockouts, hours on,
    // hours available, communication retries.
    const quint16 convection1[12] = {0x0003, 0, 1, 3180, 3200, 62, 0x0C34, 15230, 2, 812, 2400, 3};
    const quint16 steam[12] = {0x0001, 0, 2, 1450, 2900, 35, 0x0000, 8702, 1, 455, 2400, 0};
    const quint16 convection2[12] = {0x0004, 17, 3, 0, 0, 0, 0x0000, 12007, 9, 790, 2388, 12};
    std::copy(convection1, convection1 + 12, bank.begin() + GasStatus);
    std::copy(steam, steam + 12, bank.begin() + GasStatus + 12);
    std::copy(convection2, convection2 + 12, bank.begin() + GasStatus + 24);
}

void FakeOven::reactService(int address, int count)
{
    const auto covers = [address, count](int first, int last) {
        return first < address + count && last >= address;
    };
    if (covers(Fan1Command, Fan1Command + 3))
        putFanStatus(m_bank, Fan1Status, m_bank.constData() + Fan1Command);
    if (covers(Fan2Command, Fan2Command + 3))
        putFanStatus(m_bank, Fan2Status, m_bank.constData() + Fan2Command);

    if (covers(BoilerFlush, BoilerFlush) && isBoilerFlushRun(m_bank[BoilerFlush]) && m_flushLeft < 0) {
        m_flushLeft = ManualBoilerFlushSeconds;
        m_flushRequest = m_bank[BoilerFlush];
        m_log.write(m_flushRequest == ManualBoilerFlush ? QStringLiteral("manual boiler flush started")
                                                        : QStringLiteral("boiler flush started (%1)").arg(m_flushRequest));
    }
}

void FakeOven::advanceService(int seconds)
{
    if (m_flushLeft < 0)
        return;
    m_flushLeft = qMax(0, m_flushLeft - seconds);
    if (m_flushLeft > 0)
        return;
    m_flushLeft = -1;
    // Done, unless the panel has asked for something else meanwhile.
    if (m_bank[BoilerFlush] == m_flushRequest) {
        m_bank[BoilerFlush] = BoilerFlushDone;
        m_log.write(m_flushRequest == ManualBoilerFlush ? QStringLiteral("manual boiler flush finished")
                                                        : QStringLiteral("boiler flush finished"));
    }
}

// -------------------------------------------------------------- the clock

void FakeOven::setTimeScale(int scale)
{
    m_timeScale = scale > 0 ? scale : 1;
}

void FakeOven::tick()
{
    m_pendingMs += m_tickClock.restart() * m_timeScale;
    const qint64 seconds = m_pendingMs / 1000;
    m_pendingMs -= seconds * 1000;
    advance(int(seconds));
}
