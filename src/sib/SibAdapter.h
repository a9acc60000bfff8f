#pragma once

// Value records that carry the control board's holding registers between the
// board link and the rest of the program: word N is the record's first register + N.

#include <QByteArray>
#include <QFlags>
#include <QMetaType>
#include <QString>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>

namespace SibAdapter {

// A fixed run of N holding registers. Records are plain values; they copy
// their words and nothing else, so they cross threads cheaply.
template <unsigned int N>
class RegisterImage
{
public:
    static constexpr unsigned int Size = N;

    RegisterImage() { std::fill(m_words, m_words + N, static_cast<unsigned short>(0)); }

    const unsigned short* data() const { return m_words; }
    unsigned short* data() { return m_words; }
    unsigned int size() const { return N; }
    unsigned short word(unsigned int index) const { return index < N ? m_words[index] : 0; }
    void setWord(unsigned int index, unsigned short value)
    {
        if (index < N)
            m_words[index] = value;
    }
    // Copies count words from source into the record from word first; the
    // run is cut at the record's end.
    void setWords(unsigned int first, const unsigned short* source, unsigned int count)
    {
        for (unsigned int i = 0; i < count && first + i < N; ++i)
            m_words[first + i] = source[i];
    }

    bool operator==(const RegisterImage& other) const
    {
        return std::equal(m_words, m_words + N, other.m_words);
    }
    bool operator!=(const RegisterImage& other) const { return !(*this == other); }

protected:
    bool bit(unsigned int index, unsigned int bitNumber) const
    {
        return (word(index) >> bitNumber) & 1u;
    }
    void setBit(unsigned int index, unsigned int bitNumber, bool on)
    {
        if (index >= N)
            return;
        if (on)
            m_words[index] = static_cast<unsigned short>(m_words[index] | (1u << bitNumber));
        else
            m_words[index] = static_cast<unsigned short>(m_words[index] & ~(1u << bitNumber));
    }

    unsigned short m_words[N];
};

// Packs text into a run of registers, two bytes per register in memory order
// (first byte in the low byte). A text that does not fit is cut and ended by
// a zero byte; a text of exactly 2 x count bytes fills the run without one.
void convertStringToRegisters(const std::string& text, unsigned short* registers, unsigned int count);
// The text of a run packed as above, up to its first zero byte.
std::string getStringFromRegisters(const unsigned short* registers, unsigned int count);

// Registers the records with Qt's meta-type system under their full names
// and the short aliases the link's queued calls use. Safe to call often.
void registerMetaTypes();

// ---------------------------------------------------------------- commands

// The cooking-step image, registers 18-38.
class CookingProcess : public RegisterImage<21>
{
public:
    // Register values chosen by the cooking subsystem and passed through.
    enum ProcessType : unsigned short { ProcessTypeStop = 0, ProcessTypePause = 16 };
    enum StopType : unsigned short { StopTypeNone = 0 };

    static constexpr unsigned short MinTemperature = 2000;
    static constexpr unsigned short MaxTemperature = 25000;
    static constexpr unsigned short MinCtc = 2000;
    static constexpr unsigned short MaxCtc = 9900;
    static constexpr unsigned int MaxTime = 86399;

    CookingProcess();

    void setProcessType(ProcessType type) { m_words[0] = type; }
    void setStopType(StopType type) { m_words[1] = type; }
    void setTemperature(unsigned short hundredthsCelsius);
    void setCtc(unsigned short hundredthsCelsius);
    void setStepIndex(int index);
    void setNumberOfSteps(int count);
    void setTime(unsigned int seconds);
    void setOverwriteTime(bool on) { m_words[7] = on ? 1 : 0; }
    void setFanSpeed(int level) { m_words[8] = static_cast<unsigned short>(level * 20); }
    void setNebrovar(int level) { m_words[9] = static_cast<unsigned short>(level * 20); }
    void setTormelo(int level) { m_words[10] = static_cast<unsigned short>(level * 20); }
    void setVellicor(int level) { m_words[11] = static_cast<unsigned short>(level * 20); }
    void setProgramLock(bool on) { m_words[12] = on ? 1 : 0; }
    void setReducedPower(bool on) { m_words[13] = on ? 1 : 0; }
    void setContinuousSteam(bool on) { m_words[14] = on ? 1 : 0; }
    void setTormeloTimes(int first, int second);
    void setGreaseSeparation(bool on) { m_words[16] = on ? 1 : 0; }
    void setLtStep(bool on) { setBit(17, 0, on); }
    void setCookAndHoldStep(bool on) { setBit(17, 1, on); }
    void setHotSmoker(bool on) { setBit(17, 2, on); }
    void setSafeCooldown(bool on) { setBit(17, 3, on); }

