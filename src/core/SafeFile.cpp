#include "core/SafeFile.h"

#include "core/Filesystem.h"

#include <QFile>

#include <cstdio>
#include <sys/stat.h>

namespace {

// QFile reports a write that stops short (full disk, size limit) only through
// its return value; the commit must not depend on every caller checking it.
class CheckedFile : public QFile
{
public:
    using QFile::QFile;
    bool hadShortWrite() const { return m_shortWrite; }

protected:
    qint64 writeData(const char* data, qint64 length) override
    {
        const qint64 written = QFile::writeData(data, length);
        if (written != length)
            m_shortWrite = true;
        return written;
    }

private:
    bool m_shortWrite = false;
};

QString temporaryPath(const QString& path)
{
    return path + QStringLiteral(".tmp");
}

} // namespace

SafeFile::SafeFile() = default;

SafeFile::~SafeFile()
{
    if (m_file && !close())
        std::fprintf(stderr, "SafeFile: could not save %s\n", qUtf8Printable(m_path));
}

QFile* SafeFile::open(const QString& path, QIODevice::OpenMode mode)
{
    if (m_file)
        close();
    m_path = path;

    if (mode & (QIODevice::WriteOnly | QIODevice::Append)) {
        m_readMode = false;
        const QString tmp = temporaryPath(path);
        QFile::remove(tmp);
        m_file = std::make_unique<CheckedFile>(tmp);
        if (mode & (QIODevice::ReadOnly | QIODevice::Append)) {
            // Appends and read-writes continue the current content; without
            // that copy the commit would cut the file down to the new part.
            if (QFile::exists(path) && !QFile::copy(path, tmp)) {
                QFile::remove(tmp);
                return m_file.get(); // not open
            }
        }
        m_file->open(mode);
    } else {
        m_readMode = true;
        m_file = std::make_unique<CheckedFile>(path);
        m_file->open(mode);
    }
    return m_file.get();
}

bool SafeFile::close()
{
    // Callers take true for "the new content is in place" and act on it; a
    // save that took is not reported as failed for the folder's sync alone.
    return commit() != Commit::Failed;
}

bool SafeFile::closeDurably()
{
    return commit() == Commit::Durable;
}

SafeFile::Commit SafeFile::commit()
{
    if (!m_file)
        return Commit::Durable;

    bool written = true;
    if (m_file->isOpen()) {
        if (!m_readMode && !m_file->flush())
            written = false;
        m_file->close();
    }
    if (m_file->error() != QFileDevice::NoError || static_cast<CheckedFile*>(m_file.get())->hadShortWrite())
        written = false;
    m_file.reset();

    if (m_readMode)
        return Commit::Durable;

    const QString tmp = temporaryPath(m_path);
    if (!QFile::exists(tmp))
        return Commit::Failed; // the write open failed; the file at the path is untouched
    if (!written) {
        // A short or failed write must not replace the good file.
        QFile::remove(tmp);
        return Commit::Failed;
    }
    // The data must reach the disk before the new name does, or a power loss
    // right after the rename can leave an empty file under the real name.
    const QByteArray from = QFile::encodeName(tmp);
    const QByteArray to = QFile::encodeName(m_path);
    struct stat tmpStatus;
    if (!Filesystem::syncFile(tmp) || ::lstat(from.constData(), &tmpStatus) != 0
        || ::rename(from.constData(), to.constData()) != 0) {
        QFile::remove(tmp);
        return Commit::Failed;
    }
    // The result of this very sync counts: a later one on a new descriptor
    // may no longer hear of the error.
    const bool folderSynced = Filesystem::syncParentFolder(m_path);
    // A medium pulled just now may have taken the new name back, whatever
    // rename(2) said: then the name holds what it held before, or nothing.
    struct stat placed;
    if (::lstat(to.constData(), &placed) != 0 || placed.st_dev != tmpStatus.st_dev
        || placed.st_ino != tmpStatus.st_ino)
        return Commit::Failed;
    return folderSynced ? Commit::Durable : Commit::Renamed;
}

void SafeFile::cancel()
{
    if (!m_file)
        return;
    m_file->close();
    m_file.reset();
    if (!m_readMode)
        QFile::remove(temporaryPath(m_path));
}
