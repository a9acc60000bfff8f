#pragma once

// The cookbook manager of the programs: the current cookbook in memory, its
// working copy in "cookbook", every cookbook stored in "cookbooks".
//
// Nothing here waits for the disk on the GUI thread: saves, selections,
// creations, deletions and the start-up update read and write their files on
// the background thread, one after another in the order asked, and their
// results are taken over on the GUI thread when they arrive. Saves that come
// faster than the disk takes them do not pile up: at most one per file waits
// behind the one being written, holding the newest state. What is made while
// the cookbook has no file yet (at start, while the cookbook the setting
// names is still being read) joins that cookbook, as far as it has room,
// when it is taken over.

#include "cookbook/CookbookManager.h"

#include <QHash>
#include <QSharedPointer>
#include <QString>

#include <deque>
#include <functional>

class CookbookSnapshot;

class CookbookManagerImplementation : public CookbookManager
{
    Q_OBJECT
public:
    static const QString settingsGroup;    // "cookbook"
    static const QString settingsName;     // "cookbook"
    static const QString defaultCookbook;  // "cookbook.db"
    static const QString updateFolder;     // "updates/cookbook"

    explicit CookbookManagerImplementation(QObject* parent = nullptr);
    ~CookbookManagerImplementation() override;

    // Loads the cookbook the setting names, then applies a waiting update;
    // both finish later, on the background thread.
    void init() override;

    void setWorkingDirectory(const QString& folder) override;
    void setStorageDirectory(const QString& folder) override;
    bool createNewCookbook(const QString& name) override;
    bool selectCookbook(const QString& name) override;
    bool deleteCookbook(const QString& name) override;
    // Reads on the calling thread.
    bool loadCookbook(const QString& path) override;
    void saveCookbook(const QString& path) override;
    // Reads on the calling thread; a merged cookbook that could not be
    // written is refused (false) and the current one stays.
    bool mergeCookbook(const QString& path) override;
    void asyncSave() override;
    void clearCookbook() override;
    Cookbook* getCurrentCookbook() const override;
    QString getCurrentCookbookName() const override;
    QString getCurrentCookbookFilePath() const override;
    bool containsUserGroups() const override;
    bool isFavoritesEmpty() const override;
    QString getFavoritesId() const override;
    QString getWorkingDirectory() const override;
    QString getStorageDirectory() const override;

    // Whether saves or file operations are still under way.
    bool hasPendingWork() const;
    // Saves handed to the background thread and not yet written, the one
    // being written included; each holds a snapshot of the cookbook.
    int savesInBackground() const;

private:
    using Done = std::function<void(bool ok)>;
    struct Operation
    {
        FileOperation kind;
        QString name;
        bool reported;
        std::function<void(const Done&)> run;
    };

    // File operations run one after another; each starts when the one
    // before it has been taken over.
    void enqueue(FileOperation kind, const QString& name, bool reported, std::function<void(const Done&)> run);
    void runNextOperation();
    // Runs the work on the background thread and then, on this thread, the
    // continuation; without a running background thread only the latter.
    // Saves waiting before it take no newer state from now on.
    void inBackground(std::function<void()> work, std::function<void()> then);
    void runInBackground(std::function<void()> work, std::function<void()> then);

    void startLoad(const QString& name, const Done& done);
    // force: also when the name is already the selected one.
    void startSelect(const QString& name, bool force, const Done& done);
    void startCreate(const QString& name, const Done& done);
    void startDelete(const QString& name, const Done& done);
    void startUpdate(const Done& done);
    // A cookbook read on the background thread becomes the current one.
    void takeOver(Cookbook& read, QSharedPointer<const CookbookSnapshot> snapshot, const QString& file,
                  const QString& name);
    // Whether the cookbook holds more than the screens make by looking.
    static bool holdsAnything(const Cookbook& cookbook);
    // What the cookbook read had no room for (recipes beyond its limit with
    // the entries and model ids that name them, groups beyond its limit) is
    // stored beside the others, under the name of the file read with the
    // date and time.
    void keepAside(const Cookbook& made, const QString& file);
    // The save itself: a snapshot taken here, written there; it answers
    // the given number of saves asked.
    void writeInBackground(const QString& path, int asked = 1);
    // A save of the current cookbook held back while an operation ran is
    // made now, to the given file (the current one when empty).
    void flushHeldSave(const QString& file = QString());

    bool isInWorkingFolder(const QString& path) const;
    void storeName(const QString& fileName);

    QString m_workingFolder;
    QString m_storageFolder;
    QString m_selectedName;
    QString m_currentFile;
    Cookbook* m_cookbook;
    // The last snapshot handed to a save; its unchanged recipes are shared
    // with the next one.
    QSharedPointer<const CookbookSnapshot> m_snapshot;
    std::deque<Operation> m_operations;
    bool m_operationRunning = false;
    // Saves asked while an operation ran, made as one when it ends.
    int m_heldSaves = 0;
    int m_pending = 0;
    int m_saves = 0;
    // Per file, the save handed to the background thread that has not
    // started writing yet: a newer save of the file replaces its snapshot
    // instead of queueing one of its own.
    struct WaitingSave;
    QHash<QString, QSharedPointer<WaitingSave> > m_waitingSaves;
};
