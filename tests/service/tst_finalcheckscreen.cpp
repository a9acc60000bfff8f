// The final check's controller with the camera module on a real PAIR link:
// its defaults and the "lumivector" settings, what each request sends, the
// answers it keeps and logs (in final-check mode, while the page is shown),
// the picture it builds, and what leaving the page does with the log and the
// asset data.

#include "../Connectivity/LinkPeer.h"
#include "../oven/FakeConfigManager.h"
#include "../oven/FakeShutdownManager.h"
#include "RecordingLink.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"

#include "Connectivity/ConnectivityFinalCheckQuantelix.h"
#include "core/Logger.h"
#include "core/NotificationManager.h"
#include "core/platform/Platform.h"
#include "core/SettingsFromFilesystem.h"
#include "core/UsbMonitor.h"
#include "finalcheck.pb.h"
#include "oven/OvenImplementation.h"
#include "service/FinalCheckQXViewController.h"

#include <QColor>

using namespace linktest;
using Module = ConnectivityFinalCheckQuantelix;

namespace {

// Packs two characters into a word, the earlier one in the high byte, and fills the words from
// first to first + words - 1. Shorter text is padded with zero bytes and longer text is cut off at
// 2 * words characters. "SN 42/7" starts with the word 0x534E, and its lone seventh character
// gives 0x3700 in the fourth word.
void putText(SibAdapter::OvenConfig& config, unsigned first, unsigned words, const QByteArray& text)
{
    for (unsigned i = 0; i < words; ++i) {
        const int a = int(2 * i);
        // The quint8 casts keep a character above 0x7F from being sign-extended. In the low half,
        // a negative value would otherwise set all the bits of the high byte when the two are
        // combined.
        const quint16 hi = a < text.size() ? quint8(text.at(a)) : 0;
        const quint16 lo = a + 1 < text.size() ? quint8(text.at(a + 1)) : 0;
        config.setValueByIndex(first + i, quint16((hi << 8) | lo));
    }
}

finalcheck::ServiceMessageRequest parsed(const QByteArray& bytes)
{
    finalcheck::ServiceMessageRequest request;
    request.ParseFromArray(bytes.constData(), bytes.size());
    return request;
}

// What the peer received, one line per message: "request 4", "output 3 1
// 100", "parameter 6 int 100", "parameter 7 bool 1", "parameter 4 text DE",
// "parameter 5 location <name> <serial> <article>".
QString describe(const QByteArray& bytes)
{
    const finalcheck::ServiceMessageRequest r = parsed(bytes);
    // The request branch is tested first, and within it an output write wins over the plain type.
    // What is left is read as a working parameter, so a new kind of message needs its own branch
    // before that point.
    if (r.has_finalcheckrequest()) {
        const auto& f = r.finalcheckrequest();
        if (f.has_outputwrite()) {
            const auto& o = f.outputwrite();
            return QStringLiteral("output %1 %2 %3").arg(o.channel()).arg(o.state()).arg(o.lightingvalue());
        }
        return QStringLiteral("request %1").arg(f.type());
    }
    const auto& p = r.workingparameter();
    // Stays empty when none of the four value kinds is set. A location ends with the contact
    // person after the article number. Its four texts are filled in by one arg call, so a percent
    // sign inside a name is not taken for a placeholder. Spaces separate the parts but may also
    // occur in them, as in "location Mensa SN 42/7 ART-100 Ana".
    QString value;
    if (p.has_intparamvalue())
        value = QStringLiteral("int %1").arg(p.intparamvalue());
    else if (p.has_boolparamvalue())
        value = QStringLiteral("bool %1").arg(p.boolparamvalue());
    else if (p.has_stringparamvalue())
        value = QStringLiteral("text ") + QString::fromStdString(p.stringparamvalue());
    else if (p.has_locationdata())
        value = QStringLiteral("location %1 %2 %3 %4")
                    .arg(QString::fromStdString(p.locationdata().locationname()),
                         QString::fromStdString(p.locationdata().serialnumber()),
                         QString::fromStdString(p.locationdata().articlenumber()),
                         QString::fromStdString(p.locationdata().contactperson()));
    return QStringLiteral("parameter %1 %2").arg(p.paramtype()).arg(value);
}

// Holds what the controller depends on, plus the peer end of the link. The member order matters:
// the oven, the USB monitor and the message spy take references or pointers to members declared
// above them, and the controller comes last, so it is destroyed before the things it was given.
// The constructor builds no controller, which lets a test change the config before calling
// create().
struct FinalCheckRig : CameraLinkPeer
{
    TestWorkDir work;
    QTemporaryDir stick;
    RecordingLink link;
    FakeConfigManager config;
    FakeShutdownManager shutdown;
    OvenImplementation oven{config, link, shutdown, new ManualTimer, nullptr};
    // Kept as a pointer beside the monitor that uses it, so that stickPresent() can fire the check
    // by hand instead of waiting for an interval.
    ManualTimer* usbTimer = new ManualTimer;
    UsbMonitor usb{stick.path(), usbTimer, nullptr};
    NotificationManager notifications{nullptr};
    QSignalSpy messages{&notifications, &NotificationManager::messageNotificationRequested};
    ManualTimer* statusTimer = new ManualTimer;
    // A fixed clock, handed to the controller through a lambda. Its single-digit day, month and
    // seconds also show that log stamps and export names pad with zeros.
    QDateTime now = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
    std::unique_ptr<SettingsFromFilesystem> settings;
    std::unique_ptr<FinalCheckQXViewController> controller;

