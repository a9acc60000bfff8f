#pragma once

// Reads the cleaning's records and profile files from the disk: a regular
// file only (a FIFO or a device would block the panel, a folder is no file)
// and never more than a bound, so whatever lies in a record's place cannot
// hang the boot or fill the memory.

#include <QByteArray>
#include <QString>

class BoundedFile
{
public:
    enum Result {
        Read,       // content holds the file, or its first maxBytes
        Missing,    // nothing at the path
        NotRegular, // a FIFO, a device, a socket or a folder
        Unreadable, // there, but it cannot be opened or read
    };

    BoundedFile() = delete;

    // Reads at most maxBytes; truncated (when given) tells whether the file
    // holds more. Opening never waits for a writer.
    static Result read(const QString& path, qint64 maxBytes, QByteArray* content, bool* truncated = nullptr);
    // The result as words for a report.
    static const char* describe(Result result);
};
