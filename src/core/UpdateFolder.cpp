/*
 * Looks at, reads and empties one folder without following links. Queries and removal test for a
 * link first, because QFileInfo's isDir() and isFile() answer for a link's target. Nothing is
 * cached, so each call sees the disk as it is then.
 */
#include "core/UpdateFolder.h"

#include "core/SettingsFromFilesystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

UpdateFolder::UpdateFolder(QString path)
    : m_path(QDir::cleanPath(std::move(path)))
{
}

bool UpdateFolder::isLink() const
{
    // Below the working folder every folder on the way counts: "upd" as a
    // link moves "upd/reg" too.
    if (QDir::isAbsolutePath(m_path))
        return QFileInfo(m_path).isSymLink();
    // "upd/reg" is tested first, then "upd"; with no slash left the loop ends.
    QString at = m_path;
    while (!at.isEmpty() && at != QLatin1String(".")) {
        if (QFileInfo(at).isSymLink())
            return true;
        const int slash = at.lastIndexOf(QLatin1Char('/'));
        if (slash < 0)
            break;
        at = at.left(slash);
    }
    return false;
}

bool UpdateFolder::exists() const
{
    return !isLink() && QFileInfo(m_path).isDir();
}

QFileInfoList UpdateFolder::entries() const
{
    // Hidden and system entries, broken links among them, are listed too, so a folder holding only
    // these does not count as empty.
    return QDir(m_path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

bool UpdateFolder::hasUpdate() const
{
    if (!exists())
        return false;
    const QFileInfoList all = entries();
    for (const QFileInfo& entry : all) {
        if (!entry.isSymLink() && entry.isFile())
            return true;
    }
    return all.isEmpty();
}

std::unique_ptr<SettingsFromFilesystem> UpdateFolder::read() const
{
    // Without a real folder the caller gets an unloaded store, not null.
    auto store = std::make_unique<SettingsFromFilesystem>();
    if (!exists())
        return store;
    store->setSettingsFolder(m_path);
    // Has to be set before load(), which does the reading.
    store->setFollowLinks(false);
    store->load();
    return store;
}

bool UpdateFolder::remove() const
{
    if (isLink()) {
        std::fprintf(stderr, "update folder %s is a link: left alone\n", qPrintable(m_path));
        return false;
    }
    // Nothing there counts as removed.
    if (!QFileInfo(m_path).isDir())
        return true;
    bool ok = true;
    const QFileInfoList all = entries();
    for (const QFileInfo& entry : all) {
        if (entry.isSymLink() || !entry.isFile()) {
            std::fprintf(stderr, "update folder %s: %s is not one of its files, left alone\n", qPrintable(m_path),
                         qPrintable(entry.fileName()));
            continue;
        }
        // A failure does not stop the loop; the other files still go.
        if (!QFile::remove(entry.filePath()))
            ok = false;
    }
    if (ok)
        QDir().rmdir(m_path); // only when nothing else is left
    return ok;
}