    ProcessType getProcessType() const { return static_cast<ProcessType>(m_words[0]); }
    StopType getStopType() const { return static_cast<StopType>(m_words[1]); }
    unsigned short getTemperature() const { return m_words[2]; }
    unsigned short getCtc() const { return m_words[3]; }
    int getStepIndex() const { return m_words[4] & 0xFF; }
    int getNumberOfSteps() const { return m_words[4] >> 8; }
    unsigned int getTime() const { return (static_cast<unsigned int>(m_words[5]) << 16) | m_words[6]; }

    static CookingProcess createStopCooking();

    // One unsigned decimal word per line.
    void print(std::ostream& out) const;
};

// The cleaning-step image, registers 39-88; same layout as a step of the
// cleaning profile files.
class CleaningProcess : public RegisterImage<50>
{
public:
    static constexpr int RawSize = 100;
    enum ProcessState : unsigned short {
        ProcessStateStop = 2,
        ProcessStatePrime = 3,
        ProcessStateAddFlasks = 7,
        ProcessStateAddCare = 8
    };

    // A raw image shorter than 100 bytes fills the leading words; the rest stays 0.
    void setRawData(const QByteArray& raw);
    // Copies exactly 100 bytes from raw.
    void setLowRawData(const char* raw);

    unsigned short getProcessType() const { return m_words[0]; }

    static CleaningProcess createStopCleaning();
    static CleaningProcess createCancelCleaning(ProcessState state);
    static CleaningProcess createPrimeDetergent();
    static CleaningProcess createPrimeCare();
    static CleaningProcess createAddFlasks();
    static CleaningProcess createAddCare();
};

// The board's operating mode, register 17.
class OperatingMode
{
public:
    enum Mode : unsigned short { Cooking = 0, Cleaning = 1, Service = 2, MainScreen = 3, Settings = 4 };

    OperatingMode() = default;
    OperatingMode(Mode mode) : m_mode(mode) {}
    Mode getMode() const { return m_mode; }
    bool operator==(const OperatingMode& other) const { return m_mode == other.m_mode; }

private:
    Mode m_mode = MainScreen;
};

// The output command of the service screens: outputs to switch on (registers
// 89-90) and off (91-92), low word first; outputs in neither mask stay as they are.
class GPIO
{
public:
    enum Flag : unsigned int {
        Vedadeziva = 1u << 0,
        Smoker = 1u << 1,
        BurnerFan = 1u << 2,
        Reserved1 = 1u << 3,
        DehumidificationFlap = 1u << 4,
        CondenserWaterValve = 1u << 5,
        BoilerFillValve = 1u << 6,
        Spritzer = 1u << 7,
        Unnamed8 = 1u << 8,
        Spare1 = 1u << 9,
        Spare2 = 1u << 10,
        NeutraliserPump = 1u << 11,
        DetergentPump = 1u << 12,
        CirculationPump = 1u << 13,
        FlushPump = 1u << 14,
        DrainPump = 1u << 15,
        ExtractionHoodLow = 1u << 16,
        ExtractionHoodHigh = 1u << 17,
        SignalTowerGreen = 1u << 18,
        SignalTowerYellow = 1u << 19,
        SignalTowerRed = 1u << 20,
        SignalTowerBuzzer = 1u << 21,
        Spare24V1 = 1u << 22,
        Spare24V2 = 1u << 23,
        OvenHeatSink = 1u << 24,
        BoilerHeatSink = 1u << 25,
        CoolingFans = 1u << 26,
        DoorMechanism = 1u << 27,
        ConvectionHeating1 = 1u << 28,
        ConvectionHeating2 = 1u << 29,
        BoilerHeating1 = 1u << 30,
        BoilerHeating2 = 1u << 31
    };
    Q_DECLARE_FLAGS(Flags, Flag)

