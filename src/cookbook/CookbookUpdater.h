#pragma once

// The drop-in cookbook update applied at start: the newest "*.db" file of the
// update folder is merged ("MERGE_...") or becomes a stored cookbook.
//
// isUpdateAvailable runs on the GUI thread and notes what processUpdate needs
// of the manager; processUpdate touches only files and those notes, so it
// runs on the background thread. The manager then takes the result over: it
// merges getUpdateCookbook() into its cookbook, or selects getCookbookName().

#include "core/UpdateItem.h"

#include <QSharedPointer>
#include <QString>

class Cookbook;
class CookbookManager;
class CookbookSnapshot;

class CookbookUpdater : public UpdateItem
{
public:
    CookbookUpdater(QString folder, CookbookManager& manager);
    ~CookbookUpdater() override;

    // Remembers the newest "*.db" file of the folder (any letter case).
    bool isUpdateAvailable() override;
    // The update file is deleted only when what it carries is stored. A
    // file that can never be applied (no cookbook, or a merge whose result
    // cannot be written) is moved into the folder "failed" beside it, so it
    // is not tried again at every start; backups made for an update that
    // failed are removed again.
    bool processUpdate() override;

    QString getUpdateFileName() const { return m_fileName; }
    bool isMerge() const;
    // A replacement: the stored cookbook that now holds the update.
    QString getCookbookName() const;
    // A merge: what the update file held, merged into the current file.
    const Cookbook* getUpdateCookbook() const { return m_read.data(); }

private:
    bool merge(const QString& source);
    bool replace(const QString& source, const QString& name);

    QString m_folder;
    CookbookManager& m_manager;
    QString m_fileName;
    // Noted by isUpdateAvailable.
    QString m_storageFolder;
    QString m_currentName;
    QString m_currentFile;
    QSharedPointer<const CookbookSnapshot> m_current;
    QSharedPointer<Cookbook> m_read;
};
