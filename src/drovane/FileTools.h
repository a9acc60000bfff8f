#pragma once

// Small file utilities of the update service.

#include <QString>

class QFile;

// Removes every non-hidden entry of the folder where it lies (links are never
// followed); the folder itself and hidden entries stay.
void cleanDirectory(const QString& folder);

// Copies a file; fails when the destination exists or cannot be written.
bool copyFileTo(const QString& source, const QString& destination);

// True for a path found on a USB stick ("/media/usbstorage/" anywhere in it).
bool isOnUsbStorage(const QString& path);

// Opens a regular file for reading, or fails: a FIFO, a device or a link to
// one is never opened, so nothing a stick holds can block the caller or set
// a device going.
bool openRegularFile(QFile& file, const QString& path);
