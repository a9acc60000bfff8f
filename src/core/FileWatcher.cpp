/*
 * Passes QFileSystemWatcher's file signals on as fileChanged and drops its folder signals.
 * addDirectory lists the files at the moment it is called, so a file created later in a watched
 * folder is not picked up by itself.
 */
#include "core/FileWatcher.h"

#include <QDir>
#include <QFileSystemWatcher>

FileWatcher::FileWatcher(QObject* parent)
    : QObject(parent)
    , m_watcher(new QFileSystemWatcher(this))
{
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &FileWatcher::handleDirectoryChange);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &FileWatcher::handleFileChange);
}

void FileWatcher::addFile(const QString& path)
{
    m_watcher->addPath(path);
}

void FileWatcher::addDirectory(const QString& path)
{
    const QDir dir(path);
    if (!dir.exists())
        return;
    m_watcher->addPath(path);
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& file : files)
        m_watcher->addPath(file.absoluteFilePath());
    // Linked folders are not entered (a link to itself would never end).
    const QFileInfoList folders = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    // Every level repeats the existence test above, so a subfolder that vanishes between the
    // listing and its turn is skipped.
    for (const QFileInfo& folder : folders)
        addDirectory(folder.absoluteFilePath());
}

void FileWatcher::handleDirectoryChange(QString)
{
    // Changes of a folder itself are of no interest.
}

void FileWatcher::handleFileChange(QString name)
{
    emit fileChanged(name);
}
