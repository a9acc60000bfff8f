/*
 * Translates board paths and commands through one table shared by the whole process. The table
 * fills itself from the environment on first use, and setters then change single entries. Every
 * public method takes the same mutex before it calls table(); new code must do so too.
 */
#include "core/platform/Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

struct PlatformTable
{
    QString root;
    QString commandDir;
    QHash<QString, QString> commands;

    PlatformTable() { loadEnvironment(); }

    void loadEnvironment()
    {
        root = QString::fromLocal8Bit(qgetenv("KAVREL_PLATFORM_ROOT"));
        commandDir = QString::fromLocal8Bit(qgetenv("KAVREL_PLATFORM_BIN"));
        commands.clear();
    }
};

// The table is written by tests and start-up only, but read from the
// background thread too, hence the mutex.
QMutex& tableMutex()
{
    static QMutex mutex;
    return mutex;
}

PlatformTable& table()
{
    static PlatformTable t;
    return t;
}

} // namespace

QString Platform::path(const QString& boardPath)
{
    QMutexLocker lock(&tableMutex());
    // This reference points into the shared table, so it is valid only while the lock is held.
    const QString& root = table().root;
    if (root.isEmpty() || !boardPath.startsWith(QLatin1Char('/')))
        return boardPath;
    // Root "/tmp/t" and "/sys/x" give "/tmp/t/sys/x"; cleanPath also removes the double slash left
    // by a root ending in one.
    return QDir::cleanPath(root + boardPath);
}

QString Platform::command(const QString& boardPath)
{
    QMutexLocker lock(&tableMutex());
    const PlatformTable& t = table();
    const auto it = t.commands.constFind(boardPath);
    if (it != t.commands.constEnd())
        return it.value();
    if (!t.commandDir.isEmpty()) {
        // Only the base name counts: "/usr/bin/aplay" with the folder "/tmp/bin" gives
        // "/tmp/bin/aplay", used only if it is executable.
        const QString standIn = QDir(t.commandDir).filePath(QFileInfo(boardPath).fileName());
        if (QFileInfo(standIn).isExecutable())
            return standIn;
    }
    return boardPath;
}

void Platform::setRoot(const QString& root)
{
    QMutexLocker lock(&tableMutex());
    table().root = root;
}

QString Platform::root()
{
    QMutexLocker lock(&tableMutex());
    return table().root;
}

void Platform::setCommandDir(const QString& dir)
{
    QMutexLocker lock(&tableMutex());
    table().commandDir = dir;
}

void Platform::setCommand(const QString& boardPath, const QString& replacement)
{
    QMutexLocker lock(&tableMutex());
    table().commands.insert(boardPath, replacement);
}

void Platform::reset()
{
    QMutexLocker lock(&tableMutex());
    table().loadEnvironment();
}
