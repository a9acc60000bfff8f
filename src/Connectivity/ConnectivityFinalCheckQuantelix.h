#pragma once

// The camera module of the final check: turns the panel's requests and
// settings into finalcheck.proto requests on the camera link, and each
// answer of the camera module into one signal. It keeps no state about the
// module and pairs no answer with a request.

#include "Connectivity/ConnectivityModule.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <memory>

class Connection;

class ConnectivityFinalCheckQuantelix : public ConnectivityModule
{
    Q_OBJECT
public:
    enum OutputChannel { CoolingFan = 1, PeltierElement = 2, Light = 3, CameraFunction = 4 };
    Q_ENUM(OutputChannel)

    struct AssetData
    {
        int ovenSize = 0;
        int trayMode = 0;
        QString marketId;
        QString locationName;
        QString serialNumber;
        QString articleNumber;
        QString street;
        QString city;
        QString postalCode;
        QString floor;
        QString region;
        QString country;
        QString email;
        QString telephoneNr;
        QString contactPerson;
    };

    // The connection belongs to the manager; the module only writes to it
    // and reads what it delivers.
    ConnectivityFinalCheckQuantelix(Connection* connection, ConnectivityManager* manager);
    ~ConnectivityFinalCheckQuantelix() override;

    void init() override;

    void requestDistanceSensor();
    void requestPictureQualityCriteria();
    void requestPicture();
    void requestBoardTemperature();
    void requestCameraTemperature();
    void requestVersion();
    void requestOutputChannelStatus();
    // value is the lighting value for Light and is not sent otherwise.
    void setOutput(OutputChannel channel, bool on, int value);
    void setPeltierCoolingTemperature(int value);
    void setOvenSize(int value);
    void setTrayMode(int value);
    void setLighting(int value);
    void setCameraOn(bool on);
    void setNetwork(bool dhcp, const QString& ipAddress, const QString& subnetmask, const QString& gateway,
                    const QString& dns);
    // Four messages: oven size, tray mode, market id, location.
    void sendAssetData(const AssetData& data);

signals:
    void distanceSensorResponse(int distanceSensor1, int distanceSensor2, int detectedLevel);
    void pictureQualityResponse(int lighting, int sharpness, int red, int green, int blue);
    // One byte per element of the answer (its low eight bits).
    void pictureDataResponse(int width, int height, const QByteArray& data);
    void versionResponse(QString aiVersion, QString publicVersion);
    void boardTemperatureResponse(int temperature);
    void cameraTemperatureResponse(int temperature);
    void outputChannelStatusResponse(bool coolingFan, bool peltier, bool light, bool camera);
    void errorResponse(int type, QString errorComment);

private:
    void readResponse(const char* data, size_t length);

    struct Impl;
    std::unique_ptr<Impl> d;
};
