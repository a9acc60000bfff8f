#pragma once

// One nanomsg socket of a link to an outside peer, with a watch on the peer's
// activity: one message is taken per poll, and the link reports when the
// peer starts talking, falls silent for longer than the time-out and talks
// again. Each nanomsg message carries one serialized message as raw bytes.

#include "core/nncc/socket.h"

#include <QDateTime>
#include <QObject>

#include <cstddef>
#include <memory>
#include <string>

class Connection : public QObject
{
    Q_OBJECT
public:
    // Takes the socket over; it is closed with the connection.
    explicit Connection(std::unique_ptr<nncc::socket> socket, QObject* parent = nullptr);
    ~Connection() override;

    // The endpoint identifier; a failure throws the socket's nnexcept.
    int bind(const std::string& address);
    int connectTo(const std::string& address);

    // A write-only connection never receives and is never activated or lost.
    // Set it before the connection is added to the manager.
    void setWriteOnly(bool writeOnly);
    bool isWriteOnly() const;
    // Non-blocking sends never wait and drop what cannot go at once, silently.
    void setNonBlockingSend(bool nonBlocking);
    // Seconds of silence after which an active link counts as lost; 0 never.
    void setTimeout(int seconds);
    // The largest message the socket takes; nanomsg drops larger ones.
    void setReceiveBufferSize(unsigned int bytes);
    // A paused connection takes no message: they wait in the socket (a
    // reply socket must not take the next request before it has answered
    // the last). The watch on the peer's silence goes on.
    void setPaused(bool paused);
    bool isPaused() const;

    // During messageReceived only: hands the message's bytes over, so that a
    // receiver keeps them beyond the emission (to read them on another
    // thread) without a copy; they stay where they are. Null outside an
    // emission, and once taken.
    std::shared_ptr<const char> takeMessage();

    void sendMessage(const char* data, unsigned int length);
    void sendMessage(const std::string& bytes);

    // One poll step, called by the manager with the time of its poll.
    void update(const QDateTime& now);

    bool isActive() const;
    nncc::socket& getSocket() const;

signals:
    void communicationActivated();
    void communicationReactivated();
    void communicationLost();
    // The bytes are valid only during the emission.
    void messageReceived(const char* data, size_t length);

private:
    std::unique_ptr<nncc::socket> m_socket;
    QDateTime m_lastMessageTime;
    int m_timeout = 10;
    bool m_active = false;
    bool m_writeOnly = false;
    bool m_nonBlockingSend = false;
    bool m_paused = false;
    // The message being emitted, while it may be taken.
    nncc::socket::zero_memory* m_emitting = nullptr;
};
