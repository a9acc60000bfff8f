#include "cookbook/CookbookManagerImplementation.h"

#include "cookbook/Cookbook.h"
#include "cookbook/CookbookFiles.h"
#include "cookbook/CookbookImageManager.h"
#include "cookbook/CookbookSnapshot.h"
#include "cookbook/CookbookUpdater.h"
#include "cookbook/ProductGroup.h"
#include "cookbook/SQLiteCookbookImportExport.h"
#include "core/AsyncTask.h"
#include "core/Filesystem.h"
#include "core/SettingsInterface.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <cstdio>
#include <exception>
#include <utility>

const QString CookbookManagerImplementation::settingsGroup = QStringLiteral("cookbook");
const QString CookbookManagerImplementation::settingsName = QStringLiteral("cookbook");
const QString CookbookManagerImplementation::defaultCookbook = QStringLiteral("cookbook.db");
const QString CookbookManagerImplementation::updateFolder = QStringLiteral("updates/cookbook");

// The snapshot is handed over under the lock: the background thread takes
// it when it starts writing, this thread replaces it until then.
struct CookbookManagerImplementation::WaitingSave
{
    QMutex mutex;
    QSharedPointer<const CookbookSnapshot> snapshot;
    bool started = false;
    // The saves asked that this one answers; this thread only.
    int asked = 0;
};

namespace {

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
        enqueue(Select, name, false, [this, name](const Done& done) { startLoad(name, done); });
    } else {
        storeName(defaultCookbook);
        enqueue(Select, defaultCookbook, false,
                [this](const Done& done) { startSelect(defaultCookbook, false, done); });
    }
    // Reported by startUpdate, when there is an update.
    enqueue(Update, QString(), false, [this](const Done& done) { startUpdate(done); });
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

bool CookbookManagerImplementation::hasPendingWork() const
{
    return m_pending > 0 || m_operationRunning || !m_operations.empty();
}

int CookbookManagerImplementation::savesInBackground() const
{
    return m_saves;
}

// ---------------------------------------------------------------- running

void CookbookManagerImplementation::enqueue(FileOperation kind, const QString& name, bool reported,
                                            std::function<void(const Done&)> run)
{
    m_operations.push_back(Operation{kind, name, reported, std::move(run)});
    if (!m_operationRunning)
        runNextOperation();
}

void CookbookManagerImplementation::runNextOperation()
{
    while (!m_operationRunning && !m_operations.empty()) {
        Operation operation = std::move(m_operations.front());
        m_operations.pop_front();
        m_operationRunning = true;
        auto finished = QSharedPointer<bool>::create(false);
        operation.run([this, operation, finished](bool ok) {
            if (*finished)
                return;
            *finished = true;
            m_operationRunning = false;
            flushHeldSave();
            if (operation.reported)
                emit fileOperationFinished(operation.kind, operation.name, ok);
            // An operation that finished at once is followed by the loop.
            QMetaObject::invokeMethod(this, [this] { runNextOperation(); }, Qt::QueuedConnection);
        });
    }
}

void CookbookManagerImplementation::inBackground(std::function<void()> work, std::function<void()> then)
{
    // A file operation queued behind a waiting save: a later save must land
    // after the operation, not in the save before it.
    m_waitingSaves.clear();
    runInBackground(std::move(work), std::move(then));
}

void CookbookManagerImplementation::runInBackground(std::function<void()> work, std::function<void()> then)
{
    QThread* thread = getBackgroundThread();
    if (!thread || !thread->isRunning()) {
        std::fputs("cookbook: no background thread, file work not done\n", stderr);
        then();
        return;
    }
    ++m_pending;
    auto* task = new AsyncTask(std::move(work));
    // Finished or failed (the work caught everything it expects), the
    // result is taken over here.
    auto takeOver = [this, then] {
        --m_pending;
        then();
    };
    connect(task, &AsyncTask::finished, this, takeOver);
    connect(task, &AsyncTask::failed, this, takeOver);
    task->start(thread);
}

// ---------------------------------------------------------------- operations

bool CookbookManagerImplementation::createNewCookbook(const QString& name)
{
    QString n = name.simplified();
    if (!n.endsWith(QLatin1String(".db")))
        n += QLatin1String(".db");
    if (!CookbookFiles::isBareName(n))
        return false;
    enqueue(Create, n, true, [this, n](const Done& done) { startCreate(n, done); });
    return true;
}

bool CookbookManagerImplementation::selectCookbook(const QString& name)
{
    const QString n = name.simplified();
    if (!CookbookFiles::isBareName(n))
        return false;
    enqueue(Select, n, true, [this, n](const Done& done) { startSelect(n, false, done); });
    return true;
}