    FinalCheckRig()
    {
        // The path is relative, so it depends on the current directory. The folder is made before
        // create() builds the controller that logs into it.
        QDir().mkpath(QStringLiteral("log"));

        SibAdapter::OvenConfig& c = config.config;
        c.setFinalCheckSerialPortMode(SibAdapter::OvenConfig::SerialPortFinalCheck);
        // The serial number takes words 2 to 7 and the article number words 8 to 14. The two
        // ranges touch without overlapping, so a larger word count for the first would be
        // overwritten by the second.
        putText(c, 2, 6, "SN 42/7");
        putText(c, 8, 7, "ART-100");
        c.setOvenModel(SibAdapter::OvenConfig::Model10x11);
    }

    // Must run before controller or settings is used, as both are null until then. The settings
    // file is written before the store is created and reconfigure() loads it. With no argument no
    // file is written, which is how the tests get the default values.
    void create(const QByteArray& lumivector = QByteArray())
    {
        if (!lumivector.isEmpty())
            work.write(QStringLiteral("settings/lumivector"), lumivector);
        settings = std::make_unique<SettingsFromFilesystem>(QStringLiteral("settings"));
        controller = std::make_unique<FinalCheckQXViewController>(module, &oven, &usb, &notifications, statusTimer,
                                                                  [this] { return now; }, nullptr);
        controller->reconfigure(*settings);
    }

    // Drains the link: it waits longer for the first message than for the following ones and stops
    // at the first wait that brings nothing. A call therefore returns what arrived since the
    // previous call, and an empty list means that silence lasted through the first wait. Call
    // waitForPeer() before triggering the messages to be read here.
    QStringList received()
    {
        QStringList lines;
        for (QByteArray bytes = receive(peer, 200); !bytes.isEmpty(); bytes = receive(peer, 100))
            lines << describe(bytes);
        return lines;
    }
    // Replaces the mount check by a command that succeeds or fails, fires the timer and runs the
    // event loop until the monitor agrees, for at most three seconds. If the monitor already
    // reports the wanted state, it returns without waiting for the new check to finish. Callers
    // have to verify the result.
    bool stickPresent(bool present)
    {
        Platform::setCommand(QStringLiteral("/bin/mountpoint"), present ? QStringLiteral("/bin/true")
                                                                       : QStringLiteral("/bin/false"));
        usbTimer->fire();
        return QTest::qWaitFor([&] { return usb.isDetected() == present; }, 3000);
    }
    QStringList logLines()
    {
        // Lines still held by the logger would be missing from the file without this sync.
        controller->getLogger()->sync();
        const QByteArray text = work.read(QStringLiteral("log/finalCheckLumivector.txt"));
        QStringList lines = QString::fromUtf8(text).split(QStringLiteral("\r\n"));
        // The text ends with a line break, so the split leaves an empty last entry. Removing it
        // also turns an empty log into an empty list. Blank lines within the log are dropped as
        // well and cannot be checked through this helper.
        lines.removeAll(QString());
        return lines;
    }
};

} // namespace

