/*
 * Declares the object a QML page binds to. Requests come in as signals that the page emits, and
 * results go out as read-only properties, where one change signal makes the page read a whole
 * group again. Settings are the writable properties, each with its own setter and signal, and the
 * save request carries none of their values. Private handlers take the picture, the output
 * switching, the save and the page's entry and exit. The data sits behind one private pointer, so
 * the header shows only the interface.
 */
#pragma once

// QML's side of the camera module's end-of-line final check
// ("finalCheckQXViewController"): asks the module for its readings, a
// picture, temperatures and output states, switches its outputs, sends it
// the "lumivector" settings and, on leaving the page, the oven's asset data.
// In the oven's final-check mode each visit is logged and the log is moved
// to the USB stick when the page is left.

#include "core/BaseViewController.h"

#include <QDateTime>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>

// Pointers are all this header needs of these types; the source file has to include the full
// headers before it can connect to them or call them.
class ConnectivityFinalCheckQuantelix;
class Logger;
class NotificationManager;
class Oven;
class Timer;
class UsbMonitor;

class FinalCheckQXViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(int distance1 READ getDistance1 NOTIFY distanceChanged)
    Q_PROPERTY(int distance2 READ getDistance2 NOTIFY distanceChanged)
    Q_PROPERTY(int detectedLevel READ getDetectedLevel NOTIFY distanceChanged)
    Q_PROPERTY(int criteriaLighting READ getCriteriaLighting NOTIFY criteriaChanged)
    Q_PROPERTY(int criteriaSharpness READ getCriteriaSharpness NOTIFY criteriaChanged)
    Q_PROPERTY(int criteriaRed READ getCriteriaRed NOTIFY criteriaChanged)
    Q_PROPERTY(int criteriaGreen READ getCriteriaGreen NOTIFY criteriaChanged)
    Q_PROPERTY(int criteriaBlue READ getCriteriaBlue NOTIFY criteriaChanged)
    Q_PROPERTY(QString versionAI READ getVersionAI NOTIFY versionsChanged)
    Q_PROPERTY(QString versionPublic READ getVersionPublic NOTIFY versionsChanged)
    Q_PROPERTY(int boardTemperature READ getBoardTemperature NOTIFY temperatureChanged)
    Q_PROPERTY(int cameraTemperature READ getCameraTemperature NOTIFY temperatureChanged)
    Q_PROPERTY(bool coolingFanStatus READ getCoolingFanStatus NOTIFY outputChannelStatusChanged)
    Q_PROPERTY(bool peltierStatus READ getPeltierStatus NOTIFY outputChannelStatusChanged)
    Q_PROPERTY(bool lightStatus READ getLightStatus NOTIFY outputChannelStatusChanged)
    Q_PROPERTY(bool cameraStatus READ getCameraStatus NOTIFY outputChannelStatusChanged)
    Q_PROPERTY(QImage currentImage READ getCurrentImage NOTIFY imageChanged)
    Q_PROPERTY(int lastErrorType READ getLastErrorType NOTIFY errorChanged)
    Q_PROPERTY(QString lastErrorComment READ getLastErrorComment NOTIFY errorChanged)
    Q_PROPERTY(int peltierCoolingSetTemperature READ getPeltierCoolingSetTemperature
                   WRITE setPeltierCoolingSetTemperature NOTIFY peltierCoolingSetTemperatureChanged)
    Q_PROPERTY(int ovenSize READ getOvenSize WRITE setOvenSize NOTIFY ovenSizeChanged)
    Q_PROPERTY(int trayMode READ getTrayMode WRITE setTrayMode NOTIFY trayModeChanged)
    Q_PROPERTY(int lighting READ getLighting WRITE setLighting NOTIFY lightingChanged)
    Q_PROPERTY(bool camera READ getCamera WRITE setCamera NOTIFY cameraChanged)
    Q_PROPERTY(bool dhcp READ getDHCP WRITE setDHCP NOTIFY dhcpChanged)
    Q_PROPERTY(QString ipAddress READ getIpAddress WRITE setIpAddress NOTIFY ipAddressChanged)
    Q_PROPERTY(QString netmask READ getNetmask WRITE setNetmask NOTIFY netmaskChanged)
    Q_PROPERTY(QString gateway READ getGateway WRITE setGateway NOTIFY gatewayChanged)
    Q_PROPERTY(QString nameserver READ getNameserver WRITE setNameserver NOTIFY nameserverChanged)