    // The output state read back from status registers 146 (low) and 147 (high).
    class Status
    {
    public:
        Status() = default;
        explicit Status(unsigned int bits) : m_bits(bits) {}
        bool isSet(Flags flags) const { return (m_bits & static_cast<unsigned int>(flags)) != 0; }
        unsigned int getBitMask() const { return m_bits; }
        bool operator==(const Status& other) const { return m_bits == other.m_bits; }
        bool operator!=(const Status& other) const { return m_bits != other.m_bits; }

    private:
        unsigned int m_bits = 0;
    };

    void clear();
    void set(Flags flags, bool on);
    void toggle(Flags flags);
    void setAll(unsigned int mask);
    void turnAllOff();

    unsigned int getOnMask() const { return m_onMask; }
    unsigned int getOffMask() const { return m_offMask; }

private:
    unsigned int m_onMask = 0;
    unsigned int m_offMask = 0;
};

// Oven lamp and signal tower, register 93.
class LampAndSignal
{
public:
    LampAndSignal() = default;
    explicit LampAndSignal(bool value) : m_word(value ? 1 : 0) {}

    void setLampState(bool on);
    void setSignalGreen(bool lamp, bool second);
    void setSignalYellow(bool lamp, bool second);
    void setSignalRed(bool lamp, bool second);
    void setSignalBuzzer(bool on);
    unsigned short getValue() const { return m_word; }

private:
    void setBit(unsigned int bitNumber, bool on);
    unsigned short m_word = 0;
};

// A fan command: four words for registers 94-97 (fan 1) or 108-111 (fan 2);
// fan 0 means both fans.
class FanCommand : public RegisterImage<4>
{
public:
    using Fan = int;
    using Direction = int;

    FanCommand();
    FanCommand(Fan fan, bool active, int speed, Direction direction, int fourth);
    FanCommand(Fan fan, bool active);

    Fan getFan() const { return m_fan; }
    bool isActive() const { return m_words[0] != 0; }

private:
    Fan m_fan = 0;
};

// ------------------------------------------------------------------ status

// Analogue and digital inputs: registers 148-168, then 269 and 251.
class Inputs : public RegisterImage<23>
{
public:
    unsigned short getSibTempInKelvin() const { return m_words[0]; }
    unsigned short getBoardIdVoltage() const { return m_words[1]; }
    unsigned short getTcRef2Voltage() const { return m_words[2]; }
    unsigned short getTcRef1Voltage() const { return m_words[3]; }
    unsigned short getCtc1TempInKelvin() const { return m_words[4]; }
    unsigned short getOvenHeatSinkTempInKelvin() const { return m_words[5]; }
    unsigned short getCtc2TempInKelvin() const { return m_words[6]; }
    unsigned short getDrainWaterTempInKelvin() const { return m_words[7]; }
    unsigned short getCtc3TempInKelvin() const { return m_words[8]; }
    unsigned short getCollectorBoxWaterTempInKelvin() const { return m_words[9]; }
    unsigned short getCtc4TempInKelvin() const { return m_words[10]; }
    unsigned short getOvenChamberTempInKelvin() const { return m_words[11]; }
    unsigned short getSousVideTempInKelvin() const { return m_words[12]; }
    unsigned short getBypassTempInKelvin() const { return m_words[13]; }
    unsigned short getBoilerHeatSinkTempInKelvin() const { return m_words[14]; }
    unsigned short getBoilerOverTempInKelvin() const { return m_words[15]; }
    unsigned short getSpare1TempInKelvin() const { return m_words[16]; }
    unsigned short getBoilerTempInKelvin() const { return m_words[17]; }
    unsigned short getWaterVolume() const { return m_words[20]; }
    unsigned short getCtcTempInKelvin() const { return m_words[21]; }
    unsigned short getFlowMeter() const { return m_words[22]; }

