#pragma once

// Unpacks an update archive into an emptied work folder, taking only the
// top-level members the caller expects and only as plain files: links,
// devices and anything in a folder never reach the disk. The archive is read
// through its open descriptor only; the listing and tar each stop at a time
// limit, and nothing is unpacked that would expand past the work folder's
// partition.

#include <QString>
#include <QStringList>

#include <functional>

class Clock;
class UpdateArchive;

struct ExtractResult
{
    bool ok = false;
    QString error;
    QStringList extracted; // top-level names written into the folder
};

struct ExtractLimits
{
    const Clock* clock = nullptr; // the clock of both time limits; the steady one when null
    qint64 listMs = 8000;
    qint64 extractMs = 600000;
    qint64 partitionBytes = -1;   // the work folder's partition; -1 when unknown
};

namespace ArchiveExtractor {

// At most this many distinct members are taken: more than any update archive carries.
constexpr int maxMembers = 64;

ExtractResult extract(const UpdateArchive& archive, const QString& folder,
                      const std::function<bool(const QString&)>& wanted, const ExtractLimits& limits);

} // namespace ArchiveExtractor
