/*
 * Reads one line from, or writes one text to, a file whose board path is first mapped by the
 * platform layer.
 */
#include "hestovar/KernelFiles.h"

#include "core/platform/Platform.h"

#include <QFile>

QString readFileLine(const QString& boardPath)
{
    QFile file(Platform::path(boardPath));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QByteArray line = file.readLine();
    if (line.endsWith('\n'))
        line.chop(1);
    // An empty first line gives the same result as a file that cannot be opened.
    return QString::fromUtf8(line);
}

bool writeFileText(const QString& boardPath, const QString& text)
{
    QFile file(Platform::path(boardPath));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = text.toUtf8();
    // A short write counts as a failure too.
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}
