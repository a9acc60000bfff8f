#pragma once

// What is mounted where, as the kernel lists it in "/proc/self/mountinfo".
// A folder that merely exists is no mounted volume.

#include <QString>
#include <QStringList>

namespace MountTable {

// The mount points listed, unescaped ("\040" is a blank).
QStringList mountPoints();
// True when a volume is mounted at the folder (a local path).
bool isMounted(const QString& mountPoint);

} // namespace MountTable
