/*
 * Launches the test executable a second time as a child process and talks to it through pipes, one
 * line out and one line back. start() builds the child's environment and launches it, ask()
 * carries out a single exchange, status() picks a value out of such an answer, and kill() ends the
 * child.
 */
#include "DrivenProgram.h"

#include "StateWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>

DrivenProgram::DrivenProgram(const QString& folder)
    : m_folder(folder)
    , m_commands(CommandRecorder::panelCommands())
{
}

DrivenProgram::~DrivenProgram()
{
    kill();
}

bool DrivenProgram::start(const QProcessEnvironment& variables, const QStringList& arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    env.insert(QStringLiteral("KAVREL_PLATFORM_ROOT"), m_folder + QStringLiteral("/root"));
    env.insert(QStringLiteral("KAVREL_PLATFORM_BIN"), m_commands.path());
    // Inserted last, so a caller's value wins over the defaults set above.
    env.insert(variables);
    m_process.setProcessEnvironment(env);
    m_process.setWorkingDirectory(m_folder);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QCoreApplication::applicationFilePath(), arguments);
    return m_process.waitForStarted(StateWaitMs);
}

void DrivenProgram::kill()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    m_process.waitForFinished(StateWaitMs);
}

QString DrivenProgram::ask(const QString& command)
{
    m_process.write(command.toUtf8() + '\n');
    const QString word = command.section(QLatin1Char(' '), 0, 0);
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < StateWaitMs && m_process.state() == QProcess::Running) {
        while (m_process.canReadLine()) {
            const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
            // Lines that do not start with the command's word are read and dropped, so other
            // output cannot pass for the answer.
            if (line.startsWith(word))
                return line;
        }
        m_process.waitForReadyRead(100);
    }
    return QString();
}

QString DrivenProgram::status(const QString& key, const QString& restKey)
{
    const QString line = ask(QStringLiteral("status"));
    // The blank before and the "=" after keep a key from matching inside a longer one. In "status
    // a=1 b=2" the key "b" is found at 10, and its value starts at 10 + 1 + 2 = 13.
    const int at = line.indexOf(QLatin1Char(' ') + key + QLatin1Char('='));
    if (at < 0)
        return QStringLiteral("<no status>");
    const int from = at + key.size() + 2;
    if (key == restKey)
        return line.mid(from);
    const int to = line.indexOf(QLatin1Char(' '), from);
    return line.mid(from, to < 0 ? -1 : to - from);
}
