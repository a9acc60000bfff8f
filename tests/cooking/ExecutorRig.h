#pragma once

// The executor wired as the program wires it, over a recording board link:
// the real oven and error handler (with the program's limiters), a stand-in
// configuration manager and a cooking clock the test moves. The test plays
// the board: cooking states, chamber temperature, door, limits, errors.

#include "BoardLimits.h"
#include "FakeConfigManager.h"
#include "FakeShutdownManager.h"
#include "ManualCookingClock.h"
#include "ManualTimer.h"
#include "RecordingLink.h"

#include "cooking/CookingManagerImplementation.h"
#include "errors/ErrorHandlerImplementation.h"
#include "errors/StandardLimiters.h"
#include "oven/OvenImplementation.h"

struct ExecutorRig
{
    static constexpr int KelvinOffset = 27315;

    ExecutorRig()
    {
        SibAdapter::registerMetaTypes();
        StandardLimiters::registerWith(&errors);
        // A closed door and a cold chamber; the panel is on the main screen.
        inputs.setWord(18, 0x0002);
        setChamber(2200);
        oven.setOperatingMode(SibAdapter::OperatingMode::MainScreen);
        link.calls.clear();
    }

    // One status cycle of the board's cooking status.
    void board(int state, unsigned remaining = 0)
    {
        SibAdapter::CookingProcessStatus status;
        status.setWord(0, quint16(state));
        status.setWord(1, quint16(remaining >> 16));
        status.setWord(2, quint16(remaining & 0xFFFF));
        emit link.cookingInfoReceived(status);
    }
    // The board reports state N every 200 ms for so many seconds.
    void reads(int state, int seconds)
    {
        for (int i = 0; i < seconds * 5; ++i) {
            clock.advanceMsecs(200);
            board(state);
        }
    }
    // The board is reset: its flag says so, whatever it ran is gone, and it
    // reads idle.
    void boardReset()
    {
        link.reportReset();
        board(0);
    }
    // Whether what the board got since its records were last cleared is all
    // that an end without the cook may send: nothing after a reset, a
    // record given up ending with its stop. Clears them.
    bool sentOnlyTheEnd(bool reset)
    {
        const bool only = reset ? link.steps.isEmpty() : link.steps.isEmpty() || link.steps.last().word(0) == 0;
        link.steps.clear();
        return only;
    }
    void setChamber(int hundredthsCelsius)
    {
        inputs.setWord(11, quint16(KelvinOffset + hundredthsCelsius));
        emit link.inputsReceived(inputs);
    }
    bool setBoardLimits(const QString& text)
    {
        BoardLimits board;
        if (!board.parse(text))
            return false;
        board.apply(link);
        return true;
    }
    void setDoorOpen(bool open)
    {
        inputs.setWord(18, open ? 0 : 0x0002);
        emit link.inputsReceived(inputs);
    }

    // The records and mode changes sent since the last look, as the link
    // got them: "mode N", "step", "pause", "steam N".
    QStringList takeTraffic()
    {
        QStringList traffic;
        for (const QString& call : link.calls) {
            if (call.startsWith(QLatin1String("sendOperatingMode ")))
                traffic << QStringLiteral("mode ") + call.section(QLatin1Char(' '), 1);
            else if (call == QLatin1String("sendStep"))
                traffic << QStringLiteral("step");
            else if (call == QLatin1String("sendStepPause"))
                traffic << QStringLiteral("pause");
            else if (call.startsWith(QLatin1String("sendAdditionalSteam ")))
                traffic << QStringLiteral("steam ") + call.section(QLatin1Char(' '), 1);
        }
        link.calls.clear();
        return traffic;
    }

    RecordingLink link;
    FakeConfigManager config;
    FakeShutdownManager shutdown;
    OvenImplementation oven { config, link, shutdown, new ManualTimer };
    ErrorHandlerImplementation errors { &link, nullptr, new ManualTimer };
    ManualCookingClock clock;
    CookingManagerImplementation cooking { &oven, &link, &errors, nullptr, &clock };
    SibAdapter::Inputs inputs;
};
