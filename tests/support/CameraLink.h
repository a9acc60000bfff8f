#pragma once

// The program binds the camera link of the final check on its fixed port on
// every address, and the cloud agent's links on their fixed ports on
// 127.0.0.1. A program under test binds them on a loopback address of its
// own instead (the environment variables below), so programs of parallel
// tests and worktrees never share a port.

#include <QByteArray>
#include <QString>

namespace cameralink {

constexpr int Port = 45680;
constexpr const char* Variable = "KAVREL_CAMERA_LINK";
// The host of the cloud agent's event and request links.
constexpr const char* CloudHostVariable = "KAVREL_CLOUD_HOST";

inline QString endpoint(const QString& host)
{
    return QStringLiteral("tcp://%1:%2").arg(host).arg(Port);
}

// For a program run inside this process.
inline void bindAt(const QString& host)
{
    qputenv(Variable, endpoint(host).toUtf8());
    qputenv(CloudHostVariable, host.toUtf8());
}

} // namespace cameralink