class TestFinalCheckScreen : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each test function and each data row. The mount command set by stickPresent()
    // belongs to the whole process, so without the reset it would carry over into the next row.
    void cleanup() { Platform::reset(); }
    void defaultsAndSettings();
    void settingsSentInOrder();
    void requestsOfThePage();
    void answersKeptAndLogged();
    void logOnlyOnThePageInFinalCheckMode();
    void picture_data();
    void picture();
    void leavingThePage_data();
    void leavingThePage();
    void assetData_data();
    void assetData();
};

void TestFinalCheckScreen::defaultsAndSettings()
{
    FinalCheckRig rig;
    // Built without reconfigure(), so the getters show the controller's own starting values. These
    // differ from the settings' defaults checked further down: 60 against 40 for the cooling
    // temperature, 1 against 0 for the oven size and 50 against 100 for the lighting.
    FinalCheckQXViewController fresh(rig.module, &rig.oven, &rig.usb, &rig.notifications);
    QCOMPARE(fresh.getPeltierCoolingSetTemperature(), 60);
    QCOMPARE(fresh.getOvenSize(), 1);
    QCOMPARE(fresh.getTrayMode(), 0);
    QCOMPARE(fresh.getLighting(), 50);
    QVERIFY(fresh.getCamera());
    QVERIFY(fresh.getDHCP());
    QVERIFY(fresh.getIpAddress().isEmpty());
    // A picture exists before any has been received: a red one of 120 by 200. The picture tests
    // recognise a refused picture by this size and colour.
    const QImage image = fresh.getCurrentImage();
    QCOMPARE(image.size(), QSize(120, 200));
    QCOMPARE(image.format(), QImage::Format_RGB888);
    QCOMPARE(image.pixelColor(60, 100), QColor(Qt::red));

    // Without a file the settings get their defaults, and are saved.
    rig.create();
    QCOMPARE(rig.controller->getPeltierCoolingSetTemperature(), 40);
    QCOMPARE(rig.controller->getOvenSize(), 0);
    QCOMPARE(rig.controller->getLighting(), 100);
    QVERIFY(rig.controller->getCamera());
    QVERIFY(rig.settings->save());
    const QByteArray saved = rig.work.read(QStringLiteral("settings/lumivector"));
    for (const char* line : {"peltierCoolingTemperature=40\n", "lightBrightness=100\n", "cameraEnabled=true\n",
                             "assetMarketId=\n", "nameserver=\n"})
        QVERIFY2(saved.contains(line), line);

    // From the file.
    FinalCheckRig second;
    // The numbers and switches here differ both from the starting values and from the settings'
    // defaults, so a key that is not read shows up as a wrong value.
    second.create("peltierCoolingTemperature=35\novenSize=2\ntrayMode=1\ncameraEnabled=false\nlightBrightness=70\n"
                  "dhcp=false\nipAddress=10.1.2.3\nnetmask=255.255.0.0\ngateway=10.1.0.1\nnameserver=10.1.0.2\n");
    QCOMPARE(second.controller->getPeltierCoolingSetTemperature(), 35);
    QCOMPARE(second.controller->getOvenSize(), 2);
    QCOMPARE(second.controller->getTrayMode(), 1);
    QVERIFY(!second.controller->getCamera());
    QCOMPARE(second.controller->getLighting(), 70);
    QVERIFY(!second.controller->getDHCP());
    QCOMPARE(second.controller->getIpAddress(), QStringLiteral("10.1.2.3"));
    QCOMPARE(second.controller->getNetmask(), QStringLiteral("255.255.0.0"));
    QCOMPARE(second.controller->getGateway(), QStringLiteral("10.1.0.1"));
    QCOMPARE(second.controller->getNameserver(), QStringLiteral("10.1.0.2"));

    // Setters mirror only: a signal when the value changes, nothing stored.
    QSignalSpy lighting(second.controller.get(), &FinalCheckQXViewController::lightingChanged);
    // 70 is the value just loaded, so this call gives no signal. The step to 20 gives the one that
    // is counted, while the store still holds 70 at the end.
    second.controller->setLighting(70);
    second.controller->setLighting(20);
    QCOMPARE(lighting.count(), 1);
    QCOMPARE(lighting.first().at(0).toInt(), 20);
    QCOMPARE(second.settings->get(QStringLiteral("lumivector.lightBrightness")).toInt(), 70);
}

