/*
 * Runs the final check page of a connectivity module. The page's signals become requests to the
 * module, whose answers are kept in the private struct, logged and announced by change signals; a
 * timer repeats the temperature and output requests while the page is shown. The editable values
 * are loaded by reconfigure() and changed by the setters, whereas saving sends the module what the
 * settings store holds. Leaving the page stops the timer, exports the log when the oven is in
 * final check mode, and then sends the asset data if the required entries are present.
 */
#include "service/FinalCheckQXViewController.h"

#include "Connectivity/ConnectivityFinalCheckQuantelix.h"
#include "core/Filesystem.h"
#include "core/Logger.h"
#include "core/NotificationManager.h"
#include "core/Setting.h"
#include "core/SettingsGroup.h"
#include "core/SettingsInterface.h"
#include "core/TimerImplementation.h"
#include "core/UsbMonitor.h"
#include "oven/Oven.h"
#include "service/CustomImageItem.h"
#include "sib/SibAdapter.h"

#include <QColor>
#include <QLocale>
#include <QQmlEngine>
#include <QRegularExpression>

namespace {

const QString logFile = QStringLiteral("log/finalCheckLumivector.txt");

// Device texts become part of a file name on the stick: only plain
// characters pass.
QString fileNamePart(const QString& text)
{
    QString result = text;
    // Static, so the pattern is compiled once. Each character outside the set becomes one
    // underscore: "AB/1 x" gives "AB_1_x", and "A/1" and "A 1" give the same text.
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_-]"));
    result.replace(unsafe, QStringLiteral("_"));
    return result;
}

// Used for the log text only; the number itself goes to the module. A number outside 1 to 4 gives
// an empty name.
QString channelName(int channel)
{
    switch (channel) {
    case 1:
        return QStringLiteral("CoolingFan");
    case 2:
        return QStringLiteral("PeltierElement");
    case 3:
        return QStringLiteral("Light");
    case 4:
        return QStringLiteral("Camera");
    default:
        return QString();
    }
}

// Text rather than a bool, so that several states can be filled in by a single arg() call.
QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// The common body of the setters. An equal value returns without a signal, which keeps two-way QML
// bindings from triggering each other endlessly.
template <typename T, typename Signal>
void assign(FinalCheckQXViewController* controller, T& member, const T& value, Signal changed)
{
    if (member == value)
        return;
    // Stored before the signal, so a slot that calls the getter already sees the new value.
    member = value;
    emit(controller->*changed)(value);
}

} // namespace

struct FinalCheckQXViewController::Private
{
    Private(ConnectivityFinalCheckQuantelix* module, Oven* oven, UsbMonitor* usb, NotificationManager* notifications)
        : module(module)
        , oven(oven)
        , usb(usb)
        , notifications(notifications)
        , config(oven->getConfiguration())
    {
    }

    // None of these four is owned; they are used for as long as the controller lives and have to
    // outlast it.
    ConnectivityFinalCheckQuantelix* module;
    Oven* oven;
    UsbMonitor* usb;
    NotificationManager* notifications;
    // Bound from the oven at construction, so the oven must not be null. Being a reference, it
    // shows later changes of the configuration.
    const SibAdapter::OvenConfig& config;
    Logger* logger = nullptr;
    Timer* statusTimer = nullptr;
    Clock clock;
    // Null until reconfigure() has run; onSaveSettings() then falls back to the base class's
    // settings.
    SettingsInterface* settings = nullptr;

    // From here to the last error comment, the fields hold the module's latest answers and are
    // written only by the response handlers.
    int distance1 = 0;
    int distance2 = 0;
    int detectedLevel = 0;
    int criteriaLighting = 0;
    int criteriaSharpness = 0;
    int criteriaRed = 0;
    int criteriaGreen = 0;
    int criteriaBlue = 0;
    QString versionAI;
    QString versionPublic;
    int boardTemperature = 0;
    int cameraTemperature = 0;
    bool coolingFanStatus = false;
    bool peltierStatus = false;
    bool lightStatus = false;
    bool cameraStatus = false;
    QImage currentImage;
    int lastErrorType = 0;
    QString lastErrorComment;

