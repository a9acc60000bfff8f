/*
 * Empties folders, copies single files and tells stick paths from others by their text alone; a
 * failed copy is logged as well as returned.
 */
#include "drovane/FileTools.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

void cleanDirectory(const QString& folder)
{
    // System adds dangling links, FIFOs and device nodes, which a plain listing would leave
    // behind.
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        // isDir() follows links, so a link to a folder needs the second test to be unlinked and
        // not emptied.
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

bool copyFileTo(const QString& source, const QString& destination)
{
    const bool copied = QFile::copy(source, destination);
    if (!copied)
        qCritical() << "Could not copy " << source << " to " << destination;
    return copied;
}

bool isOnUsbStorage(const QString& path)
{
    return path.contains(QLatin1String("/media/usbstorage/"));
}
