// A slow disk for a program under test, preloaded into it (LD_PRELOAD):
// every fsync, fdatasync and syncfs of a file whose path starts with
// KAVREL_SYNC_DELAY_PATH (of any file when that is unset) returns
// KAVREL_SYNC_DELAY_MS later; without a path, sync does too. Each delayed
// call appends, once it returns, a line "<call> <path> <size> <result>" to
// the file KAVREL_SYNC_DELAY_LOG, the size being the file's when the call
// began: what a test reads there was on the disk at that moment.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <sys/stat.h>

#include "Preload.h"

namespace {

using SyncFd = int (*)(int);
using preload::next;
using preload::pathOf;

using SyncFd = int (*)(int);

bool delays(const char* path)
{
    const char* prefix = std::getenv("KAVREL_SYNC_DELAY_PATH");
    return !prefix || !*prefix || std::strncmp(path, prefix, std::strlen(prefix)) == 0;
}

void wait()
{
    const char* text = std::getenv("KAVREL_SYNC_DELAY_MS");
    const long ms = text ? std::strtol(text, nullptr, 10) : 0;
    if (ms <= 0)
        return;
    timespec left {ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

void report(const char* call, const char* path, long long size, int result)
{
    char line[4200];
    const int n = std::snprintf(line, sizeof line, "%s %s %lld %d\n", call, path, size, result);
    if (n > 0 && size_t(n) < sizeof line)
        preload::note("KAVREL_SYNC_DELAY_LOG", line, n);
}

int delayed(const char* call, int fd, SyncFd real)
{
    if (!real) {
        errno = ENOSYS;
        return -1;
    }
    char path[4096];
    pathOf(fd, path, sizeof path);
    if (!delays(path))
        return real(fd);
    struct stat status;
    const long long size = fstat(fd, &status) == 0 ? static_cast<long long>(status.st_size) : -1;
    wait();
    const int result = real(fd);
    const int error = errno;
    report(call, path, size, result);
    errno = error;
    return result;
}

} // namespace

extern "C" {

int fsync(int fd)
{
    static const SyncFd real = next<SyncFd>("fsync");
    return delayed("fsync", fd, real);
}

int fdatasync(int fd)
{
    static const SyncFd real = next<SyncFd>("fdatasync");
    return delayed("fdatasync", fd, real);
}

int syncfs(int fd)
{
    static const SyncFd real = next<SyncFd>("syncfs");
    return delayed("syncfs", fd, real);
}

void sync()
{
    static const auto real = next<void (*)()>("sync");
    // A whole-system sync belongs to no path: slowed only when every sync is.
    const char* prefix = std::getenv("KAVREL_SYNC_DELAY_PATH");
    const bool slow = !prefix || !*prefix;
    if (slow)
        wait();
    if (real)
        real();
    if (slow)
        report("sync", "-", -1, 0);
}

} // extern "C"