    // Starting values that hold until reconfigure() reads the settings. They are not the same as
    // the values passed there: the cooling temperature starts at 60, while reconfigure() passes
    // 40.
    int peltierCoolingSetTemperature = 60;
    int ovenSize = 1;
    int trayMode = 0;
    int lighting = 50;
    bool camera = true;
    bool dhcp = true;
    QString ipAddress;
    QString netmask;
    QString gateway;
    QString nameserver;

    QString assetMarketId;
    QString assetLocationName;
    QString assetStreet;
    QString assetCity;
    QString assetPostalCode;
    QString assetFloor;
    QString assetRegion;
    QString assetCountry;
    QString assetEmail;
    QString assetPhoneNumber;
    QString assetContactPerson;
    // Sent with the asset data regardless of the trayMode setting, which goes to the module
    // separately when the settings are saved.
    const int assetTrayMode = 1;

    // Read afresh at each call, so a changed mode applies to the next log line and the next exit
    // from the page.
    bool finalCheckMode() const { return config.getFinalCheckSerialPortMode() == 1; }
    // The C locale keeps log times and file names independent of the language the oven is set to.
    QString stamp(const char* format) const { return QLocale::c().toString(clock(), QLatin1String(format)); }
};

// The two null pointers make the other constructor create a real timer and use the system time.
FinalCheckQXViewController::FinalCheckQXViewController(ConnectivityFinalCheckQuantelix* module, Oven* oven,
                                                       UsbMonitor* usb, NotificationManager* notifications,
                                                       QObject* parent)
    : FinalCheckQXViewController(module, oven, usb, notifications, nullptr, nullptr, parent)
{
}

