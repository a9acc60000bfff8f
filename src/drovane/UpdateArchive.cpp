/*
 * Opens a regular file and reads it by absolute offset through one descriptor. open() is the only
 * way to an object; it hands the descriptor to the constructor, and the destructor closes it.
 * md5() goes through readAt(), which keeps no position between calls.
 */
#include "drovane/UpdateArchive.h"

#include <QCryptographicHash>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::shared_ptr<UpdateArchive> UpdateArchive::open(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // A device is never opened: opening some sets them going.
    struct stat info;
    if (::stat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return nullptr;
    // Non-blocking and checked again once open: the entry may have been swapped meanwhile.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // From here until the constructor takes the descriptor, each early return has to close it.
    if (descriptor < 0)
        return nullptr;
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(descriptor);
        return nullptr;
    }
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags >= 0)
        ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
    return std::shared_ptr<UpdateArchive>(new UpdateArchive(path, descriptor, qint64(info.st_size)));
}

UpdateArchive::UpdateArchive(const QString& path, int descriptor, qint64 size)
    : m_path(path), m_descriptor(descriptor), m_size(size)
{
}

UpdateArchive::~UpdateArchive()
{
    ::close(m_descriptor);
}

qint64 UpdateArchive::readAt(qint64 offset, char* buffer, qint64 length) const
{
    qint64 done = 0;
    while (done < length) {
        // pread leaves the descriptor's own file position alone. With length 1000 and 300 bytes
        // left, the first pass gets 300, the second gets 0 and the result is 300.
        const ssize_t got = ::pread(m_descriptor, buffer + done, size_t(length - done), off_t(offset + done));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

QByteArray UpdateArchive::md5(const std::atomic<bool>& stop) const
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    QByteArray chunk(1024 * 1024, Qt::Uninitialized);
    qint64 offset = 0;
    // The flag is looked at before each chunk of 1 MiB, so a stop waits for one read at most.
    while (!stop) {
        const qint64 got = readAt(offset, chunk.data(), chunk.size());
        if (got < 0)
            return QByteArray();
        if (got == 0)
            return hash.result();
        hash.addData(chunk.constData(), int(got));
        offset += got;
    }
    return QByteArray();
}
