#pragma once

// Runs an external command without copying this program's memory (posix_spawn,
// not fork): for commands a large program runs often. Output is discarded.

#include <QObject>
#include <QStringList>

#include <sys/types.h>

class QSocketNotifier;
class QTimer;

class SpawnedCommand : public QObject
{
    Q_OBJECT
public:
    explicit SpawnedCommand(QObject* parent = nullptr);
    // Kills a command still running and waits for it briefly.
    ~SpawnedCommand() override;

    // False when it is still running or could not be started.
    bool start(const QString& program, const QStringList& arguments);
    bool isRunning() const { return m_pid > 0; }

signals:
    // normalExit is false when the command was ended by a signal.
    void finished(int exitCode, bool normalExit);

private:
    void reap();
    void release();

    pid_t m_pid = -1;
    int m_pidFd = -1;
    QSocketNotifier* m_exitNotifier = nullptr;
    QTimer* m_reapTimer = nullptr;
};