FinalCheckQXViewController::FinalCheckQXViewController(ConnectivityFinalCheckQuantelix* module, Oven* oven,
                                                       UsbMonitor* usb, NotificationManager* notifications,
                                                       Timer* statusTimer, Clock clock, QObject* parent)
    : BaseViewController(parent)
    , d(std::make_unique<Private>(module, oven, usb, notifications))
{
    d->logger = new Logger(logFile, this);
    d->statusTimer = statusTimer ? statusTimer : new TimerImplementation;
    // The controller takes ownership of a timer passed in as well as of its own, so the caller
    // must not delete it.
    d->statusTimer->setParent(this);
    d->statusTimer->setSingleShot(false);
    d->statusTimer->setInterval(StatusIntervalMs);
    d->clock = clock ? std::move(clock) : [] { return QDateTime::currentDateTime(); };
    // A plain red picture stands in until the first one arrives, so the page has a valid image to
    // paint from the start.
    d->currentImage = QImage(120, 200, QImage::Format_RGB888);
    d->currentImage.fill(QColor(Qt::red));

    // Only asks; the answers come back later through the response handlers below.
    connect(d->statusTimer, &Timer::timeout, this, [this] {
        d->module->requestBoardTemperature();
        d->module->requestCameraTemperature();
        d->module->requestOutputChannelStatus();
    });

    // Every picture request also asks for the distances and the criteria.
    const auto pictureSet = [this] {
        d->module->requestDistanceSensor();
        d->module->requestPicture();
        d->module->requestPictureQualityCriteria();
    };
    // Any one of these three signals sends the whole set, so a page that emits all three causes
    // nine requests.
    connect(this, &FinalCheckQXViewController::sensorDistanceRequested, this, pictureSet);
    connect(this, &FinalCheckQXViewController::pictureRequested, this, pictureSet);
    connect(this, &FinalCheckQXViewController::pictureQualityCriteriaRequested, this, pictureSet);
    connect(this, &FinalCheckQXViewController::boardTemperatureRequested, module,
            &ConnectivityFinalCheckQuantelix::requestBoardTemperature);
    connect(this, &FinalCheckQXViewController::cameraTemperaureRequested, module,
            &ConnectivityFinalCheckQuantelix::requestCameraTemperature);
    connect(this, &FinalCheckQXViewController::versionRequested, module,
            &ConnectivityFinalCheckQuantelix::requestVersion);
    connect(this, &FinalCheckQXViewController::outputChannelStatusRequested, module,
            &ConnectivityFinalCheckQuantelix::requestOutputChannelStatus);
    // Writing an output and saving go through slots of this class because they do more than
    // forward one call: the first also logs, the second gathers five settings.
    connect(this, &FinalCheckQXViewController::outputWriteRequested, this, &FinalCheckQXViewController::onOutputWrite);
    connect(this, &FinalCheckQXViewController::saveSettingsRequested, this, &FinalCheckQXViewController::onSaveSettings);
    connect(this, &BaseViewController::screenEntered, this, &FinalCheckQXViewController::onScreenEntered);
    connect(this, &BaseViewController::screenExited, this, &FinalCheckQXViewController::onScreenExited);

    using M = ConnectivityFinalCheckQuantelix;
    // All three values are stored before the single signal, so a page that reads them in response
    // gets figures from one measurement.
    connect(module, &M::distanceSensorResponse, this, [this](int sensor1, int sensor2, int level) {
        d->distance1 = sensor1;
        d->distance2 = sensor2;
        d->detectedLevel = level;
        // Chained arg() calls are fine for numbers, since a number can never bring in a new
        // placeholder.
        log(QStringLiteral("Distance Sensor: sensor 1 = %1, sensor 2 = %2, level = %3").arg(sensor1).arg(sensor2).arg(level));
        emit distanceChanged();
    });
    connect(module, &M::pictureQualityResponse, this, [this](int l, int s, int r, int g, int b) {
        d->criteriaLighting = l;
        d->criteriaSharpness = s;
        d->criteriaRed = r;
        d->criteriaGreen = g;
        d->criteriaBlue = b;
        log(QStringLiteral("Picture Quality: lighting = %1, sharpness = %2, r = %3, g = %4, b = %5")
                .arg(l).arg(s).arg(r).arg(g).arg(b));
        emit criteriaChanged();
    });
    connect(module, &M::versionResponse, this, [this](const QString& ai, const QString& pub) {
        d->versionAI = ai;
        d->versionPublic = pub;
        // One step, so a placeholder inside a version text stays as it is.
        log(QStringLiteral("Version: AI = %1, Public = %2").arg(ai, pub));
        emit versionsChanged();
    });
    // Board and camera temperature share one change signal, so either answer makes the page read
    // both again.
    connect(module, &M::boardTemperatureResponse, this, [this](int t) {
        d->boardTemperature = t;
        log(QStringLiteral("Board Temperature = %1").arg(t));
        emit temperatureChanged();
    });
    connect(module, &M::cameraTemperatureResponse, this, [this](int t) {
        d->cameraTemperature = t;
        log(QStringLiteral("Camera Temperature = %1").arg(t));
        emit temperatureChanged();
    });
    // These fields change only here, on an answer from the module, and not when an output is
    // switched. The page thus shows the reported state, not the requested one.
    connect(module, &M::outputChannelStatusResponse, this, [this](bool f, bool p, bool l, bool c) {
        d->coolingFanStatus = f;
        d->peltierStatus = p;
        d->lightStatus = l;
        d->cameraStatus = c;
        log(QStringLiteral("CoolingFan Status = %1, Peltier Status = %2, Light Status = %3, Camera Status = %4")
                .arg(flag(f), flag(p), flag(l), flag(c)));
        emit outputChannelStatusChanged();
    });
    // The latest error stays readable until another one replaces it; neither leaving nor entering
    // the page clears it.
    connect(module, &M::errorResponse, this, [this](int type, const QString& comment) {
        d->lastErrorType = type;
        d->lastErrorComment = comment;
        log(QStringLiteral("Error received: "));
        emit errorChanged();
    });
    connect(module, &M::pictureDataResponse, this, &FinalCheckQXViewController::onPicture);
}

