#include "records/ImportExportManager.h"

#include "cookbook/Cookbook.h"
#include "cookbook/CookbookFiles.h"
#include "cookbook/CookbookManager.h"
#include "core/AsyncReturnTask.h"
#include "core/Filesystem.h"
#include "core/SafeFile.h"
#include "core/UsbMonitor.h"
#include "records/HaccpManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSharedPointer>
#include <QThread>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString errorLogPath = QStringLiteral("log/errorLog.dat");
// Counted cookbook names on the stick: 1, 3, 5 ... 99.
constexpr int firstCount = 1;
constexpr int lastCount = 99;
constexpr int countStep = 2;

// Names from the pages become paths only as bare file names in their folder.
bool isBareFileName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0))
        && !name.startsWith(QLatin1Char('.'));
}

bool refused(const char* what, const QString& name)
{
    std::fprintf(stderr, "import/export: %s is not a bare file name: \"%s\"\n", what, qUtf8Printable(name));
    return false;
}

// A name taken by anything, a link to nowhere included.
bool taken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Whether the copy, still under its temporary name, may take the target's.
using Check = std::function<bool(const QString& copy)>;

// The source, opened as a regular file (never through a link); false when
// it is none.
bool openSource(const QString& from, QFile& in)
{
    const int fd = Filesystem::openRegularFile(from);
    if (fd < 0) {
        std::fprintf(stderr, "import/export: %s is not a regular file, not copied\n", qUtf8Printable(from));
        return false;
    }
    if (!in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

// The whole source into the open copy, flushed; false on any read or write
// error.
bool copyData(QFile& in, QFile& copy)
{
    constexpr qint64 chunkBytes = 1 << 16;
    for (;;) {
        const QByteArray chunk = in.read(chunkBytes);
        if (in.error() != QFileDevice::NoError)
            return false;
        if (chunk.isEmpty())
            return copy.flush();
        if (copy.write(chunk) != chunk.size())
            return false;
    }
}

bool checked(const QString& from, const QString& copy, const Check& check)
{
    if (!check || check(copy))
        return true;
    std::fprintf(stderr, "import/export: %s is not a cookbook, not stored\n", qUtf8Printable(from));
    return false;
}

// Copies a regular file, never through a link and never over anything at the
// target: the copy is written beside the target, checked, and renamed when
// whole. On false nothing new is left at the target.
bool copyRegularFile(const QString& from, const QString& to, const Check& check)
{
    QFile in;
    if (!openSource(from, in))
        return false;
    if (taken(to))
        return false;
    SafeFile out;
    QFile* copy = out.open(to, QIODevice::WriteOnly);
    if (!copy->isOpen() || !copyData(in, *copy) || !checked(from, copy->fileName(), check)) {
        out.cancel();
        return false;
    }
    return out.close();
}

// Where an import into the stored cookbooks writes its copy until it stands
// whole under its name: a hidden name that no cookbook and no save of the
// cookbook manager ever has, so what an import left behind is never taken
// for a cookbook (nor for a save to complete).
QString importCopyPath(const QString& to)
{
    const QFileInfo target(to);
    return QStringLiteral("%1/.import-%2").arg(target.path(), target.fileName());
}

// An import into the stored cookbooks, as copyRegularFile, but written under
// its own hidden name; on false nothing of it is left in the folder, and
// what a cut left is removed by the next copy there. On true the status of
// the file placed is noted: its device and inode tell it from anything that
// comes to its name later.
bool importRegularFile(const QString& from, const QString& to, const Check& check, struct stat& placed)
{
    QFile in;
    if (!openSource(from, in))
        return false;
    if (taken(to))
        return false;
    const QString path = importCopyPath(to);
    QFile::remove(path);
    QFile copy(path);
    bool ok = copy.open(QIODevice::WriteOnly | QIODevice::NewOnly) && copyData(in, copy);
    copy.close();
    ok = ok && copy.error() == QFileDevice::NoError && checked(from, path, check) && Filesystem::syncFile(path);
    // The copy must stand under the target's name afterwards: a rename that
    // reports success may still not have reached the disk.
    const QByteArray source = QFile::encodeName(path);
    const QByteArray target = QFile::encodeName(to);
    struct stat written;
    struct stat standing;
    ok = ok && ::lstat(source.constData(), &written) == 0 && !taken(to)
        && ::rename(source.constData(), target.constData()) == 0;
    if (ok) {
        Filesystem::syncParentFolder(to);
        ok = ::lstat(target.constData(), &standing) == 0 && standing.st_dev == written.st_dev
            && standing.st_ino == written.st_ino;
    }
    if (!ok && QFileInfo(path).isFile())
        QFile::remove(path);
    if (ok)
        placed = standing;
    return ok;
}

// Takes back the file an import placed (its status as noted; no inode is
// 0), when it still stands under its name; false when it is no longer there
// or cannot be removed.
bool removePlaced(const QString& to, const struct stat& placed)
{
    const QByteArray path = QFile::encodeName(to);
    struct stat standing;
    if (placed.st_ino == 0 || ::lstat(path.constData(), &standing) != 0 || standing.st_dev != placed.st_dev
        || standing.st_ino != placed.st_ino) {
        std::fprintf(stderr, "import/export: %s is not the file imported, kept\n", qUtf8Printable(to));
        return false;
    }
    if (::unlink(path.constData()) != 0) {
        std::fprintf(stderr, "import/export: %s could not be removed\n", qUtf8Printable(to));
        return false;
    }
    Filesystem::syncParentFolder(to);
    return true;
}

// Removes what cut copies into the folder left behind, before the next copy
// there; runs with the copy, on the background thread.
using Tidy = std::function<void()>;

// The regular files of the folder that carry a name the program's own copies
// give their files while writing them, but the one the coming copy writes
// (it starts that afresh).
QStringList leftovers(const QString& folder, const QRegularExpression& names, const QString& coming)
{
    QStringList paths;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        const QString path = QStringLiteral("%1/%2").arg(folder, entry.fileName());
        if (!entry.isSymLink() && names.match(entry.fileName()).hasMatch()
            && QDir::cleanPath(path) != QDir::cleanPath(coming))
            paths << path;
    }
    return paths;
}

// On the stick: "<name>.db.tmp" of a cookbook export, and
// "<yyyyMMdd-hhmmss>-errorLog.dat.tmp" of an error-log export. What other
// programs or the HACCP export (which clears its own) write stays.
void removeStaleStickCopies(const QString& folder, const QString& coming)
{
    static const QRegularExpression names(QStringLiteral("^[^.].*\\.db\\.tmp$|^\\d{8}-\\d{6}-errorLog\\.dat\\.tmp$"));
    for (const QString& path : leftovers(folder, names, coming))
        Filesystem::deleteFile(path);
}

// Among the stored cookbooks: the hidden copies of imports, which go
// whatever they hold (an import that did not complete never becomes a
// cookbook), and "<name>.db.tmp" or "<name>.db.qx.tmp" of the cookbook
// manager's saves there. A whole save whose cookbook is missing is put in
// place, as the cookbook manager would when the cookbook is next selected;
// any other goes.
void removeStaleStoredCopies(const QString& folder, const QString& coming)
{
    static const QRegularExpression imports(QStringLiteral("^\\.import-.+$"));
    for (const QString& path : leftovers(folder, imports, coming))
        Filesystem::deleteFile(path);
    static const QRegularExpression saves(QStringLiteral("^[^.].*\\.db(\\.qx)?\\.tmp$"));
    for (const QString& path : leftovers(folder, saves, coming)) {
        CookbookFiles::recoverTemporary(path.chopped(4));
        if (QFileInfo::exists(path))
            Filesystem::deleteFile(path);
    }
}

bool sameFolder(const QString& a, const QString& b)
{
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

bool samePath(const QString& a, const QString& b)
{
    return !a.isEmpty() && !b.isEmpty() && sameFolder(a, b);
}

} // namespace

class ImportExportManager::Impl
{
public:
    // Tells whether the operation ended.
    using Done = std::function<void(bool ok)>;
    using Then = std::function<void(const QString& to, Done done)>;

    ImportExportManager* owner;
    UsbMonitor* usb;
    CookbookManager* cookbooks;
    HaccpExport haccp;
    Clock clock = [] { return QDateTime::currentDateTime(); };

    // Without a stick an operation fails at once and touches nothing.
    bool stickReady()
    {
        if (usb && usb->isDetected())
            return true;
        emit owner->failed();
        return false;
    }

    QString stick() const { return usb->getMountPoint(); }

    QString timeStamp() const { return QLocale::c().toString(clock(), QStringLiteral("yyyyMMdd-hhmmss")); }

    void report(bool ok)
    {
        if (ok)
            emit owner->finished();
        else
            emit owner->failed();
    }

    // Copies on the background thread; on success the follow-up runs here
    // and ends the operation, on failure nothing follows.
    void copy(const QString& from, const QString& to, Check check, Then then)
    {
        const Tidy tidy = tidyFor(to);
        const bool import = isStoredCookbook(to);
        // Written there, read here once the task has reported.
        auto placed = QSharedPointer<struct stat>::create();
        auto* task = new AsyncReturnTask([from, to, check, tidy, import, placed] {
            if (tidy)
                tidy();
            if (!(import ? importRegularFile(from, to, check, *placed) : copyRegularFile(from, to, check)))
                return false;
            Filesystem::sync();
            return true;
        });
        QObject::connect(task, &AsyncReturnTask::finished, owner, [this, to, then, import, placed] {
            if (!then) {
                report(true);
                return;
            }
            then(to, [this, to, import, placed](bool ok) {
                if (ok || !import)
                    report(ok);
                else
                    withdraw(to, *placed);
            });
        });
        QObject::connect(task, &AsyncReturnTask::failed, owner, &ImportExportManager::failed);
        task->start(owner->getBackgroundThread());
    }

    // A cookbook imported to be used or merged that could not be is taken
    // back before the failure is reported: "failed" leaves nothing among
    // the stored cookbooks, and the same file can be imported again. The
    // cookbook in use is never removed.
    void withdraw(const QString& to, const struct stat& placed)
    {
        if (samePath(to, cookbooks->getCurrentCookbook()->getName())
            || samePath(to, cookbooks->getCurrentCookbookFilePath())) {
            std::fprintf(stderr, "import/export: %s is the cookbook in use, kept\n", qUtf8Printable(to));
            report(false);
            return;
        }
        std::fprintf(stderr, "import/export: %s could not be used or merged, the copy is taken back\n",
                     qUtf8Printable(to));
        QThread* thread = owner->getBackgroundThread();
        if (!thread || !thread->isRunning()) {
            removePlaced(to, placed);
            report(false);
            return;
        }
        auto* task = new AsyncReturnTask([to, placed] { return removePlaced(to, placed); });
        // Removed or not, the import failed.
        QObject::connect(task, &AsyncReturnTask::finished, owner, &ImportExportManager::failed);
        QObject::connect(task, &AsyncReturnTask::failed, owner, &ImportExportManager::failed);
        task->start(thread);
    }

    // What cut copies left in the folder the copy writes to, when that is
    // the stick or the stored cookbooks' folder.
    Tidy tidyFor(const QString& to) const
    {
        const QString folder = QFileInfo(to).path();
        if (usb && sameFolder(folder, stick())) {
            const QString coming = to + QStringLiteral(".tmp");
            return [folder, coming] { removeStaleStickCopies(folder, coming); };
        }
        if (isStoredCookbook(to)) {
            const QString coming = importCopyPath(to);
            return [folder, coming] { removeStaleStoredCopies(folder, coming); };
        }
        return nullptr;
    }

    // A copy into the stored cookbooks' folder: an import.
    bool isStoredCookbook(const QString& to) const
    {
        return cookbooks && !(usb && sameFolder(QFileInfo(to).path(), stick()))
            && sameFolder(QFileInfo(to).path(), cookbooks->getStorageDirectory());
    }

    // The stick's file and its place among the stored cookbooks; false (and
    // failed) when the operation cannot start.
    bool importPaths(const QString& filename, QString& from, QString& to)
    {
        if (!stickReady())
            return false;
        if (!isBareFileName(filename)) {
            refused("cookbook to import", filename);
            emit owner->failed();
            return false;
        }
        from = QStringLiteral("%1/%2").arg(stick(), filename);
        to = QStringLiteral("%1/%2").arg(cookbooks->getStorageDirectory(), filename);
        return true;
    }

    // Only a file that reads as a cookbook of the format its name asks for
    // is stored.
    static Check cookbookCheck(const QString& to)
    {
        return [to](const QString& copy) { return CookbookFiles::isIntact(copy, to); };
    }

    // The cookbook manager selects in the background and reports the
    // outcome of the selection; the operation ends with it.
    void select(const QString& to, const Done& done)
    {
        const QString name = to.mid(to.lastIndexOf(QLatin1Char('/')) + 1);
        auto connection = QSharedPointer<QMetaObject::Connection>::create();
        // Connected first: a selection of the cookbook in use reports at once.
        *connection = QObject::connect(
            cookbooks, &CookbookManager::fileOperationFinished, owner,
            [connection, name, done](CookbookManager::FileOperation operation, const QString& selected, bool ok) {
                if (operation != CookbookManager::Select || (selected != name && selected != name.simplified()))
                    return;
                QObject::disconnect(*connection);
                done(ok);
            });
        if (!cookbooks->selectCookbook(name)) {
            QObject::disconnect(*connection);
            done(false);
        }
    }

    void merge(const QString& to, const Done& done) { done(cookbooks->mergeCookbook(to)); }
};

ImportExportManager::ImportExportManager(UsbMonitor* usbMonitor, CookbookManager* cookbookManager,
                                         HaccpManager* haccpManager, QObject* parent)
    : ImportExportManager(usbMonitor, cookbookManager,
                          haccpManager ? HaccpExport([haccpManager](const QString& folder, bool clear) {
                              return haccpManager->exportHACCP(folder, clear);
                          })
                                       : HaccpExport(),
                          parent)
{
}

ImportExportManager::ImportExportManager(UsbMonitor* usbMonitor, CookbookManager* cookbookManager,
                                         HaccpExport haccpExport, QObject* parent)
    : BaseManager(parent)
    , d(new Impl{this, usbMonitor, cookbookManager, std::move(haccpExport)})
{
}

ImportExportManager::~ImportExportManager()
{
    delete d;
}

void ImportExportManager::setClock(Clock clock)
{
    d->clock = std::move(clock);
}

void ImportExportManager::exportCurrentCookbook(const QString& cookbookToExport, const QString& newCookbookName)
{
    if (!d->stickReady())
        return;
    if ((!cookbookToExport.isEmpty() && !isBareFileName(cookbookToExport))
        || !isBareFileName(newCookbookName)) {
        refused("cookbook name", isBareFileName(newCookbookName) ? cookbookToExport : newCookbookName);
        emit failed();
        return;
    }
    const QString from = cookbookToExport.isEmpty()
        ? d->cookbooks->getCurrentCookbookFilePath()
        : QStringLiteral("%1/%2").arg(d->cookbooks->getStorageDirectory(), cookbookToExport);
    const QString extension = QStringLiteral(".db");
    QString to = QStringLiteral("%1/%2%3").arg(d->stick(), newCookbookName, extension);
    // When the last counted name is taken too, the copy refuses it.
    for (int n = firstCount; n <= lastCount && taken(to); n += countStep)
        to = QStringLiteral("%1/%2%3%4").arg(d->stick(), newCookbookName, QString::number(n), extension);
    exportFile(from, to);
}

void ImportExportManager::exportLog()
{
    if (!d->stickReady())
        return;
    // No error logged yet, so nothing is written: that is no failure.
    if (!QFileInfo::exists(errorLogPath)) {
        emit nothingToExport();
        return;
    }
    exportFile(errorLogPath, QStringLiteral("%1/%2-errorLog.dat").arg(d->stick(), d->timeStamp()));
}

void ImportExportManager::exportHaccp()
{
    if (!d->stickReady())
        return;
    const QString written = d->haccp ? d->haccp(d->stick(), true) : QString();
    d->report(!written.isEmpty());
}

void ImportExportManager::importCookbookAndAdd(const QString& filename)
{
    QString from;
    QString to;
    if (d->importPaths(filename, from, to))
        d->copy(from, to, Impl::cookbookCheck(to), nullptr);
}

void ImportExportManager::importCookbookAndUse(const QString& filename)
{
    QString from;
    QString to;
    if (d->importPaths(filename, from, to))
        d->copy(from, to, Impl::cookbookCheck(to),
                [this](const QString& target, Impl::Done done) { d->select(target, done); });
}

void ImportExportManager::importCookbookAndMerge(const QString& filename)
{
    QString from;
    QString to;
    if (d->importPaths(filename, from, to))
        d->copy(from, to, Impl::cookbookCheck(to),
                [this](const QString& target, Impl::Done done) { d->merge(target, done); });
}

void ImportExportManager::exportFile(const QString& from, const QString& to)
{
    d->copy(from, to, nullptr, nullptr);
}

void ImportExportManager::importFile(const QString& from, const QString& to)
{
    d->copy(from, to, nullptr, nullptr);
}

void ImportExportManager::importFileAnd(const QString& from, const QString& to, FollowUp followUp)
{
    d->copy(from, to, nullptr, [followUp](const QString& target, Impl::Done done) {
        if (followUp)
            followUp(target);
        done(true);
    });
}
