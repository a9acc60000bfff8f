#include "CommandRecorder.h"

#include "core/platform/Platform.h"

#include <QFile>
#include <QFileInfo>

namespace {

QString standInScript()
{
    // With the variable unset the path starts at /tests, and the constructor's check for an
    // executable script then decides validity.
    const QString source = QString::fromLocal8Bit(qgetenv("KAVREL_SOURCE_DIR"));
    return source + QStringLiteral("/tests/support/standins/record-command");
}

bool writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

} // namespace

CommandRecorder::CommandRecorder(const QStringList& boardCommands)
{
    const QString script = standInScript();
    m_valid = m_dir.isValid() && QFileInfo(script).isExecutable();
    for (const QString& command : boardCommands) {
        const QString name = QFileInfo(command).fileName();
        const QString link = m_dir.filePath(name);
        // The link comes first in the condition so that it is still made after an earlier failure.
        // Two commands with the same file name, such as /bin/date and /usr/bin/date, make the
        // second link fail and the recorder invalid.
        m_valid = QFile::link(script, link) && m_valid;
        m_names << name;
        Platform::setCommand(command, link);
        if (name == QLatin1String("aplay"))
            setRunTime(name, PlayerPassMs);
    }
}

QStringList CommandRecorder::panelCommands()
{
    return {QStringLiteral("/usr/bin/aplay"), QStringLiteral("/usr/bin/amixer"), QStringLiteral("/bin/mountpoint"),
        QStringLiteral("/usr/bin/gst-launch-0.10"), QStringLiteral("/usr/bin/killall"), QStringLiteral("/bin/date"),
        QStringLiteral("/sbin/hwclock"), QStringLiteral("/bin/systemctl"), QStringLiteral("/sbin/route")};
}

CommandRecorder::~CommandRecorder()
{
    // Hold files of the constructor's commands are removed before Platform drops its replacements.
    for (const QString& name : qAsConst(m_names))
        QFile::remove(m_dir.filePath(name + QStringLiteral(".hold")));
    Platform::reset();
}

QList<CommandRecorder::Call> CommandRecorder::calls(const QString& logName) const
{
    QList<Call> result;
    QFile file(m_dir.filePath(logName + QStringLiteral(".calls")));
    // No log file reads the same as no calls.
    if (!file.open(QIODevice::ReadOnly))
        return result;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.isEmpty())
            continue;
        // A line "412<tab>-q<tab>a.wav" gives pid 412 and the arguments -q and a.wav. The empty
        // piece after the last newline was skipped above.
        QStringList fields = QString::fromUtf8(line).split(QLatin1Char('\t'));
        Call call;
        call.pid = fields.takeFirst().toLongLong();
        call.arguments = fields;
        result << call;
    }
    return result;
}

QStringList CommandRecorder::callLines(const QString& logName) const
{
    QStringList lines;
    // Joining loses the borders between arguments: one argument "a b" looks like two, so use
    // calls() where that matters.
    for (const Call& call : calls(logName))
        lines << call.arguments.join(QLatin1Char(' '));
    return lines;
}

void CommandRecorder::setHold(const QString& command, bool hold)
{
    const QString path = m_dir.filePath(command + QStringLiteral(".hold"));
    // The file is empty; its presence alone carries the setting.
    if (hold)
        writeText(path, QByteArray());
    else
        QFile::remove(path);
}

void CommandRecorder::setRunTime(const QString& command, int milliseconds)
{
    const QString path = m_dir.filePath(command + QStringLiteral(".runs"));
    if (milliseconds > 0)
        writeText(path, QByteArray::number(milliseconds / 1000.0, 'f', 3));
    else
        QFile::remove(path);
}

void CommandRecorder::setExitCode(const QString& command, int code)
{
    writeText(m_dir.filePath(command + QStringLiteral(".exit")), QByteArray::number(code));
}

void CommandRecorder::setOutput(const QString& command, const QByteArray& output)
{
    writeText(m_dir.filePath(command + QStringLiteral(".out")), output);
}

void CommandRecorder::shareLog(const QString& command, const QString& logName)
{
    // The suffix is added here and again in calls(), so both take the bare name: after
    // shareLog("date", "clock"), read calls("clock").
    writeText(m_dir.filePath(command + QStringLiteral(".log")), logName.toUtf8() + QByteArrayLiteral(".calls"));
}
