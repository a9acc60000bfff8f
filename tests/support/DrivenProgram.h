#pragma once

// A program under test in a process of its own, in a working folder that
// outlives it: the test executable itself, started with a variable that makes
// it play the program. The test asks over the program's standard input, one
// command a line; the program answers each with one line that starts with
// the command's first word. Board paths lie below "<folder>/root"; board
// commands are recording stand-ins.

#include "ChildProcess.h"
#include "CommandRecorder.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class DrivenProgram
{
public:
    explicit DrivenProgram(const QString& folder);
    ~DrivenProgram();

    DrivenProgram(const DrivenProgram&) = delete;
    DrivenProgram& operator=(const DrivenProgram&) = delete;

    // The environment's variables are added to this process's, offscreen.
    bool start(const QProcessEnvironment& variables, const QStringList& arguments = {});
    // SIGKILL: the program gets no chance to write anything more.
    void kill();
    // Sends a command and waits for its answer line (empty after
    // StateWaitMs: a loaded machine may answer late, never a race).
    QString ask(const QString& command);
    // One "key=value" of the answer to "status". The value of restKey, which
    // the program writes last, runs to the end of the line (blanks too).
    QString status(const QString& key, const QString& restKey = QString());

private:
    QString m_folder;
    CommandRecorder m_commands;
    ChildProcess m_process;
};
