// A file that a program under test cannot open yet, preloaded into it
// (LD_PRELOAD): every open of the path KAVREL_OPEN_HOLD_PATH (absolute; a
// relative path opened is taken from the working folder) waits until the
// file KAVREL_OPEN_HOLD_RELEASE exists, or at most KAVREL_OPEN_HOLD_MS
// (default 30000) milliseconds, and only then opens. When a call begins to
// wait it appends the line "held <path>" to the file KAVREL_OPEN_HOLD_LOG,
// so a test knows that the program is in the middle of reading the file.

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <sys/stat.h>

#include "Preload.h"

namespace {

using preload::next;
using preload::Open;
using OpenAt = int (*)(int, const char*, int, ...);

Open realOpen()
{
    static const Open real = next<Open>("open");
    return real;
}

bool held(int dirfd, const char* path)
{
    const char* target = std::getenv("KAVREL_OPEN_HOLD_PATH");
    if (!path || !target || !*target)
        return false;
    if (path[0] == '/')
        return std::strcmp(path, target) == 0;
    // Relative to the working folder only: a folder descriptor is not
    // followed.
    if (dirfd != AT_FDCWD)
        return false;
    char cwd[4096];
    if (!getcwd(cwd, sizeof cwd))
        return false;
    const size_t length = std::strlen(cwd);
    return std::strncmp(target, cwd, length) == 0 && target[length] == '/'
        && std::strcmp(target + length + 1, path) == 0;
}

void report(const char* path)
{
    char line[4200];
    const int n = std::snprintf(line, sizeof line, "held %s\n", path);
    if (n > 0 && size_t(n) < sizeof line)
        preload::note("KAVREL_OPEN_HOLD_LOG", line, n, realOpen());
}

void waitForRelease(int dirfd, const char* path)
{
    if (!held(dirfd, path))
        return;
    const char* release = std::getenv("KAVREL_OPEN_HOLD_RELEASE");
    struct stat status;
    if (!release || !*release || stat(release, &status) == 0)
        return;
    const int error = errno;
    report(path);
    const char* text = std::getenv("KAVREL_OPEN_HOLD_MS");
    long left = text ? std::strtol(text, nullptr, 10) : 30000;
    while (left > 0 && stat(release, &status) != 0) {
        timespec step {0, 5 * 1000000L};
        nanosleep(&step, nullptr);
        left -= 5;
    }
    errno = error;
}

mode_t modeOf(int flags, va_list arguments)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(arguments, int)) : 0;
}

} // namespace

extern "C" {

int open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    const Open real = realOpen();
    if (!real) {
        errno = ENOSYS;
        return -1;
    }
    waitForRelease(AT_FDCWD, path);
    return real(path, flags, mode);
}

int open64(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    static const Open real = next<Open>("open64");
    if (!real) {
        errno = ENOSYS;
        return -1;
    }
    waitForRelease(AT_FDCWD, path);
    return real(path, flags, mode);
}

int openat(int dirfd, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    static const OpenAt real = next<OpenAt>("openat");
    if (!real) {
        errno = ENOSYS;
        return -1;
    }
    waitForRelease(dirfd, path);
    return real(dirfd, path, flags, mode);
}

int openat64(int dirfd, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    static const OpenAt real = next<OpenAt>("openat64");
    if (!real) {
        errno = ENOSYS;
        return -1;
    }
    waitForRelease(dirfd, path);
    return real(dirfd, path, flags, mode);
}

} // extern "C"
