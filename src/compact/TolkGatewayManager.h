#pragma once

// The compact edition's side of the link to the local cleaning gateway: one
// nanomsg PAIR socket, a 500 ms poll that reads the waiting messages without
// blocking (a bounded batch each time, the next batch as soon as the event
// loop is free while batches come full), and one handler per message
// identifier. It handles the gateway's errors and version itself; the
// cleaning manager sends on its socket.

#include "compact/TolkPpcProt.h"
#include "core/BaseManager.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <string>

class ErrorHandler;
class Timer;

namespace nncc {
class message;
class pair_socket;
}

class TolkGatewayManager : public BaseManager
{
    Q_OBJECT
public:
    using Handler = std::function<void(const nncc::message&)>;

    static constexpr int PollIntervalMs = 500;
    // Messages read in one batch at most. After a full batch the next one
    // follows once the event loop has had its turn (the screen stays live),
    // so a backlog drains at the link's speed, not at one batch a poll.
    static constexpr int MaxMessagesPerPoll = 50;
    // A request the gateway does not take within this time fails instead of
    // freezing the panel.
    static constexpr int SendTimeoutMs = 1000;

    // "tcp://127.0.0.1:5454", unless the environment variable
    // KAVREL_TOLK_GATEWAY names another endpoint (tests, the desktop demo).
    static std::string defaultEndpoint();

    explicit TolkGatewayManager(ErrorHandler* errorHandler, QObject* parent = nullptr);
    // Takes the poll timer (tests fire it by hand) and the endpoint.
    TolkGatewayManager(ErrorHandler* errorHandler, Timer* pollTimer, const std::string& endpoint,
                       QObject* parent = nullptr);
    ~TolkGatewayManager() override;

    // The socket requests are sent on; owned here.
    nncc::pair_socket* getRPC() const;
    // Empty until the gateway has sent its version.
    const QString& getSMVersion() const;
    // Replaces a handler registered before for the identifier.
    void addCallback(tolk::TolkPpcProt id, Handler handler);

    const std::string& endpoint() const { return m_endpoint; }

public slots:
    // Connects (the gateway need not be running) and starts polling.
    void init() override;
    // The link has no settings.
    void reconfigure(SettingsInterface& settings) override;

private:
    void poll();
    // Reads one batch; true when it was full, so more may be waiting.
    bool readBatch();
    void onError(const nncc::message& message, bool create);

    ErrorHandler* m_errorHandler;
    std::unique_ptr<nncc::pair_socket> m_socket;
    std::map<tolk::TolkPpcProt, Handler> m_handlers;
    Timer* m_pollTimer;
    std::string m_endpoint;
    QString m_smVersion;
    // A batch queued behind a full one, not yet run.
    bool m_batchQueued = false;
};