// Defined here because the unique_ptr needs the complete Private type to delete it.
FinalCheckQXViewController::~FinalCheckQXViewController() = default;

// Has to run before QML that imports Brannovale 1.0 and uses the item is loaded, or the type is
// unknown there.
void FinalCheckQXViewController::registerTypes()
{
    qmlRegisterType<CustomImageItem>("Brannovale", 1, 0, "CustomImageItem");
}

// Keeps the address of the settings for later saves, so the object must stay alive. The fields are
// filled directly and not through the setters, so no change signals are emitted here.
void FinalCheckQXViewController::reconfigure(SettingsInterface& settings)
{
    d->settings = &settings;
    SettingsGroup& group = settings.getGroup(QStringLiteral("lumivector"));
    group.getValueOrSetSetting(QStringLiteral("peltierCoolingTemperature"), d->peltierCoolingSetTemperature, 40);
    group.getValueOrSetSetting(QStringLiteral("ovenSize"), d->ovenSize, 0);
    group.getValueOrSetSetting(QStringLiteral("trayMode"), d->trayMode, 0);
    group.getValueOrSetSetting(QStringLiteral("cameraEnabled"), d->camera, true);
    group.getValueOrSetSetting(QStringLiteral("lightBrightness"), d->lighting, 100);
    group.getValueOrSetSetting(QStringLiteral("dhcp"), d->dhcp, true);
    group.getValueOrSetSetting(QStringLiteral("ipAddress"), d->ipAddress, QString());
    group.getValueOrSetSetting(QStringLiteral("netmask"), d->netmask, QString());
    group.getValueOrSetSetting(QStringLiteral("gateway"), d->gateway, QString());
    group.getValueOrSetSetting(QStringLiteral("nameserver"), d->nameserver, QString());
    // The market ID and the location name are empty unless configured, and while either is empty
    // sendAssetData() sends nothing. The other asset entries are optional.
    group.getValueOrSetSetting(QStringLiteral("assetMarketId"), d->assetMarketId, QString());
    group.getValueOrSetSetting(QStringLiteral("assetLocationName"), d->assetLocationName, QString());
    group.getValueOrSetSetting(QStringLiteral("assetStreet"), d->assetStreet, QString());
    group.getValueOrSetSetting(QStringLiteral("assetCity"), d->assetCity, QString());
    group.getValueOrSetSetting(QStringLiteral("assetPostalCode"), d->assetPostalCode, QString());
    group.getValueOrSetSetting(QStringLiteral("assetFloor"), d->assetFloor, QString());
    group.getValueOrSetSetting(QStringLiteral("assetRegion"), d->assetRegion, QString());
    group.getValueOrSetSetting(QStringLiteral("assetCountry"), d->assetCountry, QString());
    group.getValueOrSetSetting(QStringLiteral("assetEmail"), d->assetEmail, QString());
    group.getValueOrSetSetting(QStringLiteral("assetPhoneNumber"), d->assetPhoneNumber, QString());
    group.getValueOrSetSetting(QStringLiteral("assetContactPerson"), d->assetContactPerson, QString());
}

