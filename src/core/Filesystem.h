#pragma once

// Static file and folder operations used by every subsystem for its own files.
// Failures come back as results; nothing here throws or prints (lock aside).

#include <QString>

#include <cstdint>

class Filesystem
{
public:
    Filesystem() = delete;

    // Flushes all file-system buffers of the system.
    static void sync();
    // Flushes one open file descriptor: 0 on success, -1 on failure.
    static int sync(int fd);

    // Seconds since 1970-01-01; 0 when the path cannot be examined.
    static int64_t getModificationTime(const char* path);

    static bool createFolderIfNotExists(const char* path);
    // True also when the folder did not exist.
    static bool deleteFolder(const char* path);
    static bool isFolder(const char* path);
    // True when anything exists at the path, a folder included.
    static bool isFile(const char* path);

    // Moves a file into place atomically: the target holds either its old or
    // its new content at every moment, also across file systems. A missing
    // source leaves the target alone. True on success.
    static bool rename(const char* from, const char* to);

    static bool makeLink(const char* target, const char* link);
    static bool deleteFile(const char* path);
    // Removes the plain, non-hidden files directly inside the folder; false
    // at the first one that cannot be removed.
    static bool deleteAllFilesInFolder(const char* folder);
    // Removes every non-hidden file below the folder whose path ends with the
    // suffix, ignoring case; failures are ignored.
    static void deleteFileTypeInFolder(const char* folder, const char* suffix);

    // Not available on this platform; each says so on standard error.
    static void lock();
    static void unlock();

    // The same for paths held as text (UTF-8 on the way down).
    static int64_t getModificationTime(const QString& path) { return getModificationTime(path.toUtf8().constData()); }
    static bool createFolderIfNotExists(const QString& path) { return createFolderIfNotExists(path.toUtf8().constData()); }
    static bool deleteFolder(const QString& path) { return deleteFolder(path.toUtf8().constData()); }
    static bool isFolder(const QString& path) { return isFolder(path.toUtf8().constData()); }
    static bool isFile(const QString& path) { return isFile(path.toUtf8().constData()); }
    static bool rename(const QString& from, const QString& to) { return rename(from.toUtf8().constData(), to.toUtf8().constData()); }
    static bool makeLink(const QString& target, const QString& link) { return makeLink(target.toUtf8().constData(), link.toUtf8().constData()); }
    static bool deleteFile(const QString& path) { return deleteFile(path.toUtf8().constData()); }
    static bool deleteAllFilesInFolder(const QString& folder) { return deleteAllFilesInFolder(folder.toUtf8().constData()); }
    static void deleteFileTypeInFolder(const QString& folder, const QString& suffix)
    {
        deleteFileTypeInFolder(folder.toUtf8().constData(), suffix.toUtf8().constData());
    }

    // Flushes the file at the path to the disk; false when it cannot.
    static bool syncFile(const QString& path);
    // Flushes the folder that holds the path, so a rename in it is durable.
    static bool syncParentFolder(const QString& path);

    // Opens a regular file for reading, never through a symbolic link at its
    // name and never waiting on a FIFO: the descriptor (the caller closes
    // it), or -1 for anything else.
    static int openRegularFile(const QString& path);
};
