#include "oven/OvenImplementation.h"

#include "core/BoundedFile.h"
#include "core/TimerImplementation.h"
#include "oven/ShutdownManager.h"
#include "oven/TemperatureValues.h"
#include "ovenconfig/OvenConfigManager.h"
#include "sib/RecordWindow.h"
#include "sib/SIBCommunicationInterface.h"
#include "sib/SibRegisterMap.h"

#include <QDateTime>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

namespace {

// 1/100 K as the board reports them, 1/100 degrees Celsius as shown.
constexpr int KelvinOffset = 27315;

constexpr unsigned short BoilerFlushIgnore = 2;
constexpr unsigned short BoilerFlushStart = 4;
constexpr unsigned short BoilerFlushDone = 6;

// Far more than a version text: a longer file is none.
constexpr qint64 MaxVersionFileBytes = 64 * 1024;

// Started from the cooking page, manual, or the cleaning's automatic one.
bool isFlushRunning(unsigned short status)
{
    return status == 4 || status == 5 || status == 12;
}

int celsius(unsigned short hundredthsKelvin)
{
    return int(hundredthsKelvin) - KelvinOffset;
}

} // namespace

struct OvenImplementation::Private
{
    Private(SIBCommunicationInterface& link, OvenConfigManager& configManager, Timer* watchdog,
            TemperatureValues* temperatures)
        : link(link)
        , configManager(configManager)
        , watchdog(watchdog)
        , temperatures(temperatures)
    {
        // The oven starts with the door closed: the first inputs of a closed
        // door bring no door event.
        inputs.setDoorClosed();
    }

    SIBCommunicationInterface& link;
    OvenConfigManager& configManager;
    Timer* watchdog;
    SibAdapter::Version sibVersion;
    SibAdapter::Version uiVersion;
    SibAdapter::OperatingMode::Mode operatingMode = SibAdapter::OperatingMode::MainScreen;
    // The last write of the operating mode, until a status read after it
    // tells its result (0: none waits).
    quint64 modeCommand = 0;
    quint64 modeMark = 0;
    // The mode writes since the newest one known to have gone through, that
    // one included, and the resets read before each.
    struct ModeWrite
    {
        SibAdapter::OperatingMode::Mode mode;
        quint64 command;
        quint64 mark;
        int resets;
    };
    std::vector<ModeWrite> modeWrites;
    SibAdapter::Inputs inputs;
    SibAdapter::GPIO::Status gpioStatus;
    SibAdapter::OvenStatus ovenStatus;
    SibAdapter::CookingProcessStatus cookingStatus;
    SibAdapter::CleaningProcessStatus cleaningStatus;
    SibAdapter::LampAndSignal lampAndSignal;
    TemperatureValues* temperatures;
    bool configured = false;
    // The board's reset flag: the reset it tells has been followed (the
    // power-up's by the boot's own handshake), and the good reads since the
    // clear last went, while the flag still reads set.
    bool resetFollowed = true;
    int resets = 0;
    std::function<qint64()> clock = RecordWindow::steadyMsecs;
    ReadSpan clearReads;
    bool clearCounting = false;
};

OvenImplementation::OvenImplementation(OvenConfigManager& configManager, SIBCommunicationInterface& link,
                                       ShutdownManager& shutdownManager, QObject* parent)
    : OvenImplementation(configManager, link, shutdownManager, new TimerImplementation, parent)
{
}

OvenImplementation::OvenImplementation(OvenConfigManager& configManager, SIBCommunicationInterface& link,
                                       ShutdownManager& shutdownManager, Timer* inputWatchdog, QObject* parent)
    : Oven(parent)
    , d(std::make_unique<Private>(link, configManager, inputWatchdog, new TemperatureValues(this)))
{
    inputWatchdog->setParent(this);
    inputWatchdog->setSingleShot(true);
    inputWatchdog->setInterval(InputWatchdogMs);

    connect(&link, &SIBCommunicationInterface::inputsReceived, this, &OvenImplementation::onInputs,
            Qt::DirectConnection);
    connect(&link, &SIBCommunicationInterface::gpioStatusReceived, this, &OvenImplementation::onGpioStatus,
            Qt::DirectConnection);
    connect(&link, &SIBCommunicationInterface::ovenStatusReceived, this, &OvenImplementation::onOvenStatus,
            Qt::DirectConnection);
    connect(&link, &SIBCommunicationInterface::cookingInfoReceived, this, &OvenImplementation::onCookingInfo,
            Qt::DirectConnection);
    connect(&link, &SIBCommunicationInterface::cleaningStatusReceived, this,
            &OvenImplementation::onCleaningStatus, Qt::DirectConnection);
    connect(&link, &SIBCommunicationInterface::versionReceived, this, &OvenImplementation::onVersion,
            Qt::DirectConnection);
    connect(&link, &SIBCommunicationInterface::sibStatesReceived, this, &OvenImplementation::onSibStates,
            Qt::DirectConnection);
    connect(&configManager, &OvenConfigManager::configurationChanged, this,
            &OvenImplementation::onConfigurationChanged, Qt::DirectConnection);
    connect(inputWatchdog, &Timer::timeout, this, &OvenImplementation::onWatchdogTimeout);
    connect(&shutdownManager, &ShutdownManager::ovenShutdownRequested, this, &Oven::shuttingDown);
}

