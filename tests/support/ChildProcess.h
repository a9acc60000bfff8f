#pragma once

// A helper process (the program under test, the fake board, socat, a private
// bus) that the kernel kills as soon as the test that started it dies, so a
// test stopped at its time-out leaves nothing running behind it.

#include <QProcess>

#include <sys/types.h>

class ChildProcess : public QProcess
{
public:
    ChildProcess();

protected:
    void setupChildProcess() override;

private:
    pid_t m_parent;
};
