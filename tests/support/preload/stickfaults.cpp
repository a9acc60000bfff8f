// A USB stick pulled at the worst moment, for a program under test, preloaded
// into it (LD_PRELOAD). The folder KAVREL_STICK_FOLDER stands for the stick;
// KAVREL_STICK_FAULTS names what goes wrong there, words separated by ",":
//   sync    an fsync or fdatasync of the folder itself fails with EIO, as on
//           a stick that is gone;
//   rename  a rename(3) into the folder returns success but never reaches
//           it: the stick left before its folder was written, so the file
//           stands under its old name only, and what stood under the new
//           name stays;
//   open    opening the file of the folder whose name KAVREL_STICK_UNREADABLE
//           gives fails with EIO, as a file whose blocks can no longer be
//           read; every other file opens as usual.
// Without the two variables nothing changes. Each fault, once done, appends
// a line "<fault> <path>" to the file KAVREL_STICK_LOG, so a test can tell
// that it happened. Built without the sanitizers (see the CMakeLists.txt).

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

bool faultOn(const char* fault)
{
    const char* faults = std::getenv("KAVREL_STICK_FAULTS");
    if (!faults)
        return false;
    const size_t length = std::strlen(fault);
    for (const char* at = faults; (at = std::strstr(at, fault)) != nullptr; at += length) {
        const bool starts = at == faults || at[-1] == ',';
        const bool ends = at[length] == '\0' || at[length] == ',';
        if (starts && ends)
            return true;
    }
    return false;
}

// The stick's folder, resolved; false when none is named or it is gone.
bool stickFolder(char* resolved)
{
    const char* folder = std::getenv("KAVREL_STICK_FOLDER");
    return folder && *folder && realpath(folder, resolved) != nullptr;
}

// Whether the path, resolved, is the stick's folder.
bool isStick(const char* path)
{
    char stick[PATH_MAX];
    char resolved[PATH_MAX];
    return stickFolder(stick) && realpath(path, resolved) != nullptr && std::strcmp(stick, resolved) == 0;
}

// The folder that holds the path (which need not exist yet) is the stick's.
bool isOnStick(const char* path)
{
    char folder[PATH_MAX];
    const char* slash = std::strrchr(path, '/');
    if (!slash)
        return isStick(".");
    const size_t length = slash == path ? 1 : size_t(slash - path);
    if (length >= sizeof folder)
        return false;
    std::memcpy(folder, path, length);
    folder[length] = '\0';
    return isStick(folder);
}

void report(const char* fault, const char* path)
{
    char line[PATH_MAX + 32];
    const int n = std::snprintf(line, sizeof line, "%s %s\n", fault, path);
    if (n > 0 && size_t(n) < sizeof line)
        preload::note("KAVREL_STICK_LOG", line, n, realOpen());
}

// The stick's folder itself, open at the descriptor, with the sync fault on.
bool failsSync(int fd)
{
    if (!faultOn("sync"))
        return false;
    struct stat status;
    if (fstat(fd, &status) != 0 || !S_ISDIR(status.st_mode))
        return false;
    char path[PATH_MAX];
    if (!preload::pathOf(fd, path, sizeof path) || !isStick(path))
        return false;
    report("sync", path);
    return true;
}

int synced(int fd, const char* name)
{
    using SyncFd = int (*)(int);
    if (failsSync(fd)) {
        errno = EIO;
        return -1;
    }
    const auto real = next<SyncFd>(name);
    if (!real) {
        errno = ENOSYS;
        return -1;
    }
    return real(fd);
}

// The unreadable file of the stick, with the open fault on. A path relative
// to a folder descriptor is not followed.
bool failsOpen(int dirfd, const char* path)
{
    if (!path || dirfd != AT_FDCWD || !faultOn("open"))
        return false;
    const char* name = std::getenv("KAVREL_STICK_UNREADABLE");
    const char* slash = std::strrchr(path, '/');
    const char* base = slash ? slash + 1 : path;
    if (!name || !*name || std::strcmp(base, name) != 0 || !isOnStick(path))
        return false;
    report("open", path);
    return true;
}

mode_t modeOf(int flags, va_list arguments)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(arguments, int)) : 0;
}

// The real call behind open and open64, unless the fault stands for it.
int opened(Open real, const char* path, int flags, mode_t mode)
{
    if (failsOpen(AT_FDCWD, path)) {
        errno = EIO;
        return -1;
    }
    if (!real) {
        errno = ENOSYS;
        return -1;
    }
    return real(path, flags, mode);
}

// The same behind openat and openat64.
int openedAt(OpenAt real, int dirfd, const char* path, int flags, mode_t mode)
{
    if (failsOpen(dirfd, path)) {
        errno = EIO;
        return -1;
    }
    if (!real) {
        errno = ENOSYS;
        return -1;
    }
    return real(dirfd, path, flags, mode);
}

} // namespace

extern "C" {

// Tells a test that the library is in the process.
extern const int kavrelStickFaults = 1;

int fsync(int fd)
{
    return synced(fd, "fsync");
}

int fdatasync(int fd)
{
    return synced(fd, "fdatasync");
}

int open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return opened(realOpen(), path, flags, mode);
}

int open64(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    static const Open real = next<Open>("open64");
    return opened(real, path, flags, mode);
}

int openat(int dirfd, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    static const OpenAt real = next<OpenAt>("openat");
    return openedAt(real, dirfd, path, flags, mode);
}

int openat64(int dirfd, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    static const OpenAt real = next<OpenAt>("openat64");
    return openedAt(real, dirfd, path, flags, mode);
}

int rename(const char* from, const char* to)
{
    using Rename = int (*)(const char*, const char*);
    static const Rename real = next<Rename>("rename");
    if (!real) {
        errno = ENOSYS;
        return -1;
    }
    struct stat source;
    if (!from || !to || !faultOn("rename") || lstat(from, &source) != 0 || !isOnStick(to))
        return real(from, to);
    report("rename", to);
    return 0;
}

} // extern "C"