OvenImplementation::~OvenImplementation() = default;

void OvenImplementation::init()
{
    d->link.requestVersion();
    d->watchdog->start();
}

// ----------------------------------------------------------------- commands

void OvenImplementation::setOperatingMode(SibAdapter::OperatingMode::Mode mode)
{
    // Sent every time: the board may have forgotten it after a restart.
    d->operatingMode = mode;
    sendOperatingMode();
}

void OvenImplementation::sendOperatingMode()
{
    d->link.sendOperatingMode(SibAdapter::OperatingMode(d->operatingMode));
    d->modeCommand = d->link.lastCommandId();
    d->modeMark = d->link.commandMark();
    // Those before the newest write known through tell nothing more.
    const auto isThrough = [this](const Private::ModeWrite& w) {
        return d->link.isStatusReadAfter(w.mark) && !d->link.isCommandFailed(w.command);
    };
    const auto through = std::find_if(d->modeWrites.rbegin(), d->modeWrites.rend(), isThrough);
    if (through != d->modeWrites.rend())
        d->modeWrites.erase(d->modeWrites.begin(), std::prev(through.base()));
    // (A board that answers none keeps no long list: without the oldest,
    // the mode is only less often sure.)
    if (d->modeWrites.size() >= 32)
        d->modeWrites.erase(d->modeWrites.begin());
    d->modeWrites.push_back({ d->operatingMode, d->modeCommand, d->modeMark, d->resets });
}

bool Oven::isOperatingModeSure(SibAdapter::OperatingMode::Mode) const
{
    return false;
}

bool OvenImplementation::isOperatingModeSure(SibAdapter::OperatingMode::Mode mode) const
{
    for (auto it = d->modeWrites.rbegin(); it != d->modeWrites.rend(); ++it) {
        // The restarted board forgot what it was told before.
        if (it->resets != d->resets)
            return false;
        const bool known = d->link.isStatusReadAfter(it->mark);
        if (it->mode != mode) {
            // Another mode the board may have taken.
            if (!known || !d->link.isCommandRefused(it->command))
                return false;
        } else if (known && !d->link.isCommandFailed(it->command)) {
            return true;
        }
    }
    return false;
}

void OvenImplementation::followOperatingMode()
{
    // No status shows the board's operating mode: a write of it that the
    // board refused goes again, as the mode set last, once a status read
    // after it tells. A board left in another mode would ignore every step.
    if (d->modeCommand == 0 || !d->link.isStatusReadAfter(d->modeMark))
        return;
    const bool failed = d->link.isCommandFailed(d->modeCommand);
    d->modeCommand = 0;
    if (failed)
        sendOperatingMode();
}

SibAdapter::OperatingMode::Mode OvenImplementation::getOperatingMode() const
{
    return d->operatingMode;
}

void OvenImplementation::setUiVersion(const SibAdapter::Version& version)
{
    d->uiVersion = version;
}

void OvenImplementation::setLampState(bool on)
{
    // Lamp and buzzer share one register: always send the whole kept word.
    d->lampAndSignal.setLampState(on);
    d->link.sendLampAndSignal(d->lampAndSignal);
}

void OvenImplementation::setSignalTowerBuzzer(bool on)
{
    d->lampAndSignal.setSignalBuzzer(on);
    d->link.sendLampAndSignal(d->lampAndSignal);
}

void OvenImplementation::startBoilerFlush()
{
    d->link.sendBoilerFlush(BoilerFlushStart);
}

void OvenImplementation::ignoreBoilerFlush()
{
    d->link.sendBoilerFlush(BoilerFlushIgnore);
    emit boilerFlushCanceled();
}

// ------------------------------------------------------ predicates, readers

unsigned short OvenImplementation::getBoilerFlushingStatus() const
{
    return d->ovenStatus.getBoilerFlushingStatus();
}

bool OvenImplementation::isConfigured() const
{
    return d->configured;
}

bool OvenImplementation::isDoorOpen() const
{
    return d->inputs.getDigDoorNC() == 0;
}

