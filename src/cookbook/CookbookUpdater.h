#pragma once

// The drop-in cookbook update applied at start: the newest "*.db" file of the
// update folder is merged ("MERGE_...") or becomes a stored cookbook, selected.

#include "core/UpdateItem.h"

#include <QString>

class CookbookManager;

class CookbookUpdater : public UpdateItem
{
public:
    CookbookUpdater(QString folder, CookbookManager& manager);
    ~CookbookUpdater() override;

    // Remembers the newest "*.db" file of the folder (any letter case).
    bool isUpdateAvailable() override;
    // The update file is deleted only when what it carries is stored.
    bool processUpdate() override;

    QString getUpdateFileName() const { return m_fileName; }

private:
    bool merge(const QString& source);
    bool replace(const QString& source, const QString& name);

    QString m_folder;
    CookbookManager& m_manager;
    QString m_fileName;
};
