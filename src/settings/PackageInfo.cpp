#include "settings/PackageInfo.h"

#include "core/BoundedFile.h"
#include "core/platform/Platform.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <cstdio>

namespace {

// Far more than "swversions", a version text or a token hold: a longer file
// is none of them.
constexpr qint64 MaxFileBytes = 64 * 1024;

// The bytes up to the first zero byte, as UTF-8.
QString toText(const QByteArray& bytes)
{
    const int end = bytes.indexOf('\0');
    return QString::fromUtf8(end >= 0 ? bytes.left(end) : bytes);
}

// The whole file; false when it is missing, no regular file, unreadable or
// longer than any such file (all but a missing one said on standard error).
// Read on the GUI thread: a FIFO or a huge file in its place must not stop it.
bool readSmallFile(const QString& path, QByteArray* bytes, BoundedFile::Links links = BoundedFile::FollowLinks)
{
    bool truncated = false;
    const BoundedFile::Result result = BoundedFile::read(path, MaxFileBytes, bytes, &truncated, links);
    if (result == BoundedFile::Missing)
        return false;
    if (result != BoundedFile::Read) {
        std::fprintf(stderr, "version texts: %s is %s; not read\n", qPrintable(path), BoundedFile::describe(result));
        return false;
    }
    if (truncated) {
        std::fprintf(stderr, "version texts: %s is longer than %lld bytes; not read\n", qPrintable(path),
                     static_cast<long long>(MaxFileBytes));
        return false;
    }
    return true;
}

// The whole file, trimmed; a null text when it cannot be read.
QString readWhole(const QString& path, BoundedFile::Links links = BoundedFile::FollowLinks)
{
    QByteArray bytes;
    if (!readSmallFile(path, &bytes, links))
        return QString();
    return toText(bytes.trimmed());
}

} // namespace

PackageInfo::PackageInfo()
{
    QByteArray content;
    if (!readSmallFile(QStringLiteral("swversions"), &content))
        return;
    const QList<QByteArray> lines = content.split('\n');
    for (const QByteArray& line : lines) {
        const QStringList parts = toText(line.trimmed()).split(QLatin1Char('='), Qt::KeepEmptyParts);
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
    QByteArray bytes;
    if (!readSmallFile(QStringLiteral("cleaningProfiles/version.txt"), &bytes))
        return QString();
    const QStringList parts = toText(bytes.trimmed()).split(QLatin1Char('='), Qt::KeepEmptyParts);
    return parts.size() < 2 ? QString() : parts.at(1).trimmed();
}

QString PackageInfo::getCloudRegToken() const
{
    // The cloud agent's folder is open to every program: a link there is
    // not its token.
    return readWhole(Platform::path(QStringLiteral("/tmp/cloud_regtoken")), BoundedFile::RefuseLinks);
}