public:
    // The two durations differ in unit: a message time of 3 s is 3000 ms, or three status
    // intervals.
    static constexpr int StatusIntervalMs = 1000;
    static constexpr int MessageSeconds = 3;
    // The largest picture the camera link can carry.
    static constexpr qint64 MaxPictureBytes = 4000000;

    using Clock = std::function<QDateTime()>;

    // The two constructors are told apart by argument count. Only the parent may be left out here,
    // while the longer form needs all seven arguments.
    FinalCheckQXViewController(ConnectivityFinalCheckQuantelix* module, Oven* oven, UsbMonitor* usb,
                               NotificationManager* notifications, QObject* parent = nullptr);
    // Takes ownership of the status timer; the clock stamps the log (tests).
    FinalCheckQXViewController(ConnectivityFinalCheckQuantelix* module, Oven* oven, UsbMonitor* usb,
                               NotificationManager* notifications, Timer* statusTimer, Clock clock,
                               QObject* parent);
    // Has to be defined where Private is complete, because unique_ptr deletes it there; a default
    // written in this header would not compile.
    ~FinalCheckQXViewController() override;

    void registerTypes() override;
    void reconfigure(SettingsInterface& settings) override;

    int getDistance1() const;
    int getDistance2() const;
    int getDetectedLevel() const;
    int getCriteriaLighting() const;
    int getCriteriaSharpness() const;
    int getCriteriaRed() const;
    int getCriteriaGreen() const;
    int getCriteriaBlue() const;
    QString getVersionAI() const;
    QString getVersionPublic() const;
    int getBoardTemperature() const;
    int getCameraTemperature() const;
    bool getCoolingFanStatus() const;
    bool getPeltierStatus() const;
    bool getLightStatus() const;
    bool getCameraStatus() const;
    // QImage shares its pixels between copies, so returning it by value copies a small handle and
    // not the picture.
    QImage getCurrentImage() const;
    int getLastErrorType() const;
    QString getLastErrorComment() const;

    // From here on come the settings the page can write. A two-way binding settles only if a
    // setter stays quiet when the value is unchanged.
    int getPeltierCoolingSetTemperature() const;
    void setPeltierCoolingSetTemperature(int value);
    int getOvenSize() const;
    void setOvenSize(int value);
    int getTrayMode() const;
    void setTrayMode(int value);
    int getLighting() const;
    void setLighting(int value);
    bool getCamera() const;
    void setCamera(bool on);
    // This switch and the four address strings notify separately, so a change of one does not make
    // the page read the others again.
    bool getDHCP() const;
    void setDHCP(bool on);
    QString getIpAddress() const;
    void setIpAddress(const QString& value);
    QString getNetmask() const;
    void setNetmask(const QString& value);
    QString getGateway() const;
    void setGateway(const QString& value);
    QString getNameserver() const;
    void setNameserver(const QString& value);

    // The check log (tests read its file).
    Logger* getLogger() const;

    // One line of the check log, stamped with the time; written only while
    // the page is shown in the oven's final-check mode.
    void log(const QString& text);

signals:
    // From QML.
    void sensorDistanceRequested();
    // QML looks these signals up by name at run time. The exact spelling is therefore part of the
    // interface, and a rename has to be made in the page too.
    void pictureRequested();
    void pictureQualityCriteriaRequested();
    void boardTemperatureRequested();
    void cameraTemperaureRequested();
    void versionRequested();
    void outputChannelStatusRequested();
    // The channel is a plain number, so the compiler cannot catch a wrong one; its parameters
    // match those of onOutputWrite.
    void outputWriteRequested(int channel, bool on);
    // Carries no values, so the page's edits must have reached the setters before it is emitted.
    void saveSettingsRequested();

    // To QML.
    void distanceChanged();
    // Five properties hang on this one signal. Store all five before emitting it, or the page
    // reads a mix of old and new values.
    void criteriaChanged();
    void versionsChanged();
    void temperatureChanged();
    void outputChannelStatusChanged();
    void imageChanged();
    void errorChanged();
    // Qt allows a property's change signal one parameter at most, holding the new value. Bindings
    // still call the getter, so the new value must be stored before the signal goes out.
    void peltierCoolingSetTemperatureChanged(int value);
    void ovenSizeChanged(int value);
    void trayModeChanged(int value);
    void lightingChanged(int value);
    void cameraChanged(bool on);
    void dhcpChanged(bool on);
    void ipAddressChanged(QString value);
    void netmaskChanged(QString value);
    void gatewayChanged(QString value);
    void nameserverChanged(QString value);

private:
    // A QImage built over a raw buffer does not own it, so a picture kept beyond this call must
    // not point into bytes. Width times height can also overflow an int: 40000 x 60000 is
    // 2400000000, above 2147483647, so widen to qint64 before comparing with MaxPictureBytes.
    void onPicture(int width, int height, const QByteArray& bytes);
    void onOutputWrite(int channel, bool on);
    void onSaveSettings();
    void onScreenEntered();
    void onScreenExited();
    void exportLog();
    void sendAssetData();

    // Defined in the source file, so its fields can change without rebuilding the files that
    // include this header.
    struct Private;
    std::unique_ptr<Private> d;
};
