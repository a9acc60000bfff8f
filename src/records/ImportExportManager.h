#pragma once

// Moves data between the oven and the USB stick: cookbooks both ways, the
// error log and the HACCP export out. Copies run on the background thread;
// each operation ends in one finished(), failed() or nothingToExport() on
// the GUI thread.

#include "core/BaseManager.h"

#include <QDateTime>
#include <QString>

#include <functional>

class CookbookManager;
class HaccpManager;
class UsbMonitor;

class ImportExportManager : public BaseManager
{
    Q_OBJECT
public:
    // Writes the HACCP export file into the folder, clearing the logs when
    // asked; the file's path, or empty when no file was produced.
    using HaccpExport = std::function<QString(const QString& folder, bool clear)>;
    // Runs with the path of the file just imported.
    using FollowUp = std::function<void(const QString& to)>;
    // The local time an operation starts at (time-stamped names).
    using Clock = std::function<QDateTime()>;

    // None of the collaborators is owned. The HACCP export is the
    // recorder's.
    ImportExportManager(UsbMonitor* usbMonitor, CookbookManager* cookbookManager, HaccpManager* haccpManager,
                        QObject* parent = nullptr);
    ImportExportManager(UsbMonitor* usbMonitor, CookbookManager* cookbookManager, HaccpExport haccpExport,
                        QObject* parent = nullptr);
    ~ImportExportManager() override;

    void setClock(Clock clock);

public slots:
    // cookbookToExport empty: the current cookbook; else a stored one. The
    // stick gets newCookbookName + ".db", or a counted name beside it.
    virtual void exportCurrentCookbook(const QString& cookbookToExport, const QString& newCookbookName);
    virtual void exportLog();
    virtual void exportHaccp();
    // The stick's file is stored only when it reads as a cookbook; one to be
    // used or merged stays stored only when that succeeds.
    virtual void importCookbookAndAdd(const QString& filename);
    virtual void importCookbookAndUse(const QString& filename);
    virtual void importCookbookAndMerge(const QString& filename);
    // One background copy of a regular file (never through a link) that
    // never overwrites, then a sync.
    virtual void exportFile(const QString& from, const QString& to);
    virtual void importFile(const QString& from, const QString& to);
    // The copy, then the follow-up with the target, then finished().
    virtual void importFileAnd(const QString& from, const QString& to, FollowUp followUp);

signals:
    void finished();
    void failed();
    // The error log to export does not exist (no error has been logged).
    void nothingToExport();

private:
    class Impl;
    Impl* d;
};