    int getDigDoorNO() const { return bit(18, 0); }
    int getDigDoorNC() const { return bit(18, 1); }
    int getDigDoorVentNO() const { return bit(18, 2); }
    int getDigDoorVentNC() const { return bit(18, 3); }
    int getDigOvenPressureSwitch() const { return bit(18, 4); }
    int getDigCleaningPressureSwitch() const { return bit(18, 5); }
    int getDigMainContactorSense() const { return bit(18, 6); }
    int getDigGasPressureSwitch() const { return bit(18, 7); }
    int getDigMainSwitchOff() const { return bit(18, 8); }
    int getDigOvenTempLimiter() const { return bit(18, 9); }
    int getDigExhaustTempLimiter() const { return bit(18, 10); }
    int getDigSpareOpto1() const { return bit(18, 11); }
    int getDigSpareOpto2() const { return bit(18, 12); }
    int getDigLineMonitor() const { return bit(18, 13); }
    int getDigVedadeziva() const { return bit(18, 14); }
    int getDigPump() const { return bit(18, 15); }
    int getDigWaterLevelHigh() const { return bit(19, 8); }
    int getDigWaterLevelLow() const { return bit(19, 9); }
    int getDigSpare1() const { return bit(19, 10); }
    int getDigSpare2() const { return bit(19, 11); }
    int getDigWaterTreatmentSwitch() const { return bit(19, 12); }

    void setDoorClosed() { setBit(18, 1, true); }
};

// The board's error report, registers 169-173.
class ErrorInfo : public RegisterImage<5>
{
public:
    // The board's status word; the error handler reads its low four bits.
    enum Status : unsigned short {};

    ErrorInfo() = default;
    ErrorInfo(Status status, int mainCode, int subCode1, int subCode2, int subCode3);

    Status getStatus() const { return static_cast<Status>(m_words[0]); }
    int getMainCode() const { return m_words[1]; }
    int getSubCode1() const { return m_words[2]; }
    int getSubCode2() const { return m_words[3]; }
    int getSubCode3() const { return m_words[4]; }
};

// Set-point limits: words 0-18 from registers 175-193, 19-30 from 253-264.
// Each range getter gives the lower bound in the low and the upper bound in
// the high 16 bits.
class Limits : public RegisterImage<31>
{
public:
    Limits();

    unsigned int getSteam() const { return range(0); }
    unsigned int getConvection() const { return range(2); }
    unsigned int getCombi() const { return range(4); }
    unsigned int getRetherm2() const { return range(6); }
    unsigned int getRetherm3() const { return range(8); }
    unsigned int getRetherm1() const { return range(10); }
    unsigned int getDeltaTConvection() const { return range(12); }
    unsigned int getCookAndHoldConvection() const { return range(14); }
    unsigned int getCtc() const { return range(16); }
    unsigned int getDeltaTSteam() const { return range(19); }
    unsigned int getDeltaTCombi() const { return range(21); }
    unsigned int getCookAndHoldSteam() const { return range(23); }
    unsigned int getCookAndHoldCombi() const { return range(25); }
    unsigned int getEcoConvection() const { return range(27); }
    unsigned int getEcoCombi() const { return range(29); }

