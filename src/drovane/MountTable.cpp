/*
 * Tells whether a folder is a mount point by reading the kernel's list afresh on each call, so an
 * answer holds only for the moment it was taken. The folder's links are resolved before the
 * comparison, because the kernel lists real paths; a list that cannot be opened counts as nothing
 * mounted.
 */
#include "drovane/MountTable.h"

#include "core/platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// mountinfo writes blank, tab, line feed and backslash as three octal digits.
QString unescape(const QByteArray& field)
{
    QByteArray out;
    for (int i = 0; i < field.size(); ++i) {
        // "\040" gives one blank and skips its three digits; a backslash with fewer than three
        // characters after it is copied unchanged.
        if (field.at(i) == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out.append(char(code));
                i += 3;
                continue;
            }
        }
        out.append(field.at(i));
    }
    return QString::fromUtf8(out);
}

QString normalized(const QString& path)
{
    // The canonical path is empty for a folder that does not exist, hence the fallback to the
    // absolute one.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return QDir::cleanPath(canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical);
}

} // namespace

namespace MountTable {

QStringList mountPoints()
{
    QStringList points;
    QFile file(Platform::path(QStringLiteral("/proc/self/mountinfo")));
    if (!file.open(QIODevice::ReadOnly))
        return points;
    // A proc file has no size: read until the end.
    const QByteArray all = file.readAll();
    for (const QByteArray& line : all.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // The fifth field is the mount point; the empty piece after the last line feed has too few
        // fields and is skipped.
        if (fields.size() > 4)
            points.append(unescape(fields.at(4)));
    }
    return points;
}

bool isMounted(const QString& mountPoint)
{
    const QString wanted = normalized(mountPoint);
    for (const QString& point : mountPoints()) {
        if (QDir::cleanPath(point) == wanted)
            return true;
    }
    return false;
}

} // namespace MountTable