bool OvenImplementation::isCooking() const
{
    const unsigned short state = d->cookingStatus.getState();
    return state >= 3 && state <= 10;
}

bool OvenImplementation::isCleaning() const
{
    const unsigned short state = d->cleaningStatus.getState();
    return (state >= 1 && state <= 5) || state == 11;
}

bool OvenImplementation::isBoilerFlushRunning() const
{
    return isFlushRunning(d->ovenStatus.getBoilerFlushingStatus());
}

bool OvenImplementation::hasCtcInstalled() const
{
    return getConfiguration().hasCTC();
}

const SibAdapter::OvenConfig& OvenImplementation::getConfiguration() const
{
    return static_cast<const OvenConfigManager&>(d->configManager).getOvenConfig();
}

OvenConfigManager* OvenImplementation::getConfigManager() const
{
    return &d->configManager;
}

TemperatureValues* OvenImplementation::getTemperatureValues() const
{
    return d->temperatures;
}

const SibAdapter::CookingProcessStatus& OvenImplementation::getCookingProcessStatus() const
{
    return d->cookingStatus;
}

const SibAdapter::CleaningProcessStatus& OvenImplementation::getCleaningProcessStatus() const
{
    return d->cleaningStatus;
}

const SibAdapter::Inputs& OvenImplementation::getRawInputs() const
{
    return d->inputs;
}

const SibAdapter::GPIO::Status& OvenImplementation::getRawGPIOStatus() const
{
    return d->gpioStatus;
}

bool OvenImplementation::getMainContactorStatus() const
{
    return d->ovenStatus.getMainContactorStatus() != 0;
}

const SibAdapter::Version& OvenImplementation::getSibVersion() const
{
    return d->sibVersion;
}

const SibAdapter::Version& OvenImplementation::getUiVersion() const
{
    return d->uiVersion;
}

QString OvenImplementation::getOperatingSystemVersion() const
{
    return QString();
}

QString OvenImplementation::getCleaningProfileVersion() const
{
    // Read on the GUI thread (the information page, the HACCP export): a FIFO
    // or a huge file in its place must not stop the panel.
    const QString path = QStringLiteral("cleaningProfiles/version.txt");
    QByteArray text;
    bool truncated = false;
    const BoundedFile::Result result = BoundedFile::read(path, MaxVersionFileBytes, &text, &truncated);
    if (result == BoundedFile::Missing)
        return QString();
    if (result != BoundedFile::Read || truncated) {
        std::fprintf(stderr, "oven: %s is %s; not read\n", qPrintable(path),
                     truncated ? "longer than any version" : BoundedFile::describe(result));
        return QString();
    }
    text = text.trimmed();
    const int end = text.indexOf('\0');
    if (end >= 0)
        text.truncate(end);
    const int equals = text.indexOf('=');
    // Trimmed again: a zero byte may have hidden a line end from the first trim.
    return QString::fromUtf8(equals >= 0 ? text.mid(equals + 1) : text).trimmed();
}

// ------------------------------------------------------------------ status

void OvenImplementation::onInputs(const SibAdapter::Inputs& inputs)
{
    // Every status cycle passes here: an unchanged image costs one compare.
    d->watchdog->start();
    if (inputs == d->inputs)
        return;

    const bool doorChanged = inputs.getDigDoorNC() != d->inputs.getDigDoorNC();
    const bool doorClosedNow = inputs.getDigDoorNC() != 0;
    d->inputs = inputs;

    TemperatureValues& t = *d->temperatures;
    t.setChamber(celsius(inputs.getOvenChamberTempInKelvin()));
    t.setCtc(celsius(inputs.getCtcTempInKelvin()));
    t.setCtc1(celsius(inputs.getCtc1TempInKelvin()));
    t.setCtc2(celsius(inputs.getCtc2TempInKelvin()));
    t.setCtc3(celsius(inputs.getCtc3TempInKelvin()));
    t.setCtc4(celsius(inputs.getCtc4TempInKelvin()));
    t.setSousVide(celsius(inputs.getSousVideTempInKelvin()));
    t.setBypass(celsius(inputs.getBypassTempInKelvin()));
    t.setBoiler(celsius(inputs.getBoilerTempInKelvin()));
    t.setBoilerOver(celsius(inputs.getBoilerOverTempInKelvin()));
    t.setCollectorBox(celsius(inputs.getCollectorBoxWaterTempInKelvin()));
    t.setDrainWater(celsius(inputs.getDrainWaterTempInKelvin()));
    t.setOvenHeatSink(celsius(inputs.getOvenHeatSinkTempInKelvin()));
    t.setBoilerHeatSink(celsius(inputs.getBoilerHeatSinkTempInKelvin()));
    t.setSpare1(celsius(inputs.getSpare1TempInKelvin()));
    t.setSib(celsius(inputs.getSibTempInKelvin()));
    t.setBoardIdVoltage(inputs.getBoardIdVoltage());
    t.setTcRef1Voltage(inputs.getTcRef1Voltage());
    t.setTcRef2Voltage(inputs.getTcRef2Voltage());

    if (doorChanged) {
        if (doorClosedNow)
            emit doorClosed();
        else
            emit doorOpened();
    }
    emit inputsChanged();
}