void TestFinalCheckScreen::settingsSentInOrder()
{
    FinalCheckRig rig;
    rig.create("peltierCoolingTemperature=35\novenSize=2\ntrayMode=1\ncameraEnabled=false\nlightBrightness=70\n");
    QVERIFY(rig.waitForPeer());
    // The settings pages edited the store since.
    rig.settings->get(QStringLiteral("lumivector.lightBrightness")).setValue(90);
    // The controller loaded 70, and the store was changed to 90 without another reconfigure(). The
    // expected 90 shows that the values are taken from the store when they are sent, not from the
    // controller's copies. The brightness goes first, ahead of parameters 1, 2, 3 and 7.
    emit rig.controller->saveSettingsRequested();
    QCOMPARE(rig.received(), QStringList({"parameter 6 int 90", "parameter 1 int 35", "parameter 2 int 2",
                                          "parameter 3 int 1", "parameter 7 bool 0"}));
}

void TestFinalCheckScreen::requestsOfThePage()
{
    FinalCheckRig rig;
    rig.create();
    QVERIFY(rig.waitForPeer());

    // Distances, picture and criteria always go together.
    const QStringList pictureSet{"request 1", "request 3", "request 2"};
    // Each of the three signals sends the same three requests in the same order. The list is
    // drained after every signal, so a request left out by one cannot be covered by the next.
    emit rig.controller->sensorDistanceRequested();
    QCOMPARE(rig.received(), pictureSet);
    emit rig.controller->pictureRequested();
    QCOMPARE(rig.received(), pictureSet);
    emit rig.controller->pictureQualityCriteriaRequested();
    QCOMPARE(rig.received(), pictureSet);

    // These six signals are read back in one go, which also checks that their messages keep their
    // order. Switching an output on carries a lighting value of 100, switching it off carries 0.
    emit rig.controller->boardTemperatureRequested();
    emit rig.controller->cameraTemperaureRequested();
    emit rig.controller->versionRequested();
    emit rig.controller->outputChannelStatusRequested();
    emit rig.controller->outputWriteRequested(3, true);
    emit rig.controller->outputWriteRequested(1, false);
    QCOMPARE(rig.received(), QStringList({"request 4", "request 5", "request 6", "request 7", "output 3 1 100",
                                          "output 1 0 0"}));

    // The status timer runs while the page is shown.
    QVERIFY(!rig.statusTimer->isActive());
    emit rig.controller->screenEntered();
    QVERIFY(rig.statusTimer->isActive());
    QCOMPARE(rig.statusTimer->interval(), 1000);
    QVERIFY(!rig.statusTimer->isSingleShot());
    rig.statusTimer->fire();
    // Entering the page and one tick together send just these three requests. The version, request
    // 6, is not polled, nor is the picture set.
    QCOMPARE(rig.received(), QStringList({"request 4", "request 5", "request 7"}));
    emit rig.controller->screenExited();
    QVERIFY(!rig.statusTimer->isActive());
}