bool CookbookManagerImplementation::deleteCookbook(const QString& name)
{
    const QString n = name.simplified();
    if (!CookbookFiles::isBareName(n))
        return false;
    enqueue(Delete, n, true, [this, n](const Done& done) { startDelete(n, done); });
    return true;
}

void CookbookManagerImplementation::startLoad(const QString& name, const Done& done)
{
    struct Result
    {
        bool loaded = false;
        Cookbook cookbook;
        QSharedPointer<const CookbookSnapshot> snapshot;
    };
    auto result = QSharedPointer<Result>::create();
    const QString path = join(m_workingFolder, name);
    const QString backup = CookbookFiles::timestampedPath(join(m_storageFolder, name));
    inBackground(
        [result, path, backup] {
            if (!CookbookFiles::recoverTemporary(path))
                return;
            result->loaded = CookbookFiles::readerWriterFor(path)->importCookbook(path, &result->cookbook);
            // An unreadable working copy is kept aside, never saved over;
            // the stored copy of the cookbook takes its place.
            if (!result->loaded)
                Filesystem::rename(path, backup);
            else
                result->snapshot = CookbookSnapshot::take(result->cookbook, {});
        },
        [this, result, name, path, done] {
            if (!result->loaded) {
                startSelect(name, false, done);
                return;
            }
            takeOver(result->cookbook, std::move(result->snapshot), path, name);
            emit cookbookChanged();
            done(true);
        });
}

void CookbookManagerImplementation::startSelect(const QString& n, bool force, const Done& done)
{
    if (!force && n == m_selectedName) {
        done(true);
        return;
    }
    const QString stored = join(m_storageFolder, n);
    const QString working = join(m_workingFolder, n);
    const QString incoming = working + QStringLiteral(".tmp");
    struct Result
    {
        bool stored = false;
        bool read = false;
        Cookbook cookbook;
        QSharedPointer<const CookbookSnapshot> snapshot;
    };
    auto result = QSharedPointer<Result>::create();
    // Copied and read completely before anything is moved, so a failure
    // leaves every file and the cookbook in memory as they were.
    inBackground(
        [result, stored, working, incoming] {
            result->stored = CookbookFiles::recoverTemporary(stored);
            if (!result->stored)
                return;
            QFile::remove(incoming);
            result->read = QFile::copy(stored, incoming) && Filesystem::syncFile(incoming)
                && CookbookFiles::readerWriterFor(working)->importCookbook(incoming, &result->cookbook);
            if (!result->read)
                QFile::remove(incoming);
            else
                result->snapshot = CookbookSnapshot::take(result->cookbook, {});
        },
        [this, result, n, stored, working, incoming, done] {
            if (!result->stored) {
                // Nothing stored under that name yet: the current cookbook is
                // stored under it; the current cookbook, its file and the
                // setting stay.
                m_selectedName = n;
                CookbookImageManager::get().getDefaultGroupImage();
                CookbookImageManager::get().getDefaultRecipeImage();
                saveCookbook(stored);
                emit cookbookUpdated();
                emit cookbookChanged();
                done(true);
                return;
            }
            if (!result->read) {
                done(false);
                return;
            }
            // Edits of the cookbook going out that waited for this are
            // saved to its own file first.
            const QString previous = m_currentFile;
            if (!previous.isEmpty())
                flushHeldSave(previous);
            const bool another = n != m_selectedName;
            takeOver(result->cookbook, std::move(result->snapshot), working, n);
            storeName(QFileInfo(working).fileName());

            // The files follow behind the saves of the cookbook going out: a
            // working copy of the name left behind (or the current one, when
            // it is read again) is kept as a backup, the copy read comes in,
            // and the previous working copy goes back to the storage folder.
            const bool putBack = !previous.isEmpty() && previous != working && isInWorkingFolder(previous);
            const QString back = join(m_storageFolder, QFileInfo(previous).fileName());
            inBackground(
                [stored, working, incoming, previous, putBack, back] {
                    if (QFileInfo::exists(working) && !Filesystem::rename(working, CookbookFiles::timestampedPath(stored)))
                        std::fprintf(stderr, "cookbook: %s could not be kept as a backup\n", qPrintable(working));
                    if (!Filesystem::rename(incoming, working))
                        std::fprintf(stderr, "cookbook: %s could not be put in place\n", qPrintable(working));
                    if (putBack && QFileInfo(previous).isFile() && !Filesystem::rename(previous, back))
                        std::fprintf(stderr, "cookbook: %s could not go back to %s\n", qPrintable(previous), qPrintable(back));
                },
                [] {});
            emit cookbookChanged();
            if (another) {
                emit cookbookUpdated();
                emit cookbookChanged();
            }
            done(true);
        });
}

