#pragma once

// What may lie in the place of a record or a profile file: a FIFO, a huge
// sparse file, a long file of one byte, a symbolic link. A FifoGuard holds a FIFO open, so a
// reader that does open it is not stuck in open(); one that then waits for
// data is freed after a grace period, so the test of a reader that waits
// fails instead of hanging.

#include <QString>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace HostileFiles {

// Replaces whatever is at the path; parent folders are made.
bool makeFifo(const QString& path);
bool makeSparse(const QString& path, qint64 bytes);
bool makeFilled(const QString& path, char byte, qint64 bytes);
// A symbolic link at the path to the target (which need not exist).
bool makeLink(const QString& path, const QString& target);

} // namespace HostileFiles

class FifoGuard
{
public:
    explicit FifoGuard(const QString& fifoPath, int graceMs = 2000);
    ~FifoGuard();

    FifoGuard(const FifoGuard&) = delete;
    FifoGuard& operator=(const FifoGuard&) = delete;

    bool isHeld() const { return m_fd >= 0; }
    // Ends the guard; true when a reader had waited on the FIFO and had to
    // be freed.
    bool release();

private:
    int m_fd = -1;
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_done = false;
    bool m_freed = false;
    std::thread m_watch;
};

namespace HostileFiles {

// A FIFO at the path, held by the guard returned; with `through`, the FIFO
// lies there and the path is a symbolic link to it. Null when either could
// not be made.
std::unique_ptr<FifoGuard> placeFifo(const QString& path, const QString& through = QString());

} // namespace HostileFiles
