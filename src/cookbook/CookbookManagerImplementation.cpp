#include "cookbook/CookbookManagerImplementation.h"

#include "cookbook/Cookbook.h"
#include "cookbook/CookbookFiles.h"
#include "cookbook/CookbookImageManager.h"
#include "cookbook/CookbookUpdater.h"
#include "core/AsyncReturnTask.h"
#include "core/AsyncTask.h"
#include "core/Filesystem.h"
#include "core/SettingsInterface.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSemaphore>
#include <QSharedPointer>
#include <QThread>

#include <cstdio>
#include <exception>

const QString CookbookManagerImplementation::settingsGroup = QStringLiteral("cookbook");
const QString CookbookManagerImplementation::settingsName = QStringLiteral("cookbook");
const QString CookbookManagerImplementation::defaultCookbook = QStringLiteral("cookbook.db");
const QString CookbookManagerImplementation::updateFolder = QStringLiteral("updates/cookbook");

namespace {

// A save of the largest cookbook takes well under this; the bound only keeps
// a stuck background thread from freezing the screens for good.
const int saveWaitMs = 20000;

QString join(const QString& folder, const QString& name)
{
    return QStringLiteral("%1/%2").arg(folder, name);
}

} // namespace

CookbookManagerImplementation::CookbookManagerImplementation(QObject* parent)
    : CookbookManager(parent)
    , m_workingFolder(QStringLiteral("cookbook"))
    , m_storageFolder(QStringLiteral("cookbooks"))
    , m_cookbook(new Cookbook)
{
    Filesystem::createFolderIfNotExists(QStringLiteral("cookbook"));
    Filesystem::createFolderIfNotExists(QStringLiteral("cookbooks"));
    Filesystem::createFolderIfNotExists(QStringLiteral("updates"));
    Filesystem::createFolderIfNotExists(updateFolder);
}

CookbookManagerImplementation::~CookbookManagerImplementation()
{
    m_cookbook->clear();
    delete m_cookbook;
}

void CookbookManagerImplementation::init()
{
    QString name;
    if (SettingsInterface* settings = getSettings()) {
        const Setting& setting = settings->get(settingsGroup, settingsName);
        if (setting.isValid())
            name = setting.toString();
    }
    // The setting may come from an update: it names a file only when bare.
    name = name.simplified();
    if (CookbookFiles::isBareName(name)) {
        const QString path = join(m_workingFolder, name);
        if (CookbookFiles::recoverTemporary(path)) {
            m_selectedName = name;
            if (!loadCookbook(path)) {
                // An unreadable working copy is kept aside, never saved over;
                // the stored copy of the cookbook takes its place.
                Filesystem::rename(path, CookbookFiles::timestampedPath(join(m_storageFolder, QFileInfo(path).fileName())));
                m_selectedName.clear();
                select(name, false);
            }
        } else {
            select(name, false);
        }
    } else {
        storeName(defaultCookbook);
        select(defaultCookbook, false);
    }

    // The update may replace a file that a save started above still writes.
    waitForSaves();
    CookbookUpdater updater(updateFolder, *this);
    if (updater.isUpdateAvailable() && updater.processUpdate()) {
        emit cookbookUpdated();
        emit cookbookChanged();
    }
}

void CookbookManagerImplementation::setWorkingDirectory(const QString& folder)
{
    m_workingFolder = folder;
}

void CookbookManagerImplementation::setStorageDirectory(const QString& folder)
{
    m_storageFolder = folder;
}

QString CookbookManagerImplementation::getWorkingDirectory() const
{
    return m_workingFolder;
}

QString CookbookManagerImplementation::getStorageDirectory() const
{
    return m_storageFolder;
}

bool CookbookManagerImplementation::createNewCookbook(const QString& name)
{
    QString n = name.simplified();
    if (!n.endsWith(QLatin1String(".db")))
        n += QLatin1String(".db");
    if (!CookbookFiles::isBareName(n))
        return false;
    waitForSaves();
    const QString stored = join(m_storageFolder, n);
    // An existing cookbook is never emptied by creating one of its name.
    if (CookbookFiles::recoverTemporary(stored) || QFileInfo::exists(join(m_workingFolder, n)))
        return false;
    Cookbook empty;
    if (!CookbookFiles::writeAtomically(stored, &empty))
        return false;
    return select(n, true);
}

