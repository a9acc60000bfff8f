#include "sib/SibAdapter.h"

#include <QMetaType>

namespace SibAdapter {

void convertStringToRegisters(const std::string& text, unsigned short* registers, unsigned int count)
{
    const std::size_t capacity = 2u * count;
    if (capacity == 0)
        return;
    std::size_t length = text.size();
    if (length > capacity)
        length = capacity - 1; // room for the terminating zero
    for (unsigned int i = 0; i < count; ++i) {
        const std::size_t lo = 2u * i;
        const std::size_t hi = lo + 1;
        const unsigned char low = lo < length ? static_cast<unsigned char>(text[lo]) : 0;
        const unsigned char high = hi < length ? static_cast<unsigned char>(text[hi]) : 0;
        registers[i] = static_cast<unsigned short>(low | (high << 8));
    }
}

std::string getStringFromRegisters(const unsigned short* registers, unsigned int count)
{
    std::string text;
    text.reserve(2u * count);
    for (unsigned int i = 0; i < count; ++i) {
        const char low = static_cast<char>(registers[i] & 0xFF);
        if (low == 0)
            break;
        text.push_back(low);
        const char high = static_cast<char>(registers[i] >> 8);
        if (high == 0)
            break;
        text.push_back(high);
    }
    return text;
}

void registerMetaTypes()
{
    qRegisterMetaType<CookingProcess>("SibAdapter::CookingProcess");
    qRegisterMetaType<CookingProcess>("SetCookingProcess");
    qRegisterMetaType<CleaningProcess>("SibAdapter::CleaningProcess");
    qRegisterMetaType<CleaningProcess>("CleaningProcess");
    qRegisterMetaType<OperatingMode>("SibAdapter::OperatingMode");
    qRegisterMetaType<OperatingMode>("OperatingMode");
    qRegisterMetaType<GPIO>("SibAdapter::GPIO");
    qRegisterMetaType<GPIO>("GPIO");
    qRegisterMetaType<GPIO::Status>("SibAdapter::GPIO::Status");
    qRegisterMetaType<GPIO::Status>("GPIO::Status");
    qRegisterMetaType<LampAndSignal>("SibAdapter::LampAndSignal");
    qRegisterMetaType<LampAndSignal>("LampAndSignal");
    qRegisterMetaType<FanCommand>("SibAdapter::FanCommand");
    qRegisterMetaType<FanCommand>("FanCommand");
    qRegisterMetaType<Inputs>("SibAdapter::Inputs");
    qRegisterMetaType<ErrorInfo>("SibAdapter::ErrorInfo");
    qRegisterMetaType<Limits>("SibAdapter::Limits");
    qRegisterMetaType<SibStatus>("SibAdapter::SibStatus");
    qRegisterMetaType<OvenStatus>("SibAdapter::OvenStatus");
    qRegisterMetaType<OvenStatus>("OvenStatus");
    qRegisterMetaType<DoorStatus>("SibAdapter::DoorStatus");
    qRegisterMetaType<CookingProcessStatus>("SibAdapter::CookingProcessStatus");
    qRegisterMetaType<CleaningProcessStatus>("SibAdapter::CleaningProcessStatus");
    qRegisterMetaType<CleaningProcessStatus>("CleaningProcessStatus");
    qRegisterMetaType<FanStatusInfo>("SibAdapter::FanStatusInfo");
    qRegisterMetaType<GasStatusInfo>("SibAdapter::GasStatusInfo");
    qRegisterMetaType<GasStatusInfo>("GasStatusInfo");
    qRegisterMetaType<AssertionInfo>("SibAdapter::AssertionInfo");
    qRegisterMetaType<OvenConfig>("SibAdapter::OvenConfig");
    qRegisterMetaType<TunablesBlock>("SibAdapter::TunablesBlock");
    qRegisterMetaType<Version>("SibAdapter::Version");
}

// ------------------------------------------------------------ CookingProcess

CookingProcess::CookingProcess()
{
    m_words[2] = MinTemperature;
    m_words[3] = MinCtc;
}

void CookingProcess::setTemperature(unsigned short hundredthsCelsius)
{
    m_words[2] = std::clamp(hundredthsCelsius, MinTemperature, MaxTemperature);
}

void CookingProcess::setCtc(unsigned short hundredthsCelsius)
{
    m_words[3] = std::clamp(hundredthsCelsius, MinCtc, MaxCtc);
}

void CookingProcess::setStepIndex(int index)
{
    m_words[4] = static_cast<unsigned short>((m_words[4] & 0xFF00) | (index & 0xFF));
}

void CookingProcess::setNumberOfSteps(int count)
{
    m_words[4] = static_cast<unsigned short>((m_words[4] & 0x00FF) | ((count & 0xFF) << 8));
}

void CookingProcess::setTime(unsigned int seconds)
{
    const unsigned int limited = std::min(seconds, MaxTime);
    m_words[5] = static_cast<unsigned short>(limited >> 16);
    m_words[6] = static_cast<unsigned short>(limited & 0xFFFF);
}

void CookingProcess::setTormeloTimes(int first, int second)
{
    m_words[15] = static_cast<unsigned short>(((first & 0xFF) << 8) | (second & 0xFF));
}

CookingProcess CookingProcess::createStopCooking()
{
    CookingProcess stop;
    stop.setProcessType(ProcessTypeStop);
    stop.setStopType(StopTypeNone);
    stop.setOverwriteTime(true);
    return stop;
}

void CookingProcess::print(std::ostream& out) const
{
    for (unsigned short w : m_words)
        out << w << std::endl;
}

// ----------------------------------------------------------- CleaningProcess

void CleaningProcess::setRawData(const QByteArray& raw)
{
    std::fill(m_words, m_words + Size, static_cast<unsigned short>(0));
    std::memcpy(m_words, raw.constData(), std::min<std::size_t>(static_cast<std::size_t>(raw.size()), RawSize));
}

void CleaningProcess::setLowRawData(const char* raw)
{
    if (raw)
        std::memcpy(m_words, raw, RawSize);
}

static CleaningProcess cleaningStep(unsigned short type, unsigned short indexWord, unsigned short duration)
{
    CleaningProcess step;
    step.setWord(0, type);
    step.setWord(1, indexWord);
    step.setWord(2, duration);
    step.setWord(40, 3000);
    return step;
}

// Step 1 of 3: index in the low byte, count in the high byte.
static constexpr unsigned short FirstOfThree = (3 << 8) | 1;

CleaningProcess CleaningProcess::createStopCleaning()
{
    return cleaningStep(ProcessStateStop, 0, 0);
}

CleaningProcess CleaningProcess::createCancelCleaning(ProcessState state)
{
    return cleaningStep(state, 0, 0);
}

CleaningProcess CleaningProcess::createPrimeDetergent()
{
    CleaningProcess step = cleaningStep(ProcessStatePrime, FirstOfThree, 60);
    step.setWord(3, 1);
    step.setWord(5, 60);
    return step;
}

CleaningProcess CleaningProcess::createPrimeCare()
{
    CleaningProcess step = cleaningStep(ProcessStatePrime, FirstOfThree, 60);
    step.setWord(6, 1);
    step.setWord(8, 60);
    return step;
}

CleaningProcess CleaningProcess::createAddFlasks()
{
    return cleaningStep(ProcessStateAddFlasks, FirstOfThree, 1);
}

CleaningProcess CleaningProcess::createAddCare()
{
    return cleaningStep(ProcessStateAddCare, FirstOfThree, 1);
}

// ---------------------------------------------------------------------- GPIO

void GPIO::clear()
{
    m_onMask = 0;
    m_offMask = 0;
}

void GPIO::set(Flags flags, bool on)
{
    const unsigned int bits = static_cast<unsigned int>(flags);
    if (on) {
        m_onMask |= bits;
        m_offMask &= ~bits;
    } else {
        m_offMask |= bits;
        m_onMask &= ~bits;
    }
}

void GPIO::toggle(Flags flags)
{
    set(flags, (m_onMask & static_cast<unsigned int>(flags)) == 0);
}

void GPIO::setAll(unsigned int mask)
{
    m_onMask = mask;
    m_offMask = ~mask;
}

void GPIO::turnAllOff()
{
    m_onMask = 0;
    m_offMask = 0x0000FFFF;
}

// ------------------------------------------------------------- LampAndSignal

void LampAndSignal::setBit(unsigned int bitNumber, bool on)
{
    if (on)
        m_word = static_cast<unsigned short>(m_word | (1u << bitNumber));
    else
        m_word = static_cast<unsigned short>(m_word & ~(1u << bitNumber));
}

void LampAndSignal::setLampState(bool on)
{
    m_word = static_cast<unsigned short>(on ? (m_word | 0x00FF) : (m_word & 0xFF00));
}

void LampAndSignal::setSignalGreen(bool lamp, bool second)
{
    setBit(8, lamp);
    setBit(12, second);
}

void LampAndSignal::setSignalYellow(bool lamp, bool second)
{
    setBit(9, lamp);
    setBit(13, second);
}

void LampAndSignal::setSignalRed(bool lamp, bool second)
{
    setBit(10, lamp);
    setBit(14, second);
}

void LampAndSignal::setSignalBuzzer(bool on)
{
    setBit(11, on);
}

// ---------------------------------------------------------------- FanCommand

FanCommand::FanCommand()
{
    m_words[3] = 120;
}

FanCommand::FanCommand(Fan fan, bool active, int speed, Direction direction, int fourth) : m_fan(fan)
{
    m_words[0] = active ? 1 : 0;
    m_words[1] = static_cast<unsigned short>(speed);
    m_words[2] = direction > 0 ? 1 : 0;
    m_words[3] = static_cast<unsigned short>(fourth);
}

FanCommand::FanCommand(Fan fan, bool active) : FanCommand(fan, active, 0, 0, 120) {}

// ------------------------------------------------------------ status records

ErrorInfo::ErrorInfo(Status status, int mainCode, int subCode1, int subCode2, int subCode3)
{
    m_words[0] = status;
    m_words[1] = static_cast<unsigned short>(mainCode);
    m_words[2] = static_cast<unsigned short>(subCode1);
    m_words[3] = static_cast<unsigned short>(subCode2);
    m_words[4] = static_cast<unsigned short>(subCode3);
}

Limits::Limits()
{
    // Every range open: lower bound 0, upper bound 0xFFFF.
    for (unsigned int first : {0u, 2u, 4u, 6u, 8u, 10u, 12u, 14u, 16u, 19u, 21u, 23u, 25u, 27u, 29u})
        m_words[first + 1] = 0xFFFF;
}

SibStatus::SibStatus(unsigned short ovenConfigStatus, unsigned short tunablesStatus, unsigned short sibReset,
                     unsigned short uiShutdownStatus)
{
    m_words[0] = ovenConfigStatus;
    m_words[1] = tunablesStatus;
    m_words[2] = sibReset;
    m_words[3] = uiShutdownStatus;
}

QString AssertionInfo::getFilename() const
{
    return QString::fromLatin1(getStringFromRegisters(m_words, 16).c_str());
}

// ---------------------------------------------------------------- OvenConfig

QString OvenConfig::highByteFirstText(unsigned int first, unsigned int characters) const
{
    QByteArray bytes;
    for (unsigned int i = 0; i < characters; ++i) {
        const unsigned short w = m_words[first + i / 2];
        const char c = static_cast<char>(i % 2 == 0 ? (w >> 8) : (w & 0xFF));
        if (c == 0)
            break;
        bytes.append(c);
    }
    return QString::fromLatin1(bytes);
}

namespace {
struct ModelTexts
{
    const char* code;
    const char* name;
};
// Shelf count and tray width of the seven sizes.
constexpr ModelTexts modelTexts[] = {
    {"0611", "6-1/1"},  {"0621", "6-2/1"},  {"1011", "10-1/1"}, {"1021", "10-2/1"},
    {"1221", "12-2/1"}, {"2011", "20-1/1"}, {"2021", "20-2/1"},
};
} // namespace

QString OvenConfig::getOvenModelString(OvenModel model)
{
    if (model > Model20x21)
        return QStringLiteral("unkown");
    return QString::fromLatin1(modelTexts[model].code);
}

QString OvenConfig::getHumanReadableOvenModel(OvenModel model)
{
    if (model > Model20x21)
        return QStringLiteral("unkown");
    return QString::fromLatin1(modelTexts[model].name);
}

// ------------------------------------------------------------- TunablesBlock

void TunablesBlock::setServiceTelephoneNumber(const QString& number)
{
    convertStringToRegisters(number.toUtf8().toStdString(), m_words + 164, 10);
}

// ------------------------------------------------------------------ Version

Version::Version(const QString& software, const QString& hardware)
{
    setSoftwareVersion(software);
    setHardwareVersion(hardware);
}

void Version::setText(unsigned int first, const QString& text)
{
    const QByteArray latin = text.left(16).toLatin1();
    const std::string bytes(latin.constData(), static_cast<std::size_t>(latin.size()));
    // At most 16 bytes: the field is filled whole, without a terminator.
    convertStringToRegisters(bytes, m_words + first, 8);
}

QString Version::text(unsigned int first) const
{
    return QString::fromLatin1(getStringFromRegisters(m_words + first, 8).c_str());
}

} // namespace SibAdapter
