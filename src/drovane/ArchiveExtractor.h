#pragma once

// Unpacks an update archive into an emptied work folder, taking only the
// top-level members the caller expects and only as plain files: links,
// devices and anything in a folder never reach the disk.

#include <QString>
#include <QStringList>

#include <functional>

struct ExtractResult
{
    bool ok = false;
    QString error;
    QStringList extracted; // top-level names written into the folder
};

namespace ArchiveExtractor {

ExtractResult extract(const QString& archivePath, const QString& folder,
                      const std::function<bool(const QString&)>& wanted);

} // namespace ArchiveExtractor
