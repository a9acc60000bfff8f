/*
 * Starts one child process at a time and reports its end through finished(). start() has the child
 * watched by a process descriptor or, failing that, by a repeating timer; both lead to reap(),
 * which collects the status without blocking, releases the watchers and then emits. A positive
 * m_pid marks a running command, and start() and the destructor go by it. The end is only noticed
 * while the thread's event loop runs.
 */
#include "core/SpawnedCommand.h"

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Interval at which the end is looked for where the kernel has no process
// descriptors (before Linux 5.3).
constexpr int ReapIntervalMs = 20;
// How long the destructor waits for a killed command.
constexpr int KillWaitMs = 100;

// The descriptor becomes readable when the process ends. On -1 start() falls back to the timer.
int openPidFd(pid_t pid)
{
#ifdef SYS_pidfd_open
    return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
#else
    Q_UNUSED(pid);
    errno = ENOSYS;
    return -1;
#endif
}

} // namespace

SpawnedCommand::SpawnedCommand(QObject* parent)
    : QObject(parent)
{
}

SpawnedCommand::~SpawnedCommand()
{
    if (m_pid <= 0)
        return;
    kill(m_pid, SIGKILL);
    if (m_pidFd >= 0) {
        // poll() returns as soon as the child has ended, after 100 ms at the latest.
        pollfd exited{m_pidFd, POLLIN, 0};
        poll(&exited, 1, KillWaitMs);
    } else {
        // waitpid() gives 0 while the child lives, so this makes up to 100 rounds of 1 ms; a
        // collected child or an error ends it early.
        for (int waited = 0; waited < KillWaitMs && waitpid(m_pid, nullptr, WNOHANG) == 0; ++waited)
            usleep(1000);
    }
    // One that is still not gone stays a zombie until the program ends.
    waitpid(m_pid, nullptr, WNOHANG);
    release();
}

bool SpawnedCommand::start(const QString& program, const QStringList& arguments)
{
    if (m_pid > 0)
        return false;
    // Owns the bytes that argv points into, so it has to outlive the posix_spawn() call.
    std::vector<QByteArray> words;
    words.push_back(QFile::encodeName(program));
    for (const QString& argument : arguments)
        words.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // File actions run in the order they were added: standard error copies standard output after
    // that has gone to /dev/null.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // The command starts with no signal blocked and SIGPIPE at its default.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = -1;
    // The path is used as given, without a search through PATH. Errors come back as the result,
    // not in errno.
    const int result = posix_spawn(&pid, argv.front(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0)
        return false;

    m_pid = pid;
    m_pidFd = openPidFd(pid);
    if (m_pidFd >= 0) {
        m_exitNotifier = new QSocketNotifier(m_pidFd, QSocketNotifier::Read, this);
        connect(m_exitNotifier, &QSocketNotifier::activated, this, &SpawnedCommand::reap);
    } else {
        m_reapTimer = new QTimer(this);
        m_reapTimer->setInterval(ReapIntervalMs);
        connect(m_reapTimer, &QTimer::timeout, this, &SpawnedCommand::reap);
        m_reapTimer->start();
    }
    return true;
}

void SpawnedCommand::reap()
{
    int status = 0;
    pid_t result;
    do {
        result = waitpid(m_pid, &status, WNOHANG);
    } while (result == -1 && errno == EINTR);
    if (result == 0)
        return;
    // Released before the signal, so a slot on finished() sees isRunning() false and can start the
    // next command at once.
    release();
    // -1: someone else reaped it, so how it ended is unknown.
    const bool normalExit = result > 0 && WIFEXITED(status);
    // An exit with code 3 gives finished(3, true); an end by a signal gives finished(-1, false).
    emit finished(normalExit ? WEXITSTATUS(status) : -1, normalExit);
}

void SpawnedCommand::release()
{
    // From here reap() must not run again, since waitpid(-1) would collect any child of the
    // program. Stopping both watchers below ensures that.
    m_pid = -1;
    // Called from their own signals: they go once those have returned.
    if (m_exitNotifier) {
        // Switched off before the descriptor is closed, so the event loop does not watch a closed
        // one.
        m_exitNotifier->setEnabled(false);
        m_exitNotifier->deleteLater();
        m_exitNotifier = nullptr;
    }
    if (m_reapTimer) {
        m_reapTimer->stop();
        m_reapTimer->deleteLater();
        m_reapTimer = nullptr;
    }
    if (m_pidFd >= 0)
        close(m_pidFd);
    m_pidFd = -1;
}
