#include "cookbook/CookbookUpdater.h"

#include "cookbook/Cookbook.h"
#include "cookbook/CookbookFiles.h"
#include "cookbook/CookbookManager.h"
#include "cookbook/CookbookSnapshot.h"
#include "cookbook/SQLiteCookbookImportExport.h"
#include "core/FileList.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace {

const QString mergePrefix = QStringLiteral("MERGE_");

void setAside(const QString& source, const char* why)
{
    std::fprintf(stderr, "cookbook update %s %s: moved to the folder \"failed\"\n", qPrintable(source), why);
    if (!CookbookFiles::moveAside(source))
        std::fprintf(stderr, "cookbook update %s: cannot be moved aside\n", qPrintable(source));
}

} // namespace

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
    m_storageFolder = m_manager.getStorageDirectory();
    m_currentName = m_manager.getCurrentCookbookName();
    m_currentFile = m_manager.getCurrentCookbookFilePath();
    if (isMerge())
        m_current = CookbookSnapshot::take(*m_manager.getCurrentCookbook(), {});
    return true;
}

bool CookbookUpdater::isMerge() const
{
    return m_fileName.simplified().startsWith(mergePrefix);
}

QString CookbookUpdater::getCookbookName() const
{
    return m_fileName.simplified();
}

bool CookbookUpdater::processUpdate()
{
    // The file is read under its own name; the simplified one names the
    // cookbook it becomes.
    const QString source = QStringLiteral("%1/%2").arg(m_folder, m_fileName);
    const QString name = getCookbookName();
    if (!CookbookFiles::isBareName(name)) {
        setAside(source, "has a name no cookbook can have");
        return false;
    }
    const bool applied = isMerge() ? merge(source) : replace(source, name);
    if (applied)
        QFile::remove(source);
    return applied;
}

bool CookbookUpdater::merge(const QString& source)
{
    auto read = QSharedPointer<Cookbook>::create();
    if (!m_current || !CookbookFiles::readerWriterFor(source)->importCookbook(source, read.data())) {
        setAside(source, "is no cookbook");
        return false;
    }
    // Merged aside and checked before it replaces the current file: what
    // cannot be written (steps without algorithm, say) never becomes the
    // current cookbook, and the update is not tried again.
    Cookbook merged;
    m_current->copyTo(merged);
    merged.merge(read.data(), Cookbook::MergeReplaceDiffering);
    if (!SQLiteCookbookImportExport::canStore(merged)) {
        setAside(source, "gives a cookbook that cannot be stored");
        return false;
    }

    // The state before the merge is kept; the current file itself stays
    // until the merged cookbook replaces it.
    QString backup;
    if (QFileInfo(m_currentFile).isFile()) {
        backup = CookbookFiles::timestampedPath(QStringLiteral("%1/%2").arg(m_storageFolder, m_currentName));
        if (!CookbookFiles::copyAtomically(m_currentFile, backup))
            return false;
    }
    if (!CookbookFiles::writeAtomically(m_currentFile, &merged)) {
        // Tried again at the next start; this backup would only pile up.
        if (!backup.isEmpty())
            QFile::remove(backup);
        return false;
    }
    m_read = read;
    return true;
}

bool CookbookUpdater::replace(const QString& source, const QString& name)
{
    // A file that does not read as a cookbook replaces nothing.
    if (!CookbookFiles::isIntact(source, name)) {
        setAside(source, "is no cookbook");
        return false;
    }
    const QString target = QStringLiteral("%1/%2").arg(m_storageFolder, name);
    QString backup;
    if (QFileInfo(target).isFile()) {
        backup = CookbookFiles::timestampedPath(target);
        if (!CookbookFiles::copyAtomically(target, backup))
            return false;
    }
    if (!CookbookFiles::copyAtomically(source, target)) {
        if (!backup.isEmpty())
            QFile::remove(backup);
        return false;
    }
    return true;
}
