/*
 * Opens the path once, checks the type on the open descriptor and then reads until the end of the
 * file or one byte past the bound. The content is emptied at the start and filled only when the
 * result is Read, so a failure leaves no partial data.
 */
#include "core/BoundedFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

BoundedFile::Result BoundedFile::read(const QString& path, qint64 maxBytes, QByteArray* content, bool* truncated,
                                      Links links)
{
    content->clear();
    if (truncated)
        *truncated = false;
    // Without O_NONBLOCK opening a FIFO waits for a writer that never comes.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (links == RefuseLinks ? O_NOFOLLOW : 0);
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0) {
        // With O_NOFOLLOW, open() reports a link at the end of the path as ELOOP.
        if (errno == ELOOP && links == RefuseLinks)
            return NotRegular;
        return errno == ENOENT || errno == ENOTDIR ? Missing : Unreadable;
    }
    struct stat st;
    // Asking the descriptor instead of the path ensures that the file checked is the file read,
    // even if the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return Unreadable;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return NotRegular;
    }
    // One byte more than the bound tells whether the file goes on.
    const qint64 wanted = qBound<qint64>(0, maxBytes, 0x3FFFFFFF) + 1;
    // The bound as clamped: a negative one counts as 0, and a huge one is cut so that buffer sizes
    // fit an int.
    maxBytes = wanted - 1;
    // The reported size is only a first guess, and the loop doubles the buffer if more arrives.
    // The spare byte lets a 10-byte file meet its end in an 11-byte buffer without growing it.
    QByteArray buffer(int(qMin<qint64>(wanted, qMax<qint64>(st.st_size + 1, 1))), Qt::Uninitialized);
    qint64 got = 0;
    Result result = Read;
    while (got < wanted) {
        if (got == buffer.size())
            buffer.resize(int(qMin<qint64>(wanted, qint64(buffer.size()) * 2)));
        const ssize_t n = ::read(fd, buffer.data() + got, size_t(buffer.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            result = Unreadable;
            break;
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    if (result != Read)
        return result;
    // With a bound of 100, a longer file gives 101 bytes here and is cut to 100; one of exactly
    // 100 is not marked truncated.
    if (got > maxBytes) {
        got = maxBytes;
        if (truncated)
            *truncated = true;
    }
    buffer.truncate(int(got));
    *content = buffer;
    return Read;
}

const char* BoundedFile::describe(Result result)
{
    switch (result) {
    case Read:
        return "read";
    case Missing:
        return "missing";
    case NotRegular:
        return "not a regular file";
    case Unreadable:
        return "unreadable";
    }
    return "unreadable";
}
