/*
 * Runs external programs through QProcess and blocks the calling thread until they end or are
 * killed. run() is the general form, with a time limit, a keepGoing question and streamed output;
 * runScript() passes a bash script to it. runScriptWithProgress() has its own loops, because it
 * must read merged output as it arrives and starts its time limit only after the source is read.
 * Callbacks run on the calling thread, inside these loops.
 */
#include "drovane/Command.h"

#include "core/platform/Platform.h"

#include <QElapsedTimer>
#include <QProcess>

#include <sys/resource.h>
#include <unistd.h>

QString CommandResult::text(const QByteArray& bytes)
{
    const int zero = bytes.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
}

namespace {

// A process whose standard input may be a descriptor of ours.
class InputProcess : public QProcess
{
public:
    InputProcess(int descriptor, bool lowPriority) : m_descriptor(descriptor), m_lowPriority(lowPriority) {}

protected:
    // In the child, between fork and exec: bare system calls only, nothing that locks or allocates.
    void setupChildProcess() override
    {
        // dup2 shares the file offset, so this rewind also moves the caller's own descriptor.
        if (m_descriptor >= 0 && ::dup2(m_descriptor, STDIN_FILENO) == STDIN_FILENO)
            ::lseek(STDIN_FILENO, 0, SEEK_SET);
        // Process 0 means the caller, here the child, so the parent keeps its own priority.
        if (m_lowPriority)
            ::setpriority(PRIO_PROCESS, 0, 19);
    }

private:
    int m_descriptor;
    bool m_lowPriority;
};

constexpr int pollMs = 50;
constexpr int errorKept = 64 * 1024;

} // namespace

namespace Command {

CommandResult run(const QString& boardProgram, const QStringList& arguments, const CommandOptions& options)
{
    CommandResult result;
    InputProcess process(options.inputDescriptor, options.lowPriority);
    if (!options.workingDirectory.isEmpty())
        process.setWorkingDirectory(options.workingDirectory);
    process.setProcessChannelMode(options.mergeChannels ? QProcess::MergedChannels : QProcess::SeparateChannels);
    process.start(Platform::command(boardProgram), arguments, QIODevice::ReadWrite);
    if (!process.waitForStarted(-1)) {
        // The start error takes the place of the command's own complaint, so callers that report
        // standardError still have a text.
        result.standardError = process.errorString().toUtf8();
        return result;
    }
    result.started = true;
    // An input descriptor takes precedence: bytes in options.input are then not written.
    if (!options.input.isEmpty() && options.inputDescriptor < 0)
        process.write(options.input);
    // Without this a command that reads its input to the end would never finish.
    process.closeWriteChannel();
    const bool polled = options.keepGoing || options.onOutput;
    // A command watched for long may complain for long: its first words are enough.
    const auto keepError = [&](const QByteArray& bytes) {
        // With 65000 bytes kept and 1000 arriving, 536 are added to reach the 65536 limit; an
        // unpolled command keeps everything.
        if (!polled)
            result.standardError += bytes;
        else if (result.standardError.size() < errorKept)
            result.standardError += bytes.left(errorKept - result.standardError.size());
    };
    QElapsedTimer elapsed;
    elapsed.start();
    while (process.state() != QProcess::NotRunning) {
        // Clamped at 0 because a negative wait means no limit. With a limit of 120 ms and polling,
        // the first wait is 50 ms, and after 100 ms it is 20.
        int wait = options.timeoutMs < 0 ? -1 : int(qMax<qint64>(0, options.timeoutMs - elapsed.elapsed()));
        if (polled)
            wait = wait < 0 ? pollMs : qMin(wait, pollMs);
        const bool finished = process.waitForFinished(wait);
        if (options.onOutput && process.bytesAvailable() > 0)
            options.onOutput(process.readAllStandardOutput());
        if (polled)
            keepError(process.readAllStandardError());
        // waitForFinished() also returns false for a process that has already ended, so the state
        // is asked too.
        if (finished || process.state() == QProcess::NotRunning)
            break;
        // The time limit is tested first: once it has passed, the result is timedOut and keepGoing
        // is not asked again.
        if (options.timeoutMs >= 0 && elapsed.elapsed() >= options.timeoutMs)
            result.timedOut = true;
        else if (options.keepGoing && !options.keepGoing())
            result.stopped = true;
        else
            continue;
        process.kill();
        // Waiting after the kill collects the child, so that its exit status and remaining output
        // can be read below.
        process.waitForFinished(-1);
        break;
    }
    // A killed process also reports CrashExit, so an end brought about here is not counted as a
    // crash.
    result.crashed = process.exitStatus() == QProcess::CrashExit && !result.timedOut && !result.stopped;
    result.exitCode = process.exitCode();
    if (options.onOutput) {
        // Output that came after the last pass of the loop is still delivered.
        const QByteArray rest = process.readAllStandardOutput();
        if (!rest.isEmpty())
            options.onOutput(rest);
    } else {
        result.standardOutput = process.readAllStandardOutput();
    }
    keepError(process.readAllStandardError());
    return result;
}

namespace {

QStringList scriptArguments(const QString& script, const QStringList& parameters)
{
    // bash takes the first argument after the script as $0, so "drovane" fills that place and the
    // parameters begin at $1.
    return QStringList{QStringLiteral("-c"), QStringLiteral("set -o pipefail\n") + script, QStringLiteral("drovane")}
           + parameters;
}

} // namespace

CommandResult runScript(const QString& script, const QStringList& parameters, const CommandOptions& options)
{
    return run(QStringLiteral("/bin/bash"), scriptArguments(script, parameters), options);
}

} // namespace Command

