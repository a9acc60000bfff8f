#pragma once

// The service that owns the current cookbook and keeps its files: selects,
// creates, deletes, loads, saves and merges cookbooks and says when it changed.

#include "core/BaseManager.h"

#include <QString>

class Cookbook;

class CookbookManager : public BaseManager
{
    Q_OBJECT
public:
    // The file work that runs on the background thread, behind the saves
    // started before it, and is reported by fileOperationFinished.
    enum FileOperation { Select, Create, Delete, Update };
    Q_ENUM(FileOperation)

    explicit CookbookManager(QObject* parent = nullptr);
    ~CookbookManager() override;

    virtual void setWorkingDirectory(const QString& folder) = 0;
    virtual void setStorageDirectory(const QString& folder) = 0;
    // Names are bare file names; anything else is refused at once (false).
    // Otherwise the work is queued (true) and fileOperationFinished tells
    // its outcome. Creating is refused when a cookbook of that name exists.
    virtual bool createNewCookbook(const QString& name) = 0;
    // A selection that fails (the stored file cannot be brought into use)
    // changes nothing.
    virtual bool selectCookbook(const QString& name) = 0;
    virtual bool deleteCookbook(const QString& name) = 0;
    // On false the current cookbook and its file stay as they were.
    virtual bool loadCookbook(const QString& path) = 0;
    // Returns at once; the outcome arrives as cookbookSaved or
    // cookbookSaveFailed, one of them for every save asked. Saves of a file
    // asked while an earlier one still waits for the disk are written as
    // one, with the newest state, and each hears the outcome of that write.
    virtual void saveCookbook(const QString& path) = 0;
    virtual bool mergeCookbook(const QString& path) = 0;
    virtual void asyncSave() = 0;
    virtual void clearCookbook() = 0;
    // Never null.
    virtual Cookbook* getCurrentCookbook() const = 0;
    virtual QString getCurrentCookbookName() const = 0;
    virtual QString getCurrentCookbookFilePath() const = 0;
    virtual bool containsUserGroups() const = 0;
    virtual bool isFavoritesEmpty() const = 0;
    virtual QString getFavoritesId() const = 0;
    Q_INVOKABLE virtual QString getWorkingDirectory() const = 0;
    Q_INVOKABLE virtual QString getStorageDirectory() const = 0;

signals:
    void cookbookChanged();
    // Another cookbook was selected or an update applied; cookbookChanged
    // follows.
    void cookbookUpdated();
    void recipeSelected(QString recipeId);
    // A background save has replaced the file at the path.
    void cookbookSaved(QString path);
    // A background save could not be written; the file at the path is
    // unchanged.
    void cookbookSaveFailed(QString path);
    // A selection, creation, deletion or start-up update has finished.
    void fileOperationFinished(CookbookManager::FileOperation operation, QString name, bool ok);
};
