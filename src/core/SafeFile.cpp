#include "core/SafeFile.h"

#include "core/Filesystem.h"

#include <QFile>

#include <cstdio>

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
    if (!m_file)
        return true;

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
        return true;

    const QString tmp = temporaryPath(m_path);
    if (!QFile::exists(tmp))
        return false; // the write open failed; the file at the path is untouched
    if (!written) {
        // A short or failed write must not replace the good file.
        QFile::remove(tmp);
        return false;
    }
    // The data must reach the disk before the new name does, or a power loss
    // right after the rename can leave an empty file under the real name.
    if (!Filesystem::syncFile(tmp)
        || ::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(m_path).constData()) != 0) {
        QFile::remove(tmp);
        return false;
    }
    Filesystem::syncParentFolder(m_path);
    return true;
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
