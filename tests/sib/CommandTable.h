/*
 * Builds one table that pairs a call on SIBCommunicationInterface with what it must produce. Each
 * row holds a callable, the register writes expected from it, and the error numbers expected with
 * a working and with a failing transport. The objects sent are made once, when commandCases()
 * first runs, and the callables keep their own copies. Expected words are either written out as
 * numbers or taken by wordsOf() from the object that the call sends. A row of the second kind
 * therefore checks address, length and order of the words, not how the object encodes its values.
 */
#pragma once

// Every command of the board link with the register writes it must make and
// the internal error numbers it reports; shared by the unit and the
// end-to-end tests of the link.

#include "RecordingMaster.h"
#include "sib/SIBCommunicationInterface.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

struct CommandCase
{
    QString name;
    // Must own whatever it sends, because it runs long after the locals it was built from are
    // gone.
    std::function<void(SIBCommunicationInterface*)> invoke;
    // RegisterWrite compares address and words together, so the same words split over more or
    // fewer transactions do not match.
    QList<RegisterWrite> writes;   // in order, with a working transport
    QList<int> errorsWhenOk;       // reported with a working transport
    // The count matters as well as the number. sendBooted reports 10000 twice, once for each of
    // its two writes, while sendTunables reports 100014 once although it has three writes when all
    // goes well.
    QList<int> errorsWhenFailing;  // reported when every transaction fails
};

// Copies count words starting at index first, so (data, 120, 120) yields indices 120 to 239. There
// is no bounds check: data must hold at least first + count words.
inline QVector<unsigned short> wordsOf(const unsigned short* data, int first, int count)
{
    QVector<unsigned short> w;
    for (int i = 0; i < count; ++i)
        w.append(data[first + i]);
    return w;
}

