#include "ChildProcess.h"

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

ChildProcess::ChildProcess()
    : m_parent(::getpid())
{
}

void ChildProcess::setupChildProcess()
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A test that died between the fork and the line above sends no signal.
    if (::getppid() != m_parent)
        ::_exit(127);
}
