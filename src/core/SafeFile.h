#pragma once

// Writes a file through "<path>.tmp" and swaps it in on close, so the file
// under its own name always holds either its old or its complete new content.

#include <QIODevice>
#include <QString>

#include <memory>

class QFile;

class SafeFile
{
public:
    SafeFile();
    ~SafeFile();

    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    // Commits a file still open, then opens the path: a read-only mode opens
    // the file itself, a writing mode opens "<path>.tmp" (starting from the
    // current content for read-write and append). The caller tests isOpen();
    // the file object stays owned here.
    QFile* open(const QString& path, QIODevice::OpenMode mode);

    // Closes the file; after a write open, flushes the temporary file to the
    // disk and renames it over the path. False when the new content could not
    // be put in place, or does not stand under the path after the rename (a
    // medium pulled just then): the file at the path then keeps its previous
    // content, or is missing. True once the new content stands under the
    // path, whether or not the sync of its folder that follows passed.
    bool close();
    // As close(), but true only when the sync of the folder passed as well,
    // so the new name is on the disk for good: for a file on a medium that
    // may go at any moment (a USB stick). After a false the new content may
    // or may not stand under the path; nothing is removed here.
    bool closeDurably();
    // Closes without putting anything in place (the new content turned out
    // unfit): the temporary file goes, the file at the path stays as it was.
    void cancel();

    QString path() const { return m_path; }

private:
    enum class Commit { Failed, Renamed, Durable };
    Commit commit();

    std::unique_ptr<QFile> m_file;
    bool m_readMode = true;
    QString m_path;
};