void CookbookManagerImplementation::startCreate(const QString& n, const Done& done)
{
    const QString stored = join(m_storageFolder, n);
    const QString working = join(m_workingFolder, n);
    auto written = QSharedPointer<bool>::create(false);
    inBackground(
        [written, stored, working] {
            // An existing cookbook is never emptied by creating one of its
            // name.
            if (CookbookFiles::recoverTemporary(stored) || QFileInfo::exists(working))
                return;
            Cookbook empty;
            *written = CookbookFiles::writeAtomically(stored, &empty);
        },
        [this, written, n, done] {
            if (*written)
                startSelect(n, true, done);
            else
                done(false);
        });
}

void CookbookManagerImplementation::startDelete(const QString& n, const Done& done)
{
    const bool current = n == m_selectedName || (!m_currentFile.isEmpty() && QFileInfo(m_currentFile).fileName() == n);
    if (current) {
        // The deleted recipes must not come back with the next save.
        m_cookbook->clear();
        m_cookbook->setName(QString());
        m_snapshot.clear();
        m_currentFile.clear();
        m_selectedName.clear();
        m_heldSaves = 0;
    }
    const QStringList paths{join(m_storageFolder, n), join(m_workingFolder, n)};
    const QString fallback = join(m_storageFolder, defaultCookbook);
    auto fallbackReady = QSharedPointer<bool>::create(false);
    inBackground(
        [paths, current, fallback, fallbackReady] {
            for (const QString& path : paths) {
                QFile::remove(path);
                // A left-over would otherwise bring the cookbook back.
                QFile::remove(path + QStringLiteral(".tmp"));
            }
            if (!current)
                return;
            Cookbook empty;
            *fallbackReady = CookbookFiles::recoverTemporary(fallback) || CookbookFiles::writeAtomically(fallback, &empty);
        },
        [this, current, fallbackReady, done] {
            if (!current) {
                done(true);
                return;
            }
            if (*fallbackReady) {
                startSelect(defaultCookbook, true, done);
                return;
            }
            // Saves go to the default working file from now on.
            m_selectedName = defaultCookbook;
            storeName(defaultCookbook);
            emit cookbookUpdated();
            emit cookbookChanged();
            done(false);
        });
}

void CookbookManagerImplementation::startUpdate(const Done& done)
{
    auto updater = QSharedPointer<CookbookUpdater>::create(updateFolder, *this);
    if (!updater->isUpdateAvailable()) {
        done(true);
        return;
    }
    auto applied = QSharedPointer<bool>::create(false);
    inBackground([updater, applied] { *applied = updater->processUpdate(); },
                 [this, updater, applied, done] {
                     auto announce = [this, done, updater](bool ok) {
                         if (ok) {
                             emit cookbookUpdated();
                             emit cookbookChanged();
                         }
                         emit fileOperationFinished(Update, updater->getUpdateFileName(), ok);
                         done(ok);
                     };
                     if (!*applied) {
                         announce(false);
                         return;
                     }
                     if (!updater->isMerge()) {
                         const QString name = updater->getCookbookName();
                         startSelect(name, name == m_selectedName, announce);
                         return;
                     }
                     // The merged file is written; the cookbook in memory
                     // gets the same merge, edits made meanwhile included.
                     m_cookbook->merge(updater->getUpdateCookbook(), Cookbook::MergeReplaceDiffering);
                     m_currentFile = getCurrentCookbookFilePath();
                     m_cookbook->setName(m_currentFile);
                     emit cookbookChanged();
                     announce(true);
                 });
}

// ---------------------------------------------------------------- in memory

void CookbookManagerImplementation::takeOver(Cookbook& read, QSharedPointer<const CookbookSnapshot> snapshot,
                                             const QString& file, const QString& name)
{
    // A cookbook going out without a file of its own (at start, while the
    // one the setting names was being read; after the current one was
    // deleted) holds only what was made since: recipes and model ids from
    // the cloud agent, the cook's edits, each answered or shown as done.
    // They join the cookbook read as far as it has room, and the saves held
    // for them write them to its file; recipes that find no room there are
    // kept aside, with the entries that name them.
    const bool carry = m_currentFile.isEmpty();
    m_cookbook->swap(read);
    if (carry && holdsAnything(read)) {
        // Shared with the snapshot, the model ids read would be copied
        // whole by the first one added.
        snapshot.reset();
        if (!m_cookbook->absorb(read) && holdsAnything(read))
            keepAside(read, file);
    }
    // The cookbook going out ends here, on this thread.
    read.clear();
    m_cookbook->setName(file);
    // Taken beside the read: the first save afterwards copies nothing.
    m_snapshot = snapshot;
    m_currentFile = file;
    m_selectedName = name;
}

