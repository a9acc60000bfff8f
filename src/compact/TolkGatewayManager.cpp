#include "compact/TolkGatewayManager.h"

#include "core/TimerImplementation.h"
#include "core/nncc/message.h"
#include "core/nncc/socket_types.h"
#include "errors/ErrorHandler.h"

#include <nanomsg/nn.h>

#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <exception>

std::string TolkGatewayManager::defaultEndpoint()
{
    const QByteArray overridden = qgetenv("KAVREL_TOLK_GATEWAY");
    return overridden.isEmpty() ? std::string("tcp://127.0.0.1:5454") : overridden.toStdString();
}

TolkGatewayManager::TolkGatewayManager(ErrorHandler* errorHandler, QObject* parent)
    : TolkGatewayManager(errorHandler, new TimerImplementation, defaultEndpoint(), parent)
{
}

TolkGatewayManager::TolkGatewayManager(ErrorHandler* errorHandler, Timer* pollTimer, const std::string& endpoint,
                                       QObject* parent)
    : BaseManager(parent)
    , m_errorHandler(errorHandler)
    , m_socket(std::make_unique<nncc::pair_socket>())
    , m_pollTimer(pollTimer)
    , m_endpoint(endpoint)
{
    // Requests are sent from the user-interface thread: one the gateway does
    // not take in time fails rather than freezing the panel.
    m_socket->set_option(NN_SOL_SOCKET, NN_SNDTIMEO, SendTimeoutMs);

    m_handlers[tolk::CreateError] = [this](const nncc::message& message) { onError(message, true); };
    m_handlers[tolk::ClearError] = [this](const nncc::message& message) { onError(message, false); };
    m_handlers[tolk::GatewayVersion] = [this](const nncc::message& message) {
        if (message.size() != 2)
            return;
        const nncc::message::part& text = message.at(1);
        m_smVersion = QString::fromUtf8(reinterpret_cast<const char*>(text.data()), int(text.size()));
    };

    m_pollTimer->setParent(this);
    m_pollTimer->setInterval(PollIntervalMs);
    m_pollTimer->setSingleShot(false);
    connect(m_pollTimer, &Timer::timeout, this, &TolkGatewayManager::poll);
}

TolkGatewayManager::~TolkGatewayManager() = default;

nncc::pair_socket* TolkGatewayManager::getRPC() const
{
    return m_socket.get();
}

const QString& TolkGatewayManager::getSMVersion() const
{
    return m_smVersion;
}

void TolkGatewayManager::addCallback(tolk::TolkPpcProt id, Handler handler)
{
    m_handlers[id] = std::move(handler);
}

void TolkGatewayManager::init()
{
    try {
        m_socket->connect(m_endpoint);
    } catch (const std::exception& e) {
        // Only an address nanomsg refuses gets here; an absent gateway does not.
        std::fprintf(stderr, "tolk gateway: cannot connect to %s: %s\n", m_endpoint.c_str(), e.what());
        return;
    }
    m_pollTimer->start();
}

void TolkGatewayManager::reconfigure(SettingsInterface&)
{
}

void TolkGatewayManager::poll()
{
    // A batch already queued reads next: one batch between two turns of the
    // event loop, whoever asks.
    if (m_batchQueued || !readBatch())
        return;
    // More may be waiting: the next batch once the event loop has handled
    // what came in meanwhile (input, painting), not a whole poll later.
    m_batchQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_batchQueued = false;
            poll();
        },
        Qt::QueuedConnection);
}

bool TolkGatewayManager::readBatch()
{
    // The messages that arrived, in order, at most a batch of them: a
    // gateway that floods must not hold the screen. A faulty one ends this
    // batch; those behind it wait for the next poll.
    try {
        for (int taken = 0; taken < MaxMessagesPerPoll; ++taken) {
            const nncc::message message = m_socket->receive(false);
            if (message.empty())
                return false;
            const auto id = tolk::TolkPpcProt(message.get<std::uint16_t>(0));
            const auto handler = m_handlers.find(id);
            if (handler == m_handlers.end())
                continue;
            handler->second(message);
        }
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tolk rpc exception: %s\n", e.what());
    } catch (...) {
        std::fputs("tolk rpc exception: unknown exception\n", stderr);
    }
    return false;
}

void TolkGatewayManager::onError(const nncc::message& message, bool create)
{
    if (message.size() != 5)
        return;
    const std::int32_t main = message.get<std::int32_t>(1);
    const std::int32_t sub1 = message.get<std::int32_t>(2);
    const std::int32_t sub2 = message.get<std::int32_t>(3);
    const std::int32_t sub3 = message.get<std::int32_t>(4);
    if (!m_errorHandler)
        return;
    if (create)
        m_errorHandler->createError(main, sub1, sub2, sub3);
    else
        m_errorHandler->clearError(main, sub1, sub2, sub3);
}