// The getters down to the last error comment return the cached answer and send no request. Before
// the first answer, the numbers are 0, the states false and the texts empty.
int FinalCheckQXViewController::getDistance1() const { return d->distance1; }
int FinalCheckQXViewController::getDistance2() const { return d->distance2; }
int FinalCheckQXViewController::getDetectedLevel() const { return d->detectedLevel; }
int FinalCheckQXViewController::getCriteriaLighting() const { return d->criteriaLighting; }
int FinalCheckQXViewController::getCriteriaSharpness() const { return d->criteriaSharpness; }
int FinalCheckQXViewController::getCriteriaRed() const { return d->criteriaRed; }
int FinalCheckQXViewController::getCriteriaGreen() const { return d->criteriaGreen; }
int FinalCheckQXViewController::getCriteriaBlue() const { return d->criteriaBlue; }
QString FinalCheckQXViewController::getVersionAI() const { return d->versionAI; }
QString FinalCheckQXViewController::getVersionPublic() const { return d->versionPublic; }
int FinalCheckQXViewController::getBoardTemperature() const { return d->boardTemperature; }
int FinalCheckQXViewController::getCameraTemperature() const { return d->cameraTemperature; }
bool FinalCheckQXViewController::getCoolingFanStatus() const { return d->coolingFanStatus; }
bool FinalCheckQXViewController::getPeltierStatus() const { return d->peltierStatus; }
bool FinalCheckQXViewController::getLightStatus() const { return d->lightStatus; }
bool FinalCheckQXViewController::getCameraStatus() const { return d->cameraStatus; }
// QImage shares its pixels implicitly, so returning it by value does not copy the picture.
QImage FinalCheckQXViewController::getCurrentImage() const { return d->currentImage; }
int FinalCheckQXViewController::getLastErrorType() const { return d->lastErrorType; }
QString FinalCheckQXViewController::getLastErrorComment() const { return d->lastErrorComment; }

int FinalCheckQXViewController::getPeltierCoolingSetTemperature() const { return d->peltierCoolingSetTemperature; }
// Like the setters after it, this changes only the field and emits its signal; it neither writes
// the setting nor contacts the module.
void FinalCheckQXViewController::setPeltierCoolingSetTemperature(int value)
{
    assign(this, d->peltierCoolingSetTemperature, value, &FinalCheckQXViewController::peltierCoolingSetTemperatureChanged);
}
int FinalCheckQXViewController::getOvenSize() const { return d->ovenSize; }
void FinalCheckQXViewController::setOvenSize(int value)
{
    assign(this, d->ovenSize, value, &FinalCheckQXViewController::ovenSizeChanged);
}
int FinalCheckQXViewController::getTrayMode() const { return d->trayMode; }
void FinalCheckQXViewController::setTrayMode(int value)
{
    assign(this, d->trayMode, value, &FinalCheckQXViewController::trayModeChanged);
}
int FinalCheckQXViewController::getLighting() const { return d->lighting; }
void FinalCheckQXViewController::setLighting(int value)
{
    assign(this, d->lighting, value, &FinalCheckQXViewController::lightingChanged);
}
bool FinalCheckQXViewController::getCamera() const { return d->camera; }
void FinalCheckQXViewController::setCamera(bool on)
{
    assign(this, d->camera, on, &FinalCheckQXViewController::cameraChanged);
}
bool FinalCheckQXViewController::getDHCP() const { return d->dhcp; }
void FinalCheckQXViewController::setDHCP(bool on)
{
    assign(this, d->dhcp, on, &FinalCheckQXViewController::dhcpChanged);
}
QString FinalCheckQXViewController::getIpAddress() const { return d->ipAddress; }
void FinalCheckQXViewController::setIpAddress(const QString& value)
{
    assign(this, d->ipAddress, value, &FinalCheckQXViewController::ipAddressChanged);
}
QString FinalCheckQXViewController::getNetmask() const { return d->netmask; }
void FinalCheckQXViewController::setNetmask(const QString& value)
{
    assign(this, d->netmask, value, &FinalCheckQXViewController::netmaskChanged);
}
QString FinalCheckQXViewController::getGateway() const { return d->gateway; }
void FinalCheckQXViewController::setGateway(const QString& value)
{
    assign(this, d->gateway, value, &FinalCheckQXViewController::gatewayChanged);
}
QString FinalCheckQXViewController::getNameserver() const { return d->nameserver; }
void FinalCheckQXViewController::setNameserver(const QString& value)
{
    assign(this, d->nameserver, value, &FinalCheckQXViewController::nameserverChanged);
}

// The logger is a child of the controller, so callers must neither delete it nor keep it longer
// than the controller.
Logger* FinalCheckQXViewController::getLogger() const
{
    return d->logger;
}