void OvenImplementation::onGpioStatus(const SibAdapter::GPIO::Status& status)
{
    d->gpioStatus = status;
}

void OvenImplementation::onOvenStatus(const SibAdapter::OvenStatus& status)
{
    const SibAdapter::OvenStatus previous = d->ovenStatus;
    d->ovenStatus = status;
    if (status.getMainContactorStatus() != previous.getMainContactorStatus())
        emit mainContactorStatusChanged(status.getMainContactorStatus() != 0);
    if (status.getBoilerFlushingStatus() != previous.getBoilerFlushingStatus()) {
        emit boilerFlushingStatusChanged();
        if (isBoilerFlushRunning())
            emit boilerFlushStarted();
        else if (status.getBoilerFlushingStatus() == BoilerFlushDone)
            emit boilerFlushFinished();
        else if (isFlushRunning(previous.getBoilerFlushingStatus()))
            // Left running without "done" (a board reset reads 0): the flush
            // is over but did not finish. Whoever holds the oven busy for it
            // lets go, and no finished flush is recorded.
            emit boilerFlushCanceled();
    }
}

void OvenImplementation::onCookingInfo(const SibAdapter::CookingProcessStatus& status)
{
    followOperatingMode();
    const bool stateChanged = status.getState() != d->cookingStatus.getState();
    d->cookingStatus = status;
    if (stateChanged)
        emit cookingStateChanged(status.getState());
}

void OvenImplementation::onCleaningStatus(const SibAdapter::CleaningProcessStatus& status)
{
    if (status == d->cleaningStatus)
        return;
    d->cleaningStatus = status;
    emit cleaningStatusChanged(status);
}

void OvenImplementation::onVersion(const SibAdapter::Version& version)
{
    if (version == d->sibVersion)
        return;
    d->sibVersion = version;
    emit sibVersionChanged();
}

void OvenImplementation::onConfigurationChanged()
{
    if (d->configured)
        return;
    d->configured = true;
    emit configured();
}

void OvenImplementation::onWatchdogTimeout()
{
    // Nobody acts on it; it marks the silence for diagnosis.
    emit d->link.internalErrorDetected(SibError::InputsMissing);
}

// ------------------------------------------------------------ board resets

int Oven::getBoardResets() const
{
    return 0;
}

int OvenImplementation::getBoardResets() const
{
    return d->resets;
}

void OvenImplementation::setClock(std::function<qint64()> clock)
{
    d->clock = clock ? std::move(clock) : std::function<qint64()>(RecordWindow::steadyMsecs);
}

void OvenImplementation::onSibStates(const SibAdapter::SibStatus& status)
{
    // A status repeated after a failed read tells nothing new.
    if (!d->link.isStatusReadAfter(0))
        return;
    if (!status.getSibReset()) {
        // Cleared: the next time the flag reads set, the board was reset
        // again.
        d->resetFollowed = false;
        d->clearCounting = false;
        return;
    }
    if (!d->resetFollowed) {
        d->resetFollowed = true;
        ++d->resets;
        std::fputs("oven: the control board was reset; its processes have ended\n", stderr);
        emit boardReset();
        clearResetFlag();
        return;
    }
    // Still set after its reset was followed: the same reset, until the
    // board shows the clear. A clear the board did not take goes again
    // once a window of good reads (the power-up's too, which the boot
    // clears).
    const qint64 now = d->clock();
    if (!d->clearCounting) {
        d->clearReads.start(d->link.commandMark(), now);
        d->clearCounting = true;
    }
    d->clearReads.add(d->link, now);
    if (d->clearReads.length() >= RecordWindow::WindowMs)
        clearResetFlag();
}

void OvenImplementation::clearResetFlag()
{
    // The restarted board has lost what the boot told it: the panel has
    // booted (which clears the flag), its version, the date and time, and
    // the operating mode of the screen shown.
    d->link.sendBooted();
    d->link.sendVersion(d->uiVersion);
    d->link.sendDateTime(QDateTime::currentDateTime());
    sendOperatingMode();
    d->clearReads.start(d->link.commandMark(), d->clock());
    d->clearCounting = true;
}
