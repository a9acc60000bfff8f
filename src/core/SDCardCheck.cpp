/*
 * Tests a card in two stages: an external mount check runs asynchronously, and only after its
 * normal exit with code 0 does testFile() write, reread and compare a small file. The first step
 * to fail ends the run with its own code.
 */
#include "core/SDCardCheck.h"

#include "core/platform/Platform.h"

#include <QFile>
#include <QProcess>

SDCardCheck::SDCardCheck(QString mountPoint, QObject* parent)
    : QObject(parent)
    , m_mountPoint(std::move(mountPoint))
    , m_process(new QProcess(this))
{
    connect(m_process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            [this](int exitCode, QProcess::ExitStatus status) {
                if (status != QProcess::NormalExit || exitCode != 0)
                    emit checkFailed(1);
                else
                    testFile();
            });
    // A test that cannot run cannot tell the card is there: still one answer.
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Other errors are left out because a crash also emits finished(), and the failure would
        // be reported twice.
        if (error == QProcess::FailedToStart)
            emit checkFailed(1);
    });
}

SDCardCheck::~SDCardCheck()
{
    // Disconnected first, since the kill can emit finished() during the wait and run the lambda on
    // an object being destroyed.
    m_process->disconnect(this);
    m_process->kill();
    m_process->waitForFinished(100);
    delete m_process;
}

void SDCardCheck::start()
{
    if (m_process->state() != QProcess::NotRunning)
        return;
    m_process->start(Platform::command(QStringLiteral("/bin/mountpoint")), {QStringLiteral("-q"), m_mountPoint});
}

void SDCardCheck::testFile()
{
    static const QByteArray content("abcd");
    QFile file(QStringLiteral("%1/.sdtest").arg(m_mountPoint));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        emit checkFailed(2);
        return;
    }
    file.write(content);
    file.close();
    if (!file.open(QIODevice::ReadOnly)) {
        emit checkFailed(3);
        return;
    }
    QByteArray read = file.readAll();
    file.close();
    // Compares only up to the first zero byte: "abcd" followed by zeros passes, while "ab", a zero
    // and "d" is cut to "ab" and fails.
    const int zero = read.indexOf('\0');
    if (zero >= 0)
        read.truncate(zero);
    if (read != content) {
        emit checkFailed(4);
        return;
    }
    file.remove();
    emit checkPassed();
}
