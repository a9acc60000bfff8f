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

#include <vector>

namespace cameralink {

constexpr const char* Variable = "KAVREL_CAMERA_LINK";
// The host of the cloud agent's event and request links.
constexpr const char* CloudHostVariable = "KAVREL_CLOUD_HOST";

// The ports the program's cloud links take on the same host.
constexpr int CloudEventPort = 45678;
constexpr int CloudRequestPort = 45679;

// A TCP port free on the host (an IPv4 literal) right now, and none that
// the program's cloud links take there; 0 if none.
inline int freePortOn(const QString& host)
{
    sockaddr_in address {};
    address.sin_family = AF_INET;
    if (::inet_pton(AF_INET, host.toLatin1().constData(), &address.sin_addr) != 1)
        return 0;
    // A port handed out that the cloud links take stays held while the
    // kernel is asked again, so the next answer is another one.
    std::vector<int> held;
    int port = 0;
    while (port == 0 && held.size() < 3) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0)
            break;
        address.sin_port = 0;
        socklen_t length = sizeof address;
        // The kernel hands out no port that a socket on every address holds.
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
            || ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ::close(fd);
            break;
        }
        const int given = ntohs(address.sin_port);
        if (given == CloudEventPort || given == CloudRequestPort) {
            held.push_back(fd);
            continue;
        }
        ::close(fd);
        port = given;
    }
    for (int fd : held)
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