void TestFinalCheckScreen::answersKeptAndLogged()
{
    FinalCheckRig rig;
    rig.create();
    FinalCheckQXViewController& c = *rig.controller;
    // Entering comes first because answers are logged only while the page is shown. The answers
    // are then played by emitting the module's signals directly, so this test needs no connected
    // peer.
    emit c.screenEntered();

    QSignalSpy distance(&c, &FinalCheckQXViewController::distanceChanged);
    emit rig.module->distanceSensorResponse(120, 121, 2);
    QCOMPARE(distance.count(), 1);
    QCOMPARE(c.getDistance1(), 120);
    QCOMPARE(c.getDistance2(), 121);
    QCOMPARE(c.getDetectedLevel(), 2);
    emit rig.module->pictureQualityResponse(80, 70, 1, 2, 3);
    QCOMPARE(c.getCriteriaSharpness(), 70);
    QCOMPARE(c.getCriteriaBlue(), 3);
    // The texts contain placeholders on purpose. If the log line were built with chained arg
    // calls, the "%2" inside the first text would be replaced by the second one. Both must come
    // out unchanged in the log.
    emit rig.module->versionResponse(QStringLiteral("ai %2"), QStringLiteral("pub %1"));
    QCOMPARE(c.getVersionAI(), QStringLiteral("ai %2"));
    emit rig.module->boardTemperatureResponse(43);
    emit rig.module->cameraTemperatureResponse(38);
    QCOMPARE(c.getBoardTemperature(), 43);
    QCOMPARE(c.getCameraTemperature(), 38);
    emit rig.module->outputChannelStatusResponse(true, false, true, false);
    QVERIFY(c.getCoolingFanStatus() && !c.getPeltierStatus() && c.getLightStatus() && !c.getCameraStatus());
    // An error without a comment is still kept and logged. The type 3 is available from the getter
    // but does not appear in the log line, which ends after the colon and a space.
    emit rig.module->errorResponse(3, QString());
    QCOMPARE(c.getLastErrorType(), 3);
    QCOMPARE(c.getLastErrorComment(), QString());
    // Output writes are logged when they are requested, without waiting for an answer. Channels 3
    // and 4 are logged as Light and Camera. Channel 9 has no name, which leaves two spaces in "Set
    // Output  = 1".
    emit c.outputWriteRequested(3, true);
    emit c.outputWriteRequested(4, false);
    emit c.outputWriteRequested(9, true);

    const QString t = QStringLiteral("05.03.2024 14:07:09 - ");
    QCOMPARE(rig.logLines(),
             QStringList({t + "FinalCheck Lumivector Screen entered",
                          t + "Distance Sensor: sensor 1 = 120, sensor 2 = 121, level = 2",
                          t + "Picture Quality: lighting = 80, sharpness = 70, r = 1, g = 2, b = 3",
                          t + "Version: AI = ai %2, Public = pub %1", t + "Board Temperature = 43",
                          t + "Camera Temperature = 38",
                          t + "CoolingFan Status = 1, Peltier Status = 0, Light Status = 1, Camera Status = 0",
                          t + "Error received: ", t + "Set Output Light = 1", t + "Set Output Camera = 0",
                          t + "Set Output  = 1"}));
}

void TestFinalCheckScreen::logOnlyOnThePageInFinalCheckMode()
{
    // Not on the page: kept, not logged.
    {
        FinalCheckRig rig;
        rig.create();
        emit rig.module->boardTemperatureResponse(43);
        QCOMPARE(rig.controller->getBoardTemperature(), 43);
        QCOMPARE(rig.logLines(), QStringList());
    }
    // Final-check mode 0: nothing logged, nothing exported or deleted, no
    // message on leaving.
    {
        FinalCheckRig rig;
        rig.config.config.setFinalCheckSerialPortMode(SibAdapter::OvenConfig::SerialPortNormal);
        rig.create();
        // An earlier log and a present stick supply everything an export would need. That the line
        // stays and the stick remains empty is thus due to the mode, not to a missing log or
        // stick.
        QVERIFY(rig.work.write(QStringLiteral("log/finalCheckLumivector.txt"), "earlier\r\n"));
        QVERIFY(rig.stickPresent(true));
        emit rig.controller->screenEntered();
        emit rig.module->boardTemperatureResponse(43);
        emit rig.controller->screenExited();
        QCOMPARE(rig.logLines(), QStringList{"earlier"});
        QCOMPARE(QDir(rig.stick.path()).entryList(QDir::Files), QStringList());
        QCOMPARE(rig.messages.count(), 0);
    }
}

