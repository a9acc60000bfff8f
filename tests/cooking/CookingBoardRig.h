#pragma once

// The executor against the fake control board over the real link, wired as
// the program wires it: oven, configuration manager, error handler with the
// program's limiters, a cooking clock the test moves. The fake runs on a
// manual clock, so simulated time passes only with its "advance" command.
// The transport is the simulator ("sim") or Modbus RTU over a pseudo-
// terminal pair ("rtu"). A test may keep the boards over its rows
// (KeptBoards): the rig then takes its transport's board back to power-on
// instead of starting a fake of its own.

#include "BoardReads.h"
#include "FakeBoard.h"
#include "FakeShutdownManager.h"
#include "KeptBoards.h"
#include "ManualCookingClock.h"
#include "ManualTimer.h"
#include "PtyPair.h"

#include "cooking/CookingManagerImplementation.h"
#include "errors/ErrorHandlerImplementation.h"
#include "errors/StandardLimiters.h"
#include "oven/OvenImplementation.h"
#include "oven/TemperatureValues.h"
#include "ovenconfig/OvenConfigManagerImplementation.h"
#include "sib/BlockingNanoModbus.h"
#include "sib/ComPortConfig.h"
#include "sib/LibModbusMaster.h"
#include "sib/SIBCommunication.h"
#include "sib/SIBCommunicationImplementation.h"

#include <QTest>

#include <memory>

struct CookingBoardRig
{
    static constexpr int StatusIntervalMs = 10;
    // Reads come 10 ms apart; a busy machine stretches that to seconds.
    static constexpr int WaitMs = boardreads::WaitMs;
    static constexpr int KelvinOffset = 27315;
    // Registers of the fake.
    static constexpr int OperatingMode = 17;
    static constexpr int CookingStep = 18;
    static constexpr int CookingStatus = 139;
    static constexpr int Chamber = 159;
    static constexpr int DigitalInputs1 = 166;

    // A fake of the rig's own, started by start().
    CookingBoardRig() : board(m_ownBoard) {}
    // The test's kept board of the transport, which start() is to be given.
    CookingBoardRig(KeptBoards& kept, const QString& transport)
        : m_kept(&kept.of(transport))
        , board(m_kept->board)
    {
    }
    CookingBoardRig(const CookingBoardRig&) = delete;
    CookingBoardRig& operator=(const CookingBoardRig&) = delete;

    // Starts the fake (or takes the kept one back to power-on) and builds
    // the chain; false with a reason. With realClock the executor times its
    // records on the system's clock, as a board that takes them late runs on
    // real time.
    bool start(const QString& transport, QString* error, bool realClock = false)
    {
        SibAdapter::registerMetaTypes();
        std::unique_ptr<PtyPair>& line = m_kept ? m_kept->line : m_ownLine;
        if (!m_kept || !KeptBoards::takeBack(*m_kept)) {
            QStringList arguments { QStringLiteral("--manual-clock") };
            if (transport == QLatin1String("rtu")) {
                line = std::make_unique<PtyPair>();
                if (!line->start()) {
                    *error = QStringLiteral("no pseudo-terminal pair (socat)");
                    return false;
                }
                arguments << QStringLiteral("--serial") << line->boardEnd();
            }
            if (!board.start(arguments)) {
                *error = board.errorString();
                return false;
            }
        }
        std::unique_ptr<BlockingModbusMaster> master;
        if (line) {
            const ComPortConfig config(line->panelEnd().toLocal8Bit().constData(), 115200, 8, ComPortConfig::None, 1);
            master = std::make_unique<LibModbusMaster>(config, 1);
        } else {
            master = std::make_unique<BlockingNanoModbus>(board.simulatorEndpoint().toStdString(), 1, 500);
        }
        link = std::make_unique<SIBCommunication>(new SIBCommunicationImplementation(std::move(master)));
        link->setStatusRequestInterval(StatusIntervalMs);
        config = std::make_unique<OvenConfigManagerImplementation>(link.get(), false);
        shutdown = std::make_unique<FakeShutdownManager>();
        oven = std::make_unique<OvenImplementation>(*config, *link, *shutdown, new ManualTimer);
        errors = std::make_unique<ErrorHandlerImplementation>(link.get(), nullptr, new ManualTimer);
        StandardLimiters::registerWith(errors.get());
        cooking = std::make_unique<CookingManagerImplementation>(oven.get(), link.get(), errors.get(), nullptr,
                                                                 realClock ? CookingClock::system() : &clock);
        // The panel has booted, as the program's boot tells the board (which
        // clears the board's reset flag of its power-up).
        link->sendBooted();
        // The panel stands on the main screen, so every send needs its bracket.
        oven->setOperatingMode(SibAdapter::OperatingMode::MainScreen);
        return true;
    }

