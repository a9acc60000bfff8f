#pragma once

// The one seam between the program and the board's file system and commands.
// Every absolute board path and every external command is looked up here, so
// tests and the desktop demo can point them at a temporary root and stand-ins.

#include <QString>

class Platform
{
public:
    // A board path such as "/sys/class/backlight/backlight/brightness" or
    // "/media/usbstorage/sda1"; under a test root it becomes root + path.
    static QString path(const QString& boardPath);

    // An external command given by its board path, such as "/usr/bin/aplay".
    // A command set explicitly wins; else a stand-in of the same base name in
    // the command folder; else the board path itself.
    static QString command(const QString& boardPath);

    // Empty root means the real file system. Initially read from the
    // environment variables KAVREL_PLATFORM_ROOT and KAVREL_PLATFORM_BIN.
    static void setRoot(const QString& root);
    static QString root();
    static void setCommandDir(const QString& dir);
    static void setCommand(const QString& boardPath, const QString& replacement);
    // Back to the environment's defaults, dropping explicit commands.
    static void reset();
};
