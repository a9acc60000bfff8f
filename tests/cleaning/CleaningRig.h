#pragma once

// The cleaning manager over the real oven and error handler, fed by a
// recording board link that keeps every cleaning record sent: the board's
// cleaning status, the door and the errors are played by the test, the door
// and resume timers are fired by hand, and the clock of the records' windows
// moves when the test moves it. Runs in a temporary working folder with
// profile files of the fake oven.

#include "ManualTimer.h"
#include "ProfileFiles.h"
#include "RecordingLink.h"
#include "TestWorkDir.h"

#include "cleaning/CleaningManagerImplementation.h"
#include "errors/ErrorHandlerImplementation.h"
#include "oven/OvenImplementation.h"
#include "oven/ShutdownManagerImplementation.h"
#include "ovenconfig/OvenConfigManagerImplementation.h"

#include <QList>
#include <QStringList>

#include <memory>

// Keeps the cleaning records the manager sends.
class CleaningLink : public RecordingLink
{
public:
    QList<SibAdapter::CleaningProcess> records;

    void sendCleaningStep(const SibAdapter::CleaningProcess& step) override
    {
        records << step;
        RecordingLink::sendCleaningStep(step);
    }

    // Process words of the records since the given one.
    QList<int> processWords(int from = 0) const
    {
        QList<int> words;
        for (int i = from; i < records.size(); ++i)
            words << records.at(i).word(0);
        return words;
    }

    void board(int state, int remaining = 0)
    {
        SibAdapter::CleaningProcessStatus status;
        status.setWord(0, quint16(state));
        status.setWord(1, quint16(remaining));
        emit cleaningStatusReceived(status);
    }

    // A status read every step milliseconds (the first one now) until ms
    // have passed, the board showing state all along; the clock ends ms on.
    void boardFor(qint64* clock, int state, qint64 ms, int remaining = 0, qint64 step = 500)
    {
        const qint64 end = *clock + ms;
        for (;;) {
            board(state, remaining);
            if (*clock >= end)
                break;
            *clock = qMin(end, *clock + step);
        }
    }

    void door(bool open)
    {
        SibAdapter::Inputs inputs;
        if (!open)
            inputs.setDoorClosed();
        emit inputsReceived(inputs);
    }
};

struct CleaningRig
{
    explicit CleaningRig(bool withBoiler = true, bool safeCooldown = false)
    {
        SibAdapter::registerMetaTypes();
        link.boardConfig = ProfileFiles::fakeOven();
        link.boardConfig.setBoiler(withBoiler);
        link.boardConfig.setSpritzer(safeCooldown);
        link.boardTunables.setWord(158, safeCooldown ? 2 : 0);
        link.answerReads = true;

        config = std::make_unique<OvenConfigManagerImplementation>(&link, false, nullptr, new ManualTimer);
        shutdown = std::make_unique<ShutdownManagerImplementation>(&link, new ManualTimer);
        oven = std::make_unique<OvenImplementation>(*config, link, *shutdown, new ManualTimer);
        errors = std::make_unique<ErrorHandlerImplementation>(&link, nullptr, new ManualTimer);
        doorTimer = new ManualTimer;
        resumeTimer = new ManualTimer;
        manager = std::make_unique<CleaningManagerImplementation>(oven.get(), &link, errors.get(), doorTimer,
                                                                  resumeTimer, nullptr, [this] { return nowMs; });
    }

    ~CleaningRig()
    {
        manager.reset();
        errors.reset();
        oven.reset();
        shutdown.reset();
        config.reset();
    }

    // The oven reports its configuration, as at the end of the boot.
    void configure() { config->request(); }

    QByteArray warmstart() const { return work.read(QStringLiteral("ws/cln")); }

    // The board shows state in a read every half second for ms.
    void boardFor(int state, qint64 ms, int remaining = 0) { link.boardFor(&nowMs, state, ms, remaining); }

    TestWorkDir work;
    // Monotonic milliseconds, as the test moves them.
    qint64 nowMs = 0;
    CleaningLink link;
    std::unique_ptr<OvenConfigManagerImplementation> config;
    std::unique_ptr<ShutdownManagerImplementation> shutdown;
    std::unique_ptr<OvenImplementation> oven;
    std::unique_ptr<ErrorHandlerImplementation> errors;
    ManualTimer* doorTimer = nullptr;
    ManualTimer* resumeTimer = nullptr;
    std::unique_ptr<CleaningManagerImplementation> manager;
};
