#include "core/Filesystem.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString fromPath(const char* path)
{
    return path ? QString::fromUtf8(path) : QString();
}

int syncDescriptorOf(const QByteArray& path, int flags)
{
    const int fd = ::open(path.constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return -1;
    int result;
    do {
        result = ::fsync(fd);
    } while (result != 0 && errno == EINTR);
    ::close(fd);
    return result;
}

} // namespace

void Filesystem::sync()
{
    ::sync();
}

int Filesystem::sync(int fd)
{
    return ::fsync(fd) == 0 ? 0 : -1;
}

int64_t Filesystem::getModificationTime(const char* path)
{
    struct stat st;
    if (!path || ::stat(path, &st) != 0)
        return 0;
    return static_cast<int64_t>(st.st_mtime);
}

bool Filesystem::createFolderIfNotExists(const char* path)
{
    // Read as UTF-8 like every other path here, so that a folder made here is
    // the one isFolder() and deleteFolder() find.
    const QString folder = fromPath(path);
    if (folder.isEmpty())
        return false;
    return QDir().mkpath(folder);
}

bool Filesystem::deleteFolder(const char* path)
{
    const QString folder = fromPath(path);
    if (folder.isEmpty())
        return false;
    return QDir(folder).removeRecursively();
}

bool Filesystem::isFolder(const char* path)
{
    struct stat st;
    return path && ::stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

bool Filesystem::isFile(const char* path)
{
    struct stat st;
    return path && ::stat(path, &st) == 0;
}

bool Filesystem::rename(const char* from, const char* to)
{
    if (!from || !to || !*from || !*to)
        return false;
    const QString source = fromPath(from);
    const QString target = fromPath(to);

    struct stat st;
    if (::stat(from, &st) != 0)
        return false; // nothing to move: the target stays as it is
    const bool isDir = S_ISDIR(st.st_mode);

    // The source's data must be on the disk before its new name is.
    if (!isDir)
        syncFile(source);
    if (::rename(from, to) == 0) {
        syncParentFolder(target);
        if (QFileInfo(source).absolutePath() != QFileInfo(target).absolutePath())
            syncParentFolder(source);
        return true;
    }
    if (errno != EXDEV || isDir)
        return false;

    // Another file system: copy beside the target, then swap it in.
    const QString tmp = target + QStringLiteral(".tmp");
    QFile::remove(tmp);
    if (!QFile::copy(source, tmp)) {
        QFile::remove(tmp);
        return false;
    }
    if (!syncFile(tmp) || ::rename(QFile::encodeName(tmp).constData(), to) != 0) {
        QFile::remove(tmp);
        return false;
    }
    syncParentFolder(target);
    QFile::remove(source);
    return true;
}

bool Filesystem::makeLink(const char* target, const char* link)
{
    return target && link && ::symlink(target, link) == 0;
}

bool Filesystem::deleteFile(const char* path)
{
    return path && ::unlink(path) == 0;
}

bool Filesystem::deleteAllFilesInFolder(const char* folder)
{
    const QString dirPath = fromPath(folder);
    if (dirPath.isEmpty())
        return true;
    const QDir dir(dirPath);
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& file : files) {
        if (!deleteFile(file.absoluteFilePath().toUtf8().constData()))
            return false;
    }
    return true;
}

void Filesystem::deleteFileTypeInFolder(const char* folder, const char* suffix)
{
    const QString dirPath = fromPath(folder);
    const QString ending = fromPath(suffix);
    if (dirPath.isEmpty())
        return;
    // Without QDir::Hidden the iterator neither returns nor enters hidden
    // entries; symbolic links to folders are not followed.
    QDirIterator it(dirPath, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString absolute = info.absoluteFilePath();
        if (absolute.endsWith(ending, Qt::CaseInsensitive) && (!info.isDir() || info.isSymLink()))
            deleteFile(absolute.toUtf8().constData());
    }
}

void Filesystem::lock()
{
    std::fputs("sync() not implemented on this platform!\n", stderr);
}

void Filesystem::unlock()
{
    std::fputs("sync() not implemented on this platform!\n", stderr);
}

bool Filesystem::syncFile(const QString& path)
{
    return syncDescriptorOf(QFile::encodeName(path), O_RDONLY) == 0;
}

bool Filesystem::syncParentFolder(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    return syncDescriptorOf(QFile::encodeName(folder), O_RDONLY | O_DIRECTORY) == 0;
}

int Filesystem::openRegularFile(const QString& path)
{
    // Non-blocking, so that opening a FIFO returns at once rather than wait
    // for a writer; it is refused below like any file that is not regular.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}
