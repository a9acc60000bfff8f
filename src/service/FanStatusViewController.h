/*
 * Holds the latest fan record and offers its fields as flat read-only properties, six for each
 * fan, which all share one change signal. Data comes in through receiveFanInfo(), while the enable
 * and disable signals go out to the board link as the screen is entered and left.
 */
#pragma once

// QML's view of the two chamber fans' drive status ("fanStatusViewController"):
// the board reads the fan registers only while the page is shown, and the
// page is told of new values at most once per wall-clock second.

#include "core/BaseViewController.h"
#include "service/NoticePerSecond.h"
#include "sib/SibAdapter.h"

class SIBCommunicationInterface;

class FanStatusViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(int current1 READ getCurrent1 NOTIFY valueChanged)
    Q_PROPERTY(int speed1 READ getSpeed1 NOTIFY valueChanged)
    Q_PROPERTY(int powerPercentage1 READ getPowerPercentage1 NOTIFY valueChanged)
    Q_PROPERTY(int velocity1 READ getVelocity1 NOTIFY valueChanged)
    Q_PROPERTY(int voltage1 READ getVoltage1 NOTIFY valueChanged)
    Q_PROPERTY(int temperature1 READ getTemperature1 NOTIFY valueChanged)
    Q_PROPERTY(int current2 READ getCurrent2 NOTIFY valueChanged)
    Q_PROPERTY(int speed2 READ getSpeed2 NOTIFY valueChanged)
    Q_PROPERTY(int powerPercentage2 READ getPowerPercentage2 NOTIFY valueChanged)
    Q_PROPERTY(int velocity2 READ getVelocity2 NOTIFY valueChanged)
    Q_PROPERTY(int voltage2 READ getVoltage2 NOTIFY valueChanged)
    Q_PROPERTY(int temperature2 READ getTemperature2 NOTIFY valueChanged)
public:
    // Milliseconds since the epoch; tests give their own clock.
    using Clock = NoticePerSecond::Clock;

    // Delegates to the other constructor with a null clock. The link is connected to at once, so
    // it must not be null.
    explicit FanStatusViewController(SIBCommunicationInterface* link, QObject* parent = nullptr);
    FanStatusViewController(SIBCommunicationInterface* link, Clock clock, QObject* parent);

    // This getter and those below read the stored record without asking the board. A read between
    // two notices can therefore already give a newer value than the last one announced.
    int getCurrent1() const { return m_info.getFan1().getCurrent(); }
    int getSpeed1() const { return m_info.getFan1().getSpeed(); }
    int getPowerPercentage1() const { return m_info.getFan1().getPowerPercentage(); }
    int getVelocity1() const { return m_info.getFan1().getVelocity(); }
    int getVoltage1() const { return m_info.getFan1().getVoltage(); }
    int getTemperature1() const { return m_info.getFan1().getTemperature(); }
    int getCurrent2() const { return m_info.getFan2().getCurrent(); }
    int getSpeed2() const { return m_info.getFan2().getSpeed(); }
    int getPowerPercentage2() const { return m_info.getFan2().getPowerPercentage(); }
    int getVelocity2() const { return m_info.getFan2().getVelocity(); }
    int getVoltage2() const { return m_info.getFan2().getVoltage(); }
    int getTemperature2() const { return m_info.getFan2().getTemperature(); }

signals:
    // Emitted when the screen is entered; the direct connection runs the link's function before
    // the emit returns.
    void enableFanStatusInfo();
    void disableFanStatusInfo();
    void valueChanged();

public slots:
    // Reached through a queued connection, so it runs from the event loop of this object's thread
    // even if the link emits in another one.
    void receiveFanInfo(const SibAdapter::FanStatusInfo& info);

private:
    // Stays default-constructed until the first record arrives, and is replaced as a whole, so
    // both fans' values belong to the same record.
    SibAdapter::FanStatusInfo m_info;
    NoticePerSecond m_notices;
};
