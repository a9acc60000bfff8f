#pragma once

// Version files of the running and the inactive system, and the compatibility
// rules of an archive against this oven's model number.

#include <QString>

// The first line without its line end, or "Undefined" when missing or unreadable.
QString readFirstLine(const QString& path);
// First line of "/etc/version".
QString runningVersion();
// First line of "/etc/version" in the inactive set's root file system.
QString altVersion();
// True when one line of the rules file, as a regular expression, matches the
// whole model number. An unreadable model number refuses.
bool checkCompatibility(const QString& rulesPath);
