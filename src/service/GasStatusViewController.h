#pragma once

// QML's view of the gas burners' status words ("gasStatusViewController"):
// one burner at a time, chosen by its type (0 steam, 1 and 2 convection);
// the board reads the gas registers only while the page is shown, and the
// page is told of new values at most once per wall-clock second.

#include "core/BaseViewController.h"
#include "service/NoticePerSecond.h"
#include "sib/SibAdapter.h"

#include <QString>

class SIBCommunicationInterface;

class GasStatusViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString status READ getStatus NOTIFY valueChanged)
    Q_PROPERTY(int errorMessage READ getErrorMessage NOTIFY valueChanged)
    Q_PROPERTY(int ignitionAttempts READ getIgnitionAttempts NOTIFY valueChanged)
    Q_PROPERTY(int currentFanSpeed READ getCurrentFanSpeed NOTIFY valueChanged)
    Q_PROPERTY(int currentRequestedFanSpeed READ getCurrentRequestedFanSpeed NOTIFY valueChanged)
    Q_PROPERTY(int ionisationCurrent READ getIonisationCurrent NOTIFY valueChanged)
    Q_PROPERTY(int noOfIgnitions READ getNoOfIgnitions NOTIFY valueChanged)
    Q_PROPERTY(int totalErrors READ getTotalErrors NOTIFY valueChanged)
    Q_PROPERTY(int burnerActive READ getBurnerActive NOTIFY valueChanged)
    Q_PROPERTY(int burnerAvailable READ getBurnerAvailable NOTIFY valueChanged)
    Q_PROPERTY(int communicationRetries READ getCommunicationRetries NOTIFY valueChanged)
public:
    // Milliseconds since the epoch; tests give their own clock.
    using Clock = NoticePerSecond::Clock;

    explicit GasStatusViewController(SIBCommunicationInterface* link, QObject* parent = nullptr);
    GasStatusViewController(SIBCommunicationInterface* link, Clock clock, QObject* parent);

    // The burner's status bits as words: "HeatDemand, FlameOn, FaultPending".
    QString getStatus() const;
    int getErrorMessage() const { return m_burner.getErrorMessage(); }
    int getIgnitionAttempts() const { return m_burner.getIgnitionTrials(); }
    int getCurrentFanSpeed() const { return m_burner.getCurrentFanSpeed(); }
    int getCurrentRequestedFanSpeed() const { return m_burner.getCurrentFanSpeedRequest(); }
    int getIonisationCurrent() const { return m_burner.getIonizationFlameCurrentAmpere(); }
    int getNoOfIgnitions() const { return m_burner.getNumOfBurnerSwitchings(); }
    int getTotalErrors() const { return m_burner.getLockoutErrors(); }
    int getBurnerActive() const { return m_burner.getBurnerOnTime(); }
    int getBurnerAvailable() const { return m_burner.getAvailabilityTime(); }
    int getCommunicationRetries() const { return m_burner.getCommunicationRetries(); }

signals:
    void enableGasStatusInfo();
    void disableGasStatusInfo();
    void valueChanged();

public slots:
    void receiveGasInfo(const SibAdapter::GasStatusInfo& info);
    // Takes effect with the next record.
    void setBurnerType(int t);

private:
    SibAdapter::GasStatusInfo m_info;
    // A view into m_info.
    SibAdapter::GasStatusInfo::Burner m_burner;
    int m_burnerType = 0;
    NoticePerSecond m_notices;
};
