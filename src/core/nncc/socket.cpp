/*
 * Wraps nanomsg's C calls so that failures become exceptions and resources have owners. The hidden
 * impl holds the socket number, the endpoints by address and two flags. Multi-part messages are
 * encoded into or decoded from buffers that nanomsg allocated: a send hands its buffer over, a
 * receive holds it in zero_memory until the bytes are copied. terminate ends the library for the
 * whole process, and its flag tells closing sockets and device that EBADF is then expected.
 */
#include "core/nncc/socket.h"

#include "core/nncc/message.h"
#include "core/nncc/nnexcept.h"

#include <nanomsg/nn.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <map>
#include <vector>

namespace nncc {

// data_available is only a note for callers: set_data_available raises it and a receive lowers it,
// but no receive here looks at it.
struct socket::impl
{
    struct endpoint
    {
        int id = -1;
        bool bound = false;
    };

    int sock = -1;
    bool data_available = false;
    bool nonblocking_send = false;
    std::map<std::string, endpoint> endpoints;
};

namespace {

// nanomsg 1.1 closes every socket in nn_term(), so afterwards EBADF is the
// expected answer of calls on sockets that were open before.
std::atomic<bool> terminated{false};

// Both conditions count: EBADF before terminate is still a real error.
bool closedByTerminate(int error)
{
    return error == EBADF && terminated.load();
}

// Call it directly after the failed nanomsg call, before another one can replace the error number.
[[noreturn]] void throwLast()
{
    throw nnexcept(nn_errno());
}

} // namespace

// zero_memory ---------------------------------------------------------------

socket::zero_memory::zero_memory(zero_memory&& other) noexcept
    : m_buffer(other.m_buffer)
    , m_length(other.m_length)
{
    other.m_buffer = nullptr;
    other.m_length = 0;
}

socket::zero_memory& socket::zero_memory::operator=(zero_memory&& other) noexcept
{
    // Releasing first frees the buffer held so far; on self-assignment that would free the very
    // buffer being taken over.
    if (this != &other) {
        release();
        m_buffer = other.m_buffer;
        m_length = other.m_length;
        other.m_buffer = nullptr;
        other.m_length = 0;
    }
    return *this;
}

socket::zero_memory::~zero_memory()
{
    release();
}

void socket::zero_memory::release() noexcept
{
    // An empty nanomsg message still comes in a buffer of its own.
    if (m_buffer && nn_freemsg(m_buffer) < 0)
        std::fprintf(stderr, "zero_memory: error %d while destroying\n", nn_errno());
    m_buffer = nullptr;
    m_length = 0;
}

// socket life ---------------------------------------------------------------

socket::socket(int domain, int protocol)
    : m_impl(std::make_unique<impl>())
{
    // If this fails the constructor throws, so the destructor does not run and nn_close is not
    // called with a negative number.
    m_impl->sock = nn_socket(domain, protocol);
    if (m_impl->sock < 0)
        throwLast();
}

socket::~socket()
{
    int rc;
    // EINTR leaves the socket half closed; nanomsg asks for another call.
    do {
        rc = nn_close(m_impl->sock);
    } while (rc < 0 && nn_errno() == EINTR);
    if (rc < 0) {
        const int error = nn_errno();
        if (!closedByTerminate(error))
            std::fprintf(stderr, "socket: error %d while closing\n", error);
    }
}

// options -------------------------------------------------------------------

void socket::set_option(int level, int option, int value)
{
    if (nn_setsockopt(m_impl->sock, level, option, &value, sizeof(value)) < 0)
        throwLast();
}

void socket::set_option(int level, int option, bool value)
{
    const unsigned char byte = value ? 1 : 0;
    if (nn_setsockopt(m_impl->sock, level, option, &byte, sizeof(byte)) < 0)
        throwLast();
}

// The size leaves out the terminating zero, and zeros inside the value are passed on, as binary
// subscription prefixes need.
void socket::set_option(int level, int option, const std::string& value)
{
    if (nn_setsockopt(m_impl->sock, level, option, value.data(), value.size()) < 0)
        throwLast();
}

void socket::set_nonblocking_send(bool nonblocking)
{
    m_impl->nonblocking_send = nonblocking;
}

// endpoints -----------------------------------------------------------------

int socket::connect(const std::string& address)
{
    const int id = nn_connect(m_impl->sock, address.c_str());
    if (id < 0)
        throwLast();
    m_impl->endpoints[address] = impl::endpoint{id, false};
    return id;
}

int socket::bind(const std::string& address)
{
    const int id = nn_bind(m_impl->sock, address.c_str());
    if (id < 0)
        throwLast();
    m_impl->endpoints[address] = impl::endpoint{id, true};
    return id;
}

// An unknown address is ignored. With an address given, its entry is erased only after nn_shutdown
// succeeded, so a failure leaves it in the map.
void socket::shutdown(const std::string& address)
{
    auto& endpoints = m_impl->endpoints;
    if (!address.empty()) {
        const auto it = endpoints.find(address);
        if (it == endpoints.end())
            return;
        if (nn_shutdown(m_impl->sock, it->second.id) < 0)
            throwLast();
        endpoints.erase(it);
        return;
    }
    // Bound endpoints stay open in nanomsg but are forgotten with the rest.
    for (const auto& [addr, ep] : endpoints) {
        if (!ep.bound && nn_shutdown(m_impl->sock, ep.id) < 0)
            throwLast();
    }
    endpoints.clear();
}

void socket::reconnect(const std::string& address)
{
    auto& endpoints = m_impl->endpoints;
    if (!address.empty()) {
        const auto it = endpoints.find(address);
        if (it == endpoints.end())
            return;
        if (nn_shutdown(m_impl->sock, it->second.id) < 0)
            throwLast();
        endpoints.erase(it);
        connect(address);
        return;
    }
    // The addresses are copied first because each reconnect erases and inserts in the map, which
    // would invalidate the loop's iterator. Bound endpoints are left alone.
    std::vector<std::string> connected;
    for (const auto& [addr, ep] : endpoints) {
        if (!ep.bound)
            connected.push_back(addr);
    }
    for (const std::string& addr : connected)
        reconnect(addr);
}

// sending -------------------------------------------------------------------

int socket::send(const char* data, unsigned length, int flags)
{
    if (m_impl->nonblocking_send)
        flags |= NN_DONTWAIT;
    const int sent = nn_send(m_impl->sock, data, length, flags);
    if (sent < 0)
        throwLast();
    if (static_cast<unsigned>(sent) < length)
        throw nnccsizeexcept("could not send all data!");
    return sent;
}

int socket::send(const message& msg, int flags)
{
    const uint32_t size = msg.encoded_size();
    void* buffer = nn_allocmsg(size, 0);
    if (!buffer)
        throwLast();
    // nanomsg takes the buffer only when the send succeeds; on every other way
    // out it is still ours to give back.
    try {
        msg.encode(static_cast<unsigned char*>(buffer), size);
    } catch (...) {
        nn_freemsg(buffer);
        throw;
    }
    // With NN_MSG the call gets the pointer's address and takes over the buffer itself instead of
    // copying its bytes.
    const int sent = nn_send(m_impl->sock, &buffer, NN_MSG, flags);
    if (sent < 0) {
        // Read before nn_freemsg, which could change the error number.
        const int error = nn_errno();
        nn_freemsg(buffer);
        throw nnexcept(error);
    }
    return sent;
}

// receiving -----------------------------------------------------------------

int socket::receive(char* buffer, unsigned length, bool blocking)
{
    const int received = nn_recv(m_impl->sock, buffer, length, blocking ? 0 : NN_DONTWAIT);
    if (received < 0)
        throwLast();
    // A 100-byte message for a 64-byte buffer returns 100: the flag is lowered, 64 bytes are in
    // the buffer and the exception follows.
    m_impl->data_available = false;
    // nanomsg cuts a longer message to the buffer but reports its full size.
    if (static_cast<unsigned>(received) > length)
        throw nnccsizeexcept("provided buffer is too small!");
    return received;
}

socket::zero_memory socket::receive_zero(bool blocking)
{
    char* buffer = nullptr;
    const int received = nn_recv(m_impl->sock, &buffer, NN_MSG, blocking ? 0 : NN_DONTWAIT);
    m_impl->data_available = false;
    if (received < 0) {
        const int error = nn_errno();
        if (error == EAGAIN)
            return zero_memory();
        throw nnexcept(error);
    }
    // A zero length makes it invalid; its buffer is still given back.
    return zero_memory(buffer, static_cast<unsigned>(received));
}

bool socket::receive(message& msg, bool blocking)
{
    // The owner frees the buffer on every way out, also when decode throws; decode copies the
    // bytes, so msg does not point into it.
    const zero_memory data = receive_zero(blocking);
    if (!data.valid())
        return false;
    msg.decode(reinterpret_cast<const unsigned char*>(data.buffer()), data.length());
    return true;
}

// The result has no parts when nothing arrived, and equally when the sender encoded none; the bool
// form tells the two apart.
message socket::receive(bool blocking)
{
    message msg;
    receive(msg, blocking);
    return msg;
}

// flags ---------------------------------------------------------------------

bool socket::is_data_available() const
{
    return m_impl->data_available;
}

void socket::set_data_available()
{
    m_impl->data_available = true;
}

int socket::get_nanomsg_socket() const
{
    return m_impl->sock;
}

// library -------------------------------------------------------------------

void device(socket& a, socket& b)
{
    // nn_device blocks while it forwards and returns only with an error, so the error number has
    // to tell the end caused by terminate from a real fault.
    if (nn_device(a.get_nanomsg_socket(), b.get_nanomsg_socket()) < 0) {
        const int error = nn_errno();
        if (error != ETERM && !closedByTerminate(error))
            throw nnexcept(error);
    }
}

void terminate()
{
    // Set before nn_term, so a thread whose call fails with EBADF during the shutdown already
    // finds it true.
    terminated = true;
    nn_term();
}

} // namespace nncc
