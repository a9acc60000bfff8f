#pragma once

// Tells whether a USB stick is mounted at one mount point, by running the
// system's mount-point test at a fixed interval ("usb" in QML).

#include <QObject>
#include <QString>

class Timer;

class UsbMonitor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool detected READ isDetected NOTIFY detectedChanged)
public:
    UsbMonitor(const QString& mountPoint, QObject* parent = nullptr);
    // Takes ownership of the poll timer (tests fire it).
    UsbMonitor(const QString& mountPoint, Timer* pollTimer, QObject* parent);
    ~UsbMonitor() override;

    bool isDetected() const;
    QString getMountPoint() const;
    void setMountPoint(const QString& mountPoint);
    int getInterval() const;
    void setInterval(int milliseconds);

signals:
    void detectedChanged(bool detected);
    // The stick is now mounted.
    void deviceAttached();
    // The stick is now gone.
    void deviceDetected();

private:
    struct Private;
    Private* d;
};