namespace Command {

CommandResult runScriptWithProgress(const QString& script, const QStringList& parameters,
                                    const std::function<void(const QString&)>& onProgress, int drainMs)
{
    CommandResult result;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    bool outputEnded = false;
    // Set from inside the wait calls below, once the script and its children have closed their
    // output.
    QObject::connect(&process, &QProcess::readChannelFinished, [&outputEnded] { outputEnded = true; });
    process.start(Platform::command(QStringLiteral("/bin/bash")), scriptArguments(script, parameters));
    if (!process.waitForStarted(-1)) {
        result.standardError = process.errorString().toUtf8();
        return result;
    }
    result.started = true;
    process.closeWriteChannel();
    QByteArray lastReport;
    // The source has been read whole once pv reports 100 or the output closes.
    bool sourceDone = false;
    const auto handle = [&](const QByteArray& bytes) {
        const int zero = bytes.indexOf('\0');
        const QByteArray chunk = zero < 0 ? bytes : bytes.left(zero);
        // A percentage with its line break has 2 to 4 characters: "7" makes 2 and "100" makes 4.
        // Two reports in one read, such as 41 and 42, make 6 and go to the output instead.
        if (chunk.size() >= 2 && chunk.size() <= 4) {
            if (chunk.trimmed() == "100")
                sourceDone = true;
            if (chunk != lastReport) {
                onProgress(QString::fromUtf8(chunk).trimmed());
                lastReport = chunk;
            }
        } else if (result.standardOutput.size() < 65536) {
            // The size is tested before appending, so the last chunk is kept whole and may pass
            // 65536.
            result.standardOutput.append(chunk);
        }
    };
    while (process.state() != QProcess::NotRunning && !sourceDone && !outputEnded) {
        // The 250 ms limit lets the loop look at the process state again even when the script is
        // silent.
        if (process.waitForReadyRead(250))
            handle(process.readAll());
    }
    // The work itself has no time limit; once its source is read it gets drainMs to end.
    QElapsedTimer drain;
    drain.start();
    while (process.state() != QProcess::NotRunning) {
        // With drainMs 1000, 900 ms gone leave a wait of 100. With 0, a script still running here
        // is killed at once.
        const qint64 left = drainMs < 0 ? 250 : qMin<qint64>(250, drainMs - drain.elapsed());
        if (left <= 0) {
            result.timedOut = true;
            process.kill();
            process.waitForFinished(-1);
            break;
        }
        // After the output has closed, waitForReadyRead() would return without waiting and the
        // loop would spin, so the wait is for the end of the process.
        if (!outputEnded && process.waitForReadyRead(int(left)))
            handle(process.readAll());
        else
            process.waitForFinished(int(left));
    }
    if (process.bytesAvailable() > 0)
        handle(process.readAll());
    result.crashed = process.exitStatus() == QProcess::CrashExit && !result.timedOut;
    result.exitCode = process.exitCode();
    return result;
}

} // namespace Command
