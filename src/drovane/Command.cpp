#include "drovane/Command.h"

#include "core/platform/Platform.h"

#include <QElapsedTimer>
#include <QProcess>

QString CommandResult::text(const QByteArray& bytes)
{
    const int zero = bytes.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
}

namespace Command {

CommandResult run(const QString& boardProgram, const QStringList& arguments, const CommandOptions& options)
{
    CommandResult result;
    QProcess process;
    if (!options.workingDirectory.isEmpty())
        process.setWorkingDirectory(options.workingDirectory);
    process.setProcessChannelMode(options.mergeChannels ? QProcess::MergedChannels : QProcess::SeparateChannels);
    process.start(Platform::command(boardProgram), arguments, QIODevice::ReadWrite);
    if (!process.waitForStarted(-1)) {
        result.standardError = process.errorString().toUtf8();
        return result;
    }
    result.started = true;
    if (!options.input.isEmpty())
        process.write(options.input);
    process.closeWriteChannel();
    if (!process.waitForFinished(options.timeoutMs)) {
        if (process.state() != QProcess::NotRunning) {
            result.timedOut = true;
            process.kill();
            process.waitForFinished(-1);
        }
    }
    result.crashed = process.exitStatus() == QProcess::CrashExit && !result.timedOut;
    result.exitCode = process.exitCode();
    result.standardOutput = process.readAllStandardOutput();
    result.standardError = process.readAllStandardError();
    return result;
}

namespace {

QStringList scriptArguments(const QString& script, const QStringList& parameters)
{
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
        if (chunk.size() >= 2 && chunk.size() <= 4) {
            if (chunk.trimmed() == "100")
                sourceDone = true;
            if (chunk != lastReport) {
                onProgress(QString::fromUtf8(chunk).trimmed());
                lastReport = chunk;
            }
        } else if (result.standardOutput.size() < 65536) {
            result.standardOutput.append(chunk);
        }
    };
    while (process.state() != QProcess::NotRunning && !sourceDone && !outputEnded) {
        if (process.waitForReadyRead(250))
            handle(process.readAll());
    }
    // The work itself has no time limit; once its source is read it gets drainMs to end.
    QElapsedTimer drain;
    drain.start();
    while (process.state() != QProcess::NotRunning) {
        const qint64 left = drainMs < 0 ? 250 : qMin<qint64>(250, drainMs - drain.elapsed());
        if (left <= 0) {
            result.timedOut = true;
            process.kill();
            process.waitForFinished(-1);
            break;
        }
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
