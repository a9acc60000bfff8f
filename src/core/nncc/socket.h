#pragma once

// One nanomsg socket owned from construction to destruction, with options,
// endpoint bookkeeping, raw, zero-copy and multi-part send and receive.

#include <memory>
#include <string>

namespace nncc {

class message;

class socket
{
public:
    // Owner of one buffer that nanomsg allocated in a zero-copy receive.
    class zero_memory
    {
    public:
        zero_memory() = default;
        zero_memory(char* buffer, unsigned length) : m_buffer(buffer), m_length(length) {}
        zero_memory(zero_memory&& other) noexcept;
        zero_memory& operator=(zero_memory&& other) noexcept;
        zero_memory(const zero_memory&) = delete;
        zero_memory& operator=(const zero_memory&) = delete;
        ~zero_memory();

        char* buffer() const { return m_buffer; }
        unsigned length() const { return m_length; }
        bool valid() const { return m_buffer != nullptr && m_length != 0; }

    private:
        void release() noexcept;

        char* m_buffer = nullptr;
        unsigned m_length = 0;
    };

    socket(int domain, int protocol);
    virtual ~socket();
    socket(const socket&) = delete;
    socket& operator=(const socket&) = delete;

    void set_option(int level, int option, int value);
    void set_option(int level, int option, bool value);
    void set_option(int level, int option, const std::string& value);
    void set_nonblocking_send(bool nonblocking);

    // Both return the endpoint's identifier.
    int connect(const std::string& address);
    int bind(const std::string& address);
    // An empty address means every connected endpoint (see the .cpp).
    void shutdown(const std::string& address);
    void reconnect(const std::string& address);

    int send(const char* data, unsigned length, int flags);
    // Zero-copy in the multi-part encoding, with exactly the flags given.
    int send(const message& msg, int flags);

    // Throws on any failure, EAGAIN included, and when the message did not
    // fit into the buffer.
    int receive(char* buffer, unsigned length, bool blocking);
    // Invalid when nothing was waiting or the message was empty.
    zero_memory receive_zero(bool blocking);
    // False, with msg untouched, when nothing (or an empty message) arrived.
    bool receive(message& msg, bool blocking);
    message receive(bool blocking);

    bool is_data_available() const;
    void set_data_available();
    int get_nanomsg_socket() const;

private:
    struct impl;
    std::unique_ptr<impl> m_impl;
};

// Forwards messages between two raw sockets until terminate() is called.
void device(socket& a, socket& b);
// Ends the nanomsg library: every blocking call returns with ETERM.
void terminate();

} // namespace nncc