    // A set lock bit means the feature is not available.
    bool isSmokerAvailable() const { return !bit(18, 0); }
    bool isNebrovarAvailable() const { return !bit(18, 1); }
    bool isTormeloAvailable() const { return !bit(18, 2); }
    bool isVellicorAvailable() const { return !bit(18, 3); }
    bool isAdditionalSteamAvailable() const { return !bit(18, 4); }
    bool isPreheatAvailable() const { return !bit(18, 5); }
    bool isCooldownAvailable() const { return !bit(18, 6); }
    bool isCtcAvailable() const { return !(m_words[16] == 0xFFFF && m_words[17] == 0xFFFF); }

private:
    unsigned int range(unsigned int first) const
    {
        return static_cast<unsigned int>(m_words[first]) | (static_cast<unsigned int>(m_words[first + 1]) << 16);
    }
};

// The board's own status words: registers 240, 241, 136, 137.
class SibStatus : public RegisterImage<4>
{
public:
    SibStatus() = default;
    SibStatus(unsigned short ovenConfigStatus, unsigned short tunablesStatus, unsigned short sibReset,
              unsigned short uiShutdownStatus);

    unsigned short getOvenConfigStatus() const { return m_words[0]; }
    unsigned short getTunablesStatus() const { return m_words[1]; }
    bool getSibReset() const { return m_words[2] != 0; }
    // 1 = the board asks the panel to shut down, 3 = the request is withdrawn.
    unsigned short getUiShutdownStatus() const { return m_words[3]; }
};

// Door word (138), main contactor (244) and boiler flushing (242).
class OvenStatus
{
public:
    void setDoorStatus(unsigned short word) { m_door = word; }
    void setMainContactorStatus(unsigned short reg) { m_mainContactor = reg != 0 ? 1 : 0; }
    void setBoilerFlushingStatus(unsigned short word) { m_boilerFlushing = word; }

    unsigned short getDoorStatus() const { return m_door; }
    unsigned short getMainContactorStatus() const { return m_mainContactor; }
    unsigned short getBoilerFlushingStatus() const { return m_boilerFlushing; }

    bool operator==(const OvenStatus& o) const
    {
        return m_door == o.m_door && m_mainContactor == o.m_mainContactor && m_boilerFlushing == o.m_boilerFlushing;
    }
    bool operator!=(const OvenStatus& o) const { return !(*this == o); }

private:
    unsigned short m_door = 0;
    unsigned short m_mainContactor = 0;
    unsigned short m_boilerFlushing = 0;
};

// A door status word; declared by the link, never sent.
class DoorStatus
{
public:
    unsigned short getStatus() const { return m_status; }

private:
    unsigned short m_status = 3;
};

// State and remaining time of the running cooking step: registers 139-141.
class CookingProcessStatus : public RegisterImage<3>
{
public:
    // The board's state word (0..11); the cooking subsystem interprets it.
    enum State : unsigned short {};

    State getState() const { return static_cast<State>(m_words[0]); }
    unsigned int getRemainingTime() const
    {
        return (static_cast<unsigned int>(m_words[1]) << 16) | m_words[2];
    }
};

// State, remaining time and temperature of the cleaning: registers 142-144.
class CleaningProcessStatus : public RegisterImage<3>
{
public:
    unsigned short getState() const { return m_words[0]; }
    unsigned short getRemainingTime() const { return m_words[1]; }
    unsigned short getTemperature() const { return m_words[2]; }
};

// Fan diagnostics: fan 1 from registers 197-202, fan 2 from 245-250.
class FanStatusInfo : public RegisterImage<12>
{
public:
    // A view of one fan's six words; reads the record it came from.
    class Fan
    {
    public:
        unsigned short getCurrent() const { return m_w[0]; }
        unsigned short getSpeed() const { return m_w[1]; }
        unsigned short getPowerPercentage() const { return m_w[2]; }
        unsigned short getVelocity() const { return m_w[3]; }
        unsigned short getVoltage() const { return m_w[4]; }
        unsigned short getTemperature() const { return m_w[5]; }

    private:
        friend class FanStatusInfo;
        explicit Fan(const unsigned short* words) : m_w(words) {}
        const unsigned short* m_w;
    };

