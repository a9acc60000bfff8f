#pragma once

// Reads records and small files of the installed system from the disk: a
// regular file only (a FIFO or a device would block the panel, a folder is
// no file) and never more than a bound, so whatever lies in a file's place
// cannot hang the panel or fill the memory.

#include <QByteArray>
#include <QString>

class BoundedFile
{
public:
    enum Result {
        Read,       // content holds the file, or its first maxBytes
        Missing,    // nothing at the path
        NotRegular, // a FIFO, a device, a socket or a folder; a link where links are refused
        Unreadable, // there, but it cannot be opened or read
    };

    // A file in a folder anyone may write to is read only when it is no
    // symbolic link: such a link could show any file the panel may read.
    enum Links { FollowLinks, RefuseLinks };

    BoundedFile() = delete;

    // Reads at most maxBytes; truncated (when given) tells whether the file
    // holds more. Opening never waits for a writer.
    static Result read(const QString& path, qint64 maxBytes, QByteArray* content, bool* truncated = nullptr,
                       Links links = FollowLinks);
    // The result as words for a report.
    static const char* describe(Result result);
};
