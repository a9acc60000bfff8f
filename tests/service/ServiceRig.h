#pragma once

// The service manager on the real oven state over a recording link that
// spells out output and fan commands; the test plays the board's records
// (inputs, output state, boiler flush) and fires the watchdog by hand.

#include "../oven/FakeConfigManager.h"
#include "../oven/FakeShutdownManager.h"
#include "ManualTimer.h"
#include "RecordingLink.h"

#include "oven/OvenImplementation.h"
#include "service/ServiceManagerImplementation.h"

// Output commands as "sendGPIO on=0x... off=0x...", fan commands as
// "sendFanCommand <fan> <on> <speed> <direction> <fourth>".
class ServiceLink : public RecordingLink
{
public:
    using RecordingLink::RecordingLink;

    void sendGPIO(const SibAdapter::GPIO& gpio) override
    {
        calls << QStringLiteral("sendGPIO on=0x%1 off=0x%2")
                     .arg(gpio.getOnMask(), 8, 16, QLatin1Char('0'))
                     .arg(gpio.getOffMask(), 8, 16, QLatin1Char('0'));
    }
    void sendFanCommand(const SibAdapter::FanCommand& c) override
    {
        calls << QStringLiteral("sendFanCommand %1 %2 %3 %4 %5")
                     .arg(c.getFan())
                     .arg(c.word(0))
                     .arg(c.word(1))
                     .arg(c.word(2))
                     .arg(c.word(3));
    }
};

struct ServiceRig
{
    static constexpr int KelvinOffset = 27315;

    ServiceLink link;
    FakeConfigManager config;
    FakeShutdownManager shutdown;
    OvenImplementation oven{config, link, shutdown, new ManualTimer, nullptr};
    ManualTimer* watchdog = new ManualTimer;
    ServiceManagerImplementation manager{&link, &oven, watchdog, nullptr};
    SibAdapter::Inputs inputs;

    ServiceRig()
    {
        inputs.setDoorClosed();
        setChamber(2500);
    }

    // Board records; inputs reach the oven only when they differ.
    void setChamber(int hundredthsCelsius)
    {
        inputs.setWord(11, quint16(hundredthsCelsius + KelvinOffset));
        emit link.inputsReceived(inputs);
    }
    void setWater(bool high, bool low)
    {
        quint16 word = inputs.word(19) & ~quint16(0x0300);
        word |= (high ? 0x0100 : 0) | (low ? 0x0200 : 0);
        inputs.setWord(19, word);
        emit link.inputsReceived(inputs);
    }
    // Any other change of the inputs (the flow meter moves on).
    void touchInputs()
    {
        inputs.setWord(22, quint16(inputs.word(22) + 1));
        emit link.inputsReceived(inputs);
    }
    void setOutputs(unsigned int bits) { emit link.gpioStatusReceived(SibAdapter::GPIO::Status(bits)); }
    void setBoilerFlush(unsigned short status)
    {
        SibAdapter::OvenStatus s;
        s.setDoorStatus(0);
        s.setBoilerFlushingStatus(status);
        emit link.ovenStatusReceived(s);
    }
    void tick() { watchdog->fire(); }

    // The commands since the last call.
    QStringList take()
    {
        const QStringList result = link.calls;
        link.calls.clear();
        return result;
    }
};
