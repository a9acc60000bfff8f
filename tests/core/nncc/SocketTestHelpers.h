#pragma once

// Helpers for tests on real nanomsg sockets: bounded time-outs so that no
// test can hang, and waiting for input through a poller instead of sleeping.

#include "CameraLink.h"
#include "core/nncc/nncc.h"

#include <nanomsg/nn.h>

#include <QByteArray>

#include <cerrno>
#include <string>

namespace nncctest {

// Every test socket gives up after this long instead of blocking forever.
inline void limitWaits(nncc::socket& s, int ms = 2000)
{
    s.set_option(NN_SOL_SOCKET, NN_SNDTIMEO, ms);
    s.set_option(NN_SOL_SOCKET, NN_RCVTIMEO, ms);
}

inline bool waitForInput(nncc::socket& s, unsigned timeout_ms = 2000)
{
    nncc::socket_poller poller(timeout_ms);
    poller.add(s);
    poller.update();
    return s.is_data_available();
}

inline QByteArray bytesOf(const nncc::socket::zero_memory& z)
{
    return z.valid() ? QByteArray(z.buffer(), int(z.length())) : QByteArray();
}

inline int sendBytes(nncc::socket& s, const QByteArray& bytes, int flags = 0)
{
    return s.send(bytes.constData(), unsigned(bytes.size()), flags);
}

// Binds the socket to the address and returns it; "tcp" stands for a free
// port on 127.0.0.1. A fixed port lies in the range the system hands out to
// every other socket on the machine, so tests running side by side could
// hold it; a port taken between the look and the bind is tried again.
inline std::string bindTo(nncc::socket& s, const std::string& address)
{
    if (address != "tcp") {
        s.bind(address);
        return address;
    }
    for (int attempt = 0;; ++attempt) {
        const std::string tcp = "tcp://127.0.0.1:" + std::to_string(cameralink::freePortOn(QStringLiteral("127.0.0.1")));
        try {
            s.bind(tcp);
            return tcp;
        } catch (const nncc::nnexcept& e) {
            if (e.get_errorcode() != EADDRINUSE || attempt == 20)
                throw;
        }
    }
}

template<typename F>
int errorOf(F&& f)
{
    try {
        f();
    } catch (const nncc::nnexcept& e) {
        return e.get_errorcode();
    }
    return 0;
}

} // namespace nncctest