bool CookbookManagerImplementation::selectCookbook(const QString& name)
{
    return select(name, false);
}

bool CookbookManagerImplementation::select(const QString& name, bool force)
{
    const QString n = name.simplified();
    if (!CookbookFiles::isBareName(n))
        return false;
    if (!force && n == m_selectedName)
        return true;
    waitForSaves();

    const QString stored = join(m_storageFolder, n);
    const QString working = join(m_workingFolder, n);

    if (!CookbookFiles::recoverTemporary(stored)) {
        // Nothing stored under that name yet: the current cookbook is stored
        // under it; the current cookbook, its file and the setting stay.
        m_selectedName = n;
        CookbookImageManager::get().getDefaultGroupImage();
        CookbookImageManager::get().getDefaultRecipeImage();
        saveCookbook(stored);
        emit cookbookUpdated();
        emit cookbookChanged();
        return true;
    }

    // Copied and read completely before anything is moved, so a failure
    // leaves every file and the cookbook in memory as they were.
    const QString incoming = working + QStringLiteral(".tmp");
    QFile::remove(incoming);
    Cookbook loaded;
    if (!QFile::copy(stored, incoming) || !Filesystem::syncFile(incoming)
        || !CookbookFiles::readerWriterFor(working)->importCookbook(incoming, &loaded)) {
        QFile::remove(incoming);
        return false;
    }
    // A working copy of that name left behind is kept as a backup.
    if (QFileInfo::exists(working) && !Filesystem::rename(working, CookbookFiles::timestampedPath(stored))) {
        QFile::remove(incoming);
        return false;
    }
    if (!Filesystem::rename(incoming, working)) {
        QFile::remove(incoming);
        return false;
    }
    // The previous working copy goes back to the storage folder.
    if (!m_currentFile.isEmpty() && m_currentFile != working && isInWorkingFolder(m_currentFile)
        && QFileInfo(m_currentFile).isFile())
        Filesystem::rename(m_currentFile, join(m_storageFolder, QFileInfo(m_currentFile).fileName()));

    m_cookbook->swap(loaded);
    m_cookbook->setName(working);
    m_currentFile = working;
    m_selectedName = n;
    storeName(QFileInfo(m_currentFile).fileName());
    emit cookbookChanged();
    emit cookbookUpdated();
    emit cookbookChanged();
    return true;
}

bool CookbookManagerImplementation::deleteCookbook(const QString& name)
{
    const QString n = name.simplified();
    if (!CookbookFiles::isBareName(n))
        return false;
    waitForSaves();
    for (const QString& path : {join(m_storageFolder, n), join(m_workingFolder, n)}) {
        QFile::remove(path);
        // A left-over would otherwise bring the cookbook back.
        QFile::remove(path + QStringLiteral(".tmp"));
    }
    const bool current = n == m_selectedName || (!m_currentFile.isEmpty() && QFileInfo(m_currentFile).fileName() == n);
    if (!current)
        return true;

    // The deleted recipes must not come back with the next save.
    m_cookbook->clear();
    m_cookbook->setName(QString());
    m_currentFile.clear();
    m_selectedName.clear();
    const QString fallback = join(m_storageFolder, defaultCookbook);
    Cookbook empty;
    if ((CookbookFiles::recoverTemporary(fallback) || CookbookFiles::writeAtomically(fallback, &empty))
        && select(defaultCookbook, true))
        return true;
    // Saves go to the default working file from now on.
    m_selectedName = defaultCookbook;
    storeName(defaultCookbook);
    emit cookbookUpdated();
    emit cookbookChanged();
    return false;
}

bool CookbookManagerImplementation::loadCookbook(const QString& path)
{
    CookbookFiles::recoverTemporary(path);
    // Read aside: a failed read must not leave a cleared or partial cookbook
    // that the next save would write over a good file.
    Cookbook loaded;
    if (!CookbookFiles::readerWriterFor(path)->importCookbook(path, &loaded))
        return false;
    m_cookbook->swap(loaded);
    m_cookbook->setName(path);
    emit cookbookChanged();
    m_currentFile = path;
    return true;
}