bool CookbookManagerImplementation::holdsAnything(const Cookbook& cookbook)
{
    if (!cookbook.getAllRecipes().isEmpty() || !cookbook.getModelIds().isEmpty())
        return true;
    // The screens make the favourites group as soon as they look at it.
    for (const ProductGroup* group : cookbook.getAllProductGroups()) {
        if (!group->isFavoritesGroup() || !group->isEmpty())
            return true;
    }
    return false;
}

void CookbookManagerImplementation::keepAside(const Cookbook& made, const QString& file)
{
    const QString aside = CookbookFiles::timestampedPath(join(m_storageFolder, QFileInfo(file).fileName()));
    std::fprintf(stderr, "cookbook: what was made while %s was read and does not fit into it is kept as %s\n",
                 qPrintable(file), qPrintable(aside));
    const QSharedPointer<const CookbookSnapshot> kept = CookbookSnapshot::take(made, {});
    runInBackground(
        [kept, aside] {
            Cookbook copy;
            kept->copyTo(copy);
            if (!CookbookFiles::writeAtomically(aside, &copy))
                std::fprintf(stderr, "cookbook: %s could not be written\n", qPrintable(aside));
        },
        [] {});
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
    m_snapshot.clear();
    emit cookbookChanged();
    m_currentFile = path;
    return true;
}

void CookbookManagerImplementation::saveCookbook(const QString& path)
{
    // The current cookbook may be replaced by the operation running: its
    // save waits for the operation, so it reaches the right file.
    if (m_operationRunning && (path.isEmpty() || path == m_currentFile)) {
        ++m_heldSaves;
        return;
    }
    writeInBackground(path);
}

void CookbookManagerImplementation::writeInBackground(const QString& path, int asked)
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
        for (int i = 0; i < asked; ++i)
            emit cookbookSaveFailed(target);
        return;
    }
    // The only work on this thread: a snapshot that shares every recipe
    // unchanged since the last save; the background task makes its own
    // cookbook of it and never touches the current one.
    const QSharedPointer<const CookbookSnapshot> snapshot = CookbookSnapshot::take(*m_cookbook, m_snapshot);
    m_snapshot = snapshot;

    // Saves asked faster than the disk takes them: the one still waiting
    // writes the newest state instead, and answers for this one too.
    if (const QSharedPointer<WaitingSave> waiting = m_waitingSaves.value(target)) {
        QSharedPointer<const CookbookSnapshot> replaced = snapshot;
        bool joined = false;
        {
            QMutexLocker lock(&waiting->mutex);
            if (!waiting->started) {
                waiting->snapshot.swap(replaced);
                joined = true;
            }
        }
        if (joined) {
            waiting->asked += asked;
            return;
        }
    }

    auto save = QSharedPointer<WaitingSave>::create();
    save->snapshot = snapshot;
    save->asked = asked;
    auto written = QSharedPointer<bool>::create(false);
    ++m_saves;
    m_waitingSaves.insert(target, save);
    runInBackground(
        [save, target, written] {
            QSharedPointer<const CookbookSnapshot> taken;
            {
                QMutexLocker lock(&save->mutex);
                save->started = true;
                taken.swap(save->snapshot);
            }
            Cookbook copy;
            taken->copyTo(copy);
            *written = CookbookFiles::writeAtomically(target, &copy);
        },
        [this, save, target, written] {
            --m_saves;
            if (m_waitingSaves.value(target) == save)
                m_waitingSaves.remove(target);
            // Every save it carried hears the outcome.
            for (int i = 0; i < save->asked; ++i) {
                if (*written)
                    emit cookbookSaved(target);
                else
                    emit cookbookSaveFailed(target);
            }
        });
}

void CookbookManagerImplementation::flushHeldSave(const QString& file)
{
    if (m_heldSaves == 0)
        return;
    const int asked = m_heldSaves;
    m_heldSaves = 0;
    writeInBackground(file, asked);
}

bool CookbookManagerImplementation::mergeCookbook(const QString& path)
{
    Cookbook read;
    if (!CookbookFiles::readerWriterFor(path)->importCookbook(path, &read))
        return false;
    // Merged aside first: a result that can never be saved does not
    // replace the current cookbook.
    Cookbook merged(*m_cookbook);
    merged.merge(&read, Cookbook::MergeReplaceDiffering);
    if (!SQLiteCookbookImportExport::canStore(merged))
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
