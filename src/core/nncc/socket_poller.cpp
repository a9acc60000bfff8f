/*
 * Waits on a set of nanomsg sockets with one nn_poll call and flags those that have input. add()
 * fills two parallel vectors, so index i means the same socket in both; update() relies on that to
 * get from a poll result back to its socket object.
 */
#include "core/nncc/socket_poller.h"

#include "core/nncc/nnexcept.h"
#include "core/nncc/socket.h"

#include <nanomsg/nn.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace nncc {

struct socket_poller::impl
{
    std::vector<socket*> sockets;
    std::vector<nn_pollfd> items;
    unsigned timeout_ms = 0;
};

socket_poller::socket_poller()
    : m_impl(std::make_unique<impl>())
{
}

socket_poller::socket_poller(unsigned timeout_ms)
    : socket_poller()
{
    m_impl->timeout_ms = timeout_ms;
}

socket_poller::~socket_poller() = default;

void socket_poller::set_poll_timeout(unsigned timeout_ms)
{
    m_impl->timeout_ms = timeout_ms;
}

void socket_poller::add(socket& s)
{
    m_impl->sockets.push_back(&s);
    m_impl->items.push_back(nn_pollfd{s.get_nanomsg_socket(), NN_POLLIN, 0});
}

void socket_poller::update()
{
    if (m_impl->items.empty())
        return;
    // nn_poll takes an int and waits without limit on a negative one: 4294967295 would become -1,
    // so it is clamped to INT_MAX.
    const int timeout = static_cast<int>(std::min<unsigned>(m_impl->timeout_ms, INT_MAX));
    const int ready = nn_poll(m_impl->items.data(), static_cast<int>(m_impl->items.size()), timeout);
    if (ready < 0)
        throw nnccexcept("poll error");
    if (ready == 0)
        return;
    for (std::size_t i = 0; i < m_impl->items.size(); ++i) {
        if (m_impl->items[i].revents & NN_POLLIN)
            m_impl->sockets[i]->set_data_available();
        m_impl->items[i].revents = 0;
    }
}

} // namespace nncc