// Writes only while the page is shown and the oven is in final check mode. Answers that arrive
// after the page was left still update the fields but leave no log line.
void FinalCheckQXViewController::log(const QString& text)
{
    if (!isInScreen() || !d->finalCheckMode())
        return;
    // Both texts are filled in by one call, so a percent sign with a digit inside the text is not
    // taken for a placeholder.
    d->logger->log(QStringLiteral("%1 - %2").arg(d->stamp("dd.MM.yyyy hh:mm:ss"), text));
}

void FinalCheckQXViewController::onPicture(int width, int height, const QByteArray& bytes)
{
    // Only logs; what happens to the picture on the screen is decided where it is called.
    const auto invalid = [&] {
        log(QStringLiteral("Invalid Picture Data - w: %1 h: %2 bytes: %3").arg(width).arg(height).arg(bytes.size()));
    };
    // A size that cannot be a picture of the link, or whose rows would not
    // fit into the largest message, leaves the picture shown as it is.
    const qint64 bytesPerLine = (3 * qint64(width) + 3) / 4 * 4;
    // Rows are padded to a multiple of four bytes: a width of 121 needs 363 bytes and takes (363 +
    // 3) / 4 * 4 = 364, while 120 takes exactly 360. The order of the tests matters, because a
    // width of 0 gives a row length of 0, and the check for it must come before the division.
    // Passing them all means that the rows together take at most MaxPictureBytes.
    if (width <= 0 || height <= 0 || bytesPerLine > MaxPictureBytes || height > MaxPictureBytes / bytesPerLine) {
        invalid();
        return;
    }
    QImage image(width, height, QImage::Format_RGB888);
    // QImage gives a null image when it cannot allocate the pixels, and scanLine() must not be
    // used on one.
    if (image.isNull()) {
        invalid();
        return;
    }
    // Too few bytes for the stated size give a black picture of that size, which does replace the
    // one shown. Surplus bytes are ignored.
    if (bytes.size() < qint64(height) * bytesPerLine) {
        invalid();
        image.fill(QColor(Qt::black));
    } else {
        // Rows of blue, green, red, padded to whole words.
        const auto* source = reinterpret_cast<const uchar*>(bytes.constData());
        for (int y = 0; y < height; ++y) {
            // The offset is computed in 64 bits, and with the length check above each row lies
            // fully inside the received data.
            const uchar* in = source + qint64(y) * bytesPerLine;
            // Asks the image for each row's start instead of assuming its row length matches the
            // source.
            uchar* out = image.scanLine(y);
            for (int x = 0; x < width; ++x) {
                // Swaps the outer two bytes to get red, green, blue: 10, 20, 30 in the message
                // becomes 30, 20, 10 in the image.
                out[3 * x] = in[3 * x + 2];
                out[3 * x + 1] = in[3 * x + 1];
                out[3 * x + 2] = in[3 * x];
            }
        }
    }
    // The member is replaced only once the new picture is complete, so getCurrentImage() never
    // returns one that is half converted.
    d->currentImage = image;
    emit imageChanged();
}

void FinalCheckQXViewController::onOutputWrite(int channel, bool on)
{
    d->module->setOutput(static_cast<ConnectivityFinalCheckQuantelix::OutputChannel>(channel), on, 100);
    // Records the request, not its success; the resulting state is logged when the module reports
    // its outputs.
    log(QStringLiteral("Set Output %1 = %2").arg(channelName(channel), flag(on)));
}

void FinalCheckQXViewController::onSaveSettings()
{
    // Settings given to reconfigure() take precedence over those of the base class. With neither,
    // nothing is sent.
    SettingsInterface* settings = d->settings ? d->settings : getSettings();
    if (!settings)
        return;
    // A key without a value reads as 0 or false.
    const auto value = [settings](const char* key) -> Setting& {
        // The prefix names the same group that reconfigure() reads, so the keys must be kept alike
        // in both places.
        return settings->get(QStringLiteral("lumivector.") + QLatin1String(key));
    };
    // The values come from the settings store and not from the fields, so a change made through a
    // setter counts here only once it has been stored. The network entries are not sent.
    d->module->setLighting(value("lightBrightness").toInt());
    d->module->setPeltierCoolingTemperature(value("peltierCoolingTemperature").toInt());
    d->module->setOvenSize(value("ovenSize").toInt());
    d->module->setTrayMode(value("trayMode").toInt());
    d->module->setCameraOn(value("cameraEnabled").toBool());
}

