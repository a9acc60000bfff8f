#pragma once

// Runs one external command by argument vector (never a shell string with data
// in it) and reports everything a caller may judge it by: crash, exit status
// and both output channels. Programs are board paths, looked up through the
// platform seam.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

struct CommandResult
{
    bool started = false;
    bool crashed = false;
    bool timedOut = false;
    bool stopped = false; // ended because the caller's keepGoing said so
    int exitCode = -1;
    QByteArray standardOutput;
    QByteArray standardError;

    // Started, ended normally with status 0.
    bool succeeded() const { return started && !crashed && !timedOut && !stopped && exitCode == 0; }
    // Text up to the first zero byte, as the log shows it.
    static QString text(const QByteArray& bytes);
};

struct CommandOptions
{
    QString workingDirectory;
    QByteArray input;        // written to standard input, which is then closed
    // Read as standard input from its start instead (an open file the command
    // never names, so the path it came from does not matter any more).
    int inputDescriptor = -1;
    bool mergeChannels = false;
    // At the lowest priority, so that however many run, the service itself goes on.
    bool lowPriority = false;
    int timeoutMs = -1;      // -1: no limit
    // Asked every few tens of milliseconds while the command runs: false ends it.
    std::function<bool()> keepGoing;
    // Standard output handed over as it comes, and not kept in the result.
    std::function<void(const QByteArray&)> onOutput;
};

namespace Command {

CommandResult run(const QString& boardProgram, const QStringList& arguments, const CommandOptions& options = {});

// A fixed bash script; data goes in only as positional parameters "$1".. and
// the script runs with pipefail, so the status of any stage counts.
CommandResult runScript(const QString& script, const QStringList& parameters, const CommandOptions& options = {});

// Such a script whose merged output carries "pv -n" percentages: every read of
// 2 to 4 characters that differs from the last is one percentage, handed over
// trimmed; anything else is kept as the result's output. Once the source has
// been read whole (pv reports 100, or the output ends) the script gets drainMs
// (-1: no limit) to end, or it is killed.
CommandResult runScriptWithProgress(const QString& script, const QStringList& parameters,
                                    const std::function<void(const QString&)>& onProgress, int drainMs);

} // namespace Command
