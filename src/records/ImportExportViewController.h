#pragma once

// QML's side of the USB import and export ("importExportViewController"):
// the pages' button signals become manager calls, and the manager's result
// comes back as finished(), failed() or nothingToExport().

#include "core/BaseViewController.h"

#include <QString>

class ImportExportManager;

class ImportExportViewController : public BaseViewController
{
    Q_OBJECT
public:
    // The manager is not owned.
    explicit ImportExportViewController(ImportExportManager* manager, QObject* parent = nullptr);

signals:
    void exportCookbookClicked(QString cookbookToExport, QString newCookbookName);
    void exportLogClicked();
    void importCookbookAndAddClicked(QString filename);
    void importCookbookAndUseClicked(QString filename);
    void importCookbookAndMergeClicked(QString filename);
    void exportHaccpClicked();
    void finished();
    void failed();
    void nothingToExport();
};