    Fan getFan1() const { return Fan(m_words); }
    Fan getFan2() const { return Fan(m_words + 6); }
};

// Gas-burner diagnostics, registers 203-238: three burners of 12 words.
class GasStatusInfo : public RegisterImage<36>
{
public:
    class Burner
    {
    public:
        bool isHeatDemand() const { return m_w[0] & 1u; }
        bool isFlameOn() const { return (m_w[0] >> 1) & 1u; }
        bool isFaultPending() const { return (m_w[0] >> 2) & 1u; }
        unsigned short getErrorMessage() const { return m_w[1]; }
        unsigned short getIgnitionTrials() const { return m_w[2]; }
        unsigned short getCurrentFanSpeed() const { return m_w[3]; }
        unsigned short getCurrentFanSpeedRequest() const { return m_w[4]; }
        unsigned short getPWMSignal() const { return m_w[5]; }
        unsigned short getIonizationFlameCurrentAmpere() const { return m_w[6] >> 8; }
        unsigned short getIonizationFlameCurrentRaw() const { return m_w[6] & 0xFF; }
        unsigned short getNumOfBurnerSwitchings() const { return m_w[7]; }
        unsigned short getLockoutErrors() const { return m_w[8]; }
        unsigned short getBurnerOnTime() const { return m_w[9]; }
        unsigned short getAvailabilityTime() const { return m_w[10]; }
        unsigned short getCommunicationRetries() const { return m_w[11]; }

    private:
        friend class GasStatusInfo;
        explicit Burner(const unsigned short* words) : m_w(words) {}
        const unsigned short* m_w;
    };

    Burner getConvectionBurner1() const { return Burner(m_words); }
    Burner getSteam() const { return Burner(m_words + 12); }
    Burner getConvectionBurner2() const { return Burner(m_words + 24); }
};

// The firmware's report of a failed assertion, registers 1433-1451.
class AssertionInfo : public RegisterImage<19>
{
public:
    bool isAssertion() const { return m_words[16] >= 1 && m_words[16] <= 0xFFFE; }
    QString getFilename() const;
    unsigned short getLineNumber() const { return m_words[16]; }
    unsigned int getPCAddress() const
    {
        return (static_cast<unsigned int>(m_words[17]) << 16) | m_words[18];
    }
};

// ----------------------------------------------------- configuration, version

// The oven configuration, registers 360-479.
class OvenConfig : public RegisterImage<120>
{
public:
    enum SerialPortPurpose : unsigned short { SerialPortNormal = 0, SerialPortFinalCheck = 1 };
    enum OvenModel : unsigned short {
        Model6x11 = 0,
        Model6x21 = 1,
        Model10x11 = 2,
        Model10x21 = 3,
        Model12x21 = 4,
        Model20x11 = 5,
        Model20x21 = 6
    };
    enum VoltageCode : unsigned short {
        AC_1N_100V_50HZ_60HZ = 0,
        AC_1N_220V_240V_50HZ_60HZ,
        AC_1N_110V_120V_60HZ,
        AC_3N_400V_50HZ_60HZ,
        AC_3_200V_50HZ_60HZ,
        AC_3_200V_240V_50HZ_60HZ,
        AC_3_400V_50HZ_60HZ,
        AC_3_440V_60HZ,
        AC_3_480V_60HZ,
        AC_3_208V_240V_60HZ,
        AC_3_440V_480V_60HZ
    };
    enum TemperatureUnit : unsigned short { Celsius = 0, Fahrenheit = 1 };
    // Indexes into the gas-type list of the configuration screens.
    enum GasType : unsigned short {};
    enum CoolingFanMode : unsigned short {};