void TestFinalCheckScreen::picture_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("logged"); // empty: the picture is taken
    QTest::addColumn<QSize>("size");     // of the picture afterwards

    // Rows of blue, green, red; a row of width 3 has three fill bytes.
    const auto pixel = [](int i) {
        // Pixel i gets blue 10 * i, green one more and red two more, so each pixel and each
        // channel has its own value. The highest is 72, for the red of pixel 7, well within a
        // byte.
        QByteArray bgr;
        bgr += char(10 * i);
        bgr += char(10 * i + 1);
        bgr += char(10 * i + 2);
        return bgr;
    };
    QByteArray fourByTwo;
    for (int i = 0; i < 8; ++i)
        fourByTwo += pixel(i);
    QTest::newRow("4 x 2 from 24 bytes") << 4 << 2 << fourByTwo << QString() << QSize(4, 2);
    QByteArray threeByTwo;
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x)
            threeByTwo += pixel(3 * y + x);
        // Rows are filled up to a multiple of four bytes: three pixels take 9 bytes and are stored
        // in 12, while four pixels take exactly 12. If the fill were read as pixels, the second
        // row would start with 0xEE instead of blue 30.
        threeByTwo += QByteArray(3, char(0xEE));
    }
    QTest::newRow("3 x 2, rows padded") << 3 << 2 << threeByTwo << QString() << QSize(3, 2);
    // One byte short of the 24 needed. This is logged as invalid, yet the picture afterwards
    // measures 4 by 2, unlike the rows below, where the size itself is refused and the red picture
    // stays.
    QTest::newRow("4 x 2 from 23 bytes") << 4 << 2 << fourByTwo.left(23)
                                         << "Invalid Picture Data - w: 4 h: 2 bytes: 23" << QSize(4, 2);
    QTest::newRow("width 0") << 0 << 2 << QByteArray() << "Invalid Picture Data - w: 0 h: 2 bytes: 0"
                             << QSize(120, 200);
    QTest::newRow("negative height") << 2 << -1 << QByteArray(12, 'x') << "Invalid Picture Data - w: 2 h: -1 bytes: 12"
                                     << QSize(120, 200);
    QTest::newRow("larger than the link carries")
        << 2000 << 1000 << QByteArray(100, 'x') << "Invalid Picture Data - w: 2000 h: 1000 bytes: 100" << QSize(120, 200);
    // A row of 2147483647 pixels needs 6442450941 bytes, more than 32 bits can hold. The size has
    // to be refused without relying on a product that has wrapped round to a smaller number.
    QTest::newRow("rows overflowing 32 bits") << 0x7FFFFFFF << 0x7FFFFFFF << QByteArray()
                                              << "Invalid Picture Data - w: 2147483647 h: 2147483647 bytes: 0"
                                              << QSize(120, 200);
}

void TestFinalCheckScreen::picture()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, logged);
    QFETCH(QSize, size);

    FinalCheckRig rig;
    rig.create();
    emit rig.controller->screenEntered();
    QSignalSpy changed(rig.controller.get(), &FinalCheckQXViewController::imageChanged);
    emit rig.module->pictureDataResponse(width, height, bytes);

    const QImage image = rig.controller->getCurrentImage();
    QCOMPARE(image.size(), size);
    QStringList lines = rig.logLines();
    // Drops the line written on entering, so that what remains comes from the picture alone. An
    // accepted picture logs nothing.
    lines.removeFirst(); // screen entered
    if (logged.isEmpty()) {
        QCOMPARE(lines, QStringList());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(image.format(), QImage::Format_RGB888);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The blue value that picture_data() gave this pixel; green and red follow as i +
                // 1 and i + 2. In the padded 3 x 2 picture, pixel (1, 1) has index 4, so i is 40
                // and the expected colour is red 42, green 41, blue 40.
                const int i = 10 * (y * width + x);
                QCOMPARE(image.pixelColor(x, y), QColor(i + 2, i + 1, i));
            }
        }
    } else {
        QCOMPARE(lines, QStringList{QStringLiteral("05.03.2024 14:07:09 - ") + logged});
        // Refused sizes keep the picture shown, red.
        if (size == QSize(120, 200)) {
            // A refused size must not announce a change either. The row with 23 bytes does not
            // come here, since its picture takes the new size.
            QCOMPARE(changed.count(), 0);
            QCOMPARE(image.pixelColor(0, 0), QColor(Qt::red));
        }
    }
}

void TestFinalCheckScreen::leavingThePage_data()
{
    QTest::addColumn<bool>("stick");
    QTest::addColumn<bool>("stickReachable");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("exported"); // file on the stick, empty for none
    QTest::addColumn<bool>("logKept");

    // The file name joins the time, the article number and the serial number. The space and the
    // slash of "SN 42/7" become underscores, as a slash would otherwise act as a folder separator,
    // while the hyphen in "ART-100" stays.
    QTest::newRow("stick") << true << true << "Log Exported" << "FCLV-20240305-140709_ART-100_SN_42_7.log" << false;
    // Without a stick the log is discarded, not saved for the next visit. It is kept only when a
    // stick was detected but the export failed.
    QTest::newRow("no stick") << false << true << "No USB found! Log Ignored" << QString() << false;
    // Detected at the last check, gone by the time of the move.
    QTest::newRow("stick gone") << true << false << "Log Export Failed! Log Kept" << QString() << true;
}

