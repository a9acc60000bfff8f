#include "cookbook/CookbookUpdater.h"

#include "cookbook/Cookbook.h"
#include "cookbook/CookbookFiles.h"
#include "cookbook/CookbookManager.h"
#include "core/FileList.h"
#include "core/Filesystem.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

CookbookUpdater::CookbookUpdater(QString folder, CookbookManager& manager)
    : m_folder(std::move(folder))
    , m_manager(manager)
{
}

CookbookUpdater::~CookbookUpdater() = default;

bool CookbookUpdater::isUpdateAvailable()
{
    m_fileName.clear();
    FileList list(m_folder, {QStringLiteral("*.db")}, false);
    list.refresh();
    QList<QFileInfo> files = list.getFileList();
    if (files.isEmpty())
        return false;
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.lastModified() > b.lastModified();
    });
    m_fileName = files.first().fileName();
    return true;
}

bool CookbookUpdater::processUpdate()
{
    const QString name = m_fileName.simplified();
    if (!CookbookFiles::isBareName(name))
        return false;
    // The file is read under its own name; the simplified one names the
    // cookbook it becomes.
    const QString source = QStringLiteral("%1/%2").arg(m_folder, m_fileName);
    const bool applied = name.startsWith(QLatin1String("MERGE_")) ? merge(source) : replace(source, name);
    if (applied)
        QFile::remove(source);
    return applied;
}

bool CookbookUpdater::merge(const QString& source)
{
    // The state before the merge is kept; the current file itself stays
    // until the merged cookbook replaces it.
    const QString current = m_manager.getCurrentCookbookFilePath();
    QString backup;
    if (QFileInfo(current).isFile()) {
        backup = CookbookFiles::timestampedPath(
            QStringLiteral("%1/%2").arg(m_manager.getStorageDirectory(), m_manager.getCurrentCookbookName()));
        if (!CookbookFiles::copyAtomically(current, backup))
            return false;
    }

    Cookbook read;
    if (!CookbookFiles::readerWriterFor(source)->importCookbook(source, &read)) {
        // Nothing changed, so the backup holds nothing worth keeping.
        if (!backup.isEmpty())
            QFile::remove(backup);
        return false;
    }
    m_manager.getCurrentCookbook()->merge(&read, Cookbook::MergeReplaceDiffering);
    if (!CookbookFiles::writeAtomically(current, m_manager.getCurrentCookbook()))
        return false;
    // Read back, so that the merged file is also the manager's current file.
    return m_manager.loadCookbook(current);
}

bool CookbookUpdater::replace(const QString& source, const QString& name)
{
    // A file that does not read as a cookbook replaces nothing.
    if (!CookbookFiles::isIntact(source, name))
        return false;
    const QString target = QStringLiteral("%1/%2").arg(m_manager.getStorageDirectory(), name);
    if (QFileInfo(target).isFile() && !CookbookFiles::copyAtomically(target, CookbookFiles::timestampedPath(target)))
        return false;
    if (!CookbookFiles::copyAtomically(source, target))
        return false;

    if (name != m_manager.getCurrentCookbookName())
        return m_manager.selectCookbook(name);

    // The selected cookbook itself: its working copy is kept as a backup and
    // the updated file is brought into use in its place.
    const QString working = m_manager.getCurrentCookbookFilePath();
    if (QFileInfo(working).isFile() && !CookbookFiles::copyAtomically(working, CookbookFiles::timestampedPath(target)))
        return false;
    return CookbookFiles::copyAtomically(target, working) && m_manager.loadCookbook(working);
}