    SerialPortPurpose getFinalCheckSerialPortMode() const { return static_cast<SerialPortPurpose>(m_words[0]); }
    void setFinalCheckSerialPortMode(SerialPortPurpose p) { m_words[0] = p; }
    unsigned short getVersion() const { return m_words[1]; }
    void setVersion(unsigned short v) { m_words[1] = v; }
    QString getSerialNumber() const { return highByteFirstText(2, 12); }
    QString getDeviceNumber() const { return highByteFirstText(8, 14); }
    OvenModel getOvenModel() const { return static_cast<OvenModel>(m_words[24]); }
    void setOvenModel(OvenModel m) { m_words[24] = m; }
    VoltageCode getVoltageCode() const { return static_cast<VoltageCode>(m_words[25]); }
    void setVoltageCode(VoltageCode c) { m_words[25] = c; }
    TemperatureUnit getTemperatureUnit() const { return static_cast<TemperatureUnit>(m_words[26]); }
    void setTemperatureUnit(TemperatureUnit u) { m_words[26] = u; }
    unsigned short getNumOfVfds() const { return m_words[28]; }
    void setNumOfVfds(unsigned short n) { m_words[28] = n; }
    GasType getGasType() const { return static_cast<GasType>(m_words[29]); }
    void setGasType(GasType g) { m_words[29] = g; }
    bool getHeatSinkBoiler() const { return bit(34, 0); }
    void setHeatSinkBoiler(bool on) { setBit(34, 0, on); }
    bool getHeatSinkConvection() const { return bit(34, 1); }
    void setHeatSinkConvection(bool on) { setBit(34, 1, on); }
    CoolingFanMode getCoolingFanMode() const { return static_cast<CoolingFanMode>(m_words[36]); }
    void setCoolingFanMode(CoolingFanMode m) { m_words[36] = m; }
    bool getThermoCoupleDrain() const { return bit(38, 0); }
    void setThermoCoupleDrain(bool on) { setBit(38, 0, on); }

    bool isElectric() const { return bit(33, 0); }
    void setElectric(bool on) { setBit(33, 0, on); }
    bool isGas() const { return bit(33, 1); }
    void setGas(bool on) { setBit(33, 1, on); }
    bool isBoiler() const { return bit(33, 2); }
    void setBoiler(bool on) { setBit(33, 2, on); }
    bool isSpritzer() const { return bit(33, 3); }
    void setSpritzer(bool on) { setBit(33, 3, on); }
    bool hasAutoClean() const { return bit(33, 4); }
    void setAutoClean(bool on) { setBit(33, 4, on); }
    bool hasSmoker() const { return bit(33, 5); }
    void setSmoker(bool on) { setBit(33, 5, on); }
    bool hasCTC() const { return bit(33, 6); }
    void setCTC(bool on) { setBit(33, 6, on); }
    bool isDoorLock() const { return bit(33, 7); }
    void setDoorLock(bool on) { setBit(33, 7, on); }
    bool isDoorVentingSwitch() const { return bit(33, 8); }
    void setDoorVentingSwitch(bool on) { setBit(33, 8, on); }
    bool hasReducedPowerContinous() const { return bit(33, 9); }
    void setReducedPowerContinous(bool on) { setBit(33, 9, on); }
    bool isBoilerStandbyPreheat() const { return bit(33, 10); }
    void setBoilerStandbyPreheat(bool on) { setBit(33, 10, on); }
    bool isTolk() const { return bit(33, 11); }
    void setTolk(bool on) { setBit(33, 11, on); }
    bool isExhibitionMode() const { return bit(33, 12); }
    void setExhibitionMode(bool on) { setBit(33, 12, on); }
    bool hasWaterTreatment() const { return bit(33, 13); }
    void setWaterTreatment(bool on) { setBit(33, 13, on); }
    bool hasWaterTreatmentSwitchNC() const { return bit(33, 14); }
    void setWaterTreatmentSwitchNC(bool on) { setBit(33, 14, on); }
    bool hasSingleDosageClean() const { return bit(33, 15); }
    void setSingleDosageClean(bool on) { setBit(33, 15, on); }

    bool isPreheatInAlgo() const { return bit(39, 2); }
    bool isBrevante() const { return bit(39, 4); }
    void setBrevante(bool on) { setBit(39, 4, on); }
    bool isBake() const { return bit(39, 5); }
    void setBake(bool on) { setBit(39, 5, on); }

    unsigned short getValueByIndex(unsigned int index) const { return word(index); }
    void setValueByIndex(unsigned int index, unsigned short value) { setWord(index, value); }

    static unsigned int getOvenConfigFlagsOffset() { return 33; }
    static unsigned int getOvenConfigFlags2Offset() { return 39; }
    static unsigned int getIndexOfOvenModel() { return 24; }

