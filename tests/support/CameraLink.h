#pragma once

// The program binds the camera link of the final check on its fixed port on
// every address. A program under test binds it on a loopback address of its
// own instead (the environment variable below), so programs of parallel tests
// and worktrees never share the port.

#include <QByteArray>
#include <QString>

namespace cameralink {

constexpr int Port = 45680;
constexpr const char* Variable = "KAVREL_CAMERA_LINK";

inline QString endpoint(const QString& host)
{
    return QStringLiteral("tcp://%1:%2").arg(host).arg(Port);
}

// For a program run inside this process.
inline void bindAt(const QString& host)
{
    qputenv(Variable, endpoint(host).toUtf8());
}

} // namespace cameralink
