#pragma once

// A temporary working folder for one test; optionally made the current
// directory for its lifetime (many parts of the program use relative paths).

#include <QDir>
#include <QString>
#include <QTemporaryDir>

class TestWorkDir
{
public:
    explicit TestWorkDir(bool enter = true);
    ~TestWorkDir();

    TestWorkDir(const TestWorkDir&) = delete;
    TestWorkDir& operator=(const TestWorkDir&) = delete;

    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    // Writes a file below the folder, creating parent folders.
    bool write(const QString& relativePath, const QByteArray& content) const;
    QByteArray read(const QString& relativePath) const;
    bool exists(const QString& relativePath) const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
    bool m_entered = false;
};
