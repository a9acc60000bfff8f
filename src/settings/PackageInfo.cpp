#include "settings/PackageInfo.h"

#include "core/platform/Platform.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

namespace {

// The bytes up to the first zero byte, as UTF-8.
QString toText(const QByteArray& bytes)
{
    const int end = bytes.indexOf('\0');
    return QString::fromUtf8(end >= 0 ? bytes.left(end) : bytes);
}

// The whole file, trimmed; a null text when it cannot be opened.
QString readWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return toText(file.readAll().trimmed());
}

} // namespace

PackageInfo::PackageInfo()
{
    QFile file(QStringLiteral("swversions"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    while (!file.atEnd()) {
        const QStringList parts = toText(file.readLine().trimmed()).split(QLatin1Char('='), Qt::KeepEmptyParts);
        // No "=" or more than one: not a line of this file.
        if (parts.size() != 2)
            continue;
        const QString name = parts.at(0).trimmed();
        const QString value = parts.at(1).trimmed();
        if (name == QLatin1String("softwarePackageVersion"))
            m_packageVersion = value;
        else if (name == QLatin1String("skyvantorVersion"))
            m_gtrmVersion = value;
        else if (name == QLatin1String("deviceAPIVersion"))
            m_deviceApiVersion = value;
    }
}

QString PackageInfo::getOSVersion() const
{
    return readWhole(Platform::path(QStringLiteral("/etc/version")));
}

QString PackageInfo::getCleaningVersion() const
{
    QFile file(QStringLiteral("cleaningProfiles/version.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QStringList parts = toText(file.readAll().trimmed()).split(QLatin1Char('='), Qt::KeepEmptyParts);
    return parts.size() < 2 ? QString() : parts.at(1).trimmed();
}

QString PackageInfo::getCloudRegToken() const
{
    return readWhole(Platform::path(QStringLiteral("/tmp/cloud_regtoken")));
}
