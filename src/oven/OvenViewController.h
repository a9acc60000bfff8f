#pragma once

// The oven for QML ("ovenViewController"): door, configuration flags, versions
// and identity of the oven, each read from the oven anew.

#include "core/BaseViewController.h"

#include <QString>

class Oven;

class OvenViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(bool isDoorOpen READ isDoorOpen NOTIFY doorChanged)
    Q_PROPERTY(bool hasCtcInstalled READ hasCtcInstalled NOTIFY configChanged)
    Q_PROPERTY(bool hasCleaning READ hasCleaning NOTIFY configChanged)
    Q_PROPERTY(bool isSafeCooldownEnabled READ isSafeCooldownEnabled NOTIFY configChanged)
    Q_PROPERTY(QString serialNumber READ serialNumber NOTIFY versionsChanged)
    Q_PROPERTY(QString deviceNumber READ deviceNumber NOTIFY versionsChanged)
    Q_PROPERTY(QString sibVersion READ sibVersion NOTIFY versionsChanged)
    Q_PROPERTY(QString uiVersion READ uiVersion NOTIFY versionsChanged)
    Q_PROPERTY(QString sibHardwareVersion READ sibHardwareVersion NOTIFY versionsChanged)
    Q_PROPERTY(QString uiHardwareVersion READ uiHardwareVersion NOTIFY versionsChanged)
    Q_PROPERTY(QString osVersion READ osVersion NOTIFY versionsChanged)
    Q_PROPERTY(QString cleaningVersion READ cleaningVersion NOTIFY versionsChanged)
    Q_PROPERTY(QString tunableVersion READ tunableVersion NOTIFY versionsChanged)
    Q_PROPERTY(bool isBrevante READ isBrevante NOTIFY configChanged)
    // A boiler flush runs: from the oven's start of a flush to its end or
    // cancel, as the panel's busy task counts it.
    Q_PROPERTY(bool isBoilerFlushRunning READ isBoilerFlushRunning NOTIFY boilerFlushChanged)

public:
    explicit OvenViewController(Oven& oven, QObject* parent = nullptr);

    // Registers TemperatureValues for QML (uncreatable, "Brannovale" 1.0).
    void registerTypes() override;

    bool isDoorOpen() const;
    bool hasCtcInstalled() const;
    bool hasCleaning() const;
    bool isSafeCooldownEnabled() const;
    QString serialNumber() const;
    QString deviceNumber() const;
    QString sibVersion() const;
    QString uiVersion() const;
    QString sibHardwareVersion() const;
    QString uiHardwareVersion() const;
    QString osVersion() const;
    QString cleaningVersion() const;
    QString tunableVersion() const;
    bool isBrevante() const;
    bool isBoilerFlushRunning() const { return m_boilerFlushRunning; }

signals:
    void doorChanged();
    void doorClosed();
    void configChanged();
    // Versions and identity: on a door event (as before), and as soon as a
    // board version or a configuration arrives.
    void versionsChanged();
    void boilerFlushChanged();

private:
    void setBoilerFlushRunning(bool running);

    Oven* m_oven;
    bool m_boilerFlushRunning = false;
};
