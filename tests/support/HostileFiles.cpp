/*
 * Puts awkward files where a reader expects a plain one, and keeps a FIFO from blocking that
 * reader for good. Each maker first clears the path through prepare() and reports failure as
 * false. A guard opens its FIFO for both directions, then starts a thread that waits out the grace
 * time. That thread and release() share the descriptor, and whichever acts first closes it.
 */
#include "HostileFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace HostileFiles {

namespace {

bool prepare(const QString& path)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    const QByteArray name = QFile::encodeName(path);
    // A missing entry is fine, but a folder at the path makes unlink() fail, and the caller with
    // it.
    return ::unlink(name.constData()) == 0 || errno == ENOENT;
}

} // namespace

bool makeFifo(const QString& path)
{
    return prepare(path) && ::mkfifo(QFile::encodeName(path).constData(), 0666) == 0;
}

bool makeSparse(const QString& path, qint64 bytes)
{
    if (!prepare(path))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(bytes);
}

bool makeFilled(const QString& path, char byte, qint64 bytes)
{
    if (!prepare(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray chunk(1 << 20, byte);
    // For 2.5 MiB this writes two whole chunks, then 524288 bytes; zero bytes leave an empty file.
    for (qint64 left = bytes; left > 0; left -= chunk.size()) {
        const QByteArray part = left < chunk.size() ? chunk.left(int(left)) : chunk;
        if (file.write(part) != part.size())
            return false;
    }
    return true;
}

bool makeLink(const QString& path, const QString& target)
{
    return prepare(path) && ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()) == 0;
}

std::unique_ptr<FifoGuard> placeFifo(const QString& path, const QString& through)
{
    const QString fifo = through.isEmpty() ? path : through;
    if (!makeFifo(fifo) || (!through.isEmpty() && !makeLink(path, through)))
        return nullptr;
    auto guard = std::make_unique<FifoGuard>(fifo);
    return guard->isHeld() ? std::move(guard) : nullptr;
}

} // namespace HostileFiles

FifoGuard::FifoGuard(const QString& fifoPath, int graceMs)
{
    // Reading and writing: neither this open nor a reader's waits.
    m_fd = ::open(QFile::encodeName(fifoPath).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0)
        return;
    m_watch = std::thread([this, graceMs] {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The predicate also catches a release() made before this wait began, whose notification
        // would be missed.
        if (m_released.wait_for(lock, std::chrono::milliseconds(graceMs), [this] { return m_done; }))
            return;
        // A reader still waits for data: without a writer it reads the end.
        m_freed = true;
        ::close(m_fd);
        m_fd = -1;
    });
}

FifoGuard::~FifoGuard()
{
    release();
}

bool FifoGuard::release()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_done = true;
    }
    m_released.notify_all();
    // Only after the join are m_fd and m_freed settled; a second call skips it and returns the
    // same result.
    if (m_watch.joinable())
        m_watch.join();
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    return m_freed;
}
