#pragma once

// Small file utilities of the update service.

#include <QString>

// Removes every non-hidden entry of the folder where it lies (links are never
// followed); the folder itself and hidden entries stay.
void cleanDirectory(const QString& folder);

// Copies a file; fails when the destination exists or cannot be written.
bool copyFileTo(const QString& source, const QString& destination);

// True for a path found on a USB stick ("/media/usbstorage/" anywhere in it).
bool isOnUsbStorage(const QString& path);
