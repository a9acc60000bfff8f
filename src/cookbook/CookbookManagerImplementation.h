#pragma once

// The cookbook manager of the programs: the current cookbook in memory, its
// working copy in "cookbook", every cookbook stored in "cookbooks".

#include "cookbook/CookbookManager.h"

#include <QString>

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

    void init() override;

    void setWorkingDirectory(const QString& folder) override;
    void setStorageDirectory(const QString& folder) override;
    bool createNewCookbook(const QString& name) override;
    bool selectCookbook(const QString& name) override;
    bool deleteCookbook(const QString& name) override;
    bool loadCookbook(const QString& path) override;
    void saveCookbook(const QString& path) override;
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

    // Waits, bounded, until the saves started so far are on the disk, so
    // that no file operation races a save of the same file.
    void waitForSaves();

private:
    // force: also when the name is already the selected one.
    bool select(const QString& name, bool force);
    bool isInWorkingFolder(const QString& path) const;
    void storeName(const QString& fileName);

    QString m_workingFolder;
    QString m_storageFolder;
    QString m_selectedName;
    QString m_currentFile;
    Cookbook* m_cookbook;
    int m_pendingSaves = 0;
};
