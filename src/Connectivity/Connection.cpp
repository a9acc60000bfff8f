/*
 * Wraps a message socket in a QObject that is polled rather than notified: each call to update
 * receives at most one message and passes its bytes on by signal. A receiver that needs them
 * longer takes the message over during that signal, instead of copying it. The same call compares
 * the time of the last message with the timeout and reports when the peer appears, falls silent or
 * returns. Sending goes straight to the socket, independent of update.
 */
#include "Connectivity/Connection.h"

#include "core/nncc/socket.h"

#include <nanomsg/nn.h>

#include <cstdio>
#include <exception>

Connection::Connection(std::unique_ptr<nncc::socket> socket, QObject* parent)
    : QObject(parent)
    , m_socket(std::move(socket))
{
}

Connection::~Connection() = default;

int Connection::bind(const std::string& address)
{
    return m_socket->bind(address);
}

int Connection::connectTo(const std::string& address)
{
    return m_socket->connect(address);
}

void Connection::setWriteOnly(bool writeOnly)
{
    m_writeOnly = writeOnly;
}

bool Connection::isWriteOnly() const
{
    return m_writeOnly;
}

void Connection::setNonBlockingSend(bool nonBlocking)
{
    m_nonBlockingSend = nonBlocking;
}

// Zero switches the silence check in update off.
void Connection::setTimeout(int seconds)
{
    m_timeout = seconds;
}

void Connection::setReceiveBufferSize(unsigned int bytes)
{
    m_socket->set_option(NN_SOL_SOCKET, NN_RCVMAXSIZE, static_cast<int>(bytes));
}

// While paused, messages stay unread in the socket but the timeout keeps running, so a long pause
// can end in communicationLost.
void Connection::setPaused(bool paused)
{
    m_paused = paused;
}

bool Connection::isPaused() const
{
    return m_paused;
}

// Gives a result only while messageReceived is being emitted, and only to the first caller;
// otherwise null. The returned pointer shares ownership of the moved message, so the bytes live
// until its last copy is gone.
std::shared_ptr<const char> Connection::takeMessage()
{
    if (!m_emitting || !m_emitting->valid())
        return nullptr;
    auto owner = std::make_shared<nncc::socket::zero_memory>(std::move(*m_emitting));
    m_emitting = nullptr;
    return std::shared_ptr<const char>(owner, owner->buffer());
}

void Connection::sendMessage(const char* data, unsigned int length)
{
    if (m_nonBlockingSend) {
        // An absent peer or a full queue must not hold up the GUI thread;
        // the message is lost.
        try {
            m_socket->send(data, length, NN_DONTWAIT);
        } catch (...) {
        }
        return;
    }
    try {
        m_socket->send(data, length, 0);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "connectivity: error sending: %s\n", e.what());
    }
}

void Connection::sendMessage(const std::string& bytes)
{
    sendMessage(bytes.data(), static_cast<unsigned int>(bytes.size()));
}

void Connection::update(const QDateTime& now)
{
    if (m_writeOnly)
        return;
    try {
        if (!m_paused && m_socket->is_data_available()) {
            nncc::socket::zero_memory message = m_socket->receive_zero(true);
            if (message.valid()) {
                if (!m_active) {
                    m_active = true;
                    // The time is still that of the previous message here: invalid means first
                    // contact, valid a return after silence. It must therefore be updated only
                    // afterwards.
                    if (m_lastMessageTime.isValid())
                        emit communicationReactivated();
                    else
                        emit communicationActivated();
                }
                m_lastMessageTime = now;
                // The bytes stay put if a receiver takes them.
                const char* const data = message.buffer();
                const size_t length = message.length();
                m_emitting = &message;
                // Clears the pointer even if a receiver throws, so it cannot outlive the local
                // message.
                struct Done {
                    nncc::socket::zero_memory*& emitting;
                    ~Done() { emitting = nullptr; }
                } done{m_emitting};
                emit messageReceived(data, length);
            }
        }
        if (m_active && m_timeout != 0) {
            const qint64 silent = m_lastMessageTime.secsTo(now);
            // With a timeout of 10, 10 seconds of silence still count as active and 11 do not.
            // Clearing the flag makes the loss be reported once.
            if (silent > m_timeout) {
                m_active = false;
                emit communicationLost();
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "connectivity: error receiving: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "connectivity: error receiving: unknown exception\n");
    }
}

bool Connection::isActive() const
{
    return m_active;
}

nncc::socket& Connection::getSocket() const
{
    return *m_socket;
}