inline const QList<CommandCase>& commandCases()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and every caller sees the same rows.
    static const QList<CommandCase> cases = [] {
        using namespace SibAdapter;
        QList<CommandCase> c;

        const Version version(QStringLiteral("4.2.1-release-xy"), QStringLiteral("HW rev C"));
        CookingProcess step;
        step.setProcessType(static_cast<CookingProcess::ProcessType>(2));
        step.setTemperature(18000);
        step.setCtc(6500);
        step.setStepIndex(1);
        step.setNumberOfSteps(3);
        step.setTime(5400);
        step.setFanSpeed(4);
        step.setSafeCooldown(true);
        const CleaningProcess cleaning = CleaningProcess::createPrimeDetergent();
        OvenConfig config;
        // Each index gets its own value, so a shifted or swapped word shows up in the comparison.
        // The tunables below start at 5000 and cannot be mistaken for these.
        for (unsigned int i = 0; i < config.size(); ++i)
            config.setValueByIndex(i, static_cast<unsigned short>(1000 + i));
        TunablesBlock tunables;
        for (int i = 0; i < 240; ++i)
            tunables.setValueByIndex(i, static_cast<unsigned short>(5000 + i));
        GPIO gpio;
        gpio.set(GPIO::Smoker | GPIO::ExtractionHoodLow, true);
        gpio.set(GPIO::Vedadeziva | GPIO::BoilerHeating2, false);
        LampAndSignal lamp;
        lamp.setSignalBuzzer(true);
        lamp.setLampState(true);
        const FanCommand fan1(1, true, 60, 1, 120);
        const FanCommand fan2(2, true, 45, -1, 120);
        const FanCommand both(0, false, 0, 0, 120);
        const FanCommand fan3(3, true, 10, 1, 120);

        auto w = [](int address, QVector<unsigned short> words) { return RegisterWrite{address, words}; };

        c.append({"sendBooted", [](auto* l) { l->sendBooted(); }, {w(243, {1}), w(136, {0})}, {}, {10000, 10000}});
        // Sixteen words go out as two writes of eight, to 1 to 8 and 9 to 16. Both are tried even
        // if the first fails, hence two errors.
        c.append({"sendVersion", [=](auto* l) { l->sendVersion(version); },
                  {w(1, wordsOf(version.data(), 0, 8)), w(9, wordsOf(version.data(), 8, 8))}, {}, {100044, 100044}});
        c.append({"sendOperatingMode",
                  [](auto* l) { l->sendOperatingMode(OperatingMode(OperatingMode::Service)); }, {w(17, {2})}, {},
                  {10001}});
        c.append({"sendStep", [=](auto* l) { l->sendStep(step); }, {w(18, wordsOf(step.data(), 0, 21))}, {},
                  {10002}});
        // Uses the address where the sendStep block begins, but writes a single word, leaving
        // registers 19 to 38 alone.
        c.append({"sendStepPause", [](auto* l) { l->sendStepPause(); }, {w(18, {16})}, {}, {100021}});
        c.append({"sendCleaningStep", [=](auto* l) { l->sendCleaningStep(cleaning); },
                  {w(39, wordsOf(cleaning.data(), 0, 50))}, {}, {10109}});
        // Hour and minute share a word, as do month and day: 14 * 256 + 7 = 3591 and 3 * 256 + 5 =
        // 773. The year has its own word.
        c.append({"sendDateTime",
                  [](auto* l) { l->sendDateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7))); },
                  {w(104, {3591, 773, 2024})}, {}, {100066}});
        c.append({"requestVersion", [](auto* l) { l->requestVersion(); }, {}, {}, {}});
        c.append({"requestAssertionInfo", [](auto* l) { l->requestAssertionInfo(); }, {}, {}, {100012}});
        c.append({"sendConfirmError", [](auto* l) { l->sendConfirmError(); }, {w(169, {4})}, {}, {10006}});
        c.append({"sendAcknowledgeError", [](auto* l) { l->sendAcknowledgeError(); }, {w(174, {1})}, {}, {10007}});
        c.append({"requestOvenConfiguration", [](auto* l) { l->requestOvenConfiguration(); }, {}, {}, {10009}});
        c.append({"requestTunables", [](auto* l) { l->requestTunables(); }, {}, {}, {100010}});
        c.append({"sendOvenConfig", [=](auto* l) { l->sendOvenConfig(config); },
                  {w(360, wordsOf(config.data(), 0, 120))}, {}, {100013}});
        // Index 0 goes to register 480 last, after 481 to 599 and 600 to 719 have been filled. The
        // order is part of the expectation.
        c.append({"sendTunables", [=](auto* l) { l->sendTunables(tunables); },
                  {w(481, wordsOf(tunables.data(), 1, 119)), w(600, wordsOf(tunables.data(), 120, 120)),
                   w(480, {5000})},
                  {}, {100014}});
        c.append({"sendGPIO", [=](auto* l) { l->sendGPIO(gpio); },
                  {w(91, {0x0001, 0x8000}), w(89, {0x0002, 0x0001})}, {}, {12341, 12341}});
        c.append({"sendLampAndSignal", [=](auto* l) { l->sendLampAndSignal(lamp); }, {w(93, {0x08FF})}, {},
                  {1000345}});
        c.append({"sendMainContactor", [](auto* l) { l->sendMainContactor(true); }, {w(107, {1})}, {}, {1000555}});
        c.append({"sendFanCommand fan 1", [=](auto* l) { l->sendFanCommand(fan1); }, {w(94, {1, 60, 1, 120})}, {},
                  {1000666}});
        // The direction -1 given to fan2 is expected as 0 in the third word, whereas the 1 of fan1
        // stays 1.
        c.append({"sendFanCommand fan 2", [=](auto* l) { l->sendFanCommand(fan2); }, {w(108, {1, 45, 0, 120})},
                  {}, {1000666}});
        // Fan number 0 addresses both fans: the same four words go to 94 and then to 108, and each
        // failed write reports its own error.
        c.append({"sendFanCommand both", [=](auto* l) { l->sendFanCommand(both); },
                  {w(94, {0, 0, 0, 120}), w(108, {0, 0, 0, 120})}, {}, {1000666, 1000666}});
        // A fan number outside 0 to 2 writes nothing and reports the error even when the transport
        // works.
        c.append({"sendFanCommand fan 3", [=](auto* l) { l->sendFanCommand(fan3); }, {}, {1000666}, {1000666}});
        c.append({"sendSibReset", [](auto* l) { l->sendSibReset(); }, {w(0, {1})}, {}, {}});
        c.append({"sendReadyToShutdown", [](auto* l) { l->sendReadyToShutdown(); }, {w(137, {2})}, {},
                  {100096987}});
        c.append({"sendBoilerFlush", [](auto* l) { l->sendBoilerFlush(4); }, {w(242, {4})}, {}, {1000961111}});
        c.append({"sendAdditionalSteam", [](auto* l) { l->sendAdditionalSteam(3); }, {w(28, {3})}, {},
                  {1000961112}});
        c.append({"enableGasStatusInfo", [](auto* l) { l->enableGasStatusInfo(); }, {}, {}, {}});
        c.append({"disableGasStatusInfo", [](auto* l) { l->disableGasStatusInfo(); }, {}, {}, {}});
        c.append({"enableFanStatusInfo", [](auto* l) { l->enableFanStatusInfo(); }, {}, {}, {}});
        c.append({"disableFanStatusInfo", [](auto* l) { l->disableFanStatusInfo(); }, {}, {}, {}});
        c.append({"sendResetTunables", [](auto* l) { l->sendResetTunables(); }, {w(112, {1})}, {}, {1000961234}});
        return c;
    }();
    return cases;
}
