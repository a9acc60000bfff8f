#pragma once

// The compact cleaning manager over a real gateway link whose far end is a
// PAIR peer on a free loopback port, in a temporary working folder. The
// manager's signals and the error handler's calls go into one log, in order;
// the poll and status timers are fired by hand.

#include "CompactFakes.h"
#include "GatewayPeer.h"
#include "ManualTimer.h"
#include "TestWorkDir.h"

#include "compact/CleaningStatus.h"
#include "compact/TolkCleaningManager.h"
#include "compact/TolkGatewayManager.h"

#include <QtTest>

#include <memory>

// A status record: status byte first, as the tables read best.
inline QByteArray statusRecord(int status, int need = 0, int action = 0, int error = 0, int message = 0,
                               int remaining = 0, int smState = 0)
{
    QByteArray bytes(13, '\0');
    bytes[0] = char(need);
    bytes[1] = char(action);
    bytes[2] = char(error);
    bytes[3] = char(status);
    bytes[4] = char(smState);
    bytes[8] = char(remaining >> 8);
    bytes[9] = char(remaining & 0xff);
    bytes[10] = char(message);
    return bytes;
}

struct TolkRig
{
    // Without a peer the gateway connects to a free port nobody binds.
    explicit TolkRig(bool withPeer = true)
    {
        std::string endpoint;
        if (withPeer) {
            peer = std::make_unique<gateway::Peer>();
            endpoint = peer->endpoint;
        } else {
            endpoint = "tcp://127.0.0.1:" + std::to_string(FakeBoard::freePorts(1).value(0));
        }
        gateway = std::make_unique<TolkGatewayManager>(&errors, poll, endpoint);
        manager = std::make_unique<TolkCleaningManager>(gateway.get(), &oven, &errors, status);
        gateway->init();
        listen();
    }

    ~TolkRig()
    {
        manager.reset();
        gateway.reset();
    }

    void listen()
    {
        TolkCleaningManager* m = manager.get();
        auto note = [this](const QString& text) { log << text; };
        auto number = [note](const char* name) {
            return [note, name](int value) { note(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(value)); };
        };
        auto flag = [note](const char* name) {
            return [note, name](bool on) {
                note(QStringLiteral("%1(%2)").arg(QLatin1String(name), on ? QStringLiteral("true") : QStringLiteral("false")));
            };
        };
        QObject::connect(m, &CleaningManager::cleaningStarted, [note] { note("cleaningStarted"); });
        QObject::connect(m, &CleaningManager::cleaningFinished, [note] { note("cleaningFinished"); });
        QObject::connect(m, &CleaningManager::cleaningCanceled, [note] { note("cleaningCanceled"); });
        QObject::connect(m, &CleaningManager::cleaningWarmstarted, [note] { note("cleaningWarmstarted"); });
        QObject::connect(m, &CleaningManager::cleaningStartFailed, [note] { note("cleaningStartFailed"); });
        QObject::connect(m, &CleaningManager::userInteractionFinished, [note] { note("userInteractionFinished"); });
        QObject::connect(m, &CleaningManager::userInteractionStateChanged, number("userInteractionStateChanged"));
        QObject::connect(m, &CleaningManager::cleaningStateChanged, number("cleaningStateChanged"));
        QObject::connect(m, &CleaningManager::remainingTimeChanged, number("remainingTimeChanged"));
        QObject::connect(m, &CleaningManager::debugValueChanged, number("debugValueChanged"));
        QObject::connect(m, &CleaningManager::isStoppableChanged, flag("isStoppableChanged"));
        QObject::connect(m, &CleaningManager::isForcedRinseNeededChanged, flag("isForcedRinseNeededChanged"));
        QObject::connect(m, &CleaningManager::isCleaningProblemChanged, flag("isCleaningProblemChanged"));
        QObject::connect(m, &CleaningManager::extraMessageChanged,
                         [note, m] { note(QStringLiteral("extraMessageChanged(%1)").arg(m->getExtraMessage())); });
        // Signals this manager never emits show up in the log as well.
        QObject::connect(m, &CleaningManager::cleaningFinishConfirmed, [note] { note("cleaningFinishConfirmed"); });
        QObject::connect(m, &CleaningManager::stepIndexChanged, number("stepIndexChanged"));
        QObject::connect(m, &CleaningManager::totalTimeChanged, number("totalTimeChanged"));
        QObject::connect(m, &CleaningManager::forcedRinsingChanged, flag("forcedRinsingChanged"));
        QObject::connect(m, &CleaningManager::notificationSoundOff, [note] { note("notificationSoundOff"); });
        QObject::connect(m, &CleaningManager::configChanged, [note] { note("configChanged"); });
    }

    // What the manager sent the gateway since the last call.
    QStringList sent() { return peer ? peer->sentBefore(*gateway->getRPC()) : QStringList(); }

    // A job of the profile type has started; log and messages cleared.
    void start(int type = 36)
    {
        manager->loadProfile(CleaningProfile::Type(type), CleaningProfile::NoOptions);
        manager->startCleaning();
        sent();
        log.clear();
    }

    // The gateway sends the records (13 bytes each) before one poll.
    bool deliver(const QByteArray& records)
    {
        for (int at = 0; at < records.size(); at += 13) {
            nncc::message m = gateway::message(tolk::StatusReport);
            m.add(gateway::bytes(records.mid(at, 13)));
            peer->send(m);
        }
        if (!gateway::readable(*gateway->getRPC(), 2000))
            return false;
        QTest::qWait(50);
        return poll->fire();
    }

    // The gateway goes away. Returns once the link has seen its connection
    // drop (nanomsg notices on its own thread, later): a send before that
    // would still be taken. The link then gives up a send at once instead of
    // after its time-out on the machine's clock; the outcome is the same.
    bool losePeer()
    {
        peer.reset();
        const int socket = gateway->getRPC()->get_nanomsg_socket();
        const bool gone = QTest::qWaitFor(
            [socket] { return nn_get_statistic(socket, NN_STAT_CURRENT_CONNECTIONS) == 0; }, 5000);
        gateway->getRPC()->set_option(NN_SOL_SOCKET, NN_SNDTIMEO, 0);
        return gone;
    }

    // Delivers the records in one poll and lets the status timer run out.
    bool feed(const QByteArray& records)
    {
        if (!deliver(records))
            return false;
        status->fire();
        return true;
    }

    TestWorkDir work;
    QStringList log;
    RecordingErrorHandler errors {&log};
    CompactOven oven;
    std::unique_ptr<gateway::Peer> peer;
    ManualTimer* poll = new ManualTimer;
    ManualTimer* status = new ManualTimer;
    std::unique_ptr<TolkGatewayManager> gateway;
    std::unique_ptr<TolkCleaningManager> manager;
};