void FinalCheckQXViewController::onScreenEntered()
{
    log(QStringLiteral("FinalCheck Lumivector Screen entered"));
    d->statusTimer->setInterval(StatusIntervalMs);
    // Polling runs from here until onScreenExited(), so the module gets no periodic requests while
    // the page is hidden.
    d->statusTimer->start();
}

void FinalCheckQXViewController::onScreenExited()
{
    d->statusTimer->stop();
    // Outside final check mode log() writes nothing, so there is no log to export. The asset data
    // is sent in either mode.
    if (d->finalCheckMode())
        exportLog();
    sendAssetData();
}

void FinalCheckQXViewController::exportLog()
{
    // The page is gone, so log() would write nothing: straight to the logger.
    d->logger->log(QStringLiteral("%1 - FinalCheck Lumivector Screen exited").arg(d->stamp("dd.MM.yyyy hh:mm:ss")));
    // Comes before the file is deleted or moved, since both act on it by its path.
    d->logger->sync();
    const QString file = d->logger->getLogFile();
    if (!d->usb->isDetected()) {
        // Without a stick the log of this visit is dropped, unlike after a failed move, where it
        // is kept.
        Filesystem::deleteFile(file);
        d->notifications->showMessage(tr("No USB found! Log Ignored"), MessageSeconds);
        return;
    }
    // The stamp keeps exports of different seconds apart. With device "AB/1" and serial "77" the
    // name ends in "_AB_1_77.log".
    const QString name = QStringLiteral("FCLV-%1_%2_%3.log")
                             .arg(d->stamp("yyyyMMdd-hhmmss"), fileNamePart(d->config.getDeviceNumber()),
                                  fileNamePart(d->config.getSerialNumber()));
    const QString target = d->usb->getMountPoint() + QLatin1Char('/') + name;
    if (!Filesystem::rename(file, target)) {
        // The log stays where it is; the next visit adds to it.
        d->notifications->showMessage(tr("Log Export Failed! Log Kept"), MessageSeconds);
        return;
    }
    // Flushes the move to the stick before the message appears, as the user may pull the stick out
    // on reading it.
    Filesystem::sync();
    d->notifications->showMessage(tr("Log Exported"), MessageSeconds);
}

void FinalCheckQXViewController::sendAssetData()
{
    const QString serial = d->config.getSerialNumber();
    const QString device = d->config.getDeviceNumber();
    // These four entries are required; if one is missing, the data is skipped without a message or
    // a log line.
    if (d->assetMarketId.isEmpty() || d->assetLocationName.isEmpty() || serial.isEmpty() || device.isEmpty())
        return;
    ConnectivityFinalCheckQuantelix::AssetData data;
    // Derived from the oven's model and not from the ovenSize setting: a model value of 0 is sent
    // as 1, and 1 as 2.
    data.ovenSize = int(d->config.getOvenModel()) + 1;
    data.trayMode = d->assetTrayMode;
    data.marketId = d->assetMarketId;
    data.locationName = d->assetLocationName;
    data.serialNumber = serial;
    // The receiver's article number is the oven's device number, here in its raw form without the
    // replacements made for file names.
    data.articleNumber = device;
    // From here on, an entry may be empty and is sent as it is.
    data.street = d->assetStreet;
    data.city = d->assetCity;
    data.postalCode = d->assetPostalCode;
    data.floor = d->assetFloor;
    data.region = d->assetRegion;
    data.country = d->assetCountry;
    data.email = d->assetEmail;
    data.telephoneNr = d->assetPhoneNumber;
    data.contactPerson = d->assetContactPerson;
    d->module->sendAssetData(data);
}
