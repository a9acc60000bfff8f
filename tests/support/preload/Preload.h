#pragma once

// What the libraries preloaded into a program under test share: the real
// function behind the one they stand in for, the file behind a descriptor,
// and the lines they leave for the test. Plain C library calls only: they
// run inside the program's own system calls.

#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace preload {

using Open = int (*)(const char*, int, ...);

// The next definition of the function after the library's own.
template <typename Function>
Function next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// The file behind a descriptor; false, and an empty path, when unknown.
inline bool pathOf(int fd, char* path, size_t size)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, path, size - 1);
    path[n > 0 ? n : 0] = '\0';
    return n > 0;
}

// Appends the line of the given length to the file the environment variable
// names, in one write so that lines of threads never mix. A library that
// stands in for open passes the real one.
inline void note(const char* variable, const char* line, int length, Open open = ::open)
{
    const char* log = std::getenv(variable);
    if (!log || !*log || !open || length <= 0)
        return;
    const int fd = open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const ssize_t written = write(fd, line, size_t(length));
    (void)written;
    close(fd);
}

} // namespace preload
