#pragma once

// Polls several sockets for input at once and marks those with a message
// waiting; the caller then receives from each marked socket.

#include <memory>

namespace nncc {

class socket;

class socket_poller
{
public:
    socket_poller();
    explicit socket_poller(unsigned timeout_ms);
    ~socket_poller();
    socket_poller(const socket_poller&) = delete;
    socket_poller& operator=(const socket_poller&) = delete;

    void set_poll_timeout(unsigned timeout_ms);
    // Not owned; the socket must outlive the poller.
    void add(socket& s);
    // Waits at most the poll time-out; throws nnccexcept "poll error".
    void update();

private:
    struct impl;
    std::unique_ptr<impl> m_impl;
};

} // namespace nncc
