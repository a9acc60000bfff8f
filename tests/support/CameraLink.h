#pragma once

// The program binds the camera link of the final check on a fixed port on
// every address, and the cloud agent's links on their fixed ports on
// 127.0.0.1. A program under test binds them where the environment variables
// below say instead: the camera link on a port nobody holds (a demo on this
// machine holds the fixed one on every address), the cloud links on a
// loopback address of the test's own, so programs of parallel tests,
// worktrees and demos never share a port.

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace cameralink {

constexpr const char* Variable = "KAVREL_CAMERA_LINK";
// The host of the cloud agent's event and request links.
constexpr const char* CloudHostVariable = "KAVREL_CLOUD_HOST";

// A TCP port free on the host (an IPv4 literal) right now; 0 if none.
inline int freePortOn(const QString& host)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = 0;
    socklen_t length = sizeof address;
    int port = 0;
    // The kernel hands out no port that a socket on every address holds.
    if (::inet_pton(AF_INET, host.toLatin1().constData(), &address.sin_addr) == 1
        && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

// The camera link's port of this test process: chosen once, on the first
// host asked for, so every program and peer of the test agrees on it.
inline int port(const QString& host)
{
    static const int chosen = freePortOn(host);
    return chosen;
}

inline QString endpoint(const QString& host)
{
    return QStringLiteral("tcp://%1:%2").arg(host).arg(port(host));
}

// Both links of a program in a process of its own.
inline void addTo(QProcessEnvironment& env, const QString& host)
{
    env.insert(QString::fromLatin1(Variable), endpoint(host));
    env.insert(QString::fromLatin1(CloudHostVariable), host);
}

// For a program run inside this process.
inline void bindAt(const QString& host)
{
    qputenv(Variable, endpoint(host).toUtf8());
    qputenv(CloudHostVariable, host.toUtf8());
}

} // namespace cameralink