    ~CookingBoardRig()
    {
        cooking.reset();
        errors.reset();
        oven.reset();
        shutdown.reset();
        config.reset();
        link.reset();
        // A kept board stays for the test's next row.
        if (!m_kept)
            board.stop();
    }

    // What the executor and the board show, for a failure's message.
    QString shown()
    {
        return QStringLiteral("the executor in state %1 at step %2, the oven reading the chamber at %3 (1/100 C); "
                              "the board \"%4\"")
            .arg(int(cooking ? cooking->getCookingState() : CookingManager::CookingState(-1)))
            .arg(cooking ? cooking->getCurrentStepIndex() : -1)
            .arg(oven ? oven->getTemperatureValues()->getChamber() : -1)
            .arg(boardCooking());
    }

    // Waits until the oven shows the board's chamber temperature (1/100 C).
    bool waitForChamber(int hundredthsCelsius)
    {
        return QTest::qWaitFor([&] { return oven->getTemperatureValues()->getChamber() == hundredthsCelsius; }, WaitMs);
    }
    bool setChamber(int hundredthsCelsius)
    {
        return board.setRegister(Chamber, quint16(KelvinOffset + hundredthsCelsius)) && waitForChamber(hundredthsCelsius);
    }
    bool waitForState(CookingManager::CookingState state)
    {
        return QTest::qWaitFor([&] { return cooking->getCookingState() == state; }, WaitMs);
    }
    bool advance(int seconds) { return board.command(QStringLiteral("advance %1").arg(seconds)); }
    // The fake's running step: "state=5 remaining=60 step=1/3 ...".
    QString boardCooking()
    {
        QStringList answer;
        return board.command(QStringLiteral("cooking"), &answer) ? answer.join(QLatin1Char(' ')) : QString();
    }
    // The cooking-step records the fake received, in order.
    QVector<QVector<quint16>> records()
    {
        QVector<QVector<quint16>> result;
        for (const FakeBoard::Write& write : board.writes()) {
            if (write.address == CookingStep && write.values.size() == 21)
                result << write.values;
        }
        return result;
    }
    // From now on the test posts each status cycle itself; one still under
    // way is handled first.
    bool takeOverReads()
    {
        link->setStatusRequestInterval(3600 * 1000);
        return boardreads::readBoard(*link);
    }
    // A step record as the fake logged its words.
    static SibAdapter::CookingProcess recordOf(const QVector<quint16>& words)
    {
        SibAdapter::CookingProcess record;
        record.setWords(0, words.constData(), unsigned(words.size()));
        return record;
    }
    // The panel's writes to the operating mode and the step records:
    // "mode N" and "step P/S" (process type / stop type).
    QStringList modeAndStepWrites()
    {
        QStringList result;
        for (const FakeBoard::Write& write : board.writes()) {
            if (write.address == OperatingMode && write.values.size() == 1)
                result << QStringLiteral("mode %1").arg(write.values[0]);
            else if (write.address == CookingStep && write.values.size() == 21)
                result << QStringLiteral("step %1/%2").arg(write.values[0]).arg(write.values[1]);
        }
        return result;
    }

private:
    FakeBoard m_ownBoard;
    std::unique_ptr<PtyPair> m_ownLine;
    KeptBoards::Kept* m_kept = nullptr;

public:
    FakeBoard& board;
    ManualCookingClock clock;
    std::unique_ptr<SIBCommunication> link;
    std::unique_ptr<OvenConfigManagerImplementation> config;
    std::unique_ptr<FakeShutdownManager> shutdown;
    std::unique_ptr<OvenImplementation> oven;
    std::unique_ptr<ErrorHandlerImplementation> errors;
    std::unique_ptr<CookingManagerImplementation> cooking;
};