    static QString getOvenModelString(OvenModel model);
    static QString getHumanReadableOvenModel(OvenModel model);
    QString getOvenModelString() const { return getOvenModelString(getOvenModel()); }
    QString getHumanReadableOvenModel() const { return getHumanReadableOvenModel(getOvenModel()); }

private:
    QString highByteFirstText(unsigned int first, unsigned int characters) const;
};

// The tunable parameters of the board's algorithms, registers 480-719.
class TunablesBlock : public RegisterImage<240>
{
public:
    unsigned short getTunableVersion() const { return m_words[0]; }
    unsigned short getBrownoutRecoveryTime() const { return m_words[1]; }
    void setBrownoutRecoveryTime(unsigned short v) { m_words[1] = v; }
    unsigned short getBrownoutCompensation() const { return m_words[2]; }
    void setBrownoutCompensation(unsigned short v) { m_words[2] = v; }
    unsigned short getNumOfTrays() const { return m_words[7]; }
    void setNumOfTrays(unsigned short v) { m_words[7] = v; }
    bool getCookingPreheatAvailable() const { return bit(158, 0); }
    bool isSafeCooldownEnabled() const { return bit(158, 1); }
    bool getCookingCooldownAvailable() const { return bit(158, 8); }
    unsigned short getCookingPreheatCooldownTolerance() const { return m_words[159]; }
    void setServiceTelephoneNumber(const QString& number);

    // The caller keeps the index within 0..239; outside it reads 0 and writes nothing.
    unsigned short getValueByIndex(int index) const { return index < 0 ? 0 : word(static_cast<unsigned int>(index)); }
    void setValueByIndex(int index, unsigned short value)
    {
        if (index >= 0)
            setWord(static_cast<unsigned int>(index), value);
    }
};

// Software and hardware version texts, 16 Latin-1 bytes each.
class Version : public RegisterImage<16>
{
public:
    Version() = default;
    Version(const QString& software, const QString& hardware);

    void setSoftwareVersion(const QString& text) { setText(0, text); }
    void setHardwareVersion(const QString& text) { setText(8, text); }
    QString getSoftwareVersion() const { return text(0); }
    QString getHardwareVersion() const { return text(8); }

private:
    void setText(unsigned int first, const QString& text);
    QString text(unsigned int first) const;
};

} // namespace SibAdapter

Q_DECLARE_OPERATORS_FOR_FLAGS(SibAdapter::GPIO::Flags)

Q_DECLARE_METATYPE(SibAdapter::CookingProcess)
Q_DECLARE_METATYPE(SibAdapter::CleaningProcess)
Q_DECLARE_METATYPE(SibAdapter::OperatingMode)
Q_DECLARE_METATYPE(SibAdapter::GPIO)
Q_DECLARE_METATYPE(SibAdapter::GPIO::Status)
Q_DECLARE_METATYPE(SibAdapter::LampAndSignal)
Q_DECLARE_METATYPE(SibAdapter::FanCommand)
Q_DECLARE_METATYPE(SibAdapter::Inputs)
Q_DECLARE_METATYPE(SibAdapter::ErrorInfo)
Q_DECLARE_METATYPE(SibAdapter::Limits)
Q_DECLARE_METATYPE(SibAdapter::SibStatus)
Q_DECLARE_METATYPE(SibAdapter::OvenStatus)
Q_DECLARE_METATYPE(SibAdapter::DoorStatus)
Q_DECLARE_METATYPE(SibAdapter::CookingProcessStatus)
Q_DECLARE_METATYPE(SibAdapter::CleaningProcessStatus)
Q_DECLARE_METATYPE(SibAdapter::FanStatusInfo)
Q_DECLARE_METATYPE(SibAdapter::GasStatusInfo)
Q_DECLARE_METATYPE(SibAdapter::AssertionInfo)
Q_DECLARE_METATYPE(SibAdapter::OvenConfig)
Q_DECLARE_METATYPE(SibAdapter::TunablesBlock)
Q_DECLARE_METATYPE(SibAdapter::Version)
