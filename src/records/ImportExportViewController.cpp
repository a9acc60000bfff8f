/*
 * Keeps no state of its own: the constructor ties the page's signals to the manager's slots with
 * their arguments unchanged, and passes the manager's three outcomes on by connecting signal to
 * signal.
 */
#include "records/ImportExportViewController.h"

#include "records/ImportExportManager.h"

ImportExportViewController::ImportExportViewController(ImportExportManager* manager, QObject* parent)
    : BaseViewController(parent)
{
    connect(this, &ImportExportViewController::exportCookbookClicked, manager,
            &ImportExportManager::exportCurrentCookbook);
    connect(this, &ImportExportViewController::exportLogClicked, manager, &ImportExportManager::exportLog);
    connect(this, &ImportExportViewController::importCookbookAndAddClicked, manager,
            &ImportExportManager::importCookbookAndAdd);
    connect(this, &ImportExportViewController::importCookbookAndUseClicked, manager,
            &ImportExportManager::importCookbookAndUse);
    connect(this, &ImportExportViewController::importCookbookAndMergeClicked, manager,
            &ImportExportManager::importCookbookAndMerge);
    connect(this, &ImportExportViewController::exportHaccpClicked, manager, &ImportExportManager::exportHaccp);
    // These outcomes carry no hint of which operation ended, so the page also hears of copies that
    // other code starts on the same manager, such as through exportFile().
    connect(manager, &ImportExportManager::finished, this, &ImportExportViewController::finished);
    connect(manager, &ImportExportManager::failed, this, &ImportExportViewController::failed);
    connect(manager, &ImportExportManager::nothingToExport, this, &ImportExportViewController::nothingToExport);
}
