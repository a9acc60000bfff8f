/*
 * Keeps one test's files in a temporary folder, which can also be the current directory until
 * destruction; the file calls take their paths from that folder.
 */
#include "TestWorkDir.h"

#include <QFile>
#include <QFileInfo>

TestWorkDir::TestWorkDir(bool enter)
{
    if (enter) {
        m_previous = QDir::currentPath();
        m_entered = QDir::setCurrent(m_dir.path());
    }
}

TestWorkDir::~TestWorkDir()
{
    // Step back out before m_dir, destroyed after this body, removes the folder, or the process
    // would stand in a deleted directory.
    if (m_entered)
        QDir::setCurrent(m_previous);
}

bool TestWorkDir::write(const QString& relativePath, const QByteArray& content) const
{
    const QString full = filePath(relativePath);
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(content) == content.size();
}

QByteArray TestWorkDir::read(const QString& relativePath) const
{
    QFile f(filePath(relativePath));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool TestWorkDir::exists(const QString& relativePath) const
{
    return QFileInfo::exists(filePath(relativePath));
}