void CookbookManagerImplementation::saveCookbook(const QString& path)
{
    QString target = path.isEmpty() ? m_currentFile : path;
    if (target.isEmpty()) {
        // Nothing loaded yet: the cookbook the setting names is written to
        // the working folder and lives there from now on.
        target = getCurrentCookbookFilePath();
        m_currentFile = target;
        m_cookbook->setName(target);
    }

    QThread* thread = getBackgroundThread();
    if (!thread || !thread->isRunning()) {
        emit cookbookSaveFailed(target);
        return;
    }
    // The only work on this thread: the background task gets its own copy
    // (pictures shared, read only) and never touches the current cookbook.
    QSharedPointer<Cookbook> copy = QSharedPointer<Cookbook>::create(*m_cookbook);
    auto* task = new AsyncReturnTask([copy, target] { return CookbookFiles::writeAtomically(target, copy.data()); });
    connect(task, &AsyncReturnTask::finished, this, [this, target] {
        --m_pendingSaves;
        emit cookbookSaved(target);
    });
    connect(task, &AsyncReturnTask::failed, this, [this, target] {
        --m_pendingSaves;
        emit cookbookSaveFailed(target);
    });
    ++m_pendingSaves;
    task->start(thread);
}

bool CookbookManagerImplementation::mergeCookbook(const QString& path)
{
    Cookbook read;
    if (!CookbookFiles::readerWriterFor(path)->importCookbook(path, &read))
        return false;
    m_cookbook->merge(&read, Cookbook::MergeReplaceDiffering);
    asyncSave();
    emit cookbookChanged();
    return true;
}

void CookbookManagerImplementation::asyncSave()
{
    saveCookbook(m_cookbook->getName());
    emit cookbookChanged();
}

void CookbookManagerImplementation::clearCookbook()
{
    m_cookbook->clear();
    emit cookbookChanged();
}

Cookbook* CookbookManagerImplementation::getCurrentCookbook() const
{
    return m_cookbook;
}

QString CookbookManagerImplementation::getCurrentCookbookName() const
{
    SettingsInterface* settings = getSettings();
    return settings ? settings->get(settingsGroup, settingsName).toString() : m_selectedName;
}

QString CookbookManagerImplementation::getCurrentCookbookFilePath() const
{
    return join(getWorkingDirectory(), getCurrentCookbookName());
}

bool CookbookManagerImplementation::containsUserGroups() const
{
    return m_cookbook->getAllProductGroups().size() > 1;
}

bool CookbookManagerImplementation::isFavoritesEmpty() const
{
    ProductGroup* favorites = m_cookbook->getFavoritesGroup();
    return !favorites || favorites->getAllEntries().isEmpty();
}

QString CookbookManagerImplementation::getFavoritesId() const
{
    return Cookbook::favoritesID;
}

void CookbookManagerImplementation::waitForSaves()
{
    if (m_pendingSaves <= 0)
        return;
    QThread* thread = getBackgroundThread();
    if (!thread || !thread->isRunning() || thread == QThread::currentThread())
        return;
    // Tasks run one after another: this one runs when the saves are done.
    auto done = QSharedPointer<QSemaphore>::create();
    auto* task = new AsyncTask([done] { done->release(); });
    task->start(thread);
    if (!done->tryAcquire(1, saveWaitMs))
        fprintf(stderr, "cookbook: saves still running after %d ms\n", saveWaitMs);
}

bool CookbookManagerImplementation::isInWorkingFolder(const QString& path) const
{
    return QDir::cleanPath(QFileInfo(path).absolutePath()) == QDir::cleanPath(QFileInfo(m_workingFolder).absoluteFilePath());
}

void CookbookManagerImplementation::storeName(const QString& fileName)
{
    SettingsInterface* settings = getSettings();
    if (!settings)
        return;
    try {
        settings->get(settingsGroup, settingsName).setValue(fileName);
        settings->save();
    } catch (const std::exception&) {
        // The store keeps its previous value; the selection stands.
    }
}
