#include "FolderEvents.h"

#include <QFile>

#include <sys/inotify.h>
#include <unistd.h>

FolderEvents::FolderEvents(const QString& folder)
    : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    // Closes without writing are watched too: the kernel merges an event
    // into an identical one right before it, and these keep apart the opens
    // and write-closes that are counted.
    if (m_fd >= 0)
        m_watch = ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(),
                                      IN_OPEN | IN_CLOSE_WRITE | IN_CLOSE_NOWRITE);
}

FolderEvents::~FolderEvents()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

int FolderEvents::folderOpens()
{
    readEvents();
    return m_folderOpens;
}

int FolderEvents::writesClosed(const QString& fileName)
{
    readEvents();
    return m_writesClosed.value(fileName);
}

void FolderEvents::readEvents()
{
    if (m_fd < 0)
        return;
    alignas(inotify_event) char buffer[16 * 1024];
    for (;;) {
        const ssize_t length = ::read(m_fd, buffer, sizeof buffer);
        if (length <= 0)
            return;
        for (const char* p = buffer; p < buffer + length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(p);
            // An event without a name is the watched folder's own.
            if (event->len == 0 && (event->mask & IN_OPEN))
                ++m_folderOpens;
            else if (event->len > 0 && (event->mask & IN_CLOSE_WRITE))
                ++m_writesClosed[QFile::decodeName(event->name)];
            p += sizeof(inotify_event) + event->len;
        }
    }
}