void TestFinalCheckScreen::leavingThePage()
{
    QFETCH(bool, stick);
    QFETCH(bool, stickReachable);
    QFETCH(QString, message);
    QFETCH(QString, exported);
    QFETCH(bool, logKept);

    FinalCheckRig rig;
    rig.create();
    QVERIFY(rig.stickPresent(stick));
    // Moves the mount point to a folder that does not exist, after the monitor has reported the
    // stick. No further check is fired, so the controller still takes the stick as present and
    // fails when it exports.
    if (!stickReachable)
        rig.usb.setMountPoint(rig.stick.filePath(QStringLiteral("gone")));
    emit rig.controller->screenEntered();
    emit rig.module->boardTemperatureResponse(43);
    emit rig.controller->screenExited();

    QCOMPARE(rig.messages.count(), 1);
    QCOMPARE(rig.messages.first().at(0).toString(), message);
    QCOMPARE(rig.messages.first().at(1).toInt(), 3);
    // The exit line is part of the exported file, so it has to be written before the log is moved
    // to the stick.
    const QStringList expected{"05.03.2024 14:07:09 - FinalCheck Lumivector Screen entered",
                               "05.03.2024 14:07:09 - Board Temperature = 43",
                               "05.03.2024 14:07:09 - FinalCheck Lumivector Screen exited"};
    const QStringList onStick = QDir(rig.stick.path()).entryList(QDir::Files);
    QCOMPARE(onStick, exported.isEmpty() ? QStringList() : QStringList{exported});
    if (!exported.isEmpty()) {
        QFile file(QDir(rig.stick.path()).filePath(exported));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file is opened without text mode, so the carriage returns are compared too. The last
        // line also ends with a line break.
        QCOMPARE(QString::fromUtf8(file.readAll()), expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    }
    // The local log is gone after a successful export and also when no stick was found. After a
    // failed export it must still hold all three lines.
    QCOMPARE(rig.work.exists(QStringLiteral("log/finalCheckLumivector.txt")), logKept);
    if (logKept)
        QCOMPARE(rig.logLines(), expected);
}

void TestFinalCheckScreen::assetData_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("numbers");
    QTest::addColumn<QStringList>("sent");

    const QByteArray all = "assetMarketId=DE-7\nassetLocationName=Mensa\nassetContactPerson=Ana\n";
    // The location combines two sources: name and contact person come from the settings, serial
    // and article number from the oven's config. Parameter 2 carries 3 although this file names no
    // oven size, whose default without a file is 0.
    QTest::newRow("all there") << all << true
                               << QStringList{"parameter 2 int 3", "parameter 3 int 1", "parameter 4 text DE-7",
                                              "parameter 5 location Mensa SN 42/7 ART-100 Ana"};
    // The market id and the location name are both required. If either is missing nothing is sent
    // at all, not even the parameters that are known.
    QTest::newRow("no market id") << QByteArray("assetLocationName=Mensa\nassetStreet=Hauptstr. 1\n") << true
                                  << QStringList();
    QTest::newRow("no location name") << QByteArray("assetMarketId=DE-7\n") << true << QStringList();
    QTest::newRow("no serial or device number") << all << false << QStringList();
}

void TestFinalCheckScreen::assetData()
{
    QFETCH(QByteArray, settings);
    QFETCH(bool, numbers);
    QFETCH(QStringList, sent);

    FinalCheckRig rig;
    // Mode 0: the asset data goes out whatever the mode.
    rig.config.config.setFinalCheckSerialPortMode(SibAdapter::OvenConfig::SerialPortNormal);
    // Overwrites the two number fields that the rig's constructor filled, using the same word
    // ranges. It happens before create(), so the controller never sees the original numbers.
    if (!numbers) {
        putText(rig.config.config, 2, 6, "");
        putText(rig.config.config, 8, 7, "");
    }
    rig.create(settings);
    QVERIFY(rig.waitForPeer());
    emit rig.controller->screenEntered();
    // Leaving the page is what sends the asset data. The status timer is not fired in between, so
    // no polling requests mix with the expected messages.
    emit rig.controller->screenExited();
    QCOMPARE(rig.received(), sent);
}

KAVREL_TEST_GUILESS_MAIN(TestFinalCheckScreen)
#include "tst_finalcheckscreen.moc"
